// Zip handling of the layout package, on libarchive.
#include "uPacoteScripts.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>

#include "VCL/SysUtils.h"

namespace fs = std::filesystem;

namespace PacoteScripts {

namespace {

struct TLiberaLeitura {
    void operator()(archive* a) const { archive_read_free(a); }
};
struct TLiberaEscrita {
    void operator()(archive* a) const { archive_write_free(a); }
};
using TLeitura = std::unique_ptr<archive, TLiberaLeitura>;
using TEscrita = std::unique_ptr<archive, TLiberaEscrita>;

std::string Normaliza(const std::string& prNome) {
    std::string w = prNome;
    std::replace(w.begin(), w.end(), '\\', '/');
    return w;
}

TLeitura Abrir(const std::string& prPacote) {
    TLeitura a(archive_read_new());
    archive_read_support_format_zip(a.get());
    if (archive_read_open_filename(a.get(), prPacote.c_str(), 64 * 1024) != ARCHIVE_OK)
        throw Exception("Não foi possível abrir o pacote de scripts \"" + prPacote +
                        "\": " + archive_error_string(a.get()) + ". Verifique se o arquivo existe e é um zip válido.");
    return a;
}

[[noreturn]] void ErroLeitura(archive* a, const std::string& prPacote) {
    const char* w = archive_error_string(a);
    throw Exception("O pacote de scripts \"" + prPacote + "\" está danificado: " + (w ? w : "erro de leitura") +
                    ". Substitua o arquivo e tente novamente.");
}

}  // namespace

bool NomeEntradaSeguro(const std::string& prNome) {
    const std::string w = Normaliza(prNome);
    if (w.empty() || w[0] == '/') return false;
    if (w.size() >= 2 && std::isalpha(static_cast<unsigned char>(w[0])) && w[1] == ':') return false;
    size_t wIni = 0;
    while (wIni <= w.size()) {
        size_t wFim = w.find('/', wIni);
        if (wFim == std::string::npos) wFim = w.size();
        if (w.compare(wIni, wFim - wIni, "..") == 0 && wFim - wIni == 2) return false;
        wIni = wFim + 1;
    }
    return true;
}

void Extrair(const std::string& prPacote, const std::string& prDestino) {
    // First pass: every name is checked before anything is written.
    {
        TLeitura a = Abrir(prPacote);
        archive_entry* e = nullptr;
        int r;
        while ((r = archive_read_next_header(a.get(), &e)) == ARCHIVE_OK) {
            const char* wNome = archive_entry_pathname(e);
            const std::string wTexto = wNome ? wNome : "";
            const auto wTipo = archive_entry_filetype(e);
            if (!NomeEntradaSeguro(wTexto))
                throw Exception("O pacote de scripts \"" + prPacote + "\" tem a entrada \"" + wTexto +
                                "\", que sairia da pasta do programa. Nada foi extraído; use um pacote confiável.");
            if (wTipo != AE_IFREG && wTipo != AE_IFDIR)
                throw Exception("O pacote de scripts \"" + prPacote + "\" tem a entrada \"" + wTexto +
                                "\", que não é arquivo nem pasta. Nada foi extraído; use um pacote confiável.");
            archive_read_data_skip(a.get());
        }
        if (r != ARCHIVE_EOF) ErroLeitura(a.get(), prPacote);
    }
    TLeitura a = Abrir(prPacote);
    archive_entry* e = nullptr;
    int r;
    fs::create_directories(prDestino);
    while ((r = archive_read_next_header(a.get(), &e)) == ARCHIVE_OK) {
        const fs::path wAlvo = fs::path(prDestino) / Normaliza(archive_entry_pathname(e));
        if (archive_entry_filetype(e) == AE_IFDIR) {
            fs::create_directories(wAlvo);
            continue;
        }
        fs::create_directories(wAlvo.parent_path());
        std::ofstream wSaida(wAlvo, std::ios::binary | std::ios::trunc);
        if (!wSaida)
            throw Exception("Não foi possível gravar \"" + wAlvo.string() + "\" ao extrair o pacote de scripts.");
        char wBuf[16 * 1024];
        la_ssize_t n;
        while ((n = archive_read_data(a.get(), wBuf, sizeof wBuf)) > 0) wSaida.write(wBuf, n);
        if (n < 0) ErroLeitura(a.get(), prPacote);
        if (!wSaida)
            throw Exception("Não foi possível gravar \"" + wAlvo.string() + "\" ao extrair o pacote de scripts.");
    }
    if (r != ARCHIVE_EOF) ErroLeitura(a.get(), prPacote);
}

void Desempacotar(const std::string& prPacote, const std::string& prPastaPrograma) {
    std::error_code ec;
    if (fs::is_directory(prPastaPrograma, ec)) {
        for (const auto& wEntrada : fs::directory_iterator(prPastaPrograma)) {
            if (wEntrada.is_directory() && UpperCase(wEntrada.path().filename().string()) == "SCRIPTS")
                fs::remove_all(wEntrada.path());
        }
    }
    Extrair(prPacote, prPastaPrograma);
}

void Criar(const std::string& prPasta, const std::string& prPacote, const std::string& prRaiz) {
    std::vector<fs::path> wArquivos;
    for (const auto& wEntrada : fs::recursive_directory_iterator(prPasta))
        if (wEntrada.is_regular_file()) wArquivos.push_back(wEntrada.path());
    std::sort(wArquivos.begin(), wArquivos.end());
    TEscrita a(archive_write_new());
    archive_write_set_format_zip(a.get());
    if (archive_write_open_filename(a.get(), prPacote.c_str()) != ARCHIVE_OK)
        throw Exception("Não foi possível criar o pacote \"" + prPacote + "\".");
    for (const auto& wArq : wArquivos) {
        const std::string wNome = prRaiz + "/" + fs::relative(wArq, prPasta).generic_string();
        std::ifstream wEntrada(wArq, std::ios::binary);
        const std::string wDados((std::istreambuf_iterator<char>(wEntrada)), std::istreambuf_iterator<char>());
        std::unique_ptr<archive_entry, void (*)(archive_entry*)> e(archive_entry_new(), archive_entry_free);
        archive_entry_set_pathname(e.get(), wNome.c_str());
        archive_entry_set_size(e.get(), static_cast<la_int64_t>(wDados.size()));
        archive_entry_set_filetype(e.get(), AE_IFREG);
        archive_entry_set_perm(e.get(), 0644);
        if (archive_write_header(a.get(), e.get()) != ARCHIVE_OK ||
            archive_write_data(a.get(), wDados.data(), wDados.size()) < 0)
            throw Exception("Não foi possível gravar \"" + wNome + "\" no pacote \"" + prPacote + "\".");
    }
    if (archive_write_close(a.get()) != ARCHIVE_OK)
        throw Exception("Não foi possível fechar o pacote \"" + prPacote + "\".");
}

}  // namespace PacoteScripts
