// Exclusion of archived eSocial events (S-3000, evtExclusao). For each archived row that must go
// it deletes the row when the event was never sent, stores an S-3000 that cancels the event at
// the government by its receipt (through the exclusion archive writer, in one unit of work and
// after the published schema accepted it), or, when a later event still refers to the row, only
// marks the chain's integrated rows as waiting. The dependants of an admission go first.
// Every row handled is listed in Itens(): what was done, or why it could not be.
#pragma once

#include <string>
#include <vector>

#include "uevtPadraoQDR.h"

enum TVersaoeSocial { layout_eSocila_Ate_1_0, layout_eSocial_1_1, layout_eSocial_1_2, layout_eSocial_1_3 };

enum class TAcaoExclusao {
    aeExcluido,         // an exclusion document was stored (CodigoExclusao)
    aeApagado,          // the row was never sent: deleted
    aeMarcadoExcluido,  // a row waiting to be excluded (4) became excluded before sending (5)
    aeAguardando,       // left waiting: a later integrated event refers to it
    aeJaExcluido,       // an exclusion of the row is already stored
    aeNaoFeito,         // could not be done (Texto says why)
};

struct TItemExclusao {
    int Codigo = 0;  // the archived row (0 for a manual exclusion or a refused selection)
    TTipoArquivoeSocial Tipo = taesNenhum;
    TAcaoExclusao Acao = TAcaoExclusao::aeNaoFeito;
    int CodigoExclusao = 0;  // the row of the stored exclusion
    std::string Texto;
};

class TevtExclusaoDorva : public TevtPadraoQDR {
public:
    explicit TevtExclusaoDorva(TComponent* AOwner);
    static TevtPadraoQDR* Criar(TComponent* prOwner);

    using TevtPadraoQDR::Execute;
    using TevtPadraoQDR::GerarXML_eSocial_1_2;
    using TevtPadraoQDR::GerarXML_eSocial_1_3;

    // Excludes the archived rows the properties designate: the row CodigoEvento, or else the
    // rows of kind prTipoEvt selected by their key. A kind without a key condition, or a
    // health-and-safety kind without its entry's key (CodigoCAT, CodigoASO, CodigoPPP,
    // ChaveEToxic, CodigoConvocacao), selects nothing and says so in Itens. A sent row without
    // a receipt is not done (aeNaoFeito), and neither is an admission one of whose dependent
    // events was not.
    virtual void Execute(TTipoArquivoeSocial prTipoEvt);
    // The worker's admission: S-2200 for a worker with employment bond, S-2300 for one without
    // (by the category at the current month and the further-contract mark); nothing otherwise.
    void ExecuteAdmissao();
    // The worker's termination of the month Referencia: S-2299 with bond, S-2399 without.
    void ExecuteDesligamento();
    // Excludes the worker's integrated S-1200 and S-1210 from the month of DataEvento on (an
    // annual S-1200 from the next month on) and adds to prCompFechada, as "MM/AAAA" joined by
    // ", ", each of their months that is closed (integrated S-1299) and not reopened.
    void ExecuteFolhasPosteriores(std::string& prCompFechada);
    bool GetColVincESocial(int prCodigoEmpresa, int prCodigoColCon);
    bool GetColSemVincESocial(int prCodigoEmpresa, int prCodigoColCon);
    // The exclusion document of an event known by what the user typed: kind, company, worker,
    // receipt, year ("AAAA") and month ("MM"), and the claim key of S-2500/S-2501. Raises
    // Exception, storing nothing, when ConfereDadosManuais refuses the input. A receipt that
    // already has its exclusion (ExclusaoDoRecibo) stores nothing and is not done (aeNaoFeito).
    virtual void ExecuteManual(TComponent* prOwner, int prCodigoEmpresa, int prCodColaborador, int prCodTipo,
                               const std::string& prRecibo, const std::string& prAno, const std::string& prMes,
                               int prChaveProcRT);
    // The code of a stored exclusion of the company's event whose receipt is prRecibo, neither
    // excluded nor superseded: the one of the archived row of that receipt, or one typed by
    // hand with it; 0 when none. One receipt gets one exclusion.
    int ExclusaoDoRecibo(const std::string& prRecibo);
    // The lock the company's exclusions are stored under (the S-3000 generation's), so that
    // two users excluding the same event at once store one exclusion.
    static std::string RecursoTrava(int prCodigoEmpresa);
    // "" when the typed receipt, year and month may be used; else why not, in Portuguese.
    static std::string ConfereDadosManuais(const std::string& prRecibo, const std::string& prAno,
                                           const std::string& prMes);

