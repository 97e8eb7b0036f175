// Statement helpers common to the test-row builders.
#include "SQLTeste.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uConexaoQDR.h"

void ExecutarSQL(const std::string& prSQL, const std::vector<Variant>& prParametros) {
    std::unique_ptr<TSQLMGR> wQuery(TSQLMGR::CreateMgr(nullptr));
    wQuery->CommandTextParams(prSQL, prParametros, eaExecute);
}

int ReferenciaDe(TDateTime prData) {
    if (!(prData > 0)) return 0;
    int wAno, wMes, wDia;
    DecodeDate(prData, wAno, wMes, wDia);
    return wAno * 100 + wMes;
}

namespace {
void RefazerConexao();

// The commit of a transaction that stores an event row whose prColuna is prValor is refused.
void RecusarConfirmacaoDoEvento(const std::string& prColuna, int prValor) {
    ExecutarSQL("create exception EX_TESTE_RODADA 'confirmação recusada pelo teste'");
    ExecutarSQL(
        "create trigger TR_TESTE_RODADA_ARQ for KRH_ESOCIAL_TARQUIVO after insert as declare x integer; begin if "
        "(new." +
        prColuna + " = " + std::to_string(prValor) +
        ") then x = rdb$set_context('USER_TRANSACTION', 'DORVA_RECUSAR', '1'); end");
    ExecutarSQL(
        "create trigger TR_TESTE_RODADA on transaction commit as begin if (rdb$get_context('USER_TRANSACTION', "
        "'DORVA_RECUSAR') = '1') then exception EX_TESTE_RODADA; end");
    RefazerConexao();
}

// An attachment loads the database's commit triggers when it is made: those the run has
// already (the second one, made at a commit handed to a task thread) are made again.
void RefazerConexao() {
    const std::string wBanco = TConexaoQDR::Banco();
    TConexaoQDR::Fechar();
    TConexaoQDR::Abrir(wBanco);
}
}  // namespace

void RecusarConfirmacaoDoColaborador(int prColaborador) {
    RecusarConfirmacaoDoEvento("BDCODCOL", prColaborador);
}

void RecusarConfirmacaoDaEmpresa(int prEmpresa) {
    RecusarConfirmacaoDoEvento("BDCODEMP", prEmpresa);
}

void DeixarDeRecusarConfirmacao() {
    ExecutarSQL("drop trigger TR_TESTE_RODADA");
    RefazerConexao();
}

void AnotarEventosEscritos() {
    ExecutarSQL("create table TESTE_ESCRITAS (BDCODEMP integer, BDCODCOL integer)");
    ExecutarSQL(
        "create trigger TR_TESTE_ESCRITAS for KRH_ESOCIAL_TARQUIVO after insert as begin in autonomous transaction "
        "do insert into TESTE_ESCRITAS values (new.BDCODEMP, new.BDCODCOL); end");
}

std::string EmpresasDosEventosEscritos() {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText("select list(BDCODEMP) as L from (select BDCODEMP from TESTE_ESCRITAS order by 1)", eaNone);
    return q->FN("L").AsString();
}

std::string ColaboradoresDosEventosEscritos() {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText("select list(BDCODCOL) as L from (select BDCODCOL from TESTE_ESCRITAS order by 1)", eaNone);
    return q->FN("L").AsString();
}

std::string EventosPorEmpresa(int prTipo, int prEmpresas) {
    std::string w;
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    for (int e = 1; e <= prEmpresas; ++e) {
        q->CommandTextParams("select count(*) as N from KRH_ESOCIAL_TARQUIVO where BDCODEMP = ? and BDCODTIPO = ?",
                             {Variant(e), Variant(prTipo)}, eaNone);
        w += q->FN("N").AsString();
    }
    return w;
}

std::string FalhaDaRodada(const std::function<void()>& prRodar) {
    try {
        prRodar();
    } catch (const Exception& e) {
        return e.Message();
    }
    return "";
}

void ConfereRecusaNaRodadaDeCinco(int prTipo, const std::string& prCodigo,
                                  const std::function<int(std::string&)>& prRodar) {
    RecusarConfirmacaoDoColaborador(3);
    AnotarEventosEscritos();
    const auto wGravados = [prTipo] {
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        q->CommandTextParams(
            "select list(BDCODCOL) as L from (select BDCODCOL from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ? order by "
            "BDCODCOL)",
            {Variant(prTipo)}, eaNone);
        return q->FN("L").AsString();
    };
    std::string wFalha;
    EXPECT_EQ(prRodar(wFalha), 2);
    EXPECT_NE(wFalha.find("Não foi possível gravar o evento " + prCodigo + " do trabalhador 3 - TRABALHADOR 3"),
              std::string::npos)
        << wFalha;
    EXPECT_NE(wFalha.find("confirmação recusada pelo teste"), std::string::npos) << wFalha;
    EXPECT_EQ(ColaboradoresDosEventosEscritos(), "1,2,3,4");
    EXPECT_EQ(wGravados(), "1,2");
    DeixarDeRecusarConfirmacao();
    EXPECT_EQ(prRodar(wFalha), 3);
    EXPECT_EQ(wFalha, "");
    EXPECT_EQ(wGravados(), "1,2,3,4,5");
}
