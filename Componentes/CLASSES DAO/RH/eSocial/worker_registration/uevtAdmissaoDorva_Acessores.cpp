// The accessors through which the document builders, the auditor and the later worker
// events read the worker: one column of the current row of a query, converted; coded values
// with the sentinels the auditor tests (99 above the layout's range, -1 for a negative
// code, "Invalido" and "Branco" for coded texts); and the values with lookups of their own.
// A query that was not opened, or that has no row, gives the no-data value of its kind.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uClientDataSetQDR.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDRPackagesComponents/uLogradouroeSocial.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "QDRPackagesComponents/uString_QDR.h"
#include "Udadoscacheeventosesocial.h"
#include "uArquivoEventos.h"
#include "uClasses_QDR.h"
#include "uevtAdmissaoDorva.h"
#include "uevtAdmissaoDorva_Interno.h"

namespace {

// The test order matters: the null test comes first, and Active is asked before IsEmpty and Eof. A
// query that a loop has walked to its end also counts as having no row, so an accessor called
// after such a walk gives its no-data value and not the last row.
bool TemLinha(TSQLMGR* q) {
    return q != nullptr && q->Active() && !q->IsEmpty() && !q->Eof();
}
std::string Texto(TSQLMGR* q, const char* c) {
    return TemLinha(q) ? q->FN(c).AsString() : std::string();
}
// prSemDados answers both for a missing row and for a null column. With the default 0 a caller
// cannot tell either from a stored zero, so accessors whose code 0 has a meaning of its own, such
// as GetSexo and GetTipoCol, pass -1 instead.
int Inteiro(TSQLMGR* q, const char* c, int prSemDados = 0) {
    if (!TemLinha(q)) return prSemDados;
    TField& f = q->FN(c);
    return f.IsNull() ? prSemDados : f.AsInteger();
}
// 0 stands for no date, whether the row or only the value is missing. Callers therefore test the
// result with "> 0" before they compare it.
TDateTime Data(TSQLMGR* q, const char* c) {
    if (!TemLinha(q)) return 0;
    TField& f = q->FN(c);
    return f.IsNull() ? 0 : f.AsDateTime();
}
// A null flag reads as false, the same as a missing row, so the callers that turn it into "S" or
// "N" answer "N" for an unanswered question.
bool Logico(TSQLMGR* q, const char* c) {
    return TemLinha(q) && !q->FN(c).IsNull() && q->FN(c).AsBoolean();
}
std::string SN(bool b) {
    return b ? "S" : "N";
}
std::string SemPont(const std::string& s) {
    return SemPontuacao(s);
}
std::string Esquerda(const std::string& s, int n) {
    return TString_QDR::GetPreencheEsquerda(s, n, '0');
}
// A code the layout allows from 0 to prMaximo: 99 above, -1 below.
int Codigo(int prValor, int prMaximo) {
    // prMaximo is itself a valid code: with a maximum of 2, a stored 2 comes back as 2 and a
    // stored 3 as 99. TextoCodigo differs here, since its limit is the first invalid code.
    if (prValor < 0) return -1;
    if (prValor > prMaximo) return 99;
    return prValor;
}
// Coded text: "Branco" for a negative code, "Invalido" at or above prLimite.
std::string TextoCodigo(int prValor, int prLimite, const std::vector<std::string>& prTextos) {
    // The text is picked by position with no check against the size of the list, so prLimite must
    // not be greater than the number of texts. With a limit of 3 and {"", "N", "S"}, code 2 gives
    // "S" and code 3 stops at "Invalido" before the list is indexed.
    if (prValor < 0) return "Branco";
    if (prValor >= prLimite) return "Invalido";
    return prTextos[static_cast<size_t>(prValor)];
}
// Whole years from prNascimento to the last day of the month of prData.
int IdadeNoFimDoMes(TDateTime prNascimento, TDateTime prData) {
    // A missing birth date gives age 0, which GetMaior reads as under age and the age limits of
    // GetDepIRRF and GetDepSF read as within the limit.
    if (prNascimento <= 0) return 0;
    int a, m, d, an, mn, dn;
    DecodeDate(prData, a, m, d);
    DecodeDate(prNascimento, an, mn, dn);
    // Measuring to the month's last day counts a birthday later in the same month as reached. Born
    // on 20/05/2000 with a date of 03/05/2018, the last day 31 is not below 20, so the age is 18.
    // The day comparison matters for short months: born on 29/02/2004, in February 2022 the last
    // day 28 is below 29 and the age stays 17.
    const int wUltimo = DaysInMonth(a, m);
    int wIdade = a - an;
    if (m < mn || (m == mn && wUltimo < dn)) --wIdade;
    return wIdade;
}
// "1234.50": two decimals, a point, whatever the locale; in fixed point, never a double.
std::string DuasCasas(Currency prValor) {
    return prValor.ToString(2, '.');
}
// "1.234,50": the form of an amount inside a description text.
std::string DuasCasasComMilhar(Currency prValor) {
    // The text is split at the point that DuasCasas writes, so both halves depend on that point
    // being there. The work is done on the digits and not on a number, so no rounding is added
    // after DuasCasas.
    const std::string w = DuasCasas(prValor);
    const size_t p = w.find('.');
    std::string wInteira = w.substr(0, p), wResultado;
    // The sign is taken off before the grouping because the grouping counts characters. With it
    // left in, "-123456" has seven characters and a point would fall right after the sign; without
    // it the result is "-123.456" plus the decimals.
    const bool wNegativo = !wInteira.empty() && wInteira[0] == '-';
    if (wNegativo) wInteira.erase(0, 1);
    for (size_t i = 0; i < wInteira.size(); ++i) {
        // A point goes before a digit when the digits from there to the end are a multiple of
        // three. In "1234" that holds at index 1, with three left, giving "1.234". The test on i
        // keeps "123456" from starting with a point.
        if (i > 0 && (wInteira.size() - i) % 3 == 0) wResultado += '.';
        wResultado += wInteira[i];
    }
    return (wNegativo ? "-" : "") + wResultado + "," + w.substr(p + 1);
}

}  // namespace

