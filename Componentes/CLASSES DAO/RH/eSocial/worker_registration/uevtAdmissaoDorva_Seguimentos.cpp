// What follows a stored admission: the record of what the event sent (in the event's unit
// of work), the follow-up events of a worker whose admission is not yet integrated (S-2230,
// S-2299, S-2298), the S-2205 of dependants entering after the admission's month, and the
// link to the preliminary admission (S-2190). Every follow-up generator comes from the
// table of event kinds; a kind whose generator this version lacks is skipped with a line in
// the run's findings list.
#include <algorithm>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "VCL/uRestaura.h"
#include "uArquivoEventos.h"
#include "uFragmentosSQL.h"
#include "uTabelaEventoseSocial.h"
#include "uevtAdmissaoDorva.h"
#include "uevtAdmissaoDorva_Interno.h"

namespace {

// The path goes through the host context's CaminhoLocal before any file access, so
// fDeveGerarEvento never opens this text as it stands.
const char* const cArquivoExportacaoInicial = "c:\\exportarinicial.qdr";

}  // namespace

// Returns nullptr both for a kind that is not in the table and for one listed without a factory;
// the message uses the table's code when there is one and the type's own name otherwise. Callers
// take nullptr as "skip this event".
std::unique_ptr<TevtPadraoQDR> TevtAdmissaoDorva::CriarSeguimento(TTipoArquivoeSocial prTipo) {
    const TEventoeSocial* wEvento = TTabelaEventoseSocial::PorTipo(prTipo);
    if (wEvento == nullptr || !wEvento->Fabrica) {
        if (FInconformidade != nullptr)
            FInconformidade->Add_Informativo(
                "Colaborador " + std::to_string(FDadosColaborador->BDCODCOL) + " - " + GetNMTrab() + ": o evento " +
                (wEvento ? wEvento->Codigo : TipoArquivoeSocialToStr(prTipo)) +
                " que segue a admissão não foi gerado porque ainda não existe nesta versão do módulo.");
        return nullptr;
    }
    return std::unique_ptr<TevtPadraoQDR>(TTabelaEventoseSocial::CriarGerador(prTipo, this));
}

// The common last step of every follow-up. The caller must have set the company and the worker
// already, since only the cache, the findings list and the progress bar setting are added here
// before the run.
void TevtAdmissaoDorva::RodarSeguimento(TevtPadraoQDR& prGerador, bool prDemitidos) {
    prGerador.SetDadosCache(GetDadosCache());
    prGerador.SetInconsistencia(FInconformidade);
    prGerador.SetNaoMostrarBarra(true);
    prGerador.ExecuteColCon_Terc(prDemitidos);
    // Both counts of the follow-up go into this admission's total: 1 stored and 2 kept raise it by
    // 3.
    FQtdVinculadosGravados += prGerador.QtdEventosGravados() + prGerador.QtdVinculadosMantidos();
    IncorporaRecusasDoSeguimento(prGerador);
}

// A false answer means the worker is known to have nothing for this event. In every doubtful case
// the answer is true, and the generator then finds out for itself.
bool TevtAdmissaoDorva::SeguimentoTemLinhas(TTipoArquivoeSocial prTipo, bool prDemitidos) {
    if (!EmBloco(TVarianteConsulta::Admissao)) return true;
    const TEventoeSocial* wEvento = TTabelaEventoseSocial::PorTipo(prTipo);
    if (wEvento == nullptr || !wEvento->Fabrica) return true;  // CriarSeguimento reports it
    // One query per company and event kind serves all its workers: the first one asked about fills
    // the set and the rest only look it up. prDemitidos is not part of the key, so a kind must
    // always be asked for with the same value, as the table in AfterGravaXML does.
    const auto wChave = std::make_pair(FDadosEmpresa->BDCODEMP, prTipo);
    auto i = FColaboradoresSeguimento.find(wChave);
    if (i == FColaboradoresSeguimento.end()) {
        // Set up as each worker's follow-up is, but over the whole company.
        std::unique_ptr<TevtPadraoQDR> g(TTabelaEventoseSocial::CriarGerador(prTipo, this));
        // These settings must stay in step with the ones AfterGravaXML gives each worker's
        // generator. If they differed, the set could lack a worker whose own run would have found
        // rows.
        g->SetDadosCache(GetDadosCache());
        g->SetCodigoEmpresa(FDadosEmpresa->BDCODEMP);
        g->SetCodigoColaborador(0);
        g->SetExportacaoInicial(FExportacaoInicial);
        g->SetNaoGerarAdmissao(true);
        i = FColaboradoresSeguimento.emplace(wChave, g->ColaboradoresComLinhas(prDemitidos)).first;
    }
    return i->second.count(FDadosColaborador->BDCODCOL) > 0;
}

