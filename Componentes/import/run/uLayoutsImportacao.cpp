// Layout and script discovery of the unpacked script package.
#include "uLayoutsImportacao.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "VCL/Classes.h"
#include "VCL/SysUtils.h"

namespace fs = std::filesystem;

namespace LayoutsImportacao {

namespace {

// Entries of a folder, sorted by name; folders or files only.
std::vector<fs::path> Listar(const std::string& prPasta, bool prPastas) {
    std::vector<fs::path> w;
    std::error_code ec;
    // A missing path, or one that is not a folder, gives an empty list and no exception.
    if (!fs::is_directory(prPasta, ec)) return w;
    for (const auto& e : fs::directory_iterator(prPasta, ec))
        if (prPastas ? e.is_directory() : e.is_regular_file()) w.push_back(e.path());
    // Folder iteration has no guaranteed order. Scripts relies on this sort to choose between two
    // files with the same directive.
    std::sort(w.begin(), w.end(), [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    return w;
}

bool TerminaCom(const std::string& prNome, const std::string& prExt) {
    // The name must be longer than the extension, so a file called just ".pas" does not count.
    return prNome.size() > prExt.size() && UpperCase(prNome.substr(prNome.size() - prExt.size())) == UpperCase(prExt);
}

}  // namespace

std::string cExt(const std::string& prPastaPrograma) {
    return EntradaSemCaixa(prPastaPrograma, "UsarScripts_NoFormato_DLL.qdr").empty() ? ".pas" : ".dll";
}

std::string EntradaSemCaixa(const std::string& prPasta, const std::string& prNome) {
    std::error_code ec;
    if (!fs::is_directory(prPasta, ec)) return "";
    const std::string wAlvo = UpperCase(prNome);
    // Files and folders are both compared, by their whole name in capitals, so "scripts" finds
    // "SCRIPTS".
    for (const auto& e : fs::directory_iterator(prPasta, ec))
        if (UpperCase(e.path().filename().string()) == wAlvo) return e.path().string();
    return "";
}

std::vector<TLayout> Descobrir(const std::string& prPastaPrograma, const std::string& prExt) {
    std::vector<TLayout> w;
    const std::string wScripts = EntradaSemCaixa(prPastaPrograma, "scripts");
    if (wScripts.empty()) return w;
    for (const auto& wPasta : Listar(wScripts, true)) {
        TLayout l;
        l.Pasta = wPasta.string() + "/";
        l.Nome = wPasta.filename().string();
        const std::string wDesc = EntradaSemCaixa(wPasta.string(), "descricao" + prExt);
        if (!wDesc.empty()) {
            TStringList wLinhas;
            // An unreadable description is not an error here: the layout stays in the list under
            // its folder name.
            try {
                wLinhas.LoadFromFile(wDesc);
            } catch (const std::exception&) {
            }
            // Trim serves just the test for a blank line; the name keeps its spaces.
            if (wLinhas.Count() > 0 && !Trim(wLinhas[0]).empty()) l.Nome = wLinhas[0];
        }
        w.push_back(l);
    }
    return w;
}

std::vector<std::string> Scripts(const std::string& prPastaLayout, const std::string& prExt) {
    // Each file is loaded once here, because the search below goes through the lines again for
    // each number.
    std::vector<std::pair<std::string, TStringList>> wArquivos;
    for (const auto& wArq : Listar(prPastaLayout, false)) {
        const std::string wNome = wArq.filename().string();
        if (!TerminaCom(wNome, prExt)) continue;
        const std::string wSemExt = wNome.substr(0, wNome.size() - prExt.size());
        // These two carry the same extension as the scripts, so they can be told apart just by
        // name.
        if (UpperCase(wSemExt) == "DESCRICAO" || UpperCase(wSemExt) == "CBANCO") continue;
        TStringList wLinhas;
        try {
            wLinhas.LoadFromFile(wArq.string());
        } catch (const std::exception&) {
            continue;
        }
        wArquivos.emplace_back(wSemExt, std::move(wLinhas));
    }
    std::vector<std::string> wLista;
    // Numbers must be consecutive: with files holding //$01, //$02 and //$04, the search stops at
    // 3 and the last file is not listed.
    for (int n = 1;; ++n) {
        char wDiretiva[16];
        // Gives "//$07" for 7 and "//$100" for 100. The whole line must equal it, so a trailing
        // space or more text prevents a match.
        std::snprintf(wDiretiva, sizeof wDiretiva, "//$%02d", n);
        bool wAchou = false;
        for (const auto& [wNome, wLinhas] : wArquivos) {
            bool wTem = false;
            for (const auto& wLinha : wLinhas)
                if (UpperCase(wLinha) == wDiretiva) {
                    wTem = true;
                    break;
                }
            if (!wTem) continue;
            // A file holding both //$01 and //$02 is listed once, at its first place, yet it still
            // counts as found for 2, so the search goes on to 3.
            if (std::find(wLista.begin(), wLista.end(), wNome) == wLista.end()) wLista.push_back(wNome);
            wAchou = true;
            break;
        }
        if (!wAchou) break;
    }
    return wLista;
}

std::string ArquivoScript(const std::string& prPastaLayout, const std::string& prNome, const std::string& prExt) {
    return EntradaSemCaixa(prPastaLayout, prNome + prExt);
}

TDescricao LerDescricao(const std::string& prPastaLayout, const std::string& prExt) {
    TDescricao d;
    const std::string wArq = EntradaSemCaixa(prPastaLayout, "descricao" + prExt);
    if (wArq.empty()) return d;
    TStringList wLinhas;
    // Unlike in Descobrir, a load error is not caught and reaches the caller. Existe is set after
    // the load, so it stays false just when there is no file.
    wLinhas.LoadFromFile(wArq);
    d.Existe = true;
    for (const auto& wLinha : wLinhas) {
        // "msg=" is accepted in any case, "tipo=" just in small letters at the start of the line.
        // Of several "tipo=" lines the last one counts, and other lines are ignored.
        if (LowerCase(wLinha.substr(0, 4)) == "msg=")
            d.Mensagens.push_back(wLinha.substr(4));
        else if (wLinha.rfind("tipo=", 0) == 0)
            d.Tipo = wLinha.substr(5);
    }
    return d;
}

int TipoImportacao(const std::string& prTipo) {
    // The comparison is exact, so "Folha" raises, and so does a description that had no "tipo="
    // line.
    if (prTipo == "contabilidade") return 1;
    if (prTipo == "folha") return 0;
    if (prTipo == "dorva") return 2;
    if (prTipo == "senior" || prTipo == "bma" || prTipo == "questor") return 3;
    throw Exception("DESCRICAO.DLL campo \"Tipo\" '" + prTipo + "' inválido!");
}

}  // namespace LayoutsImportacao
