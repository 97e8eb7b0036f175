// The manual event generator: the generator of a kind reached through the table of kinds and
// driven by its published properties and operations.
#include "uGerarEventoManual.h"

#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDRPackagesComponents/uDialogosQDR.h"
#include "QDRPackagesComponents/uInconsistencias_QDR.h"
#include "VCL/SysUtils.h"
#include "VCL/uRestaura.h"
#include "uArquivoEventos.h"
#include "uArquivoEventosGeradores.h"
#include "uFragmentosSQL.h"
#include "uStatusEventoeSocial.h"
#include "uTabelaEventoseSocial.h"
#include "uevtPadraoQDR.h"

namespace {

// An owner of this class gets the two-pass run of ExecutaPasses; every other owner gets a single
// pass.
const char* const cTelaGerarEventos = "TfrProcessoGerarEventos";
// This text is compared with the stored BDMOTIVO to tell a manual exclusion from other S-1020
// events, so a change here would stop older rows from matching.
const char* const cMotivoExclusaoManual = "Geração manual - Exclusão";

// An unset date gives 0 instead of being turned into a month.
int AnoMes(TDateTime prData) {
    return prData > 0 ? TDateTime_QDR::GetAnoMes(prData) : 0;
}

// The generator's environment; 0 before it read its company (a run that selected nothing).
int AmbienteDo(TevtPadraoQDR& prGerador) {
    return prGerador.GetObjectProp("Empresa") ? prGerador.TipoAmbiente() : 0;
}

}  // namespace

TGerarEvento::TGerarEvento(TComponent* AOwner) : TComponent(AOwner) {
    Publica();
}

TGerarEvento::~TGerarEvento() {
    // The findings list belongs to the caller, so it is detached before a generator still held
    // here is destroyed.
    if (FGerador) FGerador->SetInconsistencia(nullptr);
}

