// Reading other systems' eSocial files into the work tables.
#include "uImportacaoESocialConcorrente.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

#include "QDRPackagesBase/uValidaEsquemaeSocial.h"
#include "QDRPackagesBase/uXMLX_Doc.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uEsquemaBanco.h"
#include "uTabelaEventoseSocial.h"

namespace {

namespace fs = std::filesystem;

// The cast to unsigned char matters: toupper is undefined for the negative values that accented
// bytes can take. Used wherever names are compared regardless of case.
std::string Maiusculas(std::string prTexto) {
    for (char& c : prTexto) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return prTexto;
}

// Punctuation goes, order and leading zeros stay: "012.345-6" gives "0123456". Numbers written
// with and without formatting can then be compared as plain text.
std::string Digitos(const std::string& prTexto) {
    std::string w;
    for (const char c : prTexto)
        if (c >= '0' && c <= '9') w += c;
    return w;
}

std::string Substituir(std::string prTexto, const std::string& prDe, const std::string& prPara) {
    // An empty search text matches at every position, so the loop below would not end.
    if (prDe.empty()) return prTexto;
    size_t p = 0;
    while ((p = prTexto.find(prDe, p)) != std::string::npos) {
        prTexto.replace(p, prDe.size(), prPara);
        // The search resumes after the inserted text. CarregaDocumento replaces "xmlns" by "
        // xmlns", which contains the searched text itself and would otherwise be found again for
        // ever.
        p += prPara.size();
    }
    return prTexto;
}

// Gathers six bits per character and emits a byte whenever eight are waiting. "TWFu" is 19, 22, 5,
// 46: the first two give 12 bits, of which the top 8 are 'M' and 4 wait; the next two give 'a' and
// 'n'. Both the standard and the URL alphabet are accepted.
std::string DecodificaBase64(const std::string& prTexto) {
    auto Valor = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+' || c == '-') return 62;
        if (c == '/' || c == '_') return 63;
        return -1;
    };
    std::string w;
    int wAcumulado = 0, wBits = 0;
    for (const char c : prTexto) {
        // Padding ends the data; the fewer than eight bits still waiting are filler and are
        // dropped. Line breaks, blanks and tabs are skipped, and any other foreign character
        // raises an exception.
        if (c == '=') break;
        if (c == '\r' || c == '\n' || c == ' ' || c == '\t') continue;
        const int v = Valor(c);
        if (v < 0) throw Exception("O conteúdo entre <Dados> e </Dados> não está em Base64.");
        wAcumulado = (wAcumulado << 6) | v;
        wBits += 6;
        if (wBits >= 8) {
            wBits -= 8;
            w += static_cast<char>((wAcumulado >> wBits) & 0xFF);
        }
    }
    return w;
}

// The first element, depth-first from prNo (itself included), whose local name is prNome
// regardless of case; the subtrees named prFora (any case) are not searched.
TXMLX_Node PrimeiroElemento(const TXMLX_Node& prNo, const std::string& prNome, const std::string& prFora = "") {
    // The node's own name is tested before the exclusion, so a root that matches prNome is
    // returned whatever prFora says. The search goes down before it goes sideways: a deep match in
    // an early child wins over a direct child that comes later.
    if (prNo.IsNull()) return {};
    const std::string wNome = Maiusculas(prNo.LocalName());
    if (wNome == Maiusculas(prNome)) return prNo;
    if (!prFora.empty() && wNome == Maiusculas(prFora)) return {};
    for (const TXMLX_Node& f : prNo.Children()) {
        TXMLX_Node w = PrimeiroElemento(f, prNome, prFora);
        if (!w.IsNull()) return w;
    }
    return {};
}

std::string TextoDe(const TXMLX_Node& prNo, const std::string& prNome) {
    // Takes the first match anywhere below prNo. Where a name can occur in more than one group,
    // callers pass the group itself, as with nrRecibo read from ideEvento.
    return Trim(PrimeiroElemento(prNo, prNome).Text());
}

int VersaoDoDocumento(const std::string& prXML) {
    // Searches the raw text rather than the parsed namespace, and the first marker in this order
    // wins. A text holding v_S_01_02_00 gives 1200; one with none of the markers gives 2402.
    if (prXML.find("v_S_01_00_00") != std::string::npos) return 1000;
    if (prXML.find("v_S_01_01_00") != std::string::npos) return 1100;
    if (prXML.find("v_S_01_02_00") != std::string::npos) return 1200;
    if (prXML.find("v_S_01_03_00") != std::string::npos) return 1300;
    if (prXML.find("v02_05_00") != std::string::npos) return 2500;
    return 2402;
}

// A document from text: the text as it is, and only when it is not well-formed the repairs
// of the attributes other systems glue together, so that a sound document is kept byte for byte.
// What the XML reader's (English) message means, for the clerk; the message itself follows it.
std::string ExplicaErroXML(const std::string& prMensagem) {
    static const char* const cExplicacoes[][2] = {
        {"no element found", "o arquivo está vazio ou termina antes do fim do documento"},
        {"mismatched tag", "um elemento é fechado com um nome diferente do que o abriu"},
        {"unclosed token", "uma marcação não foi fechada"},
        {"junk after document element", "há texto depois do fim do documento"},
        {"undefined entity", "o texto usa uma entidade (&...;) que não existe"},
        {"invalid token", "há um caractere ou uma marcação que o XML não permite"},
        {"encoding", "a codificação de caracteres do arquivo não é a declarada ou não é suportada"},
        {"duplicate attribute", "um elemento repete um atributo"},
    };
    // Rows are tried in table order and matched as fragments, so a message that holds two of them
    // gets the explanation of the earlier row. An unknown message still gets a general sentence.
    for (const auto& e : cExplicacoes)
        if (prMensagem.find(e[0]) != std::string::npos) return e[1];
    return "o texto não segue a sintaxe do XML";
}

