// Construction, destruction and ownership of the generator base, its published properties,
// the base bodies of the hooks a generator overrides, and the small services of the base.
#include "uevtPadraoQDR.h"

#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uStatusProcesso.h"
#include "Udadoscacheeventosesocial.h"
#include "uListaValoresPrevCompl.h"
#include "uTabelaEventoseSocial.h"

namespace {

// Host screens a generator recognises by the class name of its owner.
const char* const cTelaGeracaoManual = "TfrProcessoGerarEventos";
const char* const cTelaRetificacaoColetivos = "TfrProcessoRetificacaoEventosColetivos";

bool MarcadorExiste(const std::string& prArquivo) {
    return FileExists(ContextoHost().CaminhoLocal(prArquivo));
}

}  // namespace

TevtPadraoQDR::TevtPadraoQDR(TComponent* AOwner)
    : TComponent(AOwner),
      FInconsistencias(std::make_unique<TStringList>(true)),
      FSCriptInconformidades(std::make_unique<TStringList>()),
      FListaCamposDevemGerarEventos(std::make_unique<TStringList>()),
      FListaCamposNAODevemGerarEventos(std::make_unique<TStringList>()),
      FListaValoresCampos(std::make_unique<TStringList>()),
      FListaDiferencas(std::make_unique<TStringList>()),
      FIdeDmDev(
          std::make_unique<TDictionaryQDR<std::string, TControleDemonstrativo*>>(TDictionaryOwnerships{doOwnsValues})),
      FScriptDemonstrativos(std::make_unique<TStringList>()) {
    // The holders are children of the generator: the owner tree frees them.
    FDadosEmpresa = new TevtDadosEmpresa(this);
    FDadosColaborador = new TevtDadosColCon(this);
    FDadosTerceiro = new TevtDadosTerceiro(this);
    PublicaPropriedades();
}

TevtPadraoQDR::~TevtPadraoQDR() {
    // The findings list Inconsistencia, the progress window, a shared cache and the entry
    // GerarEventoEspecifico are the caller's; everything else goes with the members and the
    // owner tree. Children first, while the derived parts they may point at still exist.
    DestroyComponents();
}

// ---------------------------------------------------------------------------------------------
// Published properties and operations, reached by name by the host's manual generator.