// Each published name reads and writes a field of this very object through a captured reference.
// The object must therefore stay where it is: the accessors of a copy would still reach the fields
// of the first one.
void TGerarEvento::Publica() {
    // The parameter is a reference to the field, so the lambdas that capture it stay valid after
    // this helper returns.
    auto wInt = [this](const char* n, int& c) {
        PublishProperty(
            n, [&c] { return Variant(c); }, [&c](const Variant& v) { c = v.AsInteger(); });
    };
    auto wBool = [this](const char* n, bool& c) {
        PublishProperty(
            n, [&c] { return Variant(c); }, [&c](const Variant& v) { c = v.AsBoolean(); });
    };
    auto wTexto = [this](const char* n, std::string& c) {
        PublishProperty(
            n, [&c] { return Variant(c); }, [&c](const Variant& v) { c = v.AsString(); });
    };
    auto wData = [this](const char* n, TDateTime& c) {
        // A null or empty value is stored as 0, the same "no date" that AnoMes tests for.
        PublishProperty(
            n, [&c] { return Variant::FromDate(c); },
            [&c](const Variant& v) { c = v.IsNullOrEmpty() ? 0 : v.AsDateTime(); });
    };
    PublishProperty(
        "Evento", [this] { return Variant(static_cast<int>(Evento)); },
        [this](const Variant& v) {
            // The number is checked before the cast, so Evento can hold nothing outside the
            // enumeration: -1 raises the exception, and SNenhum is the highest value accepted.
            const int i = v.AsInteger();
            if (i < 0 || i > static_cast<int>(TEvento::SNenhum))
                throw Exception("Evento inválido para a geração manual: " + v.AsString() + ".");
            Evento = static_cast<TEvento>(i);
        });
    wBool("Delete", Delete);
    wBool("GerouEventoBanco", GerouEventoBanco);
    wInt("TipoAmbiente", TipoAmbiente);
    // The empty setter makes this name read-only; the value is asked from GetCodigoUltimoEvento at
    // each read.
    PublishProperty("CodigoEvento", [this] { return Variant(GetCodigoUltimoEvento()); }, {});
    wBool("SomenteValidacaoAudGerarManual", SomenteValidacaoAudGerarManual);
    wBool("GerarEventosComInconsistencias", GerarEventosComInconsistencias);
    wBool("ApresentaMsgDlgAutonomos", ApresentaMsgDlgAutonomos);
    // The names matter as much as the fields: CopiaPropriedades looks a value up under the name
    // the generator uses. A name that is not published here, and has no special case in
    // GetValuePropertyClassGerarEvento, is not copied.
    for (auto [n, c] : std::initializer_list<std::pair<const char*, int*>>{{"CodigoEmpresa", &CodigoEmpresa},
                                                                           {"CodigoColaborador", &CodigoColaborador},
                                                                           {"CodigoTerceiro", &CodigoTerceiro},
                                                                           {"ReferenciaCalculo", &ReferenciaCalculo},
                                                                           {"CodCentroCusto", &CodCentroCusto},
                                                                           {"CodTpcc", &CodTpcc},
                                                                           {"CodVerba", &CodVerba},
                                                                           {"CodigoPlano", &CodigoPlano},
                                                                           {"CodigoCargo", &CodigoCargo},
                                                                           {"CodigoHorario", &CodigoHorario},
                                                                           {"CodProcesso", &CodProcesso},
                                                                           {"ChaveCAT", &ChaveCAT},
                                                                           {"ChaveASO", &ChaveASO},
                                                                           {"ChavePPP", &ChavePPP},
                                                                           {"ChaveTreinamento", &ChaveTreinamento},
                                                                           {"ChaveProcRT", &ChaveProcRT},
                                                                           {"ChaveEToxic", &ChaveEToxic},
                                                                           {"CodigoCAT", &CodigoCAT},
                                                                           {"CodigoASO", &CodigoASO},
                                                                           {"NovaValidadeRefFim", &NovaValidadeRefFim},
                                                                           {"_TpRubrInversa", &_TpRubrInversa}})
        wInt(n, *c);
    for (auto [n, c] :
         std::initializer_list<std::pair<const char*, TDateTime*>>{{"DataEvento", &DataEvento},
                                                                   {"DataEfeito", &DataEfeito},
                                                                   {"DataTermino", &DataTermino},
                                                                   {"DataAfastamento", &DataAfastamento},
                                                                   {"DataReintegracao", &DataReintegracao}})
        wData(n, *c);
    for (auto [n, c] :
         std::initializer_list<std::pair<const char*, std::string*>>{{"CodConvocacao", &CodConvocacao},
                                                                     {"NumeroProcessoRT", &NumeroProcessoRT},
                                                                     {"TetoRemunRubrica", &TetoRemunRubrica},
                                                                     {"EvtRemun", &EvtRemun},
                                                                     {"EvtPgtos", &EvtPgtos},
                                                                     {"EvtAqProd", &EvtAqProd},
                                                                     {"EvtComProd", &EvtComProd},
                                                                     {"EvtInfoComplPer", &EvtInfoComplPer},
                                                                     {"EvtContratAvNP", &EvtContratAvNP},
                                                                     {"EvtIndExcApur1250", &EvtIndExcApur1250},
                                                                     {"EvtTransDCTFWEB", &EvtTransDCTFWEB}})
        wTexto(n, *c);
    for (auto [n, c] :
         std::initializer_list<std::pair<const char*, bool*>>{{"ApuracaoAnual", &ApuracaoAnual},
                                                              {"Cancelamento", &Cancelamento},
                                                              {"AumentoADC", &AumentoADC},
                                                              {"ForcarInclusao", &ForcarInclusao},
                                                              {"RegerandoEvento", &RegerandoEvento},
                                                              {"AltPosteriores", &AltPosteriores},
                                                              {"GeraVerbaProcesso", &GeraVerbaProcesso},
                                                              {"NaoMostrarInc", &NaoMostrarInc},
                                                              {"NaoVerificarInc", &NaoVerificarInc},
                                                              {"NaoMostrarBarra", &NaoMostrarBarra},
                                                              {"NaoExportarAgregados", &NaoExportarAgregados},
                                                              {"MostrarIncCadastro", &MostrarIncCadastro},
                                                              {"ProcessoAuditor", &ProcessoAuditor},
                                                              {"GerarFAPEvtTabEstab", &GerarFAPEvtTabEstab},
                                                              {"IncVerbaNegat", &IncVerbaNegat},
                                                              {"GerarCNPJProp", &GerarCNPJProp},
                                                              {"NExcluirDependentes", &NExcluirDependentes},
                                                              {"NaoVincular", &NaoVincular}})
        wBool(n, *c);
    PublishObjectProperty(
        "Inconsistencias", [this] { return static_cast<TObject*>(Inconsistencias); },
        [this](TObject* o) { Inconsistencias = dynamic_cast<TInconsistencias_QDR*>(o); });
}

