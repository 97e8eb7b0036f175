// The base of the generators whose events carry pay items in demonstratives (S-1200
// remuneration, S-2299 termination, S-2399 end of a worker without bond): it builds the
// demonstrative tree of one worker and reference from the payroll calculation tables, keeps
// the pay-item table (S-1010) and the tax units (S-1020) in step with what the tree holds,
// and, once the event row is stored, records which demonstratives went into it and the
// calculation rows it was built from.
//
// Ownership: the demonstratives belong to the generator (Demonstrativos()); the list
// DemonstrativosList() holds the same records in document order. What the builders queue to
// write (the ids written back into the calculation headers, the demonstratives of the event,
// the calculation audit rows) is written by AfterGravaXMLBanco inside the event's unit of
// work: a failure there undoes the event too.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "QDRPackagesComponents/uDemonstrativo.h"
#include "QDRPackagesComponents/uInfoMV.h"
#include "QDRPackagesComponents/uObjItemRemunCredTrab.h"
#include "uCalculosEmpresa.h"
#include "uScriptParametrizado.h"
#include "uevtPadraoQDR.h"

// Calculation kind of a query.
enum class TTipoFolha { tfNormal, tfFerias, tfAdSal, tfAd13, tf13, tfComp13 };

// One pay item the system makes up or must send again in the pay-item table (S-1010).
struct TPedidoRubricaS1010 {
    int CodVerba = 0;     // pay-item code (1000000 DLIQC13, 1000001 DLIQC13N, 1000002 DLIQCOMP ...)
    std::string CodRubr;  // eSocial code when made up ("DLIQC13"), else empty
    std::string DscRubr;
    int TpRubr = 0;
    int NatRubr = 0;
    bool RubricaManual = false;    // made up by the system (codes above)
    bool IncVerbaNegat = false;    // compensation or inverse item of a negative pay item
    bool TpRubrInversa = false;    // inverse item (code + 9000000)
    bool ControleInterno = false;  // item of the split negative net of an RRA calculation
    TDateTime DataEvento = 0;
};

// The keys of one calculation row from which its demonstrative id is built.
struct TChavesDemonstrativo {
    int CodEmp = 0, CodCol = 0;
    std::string Tipo, CodTCA, Ordem, RefCalc, RefFC, RefDem, Ref13, CodServ, CodConvTI, CodFe, CompDem;
    TDateTime DataFolha = 0, DataServ = 0, DataAdto = 0, DataIniServTI = 0, IniPerAquis = 0;
    int CodADC = 0, VersaoCalc = 0;
    bool Isento = false;
};
// The id, reference and order of the last row whose write-back was queued.
struct TIdAnterior {
    std::string Id;
    int RefFN = 0;
    int Ordem = 0;
};

class TevtVerbasPadrao : public TevtPadraoQDR {
public:
    explicit TevtVerbasPadrao(TComponent* AOwner);
    ~TevtVerbasPadrao() override;

    // ---- operations the pay-item generators override ----
    // Prefix of the demonstrative ids: "RESC_" for an S-2299 whose termination falls in the
    // calculation month and whose motive is none of 11, 12, 13, 25, 28, 29, 30, 34, 99.
    virtual std::string GetComplementoDemonstrativo();
    // Pay-item filter by class (true here).
    virtual bool DeveExportarRubrica(const std::string& prClassificacao);
    // Extra select columns of every calculation query (each followed by ","); empty here.
    virtual std::string GetCamposPeriodico();
    // The join of the pay-item table prTabela (alias prApelido) into the calculation query,
    // with the worker (COL2), its termination (RESC) and its FGTS data (FGTS2) of the
    // generator's company and worker.
    virtual std::string GetFiltroPeriodico(const std::string& prTabela, const std::string& prApelido);
    // Whether the worker of this event may be processed (true here; S-2299 and S-2399 decide).
    virtual bool PodeIniciarProcessoVerbas();
    // The 13th-salary apportionment of the annual run: the payroll calculation shares the
    // worker's 13th salary among the service takers it worked for and leaves the shares in
    // KRHF_EMP_T13SAL_RAT and KRHF_EMP_TVERBA_13_RAT, which the annual query reads in place of
    // the whole amounts. How the shares are computed is the payroll's; nothing is run here.
    virtual void CalcularRateio13();
    // The calculations of the person's third parties of the month, read after the contracts'
    // and before the demonstratives are sorted (nothing here; not called in the annual run).
    virtual void LerCalculosTerceiro();