void CarregaDocumento(TXMLX_Doc& prDoc, const std::string& prXML, const std::string& prNomeArquivo) {
    // Tested on the raw text before any parsing, so the reader never processes a document type
    // declaration. The text in any case is enough to refuse the file, wherever it stands.
    if (Maiusculas(prXML).find("<!DOCTYPE") != std::string::npos)
        throw Exception("O arquivo " + prNomeArquivo + " declara um DOCTYPE e não foi lido.");
    try {
        prDoc.LoadFromText(prXML);
        // The first failure is dropped on purpose, because the repaired text gets a second
        // attempt; only the error of that second attempt reaches the user.
        return;
    } catch (const EXMLX&) {
    }
    // Line breaks go first, which can itself glue an attribute to the element name; the
    // replacements below then put a blank before these three. An element split as "<evt", line
    // break, "Id=" becomes "<evtId=" and then "<evt Id=". A second blank where one already stood
    // does no harm in XML.
    std::string w = Substituir(Substituir(prXML, "\r", ""), "\n", "");
    w = Substituir(w, "xmlns", " xmlns");
    w = Substituir(w, "Algorithm", " Algorithm");
    w = Substituir(w, "Id=", " Id=");
    try {
        prDoc.LoadFromText(w);
    } catch (const EXMLX& e) {
        throw Exception("O arquivo " + prNomeArquivo + " não é um XML válido: " + ExplicaErroXML(e.Message()) +
                        " (detalhe do leitor: " + e.Message() + ")");
    }
}

// The kind of an event element by the table of event kinds; taesNenhum when none.
TTipoArquivoeSocial TipoDoElemento(const std::string& prElemento) {
    // The comparison is exact, case included, unlike the searches of PrimeiroElemento.
    for (const TEventoeSocial& e : TTabelaEventoseSocial::Eventos())
        if (e.Elemento == prElemento) return e.Tipo;
    return taesNenhum;
}

// The worker kinds whose sent events are taken over, and the element that dates each.
struct TTipoEnvio {
    TTipoArquivoeSocial Tipo;
    // Used three times by ProcessaEnvio: for the date column, for the day at the end of the key
    // and in the error message when the date is not there.
    const char* ElementoData;
    bool ChavePorMatricula;  // the key names the registration number (else the CPF)
    bool ChaveComData;       // the key ends with the event's day
};
// Being listed here is what makes a sent event be taken over; ProcessaEvento ignores other kinds.
// S2200 is the only row whose key has no day. A new row needs both key flags to agree with the key
// format ProcessaEnvio builds.
const TTipoEnvio cTiposEnvio[] = {
    {taesS2190AdmPrelim, "dtAdm", false, true},          {taesS2200Admissao, "dtAdm", true, false},
    {taesS2205AltCadastral, "dtAlteracao", false, true}, {taesS2206AltContratual, "dtAlteracao", true, true},
    {taesS2230AfastTemp, "dtIniAfast", true, true},      {taesS2299Deslig, "dtDeslig", true, true},
    {taesS2300TSVInicio, "dtInicio", false, true},       {taesS2306TSVAltContr, "dtAlteracao", false, true},
    {taesS2399TSVTermino, "dtTerm", false, true},
};

// Returns a pointer into the constant table, so the caller does not own it. Null means the kind is
// not taken over.
const TTipoEnvio* TipoEnvio(TTipoArquivoeSocial prTipo) {
    for (const TTipoEnvio& t : cTiposEnvio)
        if (t.Tipo == prTipo) return &t;
    return nullptr;
}

// Chave is both the text compared with the "tipo" attribute and the value stored in BDCHAVE.
// Descriptions repeat between rows, so they cannot tell two totalisers apart.
struct TTipoTotalizador {
    const char* Chave;
    TTipoArquivoeSocial Tipo;
    const char* Descricao;
};
const TTipoTotalizador cTotalizadores[] = {
    {"S5001", taesS5001BasesTrab, "Valores de INSS"},
    {"S5002", taesS5002IrrfBenef, "Valores de IRRF"},
    {"S5011", taesS5011CS, "Valores de INSS"},
    {"S5012", taesS5012Irrf, "Valores de IRRF"},
};

// The whole text must equal the key. For single returns pLeituraXML has already cut the attribute
// to five characters; for batches the attribute comes as it stands in the file.
const TTipoTotalizador* TipoTotalizador(const std::string& prChave) {
    for (const TTipoTotalizador& t : cTotalizadores)
        if (prChave == t.Chave) return &t;
    return nullptr;
}

// An empty or unreadable amount becomes zero instead of stopping the import, so a stored zero does
// not prove that the document said zero.
Currency Valor(const std::string& prTexto) {
    const std::string w = Trim(prTexto);
    if (w.empty()) return Currency();
    try {
        return Currency::FromString(w);
    } catch (const Exception&) {
        return Currency();
    }
}

// One totaliser from its eSocial document; false for the types not kept.
bool MontaTotalizador(const std::string& prTipo, const std::string& prXML, TDadosTot& prTot) {
    // The kind is checked before anything is loaded, so prTot stays untouched when the answer is
    // false. A known kind whose document cannot be read raises an exception, with prTipo standing
    // in for the file name.
    const TTipoTotalizador* t = TipoTotalizador(prTipo);
    if (!t) return false;
    TXMLX_Doc wDoc;
    CarregaDocumento(wDoc, prXML, prTipo);
    prTot.FChave = t->Chave;
    prTot.FTipoTot = t->Tipo;
    prTot.FDescricao = t->Descricao;
    prTot.FTotRetornoXML = wDoc.XML();
    const TXMLX_Node wRaiz = wDoc.DocumentElement();
    const std::vector<TXMLX_Node> wFilhos = wRaiz.Children();
    // The Id belongs to the event element, the first child of the root, not to the root itself.
    prTot.FId = wFilhos.empty() ? std::string() : wFilhos.front().Attribute("Id");
    // Only these two kinds fill amounts; S5001 and S5002 keep the initial ones. Each amount is the
    // first element of that name in the document, with no summing over repeated groups.
    if (prTot.FChave == "S5011") {
        prTot.FValorTotalEnv = Valor(TextoDe(wRaiz, "vrCpSeg"));
        prTot.FValorTotalCalc = Valor(TextoDe(wRaiz, "vrDescCP"));
    } else if (prTot.FChave == "S5012") {
        prTot.FValorTotalEnv = Valor(TextoDe(wRaiz, "vrCR"));
    }
    return true;
}

// The gate for both return paths: other codes are not stored. A cdResposta that is absent or not a
// number arrives here as 0 and is therefore dropped too.
bool EhRespostaSucesso(int prResposta) {
    return prResposta == 201 || prResposta == 202;
}

