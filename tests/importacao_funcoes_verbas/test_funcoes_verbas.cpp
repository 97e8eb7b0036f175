// Pay items and code mappings through the import form's dispatcher.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "ImportacaoTeste.h"
#include "QDRPackagesComponents/ParserScanner.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "uDespachoFuncoesImportacao.h"
#include "uMapeamentoCodigosImportacao.h"
#include "uUtilImportadorConcorrentes.h"
#include "ufrImportacaoConcorrentes.h"

namespace {

// Seeds six pay items and opens a form on layout LAYOUT1, then calls the pay item and mapping
// functions as a script would. The mapping tests rely on one pattern: a code of the other system
// and its description form a pair stored per layout, and the pair gives the code used here, or 0
// while nobody has chosen one. Dialogs are answered through FDialogos, which also records them, so
// a test can check how often the clerk was asked.
class VerbasTeste : public ImportacaoTeste {
protected:
    void SetUp() override {
        ImportacaoTeste::SetUp();
        PreparaBase();
        // The class text decides several answers, and a class covers those below it: item 20 with
        // 0.006.1 belongs to "0.006" in pVerbaClassif and not to "0.001".
        Executar("insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (10, 'SALARIO', '0.001.1')");
        Executar("insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (20, 'HORAS EXTRAS', '0.006.1')");
        Executar("insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (30, 'DSR HE', '0.005.0.2.1')");
        // Differs from item 10 in its class and, further down, in its BDTIPOCODVER of 1.
        // pVerbaBase turns "50" into -50 for this one, while "12,5" stays positive for item 10.
        Executar(
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER, BDSITOUTRASVER) values (40, "
            "'DESCONTO VT', '0.002', 'TRUE')");
        Executar("insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (50, 'COMISSAO', '0.001.3.1')");
        // A null class must count as belonging to none: pVerbaHE answers false for it and raises
        // no error.
        Executar("insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (60, 'SEM CLASSE', null)");
        // Item 10 has the INSS, IR, FGTS and RAIS marks set. The items below leave them out, so
        // the same questions answer false for them.
        Executar(
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDINSSVER, BDIRVER, BDFGTSVER, "
            "BDRAISVER, BDPERCHEVER) values (10, 201901, 0, 1, 1, 1, 'TRUE', 0)");
        Executar(
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDPERCHEVER) values (20, 201901, "
            "0, 50)");
        // A second reference for item 20. pPercentualHE takes the latest one, 70 from 202101, and
        // not the 50 of 201901; for an item without any reference it answers 0.
        Executar(
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDPERCHEVER) values (20, 202101, "
            "0, 70)");
        Executar("insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (40, 202101, 1)");
        FForm = std::make_unique<TfrImportacaoConcorrentes>(nullptr, false);
        // The layout is part of the key of each stored pair, so it has to be set before a mapping
        // function is called.
        FForm->cbLayout->SetText("LAYOUT1");
        FDialogos->Limpar();  // what the form said when it opened
    }
    void TearDown() override {
        FForm.reset();
        ImportacaoTeste::TearDown();
    }
    Variant Chama(const std::string& prNome, std::vector<Variant> prArgs = {}) {
        return ChamaFuncao(*FForm, prNome, std::move(prArgs));
    }
    // Gives the result as text, the way a script sees it, so that numbers, currency and booleans
    // can be compared with one macro.
    std::string Texto(const std::string& prNome, std::vector<Variant> prArgs = {}) {
        return fVarStr(Chama(prNome, std::move(prArgs)));
    }
    std::string Erro(const std::string& prNome, std::vector<Variant> prArgs = {}) {
        return ErroFuncao(*FForm, prNome, std::move(prArgs));
    }
    // Reads one number from a mapping table. No value gives -999, which keeps "no pair stored"
    // apart from the 0 of a pair that nobody has chosen.
    int Mapeado(const std::string& prSQL, const std::vector<Variant>& prParametros) {
        const Variant v = Valor(prSQL, prParametros);
        return v.IsNull() || v.IsEmpty() ? -999 : v.AsInteger();
    }
    // Some tests replace this form after writing script files, because the one from SetUp was
    // opened before those files existed.
    std::unique_ptr<TfrImportacaoConcorrentes> FForm;
};

// One call with either a result or an error. Erro comes last and defaults to null, so rows that
// expect a result can leave it out; rows with an error give {} for Esperado, which is then not
// compared.
struct TCaso {
    const char* Nome;
    std::vector<Variant> Args;
    Variant Esperado;            // compared as the script sees it (fVarStr)
    const char* Erro = nullptr;  // a part of the error text instead of a result
};

}  // namespace

