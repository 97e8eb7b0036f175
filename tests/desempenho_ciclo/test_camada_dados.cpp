// What the data layer keeps per attachment so that the run cycle pays each cost once: prepared
// statements (spliced literals compared by "=" included), table structures, the session month
// and the block of event keys; and that each of them starts again on another attachment or
// after a structure change, without changing any answer.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "ConexaoBruta.h"
#include "ModuloEnlace/uDataSnapUtil.h"
#include "ModuloEnlace/uFormatadoresSQL.h"
#include "ModuloEnlace/uRHMetodosClient.h"
#include "ModuloEnlace/udmQDRConnection.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "TesteComBanco.h"

namespace {

// The data layer's work of what runs inside the scope.
class TCusto {
public:
    TCusto() : FAntes(TConexaoQDR::Contadores()) {}
    uint64_t Preparos() const { return TConexaoQDR::Contadores().Preparos - FAntes.Preparos; }
    uint64_t Comandos() const { return TConexaoQDR::Contadores().Comandos - FAntes.Comandos; }
    uint64_t Transacoes() const { return TConexaoQDR::Contadores().Transacoes - FAntes.Transacoes; }
    uint64_t Leituras() const { return TConexaoQDR::Contadores().TransacoesLeitura - FAntes.TransacoesLeitura; }

private:
    TContadoresBanco FAntes;
};

class CamadaDados : public TesteComBanco {
protected:
    void SetUp() override {
        TesteComBanco::SetUp();
        Executar("create table TESTE_CUSTO (BDCODIGO integer not null primary key, BDNOME varchar(10))");
        for (int i = 1; i <= 5; ++i)
            Executar("insert into TESTE_CUSTO (BDCODIGO, BDNOME) values (?, ?)",
                     {Variant(i), Variant("N" + std::to_string(i))});
    }
    static std::string Nome(const std::string& prSQL) {
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        q->CommandText(prSQL, eaNone);
        return q->IsEmpty() ? std::string("(nenhum)") : q->FN("BDNOME").AsString();
    }
    void Reabrir() {
        TConexaoQDR::Fechar();
        TConexaoQDR::Abrir(Banco());
    }
};

TEST_F(CamadaDados, ComandoComValoresNoTextoPreparadoUmaVez) {
    // Literals compared by "=" become parameters only where they compare exactly as before: an
    // empty text, a text longer than its column, a number against a text column and a value
    // compared by another operator stay literals, and every answer is the literal's.
    const struct {
        const char* Id;
        const char* SQL;
        const char* Nome;
    } cCasos[] = {
        {"inteiro", "select BDNOME from TESTE_CUSTO where BDCODIGO = 3", "N3"},
        {"outro_inteiro", "select BDNOME from TESTE_CUSTO where BDCODIGO = 4", "N4"},
        {"texto", "select BDNOME from TESTE_CUSTO where BDNOME = 'N2'", "N2"},
        {"texto_com_aspas", "select BDNOME from TESTE_CUSTO where BDNOME = 'D''A'", "(nenhum)"},
        {"texto_vazio", "select BDNOME from TESTE_CUSTO where BDNOME = ''", "(nenhum)"},
        {"texto_maior_que_a_coluna", "select BDNOME from TESTE_CUSTO where BDNOME = 'N1234567890123'", "(nenhum)"},
        {"numero_contra_texto", "select BDNOME from TESTE_CUSTO where BDNOME = 5", "(nenhum)"},
        {"maior_igual", "select BDNOME from TESTE_CUSTO where BDCODIGO >= 5", "N5"},
        {"valor_a_esquerda", "select BDNOME from TESTE_CUSTO where 2 = BDCODIGO", "N2"},
        {"decimal", "select BDNOME from TESTE_CUSTO where BDCODIGO = 1.0", "N1"},
    };
    for (const auto& c : cCasos) EXPECT_EQ(Nome(c.SQL), c.Nome) << c.Id;

    // The same statement for every company of a run: one prepare for all of them.
    Nome("select BDNOME from TESTE_CUSTO where BDCODIGO = 1");
    TCusto wCusto;
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(Nome("select BDNOME from TESTE_CUSTO where BDCODIGO = " + IntSQL(i)), "N" + std::to_string(i));
    EXPECT_EQ(wCusto.Preparos(), 0u);
    EXPECT_EQ(wCusto.Comandos(), 5u);

    // A script's write-back of a value is prepared once too, and writes what its text says.
    TStringList s;
    for (int i = 1; i <= 5; ++i)
        s.Add("update TESTE_CUSTO set BDNOME = " + QuotedStr("M" + std::to_string(i)) +
              " where BDCODIGO = " + IntSQL(i) + ";");
    TCusto wScript;
    EXPECT_EQ(TDAOFactory::Executa_Script(s, false, false, "", 0, false), "");
    EXPECT_LE(wScript.Preparos(), 1u);
    EXPECT_EQ(Nome("select BDNOME from TESTE_CUSTO where BDCODIGO = 4"), "M4");
}

TEST_F(CamadaDados, ConsultaForaDaUnidadeSoLeEAsOutrasGravam) {
    {
        TCusto c;
        Nome("select BDNOME from TESTE_CUSTO where BDCODIGO = 1");
        EXPECT_EQ(c.Transacoes(), 1u);
        EXPECT_EQ(c.Leituras(), 1u);
    }
    {
        TCusto c;
        Executar("update TESTE_CUSTO set BDNOME = 'X' where BDCODIGO = 1");
        EXPECT_EQ(c.Leituras(), 0u);
        EXPECT_EQ(Nome("select BDNOME from TESTE_CUSTO where BDCODIGO = 1"), "X");
    }
    {
        // Inside a unit of work a query reads in the unit's own transaction: it sees what the
        // unit wrote and starts nothing of its own.
        TUnidadeTrabalho u;
        Executar("update TESTE_CUSTO set BDNOME = 'Y' where BDCODIGO = 2");
        TCusto c;
        EXPECT_EQ(Nome("select BDNOME from TESTE_CUSTO where BDCODIGO = 2"), "Y");
        EXPECT_EQ(c.Transacoes(), 0u);
    }
    EXPECT_EQ(Nome("select BDNOME from TESTE_CUSTO where BDCODIGO = 2"), "N2") << "the unit was undone";
    // A query that moves a generator cannot run read-only: it runs again in a transaction that
    // may write, and keeps moving it.
    const int64_t a = Valor("select gen_id(GEN_ESOCIAL_ID_SEQ, 1) from RDB$DATABASE").AsInt64();
    const int64_t b = Valor("select gen_id(GEN_ESOCIAL_ID_SEQ, 1) from RDB$DATABASE").AsInt64();
    EXPECT_EQ(b, a + 1);
}

TEST_F(CamadaDados, ConsultasForaDaUnidadeNumaLeituraQueVeOQueOutrosConfirmam) {
    TConexaoBruta wOutro(Banco());
    {
        TCusto c;
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(Nome("select BDNOME from TESTE_CUSTO where BDCODIGO = " + IntSQL(i)), "N" + std::to_string(i));
        EXPECT_EQ(c.Transacoes(), 1u) << "the queries share one read transaction";
    }
    TCusto c;
    // What another user has not committed yet is not seen, and not waited for; what it
    // committed is seen by the next query.
    wOutro.Iniciar();
    wOutro.Executar("update TESTE_CUSTO set BDNOME = 'OUTRO' where BDCODIGO = 3");
    EXPECT_EQ(Nome("select BDNOME from TESTE_CUSTO where BDCODIGO = 3"), "N3");
    wOutro.Confirmar();
    EXPECT_EQ(Nome("select BDNOME from TESTE_CUSTO where BDCODIGO = 3"), "OUTRO");
    // A write outside a unit commits at once and is seen as well.
    Executar("update TESTE_CUSTO set BDNOME = 'MEU' where BDCODIGO = 4");
    EXPECT_EQ(Nome("select BDNOME from TESTE_CUSTO where BDCODIGO = 4"), "MEU");
    EXPECT_EQ(c.Leituras(), 0u);
    // A failed query and a structure change end the read transaction; the next query starts
    // another and answers as before.
    EXPECT_ANY_THROW(Valor("select BDNOME from TABELA_QUE_NAO_EXISTE"));
    EXPECT_EQ(Nome("select BDNOME from TESTE_CUSTO where BDCODIGO = 1"), "N1");
    Executar("create table TESTE_CUSTO2 (BDCODIGO integer not null primary key, BDNOME varchar(10))");
    Executar("insert into TESTE_CUSTO2 (BDCODIGO, BDNOME) values (1, 'NOVA')");
    EXPECT_EQ(Nome("select BDNOME from TESTE_CUSTO2 where BDCODIGO = 1"), "NOVA");
    EXPECT_EQ(c.Leituras(), 2u);
    Executar("drop table TESTE_CUSTO2");
}

TEST_F(CamadaDados, MesDaSessaoSoDefinidoQuandoMuda) {
    // VW_TEMPRESAS_REF answers the company row in force at W_ANOMES.
    Executar(
        "insert into TEMPRESAS (BDCODEMP, BDCODMATRIZ, BDCNPJEMP, BDSITUACAOESOCIAL) values (1, 0, "
        "'11222333000181', 1)");
    Executar("insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 201801, 'ANTIGO')");
    Executar("insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 202301, 'NOVO')");
    auto wNome = [](int prMes) {
        return Valor("select BDNOMEMP from VW_TEMPRESAS_REF where BDCODEMP = 1", {}, prMes).AsString();
    };
    EXPECT_EQ(wNome(202001), "ANTIGO");
    {
        TCusto c;
        EXPECT_EQ(wNome(202001), "ANTIGO");
        EXPECT_EQ(c.Comandos(), 1u) << "the month already holds";
    }
    EXPECT_EQ(wNome(202401), "NOVO");
    {
        TUnidadeTrabalho u;
        EXPECT_EQ(wNome(202001), "ANTIGO");
        u.Confirmar();
    }
    // Another attachment has no month of its own: it is set again.
    Reabrir();
    EXPECT_EQ(wNome(202001), "ANTIGO");
    EXPECT_EQ(wNome(202401), "NOVO");
}

TEST_F(CamadaDados, EstruturaDaTabelaLidaUmaVezEAposMudancaDeNovo) {
    auto wNovaLinha = [](int prCodigo) {
        std::unique_ptr<TDAOFactory> t(
            TDAOFactory::Criar<TDAOFactory>(nullptr, "dm", "tb", "TESTE_CUSTO", dtFireBird, tpTable, ""));
        t->CheckAbreDataSetInicial();
        t->Append();
        t->FN("BDCODIGO").SetValue(Variant(prCodigo));
        t->FN("BDNOME").SetValue(Variant("L" + std::to_string(prCodigo)));
        const bool wTemExtra = t->FindField("BDEXTRA") != nullptr;
        if (wTemExtra) t->FN("BDEXTRA").SetValue(Variant(prCodigo * 10));
        t->Post();
        t->CommitRetanning();
        return wTemExtra;
    };
    EXPECT_FALSE(wNovaLinha(10));
    {
        // The columns and the key are known: only the insert runs.
        TCusto c;
        EXPECT_FALSE(wNovaLinha(11));
        EXPECT_EQ(c.Comandos(), 1u);
    }
    // A column added on this attachment is seen by the next row, and a table whose statements
    // were kept can still be dropped.
    Executar("alter table TESTE_CUSTO add BDEXTRA integer");
    EXPECT_TRUE(wNovaLinha(12));
    EXPECT_EQ(Valor("select BDEXTRA from TESTE_CUSTO where BDCODIGO = 12").AsInteger(), 120);
    Executar("drop table TESTE_CUSTO");
    EXPECT_EQ(Valor("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'TESTE_CUSTO'").AsInteger(), 0);
}

// A table's columns come without its rows being read, however many it holds.
TEST_F(CamadaDados, EstruturaDaTabelaSemLerSuasLinhas) {
    Executar(
        "execute block as declare i integer = 6; begin while (i <= 200) do begin insert into TESTE_CUSTO (BDCODIGO, "
        "BDNOME) values (:i, 'N' || :i); i = i + 1; end end");
    TConexaoBruta wMonitor(Banco());
    const int64_t wAntes = wMonitor.LidasEmOrdem("TESTE_CUSTO");
    std::unique_ptr<TDAOFactory> t(
        TDAOFactory::Criar<TDAOFactory>(nullptr, "dm", "tb", "TESTE_CUSTO", dtFireBird, tpTable, ""));
    t->CheckAbreDataSetInicial();
    EXPECT_NE(t->FindField("BDNOME"), nullptr);
    EXPECT_TRUE(t->IsEmpty());
    EXPECT_EQ(wMonitor.LidasEmOrdem("TESTE_CUSTO") - wAntes, 0);
    EXPECT_EQ(Valor("select count(*) from TESTE_CUSTO").AsInteger(), 200);
}

TEST_F(CamadaDados, ChavesDeUmBlocoReservadoPorRodada) {
    auto wProxy = TDataSnapUtil::CriaMetodosClient<TRHMetodosClient>(dmQDRConnection().GetConexao());
    auto wGerador = [] { return Valor("select gen_id(GEN_KRH_ESOCIAL_TARQUIVO, 0) from RDB$DATABASE").AsInt64(); };
    TRHMetodosClient::NovaRodada();
    const int wPrimeira = wProxy->GetChaveEvtESocial(1);
    EXPECT_EQ(wGerador(), wPrimeira + 999) << "one generator call reserves the whole block";
    // The Id's sequence is the key its event's row then takes.
    const std::string wId = wProxy->GetIdEventoeSocial("12345678000195", 2062);
    const int wChave = wProxy->GetChaveEvtESocial(1);
    char wSequencia[8];
    std::snprintf(wSequencia, sizeof wSequencia, "%05d", wChave % 100000);
    EXPECT_EQ(wId.size(), 36u);
    EXPECT_EQ(wId.substr(31), wSequencia);
    EXPECT_EQ(wChave, wPrimeira + 1);
    // Keys never repeat across blocks; a key taken meanwhile by someone else is passed by the
    // next run, whose rows follow it.
    std::set<int> wChaves{wPrimeira, wChave};
    for (int i = 0; i < 1500; ++i) EXPECT_TRUE(wChaves.insert(wProxy->GetChaveEvtESocial(1)).second);
    const int64_t wDeOutro = Valor("select next value for GEN_KRH_ESOCIAL_TARQUIVO from RDB$DATABASE").AsInt64();
    EXPECT_EQ(wChaves.count(static_cast<int>(wDeOutro)), 0u);
    TRHMetodosClient::NovaRodada();
    EXPECT_GT(wProxy->GetChaveEvtESocial(1), wDeOutro);
    // A block belongs to its attachment: after reopening, keys come from a new one.
    Executar("alter sequence GEN_KRH_ESOCIAL_TARQUIVO restart with 500000");
    Reabrir();
    EXPECT_EQ(wProxy->GetChaveEvtESocial(1), 500001);
}

TEST_F(CamadaDados, ComandoRepetidoComValoresDeOutrosTamanhosEColunasDeOutraEstrutura) {
    Executar("create table TESTE_TEXTO (BDCODIGO integer not null primary key, BDTEXTO blob sub_type text)");
    // One text, prepared once: values shorter and longer than the last ones, and none.
    const struct {
        const char* Caso;
        Variant Nome;
        std::string Esperado;
    } cCasos[] = {{"curto", Variant("N1"), "1"},         {"longo", Variant("N123456789"), "(nenhum)"},
                  {"curto_de_novo", Variant("N2"), "2"}, {"nulo", Variant::Null(), "(nenhum)"},
                  {"vazio", Variant(""), "(nenhum)"},    {"medio", Variant("N5"), "5"}};
    TCusto c;
    for (const auto& k : cCasos) {
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        q->CommandTextParams("select BDCODIGO from TESTE_CUSTO where BDNOME = ?", {k.Nome}, eaNone);
        EXPECT_EQ(q->IsEmpty() ? std::string("(nenhum)") : q->FN("BDCODIGO").AsString(), k.Esperado) << k.Caso;
        EXPECT_EQ(q->GetInstanceFactory()->FieldCount(), 1) << k.Caso;
    }
    EXPECT_EQ(c.Preparos(), 1u);
    // A text longer than the column is refused; the shorter ones after it are not.
    std::unique_ptr<TSQLMGR> r(TSQLMGR::CreateMgr(nullptr));
    EXPECT_THROW(
        r->CommandTextParams("select BDCODIGO from TESTE_CUSTO where BDNOME = ?", {Variant("N12345678901234")}, eaNone),
        EDatabaseError);
    r->CommandTextParams("select BDCODIGO from TESTE_CUSTO where BDNOME = ?", {Variant("N3")}, eaNone);
    EXPECT_EQ(r->FN("BDCODIGO").AsInteger(), 3);
    // A text and a blob of any size through one statement.
    for (const size_t n : {5u, 40000u, 3u}) {
        Executar("update or insert into TESTE_TEXTO (BDCODIGO, BDTEXTO) values (?, ?) matching (BDCODIGO)",
                 {Variant(static_cast<int>(n)), Variant(std::string(n, 'x'))});
        EXPECT_EQ(Valor("select char_length(BDTEXTO) from TESTE_TEXTO where BDCODIGO = " + IntSQL(static_cast<int>(n)))
                      .AsInteger(),
                  static_cast<int>(n));
    }
    // The same text after a structure change answers the new columns.
    EXPECT_EQ(Nome("select * from TESTE_CUSTO where BDCODIGO = 1"), "N1");
    Executar("alter table TESTE_CUSTO add BDOUTRO integer");
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText("select * from TESTE_CUSTO where BDCODIGO = 1", eaNone);
    EXPECT_EQ(q->GetInstanceFactory()->FieldCount(), 3);
    EXPECT_NE(q->GetInstanceFactory()->FindField("BDOUTRO"), nullptr);
}

// Refreshing a table's index statistics drops the statements over that table alone: they are
// prepared again (their plans take the new figures), the others are kept, and the structure is
// known to be the same.
TEST_F(CamadaDados, EstatisticasRenovadasPreparamDeNovoSoOsComandosDaTabela) {
    Executar("create table TESTE_CUSTO_B (BDCODIGO integer not null primary key, BDNOME varchar(10))");
    Executar("create index IX_TESTE_CUSTO_NOME on TESTE_CUSTO (BDNOME)");
    const char* const cDaTabela[] = {"select BDNOME from TESTE_CUSTO where BDCODIGO = 2",
                                     "select count(*) as BDNOME from teste_custo"};
    const char* const cOutras[] = {"select BDNOME from TESTE_CUSTO_B where BDCODIGO = 2",
                                   "select coalesce(max(BDNOME), 'x') as BDNOME from TESTE_CUSTO_B"};
    auto wRodaTodos = [&] {
        for (const char* c : cDaTabela) Nome(c);
        for (const char* c : cOutras) Nome(c);
    };
    // The index's figures are those of its creation, over 5 names; 10 now.
    for (int i = 6; i <= 10; ++i)
        Executar("insert into TESTE_CUSTO (BDCODIGO, BDNOME) values (?, ?)",
                 {Variant(i), Variant("N" + std::to_string(i))});
    wRodaTodos();
    auto wSeletividade = [] {
        return Valor("select RDB$STATISTICS from RDB$INDICES where RDB$INDEX_NAME = 'IX_TESTE_CUSTO_NOME'").AsFloat();
    };
    ASSERT_NEAR(wSeletividade(), 1.0 / 5, 1e-6);
    const uint64_t wEstrutura = TConexaoQDR::GeracaoEstrutura();
    TConexaoQDR::DescartarComandosSobre("TESTE_CUSTO");
    Executar("set statistics index IX_TESTE_CUSTO_NOME");
    EXPECT_EQ(TConexaoQDR::GeracaoEstrutura(), wEstrutura);
    EXPECT_NEAR(wSeletividade(), 1.0 / 10, 1e-6);
    {
        TCusto c;
        for (const char* t : cOutras) Nome(t);
        EXPECT_EQ(c.Preparos(), 0u) << "a statement over another table (a name that only begins alike)";
    }
    {
        TCusto c;
        EXPECT_EQ(Nome(cDaTabela[0]), "N2");
        Nome(cDaTabela[1]);
        EXPECT_EQ(c.Preparos(), 2u) << "the statements over the refreshed table";
    }
    // Any other structure change still drops every statement.
    Executar("alter table TESTE_CUSTO_B add BDOUTRO integer");
    EXPECT_GT(TConexaoQDR::GeracaoEstrutura(), wEstrutura);
    TCusto c;
    wRodaTodos();
    EXPECT_EQ(c.Preparos(), 4u);
}

}  // namespace
