// The periodic kinds without a document (S-1250, S-1295, S-1300): their data and whether
// they would be generated.
#include "uevtPeriodicosSemDocumento.h"

#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "uFragmentosSQL.h"
#include "uSelectPeriodicosEmpresa.h"

namespace {

std::string Digitos(const std::string& s) {
    std::string w;
    for (const char c : s)
        if (c >= '0' && c <= '9') w += c;
    return w;
}

}  // namespace

// ---- S-1250 ----

TevtAqProdDorva::TevtAqProdDorva(TComponent* AOwner) : TevtPadraoQDR(AOwner) {
    FTipoArquivoeSocial = taesS1250AqProd;
}

TevtPadraoQDR* TevtAqProdDorva::Criar(TComponent* prOwner) {
    return new TevtAqProdDorva(prOwner);
}

std::string TevtAqProdDorva::GetSelectPosteriores() {
    return SelectAnterioresPeriodicoEmpresa(*this, FTipoArquivoeSocial);
}

void TevtAqProdDorva::SetSQLEvento() {
    TevtPadraoQDR::SetSQLEvento();
    const int wRef = GetRefEvento();
    const std::string wPaa = "upper(coalesce(E.BDENTIDADEPAA, 'FALSE'))";
    std::string wOnde;
    std::vector<Variant> v{Variant(wRef)};
    if (FDadosEmpresa->BDCODEMP > 0) {
        wOnde += " NF.BDCODEMP = ? and ";
        v.emplace_back(FDadosEmpresa->BDCODEMP);
    }
    if (FCodParticipante > 0) {
        wOnde += " NF.BDCODTER = ? and ";
        v.emplace_back(FCodParticipante);
    } else {
        wOnde += " NF.BDCODTER is not null and ";
    }
    v.emplace_back(wRef);
    TSQLMGRPool q;
    q->SetCompentencia(wRef);
    q->CommandTextParams(
        "select * from (select NF.*, TER.BDCGCTER, TERREF.BDCPFPROD, case when coalesce(NF.BDCODAQUIRUR, 0) <> 0 "
        "then NF.BDCODAQUIRUR when " +
            wPaa + " = 'FALSE' then 1 when " + wPaa +
            " = 'TRUE' and (char_length(TERREF.BDCPFPROD) = 14 or char_length(TER.BDCGCTER) = 14) then 2 when " + wPaa +
            " = 'TRUE' and char_length(TER.BDCGCTER) = 18 then 3 else 0 end as BDTPAQ "
            "from KRHF_EMP_TNFPRODRURAL NF left outer join TTERCEIRO TER on NF.BDCODTER = TER.BDCODTER "
            "left outer join TEMPRESAS E on E.BDCODEMP = NF.BDCODEMP "
            "left outer join TTERCEIRO_REF TERREF on TERREF.BDCODTER = TER.BDCODTER and TERREF.BDREFEMP = " +
            RefEmVigorSQL("TTERCEIRO_REF", "TERREF2", "BDREFEMP", "TERREF2.BDCODTER = TERREF.BDCODTER", "?") +
            " where " + wOnde + "NF.BDREFNF = ? and ((coalesce(NF.BDCODAQUIRUR, 0) <> 0) or (" + wPaa +
            " = 'FALSE' and (char_length(TER.BDCGCTER) = 14 or char_length(TERREF.BDCPFPROD) = 14)) or (" + wPaa +
            " = 'TRUE' and (char_length(TER.BDCGCTER) in (14, 18) or char_length(TERREF.BDCPFPROD) = 14)))) "
            "order by BDTPAQ, BDCODTER",
        v, eaNone);
    FQtdNotas = q->RecordCount();
}

bool TevtAqProdDorva::PodeExportar(bool prDeveOlharSemExpInicial) {
    return TevtPadraoQDR::PodeExportar(prDeveOlharSemExpInicial) && GetRefEvento() >= FDadosEmpresa->BDREFINIPERIOD &&
           FQtdNotas > 0;
}

bool TevtAqProdDorva::ValidaCampos(int prCadastro) {
    TevtPadraoQDR::ValidaCampos(prCadastro);
    ClearStringList(Inconsistencias());
    return false;
}

std::string TevtAqProdDorva::GerarXML() {
    TevtPadraoQDR::GerarXML();
    return "";
}

// ---- S-1295 ----

TevtTotContingDorva::TevtTotContingDorva(TComponent* AOwner) : TevtPadraoQDR(AOwner) {
    FTipoArquivoeSocial = taesS1295TotConting;
}

TevtPadraoQDR* TevtTotContingDorva::Criar(TComponent* prOwner) {
    return new TevtTotContingDorva(prOwner);
}

