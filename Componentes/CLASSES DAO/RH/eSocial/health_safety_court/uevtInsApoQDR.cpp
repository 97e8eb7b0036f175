// Abstract base of the environment and risk-factor condition generators.
#include "uevtInsApoQDR.h"

// Keeps a snapshot of the condition's values so that a later change can be told apart.
// GravarCamposMemoria fills it from the getters and ends the insertion state; from then on
// GetAlteracaoInsApo compares the getters with it, and GerarXML uses the answer.
TevtInsApo::TevtInsApo(TComponent* AOwner) : TevtPadraoQDR(AOwner), FMemoria(std::make_unique<TInsApo>(this)) {}

TevtInsApo::~TevtInsApo() = default;

void TevtInsApo::GravarCamposMemoria() {
    FInsert = false;
    TInsApo& m = *FMemoria;
    m.FInscEmp = GetInscEmp();
    m.FNatJur = GetNatJur();
    m.FCPF = GetCPF();
    m.FNisTrab = GetNisTrab();
    m.FMatricula = GetMatricula();
    m.FDtIniCondicao = GetDtIniCondicao();
    m.FCodAmb = GetCodAmb();
    m.FCodFatRis = GetCodFatRis();
    m.FDtAltCondicao = GetDtAltCondicao();
    m.FDtFimCondicao = GetDtFimCondicao();
}

bool TevtInsApo::GetAlteracaoInsApo() {
    if (FInsert) return false;
    const TInsApo& m = *FMemoria;
    return GetInscEmp() != m.FInscEmp || GetCPF() != m.FCPF || GetNisTrab() != m.FNisTrab ||
           GetMatricula() != m.FMatricula || GetDtIniCondicao() != m.FDtIniCondicao ||
           GetDtAltCondicao() != m.FDtAltCondicao || GetDtFimCondicao() != m.FDtFimCondicao;
}

std::string TevtInsApo::GerarXML() {
    // The base builds its document first, so that work is done even when the text is then dropped.
    const std::string w = TevtPadraoQDR::GerarXML();
    if (GetOpcaoESoc() != 1 && (FInsert || GetAlteracaoInsApo())) return "";
    return w;
}
