// A history row of a worker deleted on a registration screen: the admission-family events that
// carried it are excluded by an S-3000 (sent), deleted (never sent), marked excluded before
// sending (waiting to be excluded) or generated again by the real generator of their kind, all
// in one unit of work.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "BancoTeste.h"
#include "ConstrutoresEventos.h"
#include "RegeneracaoRealTeste.h"
#include "uevtExclusaoDorva.h"

namespace {

int C(TTipoArquivoeSocial t) {
    return static_cast<int>(t);
}

class ExclusaoColaborador : public TesteRegeneracaoReal {
protected:
    ExclusaoColaborador() : FExclusao(taesS3000Exclusao, &TevtExclusaoDorva::Criar) {}
    void TabelasDoCaso() override {}
    void SegundoTrabalhador() override {}

    static int Codigo(int prCol, TTipoArquivoeSocial prTipo) {
        return Valor(
                   "select max(BDCODIGO) from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1 and BDCODCOL = ? and "
                   "BDCODTIPO = ?",
                   {Variant(prCol), Variant(C(prTipo))})
            .AsInteger();
    }
    static Variant Coluna(const std::string& prColuna, int prCodigo) {
        return Valor("select " + prColuna + " from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1 and BDCODIGO = ?",
                     {Variant(prCodigo)});
    }
    static Variant Historico(const std::string& prColuna, int prCodigo) {
        return Valor("select " + prColuna + " from KRH_ESOCIAL_TCOLABORADOR where BDCODEMP = 1 and BDCODIGO = ?",
                     {Variant(prCodigo)});
    }
    // The history keys an event carried, set to the case's values.
    static void DefineHistorico(int prCodigo, int prRefCol, TDateTime prDataCol) {
        ExecutarSQL(
            "update KRH_ESOCIAL_TCOLABORADOR set BDREFCOL = ?, BDREFST = null, BDDATACOL = ?, BDDATAENTRADA = null, "
            "BDDATACONTRATO = null where BDCODEMP = 1 and BDCODIGO = ?",
            {prRefCol > 0 ? Variant(prRefCol) : Variant::Null(),
             prDataCol > 0 ? Variant::FromDate(prDataCol) : Variant::Null(), Variant(prCodigo)});
    }
    static int QtdExclusoesDe(int prCodigo) {
        return Valor(
                   "select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1 and BDCODTIPO = ? and "
                   "BDEVTEXCLUIDO = ?",
                   {Variant(C(taesS3000Exclusao)), Variant(prCodigo)})
            .AsInteger();
    }
    // The registration screen's call after the row dated prData was deleted.
    void ExcluirHistorico(int prTela, int prCol, TDateTime prData) {
        std::unique_ptr<TevtPadraoQDR> g(TTabelaEventoseSocial::CriarGerador(taesS2200Admissao, &FDono));
        g->SetCodigoEmpresa(1);
        g->SetCodigoColaborador(prCol);
        g->SetDataEvento(prData);
        g->SetInconsistencia(&FLista);
        g->ExecuteExclusaoColCon(prTela);
    }

    TTabelaEventoseSocial::TRegistroTemporario FExclusao;
};

// The admission's own registration row deleted (screen 2201, its month): by the admission's
// status, an S-3000, a deletion, or only the mark excluded-before-sending.
TEST_F(ExclusaoColaborador, LinhaDaAdmissaoApagadaPorSituacao) {
    enum TEsperado { S3000, Apagada };
    struct TCaso {
        const char* Id;
        int Col;
        int Status;
        TEsperado Esperado;
    };
    const TCaso wCasos[] = {
        {"integrada", 1, 2, S3000},
        {"a enviar", 2, 0, Apagada},
    };
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        Gerar(taesS2200Admissao, c.Col, cAdmissao);
        const int wAdm = Codigo(c.Col, taesS2200Admissao);
        ASSERT_GT(wAdm, 0) << Mensagens();
        if (c.Status == 2) AdmissaoAceita(c.Col);
        DefineHistorico(wAdm, 202402, 0);
        ExcluirHistorico(2201, c.Col, cAdmissao);
        switch (c.Esperado) {
            case S3000:
                EXPECT_EQ(QtdExclusoesDe(wAdm), 1) << Mensagens();
                EXPECT_EQ(Coluna("BDSTATUS", wAdm).AsInteger(), 2);
                break;
            case Apagada:
                EXPECT_TRUE(Coluna("BDSTATUS", wAdm).IsNull());
                EXPECT_EQ(QtdExclusoesDe(wAdm), 0);
                break;
        }
    }
}

