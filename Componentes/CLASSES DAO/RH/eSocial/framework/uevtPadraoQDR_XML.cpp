// Document production of the generator base: the layout chosen by the marker file, the
// builder that runs, the event header every builder writes (PreencheCabecalho) and its values,
// and the well-formedness check with its bounded rebuild. A document that stays ill-formed is
// never handed on: the event gets an error finding and an empty text, which the run cycle never
// records.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>

#include "ModuloEnlace/uControleNomeSistema.h"
#include "ModuloEnlace/uDataSnapUtil.h"
#include "ModuloEnlace/uRHMetodosClient.h"
#include "ModuloEnlace/uZipBlob.h"
#include "ModuloEnlace/udmQDRConnection.h"
#include "QDRPackagesBase/uRotulosCamposeSocial.h"
#include "QDRPackagesBase/uValidaEsquemaeSocial.h"
#include "QDRPackagesBase/uValidaXML.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "VCL/uMedidaProcessador.h"
#include "uKRH_ESOCIAL_INCONFORMIDADESDBMGR.h"
#include "uevtPadraoQDR.h"
#include "uevtPadraoQDR_Cabecalho.h"

namespace {

const char* const cMarcadorLeiaute12 = "c:\\layout_1_2.qdr";

const char* const cAchadoDocumentoMalFormado = "Documento XML mal formado";
const char* const cAchadoCaractereInvalido = "Caractere inválido no documento";
const char* const cAchadoColaboradorNaoTomado = "Colaborador sem dados para o evento";
const char* const cAchadoDocumentoRejeitado = "Documento rejeitado pelo leiaute do eSocial";

// Document findings this process has written (any generator): a company found without any is
// asked again once one was written.
std::atomic<uint64_t> sAchadosDocumentoGravados{0};

// A finding's description fits its column (4000 bytes), cut on a character boundary.
std::string TextoAchado(const std::string& prTexto) {
    const size_t cMaximo = 3990;
    if (prTexto.size() <= cMaximo) return prTexto;
    size_t n = cMaximo;
    while (n > 0 && (static_cast<unsigned char>(prTexto[n]) & 0xC0) == 0x80) --n;
    return prTexto.substr(0, n) + "...";
}

// Removes every occurrence of each character of prCaracteres.
std::string SemCaracteres(const std::string& prTexto, const std::string& prCaracteres) {
    std::string w;
    for (const char c : prTexto)
        if (prCaracteres.find(c) == std::string::npos) w += c;
    return w;
}

// Whether two documents are the same text but for the value of their first Id attribute.
bool IguaisSalvoId(const std::string& a, const std::string& b) {
    static const std::string cId = " Id=\"";
    const size_t i = a.find(cId);
    if (i == std::string::npos || b.compare(0, i + cId.size(), a, 0, i + cId.size()) != 0) return a == b;
    const size_t fa = a.find('"', i + cId.size()), fb = b.find('"', i + cId.size());
    if (fa == std::string::npos || fb == std::string::npos) return a == b;
    return a.compare(fa, std::string::npos, b, fb, std::string::npos) == 0;
}

}  // namespace

std::string TevtPadraoQDR::GerarXML() {
    FAchadosDocumento.clear();
    // Rebuilds are counted per event: each call starts again, so an event that once failed
    // does not leave later events of this object unchecked.
    for (int wRecriacoes = 0;; ++wRecriacoes) {
        // The document's own processor time, for the benches (off: one flag read).
        medida_documento::TTrecho wMedida;
        const std::string wXML = GerarXMLDoLeiaute();
        if (wXML.empty()) return wXML;
        // The same text as the entry's stored document but for its Id passes the checks that
        // document passed (a repeat run that stores nothing stops here).
        if (!IsEventoManual() && FEventoVincAtual != nullptr && FEventoVincAtual->BDXMLCONFERIDO &&
            IguaisSalvoId(wXML, FEventoVincAtual->BDXML)) {
            wMedida.Encerra();
            ApagaAchadosDocumentoCorrigidos();
            return wXML;
        }
        // A character XML cannot carry came from the registration: a rebuild would only
        // repeat it, and removing it would send the government a text nobody typed.
        TCaractereInvalidoXML wInvalido;
        if (ProcuraCaractereInvalidoXML(wXML, wInvalido)) {
            wMedida.Encerra();
            RegistraCaractereInvalido(wInvalido);
            return "";
        }
        // The stored form goes on beside on a task thread. The schema check parses the text
        // and refuses an ill-formed one, so only a document it refuses is parsed again for the
        // well-formedness check's own verdict and message.
        AnteciparZipBlob(wXML);
        const TResultadoEsquemaeSocial wEsquema = TValidadorEsquemaeSocial::Validar(wXML);
        if (wEsquema.Valido || ValidaXML(wXML)) {
            FXMLBemFormado = wXML;
            FIdBemFormado = wEsquema.IdEvento;
            wMedida.Encerra();
            if (!ConfereEsquemaPublicado(wEsquema)) return "";
            ApagaAchadosDocumentoCorrigidos();
            return wXML;
        }
        ++FQtdValida;
        if (wRecriacoes >= cRecriacoesDocumento) {
            RegistraDocumentoMalFormado(FMensagemValidaXML);
            return "";
        }
    }
}