// The return of one event from its retornoEvento element (v1_2_0).
TRetornoEvento MontaRetorno(const TXMLX_Node& prRetorno, const std::string& prIdEvento) {
    TRetornoEvento r;
    // A batch passes the Id of its evento element, which takes precedence; a single return passes
    // an empty text and falls back on the Id of the return element.
    r.FIdRetorno = !prIdEvento.empty() ? prIdEvento : prRetorno.Attribute("Id");
    r.FResposta = StrToIntDef(TextoDe(prRetorno.Find("processamento"), "cdResposta"), 0);
    r.FRecibo = TextoDe(prRetorno.Find("recibo"), "nrRecibo");
    r.FProtocolo = TextoDe(prRetorno.Find("recepcao"), "protocoloEnvioLote");
    // An unreadable or absent date and time comes back as 0, which GravaRetornoTabelaTemp turns
    // into a null column.
    r.FDataHoraEnvio = TRetornoEvento::parseDataHora(TextoDe(prRetorno.Find("recepcao"), "dhRecepcao"));
    r.FDataHoraConsulta = TRetornoEvento::parseDataHora(TextoDe(prRetorno.Find("processamento"), "dhProcessamento"));
    return r;
}

}  // namespace

TDateTime TRetornoEvento::parseDataHora(const std::string& prTexto) {
    // Reads by fixed position, as in "2023-05-10T14:30:05". A part that starts past the end counts
    // as 0, so a date alone means midnight; the test is also needed because substr throws on a
    // start beyond the text. Fractions and a time zone after the seconds are ignored, without
    // conversion.
    auto Parte = [&](size_t prInicio, size_t prTamanho) {
        if (prInicio >= prTexto.size()) return 0;
        return StrToIntDef(prTexto.substr(prInicio, prTamanho), 0);
    };
    const int a = Parte(0, 4), m = Parte(5, 2), d = Parte(8, 2), h = Parte(11, 2), n = Parte(14, 2), s = Parte(17, 2);
    TDateTime wData = 0;
    // An impossible date gives 0 for the whole value, while a time out of range only loses the
    // time and keeps the date.
    if (!TryEncodeDate(a, m, d, wData)) return 0;
    if (h < 24 && n < 60 && s < 60) wData += EncodeTime(h, n, s);
    return wData;
}

std::string TImportacaoESocialConcorrente::MotivoRecusaDocumento(const std::string& prXML,
                                                                 const std::string& prCodigoEvento) {
    // Checks run from cheapest to most specific and the first failure is returned as a sentence
    // for the user; an empty result means accepted. Unlike CarregaDocumento, nothing is repaired
    // here: the text must be well-formed exactly as given.
    if (Trim(prXML).empty()) return "o documento está vazio";
    if (Maiusculas(prXML).find("<!DOCTYPE") != std::string::npos) return "o documento declara um DOCTYPE";
    TXMLX_Doc wDoc;
    try {
        wDoc.LoadFromText(prXML);
    } catch (const EXMLX& e) {
        return "o documento não é um XML válido: " + ExplicaErroXML(e.Message());
    }
    const std::vector<TXMLX_Node> wFilhos = wDoc.DocumentElement().Children();
    const std::string wElemento = wFilhos.empty() ? std::string() : wFilhos.front().LocalName();
    const TTipoArquivoeSocial wTipo = TipoDoElemento(wElemento);
    if (wTipo == taesNenhum)
        return "o documento não é um evento do eSocial" +
               (wElemento.empty() ? std::string() : " (traz o elemento " + wElemento + ")");
    // With no code given, or a code the table does not know, the expected kind stays null and the
    // comparison below is skipped; the layout check still runs.
    const TEventoeSocial* wEsperado =
        prCodigoEvento.empty() ? nullptr : TTabelaEventoseSocial::PorCodigo(prCodigoEvento);
    if (wEsperado && wEsperado->Tipo != wTipo)
        return "o documento é um " + TipoArquivoeSocialToStr(wTipo) + ", não o " + prCodigoEvento + " informado";
    const TResultadoEsquemaeSocial r = TValidadorEsquemaeSocial::Validar(prXML);
    // Schemas that cannot be used count as a refusal, so a document is never accepted merely
    // because it could not be checked.
    if (r.EsquemaIndisponivel)
        return "não foi possível conferir o documento pelo leiaute publicado (confira a pasta dos esquemas do "
               "eSocial, " +
               TValidadorEsquemaeSocial::PastaEsquemas() + ")";
    if (!r.Valido) {
        std::string w;
        // At most three messages are shown and the rest are counted: five errors give three
        // messages and "e mais 2".
        for (size_t i = 0; i < r.Erros.size() && i < 3; ++i) w += (i ? "; " : "") + r.Erros[i].Mensagem;
        if (r.Erros.size() > 3) w += "; e mais " + std::to_string(r.Erros.size() - 3);
        return "o documento não segue o leiaute publicado do " + TipoArquivoeSocialToStr(wTipo) + ": " +
               (w.empty() ? r.Texto() : w);
    }
    return "";
}

TImportacaoESocialConcorrente::TImportacaoESocialConcorrente(TComponent* prOwner) : TComponent(prOwner) {
    // One absent table is enough to call CreateTable, which tests each table again and so
    // completes a partly created set without touching the others.
    if (!TableExist("XTEMP_ENVIO_EVT") || !TableExist("XTEMP_RETORNO_EVT") ||
        !TableExist("XTEMP_TOTALIZADORES_ESOCIAL"))
        CreateTable();
}

bool TImportacaoESocialConcorrente::TableExist(const std::string& prTable) {
    // Firebird keeps unquoted names in upper case in its catalogue, hence the conversion before
    // comparing.
    return TSQLMGRPool::ExisteLinha("select 1 as X from rdb$relations where rdb$relation_name = ?",
                                    {Variant(Maiusculas(prTable))});
}

