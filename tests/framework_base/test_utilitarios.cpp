// The complementary pension values of a worker and the small utilities of the generators.
#include <gtest/gtest.h>

#include <filesystem>

#include "BaseFramework.h"
#include "FormularioCadastroTeste.h"
#include "GeradorBaseTeste.h"
#include "LocaleVirgula.h"
#include "QDRPackagesComponents/uRespondedorRoteirizado.h"
#include "TrabalhadorTeste.h"
#include "Udadoscacheeventosesocial.h"
#include "uCompentAuxComparacaoAlteracao.h"
#include "uListaValoresPrevCompl.h"

// The plans are not part of the set-up: a test that needs them calls Planos before it creates the
// workers' entries.
class UtilitariosTeste : public BaseFrameworkTeste {
protected:
    // Plans: 1 private pension (CNPJ A), 2 private pension (CNPJ B), 3 FAPI (CNPJ A), 4 not sent.
    void Planos() {
        // The arguments are plan, kind and CNPJ. Plans 1 and 3 share a CNPJ but differ in kind,
        // which shows that the values are grouped by both.
        PlanoPrevComplTeste(1, 0, "11.111.111/0001-11");
        PlanoPrevComplTeste(2, 0, "22.222.222/0001-22");
        PlanoPrevComplTeste(3, 1, "11.111.111/0001-11");
        PlanoPrevComplTeste(4, 2, "33.333.333/0001-33");
    }
};

TEST_F(UtilitariosTeste, ValoresDePrevidenciaPorNaturezaECnpj) {
    // An end of 0 leaves an entry open. The monthly values of plan 1 give 100 + 50 = 150 and its
    // 13th-salary values 10 + 0 = 10. Plan 4 carries 999 so that counting it by mistake would show
    // in the totals.
    Planos();
    // Two entries of plan 1 in March (one starting in March) add up in one entry.
    Trabalhador(5, 10)
        .PrevidenciaComplementar(1, 202401, 0, Currency(100), Currency(10))
        .PrevidenciaComplementar(1, 202403, 202403, Currency(50), Currency(0))
        .PrevidenciaComplementar(2, 202401, 202402, Currency(70), Currency(7))  // ended the month before
        .PrevidenciaComplementar(3, 202401, 0, Currency(30), Currency(3))
        .PrevidenciaComplementar(4, 202401, 0, Currency(999), Currency(999))
        .Criar();
    TevtBaseTeste g(nullptr, taesS1200Remun);
    EXPECT_TRUE(g.CarregaDAOLancPrevCompl(5, 10, 202403));
    g.CarregaListaValoresPrevComp(5, 10, 202403);
    // This reference is kept across the second load further down, so the generator has to refill
    // the same list object and not replace it.
    TListaValoresPrevCompl& l = *g.ListaValoresPrevComp();
    ASSERT_EQ(l.Count(), 2);
    EXPECT_EQ(l.Get(0)->FNatPrev, 0);
    EXPECT_EQ(l.Get(0)->FValorMensal, Currency(150));
    EXPECT_EQ(l.Get(0)->FValor13, Currency(10));
    EXPECT_EQ(l.Get(1)->FNatPrev, 1);
    EXPECT_EQ(l.Get(1)->FValorMensalFAPI, Currency(30));
    EXPECT_EQ(l.Get(1)->FValorMensal, Currency(0));
    // An index outside the list, on either side, gives nullptr and raises no error.
    EXPECT_EQ(l.Get(2), nullptr);
    EXPECT_EQ(l.Get(-1), nullptr);
    EXPECT_EQ(l.GetValorTotalComp(true), Currency(150));
    EXPECT_EQ(l.GetValorTotalComp(false), Currency(10));
    EXPECT_EQ(l.GetValorTotalFAPI(true), Currency(30));
    EXPECT_EQ(l.GetValorTotalFAPI(false), Currency(3));
    // In February plan 2 still counts, and the March entry of plan 1 does not.
    g.CarregaListaValoresPrevComp(5, 10, 202402);
    // 100 from the open entry of plan 1 and 70 from plan 2, whose last month is 202402, make 170.
    EXPECT_EQ(l.GetValorTotalComp(true), Currency(170));
}

