// The rules before a record is written, in form mode (the defaults of the worker form and of
// the workers' union form, typed in just before the save button) and the remark held back to
// be applied last, in form and table mode; through the dispatcher of an import form.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "ImportacaoTeste.h"
#include "QDRPackagesComponents/uFrSimples_QDR.h"
#include "VCL/Buttons.h"
#include "VCL/StdCtrls.h"
#include "uUtilImportadorConcorrentes.h"
#include "ufrImportacaoConcorrentes.h"

namespace {

// What the save button saw of each control, as text (combos: position; check boxes: 1/0).
std::map<std::string, std::string> gGravado;
int gGravacoes = 0;

// A product registration form: its controls and a save button that records what it saves.
// Typing a code loads that record, which clears the remarks (as the real union form does).
class TfrTelaProduto : public TfrSimples_QDR {
public:
    explicit TfrTelaProduto(TComponent* prOwner) : TfrSimples_QDR(prOwner) {
        auto* b = new TSpeedButton(this);
        b->SetName("spGravar");
        b->OnClick = [this](TObject*) { Grava(); };
    }
    TEdit* Edit(const char* prNome) {
        auto* e = new TEdit(this);
        e->SetName(prNome);
        return e;
    }
    TComboBox* Combo(const char* prNome, std::initializer_list<const char*> prItens) {
        auto* c = new TComboBox(this);
        c->SetName(prNome);
        for (const char* i : prItens) c->Items().Add(i);
        return c;
    }

private:
    void Grava() {
        ++gGravacoes;
        gGravado.clear();
        for (int i = 0; i < ComponentCount(); ++i) {
            TComponent* c = Components(i);
            if (auto* e = dynamic_cast<TEdit*>(c)) gGravado[c->Name()] = e->Text();
            if (auto* b = dynamic_cast<TComboBox*>(c)) gGravado[c->Name()] = IntToStr(b->ItemIndex());
            if (auto* k = dynamic_cast<TCheckBox*>(c)) gGravado[c->Name()] = k->Checked() ? "1" : "0";
            if (auto* m = dynamic_cast<TMemo*>(c)) gGravado[c->Name()] = m->Text();
        }
    }
};

// Worker 8 is registered with class 5: typing its code loads it. A new worker's class shows 0.
class TfrCadColaboradores : public TfrTelaProduto {
public:
    explicit TfrCadColaboradores(TComponent* o) : TfrTelaProduto(o) {
        Edit("edCodEmp");
        TEdit* wClasse = Edit("edCODCLA");
        wClasse->SetText("0");
        Edit("edCODCOL")->OnChange = [wClasse](TObject* s) {
            if (dynamic_cast<TEdit*>(s)->Text() == "8") wClasse->SetText("5");
        };
    }
};

class TfrCadSindTrab : public TfrTelaProduto {
public:
    explicit TfrCadSindTrab(TComponent* o) : TfrTelaProduto(o) {
        auto* m = new TMemo(this);
        m->SetName("mmOBSSINTRAB");
        Edit("edCODSINTRAB")->OnChange = [m](TObject*) { m->SetText(""); };
        for (const char* n : {"edMESCSST", "edCODPMS", "edVERFERIST", "edVERMULRESST"}) Edit(n);
        Combo("cbTIPODESCCONTRST", {"Atual", "Posterior", "Kestel Marquent"});
        Combo("cbTIPOMESRESCMEDIASST", {"Pelo menos 1 dia trabalhado no mês", "Pelo menos 15 dias trabalhados no mês",
                                        "Sempre incluir o mês da rescisão"});
        (new TCheckBox(this))->SetName("ckMESRESCMEDIASST");
    }
};

// A form with a control whose emptiness the defaults cannot tell.
class TfrCadColaboradoresBotao : public TfrTelaProduto {
public:
    explicit TfrCadColaboradoresBotao(TComponent* o) : TfrTelaProduto(o) { (new TButton(this))->SetName("edCODCLA"); }
};

template <class T>
TFabricaFormulario Fabrica() {
    return [](TComponent* o) -> TfrSimples_QDR* { return new T(o); };
}
const TRegistroFormulario cRegColaboradores("TfrCadColaboradores", Fabrica<TfrCadColaboradores>());
const TRegistroFormulario cRegSindicato("TfrCadSindTrab", Fabrica<TfrCadSindTrab>());

class PadroesTelas : public ImportacaoTeste {
protected:
    void SetUp() override {
        ImportacaoTeste::SetUp();
        PreparaBase();
        ContextoHost().TipoImportacaoConcorrentes = 0;
        FForm = std::make_unique<TfrImportacaoConcorrentes>(nullptr, false);
        FForm->ckScripts->Items().Add("SINDICATO TRABALHADORES");
        FForm->ckScripts->SetItemIndex(0);
        FDialogos->Limpar();
        gGravacoes = 0;
        gGravado.clear();
    }
    void TearDown() override {
        FForm.reset();
        ImportacaoTeste::TearDown();
    }
    // Runs the calls in order; "" when they all went through, else the first error's text.
    std::string Roda(const std::vector<std::pair<const char*, std::vector<Variant>>>& prChamadas) {
        for (const auto& [n, a] : prChamadas) {
            const std::string e = ErroFuncao(*FForm, n, a);
            if (!e.empty()) return e;
        }
        return "";
    }
    std::unique_ptr<TfrImportacaoConcorrentes> FForm;
};

using TChamadas = std::vector<std::pair<const char*, std::vector<Variant>>>;

}  // namespace