// ---- worker query: plain ----
std::string TevtAdmissaoDorva::GetBairroBRA() {
    return Texto(wSQLInfoColaborador, "BDBAICOL");
}
std::string TevtAdmissaoDorva::GetCategoriaCNH() {
    return Texto(wSQLInfoColaborador, "BDCATCNHCOL");
}
std::string TevtAdmissaoDorva::GetCodFuncao() {
    return Texto(wSQLInfoColaborador, "BDCODFUNCAO");
}
std::string TevtAdmissaoDorva::GetCodPostal() {
    return Texto(wSQLInfoColaborador, "BDCODPOSTESTRCOL");
}
std::string TevtAdmissaoDorva::GetComplementoBRA() {
    return Texto(wSQLInfoColaborador, "BDCOMPLCOL");
}
std::string TevtAdmissaoDorva::GetDDDAlternat() {
    return Texto(wSQLInfoColaborador, "BDDDDCELCOL");
}
std::string TevtAdmissaoDorva::GetDDDPrinc() {
    return Texto(wSQLInfoColaborador, "BDDDDCOL");
}
std::string TevtAdmissaoDorva::GetDescTFuc() {
    return Texto(wSQLInfoColaborador, "BDDESCTFUC");
}
std::string TevtAdmissaoDorva::GetDescTFucCargoComis() {
    return Texto(wSQLInfoColaborador, "BDDESCTFUCCARGOCOMIS");
}
std::string TevtAdmissaoDorva::GetDscLogradBRA() {
    return Texto(wSQLInfoColaborador, "BDENDCOL");
}
std::string TevtAdmissaoDorva::GetDscTpJorn() {
    return Texto(wSQLInfoColaborador, "BDDESCTPJORNADA");
}
std::string TevtAdmissaoDorva::GetEmailAlternat() {
    return Texto(wSQLInfoColaborador, "BDEMAIL2COL");
}
std::string TevtAdmissaoDorva::GetEmailPrinc() {
    return Texto(wSQLInfoColaborador, "BDEMAILCOL");
}
std::string TevtAdmissaoDorva::GetMatricula() {
    return Texto(wSQLInfoColaborador, "BDMATRICULA");
}
std::string TevtAdmissaoDorva::GetNaturalidade() {
    return Texto(wSQLInfoColaborador, "BDUFNASC");
}
std::string TevtAdmissaoDorva::GetNmCidEXT() {
    return Texto(wSQLInfoColaborador, "BDNOMCIDCOL");
}
std::string TevtAdmissaoDorva::GetNmMae() {
    return Texto(wSQLInfoColaborador, "BDNOMMAECOL");
}
std::string TevtAdmissaoDorva::GetNmPai() {
    return Texto(wSQLInfoColaborador, "BDNOMPAICOL");
}
std::string TevtAdmissaoDorva::GetNMTrab() {
    return Texto(wSQLInfoColaborador, "BDNOMCOL");
}
std::string TevtAdmissaoDorva::GetNrCTPS() {
    return Texto(wSQLInfoColaborador, "BDCTPSCOL");
}
std::string TevtAdmissaoDorva::GetNrOC() {
    return Texto(wSQLInfoColaborador, "BDREGPROF");
}
std::string TevtAdmissaoDorva::GetNrProcJud() {
    return Texto(wSQLInfoColaborador, "BDNROPROCESSO");
}
std::string TevtAdmissaoDorva::GetNrRegCNH() {
    return Texto(wSQLInfoColaborador, "BDCNHCOL");
}
std::string TevtAdmissaoDorva::GetNrRG() {
    return Texto(wSQLInfoColaborador, "BDRGCOL");
}
std::string TevtAdmissaoDorva::GetNrRIC() {
    return Texto(wSQLInfoColaborador, "BDNUMRICCOL");
}
std::string TevtAdmissaoDorva::GetNrRNE() {
    return Texto(wSQLInfoColaborador, "BDNUMRNECOL");
}
std::string TevtAdmissaoDorva::GetObjDet() {
    return Texto(wSQLInfoColaborador, "BDINDCONTRACAO");
}
std::string TevtAdmissaoDorva::GetObservacao() {
    return Texto(wSQLInfoColaborador, "BDOBSDEFFISCOL");
}
std::string TevtAdmissaoDorva::GetOrgaoEmissorOC() {
    return Texto(wSQLInfoColaborador, "BDORGAOOCCOL");
}
std::string TevtAdmissaoDorva::GetOrgaoEmissorRG() {
    return Texto(wSQLInfoColaborador, "BDORGEMIRGCOL");
}
std::string TevtAdmissaoDorva::GetOrgaoEmissorRIC() {
    return Texto(wSQLInfoColaborador, "BDORGAORICCOL");
}
std::string TevtAdmissaoDorva::GetOrgaoEmissorRNE() {
    return Texto(wSQLInfoColaborador, "BDORGAORNECOL");
}
std::string TevtAdmissaoDorva::GetPercBaseComiss() {
    return Texto(wSQLInfoColaborador, "BDDESCSALVAR");
}
std::string TevtAdmissaoDorva::GetSerieCTPS() {
    return Texto(wSQLInfoColaborador, "BDSERIECTPSCOL");
}
std::string TevtAdmissaoDorva::GetTpLogradBRA() {
    return Texto(wSQLInfoColaborador, "BDSIGLALOGR");
}
std::string TevtAdmissaoDorva::GetUFBRA() {
    return Texto(wSQLInfoColaborador, "BDUFEND");
}
std::string TevtAdmissaoDorva::GetUFCNH() {
    return Texto(wSQLInfoColaborador, "BDUFCNH");
}
std::string TevtAdmissaoDorva::GetUFCTPS() {
    return Texto(wSQLInfoColaborador, "BDUFCTPS");
}
std::string TevtAdmissaoDorva::GetUFRG() {
    return Texto(wSQLInfoColaborador, "BDCODUFRG");
}
std::string TevtAdmissaoDorva::GetMatriculaRT() {
    return wSQLInfoColaborador->FN("BDMATRICULART").AsString();
}
std::string TevtAdmissaoDorva::GetNumeroProcessoRT() {
    return wSQLInfoColaborador->FN("BDNUMEROPROCESSORT").AsString();
}
int TevtAdmissaoDorva::GetCategoria() {
    return Inteiro(wSQLInfoColaborador, "BDCATEGORIACOL");
}
int TevtAdmissaoDorva::GetCBO() {
    return Inteiro(wSQLInfoColaborador, "BDCODCBO");
}
int TevtAdmissaoDorva::GetClassTrabEstrang() {
    return Inteiro(wSQLInfoColaborador, "BDCODCLE");
}
int TevtAdmissaoDorva::GetCodCateg() {
    return Inteiro(wSQLInfoColaborador, "BDCATEGORIAESOCIAL");
}
int TevtAdmissaoDorva::GetCodCBOCargoComis() {
    return Inteiro(wSQLInfoColaborador, "BDCODCBOCARGOCOMIS");
}
int TevtAdmissaoDorva::GetCodCidade() {
    return Inteiro(wSQLInfoColaborador, "BDCIDADE");
}
int TevtAdmissaoDorva::GetCodFun() {
    return Inteiro(wSQLInfoColaborador, "BDCODCOL");
}
int TevtAdmissaoDorva::GetCodMunic() {
    return Inteiro(wSQLInfoColaborador, "BDCODCIDNASC");
}
int TevtAdmissaoDorva::GetCodMunicBRA() {
    return Inteiro(wSQLInfoColaborador, "BDCODCID");
}
int TevtAdmissaoDorva::GetCodPaisNas() {
    return Inteiro(wSQLInfoColaborador, "BDCODPAISNAS");
}
int TevtAdmissaoDorva::GetCodPlaFuc() {
    return Inteiro(wSQLInfoColaborador, "BDCODPLAFUC");
}
int TevtAdmissaoDorva::GetCodProcesso() {
    return Inteiro(wSQLInfoColaborador, "BDCODPROCESSO");
}
int TevtAdmissaoDorva::GetCodSindTrab() {
    return Inteiro(wSQLInfoColaborador, "BDCODSINTRAB");
}
int TevtAdmissaoDorva::GetCodSituacao() {
    return Inteiro(wSQLInfoColaborador, "BDSITUACAO");
}
int TevtAdmissaoDorva::GetCodTFuc() {
    return Inteiro(wSQLInfoColaborador, "BDCODTFUC");
}
int TevtAdmissaoDorva::GetCodUFBRA() {
    return Inteiro(wSQLInfoColaborador, "BDCODUFCID");
}
int TevtAdmissaoDorva::GetMotDeslig() {
    return Inteiro(wSQLInfoColaborador, "BDCODMOTESRESC");
}
int TevtAdmissaoDorva::GetMotivoESocial() {
    return Inteiro(wSQLInfoColaborador, "BDCODSIT");
}
int TevtAdmissaoDorva::GetNatAtividade() {
    return Inteiro(wSQLInfoColaborador, "BDNATOCUP");
}
int TevtAdmissaoDorva::GetPaisOrigem() {
    return Inteiro(wSQLInfoColaborador, "BDCODPAIS");
}
int TevtAdmissaoDorva::GetPaisResidencia() {
    return Inteiro(wSQLInfoColaborador, "BDCODPAISRES");
}
int TevtAdmissaoDorva::GetPlanoHor() {
    return Inteiro(wSQLInfoColaborador, "BDCODPQUA");
}
Currency TevtAdmissaoDorva::GetSalarioBase() {
    // With no row the amount is a default Currency, so a caller that must tell a missing worker
    // from a zero salary has to test the query itself.
    return TemLinha(wSQLInfoColaborador) ? wSQLInfoColaborador->FN("BDSALBASECOL").AsCurrency() : Currency();
}
int TevtAdmissaoDorva::GetTpAdmissao() {
    return Inteiro(wSQLInfoColaborador, "BDTIPOADMCOL");
}
int TevtAdmissaoDorva::GetTpContrPartida() {
    return Inteiro(wSQLInfoColaborador, "BDTIPOCONTRPAR");
}
int TevtAdmissaoDorva::GetTpProv() {
    return Inteiro(wSQLInfoColaborador, "BDCODTIPOPROV");
}
TDateTime TevtAdmissaoDorva::GetDataCol() {
    return Data(wSQLInfoColaborador, "BDDATACOL");
}
TDateTime TevtAdmissaoDorva::GetDtIniAbono() {
    return Data(wSQLInfoColaborador, "BDINICIOABONO");
}
TDateTime TevtAdmissaoDorva::GetDtIniVinculo() {
    return Data(wSQLInfoColaborador, "BDDATAINIVINC");
}
TDateTime TevtAdmissaoDorva::GetFimHorNotST() {
    return Data(wSQLInfoColaborador, "BDFIMHORANOTST");
}
TDateTime TevtAdmissaoDorva::GetIniHorNotST() {
    return Data(wSQLInfoColaborador, "BDINIHORANOTST");
}
TDateTime TevtAdmissaoDorva::GetNovaDataAdmissaoRT() {
    TField& f = wSQLInfoColaborador->FN("BDNOVADATAADMRT");
    return f.IsNull() ? 0 : f.AsDateTime();
}
TDateTime TevtAdmissaoDorva::GetDataAposentadoria() {
    return Data(wSQLInfoColaborador, "BDDTAPOSENT");
}
TDateTime TevtAdmissaoDorva::GetDtAdm() {
    return Data(wSQLInfoColaborador, "BDDATAADMCOL");
}
TDateTime TevtAdmissaoDorva::GetDtChegada() {
    return Data(wSQLInfoColaborador, "BDDATACHEBRASILCOL");
}
TDateTime TevtAdmissaoDorva::GetDtDeslig() {
    return Data(wSQLInfoColaborador, "BDDATARESCISAO");
}
TDateTime TevtAdmissaoDorva::GetDtExpedCNH() {
    return Data(wSQLInfoColaborador, "BDDATAEMICNH");
}
TDateTime TevtAdmissaoDorva::GetDtExpedRG() {
    return Data(wSQLInfoColaborador, "BDDATAEMIRGCOL");
}
TDateTime TevtAdmissaoDorva::GetDtIniAfast() {
    return Data(wSQLInfoColaborador, "BDDATAINISIT");
}
TDateTime TevtAdmissaoDorva::GetDtIniAfastamento() {
    return Data(wSQLInfoColaborador, "BDDATAINIAFASTAUX");
}
TDateTime TevtAdmissaoDorva::GetDtIniSefip() {
    return Data(wSQLInfoColaborador, "BDDATAINISEFIP");
}
TDateTime TevtAdmissaoDorva::GetDtNascto() {
    return Data(wSQLInfoColaborador, "BDDATANASCCOL");
}
TDateTime TevtAdmissaoDorva::GetdtOpcFGTS() {
    return Data(wSQLInfoColaborador, "BDDATAOPCAOFGTSCOL");
}
TDateTime TevtAdmissaoDorva::GetDtTerminoContFato() {
    return Data(wSQLInfoColaborador, "BDDATATERMINOCONTFATO");
}
TDateTime TevtAdmissaoDorva::GetDtTransf() {
    return Data(wSQLInfoColaborador, "BDDATATRFCOL");
}
TDateTime TevtAdmissaoDorva::GetDtValidCNH() {
    return Data(wSQLInfoColaborador, "BDVENCCNHCOL");
}
std::string TevtAdmissaoDorva::GetCEPBRA() {
    return fSohNumeros(Texto(wSQLInfoColaborador, "BDCEPCOL"));
}
std::string TevtAdmissaoDorva::GetFoneAlternat() {
    return fSohNumeros(Texto(wSQLInfoColaborador, "BDCELCOL"));
}
std::string TevtAdmissaoDorva::GetFonePrinc() {
    return fSohNumeros(Texto(wSQLInfoColaborador, "BDFONECOL"));
}
std::string TevtAdmissaoDorva::GetCNPJEmpregAnt() {
    return SemPont(Texto(wSQLInfoColaborador, "BDCNPJEMPANT"));
}
std::string TevtAdmissaoDorva::GetCNPJSindCategProf() {
    return SemPont(Texto(wSQLInfoColaborador, "BDCNPJSINTRAB"));
}
std::string TevtAdmissaoDorva::GetCNPJSindTrab() {
    return SemPont(Texto(wSQLInfoColaborador, "BDCNPJFILSIND"));
}
std::string TevtAdmissaoDorva::GetCPFTrab() {
    return SemPont(Texto(wSQLInfoColaborador, "BDCPFCOL"));
}
std::string TevtAdmissaoDorva::GetNisTrab() {
    return SemPont(Texto(wSQLInfoColaborador, "BDPISCOL"));
}
bool TevtAdmissaoDorva::GetMarcadoDef() {
    return Logico(wSQLInfoColaborador, "BDDEFCOL");
}
bool TevtAdmissaoDorva::GetMatriculaNInformada() {
    return Logico(wSQLInfoColaborador, "BDNAOTEMMATRICULA");
}
bool TevtAdmissaoDorva::GetSindicalizado() {
    return Logico(wSQLInfoColaborador, "BDSINDICALIZADOCOL");
}

