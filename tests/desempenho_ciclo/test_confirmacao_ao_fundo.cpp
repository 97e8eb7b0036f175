// A unit whose commit goes on beside the caller: the statements go on meanwhile on the other
// attachment, where queries read and a unit opened beside writes (its scripts too); whatever
// else writes waits for the commit; its owner learns how it ended on its own thread, and a
// failed commit keeps being raised until the owner has taken it.
#include <gtest/gtest.h>

#include <string>

#include "QDRPackagesComponents/Uobjectdao.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uTravaBanco.h"
#include "TesteComBanco.h"

namespace {

class ConfirmacaoAoFundo : public TesteComBanco {
protected:
    void SetUp() override {
        TesteComBanco::SetUp();
        Executar("create table TESTE_FUNDO (BDCODIGO integer not null primary key, BDNOME varchar(10))");
        Executar("insert into TESTE_FUNDO (BDCODIGO, BDNOME) values (1, 'N1')");
        // A commit refused while the transaction says so (the table and the commit trigger are
        // this test's own).
        Executar("create exception EX_TESTE_FUNDO 'confirmação recusada pelo teste'");
        Executar(
            "create trigger TR_TESTE_FUNDO on transaction commit as begin if (rdb$get_context('USER_TRANSACTION', "
            "'DORVA_RECUSAR') = '1') then exception EX_TESTE_FUNDO; end");
        // A commit that takes a while, so that what runs beside it meets its rows still held.
        Executar(
            "create trigger TR_TESTE_FUNDO_LENTO on transaction commit as declare i integer = 0; begin if "
            "(rdb$get_context('USER_TRANSACTION', 'DORVA_LENTO') = '1') then while (i < 1000000) do i = i + 1; end");
    }
    static int Qtd(int prCodigo) {
        return Valor("select count(*) from TESTE_FUNDO where BDCODIGO = ?", {Variant(prCodigo)}).AsInteger();
    }
    // A unit that inserts prCodigo (refused at its commit when prRecusar), confirmed beside.
    void GravaAoFundo(int prCodigo, bool prRecusar = false) {
        TUnidadeTrabalho u;
        Executar("insert into TESTE_FUNDO (BDCODIGO, BDNOME) values (?, 'F')", {Variant(prCodigo)});
        if (prRecusar) Marca("DORVA_RECUSAR");
        u.ConfirmarAoFundo(
            "o registro " + std::to_string(prCodigo), [this] { ++FConfirmadas; }, [this] { ++FDesfeitas; });
    }
    // A unit that runs prSQL and whose commit, handed over, takes a while.
    void GravaAoFundoLento(const std::string& prSQL) {
        TUnidadeTrabalho u;
        Executar(prSQL);
        Marca("DORVA_LENTO");
        u.ConfirmarAoFundo(
            "o registro lento", [this] { ++FConfirmadas; }, [this] { ++FDesfeitas; });
    }
    static void Marca(const std::string& prNome) {
        Executar("execute block as declare x integer; begin x = rdb$set_context('USER_TRANSACTION', '" + prNome +
                 "', '1'); end");
    }
    int FConfirmadas = 0, FDesfeitas = 0;
};

TEST_F(ConfirmacaoAoFundo, ConsultasLeemAoLadoEscritasEsperamOFim) {
    const int64_t wPrincipal = Valor("select current_connection from RDB$DATABASE").AsInt64();
    GravaAoFundo(10);
    ASSERT_TRUE(TConexaoQDR::ConfirmacaoPendente());
    // Read on the second attachment, with the session month set there as well.
    EXPECT_NE(Valor("select current_connection from RDB$DATABASE").AsInt64(), wPrincipal);
    EXPECT_EQ(Valor("select rdb$get_context('USER_SESSION', 'W_ANOMES') from RDB$DATABASE", {}, 202402).AsString(),
              "202402");
    EXPECT_EQ(Valor("select BDNOME from TESTE_FUNDO where BDCODIGO = 1").AsString(), "N1");
    EXPECT_EQ(FConfirmadas, 0) << "the owner learns of the end on its own thread, when it waits";
    // A write waits for the commit: it finds the unit's row.
    Executar("update TESTE_FUNDO set BDNOME = 'Z' where BDCODIGO = 10");
    EXPECT_FALSE(TConexaoQDR::ConfirmacaoPendente());
    EXPECT_EQ(FConfirmadas, 1);
    EXPECT_EQ(FDesfeitas, 0);
    EXPECT_EQ(Valor("select BDNOME from TESTE_FUNDO where BDCODIGO = 10").AsString(), "Z");
    // The statements stay on the attachment they moved to, until the next commit handed over.
    const int64_t wSegunda = Valor("select current_connection from RDB$DATABASE").AsInt64();
    EXPECT_NE(wSegunda, wPrincipal);
    EXPECT_NO_THROW(TConexaoQDR::AguardarConfirmacao());

    // A query that moves a generator cannot read beside: it waits and runs on the run's attachment.
    GravaAoFundo(11);
    const int64_t a = Valor("select gen_id(GEN_ESOCIAL_ID_SEQ, 1) from RDB$DATABASE").AsInt64();
    EXPECT_EQ(Valor("select gen_id(GEN_ESOCIAL_ID_SEQ, 1) from RDB$DATABASE").AsInt64(), a + 1);
    TConexaoQDR::AguardarConfirmacao();
    EXPECT_EQ(Qtd(11), 1);
    EXPECT_EQ(FConfirmadas, 2);
    EXPECT_EQ(Valor("select current_connection from RDB$DATABASE").AsInt64(), wPrincipal);

    // A unit that wrote nothing, or a nested one, ends at once.
    {
        TUnidadeTrabalho u;
        u.ConfirmarAoFundo(
            "nada", [this] { ++FConfirmadas; }, [this] { ++FDesfeitas; });
    }
    EXPECT_FALSE(TConexaoQDR::ConfirmacaoPendente());
    EXPECT_EQ(FConfirmadas, 3);
    {
        TUnidadeTrabalho wFora;
        GravaAoFundo(12);
        EXPECT_FALSE(TConexaoQDR::ConfirmacaoPendente());
        EXPECT_EQ(FConfirmadas, 4);
        wFora.Confirmar();
    }
    EXPECT_EQ(Qtd(12), 1);
}

TEST_F(ConfirmacaoAoFundo, FalhaDesfazAUnidadeEESentidaAteODonoATomar) {
    GravaAoFundo(20, true);
    // Queries still read (what was committed before).
    EXPECT_EQ(Valor("select BDNOME from TESTE_FUNDO where BDCODIGO = 1").AsString(), "N1");
    // Nothing else goes on as if the event had been kept.
    try {
        Executar("insert into TESTE_FUNDO (BDCODIGO, BDNOME) values (21, 'D')");
        ADD_FAILURE() << "a write after a refused commit went on";
    } catch (const EDatabaseError& e) {
        // The message says which unit was lost, and why.
        EXPECT_EQ(std::string(e.Message()).rfind("Não foi possível gravar o registro 20: ", 0), 0u) << e.Message();
        EXPECT_NE(std::string(e.Message()).find("confirmação recusada pelo teste"), std::string::npos) << e.Message();
    }
    EXPECT_EQ(FDesfeitas, 1);
    EXPECT_EQ(FConfirmadas, 0);
    EXPECT_THROW(Valor("select BDNOME from TESTE_FUNDO where BDCODIGO = 1"), EDatabaseError) << "until taken";
    {
        TUnidadeTrabalho u;
        EXPECT_THROW(Executar("insert into TESTE_FUNDO (BDCODIGO, BDNOME) values (21, 'D')"), EDatabaseError);
    }
    EXPECT_THROW(TConexaoQDR::AguardarConfirmacao(), EDatabaseError);
    EXPECT_NO_THROW(TConexaoQDR::AguardarConfirmacao()) << "raised once to its owner";
    EXPECT_EQ(FDesfeitas, 1);
    Executar("insert into TESTE_FUNDO (BDCODIGO, BDNOME) values (21, 'D')");
    EXPECT_EQ(Qtd(20), 0) << "the refused unit left nothing";
    EXPECT_EQ(Qtd(21), 1);
}

TEST_F(ConfirmacaoAoFundo, UnidadeAoLadoEscreveSemEsperarEConfirmaDepoisDaAnterior) {
    GravaAoFundo(40);
    {
        TUnidadeTrabalho u{TUnidadeTrabalho::TAoLado{}};
        Executar("insert into TESTE_FUNDO (BDCODIGO, BDNOME) values (41, 'L')");
        EXPECT_TRUE(TConexaoQDR::ConfirmacaoPendente()) << "its write did not wait";
        EXPECT_EQ(FConfirmadas, 0);
        EXPECT_EQ(Qtd(41), 1) << "it reads its own rows";
        u.ConfirmarAoFundo(
            "o registro 41", [this] { ++FConfirmadas; }, [this] { ++FDesfeitas; });
        EXPECT_EQ(FConfirmadas, 1) << "the one before ended first";
        EXPECT_TRUE(TConexaoQDR::ConfirmacaoPendente());
    }
    TConexaoQDR::AguardarConfirmacao();
    EXPECT_EQ(FConfirmadas, 2);
    // Confirmed here, it still waits for the one before.
    GravaAoFundo(42);
    {
        TUnidadeTrabalho u{TUnidadeTrabalho::TAoLado{}};
        Executar("insert into TESTE_FUNDO (BDCODIGO, BDNOME) values (43, 'L')");
        u.Confirmar();
        EXPECT_EQ(FConfirmadas, 3);
        EXPECT_FALSE(TConexaoQDR::ConfirmacaoPendente());
    }
    for (int c : {40, 41, 42, 43}) EXPECT_EQ(Qtd(c), 1) << c;
    EXPECT_EQ(FDesfeitas, 0);
}

TEST_F(ConfirmacaoAoFundo, UnidadeAoLadoVaiComAAnteriorQueFalhou) {
    GravaAoFundo(50, true);
    {
        TUnidadeTrabalho u{TUnidadeTrabalho::TAoLado{}};
        Executar("insert into TESTE_FUNDO (BDCODIGO, BDNOME) values (51, 'L')");
        try {
            u.ConfirmarAoFundo(
                "o registro 51", [this] { ++FConfirmadas; }, [this] { ++FDesfeitas; });
            ADD_FAILURE() << "a unit written beside a lost one was kept";
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(std::string(e.Message()).rfind("Não foi possível gravar o registro 50: ", 0), 0u) << e.Message();
        }
    }
    EXPECT_EQ(FDesfeitas, 1);
    EXPECT_NO_THROW(TConexaoQDR::AguardarConfirmacao()) << "its owner took it there";
    GravaAoFundo(52, true);
    {
        TUnidadeTrabalho u{TUnidadeTrabalho::TAoLado{}};
        Executar("insert into TESTE_FUNDO (BDCODIGO, BDNOME) values (53, 'L')");
        EXPECT_THROW(u.Confirmar(), EDatabaseError);
    }
    EXPECT_THROW(TConexaoQDR::AguardarConfirmacao(), EDatabaseError) << "raised until taken";
    for (int c : {50, 51, 52, 53}) EXPECT_EQ(Qtd(c), 0) << c;
    EXPECT_EQ(FConfirmadas, 0);
    Executar("insert into TESTE_FUNDO (BDCODIGO, BDNOME) values (54, 'D')");
    EXPECT_EQ(Qtd(54), 1);
}

// A unit beside that meets a row the commit still holds (an update, a key it inserted) runs the
// statement again once the commit has ended: the same rows as one after the other.
TEST_F(ConfirmacaoAoFundo, LinhaPresaPelaConfirmacaoRodaDeNovoDepoisDela) {
    GravaAoFundoLento("update TESTE_FUNDO set BDNOME = 'A' where BDCODIGO = 1");
    {
        TUnidadeTrabalho u{TUnidadeTrabalho::TAoLado{}};
        Executar("update TESTE_FUNDO set BDNOME = BDNOME || 'B' where BDCODIGO = 1");
        u.Confirmar();
    }
    EXPECT_EQ(Valor("select BDNOME from TESTE_FUNDO where BDCODIGO = 1").AsString(), "AB");
    GravaAoFundoLento("insert into TESTE_FUNDO (BDCODIGO, BDNOME) values (60, 'I')");
    {
        TUnidadeTrabalho u{TUnidadeTrabalho::TAoLado{}};
        Executar("update or insert into TESTE_FUNDO (BDCODIGO, BDNOME) values (60, 'U') matching (BDCODIGO)");
        u.ConfirmarAoFundo(
            "o registro 60", [this] { ++FConfirmadas; }, [this] { ++FDesfeitas; });
    }
    TConexaoQDR::AguardarConfirmacao();
    EXPECT_EQ(Valor("select list(BDNOME) from TESTE_FUNDO where BDCODIGO = 60").AsString(), "U");
    EXPECT_EQ(FConfirmadas, 3);
    EXPECT_EQ(FDesfeitas, 0);
    // A key it truly repeats is still refused.
    GravaAoFundoLento("insert into TESTE_FUNDO (BDCODIGO, BDNOME) values (61, 'I')");
    {
        TUnidadeTrabalho u{TUnidadeTrabalho::TAoLado{}};
        EXPECT_THROW(Executar("insert into TESTE_FUNDO (BDCODIGO, BDNOME) values (61, 'J')"), EDatabaseError);
    }
    TConexaoQDR::AguardarConfirmacao();
    EXPECT_EQ(Valor("select list(BDNOME) from TESTE_FUNDO where BDCODIGO = 61").AsString(), "I");
}

// A script of a unit beside goes on beside the commit too; one that meets a row the commit still
// holds is undone whole and runs again once that commit has ended.
TEST_F(ConfirmacaoAoFundo, ScriptDaUnidadeAoLadoVaiAoLadoEDeNovoQuandoBarrado) {
    const auto wScript = [](std::initializer_list<const char*> prComandos) {
        TStringList l;
        for (const char* c : prComandos) l.Add(c);
        return TDAOFactory::Executa_Script(l, false, false, "", 0, false);
    };
    GravaAoFundo(70);
    {
        TUnidadeTrabalho u{TUnidadeTrabalho::TAoLado{}};
        EXPECT_EQ(wScript({"insert into TESTE_FUNDO (BDCODIGO, BDNOME) values (71, 'S')",
                           "update TESTE_FUNDO set BDNOME = 'T' where BDCODIGO = 71"}),
                  "");
        EXPECT_TRUE(TConexaoQDR::ConfirmacaoPendente()) << "the script did not wait";
        u.Confirmar();
    }
    GravaAoFundoLento("update TESTE_FUNDO set BDNOME = 'A' where BDCODIGO = 1");
    {
        TUnidadeTrabalho u{TUnidadeTrabalho::TAoLado{}};
        EXPECT_EQ(wScript({"insert into TESTE_FUNDO (BDCODIGO, BDNOME) values (72, 'S')",
                           "update TESTE_FUNDO set BDNOME = BDNOME || 'B' where BDCODIGO = 1"}),
                  "");
        u.Confirmar();
    }
    EXPECT_EQ(Valor("select list(BDNOME, '.') from (select BDNOME from TESTE_FUNDO where BDCODIGO in (1, 71, 72) "
                    "order by BDCODIGO)")
                  .AsString(),
              "AB.T.S");
    EXPECT_EQ(FConfirmadas, 2);
    EXPECT_EQ(FDesfeitas, 0);
}

TEST_F(ConfirmacaoAoFundo, FecharEsperaOFimDoQueFoiEntregue) {
    GravaAoFundo(30);
    GravaAoFundo(31);  // its first write waited for the one before
    TConexaoQDR::Fechar();
    EXPECT_EQ(FConfirmadas, 2);
    TConexaoQDR::Abrir(Banco());
    EXPECT_EQ(Qtd(30), 1);
    EXPECT_EQ(Qtd(31), 1);
    // A refused one is undone; closing does not raise, and the next connection starts clean.
    GravaAoFundo(32, true);
    EXPECT_NO_THROW(TConexaoQDR::Fechar());
    EXPECT_EQ(FDesfeitas, 1);
    TConexaoQDR::Abrir(Banco());
    EXPECT_EQ(Qtd(32), 0);
    EXPECT_NO_THROW(TConexaoQDR::AguardarConfirmacao());
}

}  // namespace

