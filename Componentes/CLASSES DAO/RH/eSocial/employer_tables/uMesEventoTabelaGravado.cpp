// The month of a table unit's stored event that a run at an earlier month continues.
#include "uMesEventoTabelaGravado.h"

#include "ModuloEnlace/uFormatadoresSQL.h"

int MesEventoTabelaGravadoPosterior(int prCodEmp, TTipoArquivoeSocial prTipo, int prMes, int prCentro, int prTpcc) {
    if (prMes <= 0) return 0;
    std::string wSql =
        "select max(case when ARQ.BDREFARQ <= " + IntSQL(prMes) +
        " then 1 else 0 end) as BDANTES, min(case when ARQ.BDREFARQ > " + IntSQL(prMes) +
        " then ARQ.BDREFARQ end) as BDDEPOIS from KRH_ESOCIAL_TARQUIVO ARQ where ARQ.BDCODEMP = " + IntSQL(prCodEmp) +
        " and ARQ.BDCODTIPO = " + TipoSQL(prTipo) + " and ARQ.BDSTATUS in " +
        ListaStatusSQL({TStatusEvento::seAEnviar, TStatusEvento::seEnviado, TStatusEvento::seIntegrado});
    if (prCentro > 0 && prTpcc > 0)
        wSql += " and ARQ.BDCODCENTRO = " + IntSQL(prCentro) + " and ARQ.BDCODTPCC = " + IntSQL(prTpcc);
    else
        wSql += " and coalesce(ARQ.BDCODCENTRO, 0) = 0 and coalesce(ARQ.BDCODTPCC, 0) = 0";
    TSQLMGRPool q;
    q->CommandText(wSql, eaNone);
    if (q->IsEmpty() || q->FN("BDANTES").AsInteger() == 1 || q->FN("BDDEPOIS").IsNull()) return 0;
    return q->FN("BDDEPOIS").AsInteger();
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