void TevtPadraoQDR::PublicaPropriedades() {
    auto wInt = [this](const std::string& prNome, int TevtPadraoQDR::*prCampo) {
        PublishProperty(
            prNome, [this, prCampo] { return Variant(this->*prCampo); },
            [this, prCampo](const Variant& v) { this->*prCampo = v.AsInteger(); });
    };
    auto wBool = [this](const std::string& prNome, bool TevtPadraoQDR::*prCampo) {
        PublishProperty(
            prNome, [this, prCampo] { return Variant(this->*prCampo); },
            [this, prCampo](const Variant& v) { this->*prCampo = v.AsBoolean(); });
    };
    auto wTexto = [this](const std::string& prNome, std::string TevtPadraoQDR::*prCampo) {
        PublishProperty(
            prNome, [this, prCampo] { return Variant(this->*prCampo); },
            [this, prCampo](const Variant& v) { this->*prCampo = v.AsString(); });
    };
    auto wData = [this](const std::string& prNome, TDateTime TevtPadraoQDR::*prCampo) {
        PublishProperty(
            prNome, [this, prCampo] { return Variant::FromDate(this->*prCampo); },
            [this, prCampo](const Variant& v) { this->*prCampo = v.IsNullOrEmpty() ? 0 : v.AsDateTime(); });
    };
    auto wSomenteLeitura = [this](const std::string& prNome, std::function<Variant()> prGet) {
        PublishProperty(prNome, std::move(prGet), {});
    };

    PublishObjectProperty(
        "Empresa", [this] { return static_cast<TObject*>(FDadosEmpresa); },
        [this](TObject* o) { FDadosEmpresa = dynamic_cast<TevtDadosEmpresa*>(o); });
    PublishObjectProperty(
        "Colaborador", [this] { return static_cast<TObject*>(FDadosColaborador); },
        [this](TObject* o) { FDadosColaborador = dynamic_cast<TevtDadosColCon*>(o); });
    PublishObjectProperty(
        "Terceiro", [this] { return static_cast<TObject*>(FDadosTerceiro); },
        [this](TObject* o) { FDadosTerceiro = dynamic_cast<TevtDadosTerceiro*>(o); });
    wInt("CodigoEmpresa", &TevtPadraoQDR::FCodigoEmpresa);
    wInt("CodigoColaborador", &TevtPadraoQDR::FCodigoColaborador);
    wTexto("MultiSelectColCon", &TevtPadraoQDR::FMultiSelectColCon);
    wInt("CodigoTerceiro", &TevtPadraoQDR::FCodigoTerceiro);
    wInt("CodigoDependente", &TevtPadraoQDR::FCodigoDependente);
    PublishProperty(
        "TipoArquivo", [this] { return Variant(static_cast<int>(FTipoArquivoeSocial)); },
        [this](const Variant& v) { FTipoArquivoeSocial = IntToTipoArquivoeSocial(v.AsInteger()); });
    wData("DataEvento", &TevtPadraoQDR::FDataEvento);
    wData("DataGravarEvento", &TevtPadraoQDR::FDataGravarEvento);
    wTexto("Origem", &TevtPadraoQDR::FOrigem);
    wInt("CodigoEvento", &TevtPadraoQDR::FCodigoEvento);
    wBool("Insert", &TevtPadraoQDR::FInsert);
    wBool("Delete", &TevtPadraoQDR::FDelete);
    wBool("ExportacaoInicial", &TevtPadraoQDR::FExportacaoInicial);
    wBool("Fechamento", &TevtPadraoQDR::FFechamento);
    wBool("ProcessoAuditor", &TevtPadraoQDR::FProcessoAuditor);
    wBool("NaoGerarAlteracao", &TevtPadraoQDR::FNaoGerarAlteracao);
    wBool("NaoGerarAdmissao", &TevtPadraoQDR::FNaoGerarAdmissao);
    PublishObjectProperty("Inconsistencias", [this] { return static_cast<TObject*>(FInconsistencias.get()); }, {});
    wBool("AltPosteriores", &TevtPadraoQDR::FAltPosteriores);
    wBool("AltDiario", &TevtPadraoQDR::FAltDiario);
    wInt("CodCentroCusto", &TevtPadraoQDR::FCodCentroCusto);
    wInt("CodTpcc", &TevtPadraoQDR::FCodTpcc);
    wInt("CodVerba", &TevtPadraoQDR::FCodVerba);
    wInt("CodVerbaNeg", &TevtPadraoQDR::FCodVerbaNeg);
    wInt("CodProcesso", &TevtPadraoQDR::FCodProcesso);
    wInt("TipoProcesso", &TevtPadraoQDR::FTipoProcesso);
    wInt("ChaveCAT", &TevtPadraoQDR::FChaveCAT);
    wInt("ChaveASO", &TevtPadraoQDR::FChaveASO);
    wInt("ChavePPP", &TevtPadraoQDR::FChavePPP);
    wInt("ChaveEToxic", &TevtPadraoQDR::FChaveEToxic);
    PublishObjectProperty(
        "GerarEventoEspecifico", [this] { return static_cast<TObject*>(FGerarEventoEspecifico); },
        [this](TObject* o) { FGerarEventoEspecifico = dynamic_cast<TevtDadosEventoVinc*>(o); });
    PublishObjectProperty(
        "Inconsistencia", [this] { return static_cast<TObject*>(FInconformidade); },
        [this](TObject* o) { FInconformidade = dynamic_cast<TInconsistencias_QDR*>(o); });
    wBool("NaoMostrarInc", &TevtPadraoQDR::FNaoMostrarInc);
    wBool("MostrarIncCadastro", &TevtPadraoQDR::FMostrarIncCadastro);
    wBool("NaoVerificarInc", &TevtPadraoQDR::FNaoVerificarInc);
    PublishObjectProperty(
        "BarraProgressao", [this] { return static_cast<TObject*>(FBarraProgressao); },
        [this](TObject* o) { SetBarraProgressao(dynamic_cast<TfrStatusProcesso*>(o)); });
    wBool("ForcarInclusao", &TevtPadraoQDR::FForcarInclusao);
    wBool("IsAdmissaoDep", &TevtPadraoQDR::FIsAdmissaoDep);
    wBool("NaoExcluirAdmissao", &TevtPadraoQDR::FNaoExcluirAdmissao);
    wBool("NaoMostrarBarra", &TevtPadraoQDR::FNaoMostrarBarra);
    wBool("RegerandoEvento", &TevtPadraoQDR::FRegerandoEvento);
    wBool("MostrarMensagemFechamento", &TevtPadraoQDR::FMostrarMensagemFechamento);
    wBool("ApresentouMensagemFechamento", &TevtPadraoQDR::FApresentouMensagemFechamento);
    wTexto("ReferenciasFechamento", &TevtPadraoQDR::FReferenciasFechamento);
    wSomenteLeitura("ReferenciaEvento", [this] { return Variant(GetRefEvento()); });
    wSomenteLeitura("DataNotaTecnica", [this] { return Variant::FromDate(GetDataNotaTecnica()); });
    wSomenteLeitura("TipoAmbiente", [this] { return Variant(GetTpAmb()); });
    wSomenteLeitura("FiltroFeriasSituacao", [this] { return Variant::FromDate(GetFiltroFerSit()); });
    wBool("ApuracaoAnual", &TevtPadraoQDR::FApuracaoAnual);
    wBool("Exportou", &TevtPadraoQDR::FExportou);
    wBool("ValidaCertificado", &TevtPadraoQDR::FValidaCertificado);
    wBool("NaoExportarAgregados", &TevtPadraoQDR::FNaoExportarAgregados);
    wBool("GerouEventonaTabela", &TevtPadraoQDR::FGerouEventonaTabela);
    wBool("ApenasValidar", &TevtPadraoQDR::FApenasValidar);
    wTexto("Empresas", &TevtPadraoQDR::FEmpresas);
    wSomenteLeitura("DataInicialColaborador", [this] { return Variant::FromDate(GetDataColInicial()); });
    wBool("SomenteValidacaoAudGerarManual", &TevtPadraoQDR::FSomenteValidacaoAudGerarManual);
    wBool("GeraVerbaProcesso", &TevtPadraoQDR::FGeraVerbaProcesso);
    wTexto("DataFechamento", &TevtPadraoQDR::FDataFechamento);
    wBool("TransferenciaSituacao", &TevtPadraoQDR::FTransferenciaSituacao);
    wTexto("DataEfeitoS2206", &TevtPadraoQDR::FDataEfeitoS2206);
    wBool("DeveGerarVerbRescGP3", &TevtPadraoQDR::FDeveGerarVerbRescGp3);
    wInt("NovaValidadeRefFim", &TevtPadraoQDR::FNovaValidadeRefFim);
    wInt("CodTreinamento", &TevtPadraoQDR::FCodTreinamento);
    wBool("NovaValidadeInclusao", &TevtPadraoQDR::FNovaValidadeInclusao);
    wBool("RetEventoVincProcess", &TevtPadraoQDR::FRetEventoVincProcess);
    wBool("GerarFAPEvtTabEstab", &TevtPadraoQDR::FGerarFAPEvtTabEstab);
    wTexto("MotivoEventoServidor", &TevtPadraoQDR::FMotivoEventoServidor);
    wBool("GeraEventoServidor", &TevtPadraoQDR::FGeraEventoServidor);
    PublishProperty(
        "TetoRemunRubrica", [this] { return Variant(FTetoRemunRubrica); },
        [this](const Variant& v) { SetTetoRemunRubrica(v.AsString()); });
    wBool("GerarCNPJProp", &TevtPadraoQDR::FGerarCNPJProp);
    wSomenteLeitura("_RefEvento", [this] { return Variant(GetRefEvento()); });
    wSomenteLeitura("Tomador", [this] { return Variant(GetTomador()); });
    wBool("CorrecaoAutomatica", &TevtPadraoQDR::FCorrecaoAutomatica);
    wInt("CodAgenBrenix", &TevtPadraoQDR::FCodAgenBrenix);
    wBool("AguardandoEvento", &TevtPadraoQDR::FAguardandoEvento);
    wInt("ControlaEnvioEVTS2500", &TevtPadraoQDR::FControlaEnvioEVTS2500);
    wTexto("CpfColaborador", &TevtPadraoQDR::FCpfColaborador);
    PublishObjectProperty("ListaCamposDevemGerarEventos",
                          [this] { return static_cast<TObject*>(ListaCamposDevemGerarEventos()); }, {});
    wInt("CodColeConsig", &TevtPadraoQDR::FCodColeConsig);
    wInt("CodEmpeConsig", &TevtPadraoQDR::FCodEmpeConsig);

    // The operations the manual generator invokes by name.
    PublishMethod("Execute", [this](const std::vector<Variant>&) {
        Execute();
        return Variant();
    });
    PublishMethod("ExecuteTabela", [this](const std::vector<Variant>& a) {
        ExecuteTabela(!a.empty() && a[0].AsBoolean());
        return Variant();
    });
    PublishMethod("ExecuteColCon_Terc", [this](const std::vector<Variant>& a) {
        ExecuteColCon_Terc(!a.empty() && a[0].AsBoolean());
        return Variant();
    });
}