TEST_F(VerbasTeste, TabelaDeCasos) {
    // Functions without a usable code still answer something fixed: pVerba gives -1 for "0" and
    // also for "HE_0", whose part after the "_" is 0, while pClasse gives 1. Codes arrive as
    // script values, so a text such as "20 or 1=1" must end in an error about the number and not
    // reach a query. No run is under way here, which is why the functions that add to the import
    // record report that there is none.
    const TCaso cCasos[] = {
        {"pVerbaDSRHE", {"541"}, true},
        {"pVerbaDSRHE", {"0541"}, false},
        {"pVerbaDSRHE", {}, {}, "pVerbaDSRHE: Número de parâmetros inválido!"},
        {"pPercentualHE", {20}, Currency(70)},
        {"pPercentualHE", {99}, Currency(0)},
        {"pPercentualHE", {"20 or 1=1"}, {}, "não é um número inteiro"},
        {"pVerbaHE", {20}, true},
        {"pVerbaHE", {60}, false},
        {"pVerbaHE", {}, {}, "pVerbaHE: Número de parâmetros inválido!"},
        {"pVerbaDSRHEClass", {30}, true},
        {"pVerbaDSRHEClass", {99}, false},
        {"pVerbaOutras", {40}, true},
        {"pVerbaOutras", {10}, false},
        {"pVerbaRais", {10}, true},
        {"pVerbaRais", {20}, false},
        {"pVerbaFGTS", {10}, true},
        {"pVerbaIR", {40}, false},
        {"pVerbaINSS", {10}, true},
        {"pVerbaINSS", {10, 1}, {}, "pVerbaINSS: Número de parâmetros inválido!"},
        {"pVerbaFolhaNormal", {10, "x"}, true},
        {"pVerbaClassif", {20, "0.006"}, true},
        {"pVerbaClassif", {20, "0.001"}, false},
        {"pVerbaClassif", {99, "0"}, false},
        {"pVerbaClassif", {"x", "0"}, {}, "não é um número inteiro"},
        {"pVerbaBase", {40, "50"}, -50.0},
        {"pVerbaBase", {10, "12,5"}, 12.5},
        {"pVerbaBase", {99, "1"}, false},
        {"pVerbaBase", {10, "abc"}, {}, "não é um número"},
        {"pVerbaGeral", {50, 0}, true},
        {"pVerbaGeral", {50, 1}, false},
        {"pVerbaGeral", {10, 0}, false},
        {"pPagEmp", {1}, true},
        {"pPagEmp", {"1;"}, {}, "não é um número inteiro"},
        {"pSeqFichaIR", {1, 1, 202101, 1}, false},
        {"pSeqFichaIR", {1, 1, 202101}, {}, "pSeqFichaIR: Número de parâmetros inválido!"},
        {"pVerba", {"0", "X"}, -1},
        {"pVerba", {"HE_0", "X"}, -1},
        {"pVerba", {"1"}, {}, "pVerba: Número de parâmetros inválido!"},
        {"pClasse", {"0", "X"}, 1},
        {"pClasse", {"", "X"}, 1},
        {"pMotRescisao", {"", "X"}, -1},
        {"pMotSituacao", {"0", "X"}, -1},
        {"pMotSituacao", {"abc", "X"}, -1},
        {"pMotSinTrab", {0, "X", ""}, 0},
        {"pMotSinTrab", {0, "X"}, {}, "pMotSinTrab: Número de parâmetros inválido!"},
        {"pMotItiTrab", {-3, "X"}, 0},
        {"pPrefixoVb", {}, {}, "pPrefixoVb: wpSetEmpresa/wpSetColaborador não está inicializado"},
        {"pLancaVerbaAssociadaEmpresaRelatorio", {1, 10}, {}, "não há registro de importação"},
        {"pLancaVerbaAssociadaSindicatoRelatorio", {"3 or 1=1", 10}, {}, "não é um número inteiro"},
        {"pGetValorVerba", {10, "1,5x"}, {}, "não é um número"},
        {"pGetValorDep", {2, 5}, {}, "pGetValorDep: Número de parâmetros inválido!"},
    };
    for (const auto& c : cCasos) {
        // The same function appears in several rows, so the trace adds the row's position in the
        // table, counted from 0.
        SCOPED_TRACE(std::string(c.Nome) + " #" + std::to_string(&c - cCasos));
        if (c.Erro) {
            const std::string e = Erro(c.Nome, c.Args);
            // Only a part of the message has to match; the whole text is printed when it does not.
            EXPECT_NE(e.find(c.Erro), std::string::npos) << e;
        } else {
            // Both sides go through fVarStr, so a Currency(70) in the table equals a 70 of another
            // type if a script would see the same text.
            EXPECT_EQ(Texto(c.Nome, c.Args), fVarStr(c.Esperado));
        }
    }
}

