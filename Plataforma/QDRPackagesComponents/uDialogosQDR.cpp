// Dialog functions of the host over the installed interface.
#include "uDialogosQDR.h"

#include <algorithm>
#include <atomic>

#include "uContextoHost.h"

namespace {

TDialogosQDR* gInterface = nullptr;
std::atomic<uint64_t> sMostrados{0};

TDialogoQDR NovoDialogo(const char* prFuncao, TMsgDlgType prTipo, const std::string& prTexto, TMsgDlgButtons prBotoes) {
    TDialogoQDR d;
    d.Funcao = prFuncao;
    d.Tipo = prTipo;
    d.Texto = prTexto;
    d.Botoes = std::move(prBotoes);
    return d;
}

}  // namespace

int ModalResultDoBotao(TMsgDlgBtn prBotao) {
    switch (prBotao) {
        case mbYes:
            return mrYes;
        case mbNo:
            return mrNo;
        case mbOK:
            return mrOk;
        case mbCancel:
            return mrCancel;
        case mbAbort:
            return mrAbort;
        case mbRetry:
            return mrRetry;
        case mbIgnore:
            return mrIgnore;
        case mbAll:
            return mrAll;
        case mbNoToAll:
            return mrNoToAll;
        case mbYesToAll:
            return mrYesToAll;
        case mbHelp:
            return mrHelp;
        case mbClose:
            return mrClose;
    }
    return mrNone;
}

std::string LegendaDoBotao(TMsgDlgBtn prBotao) {
    switch (prBotao) {
        case mbYes:
            return "Sim";
        case mbNo:
            return "Não";
        case mbOK:
            return "OK";
        case mbCancel:
            return "Cancelar";
        case mbAbort:
            return "Abortar";
        case mbRetry:
            return "Repetir";
        case mbIgnore:
            return "Ignorar";
        case mbAll:
            return "Todos";
        case mbNoToAll:
            return "Não para todos";
        case mbYesToAll:
            return "Sim para todos";
        case mbHelp:
            return "Ajuda";
        case mbClose:
            return "Fechar";
    }
    return "";
}

std::string TextoSemMarcas(const std::string& prTexto) {
    std::string r = prTexto;
    r.erase(std::remove(r.begin(), r.end(), '^'), r.end());
    return r;
}

TDialogosQDR* TDialogosQDR::Atual() {
    return gInterface;
}

uint64_t TDialogosQDR::Mostrados() {
    return sMostrados.load();
}

TDialogosQDR* TDialogosQDR::Instalar(TDialogosQDR* prInterface) {
    TDialogosQDR* wAnterior = gInterface;
    gInterface = prInterface;
    return wAnterior;
}

int RespostaPadrao(const TMsgDlgButtons& prBotoes) {
    for (TMsgDlgBtn b : {mbCancel, mbNo, mbOK})
        if (std::find(prBotoes.begin(), prBotoes.end(), b) != prBotoes.end()) return ModalResultDoBotao(b);
    return prBotoes.empty() ? mrOk : ModalResultDoBotao(prBotoes.front());
}

int MostrarDialogoQDR(TDialogoQDR prDialogo) {
    ++sMostrados;
    std::sort(prDialogo.Botoes.begin(), prDialogo.Botoes.end());
    prDialogo.Botoes.erase(std::unique(prDialogo.Botoes.begin(), prDialogo.Botoes.end()), prDialogo.Botoes.end());
    if (prDialogo.Botoes.empty()) prDialogo.Botoes.push_back(mbOK);
    prDialogo.Texto = ContextoHost().SubstituiNomeSistema(prDialogo.Texto);
    prDialogo.Padrao = RespostaPadrao(prDialogo.Botoes);

    TDialogosQDR* wInterface = TDialogosQDR::Atual();
    if (!wInterface || ContextoHost().SemInteracao()) {
        // Nobody to ask: a service must never stop on a dialog.
        prDialogo.Interativo = false;
        prDialogo.Resposta = prDialogo.Padrao;
        if (wInterface) wInterface->Registrar(prDialogo);
        return prDialogo.Resposta;
    }
    return wInterface->Perguntar(prDialogo);
}

void MsgOK(const std::string& prTexto) {
    MostrarDialogoQDR(NovoDialogo("MsgOK", mtInformation, prTexto, {mbOK}));
}

int DlgConfSimNao(const std::string& prTexto) {
    return MostrarDialogoQDR(NovoDialogo("DlgConfSimNao", mtConfirmation, prTexto, {mbYes, mbNo}));
}

bool MsgSimNao(const std::string& prTexto) {
    return MostrarDialogoQDR(NovoDialogo("MsgSimNao", mtConfirmation, prTexto, {mbYes, mbNo})) == mrYes;
}

void DlgInfOk(const std::string& prTexto) {
    MostrarDialogoQDR(NovoDialogo("DlgInfOk", mtInformation, prTexto, {mbOK}));
}

int MessageDlgQDR(const std::string& prTexto, TMsgDlgType prTipo, const TMsgDlgButtons& prBotoes, int prAjuda) {
    (void)prAjuda;  // no help files here
    return MostrarDialogoQDR(NovoDialogo("MessageDlgQDR", prTipo, prTexto, prBotoes));
}

int MessageDlgQDR(const std::string& prTexto, TMsgDlgType prTipo, const TMsgDlgButtons& prBotoes, int prAjuda,
                  const std::vector<std::string>& prLegendas) {
    (void)prAjuda;
    TDialogoQDR d = NovoDialogo("MessageDlgQDR", prTipo, prTexto, prBotoes);
    d.Legendas = prLegendas;
    return MostrarDialogoQDR(d);
}
