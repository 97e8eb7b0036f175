// The work-environment table event (S-1060) on a real database: its data from the screen's
// controls or from the environment loaded from the database, the memory of the values shown
// and the test whether they changed, the two data sets of the initial load, and that no run,
// whatever it is given, stores an event row or a finding.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EmpresaTeste.h"
#include "FaseamentoTeste.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uInconsistencias_QDR.h"
#include "SQLTeste.h"
#include "TesteComContexto.h"
#include "uGeracaoeSocial.h"
#include "uKRH_ESOCIAL_INCONFORMIDADESDBMGR.h"
#include "uRegistroGeradoresTabelas.h"
#include "uevtTabAmbTrabalhoDorva.h"
#include "uevtTabAmbTrabalhoInicialQDR.h"

namespace {

// Exercises the S-1060 generator against seeded tables and stand-alone screen controls. SetUp
// writes companies, environments and risk factors; Gerador builds a generator on the fixture's
// component and finding list, and ComControles points it at the fixture's controls. The tests then
// load an environment, edit controls or rows, and compare what the getters, the memory and the
// change test answer. One test works on the separate initial-load object instead. Cases run in a
// loop share one database and one set of controls, so each must restore or tolerate what an
// earlier case left behind.
const char* const cCnpjEmpresa = "11.444.777/0001-61";
const char* const cCnpjTomador = "11.222.333/0001-81";

// GoogleTest constructs a new fixture object for each test, so control texts and the finding list
// do not carry over from one test to the next. The generator keeps plain pointers to these
// members, which works because the tests hold it in a local variable that is destroyed before the
// fixture.
class S1060 : public TesteComContexto {
public:  // the cases' lambdas take the fixture by reference
    void SetUp() override {
        TesteComContexto::SetUp();
        RegistrarGeradoresTabelas();
        ContextoHost().WP_REFERENCIA = 202403;
        Empresa(1).Cnpj(cCnpjEmpresa).Referencia(201801).Criar();
        Faseamento(1).Criar();
        // Company 2 serves two purposes: it is the company outside eSocial in the storage test,
        // and it owns an environment 1 but no environment 5, so loading 2/5 must find nothing
        // although company 1 has that code.
        Empresa(2).SituacaoESocial(0).Referencia(201801).Criar();
        ExecutarSQL(
            "insert into KRH_BASE_TCUSTOM (BDCODCENTRO, BDCODTPCC, BDNOMTPCC, BDCNPJTOM) values (2, 7, "
            "'CONSTRUTORA', ?)",
            {Variant(std::string(cCnpjTomador))});
        // Environment 5 lies at the service taker 2/7 (location 1 as the screen lists it);
        // environment 6 at the company itself, without risk factors.
        ExecutarSQL(
            "insert into KRH_BASE_TAMBIENTETRABALHO (BDCODEMP, BDCODAMB, BDDESCAMB, BDLOCALAMB, BDCODCENTRO, "
            "BDCODTPCC) values (1, 5, 'GALPÃO', 1, 2, 7)");
        ExecutarSQL(
            "insert into KRH_BASE_TAMBIENTETRABALHO (BDCODEMP, BDCODAMB, BDDESCAMB, BDLOCALAMB) values (1, 6, "
            "'ESCRITÓRIO', 0)");
        ExecutarSQL(
            "insert into KRH_BASE_TAMBIENTETRABALHO (BDCODEMP, BDCODAMB, BDDESCAMB, BDLOCALAMB) values (2, 1, "
            "'DEPÓSITO', 0)");
        ExecutarSQL(
            "insert into KRH_BASE_TROCUPACIONAL (BDCODROCUP, BDCODROCUPES, BDDESCROCUP) values (10, "
            "'01.01.001', 'RUÍDO')");
        ExecutarSQL(
            "insert into KRH_BASE_TROCUPACIONAL (BDCODROCUP, BDCODROCUPES, BDDESCROCUP) values (20, "
            "'02.01.001', 'CALOR')");
        // Factor 20 goes in before factor 10 on purpose of the ordering check: the tests expect
        // 01.01.001 before 02.01.001, so a list that merely followed the order of insertion would
        // not match.
        ExecutarSQL(
            "insert into KRH_BASE_TAMBTRAB_FR (BDCODEMP, BDCODAMB, BDCODFR, BDUTILIZAEPC) values (1, 5, 20, 1)");
        ExecutarSQL(
            "insert into KRH_BASE_TAMBTRAB_FR (BDCODEMP, BDCODAMB, BDCODFR, BDUTILIZAEPC) values (1, 5, 10, 0)");
        FCodigo.SetName("edCODAMB");
        FDescricao.SetName("edDESCAMB");
        FTomador.SetName("edCODTPCC");
        // Three entries make the indexes 0 to 2 selectable. The generator reports the location as
        // index plus one, so they read back as 1, 2 and 3, and an index of -1, no selection, reads
        // back as 0.
        for (const char* w : {"Estabelecimento do empregador", "Estabelecimento de terceiros", "Prestação de serviços"})
            FLocal.Items().Add(w);
    }
    void TearDown() override {
        RemoverGeradoresTabelas();
        TesteComContexto::TearDown();
    }
    // Each call gives a new generator, but all those of one test report into the same FLista and
    // have the same FTela as owner. The class name is set before construction, so the generator
    // already finds it on its owner.
    std::unique_ptr<TevtTabAmbTrabalhoDorva> Gerador() {
        FTela.SetClassName("TfrCadAmbienteTrabalho");
        auto g = std::make_unique<TevtTabAmbTrabalhoDorva>(&FTela);
        g->SetInconsistencia(&FLista);
        g->SetNaoMostrarBarra(true);
        return g;
    }
    // The screen hands its controls in.
    void ComControles(TevtTabAmbTrabalhoDorva& g, const std::string& prCodigo, const std::string& prDescricao,
                      const std::string& prTomador, int prLocal) {
        FCodigo.SetText(prCodigo);
        FDescricao.SetText(prDescricao);
        FTomador.SetText(prTomador);
        FLocal.SetItemIndex(prLocal);
        g.FCCodAmb = &FCodigo;
        g.FCDesc = &FDescricao;
        g.FCTomador = &FTomador;
        g.FCLocal = &FLocal;
    }
    // Copies the strings into a vector so that a whole list, its order included, can be compared
    // in one expectation.
    static std::vector<std::string> Textos(const TStringList& prLista) {
        std::vector<std::string> w;
        for (int i = 0; i < prLista.Count(); ++i) w.push_back(prLista.Strings(i));
        return w;
    }
    static int Contar(const std::string& prSql) { return Valor(prSql).AsInteger(); }

