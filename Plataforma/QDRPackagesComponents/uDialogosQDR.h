// The host's dialogs (MsgOK, DlgConfSimNao, MsgSimNao, DlgInfOk, MessageDlgQDR) and the
// one interface behind them and behind the progress window. The host program installs a
// terminal form of it, tests a scripted one; with none installed, or in a service run, no
// one is asked: every dialog gets its default answer at once and nothing blocks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "../VCL/Controls.h"

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn {
    mbYes,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp,
    mbClose
};
// A set of buttons: shown in the order of TMsgDlgBtn whatever order it is written in.
using TMsgDlgButtons = std::vector<TMsgDlgBtn>;

// Modal results: the ones of the form model (mrOk, mrYes, mrNo, …).

int ModalResultDoBotao(TMsgDlgBtn prBotao);
// The standard caption of a button ("Sim", "Não", "OK", "Cancelar", ...).
std::string LegendaDoBotao(TMsgDlgBtn prBotao);
// The text without the "^" marks that tell the host dialog which words to highlight.
std::string TextoSemMarcas(const std::string& prTexto);

// One dialog as it reaches the interface.
struct TDialogoQDR {
    std::string Funcao;  // the host function that showed it ("DlgConfSimNao", ...)
    TMsgDlgType Tipo = mtInformation;
    std::string Texto;                  // "#SISTEMA#" already replaced; "^" marks kept
    TMsgDlgButtons Botoes;              // in display order, no repeats
    std::vector<std::string> Legendas;  // captions per button when the caller gave its own
    int Padrao = mrOk;                  // the answer when no one answers
    int Resposta = mrNone;              // the answer given
    bool Interativo = true;             // false when answered without asking anyone
};

// What a progress window shows; sent on every change and once more when it is finalised.
struct TEstadoProgresso {
    int Janela = 0;  // tells windows apart (one number per window in the process)
    int Tipo = 0;    // the window's TTipoStatusProcesso
    std::string Caption;
    std::string TextoPrimario;
    int PosicaoPrimario = 0;
    int TotalPrimario = 100;
    std::string TextoSecundario;
    int PosicaoSecundario = 0;
    int TotalSecundario = 100;
    bool Finalizado = false;
};

class TDialogosQDR {
public:
    virtual ~TDialogosQDR() = default;
    // Asks the user and returns the modal result of the button chosen. May wait for the user.
    virtual int Perguntar(const TDialogoQDR& prDialogo) = 0;
    // A dialog answered without asking (service run): for the record only, never waits.
    virtual void Registrar(const TDialogoQDR& prDialogo) { (void)prDialogo; }
    // A progress window changed or was finalised. Never waits.
    virtual void Progresso(const TEstadoProgresso& prEstado) { (void)prEstado; }

    // The interface in use (nullptr: none) and its replacement; Instalar returns the previous
    // one. The caller keeps ownership of what it installs.
    static TDialogosQDR* Atual();
    // Dialogs shown (asked or answered without asking) since the process started: a run that
    // asked something depended on its answer.
    static uint64_t Mostrados();
    static TDialogosQDR* Instalar(TDialogosQDR* prInterface);

    // Installs an interface for the length of a scope and puts the previous one back.
    class TInstalacao {
    public:
        explicit TInstalacao(TDialogosQDR* prInterface) : FAnterior(Instalar(prInterface)) {}
        ~TInstalacao() { Instalar(FAnterior); }
        TInstalacao(const TInstalacao&) = delete;
        TInstalacao& operator=(const TInstalacao&) = delete;

    private:
        TDialogosQDR* FAnterior;
    };
};

// The answer a dialog with these buttons gets when no one answers: the one that changes
// nothing (Cancel, else No, else OK, else the first button).
int RespostaPadrao(const TMsgDlgButtons& prBotoes);

// Shows a dialog through the installed interface (or answers its default) and returns the
// answer. Fills in the display order of the buttons, the default answer and the product name.
int MostrarDialogoQDR(TDialogoQDR prDialogo);

// Plain notice with an OK button.
void MsgOK(const std::string& prTexto);
// Yes/no question; mrYes or mrNo.
int DlgConfSimNao(const std::string& prTexto);
// Yes/no question; true for yes.
bool MsgSimNao(const std::string& prTexto);
// Information notice with an OK button.
void DlgInfOk(const std::string& prTexto);
// General dialog: its type, its buttons and the host's help context (unused here); the
// answer is the modal result of the button chosen.
int MessageDlgQDR(const std::string& prTexto, TMsgDlgType prTipo, const TMsgDlgButtons& prBotoes, int prAjuda);
// The same with a caption of the caller's for each button, in display order ("&" before the
// accelerator letter, as "&Substituir").
int MessageDlgQDR(const std::string& prTexto, TMsgDlgType prTipo, const TMsgDlgButtons& prBotoes, int prAjuda,
                  const std::vector<std::string>& prLegendas);