// The list of events restricts only an initial export, and only when the file exists. A file that
// exists but is empty lets no follow-up through.
bool TevtAdmissaoDorva::fDeveGerarEvento(const std::string& prCodigo) {
    if (!FExportacaoInicial) return true;
    const std::string wArquivo = ContextoHost().CaminhoLocal(cArquivoExportacaoInicial);
    if (!FileExists(wArquivo)) return true;
    // One rule for every follow-up: the code on a line of its own, in any case.
    TStringList wLista;
    wLista.SetCaseSensitive(false);
    wLista.LoadFromFile(wArquivo);
    // Spaces around the code are ignored but the length must match: " s-2230 " answers for
    // "S-2230", while "S-22301" does not.
    for (int i = 0; i < wLista.Count(); ++i)
        if (Trim(wLista.Strings(i)).size() == prCodigo.size() &&
            UpperCase(Trim(wLista.Strings(i))) == UpperCase(prCodigo))
            return true;
    return false;
}

void TevtAdmissaoDorva::GravarExclusao(int prCodigo) {
    TevtPadraoQDR::GravarExclusao(prCodigo);
    // Without the worker query there is nothing to compare or record, so only the base class's
    // part is done.
    if (wSQLInfoColaborador == nullptr) return;
    // A code of 0 stands for the event just stored, whose number is in FCodigoEvento; any other
    // value names an event that exists already.
    const int wCodigo = prCodigo != 0 ? prCodigo : FCodigoEvento;
    const bool wTemLinha = !wSQLInfoColaborador->IsEmpty();
    // The values go as parameters: one text for every worker. An unknown value is null.
    auto wInt = [&](const char* prCampo) {
        // A missing row and a null field both become a null parameter, not 0, so the record tells
        // "unknown" apart from a real value of zero.
        return (wTemLinha && !wSQLInfoColaborador->FN(prCampo).IsNull())
                   ? Variant(wSQLInfoColaborador->FN(prCampo).AsInteger())
                   : Variant();
    };
    // A zero date is stored as null, because its literal would be a real day in 1899.
    auto wDataOuNull = [](TDateTime prData) { return prData > 0 ? DataParametro(prData) : Variant(); };
    auto wData = [&](TSQLMGR* q, const char* prCampo) {
        return (q != nullptr && !q->IsEmpty() && !q->FN(prCampo).IsNull()) ? wDataOuNull(q->FN(prCampo).AsDateTime())
                                                                           : Variant();
    };
    const Variant c(wCodigo), e(FCodigoEmpresa), w(FCodigoColaborador);
    // Each row: its upsert and the query that finds it already holding those values.
    struct TLinhaRegistro {
        // Both statements take the same Valores in the same order. A column added to one needs its
        // mark in the other and its value in the list, or the check would compare the wrong
        // columns.
        std::string Grava, Confere;
        std::vector<Variant> Valores;
    };
    std::vector<TLinhaRegistro> wComandos;
    // The registration change records only the worker's reference and clears the other reference
    // and dates. BDDATACONTRATO is not in its column list, so a row that already exists keeps that
    // value.
    if (FTipoArquivoeSocial == taesS2205AltCadastral)
        wComandos.push_back(
            {"update or insert into KRH_ESOCIAL_TCOLABORADOR (BDCODIGO, BDCODEMP, BDCODCOL, BDREFCOL, "
             "BDREFST, BDDATACOL, BDDATAENTRADA) values (?, ?, ?, ?, null, null, null) "
             "matching(BDCODIGO, BDCODEMP, BDCODCOL)",
             "select first 1 1 as X from KRH_ESOCIAL_TCOLABORADOR where BDCODIGO = ? and BDCODEMP = ? and BDCODCOL = ? "
             "and BDREFCOL is not distinct from ? and BDREFST is null and BDDATACOL is null and BDDATAENTRADA is null",
             {c, e, w, wInt("BDREFCOL")}});
    else
        wComandos.push_back(
            {"update or insert into KRH_ESOCIAL_TCOLABORADOR (BDCODIGO, BDCODEMP, BDCODCOL, BDREFCOL, "
             "BDREFST, BDDATACOL, BDDATAENTRADA, BDDATACONTRATO) values (?, ?, ?, ?, ?, ?, ?, ?) "
             "matching(BDCODIGO, BDCODEMP, BDCODCOL)",
             "select first 1 1 as X from KRH_ESOCIAL_TCOLABORADOR where BDCODIGO = ? and BDCODEMP = ? and BDCODCOL = ? "
             "and BDREFCOL is not distinct from ? and BDREFST is not distinct from ? and BDDATACOL is not distinct "
             "from ? and BDDATAENTRADA is not distinct from ? and BDDATACONTRATO is not distinct from ?",
             {c, e, w, wInt("BDREFCOL"), wInt("BDREFST"), wData(wSQLInfoColaborador, "BDDATACOL"),
              wData(wSQLInfoColaboradorPFN, "BDDATAENTRADA"), wDataOuNull(GetDtTerm())}});
    // A contract change records no dependants. The loop leaves the shared query at its end, so
    // code that reads it afterwards has to position it again, as GerarS2205FuturoDep does with
    // SearchKey.
    if (FTipoArquivoeSocial != taesS2206AltContratual && wSQLInfoColaboradorDep != nullptr)
        for (wSQLInfoColaboradorDep->First(); !wSQLInfoColaboradorDep->Eof(); wSQLInfoColaboradorDep->Next()) {
            TField& r = wSQLInfoColaboradorDep->FN("BDREFDPN");
            wComandos.push_back(
                {"update or insert into KRH_ESOCIAL_TDEPENDENTE (BDCODIGO, BDCODEMP, BDCODCOL, "
                 "BDCODDPN, BDREFDPN) values (?, ?, ?, ?, ?) "
                 "matching(BDCODIGO, BDCODEMP, BDCODCOL, BDCODDPN)",
                 "select first 1 1 as X from KRH_ESOCIAL_TDEPENDENTE where BDCODIGO = ? and BDCODEMP = ? and "
                 "BDCODCOL = ? and BDCODDPN = ? and BDREFDPN is not distinct from ?",
                 {c, e, w, Variant(wSQLInfoColaboradorDep->FN("BDCODDPN").AsInteger()),
                  r.IsNull() ? Variant() : Variant(r.AsInteger())}});
        }
    // A repeat run keeps the record as it is: rewriting the same values would cost the unit of
    // work a transaction and its pages on disk for every worker. (An event just stored has no
    // record yet.)
    if (prCodigo != 0 && std::all_of(wComandos.begin(), wComandos.end(), [](const TLinhaRegistro& k) {
            return TSQLMGRPool::ExisteLinha(k.Confere, k.Valores);
        }))
        return;
    // The later change events compare against this record: without it the event is not kept.
    try {
        // The worker's row and its dependants' rows are confirmed together after the last command;
        // an exception in any of them skips Confirmar. One differing row is enough to write them
        // all again: with two dependants, three commands run even if only the third differs.
        TUnidadeTrabalho wUnidade;
        TSQLMGRPool q;
        for (const TLinhaRegistro& k : wComandos) q->CommandTextParams(k.Grava, k.Valores, eaExecute);
        wUnidade.Confirmar();
    } catch (const Exception& x) {
        // Raised again with the event and the worker in the text, since the engine's message alone
        // would not tell which record of a long run failed.
        throw EDatabaseError("GravarExclusao: não foi possível gravar o que o evento " + GetTpArquivo() +
                             " enviou do colaborador " + std::to_string(FCodigoColaborador) + ": " + x.Message());
    }
}

