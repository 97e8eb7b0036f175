// The leave (S-2230): the rows a run offers by the state of a leave's links, the events a
// finished, a long and an early leave give, vacations, the link write-back, the transfer
// origin, the per-leave union data and rule 27 by the screen that runs the generator.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BancoTeste.h"
#include "ConstrutoresEventos.h"
#include "ModuloEnlace/uZipBlob.h"
#include "TesteComContexto.h"
#include "TrabalhadorTeste.h"
#include "uGeracaoeSocial.h"
#include "uTabelaEventoseSocial.h"
#include "uevtAfastTempDorva.h"

namespace {

struct TLinhaEvento {
    int Codigo = 0;
    TDateTime Data = 0;
    std::string Chave;
    std::string Documento;
};

bool Contem(const std::string& prTexto, const std::string& prParte) {
    return prTexto.find(prParte) != std::string::npos;
}

TDateTime D(int a, int m, int d) {
    return EncodeDate(a, m, d);
}

class Afastamento : public TesteComContexto {
protected:
    void SetUp() override {
        TesteComContexto::SetUp();
        Empresa(1).Criar();
        Faseamento(1).Criar();  // non-periodic phase from 2018-03-01
        Trabalhador10();
        // Situation 5: sickness (motive 01); situation 6: union mandate (motive 24).
        Executar("insert into KRH_BASE_TPREPSIT_DIA (BDCODSIT, BDDATASTD, BDCODMOTESSIT) values (5, '2000-01-01', 1)");
        Executar("insert into KRH_BASE_TPREPSIT_DIA (BDCODSIT, BDDATASTD, BDCODMOTESSIT) values (6, '2000-01-01', 24)");
    }
    static void Trabalhador10(int prEmp = 1, int prCol = 10) {
        Colaborador(prEmp, prCol).Matricula("MAT" + std::to_string(prCol)).Criar();
        Trabalhador(prEmp, prCol).Nome("JOSE DA SILVA").Categoria(101).Criar();
    }
    static void Situacao(TDateTime prInicio, TDateTime prFim, int prSit = 5, int prLI = 0, int prLF = 0, int prEmp = 1,
                         int prCol = 10) {
        Executar(
            "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISIT, BDCODSIT, BDDATAINISEFIP, BDDATAFIMSIT, "
            "BDCODEVTINICIO, BDCODEVTFIM) values (?, ?, ?, ?, ?, ?, ?, ?)",
            {Variant(prEmp), Variant(prCol), Variant::FromDate(prInicio), Variant(prSit), Variant::FromDate(prInicio),
             prFim > 0 ? Variant::FromDate(prFim) : Variant::Null(), Variant(prLI), Variant(prLF)});
    }
    // Two union-mandate leaves (10/01 and 10/02/2024); only the one starting on prComOnus says
    // who pays it.
    static void MandatosSindicais(TDateTime prComOnus) {
        Executar(
            "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDNOMSINTRAB, BDCNPJSINTRAB) values (3, 'SIND', "
            "'11.222.333/0001-81')");
        Situacao(D(2024, 1, 10), D(2024, 1, 20), 6);
        Situacao(D(2024, 2, 10), D(2024, 2, 20), 6);
        Executar("update KRH_EMP_TSITCOL set BDCODSINTRAB = 3");
        Executar("update KRH_EMP_TSITCOL set BDINFONUSREMUN = 1 where BDDATAINISIT = ?",
                 {Variant::FromDate(prComOnus)});
    }
    static void Ferias(TDateTime prInicio, TDateTime prFim, TDateTime prAquis = EncodeDate(2023, 1, 2)) {
        Executar(
            "insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDFIMPERAQUISFE, "
            "BDINIPERGOZOFE, BDFIMPERGOZOFE, BDQTDGOZOFE) values (1, 10, ?, 1, ?, ?, ?, 30)",
            {Variant::FromDate(prAquis), Variant::FromDate(prAquis + 364), Variant::FromDate(prInicio),
             Variant::FromDate(prFim)});
    }
    // Runs the generator for the worker (every leave when prData is 0); the owner's class
    // name stands for the screen that runs it. Returns the rows it stored.
    static int Gerar(int prCol = 10, TDateTime prData = 0, const std::string& prTela = "",
                     bool prTransferenciaSituacao = false, int prEmp = 1) {
        TComponent wDono(nullptr);
        if (!prTela.empty()) wDono.SetClassName(prTela);
        auto* g = static_cast<TevtAfastTempDorva*>(TevtAfastTempDorva::Criar(&wDono));
        g->SetCodigoEmpresa(prEmp);
        g->SetCodigoColaborador(prCol);
        g->SetDataEvento(prData);
        g->SetTransferenciaSituacao(prTransferenciaSituacao);
        g->ExecuteColCon_Terc(false);
        return g->QtdEventosGravados() + g->QtdEventosVinculadosGravados();
    }
    // Worker 10 of company 1 transferred (02/2024) to worker 20 of company 2 during a leave from
    // 10/01/2024 whose event the origin integrated; answers that row's code.
    static int TransferidoDuranteAfastamentoIntegrado() {
        Empresa(2).Criar();
        Faseamento(2).Criar();
        Trabalhador10(2, 20);
        Executar("insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCRICAO, BDCODMOTESENT) values (302, 'Transf.', 1)");
        Trabalhador(2, 20).EntradaPorTransferencia(D(2024, 2, 1)).TransferidoDe(1, 10, 302, 1).Criar();
        return EventoArquivo(1)
            .Tipo(taesS2230AfastTemp)
            .Colaborador(10)
            .Status(2)
            .Recibo("1.1.0000000000000000077")
            .DataEvento(D(2024, 1, 10))
            .Criar();
    }
    static std::vector<TLinhaEvento> Eventos(int prEmp = 1) {
        auto q = Consulta(
            "select ARQ.BDCODIGO, ARQ.BDDATAEVENTO, ARQ.BDCHAVE, XML.BDXML from KRH_ESOCIAL_TARQUIVO ARQ left join "
            "KRH_ESOCIAL_TARQUIVO_XML XML on XML.BDCODEMP = ARQ.BDCODEMP and XML.BDCODIGO = ARQ.BDCODIGO where "
            "ARQ.BDCODEMP = ? and ARQ.BDCODTIPO = 29 order by ARQ.BDCODIGO",
            {Variant(prEmp)});
        std::vector<TLinhaEvento> w;
        for (q->First(); !q->Eof(); q->Next())
            w.push_back({q->FN("BDCODIGO").AsInteger(), q->FN("BDDATAEVENTO").AsDateTime(), q->FN("BDCHAVE").AsString(),
                         UnZipBlob(q->FN("BDXML").AsString())});
        return w;
    }
    static std::pair<int, int> Vinculos(TDateTime prInicio, int prEmp = 1, int prCol = 10) {
        auto q = Consulta(
            "select coalesce(BDCODEVTINICIO, 0) as LI, coalesce(BDCODEVTFIM, 0) as LF from KRH_EMP_TSITCOL where "
            "BDCODEMP = ? and BDCODCOL = ? and BDDATAINISIT = ?",
            {Variant(prEmp), Variant(prCol), Variant::FromDate(prInicio)});
        return {q->FN("LI").AsInteger(), q->FN("LF").AsInteger()};
    }
    // The rows the generator's row query offers, as "I" (start only), "IF" (start with the
    // end), "F" (end only) and "FER" (vacation).
    static std::multiset<std::string> Oferecidas(bool prTransferenciaSituacao = false) {
        TComponent wDono(nullptr);
        auto* g = static_cast<TevtAfastTempDorva*>(TevtAfastTempDorva::Criar(&wDono));
        g->SetCodigoEmpresa(1);
        g->SetCodigoColaborador(10);
        g->SetTransferenciaSituacao(prTransferenciaSituacao);
        g->SetSQLEmpregador();
        auto q = Consulta(g->GetSqlColCon(false));
        std::multiset<std::string> w;
        for (q->First(); !q->Eof(); q->Next()) {
            if (q->FN("BDFERIAS").AsBoolean()) {
                w.insert("FER");
                continue;
            }
            const bool i = q->FN("BDDATAINICIAL").AsBoolean(), f = q->FN("BDDATADFINAL").AsBoolean();
            w.insert(i && f ? "IF" : i ? "I" : "F");
        }
        return w;
    }
};

// The state machine of a leave's links: what each state still offers.
TEST_F(Afastamento, LinhasPorEstadoDosVinculos) {
    struct TCaso {
        const char* Id;
        TDateTime Inicio, Fim;
        int LI, LF;
        bool Transferencia;
        std::multiset<std::string> Esperado;
    };
    const std::vector<TCaso> wCasos = {
        {"aberta-sem-vinculo", D(2024, 1, 10), 0, 0, 0, false, {"I"}},
        {"encerrada-curta-sem-vinculo", D(2024, 1, 10), D(2024, 1, 20), 0, 0, false, {"IF"}},
        {"encerrada-longa-sem-vinculo", D(2024, 1, 10), D(2024, 3, 1), 0, 0, false, {"IF"}},
        {"inicio-enviado-aberta", D(2024, 1, 10), 0, 7, 0, false, {"I"}},
        {"inicio-enviado-encerrada", D(2024, 1, 10), D(2024, 3, 1), 7, 0, false, {"F"}},
        {"inicio-enviado-encerrada-curta", D(2024, 1, 10), D(2024, 1, 20), 7, 0, false, {"F"}},
        {"enviados-separados", D(2024, 1, 10), D(2024, 3, 1), 7, 8, false, {"F"}},
        {"enviada-inteira", D(2024, 1, 10), D(2024, 1, 20), 7, 7, false, {"IF"}},
        {"iniciada-antes-da-fase", D(2018, 2, 10), D(2018, 4, 20), 0, 0, false, {"F"}},
        {"encerrada-antes-da-fase", D(2018, 1, 10), D(2018, 2, 20), 0, 0, false, {}},
        {"transferencia-de-situacao", D(2024, 1, 10), D(2024, 3, 1), 7, 0, true, {"I"}},
    };
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        Executar("delete from KRH_EMP_TSITCOL");
        Situacao(c.Inicio, c.Fim, 5, c.LI, c.LF);
        EXPECT_EQ(Oferecidas(c.Transferencia), c.Esperado);
    }
    Executar("delete from KRH_EMP_TSITCOL");
    Ferias(D(2024, 2, 1), D(2024, 3, 1));
    EXPECT_EQ(Oferecidas(), (std::multiset<std::string>{"FER"}));
}

