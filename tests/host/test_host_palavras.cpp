// What a clerk reads in the lists: the events list keeps its columns under their headers
// (an accented header is one column a letter, not a byte), an exclusion names what it did
// once, and a return of a CPF nobody has names no worker "0".
#include <string>
#include <vector>

#include "RetornosTeste.h"
#include "DorvaTeste.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "VCL/SysUtils.h"

namespace {

// The column where prTexto starts in prLinha, counted in characters as a terminal shows them.
size_t ColunaNaTela(const std::string& prLinha, const std::string& prTexto) {
    const size_t p = prLinha.find(prTexto);
    if (p == std::string::npos) return std::string::npos;
    size_t w = 0;
    for (size_t i = 0; i < p; ++i)
        if ((static_cast<unsigned char>(prLinha[i]) & 0xC0) != 0x80) ++w;
    return w;
}

std::vector<std::string> Linhas(const std::string& prTexto) {
    std::vector<std::string> w;
    size_t i = 0;
    for (size_t p; (p = prTexto.find('\n', i)) != std::string::npos; i = p + 1) w.push_back(prTexto.substr(i, p - i));
    return w;
}

class HostPalavras : public HostDemo {};

}  // namespace

TEST_F(HostPalavras, ListaDeEventosAlinhadaEExclusaoDizOQueFezUmaVez) {
    const TSaidaDorva r = Dorva("esocial eventos --banco @B --evento S-2230");
    ASSERT_EQ(r.Codigo, 0) << r.Texto;
    const std::vector<std::string> l = Linhas(r.Texto);
    ASSERT_GE(l.size(), 3u) << r.Texto;
    // Each value starts under its header, whatever accents stand before it.
    struct TColuna {
        const char* Cabecalho;
        const char* Valor;
    };
    for (const TColuna& c : {TColuna{"Código", "9001"}, TColuna{"Tipo", "S-2230"}, TColuna{"Chave", "S2230_1_DEMO-1"},
                             TColuna{"Situação", "9 aguardando cadastro"}, TColuna{"Referência", "202402"},
                             TColuna{"Id", "ID"}})
        EXPECT_EQ(ColunaNaTela(l[0], c.Cabecalho), ColunaNaTela(l[1], c.Valor)) << c.Cabecalho << "\n" << r.Texto;

    const TSaidaDorva e = Dorva("esocial excluir --banco @B --empresa 1 --codigo 9001");
    EXPECT_EQ(e.Codigo, 0) << e.Texto;
    EXPECT_NE(e.Texto.find("  - evento 9001 (S-2230): apagado (o evento não tinha sido enviado)\n"), std::string::npos)
        << e.Texto;
    EXPECT_EQ(e.Texto.find("apagado: apagado"), std::string::npos) << e.Texto;
}

TEST_F(HostPalavras, RetornoDeCpfDesconhecidoNaoNomeiaColaboradorZero) {
    const std::string wRaiz =
        SemPontuacao(Valor("select BDCNPJEMP from TEMPRESAS where BDCODEMP = 1").AsString()).substr(0, 8);
    const std::string wArquivo = FPasta + "/retorno.xml";
    GravarArquivoTexto(wArquivo, Retorno("11122233396", "2025-01").Empregador(wRaiz).Consolid({}).XML());
    const TSaidaDorva r = Dorva("esocial importar-s5002 --banco @B --nao --arquivo " + EntreAspas(wArquivo));
    EXPECT_EQ(r.Codigo, 3) << r.Texto;
    EXPECT_NE(r.Texto.find("CPF 111.222.333-96"), std::string::npos) << r.Texto;
    EXPECT_EQ(r.Texto.find("Colaborador: 0 - "), std::string::npos) << r.Texto;
    EXPECT_EQ(r.Texto.find("Terceiro: 0 - "), std::string::npos) << r.Texto;
}
