// Golden tests of the S-5002 import on the embedded database: the income-tax records a return
// gives, the registration data it completes, the health-plan links it opens and closes, and
// that a return is written whole or not at all.
#include <gtest/gtest.h>

#include "BancoTeste.h"
#include "ConsultasTeste.h"
#include "RetornosTeste.h"
#include "TerceiroTeste.h"
#include "TesteComContexto.h"
#include "uImporta5002.h"

namespace {

// The worker and the third party are both registered under this CPF (the worker's with the mask,
// the third party's in digits), so in these tests it is the document key, not the CPF, that says
// whose return is being imported.
const std::string cCpf = "12345678909";
const std::string cCpfDep = "98765432100";
const std::string cCpfDep2 = "11122233396";
// Small codes that end up in the keys and in the expected rows. The worker and the third party
// have different codes on purpose, because a key that carries the same code in both positions is a
// case of its own in the 058806 test.
constexpr int cEmp = 10, cCol = 1, cTer = 5;

// Linhas gives a row as its columns joined by a bar, so the expected strings follow the order of
// this select list: changing it means rewriting each expectation that uses it. The order by fixes
// the sequence of the records, without which the vector comparisons could fail on equal data.
const char* const cFicha =
    "select BDTIPOCALCFIR, BDREFFIR, BDREFIRFIR, BDBASEIRFIR, BDVALINSSFIR, BDVALIRFIR, BDVALABOFIR, BDVALDEPFIR, "
    "BDPENALIMFIR, BDDATAFIR, BDCODTIPO from KRHF_EMP_TFICHAIRRF order by BDCODCOL, BDREFIRFIR, BDTIPOCALCFIR";

// Snapshot of the tables the import can touch, taken before and after an operation and compared as
// a whole. It lets a test claim that nothing changed without naming the tables one by one.
std::vector<std::string> Tudo() {
    return TabelasDaImportacao();
}

class Importacao5002 : public TesteComContexto {
protected:
    // The base set-up runs first because the registrations and inserts below need its context and
    // database. Each test then starts with the same company, worker, third party and payment rule,
    // and adds only what its own case needs.
    void SetUp() override {
        TesteComContexto::SetUp();
        Empresa(cEmp).Criar();
        Colaborador(cEmp, cCol).Cpf("123.456.789-09").Admissao(EncodeDate(2020, 1, 2)).Criar();
        Terceiro(cTer).Documento(cCpf).Criar();
        // Paid in the following month: the payroll month is the one before the income-tax month.
        Executar("insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDPAGEMP) values (?, 202401, 0)", {cEmp});
        // The dependant type that imported children are expected to get: the 3 seen in
        // BDPARENESCODPN in the tests below comes from this row.
        Executar("insert into KRH_TTIPO_DEP_ESOCIAL (BDCODTIPODEP, BDCODESOCIAL, BDDESCRICAO) values (3, 3, 'Filho')");
    }

    // Imports the documents with one importer (as one run of the driver), each under its key.
    std::vector<TResultadoImporta5002> Importar(const std::vector<std::pair<std::string, std::string>>& prDocs,
                                                const std::string& prTabela = TImporta5002::cTabelaFicha,
                                                TImporta5002* prImp = nullptr) {
        // Declared outside the if so that an importer created here lives until the call at the
        // end. Without prImp each call gets a fresh importer, so nothing kept in memory passes
        // from one call to the next; a test passes its own when it must inspect the importer
        // afterwards or replace part of it.
        std::unique_ptr<TImporta5002> wProprio;
        if (!prImp) {
            wProprio = std::make_unique<TImporta5002>(nullptr);
            prImp = wProprio.get();
        }
        // Owns the parsed documents while wLista carries plain pointers to them. Holding them by
        // unique_ptr keeps those addresses valid when the vector grows, and both live until the
        // import has returned.
        std::vector<std::unique_ptr<TXMLX_Doc>> wDocs;
        std::vector<std::pair<std::string, const TXMLX_Doc*>> wLista;
        for (const auto& [k, x] : prDocs) {
            wDocs.push_back(std::make_unique<TXMLX_Doc>());
            wDocs.back()->LoadFromText(x);
            wLista.emplace_back(k, wDocs.back().get());
        }
        return prImp->Importa5002(prTabela, wLista, 1);
    }
    static std::string Chave(int prCol, int prTer, int prEvt) {
        return std::to_string(cEmp) + "." + std::to_string(prCol) + "." + std::to_string(prTer) + "." +
               std::to_string(prEvt);
    }
};

// Totals with an allowance and a 13th salary on top of the builder's defaults. The defaults feed
// the 9000 (5000, 550 and 320.45); the values set here feed the 9030 (1000) and the 9100 (2000,
// 220 and 95.10), so a value that lands in the wrong record shows at once.
TConsolidTeste ComAbono() {
    TConsolidTeste c;
    c.AbonoPec = "1000.00";
    c.RendTrib13 = "2000.00";
    c.PrevOficial13 = "220.00";
    c.CR13Men = "95.10";
    return c;
}

}  // namespace

