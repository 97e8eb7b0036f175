// Abstract base of a generator whose data are environment codes and risk-factor codes with the
// start, change and end dates of a condition (TevtInsApo), with its memory of the values last
// stored (TInsApo). The memory is the generator's own, made with it, and holds copies of the
// code lists.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "uevtPadraoQDR.h"

class TInsApo : public TComponent {
public:
    explicit TInsApo(TComponent* AOwner) : TComponent(AOwner) {}
    std::string FVersao, FRefAlt, FNatJur, FInscEmp, FCPF, FNisTrab, FMatricula;
    TDateTime FDtIniCondicao = 0;
    std::vector<std::string> FCodAmb, FCodFatRis;
    TDateTime FDtAltCondicao = 0, FDtFimCondicao = 0;
};

class TevtInsApo : public TevtPadraoQDR {
public:
    explicit TevtInsApo(TComponent* AOwner);
    ~TevtInsApo() override;

    // No longer an insertion; the getters' values (the lists copied) go to the memory.
    void GravarCamposMemoria() override;
    // The framework's document; empty when the company's option is not 1 and the event is an
    // insertion or changed.
    std::string GerarXML() override;

    const TInsApo& Memoria() const { return *FMemoria; }

protected:
    // False for an insertion; else whether an identifying value differs from the memory (the
    // legal nature is kept, not compared).
    bool GetAlteracaoInsApo();

private:
    virtual std::string GetVersao() = 0;
    virtual std::string GetInscEmp() = 0;
    virtual std::string GetNatJur() = 0;
    virtual int GetOpcaoESoc() = 0;
    virtual std::string GetRefAlt() = 0;
    virtual std::string GetCPF() = 0;
    virtual std::string GetNisTrab() = 0;
    virtual std::string GetMatricula() = 0;
    virtual TDateTime GetDtIniCondicao() = 0;
    virtual std::vector<std::string> GetCodAmb() = 0;
    virtual std::vector<std::string> GetCodFatRis() = 0;
    virtual TDateTime GetDtAltCondicao() = 0;
    virtual TDateTime GetDtFimCondicao() = 0;
    virtual int GetCodCateg() = 0;
    virtual bool InsertSignature() = 0;

    std::unique_ptr<TInsApo> FMemoria;
};
