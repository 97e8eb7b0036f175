// The simple base form, the grid and the form-class registry.
#include "uFrSimples_QDR.h"

#include <map>
#include <mutex>

namespace {

// Function-local: forms register from static objects of other units, in any order.
std::map<std::string, TClasseRegistrada>& Registro() {
    static std::map<std::string, TClasseRegistrada> wRegistro;  // upper-case name -> entry
    return wRegistro;
}

std::mutex& TravaRegistro() {
    static std::mutex wTrava;
    return wTrava;
}

}  // namespace

void TfrSimples_QDR::SetListaObj(const std::vector<TObject*>& /*prLista*/) {}

int TDBGrid_QDR::SelectedRow() const {
    return FDataSet ? FDataSet->RecNo() : 0;
}

int TDBGrid_QDR::AddColumn(const std::string& prFieldName, const std::string& prTitle) {
    FColumns.push_back(TColumn{prFieldName, prTitle.empty() ? prFieldName : prTitle, false, true});
    return static_cast<int>(FColumns.size()) - 1;
}

int TDBGrid_QDR::SelectedIndex() const {
    return FSelectedIndex >= 0 && FSelectedIndex < static_cast<int>(FColumns.size()) ? FSelectedIndex : -1;
}

void TDBGrid_QDR::SetSelectedIndex(int prIndice) {
    FSelectedIndex = prIndice;
}

std::string TDBGrid_QDR::SelectedField() const {
    const int i = SelectedIndex();
    return i < 0 ? std::string() : FColumns[static_cast<size_t>(i)].FieldName;
}

void TDBGrid_QDR::TitleClick(int prIndice) {
    if (prIndice < 0 || prIndice >= static_cast<int>(FColumns.size())) return;
    if (OnTitleClick) OnTitleClick(FColumns[static_cast<size_t>(prIndice)]);
}

void RegisterClass(const std::string& prNome, TFabricaFormulario prFabrica) {
    if (Trim(prNome).empty() || !prFabrica) throw Exception("Registro de classe sem nome ou sem construtor");
    std::lock_guard<std::mutex> wTrava(TravaRegistro());
    const std::string wChave = UpperCase(prNome);
    if (Registro().count(wChave)) throw Exception("Classe " + prNome + " já registrada");
    Registro().emplace(wChave, TClasseRegistrada{prNome, std::move(prFabrica)});
}

void UnRegisterClass(const std::string& prNome) {
    std::lock_guard<std::mutex> wTrava(TravaRegistro());
    Registro().erase(UpperCase(prNome));
}

TClasseRegistrada ProcuraClasse(const std::string& prNome) {
    std::lock_guard<std::mutex> wTrava(TravaRegistro());
    const auto p = Registro().find(UpperCase(prNome));
    return p == Registro().end() ? TClasseRegistrada() : p->second;
}

TFabricaFormulario FindClass(const std::string& prNome) {
    return ProcuraClasse(prNome).Fabrica;
}

TRegistroFormulario::TRegistroFormulario(const std::string& prNome, TFabricaFormulario prFabrica) : FNome(prNome) {
    RegisterClass(prNome, std::move(prFabrica));
}

TRegistroFormulario::~TRegistroFormulario() {
    UnRegisterClass(FNome);
}