TEST_F(VerbasTeste, PrefixoDoTipoDoColaborador) {
    // Contract type 1 gives the prefix "PRO_". Worker 6 is not registered, and that gives an empty
    // prefix, not an error.
    Executar("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL) values (2, 5, 1)");
    // Company and worker both have to be set first; without them pPrefixoVb raises the error
    // listed in the table of cases.
    FForm->wpSetEmpresa = 2;
    FForm->wpSetColaborador = 5;
    EXPECT_EQ(Texto("pPrefixoVb"), "PRO_");
    FForm->wpSetColaborador = 6;
    EXPECT_EQ(Texto("pPrefixoVb"), "");
}

TEST_F(VerbasTeste, TotaisPorVerbaAteLimpar) {
    // Each call adds its value to the item's total and answers the new total: 100.50, then 120.50
    // with the next 20. A comma is the decimal sign in the script's text, a point in
    // Currency::FromString.
    EXPECT_EQ(Texto("pGetValorVerba", {10, "100,50"}), fVarStr(Currency::FromString("100.5")));
    EXPECT_EQ(Texto("pGetValorVerba", {10, "20"}), fVarStr(Currency::FromString("120.5")));
    // Another item has a total of its own and starts from zero.
    EXPECT_EQ(Texto("pGetValorVerba", {11, "1"}), fVarStr(Currency(1)));
    EXPECT_EQ(Texto("pLimpaGetValorVerba"), "");
    // After the clearing the same 20 gives 20 and not 140.50, so the old total is gone.
    EXPECT_EQ(Texto("pGetValorVerba", {10, "20"}), fVarStr(Currency(20)));
}

TEST_F(VerbasTeste, DeducaoPorDependenteDaTabelaEmVigor) {
    // Two tables, starting in 202001 and 202305, with values per dependant that cannot be mixed up
    // in the products below.
    Executar("insert into KRHF_TABELAS_TIRDADOS (BDREFIR, BDVALDEPIR) values (202001, 189.59)");
    Executar("insert into KRHF_TABELAS_TIRDADOS (BDREFIR, BDVALDEPIR) values (202305, 200)");
    // Two dependants for worker 5, so each expected value is twice the one in the table.
    Executar("insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN) values (2, 5, 1)");
    Executar("insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN) values (2, 5, 2)");
    // Called once the tables and dependants are in the database and ahead of the first
    // pGetValorDep. It has no result of its own.
    EXPECT_EQ(Texto("pDadosIR"), "");
    // A reference after every table: the latest table, not the number of dependants.
    EXPECT_EQ(Texto("pGetValorDep", {2, 5, 202501}), fVarStr(Currency(400)));
    // In 202201 the table of 202001 is still the one in force: 2 x 189.59 = 379.18.
    EXPECT_EQ(Texto("pGetValorDep", {2, 5, 202201}), fVarStr(Currency::FromString("379.18")));
    // Before the first table there is no value to apply, so the deduction is 0 in spite of the two
    // dependants.
    EXPECT_EQ(Texto("pGetValorDep", {2, 5, 201901}), fVarStr(Currency(0)));
    EXPECT_EQ(Texto("pGetValorDep", {2, 6, 202501}), fVarStr(Currency(0)));
}

