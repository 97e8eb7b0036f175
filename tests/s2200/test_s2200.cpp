// The admission event (S-2200) on a real database: documents of fixture workers in both
// layouts through the real worker queries, the unchanged second run, the follow-ups run once
// per admission (also across a rebuild), a name with an apostrophe and accents, the coded
// accessors' sentinels, the working hours of a schedule without days, texts cut by
// characters, nationality against country of birth, and a birth date before 1890.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>

#include "AdmissaoPreparada.h"
#include "ConstrutoresTrabalhador.h"
#include "DocumentosTeste.h"
#include "EmpresaTeste.h"
#include "FaseamentoTeste.h"
#include "ModuloEnlace/uZipBlob.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uInconsistencias_QDR.h"
#include "QDRPackagesComponents/uString_QDR.h"
#include "SQLTeste.h"
#include "TesteComContexto.h"
#include "uTabelaEventoseSocial.h"
#include "uevtAdmissaoDorva.h"
#include "uevtAdmissaoDorva_Interno.h"

namespace {

// The stored S-2200 documents of the company, by worker.
std::vector<std::pair<int, std::string>> Documentos(int prEmp) {
    // The inner join leaves out an event that has no XML row. Rows come by worker and then by
    // event code, so the last pair belongs to the highest worker code; the tests that number their
    // workers upwards rely on this when they read back().
    TSQLMGRPool q;
    q->CommandText(
        "select ARQ.BDCODCOL, XML.BDXML from KRH_ESOCIAL_TARQUIVO ARQ join KRH_ESOCIAL_TARQUIVO_XML XML on "
        "XML.BDCODEMP = ARQ.BDCODEMP and XML.BDCODIGO = ARQ.BDCODIGO where ARQ.BDCODTIPO = 24 and ARQ.BDCODEMP = " +
            std::to_string(prEmp) + " order by ARQ.BDCODCOL, ARQ.BDCODIGO",
        eaNone);
    std::vector<std::pair<int, std::string>> w;
    // The XML column holds a compressed blob, so each text goes through UnZipBlob before a test
    // can search it.
    for (q->First(); !q->Eof(); q->Next())
        w.emplace_back(q->FN("BDCODCOL").AsInteger(), UnZipBlob(q->FN("BDXML").AsString()));
    return w;
}

// The document body after the Id (which carries the server's sequence).
std::string Corpo(const std::string& prXML) {
    // The cut also drops the root element with its namespace, so tests that care about the layout
    // version look at the whole text. When the marker is missing the whole text comes back, and a
    // failed comparison then shows what was stored.
    const size_t i = prXML.find("<ideEvento>");
    return i == std::string::npos ? prXML : prXML.substr(i);
}

// Gives each test a prepared company 1 and a registered admission generator. Rodar makes one run
// and the results are read back from the database through Documentos, or from FLista when a
// document was refused.
class S2200 : public TesteComContexto {
protected:
    void SetUp() override {
        TesteComContexto::SetUp();
        EmpresaAdmissaoTeste();
    }
    // Runs the admission of prCol (0: every worker) of company 1.
    std::unique_ptr<TevtAdmissaoDorva> Rodar(int prCol, TComponent* prDono) {
        // The cast is unchecked: it holds as long as the generator registered for this kind is
        // TevtAdmissaoDorva or derives from it, as FRegistro and the registration in the follow-up
        // test ensure. The generator is returned so that a test can inspect it after its run.
        auto g = std::unique_ptr<TevtAdmissaoDorva>(
            static_cast<TevtAdmissaoDorva*>(TTabelaEventoseSocial::CriarGerador(taesS2200Admissao, prDono)));
        g->SetCodigoEmpresa(1);
        g->SetCodigoColaborador(prCol);
        // The list belongs to the fixture and is not cleared here, so runs of the same test share
        // it.
        g->SetInconsistencia(&FLista);
        g->ExecuteColCon_Terc(false);
        return g;
    }
    // Switches the runs that follow to layout S-1.2 by the mere presence of an empty file. Nothing
    // here takes the file away again, so a test that covers both layouts has to do S-1.3 first.
    void UsarLeiaute12() {
        // The directory has to exist first: an ofstream does not create missing directories and
        // would fail without a word, leaving the test on layout S-1.3.
        std::filesystem::create_directories(Pasta() + "/c");
        std::ofstream(ContextoHost().CaminhoLocal("c:\\layout_1_2.qdr")) << "";
    }
    // Joins the captions one to a line, both for searching and as the explanation printed when an
    // expectation fails.
    std::string Mensagens() {
        std::string w;
        for (int i = 0; i < FLista.Count(); ++i) w += FLista.Items(i)->Caption() + "\n";
        return w;
    }
    // This registration is what lets CriarGerador build the admission in Rodar. It lasts as long
    // as the fixture object; a test may register another generator for the same kind in a local
    // variable, which goes out of scope before this one.
    TTabelaEventoseSocial::TRegistroTemporario FRegistro{taesS2200Admissao, &TevtAdmissaoDorva::Criar};
    TComponent FDono{nullptr};
    TInconsistencias_QDR FLista{nullptr};
};

// Stand-in generators of the follow-up kinds: each run for a worker counts one call.
std::map<TTipoArquivoeSocial, int>& Chamadas() {
    // The map lives as long as the process, so counts carry over from one test to the next and a
    // test has to clear it before its run. Reading a kind that was not called inserts a zero,
    // which is what lets a test expect 0.
    static std::map<TTipoArquivoeSocial, int> w;
    return w;
}
// Counts in the hook that runs for a worker and then answers false to PodeIniciarProcesso, so no
// real event is produced. The non-zero counts expected below depend on the hook being reached in
// spite of that answer.
class TGeradorSubstituto : public TevtPadraoQDR {
public:
    TGeradorSubstituto(TComponent* prDono, TTipoArquivoeSocial prTipo) : TevtPadraoQDR(prDono) {
        // One class stands in for several kinds, so the kind is given at construction; it is also
        // the key under which the call is counted.
        FTipoArquivoeSocial = prTipo;
    }
    void BeforeExecuteColCon(TDAOFactory*) override { ++Chamadas()[FTipoArquivoeSocial]; }
    bool PodeIniciarProcesso() override { return false; }
};
// The kind is captured by value because the factory is kept by the registration and called after
// this function has returned.
TFabricaGeradoreSocial Substituto(TTipoArquivoeSocial prTipo) {
    return [prTipo](TComponent* prDono) { return new TGeradorSubstituto(prDono, prTipo); };
}

// The admission whose first document is not well-formed: the framework builds it again.
class TAdmissaoMalFormadaUmaVez : public TevtAdmissaoDorva {
public:
    using TevtAdmissaoDorva::TevtAdmissaoDorva;
    // The first call returns the first half of the bytes, which loses the closing tags; from the
    // second call on the text is whole. A text of 1000 bytes comes out as 500 and then as 1000.
    // Only the S-1.3 method is overridden, so this works for runs without the S-1.2 file.
    std::string GerarXML_eSocial_1_3() override {
        const std::string w = TevtAdmissaoDorva::GerarXML_eSocial_1_3();
        return FConstrucoes++ == 0 ? w.substr(0, w.size() / 2) : w;
    }
    // Read by the test after the run: 2 means one broken document and one rebuild.
    int FConstrucoes = 0;
};

// The expected text starts where Corpo cuts and therefore ends with the closing tags of the event
// and of the root, whose opening tags are not here. It is compared as one string, so the order of
// elements, the number formats such as 2500.50 and 44.00, and the accents all count. A change to
// the fixture worker's defaults has to be made here too.
const char* const cCorpo101 =
    "<ideEvento><indRetif>1</indRetif><tpAmb>1</tpAmb><procEmi>1</procEmi><verProc>Dorva116160</verProc></ideEvento>"
    "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>11230252</nrInsc></ideEmpregador><trabalhador><cpfTrab>59646150900"
    "</cpfTrab><nmTrab>MARIA DA SILVA</nmTrab><sexo>F</sexo><racaCor>1</racaCor><estCiv>2</estCiv><grauInstr>08"
    "</grauInstr><nascimento><dtNascto>1990-05-15</dtNascto><paisNascto>105</paisNascto><paisNac>105</paisNac>"
    "</nascimento><endereco><brasil><tpLograd>R</tpLograd><dscLograd>DAS FLORES</dscLograd><nrLograd>100</nrLograd>"
    "<bairro>CENTRO</bairro><cep>01001000</cep><codMunic>3550308</codMunic><uf>SP</uf></brasil></endereco><contato>"
    "<fonePrinc>1133334444</fonePrinc><emailPrinc>maria@exemplo.com.br</emailPrinc></contato></trabalhador><vinculo>"
    "<matricula>MAT-1</matricula><tpRegTrab>1</tpRegTrab><tpRegPrev>1</tpRegPrev><cadIni>N</cadIni><infoRegimeTrab>"
    "<infoCeletista><dtAdm>2024-02-01</dtAdm><tpAdmissao>1</tpAdmissao><indAdmissao>1</indAdmissao><tpRegJor>1"
    "</tpRegJor><natAtividade>1</natAtividade><dtBase>5</dtBase><cnpjSindCategProf>61198164000160</cnpjSindCategProf>"
    "</infoCeletista></infoRegimeTrab><infoContrato><nmCargo>ANALISTA</nmCargo><CBOCargo>252105</CBOCargo><codCateg>"
    "101</codCateg><remuneracao><vrSalFx>2500.50</vrSalFx><undSalFixo>5</undSalFixo></remuneracao><duracao><tpContr>1"
    "</tpContr></duracao><horContratual><qtdHrsSem>44.00</qtdHrsSem><tpJornada>2</tpJornada><tmpParc>0</tmpParc>"
    "<horNoturno>N</horNoturno><dscJorn>Domingo: Descanso Semanal Remunerado; Segunda-feira: Das 08:00 às 12:00 e das "
    "13:00 às 17:00; Terça-feira: Das 08:00 às 12:00 e das 13:00 às 17:00; Quarta-feira: Das 08:00 às 12:00 e das "
    "13:00 às 17:00; Quinta-feira: Das 08:00 às 12:00 e das 13:00 às 17:00; Sexta-feira: Das 08:00 às 12:00 e das "
    "13:00 às 17:00; Sábado: Dia compensado</dscJorn></horContratual></infoContrato></vinculo></evtAdmissao>"
    "</eSocial>";

TEST_F(S2200, DocumentoDoEmpregadoCategoria101NosDoisLeiautesESegundaRodadaNaoGravaNada) {
    AdmissaoTeste(1, 1).Criar();
    Rodar(1, &FDono);
    auto d = Documentos(1);
    // An ASSERT, because the next lines index d[0] and would read outside an empty vector.
    ASSERT_EQ(d.size(), 1u);
    // The layout version is in the root's namespace, which Corpo removes, so it is looked for in
    // the whole text.
    EXPECT_NE(d[0].second.find("/evtAdmissao/v_S_01_03_00"), std::string::npos);
    EXPECT_EQ(Corpo(d[0].second), cCorpo101);
    // Nothing changed: nothing stored.
    Rodar(1, &FDono);
    EXPECT_EQ(Documentos(1).size(), 1u);
    // The record of what was sent, in the same unit as the event.
    EXPECT_EQ(
        Valor("select count(*) from KRH_ESOCIAL_TCOLABORADOR where BDCODCOL = 1 and BDREFCOL = 202402").AsInteger(), 1);

    // A second worker is used for the other layout, so the new document does not depend on how an
    // unchanged worker is treated. Ordering by worker code puts it at d[1].
    AdmissaoTeste(1, 2).Criar();
    UsarLeiaute12();
    Rodar(2, &FDono);
    d = Documentos(1);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_NE(d[1].second.find("/evtAdmissao/v_S_01_02_00"), std::string::npos);
}

// Six cases in two layouts make twelve workers, numbered 1 to 12. Each case has its own worker
// because a second run of an unchanged one stores nothing.
TEST_F(S2200, CadaCategoriaNosDoisLeiautes) {
    // Montar changes the builder before its rows are written; all the fragments in Trechos must
    // appear in the document. Fragments are used instead of a whole body so that a case states
    // just what sets it apart.
    struct TCaso {
        const char* Id;
        std::function<void(TAdmissaoTeste&)> Montar;
        std::vector<std::string> Trechos;
    };
    const std::vector<TCaso> wCasos = {
        {"101", [](TAdmissaoTeste&) {}, {"<codCateg>101</codCateg>", "<tpContr>1</tpContr>"}},
        {"103 aprendiz",
         [](TAdmissaoTeste& a) { a.Aprendiz("11.222.333/0001-81"); },
         {"<codCateg>103</codCateg>", "<aprend><indAprend>1</indAprend><cnpjEntQual>11222333000181</cnpjEntQual>"}},
        {"106 temporario",
         [](TAdmissaoTeste& a) {
             // The expected fragment calls CpfValido with false because the XML carries a CPF as
             // digits alone, as in cpfTrab of cCorpo101. The fragment names the first of the two
             // substituted workers.
             a.Temporario(EncodeDate(2024, 7, 31), 0, {CpfValido(91), CpfValido(92)});
         },
         {"<codCateg>106</codCateg>", "<tpContr>2</tpContr><dtTerm>2024-07-31</dtTerm>",
          "<trabTemporario><hipLeg>1</hipLeg>", "<ideEstabVinc><tpInsc>1</tpInsc><nrInsc>33000167000101</nrInsc>",
          "<ideTrabSubstituido><cpfTrabSubst>" + CpfValido(91, false),
          "<localTempDom><tpLograd>R</tpLograd><dscLograd>DIREITA</dscLograd>"}},
        {"107 prazo", [](TAdmissaoTeste& a) { a.Categoria(107); }, {"<codCateg>107</codCateg>"}},
        {"estatutario",
         [](TAdmissaoTeste& a) { a.Estatutario(); },
         {"<tpRegTrab>2</tpRegTrab>", "<infoEstatutario><tpProv>1</tpProv><dtExercicio>2024-02-01</dtExercicio>"}},
        {"estrangeiro",
         [](TAdmissaoTeste& a) { a.Estrangeiro(63); },
         {"<paisNac>063</paisNac>", "<exterior><paisResid>063</paisResid>", "<trabImig><tmpResid>1</tmpResid>"}},
    };
    int wCol = 0;
    // The order matters: the S-1.2 file stays in place once written, so the S-1.3 pass has to come
    // first.
    for (const bool wLeiaute12 : {false, true}) {
        if (wLeiaute12) UsarLeiaute12();
        for (const TCaso& c : wCasos) {
            SCOPED_TRACE(std::string(c.Id) + (wLeiaute12 ? " S-1.2" : " S-1.3"));
            ++wCol;
            TAdmissaoTeste a = AdmissaoTeste(1, wCol);
            // The case adjusts the builder before Criar, so that its changes are part of what is
            // registered for the worker.
            c.Montar(a);
            a.Criar();
            Rodar(wCol, &FDono);
            const auto d = Documentos(1);
            ASSERT_FALSE(d.empty());
            // Had this worker's document been refused, back() would be the previous worker's and
            // the fragments would be searched in the wrong text. Checking the worker code first
            // stops that, and the messages tell why nothing was stored.
            ASSERT_EQ(d.back().first, wCol) << Mensagens();
            for (const std::string& t : c.Trechos)
                EXPECT_NE(d.back().second.find(t), std::string::npos) << t << "\n" << d.back().second;
        }
    }
}

TEST_F(S2200, TemporarioSemTerminoNaoInventaData) {
    // The zero passed as a date means that no end date is registered. The run has to refuse the
    // worker with a message, not fill dtTerm with some default day.
    AdmissaoTeste(1, 1).Temporario(0, 0, {}).Criar();
    Rodar(1, &FDono);
    EXPECT_TRUE(Documentos(1).empty());
    ASSERT_GT(FLista.Count(), 0);
}

TEST_F(S2200, NomeEMatriculaComApostrofoEAcentos) {
    // An apostrophe ends a quoted SQL literal when a value is pasted into a statement, and accents
    // show any wrong conversion of the text. Both the name and the registration number carry them,
    // since they reach the document as separate fields.
    AdmissaoTeste(1, 1).Nome("JOÃO D'ÁVILA CONCEIÇÃO").Matricula("MAT-D'Á-1").Criar();
    Rodar(1, &FDono);
    const auto d = Documentos(1);
    ASSERT_EQ(d.size(), 1u);
    // The apostrophe is expected as it stands, not as an entity: XML allows it unescaped in
    // element text.
    EXPECT_NE(d[0].second.find("<nmTrab>JOÃO D'ÁVILA CONCEIÇÃO</nmTrab>"), std::string::npos) << d[0].second;
    EXPECT_NE(d[0].second.find("<matricula>MAT-D'Á-1</matricula>"), std::string::npos);
    // The description column of the stored event repeats the name, so the same text is checked on
    // its way through the write to the table as well.
    EXPECT_EQ(Valor("select BDDESCRICAO from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = 24").AsString(),
              "JOÃO D'ÁVILA CONCEIÇÃO");
}

TEST_F(S2200, SeguimentosUmaVezPorAdmissaoMesmoComDocumentoRefeito) {
    // Removes the counts that earlier tests of the same process may have left.
    Chamadas().clear();
    TTabelaEventoseSocial::TRegistroTemporario r2205(taesS2205AltCadastral, Substituto(taesS2205AltCadastral));
    TTabelaEventoseSocial::TRegistroTemporario r2230(taesS2230AfastTemp, Substituto(taesS2230AfastTemp));
    TTabelaEventoseSocial::TRegistroTemporario r2299(taesS2299Deslig, Substituto(taesS2299Deslig));
    TTabelaEventoseSocial::TRegistroTemporario r2190(taesS2190AdmPrelim, Substituto(taesS2190AdmPrelim));
    // The admission is dated 2024-02-01. ANA starts on that day and belongs in the admission
    // document; PEDRO and LUIS start in May and June, so each calls for a registration change of
    // its own.
    AdmissaoTeste(1, 1)
        .Dependente(1, "ANA", CpfValido(71), EncodeDate(2024, 2, 1))
        .Dependente(2, "PEDRO", CpfValido(72), EncodeDate(2024, 5, 3))
        .Dependente(3, "LUIS", CpfValido(73), EncodeDate(2024, 6, 3))
        .Criar();
    // A live preliminary admission of layout 2000 calls for its refresh.
    ExecutarSQL(
        "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODCOL, BDCODTIPO, BDSTATUS, BDVERSAOXML, "
        "BDCHAVE) values (900001, 1, 1, 23, 0, 2000, 'S2190_1')");
    // Takes the place of the fixture's registration for the same kind, so Rodar gets the generator
    // that breaks its first document.
    TTabelaEventoseSocial::TRegistroTemporario r2200(taesS2200Admissao,
                                                     [](TComponent* o) { return new TAdmissaoMalFormadaUmaVez(o); });
    auto g = Rodar(1, &FDono);
    // Shows that the rebuild did happen. Without this check the counts below could be right simply
    // because the document was built once.
    EXPECT_EQ(static_cast<TAdmissaoMalFormadaUmaVez*>(g.get())->FConstrucoes, 2);
    const auto d = Documentos(1);
    ASSERT_EQ(d.size(), 1u);
    // The name is searched inside its element for the dependant expected, but anywhere in the text
    // for the one who must be absent.
    EXPECT_NE(d[0].second.find("<nmDep>ANA</nmDep>"), std::string::npos);
    EXPECT_EQ(d[0].second.find("PEDRO"), std::string::npos);
    EXPECT_EQ(Chamadas()[taesS2205AltCadastral], 2);  // one per later dependant
    // A rebuild that ran the follow-ups again would give 2 here and in the next two lines, and 4
    // for the registration changes.
    EXPECT_EQ(Chamadas()[taesS2190AdmPrelim], 1);
    EXPECT_EQ(Chamadas()[taesS2230AfastTemp], 1);
    EXPECT_EQ(Chamadas()[taesS2299Deslig], 1);
    // S-2298 has no generator in this version: skipped, with a line for the user.
    bool wAviso = false;
    // Other messages may be in the list, so one caption that names the kind is enough.
    for (int i = 0; i < FLista.Count(); ++i)
        wAviso = wAviso || FLista.Items(i)->Caption().find("S-2298") != std::string::npos;
    EXPECT_TRUE(wAviso);
    // One row for each dependant although the document was built twice; rows written at both
    // constructions would show as a higher count or as a failed run.
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_TDEPENDENTE where BDCODCOL = 1").AsInteger(), 3);
}

TEST_F(S2200, SeguimentosFiltradosPeloArquivoDaExportacaoInicial) {
    TTabelaEventoseSocial::TRegistroTemporario r2230(taesS2230AfastTemp, Substituto(taesS2230AfastTemp));
    TTabelaEventoseSocial::TRegistroTemporario r2299(taesS2299Deslig, Substituto(taesS2299Deslig));
    TTabelaEventoseSocial::TRegistroTemporario r2298(taesS2298Reintegr, Substituto(taesS2298Reintegr));
    // The three numbers are the calls expected of each kind for the one worker of the case.
    struct TCaso {
        const char* Id;
        const char* Arquivo;  // nullptr: no file
        int S2230, S2299, S2298;
    };
    // Without a file every kind runs. With one, just the kinds it lists do: a file holding S-2299
    // gives 0, 1, 0. The last case shows that the names match in lower case too.
    const TCaso wCasos[] = {{"sem arquivo", nullptr, 1, 1, 1},
                            {"so S-2299", "S-2299\n", 0, 1, 0},
                            {"minusculas", "s-2230\ns-2298\n", 1, 0, 1}};
    int wCol = 0;
    std::filesystem::create_directories(Pasta() + "/c");
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        Chamadas().clear();
        const std::string wArquivo = ContextoHost().CaminhoLocal("c:\\exportarinicial.qdr");
        // Deletes the file of the previous case, so that a case with nullptr really runs without
        // one. Removing a file that does not exist is not an error for this call.
        std::filesystem::remove(wArquivo);
        if (c.Arquivo) std::ofstream(wArquivo) << c.Arquivo;
        AdmissaoTeste(1, ++wCol).Criar();
        // Rodar is not used because the initial-export flag has to be set between creating the
        // generator and running it.
        auto g = std::unique_ptr<TevtAdmissaoDorva>(
            static_cast<TevtAdmissaoDorva*>(TTabelaEventoseSocial::CriarGerador(taesS2200Admissao, &FDono)));
        g->SetCodigoEmpresa(1);
        g->SetCodigoColaborador(wCol);
        g->SetExportacaoInicial(true);
        g->ExecuteColCon_Terc(false);
        // Each case adds one worker, so the number of documents equals the worker code. This
        // proves that the file filters the follow-ups and leaves the admission itself alone.
        ASSERT_EQ(Documentos(1).size(), static_cast<size_t>(wCol));
        EXPECT_EQ(Chamadas()[taesS2230AfastTemp], c.S2230);
        EXPECT_EQ(Chamadas()[taesS2299Deslig], c.S2299);
        EXPECT_EQ(Chamadas()[taesS2298Reintegr], c.S2298);
    }
}