// What each form's save button receives, for the parameters and the script's own moves.
TEST_F(PadroesTelas, PadroesAoGravar) {
    const struct TCaso {
        const char* Id;
        const char* Parametros;  // set on the parameters row ("" leaves the defaults)
        TChamadas Chamadas;
        std::map<std::string, std::string> Espera;
    } cCasos[] = {
        // "0" counts as empty: the form's code edit shows no class.
        {"colaborador novo: classe 0 recebe 1",
         "",
         {{"pSetTabelaQDR", {"TfrCadColaboradores"}}, {"pMove", {"edCODCOL", "7"}}, {"pGrava", {"False", "False"}}},
         {{"edCODCLA", "1"}, {"edCODCOL", "7"}}},
        {"colaborador: classe movida pelo script fica",
         "",
         {{"pSetTabelaQDR", {"TfrCadColaboradores"}}, {"pMove", {"edCODCLA", "4"}}, {"pGrava", {"False", "False"}}},
         {{"edCODCLA", "4"}}},
        {"colaborador: classe movida 0 fica",
         "",
         {{"pSetTabelaQDR", {"tfrcadcolaboradores"}}, {"pMove", {"edCODCLA", "0"}}, {"pGrava", {"False", "False"}}},
         {{"edCODCLA", "0"}}},
        {"colaborador existente: a classe carregada fica",
         "",
         {{"pSetTabelaQDR", {"TfrCadColaboradores"}}, {"pMove", {"edCODCOL", "8"}}, {"pGrava", {"False", "False"}}},
         {{"edCODCLA", "5"}}},
        {"sindicato: parâmetros e códigos fixos",
         "BDMESCSST = 3, BDTIPODESCCONTRST = 1, BDMESRESCMEDIASST = 'True', BDTIPOMESRESCMEDIASST = 2",
         {{"pSetTabelaQDR", {"TfrCadSindTrab"}},
          {"pMove", {"edCODSINTRAB", "3"}},
          {"pMove", {"edCODPMS", "9"}},
          {"pGrava", {"False", "False"}}},
         {{"edMESCSST", "3"},
          {"cbTIPODESCCONTRST", "1"},
          {"ckMESRESCMEDIASST", "1"},
          {"cbTIPOMESRESCMEDIASST", "2"},
          {"edCODPMS", "1"},
          {"edVERFERIST", "192"},
          {"edVERMULRESST", "70102"},
          {"mmOBSSINTRAB", ""}}},
        {"sindicato: a última escolha do desconto deixa o da origem",
         "BDTIPODESCCONTRST = 2, BDMESRESCMEDIASST = 'False'",
         {{"pSetTabelaQDR", {"TfrCadSindTrab"}},
          {"pMove", {"cbTIPODESCCONTRST", "Posterior"}},
          {"pMove", {"ckMESRESCMEDIASST", "True"}},
          {"pGrava", {"False", "False"}}},
         {{"cbTIPODESCCONTRST", "1"}, {"ckMESRESCMEDIASST", "0"}, {"edMESCSST", "0"}}},
        // The code typed after the remarks loads the record and clears the memo: the remark
        // goes in last.
        {"sindicato: observação aplicada por último",
         "",
         {{"pSetTabelaQDR", {"TfrCadSindTrab"}},
          {"pMove", {"mmOBSSINTRAB", "Filiado desde 1990"}},
          {"pMove", {"edCODSINTRAB", "3"}},
          {"pGrava", {"False", "False"}}},
         {{"mmOBSSINTRAB", "Filiado desde 1990"}, {"edCODSINTRAB", "3"}}},
    };
    for (const TCaso& c : cCasos) {
        SCOPED_TRACE(c.Id);
        Executar(
            "update TPARGERIMPCONC set BDMESCSST = 0, BDTIPODESCCONTRST = 0, BDMESRESCMEDIASST = null, "
            "BDTIPOMESRESCMEDIASST = 0");
        if (*c.Parametros) Executar(std::string("update TPARGERIMPCONC set ") + c.Parametros);
        // The parameters are read once a run.
        FForm->Regras->InicioExecucao();
        gGravacoes = 0;
        EXPECT_EQ(Roda(c.Chamadas), "");
        EXPECT_EQ(gGravacoes, 1);
        for (const auto& [n, v] : c.Espera) EXPECT_EQ(gGravado[n], v) << n;
        ErroFuncao(*FForm, "pCloseTabelaQDR");
    }
}

