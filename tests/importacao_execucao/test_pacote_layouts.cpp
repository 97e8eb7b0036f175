// The layout package and what the form lists of it: unsafe zip entries refuse the package
// before anything is written; layouts, scripts by their "//$NN" lines, the description's
// kind and name; prerequisites and source-file collection.
#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "ImportacaoTeste.h"
#include "uLayoutsImportacao.h"
#include "uPacoteScripts.h"
#include "ufrImportacaoConcorrentes.h"

namespace fs = std::filesystem;

namespace {

// A zip with the given entry names (each a small text file).
void ZipComEntradas(const std::string& prPacote, const std::vector<std::string>& prNomes) {
    // Entry names go in exactly as given, so this can make names that packing a real folder would
    // not produce, such as "../x". The ASSERT below returns only from this helper; the calling
    // test goes on.
    archive* a = archive_write_new();
    archive_write_set_format_zip(a);
    ASSERT_EQ(archive_write_open_filename(a, prPacote.c_str()), ARCHIVE_OK);
    for (const auto& n : prNomes) {
        archive_entry* e = archive_entry_new();
        archive_entry_set_pathname(e, n.c_str());
        // The size has to be set before the header is written and must match the 2 bytes of "x\n"
        // that follow.
        archive_entry_set_size(e, 2);
        archive_entry_set_filetype(e, AE_IFREG);
        archive_entry_set_perm(e, 0644);
        archive_write_header(a, e);
        archive_write_data(a, "x\n", 2);
        archive_entry_free(e);
    }
    // Closing writes the central directory at the end of the zip.
    archive_write_close(a);
    archive_write_free(a);
}

struct TCasoNome {
    const char* Id;
    const char* Nome;
    bool Seguro;
};
// Backslashes count as separators and a drive letter is refused even with no slash after it. Two
// dots refuse a name only as a whole path component: "v1..2.pas" passes, while "SCRIPTS\..\x.pas"
// is refused although it would resolve inside the folder.
const TCasoNome cNomes[] = {
    {"relativo", "SCRIPTS/alfa/COLABORADORES.pas", true},
    {"barra_invertida", "SCRIPTS\\alfa\\descricao.pas", true},
    {"ponto_no_nome", "SCRIPTS/alfa/v1..2.pas", true},
    {"absoluto", "/etc/passwd", false},
    {"absoluto_invertido", "\\Windows\\x.pas", false},
    {"unidade", "C:\\x.pas", false},
    {"unidade_minuscula", "d:x.pas", false},
    {"sobe", "SCRIPTS/../../x.pas", false},
    {"sobe_invertido", "SCRIPTS\\..\\x.pas", false},
    {"so_sobe", "..", false},
    {"vazio", "", false},
};

// Low byte first, as zip headers need; higher bits are dropped. Le32 builds on it, so 0x04034b50
// comes out as the bytes 50 4b 03 04.
void Le16(std::string& s, unsigned v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}
void Le32(std::string& s, uint32_t v) {
    Le16(s, v & 0xFFFF);
    Le16(s, v >> 16);
}

// A zip made by hand: each entry deflated from prTamanho zero bytes, declaring prDeclarado as its
// size in both headers (a bomb that lies about its size when prDeclarado is small).
struct TEntradaZip {
    std::string Nome;
    uint64_t Tamanho;
    // 32 bits wide like the header field it fills, and independent of Tamanho, which is the number
    // of zeros really deflated.
    uint32_t Declarado;
};
// Local headers and data gather in wZip, directory records in wCentral; the two are joined at the
// end because the directory must follow the entries and point back at their offsets.
void ZipFeitoAMao(const std::string& prPacote, const std::vector<TEntradaZip>& prEntradas) {
    std::string wZip, wCentral;
    for (const TEntradaZip& x : prEntradas) {
        z_stream z{};
        // Negative window bits give raw deflate, with no zlib header or trailer, which is the form
        // a zip entry holds.
        ASSERT_EQ(deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY), Z_OK);
        std::string wComprimido;
        std::vector<unsigned char> wZeros(1 << 20, 0), wSaida(1 << 16);
        uLong wCrc = crc32(0, nullptr, 0);
        // The same 1 MB block of zeros is fed again and again, so a 1 GB entry never sits in
        // memory. New input is given only once the last block is consumed; the second half of the
        // condition keeps the loop going until the final block is taken in. The CRC covers the
        // real bytes, so with a small prDeclarado the size is the only false field.
        for (uint64_t wFeito = 0; wFeito < x.Tamanho || z.avail_in;) {
            if (z.avail_in == 0) {
                const uInt n = static_cast<uInt>(std::min<uint64_t>(wZeros.size(), x.Tamanho - wFeito));
                wCrc = crc32(wCrc, wZeros.data(), n);
                z.next_in = wZeros.data();
                z.avail_in = n;
                wFeito += n;
            }
            z.next_out = wSaida.data();
            z.avail_out = static_cast<uInt>(wSaida.size());
            deflate(&z, Z_NO_FLUSH);
            wComprimido.append(reinterpret_cast<char*>(wSaida.data()), wSaida.size() - z.avail_out);
        }
        int r;
        // deflate may hold more pending output than the 64 KB buffer takes, so finishing is
        // repeated until it reports the end of the stream.
        do {
            z.next_out = wSaida.data();
            z.avail_out = static_cast<uInt>(wSaida.size());
            r = deflate(&z, Z_FINISH);
            wComprimido.append(reinterpret_cast<char*>(wSaida.data()), wSaida.size() - z.avail_out);
        } while (r != Z_STREAM_END);
        deflateEnd(&z);
        // Taken before the local header is appended: the directory record needs the offset where
        // that header starts.
        const uint32_t wPosicao = static_cast<uint32_t>(wZip.size());
        // The run of fields that local header and directory record share, in the order the format
        // fixes: method 8 is deflate, and after the CRC come compressed size, declared size, name
        // length and extra field length. Writing both from one place keeps them in agreement.
        auto Comum = [&](std::string& s) {
            Le16(s, 20), Le16(s, 0), Le16(s, 8), Le16(s, 0), Le16(s, 0x21);
            Le32(s, static_cast<uint32_t>(wCrc)), Le32(s, static_cast<uint32_t>(wComprimido.size())),
                Le32(s, x.Declarado), Le16(s, static_cast<unsigned>(x.Nome.size())), Le16(s, 0);
        };
        Le32(wZip, 0x04034b50);
        Comum(wZip);
        wZip += x.Nome + wComprimido;
        Le32(wCentral, 0x02014b50);
        Le16(wCentral, 20);
        Comum(wCentral);
        // Comment length, disk number and attributes stay zero; the last field is the offset of
        // the local header.
        Le16(wCentral, 0), Le16(wCentral, 0), Le16(wCentral, 0), Le32(wCentral, 0), Le32(wCentral, wPosicao);
        wCentral += x.Nome;
    }
    // Must be read before wCentral is appended, since the closing record stores where the
    // directory starts.
    const uint32_t wInicioCentral = static_cast<uint32_t>(wZip.size());
    wZip += wCentral;
    Le32(wZip, 0x06054b50), Le16(wZip, 0), Le16(wZip, 0);
    Le16(wZip, static_cast<unsigned>(prEntradas.size())), Le16(wZip, static_cast<unsigned>(prEntradas.size()));
    Le32(wZip, static_cast<uint32_t>(wCentral.size())), Le32(wZip, wInicioCentral), Le16(wZip, 0);
    // The temporary stream closes at the end of the statement, so the package is complete on disk
    // when the caller opens it.
    std::ofstream(prPacote, std::ios::binary) << wZip;
}

}  // namespace

