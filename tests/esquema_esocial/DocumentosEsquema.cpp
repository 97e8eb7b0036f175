// Documents and schema folders for the schema-check tests.
#include "DocumentosEsquema.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "VCL/SysUtils.h"

namespace {

const std::filesystem::path cTestes = std::filesystem::path(__FILE__).parent_path().parent_path();

// "S1005_inclusao_1_2.xml" -> "S1005_inclusao_1_3.xml"; other names unchanged.
std::string NomeNoLeiaute13(const std::string& prNome) {
    const std::string c12 = "_1_2.xml";
    if (prNome.size() < c12.size() || prNome.compare(prNome.size() - c12.size(), c12.size(), c12) != 0) return prNome;
    return prNome.substr(0, prNome.size() - c12.size()) + "_1_3.xml";
}

}  // namespace

std::string Golden(const std::string& prSuite, const std::string& prNome) {
    return LerArquivoTexto((cTestes / prSuite / "golden" / prNome).string());
}

std::string NoLeiaute13(const std::string& prXML) {
    return Trocar(prXML, "/v_S_01_02_00\"", "/v_S_01_03_00\"");
}

std::string Trocar(const std::string& prXML, const std::string& prDe, const std::string& prPara) {
    const size_t wPos = prXML.find(prDe);
    if (wPos == std::string::npos) throw std::invalid_argument("trecho ausente do documento: " + prDe);
    if (prXML.find(prDe, wPos + 1) != std::string::npos)
        throw std::invalid_argument("trecho repetido no documento: " + prDe);
    return prXML.substr(0, wPos) + prPara + prXML.substr(wPos + prDe.size());
}

std::vector<std::pair<std::string, std::string>> GoldensDosVinculos() {
    std::vector<std::pair<std::string, std::string>> w;
    for (const auto& wSuite : std::filesystem::directory_iterator(cTestes)) {
        const std::string wNomeSuite = wSuite.path().filename().string();
        if (wNomeSuite.rfind("esocial_bindings", 0) != 0 || !std::filesystem::is_directory(wSuite.path() / "golden"))
            continue;
        for (const auto& wArquivo : std::filesystem::directory_iterator(wSuite.path() / "golden")) {
            if (wArquivo.path().extension() != ".xml") continue;
            const std::string wNome = wArquivo.path().filename().string();
            const std::string wTexto = LerArquivoTexto(wArquivo.path().string());
            w.emplace_back(wNomeSuite + "/" + wNome, wTexto);
            // A kind golden only in S-1.2 is checked in S-1.3 too.
            const std::string wIrmao = NomeNoLeiaute13(wNome);
            if (wIrmao != wNome && !std::filesystem::exists(wArquivo.path().parent_path() / wIrmao))
                w.emplace_back(wNomeSuite + "/" + wIrmao + " (renomeado)", NoLeiaute13(wTexto));
        }
    }
    std::sort(w.begin(), w.end());
    return w;
}

TCopiaEsquemas::TCopiaEsquemas() {
    char wModelo[] = "/tmp/dorva-esquemas-XXXXXX";
    if (!mkdtemp(wModelo)) throw std::runtime_error("mkdtemp falhou");
    FPasta = wModelo;
    std::filesystem::copy(DORVA_ESQUEMAS_DIR, FPasta, std::filesystem::copy_options::recursive);
}

TCopiaEsquemas::~TCopiaEsquemas() {
    std::error_code ec;
    std::filesystem::remove_all(FPasta, ec);
}
