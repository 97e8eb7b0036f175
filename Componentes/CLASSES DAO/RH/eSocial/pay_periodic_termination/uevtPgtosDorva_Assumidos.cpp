// The income-tax supplement of the payments taken over from another system: what the other
// system's import left beside each taken-over demonstrative, read for the person's CPF (stored
// with or without punctuation) in the company group.
#include <algorithm>
#include <set>

#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "uFragmentosSQL.h"
#include "uevtDadosEmpresa.h"
#include "uevtPgtosDorva.h"
#include "uevtVerbasPadrao_Interno.h"

using namespace pgtos;

namespace {

const int cNaturezaPensao = 9213;

}  // namespace

void TevtPgtosDorva::CarregaSuplementoAssumido(const std::vector<TPagamentoAssumido>& prPagos) {
    const std::string wMascara = TCNPJ_CPF_CEI_CAEPF_QDR::GetMascara_CCNPJ_CCPF_CCEI_CAEPF(FCPFBenef);
    const std::vector<Variant> wCpf = {Variant(FCPFBenef), Variant(wMascara)};
    TSQLMGRPool q;

    // Alimony (type 0) and dependant deductions under their revenue codes.
    q->CommandTextParams(
        "select BDCODRECEITA, coalesce(BDTIPO, 0) BDTIPO, BDVALOR, coalesce(BDTIPORENDIMENTO, 0) BDTIPORENDIMENTO, "
        "BDCPFBENEFICIARIO from KRH_EMP_TPENSAODEPIMPORTACAO where BDEMPRESA in (" +
            FEmpresas + ") and (BDCPFCOLAB = ? or BDCPFCOLAB = ?) order by BDEMPRESA, BDSEQ",
        wCpf, eaNone);
    for (q->First(); !q->Eof(); q->Next()) {
        const std::string wReceita = ReceitaSeisDigitos(q->FN("BDCODRECEITA").AsString());
        if (wReceita.empty()) continue;
        TDadosReceita& r = FDeducoes->GetObjReceita(wReceita);
        const std::string wBenef = q->FN("BDCPFBENEFICIARIO").AsString();
        const int wTipoRend = q->FN("BDTIPORENDIMENTO").AsInteger();
        if (q->FN("BDTIPO").AsInteger() != 0) {
            FDeducoes->AddCPFDependente(wBenef);
            r.AddExistValReceita("", wTipoRend);
        } else if (!SemPontuacao(wBenef).empty()) {
            r.AddValorPensao(wBenef, wTipoRend, q->FN("BDVALOR").IsNull() ? Currency() : q->FN("BDVALOR").AsCurrency());
        }
    }

    // The items of the demonstratives reported: their income types, and the alimony items as
    // totals per revenue code and income type, shared below among the beneficiaries. An item of
    // the other system's table is read in the version in force in the demonstrative's month.
    std::set<std::pair<int, int>> wReportados;
    std::set<int> wRefs;
    for (const TPagamentoAssumido& p : prPagos) {
        wReportados.emplace(p.Emp, p.Codigo);
        wRefs.insert(p.Ref);
    }
    q->CommandTextParams(
        "select X.BDCODEMP, X.BDCODIGO, Y.BDVALOR, Z.BDNATRUBRICA, coalesce(Z.BDINCIDENCIAIR, 0) BDINCIDENCIAIR, "
        "coalesce(X.BDINDRRA, false) BDINDRRA from TFOLHAPGTOESOCIAL X join TVERBASDEMONSTANTERIOR Y on Y.BDCODIGO = "
        "X.BDCODIGO and Y.BDCODEMP = X.BDCODEMP left join TRUBRICASESOCIAL Z on Z.BDCODEMP = X.BDCODEMP and "
        "Z.BDCODRUBR = Y.BDCODRUBRICA and Z.BDPERREF = " +
            RefEmVigorSQL("TRUBRICASESOCIAL", "W", "BDPERREF",
                          "W.BDCODEMP = X.BDCODEMP and W.BDCODRUBR = Y.BDCODRUBRICA", "coalesce(X.BDREF, 999999)") +
            " where X.BDCODEMP in (" + FEmpresas +
            ") and (X.BDCPF = ? or X.BDCPF = ?) order by X.BDCODEMP, X.BDCODIGO, Y.BDSEQ",
        wCpf, eaNone);
    std::vector<std::tuple<std::string, int, Currency>> wTotais;  // revenue code, income type, alimony
    auto wTotal = [&](const std::string& prReceita, int prCodigo) -> Currency& {
        const int wTipo = TipoRendimentoPensaoAssumida(prReceita, prCodigo);
        for (auto& [c, t, v] : wTotais)
            if (c == prReceita && t == wTipo) return v;
        wTotais.emplace_back(prReceita, wTipo, Currency());
        return std::get<2>(wTotais.back());
    };
    for (q->First(); !q->Eof(); q->Next()) {
        if (!wReportados.count({q->FN("BDCODEMP").AsInteger(), q->FN("BDCODIGO").AsInteger()})) continue;
        const std::string wReceita =
            GetCodigoReceita("FN", "", FCategoria, q->FN("BDINDRRA").AsBoolean(), FResidExt, FDadosEmpresa->BDCODCLATRI,
                             FCodigoColaborador > 0 ? FDataRescisao : 0, FCodPais);
        if (wReceita.empty()) continue;
        const int wInc = q->FN("BDINCIDENCIAIR").AsInteger();
        const Currency wValor = q->FN("BDVALOR").IsNull() ? Currency() : q->FN("BDVALOR").AsCurrency();
        if (!q->FN("BDNATRUBRICA").IsNull() && q->FN("BDNATRUBRICA").AsInteger() == cNaturezaPensao)
            wTotal(wReceita, wInc) += wValor;
        else if (wInc >= 51 && wInc <= 55)
            wTotal(wReceita, wInc);
        FDeducoes->GetObjReceita(wReceita).AddExistValReceita("", IncidenciaIRAssumida(wInc));
    }
    if (std::any_of(wTotais.begin(), wTotais.end(), [](const auto& t) { return std::get<2>(t) > Currency(); })) {
        // The beneficiaries of every contract of the CPF in the group whose alimony has not
        // ended before the month, in contract and beneficiary order.
        q->CommandTextParams(
            "select B.BDCPFBENEF, B.BDNOMBENEF, B.BDDATANASCBENEF, coalesce(P.BDPERCDEPP, 0) BDPERCDEPP from "
            "KRH_EMP_TCOLCON COL join KRH_EMP_TCOLCON_BENEF B on B.BDCODEMP = COL.BDCODEMP and B.BDCODCOL = "
            "COL.BDCODCOL join KRH_EMP_TDEP_PENSAO P on P.BDCODEMP = B.BDCODEMP and P.BDCODCOL = B.BDCODCOL and "
            "P.BDCODDPN = B.BDCODBENEF where COL.BDCODEMP in (" +
                FEmpresas +
                ") and (COL.BDCPFCOL = ? or COL.BDCPFCOL = ?) and (coalesce(P.BDFIMBENEF, 0) = 0 or P.BDFIMBENEF >= "
                "?) order by COL.BDCODEMP, COL.BDCODCOL, B.BDCODBENEF",
            {Variant(FCPFBenef), Variant(wMascara), Variant(GetRefEvento())}, eaNone);
        const std::vector<TBeneficiarioPensao> wBenef = Beneficiarios(*q);
        for (const auto& [c, t, v] : wTotais) RepartePensao(wBenef, v, c, t);
    }

    // Complementary pension: the other system gives the monthly deduction only, so the 13th
    // salary's stays empty.
    q->CommandTextParams(
        "select BDCODRECEITA, coalesce(BDTPPREVCOMPL, 0) BDTPPREVCOMPL, BDCNPJENTIDADE, BDVALORDEDPC from "
        "KRH_EMP_TPREVCOMPLEMENTAR where BDEMPRESA in (" +
            FEmpresas + ") and (BDCPFCOLAB = ? or BDCPFCOLAB = ?) order by BDEMPRESA, BDSEQ",
        wCpf, eaNone);
    for (q->First(); !q->Eof(); q->Next()) {
        const std::string wReceita = ReceitaSeisDigitos(q->FN("BDCODRECEITA").AsString());
        if (wReceita.empty() || q->FN("BDVALORDEDPC").IsNull()) continue;
        FDeducoes->GetObjReceita(wReceita)
            .GetObjPrevidencia(q->FN("BDCNPJENTIDADE").AsString(), q->FN("BDTPPREVCOMPL").AsInteger())
            .Valor += q->FN("BDVALORDEDPC").AsCurrency();
    }

    // Health plans of the months paid, while a plan link of one of the CPF's contracts covers
    // the month; an empty operator CNPJ is that plan's.
    if (wRefs.empty()) return;
    std::string wListaRefs;
    std::vector<Variant> p;
    for (const int r : wRefs) {
        wListaRefs += wListaRefs.empty() ? "?" : ", ?";
        p.push_back(Variant(r));
    }
    const std::string wVinculo =
        "from KRH_EMP_TCOLCON COL join KRH_EMP_VINC_COL_CONV V on V.BDCODEMP = COL.BDCODEMP and V.BDCODCOL = "
        "COL.BDCODCOL join KRH_BASE_TCONVSAUDE S on S.BDCODCONVENIO = V.BDCODOPERADORA where COL.BDCODEMP in (" +
        FEmpresas +
        ") and (COL.BDCPFCOL = ? or COL.BDCPFCOL = ?) and T.BDREFPGTO >= V.BDREFINI and (coalesce(V.BDREFFIM, 0) = 0 "
        "or T.BDREFPGTO <= V.BDREFFIM)";
    const std::string wCnpj = "coalesce(nullif(trim(T.BDCNPJOPERADORA), ''), (select first 1 S.BDCNPJ " + wVinculo +
                              " order by V.BDREFINI desc, V.BDCODOPERADORA))";
    std::string wSQL = "select T.BDEMPRESA, T.BDREFPGTO, " + wCnpj +
                       " BDCNPJOPERADORA, T.BDREGANS, '' BDCPFDEP, T.BDVALORSAUDETIT BDVALOR, 0 BDORDEM from "
                       "KRH_EMP_TPLANOSAUDETITULAR T where T.BDEMPRESA in (" +
                       FEmpresas + ") and (T.BDCPFCOLAB = ? or T.BDCPFCOLAB = ?) and T.BDREFPGTO in (" + wListaRefs +
                       ") and exists (select 1 " + wVinculo + ")";
    std::vector<Variant> wParametros = {Variant(FCPFBenef), Variant(wMascara), Variant(FCPFBenef), Variant(wMascara)};
    wParametros.insert(wParametros.end(), p.begin(), p.end());
    wParametros.insert(wParametros.end(), {Variant(FCPFBenef), Variant(wMascara)});
    // A dependant's value counts under its holder's row of the same month and operator.
    wSQL += " union all select T.BDEMPRESA, T.BDREFPGTO, " + wCnpj +
            " BDCNPJOPERADORA, T.BDREGANS, D.BDCPFDEPENDENTE BDCPFDEP, D.BDVALORSAUDEDEP BDVALOR, 1 BDORDEM from "
            "KRH_EMP_TPLANOSAUDETITULAR T join KRH_EMP_TPLANOSAUDEDEPENDENTE D on D.BDEMPRESA = T.BDEMPRESA and "
            "D.BDCPFCOLAB = T.BDCPFCOLAB and D.BDREFPGTO = T.BDREFPGTO and D.BDCNPJOPERADORA = T.BDCNPJOPERADORA "
            "where T.BDEMPRESA in (" +
            FEmpresas + ") and (T.BDCPFCOLAB = ? or T.BDCPFCOLAB = ?) and T.BDREFPGTO in (" + wListaRefs +
            ") and exists (select 1 " + wVinculo + ") order by 1, 2, 7, 3, 5";
    wParametros.insert(wParametros.end(),
                       {Variant(FCPFBenef), Variant(wMascara), Variant(FCPFBenef), Variant(wMascara)});
    wParametros.insert(wParametros.end(), p.begin(), p.end());
    wParametros.insert(wParametros.end(), {Variant(FCPFBenef), Variant(wMascara)});
    q->CommandTextParams(wSQL, wParametros, eaNone);
    for (q->First(); !q->Eof(); q->Next()) {
        const std::string wOperadora = q->FN("BDCNPJOPERADORA").AsString();
        if (fSohNumeros(wOperadora).empty() || q->FN("BDVALOR").IsNull()) continue;
        AddPlanoSaude(wOperadora, q->FN("BDREGANS").AsString(), q->FN("BDCPFDEP").AsString(),
                      q->FN("BDVALOR").AsCurrency());
    }
}