    bool PodeExportar(bool prDeveOlharSemExpInicial) override;
    // A periodic event (S-1200) may be sent from DataEnviarMesReferencia; the others keep the
    // framework's answer.
    TDateTime GetDataEnviarEvt() override;
    // The day from which a monthly pay event of prGerador (S-1200, S-1210) may be sent: the
    // first day of its month; 19/07/2021 for a July 2021 event of an employer whose July
    // pay waits for that day (the framework's group-3 rule). The framework's answer for a
    // generator without an event date.
    static TDateTime DataEnviarMesReferencia(TevtPadraoQDR& prGerador);
    TVersaoLayout VersaoLayoutGerar() override;
    // After the event row is stored (inside its unit of work): writes the ids into the
    // calculation headers, the demonstratives of the event and its calculation audit rows.
    // Raises on any write failure, so that the event is not kept either.
    void AfterGravaXMLBanco() override;

    // ---- the demonstrative tree ----
    // Builds the tree of the company and worker set for the event reference (prDataRescisao
    // above 0 sets the termination date). Raises on a database failure; what was built stays.
    void MontarDemonstrativos(TDateTime prDataRescisao);
    void MontarListaDemonstrativos(TSQLMGR& prDaoFolhas, TTipoFolha prTipoCalc);
    void MontarListaDemonstrativosComplementares(TSQLMGR& prDaoFolhas, TTipoFolha prTipoCalc);
    // The document order of the demonstratives: the registration right-padded with blanks to
    // thirty characters, ".", the id, compared upper-cased.
    static bool CompararDemonstrativos(const TDemonstrativo* a, const TDemonstrativo* b);
    TListaChaveada<TDemonstrativo>& Demonstrativos() { return FDemonstrativos; }
    const std::vector<TDemonstrativo*>& DemonstrativosList() const { return FDemonstrativosList; }
    // The SELECT of one calculation kind (see the kind table in the source).
    std::string getSqlCalculos(TTipoFolha prTipoCalc, const std::string& prTipoCalculo, const std::string& prTabCalculo,
                               const std::string& prCampoReferencia, const std::string& prCampoDATAFOLHA,
                               const std::string& prSQLFiltro, const std::string& prJoinCalculo, bool prVerificaCC,
                               bool prAddJoinHist, const std::string& prWhereAux, bool prAplicaFiltroReferencia,
                               const std::string& prOrderbyAux);
    std::string GetSqlApuracaoAnual13();
    void CarregaListaVerbasPensao();
    const TStringList& ListaVerbasPensao() const { return FListaVerbasPensao; }

    // ---- demonstrative ids ----
    std::string GetIdeDmDev(const TChavesDemonstrativo& prChaves, TIdAnterior& prAnterior);
    bool fValidaRRA(const std::string& prTipo, const std::string& prRefCalc, TDateTime prDataFolha, int prVersaoCalc);
    // How the value of an RRA row is split: true (the exempt part) when the pay item is income
    // exempt from income tax or is not subject to income tax at all, and the row is not of a
    // termination pay item; the taxable part otherwise.
    static bool fSepararValorRRA(bool prIndResc, bool prRendIsento, const std::string& prClaVer, int prIRVer);
    // Write-backs of the ids into the calculation headers, queued until the event is stored.
    const TScriptParametrizado& ScriptIds() const { return FScriptIds; }

    // ---- negative pay items ----
    bool GetVerbaCompensar(TRubrica* prVerbaNegativa, TListaChaveada<TRubrica>& prRubricas, int prPeriodoComplementar);
    bool GerarRubricaNegativa(TRubrica* prVerbaNegativa, TListaChaveada<TRubrica>& prRubricas,
                              int prPeriodoComplementar);