TEST_F(S2200, AcessoresCodificados) {
    AdmissaoTeste(1, 1).Criar();
    auto g = std::unique_ptr<TevtAdmissaoDorva>(
        static_cast<TevtAdmissaoDorva*>(TTabelaEventoseSocial::CriarGerador(taesS2200Admissao, &FDono)));
    // Points the generator at worker 1 without a full run, so the accessors can be called
    // directly. The same generator then serves every case.
    PrepararAdmissao(*g, 1, 1, EncodeDate(2024, 2, 1));
    // One column is set to Valor and one accessor is read through Ler; the result is compared as
    // text, whatever type the accessor returns.
    struct TCaso {
        const char* Id;
        const char* Tabela;
        const char* Coluna;
        Variant Valor;
        std::function<std::string(TevtAdmissaoDorva&)> Ler;
        std::string Esperado;
    };
    // Wraps an accessor that returns int into a function that returns its text, and T below does
    // the same for those that return a string. Both then fit the one Ler signature. The member
    // pointer is captured by value, since f is gone once the outer lambda returns.
    auto I = [](int (TevtAdmissaoDorva::*f)()) {
        return [f](TevtAdmissaoDorva& a) { return std::to_string((a.*f)()); };
    };
    auto T = [](std::string (TevtAdmissaoDorva::*f)()) { return [f](TevtAdmissaoDorva& a) { return (a.*f)(); }; };
    const char* FIS = "KRH_EMP_TCOLCON_FIS";
    const char* CAD = "KRH_EMP_TCOLCON_CAD";
    const char* ADM = "KRH_EMP_TCOL_ADM";
    const char* VD = "KRH_EMP_TCOL_VINCDIA";
    // Ordinary codes are translated, for example race 3 to 4 and marital status 3 to 5. Codes
    // outside the table give a sentinel that differs by accessor: race 6 gives 99 and race -2
    // gives -1, sex 5 gives Invalido and sex -1 gives Branco, marital status 7 gives 0, and night
    // work 0 gives an empty text.
    const std::vector<TCaso> wCasos = {
        {"raca 0", FIS, "BDCORCOL", Variant(0), I(&TevtAdmissaoDorva::GetRacaCor), "6"},
        {"raca 3", FIS, "BDCORCOL", Variant(3), I(&TevtAdmissaoDorva::GetRacaCor), "4"},
        {"raca 6", FIS, "BDCORCOL", Variant(6), I(&TevtAdmissaoDorva::GetRacaCor), "99"},
        {"raca -2", FIS, "BDCORCOL", Variant(-2), I(&TevtAdmissaoDorva::GetRacaCor), "-1"},
        {"grau vazio", CAD, "BDGRAUINSTCOL", Variant(std::string("")), T(&TevtAdmissaoDorva::GetGrauInstr), "01"},
        {"grau 11", CAD, "BDGRAUINSTCOL", Variant(std::string("11")), T(&TevtAdmissaoDorva::GetGrauInstr), "10"},
        {"grau 13", CAD, "BDGRAUINSTCOL", Variant(std::string("13")), T(&TevtAdmissaoDorva::GetGrauInstr), "99"},
        {"sexo 5", CAD, "BDSEXOCOL", Variant(5), T(&TevtAdmissaoDorva::GetSexo), "Invalido"},
        {"sexo -1", CAD, "BDSEXOCOL", Variant(-1), T(&TevtAdmissaoDorva::GetSexo), "Branco"},
        {"sexo 1", CAD, "BDSEXOCOL", Variant(1), T(&TevtAdmissaoDorva::GetSexo), "M"},
        {"estciv 5", CAD, "BDESTCIVCOL", Variant(5), I(&TevtAdmissaoDorva::GetEstCiv), "1"},
        {"estciv 3", CAD, "BDESTCIVCOL", Variant(3), I(&TevtAdmissaoDorva::GetEstCiv), "5"},
        {"estciv 7", CAD, "BDESTCIVCOL", Variant(7), I(&TevtAdmissaoDorva::GetEstCiv), "0"},
        {"tipoadm 0", ADM, "BDTIPOADMCOL", Variant(0), I(&TevtAdmissaoDorva::GetTipoAdm), "-1"},
        {"tipoadm 8", ADM, "BDTIPOADMCOL", Variant(8), I(&TevtAdmissaoDorva::GetTipoAdm), "99"},
        {"regjor -1", VD, "BDREGJORTRAB", Variant(-1), I(&TevtAdmissaoDorva::GetTpRegJor), "-1"},
        {"regjor 4", VD, "BDREGJORTRAB", Variant(4), I(&TevtAdmissaoDorva::GetTpRegJor), "99"},
        {"noturno 0", VD, "BDINDHORARIONOT", Variant(0), T(&TevtAdmissaoDorva::GetIndHorarioNoturno), ""},
        {"noturno 3", VD, "BDINDHORARIONOT", Variant(3), T(&TevtAdmissaoDorva::GetIndHorarioNoturno), "Invalido"},
        {"indadm 3", ADM, "BDINDADMCOL", Variant(3), I(&TevtAdmissaoDorva::GetIndAdmissao), "99"},
        {"indadm 2", ADM, "BDINDADMCOL", Variant(2), I(&TevtAdmissaoDorva::GetIndAdmissao), "3"},
    };
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        // Table and column names cannot be bound as parameters, so they are joined from the
        // constants above, while the value is bound. The row is not restored between cases: a
        // column keeps the last value given to it.
        ExecutarSQL(std::string("update ") + c.Tabela + " set " + c.Coluna + " = ? where BDCODEMP = 1 and BDCODCOL = 1",
                    {c.Valor});
        // Runs the worker query again. Without it the accessor would still read the row fetched
        // before the update.
        g->SetSQLEvento();
        EXPECT_EQ(c.Ler(*g), c.Esperado);
    }
    // Without the worker query the no-data values.
    EXPECT_EQ(g->GetPropValue("_RacaCor").AsInteger(), g->GetRacaCor());
    // Checks that the name is published at all; its value is not examined.
    EXPECT_TRUE(g->HasProperty("_Aulista"));
}

