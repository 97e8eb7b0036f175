// Dialogs and progress window: scripted answers and records, service runs that never
// wait, the terminal form with its prompt, batch answers and progress bar (or lines, off a
// terminal).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uDialogosQDR.h"
#include "QDRPackagesComponents/uRespondedorRoteirizado.h"
#include "QDRPackagesComponents/uRespondedorTerminal.h"
#include "QDRPackagesComponents/uStatusProcesso.h"

namespace {

// The carets are marks inside the text. The scripted record must keep them, since Texto is
// compared with this same string, while the terminal output must hold none, so a version without
// carets would leave both checks with nothing to prove.
const char* cPerguntaSST =
    "A configuração de eventos ^SST dessa empresa está como \"^Não informado\". Deseja habilitar a geração do "
    "evento ^ASO (^S-2220) para esta empresa?";

// Lines are counted as getline sees them: a final '\n' adds no empty line, so "a\nb\n" gives 2 and
// an empty text gives 0. The line limits checked further down depend on that.
std::vector<std::string> Dividir(const std::string& prTexto) {
    std::vector<std::string> wLinhas;
    std::istringstream wEntrada(prTexto);
    for (std::string l; std::getline(wEntrada, l);) wLinhas.push_back(l);
    return wLinhas;
}

class Dialogos : public ::testing::Test {
protected:
    // Held for the whole of each test, because the tests write the product name and service flags
    // into the global ContextoHost() and never put the old values back themselves.
    TContextoHost::TGuarda FGuarda;
};

}  // namespace

TEST_F(Dialogos, RespostasRoteirizadasNaOrdemETextosGravadosComMarcas) {
    TRespondedorRoteirizado wResp;
    // Two answers for three dialogs: mrYes goes to DlgConfSimNao and mrNo to MsgSimNao. The MsgOK
    // in between is recorded with mrOk, not with the scripted mrNo, which shows that it left the
    // queue alone.
    wResp.Responder({mrYes, mrNo});
    EXPECT_EQ(DlgConfSimNao(cPerguntaSST), mrYes);
    MsgOK("Você deve selecionar o tipo da importação antes de continuar!");  // one button: takes no answer
    EXPECT_FALSE(MsgSimNao("Existe um manual disponível para esta importação. Gostaria de exibi-lo?"));
    EXPECT_EQ(wResp.RespostasPendentes(), 0);

    // ASSERT rather than EXPECT, since the indexing below would run past the end of a shorter
    // list.
    ASSERT_EQ(wResp.Dialogos().size(), 3u);
    EXPECT_EQ(wResp.Dialogos()[0].Funcao, "DlgConfSimNao");
    EXPECT_EQ(wResp.Dialogos()[0].Texto, cPerguntaSST);
    EXPECT_EQ(wResp.Dialogos()[0].Tipo, mtConfirmation);
    EXPECT_EQ(wResp.Dialogos()[1].Funcao, "MsgOK");
    EXPECT_EQ(wResp.Dialogos()[1].Resposta, mrOk);
    EXPECT_EQ(wResp.Dialogos()[2].Resposta, mrNo);
    EXPECT_TRUE(wResp.Dialogos()[2].Interativo);
}

TEST_F(Dialogos, NomeDoProdutoNoTextoMostrado) {
    ContextoHost().NomeProduto = "Dorva Folha";
    TRespondedorRoteirizado wResp;
    // The #SISTEMA# token is replaced by NomeProduto before the text reaches the responder, so the
    // record holds the final wording.
    DlgInfOk("Para prosseguir a importação você deve abrir outro #SISTEMA#, abrir este cálculo");
    EXPECT_EQ(wResp.Textos().at(0),
              "Para prosseguir a importação você deve abrir outro Dorva Folha, abrir este cálculo");
}

TEST_F(Dialogos, MessageDlgComLegendasPropriasEmOrdemDeExibicao) {
    TRespondedorRoteirizado wResp;
    wResp.Responder(mrCancel);
    // The buttons are passed with mbCancel first, the captions in display order. The record lists
    // mbYes, mbNo, mbCancel, so caption 0, "&Substituir", belongs to mbYes; captions written in
    // the order of the button argument would land on the wrong buttons.
    const int r = MessageDlgQDR("Deseja realizar a substituição dos dados da ficha financeira de IRRF na importação? ",
                                mtWarning, {mbCancel, mbYes, mbNo}, 0, {"&Substituir", "&Não substituir", "&Cancelar"});
    EXPECT_EQ(r, mrCancel);
    const TDialogoQDR& d = wResp.Dialogos().at(0);
    EXPECT_EQ(d.Botoes, (TMsgDlgButtons{mbYes, mbNo, mbCancel}));
    EXPECT_EQ(d.Legendas.at(0), "&Substituir");
    EXPECT_EQ(d.Tipo, mtWarning);
}

