// The event-archive writer of the exclusions: keys by kind from the document and the entry's
// key text, the row's columns, and the row with its document stored together or not at all.
#include <memory>

#include "ModuloEnlace/uDataSnapUtil.h"
#include "ModuloEnlace/uRHMetodosClient.h"
#include "ModuloEnlace/udmQDRConnection.h"
#include "QDRPackagesBase/uValidaEsquemaeSocial.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "uGravacaoArquivoExclusao.h"
#include "uKRH_ESOCIAL_INCONFORMIDADESDBMGR.h"
#include "uKRH_ESOCIAL_TARQUIVODBMGR.h"
#include "uKRH_ESOCIAL_TARQUIVO_XMLDBMGR.h"
#include "uTextoChaveExclusao.h"

namespace {

// Stores exclusion documents in the event archive: one archive row and one XML row per entry of
// the list. For each entry the key text is parsed, the document is checked against the schema, the
// key, description and origin are derived, and both rows are posted inside one unit of work
// confirmed only after the second post. An entry the schema refuses is reported in the result
// instead of thrown, so the entries after it are still handled; the manager's method then joins
// the refusals into one exception. The helpers share no state: each works from its arguments and,
// where needed, its own pooled query.
int Codigo(TTipoArquivoeSocial prTipo) {
    return static_cast<int>(prTipo);
}

// Looks for the layout version as plain text anywhere in the document, and the first match in this
// order wins: "v_S_01_02_00" gives 1200. A document with none of the markers gets 2402, so a new
// layout needs its own line here.
int VersaoDoDocumento(const std::string& prXML) {
    if (prXML.find("v_S_01_00_00") != std::string::npos) return 1000;
    if (prXML.find("v_S_01_01_00") != std::string::npos) return 1100;
    if (prXML.find("v_S_01_02_00") != std::string::npos) return 1200;
    if (prXML.find("v_S_01_03_00") != std::string::npos) return 1300;
    if (prXML.find("v02_05_00") != std::string::npos) return 2500;
    return 2402;
}

// The first Id attribute: from the character after its opening quote up to the first quote
// that closes the tag.
std::string IdDoDocumento(const std::string& prXML) {
    const size_t p = prXML.find(" Id=\"");
    if (p == std::string::npos) return "";
    const size_t wInicio = p + 5;
    const size_t wFim = prXML.find('"', wInicio);
    return wFim == std::string::npos ? std::string() : prXML.substr(wInicio, wFim - wInicio);
}

// The text of the first element prNome (between its opening and its closing tag).
std::string Elemento(const std::string& prXML, const std::string& prNome) {
    // Matches only an opening tag without attributes or prefix; anything else yields an empty
    // string, as does a missing closing tag. The 2 below stands for the angle brackets around the
    // name.
    const size_t p = prXML.find("<" + prNome + ">");
    if (p == std::string::npos) return "";
    const size_t wInicio = p + prNome.size() + 2;
    const size_t wFim = prXML.find("</" + prNome + ">", wInicio);
    return wFim == std::string::npos ? std::string() : prXML.substr(wInicio, wFim - wInicio);
}

// The worker identification of the exclusion keys: the registration number for the kinds keyed
// by it, else the CPF (of the preliminary registration for S-2190), digits only.
std::string IdentificacaoColaborador(TTipoArquivoeSocial prTipo, int prEmpresa, int prColaborador) {
    // Without a worker the identification is empty, and the key built from it then has two
    // underscores in a row, as in "S3000_5__202403".
    if (prColaborador <= 0) return "";
    const int c = Codigo(prTipo);
    // These are numeric values of the kind's enumeration, so renumbering it would silently change
    // which kinds are keyed by registration number.
    const bool wMatricula = c == 24 || c == 26 || (c >= 28 && c <= 34) || c == 40 || c == 45;
    TSQLMGRPool q;
    if (wMatricula) {
        q->CommandTextParams("select BDMATRICULA from KRH_EMP_TCOLCON where BDCODEMP = ? and BDCODCOL = ?",
                             {Variant(prEmpresa), Variant(prColaborador)}, eaNone);
        return Trim(q->FN("BDMATRICULA").AsString());
    }
    // The document table's CPF wins when it is not blank; otherwise the worker table's is used.
    // The left join keeps a worker who has no document row.
    q->CommandTextParams(
        "select coalesce(nullif(trim(DOC.BDCPFCOL), ''), COL.BDCPFCOL) as BDCPFCOL from KRH_EMP_TCOLCON COL left join "
        "KRH_EMP_TCOLCON_DOC DOC on DOC.BDCODEMP = COL.BDCODEMP and DOC.BDCODCOL = COL.BDCODCOL where COL.BDCODEMP = ? "
        "and COL.BDCODCOL = ?",
        {Variant(prEmpresa), Variant(prColaborador)}, eaNone);
    return SemPontuacao(q->FN("BDCPFCOL").AsString());
}

// The exclusion-mode key of the excluded kind.
std::string ChaveExclusao(TTipoArquivoeSocial prTipo, const std::string& prXML, int prEmpresa, int prColaborador,
                          int prReferencia) {
    const std::string E = std::to_string(prEmpresa);
    const std::string R = std::to_string(prReferencia);
    switch (prTipo) {
        case taesS2500ProcTrab: {
            std::string wCpf = Elemento(prXML, "cpfTrab");
            // The last three characters of the CPF are dropped, so "12345678909" enters the key as
            // "12345678". A text of three characters or fewer becomes empty instead of making the
            // subtraction wrap around.
            wCpf = wCpf.size() > 3 ? wCpf.substr(0, wCpf.size() - 3) : std::string();
            return "S3500_" + E + "_" + Elemento(prXML, "nrProcTrab") + "_" + wCpf + "_" + R;
        }
        case taesS2501ValoresProcTrabahistas:
            return "S3500_" + E + "_" + Elemento(prXML, "nrProcTrab") + "_" + R;
        default:
            break;
    }
    // Kinds without codes in their key text, and those up to S-1080, are keyed by company and
    // month alone, for example "S3000_5_202403". The others also carry the worker's
    // identification.
    if (TTextoChaveExclusao::QuantidadeCodigos(prTipo) == 0 || Codigo(prTipo) <= Codigo(taesS1080TabOperPort))
        return "S3000_" + E + "_" + R;
    return "S3000_" + E + "_" + IdentificacaoColaborador(prTipo, prEmpresa, prColaborador) + "_" + R;
}

// BDDESCRICAO: the worker's (or third party's) name at the row's month.
std::string Descricao(TTipoArquivoeSocial prTipo, int prEmpresa, int prColaborador, int prRef, bool prTerc) {
    // An empty description makes the caller leave the column unset.
    if (prColaborador <= 0 || prTipo == taesS2500ProcTrab || prTipo == taesS2501ValoresProcTrabahistas) return "";
    TSQLMGRPool q;
    if (prTerc) {
        q->CommandTextParams("select BDNOMETER as BDDESC from VW_TTERCEIRO where BDCODTER = ?",
                             {Variant(prColaborador)}, eaNone);
    } else {
        // The month is set on the query before the command runs; a zero month is not passed on.
        if (prRef > 0) q->SetCompentencia(prRef);
        q->CommandTextParams(
            "select BDNOMCOL as BDDESC from VW_KRH_EMP_TCOLCON_CAD where BDCODEMP = ? and BDCODCOL = ?",
            {Variant(prEmpresa), Variant(prColaborador)}, eaNone);
    }
    return q->FN("BDDESC").AsString().substr(0, 250);
}

std::string Origem(const TComponent* prSender) {
    // Walks from the sender outwards through its owners and takes the nearest one that has a name.
    // A null sender, or a chain without names, gives an empty origin, which the caller does not
    // store.
    for (const TComponent* c = prSender; c != nullptr; c = c->Owner())
        if (!c->Name().empty()) return c->Name().substr(0, 100);
    return "";
}

// Counts characters of UTF-8 text, not bytes: a byte of the form 10xxxxxx continues a character
// and is not counted. The loop stops at the first byte of character 101, so 120 letters "ç" (240
// bytes) are cut to 100 letters (200 bytes).
std::string MotivoNaColuna(const std::string& prMotivo) {
    // 100 characters, cut on a character boundary.
    size_t wCaracteres = 0, i = 0;
    for (; i < prMotivo.size(); ++i) {
        if ((static_cast<unsigned char>(prMotivo[i]) & 0xC0) != 0x80) {
            if (wCaracteres == 100) break;
            ++wCaracteres;
        }
    }
    return prMotivo.substr(0, i);
}

}  // namespace