// The published dependants are those handed to the auditor, under their CPFs.
TEST_F(S2200, DependentesPublicadosSaoOsDoAuditor) {
    // Both dependants start on the admission date, so both belong to this document; one with a
    // later date would go to a registration change instead.
    AdmissaoTeste(1, 1)
        .Dependente(1, "ANA", CpfValido(71), EncodeDate(2024, 2, 1))
        .Dependente(2, "PEDRO", CpfValido(72), EncodeDate(2024, 2, 1))
        .Criar();
    auto g = std::unique_ptr<TevtAdmissaoDorva>(
        static_cast<TevtAdmissaoDorva*>(TTabelaEventoseSocial::CriarGerador(taesS2200Admissao, &FDono)));
    PrepararAdmissao(*g, 1, 1, EncodeDate(2024, 2, 1));
    g->SetSQLEvento();
    // Fills the list that the next line reads through the published property. No document is
    // generated in this test.
    g->SetArrayDependentesAuditor();
    // The property hands out a plain object, so the cast is checked; a property that is missing or
    // of another type ends the test at the ASSERT.
    auto* wLista = dynamic_cast<TStringList*>(g->GetObjectProp("_Dependentes"));
    ASSERT_NE(wLista, nullptr);
    ASSERT_EQ(wLista->Count(), 2);
    for (int i = 0; i < wLista->Count(); ++i) {
        // The object at each index must be the dependant whose CPF is the string at the same
        // index, since a reader of the list pairs the two by position.
        const auto* d = dynamic_cast<const TDependente*>(wLista->Objects(i));
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(wLista->Strings(i), d->FCPF);
    }
}

