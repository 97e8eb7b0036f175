// The S-1000 generator through its table driver: inclusion in both layouts, nothing stored
// again without a change, alteration with a new validity, exclusion, the exemption
// certificate, the responsible partner and the placeholder of a company outside eSocial; each
// company's commit beside the next.
#include <gtest/gtest.h>

#include "EmpresaRefTeste.h"
#include "EsquemaeSocialTeste.h"
#include "FaseamentoTeste.h"
#include "QDRPackagesComponents/uInconsistencias_QDR.h"
#include "S1000Teste.h"
#include "SQLTeste.h"

namespace {

// The search is exact, including case, spacing and element order, so a fragment spanning several
// tags also proves that nothing was written between them.
bool Contem(const std::string& prTexto, const std::string& prTrecho) {
    return prTexto.find(prTrecho) != std::string::npos;
}

// The empty subclass gives these tests their own suite name on top of the shared fixture. The
// later tests in this file, including the one outside the unnamed namespace, reuse this same
// class, as GoogleTest requires a single fixture class per suite.
class GeradorS1000 : public TesteS1000 {};

TEST_F(GeradorS1000, InclusaoNosDoisLeiautes) {
    struct TCaso {
        const char* Id;
        bool Leiaute12;
        const char* Namespace;
    };
    const TCaso wCasos[] = {
        {"leiaute-1.3", false, "evtInfoEmpregador/v_S_01_03_00"},
        {"leiaute-1.2", true, "evtInfoEmpregador/v_S_01_02_00"},
    };
    // Each case takes the next company number, so rows stored by an earlier case never enter the
    // count of the current one.
    int wEmpresa = 0;
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        ++wEmpresa;
        // The layout is chosen before the run because the namespace expected in the document
        // depends on it.
        Leiaute12(c.Leiaute12);
        EmpresaPadrao(wEmpresa);
        Gerar(wEmpresa, 202403);
        const auto wLinhas = Linhas(wEmpresa);
        // The size is asserted, not just expected, because the next line indexes the first row; a
        // failure here ends the whole test, not only the current case.
        ASSERT_EQ(wLinhas.size(), 1u);
        const TLinhaS1000& l = wLinhas[0];
        // For company 1 the expected key is S1000_1_202403: event, company and month joined by
        // underscores.
        EXPECT_EQ(l.Chave, "S1000_" + std::to_string(wEmpresa) + "_202403");
        EXPECT_EQ(l.Referencia, 202403);
        EXPECT_EQ(l.Descricao, "EMPRESA " + std::to_string(wEmpresa) + " LTDA");
        EXPECT_TRUE(Contem(l.Documento, c.Namespace)) << l.Documento;
        EXPECT_TRUE(Contem(l.Documento, "<inclusao><idePeriodo><iniValid>2024-03</iniValid></idePeriodo>"));
        EXPECT_TRUE(Contem(l.Documento, "<classTrib>99</classTrib>"));
        // The document count is checked with the verdict, so a check that found no document to
        // validate cannot pass as a success.
        const TChecagemEsquemaeSocial r = ChecarEsquemaeSocial(l.Documento);
        EXPECT_TRUE(r.Valido && r.Documentos == 1) << r.Saida;
        // The employer table keeps the month of the registration data, 200001, and not the 202403
        // of the run that produced the event.
        EXPECT_EQ(
            Valor("select BDREFEMP from KRH_ESOCIAL_TEMPREGADOR where BDCODEMP = ?", {Variant(wEmpresa)}).AsInteger(),
            200001);
    }
}

// The two runs of a case have identical data and month, so a second row could only come from the
// generator failing to see that nothing changed. Layout 1.3 uses company 1 and layout 1.2 company
// 2, which keeps the counts apart.
TEST_F(GeradorS1000, SegundaExecucaoSemAlteracaoNaoGrava) {
    for (const bool wLeiaute12 : {false, true}) {
        SCOPED_TRACE(wLeiaute12 ? "leiaute-1.2" : "leiaute-1.3");
        const int wEmpresa = wLeiaute12 ? 2 : 1;
        Leiaute12(wLeiaute12);
        EmpresaPadrao(wEmpresa);
        Gerar(wEmpresa, 202403);
        Gerar(wEmpresa, 202403);
        EXPECT_EQ(Linhas(wEmpresa).size(), 1u);
    }
}