void TevtTotContingDorva::SetSQLEvento() {
    TevtPadraoQDR::SetSQLEvento();
    SetSQLEmpregador();
    TSQLMGRPool q;
    q->SetCompentencia(GetRefEvento());
    q->CommandTextParams(
        "select first 1 SOC.BDNOMSOC, SOC.BDCGCCEISOC, SOC.BDDDSOC, SOC.BDTELRESSOC, SOC.BDEMAILSOC from "
        "VW_EMPRESAS_TSOC_REF SOC where SOC.BDCODEMP = ? and upper(SOC.BDRESPONSAVELSOC) = 'TRUE' order by "
        "SOC.BDCODSOC",
        {Variant(FDadosEmpresa->BDCODEMP)}, eaNone);
    FNomeCont = FCpfResp = FTelefone = FEmail = "";
    if (q->IsEmpty()) return;
    FNomeCont = q->FN("BDNOMSOC").AsString();
    FCpfResp = SemPontuacao(q->FN("BDCGCCEISOC").AsString());
    FTelefone = q->FN("BDDDSOC").AsString() + Digitos(q->FN("BDTELRESSOC").AsString());
    FEmail = q->FN("BDEMAILSOC").AsString();
}

bool TevtTotContingDorva::PodeExportar(bool prDeveOlharSemExpInicial) {
    TevtPadraoQDR::PodeExportar(prDeveOlharSemExpInicial);
    return FDadosEmpresa->BDCODMATRIZ == 0 || FDadosEmpresa->BDMATRIZNAOCADSIS;
}

std::string TevtTotContingDorva::GerarXML() {
    TevtPadraoQDR::GerarXML();
    return "";
}

// ---- S-1300 ----

TevtContrSindPatrDorva::TevtContrSindPatrDorva(TComponent* AOwner) : TevtPadraoQDR(AOwner) {
    FTipoArquivoeSocial = taesS1300ContrSindPatr;
}

TevtPadraoQDR* TevtContrSindPatrDorva::Criar(TComponent* prOwner) {
    return new TevtContrSindPatrDorva(prOwner);
}

std::string TevtContrSindPatrDorva::GetSelectPosteriores() {
    return SelectAnterioresPeriodicoEmpresa(*this, FTipoArquivoeSocial);
}

void TevtContrSindPatrDorva::SetSQLEvento() {
    TevtPadraoQDR::SetSQLEvento();
    // The year of the event (a monthly period text "YYYY-MM" is no number to compare with).
    const int wAno = GetRefEvento() / 100;
    const int wIni = wAno * 100 + 1, wFim = wAno * 100 + 12, e = FDadosEmpresa->BDCODEMP;
    TSQLMGRPool q;
    q->CommandTextParams(
        "select sum(CONTR.BDVALOR) as BDVALOR, CONTR.BDCOD, CONTR.BDCODSINPAT, SIND.BDCNPJSINPAT from (select "
        "VAL.BDCODEMP, VAL.BDVALOR, VAL.BDCOD, VAL.BDCODSINPAT from KRH_EMP_TVALCONTRIBSINDPAT VAL inner join "
        "TEMPRESAS EMP on EMP.BDCODEMP = VAL.BDCODEMP where (EMP.BDCODEMP = ? or EMP.BDCODMATRIZ = ?) and "
        "VAL.BDANO = ? and (not exists (select DARF.BDCODEMP from TDARFPADRAO DARF where DARF.BDCODEMP = "
        "EMP.BDCODEMP and DARF.BDREFERENCIA between ? and ? and DARF.BDCODIMP = 28) or VAL.BDCOD <> 2) "
        "union all select DARF.BDCODEMP, DARF.BDTOTAL, 2, DARF.BDCODSINPAT from TDARFPADRAO DARF inner join "
        "TEMPRESAS EMP on EMP.BDCODEMP = DARF.BDCODEMP where (EMP.BDCODEMP = ? or EMP.BDCODMATRIZ = ?) and "
        "DARF.BDREFERENCIA between ? and ? and DARF.BDCODIMP = 28) CONTR inner join KRHF_BASE_TSINDPATRONAL SIND "
        "on SIND.BDCODSINPAT = CONTR.BDCODSINPAT group by CONTR.BDCOD, CONTR.BDCODSINPAT, SIND.BDCNPJSINPAT",
        {Variant(e), Variant(e), Variant(wAno), Variant(wIni), Variant(wFim), Variant(e), Variant(e), Variant(wIni),
         Variant(wFim)},
        eaNone);
    FQtdContribuicoes = q->RecordCount();
}

bool TevtContrSindPatrDorva::PodeExportar(bool prDeveOlharSemExpInicial) {
    return TevtPadraoQDR::PodeExportar(prDeveOlharSemExpInicial) &&
           DateOf(GetDataEvento()) >= DateOf(FDadosEmpresa->BDDATAINIPERIOD) && FQtdContribuicoes > 0 &&
           FDadosEmpresa->BDCODMATRIZ == 0 && !FDadosEmpresa->BDMATRIZNAOCADSIS && GetRefEvento() < 201901;
}
