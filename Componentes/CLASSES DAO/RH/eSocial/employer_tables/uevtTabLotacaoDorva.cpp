// The S-1020 generator: selection of the tax units, per-row set-up, code write-back and the
// S-1020 document.
#include "uevtTabLotacaoDorva.h"

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDReSocial2PackagesComponents/Uevttablotacao_1_2.h"
#include "VCL/SysUtils.h"
#include "uArquivoEventosGeradores.h"
#include "uKRH_ESOCIAL_INCONFORMIDADESDBMGR.h"
#include "uMesEventoTabelaGravado.h"
#include "uaudTabLotacaoDorva.h"
#include "uevtPadraoQDR_Cabecalho.h"

namespace {

const int cCodEvtProcessoLotacao = 3;  // event code of a process item that concerns S-1020

// Text that already has prTamanho characters or more comes back whole and is not cut, so a long
// code can exceed the width asked for. "79" with width 4 gives "0079"; "12345" with width 4 stays
// "12345".
std::string PadZeros(const std::string& prTexto, size_t prTamanho) {
    return prTexto.size() >= prTamanho ? prTexto : std::string(prTamanho - prTexto.size(), '0') + prTexto;
}
std::string PadZeros(long long prValor, size_t prTamanho) {
    return PadZeros(std::to_string(prValor), prTamanho);
}

std::string Digitos(const std::string& prTexto) {
    return TCNPJ_CPF_CEI_CAEPF_QDR::SemPontuacao(prTexto);
}

// Blank or non-numeric text gives 0 instead of an exception. The callers rely on that: 0 stands
// for "not given" in the centre, plan, FPAS and month values read through here.
int Inteiro(const std::string& prTexto) {
    return StrToIntDef(Trim(prTexto), 0);
}

// A nullable column as text ("" for null).
std::string Texto(TDAOFactory* prDao, const std::string& prCampo) {
    TField& f = prDao->FN(prCampo);
    return f.IsNull() ? std::string() : Trim(f.AsString());
}
// The value goes through its text form, so the same helper reads numeric columns and codes kept in
// varchar columns. Null, blank and unreadable values all end as 0.
int Inteiro(TDAOFactory* prDao, const std::string& prCampo) {
    TField& f = prDao->FN(prCampo);
    return f.IsNull() ? 0 : Inteiro(f.AsString());
}

// Inscription type of a document by its number of digits: CNPJ 1, CPF 2, CNO 4.
int TipoInscricao(const std::string& prDigitos) {
    // The argument must hold digits only, since just its length is tested. A length other than 11
    // or 12, an empty text included, falls through to 1.
    if (prDigitos.size() == 11) return 2;
    if (prDigitos.size() == 12) return 4;
    return 1;
}

// The FPAS (prColuna "FPT.BDCODFPAS") or other-entities code ("TER.BDCODTERC") of the payroll
// parameters of company prEmp in force at month prRef.
std::string ParametroGPSSQL(const std::string& prColuna, const std::string& prEmp, const std::string& prRef) {
    // prEmp and prRef are pasted in as SQL expressions, so a caller can pass outer columns such as
    // "E.BDCODEMP" and "M.BDREF" and the subselect is evaluated per row. The left join keeps an
    // FPAS that has no other-entities code. When prEmp is null, as for a company without a head
    // office, no row matches, the result is null and Inteiro later reads it as 0.
    return "(select " + prColuna +
           " from KRHF_BASE_TEMPGPS G join KRH_BASE_TFPAS_TERCEIROS FPT on FPT.BDCODFPASTERC = G.BDCODFPASTERC"
           " left join KRH_BASE_TTERCEIROS TER on TER.BDCODIGO = FPT.BDCODTERC where G.BDCODEMP = " +
           prEmp + " and G.BDREFEMP = " +
           RefEmVigorSQL("KRHF_BASE_TEMPGPS", "G2", "BDREFEMP", "G2.BDCODEMP = " + prEmp, prRef) + ")";
}

// The company's registration month in force at its eSocial start.
std::string InicioESocialSQL(const std::string& e) {
    // The expression needs the alias F (KRH_ESOCIAL_TFASEAMENTO) in the query that receives it. A
    // company whose activity began before the table start uses the registration in force at the
    // table start; one that began later uses the registration in force in its first month. With a
    // table start of January 2018, an activity start of May 2019 selects the registration in force
    // at 201905. If no registration is in force by then, coalesce takes the company's oldest one.
    const std::string wDaEmpresa = "R.BDCODEMP = " + e + ".BDCODEMP";
    return "coalesce(case when " + e + ".BDDATAINIATIVEMP is null or " + e +
           ".BDDATAINIATIVEMP < F.BDDATAINITABELA then " +
           RefEmVigorSQL("TEMPRESAS_REF", "R", "BDREFEMP", wDaEmpresa, "F.BDREFINITABELA") + " else " +
           RefEmVigorSQL("TEMPRESAS_REF", "R", "BDREFEMP", wDaEmpresa, MesDeSQL(e + ".BDDATAINIATIVEMP")) +
           " end, (select min(R.BDREFEMP) from TEMPRESAS_REF R where " + wDaEmpresa + "))";
}

// Each entity flag column of a process item is paired with its own bit, so that GetCodTercsSusp
// can merge entities with a bitwise or: 1, 2 and 64 give 67. Campo is also pasted into the select
// list of CarregaSuspensoes, so it must be a real column of TPROCESSO_JUDADM_ITEM.
const struct {
    const char* Campo;
    const char* Codigo;
} cEntidades[] = {
    {"BDSALEDUC", "1"},  {"BDINCRA", "2"},   {"BDSENAI", "4"},    {"BDSESI", "8"},
    {"BDSENAC", "16"},   {"BDSESC", "32"},   {"BDSEBRAE", "64"},  {"BDDPC", "128"},
    {"BDFUNAER", "256"}, {"BDSEST", "1024"}, {"BDSENAT", "2048"}, {"BDSESCOPP", "4096"},
};

}  // namespace

// The two local helpers tie a property name to a text or integer field through a pointer to
// member, so reading or setting the property by name acts directly on the field. The published
// lambdas capture this and are valid only while the generator lives.
TevtTabLotacaoDorva::TevtTabLotacaoDorva(TComponent* AOwner) : TevtPadraoQDR(AOwner) {
    FTipoArquivoeSocial = taesS1020TabLotacao;
    FQtdValida = 0;
    FClassAud_TabLotacao = std::make_unique<TaudTabLotacaoDorva>(this, SCriptInconformidades());
    FAddCNPJCorrecao = false;
    auto wTexto = [this](const std::string& prNome, std::string TevtTabLotacaoDorva::*prCampo) {
        PublishProperty(
            prNome, [this, prCampo] { return Variant(this->*prCampo); },
            [this, prCampo](const Variant& v) { this->*prCampo = v.AsString(); });
    };
    auto wInt = [this](const std::string& prNome, int TevtTabLotacaoDorva::*prCampo) {
        PublishProperty(
            prNome, [this, prCampo] { return Variant(this->*prCampo); },
            [this, prCampo](const Variant& v) { this->*prCampo = v.AsInteger(); });
    };
    wTexto("RefIniExclusao", &TevtTabLotacaoDorva::FRefIniExclusao);
    wTexto("RefFimExclusao", &TevtTabLotacaoDorva::FRefFimExclusao);
    wTexto("_TipoLotacao", &TevtTabLotacaoDorva::FTipoLotacao);
    wTexto("_CNPJCont", &TevtTabLotacaoDorva::FInscContratante);
    wTexto("_CNPJProp", &TevtTabLotacaoDorva::FInscProprietario);
    wTexto("_CNPJPrincipal", &TevtTabLotacaoDorva::FInscLotacao);
    wInt("_FPAS", &TevtTabLotacaoDorva::FFPAS);
    wInt("_FPASTERC", &TevtTabLotacaoDorva::FFPASTERC);
    PublishProperty(
        "AddCNPJCorrecao", [this] { return Variant(FAddCNPJCorrecao); },
        [this](const Variant& v) { FAddCNPJCorrecao = v.AsBoolean(); });
}

