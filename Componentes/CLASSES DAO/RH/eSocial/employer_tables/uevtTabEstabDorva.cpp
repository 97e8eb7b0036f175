// Generator of the establishment table event (S-1005).
#include "uevtTabEstabDorva.h"

#include <cmath>
#include <cstdio>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "ModuloEnlace/uZipBlob.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "QDReSocial2PackagesComponents/Uevttabestab_1_2.h"
#include "uArquivoEventos.h"
#include "uArquivoEventosGeradores.h"
#include "uKRH_ESOCIAL_INCONFORMIDADESDBMGR.h"
#include "uKRH_ESOCIAL_TARQUIVODBMGR.h"
#include "uMesEventoTabelaGravado.h"
#include "uStatusEventoeSocial.h"
#include "uaudTabEstabDorva.h"
#include "uevtPadraoQDR_Cabecalho.h"

namespace {

const char* const cDescricao = "S-1005 - Tabela de Estabelecimentos, Obras ou Unidades de Órgãos Públicos";

// Turns a date into a month number of the form yyyymm, so that months compare as plain integers:
// 15 March 2024 gives 2024 * 100 + 3 = 202403. An unset date (0 or below) gives 0, which callers
// treat as no month.
int Ref(TDateTime prData) {
    if (prData <= 0) return 0;
    int a, m, d;
    DecodeDate(prData, a, m, d);
    return a * 100 + m;
}

// Inverse of Ref: 202403 gives 1 March 2024. A number that holds no month, such as 0, gives date 0
// instead of raising, so callers can test the result with > 0.
TDateTime PrimeiroDia(int prRef) {
    TDateTime w = 0;
    if (!TryEncodeDate(prRef / 100, prRef % 100, 1, w)) return 0;
    return w;
}

// Integer of a text, 0 when it is not a whole number.
int InteiroOuZero(const std::string& prTexto) {
    const std::string w = Trim(prTexto);
    if (w.empty()) return 0;
    // Skips a leading minus; a text that is the sign alone has no digits and counts as 0.
    size_t i = (w[0] == '-') ? 1 : 0;
    if (i == w.size()) return 0;
    for (size_t j = i; j < w.size(); ++j)
        if (w[j] < '0' || w[j] > '9') return 0;
    return std::stoi(w);
}

// The factor with four decimals and a point, whatever the locale.
std::string FormataFator(double prValor) {
    char w[32];
    std::snprintf(w, sizeof w, "%.4f", std::round(prValor * 10000.0) / 10000.0);
    return w;
}

// A monthly table's row in force at prRef for the company prEmp (left join).
std::string EmVigor(const std::string& prTabela, const std::string& prAlias, const std::string& prEmp,
                    const std::string& prRef) {
    // prEmp and prRef are SQL expressions, not values, so the joined month follows the row being
    // read. The join is a left one: a company with no row in that table keeps its line, with nulls
    // in the joined columns.
    return " left join " + prTabela + " " + prAlias + " on " + prAlias + ".BDCODEMP = " + prEmp + " and " + prAlias +
           ".BDREFEMP = " + RefEmVigorSQL(prTabela, "X", "BDREFEMP", "X.BDCODEMP = " + prEmp, prRef);
}

// The columns shared by the company, partnership and branch rows (E = company, REF = its row),
// read from prOrigem (the company E, or E reached through another table) and REF.
std::string ColunasEmpresa(bool prFilial, const std::string& prMaxRef, const std::string& prOrigem = "TEMPRESAS E") {
    // These tests decide which document column identifies the row. On a null result the comparison
    // is unknown, not true, so the case expressions below fall through to their next branch.
    const std::string wCaepfTemDigitos = "SP_RETORNA_NUMEROS(E.BDDOCAUXILIARCAEPF) <> ''";
    const std::string wAuxTemDigitos = "SP_RETORNA_NUMEROS(E.BDDOCAUXILIAR) <> ''";
    std::string wCnpjEmp, wInsc;
    if (prFilial) {
        // A branch leaves its own BDCNPJEMP only when both auxiliary documents have digits. With
        // just one of them filled, both expressions still give BDCNPJEMP.
        wCnpjEmp =
            "case when " + wAuxTemDigitos + " and " + wCaepfTemDigitos + " then E.BDDOCAUXILIAR else E.BDCNPJEMP end";
        wInsc = "case when " + wAuxTemDigitos + " and " + wCaepfTemDigitos +
                " then E.BDDOCAUXILIARCAEPF else E.BDCNPJEMP end";
    } else {
        // The order of the branches matters. With both documents filled, or BDTIPOCAEPF 4, the
        // first branch gives BDDOCAUXILIAR; the second is reached when BDDOCAUXILIARCAEPF alone
        // has digits.
        wCnpjEmp = "case when E.BDTIPOCAEPF = 4 or (" + wAuxTemDigitos + " and " + wCaepfTemDigitos +
                   ") then E.BDDOCAUXILIAR when " + wCaepfTemDigitos +
                   " then E.BDDOCAUXILIARCAEPF else E.BDCNPJEMP end";
        // Here one filled BDDOCAUXILIARCAEPF is enough. BDTIPOCAEPF 4 chooses that column even
        // when it has no digits, so the result can be blank in that case.
        wInsc =
            "case when E.BDTIPOCAEPF = 4 or " + wCaepfTemDigitos + " then E.BDDOCAUXILIARCAEPF else E.BDCNPJEMP end";
    }
    // This list is joined by union all with the taker select in GetSqlEmpresasUsandoTabela, so the
    // number, order and types of the columns must match there. The casts and the constant columns
    // keep the two sides compatible. CarregaLinha reads the result by these aliases; a column
    // added or renamed here has to change in both places.
    return "select E.BDCODEMP, REF.BDNOMEMP, cast(" + wCnpjEmp +
           " as varchar(20)) as BDCNPJEMP, REF.BDCODNATJUR, cast(E.BDCNPJEMP as varchar(20)) as BDDOCPRINCIPAL, "
           "cast(E.BDDOCAUXILIAR as varchar(20)) as BDDOCAUX, E.BDTIPOCAEPF, cast(E.BDDOCAUXILIARCAEPF as varchar(20)) "
           "as BDCAEPF, E.BDDATAINIATIVEMP, cast(E.BDCODEMP as varchar(20)) as BDCODESTAB, cast(REF.BDNOMEMP as "
           "varchar(150)) as BDNOMEESTAB, cast(E.BDCNPJEMP as varchar(20)) as BDOBRAINSC, cast(" +
           wInsc +
           " as varchar(20)) as BDINSCESTAB, REF.BDCODCNAE, CN.BDCLASSIFICACAO, CN.BDTAXACNAE, cast(GPS.BDFAP as "
           "numeric(9,4)) as BDFAP, coalesce(GPS.BDFUNEMP, 0) as BDFUNEMP, coalesce(GPS.BDEMPEMP, 0) as BDEMPEMP, "
           "coalesce(GPS.BDAUTEMP, 0) as BDAUTEMP, cast(GPS.BDRAT as numeric(9,4)) as BDRAT, cast('0' as varchar(20)) "
           "as BDCNPJPROP, cast(REF.BDSITEMP as varchar(5)) as BDINATIVO, case when PG.BDCODCONFBLOCOP > 0 then 1 "
           "else 2 end as BDPBM, case ES.BDINDICATIVOREGELETR when 2 then 1 when 3 then 2 when 4 then 3 when 5 then "
           "4 when 6 then 5 when 7 then 6 else 0 end as BDREGPT, cast(" +
           std::string(prFilial ? "MAT.BDCNPJEMP" : "null") +
           " as varchar(20)) as BDCNPJMAT, REF.BDREFEMP as BDREFESTAB, " + prMaxRef +
           " as BDMAXREFESTAB, 0 as BDCODTPCC, 0 as BDCODCENTRO from " + prOrigem +
           " join TEMPRESAS_REF REF on REF.BDCODEMP = E.BDCODEMP left join TCNAE CN on CN.BDCODCNAE = REF.BDCODCNAE" +
           EmVigor("KRHF_BASE_TEMPGPS", "GPS", "E.BDCODEMP", "REF.BDREFEMP") +
           EmVigor("KEF_BASE_TEMPPARGER", "PG", "E.BDCODEMP", "REF.BDREFEMP") +
           EmVigor("KRHF_BASE_TEMPESOCIAL", "ES", "E.BDCODEMP", "REF.BDREFEMP") +
           (prFilial ? " join TEMPRESAS MAT on MAT.BDCODEMP = E.BDCODMATRIZ" : "");
}

}  // namespace