    TComponent FTela{nullptr};
    TInconsistencias_QDR FLista{nullptr};
    TEdit FCodigo{nullptr};
    TEdit FDescricao{nullptr};
    TEdit FTomador{nullptr};
    TComboBox FLocal{nullptr};
};

TEST_F(S1060, DadosDaEmpresaNoMesDado) {
    auto g = Gerador();
    // The exclusion months are set before the company is loaded, so the checks below also prove
    // that SetDadosEmpresa leaves them alone.
    g->SetRefIniExclusao("2024-01");
    g->SetRefFimExclusao("2024-02");
    g->SetDadosEmpresa(1, 202403);
    EXPECT_EQ(g->Empresa()->BDCODEMPORIGINAL, 1);
    EXPECT_EQ(g->GetInscEmp(), cCnpjEmpresa);
    EXPECT_EQ(g->GetNatJur(), 2062);
    EXPECT_EQ(g->GetOpcaoESoc(), 1);
    EXPECT_EQ(g->GetVersao(), TKRH_ESOCIAL_INCONFORMIDADESMGR::GetVersaoDorva());
    EXPECT_EQ(g->GetRefAlt(), "202403");
    EXPECT_EQ(g->GetRefIniExclusao(), "2024-01");
    EXPECT_EQ(g->GetRefFimExclusao(), "2024-02");
    EXPECT_FALSE(g->GetEmpExpInicial());
    EXPECT_FALSE(g->InsertSignature());
    // Published for the host, which sets them by name.
    g->SetPropValue("RefIniExclusao", Variant(std::string("2023-12")));
    EXPECT_EQ(g->GetRefIniExclusao(), "2023-12");
    // The legal nature of the month asked for: a later monthly row does not count before its month.
    ExecutarSQL("insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDCODNATJUR) values (1, 202406, 'X', 2135)");
    g->SetDadosEmpresa(1, 202403);
    EXPECT_EQ(g->GetNatJur(), 2062);
    // The same generator is loaded again for another month, so this also shows that a reload
    // replaces the legal nature read before: 2062 for 202403, then 2135 for 202406.
    g->SetDadosEmpresa(1, 202406);
    EXPECT_EQ(g->GetNatJur(), 2135);
}

TEST_F(S1060, DadosDosControlesOuDoAmbienteCarregado) {
    const std::string wEmp = "11444777000161", wTom = "11222333000181";
    const std::vector<std::string> wFatores5 = {"01.01.001", "02.01.001"};
    // Prepara brings the generator into the state under test; the remaining fields are the
    // expected getter results. Inscricao is the registration number with its punctuation removed,
    // as wEmp and wTom show for the two constants at the top.
    struct TCaso {
        const char* Id;
        std::function<void(S1060&, TevtTabAmbTrabalhoDorva&)> Prepara;
        std::string Codigo, Descricao, Tomador;
        int Local;
        std::string Inscricao;
        std::vector<std::string> Fatores;
    };
    // The cases fix which source wins. An attached control overrides the loaded row, trimmed of
    // blanks; the risk factors come from the loaded environment in either case. The registration
    // is the service taker's only when the taker's control is filled and an environment is loaded:
    // environment 5 without controls still gives the company's number, although its row names
    // taker 7.
    const TCaso wCasos[] = {
        {"nada carregado, sem controles", [](S1060&, TevtTabAmbTrabalhoDorva&) {}, "", "", "", 3, "", {}},
        {"ambiente do tomador", [](S1060&, TevtTabAmbTrabalhoDorva& g) { g.SetDadosAmbTrabalho(1, 5); }, "5", "GALPÃO",
         "7", 2, wEmp, wFatores5},
        {"ambiente da empresa",
         [](S1060&, TevtTabAmbTrabalhoDorva& g) { g.SetDadosAmbTrabalho(1, 6); },
         "6",
         "ESCRITÓRIO",
         "",
         1,
         wEmp,
         {}},
        {"ambiente que não existe",
         [](S1060&, TevtTabAmbTrabalhoDorva& g) { g.SetDadosAmbTrabalho(1, 99); },
         "",
         "",
         "",
         3,
         wEmp,
         {}},
        {"controles sobre o ambiente carregado",
         [](S1060& t, TevtTabAmbTrabalhoDorva& g) {
             g.SetDadosAmbTrabalho(1, 5);
             t.ComControles(g, "  12 ", " SALA ", "7", 2);
         },
         "12", "SALA", "7", 3, wTom, wFatores5},
        {"código só de brancos",
         [](S1060& t, TevtTabAmbTrabalhoDorva& g) {
             g.SetDadosAmbTrabalho(1, 5);
             t.ComControles(g, "   ", "GALPÃO", "7", 1);
         },
         "", "GALPÃO", "7", 2, wTom, wFatores5},
        {"tomador vazio no controle: a inscrição da empresa",
         [](S1060& t, TevtTabAmbTrabalhoDorva& g) {
             g.SetDadosAmbTrabalho(1, 5);
             t.ComControles(g, "5", "GALPÃO", "", 0);
         },
         "5", "GALPÃO", "", 1, wEmp, wFatores5},
        {"tomador no controle sem ambiente carregado",
         [](S1060& t, TevtTabAmbTrabalhoDorva& g) {
             // Only the company is loaded here, not an environment. The controls still supply
             // code, description and taker, but the registration stays empty, and the index -1
             // gives location 0 in place of the 3 set beforehand.
             g.SetDadosEmpresa(1, 202403);
             t.ComControles(g, "8", "NOVO", "7", -1);
         },
         "8",
         "NOVO",
         "7",
         0,
         "",
         {}},
    };
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        auto g = Gerador();
        // A location no case expects by accident from an empty state. It must survive where
        // neither a row nor a control supplies one, as with environment 99, and give way
        // otherwise: environment 5 holds BDLOCALAMB 1 and reads back as 2.
        g->SetLocal(3);
        c.Prepara(*this, *g);
        EXPECT_EQ(g->GetCodAmb(), c.Codigo);
        EXPECT_EQ(g->GetDesc(), c.Descricao);
        EXPECT_EQ(g->GetTomador(), c.Tomador);
        EXPECT_EQ(g->GetLocal(), c.Local);
        EXPECT_EQ(g->GetInscAmb(), c.Inscricao);
        EXPECT_EQ(Textos(*g->GetCodFR()), c.Fatores);
    }
}

