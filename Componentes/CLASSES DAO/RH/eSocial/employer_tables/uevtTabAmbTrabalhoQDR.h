// The common base of the work-environment table event (S-1060): the environment's data as
// getters that a concrete generator answers (from the registration screen's controls or from
// the database), and a memory of the values last shown, so that the screen can tell whether
// the user changed the environment. The layouts in force have no S-1060 document: nothing
// derived from this base builds one.
#pragma once

#include <memory>
#include <string>

#include "uevtPadraoQDR.h"

// The values of a work environment as GravarCamposMemoria last saw them.
class TevtInfoTabAmbTrabalhoQDR : public TComponent {
public:
    explicit TevtInfoTabAmbTrabalhoQDR(TComponent* AOwner);

    int FMCodAmb = 0;  // environment code
    std::string FMDesc;
    int FMLocal = 0;    // location
    int FMTomador = 0;  // contracting-party code
    std::string FMInscAmb;
    // Risk-factor codes; the memory's own list, filled with copies of the entries.
    std::unique_ptr<TStringList> FMFatRisco;
};

class TevtTabAmbTrabalhoQDR : public TevtPadraoQDR {
public:
    explicit TevtTabAmbTrabalhoQDR(TComponent* AOwner);
    ~TevtTabAmbTrabalhoQDR() override;

    // ---- the environment's data, answered by the concrete generator ----
    virtual std::string GetVersao() = 0;
    virtual std::string GetInscEmp() = 0;
    virtual int GetNatJur() = 0;
    virtual int GetOpcaoESoc() = 0;
    virtual std::string GetRefAlt() = 0;
    virtual std::string GetRefIniExclusao() = 0;
    virtual std::string GetRefFimExclusao() = 0;
    virtual std::string GetCodAmb() = 0;
    virtual std::string GetDesc() = 0;
    // Hides the base's service-taker test (which this family never asks).
    virtual std::string GetTomador() = 0;
    // The risk-factor codes in a new list that the caller owns.
    virtual std::unique_ptr<TStringList> GetCodFR() = 0;
    virtual int GetLocal() = 0;
    virtual std::string GetInscAmb() = 0;
    virtual bool GetEmpExpInicial() = 0;
    virtual bool InsertSignature() = 0;

    // Clears Insert and remembers the current values (code and contracting party as
    // integers, 0 when not numeric). The risk factors are copied into the memory's own list:
    // the list the getter returned is freed here.
    void GravarCamposMemoria() override;
    // Whether the environment's code, description, contracting party, location or inscription
    // differs from the memory; false while Insert is set. The risk factors are not compared.
    bool ExisteAlteracaoAmbiente();
    // Builds nothing: runs the base builder (which has no S-1060 layout), evaluates the
    // change test for a company outside production when Insert is not set, and answers "".
    std::string GerarXML() override;

    const TevtInfoTabAmbTrabalhoQDR& Memoria() const { return *FMemoria; }
    // The location answered when neither a control nor an environment gives one.
    int Local() const { return FLocal; }
    void SetLocal(int v) { FLocal = v; }

protected:
    std::unique_ptr<TevtInfoTabAmbTrabalhoQDR> FMemoria;
    int FLocal = 0;
};
