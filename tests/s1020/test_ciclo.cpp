// The S-1020 run through its table driver: the company's tax unit included, a second run
// with nothing changed storing nothing, an alteration once the event was integrated, an
// exclusion; the code made up and written back once; each company's commit beside the next.
#include <gtest/gtest.h>

#include "DadosEmpregadorTeste.h"
#include "LotacaoTeste.h"
#include "ProcessoJudAdmTeste.h"
#include "SQLTeste.h"

namespace {

class CicloLotacao : public TesteLotacao {};

bool Contem(const std::string& prTexto, const std::string& prParte) {
    return prTexto.find(prParte) != std::string::npos;
}

TEST_F(CicloLotacao, InclusaoSegundaExecucaoSemMudancaAlteracaoEExclusao) {
    EmpresaLotacao(45);
    Executar(45, 202403);
    auto wLinhas = Linhas(45);
    ASSERT_EQ(wLinhas.size(), 1u);
    const std::string wDoc = wLinhas[0].Documento;
    EXPECT_EQ(wLinhas[0].Chave, "S1020_45_QDRDV000123MATRIZ000045_201801");
    EXPECT_EQ(wLinhas[0].Referencia, 201801);
    EXPECT_TRUE(Contem(wDoc,
                       "<inclusao><ideLotacao><codLotacao>QDRDV000123MATRIZ000045</codLotacao>"
                       "<iniValid>2018-01</iniValid></ideLotacao>"))
        << wDoc;
    EXPECT_TRUE(Contem(wDoc,
                       "<tpLotacao>01</tpLotacao><fpasLotacao><fpas>515</fpas><codTercs>1001</codTercs>"
                       "</fpasLotacao>"))
        << wDoc;

    // Nothing changed: nothing more is stored.
    Executar(45, 202403);
    EXPECT_EQ(Linhas(45).size(), 1u);

    // The event was integrated and the FPAS changed: an alteration.
    Executar("update KRH_ESOCIAL_TARQUIVO set BDSTATUS = 2, BDRECIBO = '1.2.0000000000000000001'");
    Executar("update KRH_BASE_TFPAS_TERCEIROS set BDCODFPAS = 507 where BDCODFPASTERC = 1");
    Executar(45, 202403);
    wLinhas = Linhas(45);
    ASSERT_EQ(wLinhas.size(), 2u);
    EXPECT_TRUE(Contem(wLinhas[1].Documento, "<alteracao><ideLotacao><codLotacao>QDRDV000123MATRIZ000045"))
        << wLinhas[1].Documento;
    EXPECT_TRUE(Contem(wLinhas[1].Documento, "<fpas>507</fpas>")) << wLinhas[1].Documento;

    // Exclusion of the month's tax unit.
    Executar(45, 201801, true);
    wLinhas = Linhas(45);
    ASSERT_EQ(wLinhas.size(), 3u);
    EXPECT_TRUE(Contem(wLinhas[2].Documento,
                       "<exclusao><ideLotacao><codLotacao>QDRDV000123MATRIZ000045"
                       "</codLotacao><iniValid>2018-01</iniValid></ideLotacao></exclusao>"))
        << wLinhas[2].Documento;
}

}  // namespace

