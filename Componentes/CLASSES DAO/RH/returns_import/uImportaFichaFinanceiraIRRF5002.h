// The driver of the S-5002 import, as the eSocial transmission screen and the income-tax
// record screens run it: selects the returns (stored in the event file, or read from return
// files), asks whether existing records may be replaced, admits each return, hands it to
// TImporta5002 and reports every outcome as a finding and as a line of the action log.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/Uutilesocial.h"
#include "QDRPackagesComponents/uInconsistencias_QDR.h"
#include "VCL/Classes.h"
#include "uImporta5002.h"

// The event rows of one company selected on the transmission screen.
class TEventosASeremProcessados : public TComponent {
public:
    TEventosASeremProcessados(TComponent* prOwner, int prEmpresa) : TComponent(prOwner), FEmpresa(prEmpresa) {}
    int FEmpresa;
    std::vector<int> FListaEventos;  // event-row codes, each once
};

// A return file as the user hands it over: its name (for the messages) and its text.
struct TArquivoRetorno5002 {
    std::string Nome;
    std::string Texto;
};

class TImportaFichaFinanceiraIRRF5002 : public TComponent {
public:
    explicit TImportaFichaFinanceiraIRRF5002(TComponent* prOwner);
    ~TImportaFichaFinanceiraIRRF5002() override;

    // Stores the inputs. prEmpresas stands for the record screens' company field (empty: every
    // company); prRefInicial/prRefFinal for their reference fields (YYYYMM, 0 when empty);
    // prListaEventosAProcessar (transmission mode, not owned, may be null) holds one line
    // "company.eventrow.YYYYMM" per selected row and gives the reference range instead.
    void SetaDadosIniciais(bool prEhPeloAmbienteDeTransmissao, TInconsistencias_QDR* prInconsistencia,
                           bool prSubstituirDados, const std::vector<int>& prEmpresas, const std::string& prCPFs,
                           int prRefInicial, int prRefFinal, const TStringList* prListaEventosAProcessar);

    // Imports the stored returns the inputs select (SP_KRHF_IMPORTAFICHA5002). Reports through
    // dialogs, findings and the action log. Raises only for a failure of the database outside
    // a return (a return that fails is a finding, and writes nothing).
    void Execute();
    // Imports return files (a single downloaded evtIrrfBenef or a batch return) as the
    // transmission screen does: each event of a file is one row, its company found by the
    // employer's CNPJ root among the head office and its branches (the one where the CPF is a
    // worker, the head office first; prEmpresa when not 0, which must be of that employer) and
    // its worker or third party by the CPF. Each file is all or nothing: a file that is not a
    // well-formed S-5002 return, or one event of it that is refused, writes nothing of the file
    // and is an error finding; the other files are imported all the same.
    void ExecuteArquivos(const std::vector<TArquivoRetorno5002>& prArquivos, int prEmpresa = 0);

    // Properties a caller may set instead of SetaDadosIniciais.
    std::vector<int> CampoEmpresas;
    std::string CPFs;
    TInconsistencias_QDR* Inconsistencia = nullptr;
    bool SubstituirDados = false;
    const TStringList* ListaEventosAProcessar = nullptr;
    int RefInicial = 0, RefFinal = 0;
    bool EhPeloAmbienteDeTransmissao = false;
    // The target: the income-tax record (tiDownload) or a report table of the caller.
    std::string Tabela = TImporta5002::cTabelaFicha;

    // What the last run did, row by row (a row is one return of one person and month).
    int QtdImportados() const { return FQtdImportados; }
    int QtdNaoImportados() const { return FQtdNaoImportados; }  // skipped: the record already had data
    int QtdRecusados() const { return FQtdRecusados; }          // refused: unreadable, unknown or failed
    int QtdRepetidos() const { return FQtdRepetidos; }          // the same return met again in the run
    bool Cancelado() const { return FCancelado; }

protected:
    // The host's process-security check for replacing records; true when allowed. Our host has
    // no process rights of its own, so every user may.
    virtual bool ShowSegurancaProcesso() { return true; }
    // The importer of the run (owned by the driver). Tests give one of theirs.
    virtual TImporta5002* CriaImportador() { return new TImporta5002(this); }

private:
    // One return to import, from the event file or from a file.
    struct TLinha {
        int CodEmp = 0, CodCol = 0, CodTer = 0, Codigo = 0;
        std::string Xml;  // the return's text
        std::string Cpf, Nome, NomeEmp, RefArq;
        std::string Origem;  // the file it came from ("" for the event file)
        std::string Erro;    // why it cannot be imported at all ("" when it may)
        // A file's return: the file's document, read once, and the return's element in it
        // (Xml is then the element's text, the return's identity in the run).
        std::shared_ptr<const TXMLX_Doc> Documento;
        TXMLX_Node Evento;
    };

