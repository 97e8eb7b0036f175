// A schema folder that is missing, or a schema in it missing, not a file or not XML, is the
// installation's fault: "esocial gerar" stops with code 1 naming the folder, stores no event and
// no finding that would send the clerk to mend a registration that is right.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DorvaTeste.h"

namespace {

class HostInstalacao : public HostDemo {
protected:
    static int Qtd(const std::string& prTabela) { return Valor("select count(*) from " + prTabela).AsInteger(); }
};

// What is wrong with the schema of the worker's change of address (S-1.3), in a copy of the folder.
enum class TDefeito { PastaAusente, EsquemaAusente, EsquemaEhPasta, EsquemaMalFormado };

}  // namespace

TEST_F(HostInstalacao, EsquemaQueFaltaEhFalhaDaInstalacaoSemInconformidade) {
    namespace fs = std::filesystem;
    struct TCaso {
        const char* Id;
        TDefeito Defeito;
        const char* Texto;  // what the message says of the schema
    };
    const std::vector<TCaso> wCasos = {
        {"pasta ausente", TDefeito::PastaAusente, "evtAltCadastral.xsd não existe"},
        {"esquema ausente", TDefeito::EsquemaAusente, "evtAltCadastral.xsd não existe"},
        {"esquema é uma pasta", TDefeito::EsquemaEhPasta, "evtAltCadastral.xsd não é um arquivo"},
        {"esquema mal formado", TDefeito::EsquemaMalFormado, "evtAltCadastral.xsd não é um XML bem formado"},
    };
    int n = 0;
    for (const TCaso& c : wCasos) {
        const std::string wPasta = FPasta + "/esquemas-" + std::to_string(++n);
        const fs::path wEsquema = fs::path(wPasta) / "v_S_01_03_00" / "evtAltCadastral.xsd";
        if (c.Defeito != TDefeito::PastaAusente) {
            fs::copy(DORVA_ESQUEMAS_DIR, wPasta, fs::copy_options::recursive);
            fs::remove(wEsquema);
            if (c.Defeito == TDefeito::EsquemaEhPasta) fs::create_directory(wEsquema);
            if (c.Defeito == TDefeito::EsquemaMalFormado) std::ofstream(wEsquema) << "<xs:schema";
        }
        const int wEventos = Qtd("KRH_ESOCIAL_TARQUIVO"), wAchados = Qtd("KRH_ESOCIAL_INCONFORMIDADES");
        TConexaoQDR::Fechar();
        const TSaidaDorva r = ExecutaDorva("esocial gerar --banco " + EntreAspas(FDemo) +
                                               " --evento S-2205 --empresa 1 --colaborador 1 --data-evento 2024-03-01 "
                                               "--sim < /dev/null",
                                           "DORVA_PASTA_ESQUEMAS=" + EntreAspas(wPasta));
        TConexaoQDR::Abrir(FDemo);
        EXPECT_EQ(r.Codigo, 1) << c.Id << "\n" << r.Texto;
        EXPECT_NE(r.Texto.find("A instalação do módulo está incompleta"), std::string::npos) << c.Id << "\n" << r.Texto;
        EXPECT_NE(r.Texto.find(c.Texto), std::string::npos) << c.Id << "\n" << r.Texto;
        EXPECT_NE(r.Texto.find("Confira a pasta dos esquemas do eSocial (" + wPasta + ")"), std::string::npos)
            << c.Id << "\n"
            << r.Texto;
        EXPECT_EQ(r.Texto.find("Corrija"), std::string::npos) << c.Id << "\n" << r.Texto;
        EXPECT_EQ(Qtd("KRH_ESOCIAL_TARQUIVO"), wEventos) << c.Id;
        EXPECT_EQ(Qtd("KRH_ESOCIAL_INCONFORMIDADES"), wAchados) << c.Id;
    }
}