// ---- coded values ----
int TevtAdmissaoDorva::GetCondicaoIngresso() {
    return Codigo(wSQLInfoColaborador->FN("BDCONDICAOINGRESSO").AsInteger(), 7);
}
int TevtAdmissaoDorva::GetTempoResidencia() {
    return Codigo(wSQLInfoColaborador->FN("BDTEMPORESIDENCIA").AsInteger(), 2);
}
int TevtAdmissaoDorva::GetIndAdmissao() {
    // A missing row counts as the first kind of admission, not as a no-data code, so this 1 alone
    // does not show that a worker was read.
    if (!TemLinha(wSQLInfoColaborador)) return 1;
    const int v = Codigo(wSQLInfoColaborador->FN("BDINDADMCOL").AsInteger(), 2);
    // Stored codes start at 0 and the result at 1, so 0, 1 and 2 become 1, 2 and 3. The shift
    // comes after the range test and leaves the sentinels alone; otherwise -1 would turn into 0
    // and 99 into 100, and neither would be recognised.
    return v < 0 || v == 99 ? v : v + 1;
}
int TevtAdmissaoDorva::GetGrauParentesco() {
    // The value is limited to 0 to 11 for the document, while GetNaoExisteTipoDNP looks the same
    // column up as it is stored, not through these sentinels.
    return Codigo(Inteiro(wSQLInfoColaboradorDep, "BDPARENESCODPN"), 11);
}
int TevtAdmissaoDorva::GetHipLeg() {
    // No contract row gives 0, but a row with a null column reads as stored code 0 and gives 1, so
    // the two cases stay apart. Valid codes 0 to 2 move up by one and the sentinels pass
    // unshifted, as in GetIndAdmissao.
    if (!TemLinha(wSQLInfoColaboradorTempor)) return 0;
    const int v = Codigo(Inteiro(wSQLInfoColaboradorTempor, "BDHIPLEG"), 2);
    return v < 0 || v == 99 ? v : v + 1;
}
int TevtAdmissaoDorva::GetRacaCor() {
    // The stored codes and the layout's codes are in a different order: 0 becomes 6, 3 and 4
    // change places, and 1, 2 and 5 stay as they are. The range is tested on the stored value
    // first, so the 6 made from 0 is not mistaken for an invalid stored 6, which gives 99.
    const int v = wSQLInfoColaborador->FN("BDCORCOL").AsInteger();
    if (v < 0) return -1;
    if (v >= 6) return 99;
    if (v == 0) return 6;
    if (v == 3) return 4;
    if (v == 4) return 3;
    return v;
}
int TevtAdmissaoDorva::GetTpJornada() {
    // Codes 0 to 9 pass unchanged and 10 or more gives 99. The result also steers other methods:
    // GetDia gives real weekdays only for 1, and GetHorariosInfoXML leaves the schedule unread for
    // 9.
    const int v = Inteiro(wSQLInfoColaborador, "BDTIPOJORNADA");
    if (v < 0) return -1;
    return v >= 10 ? 99 : v;
}
int TevtAdmissaoDorva::GetTpRegJor() {
    if (!TemLinha(wSQLInfoColaborador)) return -1;
    // The one is added before the range test, so the limits are on the layout's side: stored 0 to
    // 3 give 1 to 4, stored 4 becomes 5 and gives 99, and stored -1 becomes 0 and gives -1.
    const int v = wSQLInfoColaborador->FN("BDREGJORTRAB").AsInteger() + 1;
    if (v > 4) return 99;
    return v < 1 ? -1 : v;
}
int TevtAdmissaoDorva::GetTpRegPrev() {
    return Codigo(Inteiro(wSQLInfoColaborador, "BDREGPREV"), 3);
}
int TevtAdmissaoDorva::GetVinculoEmpregatico() {
    return Codigo(Inteiro(wSQLInfoColaborador, "BDVINCEMPCOL"), 18);
}
int TevtAdmissaoDorva::GetTipoAdm() {
    const int v = Inteiro(wSQLInfoColaborador, "BDTPADM", -1);
    // Zero is no valid code here, so a stored 0, a null column and a missing row all end as -1.
    // Codes 1 to 7 pass and 8 or more gives 99.
    if (v <= 0) return -1;
    return v >= 8 ? 99 : v;
}
int TevtAdmissaoDorva::GetTipoCol() {
    const int v = Inteiro(wSQLInfoColaborador, "BDTIPOCOL", -1);
    // The result is the stored BDTIPOCOL plus one, with 6 for anything above 4. GetAulista tests
    // this shifted value, where 1 means a stored 0, while GetUndSalFixo, GetQtdHrsSem, GetVrSalFx
    // and GetDscSalVar compare the stored column. Check which of the two a number belongs to
    // before moving a condition between them.
    if (v < 0) return v;
    return v > 4 ? 6 : v + 1;
}
int TevtAdmissaoDorva::GetTipoContrato() {
    return Codigo(Inteiro(wSQLInfoColaborador, "BDCODTIPOCONTRATO"), 5);
}
int TevtAdmissaoDorva::GetEstCiv() {
    if (!TemLinha(wSQLInfoColaborador)) return 1;
    // This is not a plain shift by one: stored 3 gives 5, stored 4 gives 4, and stored 0 and 5
    // share the answer 1. An unknown code gives 0 and not the 99 and -1 of the other coded values,
    // so a test for those sentinels finds nothing here.
    switch (wSQLInfoColaborador->FN("BDESTCIVCOL").AsInteger()) {
        case 0:
        case 5:
            return 1;
        case 1:
            return 2;
        case 2:
            return 3;
        case 3:
            return 5;
        case 4:
            return 4;
        default:
            return 0;
    }
}
int TevtAdmissaoDorva::GetQualificacao() {
    const int v = Inteiro(wSQLInfoColaborador, "BDSTATUSQC");
    // The three states 0, 1 and 4 fold into 0, so a caller only has to test for non-zero. Any
    // other state comes back with its own code.
    return (v == 0 || v == 1 || v == 4) ? 0 : v;
}
int TevtAdmissaoDorva::GetUndSalFixo() {
    // The switch works on the stored code, with -1 for no data falling to the default 0. Stored
    // type 0 is split by the BDAULISTA flag into unit 1 or 5, so a worker of type 0 with the flag
    // and one of type 2 share the same unit.
    switch (Inteiro(wSQLInfoColaborador, "BDTIPOCOL", -1)) {
        case 0:
            return Logico(wSQLInfoColaborador, "BDAULISTA") ? 1 : 5;
        case 1:
            return 2;
        case 2:
            return 1;
        case 3:
            return 7;
        case 4:
            return 8;
        default:
            return 0;
    }
}
int TevtAdmissaoDorva::GetTmpParc() {
    // A result of 0 has two sources: the flag is off, or the hours pass 30. Both limits are
    // inclusive and the hours may have a fraction: 26 gives 3, 26.5 gives 2, 30 gives 2 and 30.5
    // gives 0. The test for 26 must come first, as those hours also meet the test for 30.
    if (!wSQLInfoColaborador->FN("BDREGIMEPARCIALCOL").AsBoolean()) return 0;
    const double h = wSQLInfoColaborador->FN("BDHORASSEMANAISCOL").AsFloat();
    // Up to 26 weekly hours; over 26 and up to 30; over 30 is not part time in the layout.
    if (h <= 26) return 3;
    if (h <= 30) return 2;
    return 0;
}
int TevtAdmissaoDorva::GetOpcFGTS() {
    // The option is read only from the presence of its date, so a missing worker row gives 2, the
    // same as a worker without a date.
    return GetdtOpcFGTS() > 0 ? 1 : 2;
}
int TevtAdmissaoDorva::GetDia() {
    // The answer belongs to the row the schedule query stands on and changes as a caller moves
    // through it. With a working day type other than 1 the day gives way to 8. Otherwise the
    // stored week, which starts with Sunday as 0, becomes one where Monday is 1 and Sunday is 7.
    if (!TemLinha(wSQLInfoColaboradorHor)) return 0;
    if (GetTpJornada() != 1) return 8;
    const int d = wSQLInfoColaboradorHor->FN("BDDIASEMQH").AsInteger();
    return d == 0 ? 7 : d;
}
int TevtAdmissaoDorva::GetTpRegTrab() {
    const int v = Inteiro(wSQLInfoColaborador, "BDREGIMETRAB", -1);
    // A stored regime above zero wins. Otherwise it is derived from the category, where
    // FCodCategESocialVelnor, when filled, takes the place of the worker's current category.
    // Categories 101 to 108 and 111 give 1; for the rest the stored 0 or the no-data -1 goes back,
    // so the caller can still see that nothing was found.
    if (v > 0) return v;
    const int c = FCodCategESocialVelnor != 0 ? FCodCategESocialVelnor : GetCodCateg();
    if ((c >= 101 && c <= 108) || c == 111) return 1;
    return v;
}
int TevtAdmissaoDorva::GetTpPlanRP() {
    return Inteiro(wSQLInfoColaborador, "BDPLANOSEGREGACAO", -1);
}
int TevtAdmissaoDorva::GetTpInclContr() {
    // The one is added even when there is no contract row, so no data gives 1 and looks like the
    // first code. Whether a contract exists has to be asked separately, for example through
    // GetExisteTemporario. GetTipoContratante behaves in the same way.
    return Inteiro(wSQLInfoColaboradorTempor, "BDTPINCLUSCONTRAT") + 1;
}
int TevtAdmissaoDorva::GetTipoContratante() {
    return Inteiro(wSQLInfoColaboradorTempor, "BDTPCONTRATANTE") + 1;
}
std::string TevtAdmissaoDorva::GetSexo() {
    // The -1 for no data makes a missing row or null column read "Branco". With the default 0 it
    // would silently come out as "F".
    return TextoCodigo(Inteiro(wSQLInfoColaborador, "BDSEXOCOL", -1), 2, {"F", "M"});
}
std::string TevtAdmissaoDorva::GetIndHorarioNoturno() {
    // Here 1 means "S" and 2 means "N", the reverse of the list in GetInfoCota, so the two lists
    // cannot be shared. Code 0, which also stands for no data, gives an empty text.
    return TextoCodigo(Inteiro(wSQLInfoColaborador, "BDINDHORARIONOT"), 3, {"", "S", "N"});
}
std::string TevtAdmissaoDorva::GetInfoCota() {
    int v = 0;
    // The source of the flag depends on the kind of worker: the worker row for a linked one, the
    // contract's own registration for a contractor who has one, and an empty answer for the
    // others. The sources are brought to one code, 1 for no and 2 for yes, so a single list writes
    // the text. A stored numeric 3 therefore gives "Invalido" and a negative one "Branco".
    if (ColConVinculado()) {
        // The registration keeps the quota flag as 'TRUE'/'FALSE' text; a numeric code is read as one.
        const std::string t = UpperCase(Trim(wSQLInfoColaborador->FN("BDCOTADEF").AsString()));
        if (t == "TRUE" || t == "FALSE")
            v = t == "TRUE" ? 2 : 1;
        else
            v = Inteiro(wSQLInfoColaborador, "BDCOTADEF");
    } else if (ContrComCadCol())
        v = ConsColContr()->FN("BDCOTADEF").AsBoolean() ? 2 : 1;
    else
        return "";
    return TextoCodigo(v, 3, {"", "N", "S"});
}
std::string TevtAdmissaoDorva::GetGrauInstr() {
    const std::string t = Trim(wSQLInfoColaborador->FN("BDGRAUINSTCOL").AsString());
    int v = 0;
    // An empty or non-numeric text falls to the first degree. Only numbers outside the range reach
    // the sentinels, which are written as text here because the whole result is text.
    if (t.empty() || !TryStrToInt(t, v)) return "01";
    if (v < 0) return "-1";
    if (v >= 13) return "99";
    // The position in this table is the stored code. The order breaks after "09": stored 9, 10 and
    // 11 give "11", "12" and "10". The table has 13 entries, which is why 13 is rejected above; a
    // new degree needs both the entry and the limit changed.
    static const char* const cGraus[] = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "11", "12", "10", "13"};
    return cGraus[v];
}

// ---- text codes and flags ----
std::string TevtAdmissaoDorva::GetCodMotAfast() {
    const std::string t = Texto(wSQLInfoColaborador, "BDCODSIT");
    // An empty code goes back before the padding because GetEstaAfastado takes an empty text as
    // "no leave"; padded with zeros it would look like a real code.
    return t.empty() ? t : Esquerda(t, 2);
}
std::string TevtAdmissaoDorva::GetTpDep() {
    const std::string t = Texto(wSQLInfoColaboradorDep, "BDCODESOCIAL");
    // The result keeps two characters, which GetDependentes compares with "99". GetDepIRRF and
    // GetDepSF read the same column as a number, so they do not depend on the padding.
    return t.empty() ? t : Esquerda(t, 2);
}
std::string TevtAdmissaoDorva::GetPaisNac() {
    const std::string t = Texto(wSQLInfoColaborador, "BDPAISNAC");
    return t.empty() ? t : Esquerda(t, 3);
}
std::string TevtAdmissaoDorva::GetPaisNascto() {
    const std::string t = Texto(wSQLInfoColaborador, "BDPAISNASC");
    return t.empty() ? t : Esquerda(t, 3);
}
std::string TevtAdmissaoDorva::GetPaisResid() {
    const std::string t = Texto(wSQLInfoColaborador, "BDPAISRESID");
    return t.empty() ? t : Esquerda(t, 3);
}
std::string TevtAdmissaoDorva::GetCodLotacao() {
    if (!TemLinha(wSQLInfoColaboradorPFN)) return "";
    // The key is the word "PLANO", the cost plan on six places and the client on ten. Plan 12 and
    // client 345 give "PLANO0000120000000345". The fixed widths keep pairs apart that would
    // otherwise run together, such as 1 with 23 and 12 with 3.
    return "PLANO" + Esquerda(wSQLInfoColaboradorPFN->FN("BDCODCENTRO").AsString(), 6) +
           Esquerda(wSQLInfoColaboradorPFN->FN("BDCODTPCC").AsString(), 10);
}
std::string TevtAdmissaoDorva::GetNrLogradBRA() {
    const std::string t = Texto(wSQLInfoColaborador, "BDNUMCOL");
    // Only the test ignores blanks: a number made of spaces becomes "S/N", while any other is
    // returned as stored, with its outer blanks.
    return Trim(t).empty() ? "S/N" : t;
}
std::string TevtAdmissaoDorva::GetObsContrato() {
    // The pair "\r\n" has to go first, as one space. If the single "\r" were removed before it,
    // the pair would no longer be found and its "\n" would stay in the text.
    std::string t = StrTran(Texto(wSQLInfoColaborador, "BDOBSCONTRATO"), "\r\n", " ");
    t = StrTran(t, "\r", "");
    return CortaUTF8(t, 255);
}
std::string TevtAdmissaoDorva::GetDescComp() {
    // For category 106 the names come from the temporary contract, for the others from the
    // allocation row. The client's name is used only when its number has 12 characters without
    // punctuation and BDCODLOT is 1; in the other cases the establishment's name is given.
    TSQLMGR* q = GetCodCateg() == 106 ? wSQLInfoColaboradorTempor : wSQLInfoColaboradorPFN;
    if (!TemLinha(q)) return "";
    const bool wObra = SemPont(q->FN("BDCNPJTOM").AsString()).size() == 12 && q->FN("BDCODLOT").AsInteger() == 1;
    return CortaUTF8(wObra ? q->FN("BDNOMTOM").AsString() : q->FN("BDNOMEMP").AsString(), 80);
}
bool TevtAdmissaoDorva::GetAlvaraJudicial() {
    // This flag is stored as text and compared exactly, so another spelling, such as "true" or
    // "1", counts as no. GetCasadoBr, GetFilhosBr, GetNmSoc and GetGerarNmSoc follow the same
    // rule, while the disability flags are read as booleans.
    return Texto(wSQLInfoColaborador, "BDALVARACOL") == "TRUE";
}
std::string TevtAdmissaoDorva::GetCasadoBr() {
    return SN(Texto(wSQLInfoColaborador, "BDCASADOBR") == "TRUE");
}
std::string TevtAdmissaoDorva::GetFilhosBr() {
    return SN(Texto(wSQLInfoColaborador, "BDFILHOSBR") == "TRUE");
}
std::string TevtAdmissaoDorva::GetDefAuditiva() {
    return SN(Logico(wSQLInfoColaborador, "BDDEFAUD"));
}
std::string TevtAdmissaoDorva::GetDefFisica() {
    return SN(Logico(wSQLInfoColaborador, "BDDEFFIS"));
}
std::string TevtAdmissaoDorva::GetDefIntelectual() {
    return SN(Logico(wSQLInfoColaborador, "BDDEFINT"));
}
std::string TevtAdmissaoDorva::GetDefMental() {
    return SN(Logico(wSQLInfoColaborador, "BDDEFMEN"));
}
std::string TevtAdmissaoDorva::GetDefVisual() {
    return SN(Logico(wSQLInfoColaborador, "BDDEFVIS"));
}
std::string TevtAdmissaoDorva::GetReabReadap() {
    return SN(Logico(wSQLInfoColaborador, "BDREAB"));
}
bool TevtAdmissaoDorva::GetDefEmBranco() {
    // The rehabilitation flag counts along with the five disabilities, so a worker with only that
    // one marked is not blank. A missing worker row makes each of the six "N" and the answer true.
    return GetDefAuditiva() == "N" && GetDefFisica() == "N" && GetDefIntelectual() == "N" && GetDefMental() == "N" &&
           GetDefVisual() == "N" && GetReabReadap() == "N";
}
std::string TevtAdmissaoDorva::GetIncTrab() {
    // An empty text means there is no worker at all. With a worker but no current dependant the
    // answer is "N".
    if (!TemLinha(wSQLInfoColaborador)) return "";
    return SN(Logico(wSQLInfoColaboradorDep, "BDINVALIDODPN"));
}
std::string TevtAdmissaoDorva::GetIndPriEmpr() {
    return SN(Logico(wSQLInfoColaborador, "BDINDPRIMEMPR"));
}
std::string TevtAdmissaoDorva::GetIndTetoRGPS() {
    return SN(Inteiro(wSQLInfoColaborador, "BDTETORGPS") == 1);
}
std::string TevtAdmissaoDorva::GetIndAbonoPerm() {
    return SN(Inteiro(wSQLInfoColaborador, "BDABONOPERMANENCIA") == 1);
}
std::string TevtAdmissaoDorva::GetTrabAposent() {
    return SN(GetDataAposentadoria() > 0);
}
std::string TevtAdmissaoDorva::GetClauAsseg() {
    const int t = GetTpContrPartida();
    // The stored clause is read only for party type 2. Type 1 gives "N" whatever the column holds,
    // and any other type leaves the answer empty.
    if (t == 2) return SN(Texto(wSQLInfoColaborador, "BDCLAUASSEC") == "TRUE");
    return t == 1 ? "N" : "";
}
std::string TevtAdmissaoDorva::GetAcumCargo() {
    const int v = Inteiro(wSQLInfoColaborador, "BDACUMCARGO");
    // Three answers are kept apart: 1 is yes, 2 is no, and anything else, including no data, is
    // left empty instead of counting as "N".
    return v == 1 ? "S" : (v == 2 ? "N" : "");
}
std::string TevtAdmissaoDorva::GetCadIni() {
    const TDateTime wTransf = GetDtTransf();
    const int wTipo = Inteiro(wSQLInfoColaborador, "BDTPADM");
    // For admission types 3, 4 and 5 with a transfer date, that date decides and not the original
    // admission. Admitted in 2010 and transferred in 2019, with the company's start in 2018, the
    // worker gives "N"; the 2010 date would have given "S".
    const TDateTime d = (wTransf > 0 && (wTipo == 3 || wTipo == 4 || wTipo == 5)) ? wTransf : GetDtAdm();
    // Both sides lose their time of day, so an admission on the starting day itself already gives
    // "N".
    return DateOf(d) >= DateOf(FDadosEmpresa->BDDATAININAOPERIOD) ? "N" : "S";
}
std::string TevtAdmissaoDorva::GetNmSoc() {
    return Texto(wSQLInfoColaborador, "BDGERARNMSOCIAL") == "TRUE" ? Texto(wSQLInfoColaborador, "BDNMSOCIAL") : "";
}
bool TevtAdmissaoDorva::GetGerarNmSoc() {
    return wSQLInfoColaborador->FN("BDGERARNMSOCIAL").AsString() == "TRUE";
}
std::string TevtAdmissaoDorva::GetMatricAnt() {
    return GetMatriculaNInformada() ? "" : Texto(wSQLInfoColaborador, "BDFICHAREGANT");
}
std::string TevtAdmissaoDorva::GetNatJur() {
    return std::to_string(FDadosEmpresa->BDCODNATJUR);
}
std::string TevtAdmissaoDorva::GetNrInsc() {
    return SemPont(FDadosEmpresa->BDCNPJEMP);
}

