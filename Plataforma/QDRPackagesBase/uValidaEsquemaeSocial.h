// Check of an eSocial event document against the published schema of its own layout and event
// kind, in process (libxml2), with Portuguese messages naming the field (by its registration
// label where it has one, uRotulosCamposeSocial) and its value.
#pragma once

#include <string>
#include <vector>

// One finding of the schema check.
struct TErroEsquemaeSocial {
    // Local name of the element the error is about ("cnaePrep"); for a missing element, the one
    // that is missing; for an attribute, the attribute's name ("Id").
    std::string Elemento;
    // Its path in the document ("/eSocial/evtTabEstab/infoEstab/inclusao/dadosEstab/cnaePrep"),
    // with "[n]" on repeated groups and "@" before an attribute; for a missing element, the path
    // it would have. Empty when the text is not a document.
    std::string Caminho;
    int Linha = 0;  // line in the document (of the parent, for a missing element); 0 unknown
    // Portuguese, for the clerk: what is wrong, naming the field by its label (the element by its
    // name when it has none) and the value; never the path.
    std::string Mensagem;
    std::string Detalhe;  // libxml2's own text
};

struct TResultadoEsquemaeSocial {
    bool Valido = false;
    // The document could not be checked: its schema file is missing or unreadable (the
    // installation's fault, not the document's).
    bool EsquemaIndisponivel = false;
    std::vector<TErroEsquemaeSocial> Erros;  // empty when valid
    // The Id attribute of the event element (the document element's first child element), read
    // from the parsed tree: "" when the text is not a document or that element has none.
    std::string IdEvento;
    std::string Texto() const;  // every Mensagem, one per line
    // With EsquemaIndisponivel: the installation's fault as the clerk reads it, naming the
    // schema folder, and prRepita (what to do again once the folder is mended).
    std::string TextoInstalacaoIncompleta(const std::string& prRepita) const;
};

class TValidadorEsquemaeSocial {
public:
    // Folder holding v_S_01_02_00/ and v_S_01_03_00/: the setting (SetPastaEsquemas), else the
    // environment variable DORVA_PASTA_ESQUEMAS, else the compiled-in default (the repository's
    // esquemas/esocial).
    static std::string PastaEsquemas();
    // An empty folder clears the setting. Schemas already compiled from another folder stay
    // cached under their own path.
    static void SetPastaEsquemas(const std::string& prPasta);

    // Checks an eSocial event document against the published schema of its root namespace
    // (http://www.esocial.gov.br/schema/evt/<evento>/<v_S_xx_yy_zz>). An unsigned event is
    // accepted: the Signature element is made optional in memory when the schema is loaded; the
    // files are never changed. Each schema is compiled once per process (thread-safe cache).
    // A document that is not well-formed, has no eSocial namespace, or whose schema file is
    // missing or unreadable is invalid with a Portuguese message. Never throws for a bad
    // document; never reaches the network.
    static TResultadoEsquemaeSocial Validar(const std::string& prXML);

    // How many schemas this process has compiled so far (each at most once per file).
    static int QuantidadeEsquemasCompilados();
};