// The audit object was built with a pointer to this generator, so it is released here, while the
// generator's own fields still exist.
TevtTabLotacaoDorva::~TevtTabLotacaoDorva() {
    FInconformidade = nullptr;
    FClassAud_TabLotacao.reset();
    FListaSusp.clear();
}

TevtPadraoQDR* TevtTabLotacaoDorva::Criar(TComponent* prOwner) {
    return new TevtTabLotacaoDorva(prOwner);
}

// ---------------------------------------------------------------------------------------------
// Kinds of unit and codes

bool TevtTabLotacaoDorva::GetEmpresa() {
    // A service taker is ruled out first, because the company data loaded alongside it would
    // otherwise answer for the company and not for the unit. Company 7 is its own head office when
    // BDCODMATRIZ is 0 or 7.
    if (GetTomador()) return false;
    const int wMatriz = FDadosEmpresa->BDCODMATRIZ;
    return wMatriz == 0 || wMatriz == FDadosEmpresa->BDCODEMP;
}

// Company 7 with head office 3 is a branch. BDMATRIZNAOCADSIS also makes a company a branch when
// its BDCODMATRIZ is 0, and then GetEmpresa is true as well, so the two answers do not exclude
// each other and callers depend on the order in which they test them.
bool TevtTabLotacaoDorva::GetFilial() {
    if (GetTomador()) return false;
    const int wMatriz = FDadosEmpresa->BDCODMATRIZ;
    return (wMatriz > 0 && wMatriz != FDadosEmpresa->BDCODEMP) || FDadosEmpresa->BDMATRIZNAOCADSIS;
}

bool TevtTabLotacaoDorva::IsCadEmpresa() {
    return Owner() != nullptr && Owner()->ClassName() == "TfrCadEmpresas";
}

// A code already stored in the registration wins over the generated one, so a unit keeps its code
// between runs. Otherwise personalisation 12 and company 7 give "QDRDV000012MATRIZ000007".
// GetEmpresa is tested before GetFilial, so a company for which both are true gets "MATRIZ".
std::string TevtTabLotacaoDorva::GetCodLotacao() {
    const std::string wPers = PadZeros(FDadosEmpresa->BDCODIGOPERSONALIZACAO, 6);
    const bool wEmpresa = GetEmpresa();
    if (wEmpresa || GetFilial()) {
        if (!Trim(FDadosEmpresa->BDCODLOTACAO).empty()) return Trim(FDadosEmpresa->BDCODLOTACAO);
        return "QDRDV" + wPers + (wEmpresa ? "MATRIZ" : "FILIAL") + PadZeros(FCodigoEmpresa, 6);
    }
    return fGetCodLot();
}

// The service taker's code is read from the database on each call, not from a field, so a code
// that GravaCodLotacao has just written or erased is seen at once. With no stored code,
// personalisation 12, centre 5 and plan item 8 give "ZQ000012PLANO0000050000000008".
std::string TevtTabLotacaoDorva::fGetCodLot() {
    TSQLMGRPool q;
    q->CommandText("select BDCODLOTACAO from KRH_BASE_TCUSTOM where BDCODCENTRO = " + IntSQL(FCodCentroCusto) +
                       " and BDCODTPCC = " + IntSQL(FCodTpcc),
                   eaNone);
    if (!q->IsEmpty()) {
        const std::string wCodigo = Texto(q.operator->(), "BDCODLOTACAO");
        if (!wCodigo.empty()) return wCodigo;
    }
    return "ZQ" + PadZeros(FDadosEmpresa->BDCODIGOPERSONALIZACAO, 6) + "PLANO" + PadZeros(FCodCentroCusto, 6) +
           PadZeros(FCodTpcc, 10);
}

std::string TevtTabLotacaoDorva::GetCodTercsSusp() {
    // The code is a set of entity bits: an entity suspended by two items counts once.
    int wCodigo = 0;
    // Codes 1, 64 and 64 give 65 with the bitwise or; a sum would give 129, which stands for other
    // entities.
    for (const auto& s : FListaSusp) wCodigo |= Inteiro(s->FCodTerc);
    // With no suspension the result is "0000", the value GerarXML_eSocial_1_2 compares with to
    // leave the field out.
    return PadZeros(wCodigo, 4);
}

// Each table row pairs a group of unit types with the tax classes they accept. The first row that
// holds the type decides, so a type must stay in one row only. Type "05" accepts class 9 but not
// class 7; a type that is in no row is incompatible with every class.
bool TevtTabLotacaoDorva::GetCompatibilidade_TipoLot_ClassTri() {
    static const std::vector<std::pair<std::vector<int>, std::vector<int>>> cTabela = {
        {{1}, {21, 22}},
        {{2, 90, 91}, {4, 21, 22}},
        {{3}, {4, 7, 8, 9, 10, 11, 13, 14, 21, 22, 60, 70, 80, 85}},
        {{4}, {4, 7, 8, 9, 10, 11, 13, 14, 21, 22, 60, 85}},
        {{5}, {4, 8, 9, 11, 13, 21, 22, 60}},
        {{6, 7}, {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 13, 14, 21, 22, 60, 70, 80, 85}},
        {{8}, {1, 2, 3, 4, 6, 7, 8, 10, 11, 13, 14, 21, 22, 60, 70, 80, 85, 99}},
        {{9}, {1, 2, 3, 4, 6, 7, 8, 9, 11, 13, 14, 21, 22, 60, 70, 80, 85, 99}},
        {{10}, {14, 21, 22, 60}},
        {{21, 24}, {1, 2, 3, 4, 6, 7, 8, 10, 11, 13, 14, 60, 70, 80, 85, 99}},
    };
    const int wTipo = Inteiro(FTipoLotacao);
    const int wClaTri = FDadosEmpresa->BDCODCLATRI;
    for (const auto& [wTipos, wClasses] : cTabela) {
        for (const int t : wTipos)
            if (t == wTipo) {
                for (const int c : wClasses)
                    if (c == wClaTri) return true;
                return false;
            }
    }
    return false;
}

int TevtTabLotacaoDorva::GetRefInc(int prCadastro) {
    if (prCadastro == 1001) return FDadosEmpresa->BDREFEMP;
    // FRefLot is 0 after LimpaDadosLinha and stays so in an exclusion run, where CarregaLinha
    // returns early; the company's registration month then takes its place.
    if (prCadastro == 1021) return FRefLot != 0 ? FRefLot : FDadosEmpresa->BDREFEMP;
    return ContextoHost().WP_REFERENCIA;
}

std::string TevtTabLotacaoDorva::GetCodLocacaoEmpresa(const std::string& prCodEmp) {
    int wCodEmp = 0;
    // Text that is not an integer is refused before any query runs, because reading it as 0 would
    // silently look up another key. An unknown company and a company without a code both give an
    // empty text.
    if (!TryStrToInt(Trim(prCodEmp), wCodEmp))
        throw EConvertError("GetCodLocacaoEmpresa: código de empresa inválido: " + prCodEmp);
    TSQLMGRPool q;
    q->CommandText("select BDCODLOTACAO from TEMPRESAS where BDCODEMP = " + IntSQL(wCodEmp), eaNone);
    return q->IsEmpty() ? std::string() : Texto(q.operator->(), "BDCODLOTACAO");
}

