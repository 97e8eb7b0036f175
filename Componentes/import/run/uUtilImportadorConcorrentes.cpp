// The script runner and the shared value functions.
#include "uUtilImportadorConcorrentes.h"

TImportadorQDR::TImportadorQDR(TComponent* prOwner) : TComponent(prOwner), RAI(new TParserProgram(this)) {}

TImportadorQDR::~TImportadorQDR() = default;

bool TImportadorQDR::LoadScript(const std::string& prScript) {
    RAI->Programa().LoadFromFile(prScript);
    return true;
}

void pInicializaBarra(const std::string& prTitulo, const std::string& prDescr) {
    (void)prTitulo;
    (void)prDescr;
}

void pFinalizaBarra() {}

std::string fVarStr(const Variant& prVar) { return prVar.IsNullOrEmpty() ? std::string() : prVar.AsString(); }

std::string fStringPuro(const std::string& prStr) { return prStr; }

Currency pFiltraNumero(const std::string& prNum) {
    Currency c;
    fFiltraNumeroValido(prNum, c);
    return c;
}

bool fFiltraNumeroValido(const std::string& prNum, Currency& prValor) {
    (void)prNum;
    prValor = Currency();
    return false;
}
