// The payroll methods of the application server, served over the open database.
#include "uRHMetodosClient.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

#include "../QDRPackagesComponents/Usqldbmgr.h"
#include "../QDRPackagesComponents/Uutilesocial.h"
#include "VCL/SysUtils.h"

namespace {

TRHMetodosClient::TGanchoFalha gGanchoFalha;

std::string SoDigitos(const std::string& prTexto) {
    std::string r;
    for (char c : prTexto)
        if (c >= '0' && c <= '9') r += c;
    return r;
}

// Event-row keys are reserved from the generator a block at a time: one generator call (atomic
// and outside any transaction) gives this process the whole block, which no other process or
// machine can get. The block belongs to the attachment it was reserved on and to one run.
const int cTamanhoBloco = 1000;

class TBlocoChaves {
public:
    // The next key of the block, reserving a new block when it is used up.
    int64_t Proxima() {
        std::lock_guard<std::mutex> wTrava(FTrava);
        return ProximaTravada();
    }
    // The rest of the block is left: the next key reserves a new one. Keys already taken for
    // Ids stay pending for their rows: a run started inside another (a follow-up event built
    // while the outer one is stored) must not take the outer event's key.
    void Descartar() {
        std::lock_guard<std::mutex> wTrava(FTrava);
        FGeracao = 0;
        ++FRodada;
    }
    // A key taken for an event's Id, which the event's row then takes as its key.
    int64_t ParaId() {
        std::lock_guard<std::mutex> wTrava(FTrava);
        const int64_t wChave = ProximaTravada();
        if (FPendentes.size() >= cMaxPendentes) FPendentes.erase(FPendentes.begin());
        FPendentes.push_back(wChave);
        FUltimoId = wChave;
        FRodadaUltimoId = FRodada;
        return wChave;
    }
    // The key of the last Id this run took, when no row took it yet; else the next one.
    int64_t ParaLinha() {
        std::lock_guard<std::mutex> wTrava(FTrava);
        LimpaOutraConexao();
        if (FUltimoId != 0 && FRodadaUltimoId == FRodada) return Retira(FUltimoId);
        return ProximaTravada();
    }
    // The key the Id's sequence (its last five digits) came from, when no row took it yet;
    // else as ParaLinha.
    int64_t ParaLinhaDoId(int prSequencia) {
        {
            std::lock_guard<std::mutex> wTrava(FTrava);
            LimpaOutraConexao();
            for (auto i = FPendentes.rbegin(); i != FPendentes.rend(); ++i)
                if (*i % 100000 == prSequencia) return Retira(*i);
        }
        return ParaLinha();
    }

private:
    static constexpr size_t cMaxPendentes = 32;

    // Keys of another attachment's blocks are not this one's to use.
    void LimpaOutraConexao() {
        const uint64_t wGeracao = TConexaoQDR::Geracao();
        if (FGeracaoPendentes != wGeracao) {
            FPendentes.clear();
            FUltimoId = 0;
            FGeracaoPendentes = wGeracao;
        }
    }
    // prChave leaves the pending keys: a row takes it.
    int64_t Retira(int64_t prChave) {
        FPendentes.erase(std::remove(FPendentes.begin(), FPendentes.end(), prChave), FPendentes.end());
        if (FUltimoId == prChave) FUltimoId = 0;
        return prChave;
    }

    int64_t ProximaTravada() {
        LimpaOutraConexao();
        const uint64_t wGeracao = TConexaoQDR::Geracao();
        if (wGeracao != FGeracao || FProxima > FUltima) {
            TSQLMGRPool wQuery;
            wQuery->CommandText("select gen_id(GEN_KRH_ESOCIAL_TARQUIVO, " + std::to_string(cTamanhoBloco) +
                                    ") as BDVALOR from RDB$DATABASE",
                                eaNone, false);
            FUltima = wQuery->FN("BDVALOR").AsLargeInt();
            FProxima = FUltima - cTamanhoBloco + 1;
            FGeracao = wGeracao;
        }
        return FProxima++;
    }

