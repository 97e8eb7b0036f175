// The demo's payroll cases beside the monthly payroll.
#include "uDemoCasosFolha.h"

#include <tuple>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "uGeracaoeSocial.h"

namespace {

// Each call takes its own TSQLMGRPool and runs one statement, binding prParametros to the question
// marks in order. The empty default serves statements made of literals alone, such as the
// KRH_BASE_TPREPRESC one below.
void Executar(const std::string& prSQL, const std::vector<Variant>& prParametros = {}) {
    TSQLMGRPool q;
    q->CommandTextParams(prSQL, prParametros, eaExecute);
}

// Arguments run year, month, day: D(2024, 1, 31) is 2024-01-31.
Variant D(int a, int m, int d) {
    return Variant::FromDate(EncodeDate(a, m, d));
}

// One run and its summary line: "S-XXXX: N evento(s) gravado(s) (what), R recusado(s)".
std::string Gerar(TParametrosGeracaoeSocial p, const std::string& prNota) {
    // p is a copy, so setting the user here leaves the caller's parameters as they were;
    // DemoDecimoTerceiro goes on using its own for a second run.
    p.Usuario = 1;
    const std::string wCodigo = TipoArquivoeSocialToStr(p.Tipo);
    const TResultadoGeracaoeSocial r = TGeracaoeSocial::Executar(p);
    // A run that did not conclude gives its failure text in place of the counts.
    if (!r.Concluida) return wCodigo + ": falhou: " + r.Falha;
    return wCodigo + ": " + std::to_string(r.EventosGravados) + " evento(s) gravado(s) (" + prNota + "), " +
           std::to_string(r.DocumentosRejeitados) + " recusado(s)";
}

// The seeding and the generation must mean the same workers, so both take the codes from here.
const int cTemporario = 5, cTransferido = 6;

}  // namespace

void SemearCasosDaFolha(int prEmpresa) {
    const Variant E(prEmpresa);
    // The 13th salary of 2023 of the temporary worker, hired in October.
    Executar("insert into KRHF_EMP_T13SAL (BDCODEMP, BDCODCOL, BDREF13, BDDATAPGTO13) values (?, ?, 202312, ?)",
             {E, Variant(cTemporario), D(2023, 12, 20)});
    Executar(
        "insert into KRHF_EMP_TVERBA13 (BDCODEMP, BDCODCOL, BDREF13, BDCODVER, BDVALV13, BDREFV13, BDREFAUXV13) "
        "values (?, ?, 202312, 500, 470.00, 3, 0)",
        {E, Variant(cTemporario)});
    // The teacher leaves on 2024-01-31 for another company of the group.
    Executar(
        "update or insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCRICAO, BDCODMOTESRESC, BDINIPRES, BDAVPREPRES) "
        "values (11, 'Transferência para empresa do grupo', 11, 1, 0) matching (BDCODPRES)");
    // BDCODPRES 11 points to the reason row written just above. With 0 indemnified days, the
    // projected notice date is the termination date itself, so all five dates are 2024-01-31.
    Executar(
        "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDDATAPAGRESCISAO, BDCODPRES, "
        "BDDIASINDENIZADOS, BDDIASTRABALHADOS, BDPROJECAOAVISO, BDDATAAVPREVIO, BDDATANOTIF, BDINDPENALIM, "
        "BDPERFGTSRESC, BDVALFGTSRESC) values (?, ?, ?, ?, 11, 0, 24, ?, ?, ?, 0, 0, 0)",
        {E, Variant(cTransferido), D(2024, 1, 31), D(2024, 1, 31), D(2024, 1, 31), D(2024, 1, 31), D(2024, 1, 31)});
    // The intermittent worker's call, and its payroll: three days' pay less INSS.
    const Variant C(cDemoIntermitente);
    // Call 1 ties the three inserts together: the call, its payroll header and the payroll items
    // all carry BDCODCONTTI 1.
    Executar(
        "insert into KRH_EMP_TINTERMITENTE (BDCODEMP, BDCODCOL, BDCODCONTTI, BDCODCONTESOCIAL, BDDESCCONTRATOTI, "
        "BDDATAINISERVTI, BDDATAFIMSERVTI, BDDATAPAGTI) values (?, ?, 1, 'CONV-2024-01', 'ENCOMENDAS DA "
        "SEMANA', ?, ?, ?)",
        {E, C, D(2024, 1, 15), D(2024, 1, 17), D(2024, 1, 25)});
    Executar("insert into KRHF_EMP_TFOLHAINT (BDCODEMP, BDCODCOL, BDREFFN, BDCODCONTTI) values (?, ?, 202401, 1)",
             {E, C});
    // INSS is 7.5% of the pay: 270.00 x 0.075 = 20.25, which leaves 249.75. Nothing computes it
    // here, so a new pay value needs a new deduction.
    for (const auto& [wVerba, wValor, wQtd] : {std::tuple<int, double, double>{10, 270, 24}, {900, 20.25, 7.5}})
        Executar(
            "insert into KRHF_EMP_TVERBAINT (BDCODEMP, BDCODCOL, BDREFFN, BDCODCONTTI, BDCODVER, BDVALVFN, BDREFVFN, "
            "BDREFAUXVFN) values (?, ?, 202401, 1, ?, ?, ?, 0)",
            {E, C, Variant(wVerba), Variant(Currency::FromDouble(wValor)), Variant(Currency::FromDouble(wQtd))});
}

// SemearCasosDaFolha must have run before, since the termination row comes from there. The date in
// the summary is fixed text and has to follow the seeded one.
std::string DemoTransferencia(int prEmpresa) {
    TParametrosGeracaoeSocial p;
    p.Empresa = prEmpresa;
    p.Tipo = taesS2299Deslig;
    p.Colaborador = cTransferido;
    p.Referencia = 202401;
    return Gerar(p, "transferência da colaboradora " + std::to_string(cTransferido) +
                        " para empresa do grupo em 2024-01-31, a folha do mês no S-1200");
}

std::vector<std::string> DemoDecimoTerceiro(int prEmpresa) {
    TParametrosGeracaoeSocial p;
    p.Empresa = prEmpresa;
    p.Tipo = taesS1200Remun;
    p.Referencia = 202312;
    // With the annual flag, 202312 asks for the 13th salary of 2023 and not for December's monthly
    // pay.
    p.ApuracaoAnual = true;
    std::vector<std::string> w = {Gerar(p, "13º salário de 2023 da colaboradora " + std::to_string(cTemporario))};
    p.Tipo = taesS1210Pgtos;
    // The same parameters serve the second run, so the annual flag must be taken back: the
    // payments go by month, and 2023-12-20 falls in 202312.
    p.ApuracaoAnual = false;
    w.push_back(Gerar(p, "pagamento do 13º salário em 2023-12-20"));
    return w;
}
