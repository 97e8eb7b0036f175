// The per-worker part of the per-run cache: the answers about one worker (or one person
// without employment bond) that a run asks again and again, kept until the cache goes.
#pragma once

#include <map>
#include <memory>

#include "QDRPackagesComponents/Usqldbmgr.h"

class TCacheColaboradores : public TComponent {
public:
    explicit TCacheColaboradores(TComponent* prOwner);
    ~TCacheColaboradores() override;

    // The cache's key: company, worker and third party (a person without bond is kept under
    // worker 0 and its third-party code).
    int wEmpresa = 0;
    int wCodigo = 0;
    int wCodigoTerceiro = 0;
    // The worker's transfer-in date when it rules the vacation and situation filter; 0 until
    // computed, cSemFiltroTransferencia when no transfer date applies (the event date rules).
    TDateTime wFiltroFerSit = 0;
    static constexpr TDateTime cSemFiltroTransferencia = -1;
    // Reference (YYYYMM) to answer: bonded employee, and person without employment bond.
    std::map<int, bool> wColConVinculado;
    std::map<int, bool> wColConNVinculado;
    // Initial reference per bond start date, kept for the admission generator.
    std::map<TDateTime, int> wRefDataEventoColCon;

    bool GetIsTerceiro() const { return wCodigo < 1 || wCodigoTerceiro > 0; }
    // Whether the person has no employment bond in month prRef: asked of the database once
    // per month, then answered from memory.
    bool ColConNVinculado(int prRef);
    // The preliminary-admission rows of this worker (KRH_EMP_TCOL_ADMPREL), read on the first
    // request (again only once the query was closed). The query belongs to this cache.
    TSQLMGR* getPreliminarCad();

private:
    std::unique_ptr<TSQLMGR> wDadosAdmPreliminarCad;
};