// Each employer's event commits while the next company's row is read and stored: one refused
// mid-run loses that event and the one written beside it, ends the run naming it, and the next
// run stores the rest.
TEST_F(GeradorS1000, CommitRecusadoNoMeioDaRodadaEncerraARodadaNomeandoOEvento) {
    // The five companies exist before the refusal is set up, so only the run itself can meet it.
    // Passing company 0 to the run makes it cover them all.
    for (int e = 1; e <= 5; ++e) EmpresaPadrao(e);
    RecusarConfirmacaoDaEmpresa(3);
    AnotarEventosEscritos();
    const std::string wFalha = FalhaDaRodada([] { Gerar(0, 202403); });
    EXPECT_TRUE(Contem(wFalha, "Não foi possível gravar o evento S-1000 de chave S1000_3_202403")) << wFalha;
    EXPECT_TRUE(Contem(wFalha, "confirmação recusada pelo teste")) << wFalha;
    // One character per company, in order: 1 and 2 keep their events, 3 was refused, 4 was lost
    // along with it and 5 was never written.
    EXPECT_EQ(EventosPorEmpresa(taesS1000InfoEmpregador, 5), "11000");
    // The fourth company's event was written beside the third's commit, not after it.
    EXPECT_EQ(EmpresasDosEventosEscritos(), "1,2,3,4");
    // The employer rows follow the fate of the events: only the two companies whose events were
    // kept have one.
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_TEMPREGADOR").AsInteger(), 2);
    // The trigger has to be gone before the second run, which must finish. That run adds companies
    // 3, 4 and 5 to the two already stored, turning 11000 into 11111.
    ExecutarSQL("drop trigger TR_TESTE_RODADA");
    Gerar(0, 202403);
    EXPECT_EQ(EventosPorEmpresa(taesS1000InfoEmpregador, 5), "11111");
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_TEMPREGADOR").AsInteger(), 5);
}

// Each case stores an inclusion, marks it as accepted, changes the registration and runs the same
// month again. The second row must then be an alteration that still names 2024-03 as its start,
// whether or not a new validity is asked for.
TEST_F(GeradorS1000, AlteracaoComNovaValidade) {
    struct TCaso {
        const char* Id;
        bool Leiaute12;
        // The last month of the new validity as year and month: 202412 is expected as fimValid
        // 2024-12. With 0 no end is requested and the block must be missing.
        int RefFim;
        bool TemNovaValidade;
    };
    const TCaso wCasos[] = {
        {"1.3-com-nova-validade", false, 202412, true},
        {"1.2-com-nova-validade", true, 202412, true},
        {"1.3-sem-fim", false, 0, false},
    };
    int wEmpresa = 0;
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        ++wEmpresa;
        Leiaute12(c.Leiaute12);
        EmpresaPadrao(wEmpresa);
        Gerar(wEmpresa, 202403);
        // The first event went to the government and came back integrated.
        Executar(
            "update KRH_ESOCIAL_TARQUIVO set BDSTATUS = 2, BDRECIBO = '1.1.0000000000000000001' where BDCODEMP = ?",
            {Variant(wEmpresa)});
        // The classification goes from 99 to 3 so that the second run has a difference to report;
        // with equal data it would store nothing. The document pads the code to two digits, 03.
        Executar("update KRHF_BASE_TEMPESOCIAL set BDCODCLATRI = 3 where BDCODEMP = ?", {Variant(wEmpresa)});
        // The callback configures the generator before it executes, which is how the end month
        // reaches a run started through the helper.
        Gerar(wEmpresa, 202403, [&](TevtInfoEmpregadorDorva& g) { g.SetNovaValidadeRefFim(c.RefFim); });
        const auto wLinhas = Linhas(wEmpresa);
        ASSERT_EQ(wLinhas.size(), 2u);
        const std::string& d = wLinhas[1].Documento;
        EXPECT_TRUE(Contem(d, "<alteracao><idePeriodo><iniValid>2024-03</iniValid></idePeriodo>")) << d;
        EXPECT_TRUE(Contem(d, "<classTrib>03</classTrib>"));
        // Comparing the search result with the flag lets one assertion demand the block in the
        // first two cases and forbid it in the third.
        EXPECT_EQ(Contem(d, "<novaValidade><iniValid>2024-03</iniValid><fimValid>2024-12</fimValid></novaValidade>"),
                  c.TemNovaValidade)
            << d;
    }
}

