// No command reports what did not happen: a manual exclusion that deleted and stored nothing
// says so and is not a success, and a file-size limit too small for the database engine's own
// files ends with a Portuguese message and code 1, not a kill by SIGBUS.
#include <string>
#include <vector>

#include "DorvaTeste.h"
#include "uTabelaEventoseSocial.h"

namespace {

class HostSucessoFalso : public HostDemo {
protected:
    static int Qtd(TTipoArquivoeSocial prTipo) {
        return Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1 and BDCODTIPO = ?",
                     {Variant(static_cast<int>(prTipo))})
            .AsInteger();
    }
};

}  // namespace

TEST_F(HostSucessoFalso, ExclusaoManualSoDizConcluidaQuandoApagouOuGravouAlgo) {
    struct TCaso {
        const char* Id;
        std::string Args;
        TTipoArquivoeSocial Tipo;
        int Codigo;
        const char* Texto;
        int Diferenca;  // rows of the kind afterwards, less before
    };
    const std::string wManual = "esocial gerar-manual --banco @B --empresa 1 --excluir --sim ";
    const std::vector<TCaso> wCasos = {
        // The table event of the demo is still to send: the run without a rubric selects none.
        {"S-1010 sem rubrica", wManual + "--evento S-1010", taesS1010TabRubrica, 3,
         "S-1010: nada foi excluído: nenhum evento de exclusão gravado e nenhum evento apagado", 0},
        // Worker 3 has no leave at all.
        {"S-2230 de quem não tem", wManual + "--evento S-2230 --propriedade CodigoColaborador=3", taesS2230AfastTemp, 3,
         "S-2230: nada foi excluído", 0},
        // Worker 2's leave was never sent: deleted, with no exclusion event.
        {"S-2230 a enviar", wManual + "--evento S-2230 --propriedade CodigoColaborador=2", taesS2230AfastTemp, 0,
         "S-2230: exclusão concluída: 1 evento(s) nunca enviado(s) apagado(s), sem evento de exclusão", -1},
    };
    for (const TCaso& c : wCasos) {
        const int wAntes = Qtd(c.Tipo), wExclusoes = Qtd(taesS3000Exclusao);
        const TSaidaDorva r = Dorva(c.Args + " < /dev/null");
        EXPECT_EQ(r.Codigo, c.Codigo) << c.Id << "\n" << r.Texto;
        EXPECT_NE(r.Texto.find(c.Texto), std::string::npos) << c.Id << "\n" << r.Texto;
        EXPECT_EQ(r.Texto.find("exclusão concluída, nenhum evento"), std::string::npos) << c.Id << "\n" << r.Texto;
        EXPECT_EQ(Qtd(c.Tipo) - wAntes, c.Diferenca) << c.Id;
        EXPECT_EQ(Qtd(taesS3000Exclusao), wExclusoes) << c.Id << ": no exclusion event in any of these";
    }
}

// The engine's lock table is a 1 MiB file mapped into memory: under a smaller limit its growth
// fails and its first touch faults. Every command that opens a database meets it.
TEST_F(HostSucessoFalso, LimiteDeArquivoMenorQueOMotorEhFalhaComMensagem) {
    const std::vector<std::string> wComandos = {
        "esocial eventos --banco " + EntreAspas(FDemo),
        "esocial gerar --banco " + EntreAspas(FDemo) + " --evento S-1010 --empresa 1 --sim",
        "db criar " + EntreAspas(FPasta + "/novo.fdb"),
    };
    TConexaoQDR::Fechar();
    for (const std::string& c : wComandos) {
        const TSaidaDorva r =
            ExecutaComando("bash -c \"ulimit -f 1000 && exec " + std::string(DORVA_EXE) + " " + c + " < /dev/null\"");
        EXPECT_EQ(r.Codigo, 1) << c << "\n" << r.Texto;
        EXPECT_NE(r.Texto.find("dorva: falha de escrita: o limite de tamanho de arquivo deste processo (ulimit -f: "
                               "1000 KiB)"),
                  std::string::npos)
            << c << "\n"
            << r.Texto;
    }
    TConexaoQDR::Abrir(FDemo);
}
