// The in-memory tree of an S-5002 return (eSocial "evtIrrfBenef", income tax withheld per
// beneficiary): the part of the published layout that the import of the income-tax record
// uses. Every list pairs a key text with the child it owns; keys need not be unique (every
// element read adds one entry). Money fields are exact four-decimal values.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "VCL/Currency.h"

// An owning list of a return's children in document order, each under its key; several
// entries may share a key. Freeing the list frees each child once.
template <class T>
class TListaObj5002 {
public:
    // prObj is taken by reference: a key computed from the object in the same call stays valid.
    T* Add(const std::string& prChave, std::unique_ptr<T>&& prObj) {
        T* w = prObj.get();
        FItens.emplace_back(prChave, std::move(prObj));
        return w;
    }
    int Count() const { return static_cast<int>(FItens.size()); }
    bool IsEmpty() const { return FItens.empty(); }
    const std::string& Chave(int prIndice) const { return FItens.at(static_cast<size_t>(prIndice)).first; }
    T* Items(int prIndice) const { return FItens.at(static_cast<size_t>(prIndice)).second.get(); }
    // The first child filed under prChave; nullptr when none.
    T* Find(const std::string& prChave) const {
        for (const auto& e : FItens)
            if (e.first == prChave) return e.second.get();
        return nullptr;
    }
    void Clear() { FItens.clear(); }
    auto begin() const { return FItens.begin(); }
    auto end() const { return FItens.end(); }

private:
    std::vector<std::pair<std::string, std::unique_ptr<T>>> FItens;
};

class TIdeAdv5002 {  // a lawyer of an RRA process
public:
    int FTpInsc = 0;
    std::string FNrInsc;
    Currency FVlrAdv;
};

class TInfoRRA5002 {  // income received cumulatively (first "infoRRA" of a demonstrative)
public:
    int FTpProcRRA = 0;
    std::string FNrProcRRA;
    std::string FDescRRA;
    Currency FQtdMesesRRA;
    Currency FVlrDespCustas;
    Currency FVlrDespAdvogados;
    TListaObj5002<TIdeAdv5002> FListaIdeAdv;  // key ideDmDev_nrProcRRA_nrInsc
};

class TInfoPgtoExt5002 {  // payment abroad (first "infoPgtoExt" of a demonstrative)
public:
    std::string FPaisResidExt;
    int FIndNIF = 0;
    std::string FNifBenef, FFrmTribut, FEndDscLograd, FEndNrLograd, FEndComplem, FEndBairro, FEndCidade, FEndEstado,
        FEndCodPostal, FTelef;
};

class TInfoProcJudRub5002 {
public:
    std::string FNrProc;
    std::string FUfVara;
    int FCodMunic = 0;
    int FIdVara = 0;
};

class TInfoIR5002 {
public:
    int FTpInfoIR = 0;
    Currency FValor;
    std::string FDescRendimento;
    TListaObj5002<TInfoProcJudRub5002> FListaInfoProcJudRub;  // key ideDmDev_tpInfoIR_nrProc
};

// Monthly totals per revenue code: inside a demonstrative (totApurMen) or consolidated for
// the event (consolidApurMen); the same fields.
class TTotApurMen5002 {
public:
    std::string FCRMen;
    Currency FVlrRendTrib, FVlrRendTrib13, FVlrPrevOficial, FVlrPrevOficial13, FVlrCRMen, FVlrCR13Men, FVlrParcIsenta65,
        FVlrParcIsenta65Dec, FVlrDiarias, FVlrAjudaCusto, FVlrIndResContrato, FVlrAbonoPec, FVlrRendMoleGrave,
        FVlrRendMoleGrave13, FVlrAuxMoradia, FVlrBolsaMedico, FVlrBolsaMedico13, FVlrJurosMora, FVlrIsenOutros;
    std::string FDescRendimento;
};
class TConsolidApurMen5002 : public TTotApurMen5002 {};

class TTotApurDia5002 {
public:
    int FPerApurDia = 0;
    std::string FCRDia;
    std::string FFrmTribut;
    std::string FPaisResidExt;
    Currency FVlrPagoDia;
    Currency FVlrCRDia;
};

class TDmDev5002 {  // a payment demonstrative
public:
    std::string FPerRef;
    std::string FIdeDmDev;
    int FTpPgto = 0;
    std::string FDtPgto;
    int FCodCateg = 0;
    TInfoRRA5002 FInfoRRA;                            // always present, empty without "infoRRA"
    TInfoPgtoExt5002 FInfoPgtoExt;                    // always present
    TListaObj5002<TInfoIR5002> FListaInfoIR;          // key ideDmDev_tpInfoIR
    TListaObj5002<TTotApurMen5002> FListaTotApurMen;  // key ideDmDev_CRMen
    TListaObj5002<TTotApurDia5002> FListaTotApurDia;  // key ideDmDev_perApurDia_CRDia
};