// An exclusion does not replace the inclusion: the first row stays and a second one carries the
// exclusion document for the same month.
TEST_F(GeradorS1000, Exclusao) {
    EmpresaPadrao(1);
    Gerar(1, 202403);
    Gerar(1, 202403, [](TevtInfoEmpregadorDorva& g) { g.SetDelete(true); });
    const auto wLinhas = Linhas(1);
    ASSERT_EQ(wLinhas.size(), 2u);
    EXPECT_TRUE(
        Contem(wLinhas[1].Documento, "<exclusao><idePeriodo><iniValid>2024-03</iniValid></idePeriodo></exclusao>"))
        << wLinhas[1].Documento;
}

// The steps match the previous test except for the month, 202405 instead of 202403, and the result
// is the opposite: the pending row is deleted and no exclusion document takes its place.
TEST_F(GeradorS1000, ExclusaoDeMesFuturoApagaOsPendentesSemDocumento) {
    EmpresaPadrao(1);
    Gerar(1, 202405);
    ASSERT_EQ(Linhas(1).size(), 1u);
    Gerar(1, 202405, [](TevtInfoEmpregadorDorva& g) { g.SetDelete(true); });
    EXPECT_TRUE(Linhas(1).empty());
}

TEST_F(GeradorS1000, EmpresaForaDoeSocialGanhaSoALinhaReservada) {
    EmpresaPadrao(1);
    Gerar(1, 202403);
    // The row is copied, not held by reference, because the vector it comes from is a temporary
    // that dies at the end of this statement. Using at() makes an empty result fail with an
    // exception instead of reading past the end.
    const TLinhaS1000 wReal = Linhas(1).at(0);
    // From here on the company counts as outside eSocial; the real event was stored while it was
    // still inside, so the test can tell whether later runs disturb it.
    Executar("update TEMPRESAS set BDSITUACAOESOCIAL = 0 where BDCODEMP = 1");
    Gerar(1, 202403);
    // The second run uses another month on purpose: if the placeholder were made per month there
    // would be three rows in the end, not two.
    Gerar(1, 202404);
    const auto wLinhas = Linhas(1);
    ASSERT_EQ(wLinhas.size(), 2u);
    // The real row is as it was.
    EXPECT_EQ(wLinhas[0].Codigo, wReal.Codigo);
    EXPECT_EQ(wLinhas[0].Status, wReal.Status);
    EXPECT_EQ(wLinhas[0].Chave, wReal.Chave);
    EXPECT_EQ(wLinhas[0].Documento, wReal.Documento);
    // One placeholder, refreshed by the second run.
    EXPECT_EQ(wLinhas[1].Chave, "S1000_1");
    EXPECT_EQ(wLinhas[1].Status, 1000);
    // The placeholder key has no month in it, so the run of 202404 meets the row left by 202403
    // and moves its reference forward.
    EXPECT_EQ(wLinhas[1].Referencia, 202404);
    EXPECT_TRUE(wLinhas[1].Documento.empty());
}