// Loads 5, then 6, then a missing one on a single generator, so leftovers of an earlier load would
// show. Environment 6 has no risk factors, which must empty the list filled by 5; the failed load
// must clear the code and the loaded flag too. Location 0 is the generator's own value, since
// SetLocal is not called here.
TEST_F(S1060, CarregarOutroAmbienteSubstituiOAnterior) {
    auto g = Gerador();
    g->SetDadosAmbTrabalho(1, 5);
    ASSERT_TRUE(g->AmbienteCarregado());
    g->SetDadosAmbTrabalho(1, 6);
    EXPECT_EQ(g->GetCodAmb(), "6");
    EXPECT_TRUE(g->GetCodFR()->Count() == 0);
    // Another company's environment of the same code is not this one.
    g->SetDadosAmbTrabalho(2, 5);
    EXPECT_FALSE(g->AmbienteCarregado());
    EXPECT_EQ(g->GetCodAmb(), "");
    EXPECT_EQ(g->GetLocal(), 0);
}

TEST_F(S1060, MemoriaEAlteracao) {
    // Edita runs after the values were remembered, so it is the only difference between the memory
    // and the current state. Alterou is the expected answer of the change test.
    struct TCaso {
        const char* Id;
        std::function<void(S1060&, TevtTabAmbTrabalhoDorva&)> Edita;
        bool Alterou;
    };
    // Codes are compared as numbers and descriptions without outer blanks: \" 05 \" equals the
    // remembered 5, and the padded GALPÃO equals the plain one. Emptying the taker changes two
    // values at once, the taker from 7 to 0 and the registration from the taker's to the
    // company's.
    const TCaso wCasos[] = {
        {"nada mudou", [](S1060&, TevtTabAmbTrabalhoDorva&) {}, false},
        {"o mesmo código com zeros e brancos", [](S1060& t, TevtTabAmbTrabalhoDorva&) { t.FCodigo.SetText(" 05 "); },
         false},
        {"outro código", [](S1060& t, TevtTabAmbTrabalhoDorva&) { t.FCodigo.SetText("6"); }, true},
        {"descrição", [](S1060& t, TevtTabAmbTrabalhoDorva&) { t.FDescricao.SetText("GALPÃO 2"); }, true},
        {"descrição só com brancos a mais",
         [](S1060& t, TevtTabAmbTrabalhoDorva&) { t.FDescricao.SetText(" GALPÃO "); }, false},
        {"tomador", [](S1060& t, TevtTabAmbTrabalhoDorva&) { t.FTomador.SetText("8"); }, true},
        {"local", [](S1060& t, TevtTabAmbTrabalhoDorva&) { t.FLocal.SetItemIndex(2); }, true},
        {"inscrição (o tomador deixa de valer)", [](S1060& t, TevtTabAmbTrabalhoDorva&) { t.FTomador.SetText(""); },
         true},
        {"fatores de risco não contam",
         [](S1060&, TevtTabAmbTrabalhoDorva& g) {
             ExecutarSQL("delete from KRH_BASE_TAMBTRAB_FR where BDCODAMB = 5 and BDCODFR = 10");
             g.SetDadosAmbTrabalho(1, 5);
             // A fatal assertion inside a lambda leaves only the lambda, so the expectations after
             // c.Edita still run for this case.
             ASSERT_EQ(g.GetCodFR()->Count(), 1);
         },
         false},
        {"em inclusão nada conta",
         [](S1060& t, TevtTabAmbTrabalhoDorva& g) {
             // The code differs from the remembered 5, so without the inclusion flag the answer
             // would be true. The flag has to be set here, after the remembering, because
             // GravarCamposMemoria switches it off.
             t.FCodigo.SetText("6");
             g.SetInsert(true);
         },
         false},
    };
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        // Puts back the factor that the risk-factor case deletes. The matching clause makes this
        // an update where the row is still there, so it can run before each case without a
        // duplicate.
        ExecutarSQL(
            "update or insert into KRH_BASE_TAMBTRAB_FR (BDCODEMP, BDCODAMB, BDCODFR, BDUTILIZAEPC) values "
            "(1, 5, 10, 0) matching (BDCODEMP, BDCODAMB, BDCODFR)");
        auto g = Gerador();
        g->SetDadosAmbTrabalho(1, 5);
        ComControles(*g, "5", "GALPÃO", "7", 1);
        g->SetInsert(true);
        g->GravarCamposMemoria();
        EXPECT_FALSE(g->Insert());  // remembering ends the inclusion
        c.Edita(*this, *g);
        EXPECT_EQ(g->ExisteAlteracaoAmbiente(), c.Alterou);
        EXPECT_EQ(g->ExisteAlteracaoAmbiente(), c.Alterou);  // asking twice answers the same
        // No document comes out even in the cases where a change was detected.
        EXPECT_EQ(g->GerarXML(), "");
    }
}