TEST_F(Dialogos, RespostaPadraoEAQueNaoMudaNada) {
    // Expected defaults: Cancel if it is offered, otherwise No, and a lone button answers for
    // itself. So {mbYes, mbNo} gives mrNo, adding mbCancel turns that into mrCancel, and {mbYes}
    // alone can only give mrYes. With neither Cancel nor No among several buttons, display order
    // decides, whatever order the caller used.
    const struct {
        const char* Id;
        TMsgDlgButtons Botoes;
        int Esperada;
    } cCasos[] = {
        {"sim_nao", {mbYes, mbNo}, mrNo},
        {"sim_nao_cancelar", {mbYes, mbNo, mbCancel}, mrCancel},
        {"ok", {mbOK}, mrOk},
        {"ok_cancelar", {mbOK, mbCancel}, mrCancel},
        {"so_sim", {mbYes}, mrYes},
        {"repetir_abortar", {mbRetry, mbAbort}, mrAbort},  // first in display order
    };
    for (const auto& c : cCasos) {
        TRespondedorRoteirizado wResp;  // nothing scripted: the question takes its default
        EXPECT_EQ(MessageDlgQDR("?", mtConfirmation, c.Botoes, 0), c.Esperada) << c.Id;
    }
}

TEST_F(Dialogos, ServicoNuncaPerguntaEDaOPadrao) {
    // Each service flag is tried alone, as either one must be enough to stop the questions.
    for (bool wConsole : {false, true}) {
        // A guard of its own for each pass: the flag is set to true and not cleared here, and if
        // it carried over from the first pass the second would no longer test the console flag
        // alone.
        TContextoHost::TGuarda wGuarda;
        (wConsole ? ContextoHost().ServicoDorvaConsole : ContextoHost().ServicoDorva) = true;
        TRespondedorRoteirizado wResp;
        // The scripted answer is the opposite of the default on purpose. Getting mrNo back shows
        // that the script was passed over, not merely that it agreed.
        wResp.Responder(mrYes);
        EXPECT_EQ(DlgConfSimNao(cPerguntaSST), mrNo);
        EXPECT_EQ(wResp.RespostasPendentes(), 1);  // nobody was asked
        // The dialog is still recorded in a service run, with its full text; only Interativo tells
        // that it was not put to anyone.
        ASSERT_EQ(wResp.Dialogos().size(), 1u);
        EXPECT_FALSE(wResp.Dialogos()[0].Interativo);
        EXPECT_EQ(wResp.Dialogos()[0].Texto, cPerguntaSST);
    }
}

TEST_F(Dialogos, SemInterfaceInstaladaNinguemEsperaPorResposta) {
    // With a null responder installed the same defaults hold: No for a yes/no question, and the
    // only button for the error message.
    TDialogosQDR::TInstalacao wNenhuma(nullptr);
    EXPECT_EQ(DlgConfSimNao("Continuar?"), mrNo);
    EXPECT_EQ(MessageDlgQDR("Erro", mtError, {mbOK}, 0), mrOk);
}

TEST_F(Dialogos, TerminalRespondeNoPromptSemMarcas) {
    // An answer may be a button's position (2 is the second one, No), a word or a single letter,
    // in either case. End of input falls back to the default instead of looping, and an answer
    // that matches nothing, "talvez", makes the prompt read the next line, where "s" gives mrYes.
    const struct {
        const char* Id;
        const char* Entrada;
        int Esperada;
    } cCasos[] = {
        {"numero", "2\n", mrNo},
        {"legenda", "sim\n", mrYes},
        {"letra", "N\n", mrNo},
        {"fim_da_entrada", "", mrNo},
        {"repete_ate_entender", "talvez\ns\n", mrYes},
    };
    for (const auto& c : cCasos) {
        // The order of these locals matters: they are destroyed in reverse, so the installation
        // ends before the terminal responder goes, and the responder goes before the streams it
        // was given.
        std::istringstream wEntrada(c.Entrada);
        std::ostringstream wSaida;
        TRespondedorTerminal wTerminal(wEntrada, wSaida);
        TDialogosQDR::TInstalacao wInstalado(&wTerminal);
        EXPECT_EQ(DlgConfSimNao(cPerguntaSST), c.Esperada) << c.Id;
        EXPECT_EQ(wSaida.str().find('^'), std::string::npos) << c.Id;
        // The caret check above would also pass on empty output. This one proves that the question
        // was written, with "^SST" shown as "SST".
        EXPECT_NE(wSaida.str().find("configuração de eventos SST"), std::string::npos) << c.Id;
    }
}

