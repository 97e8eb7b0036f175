// Abstract bases of the host's own exposure generators: TevtExpRiscoQDR (S-2240) keeps a copy of
// the values last stored (TExpRiscoQDR) and tells whether the event's identifying values changed
// since; the value classes describe risk factors, protective measures and responsible persons.
// A subclass supplies the getters. The memory is the generator's own, made with it, and holds
// copies of the lists it is given (a caller's list may change or go afterwards).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "uevtPadraoQDR.h"

// Protective equipment of a risk factor; the answers are "TRUE" or anything else.
class TEpi {
public:
    TEpi(const std::string& prCaEPI, const std::string& prEficEpi, const std::string& prMedProtecao,
         const std::string& prCodFuncto, const std::string& prPrzValid, const std::string& prPeriodicTroca,
         const std::string& prHigienizacao);
    std::string GetCaEPI() const { return FCaEPI; }
    // "S" when the stored text is exactly "TRUE", else "N".
    std::string GetEficEPI() const;
    std::string GetMedProtecao() const;
    std::string GetCodFuncto() const;
    std::string GetPrzValid() const;
    std::string GetPriodicTroca() const;
    std::string GetHigienizacao() const;

private:
    std::string FCaEPI, FEficEpi, FMedProtecao, FCodFuncto, FPrzValid, FPeriodicTroca, FHigienizacao;
};

// Collective protection.
class TEpc {
public:
    std::string GetDscEpc() const { return FDscEpc; }
    std::string GetEficEpc() const { return FEficEpc; }
    std::string FDscEpc, FEficEpc;
};

// The protection of one risk factor.
class TEpcEpi {
public:
    TEpcEpi(int prUtilizEPC, int prUtilizEPI) : FUtilizEPC(prUtilizEPC), FUtilizEPI(prUtilizEPI) {}
    int GetUtilizEPC() const { return FUtilizEPC; }
    int GetUtilizEPI() const { return FUtilizEPI; }
    const std::vector<TEpc>& GetEpcList() const { return FEpcList; }
    const std::vector<TEpi>& GetEpiList() const { return FEpiList; }
    std::vector<TEpc>& EpcList() { return FEpcList; }
    std::vector<TEpi>& EpiList() { return FEpiList; }

private:
    int FUtilizEPC, FUtilizEPI;
    std::vector<TEpc> FEpcList;
    std::vector<TEpi> FEpiList;
};

// A risk factor.
class TFatRisco {
public:
    TFatRisco(const std::string& prCodFatRis, const std::string& prIntConc, const std::string& prTecMedicao,
              const std::string& prNrProcJud)
        : FCodFatRis(prCodFatRis), FIntConc(prIntConc), FTecMedicao(prTecMedicao), FNrProcJud(prNrProcJud) {}
    std::string GetCodFatRis() const { return FCodFatRis; }
    std::string GetIntConc() const { return FIntConc; }
    std::string GetTecMedicao() const { return FTecMedicao; }
    std::string GetNrProcJud() const { return FNrProcJud; }
    const std::vector<TEpcEpi>& GetEpcEpiList() const { return FEpcEpiList; }
    // Kept for the host's callers: the protection is given through the list itself.
    void AddEpcEpiList(const TEpcEpi&) {}
    void AddEpc(const TEpc&) {}
    void AddEpi(const TEpi&) {}

private:
    std::string FCodFatRis, FIntConc, FTecMedicao, FNrProcJud;
    std::vector<TEpcEpi> FEpcEpiList;
};

// A person responsible for the environmental records.
class TRespReg {
public:
    TDateTime GetDtIni() const { return FDtIni; }
    std::string GetDtFim() const { return FDtFim; }
    std::string GetNisResp() const { return FNisResp; }
    std::string GetNrOc() const { return FNrOc; }
    std::string GetUFOc() const { return FUFOc; }
    TDateTime FDtIni = 0;
    std::string FDtFim, FNisResp, FNrOc, FUFOc;
};

// The values of the S-2240 last stored.
class TExpRiscoQDR : public TComponent {
public:
    explicit TExpRiscoQDR(TComponent* AOwner) : TComponent(AOwner) {}
    std::string FVersao;
    int FRefAlt = 0;
    std::string FInscEmp;
    int FNatJur = 0;
    int FOpcaoESoc = 0;
    std::string FCPFTrab, FNisTrab, FMatricula;
    TDateTime FDtIniCondicao = 0;
    std::vector<std::string> FCodAmbList, FDscAtivDesList;
    std::vector<TFatRisco> FFatRisco;
    TDateTime FDtAltCondicao = 0, FDtFimCondicao = 0;
    std::vector<TRespReg> FRespReg;
    int FCodCateg = 0;
};

class TevtExpRiscoQDR : public TevtPadraoQDR {
public:
    explicit TevtExpRiscoQDR(TComponent* AOwner);
    ~TevtExpRiscoQDR() override;

    void SetDadosSistema(const std::string& prVersao, int prRefAlt);
    // The inscription type is not kept.
    void SetDadosInfoEmpregador(int prTpInsc, const std::string& prNrInsc);
    void SetDadosTrabalhador(const std::string& prCPFTrab, const std::string& prNisTrab,
                             const std::string& prMatricula);
    // The memory keeps a copy of the lists.
    void SetFatRisco(const std::vector<TFatRisco>& prFatRisco);
    void SetRespReg(const std::vector<TRespReg>& prRespReg);
    void SetDtIniCondicao(TDateTime prDtIniCondicao);
    void SetDtFimCondicao(TDateTime prDtFimCondicao);
    // No longer an insertion; the identifying values of the getters go to the memory.
    void GravarCamposMemoria() override;
    // False for an insertion; else whether an identifying value differs from the memory (the
    // lists and the category are not compared).
    virtual bool GetAlteracao();
    // The framework's document; empty when the company's option is not 1.
    std::string GerarXML() override;

    const TExpRiscoQDR& Memoria() const { return *FMemoria; }

private:
    virtual std::string GetVersao() = 0;
    virtual int GetRefAlt() = 0;
    virtual std::string GetInscEmp() = 0;
    virtual int GetNatJur() = 0;
    virtual int GetOpcaoESoc() = 0;
    virtual std::string GetCPFTrab() = 0;
    virtual std::string GetNisTrab() = 0;
    virtual std::string GetMatricula() = 0;
    virtual TDateTime GetDtIniCondicao() = 0;
    virtual std::vector<std::string> GetCodAmb() = 0;
    virtual std::vector<std::string> GetDscAtivDes() = 0;
    virtual std::vector<TFatRisco> GetFatRisco() = 0;
    virtual TDateTime GetDtAltCondicao() = 0;
    virtual TDateTime GetDtFimCondicao() = 0;
    virtual std::vector<TRespReg> GetRespReg() = 0;
    virtual int GetCodCateg() = 0;

    std::unique_ptr<TExpRiscoQDR> FMemoria;
};
