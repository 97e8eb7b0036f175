// The context and date functions of the import's scripts, through the dispatcher and the
// real interpreter, on a fresh embedded database.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "TesteComBanco.h"
#include "uDespachoFuncoesImportacao.h"
#include "uFuncoesContextoImportacao.h"
#include "uUtilImportadorConcorrentes.h"
#include "ufrImportacaoConcorrentes.h"

namespace {

namespace fs = std::filesystem;

// The result of one call as text, or "ERRO: " and the exception's text.
std::string Chama(TDespachoFuncoesImportacao& d, const std::string& prNome, const std::vector<Variant>& prArgs) {
    // The call is built as the interpreter would pass it: the values in Values and their number in
    // Count. The answer comes back through the reference parameters v and wDone, and the tests
    // compare the text of v.
    TArgs a;
    a.Values = TValoresArgs(prArgs);
    a.Count = static_cast<int>(prArgs.size());
    Variant v;
    bool wDone = false;
    // An exception is turned into text here, so one table can hold both results and errors, and a
    // case that fails does not end the loop that runs the others.
    try {
        d.GetValue(nullptr, prNome, v, a, wDone);
    } catch (const std::exception& e) {
        return std::string("ERRO: ") + e.what();
    }
    return fVarStr(v);
}

// Each test gets its own guard of the host context and its own program folder on top of the
// database that TesteComBanco prepares. Tests that need stored rows insert them themselves, and
// some of them count whole tables, so rows added in SetUp would change their results.
class FuncoesContexto : public TesteComBanco {
protected:
    void SetUp() override {
        TesteComBanco::SetUp();
        // The guard exists before ContextoHost() is written to below. TearDown releases it before
        // the base class tears down, the reverse of the order here.
        FContexto = std::make_unique<TContextoHost::TGuarda>();
        // The folder carries the name of the running test, for example ctx_ScriptReal, so tests of
        // this fixture do not meet each other's files.
        const fs::path p = fs::path(PastaTemporaria()) /
                           ("ctx_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // What an earlier run left is removed first. remove_all accepts a path that does not
        // exist, and create_directories also makes missing parent folders.
        fs::remove_all(p);
        fs::create_directories(p);
        // The path's text has no separator at its end, so it is added here.
        ContextoHost().SetPastaPrograma(p.string() + "/");
        ContextoHost().ProjectDebug = false;
    }
    void TearDown() override {
        FContexto.reset();
        TesteComBanco::TearDown();
    }
    // Held by pointer so that the guard's life starts in SetUp and ends in TearDown, not with the
    // construction and destruction of the fixture object.
    std::unique_ptr<TContextoHost::TGuarda> FContexto;
};

// One row of TabelaDeCasos. Esperado is a bare pointer, so its text must outlive the table:
// literals do, and cCont is declared ahead of the table in the same scope for that reason.
struct TCaso {
    const char* Nome;
    std::vector<Variant> Args;
    const char* Esperado;  // the result as text; "ERRO: …" for the start of an error's text
};

// The rows run in order on one database and one dispatcher. Rows such as pRefSt, pRefCol and
// pRefEmp write, so what they leave behind is seen by later rows and by the queries after the
// loop.
TEST_F(FuncoesContexto, TabelaDeCasos) {
    // Origin company 1 leads to destination 2, which exists, so pCodEmpTroca answers 2. Origin 5
    // leads to 9, which has no row in TEMPRESAS, and origin 7 has no relation at all; both answer
    // 0.
    Executar("insert into TEMPRESAS (BDCODEMP, BDCODMATRIZ, BDCNPJEMP) values (2, 0, '11.444.777/0001-61')");
    Executar("insert into TEMPIMP (BDCODORI, BDMATORI, BDDESTINO, EDNOMEMP) values ('1', '0', 2, 'Padaria Sol')");
    Executar("insert into TEMPIMP (BDCODORI, BDMATORI, BDDESTINO, EDNOMEMP) values ('5', '0', 9, 'Sem destino')");
    const std::string cCont = "ERRO: fIncOuDecAnoMes: Número de parâmetros inválidos!";
    // Some results worked out: 6000 minutes are 100 hours, as hours do not wrap at 24. From
    // 20240201 to 20240301 there are 29 days in the leap year's February plus the last day, so 30.
    // One month back from 202401 crosses into 202312, and with the years flag 2 forward from
    // 202403 is 202603.
    const std::vector<TCaso> cCasos = {
        // pDataValida: the calendar and the years 1902 to 2100
        {"pDataValida", {"20240229"}, "True"},
        {"pDataValida", {"20230229"}, "False"},
        {"pDataValida", {"20240230"}, "False"},
        {"pDataValida", {"19011231"}, "False"},
        {"pDataValida", {"19020101"}, "True"},
        {"pDataValida", {"21010101"}, "False"},
        {"pDataValida", {""}, "False"},
        {"pDataValida", {}, "False"},
        {"pDataValida", {"2024AB01"}, "False"},
        // pHoraCorretaOrNada
        {"pHoraCorretaOrNada", {"08:30"}, "08:30"},
        {"pHoraCorretaOrNada", {"24:00"}, ""},
        {"pHoraCorretaOrNada", {"25:10"}, "25:10"},
        {"pHoraCorretaOrNada", {"08:60"}, ""},
        {"pHoraCorretaOrNada", {"7:5"}, "07:05"},
        {"pHoraCorretaOrNada", {"8:59"}, "08:59"},
        {"pHoraCorretaOrNada", {" 9 : 7 "}, "09:07"},
        {"pHoraCorretaOrNada", {"23:59:00"}, "23:00"},  // the minutes are not a number: 0
        {"pHoraCorretaOrNada", {"-1:30"}, ""},
        {"pHoraCorretaOrNada", {"2300"}, ""},
        // pIntToTimeStr: whole minutes
        {"pIntToTimeStr", {90}, "01:30:00"},
        {"pIntToTimeStr", {120}, "02:00:00"},
        {"pIntToTimeStr", {0}, "00:00:00"},
        {"pIntToTimeStr", {50}, "00:50:00"},
        {"pIntToTimeStr", {1439}, "23:59:00"},
        {"pIntToTimeStr", {6000}, "100:00:00"},
        {"pIntToTimeStr", {"-75"}, "-01:15:00"},
        {"pIntToTimeStr", {"1,5"}, "ERRO: pIntToTimeStr: o valor '1,5' do parâmetro 1 não é um número inteiro"},
        {"pIntToTimeStr", {}, "ERRO: pIntToTimeStr: Número de parâmetros inválido!"},
        // pDiminuiDatas: both days counted
        {"pDiminuiDatas", {"20240301", "20240301"}, "1"},
        {"pDiminuiDatas", {"20240201", "20240301"}, "30"},
        {"pDiminuiDatas", {"20231231", "20240101"}, "2"},
        {"pDiminuiDatas", {"", "20240101"}, "0"},
        {"pDiminuiDatas", {"20240230", "20240301"}, "ERRO: '30/02/2024' não é uma data válida"},
        {"pDiminuiDatas", {"20240301"}, "ERRO: pDiminuiDatas: Número de parâmetros inválido!"},
        // pAAAAMMDD and its empty-date placeholders
        {"pAAAAMMDD", {"05/03/2024"}, "20240305"},
        {"pAAAAMMDD", {"5/3/24"}, "20240305"},
        {"pAAAAMMDD", {"05/03/2024 00:00:00"}, "20240305"},
        {"pAAAAMMDD", {"30/12/1899"}, ""},
        {"pAAAAMMDD", {"31/12/1900"}, ""},
        {"pAAAAMMDD", {"12/30/1899"}, ""},
        {"pAAAAMMDD", {" /  / "}, ""},
        {"pAAAAMMDD", {"18991230"}, ""},
        {"pAAAAMMDD", {"0"}, ""},
        {"pAAAAMMDD", {""}, ""},
        {"pAAAAMMDD", {"31/02/2024"}, ""},
        {"pAAAAMMDD", {"ontem"}, ""},
        {"pAAAAMMDD", {"01/01/2024", "x"}, "ERRO: pAAAAMMDD: Número de parâmetros inválido!"},
        // pAAAAMM
        {"pAAAAMM", {"05/03/2024"}, "202403"},
        {"pAAAAMM", {"0"}, ""},
        {"pAAAAMM", {""}, ""},
        {"pAAAAMM", {"13/13/2024"}, ""},
        // fIncOuDecAnoMes: month, count, years flag, increment flag
        {"fIncOuDecAnoMes", {"202401", 1, false, false}, "202312"},
        {"fIncOuDecAnoMes", {"202411", 3, false, true}, "202502"},
        {"fIncOuDecAnoMes", {"202403", 2, true, true}, "202603"},
        {"fIncOuDecAnoMes", {"202403", "dois", false, true}, "ERRO: fIncOuDecAnoMes: o valor 'dois'"},
        {"fIncOuDecAnoMes", {"202403", 1, false}, cCont.c_str()},
        // the company relation
        {"pCodEmpTroca", {1, 0}, "2"},
        {"pCodEmpTroca", {5, 0}, "0"},  // destination not among the companies
        {"pCodEmpTroca", {7, 0}, "0"},
        {"pCodEmpTroca", {"1 or 1=1", 0}, "ERRO: pCodEmpTroca: o valor '1 or 1=1'"},
        {"pCodEmpTroca", {1}, "ERRO: pCodEmpTroca: Informe o código da empresa!"},
        {"pGetCodEmpDestino", {1}, "2"},
        {"pGetCodEmpDestino", {"x"}, "0"},
        {"pGetCodEmpDestino", {}, "ERRO: pGetCodEmpDestino: Número de parâmetros inválido!"},
        {"pGetNomeEmpDestino", {1}, "Padaria Sol"},
        {"pGetNomeEmpDestino", {3}, ""},
        {"pGetNomeEmpDestino", {"1 or 1=1"}, "ERRO: pGetNomeEmpDestino: o valor '1 or 1=1'"},
        // health-plan reference lists
        {"pRefInicialPlanSaude", {1, 2, 3}, "ERRO: pRefInicialPlanSaude: Número de parâmetros inválidos!"},
        {"pControlaRefFimEhRefInicioPlanSaude",
         {1, 2, 3},
         "ERRO: pControlaRefFimEhRefInicioPlanSaude: Número de parâmetros inválidos!"},
        // the reference of the host
        {"pSetReferencia", {"20240"}, "True"},
        {"pSetReferencia", {"2024AB"}, "ERRO: pSetReferencia: o valor '2024AB'"},
        // find-or-create rows: every part read as a number first
        {"pRefSt", {"3", "202401"}, "3"},
        {"pRefSt", {"3; delete from TEMPIMP", "202401"}, "ERRO: pRefSt: o valor '3; delete from TEMPIMP'"},
        {"pRefSt", {3}, "ERRO: pRefSt: Número de parâmetros inválido!"},
        {"pRefCol", {2, 10, 202401, 0}, "202401"},
        {"pRefCol", {2, 10, "202401)", 0}, "ERRO: pRefCol: o valor '202401)'"},
        {"pRefEmp", {2, 202401, "", "Padaria O'Sol", "Sol", "123", "Sol"}, "202401"},
        {"pRefEmp", {2, 202402, "abc", "N", "A", "1", "R"}, "ERRO: pRefEmp: o valor 'abc'"},
    };
    // Built with nullptr, so the functions in this table must answer without a form.
    // FuncoesQueLeemATela uses the dispatcher that belongs to a form instead.
    TDespachoFuncoesImportacao d(nullptr);
    for (const auto& c : cCasos) {
        const std::string r = Chama(d, c.Nome, c.Args);
        const std::string wEsperado = c.Esperado;
        // An expected error is compared as a prefix: the answer is cut to the expected length, so
        // a row can stop at "o valor 'dois'" and leave out the rest. If the answer is shorter,
        // substr gives it whole and the comparison fails. Ordinary results must match in full.
        if (wEsperado.rfind("ERRO: ", 0) == 0)
            EXPECT_EQ(r.substr(0, wEsperado.size()), wEsperado) << c.Nome << " deu " << r;
        else
            EXPECT_EQ(r, wEsperado) << c.Nome;
    }
    // Nothing an argument carried reached a statement.
    EXPECT_EQ(Valor("select count(*) from TEMPIMP").AsInteger(), 2);
    // The apostrophe in the name must arrive in the column as it was given, neither doubled nor
    // ending the text early.
    EXPECT_EQ(Valor("select BDNOMEMP from TEMPRESAS_REF where BDCODEMP = 2 and BDREFEMP = 202401").AsString(),
              "Padaria O'Sol");
    EXPECT_TRUE(Valor("select BDCODCID from TEMPRESAS_REF where BDCODEMP = 2 and BDREFEMP = 202401").IsNull());
    // The row with 'abc' was refused while its arguments were being read, before the insert, so
    // its month has no record.
    EXPECT_EQ(Valor("select count(*) from TEMPRESAS_REF where BDREFEMP = 202402").AsInteger(), 0);
}

// Each find-or-create function is called twice with the same arguments. Equal answers and a count
// of one show that the second call found the row of the first instead of adding another.
TEST_F(FuncoesContexto, ReferenciasSaoGravadasUmaVez) {
    TDespachoFuncoesImportacao d(nullptr);
    EXPECT_EQ(Chama(d, "pRefCol", {2, 10, 202403, 1}), "202403");
    EXPECT_EQ(Chama(d, "pRefCol", {2, 10, 202403, 1}), "202403");
    EXPECT_EQ(Valor("select count(*) from KRH_EMP_TCOLCON_REF").AsInteger(), 1);
    // pRefSt answers its first argument, the code 4, while pRefCol above and pRefEmp below answer
    // the reference.
    EXPECT_EQ(Chama(d, "pRefSt", {4, 202403}), "4");
    EXPECT_EQ(Chama(d, "pRefSt", {4, 202403}), "4");
    EXPECT_EQ(Valor("select count(*) from KRH_BASE_TSINDTREF").AsInteger(), 1);
    // A company's reference with another state registration replaces the month's names.
    EXPECT_EQ(Chama(d, "pRefEmp", {2, 202403, 7, "Nome A", "A", "111", "A"}), "202403");
    EXPECT_EQ(Chama(d, "pRefEmp", {2, 202403, 7, "Nome A", "A", "111", "A"}), "202403");
    // The counts have no where clause, so they hold because the database is new and nothing else
    // in this test writes to these tables.
    EXPECT_EQ(Valor("select count(*) from TEMPRESAS_REF").AsInteger(), 1);
    // No key is needed because the line above proves there is a single row. The 7 is the third
    // argument of pRefEmp.
    EXPECT_EQ(Valor("select BDCODCID from TEMPRESAS_REF").AsInteger(), 7);
}

// The calls build on each other and their order matters. For one key a FALSE records the start and
// a TRUE the end, each accepted once, and a TRUE needs a FALSE before it. What is recorded stays
// between calls.
TEST_F(FuncoesContexto, ListasDePlanoDeSaude) {
    TDespachoFuncoesImportacao d(nullptr);
    // The key stays at 1, 2, 3, 4, so the calls below differ in the flag and the reference alone.
    auto Controla = [&](const char* prFlag, int prRef) {
        return Chama(d, "pControlaRefFimEhRefInicioPlanSaude", {1, 2, 3, 4, prFlag, prRef});
    };
    // TRUE before FALSE: refused, nothing recorded.
    EXPECT_EQ(Controla("TRUE", 202401), "False");
    // The answer 0 stands for a key without a start, which proves that the refused TRUE left no
    // 202401 behind.
    EXPECT_EQ(Chama(d, "pRefInicialPlanSaude", {1, 2, 3, 4}), "0");
    // The flag is accepted in lower case too. This call sets the start, 202402, that the next line
    // reads back.
    EXPECT_EQ(Controla("false", 202402), "True");
    EXPECT_EQ(Chama(d, "pRefInicialPlanSaude", {1, 2, 3, 4}), "202402");
    EXPECT_EQ(Controla("FALSE", 202405), "False");  // each key once
    // The same flag that was refused at first is accepted now, because the key has its start.
    EXPECT_EQ(Controla("TRUE", 202406), "True");
    EXPECT_EQ(Controla("true", 202407), "False");
    // The last part of the key differs, 9 instead of 4, and that is enough to make it another key
    // without a start.
    EXPECT_EQ(Chama(d, "pRefInicialPlanSaude", {1, 2, 3, 9}), "0");
}

TEST_F(FuncoesContexto, OrdemEDataDoRegistro) {
    TDespachoFuncoesImportacao d(nullptr);
    // Numbers are handed out from 1, one for each new pair of reference and fourth argument.
    // 202403 with 0 takes 1 and keeps it when asked again, and 202403 with 5 takes 2.
    const std::string wOrdem = Chama(d, "pGetOrdemRegistro", {2, 10, 202403, 0});
    EXPECT_EQ(wOrdem, "1");
    EXPECT_EQ(Chama(d, "pGetOrdemRegistro", {2, 10, 202403, 0}), wOrdem);  // the same pair, the same number
    EXPECT_EQ(Chama(d, "pGetOrdemRegistro", {2, 10, 202403, 5}), "2");
    // This is the way back from a number to its date: order 1 belongs to 202403, answered as the
    // first day of that month.
    EXPECT_EQ(Chama(d, "pGetDataRegistro", {2, 10, 1}), "20240301");
    // rfind with position 0 can match at the start of the text alone, so a result of 0 means the
    // message begins with these words.
    EXPECT_EQ(Chama(d, "pGetOrdemRegistro", {2, 10, "2024-03", 0}).rfind("ERRO: pGetOrdemRegistro: o valor", 0), 0u);
    EXPECT_EQ(Chama(d, "pGetDataRegistro", {2, 10}), "ERRO: pGetDataRegistro: Número de parâmetros inválido!");
}

TEST_F(FuncoesContexto, ReferenciaDoHostERelogio) {
    // The starting value differs from each value passed below, so finding 202405 later proves that
    // the function wrote it.
    ContextoHost().WP_REFERENCIA = 202001;
    // pRefMicro takes its month from the clock, so the clock is fixed to keep the result
    // independent of the day the test runs.
    SetRelogioFixo(EncodeDate(2024, 7, 15));
    TDespachoFuncoesImportacao d(nullptr);
    EXPECT_EQ(Chama(d, "pSetReferencia", {"202405"}), "True");
    EXPECT_EQ(ContextoHost().WP_REFERENCIA, 202405);
    // A reference of five digits is answered with True but not stored: the host keeps 202405. A
    // script cannot tell from the answer alone that the reference changed.
    EXPECT_EQ(Chama(d, "pSetReferencia", {"20240"}), "True");
    EXPECT_EQ(ContextoHost().WP_REFERENCIA, 202405);
    EXPECT_EQ(Chama(d, "pRefMicro", {}), "202407");
    // The second date, with the same dispatcher, shows that the clock is read at each call and not
    // kept from the first.
    SetRelogioFixo(EncodeDate(2024, 11, 2));
    EXPECT_EQ(Chama(d, "pRefMicro", {}), "202411");
    // The fixed clock would outlast this test, so it is taken away. The checks above are EXPECT,
    // which go on after a failure, so this line is still reached.
    SetRelogio({});
}

// These functions read or write the form's fields, so the test sets the fields as a user or a
// script would and calls through the form's own dispatcher.
TEST_F(FuncoesContexto, FuncoesQueLeemATela) {
    Executar("insert into TEMPRESAS (BDCODEMP, BDCODMATRIZ, BDCNPJEMP) values (2, 0, '11.444.777/0001-61')");
    Executar("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL) values (2, 10)");
    TfrImportacaoConcorrentes f(nullptr, false);
    // A reference to the dispatcher the form holds, so it is valid as long as f is.
    TDespachoFuncoesImportacao& d = *f.Despacho;
    // The form's own stand-ins do not replace these.
    f.wpSetEmpresa = 2;
    // The worker is looked up within the company in wpSetEmpresa: the pair 2 and 10 was inserted
    // above, while 11 has no row.
    EXPECT_EQ(Chama(d, "pSetColaborador", {"10"}), "True");
    EXPECT_EQ(f.wpSetColaborador, 10);
    EXPECT_EQ(Chama(d, "pSetColaborador", {"11"}), "False");
    EXPECT_EQ(Chama(d, "pSetColaborador", {"x"}), "False");
    // A refusal does not leave the earlier worker in place: the field is 0, no longer the 10
    // accepted before.
    EXPECT_EQ(f.wpSetColaborador, 0);
    f.Gravador.SetTabela("KRH_EMP_TCOLCON");  // registering workers: the row comes later
    EXPECT_EQ(Chama(d, "pSetColaborador", {"11"}), "True");

    // The field holds month and year, and the function turns them round: 03/2024 becomes 202403.
    f.edRefFeriasRescisao->SetText("03/2024");
    EXPECT_EQ(Chama(d, "pRefImpFeriasRescisao", {}), "202403");

    // Without a cursor the function answers with its own message. The last check below expects the
    // same message for a REF that is too short.
    f.FDAO.reset();
    EXPECT_EQ(Chama(d, "pSetRefFimMultiplosVinculos", {}), "ERRO: Erro em pSetReferenciaMultiplosVinculos");
    if (!f.FDAO) f.FDAO.reset(TSQLMGR::CreateMgr(nullptr));  // a layout's choice creates it
    // RDB$DATABASE is a Firebird system table with one row, so the select yields one record with
    // the chosen value. The answer is the month before REF: 202401 gives 202312 across the year's
    // end, and 202407 gives 202406.
    f.FDAO->CommandText("select cast('202401' as varchar(6)) as REF from RDB$DATABASE", eaNone);
    EXPECT_EQ(Chama(d, "pSetRefFimMultiplosVinculos", {}), "202312");
    f.FDAO->CommandText("select cast('202407' as varchar(6)) as REF from RDB$DATABASE", eaNone);
    EXPECT_EQ(Chama(d, "pSetRefFimMultiplosVinculos", {}), "202406");
    f.FDAO->CommandText("select cast('2024' as varchar(6)) as REF from RDB$DATABASE", eaNone);
    EXPECT_EQ(Chama(d, "pSetRefFimMultiplosVinculos", {}), "ERRO: Erro em pSetReferenciaMultiplosVinculos");
}

// The whole path: the interpreter runs the script text, asks OnGetValue for each function, the
// dispatcher answers, and the results come back through Saida, which exists just in this test.
TEST_F(FuncoesContexto, ScriptReal) {
    TDespachoFuncoesImportacao d(nullptr);
    std::string wSaida;
    TImportadorQDR wImportador(nullptr);
    // The fourth line fails on purpose. It comes last so that the output of the first three can be
    // checked as well.
    wImportador.RAI->Programa().SetText(
        "if pDataValida('20240229') then Saida(pIntToTimeStr(50));\n"
        "Saida(pAAAAMMDD('05/03/2024') + '|' + pHoraCorretaOrNada('7:5'));\n"
        "Saida(fIncOuDecAnoMes('202401', 1, False, False));\n"
        "Saida(pIntToTimeStr('dez'))");
    // The lambda below captures this handler by reference, so it must stay alive until Run has
    // returned.
    const TGetValueEvent wDespacho = d.Evento();
    wImportador.RAI->OnGetValue = [&](TObject* s, const std::string& n, Variant& v, const TArgs& a, bool& dn) {
        // Saida is answered here and dn tells the interpreter that the name was handled. Other
        // names go on to the dispatcher with the same arguments.
        if (Cmp("Saida", n)) {
            wSaida += (wSaida.empty() ? "" : ";") + fVarStr(a.Values[0]);
            dn = true;
            return;
        }
        wDespacho(s, n, v, a, dn);
    };
    std::string wErro;
    try {
        wImportador.RAI->Run();
    } catch (const EParserError& e) {
        wErro = e.what();
    }
    // The three outputs before the error remain. The fourth Saida adds nothing, because its
    // argument failed before it could be called.
    EXPECT_EQ(wSaida, "00:50:00;20240305|07:05;202312");
    // Script lines are counted from 1, and the interpreter adds the line to the function's own
    // message.
    EXPECT_NE(wErro.find("Linha : 4"), std::string::npos) << wErro;
    EXPECT_NE(wErro.find("pIntToTimeStr: o valor 'dez'"), std::string::npos) << wErro;
}

}  // namespace