void TImportacaoESocialConcorrente::CreateTable() {
    TSQLMGRPool q;
    if (!TableExist("XTEMP_ENVIO_EVT"))
        q->CommandText(
            "create table XTEMP_ENVIO_EVT (BDCODEMP INTEGER NOT NULL, BDCODCOL INTEGER, BDIDEVT VARCHAR(50), BDNOME "
            "VARCHAR(150), BDTIPO INTEGER, BDXML BLOB SUB_TYPE 0 SEGMENT SIZE 80, BDMATRICULA VARCHAR(150), BDVERSAO "
            "INTEGER, BDCHAVE VARCHAR(150), BDDATA DATE, BDCODESTAB VARCHAR(50), BDISRETIF VARCHAR(5), BDRECIBORETIF "
            "VARCHAR(150), BDCODCENTRO INTEGER, BDCODTPCC INTEGER)",
            eaExecute);
    TEsquemaBanco::IncluirNoDiario("XTEMP_ENVIO_EVT");
    // Must exist before the totaliser table, whose foreign key refers to it.
    if (!TableExist("XTEMP_RETORNO_EVT")) {
        q->CommandText(
            "create table XTEMP_RETORNO_EVT (BDCODRET INTEGER NOT NULL, BDIDRETORNO VARCHAR(150), BDRECIBO "
            "VARCHAR(150), BDRESPOSTA INTEGER, BDPROTOCOLO VARCHAR(150), BDDATAHORAENVIO TIMESTAMP, "
            "BDDATAHORACONSULTA TIMESTAMP, CONSTRAINT XPK_TEMP_RETORNO_EVT PRIMARY KEY (BDCODRET))",
            eaExecute);
        // Replaces a number that is null, 0 or already taken by the highest plus one, so the first
        // row of an empty table gets 1. GravaRetornoTabelaTemp relies on this by inserting 0.
        q->CommandText(
            "create trigger XTR_BF_INSERT_TEMP_RETORNO_EVT for XTEMP_RETORNO_EVT active before insert position 0 as "
            "begin if (new.BDCODRET is null or new.BDCODRET = 0 or exists (select 1 from XTEMP_RETORNO_EVT r where "
            "r.BDCODRET = new.BDCODRET)) then new.BDCODRET = coalesce((select max(r.BDCODRET) from XTEMP_RETORNO_EVT "
            "r), 0) + 1; end",
            eaExecute);
        TEsquemaBanco::IncluirNoDiario("XTEMP_RETORNO_EVT");
    }
    if (!TableExist("XTEMP_TOTALIZADORES_ESOCIAL")) {
        q->CommandText(
            "create table XTEMP_TOTALIZADORES_ESOCIAL (BDCODRET INTEGER NOT NULL, BDCODTOT INTEGER NOT NULL, "
            "BDRETORNOXMLTOT BLOB SUB_TYPE 0 SEGMENT SIZE 80, BDDESCRICAO VARCHAR(150), BDVALORTOTALCALC "
            "NUMERIC(18,6), BDVALORTOTALENC NUMERIC(18,6), BDTIPOTOT INTEGER, BDCHAVE VARCHAR(150), BDID "
            "VARCHAR(150), CONSTRAINT XPK_TEMP_TOTALIZADORES_ESOCIAL PRIMARY KEY (BDCODRET, BDCODTOT), CONSTRAINT "
            "XFK_TEMP_TOTALIZADORES_ESOCIAL FOREIGN KEY (BDCODRET) REFERENCES XTEMP_RETORNO_EVT (BDCODRET))",
            eaExecute);
        // Same numbering, but counted within one return: the totalisers of return 4 are 1, 2, 3
        // and those of return 5 start again at 1.
        q->CommandText(
            "create trigger XTR_BF_INSERT_TEMP_TOT_ESOCIAL for XTEMP_TOTALIZADORES_ESOCIAL active before insert "
            "position 0 as begin if (new.BDCODTOT is null or new.BDCODTOT = 0 or exists (select 1 from "
            "XTEMP_TOTALIZADORES_ESOCIAL t where t.BDCODRET = new.BDCODRET and t.BDCODTOT = new.BDCODTOT)) then "
            "new.BDCODTOT = coalesce((select max(t.BDCODTOT) from XTEMP_TOTALIZADORES_ESOCIAL t where t.BDCODRET = "
            "new.BDCODRET), 0) + 1; end",
            eaExecute);
        TEsquemaBanco::IncluirNoDiario("XTEMP_TOTALIZADORES_ESOCIAL");
    }
}

void TImportacaoESocialConcorrente::LimpaTabelas() {
    TSQLMGRPool q;
    // Totalisers go before returns because their foreign key has no cascade; deleting a return
    // that still has totalisers would fail. Sent events are linked to neither.
    for (const char* t : {"XTEMP_ENVIO_EVT", "XTEMP_TOTALIZADORES_ESOCIAL", "XTEMP_RETORNO_EVT"})
        q->CommandText(std::string("delete from ") + t, eaExecute);
}

void TImportacaoESocialConcorrente::pLeituraXML(const std::string& prXml, const std::string& prNomeArquivo,
                                                bool prImportacaoPadrao) {
    FImportacaoPadrao = prImportacaoPadrao;
    FTipoImportacao = TTipoImportacaoeSocial::tiArquivo;
    // Stays false if anything below throws, so it turns true only for a file read to the end. The
    // totaliser list is cleared here as well as at the end, since an earlier file may have failed
    // between the two and left its totalisers behind.
    FImportedFile = false;
    FListaTotExeption.clear();

    std::string wXML = prXml;
    // Some files carry the document in Base64 inside <Dados>. The tag is sought in the raw text,
    // in this exact case, and 7 is its length. Without the tag the file's own text is the
    // document.
    const size_t wIni = wXML.find("<Dados>");
    if (wIni != std::string::npos) {
        const size_t wFim = wXML.find("</Dados>", wIni);
        if (wFim == std::string::npos) throw Exception("O arquivo " + prNomeArquivo + " abre <Dados> e não o fecha.");
        wXML = DecodificaBase64(wXML.substr(wIni + 7, wFim - wIni - 7));
    }

    TXMLX_Doc wDoc;
    CarregaDocumento(wDoc, wXML, prNomeArquivo);
    const TXMLX_Node wRaiz = wDoc.DocumentElement();

    // Totalisers placed beside a single return, under an EVENTO element.
    const TXMLX_Node wEvento = PrimeiroElemento(wRaiz, "EVENTO");
    // The search ignores case, so it also finds the first evento of a batch. That does no harm:
    // only ProcessaRetornoUnico uses this list, while batches read the totalisers of each event
    // themselves.
    if (!wEvento.IsNull())
        for (const TXMLX_Node& t : wEvento.Children())
            if (Maiusculas(t.LocalName()) == "TOT") {
                const std::vector<TXMLX_Node> f = t.Children();
                // The code is cut to the five characters that TipoTotalizador compares, so a
                // longer attribute beginning with "S5001" is still recognised.
                if (!f.empty()) FListaTotExeption.emplace_back(t.Attribute("tipo").substr(0, 5), f.front().XML());
            }

    // The event itself, not a loose totaliser's document.
    const TXMLX_Node wESocial = PrimeiroElemento(wRaiz, "ESOCIAL", "EVENTO");
    // Nothing outside EVENTO is an eSocial document: the file counts as read although no row is
    // written.
    if (wESocial.IsNull()) {
        FImportedFile = true;
        return;
    }
    const std::vector<TXMLX_Node> wFilhos = wESocial.Children();
    if (!wFilhos.empty() && wFilhos.front().LocalName() == "envioLoteEventos") {
        // Each event of a sent batch is handed over as a document of its own, so its stored XML
        // does not include the batch envelope. An exception in one event ends the reading of the
        // file, and the later ones are not reached.
        for (const TXMLX_Node& e : wFilhos.front().Find("eventos").ChildrenByName("evento")) {
            const std::vector<TXMLX_Node> f = e.Children();
            if (!f.empty()) ProcessaEvento(f.front().XML(), prNomeArquivo);
        }
    } else {
        // A file that is the event itself is kept as it came, byte for byte.
        ProcessaEvento(wESocial.Parent().IsNull() ? wXML : wESocial.XML(), prNomeArquivo);
    }
    FListaTotExeption.clear();
    FImportedFile = true;
}