// ---- other values ----
bool TevtAdmissaoDorva::GetAulista() {
    // GetTipoCol returns the stored type plus one, so this 1 is the stored type 0, the same case
    // that GetUndSalFixo and GetVrSalFx test as 0.
    return TemLinha(wSQLInfoColaborador) && GetTipoCol() == 1 && Logico(wSQLInfoColaborador, "BDAULISTA");
}
bool TevtAdmissaoDorva::GetPlanoValido() {
    return TemLinha(wSQLInfoColaborador) &&
           Texto(wSQLInfoColaborador, "BDCODPLAFUC") == Texto(wSQLInfoColaborador, "BDPLANOEMP");
}
bool TevtAdmissaoDorva::GetMaior() {
    // The age is taken at the end of the event's month, so a worker who turns 18 later in that
    // month already counts as of age. Without a birth date the answer is no.
    return IdadeNoFimDoMes(GetDtNascto(), GetDataEvento()) > 17;
}
bool TevtAdmissaoDorva::GetMoraExterior() {
    int p = 0;
    // An empty or non-numeric country fails the conversion and counts as not living abroad. The
    // padding by GetPaisResid does no harm, since the comparison is made on the number.
    return TryStrToInt(GetPaisResid(), p) && p >= 1 && p != 105;
}
bool TevtAdmissaoDorva::GetEstaAfastado() {
    // Both the start date and the reason are needed: a date without a reason code, or a code
    // without a date, does not make a leave.
    return GetDtIniAfast() > 0 && !GetCodMotAfast().empty();
}
bool TevtAdmissaoDorva::GetContManualDepIR() {
    // True when the registration holds a dependant count typed by hand but the dependants query
    // has nothing to show. Eof is tested and not IsEmpty, so ask while that query still stands at
    // its start; after GetDependentes has walked it, Eof also holds for a worker with dependants.
    // GetContManualDepSF has the same condition.
    return Inteiro(wSQLInfoColaborador, "BDNRODEPIRCOL") > 0 && wSQLInfoColaboradorDep != nullptr &&
           wSQLInfoColaboradorDep->Eof();
}
bool TevtAdmissaoDorva::GetContManualDepSF() {
    return Inteiro(wSQLInfoColaborador, "BDNRODEPSALFAMCOL") > 0 && wSQLInfoColaboradorDep != nullptr &&
           wSQLInfoColaboradorDep->Eof();
}
bool TevtAdmissaoDorva::GetTemProcessoRT() {
    return !Trim(GetNumeroProcessoRT()).empty();
}
bool TevtAdmissaoDorva::GetExisteTemporario() {
    return !wSQLInfoColaboradorTempor->IsEmpty();
}
bool TevtAdmissaoDorva::GetTemCPFSubstituido() {
    return !CPFsSubstituidos().empty();
}
double TevtAdmissaoDorva::GetQtdHrsSem() {
    if (!TemLinha(wSQLInfoColaborador)) return 0;
    const double h = wSQLInfoColaborador->FN("BDHORASSEMANAISCOL").AsFloat();
    const TDateTime wIni = Data(wSQLInfoColaborador, "BDDATAINIREDSAL");
    const TDateTime wFim = Data(wSQLInfoColaborador, "BDDATAFIMREDSAL");
    const int t = Inteiro(wSQLInfoColaborador, "BDTIPOCOL", -1);
    // The start of the reduction only has to be filled; the event date is compared with the end
    // alone, and on the end day the full hours are back. A missing end date is 0 and gives no
    // reduction. The types are the stored BDTIPOCOL, and type 1 is left out.
    if (wIni > 0 && (t == 0 || t == 2 || t == 3 || t == 4) && DateOf(GetDataEvento()) < DateOf(wFim))
        return AplicaReducaoSalJor(Currency::FromDouble(h), wSQLInfoColaborador->FN("BDPERCREDSAL").AsCurrency(), wFim);
    return h;
}
TDateTime TevtAdmissaoDorva::GetDtFimPrazo() {
    // The category decides which query holds the term: 106 the temporary contract, 107 and 108
    // their own contract query, the others the worker row. GetDtTerm relies on this choice for its
    // own dates.
    const int c = GetCodCateg();
    if (c == 106) return Data(wSQLInfoColaboradorTempor, "BDDATAFIMPRAZO1COL");
    if (c == 107 || c == 108) return Data(wSQLInfoColVerdeAmarelo, "BDDATAFIM");
    return Data(wSQLInfoColaborador, "BDDATAFIMPRAZO1COL");
}
TDateTime TevtAdmissaoDorva::GetDtFimPrazoProrr() {
    if (GetCodCateg() == 106) return Data(wSQLInfoColaboradorTempor, "BDDATAFIMPRAZO2COL");
    return Data(wSQLInfoColaborador, "BDDATAFIMPRAZO2COL");
}
TDateTime TevtAdmissaoDorva::GetDtTerm() {
    const int c = GetCodCateg();
    if (c == 106) {
        const TDateTime wPrazo = GetDtFimPrazo();
        // While the event is before the first term, that term is the end. From the term's day on,
        // the extension takes over if there is one. With terms of 30/06 and 30/09, an event on
        // 10/06 gives 30/06 and one on 30/06 gives 30/09. Without an extension the first term
        // stays the answer even after it has passed.
        if (wPrazo > 0 && DateOf(GetDataEvento()) < DateOf(wPrazo)) return wPrazo;
        if (GetDtFimPrazoProrr() > 0) return GetDtFimPrazoProrr();
        return wPrazo;
    }
    if (c == 107 || c == 108) return GetDtFimPrazo();
    return 0;
}
int TevtAdmissaoDorva::GetDtBase() {
    const std::string t = Trim(Texto(wSQLInfoColaborador, "BDDATBASEST"));
    int v = 0;
    // The column packs two numbers without a separator, and the last two digits are returned here.
    // "105" gives 5 and "1511" gives 11. Three characters mean a one-digit first part, so the cut
    // depends on the length; any other length or a non-numeric text gives 0.
    if (t.size() == 3 && TryStrToInt(t.substr(1, 2), v)) return v;
    if (t.size() == 4 && TryStrToInt(t.substr(2, 2), v)) return v;
    return 0;
}
int TevtAdmissaoDorva::GetDtBaseDia() {
    const std::string t = Trim(Texto(wSQLInfoColaborador, "BDDATBASEST"));
    int v = 0;
    // The other half of the value that GetDtBase cuts: the digits before the last two. "105" gives
    // 1 and "1511" gives 15. The two methods must keep the same idea of the lengths.
    if (t.size() == 3 && TryStrToInt(t.substr(0, 1), v)) return v;
    if (t.size() == 4 && TryStrToInt(t.substr(0, 2), v)) return v;
    return 0;
}
TDateTime TevtAdmissaoDorva::GetDtExercicio() {
    return FDadosColaborador->BDDATAADMCOL;
}
bool TevtAdmissaoDorva::GetEmpExpInicial() {
    return FDadosEmpresa->BDEXPINIESOCIAL;
}
int TevtAdmissaoDorva::GetTpInscAprend() {
    return TemLinha(wSQLInfoColAprendiz) ? GetTipoInscricaoEmpregador(Texto(wSQLInfoColAprendiz, "BDCNPJINSTEST")) : 0;
}
int TevtAdmissaoDorva::GetTpInscESTAB() {
    return TemLinha(wSQLInfoColaboradorTempor)
               ? GetTipoInscricaoEmpregador(Texto(wSQLInfoColaboradorTempor, "BDCNPJEMP"))
               : 0;
}
int TevtAdmissaoDorva::GetTpInscTOM() {
    return TemLinha(wSQLInfoColaboradorTempor)
               ? GetTipoInscricaoEmpregador(Texto(wSQLInfoColaboradorTempor, "BDCNPJTOM"))
               : 0;
}
bool TevtAdmissaoDorva::isMenorAprendiz() {
    return GetCodCateg() == 103;
}
bool TevtAdmissaoDorva::isMotirista() {
    static const int cCBO[] = {782305, 782310, 782315, 782320, 782405, 782410,
                               782415, 782505, 782510, 782515, 519110, 519115};
    const int c = GetCBO();
    for (const int x : cCBO)
        if (c == x) return true;
    return false;
}
std::string TevtAdmissaoDorva::GetNrRecInfPrefLim() {
    // The member is refreshed on each call, before the early return, so it points to this worker's
    // preliminary record even when the receipt comes from FReciboPreliminarCad.
    wSQLInfoAdmPreliminarCad = GetDaoAdmPreliminar();
    if (!FReciboPreliminarCad.empty()) return FReciboPreliminarCad;
    // The column is looked for before it is read, because this query may come without it. The
    // receipt already held wins, then the one of this record, and last the one in
    // wSQLInfoAdmPreliminar.
    if (TemLinha(wSQLInfoAdmPreliminarCad) && wSQLInfoAdmPreliminarCad->FindField("BDRECIBO") != nullptr)
        return wSQLInfoAdmPreliminarCad->FN("BDRECIBO").AsString();
    return Texto(wSQLInfoAdmPreliminar, "BDRECIBO");
}

namespace {

// The generator's company and worker codes, each replaced by the worker row's when 0.
std::pair<int, int> EmpresaColaborador(int prEmpresa, int prColaborador, TSQLMGR* prColaboradorLinha) {
    return {prEmpresa != 0 ? prEmpresa : Inteiro(prColaboradorLinha, "BDCODEMP"),
            prColaborador != 0 ? prColaborador : Inteiro(prColaboradorLinha, "BDCODCOL")};
}

// The run's query of every contract of prEmpresa, read again only when the company changes.
TSQLMGR* ContratosDaEmpresa(TCacheDadosEventos& prCache, int prEmpresa) {
    TSQLMGR* q = prCache.GetSqlKRH_EMP_TCOLCON();
    // The company alone is not enough: a query closed meanwhile has to be read again for the same
    // company too. The company is noted after the read, so a read that throws does not leave its
    // number behind as if it were loaded.
    if (prCache.wEmpresaKRH_EMP_TCOLCON != prEmpresa || !q->Active()) {
        q->CommandTextParams("select * from KRH_EMP_TCOLCON where BDCODEMP = ? order by BDCODCOL", {Variant(prEmpresa)},
                             eaNone);
        prCache.wEmpresaKRH_EMP_TCOLCON = prEmpresa;
    }
    return q;
}

}  // namespace