// ---------------------------------------------------------------------------------------------
// Hooks of the run

std::string TevtTabLotacaoDorva::GetInfoChave() {
    // For a service taker this runs a query, since GetCodLotacao reads that code from the
    // database.
    return "_" + GetCodLotacao();
}

TVersaoLayout TevtTabLotacaoDorva::VersaoLayoutGerar() {
    return TVersaoLayout::tvl_eSocial_1_1;
}

std::string TevtTabLotacaoDorva::GetDescBarra(TDAOFactory*) {
    return "S-1020 - Tabela de Lotações Tributárias";
}

std::string TevtTabLotacaoDorva::GetDescricaoEvento() {
    return GetDescBarra(nullptr);
}

// The base fills its own list first and the list is then emptied, so the base's field names do not
// count for this event. On the company registration screen just the two fields below are listed;
// under another owner the list stays empty.
void TevtTabLotacaoDorva::DefineCamposMemoria() {
    TevtPadraoQDR::DefineCamposMemoria();
    FListaCamposDevemGerarEventos->Clear();
    if (Owner() != nullptr && Owner()->ClassName() == "TfrCadEmpresas") {
        FListaCamposDevemGerarEventos->Add("edCODFPASTERC");
        FListaCamposDevemGerarEventos->Add("edCODCLATRI");
    }
}

// The answer is true when there are findings, not when the fields are valid. The base's return
// value is ignored and its findings are cleared, so the result depends only on what is added here;
// when PodeValidar refuses, the list is empty and the answer is false.
bool TevtTabLotacaoDorva::ValidaCampos(int prCadastro) {
    TevtPadraoQDR::ValidaCampos(prCadastro);
    ClearStringList(Inconsistencias());
    if (PodeValidar()) {
        FClassAud_TabLotacao->LoadClass(this, 0);
        FClassAud_TabLotacao->ProcessaInconformidades(Inconsistencias());
        // The one check a run makes: a unit without FPAS would store an invalid document.
        if (!FDelete) AddInconsistencia(FClassAud_TabLotacao->Get_Inc_aud_Valida_FPASLotacaoSemFPAS());
    }
    return Inconsistencias()->Count() > 0;
}

// This covers the fields that CarregaLinha fills conditionally or by appending, and a new field of
// that kind belongs here too. FDataProcesso is left alone on purpose: GetSqlEmpresasUsandoTabela
// sets it once and it holds for all rows of the run.
void TevtTabLotacaoDorva::LimpaDadosLinha() {
    FListaSusp.clear();
    FInscLotacao.clear();
    FTipoLotacao.clear();
    FFPAS = 0;
    FFPASMatriz = 0;
    FCodTercs.clear();
    FCodTercsMatriz.clear();
    FInscContratante.clear();
    FInscProprietario.clear();
    FDadosPerc = false;
    FMaxRef.clear();
    FMatrizInativa = false;
    FRefLot = 0;
    FRefFimSuspensao = 0;
}

// ContinuaEventoGravado needs the unit's keys and event date, so it can run only after
// CarregaLinha has set them from the row.
void TevtTabLotacaoDorva::BeforeExecuteTabelas(TDAOFactory* prDao) {
    TevtPadraoQDR::BeforeExecuteTabelas(prDao);
    CarregaLinha(prDao);
    ContinuaEventoGravado();
}

// It serves both the rows of the run's query and the row that ContinuaEventoGravado fetches for
// another month, so both must carry the same column names.
void TevtTabLotacaoDorva::CarregaLinha(TDAOFactory* prDao) {
    // Nothing of the previous unit may leak into this one.
    LimpaDadosLinha();
    // The three keys come first because the code lookups, the suspension query and the write-back
    // all identify the unit by them.
    FCodigoEmpresa = Inteiro(prDao, "BDCODEMP");
    FCodCentroCusto = Inteiro(prDao, "BDCODCENTRO");
    FCodTpcc = Inteiro(prDao, "BDCODTPCC");
    // The taker's code (KRH_BASE_TCUSTOM) is read and written by every company of its plan.
    if (GetTomador() && TConexaoQDR::ConfirmacaoPendente()) TConexaoQDR::AguardarConfirmacao();
    // The employer's data are reloaded only when the row belongs to another company. The run's
    // query is ordered by company, so consecutive rows of one company share a single load.
    if (FDadosEmpresa->BDCODEMP != FCodigoEmpresa) SetSQLEmpregador();
    // An exclusion row has only the archive code, company, centre and plan item; the columns read
    // below do not exist in it, so the other fields keep their cleared values.
    if (FDelete) return;

    const bool wTomador = GetTomador();
    const int wClaTri = FDadosEmpresa->BDCODCLATRI;
    const bool wSimples = wClaTri >= 1 && wClaTri <= 4;
    FDadosPerc = Inteiro(prDao, "BDDADOSPERCLOT") > 0;
    FInscLotacao = Digitos(Texto(prDao, "BDCNPJLOT"));
    // For tax classes 21 and 22 the unit type is forced to "21" whatever the query returned,
    // unless the unit is a service taker. In the other cases the row's code is padded, so "1"
    // becomes "01".
    FTipoLotacao = ((wClaTri == 21 || wClaTri == 22) && !wTomador) ? "21" : PadZeros(Texto(prDao, "BDCODLOT"), 2);
    // Kept as text because PodeExportar compares it with the event month converted to text.
    FMaxRef = Texto(prDao, "BDMAXREF");

    // Empty for a service taker without a parameter row, since the query reaches the parameters by
    // a left join.
    const std::string wRefLot = Texto(prDao, "BDREFLOT");
    // A manual event keeps the date it was given. Otherwise, with a table start of January 2018, a
    // row of 201705 that was in force at the start is dated at the table start, a row of 201903 is
    // dated 1 March 2019, and a row without a month falls back to the table start. An older row
    // that was not in force keeps its early date, which PodeExportar then tests. The months
    // compare correctly as text because both have the form yyyymm.
    if (!IsEventoManual()) {
        const std::string wRefIniTabela = std::to_string(TDateTime_QDR::GetAnoMes(FDadosEmpresa->BDDATAINITABELA));
        TDateTime wData = 0;
        if (!wRefLot.empty() && wRefLot < wRefIniTabela && wRefLot == FMaxRef)
            FDataEvento = FDadosEmpresa->BDDATAINITABELA;
        else if (!wRefLot.empty() && TryEncodeDate(Inteiro(wRefLot) / 100, Inteiro(wRefLot) % 100, 1, wData))
            FDataEvento = wData;
        else
            FDataEvento = FDadosEmpresa->BDDATAINITABELA;
        // A process's unit is sent from the month the process suspends it, also when the
        // unit's row is of an earlier month (a service taker's parameters).
        if (FDataProcesso > FDataEvento) FDataEvento = FDataProcesso;
    }
    // Only the date in FDataGravarEvento moves to the start of activity; FDataEvento keeps the
    // month that the queries and the document use.
    if (FDadosEmpresa->BDDATAINIATIVEMP > 0 && FDataEvento < FDadosEmpresa->BDDATAINIATIVEMP)
        FDataGravarEvento = FDadosEmpresa->BDDATAINIATIVEMP;

    FFPAS = Inteiro(prDao, "BDCODFPAS");
    // Tax classes 1 to 4 send no other-entities code for the company's own units, so "0" replaces
    // whatever the payroll parameters hold.
    FCodTercs = (wSimples && !wTomador) ? "0" : std::to_string(Inteiro(prDao, "BDCODTERC"));
    // A service taker of a type above 1 that has no parameters of its own takes over the company's
    // FPAS and other-entities code. A type 1 taker keeps the values of its row, which PodeExportar
    // compares with those of the head office.
    if (wTomador && !FDadosPerc && Inteiro(FTipoLotacao) > 1) {
        FFPAS = FDadosEmpresa->BDCODFPAS;
        FCodTercs = wSimples ? "0" : std::to_string(FDadosEmpresa->BDCODTER);
    }
    FInscContratante = Digitos(Texto(prDao, "BDCNPJCONT"));
    FInscProprietario = Digitos(Texto(prDao, "BDCNPJPROP"));
    FRefLot = Inteiro(wRefLot);
    // Set only after the event date is worked out, which needs to know that the row had no month.
    if (FRefLot == 0) FRefLot = FDadosEmpresa->BDREFINITABELA;
    FFPASMatriz = Inteiro(prDao, "BDCODFPASMAT");
    FCodTercsMatriz = Texto(prDao, "BDCODTERCMAT");
    // A null situation, as for a company without a head office, also reads as 0 and marks the head
    // office inactive. For the company itself this has no effect, because PodeExportar gives it a
    // code of its own before that flag can matter.
    FMatrizInativa = Inteiro(prDao, "BDSITUACAOESOCIAL") == 0;
    // This comes last because the query filters by the event month and by the unit's keys, both
    // settled above.
    CarregaSuspensoes();
}

