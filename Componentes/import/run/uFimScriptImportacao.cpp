// What the import form does after each script: writes what the record writer still queues,
// refreshes the lookups the script changed, recomputes the vacation balances of the vacation
// records written, and applies the data fixes of the workers' street type and of asset
// origins. Every statement's failure is raised and stops the run.
#include <cmath>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "ufrImportacaoConcorrentes.h"

namespace {

bool TabelaExiste(const std::string& prNome) {
    return TSQLMGRPool::ExisteLinha("select 1 from RDB$RELATIONS where RDB$RELATION_NAME = ?", {prNome});
}

void ExecutaCorrecao(const std::string& prSQL) {
    TStringList wLista;
    wLista.Add(prSQL);
    const std::string wErro = TDAOFactory::Executa_Script(wLista, false, false, "", 0, false);
    if (!wErro.empty()) throw Exception("Erro ao corrigir os dados importados: " + wErro);
}

}  // namespace

void TfrImportacaoConcorrentes::EndImporta() {
    // Table mode: what is still queued is written now.
    Gravador.pGrava(false, true);
    const std::string wScript = ScriptSelecionado();
    if (wScript == "COLABORADORES") wDAOFuns->CommandText("select * from KRH_EMP_TCOLCON", eaNone);
    if (wScript == "SINDICATO TRABALHADORES") wDAOSindTrab->CommandText("select * from KRH_BASE_TSINDTRAB", eaNone);
    if (Gravador.Tabela() == "KRH_EMP_TFERIAS") {
        MostraProgresso("Calculando saldo de férias...");
        EndImportaVacacoes();
    }
    if (wScript == "COLABORADORES") {
        MostraProgresso("Atualizando logradouro dos colaboradores...");
        ExecutaCorrecao("update krh_emp_tcolcon set bdlogrcol = 'Praça' where Upper(bdlogrcol) = 'PR';");
    }
    if (wScript == "BENS DO ATIVA") {
        MostraProgresso("Configurando código de bem de origem...");
        ExecutaCorrecao(
            "update empresas_tbem b set bdcodorigbem = (select bdcodbem from empresas_tbem a where a.bdcodemp = "
            "b.bdcodemp and substring(b.bdidpatrbem from 1 for (select case when (bdrpos > 0) then bdrpos else 1 end "
            "as "
            "bdrpos from rpos('.', b.bdidpatrbem))-1) = a.bdidpatrbem and a.bdidpatrbem <> b.bdidpatrbem), BDNATBEM = "
            "1 "
            "where b.bdidpatrbem containing '.';");
    }
    wDAOAux.reset(TSQLMGR::CreateMgr(nullptr));
    Gravador.LimpaTabela();
}

