// The target functions (product forms and tables, the company and worker context, the record
// driving) and the source, context and pay-item functions built with them, through the
// dispatcher of an import form on the embedded database.
#include <gtest/gtest.h>

#include <memory>

#include "ImportacaoTeste.h"
#include "QDRPackagesComponents/ParserScanner.h"
#include "QDRPackagesComponents/uFrSimples_QDR.h"
#include "VCL/Buttons.h"
#include "VCL/StdCtrls.h"
#include "uDespachoFuncoesImportacao.h"
#include "uUtilImportadorConcorrentes.h"
#include "ufrImportacaoConcorrentes.h"

namespace {

// A product registration form as the host registers it: edits the scripts type into, a save
// button, a disabled button and a component that is no button.
int gGravacoes = 0;
class TfrCadTeste : public TfrSimples_QDR {
public:
    explicit TfrCadTeste(TComponent* prOwner) : TfrSimples_QDR(prOwner) {
        for (const char* n : {"edCodEmp", "edCODCOL", "edNome"}) (new TEdit(this))->SetName(n);
        auto* b = new TSpeedButton(this);
        b->SetName("spGravar");
        b->OnClick = [](TObject*) { ++gGravacoes; };
        auto* d = new TSpeedButton(this);
        d->SetName("spDesligado");
        d->SetEnabled(false);
        (new TLabel(this))->SetName("lbInfo");
    }
    std::string Texto(const char* prNome) const { return dynamic_cast<TEdit*>(FindComponent(prNome))->Text(); }
};
class TfrOutraTeste : public TfrCadTeste {
public:
    using TfrCadTeste::TfrCadTeste;
};
const TRegistroFormulario cRegCad("TfrCadTeste", [](TComponent* o) -> TfrSimples_QDR* { return new TfrCadTeste(o); });
const TRegistroFormulario cRegOutra("TfrOutraTeste",
                                    [](TComponent* o) -> TfrSimples_QDR* { return new TfrOutraTeste(o); });

class FuncoesAlvos : public ImportacaoTeste {
protected:
    void SetUp() override {
        ImportacaoTeste::SetUp();
        PreparaBase();  // relation 1/0 -> 2, company 2
        Executar("insert into TEMPIMP (BDCODORI, BDMATORI, BDDESTINO) values ('3', '0', 0)");
        Executar("insert into TEMPIMP (BDCODORI, BDMATORI, BDDESTINO) values ('4', '0', 77)");  // not registered
        Executar("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL) values (2, 10, 0)");
        Executar("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL) values (2, 20, 1)");
        FForm = std::make_unique<TfrImportacaoConcorrentes>(nullptr, false);
        FDialogos->Limpar();
        gGravacoes = 0;
    }
    void TearDown() override {
        FForm.reset();
        ImportacaoTeste::TearDown();
    }
    // The result as the script sees it, or "ERRO: " and the error's text.
    std::string Chama(const std::string& prNome, std::vector<Variant> prArgs = {}) {
        TArgs a;
        a.Count = static_cast<int>(prArgs.size());
        a.Values = TValoresArgs(std::move(prArgs));
        Variant v;
        bool wDone = false;
        try {
            FForm->Despacho->GetValue(nullptr, prNome, v, a, wDone);
        } catch (const std::exception& e) {
            return std::string("ERRO: ") + e.what();
        }
        EXPECT_TRUE(wDone) << prNome;
        return fVarStr(v);
    }
    TfrCadTeste* TelaAtual() {
        // The current product form is the one the last pMove typed into.
        for (int i = FForm->ComponentCount() - 1; i >= 0; --i)
            if (auto* t = dynamic_cast<TfrCadTeste*>(FForm->Components(i)); t && t->Visible()) return t;
        return nullptr;
    }
    int Telas() const {
        int n = 0;
        for (int i = 0; i < FForm->ComponentCount(); ++i) n += dynamic_cast<TForm*>(FForm->Components(i)) != nullptr;
        return n;
    }
    std::unique_ptr<TfrImportacaoConcorrentes> FForm;
};

struct TCaso {
    const char* Nome;
    std::vector<Variant> Args;
    std::string Esperado;  // the result as text; "ERRO: …" for the start of an error's text
};

void Confere(const TCaso& c, const std::string& prObtido) {
    if (c.Esperado.rfind("ERRO: ", 0) == 0)
        EXPECT_EQ(prObtido.substr(0, c.Esperado.size()), c.Esperado) << c.Nome;
    else
        EXPECT_EQ(prObtido, c.Esperado) << c.Nome;
}

}  // namespace