bool TevtAdmissaoDorva::GetNaoExisteCatESocial() {
    // The set read for the whole run is used when there is one, and a null pointer sends the
    // question to the database. Both ways look for the code GetCodCateg returns, so a missing
    // category is looked up as 0.
    if (const auto* c = DaRodada("select BDCODIGO from KRH_ESOCIAL_TCATEGORIA", {}))
        return c->count(GetCodCateg()) == 0;
    return !TSQLMGRPool::ExisteLinha("select first 1 1 as X from KRH_ESOCIAL_TCATEGORIA where BDCODIGO = ?",
                                     {Variant(GetCodCateg())});
}
bool TevtAdmissaoDorva::GetNaoExisteMotivoESocial() {
    return !TSQLMGRPool::ExisteLinha("select first 1 1 as X from KRH_BASE_TMOTESOCIAL_SIT where BDCODMOTESSIT = ?",
                                     {Variant(GetMotivoESocial())});
}
bool TevtAdmissaoDorva::GetNaoExisteTipoDNP() {
    return !TSQLMGRPool::ExisteLinha("select first 1 1 as X from KRH_TTIPO_DEP_ESOCIAL where BDCODTIPODEP = ?",
                                     {Variant(Inteiro(wSQLInfoColaboradorDep, "BDPARENESCODPN"))});
}
bool TevtAdmissaoDorva::GetNaoExisteProcesso() {
    return !TSQLMGRPool::ExisteLinha(
        "select first 1 1 as X from TPROCESSO_JUDADM where BDCODEMP = ? and BDCODPROCESSO = ?",
        {Variant(Inteiro(wSQLInfoColaborador, "BDCODEMP")), Variant(GetCodProcesso())});
}
bool TevtAdmissaoDorva::GetNaoExisteFuncao() {
    // A worker without plan or job code is not reported here, since a missing reference differs
    // from one that points to nothing. The test is on the text because GetCodPlaFuc and GetCodTFuc
    // turn an empty column into 0.
    if (!TemLinha(wSQLInfoColaborador) || Texto(wSQLInfoColaborador, "BDCODPLAFUC").empty() ||
        Texto(wSQLInfoColaborador, "BDCODTFUC").empty())
        return false;
    return !TSQLMGRPool::ExisteLinha(
        "select first 1 1 as X from KRH_FUNCOES_TFUC where BDCODPLAFUC = ? and BDCODTFUC = ?",
        {Variant(GetCodPlaFuc()), Variant(GetCodTFuc())});
}
bool TevtAdmissaoDorva::GetNaoExistePaisOrigem() {
    return !getDAOPaises()->SearchKey("BDCODPAIS", {Variant(GetPaisOrigem())});
}
bool TevtAdmissaoDorva::GetNaoExistePaisResid() {
    return !getDAOPaises()->SearchKey("BDCODPAIS", {Variant(GetPaisResidencia())});
}
bool TevtAdmissaoDorva::GetNaoExistePaisNasc() {
    return !getDAOPaises()->SearchKey("BDCODPAIS", {Variant(GetCodPaisNas())});
}
bool TevtAdmissaoDorva::GetExisteRescisao() {
    if (!TemLinha(wSQLInfoColaborador)) return false;
    const int e = Inteiro(wSQLInfoColaborador, "BDCODEMP");
    const int c = GetCodFun();
    // The run's set for the company is preferred to a query per worker, and a null pointer falls
    // back to the single query. Both count a termination of any kind and date, since nothing but
    // company and worker is compared.
    if (const auto* r = DaFaixaDaRodada("select distinct BDCODCOL from KRH_EMP_TRESCISAO where BDCODEMP = ?", e, c))
        return r->count(c) > 0;
    return TSQLMGRPool::ExisteLinha("select first 1 1 as X from KRH_EMP_TRESCISAO where BDCODEMP = ? and BDCODCOL = ?",
                                    {Variant(e), Variant(c)});
}
int TevtAdmissaoDorva::GetCidadeEnd() {
    const auto [e, c] = EmpresaColaborador(FCodigoEmpresa, FCodigoColaborador, wSQLInfoColaborador);
    // The address is read as it stood at the event's reference, so the reference goes along with
    // the company. Once the run's map exists its answer is final: a worker not in it gives 0
    // without another query.
    if (const auto* m = DaFaixaDaRodada("select BDCODCOL, BDCODCID from VW_KRH_EMP_TCOLCON_CAD where BDCODEMP = ?", e,
                                        c, GetRefEvento())) {
        const auto i = m->find(c);
        return i == m->end() ? 0 : i->second.AsInteger();
    }
    TSQLMGRPool q;
    // The reference period is set before the command runs, since it belongs to the view being
    // read.
    q->SetCompentencia(GetRefEvento());
    q->CommandTextParams("select BDCODCID from VW_KRH_EMP_TCOLCON_CAD where BDCODEMP = ? and BDCODCOL = ?",
                         {Variant(e), Variant(c)}, eaNone);
    return q->IsEmpty() ? 0 : q->FN("BDCODCID").AsInteger();
}
bool TevtAdmissaoDorva::GetMatriculaDuplicada() {
    // Any other contract of the company with the same number, whatever the order of the rows.
    const std::string m = GetMatricula();
    // A blank number is no duplicate; without this, two contracts that both lack a number would
    // accuse each other.
    if (Trim(m).empty()) return false;
    const int w = FDadosColaborador->BDCODCOL;
    // From the numbers read once a run, unless another contract that had none may have been
    // given one since.
    const TMatriculasRodada* r = MatriculasDaRodada(FDadosEmpresa->BDCODEMP);
    // The run's numbers are used when no contract lacked a number when they were read, or when the
    // only one lacking it was this worker. In any other case the table itself is asked, because a
    // number given later would be missing from the map.
    if (r != nullptr && (r->SemNumero.empty() || (r->SemNumero.size() == 1 && r->SemNumero.count(w) == 1))) {
        const auto [wDe, wAte] = r->Contratos.equal_range(SemBrancosFinais(m));
        // The worker's own contract is among the entries, so a hit counts only with another
        // contract code. With contracts 10 and 12 both under number 77, contract 10 finds 12 and
        // is a duplicate; if only 10 has it, the range holds just itself.
        return std::any_of(wDe, wAte, [w](const auto& c) { return c.second != w; });
    }
    return TSQLMGRPool::ExisteLinha(
        "select first 1 1 as X from KRH_EMP_TCOLCON where BDCODEMP = ? and BDMATRICULA = ? and BDCODCOL <> ?",
        {Variant(FDadosEmpresa->BDCODEMP), Variant(m), Variant(FDadosColaborador->BDCODCOL)});
}
std::string TevtAdmissaoDorva::GetNrInscGeral() {
    TSQLMGR* q = GetCodCateg() == 106 ? wSQLInfoColaboradorTempor : wSQLInfoColaboradorPFN;
    if (!TemLinha(q)) return "";
    const std::string wTom = SemPont(q->FN("BDCNPJTOM").AsString());
    const int wLot = q->FN("BDCODLOT").AsInteger();
    if (wTom.size() == 12 && (wLot == 1 || wLot == 21)) return wTom;
    if (!SemPont(FDadosEmpresa->BDCAEPF).empty()) return SemPont(FDadosEmpresa->BDCAEPF);
    return SemPont(q->FN("BDCNPJEMP").AsString());
}
int TevtAdmissaoDorva::GetTpInscGeral() {
    TSQLMGR* q = GetCodCateg() == 106 ? wSQLInfoColaboradorTempor : wSQLInfoColaboradorPFN;
    if (!TemLinha(q)) return 0;
    if (SemPont(q->FN("BDCNPJTOM").AsString()).size() == 12 && q->FN("BDCODLOT").AsInteger() == 1) return 4;
    if (!SemPont(FDadosEmpresa->BDCAEPF).empty()) return 3;
    // With no client or BDCAEPF deciding first, the type follows from the length of the
    // establishment's number: 14 gives 1, 11 gives 2, 12 gives 4 and any other 0. The punctuation
    // has to go first, as a formatted 14-digit number is 18 characters long.
    switch (SemPont(q->FN("BDCNPJEMP").AsString()).size()) {
        case 14:
            return 1;
        case 11:
            return 2;
        case 12:
            return 4;
        default:
            return 0;
    }
}
bool TevtAdmissaoDorva::DeveGerarAcumCargo() {
    const std::string n = GetNatJur();
    if (n.empty()) return false;
    // The code is compared as text, so one test on the first character takes in the whole group
    // beginning with 1; the two others are matched in full.
    return n[0] == '1' || n == "2011" || n == "2038";
}

// ---- further worker accessors ----
TDateTime TevtAdmissaoDorva::GetDtExpedOC() {
    return Data(wSQLInfoColaborador, "BDDATAEMIOCCOL");
}
TDateTime TevtAdmissaoDorva::GetDtExpedRIC() {
    return Data(wSQLInfoColaborador, "BDDATAEMIRICCOL");
}
TDateTime TevtAdmissaoDorva::GetDtExpedRNE() {
    return Data(wSQLInfoColaborador, "BDDATAEMIRNECOL");
}
TDateTime TevtAdmissaoDorva::GetDtValidOC() {
    return Data(wSQLInfoColaborador, "BDDATAVALOCCOL");
}
TDateTime TevtAdmissaoDorva::GetDtPriHab() {
    return Data(wSQLInfoColaborador, "BDDTPRIMCNH");
}
int TevtAdmissaoDorva::GetCidadeNasc() {
    const auto [e, c] = EmpresaColaborador(FCodigoEmpresa, FCodigoColaborador, wSQLInfoColaborador);
    TSQLMGR* q = ContratosDaEmpresa(*GetDadosCache(), e);
    // The query holds all the company's contracts and is shared through the cache, so its row says
    // nothing until the worker has been searched for. A worker not found and a null city both give
    // 0.
    if (!q->SearchKey("BDCODEMP;BDCODCOL", {Variant(e), Variant(c)})) return 0;
    return q->FN("BDCODCIDNASC").IsNull() ? 0 : q->FN("BDCODCIDNASC").AsInteger();
}
bool TevtAdmissaoDorva::GetCargoCErro() {
    // The S-1030 audit keys its findings by company, plan and job.
    const std::string wChave = std::to_string(GetCodEmpresa()) + "." + Texto(wSQLInfoColaborador, "BDCODPLAFUC") + "." +
                               Texto(wSQLInfoColaborador, "BDCODTFUC");
    // The key must match exactly: company 1, plan 2 and job 30 are looked up as "1.2.30". Plan and
    // job are taken as text, so they go into the key as they are stored.
    return TSQLMGRPool::ExisteLinha(
        "select first 1 1 as X from KRH_ESOCIAL_INCONFORMIDADES where BDEVENTO = ? and BDTIPO = 1 and "
        "BDCODEMP = ? and BDCHAVECAD = ?",
        {Variant(static_cast<int>(taesS1030TabCargo)), Variant(GetCodEmpresa()), Variant(wChave)});
}
std::string TevtAdmissaoDorva::GetHorarioCErro() {
    // The S-1050 audit keys its findings by company, plan, time table and what follows.
    const std::string wChave = std::to_string(GetCodEmpresa()) + "." + Texto(wSQLInfoColaboradorHor, "BDCODPQUA") +
                               "." + Texto(wSQLInfoColaboradorHor, "BDCODQHH") + ".%";
    TSQLMGRPool q;
    q->CommandTextParams(
        "select first 1 BDCHAVECAD from KRH_ESOCIAL_INCONFORMIDADES where BDEVENTO = ? and BDTIPO = 1 and "
        "BDCODEMP = ? and BDCHAVECAD like ?",
        {Variant(static_cast<int>(taesS1050TabHorTur)), Variant(GetCodEmpresa()), Variant(wChave)}, eaNone);
    return q->IsEmpty() ? "" : q->FN("BDCHAVECAD").AsString();
}
TSQLMGR* TevtAdmissaoDorva::GetDaoAdmPreliminar() {
    return GetDadosCache()->getDadosPremilinar(FDadosEmpresa->BDCODEMP, FDadosColaborador->BDCODCOL);
}
bool TevtAdmissaoDorva::GetCodLogTabEsocOk(const std::string& prCodLogradouro) const {
    return LogradouroeSocialValido(prCodLogradouro);
}