// The moves of one record are forgotten after it: the next record of the same form gets the
// default again, and its remark is not the previous one.
TEST_F(PadroesTelas, CadaRegistroComSeusMovimentos) {
    EXPECT_EQ(Roda({{"pSetTabelaQDR", {"TfrCadSindTrab"}},
                    {"pMove", {"mmOBSSINTRAB", "Primeiro"}},
                    {"pGrava", {"False", "False"}},
                    {"pMove", {"edCODSINTRAB", "4"}}}),
              "");
    EXPECT_EQ(gGravado["mmOBSSINTRAB"], "Primeiro");
    EXPECT_EQ(Roda({{"pGrava", {"False", "False"}}}), "");
    EXPECT_EQ(gGravado["mmOBSSINTRAB"], "");

    EXPECT_EQ(Roda({{"pSetTabelaQDR", {"TfrCadColaboradores"}},
                    {"pMove", {"edCODCLA", "4"}},
                    {"pGrava", {"False", "False"}},
                    {"pMove", {"edCODCLA", ""}},
                    {"pGrava", {"False", "False"}}}),
              "");
    EXPECT_EQ(gGravado["edCODCLA"], "");  // moved again by the script
    EXPECT_EQ(Roda({{"pGrava", {"False", "False"}}}), "");
    EXPECT_EQ(gGravado["edCODCLA"], "1");
}

// A disabled save button is never taken as a written record; a control of another class
// cannot take a default.
TEST_F(PadroesTelas, GravacaoRecusada) {
    EXPECT_EQ(Roda({{"pSetTabelaQDR", {"TfrCadColaboradores"}}}), "");
    TSpeedButton* b = nullptr;
    for (int i = 0; i < FForm->ComponentCount(); ++i)
        if (auto* t = dynamic_cast<TfrCadColaboradores*>(FForm->Components(i)))
            b = dynamic_cast<TSpeedButton*>(t->FindComponent("spGravar"));
    ASSERT_NE(b, nullptr);
    b->SetEnabled(false);
    EXPECT_EQ(Roda({{"pGrava", {"False", "False"}}}),
              "O botão de gravar não está habilitado. Verifique as inconsistências.");
    EXPECT_FALSE(Mostrou("grave manualmente"));
    EXPECT_EQ(Roda({{"pGrava", {"True", "False"}}}),
              "O botão de gravar não está habilitado. Verifique as inconsistências.");
    EXPECT_TRUE(Mostrou("Não foi possível gravar. Verifique as inconsistências e grave manualmente."));
    EXPECT_EQ(gGravacoes, 0);
    ErroFuncao(*FForm, "pCloseTabelaQDR");

    const TRegistroFormulario wOutra("TfrCadColaboradoresBotao", Fabrica<TfrCadColaboradoresBotao>());
    const TClasseRegistrada wReg = ProcuraClasse("TfrCadColaboradoresBotao");
    ASSERT_TRUE(wReg.Fabrica);
    // Registered under the worker form's name, the form with a button where the class goes.
    UnRegisterClass("TfrCadColaboradores");
    RegisterClass("TfrCadColaboradores", wReg.Fabrica);
    const std::string e = Roda({{"pSetTabelaQDR", {"TfrCadColaboradores"}}, {"pGrava", {"False", "False"}}});
    UnRegisterClass("TfrCadColaboradores");
    RegisterClass("TfrCadColaboradores", Fabrica<TfrCadColaboradores>());
    EXPECT_EQ(e, "Falta implementar o classname TButton no pPadrao");
    EXPECT_EQ(gGravacoes, 0);
}

