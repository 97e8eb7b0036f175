// The demo's termination.
#include "uDemoDesligamento.h"

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "uArquivoEventosConsultas.h"
#include "uGeracaoeSocial.h"

namespace {

const int cModelo = 6;  // the worker whose contract rows the new one copies
const int cDesligado = 20;

void Executar(const std::string& prSQL, const std::vector<Variant>& prParametros = {}) {
    TSQLMGRPool q;
    q->CommandTextParams(prSQL, prParametros, eaExecute);
}

// Copies the model worker's rows of prTabela to the new worker, column by column.
void CopiarLinhas(int prEmpresa, const std::string& prTabela) {
    // The column list comes from the database catalogue, so a column added to the table is copied
    // with no change here. For columns BDCODEMP, BDCODCOL and X, the statement inserts into those
    // three and selects BDCODEMP, 20, X from the model's rows.
    TSQLMGRPool q;
    // Firebird pads the names in its system tables with blanks; without the trim, the comparison
    // with BDCODCOL below would depend on the padding. The name bound here must be in upper case,
    // as the catalogue stores unquoted names.
    q->CommandTextParams(
        "select trim(RDB$FIELD_NAME) as C from RDB$RELATION_FIELDS where RDB$RELATION_NAME = ? order by "
        "RDB$FIELD_POSITION",
        {Variant(prTabela)}, eaNone);
    // Both lists grow in the same pass, so a column and its value hold the same position; only
    // BDCODCOL gets a literal in place of its own name.
    std::string wColunas, wValores;
    for (q->First(); !q->Eof(); q->Next()) {
        const std::string c = q->FN("C").AsString();
        wColunas += (wColunas.empty() ? "" : ", ") + c;
        wValores += (wValores.empty() ? "" : ", ") + (c == "BDCODCOL" ? IntSQL(cDesligado) : c);
    }
    // Table and column names cannot be bound as parameters, so they are joined into the text. A
    // model worker without rows in the table copies nothing and raises no error.
    Executar("insert into " + prTabela + " (" + wColunas + ") select " + wValores + " from " + prTabela +
                 " where BDCODEMP = ? and BDCODCOL = ?",
             {Variant(prEmpresa), Variant(cModelo)});
}

}  // namespace

