// Reading a field of the health-and-safety generators' source queries: a query not open, empty
// or at its end, or a null field, reads as empty, 0 or no date.
#pragma once

#include <memory>
#include <string>

#include "QDRPackagesComponents/Usqldbmgr.h"
#include "VCL/SysUtils.h"

namespace CamposConsultaSST {

inline bool Aberta(const std::unique_ptr<TSQLMGR>& q) {
    return q && q->Active() && !q->IsEmpty() && !q->Eof();
}

inline TField* Campo(const std::unique_ptr<TSQLMGR>& q, const char* prCampo) {
    return Aberta(q) ? &q->FN(prCampo) : nullptr;
}

inline std::string Texto(const std::unique_ptr<TSQLMGR>& q, const char* prCampo) {
    TField* f = Campo(q, prCampo);
    return f == nullptr || f->IsNull() ? "" : f->AsString();
}

inline int Inteiro(const std::unique_ptr<TSQLMGR>& q, const char* prCampo, int prNulo = 0) {
    TField* f = Campo(q, prCampo);
    return f == nullptr || f->IsNull() ? prNulo : f->AsInteger();
}

inline TDateTime Data(const std::unique_ptr<TSQLMGR>& q, const char* prCampo) {
    TField* f = Campo(q, prCampo);
    return f == nullptr || f->IsNull() ? TDateTime(0) : DateOf(f->AsDateTime());
}

}  // namespace CamposConsultaSST