// Table mode: the company history's remark is held back and applied last in a new import;
// in other kinds it is moved at once; a column the table lacks still fails at its move.
TEST_F(PadroesTelas, ObservacaoDoHistoricoDaEmpresa) {
    Executar(
        "create table TEMPRESAS_HIST (BDCODEMP integer not null, BDREFEMP integer not null, "
        "BDOBSEMP varchar(60), primary key (BDCODEMP, BDREFEMP))");
    for (int wTipo : {0, 3}) {
        SCOPED_TRACE(wTipo);
        ContextoHost().TipoImportacaoConcorrentes = wTipo;
        EXPECT_EQ(Roda({{"pSetTabelaQDR", {"TEMPRESAS_HIST"}},
                        {"pMove", {"BDCODEMP", "2"}},
                        {"pMove", {"bdOBSEMP", "Optante desde 2010"}},
                        {"pMove", {"BDREFEMP", IntToStr(202401 + wTipo)}}}),
                  "");
        EXPECT_EQ(FForm->Gravador.UltimaEdicao, wTipo == 0 ? "Optante desde 2010" : "");
        EXPECT_EQ(Roda({{"pGrava", {"False", "False"}}, {"pGrava", {"False", "True"}}}), "");
        EXPECT_EQ(FForm->Gravador.UltimaEdicao, "");
        EXPECT_EQ(Valor("select BDOBSEMP from TEMPRESAS_HIST where BDREFEMP = ?", {202401 + wTipo}).AsString(),
                  "Optante desde 2010");
    }
    ContextoHost().TipoImportacaoConcorrentes = 0;
    EXPECT_NE(Roda({{"pMove", {"BDOBSFALTA", "x"}}}).find("Não existe o tipo de dado para o campo 'BDOBSFALTA'"),
              std::string::npos);
}

// The run's summary: counts the database does not hold show "Nenhum registro encontrado"; the
// situations appear once the script gave their count before the import (pQtdSit).
TEST_F(PadroesTelas, ResumoComSituacoes) {
    const std::string cSem = "Nenhum registro encontrado";
    const struct {
        const char* Id;
        int Situacoes;  // rows of KRH_EMP_TSITCOL when the form is created
        int QtdSit;     // the script's count; 0: pQtdSit not called
        const char* Secao;
    } cCasos[] = {
        {"sem contagem do script", 5, 0, ""},
        {"cinco na criação, dois antes", 5, 2, "Situações\r - Quantidade a ser importada: 3\r\r"},
        {"nenhuma na criação", 0, 2, "Situações\r - Quantidade a ser importada: Não há dados a serem importados.\r\r"},
    };
    for (const auto& c : cCasos) {
        SCOPED_TRACE(c.Id);
        Executar("delete from KRH_EMP_TSITCOL");
        for (int i = 1; i <= c.Situacoes; ++i)
            Executar(
                "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISIT, BDCODSIT) values (2, ?, "
                "'2024-01-01', 1)",
                {i});
        FForm = std::make_unique<TfrImportacaoConcorrentes>(nullptr, false);
        if (c.QtdSit) {
            EXPECT_EQ(ErroFuncao(*FForm, "pQtdSit", {c.QtdSit}), "");
        }
        const std::string r = FForm->pRelatorioImportacao();
        EXPECT_EQ(r.rfind("Relatório de Importação \r * Iniciado em ", 0), 0u) << r;
        EXPECT_NE(r.find("Dependentes (quantidades)\r - Filho(a) / Enteado: " + cSem + "\r"), std::string::npos) << r;
        EXPECT_NE(r.find("\rSindicato patronal\r - Quantidade de sindicatos: " + cSem + "\r"), std::string::npos) << r;
        const std::string wFim = "\rEmpresa\r - Empresas novas: 0\r\r" + std::string(c.Secao);
        ASSERT_GE(r.size(), wFim.size());
        EXPECT_EQ(r.substr(r.size() - wFim.size()), wFim) << r;
    }
}
