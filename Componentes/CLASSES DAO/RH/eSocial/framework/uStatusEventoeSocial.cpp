// Texts and transitions of the event-row statuses.
#include "uStatusEventoeSocial.h"

namespace {

struct TNomeStatus {
    TStatusEvento Status;
    const char* Descricao;
};

const TNomeStatus cNomes[] = {
    {TStatusEvento::seRetido, "retido"},
    {TStatusEvento::seAEnviar, "a enviar"},
    {TStatusEvento::seEnviado, "enviado"},
    {TStatusEvento::seIntegrado, "integrado"},
    {TStatusEvento::seSelecionado, "selecionado"},
    {TStatusEvento::seAExcluir, "a excluir"},
    {TStatusEvento::seExcluido, "excluído"},
    {TStatusEvento::seSubstituido, "substituído"},
    {TStatusEvento::seExcluidoAposIntegracao, "excluído após integração"},
    {TStatusEvento::seSubstituidoPendente, "substituído pendente"},
    {TStatusEvento::seAguardandoCadastro, "aguardando cadastro"},
    {TStatusEvento::seEmTransmissao, "em transmissão"},
    {TStatusEvento::seSubstituidoEmTransmissao, "substituído em transmissão"},
};

}  // namespace

const std::vector<TStatusEvento>& TodosStatusEvento() {
    static const std::vector<TStatusEvento> w = [] {
        std::vector<TStatusEvento> v;
        for (const TNomeStatus& n : cNomes) v.push_back(n.Status);
        return v;
    }();
    return w;
}

bool TryStatusEvento(int prValor, TStatusEvento& prStatus) {
    for (const TNomeStatus& n : cNomes)
        if (ValorStatus(n.Status) == prValor) {
            prStatus = n.Status;
            return true;
        }
    return false;
}

std::string DescricaoStatusEvento(TStatusEvento prStatus) {
    for (const TNomeStatus& n : cNomes)
        if (n.Status == prStatus) return n.Descricao;
    return "";
}

std::string DescricaoStatusEvento(int prValor) {
    TStatusEvento w;
    return TryStatusEvento(prValor, w) ? DescricaoStatusEvento(w) : std::string();
}

bool TryStatusEventoPorDescricao(const std::string& prTexto, TStatusEvento& prStatus) {
    for (const TNomeStatus& n : cNomes)
        if (prTexto == n.Descricao) {
            prStatus = n.Status;
            return true;
        }
    return false;
}

bool EhSubstituido(TStatusEvento prStatus) {
    return prStatus == TStatusEvento::seSubstituido || prStatus == TStatusEvento::seSubstituidoPendente ||
           prStatus == TStatusEvento::seSubstituidoEmTransmissao;
}

bool EhEnviadoOuIntegrado(int prStatus) {
    return prStatus == ValorStatus(TStatusEvento::seEnviado) || prStatus == ValorStatus(TStatusEvento::seIntegrado);
}

const std::vector<TStatusEvento>& StatusSubstituiveis() {
    static const std::vector<TStatusEvento> w{TStatusEvento::seAEnviar, TStatusEvento::seAExcluir,
                                              TStatusEvento::seAguardandoCadastro, TStatusEvento::seEmTransmissao};
    return w;
}

const std::vector<TStatusEvento>& StatusDescartaveis() {
    static const std::vector<TStatusEvento> w{TStatusEvento::seRetido, TStatusEvento::seSubstituidoPendente};
    return w;
}

TStatusEvento StatusAoSubstituir(TStatusEvento prStatus) {
    switch (prStatus) {
        case TStatusEvento::seAExcluir:
            return TStatusEvento::seSubstituido;
        case TStatusEvento::seEmTransmissao:
            return TStatusEvento::seSubstituidoEmTransmissao;
        default:
            return TStatusEvento::seSubstituidoPendente;
    }
}

std::string StatusSQL(TStatusEvento prStatus) {
    return std::to_string(ValorStatus(prStatus));
}

std::string ListaStatusSQL(const std::vector<TStatusEvento>& prStatus) {
    std::string w;
    for (TStatusEvento s : prStatus) w += (w.empty() ? "" : ", ") + StatusSQL(s);
    return "(" + w + ")";
}

std::string ListaStatusSQL(std::initializer_list<TStatusEvento> prStatus) {
    return ListaStatusSQL(std::vector<TStatusEvento>(prStatus));
}
