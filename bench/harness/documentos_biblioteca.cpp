// The yardstick of a run's processor time per event: a program that only builds the same
// documents node by node with pugixml from their values, serialises them and checks them
// against the compiled libxml2 schema, with no database and none of the module's code (so
// that nothing of ours is on both sides).
//   documentos_biblioteca [--eventos N] [ARQ.xml ...]
// Each file is one stored event (`dorva esocial xml` of a run, or a golden of tests/); without
// files it takes one golden each of S-1010, S-2200, S-1200 and S-1210. For each file it builds
// N documents (1,000 unless told), each with its own Id, and prints the processor time and the
// elapsed time an event, of the whole and of the build and serialisation alone.
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#ifndef DORVA_ESQUEMAS_DIR
#define DORVA_ESQUEMAS_DIR "esquemas/esocial"
#endif
#ifndef DORVA_TESTES_DIR
#define DORVA_TESTES_DIR "tests"
#endif

namespace {

// An element's values as the document holds them: what a generator has in hand before it
// builds the node.
struct TValorNo {
    std::string Nome;
    std::vector<std::pair<std::string, std::string>> Atributos;
    std::string Texto;
    std::vector<TValorNo> Filhos;
};

bool SoEspacos(const char* prTexto) {
    for (const char* c = prTexto; *c; ++c)
        if (*c != ' ' && *c != '\n' && *c != '\r' && *c != '\t') return false;
    return true;
}

TValorNo Valores(const pugi::xml_node& prNo) {
    TValorNo w;
    w.Nome = prNo.name();
    for (const pugi::xml_attribute& a : prNo.attributes()) w.Atributos.emplace_back(a.name(), a.value());
    for (const pugi::xml_node& f : prNo.children()) {
        if (f.type() == pugi::node_element)
            w.Filhos.push_back(Valores(f));
        else if ((f.type() == pugi::node_pcdata || f.type() == pugi::node_cdata) && !SoEspacos(f.value()))
            w.Texto += f.value();
    }
    return w;
}

// The Id of event prSequencia: ID, the employer's kind and number (14 digits) and a stamp.
std::string IdEvento(int prSequencia) {
    char b[40];
    std::snprintf(b, sizeof b, "ID1%s%s%05d", "11222333000000", "20240101120000", prSequencia % 100000);
    return b;
}

void Montar(pugi::xml_node prPai, const TValorNo& prValores, int prSequencia) {
    pugi::xml_node n = prPai.append_child(prValores.Nome.c_str());
    for (const auto& [wNome, wValor] : prValores.Atributos)
        n.append_attribute(wNome.c_str()).set_value(wNome == "Id" ? IdEvento(prSequencia).c_str() : wValor.c_str());
    if (!prValores.Texto.empty()) n.append_child(pugi::node_pcdata).set_value(prValores.Texto.c_str());
    for (const TValorNo& f : prValores.Filhos) Montar(n, f, prSequencia);
}

struct TEscritaTexto : pugi::xml_writer {
    std::string Texto;
    void write(const void* prDados, size_t prTamanho) override {
        Texto.append(static_cast<const char*>(prDados), prTamanho);
    }
};

// The document of event prSequencia from its values, serialised as a run stores it.
std::string Documento(const TValorNo& prRaiz, int prSequencia) {
    pugi::xml_document d;
    pugi::xml_node wDeclaracao = d.append_child(pugi::node_declaration);
    wDeclaracao.append_attribute("version").set_value("1.0");
    wDeclaracao.append_attribute("encoding").set_value("UTF-8");
    Montar(d, prRaiz, prSequencia);
    TEscritaTexto w;
    d.save(w, "", pugi::format_raw);
    return std::move(w.Texto);
}

std::string LerArquivo(const std::string& prArquivo) {
    std::ifstream f(prArquivo, std::ios::binary);
    if (!f) throw std::runtime_error("não foi possível ler " + prArquivo);
    std::ostringstream w;
    w << f.rdbuf();
    return w.str();
}

// Events are stored unsigned: the schema's Signature made optional, as a run checks them.
std::string AssinaturaOpcional(std::string prTexto) {
    const std::string cRef = "<xs:element ref=\"ds:Signature\"";
    for (size_t p = prTexto.find(cRef); p != std::string::npos; p = prTexto.find(cRef, p + cRef.size()))
        if (prTexto.compare(p + cRef.size(), 11, " minOccurs=") != 0)
            prTexto.insert(p + cRef.size(), " minOccurs=\"0\"");
    return prTexto;
}

void SemMensagens(void*, const char*, ...) {}
void SemErros(void*, xmlErrorPtr) {}

// One compiled schema per namespace, kept for the program's life (as a run keeps its own).
class TEsquemas {
public:
    ~TEsquemas() {
        for (auto& [wNs, e] : FEsquemas) {
            xmlSchemaFreeValidCtxt(e.Validacao);
            xmlSchemaFree(e.Esquema);
            xmlFreeDoc(e.Documento);
        }
    }
    xmlSchemaValidCtxtPtr Validacao(const std::string& prNamespace) {
        auto i = FEsquemas.find(prNamespace);
        if (i != FEsquemas.end()) return i->second.Validacao;
        // ".../evt/evtRemun/v_S_01_03_00" is esquemas/esocial/v_S_01_03_00/evtRemun.xsd.
        const size_t wBarra = prNamespace.rfind('/');
        const size_t wAntes = prNamespace.rfind('/', wBarra - 1);
        if (wBarra == std::string::npos || wAntes == std::string::npos)
            throw std::runtime_error("namespace desconhecido: " + prNamespace);
        const std::string wArquivo = std::string(DORVA_ESQUEMAS_DIR) + "/" + prNamespace.substr(wBarra + 1) + "/" +
                                     prNamespace.substr(wAntes + 1, wBarra - wAntes - 1) + ".xsd";
        const std::string wTexto = AssinaturaOpcional(LerArquivo(wArquivo));
        TEsquema e;
        e.Documento =
            xmlReadMemory(wTexto.data(), static_cast<int>(wTexto.size()), wArquivo.c_str(), nullptr, XML_PARSE_NONET);
        if (!e.Documento) throw std::runtime_error("esquema mal formado: " + wArquivo);
        xmlSchemaParserCtxtPtr c = xmlSchemaNewDocParserCtxt(e.Documento);
        e.Esquema = xmlSchemaParse(c);
        xmlSchemaFreeParserCtxt(c);
        if (!e.Esquema) throw std::runtime_error("esquema não compilado: " + wArquivo);
        e.Validacao = xmlSchemaNewValidCtxt(e.Esquema);
        xmlSchemaSetValidStructuredErrors(e.Validacao, SemErros, nullptr);
        return FEsquemas.emplace(prNamespace, e).first->second.Validacao;
    }

private:
    struct TEsquema {
        xmlDocPtr Documento = nullptr;
        xmlSchemaPtr Esquema = nullptr;
        xmlSchemaValidCtxtPtr Validacao = nullptr;
    };
    std::map<std::string, TEsquema> FEsquemas;
};

// Whether the serialised document passes its schema.
bool Valido(xmlSchemaValidCtxtPtr prValidacao, const std::string& prTexto) {
    xmlDocPtr d = xmlReadMemory(prTexto.data(), static_cast<int>(prTexto.size()), nullptr, nullptr, XML_PARSE_NONET);
    if (!d) return false;
    const bool w = xmlSchemaValidateDoc(prValidacao, d) == 0;
    xmlFreeDoc(d);
    return w;
}

double Cpu() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}
double Relogio() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