TEST_F(S1060, MemoriaGuardaCopiaDosValores) {
    auto g = Gerador();
    g->SetDadosAmbTrabalho(1, 5);
    g->GravarCamposMemoria();
    // A reference to the generator's own memory, so the later calls of GravarCamposMemoria show
    // through m without fetching it again.
    const TevtInfoTabAmbTrabalhoQDR& m = g->Memoria();
    EXPECT_EQ(m.FMCodAmb, 5);
    EXPECT_EQ(m.FMDesc, "GALPÃO");
    EXPECT_EQ(m.FMTomador, 7);
    EXPECT_EQ(m.FMLocal, 2);
    EXPECT_EQ(m.FMInscAmb, "11444777000161");
    // Only the address is borrowed; the memory keeps ownership. It is held to prove further down
    // that remembering refills this list and does not create another.
    const TStringList* wLista = m.FMFatRisco.get();
    EXPECT_EQ(Textos(*wLista), (std::vector<std::string>{"01.01.001", "02.01.001"}));
    // Remembering again replaces the contents of the same list: nothing is appended, no list
    // is dropped (the sanitizer build reports one that would leak).
    g->SetDadosAmbTrabalho(1, 6);
    g->GravarCamposMemoria();
    EXPECT_EQ(m.FMFatRisco.get(), wLista);
    EXPECT_EQ(wLista->Count(), 0);
    EXPECT_EQ(m.FMCodAmb, 6);
    EXPECT_EQ(m.FMTomador, 0);
    // A code that is not a number is remembered as 0.
    ComControles(*g, "A1", "X", "T", 0);
    g->GravarCamposMemoria();
    EXPECT_EQ(g->Memoria().FMCodAmb, 0);
    EXPECT_EQ(g->Memoria().FMTomador, 0);
    // The non-numeric code and taker count as 0 on both sides of the comparison, so unchanged text
    // such as A1 is not reported as a change.
    EXPECT_FALSE(g->ExisteAlteracaoAmbiente());
}