void TevtPadraoQDR::SetTetoRemunRubrica(const std::string& v) {
    FTetoRemunRubrica = v;
    FMudouTetoRemunRubrica = true;
}

TStringList* TevtPadraoQDR::ListaCamposDevemGerarEventos() {
    GaranteCamposMemoria();
    return FListaCamposDevemGerarEventos.get();
}

// ---------------------------------------------------------------------------------------------
// Base bodies of the virtual operations (those of the key, dates, employer load and form
// memory are in the files of those services).

std::string TevtPadraoQDR::GetEventoStr() {
    const TEventoeSocial* e = TTabelaEventoseSocial::PorTipo(FTipoArquivoeSocial);
    return e ? e->Codigo : std::string();
}

int TevtPadraoQDR::GetCodEmpresa() {
    return FDadosEmpresa->BDCODEMP;
}

bool TevtPadraoQDR::PodeExportar(bool prDeveOlharSemExpInicial) {
    SetSQLEmpregador();
    return GetEmpresaeSocial(prDeveOlharSemExpInicial);
}

bool TevtPadraoQDR::PodeValidar() {
    bool wResultado = GetEmpresaeSocial(false);
    if (IsNaoPeriodico(false) && !FProcessoAuditor) wResultado = Date() >= DateOf(FDadosEmpresa->BDDATAININAOPERIOD);
    return wResultado;
}