// A run's group of locks, started on one attachment, takes its next lock there after the
// statements moved to the other one with a commit handed over (a follow-up run of another kind
// nested in a worker's storing): the group's transaction belongs to its own attachment.
TEST_F(ConfirmacaoAoFundo, TravaNovaDoGrupoDepoisDaTrocaDeConexao) {
    TTravasBanco wGrupo;
    ASSERT_TRUE(wGrupo.Adquirir("teste.fundo.1", 0));
    const int64_t wAntes = Valor("select current_connection from RDB$DATABASE").AsInt64();
    GravaAoFundo(20);
    ASSERT_NE(Valor("select current_connection from RDB$DATABASE").AsInt64(), wAntes);
    EXPECT_TRUE(wGrupo.Adquirir("teste.fundo.2", 0));
    EXPECT_EQ(FConfirmadas, 1) << "the commit before ended first";
    EXPECT_EQ(Qtd(20), 1);
    // The statements go on where they were, and both locks go with the group.
    EXPECT_NE(Valor("select current_connection from RDB$DATABASE").AsInt64(), wAntes);
    wGrupo.Liberar();
    TTravasBanco wOutro;
    EXPECT_TRUE(wOutro.Adquirir("teste.fundo.1", 0));
    EXPECT_TRUE(wOutro.Adquirir("teste.fundo.2", 0));
}