TEST(PacoteScripts, NomesDeEntrada) {
    for (const auto& c : cNomes) EXPECT_EQ(PacoteScripts::NomeEntradaSeguro(c.Nome), c.Seguro) << c.Id;
}

TEST_F(ImportacaoTeste, PacoteComEntradaQueSaiDaPastaNadaExtrai) {
    const std::string wPak = FPrograma + "SCRIPTS.PAK";
    // The good entry comes first on purpose: an extraction that checked names as it went would
    // already have written it when it met the second one.
    ZipComEntradas(wPak, {"SCRIPTS/alfa/descricao.pas", "SCRIPTS/../../fora.txt"});
    const std::string wDestino = FPrograma + "destino/";
    try {
        PacoteScripts::Extrair(wPak, wDestino);
        FAIL() << "deveria recusar";
    } catch (const Exception& e) {
        EXPECT_NE(std::string(e.what()).find("sairia da pasta do programa"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fs::exists(wDestino + "SCRIPTS/alfa/descricao.pas"));
    EXPECT_FALSE(fs::exists(FPrograma + "../fora.txt"));
}

TEST_F(ImportacaoTeste, PacoteCriadoEDesempacotadoSubstituiAPastaScripts) {
    Arquivo("fonte/alfa/descricao.pas", "Alfa\ntipo=folha\n");
    Arquivo("SCRIPTS/velho/descricao.pas", "Velho\ntipo=folha\n");
    // The third argument is the folder name inside the package: fonte/alfa is stored as
    // SCRIPTS/alfa. Unpacking replaces the installed folder instead of merging into it, so "velho"
    // must be gone.
    PacoteScripts::Criar(FPrograma + "fonte", FPrograma + "SCRIPTS.PAK", "SCRIPTS");
    PacoteScripts::Desempacotar(FPrograma + "SCRIPTS.PAK", FPrograma);
    EXPECT_TRUE(fs::exists(FPrograma + "SCRIPTS/alfa/descricao.pas"));
    EXPECT_FALSE(fs::exists(FPrograma + "SCRIPTS/velho"));
}

// A hostile or damaged package is refused naming it, in Portuguese, and the installed scripts stay
// as they were: nothing is written until the package has been unpacked whole.
TEST_F(ImportacaoTeste, PacoteRecusadoDeixaOsScriptsInstalados) {
    Arquivo("fonte/alfa/descricao.pas", "Alfa\ntipo=folha\n");
    Arquivo("fonte/alfa/EMPRESAS.pas", "//$01\nbegin end.\n");
    const std::string wBom = FPrograma + "BOM.PAK";
    PacoteScripts::Criar(FPrograma + "fonte", wBom, "SCRIPTS");
    // Two of the cases below capture these bytes by reference to make damaged copies, so they are
    // read before the loop calls them.
    std::string wBytes;
    {
        std::ifstream f(wBom, std::ios::binary);
        wBytes.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    struct TCaso {
        const char* Id;
        // Writes the case's package at the path it receives.
        std::function<void(const std::string&)> Faz;
        // Text the refusal must contain, besides the package's quoted path.
        const char* Trecho;
        PacoteScripts::TLimitesPacote Limites;
    };
    const PacoteScripts::TLimitesPacote cPadrao;
    // 1 MB for an entry and 2 MB for the package, so the sum can be tested with little data: after
    // two entries of 900 KB the total is 1800 KB, and the third takes it to 2700 KB, past 2048.
    const PacoteScripts::TLimitesPacote cPequenos{1u << 20, 2u << 20};
    const TCaso cCasos[] = {
        // 1 GB of zeros declared as such: refused by its declared size, nothing inflated.
        {"bomba_declarada",
         [](const std::string& a) {
             ZipFeitoAMao(a, {{"SCRIPTS/alfa/x.pas", 1ull << 30, 1u << 30}});
         },
         "passa de 64 MB", cPadrao},
        // 70 MB that declare 10 bytes: refused while inflating, at the limit.
        {"bomba_mentirosa",
         [](const std::string& a) {
             ZipFeitoAMao(a, {{"SCRIPTS/alfa/x.pas", 70u << 20, 10}});
         },
         "\"SCRIPTS/alfa/x.pas\" passa de 64 MB", cPadrao},
        // Entries each under the limit whose sum is past the package's.
        {"soma_das_entradas",
         [](const std::string& a) {
             ZipFeitoAMao(a, {{"SCRIPTS/alfa/a.pas", 900u << 10, 900u << 10},
                              {"SCRIPTS/alfa/b.pas", 900u << 10, 900u << 10},
                              {"SCRIPTS/alfa/c.pas", 900u << 10, 900u << 10}});
         },
         "passa de 2 MB ao chegar à entrada \"SCRIPTS/alfa/c.pas\"", cPequenos},
        {"cortado",
         [&](const std::string& a) { std::ofstream(a, std::ios::binary) << wBytes.substr(0, wBytes.size() / 2); },
         "danificado", cPadrao},
        {"dados_trocados",
         [&](const std::string& a) {
             // Headers and directory stay intact, so the damage shows only when the content is
             // read.
             std::string w = wBytes;
             // The first entry's data, after its local header, name and extra field.
             const auto U16 = [&](size_t p) {
                 return static_cast<size_t>(static_cast<unsigned char>(w[p]) |
                                            (static_cast<unsigned char>(w[p + 1]) << 8));
             };
             // A local header has 30 fixed bytes, with the name length at offset 26 and the extra
             // field length at 28. A 26-byte name and no extra field would put the data at 56.
             const size_t wDados = 30 + U16(26) + U16(28);
             // XOR with a nonzero value changes the byte whatever it held, so the damage cannot
             // turn out to be a no-op.
             for (size_t i = wDados; i < wDados + 4 && i < w.size(); ++i) w[i] = static_cast<char>(w[i] ^ 0x5A);
             std::ofstream(a, std::ios::binary) << w;
         },
         "danificado", cPadrao},
        {"sai_da_pasta",
         [](const std::string& a) {
             ZipComEntradas(a, {"SCRIPTS/alfa/descricao.pas", "../x"});
         },
         "\"../x\", que sairia da pasta", cPadrao},
        {"nao_e_zip", [](const std::string& a) { std::ofstream(a) << "isto não é um zip"; }, "não é um zip", cPadrao},
    };
    for (const TCaso& c : cCasos) {
        // Written again for each case, so a package that wrongly got installed does not spoil the
        // start of the next one.
        Arquivo("SCRIPTS/velho/descricao.pas", "Velho\ntipo=folha\n");
        const std::string wPak = FPrograma + c.Id + ".PAK";
        c.Faz(wPak);
        try {
            PacoteScripts::Desempacotar(wPak, FPrograma, c.Limites);
            // ADD_FAILURE records the failure and lets the remaining cases run, where FAIL would
            // leave the test.
            ADD_FAILURE() << c.Id << ": instalado";
        } catch (const Exception& e) {
            const std::string m = e.what();
            EXPECT_NE(m.find("\"" + wPak + "\""), std::string::npos) << c.Id << ": " << m;
            EXPECT_NE(m.find(c.Trecho), std::string::npos) << c.Id << ": " << m;
            EXPECT_NE(m.find("não"), std::string::npos) << c.Id << ": " << m;
        }
        EXPECT_TRUE(fs::exists(FPrograma + "SCRIPTS/velho/descricao.pas")) << c.Id;
        // Several packages carry entries with good names under alfa; none of them may be installed
        // when the package as a whole is refused.
        EXPECT_FALSE(fs::exists(FPrograma + "SCRIPTS/alfa")) << c.Id;
        EXPECT_FALSE(fs::exists(FPrograma + "../x")) << c.Id;
        // Nothing whose name starts with ".pacote_" may be left in the program folder after a
        // refusal. rfind with position 0 looks only at the start of the name, so npos means the
        // prefix is absent.
        for (const auto& p : fs::directory_iterator(FPrograma))
            EXPECT_EQ(p.path().filename().string().rfind(".pacote_", 0), std::string::npos) << c.Id << ": " << p.path();
    }
    // The good package still replaces them whole.
    PacoteScripts::Desempacotar(wBom, FPrograma);
    // "velho" is still there from the last refused case, so these two checks show a real
    // replacement.
    EXPECT_TRUE(fs::exists(FPrograma + "SCRIPTS/alfa/EMPRESAS.pas"));
    EXPECT_FALSE(fs::exists(FPrograma + "SCRIPTS/velho"));
}

TEST_F(ImportacaoTeste, DescobertaDeScriptsPelaNumeracao) {
    // 01, 02 and 04: the gap ends the list; two files with 03 would list the first by name.
    Arquivo("SCRIPTS/a/descricao.pas", "Layout A\ntipo=folha\n");
    Arquivo("SCRIPTS/a/EMPRESAS.pas", "//$01\nbegin end.\n");
    // The number is found even when it is not on the first line.
    Arquivo("SCRIPTS/a/COLABORADORES.pas", "// comentário\n//$02\n");
    Arquivo("SCRIPTS/a/FERIAS.pas", "//$04\n");
    Arquivo("SCRIPTS/a/SEM_NUMERO.pas", "begin end.\n");
    // CBANCO carries 03 but does not fill that place: the list below still ends at 02, and FERIAS
    // with 04 stays out of reach.
    Arquivo("SCRIPTS/a/CBANCO.pas", "//$03\n");
    EXPECT_EQ(LayoutsImportacao::Scripts(FPrograma + "SCRIPTS/a/", ".pas"),
              (std::vector<std::string>{"EMPRESAS", "COLABORADORES"}));
    // ZETA is written before BETA, so choosing BETA shows that the name decides and not the order
    // of creation. ZETA is dropped rather than moved to the next number, and with 03 filled the
    // list goes on to FERIAS.
    Arquivo("SCRIPTS/a/ZETA.pas", "//$03\n");
    Arquivo("SCRIPTS/a/BETA.pas", "//$03\n");
    EXPECT_EQ(LayoutsImportacao::Scripts(FPrograma + "SCRIPTS/a/", ".pas"),
              (std::vector<std::string>{"EMPRESAS", "COLABORADORES", "BETA", "FERIAS"}));
    // The directive is a whole line, case ignored; "//$1" is not "//$01".
    Arquivo("SCRIPTS/b/X.pas", "//$1\n");
    EXPECT_TRUE(LayoutsImportacao::Scripts(FPrograma + "SCRIPTS/b/", ".pas").empty());
}

// The name is the first line of descricao; the folder's name stands in when that file is absent
// (beta) or empty (gama).
TEST_F(ImportacaoTeste, NomeDoLayoutEMarcadorDll) {
    Arquivo("SCRIPTS/alfa/descricao.pas", "Folha Alfa\ntipo=folha\n");
    Arquivo("SCRIPTS/beta/outro.pas", "//$01\n");
    Arquivo("SCRIPTS/gama/descricao.pas", "");
    auto w = LayoutsImportacao::Descobrir(FPrograma, ".pas");
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(w[0].Nome, "Folha Alfa");
    EXPECT_EQ(w[1].Nome, "beta");
    EXPECT_EQ(w[2].Nome, "gama");
    EXPECT_EQ(LayoutsImportacao::cExt(FPrograma), ".pas");
    // An empty file is enough: its presence decides. The extension changes between two calls in
    // the same process, so the answer must not be kept from the first one.
    Arquivo("UsarScripts_NoFormato_DLL.qdr", "");
    EXPECT_EQ(LayoutsImportacao::cExt(FPrograma), ".dll");
    // With the marker the ".pas" files are not read.
    EXPECT_EQ(LayoutsImportacao::Descobrir(FPrograma, ".dll")[0].Nome, "alfa");
    EXPECT_TRUE(LayoutsImportacao::Scripts(FPrograma + "SCRIPTS/beta/", ".dll").empty());
}

// The match is exact: a capital letter or a trailing space makes the type invalid. Three names
// share the code 3, so the code alone does not tell them apart.
TEST(LayoutsImportacao, TipoDaDescricao) {
    EXPECT_EQ(LayoutsImportacao::TipoImportacao("folha"), 0);
    EXPECT_EQ(LayoutsImportacao::TipoImportacao("contabilidade"), 1);
    EXPECT_EQ(LayoutsImportacao::TipoImportacao("dorva"), 2);
    for (const char* t : {"senior", "bma", "questor"}) EXPECT_EQ(LayoutsImportacao::TipoImportacao(t), 3) << t;
    for (const char* t : {"Folha", "", "folha "}) {
        try {
            LayoutsImportacao::TipoImportacao(t);
            ADD_FAILURE() << t;
        } catch (const Exception& e) {
            EXPECT_EQ(std::string(e.what()), std::string("DESCRICAO.DLL campo \"Tipo\" '") + t + "' inválido!");
        }
    }
}

TEST_F(ImportacaoTeste, FormularioRecusaTipoInvalidoENomeLongo) {
    Arquivo("SCRIPTS/a/descricao.pas", "Layout A\ntipo=Folha\n");
    Arquivo("SCRIPTS/a/EMPRESAS.pas", "//$01\n");
    Arquivo("SCRIPTS/b/descricao.pas", "Um nome de layout com mais de trinta posições\ntipo=folha\n");
    Arquivo("SCRIPTS/b/EMPRESAS.pas", "//$01\n");
    Arquivo("SCRIPTS/c/descricao.pas", "Layout C\n");
    Arquivo("SCRIPTS/c/EMPRESAS.pas", "//$01\n");
    // The constructor already loads the first layout, so the messages for "a" are there before any
    // choice is made. Its type "Folha" fails on the capital letter, and no script is listed
    // although EMPRESAS is numbered.
    TfrImportacaoConcorrentes f(nullptr, false);
    EXPECT_EQ(f.ckScripts->Count(), 0);
    EXPECT_TRUE(Mostrou("Verifique se os scripts estão no formato correto '.pas'"));
    EXPECT_TRUE(Mostrou("DESCRICAO.DLL campo \"Tipo\" 'Folha' inválido!"));
    // Cleared between layouts so that a message shown for an earlier one cannot satisfy the next
    // check.
    FDialogos->Limpar();
    // Index 1 is folder "b", whose name has 45 characters against the limit of 30.
    f.cbLayout->SetItemIndex(1);
    f.cbLayoutChange();
    EXPECT_EQ(f.ckScripts->Count(), 0);
    EXPECT_TRUE(Mostrou("Nome do layout não pode ter mais de 30 posições"));
    FDialogos->Limpar();
    // Layout "c" has no tipo line at all, which gives a different message from a tipo with a wrong
    // value.
    f.cbLayout->SetItemIndex(2);
    f.cbLayoutChange();
    EXPECT_TRUE(Mostrou("Você deve informar o \"tipo\" no DESCRICAO.DLL"));
    EXPECT_EQ(f.ckScripts->Count(), 0);
}

// A layout with its manual asks whether to show it (and says where it is); one without asks nothing.
TEST_F(ImportacaoTeste, ManualDoLayoutOferecido) {
    Arquivo("SCRIPTS/a/descricao.pas", "Layout A\ntipo=folha\nmsg=Leia antes de importar.\n");
    Arquivo("SCRIPTS/a/EMPRESAS.pas", "//$01\n");
    // The upper-case extension is part of the test: the manual must be found all the same.
    Arquivo("SCRIPTS/a/manual.PDF", "%PDF-1.4\n");
    Arquivo("SCRIPTS/b/descricao.pas", "Layout B\ntipo=folha\n");
    Arquivo("SCRIPTS/b/EMPRESAS.pas", "//$01\n");
    // The answer is queued before the form exists, because the question is asked while the
    // constructor loads the layout.
    FDialogos->Responder(mrYes);
    TfrImportacaoConcorrentes f(nullptr, false);
    const std::vector<std::string> t = FDialogos->Textos();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0], "Leia antes de importar.");  // the description's notices first
    EXPECT_EQ(t[1], "Existe um manual disponível para esta importação. Gostaria de exibi-lo?");
    EXPECT_NE(t[2].find("SCRIPTS/a/manual.PDF"), std::string::npos) << t[2];
    FDialogos->Limpar();
    FDialogos->Responder(mrNo);
    f.cbLayoutChange();
    // The two are the notice and the question; the third text, with the manual's path, follows
    // only a yes.
    EXPECT_EQ(FDialogos->Textos().size(), 2u) << "no answer: nothing more shown";
    FDialogos->Limpar();
    f.cbLayout->SetItemIndex(1);
    f.cbLayoutChange();
    EXPECT_TRUE(FDialogos->Textos().empty());
    EXPECT_EQ(f.ckScripts->Count(), 1);
}

TEST_F(ImportacaoTeste, SemLayoutOKDesabilitadoMasFormFecha) {
    TfrImportacaoConcorrentes f(nullptr, false);
    EXPECT_FALSE(f.btOK->Enabled());
    EXPECT_TRUE(f.CloseQuery());
}

// "//&" names a script that must be marked first and "//#" gives a line of description. The
// refused marking shows one message yet still fills the description; once EMPRESAS is marked, the
// same call succeeds.
TEST_F(ImportacaoTeste, PreRequisitoDesmarcaComUmaMensagem) {
    Arquivo("SCRIPTS/a/descricao.pas", "A\ntipo=folha\n");
    Arquivo("SCRIPTS/a/EMPRESAS.pas", "//$01\n");
    Arquivo("SCRIPTS/a/COLABORADORES.pas", "//$02\n//&EMPRESAS\n//# Os colaboradores.\n");
    TfrImportacaoConcorrentes f(nullptr, false);
    EXPECT_FALSE(f.MarcarScript("COLABORADORES"));
    EXPECT_EQ(FDialogos->Textos().size(), 1u);
    EXPECT_TRUE(Mostrou("Você deve selecionar o script de EMPRESAS antes de marcar este script."));
    EXPECT_EQ(f.mnDesc->Lines().Count(), 1);
    EXPECT_TRUE(f.MarcarScript("EMPRESAS"));
    EXPECT_TRUE(f.MarcarScript("COLABORADORES"));
}

// In a source path, DDDD stands for exactly four digits and NN for two. So "003" is no company
// folder, "emp0007" matches only the pattern with that prefix, and F2 and FAB are left out while
// F01 and F99 are taken.
TEST_F(ImportacaoTeste, ColetaDeArquivosPorPastaDeEmpresaEDigitos) {
    Arquivo("SCRIPTS/a/descricao.pas", "A\ntipo=folha\n");
    Arquivo("SCRIPTS/a/FUNC.pas", "//$01\n//@ARQ=\\dados\\DDDD\\FUNC.csv\n");
    Arquivo("SCRIPTS/a/EMP.pas", "//$02\n//@ARQ=\\dados\\empDDDD\\EMP.csv\n");
    Arquivo("SCRIPTS/a/FICHA.pas", "//$03\n//@ARQ=\\fichas\\FNN.csv\n");
    // Two steps up from "dados" lead above the source folder, so collecting for this script must
    // throw.
    Arquivo("SCRIPTS/a/FORA.pas", "//$04\n//@ARQ=\\dados\\..\\..\\segredo.csv\n");
    for (const char* p : {"dados/0001/FUNC.csv", "dados/0002/FUNC.csv", "dados/003/FUNC.csv", "dados/emp0007/EMP.csv",
                          "fichas/F01.csv", "fichas/F2.csv", "fichas/FAB.csv", "fichas/F99.csv"}) {
        fs::create_directories(fs::path(FOrigem + p).parent_path());
        std::ofstream(FOrigem + p) << "x\n";
    }
    TfrImportacaoConcorrentes f(nullptr, false);
    // Script paths begin with a backslash but are resolved below this folder, as the relative
    // results show.
    f.RaizOrigem = FOrigem;
    f.FSohVerificarScriptsDependentes = false;
    // Goes through the form as a user's click does: mark, run the click handler, then read the
    // files. The index starts at 0, so the script numbered 03 is item 2.
    auto Coleta = [&](int i) {
        f.ckScripts->SetChecked(i, true);
        f.ckScriptsClickCheck(i);
        std::vector<std::string> w;
        for (const auto& a : f.ArquivosDoScript(i)) w.push_back(fs::relative(a, FOrigem).generic_string());
        return w;
    };
    EXPECT_EQ(Coleta(0), (std::vector<std::string>{"dados/0001/FUNC.csv", "dados/0002/FUNC.csv"}));
    EXPECT_EQ(Coleta(1), (std::vector<std::string>{"dados/emp0007/EMP.csv"}));
    EXPECT_EQ(Coleta(2), (std::vector<std::string>{"fichas/F01.csv", "fichas/F99.csv"}));
    EXPECT_THROW(Coleta(3), Exception);
}