// The text of the first element prNome of prXML ("" when absent).
std::string Elemento(const std::string& prXML, const std::string& prNome) {
    // The closing bracket is part of the search, so a longer element name that begins alike does
    // not match; an opening tag with attributes does not match either.
    const std::string wAbre = "<" + prNome + ">";
    const size_t i = prXML.find(wAbre);
    if (i == std::string::npos) return "";
    const size_t f = prXML.find("</" + prNome + ">", i);
    // Takes what lies between the two tags. For <cep>01001000</cep> at position 0 the opening tag
    // is 5 long and the closing one is at 13, so 8 characters are taken from position 5.
    return prXML.substr(i + wAbre.size(), f - i - wAbre.size());
}

// The working hours of a schedule without days: its board's own text, else its name; a
// schedule row with no day is never written as Sunday.
TEST_F(S2200, JornadaDeQuadroSemDiasUsaOTextoDoQuadro) {
    struct TCaso {
        const char* Id;
        const char* Descricao;  // the board's own description (nullptr: none)
        const char* Esperada;
    };
    const TCaso wCasos[] = {
        {"quadro com texto", "Segunda a sábado, das 05:00 às 13:00, com uma hora de intervalo",
         "Segunda a sábado, das 05:00 às 13:00, com uma hora de intervalo"},
        {"quadro sem texto", nullptr, "PADARIA"},
    };
    int wCol = 0;
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        ++wCol;
        // The boards get codes 11 and 12 and the same name, and differ only in their own
        // description. No day is inserted for them here, so the text has to come from the board
        // row itself.
        ExecutarSQL(
            "insert into KRH_BASE_TQH (BDCODQH, BDCODPQUA, BDDESCQH, BDDESCESOCIAL) values (?, 1, 'PADARIA', ?)",
            {Variant(10 + wCol), c.Descricao ? Variant(std::string(c.Descricao)) : Variant::Null()});
        AdmissaoTeste(1, wCol).Criar();
        // Done after Criar, because an update needs the worker's row to exist, and before the run,
        // so that the document is built from the new board.
        ExecutarSQL("update KRH_EMP_TCOL_VINCDIA set BDCODQH = ? where BDCODCOL = ?",
                    {Variant(10 + wCol), Variant(wCol)});
        Rodar(wCol, &FDono);
        const auto d = Documentos(1);
        ASSERT_EQ(d.size(), static_cast<size_t>(wCol));
        // The whole element is compared, so any weekday text added to the board's own would fail
        // the case.
        EXPECT_EQ(Elemento(d.back().second, "dscJorn"), c.Esperada) << d.back().second;
    }
}