struct TMedida {
    double Cpu = 0, Relogio = 0;
};

// Processor and elapsed time of prPasso over prEventos events, in milliseconds an event.
template <typename TPasso>
TMedida Medir(int prEventos, TPasso prPasso) {
    const double c = Cpu(), r = Relogio();
    for (int i = 0; i < prEventos; ++i) prPasso(i);
    return {(Cpu() - c) * 1000 / prEventos, (Relogio() - r) * 1000 / prEventos};
}

}  // namespace

int main(int argc, char** argv) {
    int wEventos = 1000;
    std::vector<std::string> wArquivos;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--eventos" && i + 1 < argc) {
            wEventos = std::atoi(argv[++i]);
        } else if (a.rfind("--", 0) == 0) {
            std::fprintf(stderr, "uso: documentos_biblioteca [--eventos N] [ARQ.xml ...]\n");
            return 2;
        } else {
            wArquivos.push_back(a);
        }
    }
    if (wEventos <= 0) {
        std::fprintf(stderr, "--eventos deve ser um número positivo\n");
        return 2;
    }
    if (wArquivos.empty())
        for (const char* g : {"/conformidade/golden/S1010_1_3_1.xml", "/s2200/golden/S2200_1_3.xml",
                              "/conformidade/golden/S1200_1_3_1.xml", "/conformidade/golden/S1210_1_3_1.xml"})
            wArquivos.push_back(std::string(DORVA_TESTES_DIR) + g);
    xmlInitParser();
    xmlSetGenericErrorFunc(nullptr, SemMensagens);
    try {
        TEsquemas wEsquemas;
        std::printf("%-16s %7s %6s %12s %12s %14s %14s\n", "evento", "eventos", "bytes", "cpu_ms_evento", "ms_evento",
                    "cpu_ms_montar", "cpu_ms_checar");
        for (const std::string& wArquivo : wArquivos) {
            pugi::xml_document wOriginal;
            if (!wOriginal.load_string(LerArquivo(wArquivo).c_str()))
                throw std::runtime_error(wArquivo + " não é um XML bem formado");
            const pugi::xml_node wRaiz = wOriginal.document_element();
            const TValorNo wValores = Valores(wRaiz);
            const std::string wNamespace = wRaiz.attribute("xmlns").value();
            xmlSchemaValidCtxtPtr v = wEsquemas.Validacao(wNamespace);
            const std::string wExemplo = Documento(wValores, 0);
            if (!Valido(v, wExemplo)) throw std::runtime_error(wArquivo + " refeito não passa no esquema");
            size_t wTamanho = 0;
            const TMedida wMontar = Medir(wEventos, [&](int i) { wTamanho += Documento(wValores, i).size(); });
            const TMedida wChecar = Medir(wEventos, [&](int) { Valido(v, wExemplo); });
            int wInvalidos = 0;
            const TMedida wTudo = Medir(wEventos, [&](int i) { wInvalidos += !Valido(v, Documento(wValores, i)); });
            if (wInvalidos > 0) throw std::runtime_error(wArquivo + ": documentos fora do esquema");
            const std::string wEvento = wRaiz.first_child().name();
            std::printf("%-16s %7d %6zu %12.4f %12.4f %14.4f %14.4f\n", wEvento.c_str(), wEventos,
                        wTamanho / static_cast<size_t>(wEventos), wTudo.Cpu, wTudo.Relogio, wMontar.Cpu, wChecar.Cpu);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    xmlCleanupParser();
    return 0;
}