// The auditor receives this generator and the script once, here. It reads the current row later,
// when ValidaCampos calls its LoadClass.
TevtTabEstabDorva::TevtTabEstabDorva(TComponent* AOwner) : TevtPadraoQDR(AOwner) {
    FTipoArquivoeSocial = taesS1005TabEstab;
    FListEntEduc = std::make_unique<TStringList>();
    FClassAud_TabEstabDorva = std::make_unique<TaudTabEstabDorva>(this, SCriptInconformidades());
    InicializaVariaveis();
}

TevtTabEstabDorva::~TevtTabEstabDorva() {
    // The findings list is the caller's; the queries and the auditor go with the generator.
    FInconformidade = nullptr;
    wSQLInfoProcessos.reset();
    wSQLEntEduc.reset();
    FClassAud_TabEstabDorva.reset();
}

TevtPadraoQDR* TevtTabEstabDorva::Criar(TComponent* prOwner) {
    return new TevtTabEstabDorva(prOwner);
}

// Clears what belongs to one row. CarregaLinha calls it before reading each row, so that a value
// set conditionally, such as FIndPBM or FInscEmpMatriz, does not leak from the previous
// establishment. The company, cost centre, taker and FDataProcesso are left alone because they
// also steer the run.
void TevtTabEstabDorva::InicializaVariaveis() {
    FInscrObra.clear();
    FInscEmpMatriz.clear();
    FNomeEstab.clear();
    FMaxRef = 0;
    FCNPJResponsavelObra.clear();
    FCNAEPrep = FCNAEPrepEmpresa = FAliqRAT = FAliqRATEmpresa = FRefEstab = FIndPBM = FRegPt = FRegPtEmpresa = 0;
    // The suspension end belongs to the row's own process: a row without processes has none.
    FRefFimSuspensao = 0;
    FFAP = FFAPEmpresa = 0;
    FQtdValida = 0;
    FAliqRATProcesso = 0;
    FTomadorProcesso = false;
    FMEI = false;
}

// Middle part of the key built by PreencheEvento; FInscrObra must already be loaded. A row that is
// not a taker gets zeros for centre and taker: with registration type 1 the text is _2_1_0_0,
// while taker 7 of centre 12 with type 4 gives _2_4_12_7.
std::string TevtTabEstabDorva::GetInfoChave() {
    return "_2_" + std::to_string(GetTipoInscricaoEmpregador(FInscrObra)) + "_" +
           std::to_string(GetTomador() ? FCodCentroCusto : 0) + "_" + std::to_string(GetTomador() ? FCodTpcc : 0);
}

TVersaoLayout TevtTabEstabDorva::VersaoLayoutGerar() {
    return static_cast<TVersaoLayout>(1);
}

std::string TevtTabEstabDorva::GetDescBarra(TDAOFactory*) {
    return cDescricao;
}
std::string TevtTabEstabDorva::GetDescricaoEvento() {
    return cDescricao;
}

void TevtTabEstabDorva::DefineCamposMemoria() {
    TevtPadraoQDR::DefineCamposMemoria();
    // The list is emptied before the owner is checked, so outside the company form it ends up
    // empty, whatever the base call put there. The entries are control names and must follow the
    // form when a control is renamed.
    TStringList* w = ListaCamposDevemGerarEventos();
    w->Clear();
    if (!IsCadEmpresa()) return;
    for (const char* c :
         {"edCNPJEMP", "edCODNATJUR", "cbTipoCAEPF", "edDOCAUXILIARCAEPF", "edCEIEMP", "edCODCNAE", "edRAT", "edFAP",
          "ckESCONSTRUTORA", "edCODCONFBLOCOP", "cbIndContracaoAprendiz", "cbIndicContratPCD"})
        w->Add(c);
}

// The form is recognised by its class name as text, which avoids depending on its header. Renaming
// that class would make this false without any compile error.
bool TevtTabEstabDorva::IsCadEmpresa() {
    return Owner() != nullptr && Owner()->ClassName() == "TfrCadEmpresas";
}

// ---- employer data ----
std::string TevtTabEstabDorva::GetInscEmp() {
    return Empresa()->BDCNPJEMP;
}
int TevtTabEstabDorva::GetNatJur() {
    return Empresa()->BDCODNATJUR;
}
int TevtTabEstabDorva::GetTipoCAEPF() {
    return Empresa()->BDTIPOCAEPF;
}
bool TevtTabEstabDorva::GetOptante() {
    return Empresa()->BDSIMPLESGPS;
}
TDateTime TevtTabEstabDorva::GetIniAtiv() {
    return Empresa()->BDDATAINIATIVEMP;
}
TDateTime TevtTabEstabDorva::GetIniESocial() {
    return Empresa()->BDDATAINITABELA;
}
std::string TevtTabEstabDorva::GetCodMatriz() {
    return std::to_string(Empresa()->BDCODMATRIZ);
}
int TevtTabEstabDorva::GetOpcaoESoc() {
    return Empresa()->GetOpcaoESocial();
}

// A company counts as its own head office when BDCODMATRIZ is 0 or repeats its own code. This and
// GetFilial can both be true: BDCODMATRIZ 0 together with BDMATRIZNAOCADSIS satisfies the two, so
// neither can be used as the negation of the other.
bool TevtTabEstabDorva::GetEmpresa() {
    if (GetTomador()) return false;
    return Empresa()->BDCODMATRIZ == 0 || Empresa()->BDCODMATRIZ == Empresa()->BDCODEMP;
}

bool TevtTabEstabDorva::GetFilial() {
    if (GetTomador()) return false;
    return (Empresa()->BDCODMATRIZ > 0 && Empresa()->BDCODMATRIZ != Empresa()->BDCODEMP) ||
           Empresa()->BDMATRIZNAOCADSIS;
}

int TevtTabEstabDorva::GetContrataAprendiz() {
    return GetTomador() ? 0 : Empresa()->BDINDCCONTRAAPRENDIZ;
}
// -1 means that the indicator does not apply to takers and branches. GetNumProc asks for exactly
// 1, so those rows give no process number for this type.
int TevtTabEstabDorva::GetContPCD() {
    return (GetTomador() || GetFilial()) ? -1 : Empresa()->BDINDCCONTRAPCD;
}
bool TevtTabEstabDorva::GetAprendizEntidade() {
    return Empresa()->BDRELPORINTERM;
}

// Adds to prLista without clearing it, so callers empty the list first. Numbers already present
// are skipped, and nothing is added when the company does not use entities or the query is not
// open.
void TevtTabEstabDorva::GetEntEduc(TStringList* prLista) {
    if (!GetAprendizEntidade() || !wSQLEntEduc) return;
    for (wSQLEntEduc->First(); !wSQLEntEduc->Eof(); wSQLEntEduc->Next()) {
        // The query of a run over all companies holds every company's entities.
        if (wSQLEntEduc->FN("BDCODEMP").AsInteger() != FCodigoEmpresa) continue;
        const std::string w = wSQLEntEduc->FN("BDCNPJINSTEST").AsString();
        if (prLista->IndexOf(w) < 0) prLista->Add(w);
    }
}

// Refills FListEntEduc as a side effect, the same list MontaXML writes from, using the entity
// query that is open at the time of the call.
bool TevtTabEstabDorva::GetEntidadeInscAprendiz() {
    ClearStringList(FListEntEduc.get());
    GetEntEduc(FListEntEduc.get());
    return FListEntEduc->Count() > 0;
}