    // ---- multiple employment and worker facts ----
    void MontarMultiplosVinculos();
    TInfoMV* InfoMV() const { return FInfoMV.get(); }
    bool GetVinculosEmpresa(int prEmpresa, int prColaborador, int prRefEvento);
    bool GetReintegracao(int prEmpresa, int prColaborador, int prRefEvento);
    int GetDiasTrabalhados();
    // The days ("DD", ascending, each once) of the event month that the intermittent calls of
    // the worker prColaborador of company prEmpresa cover, without each call's weekly rest day
    // and compensated weekday; empty without a call. Without arguments, the generator's own.
    TStringList GetListaDiasTrabalhados();
    TStringList GetListaDiasTrabalhados(int prEmpresa, int prColaborador);
    // Each entry "DD" of prListaDeDias becomes "DD|HHMM", the time worked that day; the same
    // list is returned. Untouched in layout 1.2.
    TStringList& GetHorasTrabalhadasIntermitente(TStringList& prListaDeDias, int prRefEvento);
    std::string GetNrInscricao(TDAOFactory& prDao);

    // ---- consigned credit ----
    void AddCreditoTrabalhadorDetalhamento(TVinculo& prVinculo, int prEmpresa, int prColaborador, int prOrdem);
    // The instalments for one pay item of one link. The list and its instalments belong to the
    // generator and stay valid until the next LimpaVinculosCreditoTrab (MontarDemonstrativos
    // runs it too) or the generator's end; the caller neither frees nor keeps it past that.
    TStringList& GetQtdRubrEConsignado(const std::string& prClass, TVinculo& prVinculo, int prVerba, int prEmpresa,
                                       int prCol);
    void LimpaVinculosCreditoTrab();

    // ---- pay-item table and tax unit upkeep ----
    void InlcuiVerbaRetifica1010(int prCodEmp, int prCodVer, int prRef);
    void Retifica1010(int prCodEmp, int prCodVer, bool prRecarregaDao);
    TStringList& GetListaVerbasRetificadas1010();
    TStringList& CarregaPrimeiraVerbaPrevCompl();
    void VerificaRubricaPrevCompl();
    void GeraS1020();
    std::string GetCodLocacaoEmpresa(int prCodEmp);

    // ---- calculation audit rows ----
    void DadosCalcInconf(TTipoArquivoeSocial prTipoArquivo, TSQLMGR& prDaoFolhas, const std::string& prFlagFol);
    void GravaDadosCalcInconf();
    const TScriptParametrizado& AuditoriaCalculo() const { return FSLVerDemonsCalc; }

    // ---- published properties ----
    bool Periodico() const { return FPeriodico; }
    void SetPeriodico(bool v) { FPeriodico = v; }
    int ReferenciaCalculo() const { return FReferenciaCalculo; }
    void SetReferenciaCalculo(int v) { FReferenciaCalculo = v; }
    const std::string& MotivoDesligamento() const { return FMotivoDesligamento; }
    void SetMotivoDesligamento(const std::string& v) { FMotivoDesligamento = v; }
    TDateTime DataRescisao() const { return FDataRescisao; }
    // The event date as the row rules moved it (a later payment date of a calculation read).
    TDateTime DataEventoDemonstrativos() const { return FDataEventoDemonstrativos; }
    bool VincDeslAdm() const { return FVincDeslAdm; }
    TRubrica* RubricaINSSFerias() const { return FRubricaINSSFerias; }
    const std::string& CodigosContratos() const { return FCodigosContratos; }
    const std::vector<TVinculo*>& VinculoConv() const { return FVinculoConv; }

protected:
    // The S-1010 of one pay item (made up, compensation, inverse or a split net): runs the
    // pay-item table generator for it. Tests and callers without a generator override it.
    virtual void GerarRubricaS1010(const TPedidoRubricaS1010& prPedido);
    // The S-1010 of the marked pay item at the current row of prMarcas.
    virtual void ExecutarRetifica1010(TDAOFactory& prMarcas, int prCodVer);
    // The S-1010 events of the company's pay-item table (before a termination).
    virtual void AtualizarTabelaRubricas();
    // The S-1020 of the company prCodEmp.
    virtual void ExecutarS1020(int prCodEmp);