// ---- dependants ----
int TevtAdmissaoDorva::GetCodDep() {
    return Inteiro(wSQLInfoColaboradorDep, "BDCODDPN");
}
std::string TevtAdmissaoDorva::GetCPFDep() {
    return SemPont(Texto(wSQLInfoColaboradorDep, "BDCPFDPN"));
}
TDateTime TevtAdmissaoDorva::GetDtNasctoDep() {
    return Data(wSQLInfoColaboradorDep, "BDDATANASCDPN");
}
std::string TevtAdmissaoDorva::GetNmDep() {
    return Texto(wSQLInfoColaboradorDep, "BDNOMEDPN");
}
std::string TevtAdmissaoDorva::GetDescricaoDependencia() {
    return Texto(wSQLInfoColaboradorDep, "BDDESCRDEPDPN");
}
std::string TevtAdmissaoDorva::GetDepPlan() {
    if (!TemLinha(wSQLInfoColaboradorDep)) return "";
    // Without a birth date the answer stays empty, not "N". Only a dependant with one is looked up
    // in the plan query, where a plan code above zero means yes.
    if (GetDtNasctoDep() <= 0) return "";
    return SN(Inteiro(wSQLInfoColaboradorDepPlan, "BDCODPLACONVSAU") > 0);
}
std::string TevtAdmissaoDorva::GetDepIRRF() {
    TSQLMGR* q = wSQLInfoColaboradorDep;
    if (!TemLinha(q) || !Logico(q, "BDDEPIRDPN")) return "N";
    const int wTipo = Inteiro(q, "BDCODESOCIAL");
    const int wRef = GetRefEvento();
    if (wTipo == 99 || wTipo == 12) return "N";
    // Months are compared, not days: a dependant who enters later in the reference month already
    // counts, and one removed during that month no longer does. The removal date is tested for
    // presence first, as a missing date is 0 and would count as an old removal.
    if (AnoMes(Data(q, "BDDATAENTREDPN")) > wRef) return "N";
    const TDateTime wBaixa = Data(q, "BDDATABAUXADPN");
    if (wBaixa > 0 && AnoMes(wBaixa) <= wRef) return "N";
    const int wRefIR = Inteiro(q, "BDREFIRDPN");
    // The reference month stored for the dependant is judged by the kind of event. For an
    // admission it must be empty or not before the company's start; for a registration change it
    // must be empty or not before the event's reference. Other kinds of event give "N" whatever
    // the dependant's data.
    if (FTipoArquivoeSocial == taesS2200Admissao) {
        if (!(wRefIR == 0 || wRefIR >= AnoMes(FDadosEmpresa->BDDATAININAOPERIOD))) return "N";
    } else if (FTipoArquivoeSocial == taesS2205AltCadastral) {
        if (!(wRefIR == 0 || wRefIR >= wRef)) return "N";
    } else {
        return "N";
    }
    // Disability is tested before type and age, so it overrides both. Of the others only type 3
    // has an age limit.
    if (Logico(q, "BDINVALIDODPN")) return "S";
    if (wTipo != 3) return "S";
    if (IdadeNoFimDoMes(GetDtNasctoDep(), GetDataEvento()) <= 21) return "S";
    // A type 3 dependant past 21 still counts while the stored month reaches the event's month. At
    // 22 with no stored month the 0 is below any event month and gives "N"; with a month equal to
    // the event's it gives "S".
    return SN(wRefIR >= AnoMes(GetDataEvento()));
}
std::string TevtAdmissaoDorva::GetDepSF() {
    TSQLMGR* q = wSQLInfoColaboradorDep;
    if (!TemLinha(q) || !Logico(q, "BDSALFAMDPN")) return "N";
    const int wTipo = Inteiro(q, "BDCODESOCIAL");
    const int wRef = GetRefEvento();
    // The entry and removal months work as in GetDepIRRF, but the kind of event plays no part here
    // and type 15 is excluded in place of 12.
    if (wTipo == 99 || wTipo == 15) return "N";
    if (AnoMes(Data(q, "BDDATAENTREDPN")) > wRef) return "N";
    const TDateTime wBaixa = Data(q, "BDDATABAUXADPN");
    if (wBaixa > 0 && AnoMes(wBaixa) <= wRef) return "N";
    if (Logico(q, "BDINVALIDODPN")) return "S";
    // Without a disability only type 3 qualifies, up to the age of 14 at the end of the event's
    // month. The other types reach "S" only through the disability test above.
    return SN(wTipo == 3 && IdadeNoFimDoMes(GetDtNasctoDep(), GetDataEvento()) <= 14);
}
void TevtAdmissaoDorva::GetDependentes(TStringList* prLista) {
    if (wSQLInfoColaboradorDep == nullptr) return;
    // The accessors called in the loop read the current dependant, so the walk itself moves the
    // query. It ends at Eof: called afterwards, accessors such as GetCPFDep and GetNmDep give
    // empty values until the query is moved again.
    for (wSQLInfoColaboradorDep->First(); !wSQLInfoColaboradorDep->Eof(); wSQLInfoColaboradorDep->Next()) {
        // The object is created here and handed to the list together with the CPF as its text.
        // Nothing in this method frees it, so it lives on with the list. The list is not cleared
        // first; dependants are added after what it already holds.
        auto* d = new TDependente();
        d->FTipo = GetTpDep();
        d->FNome = GetNmDep();
        d->FDataNascimento = GetDtNasctoDep();
        d->FCPF = GetCPFDep();
        d->FDependenteIRRF = GetDepIRRF();
        d->FDependenteSF = GetDepSF();
        d->FDependentePlano = GetDepPlan();
        d->FIncTrab = GetIncTrab();
        d->FCodigoEmpresa = GetCodEmpresa();
        d->FCodigoColaborador = GetCodFun();
        d->FCodigoDependente = GetCodDep();
        d->FGrauParentesco = GetGrauParentesco();
        d->FNaoExisteGrauParent = GetNaoExisteTipoDNP();
        // Only type "99" carries a free description, so for the other types the field keeps its
        // initial value even if the row has a text.
        if (d->FTipo == "99") d->FDescricaoDependencia = GetDescricaoDependencia();
        prLista->AddObject(d->FCPF, d);
    }
}

// ---- temporary work ----
std::string TevtAdmissaoDorva::GetBairroDOM() {
    return Texto(wSQLInfoColaboradorTempor, "BDBAITT");
}
std::string TevtAdmissaoDorva::GetCEPDOM() {
    return fSohNumeros(Texto(wSQLInfoColaboradorTempor, "BDCEPTT"));
}
std::string TevtAdmissaoDorva::GetCodContratante() {
    return Texto(wSQLInfoColaboradorTempor, "BDCODTER");
}
int TevtAdmissaoDorva::GetCodMunicDOM() {
    return Inteiro(wSQLInfoColaboradorTempor, "BDCODIBGE");
}
std::string TevtAdmissaoDorva::GetComplementoDOM() {
    return Texto(wSQLInfoColaboradorTempor, "BDCOMPLTT");
}
int TevtAdmissaoDorva::GetCODUF() {
    return Inteiro(wSQLInfoColaboradorTempor, "BDCODUF");
}
std::string TevtAdmissaoDorva::GetCPFTrabSubst() {
    // The column has the same name as the one in GetCPFTrab but comes from the temporary contract,
    // where it is the replaced worker's number. CPFsSubstituidos calls this once for each row.
    return SemPont(Texto(wSQLInfoColaboradorTempor, "BDCPFCOL"));
}
std::string TevtAdmissaoDorva::GetDscLogradDOM() {
    return Texto(wSQLInfoColaboradorTempor, "BDENDTT");
}
std::string TevtAdmissaoDorva::GetJustContr() {
    return Texto(wSQLInfoColaboradorTempor, "BDJUSTDETALHADA");
}
std::string TevtAdmissaoDorva::GetJustProrr() {
    return Texto(wSQLInfoColaboradorTempor, "BDMTVPRORR");
}
std::string TevtAdmissaoDorva::GetNrInscESTAB() {
    return SemPont(Texto(wSQLInfoColaboradorTempor, "BDCNPJEMP"));
}
std::string TevtAdmissaoDorva::GetNrInscTOM() {
    return SemPont(Texto(wSQLInfoColaboradorTempor, "BDCNPJTOM"));
}
std::string TevtAdmissaoDorva::GetNrLogradDOM() {
    return Texto(wSQLInfoColaboradorTempor, "BDNUMENDTT");
}
int TevtAdmissaoDorva::GetOrdemColSubs() {
    return Inteiro(wSQLInfoColaboradorTempor, "BDORDEM");
}
std::string TevtAdmissaoDorva::GetTpLogradDOM() {
    return Texto(wSQLInfoColaboradorTempor, "BDSIGLALOGR");
}
std::string TevtAdmissaoDorva::GetUFDOM() {
    return Texto(wSQLInfoColaboradorTempor, "BDSIGLAUF");
}
bool TevtAdmissaoDorva::GetIRFFDepCheck() {
    return Logico(wSQLInfoColaboradorTempor, "BDDEPIRDPN");
}
std::vector<std::string> TevtAdmissaoDorva::CPFsSubstituidos() {
    // Walked on a copy of the position: the other accessors of the contract keep reading the
    // first row, so that every value of the document comes from one row.
    std::vector<std::string> w;
    TSQLMGR* q = wSQLInfoColaboradorTempor;
    if (q == nullptr || q->IsEmpty()) return w;
    // The position has to be taken before First moves the query. Rows without a number are
    // skipped, while a number that appears twice is kept twice.
    const int wLinha = q->GetRecNo();
    for (q->First(); !q->Eof(); q->Next()) {
        const std::string c = GetCPFTrabSubst();
        if (!c.empty()) w.push_back(c);
    }
    q->SetRecNo(wLinha);
    return w;
}

// ---- apprenticeship ----
std::string TevtAdmissaoDorva::GetCnpjEntQual() {
    return SemPont(Texto(wSQLInfoColAprendiz, "BDCNPJINSTEST"));
}
std::string TevtAdmissaoDorva::GetCnpjPrat() {
    return SemPont(Texto(wSQLInfoColAprendiz, "BDCNPJ"));
}
TDateTime TevtAdmissaoDorva::GetFimContrAprend() {
    return Data(wSQLInfoColAprendiz, "BDFIMCONTRATO");
}
int TevtAdmissaoDorva::GetIndAprend() {
    return Inteiro(wSQLInfoColAprendiz, "BDINDCONTRATACAO");
}
std::string TevtAdmissaoDorva::GetNrInscAprend() {
    return SemPont(Texto(wSQLInfoColAprendiz, "BDCNPJINSTEST"));
}

// ---- working hours and allocation ----
int TevtAdmissaoDorva::GetCodigoEscala() {
    return Inteiro(wSQLInfoColaboradorHor, "BDCODQH");
}
std::string TevtAdmissaoDorva::GetDescEscala() {
    return Texto(wSQLInfoColaboradorHor, "BDDESCQH");
}
int TevtAdmissaoDorva::GetDiaSemana() {
    return Inteiro(wSQLInfoColaboradorHor, "BDDIASEMQH");
}
int TevtAdmissaoDorva::GetTipoDSR() {
    return Inteiro(wSQLInfoColaboradorHor, "BDTIPODSR");
}
std::string TevtAdmissaoDorva::GetCNPJProprietario() {
    return SemPont(Texto(wSQLInfoColaboradorPFN, "BDCNPJPROP"));
}
std::string TevtAdmissaoDorva::GetCodTomador() {
    return Texto(wSQLInfoColaboradorPFN, "BDCODTPCC");
}
int TevtAdmissaoDorva::GetOrdem() {
    return Inteiro(wSQLInfoColaboradorPFN, "BDORDEM");
}
int TevtAdmissaoDorva::GetPlanoCusto() {
    return Inteiro(wSQLInfoColaboradorPFN, "BDCODCENTRO");
}
int TevtAdmissaoDorva::GetTipoLotacao() {
    return Inteiro(wSQLInfoColaboradorPFN, "BDCODLOT");
}
TDateTime TevtAdmissaoDorva::GetDataEntradaLotacao() {
    return Data(wSQLInfoColaboradorPFN, "BDDATAENTRADA");
}

