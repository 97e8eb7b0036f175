// The S-1010 run over a company's payroll: the pay items it selects, the suppression of an
// unchanged pay item, the alteration of a changed one, the event date rules, the layouts and
// the bookkeeping of the pay items sent.
#include <gtest/gtest.h>

#include <algorithm>

#include "S1010Teste.h"

namespace {

class GeracaoS1010 : public TesteS1010 {};

std::vector<int> Verbas(const std::vector<TLinhaRubrica>& prLinhas) {
    std::vector<int> w;
    for (const auto& l : prLinhas) w.push_back(l.CodVer);
    std::sort(w.begin(), w.end());
    return w;
}

TEST_F(GeracaoS1010, SelecionaAsRubricasQueAFolhaUsaENenhumaOutra) {
    RubricaUsada(10, 201801, 202403);                   // used in the month
    RubricaUsada(20, 201801, 202405);                   // used later in the year
    RubricaUsada(30, 201801, 0);                        // never used
    RubricaUsada(40, 201801, 202301);                   // used only before the month
    RubricaUsada(50, 201801, 202403, "1.002.001");      // incomplete class
    RubricaUsada(60, 201801, 202403, "0.855.0.01.01");  // a class that never produces an event
    Empresa(2).Matriz(1).Criar();                       // a branch: its use is sent by the head office
    Faseamento(2).Criar();
    RubricaUsada(70, 201801, 0);
    Executar("insert into KRHF_EMP_TVERBA13 (BDCODEMP, BDCODCOL, BDREF13, BDCODVER) values (2, 5, 202413, 70)");

    auto g = Gerador(1, 202403);
    g->ExecuteTabela(false);

    const auto wLinhas = Linhas(1);
    EXPECT_EQ(Verbas(wLinhas), (std::vector<int>{10, 20, 70}));
    for (const auto& l : wLinhas) {
        SCOPED_TRACE(l.CodVer);
        // the state in force at the month holds since its validity record
        EXPECT_EQ(l.Referencia, 201801);
        // the framework writes the reference part of every key behind "_"
        EXPECT_EQ(l.Chave, "S1010_1_" + std::to_string(l.CodVer) + "_201801");
        EXPECT_EQ(Elemento(l.Documento, "codRubr"), std::to_string(l.CodVer));
        EXPECT_EQ(Elemento(l.Documento, "ideTabRubr").size(), 8u);
        EXPECT_NE(l.Documento.find("<inclusao>"), std::string::npos);
    }
    EXPECT_TRUE(Linhas(2).empty());
}

TEST_F(GeracaoS1010, SegundaExecucaoSemMudancaNaoGravaNada) {
    RubricaUsada(10, 201801, 202403);
    RubricaUsada(20, 201801, 202403);
    struct TCaso {
        const char* Id;
        bool Integrar;  // the first run's rows were integrated before the second run
    };
    const TCaso wCasos[] = {{"pendente", false}, {"integrado", true}};
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        Executar("delete from KRH_ESOCIAL_TARQUIVO");
        Gerador(1, 202403)->ExecuteTabela(false);
        ASSERT_EQ(Linhas(1).size(), 2u);
        if (c.Integrar) IntegraTodos(1);
        Gerador(1, 202404)->ExecuteTabela(false);
        EXPECT_EQ(Linhas(1).size(), 2u);
    }
}

TEST_F(GeracaoS1010, IncidenciaAlteradaGravaAlteracao) {
    RubricaUsada(10, 201801, 202403);
    Gerador(1, 202403)->ExecuteTabela(false);
    IntegraTodos(1);
    Executar("update KRH_BASE_TVERBAS_REF set BDCODINCIDINSS = '12' where BDCODVER = 10");

    Gerador(1, 202403)->ExecuteTabela(false);

    const auto wLinhas = Linhas(1);
    ASSERT_EQ(wLinhas.size(), 2u);
    const std::string& wDoc = wLinhas[1].Documento;
    EXPECT_NE(wDoc.find("<alteracao>"), std::string::npos);
    EXPECT_EQ(Elemento(wDoc, "codIncCP"), "12");
    EXPECT_EQ(wLinhas[1].Chave, wLinhas[0].Chave);
}

TEST_F(GeracaoS1010, MantemKRH_ESOCIAL_TRUBRICASAposGravar) {
    RubricaUsada(10, 201801, 202403);
    RubricaUsada(20, 202402, 202403);
    Gerador(1, 202403)->ExecuteTabela(false);
    auto q = Consulta("select BDCODVERBA, BDREFVER from KRH_ESOCIAL_TRUBRICAS where BDCODEMP = 1 order by 1");
    std::vector<std::pair<int, int>> w;
    for (q->First(); !q->Eof(); q->Next())
        w.emplace_back(q->FN("BDCODVERBA").AsInteger(), q->FN("BDREFVER").AsInteger());
    EXPECT_EQ(w, (std::vector<std::pair<int, int>>{{10, 201801}, {20, 202402}}));
}