// ---- process lookups ----
bool TevtTabEstabDorva::ValidaDataEvento(TDAOFactory* prDao, TDateTime prData) {
    // The end month is exclusive, because the query gives the month in which the next item of the
    // process starts. With start 202401 and end 202406 the item holds from 202401 to 202405; end 0
    // means that it is still open. Without an event date the month of the host context is used.
    const int wRef = prData > 0 ? Ref(prData) : ContextoHost().WP_REFERENCIA;
    const int wIni = prDao->FN("BDREFINIPROCESSO").AsInteger();
    const int wFim = prDao->FN("BDREFFIMPROCESSO").AsInteger();
    return wIni <= wRef && (wFim > wRef || wFim == 0);
}

bool TevtTabEstabDorva::ProcessoDoEstabelecimento(TDAOFactory* prDao) {
    // The query of a run over all companies (or of a company and its takers) holds rows of
    // other establishments: only the current one's count.
    if (prDao->FN("BDCODEMP").AsInteger() != FCodigoEmpresa) return false;
    // The query turns null centre and taker codes into 0, so a process of the company itself
    // arrives here as 0 and 0 and passes the last test.
    const int wCentro = prDao->FN("BDCODCENTRO").AsInteger();
    const int wTpcc = prDao->FN("BDCODTPCC").AsInteger();
    if (GetTomador()) return wCentro == FCodCentroCusto && wTpcc == FCodTpcc;
    return wCentro <= 0 && wTpcc <= 0;
}

// On success the cursor stays on the row found, and GetNumProc, GetTipoProc and GetCodSusp read
// their column straight from it. Each of them searches again from the first row, so they do not
// depend on each other's order. Among several valid rows the one with the earliest start wins, by
// the order of the query.
bool TevtTabEstabDorva::LocalizaProcesso(TTipoAliqProc prTipo) {
    if (!wSQLInfoProcessos) return false;
    for (wSQLInfoProcessos->First(); !wSQLInfoProcessos->Eof(); wSQLInfoProcessos->Next()) {
        if (wSQLInfoProcessos->FN("BDCODOBJ").AsInteger() != static_cast<int>(prTipo)) continue;
        if (!ProcessoDoEstabelecimento(wSQLInfoProcessos.get())) continue;
        if (ValidaDataEvento(wSQLInfoProcessos.get(), GetDataEvento())) return true;
    }
    return false;
}

// An empty text means that there is no process to declare, and MontaXML decides on it whether to
// write a process group. For the apprentice and PCD types the company's indicator must be 1 before
// the search is even made.
std::string TevtTabEstabDorva::GetNumProc(TTipoAliqProc prTipo) {
    if (prTipo == TTipoAliqProc::ttapAprendiz && GetContrataAprendiz() != 1) return "";
    if (prTipo == TTipoAliqProc::ttapPCD && GetContPCD() != 1) return "";
    if (!LocalizaProcesso(prTipo)) return "";
    return SemPontuacao(wSQLInfoProcessos->FN("BDNROPROCESSO").AsString());
}

int TevtTabEstabDorva::GetTipoProc(TTipoAliqProc prTipo) {
    return LocalizaProcesso(prTipo) ? wSQLInfoProcessos->FN("BDTIPOPROCESSO").AsInteger() : 0;
}

// The other process types return 0 without a search, since MontaXML writes a suspension code just
// for RAT and FAP.
int64_t TevtTabEstabDorva::GetCodSusp(TTipoAliqProc prTipo) {
    if (prTipo != TTipoAliqProc::ttapRAT && prTipo != TTipoAliqProc::ttapFAP) return 0;
    return LocalizaProcesso(prTipo) ? wSQLInfoProcessos->FN("BDCODITEMPROC").AsInteger() : 0;
}

std::string TevtTabEstabDorva::GetCNPJTOM() {
    TSQLMGRPool q;
    q->CommandText("select BDCNPJTOM from KRH_BASE_TCUSTOM where BDCODCENTRO = " + IntSQL(FCodCentroCusto) +
                       " and BDCODTPCC = " + IntSQL(FCodTpcc),
                   eaNone);
    return q->FN("BDCNPJTOM").AsString();
}

int TevtTabEstabDorva::GetCadastro() {
    return FInscrObra.empty() ? 1001 : 1021;
}

// Registration 1021 uses the month of the loaded establishment row. Before a row is loaded
// FRefEstab is 0, and the month falls back to the company's, as for 1001. Other registrations take
// the month of the host context.
int TevtTabEstabDorva::GetRefInc(int prCadastro) {
    if (prCadastro == 1021 && FRefEstab != 0) return FRefEstab;
    if (prCadastro == 1001 || prCadastro == 1021) return Empresa()->BDREFEMP;
    return ContextoHost().WP_REFERENCIA;
}

std::string TevtTabEstabDorva::GetVersao() {
    return TKRH_ESOCIAL_INCONFORMIDADESMGR::GetVersaoDorva();
}

// FAliqRAT is a whole number and may already have been replaced by the rate of a process in
// CarregaLinha. A rate of 3 with a factor of 0.5 gives 1.5000.
std::string TevtTabEstabDorva::GetAliqRATFAP() const {
    return FormataFator(FAliqRAT * FFAP);
}