bool TevtPadraoQDR::PodeExecutarValidacoesAuditorConformeObrigatoriedade() {
    return false;
}

bool TevtPadraoQDR::GetExportarProd() {
    return MarcadorExiste("C:\\esocial2.5.qdr");
}

bool TevtPadraoQDR::PodeIniciarProcesso() {
    return true;
}

bool TevtPadraoQDR::ColConNVinculado() {
    if (GetIsTerceiro()) return GetDadosCache()->ColConNVinculado(FCodigoEmpresa, 0, GetRefEvento(), FCodigoTerceiro);
    return GetDadosCache()->ColConNVinculado(FCodigoEmpresa, FCodigoColaborador, GetRefEvento(), 0);
}

std::string TevtPadraoQDR::GerarXMLAte_eSocial_1_0() {
    return "";
}
std::string TevtPadraoQDR::GerarXML_eSocial_1_1() {
    return "";
}
std::string TevtPadraoQDR::GerarXML_eSocial_1_2() {
    return "";
}

TVersaoLayout TevtPadraoQDR::VersaoLayoutGerar() {
    return MarcadorExiste("c:\\layout_1_1.qdr") ? TVersaoLayout::tvl_eSocial_1_1 : TVersaoLayout::tvl_eSocila_Ate_1_0;
}

std::string TevtPadraoQDR::GetSqlEmpresasUsandoTabela(bool) {
    return "";
}
std::string TevtPadraoQDR::GetTabela() {
    return "";
}
std::string TevtPadraoQDR::GetSelectPosteriores() {
    return "";
}
std::string TevtPadraoQDR::getSelectPosterioresAuditor() {
    return "";
}
std::string TevtPadraoQDR::GetSqlColFechamento() {
    return "";
}
std::string TevtPadraoQDR::GetSqlTerceiros() {
    return "";
}
std::string TevtPadraoQDR::GetDescBarra(TDAOFactory*) {
    return "";
}
bool TevtPadraoQDR::DeveVerificarDiferencaoXMLAnterior() {
    return true;
}
void TevtPadraoQDR::SetSQLEvento() {}
void TevtPadraoQDR::SetCadastroInc() {
    FCadastroInc = {0};
}
void TevtPadraoQDR::SetDadosEmpresa(int prCodEmp, int) {
    FDadosEmpresa->BDCODEMPORIGINAL = prCodEmp;
}
void TevtPadraoQDR::AfterGravaXML() {}
void TevtPadraoQDR::AfterGravaXMLBanco() {}
void TevtPadraoQDR::BeforeGerarXML() {}
void TevtPadraoQDR::GravarExclusao(int) {}
void TevtPadraoQDR::DefineCamposMemoria() {}
void TevtPadraoQDR::AfterExecuteTabelas(TDAOFactory*) {}
void TevtPadraoQDR::BeforeExecuteTabelas(TDAOFactory*) {}
void TevtPadraoQDR::BeforeExecuteColCon(TDAOFactory*) {}
void TevtPadraoQDR::BeforeExecuteTerc(TDAOFactory*) {}
void TevtPadraoQDR::PreencheEvento(TKRH_ESOCIAL_TARQUIVOMGR*) {}
bool TevtPadraoQDR::GetGerouCol(const std::string&) {
    return false;
}
void TevtPadraoQDR::pLimpaGerouCol() {}
int TevtPadraoQDR::GetRefInicialDadoMensal() {
    return 0;
}
bool TevtPadraoQDR::ValidacaoDadoMensalouDiario(TComponent*) {
    return true;
}
bool TevtPadraoQDR::IsCampoTabelaPrincipal(TComponent*) {
    return false;
}