// A 10-day leave over before it is first sent: one event with start and end, both links the
// row; nothing more later.
TEST_F(Afastamento, EncerradaEnviadaInteira) {
    Situacao(D(2024, 1, 10), D(2024, 1, 20));
    ASSERT_EQ(Gerar(), 1);
    const auto w = Eventos();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_TRUE(Contem(w[0].Documento, "<dtIniAfast>2024-01-10</dtIniAfast><codMotAfast>01</codMotAfast>"))
        << w[0].Documento;
    EXPECT_TRUE(Contem(w[0].Documento, "<fimAfastamento><dtTermAfast>2024-01-20</dtTermAfast>")) << w[0].Documento;
    EXPECT_TRUE(Contem(w[0].Documento, "<matricula>MAT10</matricula>")) << w[0].Documento;
    EXPECT_EQ(w[0].Chave, "S2230_1_MAT10_10012024");
    EXPECT_EQ(Vinculos(D(2024, 1, 10)), std::make_pair(w[0].Codigo, w[0].Codigo));
    EXPECT_EQ(Gerar(), 0);
    EXPECT_EQ(Eventos().size(), 1u);
}

// A long leave sent while open: a start event; once it ends, an end-only event dated at the end.
TEST_F(Afastamento, LongaInicioDepoisFim) {
    Situacao(D(2024, 1, 10), 0);
    ASSERT_EQ(Gerar(), 1);
    auto w = Eventos();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_TRUE(Contem(w[0].Documento, "<iniAfastamento>")) << w[0].Documento;
    EXPECT_FALSE(Contem(w[0].Documento, "<fimAfastamento>")) << w[0].Documento;
    EXPECT_EQ(Vinculos(D(2024, 1, 10)), std::make_pair(w[0].Codigo, 0));
    EXPECT_EQ(Gerar(), 0);  // unchanged open leave

    Executar("update KRH_EMP_TSITCOL set BDDATAFIMSIT = '2024-03-01'");
    ASSERT_EQ(Gerar(), 1);
    w = Eventos();
    ASSERT_EQ(w.size(), 2u);
    EXPECT_FALSE(Contem(w[1].Documento, "<iniAfastamento>")) << w[1].Documento;
    EXPECT_TRUE(Contem(w[1].Documento, "<dtTermAfast>2024-03-01</dtTermAfast>")) << w[1].Documento;
    EXPECT_EQ(DateOf(w[1].Data), D(2024, 3, 1));
    EXPECT_EQ(w[1].Chave, "S2230_1_MAT10_01032024");
    EXPECT_EQ(Vinculos(D(2024, 1, 10)), std::make_pair(w[0].Codigo, w[1].Codigo));
    EXPECT_EQ(Gerar(), 0);
    EXPECT_EQ(Eventos().size(), 2u);
}