// Joins the lines with a line feed between them and none after the last. A null list gives an
// empty text.
std::string TextoDocumentoEntrada(const TStringList* prDocumento) {
    if (!prDocumento) return "";
    std::string w;
    for (int i = 0; i < prDocumento->Count(); ++i) w += (i > 0 ? "\n" : "") + prDocumento->Strings(i);
    return w;
}

std::vector<TEntradaGravadaArquivo> GravarArquivoExclusao(TComponent* Sender, TStringList* XMLs,
                                                          const std::string& Motivo, TTipoArquivoeSocial prTipoArq,
                                                          bool prExpInicial, bool prExclusao, TDateTime prDataEvento,
                                                          bool prEventoParado, bool prApuracaoAnual,
                                                          bool prExclusaoCadastro, bool prTerc) {
    (void)prExpInicial;
    // Tested before the null list, so a call that is not an exclusion throws even when there is
    // nothing to store.
    if (!prExclusao)
        throw Exception(
            "GravarXMLBanco: a gravação de documentos do próprio tipo não existe nesta versão do módulo; só as "
            "exclusões (S-3000 e S-3500) são gravadas por aqui.");
    std::vector<TEntradaGravadaArquivo> wResultado;
    if (!XMLs) return wResultado;
    const bool wS3500 = prTipoArq == taesS2500ProcTrab || prTipoArq == taesS2501ValoresProcTrabahistas;
    // Zero means that the batch has no event date; the month is then looked for in the excluded
    // row.
    const int wRefLote = prDataEvento > 0 ? TDateTime_QDR::GetAnoMes(prDataEvento) : 0;
    for (int i = 0; i < XMLs->Count(); ++i) {
        TEntradaGravadaArquivo wEntrada;
        // An attached object that is not a string list becomes null in the cast and so reaches the
        // validator as empty text.
        const std::string wXML = TextoDocumentoEntrada(dynamic_cast<const TStringList*>(XMLs->Objects(i)));
        // The entry's text carries the company, the codes and, in Resto, the archive code of the
        // row being excluded; a Resto of zero means no such row.
        const TTextoChaveExclusao t = TTextoChaveExclusao::Ler(prTipoArq, XMLs->Strings(i));
        const int wColaborador = t.Colaborador(prTipoArq);
        // A held event or a registration exclusion is stored with status -1, any other with 0.
        wEntrada.Status = (prEventoParado || prExclusaoCadastro) ? -1 : 0;

        const TResultadoEsquemaeSocial wEsquema = TValidadorEsquemaeSocial::Validar(wXML);
        // The refusal comes before the unit of work and the new event code, so a refused entry
        // writes nothing and uses up no code.
        if (!wEsquema.Valido) {
            wEntrada.Recusa = "O documento da exclusão " +
                              (t.Resto > 0 ? "do evento " + std::to_string(t.Resto) : std::string("manual")) +
                              " não segue o leiaute publicado do eSocial e não foi gravado: " + wEsquema.Texto();
            wResultado.push_back(wEntrada);
            continue;
        }

        // The stored month prefers the excluded row's own over the batch's. With an event date in
        // 202403 and an excluded row of 202401, the column gets 202401 while the key still ends in
        // 202403. S-1005 skips this lookup and keeps the batch's month.
        int wRefArq = wRefLote;
        if (prTipoArq != taesS1005TabEstab && t.Resto > 0) {
            TSQLMGRPool q;
            q->CommandTextParams("select BDREFARQ from KRH_ESOCIAL_TARQUIVO where BDCODEMP = ? and BDCODIGO = ?",
                                 {Variant(t.Empresa), Variant(t.Resto)}, eaNone);
            if (q->FN("BDREFARQ").AsInteger() > 0) wRefArq = q->FN("BDREFARQ").AsInteger();
        }
        // The key's month: the event date's; without one, the excluded row's (never "_0").
        wEntrada.Chave = ChaveExclusao(prTipoArq, wXML, t.Empresa, wColaborador, wRefLote > 0 ? wRefLote : wRefArq);
        const std::string wId = IdDoDocumento(wXML);
        const std::string wDescricao = Descricao(prTipoArq, t.Empresa, wColaborador, wRefArq, prTerc);
        const std::string wOrigem = Origem(Sender);

        // Opened per entry and before the managers. An exception before Confirmar leaves this
        // entry with neither row.
        TUnidadeTrabalho wUnidade;
        std::unique_ptr<TKRH_ESOCIAL_TARQUIVOMGR> wArq(TKRH_ESOCIAL_TARQUIVOMGR::CreateMgr(Sender, true));
        std::unique_ptr<TKRH_ESOCIAL_TARQUIVO_XMLMGR> wArqXML(TKRH_ESOCIAL_TARQUIVO_XMLMGR::CreateMgr(Sender, true));
        auto wServidor = TDataSnapUtil::CriaMetodosClient<TRHMetodosClient>(dmQDRConnection().GetConexao());
        // The server hands out the event code, and receives the document's Id when there is one.
        // The same code links the archive row to the XML row.
        wEntrada.Codigo =
            wId.empty() ? wServidor->GetChaveEvtESocial(t.Empresa) : wServidor->GetChaveEvtESocial(t.Empresa, wId);
        const TDateTime wAgora = Now();
        wArq->Append();
        wArq->SetCODIGO(wEntrada.Codigo);
        // The row's own kind is the exclusion event; the kind being excluded goes to
        // EVENTOEXCLUSAO further down.
        wArq->SetCODTIPO(Codigo(wS3500 ? taesS3500ExcProcTrab : taesS3000Exclusao));
        wArq->SetCHAVE(wEntrada.Chave);
        wArq->SetSTATUS(wEntrada.Status);
        wArq->SetCODEMP(t.Empresa);
        wArq->SetCODCOL(wColaborador);
        wArq->SetMOTIVO(MotivoNaColuna(Motivo));
        wArq->SetDATAGERADO(wAgora);
        wArq->SetHORAGERADO(wAgora);
        wArq->SetIDEVENTO(wId);
        wArq->SetREFARQ(wRefArq);
        if (!wOrigem.empty()) wArq->SetORIGEM(wOrigem);
        wArq->SetDATAENVIAREVT(DateOf(wAgora));
        if (prDataEvento > 0) wArq->SetDATAEVENTO(DateOf(prDataEvento));
        wArq->SetEVENTOEXCLUSAO(Codigo(prTipoArq));
        wArq->SetEVTEXCLUIDO(t.Resto);
        const int wQtdCodigos = TTextoChaveExclusao::QuantidadeCodigos(prTipoArq);
        // Codes are stored only for entries without a worker and with a first code. The second
        // code, where the kind has one, is skipped when zero so that its column stays unset.
        if (wColaborador == 0 && wQtdCodigos > 0 && t.Codigos[0] != 0) {
            // The table kinds' codes.
            if (prTipoArq == taesS1005TabEstab || prTipoArq == taesS1020TabLotacao) {
                wArq->SetCODCENTRO(t.Codigos[0]);
                if (t.Codigos[1] != 0) wArq->SetCODTPCC(t.Codigos[1]);
            } else if (prTipoArq == taesS1010TabRubrica) {
                wArq->SetCODVER(t.Codigos[0]);
            } else if (prTipoArq == taesS1030TabCargo || prTipoArq == taesS1040TabFuncao) {
                wArq->SetCODPLAFUC(t.Codigos[0]);
                if (t.Codigos[1] != 0) wArq->SetCODTFUC(t.Codigos[1]);
            } else if (prTipoArq == taesS1050TabHorTur) {
                wArq->SetCODQHH(t.Codigos[0]);
            } else if (prTipoArq == taesS1070TabProcesso) {
                wArq->SetCODPROC(t.Codigos[0]);
            }
        }
        wArq->SetAPURACAOANUAL(prApuracaoAnual);
        wArq->SetVERSAOXML(VersaoDoDocumento(wXML));
        if (!wDescricao.empty()) wArq->SetDESCRICAO(wDescricao);
        wArq->Post();
        // This commit belongs to the row's manager; the pair is settled only by Confirmar, after
        // the XML row.
        wArq->CommitRetanning();
        wArqXML->Append();
        wArqXML->SetCODIGO(wEntrada.Codigo);
        wArqXML->SetCODEMP(t.Empresa);
        wArqXML->SetXML(wXML);
        wArqXML->Post();
        wArqXML->CommitRetanning();
        wUnidade.Confirmar();
        // Reached only after the confirmation, so an entry without a refusal text in the result
        // has been stored.
        wResultado.push_back(wEntrada);
    }
    return wResultado;
}

void TKRH_ESOCIAL_INCONFORMIDADESMGR::GravarXMLBanco(TComponent* Sender, TStringList* XMLs, const std::string& Motivo,
                                                     TTipoArquivoeSocial TipoArq, bool prExpInicial, bool prExclusao,
                                                     TDateTime prDataEvento, bool prEventoParado, bool prApurracaoAnual,
                                                     bool prExclusaoCadastro, bool prTerc) {
    // Refusals are thrown after the whole list has been handled. If the second of three entries is
    // refused, the first and third are already stored when the caller gets the exception, so
    // repeating the full list would store them again.
    const std::vector<TEntradaGravadaArquivo> w =
        GravarArquivoExclusao(Sender, XMLs, Motivo, TipoArq, prExpInicial, prExclusao, prDataEvento, prEventoParado,
                              prApurracaoAnual, prExclusaoCadastro, prTerc);
    std::string wRecusas;
    for (const TEntradaGravadaArquivo& e : w)
        if (!e.Recusa.empty()) wRecusas += (wRecusas.empty() ? "" : "\n") + e.Recusa;
    if (!wRecusas.empty()) throw Exception(wRecusas);
}
