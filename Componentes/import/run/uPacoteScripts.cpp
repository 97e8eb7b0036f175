// Zip handling of the layout package, on libarchive.
#include "uPacoteScripts.h"

#include <archive.h>
#include <archive_entry.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>

#include "VCL/SysUtils.h"

namespace fs = std::filesystem;

namespace PacoteScripts {

namespace {

// Unpacks a zip of scripts beside the program and swaps it for the installed ones, and builds such
// a zip from a folder. Desempacotar has Extrair fill a temporary folder and then exchanges folders
// by rename. Extrair reads the zip twice through Abrir, first to judge names, kinds and declared
// sizes, then to write and count the real bytes. The unique_ptr aliases free the libarchive
// handles when an Exception leaves the scope, so the error functions can throw from anywhere.
// Criar works alone, from files to zip.
struct TLiberaLeitura {
    void operator()(archive* a) const { archive_read_free(a); }
};
// Freeing a writer that is still open also closes it, but the result is dropped here, which is why
// Criar closes the archive itself and tests the answer.
struct TLiberaEscrita {
    void operator()(archive* a) const { archive_write_free(a); }
};
using TLeitura = std::unique_ptr<archive, TLiberaLeitura>;
using TEscrita = std::unique_ptr<archive, TLiberaEscrita>;

// "SCRIPTS\A\x.txt" becomes "SCRIPTS/A/x.txt". The name check and the target path both go through
// this, so the name that was judged is the name that is written.
std::string Normaliza(const std::string& prNome) {
    std::string w = prNome;
    std::replace(w.begin(), w.end(), '\\', '/');
    return w;
}

// libarchive's own texts are in English: the clerk reads what happened to the package instead.
TLeitura Abrir(const std::string& prPacote) {
    TLeitura a(archive_read_new());
    archive_read_support_format_zip(a.get());
    if (archive_read_open_filename(a.get(), prPacote.c_str(), 64 * 1024) != ARCHIVE_OK)
        throw Exception("Não foi possível abrir o pacote de scripts \"" + prPacote +
                        "\": o arquivo não existe, não pode ser lido ou não é um zip. Os scripts instalados não "
                        "foram alterados.");
    return a;
}

// prEntrada is the last entry whose header was read. It is empty when the damage shows before the
// first one, and the text then names only the package.
[[noreturn]] void ErroLeitura(const std::string& prPacote, const std::string& prEntrada) {
    throw Exception("O pacote de scripts \"" + prPacote + "\" está danificado" +
                    (prEntrada.empty() ? std::string() : " (na entrada \"" + prEntrada + "\")") +
                    " e não foi instalado; os scripts instalados não foram alterados. Substitua o arquivo e tente "
                    "novamente.");
}

// Shifting by 20 divides by 1048576 and rounds down: 64ull << 20 gives "64 MB".
std::string MB(uint64_t prBytes) {
    return std::to_string(prBytes >> 20) + " MB";
}

// prTotal chooses which limit the text blames: the sum of the package, reached at prEntrada, or
// the size of that single entry.
[[noreturn]] void ErroGrande(const std::string& prPacote, const std::string& prEntrada, const TLimitesPacote& l,
                             bool prTotal) {
    throw Exception("O pacote de scripts \"" + prPacote + "\" não foi instalado: " +
                    (prTotal ? "o seu conteúdo passa de " + MB(l.Total) + " ao chegar à entrada \"" + prEntrada + "\""
                             : "a entrada \"" + prEntrada + "\" passa de " + MB(l.PorEntrada)) +
                    ", o que nenhum pacote de scripts tem. Os scripts instalados não foram alterados; use um pacote "
                    "confiável.");
}

}  // namespace

// Compares whole components, so "a/../b" and "..\x" are refused while "a..b" passes. A null name
// arrives from Extrair as an empty string and is refused too.
bool NomeEntradaSeguro(const std::string& prNome) {
    const std::string w = Normaliza(prNome);
    if (w.empty() || w[0] == '/') return false;
    // "C:x" is refused as well as "C:/x": the letter and the colon are enough.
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

void Extrair(const std::string& prPacote, const std::string& prDestino, const TLimitesPacote& prLimites) {
    // First pass: every name and declared size is checked before anything is written.
    {
        TLeitura a = Abrir(prPacote);
        archive_entry* e = nullptr;
        int r;
        uint64_t wDeclarado = 0;
        std::string wUltima;
        while ((r = archive_read_next_header(a.get(), &e)) == ARCHIVE_OK) {
            const char* wNome = archive_entry_pathname(e);
            const std::string wTexto = wNome ? wNome : "";
            wUltima = wTexto;
            const auto wTipo = archive_entry_filetype(e);
            if (!NomeEntradaSeguro(wTexto))
                throw Exception("O pacote de scripts \"" + prPacote + "\" tem a entrada \"" + wTexto +
                                "\", que sairia da pasta do programa. Nada foi extraído e os scripts instalados não "
                                "foram alterados; use um pacote confiável.");
            if (wTipo != AE_IFREG && wTipo != AE_IFDIR)
                throw Exception("O pacote de scripts \"" + prPacote + "\" tem a entrada \"" + wTexto +
                                "\", que não é arquivo nem pasta. Nada foi extraído e os scripts instalados não foram "
                                "alterados; use um pacote confiável.");
            // A zip entry may leave its size unset in the header. Such an entry adds nothing to
            // the declared sum and is judged by the byte count of the second pass.
            if (archive_entry_size_is_set(e) && archive_entry_size(e) > 0) {
                const uint64_t wTamanho = static_cast<uint64_t>(archive_entry_size(e));
                if (wTamanho > prLimites.PorEntrada) ErroGrande(prPacote, wTexto, prLimites, false);
                wDeclarado += wTamanho;
                if (wDeclarado > prLimites.Total) ErroGrande(prPacote, wTexto, prLimites, true);
            }
            // Skipping the data moves the reader to the next header, and damage met on the way is
            // reported while nothing has been written yet.
            if (archive_read_data_skip(a.get()) != ARCHIVE_OK) ErroLeitura(prPacote, wTexto);
        }
        // The loop stops at any result other than ARCHIVE_OK, warnings included. Only the end of
        // the archive counts as a complete reading.
        if (r != ARCHIVE_EOF) ErroLeitura(prPacote, wUltima);
    }
    // Second pass: the bytes are counted as they are inflated, whatever the entries declared.
    TLeitura a = Abrir(prPacote);
    archive_entry* e = nullptr;
    int r;
    uint64_t wTotal = 0;
    std::string wUltima;
    fs::create_directories(prDestino);
    while ((r = archive_read_next_header(a.get(), &e)) == ARCHIVE_OK) {
        // The first pass has already refused entries without a name, so the pointer can be
        // assigned to a string directly.
        wUltima = archive_entry_pathname(e);
        const fs::path wAlvo = fs::path(prDestino) / Normaliza(wUltima);
        if (archive_entry_filetype(e) == AE_IFDIR) {
            fs::create_directories(wAlvo);
            continue;
        }
        // A zip may list a file without an entry for its folder, so the parents are created for
        // each file.
        fs::create_directories(wAlvo.parent_path());
        std::ofstream wSaida(wAlvo, std::ios::binary | std::ios::trunc);
        if (!wSaida)
            throw Exception("Não foi possível gravar \"" + wAlvo.string() + "\" ao extrair o pacote de scripts \"" +
                            prPacote + "\".");
        char wBuf[16 * 1024];
        la_ssize_t n;
        uint64_t wEntrada = 0;
        while ((n = archive_read_data(a.get(), wBuf, sizeof wBuf)) > 0) {
            // Both counters grow before the write, so the block that crosses a limit is not
            // written. With 64 MiB per entry, the first block that takes wEntrada past 67108864
            // raises the error.
            wEntrada += static_cast<uint64_t>(n);
            wTotal += static_cast<uint64_t>(n);
            if (wEntrada > prLimites.PorEntrada) ErroGrande(prPacote, wUltima, prLimites, false);
            if (wTotal > prLimites.Total) ErroGrande(prPacote, wUltima, prLimites, true);
            wSaida.write(wBuf, n);
        }
        if (n < 0) ErroLeitura(prPacote, wUltima);
        // A failed write leaves the stream in its error state, so one test after the loop covers
        // all the blocks.
        if (!wSaida)
            throw Exception("Não foi possível gravar \"" + wAlvo.string() + "\" ao extrair o pacote de scripts \"" +
                            prPacote + "\".");
    }
    if (r != ARCHIVE_EOF) ErroLeitura(prPacote, wUltima);
}

// The order matters: the package is unpacked in full first, then the installed folders move aside,
// then the new ones move in. An error in Extrair therefore leaves before any installed folder is
// touched.
void Desempacotar(const std::string& prPacote, const std::string& prPastaPrograma, const TLimitesPacote& prLimites) {
    const fs::path wPrograma(prPastaPrograma);
    fs::create_directories(wPrograma);
    // The process number keeps two running programs from sharing the temporary folders. They sit
    // inside the program folder so that the renames below stay on one file system, where a folder
    // can be moved without copying.
    const std::string wSufixo = std::to_string(static_cast<long>(::getpid()));
    const fs::path wNova = wPrograma / (".pacote_novo_" + wSufixo);
    const fs::path wVelha = wPrograma / (".pacote_velho_" + wSufixo);
    std::error_code ec;
    // An earlier process with the same number may have left these folders behind; their old
    // content must not mix with this package.
    fs::remove_all(wNova, ec);
    fs::remove_all(wVelha, ec);
    try {
        Extrair(prPacote, wNova.string(), prLimites);
    } catch (...) {
        fs::remove_all(wNova, ec);
        throw;
    }

    // Whole: the installed scripts go aside, the new ones take their place, and only then the old
    // ones are removed (put back when the swap fails).
    std::vector<fs::path> wInstaladas;
    // The matches are collected before the first rename, because changing a folder while iterating
    // it gives unspecified results. More than one can match where file names are case sensitive,
    // such as "Scripts" and "SCRIPTS".
    for (const auto& wEntrada : fs::directory_iterator(wPrograma))
        if (wEntrada.is_directory() && UpperCase(wEntrada.path().filename().string()) == "SCRIPTS")
            wInstaladas.push_back(wEntrada.path());
    fs::create_directories(wVelha);
    std::vector<std::pair<fs::path, fs::path>> wAfastadas;
    try {
        for (const fs::path& p : wInstaladas) {
            fs::rename(p, wVelha / p.filename());
            // Noted only after the rename succeeded, so the list holds just the folders that
            // really moved.
            wAfastadas.emplace_back(wVelha / p.filename(), p);
        }
        for (const auto& wEntrada : fs::directory_iterator(wNova)) {
            const fs::path wAlvo = wPrograma / wEntrada.path().filename();
            // The scripts folder is moved whole, since its old namesake is already aside. Other
            // items of the package are copied over what exists, replacing files of the same name
            // and keeping the rest.
            if (wEntrada.is_directory() && UpperCase(wAlvo.filename().string()) == "SCRIPTS")
                fs::rename(wEntrada.path(), wAlvo);
            else
                fs::copy(wEntrada.path(), wAlvo, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
    } catch (const std::exception&) {
        for (const auto& wEntrada : fs::directory_iterator(wPrograma, ec))
            if (wEntrada.is_directory() && UpperCase(wEntrada.path().filename().string()) == "SCRIPTS")
                fs::remove_all(wEntrada.path(), ec);
        for (const auto& [wDe, wPara] : wAfastadas) fs::rename(wDe, wPara, ec);
        fs::remove_all(wNova, ec);
        fs::remove_all(wVelha, ec);
        throw Exception("Não foi possível instalar os scripts do pacote \"" + prPacote + "\" em \"" + prPastaPrograma +
                        "\"; os scripts instalados foram mantidos.");
    }
    // The new scripts are in place by now, so a failure to delete the temporary folders is
    // ignored.
    fs::remove_all(wVelha, ec);
    fs::remove_all(wNova, ec);
}

// Takes regular files only, so an empty folder leaves no entry. With prRaiz "SCRIPTS", the file
// A/x.txt under prPasta is stored as "SCRIPTS/A/x.txt".
void Criar(const std::string& prPasta, const std::string& prPacote, const std::string& prRaiz) {
    std::vector<fs::path> wArquivos;
    for (const auto& wEntrada : fs::recursive_directory_iterator(prPasta))
        if (wEntrada.is_regular_file()) wArquivos.push_back(wEntrada.path());
    // Directory iteration has no fixed order; sorting gives the same entry order for the same
    // files.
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
    // The zip's directory of entries is written on closing, so a full disk may show up only here.
    if (archive_write_close(a.get()) != ARCHIVE_OK)
        throw Exception("Não foi possível fechar o pacote \"" + prPacote + "\".");
}

}  // namespace PacoteScripts
