// What a clerk reads from the import commands: script and screen names instead of tables and
// columns, counts that agree, the progress of the scripts that run, refusals in the order of the
// file's lines, and the XML reader's message explained.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ComandoImportarTeste.h"

namespace fs = std::filesystem;

namespace {

class TextosImportarTeste : public ComandoImportarTeste {
protected:
    std::string Banco_() const { return " --banco " + EntreAspas(Banco()); }
    std::string Importar(const std::string& prTipo) const {
        return Base() + " --layout 'Folha Alfa' --nao --tipo " + prTipo;
    }
};

bool Tem(const TSaidaDorva& r, const std::string& t) {
    return r.Texto.find(t) != std::string::npos;
}

}  // namespace

TEST_F(TextosImportarTeste, ImportacaoRelatorioEAjudaSemNomesInternos) {
    struct TCaso {
        const char* Id;
        std::string Args;
        int Codigo;
        std::vector<std::string> Tem, NaoTem;
    };
    const std::vector<std::string> cInternos = {
        "KRH_", "TEMPIMP", "BDCOD", "BDSCRIPTS", "BDSISTEMASKESTEL", "1899", "Servidor de Aplicação"};
    const TCaso cCasos[] = {
        {"tipo_0",
         Importar("0"),
         0,
         {"[11/11] Importando PENDENTES\n",
          "Empresa\n - Empresas novas: ", "; registros gravados de 1 empresa(s) e 3 colaborador(es)\n"},
         {}},
        // Kept records are named by the script that brought them.
        {"tipo_1",
         Importar("1"),
         0,
         {"Registros não gravados (empresa ou colaborador sem relacionamento, ou mantidos)\n - Colaboradores: ",
          " - Verbas: "},
         {}},
        // Every script of the log under its name, the times as dates and hours.
        {"relatorio",
         "importar relatorio" + Banco_() + " --codigo 1",
         0,
         {"Importação 1\n  Início: ", "  Colaboradores ativos: 3\n  Colaboradores demitidos: 0\n", "    - Empresas\n",
          "    - Verbas\n", "    - Contratos\n", "    - Pendentes\n", "Empresas importadas\n  Empresa; Nome\n  2; "},
         {"    - \n"}},
        // Relating the companies (last: it relates them anew) runs one script, and counts one.
        {"tipo_2", Importar("2"), 0, {"[1/1] Relacionando empresas\n"}, {"/11]"}},
        // The relation above left the origin company unrelated: the scripts skip it, nothing lands, and that
        // is no success.
        {"sem_relacao",
         Importar("0"),
         3,
         {"[Atenção] A importação terminou, mas 1 registro(s) não foram gravados",
          "Registros recusados (1):\n - Empresas: empresa 1 (filial 0) Confeitaria Alfa Ltda do outro sistema não "
          "importada: não está relacionada a uma empresa cadastrada (dorva importar relacao).\n",
          "; 1 registro(s) recusados\n"},
         {"sucesso"}},
        {"ajuda", "importar --help", 0, {"dorva importar relacao"}, {}},
    };
    for (const TCaso& c : cCasos) {
        const TSaidaDorva r = Dorva(c.Args);
        EXPECT_EQ(r.Codigo, c.Codigo) << c.Id << "\n" << r.Texto;
        for (const auto& t : c.Tem) EXPECT_TRUE(Tem(r, t)) << c.Id << ": " << t << "\n" << r.Texto;
        for (const auto& t : c.NaoTem) EXPECT_FALSE(Tem(r, t)) << c.Id << ": " << t << "\n" << r.Texto;
        for (const auto& t : cInternos) EXPECT_FALSE(Tem(r, t)) << c.Id << ": " << t << "\n" << r.Texto;
    }
}

TEST_F(TextosImportarTeste, AssociacoesRecusadasNaOrdemDasLinhasEConferenciaDeTodasAsTelas) {
    const std::string wArq = FOrigem + "verbas.txt";
    std::ofstream(wArq) << "Folha Alfa^1^x^abc\r\nFolha Alfa^5\r\nOutro^3^y^1\r\nFolha Alfa^6\r\n";
    TSaidaDorva r = Dorva("importar associacoes" + Banco_() + " --layout 'Folha Alfa' --importar " + EntreAspas(wArq));
    EXPECT_EQ(r.Codigo, 1) << r.Texto;
    const size_t l1 = r.Texto.find("Linha 1: "), l2 = r.Texto.find("Linha 2: "), l3 = r.Texto.find("Linha 3: "),
                 l4 = r.Texto.find("Linha 4: ");
    ASSERT_NE(l4, std::string::npos) << r.Texto;
    EXPECT_TRUE(l1 < l2 && l2 < l3 && l3 < l4) << r.Texto;
    // Without --tabela, the check of every screen that has one.
    r = Dorva("importar associacoes" + Banco_() + " --layout 'Folha Alfa' --verificar");
    EXPECT_NE(r.Codigo, 2) << r.Texto;
    for (const char* t : {"motivos de rescisão", "motivos de situação", "sindicatos dos colaboradores",
                          "itinerários dos colaboradores", "classe dos colaboradores"})
        EXPECT_TRUE(Tem(r, std::string("Tela \"Associação de ") + t + "\": ")) << t << "\n" << r.Texto;
    // Verifying the pay items, which have no check, stays bad usage.
    EXPECT_EQ(Dorva("importar associacoes" + Banco_() + " --layout 'Folha Alfa' --verificar --tabela verbas").Codigo,
              2);
}

TEST_F(TextosImportarTeste, XMLDanificadoExplicadoEmPortugues) {
    const std::string wPasta = FOrigem + "xml/";
    fs::create_directories(wPasta);
    std::ofstream(wPasta + "vazio.xml") << "";
    std::ofstream(wPasta + "cortado.xml") << "<eSocial><evtAdmissao>";
    std::ofstream(wPasta + "trocado.xml") << "<eSocial><a></b></eSocial>";
    const TSaidaDorva r = Dorva("importar esocial" + Banco_() + " --empresa 2 --pasta " + EntreAspas(wPasta));
    EXPECT_EQ(r.Codigo, 3) << r.Texto;
    for (const char* t :
         {"vazio.xml não é um XML válido: o arquivo está vazio ou termina antes do fim do documento",
          "cortado.xml não é um XML válido: o arquivo está vazio ou termina antes do fim do documento",
          "trocado.xml não é um XML válido: um elemento é fechado com um nome diferente", "(detalhe do leitor: "})
        EXPECT_TRUE(Tem(r, t)) << t << "\n" << r.Texto;
}