// One set of totals under 056107 must split into three records. The deductions carry the same
// dependant and amount twice, apart only in income type: 11 must reach the 9000 and 12 the 9100,
// while the alimony of type 11 goes to the 9000's pension column and not to its dependants column.
TEST_F(Importacao5002, AbonoDa9000_9030e9100ComDeducoesPelaRegra) {
    const std::string wXML = Retorno(cCpf, "2025-01")
                                 .Consolid(ComAbono())
                                 .Dependente({cCpfDep})
                                 .Deducao({"056107", 11, cCpfDep, "189.59"})
                                 .Deducao({"056107", 12, cCpfDep, "189.59"})  // 13th salary: goes with 9100
                                 .Deducao({"056107", 11, cCpfDep2, "300.00", true})
                                 .XML();
    const auto r = Importar({{Chave(cCol, 0, 77), wXML}});
    // Asserts rather than expects, because the lines below index r[0]; an empty result must stop
    // the test here.
    ASSERT_EQ(r.size(), 1u);
    ASSERT_EQ(r[0].Erro, "");
    EXPECT_EQ(r[0].Registros, 3);
    // The income-tax month is 202501 and, by the payment rule of the fixture, the payroll month is
    // 202412. Amounts lose their trailing zeros when read back, so 95.10 is expected as 95.1.
    EXPECT_EQ(Linhas(cFicha),
              (std::vector<std::string>{"9000|202412|202501|5000|550|320.45|0|189.59|300|01/01/2025|260",
                                        "9030|202412|202501|0|0|0|1000|0|0|01/01/2025|260",
                                        "9100|202412|202501|2000|220|95.1|0|189.59|0|01/01/2025|260"}));
    // The dependant is created as an income-tax dependant from the month of the payroll; the
    // alimony beneficiary once.
    EXPECT_EQ(Linhas("select BDCPFDPN, BDREFDPN, BDDEPIRDPN, BDNOMEDPN, BDPARENESCODPN from KRH_EMP_TDEP_REF"),
              (std::vector<std::string>{"987.654.321-00|202412|TRUE|FILHO TESTE|3"}));
    // Born before the admission: counts from the admission.
    EXPECT_EQ(Linhas("select BDDATAENTREDPN from KRH_EMP_TDEP"), (std::vector<std::string>{"02/01/2020"}));
    // The beneficiary appears in the return only as a CPF in digits and is stored with the mask.
    EXPECT_EQ(Linhas("select BDCPFBENEF from KRH_EMP_TCOLCON_BENEF"), (std::vector<std::string>{"111.222.333-96"}));
}

// Without a Consolid call the return carries no totals, and the import must still leave a record
// for the month, with zero in the amounts, instead of skipping the worker. The payroll month again
// falls one behind: 202502 gives 202501.
TEST_F(Importacao5002, TrabalhadorSemConsolidadoDaUm9000Zerado) {
    const std::string wXML = Retorno(cCpf, "2025-02").Leiaute(TLeiauteRetorno::S_1_2).XML();
    const auto r = Importar({{Chave(cCol, 0, 78), wXML}});
    ASSERT_EQ(r[0].Erro, "");
    EXPECT_EQ(Linhas(cFicha), (std::vector<std::string>{"9000|202501|202502|0|0|0|0|0|0|01/02/2025|260"}));
}

