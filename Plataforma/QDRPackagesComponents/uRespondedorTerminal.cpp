// Terminal dialogs and progress bar.
#include "uRespondedorTerminal.h"

#include <unistd.h>

#include <algorithm>
#include <istream>
#include <ostream>

#include "../VCL/SysUtils.h"
#include "uStatusProcesso.h"
#include "uStringUtil_QDR.h"

namespace {

const char* NomeTipo(TMsgDlgType prTipo) {
    switch (prTipo) {
        case mtWarning:
            return "Atenção";
        case mtError:
            return "Erro";
        case mtInformation:
            return "Informação";
        case mtConfirmation:
            return "Confirmação";
        case mtCustom:
            break;
    }
    return "Mensagem";
}

std::string Legenda(const TDialogoQDR& prDialogo, size_t prIndice) {
    if (prIndice < prDialogo.Legendas.size()) return prDialogo.Legendas[prIndice];
    return LegendaDoBotao(prDialogo.Botoes[prIndice]);
}

std::string SemAceleradores(const std::string& prLegenda) {
    std::string r = TextoParaTerminal(prLegenda, true);
    r.erase(std::remove(r.begin(), r.end(), '&'), r.end());
    return r;
}

// The accelerator letter: the one after "&", else the first letter.
std::string Acelerador(const std::string& prLegenda) {
    const size_t p = prLegenda.find('&');
    const std::string wBase = p != std::string::npos ? prLegenda.substr(p + 1) : prLegenda;
    return wBase.empty() ? "" : UpperCase(wBase.substr(0, 1));
}

// A dialog's text breaks its lines with "\r" (or "\r\n"), as the desktop's message boxes do:
// on the terminal each is a new line, never a return that writes the next line over this one.
std::string LinhasDoDialogo(const std::string& prTexto) {
    std::string w;
    w.reserve(prTexto.size());
    for (size_t i = 0; i < prTexto.size(); ++i) {
        if (prTexto[i] != '\r') {
            w += prTexto[i];
            continue;
        }
        w += '\n';
        if (i + 1 < prTexto.size() && prTexto[i + 1] == '\n') ++i;
    }
    return w;
}

bool Tem(const TDialogoQDR& prDialogo, TMsgDlgBtn prBotao) {
    return std::find(prDialogo.Botoes.begin(), prDialogo.Botoes.end(), prBotao) != prDialogo.Botoes.end();
}

// The tenth of prTotal that prPosicao reached (0 to 10; 0 without a total).
int Decimo(int prPosicao, int prTotal) {
    return prTotal > 0 ? std::clamp(static_cast<int>(int64_t{prPosicao} * 10 / prTotal), 0, 10) : 0;
}

std::string Barra(int prPosicao, int prTotal) {
    const int cLargura = 20;
    const int wCheios = prTotal > 0 ? std::clamp(prPosicao * cLargura / prTotal, 0, cLargura) : 0;
    return "[" + std::string(static_cast<size_t>(wCheios), '#') +
           std::string(static_cast<size_t>(cLargura - wCheios), '.') + "] " + IntToStr(prPosicao) + "/" +
           IntToStr(prTotal);
}

}  // namespace

TRespondedorTerminal::TRespondedorTerminal(std::istream& prEntrada, std::ostream& prSaida, TRespostaLote prLote,
                                           TModoProgresso prModo)
    : FEntrada(prEntrada), FSaida(prSaida), FLote(prLote), FModo(prModo) {}

TModoProgresso TRespondedorTerminal::ModoDaSaida(int prDescritor) {
    return isatty(prDescritor) ? TModoProgresso::mpBarra : TModoProgresso::mpLinhas;
}

TRespostaLote TRespondedorTerminal::RespostaDosArgumentos(const std::vector<std::string>& prArgumentos) {
    TRespostaLote r = TRespostaLote::rlInterativo;
    for (const std::string& a : prArgumentos) {
        if (a == "--sim") r = TRespostaLote::rlSim;
        if (a == "--nao") r = TRespostaLote::rlNao;
    }
    return r;
}

void TRespondedorTerminal::EncerraLinhaProgresso() {
    if (!FLinhaProgressoAberta) return;
    FSaida << "\n";
    FLinhaProgressoAberta = false;
}

void TRespondedorTerminal::Mostra(const TDialogoQDR& prDialogo) {
    EncerraLinhaProgresso();
    FSaida << "[" << NomeTipo(prDialogo.Tipo) << "] "
           << TextoParaTerminal(LinhasDoDialogo(TextoSemMarcas(prDialogo.Texto))) << "\n";
}

