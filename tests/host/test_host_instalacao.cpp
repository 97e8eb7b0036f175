// A schema folder that is missing, or a schema in it missing, not a file or not XML, is the
// installation's fault: "esocial gerar" and "esocial excluir" stop with code 1 naming the folder,
// store no event and no finding that would send the clerk to mend a registration that is right.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DorvaTeste.h"
#include "uTabelaEventoseSocial.h"

namespace {

class HostInstalacao : public HostDemo {
protected:
    static int Qtd(const std::string& prTabela) { return Valor("select count(*) from " + prTabela).AsInteger(); }
    // What an exclusion would change in an event row: its status and its motive.
    static std::string Linha(int prCodigo) {
        return Valor(
                   "select BDSTATUS || '/' || coalesce(BDMOTIVO, '') from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1 "
                   "and BDCODIGO = ?",
                   {Variant(prCodigo)})
            .AsString();
    }
};

// What is wrong with the schema the command needs (S-1.3), in a copy of the folder.
enum class TDefeito { PastaAusente, EsquemaAusente, EsquemaEhPasta, EsquemaMalFormado };

}  // namespace

TEST_F(HostInstalacao, EsquemaQueFaltaEhFalhaDaInstalacaoSemInconformidade) {
    namespace fs = std::filesystem;
    const std::string wGerar =
        "esocial gerar --banco @B --evento S-2205 --empresa 1 --colaborador 1 --data-evento 2024-03-01 --sim";
    // The demo's initial CAT, integrated with its receipt: its exclusion is an S-3000.
    const int wCat = Valor(
                         "select first 1 BDCODIGO from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1 and BDSTATUS = 2 and "
                         "BDCODTIPO = ? order by BDCODIGO",
                         {Variant(static_cast<int>(taesS2210CAT))})
                         .AsInteger();
    ASSERT_GT(wCat, 0);
    struct TCaso {
        const char* Id;
        TDefeito Defeito;
        const char* Esquema;  // the schema file the command needs
        std::string Args;
        const char* Texto;  // what the message says of the schema
        const char* Repita;
    };
    const std::vector<TCaso> wCasos = {
        {"pasta ausente", TDefeito::PastaAusente, "evtAltCadastral", wGerar, "evtAltCadastral.xsd não existe",
         "gere o evento novamente"},
        {"esquema ausente", TDefeito::EsquemaAusente, "evtAltCadastral", wGerar, "evtAltCadastral.xsd não existe",
         "gere o evento novamente"},
        {"esquema é uma pasta", TDefeito::EsquemaEhPasta, "evtAltCadastral", wGerar,
         "evtAltCadastral.xsd não é um arquivo", "gere o evento novamente"},
        {"esquema mal formado", TDefeito::EsquemaMalFormado, "evtAltCadastral", wGerar,
         "evtAltCadastral.xsd não é um XML bem formado", "gere o evento novamente"},
        {"exclusão pelo código", TDefeito::EsquemaAusente, "evtExclusao",
         "esocial excluir --banco @B --empresa 1 --codigo " + std::to_string(wCat), "evtExclusao.xsd não existe",
         "grave a exclusão novamente"},
        {"exclusão manual", TDefeito::PastaAusente, "evtExclusao",
         "esocial excluir --manual --banco @B --empresa 1 --evento S-1200 --colaborador 1 --recibo "
         "1.1.0000000000000000055 --ano 2024 --mes 03",
         "evtExclusao.xsd não existe", "grave a exclusão novamente"},
    };
    int n = 0;
    for (const TCaso& c : wCasos) {
        const std::string wPasta = FPasta + "/esquemas-" + std::to_string(++n);
        const fs::path wEsquema = fs::path(wPasta) / "v_S_01_03_00" / (std::string(c.Esquema) + ".xsd");
        if (c.Defeito != TDefeito::PastaAusente) {
            fs::copy(DORVA_ESQUEMAS_DIR, wPasta, fs::copy_options::recursive);
            fs::remove(wEsquema);
            if (c.Defeito == TDefeito::EsquemaEhPasta) fs::create_directory(wEsquema);
            if (c.Defeito == TDefeito::EsquemaMalFormado) std::ofstream(wEsquema) << "<xs:schema";
        }
        const int wEventos = Qtd("KRH_ESOCIAL_TARQUIVO"), wAchados = Qtd("KRH_ESOCIAL_INCONFORMIDADES");
        const std::string wLinhaCat = Linha(wCat);
        std::string wArgs = c.Args;
        wArgs.replace(wArgs.find("@B"), 2, EntreAspas(FDemo));
        TConexaoQDR::Fechar();
        const TSaidaDorva r = ExecutaDorva(wArgs + " < /dev/null", "DORVA_PASTA_ESQUEMAS=" + EntreAspas(wPasta));
        TConexaoQDR::Abrir(FDemo);
        EXPECT_EQ(r.Codigo, 1) << c.Id << "\n" << r.Texto;
        EXPECT_NE(r.Texto.find("A instalação do módulo está incompleta"), std::string::npos) << c.Id << "\n" << r.Texto;
        EXPECT_NE(r.Texto.find(c.Texto), std::string::npos) << c.Id << "\n" << r.Texto;
        EXPECT_NE(r.Texto.find("Confira a pasta dos esquemas do eSocial (" + wPasta + ") e " + c.Repita),
                  std::string::npos)
            << c.Id << "\n"
            << r.Texto;
        EXPECT_EQ(r.Texto.find("Corrija"), std::string::npos) << c.Id << "\n" << r.Texto;
        EXPECT_EQ(r.Texto.find("não segue o leiaute"), std::string::npos) << c.Id << "\n" << r.Texto;
        EXPECT_EQ(Qtd("KRH_ESOCIAL_TARQUIVO"), wEventos) << c.Id;
        EXPECT_EQ(Qtd("KRH_ESOCIAL_INCONFORMIDADES"), wAchados) << c.Id;
        EXPECT_EQ(Linha(wCat), wLinhaCat) << c.Id << ": the excluded row is left as it was";
    }
}