void TGerarEvento::GerarEvento() {
    // Delete selects which half of the table row is used: the exclusion class, properties and
    // methods, or the others.
    FMotivo = Delete ? TMotivoEvento::dsExclusao : TMotivoEvento::dsOutros;
    // This overrides whatever the caller published under the same name, and it stays true after
    // the run.
    GeraVerbaProcesso = true;
    ProcessClass();
}

void TGerarEvento::DeletarEvento() {
    // The exclusion half of the row is chosen here without touching Delete. The S-1020 steps in
    // BeforeGerarEvento and AfterGerarEvento test Delete, so they run only if the caller has set
    // it too.
    FMotivo = TMotivoEvento::dsExclusao;
    ProcessClass();
}

// The order is fixed: the row decides which generator is created, and the last step takes its
// property and method names from that same row.
void TGerarEvento::ProcessClass() {
    FLinha = TTabelaGerarEventoManual::Linha(Evento);
    SetClassGenerateOrDelete();
    SetClassEventValuesGeneric();
}

void TGerarEvento::SetClassGenerateOrDelete() {
    // A generator of an earlier run is dropped first, so each early return below leaves none, and
    // SetClassEventValuesGeneric then ends without doing anything.
    FGerador.reset();
    // A row that carries another event means the table has no entry for this one.
    if (FLinha.FEvento != Evento) return;
    const TTipoArquivoeSocial wClasse =
        FMotivo == TMotivoEvento::dsExclusao ? FLinha.FClasseExclusao : FLinha.FClasseOutros;
    if (wClasse == taesNenhum) return;
    // No class in the row ends quietly, but a class without a factory raises an exception, since
    // the event was meant to be generated.
    const TEventoeSocial* e = TTabelaEventoseSocial::PorTipo(wClasse);
    if (!e || !e->Fabrica)
        throw Exception("O gerador do evento " + TTabelaGerarEventoManual::Codigo(Evento) +
                        " não está disponível nesta instalação.");
    FGerador.reset(TTabelaEventoseSocial::CriarGerador(wClasse, this));
}

// Most names are read from the published property of the same name. The cases before that cover
// names that differ between the two sides, values that depend on the pass, and names that must not
// be copied. An empty Variant means "leave the generator's own value".
Variant TGerarEvento::GetValuePropertyClassGerarEvento(const std::string& prProperty, int prIndexLacoGerar) const {
    const bool wTela = Owner() && Owner()->ClassName() == cTelaGerarEventos;
    if (prProperty == "ReferenciaCalculo" || prProperty == "Referencia") return Variant(ReferenciaCalculo);
    // The generator's name differs from the field's, so the value comes from ChaveTreinamento.
    if (prProperty == "CodTreinamento") return Variant(ChaveTreinamento);
    // For the generation screen the first pass is the audit one, so index 0 gives true whatever
    // the field holds; other owners pass on their own field.
    if (prProperty == "ProcessoAuditor") return Variant(wTela ? prIndexLacoGerar == 0 : ProcessoAuditor);
    if (prProperty == "SomenteValidacaoAudGerarManual") return Variant(prIndexLacoGerar == 0);
    // These are results of the run, objects, or values this class handles itself. Names that are
    // not published also end here, which keeps GetPropValue from being asked for them.
    if (prProperty == "Evento" || prProperty == "CodigoEvento" || prProperty == "Inconsistencias" ||
        prProperty == "TipoAmbiente" || prProperty == "GerouEventoBanco" || prProperty == "ChaveTreinamento" ||
        !HasProperty(prProperty))
        return Variant();
    return GetPropValue(prProperty);
}