// The key has worker 0 and third party 5, so the return must go to the service and third-party
// tables and leave the worker's tables alone.
TEST_F(Importacao5002, AutonomoGravaServicoDoMesENaoPensao) {
    // A later month's service of the same third party must not receive this month's row.
    Executar(
        "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDDATASERV) values (?, ?, 9, '2025-06-01')",
        {cEmp, cTer});
    // Distinct amounts for base, tax and social security, so that the expected row
    // 3000|150|189.59|330 also proves which total goes to which column.
    TConsolidTeste c;
    c.CRMen = "058806";
    c.RendTrib = "3000.00";
    c.CRMenValor = "150.00";
    c.PrevOficial = "330.00";
    const std::string wXML = Retorno(cCpf, "2025-01")
                                 .Categoria(701)
                                 .Consolid(c)
                                 .Dependente({cCpfDep})
                                 .Deducao({"058806", 11, cCpfDep, "189.59"})
                                 .Deducao({"058806", 11, cCpfDep2, "300.00", true})
                                 .XML();
    const auto r = Importar({{Chave(0, cTer, 79), wXML}});
    ASSERT_EQ(r[0].Erro, "");
    // The service is dated the first day of the income-tax month and numbered 10, after the 9
    // already taken by the June service. The filter on the date leaves that June row out of the
    // comparison.
    EXPECT_EQ(Linhas("select BDCODSERV, BDDATASERV, BDVALORSERV, BDOBSSERV, BDREFPAGSERV from KRH_BASE_TSERVTERC "
                     "where BDDATASERV = '2025-01-01'"),
              (std::vector<std::string>{"10|01/01/2025|3000|Importado eSocial download|202501"}));
    // The record must carry the number of the service just created, 10. Had the import picked up
    // the existing service, this would read 9.
    EXPECT_EQ(Linhas("select BDCODSERV, BDBASEIR, BDVALORIR, BDVALORDEP, BDVALORINSS from KRHF_EMP_TFICHAIRRF_TERC"),
              (std::vector<std::string>{"10|3000|150|189.59|330"}));
    // The return does bring an alimony deduction of 300.00, so an empty table here means it was
    // left out for a self-employed person, not that there was nothing to write.
    EXPECT_TRUE(Linhas("select * from KRH_EMP_TCOLCON_BENEF").empty());
    EXPECT_TRUE(Linhas(cFicha).empty());
    // The dependant goes to the third party's own dependant table, under the payroll month 202412
    // and not the income-tax month 202501.
    EXPECT_EQ(Linhas("select BDCPFDPNTERC, BDREFDPN from KRH_BASE_TTERC_TDEP_REF"),
              (std::vector<std::string>{"987.654.321-00|202412"}));
}

// Income received for earlier periods under a lawsuit: the return must create the period, its
// lawyers and a 9010 record tied to them.
TEST_F(Importacao5002, RRADaPeriodoPorProcessoComSeusAdvogados) {
    TConsolidTeste c;
    c.CRMen = "188901";
    c.RendTrib = "8000.00";
    c.CRMenValor = "900.00";
    const std::string wXML =
        Retorno(cCpf, "2025-03")
            .Consolid(c)
            .RRA({1, "12345678901234567", "12.0", {{"11122233396", "100.00"}, {"11222333000181", "50.00"}}})
            .XML();
    const auto r = Importar({{Chave(cCol, 0, 80), wXML}});
    ASSERT_EQ(r[0].Erro, "");
    // The period ends in December of the year before the return and starts as many months earlier
    // as the process states: 202412 less 12 months is 202312. The lawyers' total is the sum of the
    // two fees, 100 + 50.
    EXPECT_EQ(Linhas("select BDREFINI, BDREFFIM, BDDATACELEBRA, BDQTDMESESRRA, BDTIPOPROC, BDNUMEROPROC, BDTOTDESPADV "
                     "from KRHF_BASE_TPERIODORRA"),
              (std::vector<std::string>{"202312|202412|01/03/2025|12|1|12345678901234567|150"}));
    // The kind of payee follows from the length of the document: eleven digits give 2 and the CPF
    // mask, fourteen give 1 and the CNPJ mask.
    EXPECT_EQ(Linhas("select BDRESPONSAVEL, BDCPFCNPJ, BDVALORPAGO from KRHF_BASE_TPERIODORRA_ADV order by BDCODADV"),
              (std::vector<std::string>{"2|111.222.333-96|100", "1|11.222.333/0001-81|50"}));
    // The period's code is generated, so the test compares it through a difference that must be 0
    // instead of fixing a number. The join without a condition gives a single row because each
    // table holds only one.
    EXPECT_EQ(Linhas("select F.BDTIPOCALCFIR, F.BDBASEIRFIR, F.BDCODPERRRA - P.BDCODPERRRA from KRHF_EMP_TFICHAIRRF F, "
                     "KRHF_BASE_TPERIODORRA P"),
              (std::vector<std::string>{"9010|8000|0"}));
}

