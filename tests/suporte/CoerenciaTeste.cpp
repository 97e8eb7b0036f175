// The cross-event reference check over a temporary folder of documents.
#include "CoerenciaTeste.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string Ferramenta() {
    if (const char* w = std::getenv("DORVA_COERENCIA"); w && *w) return w;
    // The source tree's Banco folder is known to every test; the tool sits beside the tree.
    return (std::filesystem::path(DORVA_BANCO_DIR).parent_path().parent_path() / "shared" / "tools" /
            "esocial-coerencia")
        .lexically_normal()
        .string();
}

}  // namespace

TResultadoCoerencia ChecarCoerencia(const std::vector<std::string>& prDocumentos,
                                    const std::vector<std::string>& prOutros) {
    TResultadoCoerencia w;
    w.Ferramenta = Ferramenta();
    if (access(w.Ferramenta.c_str(), X_OK) != 0) return w;
    w.Disponivel = true;
    char wModelo[] = "/tmp/dorva-coerencia-XXXXXX";
    if (!mkdtemp(wModelo)) {
        w.Saida = "não foi possível criar a pasta dos documentos";
        return w;
    }
    const std::filesystem::path wPasta = wModelo;
    for (size_t i = 0; i < prDocumentos.size(); ++i)
        std::ofstream(wPasta / ("documento-" + std::to_string(i + 1) + ".xml"), std::ios::binary) << prDocumentos[i];
    for (size_t i = 0; i < prOutros.size(); ++i)
        std::ofstream(wPasta / ("outro-" + std::to_string(i + 1) + ".xml"), std::ios::binary) << prOutros[i];
    const std::string wComando = "'" + w.Ferramenta + "' '" + wPasta.string() + "' 2>&1";
    if (FILE* p = popen(wComando.c_str(), "r")) {
        std::array<char, 4096> b;
        size_t n;
        while ((n = fread(b.data(), 1, b.size(), p)) > 0) w.Saida.append(b.data(), n);
        const int wEstado = pclose(p);
        w.Executada = WIFEXITED(wEstado) && (WEXITSTATUS(wEstado) == 0 || WEXITSTATUS(wEstado) == 1);
    } else {
        w.Saida = "não foi possível executar " + w.Ferramenta;
    }
    // A finding line names its file first: "RULE <folder>/documento-2.xml: ...".
    const std::string wNosDocumentos = " " + wPasta.string() + "/documento-";
    std::istringstream wLinhas(w.Saida);
    for (std::string l; std::getline(wLinhas, l);) {
        const size_t i = l.find(wNosDocumentos);
        if (i == std::string::npos || l.compare(0, 3, "== ") == 0) continue;
        if (l.find_first_of(" ") != i) continue;
        // The folder goes: it is a temporary one.
        const std::string wSemPasta = wPasta.string() + "/";
        for (size_t j = l.find(wSemPasta); j != std::string::npos; j = l.find(wSemPasta)) l.erase(j, wSemPasta.size());
        w.Achados.push_back(l);
    }
    std::error_code ec;
    std::filesystem::remove_all(wPasta, ec);
    return w;
}