TEST_F(UtilitariosTeste, ValoresDeUmTrabalhadorNuncaSaoEnviadosParaOutro) {
    Planos();
    Trabalhador(5, 10).PrevidenciaComplementar(1, 202401, 0, Currency(100), Currency(10)).Criar();
    Trabalhador(5, 11).PrevidenciaComplementar(3, 202401, 0, Currency(40), Currency(4)).Criar();
    TevtBaseTeste g(nullptr, taesS1200Remun);
    g.CarregaListaValoresPrevComp(5, 10, 202403);
    EXPECT_EQ(g.ListaValoresPrevComp()->GetValorTotalComp(true), Currency(100));
    // The same generator moves on to another worker, as it does in a run. If the first worker's
    // values stayed in the list, the private pension total would still be 100 and not 0.
    g.CarregaListaValoresPrevComp(5, 11, 202403);
    EXPECT_EQ(g.ListaValoresPrevComp()->GetValorTotalComp(true), Currency(0));
    EXPECT_EQ(g.ListaValoresPrevComp()->GetValorTotalFAPI(true), Currency(40));
    // A worker without entries gets an empty list, keyed to him.
    g.CarregaListaValoresPrevComp(5, 12, 202403);
    EXPECT_EQ(g.ListaValoresPrevComp()->Count(), 0);
    EXPECT_EQ(g.ListaValoresPrevComp()->FCodigoColaborador, 12);
    EXPECT_FALSE(g.CarregaDAOLancPrevCompl(5, 12, 202403));
    // The same worker in a month without entries: empty as well.
    g.CarregaListaValoresPrevComp(5, 10, 202312);
    EXPECT_EQ(g.ListaValoresPrevComp()->Count(), 0);
    EXPECT_EQ(g.ListaValoresPrevComp()->FReferencia, 202312);
}

TEST_F(UtilitariosTeste, TextoDeValorComPontoEmQualquerLocale) {
    // The comma locale applies for the life of this object, so it has to exist before the values
    // are turned into text.
    TLocaleVirgula wLocale;
    TevtBaseTeste g(nullptr, taesS1200Remun);
    struct Caso {
        Currency Valor;
        const char* Texto;
    };
    // The text has a point, two decimals and no thousands separator. Rounding is to the nearest
    // cent: 1234567.891 drops to .89 and 0.005 goes up to 0.01.
    const Caso wCasos[] = {{Currency::FromString("1234.5"), "1234.50"},
                           {Currency::FromString("1234567.891"), "1234567.89"},
                           {Currency::FromString("0.005"), "0.01"},
                           {Currency::FromString("-2.5"), "-2.50"},
                           {Currency(0), "0.00"}};
    for (const Caso& c : wCasos) EXPECT_EQ(g.GetCurrencyToStr(c.Valor), c.Texto);
}

TEST_F(UtilitariosTeste, DisparoDaAutomacao) {
    // The clock is fixed at 10:00 so that both times can be checked: the entry is recorded at
    // 10:00 and planned for 10:20, twenty minutes later.
    ContextoHost().FixarRelogio(EncodeDate(2024, 3, 15) + EncodeTime(10, 0, 0));
    TevtPadraoQDR::GravaDadosThreadAutomacao("");
    EXPECT_EQ(Contar("TAUTOMATIZACOES"), 0);
    // The first two parts become the plan and its code, and the sixth the user. The parts in
    // between are not refused for being letters.
    TevtPadraoQDR::GravaDadosThreadAutomacao("12|34|x|y|z|7");
    ASSERT_EQ(Contar("TAUTOMATIZACOES"), 1);
    auto q = Consulta("select * from TAUTOMATIZACOES");
    EXPECT_EQ(q->FN("BDPROCESSO").AsInteger(), 46);
    EXPECT_EQ(q->FN("BDSTATUS").AsInteger(), 0);
    EXPECT_EQ(q->FN("BDPLANO").AsInteger(), 12);
    EXPECT_EQ(q->FN("BDCODIGOPLANO").AsInteger(), 34);
    EXPECT_EQ(q->FN("BDCODEVENTO").AsInteger(), 0);
    EXPECT_EQ(q->FN("BDUSUARIO").AsInteger(), 7);
    // Times are stored as fractions of a day, so 1e-6 allows a difference of less than a tenth of
    // a second.
    EXPECT_NEAR(q->FN("BDINCLUSAO").AsDateTime(), EncodeDate(2024, 3, 15) + EncodeTime(10, 0, 0), 1e-6);
    EXPECT_NEAR(q->FN("BDPREVISAO").AsDateTime(), EncodeDate(2024, 3, 15) + EncodeTime(10, 20, 0), 1e-6);
    // Too few parts, or a part that is not a number: refused, nothing written.
    for (const char* wFiltro : {"1|2|3", "1|2|3|4|5|x", "1);drop table TPAIS;--|2|3|4|5|6"}) {
        SCOPED_TRACE(wFiltro);
        try {
            TevtPadraoQDR::GravaDadosThreadAutomacao(wFiltro);
            // ADD_FAILURE records the failure without throwing, so the catch below does not hide
            // it. There, rfind with position 0 tests that the message starts with the given text.
            ADD_FAILURE() << "aceitou";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message().rfind("Erro ao gravar o disparo da automação de geração dos eventos ao eSocial ", 0),
                      0u);
        }
    }
    EXPECT_EQ(Contar("TAUTOMATIZACOES"), 1);
}