// When the archive holds a later event for the same unit, the row is moved to that month: the
// month is found first, then the unit's data in force then are loaded, then the date is set again
// and the suspensions are read for it. Manual events and process runs keep their own month.
void TevtTabLotacaoDorva::ContinuaEventoGravado() {
    // A process gives its own month.
    if (!ContinuaEventoGravadoPosterior(*this) || IsEventoManual() || FDataProcesso > 0) return;
    const bool wTomador = GetTomador();
    // The company's own unit is looked up with centre and plan item 0, the same values its rows
    // carry in the run's query.
    const int wCentro = wTomador ? FCodCentroCusto : 0;
    const int wTpcc = wTomador ? FCodTpcc : 0;
    const int wMes =
        MesEventoTabelaGravadoPosterior(FCodigoEmpresa, taesS1020TabLotacao, GetRefEvento(), wCentro, wTpcc);
    // 0 means that no later event was found, and the row stays as CarregaLinha left it.
    if (wMes == 0) return;
    // The unit as it stands at that month, so that an alteration carries what is in force then.
    FDataEvento = EncodeDate(wMes / 100, wMes % 100, 1);
    const std::unique_ptr<TSQLMGR> wLinha = LinhaDaUnidadeNoMes(*this, wMes, FCodigoEmpresa, wCentro, wTpcc);
    // GetSqlEmpresasUsandoTabela sets this field again when it runs for a process, and a value
    // left here would make CarregaLinha push the event date forward.
    FDataProcesso = 0;
    if (wLinha) CarregaLinha(wLinha.get());
    // CarregaLinha has just replaced the date with the month of the row's own values, which may be
    // earlier: data in force since 201801 can serve an event of 201905. The archived month has to
    // be put back.
    FDataEvento = EncodeDate(wMes / 100, wMes % 100, 1);
    // The list still holds the suspensions read for the previous date. CarregaSuspensoes only
    // appends, so without clearing it an item in force in both months would be sent twice.
    FListaSusp.clear();
    FRefFimSuspensao = 0;
    CarregaSuspensoes();
}

// Loads the process items that suspend contributions of this unit in the event month. An item
// counts from its own month until the next item of the same process, or until the process ends;
// both ends are exclusive. With items at 201901 and 201906 and a process end of 202001, month
// 201905 uses the first item, 201906 to 201912 use the second and 202001 uses none.
void TevtTabLotacaoDorva::CarregaSuspensoes() {
    const std::string wMes = IntSQL(GetRefEvento());
    // An item without a date of its own starts with its process, through the coalesce with
    // BDREFINIPROCESSO below.
    const std::string wItemMes = MesDeSQL("I.BDDTPROCESSO");
    std::string wFlags;
    for (const auto& e : cEntidades) wFlags += std::string(", I.") + e.Campo;
    std::string wSql =
        "select distinct X.* from (select P.BDNROPROCESSO, coalesce(I.BDCODINDPROCESSO, 0) as BDCODINDPROCESSO, "
        "I.BDCODITEMPROC" +
        wFlags + ", coalesce(" + wItemMes + ", P.BDREFINIPROCESSO) as BDREFINI, (select min(" +
        MesDeSQL("I2.BDDTPROCESSO") +
        ") from TPROCESSO_JUDADM_ITEM I2 where I2.BDCODEMP = I.BDCODEMP and I2.BDCODPROCESSO = I.BDCODPROCESSO and "
        "I2.BDCODEVT = I.BDCODEVT and " +
        MesDeSQL("I2.BDDTPROCESSO") + " > coalesce(" + wItemMes +
        ", P.BDREFINIPROCESSO)) as BDREFPROX, nullif(P.BDREFFIMPROCESSO, 0) as BDREFFIMPROC "
        "from TPROCESSO_JUDADM P join TPROCESSO_JUDADM_ITEM I on I.BDCODEMP = P.BDCODEMP and I.BDCODPROCESSO = "
        "P.BDCODPROCESSO where P.BDCODEMP = " +
        IntSQL(FCodigoEmpresa) + " and I.BDCODEVT = " + IntSQL(cCodEvtProcessoLotacao);
    // When this flag is set, the process of the run is left out, so the document carries only the
    // suspensions that come from other processes.
    if (FRetEventoVincProcess) wSql += " and P.BDCODPROCESSO <> " + IntSQL(FCodProcesso);
    // Items of a service taker are matched by centre and plan item. For a company's own unit both
    // must be null or 0; without that test the takers' items would suspend the company's
    // contributions too.
    if (FCodTpcc > 0)
        wSql += " and I.BDCODCENTRO = " + IntSQL(FCodCentroCusto) + " and I.BDCODTPCC = " + IntSQL(FCodTpcc);
    else
        wSql += " and coalesce(I.BDCODCENTRO, 0) = 0 and coalesce(I.BDCODTPCC, 0) = 0";
    wSql += ") X where X.BDREFINI <= " + wMes + " and ((X.BDREFPROX is not null and " + wMes +
            " < X.BDREFPROX) or (X.BDREFPROX is null and (X.BDREFFIMPROC is null or " + wMes +
            " < X.BDREFFIMPROC))) order by X.BDREFINI, X.BDCODITEMPROC, X.BDNROPROCESSO";
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText(wSql, eaNone);
    for (q->First(); !q->Eof(); q->Next()) {
        // Only the first row, the one that started earliest, sets the end month that
        // GetSelectPosteriores uses. The next item's month has priority over the end of the
        // process; 0 remains when the suspension is open-ended.
        if (q->GetRecNo() == 1) {
            FRefFimSuspensao = Inteiro(q.get(), "BDREFPROX");
            if (FRefFimSuspensao == 0) FRefFimSuspensao = Inteiro(q.get(), "BDREFFIMPROC");
        }
        const int wItem = Inteiro(q.get(), "BDCODITEMPROC");
        const int wInd = Inteiro(q.get(), "BDCODINDPROCESSO");
        const std::string wNumero = Texto(q.get(), "BDNROPROCESSO");
        // The flags are stored as the text "TRUE". An item yields one entry per flagged entity, so
        // an item with BDSENAI and BDSESI set adds two entries, with codes 4 and 8.
        for (const auto& e : cEntidades)
            if (UpperCase(Texto(q.get(), e.Campo)) == "TRUE")
                FListaSusp.push_back(
                    std::make_unique<uevtTabLotacaoDorva::TSuspensao>(nullptr, wItem, e.Codigo, wNumero, wInd));
    }
}

