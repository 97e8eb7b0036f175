// The account mapping screen of the import on a small chart: chart 1 with the analytic
// account 78 and the title account 10, chart 2 with the analytic account 5; layout ALFA maps
// two origin accounts of chart 1, layout BETA one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uFrSimples_QDR.h"
#include "QDRPackagesComponents/uRespondedorRoteirizado.h"
#include "TesteComBanco.h"
#include "ufrAssociaContasImportacao.h"

class AssociacaoContas : public TesteComBanco {
protected:
    void SetUp() override {
        TesteComBanco::SetUp();
        Executar("insert into PLANOS_TPLA (BDCODPLAPADRAO, BDCODTPLA, BDTIPCTA) values (1, 78, 1)");
        Executar("insert into PLANOS_TPLA (BDCODPLAPADRAO, BDCODTPLA, BDTIPCTA) values (1, 10, 0)");
        Executar("insert into PLANOS_TPLA (BDCODPLAPADRAO, BDCODTPLA, BDTIPCTA) values (2, 5, 1)");
        Executar("insert into KRH_TASSCONTAS values ('ALFA', '1_100_CAIXA; GERAL', 1, 0)");
        Executar("insert into KRH_TASSCONTAS values ('ALFA', ' 1_200_BANCOS ', 1, 78)");
        Executar("insert into KRH_TASSCONTAS values ('BETA', '2_1_\"X\"', 2, 5)");
        FArquivo = PastaTemporaria() + "contas_" + std::to_string(getpid()) + ".csv";
    }
    void TearDown() override {
        std::filesystem::remove(FArquivo);
        TesteComBanco::TearDown();
    }
    TfrAssociaContasImportacao& Abre() {
        FForm.reset();
        FDAO.reset(TfrAssociaContasImportacao::CriaDAO(nullptr));
        FDAO->CommandText(TfrAssociaContasImportacao::SQLContas("ALFA"), eaNone);
        FForm = std::make_unique<TfrAssociaContasImportacao>(nullptr);
        FForm->SetDAO(FDAO.get());
        FForm->Show();
        return *FForm;
    }
    std::string Tabela() {
        std::string w;
        auto q = Consulta("select BDLAYOUT, BDCONTAORI, BDCODTPLA, BDCONTA from KRH_TASSCONTAS order by 1, 3, 2");
        for (; !q->Eof(); q->Next())
            w += q->FN("BDLAYOUT").AsString() + "|" + q->FN("BDCONTAORI").AsString() + "|" +
                 q->FN("BDCODTPLA").AsString() + "|" + q->FN("BDCONTA").AsString() + "\n";
        return w;
    }
    std::string UltimaMensagem() const { return f.Dialogos().empty() ? "" : f.Dialogos().back().Texto; }
    TContextoHost::TGuarda g;
    TRespondedorRoteirizado f;
    std::unique_ptr<TDAOFactory> FDAO;
    std::unique_ptr<TfrAssociaContasImportacao> FForm;
    std::string FArquivo;
};

namespace {
// The host's chart-of-accounts lookup, for consultation: it is handed no input.
int gConsultasContas = 0;
size_t gEntradasConsulta = 99;
class TConsultaContasTeste : public TfrSimples_QDR {
public:
    using TfrSimples_QDR::TfrSimples_QDR;
    void SetListaObj(const std::vector<TObject*>& prLista) override {
        ++gConsultasContas;
        gEntradasConsulta = prLista.size();
    }
};
const TRegistroFormulario cConsultaContas("TfrConsultaContasPlanoContas",
                                          [](TComponent* o) { return new TConsultaContasTeste(o); });
}  // namespace