// A leave begun before the non-periodic phase and still open there goes out at its end,
// without its start.
TEST_F(Afastamento, IniciadaAntesDaFaseVaiNoFim) {
    Situacao(D(2018, 2, 10), D(2018, 4, 20));
    ASSERT_EQ(Gerar(), 1);
    const auto w = Eventos();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(DateOf(w[0].Data), D(2018, 4, 20));
    EXPECT_FALSE(Contem(w[0].Documento, "<iniAfastamento>")) << w[0].Documento;
    EXPECT_TRUE(Contem(w[0].Documento, "<dtTermAfast>2018-04-20</dtTermAfast>")) << w[0].Documento;
    EXPECT_EQ(Vinculos(D(2018, 2, 10)).second, w[0].Codigo);
}

// Vacations: motive 15 with start and end, the acquisition period for an eligible category
// and date, and the vacation's link.
TEST_F(Afastamento, FeriasComPeriodoAquisitivo) {
    Ferias(D(2024, 2, 1), D(2024, 3, 1));
    ASSERT_EQ(Gerar(), 1);
    const auto w = Eventos();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_TRUE(
        Contem(w[0].Documento,
               "<codMotAfast>15</codMotAfast><perAquis><dtInicio>2023-01-02</dtInicio><dtFim>2024-01-01</dtFim>"))
        << w[0].Documento;
    EXPECT_TRUE(Contem(w[0].Documento, "<dtTermAfast>2024-03-01</dtTermAfast>")) << w[0].Documento;
    EXPECT_EQ(Valor("select BDCODEVT from KRH_EMP_TFERIAS").AsInteger(), w[0].Codigo);
    EXPECT_EQ(Gerar(), 0);
    // Before the acquisition-period date of production (19/07/2021) none is sent.
    Ferias(D(2021, 7, 1), D(2021, 7, 15), D(2020, 1, 2));
    ASSERT_EQ(Gerar(), 1);
    EXPECT_FALSE(Contem(Eventos().back().Documento, "<perAquis>")) << Eventos().back().Documento;
}