namespace {

// The code is made up once and written back once: a later run finds it in the registration
// and leaves the row untouched.
TEST_F(CicloLotacao, CodigoInventadoGravadoUmaVezNoCadastro) {
    EmpresaLotacao(45);
    Executar("create table T_ALTERACOES_EMPRESA (BDCODEMP integer)");
    Executar(
        "create trigger T_CONTA_ALTERACOES for TEMPRESAS after update as begin "
        "insert into T_ALTERACOES_EMPRESA values (new.BDCODEMP); end");
    EXPECT_EQ(CodLotacaoGravado(45), "");
    Executar(45, 202403);
    EXPECT_EQ(CodLotacaoGravado(45), "QDRDV000123MATRIZ000045");
    EXPECT_EQ(Valor("select count(*) from T_ALTERACOES_EMPRESA").AsInteger(), 1);
    Executar(45, 202403);
    Executar(45, 202403);
    EXPECT_EQ(Valor("select count(*) from T_ALTERACOES_EMPRESA").AsInteger(), 1);
    EXPECT_EQ(TevtTabLotacaoDorva::GetCodLocacaoEmpresa("45"), "QDRDV000123MATRIZ000045");
    EXPECT_EQ(TevtTabLotacaoDorva::GetCodLocacaoEmpresa("46"), "");
    EXPECT_THROW(TevtTabLotacaoDorva::GetCodLocacaoEmpresa("45 or 1=1"), EConvertError);
}

// A registration that holds a code keeps it, quotes included, and the event carries it.
TEST_F(CicloLotacao, CodigoDoCadastroPrevaleceEChegaAoSQLCitado) {
    EmpresaLotacao(45);
    Executar("update TEMPRESAS set BDCODLOTACAO = 'LOT''45' where BDCODEMP = 45");
    Executar(45, 202403);
    EXPECT_EQ(CodLotacaoGravado(45), "LOT'45");
    const auto wLinhas = Linhas(45);
    ASSERT_EQ(wLinhas.size(), 1u);
    EXPECT_TRUE(Contem(wLinhas[0].Documento, "<codLotacao>LOT&apos;45</codLotacao>") ||
                Contem(wLinhas[0].Documento, "<codLotacao>LOT'45</codLotacao>"))
        << wLinhas[0].Documento;
}

// Whether a branch needs a unit of its own: the decision writes or clears its code.
TEST_F(CicloLotacao, FilialComOuSemLotacaoPropria) {
    struct TCaso {
        const char* Id;
        int FpasFilial;
        int FpasTercFilial;  // 1 = the head office's funds row
        int SituacaoMatriz;
        bool Exporta;
        const char* Codigo;
    };
    const TCaso wCasos[] = {
        {"mesmo-fpas-e-terceiros", 515, 1, 1, false, ""},
        {"fpas-diferente", 507, 2, 1, true, "QDRDV000123FILIAL000002"},
        {"terceiros-diferentes", 515, 3, 1, true, "QDRDV000123FILIAL000002"},
        {"matriz-inativa", 515, 1, 0, true, "QDRDV000123FILIAL000002"},
    };
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        for (const char* t : {"KRH_ESOCIAL_TARQUIVO_XML", "KRH_ESOCIAL_TARQUIVO", "KRHF_BASE_TEMPGPS",
                              "KRHF_BASE_TEMPESOCIAL", "KRH_BASE_TFPAS_TERCEIROS", "KRH_BASE_TTERCEIROS",
                              "KRH_ESOCIAL_TFASEAMENTO", "TEMPRESAS_REF", "TEMPRESAS"})
            Executar(std::string("delete from ") + t);
        EmpresaLotacao(1);
        Executar("update TEMPRESAS set BDSITUACAOESOCIAL = ? where BDCODEMP = 1", {Variant(c.SituacaoMatriz)});
        EmpresaLotacao(2, 1, c.FpasFilial, c.FpasTercFilial);
        // A code left by an earlier setting is cleared when the branch no longer needs it.
        Executar("update TEMPRESAS set BDCODLOTACAO = 'QDRDV000123FILIAL000002' where BDCODEMP = 2");
        Executar(2, 202403);
        EXPECT_EQ(Linhas(2).size(), c.Exporta ? 1u : 0u);
        EXPECT_EQ(CodLotacaoGravado(2), c.Codigo);
    }
}

// The type and other-entities code follow the company's tax classification.
TEST_F(CicloLotacao, TipoETerceirosPelaClassificacaoTributaria) {
    struct TCaso {
        const char* Id;
        int ClaTri;
        const char* Trecho;
    };
    const TCaso wCasos[] = {
        {"classificacao-99", 99, "<tpLotacao>01</tpLotacao><fpasLotacao><fpas>515</fpas><codTercs>1001</codTercs>"},
        {"simples-1", 1, "<tpLotacao>01</tpLotacao><fpasLotacao><fpas>515</fpas><codTercs>0000</codTercs>"},
        {"simples-4", 4, "<codTercs>0000</codTercs>"},
        {"classificacao-21", 21, "<tpLotacao>21</tpLotacao>"},
        {"classificacao-22", 22, "<tpLotacao>21</tpLotacao>"},
    };
    int wEmpresa = 10;
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        ++wEmpresa;
        EmpresaLotacao(wEmpresa, 0, 515, 1, c.ClaTri);
        Executar(wEmpresa, 202403);
        const auto wLinhas = Linhas(wEmpresa);
        ASSERT_EQ(wLinhas.size(), 1u);
        EXPECT_TRUE(Contem(wLinhas[0].Documento, c.Trecho)) << wLinhas[0].Documento;
    }
}