namespace {

// Keeps the cursor of a query where it was while a walk moves it: the current-row accessors
// (GetCodigoEscala, GetDia ...) read the same row before and after a walk.
struct TGuardaCursor {
    TSQLMGR* Q;
    int Linha;
    // The position is read from the query right away, so the pointer must not be null; the walks
    // below test ComLinhas before they create the guard.
    explicit TGuardaCursor(TSQLMGR* q) : Q(q), Linha(q->GetRecNo()) {}
    ~TGuardaCursor() {
        // The destructor also runs when a walk returns from inside its loop, so an early answer
        // restores the row too. A query that had no valid record number is left where the walk
        // ended.
        if (Linha > 0) Q->SetRecNo(Linha);
    }
};

bool ComLinhas(TSQLMGR* q) {
    // Unlike TemLinha this does not ask for Eof, because the walks begin with First: a query left
    // at its end by an earlier loop still has rows to visit.
    return q != nullptr && q->Active() && !q->IsEmpty();
}

// "hh:mm" as minutes of the day; -1 for an empty text or one that is not a time.
int Minutos(const std::string& prHora) {
    const std::string t = Trim(prHora);
    const size_t p = t.find(':');
    // The text needs an hour before the colon. "8:30" gives 510, while "830", ":30" and "24:00"
    // give -1. A text with seconds fails as well, since "30:00" after the first colon is not a
    // number.
    if (p == std::string::npos || p == 0) return -1;
    int h = 0, m = 0;
    if (!TryStrToInt(t.substr(0, p), h) || !TryStrToInt(t.substr(p + 1), m)) return -1;
    if (h < 0 || h > 23 || m < 0 || m > 59) return -1;
    return h * 60 + m;
}

// A time of day held as a fraction of a day, in minutes.
int Minutos(TDateTime prHora) {
    const double f = prHora - std::floor(prHora);
    // The fraction is rounded because times such as 22:00 have no exact double and cutting could
    // give 1319 for 1320. Rounding can also reach the full day: 23:59:40 becomes 1440, which the
    // remainder brings back to 0, so the result stays from 0 to 1439.
    return static_cast<int>(std::lround(f * 24 * 60)) % (24 * 60);
}

// Minutes of a pair; an exit before the entry is on the next day.
int DuracaoPar(int prEntrada, int prSaida) {
    // A whole day is added before the remainder so that a pair over midnight is not negative:
    // 22:00 to 06:00 is (360 - 1320 + 1440) % 1440 = 480 minutes. Equal times give 0, not 24
    // hours.
    return (prSaida - prEntrada + 24 * 60) % (24 * 60);
}

// Sum of "hh:mm" durations as "hh:mm" (hours may pass 24); empty when nothing adds up.
std::string SomaHoras(const std::vector<std::string>& prHoras) {
    int wTotal = 0;
    for (const std::string& h : prHoras) {
        const std::string t = Trim(h);
        const size_t p = t.find(':');
        int wH = 0, wM = 0;
        if (p == std::string::npos || !TryStrToInt(t.substr(0, p), wH) || !TryStrToInt(t.substr(p + 1), wM) || wH < 0 ||
            wM < 0)
            continue;
        // Texts that are not durations were skipped above, so one bad row does not lose the
        // others. "05:30" and "04:45" make 330 + 285 = 615 minutes, written "10:15". The hours
        // have no upper limit, which is why Minutos is not used here.
        wTotal += wH * 60 + wM;
    }
    if (wTotal <= 0) return "";
    char w[16];
    std::snprintf(w, sizeof w, "%02d:%02d", wTotal / 60, wTotal % 60);
    return w;
}

std::string DescDiaSemana(int prDia) {
    // The stored week starts with Sunday as 0. A day outside 0 to 6 gives an empty name and does
    // not index past the table.
    static const char* const cDias[] = {"Domingo",      "Segunda-feira", "Terça-feira", "Quarta-feira",
                                        "Quinta-feira", "Sexta-feira",   "Sábado"};
    return prDia >= 0 && prDia <= 6 ? cDias[prDia] : "";
}

// Puts ", " + prDia before the first prMarca of prValor (the days sharing one entry).
std::string JuntaDia(const std::string& prValor, const std::string& prDia, const std::string& prMarca) {
    // Only the first mark is the end of the day names; later colons belong to the times. Adding
    // "Terça-feira" to "Segunda-feira: Das 08:00 às 12:00" gives "Segunda-feira, Terça-feira: Das
    // 08:00 às 12:00". A text without the mark goes back unchanged.
    const size_t p = prValor.find(prMarca);
    if (p == std::string::npos) return prValor;
    return prValor.substr(0, p) + ", " + prDia + prValor.substr(p);
}

}  // namespace

bool TevtAdmissaoDorva::GetExisteHorarios() {
    TSQLMGR* q = wSQLInfoColaboradorHor;
    if (!ComLinhas(q)) return false;
    TGuardaCursor wGuarda(q);
    // An entry time counts on any row, but an exit alone counts only on a row of type 0. One such
    // row is enough for the schedule to exist.
    for (q->First(); !q->Eof(); q->Next())
        if (!Trim(q->FN("BDQHHSENT").AsString()).empty() ||
            (q->FN("BDTIPODSR").AsInteger() == 0 && !Trim(q->FN("BDQHHSSAI").AsString()).empty()))
            return true;
    return false;
}
bool TevtAdmissaoDorva::GetExisteHorariosNaoPreenchidos() {
    TSQLMGR* q = wSQLInfoColaboradorHor;
    if (!ComLinhas(q)) return false;
    TGuardaCursor wGuarda(q);
    // This is not the opposite of GetExisteHorarios: a schedule with one complete row and one
    // without times answers true to both.
    for (q->First(); !q->Eof(); q->Next()) {
        const std::string e = Trim(q->FN("BDQHHSENT").AsString()), s = Trim(q->FN("BDQHHSSAI").AsString());
        if (e.empty() || (s.empty() && q->FN("BDTIPODSR").AsInteger() == 0)) return true;
    }
    return false;
}
bool TevtAdmissaoDorva::GetHorarioFlexivel() {
    TSQLMGR* q = wSQLInfoColaboradorHor;
    if (!ComLinhas(q)) return false;
    TGuardaCursor wGuarda(q);
    // One flexible row makes the whole schedule flexible; DicionarioHorarios then describes its
    // time tables by hours worked and not by their times.
    for (q->First(); !q->Eof(); q->Next())
        if (q->FN("BDHORFLEXIVEL").AsInteger() == 1) return true;
    return false;
}
bool TevtAdmissaoDorva::GetHorNotCompativel() {
    TSQLMGR* q = wSQLInfoColaboradorHor;
    if (!ComLinhas(q)) return false;
    // Without a night period (both ends empty) there is nothing to touch.
    if (GetIniHorNotST() == 0 && GetFimHorNotST() == 0) return false;
    const int wInicio = Minutos(GetIniHorNotST());
    const int wFim = Minutos(GetFimHorNotST());
    TGuardaCursor wGuarda(q);
    for (q->First(); !q->Eof(); q->Next()) {
        if (q->FN("BDTIPODSR").AsInteger() != 0) continue;
        const int e = Minutos(q->FN("BDQHHSENT").AsString()), s = Minutos(q->FN("BDQHHSSAI").AsString());
        // A pair without both times has no period to compare (the unfilled pair is its own finding).
        if (e < 0 || s < 0) continue;
        // Three ways to touch the night, shown with 22:00 to 05:00: the pair ends after the night
        // starts (14:00 to 22:30), crosses midnight and ends before that starting hour (20:00 to
        // 02:00), or begins before the night ends (04:00 to 08:00). Ending exactly at 22:00 or
        // beginning exactly at 05:00 does not touch it.
        if (s > wInicio || (s < e && wInicio > s) || e < wFim) return true;
    }
    return false;
}
bool TevtAdmissaoDorva::is12Horas() {
    // The pairs of each day's time table are the rows of the schedule query; a pair crossing
    // midnight counts the hours up to its exit on the next day.
    TSQLMGR* q = wSQLInfoColaboradorHor;
    if (!ComLinhas(q)) return true;
    TGuardaCursor wGuarda(q);
    int wHoras = 0;
    for (q->First(); !q->Eof(); q->Next()) {
        if (q->FN("BDCODQHH").AsInteger() <= 0) continue;
        const int e = Minutos(q->FN("BDQHHSENT").AsString()), s = Minutos(q->FN("BDQHHSSAI").AsString());
        if (e < 0 || s < 0) continue;
        // Each pair is cut to whole hours before it is added: 19:00 to 07:00 is 720 minutes and
        // adds 12. The sum runs over all the rows, so two such days make 24, which still divides
        // by 12. A sum of 0, when no pair could be read, also answers true.
        wHoras += DuracaoPar(e, s) / 60;
    }
    return wHoras % 12 == 0;
}

std::vector<std::pair<std::string, std::string>> TevtAdmissaoDorva::DicionarioHorarios() {
    TDictionaryQDR<std::string, std::string> wDic;
    TSQLMGR* q = wSQLInfoColaboradorHor;
    if (!ComLinhas(q)) return {};
    // The question is asked before the guard is created and keeps the cursor by itself, so both
    // walks leave the query where the caller had it.
    const bool wFlexivel = GetHorarioFlexivel();
    TGuardaCursor wGuarda(q);
    q->First();
    while (!q->Eof()) {
        const int wDia = q->FN("BDDIASEMQH").AsInteger();
        const std::string wNomeDia = DescDiaSemana(wDia);
        const int wCodigo = q->FN("BDCODQHH").AsInteger();
        const int wTipo = q->FN("BDTIPODSR").AsInteger();
        // The rows of one weekday (one per pair of its time table) are consecutive.
        auto MesmoDia = [&] { return !q->Eof() && q->FN("BDDIASEMQH").AsInteger() == wDia; };
        // A day without a time table has no times to describe. Types 1 and 2 go to the fixed
        // entries "DSR" and "COMP", each listing its days before the colon; other types leave no
        // entry.
        if (wCodigo < 1) {
            if (wTipo == 1 || wTipo == 2) {
                const std::string wChave = wTipo == 1 ? "DSR" : "COMP";
                std::string v;
                if (wDic.TryGetValue(wChave, v))
                    wDic.SetItems(wChave, JuntaDia(v, wNomeDia, ":"));
                else
                    wDic.Add(wChave, wNomeDia + (wTipo == 1 ? ": Descanso Semanal Remunerado" : ": Dia compensado"));
            }
            // The loop steps at least once, so the outer walk always moves on, and then passes the
            // remaining rows of the same weekday so that the day is named only once.
            do q->Next();
            while (MesmoDia());
            continue;
        }
        const std::string wChave = std::to_string(wCodigo);
        std::string v;
        // A time table already described for an earlier day only gains this day's name. Its pairs
        // are not read again, because the code fixes the times.
        if (wDic.TryGetValue(wChave, v)) {
            wDic.SetItems(wChave, JuntaDia(v, wNomeDia, ": "));
            do q->Next();
            while (MesmoDia());
            continue;
        }
        std::string wTexto;
        std::vector<std::string> wTrabalhadas, wIntervalos;
        do {
            const std::string e = Trim(q->FN("BDQHHSENT").AsString()), s = Trim(q->FN("BDQHHSSAI").AsString());
            if (wFlexivel) {
                wTrabalhadas.push_back(q->FN("BDHORAFLEX").AsString());
                wIntervalos.push_back(q->FN("BDINTERVALO").AsString());
            } else if (!e.empty() || !s.empty()) {
                // Further pairs of the day join the same sentence: "Das 08:00 às 12:00 e das 13:00
                // às 17:00". A pair with only one of the two times is still written, with the
                // other left empty.
                wTexto += (wTexto.empty() ? "Das " : " e das ") + e + " às " + s;
            }
            q->Next();
        } while (MesmoDia());
        if (wFlexivel) {
            const std::string wTotal = SomaHoras(wTrabalhadas), wIntervalo = SomaHoras(wIntervalos);
            // A flexible day whose hours add up to nothing gets no entry. The query has already
            // passed the day's rows, so this does not repeat it, and a later day with the same
            // code gets its own try.
            if (wTotal.empty()) continue;
            wTexto = wTotal + " hora(s) trabalhadas";
            if (!wIntervalo.empty()) wTexto += " e " + wIntervalo + " hora(s) de intervalo";
        }
        wDic.Add(wChave, wNomeDia + ": " + wTexto);
    }
    return wDic.ToArray();
}

void TevtAdmissaoDorva::GetHorarios(TStringList* /*prLista*/, std::string& prHorNoturna, std::string& prDescHorario) {
    prHorNoturna = GetIndHorarioNoturno();
    prDescHorario = GetHorarioFlexivel() ? "Horário flexível" : "";
    // "Horário flexível", when it applies, comes first and is followed by the entries of the
    // dictionary, joined by "; ". The separator depends on the text so far, so an ordinary
    // schedule does not begin with one.
    for (const auto& p : DicionarioHorarios()) prDescHorario += (prDescHorario.empty() ? "" : "; ") + p.second;
}

namespace {
// The table key of the first row of the filter, the sent ones before those still to send; ""
// when none.
std::string ChaveTabelaDoArquivo(const ArquivoEventos::TFiltroEvento& prFiltro) {
    const ArquivoEventos::TConsultaEvento c =
        ArquivoEventos::Consulta(prFiltro, "EVT.BDCHAVETABELA", "EVT.BDSTATUS desc", true);
    TSQLMGRPool q;
    q->CommandTextParams(c.Texto, c.Parametros, eaNone);
    return q->IsEmpty() ? "" : q->FN("BDCHAVETABELA").AsString();
}
}  // namespace

std::string TevtAdmissaoDorva::GetCodCargo() {
    // The test is on the texts because the filter below uses GetCodPlaFuc and GetCodTFuc, which
    // turn a missing code into 0 and would search for a job 0.
    if (Texto(wSQLInfoColaborador, "BDCODPLAFUC").empty() || Texto(wSQLInfoColaborador, "BDCODTFUC").empty()) return "";
    if (FEmpresasGrupo.empty()) pSetEmpresas();
    // Any event row of the companies that send the tables (the head office of a branch) that
    // names the job, whatever its kind: the job's table event stores no row of its own. The
    // sent ones before those still to send.
    ArquivoEventos::TFiltroEvento f;
    {
        TSQLMGRPool q;
        q->CommandTextParams("select T.BDCODEMP from SP_ESOCIAL_TEMPRESA_TABELAS(?) T", {Variant(GetCodEmpresa())},
                             eaNone);
        for (q->First(); !q->Eof(); q->Next()) f.Empresas.push_back(q->FN("BDCODEMP").AsInteger());
    }
    // With no company that sends the tables there is no event to look for, so the method stops
    // before a filter without companies is used.
    if (f.Empresas.empty()) return "";
    f.Status = {TStatusEvento::seRetido, TStatusEvento::seAEnviar, TStatusEvento::seEnviado,
                TStatusEvento::seIntegrado};
    f.Colunas = {{"BDCODPLAFUC", Variant(GetCodPlaFuc())}, {"BDCODTFUC", Variant(GetCodTFuc())}};
    return ChaveTabelaDoArquivo(f);
}