// F9 opens the chart's lookup only from the account column, and the grid keeps its row as it was.
TEST_F(AssociacaoContas, ConsultaDoPlanoDeContas) {
    TfrAssociaContasImportacao& w = Abre();
    ASSERT_TRUE(w.LocalizaLinha("1_100_CAIXA; GERAL", 1));
    for (int wColuna : {2, 1, 0}) {
        SCOPED_TRACE(wColuna);
        w.DBGrid->SetSelectedIndex(wColuna);
        uint16_t k = VK_F9;
        w.DBGrid->KeyDown(k);
        EXPECT_EQ(gConsultasContas, wColuna == 0 ? 1 : 0);
    }
    EXPECT_EQ(gEntradasConsulta, 0u);
    EXPECT_EQ(w.Dados()->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(w.Dados()->FieldByName("BDCONTA").AsInteger(), 0);
}

TEST_F(AssociacaoContas, ContaDigitadaEFechamento) {
    TfrAssociaContasImportacao& w = Abre();
    EXPECT_EQ(w.Width(), 700);
    // A title account: refused, the row keeps its values; no account at all: dropped silently.
    ASSERT_TRUE(w.LocalizaLinha("1_100_CAIXA; GERAL", 1));
    w.DigitaCelula("BDCONTA", "10");
    EXPECT_EQ(UltimaMensagem(), "A conta não pode ser título!");
    EXPECT_EQ(w.Dados()->FieldByName("BDCONTA").AsInteger(), 0);
    w.DigitaCelula("BDCONTA", "5");  // chart 2's account, not chart 1's
    EXPECT_EQ(UltimaMensagem(), "A conta não pode ser título!");
    f.Limpar();
    w.DigitaCelula("BDCODTPLA", "0");
    EXPECT_TRUE(f.Dialogos().empty());
    EXPECT_EQ(w.Dados()->FieldByName("BDCODTPLA").AsInteger(), 1);

    // Enter edits in the account column; outside it, it cancels the edit and is swallowed.
    w.DBGrid->SetSelectedIndex(0);
    uint16_t k = VK_RETURN;
    w.DBGrid->KeyDown(k);
    EXPECT_EQ(w.Dados()->State(), TDataSetState::dsEdit);
    w.DBGrid->SetSelectedIndex(2);
    k = VK_RETURN;
    w.DBGrid->KeyDown(k);
    EXPECT_EQ(k, 0);
    EXPECT_EQ(w.Dados()->State(), TDataSetState::dsBrowse);

    // An account not configured refuses the close.
    w.Close();
    EXPECT_FALSE(w.wFechou);
    EXPECT_EQ(UltimaMensagem(), "Você deve configurar esta conta!");
    // Accounts that the table holds but the chart does not, or a title, name the account;
    // what was typed is stored even when the close is refused.
    Executar("update KRH_TASSCONTAS set BDCONTA = 5 where BDCONTAORI = '1_100_CAIXA; GERAL'");
    Abre().Close();
    EXPECT_EQ(UltimaMensagem(), "Conta 5 inexistente!");
    Executar("update KRH_TASSCONTAS set BDCONTA = 10 where BDCONTAORI = '1_100_CAIXA; GERAL'");
    Abre().Close();
    EXPECT_EQ(UltimaMensagem(), "Conta 10 tem que ser analítica!");
    Executar("update KRH_TASSCONTAS set BDCONTA = 0 where BDCONTAORI = '1_100_CAIXA; GERAL'");
    // "." fills the unconfigured row with 78, which chart 1 has as analytic: the close passes.
    TfrAssociaContasImportacao& w2 = Abre();
    w2.Label1->Click();
    w2.Close();
    EXPECT_TRUE(w2.wFechou);
    EXPECT_EQ(Valor("select BDCONTA from KRH_TASSCONTAS where BDCONTAORI = '1_100_CAIXA; GERAL'").AsInteger(), 78);
    // Without 78 in the chart, the fill is refused row by row and the close with it (at the
    // first row in chart order, whose 78 is gone too).
    Executar("update KRH_TASSCONTAS set BDCONTA = 0 where BDCONTAORI = '1_100_CAIXA; GERAL'");
    Executar("delete from PLANOS_TPLA where BDCODTPLA = 78");
    TfrAssociaContasImportacao& w3 = Abre();
    w3.Label1Click();
    w3.Close();
    EXPECT_FALSE(w3.wFechou);
    EXPECT_EQ(UltimaMensagem(), "Conta 78 inexistente!");
    EXPECT_EQ(Valor("select BDCONTA from KRH_TASSCONTAS where BDCONTAORI = '1_100_CAIXA; GERAL'").AsInteger(), 0);
}

TEST_F(AssociacaoContas, ExportacaoEImportacao) {
    TfrAssociaContasImportacao& w = Abre();
    w.btExportarClick(FArquivo);
    EXPECT_EQ(UltimaMensagem(), "Arquivo gerado com sucesso!");
    std::ifstream a(FArquivo, std::ios::binary);
    const std::string wTexto((std::istreambuf_iterator<char>(a)), {});
    // Every layout; a field with the separator or a quote is quoted.
    EXPECT_EQ(wTexto, "ALFA; 1_200_BANCOS ;1;78\r\nALFA;\"1_100_CAIXA; GERAL\";1;0\r\nBETA;\"2_1_\"\"X\"\"\";2;5\r\n");
    // The same file back: no row changes (the stored blanks become trimmed values of the same row).
    w.btImportarClick(FArquivo);
    EXPECT_EQ(UltimaMensagem(), "Importação concluída!");
    EXPECT_EQ(Valor("select count(*) from KRH_TASSCONTAS").AsInteger(), 3);
    EXPECT_EQ(Tabela(), "ALFA|1_100_CAIXA; GERAL|1|0\nALFA|1_200_BANCOS|1|78\nBETA|2_1_\"X\"|2|5\n");
    // An origin account with blanks around it updates the stored row; a short line is told.
    std::ofstream(FArquivo, std::ios::binary) << "ALFA;\"  1_100_CAIXA; GERAL  \";1;78\r\nALFA;1_300;1\r\n"
                                                 "GAMA;9_9_NOVA;2;5\r\n";
    f.Limpar();
    w.btImportarClick(FArquivo);
    EXPECT_EQ(UltimaMensagem(),
              "Importação concluída com inconsistências! linha(s) não importada(s), sem leiaute, conta de origem, "
              "plano e conta numéricos: 2.");
    EXPECT_EQ(Tabela(),
              "ALFA|1_100_CAIXA; GERAL|1|78\nALFA|1_200_BANCOS|1|78\nBETA|2_1_\"X\"|2|5\nGAMA|9_9_NOVA|2|5\n");
}