// Two separate reasons for storing nothing: company 1 carries the flag of an unregistered head
// office, and company 3 is linked to company 2 as its participation account. Company 2 itself is
// never run here.
TEST_F(GeradorS1000, ContaDeParticipacaoEMatrizNaoCadastradaNaoExportam) {
    EmpresaPadrao(1);
    Executar("update TEMPRESAS set BDMATRIZNAOCADSIS = 'TRUE' where BDCODEMP = 1");
    Gerar(1, 202403);
    EXPECT_TRUE(Linhas(1).empty());
    EmpresaPadrao(2);
    EmpresaPadrao(3);
    // The company being silenced is the one in BDCODEMPSCP, so the run below is for 3 and not for
    // 2.
    Executar("insert into TEMPRESAS_SCP (BDCODEMP, BDCODEMPSCP) values (2, 3)");
    Gerar(3, 202403);
    EXPECT_TRUE(Linhas(3).empty());
}

// The certificate must appear in all three cases; only the renewal depends on its protocol date,
// which is compared with the run's month, March 2024.
TEST_F(GeradorS1000, CertificadoDeIsencao) {
    struct TCaso {
        const char* Id;
        const char* Protocolo;  // "": no renewal
        bool TemRenovacao;
    };
    const TCaso wCasos[] = {
        {"sem-renovacao", "", false},
        {"renovacao-anterior", "2024-01-10", true},
        // A renewal after the reference does not take the certificate away.
        {"renovacao-posterior", "2024-06-10", false},
    };
    int wEmpresa = 0;
    // The issuing body is shared by the three companies, so it is inserted once before the loop.
    // Its short name and description are later expected joined by a hyphen as MDS-Ministério.
    Executar("insert into TORGAO_RESP_ESOCIAL (BDCODORESP, BDSIGLA, BDDESCRICAO) values (1, 'MDS', 'Ministério')");
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        ++wEmpresa;
        // The company is built piece by piece instead of with the standard helper because this
        // test needs tax classification 80.
        Empresa(wEmpresa).Criar();
        Faseamento(wEmpresa).Criar();
        DadosEmpregador(wEmpresa, 200001).ClassificacaoTributaria(80).RegistroEletronico(1).Criar();
        Executar(
            "insert into TEMPRESAS_ISENCOES (BDCODEMP, BDCODISENCAO, BDCODORESP, BDNUMCERTIFICADO, BDDTEMISSAO, "
            "BDDTVENCIMENTO, BDDTDOU, BDPGDOU) values (?, 1, 1, 'CEBAS-123', '2022-01-15', '2025-01-14', '2022-02-01', "
            "12)",
            {Variant(wEmpresa)});
        // The renewal row always points at exemption 1, so the date alone separates the cases:
        // 2024-01-10 precedes the reference and is used, while 2024-06-10 follows it and is
        // ignored.
        if (*c.Protocolo != 0)
            Executar(
                "insert into TEMPRESAS_REN_ISENCOES (BDCODEMP, BDCODISENCAO, BDCODRENISENCAO, BDNUMPROTOCOLO, "
                "BDDTPROTOCOLO) values (?, 1, 1, 'PROT-9', ?)",
                {Variant(wEmpresa), Variant(std::string(c.Protocolo))});
        // The generator is created here, not inside the run helper, because its getters are read
        // after the run has finished.
        TevtInfoEmpregadorDorva g(nullptr);
        g.SetCodigoEmpresa(wEmpresa);
        g.SetDataEvento(Mes(202403));
        g.ExecuteTabela(false);
        EXPECT_EQ(g._CodIsencao(), "1");
        // The codes come back as text, and a renewal that is absent or later than the reference
        // leaves the code empty, not zero.
        EXPECT_EQ(g._CodRenovacao(), c.TemRenovacao ? "1" : "");
        const auto wLinhas = Linhas(wEmpresa);
        ASSERT_EQ(wLinhas.size(), 1u);
        const std::string& d = wLinhas[0].Documento;
        EXPECT_TRUE(Contem(d,
                           "<dadosIsencao><ideMinLei>MDS-Ministério</ideMinLei><nrCertif>CEBAS-123</nrCertif>"
                           "<dtEmisCertif>2022-01-15</dtEmisCertif><dtVencCertif>2025-01-14</dtVencCertif>"))
            << d;
        // The gazette date and page come from the exemption row, not from the renewal, but the
        // fragment starts at the renewal protocol. A false result therefore proves only that the
        // renewal is missing and says nothing about the gazette fields.
        EXPECT_EQ(Contem(d,
                         "<nrProtRenov>PROT-9</nrProtRenov><dtProtRenov>2024-01-10</dtProtRenov>"
                         "<dtDou>2022-02-01</dtDou><pagDou>12</pagDou>"),
                  c.TemRenovacao)
            << d;
    }
}