TEST_F(S1060, DataSetsDaCargaInicial) {
    // The owner is declared before h and therefore destroyed after it. The cases below hold
    // references to data sets reached through h, so h must stay alive for the whole loop.
    TComponent wDono(nullptr);
    TevtTabAmbTrabalhoInicialQDR h(&wDono);
    EXPECT_FALSE(h.InsertSignature());
    EXPECT_EQ(h.GerarXML()->Count(), 0);
    using T = TFieldType;
    // The defaulted comparison lets the complete field list be checked at once: names, types,
    // sizes and their order.
    struct TCampo {
        std::string Nome;
        TFieldType Tipo;
        int Tamanho;
        bool operator==(const TCampo&) const = default;
    };
    struct TCaso {
        const char* Id;
        TClientDataSetQDR& Dados;
        std::vector<TCampo> Campos;
        std::string Chave;
        std::vector<std::vector<int>> Linhas;  // the key values, appended in this order
    };
    const TCaso wCasos[] = {
        {"ambientes",
         h.CDTabAmbTrabalho(),
         {{"bdCODEMP", T::ftInteger, 0},
          {"bdTIPOREGISTRO", T::ftInteger, 0},
          {"bdCNPJEMP", T::ftString, 18},
          {"bdNATJUR", T::ftInteger, 0},
          {"bdDATAINIATV", T::ftDateTime, 0},
          {"bdOPCAOESOCIAL", T::ftInteger, 0},
          {"bdVERSAOSISTEMA", T::ftString, 20},
          {"bdDATAINIESOCIAL", T::ftDateTime, 0},
          {"bdCODAMB", T::ftInteger, 0},
          {"bdDESCAMB", T::ftString, 200},
          {"bdLOCALAMB", T::ftInteger, 0},
          {"bdINSCRICAOAMB", T::ftString, 18}},
         "bdCODEMP;bdCODAMB",
         {{2, 1}, {1, 9}, {1, 3}}},
        {"fatores de risco",
         h.CDTabAmbFatorRisco(),
         {{"bdCODEMP", T::ftInteger, 0},
          {"bdCODAMB", T::ftInteger, 0},
          {"bdCODFRAMB", T::ftInteger, 0},
          {"bdFR", T::ftInteger, 0},
          {"bdUTILIZAEPC", T::ftInteger, 0}},
         "bdCODEMP;bdCODAMB;bdCODFRAMB",
         {{1, 5, 20}, {1, 5, 10}, {1, 4, 30}}},
    };
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        std::vector<TCampo> wCampos;
        for (const TFieldDef& d : c.Dados.FieldDefs()) wCampos.push_back({d.Name, d.DataType, d.Size});
        EXPECT_EQ(wCampos, c.Campos);
        EXPECT_EQ(c.Dados.IndexFieldNames(), c.Chave);
        EXPECT_TRUE(c.Dados.Active());
        EXPECT_TRUE(c.Dados.IsEmpty());
        // Position i of a row in Linhas belongs to name i here. The environment rows have two
        // values and so never reach bdCODFRAMB, a field that data set does not have.
        const std::vector<std::string> wNomes = {"bdCODEMP", "bdCODAMB", "bdCODFRAMB"};
        for (const std::vector<int>& l : c.Linhas) {
            c.Dados.Append();
            for (size_t i = 0; i < l.size(); ++i) c.Dados.FieldByName(wNomes[i]).SetValue(Variant(l[i]));
            c.Dados.Post();
        }
        // Read in the order of the key, whatever the order of the rows.
        std::vector<std::vector<int>> wLidas;
        for (c.Dados.First(); !c.Dados.Eof(); c.Dados.Next()) {
            std::vector<int> w;
            for (size_t i = 0; i < c.Linhas[0].size(); ++i) w.push_back(c.Dados.FieldByName(wNomes[i]).AsInteger());
            wLidas.push_back(w);
        }
        // Vectors compare element by element from the left, just as the composite key does, so
        // sorting them gives the expected reading order: {1,5,20}, {1,5,10}, {1,4,30} becomes
        // {1,4,30}, {1,5,10}, {1,5,20}.
        std::vector<std::vector<int>> wOrdenadas = c.Linhas;
        std::sort(wOrdenadas.begin(), wOrdenadas.end());
        EXPECT_EQ(wLidas, wOrdenadas);
        std::vector<Variant> wChave(c.Linhas[1].begin(), c.Linhas[1].end());
        EXPECT_TRUE(c.Dados.FindKey(wChave));
        // The index stays when the key index is chosen again by its name.
        c.Dados.SetIndexName(TevtTabAmbTrabalhoInicialQDR::cIndiceChave);
        EXPECT_EQ(c.Dados.IndexFieldNames(), c.Chave);
        // The key is unique: a second row with it is refused and the first stays alone.
        c.Dados.Append();
        for (size_t i = 0; i < c.Linhas[1].size(); ++i)
            c.Dados.FieldByName(wNomes[i]).SetValue(Variant(c.Linhas[1][i]));
        EXPECT_THROW(c.Dados.Post(), EDatabaseError);
        // The refused row is still being edited after the exception. Cancel discards it, so the
        // count goes back to the three posted rows.
        c.Dados.Cancel();
        EXPECT_EQ(c.Dados.RecordCount(), static_cast<int>(c.Linhas.size()));
        // No change log: what was posted is the data set's state, nothing waits to be applied.
        EXPECT_EQ(c.Dados.ChangeCount(), 0);
    }
}