void TGerarEvento::CopiaPropriedades(const std::vector<std::string>& prNomes) {
    for (const std::string& n : prNomes) {
        if (n.empty()) continue;
        // The list is an object and cannot travel as a Variant, so it is handed over by reference.
        // The generator's name is singular while the published one here is plural.
        if (n == "Inconsistencia" && FGerador->HasObjectProperty(n)) {
            FGerador->SetObjectProp(n, Inconsistencias);
            continue;
        }
        if (!FGerador->HasProperty(n)) {
            // A name the generator does not know is reported as a finding and skipped; the
            // remaining names are still copied.
            if (Inconsistencias) Inconsistencias->Add_Erro("Propriedade " + n + "Não existe ");
            continue;
        }
        const Variant v = GetValuePropertyClassGerarEvento(n, 0);
        // A name without a source (CodigoEvento) leaves the generator's value as it is.
        if (!v.IsNullOrEmpty()) FGerador->SetPropValue(n, v);
    }
}

// The generation screen runs the methods twice, first to validate and then to generate, with a
// question in between if findings came up. Other owners, and callers that ask for a single pass,
// run them once and generate directly.
void TGerarEvento::ExecutaPasses(const std::vector<std::string>& prMetodos, const std::vector<Variant>& prArgumentos,
                                 bool prUmaPassagem) {
    auto wExecuta = [&] {
        for (const std::string& m : prMetodos)
            if (!m.empty()) FGerador->InvokeMethod(m, prArgumentos);
    };
    const bool wTela = Owner() && Owner()->ClassName() == cTelaGerarEventos;
    if (!wTela || prUmaPassagem) {
        // CopiaPropriedades reads its values with index 0 and may have set this to true, so it has
        // to be turned off before a run that is meant to generate.
        FGerador->SetSomenteValidacaoAudGerarManual(false);
        if (DadosCache) FGerador->SetDadosCache(DadosCache);
        wExecuta();
        return;
    }
    for (int wPasso = 0; wPasso < 2; ++wPasso) {
        // Pass 0 validates with both flags true; pass 1 sets them to false and generates.
        FGerador->SetSomenteValidacaoAudGerarManual(wPasso == 0);
        FGerador->SetProcessoAuditor(wPasso == 0);
        FGerador->SetDataEvento(DataEvento);
        wExecuta();
        // The question comes only after the first pass, with at least one finding and environment
        // 1. Otherwise the loop moves on, which after pass 0 means generating without asking.
        if (wPasso > 0 || !Inconsistencias || Inconsistencias->Count() == 0 || AmbienteDo(*FGerador) != 1) continue;
        // The flag stays true only while each caption starts with the self-employed text. With one
        // such finding and one of another kind it turns false, and the general question is asked.
        bool wSoAutonomos = true;
        for (int i = 0; i < Inconsistencias->Count(); ++i)
            if (Inconsistencias->getItemObjeto(i)->Caption().rfind("Autônomo com inconsistência", 0) != 0)
                wSoAutonomos = false;
        if (!wSoAutonomos) {
            const int r = MessageDlgQDR(
                "^Existe inconformidade do tipo erro para este evento no \r^Auditor "
                "^eSocial.\r^Deseja gerá-lo mesmo assim?",
                mtConfirmation, {mbYes, mbNo}, 0);
            // Leaving here skips the second pass, so the validation has run but the generating
            // pass has not.
            if (r == mrNo) return;
        } else {
            // The answer is asked once and kept in two published fields. Later runs of this object
            // reuse it, and a caller going through many events can read it and set it on another
            // object.
            if (!ApresentaMsgDlgAutonomos) {
                GerarEventosComInconsistencias =
                    MessageDlgQDR(
                        "^Existe(m) inconformidade(s) para o(s) autônomo(s) selecionado(s).\r^Deseja "
                        "gerá-lo(s) mesmo assim?",
                        mtConfirmation, {mbYes, mbNo}, 0) == mrYes;
                ApresentaMsgDlgAutonomos = true;
            }
            if (!GerarEventosComInconsistencias) return;
        }
    }
}

