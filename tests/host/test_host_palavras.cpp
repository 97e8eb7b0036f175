// What a clerk reads in the lists: the events list keeps its columns under their headers
// (an accented header is one column a letter, not a byte), an exclusion names what it did
// once, a return of a CPF nobody has names no worker "0", a manual exclusion is listed in the
// excluded event's month, a screen's message of several lines keeps them, and the association
// screens are named by their captions.
#include <fstream>
#include <string>
#include <vector>

#include "DorvaTeste.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "RetornosTeste.h"
#include "VCL/SysUtils.h"
#include "uTabelaEventoseSocial.h"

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
    for (const TColuna& c :
         {TColuna{"Código", "9001"}, TColuna{"Tipo", "S-2230"}, TColuna{"Chave", "S2230_1_DEMO-1"},
          TColuna{"Situação", "9 aguardando cadastro"}, TColuna{"Referência", "202402"}, TColuna{"Id", "ID"}})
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

// A manual exclusion is dated by the month of the event it excludes (its Referência and key),
// as an exclusion of a stored row is: not by the day the clerk typed it.
TEST_F(HostPalavras, ExclusaoManualListadaNoMesDoEventoExcluido) {
    struct TCaso {
        const char* Id;
        std::string Args;  // "" for the demo's own exclusion of December 2023
        const char* Referencia;
    };
    const std::vector<TCaso> wCasos = {
        {"a da demo", "", "202312"},
        {"digitada",
         "esocial excluir --manual --banco @B --empresa 1 --evento S-1200 --colaborador 1 --recibo "
         "1.1.0000000000000000078 --ano 2024 --mes 03",
         "202403"},
    };
    for (const TCaso& c : wCasos) {
        if (!c.Args.empty()) {
            const TSaidaDorva e = Dorva(c.Args);
            ASSERT_EQ(e.Codigo, 0) << c.Id << "\n" << e.Texto;
        }
        // The latest S-3000: the demo stores one; the typed one comes after it.
        const int wCodigo = Valor(
                                "select first 1 BDCODIGO from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1 and "
                                "BDCODTIPO = ? order by BDCODIGO desc",
                                {Variant(static_cast<int>(taesS3000Exclusao))})
                                .AsInteger();
        ASSERT_GT(wCodigo, 0) << c.Id;
        const TSaidaDorva r = Dorva("esocial eventos --banco @B --evento S-3000");
        ASSERT_EQ(r.Codigo, 0) << r.Texto;
        std::string wLinha;
        for (const std::string& l : Linhas(r.Texto))
            if (l.find(" " + std::to_string(wCodigo) + " ") != std::string::npos) wLinha = l;
        EXPECT_NE(wLinha.find(std::string("_") + c.Referencia + " "), std::string::npos) << c.Id << "\n" << r.Texto;
        EXPECT_NE(wLinha.find(std::string(" ") + c.Referencia + " "), std::string::npos) << c.Id << "\n" << r.Texto;
    }
}

// A message the screen breaks into lines reaches the terminal line by line: the refused lines
// of an association file are listed each on its own, in the file's order, with no carriage
// return writing one over the other.
TEST_F(HostPalavras, MensagemDaTelaEmVariasLinhas) {
    const std::string wArquivo = FPasta + "/rescisao.csv";
    std::ofstream(wArquivo, std::ios::binary) << "Folha Alfa^01^A^99999\r\nlixo\r\nFolha Alfa^03^C\r\n";
    const TSaidaDorva r = Dorva("importar associacoes --banco @B --layout 'Folha Alfa' --tabela rescisao --importar " +
                                EntreAspas(wArquivo) + " < /dev/null");
    EXPECT_EQ(r.Texto.find('\r'), std::string::npos) << r.Texto;
    const size_t a = r.Texto.find("\nLinha 2: "), b = r.Texto.find("\nLinha 3: ");
    EXPECT_NE(a, std::string::npos) << r.Texto;
    EXPECT_NE(b, std::string::npos) << r.Texto;
    EXPECT_LT(a, b) << r.Texto;
}

// The check of every association screen names each by its caption, not by the option's word.
TEST_F(HostPalavras, ConferenciaDasTelasPelaLegenda) {
    const TSaidaDorva r = Dorva("importar associacoes --banco @B --layout 'Folha Alfa' --verificar < /dev/null");
    EXPECT_EQ(r.Codigo, 0) << r.Texto;
    for (const char* t :
         {"Tela \"Associação de motivos de rescisão\": ", "Tela \"Associação de itinerários dos colaboradores\": ",
          "Tela \"Associação de classe dos colaboradores\": "})
        EXPECT_NE(r.Texto.find(t), std::string::npos) << t << "\n" << r.Texto;
    EXPECT_EQ(r.Texto.find("Tela de itinerarios"), std::string::npos) << r.Texto;
}