// ---- selection ----
std::string TevtTabEstabDorva::GetSqlEmpresasUsandoTabela(bool) {
    SetSQLEmpregador();
    // The event month is taken once, before the rows are read, because CarregaLinha later changes
    // FDataEvento for each of them.
    const int wRefEvento = GetRefEvento();
    // A run for a process starts at the month its caller gave, which the rows must not move back.
    FDataProcesso = FCodProcesso > 0 && !FDelete && wRefEvento > 0 ? PrimeiroDia(wRefEvento) : 0;
    // An exclusion needs nothing beyond the identification of the stored row, so the process and
    // entity queries are not opened on this path.
    if (FDelete) return SelectExclusao(wRefEvento);

    // Limit month of the registration rows.
    std::string wLimite = IntSQL(wRefEvento);
    // For one company the initial export starts at the registration row in force at the event
    // month. If none existed yet, it starts at the company's first row: with event month 201901
    // and a first row of 202001 the limit becomes 202001. For a run over all companies the limit
    // stays at the event month.
    if (FExportacaoInicial) {
        if (FCodigoEmpresa > 0) {
            TSQLMGRPool q;
            q->CommandText("select coalesce(" +
                               RefEmVigorSQL("TEMPRESAS_REF", "R", "BDREFEMP", "R.BDCODEMP = " + IntSQL(FCodigoEmpresa),
                                             IntSQL(wRefEvento)) +
                               ", (select min(BDREFEMP) from TEMPRESAS_REF where BDCODEMP = " + IntSQL(FCodigoEmpresa) +
                               ")) as BDREF from RDB$DATABASE",
                           eaNone);
            wLimite = IntSQL(q->FN("BDREF").AsInteger());
        }
    }
    // With later rows wanted, the row in force and those after it are selected; otherwise just the
    // one in force. If registration rows exist for 202001 and 202406 and the limit is 202301, the
    // first case gives both and the second gives 202001.
    const bool wPosteriores = FAltPosteriores || FExportacaoInicial;
    const std::string wEmVigor = RefEmVigorSQL("TEMPRESAS_REF", "R2", "BDREFEMP", "R2.BDCODEMP = E.BDCODEMP", wLimite);
    const std::string wCondRef = " and REF.BDREFEMP " + std::string(wPosteriores ? ">= " : "= ") + wEmVigor;
    const std::string wMaxRef = wEmVigor;
    const std::string wCodEmp = IntSQL(FCodigoEmpresa);

    // The neutral condition lets the following ones be appended with and. There is no filter on
    // the head office here, so a single run for a branch is also served by this select.
    std::string wEmpresa = ColunasEmpresa(false, wMaxRef) + " where 1 = 1" + wCondRef;
    if (FCodigoEmpresa > 0) wEmpresa += " and E.BDCODEMP = " + wCodEmp;

    // Start month of a partnership's company: the start of the tables when the company was active
    // before it, otherwise the month its activity began. FAS comes from a left join, so without a
    // phase row the comparison is unknown and the activity month is used.
    const std::string wInicioESocial =
        "(case when E.BDDATAINIATIVEMP < FAS.BDDATAINITABELA then FAS.BDREFINITABELA "
        "else " +
        MesDeSQL("E.BDDATAINIATIVEMP") + " end)";
    const std::string wEmVigorScp =
        RefEmVigorSQL("TEMPRESAS_REF", "R2", "BDREFEMP", "R2.BDCODEMP = E.BDCODEMP", wInicioESocial);
    // A partnership's rows: the partner company E reached through the partnership, with its phases.
    std::string wScp = ColunasEmpresa(false,
                                      "(select max(R3.BDREFEMP) from TEMPRESAS_REF R3 where R3.BDCODEMP = "
                                      "E.BDCODEMP and R3.BDREFEMP >= " +
                                          wInicioESocial + ")",
                                      "TEMPRESAS_SCP SCP join TEMPRESAS E on E.BDCODEMP = SCP.BDCODEMPSCP left join "
                                      "KRH_ESOCIAL_TFASEAMENTO FAS on FAS.BDCODEMP = E.BDCODEMP");
    // Partnership rows are anchored at their own start month and not at the event month, so
    // wLimite has no effect on them.
    wScp += " where REF.BDREFEMP " + std::string(wPosteriores ? ">= " : "= ") + wEmVigorScp;
    // The filter is on the company named in the partnership table, while the row carries the code
    // of E. CarregaLinha then switches FCodigoEmpresa to E's code.
    if (FCodigoEmpresa > 0) wScp += " and SCP.BDCODEMP = " + wCodEmp;

    std::string wFilial =
        ColunasEmpresa(true, wMaxRef) + " where E.BDCODMATRIZ > 0 and E.BDCODMATRIZ <> E.BDCODEMP" + wCondRef;
    // In an initial export the code given is that of the head office, and its branches are brought
    // in through BDCODMATRIZ. In other runs the code is that of the branch itself.
    if (FCodigoEmpresa > 0)
        wFilial += FExportacaoInicial ? " and E.BDCODMATRIZ = " + wCodEmp : " and E.BDCODEMP = " + wCodEmp;

    const std::string wTomRef =
        RefEmVigorSQL("KRH_BASE_TCUSTOM_REF", "T2", "BDREFCUSTO",
                      "T2.BDCODCENTRO = TOM.BDCODCENTRO and T2.BDCODTPCC = TOM.BDCODTPCC", wLimite);
    // Column by column this must match ColunasEmpresa. When BDDADPERTOM is 0 or null the taker
    // follows the company's CNAE, FAP and RAT, otherwise its own. The monthly taker row is joined
    // by equality, so later months are not listed even when wPosteriores is set, and a taker with
    // no month in force is left out.
    std::string wTomador =
        "select E.BDCODEMP, REF.BDNOMEMP, cast(E.BDCNPJEMP as varchar(20)) as BDCNPJEMP, REF.BDCODNATJUR, "
        "cast(TOM.BDCNPJTOM as varchar(20)) as BDDOCPRINCIPAL, cast('' as varchar(20)) as BDDOCAUX, 0 as BDTIPOCAEPF, "
        "cast('' as varchar(20)) as BDCAEPF, E.BDDATAINIATIVEMP, cast(TOM.BDCODTPCC as varchar(20)) as BDCODESTAB, "
        "cast(TOM.BDNOMTPCC as varchar(150)) as BDNOMEESTAB, cast(E.BDCNPJEMP as varchar(20)) as BDOBRAINSC, "
        "cast(TOM.BDCNPJTOM as varchar(20)) as BDINSCESTAB, case when coalesce(TG.BDDADPERTOM, 0) = 0 then "
        "REF.BDCODCNAE else TG.BDCODCNAE end as BDCODCNAE, CN.BDCLASSIFICACAO, CN.BDTAXACNAE, cast(case when "
        "coalesce(TG.BDDADPERTOM, 0) = 0 then GPS.BDFAP else TG.BDFAPTOM end as numeric(9,4)) as BDFAP, 0 as "
        "BDFUNEMP, 0 as BDEMPEMP, 0 as BDAUTEMP, cast(case when coalesce(TG.BDDADPERTOM, 0) = 0 then GPS.BDRAT else "
        "TG.BDRAT end as numeric(9,4)) as BDRAT, cast(TOM.BDCNPJPROP as varchar(20)) as BDCNPJPROP, "
        "cast(TOM.BDINATIVO as varchar(5)) as BDINATIVO, case when TOM.BDDESONOBRA = 'TRUE' then 1 else 2 end as "
        "BDPBM, case ES.BDINDICATIVOREGELETR when 2 then 1 when 3 then 2 when 4 then 3 when 5 then 4 when 6 then 5 "
        "when 7 then 6 else 0 end as BDREGPT, cast(null as varchar(20)) as BDCNPJMAT, TG.BDREFCUSTO as BDREFESTAB, " +
        wTomRef +
        " as BDMAXREFESTAB, TOM.BDCODTPCC, TOM.BDCODCENTRO from KRH_BASE_TCUSTOM TOM join KRH_BASE_TCUSTOM_REF TG "
        "on TG.BDCODCENTRO = TOM.BDCODCENTRO and TG.BDCODTPCC = TOM.BDCODTPCC and TG.BDREFCUSTO = " +
        wTomRef +
        " join TEMPRESAS E on E.BDCODCENTROS = TOM.BDCODCENTRO join TEMPRESAS_REF REF on REF.BDCODEMP = E.BDCODEMP "
        "and REF.BDREFEMP = " +
        RefEmVigorSQL("TEMPRESAS_REF", "R2", "BDREFEMP", "R2.BDCODEMP = E.BDCODEMP", "TG.BDREFCUSTO") +
        " left join TCNAE CN on CN.BDCODCNAE = (case when coalesce(TG.BDDADPERTOM, 0) "
        "= 0 then REF.BDCODCNAE else TG.BDCODCNAE end)" +
        EmVigor("KRHF_BASE_TEMPGPS", "GPS", "E.BDCODEMP", "REF.BDREFEMP") +
        EmVigor("KRHF_BASE_TEMPESOCIAL", "ES", "E.BDCODEMP", "REF.BDREFEMP") + " where TOM.BDCODLOT in (1, 21)";
    if (FCodigoEmpresa > 0) wTomador += " and E.BDCODEMP = " + wCodEmp;
    // Centre and taker identify a unit together, so one without the other does not narrow the
    // select.
    if (FCodCentroCusto > 0 && FCodTpcc > 0)
        wTomador += " and TOM.BDCODCENTRO = " + IntSQL(FCodCentroCusto) + " and TOM.BDCODTPCC = " + IntSQL(FCodTpcc);
    if (FApenasEmpresaComVinculoNoTomador)
        wTomador +=
            " and exists (select 1 from KRHF_EMP_TPREPFN FN where FN.BDCODEMP = E.BDCODEMP and "
            "FN.BDCODCENTRO = TOM.BDCODCENTRO and FN.BDCODTPCC = TOM.BDCODTPCC)";

    std::string wUniao;
    // Full runs list companies, branches, takers and partnerships together. A manual event or a
    // regeneration is restricted to the unit asked for, even when one of the full-run flags is
    // set: the taker when both of its codes are given, otherwise the company with its
    // partnerships.
    const bool wTudo =
        (FExportacaoInicial || FProcessoAuditor || FFechamento) && !IsEventoManual() && !FRegerandoEvento;
    if (wTudo)
        wUniao = wEmpresa + " union all " + wFilial + " union all " + wTomador + " union all " + wScp;
    else if (FCodCentroCusto < 1 || FCodTpcc < 1)
        wUniao = wEmpresa + " union all " + wScp;
    else
        wUniao = wTomador;
    // The union keeps repeated rows, and the outer distinct drops those equal in all columns.
    // Within a company, rows with centre 0 come before the takers, and the months of a unit come
    // in ascending order.
    const std::string wSelecao =
        "select distinct X.* from (" + wUniao + ") X order by X.BDCODEMP, X.BDCODCENTRO, X.BDCODTPCC, X.BDREFESTAB";

    // Must run before the first row is handled, because CarregaLinha looks up the processes and
    // entities of the row in these two queries.
    AbreProcessosEEntidades(wLimite, wTudo);
    return wSelecao;
}

