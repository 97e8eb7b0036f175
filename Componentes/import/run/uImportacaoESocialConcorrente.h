// The reader of the eSocial files another payroll system sent, with the government's returns
// and totalisers: each file (plain, Base64-wrapped in <Dados>, a sent batch, a single event, a
// batch return or a single return with loose totalisers) is read into the work tables
// XTEMP_ENVIO_EVT, XTEMP_RETORNO_EVT and XTEMP_TOTALIZADORES_ESOCIAL, which it creates when
// missing; pFinalizaImportacao then turns the joined rows into event-file rows, integrated with
// their receipts, so that the product's generators rectify or change them later.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "QDRPackagesComponents/Uutilesocial.h"
#include "VCL/Classes.h"
#include "VCL/Currency.h"
#include "VCL/SysUtils.h"

enum class TTipoImportacaoeSocial { tiArquivo, tiDao };

// A return the government gave for one event.
struct TRetornoEvento {
    std::string FIdRetorno;  // Id of the event the return answers
    std::string FRecibo;
    int FResposta = 0;
    std::string FProtocolo;
    TDateTime FDataHoraEnvio = 0;     // reception
    TDateTime FDataHoraConsulta = 0;  // processing

    // YYYY-MM-DDTHH:NN:SS[.mmm][zone] read by position; a part that is not a number counts as 0.
    static TDateTime parseDataHora(const std::string& prTexto);
};

// A totaliser that came with a return (S-5001, S-5002, S-5011, S-5012).
struct TDadosTot {
    std::string FTotRetornoXML;  // the totaliser's eSocial document
    std::string FDescricao;
    Currency FValorTotalCalc;
    TTipoArquivoeSocial FTipoTot = taesNenhum;
    std::string FChave;  // "S5001"
    Currency FValorTotalEnv;
    std::string FId;  // the totaliser event's Id
};

// A sent event as the work table keeps it.
struct TDadosEvento {
    std::string FIdEvento;
    int FCodigoEmpresa = 0;
    int FCodigoCol = 0;
    std::string FNome;
    TTipoArquivoeSocial FTipo = taesNenhum;
    std::string FXML;
    std::string FMatricula;
    int FVersao = 0;
    std::string FChave;
    TDateTime FData = 0;
    std::string FCodEstab;
    bool FIsRetif = false;
    std::string FReciboRetif;
    int FCodCentro = 0;
    int FCodTPCC = 0;
};

// What a finishing step did.
struct TResultadoImportacaoESocial {
    int EventosGravados = 0;
    int TotalizadoresGravados = 0;
    int Retificacoes = 0;             // rows linked to the row they rectify
    std::vector<std::string> Falhas;  // one line per row that could not be written
};

class TImportacaoESocialConcorrente : public TComponent {
public:
    // Creates the work tables that are missing.
    explicit TImportacaoESocialConcorrente(TComponent* prOwner);

    // The destination company of the files read (0: found by the employer's CNPJ root, refused
    // when several companies share it). A file of another employer than this company's is refused.
    void SetCodigoEmpresa(int prCodEmp) { FCodigoEmpresa = prCodEmp; }

    // Reads one file's text. Raises Exception (Portuguese, naming the file) when the text is not
    // an eSocial document it can read; the events of other environments than production, and the
    // returns answered other than 201 or 202, are skipped without error.
    void pLeituraXML(const std::string& prXml, const std::string& prNomeArquivo, bool prImportacaoPadrao);
    // Reads every "*.xml" of a folder (not its sub-folders); a file that cannot be read is
    // listed in NaoImportados and the next one is read.
    void LeArquivo(const std::string& prDir);
    // Reads a folder and its sub-folders, each folder once (links followed at most once, no
    // loops), in name order.
    void LeArquivoRecursivo(const std::string& prDir);
    bool ImportedFile() const { return FImportedFile; }
    // Called with each file's path before LeArquivo reads it (the caller's progress display).
    std::function<void(const std::string&)> OnLendoArquivo;
    const std::vector<std::string>& NaoImportados() const { return FNaoImportados; }

    // Empties the three work tables.
    void LimpaTabelas();
    static bool TableExist(const std::string& prTable);
    void CreateTable();

    // The writers of the work tables (the XML as a blob parameter).
    void GravaEvtTabelaTemp(const TDadosEvento& prDadosEvt);
    // Writes the return and its totalisers; returns the return's BDCODRET.
    int GravaRetornoTabelaTemp(const TRetornoEvento& prDadosRet, const std::vector<TDadosTot>& prTotList);

    // Turns the work tables into event-file rows. prEvtsAgRef false (import): a new integrated
    // row per sent event with a 201/202 return, replacing an earlier import of the same event;
    // true (awaiting reference): the existing rows of those events get their centre, version
    // and document. In both modes each totaliser is written once, linked to the row of the event
    // whose return it came with.
    TResultadoImportacaoESocial pFinalizaImportacao(bool prEvtsAgRef);

    // The key of a new event-file row of company prCodEmp, from the same sequence the generated
    // events take theirs from, so that a row taken over never collides with a later one.
    static int NovoCodigoEvento(int prCodEmp);
    // Stores prXML as the document of row prCodigo of company prCodEmp (replacing the one it
    // has), compressed as every event document is.
    static void GravaDocumentoEvento(TComponent* prOwner, int prCodEmp, int prCodigo, const std::string& prXML);
    // Why a document another system left waiting to be sent cannot be stored as an event to send,
    // in the clerk's words; "" when it can. It is checked as every stored document is: well-formed,
    // without a DOCTYPE, of the kind prCodigoEvento ("S-2205"; any kind when empty) and within the
    // published schema of its kind.
    static std::string MotivoRecusaDocumento(const std::string& prXML, const std::string& prCodigoEvento = "");

    // Text helpers.
    static std::string tiraFormatacaoXML(const std::string& prTexto);
    static std::string tiraPontos(const std::string& prTexto);
    // YYYY: 20 December; YYYYMM and YYYY-MM: the first day; YYYY-MM-DD: that day; 0 otherwise.
    static TDateTime parseDataDB(const std::string& prTexto);
    static std::string parseDataDDMMYYYY(const std::string& prTexto);
    static std::string parseDataYYYYMM(const std::string& prTexto);
    // Receipt@response@creation@processing (date-times as DD?MM?YYYY?HHNNSS); raises
    // EConvertError when the name has fewer parts or the response is not a number.
    static void pDivideNomeArquivo(const std::string& prNomeArquivo, std::string& prRecibo, int& prResposta,
                                   std::string& prDtProcessamento, std::string& prDtCriacao);

    TTipoImportacaoeSocial FTipoImportacao = TTipoImportacaoeSocial::tiArquivo;
    bool FImportacaoPadrao = false;

private:
    struct TEstado;
    void ProcessaEvento(const std::string& prXMLEvento, const std::string& prNomeArquivo);
    void ProcessaEnvio(const std::string& prXMLEvento, TTipoArquivoeSocial prTipo, const std::string& prNomeArquivo);
    void ProcessaRetornoLote(const std::string& prXML);
    void ProcessaRetornoUnico(const std::string& prXML);
    int EmpresaDoEmpregador(const std::string& prNrInsc, const std::string& prNomeArquivo);

    int FCodigoEmpresa = 0;
    bool FImportedFile = false;
    std::vector<std::pair<std::string, std::string>> FListaTotExeption;  // loose totalisers: type, XML
    std::vector<std::string> FNaoImportados;
};
