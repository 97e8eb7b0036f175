// What the form does after a script: the vacation balances of the vacation records the
// script wrote (30 days a period, the origin's balance and absences for a worker transferred
// with the period), and the progress of a bar without maximum.
#include <gtest/gtest.h>

#include "ImportacaoTeste.h"
#include "ufrImportacaoConcorrentes.h"

namespace {

// One vacation row through the record writer's script functions.
std::string Ferias(int prCol, const std::string& prIni, const std::string& prFim, int prCodFe, int prGozo) {
    return "  pMove('BDCODEMP', '2'); pMove('BDCODCOL', '" + std::to_string(prCol) + "'); pMove('BDINIPERAQUISFE', '" +
           prIni + "'); pMove('BDFIMPERAQUISFE', '" + prFim + "'); pMove('BDCODFE', '" + std::to_string(prCodFe) +
           "'); pMove('BDQTDGOZOFE', '" + std::to_string(prGozo) + "'); pGrava;\n";
}

}  // namespace

TEST_F(ImportacaoTeste, SaldoDeFeriasDoPeriodoETransferencia) {
    PreparaBase();
    // Worker 1 came transferred with a balance of 30 and has 10 absences in the period; the
    // next worker (2) has absences too but was not transferred.
    Executar(
        "create table TTRANSFE (BDCODEMPDES integer, BDCODIGODES integer, BDCODEMPORI integer, BDCODIGOORI integer)");
    Executar("create table IMPFEA (BDCODEMP integer, BDCODIGO integer, BDSALDO integer, BDINIPERAQUIS date)");
    Executar("insert into TTRANSFE values (2, 1, 9, 50)");
    Executar("insert into IMPFEA values (9, 50, 30, '2023-01-01')");
    for (int d = 1; d <= 10; ++d)
        for (int wCol : {1, 2})
            Executar(
                "insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL) values (2, ?, "
                "202303, ?, 1)",
                {wCol, Variant::FromDate(EncodeDate(2023, 3, d))});
    Arquivo("SCRIPTS/t/descricao.pas", "T\ntipo=folha\n");
    Arquivo("SCRIPTS/t/CBANCO.pas", "");
    Arquivo("SCRIPTS/t/FERIAS.pas",
            "//$01\nbegin\n  pSetTabelaQDR('KRH_EMP_TFERIAS');\n" + Ferias(1, "20230101", "20231231", 1, 20) +
                Ferias(2, "20230101", "20231231", 1, 20) + Ferias(3, "20230101", "20231231", 1, 10) +
                Ferias(3, "20230101", "20231231", 2, 15) + Ferias(3, "20240101", "20241231", 1, 30) + "end.\n");
    TfrImportacaoConcorrentes f(nullptr, false);
    f.cbTipoImportacao->SetItemIndex(0);
    f.cbTipoImportacaoChange();
    f.ckSelectAllEmp->SetChecked(true);
    f.ckSelectAllEmpClick();
    ASSERT_TRUE(f.btOKClick()) << f.ErroExecucao();
    auto Saldo = [](int c, int ano, int fe) {
        auto q = Consulta(
            "select BDSALDOINIFE, BDSALDOFIMFE from KRH_EMP_TFERIAS where BDCODEMP = 2 and BDCODCOL = ? and "
            "extract(year from BDINIPERAQUISFE) = ? and BDCODFE = ?",
            {c, ano, fe});
        return std::to_string(q->FN("BDSALDOINIFE").AsInteger()) + "/" +
               std::to_string(q->FN("BDSALDOFIMFE").AsInteger());
    };
    EXPECT_EQ(Saldo(1, 2023, 1), "24/4");   // transferred: 30 less 6 for 10 absences, then 20 enjoyed
    EXPECT_EQ(Saldo(2, 2023, 1), "30/10");  // not transferred: the absences of the one before never reach it
    EXPECT_EQ(Saldo(3, 2023, 1), "30/20");
    EXPECT_EQ(Saldo(3, 2023, 2), "20/5");  // the second vacation of the period starts from the first's rest
    EXPECT_EQ(Saldo(3, 2024, 1), "30/0");
}

TEST_F(ImportacaoTeste, CorrecaoQueFalhaDepoisDoScriptParaAExecucao) {
    // "BENS DO ATIVA" is followed by the fix of asset origins; without the asset table it
    // fails, and the run says so instead of reporting success.
    PreparaBase();
    Arquivo("SCRIPTS/t/descricao.pas", "T\ntipo=folha\n");
    Arquivo("SCRIPTS/t/CBANCO.pas", "");
    Arquivo("SCRIPTS/t/BENS DO ATIVA.pas", "//$01\nbegin end.\n");
    TfrImportacaoConcorrentes f(nullptr, false);
    f.cbTipoImportacao->SetItemIndex(0);
    f.cbTipoImportacaoChange();
    f.ckSelectAllEmp->SetChecked(true);
    f.ckSelectAllEmpClick();
    EXPECT_FALSE(f.btOKClick());
    EXPECT_NE(f.ErroExecucao().find("Erro ao corrigir os dados importados"), std::string::npos) << f.ErroExecucao();
    EXPECT_FALSE(Mostrou("Importação realizada com sucesso!"));
}

TEST(ControlesImportacao, PercentualSemMaximo) {
    TProgressBar b(nullptr);
    b.Max = 0;
    b.Position = 5;
    EXPECT_EQ(b.Percentual(), 0);
    b.Max = 8;
    b.Position = 2;
    EXPECT_EQ(b.Percentual(), 25);
}