// The stored row an exclusion of the establishment (or taker) of month prRef replaces.
std::string TevtTabEstabDorva::SelectExclusao(int prRef) {
    const bool wTom = FCodTpcc > 0;
    ArquivoEventos::TSubselectEvento a;
    a.Colunas = "EVT.BDCODIGO, EVT.BDCODEMP, EVT.BDCODCENTRO, EVT.BDCODTPCC";
    a.Tipo = taesS1005TabEstab;
    a.Iguais = {{"BDCODEMP", FCodigoEmpresa}, {"BDREFARQ", prRef}};
    a.Unidade = ArquivoEventos::TUnidade{wTom, FCodCentroCusto, FCodTpcc};
    const std::string wArquivo = ArquivoEventos::SubselectSQL(a);
    // Together with the descending order on BDCODIGO, first 1 keeps the stored row with the
    // highest code when a month has several. Just the identification columns are returned, which
    // is why CarregaLinha stops early for an exclusion.
    std::string w = "select first 1 ARQ.BDCODIGO, ARQ.BDCODEMP, ARQ.BDCODCENTRO, ARQ.BDCODTPCC, ";
    if (wTom)
        // The taker's own CNPJ is its registration number, also when it is excluded.
        w += "cast(TOM.BDCNPJTOM as varchar(20)) as BDINSCESTAB, 0 as BDTIPOCAEPF, cast(TOM.BDCNPJTOM as "
             "varchar(20)) as BDDOCPRINCIPAL, cast('' as varchar(20)) as BDDOCAUX, cast('' as varchar(20)) as "
             "BDCAEPF from " +
             wArquivo +
             " ARQ join KRH_BASE_TCUSTOM TOM on TOM.BDCODCENTRO = ARQ.BDCODCENTRO and TOM.BDCODTPCC = "
             "ARQ.BDCODTPCC";
    else
        w += "cast(E.BDCNPJEMP as varchar(20)) as BDDOCPRINCIPAL, cast(E.BDDOCAUXILIAR as varchar(20)) as BDDOCAUX, "
             "E.BDTIPOCAEPF, cast(E.BDDOCAUXILIARCAEPF as varchar(20)) as BDCAEPF from " +
             wArquivo + " ARQ join TEMPRESAS E on E.BDCODEMP = ARQ.BDCODEMP";
    return w + " order by ARQ.BDCODEMP, ARQ.BDCODIGO desc, ARQ.BDCODCENTRO, ARQ.BDCODTPCC";
}

// The process and entity queries of the whole run.
void TevtTabEstabDorva::AbreProcessosEEntidades(const std::string& prLimite, bool prTudo) {
    const std::string wCodEmp = IntSQL(FCodigoEmpresa);
    // The end of an item is the start of the next item of the same process, type and unit; without
    // one it is the end of the process, and failing that 0. Items dated January and June 2024
    // therefore become 202401 to 202406 and 202406 onwards, so with the exclusive end in
    // ValidaDataEvento they do not overlap.
    std::string wProc =
        "select P.BDCODEMP, coalesce(I.BDCODCENTRO, 0) as BDCODCENTRO, coalesce(I.BDCODTPCC, 0) as BDCODTPCC, "
        "P.BDCODPROCESSO, I.BDCODEVT, I.BDCODOBJ, P.BDTIPOPROCESSO, P.BDNROPROCESSO, I.BDCODITEMPROC, "
        "I.BDCODINDPROCESSO, coalesce(" +
        MesDeSQL("I.BDDTPROCESSO") +
        ", P.BDREFINIPROCESSO, 0) as BDREFINIPROCESSO, "
        "coalesce((select min(" +
        MesDeSQL("I2.BDDTPROCESSO") +
        ") from TPROCESSO_JUDADM_ITEM I2 where I2.BDCODEMP = "
        "I.BDCODEMP and I2.BDCODPROCESSO = I.BDCODPROCESSO and I2.BDCODEVT = 1 and I2.BDCODOBJ = I.BDCODOBJ and "
        "coalesce(I2.BDCODCENTRO, 0) = coalesce(I.BDCODCENTRO, 0) and coalesce(I2.BDCODTPCC, 0) = "
        "coalesce(I.BDCODTPCC, 0) and " +
        MesDeSQL("I2.BDDTPROCESSO") + " > coalesce(" + MesDeSQL("I.BDDTPROCESSO") +
        ", P.BDREFINIPROCESSO, 0)), P.BDREFFIMPROCESSO, 0) as BDREFFIMPROCESSO, coalesce(I.BDVALRAT, 0) as BDVALRAT "
        "from TPROCESSO_JUDADM P join TPROCESSO_JUDADM_ITEM I on I.BDCODEMP = P.BDCODEMP and I.BDCODPROCESSO = "
        "P.BDCODPROCESSO where I.BDCODEVT = 1";
    if (FCodigoEmpresa > 0) wProc += " and P.BDCODEMP = " + wCodEmp;
    // Leaves out the process the run is about, so that the establishment is built as it stands
    // without it.
    if (FRetEventoVincProcess) wProc += " and P.BDCODPROCESSO <> " + IntSQL(FCodProcesso);
    // A taker run reads the processes of that taker alone. Runs for a single company read the ones
    // with no unit, and full runs read both kinds, which ProcessoDoEstabelecimento then separates
    // row by row.
    if (FCodTpcc > 0)
        wProc += " and I.BDCODCENTRO = " + IntSQL(FCodCentroCusto) + " and I.BDCODTPCC = " + IntSQL(FCodTpcc);
    else if (!prTudo)
        wProc += " and coalesce(I.BDCODCENTRO, 0) = 0 and coalesce(I.BDCODTPCC, 0) = 0";
    // Position 11 is BDREFINIPROCESSO. The lookups stop at the first match, so the oldest start
    // comes first within a type; a column inserted before it in the select would silently change
    // that order.
    wProc += " order by P.BDCODEMP, I.BDCODOBJ, 11";
    wSQLInfoProcessos.reset(TSQLMGR::CreateMgr(this));
    wSQLInfoProcessos->CommandText(wProc, eaNone);

    // An entity recorded in several months up to the limit is returned once per company.
    std::string wEnt =
        "select distinct A.BDCODEMP, T.BDCNPJINSTEST from KRH_BASE_EMP_INSTESTAGIOADIC A join "
        "KRH_BASE_TINST_ESTAGIO T on T.BDCODINST = A.BDCODINST where A.BDREFEMP <= " +
        prLimite;
    if (FCodigoEmpresa > 0) wEnt += " and A.BDCODEMP = " + wCodEmp;
    wSQLEntEduc.reset(TSQLMGR::CreateMgr(this));
    // The fixed order keeps the entities in the same sequence in each document.
    // GerarXML_eSocial_1_2 compares documents as text, and another sequence would look like a
    // change.
    wSQLEntEduc->CommandText(wEnt + " order by 1, 2", eaNone);
}

// ---- per row ----
void TevtTabEstabDorva::BeforeExecuteTabelas(TDAOFactory* prDao) {
    TevtPadraoQDR::BeforeExecuteTabelas(prDao);
    // The row is loaded first because ContinuaEventoGravado searches by the company, unit and
    // event date that CarregaLinha sets.
    CarregaLinha(prDao);
    ContinuaEventoGravado();
}

