// The import form's tool bar: each button disables what it must while its child form is open,
// waits for the child's close flag, and saves what the child left (the mappings of the layout,
// the company relation all or nothing).
#include <gtest/gtest.h>

#include <filesystem>

#include "FormulariosTeste.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uPackagesUtil.h"
#include "uBarraImportacao.h"
#include "ufrImportacaoConcorrentes.h"
#include "ufrParametrosImportacao.h"
#include "ufrRelatorioImportacao.h"

namespace {

// A mapping or relation form as the bar sees it: the data set it was handed, its published
// close flags and operations, and the labels the bar fills.
class TFormularioFalso : public TfrSimples_QDR {
public:
    // Labels and published members have to exist before the bar looks for them by name, so the
    // constructor sets them all up. The TLabel objects are created with this form as their owner.
    explicit TFormularioFalso(TComponent* o) : TfrSimples_QDR(o) {
        lbTotEmps = new TLabel(this);
        lbTotEmps->SetName("lbTotEmps");
        lbEmpsSel = new TLabel(this);
        lbEmpsSel->SetName("lbEmpsSel");
        // ComEstado is read once, here, so a test that needs wFechou must set it before the bar
        // creates the form. Without it the form signals its end through FCloseForm alone, that is,
        // by a plain Close() in the hook.
        if (ComEstado) PublishProperty("wFechou", [this] { return Variant(Estado); }, {});
        PublishProperty("FCloseForm", [this] { return Variant(!Visible()); }, {});
        // The setter lets the bar write into Aux, which starts false; a test that reads true knows
        // the bar put it there.
        PublishProperty(
            "FExistTabelTverbaAux", [this] { return Variant(Aux); }, [this](const Variant& v) { Aux = v.AsBoolean(); });
        // The count is static so that a test can read it after the click has returned, when it no
        // longer holds a reference to the form.
        PublishMethod("ExportaCSV", [](const std::vector<Variant>&) {
            ++Exportacoes;
            return Variant();
        });
        PublishMethod("BuscaInfoProvDesc", [](const std::vector<Variant>&) {
            ++Buscas;
            return Variant();
        });
    }
    // Keeps a plain pointer to the first object, which this class never deletes. An empty list
    // throws from at(0), and an object of another type leaves Dados null.
    void SetListaObj(const std::vector<TObject*>& l) override { Dados = dynamic_cast<TDAOFactory*>(l.at(0)); }
    TDAOFactory* Dados = nullptr;
    TLabel *lbTotEmps, *lbEmpsSel;
    // -1 until a hook sets it. In the tests below, 1 asks for an export and brings the hook a
    // second turn, and 0 ends the relation and lets the bar save.
    int Estado = -1;
    bool Aux = false;
    static inline bool ComEstado = false;
    static inline int Exportacoes = 0, Buscas = 0;
};

// The fake stands for the registered class for the length of the test (the real one, if any, is
// put back).
class TTrocaClasse {
public:
    // The previous registration is looked up in the initialiser list, before the body unregisters
    // the name; the other way round there would be nothing left to put back.
    explicit TTrocaClasse(const std::string& prNome) : FNome(prNome), FAnterior(ProcuraClasse(prNome)) {
        UnRegisterClass(prNome);
        RegisterClass(prNome, [](TComponent* o) { return new TFormularioFalso(o); });
    }
    // The fake goes first, to free the name. An empty Fabrica means that the name had no class
    // before, and then it is left unregistered.
    ~TTrocaClasse() {
        UnRegisterClass(FNome);
        if (FAnterior.Fabrica) RegisterClass(FAnterior.Nome, FAnterior.Fabrica);
    }

private:
    std::string FNome;
    TClasseRegistrada FAnterior;
};

// Each test gets a real import form with one layout selected and a bar built on it. Tests act as
// the user through AoAguardar, which the bar calls with the open child form while it waits; a hook
// must close that form or set its state for the click to come back.
class BarraTeste : public FormulariosTeste {
protected:
    void SetUp() override {
        FormulariosTeste::SetUp();
        // The guard is taken before the program folder is changed and released after the form is
        // gone, so the form lives wholly inside it.
        FContexto = std::make_unique<TContextoHost::TGuarda>();
        const std::string wPrograma = PastaTemporaria() + "/barra_programa/";
        std::filesystem::create_directories(wPrograma);
        ContextoHost().SetPastaPrograma(wPrograma);
        FForm = std::make_unique<TfrImportacaoConcorrentes>(nullptr, false);
        // The apostrophe is deliberate test data: the layout name goes into the bar's filters and
        // saves, and must match rows whose SQL literal is written 'Folha D''Alfa'.
        FForm->cbLayout->Items().Add("Folha D'Alfa");
        FForm->cbLayout->SetItemIndex(0);
        FBarra = new TBarraImportacao(*FForm);
        FDialogos->Limpar();  // the form's notice of a folder without layouts
        // Static members outlive a test, so whatever the previous one left in them is reset here.
        TFormularioFalso::ComEstado = false;
        TFormularioFalso::Exportacoes = TFormularioFalso::Buscas = 0;
    }
    void TearDown() override {
        // The hook is static and its lambda holds references to locals of the test that has just
        // ended, so it is cleared before anything else is torn down.
        TBarraImportacao::AoAguardar = nullptr;
        FForm.reset();
        FContexto.reset();
        FormulariosTeste::TearDown();
    }
    // True when the five bar buttons and the form's OK are all enabled. A false result therefore
    // means that at least one of them is disabled, while a true one covers all six.
    bool Habilitados() const {
        return FBarra->spConfiguracoes->Enabled() && FBarra->spEmpresa->Enabled() &&
               FBarra->spConfiguraVerbas->Enabled() && FBarra->spRescisaoColaborador->Enabled() &&
               FBarra->spImpressora->Enabled() && FForm->btOK->Enabled();
    }
    std::unique_ptr<TContextoHost::TGuarda> FContexto;
    std::unique_ptr<TfrImportacaoConcorrentes> FForm;
    TBarraImportacao* FBarra = nullptr;  // owned by the form
};

}  // namespace

