// The questions of every command keep one rule: answered by --sim/--nao or at a terminal, and
// with neither (here the input is /dev/null) bad usage that names the question, never an
// answer the program chose; a question that does not apply to the run is not asked at all.
#include <string>
#include <vector>

#include "DorvaTeste.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "RetornosTeste.h"
#include "VCL/SysUtils.h"

namespace {

class HostPerguntas : public HostDemo {
protected:
    // Runs dorva with no terminal on its input.
    TSaidaDorva SemTerminal(const std::string& prArgs) { return Dorva(prArgs + " < /dev/null"); }
    static int DestinoDaRelacao() {
        return Valor("select coalesce(BDDESTINO, 0) from TEMPIMP where BDCODORI = '1' and BDMATORI = '0'").AsInteger();
    }
    // A return file of worker 1 of the demo company for prPer; its path.
    std::string RetornoDoColaborador1(const std::string& prPer) {
        const std::string wCpf =
            SemPontuacao(Valor("select BDCPFCOL from KRH_EMP_TCOLCON where BDCODEMP = 1 and BDCODCOL = 1").AsString());
        const std::string wRaiz =
            SemPontuacao(Valor("select BDCNPJEMP from TEMPRESAS where BDCODEMP = 1").AsString()).substr(0, 8);
        TConsolidTeste c;
        c.CRMen = "056111";
        const std::string w = FPasta + "/retorno-" + prPer + ".xml";
        GravarArquivoTexto(w, Retorno(wCpf, prPer).Empregador(wRaiz).Consolid(c).XML());
        return w;
    }
};

struct TCasoPergunta {
    const char* Id;
    std::string Args;
    int Codigo;
    std::string Texto;      // in the output
    int Destino = -1;       // the relation's destination afterwards (-1: not checked)
    bool SemAviso = false;  // no question shown at all
};

void Confere(const TCasoPergunta& c, const TSaidaDorva& r) {
    EXPECT_EQ(r.Codigo, c.Codigo) << c.Id << "\n" << r.Texto;
    EXPECT_NE(r.Texto.find(c.Texto), std::string::npos) << c.Id << "\n" << r.Texto;
    if (c.SemAviso) {
        EXPECT_EQ(r.Texto.find("[Confirmação]"), std::string::npos) << c.Id << "\n" << r.Texto;
    }
}

}  // namespace

TEST_F(HostPerguntas, SemTerminalNemRespostaAPerguntaEhUsoInvalidoEOQueElaDecidiriaNaoAcontece) {
    const std::string wRelacao = "importar relacao --banco @B --definir \"1/0=2\"";
    const std::vector<TCasoPergunta> wCasos = {
        // The destination typed is another company's code: the screen asks whether to use it.
        {"relação sem resposta", wRelacao, 2,
         "Sem terminal para responder à pergunta \"Este código já é utilizado pela empresa", 2},
        {"relação --sim", wRelacao + " --sim", 0, "Relacionamento gravado.", 2},
        {"relação --nao", wRelacao + " --nao", 0, "> Não", 0},
        // Nothing asks in a manual generation without findings: no answer is needed.
        {"manual sem pergunta",
         "esocial gerar-manual --banco @B --empresa 1 --evento S-2205 --propriedade CodigoColaborador=1 "
         "--propriedade DataEvento=2024-03-01",
         0, "S-2205 gerado: evento gravado (ambiente de produção)", -1, true},
    };
    for (const TCasoPergunta& c : wCasos) {
        const TSaidaDorva r = SemTerminal(c.Args);
        Confere(c, r);
        if (c.Destino >= 0) {
            EXPECT_EQ(DestinoDaRelacao(), c.Destino) << c.Id;
        }
    }
}

TEST_F(HostPerguntas, RetornoS5002PerguntaSoQuandoAFichaJaTemDados) {
    const std::string wArquivo = RetornoDoColaborador1("2025-01");
    const std::string wImportar = "esocial importar-s5002 --banco @B --arquivo " + EntreAspas(wArquivo);
    const std::vector<TCasoPergunta> wCasos = {
        // No record has data: nothing to replace, nothing asked.
        {"ficha vazia", wImportar, 0, "1 retorno(s) importado(s), 0 não importado(s)", -1, true},
        {"ficha com dados", wImportar, 2,
         "Sem terminal para responder à pergunta \"Deseja realizar a substituição dos dados da ficha financeira de "
         "IRRF na importação?\": responda com --sim ou --nao"},
        {"ficha com dados --nao", wImportar + " --nao", 0, "0 retorno(s) importado(s), 1 não importado(s)"},
    };
    for (const TCasoPergunta& c : wCasos) Confere(c, SemTerminal(c.Args));
}