TEST_F(S1060, NenhumaEntradaGravaEventoOuAchado) {
    // Prepara runs after the company code is set, and Roda chooses the entry point: the table
    // driver, the run by event type or the direct cycle. All three must end without a stored row.
    struct TCaso {
        const char* Id;
        int Empresa;
        std::function<void(TevtTabAmbTrabalhoDorva&)> Prepara;
        std::function<void(TevtTabAmbTrabalhoDorva&)> Roda;
    };
    const auto Tabela = [](TevtTabAmbTrabalhoDorva& g) { g.ExecuteTabela(false); };
    const auto Evento = [](TevtTabAmbTrabalhoDorva& g) { g.ExecuteEvento(); };
    const auto Ciclo = [](TevtTabAmbTrabalhoDorva& g) { g.Execute(); };
    const auto Nada = [](TevtTabAmbTrabalhoDorva&) {};
    const TCaso wCasos[] = {
        {"todas as empresas", 0, Nada, Tabela},
        {"empresa 1", 1, Nada, Tabela},
        {"empresa fora do eSocial", 2, Nada, Tabela},
        {"empresa que não existe", 99, Nada, Tabela},
        {"pelo tipo do evento", 1, Nada, Evento},
        {"o ciclo direto", 1, Nada, Ciclo},
        {"só auditoria", 1, [](TevtTabAmbTrabalhoDorva& g) { g.SetProcessoAuditor(true); }, Tabela},
        {"exportação inicial", 1, [](TevtTabAmbTrabalhoDorva& g) { g.SetExportacaoInicial(true); }, Tabela},
        {"exclusão", 1, [](TevtTabAmbTrabalhoDorva& g) { g.SetDelete(true); }, Ciclo},
        {"com o tipo S-1060 dado", 1,
         [](TevtTabAmbTrabalhoDorva& g) {
             g.SetTipoArquivo(taesS1060TabAmbiente);
             g.SetDataEvento(EncodeDate(2024, 3, 1));
         },
         Tabela},
        {"ambiente carregado e controles", 1,
         [this](TevtTabAmbTrabalhoDorva& g) {
             g.SetDadosAmbTrabalho(1, 5);
             ComControles(g, "5", "GALPÃO", "7", 1);
             g.SetRegerandoEvento(true);
         },
         Ciclo},
    };
    // The tables are not emptied between cases, so the counts are cumulative: a row stored by one
    // case also fails the cases after it, and the first failing trace names the culprit.
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        auto g = Gerador();
        g->SetCodigoEmpresa(c.Empresa);
        c.Prepara(*g);
        EXPECT_FALSE(g->PodeExportar(false));
        c.Roda(*g);
        EXPECT_EQ(g->QtdEventosGravados(), 0);
        EXPECT_EQ(g->Inconsistencias()->Count(), 0);
        EXPECT_FALSE(g->ValidaCampos(0));
        EXPECT_EQ(Contar("select count(*) from KRH_ESOCIAL_TARQUIVO"), 0);
        EXPECT_EQ(Contar("select count(*) from KRH_ESOCIAL_INCONFORMIDADES"), 0);
    }
    // As the generation command runs it.
    TParametrosGeracaoeSocial p;
    p.Tipo = taesS1060TabAmbiente;
    p.Empresa = 1;
    p.Referencia = 202403;
    p.Usuario = 1;
    const TResultadoGeracaoeSocial r = TGeracaoeSocial::Executar(p);
    // A run that stores nothing must still count as completed; zero events is not a failure.
    EXPECT_TRUE(r.Concluida) << r.Falha;
    EXPECT_EQ(r.EventosGravados, 0);
    EXPECT_EQ(Contar("select count(*) from KRH_ESOCIAL_TARQUIVO"), 0);
    EXPECT_EQ(Contar("select count(*) from KRH_ESOCIAL_INCONFORMIDADES"), 0);
}

}  // namespace
