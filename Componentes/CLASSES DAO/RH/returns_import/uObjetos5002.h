// The write objects of the S-5002 import: what the mapping of a return files for the writers
// (one income-tax record per revenue code and calculation kind, the dependants' deductions
// and alimony, health plans, complementary pension, reimbursements and RRA payments), each
// with its filing key. Amounts are kept as exact money, never as text.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "VCL/Currency.h"
#include "uEvt5002.h"

// "YYYY-MM" (or any text) with every "-" removed, read as an integer; 0 when not numeric.
int CompetenciaDoPeriodo(const std::string& prPerApur);

class TObjDados5002 {  // one income-tax record
public:
    TObjDados5002(int prCodEmp, int prCodCol, int prCodTer, int prCodEvt, const std::string& prCRMen,
                  const std::string& prPerApur, int prTipoCalculo);
    static std::string Chave(int prCodEmp, int prCodCol, int prCodTer, int prCodEvt, const std::string& prCRMen,
                             int prCompetencia, int prTipoCalculo);
    std::string Chave() const { return Chave(FCodEmp, FCodCol, FCodTer, FCodEvt, FCRMen, FCompetencia, FTipoCalculo); }

    int FCodEmp, FCodCol, FCodTer, FCodEvt;
    std::string FCRMen;
    Currency FvlrRendTrib, FvlrPrevOficial, FvlrCRMen, FvlrAjudaCusto, FvlrDiarias, FvlrIndResContrato, FvlrIsenOutros,
        FvlrAbonoPec;
    std::string FdescRendimento;
    Currency FvlrAuxMoradia;
    int FCompetencia;  // the return's period as YYYYMM
    int FTipoCalculo;
    bool FRRA = false;
    Currency FVlrBolsaMedico, FVlrJurosMora, FVlrBolsaMedico13;
    int FTipoCalculoRelatorio = 0;
};

// One value of a dependant's deduction or of an alimony: income type and amount.
struct TValorDepPensao5002 {
    int TpRend = 0;
    Currency Valor;
    bool operator==(const TValorDepPensao5002&) const = default;
};

class TObjDepPensao5002 {  // one dependant's deduction (FTpReg 1) or alimony (2)
public:
    TObjDepPensao5002(int prCodEmp, int prCodCol, int prCodTer, int prCodEvt, int prTipoCalculo,
                      const std::string& prTpCR, const std::string& prCpf, int prTpReg);
    static std::string Chave(int prCodEmp, int prCodCol, int prCodTer, int prCodEvt, int prTipoCalculo,
                             const std::string& prTpCR, const std::string& prCpf, int prTpReg);
    std::string Chave() const { return Chave(FCodEmp, FCodCol, FCodTer, FCodEvt, FTipoCalculo, FTpCR, FCPF, FTpReg); }
    // Adds the value unless an equal one (same income type and amount) is already there.
    void AddValoreDepPensao(int prTpRend, Currency prVlrDep);
    void CopiarDadosIdeDep(const TIdeDep5002& prIdeDep);

    int FCodEmp, FCodCol, FCodTer, FCodEvt, FTipoCalculo;
    std::string FTpCR;
    std::string FCPF;
    std::string FDepIRRF, FDtNascto, FNome, FTpDep, FDescrDep;
    int FTpReg;
    std::string FPerApur;
    std::vector<TValorDepPensao5002> FListaValores;
};

// A dependant's health-plan fee with the dependant as the return identifies it.
struct TValorPlanoDep5002 {
    std::string CpfDep;
    Currency Valor;
    TIdeDep5002 IdeDep;
};

class TObjPlanSaude5002 {  // one health plan of the holder
public:
    TObjPlanSaude5002(int prCodEmp, int prCodCol, int prCodEvt, const std::string& prCnpjOper,
                      const std::string& prRegANS);
    static std::string Chave(int prCodEmp, int prCodCol, int prCodEvt, const std::string& prCnpjOper,
                             const std::string& prRegANS);
    std::string Chave() const { return Chave(FCodEmp, FCodCol, FCodEvt, FCnpjOper, FRegANS); }
    void AddValorDep(const std::string& prCpfDep, Currency prValor, const TIdeDep5002& prIdeDep);

    int FCodEmp, FCodCol, FCodEvt;
    int FTipoCalculo = 0;
    std::string FCnpjOper, FRegANS;
    Currency FVlrSaudeTit;
    std::vector<TValorPlanoDep5002> FListaValoresPlaSau;
    std::string FPerApur;
    std::string FCPFTit;
};

class TObjPrevCompl5002 {  // one complementary-pension entity
public:
    TObjPrevCompl5002(int prCodEmp, int prCodCol, int prCodEvt, int prTipoCalculo, int prTpPrev,
                      const std::string& prTpCR, const std::string& prCnpjEntidPC);
    static std::string Chave(int prCodEmp, int prCodCol, int prCodEvt, int prTipoCalculo, int prTpPrev,
                             const std::string& prCnpjEntidPC);
    std::string Chave() const { return Chave(FCodEmp, FCodCol, FCodEvt, FTipoCalculo, FTpPrev, FCnpjEntidPC); }

    int FCodEmp, FCodCol, FCodEvt, FTipoCalculo;
    std::string FTpCR;
    int FTpPrev;
    std::string FCnpjEntidPC;
    Currency FVlrDedPC, FVlrDedPC13;
    std::string FPerApur;
};

class TObjReembolso5002 {  // one medical reimbursement by a provider
public:
    TObjReembolso5002(int prCodEmp, int prCodCol, int prCodEvt, int prTipoCalculo, int prTpReg,
                      const std::string& prCnpjOper, const std::string& prRegANS, const std::string& prCpfBenef,
                      const std::string& prNrInsc);
    static std::string Chave(int prCodEmp, int prCodCol, int prCodEvt, int prTpReg, const std::string& prCnpjOper,
                             const std::string& prRegANS, const std::string& prCpfBenef, const std::string& prNrInsc);
    std::string Chave() const {
        return Chave(FCodEmp, FCodCol, FCodEvt, FTpReg, FCnpjOper, FRegANS, FCpfBenef, FNrInsc);
    }
    // Copies the dependant's data into FIdeDep, its CPF excepted.
    void CopiarDadosIdeDep(const TIdeDep5002& prIdeDep);

    int FCodEmp, FCodCol, FCodEvt, FTipoCalculo, FTpReg;
    int FIndOrgReemb = 0;
    std::string FCnpjOper, FRegANS;
    int FTpInsc = 0;
    std::string FNrInsc;
    Currency FVlrReemb, FVlrReembAnt;
    std::string FCpfBenef;
    std::string FPerApur;
    TIdeDep5002 FIdeDep;
};

class TObjRRA5002 {  // income received cumulatively, one per demonstrative
public:
    TObjRRA5002(int prCodEmp, int prCodCol, int prCodEvt, int prTipoCalculo, const std::string& prDmDev);
    static std::string Chave(int prCodEmp, int prCodCol, int prCodEvt, int prTipoCalculo, const std::string& prDmDev);
    std::string Chave() const { return Chave(FCodEmp, FCodCol, FCodEvt, FTipoCalculo, FDmDev); }

    int FCodEmp, FCodCol, FCodEvt, FTipoCalculo;
    std::string FDmDev;
    int FTpProcRRA = 0;
    std::string FNrProcRRA, FDescRRA;
    Currency FQtdMesesRRA, FVlrDespCustas, FVlrDespAdvogados;
    std::vector<TIdeAdv5002> FListaIdeAdv;  // copies of the demonstrative's lawyers
    std::string FPerApur;
    std::string FCPF;
};
