// The holder of an initial load of work environments (S-1060): two in-memory data sets, one
// row per environment of a company and one per risk factor of an environment, each kept in
// the order of its key. It builds no document.
#pragma once

#include <memory>

#include "QDRPackagesComponents/uClientDataSetQDR.h"
#include "VCL/Classes.h"

class TevtTabAmbTrabalhoInicialQDR : public TComponent {
public:
    // The name of the key index of both data sets, active from the start.
    static constexpr const char* cIndiceChave = "ixPK_PROCESSO";

    explicit TevtTabAmbTrabalhoInicialQDR(TComponent* AOwner);
    ~TevtTabAmbTrabalhoInicialQDR() override;

    // A new, empty list that the caller owns.
    std::unique_ptr<TStringList> GerarXML();

    bool InsertSignature() const { return FInsertSignature; }
    void SetInsertSignature(bool v) { FInsertSignature = v; }
    // Environments: key bdCODEMP;bdCODAMB.
    TClientDataSetQDR& CDTabAmbTrabalho() { return *FCDTabAmbTrabalho; }
    // Risk factors: key bdCODEMP;bdCODAMB;bdCODFRAMB.
    TClientDataSetQDR& CDTabAmbFatorRisco() { return *FCDTabAmbFatorRisco; }

private:
    bool FInsertSignature = false;
    std::unique_ptr<TClientDataSetQDR> FCDTabAmbTrabalho;
    std::unique_ptr<TClientDataSetQDR> FCDTabAmbFatorRisco;
};