// The lookup other functions use: the names are checked against the database.
TEST_F(VerbasTeste, ExisteCodigoTabelaConfereOsNomes) {
    using M = TMapeamentoCodigosImportacao;
    // A static function, so no mapping object is needed. It answers whether the code exists in the
    // given column of the given table.
    EXPECT_TRUE(M::pExisteCodigoTabela("KRH_BASE_TVERBAS", "BDCODVER", 10));
    // Lower-case names are accepted: the answer is a plain false for the unknown code, not the
    // error about the names.
    EXPECT_FALSE(M::pExisteCodigoTabela("krh_base_tverbas", "bdcodver", 99));
    // An empty table name or a code of 0 means there is nothing to look up and gives false without
    // an error.
    EXPECT_FALSE(M::pExisteCodigoTabela("", "BDCODVER", 10));
    EXPECT_FALSE(M::pExisteCodigoTabela("KRH_BASE_TVERBAS", "BDCODVER", 0));
    // The first name carries SQL after a real table name, the second is well formed but unknown.
    // Both must be refused with the same message before they are used.
    for (const char* t : {"KRH_BASE_TVERBAS where 1=1 --", "TABELA_QUE_NAO_EXISTE"}) try {
            M::pExisteCodigoTabela(t, "BDCODVER", 10);
            // Reached only if the call above did not throw.
            ADD_FAILURE() << t;
        } catch (const Exception& e) {
            EXPECT_NE(std::string(e.what()).find("Corrija o script"), std::string::npos) << e.what();
        }
}

TEST_F(VerbasTeste, CBOValidaLidaUmaVez) {
    Executar("insert into KRH_BASE_TCBO (BDCODCBO, BDDESCCBO) values (411005, 'AUXILIAR DE ESCRITORIO')");
    // An object of its own, not the form's, so the list of codes is still unread when the test
    // begins.
    TMapeamentoCodigosImportacao m;
    // The first call reads the table. The hyphen is dropped, so "4110-05" is looked up as 411005.
    EXPECT_TRUE(m.pCBOValida("4110-05"));
    // What follows the comma is cut off. Removing the comma alone would give 4110050, which is not
    // a registered code.
    EXPECT_TRUE(m.pCBOValida("411005,0"));
    // The beginning of a registered code is not enough; the whole code has to match.
    EXPECT_FALSE(m.pCBOValida("4110"));
    EXPECT_FALSE(m.pCBOValida(""));
    // Rows written later are not seen by the same form.
    Executar("insert into KRH_BASE_TCBO (BDCODCBO, BDDESCCBO) values (4110, 'OUTRA')");
    // The row for 4110 exists by now, yet the answer stays false: the codes were read once and the
    // list is kept.
    EXPECT_FALSE(m.pCBOValida("4110"));
}

// Same code and description: linked at once, nobody asked.
TEST_F(VerbasTeste, VerbaDeMesmoCodigoEDescricaoVinculadaNaHora) {
    // "Salário" and the stored 'SALARIO' count as equal, so accents and case do not stand in the
    // way of the automatic link.
    EXPECT_EQ(Texto("pVerba", {"10", "Salário"}), "10");
    EXPECT_EQ(Mapeado("select BDVERBADORVA from KRH_TASSVERB where BDLAYOUT = 'LAYOUT1' and BDCODORI = '10'", {}), 10);
    EXPECT_TRUE(FDialogos->Dialogos().empty());
}