// A third party of the same code as the worker, whose integrated S-2300 recorded the same
// month: the worker's deleted row excludes the worker's admission and never the third party's event.
TEST_F(ExclusaoColaborador, TerceiroDeMesmoCodigoFicaDeFora) {
    Gerar(taesS2200Admissao, 1, cAdmissao);
    AdmissaoAceita(1);
    const int wAdm = Codigo(1, taesS2200Admissao);
    DefineHistorico(wAdm, 202402, 0);
    const int wTsv = EventoArquivo(1)
                         .Tipo(taesS2300TSVInicio)
                         .Chave("S2300_1_63145725070_15022024")
                         .Colaborador(1)
                         .Status(2)
                         .Recibo("1.1.0000000000000000088")
                         .Referencia(202402)
                         .DataEvento(EncodeDate(2024, 2, 15))
                         .Criar();
    ExecutarSQL("update KRH_ESOCIAL_TARQUIVO set BDCODTER = 1 where BDCODIGO = ?", {Variant(wTsv)});
    ExecutarSQL(
        "insert into KRH_ESOCIAL_TCOLABORADOR (BDCODIGO, BDCODEMP, BDCODCOL, BDREFCOL) values (?, 1, 1, 202402)",
        {Variant(wTsv)});
    ExcluirHistorico(2201, 1, cAdmissao);
    EXPECT_EQ(QtdExclusoesDe(wAdm), 1) << Mensagens();
    EXPECT_EQ(QtdExclusoesDe(wTsv), 0) << Mensagens();
    EXPECT_EQ(Coluna("BDSTATUS", wTsv).AsInteger(), 2);
}

TEST_F(ExclusaoColaborador, AguardandoExclusaoSoViraExcluidaAntesDoEnvio) {
    Gerar(taesS2200Admissao, 1, cAdmissao);
    const int wAdm = Codigo(1, taesS2200Admissao);
    ExecutarSQL("update KRH_ESOCIAL_TARQUIVO set BDSTATUS = 4 where BDCODIGO = ?", {Variant(wAdm)});
    DefineHistorico(wAdm, 202402, 0);
    ExcluirHistorico(2201, 1, cAdmissao);
    EXPECT_EQ(Coluna("BDSTATUS", wAdm).AsInteger(), 5);
    EXPECT_EQ(QtdExclusoesDe(wAdm), 0);
}

// A dated registration row that a later contract change carried (not its own date) deleted
// (screen 2211): the change is generated again from the history that remains, and its stored
// history keys are those of the regenerated event; the admission is left alone.
TEST_F(ExclusaoColaborador, LinhaDeAlteracaoApagadaRegeraAsAlteracoesPosteriores) {
    Gerar(taesS2200Admissao, 1, cAdmissao);
    AdmissaoAceita(1);
    Gerar(taesS2206AltContratual, 1, cAlteracao);
    const int wAdm = Codigo(1, taesS2200Admissao);
    const int wAlt = Codigo(1, taesS2206AltContratual);
    ASSERT_GT(wAlt, 0) << Mensagens();
    const TDateTime wApagada = EncodeDate(2024, 2, 20);
    DefineHistorico(wAlt, 202402, wApagada);
    DefineHistorico(wAdm, 202402, 0);
    ExecutarSQL("update KRH_ESOCIAL_TARQUIVO set BDSTATUS = 2, BDRECIBO = '1.1.0000000000000000077' where BDCODIGO = ?",
                {Variant(wAlt)});
    ExcluirHistorico(2211, 1, wApagada);
    EXPECT_EQ(QtdExclusoesDe(wAlt), 0) << Mensagens();
    EXPECT_EQ(QtdExclusoesDe(wAdm), 0);
    EXPECT_EQ(Coluna("BDSTATUS", wAlt).AsInteger(), 2);
    // The regeneration stored again, under the change's code, what the change carries now.
    EXPECT_FALSE(Historico("BDDATACOL", wAlt).IsNull());
    EXPECT_NE(DateOf(Historico("BDDATACOL", wAlt).AsDateTime()), wApagada);
}

// The same row as the change's own date: the row was the change's only reason, it is excluded.
TEST_F(ExclusaoColaborador, LinhaDaPropriaAlteracaoApagadaExcluiAAlteracao) {
    Gerar(taesS2200Admissao, 1, cAdmissao);
    AdmissaoAceita(1);
    Gerar(taesS2206AltContratual, 1, cAlteracao);
    const int wAlt = Codigo(1, taesS2206AltContratual);
    DefineHistorico(wAlt, 202402, cAlteracao);
    ExecutarSQL("update KRH_ESOCIAL_TARQUIVO set BDSTATUS = 2, BDRECIBO = '1.1.0000000000000000077' where BDCODIGO = ?",
                {Variant(wAlt)});
    ExcluirHistorico(2211, 1, cAlteracao);
    EXPECT_EQ(QtdExclusoesDe(wAlt), 1) << Mensagens();
}

// A candidate whose event an integrated later row refers to is never selected; a screen that
// needs the deleted row's date refuses to run without one, changing nothing.
TEST_F(ExclusaoColaborador, ReferidoPorIntegradoNaoESelecionadoESemDataRecusa) {
    Gerar(taesS2200Admissao, 1, cAdmissao);
    AdmissaoAceita(1);
    const int wAdm = Codigo(1, taesS2200Admissao);
    DefineHistorico(wAdm, 202402, 0);
    EventoArquivo(1)
        .Tipo(taesS2200Admissao)
        .Colaborador(1)
        .Status(2)
        .Recibo("1.1.0000000000000000099")
        .EventoVinc(wAdm)
        .Criar();
    ExcluirHistorico(2201, 1, cAdmissao);
    EXPECT_EQ(QtdExclusoesDe(wAdm), 0);
    EXPECT_EQ(Coluna("BDSTATUS", wAdm).AsInteger(), 2);
    EXPECT_THROW(ExcluirHistorico(2213, 1, 0), Exception);
}

