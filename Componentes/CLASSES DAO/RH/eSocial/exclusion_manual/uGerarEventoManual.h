// Generates, or excludes, one eSocial event of any kind of the manual generator's table by
// hand. It knows no event: it creates the generator the table names for the kind (through the
// table of kinds), copies its own settings into the generator's published properties by name,
// runs the table's operation, reads back whether a row was stored, and frees the generator.
// Owned by the generation screen ("TfrProcessoGerarEventos") it runs a validation pass first
// and asks before generating over findings; for any other owner it runs one generation pass.
#pragma once

#include <memory>
#include <string>

#include "VCL/Classes.h"
#include "uTabelaGerarEventoManual.h"

class TInconsistencias_QDR;
class TCacheDadosEventos;
class TevtPadraoQDR;

class TGerarEvento : public TComponent {
public:
    explicit TGerarEvento(TComponent* AOwner);
    ~TGerarEvento() override;

    // Generates (or, with Delete set, excludes) the event of Evento. Sets GeraVerbaProcesso.
    void GerarEvento();
    // Excludes the event of Evento (leaves Delete and GeraVerbaProcesso as they are).
    void DeletarEvento();

    // The source of the value copied into the generator's property prProperty in pass
    // prIndexLacoGerar (0 validation, 1 generation); an empty value for a name without source.
    Variant GetValuePropertyClassGerarEvento(const std::string& prProperty, int prIndexLacoGerar) const;
    // Checks before the run: the labour-court repercussion of an S-2501, the company active in
    // eSocial, a live stored S-1020 for the exclusion of a tax unit.
    bool BeforeGerarEvento();
    // After a stored exclusion of an S-1020: clears the tax unit's code when no live S-1020 remains.
    bool AfterGerarEvento();
    bool UpdateS1020();
    int GetCodigoUltimoEvento() const { return 0; }

    // Settings; the host screen and the command line also reach them by name.
    TEvento Evento = TEvento::SNenhum;
    bool Delete = false;
    bool GerouEventoBanco = false;
    int TipoAmbiente = 0;
    TInconsistencias_QDR* Inconsistencias = nullptr;  // the caller's, not owned
    TCacheDadosEventos* DadosCache = nullptr;         // the caller's, not owned
    bool SomenteValidacaoAudGerarManual = false;
    bool GerarEventosComInconsistencias = false;
    bool ApresentaMsgDlgAutonomos = false;
    int CodigoEmpresa = 0, CodigoColaborador = 0, CodigoTerceiro = 0, ReferenciaCalculo = 0;
    TDateTime DataEvento = 0, DataEfeito = 0, DataTermino = 0, DataAfastamento = 0, DataReintegracao = 0;
    int CodCentroCusto = 0, CodTpcc = 0, CodVerba = 0, CodigoPlano = 0, CodigoCargo = 0, CodigoHorario = 0,
        CodProcesso = 0;
    int ChaveCAT = 0, ChaveASO = 0, ChavePPP = 0, ChaveTreinamento = 0, ChaveProcRT = 0, ChaveEToxic = 0, CodigoCAT = 0,
        CodigoASO = 0, NovaValidadeRefFim = 0, _TpRubrInversa = 0;
    std::string CodConvocacao, NumeroProcessoRT, TetoRemunRubrica;
    std::string EvtRemun, EvtPgtos, EvtAqProd, EvtComProd, EvtInfoComplPer, EvtContratAvNP, EvtIndExcApur1250,
        EvtTransDCTFWEB;
    bool ApuracaoAnual = false, Cancelamento = false, AumentoADC = false, ForcarInclusao = false,
         RegerandoEvento = false, AltPosteriores = false, GeraVerbaProcesso = false, NaoMostrarInc = false,
         NaoVerificarInc = false, NaoMostrarBarra = false, NaoExportarAgregados = false, MostrarIncCadastro = false,
         ProcessoAuditor = false, GerarFAPEvtTabEstab = false, IncVerbaNegat = false, GerarCNPJProp = false,
         NExcluirDependentes = false, NaoVincular = false;

private:
    void ProcessClass();
    void SetClassGenerateOrDelete();
    void SetClassEventValuesGeneric();
    void CopiaPropriedades(const std::vector<std::string>& prNomes);
    void ExecutaPasses(const std::vector<std::string>& prMetodos, const std::vector<Variant>& prArgumentos,
                       bool prUmaPassagem);
    bool GetEmpresaAtivaESocial();
    void Publica();

    TMotivoEvento FMotivo = TMotivoEvento::dsOutros;
    TPropriedadesClasseParaPreencher FLinha;
    std::unique_ptr<TevtPadraoQDR> FGerador;
};