// The layout's lengths count characters: a text with accents is cut at its limit in
// characters, and never inside one.
TEST_F(S2200, TextosComAcentosCortadosNoLimiteDeCaracteres) {
    const std::string wComplemento = "APARTAMENTO ÇÁ 12 BLOCO ÃÉ FUNDOS ÍÓ";  // 36 characters
    // The piece has 26 characters, so twelve of them, 312 characters, pass the 300 asked for. The
    // cut at 255 falls 21 characters into the tenth piece, right after the accented letter of its
    // last word.
    std::string wObservacao;
    while (TString_QDR::GetTamanho(wObservacao) < 300) wObservacao += "Contratação à experiência ";
    AdmissaoTeste(1, 1).ContratoAprendizOuObs(wObservacao).Criar();
    ExecutarSQL("update KRH_EMP_TCOLCON_CAD set BDCOMPLCOL = ? where BDCODCOL = 1", {Variant(wComplemento)});
    Rodar(1, &FDono);
    const auto d = Documentos(1);
    ASSERT_EQ(d.size(), 1u);
    // Texto is a reference to one of the two strings above, which outlive the loop; the registered
    // text is needed to check the prefix.
    struct TCaso {
        const char* Elemento;
        const std::string& Texto;
        int Limite;
    };
    for (const TCaso& c : {TCaso{"complemento", wComplemento, 30}, TCaso{"observacao", wObservacao, 255}}) {
        SCOPED_TRACE(c.Elemento);
        const std::string w = Elemento(d[0].second, c.Elemento);
        // Counts characters, not bytes: the complement kept is 30 characters but 34 bytes, because
        // four of its letters take two bytes each.
        EXPECT_EQ(TString_QDR::GetTamanho(w), c.Limite) << w;
        // Works on bytes: the text sent has to repeat the start of the registered one exactly, so
        // a cut that broke or replaced a character would show here even with the right length.
        EXPECT_EQ(c.Texto.compare(0, w.size(), w), 0) << "a prefix of the registered text: " << w;
    }
    EXPECT_EQ(Elemento(d[0].second, "complemento"), "APARTAMENTO ÇÁ 12 BLOCO ÃÉ FUN");
}