// Three months imported in one run: the plan is in January and February and gone in March. The
// absence in March is what closes the link, and it must close at 202502, the last month that
// brought the plan.
TEST_F(Importacao5002, PlanoAusenteNoRetornoSeguinteFechaOVinculo) {
    // The company has no plan of agreements; the download settings give plan 5. Paid in the
    // month itself from 2025: payroll month = income-tax month.
    Executar("insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDPAGEMP) values (?, 202501, 1)", {cEmp});
    Executar("insert into TCONFIGDOWNLOAD (BDCODIGO, BDPLACONVSAU, BDCODEMPPLACONVSAU) values (1, 5, 'FALSE')");
    Executar("insert into KRHM_BASE_TTIPOCONVENIO (BDCODTIPOCONV, BDDESCTIPOCONV) values (1, 'Médico')");
    // The worker's own monthly amount is 250.00 and the dependant's 80.00; they differ so that one
    // cannot pass for the other in the monthly table checked below.
    const TPlanoTeste wPlano{"11222333000181", "123456", "250.00", {{cCpfDep, "80.00"}}};
    const auto comPlano = [&](const char* prPer) {
        return Retorno(cCpf, prPer).Consolid({}).Dependente({cCpfDep}).Plano(wPlano).XML();
    };
    // The order of the list matters: a single importer takes the three months in sequence, and the
    // last return has neither plan nor dependant.
    const auto r = Importar({{Chave(cCol, 0, 81), comPlano("2025-01")},
                             {Chave(cCol, 0, 82), comPlano("2025-02")},
                             {Chave(cCol, 0, 83), Retorno(cCpf, "2025-03").Consolid({}).XML()}});
    // Checks the three results before any table, with the key in the message, so that a return
    // that failed is named instead of showing up as missing rows.
    for (const auto& x : r) ASSERT_EQ(x.Erro, "") << x.Chave;
    EXPECT_EQ(Linhas("select BDCODPLACONVSAU, BDDESCRICAO from KRH_BASE_TPLANO_CONVSAUDE"),
              (std::vector<std::string>{"5|Plano de convênios de saúde download 5"}));
    // The company is tied to the plan from month 0, in a single row, although two returns needed
    // it.
    EXPECT_EQ(Linhas("select BDREFEMP, BDCODPLACONVSAU from KRHF_BASE_TEMPVINC"), (std::vector<std::string>{"0|5"}));
    EXPECT_EQ(Linhas("select BDCNPJ, BDREGISTROANS from KRH_BASE_TCONVSAUDE"),
              (std::vector<std::string>{"11.222.333/0001-81|123456"}));
    EXPECT_EQ(Linhas("select BDREF, BDVALORMENSALIDADE from KRHM_EMP_COPAR_COL order by BDREF"),
              (std::vector<std::string>{"202501|250", "202502|250"}));
    // One link covering both months, not one per month: February must extend the link that January
    // opened. The dependant's link below follows the same rule.
    EXPECT_EQ(Linhas("select BDREFINI, BDREFFIM from KRH_EMP_VINC_COL_CONV"),
              (std::vector<std::string>{"202501|202502"}));
    EXPECT_EQ(Linhas("select BDREFINI, BDREFFIM from KRH_EMP_VINC_DEP_CONV"),
              (std::vector<std::string>{"202501|202502"}));
    // The plan's dependant was registered with the plan flag, once.
    EXPECT_EQ(Linhas("select BDREFDPN, BDCONVMEDDPN from KRH_EMP_TDEP_REF order by BDREFDPN"),
              (std::vector<std::string>{"202501|TRUE", "202502|TRUE"}));
}

// Importing the same event again must not add a second dependant, beneficiary or record. The
// second call builds a new importer, so it can recognise what exists only by reading the database.
TEST_F(Importacao5002, ReimportarDaAsMesmasLinhas) {
    const std::string wXML = Retorno(cCpf, "2025-01")
                                 .Consolid(ComAbono())
                                 .Dependente({cCpfDep})
                                 .Deducao({"056107", 11, cCpfDep, "189.59"})
                                 .Deducao({"056107", 11, cCpfDep2, "300.00", true})
                                 .XML();
    ASSERT_EQ(Importar({{Chave(cCol, 0, 77), wXML}})[0].Erro, "");
    const std::vector<std::string> wPrimeira = Tudo();
    ASSERT_EQ(Importar({{Chave(cCol, 0, 77), wXML}})[0].Erro, "");
    EXPECT_EQ(Tudo(), wPrimeira);
}

namespace {

// Makes the save fail after half of its statements have run.
class TImporta5002Falha : public TImporta5002 {
public:
    using TImporta5002::TImporta5002;
    // Number of statements the import itself produced, without the one added here. A test reads it
    // to be sure that the script was long enough for the failure to fall in its middle.
    int Comandos = 0;

protected:
    // Keeps the statements in their order and puts a failing one between the halves: of 7, 3 run,
    // then the bad insert, and the other 4 are never to take effect. The base method still
    // executes the list, so it is the real transaction and error handling that are put to the
    // test.
    std::string pExecutaScript(const std::vector<std::string>& prComandos) override {
        std::vector<std::string> w(prComandos.begin(), prComandos.begin() + prComandos.size() / 2);
        // The null company code is what the database rejects. The column's name also reaches the
        // error detail, where the test of the messages looks for it.
        w.push_back("insert into KRHF_EMP_TFICHAIRRF (BDCODEMP) values (null)");
        w.insert(w.end(), prComandos.begin() + prComandos.size() / 2, prComandos.end());
        Comandos = static_cast<int>(prComandos.size());
        return TImporta5002::pExecutaScript(w);
    }
};

}  // namespace