std::string TevtPadraoQDR::GerarXMLDoLeiaute() {
    switch (VersaoLayoutDeveGerar()) {
        case TVersaoLayout::tvl_eSocial_1_1:
            return GerarXML_eSocial_1_1();
        case TVersaoLayout::tvl_eSocial_1_2:
            return GerarXML_eSocial_1_2();
        case TVersaoLayout::tvl_eSocial_1_3:
            return GerarXML_eSocial_1_3();
        default:
            return GerarXMLAte_eSocial_1_0();
    }
}

TInconformidade TevtPadraoQDR::AchadoDocumento(const std::string& prCampo, const std::string& prNome) {
    TInconformidade wInc;
    wInc.FCodEmpresa = FDadosEmpresa->BDCODEMP;
    wInc.FCodColaborador = FDadosColaborador->BDCODCOL;
    wInc.FEvento = FTipoArquivoeSocial;
    wInc.FEventoDescReduz = GetTpArquivo();
    wInc.FReferencia = GetRefEvento();
    wInc.FCampo = prCampo.substr(0, 100);
    wInc.FChave = GetChaveArquivo();
    wInc.FInconformidade = prNome;
    wInc.FTipo = TInconformidade::cErro;
    wInc.FTitulo = "Documento do evento " + wInc.FEventoDescReduz;
    wInc.FAcao = "Corrija os dados do cadastro que aparecem no documento e gere o evento novamente.";
    wInc.FDataInc = Date();
    wInc.FInicial = FDadosEmpresa->BDEXPINIESOCIAL;
    return wInc;
}

void TevtPadraoQDR::RegistraAchadoDocumento(const TInconformidade& prAchado) {
    ++sAchadosDocumentoGravados;
    FExisteInconformidades = true;
    if (FChavesRejeitadas.insert(prAchado.FChave).second) ++FQtdDocumentosRejeitados;
    // Several linked entries of one key build the same refused document: the user sees it once.
    const bool wNovo = FAchadosMostrados.insert(prAchado.FChave + "\n" + prAchado.FDescricao).second;
    if (wNovo)
        TKRH_ESOCIAL_INCONFORMIDADESMGR::AddInconsistencia(Owner(), &prAchado, FIndexFieldKeysInc, GetMostrarInc(),
                                                           false, nullptr);
    else
        TKRH_ESOCIAL_INCONFORMIDADESMGR::Gravar(Owner(), &prAchado, nullptr);
    FAchadosDocumento.push_back(prAchado);
}

void TevtPadraoQDR::ApagaColaboradoresNaoTomados(int prEmpresa, int prColaborador) {
    // The run reports again the workers it still cannot take: what a completed registration
    // left behind goes.
    std::string wSQL = "delete from KRH_ESOCIAL_INCONFORMIDADES where BDCODEMP = ? and BDEVENTO = ? and BDNOMEINC = ?";
    std::vector<Variant> wValores{Variant(prEmpresa), Variant(static_cast<int>(FTipoArquivoeSocial)),
                                  Variant(std::string(cAchadoColaboradorNaoTomado))};
    if (prColaborador > 0) {
        wSQL += " and BDCOLCON = ?";
        wValores.emplace_back(prColaborador);
    }
    TSQLMGRPool q;
    q->CommandTextParams(wSQL, wValores, eaExecute);
}