// Calls the cutting function directly and needs no database, hence TEST and not the fixture.
TEST(CorteUTF8, ContaCaracteresENuncaPartesDeUm) {
    struct TCaso {
        const char* Id;
        std::string Texto;
        size_t Limite;
        std::string Esperado;
    };
    // The limit counts characters of any width. The euro sign takes three bytes, so a limit of 2
    // keeps 6 bytes; in the emoji case a limit of 2 keeps one byte plus four. A text at or under
    // the limit comes back whole.
    const TCaso wCasos[] = {
        {"ascii", "ABCDEF", 4, "ABCD"},
        {"acentos de dois bytes", "ÇÁÉÍÓÚ", 4, "ÇÁÉÍ"},
        {"tres bytes", "€€€ A", 2, "€€"},
        {"quatro bytes", "A😀B", 2, "A😀"},
        {"no limite", "ÇÃO", 3, "ÇÃO"},
        {"mais curto", "Ç", 30, "Ç"},
        {"vazio", "", 5, ""},
    };
    for (const TCaso& c : wCasos) EXPECT_EQ(CortaUTF8(c.Texto, c.Limite), c.Esperado) << c.Id;
}

// Nationality (BDCODPAIS) gives paisNac and decides the immigration group; the country of
// birth (BDCODPAISNAS) gives paisNascto, the nationality's when empty.
TEST_F(S2200, NacionalidadeEPaisDeNascimento) {
    struct TCaso {
        const char* Id;
        int Nacionalidade;
        Variant Nascimento;
        const char* PaisNascto;
        const char* PaisNac;
        bool Imigracao;
    };
    // Nationality and country of birth are set apart from each other in the first two cases, so a
    // document that took one for the other fails. Code 63 is expected padded to three digits, as
    // 063.
    const TCaso wCasos[] = {
        {"brasileiro nascido no exterior", cPaisBrasil, Variant(63), "063", "105", false},
        {"estrangeiro nascido no Brasil", 63, Variant(cPaisBrasil), "105", "063", true},
        {"estrangeiro sem país de nascimento", 63, Variant::Null(), "063", "063", true},
    };
    int wCol = 0;
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        ++wCol;
        TAdmissaoTeste a = AdmissaoTeste(1, wCol);
        if (c.Nacionalidade != cPaisBrasil) a.Estrangeiro(c.Nacionalidade);
        a.Criar();
        // Written after the builder so that the case alone decides the country of birth; the last
        // case sets it to null to reach the fallback.
        ExecutarSQL("update KRH_EMP_TCOL_HIST set BDCODPAISNAS = ? where BDCODCOL = ?", {c.Nascimento, Variant(wCol)});
        Rodar(wCol, &FDono);
        const auto d = Documentos(1);
        ASSERT_EQ(d.size(), static_cast<size_t>(wCol)) << Mensagens();
        const std::string& x = d.back().second;
        EXPECT_EQ(Elemento(x, "paisNascto"), c.PaisNascto) << x;
        EXPECT_EQ(Elemento(x, "paisNac"), c.PaisNac) << x;
        // Compares presence with the flag, so the group is required for a foreigner and forbidden
        // for a Brazilian in the same line.
        EXPECT_EQ(x.find("<trabImig>") != std::string::npos, c.Imigracao) << x;
    }
}