bool TevtTabLotacaoDorva::ExisteEventoEnviado() {
    return ArquivoEventos::Existe(
        EnviadosDaUnidade(taesS1020TabLotacao, GetTomador(), FCodigoEmpresa, FCodCentroCusto, FCodTpcc));
}

// prValor is pasted into the statement as it is, so the caller must pass a quoted text or the word
// null. "is distinct from" treats null as an ordinary value: null to code is written and null to
// null is skipped, whereas "<>" would match no row with a null on either side.
void TevtTabLotacaoDorva::GravaCodLotacao(const std::string& prValor) {
    std::string wSql;
    // The condition keeps a registration that already holds the value untouched.
    if (GetTomador())
        wSql = "update KRH_BASE_TCUSTOM set BDCODLOTACAO = " + prValor +
               " where BDCODCENTRO = " + IntSQL(FCodCentroCusto) + " and BDCODTPCC = " + IntSQL(FCodTpcc) +
               " and BDCODLOTACAO is distinct from " + prValor;
    else
        wSql = "update TEMPRESAS set BDCODLOTACAO = " + prValor + " where BDCODEMP = " + IntSQL(FCodigoEmpresa) +
               " and BDCODLOTACAO is distinct from " + prValor;
    // The query object is created at the first write and reused for the following units.
    if (!FQueryLotacao) FQueryLotacao.reset(TSQLMGR::CreateMgr(nullptr));
    FQueryLotacao->CommandText(wSql, eaExecute);
}

// Besides answering whether the unit's event may be generated, this stores or erases the unit's
// code in the registration, so calling it has an effect even when the answer is false.
// GetCodLotacao later reads what was stored here.
bool TevtTabLotacaoDorva::PodeExportar(bool prDeveOlharSemExpInicial) {
    // An exclusion leaves the registered code alone; the values compared below were not loaded for
    // it.
    if (FDelete) return TevtPadraoQDR::PodeExportar(prDeveOlharSemExpInicial);
    bool wResult =
        TevtPadraoQDR::PodeExportar(prDeveOlharSemExpInicial) && GetDataEvento() >= FDadosEmpresa->BDDATAINITABELA;
    // A unit whose event month is the one in force at the table start is accepted even if the base
    // or the date test above refused it.
    if (!wResult) wResult = std::to_string(GetRefEvento()) == FMaxRef;
    // In a closing run, a unit that already has a sent event leaves here, before its registered
    // code can be changed.
    if (FFechamento && ExisteEventoEnviado()) return false;

    const bool wTomador = GetTomador();
    const bool wFilial = GetFilial();
    const std::string wRaizEmpresa = Digitos(FDadosEmpresa->BDCNPJEMP).substr(0, 8);
    // The other-entities codes are compared as numbers, so "79" equals "0079" and an empty head
    // office code equals "0".
    const bool wDifereMatriz = FFPAS != FFPASMatriz || Inteiro(FCodTercs) != Inteiro(FCodTercsMatriz);
    const int wTipo = Inteiro(FTipoLotacao);
    bool wCodigoProprio = false;
    // Decides whether the unit needs a code of its own or shares the head office's. The company
    // itself always does. A branch does when its FPAS or other-entities code differs, or its head
    // office is not registered; a branch or taker does when the head office is inactive. A type 1
    // taker needs its own differing parameters plus either the company's CNPJ root or a 12-digit
    // inscription owned by the company. A taker of a higher type needs another CNPJ root. A branch
    // with FPAS 515 under an active head office with the same values gets none.
    if (!wFilial && !wTomador)
        wCodigoProprio = true;
    else if (wFilial && (wDifereMatriz || FDadosEmpresa->BDMATRIZNAOCADSIS))
        wCodigoProprio = true;
    else if ((wFilial || wTomador) && FMatrizInativa)
        wCodigoProprio = true;
    else if (wTomador && wTipo == 1 && FInscLotacao.size() == 12 &&
             FInscProprietario == Digitos(FDadosEmpresa->BDCNPJEMP) && FDadosPerc && wDifereMatriz)
        wCodigoProprio = true;
    else if (wTomador && wTipo == 1 && FInscLotacao.substr(0, 8) == wRaizEmpresa && FDadosPerc && wDifereMatriz)
        wCodigoProprio = true;
    else if (wTomador && wTipo > 1 && FInscLotacao.substr(0, 8) != wRaizEmpresa)
        wCodigoProprio = true;

    if (wCodigoProprio) {
        // If the registration already holds a code, GetCodLotacao returns that same code and the
        // update below changes nothing.
        const std::string wCodigo = GetCodLotacao();
        GravaCodLotacao(QuotedStr(wCodigo));
        // GetCodLotacao reads a company's code from this copy in memory, so it must follow the
        // database. A service taker's code is queried each time and needs no copy.
        if (!wTomador) FDadosEmpresa->BDCODLOTACAO = wCodigo;
        return wResult;
    }
    // A unit without a code of its own loses any code stored earlier and generates no event,
    // whatever wResult says.
    GravaCodLotacao("null");
    if (!wTomador) FDadosEmpresa->BDCODLOTACAO.clear();
    return false;
}

// ---------------------------------------------------------------------------------------------
// Queries

