// The third parties of the pay events: their CPF, their contracts of the same CPF, the third
// parties of a month and the calculation rows of their services.
#include "uTerceirosFolha.h"

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "uFragmentosSQL.h"

namespace terceiros {

namespace {

// Builds and runs the queries that tie third parties to a CPF and to their calculations in a
// month. The SQL pieces hold unnamed "?" marks, so a text and its values must be changed together:
// FiltroCpf goes with ParametrosCpf, and SqlCalculosDoCpf with ParametrosCalculosDoCpf. CPFs and
// dates travel as parameters, while the company list is part of the text and must already be a
// comma-separated list of codes. Where a function takes prPorPagamento, DataDoMes turns it into
// the date column that places a calculation in the month. This test checks length and digits, not
// the CPF's check digits.
bool EhCpf(const std::string& s) {
    if (s.size() != 11) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// The month of the calculation: its service's date, or its income-tax payment date.
std::string DataDoMes(bool prPorPagamento) {
    // The result names the aliases C and S, so a query using it must join the calculation as C and
    // the service as S.
    return prPorPagamento ? "C.BDDATAIRRFESOCIAL" : "S.BDDATASERV";
}

// A calculation of third party T.BDCODTER in the companies prEmpresas within the month.
std::string ExisteCalculo(const std::string& prEmpresas, bool prPorPagamento) {
    // Refers to alias T of the outer query and leaves two "?" for the first and last day. Using
    // exists rather than a join lists a third party once, however many services it has in the
    // month.
    return "exists (select 1 from KRHF_BASE_CALC_TERC C join KRH_BASE_TSERVTERC S on S.BDCODEMP = C.BDCODEMP and "
           "S.BDCODTER = C.BDCODTER and S.BDCODSERV = C.BDCODSERV where C.BDCODTER = T.BDCODTER and C.BDCODEMP in (" +
           prEmpresas + ") and " + DataDoMes(prPorPagamento) + " between ? and ?)";
}

}  // namespace

std::string FiltroCpf() {
    return "(T.BDCGCTER in (?, ?) or T.BDCPFMEITER in (?, ?))";
}

std::vector<Variant> ParametrosCpf(const std::string& prCpf) {
    const std::string wMascara = TCNPJ_CPF_CEI_CAEPF_QDR::GetMascara_CCNPJ_CCPF_CCEI_CAEPF(prCpf);
    // The order repeats the filter's: plain and masked for BDCGCTER, then plain and masked for
    // BDCPFMEITER.
    return {Variant(prCpf), Variant(wMascara), Variant(prCpf), Variant(wMascara)};
}

std::string CpfDoTerceiro(int prCodTer) {
    TSQLMGRPool q;
    q->CommandTextParams("select BDCPFMEITER, BDCGCTER from TTERCEIRO where BDCODTER = ?", {Variant(prCodTer)}, eaNone);
    if (q->IsEmpty()) return "";
    const std::string wMei = q->FN("BDCPFMEITER").AsString();
    const std::string w = SemPontuacao(wMei.size() == 14 ? wMei : q->FN("BDCGCTER").AsString());
    // A company's 14-digit document fails EhCpf here, so callers receive either eleven digits or
    // "".
    return EhCpf(w) ? w : "";
}

TContratoCpf ContratoDoCpf(const std::string& prEmpresas, const std::string& prCpf) {
    TContratoCpf r;
    // An empty company list would produce "in ()", which is not valid SQL, so it must return
    // before the query. The result is then {0, 0}, the same as for a person without a contract.
    if (prCpf.empty() || prEmpresas.empty()) return r;
    TSQLMGRPool q;
    q->CommandTextParams("select first 1 BDCODEMP, BDCODCOL from KRH_EMP_TCOLCON where BDCODEMP in (" + prEmpresas +
                             ") and BDCPFCOL in (?, ?) order by BDCODEMP, BDCODCOL",
                         {Variant(prCpf), Variant(TCNPJ_CPF_CEI_CAEPF_QDR::GetMascara_CCNPJ_CCPF_CCEI_CAEPF(prCpf))},
                         eaNone);
    if (q->IsEmpty()) return r;
    r.Empresa = q->FN("BDCODEMP").AsInteger();
    r.Colaborador = q->FN("BDCODCOL").AsInteger();
    return r;
}

std::vector<TTerceiroMes> TerceirosDoMes(int prEmpresa, TDateTime prIni, TDateTime prFim, bool prPorPagamento) {
    std::vector<int> wCodigos;
    {
        // The inner scope gives this query back before CpfDoTerceiro takes one of its own for each
        // code, so the two are not held at the same time.
        TSQLMGRPool q;
        q->CommandTextParams("select T.BDCODTER from TTERCEIRO T where " +
                                 ExisteCalculo(IntSQL(prEmpresa), prPorPagamento) + " order by T.BDCODTER",
                             {Variant::FromDate(prIni), Variant::FromDate(prFim)}, eaNone);
        for (q->First(); !q->Eof(); q->Next()) wCodigos.push_back(q->FN("BDCODTER").AsInteger());
    }
    std::vector<TTerceiroMes> w;
    // A third party without a CPF stays in the list with "", so the caller has to decide what to
    // do with it.
    for (const int c : wCodigos) w.push_back({c, CpfDoTerceiro(c)});
    return w;
}

int EmpresaDoTerceiro(const std::string& prEmpresas, const std::string& prCpf, TDateTime prIni, TDateTime prFim,
                      bool prPorPagamento) {
    if (prCpf.empty() || prEmpresas.empty()) return 0;
    // The four CPF values go before the two dates because FiltroCpf stands before the "between" in
    // the text.
    std::vector<Variant> p = ParametrosCpf(prCpf);
    p.insert(p.end(), {Variant::FromDate(prIni), Variant::FromDate(prFim)});
    TSQLMGRPool q;
    q->CommandTextParams(
        "select first 1 C.BDCODEMP from KRHF_BASE_CALC_TERC C join TTERCEIRO T on T.BDCODTER = C.BDCODTER join "
        "KRH_BASE_TSERVTERC S on S.BDCODEMP = C.BDCODEMP and S.BDCODTER = C.BDCODTER and S.BDCODSERV = C.BDCODSERV "
        "where " +
            FiltroCpf() + " and C.BDCODEMP in (" + prEmpresas + ") and " + DataDoMes(prPorPagamento) +
            " between ? and ? order by C.BDCODEMP",
        p, eaNone);
    // Ordering by company makes the choice repeatable: with calculations in companies 2 and 5, the
    // answer is 2.
    return q->IsEmpty() ? 0 : q->FN("BDCODEMP").AsInteger();
}

bool HaCalculoNoMes(const std::string& prEmpresas, TDateTime prIni, TDateTime prFim, bool prPorPagamento) {
    if (prEmpresas.empty()) return false;
    // TTERCEIRO is not joined, so third parties without a CPF count here too.
    return TSQLMGRPool::ExisteLinha(
        "select first 1 1 from KRHF_BASE_CALC_TERC C join KRH_BASE_TSERVTERC S on S.BDCODEMP = C.BDCODEMP and "
        "S.BDCODTER = C.BDCODTER and S.BDCODSERV = C.BDCODSERV where C.BDCODEMP in (" +
            prEmpresas + ") and " + DataDoMes(prPorPagamento) + " between ? and ?",
        {Variant::FromDate(prIni), Variant::FromDate(prFim)});
}

std::string SqlCalculosDoCpf(const std::string& prEmpresas) {
    // Items are joined with an inner join, so a service without items gives no row, while the left
    // joins keep an item whose version, nature or category is missing, with nulls. A blank
    // establishment or lotação code falls back to the head office's, and a head office code of 0
    // or null makes the company its own. BDREFDEMONSTRATIVO comes from the service date:
    // 15/03/2024 gives 2024 * 100 + 3 = 202403.
    return "select 'FN' BDTIPO, C.BDCODEMP, C.BDCODTER BDCODCOL, I.BDCODVER, coalesce(I.BDREFAUXILIAR, 0) BDREFAUXV, "
           "coalesce(I.BDREFERENCIA, 0) BDREFVR, coalesce(I.BDVALOR, 0) BDVAL, VER.BDCLAVER, VERR.BDTIPOREFVER, "
           "coalesce(VERR.BDPERCHEVER, 0) BDHEVER, RUB.BDCHAVE, "
           "case when coalesce(EMP.BDCODESTAB, '') <> '' then EMP.BDCODESTAB else MAT.BDCODESTAB end BDINSCLOTACAO, "
           "case when coalesce(EMP.BDCODLOTACAO, '') <> '' then EMP.BDCODLOTACAO else MAT.BDCODLOTACAO end "
           "BDCODLOTACAO, extract(year from S.BDDATASERV) * 100 + extract(month from S.BDDATASERV) "
           "BDREFDEMONSTRATIVO, S.BDDATASERV, S.BDCODSERV, S.BDDATASERV BDDATAFOLHA, FG.BDCATEGORIAESOCIAL, "
           "C.BDLIQUIDO, VERR.BDTIPOCODVER, VERR.BDIRVER, VERR.BDRENDISENTOIRVER, VERR.BDINDRESC "
           "from KRHF_BASE_CALC_TERC C "
           "join TTERCEIRO T on T.BDCODTER = C.BDCODTER "
           "join KRH_BASE_TSERVTERC S on S.BDCODEMP = C.BDCODEMP and S.BDCODTER = C.BDCODTER and S.BDCODSERV = "
           "C.BDCODSERV "
           "join KRHF_BASE_ITEMS_CALCTERC I on I.BDCODEMP = C.BDCODEMP and I.BDCODTER = C.BDCODTER and I.BDCODSERV = "
           "C.BDCODSERV "
           "join TEMPRESAS EMP on EMP.BDCODEMP = C.BDCODEMP "
           "left join TEMPRESAS MAT on MAT.BDCODEMP = coalesce(nullif(EMP.BDCODMATRIZ, 0), EMP.BDCODEMP) "
           "left join KRH_BASE_TVERBAS VER on VER.BDCODVER = I.BDCODVER "
           "left join VW_KRH_BASE_TVERBAS_REF VERR on VERR.BDCODVER = I.BDCODVER "
           "left join KRH_BASE_TRUBRICAESOCIAL_VER RUB on RUB.BDCODVER = I.BDCODVER "
           "left join KRHF_BASE_TTERC_FGTSGPS FG on FG.BDCODTER = C.BDCODTER and FG.BDREFTERC = " +
           RefEmVigorSQL("KRHF_BASE_TTERC_FGTSGPS", "X", "BDREFTERC", "X.BDCODTER = C.BDCODTER", "?") + " where " +
           FiltroCpf() + " and C.BDCODEMP in (" + prEmpresas +
           ") and S.BDDATASERV between ? and ? "
           "order by C.BDCODEMP, C.BDCODTER, S.BDDATASERV, S.BDCODSERV, I.BDCODVER";
}

std::vector<Variant> ParametrosCalculosDoCpf(const std::string& prCpf, int prRef, TDateTime prIni, TDateTime prFim) {
    // The month comes first because its "?" sits in the category join, ahead of the where clause.
    // With four CPF values and two dates after it, the text takes seven parameters.
    std::vector<Variant> p = {Variant(prRef)};
    const std::vector<Variant> c = ParametrosCpf(prCpf);
    p.insert(p.end(), c.begin(), c.end());
    p.insert(p.end(), {Variant::FromDate(prIni), Variant::FromDate(prFim)});
    return p;
}

int NaturezaAtividade(int prVinculo) {
    const int v = prVinculo;
    // Codes 2, 3, 12 and 13 give 2 and the rest of 0 to 18 give 1. Negative codes and those from
    // 19 up fall through to 0.
    if (v == 2 || v == 3 || v == 12 || v == 13) return 2;
    if (v == 0 || v == 1 || (v >= 4 && v <= 11) || (v >= 14 && v <= 18)) return 1;
    return 0;
}

}  // namespace terceiros
