// Schema check through the platform's checker and element-by-element comparison of documents.
#include "ComparacaoXMLTeste.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

#include "QDRPackagesBase/uValidaEsquemaeSocial.h"
#include "QDRPackagesBase/uXMLX_Doc.h"
#include "VCL/SysUtils.h"

namespace {

std::string Comparar(const TXMLX_Node& prEsperado, const TXMLX_Node& prObtido, const std::string& prCaminho) {
    const std::string wCaminho = prCaminho + "/" + prEsperado.LocalName();
    if (prEsperado.LocalName() != prObtido.LocalName())
        return wCaminho + ": esperado o elemento " + prEsperado.LocalName() + ", veio " + prObtido.LocalName();
    if (prEsperado.NamespaceURI() != prObtido.NamespaceURI())
        return wCaminho + ": namespace esperado " + prEsperado.NamespaceURI() + ", veio " + prObtido.NamespaceURI();
    const auto wAtributos = [](const TXMLX_Node& prNo) {
        std::map<std::string, std::string> wMapa;  // namespace declarations are compared above
        for (const auto& [wNome, wValor] : prNo.Attributes())
            if (wNome != "xmlns" && wNome.rfind("xmlns:", 0) != 0) wMapa[wNome] = wValor;
        return wMapa;
    };
    const auto wAttrEsperados = wAtributos(prEsperado), wAttrObtidos = wAtributos(prObtido);
    if (wAttrEsperados != wAttrObtidos) {
        std::string wTexto = wCaminho + ": atributos diferentes (esperado";
        for (const auto& [wNome, wValor] : wAttrEsperados) wTexto += " " + wNome + "=\"" + wValor + "\"";
        wTexto += "; veio";
        for (const auto& [wNome, wValor] : wAttrObtidos) wTexto += " " + wNome + "=\"" + wValor + "\"";
        return wTexto + ")";
    }
    const auto wFilhosEsperados = prEsperado.Children();
    const auto wFilhosObtidos = prObtido.Children();
    if (wFilhosEsperados.empty() && wFilhosObtidos.empty()) {
        if (prEsperado.Text() != prObtido.Text())
            return wCaminho + ": esperado \"" + prEsperado.Text() + "\", veio \"" + prObtido.Text() + "\"";
        return "";
    }
    const size_t wComum = std::min(wFilhosEsperados.size(), wFilhosObtidos.size());
    for (size_t i = 0; i < wComum; ++i) {
        std::string wDiferenca = Comparar(wFilhosEsperados[i], wFilhosObtidos[i], wCaminho);
        if (!wDiferenca.empty()) return wDiferenca;
    }
    if (wFilhosEsperados.size() > wComum)
        return wCaminho + ": falta o elemento " + wFilhosEsperados[wComum].LocalName();
    if (wFilhosObtidos.size() > wComum) return wCaminho + ": sobra o elemento " + wFilhosObtidos[wComum].LocalName();
    return "";
}

std::string Escapado(const std::string& prTexto, bool prAtributo) {
    std::string w;
    for (const char c : prTexto) {
        if (c == '&')
            w += "&amp;";
        else if (c == '<')
            w += "&lt;";
        else if (c == '>')
            w += "&gt;";
        else if (c == '"' && prAtributo)
            w += "&quot;";
        else
            w += c;
    }
    return w;
}

void Indentar(const TXMLX_Node& prNo, int prNivel, std::string& prSaida) {
    const std::string wRecuo(2 * prNivel, ' ');
    prSaida += wRecuo + "<" + prNo.NodeName();
    for (const auto& [wNome, wValor] : prNo.Attributes())
        prSaida += " " + wNome + "=\"" + Escapado(wValor, true) + "\"";
    const auto wFilhos = prNo.Children();
    if (wFilhos.empty()) {
        prSaida += ">" + Escapado(prNo.Text(), false) + "</" + prNo.NodeName() + ">\n";
        return;
    }
    prSaida += ">\n";
    for (const TXMLX_Node& f : wFilhos) Indentar(f, prNivel + 1, prSaida);
    prSaida += wRecuo + "</" + prNo.NodeName() + ">\n";
}

}  // namespace

std::string XMLIndentado(const std::string& prXML) {
    TXMLX_Doc wDoc;
    wDoc.LoadFromText(prXML);
    std::string w = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    Indentar(wDoc.Root(), 0, w);
    return w;
}

std::string ArquivoTemporario(const std::string& prSufixo) {
    static std::atomic<int> sContador{0};
    return (std::filesystem::temp_directory_path() /
            ("esocial_bindings_" + std::to_string(getpid()) + "_" + std::to_string(++sContador) + prSufixo))
        .string();
}

TResultadoEsquema ChecarEsquema(const std::string& prXML) {
    const TResultadoEsquemaeSocial wResultado = TValidadorEsquemaeSocial::Validar(prXML);
    return {wResultado.Valido, wResultado.Texto()};
}

std::string DiferencaEstrutural(const std::string& prEsperado, const std::string& prObtido) {
    TXMLX_Doc wEsperado, wObtido;
    wEsperado.LoadFromText(prEsperado);
    wObtido.LoadFromText(prObtido);
    return Comparar(wEsperado.Root(), wObtido.Root(), "");
}

std::string CaminhoGolden(const std::string& prPasta, const std::string& prNome) {
    return (std::filesystem::path(prPasta) / "golden" / prNome).string();
}

std::string LerGolden(const std::string& prPasta, const std::string& prNome) {
    const std::string wArquivo = CaminhoGolden(prPasta, prNome);
    return std::filesystem::exists(wArquivo) ? LerArquivoTexto(wArquivo) : std::string();
}

bool RegerarGolden() {
    const char* w = std::getenv("DORVA_REGERAR_GOLDEN");
    return w && *w;
}

void GravarGolden(const std::string& prPasta, const std::string& prNome, const std::string& prTexto) {
    const std::string wArquivo = CaminhoGolden(prPasta, prNome);
    std::filesystem::create_directories(std::filesystem::path(wArquivo).parent_path());
    std::ofstream(wArquivo, std::ios::binary) << prTexto;
}

std::string SemId(const std::string& prXML) {
    static const std::regex cId("Id=\"ID[0-9]+\"");
    return std::regex_replace(prXML, cId, "Id=\"ID\"");
}