void TevtTabEstabDorva::ContinuaEventoGravado() {
    // A process gives its own month.
    if (!ContinuaEventoGravadoPosterior(*this) || (IsEventoManual() && FRegerandoEvento) || FDataProcesso > 0) return;
    const bool wTomador = GetTomador();
    const int wCentro = wTomador ? FCodCentroCusto : 0;
    const int wTpcc = wTomador ? FCodTpcc : 0;
    // Looks for a stored event of the same unit in relation to the month just loaded. The result 0
    // means that there is none, and the row goes on with its own month.
    const int wMes =
        MesEventoTabelaGravadoPosterior(FCodigoEmpresa, taesS1005TabEstab, Ref(FDataEvento), wCentro, wTpcc);
    if (wMes == 0) return;
    // The establishment as it stands at that month, so that an alteration carries what is in
    // force then; the run's own process and entity lists come back for the next rows.
    std::unique_ptr<TSQLMGR> wProcessos = std::move(wSQLInfoProcessos);
    // Both queries are moved away because selecting the unit again can replace them. CarregaLinha
    // below must work with the lists of the stored month, not with those of the run.
    std::unique_ptr<TSQLMGR> wEntidades = std::move(wSQLEntEduc);
    FDataEvento = PrimeiroDia(wMes);
    const std::unique_ptr<TSQLMGR> wLinha = LinhaDaUnidadeNoMes(*this, wMes, FCodigoEmpresa, wCentro, wTpcc);
    // It was not positive on entry, so this clears whatever the new selection may have set. A
    // value left here could make CarregaLinha move the event date forward.
    FDataProcesso = 0;
    // Without a row for that month the values already loaded are kept, and the event date alone
    // changes.
    if (wLinha) CarregaLinha(wLinha.get());
    wSQLInfoProcessos = std::move(wProcessos);
    wSQLEntEduc = std::move(wEntidades);
    // CarregaLinha has set the date from the registration month, which can be older than the
    // stored event. With a stored event of 202405 and a registration row of 202401 it leaves 1
    // January, and this puts back 1 May.
    FDataEvento = PrimeiroDia(wMes);
    // Recomputed because the date has just changed; the rule is the one CarregaLinha applies.
    FDataGravarEvento = FDataEvento < Empresa()->BDDATAINIATIVEMP ? Empresa()->BDDATAINIATIVEMP : 0;
}

void TevtTabEstabDorva::CarregaLinha(TDAOFactory* prDao) {
    InicializaVariaveis();
    // Set before the lookups below, since GetEntEduc and ProcessoDoEstabelecimento keep the rows
    // of FCodigoEmpresa and skip the rest.
    FCodigoEmpresa = prDao->FN("BDCODEMP").AsInteger();
    // Full runs mix units, so centre and taker have to come from the row. Other runs that are not
    // for a taker keep the values given by the caller.
    if (FExportacaoInicial || FProcessoAuditor || FFechamento || GetTomador()) {
        FCodCentroCusto = prDao->FN("BDCODCENTRO").AsInteger();
        FCodTpcc = prDao->FN("BDCODTPCC").AsInteger();
    }
    FInscrObra = GetInscEstab(prDao);
    // The exclusion select has none of the columns read from here on, and the event date stays as
    // the caller set it.
    if (FDelete) return;

    FCNPJResponsavelObra = SemPontuacao(prDao->FN("BDCNPJPROP").AsString());
    FNomeEstab = prDao->FN("BDNOMEESTAB").AsString();
    ClearStringList(FListEntEduc.get());
    GetEntEduc(FListEntEduc.get());

    const int wRefEstab = prDao->FN("BDREFESTAB").AsInteger();
    const int wMaxRef = prDao->FN("BDMAXREFESTAB").AsInteger();
    const TDateTime wInicioTabelas = Empresa()->BDDATAINITABELA;
    if (!(IsEventoManual() && FRegerandoEvento)) {
        // The latest registration row, when older than the start of the tables, is sent from that
        // start. With tables starting on 8 January 2018 and a single row of 201503, the event date
        // is 8 January 2018. If a row of 201706 also exists, the 201503 row keeps 1 March 2015,
        // and PodeExportar then refuses it.
        if (wRefEstab > 0 && wRefEstab < Ref(wInicioTabelas) && wRefEstab == wMaxRef)
            FDataEvento = wInicioTabelas;
        else if (wRefEstab > 0)
            FDataEvento = PrimeiroDia(wRefEstab);
        else
            FDataEvento = wInicioTabelas;
        // The registration row in force when the process starts is sent from that month.
        if (FDataProcesso > FDataEvento) FDataEvento = FDataProcesso;
    }
    // 0 means that no separate date applies. Event dates usually fall on the first of a month, so
    // a company that started on 15 May gives an event of 1 May and a recorded date of 15 May.
    FDataGravarEvento = 0;
    if (FDataEvento < Empresa()->BDDATAINIATIVEMP) FDataGravarEvento = Empresa()->BDDATAINIATIVEMP;

    // Reading the code as a number loses its leading zeros; MontaXML puts them back. A missing or
    // non-numeric classification becomes 0, the unknown CNAE.
    FCNAEPrep = InteiroOuZero(SemPontuacao(prDao->FN("BDCLASSIFICACAO").AsString()));
    const std::string wTaxa = prDao->FN("BDTAXACNAE").AsString();
    // Only the whole part before the point is used, so 3.00 gives 3.
    const size_t wPonto = wTaxa.find('.');
    // A rate that is not a number counts as 0, so that the auditor reports it.
    FAliqRAT = InteiroOuZero(wPonto == std::string::npos ? wTaxa : wTaxa.substr(0, wPonto));
    FFAP = prDao->FN("BDFAP").AsFloat();
    FRegPt = prDao->FN("BDREGPT").AsInteger();
    FMaxRef = wMaxRef;
    FRefEstab = wRefEstab;
    FMEI = prDao->FN("BDFUNEMP").AsInteger() == 3 && prDao->FN("BDEMPEMP").AsInteger() == 0 &&
           prDao->FN("BDAUTEMP").AsInteger() == 0;
    // Keeps the company's own figures beside those of the row. FAliqRATEmpresa comes from the
    // monthly BDRAT column, whereas FAliqRAT comes from the CNAE table and can still be replaced
    // by a process below.
    if (GetEmpresa() || GetFilial()) {
        FCNAEPrepEmpresa = FCNAEPrep;
        FAliqRATEmpresa = static_cast<int>(prDao->FN("BDRAT").AsFloat());
        FFAPEmpresa = FFAP;
        FRegPtEmpresa = FRegPt;
        if (GetFilial()) FInscEmpMatriz = SemPontuacao(prDao->FN("BDCNPJMAT").AsString());
    }
    // Only a construction company substitutes the employer contribution of its works.
    if (Empresa()->BDESCONSTRUTORA) FIndPBM = InteiroOuZero(prDao->FN("BDPBM").AsString());

    // The row's own first process, if any.
    if (wSQLInfoProcessos) {
        // The query is ordered by BDCODOBJ and start month, so the row taken is the one with the
        // lowest type and, within it, the oldest start.
        for (wSQLInfoProcessos->First(); !wSQLInfoProcessos->Eof(); wSQLInfoProcessos->Next()) {
            if (!ProcessoDoEstabelecimento(wSQLInfoProcessos.get())) continue;
            FRefFimSuspensao = wSQLInfoProcessos->FN("BDREFFIMPROCESSO").AsInteger();
            const int wValRat = static_cast<int>(wSQLInfoProcessos->FN("BDVALRAT").AsFloat());
            // A process without a rate has 0 here and must not wipe out the rate of the CNAE.
            if (wValRat != 0) FAliqRAT = wValRat;
            FTomadorProcesso = wSQLInfoProcessos->FN("BDCODCENTRO").AsInteger() > 0 &&
                               wSQLInfoProcessos->FN("BDCODTPCC").AsInteger() > 0;
            break;
        }
    }
}

