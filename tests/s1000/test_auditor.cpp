// The S-1000 auditor during an audit run: each rule that can fire, fires with its catalogue
// text, and a rule whose condition no longer holds loses its finding.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "S1000Teste.h"

namespace {

class AuditorS1000 : public TesteS1000 {
protected:
    // The rule numbers stored for the company by an audit run of 202403.
    static std::set<int> Regras(int prCodEmp) {
        Gerar(prCodEmp, 202403, [](TevtInfoEmpregadorDorva& g) { g.SetProcessoAuditor(true); });
        std::set<int> w;
        auto q = Consulta("select BDNUMEROINC from KRH_ESOCIAL_INCONFORMIDADES where BDCODEMP = ? and BDEVENTO = 1",
                          {Variant(prCodEmp)});
        for (q->First(); !q->Eof(); q->Next()) w.insert(q->FN("BDNUMEROINC").AsInteger());
        return w;
    }
    static void ESocial(int prCodEmp, const std::string& prColuna, int prValor) {
        Executar("update KRHF_BASE_TEMPESOCIAL set " + prColuna + " = ? where BDCODEMP = ?",
                 {Variant(prValor), Variant(prCodEmp)});
    }
    static void Certificado(int prCodEmp, const char* prVencimento) {
        Executar("update or insert into TORGAO_RESP_ESOCIAL (BDCODORESP, BDSIGLA, BDDESCRICAO) values (1, 'MDS', 'M')");
        Executar(
            "insert into TEMPRESAS_ISENCOES (BDCODEMP, BDCODISENCAO, BDCODORESP, BDNUMCERTIFICADO, BDDTEMISSAO, "
            "BDDTVENCIMENTO) values (?, 7, 1, 'C-1', '2022-01-15', ?)",
            {Variant(prCodEmp), Variant(std::string(prVencimento))});
    }
};

struct TCasoRegra {
    const char* Id;
    int Regra;
    std::function<void(int)> Prepara;  // changes the standard company
};

TEST_F(AuditorS1000, CadaRegraDispara) {
    using A = AuditorS1000;
    const std::vector<TCasoRegra> wCasos = {
        {"regra-3-cei-sem-documento-auxiliar", 3,
         [](int e) {
             Executar("update TEMPRESAS set BDCNPJEMP = '123456789012', BDTIPOCAEPF = 2 where BDCODEMP = ?",
                      {Variant(e)});
         }},
        {"regra-28-sem-classificacao", 28, [](int e) { A::ESocial(e, "BDCODCLATRI", 0); }},
        {"regra-47-mei", 47,
         [](int e) {
             Executar("insert into TENQFED (BDCODEMP, BDREFEMP, BDCODENQFED) values (?, 200001, 4)", {Variant(e)});
         }},
        {"regra-48-simples", 48,
         [](int e) {
             Executar("insert into KRHF_BASE_TEMPGPS (BDCODEMP, BDREFEMP, BDSIMPLESGPS) values (?, 200001, 1)",
                      {Variant(e)});
         }},
        {"regra-50-cooperativa-sem-natureza", 50, [](int e) { A::ESocial(e, "BDESCOOPERATIVA", 1); }},
        {"regra-49-orgao-publico", 49,
         [](int e) { Executar("update TEMPRESAS_REF set BDCODNATJUR = 1023 where BDCODEMP = ?", {Variant(e)}); }},
        {"regra-51-classificacao-85", 51, [](int e) { A::ESocial(e, "BDCODCLATRI", 85); }},
        {"regra-52-sem-natureza", 52,
         [](int e) { Executar("update TEMPRESAS_REF set BDCODNATJUR = 0 where BDCODEMP = ?", {Variant(e)}); }},
        {"regra-58-produtor-rural", 58, [](int e) { A::ESocial(e, "BDCODCLATRI", 7); }},
        {"regra-59-registro-eletronico", 59, [](int e) { A::ESocial(e, "BDINDICATIVOREGELETR", 0); }},
        {"regra-56-sem-certificado", 56, [](int e) { A::ESocial(e, "BDCODCLATRI", 80); }},
        {"regra-53-consorcio", 53, [](int e) { A::ESocial(e, "BDCODCLATRI", 8); }},
        {"regra-57-certificado-vencido", 57,
         [](int e) {
             A::ESocial(e, "BDCODCLATRI", 80);
             A::Certificado(e, "2023-12-31");
         }},
        {"regra-54-cooperativa-sem-indicativo", 54,
         [](int e) { Executar("update TEMPRESAS_REF set BDCODNATJUR = 2143 where BDCODEMP = ?", {Variant(e)}); }},
        {"regra-55-sem-inscricao", 55,
         [](int e) { Executar("update TEMPRESAS set BDCNPJEMP = '' where BDCODEMP = ?", {Variant(e)}); }},
        {"regra-152-pessoa-fisica-com-cnpj", 152, [](int e) { A::ESocial(e, "BDCODCLATRI", 21); }},
    };
    int wEmpresa = 0;
    for (const TCasoRegra& c : wCasos) {
        SCOPED_TRACE(c.Id);
        ++wEmpresa;
        EmpresaPadrao(wEmpresa);
        c.Prepara(wEmpresa);
        const std::set<int> wRegras = Regras(wEmpresa);
        EXPECT_TRUE(wRegras.count(c.Regra)) << "regras: " << ::testing::PrintToString(wRegras);
        const std::string wTexto =
            Valor(
                "select first 1 INC.BDDESCRICAO from KRH_ESOCIAL_INCONFORMIDADES INC where INC.BDCODEMP = ? and "
                "INC.BDNUMEROINC = ?",
                {Variant(wEmpresa), Variant(c.Regra)})
                .AsString();
        const std::string wCatalogo =
            Valor("select BDDESCRICAO from KAUD_INTRANET_INCONFORMIDADE where BDCODINCONFINTER = ?", {Variant(c.Regra)})
                .AsString();
        EXPECT_FALSE(wCatalogo.empty());
        EXPECT_NE(wTexto.find(wCatalogo), std::string::npos) << wTexto;
    }
}

TEST_F(AuditorS1000, EmpresaPadraoNaoTemAchados) {
    EmpresaPadrao(1);
    EXPECT_TRUE(Regras(1).empty());
}

TEST_F(AuditorS1000, Regra28SomeQuandoAClassificacaoEInformada) {
    EmpresaPadrao(1);
    ESocial(1, "BDCODCLATRI", 0);
    ASSERT_TRUE(Regras(1).count(28));
    ESocial(1, "BDCODCLATRI", 99);
    EXPECT_FALSE(Regras(1).count(28));
}

TEST_F(AuditorS1000, Regras56E57ComCertificadoRenovado) {
    // A classification-80 company with an expired but renewed certificate fires neither.
    EmpresaPadrao(1);
    ESocial(1, "BDCODCLATRI", 80);
    Certificado(1, "2023-12-31");
    Executar(
        "insert into TEMPRESAS_REN_ISENCOES (BDCODEMP, BDCODISENCAO, BDCODRENISENCAO, BDNUMPROTOCOLO, "
        "BDDTPROTOCOLO) values (1, 7, 1, 'P-1', '2023-11-01')");
    const std::set<int> w = Regras(1);
    EXPECT_FALSE(w.count(56));
    EXPECT_FALSE(w.count(57));
}

TEST_F(AuditorS1000, ExportacaoInicialNaoAudita) {
    EmpresaPadrao(1);
    ESocial(1, "BDCODCLATRI", 0);
    Gerar(1, 202403, [](TevtInfoEmpregadorDorva& g) {
        g.SetProcessoAuditor(true);
        g.SetExportacaoInicial(true);
    });
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_INCONFORMIDADES").AsInteger(), 0);
}

TEST_F(AuditorS1000, Regra28NaGeracaoGravaOAchadoESeguraOEvento) {
    // An ordinary run audits too: the error finding is stored and the event is not, in
    // production and in the restricted environment, where findings otherwise hold nothing.
    for (const int wOpcao : {1, 2}) {
        SCOPED_TRACE(wOpcao);
        Empresa(wOpcao).Criar();
        Faseamento(wOpcao).Opcao(wOpcao).Criar();
        DadosEmpregador(wOpcao, 200001).ClassificacaoTributaria(0).RegistroEletronico(1).Criar();
        Gerar(wOpcao, 202403);
        EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_INCONFORMIDADES where BDCODEMP = ? and BDNUMEROINC = 28",
                        {Variant(wOpcao)})
                      .AsInteger(),
                  1);
        EXPECT_TRUE(Linhas(wOpcao).empty());
        // Once classified, the next run stores the event.
        ESocial(wOpcao, "BDCODCLATRI", 99);
        Gerar(wOpcao, 202403);
        EXPECT_EQ(Linhas(wOpcao).size(), 1u);
    }
}

TEST_F(AuditorS1000, FilialNaoEAuditada) {
    EmpresaPadrao(1);
    Empresa(2).Matriz(1).SituacaoESocial(1).Criar();
    Faseamento(2).Criar();
    DadosEmpregador(2, 200001).RegistroEletronico(1).Criar();
    // The head office answers for the branch; audit the branch directly.
    Executar("update TEMPRESAS set BDSITUACAOESOCIAL = 0 where BDCODEMP = 1");
    EXPECT_FALSE(Regras(2).count(28));
}

}  // namespace
