// The dialog interface of the host program on a terminal: a notice is printed, a question
// is answered at the prompt (or by the batch answer given on the command line, --sim or
// --nao) and a progress window is drawn as a bar on one line redrawn in place; where the
// output is not a terminal (a pipe, a log file) it is a few plain lines instead: at its start,
// at each tenth of the way and at its end. Texts are shown without the "^" highlight marks.
#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "uDialogosQDR.h"

enum class TRespostaLote { rlInterativo, rlSim, rlNao };
enum class TModoProgresso { mpBarra, mpLinhas };

class TRespondedorTerminal : public TDialogosQDR {
public:
    TRespondedorTerminal(std::istream& prEntrada, std::ostream& prSaida,
                         TRespostaLote prLote = TRespostaLote::rlInterativo,
                         TModoProgresso prModo = TModoProgresso::mpBarra);

    // mpBarra when prDescritor is a terminal, mpLinhas otherwise.
    static TModoProgresso ModoDaSaida(int prDescritor);
    // rlSim for "--sim", rlNao for "--nao" among the arguments (the last one given wins).
    static TRespostaLote RespostaDosArgumentos(const std::vector<std::string>& prArgumentos);

    int Perguntar(const TDialogoQDR& prDialogo) override;
    void Registrar(const TDialogoQDR& prDialogo) override;
    void Progresso(const TEstadoProgresso& prEstado) override;

private:
    void Mostra(const TDialogoQDR& prDialogo);
    void EncerraLinhaProgresso();
    void ProgressoEmLinhas(const TEstadoProgresso& prEstado, const std::string& prLinha);
    // What was written of an open progress window, in lines.
    struct TLinhasProgresso {
        std::string Caption;
        int InicioPrimario = 0;
        bool PrimarioMoveu = false;  // then only the primary line's tenths are written
        int DecimoPrimario = 0;
        int DecimoSecundario = 0;
    };
    std::istream& FEntrada;
    std::ostream& FSaida;
    TRespostaLote FLote;
    TModoProgresso FModo;
    bool FLinhaProgressoAberta = false;
    std::map<int, TLinhasProgresso> FLinhas;  // by window
};