std::string TevtTabLotacaoDorva::GetSqlEmpresasUsandoTabela(bool) {
    SetSQLEmpregador();
    const int wRefMes = GetRefEvento();
    const std::string wMes = IntSQL(wRefMes);
    // A run for a process starts at the month its caller gave, which the rows must not move back.
    FDataProcesso = 0;
    // Brought back to the first day of the month because CarregaLinha compares it with event dates
    // that are mostly first days too. 0 tells the rest of the class that the run is not for a
    // process.
    if (FCodProcesso > 0 && !FDelete && FDataEvento > 0)
        FDataProcesso = EncodeDate(TDateTime_QDR::GetAno(FDataEvento), TDateTime_QDR::GetMes(FDataEvento), 1);
    // An exclusion works from the archive, not from the registrations: it takes the row with the
    // highest code of this unit and month, and the centre and plan item are matched according to
    // whether FCodTpcc names a taker.
    if (FDelete) {
        ArquivoEventos::TSubselectEvento a;
        a.Colunas = "EVT.BDCODIGO, EVT.BDCODEMP, EVT.BDCODCENTRO, EVT.BDCODTPCC";
        a.Tipo = taesS1020TabLotacao;
        a.Iguais = {{"BDCODEMP", FCodigoEmpresa}, {"BDREFARQ", wRefMes}};
        a.Unidade = ArquivoEventos::TUnidade{FCodTpcc >= 1, FCodCentroCusto, FCodTpcc};
        return "select first 1 ARQ.BDCODIGO, ARQ.BDCODEMP, ARQ.BDCODCENTRO, ARQ.BDCODTPCC from " +
               ArquivoEventos::SubselectSQL(a) +
               " ARQ order by ARQ.BDCODEMP, ARQ.BDCODIGO desc, ARQ.BDCODCENTRO, "
               "ARQ.BDCODTPCC";
    }

    const bool wTodosMeses = FExportacaoInicial || FProcessoAuditor;
    // The months of a unit's company E: from the registration in force at its eSocial start;
    // outside an initial export, the one in force at the event month (and later ones).
    const auto wMeses = [&](const std::string& e) {
        // The alias F joined here is what InicioESocialSQL and the BDMAXREF expressions refer to.
        // The text ends inside a where clause, so each filter appended after it has to begin with
        // " and ".
        std::string w = " join VW_KRH_ESOCIAL_LOTACAO_MESES M on M.BDCODEMP = " + e +
                        ".BDCODEMP join KRH_ESOCIAL_TFASEAMENTO F on F.BDCODEMP = " + e +
                        ".BDCODEMP where M.BDREF >= " + InicioESocialSQL(e);
        // With registrations of 201801 and 201906 and an event month of 201903, "=" returns only
        // 201801, the one in force; with FAltPosteriores, ">=" returns both, so the later months
        // are regenerated too.
        if (!wTodosMeses)
            w += " and M.BDREF " + std::string(FAltPosteriores ? ">=" : "=") + " " +
                 RefEmVigorSQL("VW_KRH_ESOCIAL_LOTACAO_MESES", "M2", "BDREF", "M2.BDCODEMP = " + e + ".BDCODEMP", wMes);
        return w;
    };
    const auto wSubSelect = [&](const std::string& prFrom, const std::string& prMaxRef, const std::string& prSituacao,
                                const std::string& prFiltro) {
        // The columns must keep the order and types of those in SqlTomadores, because union all
        // pairs them by position; the casts give the text columns the same width on both sides.
        // Centre and plan item 0 mark the company's own unit.
        return "select E.BDCODEMP, 0 as BDCODCENTRO, 0 as BDCODTPCC, cast(E.BDCNPJEMP as varchar(20)) as BDCNPJLOT, "
               "cast('01' as varchar(5)) as BDCODLOT, cast('' as varchar(20)) as BDCNPJCONT, cast('' as varchar(20)) "
               "as BDCNPJPROP, M.BDREF as BDREFLOT, 0 as BDDADOSPERCLOT, " +
               ParametroGPSSQL("FPT.BDCODFPAS", "E.BDCODEMP", "M.BDREF") + " as BDCODFPAS, " +
               ParametroGPSSQL("TER.BDCODTERC", "E.BDCODEMP", "M.BDREF") + " as BDCODTERC, " +
               ParametroGPSSQL("FPT.BDCODFPAS", "MAT.BDCODEMP", "M.BDREF") + " as BDCODFPASMAT, " +
               ParametroGPSSQL("TER.BDCODTERC", "MAT.BDCODEMP", "M.BDREF") + " as BDCODTERCMAT, " + prMaxRef +
               " as BDMAXREF, " + prSituacao + " as BDSITUACAOESOCIAL from " + prFrom +
               " left join TEMPRESAS MAT on MAT.BDCODEMP = E.BDCODMATRIZ and E.BDCODMATRIZ > 0 and E.BDCODMATRIZ <> "
               "E.BDCODEMP" +
               wMeses("E") + prFiltro;
    };
    // The registration month in force at the table start. It reaches CarregaLinha as FMaxRef and
    // lets a registration older than the table start be sent with the start date.
    const std::string wMaxRef =
        RefEmVigorSQL("TEMPRESAS_REF", "R", "BDREFEMP", "R.BDCODEMP = E.BDCODEMP", "F.BDREFINITABELA");
    // A company without a situation counts as inactive and is left out.
    const std::string wAtiva = " and coalesce(E.BDSITUACAOESOCIAL, 0) = 1";
    const std::string wEmpresa = IntSQL(FCodigoEmpresa);

    const std::string wSqlEmpresa = wSubSelect("TEMPRESAS E", wMaxRef, "MAT.BDSITUACAOESOCIAL",
                                               (FCodigoEmpresa > 0 ? " and E.BDCODEMP = " + wEmpresa : "") + wAtiva);
    const std::string wSqlFilial =
        wSubSelect("TEMPRESAS E", wMaxRef, "MAT.BDSITUACAOESOCIAL",
                   " and E.BDCODMATRIZ > 0 and E.BDCODMATRIZ <> E.BDCODEMP" +
                       (FCodigoEmpresa > 0 ? " and E.BDCODMATRIZ = " + wEmpresa : std::string()) + wAtiva);
    // These companies are reached through TEMPRESAS_SCP. They are not filtered by situation, and
    // their own situation, not a head office's, fills BDSITUACAOESOCIAL.
    const std::string wSqlSCP =
        wSubSelect("TEMPRESAS_SCP SCP join TEMPRESAS E on E.BDCODEMP = SCP.BDCODEMPSCP", InicioESocialSQL("E"),
                   "E.BDSITUACAOESOCIAL", FCodigoEmpresa > 0 ? " and SCP.BDCODEMP = " + wEmpresa : std::string());

    // A manual event or a regeneration concerns one unit, so it gets the narrow query even when
    // one of the broad flags is set.
    const bool wCompleta =
        (FExportacaoInicial || FProcessoAuditor || FFechamento) && !IsEventoManual() && !FRegerandoEvento;
    std::string wSql;
    // Without a company filter, branches come out of both the first and the second select; the
    // outer distinct removes those repeats.
    if (wCompleta)
        wSql = wSqlEmpresa + " union all " + wSqlFilial + " union all " + SqlTomadores() + " union all " + wSqlSCP;
    else if (GetTomador())
        wSql = SqlTomadores() + " union all " + wSqlSCP;
    else
        wSql = wSqlEmpresa + " union all " + wSqlSCP;
    GeraLog("SQLLotacoes", wSql);
    // The ordering is by position: 1 is the company and 8 is BDREFLOT, so a column inserted before
    // the eighth would change it. Rows of one company stay together, with their months in
    // ascending order.
    return "select distinct * from (" + wSql + ") order by 1, 8";
}

