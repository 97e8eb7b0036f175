// The import form (headless): the screen through which a clerk imports payroll data from a
// previous system. It unpacks the layout package, lists the layouts and their scripts,
// collects each script's source files, and runs the marked scripts (btOKClick, through
// TExecucaoImportacao) with the record writer, the statement queue and the processing after
// each script. The command "dorva importar" drives it as a clerk does.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "VCL/Forms.h"
#include "VCL/StdCtrls.h"
#include "uControlesImportacao.h"
#include "uGravadorRegistros.h"
#include "uPumpDB.h"
#include "uRegrasGravacaoImportacao.h"
#include "uRelatorioImportacao.h"

class TSQLMGR;
class TImportadorQDR;
class TDespachoFuncoesImportacao;
class TfrAssociaCodigos;
class TfrAssociaVerbasImportacao;

class TfrImportacaoConcorrentes : public TForm {
public:
    // FormCreate: unpacks "SCRIPTS.PAK" of the program folder (ContextoHost) unless in
    // project-debug mode or prDesempacotar is false, lists the layouts and chooses the first.
    explicit TfrImportacaoConcorrentes(TComponent* prOwner, bool prDesempacotar = true);
    ~TfrImportacaoConcorrentes() override;

    // Controls.
    TComboBox* cbTipoImportacao;  // 0 "Importação nova", 1 "Cliente já está usando o #SISTEMA#"
    TComboBox* cbLayout;
    TCheckBox* ckSelectAllEmp;
    // "Usar recursos de personalização": sources already copied whole are copied again for
    // every company, related or not.
    TCheckBox* ckUsarRecursos;
    TEdit* edRefFeriasRescisao;  // "MM/AAAA"
    TCheckListBox* ckScripts;
    // "Arquivos a importar do script selecionado …": a click on it toggles the temporary-table
    // mode (lbArqScriptXClick); its caption turns red while the mode is off.
    TLabelCor* lbArqScriptX;
    TListBox* lbArqScript;
    TMemo* mnDesc;
    TLabel* lbpb;
    TLabel* lbProgNum;
    TLabel* lbTempo;
    TProgressBar* pbTotal;
    TProgressBar* pbAtual;
    TButton* btOK;
    TButton* btFechar;