TEST_F(Dialogos, TerminalUsaAceleradorDaLegendaPropria) {
    // The letter is matched against the one after '&' in the caller's caption, so "n" picks "&Não
    // substituir" and returns mrNo.
    std::istringstream wEntrada("n\n");
    std::ostringstream wSaida;
    TRespondedorTerminal wTerminal(wEntrada, wSaida);
    TDialogosQDR::TInstalacao wInstalado(&wTerminal);
    EXPECT_EQ(MessageDlgQDR("Substituir?", mtWarning, {mbYes, mbNo, mbCancel}, 0,
                            {"&Substituir", "&Não substituir", "&Cancelar"}),
              mrNo);
    EXPECT_NE(wSaida.str().find("Não substituir"), std::string::npos);
}

TEST_F(Dialogos, TerminalEmLoteRespondeSemLerEntrada) {
    // One switch has to fit different button sets: --sim means Yes, or OK where there is no Yes;
    // --nao means No, or Cancel where there is no No.
    const struct {
        const char* Argumento;
        TMsgDlgButtons Botoes;
        int Esperada;
    } cCasos[] = {
        {"--sim", {mbYes, mbNo}, mrYes},
        {"--nao", {mbYes, mbNo}, mrNo},
        {"--sim", {mbOK, mbCancel}, mrOk},
        {"--nao", {mbOK, mbCancel}, mrCancel},
    };
    for (const auto& c : cCasos) {
        std::istringstream wEntrada("nunca lido\n");
        std::ostringstream wSaida;
        // The whole argument list is passed, program name and command included, and the switch is
        // picked out of it. A list without a switch gives rlInterativo, as checked after the loop.
        TRespondedorTerminal wTerminal(wEntrada, wSaida,
                                       TRespondedorTerminal::RespostaDosArgumentos({"dorva", "gerar", c.Argumento}));
        TDialogosQDR::TInstalacao wInstalado(&wTerminal);
        EXPECT_EQ(MessageDlgQDR("?", mtConfirmation, c.Botoes, 0), c.Esperada) << c.Argumento;
        std::string wResto;
        // Reading the line back afterwards is the proof that the dialog consumed no input: a
        // prompt that had read it would leave wResto empty.
        std::getline(wEntrada, wResto);
        EXPECT_EQ(wResto, "nunca lido");
    }
    EXPECT_EQ(TRespondedorTerminal::RespostaDosArgumentos({"dorva"}), TRespostaLote::rlInterativo);
}

TEST_F(Dialogos, ProgressoDuploRegistraLinhasEFinaliza) {
    ContextoHost().NomeProduto = "Dorva";
    // Declared before the form, so it is destroyed after the form and is still there to take
    // records from windows that the form releases.
    TRespondedorRoteirizado wResp;
    TComponent wForm(nullptr);
    // The window belongs to wForm, so the test never deletes it, and the pointer is good only
    // while the form lives.
    TfrStatusProcesso* p = TfrStatusProcesso::createStatusProcess(&wForm, tspDoubleProgress);
    EXPECT_EQ(p->Owner(), &wForm);
    p->SetCaption("Gerando eventos do #SISTEMA#");
    p->SetPrimario("Empresa 1 - Alfa", 1, 3);
    p->SetSecundario("S-1000", 100, 100);
    p->Finalizar();
    p->SetPrimario("depois do fim", 2, 3);  // ignored

    const auto& r = wResp.Progressos();
    // Four records, one per effective call: caption, primary, secondary, end. Creating the window
    // adds none, and neither does the SetPrimario made after Finalizar.
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].Caption, "Gerando eventos do Dorva");
    EXPECT_EQ(r[1].TextoPrimario, "Empresa 1 - Alfa");
    EXPECT_EQ(r[1].PosicaoPrimario, 1);
    EXPECT_EQ(r[1].TotalPrimario, 3);
    EXPECT_EQ(r[2].TextoSecundario, "S-1000");
    EXPECT_EQ(r[2].PosicaoSecundario, 100);
    EXPECT_TRUE(r[3].Finalizado);
    // The closing record repeats the last state shown, so it still names the first company and not
    // the text sent after the end.
    EXPECT_EQ(r[3].TextoPrimario, "Empresa 1 - Alfa");
}