// The save is broken half way and the database must equal the snapshot taken before. Plan,
// dependant and deduction are all in the return so that the script touches several tables.
TEST_F(Importacao5002, FalhaNoMeioDoScriptDeixaOBancoComoEstava) {
    Executar("insert into TCONFIGDOWNLOAD (BDCODIGO, BDPLACONVSAU, BDCODEMPPLACONVSAU) values (1, 5, 'FALSE')");
    // A record already present for the very month being imported. The import replaces the month's
    // records, so if the removal survived the failure this row would be missing from the second
    // snapshot.
    Executar(
        "insert into KRHF_EMP_TFICHAIRRF (BDCODEMP, BDCODCOL, BDTIPOCALCFIR, BDREFFIR, BDREFIRFIR, BDBASEIRFIR) "
        "values (?, ?, 9000, 202412, 202501, 1)",
        {cEmp, cCol});
    // Taken after the rows above are inserted, so that they count as part of the state to be
    // restored.
    const std::vector<std::string> wAntes = Tudo();
    TImporta5002Falha wImp(nullptr);
    const std::string wXML = Retorno(cCpf, "2025-01")
                                 .Consolid(ComAbono())
                                 .Dependente({cCpfDep})
                                 .Deducao({"056107", 11, cCpfDep, "189.59"})
                                 .Plano({"11222333000181", "123456", "250.00", {{cCpfDep, "80.00"}}})
                                 .XML();
    const auto r = Importar({{Chave(cCol, 0, 77), wXML}}, TImporta5002::cTabelaFicha, &wImp);
    // With at least 5 statements, at least 2 run before the failing one. Otherwise the test could
    // pass without there being anything to undo.
    EXPECT_GT(wImp.Comandos, 4);
    EXPECT_NE(r[0].Erro, "");
    EXPECT_EQ(r[0].Registros, 0);
    // The plan of agreements the return set at once went back with the rest.
    EXPECT_EQ(Tudo(), wAntes);
    // What the importer holds in memory must go back too: a link left in this list would describe
    // something the database does not have.
    EXPECT_TRUE(wImp.ListaVincColPlanoSaude().empty());
}

TEST_F(Importacao5002, RetornoQueNaoSeMapeiaNaoGravaNada) {
    // A period that is not a month and a key that is not numeric: each fails alone, the good
    // return beside them is written.
    std::string wPeriodoRuim = Retorno(cCpf, "2025-02").Consolid({}).XML();
    // Replaces exactly the 16 characters of the tag and its month, so the XML stays well formed
    // and only the value is wrong: month 13.
    wPeriodoRuim.replace(wPeriodoRuim.find("<perApur>2025-02"), 16, "<perApur>2025-13");
    const auto r = Importar({{Chave(cCol, 0, 77), Retorno(cCpf, "2025-01").Consolid({}).XML()},
                             {"10.x.0.78", Retorno(cCpf, "2025-03").Consolid({}).XML()},
                             {Chave(cCol, 0, 79), wPeriodoRuim}});
    EXPECT_EQ(r[0].Erro, "");
    EXPECT_NE(r[1].Erro.find("Chave de documento inválida"), std::string::npos) << r[1].Erro;
    EXPECT_NE(r[2].Erro.find("Período de apuração inválido"), std::string::npos) << r[2].Erro;
    // Only the first return's month is present: neither 202502 nor 202503 left a record.
    EXPECT_EQ(Linhas("select distinct BDREFIRFIR from KRHF_EMP_TFICHAIRRF"), (std::vector<std::string>{"202501"}));
}

// With a table name other than cTabelaFicha the same mapping fills the report tables instead of
// the income-tax record, which must stay empty.
TEST_F(Importacao5002, ModoRelatorioGravaAsTabelasDoChamador) {
    const std::string wXML = Retorno(cCpf, "2025-01")
                                 .Consolid(ComAbono())
                                 .Dependente({cCpfDep})
                                 .Deducao({"056107", 11, cCpfDep, "189.59"})
                                 .XML();
    ASSERT_EQ(Importar({{Chave(cCol, 0, 77), wXML}}, "KRH_ESOCIAL_CONSOLIDIRRF")[0].Erro, "");
    // The three records share the event and the revenue code; the 9100 is told apart by
    // calculation type 2, while the 9000 and the 9030 have 1.
    EXPECT_EQ(Linhas("select BDTIPOCALCFIR, BDREFEVT, BDBASEIRFIR, BDRRA, BDCRMEN, BDCODEVT, BDTIPOCALCULO "
                     "from KRH_ESOCIAL_CONSOLIDIRRF order by BDTIPOCALCFIR"),
              (std::vector<std::string>{"9000|202501|5000|False|056107|77|1", "9030|202501|0|False|056107|77|1",
                                        "9100|202501|2000|False|056107|77|2"}));
    // The deduction hangs on its record by BDCODCONSOLID. The single row, joined to the 9000,
    // shows that a deduction of type 11 is not repeated under the 9030 or the 9100.
    EXPECT_EQ(Linhas("select D.BDTPREND, D.BDVLR, D.BDDTNASCTO, C.BDTIPOCALCFIR from KRH_ESOCIAL_INFOIRRF_DEP D "
                     "join KRH_ESOCIAL_CONSOLIDIRRF C on C.BDCODCONSOLID = D.BDCODCONSOLID"),
              (std::vector<std::string>{"11|189.59|10/03/2015|9000"}));
    EXPECT_TRUE(Linhas(cFicha).empty());
    // A table name that is not an identifier is refused, and nothing is written.
    EXPECT_NE(Importar({{Chave(cCol, 0, 78), wXML}}, "X; drop table T")[0].Erro, "");
}