// Who pays a union mandate is each leave's own: a leave that does not say is refused by the
// layout (and reported), never sent with the previous leave's answer.
TEST_F(Afastamento, OnusDoMandatoSindicalPorAfastamento) {
    MandatosSindicais(D(2024, 1, 10));
    TComponent wDono(nullptr);
    auto* g = static_cast<TevtAfastTempDorva*>(TevtAfastTempDorva::Criar(&wDono));
    g->SetCodigoEmpresa(1);
    g->SetCodigoColaborador(10);
    g->ExecuteColCon_Terc(false);
    EXPECT_EQ(g->QtdEventosGravados(), 1);
    EXPECT_EQ(g->QtdDocumentosRejeitados(), 1);
    const auto w = Eventos();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_TRUE(
        Contem(w[0].Documento,
               "<infoMandSind><cnpjSind>11222333000181</cnpjSind><infOnusRemun>2</infOnusRemun></infoMandSind>"))
        << w[0].Documento;
    EXPECT_EQ(Vinculos(D(2024, 2, 10)), std::make_pair(0, 0));
    // The refused leave's finding stays while it is not fixed; the next run stores it once fixed.
    const std::string wRecusa =
        "select count(*) from KRH_ESOCIAL_INCONFORMIDADES where BDEVENTO = 29 and BDNOMEINC = 'Documento rejeitado "
        "pelo leiaute do eSocial' and BDCHAVECAD = 'S2230_1_MAT10_10022024'";
    EXPECT_GE(Valor(wRecusa).AsInteger(), 1);
    Executar("update KRH_EMP_TSITCOL set BDINFONUSREMUN = 0 where BDDATAINISIT = '2024-02-10'");
    EXPECT_EQ(Gerar(), 1);
    EXPECT_EQ(Valor(wRecusa).AsInteger(), 0);
}