TEST_F(BarraTeste, ParametrosComBotoesDesabilitadosEnquantoAberto) {
    // Starts as true so that the check for false below also fails if the hook never runs.
    bool wDuranteHabilitados = true;
    TBarraImportacao::AoAguardar = [&](TForm& f) {
        wDuranteHabilitados = Habilitados();
        auto& p = dynamic_cast<TfrParGerImportacaoConcorrentes&>(f);
        // Both relating choices are needed, since the form's OK refuses while either is empty.
        // Index 1 is stored as "TRUE" and index 0 as "FALSE", which is why the query below expects
        // "TRUE" for the itineraries.
        p.Combo("RelacionaSinTrab")->SetItemIndex(0);
        p.Combo("RelacionaItiTrab")->SetItemIndex(1);
        p.spOK->Click();
    };
    FBarra->spConfiguracoes->Click();
    EXPECT_FALSE(wDuranteHabilitados);
    EXPECT_TRUE(Habilitados());
    EXPECT_EQ(Valor("select BDRELACIONAITITRAB from TPARGERIMPCONC").AsString(), "TRUE");
    // A failure while it is open enables them again too.
    TBarraImportacao::AoAguardar = [](TForm&) { throw Exception("falhou"); };
    // The exception has to reach the caller and still leave the buttons enabled, so the enabling
    // cannot depend on the wait ending normally.
    EXPECT_THROW(FBarra->spConfiguracoesClick(), Exception);
    EXPECT_TRUE(Habilitados());
}

TEST_F(BarraTeste, RelatorioDaUltimaImportacao) {
    Executar("insert into TIMPORTACAO (BDCODIMP) values (5)");
    // No import has this code, so a hook that never ran cannot pass for a selection.
    int wCodigo = -1;
    TBarraImportacao::AoAguardar = [&](TForm& f) {
        auto& r = dynamic_cast<TfrRelImportacao&>(f);
        // Nothing is selected beforehand: the preview itself must settle on the last import, here
        // the single row with code 5.
        r.spPreviaImpressao->Click();
        wCodigo = r.CodigoSelecionado();
        r.Close();
    };
    FBarra->spImpressora->Click();
    EXPECT_EQ(wCodigo, 5);
}

TEST_F(BarraTeste, ClassesDoLayoutGravadasAoFechar) {
    TTrocaClasse wTroca("TfrAssociaClasseColaboradores");
    Executar("insert into KRH_TASSCLASSE values ('Folha D''Alfa', '1', 'Mensalista', 0)");
    // Same mapping under another layout. It must neither be shown (one row is expected in the data
    // set) nor be changed by the save (its class stays 0).
    Executar("insert into KRH_TASSCLASSE values ('Outro', '1', 'Mensalista', 0)");
    int wLinhas = 0;
    TBarraImportacao::AoAguardar = [&](TForm& f) {
        auto& m = dynamic_cast<TFormularioFalso&>(f);
        wLinhas = m.Dados->RecordCount();
        // The change is made in the data set handed over by the bar, and the value 5 must then be
        // found in the table once the click returns.
        m.Dados->Edit();
        m.Dados->FN("BDCODCLA").SetValue(Variant(5));
        m.Dados->Post();
        m.Close();
    };
    FBarra->mmClasse->Click();
    EXPECT_EQ(wLinhas, 1);
    EXPECT_EQ(Valor("select BDCODCLA from KRH_TASSCLASSE where BDLAYOUT = 'Folha D''Alfa'").AsInteger(), 5);
    EXPECT_EQ(Valor("select BDCODCLA from KRH_TASSCLASSE where BDLAYOUT = 'Outro'").AsInteger(), 0);
}