// The record-driving functions in table mode: counts, results and errors.
TEST_F(FuncoesAlvos, TabelaDeCasos) {
    FForm->ckScripts->Items().Add("COLABORADORES");
    FForm->ckScripts->SetItemIndex(0);
    const TCaso cCasos[] = {
        {"pSetTabelaQDR", {}, "ERRO: pSetTabelaQDR: Número de parâmetros inválido!"},
        {"pSetTabelaQDR", {"TABELA_QUE_NAO_EXISTE"}, "ERRO: Erro em pSetTabelaQDR: Não existe a tabela"},
        {"pSetTabelaQDR", {"krh_emp_tcolcon"}, "krh_emp_tcolcon"},
        {"pSetEmpresa", {1}, "ERRO: pSetEmpresa: Faltou parâmetro da filial"},
        {"pSetEmpresa", {1, 0}, "True"},
        {"pSetEmpresa", {0, 0}, "False"},
        {"pSetEmpresa", {"x", 0}, "False"},
        {"pSetEmpresa", {3, 0}, "False"},  // related to no company yet
        {"pSetEmpresa", {4, 0}, "False"},  // a destination that is not registered
        {"pSetEmpresa", {9, 0}, "False"},  // no relation row
        {"pSetEmpresa", {1, 5}, "True"},   // other scripts: the company's first relation row
        {"pSetColaborador", {10}, "True"},
        {"pSetColaborador", {0}, "False"},
        {"pSetColaborador", {11}, "True"},  // registering workers: the row comes later
        {"pSetApenasColaboradorContribuinteSeJaCadastrado",
         {10},
         "ERRO: pSetApenasColaboradorContribuinteSeJaCadastrado: Número"},
        {"pSetApenasColaboradorContribuinteSeJaCadastrado", {10, -1}, "True"},
        {"pSetApenasColaboradorContribuinteSeJaCadastrado", {10, "x"}, "True"},
        {"pSetApenasColaboradorContribuinteSeJaCadastrado", {10, 0}, "True"},
        {"pSetApenasColaboradorContribuinteSeJaCadastrado", {10, 1}, "False"},
        {"pSetApenasColaboradorContribuinteSeJaCadastrado", {20, 1}, "True"},
        {"pSetApenasColaboradorContribuinteSeJaCadastrado", {0, 1}, "False"},
        {"pSetApenasColaboradorContribuinteSeJaCadastrado",
         {10, 2},
         "ERRO: pSetApenasColaboradorContribuinteSeJaCadastrado: Tipo 2 indefinido!"},
        {"pMove", {"BDCODEMP"}, "ERRO: pMove: Número de parâmetros inválido!"},
        {"pMove", {"BDCODEMP", 2}, "True"},
        {"pMove", {"BDNAOEXISTE", 2}, "ERRO: "},
        {"pSetCamposChave", {}, "ERRO: pSetCamposChave: Informe o nome do campo"},
        {"pSetCamposChave", {"bdcodcol"}, ""},
        {"pSetNomeScript", {"MEU SCRIPT"}, "True"},
        {"pSetNomeScript", {}, "ERRO: pSetNomeScript: Número de parâmetros inválido!"},
        {"pAnalisandoCodigosEmpresa", {}, "False"},
        {"pPodeGravarRegistro", {"False"}, ""},
        {"pPodeGravarRegistro", {"talvez"}, "ERRO: pPodeGravarRegistro: 'talvez' não é um valor lógico"},
        {"pChanceLabelTableName", {"Copiando"}, ""},
        {"pChanceLabelTableName", {}, "ERRO: pChanceLabelTableName: Número de parâmetros inválido!"},
        {"pAtualizaTempo", {}, "0"},
        {"pCloseTodasTelas", {}, "True"},
        {"pCloseTabelaQDR", {"qualquer", "coisa"}, "True"},
        {"pSetFocus", {"edNome"}, "ERRO: pSetFocus: não existe o componente 'edNome'"},
        {"pClickBotao", {"spGravar"}, "ERRO: Botão não existe: spGravar"},
        {"pCloseTela", {}, "ERRO: pCloseTela: Número de parâmetros inválido!"},
        {"pCloseTela", {"TfrCadTeste"}, ""},
        {"pSetZeroCol", {}, ""},
        {"pDeletaColaboradores", {"2 or 1=1"}, "ERRO: pDeletaColaboradores: o valor '2 or 1=1'"},
        {"ShowMessage", {"Aviso do script"}, "True"},
    };
    for (const auto& c : cCasos) {
        SCOPED_TRACE(c.Nome);
        if (std::string(c.Nome) == "pSetColaborador" && c.Args[0].AsString() == "11") {
            ASSERT_EQ(Chama("pSetTabelaQDR", {"KRH_EMP_TCOLCON"}), "KRH_EMP_TCOLCON");
        }
        if (std::string(c.Nome) == "pSetColaborador" && c.Args[0].AsString() == "10") {
            ASSERT_EQ(Chama("pSetTabelaQDR", {"TEMPRESAS"}), "TEMPRESAS");
            ASSERT_EQ(Chama("pSetEmpresa", {1, 0}), "True");
        }
        if (std::string(c.Nome) == "pMove") {
            ASSERT_EQ(Chama("pSetTabelaQDR", {"KRH_EMP_TCOLCON"}), "KRH_EMP_TCOLCON");
        }
        Confere(c, Chama(c.Nome, c.Args));
    }
    EXPECT_EQ(FForm->wpSetEmpresa, 2);
    EXPECT_FALSE(FForm->Gravador.wPodeGravarRegistro);
    EXPECT_EQ(FForm->lbpb->Caption(), "Copiando");
    EXPECT_TRUE(Mostrou("Aviso do script"));
    EXPECT_NE(Chama("pExeName").find("test_importacao_funcoes_alvos"), std::string::npos);
    // The column types of the chosen table, and the progress label.
    ASSERT_EQ(Chama("pSetTabelaQDR", {"TEMPIMP"}), "TEMPIMP");
    EXPECT_EQ(FForm->Gravador.wSLpMoveTypes.Values("BDCODORI"), "V|1|20");
    EXPECT_EQ(FForm->Gravador.wSLpMoveTypes.Values("BDDESTINO"), "I|0");
    EXPECT_EQ(FForm->lbpb->Caption(), "Importando COLABORADORES (TEMPIMP) ");
    // A table with a column of an unlisted type cannot be chosen.
    Executar("create table TIPO_DUPLO (A integer, B double precision)");
    EXPECT_EQ(Chama("pSetTabelaQDR", {"TIPO_DUPLO"}), "ERRO: Erro em pSetTabelaQDR. RDB$FIELD_TYPE não especificado");
    // Workers go only for a new import, and only the company's.
    FForm->cbTipoImportacao->SetItemIndex(1);
    EXPECT_EQ(Chama("pDeletaColaboradores", {2}), "");
    EXPECT_EQ(Valor("select count(*) from KRH_EMP_TCOLCON").AsInteger(), 2);
    FForm->cbTipoImportacao->SetItemIndex(0);
    EXPECT_EQ(Chama("pDeletaColaboradores", {2}), "");
    EXPECT_EQ(Valor("select count(*) from KRH_EMP_TCOLCON").AsInteger(), 0);
}

