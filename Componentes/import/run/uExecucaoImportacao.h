// The batch import of the import form, in a run object of its own: the form's OK button and
// the host command both start it. One object per run: preconditions, the two locks (the
// machine's exclusive access, then the database-held migration lock), the log row of
// TIMPORTACAO, the marked scripts one after the other and the processing after each script.
// A stop the user asks for (Interrupcao) ends the script at its next step or statement, with
// EInterrupcao's message; the batch then being written is undone.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VCL/SysUtils.h"

class TfrImportacaoConcorrentes;
class TSQLMGR;
class TAcessoExclusivo;
class TTravaBanco;

class TExecucaoImportacao {
public:
    // prAcesso: the machine's exclusive access, when the caller took it before installing the
    // package (TomaAcessoExclusivo); otherwise the run takes it.
    explicit TExecucaoImportacao(TfrImportacaoConcorrentes& prForm, std::unique_ptr<TAcessoExclusivo> prAcesso = {});
    ~TExecucaoImportacao();
    // The two locks of an import, for a caller that must hold them before it replaces the
    // installed scripts (which a running import reads script by script). Each raises Exception
    // with the clerk's message when another import holds it.
    static std::unique_ptr<TAcessoExclusivo> TomaAcessoExclusivo();
    static std::unique_ptr<TTravaBanco> TomaTravaMigracao();
    // With the form's wAnalisandoCodigosEmpresa, the company analysis: only the script
    // "EMPRESAS", no log row, no success message. True when every script ran; whatever ends
    // the run, the locks go back in reverse order, the import flag is cleared and the
    // controls are enabled again.
    bool Executa();

private:
    bool Prepara();
    bool ExecutaComAcessoExclusivo();
    void VerificaPrecondicoes(int prTipo);
    // The script "COMPENSACAO GPS" is marked; its accounting is configured for every chart.
    bool MarcadoCompensacaoGPS() const;
    static bool CompensacaoGPSContabilizada();
    void AbreLog();
    void ExecutaScript(int prItem);
    void ExecutaPrograma(const std::string& prNome);
    void RegistraTempo(const std::string& prNome, TDateTime prInicio);
    void RecusaEmpresasSemRelacao();
    void FechaLog();
    void HabilitaControles(bool prHabilitar);
    TfrImportacaoConcorrentes& F;
    std::unique_ptr<TAcessoExclusivo> FAcesso;
    std::unique_ptr<TSQLMGR> FParametros;
    // The scripts the run is to run, in order (for the progress "[k/n]").
    std::vector<int> FMarcados;
    // Statements the last script ran (the timing line).
    uint64_t FComandosScript = 0;
};
