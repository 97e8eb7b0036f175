// One element of an eSocial event document under construction: its groups are created on
// first access, its values are kept as text, and it is written in the schema's element order
// whatever order the builder filled it in. The typed bindings (Uevt…_1_2, Uevt…_1_3) derive
// from it and only name the elements.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "VCL/Currency.h"
#include "VCL/SysUtils.h"
#include "uOrdemEsquemaeSocial.h"
#include "uXMLColecaoeSocial.h"

// What a node is created with; the parent fills it from its schema type.
struct TDefinicaoNoeSocial {
    const TOrdemEsquemaeSocial* Ordem;
    int Tipo;          // schema type of a group; -1 for a simple value
    std::string Nome;  // element name as the schema spells it
    int Posicao;       // index among the parent type's children (-1 for the document element)
};

// Names given to the operations below are the schema's element names; a name whose first
// letter is upper case also finds the element spelt with it in lower case ("TpAmb" finds
// tpAmb). A name the element's schema type does not have raises Exception, as do a value used
// as a group, a group used as a value, and a repeated group used as a single one (and back).
// Choices of the schema (inclusao, alteracao or exclusao) are the builder's to respect: every
// group asked for is written.
class TXMLNoeSocial {
public:
    explicit TXMLNoeSocial(const TDefinicaoNoeSocial& prDefinicao);
    virtual ~TXMLNoeSocial();
    TXMLNoeSocial(const TXMLNoeSocial&) = delete;
    TXMLNoeSocial& operator=(const TXMLNoeSocial&) = delete;

    const std::string& NodeName() const { return FNome; }
    TVersaoLayout Layout() const { return FOrdem->Layout(); }
    bool EhValor() const { return FTipo < 0; }
    const std::string& Text() const { return FTexto; }              // own text of a simple element
    const std::string& NamespaceURI() const { return FNamespace; }  // set on the document element only

    // Single child group: created on first access, the same node afterwards.
    TXMLNoeSocial* Grupo(const std::string& prNome);
    template <class T>
    T* Grupo(const std::string& prNome) {
        return Tipado<T>(ObterGrupo(prNome, &Criar<T>), prNome);
    }
    // Repeated group: Add appends a new item after those already added.
    TXMLNoeSocial* Add(const std::string& prNome);
    template <class T>
    T* Add(const std::string& prNome) {
        return Tipado<T>(Acrescentar(prNome, &Criar<T>), prNome);
    }
    int Count(const std::string& prNome) const;
    TXMLNoeSocial* Item(const std::string& prNome, int prIndice) const;  // raises out of range
    template <class T>
    T* ItemTipado(const std::string& prNome, int prIndice) const {
        return Tipado<T>(Item(prNome, prIndice), prNome);
    }
    // The collection of a repeated group, kept by this node (the same object on every call).
    TXMLColecaoeSocial* Colecao(const std::string& prNome);
    template <class L>
    L* Colecao(const std::string& prNome) {
        return Tipado<L>(ObterColecao(prNome, &CriarColecao<L>), prNome);
    }
    // True when the element or attribute has been created (a group asked for, a value set).
    bool Existe(const std::string& prNome) const;

    // Values: an element or attribute written with the text given. An element never set is
    // absent; setting it again replaces the text.
    void Set(const std::string& prNome, const std::string& prTexto);
    void SetInteiro(const std::string& prNome, int64_t prValor);
    // With the decimals of the element's schema type (2 when the schema states none), "." mark.
    void SetValor(const std::string& prNome, Currency prValor);
    void SetData(const std::string& prNome, TDateTime prData);        // yyyy-mm-dd
    void SetReferencia(const std::string& prNome, TDateTime prData);  // yyyy-mm of the date
    void SetReferencia(const std::string& prNome, int prAno, int prMes);
    // Current text of a value; the empty text when it was never set.
    std::string Get(const std::string& prNome) const;

    // The tree as built: child elements in schema order, attributes as (name, value) in schema order.
    const std::vector<std::unique_ptr<TXMLNoeSocial>>& Filhos() const { return FFilhos; }
    std::vector<std::pair<std::string, std::string>> Atributos() const;

    // This element and everything under it, without line breaks or XML declaration.
    std::string GetXML() const;

protected:
    void SetNamespaceURI(const std::string& prNamespace) { FNamespace = prNamespace; }
    // Appends GetXML's text to prSaida.
    void EscreverEm(std::string& prSaida) const;

private:
    using TCriador = std::unique_ptr<TXMLNoeSocial> (*)(const TDefinicaoNoeSocial&);
    using TCriadorColecao = std::unique_ptr<TXMLColecaoeSocial> (*)(TXMLNoeSocial&, const std::string&);
    struct TAtributo {
        int Posicao;
        std::string Nome;
        std::string Valor;
    };

    template <class T>
    static std::unique_ptr<TXMLNoeSocial> Criar(const TDefinicaoNoeSocial& prDefinicao) {
        return std::make_unique<T>(prDefinicao);
    }
    template <class L>
    static std::unique_ptr<TXMLColecaoeSocial> CriarColecao(TXMLNoeSocial& prPai, const std::string& prNome) {
        return std::make_unique<L>(prPai, prNome);
    }
    template <class T, class N>
    static T* Tipado(N* prNo, const std::string& prNome) {
        T* wTipado = dynamic_cast<T*>(prNo);
        if (wTipado == nullptr) FalhaTipo(prNome);
        return wTipado;
    }
    [[noreturn]] static void FalhaTipo(const std::string& prNome);

    // Index of the name in this node's schema type; raises for an unknown name.
    int Resolver(const std::string& prNome) const;
    const TFilhoEsquema& Definicao(int prPosicao) const;
    TXMLNoeSocial* ObterGrupo(const std::string& prNome, TCriador prCriador);
    TXMLNoeSocial* Acrescentar(const std::string& prNome, TCriador prCriador);
    TXMLColecaoeSocial* ObterColecao(const std::string& prNome, TCriadorColecao prCriador);
    TXMLNoeSocial* Inserir(int prPosicao, TCriador prCriador);
    TXMLNoeSocial* Primeiro(int prPosicao) const;
    void SetTexto(const std::string& prNome, const std::string& prTexto);
    std::string Descricao() const;  // for messages

    const TOrdemEsquemaeSocial* FOrdem;
    int FTipo;
    std::string FNome;
    int FPosicao;
    std::string FTexto;
    std::string FNamespace;
    std::vector<std::unique_ptr<TXMLNoeSocial>> FFilhos;  // ordered by FPosicao, then by addition
    std::vector<TAtributo> FAtributos;                    // ordered by Posicao
    std::map<int, std::unique_ptr<TXMLColecaoeSocial>> FColecoes;
};
