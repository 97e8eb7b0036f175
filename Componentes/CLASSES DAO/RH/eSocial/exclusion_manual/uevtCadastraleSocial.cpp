// The cadastral events of a worker change, through the generators of the table of kinds.
#include "uevtCadastraleSocial.h"

#include <memory>

#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "Udadoscacheeventosesocial.h"
#include "uTabelaEventoseSocial.h"
#include "uevtPadraoQDR.h"

TevtCadastraleSocial::TevtCadastraleSocial(TComponent* AOwner) : TComponent(AOwner) {}

// The key joins company and worker with a dot, so company 1 with worker 25 ("1.25") differs from
// company 12 with worker 5 ("12.5"). FChave starts empty and no key is empty, so the first call
// queries.
TDateTime TevtCadastraleSocial::GetDataInicioColaborador() {
    const std::string wChave = std::to_string(CodEmp) + "." + std::to_string(CodCol);
    if (wChave == FChave) return FDataInicio;
    FDataInicio = 0;
    TSQLMGRPool q;
    q->CommandTextParams(
        "select C.BDDATAADMCOL, F.BDDATAININAOPERIOD from KRH_EMP_TCOLCON C join "
        "KRH_ESOCIAL_TFASEAMENTO F on F.BDCODEMP = C.BDCODEMP where C.BDCODEMP = ? and C.BDCODCOL = ?",
        {Variant(CodEmp), Variant(CodCol)}, eaNone);
    if (!q->IsEmpty()) {
        const TDateTime wAdmissao = q->FN("BDDATAADMCOL").IsNull() ? 0 : q->FN("BDDATAADMCOL").AsDateTime();
        const TDateTime wFase = q->FN("BDDATAININAOPERIOD").IsNull() ? 0 : q->FN("BDDATAININAOPERIOD").AsDateTime();
        // A null date counts as 0 and loses. An admission on 02/03/2015 with a phase start on
        // 01/03/2018 gives the phase start.
        FDataInicio = wAdmissao > wFase ? wAdmissao : wFase;
    }
    FChave = wChave;
    return FDataInicio;
}

bool TevtCadastraleSocial::DeveGerarEventoCadastral() {
    const TDateTime wInicio = GetDataInicioColaborador();
    // Without a start date there is no initial event. Otherwise whole months are compared, so a
    // change on the 20th still passes when the start is the 5th of the same month.
    if (wInicio == 0) return false;
    return TDateTime_QDR::GetAnoMes(DataInicio) <= TDateTime_QDR::GetAnoMes(wInicio);
}

void TevtCadastraleSocial::GerarEventosNecessarios(TEventoGerarTrabalhador prTipoEventoGegar) {
    if (prTipoEventoGegar == tegtNenhum) return;
    // Declared at method level so that a cache created here outlives the generators that receive
    // it; a cache set by the caller is used as it is and not freed.
    std::unique_ptr<TCacheDadosEventos> wCacheProprio;
    TCacheDadosEventos* wCache = CacheDados;
    if (!wCache) {
        wCacheProprio = std::make_unique<TCacheDadosEventos>(this);
        wCache = wCacheProprio.get();
    }
    // One generator of the kind, given its settings, run over the worker's rows and freed.
    auto wRoda = [&](TTipoArquivoeSocial prTipo, auto prAjusta) {
        std::unique_ptr<TevtPadraoQDR> g(TTabelaEventoseSocial::CriarGerador(prTipo, this));
        // Declared after g and so destroyed before it: the caller's findings list is detached
        // before the generator is freed, also when the run throws.
        struct TSolta {
            TevtPadraoQDR* G;
            ~TSolta() { G->SetInconsistencia(nullptr); }
        } wSolta{g.get()};
        g->SetDadosCache(wCache);
        g->SetCodigoEmpresa(CodEmp);
        g->SetCodigoColaborador(CodCol);
        g->SetDataEvento(DataInicio);
        g->SetInconsistencia(Inconsistencia);
        g->SetMostrarIncCadastro(MostrarIncCadastro);
        g->SetProcessoAuditor(ProcessoAuditor);
        // The kind's own settings come after the common ones, so they can override them, and
        // before the run that reads them.
        prAjusta(*g);
        g->ExecuteColCon_Terc(false);
    };
    if (DeveGerarEventoCadastral()) {
        wRoda(taesS2200Admissao, [&](TevtPadraoQDR& g) { g.SetCodTreinamento(CodTreinamento); });
        wRoda(taesS2300TSVInicio, [](TevtPadraoQDR&) {});
    }
    if (prTipoEventoGegar == tegtTodos || prTipoEventoGegar == tegtCadastral)
        wRoda(taesS2205AltCadastral, [&](TevtPadraoQDR& g) { g.SetAltPosteriores(AltPosteriores); });
    if (prTipoEventoGegar == tegtTodos || prTipoEventoGegar == teftContratural) {
        wRoda(taesS2206AltContratual, [&](TevtPadraoQDR& g) {
            g.SetPropValue("AumentoADC", Variant(AumentoADC));
            g.SetCodTreinamento(CodTreinamento);
            // With AumentoADC the effect date is passed on and AltPosteriores is left untouched;
            // otherwise the date is cleared to 0 and AltPosteriores applies.
            if (AumentoADC) {
                g.SetPropValue("DataEfeito", Variant::FromDate(DataEfeito));
            } else {
                g.SetPropValue("DataEfeito", Variant::FromDate(0));
                g.SetAltPosteriores(AltPosteriores);
            }
        });
        wRoda(taesS2306TSVAltContr, [](TevtPadraoQDR&) {});
    }
}
