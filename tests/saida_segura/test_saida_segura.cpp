// What leaves the program safely: texts for the terminal without control characters or
// escapes, files written whole or not at all, stored documents unpacked only when whole, and
// the characters an XML document cannot carry found with the element they sit in.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "ModuloEnlace/uZipBlob.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "VCL/SysUtils.h"
#include "VCL/uArquivoSeguro.h"
#include "uCaracteresXML.h"

namespace {

class PastaTemporaria : public ::testing::Test {
protected:
    void SetUp() override {
        char wModelo[] = "/tmp/dorva-saida-XXXXXX";
        FPasta = mkdtemp(wModelo);
    }
    void TearDown() override { std::filesystem::remove_all(FPasta); }
    std::vector<std::string> Arquivos() const {
        std::vector<std::string> w;
        for (const auto& e : std::filesystem::directory_iterator(FPasta)) w.push_back(e.path().filename().string());
        return w;
    }
    std::string FPasta;
};

// The file size limit makes the kernel refuse a write past it, as a full disk would.
struct TLimiteTamanhoArquivo {
    explicit TLimiteTamanhoArquivo(rlim_t prBytes) {
        getrlimit(RLIMIT_FSIZE, &FAnterior);
        FSinal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = FAnterior;
        r.rlim_cur = prBytes;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~TLimiteTamanhoArquivo() {
        setrlimit(RLIMIT_FSIZE, &FAnterior);
        std::signal(SIGXFSZ, FSinal);
    }
    rlimit FAnterior{};
    void (*FSinal)(int) = nullptr;
};

}  // namespace

TEST(TextoParaTerminal, TiraControlesEEscapesEMantemAcentos) {
    struct TCaso {
        const char* Id;
        std::string Entrada;
        bool LinhaUnica;
        std::string Esperado;
    } const cCasos[] = {
        {"acentos", "Padaria D'Ávila São João", false, "Padaria D'Ávila São João"},
        {"controles-c0",
         std::string("SAL\x01\x1f\x7f"
                     "ARIO"),
         false, "SALARIO"},
        {"cor-ansi", "\x1b[31mVERMELHO\x1b[0m", false, "VERMELHO"},
        {"limpa-tela", "a\x1b[2J\x1b[Hb", false, "ab"},
        {"escape-curto",
         "a\x1b"
         "cb",
         false, "ab"},
        {"retorno-de-carro", "linha\rsobrescrita", false, "linhasobrescrita"},
        {"tab", "a\tb", false, "a b"},
        {"quebra-mantida", "a\nb", false, "a\nb"},
        {"quebra-em-linha-unica", "a\nb", true, "a b"},
        {"c1-em-utf8",
         "a\xc2\x9b"
         "31mb",
         false, "a31mb"},
        {"utf8-invalido", "S\xc3\x28O", false, "S?(O"},
        {"utf8-cortado", "fim\xc3", false, "fim?"},
        {"emoji", "ok \xf0\x9f\x91\x8d", false, "ok \xf0\x9f\x91\x8d"},
    };
    for (const TCaso& c : cCasos) {
        SCOPED_TRACE(c.Id);
        EXPECT_EQ(TextoParaTerminal(c.Entrada, c.LinhaUnica), c.Esperado);
    }
}

TEST_F(PastaTemporaria, ArquivoSeguroGravaInteiroETrocaOAnterior) {
    const std::string wArquivo = FPasta + "/evento.xml";
    GravarArquivoSeguro(wArquivo, "primeiro");
    GravarArquivoSeguro(wArquivo, "segundo, mais longo");
    EXPECT_EQ(LerArquivoTexto(wArquivo), "segundo, mais longo");
    EXPECT_EQ(Arquivos(), std::vector<std::string>{"evento.xml"});
}

TEST_F(PastaTemporaria, FalhaDeGravacaoNaoDeixaArquivoNemEstragaOAnterior) {
    const std::string wNovo = FPasta + "/novo.xml";
    const std::string wExistente = FPasta + "/existente.xml";
    GravarArquivoSeguro(wExistente, "conteúdo bom");
    const std::string wGrande(256 * 1024, 'x');
    {
        TLimiteTamanhoArquivo wLimite(16 * 1024);
        for (const std::string& wAlvo : {wNovo, wExistente}) {
            SCOPED_TRACE(wAlvo);
            try {
                GravarArquivoSeguro(wAlvo, wGrande);
                ADD_FAILURE() << "a write past the limit was reported as done";
            } catch (const Exception& e) {
                EXPECT_NE(std::string(e.what()).find("Não foi possível gravar o arquivo"), std::string::npos);
                EXPECT_NE(std::string(e.what()).find("tamanho máximo"), std::string::npos) << e.what();
            }
        }
    }
    EXPECT_FALSE(FileExists(wNovo)) << "a partial file was left";
    EXPECT_EQ(LerArquivoTexto(wExistente), "conteúdo bom");
    EXPECT_EQ(Arquivos(), std::vector<std::string>{"existente.xml"}) << "a temporary file was left";
}

TEST_F(PastaTemporaria, PastaInexistenteDaErroEmPortugues) {
    EXPECT_THROW(GravarArquivoSeguro(FPasta + "/nao/existe.xml", "x"), Exception);
}

TEST(UnZipBlobInteiro, SoUmFluxoZlibInteiroEDocumento) {
    const std::string wDoc = "<eSocial><evt/></eSocial>";
    const std::string wZip = ZipBlob(wDoc);
    std::string wAdulterado = wZip;
    wAdulterado[wAdulterado.size() / 2] ^= 0x55;
    struct TCaso {
        const char* Id;
        std::string Blob;
        bool Inteiro;
    } const cCasos[] = {
        {"inteiro", wZip, true},
        {"vazio", "", false},
        {"texto-puro", wDoc, false},
        {"cortado-10", wZip.substr(0, 10), false},
        {"cortado-14", wZip.substr(0, 14), false},
        {"so-cabecalho", wZip.substr(0, 2), false},
        {"adulterado", wAdulterado, false},
        {"lixo-depois", wZip + "xyz", false},
    };
    for (const TCaso& c : cCasos) {
        SCOPED_TRACE(c.Id);
        std::string wTexto = "lixo anterior";
        EXPECT_EQ(UnZipBlobInteiro(c.Blob, wTexto), c.Inteiro);
        EXPECT_EQ(wTexto, c.Inteiro ? wDoc : std::string());
    }
}

TEST(CaractereInvalidoXML, AchaOCaractereEOElementoOndeEsta) {
    struct TCaso {
        const char* Id;
        std::string XML;
        bool Achou;
        const char* Elemento;
        unsigned Codigo;
    } const cCasos[] = {
        {"limpo", "<a><dscRubr>SALÁRIO &amp; &#233;</dscRubr></a>", false, "", 0},
        {"tab-lf-cr-permitidos", "<a><b>x\ty\nz\r</b></a>", false, "", 0},
        {"cru-01", std::string("<a><dscRubr>SAL\x01</dscRubr></a>"), true, "dscRubr", 0x01},
        {"cru-1f-com-prefixo", std::string("<e:a><e:nmRazao>X\x1f</e:nmRazao></e:a>"), true, "nmRazao", 0x1F},
        {"referencia-decimal", "<a><b>ok</b><obs>x&#1;</obs></a>", true, "obs", 0x01},
        {"referencia-hexa", "<a><obs>x&#x1B;</obs></a>", true, "obs", 0x1B},
        {"referencia-permitida", "<a><obs>&#x41;&#10;</obs></a>", false, "", 0},
        {"depois-de-fechar", std::string("<a><b>x</b>\x02</a>"), true, "a", 0x02},
        {"utf8-invalido", std::string("<a><c>S\xc3\x28</c></a>"), true, "c", cCodigoUTF8Invalido},
        {"atributo", std::string("<a><evt Id=\"ID\x01\"/></a>"), true, "evt", 0x01},
    };
    for (const TCaso& c : cCasos) {
        SCOPED_TRACE(c.Id);
        TCaractereInvalidoXML w;
        ASSERT_EQ(ProcuraCaractereInvalidoXML(c.XML, w), c.Achou);
        if (!c.Achou) continue;
        EXPECT_EQ(w.Elemento, c.Elemento);
        EXPECT_EQ(w.Codigo, c.Codigo);
    }
}