std::string TevtAdmissaoDorva::GetCodHorContrat() {
    if (Texto(wSQLInfoColaboradorHor, "BDCODQHH").empty()) return "";
    if (FEmpresasGrupo.empty()) pSetEmpresas();
    // pSetEmpresas writes the codes through IntSQL; an empty group is the company alone. Any
    // kind's row naming the time table counts, as for the job.
    const std::string wEmpresas = FEmpresasGrupo.empty() ? IntSQL(GetCodEmpresa()) : FEmpresasGrupo;
    ArquivoEventos::TFiltroEvento f;
    f.Status = {TStatusEvento::seRetido, TStatusEvento::seAEnviar, TStatusEvento::seEnviado,
                TStatusEvento::seIntegrado};
    f.Colunas = {{"BDCODQHH", Variant(Inteiro(wSQLInfoColaboradorHor, "BDCODQHH"))}};
    // The list of companies goes into the text, since one parameter cannot stand for several
    // values. The plan stays a parameter, and ParametrosCondicao has to supply one value for the
    // single question mark here. Rows that name the time table without a plan are accepted too.
    f.Condicao = "EVT.BDCODEMP in (" + wEmpresas + ") and (EVT.BDCODPQUA = ? or EVT.BDCODPQUA is null)";
    f.ParametrosCondicao = {Variant(Inteiro(wSQLInfoColaboradorHor, "BDCODPQUA"))};
    return ChaveTabelaDoArquivo(f);
}

namespace {
// Some pair of the worker's time tables at the reference meets prCondicao (over HORAS).
bool ParHorarioCom(int prEmpresa, int prColaborador, int prReferencia, const std::string& prCondicao) {
    TSQLMGRPool q;
    q->SetCompentencia(prReferencia);
    // The condition is put in parentheses because GetHorTurBranco passes one with "or"; without
    // them its second half would escape the tests on company and worker and match other people's
    // schedules. Days without a time table are left out, so rest days are not taken for blank
    // ones. The condition must bring no parameters of its own.
    q->CommandTextParams(
        "select first 1 1 as X from VW_TCOLCON_VINCDIA DIA join KRH_BASE_TQH_DIAS DIAS on DIAS.BDCODQH = DIA.BDCODQH "
        "and DIAS.BDCODPQUA = DIA.BDCODPQUA join KRH_BASE_TQH_HORAS HORAS on HORAS.BDCODQHH = DIAS.BDCODQHH where "
        "DIA.BDCODEMP = ? and DIA.BDCODCOL = ? and DIAS.BDCODQHH is not null and (" +
            prCondicao + ")",
        {Variant(prEmpresa), Variant(prColaborador)}, eaNone);
    return !q->IsEmpty();
}
}  // namespace

bool TevtAdmissaoDorva::GetHorTurBranco() {
    // A blank time counts as a missing one.
    return ParHorarioCom(GetCodEmpresa(), GetCodFun(), GetRefEvento(),
                         "coalesce(nullif(trim(HORAS.BDQHHSENT), ''), '-1') = '-1' or "
                         "coalesce(nullif(trim(HORAS.BDQHHSSAI), ''), '-1') = '-1'");
}
bool TevtAdmissaoDorva::GetHorTurInvalido() {
    // Equal entry and exit give a pair without length, which DuracaoPar would count as 0. The test
    // against the empty text leaves the pairs without times to GetHorTurBranco.
    return ParHorarioCom(GetCodEmpresa(), GetCodFun(), GetRefEvento(),
                         "trim(HORAS.BDQHHSENT) <> '' and trim(HORAS.BDQHHSENT) = trim(HORAS.BDQHHSSAI)");
}

void TevtAdmissaoDorva::GetHorariosInfoXML(TStringList* prLista, std::string& prHorNoturna,
                                           std::string& prDescHorario) {
    if (prLista != nullptr) prLista->Clear();
    prHorNoturna = GetIndHorarioNoturno();
    // For day type 9 the schedule is not read at all: the type's own description is used, or the
    // fixed sentence when there is none, so the text is not empty.
    if (GetTpJornada() == 9) {
        prDescHorario = GetDscTpJorn();
        if (prDescHorario.empty()) prDescHorario = "Colaborador sem controle de horários.";
        return;
    }
    prDescHorario.clear();
    TSQLMGR* q = wSQLInfoColaboradorHor;
    if (TemLinha(q)) {
        q->First();
        // The description stored with the schedule wins. The text is put together from the rows
        // only when it is blank.
        prDescHorario = Trim(q->FN("BDDESCESOCIAL").AsString());
        if (prDescHorario.empty()) {
            // The schedule in words: each work day's pairs of times, then the rest days.
            std::string wTexto;
            // -1 is no weekday, so the first accepted row opens a new day even when it is Sunday,
            // which is 0.
            int wDia = -1;
            for (q->First(); !q->Eof(); q->Next()) {
                // A row without a day (a schedule without days) is no Sunday.
                if (q->FN("BDDIASEMQH").IsNull()) continue;
                const int d = q->FN("BDDIASEMQH").AsInteger();
                if (d < 0 || d > 6) continue;
                const int wTipo = q->FN("BDTIPODSR").AsInteger();
                // A change of day opens a new part, which gives a text like "Segunda-feira: Das
                // 08:00 às 12:00 e das 13:00 às 17:00; Domingo: Descanso Semanal Remunerado". Days
                // with the same times are not joined here, unlike in DicionarioHorarios. Rows of
                // the same day must follow each other, or the day is named again.
                if (d != wDia) {
                    wDia = d;
                    if (!wTexto.empty()) wTexto += "; ";
                    wTexto += DescDiaSemana(d) + ": ";
                    if (wTipo == 1) {
                        wTexto += "Descanso Semanal Remunerado";
                        continue;
                    }
                    if (wTipo == 2) {
                        wTexto += "Dia compensado";
                        continue;
                    }
                    wTexto += "Das " + q->FN("BDQHHSENT").AsString() + " às " + q->FN("BDQHHSSAI").AsString();
                } else if (wTipo == 0) {
                    wTexto += " e das " + q->FN("BDQHHSENT").AsString() + " às " + q->FN("BDQHHSSAI").AsString();
                }
            }
            prDescHorario = wTexto;
        }
        // The walk above ends at Eof. Going back to the first row is needed for GetDescEscala
        // below, which would otherwise find no row and give an empty text, and for the accessors
        // called after this method.
        q->First();
    }
    const std::string wDsc = GetDscTpJorn();
    if (!wDsc.empty()) prDescHorario += (prDescHorario.empty() ? "" : " ") + wDsc;
    // The name of the schedule is the last resort, used only when neither the schedule nor the day
    // type left any text.
    if (Trim(prDescHorario).empty()) prDescHorario = Trim(GetDescEscala());
    prDescHorario = Trim(prDescHorario);
}

void TevtAdmissaoDorva::GetTreinamentos(TStringList* prLista) {
    TSQLMGR* q = wSQLInfoColTreinamentos;
    if (q == nullptr) return;
    // The codes are added to what the list already holds and repeated codes are passed on as they
    // come. The query is left at its end.
    for (q->First(); !q->Eof(); q->Next()) prLista->Add(q->FN("BDCODTREINAMENTOESOCIAL").AsString());
}

// ---- salary ----
std::unique_ptr<TClientDataSetQDR> TevtAdmissaoDorva::ListaHoristaEspecial() {
    TClientDataSetQDR* wLista = nullptr;
    // The temporary owner covers the time in which the list is only a raw pointer: if filling it
    // throws, wDono goes out of scope and takes the list with it.
    TComponent wDono(nullptr);
    // The table is asked first whether it can have rows for this worker, which saves building the
    // list for the others. A null result therefore means there are no special rates, and both
    // callers must test for it.
    if (!PodeTerLinhas("KRH_EMP_TCOL_SHE", Inteiro(wSQLInfoColaborador, "BDCODEMP"), GetCodFun())) return nullptr;
    SetListaSalarioHoristaEspecial(std::to_string(Inteiro(wSQLInfoColaborador, "BDCODEMP")),
                                   std::to_string(GetCodFun()), 0, DateOf(GetDataEvento()), "", wLista, &wDono);
    if (wLista == nullptr) return nullptr;
    // The list must leave its owner before the method ends. Otherwise wDono would destroy it on
    // return and the unique_ptr would hold, and later free, a list already gone.
    wLista->SetOwner(nullptr);
    return std::unique_ptr<TClientDataSetQDR>(wLista);
}

std::string TevtAdmissaoDorva::GetVrSalFx() {
    if (!TemLinha(wSQLInfoColaborador)) return "";
    const int t = Inteiro(wSQLInfoColaborador, "BDTIPOCOL", -1);
    const bool wAulista = Logico(wSQLInfoColaborador, "BDAULISTA");
    Currency wValor = wSQLInfoColaborador->FN("BDSALBASECOL").AsCurrency();
    // For stored type 4, and type 0 with the BDAULISTA flag, the pay is in the special hourly
    // rates and not in the base salary. The amount is reset first, so a worker without such rates
    // gets "0.00" and not the base salary.
    if (t == 4 || (t == 0 && wAulista)) {
        std::unique_ptr<TClientDataSetQDR> wLista = ListaHoristaEspecial();
        // The highest rate code's rate in force (the last row of the list).
        wValor = Currency();
        if (wLista) {
            wLista->Last();
            wValor = wLista->FieldByName("COL_BDSALSHE").AsCurrency();
        }
    }
    const TDateTime wIni = Data(wSQLInfoColaborador, "BDDATAINIREDSAL");
    const TDateTime wFim = Data(wSQLInfoColaborador, "BDDATAFIMREDSAL");
    // Only the plain stored type 0 has its fixed salary reduced, so the reduction works on the
    // base salary and does not meet the special rates above. As in GetQtdHrsSem, the start only
    // has to be filled and the event must be before the end day.
    if (wIni > 0 && t == 0 && !wAulista && DateOf(GetDataEvento()) < DateOf(wFim))
        return DuasCasas(
            Currency::FromDouble(AplicaReducaoSalJor(wSQLInfoColaborador->FN("BDSALBASECOL").AsCurrency(),
                                                     wSQLInfoColaborador->FN("BDPERCREDSAL").AsCurrency(), wFim)));
    return DuasCasas(wValor);
}

std::string TevtAdmissaoDorva::GetDscSalVar() {
    // The date is cleared before any return, so a call that finds nothing does not leave the date
    // of an earlier event behind. Whoever reads this field must call GetDscSalVar first.
    FDataEfeitoHoristaEspecial = 0;
    if (!TemLinha(wSQLInfoColaborador)) return "";
    if (Inteiro(wSQLInfoColaborador, "BDTIPOCOL", -1) == 3) return GetPercBaseComiss();
    std::unique_ptr<TClientDataSetQDR> wLista = ListaHoristaEspecial();
    if (!wLista) return "";
    std::string w;
    for (wLista->First(); !wLista->Eof(); wLista->Next()) {
        const Currency wSal = wLista->FieldByName("COL_BDSALSHE").AsCurrency();
        // Rates of zero stay out of the text, but their rows still go through the date test below.
        // The name comes from the rate itself or from its pay item, as the flag says, giving
        // "Plantão: 1.234,50" with entries joined by "; ".
        if (wSal > Currency()) {
            if (!w.empty()) w += "; ";
            w += (wLista->FieldByName("EMP_BDDESCVERBASHE").AsBoolean()
                      ? wLista->FieldByName("EMP_BDDESCSHE").AsString()
                      : wLista->FieldByName("VER_BDDESCVER").AsString()) +
                 ": " + DuasCasasComMilhar(wSal);
        }
        const TDateTime wEfeito =
            wLista->FieldByName("COL_BDDATAEFEITO").IsNull() ? 0 : wLista->FieldByName("COL_BDDATAEFEITO").AsDateTime();
        const TDateTime wData = wLista->FieldByName("COL_BDDATASHE").AsDateTime();
        // The effect date is kept only for a rate recorded on the event's own day that takes
        // effect on another day. If several rows qualify the last one stands, and it is kept even
        // when the description comes out empty.
        if (wEfeito > 0 && DateOf(wEfeito) != DateOf(wData) && DateOf(wData) == DateOf(GetDataEvento()))
            FDataEfeitoHoristaEspecial = wEfeito;
    }
    // With no rate above zero the description is empty rather than a lone ";".
    if (w.empty()) return "";
    // The closing ";" is added before the cut, so it counts towards the 250 and a long description
    // can lose it.
    return CortaUTF8(w + ";", 250);
}
