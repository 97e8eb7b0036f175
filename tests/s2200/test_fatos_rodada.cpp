// The worker facts of a run: the first worker of a company is read alone, the whole company at
// the second one, then nothing more; a change made during the run is seen by the next run's
// facts; the transfer that keeps the registration number on either side, and the month's
// category with its absence told apart.
#include <gtest/gtest.h>

#include "ConstrutoresTrabalhador.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "TesteComContexto.h"
#include "uFatosColaboradoresRodada.h"

namespace {

class FatosRodada : public TesteComContexto {
protected:
    void SetUp() override {
        TesteComContexto::SetUp();
        EmpresaAdmissaoTeste();
        for (int c = 1; c <= 3; ++c) AdmissaoTeste(1, c).Criar();
    }
    static uint64_t Comandos() { return TConexaoQDR::Contadores().Comandos; }
};

TEST_F(FatosRodada, PrimeiroTrabalhadorSozinhoEmpresaInteiraNoSegundo) {
    TFatosColaboradoresRodada f;
    const struct {
        int Colaborador;
        uint64_t Comandos;  // statements the request runs
    } cPedidos[] = {{1, 1}, {1, 0}, {2, 1}, {3, 0}, {2, 0}, {99, 0}};
    for (const auto& p : cPedidos) {
        const uint64_t wAntes = Comandos();
        const TFatosColaboradoresRodada::TAdmissao* a = f.Admissao(1, p.Colaborador);
        EXPECT_EQ(Comandos() - wAntes, p.Comandos) << "trabalhador " << p.Colaborador;
        EXPECT_EQ(a != nullptr, p.Colaborador != 99);
        if (a == nullptr) continue;
        EXPECT_EQ(DateOf(a->Admissao), EncodeDate(2024, 2, 1));
        EXPECT_TRUE(a->TemLinhaAdmissao && a->TemEmpresa && a->TemFaseamento);
        EXPECT_EQ(a->TipoAdmissao, 2);
    }
    // Another company is read alone again at its first worker.
    const uint64_t wAntes = Comandos();
    EXPECT_EQ(f.Admissao(2, 1), nullptr);
    EXPECT_EQ(Comandos() - wAntes, 1u);
}

TEST_F(FatosRodada, MudancaDuranteARodadaVistaPelaProxima) {
    TFatosColaboradoresRodada f;
    ASSERT_NE(f.Admissao(1, 1), nullptr);
    ASSERT_NE(f.Admissao(1, 2), nullptr);
    Executar("update KRH_EMP_TCOL_ADM set BDTIPOADMCOL = 3 where BDCODEMP = 1 and BDCODCOL = 3");
    Executar(
        "update or insert into KRH_EMP_TCOLCON_PARTIDA (BDCODEMP, BDCODCOL, BDDATATRFCOL) values (1, 3, "
        "'2024-02-10') matching (BDCODEMP, BDCODCOL)");
    EXPECT_EQ(f.Admissao(1, 3)->TipoAdmissao, 2) << "a run keeps what it read";
    f.Limpa();
    EXPECT_EQ(f.Admissao(1, 3)->TipoAdmissao, 3);
    EXPECT_EQ(DateOf(f.Admissao(1, 3)->Transferencia), EncodeDate(2024, 2, 10));
}

TEST_F(FatosRodada, TransferenciaQueMantemAMatriculaDosDoisLados) {
    Executar("insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCRICAO, BDCODMOTESRESC) values (7, 'MANTÉM', 99)");
    Executar("insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCRICAO, BDCODMOTESRESC) values (8, 'OUTRO', 5)");
    // Worker 1 went to company 2 and came back as worker 2; worker 3 left with another reason.
    Executar(
        "insert into KRH_EMP_TTRANSCOL (BDCODEMPORIG, BDCODCOLORIG, BDCODEMPDEST, BDCODCOLDEST, BDCODPTRAN, "
        "BDDATATRANS) values (1, 1, 2, 5, 7, '2024-02-03')");
    Executar(
        "insert into KRH_EMP_TTRANSCOL (BDCODEMPORIG, BDCODCOLORIG, BDCODEMPDEST, BDCODCOLDEST, BDCODPTRAN, "
        "BDDATATRANS) values (2, 5, 1, 2, 7, '2024-02-20')");
    Executar(
        "insert into KRH_EMP_TTRANSCOL (BDCODEMPORIG, BDCODCOLORIG, BDCODEMPDEST, BDCODCOLDEST, BDCODPTRAN, "
        "BDDATATRANS) values (1, 3, 2, 6, 8, '2024-02-04')");
    for (const bool wEmpresaInteira : {false, true}) {
        TFatosColaboradoresRodada f;
        // The whole company is read from the second worker on: ask another one first.
        if (wEmpresaInteira) f.TransferenciaMantida(1, 50);
        const auto* t1 = f.TransferenciaMantida(1, 1);
        ASSERT_NE(t1, nullptr);
        EXPECT_EQ(t1->Lado, 1);
        EXPECT_EQ(DateOf(t1->Data), EncodeDate(2024, 2, 3));
        const auto* t2 = f.TransferenciaMantida(1, 2);
        ASSERT_NE(t2, nullptr);
        EXPECT_EQ(t2->Lado, 2);
        EXPECT_EQ(DateOf(t2->Data), EncodeDate(2024, 2, 20));
        EXPECT_EQ(f.TransferenciaMantida(1, 3), nullptr) << "another reason";
        const auto* t5 = f.TransferenciaMantida(2, 5);
        ASSERT_NE(t5, nullptr);
        EXPECT_EQ(t5->Lado, 1) << "the origin side first";
    }
}

TEST_F(FatosRodada, CategoriaDoMesOuNenhuma) {
    // Worker 2's category starts after February; worker 3 has none at all.
    Executar("update KRHF_EMP_TCOLCON_FGTSGPS set BDREFCOL = 202405 where BDCODEMP = 1 and BDCODCOL = 2");
    Executar("delete from KRHF_EMP_TCOLCON_FGTSGPS where BDCODEMP = 1 and BDCODCOL = 3");
    TFatosColaboradoresRodada f;
    const struct {
        int Colaborador, Ref;
        int Categoria;  // 0: none
    } cCasos[] = {{1, 202402, 101}, {2, 202402, 0}, {3, 202402, 0}, {2, 202405, 101}, {1, 202312, 0}};
    for (const auto& c : cCasos) {
        const TFatosColaboradoresRodada::TNoMes* m = f.NoMes(1, c.Colaborador, c.Ref);
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(m->TemEmpresa);
        EXPECT_EQ(m->Categoria.value_or(0), c.Categoria) << c.Colaborador << " em " << c.Ref;
        EXPECT_EQ(m->Nome.value_or(""), c.Ref >= 202402 ? "MARIA DA SILVA" : "") << c.Colaborador;
    }
    EXPECT_EQ(f.NoMes(1, 99, 202402), nullptr);
}

TEST_F(FatosRodada, DiaDeVinculoAteUmaData) {
    // Every worker has a row on 2024-02-01; worker 1 one more on 2024-03-05.
    Executar(
        "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDREGJORTRAB, BDCODTFUC, BDCODPLAFUC, "
        "BDCODPQUA, BDTIPOJORNADA, BDINDHORARIONOT, BDCODQH) values (1, 1, '2024-03-05', 0, 10, 1, 1, 2, 2, 1)");
    const struct {
        int Colaborador;
        TDateTime Ate, Dia;  // Dia 0: none on or before Ate
    } cCasos[] = {{1, EncodeDate(2024, 3, 10), EncodeDate(2024, 3, 5)},
                  {2, EncodeDate(2024, 3, 10), EncodeDate(2024, 2, 1)},
                  {1, EncodeDate(2024, 3, 4), EncodeDate(2024, 2, 1)},
                  {3, EncodeDate(2024, 2, 1), EncodeDate(2024, 2, 1)},
                  {2, EncodeDate(2024, 1, 31), 0},
                  {99, EncodeDate(2024, 3, 10), 0}};
    // Read alone and with the whole company (a second worker asked first) alike.
    for (const bool wEmpresaInteira : {false, true}) {
        TFatosColaboradoresRodada f;
        for (const auto& c : cCasos) {
            if (wEmpresaInteira) f.DiaVinculo(1, 50, c.Ate);
            EXPECT_EQ(DateOf(f.DiaVinculo(1, c.Colaborador, c.Ate)), c.Dia)
                << c.Colaborador << (wEmpresaInteira ? " com a empresa inteira" : " sozinho");
        }
    }
}

}  // namespace
