// Each company run of the demo's kinds, as the office runs it, twice on the demo database:
// both complete (exit 0) and the second, a full one (--refazer), stores nothing. The demo company runs its dismissed
// worker (with the termination that follows his admission) after the others.
#include <regex>

#include "DorvaTeste.h"

namespace {

using HostRepeticao = HostDemo;

// What "Eventos gravados: N" (or "... antes da interrupção: N") says; -1 when absent.
int Gravados(const std::string& prTexto) {
    std::smatch m;
    if (!std::regex_search(prTexto, m, std::regex("\nEventos gravados[^:]*: ([0-9]+)"))) return -1;
    return std::stoi(m[1]);
}

}  // namespace

TEST_F(HostRepeticao, CadaRodadaDaEmpresaCompletaEARepeticaoNaoGravaNada) {
    // The demo's own admission run took the dismissed worker after the others, with his
    // termination as its follow-up.
    EXPECT_NE(FSaidaDemo.find("    S-2200: 1 evento(s) gravado(s) (o colaborador 20, admitido em 2023-06-01"),
              std::string::npos)
        << FSaidaDemo;
    const std::string cMes = " --referencia 202401";
    const struct {
        const char* Evento;
        std::string Opcoes;
    } cRodadas[] = {
        {"S-1000", cMes},
        {"S-1005", cMes},
        {"S-1010", cMes},
        {"S-1020", cMes},
        {"S-1070", cMes},
        {"S-2190", ""},
        {"S-2200", ""},
        {"S-2200", cMes},
        // A change run of the company from its phase start: nothing of workers admitted since.
        {"S-2205", ""},
        {"S-2206", ""},
        {"S-2205", " --colaborador 1 --referencia 202405"},
        {"S-2206", " --colaborador 1 --data-evento 2024-03-04 --aumento --data-efeito 2024-02-26"},
        {"S-2230", ""},
        {"S-2299", ""},
        {"S-2300", ""},
        {"S-2306", ""},
        {"S-2399", ""},
        {"S-2210", " --referencia 202402"},
        {"S-2220", " --referencia 202402"},
        {"S-2221", " --colaborador 1 --exame-toxicologico 1 --referencia 202402"},
        {"S-2240", " --colaborador 1 --referencia 202402"},
        {"S-2500", ""},
        {"S-2501", " --referencia 202402"},
        {"S-1200", cMes},
        {"S-1210", cMes},
        {"S-1299", cMes},
    };
    for (const auto& k : cRodadas) {
        const std::string wArgs =
            std::string("esocial gerar --banco @B --evento ") + k.Evento + " --empresa 1" + k.Opcoes + " --sim";
        const TSaidaDorva a = Dorva(wArgs);
        EXPECT_EQ(a.Codigo, 0) << wArgs << "\n" << a.Texto;
        EXPECT_NE(a.Texto.find("Geração concluída."), std::string::npos) << wArgs << "\n" << a.Texto;
        // A full repeat (not the skip of an unchanged one), then the skip.
        const TSaidaDorva b = Dorva(wArgs + " --refazer");
        EXPECT_EQ(b.Codigo, 0) << wArgs << " (repeated)\n" << b.Texto;
        EXPECT_EQ(Gravados(b.Texto), 0) << wArgs << " (repeated)\n" << b.Texto;
        EXPECT_EQ(b.Texto.find("Nada mudou desde"), std::string::npos) << wArgs << " (repeated)\n" << b.Texto;
    }
}