void TImportacaoESocialConcorrente::ProcessaEvento(const std::string& prXMLEvento, const std::string& prNomeArquivo) {
    TXMLX_Doc wDoc;
    CarregaDocumento(wDoc, prXMLEvento, prNomeArquivo);
    const TXMLX_Node wRaiz = wDoc.DocumentElement();
    const std::vector<TXMLX_Node> wFilhos = wRaiz.Children();
    const std::string wElemento = wFilhos.empty() ? std::string() : wFilhos.front().LocalName();
    // The first child of the root decides the path: batch return, single return or sent event.
    // Returns apply their own production test, because they keep tpAmb in another group.
    if (wElemento == "retornoProcessamentoLoteEventos") {
        ProcessaRetornoLote(prXMLEvento);
        return;
    }
    if (wElemento == "retornoEvento") {
        ProcessaRetornoUnico(prXMLEvento);
        return;
    }
    // A sent event: only those of the production environment are what the government holds.
    if (TextoDe(wFilhos.empty() ? TXMLX_Node() : wFilhos.front().Find("ideEvento"), "tpAmb") != "1") return;
    // Kinds outside cTiposEnvio are skipped silently. The test also upholds the precondition of
    // ProcessaEnvio, which uses the table row without checking it for null.
    const TTipoArquivoeSocial wTipo = TipoDoElemento(wElemento);
    if (TipoEnvio(wTipo)) ProcessaEnvio(prXMLEvento, wTipo, prNomeArquivo);
}

int TImportacaoESocialConcorrente::EmpresaDoEmpregador(const std::string& prNrInsc, const std::string& prNomeArquivo) {
    const std::string wInsc = Digitos(prNrInsc);
    if (wInsc.empty()) throw Exception("O arquivo " + prNomeArquivo + " não informa o empregador (nrInsc).");
    TSQLMGRPool q;
    q->CommandText("select BDCODEMP, BDCNPJEMP from TEMPRESAS order by BDCODEMP", eaNone);
    std::vector<int> wEmpresas;
    for (q->First(); !q->Eof(); q->Next()) {
        const std::string d = Digitos(q->FN("BDCNPJEMP").AsString());
        // The declared number may be just the beginning of the company's: "12345678" matches a
        // stored "12.345.678/0001-00". A stored number shorter than the declared one does not
        // match. The stored formatting has to be stripped first, which is why all companies are
        // read and compared here.
        if (!d.empty() && d.compare(0, wInsc.size(), wInsc) == 0) wEmpresas.push_back(q->FN("BDCODEMP").AsInteger());
    }
    // A destination chosen beforehand is only verified, not replaced. It also settles the case of
    // several companies sharing the number, which is an error when no destination is set.
    if (FCodigoEmpresa > 0) {
        if (std::find(wEmpresas.begin(), wEmpresas.end(), FCodigoEmpresa) == wEmpresas.end())
            throw Exception("O arquivo " + prNomeArquivo + " é do empregador de inscrição " + wInsc +
                            ", que não é o da empresa " + std::to_string(FCodigoEmpresa) +
                            ". Confira a empresa de destino.");
        return FCodigoEmpresa;
    }
    if (wEmpresas.empty())
        throw Exception("O empregador de inscrição " + wInsc + " (arquivo " + prNomeArquivo +
                        ") não está cadastrado. Cadastre a empresa antes de importar.");
    if (wEmpresas.size() > 1)
        throw Exception("Mais de uma empresa tem a inscrição " + wInsc + " (arquivo " + prNomeArquivo +
                        "). Informe a empresa de destino.");
    return wEmpresas.front();
}