// The offered code (the product item of the code after "_") kept with a "sim": the pair is
// stored chosen and the next call reads it without asking.
TEST_F(VerbasTeste, CodigoOferecidoEscolhido) {
    // The answer is queued before the call, because the dialog opens inside pVerba.
    FDialogos->Responder(mrYes);
    // The 20 after the "_" is an existing item, but 'HORAS EXTRAS' is not the description given,
    // so the item is offered instead of being linked at once.
    EXPECT_EQ(Texto("pVerba", {"COL_20", "HORA EXTRA 50%"}), "20");
    EXPECT_EQ(Mapeado("select BDVERBADORVA from KRH_TASSVERB where BDLAYOUT = ? and BDCODORI = ? and BDDESCRICAO = ?",
                      {"LAYOUT1", "COL_20", "HORA EXTRA 50%"}),
              20);
    EXPECT_EQ(Texto("pVerba", {"COL_20", "HORA EXTRA 50%"}), "20");
    // One dialog for two calls: the second was answered from the stored pair.
    EXPECT_EQ(FDialogos->Dialogos().size(), 1u);
}

// Not chosen: the pair is stored with 0, offered once in the run, and 0 is answered after.
TEST_F(VerbasTeste, ParNaoEscolhidoOferecidoUmaVez) {
    FDialogos->Responder(mrNo);
    EXPECT_EQ(Texto("pVerba", {"COL_20", "OUTRA"}), "0");
    // 0 and not -999: the refusal leaves a row behind, which the clerk can relate later.
    EXPECT_EQ(Mapeado("select BDVERBADORVA from KRH_TASSVERB where BDCODORI = 'COL_20' and BDDESCRICAO = 'OUTRA'", {}),
              0);
    EXPECT_EQ(Texto("pVerba", {"COL_20", "OUTRA"}), "0");
    // Nothing to offer: stored with 0 without asking.
    EXPECT_EQ(Texto("pVerba", {"77", "ADICIONAL"}), "0");
    EXPECT_EQ(Mapeado("select BDVERBADORVA from KRH_TASSVERB where BDCODORI = '77'", {}), 0);
    // Still the single question of the first call, after three calls in all.
    EXPECT_EQ(FDialogos->Dialogos().size(), 1u);
    // The clerk relates the pair later: the import reads it.
    Executar("update KRH_TASSVERB set BDVERBADORVA = 40 where BDCODORI = '77'");
    // A pair with 0 must not be remembered as a final answer: the code written by the update has
    // to show in the next call, within the same form.
    EXPECT_EQ(Texto("pVerba", {"77", "ADICIONAL"}), "40");
}

TEST_F(VerbasTeste, ClassesEMotivosGuardamOParSemCodigo) {
    EXPECT_EQ(Texto("pClasse", {"A", "Mensalista"}), "0");
    // Without a description the code itself is stored as one, as the query below shows: B with the
    // description B.
    EXPECT_EQ(Texto("pClasse", {"B", ""}), "0");
    EXPECT_EQ(Mapeado("select BDCODCLA from KRH_TASSCLASSE where BDLAYOUT = 'LAYOUT1' and BDCLASSE = 'B' and "
                      "BDDESCRICAO = 'B'",
                      {}),
              0);
    Executar("update KRH_TASSCLASSE set BDCODCLA = 3 where BDCLASSE = 'A'");
    // Blanks around the code are ignored, so " A " finds the pair of A and its new code 3.
    EXPECT_EQ(Texto("pClasse", {" A ", "Mensalista"}), "3");
    EXPECT_EQ(Texto("pMotRescisao", {"02", "Demissão sem justa causa"}), "0");
    // The description is stored without accents, while the letters keep their case.
    EXPECT_EQ(Mapeado("select BDCODPRES from KRH_TASSPRES where BDMOTIVO = '02' and BDDESCRICAO = ?",
                      {"Demissao sem justa causa"}),
              0);
    EXPECT_EQ(Texto("pMotSituacao", {"7", "Férias"}), "0");
    EXPECT_EQ(Mapeado("select BDCODPSIT from KRH_TASSPSIT where BDMOTIVO = '7'", {}), 0);
    // Another layout has pairs of its own.
    FForm->cbLayout->SetText("LAYOUT2");
    // Changes every pair stored so far, all of them under LAYOUT1. The call under LAYOUT2 must
    // still answer 0, since it may not use another layout's pair.
    Executar("update KRH_TASSPSIT set BDCODPSIT = 9");
    EXPECT_EQ(Texto("pMotSituacao", {"7", "Férias"}), "0");
    // Classes and reasons are stored unchosen without a question, unlike pay items.
    EXPECT_TRUE(FDialogos->Dialogos().empty());
    // Each code answered 0 for want of its pair is named once for the run's report; the related
    // class A and the codes without one ("", "0") are not.
    EXPECT_EQ(FForm->Gravador.SemAssociacao,
              (std::vector<std::string>{
                  "a classe A (Mensalista) do outro sistema não tem associação e foi gravado(a) como 0 (associe em "
                  "dorva importar associacoes e importe de novo).",
                  "a classe B () do outro sistema não tem associação e foi gravado(a) como 0 (associe em dorva "
                  "importar associacoes e importe de novo).",
                  "o motivo de rescisão 02 (Demissão sem justa causa) do outro sistema não tem associação e foi "
                  "gravado(a) como 0 (associe em dorva importar associacoes e importe de novo).",
                  "o motivo de situação 7 (Férias) do outro sistema não tem associação e foi gravado(a) como 0 "
                  "(associe em dorva importar associacoes e importe de novo)."}));
}

