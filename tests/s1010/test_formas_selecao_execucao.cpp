// Two S-1010 selection forms through whole runs: the re-reading of the integrated pay items
// without an event date, and the periodic-closing screen over every company.
#include <gtest/gtest.h>

#include <utility>

#include "S1010Teste.h"
#include "VCL/Classes.h"

namespace {

using TRubricaRef = std::pair<int, int>;  // (pay item, reference)

class FormasSelecaoExecucaoS1010 : public TesteS1010 {
protected:
    static std::vector<TRubricaRef> Gravadas(int prCodEmp) {
        std::vector<TRubricaRef> w;
        for (const auto& l : Linhas(prCodEmp)) w.emplace_back(l.CodVer, l.Referencia);
        return w;
    }
};

// Without an event date the run re-sends only the pay items that already have event rows,
// each from its earliest month, with its current state; a pay item the payroll uses but
// that was never sent is left for an ordinary run.
TEST_F(FormasSelecaoExecucaoS1010, IntegradasSemDataDoEventoNumaExecucao) {
    RubricaUsada(10, 201801, 202402);
    RubricaUsada(20, 201801, 202402);
    Gerador(1, 202402)->ExecuteTabela(false);
    ASSERT_EQ(Gravadas(1), (std::vector<TRubricaRef>{{10, 201801}, {20, 201801}}));
    IntegraTodos(1);
    RubricaUsada(30, 201801, 202403);  // used, never sent
    Executar("update KRH_BASE_TVERBAS_REF set BDCODINCIDINSS = '12' where BDCODVER = 10");

    auto g = std::make_unique<TevtTabRubricaDorva>(nullptr);
    g->SetCodigoEmpresa(1);
    g->SetApenasRubricasIntegradas(true);
    g->SetDataEvento(0);
    g->ExecuteTabela(false);

    const auto wLinhas = Linhas(1);
    ASSERT_EQ(Gravadas(1), (std::vector<TRubricaRef>{{10, 201801}, {20, 201801}, {10, 201801}}))
        << "only the changed integrated pay item gets a new row";
    const TLinhaRubrica& wNova = wLinhas[2];
    EXPECT_EQ(wNova.Status, 0);
    EXPECT_EQ(wNova.Chave, wLinhas[0].Chave);
    EXPECT_NE(wNova.Documento.find("<alteracao>"), std::string::npos) << wNova.Documento;
    EXPECT_EQ(Elemento(wNova.Documento, "codIncCP"), "12");
    EXPECT_EQ(Elemento(wNova.Documento, "iniValid"), "2018-01");

    // A second run finds nothing new to send.
    auto g2 = std::make_unique<TevtTabRubricaDorva>(nullptr);
    g2->SetCodigoEmpresa(1);
    g2->SetApenasRubricasIntegradas(true);
    g2->SetDataEvento(0);
    g2->ExecuteTabela(false);
    EXPECT_EQ(Linhas(1).size(), 3u);
}

// The same over every company: a branch's event rows are its head office's, which sends the
// tables; a company without rows of the pay item gets nothing.
TEST_F(FormasSelecaoExecucaoS1010, IntegradasSemDataDoEventoEmTodasAsEmpresas) {
    Empresa(2).Matriz(1).Criar();
    Faseamento(2).Criar();
    Empresa(3).Criar();
    Faseamento(3).Criar();
    RubricaUsada(10, 201801, 202402);
    Gerador(1, 202402)->ExecuteTabela(false);
    IntegraTodos(1);
    // The branch's payroll event names the pay item too, from an earlier month.
    Executar(
        "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODTIPO, BDCHAVE, BDCODCOL, BDSTATUS, BDREFARQ, "
        "BDCODVER) values (900, 2, 11, 'S1200_2_1', 1, 2, 202401, 10)");
    Executar("update KRH_BASE_TVERBAS_REF set BDCODINCIDINSS = '12' where BDCODVER = 10");

    auto g = std::make_unique<TevtTabRubricaDorva>(nullptr);
    g->SetCodigoEmpresa(0);
    g->SetApenasRubricasIntegradas(true);
    g->SetDataEvento(0);
    g->ExecuteTabela(false);

    const auto wLinhas = Linhas(1);
    ASSERT_EQ(wLinhas.size(), 2u);
    EXPECT_EQ(Elemento(wLinhas[1].Documento, "codIncCP"), "12");
    EXPECT_NE(wLinhas[1].Documento.find("<alteracao>"), std::string::npos) << wLinhas[1].Documento;
    EXPECT_TRUE(Linhas(2).empty());
    EXPECT_TRUE(Linhas(3).empty());
}

// From the periodic-closing screen with no company chosen, each company keeps the pay items
// it has not sent yet and loses those it has sent, whatever another company has sent.
TEST_F(FormasSelecaoExecucaoS1010, FechamentoDeTodasAsEmpresas) {
    Empresa(2).Criar();
    Faseamento(2).Criar();
    RubricaUsada(10, 201801, 202403);
    RubricaUsada(20, 201801, 202403);
    for (int v : {10, 20})
        Executar("insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER) values (2, 100, 202403, ?)",
                 {Variant(v)});
    // Company 1 sent pay item 10 (integrated), company 2 sent pay item 20 (pending).
    Gerador(1, 202403)->ExecuteTabela(false);
    Gerador(2, 202403)->ExecuteTabela(false);
    IntegraTodos(1);
    Executar("delete from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1 and BDCODVER = 20");
    Executar("delete from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 2 and BDCODVER = 10");

    // Over every company the selection goes by pay item.
    for (const auto& [wVerba, wEsperada] : std::vector<std::pair<int, TRubricaRef>>{{10, {2, 10}}, {20, {1, 20}}}) {
        SCOPED_TRACE(wVerba);
        TComponent wTela(nullptr);
        wTela.SetClassName(TevtTabRubricaDorva::cTelaFechamentoPeriodicos);
        auto* g = new TevtTabRubricaDorva(&wTela);  // freed by the screen
        g->SetCodigoEmpresa(0);
        g->SetCodVerba(wVerba);
        g->SetDataEvento(Mes(202403));
        auto q = Consulta(g->GetSqlEmpresasUsandoTabela(false));
        std::vector<TRubricaRef> wSelecao;  // (company, pay item)
        for (q->First(); !q->Eof(); q->Next())
            wSelecao.emplace_back(q->FN("BDCODEMP").AsInteger(), q->FN("BDCODVER").AsInteger());
        EXPECT_EQ(wSelecao, std::vector<TRubricaRef>{wEsperada});
        g->ExecuteTabela(false);
    }
    EXPECT_EQ(Gravadas(1), (std::vector<TRubricaRef>{{10, 201801}, {20, 201801}}));
    EXPECT_EQ(Gravadas(2), (std::vector<TRubricaRef>{{20, 201801}, {10, 201801}}));
}

}  // namespace
