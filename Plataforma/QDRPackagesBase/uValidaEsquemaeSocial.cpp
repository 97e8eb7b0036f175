// The in-process schema check of eSocial events through libxml2: each event schema is compiled
// once per file (with the Signature element optional) and kept for the life of the process;
// libxml2's findings become Portuguese messages chosen by error code.
#include "uValidaEsquemaeSocial.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>

#include "uRotulosCamposeSocial.h"

#ifndef DORVA_ESQUEMAS_DIR
#define DORVA_ESQUEMAS_DIR "esquemas/esocial"
#endif

namespace {

constexpr const char* cPrefixoNamespace = "http://www.esocial.gov.br/schema/evt/";
constexpr size_t cMaxValorExibido = 100;  // longer values are cut in the messages
constexpr int cMaxValoresListados = 10;   // longer enumerations are not listed

// What is kept of one libxml2 error: its strings live only during the callback.
struct TErroLib {
    int Codigo = 0;
    int Nivel = 0;
    int Linha = 0;
    int Coluna = 0;
    std::string Texto;
    std::string Str1, Str2, Str3;
    xmlNodePtr No = nullptr;  // valid while the validated document lives
};

struct TColetor {
    std::vector<TErroLib> Erros;
};

std::string Texto(const char* prTexto) {
    return prTexto ? prTexto : "";
}
std::string Texto(const xmlChar* prTexto) {
    return Texto(reinterpret_cast<const char*>(prTexto));
}

std::string SemQuebraFinal(std::string prTexto) {
    while (!prTexto.empty() && (prTexto.back() == '\n' || prTexto.back() == '\r' || prTexto.back() == ' '))
        prTexto.pop_back();
    return prTexto;
}

void Coletar(void* prColetor, xmlErrorPtr prErro) {
    if (!prColetor || !prErro) return;
    TErroLib w;
    w.Codigo = prErro->code;
    w.Nivel = prErro->level;
    w.Linha = prErro->line;
    w.Coluna = prErro->int2;
    w.Texto = SemQuebraFinal(Texto(prErro->message));
    w.Str1 = Texto(prErro->str1);
    w.Str2 = Texto(prErro->str2);
    w.Str3 = Texto(prErro->str3);
    w.No = static_cast<xmlNodePtr>(prErro->node);
    static_cast<TColetor*>(prColetor)->Erros.push_back(std::move(w));
}

void Ignorar(void*, const char*, ...) {}

// For the current thread, sends libxml2's errors to prColetor instead of stderr; restores the
// previous handlers when it goes (the handlers are per thread in libxml2).
class TDesvioErrosLib {
public:
    explicit TDesvioErrosLib(TColetor& prColetor)
        : FEstruturado(xmlStructuredError),
          FContextoEstruturado(xmlStructuredErrorContext),
          FGenerico(xmlGenericError),
          FContextoGenerico(xmlGenericErrorContext) {
        xmlSetStructuredErrorFunc(&prColetor, Coletar);
        xmlSetGenericErrorFunc(nullptr, Ignorar);
    }
    ~TDesvioErrosLib() {
        xmlSetStructuredErrorFunc(FContextoEstruturado, FEstruturado);
        xmlSetGenericErrorFunc(FContextoGenerico, FGenerico);
    }
    TDesvioErrosLib(const TDesvioErrosLib&) = delete;
    TDesvioErrosLib& operator=(const TDesvioErrosLib&) = delete;

private:
    xmlStructuredErrorFunc FEstruturado;
    void* FContextoEstruturado;
    xmlGenericErrorFunc FGenerico;
    void* FContextoGenerico;
};

struct TLiberaDoc {
    void operator()(xmlDocPtr prDoc) const { xmlFreeDoc(prDoc); }
};
using TDocLib = std::unique_ptr<xmlDoc, TLiberaDoc>;

struct TLiberaEsquema {
    void operator()(xmlSchemaPtr prEsquema) const { xmlSchemaFree(prEsquema); }
};
struct TLiberaContextoEsquema {
    void operator()(xmlSchemaParserCtxtPtr prContexto) const { xmlSchemaFreeParserCtxt(prContexto); }
};
struct TLiberaValidacao {
    void operator()(xmlSchemaValidCtxtPtr prContexto) const { xmlSchemaFreeValidCtxt(prContexto); }
};

using TValidacaoLib = std::unique_ptr<xmlSchemaValidCtxt, TLiberaValidacao>;

// One event schema of one folder. The schema document stays alive with the schema, whose
// components point into it. The declaration order frees the kept validation contexts first,
// then the schema.
struct TEsquemaCompilado {
    std::mutex Trava;  // held while compiling, so that a schema is compiled once
    TDocLib Documento;
    std::unique_ptr<xmlSchema, TLiberaEsquema> Esquema;
    // Validation contexts free for the next check: making one for every document cost about
    // as much as checking a small document. One per thread checking at the same time.
    std::mutex TravaContextos;
    std::vector<TValidacaoLib> Contextos;
};

// A validation context of a compiled schema, given back to it when the check ends.
class TContextoEmprestado {
public:
    explicit TContextoEmprestado(TEsquemaCompilado& prEsquema) : FEsquema(prEsquema) {
        {
            std::lock_guard<std::mutex> wTrava(FEsquema.TravaContextos);
            if (!FEsquema.Contextos.empty()) {
                FContexto = std::move(FEsquema.Contextos.back());
                FEsquema.Contextos.pop_back();
            }
        }
        if (!FContexto) FContexto.reset(xmlSchemaNewValidCtxt(FEsquema.Esquema.get()));
        if (!FContexto) throw std::bad_alloc();
    }
    ~TContextoEmprestado() {
        std::lock_guard<std::mutex> wTrava(FEsquema.TravaContextos);
        FEsquema.Contextos.push_back(std::move(FContexto));
    }
    TContextoEmprestado(const TContextoEmprestado&) = delete;
    TContextoEmprestado& operator=(const TContextoEmprestado&) = delete;
    xmlSchemaValidCtxtPtr get() const { return FContexto.get(); }

private:
    TEsquemaCompilado& FEsquema;
    TValidacaoLib FContexto;
};

struct TCacheEsquemas {
    std::mutex Trava;
    std::map<std::string, std::unique_ptr<TEsquemaCompilado>> Esquemas;  // by absolute file path
};

TCacheEsquemas& Cache() {
    static TCacheEsquemas sCache;
    return sCache;
}

std::atomic<int> sCompilados{0};

std::mutex& TravaPasta() {
    static std::mutex sTrava;
    return sTrava;
}

std::string& PastaDefinida() {
    static std::string sPasta;
    return sPasta;
}

// Once per process: libxml2's global state, and an entity loader that refuses the network for
// every document libxml2 opens by itself (the schemas' includes and imports).
void IniciarLib() {
    static std::once_flag sUmaVez;
    std::call_once(sUmaVez, [] {
        xmlInitParser();
        xmlSetExternalEntityLoader(xmlNoNetExternalEntityLoader);
    });
}

bool LerArquivo(const std::string& prArquivo, std::string& prTexto) {
    std::ifstream wArquivo(prArquivo, std::ios::binary);
    if (!wArquivo) return false;
    std::ostringstream wTexto;
    wTexto << wArquivo.rdbuf();
    if (wArquivo.bad()) return false;
    prTexto = wTexto.str();
    return true;
}

// The schema text with every reference to ds:Signature made optional: the module stores events
// unsigned; transmission signs them.
std::string AssinaturaOpcional(std::string prTexto) {
    const std::string cReferencia = "<xs:element ref=\"ds:Signature\"";
    size_t wPos = 0;
    while ((wPos = prTexto.find(cReferencia, wPos)) != std::string::npos) {
        const size_t wFim = prTexto.find('>', wPos);
        if (wFim == std::string::npos) break;
        wPos += cReferencia.size();
        if (prTexto.substr(wPos, wFim - wPos).find("minOccurs") == std::string::npos)
            prTexto.insert(wPos, " minOccurs=\"0\"");
    }
    return prTexto;
}

std::string PrimeiroErro(const TColetor& prColetor) {
    for (const TErroLib& e : prColetor.Erros)
        if (e.Nivel >= XML_ERR_ERROR) return e.Texto;
    return prColetor.Erros.empty() ? std::string() : prColetor.Erros.front().Texto;
}

// Compiles the event schema prArquivo into prEntrada; on failure, prFalha says why.
bool Compilar(const std::string& prArquivo, TEsquemaCompilado& prEntrada, std::string& prFalha) {
    std::string wTexto;
    if (!LerArquivo(prArquivo, wTexto)) {
        prFalha = "O esquema " + prArquivo + " não pôde ser lido.";
        return false;
    }
    wTexto = AssinaturaOpcional(std::move(wTexto));
    if (wTexto.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        prFalha = "O esquema " + prArquivo + " é grande demais.";
        return false;
    }
    TColetor wColetor;
    TDesvioErrosLib wDesvio(wColetor);
    // The file's own path as URL, so that tipos.xsd and xmldsig-core-schema.xsd resolve beside it.
    TDocLib wDoc(
        xmlReadMemory(wTexto.data(), static_cast<int>(wTexto.size()), prArquivo.c_str(), nullptr, XML_PARSE_NONET));
    if (!wDoc) {
        prFalha =
            "O esquema " + prArquivo + " não é um XML bem formado (detalhe do leitor: " + PrimeiroErro(wColetor) + ").";
        return false;
    }
    std::unique_ptr<xmlSchemaParserCtxt, TLiberaContextoEsquema> wContexto(xmlSchemaNewDocParserCtxt(wDoc.get()));
    if (!wContexto) throw std::bad_alloc();
    xmlSchemaSetParserStructuredErrors(wContexto.get(), Coletar, &wColetor);
    std::unique_ptr<xmlSchema, TLiberaEsquema> wEsquema(xmlSchemaParse(wContexto.get()));
    if (!wEsquema) {
        prFalha = "O esquema " + prArquivo + " não pôde ser compilado: " + PrimeiroErro(wColetor);
        return false;
    }
    prEntrada.Documento = std::move(wDoc);
    prEntrada.Esquema = std::move(wEsquema);
    ++sCompilados;
    return true;
}

// The compiled schema of prArquivo (absolute path), compiling it on first use; nullptr with
// prFalha on failure (not cached: a later call tries again). The entry lives as long as the
// process.
TEsquemaCompilado* EsquemaDe(const std::string& prArquivo, std::string& prFalha) {
    TEsquemaCompilado* wEntrada;
    {
        std::lock_guard<std::mutex> wTrava(Cache().Trava);
        std::unique_ptr<TEsquemaCompilado>& wVaga = Cache().Esquemas[prArquivo];
        if (!wVaga) wVaga = std::make_unique<TEsquemaCompilado>();
        wEntrada = wVaga.get();
    }
    std::lock_guard<std::mutex> wTrava(wEntrada->Trava);
    if (!wEntrada->Esquema) Compilar(prArquivo, *wEntrada, prFalha);
    return wEntrada->Esquema ? wEntrada : nullptr;
}

// The schemas this thread has already found, by the folder as given, layout and event: the
// path, its normalisation and the file's check are made once, not once a document.
TEsquemaCompilado*& EsquemaDaThread(const std::string& prChave) {
    thread_local std::map<std::string, TEsquemaCompilado*> tEncontrados;
    return tEncontrados[prChave];
}

// ---- Describing a finding ----

std::string NomeLocal(const std::string& prNome) {
    const size_t wFecha = prNome.rfind('}');
    return wFecha == std::string::npos ? prNome : prNome.substr(wFecha + 1);
}

// The text between prInicio and the next prFim after it; "" when absent.
std::string Entre(const std::string& prTexto, const std::string& prInicio, const std::string& prFim) {
    const size_t wInicio = prTexto.find(prInicio);
    if (wInicio == std::string::npos) return "";
    const size_t wDe = wInicio + prInicio.size();
    const size_t wAte = prTexto.find(prFim, wDe);
    return wAte == std::string::npos ? "" : prTexto.substr(wDe, wAte - wDe);
}

// The local names of libxml2's "Expected is ( a, b )" / "Expected is one of ( a, b )".
std::vector<std::string> Esperados(const std::string& prTexto) {
    std::string wLista = Entre(prTexto, "Expected is ( ", " )");
    if (wLista.empty()) wLista = Entre(prTexto, "Expected is one of ( ", " )");
    std::vector<std::string> w;
    size_t wDe = 0;
    while (!wLista.empty() && wDe <= wLista.size()) {
        size_t wAte = wLista.find(", ", wDe);
        if (wAte == std::string::npos) wAte = wLista.size();
        w.push_back(NomeLocal(wLista.substr(wDe, wAte - wDe)));
        wDe = wAte + 2;
    }
    return w;
}

std::string Juntar(const std::vector<std::string>& prItens, const std::string& prSeparador) {
    std::string w;
    for (const std::string& i : prItens) w += (w.empty() ? "" : prSeparador) + i;
    return w;
}

bool TemFilhoElemento(xmlNodePtr prNo) {
    for (xmlNodePtr f = prNo->children; f; f = f->next)
        if (f->type == XML_ELEMENT_NODE) return true;
    return false;
}

bool MesmoElemento(xmlNodePtr prA, xmlNodePtr prB) {
    return prB->type == XML_ELEMENT_NODE && xmlStrEqual(prA->name, prB->name) &&
           (prA->ns == prB->ns || (prA->ns && prB->ns && xmlStrEqual(prA->ns->href, prB->ns->href)));
}

// "/eSocial/evtTabRubrica/.../ideProcessoCP[2]": local names, with the position where a
// sibling has the same name.
std::string Caminho(xmlNodePtr prNo) {
    std::string w;
    for (xmlNodePtr n = prNo; n && n->type == XML_ELEMENT_NODE; n = n->parent) {
        int wAntes = 0, wDepois = 0;
        for (xmlNodePtr i = n->prev; i; i = i->prev) wAntes += MesmoElemento(n, i);
        for (xmlNodePtr i = n->next; i; i = i->next) wDepois += MesmoElemento(n, i);
        std::string wPasso = "/" + Texto(n->name);
        if (wAntes + wDepois > 0) wPasso += "[" + std::to_string(wAntes + 1) + "]";
        w = wPasso + w;
    }
    return w;
}

std::string NomeDoPai(xmlNodePtr prNo) {
    return prNo->parent && prNo->parent->type == XML_ELEMENT_NODE ? Texto(prNo->parent->name) : std::string();
}

std::string ConteudoDe(xmlNodePtr prNo) {
    xmlChar* wConteudo = xmlNodeGetContent(prNo);
    std::string w = Texto(wConteudo);
    xmlFree(wConteudo);
    return w;
}

// An element as the clerk's text names it: "campo CPF do colaborador" when it holds a
// registration field with a label, else prPalavra and its name ("elemento procEmi").
std::string Nomeado(const std::string& prElemento, const std::string& prPai, const std::string& prPalavra) {
    const std::string wRotulo = RotuloCampoeSocial(prElemento, prPai);
    return wRotulo.empty() ? prPalavra + " " + prElemento : "campo " + wRotulo;
}

// The label of each element, or its name when it has none.
std::vector<std::string> Rotulos(const std::vector<std::string>& prElementos, const std::string& prPai) {
    std::vector<std::string> w;
    for (const std::string& e : prElementos) {
        const std::string wRotulo = RotuloCampoeSocial(e, prPai);
        w.push_back(wRotulo.empty() ? e : wRotulo);
    }
    return w;
}

// The value quoted, cut (on a character boundary) when long.
std::string Aspas(const std::string& prValor) {
    if (prValor.size() <= cMaxValorExibido) return "\"" + prValor + "\"";
    size_t wCorte = cMaxValorExibido;
    while (wCorte > 0 && (static_cast<unsigned char>(prValor[wCorte]) & 0xC0) == 0x80) --wCorte;
    return "\"" + prValor.substr(0, wCorte) + "…\"";
}

// libxml2's "'1', '2', '3'" as "1, 2, 3"; "" when too long to be of help.
std::string ListaEnumeracao(const std::string& prLista) {
    std::vector<std::string> wValores;
    size_t wDe = 0;
    while ((wDe = prLista.find('\'', wDe)) != std::string::npos) {
        const size_t wAte = prLista.find('\'', wDe + 1);
        if (wAte == std::string::npos) break;
        wValores.push_back(prLista.substr(wDe + 1, wAte - wDe - 1));
        wDe = wAte + 1;
    }
    if (wValores.empty() || static_cast<int>(wValores.size()) > cMaxValoresListados) return "";
    return Juntar(wValores, ", ");
}

// One schema finding of the validation in Portuguese. prErro.No is the element the error was
// raised on (for an attribute, its element).
TErroEsquemaeSocial Descrever(const TErroLib& prErro) {
    TErroEsquemaeSocial w;
    w.Detalhe = prErro.Texto;
    w.Linha = prErro.Linha;
    xmlNodePtr wNo = prErro.No && prErro.No->type == XML_ELEMENT_NODE ? prErro.No : nullptr;
    if (!wNo) {
        w.Mensagem = "O documento não está de acordo com o leiaute do eSocial.";
        return w;
    }
    if (w.Linha <= 0) w.Linha = static_cast<int>(xmlGetLineNo(wNo));
    const std::string wElemento = Texto(wNo->name);
    const std::string wPai = NomeDoPai(wNo);
    const std::string wNoPai = wPai.empty() ? "no documento" : "em " + wPai;
    w.Elemento = wElemento;
    w.Caminho = Caminho(wNo);

    // A finding on an attribute names it: "Element '…', attribute 'Id': …".
    const std::string wAtributo = Entre(prErro.Texto, "', attribute '", "'");
    std::string wSujeito;
    if (!wAtributo.empty()) {
        w.Elemento = wAtributo;
        w.Caminho += "/@" + wAtributo;
        wSujeito = "O atributo " + wAtributo + " do elemento " + wElemento;
    } else {
        wSujeito = "O " + Nomeado(wElemento, wPai, TemFilhoElemento(wNo) ? "grupo" : "campo");
    }
    // Value findings carry the (whitespace-normalised) value as their first string.
    const std::string wValor = Aspas(prErro.Str1.empty() && wAtributo.empty() ? ConteudoDe(wNo) : prErro.Str1);
    const std::string wComValor = wSujeito + " tem o valor " + wValor;

    switch (prErro.Codigo) {
        case XML_SCHEMAV_CVC_PATTERN_VALID:
        case XML_SCHEMAV_CVC_DATATYPE_VALID_1_2_1:
        case XML_SCHEMAV_CVC_DATATYPE_VALID_1_2_2:
        case XML_SCHEMAV_CVC_DATATYPE_VALID_1_2_3:
        case XML_SCHEMAV_CVC_FACET_VALID:
            w.Mensagem = wComValor + " fora do formato exigido pelo leiaute.";
            break;
        case XML_SCHEMAV_CVC_ENUMERATION_VALID: {
            const std::string wLista = ListaEnumeracao(prErro.Str2);
            w.Mensagem = wComValor + ", que não está entre os aceitos pelo leiaute" +
                         (wLista.empty() ? "" : " (" + wLista + ")") + ".";
            break;
        }
        case XML_SCHEMAV_CVC_LENGTH_VALID:
        case XML_SCHEMAV_CVC_MINLENGTH_VALID:
        case XML_SCHEMAV_CVC_MAXLENGTH_VALID: {
            // libxml2 quotes the value of an attribute but not of an element: "The value has a
            // length of '101'; this exceeds the allowed maximum length of '100'."
            const bool wCitaValor = prErro.Texto.find("The value '") != std::string::npos;
            const std::string wTamanho = Entre(prErro.Texto, "has a length of '", "'");
            const std::string wLimite = wCitaValor ? prErro.Str3 : prErro.Str2;
            const std::string wRegra = prErro.Codigo == XML_SCHEMAV_CVC_LENGTH_VALID      ? "exige exatamente "
                                       : prErro.Codigo == XML_SCHEMAV_CVC_MINLENGTH_VALID ? "exige no mínimo "
                                                                                          : "aceita no máximo ";
            w.Mensagem = wSujeito + " tem o valor " + Aspas(wCitaValor ? prErro.Str1 : ConteudoDe(wNo)) + " com " +
                         wTamanho + " caractere(s), e o leiaute " + wRegra + wLimite + ".";
            break;
        }
        case XML_SCHEMAV_CVC_MININCLUSIVE_VALID:
            w.Mensagem = wComValor + ", abaixo do mínimo aceito pelo leiaute (" + prErro.Str2 + ").";
            break;
        case XML_SCHEMAV_CVC_MAXINCLUSIVE_VALID:
            w.Mensagem = wComValor + ", acima do máximo aceito pelo leiaute (" + prErro.Str2 + ").";
            break;
        case XML_SCHEMAV_CVC_MINEXCLUSIVE_VALID:
            w.Mensagem = wComValor + ", e o leiaute exige um valor maior que " + prErro.Str2 + ".";
            break;
        case XML_SCHEMAV_CVC_MAXEXCLUSIVE_VALID:
            w.Mensagem = wComValor + ", e o leiaute exige um valor menor que " + prErro.Str2 + ".";
            break;
        case XML_SCHEMAV_CVC_TOTALDIGITS_VALID:
            w.Mensagem = wComValor + " com mais dígitos do que os " + prErro.Str2 + " aceitos pelo leiaute.";
            break;
        case XML_SCHEMAV_CVC_FRACTIONDIGITS_VALID:
            w.Mensagem = wComValor + " com mais casas decimais do que as " + prErro.Str2 + " aceitas pelo leiaute.";
            break;
        case XML_SCHEMAV_ELEMENT_CONTENT: {
            const std::vector<std::string> wEsperados = Esperados(prErro.Texto);
            if (prErro.Texto.find("Missing child element") != std::string::npos) {
                // Raised on the group: the finding is about the element it lacks.
                if (wEsperados.size() == 1) {
                    w.Elemento = wEsperados[0];
                    w.Caminho += "/" + wEsperados[0];
                    const std::string wRotulo = RotuloCampoeSocial(wEsperados[0], wElemento);
                    w.Mensagem = wRotulo.empty() ? "Falta o elemento " + wEsperados[0] + " em " + wElemento +
                                                       ", exigido pelo leiaute."
                                                 : "Falta o campo " + wRotulo + ", exigido pelo leiaute.";
                } else {
                    w.Mensagem = "Falta em " + wElemento + " um dos elementos exigidos pelo leiaute" +
                                 (wEsperados.empty() ? "" : ": " + Juntar(Rotulos(wEsperados, wElemento), ", ")) + ".";
                }
            } else if (wEsperados.empty()) {
                w.Mensagem = "O " + Nomeado(wElemento, wPai, "elemento") + " não é aceito " + wNoPai + ".";
            } else {
                // Also what a missing element looks like when a later sibling follows it.
                w.Mensagem = "O " + Nomeado(wElemento, wPai, "elemento") + " não é aceito nesta posição " +
                             (wPai.empty() ? "do documento" : "de " + wPai) + "; o leiaute espera ali " +
                             (wEsperados.size() > 1 ? "um destes: " + Juntar(Rotulos(wEsperados, wPai), ", ")
                              : RotuloCampoeSocial(wEsperados[0], wPai).empty()
                                  ? wEsperados[0]
                                  : "o campo " + RotuloCampoeSocial(wEsperados[0], wPai)) +
                             ".";
            }
            break;
        }
        case XML_SCHEMAV_CVC_COMPLEX_TYPE_2_1:
            w.Mensagem = "O " + Nomeado(wElemento, wPai, "elemento") + " deve ser vazio.";
            break;
        case XML_SCHEMAV_CVC_COMPLEX_TYPE_2_3:
            w.Mensagem = "O grupo " + wElemento + " não aceita texto solto, apenas os elementos do leiaute.";
            break;
        case XML_SCHEMAV_CVC_COMPLEX_TYPE_2_2:
        case XML_SCHEMAV_CVC_TYPE_3_1_2:
            w.Mensagem = "O " + Nomeado(wElemento, wPai, "campo") + " não aceita elementos dentro dele.";
            break;
        case XML_SCHEMAV_CVC_COMPLEX_TYPE_3_2_1:
        case XML_SCHEMAV_CVC_COMPLEX_TYPE_3_2_2: {
            const std::string wNome = wAtributo.empty() ? prErro.Str1 : wAtributo;
            w.Elemento = wNome;
            if (wAtributo.empty()) w.Caminho += "/@" + wNome;
            w.Mensagem = "O atributo " + wNome + " não é aceito no elemento " + wElemento + ".";
            break;
        }
        case XML_SCHEMAV_CVC_COMPLEX_TYPE_4:
            w.Elemento = prErro.Str1;
            w.Caminho += "/@" + prErro.Str1;
            w.Mensagem = "Falta o atributo " + prErro.Str1 + " do elemento " + wElemento + ", exigido pelo leiaute.";
            break;
        case XML_SCHEMAV_CVC_ELT_1:
            w.Mensagem = "O elemento raiz " + wElemento + " não é o que o esquema do evento declara.";
            break;
        default:
            w.Mensagem = "O " + Nomeado(wElemento, wPai, "elemento") + " não está de acordo com o leiaute do eSocial.";
            break;
    }
    return w;
}

TErroEsquemaeSocial ErroGeral(const std::string& prMensagem, const std::string& prDetalhe = "") {
    TErroEsquemaeSocial w;
    w.Mensagem = prMensagem;
    w.Detalhe = prDetalhe;
    return w;
}

TResultadoEsquemaeSocial Invalido(TErroEsquemaeSocial prErro) {
    TResultadoEsquemaeSocial w;
    w.Erros.push_back(std::move(prErro));
    return w;
}

bool SoLetrasEDigitos(const std::string& prTexto) {
    if (prTexto.empty()) return false;
    for (unsigned char c : prTexto)
        if (!std::isalnum(c)) return false;
    return true;
}

// "v_S_01_02_00": the form of a layout folder.
bool FormaDeVersao(const std::string& prTexto) {
    const std::string cForma = "v_S_99_99_99";
    if (prTexto.size() != cForma.size()) return false;
    for (size_t i = 0; i < cForma.size(); ++i)
        if (cForma[i] == '9' ? !std::isdigit(static_cast<unsigned char>(prTexto[i])) : prTexto[i] != cForma[i])
            return false;
    return true;
}

// The absolute, normalised path of the schema of prEvento in layout prVersao of folder prPasta.
std::string ArquivoDoEsquema(const std::string& prPasta, const std::string& prVersao, const std::string& prEvento) {
    std::error_code ec;
    const std::filesystem::path wArquivo =
        std::filesystem::absolute(std::filesystem::path(prPasta) / prVersao / (prEvento + ".xsd"), ec);
    return (ec ? std::filesystem::path(prPasta) / prVersao / (prEvento + ".xsd") : wArquivo)
        .lexically_normal()
        .string();
}

// The compiled schema of prEvento in layout prVersao of folder prPasta; nullptr with prFalha (a
// schema the installation lacks or cannot compile) when there is none.
TEsquemaCompilado* EncontraEsquema(const std::string& prPasta, const std::string& prVersao, const std::string& prEvento,
                                   TResultadoEsquemaeSocial& prFalha) {
    const auto wIndisponivel = [&prFalha](TErroEsquemaeSocial prErro) {
        prFalha = Invalido(std::move(prErro));
        prFalha.EsquemaIndisponivel = true;
        return nullptr;
    };
    std::error_code ec;
    const std::filesystem::path wArquivo = ArquivoDoEsquema(prPasta, prVersao, prEvento);
    if (!std::filesystem::is_regular_file(wArquivo, ec)) {
        const bool wExiste = !ec && std::filesystem::exists(wArquivo, ec);
        return wIndisponivel(ErroGeral("Não há esquema do evento " + prEvento + " no leiaute " + prVersao + ": " +
                                       (wExiste ? "o caminho " + wArquivo.string() + " não é um arquivo."
                                                : "o arquivo " + wArquivo.string() + " não existe.")));
    }
    std::string wFalha;
    TEsquemaCompilado* wEsquema = EsquemaDe(wArquivo.string(), wFalha);
    if (!wEsquema) return wIndisponivel(ErroGeral(wFalha));
    return wEsquema;
}

TResultadoEsquemaeSocial ValidarDocumento(const std::string& prXML) {
    if (prXML.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
        return Invalido(ErroGeral("O documento é grande demais para a verificação pelo esquema."));
    TColetor wColetor;
    TDesvioErrosLib wDesvio(wColetor);
    TDocLib wDoc(xmlReadMemory(prXML.data(), static_cast<int>(prXML.size()), nullptr, nullptr, XML_PARSE_NONET));
    for (const TErroLib& e : wColetor.Erros) {
        if (e.Nivel < XML_ERR_ERROR) continue;
        TErroEsquemaeSocial wErro = ErroGeral("O documento não é um XML bem formado (linha " + std::to_string(e.Linha) +
                                                  ", coluna " + std::to_string(e.Coluna) + ").",
                                              e.Texto);
        wErro.Linha = e.Linha;
        return Invalido(std::move(wErro));
    }
    xmlNodePtr wRaiz = wDoc ? xmlDocGetRootElement(wDoc.get()) : nullptr;
    if (!wRaiz) return Invalido(ErroGeral("O documento não é um XML bem formado: não tem elemento raiz."));

    const std::string wRaizNome = Texto(wRaiz->name);
    const std::string wNamespace = wRaiz->ns ? Texto(wRaiz->ns->href) : "";
    const std::string wResto =
        wNamespace.rfind(cPrefixoNamespace, 0) == 0 ? wNamespace.substr(std::string(cPrefixoNamespace).size()) : "";
    const size_t wBarra = wResto.find('/');
    const std::string wEvento = wBarra == std::string::npos ? "" : wResto.substr(0, wBarra);
    const std::string wVersao = wBarra == std::string::npos ? "" : wResto.substr(wBarra + 1);
    if (!SoLetrasEDigitos(wEvento) || !FormaDeVersao(wVersao)) {
        TErroEsquemaeSocial wErro =
            ErroGeral("O documento não é um evento do eSocial: o elemento raiz " + wRaizNome +
                      (wNamespace.empty() ? " não tem namespace." : " está no namespace \"" + wNamespace + "\"."));
        wErro.Elemento = wRaizNome;
        wErro.Caminho = "/" + wRaizNome;
        wErro.Linha = static_cast<int>(xmlGetLineNo(wRaiz));
        return Invalido(std::move(wErro));
    }

    const std::string wPasta = TValidadorEsquemaeSocial::PastaEsquemas();
    TEsquemaCompilado*& wConhecido = EsquemaDaThread(wPasta + '\n' + wVersao + '\n' + wEvento);
    if (!wConhecido) {
        TResultadoEsquemaeSocial wFalha;
        wConhecido = EncontraEsquema(wPasta, wVersao, wEvento, wFalha);
        if (!wConhecido) return wFalha;
    }

    TContextoEmprestado wValidacao(*wConhecido);
    TColetor wAchados;
    xmlSchemaSetValidStructuredErrors(wValidacao.get(), Coletar, &wAchados);
    const int wRetorno = xmlSchemaValidateDoc(wValidacao.get(), wDoc.get());
    TResultadoEsquemaeSocial wResultado;
    wResultado.Valido = wRetorno == 0;
    if (xmlNodePtr wNoEvento = xmlFirstElementChild(wRaiz)) {
        if (xmlChar* wId = xmlGetNoNsProp(wNoEvento, reinterpret_cast<const xmlChar*>("Id"))) {
            wResultado.IdEvento = Texto(wId);
            xmlFree(wId);
        }
    }
    for (const TErroLib& e : wAchados.Erros)
        if (e.Nivel >= XML_ERR_ERROR) wResultado.Erros.push_back(Descrever(e));
    if (!wResultado.Valido && wResultado.Erros.empty())
        wResultado.Erros.push_back(ErroGeral("A verificação pelo esquema " +
                                             ArquivoDoEsquema(wPasta, wVersao, wEvento) +
                                             " falhou sem dizer por quê (código " + std::to_string(wRetorno) + ")."));
    return wResultado;
}

}  // namespace

std::string TResultadoEsquemaeSocial::Texto() const {
    std::string w;
    for (const TErroEsquemaeSocial& e : Erros) w += (w.empty() ? "" : "\n") + e.Mensagem;
    return w;
}

std::string TResultadoEsquemaeSocial::TextoInstalacaoIncompleta(const std::string& prRepita) const {
    return "A instalação do módulo está incompleta: " + Texto() + " Confira a pasta dos esquemas do eSocial (" +
           TValidadorEsquemaeSocial::PastaEsquemas() + ") e " + prRepita + ".";
}

std::string TValidadorEsquemaeSocial::PastaEsquemas() {
    {
        std::lock_guard<std::mutex> wTrava(TravaPasta());
        if (!PastaDefinida().empty()) return PastaDefinida();
    }
    const char* wAmbiente = std::getenv("DORVA_PASTA_ESQUEMAS");
    if (wAmbiente && *wAmbiente) return wAmbiente;
    return DORVA_ESQUEMAS_DIR;
}

void TValidadorEsquemaeSocial::SetPastaEsquemas(const std::string& prPasta) {
    std::lock_guard<std::mutex> wTrava(TravaPasta());
    PastaDefinida() = prPasta;
}

TResultadoEsquemaeSocial TValidadorEsquemaeSocial::Validar(const std::string& prXML) {
    IniciarLib();
    return ValidarDocumento(prXML);
}

int TValidadorEsquemaeSocial::QuantidadeEsquemasCompilados() {
    return sCompilados.load();
}
