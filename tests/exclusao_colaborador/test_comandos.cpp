// "dorva esocial excluir-colaborador" and "excluir-remuneracao" on the demo database: their
// usage errors, the remuneration of a deleted demonstrative excluded with the closing notice,
// a recalculation mark only, a termination whose kind has no generator (nothing written), and
// a worker's history row whose events are generated again.
#include <gtest/gtest.h>

#include <string>

#include "DorvaTeste.h"
#include "QDRPackagesComponents/Uutilesocial.h"

namespace {

const int cS3000 = static_cast<int>(taesS3000Exclusao);

class HostExcluirColaborador : public HostDemo {
protected:
    static int Qtd(const std::string& prSQL, const std::vector<Variant>& prValores = {}) {
        return Valor(prSQL, prValores).AsInteger();
    }
    // The demo's S-1200 of worker 1 (demonstrative FN_2401_1), made integrated.
    static int S1200Integrado() {
        const int w =
            Qtd("select first 1 R.BDCODEVT from KRH_ESOCIAL_TDMDEVREMUN R where R.BDCODEMP = 1 and R.BDCODCOL = 1 and "
                "R.BDIDDEMONSTRATIVO = 'FN_2401_1'");
        Executar(
            "update KRH_ESOCIAL_TARQUIVO set BDSTATUS = 2, BDRECIBO = '1.1.0000000000000007002' where BDCODIGO = ?",
            {Variant(w)});
        return w;
    }
};

TEST_F(HostExcluirColaborador, UsoInvalido) {
    const char* const wCasos[] = {
        "esocial excluir-colaborador --banco @B --empresa 1 --colaborador 1",
        "esocial excluir-colaborador --banco @B --empresa 1 --colaborador 1 --tela 2201 sobra",
        "esocial excluir-colaborador --banco @B --empresa 1 --colaborador 1 --tela 'Tfr;drop'",
        "esocial excluir-colaborador --banco @B --empresa 1 --colaborador 1 --tela 2213",
        "esocial excluir-colaborador --banco @B --empresa 1 --colaborador 1 --tela 2202 --referencia 202401",
        "esocial excluir-colaborador --banco @B --empresa 1 --colaborador 1 --tela 2201 --referencia 202401 "
        "--data-evento 2024-01-08",
        "esocial excluir-remuneracao --banco @B --empresa 1 --colaborador 1 --demonstrativo FN_2401_1 "
        "--tipo-calculo 1",
        "esocial excluir-remuneracao --banco @B --empresa 1 --colaborador 1 --demonstrativo FN_2401_1 "
        "--tipo-calculo 1 --evento S-2200",
        "esocial excluir-remuneracao --banco @B --empresa 1 --colaborador 1 --demonstrativo \"x'; drop\" "
        "--tipo-calculo 1 --evento S-1200",
        "esocial excluir-remuneracao --banco @B --empresa 1 --colaborador 1 --terceiro 2 --demonstrativo A "
        "--tipo-calculo 1 --evento S-1200",
    };
    for (const char* c : wCasos) {
        SCOPED_TRACE(c);
        const TSaidaDorva r = Dorva(c);
        EXPECT_EQ(r.Codigo, 2) << r.Texto;
    }
    for (const char* c : {"esocial excluir-colaborador --help", "esocial excluir-remuneracao --help"}) {
        const TSaidaDorva r = Dorva(c);
        EXPECT_EQ(r.Codigo, 0);
        EXPECT_NE(r.Texto.find("Uso:"), std::string::npos);
    }
    EXPECT_EQ(Dorva("esocial excluir-colaborador --banco @B --empresa 1 --colaborador 1 --tela TfrInexistente").Codigo,
              1);
    EXPECT_EQ(Dorva("esocial excluir-colaborador --banco @B --empresa 1 --colaborador 99 --tela 2201").Codigo, 1);
}

// The deleted demonstrative of an integrated S-1200 in a closed month: its S-3000 is stored and
// the notice names the month.
TEST_F(HostExcluirColaborador, RemuneracaoExcluidaComAvisoDeFechamento) {
    const int wEvt = S1200Integrado();
    Executar("insert into KRH_ESOCIAL_FECHAMENTO (BDCODEMP, BDCODIGO, BDREF, BDANUAL) values (1, 1, 202401, 'FALSE')");
    const TSaidaDorva r = Dorva(
        "esocial excluir-remuneracao --banco @B --empresa 1 --colaborador 1 --demonstrativo FN_2401_1 --tipo-calculo "
        "1 --evento S-1200");
    ASSERT_EQ(r.Codigo, 0) << r.Texto;
    EXPECT_NE(r.Texto.find("reabertura dos eventos periódicos do eSocial em 01/2024."), std::string::npos) << r.Texto;
    EXPECT_NE(r.Texto.find("exclui o evento " + std::to_string(wEvt)), std::string::npos) << r.Texto;
    EXPECT_EQ(Qtd("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ? and BDEVTEXCLUIDO = ?",
                  {Variant(cS3000), Variant(wEvt)}),
              1);
}

// A deleted calculation with its month: only the recalculation mark; a termination's
// calculation of a worker whose termination is no longer recorded: the S-2299 generator runs
// again, finds nothing to send, and nothing is written.
TEST_F(HostExcluirColaborador, MarcaDeRecalculoETerminoSemRescisao) {
    const int wEvt = S1200Integrado();
    TSaidaDorva r = Dorva(
        "esocial excluir-remuneracao --banco @B --empresa 1 --colaborador 1 --demonstrativo FN_2401_1 --tipo-calculo "
        "1 --evento S-1200 --referencia 202401");
    ASSERT_EQ(r.Codigo, 0) << r.Texto;
    EXPECT_EQ(Qtd("select count(*) from KRH_EXCLUSAO_CALC where BDCODEMP = 1 and BDCODCOL = 1 and BDREF = 202401"), 1);
    EXPECT_EQ(Qtd("select count(*) from KRH_ESOCIAL_TARQUIVO where BDEVTEXCLUIDO = ?", {Variant(wEvt)}), 0);
    Executar(
        "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODCOL, BDCODTIPO, BDSTATUS, BDREFARQ, BDRECIBO, "
        "BDAPURACAOANUAL) values (99001, 1, 1, ?, 2, 202401, '1.1.0000000000000009901', 'FALSE')",
        {Variant(static_cast<int>(taesS2299Deslig))});
    Executar(
        "insert into KRH_ESOCIAL_TDMDEVREMUN (BDCODEMP, BDCODCOL, BDCODEVT, BDIDDEMONSTRATIVO) values (1, 1, 99001, "
        "'RESC_2401_1')");
    const int wAntes = Qtd("select count(*) from KRH_ESOCIAL_TARQUIVO");
    r = Dorva(
        "esocial excluir-remuneracao --banco @B --empresa 1 --colaborador 1 --demonstrativo RESC_2401_1 "
        "--tipo-calculo 2 --evento S-2299");
    EXPECT_EQ(r.Codigo, 0) << r.Texto;
    EXPECT_NE(r.Texto.find("Nenhum evento alterado"), std::string::npos) << r.Texto;
    EXPECT_EQ(Qtd("select count(*) from KRH_ESOCIAL_TARQUIVO"), wAntes);
}

// The registration row of the admission's month deleted: the admission, not dated by that row,
// is generated again; nothing is excluded.
TEST_F(HostExcluirColaborador, LinhaDoHistoricoRegeraAAdmissao) {
    const TSaidaDorva r = Dorva(
        "esocial excluir-colaborador --banco @B --empresa 1 --colaborador 2 --tela TfrCadColaboradores "
        "--referencia 202401");
    ASSERT_EQ(r.Codigo, 0) << r.Texto;
    EXPECT_EQ(Qtd("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ? and BDCODCOL = 2", {Variant(cS3000)}),
              0);
}

}  // namespace