// Relating the companies only: every target is the relation, emptied at each choice.
TEST_F(FuncoesAlvos, AnaliseDasEmpresas) {
    FForm->wAnalisandoCodigosEmpresa = true;
    EXPECT_EQ(Chama("pAnalisandoCodigosEmpresa"), "True");
    EXPECT_EQ(Chama("pSetTabelaQDR", {"TEMPRESAS"}), "TEMPIMP");
    EXPECT_EQ(Valor("select count(*) from TEMPIMP").AsInteger(), 0);
    EXPECT_EQ(FForm->lbpb->Caption(), "Relacionando empresas ");
    EXPECT_EQ(Chama("pSetEmpresa", {5, 1}), "True");
    EXPECT_EQ(FForm->Gravador.wSLpMoveValues.Values("BDCODORI"), "'5'");
    EXPECT_EQ(FForm->Gravador.wSLpMoveValues.Values("BDMATORI"), "'1'");
    EXPECT_EQ(FForm->Gravador.wSLpMoveValues.Values("BDDESTINO"), "0");
    // Even a registered form's name gives the relation.
    EXPECT_EQ(Chama("pSetTabelaQDR", {"TfrCadTeste"}), "TEMPIMP");
    EXPECT_EQ(Telas(), 0);
}

// The company script: the relation row of company and branch, its destination moved.
TEST_F(FuncoesAlvos, EmpresaNoScriptEmpresas) {
    FForm->ckScripts->Items().Add("EMPRESAS");
    FForm->ckScripts->SetItemIndex(0);
    Executar("insert into TEMPIMP (BDCODORI, BDMATORI, BDDESTINO) values ('1', '1', 0)");
    ASSERT_EQ(Chama("pSetTabelaQDR", {"TEMPRESAS"}), "TEMPRESAS");
    EXPECT_EQ(Chama("pSetEmpresa", {1, 1}), "False");  // that branch is not related
    EXPECT_EQ(Chama("pSetEmpresa", {1, 0}), "True");
    EXPECT_EQ(FForm->wpSetEmpresa, 2);
    EXPECT_EQ(FForm->Gravador.wSLpMoveValues.Values("BDCODEMP"), "2");
}