void TevtPadraoQDR::IncorporaRecusasDoSeguimento(const TevtPadraoQDR& prSeguimento) {
    const std::string wTipo = std::to_string(static_cast<int>(prSeguimento.FTipoArquivoeSocial)) + ":";
    for (const std::string& c : prSeguimento.FChavesBarradas) FChavesBarradas.insert(wTipo + c);
    for (const std::string& c : prSeguimento.FChavesRejeitadas)
        if (FChavesRejeitadas.insert(wTipo + c).second) ++FQtdDocumentosRejeitados;
}

void TevtPadraoQDR::RegistraColaboradorNaoTomado(const std::string& prMotivo) {
    TInconformidade wInc = AchadoDocumento("Colaborador", cAchadoColaboradorNaoTomado);
    wInc.FChave = std::to_string(FDadosEmpresa->BDCODEMP) + "." + std::to_string(FDadosColaborador->BDCODCOL);
    wInc.FTitulo = "Evento " + wInc.FEventoDescReduz + " não gerado";
    wInc.FDescricao =
        TextoAchado("Colaborador " + std::to_string(FDadosColaborador->BDCODCOL) + " - " + FDadosColaborador->BDNOMCOL +
                    ": " + prMotivo + " O evento " + wInc.FEventoDescReduz + " não foi gerado.");
    wInc.FAcao = "Complete o cadastro do colaborador e gere o evento novamente.";
    FExisteInconformidades = true;
    FChavesBarradas.insert(wInc.FChave);
    TKRH_ESOCIAL_INCONFORMIDADESMGR::AddInconsistencia(Owner(), &wInc, FIndexFieldKeysInc, GetMostrarInc(), false,
                                                       nullptr);
}

void TevtPadraoQDR::RegistraDocumentoMalFormado(const std::string& prMensagem) {
    TInconformidade wInc = AchadoDocumento("DocumentoXML", cAchadoDocumentoMalFormado);
    wInc.FDescricao = TextoAchado("O documento do evento " + wInc.FEventoDescReduz + " (chave " + wInc.FChave +
                                  ") não é um XML bem formado e não foi gravado: " + prMensagem);
    RegistraAchadoDocumento(wInc);
}

void TevtPadraoQDR::RegistraCaractereInvalido(const TCaractereInvalidoXML& prInvalido) {
    TInconformidade wInc =
        AchadoDocumento(prInvalido.Elemento.empty() ? "DocumentoXML" : prInvalido.Elemento, cAchadoCaractereInvalido);
    char wCodigo[16];
    std::snprintf(wCodigo, sizeof wCodigo, "0x%02X", prInvalido.Codigo);
    // The field as the registration screen labels it, as the schema check's findings name it.
    const std::string wRotulo = RotuloCampoeSocial(prInvalido.Elemento);
    const std::string wCampo =
        prInvalido.Elemento.empty() ? "de um campo" : "do campo " + (wRotulo.empty() ? prInvalido.Elemento : wRotulo);
    wInc.FDescricao = TextoAchado(
        "O texto " + wCampo + " do evento " + wInc.FEventoDescReduz + " (chave " + wInc.FChave + ") tem " +
        (prInvalido.Codigo == cCodigoUTF8Invalido ? std::string("bytes que não são texto UTF-8")
                                                  : "um caractere de controle (código " + std::string(wCodigo) + ")") +
        ", que o XML do eSocial não aceita; o evento não foi gravado.");
    wInc.FAcao =
        "Corrija o texto no cadastro (apague o caractere invisível, em geral vindo de texto colado ou importado) e "
        "gere o evento novamente.";
    RegistraAchadoDocumento(wInc);
}

bool TevtPadraoQDR::ConfereEsquemaPublicado(const TResultadoEsquemaeSocial& r) {
    if (r.Valido) return true;
    // A schema the installation lacks is no fault of the registration: the run stops, naming
    // the folder, and no finding asks the clerk to mend data that is right.
    if (r.EsquemaIndisponivel) throw Exception(r.TextoInstalacaoIncompleta("gere o evento novamente"));
    // One finding per element the schema refuses (a few at most: the first ones say enough).
    const size_t cMaximo = 5;
    std::vector<std::string> wCampos;
    for (const TErroEsquemaeSocial& e : r.Erros) {
        const std::string wCampo = e.Elemento.empty() ? "DocumentoXML" : e.Elemento;
        if (std::find(wCampos.begin(), wCampos.end(), wCampo) != wCampos.end()) continue;
        if (wCampos.size() >= cMaximo) break;
        wCampos.push_back(wCampo);
        TInconformidade wInc = AchadoDocumento(wCampo, cAchadoDocumentoRejeitado);
        wInc.FDescricao = TextoAchado("O documento do evento " + wInc.FEventoDescReduz + " (chave " + wInc.FChave +
                                      ") não segue o leiaute publicado do eSocial e não foi gravado: " + e.Mensagem);
        RegistraAchadoDocumento(wInc);
    }
    if (wCampos.empty()) {
        TInconformidade wInc = AchadoDocumento("DocumentoXML", cAchadoDocumentoRejeitado);
        wInc.FDescricao = TextoAchado("O documento do evento " + wInc.FEventoDescReduz + " (chave " + wInc.FChave +
                                      ") não segue o leiaute publicado do eSocial e não foi gravado.");
        RegistraAchadoDocumento(wInc);
    }
    return false;
}