void TevtAdmissaoDorva::AfterGravaXML() {
    TevtPadraoQDR::AfterGravaXML();
    // The group's company list is emptied on every way out of the method, including the early
    // returns below.
    TAoSair wFim([this] { FEmpresasGrupo.clear(); });
    // This class also serves the change events, which must not set off the follow-ups of an
    // admission.
    if (FTipoArquivoeSocial != taesS2200Admissao || FNaoExportarAgregados) return;
    {
        // Once an admission of this worker is integrated, the follow-ups are not generated from
        // here.
        ArquivoEventos::TFiltroEvento f;
        f.Empresa = FDadosEmpresa->BDCODEMP;
        f.Tipo = taesS2200Admissao;
        f.Colaborador = FDadosColaborador->BDCODCOL;
        f.Status = {TStatusEvento::seIntegrado};
        if (ArquivoEventos::Existe(f)) return;
    }
    // The events run in this order, and only the dismissal asks for dismissed workers.
    const struct {
        TTipoArquivoeSocial Tipo;
        bool Demitidos;
    } cSeguimentos[] = {{taesS2230AfastTemp, false}, {taesS2299Deslig, true}, {taesS2298Reintegr, false}};
    for (const auto& s : cSeguimentos) {
        const TEventoeSocial* wEvento = TTabelaEventoseSocial::PorTipo(s.Tipo);
        // The cheap tests come first, so that a generator is built only for a worker who may need
        // it. A kind that is not in the table is passed over silently here; one listed without a
        // factory goes on to CriarSeguimento, which reports it.
        if (wEvento == nullptr || !fDeveGerarEvento(wEvento->Codigo)) continue;
        if (!SeguimentoTemLinhas(s.Tipo, s.Demitidos)) continue;
        std::unique_ptr<TevtPadraoQDR> g = CriarSeguimento(s.Tipo);
        if (!g) continue;
        g->SetCodigoEmpresa(FDadosEmpresa->BDCODEMP);
        g->SetCodigoColaborador(FDadosColaborador->BDCODCOL);
        g->SetExportacaoInicial(FExportacaoInicial);
        g->SetNaoGerarAdmissao(true);
        RodarSeguimento(*g, s.Demitidos);
    }
}

