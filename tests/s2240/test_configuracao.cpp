// The auditor of the company's SST send configuration: which rules run by the kind of run and
// the owner's class; the option rules' findings; rule 447's error rows of workers whose
// condition starts before the SST start (a surname with an apostrophe included, the rule's own
// type, the earlier rows of the head office cleared).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CondicaoAmbientalTeste.h"
#include "ConstrutoresTrabalhador.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "TesteComContexto.h"
#include "uaudGeraIncManualDorva.h"

namespace {

class ConfiguracaoSST : public TesteComContexto {
protected:
    void SetUp() override {
        TesteComContexto::SetUp();
        ContextoHost().WP_REFERENCIA = 202403;
        EmpresaAdmissaoTeste();
        TAdmissaoTeste(1, 1).Nome("JOSÉ D'ÁVILA").Criar();
        TabelasSSTTeste();
        ConfiguracaoSSTTeste(1, 1);
        Executar("update KRH_EMP_ESOCIAL_TCONFIGSST set BDEXPINIESOCIAL2240 = 'TRUE' where BDCODEMP = 1");
        TCondicaoAmbientalTeste(1, 1, 1).Inicio(EncodeDate(2020, 5, 4)).Agente(RuidoTeste(1)).Criar();
    }
    static std::vector<int> Rodar(const std::string& prDono, TTipoInconformidade prTipo) {
        TComponent wTela(nullptr);
        wTela.SetClassName(prDono);
        TaudGeraIncManualDorva a(&wTela, nullptr);
        a.SetCodigoEmpresa(1);
        a.ExecuteInconformidade(prTipo);
        return a.RegrasExecutadas();
    }
    static int ContaAchados(int prRegra) {
        return Valor("select count(*) from KRH_ESOCIAL_INCONFORMIDADES where BDNUMEROINC = ?", {Variant(prRegra)})
            .AsInteger();
    }
};

struct TCasoDono {
    const char* Dono;
    TTipoInconformidade Tipo;
    std::vector<int> Regras;
};

TEST_F(ConfiguracaoSST, RegrasPeloTipoEPelaClasseDoDono) {
    const std::vector<int> o = {291, 292, 293, 294, 295, 296};
    auto Mais = [&o](std::vector<int> prResto) {
        std::vector<int> w = o;
        w.insert(w.end(), prResto.begin(), prResto.end());
        return w;
    };
    const TCasoDono cCasos[] = {
        {"TfrProcessoConfiguracaoEventoSST", tpConfigSSTTR, o},
        {"TfrProcessoAuditoreSocial", tpConfigSSTTR, Mais({448, 465, 289, 290})},
        {"TfrProcessoExportacaoInicialeSocial", tpConfigSSTTR, Mais({448, 465, 447})},
        {"TfrLancamentoCondAmbTrab", tpConfigSSTTR, Mais({465, 448})},
        {"TfrCadColaboradores", tpConfigSSTTR, Mais({447})},
        {"TfrProcessoConfiguracaoTreinamentoNR", tpConfigSSTTR, {289, 290}},
        {"TevtExpRiscoDorva", tpConfigSSTTR, {}},
        {"TfrCadEmpresas", tpPorEvento, {446}},
        {"TfrProcessoConfiguracaoEventoSST", tpPorEvento, {}},
        {"TfrProcessoAuditoreSocial", tpTotalizadores, {}},
    };
    for (const TCasoDono& c : cCasos) EXPECT_EQ(Rodar(c.Dono, c.Tipo), c.Regras) << c.Dono << " " << c.Tipo;
}

TEST_F(ConfiguracaoSST, OpcaoNaoGerarApontaSo296) {
    ConfiguracaoSSTTeste(1, 2);
    Rodar("TfrProcessoConfiguracaoEventoSST", tpConfigSSTTR);
    EXPECT_EQ(ContaAchados(296), 1);
    EXPECT_EQ(ContaAchados(295), 0);
    ConfiguracaoSSTTeste(1, 1);
    Rodar("TfrProcessoConfiguracaoEventoSST", tpConfigSSTTR);
    EXPECT_EQ(ContaAchados(296), 0);
}

// The worker's name reaches the row as a parameter: the apostrophe neither breaks the
// statement nor loses the row. The row takes rule 447's own type (1, error).
TEST_F(ConfiguracaoSST, Regra447GravaColaboradorComApostrofo) {
    Executar(
        "insert into KRH_ESOCIAL_ERRO_COL (BDCODMATRIZ, BDREFERENCIA, BDCPF, BDCODERRO, BDCODEMP, BDCODCOL) values (1, "
        "202110, '000.000.000-00', 447, 1, 99)");
    Rodar("TfrProcessoExportacaoInicialeSocial", tpConfigSSTTR);
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_ERRO_COL").AsInteger(), 1);
    EXPECT_EQ(Valor("select BDNOMCOL from KRH_ESOCIAL_ERRO_COL where BDCODERRO = 447").AsString(), "JOSÉ D'ÁVILA");
    EXPECT_EQ(Valor("select BDCODTIPO from KRH_ESOCIAL_ERRO_COL where BDCODERRO = 447").AsInteger(), 1);
    EXPECT_EQ(Valor("select BDCODMATRIZ from KRH_ESOCIAL_ERRO_COL where BDCODERRO = 447").AsInteger(), 1);
    EXPECT_EQ(Valor("select BDCODCOL from KRH_ESOCIAL_ERRO_COL where BDCODERRO = 447").AsInteger(), 1);
    EXPECT_EQ(ContaAchados(447), 1);
}

// Once the condition starts on time, the next run leaves no error row and clears the finding.
TEST_F(ConfiguracaoSST, Regra447LimpaQuandoCorrigido) {
    Rodar("TfrProcessoExportacaoInicialeSocial", tpConfigSSTTR);
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_ERRO_COL").AsInteger(), 1);
    Executar("update KSST_EMP_CONDAMB set BDDATAINI = '2024-02-01'");
    Rodar("TfrProcessoExportacaoInicialeSocial", tpConfigSSTTR);
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_ERRO_COL").AsInteger(), 0);
    EXPECT_EQ(ContaAchados(447), 0);
}

// The company's monthly row in force at the reference names the company, not a later one.
TEST_F(ConfiguracaoSST, LinhaDaEmpresaEmVigorNaReferencia) {
    Executar("update TEMPRESAS_REF set BDNOMEMP = 'NOME DE 2018' where BDCODEMP = 1");
    Executar("insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 202501, 'NOME DE 2025')");
    Rodar("TfrProcessoExportacaoInicialeSocial", tpConfigSSTTR);
    EXPECT_EQ(Valor("select BDNOMEMP from KRH_ESOCIAL_ERRO_COL where BDCODERRO = 447").AsString(), "NOME DE 2018");
}

// Rule 465: a worker with no condition entry who was active in 2023, when the S-2240 became
// due for everyone: one terminated up to 31/12/2022 is left out, that day included.
struct TCasoLancamento {
    const char* Nome;
    const char* Rescisao;  // nullptr: not terminated
    int Achados;
};

TEST_F(ConfiguracaoSST, Regra465SoDeQuemEstavaAtivoEm2023) {
    const TCasoLancamento cCasos[] = {{"ativo", nullptr, 1},
                                      {"rescindido_em_31_12_2022", "2022-12-31", 0},
                                      {"rescindido_em_01_01_2023", "2023-01-01", 1}};
    TAdmissaoTeste(1, 2).Nome("MARIA SEM LAUDO").Criar();
    for (const TCasoLancamento& c : cCasos) {
        Executar("delete from KRH_EMP_TRESCISAO");
        if (c.Rescisao)
            Executar("insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO) values (1, 2, ?)",
                     {Variant(std::string(c.Rescisao))});
        Rodar("TfrProcessoAuditoreSocial", tpConfigSSTTR);
        EXPECT_EQ(ContaAchados(465), c.Achados) << c.Nome;
    }
}

}  // namespace