void TImportacaoESocialConcorrente::ProcessaEnvio(const std::string& prXMLEvento, TTipoArquivoeSocial prTipo,
                                                  const std::string& prNomeArquivo) {
    // Callers must have checked that the kind is in cTiposEnvio and that the root has an event
    // element; both are used here without a test.
    const TTipoEnvio& wTipo = *TipoEnvio(prTipo);
    TXMLX_Doc wDoc;
    CarregaDocumento(wDoc, prXMLEvento, prNomeArquivo);
    const TXMLX_Node wEvt = wDoc.DocumentElement().Children().front();

    TDadosEvento e;
    e.FTipo = prTipo;
    e.FIdEvento = wEvt.Attribute("Id");
    if (e.FIdEvento.size() != 36)
        throw Exception("O evento do arquivo " + prNomeArquivo + " não tem um Id de 36 caracteres.");
    e.FXML = prXMLEvento;
    e.FVersao = VersaoDoDocumento(prXMLEvento);
    e.FCodigoEmpresa = EmpresaDoEmpregador(TextoDe(wEvt.Find("ideEmpregador"), "nrInsc"), prNomeArquivo);
    const TXMLX_Node wIde = wEvt.Find("ideEvento");
    e.FIsRetif = TextoDe(wIde, "indRetif") == "2";
    // The receipt is kept only for a rectification, so BDRECIBORETIF stays empty for an original
    // event even if the document holds an nrRecibo.
    e.FReciboRetif = e.FIsRetif ? TextoDe(wIde, "nrRecibo") : std::string();

    const std::string wCPF = Digitos(TextoDe(wEvt, "cpfTrab"));
    e.FMatricula = TextoDe(wEvt, "matricula");
    e.FNome = TextoDe(wEvt, "nmTrab");
    const std::string wData = TextoDe(wEvt, wTipo.ElementoData);
    e.FData = parseDataDB(wData);
    // parseDataDB gives 0 for an unreadable date, which this test catches together with an absent
    // one. Without a CPF or date neither the worker nor the key could be formed.
    if (wCPF.size() != 11 || e.FData <= 0)
        throw Exception("O evento " + e.FIdEvento + " (arquivo " + prNomeArquivo +
                        ") não traz o CPF do trabalhador ou a data " + wTipo.ElementoData + ".");

    // The worker: by CPF within the company, the registration number deciding between contracts.
    {
        TSQLMGRPool q;
        q->CommandTextParams(
            "select BDCODCOL, BDCPFCOL, BDMATRICULA from KRH_EMP_TCOLCON where BDCODEMP = ? order by "
            "BDCODCOL",
            {Variant(e.FCodigoEmpresa)}, eaNone);
        std::vector<std::pair<int, std::string>> wDoCPF;
        // The CPF is compared by digits alone, as the stored one may carry formatting. The list
        // keeps every contract of that CPF in the company.
        for (q->First(); !q->Eof(); q->Next())
            if (Digitos(q->FN("BDCPFCOL").AsString()) == wCPF)
                wDoCPF.emplace_back(q->FN("BDCODCOL").AsInteger(), Trim(q->FN("BDMATRICULA").AsString()));
        // An equal registration number decides. The loop does not stop at the first hit, so if two
        // contracts share the number, the one with the higher BDCODCOL is taken.
        for (const auto& [c, m] : wDoCPF)
            if (!e.FMatricula.empty() && m == e.FMatricula) e.FCodigoCol = c;
        // Without an equal number, a contract is accepted only if it is the only one for the CPF
        // and one side gives no number. Two different numbers never match, and an event without a
        // number is refused when the CPF has two contracts.
        if (e.FCodigoCol == 0 && wDoCPF.size() == 1 && (e.FMatricula.empty() || wDoCPF.front().second.empty()))
            e.FCodigoCol = wDoCPF.front().first;
        if (e.FCodigoCol == 0)
            throw Exception("O trabalhador de CPF " + wCPF +
                            (e.FMatricula.empty() ? "" : ", matrícula " + e.FMatricula) + " (evento " + e.FIdEvento +
                            ", arquivo " + prNomeArquivo + ") não está cadastrado na empresa " +
                            std::to_string(e.FCodigoEmpresa) + ". Importe o cadastro antes dos eventos.");
        // Some kinds build the key from the registration number, so it is completed from the
        // worker's record when the event does not give it.
        if (e.FMatricula.empty()) {
            for (const auto& [c, m] : wDoCPF)
                if (c == e.FCodigoCol) e.FMatricula = m;
        }
    }

    // The key as the product's generator of the kind writes it.
    e.FChave = TipoArquivoeSocialToStr(prTipo);
    // For example, if the kind's text is "S-2206", company 7, registration 123 and an alteration
    // on 2023-05-10 give "S2206_7_123_10052023". For kinds keyed by CPF, the eleven digits take
    // the place of 123.
    e.FChave = Substituir(e.FChave, "-", "") + "_" + std::to_string(e.FCodigoEmpresa) + "_" +
               (wTipo.ChavePorMatricula ? e.FMatricula : wCPF);
    if (wTipo.ChaveComData) e.FChave += "_" + parseDataDDMMYYYY(wData);
    GravaEvtTabelaTemp(e);
}

void TImportacaoESocialConcorrente::ProcessaRetornoLote(const std::string& prXML) {
    TXMLX_Doc wDoc;
    CarregaDocumento(wDoc, prXML, "retorno");
    const TXMLX_Node wLote = wDoc.DocumentElement().Find("retornoProcessamentoLoteEventos");
    for (const TXMLX_Node& wEvento : wLote.Find("retornoEventos").ChildrenByName("evento")) {
        const TXMLX_Node wRetorno = PrimeiroElemento(wEvento.Find("retornoEvento"), "retornoEvento");
        // The inner retornoEvento element of the eSocial document under the outer one.
        TXMLX_Node wInterno;
        // The return normally sits two levels down: the outer retornoEvento holds a document whose
        // child is the inner one. When no child has it, the outer element itself is read as the
        // return.
        for (const TXMLX_Node& f : wEvento.Find("retornoEvento").Children()) {
            wInterno = f.Find("retornoEvento");
            if (!wInterno.IsNull()) break;
        }
        if (wInterno.IsNull()) wInterno = wRetorno;
        // Test-environment returns and refused events are passed over one by one; the rest of the
        // batch goes on.
        if (TextoDe(wInterno.Find("recepcao"), "tpAmb") != "1") continue;
        const TRetornoEvento r = MontaRetorno(wInterno, wEvento.Attribute("Id"));
        if (!EhRespostaSucesso(r.FResposta)) continue;
        std::vector<TDadosTot> wTots;
        for (const TXMLX_Node& t : wEvento.ChildrenByName("tot")) {
            const std::vector<TXMLX_Node> f = t.Children();
            TDadosTot wTot;
            // A totaliser of a kind not kept is left out, but the return is still stored, possibly
            // with no totalisers.
            if (!f.empty() && MontaTotalizador(t.Attribute("tipo"), f.front().XML(), wTot)) wTots.push_back(wTot);
        }
        GravaRetornoTabelaTemp(r, wTots);
    }
}