// Relies on the dependants' list and query that PreencheDependentes filled while the document was
// built, so it can run only after a build.
void TevtAdmissaoDorva::GerarS2205FuturoDep() {
    if (!fDeveGerarEvento("S-2205")) return;
    std::unique_ptr<TevtPadraoQDR> g;
    // The generator is asked for once, at the first dependant that needs it. A missing one is
    // therefore reported once, not once per dependant.
    bool wCriado = false;
    for (int i = 0; i < FDependentes->Count(); ++i) {
        const auto* d = dynamic_cast<const TDependente*>(FDependentes->Objects(i));
        if (d == nullptr || !wSQLInfoColaboradorDep->SearchKey("BDCODDPN", {Variant(d->FCodigoDependente)})) continue;
        const TField& wEntrada = wSQLInfoColaboradorDep->FN("BDDATAENTREDPN");
        // The exact complement of the test in PreencheDependentes, so that each dependant with a
        // query row goes either in the admission or in an S-2205. With the event in 202403, an
        // entry on 31/03/2024 is in the admission and one on 01/04/2024 comes here. The two tests
        // must change together.
        if (wEntrada.IsNull() || TDateTime_QDR::GetAnoMes(wEntrada.AsDateTime()) <= GetRefEvento()) continue;
        const TDateTime wData = wEntrada.AsDateTime();
        if (!wCriado) {
            g = CriarSeguimento(taesS2205AltCadastral);
            wCriado = true;
        }
        if (!g) return;
        // The same generator serves all the dependants, so company, worker and date are set again
        // for each; the event takes the date on which the dependant entered.
        g->SetCodigoEmpresa(d->FCodigoEmpresa);
        g->SetCodigoColaborador(d->FCodigoColaborador);
        g->SetDataEvento(wData);
        g->SetAltPosteriores(true);
        g->SetAltDiario(true);
        g->SetNaoMostrarInc(false);
        g->SetNaoVerificarInc(false);
        RodarSeguimento(*g, false);
        g->GravarCamposMemoria();
    }
}

bool TevtAdmissaoDorva::VerificaLayoutPreliminar() {
    // A live preliminary admission of the current layout, and no live admission or start of a
    // worker without bond after it.
    ArquivoEventos::TFiltroEvento wPreliminar;
    wPreliminar.Empresa = FCodigoEmpresa;
    wPreliminar.Tipo = taesS2190AdmPrelim;
    wPreliminar.Colaborador = FCodigoColaborador;
    wPreliminar.Status = {TStatusEvento::seAEnviar, TStatusEvento::seEnviado, TStatusEvento::seIntegrado};
    // An event with no version recorded counts as 2000 and passes the test.
    wPreliminar.Condicao = "coalesce(EVT.BDVERSAOXML, 2000) >= 2000";
    // The copy keeps the company, the worker and the three live states. The condition is cleared
    // because an admission counts here whatever its layout version.
    ArquivoEventos::TFiltroEvento wAdmissao = wPreliminar;
    wAdmissao.Tipo = taesS2200Admissao;
    wAdmissao.OutrosTipos = {taesS2300TSVInicio};
    wAdmissao.Condicao.clear();
    return ArquivoEventos::Existe(wPreliminar) && !ArquivoEventos::Existe(wAdmissao);
}

