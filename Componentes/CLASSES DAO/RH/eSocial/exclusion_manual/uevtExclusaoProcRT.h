// Exclusion of the labour-court events S-2500 and S-2501 by the S-3500 (evtExcProcTrab). It
// keeps the S-3000 exclusion's run (company gate, the one-row handling, the archive writer and
// the manual exclusion) and changes the selection (by row code or by claim key and, for an
// S-2501, its payment month) and the document, built from the claim's data.
#pragma once

#include "uevtExclusaoDorva.h"

class TevtExclusaoProcRT : public TevtExclusaoDorva {
public:
    explicit TevtExclusaoProcRT(TComponent* AOwner);
    static TevtPadraoQDR* Criar(TComponent* prOwner);

    using TevtExclusaoDorva::Execute;
    // The S-2500 (or, with EhEvt_S2501, the S-2501 of RefArquivoS2501) rows of the claim
    // ChaveProcRT, or the row CodigoEvento; the argument is not used. Without a row code, a
    // company or claim key of 0 raises Exception.
    void Execute(TTipoArquivoeSocial prTipoEvt) override;

    std::string GerarXML_eSocial_1_2(const std::string& prNrInscEmpresa, const std::string& prGetTpEvento,
                                     const std::string& prNrRecibo, const std::string& prBDCNPJ_SO,
                                     const std::string& prBDCODNATJUR, const std::string& prBDCPFCOL,
                                     int prBDOPCAOESOCIAL, int prBDCODTIPO, bool prBDAPURACAOANUAL) override;
    std::string GerarXML_eSocial_1_2_Manual(TComponent* prOwner, const std::string& prNrInscEmpresa,
                                            const std::string& prGetTpEvento, const std::string& prRecibo,
                                            const std::string& prBDCNPJ_SO, const std::string& prBDCODNATJUR,
                                            const std::string& prAno, const std::string& prMes, int prCodigoEmpresa,
                                            int prCodColaborador, int prBDOPCAOESOCIAL, int prBDCODTIPO,
                                            int prReferencia, int prChaveProcRT) override;

    int ChaveProcRT() const { return FChaveProcRT; }
    void SetChaveProcRT(int v) { FChaveProcRT = v; }
    bool EhEvt_S2501() const { return FEhEvt_S2501; }
    void SetEhEvt_S2501(bool v) { FEhEvt_S2501 = v; }
    int RefArquivoS2501() const { return FRefArquivoS2501; }
    void SetRefArquivoS2501(int v) { FRefArquivoS2501 = v; }

private:
    // The process number and the CPF of the claim (CPF empty for an S-2501).
    struct TDadosProcesso {
        bool Encontrado = false;
        std::string NumeroProcesso;
        std::string Cpf;
    };
    TDadosProcesso DadosProcesso(int prCodEmp, int prChave, bool prS2501, int prRefPgto);
    std::string Documento(const std::string& prNrInscEmpresa, const std::string& prTpEvento,
                          const std::string& prRecibo, const std::string& prBDCNPJ_SO, const std::string& prBDCODNATJUR,
                          int prBDOPCAOESOCIAL, const TDadosProcesso& prDados, bool prS2501, int prRefPgto);

    int FChaveProcRT = 0;
    bool FEhEvt_S2501 = false;
    int FRefArquivoS2501 = 0;
};