    // The run of the person events (S-1200, S-1210), one event per CPF: with a worker set, that
    // worker; with a third party set, that third party, or the company's contract of its CPF
    // when it holds one; else every contract of the company in code order, then (prComTerceiros)
    // the company's third parties with a calculation of the month (by its income-tax payment
    // date with prPorPagamento, else by its service date) whose CPF no contract took. The
    // codes of worker and third party are restored afterwards.
    void ExecutePorCpf(bool prComTerceiros, bool prPorPagamento);
    // Whether a third party of the company group has a calculation in the event month (by
    // income-tax payment date with prPorPagamento, else by service date); asked once per group
    // and month, so that a month without third parties costs its workers no query.
    bool TemCalculoTerceiroNoMes(bool prPorPagamento);

    // The "DV" + six-digit personalisation code of the pay-item table.
    std::string GetIdeTabRubrica();
    int CodigoEmpresaEvento() const;

    // Fields, as the pay-item generators read them.
    std::vector<TVinculo*> FVinculoConv;  // not owning
    TListaChaveada<TDemonstrativo> FDemonstrativos;
    TStringList FListaVerbasPensao;
    bool FPeriodico = false;
    int FReferenciaCalculo = 0;
    TRubrica* FRubricaINSSFerias = nullptr;  // not owning
    bool FRubricaManual = false;
    Currency FVerbaComp13FN;
    std::string FCodigosContratos;
    std::unique_ptr<TSQLMGR> FDaoVerbasRetifica1010;
    TStringList FListaDemonstrativosRRA;
    TScriptParametrizado FSLVerDemonsCalc;  // calculation audit rows of the event
    int FSequencialCalc = 0;                // last BDSEQUENCIAL given in this event
    TDateTime FDataRescisao = 0;
    std::string FMotivoDesligamento;
    std::vector<TDemonstrativo*> FDemonstrativosList;  // not owning, document order
    std::unique_ptr<TInfoMV> FInfoMV;
    bool FVincDeslAdm = false;
    // Consigned credit: the lists handed out (kept until the reset), the orders read, the
    // per-worker lists without detail, the detail query.
    std::vector<std::unique_ptr<TStringList>> FListasCreditoEntregues;
    std::map<std::string, std::unique_ptr<TStringList>> FVinculosCreditoTrabalhador;
    TStringList FControlaOrdemCreditoDetalhado;
    bool FExisteDetalhamento = false;
    std::unique_ptr<TSQLMGR> FDAODETCreditoTrabalhador;
    // Id write-backs into the calculation headers, queued until the event is stored.
    TScriptParametrizado FScriptIds;
    // A company run of a generator that reads its calculations per block of contracts (set by
    // the generator): the run's rows, and, while a block query's text is built, true (the
    // calculation filter then takes the block's first and last contract as parameters, and
    // GetCamposPeriodico names the contract of each row in TCalculosEmpresa::cColunaContrato).
    bool FCalculosPorBloco = false;
    std::unique_ptr<TCalculosEmpresa> FCalculosEmpresa;
    bool FTextoDoBloco = false;

private:
    struct TLinhaCalculo;
    void LerCalculo(TSQLMGR& prQuery, const std::string& prSQL, TTipoFolha prTipo, const std::string& prFlag,
                    bool prComplementar);
    // The demonstratives and audit rows of the calculation rows loaded in prQuery.
    void MontaCalculo(TSQLMGR& prQuery, TTipoFolha prTipo, const std::string& prFlag, bool prComplementar);
    bool PassaRegrasRescisao(TSQLMGR& d, const std::string& prTipo);
    // The date rules of a complementary payroll's row (with or without an agreement).
    bool PassaRegrasComplementares(TSQLMGR& d);
    // Rows a run never sends: with the production marker file, income-tax items of class
    // 9.010.1 but 9.010.1.2 and 9.010.1.8, alimony items of a class not sent and vacation rows
    // of class 4; for the complementary payrolls (prComplementar) vacation rows of class 4 always.
    bool LinhaForaDoEnvio(TSQLMGR& d, TTipoFolha prTipoCalc, bool prComplementar);
    // The pay items the system makes up for the 13th-salary complement (and their S-1010).
    void RubricasManuais13(TSQLMGR& d, const std::string& prTipo, const std::string& prClasse4);
    void AdicionaRubricaManual13(TSQLMGR& d, TVinculo& v);
    // The complementary payroll's net pay item and its effect on the normal demonstratives.
    void LiquidoComplementar(TSQLMGR& d, TVinculo& v, int prCodEmp, int prCodCol);
    TChavesDemonstrativo ChavesDaLinha(TSQLMGR& d, const std::string& prTipo);
    // The RRA twin of prId, when the tree holds it, joins prPares as (RRA id, IS id).
    void ParRRA(const std::string& prId, bool prIsento, std::vector<std::pair<std::string, std::string>>& prPares);
    TDemonstrativo& ObtemDemonstrativo(TSQLMGR& d, const std::string& prId, bool prIsento, int prCodEmp, int prCodCol);
    void MatriculaDoDemonstrativo(TSQLMGR& d, TDemonstrativo& prDem);
    // The link of an agreement's period (agreement and period created when missing).
    TVinculo& VinculoDoPeriodo(TSQLMGR& d, TDemonstrativo& prDem);
    // Queues the write-back of a complementary payroll's id into its header.
    void FilaIdComplementar(TSQLMGR& d, const std::string& prId, bool prIsento);
    // The row's pay item in the link, or prDescartada for a class never sent.
    TRubrica* RubricaDaLinha(TSQLMGR& d, TVinculo& v, TRubrica& prDescartada);
    // The factor (fatorRubr) and the quantity (qtdRubr) the row gives its pay item.
    static void FatorEQuantidade(TSQLMGR& d, TRubrica& r);
    static void SomaLiquido(TSQLMGR& d, TDemonstrativo& prDem);
    void MovimentaDataEvento(TDateTime prData);
    TEstabelecimento& ObtemEstabelecimento(TListaChaveada<TEstabelecimento>& prLista, TSQLMGR& d);
    TVinculo& ObtemVinculo(TEstabelecimento& prEstab, TSQLMGR& d);
    void DemonstrativoRRA(bool prExiste, TSQLMGR& d, TDemonstrativo& prDem);
    void CompensaLiquidoRRA(const std::vector<std::pair<std::string, std::string>>& prPares, bool prComplementar);
    void CompensaNegativos();
    std::string GetSeqRescisao(int prCodEmp, int prCodCol, const std::string& prDemonst, TDateTime prDataFolha,
                               const std::string& prTipo);
    std::string AddSeqDemonstrativo(int prCodEmp, int prCodCol, const std::string& prDemonst,
                                    TTipoArquivoeSocial prTipoArq, TDateTime prDataFolha, const std::string& prTipo,
                                    int prCodADC);
    void RegistraDemonstrativo(const std::string& prId, int prCodEmp, int prCodCol);
    struct TDestinoId;
    // The id text of a row's kind before its sequence, and the header it goes back into.
    TDestinoId DestinoDoId(const TChavesDemonstrativo& k);
    // The text of a complementary payroll's id (prColuna: the header's id column it goes to).
    std::string CorpoComplementar(const TChavesDemonstrativo& k, std::string& prColuna);
    // The event's prefix of an id ("R" for the termination events); an intermittent call
    // that starts later in the month moves the event date to its start.
    void PrefixoDoId(const TChavesDemonstrativo& k, std::string& prCorpo);
    void GravaIdsEvento();
    TDateTime FDataEventoDemonstrativos = 0;  // event date moved by the row rules
    std::string FChaveTerceirosMes;           // group, month and kind of date of FTerceirosMes
    std::string FGrupoTransferencias;         // the group FGrupoTemTransferencias was asked for
    bool FGrupoTemTransferencias = false;
    bool FTerceirosMes = false;
};
