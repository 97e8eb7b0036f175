// The worker facts of a run, read per worker for the first worker of a company and for the
// whole company from the second one on.
#include "uFatosColaboradoresRodada.h"

#include <tuple>

#include "QDRPackagesComponents/Usqldbmgr.h"

namespace {

TDateTime DataOuZero(TSQLMGR& q, const char* prCampo) {
    return q.FN(prCampo).IsNull() ? 0 : q.FN(prCampo).AsDateTime();
}

// " and <prColuna> = ?" with the worker's code when the company is not read whole.
std::string FiltroColaborador(bool prTudo, const char* prColuna, int prColaborador, std::vector<Variant>& prValores) {
    if (prTudo) return "";
    prValores.emplace_back(prColaborador);
    return std::string(" and ") + prColuna + " = ?";
}

}  // namespace

template <class K>
bool TFatosColaboradoresRodada::LerTudo(std::map<K, std::set<int>>& prPedidos, const K& prChave, int prColaborador) {
    std::set<int>& p = prPedidos[prChave];
    p.insert(prColaborador);
    return p.size() > 1;
}

const TFatosColaboradoresRodada::TAdmissao* TFatosColaboradoresRodada::Admissao(int prEmpresa, int prColaborador) {
    const std::pair<int, int> wChave{prEmpresa, prColaborador};
    if (!FEmpresasAdmissaoLidas.count(prEmpresa) && !FAdmissoesLidas.count(wChave)) {
        const bool wTudo = LerTudo(FPedidosAdmissao, prEmpresa, prColaborador);
        std::vector<Variant> wValores{Variant(prEmpresa)};
        TSQLMGRPool q;
        q->CommandTextParams(
            "select COL.BDCODCOL, COL.BDCONTRCOL, COL.BDDATAADMCOL, coalesce(COL.BDEXPINIESOCIALCOL, 'FALSE') as "
            "BDEXPINIESOCIALCOL, ADM.BDCODCOL as BDCOMADM, ADM.BDTIPOADMCOL, PAR.BDDATATRFCOL, E.BDCODEMP as "
            "BDCOMEMPRESA, FAS.BDCODEMP as BDCOMFASE, FAS.BDDATAININAOPERIOD from KRH_EMP_TCOLCON COL "
            "left join TEMPRESAS E on E.BDCODEMP = COL.BDCODEMP "
            "left join KRH_EMP_TCOLCON_PARTIDA PAR on PAR.BDCODEMP = COL.BDCODEMP and PAR.BDCODCOL = COL.BDCODCOL "
            "left join KRH_EMP_TCOL_ADM ADM on ADM.BDCODEMP = COL.BDCODEMP and ADM.BDCODCOL = COL.BDCODCOL "
            "left join KRH_ESOCIAL_TFASEAMENTO FAS on FAS.BDCODEMP = COL.BDCODEMP where COL.BDCODEMP = ?" +
                FiltroColaborador(wTudo, "COL.BDCODCOL", prColaborador, wValores),
            wValores, eaNone);
        for (q->First(); !q->Eof(); q->Next()) {
            const int c = q->FN("BDCODCOL").AsInteger();
            // The first row of a worker, as the single-worker queries took it.
            if (!FAdmissoesLidas.insert({prEmpresa, c}).second) continue;
            TAdmissao& a = FAdmissoes[{prEmpresa, c}];
            a.Contrato = q->FN("BDCONTRCOL").AsInteger();
            a.Admissao = DataOuZero(*q, "BDDATAADMCOL");
            a.ExportacaoInicial = q->FN("BDEXPINIESOCIALCOL").AsBoolean();
            a.TemLinhaAdmissao = !q->FN("BDCOMADM").IsNull();
            a.TipoAdmissao = q->FN("BDTIPOADMCOL").AsInteger();
            a.Transferencia = DataOuZero(*q, "BDDATATRFCOL");
            a.TemEmpresa = !q->FN("BDCOMEMPRESA").IsNull();
            a.TemFaseamento = !q->FN("BDCOMFASE").IsNull();
            a.InicioNaoPeriodicos = DataOuZero(*q, "BDDATAININAOPERIOD");
        }
        if (wTudo) FEmpresasAdmissaoLidas.insert(prEmpresa);
        FAdmissoesLidas.insert(wChave);
    }
    const auto i = FAdmissoes.find(wChave);
    return i == FAdmissoes.end() ? nullptr : &i->second;
}