// The order matters: the copy comes first because the updates address worker 20's rows and would
// change nothing before they exist; the payrolls, the loan and the termination follow, and the
// generation runs last, over the finished data.
std::vector<std::string> DemoDesligamento(int prEmpresa) {
    const Variant E(prEmpresa), C(cDesligado);
    for (const char* t :
         {"KRH_EMP_TCOLCON", "KRH_EMP_TCOLCON_CAD", "KRH_EMP_TCOLCON_FIS", "KRH_EMP_TCOL_HIST", "KRH_EMP_TCOL_ADM",
          "KRH_EMP_TCOL_ADMREF", "KRH_EMP_TCOL_VINC", "KRHF_EMP_TCOLCON_FGTSGPS", "KRH_EMP_TCOL_VINCDIA",
          "KRH_EMP_TCOLCON_CALCDIA", "KRHF_EMP_TCOL_CALC", "KRH_EMP_TCOLCON_PARTIDA", "KRHF_EMP_TPREPFN"})
        CopiarLinhas(prEmpresa, t);
    const Variant wAdmissao = Variant::FromDate(EncodeDate(2023, 6, 1));
    // The copy still carries the model's CPF, registration and hiring date, which must become the
    // new worker's own.
    Executar(
        "update KRH_EMP_TCOLCON set BDCPFCOL = '714.602.380-01', BDMATRICULA = 'DEMO-20', BDDATAADMCOL = ? where "
        "BDCODEMP = ? and BDCODCOL = ?",
        {wAdmissao, E, C});
    Executar(
        "update KRH_EMP_TCOLCON_CAD set BDNOMCOL = 'PEDRO BALCONISTA', BDREFCOL = 202306 where BDCODEMP = ? and "
        "BDCODCOL = ?",
        {E, C});
    // The copied history would otherwise start in the model's month. These tables are keyed by
    // month, so 2023-06-01 becomes 202306; the update touches all of worker 20's rows in the
    // table.
    for (const char* t : {"KRH_EMP_TCOL_ADMREF", "KRH_EMP_TCOL_VINC", "KRHF_EMP_TCOL_CALC"})
        Executar(std::string("update ") + t + " set BDREFCOL = 202306 where BDCODEMP = ? and BDCODCOL = ?", {E, C});
    Executar(
        "update KRHF_EMP_TCOLCON_FGTSGPS set BDREFCOL = 202306, BDDATAOPCAOFGTSCOL = ? where BDCODEMP = ? and "
        "BDCODCOL = ?",
        {wAdmissao, E, C});
    // These two tables hold a full date instead of a month, so they take the hiring date itself.
    for (const char* t : {"KRH_EMP_TCOL_VINCDIA", "KRH_EMP_TCOLCON_CALCDIA"})
        Executar(std::string("update ") + t + " set BDDATACOL = ? where BDCODEMP = ? and BDCODCOL = ?",
                 {wAdmissao, E, C});
    Executar("update KRHF_EMP_TPREPFN set BDREFFN = 202306, BDDATAENTRADA = ? where BDCODEMP = ? and BDCODCOL = ?",
             {wAdmissao, E, C});

    // December's payroll, not yet reported, and January's up to the termination with the loan's
    // last instalment and the alimony.
    const char* const cFolha =
        "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN) values (?, ?, ?, ?)";
    // After the worker and the month, the parameters are the pay item, its value and its reference
    // quantity.
    const char* const cItem =
        "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN, BDREFVFN, BDREFAUXVFN) "
        "values (?, ?, ?, ?, ?, ?, 0)";
    auto M = [](double v) { return Variant(Currency::FromDouble(v)); };
    // December is paid on 2024-01-05, so the month of the pay and the month of its payment differ.
    Executar(cFolha, {E, C, Variant(202312), Variant::FromDate(EncodeDate(2024, 1, 5))});
    Executar(cItem, {E, C, Variant(202312), Variant(10), M(2350), M(30)});
    // 7.5% of 2350.00 is 176.25.
    Executar(cItem, {E, C, Variant(202312), Variant(900), M(176.25), M(7.5)});
    Executar(cFolha, {E, C, Variant(202401), Variant::FromDate(EncodeDate(2024, 1, 15))});
    // Twelve days up to the termination on the 12th: 2350.00 / 30 x 12 = 940.00. The deduction
    // below is 7.5% of that, 70.50.
    Executar(cItem, {E, C, Variant(202401), Variant(10), M(940), M(12)});
    Executar(cItem, {E, C, Variant(202401), Variant(900), M(70.5), M(7.5)});
    // The loan instalment: item 70 and the value 300 must agree with the loan and instalment rows
    // inserted below.
    Executar(cItem, {E, C, Variant(202401), Variant(70), M(300), M(0)});
    // Alimony of 30% on the gross 940.00 is 282.00; the termination row repeats the 30 in
    // BDPERFGTSRESC.
    Executar(cItem, {E, C, Variant(202401), Variant(30), M(282), M(30)});
    Executar(
        "insert into KRH_EMP_TPARCELAMENTOS (BDCODEMP, BDCODCOL, BDCODPARC, BDCODVER, BDCONTRATOPAR, BDDESCPAR, "
        "BDCODBAN, BDECONSIGNADO, BDEMPRCONSCOMGARFGTS, BDMATRICULAINSTCONS) values (?, ?, 1, 70, '20230077', "
        "'EMPRÉSTIMO COM GARANTIA DO FGTS', '104', TRUE, 'TRUE', '10400')",
        {E, C});
    // BDCODPARC 1 links the instalment to the loan above, and 202401 places it in the termination
    // month.
    Executar(
        "insert into KRH_EMP_TPARCELAMENTOS_ITENS (BDCODEMP, BDCODCOL, BDCODPARC, BDPARCELAPI, BDREFPI, "
        "BDVALORDESC_NOR, BDVALORDESC_FER, BDVALORDESC_ADS) values (?, ?, 1, 8, 202401, 300, 0, 0)",
        {E, C});
    // Dismissal without cause (eSocial reason 02) by the employer, notice paid.
    Executar(
        "update or insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCRICAO, BDCODMOTESRESC, BDINIPRES, BDAVPREPRES) "
        "values (2, 'Dispensa sem justa causa', 2, 1, 1) matching (BDCODPRES)");
    // The 33 indemnified days run from 2024-01-12 to the projected date: 12 + 33 = 45, less
    // January's 31 days, is 2024-02-14. Changing the termination date or the days means working
    // out that date again.
    Executar(
        "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDDATAPAGRESCISAO, BDCODPRES, "
        "BDDIASINDENIZADOS, BDDIASTRABALHADOS, BDPROJECAOAVISO, BDDATAAVPREVIO, BDDATANOTIF, BDINDPENALIM, "
        "BDPERFGTSRESC, BDVALFGTSRESC) values (?, ?, ?, ?, 2, 33, 0, ?, ?, ?, 1, 30, 0)",
        {E, C, Variant::FromDate(EncodeDate(2024, 1, 12)), Variant::FromDate(EncodeDate(2024, 1, 19)),
         Variant::FromDate(EncodeDate(2024, 2, 14)), Variant::FromDate(EncodeDate(2024, 1, 12)),
         Variant::FromDate(EncodeDate(2024, 1, 12))});

    // The worker's S-1200s are counted before and after the run, and the difference is what the
    // run added: 0 before and 1 after gives 1. The filter has no month, so it counts the worker's
    // S-1200s of any reference.
    ArquivoEventos::TFiltroEvento wS1200s = ArquivoEventos::DaEmpresa(prEmpresa);
    wS1200s.Colaborador = cDesligado;
    wS1200s.Tipo = taesS1200Remun;
    const int wS1200Antes = ArquivoEventos::Quantos(wS1200s);
    TParametrosGeracaoeSocial p;
    p.Tipo = taesS2299Deslig;
    p.Empresa = prEmpresa;
    p.Colaborador = cDesligado;
    p.Referencia = 202401;
    p.Usuario = 1;
    const TResultadoGeracaoeSocial r = TGeracaoeSocial::Executar(p);
    // On failure the line carries the reason alone; the rows seeded above are not removed here.
    if (!r.Concluida) return {"S-2299: falhou: " + r.Falha};
    const int wS1200 = ArquivoEventos::Quantos(wS1200s) - wS1200Antes;
    return {"S-2299: " + std::to_string(r.EventosGravados) + " evento(s) gravado(s) (dispensa do colaborador " +
            std::to_string(cDesligado) + " em 2024-01-12, e o S-1200 de 2023-12 que ela pede: " +
            std::to_string(wS1200) + "), " + std::to_string(r.DocumentosRejeitados) + " recusado(s), " +
            std::to_string(r.Erros) + " erro(s), " + std::to_string(r.Atencoes) + " de atenção"};
}