// The balance of each vacation of the destination companies: 30 days at the start of an
// acquisition period (or the origin's balance for a worker transferred with it), less the
// days of each vacation in order; absences reduce a transferred period's balance.
void TfrImportacaoConcorrentes::EndImportaVacacoes() {
    std::unique_ptr<TSQLMGR> wFer(TSQLMGR::CreateMgr(nullptr));
    wFer->CommandText(
        "select BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, coalesce(BDSALDOINIFE, 0) BDSALDOINIFE, "
        "coalesce(BDSALDOFIMFE, 0) BDSALDOFIMFE, BDQTDGOZOFE, coalesce(BDQTDGOZOFE, 0) + coalesce(BDQTDABONOFE, 0) "
        "BDQTDFERIAS from KRH_EMP_TFERIAS FER join TEMPIMP EMPIMP on EMPIMP.BDDESTINO = FER.BDCODEMP order by "
        "BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE",
        eaNone);
    std::unique_ptr<TSQLMGR> wFaltas;
    if (TabelaExiste("KRH_EMP_TFALTAS_ITENS")) {
        wFaltas.reset(TSQLMGR::CreateMgr(nullptr));
        wFaltas->CommandText(
            "select ferias.BDCODEMP, ferias.BDCODCOL, ferias.BDINIPERAQUISFE, ferias.BDCODFE, count(fi.BDDATAFAL) "
            "BDQTDFALTAS from KRH_EMP_TFERIAS ferias left outer join KRH_EMP_TFALTAS_ITENS fi on (fi.BDCODEMP = "
            "ferias.BDCODEMP and fi.BDCODCOL = ferias.BDCODCOL and fi.BDDATAFAL between FERIAS.BDINIPERAQUISFE and "
            "FERIAS.BDFIMPERAQUISFE) group by ferias.BDCODEMP, ferias.BDCODCOL, ferias.BDINIPERAQUISFE, ferias.BDCODFE",
            eaNone);
    }
    std::unique_ptr<TSQLMGR> wTransf;
    if (ContextoHost().TipoImportacaoConcorrentes != 2 && TabelaExiste("TTRANSFE") && TabelaExiste("IMPFEA")) {
        wTransf.reset(TSQLMGR::CreateMgr(nullptr));
        wTransf->CommandText(
            "select TR.BDCODEMPDES, TR.BDCODIGODES, FE.BDSALDO, TR.BDCODEMPORI, FE.BDINIPERAQUIS from TTRANSFE TR left "
            "join IMPFEA FE on (FE.BDCODIGO = TR.BDCODIGOORI and FE.BDCODEMP = TR.BDCODEMPORI)",
            eaNone);
    }
    int wEmp = 0, wCol = 0, wCodFe = 0;
    TDateTime wIni = 0;
    int wSaldo = 30;
    bool wTransferido = false, wOrigem = false;
    TStringList wUpdates;
    for (; !wFer->Eof(); wFer->Next()) {
        const int e = wFer->FN("BDCODEMP").AsInteger(), c = wFer->FN("BDCODCOL").AsInteger(),
                  f = wFer->FN("BDCODFE").AsInteger();
        const TDateTime ini = wFer->FN("BDINIPERAQUISFE").AsDateTime();
        if (e == wEmp && c == wCol && ini == wIni && f == wCodFe) continue;
        const int wDias = wFer->FN("BDQTDFERIAS").AsInteger();
        if (e != wEmp || c != wCol || ini != wIni) {
            wTransferido = false;
            // The origin flag belongs to the period: it never passes to the next worker.
            wOrigem = false;
            if (wTransf && (e != wEmp || c != wCol))
                wTransferido =
                    wTransf->SearchKey("BDCODEMPDES;BDCODIGODES;BDINIPERAQUIS", {e, c, Variant::FromDate(ini)});
            if (wTransferido) {
                wOrigem = !wTransf->FN("BDCODEMPORI").IsNull();
                wSaldo = wOrigem ? wTransf->FN("BDSALDO").AsInteger() : wFer->FN("BDSALDOFIMFE").AsInteger() + wDias;
            } else {
                wSaldo = 30;
            }
        }
        wEmp = e, wCol = c, wIni = ini, wCodFe = f;
        if (wOrigem && wFaltas) {
            TSQLMGRPool q;
            q->CommandTextParams(
                "select sum(BDQTDGOZOFE) BDSOMAGOZOFERIAS from KRH_EMP_TFERIAS where BDCODEMP = ? and BDCODCOL = ? and "
                "BDINIPERAQUISFE = ?",
                {e, c, Variant::FromDate(ini)}, eaNone);
            const int wGozo = q->FN("BDSOMAGOZOFERIAS").AsInteger();
            if (wFaltas->SearchKey("BDCODEMP;BDCODCOL;BDINIPERAQUISFE;BDCODFE", {e, c, Variant::FromDate(ini), f})) {
                const int n = wFaltas->FN("BDQTDFALTAS").AsInteger();
                // More than 32 absences: no reduction, as the rule stands.
                if (wGozo != 30 && n > 5 && f == 1) wSaldo -= n <= 14 ? 6 : n <= 23 ? 12 : n <= 32 ? 18 : 0;
            }
        }
        const int wResta = std::max(0, wSaldo - wDias);
        wUpdates.Add("update KRH_EMP_TFERIAS set BDSALDOINIFE = " + IntToStr(wSaldo) + ", BDSALDOFIMFE = " +
                     IntToStr(wResta) + " where BDCODEMP = " + IntToStr(e) + " and BDCODCOL = " + IntToStr(c) +
                     " and BDINIPERAQUISFE = " + DataSQL(ini) + " and BDCODFE = " + IntToStr(f) + ";");
        wSaldo = wResta;
    }
    if (wUpdates.Count() > 0) TDAOFactory::Executa_Script_ImportacaoConcorrentes(wUpdates);
}