    // Layout folders, parallel to cbLayout; source files per item of ckScripts.
    std::vector<std::string> wPath;
    std::vector<TStringList> wArqImp;
    bool wEhBaseComBancoDeDados = false;
    bool FSohVerificarScriptsDependentes = true;
    bool wAnalisandoCodigosEmpresa = false;
    // The workers' situations counted before the import (set by a script, shown in the summary).
    int FQtdSitInicial = 0;
    int wpSetEmpresa = 0, wpSetFilial = 0, wpSetColaborador = 0;
    // Workers renumbered by an earlier import: "company#import code" -> the worker's code, read at
    // the start of each run (CarregaColaboradoresRenumerados) from the workers' import code
    // (BDCODIMP of KRH_EMP_TCOLCON); the first row of a key wins.
    std::map<std::string, int> wSLpColContr;
    // The pay items of the other system whose automatic link to a product pay item failed, as
    // the clerk reads them (one line each), for the divergences file written when the form closes.
    std::vector<std::string> FListaDivergencias;
    void CarregaColaboradoresRenumerados();
    std::string wFormatoData;
    // "Fichas a partir de" (2005 to 2050): the first year of the payroll records a script imports;
    // at creation the host's reference year (the current year when none is set) minus 3.
    int AnoFichas = AnoFichasPadrao();
    static int AnoFichasPadrao();
    std::string wpSQL, wpSQLAux, wpSQLAux2;
    // "drop table " + name of the sources already copied in this script; tables copied in the run.
    TStringList wSLListaDrop;
    TStringList TabelasCopiadas;
    // The Paradox tables copied in the run (PumpDB of the scripts).
    TPumpDB Pump;
    // The sources are copied into global temporary tables (rows kept until the connection
    // ends, seen by this connection only); off, into ordinary tables whose rows stay.
    bool wUsaFBTabelaTemporaria = true;
    // Toggles the temporary-table mode and colours lbArqScriptX's caption (red when off).
    void lbArqScriptXClick();
    // The marker file whose presence turns the mode over when the form is shown: "c:\bdcli\tabela.qdr"
    // of the host, under the folder that stands for drive C: (ContextoHost).
    static std::string MarcadorTabelaTemporaria();
    // A new run of the copying: what the pumping kept of earlier copies emptied, the box
    // "Usar recursos de personalização" and the company relation applied.
    void NovaCopiaDeFontes();
    // The copying of one Paradox source (the scripts' PumpDB): only a file under the source root
    // is read. In the pay-item mapping mode (FAssociandoVerbas) each pay-item code of a pay table
    // is offered to TentaVincular and the progress goes to the open mapping form (FSel).
    void pPumpDB(const std::string& prArqDB, const std::string& prNomeFDB, bool prModoCSV);
    // The source file prArquivo names, resolved; raises Exception, naming prFuncao and the file,
    // when it is outside the source root.
    std::string ArquivoDaOrigem(const std::string& prArquivo, const char* prFuncao = "PumpDB") const;
    bool FAssociandoVerbas = false;
    TfrAssociaVerbasImportacao* FSel = nullptr;  // the pay-item mapping form pumping now (not owned)
    // Links the origin pay item to the product's item of the same code and description (the
    // pair written); false, writing nothing, otherwise, a divergence going to FListaDivergencias.
    bool TentaVincular(const std::string& prLayout, const std::string& prCodigo, const std::string& prNome);
    // The record writer (table mode); its target is the script's last table.
    TGravadorRegistros Gravador;
    // The lookups and the rules each record passes before the writer queues it.
    std::unique_ptr<TContextoRegrasImportacao> ContextoRegras;
    std::unique_ptr<TConsultasFormImportacao> Consultas;
    std::unique_ptr<TRegrasGravacaoImportacao> Regras;
    // The folder that stands for the program's drive in the source paths of "//@ARQ=" lines
    // (the paths are confined under it); unset, the host's drive C: folder.
    std::string RaizOrigem;

    // Cursors: the main and auxiliary script cursors, and the lookups the scripts refresh.
    std::unique_ptr<TSQLMGR> FDAO, wDAOAux, wDAOAux2;
    std::unique_ptr<TSQLMGR> wDAOFuns, wDAODependentes, wDAOTerceirosRef, wDAOSindTrab;

    // The runner of the script that runs now, and the dispatcher of its functions.
    TImportadorQDR* wQDR = nullptr;
    std::unique_ptr<TDespachoFuncoesImportacao> Despacho;

    // Layout choice: scripts listed, description read (kind, notices, name length).
    void cbLayoutChange();
    void cbTipoImportacaoChange();
    void pControlaEnableCamposTela(bool prHabilitarCampos);
    // Selection of an item: its source files and comments shown.
    void ckScriptsClick();
    // Marking (or unmarking) item prItem: prerequisites checked (interactive) or source
    // files collected (during a run).
    void ckScriptsClickCheck(int prItem);
    void ckSelectAllEmpClick();
    // Marks the script named prNome; false when the layout has none or a prerequisite is missing.
    bool MarcarScript(const std::string& prNome);

    // The OK button: the batch import of the marked scripts (TExecucaoImportacao). True when
    // every script ran.
    bool btOKClick();
    // After each script.
    void EndImporta();

    // The cursor reloads after a script wrote to their table ("KRH_EMP_TCOLCON" …).
    void pAtualizaInfoTabela(const std::string& prTableName);
    // Field prField of the current row of a script cursor: text, Null when null.
    Variant pCampoImp(const std::string& prField);
    Variant pCampoImpAux(const std::string& prField);
    Variant pCampoImpAux2(const std::string& prField);