// Partner 5 is marked FALSE so that the count of 1 and the code 4 prove the generator filters on
// the responsible flag instead of taking whatever partner it finds.
TEST_F(GeradorS1000, SocioResponsavel) {
    EmpresaPadrao(1);
    Executar(
        "insert into EMPRESAS_TSOC (BDCODEMP, BDCODSOC, BDNOMSOC, BDCGCCEISOC, BDRESPONSAVELSOC) values "
        "(1, 4, 'ANA SOCIA', '123.456.789-09', 'TRUE')");
    Executar("insert into EMPRESAS_TSOC (BDCODEMP, BDCODSOC, BDNOMSOC, BDRESPONSAVELSOC) values (1, 5, 'B', 'FALSE')");
    // The contact row dates from 201701 and must still serve the run of 202403, so the lookup
    // cannot demand an exact month.
    Executar(
        "insert into EMPRESAS_TSOC_REF (BDCODEMP, BDCODSOC, BDREFSOC, BDDDSOC, BDTELRESSOC, BDDDCELSOC, "
        "BDTELCELSOC, BDEMAILSOC) values (1, 4, 201701, '11', '3333-4444', '11', '9 8888-7777', 'ana@x.com')");
    TevtInfoEmpregadorDorva g(nullptr);
    g.SetCodigoEmpresa(1);
    g.SetDataEvento(Mes(202403));
    g.ExecuteTabela(false);
    EXPECT_TRUE(g._ExisteSocioResponsavel());
    EXPECT_EQ(g._QtdSocioResponsavel(), 1);
    EXPECT_EQ(g._CodigoResponsavel(), 4);
    EXPECT_EQ(g._NmCtt(), "ANA SOCIA");
    // Punctuation is stripped from the stored values: 123.456.789-09 becomes 12345678909 and,
    // below, 9 8888-7777 becomes 988887777. The area code 11 is not part of either phone getter.
    EXPECT_EQ(g._CpfCtt(), "12345678909");
    EXPECT_EQ(g._FoneFixo(), "33334444");
    EXPECT_EQ(g._FoneCel(), "988887777");
    EXPECT_EQ(g._Email(), "ana@x.com");
    EXPECT_EQ(Linhas(1).size(), 1u);
}

}  // namespace