// The service takers in which a company shows activity in the reference month: worker
// allocations, services of other providers, event rows, process items and casual work.
std::string TevtTabLotacaoDorva::SqlTomadores() {
    const bool wTodosMeses = FExportacaoInicial || FProcessoAuditor;
    const int wRefMes = GetRefEvento();
    const std::string wMes = IntSQL(wRefMes);
    // When all months are wanted there is no single event month, so activity is tested at the
    // host's reference month instead.
    const std::string wRef = wTodosMeses ? IntSQL(TContextoHost::Atual().WP_REFERENCIA) : wMes;
    const std::string wEmpresa = IntSQL(FCodigoEmpresa);
    // Both parts are required; a centre without a plan item falls back to the filter by company.
    const bool wDoTomador = FCodCentroCusto > 0 && FCodTpcc > 0;
    // Every company when the run names none.
    const auto wDaEmpresa = [&](const std::string& a) {
        return FCodigoEmpresa > 0 ? a + ".BDCODEMP = " + wEmpresa : std::string("1 = 1");
    };
    ArquivoEventos::TSubselectEvento wTomadoresDoMes;
    wTomadoresDoMes.Colunas = "EVT.BDCODEMP, EVT.BDCODCENTRO, EVT.BDCODTPCC, EVT.BDREFARQ";
    wTomadoresDoMes.Iguais = {{"BDREFARQ", wRefMes}};
    wTomadoresDoMes.SoTomadores = true;
    // An allocation lasts until the worker's next allocation elsewhere.
    const std::string wAlocacoes =
        "select A.BDCODEMP, A.BDCODCOL, A.BDCODCENTRO, A.BDCODTPCC, A.BDREFFN as BDREFENT, (select min(A2.BDREFFN) "
        "from KRHF_EMP_TPREPFN A2 where A2.BDCODEMP = A.BDCODEMP and A2.BDCODCOL = A.BDCODCOL and A2.BDREFFN > "
        "A.BDREFFN and (A2.BDCODCENTRO <> A.BDCODCENTRO or A2.BDCODTPCC <> A.BDCODTPCC)) as BDREFSAI from "
        "KRHF_EMP_TPREPFN A" +
        (wDoTomador ? " where A.BDCODCENTRO = " + IntSQL(FCodCentroCusto) + " and A.BDCODTPCC = " + IntSQL(FCodTpcc)
                    : " where " + wDaEmpresa("A"));
    // Each source gives a first and a last month of activity, and the single-month sources repeat
    // the same month. An allocation ends at the next allocation elsewhere, else at the worker's
    // termination, else stays null, which the final where treats as still open. The last month is
    // included: a worker who moves in 201907 still counts for the old taker in that month.
    const std::string wAtividade =
        "select X.BDCODEMP, X.BDCODCENTRO, X.BDCODTPCC, X.BDREFENT, coalesce(X.BDREFSAI, " +
        MesDeSQL("RES.BDDATARESCISAO") + ") as BDREFSAI from (" + wAlocacoes +
        ") X left join KRH_EMP_TRESCISAO RES on RES.BDCODEMP = X.BDCODEMP and RES.BDCODCOL = X.BDCODCOL"
        " union all select S.BDCODEMP, S.BDCODCENTRO, S.BDCODTPCC, S.BDREFSERV, S.BDREFSERV from KRH_BASE_TSERVTERC S "
        "join KRH_ESOCIAL_TFASEAMENTO FS on FS.BDCODEMP = S.BDCODEMP where " +
        wDaEmpresa("S") +
        " and S.BDCODCENTRO > 0 and S.BDCODTPCC > 0 and S.BDREFSERV >= " + MesDeSQL("FS.BDDATAINITABELA") +
        // A provider with a registration row: the one in force at the run's month, else its
        // first row (one that starts later still counts).
        " and exists (select 1 from KRHF_BASE_TTERC_FGTSGPS TF where TF.BDCODTER = S.BDCODTER)"
        " union all select ARQ.BDCODEMP, ARQ.BDCODCENTRO, ARQ.BDCODTPCC, ARQ.BDREFARQ, ARQ.BDREFARQ from " +
        ArquivoEventos::SubselectSQL(wTomadoresDoMes) + " ARQ where " + wDaEmpresa("ARQ") +
        " union all select PI.BDCODEMP, PI.BDCODCENTRO, PI.BDCODTPCC, " + MesDeSQL("PI.BDDTPROCESSO") + ", " +
        MesDeSQL("PI.BDDTPROCESSO") + " from TPROCESSO_JUDADM_ITEM PI where " + wDaEmpresa("PI") +
        " and PI.BDCODEVT = " + IntSQL(cCodEvtProcessoLotacao) +
        " and PI.BDCODCENTRO > 0 and PI.BDCODTPCC > 0"
        " union all select AV.BDCODEMP, AV.BDCODCENTRO, AV.BDCODTPCC, AV.BDREFAVULSO, AV.BDREFAVULSO from "
        "KRH_EMP_TTRABAVULSO AV where " +
        wDaEmpresa("AV") + " and AV.BDREFAVULSO = " + wMes + " and AV.BDCODCENTRO > 0 and AV.BDCODTPCC > 0";
    // The parameters in force at the event month (every row during an initial export).
    const std::string wParametros =
        wTodosMeses ? std::string()
                    : " and P.BDREFCUSTO = " +
                          RefEmVigorSQL("KRH_BASE_TCUSTOM_REF", "P2", "BDREFCUSTO",
                                        "P2.BDCODCENTRO = T.BDCODCENTRO and P2.BDCODTPCC = T.BDCODTPCC", wMes);
    // A service taker's FPAS and other-entities code come from its own parameter row P, not from
    // the company's payroll parameters. Both are null when the taker has no such row.
    const auto wDoTomadorSQL = [](const std::string& prColuna) {
        return "(select " + prColuna +
               " from KRH_BASE_TFPAS_TERCEIROS FPT left join KRH_BASE_TTERCEIROS TER on TER.BDCODIGO = FPT.BDCODTERC "
               "where FPT.BDCODFPASTERC = P.BDCODFPASTERC)";
    };
    // Without a parameter row, the head office's values are looked up at the event month.
    const std::string wRefParam = "coalesce(P.BDREFCUSTO, " + wMes + ")";
    // One taker can match many workers and sources, so distinct is needed to bring it back to one
    // row. The left join to P keeps a taker without parameters; its BDREFLOT is then null and
    // CarregaLinha dates it at the table start.
    std::string wSql =
        "select distinct E.BDCODEMP, T.BDCODCENTRO, T.BDCODTPCC, cast(T.BDCNPJTOM as varchar(20)) as BDCNPJLOT, "
        "cast(T.BDCODLOT as varchar(5)) as BDCODLOT, cast(T.BDCNPJCONT as varchar(20)) as BDCNPJCONT, "
        "cast(T.BDCNPJPROP as varchar(20)) as BDCNPJPROP, P.BDREFCUSTO as BDREFLOT, coalesce(P.BDDADPERTOM, 0) as "
        "BDDADOSPERCLOT, " +
        wDoTomadorSQL("FPT.BDCODFPAS") + " as BDCODFPAS, " + wDoTomadorSQL("TER.BDCODTERC") + " as BDCODTERC, " +
        ParametroGPSSQL("FPT.BDCODFPAS", "MAT.BDCODEMP", wRefParam) + " as BDCODFPASMAT, " +
        ParametroGPSSQL("TER.BDCODTERC", "MAT.BDCODEMP", wRefParam) + " as BDCODTERCMAT, " +
        RefEmVigorSQL("KRH_BASE_TCUSTOM_REF", "R", "BDREFCUSTO",
                      "R.BDCODCENTRO = T.BDCODCENTRO and R.BDCODTPCC = T.BDCODTPCC", "F.BDREFINITABELA") +
        " as BDMAXREF, "
        "coalesce(MAT.BDSITUACAOESOCIAL, E.BDSITUACAOESOCIAL) as BDSITUACAOESOCIAL "
        "from KRH_BASE_TCUSTOM T join CENTROS_TPCC C on C.BDCODCENTRO = T.BDCODCENTRO and C.BDTIPO = 1 "
        "join (" +
        wAtividade +
        ") ATV on ATV.BDCODCENTRO = T.BDCODCENTRO and ATV.BDCODTPCC = T.BDCODTPCC "
        "join TEMPRESAS E on E.BDCODEMP = ATV.BDCODEMP "
        "join KRH_ESOCIAL_TFASEAMENTO F on F.BDCODEMP = E.BDCODEMP "
        "left join TEMPRESAS MAT on MAT.BDCODEMP = E.BDCODMATRIZ and E.BDCODMATRIZ > 0 and E.BDCODMATRIZ <> "
        "E.BDCODEMP "
        "left join KRH_BASE_TCUSTOM_REF P on P.BDCODCENTRO = T.BDCODCENTRO and P.BDCODTPCC = T.BDCODTPCC" +
        wParametros + " where " + wRef + " >= ATV.BDREFENT and " + wRef + " <= coalesce(ATV.BDREFSAI, " + wRef + ")";
    // When the run names a service taker, the company is not filtered here, so the taker appears
    // once for each company with activity in it.
    if (wDoTomador)
        wSql += " and T.BDCODCENTRO = " + IntSQL(FCodCentroCusto) + " and T.BDCODTPCC = " + IntSQL(FCodTpcc);
    else
        wSql += " and " + wDaEmpresa("E");
    // Distinct on every column: one row per service taker and distinct set of values.
    return wSql;
}