// Form mode: values typed into the product form, its buttons, and the stack of earlier forms.
TEST_F(FuncoesAlvos, TelasDoProduto) {
    EXPECT_EQ(Chama("pSetTabelaQDR", {"tfrcadteste"}), "tfrcadteste");
    ASSERT_EQ(Telas(), 1);
    TfrCadTeste* a = TelaAtual();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Left(), 580);
    EXPECT_EQ(a->Top(), 5);
    EXPECT_EQ(Chama("pSetEmpresa", {1, 0}), "True");
    EXPECT_EQ(a->Texto("edCodEmp"), "2");
    EXPECT_EQ(Chama("pSetColaborador", {10}), "True");
    EXPECT_EQ(a->Texto("edCODCOL"), "10");
    EXPECT_EQ(Chama("pMove", {"edNome", "MARIA"}), "True");
    EXPECT_EQ(a->Texto("edNome"), "MARIA");
    EXPECT_EQ(Chama("pMove", {"edFalta", "X"}), "ERRO: pMove: não existe o componente 'edFalta' na tela TfrCadTeste");
    EXPECT_EQ(Chama("pSetFocus", {"edNome"}), "True");
    EXPECT_EQ(a->ActiveControl(), a->FindComponent("edNome"));
    EXPECT_EQ(Chama("pClickBotao", {"spGravar"}), "True");
    EXPECT_EQ(gGravacoes, 1);
    EXPECT_EQ(Chama("pGrava"), "True");
    EXPECT_EQ(gGravacoes, 2);
    EXPECT_EQ(Chama("pClickBotao", {"spDesligado"}), "ERRO: Botão 'spDesligado' not enabled");
    EXPECT_EQ(Chama("pClickBotao", {"lbInfo"}), "True");  // no button: left alone
    EXPECT_EQ(Chama("pClickBotao", {"spNada"}), "ERRO: Botão não existe: spNada");
    // Worker form: the worker may not exist yet.
    EXPECT_EQ(Chama("pSetColaborador", {99}), "False");

    // Choosing the same form again opens no second one; another form stacks the first.
    EXPECT_EQ(Chama("pSetTabelaQDR", {"TfrCadTeste"}), "TfrCadTeste");
    EXPECT_EQ(Telas(), 1);
    EXPECT_EQ(Chama("pSetTabelaQDR", {"TfrOutraTeste"}), "TfrOutraTeste");
    EXPECT_EQ(Telas(), 2);
    TfrCadTeste* b = TelaAtual();
    ASSERT_NE(b, a);
    EXPECT_EQ(Chama("pCloseTabelaQDR"), "True");  // frees the second, the first is current again
    EXPECT_EQ(Telas(), 1);
    EXPECT_EQ(Chama("pMove", {"edNome", "JOSE"}), "True");
    EXPECT_EQ(a->Texto("edNome"), "JOSE");
    // Table mode forgets the form; pCloseTela frees it by class name.
    EXPECT_EQ(Chama("pSetTabelaQDR", {"KRH_EMP_TCOLCON"}), "KRH_EMP_TCOLCON");
    EXPECT_EQ(Chama("pSetFocus", {"edNome"}), "ERRO: pSetFocus: não existe o componente 'edNome'");
    EXPECT_EQ(Chama("pCloseTela", {"TfrCadTeste"}), "");
    EXPECT_EQ(Telas(), 0);
    EXPECT_EQ(Chama("pCloseTabelaQDR"), "True");  // the stacked form went with pCloseTela
}