void TevtPadraoQDR::ApagaAchadosDocumentoCorrigidos() {
    // A document that passes clears what an earlier, refused document of the same key left;
    // for a worker's event keyed by the worker's CPF or registration number, also what it left
    // under the key that number had before it was fixed. A company with no document finding
    // of the kind at all is asked once, not once a worker.
    const uint64_t wGravados = sAchadosDocumentoGravados.load();
    if (FEmpresaSemAchadosDocumento == FDadosEmpresa->BDCODEMP && FGravadosSemAchadosDocumento == wGravados) return;
    if (!TSQLMGRPool::ExisteLinha("select first 1 1 as X from KRH_ESOCIAL_INCONFORMIDADES where BDCODEMP = ? and "
                                  "BDEVENTO = ? and BDNOMEINC in (?, ?, ?)",
                                  {Variant(FDadosEmpresa->BDCODEMP), Variant(static_cast<int>(FTipoArquivoeSocial)),
                                   Variant(cAchadoDocumentoMalFormado), Variant(cAchadoCaractereInvalido),
                                   Variant(cAchadoDocumentoRejeitado)})) {
        FEmpresaSemAchadosDocumento = FDadosEmpresa->BDCODEMP;
        FGravadosSemAchadosDocumento = wGravados;
        return;
    }
    FEmpresaSemAchadosDocumento = -1;
    const std::string wInfo = GetInfoChave();
    const bool wChaveDoTrabalhador =
        FDadosColaborador->BDCODCOL > 0 &&
        (wInfo == "_" + SemPontuacao(FDadosColaborador->BDCPFCOL) || wInfo == "_" + FDadosColaborador->BDMATRICULA);
    const std::string wSufixo = GetRefChaveCad();
    const std::string wOnde =
        " from KRH_ESOCIAL_INCONFORMIDADES where BDCODEMP = ? and BDEVENTO = ? and BDREFINC = ? and "
        "BDNOMEINC in (?, ?, ?) and (BDCHAVECAD = ? or (BDCOLCON = ? and BDCHAVECAD starting with ? and "
        "right(BDCHAVECAD, " +
        std::to_string(wSufixo.size()) + ") = ?))";
    const std::vector<Variant> wValores = {
        Variant(FDadosEmpresa->BDCODEMP),
        Variant(static_cast<int>(FTipoArquivoeSocial)),
        Variant(GetRefEvento()),
        Variant(cAchadoDocumentoMalFormado),
        Variant(cAchadoCaractereInvalido),
        Variant(cAchadoDocumentoRejeitado),
        Variant(GetChaveArquivo()),
        Variant(wChaveDoTrabalhador ? FDadosColaborador->BDCODCOL : -1),
        Variant(StrTran(GetTpArquivo(), "-", "") + "_" + std::to_string(FDadosEmpresa->BDCODEMP) + "_"),
        Variant(wSufixo)};
    // Asked first: a delete that finds nothing would still cost the event's unit of work its
    // transaction when nothing else of the event is written.
    if (!TSQLMGRPool::ExisteLinha("select first 1 1 as X" + wOnde, wValores)) return;
    TSQLMGRPool q;
    q->CommandTextParams("delete" + wOnde, wValores, eaExecute);
}

void TevtPadraoQDR::ReafirmaAchadosDocumento() {
    // The audit of the event ran after the document was built and may have cleared the
    // event's findings: the document's own stand.
    if (!FAchadosDocumento.empty()) ++sAchadosDocumentoGravados;
    for (const TInconformidade& a : FAchadosDocumento) TKRH_ESOCIAL_INCONFORMIDADESMGR::Gravar(Owner(), &a, nullptr);
}