namespace {

// The registration block by the company's data: what is written, and what is left out.
TEST_F(GeradorS1000, BlocoDeCadastro) {
    struct TCaso {
        const char* Id;
        std::function<void(int)> Prepara;  // changes the standard company
        std::vector<std::string> Tem;
        std::vector<std::string> NaoTem;
    };
    // The column name is concatenated because SQL cannot bind an identifier; the value and the
    // company are bound as parameters.
    auto wESocial = [](int e, const std::string& c, int v) {
        Executar("update KRHF_BASE_TEMPESOCIAL set " + c + " = ? where BDCODEMP = ?", {Variant(v), Variant(e)});
    };
    const std::vector<TCaso> wCasos = {
        {"padrao",
         [](int) {},
         {"<indCoop>0</indCoop><indConstr>0</indConstr><indDesFolha>0</indDesFolha>",
          "<indOptRegEletron>0</indOptRegEletron>"},
         {"<indPorte>", "<indOpcCP>", "<dadosIsencao>", "<infoOrgInternacional>", "<cnpjEFR>"}},
        {"classificacao-com-zero", [&](int e) { wESocial(e, "BDCODCLATRI", 5); }, {"<classTrib>05</classTrib>"}, {}},
        {"construtora", [&](int e) { wESocial(e, "BDESCONSTRUTORA", 1); }, {"<indConstr>1</indConstr>"}, {}},
        {"porte",
         [](int e) {
             // The size row is dated 200001, like the standard employer data, so it is already in
             // force in March 2024.
             Executar("insert into TENQFED (BDCODEMP, BDREFEMP, BDCODENQFED) values (?, 200001, 1)", {Variant(e)});
         },
         {"<indPorte>S</indPorte>"},
         {}},
        {"pessoa-fisica-sem-cooperativa",
         [&](int e) {
             // Replacing the company's CNPJ with a CPF is what turns the registration type into 2,
             // and the cooperative and construction indicators must then disappear.
             Executar("update TEMPRESAS set BDCNPJEMP = ? where BDCODEMP = ?", {Variant(CpfValido(e)), Variant(e)});
             wESocial(e, "BDCODCLATRI", 21);
             // The rural option set to 1 is expected as indOpcCP 1. The fragment checked for this
             // case also shows indDesFolha directly after classTrib, leaving no room for the
             // omitted indicators.
             Executar("insert into KRHF_BASE_TEMPGPS (BDCODEMP, BDREFEMP, BDCODTRIBRUR) values (?, 200001, 1)",
                      {Variant(e)});
         },
         {"<tpInsc>2</tpInsc>", "<classTrib>21</classTrib><indDesFolha>0</indDesFolha><indOpcCP>1</indOpcCP>"},
         {"<indCoop>", "<indConstr>"}},
        {"organismo-internacional",
         [&](int e) {
             // The legal nature and the fine exemption flag are set together, so this case does
             // not show what either one does alone.
             Executar("update TEMPRESAS_REF set BDCODNATJUR = 5002 where BDCODEMP = ?", {Variant(e)});
             wESocial(e, "BDACINTISENMULTA", 1);
         },
         {"<infoOrgInternacional><indAcordoIsenMulta>1</indAcordoIsenMulta></infoOrgInternacional>"},
         {}},
    };
    int wEmpresa = 0;
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        ++wEmpresa;
        EmpresaPadrao(wEmpresa);
        // The changes run after the standard company exists, since they are updates to its rows,
        // and before the generator reads them.
        c.Prepara(wEmpresa);
        Gerar(wEmpresa, 202403);
        const auto wLinhas = Linhas(wEmpresa);
        ASSERT_EQ(wLinhas.size(), 1u);
        for (const std::string& t : c.Tem)
            EXPECT_TRUE(Contem(wLinhas[0].Documento, t)) << t << "\n" << wLinhas[0].Documento;
        // The forbidden texts are opening tags alone, so an element fails the test whatever value
        // it holds.
        for (const std::string& t : c.NaoTem) EXPECT_FALSE(Contem(wLinhas[0].Documento, t)) << t;
    }
}

}  // namespace

namespace {

// A fixture of its own gives these tests a separate suite name; the set-up is the inherited one.
class ExportacaoAntesDaFase : public TesteS1000 {};

// A run of a month before the tables phase sends the employer at the phase start (also one
// that starts in the middle of a month), once: neither that run again nor one of the phase
// month stores another event.
TEST_F(ExportacaoAntesDaFase, VaiParaOInicioDaFaseUmaSoVez) {
    struct TCaso {
        const char* Id;
        // The full date matters, not only its month: with 2018-01-08 the reference is still
        // 201801, but the stored event date must keep day 8.
        TDateTime InicioTabelas;
        int RefCadastro;  // a second registration month (0: none)
    };
    const TCaso wCasos[] = {
        {"fase_no_primeiro_dia", EncodeDate(2018, 1, 1), 0},
        {"fase_no_meio_do_mes", EncodeDate(2018, 1, 8), 0},
        {"cadastro_no_mes_do_run", EncodeDate(2018, 1, 1), 201706},
    };
    int wEmpresa = 0;
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        ++wEmpresa;
        Empresa(wEmpresa).Criar();
        Faseamento(wEmpresa).Tabelas(c.InicioTabelas).Criar();
        DadosEmpregador(wEmpresa, 200001).ClassificacaoTributaria(99).RegistroEletronico(1).Criar();
        // The third case adds a registration row in the very month of the run, which could tempt
        // the generator to date the event 201706; it must still go to the phase start.
        if (c.RefCadastro != 0) EmpresaRef(wEmpresa, c.RefCadastro).Criar();
        Gerar(wEmpresa, 201706);
        const auto wLinhas = Linhas(wEmpresa);
        ASSERT_EQ(wLinhas.size(), 1u);
        EXPECT_EQ(wLinhas[0].Referencia, 201801);
        EXPECT_NE(wLinhas[0].Documento.find("<iniValid>2018-01</iniValid>"), std::string::npos) << wLinhas[0].Documento;
        // The reference and iniValid show only the month, so the exact day of the phase start can
        // be checked only on the stored event row.
        EXPECT_EQ(
            Valor("select BDDATAEVENTO from KRH_ESOCIAL_TARQUIVO where BDCODIGO = ?", {Variant(wLinhas[0].Codigo)})
                .AsDateTime(),
            c.InicioTabelas);
        // First the early month again, then the phase month itself: both lead to 201801, where the
        // event already exists, so the count stays at one.
        Gerar(wEmpresa, 201706);
        Gerar(wEmpresa, 201801);
        EXPECT_EQ(Linhas(wEmpresa).size(), 1u);
    }
}

}  // namespace

