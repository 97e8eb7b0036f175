// The sanitizer run catches faults of our own code: a leak (in a process that also used
// Firebird, whose own leftovers are suppressed), bad heap and stack accesses, and undefined
// behaviour each end a process with the sanitizer's report naming the faulty function. Each
// fault runs in a child process, this same binary; outside the sanitizer build the tests skip.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "ExecucaoTeste.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "VCL/Classes.h"

namespace {

const char* const cVarCaso = "DORVA_SANITIZADOR_CASO";
const char* const cVarPasta = "DORVA_SANITIZADOR_PASTA";

// Hides a value from the optimiser, so that each fault happens at run time and draws no
// compiler warning.
template <class T>
T Opaco(T prValor) {
    asm volatile("" : "+r"(prValor));
    return prValor;
}

volatile int sSumidouro = 0;

[[gnu::noinline]] void ProvocaVazamento(const std::string& prPasta) {
    TConexaoQDR::CriarBanco(prPasta + "/vazamento.fdb");
    TConexaoQDR::Fechar();
    // An owner nobody frees, with a child. Made on a thread that ends at once, so that no stale
    // copy of the pointer on a live stack keeps it reachable.
    std::thread([] { new TComponent(Opaco(new TComponent(nullptr))); }).join();
}

[[gnu::noinline]] void ProvocaEstouroHeap() {
    std::vector<int> v(4);
    sSumidouro = Opaco(v.data())[Opaco(4)];
}

[[gnu::noinline]] void ProvocaUsoAposLiberar() {
    int* p = new int(7);
    int* wMesmo = Opaco(p);
    delete p;
    sSumidouro = *wMesmo;
}

[[gnu::noinline]] int* EnderecoDeLocal() {
    int wLocal = 7;
    return Opaco(&wLocal);
}

[[gnu::noinline]] void ProvocaUsoAposRetorno() {
    sSumidouro = *EnderecoDeLocal();
}

[[gnu::noinline]] void ProvocaEstouroInteiro() {
    sSumidouro = Opaco(INT_MAX) + Opaco(1);
}

struct TCaso {
    const char* Id;
    const char* Relato;  // what the sanitizer's report says
    const char* Funcao;  // the function of ours its stack must name
};

const TCaso cCasos[] = {
    {"vazamento", "ERROR: LeakSanitizer: detected memory leaks", "ProvocaVazamento"},
    {"estouro-heap", "ERROR: AddressSanitizer: heap-buffer-overflow", "ProvocaEstouroHeap"},
    {"uso-apos-liberar", "ERROR: AddressSanitizer: heap-use-after-free", "ProvocaUsoAposLiberar"},
    {"uso-apos-retorno", "ERROR: AddressSanitizer: stack-use-after-return", "ProvocaUsoAposRetorno"},
    {"estouro-inteiro", "runtime error: signed integer overflow", "ProvocaEstouroInteiro"},
};

TSaidaDorva RodarFilho(const std::string& prCaso, const std::string& prPasta) {
    const std::string wExe = std::filesystem::read_symlink("/proc/self/exe").string();
    return ExecutaComando(std::string(cVarCaso) + "=" + EntreAspas(prCaso) + " " + cVarPasta + "=" +
                          EntreAspas(prPasta) + " " + EntreAspas(wExe) + " --gtest_filter=Sanitizadores.Filho");
}

}  // namespace

// The child's side: commits the fault named in the environment. Skipped in a plain run.
TEST(Sanitizadores, Filho) {
    const char* wCaso = std::getenv(cVarCaso);
    if (wCaso == nullptr) GTEST_SKIP() << "só como processo filho de Sanitizadores.FalhasDoNossoCodigoSaoRelatadas";
    const std::string c = wCaso;
    if (c == "vazamento") ProvocaVazamento(std::getenv(cVarPasta));
    if (c == "estouro-heap") ProvocaEstouroHeap();
    if (c == "uso-apos-liberar") ProvocaUsoAposLiberar();
    if (c == "uso-apos-retorno") ProvocaUsoAposRetorno();
    if (c == "estouro-inteiro") ProvocaEstouroInteiro();
}

TEST(Sanitizadores, FalhasDoNossoCodigoSaoRelatadas) {
#ifndef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "build sem sanitizadores";
#endif
    char wModelo[] = "/tmp/dorva-san-XXXXXX";
    const std::string wPasta = mkdtemp(wModelo);
    for (const TCaso& c : cCasos) {
        SCOPED_TRACE(c.Id);
        const TSaidaDorva s = RodarFilho(c.Id, wPasta);
        EXPECT_NE(s.Codigo, 0) << s.Texto;
        EXPECT_NE(s.Texto.find(c.Relato), std::string::npos)
            << "are the options of scripts/sanitizers/ambiente.sh in force?\n"
            << s.Texto;
        EXPECT_NE(s.Texto.find(c.Funcao), std::string::npos) << s.Texto;
    }
    std::filesystem::remove_all(wPasta);
}