std::string TevtPadraoQDR::GerarXML_eSocial_1_3() {
    return StrTran(GerarXML_eSocial_1_2(), "/v_S_01_02_00", "/v_S_01_03_00");
}

TVersaoLayout TevtPadraoQDR::VersaoLayoutDeveGerar() {
    return EhLayout_1_2() ? TVersaoLayout::tvl_eSocial_1_2 : TVersaoLayout::tvl_eSocial_1_3;
}

bool TevtPadraoQDR::EhLayout_1_2() {
    return FileExists(ContextoHost().CaminhoLocal(cMarcadorLeiaute12));
}

std::string TevtPadraoQDR::GetIdEvento() {
    return GetIdEventoClass(FDadosEmpresa->BDCNPJEMP, FDadosEmpresa->BDCODNATJUR, FDadosEmpresa->BDCNPJSOCIOOST);
}

std::string TevtPadraoQDR::GetIdEventoClass(const std::string& prCNPJ, int prNatJur, const std::string& prCNPJSO) {
    auto wServidor = TDataSnapUtil::CriaMetodosClient<TRHMetodosClient>(dmQDRConnection().GetConexao());
    return wServidor->GetIdEventoeSocial(prCNPJSO.empty() ? prCNPJ : prCNPJSO, prNatJur);
}

void PreencheCabecalho(TevtPadraoQDR& prGerador, TXMLNoeSocial& prEvento, TXMLNoeSocial& prIdeEvento,
                       TXMLNoeSocial& prIdeEmpregador, bool prRetificavel) {
    prEvento.Set("Id", prGerador.GetIdEvento());
    if (prRetificavel) {
        const int wRetif = prGerador.GetIndRetif();
        prIdeEvento.SetInteiro("indRetif", wRetif);
        if (wRetif == 2) prIdeEvento.Set("nrRecibo", prGerador.GetNrRecibo());
    }
    prIdeEvento.SetInteiro("tpAmb", prGerador.GetTpAmb());
    prIdeEvento.SetInteiro("procEmi", prGerador.GetProcEmi());
    // TKRH_ESOCIAL_INCONFORMIDADESMGR::GetVersaoDorva gives the same text (the same version file).
    prIdeEvento.Set("verProc", prGerador.GetVerProc());
    prIdeEmpregador.SetInteiro("tpInsc", prGerador.GetTpInsc());
    prIdeEmpregador.Set("nrInsc", prGerador.GetNrInsc());
}

int TevtPadraoQDR::GetIndRetif() {
    return (FEventoVincAtual != nullptr && FEventoVincAtual->BDRETALT) ? 2 : 1;
}

std::string TevtPadraoQDR::GetNrRecibo() {
    return FEventoVincAtual != nullptr ? FEventoVincAtual->BDRECIBO : "";
}

int TevtPadraoQDR::GetIndApuracao() {
    return FApuracaoAnual ? 2 : 1;
}

std::string TevtPadraoQDR::GetPerApur() {
    const TDateTime wData = GetDataEvento();
    return GetIndApuracao() == 1 ? FormatDateTime("yyyy-mm", wData) : FormatDateTime("yyyy", wData);
}

int TevtPadraoQDR::GetTpAmb() {
    return FDadosEmpresa->GetOpcaoESocial();
}

int TevtPadraoQDR::GetProcEmi() {
    return 1;
}

std::string TevtPadraoQDR::GetVerProc() {
    const std::string wTexto = SemCaracteres("#SISTEMAESR# " + ContextoHost().VersaoProduto(), ". /");
    return TControleNomeSistema::getTextoSubstituindoSistema(wTexto);
}

int TevtPadraoQDR::GetTpInsc() {
    return GetTipoInscricaoEmpregador(FDadosEmpresa->BDCNPJEMP);
}

std::string TevtPadraoQDR::GetNrInsc() {
    return GetInscricaoEmpregador(FDadosEmpresa->BDCNPJEMP, FDadosEmpresa->BDCODNATJUR, FDadosEmpresa->BDCNPJSOCIOOST);
}

bool TevtPadraoQDR::GetTipoAmbienteIsRestrita() {
    return GetTpAmb() == 2;
}

bool TevtPadraoQDR::ValidaXML(const std::string& prXML) {
    return ::ValidaXML(prXML, FMensagemValidaXML);
}
