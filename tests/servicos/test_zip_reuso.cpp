// The stored form of blobs while one deflate state is kept per thread: every blob must come
// out byte for byte as zlib's one-shot compress2 writes it, whatever was compressed before
// on the same thread or at the same time on another.
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <thread>
#include <vector>

#include "ModuloEnlace/uZipBlob.h"

namespace {

// What the blobs were stored as before the state was kept: one compress2 call each.
std::string FormaGravada(const std::string& prTexto) {
    uLongf wTamanho = compressBound(static_cast<uLong>(prTexto.size()));
    std::string r(wTamanho, '\0');
    const int wRes =
        compress2(reinterpret_cast<Bytef*>(r.data()), &wTamanho, reinterpret_cast<const Bytef*>(prTexto.data()),
                  static_cast<uLong>(prTexto.size()), Z_DEFAULT_COMPRESSION);
    if (wRes != Z_OK) return "compress2 falhou";
    r.resize(wTamanho);
    return r;
}

// Text that does not compress well, so that the window and the output buffer fill up.
std::string PoucoRepetido(size_t prTamanho, unsigned prSemente) {
    std::string r(prTamanho, '\0');
    for (char& c : r) {
        prSemente = prSemente * 1103515245u + 12345u;
        c = static_cast<char>(prSemente >> 16);
    }
    return r;
}

struct TCasoBlob {
    const char* Id;
    std::string Texto;
};

std::vector<TCasoBlob> Casos() {
    std::string wEvento = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial><evtInfoEmpregador Id=\"ID1\">";
    for (int i = 0; i < 200; ++i)
        wEvento += "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>" + std::to_string(i) + "</nrInsc>";
    wEvento += "</evtInfoEmpregador></eSocial>";
    return {
        {"vazio", ""},
        {"um_byte", "x"},
        {"acentos", "Conceição ção ÇÃO \x01\x02"},
        {"evento", wEvento},
        {"repetido_grande", std::string(300000, 'x')},
        {"aleatorio_grande", PoucoRepetido(200000, 7)},
        {"curto_depois_do_grande", "<a/>"},
    };
}

}  // namespace

TEST(ZipBlobReuso, CadaBlobSaiComoOCompress2OGravava) {
    // Twice over the list, so that every case also follows a different one on this thread.
    const std::vector<TCasoBlob> wCasos = Casos();
    for (int wVolta = 0; wVolta < 2; ++wVolta)
        for (const auto& c : wCasos) {
            const std::string wBlob = ZipBlob(c.Texto);
            EXPECT_EQ(wBlob, FormaGravada(c.Texto)) << c.Id << " volta " << wVolta;
            EXPECT_EQ(UnZipBlob(wBlob), c.Texto) << c.Id;
        }
}

TEST(ZipBlobReuso, ThreadsAoMesmoTempoNaoSeMisturam) {
    const std::vector<TCasoBlob> wCasos = Casos();
    std::vector<std::string> wEsperados;
    for (const auto& c : wCasos) wEsperados.push_back(FormaGravada(c.Texto));
    constexpr int cThreads = 4;
    std::vector<int> wErros(cThreads, 0);
    std::vector<std::thread> wThreads;
    for (int t = 0; t < cThreads; ++t)
        wThreads.emplace_back([&, t] {
            // Each thread walks the cases from a different start.
            for (int i = 0; i < 40; ++i) {
                const size_t k = (static_cast<size_t>(t) + static_cast<size_t>(i)) % wCasos.size();
                if (ZipBlob(wCasos[k].Texto) != wEsperados[k]) ++wErros[t];
            }
        });
    for (auto& t : wThreads) t.join();
    for (int t = 0; t < cThreads; ++t) EXPECT_EQ(wErros[t], 0) << "thread " << t;
}

// A text compressed ahead on a task thread comes out of ZipBlob as the one-shot form, and a
// ZipBlob of any other text is not handed the one compressed ahead.
TEST(ZipBlobReuso, OAntecipadoSaiComoOCompress2EServeSoAoMesmoTexto) {
    const std::vector<TCasoBlob> wCasos = Casos();
    for (const auto& c : wCasos) {
        AnteciparZipBlob(c.Texto);
        EXPECT_EQ(ZipBlob(c.Texto), FormaGravada(c.Texto)) << c.Id;
    }
    const std::string a = wCasos[3].Texto, b = wCasos[5].Texto;
    AnteciparZipBlob(a);
    EXPECT_EQ(ZipBlob(b), FormaGravada(b)) << "outro texto enquanto um espera";
    EXPECT_EQ(ZipBlob(a), FormaGravada(a)) << "o antecipado, depois do outro";
    EXPECT_EQ(ZipBlob(a), FormaGravada(a)) << "de novo, já sem antecipado";
    // A newer text replaces the older one, which is compressed anew when asked.
    AnteciparZipBlob(a);
    AnteciparZipBlob(b);
    EXPECT_EQ(ZipBlob(a), FormaGravada(a));
    EXPECT_EQ(ZipBlob(b), FormaGravada(b));
    // One that is never asked for is let go with the next.
    AnteciparZipBlob(wCasos[4].Texto);
    AnteciparZipBlob("");
    EXPECT_EQ(ZipBlob(""), FormaGravada(""));
}
