// The host's progress window: a caption and up to two lines (primary and secondary), each
// with a text and a position out of a total. Every change goes to the installed dialog
// interface (the terminal draws a bar, tests record it); finalising closes the window.
#pragma once

#include <string>

#include "../VCL/Classes.h"
#include "uDialogosQDR.h"

// Window kinds, by the host's numbering: 2 one progress line, 4 two lines.
enum TTipoStatusProcesso { tspMensagem, tspAguarde, tspProgress, tspMensagemProgress, tspDoubleProgress };

class TfrStatusProcesso : public TComponent {
public:
    TfrStatusProcesso(TComponent* prOwner, TTipoStatusProcesso prTipo);
    // Finalises the window when the caller has not.
    ~TfrStatusProcesso() override;

    // A new window owned by prForm (which frees it unless the caller does first).
    static TfrStatusProcesso* createStatusProcess(TComponent* prForm, TTipoStatusProcesso prTipo);

    TTipoStatusProcesso Tipo() const { return FTipo; }
    void SetCaption(const std::string& prCaption);
    // The caption and the primary line's total in one change: the first line shown has both.
    void Abrir(const std::string& prCaption, int prTotalPrimario);
    void SetTextoPrimario(const std::string& prTexto);
    void SetPosicaoPrimario(int prPosicao);
    void SetTotalPrimario(int prTotal);
    void SetPrimario(const std::string& prTexto, int prPosicao, int prTotal);
    void SetTextoSecundario(const std::string& prTexto);
    void SetPosicaoSecundario(int prPosicao);
    void SetTotalSecundario(int prTotal);
    void SetSecundario(const std::string& prTexto, int prPosicao, int prTotal);
    // Repaints: sends the current state again.
    void Update();
    // Closes the window; later changes are ignored.
    void Finalizar();
    bool Finalizado() const { return FEstado.Finalizado; }
    const TEstadoProgresso& Estado() const { return FEstado; }

private:
    void Notifica();
    TTipoStatusProcesso FTipo;
    TEstadoProgresso FEstado;
};