    // Deletes or excludes one archived row of the company given by its code.
    void GerarEventoExclusao(int prEventoOriginal);
    // Excludes the rows that depend on an admission of kind prTipoEvt (S-2200, S-2300).
    // prTerceiro: the third party whose events they are (0: the worker's, FCodigoColaborador).
    void ExcluiEventosDependentes(int prTipoEvt, int prReferencia, int prTerceiro);
    // True when no row of the company refers to prCodigo (BDEVENTOVINC) with status 2 or 7.
    bool EventoNReferenciado(int prCodigo);
    bool GetEmpresaAtivaESocial();
    virtual TVersaoeSocial GetVersaoeSocial();

    // The exclusion document (layout 1.2, and 1.3 by namespace), from the excluded row's data.
    virtual std::string GerarXML_eSocial_1_2(const std::string& prNrInscEmpresa, const std::string& prGetTpEvento,
                                             const std::string& prNrRecibo, const std::string& prBDCNPJ_SO,
                                             const std::string& prBDCODNATJUR, const std::string& prBDCPFCOL,
                                             int prBDOPCAOESOCIAL, int prBDCODTIPO, bool prBDAPURACAOANUAL);
    virtual std::string GerarXML_eSocial_1_3(const std::string& prNrInscEmpresa, const std::string& prGetTpEvento,
                                             const std::string& prNrRecibo, const std::string& prBDCNPJ_SO,
                                             const std::string& prBDCODNATJUR, const std::string& prBDCPFCOL,
                                             int prBDOPCAOESOCIAL, int prBDCODTIPO, bool prBDAPURACAOANUAL);
    virtual std::string GerarXML_eSocial_1_2_Manual(TComponent* prOwner, const std::string& prNrInscEmpresa,
                                                    const std::string& prGetTpEvento, const std::string& prRecibo,
                                                    const std::string& prBDCNPJ_SO, const std::string& prBDCODNATJUR,
                                                    const std::string& prAno, const std::string& prMes,
                                                    int prCodigoEmpresa, int prCodColaborador, int prBDOPCAOESOCIAL,
                                                    int prBDCODTIPO, int prReferencia, int prChaveProcRT);
    virtual std::string GerarXML_eSocial_1_3_Manual(TComponent* prOwner, const std::string& prNrInscEmpresa,
                                                    const std::string& prGetTpEvento, const std::string& prRecibo,
                                                    const std::string& prBDCNPJ_SO, const std::string& prBDCODNATJUR,
                                                    const std::string& prAno, const std::string& prMes,
                                                    int prCodigoEmpresa, int prCodColaborador, int prBDOPCAOESOCIAL,
                                                    int prBDCODTIPO, int prReferencia, int prChaveProcRT);

    // The kind's text of an automatic ("S-2200"; "" for a kind that cannot be excluded).
    static std::string TextoTipoEvento(int prCodTipo);

    // What the calls of this object did, in order.
    const std::vector<TItemExclusao>& Itens() const { return FItens; }
    // Some row could not be handled (aeNaoFeito).
    bool TemNaoFeitos() const;

