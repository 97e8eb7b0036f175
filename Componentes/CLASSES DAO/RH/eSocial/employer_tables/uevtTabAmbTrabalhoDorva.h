// Generator of the work-environment table event (S-1060) for the work-environment registration
// screen: it answers the environment's data from the screen's controls, when the screen hands
// them in, or from the environment loaded from the database. The layouts in force carry no
// S-1060, so it never exports: a run builds, audits and stores nothing.
#pragma once

#include <memory>
#include <string>

#include "QDRPackagesComponents/Usqldbmgr.h"
#include "VCL/StdCtrls.h"
#include "uevtTabAmbTrabalhoQDR.h"

class TevtTabAmbTrabalhoDorva : public TevtTabAmbTrabalhoQDR {
public:
    explicit TevtTabAmbTrabalhoDorva(TComponent* AOwner);
    ~TevtTabAmbTrabalhoDorva() override;
    static TevtPadraoQDR* Criar(TComponent* prOwner);

    // False, always.
    bool PodeExportar(bool prDeveOlharSemExpInicial) override;
    // The companies with a work environment that take part in eSocial (CodigoEmpresa and its
    // branches when given): a run passes over them and stores nothing.
    std::string GetSqlEmpresasUsandoTabela(bool prDemitidos) override;
    // The base's, then the company's document, environment option, legal nature, health and
    // safety start and head-office marker at the month prRef.
    void SetDadosEmpresa(int prCodEmp, int prRef) override;
    // Clears the findings and answers false: no audit runs.
    bool ValidaCampos(int prCadastro) override;

    std::string GetVersao() override;
    std::string GetInscEmp() override;
    int GetNatJur() override;
    int GetOpcaoESoc() override;
    // The host's current month (YYYYMM) as text.
    std::string GetRefAlt() override;
    std::string GetRefIniExclusao() override;
    std::string GetRefFimExclusao() override;
    // The code control's text trimmed; without it the loaded environment's; else "".
    std::string GetCodAmb() override;
    std::string GetDesc() override;
    std::string GetTomador() override;
    // The eSocial codes of the loaded environment's risk factors, in code order.
    std::unique_ptr<TStringList> GetCodFR() override;
    // The location combo's index + 1; without it Local when no environment is loaded, else
    // the loaded environment's location + 1.
    int GetLocal() override;
    // The company's document when the contracting-party control is empty or absent, else the
    // contracting party's CNPJ; always without punctuation.
    std::string GetInscAmb() override;
    bool GetEmpExpInicial() override;
    bool InsertSignature() override;

    // Loads the company at the host's current month and the environment prCodAmbTrabalho of
    // prEmp with its risk factors, in place of the ones loaded before.
    void SetDadosAmbTrabalho(int prEmp, int prCodAmbTrabalho);
    // Whether an environment row is loaded.
    bool AmbienteCarregado() const;

    const std::string& RefAlt() const { return FRefAlt; }
    void SetRefAlt(const std::string& v) { FRefAlt = v; }
    const std::string& RefIniExclusao() const { return FRefIniExclusao; }
    void SetRefIniExclusao(const std::string& v) { FRefIniExclusao = v; }
    const std::string& RefFimExclusao() const { return FRefFimExclusao; }
    void SetRefFimExclusao(const std::string& v) { FRefFimExclusao = v; }
    int ReferenciaInc() const { return FReferenciaInc; }
    void SetReferenciaInc(int v) { FReferenciaInc = v; }

    // The registration screen's controls (borrowed; nullptr when the screen gives none).
    TEdit* FCCodAmb = nullptr;
    TEdit* FCDesc = nullptr;
    TEdit* FCTomador = nullptr;
    TEdit* FCCodFR = nullptr;  // held; the risk factors come from the database
    TComboBox* FCLocal = nullptr;
    TComboBox* FCUtiEPC = nullptr;  // held

private:
    std::unique_ptr<TSQLMGR> FSQLAmbiente;
    std::unique_ptr<TSQLMGR> FSQLFatoresRisco;
    std::string FRefAlt;
    std::string FRefIniExclusao;
    std::string FRefFimExclusao;
    int FReferenciaInc = 0;
};