// The source, context and pay-item functions built with this family.
TEST_F(FuncoesAlvos, FontesContextoEVerbas) {
    Executar("insert into KRH_BASE_TPREPSIT (BDCODSIT, BDCARENSIT) values (15, 15)");
    Executar("insert into TPLANO_CONF_ONLINE (BDCODPLANOONLINE, BDCODPLAPADRAO, BDCODHIST) values (7, 1, 2)");
    Executar("create table TVERBAS (BDCODIGO varchar(20), BDDESCRICAO varchar(60))");
    Executar("insert into TVERBAS values ('101', 'SALARIO BASE')");
    const TCaso cCasos[] = {
        {"pCodEmpArquivo", {}, "ERRO: pCodEmpArquivo: Informe o nome do arquivo!"},
        {"pAnoFichas", {}, std::to_string(FForm->AnoFichas)},
        {"PumpDBSetValor", {"BDCODEMP", "INTEGER"}, "ERRO: PumpDBSetValor: Número de parâmetros inválido!"},
        {"PumpDBSetValor", {"BDCODEMP", "INTEGER", "1"}, "True"},
        {"PumpDB", {}, "ERRO: PumpDB: Número de parâmetros inválido!"},
        {"PumpDB", {"a.DB", "T", "False", "x"}, "ERRO: PumpDB: Número de parâmetros inválido!"},
        {"pPlanoOnline", {1}, "ERRO: pPlanoOnline: Informe o código do plano de contas"},
        {"pPlanoOnline", {1, 2}, "7"},
        {"pPlanoOnline", {1, 3}, "0"},
        {"pPlanoOnline", {"1 or 1=1", 2}, "ERRO: pPlanoOnline: o valor"},
        {"pConverte", {"SEXO", "M"}, "ERRO: Erro em pConverte: Nâo existe o conversor SEXO"},
        {"pSetConversor", {"sexo", "M"}, "ERRO: pSetConversor: Número de parâmetros inválido!"},
        {"pSetConversor", {"sexo", "M", "1"}, "True"},
        {"pSetConversor", {"SEXO", "F", "2"}, "True"},
        {"pSetConversor", {"SEXO", "F", "3"}, "True"},  // replaces the result
        {"pConverte", {"Sexo", "m"}, "1"},
        {"pConverte", {"SEXO", "F"}, "3"},
        {"pConverte", {"SEXO", "X"}, ""},  // no pair, no default
        {"pSetConversorPadrao", {"SEXO", "9"}, "True"},
        {"pConverte", {"SEXO", "X"}, "9"},
        {"pSetConversorPadrao", {"ESTADO", "0"}, "True"},  // a default alone declares nothing
        {"pConverte", {"ESTADO", "X"}, "ERRO: Erro em pConverte: Nâo existe o conversor ESTADO"},
        {"pCalcDataSefip", {15}, "ERRO: pCalcDataSefip: Número de parâmetros inválido!"},
        {"pCalcDataSefip", {15, "10/03/2024"}, "24/02/2024"},
        {"pCalcDataSefip", {99, "10/03/2024"}, "10/03/2024"},
        {"pCalcDataSefip", {15, "31/02/2024"}, "ERRO: pCalcDataSefip: '31/02/2024' não é uma data válida"},
        {"pCalcDataSefip", {"15 or 1=1", "10/03/2024"}, "ERRO: pCalcDataSefip: o valor"},
        {"pGetDescVerba", {"101"}, "SALARIO BASE"},
        {"pGetDescVerba", {"999"}, ""},
        {"pCriaReferencia", {"", 10, 0, "X"}, "False"},
        {"pCriaReferencia", {"20240305", 99, 0, "X"}, "False"},
        {"pCriaReferencia", {"20240305", "10;", 0, "X"}, "ERRO: pCriaReferencia: o valor"},
    };
    FForm->wpSetEmpresa = 2;
    for (const auto& c : cCasos) {
        SCOPED_TRACE(c.Nome);
        Confere(c, Chama(c.Nome, c.Args));
    }
    EXPECT_EQ(Valor("select count(*) from KRH_EMP_TCOLCON_DIA").AsInteger(), 0);
    // A layout of another installation: its selects are never answered from this database.
    ContextoHost().TipoImportacaoConcorrentes = 2;
    EXPECT_EQ(Chama("pSQL", {"select BDCODEMP from TEMPRESAS"}), "");
    EXPECT_EQ(Chama("pExecutaSQL"), "");
    EXPECT_TRUE(Mostrou("banco de dados de origem (outra instalação ou outro sistema) não está disponível"));
    EXPECT_EQ(Chama("pSQL", {"update TEMPRESAS set BDCODMATRIZ = 0"}), "");
    EXPECT_EQ(Chama("pExecutaSQL"), "True");  // statements run here, as for every kind
}

