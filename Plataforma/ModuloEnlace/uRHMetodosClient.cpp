// The payroll methods of the application server, served over the open database.
#include "uRHMetodosClient.h"

#include <cstdio>
#include <mutex>

#include "../QDRPackagesComponents/Usqldbmgr.h"
#include "../QDRPackagesComponents/Uutilesocial.h"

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
        const uint64_t wGeracao = TConexaoQDR::Geracao();
        if (wGeracao != FGeracao || FProxima > FUltima) {
            FPendente = 0;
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
    // The rest of the block is left: the next key reserves a new one.
    void Descartar() {
        std::lock_guard<std::mutex> wTrava(FTrava);
        FGeracao = 0;
        FPendente = 0;
    }
    // A key taken for an event's Id, which the event's row then takes as its key.
    int64_t ParaId() {
        const int64_t wChave = Proxima();
        std::lock_guard<std::mutex> wTrava(FTrava);
        FPendente = wChave;
        return wChave;
    }
    // The key of the last Id when no row took it yet, else the next one.
    int64_t ParaLinha() {
        {
            std::lock_guard<std::mutex> wTrava(FTrava);
            if (FPendente != 0 && FGeracao == TConexaoQDR::Geracao()) {
                const int64_t wChave = FPendente;
                FPendente = 0;
                return wChave;
            }
        }
        return Proxima();
    }

private:
    std::mutex FTrava;
    uint64_t FGeracao = 0;
    int64_t FProxima = 1;
    int64_t FUltima = 0;
    int64_t FPendente = 0;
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
