// The remuneration generator: the person, the earlier event, the calculation filter and what
// is cleared after storing. The documents are in uevtRemunDorva_XML.cpp.
#include "uevtRemunDorva.h"

#include <map>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "uArquivoEventosGeradores.h"
#include "uFragmentosSQL.h"
#include "uKRH_ESOCIAL_TARQUIVODBMGR.h"
#include "uStatusEventoeSocial.h"
#include "uTerceirosFolha.h"
#include "uevtDadosColCon.h"
#include "uevtDadosEmpresa.h"
#include "uevtDadosTerceiro.h"
#include "uevtVerbasPadrao_Interno.h"

using namespace verbas;

namespace {

// The statuses of an earlier S-1200 the new one follows: pending or waiting for the
// registration (compared, replaced) and sent or integrated (rectified).
std::string StatusAnteriores() {
    // The list is set right after "in" by GetSelectPosteriores, without parentheses there, so the
    // text returned here has to bring its own. FEmpresas, in the same condition, is a bare comma
    // list and gets them from the caller.
    return ListaStatusSQL({TStatusEvento::seAEnviar, TStatusEvento::seEnviado, TStatusEvento::seIntegrado,
                           TStatusEvento::seAguardandoCadastro});
}

// Guards the CPF before it becomes part of a key literal: "123" passes, while "12A", a value with
// a space left in it and the empty string fail. The length is not tested, so a short number still
// counts as digits.
bool SoDigitos(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

// The event type set here also chooses the type that GetSelectPosteriores searches for. Allowing
// calculations by block obliges the query texts to exist in two shapes, one for a single contract
// and one for a range of contracts, which is why GetCamposPeriodico and GetFiltroPeriodico look at
// FTextoDoBloco.
TevtRemunDorva::TevtRemunDorva(TComponent* AOwner) : TevtVerbasPadrao(AOwner) {
    FTipoArquivoeSocial = taesS1200Remun;
    SetPeriodico(true);
    FCodigoTerceiro = 0;
    FCalculosPorBloco = true;
}

TevtPadraoQDR* TevtRemunDorva::Criar(TComponent* prOwner) {
    return new TevtRemunDorva(prOwner);
}

// GetSelectPosteriores rebuilds this same "_" + CPF piece inside the whole key it compares. Both
// places must change together, or the earlier events of the person stop being found and a new
// event is no longer compared with them.
std::string TevtRemunDorva::GetInfoChave() {
    return "_" + SemPontuacao(FCpfTrab);
}

// Needs SetSQLEvento to have run for the person, since it fills the CPF and the owning company.
// The dates are compared as months, so an event in the very month of the periodic start passes
// whatever the day of either date: a start on the 8th does not shut out an event dated the 1st.
bool TevtRemunDorva::PodeExportar(bool prDeveOlharSemExpInicial) {
    if (!TevtVerbasPadrao::PodeExportar(prDeveOlharSemExpInicial)) return false;
    if (FCpfTrab.empty() || FEmpresaDoEvento != FCodigoEmpresa) return false;
    return RefDe(GetDataEvento()) >= RefDe(FDadosEmpresa->BDDATAINIPERIOD);
}

void TevtRemunDorva::Execute() {
    // The annual run reads no calculation of third parties.
    ExecutePorCpf(!FApuracaoAnual, false);
}

// Works the CPF out from the contract or third-party code instead of reading FCpfTrab, so the
// answer does not hang on what SetSQLEvento last left there. The contract code has precedence over
// the third-party code, as in SetSQLEvento.
std::string TevtRemunDorva::GetSelectPosteriores() {
    if (FEmpresas.empty()) BuscaEmpresas();
    std::string wCpf;
    if (FCodigoColaborador > 0 && FCalculosEmpresa) {
        // A company run: the CPF of each contract, asked once.
        const std::map<int, Variant>& c = FCalculosEmpresa->PorCodigo(
            "select BDCODCOL, BDCPFCOL from KRH_EMP_TCOLCON where BDCODEMP = ?", {Variant(FCodigoEmpresa)});
        // A contract missing from the map leaves the CPF empty, which leads to the same condition
        // as a CPF that is not made of digits.
        const auto i = c.find(FCodigoColaborador);
        if (i != c.end()) wCpf = SemPontuacao(i->second.AsString());
    } else if (FCodigoColaborador > 0) {
        TSQLMGRPool q;
        q->CommandTextParams("select BDCPFCOL from KRH_EMP_TCOLCON where BDCODEMP = ? and BDCODCOL = ?",
                             {Variant(FCodigoEmpresa), Variant(FCodigoColaborador)}, eaNone);
        if (!q->IsEmpty()) wCpf = SemPontuacao(q->FN("BDCPFCOL").AsString());
    } else if (FCodigoTerceiro > 0) {
        wCpf = terceiros::CpfDoTerceiro(FCodigoTerceiro);
    }
    TSelectEventosAnteriores s;
    s.Primeiros = "first 1 ";
    // Without a usable CPF the caller still gets a complete statement, but one that asks for a
    // null event code instead of a key. Building the keys with an empty CPF would instead compare
    // with "S1200_<company>__<period>", which names no person.
    if (!SoDigitos(wCpf)) {
        s.Onde = "ARQ.BDCODIGO is null";
        return SelectEventosAnteriores(s);
    }
    // The key is "S1200_<company>_<CPF>_<period>": compared whole, one key per company of the group
    // (each an equality, so that one prepared statement serves every person of the group).
    std::string wChaves;
    // With group "1,2" the loop below yields two equalities joined by "or": prefix + "1" + suffix
    // and prefix + "2" + suffix. The prefix and the suffix stay the same for the whole group, so
    // they are built once.
    const std::string wPrefixo = StrTran(GetTpArquivo(), "-", "") + "_";
    const std::string wSufixo = "_" + wCpf + GetRefChaveCad();
    TStringList wEmpresas;
    wEmpresas.SetDelimitedText(FEmpresas, ',');
    for (int i = 0; i < wEmpresas.Count(); ++i) {
        const std::string wEmpresa = Trim(wEmpresas[i]);
        // An empty piece of the company list, as a stray comma leaves, would produce a key without
        // a company.
        if (wEmpresa.empty()) continue;
        wChaves +=
            (wChaves.empty() ? "" : " or ") + std::string("ARQ.BDCHAVE = ") + QuotedStr(wPrefixo + wEmpresa + wSufixo);
    }
    // The parentheses around the keys are needed because "or" binds more weakly than "and":
    // without them the status, type and month conditions would hold for one key alone. The annual
    // flag keeps the 13th-salary run and the monthly run from taking each other's events as their
    // predecessor.
    s.Onde = "ARQ.BDCODEMP in (" + FEmpresas + ") and ARQ.BDSTATUS in " + StatusAnteriores() +
             " and ARQ.BDCODTIPO = " + TipoSQL(taesS1200Remun) + " and ARQ.BDREFARQ = " + IntSQL(GetRefEvento()) +
             " and (" + wChaves + ")" +
             " and upper(ARQ.BDAPURACAOANUAL) = " + QuotedStr(FApuracaoAnual ? "TRUE" : "FALSE") + " and " +
             ArquivoEventos::SemVinculadaSQL("ARQ", {TStatusEvento::seEnviado, TStatusEvento::seIntegrado});
    // Only the first row is taken, so this order decides which event counts as the earlier one:
    // the newest date, then the newest time, and the highest code when two were generated at the
    // same moment.
    s.Ordem = " order by ARQ.BDDATAGERADO desc, ARQ.BDHORAGERADO desc, ARQ.BDCODIGO desc";
    return SelectEventosAnteriores(s);
}

std::string TevtRemunDorva::GetDescBarra(TDAOFactory*) {
    return GetDescricaoEvento() + " - " + std::to_string(FDadosColaborador->BDCODCOL) + " - " +
           FDadosColaborador->BDNOMCOL;
}

// Two paths fill the person. Without a contract code the data comes from the third party and the
// method ends there; with one it comes from the contracts of the CPF, and a third party of the
// same CPF only adds its occupation, activity, document and category.
void TevtRemunDorva::SetSQLEvento() {
    TevtVerbasPadrao::SetSQLEvento();
    // The run's recalculation marks, read before any calculation of the run.
    if (FCalculosEmpresa) MarcasDaRodada();
    if (FEmpresas.empty()) BuscaEmpresas();
    // Back to 0 before anything is read, so each early return below leaves an event without a
    // company. PodeExportar then refuses it, even if FCpfTrab still holds the person handled
    // before.
    FEmpresaDoEvento = 0;
    FCpfTrabTercCoop.clear();
    FCodCBO.clear();
    FNatAtividade = 0;
    if (FCodigoColaborador <= 0) {
        FDadosColaborador->BDCODCOL = 0;
        if (FCodigoTerceiro <= 0) return;
        // Cleared first because CarregaTerceiro leaves it untouched when it finds no row; the test
        // after the call would otherwise pass with the CPF of the previous person.
        FCpfTrab.clear();
        CarregaTerceiro(FCodigoTerceiro);
        if (FCpfTrab.empty()) return;
        // The event of a third party belongs to the company of the CPF's contract in the group
        // when it has one, else to the group's first company where it has a service in the month.
        const terceiros::TContratoCpf c = terceiros::ContratoDoCpf(FEmpresas, FCpfTrab);
        const auto [wIni, wFim] = DiasDoMes(GetDataEvento());
        FEmpresaDoEvento =
            c.Empresa > 0 ? c.Empresa : terceiros::EmpresaDoTerceiro(FEmpresas, FCpfTrab, wIni, wFim, false);
        // Neither a contract nor a service in the month named a company, so the event stays with
        // the company being run and PodeExportar does not refuse it on that account.
        if (FEmpresaDoEvento == 0) FEmpresaDoEvento = FCodigoEmpresa;
        return;
    }
    const int wRef = GetRefEvento();
    TSQLMGRPool q;
    q->SetCompentencia(wRef);
    // The person's contracts in the group, the group's first company and contract first: the
    // event belongs to that company. A company run reads them for a block of its contracts.
    // Each contract's latest termination up to the month's end (its date and eSocial reason) and
    // its union leader's category of origin.
    const std::string wRescisao =
        "from KRH_EMP_TRESCISAO RESC left join KRH_BASE_TPREPRESC MOT on MOT.BDCODPRES = RESC.BDCODPRES where "
        "RESC.BDCODEMP = COL2.BDCODEMP and RESC.BDCODCOL = COL2.BDCODCOL and RESC.BDDATARESCISAO <= " +
        DataSQL(DiasDoMes(GetDataEvento()).second) + " order by RESC.BDDATARESCISAO desc";
    // COL is the contract asked for and COL2 each contract of its CPF in the group. The
    // termination date and its reason are two subqueries over the same wRescisao text, so filter
    // and order cannot drift apart between them. The joins to the registration and document views
    // are left joins: a contract without a row there must still count when the owning company is
    // chosen.
    const std::string wSelect =
        "select COL2.BDCODEMP, COL2.BDCODCOL, COL2.BDCPFCOL, COL2.BDDATANASCCOL, COL2.BDEXPINIESOCIALCOL, "
        "CAD.BDNOMCOL, DOC.BDPISCOL, (select first 1 RESC.BDDATARESCISAO " +
        wRescisao + ") BDDATARESCISAO, (select first 1 MOT.BDCODMOTESRESC " + wRescisao +
        ") BDCODMOTESRESC, (select first 1 PART.BDCATEGESOCIALDIRSIND from KRH_EMP_TCOLCON_PARTIDA PART where "
        "PART.BDCODEMP = COL2.BDCODEMP and PART.BDCODCOL = COL2.BDCODCOL) BDCATEGESOCIALDIRSIND, COL.BDCODCOL as " +
        std::string(TCalculosEmpresa::cColunaContrato) +
        " from KRH_EMP_TCOLCON COL "
        "join KRH_EMP_TCOLCON COL2 on COL2.BDCPFCOL = COL.BDCPFCOL and COL2.BDCODEMP in (" +
        FEmpresas +
        ") "
        "left join VW_KRH_EMP_TCOLCON_CAD CAD on CAD.BDCODEMP = COL2.BDCODEMP and CAD.BDCODCOL = COL2.BDCODCOL "
        "left join VW_KRH_EMP_TCOLCON_DOCREF DOC on DOC.BDCODEMP = COL2.BDCODEMP and DOC.BDCODCOL = "
        "COL2.BDCODCOL ";
    if (FCalculosEmpresa) {
        // The cache key names the company, the group and the month because the text carries all
        // three as literals, the month through its last day in wRescisao. A further literal in the
        // SQL has to enter the key too, or a text built for another run could be reused. The two
        // "?" are the bounds of the block of contracts.
        const std::string& wBloco = FCalculosEmpresa->Texto(
            "CONTRATOSCPF|" + std::to_string(FCodigoEmpresa) + "|" + FEmpresas + "|" + std::to_string(wRef), [&] {
                return wSelect + "where COL.BDCODEMP = " + IntSQL(FCodigoEmpresa) +
                       " and COL.BDCODCOL between ? and ? order by COL.BDCODCOL, COL2.BDCODEMP, COL2.BDCODCOL";
            });
        if (!FCalculosEmpresa->Carrega(wBloco, wRef, FCodigoColaborador, *q)) return;
    } else {
        q->CommandTextParams(
            wSelect + "where COL.BDCODEMP = ? and COL.BDCODCOL = ? order by COL2.BDCODEMP, COL2.BDCODCOL",
            {Variant(FCodigoEmpresa), Variant(FCodigoColaborador)}, eaNone);
    }
    if (q->IsEmpty()) return;
    q->First();
    // Taken from the first row, which by the query's order is the lowest company code and, within
    // it, the lowest contract. If contract 10 of company 2 is asked for and the CPF also has
    // contract 7 in company 1, the event belongs to company 1 and PodeExportar refuses it under
    // company 2.
    FCpfTrab = SemPontuacao(q->FN("BDCPFCOL").AsString());
    FNisTrab = SemPontuacao(q->FN("BDPISCOL").AsString());
    FDtNascto = q->FN("BDDATANASCCOL").IsNull() ? 0 : q->FN("BDDATANASCCOL").AsDateTime();
    FEmpresaDoEvento = q->FN("BDCODEMP").AsInteger();
    // The reason of the CPF's latest termination up to the month's end decides which of the
    // month's pay goes to its termination event.
    FMotivoDesligamento.clear();
    FCategoriaOrigem.clear();
    TDateTime wUltimaRescisao = 0;
    // Name and data of the contract the run was asked for.
    for (; !q->Eof(); q->Next()) {
        // The strict comparison keeps the first row read when two contracts ended on the same day.
        // With terminations on the 10th and the 25th the reason of the 25th remains, and a null
        // reason on that later row empties the one noted before. This has to stand before the
        // "continue" below, since it looks at all contracts of the CPF and not just the one asked
        // for.
        if (!q->FN("BDDATARESCISAO").IsNull() && q->FN("BDDATARESCISAO").AsDateTime() > wUltimaRescisao) {
            wUltimaRescisao = q->FN("BDDATARESCISAO").AsDateTime();
            FMotivoDesligamento = q->FN("BDCODMOTESRESC").IsNull() ? "" : q->FN("BDCODMOTESRESC").AsString();
        }
        if (q->FN("BDCODEMP").AsInteger() != FCodigoEmpresa || q->FN("BDCODCOL").AsInteger() != FCodigoColaborador)
            continue;
        FNmTrab = q->FN("BDNOMCOL").AsString();
        if (!q->FN("BDCATEGESOCIALDIRSIND").IsNull()) FCategoriaOrigem = q->FN("BDCATEGESOCIALDIRSIND").AsString();
        FDadosColaborador->BDCODCOL = FCodigoColaborador;
        FDadosColaborador->BDNOMCOL = FNmTrab;
        FDadosColaborador->BDEXPINIESOCIALCOL = q->FN("BDEXPINIESOCIALCOL").AsString() == "TRUE";
    }
    // A third party of the same CPF: its occupation and activity for its demonstratives.
    CarregaTerceiro(0);
}

void TevtRemunDorva::CarregaTerceiro(int prCodTer) {
    if (FEmpresas.empty()) BuscaEmpresas();
    const int wRef = GetRefEvento();
    const auto [wIni, wFim] = DiasDoMes(GetDataEvento());
    std::string wOnde;
    // The parameters follow the order of the "?" in the finished text: the month for the name in
    // force, the month for the FGTS row in force, then those of wOnde. Moving a subquery in the
    // select means moving its value here.
    std::vector<Variant> p = {Variant(wRef), Variant(wRef)};
    if (prCodTer > 0) {
        wOnde = "T.BDCODTER = ?";
        p.emplace_back(prCodTer);
    } else {
        // Saves the larger query for a person without third-party calculations in the month. The
        // occupation, the document and the activity then stay as SetSQLEvento cleared them.
        if (FCpfTrab.empty() || !TemCalculoTerceiroNoMes(false)) return;
        wOnde = terceiros::FiltroCpf() +
                " and exists (select 1 from KRHF_BASE_CALC_TERC C join KRH_BASE_TSERVTERC S on S.BDCODEMP = "
                "C.BDCODEMP and S.BDCODTER = C.BDCODTER and S.BDCODSERV = C.BDCODSERV where C.BDCODTER = "
                "T.BDCODTER and C.BDCODEMP in (" +
                FEmpresas + ") and S.BDDATASERV between ? and ?)";
        // These values belong to the placeholders inside terceiros::FiltroCpf, which stands first
        // in wOnde; the two service dates close the list because their "between" closes the text.
        const std::vector<Variant> c = terceiros::ParametrosCpf(FCpfTrab);
        p.insert(p.end(), c.begin(), c.end());
        p.insert(p.end(), {Variant::FromDate(wIni), Variant::FromDate(wFim)});
    }
    TSQLMGRPool q;
    q->CommandTextParams(
        "select first 1 T.BDCODTER, T.BDCGCTER, T.BDCPFMEITER, T.BDNOMETER, T.BDDATANASCTER, T.BDEXPINIESOCIALTER, "
        "RH.BDCODCBO, (" +
            LinhaEmVigorSQL("R.BDNOMETER", "TTERCEIRO_REF", "R", "BDREFEMP", "R.BDCODTER = T.BDCODTER", "?") +
            ") BDNOMEREF, FG.BDCATEGORIAESOCIAL, FG.BDVINCEMPTER "
            "from TTERCEIRO T left join TTERCEIRO_RH RH on RH.BDCODTER = T.BDCODTER "
            "left join KRHF_BASE_TTERC_FGTSGPS FG on FG.BDCODTER = T.BDCODTER and FG.BDREFTERC = " +
            RefEmVigorSQL("KRHF_BASE_TTERC_FGTSGPS", "X", "BDREFTERC", "X.BDCODTER = T.BDCODTER", "?") + " where " +
            wOnde + " order by T.BDCODTER",
        p, eaNone);
    if (q->IsEmpty()) return;
    const std::string wMei = q->FN("BDCPFMEITER").AsString();
    // The MEI document wins only when it is stored with exactly 14 characters; any other length,
    // the empty one included, falls back to the main document. The text is kept as stored,
    // punctuation included, for the cooperative and S-2299 tests that receive it.
    FCpfTrabTercCoop = wMei.size() == 14 ? wMei : q->FN("BDCGCTER").AsString();
    FCodCBO = q->FN("BDCODCBO").IsNull() ? "" : q->FN("BDCODCBO").AsString();
    // A null link is passed on as -1, which keeps it apart from a recorded 0.
    FNatAtividade =
        terceiros::NaturezaAtividade(q->FN("BDVINCEMPTER").IsNull() ? -1 : q->FN("BDVINCEMPTER").AsInteger());
    FDadosTerceiro->BDCODTER = q->FN("BDCODTER").AsInteger();
    FDadosTerceiro->BDCATEGORIAESOCIAL =
        q->FN("BDCATEGORIAESOCIAL").IsNull() ? 0 : q->FN("BDCATEGORIAESOCIAL").AsInteger();
    // For a person with a contract the work ends here: the lines below would replace the
    // contract's CPF, name, birth date and category of origin with those of the third-party
    // record.
    if (prCodTer <= 0) return;
    FCpfTrab = terceiros::CpfDoTerceiro(prCodTer);
    FNisTrab.clear();
    const std::string wNomeRef = q->FN("BDNOMEREF").AsString();
    // The name in force in the event month comes first, and the one of the main record serves when
    // there is none.
    FNmTrab = wNomeRef.empty() ? q->FN("BDNOMETER").AsString() : wNomeRef;
    FDtNascto = q->FN("BDDATANASCTER").IsNull() ? 0 : q->FN("BDDATANASCTER").AsDateTime();
    FCategoriaOrigem.clear();
    FDadosTerceiro->BDNOMETER = FNmTrab;
    FDadosTerceiro->BDEXPINIESOCIALTER = q->FN("BDEXPINIESOCIALTER").AsString() == "TRUE";
}

// Adds the third-party services to the demonstratives as normal payroll. It needs FCpfTrab from
// SetSQLEvento, and with an empty CPF or no calculation in the month it leaves the list as it is.
void TevtRemunDorva::LerCalculosTerceiro() {
    if (FCpfTrab.empty() || !TemCalculoTerceiroNoMes(false)) return;
    const auto [wIni, wFim] = DiasDoMes(GetDataEvento());
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->SetCompentencia(GetRefEvento());
    q->CommandTextParams(terceiros::SqlCalculosDoCpf(FEmpresas),
                         terceiros::ParametrosCalculosDoCpf(FCpfTrab, GetRefEvento(), wIni, wFim), eaNone);
    MontarListaDemonstrativos(*q, TTipoFolha::tfNormal);
    DadosCalcInconf(FTipoArquivoeSocial, *q, "TERC");
}

// MontaTrabalhadorXML passes prEmpregado as true as soon as one demonstrative has a category
// outside the self-employed list. A third party with just a 701 therefore gets past the first
// test, while one with a 701 and a 101 does not. The queries on cooperative, trainee and S-2299
// come last, after the tests that need no data.
bool TevtRemunDorva::InfoComplemDevida(bool prEmpregado, int prCategoria) {
    if (FCodigoColaborador > 0 || prEmpregado) return false;
    if (prCategoria == 731 || prCategoria == 734 || prCategoria == 738) return false;
    if (GetIsTerceiroCooperEvt(FCpfTrabTercCoop, prCategoria, false)) return false;
    if (GetIsContribuinteEstag()) return false;
    return !GetPossuiEvento2299(FCpfTrabTercCoop, GetRefEvento());
}

// Dereferences FCalculosEmpresa, so callers must first know that a company run is on. SetSQLEvento
// calls it just to have the marks read early, and AfterGravaXML asks again with the same text and
// values to get that first answer; the text must stay identical for both. A contract is listed
// when any contract of its CPF in the company has a mark, not only itself.
const std::map<int, Variant>& TevtRemunDorva::MarcasDaRodada() {
    return FCalculosEmpresa->PorCodigo(
        "select W.BDCODCOL from KRH_EMP_TCOLCON W where W.BDCODEMP = ? and exists (select 1 from KRH_EXCLUSAO_CALC E "
        "join KRH_EMP_TCOLCON C on C.BDCODEMP = E.BDCODEMP and C.BDCODCOL = E.BDCODCOL where E.BDCODEMP = "
        "W.BDCODEMP and E.BDREF = ? and C.BDCPFCOL = W.BDCPFCOL)",
        {Variant(FCodigoEmpresa), Variant(GetRefEvento())});
}

void TevtRemunDorva::AfterGravaXML() {
    TevtVerbasPadrao::AfterGravaXML();
    // An event that was not exported leaves the marks in place, so the recalculation is still
    // pending for the next run.
    if (!FExportou || FCpfTrab.empty()) return;
    // A company run clears only the marks there were when it started: a recalculation made
    // after its block was read keeps its mark for the next run.
    if (FCalculosEmpresa && MarcasDaRodada().count(FCodigoColaborador) == 0) return;
    TSQLMGRPool q;
    // The contract code leads to its CPF, and the CPF to its contracts in this company, whose
    // marks of the month go together because one event covers them all. Marks in other companies
    // of the group are not touched.
    q->CommandTextParams(
        "delete from KRH_EXCLUSAO_CALC E where E.BDCODEMP = ? and E.BDREF = ? and E.BDCODCOL in "
        "(select C.BDCODCOL from KRH_EMP_TCOLCON C where C.BDCODEMP = E.BDCODEMP and C.BDCPFCOL = "
        "(select D.BDCPFCOL from KRH_EMP_TCOLCON D where D.BDCODEMP = E.BDCODEMP and D.BDCODCOL = ?))",
        {Variant(FCodigoEmpresa), Variant(GetRefEvento()), Variant(FCodigoColaborador)}, eaExecute);
}

void TevtRemunDorva::PreencheEvento(TKRH_ESOCIAL_TARQUIVOMGR* prEvento) {
    TevtVerbasPadrao::PreencheEvento(prEvento);
    // SetSQLEvento leaves the first code at 0 for a third party and when the contract was not
    // found; the run's own codes then fill the column. A third party's code is written twice, as
    // the contract code and in its own column, which tells the two kinds of rows apart.
    if (FDadosColaborador->BDCODCOL > 0)
        prEvento->SetCODCOL(FDadosColaborador->BDCODCOL);
    else if (FCodigoColaborador > 0)
        prEvento->SetCODCOL(FCodigoColaborador);
    else if (FCodigoTerceiro > 0)
        prEvento->SetCODCOL(FCodigoTerceiro);
    if (FCodigoColaborador <= 0 && FCodigoTerceiro > 0) prEvento->SetCODTER(FCodigoTerceiro);
    prEvento->SetDESCRICAO(FNmTrab);
}

std::string TevtRemunDorva::GetDescricaoEvento() {
    return "S-1200 - Remuneração de trabalhador vinculado ao Regime Geral de Previd. Social";
}

bool TevtRemunDorva::DeveExportarRubrica(const std::string& prClassificacao) {
    static const std::vector<std::string> cNivel4 = {"0.030.0.1", "0.601.8.1", "1.040.0.1", "3.001.8.1", "4.001.8.1",
                                                     "5.001.8.1", "6.001.8.1", "2.001.1.1", "2.002.1.1"};
    static const std::vector<std::string> cFeriasNivel2 = {"0.100", "0.110", "0.120", "0.130", "0.140", "0.150",
                                                           "0.160", "0.170", "0.180", "0.190", "0.191", "0.710"};
    static const std::vector<std::string> cFeriasNivel4 = {"9.001.0.6", "9.001.1.6", "9.010.0.2", "9.010.1.2"};
    const std::string w2 = ClaVerNivel(prClassificacao, 2), w3 = ClaVerNivel(prClassificacao, 3),
                      w4 = ClaVerNivel(prClassificacao, 4);
    if (w3 == "9.010.1" || Contem(cNivel4, w4)) return false;
    return !(Contem(cFeriasNivel2, w2) || Contem(cFeriasNivel4, w4));
}

// Set in front of the base's select list, hence the trailing comma. The single-contract text needs
// no such column, as its rows all belong to one contract.
std::string TevtRemunDorva::GetCamposPeriodico() {
    return FTextoDoBloco ? "COL.BDCODCOL " + std::string(TCalculosEmpresa::cColunaContrato) + ", " : "";
}

// Returns only joins, so the surrounding query has to supply the alias EMP. The block form leaves
// two "?" open, the lowest and the highest contract, to be bound by whoever runs it. COL stays on
// the contract asked for and COL2 widens it to the CPF: contract 10 of company 1 also brings the
// calculations of contract 25 of company 2. The outer joins keep contracts without a termination,
// an FGTS row or an occurrence.
std::string TevtRemunDorva::GetFiltroPeriodico(const std::string& prTabela, const std::string& prApelido) {
    if (FEmpresas.empty()) BuscaEmpresas();
    const std::string a = prApelido;
    const std::string wRef = IntSQL(GetRefEvento());
    // The worker's contract, or the contracts of a block of a company run.
    const std::string wContrato =
        FTextoDoBloco ? "COL.BDCODCOL between ? and ?" : "COL.BDCODCOL = " + IntSQL(FCodigoColaborador);
    return " join KRH_EMP_TCOLCON COL on COL.BDCODEMP = EMP.BDCODEMP and " + wContrato +
           " join KRH_EMP_TCOLCON COL2 on COL2.BDCODEMP in (" + FEmpresas + ") and COL2.BDCPFCOL = COL.BDCPFCOL join " +
           prTabela + " " + a + " on " + a + ".BDCODEMP = COL2.BDCODEMP and " + a + ".BDCODCOL = COL2.BDCODCOL" +
           " left outer join KRH_EMP_TRESCISAO RESC on RESC.BDCODEMP = COL2.BDCODEMP and RESC.BDCODCOL = "
           "COL2.BDCODCOL"
           " left outer join KRHF_EMP_TCOLCON_FGTSGPS FGTS2 on FGTS2.BDCODEMP = COL2.BDCODEMP and FGTS2.BDCODCOL = "
           "COL2.BDCODCOL and FGTS2.BDREFCOL = " +
           RefEmVigorSQL("KRHF_EMP_TCOLCON_FGTSGPS", "X", "BDREFCOL",
                         "X.BDCODEMP = COL2.BDCODEMP and X.BDCODCOL = COL2.BDCODCOL", wRef) +
           " left outer join KRH_BASE_TOCORRENCIAFGTS OC on OC.BDCODIGO = FGTS2.BDOCORRENCIACOL ";
}

// Works on the text of the category, so "101" and "301" pass by their first digit, "734" by name,
// and "701" or "410" fail. MontaXML also calls it with the category of origin, which may be empty
// and then counts as not belonging.
bool TevtRemunDorva::ValidaCategoria(const std::string& prCategoria) {
    if (prCategoria.empty()) return false;
    if (prCategoria[0] == '1' || prCategoria[0] == '2' || prCategoria[0] == '3') return true;
    return prCategoria == "731" || prCategoria == "734" || prCategoria == "738";
}
