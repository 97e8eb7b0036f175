// The user's findings list.
#include "uInconsistencias_QDR.h"

#include <algorithm>

TInconsistencias_QDR::TInconsistencias_QDR(TComponent* prOwner) : TComponent(prOwner) {}

bool TInconsistencias_QDR::Adiciona(TTipoItemInconsistencia prTipo, const std::string& prCabecalho,
                                    const std::string& prDescricao, const TIndexFieldsKey& prChaves) {
    if (Count() >= FLimite) {
        ++FRecusadas;
        return false;
    }
    auto item = std::make_unique<TItemInconsistencia>();
    item->FTipo = prTipo;
    item->FCabecalho = prCabecalho;
    item->FDescricao = prDescricao;
    item->FChaves = prChaves;
    FItens.push_back(std::move(item));
    return true;
}

bool TInconsistencias_QDR::Add_Erro(const std::string& prDescricao, const TIndexFieldsKey& prChaves) {
    return Adiciona(tiiErro, "", prDescricao, prChaves);
}
bool TInconsistencias_QDR::Add_Erro(const std::string& prCabecalho, const std::string& prDescricao) {
    return Adiciona(tiiErro, prCabecalho, prDescricao, {});
}
bool TInconsistencias_QDR::Add_Erro(const std::string& prDescricao) {
    return Adiciona(tiiErro, "", prDescricao, {});
}

bool TInconsistencias_QDR::Add_Atencao(const std::string& prDescricao, const TIndexFieldsKey& prChaves) {
    return Adiciona(tiiAtencao, "", prDescricao, prChaves);
}
bool TInconsistencias_QDR::Add_Atencao(const std::string& prCabecalho, const std::string& prDescricao) {
    return Adiciona(tiiAtencao, prCabecalho, prDescricao, {});
}
bool TInconsistencias_QDR::Add_Atencao(const std::string& prDescricao) {
    return Adiciona(tiiAtencao, "", prDescricao, {});
}

bool TInconsistencias_QDR::Add_Informativo(const std::string& prDescricao, const TIndexFieldsKey& prChaves) {
    return Adiciona(tiiInformativo, "", prDescricao, prChaves);
}
bool TInconsistencias_QDR::Add_Informativo(const std::string& prCabecalho, const std::string& prDescricao) {
    return Adiciona(tiiInformativo, prCabecalho, prDescricao, {});
}
bool TInconsistencias_QDR::Add_Informativo(const std::string& prDescricao) {
    return Adiciona(tiiInformativo, "", prDescricao, {});
}

TItemInconsistencia* TInconsistencias_QDR::getItemObjeto(int prIndice) const {
    if (prIndice < 0 || prIndice >= Count())
        throw EListError("Índice da lista de inconsistências fora dos limites (" + std::to_string(prIndice) + ")");
    return FItens[static_cast<size_t>(prIndice)].get();
}

int TInconsistencias_QDR::QuantidadeDoTipo(TTipoItemInconsistencia prTipo) const {
    return static_cast<int>(
        std::count_if(FItens.begin(), FItens.end(), [&](const auto& i) { return i->FTipo == prTipo; }));
}

void TInconsistencias_QDR::Clear() {
    FItens.clear();
    FRecusadas = 0;
}

void TInconsistencias_QDR::SetLimiteQuantidadeInconsistencias(int prLimite) {
    FLimite = std::max(prLimite, 0);
}

bool TInconsistencias_QDR::MostraAchado(const std::string& prIdentidade) const {
    if (prIdentidade.empty()) return false;
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->FIdentidade == prIdentidade) return true;
    return false;
}