// Without a month a run for one company starts at its tables phase; a company with no
// registration row up to that month stores nothing and the run says why.
TEST_F(GeradorS1000, SemMesComecaNoInicioDasTabelasOuDizPorQueNaoGera) {
    struct TCaso {
        const char* Id;
        int RefCadastro;  // the company's first registration month
        size_t Linhas;
        const char* Mensagem;  // nullptr: none
    };
    const TCaso wCasos[] = {
        {"cadastrada-no-inicio", 200001, 1, nullptr},
        {"cadastrada-depois", 202301, 0,
         "Empresa 1: o evento S-1000 não foi gerado porque a empresa não tem dados cadastrais até a referência "
         "01/2018."},
    };
    for (const TCaso& c : wCasos) {
        // The cases share company 1 because the expected message names it, so the rows of the
        // previous case are cleared first, the event tables at the start and the company table
        // last.
        SCOPED_TRACE(c.Id);
        for (const char* t : {"KRH_ESOCIAL_TARQUIVO_XML", "KRH_ESOCIAL_TARQUIVO", "KRHF_BASE_TEMPESOCIAL",
                              "KRH_ESOCIAL_TFASEAMENTO", "TEMPRESAS_REF", "TEMPRESAS"})
            Executar(std::string("delete from ") + t);
        // Only the registration month varies. The employer data stays at 200001 in both cases, so
        // the missing event of the second one can be put down to the registration row alone.
        Empresa(1).Referencia(c.RefCadastro).Criar();
        Faseamento(1).Criar();
        DadosEmpregador(1, 200001).ClassificacaoTributaria(99).RegistroEletronico(1).Criar();
        // The list is declared before the generator and so is destroyed after it; the generator
        // never holds a pointer to a dead list.
        TInconsistencias_QDR wLista(nullptr);
        TevtInfoEmpregadorDorva g(nullptr);
        g.SetCodigoEmpresa(1);
        g.SetInconsistencia(&wLista);
        // No event date is set on the generator, which is what makes it fall back to the start of
        // the tables phase.
        g.ExecuteTabela(false);
        const auto wLinhas = Linhas(1);
        ASSERT_EQ(wLinhas.size(), c.Linhas);
        if (!wLinhas.empty()) {
            EXPECT_EQ(wLinhas[0].Referencia, 201801);
        }
        if (c.Mensagem == nullptr) {
            EXPECT_EQ(wLista.Count(), 0);
        } else {
            ASSERT_EQ(wLista.Count(), 1);
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test and the caption may carry more text after the message.
            EXPECT_EQ(wLista.Items(0)->Caption().rfind(c.Mensagem, 0), 0u) << wLista.Items(0)->Caption();
        }
        g.SetInconsistencia(nullptr);
    }
}
