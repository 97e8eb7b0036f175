// Small text and date helpers shared by the admission generator's own files.
#pragma once

#include <string>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "VCL/Variant.h"

// The first prMaximo bytes of a UTF-8 text, cut on a character boundary (the layout's
// lengths are in characters; a cut inside a character would make the document invalid).
inline std::string CortaUTF8(const std::string& prTexto, size_t prMaximo) {
    if (prTexto.size() <= prMaximo) return prTexto;
    size_t n = prMaximo;
    while (n > 0 && (static_cast<unsigned char>(prTexto[n]) & 0xC0) == 0x80) --n;
    return prTexto.substr(0, n);
}

// The YYYYMM reference of a date; 0 for the zero date (no date).
inline int AnoMes(TDateTime prData) {
    return prData > 0 ? TDateTime_QDR::GetAnoMes(prData) : 0;
}

// A date as a statement parameter: the text of its literal (DataSQL without the quotes), which
// the engine reads as it read the literal.
inline Variant DataParametro(TDateTime prData) {
    const std::string w = DataSQL(DateOf(prData));
    return Variant(w.substr(1, w.size() - 2));
}