// Selects the archived events of the same unit and month that are waiting, sent or integrated,
// reduced by NovaDeCadaStatusSQL and listed from the highest code down. The filter is written for
// the alias A2, while the outer condition uses ARQ. FRefFimSuspensao comes from CarregaSuspensoes,
// so the row must be loaded first.
std::string TevtTabLotacaoDorva::GetSelectPosteriores() {
    std::string wFiltro =
        "A2.BDCODEMP = " + IntSQL(FCodigoEmpresa) +
        " and A2.BDCODTIPO = " + IntSQL(static_cast<int>(taesS1020TabLotacao)) +
        " and A2.BDREFARQ = " + IntSQL(GetRefEvento()) + " and A2.BDSTATUS in " +
        ListaStatusSQL({TStatusEvento::seAEnviar, TStatusEvento::seEnviado, TStatusEvento::seIntegrado});
    wFiltro += " and " + ArquivoEventos::UnidadeSQL("A2", GetTomador(), FCodCentroCusto, FCodTpcc);
    // A suspension that ends finds no earlier rows from its end month on.
    if (FAltPosteriores && FRefFimSuspensao > 0 && GetRefEvento() >= FRefFimSuspensao) wFiltro += " and 1 = 0";
    TSelectEventosAnteriores s;
    s.Onde = "ARQ.BDCODEMP = " + IntSQL(FCodigoEmpresa) + " and " + ArquivoEventos::NovaDeCadaStatusSQL(wFiltro);
    s.Ordem = " order by ARQ.BDCODIGO desc";
    return SelectEventosAnteriores(s);
}

// ---------------------------------------------------------------------------------------------
// Document

std::string TevtTabLotacaoDorva::GerarXML_eSocial_1_2() {
    // Cleared for each document, because it is set only by an inclusion that carries an end month
    // and would otherwise keep the previous unit's answer.
    FNovaValidadeInclusao = false;
    auto wDoc = Uevttablotacao_1_2::NeweSocial();
    auto* wEvt = wDoc->Get_EvtTabLotacao();
    PreencheCabecalho(*this, *wEvt);
    auto* wInfo = wEvt->Get_InfoLotacao();
    const std::string wCodigo = GetCodLotacao();
    const std::string wIniValid = GetRefEventoFormatado();

    // An exclusion carries only the code and the start month that identify the entry. It must
    // return before the unit's data, which CarregaLinha does not load in this case.
    if (FDelete) {
        auto* wIde = wInfo->Get_Exclusao()->Get_IdeLotacao();
        wIde->Set_CodLotacao(wCodigo);
        wIde->Set_IniValid(wIniValid);
        return wDoc->GetXMLComDeclaracao();
    }

    // The document is an alteration when the linked current event is marked BDRETALT; with no
    // linked event, or one without the mark, it is an inclusion. Both branches leave wIde and
    // wDados pointing into the document, so the data below are filled in the same way for either.
    const bool wAlteracao = FEventoVincAtual != nullptr && FEventoVincAtual->BDRETALT;
    Uevttablotacao_1_2::IXMLIdeLotacao* wIde = nullptr;
    Uevttablotacao_1_2::IXMLDadosLotacao* wDados = nullptr;
    if (wAlteracao) {
        auto* wAlt = wInfo->Get_Alteracao();
        wIde = wAlt->Get_IdeLotacao();
        wIde->Set_CodLotacao(wCodigo);
        wIde->Set_IniValid(wIniValid);
        const std::string wFim = GetRefFimValidadeTabelas(0);
        if (!wFim.empty()) wIde->Set_FimValid(wFim);
        wDados = wAlt->Get_DadosLotacao();
        // In an alteration the new end month goes into a separate validity group, because the
        // identification must keep naming the period already on record. An inclusion has no
        // earlier period, so there the end goes directly into the identification.
        if (FNovaValidadeRefFim > 0) {
            wAlt->Get_NovaValidade()->Set_IniValid(wIniValid);
            wAlt->Get_NovaValidade()->Set_FimValid(GetRefFimValidadeFormatado());
        }
    } else {
        auto* wInc = wInfo->Get_Inclusao();
        wIde = wInc->Get_IdeLotacao();
        wIde->Set_CodLotacao(wCodigo);
        wIde->Set_IniValid(wIniValid);
        if (FNovaValidadeRefFim > 0) {
            wIde->Set_FimValid(GetRefFimValidadeFormatado());
            FNovaValidadeInclusao = true;
        }
        wDados = wInc->Get_DadosLotacao();
    }

    const int wTipo = Inteiro(FTipoLotacao);
    wDados->Set_TpLotacao(PadZeros(FTipoLotacao, 2));
    // The unit types listed here are sent without an inscription of their own, even when the row
    // has one.
    if (!FInscLotacao.empty() && wTipo != 1 && wTipo != 10 && wTipo != 21 && wTipo != 24 && wTipo != 90 &&
        wTipo != 91 && wTipo != 92) {
        wDados->Set_TpInsc(TipoInscricao(FInscLotacao));
        wDados->Set_NrInsc(FInscLotacao);
    }
    auto* wFpas = wDados->Get_FpasLotacao();
    wFpas->Set_Fpas(FFPAS);
    wFpas->Set_CodTercs(PadZeros(FCodTercs, 4));
    // The merged code goes out only when some entity is suspended; "0000" would declare a
    // suspension of nothing.
    const std::string wSusp = GetCodTercsSusp();
    if (wSusp != "0000") wFpas->Set_CodTercsSusp(wSusp);
    // Unlike the merged code above, this list keeps one item per process item and entity, so two
    // processes that suspend the same entity both appear.
    if (!FListaSusp.empty()) {
        auto* wLista = wFpas->Get_InfoProcJudTerceiros()->Get_ProcJudTerceiro();
        for (const auto& s : FListaSusp) {
            auto* wItem = wLista->Add();
            wItem->Set_CodTerc(PadZeros(s->FCodTerc, 4));
            wItem->Set_NrProcJud(Digitos(s->FNrProcJud));
            wItem->Set_CodSusp(s->FCodigo);
        }
    }
    // Only type 2 carries the contracting party's inscription. The owner's is added just when
    // FGerarCNPJProp is set and the event is manual or AddCNPJCorrecao was turned on, so an
    // automatic run does not send it by default.
    if (wTipo == 2) {
        auto* wParcial = wDados->Get_InfoEmprParcial();
        wParcial->Set_TpInscContrat(TipoInscricao(FInscContratante));
        wParcial->Set_NrInscContrat(FInscContratante);
        if (FGerarCNPJProp && (IsEventoManual() || FAddCNPJCorrecao)) {
            wParcial->Set_TpInscProp(TipoInscricao(FInscProprietario));
            wParcial->Set_NrInscProp(FInscProprietario);
        }
    }
    return wDoc->GetXMLComDeclaracao();
}