    std::mutex FTrava;
    uint64_t FGeracao = 0;
    int64_t FProxima = 1;
    int64_t FUltima = 0;
    uint64_t FGeracaoPendentes = 0;
    uint64_t FRodada = 0;
    std::vector<int64_t> FPendentes;  // keys of Ids no row took yet, newest last
    int64_t FUltimoId = 0;            // the latest of them, for a row that names no Id
    uint64_t FRodadaUltimoId = 0;
};

TBlocoChaves& BlocoChaves() {
    static TBlocoChaves wBloco;
    return wBloco;
}

std::string Momento(TDateTime prAgora) {
    int wAno = 0, wMes = 0, wDia = 0, wHora = 0, wMinuto = 0, wSegundo = 0, wMs = 0;
    DecodeDate(prAgora, wAno, wMes, wDia);
    DecodeTime(prAgora, wHora, wMinuto, wSegundo, wMs);
    char wBuf[32];
    std::snprintf(wBuf, sizeof wBuf, "%04d%02d%02d%02d%02d%02d", wAno, wMes, wDia, wHora, wMinuto, wSegundo);
    return wBuf;
}

}  // namespace

void TRHMetodosClient::NovaRodada() {
    BlocoChaves().Descartar();
}

void TRHMetodosClient::SetGanchoFalha(TGanchoFalha prGancho) {
    gGanchoFalha = std::move(prGancho);
}

void TRHMetodosClient::FalharProximaChamada(const std::string& prMensagem) {
    gGanchoFalha = [prMensagem](const std::string&) {
        gGanchoFalha = nullptr;  // one call only (AntesDaChamada runs a copy, so this is safe)
        throw Exception("Remote error: " + prMensagem);
    };
}

void TRHMetodosClient::AntesDaChamada(const std::string& prMetodo) {
    if (gGanchoFalha) {
        // Run a copy: the hook may replace or clear itself.
        const TGanchoFalha wGancho = gGanchoFalha;
        wGancho(prMetodo);
    }
    if (!FConexao || !FConexao->Connected())
        throw Exception("Remote error: Não há conexão com o servidor de aplicação.");
}

int TRHMetodosClient::GetChaveEvtESocial(int prCodEmp) {
    (void)prCodEmp;  // one sequence serves every company
    AntesDaChamada("GetChaveEvtESocial");
    return static_cast<int>(BlocoChaves().ParaLinha());
}

int TRHMetodosClient::GetChaveEvtESocial(int prCodEmp, const std::string& prIdEvento) {
    (void)prCodEmp;
    AntesDaChamada("GetChaveEvtESocial");
    int wSequencia = -1;
    if (prIdEvento.size() == 36 && TryStrToInt(prIdEvento.substr(31), wSequencia))
        return static_cast<int>(BlocoChaves().ParaLinhaDoId(wSequencia));
    return static_cast<int>(BlocoChaves().ParaLinha());
}

std::string TRHMetodosClient::GetIdEventoeSocial(const std::string& prDocumento, int prNatJur) {
    AntesDaChamada("GetIdEventoeSocial");
    // Type and number follow the employer's own rule (a CNPJ by its root, but for the legal
    // natures that use all 14 digits), padded with zeros on the right to 14 digits.
    const std::string wDocumento = SoDigitos(prDocumento);
    const int wTipo = GetTipoInscricaoEmpregador(wDocumento);
    if (wTipo == 0 || (wDocumento.size() != 11 && wDocumento.size() != 12 && wDocumento.size() != 14))
        throw Exception("GetIdEventoeSocial: Documento do empregador inválido: \"" + prDocumento + "\"");
    std::string wInscricao = GetInscricaoEmpregador(wDocumento, prNatJur);
    wInscricao.append(14 - wInscricao.size(), '0');
    // The sequence is the key of the event's row, from this process's block: two processes never
    // hold the same key, so they never share a sequence in a second.
    char wSequencia[8];
    std::snprintf(wSequencia, sizeof wSequencia, "%05d", static_cast<int>(BlocoChaves().ParaId() % 100000));
    return "ID" + std::to_string(wTipo) + wInscricao + Momento(Now()) + wSequencia;
}

std::string TRHMetodosClient::GetIdEventoeSocial(const std::string& prDocumento, const std::string& prNatJur) {
    return GetIdEventoeSocial(prDocumento, StrToIntDef(Trim(prNatJur), 0));
}
