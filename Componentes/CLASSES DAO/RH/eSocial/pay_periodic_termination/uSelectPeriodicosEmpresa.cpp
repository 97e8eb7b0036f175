// The shared select of the earlier events of the company's periodic kinds.
#include "uSelectPeriodicosEmpresa.h"

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "uFragmentosSQL.h"
#include "uStatusEventoeSocial.h"
#include "uevtPadraoQDR.h"

std::string SelectAnterioresPeriodicoEmpresa(TevtPadraoQDR& prGerador, TTipoArquivoeSocial prTipo) {
    prGerador.SetSQLEmpregador();
    const std::string wEnviados = ListaStatusSQL({TStatusEvento::seEnviado, TStatusEvento::seIntegrado});
    TSelectEventosAnteriores s;
    s.DocumentoObrigatorio = true;
    s.Onde = "ARQ.BDCODEMP = " + IntSQL(prGerador.Empresa()->BDCODEMP) + " and ARQ.BDCODTIPO = " + TipoSQL(prTipo) +
             " and ARQ.BDSTATUS not in " +
             ListaStatusSQL({TStatusEvento::seAExcluir, TStatusEvento::seExcluido, TStatusEvento::seSubstituido,
                             TStatusEvento::seExcluidoAposIntegracao, TStatusEvento::seSubstituidoPendente}) +
             " and ARQ.BDCHAVE = " + QuotedStr(prGerador.GetChaveArquivo()) +
             " and ((ARQ.BDEVENTOVINC > 0 and ARQ.BDSTATUS in " + wEnviados +
             ") or ARQ.BDEVENTOVINC is null) and not exists (select 1 from KRH_ESOCIAL_TARQUIVO A where "
             "A.BDCODEMP = ARQ.BDCODEMP and A.BDEVENTOVINC = ARQ.BDCODIGO and A.BDSTATUS in " +
             wEnviados + ")";
    s.Ordem = " order by ARQ.BDSTATUS, ARQ.BDDATAGERADO desc, ARQ.BDHORAGERADO desc, ARQ.BDCODIGO desc";
    return TevtPadraoQDR::SelectEventosAnteriores(s);
}
