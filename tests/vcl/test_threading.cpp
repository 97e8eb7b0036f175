// The task threads: a task's result and exception reach its future, many tasks at once each
// give their own, and a future that goes away has waited for its task.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

#include "VCL/Threading.h"

TEST(Threading, OResultadoEAExcecaoChegamAoFuturo) {
    TFuturo<std::string> a = Paralelo([] { return std::string("pronto"); });
    TFuturo<int> b = Paralelo([]() -> int { throw std::runtime_error("falhou na tarefa"); });
    EXPECT_EQ(a.Valor(), "pronto");
    try {
        b.Valor();
        FAIL() << "a exceção da tarefa não chegou";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "falhou na tarefa");
    }
    EXPECT_FALSE(a.Pendente());
}

TEST(Threading, MuitasTarefasCadaUmaComOSeu) {
    std::vector<TFuturo<long>> wFuturos;
    for (long i = 0; i < 200; ++i)
        wFuturos.push_back(Paralelo([i] {
            long s = 0;
            for (long k = 0; k <= i; ++k) s += k;
            return s;
        }));
    for (long i = 0; i < 200; ++i) EXPECT_EQ(wFuturos[static_cast<size_t>(i)].Valor(), i * (i + 1) / 2) << i;
}

TEST(Threading, OFuturoQueSaiEsperouATarefa) {
    std::atomic<int> wFeitas{0};
    for (int i = 0; i < 50; ++i) {
        std::vector<int> wEmprestado(1000, 1);
        {
            // The task reads what its owner lent it: the future's end must come after the read.
            TFuturo<void> f = Paralelo([&] {
                int s = 0;
                for (int v : wEmprestado) s += v;
                if (s == 1000) ++wFeitas;
            });
        }
        EXPECT_EQ(wFeitas.load(), i + 1);
    }
}
