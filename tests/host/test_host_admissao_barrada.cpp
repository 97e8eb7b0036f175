// An admission with a fault its auditor calls an error is not stored by "esocial gerar": the
// run gets the finding, stores no event and ends with code 3; the same registration fixed
// stores its event and leaves no finding behind. A worker the run cannot take at all (no
// admission date, no category) gets a finding saying why.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <functional>
#include <string>

#include "ConstrutoresTrabalhador.h"
#include "DocumentosTeste.h"
#include "DorvaTeste.h"
#include "EmpresaTeste.h"
#include "FaseamentoTeste.h"
#include "QDRPackagesComponents/Uutilesocial.h"

namespace {

using TSaida = TSaidaDorva;

struct TCasoBarrado {
    const char* Id;
    // The fault, as SQL on worker 100 of company 1, and its fix.
    const char* Falha;
    const char* Correcao;
    int Regra;  // the rule number of the finding that stops the event
};

class HostAdmissaoBarrada : public HostComBanco {
protected:
    void Cenario() {
        EmpresaAdmissaoTeste();
        AdmissaoTeste(1, 100).Dependente(1, "ANA DA SILVA", "529.982.247-25", EncodeDate(2024, 2, 1)).Criar();
    }
    static int Admissoes() {
        return Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ? and BDCODEMP = 1",
                     {Variant(static_cast<int>(taesS2200Admissao))})
            .AsInteger();
    }
    static int Achados(int prRegra) {
        return Valor("select count(*) from KRH_ESOCIAL_INCONFORMIDADES where BDNUMEROINC = ? and BDCOLCON = 100",
                     {Variant(prRegra)})
            .AsInteger();
    }
    static int Erros() {
        return Valor("select count(*) from KRH_ESOCIAL_INCONFORMIDADES where BDTIPO = 1 and BDCOLCON = 100")
            .AsInteger();
    }
};

const char* const cGerar = "esocial gerar --banco @B --evento S-2200 --empresa 1 --colaborador 100";

// Each fault is one the admission's auditor reports as an error.
const TCasoBarrado cCasos[] = {
    {"cpf_um_digito", "update KRH_EMP_TCOLCON set BDCPFCOL = '111.111.111-11' where BDCODCOL = 100",
     "update KRH_EMP_TCOLCON set BDCPFCOL = '390.533.447-05' where BDCODCOL = 100", 125},
    {"nascimento_futuro", "update KRH_EMP_TCOLCON set BDDATANASCCOL = '2030-05-15' where BDCODCOL = 100",
     "update KRH_EMP_TCOLCON set BDDATANASCCOL = '1990-05-15' where BDCODCOL = 100", 179},
    {"nascimento_apos_admissao", "update KRH_EMP_TCOLCON set BDDATANASCCOL = '2024-03-01' where BDCODCOL = 100",
     "update KRH_EMP_TCOLCON set BDDATANASCCOL = '1990-05-15' where BDCODCOL = 100", 179},
    {"dependente_com_cpf_do_colaborador",
     "update KRH_EMP_TDEP set BDCPFDPN = (select BDCPFCOL from KRH_EMP_TCOLCON where BDCODCOL = 100) "
     "where BDCODCOL = 100",
     "update KRH_EMP_TDEP set BDCPFDPN = '529.982.247-25' where BDCODCOL = 100", 108},
};

}  // namespace

class HostAdmissaoBarradaCaso : public HostAdmissaoBarrada, public ::testing::WithParamInterface<TCasoBarrado> {};

TEST_P(HostAdmissaoBarradaCaso, ErroDoAuditorBarraOEventoECorrigidoGrava) {
    {
        const TCasoBarrado& c = GetParam();
        Cenario();
        Executar(c.Falha);
        TSaida r = Dorva(cGerar);
        EXPECT_EQ(r.Codigo, 3) << r.Texto;
        EXPECT_EQ(Admissoes(), 0) << r.Texto;
        EXPECT_GE(Achados(c.Regra), 1) << r.Texto;
        EXPECT_NE(r.Texto.find("barrado"), std::string::npos) << r.Texto;

        // Audit only: the same finding, no event, the same exit code.
        r = Dorva(std::string(cGerar) + " --somente-auditar");
        EXPECT_EQ(r.Codigo, 3) << r.Texto;
        EXPECT_GE(Achados(c.Regra), 1) << r.Texto;

        Executar(c.Correcao);
        r = Dorva(cGerar);
        EXPECT_EQ(r.Codigo, 0) << r.Texto;
        EXPECT_EQ(Admissoes(), 1) << r.Texto;
        EXPECT_EQ(Achados(c.Regra), 0) << r.Texto;
        EXPECT_EQ(Erros(), 0) << r.Texto;
    }
}

INSTANTIATE_TEST_SUITE_P(Falhas, HostAdmissaoBarradaCaso, ::testing::ValuesIn(cCasos),
                         [](const ::testing::TestParamInfo<TCasoBarrado>& i) { return std::string(i.param.Id); });