    void LimpaExecucao();
    void MontaConsulta();
    void SetInfosEvtQuandoApartirdoAmbienteESocial();
    std::string MontaWhereEvts() const;
    TEventosASeremProcessados* GetObjEvento(int prEmpresa);
    std::string CondicaoEmpresas(const std::string& prColuna) const;
    // What a row came to: its counter, its log lines and its findings, given out once the
    // row's file is known to stand (ExecuteArquivos) or at once (Execute).
    struct TDesfecho {
        enum TContagem { dcImportado, dcNaoImportado, dcRecusado, dcRepetido } Contagem = dcRecusado;
        std::vector<std::string> Log;
        struct TAchado {
            TTipoItemInconsistencia Tipo;
            std::string Texto, Descricao;
            int Cadastro;  // -1: each kind of record the row has; 0: the worker's; 1: the third party's
        };
        std::vector<TAchado> Achados;
    };

    // Asks the replace question (transmission mode) or checks the rights (record screens);
    // false when the run must end. The question is asked only when some row's record already
    // has data for its month.
    bool ConfirmaSubstituicao(const std::vector<TLinha>& prLinhas);
    bool AlgumaFichaComDados(const std::vector<TLinha>& prLinhas);
    void Percorre(std::vector<TLinha>& prLinhas);
    // The rows of one file in one unit of work: written all or none; false when none was.
    bool PercorreArquivo(const std::vector<TLinha>& prLinhas);
    TDesfecho ExecutaProcesso(const TLinha& prLinha);
    TDesfecho Importa(const TLinha& prLinha, const std::string& prMesAno, const std::string& prNaoImportada);
    void Emite(const TLinha& prLinha, const TDesfecho& prDesfecho);
    static std::string ChavePessoa(const TLinha& prLinha);
    void VerificaImportacaoFicha(int prCodEmp, int prCodCol, int prRef, int prCodTer);
    TIndexFieldsKey GetArrayFKInconsistencia(const std::string& prDescricao, const TLinha& prLinha,
                                             bool prTerceiro) const;
    void AddLog(const std::string& prChaveLog, const std::string& prTexto);
    void GravaLog(const std::vector<std::string>& prLinhas);
    void GravaLog();
    std::string PrimeiraLinhaLog() const;
    // Findings for a row of each kind of record it has (worker, third party).
    void Finding(TTipoItemInconsistencia prTipo, const std::string& prTexto, const std::string& prDescricao,
                 const TLinha& prLinha);
    // The rows of the events of a return file; the file's own error when it has none.
    std::vector<TLinha> LinhasDoArquivo(const TArquivoRetorno5002& prArquivo, int prEmpresa, std::string& prErro);
    // The file's document, checked to be a return; null with the reason in prErro.
    static std::shared_ptr<TXMLX_Doc> CarregaArquivo(const TArquivoRetorno5002& prArquivo, std::string& prErro);
    // The returns' elements: each totalizer's eSocial document of a batch (prLote), or the
    // file's own document element.
    static std::vector<TXMLX_Node> EventosDoArquivo(const TXMLX_Doc& prDoc, bool& prLote, std::string& prErro);
    // The row of one return's element: its month, person and company.
    TLinha LinhaDoEvento(const std::shared_ptr<const TXMLX_Doc>& prDoc, const TXMLX_Node& prEvento,
                         const std::string& prTexto, const std::string& prOrigem, int prEmpresa);
    // The company a return goes to (prEmpresa when not 0); the row's error when none may take it.
    void AtribuiEmpresa(TLinha& prLinha, const TXMLX_Node& prEvt, const std::string& prCpf, int prEmpresa);
    // The worker or third party of the CPF in the row's company; the row's error when neither.
    void AtribuiPessoa(TLinha& prLinha, const TXMLX_Node& prEvt, const std::string& prCpf);

    TSQLMGR* FDaoProcesso;  // owned through the component tree
    TSQLMGR* FSqlFichaColCon;
    TSQLMGR* FSqlFichaTerc;
    std::string FChaveFichaColCon, FChaveFichaTerc;  // what the open existence queries were run for
    bool FTercTemDadosFicha = false, FColConTemDadosFicha = false;
    bool FRefEvtsMenorQue202501 = false;
    std::vector<TEventosASeremProcessados*> FListObjEventos;  // owned through the component tree

    // Run state of one Execute.
    TImporta5002* FImportador = nullptr;
    int FResposta = 0;                                                   // answer of the replace question (mrYes, mrNo)
    std::vector<std::pair<std::string, std::vector<std::string>>> FLog;  // log key -> lines, in order
    std::map<std::string, size_t> FIndiceLog;
    int FQtdImportados = 0, FQtdNaoImportados = 0, FQtdRecusados = 0, FQtdRepetidos = 0;
    bool FCancelado = false;
    bool FNadaASubstituir = false;  // the question was not asked: no record had data
    // Written in this run: "company.worker.thirdparty" + "|" + YYYYMM (the existence queries
    // keep what they read at the start), and each return's person and text.
    std::set<std::string> FMesesGravados, FRetornosGravados;
    // Registration caches of the file import: company -> person's CPF digits -> code.
    struct TCadastros;
    std::unique_ptr<TCadastros> FCadastros;
};
