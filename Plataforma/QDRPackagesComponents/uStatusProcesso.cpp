// Progress window state and its hand-over to the dialog interface.
#include "uStatusProcesso.h"

#include "uContextoHost.h"

namespace {
int gProximaJanela = 0;
}

TfrStatusProcesso::TfrStatusProcesso(TComponent* prOwner, TTipoStatusProcesso prTipo)
    : TComponent(prOwner), FTipo(prTipo) {
    FEstado.Janela = ++gProximaJanela;
    FEstado.Tipo = prTipo;
}

TfrStatusProcesso::~TfrStatusProcesso() {
    if (!FEstado.Finalizado) Finalizar();
}

TfrStatusProcesso* TfrStatusProcesso::createStatusProcess(TComponent* prForm, TTipoStatusProcesso prTipo) {
    return new TfrStatusProcesso(prForm, prTipo);
}

void TfrStatusProcesso::Notifica() {
    if (TDialogosQDR* wInterface = TDialogosQDR::Atual()) wInterface->Progresso(FEstado);
}

void TfrStatusProcesso::SetCaption(const std::string& prCaption) {
    if (FEstado.Finalizado) return;
    FEstado.Caption = ContextoHost().SubstituiNomeSistema(prCaption);
    Notifica();
}

void TfrStatusProcesso::Abrir(const std::string& prCaption, int prTotalPrimario) {
    if (FEstado.Finalizado) return;
    FEstado.Caption = ContextoHost().SubstituiNomeSistema(prCaption);
    FEstado.TotalPrimario = prTotalPrimario;
    Notifica();
}

void TfrStatusProcesso::SetTextoPrimario(const std::string& prTexto) {
    SetPrimario(prTexto, FEstado.PosicaoPrimario, FEstado.TotalPrimario);
}

void TfrStatusProcesso::SetPosicaoPrimario(int prPosicao) {
    SetPrimario(FEstado.TextoPrimario, prPosicao, FEstado.TotalPrimario);
}

void TfrStatusProcesso::SetTotalPrimario(int prTotal) {
    SetPrimario(FEstado.TextoPrimario, FEstado.PosicaoPrimario, prTotal);
}

void TfrStatusProcesso::SetPrimario(const std::string& prTexto, int prPosicao, int prTotal) {
    if (FEstado.Finalizado) return;
    FEstado.TextoPrimario = ContextoHost().SubstituiNomeSistema(prTexto);
    FEstado.PosicaoPrimario = prPosicao;
    FEstado.TotalPrimario = prTotal;
    Notifica();
}

void TfrStatusProcesso::SetTextoSecundario(const std::string& prTexto) {
    SetSecundario(prTexto, FEstado.PosicaoSecundario, FEstado.TotalSecundario);
}

void TfrStatusProcesso::SetPosicaoSecundario(int prPosicao) {
    SetSecundario(FEstado.TextoSecundario, prPosicao, FEstado.TotalSecundario);
}

void TfrStatusProcesso::SetTotalSecundario(int prTotal) {
    SetSecundario(FEstado.TextoSecundario, FEstado.PosicaoSecundario, prTotal);
}

void TfrStatusProcesso::SetSecundario(const std::string& prTexto, int prPosicao, int prTotal) {
    if (FEstado.Finalizado) return;
    FEstado.TextoSecundario = ContextoHost().SubstituiNomeSistema(prTexto);
    FEstado.PosicaoSecundario = prPosicao;
    FEstado.TotalSecundario = prTotal;
    Notifica();
}

void TfrStatusProcesso::Update() {
    if (!FEstado.Finalizado) Notifica();
}

void TfrStatusProcesso::Finalizar() {
    if (FEstado.Finalizado) return;
    FEstado.Finalizado = true;
    Notifica();
}
