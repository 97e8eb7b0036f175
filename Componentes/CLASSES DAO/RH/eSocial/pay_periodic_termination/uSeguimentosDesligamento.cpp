// What a stored termination implies beside its own event.
#include "uSeguimentosDesligamento.h"

#include <memory>

#include "uevtExclusaoDorva.h"

// Does the side work of a termination: excludes other stored events, links a placeholder
// demonstrative and finds the month before a date. Exclusions run at once, with a new generator
// per event so that no state passes between them, while the link is merely queued in the caller's
// script.
void ExcluirEventos(TComponent* prDono, const std::vector<TEventoAExcluir>& prEventos) {
    for (const TEventoAExcluir& e : prEventos) {
        auto g = std::make_unique<TevtExclusaoDorva>(prDono);
        g->SetCodigoEmpresa(e.Empresa);
        g->SetCodigoColaborador(e.Colaborador);
        g->SetCodigoEvento(e.Codigo);
        g->Execute(IntToTipoArquivoeSocial(e.Tipo));
    }
}

std::string IdDemonstrativoSemVerba(int prRef) {
    return "RESC_SEMVERBA_" + std::to_string(prRef);
}

void VinculaDemonstrativoSemVerba(TScriptParametrizado& prScript, int prEmpresa, int prColaborador, int prCodEvt,
                                  int prRef) {
    // Matching on all four columns makes a repeated run update the same row instead of adding a
    // second link.
    prScript.Add(
        "update or insert into KRH_ESOCIAL_TDMDEVREMUN (BDCODEMP, BDCODCOL, BDCODEVT, BDIDDEMONSTRATIVO) "
        "values (?, ?, ?, ?) matching (BDCODEMP, BDCODCOL, BDCODEVT, BDIDDEMONSTRATIVO)",
        {Variant(prEmpresa), Variant(prColaborador), Variant(prCodEvt), Variant(IdDemonstrativoSemVerba(prRef))});
}

TMesAnterior MesAnterior(TDateTime prData) {
    int a, m, d;
    DecodeDate(prData, a, m, d);
    // January wraps into the year before: 15/01/2024 gives the first day 01/12/2023 and the
    // reference 202312.
    if (--m == 0) {
        m = 12;
        --a;
    }
    return {EncodeDate(a, m, 1), a * 100 + m};
}