    // Source files collected for item prItem.
    const TStringList& ArquivosDoScript(int prItem) const { return wArqImp.at(prItem); }
    // The calculations-from reference (YYYYMM) of edRefFeriasRescisao; empty when not typed.
    std::string fRefImpFeriasRescisao() const;
    // "Iniciou em …. Tempo decorrido: d:hh:nn:ss" into lbTempo.
    void AtualizaTempo();
    // A change of the progress label lbpb.
    void MostraProgresso(const std::string& prTexto);

    // The association menu (ppAssoc): the layout's termination reasons, situation reasons,
    // workers' unions and itineraries in their mapping form, prUsuario playing the clerk on
    // each turn of the wait; what the clerk changed is applied when the form closes.
    using TUsuarioMapeamento = std::function<bool(TfrAssociaCodigos&)>;
    void Resciso1Click(const TUsuarioMapeamento& prUsuario);
    void Situao1Click(const TUsuarioMapeamento& prUsuario);
    void Sindicatofuncionrios1Click(const TUsuarioMapeamento& prUsuario);
    void Itinerriosfuncionrios1Click(const TUsuarioMapeamento& prUsuario);

    // A run is in progress: the form refuses to close.
    bool Executando() const { return FExecutando; }

    // What the last run did: its log row (0: none), the scripts it ran, and the error that
    // stopped it (empty after success).
    int CodigoLog() const { return FCodigoLog; }
    const std::vector<std::string>& ScriptsExecutados() const { return FScriptsExecutados; }
    const std::string& ErroExecucao() const { return FErroExecucao; }
    // The records the last run did not write, per script (under its name in the log).
    std::map<std::string, int> IgnoradosPorScript;

    // The counts taken when the form was created (the script function pQtdSit sets
    // FQtdSitInicial), and the summary of what the last run added to them.
    TContagensImportacao ContagensIniciais;
    std::string pRelatorioImportacao() const;
    // The header of an import log file of prFilePath for the layout chosen.
    std::string DescricaoLogImportacao(const std::string& prFilePath) const;

    // Called once per script the run starts: "[k/n] Importando NOME" (the command prints it).
    std::function<void(const std::string&)> OnProgresso;
    // Called when a lock is taken or given back ("acesso exclusivo", "migração"; "+" or "-").
    std::function<void(const std::string&)> OnTrava;

protected:
    friend class TExecucaoImportacao;
    // FormShow: the form at the top-left corner, the selection controls disabled while no kind
    // of import is chosen, and the temporary-table mode toggled when its marker file exists.
    void DoShow() override;
    void DoCloseQuery(bool& prPodeFechar) override;
    // Closing writes the pay-item linking divergences (FListaDivergencias) to
    // "DivergenciasMigracao.txt" in the program folder, replacing it, also when there is none.
    void DoClose(TCloseAction& prAcao) override;

private:
    void pInicializaForm();
    void pInicializaComecoImportacao();
    void TryInclui(const std::string& prCaminho);
    void ColetaArquivos(const std::string& prTexto);
    void EndImportaVacacoes();
    std::string PastaLayout() const;
    std::string ScriptSelecionado() const;
    bool FExecutando = false;
    int FCodigoLog = 0;
    std::vector<std::string> FScriptsExecutados;
    std::string FErroExecucao;
    TDateTime wDataHoraComecou = 0;
    std::string FExt;
};

// The display name of a script in the log ("VINCULO EMPRESA BANCOS" → "Vínculo empresa bancos");
// another script by its name as a sentence ("PENDENTES" → "Pendentes").
std::string GetNomeScriptRelatorio(const std::string& prScript);
// d:hh:nn:ss of an elapsed time in days.
std::string TextoDuracao(double prDias);
// The marked scripts' lines ("- Name") spread over three columns of at most ceil(n/3) lines.
std::vector<std::string> ColunasScripts(const std::vector<std::string>& prLinhas);