bool TevtTabEstabDorva::PodeExportar(bool prDeveOlharSemExpInicial) {
    // An exclusion refers to something already stored, so the phase and date checks do not apply
    // to it.
    if (FDelete) return true;
    if (!TevtPadraoQDR::PodeExportar(prDeveOlharSemExpInicial)) return false;
    // An establishment whose latest registration month is the event month is sent even
    // before the tables phase.
    bool w = GetDataEvento() >= Empresa()->BDDATAINITABELA || GetRefEvento() == FMaxRef;
    // In a closing, a unit for which the archive query already finds an event is not exported
    // again.
    if (w && FFechamento &&
        ArquivoEventos::Existe(
            EnviadosDaUnidade(taesS1005TabEstab, GetTomador(), FCodigoEmpresa, FCodCentroCusto, FCodTpcc)))
        w = false;
    return w;
}

// ---- document ----
std::string TevtTabEstabDorva::GerarXML_eSocial_1_2() {
    // MontaXML sets this flag only for an inclusion with an end month, so it has to be cleared
    // before each document.
    FNovaValidadeInclusao = false;
    const std::string wXML = MontaXML();
    if (!ValidaXML(wXML)) return wXML;  // the run cycle rebuilds or reports it
    // A regeneration has to deliver its document even when the content is unchanged, so it leaves
    // before the comparison.
    if ((IsEventoManual() && FRegerandoEvento) || FRetEventoVincProcess || FRegerandoEvento) return wXML;

    ArquivoEventos::TFiltroEvento wEvento;
    wEvento.Empresa = FCodigoEmpresa;
    wEvento.Tipo = taesS1005TabEstab;
    wEvento.Status = {TStatusEvento::seRetido, TStatusEvento::seAEnviar, TStatusEvento::seEnviado,
                      TStatusEvento::seIntegrado};
    // The comparison is with the document in force up to the event month; events of later months
    // do not count.
    wEvento.RefAte = GetRefEvento();
    if (GetTomador()) wEvento.Colunas = {{"BDCODCENTRO", Variant(FCodCentroCusto)}, {"BDCODTPCC", Variant(FCodTpcc)}};
    std::string wDocumento;
    if (!ArquivoEventos::DocumentoEmVigor(wEvento, wDocumento)) return wXML;
    const std::string wAnterior = UnZipBlob(wDocumento);
    // Equal content returns an empty text instead of the document. The stored side is unpacked
    // first and cut at its closing tag, which the new document does not need.
    if (ConteudoComparavel(wAnterior, true) == ConteudoComparavel(wXML, false)) return "";
    return wXML;
}

// Reduces a document to the part that tells whether the establishment changed. The header up to
// the end of ideEmpregador goes, an alteration is read as an inclusion, and the start month is
// removed, so the same data sent for another month counts as equal. An end month stays and does
// count as a difference.
std::string TevtTabEstabDorva::ConteudoComparavel(const std::string& prXML, bool prArmazenado) {
    std::string w = prXML;
    const std::string cMarca = "</ideEmpregador>";
    const size_t i = w.find(cMarca);
    if (i != std::string::npos) w = w.substr(i + cMarca.size());
    if (prArmazenado) {
        const size_t f = w.find("</eSocial>");
        // The 10 is the length of the closing tag, which is kept; whatever was stored after it is
        // dropped.
        if (f != std::string::npos) w = w.substr(0, f + 10);
    }
    w = StrTran(w, "<alteracao>", "<inclusao>");
    w = StrTran(w, "</alteracao>", "</inclusao>");
    const size_t a = w.find("<iniValid>");
    if (a != std::string::npos) {
        const size_t b = w.find("</iniValid>", a);
        // 10 and 11 are the lengths of the opening and closing tags. The month goes together with
        // its closing tag, so <iniValid>2024-05</iniValid> becomes <iniValid> on both sides. The
        // result is no longer valid XML and serves for comparison alone.
        if (b != std::string::npos) w.erase(a + 10, b + 11 - (a + 10));
    }
    return w;
}

std::string TevtTabEstabDorva::MontaXML() {
    using namespace Uevttabestab_1_2;
    auto wDoc = NeweSocial();
    IXMLEvtTabEstab* e = wDoc->Get_EvtTabEstab();
    TevtDadosEmpresa* emp = Empresa();
    PreencheCabecalho(*this, *e);
    const int wTpInscEmp = GetTpInsc();

    // It is an alteration when the linked stored event is flagged BDRETALT; without a linked
    // event, or without the flag, the document is an inclusion.
    const bool wAlteracao = !FDelete && FEventoVincAtual != nullptr && FEventoVincAtual->BDRETALT;
    const int wTpInscNr = GetTipoInscricaoEmpregador(FInscrObra);
    int wTpInsc = wTpInscNr;
    // BDTIPOCAEPF 4 overrides the type derived from the number. For an employer of type 2 with
    // another nonzero BDTIPOCAEPF the type becomes 3, except that a number of type 4 keeps 4
    // outside an exclusion. For example, BDTIPOCAEPF 1 and a number of type 4 give 4 in an
    // inclusion and 3 in an exclusion.
    if (emp->BDTIPOCAEPF == 4)
        wTpInsc = 4;
    else if (emp->BDTIPOCAEPF != 0 && wTpInscEmp == 2 && (FDelete || wTpInscNr != 4))
        wTpInsc = 3;

    IXMLInfoEstab* info = e->Get_InfoEstab();
    // The exclusion carries the identification and nothing else, and it must return here because
    // CarregaLinha did not load the remaining fields for it.
    if (FDelete) {
        IXMLIdeEstab* ide = info->Get_Exclusao()->Get_IdeEstab();
        ide->Set_TpInsc(wTpInsc);
        ide->Set_NrInsc(FInscrObra);
        ide->Set_IniValid(GetRefEventoFormatado());
        return wDoc->GetXMLComDeclaracao();
    }
    IXMLIdeEstab* ide = wAlteracao ? info->Get_Alteracao()->Get_IdeEstab() : info->Get_Inclusao()->Get_IdeEstab();
    IXMLDadosEstab* dad = wAlteracao ? info->Get_Alteracao()->Get_DadosEstab() : info->Get_Inclusao()->Get_DadosEstab();
    ide->Set_TpInsc(wTpInsc);
    ide->Set_NrInsc(FInscrObra);
    ide->Set_IniValid(GetRefEventoFormatado());
    // An inclusion has no group for a new validity, so the end month goes into its own
    // identification, and the flag records that this was done.
    if (!wAlteracao && FNovaValidadeRefFim > 0) {
        ide->Set_FimValid(GetRefFimValidadeFormatado());
        FNovaValidadeInclusao = true;
    }
    // In an alteration the identification keeps the end month of the existing validity, if there
    // is one, while the new period goes into its own group.
    if (wAlteracao) {
        const std::string wFim = GetRefFimValidadeTabelas(0);
        if (!wFim.empty()) ide->Set_FimValid(wFim);
        if (FNovaValidadeRefFim > 0) {
            info->Get_Alteracao()->Get_NovaValidade()->Set_IniValid(GetRefEventoFormatado());
            info->Get_Alteracao()->Get_NovaValidade()->Set_FimValid(GetRefFimValidadeFormatado());
        }
    }

    std::string wCnae = std::to_string(FCNAEPrep);
    // Pads to seven digits: 111301 becomes 0111301, and 0 becomes seven zeros.
    wCnae = std::string(wCnae.size() < 7 ? 7 - wCnae.size() : 0, '0') + wCnae;
    // An unknown CNAE is sent empty in an inclusion (the auditor reports it, rules 33 and 34)
    // and as zeros in an alteration.
    dad->Set_CnaePrep(FCNAEPrep < 1 && !wAlteracao ? "" : wCnae);
    if (wTpInsc == 4 && wTpInscEmp == 1) dad->Set_CnpjResp(FCNPJResponsavelObra);
    const std::string wProcRat = GetNumProc(TTipoAliqProc::ttapRAT);
    const std::string wProcFap = GetNumProc(TTipoAliqProc::ttapFAP);
    // The rate is declared only when a RAT process exists, and then it may be the rate
    // CarregaLinha took from the process.
    if (!wProcRat.empty()) dad->Get_AliqGilrat()->Set_AliqRat(FAliqRAT);
    // For a type 4 establishment an alteration writes the FAP whatever the employer's type, while
    // an inclusion requires employer type 1. A FAP process or FGerarFAPEvtTabEstab is enough to
    // write it in either case.
    const bool wFapObra = wAlteracao ? wTpInsc == 4 : (wTpInsc == 4 && wTpInscEmp == 1);
    if (!wProcFap.empty() || FGerarFAPEvtTabEstab || wFapObra) dad->Get_AliqGilrat()->Set_Fap(FormataFator(FFAP));
    if (!wProcRat.empty()) {
        IXMLProcAdmJudRat* p = dad->Get_AliqGilrat()->Get_ProcAdmJudRat();
        p->Set_TpProc(GetTipoProc(TTipoAliqProc::ttapRAT));
        p->Set_NrProc(wProcRat);
        p->Set_CodSusp(GetCodSusp(TTipoAliqProc::ttapRAT));
    }
    if (!wProcFap.empty()) {
        IXMLProcAdmJudFap* p = dad->Get_AliqGilrat()->Get_ProcAdmJudFap();
        p->Set_TpProc(GetTipoProc(TTipoAliqProc::ttapFAP));
        p->Set_NrProc(wProcFap);
        p->Set_CodSusp(GetCodSusp(TTipoAliqProc::ttapFAP));
    }
    if (wTpInscEmp == 2 && emp->BDTIPOCAEPF != 4 && wTpInsc != 4) dad->Get_InfoCaepf()->Set_TpCaepf(emp->BDTIPOCAEPF);
    if (GetTomador() && FIndPBM > 0) dad->Get_InfoObra()->Set_IndSubstPatrObra(FIndPBM);
    const std::string wProcApr = GetNumProc(TTipoAliqProc::ttapAprendiz);
    if (!wProcApr.empty()) dad->Get_InfoTrab()->Get_InfoApr()->Set_NrProcJud(wProcApr);
    // The entities come from the list filled by CarregaLinha, so after ContinuaEventoGravado they
    // are those of the stored month.
    for (int i = 0; i < FListEntEduc->Count(); ++i)
        dad->Get_InfoTrab()->Get_InfoApr()->Get_InfoEntEduc()->Add()->Set_NrInsc(
            SemPontuacao(FListEntEduc->Strings(i)));
    const std::string wProcPcd = GetNumProc(TTipoAliqProc::ttapPCD);
    if (!wProcPcd.empty() && (!wAlteracao || GetContPCD() >= 0))
        dad->Get_InfoTrab()->Get_InfoPCD()->Set_NrProcJud(wProcPcd);
    return wDoc->GetXMLComDeclaracao();
}

