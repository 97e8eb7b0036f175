// The run of the person events over a company: one event per CPF, its contracts first, then its
// third parties of the month.
#include <set>

#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "VCL/uRestaura.h"
#include "uTerceirosFolha.h"
#include "uevtVerbasPadrao.h"
#include "uevtVerbasPadrao_Interno.h"

void TevtVerbasPadrao::ExecutePorCpf(bool prComTerceiros, bool prPorPagamento) {
    if (FCodigoColaborador > 0) {
        TevtPadraoQDR::Execute();
        return;
    }
    if (FCodigoTerceiro > 0) {
        // A third party holding a contract of the company under the same CPF: the contract's event.
        BuscaEmpresas();
        const int wTerceiro = FCodigoTerceiro;
        const terceiros::TContratoCpf c = terceiros::ContratoDoCpf(FEmpresas, terceiros::CpfDoTerceiro(wTerceiro));
        if (c.Empresa == FCodigoEmpresa) {
            FCodigoColaborador = c.Colaborador;
            FCodigoTerceiro = 0;
        }
        TevtPadraoQDR::Execute();
        FCodigoColaborador = 0;
        FCodigoTerceiro = wTerceiro;
        return;
    }
    std::vector<std::pair<int, std::string>> wContratos;
    {
        TSQLMGRPool q;
        q->CommandTextParams("select BDCODCOL, BDCPFCOL from KRH_EMP_TCOLCON where BDCODEMP = ? order by BDCODCOL",
                             {Variant(FCodigoEmpresa)}, eaNone);
        for (q->First(); !q->Eof(); q->Next())
            wContratos.emplace_back(q->FN("BDCODCOL").AsInteger(), SemPontuacao(q->FN("BDCPFCOL").AsString()));
    }
    // One contract per CPF: the first in code order.
    std::vector<int> wPrimeiros;
    std::set<std::string> wCpfs;
    for (const auto& [wCol, wCpf] : wContratos)
        if (!wCpf.empty() && wCpfs.insert(wCpf).second) wPrimeiros.push_back(wCol);
    {
        if (FCalculosPorBloco) FCalculosEmpresa = std::make_unique<TCalculosEmpresa>(wPrimeiros);
        // The rows read for this run are not kept for the next one.
        TAoSair wFim([this] { FCalculosEmpresa.reset(); });
        for (const int wCol : wPrimeiros) {
            FCodigoColaborador = wCol;
            TevtPadraoQDR::Execute();
        }
    }
    FCodigoColaborador = 0;
    if (!prComTerceiros) return;
    const auto [wIni, wFim] = verbas::DiasDoMes(GetDataEvento());
    for (const terceiros::TTerceiroMes& t : terceiros::TerceirosDoMes(FCodigoEmpresa, wIni, wFim, prPorPagamento)) {
        if (t.Cpf.empty() || !wCpfs.insert(t.Cpf).second) continue;
        FCodigoTerceiro = t.Codigo;
        TevtPadraoQDR::Execute();
    }
    FCodigoTerceiro = 0;
}

bool TevtVerbasPadrao::TemCalculoTerceiroNoMes(bool prPorPagamento) {
    if (FEmpresas.empty()) BuscaEmpresas();
    const std::string wChave = FEmpresas + "|" + std::to_string(GetRefEvento()) + (prPorPagamento ? "|P" : "|S");
    if (wChave != FChaveTerceirosMes) {
        const auto [wIni, wFim] = verbas::DiasDoMes(GetDataEvento());
        FTerceirosMes = terceiros::HaCalculoNoMes(FEmpresas, wIni, wFim, prPorPagamento);
        FChaveTerceirosMes = wChave;
    }
    return FTerceirosMes;
}