class TIdeDep5002 {  // a dependant as the return identifies it
public:
    std::string FCpfDep, FDepIRRF, FDtNascto, FNome, FTpDep, FDescrDep;
};

class TDedDepen5002 {
public:
    int FTpRend = 0;
    std::string FCpfDep;
    Currency FVlrDedDep;
};

class TPenAlim5002 {
public:
    int FTpRend = 0;
    std::string FCpfDep;
    Currency FVlrDedPenAlim;
};

class TPrevidCompl5002 {
public:
    int FTpPrev = 0;
    std::string FCnpjEntidPC;
    Currency FVlrDedPC, FVlrDedPC13, FVlrPatrocFunp, FVlrPatrocFunp13;
};

class TBenefPen5002 {
public:
    std::string FCpfDep;
    Currency FVlrDepenSusp;
};

class TDedSusp5002 {
public:
    int FIndTpDeducao = 0;
    Currency FVlrDedSusp;
    std::string FCnpjEntidPc;
    Currency FVlrPatrocFunp;
    TListaObj5002<TBenefPen5002> FListaBenefPen;  // key indTpDeducao_cnpjEntidPC_cpfDep
};

class TInfoValores5002 {
public:
    int FIndApuracao = 0;
    Currency FVlrNRetido, FVlrDepJud, FVlrCmpAnoCal, FVlrCmpAnoAnt, FVlrRendSusp;
    TListaObj5002<TDedSusp5002> FListaDedSusp;  // key indApuracao_indTpDeducao_cnpjEntidPC
};

class TInfoProcRet5002 {
public:
    int FTpProcRet = 0;
    std::string FNrProcRet;
    int FCodSusp = 0;
    TListaObj5002<TInfoValores5002> FListaInfoValores;  // key tpCR_nrProcRet_codSusp
};

class TInfoIRCR5002 {  // per revenue code
public:
    std::string FTpCR;
    TListaObj5002<TDedDepen5002> FListaDedDepen;        // key tpCR_tpRend_cpfDep
    TListaObj5002<TPenAlim5002> FListaPenAlim;          // key tpCR_tpRend_cpfDep
    TListaObj5002<TPrevidCompl5002> FListaPrevidCompl;  // key tpCR_tpPrev_cnpjEntidPC
    TListaObj5002<TInfoProcRet5002> FListaInfoProcRet;  // key tpCR_tpProcRet_nrProcRet
};

class TInfoDepSau5002 {
public:
    std::string FCpfDep;
    Currency FVlrSaudeDep;
};

class TPlanSaude5002 {
public:
    std::string FCnpjOper;
    std::string FRegANS;
    Currency FVlrSaudeTit;
    TListaObj5002<TInfoDepSau5002> FListaInfoDepSau;  // key cnpjOper_regANS_cpfDep
};

class TDetReembTit5002 {  // reimbursement of the holder by a provider
public:
    int FTpInsc = 0;
    std::string FNrInsc;
    Currency FVlrReemb, FVlrReembAnt;
};
class TDetReembDep5002 : public TDetReembTit5002 {};

class TInfoReembDep5002 {
public:
    std::string FCpfBenef;
    TListaObj5002<TDetReembDep5002> FListaDetReembDep;  // key cpfBenef_nrInsc
};

class TInfoReembMed5002 {
public:
    int FIndOrgReemb = 0;
    std::string FCnpjOper;
    std::string FRegANS;
    TListaObj5002<TDetReembTit5002> FListaDetReembTit;    // key indOrgReemb_cnpjOper_nrInsc
    TListaObj5002<TInfoReembDep5002> FListaInfoReembDep;  // key indOrgReemb_cnpjOper_cpfBenef
};

class TInfoIRComplem5002 {
public:
    std::string FDtLaudo, FPerRefAjuste, FNrRec1210Orig;
    TListaObj5002<TIdeDep5002> FListaIdeDep;              // key Id_cpfDep
    TListaObj5002<TInfoIRCR5002> FListaInfoIRCR;          // key Id_dtLaudo_tpCR
    TListaObj5002<TPlanSaude5002> FListaPlanSaude;        // key Id_cnpjOper_regANS
    TListaObj5002<TInfoReembMed5002> FListaInfoReembMed;  // key indOrgReemb_cnpjOper
};

class TEvt5002 {  // one S-5002 event
public:
    std::string FId;  // attribute Id of evtIrrfBenef
    std::string FNrRecArqBase;
    std::string FPerApur;  // "YYYY-MM"
    int FTpInsc = 0;
    std::string FNrInsc;
    std::string FCpfBenef;
    std::vector<std::string> FArqXML;
    int FOrigem = 0;
    std::string FIdTot;                                         // batch only: attribute Id of the "evento"
    TListaObj5002<TDmDev5002> FListaDmDev;                      // key Id_perRef_ideDmDev
    TListaObj5002<TConsolidApurMen5002> FListaConsolidApurMen;  // key Id_CRMen
    TListaObj5002<TInfoIRComplem5002> FListaInfoIRComplem;      // key Id_perApur_nrInsc
};
