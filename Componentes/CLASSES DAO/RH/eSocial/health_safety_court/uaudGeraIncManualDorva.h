// Auditor of the company's health-and-safety send configuration (KRH_EMP_ESOCIAL_TCONFIGSST),
// not bound to one event: a registration or process screen creates it with itself as owner,
// and the kind of run and the owner's class choose the rules. With any other owner (a
// generator, as in the send-option question) no rule runs. Rule 447 also writes the workers
// in error to KRH_ESOCIAL_ERRO_COL.
//
// Ownership: the two queries, the findings list and the findings manager belong to the
// auditor; the findings script list and the owner's findings list are the caller's.
#pragma once

#include <memory>
#include <string>

#include "QDRPackagesComponents/uInconsistencias_QDR.h"
#include "uaudPadraoQDR.h"

class TaudGeraIncManualDorva : public TaudPadraoQDR {
public:
    TaudGeraIncManualDorva(TComponent* AOwner, TStringList* prListaDeleteInconformidades);
    ~TaudGeraIncManualDorva() override;

    void MontaResultInconformidade(std::unique_ptr<TInconformidade>& prInconformidade, TTipoArquivoeSocial prEvento,
                                   const std::string& prChave, int prTipoTitulo) override;
    // Opens the configuration row, starts a new findings list and runs the rules of the kind.
    void ExecuteInconformidade(TTipoInconformidade prTipoInc) override;
    void ProcessaInconformidades(TStringList* prListaInconformidade) override;

    // The configuration row of CodigoEmpresa, with the company's monthly row in force at the
    // reference (Referencia, else the host's current one).
    void SetSQLConfigEventoSSTTR();
    // One row per worker of the company and per environmental-condition entry of his.
    void SQLColaboradorSST();

    bool ExisteColaborador();
    bool IsEmpresaInativa();
    int AmbienteESocial();
    int SiteSocial();
    bool TemAgNocivo();
    bool TemPPP();
    bool TemCategoriaeSocialValida();
    // Writes the error rows of the workers whose entries start before the SST start; true when any.
    bool DataIniCondicao(TTipoArquivoeSocial prEvento, int prCodInc);
    void SetColaboradoresErro(TTipoArquivoeSocial prEvento, int prCodInc);

    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_ConfigEventoCatInvalido();   // 291
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_ConfigEventoCatInvalido2();  // 292
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_ConfigEventoAsoInvalido();   // 293
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_ConfigEventoAsoInvalido2();  // 294
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_ConfigEventoPPPInvalido();   // 295
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_ConfigEventoPPPInvalido2();  // 296
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_ConfigEventoDataEmBranco();  // 289
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_ConfigEventoDataInvalido();  // 290
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_ConfigEventoDataPPP();       // 447
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_ConfigEventoVerificaPPP();   // 448
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_LancPPP();                   // 465
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_TipoAmbienteTransmissao();   // 446

    int CodigoEmpresa() const { return FCodigoEmpresa; }
    void SetCodigoEmpresa(int v) { FCodigoEmpresa = v; }
    int CodigoColaborador() const { return FCodigoColaborador; }
    void SetCodigoColaborador(int v) { FCodigoColaborador = v; }
    int Referencia() const { return FReferencia; }
    void SetReferencia(int v) { FReferencia = v; }
    bool GerouInconformidade() const { return FGerouInconformidade; }
    TTipoArquivoeSocial TipoArquivo() const { return FTipoArquivo; }
    void SetTipoArquivo(TTipoArquivoeSocial v) { FTipoArquivo = v; }
    TInconsistencias_QDR* Inconformidade() const { return FInconsistencia; }
    void SetInconformidade(TInconsistencias_QDR* v) { FInconsistencia = v; }
    // The rules that ran in the last run, by number, in order (for the screens' summaries).
    const std::vector<int>& RegrasExecutadas() const { return FRegrasExecutadas; }

private:
    using TRegra = std::unique_ptr<TInconformidade> (TaudGeraIncManualDorva::*)();
    void Roda(int prNumero, const char* prNome, TRegra prRegra, TStringList* prLista);
    // An option rule: clears its findings, then one when the option has the value, the company
    // has workers and is active.
    std::unique_ptr<TInconformidade> RegraOpcao(int prNumero, TTipoArquivoeSocial prEvento, const char* prColuna,
                                                int prValor);
    void FIndexFields(const TInconformidade& prInconformidade);
    int ReferenciaAchados();
    std::string ChaveColaborador() const;
    std::string NomeClasseDono() const;
    bool DonoProcesso() const;

    std::unique_ptr<TSQLMGR> FDAOColSST;
    std::unique_ptr<TSQLMGR> FDAOGeraIncManual;
    std::unique_ptr<TStringList> FListaInconformidade;
    int FCodigoEmpresa = 0;
    int FCodigoColaborador = 0;
    int FChave = 0;
    int FReferencia = 0;
    bool FGerouInconformidade = false;
    TTipoArquivoeSocial FTipoArquivo = taesNenhum;
    TInconsistencias_QDR* FInconsistencia = nullptr;
    std::vector<int> FRegrasExecutadas;
};