bool TevtPadraoQDR::ValidaCampos(int) {
    if (FTipoArquivoeSocial == taesS1000InfoEmpregador || FTipoArquivoeSocial == taesS1010TabRubrica)
        SetValuesValidationClass();
    PodeExecutarValidacoesAuditorConformeObrigatoriedade();
    return false;
}

void TevtPadraoQDR::SetValuesValidationClass() {}
std::string TevtPadraoQDR::GetDescricaoEvento() {
    return "";
}
void TevtPadraoQDR::SetDataEventoTabela(int) {}
void TevtPadraoQDR::SetDataEventoColCon() {}
void TevtPadraoQDR::SetaCompetencia() {}
void TevtPadraoQDR::DataEventoS2206() {}

// ---------------------------------------------------------------------------------------------
// Small services.

TCacheDadosEventos* TevtPadraoQDR::GetDadosCache() {
    if (FDadosCache == nullptr) {
        if (!wCriaDadosCache) wCriaDadosCache = std::make_unique<TCacheDadosEventos>(nullptr);
        FDadosCache = wCriaDadosCache.get();
    }
    return FDadosCache;
}

void TevtPadraoQDR::SetDadosCache(TCacheDadosEventos* Value) {
    // nullptr goes back to the own cache (made on the next use when there is none yet).
    FDadosCache = Value != nullptr ? Value : wCriaDadosCache.get();
}

void TevtPadraoQDR::AddInconsistencia(std::unique_ptr<TInconformidade> prObjInconf) {
    if (!prObjInconf) return;
    const std::string wCampo = prObjInconf->FCampo;
    FInconsistencias->AddObject(wCampo, prObjInconf.release());
}

void TevtPadraoQDR::ClearStringList(TStringList* Value) {
    pLimpaStringList(Value);
}

bool TevtPadraoQDR::GetIsTerceiro() {
    return FCodigoColaborador < 1 || FCodigoTerceiro > 0;
}

bool TevtPadraoQDR::IsPeriodico() {
    // S-1295 keeps the send-date floors of the kinds outside both phases.
    if (TTabelaEventoseSocial::EhFamilia(FTipoArquivoeSocial, TFamiliaEvento::fePeriodico) &&
        FTipoArquivoeSocial != taesS1295TotConting)
        return true;
    if (FTipoArquivoeSocial == taesS2299Deslig || FTipoArquivoeSocial == taesS2399TSVTermino)
        return DateOf(GetDataEvento()) >= DateOf(FDadosEmpresa->BDDATAINIPERIOD);
    return false;
}

bool TevtPadraoQDR::IsNaoPeriodico(bool prSituacoes) {
    switch (FTipoArquivoeSocial) {
        case taesS2210CAT:
        case taesS2220Monit:
        case taesS2230AfastTemp:
        case taesS2240ExpRisco:
        case taesS2241InsApo:
        case taesS2250AvPrevio:
        case taesS2298Reintegr:
        case taesS2260ConvInterm:
            return true;
        case taesS2299Deslig:
        case taesS2399TSVTermino:
            return DateOf(GetDataEvento()) < DateOf(FDadosEmpresa->BDDATAINIPERIOD);
        case taesS2190AdmPrelim:
        case taesS2200Admissao:
        case taesS2205AltCadastral:
        case taesS2206AltContratual:
        case taesS2300TSVInicio:
        case taesS2306TSVAltContr:
            return !prSituacoes;
        default:
            return false;
    }
}

bool TevtPadraoQDR::IsEventoManual() {
    const TComponent* wDono = Owner();
    if (wDono == nullptr || wDono->Owner() == nullptr) return false;
    return wDono->Owner()->ClassName() == cTelaGeracaoManual;
}

bool TevtPadraoQDR::IsRetificacaoEventosColetivos() {
    return Owner() != nullptr && Owner()->ClassName() == cTelaRetificacaoColetivos;
}

TInconsistencias_QDR* TevtPadraoQDR::GetMostrarInc() {
    return FNaoMostrarInc ? nullptr : FInconformidade;
}

TDateTime TevtPadraoQDR::GetDataNotaTecnica() {
    return EncodeDate(2019, 11, 11);
}