// The worker's daily rows of a day: the bond of the day before, the timetable by its
// description (taken as it is, not as a pattern), written once.
TEST_F(FuncoesAlvos, CriaReferenciaDoDia) {
    Executar("insert into KRHF_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODPQUA) values (2, 202301, 4)");
    Executar("insert into KRH_BASE_TQH (BDCODQH, BDCODPQUA, BDDESCQH) values (6, 4, 'TURNO_A')");
    Executar("insert into KRH_BASE_TQH (BDCODQH, BDCODPQUA, BDDESCQH) values (7, 4, 'TURNOXA')");
    Executar(
        "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPLAFUC, BDCODTFUC, BDREGJORTRAB, "
        "BDTIPOJORNADA) values (2, 10, '2024-01-01', 3, 0, 1, 2)");
    FForm->wpSetEmpresa = 2;
    EXPECT_EQ(Chama("pCriaReferencia", {"20240305", 10, 0, "TURNOXA"}), "False");
    EXPECT_EQ(Valor("select BDCODQH from KRH_EMP_TCOL_VINCDIA where BDDATACOL = '2024-03-05'").AsInteger(), 7);
    EXPECT_EQ(Valor("select BDCODPLAFUC from KRH_EMP_TCOL_VINCDIA where BDDATACOL = '2024-03-05'").AsInteger(), 3);
    EXPECT_TRUE(Valor("select BDCODTFUC from KRH_EMP_TCOL_VINCDIA where BDDATACOL = '2024-03-05'").IsNull());
    EXPECT_EQ(Valor("select count(*) from KRH_EMP_TCOLCON_DIA where BDDATACOL = '2024-03-05'").AsInteger(), 1);
    EXPECT_EQ(Valor("select count(*) from KRH_EMP_TCOLCON_CALCDIA where BDDATACOL = '2024-03-05'").AsInteger(), 1);
    // "_" is no wildcard: "TURNO_A" finds its own timetable, not "TURNOXA".
    EXPECT_EQ(Chama("pCriaReferencia", {"20240306", 10, 0, "TURNO_A"}), "False");
    EXPECT_EQ(Valor("select BDCODQH from KRH_EMP_TCOL_VINCDIA where BDDATACOL = '2024-03-06'").AsInteger(), 6);
    // A day that has its row already is left as it is.
    Executar("update KRH_EMP_TCOL_VINCDIA set BDCODQH = 1 where BDDATACOL = '2024-03-06'");
    EXPECT_EQ(Chama("pCriaReferencia", {"20240306", 10, 0, "TURNOXA"}), "False");
    EXPECT_EQ(Valor("select BDCODQH from KRH_EMP_TCOL_VINCDIA where BDDATACOL = '2024-03-06'").AsInteger(), 1);
}

// A worker an earlier import renumbered (his import code kept beside his new code) is set by
// the other system's code, unless a worker of that code exists in the company.
TEST_F(FuncoesAlvos, ColaboradorRenumeradoPeloCodigoDeImportacao) {
    Executar("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCODIMP) values (2, 50, 0, 7)");
    Executar("update KRH_EMP_TCOLCON set BDCODIMP = 10 where BDCODEMP = 2 and BDCODCOL = 20");
    Executar("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCODIMP) values (2, 51, 0, 7)");
    FForm->CarregaColaboradoresRenumerados();
    ASSERT_EQ(Chama("pSetTabelaQDR", {"TEMPRESAS"}), "TEMPRESAS");
    ASSERT_EQ(Chama("pSetEmpresa", {1, 0}), "True");
    const struct {
        int Codigo;
        const char* Resultado;
        int Colaborador;
    } cCasos[] = {
        {7, "True", 50},   // renumbered: the first worker of that import code
        {10, "True", 10},  // worker 10 exists: he is the one, not the worker imported as 10
        {8, "False", 8},   // neither renumbered nor registered
    };
    for (const auto& c : cCasos) {
        EXPECT_EQ(Chama("pSetColaborador", {c.Codigo}), c.Resultado) << c.Codigo;
        EXPECT_EQ(FForm->wpSetColaborador, c.Colaborador) << c.Codigo;
    }
}