TEST_F(Dialogos, ProgressoNaoFinalizadoFechaAoSerLiberado) {
    TRespondedorRoteirizado wResp;
    {
        TComponent wForm(nullptr);
        // No Finalizar here: the inner block destroys the form and the window with it, and that
        // release must add the second record, marked as finished.
        TfrStatusProcesso::createStatusProcess(&wForm, tspProgress)->SetPrimario("Importando", 10, 100);
    }
    ASSERT_EQ(wResp.Progressos().size(), 2u);
    EXPECT_TRUE(wResp.Progressos().back().Finalizado);
}

TEST_F(Dialogos, TerminalDesenhaBarraDeProgresso) {
    std::istringstream wEntrada;
    std::ostringstream wSaida;
    TRespondedorTerminal wTerminal(wEntrada, wSaida);
    TDialogosQDR::TInstalacao wInstalado(&wTerminal);
    TfrStatusProcesso wJanela(nullptr, tspDoubleProgress);
    wJanela.SetPrimario("Empresa ^1", 5, 10);
    wJanela.Finalizar();
    // The bar has 20 cells, so 5 of 10 fills 10 with '#' and leaves 10 dots. The caret in "Empresa
    // ^1" is dropped here as it is in dialogs.
    EXPECT_NE(wSaida.str().find("Empresa 1 [##########..........] 5/10"), std::string::npos) << wSaida.str();
    // Finishing ends the bar's line, so whatever is written next starts on a line of its own.
    EXPECT_EQ(wSaida.str().back(), '\n');
}

// Written to a pipe or a file, the progress is a few plain lines: the window's start, each
// tenth of the way and its end; never a carriage return or an escape sequence.
TEST_F(Dialogos, ForaDoTerminalProgressoEmPoucasLinhas) {
    struct TCaso {
        const char* Id;
        int Empresas;       // the primary line's steps
        int Colaboradores;  // the secondary line's steps per company
        // An upper bound, not an exact count: 12 allows the start, ten tenths and the end. With
        // 200 workers a tenth is 20 steps, so most calls must print nothing. The third case, where
        // both counts move through many steps, is allowed 22.
        size_t MaximoLinhas;
        const char* Ultima;
    } const cCasos[] = {
        {"uma-empresa-duzentos-colaboradores", 1, 200, 12, "Colaborador 200 200/200 (concluído)"},
        {"cinquenta-empresas", 50, 1, 12, "Empresa 50 50/50 | Colaborador 1 1/1 (concluído)"},
        {"muitas-empresas-e-colaboradores", 30, 40, 22, "Empresa 30 30/30 | Colaborador 40 40/40 (concluído)"},
    };
    for (const TCaso& c : cCasos) {
        std::istringstream wEntrada;
        std::ostringstream wSaida;
        // The mode is passed explicitly because a string stream has no file descriptor from which
        // ModoDaSaida could work it out.
        TRespondedorTerminal wTerminal(wEntrada, wSaida, TRespostaLote::rlInterativo, TModoProgresso::mpLinhas);
        TDialogosQDR::TInstalacao wInstalado(&wTerminal);
        {
            // The window is never finished by hand. The end of this block closes it, and that must
            // happen before the output is copied below, or the "(concluído)" line would be
            // missing.
            TfrStatusProcesso wJanela(nullptr, tspDoubleProgress);
            wJanela.SetCaption("Geração do evento S-2200");
            for (int e = 1; e <= c.Empresas; ++e) {
                // The drivers name the one company of a run and move only the workers' line.
                if (c.Empresas == 1)
                    wJanela.SetTextoPrimario("Empresa 1");
                else
                    wJanela.SetPrimario("Empresa " + std::to_string(e), e, c.Empresas);
                // The secondary count starts again at 1 for each company, so in the third case it
                // reaches 40/40 thirty times while the run as a whole ends once.
                for (int t = 1; t <= c.Colaboradores; ++t)
                    wJanela.SetSecundario("Colaborador " + std::to_string(t), t, c.Colaboradores);
            }
        }
        const std::string s = wSaida.str();
        EXPECT_EQ(s.find('\r'), std::string::npos) << c.Id;
        EXPECT_EQ(s.find('\x1b'), std::string::npos) << c.Id;
        const std::vector<std::string> wLinhas = Dividir(s);
        EXPECT_LE(wLinhas.size(), c.MaximoLinhas) << c.Id << ":\n" << s;
        EXPECT_GE(wLinhas.size(), 3u) << c.Id << ": start, some steps, end\n" << s;
        // The EXPECT checks above let the test go on after failing, and front() on an empty vector
        // is undefined, so this one has to stop it.
        ASSERT_FALSE(wLinhas.empty()) << c.Id;
        // rfind with position 0 is a prefix test. The next check looks for a second " | " just
        // past the first; if there is no first one, npos + 3 wraps round to 2 and the search still
        // finds nothing.
        EXPECT_EQ(wLinhas.front().rfind("Geração do evento S-2200", 0), 0u) << c.Id << ": " << wLinhas.front();
        // The workers' line has no total before its first worker: the first line shows no count of it.
        EXPECT_EQ(wLinhas.front().find(" | ", wLinhas.front().find(" | ") + 3), std::string::npos)
            << c.Id << ": " << wLinhas.front();
        EXPECT_NE(wLinhas.back().find(c.Ultima), std::string::npos) << c.Id << ": " << wLinhas.back();
        EXPECT_EQ(s.back(), '\n') << c.Id;
    }
}

