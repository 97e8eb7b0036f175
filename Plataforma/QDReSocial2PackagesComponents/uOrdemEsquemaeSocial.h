// The element order of one eSocial layout, as derived from its published schemas by
// tools/gerar_ordem_esocial.py: for each complex element ("schema type") the ordered list of
// its children, and for each event kind the type of its eSocial document element.
#pragma once

#include <cstdint>
#include <iterator>
#include <span>
#include <string>

#include "uLeiauteeSocial.h"

// How a simple value is written: the typed setters format by it.
enum class TValorEsquema : uint8_t {
    Texto,    // as given
    Inteiro,  // decimal digits
    Decimal,  // "." and the schema's number of decimals
    Data,     // yyyy-mm-dd
    Periodo   // yyyy-mm
};

struct TFilhoEsquema {
    const char* Nome;     // element or attribute name, as the schema spells it
    int16_t Tipo;         // schema type of a group; -1 for a simple value
    TValorEsquema Valor;  // kind of a simple value
    uint8_t Decimais;     // for Decimal
    bool Repete;          // maxOccurs above 1
    bool Atributo;        // an attribute of the element, not a child element
};

struct TTipoEsquema {
    int16_t Inicio;  // first child in the layout's child array
    int16_t Quantidade;
};

struct TEventoEsquema {
    const char* Evento;  // root event element, e.g. "evtInfoEmpregador"
    int16_t Raiz;        // schema type of the eSocial element of that event's document
};

class TOrdemEsquemaeSocial {
public:
    constexpr TOrdemEsquemaeSocial(TVersaoLayout prLayout, const TFilhoEsquema* prFilhos, const TTipoEsquema* prTipos,
                                   int prQtdTipos, const TEventoEsquema* prEventos, int prQtdEventos)
        : FLayout(prLayout),
          FFilhos(prFilhos),
          FTipos(prTipos),
          FQtdTipos(prQtdTipos),
          FEventos(prEventos),
          FQtdEventos(prQtdEventos) {}

    TVersaoLayout Layout() const { return FLayout; }
    // Children of a schema type in schema order; raises Exception for an id out of range.
    std::span<const TFilhoEsquema> Filhos(int prTipo) const;
    // Position of prNome among the children of prTipo, or -1. The exact name is tried first,
    // then the name with its first letter in lower case (so "ClassTrib" finds classTrib).
    int Posicao(int prTipo, const std::string& prNome) const;
    // Type of the eSocial element of the event's document, or -1 when the layout has no
    // such event.
    int TipoRaiz(const std::string& prEvento) const;
    std::span<const TEventoEsquema> Eventos() const { return {FEventos, static_cast<size_t>(FQtdEventos)}; }

private:
    TVersaoLayout FLayout;
    const TFilhoEsquema* FFilhos;
    const TTipoEsquema* FTipos;
    int FQtdTipos;
    const TEventoEsquema* FEventos;
    int FQtdEventos;
};