// A leave refused by the layout keeps its finding when another leave of the worker, of
// another day, is stored after it.
TEST_F(Afastamento, RecusaDeUmAfastamentoFicaComOOutroGravado) {
    MandatosSindicais(D(2024, 2, 10));
    EXPECT_EQ(Gerar(), 1);
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_INCONFORMIDADES where BDEVENTO = 29 and BDNOMEINC = "
                    "'Documento rejeitado pelo leiaute do eSocial' and BDCHAVECAD = 'S2230_1_MAT10_10012024'")
                  .AsInteger(),
              1);
}

// A worker transferred during a leave that the origin company sent whole: the destination's
// end of the leave rectifies the origin's event (its receipt), and the stored row carries no
// link to it; the destination's leave is linked to its own row.
TEST_F(Afastamento, TransferenciaLigaAoEventoDaOrigem) {
    const int wOrigem = TransferidoDuranteAfastamentoIntegrado();
    Situacao(D(2024, 1, 10), D(2024, 3, 1), 5, wOrigem, wOrigem);
    Situacao(D(2024, 1, 10), D(2024, 3, 1), 5, 0, 0, 2, 20);
    ASSERT_EQ(Gerar(20, 0, "", false, 2), 1);
    const auto w = Eventos(2);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_TRUE(Contem(w[0].Documento, "<indRetif>2</indRetif><nrRecibo>1.1.0000000000000000077</nrRecibo>"))
        << w[0].Documento;
    EXPECT_FALSE(Contem(w[0].Documento, "<iniAfastamento>")) << w[0].Documento;
    EXPECT_TRUE(Contem(w[0].Documento, "<dtTermAfast>2024-03-01</dtTermAfast>")) << w[0].Documento;
    EXPECT_TRUE(Valor("select BDEVENTOVINC from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 2").IsNull());
    EXPECT_EQ(Vinculos(D(2024, 1, 10), 2, 20), std::make_pair(0, w[0].Codigo));
    // The origin's rows are left as they were.
    EXPECT_EQ(Vinculos(D(2024, 1, 10)), std::make_pair(wOrigem, wOrigem));
}

// The same transfer when the destination already holds an integrated leave of that start: the
// leave is its own, and nothing rectifies the origin's event.
TEST_F(Afastamento, TransferenciaComAfastamentoIntegradoNoDestinoNaoLigaAOrigem) {
    const int wOrigem = TransferidoDuranteAfastamentoIntegrado();
    EventoArquivo(2).Tipo(taesS2230AfastTemp).Colaborador(20).Status(2).DataEvento(D(2024, 1, 10)).Criar();
    Situacao(D(2024, 1, 10), D(2024, 3, 1), 5, wOrigem, wOrigem);
    Situacao(D(2024, 1, 10), D(2024, 3, 1), 5, 0, 0, 2, 20);
    Gerar(20, 0, "", false, 2);
    for (const TLinhaEvento& e : Eventos(2))
        EXPECT_FALSE(Contem(e.Documento, "1.1.0000000000000000077")) << e.Documento;
    EXPECT_EQ(Vinculos(D(2024, 1, 10)), std::make_pair(wOrigem, wOrigem));
}

