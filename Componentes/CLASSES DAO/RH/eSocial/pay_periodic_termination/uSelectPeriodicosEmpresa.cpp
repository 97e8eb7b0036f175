// The shared select of the earlier events of the company's periodic kinds.
#include "uSelectPeriodicosEmpresa.h"

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "uArquivoEventosGeradores.h"
#include "uFragmentosSQL.h"
#include "uStatusEventoeSocial.h"
#include "uevtPadraoQDR.h"

std::string SelectAnterioresPeriodicoEmpresa(TevtPadraoQDR& prGerador, TTipoArquivoeSocial prTipo) {
    prGerador.SetSQLEmpregador();
    const std::string wEnviados = ListaStatusSQL({TStatusEvento::seEnviado, TStatusEvento::seIntegrado});
    const std::vector<TStatusEvento> wStatusFora = {
        TStatusEvento::seAExcluir, TStatusEvento::seExcluido, TStatusEvento::seSubstituido,
        TStatusEvento::seExcluidoAposIntegracao, TStatusEvento::seSubstituidoPendente};
    const std::string wFora = ListaStatusSQL(wStatusFora);
    TSelectEventosAnteriores s;
    s.DocumentoObrigatorio = true;
    s.Onde = "ARQ.BDCODEMP = " + IntSQL(prGerador.Empresa()->BDCODEMP) + " and ARQ.BDCODTIPO = " + TipoSQL(prTipo) +
             " and ARQ.BDSTATUS not in " + wFora + " and ARQ.BDCHAVE = " + QuotedStr(prGerador.GetChaveArquivo()) +
             " and ((ARQ.BDEVENTOVINC > 0 and ARQ.BDSTATUS in " + wEnviados + ") or ARQ.BDEVENTOVINC is null) and " +
             ArquivoEventos::SemVinculadaSQL("ARQ", {TStatusEvento::seEnviado, TStatusEvento::seIntegrado});
    // A closing followed by a reopening of its period (or a reopening by a new closing) is no
    // longer the period's: the month closes, or reopens, again.
    const TTipoArquivoeSocial wOposto = prTipo == taesS1299FechaEvPer    ? taesS1298ReabreEvPer
                                        : prTipo == taesS1298ReabreEvPer ? taesS1299FechaEvPer
                                                                         : prTipo;
    if (wOposto != prTipo) s.Onde += " and " + ArquivoEventos::SemPosteriorDoTipoSQL("ARQ", wOposto, wStatusFora);
    s.Ordem = " order by ARQ.BDSTATUS, ARQ.BDDATAGERADO desc, ARQ.BDHORAGERADO desc, ARQ.BDCODIGO desc";
    return TevtPadraoQDR::SelectEventosAnteriores(s);
}
