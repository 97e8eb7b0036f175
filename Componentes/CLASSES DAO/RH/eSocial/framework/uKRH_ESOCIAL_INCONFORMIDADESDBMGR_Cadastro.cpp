// The findings manager's audit of a generator per registration screen: each screen is
// validated by the generator, its findings are recorded in one script with the rules' own
// deletions, and the stored findings of the checks that passed are removed afterwards.
#include <functional>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "uKRH_ESOCIAL_INCONFORMIDADESDBMGR.h"
#include "uevtPadraoQDR.h"

namespace {

// Validates one screen and records what the auditor found; true when an error was recorded.
bool AuditaCadastro(TComponent* Sender, int prCadastro, TevtPadraoQDR& prGerador, const TIndexFieldsKey& prChaves,
                    TInconsistencias_QDR* prInconsistencias, bool prCabecalho,
                    const std::function<void(const TStringList&)>& prExecuta) {
    TStringList& wScript = *prGerador.SCriptInconformidades();
    wScript.Clear();
    prGerador.ValidaCampos(prCadastro);
    bool wErro = false;
    const TStringList& wLista = *prGerador.Inconsistencias();
    for (int i = 0; i < wLista.Count(); ++i) {
        const auto* wInc = dynamic_cast<const TInconformidade*>(wLista.Objects(i));
        if (TKRH_ESOCIAL_INCONFORMIDADESMGR::AddInconsistencia(Sender, wInc, prChaves, prInconsistencias, prCabecalho,
                                                               &wScript))
            wErro = true;
    }
    if (wScript.Count() > 0) prExecuta(wScript);
    return wErro;
}

}  // namespace

bool TKRH_ESOCIAL_INCONFORMIDADESMGR::GetInconsistenciaCadastroTreeView(
    TComponent* Sender, int CodEmp, const std::vector<int>& Cadastro, const std::string& Evento, TevtPadraoQDR* evtQDR,
    const TIndexFieldsKey& IndexFieldKeys, TInconsistencias_QDR* Inconsistencias, bool prMostraIncPorCabecalho) {
    (void)CodEmp;
    (void)Evento;
    bool wResultado = false;
    const auto wExecuta = [](const TStringList& prScript) {
        ExecutaScript(prScript, "GetInconsistenciaCadastroTreeView");
    };
    for (int wCadastro : Cadastro)
        if (AuditaCadastro(Sender, wCadastro, *evtQDR, IndexFieldKeys, Inconsistencias, prMostraIncPorCabecalho,
                           wExecuta))
            wResultado = true;
    DeleteNaoInconsistentes(Sender, evtQDR->NaoInconsistente());
    evtQDR->NaoInconsistente().clear();
    return wResultado;
}

bool TKRH_ESOCIAL_INCONFORMIDADESMGR::GetInconsistenciaCadastro(TComponent* Sender, int CodEmp, int Cadastro,
                                                                const std::string& Evento, TevtPadraoQDR* evtQDR,
                                                                TInconsistencias_QDR* Inconsistencias) {
    (void)CodEmp;
    (void)Evento;
    const bool wResultado =
        AuditaCadastro(Sender, Cadastro, *evtQDR, {}, Inconsistencias, false,
                       [](const TStringList& prScript) { ExecutaScript(prScript, "GetInconsistenciaCadastro"); });
    DeleteNaoInconsistentes(Sender, evtQDR->NaoInconsistente());
    return wResultado;
}

bool TKRH_ESOCIAL_INCONFORMIDADESMGR::GetInconsistenciaCadastro(TComponent* Sender, int CodEmp,
                                                                const std::vector<int>& Cadastro,
                                                                const std::string& Evento, TevtPadraoQDR* evtQDR,
                                                                TInconsistencias_QDR* Inconsistencias) {
    bool wResultado = false;
    for (int wCadastro : Cadastro)
        if (GetInconsistenciaCadastro(Sender, CodEmp, wCadastro, Evento, evtQDR, Inconsistencias)) wResultado = true;
    return wResultado;
}

void TKRH_ESOCIAL_INCONFORMIDADESMGR::DeleteNaoInconsistentes(TComponent* Sender,
                                                              const TListaNaoInconsistente& NaoInconformidades) {
    (void)Sender;
    TStringList wScript;
    for (const auto& wItem : NaoInconformidades) {
        if (!wItem) continue;
        const TInconformidade& f = *wItem;
        // A blanked entry (company 0) or an incomplete one identifies no stored finding.
        if (f.FCodEmpresa < 1 || f.FCadastro < 1 || Trim(f.FEventoDescReduz).empty() || Trim(f.FChave).empty() ||
            Trim(f.FCampo).empty())
            continue;
        wScript.Add("execute procedure SP_KRH_EXCLUI_INCONFORMIDADE(" + IntSQL(f.FCodEmpresa) + "," +
                    QuotedStr(f.FEventoDescReduz) + "," + IntSQL(f.FCadastro) + "," + QuotedStr(f.FChave) + "," +
                    IntSQL(f.FReferencia) + "," + QuotedStr(f.FCampo) + ");");
    }
    // The file records the deletions run; with no passed check there is nothing to record or
    // run, and an empty file per event would only fill the project folder.
    if (wScript.Count() == 0) return;
    SalvaTextoArquivoProjeto(
        wScript.Text(),
        "ExcluiInconsistencias_" + FormatDateTime("yyyy_mm_dd_hh_nn_ss", ContextoHost().Agora()) + ".sql");
    ExecutaScript(wScript, "DeleteNaoInconsistentes");
}
