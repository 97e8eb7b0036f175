// The work-environment generator base (S-1060): the memory of the environment's values and
// the test whether they changed since.
#include "uevtTabAmbTrabalhoQDR.h"

namespace {

// A code typed or read as text, as an integer; 0 when it is not a number.
int CodigoInteiro(const std::string& prTexto) {
    return StrToIntDef(Trim(prTexto), 0);
}

}  // namespace

TevtInfoTabAmbTrabalhoQDR::TevtInfoTabAmbTrabalhoQDR(TComponent* AOwner)
    : TComponent(AOwner), FMFatRisco(std::make_unique<TStringList>()) {
    SetClassName("TevtInfoTabAmbTrabalhoQDR");
}

TevtTabAmbTrabalhoQDR::TevtTabAmbTrabalhoQDR(TComponent* AOwner)
    : TevtPadraoQDR(AOwner), FMemoria(std::make_unique<TevtInfoTabAmbTrabalhoQDR>(nullptr)) {
    SetClassName("TevtTabAmbTrabalhoQDR");
}

TevtTabAmbTrabalhoQDR::~TevtTabAmbTrabalhoQDR() = default;

void TevtTabAmbTrabalhoQDR::GravarCamposMemoria() {
    FInsert = false;
    FMemoria->FMCodAmb = CodigoInteiro(GetCodAmb());
    FMemoria->FMDesc = GetDesc();
    FMemoria->FMTomador = CodigoInteiro(GetTomador());
    // Copied, so that the memory keeps one list of its own whatever the getter hands out.
    const std::unique_ptr<TStringList> wFatores = GetCodFR();
    FMemoria->FMFatRisco->Clear();
    if (wFatores) FMemoria->FMFatRisco->AddStrings(*wFatores);
    FMemoria->FMLocal = GetLocal();
    FMemoria->FMInscAmb = GetInscAmb();
}

bool TevtTabAmbTrabalhoQDR::ExisteAlteracaoAmbiente() {
    if (FInsert) return false;
    return CodigoInteiro(GetCodAmb()) != FMemoria->FMCodAmb || GetDesc() != FMemoria->FMDesc ||
           CodigoInteiro(GetTomador()) != FMemoria->FMTomador || GetLocal() != FMemoria->FMLocal ||
           GetInscAmb() != FMemoria->FMInscAmb;
}

std::string TevtTabAmbTrabalhoQDR::GerarXML() {
    TevtPadraoQDR::GerarXML();
    // The answer has no use while no layout carries the event; it is asked all the same, so
    // that the getters run as they would for a document.
    if (GetOpcaoESoc() != 1 && !FInsert) ExisteAlteracaoAmbiente();
    return "";
}