void TGerarEvento::SetClassEventValuesGeneric() {
    const bool wExclusao = FMotivo == TMotivoEvento::dsExclusao;
    // These are references into FLinha, so the row must not be loaded again until the run has
    // ended.
    const auto& wPropriedades = wExclusao ? FLinha.FPropriedadesExclusao : FLinha.FPropriedadesOutros;
    const auto& wMetodos = wExclusao ? FLinha.FMetodosExecExclusao : FLinha.FMetodosExecOutros;
    const auto& wArgumentos = wExclusao ? FLinha.FMetodoParamExclusao : FLinha.FMetodoParamOutros;
    if (!FGerador) return;
    // The generator never keeps nor frees the caller's findings list.
    TAoSair wLibera([this] {
        // This runs on every way out, exceptions included. The list is detached before the
        // generator goes, and whatever is needed from the generator must be read before the end of
        // this method.
        FGerador->SetInconsistencia(nullptr);
        FGerador.reset();
    });
    CopiaPropriedades(wPropriedades);
    // A refusal creates no event, so the result is set to false and AfterGerarEvento is not
    // reached.
    if (!BeforeGerarEvento()) {
        GerouEventoBanco = false;
        return;
    }
    try {
        // The S-3000/S-3500 exclusion has no audit to validate first: a validation pass would
        // already exclude. It runs once, for every owner.
        ExecutaPasses(wMetodos, wArgumentos, wExclusao && FLinha.FClasseExclusao != FLinha.FClasseOutros);
        // Both results are copied while the generator still exists, because callers read them from
        // this object after it has been released.
        GerouEventoBanco = FGerador->GerouEventonaTabela();
        TipoAmbiente = AmbienteDo(*FGerador);
    } catch (...) {
        if (GerouEventoBanco) AfterGerarEvento();
        throw;
    }
    if (GerouEventoBanco) AfterGerarEvento();
}

bool TGerarEvento::GetEmpresaAtivaESocial() {
    TSQLMGRPool q;
    q->CommandTextParams("select BDSITUACAOESOCIAL from TEMPRESAS where BDCODEMP = ?", {Variant(CodigoEmpresa)},
                         eaNone);
    // The company must have a row with a status above 0. A missing row counts as inactive, just
    // like a status of 0.
    if (!q->IsEmpty() && q->FN("BDSITUACAOESOCIAL").AsInteger() > 0) return true;
    // The refusal is explained only if the caller supplied a list; the false result is the same
    // either way.
    if (Inconsistencias)
        Inconsistencias->Add_Erro("Empresa: " + std::to_string(CodigoEmpresa) +
                                  ". Está inativa no eSocial, por favor verificar \"Cadastros\" -> \"Empresas\" -> "
                                  "aba \"Folha\" -> aba \"eSocial\" -> campo \"Situação\".");
    return false;
}