TEST_F(UtilitariosTeste, LogDeSqlSoComAPasta) {
    TevtBaseTeste g(nullptr, taesS1010TabRubrica);
    const std::string wPasta = ContextoHost().ArquivoPrograma("log_sql");
    // The folder is the switch: without it GeraLog writes nothing and does not create it either.
    g.GeraLog("rubricas", "select 1");
    EXPECT_FALSE(std::filesystem::exists(wPasta));
    std::filesystem::create_directories(wPasta);
    g.GeraLog("rubricas", "select 1");
    g.GeraLog("rubricas", "select 2");  // replaced
    EXPECT_EQ(LerArquivoTexto(wPasta + "/rubricas.txt"), "select 2");
    // The text is still written, but under a changed name inside the folder, which is why two
    // files are counted at the end.
    g.GeraLog("../fora", "x");  // never leaves the folder
    EXPECT_FALSE(std::filesystem::exists(wPasta + "/../fora.txt"));
    int wArquivos = 0;
    for (const auto& wItem : std::filesystem::directory_iterator(wPasta)) {
        (void)wItem;
        ++wArquivos;
    }
    EXPECT_EQ(wArquivos, 2);  // rubricas.txt and the renamed one, both inside the folder
}

TEST_F(UtilitariosTeste, PaisesCompartilhadosPeloCache) {
    Executar("insert into TPAIS (BDCODPAIS, BDNOMEPAIS) values (105, 'BRASIL')");
    // The cache is declared before both generators that point to it, so it is destroyed after
    // them.
    TCacheDadosEventos wCache(nullptr);
    TevtBaseTeste g1(nullptr, taesS2200Admissao);
    TevtBaseTeste g2(nullptr, taesS2205AltCadastral);
    g1.SetDadosCache(&wCache);
    g2.SetDadosCache(&wCache);
    TSQLMGR* p = g1.getDAOPaises();
    // Equal pointers prove that the second generator uses the query opened by the first, although
    // their event types differ.
    EXPECT_EQ(g2.getDAOPaises(), p);
    // SearchKey moves the shared query to the record found, and FN then reads the name from that
    // position.
    EXPECT_TRUE(p->SearchKey("BDCODPAIS", {Variant(105)}));
    EXPECT_EQ(p->FN("BDNOMEPAIS").AsString(), "BRASIL");
}

TEST_F(UtilitariosTeste, ValorTextoDosControles) {
    auto wForm = CriaFormularioCadastro();
    TevtBaseTeste g(nullptr, taesS2200Admissao);
    EXPECT_EQ(g.GetValueSTRComponent(wForm->FindComponent("edNOMCOL")), "ANA");
    // The masked text comes back with its punctuation, so a caller that needs the digits has to
    // strip it.
    EXPECT_EQ(g.GetValueSTRComponent(wForm->FindComponent("meCPFCOL")), "123.456.789-09");
    EXPECT_EQ(g.GetValueSTRComponent(wForm->FindComponent("cbDEFCOL")), "FALSE");
    EXPECT_EQ(g.GetValueSTRComponent(wForm->FindComponent("coSEXO")), "0");
    EXPECT_EQ(g.GetValueSTRComponent(wForm->FindComponent("rgTIPO")), "1");
    EXPECT_EQ(g.GetValueSTRComponent(wForm->FindComponent("mmOBS")), "linha 1\nlinha 2");
    TCompentAuxComparacaoAlteracao wAux(nullptr);
    wAux.wValor = "guardado";
    EXPECT_EQ(g.GetValueSTRComponent(&wAux), "guardado");
    // Another class: the notice, and an empty text.
    TRespondedorRoteirizado wRespostas;
    EXPECT_EQ(g.GetValueSTRComponent(wForm->FindComponent("lbNOMCOL")), "");
    ASSERT_EQ(wRespostas.Dialogos().size(), 1u);
    EXPECT_EQ(wRespostas.Dialogos()[0].Texto, "TLabel não configurado TevtPadraoQDR.GetValueSTRComponent");
}

TEST_F(UtilitariosTeste, MarcasESocialNasImagensDoFormulario) {
    auto wForm = CriaFormularioCadastro();
    // The form is passed as owner and frees the generator, so there is no delete here. It is also
    // where the images to be marked are found.
    auto* g = new TevtBaseTeste(wForm.get(), taesS2200Admissao);
    g->CarregaImagemCampoEsocial();
    EXPECT_EQ(EstadoImagem(wForm.get(), "imESOCPF"), "eSocial_colorido|Campo obrigatório eSocial|10x10");
    EXPECT_EQ(EstadoImagem(wForm.get(), "imESFNOME"), "eSocial_cinza|Campo facultativo eSocial|10x10");
    // An image without an eSocial role stays untouched: no picture, no hint and size 0x0.
    EXPECT_EQ(EstadoImagem(wForm.get(), "imOUTRA"), "||0x0");
}