// Reads through the view instead of the tables, because a dependant is useful to the registration
// only if its own row and its month row agree. The second dependant has its own name and birth
// date, so data mixed up between the two would show.
TEST_F(Importacao5002, DependenteImportadoApareceNoCadastroComNomeCpfENascimento) {
    const std::string wXML = Retorno(cCpf, "2025-01")
                                 .Consolid({})
                                 .Dependente({cCpfDep})
                                 .Dependente({cCpfDep2, "OUTRA FILHA", "2018-07-20"})
                                 .Deducao({"056107", 11, cCpfDep, "189.59"})
                                 .Deducao({"056107", 11, cCpfDep2, "189.59"})
                                 .XML();
    ASSERT_EQ(Importar({{Chave(cCol, 0, 77), wXML}})[0].Erro, "");
    // What the admission reads of the worker's dependants: the dependant's own row with the
    // flags of the month.
    EXPECT_EQ(Linhas("select BDNOMEDPN, BDCPFDPN, BDDATANASCDPN, BDPARENESCODPN, BDDEPIRDPN, BDREFDPN from "
                     "VW_KRH_EMP_TDEP_REF_ESOCIAL where BDCODEMP = 10 and BDCODCOL = 1 order by BDCODDPN"),
              (std::vector<std::string>{"FILHO TESTE|987.654.321-00|10/03/2015|3|TRUE|202412",
                                        "OUTRA FILHA|111.222.333-96|20/07/2018|3|TRUE|202412"}));
}

TEST_F(Importacao5002, DependenteJaCadastradoPeloCpfNaoEhCriadoDeNovo) {
    // As the registration keeps it: the CPF in the dependant's own row (masked or in digits),
    // none in its month rows.
    for (const char* wCpfCadastro : {"987.654.321-00", "98765432100"}) {
        SCOPED_TRACE(wCpfCadastro);
        // Both formats run on the same database, so what the previous round left has to go first;
        // otherwise the second format would find the dependant of the first. Month rows are
        // removed before the dependants they belong to.
        Executar("delete from KRH_EMP_TDEP_REF");
        Executar("delete from KRH_EMP_TDEP");
        Executar(
            "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN, BDNOMEDPN, BDCPFDPN, BDDATANASCDPN) values (?, ?, "
            "4, 'JOAO CADASTRADO', ?, '2015-03-10')",
            {cEmp, cCol, wCpfCadastro});
        // The earlier month has only the family-allowance flag. That flag must reappear in the
        // payroll month, which tells a copied row from one created with the income-tax flag alone.
        Executar(
            "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDSALFAMDPN) values (?, ?, 4, "
            "202401, 'TRUE')",
            {cEmp, cCol});
        const std::string wXML = Retorno(cCpf, "2025-01")
                                     .Consolid({})
                                     .Dependente({cCpfDep})
                                     .Deducao({"056107", 11, cCpfDep, "189.59"})
                                     .XML();
        ASSERT_EQ(Importar({{Chave(cCol, 0, 77), wXML}})[0].Erro, "");
        // Still a single dependant, with the registered code and name: the name that comes in the
        // return does not overwrite the one on file.
        EXPECT_EQ(Linhas("select BDCODDPN, BDNOMEDPN from KRH_EMP_TDEP"),
                  (std::vector<std::string>{"4|JOAO CADASTRADO"}));
        // Its month row copied into the payroll month with the income-tax flag.
        EXPECT_EQ(Linhas("select BDCODDPN, BDREFDPN, BDSALFAMDPN, BDDEPIRDPN from KRH_EMP_TDEP_REF order by BDREFDPN"),
                  (std::vector<std::string>{"4|202401|TRUE|FALSE", "4|202412|TRUE|TRUE"}));
    }
}