// A birth date before 01/01/1890 is refused with the date named (the published schema takes
// any date); the first day accepted goes out.
TEST_F(S2200, DataDeNascimentoAnteriorA1890) {
    AdmissaoTeste(1, 1).Criar();
    AdmissaoTeste(1, 2).Criar();
    // The two workers stand on either side of the limit: 1800 is refused and 1890-01-01, the limit
    // itself, is accepted.
    ExecutarSQL("update KRH_EMP_TCOLCON set BDDATANASCCOL = '1800-01-01' where BDCODCOL = 1");
    ExecutarSQL("update KRH_EMP_TCOLCON set BDDATANASCCOL = '1890-01-01' where BDCODCOL = 2");
    Rodar(1, &FDono);
    EXPECT_TRUE(Documentos(1).empty());
    const std::string wMsgs = Mensagens();
    // The message shows the date as day, month and year, while the document uses year first.
    EXPECT_NE(wMsgs.find("data de nascimento do colaborador (01/01/1800)"), std::string::npos) << wMsgs;
    // The refusal must speak of the date itself; a message about another element of the birth
    // group would mislead the user.
    EXPECT_EQ(wMsgs.find("paisNascto"), std::string::npos) << wMsgs;
    Rodar(2, &FDono);
    const auto d = Documentos(1);
    // Still one document in all: worker 2's went out and the refused worker 1 has none.
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(Elemento(d[0].second, "dtNascto"), "1890-01-01");
}

}  // namespace