void TevtAdmissaoDorva::AtualizaAdmPreliminar(int prCodEmp, int prCodCol) {
    TSQLMGRPool q;
    // Only a worker without a contract row gives an empty result; whatever the left joins lack
    // comes back as 0. The 1 is added to BDTIPOCOL inside the coalesce, so a stored 0 becomes 1
    // and 0 is left to mean "no row". Where the view has no reference, 999999 serves as the upper
    // bound.
    q->CommandText(
        "select coalesce(FG.BDCATEGORIAESOCIAL, 0) as BDCATEGORIAESOCIAL, coalesce(PARTIDA.BDCODTFUC, 0) as BDCODTFUC, "
        "coalesce(CALC.BDTIPOCOL + 1, 0) as BDTIPOCOL, coalesce(PARTIDA.BDSALINICOL, 0) as BDSALINICOL, "
        "coalesce(PARTIDA.BDCODTIPOCONTRATO, 0) as BDCODTIPOCONTRATO, coalesce(ADM.BDDIASPRAZO1COL, 0) as "
        "BDDIASPRAZO1COL, ADM.BDDATAFIMPRAZO1COL from KRH_EMP_TCOLCON COL "
        "left join VW_KRH_EMP_TCOLCON_REF REF on REF.BDCODEMP = COL.BDCODEMP and REF.BDCODCOL = COL.BDCODCOL "
        "left join KRHF_EMP_TCOLCON_FGTSGPS FG on FG.BDCODEMP = COL.BDCODEMP and FG.BDCODCOL = COL.BDCODCOL and "
        "FG.BDREFCOL = " +
            RefEmVigorSQL("KRHF_EMP_TCOLCON_FGTSGPS", "X", "BDREFCOL",
                          "X.BDCODEMP = COL.BDCODEMP and X.BDCODCOL = COL.BDCODCOL", "coalesce(REF.BDREFCOL, 999999)") +
            " "
            "left join KRH_EMP_TCOLCON_PARTIDA PARTIDA on PARTIDA.BDCODEMP = COL.BDCODEMP and PARTIDA.BDCODCOL = "
            "COL.BDCODCOL "
            "left join KRHF_EMP_TCOL_CALC CALC on CALC.BDCODEMP = COL.BDCODEMP and CALC.BDCODCOL = COL.BDCODCOL and "
            "CALC.BDREFCOL = " +
            RefEmVigorSQL("KRHF_EMP_TCOL_CALC", "X", "BDREFCOL",
                          "X.BDCODEMP = COL.BDCODEMP and X.BDCODCOL = COL.BDCODCOL", "coalesce(REF.BDREFCOL, 999999)") +
            " "
            "left join VW_KRH_EMP_TCOL_ADM ADM on ADM.BDCODEMP = COL.BDCODEMP and ADM.BDCODCOL = COL.BDCODCOL "
            "where COL.BDCODEMP = " +
            IntSQL(prCodEmp) + " and COL.BDCODCOL = " + IntSQL(prCodCol),
        eaNone);
    if (q->IsEmpty()) return;
    // The only column selected without coalesce: a missing end date has to reach the table as
    // null, not as a zero date.
    const TField& wFim = q->FN("BDDATAFIMPRAZO1COL");
    TSQLMGRPool x;
    // There is no MATCHING clause, so the engine looks for the existing row by the table's primary
    // key.
    x->CommandText(
        "UPDATE OR INSERT INTO KRH_EMP_TCOL_ADMPREL(BDCODEMP, BDCODCOL, BDCATEGORIAESOCIAL, BDCODTFUC, BDTIPOCOL, "
        "BDSALBASECOL, BDCODTIPOCONTRATO, BDDIASPRAZO1COL, BDDATAFIMPRAZO1COL) VALUES(" +
            IntSQL(prCodEmp) + ", " + IntSQL(prCodCol) + ", " + IntSQL(q->FN("BDCATEGORIAESOCIAL").AsInteger()) + ", " +
            IntSQL(q->FN("BDCODTFUC").AsInteger()) + ", " + IntSQL(q->FN("BDTIPOCOL").AsInteger()) + ", " +
            MoedaSQL(q->FN("BDSALINICOL").AsCurrency()) + ", " + IntSQL(q->FN("BDCODTIPOCONTRATO").AsInteger()) + ", " +
            IntSQL(q->FN("BDDIASPRAZO1COL").AsInteger()) + ", " +
            (wFim.IsNull() ? std::string("null") : DataOuNull(wFim.AsDateTime())) + ")",
        eaExecute);
}

// GerarXML calls this right after AtualizaAdmPreliminar, so the refreshed row is in place before
// the generator runs. The event list of an initial export is not consulted here.
void TevtAdmissaoDorva::geraEventoAdmPreliminar(int prCodEmp, int prCodCol, TDateTime prData) {
    std::unique_ptr<TevtPadraoQDR> g = CriarSeguimento(taesS2190AdmPrelim);
    if (!g) return;
    g->SetCodigoEmpresa(prCodEmp);
    g->SetCodigoColaborador(prCodCol);
    g->SetDataEvento(prData);
    g->SetRegerandoEvento(true);
    RodarSeguimento(*g, false);
}