int TRespondedorTerminal::Perguntar(const TDialogoQDR& prDialogo) {
    Mostra(prDialogo);
    if (prDialogo.Botoes.size() <= 1) return prDialogo.Botoes.empty() ? mrOk : ModalResultDoBotao(prDialogo.Botoes[0]);

    if (FLote != TRespostaLote::rlInterativo) {
        int r = prDialogo.Padrao;
        if (FLote == TRespostaLote::rlSim) r = Tem(prDialogo, mbYes) ? mrYes : Tem(prDialogo, mbOK) ? mrOk : r;
        if (FLote == TRespostaLote::rlNao) r = Tem(prDialogo, mbNo) ? mrNo : Tem(prDialogo, mbCancel) ? mrCancel : r;
        for (size_t i = 0; i < prDialogo.Botoes.size(); ++i)
            if (ModalResultDoBotao(prDialogo.Botoes[i]) == r)
                FSaida << "> " << SemAceleradores(Legenda(prDialogo, i)) << "\n";
        return r;
    }

    for (;;) {
        for (size_t i = 0; i < prDialogo.Botoes.size(); ++i)
            FSaida << "  " << (i + 1) << ") " << SemAceleradores(Legenda(prDialogo, i)) << "\n";
        FSaida << "> " << std::flush;
        std::string wLinha;
        if (!std::getline(FEntrada, wLinha)) {
            FSaida << "\n";
            return prDialogo.Padrao;  // no more input: nobody will answer
        }
        const std::string wResposta = UpperCase(Trim(wLinha));
        for (size_t i = 0; i < prDialogo.Botoes.size(); ++i) {
            const std::string wLegenda = Legenda(prDialogo, i);
            if (wResposta == IntToStr(static_cast<int64_t>(i + 1)) ||
                wResposta == UpperCase(SemAceleradores(wLegenda)) || wResposta == Acelerador(wLegenda))
                return ModalResultDoBotao(prDialogo.Botoes[i]);
        }
        FSaida << "Resposta não reconhecida.\n";
    }
}

void TRespondedorTerminal::Registrar(const TDialogoQDR& prDialogo) {
    Mostra(prDialogo);
}

void TRespondedorTerminal::Progresso(const TEstadoProgresso& prEstado) {
    const bool wBarra = FModo == TModoProgresso::mpBarra;
    if (prEstado.Finalizado && wBarra) {
        EncerraLinhaProgresso();
        return;
    }
    // Texts of the database (names, descriptions) may hold control characters and escapes.
    std::string wLinha = TextoParaTerminal(prEstado.Caption, true);
    auto Parte = [&wLinha, wBarra](const std::string& prTexto, int prPosicao, int prTotal) {
        if (!wLinha.empty()) wLinha += " | ";
        wLinha += prTexto + (prTexto.empty() ? "" : " ") +
                  (wBarra ? Barra(prPosicao, prTotal) : IntToStr(prPosicao) + "/" + IntToStr(prTotal));
    };
    Parte(TextoParaTerminal(TextoSemMarcas(prEstado.TextoPrimario), true), prEstado.PosicaoPrimario,
          prEstado.TotalPrimario);
    // A secondary line not started yet (no text, no step) has no count to show in a written line:
    // its total is not known before the run's first item.
    const bool wSecundarioNaoIniciado = prEstado.TextoSecundario.empty() && prEstado.PosicaoSecundario == 0;
    if (prEstado.Tipo == tspDoubleProgress && (wBarra || !wSecundarioNaoIniciado))
        Parte(TextoParaTerminal(TextoSemMarcas(prEstado.TextoSecundario), true), prEstado.PosicaoSecundario,
              prEstado.TotalSecundario);
    if (!wBarra) {
        ProgressoEmLinhas(prEstado, wLinha);
        return;
    }
    // Redrawn in place; the line is cleared to the end so a shorter text leaves nothing behind.
    FSaida << "\r" << wLinha << "\x1b[K" << std::flush;
    FLinhaProgressoAberta = true;
}

// A line when the window opens or changes caption, when its primary line reaches another tenth
// (or its secondary line, while the primary has not moved: one company's workers) and when it
// ends; the steps between go unwritten.
void TRespondedorTerminal::ProgressoEmLinhas(const TEstadoProgresso& prEstado, const std::string& prLinha) {
    const int wPrimario = Decimo(prEstado.PosicaoPrimario, prEstado.TotalPrimario);
    const int wSecundario =
        prEstado.Tipo == tspDoubleProgress ? Decimo(prEstado.PosicaoSecundario, prEstado.TotalSecundario) : 0;
    const auto i = FLinhas.find(prEstado.Janela);
    if (i == FLinhas.end()) {
        if (prEstado.Finalizado) return;  // closed before it showed anything
        FLinhas[prEstado.Janela] = {prEstado.Caption, prEstado.PosicaoPrimario, false, wPrimario, wSecundario};
        FSaida << prLinha << "\n" << std::flush;
        return;
    }
    if (prEstado.Finalizado) {
        FSaida << prLinha << " (concluído)\n" << std::flush;
        FLinhas.erase(i);
        return;
    }
    TLinhasProgresso& s = i->second;
    bool wEscreve = prEstado.Caption != s.Caption;
    s.Caption = prEstado.Caption;
    s.PrimarioMoveu = s.PrimarioMoveu || prEstado.PosicaoPrimario != s.InicioPrimario;
    if (wPrimario > s.DecimoPrimario) {
        s.DecimoPrimario = wPrimario;
        wEscreve = true;
    }
    if (!s.PrimarioMoveu && wSecundario > s.DecimoSecundario) {
        s.DecimoSecundario = wSecundario;
        wEscreve = true;
    }
    if (wEscreve) FSaida << prLinha << "\n" << std::flush;
}