const TFatosColaboradoresRodada::TTransferenciaMantida* TFatosColaboradoresRodada::TransferenciaMantida(
    int prEmpresa, int prColaborador) {
    const std::pair<int, int> wChave{prEmpresa, prColaborador};
    if (!FEmpresasTransferenciaLidas.count(prEmpresa) && !FTransferenciasLidas.count(wChave)) {
        const bool wTudo = LerTudo(FPedidosTransferencia, prEmpresa, prColaborador);
        std::vector<Variant> wValores{Variant(prEmpresa)};
        std::string wLado = FiltroColaborador(wTudo, "T.BDCODCOLORIG", prColaborador, wValores);
        wValores.emplace_back(prEmpresa);
        wLado = "(T.BDCODEMPORIG = ?" + wLado + ") or (T.BDCODEMPDEST = ?" +
                FiltroColaborador(wTudo, "T.BDCODCOLDEST", prColaborador, wValores) + ")";
        TSQLMGRPool q;
        q->CommandTextParams(
            "select T.BDCODEMPORIG, T.BDCODCOLORIG, T.BDCODEMPDEST, T.BDCODCOLDEST, T.BDDATATRANS from "
            "KRH_EMP_TTRANSCOL T join KRH_BASE_TPREPRESC P on T.BDCODPTRAN = P.BDCODPRES where "
            "P.BDCODMOTESRESC = 99 and (" +
                wLado + ")",
            wValores, eaNone);
        std::map<std::pair<int, int>, TTransferenciaMantida> wLidas;
        for (q->First(); !q->Eof(); q->Next()) {
            const TDateTime d = DataOuZero(*q, "BDDATATRANS");
            if (q->FN("BDCODEMPORIG").AsInteger() == prEmpresa) {
                TTransferenciaMantida& t = wLidas[{prEmpresa, q->FN("BDCODCOLORIG").AsInteger()}];
                if (t.Lado != 1) t = {1, d};
            }
            if (q->FN("BDCODEMPDEST").AsInteger() == prEmpresa) {
                TTransferenciaMantida& t = wLidas[{prEmpresa, q->FN("BDCODCOLDEST").AsInteger()}];
                if (t.Lado == 0) t = {2, d};
            }
        }
        for (const auto& [k, t] : wLidas)
            if (wTudo || k == wChave) FTransferencias.emplace(k, t);
        if (wTudo) FEmpresasTransferenciaLidas.insert(prEmpresa);
        FTransferenciasLidas.insert(wChave);
    }
    const auto i = FTransferencias.find(wChave);
    return i == FTransferencias.end() ? nullptr : &i->second;
}

