// The progress lines of a company run as the clerk reads them when the output goes to a file:
// every worker named (also one whose first registration comes after the run's month), the
// company part counting the run's companies, and the closing line naming the run's own kind
// even when a worker's event stored a pay item table event on the way.
#include <sstream>
#include <string>
#include <vector>

#include "DorvaTeste.h"

namespace {

class HostProgresso : public HostDemo {};

// The progress lines of a run's output ("caption | company n/m | event - worker n/m").
std::vector<std::string> LinhasDeProgresso(const std::string& prTexto, const std::string& prCaption) {
    std::vector<std::string> w;
    std::istringstream wEntrada(prTexto);
    for (std::string l; std::getline(wEntrada, l);)
        if (l.rfind(prCaption + " | ", 0) == 0) w.push_back(l);
    return w;
}

// The part of a progress line between its first and second separators: the company part.
std::string ParteEmpresa(const std::string& prLinha) {
    const size_t i = prLinha.find(" | ");
    const size_t f = prLinha.find(" | ", i + 3);
    return prLinha.substr(i + 3, f == std::string::npos ? std::string::npos : f - i - 3);
}

bool TerminaCom(const std::string& prTexto, const std::string& prFim) {
    return prTexto.size() >= prFim.size() && prTexto.compare(prTexto.size() - prFim.size(), prFim.size(), prFim) == 0;
}

}  // namespace

TEST_F(HostProgresso, LinhasNomeiamColaboradorEmpresasEOProprioEvento) {
    // Workers 7 and 8 of the demo are registered from 2024-02 on; worker 7 leaves in 2024-01.
    const int wEmpresas202401 =
        Valor("select count(distinct BDCODEMP) from TEMPRESAS_REF where BDREFEMP <= 202401").AsInteger();
    ASSERT_GE(wEmpresas202401, 2) << "the demo must have more than one company in 2024-01";
    struct TCaso {
        const char* Id;
        std::string Args;
        std::string Evento;              // the run's kind
        std::vector<std::string> Nomes;  // worker parts some line must show
        std::string EmpresasNoFim;       // the closing line's company count
    };
    const std::string wGerar = "esocial gerar --banco @B --sim --evento ";
    const std::string w7 = " - 7 - RENATA DIRETORA PRADO ", w8 = " - 8 - TIAGO ESTAGIÁRIO REIS ";
    const std::vector<TCaso> wCasos = {
        {"pagamentos antes do cadastro", wGerar + "S-1210 --empresa 1 --referencia 202401", "S-1210", {w7, w8}, "1/1"},
        {"desligamento com rubrica", wGerar + "S-2299 --empresa 1 --referencia 202401", "S-2299", {w7}, "1/1"},
        {"todas as empresas",
         wGerar + "S-1210 --referencia 202401",
         "S-1210",
         {w7, w8},
         std::to_string(wEmpresas202401) + "/" + std::to_string(wEmpresas202401)},
        {"tabela de uma empresa", wGerar + "S-1010 --empresa 1", "S-1010", {}, "1/1"},
    };
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        const TSaidaDorva r = Dorva(c.Args + " < /dev/null");
        ASSERT_EQ(r.Codigo, 0) << r.Texto;
        const std::vector<std::string> wLinhas = LinhasDeProgresso(r.Texto, "Geração do evento " + c.Evento);
        ASSERT_FALSE(wLinhas.empty()) << r.Texto;
        for (const std::string& n : c.Nomes) {
            bool wAchou = false;
            for (const std::string& l : wLinhas) wAchou = wAchou || l.find(n) != std::string::npos;
            EXPECT_TRUE(wAchou) << n << "\n" << r.Texto;
        }
        for (const std::string& l : wLinhas) {
            // "code - " followed by nothing: a worker without a name.
            EXPECT_EQ(l.find(" -  "), std::string::npos) << l;
            EXPECT_FALSE(TerminaCom(ParteEmpresa(l), "/100")) << l;
        }
        const std::string& wFim = wLinhas.back();
        EXPECT_TRUE(TerminaCom(wFim, " (concluído)")) << r.Texto;
        EXPECT_TRUE(TerminaCom(ParteEmpresa(wFim), " " + c.EmpresasNoFim) || ParteEmpresa(wFim) == c.EmpresasNoFim)
            << wFim;
        if (c.Evento != "S-1010") {
            const size_t wEvento = wFim.find(" | ", wFim.find(" | ") + 3);
            EXPECT_EQ(wFim.compare(wEvento + 3, c.Evento.size(), c.Evento), 0) << wFim;
        }
    }
}
