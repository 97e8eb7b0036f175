// What the import's grid screens share: a cell read as a number and the grid's controls
// disabled while a walk over its rows runs.
#pragma once

#include <functional>

#include "QDRPackagesComponents/uFrSimples_QDR.h"
#include "VCL/SysUtils.h"

// The field's text as an integer; 0 when null or not a number.
inline int NumeroCampo(TField& prCampo) {
    return prCampo.IsNull() ? 0 : StrToIntDef(Trim(prCampo.AsString()), 0);
}

// Runs prAcao with the grid disabled, enabling it again however the action ends.
inline void SemControles(TDBGrid_QDR& prGrid, const std::function<void()>& prAcao) {
    prGrid.SetEnabled(false);
    struct TReabilita {
        TDBGrid_QDR& g;
        ~TReabilita() { g.SetEnabled(true); }
    } wReabilita{prGrid};
    prAcao();
}