// ---- linked events and event row ----
std::string TevtTabEstabDorva::GetSelectPosteriores() {
    // Selects the stored events of the same month that the new one has to be linked to. With
    // FGeraEventoServidor the integrated ones alone count; otherwise those waiting or sent count
    // too.
    std::string wOnde =
        "A2.BDCODEMP = " + IntSQL(FCodigoEmpresa) + " and A2.BDCODTIPO = " + TipoSQL(taesS1005TabEstab) +
        " and A2.BDREFARQ = " + IntSQL(GetRefEvento()) +
        (FGeraEventoServidor
             ? " and A2.BDSTATUS = " + StatusSQL(TStatusEvento::seIntegrado)
             : " and A2.BDSTATUS in " +
                   ListaStatusSQL({TStatusEvento::seAEnviar, TStatusEvento::seEnviado, TStatusEvento::seIntegrado}));
    wOnde += " and " + ArquivoEventos::UnidadeSQL("A2", GetTomador(), FCodCentroCusto, FCodTpcc);
    // From the month the suspension ends, the filter is made to match nothing, so the event does
    // not attach to a stored one. With an end of 202406 this applies to event months 202406 and
    // later.
    if (FAltPosteriores && FRefFimSuspensao > 0 && GetRefEvento() >= FRefFimSuspensao) wOnde += " and 1 = 0";
    TSelectEventosAnteriores s;
    s.Extras = "ARQ.BDCODEMP, ARQ.BDCODTIPO, ";
    s.Onde = "ARQ.BDCODEMP = " + IntSQL(FCodigoEmpresa) + " and " + ArquivoEventos::NovaDeCadaStatusSQL(wOnde);
    // The highest code, the newest row, comes first.
    s.Ordem = " order by ARQ.BDCODIGO desc";
    return SelectEventosAnteriores(s);
}

void TevtTabEstabDorva::PreencheEvento(TKRH_ESOCIAL_TARQUIVOMGR* prEvento) {
    TevtPadraoQDR::PreencheEvento(prEvento);
    // GetInfoChave brings its own leading underscore. Company 15, not a taker, registration type 1
    // and month 202405 give S1005_15_2_1_0_0_202405. The month is part of the key, so each month
    // of a unit has its own.
    prEvento->SetCHAVE("S1005_" + std::to_string(FCodigoEmpresa) + GetInfoChave() + "_" +
                       std::to_string(GetRefEvento()));
    prEvento->SetDESCRICAO(FNomeEstab);
    if (GetTomador()) {
        prEvento->SetCODCENTRO(FCodCentroCusto);
        prEvento->SetCODTPCC(FCodTpcc);
    }
    // Assigned only when there is a reason, so that an empty one does not overwrite what the base
    // call may have set.
    if (!FMotivoEventoServidor.empty()) prEvento->SetMOTIVO(FMotivoEventoServidor);
}

void TevtTabEstabDorva::AfterGravaXML() {
    // Without a registration number there is nothing to record, and the statements below would
    // store a blank identification.
    if (FInscrObra.empty()) return;
    // Each statement changes a row only when its value differs, so that a repeated call
    // (the cycle calls this also when nothing new was stored) writes nothing.
    TSQLMGRPool q;
    const std::string wInsc = QuotedStr(FInscrObra);
    // The comparison uses is distinct from because a BDCODESTAB still null counts as different
    // there; with a plain inequality that row would never be filled.
    if (GetTomador())
        q->CommandText("update KRH_BASE_TCUSTOM set BDCODESTAB = " + wInsc +
                           " where BDCODCENTRO = " + IntSQL(FCodCentroCusto) + " and BDCODTPCC = " + IntSQL(FCodTpcc) +
                           " and BDCODESTAB is distinct from " + wInsc,
                       eaExecute);
    else if (GetEmpresa() || GetFilial())
        q->CommandText("update TEMPRESAS set BDCODESTAB = " + QuotedStr(SemPontuacao(FInscrObra)) +
                           " where BDCODEMP = " + IntSQL(GetCodEmpresa()) + " and BDCODESTAB is distinct from " +
                           QuotedStr(SemPontuacao(FInscrObra)),
                       eaExecute);
    // The match is on company and registration number, so a later event replaces the month of the
    // existing row instead of adding a second one.
    q->CommandText("update or insert into KRH_ESOCIAL_TESTAB (BDCODEMP, BDINSCESTAB, BDREFESTAB) values (" +
                       IntSQL(FCodigoEmpresa) + ", " + wInsc + ", " + QuotedStr(GetRefEventoFormatado()) +
                       ") matching (BDCODEMP, BDINSCESTAB)",
                   eaExecute);
}

bool TevtTabEstabDorva::ValidaCampos(int prCadastro) {
    TevtPadraoQDR::ValidaCampos(prCadastro);
    // Drops whatever the base validation put in the list, and its return value is ignored too, so
    // the result rests on the auditor alone. When PodeValidar refuses, the list stays empty and
    // the method returns false; true means that findings exist.
    ClearStringList(Inconsistencias());
    if (PodeValidar()) {
        FClassAud_TabEstabDorva->LoadClass(this, 0);
        FClassAud_TabEstabDorva->ProcessaInconformidades(Inconsistencias());
    }
    return Inconsistencias()->Count() > 0;
}