    int CodigoCAT() const { return FChaveCAT; }
    void SetCodigoCAT(int v) { FChaveCAT = v; }
    int CodigoASO() const { return FChaveASO; }
    void SetCodigoASO(int v) { FChaveASO = v; }
    int CodigoPPP() const { return FChavePPP; }
    void SetCodigoPPP(int v) { FChavePPP = v; }
    int CodigoConvocacao() const { return FCodigoConvocacao; }
    void SetCodigoConvocacao(int v) { FCodigoConvocacao = v; }
    TDateTime DataAfastamento() const { return FDataAfastamento; }
    void SetDataAfastamento(TDateTime v) { FDataAfastamento = v; }
    int Referencia() const { return FReferencia; }
    void SetReferencia(int v) { FReferencia = v; }
    TDateTime DataReintegracao() const { return FDataReintegracao; }
    void SetDataReintegracao(TDateTime v) { FDataReintegracao = v; }
    bool NExcluirDependentes() const { return FNExcluirDependentes; }
    void SetNExcluirDependentes(bool v) { FNExcluirDependentes = v; }
    bool NaoVincular() const { return FNaoVincular; }
    void SetNaoVincular(bool v) { FNaoVincular = v; }
    bool ExclusaoAmbiente() const { return FExclusaoAmbiente; }
    void SetExclusaoAmbiente(bool v) { FExclusaoAmbiente = v; }
    bool MostrarMensagemFechamentoExclusao() const { return FMostrarMensagemFechamento; }

protected:
    // One selected archived row.
    struct TLinhaSelecionada {
        int Codigo = 0;
        int Status = 0;
        int EventoVinc = 0;
        int Tipo = 0;
    };
    // The company data of the document, at a month.
    struct TEmpregadorExclusao {
        std::string Inscricao;  // the employer registration, digits only
        std::string CNPJSocioOstensivo;
        std::string NatJur;
        int OpcaoESocial = 0;
    };

    // Handles the selected rows (status 4, referred rows, the others through GerarEventoExclusao).
    void TrataLinhas(const std::vector<TLinhaSelecionada>& prLinhas, TTipoArquivoeSocial prTipoEvt);
    std::vector<TLinhaSelecionada> SelecionaPorCodigo(int prCodigo);
    // Waiting text on the chain's integrated rows (once, within the column's 100 characters).
    void AtualizaMotivo(int prCodigo, int prEventoVinc, int prTipo);
    // The code of a stored exclusion of the row that is not excluded or superseded (also one
    // typed by hand with the row's receipt); 0 when none.
    int ExclusaoGravada(int prCodigo);
    TEmpregadorExclusao DadosEmpregador(int prCodEmp, int prReferencia);
    void AddItem(int prCodigo, int prTipo, TAcaoExclusao prAcao, const std::string& prTexto, int prExclusao = 0);
    // Stores one exclusion document through the archive writer; false (with its item) when refused.
    bool GravaDocumento(TComponent* prOwner, const std::string& prXML, int prTipoExcluido, int prCodColaborador,
                        int prReferencia, int prExcluido, const std::string& prMotivo, TDateTime prDataEvento,
                        bool prParado, bool prAnual, bool prPendenteCadastro, bool prTerc, int prCodigoItem);

    int FCodigoConvocacao = 0;
    int FReferencia = 0;
    TDateTime FDataAfastamento = 0;
    TDateTime FDataReintegracao = 0;
    bool FNExcluirDependentes = false;
    bool FNaoVincular = false;
    bool FExclusaoAmbiente = false;
    // Data of the row GerarEventoExclusao is excluding, for the document builders.
    TDateTime FDataEventoExcluido = 0;
    int FRefExcluido = 0;
    int FCodigoExcluido = 0;
    std::vector<TItemExclusao> FItens;

private:
    // The worker's eSocial category at the current month (0 when none) and further-contract mark.
    void CategoriaAtual(int prCodigoEmpresa, int prCodigoColCon, int& prCategoria, int& prContrato, bool& prExiste);
    std::vector<TLinhaSelecionada> SelecionaPorTipo(TTipoArquivoeSocial prTipoEvt);
    // The key condition of a selection by kind: its SQL with its values, and whether it is a
    // day-keyed kind without its day (then the days of Referencia).
    struct TCondicaoChave {
        std::string Condicao;
        std::vector<Variant> Chaves;
        bool DiasDoMes = false;
    };
    // False (with the item saying what to give) when the kind cannot be selected as asked.
    bool SelecaoPorTipoPossivel(TTipoArquivoeSocial prTipoEvt);
    // prId: the worker identification of the keys (InfoColaborador), empty for a company kind.
    TCondicaoChave CondicaoDaChave(TTipoArquivoeSocial prTipoEvt, const std::string& prId);
    // The worker identification of the selection keys (registration number or CPF, by kind).
    std::string InfoColaborador(int prTipo);
};
