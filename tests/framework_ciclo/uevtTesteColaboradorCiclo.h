// Test generator of a worker event: the start of a leave (S-2230) of the worker row, with
// the worker driver's hooks traced.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "uaudTesteCiclo.h"
#include "uevtPadraoQDR.h"

class TevtTesteColaboradorCiclo : public TevtPadraoQDR {
public:
    explicit TevtTesteColaboradorCiclo(TComponent* AOwner);

    // eSocial leave motive; a change changes the document's body.
    std::string CodMotAfast = "15";
    // Free text of the leave, written when not empty.
    std::string Observacao;
    // The document Execute was recording, as AfterGravaXMLBanco saw it.
    std::string UltimoDocumento;
    // Answers of PodeIniciarProcesso, in turn (true once they run out).
    std::vector<bool> RespostasPodeIniciar;
    int QtdPodeIniciar = 0;
    // CPFs (as the row holds them) that GetGerouCol reports as already generated.
    std::vector<std::string> CpfsJaGerados;
    // The hooks in the order they ran.
    std::vector<std::string> Chamadas;
    // Runs inside AfterGravaXMLBanco, in the event's unit of work (a follow-up's run).
    std::function<void()> AoGravar;

    TaudTesteCiclo* Auditor() const { return FAuditor; }

    std::string GetSelectPosteriores() override;
    std::string GerarXML_eSocial_1_2() override;
    bool ValidaCampos(int prCadastro) override;
    bool PodeIniciarProcesso() override;
    bool GetGerouCol(const std::string& prCPF) override;
    void BeforeExecuteColCon(TDAOFactory* prDao) override;
    void SetDataEventoColCon() override;
    void GravarExclusao(int prCodigo) override;
    void AfterGravaXMLBanco() override;

private:
    TaudTesteCiclo* FAuditor;
};