// Suspended other entities: one group per entity and item, and the suspended code the union
// of the entities, so that an entity two items suspend counts once.
TEST_F(CicloLotacao, TerceirosSuspensosPorProcesso) {
    struct TCaso {
        const char* Id;
        std::vector<std::vector<const char*>> Itens;  // the flags of each item
        const char* Susp;
        std::vector<const char*> Codigos;
    };
    const TCaso wCasos[] = {
        {"senai-e-sesi", {{"BDSENAI", "BDSESI"}}, "0012", {"0004", "0008"}},
        {"senai-em-dois-itens", {{"BDSENAI"}, {"BDSENAI"}}, "0004", {"0004", "0004"}},
        {"salario-educacao-e-sescoop", {{"BDSALEDUC"}, {"BDSESCOPP"}}, "4097", {"0001", "4096"}},
    };
    int wEmpresa = 20;
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        ++wEmpresa;
        EmpresaLotacao(wEmpresa);
        auto wProc = ProcessoJudAdm(wEmpresa, 1).Vigencia(201701);
        for (size_t i = 0; i < c.Itens.size(); ++i) wProc.Item(3, 0, static_cast<int>(i) + 1);
        wProc.Criar();
        for (size_t i = 0; i < c.Itens.size(); ++i)
            for (const char* f : c.Itens[i])
                Executar(std::string("update TPROCESSO_JUDADM_ITEM set ") + f +
                             " = 'TRUE' where BDCODEMP = ? and BDCODITEMPROC = ?",
                         {Variant(wEmpresa), Variant(static_cast<int>(i) + 1)});
        Executar(wEmpresa, 202403);
        const auto wLinhas = Linhas(wEmpresa);
        ASSERT_EQ(wLinhas.size(), 1u);
        const std::string& d = wLinhas[0].Documento;
        EXPECT_TRUE(Contem(d, std::string("<codTercsSusp>") + c.Susp + "</codTercsSusp>")) << d;
        size_t wPos = 0;
        for (const char* wCod : c.Codigos) {
            wPos = d.find(std::string("<procJudTerceiro><codTerc>") + wCod + "</codTerc>", wPos);
            ASSERT_NE(wPos, std::string::npos) << wCod << "\n" << d;
            ++wPos;
        }
    }
}

// Each unit of a run starts empty: the partnership after a company with suspensions carries
// none of them.
TEST_F(CicloLotacao, CadaLinhaComecaSemDadosDaAnterior) {
    EmpresaLotacao(1);
    EmpresaLotacao(3);
    Executar("insert into TEMPRESAS_SCP (BDCODEMP, BDCODEMPSCP) values (1, 3)");
    ProcessoJudAdm(1, 1).Vigencia(201701).Item(3, 0, 9).Criar();
    Executar("update TPROCESSO_JUDADM_ITEM set BDSENAI = 'TRUE' where BDCODEMP = 1");
    auto g = Executar(1, 202403);
    const auto wEmpresa = Linhas(1);
    const auto wScp = Linhas(3);
    ASSERT_EQ(wEmpresa.size(), 1u);
    ASSERT_EQ(wScp.size(), 1u);
    EXPECT_TRUE(Contem(wEmpresa[0].Documento, "<codTercsSusp>0004</codTercsSusp>"));
    EXPECT_FALSE(Contem(wScp[0].Documento, "codTercsSusp")) << wScp[0].Documento;
    EXPECT_FALSE(Contem(wScp[0].Documento, "procJudTerceiro")) << wScp[0].Documento;
    EXPECT_TRUE(g->ListaSusp().empty());
    EXPECT_EQ(g->RefFimSuspensao(), 0);
}