// A dependant's row deleted (screen 2202): the deleted dependant's own reference decides, in
// whatever order the others come: excluded when no other dependant of the event shares that
// month, generated again when one does.
TEST_F(ExclusaoColaborador, DependenteApagadoDecidePelaPropriaReferencia) {
    struct TCaso {
        const char* Id;
        int Col;
        int RefOutro;  // the other dependant's reference on the event
        bool Exclui;
    };
    const TCaso wCasos[] = {{"outro de outro mês", 1, 202403, true}, {"outro do mesmo mês", 2, 202402, false}};
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        Gerar(taesS2200Admissao, c.Col, cAdmissao);
        AdmissaoAceita(c.Col);
        const int wAdm = Codigo(c.Col, taesS2200Admissao);
        DefineHistorico(wAdm, 202401, 0);
        ExecutarSQL("delete from KRH_ESOCIAL_TDEPENDENTE where BDCODIGO = ?", {Variant(wAdm)});
        // The deleted dependant (5) and another one (3), who sorts first.
        for (const auto& [wDpn, wRef] : {std::pair<int, int>{5, 202402}, {3, c.RefOutro}})
            ExecutarSQL(
                "insert into KRH_ESOCIAL_TDEPENDENTE (BDCODIGO, BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN) values (?, 1, "
                "?, ?, ?)",
                {Variant(wAdm), Variant(c.Col), Variant(wDpn), Variant(wRef)});
        std::unique_ptr<TevtPadraoQDR> g(TTabelaEventoseSocial::CriarGerador(taesS2200Admissao, &FDono));
        g->SetCodigoEmpresa(1);
        g->SetCodigoColaborador(c.Col);
        g->SetCodigoDependente(5);
        g->SetDataEvento(cAdmissao);
        g->SetInconsistencia(&FLista);
        g->ExecuteExclusaoColCon(2202);
        EXPECT_EQ(QtdExclusoesDe(wAdm), c.Exclui ? 1 : 0) << Mensagens();
    }
}

// A contract row deleted (screen 2213) on the day the integrated admission carried as its
// contract date: the admission is excluded, unless the screen's switch keeps the admission.
TEST_F(ExclusaoColaborador, ContratoApagadoExcluiAAdmissaoSalvoOInterruptor) {
    struct TCaso {
        const char* Id;
        int Col;
        bool ManterAdmissao;
        int Exclusoes;
    };
    const TCaso wCasos[] = {{"exclui a admissão", 1, false, 1}, {"mantém a admissão", 2, true, 0}};
    const TDateTime wContrato = EncodeDate(2024, 2, 10);
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        Gerar(taesS2200Admissao, c.Col, cAdmissao);
        AdmissaoAceita(c.Col);
        const int wAdm = Codigo(c.Col, taesS2200Admissao);
        ASSERT_GT(wAdm, 0) << Mensagens();
        DefineHistorico(wAdm, 202401, 0);
        ExecutarSQL("update KRH_ESOCIAL_TCOLABORADOR set BDDATACONTRATO = ? where BDCODEMP = 1 and BDCODIGO = ?",
                    {Variant::FromDate(wContrato), Variant(wAdm)});
        ExecutarSQL("update KRH_ESOCIAL_TARQUIVO set BDDATAEVENTO = ? where BDCODEMP = 1 and BDCODIGO = ?",
                    {Variant::FromDate(wContrato), Variant(wAdm)});
        std::unique_ptr<TevtPadraoQDR> g(TTabelaEventoseSocial::CriarGerador(taesS2200Admissao, &FDono));
        g->SetCodigoEmpresa(1);
        g->SetCodigoColaborador(c.Col);
        g->SetDataEvento(wContrato);
        g->SetNaoExcluirAdmissao(c.ManterAdmissao);
        g->SetInconsistencia(&FLista);
        g->ExecuteExclusaoColCon(2213);
        EXPECT_EQ(QtdExclusoesDe(wAdm), c.Exclusoes) << Mensagens();
        EXPECT_EQ(Coluna("BDSTATUS", wAdm).AsInteger(), 2);
    }
}

TEST_F(ExclusaoColaborador, ColunaDeCadaTela) {
    EXPECT_EQ(TevtPadraoQDR::ColunaHistoricoDaTela(1007), "BDDATAENTRADA");
    EXPECT_EQ(TevtPadraoQDR::ColunaHistoricoDaTela(2202), "BDREFDPN");
    EXPECT_EQ(TevtPadraoQDR::ColunaHistoricoDaTela(2213), "BDDATACONTRATO");
    EXPECT_EQ(TevtPadraoQDR::ColunaHistoricoDaTela(5), "");
}

}  // namespace