// Nature 1619 starts in 2020-04 and nature 9253 up to 202505 in 2025-05; otherwise the
// validity month, December for a thirteenth-salary record, never before the tables start.
TEST_F(GeracaoS1010, DataDoEventoPelaNaturezaEPelaVigencia) {
    struct TCaso {
        const char* Id;
        int Natureza;
        int RefVigencia;
        int RefExecucao;
        int RefEsperada;
    };
    const TCaso wCasos[] = {
        {"natureza_1619", 1619, 201801, 202403, 202004},
        {"natureza_9253_ate_202505", 9253, 202401, 202403, 202505},
        {"natureza_9253_202505", 9253, 202505, 202506, 202505},
        {"natureza_9253_depois", 9253, 202507, 202508, 202507},
        {"vigencia_13", 1000, 202313, 202401, 202312},
        {"vigencia_antes_das_tabelas", 1000, 201701, 202403, 201801},
        {"vigencia_comum", 1000, 202402, 202403, 202402},
    };
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        Executar("delete from KRH_ESOCIAL_TARQUIVO");
        Executar("delete from KRHF_EMP_TVERBAFN");
        Executar("delete from KRH_BASE_TRUBRICAESOCIAL_VER");
        Executar("delete from KRH_BASE_TVERBAS_REF");
        Executar("delete from KRH_BASE_TVERBAS");
        RubricaUsada(10, c.RefVigencia, c.RefExecucao);
        Natureza(10, c.Natureza);
        Gerador(1, c.RefExecucao)->ExecuteTabela(false);
        const auto wLinhas = Linhas(1);
        ASSERT_EQ(wLinhas.size(), 1u);
        EXPECT_EQ(wLinhas[0].Referencia, c.RefEsperada);
        const std::string wMes = std::to_string(c.RefEsperada);
        EXPECT_EQ(Elemento(wLinhas[0].Documento, "iniValid"), wMes.substr(0, 4) + "-" + wMes.substr(4));
        EXPECT_EQ(Elemento(wLinhas[0].Documento, "natRubr"), std::to_string(c.Natureza));
    }
}

TEST_F(GeracaoS1010, LeiautesS12ES13) {
    Rubrica(10).Criar();
    VigenciaRubrica(10, 201801).IncidPis("11").Criar();
    Natureza(10, 1000);
    Executar("insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER) values (1, 100, 202403, 10)");
    struct TCaso {
        const char* Id;
        bool Marcador12;
        const char* Espaco;
        bool PisPasep;
    };
    const TCaso wCasos[] = {{"S-1.2", true, "v_S_01_02_00", false}, {"S-1.3", false, "v_S_01_03_00", true}};
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        Executar("delete from KRH_ESOCIAL_TARQUIVO");
        MarcadorLeiaute12(c.Marcador12);
        Gerador(1, 202403)->ExecuteTabela(false);
        const auto wLinhas = Linhas(1);
        ASSERT_EQ(wLinhas.size(), 1u);
        EXPECT_NE(wLinhas[0].Documento.find(c.Espaco), std::string::npos);
        EXPECT_EQ(Elemento(wLinhas[0].Documento, "codIncPisPasep"), c.PisPasep ? "11" : "");
    }
    MarcadorLeiaute12(false);
}

// The pay ceiling is written only for a company of the public administration.
TEST_F(GeracaoS1010, TetoRemunSoNaAdministracaoPublica) {
    struct TCaso {
        const char* Id;
        int NatJur;
        int Teto;
        const char* Esperado;
    };
    const TCaso wCasos[] = {
        {"publica_sujeita", 1031, 1, "S"},
        {"publica_nao_informada", 1031, 0, "N"},
        {"privada", 2062, 1, ""},
    };
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        Executar("delete from KRH_ESOCIAL_TARQUIVO");
        Executar("delete from KRHF_EMP_TVERBAFN");
        Executar("delete from KRH_BASE_TRUBRICAESOCIAL_VER");
        Executar("delete from KRH_BASE_TVERBAS_REF");
        Executar("delete from KRH_BASE_TVERBAS");
        Executar("update TEMPRESAS_REF set BDCODNATJUR = ? where BDCODEMP = 1", {Variant(c.NatJur)});
        Rubrica(10).Criar();
        VigenciaRubrica(10, 201801).TetoRemun(c.Teto).Criar();
        Natureza(10, 1000);
        Executar("insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER) values (1, 100, 202403, 10)");
        Gerador(1, 202403)->ExecuteTabela(false);
        const auto wLinhas = Linhas(1);
        ASSERT_EQ(wLinhas.size(), 1u);
        EXPECT_EQ(Elemento(wLinhas[0].Documento, "tetoRemun"), c.Esperado);
    }
}