TEST_F(VerbasTeste, SindicatosPeloParametroGeral) {
    // Not related: the origin code is kept.
    EXPECT_EQ(Texto("pMotSinTrab", {12, "Sind. Comerciários", "11.444.777/0001-61"}), "12");
    // From here on the union code is looked up among the pairs instead of being returned as it
    // came.
    Executar("update TPARGERIMPCONC set BDRELACIONASINTRAB = 'TRUE'");
    // Related, but the script does not write unions: 0.
    EXPECT_EQ(Texto("pMotSinTrab", {12, "Sind. Comerciários", "11.444.777/0001-61"}), "0");
    // Stored without the accent, while the call passes "Comerciários"; the pair is found all the
    // same.
    Executar(
        "insert into KRH_TASSSINTRAB (BDLAYOUT, BDORIGI, BDDESCRICAO, BDCODSINTRAB) values ('LAYOUT1', 12, "
        "'Sind. Comerciarios', 4)");
    EXPECT_EQ(Texto("pMotSinTrab", {12, "Sind. Comerciários", ""}), "4");
    // An empty description is no obstacle: the origin code 12 alone leads to the pair.
    EXPECT_EQ(Texto("pMotSinTrab", {12, "", ""}), "4");
}

TEST_F(VerbasTeste, VerbasAssociadasNoRegistroDaImportacao) {
    // A layout folder with its description, an empty CBANCO and the script to run. The files have
    // to be written before the form below is made.
    Arquivo("SCRIPTS/teste/descricao.pas", "Teste\ntipo=folha\n");
    Arquivo("SCRIPTS/teste/CBANCO.pas", "");
    Arquivo("SCRIPTS/teste/VERBAS.pas",
            "//$01\nbegin\n"
            "  pLancaVerbaAssociadaEmpresaRelatorio(1, 10);\n"
            "  pLancaVerbaAssociadaColaboradorRelatorio('1', 5, 10);\n"
            "  pLancaVerbaAssociadaSindicatoRelatorio(3, 20);\n"
            "end.\n");
    // Replaces the form from SetUp, so that this one opens with the script folder already in
    // place.
    FForm = std::make_unique<TfrImportacaoConcorrentes>(nullptr, false);
    FForm->cbTipoImportacao->SetItemIndex(0);
    // The handlers are called by hand after each control is set, in the order a user would go:
    // kind of import first, then the companies.
    FForm->cbTipoImportacaoChange();
    FForm->ckSelectAllEmp->SetChecked(true);
    FForm->ckSelectAllEmpClick();
    ASSERT_TRUE(FForm->btOKClick()) << FForm->ErroExecucao();
    // The number of the import record this run created; the query uses it to read only the rows of
    // this run.
    const int wLog = FForm->CodigoLog();
    ASSERT_GT(wLog, 0);
    auto q = Consulta(
        "select CODVER, TPVERASS, COMPLEMENTO from TIMPORTACAO_TASSVERBAS where CODIMP = ? order by "
        "TPVERASS",
        {wLog});
    std::string wLinhas;
    for (; !q->Eof(); q->Next())
        wLinhas += q->FN("CODVER").AsString() + "/" + q->FN("TPVERASS").AsString() + "/" +
                   q->FN("COMPLEMENTO").AsString() + ";";
    // Each entry is item, kind and complement. Kind 1 is the company, 2 the worker, 3 the union.
    // The script passes company 1 and the record shows E.2, the destination company, while worker
    // 5 and union 3 stay as passed.
    EXPECT_EQ(wLinhas, "10/1/E.2;10/2/E.2-C.5;20/3/S.3;");
}