// The exclusion takes the month's S-1020 row, never a newer row of another kind.
TEST_F(CicloLotacao, ExclusaoSoConsideraLinhasDoS1020) {
    EmpresaLotacao(45);
    Executar(45, 202403);
    ASSERT_EQ(Linhas(45).size(), 1u);
    Executar(
        "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODTIPO, BDSTATUS, BDREFARQ, BDCODCENTRO, "
        "BDCODTPCC) values (9000, 45, 2, 2, 201801, 3, 4)");
    Executar(45, 201801, true);
    const auto wLinhas = Linhas(45);
    ASSERT_EQ(wLinhas.size(), 2u);
    EXPECT_TRUE(Contem(wLinhas[1].Documento, "<exclusao>")) << wLinhas[1].Documento;
    // the unit of the company, not of the other kind's service taker
    EXPECT_EQ(Valor("select coalesce(BDCODTPCC, 0) from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 45 and BDCODIGO = ?",
                    {Variant(wLinhas[1].Codigo)})
                  .AsInteger(),
              0);
}

// One run for every company: each active company gets its unit.
TEST_F(CicloLotacao, TodasAsEmpresas) {
    EmpresaLotacao(1);
    EmpresaLotacao(2, 0, 507, 2);
    Executar(0, 202403);
    EXPECT_EQ(Linhas(1).size(), 1u);
    EXPECT_EQ(Linhas(2).size(), 1u);
    EXPECT_EQ(CodLotacaoGravado(2), "QDRDV000123MATRIZ000002");
}

// Each company's unit commits while the next company's row is read and stored: one refused
// mid-run loses that event and the one written beside it with its code written back, ends the
// run naming it, and the next run stores the rest.
TEST_F(CicloLotacao, CommitRecusadoNoMeioDaRodadaEncerraARodadaNomeandoOEvento) {
    for (int e = 1; e <= 5; ++e) EmpresaLotacao(e);
    RecusarConfirmacaoDaEmpresa(3);
    AnotarEventosEscritos();
    const std::string wFalha = FalhaDaRodada([this] { Executar(0, 202403); });
    EXPECT_TRUE(Contem(wFalha, "Não foi possível gravar o evento S-1020 de chave S1020_3_")) << wFalha;
    EXPECT_TRUE(Contem(wFalha, "confirmação recusada pelo teste")) << wFalha;
    EXPECT_EQ(EventosPorEmpresa(taesS1020TabLotacao, 5), "11000");
    // The fourth company's event was written beside the third's commit, not after it.
    EXPECT_EQ(EmpresasDosEventosEscritos(), "1,2,3,4");
    EXPECT_EQ(CodLotacaoGravado(2), "QDRDV000123MATRIZ000002");
    EXPECT_EQ(CodLotacaoGravado(3), "");
    EXPECT_EQ(CodLotacaoGravado(4), "");
    Executar("drop trigger TR_TESTE_RODADA");
    Executar(0, 202403);
    EXPECT_EQ(EventosPorEmpresa(taesS1020TabLotacao, 5), "11111");
    EXPECT_EQ(CodLotacaoGravado(4), "QDRDV000123MATRIZ000004");
}

}  // namespace

namespace {

// The code of each kind of unit, made up when the registration holds none.
TEST_F(CicloLotacao, CodigoPorTipoDeUnidade) {
    EmpresaLotacao(45);
    EmpresaLotacao(46, 45);
    Executar("insert into KRH_BASE_TCUSTOM (BDCODCENTRO, BDCODTPCC) values (2, 7)");
    Executar("insert into KRH_BASE_TCUSTOM (BDCODCENTRO, BDCODTPCC, BDCODLOTACAO) values (2, 8, 'TOMADOR8')");
    struct TCaso {
        const char* Id;
        int Empresa, Centro, Tomador;
        const char* Codigo;
    };
    const TCaso wCasos[] = {
        {"empresa", 45, 0, 0, "QDRDV000123MATRIZ000045"},
        {"filial", 46, 0, 0, "QDRDV000123FILIAL000046"},
        {"tomador-sem-codigo", 45, 2, 7, "ZQ000123PLANO0000020000000007"},
        {"tomador-com-codigo", 45, 2, 8, "TOMADOR8"},
    };
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        TevtTabLotacaoDorva g(nullptr);
        g.SetCodigoEmpresa(c.Empresa);
        g.SetCodCentroCusto(c.Centro);
        g.SetCodTpcc(c.Tomador);
        g.SetDataEvento(Mes(202403));
        g.SetSQLEmpregador();
        EXPECT_EQ(g.GetCodLotacao(), c.Codigo);
        EXPECT_EQ(g.GetInfoChave(), std::string("_") + c.Codigo);
    }
}

}  // namespace