// Each revenue code accepts its own income types for dependants and for alimony. The cases pair
// types that count with types that do not, and the expected row shows 0 where a deduction must be
// ignored.
TEST_F(Importacao5002, CodigosDeReceita356201e188901ComDeducoes) {
    // Id only labels the failure messages; Ficha is the whole expected row, in the column order of
    // cFicha.
    struct TCaso {
        const char* Id;
        std::string CRMen;
        std::vector<TDeducaoTeste> Deducoes;
        std::string Ficha;
    };
    const std::vector<TCaso> wCasos = {
        // 9500: the dependant of income type 11 and the alimony of type 14 count.
        {"356201",
         "356201",
         {{"356201", 11, cCpfDep, "189.59"}, {"356201", 14, cCpfDep2, "300.00", true}},
         "9500|202412|202501|4000|550|280|0|189.59|300|01/01/2025|260"},
        // The alimony of type 11 is not the 9500's, nor a dependant of type 14.
        {"356201 outros tipos",
         "356201",
         {{"356201", 14, cCpfDep, "189.59"}, {"356201", 11, cCpfDep2, "300.00", true}},
         "9500|202412|202501|4000|550|280|0|0|0|01/01/2025|260"},
        // 9010 (RRA): the alimony of type 18 counts; no dependant deduction goes with it.
        {"188901",
         "188901",
         {{"188901", 18, cCpfDep, "189.59"}, {"188901", 18, cCpfDep2, "300.00", true}},
         "9010|202412|202501|4000|550|280|0|0|300|01/01/2025|260"},
    };
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        // Only the code, the base and the tax are set; the 550 of social security in the expected
        // rows comes from the builder's defaults.
        TConsolidTeste wTotais;
        wTotais.CRMen = c.CRMen;
        wTotais.RendTrib = "4000.00";
        wTotais.CRMenValor = "280.00";
        TRetornoTeste r = Retorno(cCpf, "2025-01").Consolid(wTotais).Dependente({cCpfDep});
        for (const TDeducaoTeste& d : c.Deducoes) r.Deducao(d);
        // The cases share one key and nothing is deleted between them, so the third must also
        // remove the 9500 left by the second before its 9010 can be the only row.
        const auto x = Importar({{Chave(cCol, 0, 77), r.XML()}});
        ASSERT_EQ(x[0].Erro, "");
        // The month's records are replaced by each import.
        EXPECT_EQ(Linhas(cFicha), (std::vector<std::string>{c.Ficha}));
    }
}

// Two processes in one return must not be merged: each keeps its number, months and lawyers.
TEST_F(Importacao5002, DoisProcessosRRANoMesmoRetorno) {
    TConsolidTeste c;
    c.CRMen = "188901";
    const std::string wXML = Retorno(cCpf, "2025-03")
                                 .Consolid(c)
                                 .RRA({1, "11111111111111111", "12.0", {{"11122233396", "100.00"}}})
                                 .RRA({2, "22222222222222222", "6.5", {{"11222333000181", "50.00"}}})
                                 .XML();
    ASSERT_EQ(Importar({{Chave(cCol, 0, 80), wXML}})[0].Erro, "");
    // One period per process, each with its own lawyers' fees and months.
    EXPECT_EQ(
        Linhas("select BDTIPOPROC, BDNUMEROPROC, BDREFINI, BDREFFIM, BDTOTDESPADV from KRHF_BASE_TPERIODORRA "
               "order by BDNUMEROPROC"),
        (std::vector<std::string>{"1|11111111111111111|202312|202412|100", "2|22222222222222222|202406|202412|50"}));
    EXPECT_EQ(
        Linhas("select P.BDNUMEROPROC, A.BDCPFCNPJ, A.BDVALORPAGO from KRHF_BASE_TPERIODORRA_ADV A join "
               "KRHF_BASE_TPERIODORRA P on P.BDCODPERRRA = A.BDCODPERRRA order by P.BDNUMEROPROC"),
        (std::vector<std::string>{"11111111111111111|111.222.333-96|100", "22222222222222222|11.222.333/0001-81|50"}));
    // The record points to the first process.
    EXPECT_EQ(Linhas("select P.BDNUMEROPROC from KRHF_EMP_TFICHAIRRF F join KRHF_BASE_TPERIODORRA P on "
                     "P.BDCODPERRRA = F.BDCODPERRRA"),
              (std::vector<std::string>{"11111111111111111"}));
}

TEST_F(Importacao5002, PlanosEReembolsosUmaVezPorEvento) {
    // 056107 gives the records 9000 and 9100, both with complementary data: the plans and
    // reimbursements go with the first only.
    const std::string wXML = Retorno(cCpf, "2025-01")
                                 .Consolid(ComAbono())
                                 .Dependente({cCpfDep})
                                 .Plano({"11222333000181", "123456", "250.00", {{cCpfDep, "80.00"}}})
                                 .Reembolso({})
                                 .XML();
    ASSERT_EQ(Importar({{Chave(cCol, 0, 77), wXML}}, "KRH_ESOCIAL_CONSOLIDIRRF")[0].Erro, "");
    // Type 1 is the worker's own amount and type 2 the dependant's. Had the plan been repeated for
    // the 9100, there would be four rows here instead of two.
    EXPECT_EQ(Linhas("select BDTIPOCALCFIR, BDTIPOREGISTRO, BDVLRSAUDE from KRH_ESOCIAL_INFOIRRF_PLANSAU order by "
                     "BDTIPOREGISTRO"),
              (std::vector<std::string>{"9000|1|250", "9000|2|80"}));
    EXPECT_EQ(Linhas("select BDTIPOCALCFIR, BDTIPOREGISTRO, BDNRINSC, BDVLRREEMB from KRH_ESOCIAL_INFOIRRF_REEMBMED"),
              (std::vector<std::string>{"9000|1|00.011.122/2333-96|120"}));
}