// The month run of the generation screen (dorva esocial gerar --referencia): the month's
// leaves, whatever their day, each row by the day it is sent on; a caller's date (the manual
// generator, the chain of leaves) still names one leave by its start.
TEST_F(Afastamento, RodadaDoMesLevaOsAfastamentosDoMes) {
    TTabelaEventoseSocial::TRegistroTemporario wRegistro{taesS2230AfastTemp, &TevtAfastTempDorva::Criar};
    // Without the initial export no leave brings the next one of its situation along.
    Executar("update KRH_EMP_TCOLCON set BDEXPINIESOCIALCOL = 'FALSE'");
    Situacao(D(2024, 3, 1), D(2024, 3, 5));
    Situacao(D(2024, 3, 15), D(2024, 3, 20));
    Situacao(D(2024, 3, 31), D(2024, 4, 4));
    Situacao(D(2024, 4, 1), D(2024, 4, 3));   // next month's
    Situacao(D(2024, 2, 1), D(2024, 2, 20));  // last month's
    // Started in February and sent then; it ends in March.
    Situacao(D(2024, 2, 10), D(2024, 3, 25), 5, 77, 0);
    Ferias(D(2024, 3, 10), D(2024, 3, 29));
    Ferias(D(2024, 4, 10), D(2024, 4, 29), EncodeDate(2023, 3, 2));

    TParametrosGeracaoeSocial p;
    p.Tipo = taesS2230AfastTemp;
    p.Empresa = 1;
    p.Referencia = 202403;
    const TResultadoGeracaoeSocial r = TGeracaoeSocial::Executar(p);
    ASSERT_TRUE(r.Concluida) << r.Falha;
    EXPECT_EQ(r.DocumentosRejeitados, 0);
    std::set<std::string> wChaves;
    for (const TLinhaEvento& e : Eventos()) wChaves.insert(e.Chave);
    EXPECT_EQ(wChaves,
              (std::set<std::string>{"S2230_1_MAT10_01032024", "S2230_1_MAT10_15032024", "S2230_1_MAT10_31032024",
                                     "S2230_1_MAT10_25032024", "S2230_1_MAT10_10032024"}));
    EXPECT_EQ(Vinculos(D(2024, 4, 1)), std::make_pair(0, 0));
    EXPECT_EQ(Vinculos(D(2024, 2, 1)), std::make_pair(0, 0));

    Executar("delete from KRH_ESOCIAL_TARQUIVO");
    Executar("update KRH_EMP_TSITCOL set BDCODEVTINICIO = 0, BDCODEVTFIM = 0 where BDCODEVTINICIO <> 77");
    Executar("update KRH_EMP_TFERIAS set BDCODEVT = 0");
    EXPECT_EQ(Gerar(10, D(2024, 3, 15)), 1);
    ASSERT_EQ(Eventos().size(), 1u);
    EXPECT_EQ(Eventos()[0].Chave, "S2230_1_MAT10_15032024");
}

// Rule 27 (a leave without end although a later one exists) only from the audit screen and
// the situation-entry screen.
TEST_F(Afastamento, Regra27SoDasTelasDeAuditoriaESituacao) {
    struct TCaso {
        const char* Tela;
        bool Achado;
    };
    const TCaso wCasos[] = {{"TfrProcessoAuditoreSocial", true},
                            {"TfrLancamentoSituacaoColaborador", true},
                            {"TfrProcessoGerarEventos", false},
                            {"", false}};
    Situacao(D(2024, 1, 10), 0);
    Situacao(D(2024, 2, 10), D(2024, 2, 12));
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Tela);
        Executar("delete from KRH_ESOCIAL_INCONFORMIDADES");
        Gerar(10, D(2024, 1, 10), c.Tela);
        const int n = Valor(
                          "select count(*) from KRH_ESOCIAL_INCONFORMIDADES where BDNUMEROINC = 27 and BDCHAVECAD = "
                          "'1.10.5.10/01/2024'")
                          .AsInteger();
        EXPECT_EQ(n, c.Achado ? 1 : 0);
    }
}

// Rule 27 needs both terms: the leave has no end, and a later leave or vacation exists.
TEST_F(Afastamento, Regra27SemFimEComAfastamentoPosterior) {
    struct TCaso {
        const char* Id;
        TDateTime Fim;          // of the leave of 10/01/2024
        bool Situacao, Ferias;  // a later situation entry, a later vacation
        bool Achado;
    };
    const TCaso wCasos[] = {
        {"sem-fim-situacao-posterior", 0, true, false, true},
        {"sem-fim-ferias-posteriores", 0, false, true, true},
        {"com-fim-situacao-posterior", D(2024, 1, 20), true, false, false},
        {"sem-fim-nada-posterior", 0, false, false, false},
    };
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        Executar("delete from KRH_ESOCIAL_INCONFORMIDADES");
        Executar("delete from KRH_ESOCIAL_TARQUIVO");
        Executar("delete from KRH_EMP_TSITCOL");
        Executar("delete from KRH_EMP_TFERIAS");
        Situacao(D(2024, 1, 10), c.Fim);
        if (c.Situacao) Situacao(D(2024, 2, 10), D(2024, 2, 12));
        if (c.Ferias) Ferias(D(2024, 3, 1), D(2024, 3, 20));
        Gerar(10, D(2024, 1, 10), "TfrLancamentoSituacaoColaborador");
        EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_INCONFORMIDADES where BDNUMEROINC = 27 and BDCHAVECAD = "
                        "'1.10.5.10/01/2024'")
                      .AsInteger(),
                  c.Achado ? 1 : 0);
    }
}

}  // namespace
