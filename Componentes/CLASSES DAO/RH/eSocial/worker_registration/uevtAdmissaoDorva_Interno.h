// Small text and date helpers shared by the admission generator's own files.
#pragma once

#include <string>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDRPackagesComponents/uString_QDR.h"
#include "VCL/Variant.h"

// The first prMaximo characters of a UTF-8 text: the layout's lengths count characters, and
// a cut only between characters keeps every sequence whole (an accent is two bytes).
inline std::string CortaUTF8(const std::string& prTexto, size_t prMaximo) {
    if (static_cast<size_t>(TString_QDR::GetTamanho(prTexto)) <= prMaximo) return prTexto;
    size_t wCaracteres = 0;
    for (size_t i = 0; i < prTexto.size(); ++i)
        if ((static_cast<unsigned char>(prTexto[i]) & 0xC0) != 0x80 && wCaracteres++ == prMaximo)
            return prTexto.substr(0, i);
    return prTexto;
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