TEST_F(BarraTeste, VerbasComDescricoesAtualizadasEOrigemAuxiliar) {
    TTrocaClasse wTroca("TfrAssociaVerbasImportacao");
    EXPECT_EQ(FBarra->spConfiguraVerbas->Hint(), "Associação de verbas");
    // The official description differs from the mapping's own 'SALARIO', so the text read in the
    // hook shows which of the two sources filled BDDESCDORVA.
    Executar("insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER) values (100, 'Salário base')");
    Executar(
        "insert into KRH_TASSVERB (BDLAYOUT, BDCODORI, BDDESCRICAO, BDVERBADORVA) values ('Folha D''Alfa', "
        "'10', 'SALARIO', 100)");
    // The table is left empty: its mere existence is enough for the bar to set
    // FExistTabelTverbaAux on the form.
    Executar("create table TVERBAUX (BDCODIGO integer, BDTIPOCODIGO integer)");
    bool wAux = false;
    std::string wDescricao;
    TBarraImportacao::AoAguardar = [&](TForm& f) {
        auto& m = dynamic_cast<TFormularioFalso&>(f);
        wAux = m.Aux;
        wDescricao = m.Dados->FN("BDDESCDORVA").AsString();
        m.Close();
    };
    FBarra->spConfiguraVerbas->Click();
    EXPECT_TRUE(wAux);
    EXPECT_EQ(TFormularioFalso::Buscas, 1);
    EXPECT_EQ(wDescricao, "Salário base");
    // No form of that name: said, nothing opened.
    {
        // Here the registered class is the fake. Its registration is kept and put back at the end
        // of the block, so wTroca's destructor finds the state it expects.
        const TClasseRegistrada c = ProcuraClasse("TfrAssociaVerbasImportacao");
        UnRegisterClass(c.Nome);
        // Drops earlier messages, so that the count of one below belongs to this click alone.
        FDialogos->Limpar();
        FBarra->spConfiguraVerbas->Click();
        RegisterClass(c.Nome, c.Fabrica);
    }
    ASSERT_EQ(FDialogos->Textos().size(), 1u);
    EXPECT_NE(FDialogos->Textos()[0].find("TfrAssociaVerbasImportacao não está disponível"), std::string::npos);
}

TEST_F(BarraTeste, EmpresasSemScriptMarcado) {
    // The script list is empty here, so the handler gives its message and returns false before any
    // form is opened.
    EXPECT_FALSE(FBarra->spEmpresaClick());
    ASSERT_EQ(FDialogos->Textos().size(), 1u);
    EXPECT_EQ(FDialogos->Textos()[0], "Você deve selecionar o script de empresas para fazer o relacionamento.");
}

TEST_F(BarraTeste, AnaliseQueParaNaoAbreARelacao) {
    TTrocaClasse wTroca("TfrSelecionaEmpresas");
    FForm->ckScripts->Add("EMPRESAS");
    // The script has to be checked as well as listed; otherwise the handler would stop at the
    // message tested above and never reach the analysis.
    FForm->ckScripts->SetChecked(0, true);
    bool wAbriu = false;
    TBarraImportacao::AoAguardar = [&](TForm& f) {
        wAbriu = true;
        // Should the form open after all, closing it lets the wait end and the test fail on
        // wAbriu.
        f.Close();
    };
    // An empty relation runs the analysis without asking; the run stops (the layout has no
    // script file), so there is nothing to relate.
    EXPECT_FALSE(FBarra->spEmpresaClick());
    EXPECT_FALSE(wAbriu);
    // The stopped run may leave messages of its own, so the test does not count them; it checks
    // that none of them is the question about relating the companies.
    for (const auto& d : FDialogos->Textos()) EXPECT_EQ(d.find("Deseja que o sistema relacione"), std::string::npos);
    // The flag and the buttons must be restored on this early way out too, not just after a
    // relation that was saved.
    EXPECT_FALSE(FForm->wAnalisandoCodigosEmpresa);
    EXPECT_TRUE(Habilitados());
    FBarra->spRescisaoColaborador->Click();
    EXPECT_TRUE(FBarra->ppAssocVisivel);
    EXPECT_FALSE(FBarra->ppAssoc[3]->Visible());
}

