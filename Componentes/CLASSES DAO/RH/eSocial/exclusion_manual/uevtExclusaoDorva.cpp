// Exclusion of archived eSocial events (S-3000): selection, row handling and the document.
#include "uevtExclusaoDorva.h"

#include <memory>

#include "ModuloEnlace/uZipBlob.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDRPackagesComponents/uInconsistencias_QDR.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "QDRPackagesComponents/uTravaBanco.h"
#include "QDReSocial2PackagesComponents/Uevtexclusao_1_2.h"
#include "uArquivoEventos.h"
#include "uArquivoEventosGeradores.h"
#include "uGravacaoArquivoExclusao.h"
#include "uKRH_ESOCIAL_INCONFORMIDADESDBMGR.h"
#include "uStatusEventoeSocial.h"
#include "uTabelaEventoseSocial.h"
#include "uTextoChaveExclusao.h"

namespace {

// Event-row statuses, always handed to SQL as parameters.
constexpr int cStatusAEnviar = ValorStatus(TStatusEvento::seAEnviar);
constexpr int cStatusIntegrado = ValorStatus(TStatusEvento::seIntegrado);
constexpr int cStatusAExcluir = ValorStatus(TStatusEvento::seAExcluir);
constexpr int cStatusExcluido = ValorStatus(TStatusEvento::seExcluido);
constexpr int cStatusAguardandoCadastro = ValorStatus(TStatusEvento::seAguardandoCadastro);

// AtualizaMotivo searches for these texts whole to know that a row is already marked. Each must
// stay shorter than cTamanhoMotivo, because the room left for the old reason is an unsigned
// subtraction that would wrap.
const char* const cAguardandoS3000 = " - Evento excluído aguardando S-3000.";
const char* const cAguardandoS3500 = " - Evento excluído aguardando S-3500.";
// Counted in characters, not bytes: accented letters take two bytes in UTF-8 and still count as
// one.
const size_t cTamanhoMotivo = 100;

int C(TTipoArquivoeSocial t) {
    return static_cast<int>(t);
}

TTipoArquivoeSocial T(int c) {
    return IntToTipoArquivoeSocial(c);
}

// The kind of a BDCODTIPO; taesNenhum for a number no kind has.
TTipoArquivoeSocial TipoOuNenhum(int c) {
    // The range test comes before the conversion, so a number read from a row or typed by a caller
    // never reaches T() outside the table of kinds.
    return c >= 0 && c < cQuantidadeTiposArquivoeSocial ? T(c) : taesNenhum;
}

// The statuses a selection takes: never sent, sent, integrated, selected, to exclude, waiting.
const std::vector<TStatusEvento> cStatusSelecionaveis{TStatusEvento::seAEnviar,   TStatusEvento::seEnviado,
                                                      TStatusEvento::seIntegrado, TStatusEvento::seSelecionado,
                                                      TStatusEvento::seAExcluir,  TStatusEvento::seAguardandoCadastro};

// The event-file row prCodigo of company prEmpresa.
ArquivoEventos::TFiltroEvento DaLinha(int prEmpresa, int prCodigo) {
    // The company is part of the filter, so a code that belongs to another company finds nothing.
    // Callers add further columns to the same filter, as the delete in GerarEventoExclusao does
    // with the status.
    ArquivoEventos::TFiltroEvento f;
    f.Empresa = prEmpresa;
    f.Colunas = {{"BDCODIGO", Variant(prCodigo)}};
    return f;
}

// The person's rows: a third party's by his code (BDCODTER), a worker's by his without one (a
// third party and a worker may share a code).
void FiltrarPessoa(ArquivoEventos::TFiltroEvento& prFiltro, bool prTerceiro, int prCodigo) {
    if (prTerceiro)
        prFiltro.Colunas.emplace_back("BDCODTER", Variant(prCodigo));
    else
        prFiltro.Pessoa = ArquivoEventos::TPessoaEvento{prCodigo, 0};
}

// Opens the data layer's select on q.
void Abrir(TSQLMGRPool& q, const ArquivoEventos::TConsultaEvento& prConsulta) {
    q->CommandTextParams(prConsulta.Texto, prConsulta.Parametros, eaNone);
}

// Company prEmpresa's exclusions (S-3000, S-3500) that still stand.
ArquivoEventos::TFiltroEvento ExclusoesVivas(int prEmpresa) {
    // An exclusion that was itself excluded or replaced no longer counts, so the event it named
    // can be excluded again. ExclusaoDaLinha and ExclusaoManualDoRecibo both start from this
    // filter and therefore agree on what still stands.
    ArquivoEventos::TFiltroEvento f;
    f.Empresa = prEmpresa;
    f.Tipo = taesS3000Exclusao;
    f.OutrosTipos = {taesS3500ExcProcTrab};
    f.StatusFora = {TStatusEvento::seExcluido, TStatusEvento::seSubstituido, TStatusEvento::seExcluidoAposIntegracao,
                    TStatusEvento::seSubstituidoPendente, TStatusEvento::seSubstituidoEmTransmissao};
    return f;
}

// The code of a standing exclusion of the archived row prExcluido; 0 when none.
int ExclusaoDaLinha(int prEmpresa, int prExcluido) {
    // Finds the exclusion through the link BDEVTEXCLUIDO, newest code first. An exclusion stored
    // without a link is not found here; ExclusaoManualDoRecibo covers that case.
    ArquivoEventos::TFiltroEvento f = ExclusoesVivas(prEmpresa);
    f.Colunas = {{"BDEVTEXCLUIDO", Variant(prExcluido)}};
    TSQLMGRPool q;
    Abrir(q, ArquivoEventos::Consulta(f, "EVT.BDCODIGO", "EVT.BDCODIGO desc", true));
    return q->IsEmpty() ? 0 : q->FN("BDCODIGO").AsInteger();
}

// The code of a standing exclusion typed by hand (linked to no row) whose document cancels
// the receipt prRecibo; 0 when none. The receipt is only in the (compressed) document.
int ExclusaoManualDoRecibo(int prEmpresa, const std::string& prRecibo) {
    // The closing tag is part of the searched text, so a receipt that is only the beginning of a
    // longer one does not match.
    const std::string wProcurado = "<nrRecEvt>" + prRecibo + "</nrRecEvt>";
    ArquivoEventos::TFiltroEvento f = ExclusoesVivas(prEmpresa);
    // Linked exclusions are left out because ExclusaoDaLinha finds them by a plain column. Here
    // every remaining document has to be unzipped and searched, so callers try the link first.
    f.Condicao = "coalesce(EVT.BDEVTEXCLUIDO, 0) = 0";
    for (const auto& [wCodigo, wDocumento] : ArquivoEventos::Documentos(f, "EVT.BDCODIGO desc"))
        if (UnZipBlob(wDocumento).find(wProcurado) != std::string::npos) return wCodigo;
    return 0;
}

// Categories of workers without employment bond.
const std::vector<int> cCategoriasSemVinculo = {201, 202, 401, 410, 701, 711, 712, 721, 722, 723, 731,
                                                734, 738, 741, 751, 761, 771, 781, 901, 902, 903};

bool Contem(const std::vector<int>& prLista, int prValor) {
    for (const int v : prLista)
        if (v == prValor) return true;
    return false;
}

// Kinds whose exclusion identifies the worker by CPF.
bool TemCpfTrab(int c) {
    // The XML builders and the check in ExecuteManual share this test, so the worker is demanded
    // for the same kinds whose document carries a CPF.
    return TTabelaEventoseSocial::ExclusaoComCpf(TipoOuNenhum(c));
}

// "S-3000", or "S-3500" for the labour-court kinds.
std::string CodigoDaExclusao(int c) {
    // A kind without an exclusion of its own falls back to "S-3000", so the text built from it in
    // GravaDocumento is not left without a code.
    const TTipoArquivoeSocial t = TTabelaEventoseSocial::TipoDaExclusao(TipoOuNenhum(c));
    return TipoArquivoeSocialToStr(t == taesNenhum ? taesS3000Exclusao : t);
}

// A text cut to prCaracteres characters (UTF-8), on a character boundary.
std::string CortaCaracteres(const std::string& prTexto, size_t prCaracteres) {
    size_t n = 0, i = 0;
    for (; i < prTexto.size(); ++i) {
        // A byte of the form 10xxxxxx continues a character; any other byte starts one. The cut
        // happens when a new character would exceed the limit: "ação" cut to 2 stops at the first
        // byte of "ã" and returns "aç", which is 3 bytes.
        if ((static_cast<unsigned char>(prTexto[i]) & 0xC0) != 0x80) {
            if (n == prCaracteres) break;
            ++n;
        }
    }
    return prTexto.substr(0, i);
}

size_t QtdCaracteres(const std::string& prTexto) {
    // Counts the bytes that start a character, by the same test as CortaCaracteres, so the two can
    // be combined: "ação" has 6 bytes and counts 4.
    size_t n = 0;
    for (const char c : prTexto)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

std::string Data(TDateTime prData, const char* prFormato) {
    return FormatDateTime(prFormato, prData);
}

// "S-2200" for a kind with a code text, else its number.
std::string CodigoTipoTexto(int prCodTipo) {
    // Used in messages, where an unknown kind must still be identifiable: a number outside the
    // table, or a kind with an empty code text, appears as its number.
    if (prCodTipo < 0 || prCodTipo >= cQuantidadeTiposArquivoeSocial) return std::to_string(prCodTipo);
    const std::string w = TipoArquivoeSocialToStr(IntToTipoArquivoeSocial(prCodTipo));
    return w.empty() ? std::to_string(prCodTipo) : w;
}

bool SoDigitos(const std::string& prTexto) {
    // An empty text is refused, so callers need no separate test. Only the ASCII digits 0 to 9
    // pass; signs and spaces do not.
    if (prTexto.empty()) return false;
    for (const char c : prTexto)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

TevtExclusaoDorva::TevtExclusaoDorva(TComponent* AOwner) : TevtPadraoQDR(AOwner) {
    FTipoArquivoeSocial = taesS3000Exclusao;
    FExclusaoAmbiente = false;
    FMostrarMensagemFechamento = true;
    // The settings a caller sets by name (the manual generator's event table).
    const auto wInt = [this](const char* prNome, int* prCampo) {
        PublishProperty(
            prNome, [prCampo] { return Variant(*prCampo); },
            [prCampo](const Variant& v) { *prCampo = v.IsNullOrEmpty() ? 0 : v.AsInteger(); });
    };
    const auto wBool = [this](const char* prNome, bool* prCampo) {
        PublishProperty(
            prNome, [prCampo] { return Variant(*prCampo); },
            [prCampo](const Variant& v) { *prCampo = !v.IsNullOrEmpty() && v.AsBoolean(); });
    };
    const auto wData = [this](const char* prNome, TDateTime* prCampo) {
        PublishProperty(
            prNome, [prCampo] { return Variant::FromDate(*prCampo); },
            [prCampo](const Variant& v) { *prCampo = v.IsNullOrEmpty() ? 0 : v.AsDateTime(); });
    };
    wInt("CodigoCAT", &FChaveCAT);
    wInt("CodigoASO", &FChaveASO);
    wInt("CodigoPPP", &FChavePPP);
    wInt("CodigoConvocacao", &FCodigoConvocacao);
    wData("DataAfastamento", &FDataAfastamento);
    wInt("Referencia", &FReferencia);
    wData("DataReintegracao", &FDataReintegracao);
    wBool("NExcluirDependentes", &FNExcluirDependentes);
    wBool("NaoVincular", &FNaoVincular);
    wBool("ExclusaoAmbiente", &FExclusaoAmbiente);
    wBool("MostrarMensagemFechamento", &FMostrarMensagemFechamento);
    // The manual generator excludes the stored events of one kind (its event code as the
    // argument) through this operation; what could not be done goes to its findings list.
    PublishMethod("ExecuteViaTelaGerarManual", [this](const std::vector<Variant>& a) {
        // Without the kind there is nothing to select by, so the call ends with an exception
        // before any row is touched.
        if (a.empty() || a[0].IsNullOrEmpty())
            throw Exception("Exclusão pela geração manual sem o tipo do evento a excluir.");
        // FItens keeps growing over the life of the object. Remembering its size limits the loop
        // below to the results of this call, so findings of an earlier call are not reported
        // twice.
        const size_t wAntes = FItens.size();
        Execute(IntToTipoArquivoeSocial(a[0].AsInteger()));
        for (size_t i = wAntes; i < FItens.size(); ++i) {
            // Only a stored exclusion document counts as a generated event; rows deleted or merely
            // marked as excluded do not set the flag.
            if (FItens[i].Acao == TAcaoExclusao::aeExcluido) SetGerouEventonaTabela(true);
            if (FItens[i].Acao == TAcaoExclusao::aeNaoFeito && FInconformidade)
                FInconformidade->Add_Erro(FItens[i].Texto);
        }
        return Variant();
    });
    // The framework's exclusion services reach the exclusion of a kind by name.
    PublishMethod("Execute", [this](const std::vector<Variant>& a) {
        if (a.empty())
            Execute();
        else
            Execute(IntToTipoArquivoeSocial(a[0].AsInteger()));
        return Variant();
    });
    // Published with an empty setter: together with TextoNaoFeitos it lets a caller that knows
    // this object only by property names read what failed, without access to the item list.
    PublishProperty("TemNaoFeitos", [this] { return Variant(TemNaoFeitos()); }, {});
    PublishProperty("TextoNaoFeitos",
                    [this] {
                        std::string w;
                        // Joins the texts of the failed items with one space between them; with no
                        // failure the result is an empty text.
                        for (const TItemExclusao& i : FItens)
                            if (i.Acao == TAcaoExclusao::aeNaoFeito) w += (w.empty() ? "" : " ") + i.Texto;
                        return Variant(w);
                    },
                    {});
}

TevtPadraoQDR* TevtExclusaoDorva::Criar(TComponent* prOwner) {
    // Hands out a new object typed as the base generator. ExecuteFolhasPosteriores relies on the
    // real class being TevtExclusaoDorva when it casts the result back.
    return new TevtExclusaoDorva(prOwner);
}

std::string TevtExclusaoDorva::TextoTipoEvento(int prCodTipo) {
    const TTipoArquivoeSocial t = TipoOuNenhum(prCodTipo);
    // An empty text means that the kind cannot be excluded. GerarEventoExclusao and ExecuteManual
    // test for it before they build a document, so the document's event type is never blank.
    return TTabelaEventoseSocial::TipoDaExclusao(t) == taesNenhum ? "" : TipoArquivoeSocialToStr(t);
}

bool TevtExclusaoDorva::TemNaoFeitos() const {
    for (const TItemExclusao& i : FItens)
        if (i.Acao == TAcaoExclusao::aeNaoFeito) return true;
    return false;
}

void TevtExclusaoDorva::AddItem(int prCodigo, int prTipo, TAcaoExclusao prAcao, const std::string& prTexto,
                                int prExclusao) {
    // Every outcome of the class goes through here, and later steps decide by it:
    // GerarEventoExclusao looks for aeNaoFeito among the dependents' items before it goes on. A
    // kind number outside the table is stored as taesNenhum.
    TItemExclusao i;
    i.Codigo = prCodigo;
    i.Tipo = prTipo >= 0 && prTipo < cQuantidadeTiposArquivoeSocial ? T(prTipo) : taesNenhum;
    i.Acao = prAcao;
    i.CodigoExclusao = prExclusao;
    i.Texto = prTexto;
    FItens.push_back(i);
}

bool TevtExclusaoDorva::GetEmpresaAtivaESocial() {
    TSQLMGRPool q;
    q->CommandTextParams("select BDSITUACAOESOCIAL from TEMPRESAS where BDCODEMP = ?", {Variant(FCodigoEmpresa)},
                         eaNone);
    // A company without a row counts as not taking part, like one whose situation is below 1.
    const bool w = !q->IsEmpty() && q->FN("BDSITUACAOESOCIAL").AsInteger() >= 1;
    // Besides answering, the method switches off the closing message for a company that does not
    // take part.
    if (!w) FMostrarMensagemFechamento = false;
    return w;
}

TVersaoeSocial TevtExclusaoDorva::GetVersaoeSocial() {
    // Chooses between the two XML builders; the stored documents are otherwise handled alike.
    return EhLayout_1_2() ? layout_eSocial_1_2 : layout_eSocial_1_3;
}

// True means free: no row of the company that is integrated, or was excluded after integration,
// points to prCodigo through BDEVENTOVINC. A linked row that was only prepared or sent does not
// hold the event back.
bool TevtExclusaoDorva::EventoNReferenciado(int prCodigo) {
    ArquivoEventos::TFiltroEvento f;
    f.Empresa = FCodigoEmpresa;
    f.Colunas = {{"BDEVENTOVINC", Variant(prCodigo)}};
    f.Status = {TStatusEvento::seIntegrado, TStatusEvento::seExcluidoAposIntegracao};
    return !ArquivoEventos::Existe(f);
}

int TevtExclusaoDorva::ExclusaoGravada(int prCodigo) {
    // The link is tried first because it needs one query. Only without it is the row's receipt
    // read and searched for in the hand-typed exclusions. Returns the exclusion's code, 0 when
    // none stands.
    if (const int w = ExclusaoDaLinha(FCodigoEmpresa, prCodigo)) return w;
    TSQLMGRPool q;
    Abrir(q, ArquivoEventos::Consulta(DaLinha(FCodigoEmpresa, prCodigo), "EVT.BDRECIBO"));
    const std::string wRecibo = q->IsEmpty() ? std::string() : Trim(q->FN("BDRECIBO").AsString());
    // An event without a receipt cannot have been named by a hand-typed exclusion, so the
    // documents are not opened.
    return wRecibo.empty() ? 0 : ExclusaoManualDoRecibo(FCodigoEmpresa, wRecibo);
}

int TevtExclusaoDorva::ExclusaoDoRecibo(const std::string& prRecibo) {
    const std::string wRecibo = Trim(prRecibo);
    // An empty receipt would match each row that has none, so it ends here.
    if (wRecibo.empty()) return 0;
    // Several rows may carry the same receipt. Their codes are gathered first, so that the select
    // is finished before ExclusaoDaLinha opens one of its own for each code.
    std::vector<int> wLinhas;
    {
        ArquivoEventos::TFiltroEvento f;
        f.Empresa = FCodigoEmpresa;
        f.Colunas = {{"BDRECIBO", Variant(wRecibo)}};
        TSQLMGRPool q;
        Abrir(q, ArquivoEventos::Consulta(f, "EVT.BDCODIGO"));
        for (q->First(); !q->Eof(); q->Next()) wLinhas.push_back(q->FN("BDCODIGO").AsInteger());
    }
    // Any linked exclusion decides; the documents of the hand-typed ones are searched only when
    // none of the rows has one.
    for (const int l : wLinhas)
        if (const int w = ExclusaoDaLinha(FCodigoEmpresa, l)) return w;
    return ExclusaoManualDoRecibo(FCodigoEmpresa, wRecibo);
}

std::string TevtExclusaoDorva::RecursoTrava(int prCodigoEmpresa) {
    // The company is part of the lock's name, so users of different companies do not wait for each
    // other. Code that must exclude ExecuteManual has to use exactly this name.
    return "esocial.geracao." + TipoArquivoeSocialToIntStr(taesS3000Exclusao) + "." + std::to_string(prCodigoEmpresa);
}

std::vector<TevtExclusaoDorva::TLinhaSelecionada> TevtExclusaoDorva::SelecionaPorCodigo(int prCodigo) {
    // The row's own kind is read along with it and governs the later steps. The kind passed to
    // Execute is not compared with it and appears only in the message for a code that was not
    // found.
    ArquivoEventos::TFiltroEvento f = DaLinha(FCodigoEmpresa, prCodigo);
    // A row already excluded or replaced is not in this list, so asking for it again yields no
    // line and Execute reports it.
    f.Status = cStatusSelecionaveis;
    TSQLMGRPool q;
    Abrir(q, ArquivoEventos::Consulta(f, "EVT.BDCODIGO, EVT.BDSTATUS, EVT.BDEVENTOVINC, EVT.BDCODTIPO",
                                      "EVT.BDDATARETORNO desc, EVT.BDHORARETORNO desc"));
    std::vector<TLinhaSelecionada> w;
    for (q->First(); !q->Eof(); q->Next())
        w.push_back({q->FN("BDCODIGO").AsInteger(), q->FN("BDSTATUS").AsInteger(), q->FN("BDEVENTOVINC").AsInteger(),
                     q->FN("BDCODTIPO").AsInteger()});
    return w;
}

// Returns the middle part of the event key: the registration number for kinds whose keys are built
// with it, else the CPF without punctuation. It must give the same text the generator used, or
// CondicaoDaChave finds nothing.
std::string TevtExclusaoDorva::InfoColaborador(int prTipo) {
    TSQLMGRPool q;
    const bool wMatricula = TTabelaEventoseSocial::ChaveDoGeradorComMatricula(TipoOuNenhum(prTipo));
    if (wMatricula) {
        q->CommandTextParams(
            "select COL.BDMATRICULA, COL.BDMATRICULASEMVINC, coalesce(COL.BDCONTRCOL, 0) as BDCONTRCOL, (" +
                LinhaEmVigorSQL("F.BDCATEGORIAESOCIAL", "KRHF_EMP_TCOLCON_FGTSGPS", "F", "BDREFCOL",
                                "F.BDCODEMP = COL.BDCODEMP and F.BDCODCOL = COL.BDCODCOL", "?") +
                ") as BDCATEGORIAESOCIAL from KRH_EMP_TCOLCON COL where COL.BDCODEMP = ? and COL.BDCODCOL = ?",
            {Variant(FReferencia > 0 ? FReferencia : 999912), Variant(FCodigoEmpresa), Variant(FCodigoColaborador)},
            eaNone);
        const int wCategoria = q->FN("BDCATEGORIAESOCIAL").AsInteger();
        // Categories 901 and 401, and workers with a contract, are identified by the registration
        // number kept for workers without bond. A worker of category 101 with BDCONTRCOL 0 gets
        // BDMATRICULA.
        if (wCategoria == 901 || wCategoria == 401 || q->FN("BDCONTRCOL").AsInteger() != 0)
            return Trim(q->FN("BDMATRICULASEMVINC").AsString());
        return Trim(q->FN("BDMATRICULA").AsString());
    }
    q->CommandTextParams(
        "select coalesce(nullif(trim(DOC.BDCPFCOL), ''), COL.BDCPFCOL) as BDCPFCOL from KRH_EMP_TCOLCON COL left join "
        "KRH_EMP_TCOLCON_DOC DOC on DOC.BDCODEMP = COL.BDCODEMP and DOC.BDCODCOL = COL.BDCODCOL where COL.BDCODEMP = ? "
        "and COL.BDCODCOL = ?",
        {Variant(FCodigoEmpresa), Variant(FCodigoColaborador)}, eaNone);
    return SemPontuacao(q->FN("BDCPFCOL").AsString());
}

bool TevtExclusaoDorva::SelecaoPorTipoPossivel(TTipoArquivoeSocial prTipoEvt) {
    // Checks that the settings are enough to build a key before CondicaoDaChave does so. Each
    // refusal leaves an aeNaoFeito item that tells the clerk what to supply, so an empty selection
    // is not mistaken for success.
    const int c = C(prTipoEvt);
    const TSelecaoExclusao wSelecao = TTabelaEventoseSocial::SelecaoExclusao(prTipoEvt);
    const bool wPorMes = wSelecao == TSelecaoExclusao::sxMes || wSelecao == TSelecaoExclusao::sxColaboradorEMes;
    const bool wComColaborador = wSelecao != TSelecaoExclusao::sxMes;
    // Tested first: wComColaborador is also true for this value, and the clerk would otherwise be
    // asked for a worker that would not help.
    if (wSelecao == TSelecaoExclusao::sxNenhuma) {
        AddItem(
            0, c, TAcaoExclusao::aeNaoFeito,
            "O evento " + TipoArquivoeSocialToStr(prTipoEvt) +
                " não tem seleção pela chave: nenhum evento foi selecionado. Informe o código do evento a excluir.");
        return false;
    }
    if (wComColaborador && FCodigoColaborador <= 0) {
        AddItem(0, c, TAcaoExclusao::aeNaoFeito,
                "Para excluir o " + TipoArquivoeSocialToStr(prTipoEvt) +
                    " pela chave, informe o colaborador (ou o código do evento): nenhum evento foi selecionado.");
        return false;
    }
    // A kind selected by worker and month passes both this test and the one above, so it needs
    // both settings.
    if (wPorMes && FDataEvento <= 0) {
        AddItem(0, c, TAcaoExclusao::aeNaoFeito,
                "Para excluir o " + TipoArquivoeSocialToStr(prTipoEvt) +
                    " pela chave, informe o mês do evento: nenhum evento foi selecionado.");
        return false;
    }
    // The health-and-safety kinds are keyed by their entry: without it no key can match.
    struct TChaveDoTipo {
        TTipoArquivoeSocial Tipo;
        int Chave;
        const char* Nome;
    };
    const TChaveDoTipo wChavesDoTipo[] = {
        {taesS2210CAT, FChaveCAT, "da CAT"},
        {taesS2220Monit, FChaveASO, "do ASO"},
        {taesS2240ExpRisco, FChavePPP, "da condição ambiental"},
        {taesS2221Toxic, FChaveEToxic, "do exame toxicológico"},
        {taesS2260ConvInterm, FCodigoConvocacao, "da convocação"},
    };
    // An entry key of 0 would produce a well-formed key that belongs to no entry. The test applies
    // to the matching kind alone, so an S-2200 runs without any of these keys.
    for (const TChaveDoTipo& k : wChavesDoTipo)
        if (k.Tipo == prTipoEvt && k.Chave <= 0) {
            AddItem(0, c, TAcaoExclusao::aeNaoFeito,
                    "O " + TipoArquivoeSocialToStr(prTipoEvt) + " se seleciona pela chave " + k.Nome +
                        ": informe a chave " + k.Nome + " (ou o código do evento); nenhum evento foi selecionado.");
            return false;
        }
    return true;
}

TevtExclusaoDorva::TCondicaoChave TevtExclusaoDorva::CondicaoDaChave(TTipoArquivoeSocial prTipoEvt,
                                                                     const std::string& prId) {
    const std::string& ID = prId;
    const std::string E = std::to_string(FCodigoEmpresa);
    // For S-2205 in company 7 the prefix is "S2205_7_"; the hyphen is dropped because the stored
    // keys have none.
    const std::string P = StrTran(TipoArquivoeSocialToStr(prTipoEvt), "-", "") + "_" + E + "_";
    const TDateTime D = FDataEvento;
    // A key compared whole (=) or as an exact prefix (starting with): the user's registration
    // number never acts as a pattern, so "12" never meets "123".
    TCondicaoChave w;
    auto Igual = [&](const std::string& k) {
        w.Condicao = "BDCHAVE = ?";
        w.Chaves = {Variant(k)};
    };
    // The callers end the prefix with an underscore: "S2205_7_12_" matches the keys of number 12
    // and not those beginning "S2205_7_123_".
    auto Prefixo = [&](const std::string& k) {
        w.Condicao = "BDCHAVE starting with ?";
        w.Chaves = {Variant(k)};
    };
    // The kinds keyed by a day: that day's key, or every key of the worker without a day.
    auto PorDia = [&](const std::string& k, TDateTime d) {
        if (d > 0) {
            // With number 123 and 5 March 2024 the whole key is "S2205_7_123_05032024".
            Igual(k + Data(d, "ddmmyyyy"));
        } else {
            Prefixo(k);
            // Tells SelecionaPorTipo that the prefix spans several days, so that it can narrow the
            // rows to FReferencia.
            w.DiasDoMes = true;
        }
    };
    switch (prTipoEvt) {
        case taesS1200Remun:
            // Two keys are accepted, one ending in the year and month and one in the year alone,
            // so that one selection covers monthly and annual payrolls. Without a date each
            // payroll key of the worker matches.
            if (D > 0) {
                w.Condicao = "BDCHAVE in (?, ?)";
                w.Chaves = {Variant(P + ID + "_" + std::to_string(TDateTime_QDR::GetAnoMes(D))),
                            Variant(P + ID + "_" + std::to_string(TDateTime_QDR::GetAno(D)))};
            } else {
                Prefixo(P + ID + "_");
            }
            break;
        case taesS1210Pgtos:
        case taesS1250AqProd:
        case taesS1260ComProd:
            // The key holds company and month without the worker: "S1210_7_032024". When a worker
            // is set, SelecionaPorTipo narrows the rows through f.Colaborador.
            // SelecaoPorTipoPossivel demands the date for kinds selected by month.
            Igual(P + Data(D, "mmyyyy"));
            break;
        case taesS1280InfoComplPer:
            // When the kind is selected by month only, prId arrives empty and the key has two
            // underscores in a row.
            Igual(P + ID + "_" + Data(D, "mmyyyy"));
            break;
        case taesS2190AdmPrelim: {
            TSQLMGRPool q;
            q->CommandTextParams("select BDDATAADMPREL from KRH_EMP_TCOL_ADMPREL where BDCODEMP = ? and BDCODCOL = ?",
                                 {Variant(FCodigoEmpresa), Variant(FCodigoColaborador)}, eaNone);
            // The day is that of the stored preliminary admission, not the event date set by the
            // caller. When it is null the selection widens to all keys of the worker.
            PorDia(P + ID + "_", q->FN("BDDATAADMPREL").IsNull() ? 0 : q->FN("BDDATAADMPREL").AsDateTime());
            break;
        }
        case taesS2200Admissao:
            // Compared whole, since this key has no day: a prefix without a closing underscore
            // would let number 12 meet 123.
            Igual(P + ID);
            break;
        case taesS2205AltCadastral:
        case taesS2206AltContratual:
        case taesS2306TSVAltContr:
            PorDia(P + ID + "_", D);
            break;
        case taesS2230AfastTemp:
            // The date of the absence takes precedence; the event date serves when no absence date
            // was set.
            PorDia(P + ID + "_", FDataAfastamento > 0 ? FDataAfastamento : D);
            break;
        case taesS2210CAT:
            // This kind and the next three carry the entry's code between the worker and the day.
            // For CAT 45 of number 123 the key begins "S2210_7_123_45_", so two entries of the
            // same day stay apart.
            PorDia(P + ID + "_" + std::to_string(FChaveCAT) + "_", D);
            break;
        case taesS2220Monit:
            PorDia(P + ID + "_" + std::to_string(FChaveASO) + "_", D);
            break;
        case taesS2240ExpRisco:
            PorDia(P + ID + "_" + std::to_string(FChavePPP) + "_", D);
            break;
        case taesS2221Toxic:
            PorDia(P + ID + "_" + std::to_string(FChaveEToxic) + "_", D);
            break;
        case taesS2298Reintegr:
            // Only the reintegration date counts here; the event date is not a substitute, and
            // without the former all the worker's keys of this kind match.
            PorDia(P + ID + "_", FDataReintegracao);
            break;
        case taesS2260ConvInterm:
            Igual(P + ID + "_" + std::to_string(FCodigoConvocacao));
            break;
        case taesS2250AvPrevio:
            Prefixo(P + ID + "_");
            // Rows marked as cancellations are left out; coalesce makes a row with no mark count
            // as not cancelled.
            w.Condicao += " and coalesce(BDCANCELAMENTO, 'FALSE') = 'FALSE'";
            break;
        default:  // S-2299, S-2300, S-2399: every key of the worker
            Prefixo(P + ID + "_");
            break;
    }
    return w;
}

std::vector<TevtExclusaoDorva::TLinhaSelecionada> TevtExclusaoDorva::SelecionaPorTipo(TTipoArquivoeSocial prTipoEvt) {
    std::vector<TLinhaSelecionada> w;
    if (!SelecaoPorTipoPossivel(prTipoEvt)) return w;
    const int c = C(prTipoEvt);
    // A kind selected by month alone skips the worker query and passes an empty identification.
    const bool wComColaborador = TTabelaEventoseSocial::SelecaoExclusao(prTipoEvt) != TSelecaoExclusao::sxMes;
    const TCondicaoChave k = CondicaoDaChave(prTipoEvt, wComColaborador ? InfoColaborador(c) : std::string());
    // No kind: no rows (the filter would take every kind).
    if (prTipoEvt == taesNenhum) return {};
    ArquivoEventos::TFiltroEvento f;
    f.Empresa = FCodigoEmpresa;
    f.Tipo = prTipoEvt;
    f.Condicao = k.Condicao;
    f.ParametrosCondicao = k.Chaves;
    f.Status = cStatusSelecionaveis;
    // With a worker set, the filter applies to the row as well as to the key, which matters for
    // keys that do not name him.
    f.Colaborador = FCodigoColaborador > 0 ? FCodigoColaborador : 0;
    // Applied only when the key was an open prefix. With an exact day the key already settles
    // which row is meant, and the reference could only contradict it.
    if (k.DiasDoMes && FReferencia > 0) f.Colunas = {{"BDREFARQ", Variant(FReferencia)}};
    TSQLMGRPool q;
    Abrir(q, ArquivoEventos::Consulta(f, "EVT.BDCODIGO, EVT.BDSTATUS, EVT.BDEVENTOVINC, EVT.BDCODTIPO",
                                      "EVT.BDDATARETORNO desc, EVT.BDHORARETORNO desc"));
    for (q->First(); !q->Eof(); q->Next())
        w.push_back({q->FN("BDCODIGO").AsInteger(), q->FN("BDSTATUS").AsInteger(), q->FN("BDEVENTOVINC").AsInteger(),
                     q->FN("BDCODTIPO").AsInteger()});
    return w;
}

// Checks the company, selects rows and hands them to TrataLinhas. Nothing is returned: the outcome
// of each row, and each refusal, is left in FItens.
void TevtExclusaoDorva::Execute(TTipoArquivoeSocial prTipoEvt) {
    if (!GetEmpresaAtivaESocial()) {
        AddItem(0, C(prTipoEvt), TAcaoExclusao::aeNaoFeito,
                "A empresa " + std::to_string(FCodigoEmpresa) + " não participa do eSocial: nada foi excluído.");
        return;
    }
    // An explicit event code takes precedence over the selection by key, and the settings that
    // form the key are then not required.
    if (FCodigoEvento > 0) {
        const std::vector<TLinhaSelecionada> w = SelecionaPorCodigo(FCodigoEvento);
        if (w.empty())
            AddItem(FCodigoEvento, C(prTipoEvt), TAcaoExclusao::aeNaoFeito,
                    "O evento de código " + std::to_string(FCodigoEvento) +
                        " não existe nesta empresa ou não está numa situação que se exclua.");
        TrataLinhas(w, prTipoEvt);
        return;
    }
    TrataLinhas(SelecionaPorTipo(prTipoEvt), prTipoEvt);
}

// Decides for each row in this order: already marked to exclude, exclusion already stored, free to
// exclude, or held by a later event. The order matters, since an exclusion must not be written for
// a row handled by an earlier case.
void TevtExclusaoDorva::TrataLinhas(const std::vector<TLinhaSelecionada>& prLinhas, TTipoArquivoeSocial prTipoEvt) {
    for (const TLinhaSelecionada& l : prLinhas) {
        if (l.Status == cStatusAExcluir) {
            // With FNaoVincular set such a row is left exactly as it is, and no item is recorded
            // for it.
            if (FNaoVincular) continue;
            ArquivoEventos::Atualizar(DaLinha(FCodigoEmpresa, l.Codigo), {{"BDSTATUS", Variant(cStatusExcluido)}});
            AddItem(l.Codigo, l.Tipo, TAcaoExclusao::aeMarcadoExcluido, "marcado como excluído antes do envio");
            continue;
        }
        // Keeps a repeated run from storing a second exclusion for the same event; the item
        // carries the code of the one that stands.
        if (const int wExclusao = ExclusaoGravada(l.Codigo)) {
            AddItem(l.Codigo, l.Tipo, TAcaoExclusao::aeJaExcluido,
                    "a exclusão deste evento já está gravada (evento " + std::to_string(wExclusao) + ")", wExclusao);
            continue;
        }
        if (EventoNReferenciado(l.Codigo)) {
            GerarEventoExclusao(l.Codigo);
            continue;
        }
        // The event cannot go while an integrated one refers to it. The waiting text is written on
        // the row unless FNaoVincular asks for no marking; the item is recorded either way.
        if (!FNaoVincular) AtualizaMotivo(l.Codigo, l.EventoVinc, l.Tipo);
        AddItem(l.Codigo, l.Tipo, TAcaoExclusao::aeAguardando,
                "um evento posterior integrado se refere a ele: aguardando a exclusão desse evento");
        (void)prTipoEvt;
    }
}

void TevtExclusaoDorva::AtualizaMotivo(int prCodigo, int prEventoVinc, int prTipo) {
    const TTipoArquivoeSocial wTipo = TipoOuNenhum(prTipo);
    // The waiting text must name the exclusion event that the kind really uses, so it is chosen by
    // TipoDaExclusao and not by the caller.
    const bool wS3500 = TTabelaEventoseSocial::TipoDaExclusao(wTipo) == taesS3500ExcProcTrab;
    const std::string wTexto = wS3500 ? cAguardandoS3500 : cAguardandoS3000;
    // The linked event is marked too, but only for kinds where it waits along. Otherwise -1 fills
    // the placeholder, since the condition below expects three parameters.
    const int wVinc = (prEventoVinc > 0 && TTabelaEventoseSocial::VinculadoAguardaExclusao(wTipo)) ? prEventoVinc : -1;
    // The rows are copied out before any update, so the select is not open while the rows it reads
    // are changed.
    std::vector<std::pair<int, std::string>> wLinhas;
    {
        ArquivoEventos::TFiltroEvento f;
        f.Empresa = FCodigoEmpresa;
        f.Status = {TStatusEvento::seIntegrado};
        // Takes the event itself, its linked event and those that name it as their origin, limited
        // to integrated rows by the status filter.
        f.Condicao = "EVT.BDCODIGO = ? or EVT.BDCODIGO = ? or EVT.BDCODEVENTOORIG = ?";
        f.ParametrosCondicao = {Variant(prCodigo), Variant(wVinc), Variant(prCodigo)};
        TSQLMGRPool q;
        Abrir(q, ArquivoEventos::Consulta(f, "EVT.BDCODIGO, EVT.BDMOTIVO"));
        for (q->First(); !q->Eof(); q->Next())
            wLinhas.emplace_back(q->FN("BDCODIGO").AsInteger(), q->FN("BDMOTIVO").AsString());
    }
    for (const auto& [wCodigo, wMotivo] : wLinhas) {
        // Makes a second call harmless: a reason that already holds the text is left alone.
        if (wMotivo.find(wTexto) != std::string::npos) continue;
        // The old reason is shortened, never the waiting text. The S-3000 text has 37 characters,
        // so up to 63 characters of the old reason remain within the limit of 100.
        const std::string wNovo = CortaCaracteres(wMotivo, cTamanhoMotivo - QtdCaracteres(wTexto)) + wTexto;
        ArquivoEventos::Atualizar(DaLinha(FCodigoEmpresa, wCodigo), {{"BDMOTIVO", Variant(wNovo)}});
    }
}

// Gathers what the document says about the employer. Each block has its own query whose scope ends
// before the next one begins.
TevtExclusaoDorva::TEmpregadorExclusao TevtExclusaoDorva::DadosEmpregador(int prCodEmp, int prReferencia) {
    TEmpregadorExclusao d;
    std::string wCnpj, wAuxCaepf, wTipoCaepf, wAux;
    {
        TSQLMGRPool q;
        q->CommandTextParams("select BDCNPJEMP, BDDOCAUXILIARCAEPF, BDTIPOCAEPF from TEMPRESAS where BDCODEMP = ?",
                             {Variant(prCodEmp)}, eaNone);
        wCnpj = q->FN("BDCNPJEMP").AsString();
        wAuxCaepf = q->FN("BDDOCAUXILIARCAEPF").AsString();
        wTipoCaepf = q->FN("BDTIPOCAEPF").AsString();
    }
    {
        TSQLMGRPool q;
        // Must come before the select: the view returns the company's data for the reference set
        // on the query. With reference 0 no reference is set.
        if (prReferencia > 0) q->SetCompentencia(prReferencia);
        q->CommandTextParams("select BDCODNATJUR, BDDOCAUXILIAR from VW_TEMPRESAS_REF where BDCODEMP = ?",
                             {Variant(prCodEmp)}, eaNone);
        d.NatJur = Trim(q->FN("BDCODNATJUR").AsString());
        wAux = q->FN("BDDOCAUXILIAR").AsString();
    }
    {
        TSQLMGRPool q;
        q->CommandTextParams("select BDOPCAOESOCIAL from KRH_ESOCIAL_TFASEAMENTO where BDCODEMP = ?",
                             {Variant(prCodEmp)}, eaNone);
        d.OpcaoESocial = q->FN("BDOPCAOESOCIAL").AsInteger();
    }
    {
        TSQLMGRPool q;
        // Fills the field when the company is listed as an SCP of another one. Should several be
        // listed, the lowest company code wins, so the choice is repeatable.
        q->CommandTextParams(
            "select first 1 E.BDCNPJEMP from TEMPRESAS_SCP S join TEMPRESAS E on E.BDCODEMP = S.BDCODEMP where "
            "S.BDCODEMPSCP = ? order by S.BDCODEMP",
            {Variant(prCodEmp)}, eaNone);
        d.CNPJSocioOstensivo = SemPontuacao(q->FN("BDCNPJEMP").AsString());
    }
    // Type 4 uses the auxiliary document outright. For other types it is used only when both
    // auxiliary fields contain digits; if either is empty the CNPJ is taken. Type 1 with a
    // document but no BDDOCAUXILIARCAEPF therefore gives the CNPJ.
    if (fSohNumeros(wTipoCaepf) == "4")
        d.Inscricao = SemPontuacao(wAux);
    else if (fSohNumeros(wAux).empty() || fSohNumeros(wAuxCaepf).empty())
        d.Inscricao = SemPontuacao(wCnpj);
    else
        d.Inscricao = SemPontuacao(wAux);
    return d;
}

bool TevtExclusaoDorva::GravaDocumento(TComponent* prOwner, const std::string& prXML, int prTipoExcluido,
                                       int prCodColaborador, int prReferencia, int prExcluido,
                                       const std::string& prMotivo, TDateTime prDataEvento, bool prParado, bool prAnual,
                                       bool prPendenteCadastro, bool prTerc, int prCodigoItem) {
    // The list is created as owner of its objects, so wDocumento is freed with it and must not be
    // deleted here.
    TStringList wLote(true);
    auto* wDocumento = new TStringList();
    // The XML declaration is put in front at this point, so prXML is expected without one.
    wDocumento->Add("<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + prXML);
    // The entry's name carries kind, company, person, reference and excluded row to the storing
    // routine. An excluded row of 0 means an exclusion linked to no event.
    wLote.AddObject(
        TTextoChaveExclusao::Exclusao(T(prTipoExcluido), FCodigoEmpresa, prCodColaborador, prReferencia, prExcluido),
        wDocumento);
    const std::vector<TEntradaGravadaArquivo> w =
        GravarArquivoExclusao(prOwner, &wLote, prMotivo, T(prTipoExcluido), false, true, prDataEvento, prParado,
                              prAnual, prPendenteCadastro, prTerc);
    // One document went in, so only the first result is read. An empty result gives false without
    // an item; a refusal gives false and records its reason.
    if (w.empty()) return false;
    if (!w[0].Recusa.empty()) {
        AddItem(prCodigoItem, prTipoExcluido, TAcaoExclusao::aeNaoFeito, w[0].Recusa);
        return false;
    }
    const std::string wTipo = CodigoDaExclusao(prTipoExcluido);
    AddItem(prCodigoItem, prTipoExcluido, TAcaoExclusao::aeExcluido,
            wTipo + " gravado (evento " + std::to_string(w[0].Codigo) + ", chave " + w[0].Chave + ", situação " +
                std::to_string(w[0].Status) + ")",
            w[0].Codigo);
    return true;
}

// Excludes one event. A row that was never sent is deleted; for a sent one with a receipt the
// dependents go first, then the document is built and stored. Each expected refusal leaves an
// aeNaoFeito item and ends the method, which is how a calling GerarEventoExclusao learns that a
// dependent failed.
void TevtExclusaoDorva::GerarEventoExclusao(int prEventoOriginal) {
    int wCodCol = 0, wCodTer = 0, wTipo = 0, wStatus = 0, wRef = 0, wVinc = 0;
    std::string wRecibo;
    TDateTime wDataEvento = 0, wDataEnviar = 0;
    bool wAnual = false;
    {
        TSQLMGRPool q;
        Abrir(q,
              ArquivoEventos::Consulta(DaLinha(FCodigoEmpresa, prEventoOriginal),
                                       "EVT.BDCODIGO, EVT.BDCODCOL, EVT.BDRECIBO, EVT.BDREFARQ, EVT.BDCODTIPO, "
                                       "EVT.BDSTATUS, EVT.BDDATAEVENTO, EVT.BDDATAENVIAREVT, EVT.BDCODTER, "
                                       "EVT.BDEVENTOVINC, coalesce(EVT.BDAPURACAOANUAL, 'FALSE') as BDAPURACAOANUAL"));
        if (q->IsEmpty()) return;
        wCodCol = q->FN("BDCODCOL").AsInteger();
        wCodTer = q->FN("BDCODTER").AsInteger();
        wRecibo = Trim(q->FN("BDRECIBO").AsString());
        wRef = q->FN("BDREFARQ").AsInteger();
        wTipo = q->FN("BDCODTIPO").AsInteger();
        wStatus = q->FN("BDSTATUS").AsInteger();
        wDataEvento = q->FN("BDDATAEVENTO").IsNull() ? 0 : q->FN("BDDATAEVENTO").AsDateTime();
        wDataEnviar = q->FN("BDDATAENVIAREVT").IsNull() ? 0 : q->FN("BDDATAENVIAREVT").AsDateTime();
        wVinc = q->FN("BDEVENTOVINC").AsInteger();
        wAnual = Trim(q->FN("BDAPURACAOANUAL").AsString()) == "TRUE";
    }
    (void)wDataEnviar;
    // Never sent (to send, or waiting for the worker's registration): nothing to cancel at the
    // government, the row goes (its document with it).
    if (wStatus == cStatusAEnviar || wStatus == cStatusAguardandoCadastro) {
        try {
            ArquivoEventos::TFiltroEvento f = DaLinha(FCodigoEmpresa, prEventoOriginal);
            // The status just read becomes part of the delete's filter, so a row that another
            // process has sent in the meantime is not matched.
            f.Colunas.emplace_back("BDSTATUS", Variant(wStatus));
            ArquivoEventos::Apagar(f);
            AddItem(prEventoOriginal, wTipo, TAcaoExclusao::aeApagado, "apagado (o evento não tinha sido enviado)");
        } catch (const Exception& e) {
            AddItem(prEventoOriginal, wTipo, TAcaoExclusao::aeNaoFeito,
                    std::string("não foi possível apagar o evento, que continua gravado: ") + e.what());
        }
        return;
    }
    // The exclusion names the event by its receipt, and nothing here records a receipt later: a
    // sent event without one is refused, to be excluded again once its return is recorded.
    if (wRecibo.empty()) {
        AddItem(prEventoOriginal, wTipo, TAcaoExclusao::aeNaoFeito,
                "o evento foi enviado e ainda não tem recibo: só pode ser excluído depois que o recibo do eSocial "
                "for registrado");
        return;
    }
    // The person: the third party's row, else the worker's.
    bool wComoTerceiro = wCodTer > 0 && (wCodCol == 0 || wCodCol == wCodTer);
    // A row carrying both a worker and another third party is the third party's only when both
    // bear the same latest name; else it is the worker's.
    if (wCodTer > 0 && wCodCol > 0 && wCodCol != wCodTer) {
        TSQLMGRPool q;
        // RDB$DATABASE has exactly one row, so the two names come back side by side, with null for
        // one that is missing. The parameters follow the text: company, worker, reference, third
        // party.
        q->CommandTextParams(
            "select (" +
                LinhaEmVigorSQL("C.BDNOMCOL", "KRH_EMP_TCOLCON_CAD", "C", "BDREFCOL",
                                "C.BDCODEMP = ? and C.BDCODCOL = ?", "?") +
                ") as BDNOMCOL, (select first 1 T.BDNOMETER from TTERCEIRO_REF T where T.BDCODTER = ? order by "
                "T.BDREFEMP desc) as BDNOMETER from RDB$DATABASE",
            {Variant(FCodigoEmpresa), Variant(wCodCol),
             Variant(FReferencia > 0 ? FReferencia : (wRef > 0 ? wRef : 999912)), Variant(wCodTer)},
            eaNone);
        // A missing name on either side decides for the worker; two nulls do not count as equal
        // names.
        wComoTerceiro = !q->FN("BDNOMCOL").IsNull() && !q->FN("BDNOMETER").IsNull() &&
                        Trim(q->FN("BDNOMCOL").AsString()) == Trim(q->FN("BDNOMETER").AsString());
    }
    // Set before the dependents are looked up, because ExcluiEventosDependentes reads the worker
    // from this row when no worker was set.
    FCodigoExcluido = prEventoOriginal;
    if (!FNExcluirDependentes) {
        // Marks where the dependents' items begin, so that a failure recorded for an earlier,
        // unrelated row does not block this event.
        const size_t wAntes = FItens.size();
        ExcluiEventosDependentes(wTipo, wRef, wComoTerceiro ? wCodTer : 0);
        // The government refuses an admission's exclusion while one of its events stands.
        for (size_t i = wAntes; i < FItens.size(); ++i)
            if (FItens[i].Acao == TAcaoExclusao::aeNaoFeito) {
                AddItem(prEventoOriginal, wTipo, TAcaoExclusao::aeNaoFeito,
                        "não excluído: o evento " + std::to_string(FItens[i].Codigo) +
                            ", que depende dele, não pôde ser excluído");
                return;
            }
    }

    // Set only after the dependents: the recursion runs through these same members and leaves the
    // values of the last dependent in them. The XML builder reads the date and the reference for
    // the payroll period.
    FDataEventoExcluido = wDataEvento;
    FRefExcluido = wRef;
    FCodigoExcluido = prEventoOriginal;
    const TEmpregadorExclusao d = DadosEmpregador(FCodigoEmpresa, wRef);

    // The person's CPF: the third party's, else the worker's.
    std::string wCpf;
    bool wTerc = false;
    if (wComoTerceiro) {
        TSQLMGRPool q;
        q->CommandTextParams("select BDCPFMEITER, BDCGCTER from TTERCEIRO where BDCODTER = ?", {Variant(wCodTer)},
                             eaNone);
        const std::string wMei = SemPontuacao(q->FN("BDCPFMEITER").AsString());
        // The MEI's CPF is used when it has the full 11 digits; otherwise the third party's
        // general document number takes its place.
        wCpf = wMei.size() == 11 ? wMei : SemPontuacao(q->FN("BDCGCTER").AsString());
        // A third party without any digits in his document is not treated as one from here on:
        // wTerc stays false and the worker's CPF is read instead.
        wTerc = !fSohNumeros(wCpf).empty();
    }
    if (!wTerc) {
        TSQLMGRPool q;
        q->CommandTextParams(
            "select coalesce(nullif(trim(DOC.BDCPFCOL), ''), COL.BDCPFCOL) as BDCPFCOL from KRH_EMP_TCOLCON COL left "
            "join KRH_EMP_TCOLCON_DOC DOC on DOC.BDCODEMP = COL.BDCODEMP and DOC.BDCODCOL = COL.BDCODCOL where "
            "COL.BDCODEMP = ? and COL.BDCODCOL = ?",
            {Variant(FCodigoEmpresa), Variant(wCodCol)}, eaNone);
        wCpf = SemPontuacao(q->FN("BDCPFCOL").AsString());
    }

    const std::string wTpEvento = TextoTipoEvento(wTipo);
    // Reached for kinds that have no exclusion event. The item is needed so that the clerk sees
    // why nothing was stored.
    if (wTpEvento.empty()) {
        AddItem(prEventoOriginal, wTipo, TAcaoExclusao::aeNaoFeito,
                "o evento " + CodigoTipoTexto(wTipo) + " não se exclui pelo S-3000");
        return;
    }
    const std::string wXML = GetVersaoeSocial() == layout_eSocial_1_2
                                 ? GerarXML_eSocial_1_2(d.Inscricao, wTpEvento, wRecibo, d.CNPJSocioOstensivo, d.NatJur,
                                                        wCpf, d.OpcaoESocial, wTipo, wAnual)
                                 : GerarXML_eSocial_1_3(d.Inscricao, wTpEvento, wRecibo, d.CNPJSocioOstensivo, d.NatJur,
                                                        wCpf, d.OpcaoESocial, wTipo, wAnual);
    if (wXML.empty()) return;

    // An admission waits while the exclusion of the worker's preliminary registration (and of an
    // S-2300's changes) is still to be sent.
    bool wPendenteCadastro = false;
    // Empty for kinds whose exclusion waits for no other; the existence query is then skipped and
    // the row is not stored as pending.
    const std::vector<TTipoArquivoeSocial> wSeguram =
        TTabelaEventoseSocial::SeguramExclusaoDoInicio(TipoOuNenhum(wTipo));
    if (!wSeguram.empty()) {
        // The same person's: a third party's exclusions carry his code (BDCODTER).
        ArquivoEventos::TFiltroEvento f;
        f.Empresa = FCodigoEmpresa;
        FiltrarPessoa(f, wComoTerceiro, wComoTerceiro ? wCodTer : wCodCol);
        f.Tipo = taesS3000Exclusao;
        // Only exclusions still on their way hold this one back; once they have another status the
        // new row is stored without the pending mark.
        f.Status = {TStatusEvento::seAEnviar, TStatusEvento::seEnviado};
        f.ExclusaoDe = wSeguram;
        wPendenteCadastro = ArquivoEventos::Existe(f);
    }
    const std::string wMotivo = FExclusaoAmbiente ? "Geração manual - Exclusão" : "Exclusão";
    // Prefers the event's own person over the caller's setting, because a selection by code may
    // run with no worker set.
    const int wColTexto = wTerc ? wCodTer : (wCodCol > 0 ? wCodCol : FCodigoColaborador);
    // The exclusion row and the waiting text of the chain land together.
    TUnidadeTrabalho wUnidade;
    // With FNaoVincular the exclusion is stored with 0 as its excluded row. ExclusaoGravada then
    // recognises it through the receipt in the document and no longer through the link.
    if (!GravaDocumento(this, wXML, wTipo, wColTexto, wRef, FNaoVincular ? 0 : prEventoOriginal, wMotivo, wDataEvento,
                        wStatus != cStatusIntegrado, wAnual, wPendenteCadastro, wTerc, prEventoOriginal))
        return;
    AtualizaMotivo(prEventoOriginal, wVinc, wTipo);
    wUnidade.Confirmar();
}

// Excludes the events that cannot outlive the worker's initial event. Each one goes through
// GerarEventoExclusao, which may in turn look for dependents of its own.
void TevtExclusaoDorva::ExcluiEventosDependentes(int prTipoEvt, int prReferencia, int prTerceiro) {
    (void)prReferencia;
    const std::vector<TTipoArquivoeSocial> wTipos = TTabelaEventoseSocial::ExcluidosComInicio(TipoOuNenhum(prTipoEvt));
    if (wTipos.empty()) return;
    // The caller's worker comes first; without one he is read from the row being excluded, which
    // is why FCodigoExcluido must already be set.
    int wCol = FCodigoColaborador;
    if (wCol <= 0 && FCodigoExcluido > 0) {
        TSQLMGRPool q;
        Abrir(q, ArquivoEventos::Consulta(DaLinha(FCodigoEmpresa, FCodigoExcluido), "EVT.BDCODCOL"));
        wCol = q->FN("BDCODCOL").AsInteger();
    }
    ArquivoEventos::TFiltroEvento f;
    f.Empresa = FCodigoEmpresa;
    FiltrarPessoa(f, prTerceiro > 0, prTerceiro > 0 ? prTerceiro : wCol);
    f.Status = {TStatusEvento::seAEnviar, TStatusEvento::seEnviado, TStatusEvento::seIntegrado};
    // The filter takes one kind plus a list of others, so the list is split after its first
    // element; the emptiness test above makes front() valid.
    f.Tipo = wTipos.front();
    f.OutrosTipos.assign(wTipos.begin() + 1, wTipos.end());
    std::vector<int> wCodigos;
    {
        TSQLMGRPool q;
        // The latest return comes first, and the code breaks ties, so events are undone in the
        // reverse of the order in which they were accepted.
        Abrir(q, ArquivoEventos::Consulta(f, "EVT.BDCODIGO",
                                          "EVT.BDDATARETORNO desc, EVT.BDHORARETORNO desc, EVT.BDCODIGO desc"));
        // The codes are collected before the loop because each exclusion changes or deletes rows
        // of this same selection.
        for (q->First(); !q->Eof(); q->Next()) wCodigos.push_back(q->FN("BDCODIGO").AsInteger());
    }
    for (const int c : wCodigos) {
        // A dependent that already has a standing exclusion needs no second one, and one that
        // another event refers to is passed over.
        if (ExclusaoGravada(c) != 0) continue;
        if (EventoNReferenciado(c)) GerarEventoExclusao(c);
    }
}

std::string TevtExclusaoDorva::GerarXML_eSocial_1_2(const std::string& prNrInscEmpresa,
                                                    const std::string& prGetTpEvento, const std::string& prNrRecibo,
                                                    const std::string& prBDCNPJ_SO, const std::string& prBDCODNATJUR,
                                                    const std::string& prBDCPFCOL, int prBDOPCAOESOCIAL,
                                                    int prBDCODTIPO, bool prBDAPURACAOANUAL) {
    int wNatJur = 0;
    // Keeps only the digits, so "206-2" becomes 2062; an empty or unusable code becomes 0 instead
    // of raising an error.
    if (!TryStrToInt(fSohNumeros(prBDCODNATJUR), wNatJur)) wNatJur = 0;
    auto wDoc = Uevtexclusao_1_2::NeweSocial();
    auto* e = wDoc->Get_EvtExclusao();
    e->Set_Id(GetIdEventoClass(prNrInscEmpresa, wNatJur, prBDCNPJ_SO));
    e->Get_IdeEvento()->Set_TpAmb(prBDOPCAOESOCIAL);
    e->Get_IdeEvento()->Set_ProcEmi(1);
    e->Get_IdeEvento()->Set_VerProc(TKRH_ESOCIAL_INCONFORMIDADESMGR::GetVersaoDorva());
    e->Get_IdeEmpregador()->Set_TpInsc(GetTipoInscricaoEmpregador(prNrInscEmpresa));
    e->Get_IdeEmpregador()->Set_NrInsc(GetInscricaoEmpregador(prNrInscEmpresa, wNatJur, prBDCNPJ_SO));
    auto* i = e->Get_InfoExclusao();
    i->Set_TpEvento(prGetTpEvento);
    i->Set_NrRecEvt(prNrRecibo);
    // The worker's group is reached only for kinds identified by CPF. The payroll group below
    // follows the same pattern, governed by FolhaNaExclusao.
    if (TemCpfTrab(prBDCODTIPO)) i->Get_IdeTrabalhador()->Set_CpfTrab(SemPontuacao(prBDCPFCOL));
    const TFolhaNaExclusao wFolha =
        TTabelaEventoseSocial::FolhaNaExclusao(static_cast<TTipoArquivoeSocial>(prBDCODTIPO));
    if (wFolha != TFolhaNaExclusao::fxNenhuma) {
        if (wFolha == TFolhaNaExclusao::fxPeriodoEIndicador)
            i->Get_IdeFolhaPagto()->Set_IndApuracao(prBDAPURACAOANUAL ? 2 : 1);
        // The period comes from the caller's event date if set, else from the excluded row's
        // reference, else from that row's own date.
        const TDateTime wData = FDataEvento > 0 ? FDataEvento : FDataEventoExcluido;
        std::string wPer;
        if (FDataEvento <= 0 && FRefExcluido > 0)
            wPer = prBDAPURACAOANUAL ? std::to_string(FRefExcluido / 100) : GetCompetenciaToStringeSocial(FRefExcluido);
        else
            wPer = Data(wData, prBDAPURACAOANUAL ? "yyyy" : "yyyy-mm");
        i->Get_IdeFolhaPagto()->Set_PerApur(wPer);
    }
    return wDoc->GetXML();
}

std::string TevtExclusaoDorva::GerarXML_eSocial_1_3(const std::string& prNrInscEmpresa,
                                                    const std::string& prGetTpEvento, const std::string& prNrRecibo,
                                                    const std::string& prBDCNPJ_SO, const std::string& prBDCODNATJUR,
                                                    const std::string& prBDCPFCOL, int prBDOPCAOESOCIAL,
                                                    int prBDCODTIPO, bool prBDAPURACAOANUAL) {
    // Both layouts share one builder, and only the version in the schema's namespace is replaced.
    // A change to the 1.2 document therefore reaches 1.3 as well, and a field that belongs to one
    // version alone would need its own treatment.
    return StrTran(GerarXML_eSocial_1_2(prNrInscEmpresa, prGetTpEvento, prNrRecibo, prBDCNPJ_SO, prBDCODNATJUR,
                                        prBDCPFCOL, prBDOPCAOESOCIAL, prBDCODTIPO, prBDAPURACAOANUAL),
                   "/v_S_01_02_00", "/v_S_01_03_00");
}

std::string TevtExclusaoDorva::ConfereDadosManuais(const std::string& prRecibo, const std::string& prAno,
                                                   const std::string& prMes) {
    // Length and digits are tested before the comparison, which makes comparing texts equal to
    // comparing numbers: "1899" is below "1900". ExecuteManual later converts both texts with stoi
    // and relies on these checks.
    if (prAno.size() != 4 || !SoDigitos(prAno) || prAno < "1900")
        return "Ano inválido: \"" + prAno + "\" (informe o ano com quatro dígitos, AAAA).";
    // "3" is refused and "03" accepted, because the typed text goes into the document's period
    // unchanged.
    if (prMes.size() != 2 || !SoDigitos(prMes) || prMes < "01" || prMes > "12")
        return "Mês inválido: \"" + prMes + "\" (informe o mês com dois dígitos, de 01 a 12).";
    if (Trim(prRecibo).empty()) return "Informe o número do recibo do evento a excluir.";
    return "";
}

// Stores an exclusion typed by hand for an event that need not be in the event file. Unusable
// input raises an exception before anything is read or stored; a company outside eSocial, a busy
// lock or an existing exclusion leaves an aeNaoFeito item instead.
void TevtExclusaoDorva::ExecuteManual(TComponent* prOwner, int prCodigoEmpresa, int prCodColaborador, int prCodTipo,
                                      const std::string& prRecibo, const std::string& prAno, const std::string& prMes,
                                      int prChaveProcRT) {
    const std::string wErro = ConfereDadosManuais(prRecibo, prAno, prMes);
    if (!wErro.empty()) throw Exception("Exclusão manual não gravada: " + wErro);
    // A kind must allow manual exclusion and also have an event text; either failing leaves the
    // text empty and ends in the same message.
    const std::string wTpEvento =
        TTabelaEventoseSocial::TemExclusaoManual(TipoOuNenhum(prCodTipo)) ? TextoTipoEvento(prCodTipo) : "";
    if (wTpEvento.empty())
        throw Exception("Exclusão manual não gravada: o evento " + CodigoTipoTexto(prCodTipo) +
                        " não tem exclusão manual.");
    // Required only where the document names the worker's CPF, since the manual builder looks it
    // up by this code.
    if (TemCpfTrab(prCodTipo) && prCodColaborador <= 0)
        throw Exception("Exclusão manual não gravada: informe o colaborador do evento " + wTpEvento + ".");
    // The helpers called below, such as ExclusaoDoRecibo and GravaDocumento, take the company from
    // this member and not from the parameter.
    FCodigoEmpresa = prCodigoEmpresa;
    {
        TSQLMGRPool q;
        q->CommandTextParams("select BDSITUACAOESOCIAL from TEMPRESAS where BDCODEMP = ?", {Variant(prCodigoEmpresa)},
                             eaNone);
        if (q->IsEmpty() || q->FN("BDSITUACAOESOCIAL").AsInteger() < 1) {
            AddItem(0, prCodTipo, TAcaoExclusao::aeNaoFeito,
                    "A empresa " + std::to_string(prCodigoEmpresa) + " não participa do eSocial: nada foi excluído.");
            return;
        }
    }
    // The check and the store under the company's lock: a second user typing the same
    // exclusion meanwhile waits and then finds this one stored.
    TTravaBanco wTrava(RecursoTrava(prCodigoEmpresa));
    if (!wTrava.Adquirir()) {
        AddItem(0, prCodTipo, TAcaoExclusao::aeNaoFeito,
                "outro usuário está gravando exclusões da empresa " + std::to_string(prCodigoEmpresa) +
                    ": nada foi gravado. Grave a exclusão novamente quando ele terminar.");
        return;
    }
    // The search must come after the lock is held. It covers linked and hand-typed exclusions, and
    // the message names the one found with its kind and status.
    if (const int wExistente = ExclusaoDoRecibo(prRecibo)) {
        TSQLMGRPool q;
        Abrir(q, ArquivoEventos::Consulta(DaLinha(prCodigoEmpresa, wExistente), "EVT.BDCODTIPO, EVT.BDSTATUS"));
        AddItem(0, prCodTipo, TAcaoExclusao::aeNaoFeito,
                "já existe um " + CodigoTipoTexto(q->FN("BDCODTIPO").AsInteger()) + " gravado para o recibo " +
                    Trim(prRecibo) + " (evento " + std::to_string(wExistente) + ", situação " +
                    std::to_string(q->FN("BDSTATUS").AsInteger()) + "): nada foi gravado.",
                wExistente);
        return;
    }
    // The employer's data and the CPF are read for the session's reference, while the month typed
    // by the clerk describes only the excluded event.
    const int wRef = ContextoHost().WP_REFERENCIA;
    const TEmpregadorExclusao d = DadosEmpregador(prCodigoEmpresa, wRef);
    // The caller's owner is used for the storing routine when there is one, else this object.
    TComponent* wOwner = prOwner ? prOwner : this;
    const std::string wXML =
        GetVersaoeSocial() == layout_eSocial_1_2
            ? GerarXML_eSocial_1_2_Manual(wOwner, d.Inscricao, wTpEvento, Trim(prRecibo), d.CNPJSocioOstensivo,
                                          d.NatJur, prAno, prMes, prCodigoEmpresa, prCodColaborador, d.OpcaoESocial,
                                          prCodTipo, wRef, prChaveProcRT)
            : GerarXML_eSocial_1_3_Manual(wOwner, d.Inscricao, wTpEvento, Trim(prRecibo), d.CNPJSocioOstensivo,
                                          d.NatJur, prAno, prMes, prCodigoEmpresa, prCodColaborador, d.OpcaoESocial,
                                          prCodTipo, wRef, prChaveProcRT);
    // The excluded event's month dates the row (its reference and key), as a row excluded from
    // the file is dated by the event it excludes: not the day it was typed.
    const TDateTime wMesExcluido = EncodeDate(std::stoi(prAno), std::stoi(prMes), 1);
    // The excluded row is 0 because no event of the file is named, so this exclusion can be found
    // again only by the receipt in its document. For that the document must keep the receipt
    // exactly as trimmed here.
    GravaDocumento(wOwner, wXML, prCodTipo, prCodColaborador, wRef, 0, "Exclusão", wMesExcluido, false, false, false,
                   false, 0);
}

std::string TevtExclusaoDorva::GerarXML_eSocial_1_2_Manual(TComponent* prOwner, const std::string& prNrInscEmpresa,
                                                           const std::string& prGetTpEvento,
                                                           const std::string& prRecibo, const std::string& prBDCNPJ_SO,
                                                           const std::string& prBDCODNATJUR, const std::string& prAno,
                                                           const std::string& prMes, int prCodigoEmpresa,
                                                           int prCodColaborador, int prBDOPCAOESOCIAL, int prBDCODTIPO,
                                                           int prReferencia, int prChaveProcRT) {
    (void)prOwner;
    (void)prChaveProcRT;
    int wNatJur = 0;
    if (!TryStrToInt(fSohNumeros(prBDCODNATJUR), wNatJur)) wNatJur = 0;
    std::string wCpf;
    // The CPF is queried only when the document will carry it; for other kinds the worker code may
    // be 0 and is not used.
    if (TemCpfTrab(prBDCODTIPO)) {
        TSQLMGRPool q;
        // Must precede the select, as the reference belongs to the query object.
        if (prReferencia > 0) q->SetCompentencia(prReferencia);
        q->CommandTextParams(
            "select coalesce(nullif(trim(DOC.BDCPFCOL), ''), COL.BDCPFCOL) as BDCPFCOL from KRH_EMP_TCOLCON COL left "
            "join KRH_EMP_TCOLCON_DOC DOC on DOC.BDCODEMP = COL.BDCODEMP and DOC.BDCODCOL = COL.BDCODCOL where "
            "COL.BDCODEMP = ? and COL.BDCODCOL = ?",
            {Variant(prCodigoEmpresa), Variant(prCodColaborador)}, eaNone);
        wCpf = SemPontuacao(q->FN("BDCPFCOL").AsString());
    }
    auto wDoc = Uevtexclusao_1_2::NeweSocial();
    auto* e = wDoc->Get_EvtExclusao();
    e->Set_Id(GetIdEventoClass(prNrInscEmpresa, wNatJur, prBDCNPJ_SO));
    e->Get_IdeEvento()->Set_TpAmb(prBDOPCAOESOCIAL);
    e->Get_IdeEvento()->Set_ProcEmi(1);
    e->Get_IdeEvento()->Set_VerProc(TKRH_ESOCIAL_INCONFORMIDADESMGR::GetVersaoDorva());
    e->Get_IdeEmpregador()->Set_TpInsc(GetTipoInscricaoEmpregador(prNrInscEmpresa));
    e->Get_IdeEmpregador()->Set_NrInsc(GetInscricaoEmpregador(prNrInscEmpresa, wNatJur, prBDCNPJ_SO));
    auto* i = e->Get_InfoExclusao();
    i->Set_TpEvento(prGetTpEvento);
    i->Set_NrRecEvt(prRecibo);
    if (TemCpfTrab(prBDCODTIPO)) i->Get_IdeTrabalhador()->Set_CpfTrab(wCpf);
    const TFolhaNaExclusao wFolha =
        TTabelaEventoseSocial::FolhaNaExclusao(static_cast<TTipoArquivoeSocial>(prBDCODTIPO));
    if (wFolha != TFolhaNaExclusao::fxNenhuma) {
        if (wFolha == TFolhaNaExclusao::fxPeriodoEIndicador) i->Get_IdeFolhaPagto()->Set_IndApuracao(1);
        // The period is the clerk's own: "2024" and "03" give "2024-03". Neither the event date
        // nor the reference members play a part here, unlike in GerarXML_eSocial_1_2.
        i->Get_IdeFolhaPagto()->Set_PerApur(prAno + "-" + prMes);
    }
    return wDoc->GetXML();
}

std::string TevtExclusaoDorva::GerarXML_eSocial_1_3_Manual(TComponent* prOwner, const std::string& prNrInscEmpresa,
                                                           const std::string& prGetTpEvento,
                                                           const std::string& prRecibo, const std::string& prBDCNPJ_SO,
                                                           const std::string& prBDCODNATJUR, const std::string& prAno,
                                                           const std::string& prMes, int prCodigoEmpresa,
                                                           int prCodColaborador, int prBDOPCAOESOCIAL, int prBDCODTIPO,
                                                           int prReferencia, int prChaveProcRT) {
    // Derived from the 1.2 manual document in the same way as the automatic pair, so both manual
    // layouts change together.
    return StrTran(GerarXML_eSocial_1_2_Manual(prOwner, prNrInscEmpresa, prGetTpEvento, prRecibo, prBDCNPJ_SO,
                                               prBDCODNATJUR, prAno, prMes, prCodigoEmpresa, prCodColaborador,
                                               prBDOPCAOESOCIAL, prBDCODTIPO, prReferencia, prChaveProcRT),
                   "/v_S_01_02_00", "/v_S_01_03_00");
}

void TevtExclusaoDorva::CategoriaAtual(int prCodigoEmpresa, int prCodigoColCon, int& prCategoria, int& prContrato,
                                       bool& prExiste) {
    // Uses the session's reference and not FReferencia; without one, 999912 is later than any
    // ordinary month.
    const int wRef = ContextoHost().WP_REFERENCIA > 0 ? ContextoHost().WP_REFERENCIA : 999912;
    TSQLMGRPool q;
    q->CommandTextParams(
        "select coalesce(COL.BDCONTRCOL, 0) as BDCONTRCOL, (" +
            LinhaEmVigorSQL("F.BDCATEGORIAESOCIAL", "KRHF_EMP_TCOLCON_FGTSGPS", "F", "BDREFCOL",
                            "F.BDCODEMP = COL.BDCODEMP and F.BDCODCOL = COL.BDCODCOL", "?") +
            ") as BDCATEGORIAESOCIAL from KRH_EMP_TCOLCON COL where COL.BDCODEMP = ? and COL.BDCODCOL = ?",
        {Variant(wRef), Variant(prCodigoEmpresa), Variant(prCodigoColCon)}, eaNone);
    // A worker without a row and one without a category in force both count as not existing. The
    // two values below are then no basis for a decision, so callers test prExiste first.
    prExiste = !q->IsEmpty() && !q->FN("BDCATEGORIAESOCIAL").IsNull();
    prCategoria = q->FN("BDCATEGORIAESOCIAL").AsInteger();
    prContrato = q->FN("BDCONTRCOL").AsInteger();
}

bool TevtExclusaoDorva::GetColVincESocial(int prCodigoEmpresa, int prCodigoColCon) {
    int wCategoria = 0, wContrato = 0;
    bool wExiste = false;
    CategoriaAtual(prCodigoEmpresa, prCodigoColCon, wCategoria, wContrato, wExiste);
    // With bond means a known category outside the list, no contract, and not 104. Category 101
    // with contract 0 qualifies; the same category with contract 1 does not.
    return wExiste && !Contem(cCategoriasSemVinculo, wCategoria) && wContrato == 0 && wCategoria != 104;
}

bool TevtExclusaoDorva::GetColSemVincESocial(int prCodigoEmpresa, int prCodigoColCon) {
    int wCategoria = 0, wContrato = 0;
    bool wExiste = false;
    CategoriaAtual(prCodigoEmpresa, prCodigoColCon, wCategoria, wContrato, wExiste);
    // This is not the opposite of GetColVincESocial: category 104 with contract 0 passes neither
    // test, and neither does a worker without a category. Callers must therefore allow for both
    // being false.
    return wExiste && (Contem(cCategoriasSemVinculo, wCategoria) || wContrato == 1);
}

void TevtExclusaoDorva::ExecuteAdmissao() {
    // Chooses the initial event by the worker's current category. When neither test passes nothing
    // is excluded and no item is recorded.
    if (GetColVincESocial(FCodigoEmpresa, FCodigoColaborador))
        Execute(taesS2200Admissao);
    else if (GetColSemVincESocial(FCodigoEmpresa, FCodigoColaborador))
        Execute(taesS2300TSVInicio);
}

void TevtExclusaoDorva::ExecuteDesligamento() {
    // Looks for a termination in exactly the month of FReferencia, so the caller must have set it;
    // with 0 only a row with reference 0 would be found.
    const bool wRescisao = TSQLMGRPool::ExisteLinha(
        "select first 1 1 as X from KRH_EMP_TRESCISAO where BDCODEMP = ? and BDCODCOL = ? and BDREFRESCISAO = ?",
        {Variant(FCodigoEmpresa), Variant(FCodigoColaborador), Variant(FReferencia)});
    if (GetColVincESocial(FCodigoEmpresa, FCodigoColaborador)) {
        // A worker with bond is settled in this branch: without a termination row nothing happens,
        // and the S-2399 path is not tried.
        if (wRescisao) Execute(taesS2299Deslig);
        return;
    }
    if (!GetColSemVincESocial(FCodigoEmpresa, FCodigoColaborador)) return;
    int wCategoria = 0, wContrato = 0;
    bool wExiste = false;
    // Read again because GetColSemVincESocial returns only its verdict, while the contract number
    // decides how the end is recognised.
    CategoriaAtual(FCodigoEmpresa, FCodigoColaborador, wCategoria, wContrato, wExiste);
    bool wTermino = wRescisao;
    // For a contract the end date in its document replaces the termination row as evidence: a
    // contract without that date is not ended, even if wRescisao is true.
    if (wContrato != 0) {
        TSQLMGRPool q;
        q->CommandTextParams("select BDDATABAIXACOL from KRH_EMP_TCON_DOC where BDCODEMP = ? and BDCODCOL = ?",
                             {Variant(FCodigoEmpresa), Variant(FCodigoColaborador)}, eaNone);
        wTermino = !q->IsEmpty() && !q->FN("BDDATABAIXACOL").IsNull();
    }
    if (wTermino) Execute(taesS2399TSVTermino);
}

// Excludes the payroll events that FolhasPosteriores returns for the worker and the event date's
// month, and adds to prCompFechada the closed months affected. The text is extended and not
// cleared, so a caller may pass in months already collected.
void TevtExclusaoDorva::ExecuteFolhasPosteriores(std::string& prCompFechada) {
    int a, m, d;
    DecodeDate(FDataEvento, a, m, d);
    // Year and month in one number: 15 March 2024 gives 202403.
    const int wRef = a * 100 + m;
    const std::vector<ArquivoEventos::TFolhaPosterior> wLinhas =
        ArquivoEventos::FolhasPosteriores(FCodigoEmpresa, FCodigoColaborador, wRef);
    for (const ArquivoEventos::TFolhaPosterior& l : wLinhas) {
        // Each payroll gets a generator of its own, so its event code, dates and reference do not
        // overwrite the settings of this object. The cast holds because Criar creates this very
        // class.
        std::unique_ptr<TevtExclusaoDorva> g(static_cast<TevtExclusaoDorva*>(Criar(Owner())));
        g->SetCodigoEmpresa(FCodigoEmpresa);
        g->SetCodigoColaborador(FCodigoColaborador);
        g->SetDataEvento(l.Data);
        g->SetDataAfastamento(l.Data);
        // With the code set, Execute selects exactly this row and does not build a key.
        g->SetCodigoEvento(l.Codigo);
        g->SetReferencia(l.Ref);
        g->Execute(static_cast<TTipoArquivoeSocial>(l.Tipo));
        // The results are copied before g is freed, so TemNaoFeitos on this object also answers
        // for the later payrolls.
        FItens.insert(FItens.end(), g->Itens().begin(), g->Itens().end());
        // Only months that are closed and were not reopened are reported to the caller; the event
        // itself has been handled in either case.
        if (!l.Fechado || l.Reaberto) continue;
        char wMes[16];
        // Reference 202403 gives "03/2024". The fixed width lets the search below compare whole
        // months, so several events of one month list it once.
        std::snprintf(wMes, sizeof wMes, "%02d/%04d", l.Ref % 100, l.Ref / 100);
        if (prCompFechada.empty())
            prCompFechada = wMes;
        else if (prCompFechada.find(wMes) == std::string::npos)
            prCompFechada += std::string(", ") + wMes;
    }
}
