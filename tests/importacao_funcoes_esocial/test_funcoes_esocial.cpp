// eSocial and RRA functions: the takeover of the older product's pending documents, the lookups,
// the layout versions and the RRA periods.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "BancoTeste.h"
#include "EsquemaeSocialTeste.h"
#include "FuncoesTeste.h"
#include "ModuloEnlace/uRHMetodosClient.h"
#include "ModuloEnlace/uZipBlob.h"
#include "ModuloEnlace/udmQDRConnection.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "uFuncoesESocialImportacao.h"

namespace {

// The same id goes into the document that Admissao builds and into BDIDEVENTO through Completa.
// That shared value is what lets a row and a pending file be matched to each other, so the two
// uses must stay equal.
const char* const cId = "ID1112302520000002024020110000000001";
// The purge compares this text as a whole: in ExclusaoDasLinhasSemDocumento a row whose reason is
// the shorter "Importação concorrentes" is kept.
const char* const cMotivo = "Importação concorrentes KMAR";

// Holds company 7 and worker 12 for the tests, with the two numbers taken from them that a
// document must carry to be theirs.
class ESocialFuncoes : public FuncoesTeste {
protected:
    // The base set-up runs first. The company and the worker must exist before a test calls
    // Admissao, which writes their FRaiz and FCpf into the document.
    void SetUp() override {
        FuncoesTeste::SetUp();
        auto e = Empresa(7);
        e.Criar();
        // Punctuation is stripped before the cut, because the root is the first eight digits and
        // not the first eight characters: "11.222.333/0001-81" gives 11222333, where a cut of the
        // raw text would give "11.222.3".
        FRaiz = fSohNumeros(e.GetCnpj()).substr(0, 8);
        auto c = Colaborador(7, 12);
        c.Matricula("MAT-1");
        c.Criar();
        FCpf = fSohNumeros(c.GetCpf());
    }
    // The worker's admission as the older product left it waiting: a layout S-1.3 document.
    std::string Admissao() const {
        // Binary mode keeps the line ends of the file as they are; later checks compare the stored
        // document with this text byte by byte.
        std::ifstream f(std::string(DORVA_TESTES_DIR) + "/s2200/golden/S2200_1_3.xml", std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        // The three replacements look for literal text of the golden file. If that file changes
        // its id, root or CPF, the strings here must change with it, or the document will keep the
        // golden values instead of those of company 7 and worker 12.
        std::string w = StrTran(s.str(), "Id=\"ID\"", std::string("Id=\"") + cId + "\"");
        w = StrTran(w, "<nrInsc>11230252</nrInsc>", "<nrInsc>" + FRaiz + "</nrInsc>");
        return StrTran(w, "<cpfTrab>59646150900</cpfTrab>", "<cpfTrab>" + FCpf + "</cpfTrab>");
    }
    // What the script writes into a reserved row through the target-table functions.
    static void Completa(int prCodigo, int prStatus = 0, const std::string& prMotivo = cMotivo) {
        // This is an update, so it needs a row that pCodigoESocialAgRef has already reserved; with
        // a code that does not exist it changes nothing. The document row is left alone. With the
        // default status and reason the row also meets the purge's conditions on status, reason
        // and date, so from then on its document or its layout version is what keeps it.
        Executar(
            "update KRH_ESOCIAL_TARQUIVO set BDCODTIPO = 24, BDCODCOL = 12, BDIDEVENTO = ?, BDSTATUS = ?, BDMOTIVO = "
            "?, "
            "BDDATAGERADO = '2024-02-01 10:00:00', BDHORAGERADO = '10:00:00' where BDCODEMP = 7 and BDCODIGO = ?",
            {Variant(std::string(cId)), prStatus, prMotivo, prCodigo});
    }
    // Rows reserved but not yet given a document come back as empty text. They are dropped here so
    // that the schema check counts and validates real documents.
    static std::vector<std::string> DocumentosNaoVazios() {
        std::vector<std::string> w;
        for (const auto& d : DocumentosGravados())
            if (!d.empty()) w.push_back(d);
        return w;
    }
    std::string FRaiz, FCpf;
};

}  // namespace

// Small inputs and their answers, including the refusals. The rows inserted first give the lookups
// something to choose between: two ids in company 7 and one of them again in company 8.
TEST_F(ESocialFuncoes, TabelaDeCasos) {
    Executar("insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDIDEVENTO, BDRECIBO) values (40, 7, 'IDA', 'R1')");
    Executar("insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDIDEVENTO, BDRECIBO) values (41, 7, 'IDB', 'R2')");
    // The same id as code 40 but in another company: asking for IDA must give 40 for company 7 and
    // 50 for company 8.
    Executar("insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDIDEVENTO) values (50, 8, 'IDA')");
    Executar("insert into KRH_ESOCIAL_TLOTE_ARQUIVOS (BDCODLOTE, BDCODEMP, BDPROTOCOLO) values (9, 7, '1.2.3')");
    const std::string wS12 = "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtAdmissao/v_S_01_02_00\"/>";
    // Each case has a label, the function, its arguments and the expected result as text; a fifth
    // value is a piece of the error expected instead of a result. For the code lookup a known
    // receipt wins over the id, so IDA with R2 gives 41, while the unknown R9 falls back to the id
    // and gives 40.
    const TCasoFuncao cCasos[] = {
        {"versao 1.0", "pGetVersaoXML", {"<a xmlns=\"x/v_S_01_00_00\"/>"}, "1000"},
        {"versao 1.1", "pGetVersaoXML", {"<a xmlns=\"x/v_S_01_01_00\"/>"}, "1100"},
        {"versao 1.2", "pGetVersaoXML", {wS12}, "1200"},
        {"versao 1.2 em maiusculas", "pGetVersaoXML", {UpperCase(wS12)}, "1200"},
        {"versao 1.3", "pGetVersaoXML", {"<a xmlns=\"x/v_S_01_03_00\"/>"}, "1300"},
        {"versao 2.5", "pGetVersaoXML", {"<a xmlns=\"x/v02_05_00\"/>"}, "2500"},
        {"sem marca", "pGetVersaoXML", {"<a/>"}, "2402"},
        {"texto vazio", "pGetVersaoXML", {""}, "2402"},
        {"versao sem texto", "pGetVersaoXML", {}, "", "pGetVersaoXML: Número de parâmetros inválido!"},
        {"pelo id", "pCodigoESocial", {"IDA", "", "7"}, "40"},
        {"o recibo manda", "pCodigoESocial", {"IDA", "R2", "7"}, "41"},
        {"recibo desconhecido", "pCodigoESocial", {"IDA", "R9", "7"}, "40"},
        {"outra empresa", "pCodigoESocial", {"IDA", "", "8"}, "50"},
        {"empresa que nao e numero", "pCodigoESocial", {"IDA", "", "x"}, "0"},
        {"nada", "pCodigoESocial", {"", "", "7"}, "0"},
        {"lote", "pCodLote", {"1.2.3"}, "9"},
        {"lote desconhecido", "pCodLote", {"1.2.4' or '1'='1"}, "0"},
        {"sem lote", "pCodLote", {}, "", "pCodLote: Número de parâmetros inválido!"},
        {"advogado sem nenhum", "pGetCodAdvPerRRA", {5}, "1"},
        {"advogado injecao", "pGetCodAdvPerRRA", {"5 or 1=1"}, "", "não é um número inteiro"},
        {"periodo com argumento", "pGetPeriodoRRA", {1}, "", "pGetPeriodoRRA: Número de parâmetros inválido!"},
        {"exclusao com argumento",
         "pExcluiEvtAgRefSemXML",
         {1},
         "",
         "pExcluiEvtAgRefSemXML: Número de parâmetros inválido!"},
        {"pasta com barra", "pLerXMLsAguardandoRef", {"../7"}, "", "não é um número"},
        {"pasta inexistente", "pLerXMLsAguardandoRef", {"99"}, "False"},
        {"salvo inexistente", "fBuscaXMLArquivoXMLSalvo", {7, "S-2200", "C:1", "202402", "", 1}, ""},
        {"salvo que sai da pasta",
         "fBuscaXMLArquivoXMLSalvo",
         {7, "S-2200", "C:/../../x", "202402", "", 1},
         "",
         "sai da pasta"},
        {"coluna que nao e o documento",
         "pImpXMLGuia",
         {"<a/>", 40, 7, "BDXML = null, BDCODEMP"},
         "",
         "não é o documento"},
        {"codigo que nao e numero", "pImpXMLGuia", {"<a/>", "40 or 1=1", 7, "BDXML"}, "", "não é um número inteiro"},
    };
    Confere(cCasos);
    // The inserts above touch the main table and the batch table, so a document row here could
    // come only from one of the refused pImpXMLGuia calls.
    EXPECT_EQ(Contagem("select count(*) from KRH_ESOCIAL_TARQUIVO_XML"), 0);
}

TEST_F(ESocialFuncoes, NomeDoArquivoSalvo) {
    using namespace ESocialImportacao;
    // In each part between dots, the text up to the colon is dropped; a part without a colon, like
    // the last one, stays whole.
    EXPECT_EQ(fRetornaSomenteId("a:1.b:2.c"), "1.2.c");
    // The brackets hold the period for an S-1200 but the date argument for the S-2240 below, and
    // the sequence number closes the name.
    EXPECT_EQ(fRetornaNomeArquivoXML("S-1200", "EMP:7.COL:12", "202402", 1, "01/02/2024"), "S-1200.7.12 (202402) - 1");
    EXPECT_EQ(fRetornaNomeArquivoXML("S-2240", "EMP:7.COL:12", "202402", 2, "01022024"), "S-2240.7.12 (01022024) - 2");
    // An S-2230 with neither period nor date takes the brackets from the D part of its key. SITI
    // makes it the start of the leave and SITF, below, the end.
    EXPECT_EQ(fRetornaNomeArquivoXML("S-2230", "EMP:7.SITI:12.D:20240201", "", 1, ""),
              "S-2230.7.12 (20240201) - Inicio 1");
    EXPECT_EQ(fRetornaNomeArquivoXML("S-2230", "EMP:7.SITF:12.D:20240201", "", 1, ""),
              "S-2230.7.12 (20240201) - Fim 1");
    // The document found ignoring the case of the folder names, as the older product wrote them.
    const std::string wXML = Admissao();
    std::filesystem::create_directories(FOrigem + "QDR/KMAR/eSOCIAL/AgEnvio/0007");
    // The folder is the company number padded to four digits, and the file name is what
    // fRetornaNomeArquivoXML gives for the arguments used below, plus the extension. The temporary
    // stream closes at the end of the statement, so the file is complete before the search reads
    // it.
    std::ofstream(FOrigem + "QDR/KMAR/eSOCIAL/AgEnvio/0007/S-2200.7.12 (202402) - 1.XML", std::ios::binary) << wXML;
    EXPECT_EQ(Texto("fBuscaXMLArquivoXMLSalvo", {7, "S-2200", "EMP:7.COL:12", "202402", "", 1}), wXML);
}

// A pending document is checked as every stored document is before it is stored to be sent: one
// that fails is never stored, and the run names it among its refused records with the reason.
TEST_F(ESocialFuncoes, DocumentoPendenteRecusadoNaoFicaAEnviar) {
    const std::string wBom = Admissao();
    // Evento is the kind asked for, which also builds the file name; Motivo is a fragment that the
    // refusal must contain. Id labels the failures and picks out the one case that skips the
    // second half of the loop.
    struct TCaso {
        const char* Id;
        std::string Documento;
        const char* Evento;
        const char* Motivo;
    };
    // The first three cases damage a sound admission in one way each, so the reason reported can
    // be tied to that damage. The fourth leaves the document sound and asks for it under another
    // kind.
    const TCaso cCasos[] = {
        {"doctype", StrTran(wBom, "<eSocial", "<!DOCTYPE eSocial [<!ENTITY x \"y\">]><eSocial"), "S-2200",
         "declara um DOCTYPE"},
        {"fora_do_leiaute", StrTran(wBom, "<ideEvento>", "<ideEvento><intruso>1</intruso>"), "S-2200",
         "não segue o leiaute publicado do S-2200"},
        {"mal_formado", wBom.substr(0, wBom.size() / 2), "S-2200", "não é um XML válido"},
        {"outro_tipo", wBom, "S-2205", "é um S-2200, não o S-2205 informado"},
        {"nao_e_evento", "<eSocial><nada/></eSocial>", "S-2200", "não é um evento do eSocial"},
    };
    const std::string wPasta = FOrigem + "QDR/KMAR/eSOCIAL/AgEnvio/0007/";
    std::filesystem::create_directories(wPasta);
    // The refusal message opens with this name, which the loop checks as "Pendentes: ".
    FForm->Gravador.Script = "Pendentes";
    for (const TCaso& c : cCasos) {
        const std::string wArquivo =
            ESocialImportacao::fRetornaNomeArquivoXML(c.Evento, "EMP:7.COL:12", "202402", 1, "") + ".XML";
        std::ofstream(wPasta + wArquivo, std::ios::binary) << c.Documento;
        // The list of refusals keeps growing through the loop, so each case measures its own
        // additions from this count: one after the search, two after the store.
        const size_t wAntes = FForm->Gravador.Recusados.size();
        // The script finds no document to take over, and the run says why.
        EXPECT_EQ(Texto("fBuscaXMLArquivoXMLSalvo", {7, c.Evento, "EMP:7.COL:12", "202402", "", 1}), "") << c.Id;
        // A fatal check, because back() on an empty list is undefined.
        ASSERT_EQ(FForm->Gravador.Recusados.size(), wAntes + 1) << c.Id;
        const std::string m = FForm->Gravador.Recusados.back();
        // Searching backwards from position 0 can match at the very start only, so this tests the
        // prefix.
        EXPECT_EQ(m.rfind("Pendentes: ", 0), 0u) << c.Id << ": " << m;
        EXPECT_NE(m.find(wArquivo), std::string::npos) << c.Id << ": " << m;
        EXPECT_NE(m.find(c.Motivo), std::string::npos) << c.Id << ": " << m;
        // The folder is read as a whole near the end of the test. A file left behind by a case
        // would be read there too and could add refusals of its own to the count.
        std::filesystem::remove(wPasta + wArquivo);

        // Given to the store by a script all the same (the kind is the script's to say): the row
        // reserved for it goes with it.
        if (std::string(c.Id) == "outro_tipo") continue;
        // Reserving comes before completing, since Completa updates the reserved row. The refusal
        // deletes that row, so the next case reserves again for the same id.
        const int wCodigo = Inteiro("pCodigoESocialAgRef", {7, cId});
        Completa(wCodigo);
        ChamaFuncao(*FForm, "pImpXMLGuia", {c.Documento, wCodigo, 7, "BDXML"});
        EXPECT_EQ(Contagem("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 7"), 0) << c.Id;
        ASSERT_EQ(FForm->Gravador.Recusados.size(), wAntes + 2) << c.Id;
        EXPECT_NE(FForm->Gravador.Recusados.back().find(c.Motivo), std::string::npos)
            << c.Id << ": " << FForm->Gravador.Recusados.back();
    }

    // Stored with a sound document, then completed by the pending folder with one outside the
    // layout: the row taken over goes, and the run names it.
    const int wCodigo = Inteiro("pCodigoESocialAgRef", {7, cId});
    // The id written here is what ties the row to the file below, whose name s2200.xml says
    // nothing about the code; the reader has the Id inside the document to go by.
    Completa(wCodigo);
    ChamaFuncao(*FForm, "pImpXMLGuia", {wBom, wCodigo, 7, "BDXML"});
    // Shows that the sound document was accepted and its row is there, so the zero counted later
    // is the work of the folder reading.
    ASSERT_EQ(Contagem("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 7"), 1);
    std::ofstream(wPasta + "s2200.xml", std::ios::binary)
        << StrTran(wBom, "<ideEvento>", "<ideEvento><intruso>1</intruso>");
    const size_t wAntes = FForm->Gravador.Recusados.size();
    Texto("pLerXMLsAguardandoRef", {"7"});
    EXPECT_EQ(Contagem("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 7"), 0);
    ASSERT_EQ(FForm->Gravador.Recusados.size(), wAntes + 1);
    EXPECT_NE(FForm->Gravador.Recusados.back().find(std::string(cId) + " da empresa 7 não importado: o documento não "
                                                                       "segue o leiaute publicado"),
              std::string::npos)
        << FForm->Gravador.Recusados.back();
    // The sound document stored earlier has gone with its row; neither it nor the one from the
    // folder is left to be sent.
    EXPECT_TRUE(DocumentosNaoVazios().empty());
}

// The takeover of a pending document as a script does it: a row reserved, completed, its
// document stored, and later the pending folder read for its version.
TEST_F(ESocialFuncoes, DocumentoPendenteAssumido) {
    // A generated event already took a key of the shared sequence.
    auto wServidor = std::make_unique<TRHMetodosClient>(dmQDRConnection().GetConexao());
    // Takes a key the way a generated event does, and the next line fills a row with it. The
    // reservation must then give a different code, and a later key must differ from the reserved
    // one.
    const int wGerado = wServidor->GetChaveEvtESocial(7);
    Executar("insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP) values (?, 7)", {wGerado});

    const int wCodigo = Inteiro("pCodigoESocialAgRef", {7, cId});
    EXPECT_NE(wCodigo, wGerado);
    // Two bare rows, nothing else in them.
    auto q = Consulta("select * from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 7 and BDCODIGO = ?", {wCodigo});
    // Must hold before the fields are read, as the checks below speak of the one reserved row.
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_TRUE(q->FN("BDIDEVENTO").IsNull());
    EXPECT_TRUE(q->FN("BDSTATUS").IsNull());
    EXPECT_TRUE(
        Valor("select BDXML from KRH_ESOCIAL_TARQUIVO_XML where BDCODEMP = 7 and BDCODIGO = ?", {wCodigo}).IsNull());
    // The next generated event does not take the reserved code.
    EXPECT_NE(wServidor->GetChaveEvtESocial(7), wCodigo);

    // Until now BDIDEVENTO is null, so the row could not be found by its event. Completing it is
    // what lets the second request return the same code.
    Completa(wCodigo);
    // Asked again for the same event: the same row, nothing written.
    EXPECT_EQ(Inteiro("pCodigoESocialAgRef", {7, cId}), wCodigo);
    // The generated event has a main row but no document row, so the one counted here belongs to
    // the reservation; a second reservation would have made it two.
    EXPECT_EQ(Contagem("select count(*) from KRH_ESOCIAL_TARQUIVO_XML"), 1);

    // Nothing to store: nothing written.
    ChamaFuncao(*FForm, "pImpXMLGuia", {"", wCodigo, 7, "BDXML"});
    // A blank code means there is no row to store into and is passed over quietly, unlike a code
    // that is text, which TabelaDeCasos expects to be an error.
    ChamaFuncao(*FForm, "pImpXMLGuia", {"<a/>", "  ", 7, "BDXML"});
    EXPECT_TRUE(Valor("select BDXML from KRH_ESOCIAL_TARQUIVO_XML where BDCODIGO = ?", {wCodigo}).IsNull());

    const std::string wXML = Admissao();
    // The column name is given in lower case to show that case does not matter; a name other than
    // the document's column is refused.
    ChamaFuncao(*FForm, "pImpXMLGuia", {wXML, wCodigo, 7, "bdxml"});
    const std::string wGuardado =
        Valor("select BDXML from KRH_ESOCIAL_TARQUIVO_XML where BDCODEMP = 7 and BDCODIGO = ?", {wCodigo}).AsString();
    EXPECT_NE(wGuardado, wXML);  // compressed, as every event document
    std::string wTexto;
    // The return value tells whether the text could be unpacked, so it is checked before the text
    // is compared.
    ASSERT_TRUE(UnZipBlobInteiro(wGuardado, wTexto));
    EXPECT_EQ(wTexto, wXML);

    // The pending folder of company 7 (its last name 0007), with a broken file in a sub-folder.
    std::filesystem::create_directories(FOrigem + "QDR/KMAR/ESOCIAL/AGENVIO/0007/antigos");
    std::ofstream(FOrigem + "QDR/KMAR/ESOCIAL/AGENVIO/0007/s2200.xml", std::ios::binary) << wXML;
    // A cut-off tag that cannot be parsed. Its place in a sub-folder shows that the reading goes
    // below the company's folder, and that a bad file does not stop the good one from being
    // handled.
    std::ofstream(FOrigem + "QDR/KMAR/ESOCIAL/AGENVIO/0007/antigos/quebrado.xml", std::ios::binary) << "<eSocial";
    // With a maximum of 4 and two files read, the progress must show 2 de 4, which is 50%.
    FForm->pbAtual->Max = 4;
    // The result is False even though one file was matched, the same as for a folder that does not
    // exist. The effect has to be read from the row, as the version check below does.
    EXPECT_EQ(Texto("pLerXMLsAguardandoRef", {"7"}), "False");
    EXPECT_EQ(FForm->lbProgNum->Caption(), "2 de 4 (50%)");  // one step per file read
    // The version comes from the layout named in the document, S-1.3, in the same numbers that
    // pGetVersaoXML returns.
    EXPECT_EQ(Valor("select BDVERSAOXML from KRH_ESOCIAL_TARQUIVO where BDCODIGO = ?", {wCodigo}).AsInteger(), 1300);
    EXPECT_TRUE(Mostrou("quebrado.xml"));
    EXPECT_EQ(Contagem("select count(*) from XTEMP_ENVIO_EVT"), 0);

    // A completed row keeps its document through the purge.
    ChamaFuncao(*FForm, "pExcluiEvtAgRefSemXML");
    EXPECT_EQ(Contagem("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODIGO = ?", {wCodigo}), 1);
    const TChecagemEsquemaeSocial c = ChecarEsquemaeSocial(DocumentosNaoVazios());
    EXPECT_EQ(c.Documentos, 1);
    EXPECT_TRUE(c.Valido) << c.Saida;
}

// A row is purged when it has status 0, the full reason, a generation date, no layout version and
// no real document. Each row that stays breaks exactly one of these conditions, so a failure
// points to the condition that was lost.
TEST_F(ESocialFuncoes, ExclusaoDasLinhasSemDocumento) {
    // ComData fills both the date and the time, and Fica is the expected outcome for the row and
    // its document row alike.
    struct TLinha {
        const char* Id;
        int Codigo;
        int Status;
        const char* Motivo;
        const char* Documento;  // nullptr: the bare document row
        bool ComData;
        bool ComVersao;
        bool Fica;
    };
    // The first three rows are the forms that "no document" can take: an empty root element, a
    // null column and a packed empty text. All three must go.
    const TLinha cLinhas[] = {
        {"marcador vazio pendente", 1, 0, cMotivo, "<esocial></esocial>", true, false, false},
        {"sem documento pendente", 2, 0, cMotivo, nullptr, true, false, false},
        {"documento vazio pendente", 3, 0, cMotivo, "", true, false, false},
        {"ja enviado", 4, 1, cMotivo, nullptr, true, false, true},
        {"com documento", 5, 0, cMotivo, "ADMISSAO", true, false, true},
        {"com versao", 6, 0, cMotivo, nullptr, true, true, true},
        {"outro motivo", 7, 0, "Importação concorrentes", nullptr, true, false, true},
        {"ainda sem data", 8, 0, cMotivo, nullptr, false, false, true},
    };
    const std::string wAdmissao = Admissao();
    for (const auto& l : cLinhas) {
        Executar(
            "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDSTATUS, BDMOTIVO, BDDATAGERADO, BDHORAGERADO, "
            "BDVERSAOXML) values (?, 7, ?, ?, ?, ?, ?)",
            {l.Codigo, l.Status, l.Motivo, l.ComData ? Variant("2024-02-01 10:00:00") : Variant::Null(),
             l.ComData ? Variant("10:00:00") : Variant::Null(), l.ComVersao ? Variant(1300) : Variant::Null()});
        // The null pointer is tested first because building a std::string from it is undefined.
        // The word ADMISSAO stands for the full document, which is too long for the table.
        const std::string wDoc = !l.Documento ? "" : std::string(l.Documento) == "ADMISSAO" ? wAdmissao : l.Documento;
        // A null pointer stores a null column, while "" stores a packed empty text; rows 2 and 3
        // depend on that difference.
        Executar("insert into KRH_ESOCIAL_TARQUIVO_XML (BDCODIGO, BDCODEMP, BDXML) values (?, 7, ?)",
                 {l.Codigo, l.Documento ? Variant(ZipBlob(wDoc)) : Variant::Null()});
    }
    // A row without its document row belongs to the selection too.
    Executar(
        "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDSTATUS, BDMOTIVO, BDDATAGERADO, BDHORAGERADO) values "
        "(9, 7, 0, ?, '2024-02-01 10:00:00', '10:00:00')",
        {cMotivo});
    // The result is 0 although four rows go (1, 2, 3 and 9), so it cannot be used as a count of
    // the rows removed.
    EXPECT_EQ(Texto("pExcluiEvtAgRefSemXML"), "0");
    for (const auto& l : cLinhas) {
        SCOPED_TRACE(l.Id);
        EXPECT_EQ(Contagem("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODIGO = ?", {l.Codigo}), l.Fica ? 1 : 0);
        // Both tables are checked, since a purge of one alone would leave an orphan in the other.
        EXPECT_EQ(Contagem("select count(*) from KRH_ESOCIAL_TARQUIVO_XML where BDCODIGO = ?", {l.Codigo}),
                  l.Fica ? 1 : 0);
    }
    EXPECT_EQ(Contagem("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODIGO = 9"), 0);
    const TChecagemEsquemaeSocial c = ChecarEsquemaeSocial(DocumentosNaoVazios());
    // Rows 4, 6, 7 and 8 stay with null documents, which DocumentosNaoVazios drops; row 5 supplies
    // the one counted.
    EXPECT_EQ(c.Documentos, 1);
    EXPECT_TRUE(c.Valido) << c.Saida;
}

TEST_F(ESocialFuncoes, PeriodosRRA) {
    // Each call takes its number for good: the period row is written by the call itself, which is
    // why the second gives 2. After a row 10 is inserted the next is 11, so the number follows the
    // highest and does not fill gaps.
    EXPECT_EQ(Inteiro("pGetPeriodoRRA"), 1);
    EXPECT_EQ(Inteiro("pGetPeriodoRRA"), 2);
    Executar("insert into KRHF_BASE_TPERIODORRA (BDCODPERRRA) values (10)");
    EXPECT_EQ(Inteiro("pGetPeriodoRRA"), 11);
    // A period the income-tax returns bring (code from the database) never takes a reserved code.
    Executar("insert into KRHF_BASE_TPERIODORRA (BDDESCRRA) values ('do retorno')");
    // The query selects a code, not a count; Contagem hands back the number in its first column.
    EXPECT_GT(Contagem("select BDCODPERRRA from KRHF_BASE_TPERIODORRA where BDDESCRRA = 'do retorno'"), 11);

    Executar("insert into KRHF_BASE_TPERIODORRA_ADV (BDCODPERRRA, BDCODADV) values (11, 1)");
    Executar("insert into KRHF_BASE_TPERIODORRA_ADV (BDCODPERRRA, BDCODADV) values (11, 2)");
    Executar("insert into KRHF_BASE_TPERIODORRA_ADV (BDCODPERRRA, BDCODADV) values (2, 1)");
    // Numbering is per period: 11 has lawyers 1 and 2 and so gets 3, while period 1 has none and
    // starts at 1. The lawyer of period 2 affects neither.
    EXPECT_EQ(Inteiro("pGetCodAdvPerRRA", {11}), 3);
    EXPECT_EQ(Inteiro("pGetCodAdvPerRRA", {1}), 1);
    EXPECT_EQ(Contagem("select count(*) from KRHF_BASE_TPERIODORRA_ADV"), 3);  // numbers, writes nothing

    // Period 11 is used by an income-tax record; the others are not.
    Executar(
        "insert into KRHF_EMP_TFICHAIRRF (BDCODEMP, BDCODCOL, BDTIPOCALCFIR, BDREFFIR, BDREFIRFIR, BDCODPERRRA) "
        "values (7, 12, 9010, 202401, 202401, 11)");
    const int wAntes = Contagem("select count(*) from KRHF_BASE_TPERIODORRA");
    // The selected import type decides whether the clean-up may delete. At index 1 it must leave
    // the unused periods alone, and at index 0 it removes them.
    FForm->cbTipoImportacao->SetItemIndex(1);  // the client already uses the product
    EXPECT_EQ(Texto("pExcluiPeriodosQueNaoSaoUsados", {"qualquer", 1}), "0");
    EXPECT_EQ(Contagem("select count(*) from KRHF_BASE_TPERIODORRA"), wAntes);
    FForm->cbTipoImportacao->SetItemIndex(0);
    // The answer is 0 in both modes, with or without arguments, so the row counts are what tell
    // them apart.
    EXPECT_EQ(Texto("pExcluiPeriodosQueNaoSaoUsados"), "0");
    // Period 11 is the survivor because the income-tax record refers to it. The row with the code
    // given by the database goes as well, being unused.
    EXPECT_EQ(Contagem("select count(*) from KRHF_BASE_TPERIODORRA"), 1);
    EXPECT_EQ(Contagem("select BDCODPERRRA from KRHF_BASE_TPERIODORRA"), 11);
    // The lawyers of the periods removed go with them.
    EXPECT_EQ(Contagem("select count(*) from KRHF_BASE_TPERIODORRA_ADV"), 2);
    EXPECT_EQ(Contagem("select count(*) from KRHF_BASE_TPERIODORRA_ADV where BDCODPERRRA = 2"), 0);
}

// The takeover as a layout's script writes it, through the interpreter and the form's dispatcher.
TEST_F(ESocialFuncoes, ScriptDeAssuncao) {
    const std::string wXML = Admissao();
    std::filesystem::create_directories(FOrigem + "QDR/KMAR/eSOCIAL/AgEnvio/0007");
    std::ofstream(FOrigem + "QDR/KMAR/eSOCIAL/AgEnvio/0007/S-2200.7.12 (202402) - 1.XML", std::ios::binary) << wXML;
    std::string wSaida;
    TImportadorQDR wImportador(nullptr);
    // The order matters: the code must be reserved and the document found before pImpXMLGuia can
    // join them. The last line sends the version and the text list out through Saida for the test
    // to read.
    wImportador.RAI->Programa().SetText(
        std::string("var c: Integer; x: string;\n"
                    "begin\n"
                    "  c := pCodigoESocialAgRef(7, '") +
        cId +
        "');\n"
        "  x := fBuscaXMLArquivoXMLSalvo(7, 'S-2200', 'EMP:7.COL:12', '202402', '', 1);\n"
        "  pImpXMLGuia(x, c, 7, 'BDXML');\n"
        "  pSLAdd(IntToStr(c));\n"
        "  Saida(IntToStr(pGetVersaoXML(x)) + '|' + pSLText);\n"
        "end.\n");
    const TGetValueEvent wDespacho = FForm->Despacho->Evento();
    // Saida exists in this test alone, so it is caught first and marked as done; other names go on
    // to the form's dispatcher unchanged. The lambda captures locals by reference, so Run must be
    // called within this scope.
    wImportador.RAI->OnGetValue = [&](TObject* s, const std::string& n, Variant& v, const TArgs& a, bool& dn) {
        if (Cmp("Saida", n)) {
            wSaida = fVarStr(a.Values[0]);
            dn = true;
            return;
        }
        wDespacho(s, n, v, a, dn);
    };
    wImportador.RAI->Run();
    // Reads the code of the one row of company 7, which the script reserved, to compare it with
    // the code the script reported.
    const int wCodigo = Contagem("select BDCODIGO from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 7");
    // The line break at the end belongs to the list text, which closes each added line with one.
    EXPECT_EQ(wSaida, "1300|" + std::to_string(wCodigo) + "\r\n");
    EXPECT_EQ(UnZipBlob(Valor("select BDXML from KRH_ESOCIAL_TARQUIVO_XML where BDCODIGO = ?", {wCodigo}).AsString()),
              wXML);
    const TChecagemEsquemaeSocial c = ChecarEsquemaeSocial(DocumentosNaoVazios());
    EXPECT_EQ(c.Documentos, 1);
    EXPECT_TRUE(c.Valido) << c.Saida;
}