// Two windows open at once keep their own steps; a window that never showed is not closed.
TEST_F(Dialogos, ForaDoTerminalJanelasIntercaladasENaoMostrada) {
    std::istringstream wEntrada;
    std::ostringstream wSaida;
    TRespondedorTerminal wTerminal(wEntrada, wSaida, TRespostaLote::rlInterativo, TModoProgresso::mpLinhas);
    TDialogosQDR::TInstalacao wInstalado(&wTerminal);
    { TfrStatusProcesso wVazia(nullptr, tspProgress); }
    EXPECT_EQ(wSaida.str(), "") << "closed without anything to show";
    TfrStatusProcesso a(nullptr, tspProgress), b(nullptr, tspProgress);
    // The calls alternate, so if the last step printed were shared between windows, each call
    // would look like a change and up to 200 lines would come out. The limit of 24 is twice the 12
    // allowed for a single window.
    for (int i = 1; i <= 100; ++i) {
        a.SetPrimario("A", i, 100);
        b.SetPrimario("B", i, 100);
    }
    a.Finalizar();
    b.Finalizar();
    EXPECT_LE(Dividir(wSaida.str()).size(), 24u) << wSaida.str();
    EXPECT_NE(wSaida.str().find("A 100/100 (concluído)\n"), std::string::npos) << wSaida.str();
    EXPECT_NE(wSaida.str().find("B 100/100 (concluído)\n"), std::string::npos) << wSaida.str();
}

// The host program chooses by its output: a terminal gets the bar, a pipe gets lines.
TEST_F(Dialogos, ModoDoProgressoSegueASaida) {
    int wPipe[2];
    ASSERT_EQ(pipe(wPipe), 0);
    // The write end is the one asked about, as that is what a program's output would be when
    // piped.
    EXPECT_EQ(TRespondedorTerminal::ModoDaSaida(wPipe[1]), TModoProgresso::mpLinhas);
    close(wPipe[0]);
    close(wPipe[1]);
    const int wMestre = posix_openpt(O_RDWR | O_NOCTTY);
    // grantpt and unlockpt must both succeed before the other end can be opened. A system that
    // offers no pseudoterminal skips the rest, after the pipe half has already been checked.
    if (wMestre < 0 || grantpt(wMestre) != 0 || unlockpt(wMestre) != 0) GTEST_SKIP() << "sem pseudoterminal";
    // This end behaves as a terminal for the program that holds it. O_NOCTTY keeps it from
    // becoming the controlling terminal of the test process.
    const int wEscravo = open(ptsname(wMestre), O_RDWR | O_NOCTTY);
    ASSERT_GE(wEscravo, 0);
    EXPECT_EQ(TRespondedorTerminal::ModoDaSaida(wEscravo), TModoProgresso::mpBarra);
    close(wEscravo);
    close(wMestre);
}