TEST_F(BarraTeste, RelacaoReabertaDepoisDaExportacaoESalva) {
    TTrocaClasse wTroca("TfrSelecionaEmpresas");
    // Must come before the click, because the fake decides in its constructor whether to publish
    // wFechou.
    TFormularioFalso::ComEstado = true;
    Executar("insert into TEMPIMP (BDCODORI, BDMATORI, BDDESTINO) values ('12', '1', 40)");
    // Inserted second but expected first in the grid: the company is the same, and branch 0 sorts
    // before branch 1.
    Executar("insert into TEMPIMP (BDCODORI, BDMATORI, BDDESTINO) values ('12', '0', 0)");
    FForm->ckScripts->Add("EMPRESAS");
    FForm->ckScripts->SetChecked(0, true);
    FDialogos->Responder(mrNo);  // already related: no analysis run
    std::vector<std::string> wRotulos;
    int wTurnos = 0;
    bool wAnalisando = false, wDuranteHabilitados = true;
    TBarraImportacao::AoAguardar = [&](TForm& f) {
        auto& m = dynamic_cast<TFormularioFalso&>(f);
        wAnalisando = FForm->wAnalisandoCodigosEmpresa;
        wDuranteHabilitados = Habilitados();
        // Total over selected, as the bar filled them before this turn. At first only the row with
        // destination 40 counts, giving "2/1"; once the other row gets 41, the second turn must
        // show "2/2".
        wRotulos.push_back(m.lbTotEmps->Caption() + "/" + m.lbEmpsSel->Caption());
        if (++wTurnos == 1) {
            // The grid is ordered by the numeric company and branch.
            EXPECT_EQ(m.Dados->FN("BDMATORI").AsString(), "0");
            m.Dados->Edit();
            m.Dados->FN("BDDESTINO").SetValue(Variant(41));
            m.Dados->Post();
            m.Estado = 1;  // export asked for
        } else {
            m.Estado = 0;
        }
    };
    EXPECT_TRUE(FBarra->spEmpresaClick());
    EXPECT_EQ(FDialogos->Textos().at(0),
              "Deseja que o sistema relacione os códigos das empresas? Se já estiver relacionado responda que não.");
    // One turn ends with the export request and one with the close, so two turns and one export
    // show that the relation came back once.
    EXPECT_EQ(wTurnos, 2);
    EXPECT_EQ(TFormularioFalso::Exportacoes, 1);
    EXPECT_EQ(wRotulos, (std::vector<std::string>{"2/1", "2/2"}));
    // The flag is on while the form is open even though the answer "no" skipped the analysis, and
    // it is off again after the click.
    EXPECT_TRUE(wAnalisando);
    EXPECT_FALSE(wDuranteHabilitados);
    EXPECT_FALSE(FForm->wAnalisandoCodigosEmpresa);
    EXPECT_TRUE(Habilitados());
    EXPECT_EQ(Valor("select BDDESTINO from TEMPIMP where BDCODORI = '12' and BDMATORI = '0'").AsInteger(), 41);
    // Saving must leave the same two rows, with none added or lost.
    EXPECT_EQ(Valor("select count(*) from TEMPIMP").AsInteger(), 2);
}

TEST_F(BarraTeste, RelacaoQueNaoGravaFicaComoEstava) {
    TTrocaClasse wTroca("TfrSelecionaEmpresas");
    TFormularioFalso::ComEstado = true;
    Executar("insert into TEMPIMP (BDCODORI, BDMATORI, BDDESTINO) values ('12', '1', 40)");
    Executar("insert into TEMPIMP (BDCODORI, BDMATORI, BDDESTINO) values ('13', '0', 0)");
    FForm->ckScripts->Add("EMPRESAS");
    FForm->ckScripts->SetChecked(0, true);
    FDialogos->Responder(mrNo);
    TBarraImportacao::AoAguardar = [&](TForm& f) {
        auto& m = dynamic_cast<TFormularioFalso&>(f);
        m.Dados->Edit();
        // The current row is company 12, so a save that got this far would turn its 40 into 99.
        m.Dados->FN("BDDESTINO").SetValue(Variant(99));
        m.Dados->Post();
        // A second row with the key of the first: the save fails.
        m.Dados->Append();
        m.Dados->FN("BDCODORI").SetValue(Variant(std::string("12")));
        m.Dados->FN("BDMATORI").SetValue(Variant(std::string("1")));
        m.Dados->Post();
        // Ends the wait in the same way as a normal finish, so the bar does try to save and the
        // failure comes from the table's key.
        m.Estado = 0;
    };
    EXPECT_ANY_THROW(FBarra->spEmpresaClick());
    EXPECT_EQ(Valor("select count(*) from TEMPIMP").AsInteger(), 2);
    // 40 + 0 = 40 is the sum before the click. A half-done save would show in it, for example
    // through the 99, and the count of 2 rules out lost or extra rows.
    EXPECT_EQ(Valor("select sum(BDDESTINO) from TEMPIMP").AsInteger(), 40);
    EXPECT_FALSE(FForm->wAnalisandoCodigosEmpresa);
    EXPECT_TRUE(Habilitados());
}