TEST_F(HostAdmissaoBarrada, ErroGravadoPorAuditoriaAnteriorAindaBarra) {
    Cenario();
    Executar("update KRH_EMP_TCOLCON set BDCPFCOL = '111.111.111-11' where BDCODCOL = 100");
    TSaida r = Dorva("esocial auditar --banco @B --evento S-2200 --empresa 1 --colaborador 100");
    ASSERT_EQ(r.Codigo, 0) << r.Texto;
    ASSERT_GE(Achados(125), 1) << r.Texto;
    r = Dorva(cGerar);
    EXPECT_EQ(r.Codigo, 3) << r.Texto;
    EXPECT_EQ(Admissoes(), 0) << r.Texto;
}

// A worker the run cannot take at all: the rule number is unused.
const TCasoBarrado cNaoTomados[] = {
    {"sem_data_de_admissao", "update KRH_EMP_TCOLCON set BDDATAADMCOL = null where BDCODCOL = 100",
     "update KRH_EMP_TCOLCON set BDDATAADMCOL = '2024-02-01' where BDCODCOL = 100", 0},
    {"sem_categoria", "update KRHF_EMP_TCOLCON_FGTSGPS set BDCATEGORIAESOCIAL = null where BDCODCOL = 100",
     "update KRHF_EMP_TCOLCON_FGTSGPS set BDCATEGORIAESOCIAL = 101 where BDCODCOL = 100", 0},
};

class HostColaboradorNaoTomado : public HostAdmissaoBarrada, public ::testing::WithParamInterface<TCasoBarrado> {};

INSTANTIATE_TEST_SUITE_P(Falhas, HostColaboradorNaoTomado, ::testing::ValuesIn(cNaoTomados),
                         [](const ::testing::TestParamInfo<TCasoBarrado>& i) { return std::string(i.param.Id); });

TEST_P(HostColaboradorNaoTomado, RecebeAchadoDizendoPorQue) {
    {
        const TCasoBarrado& c = GetParam();
        Cenario();
        Executar(c.Falha);
        TSaida r = Dorva(std::string(cGerar) + " --referencia 202402");
        EXPECT_EQ(r.Codigo, 3) << r.Texto;
        EXPECT_EQ(Admissoes(), 0) << r.Texto;
        EXPECT_GE(Erros(), 1) << r.Texto;
        Executar(c.Correcao);
        r = Dorva(std::string(cGerar) + " --referencia 202402");
        EXPECT_EQ(r.Codigo, 0) << r.Texto;
        EXPECT_EQ(Admissoes(), 1) << r.Texto;
        EXPECT_EQ(Erros(), 0) << r.Texto;
    }
}

// A dependant entering after the admission with the worker's own CPF: the audit of the
// admission sees every registered dependant, so neither the admission nor the dependant's
// registration change goes out, and the run says so; with the CPF fixed both are stored.
TEST_F(HostAdmissaoBarrada, DependentePosteriorComCpfDoColaboradorBarraEDepoisGravaOsDois) {
    EmpresaAdmissaoTeste();
    AdmissaoTeste(1, 100)
        .Dependente(1, "ANA DA SILVA", "529.982.247-25", EncodeDate(2024, 2, 1))
        .Dependente(2, "PEDRO DA SILVA", CpfValido(100100), EncodeDate(2024, 5, 3))
        .Criar();
    const auto Alteracoes = [] {
        return Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ?",
                     {Variant(static_cast<int>(taesS2205AltCadastral))})
            .AsInteger();
    };
    TSaida r = Dorva(cGerar);
    EXPECT_EQ(r.Codigo, 3) << r.Texto;
    EXPECT_EQ(Admissoes(), 0) << r.Texto;
    EXPECT_EQ(Alteracoes(), 0) << r.Texto;
    EXPECT_GE(Achados(108), 1) << r.Texto;
    EXPECT_NE(r.Texto.find("Eventos barrados pela auditoria: "), std::string::npos) << r.Texto;
    // Each linked entry audits again: the finding is listed once per event kind, not once per entry.
    size_t wVezes = 0;
    for (size_t i = 0; (i = r.Texto.find("Dependente 2:", i)) != std::string::npos; ++i) ++wVezes;
    EXPECT_GE(wVezes, 1u) << r.Texto;
    EXPECT_LE(wVezes, 2u) << r.Texto;

    Executar("update KRH_EMP_TDEP set BDCPFDPN = '111.444.777-35' where BDCODDPN = 2");
    r = Dorva(cGerar);
    EXPECT_EQ(r.Codigo, 0) << r.Texto;
    EXPECT_EQ(Admissoes(), 1) << r.Texto;
    EXPECT_EQ(Alteracoes(), 1) << r.Texto;
    EXPECT_EQ(Erros(), 0) << r.Texto;
}

// Without --referencia the worker is audited at its own month: a worker whose registration
// starts after the company's phase start has its name, and no finding says it has none.
TEST_F(HostAdmissaoBarrada, AuditoriaSemReferenciaLeOColaboradorNoSeuMes) {
    Cenario();
    TSaida r = Dorva("esocial auditar --banco @B --evento S-2200 --empresa 1 --colaborador 100");
    ASSERT_EQ(r.Codigo, 0) << r.Texto;
    EXPECT_EQ(Achados(110), 0) << r.Texto;
    EXPECT_EQ(r.Texto.find("regra 110"), std::string::npos) << r.Texto;
    r = Dorva(std::string(cGerar) + " --somente-auditar");
    EXPECT_EQ(r.Codigo, 0) << r.Texto;
    EXPECT_EQ(Achados(110), 0) << r.Texto;
}
