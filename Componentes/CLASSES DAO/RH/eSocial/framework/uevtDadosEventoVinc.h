// A linked entry of the run cycle: an earlier event row of the same key, or a new entry
// (code 0), or an audit-only entry that lives only in memory (status -9).
#pragma once

#include <string>

#include "VCL/Classes.h"

class TevtDadosEventoVinc : public TComponent {
public:
    explicit TevtDadosEventoVinc(TComponent* prOwner) : TComponent(prOwner) {}

    int BDCODIGO = 0;  // row key; 0 for a new entry
    int BDSTATUS = 0;
    bool BDRETALT = false;  // the entry rectifies or changes a sent event
    int BDREFARQ = 0;       // YYYYMM
    TDateTime BDDATAEVENTO = 0;
    TDateTime BDDATAEFEITO = 0;  // 0 when none
    std::string BDRECIBO;        // receipt of the sent event
    std::string BDCHAVETABELA;
    std::string BDCHAVE;    // event key
    std::string BDXML;      // the stored document, unpacked; empty when none
    int BDVERSAOATUAL = 0;  // layout version of the stored document
    // The stored document was made by the run cycle (no motive: not taken over from another
    // system), so it passed the character, form and published-schema checks when stored.
    bool BDXMLCONFERIDO = false;

    static constexpr int cStatusSomenteAuditoria = -9;
};
