// Scripted answers and the record of what was shown.
#include "uRespondedorRoteirizado.h"

TRespondedorRoteirizado::TRespondedorRoteirizado() : FAnterior(TDialogosQDR::Instalar(this)) {}

TRespondedorRoteirizado::~TRespondedorRoteirizado() {
    TDialogosQDR::Instalar(FAnterior);
}

void TRespondedorRoteirizado::Responder(std::initializer_list<int> prModalResults) {
    FRespostas.insert(FRespostas.end(), prModalResults);
}

std::vector<std::string> TRespondedorRoteirizado::Textos() const {
    std::vector<std::string> r;
    for (const TDialogoQDR& d : FDialogos) r.push_back(d.Texto);
    return r;
}

void TRespondedorRoteirizado::Limpar() {
    FRespostas.clear();
    FDialogos.clear();
    FProgressos.clear();
}

int TRespondedorRoteirizado::Perguntar(const TDialogoQDR& prDialogo) {
    TDialogoQDR d = prDialogo;
    if (d.Botoes.size() <= 1) {
        d.Resposta = d.Botoes.empty() ? mrOk : ModalResultDoBotao(d.Botoes[0]);
    } else if (!FRespostas.empty()) {
        d.Resposta = FRespostas.front();
        FRespostas.pop_front();
    } else {
        d.Resposta = d.Padrao;
    }
    FDialogos.push_back(d);
    return d.Resposta;
}

void TRespondedorRoteirizado::Registrar(const TDialogoQDR& prDialogo) {
    FDialogos.push_back(prDialogo);
}

void TRespondedorRoteirizado::Progresso(const TEstadoProgresso& prEstado) {
    FProgressos.push_back(prEstado);
}