// The same CPF can belong to a worker and to a third party, and the key may then carry both codes.
// These cases fix who receives the return: revenue code 058806 makes it the third party, and so
// does a key with the same code in both positions; otherwise it is the worker.
TEST_F(Importacao5002, Codigo058806TornaAutonomoQuemETrabalhadorETerceiro) {
    // Fichas and Terceiros are the numbers of rows expected in the worker's and in the third
    // party's record tables; in each case exactly one of them is 1.
    struct TCaso {
        const char* Id;
        int Col, Ter;
        std::string CRMen;
        size_t Fichas, Terceiros;
    };
    const std::vector<TCaso> wCasos = {
        {"058806 com os dois códigos", cCol, cTer, "058806", 0, 1},
        {"056111 com os dois códigos", cCol, cTer, "056111", 1, 0},
        {"056111 com o mesmo código", cTer, cTer, "056111", 0, 1},
    };
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        // Clears the tables counted below, so that each case counts only its own rows. The alimony
        // beneficiaries are deliberately not in the list: the check after the loop looks at what
        // the three cases left together.
        for (const char* t : {"KRHF_EMP_TFICHAIRRF_TERC", "KRH_BASE_TSERVTERC", "KRHF_EMP_TFICHAIRRF"})
            Executar(std::string("delete from ") + t);
        TConsolidTeste wTotais;
        wTotais.CRMen = c.CRMen;
        const std::string wXML = Retorno(cCpf, "2025-01")
                                     .Consolid(wTotais)
                                     .Dependente({cCpfDep})
                                     .Deducao({c.CRMen, 11, cCpfDep2, "300.00", true})
                                     .XML();
        ASSERT_EQ(Importar({{Chave(c.Col, c.Ter, 79), wXML}})[0].Erro, "");
        EXPECT_EQ(Linhas("select BDBASEIRFIR from KRHF_EMP_TFICHAIRRF").size(), c.Fichas);
        EXPECT_EQ(Linhas("select BDBASEIR from KRHF_EMP_TFICHAIRRF_TERC").size(), c.Terceiros);
    }
    // A self-employed person gets no alimony beneficiary; the worker of the 056111 case did.
    EXPECT_EQ(Linhas("select BDCODCOL, BDCPFBENEF from KRH_EMP_TCOLCON_BENEF"),
              (std::vector<std::string>{"1|111.222.333-96"}));
}

// Checks the text a user reads: a Portuguese explanation first, then the technical cause after
// "Detalhe:". The first half uses a rejected save, the second a value that cannot be read.
TEST_F(Importacao5002, FalhasExplicadasEmPortuguesComODetalhe) {
    TImporta5002Falha wImp(nullptr);
    const auto r = Importar({{Chave(cCol, 0, 77), Retorno(cCpf, "2025-01").Consolid({}).XML()}},
                            TImporta5002::cTabelaFicha, &wImp);
    // rfind with position 0 can match only at the start of the text, so comparing it with 0 means
    // "begins with": the explanation must come before any detail.
    EXPECT_EQ(r[0].Erro.rfind("o banco de dados não aceitou a gravação do retorno, e nada dele foi gravado. ", 0), 0u)
        << r[0].Erro;
    // The engine's own words stay as the detail.
    EXPECT_NE(r[0].Erro.find("Detalhe: O banco de dados não aceitou a operação."), std::string::npos) << r[0].Erro;
    EXPECT_NE(r[0].Erro.find("BDCODEMP"), std::string::npos) << r[0].Erro;
    // A value the reader cannot take: what to do, and the reader's words.
    std::string wRuim = Retorno(cCpf, "2025-01").Consolid({}).XML();
    // Swaps the first payment type from 1 to x, nine characters for nine, leaving the document
    // well formed so that the failure comes from reading the number and not from parsing the XML.
    wRuim.replace(wRuim.find("<tpPgto>1"), 9, "<tpPgto>x");
    const auto v = Importar({{Chave(cCol, 0, 78), wRuim}});
    EXPECT_EQ(v[0].Erro.rfind("o retorno traz um valor que não pode ser lido, e nada dele foi gravado. Confira", 0), 0u)
        << v[0].Erro;
    EXPECT_NE(v[0].Erro.find("Detalhe: Valor inteiro inválido em <tpPgto>: 'x'"), std::string::npos) << v[0].Erro;
}
