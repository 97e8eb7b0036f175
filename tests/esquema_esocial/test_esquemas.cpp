// The schema folder and cache of the eSocial check: which folder is read, each schema compiled
// once even when threads ask for it together, the files left as published, a missing or broken
// schema reported (and retried) without a word on stderr.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <latch>
#include <map>
#include <optional>
#include <thread>

#include "DocumentosEsquema.h"
#include "QDRPackagesBase/uValidaEsquemaeSocial.h"
#include "VCL/SysUtils.h"

namespace {

namespace fs = std::filesystem;

// The suffix tells which layout the golden document is in: _12 reads a 1_2 file, _13 a 1_3 file.
// The text comes back by value, so a test can alter its copy.
std::string S1005_12() {
    return Golden("esocial_bindings_estab", "S1005_inclusao_1_2.xml");
}
std::string S1010_12() {
    return Golden("esocial_bindings_rubrica", "S1010_inclusao_1_2.xml");
}
std::string S1010_13() {
    return Golden("esocial_bindings_rubrica", "S1010_inclusao_1_3.xml");
}
std::string S1070_12() {
    return Golden("esocial_bindings_processo", "S1070_inclusao_1_2.xml");
}

// Leaves the folder setting and DORVA_PASTA_ESQUEMAS as the test found them.
class PastaEsquemas : public ::testing::Test {
protected:
    // Copies the text at once, because the pointer from getenv may stop being valid as soon as a
    // test calls setenv or unsetenv.
    void SetUp() override {
        const char* w = std::getenv("DORVA_PASTA_ESQUEMAS");
        if (w) FAmbiente = w;
    }
    // The folder setting is static and the variable belongs to the process, so both would leak
    // into the next test. An empty folder means no setting, which lets the environment or the
    // default decide again.
    void TearDown() override {
        TValidadorEsquemaeSocial::SetPastaEsquemas("");
        if (FAmbiente)
            setenv("DORVA_PASTA_ESQUEMAS", FAmbiente->c_str(), 1);
        else
            unsetenv("DORVA_PASTA_ESQUEMAS");
    }
    // Without a value when the variable was unset; TearDown then removes it instead of setting it
    // to an empty string.
    std::optional<std::string> FAmbiente;
};

TEST_F(PastaEsquemas, ConfiguracaoDepoisAmbienteDepoisOPadrao) {
    struct Caso {
        const char* Id;
        const char* Definida;
        const char* Ambiente;  // nullptr: unset
        const char* Esperada;
    } const cCasos[] = {
        {"padrao", "", nullptr, DORVA_ESQUEMAS_DIR},
        {"ambiente_vazio", "", "", DORVA_ESQUEMAS_DIR},
        {"ambiente", "", "/opt/esquemas", "/opt/esquemas"},
        {"configuracao_vence_ambiente", "/srv/esquemas", "/opt/esquemas", "/srv/esquemas"},
        {"configuracao", "/srv/esquemas", nullptr, "/srv/esquemas"},
    };
    // Each pass writes both sources, even when one is absent, so no case inherits from the one
    // before. In configuracao_vence_ambiente both are given and /srv/esquemas must win. Only the
    // returned path is compared; the test creates neither folder.
    for (const Caso& c : cCasos) {
        TValidadorEsquemaeSocial::SetPastaEsquemas(c.Definida);
        if (c.Ambiente)
            setenv("DORVA_PASTA_ESQUEMAS", c.Ambiente, 1);
        else
            unsetenv("DORVA_PASTA_ESQUEMAS");
        EXPECT_EQ(TValidadorEsquemaeSocial::PastaEsquemas(), c.Esperada) << c.Id;
    }
    // The default folder must also hold real schemas for both layouts, since the table above
    // compares only its path.
    EXPECT_TRUE(fs::is_regular_file(fs::path(DORVA_ESQUEMAS_DIR) / "v_S_01_02_00" / "evtTabRubrica.xsd"));
    EXPECT_TRUE(fs::is_regular_file(fs::path(DORVA_ESQUEMAS_DIR) / "v_S_01_03_00" / "evtTabRubrica.xsd"));
}

// Proves that validation itself reads the folder named by the variable. The file is removed only
// from the copy, so a check that fell back to the default folder would find it there and wrongly
// pass.
TEST_F(PastaEsquemas, AmbienteApontaOsEsquemasLidos) {
    TCopiaEsquemas wCopia;
    fs::remove(fs::path(wCopia.Pasta()) / "v_S_01_02_00" / "evtTabRubrica.xsd");
    // No folder is set through SetPastaEsquemas here, because a setting would win over the
    // variable.
    setenv("DORVA_PASTA_ESQUEMAS", wCopia.Pasta().c_str(), 1);
    const TResultadoEsquemaeSocial r = TValidadorEsquemaeSocial::Validar(S1010_12());
    EXPECT_FALSE(r.Valido);
    EXPECT_TRUE(r.EsquemaIndisponivel) << "the installation's fault, not the document's";
    EXPECT_NE(r.Texto().find(wCopia.Pasta()), std::string::npos) << r.Texto();
    EXPECT_TRUE(TValidadorEsquemaeSocial::Validar(S1010_13()).Valido);
    // Same folder and intact schema, but a value the schema refuses: the result is invalid with
    // EsquemaIndisponivel false, unlike the missing file above.
    const TResultadoEsquemaeSocial wRecusado =
        TValidadorEsquemaeSocial::Validar(Trocar(S1010_13(), "<natRubr>1003</natRubr>", "<natRubr>0</natRubr>"));
    EXPECT_FALSE(wRecusado.Valido);
    EXPECT_FALSE(wRecusado.EsquemaIndisponivel) << "a refused document is the document's";
}

TEST_F(PastaEsquemas, CadaEsquemaECompiladoUmaVez) {
    TCopiaEsquemas wCopia;  // paths the cache has not seen
    TValidadorEsquemaeSocial::SetPastaEsquemas(wCopia.Pasta());
    // The count covers the whole process, and earlier tests may already have compiled schemas, so
    // the test compares only increases over this baseline.
    const int w0 = TValidadorEsquemaeSocial::QuantidadeEsquemasCompilados();
    const std::string wInvalido = Trocar(S1005_12(), "<cnaePrep>4711302</cnaePrep>", "<cnaePrep></cnaePrep>");
    EXPECT_TRUE(TValidadorEsquemaeSocial::Validar(S1005_12()).Valido);
    EXPECT_EQ(TValidadorEsquemaeSocial::QuantidadeEsquemasCompilados(), w0 + 1);
    EXPECT_TRUE(TValidadorEsquemaeSocial::Validar(S1005_12()).Valido);
    EXPECT_FALSE(TValidadorEsquemaeSocial::Validar(wInvalido).Valido);
    EXPECT_EQ(TValidadorEsquemaeSocial::QuantidadeEsquemasCompilados(), w0 + 1) << "the same schema again";
    // The same event under the other layout needs a different schema file, so the count goes from
    // w0 + 1 to w0 + 2.
    EXPECT_TRUE(TValidadorEsquemaeSocial::Validar(NoLeiaute13(S1005_12())).Valido);
    EXPECT_EQ(TValidadorEsquemaeSocial::QuantidadeEsquemasCompilados(), w0 + 2) << "the other layout's own";
    EXPECT_TRUE(TValidadorEsquemaeSocial::Validar(S1010_12()).Valido);
    EXPECT_EQ(TValidadorEsquemaeSocial::QuantidadeEsquemasCompilados(), w0 + 3) << "another event's own";
    TValidadorEsquemaeSocial::SetPastaEsquemas("");
    // This path goes down into a layout folder and back up, so it names the same files with
    // different text. The count must stay at w0 + 3: the cache has to recognise the file rather
    // than the spelling, and must survive the folder being cleared and set again.
    TValidadorEsquemaeSocial::SetPastaEsquemas(wCopia.Pasta() + "/v_S_01_02_00/..");
    EXPECT_FALSE(TValidadorEsquemaeSocial::Validar(wInvalido).Valido);
    EXPECT_EQ(TValidadorEsquemaeSocial::QuantidadeEsquemasCompilados(), w0 + 3) << "the same file by another path";
}

TEST_F(PastaEsquemas, ThreadsAoMesmoTempoCompilamUmaVezEAcertamTodas) {
    TCopiaEsquemas wCopia;
    TValidadorEsquemaeSocial::SetPastaEsquemas(wCopia.Pasta());
    const int w0 = TValidadorEsquemaeSocial::QuantidadeEsquemasCompilados();
    struct Caso {
        std::string XML;
        bool Valido;
    };
    const std::string cCnae = "<cnaePrep>4711302</cnaePrep>", cNat = "<natRubr>1003</natRubr>",
                      cProc = "<nrProc>00012345620238260001</nrProc>";
    // Twelve documents, a valid and a refused one for each of six schemas (three events in two
    // layouts). The list is built before the threads start, and they only read it.
    const std::vector<Caso> cCasos = {
        {S1005_12(), true},
        {Trocar(S1005_12(), cCnae, "<cnaePrep></cnaePrep>"), false},
        {NoLeiaute13(S1005_12()), true},
        {NoLeiaute13(Trocar(S1005_12(), cCnae, "<cnaePrep></cnaePrep>")), false},
        {S1010_12(), true},
        {Trocar(S1010_12(), cNat, "<natRubr>0</natRubr>"), false},
        {S1010_13(), true},
        {Trocar(S1010_13(), cNat, "<natRubr>0</natRubr>"), false},
        {S1070_12(), true},
        {Trocar(S1070_12(), cProc, "<nrProc></nrProc>"), false},
        {NoLeiaute13(S1070_12()), true},
        {NoLeiaute13(Trocar(S1070_12(), cProc, "<nrProc></nrProc>")), false},
    };
    constexpr int cThreads = 4, cVoltas = 5;
    // The count must equal the number of threads that arrive; with a higher count they would all
    // wait forever.
    std::latch wLargada(cThreads);
    // One list per thread, sized beforehand, so each thread writes only to its own element and
    // needs no lock.
    std::vector<std::vector<std::string>> wFalhas(cThreads);
    std::vector<std::thread> wThreads;
    for (int t = 0; t < cThreads; ++t) {
        // The index is captured by value because the loop changes it while threads run. The rest
        // is captured by reference and outlives them thanks to the joins below.
        wThreads.emplace_back([&, t] {
            wLargada.arrive_and_wait();  // all ask for the cold schemas together
            for (int v = 0; v < cVoltas; ++v)
                for (size_t i = 0; i < cCasos.size(); ++i) {
                    // Starts are 0, 3, 6 and 9: thread 2 goes from 6 to 11, then 0 to 5. Each
                    // round still visits all twelve, while the threads ask for different schemas
                    // at the same moment.
                    const Caso& c = cCasos[(i + t * 3) % cCasos.size()];  // each thread its own order
                    const TResultadoEsquemaeSocial r = TValidadorEsquemaeSocial::Validar(c.XML);
                    // Also checks that the error list is empty exactly when the document is valid,
                    // so one thread's errors showing up in another's result would be noticed.
                    if (r.Valido != c.Valido || r.Erros.empty() != c.Valido)
                        wFalhas[t].push_back(std::to_string(i) + ": " + r.Texto());
                }
        });
    }
    // Joining comes before the lists are read, as the threads write to them until they end.
    for (std::thread& t : wThreads) t.join();
    // Reading element 0 of an empty list would be invalid, but gtest evaluates the streamed
    // message only when the expectation fails, that is, when the list has an entry.
    for (int t = 0; t < cThreads; ++t) EXPECT_TRUE(wFalhas[t].empty()) << "thread " << t << ": " << wFalhas[t][0];
    EXPECT_EQ(TValidadorEsquemaeSocial::QuantidadeEsquemasCompilados(), w0 + 6) << "three events, two layouts";
}

// Maps each file's path relative to the folder to its content. Relative keys let two folders in
// different places be compared directly.
std::map<std::string, std::string> Arquivos(const std::string& prPasta) {
    std::map<std::string, std::string> w;
    for (const auto& f : fs::recursive_directory_iterator(prPasta))
        if (f.is_regular_file()) w[fs::relative(f.path(), prPasta).string()] = LerArquivoTexto(f.path().string());
    return w;
}

TEST_F(PastaEsquemas, OsArquivosFicamComoPublicados) {
    TCopiaEsquemas wCopia;
    TValidadorEsquemaeSocial::SetPastaEsquemas(wCopia.Pasta());
    for (const std::string& wXML : {S1005_12(), S1010_12(), S1010_13(), S1070_12()})
        EXPECT_TRUE(TValidadorEsquemaeSocial::Validar(wXML).Valido);
    // Taken after the validations, so anything they wrote into the folder would show up as a
    // changed or extra entry.
    const auto wDepois = Arquivos(wCopia.Pasta());
    EXPECT_EQ(wDepois.size(), Arquivos(DORVA_ESQUEMAS_DIR).size());
    EXPECT_TRUE(wDepois == Arquivos(DORVA_ESQUEMAS_DIR)) << "a schema file was changed or added";
    // The published files require the signature; only the copy in memory makes it optional.
    const std::string& wRubrica = wDepois.at("v_S_01_02_00/evtTabRubrica.xsd");
    // The exact text has no minOccurs attribute, so the element is still mandatory in the file on
    // disk.
    EXPECT_NE(wRubrica.find("<xs:element ref=\"ds:Signature\" />"), std::string::npos);
}

TEST_F(PastaEsquemas, EsquemaAusenteOuQuebradoSemNadaNoStderr) {
    TCopiaEsquemas wCopia;
    TValidadorEsquemaeSocial::SetPastaEsquemas(wCopia.Pasta());
    // The cut hits only the 1.3 layout and the removal only the 1.2 one, so S1010_12 still has a
    // whole schema to be checked against.
    const fs::path wTipos = fs::path(wCopia.Pasta()) / "v_S_01_03_00" / "tipos.xsd";
    const std::string wTiposOriginal = LerArquivoTexto(wTipos.string());
    fs::remove(fs::path(wCopia.Pasta()) / "v_S_01_02_00" / "evtTabProcesso.xsd");
    GravarArquivoTexto(wTipos.string(), wTiposOriginal.substr(0, wTiposOriginal.size() / 2));
    const int w0 = TValidadorEsquemaeSocial::QuantidadeEsquemasCompilados();

    ::testing::internal::CaptureStderr();
    // Four failures run under one capture: missing schema, broken schema, malformed document and
    // refused document.
    const TResultadoEsquemaeSocial wAusente = TValidadorEsquemaeSocial::Validar(S1070_12());
    const TResultadoEsquemaeSocial wQuebrado = TValidadorEsquemaeSocial::Validar(S1010_13());
    const TResultadoEsquemaeSocial wMalFormado = TValidadorEsquemaeSocial::Validar("<eSocial><a></eSocial>");
    const TResultadoEsquemaeSocial wInvalido =
        TValidadorEsquemaeSocial::Validar(Trocar(S1010_12(), "<natRubr>1003</natRubr>", "<natRubr>0</natRubr>"));
    // Fetching the text also ends the capture, so it comes before the other expectations, whose
    // messages then go out normally.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

    EXPECT_FALSE(wAusente.Valido);
    EXPECT_EQ(wAusente.Texto(), "Não há esquema do evento evtTabProcesso no leiaute v_S_01_02_00: o arquivo " +
                                    (fs::path(wCopia.Pasta()) / "v_S_01_02_00" / "evtTabProcesso.xsd").string() +
                                    " não existe.");
    EXPECT_FALSE(wQuebrado.Valido);
    ASSERT_EQ(wQuebrado.Erros.size(), 1u);
    // A search from the end limited to position 0 can match only at the start, so this tests that
    // the message begins with that text.
    EXPECT_EQ(wQuebrado.Texto().rfind("O esquema " + (fs::path(wCopia.Pasta()) / "v_S_01_03_00").string(), 0), 0u)
        << wQuebrado.Texto();
    EXPECT_NE(wQuebrado.Texto().find("não pôde ser compilado"), std::string::npos) << wQuebrado.Texto();
    EXPECT_FALSE(wMalFormado.Valido);
    EXPECT_FALSE(wInvalido.Valido);
    // Of the four calls only the last compiled a schema; a failed compilation must not count.
    EXPECT_EQ(TValidadorEsquemaeSocial::QuantidadeEsquemasCompilados(), w0 + 1) << "only S-1010 of S-1.2";

    // A failure is not kept: once the file is whole again, the schema compiles.
    GravarArquivoTexto(wTipos.string(), wTiposOriginal);
    const TResultadoEsquemaeSocial wRefeito = TValidadorEsquemaeSocial::Validar(S1010_13());
    EXPECT_TRUE(wRefeito.Valido) << wRefeito.Texto();
}

// A loopback port that listens but never accepts: a connection attempt, if any, waits in its
// queue, where a non-blocking accept finds it. (A checker that did reach out would wait there for
// an answer until libxml2's own HTTP timeout, then fail this test.)
class TPortaEspia {
public:
    // The port stays zero in the cleared address, so the system picks a free one and getsockname
    // reads back which. This avoids clashes with ports already in use.
    TPortaEspia() : FSocket(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
        sockaddr_in wEndereco{};
        wEndereco.sin_family = AF_INET;
        wEndereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t wTamanho = sizeof(wEndereco);
        if (FSocket < 0 || bind(FSocket, reinterpret_cast<sockaddr*>(&wEndereco), sizeof(wEndereco)) != 0 ||
            listen(FSocket, 8) != 0 || getsockname(FSocket, reinterpret_cast<sockaddr*>(&wEndereco), &wTamanho) != 0)
            throw std::runtime_error("porta de teste indisponível");
        FPorta = ntohs(wEndereco.sin_port);
    }
    ~TPortaEspia() { close(FSocket); }
    int Porta() const { return FPorta; }
    // With an empty queue the non-blocking accept fails at once and the answer is false. A
    // connection found is taken off the queue and closed, so a second call would report only a
    // further one.
    bool AlguemConectou() const {
        const int wConexao = accept(FSocket, nullptr, nullptr);
        if (wConexao >= 0) close(wConexao);
        return wConexao >= 0;
    }

private:
    int FSocket;
    // In host byte order, ready to be written into a URL.
    int FPorta = 0;
};

TEST_F(PastaEsquemas, NuncaBuscaNaRede) {
    TPortaEspia wEspia;
    const std::string wUrl = "http://127.0.0.1:" + std::to_string(wEspia.Porta());
    TCopiaEsquemas wCopia;
    TValidadorEsquemaeSocial::SetPastaEsquemas(wCopia.Pasta());
    // A schema whose signature types would come from the network.
    const std::string wArquivo = wCopia.Pasta() + "/v_S_01_02_00/evtTabRubrica.xsd";
    // Only the copy's import is redirected to the spy port. Since it is not fetched, the signature
    // types stay unresolved and compilation must fail.
    GravarArquivoTexto(wArquivo, Trocar(LerArquivoTexto(wArquivo), "schemaLocation=\"xmldsig-core-schema.xsd\"",
                                        "schemaLocation=\"" + wUrl + "/xmldsig-core-schema.xsd\""));
    const TResultadoEsquemaeSocial wEsquemaRemoto = TValidadorEsquemaeSocial::Validar(S1010_12());
    EXPECT_FALSE(wEsquemaRemoto.Valido);
    EXPECT_NE(wEsquemaRemoto.Texto().find("não pôde ser compilado"), std::string::npos) << wEsquemaRemoto.Texto();
    // A document whose DTD and entity would come from the network.
    const std::string wEvento = Trocar(S1010_13(), "<dscRubr>", "<dscRubr>&x;");
    // Whatever precedes the root element is dropped, because an XML declaration is allowed only at
    // the very start and the DOCTYPE now stands there.
    const std::string wDocumento = "<!DOCTYPE eSocial SYSTEM \"" + wUrl + "/e.dtd\" [<!ENTITY x SYSTEM \"" + wUrl +
                                   "/x\">]>" + wEvento.substr(wEvento.find("<eSocial"));
    TResultadoEsquemaeSocial wDocRemoto;
    // Whether the document is accepted is left open; it must only not throw.
    EXPECT_NO_THROW(wDocRemoto = TValidadorEsquemaeSocial::Validar(wDocumento));
    // Asked once at the end, as connections wait in the queue: it covers both the schema and the
    // document.
    EXPECT_FALSE(wEspia.AlguemConectou()) << wDocRemoto.Texto();
}

}  // namespace
