// Abstract base of the host's S-2240 generators and its value classes.
#include "uevtExpRiscoQDR.h"

namespace {

std::string SimSeTrue(const std::string& prTexto) {
    return prTexto == "TRUE" ? "S" : "N";
}

}  // namespace

TEpi::TEpi(const std::string& prCaEPI, const std::string& prEficEpi, const std::string& prMedProtecao,
           const std::string& prCodFuncto, const std::string& prPrzValid, const std::string& prPeriodicTroca,
           const std::string& prHigienizacao)
    : FCaEPI(prCaEPI),
      FEficEpi(prEficEpi),
      FMedProtecao(prMedProtecao),
      FCodFuncto(prCodFuncto),
      FPrzValid(prPrzValid),
      FPeriodicTroca(prPeriodicTroca),
      FHigienizacao(prHigienizacao) {}

std::string TEpi::GetEficEPI() const {
    return SimSeTrue(FEficEpi);
}
std::string TEpi::GetMedProtecao() const {
    return SimSeTrue(FMedProtecao);
}
std::string TEpi::GetCodFuncto() const {
    return SimSeTrue(FCodFuncto);
}
std::string TEpi::GetPrzValid() const {
    return SimSeTrue(FPrzValid);
}
std::string TEpi::GetPriodicTroca() const {
    return SimSeTrue(FPeriodicTroca);
}
std::string TEpi::GetHigienizacao() const {
    return SimSeTrue(FHigienizacao);
}

TevtExpRiscoQDR::TevtExpRiscoQDR(TComponent* AOwner)
    : TevtPadraoQDR(AOwner), FMemoria(std::make_unique<TExpRiscoQDR>(this)) {}

TevtExpRiscoQDR::~TevtExpRiscoQDR() = default;

void TevtExpRiscoQDR::SetDadosSistema(const std::string& prVersao, int prRefAlt) {
    FMemoria->FVersao = prVersao;
    FMemoria->FRefAlt = prRefAlt;
}

void TevtExpRiscoQDR::SetDadosInfoEmpregador(int, const std::string& prNrInsc) {
    FMemoria->FInscEmp = prNrInsc;
}

void TevtExpRiscoQDR::SetDadosTrabalhador(const std::string& prCPFTrab, const std::string& prNisTrab,
                                          const std::string& prMatricula) {
    FMemoria->FCPFTrab = prCPFTrab;
    FMemoria->FNisTrab = prNisTrab;
    FMemoria->FMatricula = prMatricula;
}

void TevtExpRiscoQDR::SetFatRisco(const std::vector<TFatRisco>& prFatRisco) {
    FMemoria->FFatRisco = prFatRisco;
}

void TevtExpRiscoQDR::SetRespReg(const std::vector<TRespReg>& prRespReg) {
    FMemoria->FRespReg = prRespReg;
}

void TevtExpRiscoQDR::SetDtIniCondicao(TDateTime prDtIniCondicao) {
    FMemoria->FDtIniCondicao = prDtIniCondicao;
}

void TevtExpRiscoQDR::SetDtFimCondicao(TDateTime prDtFimCondicao) {
    FMemoria->FDtFimCondicao = prDtFimCondicao;
}

void TevtExpRiscoQDR::GravarCamposMemoria() {
    FInsert = false;
    TExpRiscoQDR& m = *FMemoria;
    m.FInscEmp = GetInscEmp();
    m.FNatJur = GetNatJur();
    m.FOpcaoESoc = GetOpcaoESoc();
    m.FCPFTrab = GetCPFTrab();
    m.FNisTrab = GetNisTrab();
    m.FMatricula = GetMatricula();
    m.FDtIniCondicao = GetDtIniCondicao();
    m.FDtAltCondicao = GetDtAltCondicao();
    m.FDtFimCondicao = GetDtFimCondicao();
}

bool TevtExpRiscoQDR::GetAlteracao() {
    if (FInsert) return false;
    const TExpRiscoQDR& m = *FMemoria;
    return GetInscEmp() != m.FInscEmp || GetNatJur() != m.FNatJur || GetOpcaoESoc() != m.FOpcaoESoc ||
           GetCPFTrab() != m.FCPFTrab || GetNisTrab() != m.FNisTrab || GetMatricula() != m.FMatricula ||
           GetDtIniCondicao() != m.FDtIniCondicao || GetDtAltCondicao() != m.FDtAltCondicao ||
           GetDtFimCondicao() != m.FDtFimCondicao;
}

std::string TevtExpRiscoQDR::GerarXML() {
    const std::string w = TevtPadraoQDR::GerarXML();
    return GetOpcaoESoc() != 1 ? std::string() : w;
}