void TImportacaoESocialConcorrente::ProcessaRetornoUnico(const std::string& prXML) {
    TXMLX_Doc wDoc;
    CarregaDocumento(wDoc, prXML, "retorno");
    const TXMLX_Node wRetorno = wDoc.DocumentElement().Find("retornoEvento");
    if (TextoDe(wRetorno.Find("recepcao"), "tpAmb") != "1") return;
    const TRetornoEvento r = MontaRetorno(wRetorno, "");
    if (!EhRespostaSucesso(r.FResposta)) return;
    std::vector<TDadosTot> wTots;
    // The totalisers come from the list pLeituraXML filled before calling, since they stand
    // outside this document. This method therefore depends on running within that read, before the
    // list is cleared.
    for (const auto& [wTipo, wXML] : FListaTotExeption) {
        TDadosTot wTot;
        if (MontaTotalizador(wTipo, wXML, wTot)) wTots.push_back(wTot);
    }
    GravaRetornoTabelaTemp(r, wTots);
}

void TImportacaoESocialConcorrente::GravaEvtTabelaTemp(const TDadosEvento& prDadosEvt) {
    // The two cost centre columns are filled only as a pair and only for these two kinds;
    // otherwise both are null. Events arriving through ProcessaEnvio are of other kinds, so theirs
    // are null.
    const bool wCentro = (prDadosEvt.FTipo == taesS1005TabEstab || prDadosEvt.FTipo == taesS1020TabLotacao) &&
                         prDadosEvt.FCodCentro > 0 && prDadosEvt.FCodTPCC > 0;
    TSQLMGRPool q;
    // The name is cut to 150, the width of BDNOME, since a longer one would make the insert fail.
    // A date of 0 is written as null rather than as the calendar's zero day.
    q->CommandTextParams(
        "insert into XTEMP_ENVIO_EVT (BDCODEMP, BDCODCOL, BDIDEVT, BDNOME, BDTIPO, BDXML, BDMATRICULA, BDVERSAO, "
        "BDCHAVE, BDDATA, BDCODESTAB, BDISRETIF, BDRECIBORETIF, BDCODCENTRO, BDCODTPCC) values (?, ?, ?, ?, ?, ?, ?, "
        "?, "
        "?, ?, ?, ?, ?, ?, ?)",
        {Variant(prDadosEvt.FCodigoEmpresa), Variant(prDadosEvt.FCodigoCol), Variant(prDadosEvt.FIdEvento),
         Variant(prDadosEvt.FNome.substr(0, 150)), Variant(static_cast<int>(prDadosEvt.FTipo)),
         Variant(prDadosEvt.FXML), Variant(prDadosEvt.FMatricula), Variant(prDadosEvt.FVersao),
         Variant(prDadosEvt.FChave), prDadosEvt.FData > 0 ? Variant::FromDate(prDadosEvt.FData) : Variant(),
         Variant(prDadosEvt.FCodEstab), Variant(std::string(prDadosEvt.FIsRetif ? "TRUE" : "FALSE")),
         Variant(prDadosEvt.FReciboRetif), wCentro ? Variant(prDadosEvt.FCodCentro) : Variant(),
         wCentro ? Variant(prDadosEvt.FCodTPCC) : Variant()},
        eaExecute);
}

int TImportacaoESocialConcorrente::GravaRetornoTabelaTemp(const TRetornoEvento& prDadosRet,
                                                          const std::vector<TDadosTot>& prTotList) {
    // The return and its totalisers belong to one unit of work, confirmed only after the last
    // insert, so that a return is not confirmed with part of its totalisers.
    TUnidadeTrabalho wUnidade;
    TSQLMGRPool q;
    q->CommandTextParams(
        "insert into XTEMP_RETORNO_EVT (BDCODRET, BDIDRETORNO, BDRECIBO, BDRESPOSTA, BDPROTOCOLO, BDDATAHORAENVIO, "
        "BDDATAHORACONSULTA) values (0, ?, ?, ?, ?, ?, ?)",
        {Variant(prDadosRet.FIdRetorno), Variant(prDadosRet.FRecibo), Variant(prDadosRet.FResposta),
         Variant(prDadosRet.FProtocolo),
         prDadosRet.FDataHoraEnvio > 0 ? Variant::FromDate(prDadosRet.FDataHoraEnvio) : Variant(),
         prDadosRet.FDataHoraConsulta > 0 ? Variant::FromDate(prDadosRet.FDataHoraConsulta) : Variant()},
        eaExecute);
    // The row went in with number 0 and the trigger gave it the highest plus one, so the maximum
    // is this row's number. The totalisers need it for their foreign key.
    q->CommandText("select max(BDCODRET) BDCODRET from XTEMP_RETORNO_EVT", eaNone);
    const int wCodRet = q->FN("BDCODRET").AsInteger();
    for (const TDadosTot& t : prTotList)
        q->CommandTextParams(
            "insert into XTEMP_TOTALIZADORES_ESOCIAL (BDCODRET, BDCODTOT, BDRETORNOXMLTOT, BDDESCRICAO, "
            "BDVALORTOTALCALC, BDVALORTOTALENC, BDTIPOTOT, BDCHAVE, BDID) values (?, 0, ?, ?, ?, ?, ?, ?, ?)",
            {Variant(wCodRet), Variant(t.FTotRetornoXML), Variant(t.FDescricao), Variant(t.FValorTotalCalc),
             Variant(t.FValorTotalEnv), Variant(static_cast<int>(t.FTipoTot)), Variant(t.FChave), Variant(t.FId)},
            eaExecute);
    wUnidade.Confirmar();
    return wCodRet;
}

void TImportacaoESocialConcorrente::LeArquivo(const std::string& prDir) {
    std::vector<fs::path> wArquivos;
    std::error_code ec;
    // The forms taking an error code are used so that a failure ends the loop instead of throwing;
    // the test after the loop then reports it with the folder's name.
    for (fs::directory_iterator it(prDir, ec), fim; !ec && it != fim; it.increment(ec)) {
        const fs::path& p = it->path();
        std::string wExt = Maiusculas(p.extension().string());
        if (wExt == ".XML" && it->is_regular_file(ec)) wArquivos.push_back(p);
    }
    if (ec) throw Exception("Não foi possível ler a pasta " + prDir + ": " + ec.message());
    // Directory order is not defined, so sorting makes the rows be written in the same order on
    // each run over the same files.
    std::sort(wArquivos.begin(), wArquivos.end());
    for (const fs::path& p : wArquivos) {
        if (OnLendoArquivo) OnLendoArquivo(p.string());
        // A file that fails is noted with its reason and the next one is read. The list is not
        // emptied here, so it accumulates over the folders of LeArquivoRecursivo. Rows written
        // before the failure are not removed here.
        try {
            pLeituraXML(LerArquivoTexto(p.string()), p.filename().string(), false);
        } catch (const Exception& e) {
            FNaoImportados.push_back(p.filename().string() + ": " + e.Message());
        }
    }
    FTipoImportacao = TTipoImportacaoeSocial::tiArquivo;
}

