// The code-mapping grid forms and the pay-item mapping form of the import.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "ImportacaoTeste.h"
#include "QDRPackagesComponents/Uobjectdao.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uPackagesUtil.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "ufrAssociaVerbasImportacao.h"
#include "ufrImportacaoConcorrentes.h"
#include "ufrMapeamentoCodigos.h"

namespace {

using T = TTipoMapeamentoCodigos;

// The host's lookup forms as the mapping forms need them: the picked code goes into the
// grid's Tag and the lookup closes.
int gCodigoEscolhido = 0;
int gConsultasAbertas = 0;
class TfrConsultaTeste : public TfrSimples_QDR {
public:
    using TfrSimples_QDR::TfrSimples_QDR;
    void SetListaObj(const std::vector<TObject*>& prLista) override {
        FGrade = prLista.empty() ? nullptr : dynamic_cast<TDBGrid_QDR*>(prLista[0]);
    }

protected:
    void DoShow() override {
        ++gConsultasAbertas;
        if (FGrade) FGrade->SetTag(gCodigoEscolhido);
        Close();
    }

private:
    TDBGrid_QDR* FGrade = nullptr;
};
TFabricaFormulario FabricaConsulta() {
    return [](TComponent* o) -> TfrSimples_QDR* { return new TfrConsultaTeste(o); };
}
const TRegistroFormulario cConsultas[] = {
    {"TfrConsultaPrepRescisao", FabricaConsulta()}, {"TfrConsultaPrepSituacao", FabricaConsulta()},
    {"TfrConsultaSindTrab", FabricaConsulta()},     {"TfrConsultaItinerario", FabricaConsulta()},
    {"TfrConsultaClasse", FabricaConsulta()},
};

class Mapeamentos : public ImportacaoTeste {
protected:
    void SetUp() override {
        ImportacaoTeste::SetUp();
        gCodigoEscolhido = 0;
        gConsultasAbertas = 0;
        Executar("insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCRICAO) values (2, 'DISPENSA')");
        Executar("insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCRICAO) values (2, 'DOENCA')");
        Executar("insert into KRH_BASE_TCLASSE (BDCODCLA) values (2)");
        FArquivo = FPrograma + "mapa.csv";
        TDialogoArquivoQDR::Manipulador = [this](TDialogoArquivoQDR& d) {
            d.FileName = FArquivo;
            return true;
        };
    }
    void TearDown() override {
        TDialogoArquivoQDR::Manipulador = nullptr;
        ImportacaoTeste::TearDown();
    }
    // A form of the family over the layout's rows, shown as its creator shows it.
    struct TTela {
        std::unique_ptr<TDAOFactory> Query;
        std::unique_ptr<TfrAssociaCodigos> Form;
        TClientDataSetQDR& Dados() { return *Form->DataSource(); }
    };
    TTela Abre(T prTipo, const std::string& prLayout = "L1") {
        const auto& m = MembroMapeamentoCodigos(prTipo);
        TTela t;
        t.Query.reset(
            TDAOFactory::Criar<TDAOFactory>(nullptr, "dm", "cds", m.Tabela, dtFireBird, tpTable, std::string()));
        // As the creators open it: a statement the form can run again after a file import.
        t.Query->CommandText(std::string("select * from ") + m.Tabela + " where BDLAYOUT = '" + prLayout + "'", eaNone);
        t.Form.reset(dynamic_cast<TfrAssociaCodigos*>(TPackagesUtil::CriaForm(m.Classe, nullptr)));
        t.Form->SetOwner(nullptr);
        t.Form->SetDataSource(t.Query.get());
        t.Form->Show();
        return t;
    }
    static void Linha(T prTipo, const std::string& prLayout, const std::string& prOrigem, const std::string& prDesc,
                      int prCodigo) {
        const auto& m = MembroMapeamentoCodigos(prTipo);
        Executar(std::string("insert into ") + m.Tabela + " (BDLAYOUT, " + m.CampoOrigem + ", BDDESCRICAO, " +
                     m.CampoCodigo + ") values (?, ?, ?, ?)",
                 {prLayout, prOrigem, prDesc, prCodigo});
    }
    static std::string Produto() { return GetTextoSubstituindoSistema("#SISTEMA#"); }
    std::string LeArquivo() const {
        std::ifstream f(FArquivo, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    void GravaArquivo(const std::string& prTexto) const { std::ofstream(FArquivo, std::ios::binary) << prTexto; }
    std::string FArquivo;
};

}  // namespace

// Each member's check on closing, with its message, and what a refused close leaves.
TEST_F(Mapeamentos, ConferenciaAoFecharPorTela) {
    struct TCaso {
        T Tipo;
        int CodigoRuim;        // the second row's code: refused by the check
        const char* Mensagem;  // "" when the first row's 0 passes and only the bad code blocks
    };
    const std::string p = Produto();
    const TCaso cCasos[] = {
        {T::Rescisao, 9, ""},
        {T::Situacao, 9, ""},
        {T::Classe, 9, ""},
        {T::Sindicato, 0, "Informe um código para todos o sindicato dos trabalhadores"},
        {T::Itinerario, 0, "Informe um código para todos o itinerários dos trabalhadores"},
    };
    const std::string cEsperadas[] = {"Motivo de rescisão 9 não cadastrado no " + p + "!",
                                      "Motivo de situação 9 não cadastrado no " + p + "!",
                                      "Classe 9 não cadastrada no " + p + "!"};
    int k = 0;
    for (const auto& c : cCasos) {
        SCOPED_TRACE(MembroMapeamentoCodigos(c.Tipo).Classe);
        FDialogos->Limpar();
        Linha(c.Tipo, "L1", "1", "PRIMEIRO", *c.Mensagem ? 1 : 0);
        Linha(c.Tipo, "L1", "2", "SEGUNDO", c.CodigoRuim);
        Linha(c.Tipo, "OUTRO", "3", "DE OUTRO LAYOUT", 0);
        int wTurno = 0;
        const int wLinhas = AbreMapeamentoCodigos(nullptr, c.Tipo, "L1", [&](TfrAssociaCodigos& f) {
            if (wTurno++ == 0) {
                f.Close();  // refused
                EXPECT_FALSE(f.wFechou);
                EXPECT_EQ(f.DataSource()->FieldByName("BDDESCRICAO").AsString(), "SEGUNDO");  // on that row
                f.DataSource()->Edit();
                f.DataSource()->FieldByName(f.Membro().CampoCodigo).SetValue(2);
                f.DataSource()->Post();
            }
            f.Close();
            return true;
        });
        EXPECT_EQ(wLinhas, 2);
        ASSERT_EQ(FDialogos->Textos().size(), 1u);
        EXPECT_EQ(FDialogos->Textos()[0], *c.Mensagem ? std::string(c.Mensagem) : cEsperadas[k++]);
        const auto& m = MembroMapeamentoCodigos(c.Tipo);
        EXPECT_EQ(Valor(std::string("select ") + m.CampoCodigo + " from " + m.Tabela +
                        " where BDLAYOUT = 'L1' and BDDESCRICAO = 'SEGUNDO'")
                      .AsInteger(),
                  2);
    }
    // A clerk who leaves the form open: nothing of the grid is applied.
    Linha(T::Rescisao, "L2", "7", "X", 9);
    EXPECT_THROW(AbreMapeamentoCodigos(nullptr, T::Rescisao, "L2",
                                       [](TfrAssociaCodigos& f) {
                                           f.DataSource()->Edit();
                                           f.DataSource()->FieldByName("BDDESCRICAO").SetValue("MUDOU");
                                           f.DataSource()->Post();
                                           f.Close();
                                           return false;
                                       }),
                 Exception);
    EXPECT_EQ(Valor("select count(*) from KRH_TASSPRES where BDDESCRICAO = 'MUDOU'").AsInteger(), 0);
    // An empty grid closes at once.
    EXPECT_EQ(AbreMapeamentoCodigos(nullptr, T::Sindicato, "VAZIO",
                                    [](TfrAssociaCodigos& f) {
                                        f.Close();
                                        return true;
                                    }),
              0);
}

// F9 on the code column: the lookup's code is taken over once, and the Tag cleared.
TEST_F(Mapeamentos, CodigoDaConsultaAssumido) {
    Linha(T::Rescisao, "L1", "01", "DISPENSA", 0);
    TTela t = Abre(T::Rescisao);
    TDBGrid_QDR& g = *t.Form->DBGrid;
    // Outside the code column F2 and Enter are swallowed and F9 opens nothing.
    g.SetSelectedIndex(1);
    for (uint16_t k : {VK_F2, VK_RETURN, VK_F9}) {
        uint16_t wTecla = k;
        g.KeyDown(wTecla);
        EXPECT_EQ(wTecla, k == VK_F9 ? VK_F9 : 0);
    }
    EXPECT_EQ(gConsultasAbertas, 0);
    g.SetSelectedIndex(0);
    uint16_t wTecla = VK_F2;
    g.KeyDown(wTecla);
    EXPECT_EQ(wTecla, VK_F2);
    gCodigoEscolhido = 2;
    wTecla = VK_F9;
    g.KeyDown(wTecla);
    EXPECT_EQ(gConsultasAbertas, 1);
    EXPECT_EQ(t.Dados().FieldByName("BDCODPRES").AsInteger(), 2);
    EXPECT_EQ(g.Tag(), 0);
    // Active again later: no row changes.
    t.Dados().Edit();
    t.Dados().FieldByName("BDCODPRES").SetValue(0);
    t.Dados().Post();
    t.Form->Activate();
    EXPECT_EQ(t.Dados().FieldByName("BDCODPRES").AsInteger(), 0);
    // The termination form takes F9 only on its code column; the situation form also with none selected.
    g.SetSelectedIndex(-1);
    wTecla = VK_F9;
    g.KeyDown(wTecla);
    EXPECT_EQ(gConsultasAbertas, 1);
    Linha(T::Situacao, "L1", "05", "DOENCA", 0);
    TTela s = Abre(T::Situacao);
    s.Form->DBGrid->SetSelectedIndex(-1);
    wTecla = VK_F9;
    s.Form->DBGrid->KeyDown(wTecla);
    EXPECT_EQ(gConsultasAbertas, 2);
    EXPECT_EQ(s.Dados().FieldByName("BDCODPSIT").AsInteger(), 2);
}

// Picking the union's own code closes the form at the timer's tick; a refused close does not
// come back at the next tick.
TEST_F(Mapeamentos, FechamentoAutomaticoDesarmado) {
    Linha(T::Sindicato, "L1", "5", "SIND A", 0);
    Linha(T::Sindicato, "L1", "6", "SIND B", 0);
    TTela t = Abre(T::Sindicato);
    ASSERT_TRUE(t.Dados().Locate("BDORIGI", {5}));
    gCodigoEscolhido = 5;
    uint16_t wTecla = VK_F9;
    t.Form->DBGrid->SetSelectedIndex(0);
    t.Form->DBGrid->KeyDown(wTecla);
    ASSERT_TRUE(t.Form->TimerAutoClose->Enabled());
    EXPECT_TRUE(t.Form->TimerAutoClose->Disparar());
    EXPECT_FALSE(t.Form->wFechou);  // SIND B has no code yet
    EXPECT_FALSE(t.Form->TimerAutoClose->Enabled());
    EXPECT_FALSE(t.Form->TimerAutoClose->Disparar());
    EXPECT_EQ(FDialogos->Textos().size(), 1u);
    // A code other than the origin does not arm it.
    ASSERT_TRUE(t.Dados().Locate("BDORIGI", {6}));
    gCodigoEscolhido = 8;
    wTecla = VK_F9;
    t.Form->DBGrid->KeyDown(wTecla);
    EXPECT_FALSE(t.Form->TimerAutoClose->Enabled());
    // Through the creator: the wait loop ticks the timer, and the form closes by itself.
    Linha(T::Itinerario, "L1", "3", "LINHA 3", 0);
    int wTurnos = 0;
    AbreMapeamentoCodigos(nullptr, T::Itinerario, "L1", [&](TfrAssociaCodigos& f) {
        ++wTurnos;
        gCodigoEscolhido = 3;
        uint16_t k = VK_F9;
        f.DBGrid->SetSelectedIndex(0);
        f.DBGrid->KeyDown(k);
        return true;
    });
    EXPECT_EQ(wTurnos, 1);
    EXPECT_EQ(Valor("select BDCODITITRAB from KRH_TASSITITRAB where BDORIGI = 3").AsInteger(), 3);
}

TEST_F(Mapeamentos, MesmosCodigosEEsc) {
    Linha(T::Sindicato, "L1", "12", "SIND 12", 0);
    Linha(T::Sindicato, "L1", "4", "SIND 4", 7);
    TTela t = Abre(T::Sindicato);
    t.Form->spCodigos->Click();
    EXPECT_TRUE(t.Form->MenuAberto);
    t.Dados().Append();  // a pending new row is posted first
    t.Dados().FieldByName("BDLAYOUT").SetValue("L1");
    t.Dados().FieldByName("BDORIGI").SetValue(9);
    t.Dados().FieldByName("BDDESCRICAO").SetValue("SIND 9");
    t.Form->mmCodigoKMAR->Click();
    EXPECT_TRUE(t.Form->FPreencheMesmoCodigo);
    EXPECT_TRUE(t.Form->wFechou);
    int n = 0;
    for (t.Dados().First(); !t.Dados().Eof(); t.Dados().Next(), ++n)
        EXPECT_EQ(t.Dados().FieldByName("BDCODSINTRAB").AsInteger(), t.Dados().FieldByName("BDORIGI").AsInteger());
    EXPECT_EQ(n, 3);

    // Esc on a new row without an origin code cancels it; a text code (a class "A1") keeps it.
    TTela c = Abre(T::Classe);
    for (const char* wOrigem : {"", "0", "A1"}) {
        SCOPED_TRACE(wOrigem);
        c.Dados().Append();
        c.Dados().FieldByName("BDCLASSE").SetValue(wOrigem);
        uint16_t k = VK_ESCAPE;
        c.Form->DBGrid->KeyDown(k);
        EXPECT_EQ(c.Dados().State(), *wOrigem == 'A' ? TDataSetState::dsInsert : TDataSetState::dsBrowse);
    }
    c.Dados().Cancel();
}

// Export of every layout with fields that hold the separator or quotes, and its import back.
TEST_F(Mapeamentos, ExportacaoEImportacaoIdaEVolta) {
    Linha(T::Rescisao, "L1", "01", "Dispensa ^ sem \"justa\" causa", 2);
    Linha(T::Rescisao, "L1", "02", "Pedido", 0);
    Linha(T::Rescisao, "L2", "01", "Outro layout", 0);
    TTela t = Abre(T::Rescisao);
    t.Form->spExportacao->Click();
    const std::string wArquivo = LeArquivo();
    EXPECT_EQ(wArquivo,
              "L1^01^\"Dispensa ^ sem \"\"justa\"\" causa\"^2\r\n"
              "L1^02^Pedido^0\r\n"
              "L2^01^Outro layout^0\r\n");
    EXPECT_EQ(FDialogos->Textos().back(), "Arquivo gerado com sucesso!");

    // Another installation: the rows come back under their own layouts; the grid shows its own.
    Executar("delete from KRH_TASSPRES");
    t.Form->spImportacao->Click();
    EXPECT_EQ(FDialogos->Textos().back(), "Importação concluída!");
    EXPECT_EQ(t.Form->UltimaImportacao().Gravadas, 3);
    EXPECT_EQ(Valor("select BDCODPRES from KRH_TASSPRES where BDLAYOUT = 'L1' and BDMOTIVO = '01'").AsInteger(), 2);
    EXPECT_EQ(Valor("select BDDESCRICAO from KRH_TASSPRES where BDLAYOUT = 'L1' and BDMOTIVO = '01'").AsString(),
              "Dispensa ^ sem \"justa\" causa");
    EXPECT_EQ(t.Dados().RecordCount(), 2);
    t.Form->spExportacao->Click();
    EXPECT_EQ(LeArquivo(), wArquivo);

    // A matching line updates its row (the code too); short and bad lines are refused and told.
    GravaArquivo("L1^02^Pedido^2\r\nL1^03\r\nL1^04^Mutuo^x\r\nL3^09^Novo^0\r\n");
    t.Form->spImportacao->Click();
    const auto& r = t.Form->UltimaImportacao();
    EXPECT_EQ(r.Linhas, 4);
    EXPECT_EQ(r.Gravadas, 2);
    ASSERT_EQ(r.Recusadas.size(), 2u);
    EXPECT_EQ(r.Recusadas[0], "Linha 2: tem 2 campo(s); o arquivo tem 4 por linha.");
    EXPECT_EQ(r.Recusadas[1], "Linha 3: o código \"x\" não é um número.");
    EXPECT_NE(FDialogos->Textos().back().find("Importação concluída com 2 problema(s); 2 linha(s) gravada(s):"),
              std::string::npos);
    EXPECT_EQ(Valor("select count(*) from KRH_TASSPRES where BDLAYOUT = 'L1' and BDMOTIVO = '02'").AsInteger(), 1);
    EXPECT_EQ(Valor("select BDCODPRES from KRH_TASSPRES where BDLAYOUT = 'L1' and BDMOTIVO = '02'").AsInteger(), 2);
    // An empty table exports an empty file; a cancelled dialog does nothing.
    Executar("delete from KRH_TASSPRES");
    t.Form->spExportacao->Click();
    EXPECT_EQ(LeArquivo(), "");
    TDialogoArquivoQDR::Manipulador = nullptr;
    FDialogos->Limpar();
    t.Form->spImportacao->Click();
    EXPECT_TRUE(FDialogos->Textos().empty());
    // The union and itinerary forms have no file buttons.
    TTela s = Abre(T::Sindicato);
    EXPECT_FALSE(s.Form->spExportacao->Visible());
    EXPECT_EQ(s.Form->SaveDialog, nullptr);
}

TEST(LinhaDelimitada, CamposIdaEVolta) {
    const std::vector<std::vector<std::string>> cCasos = {
        {"a", "b", "c"}, {"", "", ""}, {"x^y", "\"", "a\"\"b"}, {"com ; ponto", "fim^"}, {"quebra\r\nlinha"}};
    for (const auto& c : cCasos) {
        for (char wSep : {'^', ';'}) {
            const std::string l = LinhaDelimitada(c, wSep);
            EXPECT_EQ(CamposDelimitados(l, wSep), c) << l;
        }
    }
    EXPECT_EQ(LinhaDelimitada({"a;b", "c"}, '^'), "a;b^c");  // only what the separator needs
}

// The pay-item form's pieces and its layout file.
TEST_F(Mapeamentos, FormularioDeVerbas) {
    Executar("create table TVERBAUX (BDCODIGO integer, BDTIPOCODIGO integer)");
    Executar("insert into TVERBAUX values (15, 1)");
    Executar("insert into TVERBAUX values (15, 2)");
    Executar("insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER) values (10, 'SALARIO')");
    Executar(
        "insert into KRH_TASSVERB (BDLAYOUT, BDCODORI, BDDESCRICAO, BDVERBADORVA) values ('L1', 'COL_15', "
        "'Sal^ario \"base\"', 10)");
    Executar("insert into KRH_TASSVERB (BDLAYOUT, BDCODORI, BDDESCRICAO, BDVERBADORVA) values ('L2', 'X', 'Y', 0)");
    std::unique_ptr<TDAOFactory> q(
        TDAOFactory::Criar<TDAOFactory>(nullptr, "dm", "cds", "KRH_TASSVERB", dtFireBird, tpTable, std::string()));
    q->CommandText("select * from KRH_TASSVERB where BDLAYOUT = 'L1'", eaNone);
    TfrAssociaVerbasImportacao f(nullptr);
    f.SetDataSource(q.get());
    f.BuscaInfoProvDesc();  // not asked for
    EXPECT_TRUE(f.InfoProvDesc().empty());
    f.FPreencherInfoProvDesc = f.FExistTabelTverbaAux = true;
    f.BuscaInfoProvDesc();
    EXPECT_EQ(f.InfoProvDesc(), (std::map<std::string, std::string>{{"15", "1"}}));
    f.FInicio = EncodeDate(2024, 3, 1);
    ContextoHost().SetRelogio([] { return EncodeDate(2024, 3, 2) + (3 * 3600 + 4 * 60 + 5) / 86400.0; });
    f.pAtualizaTempo();
    EXPECT_NE(f.lbDataHoraInicio->Caption().find(". Tempo decorrido: 1:03:04:05"), std::string::npos);
    ContextoHost().SetRelogio({});
    f.Show();
    f.Close();
    EXPECT_TRUE(f.FCloseForm);

    const auto wLinhas = TfrAssociaVerbasImportacao::LinhasExportacao("L1");
    ASSERT_EQ(wLinhas.size(), 1u);
    EXPECT_EQ(wLinhas[0], "L1^COL_15^\"Sal^ario \"\"base\"\"\"^10");
    GravaArquivo(wLinhas[0] + "\r\nL1^COL_16^Extra^0\r\nL2^X^Y^10\r\nL1^COL_17^Z^99\r\n");
    Executar("delete from KRH_TASSVERB where BDLAYOUT = 'L1'");
    const auto r = TfrAssociaVerbasImportacao::ImportaArquivo(FArquivo, "L1");
    EXPECT_EQ(r.Linhas, 4);
    EXPECT_EQ(r.Gravadas, 2);
    ASSERT_EQ(r.Recusadas.size(), 2u);
    EXPECT_EQ(r.Recusadas[0], "Linha 3: é do layout \"L2\", não de \"L1\".");
    EXPECT_EQ(r.Recusadas[1], "Linha 4: verba 99 não cadastrada no " + Produto() + ".");
    EXPECT_EQ(TfrAssociaVerbasImportacao::LinhasExportacao("L1")[0], wLinhas[0]);
    EXPECT_EQ(Valor("select BDVERBADORVA from KRH_TASSVERB where BDLAYOUT = 'L2'").AsInteger(), 0);
}

// The import form's association menu opens the layout's mapping form and applies the clerk's edit.
TEST_F(Mapeamentos, MenuDaTelaDeImportacao) {
    Linha(T::Situacao, "L1", "05", "DOENCA", 0);
    Linha(T::Situacao, "L2", "05", "DOENCA", 0);
    TfrImportacaoConcorrentes wImportacao(nullptr, false);
    wImportacao.cbLayout->SetText("L1");
    int wLinhas = 0;
    wImportacao.Situao1Click([&](TfrAssociaCodigos& f) {
        wLinhas = f.DataSource()->RecordCount();
        EXPECT_EQ(f.Owner(), &wImportacao);
        f.DataSource()->Edit();
        f.DataSource()->FieldByName("BDCODPSIT").SetValue(2);
        f.DataSource()->Post();
        f.Close();
        return true;
    });
    EXPECT_EQ(wLinhas, 1);
    EXPECT_EQ(Valor("select BDCODPSIT from KRH_TASSPSIT where BDLAYOUT = 'L1'").AsInteger(), 2);
    EXPECT_EQ(Valor("select BDCODPSIT from KRH_TASSPSIT where BDLAYOUT = 'L2'").AsInteger(), 0);
}