// An unchosen pair is offered again in the next run (once), and a "sim" there relates it.
TEST_F(VerbasTeste, ParNaoEscolhidoOferecidoDeNovoNaProximaExecucao) {
    Arquivo("SCRIPTS/teste/descricao.pas", "Teste\ntipo=folha\n");
    Arquivo("SCRIPTS/teste/CBANCO.pas", "");
    Arquivo("SCRIPTS/teste/VERBAS.pas",
            "//$01\nbegin\n"
            "  pVerba('COL_20', 'OUTRA');\n"
            "  pVerba('COL_20', 'OUTRA');\n"
            "end.\n");
    FForm = std::make_unique<TfrImportacaoConcorrentes>(nullptr, false);
    FForm->cbTipoImportacao->SetItemIndex(0);
    FForm->cbTipoImportacaoChange();
    // Counts only the questions about this pair, so other messages the form shows during a run do
    // not disturb the number.
    const auto wPerguntas = [this] {
        int n = 0;
        for (const auto& t : FDialogos->Textos()) n += t.find("COL_20 - OUTRA") != std::string::npos;
        return n;
    };
    // The first run refuses and leaves the pair with 0, the second accepts. Both use the same
    // form, so what was offered has to be forgotten between runs, but not within one.
    for (int wResposta : {mrNo, mrYes}) {
        FForm->ckSelectAllEmp->SetChecked(true);
        FForm->ckSelectAllEmpClick();
        // Empties the record of dialogs, so the count below belongs to this run alone.
        FDialogos->Limpar();
        FDialogos->Responder(wResposta);
        ASSERT_TRUE(FForm->btOKClick()) << FForm->ErroExecucao();
        // The script calls pVerba twice per run, yet there is one question. In the first run the
        // pair has already been offered; in the second the "sim" has related it by the time of the
        // second call.
        EXPECT_EQ(wPerguntas(), 1);
    }
    EXPECT_EQ(Mapeado("select BDVERBADORVA from KRH_TASSVERB where BDCODORI = 'COL_20' and BDDESCRICAO = 'OUTRA'", {}),
              20);
}

// A pay item whose automatic link failed for a different description is a divergence: closing
// the form writes the divergences file, replacing it, empty when there is none.
TEST_F(VerbasTeste, DivergenciasGravadasAoFechar) {
    const std::string wArquivo =
        IncludeTrailingPathDelimiter(ContextoHost().PastaPrograma()) + "DivergenciasMigracao.txt";
    // The folder has to exist, or the old file could not be written below.
    ForceDirectories(ContextoHost().PastaPrograma());
    // Leaves an old line in the file, so the test can tell replacing from appending.
    std::ofstream(wArquivo) << "de uma importação anterior\r\n";
    FDialogos->Responder(mrNo);
    // Code 10 matches item 10, but 'SALARIO' is not the description given, so there is no
    // automatic link and a divergence is noted.
    Texto("pVerba", {"10", "OUTRO NOME"});
    // The file is written on closing, not during pVerba, so it can be read only after this call.
    FForm->Close();
    // Binary mode, because the text compared below includes the "\r\n" at the end of the line.
    std::ifstream f(wArquivo, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being read as the declaration
    // of a function.
    const std::string wTexto((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(wTexto, "Verba 10 - OUTRO NOME: a descrição difere da verba 10 - SALARIO\r\n");
    // A new form without divergences empties it.
    TfrImportacaoConcorrentes(nullptr, false).Close();
    // Opened again under a new name, as the first stream read the earlier contents.
    std::ifstream g(wArquivo, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(g)), std::istreambuf_iterator<char>()), "");
}