void TImportacaoESocialConcorrente::LeArquivoRecursivo(const std::string& prDir) {
    std::set<std::string> wVisitadas;
    std::vector<fs::path> wPendentes{fs::path(prDir)};
    while (!wPendentes.empty()) {
        const fs::path wPasta = wPendentes.back();
        wPendentes.pop_back();
        std::error_code ec;
        const fs::path wCanonica = fs::canonical(wPasta, ec);
        // The resolved path identifies the folder, so links leading back to a visited folder
        // neither loop nor read its files twice. A folder whose path cannot be resolved is
        // skipped.
        if (ec || !wVisitadas.insert(wCanonica.string()).second) continue;
        LeArquivo(wPasta.string());
        std::vector<fs::path> wSub;
        for (fs::directory_iterator it(wPasta, ec), fim; !ec && it != fim; it.increment(ec))
            if (it->is_directory(ec)) wSub.push_back(it->path());
        // Sorting through reverse iterators leaves the names descending, so the last one pushed,
        // and the first one popped, is the smallest. With a and b, folder a and everything below
        // it are read before b.
        std::sort(wSub.rbegin(), wSub.rend());
        for (const fs::path& s : wSub) wPendentes.push_back(s);
    }
}

// Blanks stay, so indentation made with spaces survives.
std::string TImportacaoESocialConcorrente::tiraFormatacaoXML(const std::string& prTexto) {
    std::string w;
    for (const char c : prTexto)
        if (c != '\r' && c != '\n' && c != '\t') w += c;
    return w;
}

// Removes only these four signs; letters, blanks and other characters stay, unlike in Digitos.
std::string TImportacaoESocialConcorrente::tiraPontos(const std::string& prTexto) {
    std::string w;
    for (const char c : prTexto)
        if (c != '.' && c != ',' && c != '/' && c != '-') w += c;
    return w;
}

TDateTime TImportacaoESocialConcorrente::parseDataDB(const std::string& prTexto) {
    const std::string t = Trim(prTexto);
    int a = 0, m = 1, d = 1;
    // The length of the text decides how it is read. A year alone becomes 20 December: "2023"
    // gives 2023-12-20. A month, as "202305" or "2023-05", becomes its first day. From ten
    // characters on it is read as year, month and day, ignoring what follows.
    if (t.size() == 4) {
        a = StrToIntDef(t, 0);
        m = 12;
        d = 20;
    } else if (t.size() == 6 && Digitos(t) == t) {
        a = StrToIntDef(t.substr(0, 4), 0);
        m = StrToIntDef(t.substr(4, 2), 0);
    } else if (t.size() == 7) {
        a = StrToIntDef(t.substr(0, 4), 0);
        m = StrToIntDef(t.substr(5, 2), 0);
    } else if (t.size() >= 10) {
        a = StrToIntDef(t.substr(0, 4), 0);
        m = StrToIntDef(t.substr(5, 2), 0);
        d = StrToIntDef(t.substr(8, 2), 0);
    } else {
        return 0;
    }
    TDateTime w = 0;
    // A text of the right length that is no real date, such as "2023-02-30", also gives 0, the
    // value callers take for no date.
    return TryEncodeDate(a, m, d, w) ? w : 0;
}

std::string TImportacaoESocialConcorrente::parseDataDDMMYYYY(const std::string& prTexto) {
    // Works on the text by position without checking it as a date: "2023-05-10" gives "10052023".
    // A shorter text gives an empty result.
    if (prTexto.size() < 10) return "";
    return prTexto.substr(8, 2) + prTexto.substr(5, 2) + prTexto.substr(0, 4);
}

std::string TImportacaoESocialConcorrente::parseDataYYYYMM(const std::string& prTexto) {
    // Seven characters are enough, so both "2023-05" and "2023-05-10" give "202305".
    if (prTexto.size() < 7) return "";
    return prTexto.substr(0, 4) + prTexto.substr(5, 2);
}

void TImportacaoESocialConcorrente::pDivideNomeArquivo(const std::string& prNomeArquivo, std::string& prRecibo,
                                                       int& prResposta, std::string& prDtProcessamento,
                                                       std::string& prDtCriacao) {
    std::vector<std::string> p;
    size_t i = 0;
    for (size_t j; (j = prNomeArquivo.find('@', i)) != std::string::npos; i = j + 1)
        p.push_back(prNomeArquivo.substr(i, j - i));
    // The piece after the last '@' is added outside the loop. It may still carry the file
    // extension, which does no harm because DataHora reads only the first 17 characters.
    p.push_back(prNomeArquivo.substr(i));
    // Parts beyond the fourth are ignored. prResposta is written by this test, before the dates
    // are checked, so the outputs are not to be used after an exception.
    if (p.size() < 4 || !TryStrToInt(p[1], prResposta))
        throw EConvertError("O nome " + prNomeArquivo + " não segue recibo@resposta@criação@processamento.");
    auto DataHora = [](const std::string& s) {
        if (s.size() < 17) throw EConvertError("Data e hora inválidas no nome do arquivo: " + s);
        // The name gives the month first and the result puts the day first: "05-10-2023 143005"
        // becomes "10/05/2023 14:30:05". The separators in the name are skipped without being
        // checked.
        return s.substr(3, 2) + "/" + s.substr(0, 2) + "/" + s.substr(6, 4) + " " + s.substr(11, 2) + ":" +
               s.substr(13, 2) + ":" + s.substr(15, 2);
    };
    prRecibo = p[0];
    // In the name the creation comes before the processing, the reverse of the order of the output
    // parameters.
    prDtCriacao = DataHora(p[2]);
    prDtProcessamento = DataHora(p[3]);
}