bool TGerarEvento::BeforeGerarEvento() {
    // With a claim key the answer depends on the repercussion rows alone, and the check of the
    // company's status is not made. An S-2501 without a key follows the general path below.
    if (Evento == TEvento::S2501 && ChaveProcRT > 0) {
        // Payments whose repercussion (2, 4 or 5) is reported in the S-2500 alone.
        if (TSQLMGRPool::ExisteLinha("select first 1 1 from KRH_EMP_TRECLAMATORIA_VINC V join KRH_EMP_TRECLAMATORIA R "
                                     "on R.BDCODEMP = V.BDCODEMP and R.BDCODRT = V.BDCODRT where V.BDCODEMP = ? "
                                     "and V.BDCODRT = ? and V.BDCODREPERCPROC in (2, 4, 5)",
                                     {Variant(CodigoEmpresa), Variant(ChaveProcRT)})) {
            MessageDlgQDR(
                "Para a repercusão 2, 4 e 5 no lançamento do ^S-2500 (tela consolidação), não deve ser "
                "gerado ^S-2501, por esse motivo o evento não será gerado.\r\r^Verifique a opção "
                "selecionada.",
                mtInformation, {mbOK}, 0);
            return false;
        }
        return true;
    }
    if (!GetEmpresaAtivaESocial()) return false;
    // Only the deletion of an S-1020 needs a further test: there must be an event to delete, in
    // the month of DataEvento and for the same tax unit.
    if (!(Delete && Evento == TEvento::S1020)) return true;
    try {
        ArquivoEventos::TFiltroEvento f;
        f.Tipo = taesS1020TabLotacao;
        f.Empresa = CodigoEmpresa;
        f.Colunas = {{"BDREFARQ", Variant(AnoMes(DataEvento))}};
        f.Status = {TStatusEvento::seAEnviar, TStatusEvento::seEnviado, TStatusEvento::seIntegrado};
        // The coalesce keeps rows without a reason. In SQL a null compared with <> is not true, so
        // those rows would otherwise drop out and the deletion would be refused.
        f.Condicao = "coalesce(EVT.BDMOTIVO, '') <> ?";
        f.ParametrosCondicao = {Variant(std::string(cMotivoExclusaoManual))};
        // The tax unit: a taker's centre and type, or the company's own (no type).
        if (CodTpcc != 0) {
            f.Colunas.emplace_back("BDCODCENTRO", Variant(CodCentroCusto));
            f.Colunas.emplace_back("BDCODTPCC", Variant(CodTpcc));
        } else {
            // The added text has no placeholder of its own, so the single parameter set above
            // still matches the condition. Null and 0 both stand for the company's own unit.
            f.Condicao += " and coalesce(EVT.BDCODTPCC, 0) = 0";
        }
        return ArquivoEventos::Existe(f);
    } catch (const std::exception&) {
        // A failed query counts as "no event found", so the deletion does not go ahead.
        return false;
    }
}

// After an S-1020 was deleted, the code stored for the tax unit is cleared, but only once no live
// event is left. SetClassEventValuesGeneric calls this only when an event was written, and does
// not use the result.
bool TGerarEvento::AfterGerarEvento() {
    if (!(Delete && Evento == TEvento::S1020)) return true;
    try {
        // The newest S-1020 row of the tax unit per month; the unit still has a live event
        // when one of them is not this manual exclusion.
        const bool wVivo = ArquivoEventos::LotacaoViva(CodigoEmpresa, CodCentroCusto, CodTpcc, cMotivoExclusaoManual);
        // If the newest row of 202403 is the manual exclusion but that of 202401 is not, the unit
        // is still alive through 202401 and its code stays.
        return wVivo ? false : UpdateS1020();
    } catch (const std::exception&) {
        return false;
    }
}

// The code is cleared where the tax unit keeps it: in the row of the centre and type when CodTpcc
// is set, otherwise in the company's own row. This is the same split that BeforeGerarEvento uses
// to find the event.
bool TGerarEvento::UpdateS1020() {
    try {
        TSQLMGRPool q;
        if (CodTpcc != 0)
            q->CommandTextParams(
                "update KRH_BASE_TCUSTOM set BDCODLOTACAO = null where BDCODCENTRO = ? and BDCODTPCC = ?",
                {Variant(CodCentroCusto), Variant(CodTpcc)}, eaExecute);
        else
            q->CommandTextParams("update TEMPRESAS set BDCODLOTACAO = null where BDCODEMP = ?",
                                 {Variant(CodigoEmpresa)}, eaExecute);
        return true;
    } catch (const std::exception&) {
        // A database error ends as false and is not raised, so the event already written is still
        // reported as generated.
        return false;
    }
}