// The ceiling flag a regeneration recovers from a pay item's stored event belongs to that
// pay item: the next pay item of the same generator is written and stored as a fresh
// generator would.
TEST_F(GeracaoS1010, TetoRecuperadoNaoPassaParaARubricaSeguinte) {
    Executar("update TEMPRESAS_REF set BDCODNATJUR = 1031 where BDCODEMP = 1");
    RubricaUsada(10, 201801, 202403);
    RubricaUsada(11, 201801, 202403);
    auto wPrimeiro = Gerador(1, 202403);
    wPrimeiro->SetCodVerba(10);
    wPrimeiro->ExecuteTabela(false);
    ASSERT_EQ(Linhas(1).size(), 1u);
    Executar("update KRH_ESOCIAL_TARQUIVO set BDTETOREMUNRUB = 'TRUE' where BDCODEMP = 1 and BDCODVER = 10");

    auto g = Gerador(1, 202403);
    g->SetCodVerba(10);
    g->SetRegerandoEvento(true);
    g->ExecuteTabela(false);
    ASSERT_EQ(Linhas(1).size(), 2u);
    EXPECT_EQ(Elemento(Linhas(1)[1].Documento, "tetoRemun"), "S");  // recovered for pay item 10

    g->SetRegerandoEvento(false);
    g->SetCodVerba(11);
    g->SetDataEvento(Mes(202403));
    g->ExecuteTabela(false);
    const auto wLinhas = Linhas(1);
    ASSERT_EQ(wLinhas.size(), 3u);
    EXPECT_EQ(wLinhas[2].CodVer, 11);
    EXPECT_EQ(Elemento(wLinhas[2].Documento, "tetoRemun"), "N");
    EXPECT_FALSE(Valor("select BDTETOREMUNRUB from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1 and BDCODIGO = ?",
                       {Variant(wLinhas[2].Codigo)})
                     .AsBoolean());
}

// Every company that uses the tables, one run: each head office sends its own pay items.
TEST_F(GeracaoS1010, TodasAsEmpresas) {
    Empresa(3).Criar();
    Faseamento(3).Criar();
    RubricaUsada(10, 201801, 202403);
    Executar("insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER) values (3, 100, 202403, 10)");
    auto g = Gerador(0, 202403);
    g->SetCodVerba(10);
    g->ExecuteTabela(false);
    EXPECT_EQ(Linhas(1).size(), 1u);
    EXPECT_EQ(Linhas(3).size(), 1u);
}

// Every company and no pay item (the monthly run over the office): each head office sends
// the pay items its payroll used, as its own run would, and the next run sends nothing again.
TEST_F(GeracaoS1010, TodasAsEmpresasSemRubricaComoCadaEmpresa) {
    Empresa(3).Criar();
    Faseamento(3).Criar();
    RubricaUsada(10, 201801, 202403);
    RubricaUsada(20, 201801, 0);
    RubricaUsada(30, 201801, 0);  // used by nobody
    for (int v : {10, 20})
        Executar("insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER) values (3, 100, 202403, ?)",
                 {Variant(v)});
    auto wVerbas = [](int prEmpresa) {
        std::vector<int> w;
        for (const TLinhaRubrica& l : Linhas(prEmpresa)) w.push_back(l.CodVer);
        return w;
    };
    auto g = Gerador(0, 202403);
    g->ExecuteTabela(false);
    EXPECT_EQ(g->QtdEventosGravados(), 3);
    EXPECT_EQ(wVerbas(1), std::vector<int>{10});
    EXPECT_EQ(wVerbas(3), (std::vector<int>{10, 20}));
    for (const int e : {1, 3})
        for (const TLinhaRubrica& l : Linhas(e)) EXPECT_EQ(l.Referencia, 201801) << e << " " << l.CodVer;

    auto wDeNovo = Gerador(0, 202403);
    wDeNovo->ExecuteTabela(false);
    EXPECT_EQ(wDeNovo->QtdEventosGravados(), 0);
}

}  // namespace

namespace {

// A new validity record with the same content only moves the start: nothing to send.
TEST_F(GeracaoS1010, NovaVigenciaIgualNaoGravaNada) {
    RubricaUsada(10, 201801, 202403);
    Gerador(1, 202401)->ExecuteTabela(false);
    ASSERT_EQ(Linhas(1).size(), 1u);
    VigenciaRubrica(10, 202402).Criar();
    Gerador(1, 202403)->ExecuteTabela(false);
    EXPECT_EQ(Linhas(1).size(), 1u);
    // a record that changes the content is sent from its own month
    VigenciaRubrica(10, 202403).IncidFgts("12").Criar();
    Gerador(1, 202403)->ExecuteTabela(false);
    const auto wLinhas = Linhas(1);
    ASSERT_EQ(wLinhas.size(), 2u);
    EXPECT_EQ(wLinhas[1].Referencia, 202403);
    EXPECT_EQ(Elemento(wLinhas[1].Documento, "codIncFGTS"), "12");
}

}  // namespace
