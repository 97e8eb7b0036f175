// Other systems' eSocial files: what the reader keeps in the work tables, and the event-file rows
// the finishing step writes (integrated, with receipt, compressed document, once per event).
#include <fstream>
#include <sstream>

#include "BancoTeste.h"
#include "EsquemaeSocialTeste.h"
#include "ModuloEnlace/uZipBlob.h"
#include "uImportacaoESocialConcorrente.h"

namespace {

// Strips the punctuation of a formatted document number, so "12.345-6" becomes "123456", the form
// the XML carries.
std::string Digitos(const std::string& s) {
    std::string w;
    for (char c : s)
        if (c >= '0' && c <= '9') w += c;
    return w;
}

// Replaces the first occurrence only, and returns the text unchanged when there is none. A pattern
// that no longer matches the golden file therefore goes unnoticed here and shows up later, in the
// test's own checks.
std::string Trocar(std::string s, const std::string& de, const std::string& para) {
    const size_t p = s.find(de);
    if (p != std::string::npos) s.replace(p, de.size(), para);
    return s;
}

// Binary, so the bytes arrive as stored. If the file cannot be opened the result is an empty
// string, not an error.
std::string LerGoldenS2200() {
    std::ifstream f(std::string(DORVA_TESTES_DIR) + "/s2200/golden/S2200_1_3.xml", std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The event id is what ties a sent document to its return: Admissao writes it into the document,
// and the tests pass it to RetornoLote.
const char* const cId = "ID1112302520000002024020110000000001";

// v collects the bits and b tells how many are waiting, less six, so a symbol is due whenever b
// reaches 0. For "M" (77), b goes from -6 to 2 and 77 >> 2 = 19 gives T; two bits are left, which
// the tail turns into Q, and padding makes it "TQ==".
std::string Base64(const std::string& prTexto) {
    static const char* t = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string w;
    int v = 0, b = -6;
    // unsigned char matters: the bytes of accented letters are above 127 and would otherwise be
    // added as negative numbers.
    for (unsigned char c : prTexto) {
        v = (v << 8) + c;
        b += 8;
        // A loop, because every third byte completes two symbols: b goes from -2 to 6, then to 0.
        while (b >= 0) {
            w += t[(v >> b) & 0x3F];
            b -= 6;
        }
    }
    // b is back at -6 only when the length is a multiple of three. Otherwise the waiting bits are
    // filled up with zeros on the right to make the last symbol.
    if (b > -6) w += t[((v << 8) >> (b + 8)) & 0x3F];
    while (w.size() % 4) w += '=';
    return w;
}

// The tests fill this with braces in the order of the fields, so moving a field changes what they
// build. TpAmb comes last and keeps its 1 unless a test sets it.
struct TRetornoTeste {
    std::string Id;
    int Resposta = 201;
    std::string Recibo;
    std::string Totalizadores;  // <tot> elements
    int TpAmb = 1;
};

// Any type other than S5011 is wrapped as evtIrrf, the S5003 of the numbering test included; there
// the tipo attribute is what counts.
std::string Totalizador(const std::string& prTipo, const std::string& prId, const std::string& prCorpo) {
    const std::string wEvt = prTipo == "S5011" ? "evtCS" : "evtIrrf";
    return "<tot tipo=\"" + prTipo + "\"><eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/" + wEvt +
           "/v_S_01_03_00\"><" + wEvt + " Id=\"" + prId + "\">" + prCorpo + "</" + wEvt + "></eSocial></tot>";
}

// The batch's own status is fixed at 201, whatever its events answered, so a reader has to look at
// the answer inside each event. The receipt element is written even when empty, as for a refused
// event, and the totalisers follow the event's return inside the same evento element.
std::string RetornoLote(const std::vector<TRetornoTeste>& prRetornos) {
    std::string w =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial "
        "xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/retornoProcessamento/v1_3_0\">"
        "<retornoProcessamentoLoteEventos><status><cdResposta>201</cdResposta></status><retornoEventos>";
    for (const TRetornoTeste& r : prRetornos)
        w +=
            "<evento Id=\"" + r.Id +
            "\"><retornoEvento><eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/retornoEvento/v1_2_0\">"
            "<retornoEvento Id=\"" +
            r.Id + "\"><recepcao><tpAmb>" + std::to_string(r.TpAmb) +
            "</tpAmb><dhRecepcao>2024-02-01T10:05:00.000</dhRecepcao><protocoloEnvioLote>1.2.202402.0000000000000000123"
            "</protocoloEnvioLote></recepcao><processamento><cdResposta>" +
            std::to_string(r.Resposta) +
            "</cdResposta><dhProcessamento>2024-02-01T10:06:30.000</dhProcessamento></"
            "processamento><recibo><nrRecibo>" +
            r.Recibo + "</nrRecibo></recibo></retornoEvento></eSocial></retornoEvento>" + r.Totalizadores + "</evento>";
    return w + "</retornoEventos></retornoProcessamentoLoteEventos></eSocial>";
}

// Sets up what an imported file must match: company 1, whose number the document carries, and
// worker 12, found through the CPF. The tests then feed FLeitor with pLeituraXML, which fills the
// XTEMP tables, and call pFinalizaImportacao, which turns those rows into event-file rows.
class ESocialConcorrente : public TesteComBanco {
protected:
    void SetUp() override {
        TesteComBanco::SetUp();
        auto e = Empresa(1);
        e.Criar();
        // The document identifies the employer by the first eight digits of the CNPJ, not by all
        // fourteen.
        FRaiz = Digitos(e.GetCnpj()).substr(0, 8);
        auto c = Colaborador(1, 12);
        c.Matricula("MAT-1");
        c.Criar();
        FCpf = Digitos(c.GetCpf());
        FLeitor = std::make_unique<TImportacaoESocialConcorrente>(nullptr);
        FLeitor->SetCodigoEmpresa(1);
    }
    void TearDown() override {
        // The reader goes first, while what the base class set up is still there; this is the
        // reverse of SetUp.
        FLeitor.reset();
        TesteComBanco::TearDown();
    }
    // Fits the golden admission to this test's company, worker and event id. A receipt in prRetif
    // makes it a correction: indRetif goes from 1 to 2 and the receipt of the event being
    // corrected follows it.
    std::string Admissao(const std::string& prNome = "MARIA DA SILVA", const std::string& prRetif = "") const {
        std::string w = LerGoldenS2200();
        w = Trocar(w, "Id=\"ID\"", std::string("Id=\"") + cId + "\"");
        w = Trocar(w, "<nrInsc>11230252</nrInsc>", "<nrInsc>" + FRaiz + "</nrInsc>");
        w = Trocar(w, "<cpfTrab>59646150900</cpfTrab>", "<cpfTrab>" + FCpf + "</cpfTrab>");
        w = Trocar(w, "MARIA DA SILVA", prNome);
        if (!prRetif.empty())
            w = Trocar(w, "<indRetif>1</indRetif>", "<indRetif>2</indRetif><nrRecibo>" + prRetif + "</nrRecibo>");
        return w;
    }
    int Linhas(const std::string& prTabela) { return Valor("select count(*) from " + prTabela).AsInteger(); }

    std::string FRaiz, FCpf;
    std::unique_ptr<TImportacaoESocialConcorrente> FLeitor;
};

TEST_F(ESocialConcorrente, LoteComRespostasAceitaERecusadaGuardaUmRetorno) {
    // 202 counts as accepted and 401 as refused. The refused event leaves no row, yet the file as
    // a whole still counts as imported.
    FLeitor->pLeituraXML(
        RetornoLote({{cId, 202, "1.1.0000000000000000001", ""}, {"ID1112302520000002024020110000000002", 401, "", ""}}),
        "lote.xml", false);
    EXPECT_TRUE(FLeitor->ImportedFile());
    EXPECT_EQ(Linhas("XTEMP_RETORNO_EVT"), 1);
    EXPECT_EQ(Valor("select BDRESPOSTA from XTEMP_RETORNO_EVT").AsInteger(), 202);
    EXPECT_EQ(Valor("select BDRECIBO from XTEMP_RETORNO_EVT").AsString(), "1.1.0000000000000000001");
    EXPECT_EQ(Valor("select BDPROTOCOLO from XTEMP_RETORNO_EVT").AsString(), "1.2.202402.0000000000000000123");
}

TEST_F(ESocialConcorrente, TotalizadoresNumeradosSobUmRetorno) {
    // Three totalisers go in and two rows come out: S5003 is not kept, and the numbering 1, 2
    // covers those that are.
    const std::string wTots = Totalizador("S5011", "ID1112302520000002024020110000000011",
                                          "<vrCpSeg>1500.25</vrCpSeg><vrDescCP>1499.75</vrDescCP>") +
                              Totalizador("S5012", "ID1112302520000002024020110000000012", "<vrCR>320.10</vrCR>") +
                              Totalizador("S5003", "ID1112302520000002024020110000000013", "<x/>");
    FLeitor->pLeituraXML(RetornoLote({{cId, 201, "1.1.0000000000000000001", wTots}}), "lote.xml", false);
    auto q = Consulta(
        "select BDCODRET, BDCODTOT, BDCHAVE, BDTIPOTOT, BDDESCRICAO, BDVALORTOTALENC, BDVALORTOTALCALC, "
        "BDID, BDRETORNOXMLTOT from XTEMP_TOTALIZADORES_ESOCIAL order by BDCODTOT");
    ASSERT_EQ(q->RecordCount(), 2);
    // Kept to check that the second totaliser hangs on the same return as the first.
    const int wRet = q->FN("BDCODRET").AsInteger();
    EXPECT_EQ(q->FN("BDCODTOT").AsInteger(), 1);
    EXPECT_EQ(q->FN("BDCHAVE").AsString(), "S5011");
    EXPECT_EQ(q->FN("BDTIPOTOT").AsInteger(), 42);
    EXPECT_EQ(q->FN("BDDESCRICAO").AsString(), "Valores de INSS");
    // Which element feeds the value depends on the type: vrCpSeg and vrDescCP for S5011, vrCR for
    // S5012. The amounts are compared as Currency read from text, so no binary rounding comes in.
    EXPECT_EQ(q->FN("BDVALORTOTALENC").AsCurrency(), Currency::FromString("1500.25"));
    EXPECT_EQ(q->FN("BDVALORTOTALCALC").AsCurrency(), Currency::FromString("1499.75"));
    EXPECT_EQ(q->FN("BDID").AsString(), "ID1112302520000002024020110000000011");
    EXPECT_NE(q->FN("BDRETORNOXMLTOT").AsString().find("<vrCpSeg>1500.25</vrCpSeg>"), std::string::npos);
    q->Next();
    EXPECT_EQ(q->FN("BDCODRET").AsInteger(), wRet);
    EXPECT_EQ(q->FN("BDCODTOT").AsInteger(), 2);
    EXPECT_EQ(q->FN("BDCHAVE").AsString(), "S5012");
    EXPECT_EQ(q->FN("BDDESCRICAO").AsString(), "Valores de IRRF");
    EXPECT_EQ(q->FN("BDVALORTOTALENC").AsCurrency(), Currency::FromString("320.10"));
}

TEST_F(ESocialConcorrente, AmbienteDeTestesNaoGuardaNada) {
    // Both the sent event and its return carry tpAmb 2. They are skipped without an error, so
    // finishing afterwards finds nothing to write.
    FLeitor->pLeituraXML(Trocar(Admissao(), "<tpAmb>1</tpAmb>", "<tpAmb>2</tpAmb>"), "s2200.xml", false);
    TRetornoTeste r{cId, 201, "1.1.0000000000000000001", ""};
    r.TpAmb = 2;
    FLeitor->pLeituraXML(RetornoLote({r}), "lote.xml", false);
    EXPECT_EQ(Linhas("XTEMP_ENVIO_EVT"), 0);
    EXPECT_EQ(Linhas("XTEMP_RETORNO_EVT"), 0);
    EXPECT_EQ(FLeitor->pFinalizaImportacao(false).EventosGravados, 0);
    EXPECT_EQ(Linhas("KRH_ESOCIAL_TARQUIVO"), 0);
}

TEST_F(ESocialConcorrente, AdmissaoAssumidaFicaIntegradaComRecibo) {
    const std::string wXML = Admissao();
    // The sent document and its return are two separate files; neither has the whole row. The
    // worker and key come from the first, the receipt, answer and protocol from the second, and
    // finishing joins them by event id.
    FLeitor->pLeituraXML(wXML, "s2200.xml", false);
    FLeitor->pLeituraXML(RetornoLote({{cId, 201, "1.1.0000000000000000001", ""}}), "lote.xml", false);
    const TResultadoImportacaoESocial r = FLeitor->pFinalizaImportacao(false);
    // The message asks for empty() again because front() on an empty vector is undefined, and the
    // message must not depend on the check having failed.
    EXPECT_TRUE(r.Falhas.empty()) << (r.Falhas.empty() ? "" : r.Falhas.front());
    EXPECT_EQ(r.EventosGravados, 1);
    auto q = Consulta("select * from KRH_ESOCIAL_TARQUIVO");
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FN("BDCODTIPO").AsInteger(), 24);
    // The key is made of the event, the company and the registration: S2200, 1, MAT-1.
    EXPECT_EQ(q->FN("BDCHAVE").AsString(), "S2200_1_MAT-1");
    EXPECT_EQ(q->FN("BDSTATUS").AsInteger(), 2);
    EXPECT_EQ(q->FN("BDCODCOL").AsInteger(), 12);
    EXPECT_EQ(q->FN("BDRECIBO").AsString(), "1.1.0000000000000000001");
    EXPECT_EQ(q->FN("BDCODSTATUS").AsInteger(), 201);
    EXPECT_EQ(q->FN("BDDESCSTATUS").AsString(), "Sucesso.");
    EXPECT_EQ(q->FN("BDIDEVENTO").AsString(), cId);
    // Year and month as one number, February 2024 being 202402.
    EXPECT_EQ(q->FN("BDREFARQ").AsInteger(), 202402);
    EXPECT_EQ(q->FN("BDVERSAOXML").AsInteger(), 1300);
    EXPECT_EQ(q->FN("BDMOTIVO").AsString(), "Importação concorrentes");
    // The event points to a batch row, and that row is where the return's protocol is kept.
    EXPECT_GT(q->FN("BDCODLOTE").AsInteger(), 0);
    EXPECT_EQ(Valor("select BDPROTOCOLO from KRH_ESOCIAL_TLOTE_ARQUIVOS").AsString(), "1.2.202402.0000000000000000123");
    // The document as the generators store theirs: compressed, the text back byte for byte.
    const std::string wGuardado = Valor("select BDXML from KRH_ESOCIAL_TARQUIVO_XML").AsString();
    // Different from the original first, so that a document stored without compression could not
    // pass the comparison after UnZipBlob.
    EXPECT_NE(wGuardado, wXML);
    EXPECT_EQ(UnZipBlob(wGuardado), wXML);
    const TChecagemEsquemaeSocial c = ChecarEsquemaeSocial(DocumentosGravados());
    EXPECT_TRUE(c.Valido) << c.Saida;
}

TEST_F(ESocialConcorrente, SegundaImportacaoDeixaUmaLinha) {
    // A new reader in each round, as in two separate runs over the same files.
    for (int i = 0; i < 2; ++i) {
        TImportacaoESocialConcorrente wLeitor(nullptr);
        wLeitor.SetCodigoEmpresa(1);
        wLeitor.pLeituraXML(Admissao(), "s2200.xml", false);
        wLeitor.pLeituraXML(RetornoLote({{cId, 201, "1.1.0000000000000000001",
                                          Totalizador("S5011", "ID1112302520000002024020110000000011", "")}}),
                            "lote.xml", false);
        const TResultadoImportacaoESocial r = wLeitor.pFinalizaImportacao(false);
        EXPECT_TRUE(r.Falhas.empty());
        // The second round also reports one totaliser written, although it lands on the row that
        // already exists.
        EXPECT_EQ(r.TotalizadoresGravados, 1);
        // Clears the work tables, so the second round starts from its own files and not from rows
        // of the first.
        wLeitor.LimpaTabelas();
    }
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = 24").AsInteger(), 1);
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = 42").AsInteger(), 1);
    // One document for the admission and one for the totaliser; the second round replaced them and
    // added none.
    EXPECT_EQ(Linhas("KRH_ESOCIAL_TARQUIVO_XML"), 2);
    EXPECT_EQ(Valor("select BDCHAVE from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = 42").AsString(), "S5011_1_202402");
    // A difference of 0 means that the totaliser's origin is the code of the admission it came
    // back with.
    EXPECT_EQ(Valor("select T.BDCODEVENTOORIG - E.BDCODIGO from KRH_ESOCIAL_TARQUIVO T, KRH_ESOCIAL_TARQUIVO E where "
                    "T.BDCODTIPO = 42 and E.BDCODTIPO = 24")
                  .AsInteger(),
              0);
}

TEST_F(ESocialConcorrente, ApostrofoEDocumentoGrandeIntactos) {
    // Blanks between elements make the document 70 KB without changing what it says.
    std::string wXML = Admissao("MARIA D'AVILA");
    // An apostrophe would end a quoted SQL literal, and 70 * 1024 = 71680 blanks take the text
    // beyond 64 KB; both must come through storage unchanged.
    wXML = Trocar(wXML, "</trabalhador>", "</trabalhador>" + std::string(70 * 1024, ' '));
    // Trocar does nothing when its pattern is missing, so this stops the test if the document did
    // not really grow.
    ASSERT_GT(wXML.size(), 70u * 1024);
    FLeitor->pLeituraXML(wXML, "s2200.xml", false);
    FLeitor->pLeituraXML(RetornoLote({{cId, 201, "1.1.0000000000000000001", ""}}), "lote.xml", false);
    EXPECT_TRUE(FLeitor->pFinalizaImportacao(false).Falhas.empty());
    EXPECT_EQ(UnZipBlob(Valor("select BDXML from KRH_ESOCIAL_TARQUIVO_XML").AsString()), wXML);
    const TChecagemEsquemaeSocial c = ChecarEsquemaeSocial(DocumentosGravados());
    EXPECT_TRUE(c.Valido) << c.Saida;
}

TEST_F(ESocialConcorrente, EnvelopeBase64LidoComoArquivoComum) {
    // The envelope holds no readable event, just its Base64 text. The reader has to decode that
    // and treat the result like a file with the event in plain XML.
    FLeitor->pLeituraXML("<Envelope><Dados>" + Base64(Admissao()) + "</Dados></Envelope>", "env.xml", false);
    EXPECT_EQ(Linhas("XTEMP_ENVIO_EVT"), 1);
    EXPECT_EQ(Valor("select BDCHAVE from XTEMP_ENVIO_EVT").AsString(), "S2200_1_MAT-1");
}

TEST_F(ESocialConcorrente, RetificacaoApontaParaOEventoDoRecibo) {
    // First the original is imported and finished, because the correction finds its target through
    // a receipt already stored in the event table.
    FLeitor->pLeituraXML(Admissao(), "s2200.xml", false);
    FLeitor->pLeituraXML(RetornoLote({{cId, 201, "1.1.0000000000000000001", ""}}), "lote.xml", false);
    FLeitor->pFinalizaImportacao(false);
    // Without this the second finish would meet the rows of the original again.
    FLeitor->LimpaTabelas();
    const std::string wIdRetif = "ID1112302520000002024020510000000007";
    // A correction is an event of its own and needs its own id; with cId it would be taken for the
    // original.
    std::string wRetif = Trocar(Admissao("MARIA DA SILVA SOUZA", "1.1.0000000000000000001"), cId, wIdRetif);
    FLeitor->pLeituraXML(wRetif, "s2200r.xml", false);
    FLeitor->pLeituraXML(RetornoLote({{wIdRetif, 201, "1.1.0000000000000000002", ""}}), "lote2.xml", false);
    const TResultadoImportacaoESocial r = FLeitor->pFinalizaImportacao(false);
    EXPECT_EQ(r.Retificacoes, 1);
    // 0 means that BDEVENTOVINC of the correction holds the code of the event with the first
    // receipt.
    EXPECT_EQ(Valor("select R.BDEVENTOVINC - O.BDCODIGO from KRH_ESOCIAL_TARQUIVO R, KRH_ESOCIAL_TARQUIVO O where "
                    "R.BDRECIBO = '1.1.0000000000000000002' and O.BDRECIBO = '1.1.0000000000000000001'")
                  .AsInteger(),
              0);
}

// Events kept waiting for their month: the existing row gets the document, version and origin.
TEST_F(ESocialConcorrente, AguardandoReferenciaAtualizaALinhaExistente) {
    // A waiting row, status -1, with the same event id as the document read below and a receipt
    // that has to disappear.
    Executar(
        "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODTIPO, BDCODCOL, BDIDEVENTO, BDSTATUS, "
        "BDRECIBO) values (500, 1, 24, 12, ?, -1, 'X')",
        {Variant(std::string(cId))});
    Executar("insert into KRH_ESOCIAL_TARQUIVO_XML (BDCODIGO, BDCODEMP, BDXML) values (500, 1, ?)",
             {Variant(ZipBlob("<antigo/>"))});
    const std::string wXML = Admissao();
    FLeitor->pLeituraXML(wXML, "s2200.xml", false);
    // With true the finish works on the waiting events, and no return has to be read first. The
    // one event counted is an update of row 500, as the record count below shows.
    EXPECT_EQ(FLeitor->pFinalizaImportacao(true).EventosGravados, 1);
    auto q = Consulta("select * from KRH_ESOCIAL_TARQUIVO");
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_TRUE(q->FN("BDRECIBO").IsNull());
    EXPECT_EQ(q->FN("BDORIGEM").AsString(), "TImportacaoESocialConcorrente");
    EXPECT_EQ(q->FN("BDVERSAOXML").AsInteger(), 1300);
    EXPECT_EQ(UnZipBlob(Valor("select BDXML from KRH_ESOCIAL_TARQUIVO_XML").AsString()), wXML);
}

// A single return (not a batch) with its totalisers placed beside it under EVENTO.
TEST_F(ESocialConcorrente, RetornoAvulsoComTotalizadoresSoltos) {
    const std::string wXML =
        "<Arquivo><EVENTO>" +
        Totalizador("S5011", "ID1112302520000002024020110000000011",
                    "<vrCpSeg>10.50</vrCpSeg><vrDescCP>9.25</vrDescCP>") +
        "</EVENTO><eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/retornoEvento/v1_2_0\"><retornoEvento Id=\"" +
        cId +
        "\"><recepcao><tpAmb>1</tpAmb><dhRecepcao>2024-02-01T10:05:00</dhRecepcao><protocoloEnvioLote>1.2.9"
        "</protocoloEnvioLote></recepcao><processamento><cdResposta>202</cdResposta><dhProcessamento>"
        "2024-02-01T10:06:00</dhProcessamento></processamento><recibo><nrRecibo>1.1.7</nrRecibo></recibo>"
        "</retornoEvento></eSocial></Arquivo>";
    // The totaliser element of the helper is "tot"; a loose one is written "TOT".
    std::string w = wXML;
    // Each pass looks from the start again; it ends because the search is case-sensitive and no
    // longer sees the tags already changed. Old and new text have the same length, so nothing
    // shifts.
    for (size_t p; (p = w.find("<tot ")) != std::string::npos;) w.replace(p, 5, "<TOT ");
    for (size_t p; (p = w.find("</tot>")) != std::string::npos;) w.replace(p, 6, "</TOT>");
    FLeitor->pLeituraXML(w, "avulso.xml", false);
    EXPECT_TRUE(FLeitor->ImportedFile());
    EXPECT_EQ(Valor("select BDIDRETORNO from XTEMP_RETORNO_EVT").AsString(), cId);
    EXPECT_EQ(Valor("select BDRESPOSTA from XTEMP_RETORNO_EVT").AsInteger(), 202);
    EXPECT_EQ(Valor("select BDVALORTOTALENC from XTEMP_TOTALIZADORES_ESOCIAL").AsCurrency(),
              Currency::FromString("10.5"));
    EXPECT_EQ(Valor("select BDVALORTOTALCALC from XTEMP_TOTALIZADORES_ESOCIAL").AsCurrency(),
              Currency::FromString("9.25"));
    // Finished with the sent admission, the 202 reads as success with a warning.
    FLeitor->pLeituraXML(Admissao(), "s2200.xml", false);
    // Here the return was read before the sent event, the other way round from the tests above;
    // finishing pairs them all the same.
    EXPECT_TRUE(FLeitor->pFinalizaImportacao(false).Falhas.empty());
    EXPECT_EQ(Valor("select BDDESCSTATUS from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = 24").AsString(),
              "Sucesso com advertência");
}

// A sent batch: each event of its list is read as a file of its own.
TEST_F(ESocialConcorrente, LoteEnviadoLeCadaEvento) {
    std::string wEvento = Admissao();
    // Cuts off the XML declaration, which may stand only at the very start of a document and not
    // inside the batch.
    wEvento = wEvento.substr(wEvento.find("<eSocial"));
    // The second event needs another id, or both would be the same event. Replacing the first
    // occurrence is enough, since that is the Id attribute.
    const std::string wOutro = Trocar(wEvento, cId, "ID1112302520000002024020110000000009");
    const std::string wLote =
        "<eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/v1_1_1\"><envioLoteEventos grupo=\"2\">"
        "<eventos><evento Id=\"" +
        std::string(cId) + "\">" + wEvento + "</evento><evento Id=\"ID1112302520000002024020110000000009\">" + wOutro +
        "</evento></eventos></envioLoteEventos></eSocial>";
    FLeitor->pLeituraXML(wLote, "lote_envio.xml", false);
    EXPECT_EQ(Linhas("XTEMP_ENVIO_EVT"), 2);
    EXPECT_EQ(Valor("select count(distinct BDIDEVT) from XTEMP_ENVIO_EVT").AsInteger(), 2);
}

TEST_F(ESocialConcorrente, TrabalhadorDesconhecidoRecusaOArquivo) {
    // The employer still matches, so the unknown CPF is the only reason to refuse. The refusal is
    // an exception, and no half-read event may stay in the work table.
    std::string w = Trocar(Admissao(), "<cpfTrab>" + FCpf + "</cpfTrab>", "<cpfTrab>11144477735</cpfTrab>");
    EXPECT_THROW(FLeitor->pLeituraXML(w, "s2200.xml", false), Exception);
    EXPECT_EQ(Linhas("XTEMP_ENVIO_EVT"), 0);
}

TEST(ESocialConcorrenteTextos, DatasENomeDeArquivo) {
    // A year alone stands for 20 December, while a year and month, with or without the hyphen,
    // stands for the first of that month.
    EXPECT_EQ(TImportacaoESocialConcorrente::parseDataDB("2023"), EncodeDate(2023, 12, 20));
    EXPECT_EQ(TImportacaoESocialConcorrente::parseDataDB("202305"), EncodeDate(2023, 5, 1));
    EXPECT_EQ(TImportacaoESocialConcorrente::parseDataDB("2023-05"), EncodeDate(2023, 5, 1));
    EXPECT_EQ(TImportacaoESocialConcorrente::parseDataDB("2023-05-17"), EncodeDate(2023, 5, 17));
    // The milliseconds are dropped. A date and time is one number here, the day plus a fraction of
    // a day, so the two parts can be added.
    EXPECT_EQ(TRetornoEvento::parseDataHora("2024-02-01T10:06:30.000"), EncodeDate(2024, 2, 1) + EncodeTime(10, 6, 30));
    std::string wRecibo, wProc, wCria;
    int wResp = 0;
    // The name holds receipt, answer, creation and processing, split by @, but the output
    // arguments take processing before creation. The first two numbers of the date change places:
    // 01-02-2024 100500 becomes 02/01/2024 10:05:00.
    TImportacaoESocialConcorrente::pDivideNomeArquivo("1.1.9@201@01-02-2024 100500@02-02-2024 110600", wRecibo, wResp,
                                                      wProc, wCria);
    EXPECT_EQ(wRecibo, "1.1.9");
    EXPECT_EQ(wResp, 201);
    EXPECT_EQ(wCria, "02/01/2024 10:05:00");
    EXPECT_EQ(wProc, "02/02/2024 11:06:00");
    // Two of the four parts are not enough: the name is refused with an exception instead of
    // leaving the dates blank.
    EXPECT_THROW(TImportacaoESocialConcorrente::pDivideNomeArquivo("1.1.9@201", wRecibo, wResp, wProc, wCria),
                 EConvertError);
}

}  // namespace