const TFatosColaboradoresRodada::TNoMes* TFatosColaboradoresRodada::NoMes(int prEmpresa, int prColaborador, int prRef) {
    const std::tuple<int, int, int> wChave{prEmpresa, prRef, prColaborador};
    const std::pair<int, int> wMes{prEmpresa, prRef};
    if (!FEmpresasMesLidas.count(wMes) && !FMesesLidos.count(wChave)) {
        const bool wTudo = LerTudo(FPedidosMes, wMes, prColaborador);
        std::vector<Variant> wValores{Variant(prEmpresa)};
        TSQLMGRPool q;
        q->SetCompentencia(prRef);
        q->CommandTextParams(
            "select COL.BDCODCOL, COL.BDCONTRCOL, E.BDCODEMP as BDCOMEMPRESA, FGTS.BDCATEGORIAESOCIAL, CAD.BDNOMCOL, "
            "DOC.BDPISCOL from KRH_EMP_TCOLCON COL left join TEMPRESAS E on E.BDCODEMP = COL.BDCODEMP "
            "left join VW_KRHF_EMP_TCOLCON_FGTSGPS FGTS on FGTS.BDCODEMP = COL.BDCODEMP and FGTS.BDCODCOL = "
            "COL.BDCODCOL "
            "left join VW_KRH_EMP_TCOLCON_CAD CAD on CAD.BDCODEMP = COL.BDCODEMP and CAD.BDCODCOL = COL.BDCODCOL "
            "left join VW_KRH_EMP_TCOLCON_DOCREF DOC on DOC.BDCODEMP = COL.BDCODEMP and DOC.BDCODCOL = COL.BDCODCOL "
            "where COL.BDCODEMP = ?" +
                FiltroColaborador(wTudo, "COL.BDCODCOL", prColaborador, wValores),
            wValores, eaNone);
        for (q->First(); !q->Eof(); q->Next()) {
            const std::tuple<int, int, int> k{prEmpresa, prRef, q->FN("BDCODCOL").AsInteger()};
            if (!FMesesLidos.insert(k).second) continue;
            TNoMes& m = FMeses[k];
            m.TemEmpresa = !q->FN("BDCOMEMPRESA").IsNull();
            m.Contrato = q->FN("BDCONTRCOL").AsInteger();
            if (!q->FN("BDCATEGORIAESOCIAL").IsNull()) m.Categoria = q->FN("BDCATEGORIAESOCIAL").AsInteger();
            if (!q->FN("BDNOMCOL").IsNull()) m.Nome = q->FN("BDNOMCOL").AsString();
            if (!q->FN("BDPISCOL").IsNull()) m.Pis = q->FN("BDPISCOL").AsString();
        }
        if (wTudo) FEmpresasMesLidas.insert(wMes);
        FMesesLidos.insert(wChave);
    }
    const auto i = FMeses.find(wChave);
    return i == FMeses.end() ? nullptr : &i->second;
}

void TFatosColaboradoresRodada::Limpa() {
    *this = TFatosColaboradoresRodada();
}

TDateTime TFatosColaboradoresRodada::DiaVinculo(int prEmpresa, int prColaborador, TDateTime prAte) {
    const int wDia = static_cast<int>(DateOf(prAte));
    const std::tuple<int, int, int> wChave{prEmpresa, wDia, prColaborador};
    const std::pair<int, int> wEmpresaDia{prEmpresa, wDia};
    if (!FEmpresasDiaLidas.count(wEmpresaDia) && !FDiasLidos.count(wChave)) {
        const bool wTudo = LerTudo(FPedidosDia, wEmpresaDia, prColaborador);
        std::vector<Variant> wValores{Variant(prEmpresa), Variant::FromDate(DateOf(prAte))};
        TSQLMGRPool q;
        q->CommandTextParams(
            "select VD.BDCODCOL, max(VD.BDDATACOL) as BDDATACOL from KRH_EMP_TCOL_VINCDIA VD where VD.BDCODEMP = ? "
            "and VD.BDDATACOL <= ?" +
                FiltroColaborador(wTudo, "VD.BDCODCOL", prColaborador, wValores) + " group by VD.BDCODCOL",
            wValores, eaNone);
        for (q->First(); !q->Eof(); q->Next()) {
            const std::tuple<int, int, int> k{prEmpresa, wDia, q->FN("BDCODCOL").AsInteger()};
            if (FDiasLidos.insert(k).second) FDias[k] = DataOuZero(*q, "BDDATACOL");
        }
        if (wTudo) FEmpresasDiaLidas.insert(wEmpresaDia);
        FDiasLidos.insert(wChave);
    }
    const auto i = FDias.find(wChave);
    return i == FDias.end() ? 0 : i->second;
}
