// The month of a table unit's stored event that a run at an earlier month continues.
#include "uMesEventoTabelaGravado.h"

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "uArquivoEventos.h"

int MesEventoTabelaGravadoPosterior(int prCodEmp, TTipoArquivoeSocial prTipo, int prMes, int prCentro, int prTpcc) {
    if (prMes <= 0) return 0;
    // The unit's live rows: none of month prMes or before, and the first month after it.
    ArquivoEventos::TFiltroEvento f;
    f.Empresa = prCodEmp;
    f.Tipo = prTipo;
    f.Status = {TStatusEvento::seAEnviar, TStatusEvento::seEnviado, TStatusEvento::seIntegrado};
    ArquivoEventos::FiltrarUnidade(f, prCentro > 0 && prTpcc > 0, prCentro, prTpcc);
    ArquivoEventos::TFiltroEvento wAntes = f;
    wAntes.RefAte = prMes;
    if (ArquivoEventos::Existe(wAntes)) return 0;
    const ArquivoEventos::TConsultaEvento c = ArquivoEventos::Consulta(f, "min(EVT.BDREFARQ) as BDDEPOIS");
    TSQLMGRPool q;
    q->CommandTextParams(c.Texto, c.Parametros, eaNone);
    if (q->IsEmpty() || q->FN("BDDEPOIS").IsNull()) return 0;
    return q->FN("BDDEPOIS").AsInteger();
}

ArquivoEventos::TFiltroEvento EnviadosDaUnidade(TTipoArquivoeSocial prTipo, bool prTomador, int prCodEmp, int prCentro,
                                                int prTpcc) {
    ArquivoEventos::TFiltroEvento f;
    f.Tipo = prTipo;
    f.Status = {TStatusEvento::seEnviado, TStatusEvento::seIntegrado};
    if (prTomador)
        f.Colunas = {{"BDCODCENTRO", Variant(prCentro)}, {"BDCODTPCC", Variant(prTpcc)}};
    else
        f.Empresa = prCodEmp;
    return f;
}

std::unique_ptr<TSQLMGR> LinhaDaUnidadeNoMes(TevtPadraoQDR& prGerador, int prMes, int prCodEmp, int prCentro,
                                             int prTpcc) {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->SetCompentencia(prMes);
    q->CommandText(prGerador.GetSqlEmpresasUsandoTabela(false), eaNone);
    for (q->First(); !q->Eof(); q->Next())
        if (q->FN("BDCODEMP").AsInteger() == prCodEmp && q->FN("BDCODCENTRO").AsInteger() == prCentro &&
            q->FN("BDCODTPCC").AsInteger() == prTpcc)
            return q;
    return nullptr;
}

bool ContinuaEventoGravadoPosterior(const TevtPadraoQDR& prGerador) {
    return !prGerador.Delete() && !prGerador.ExportacaoInicial() && !prGerador.ProcessoAuditor() &&
           !prGerador.AltPosteriores();
}
