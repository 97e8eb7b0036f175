// A company's admission run reads the worker and schedule queries of its next workers together,
// as long as their events fall in the month of the one being built: each document must stay
// what the worker's run alone makes (the salary row among several, the experience ends, another
// schedule board and a later one, a bond started before the non-periodic start, another month,
// a registration number the run gives), and a worker whose query answers two rows is still
// refused alone.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "AdmissaoPreparada.h"
#include "ConstrutoresTrabalhador.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "TesteComContexto.h"
#include "uTabelaEventoseSocial.h"
#include "uevtAdmissaoDorva.h"

namespace {

class BlocoColaboradores : public TesteComContexto {
protected:
    void SetUp() override {
        TesteComContexto::SetUp();
        EmpresaAdmissaoTeste();
    }
    // The company's run; the block reads it made.
    int RodarEmpresa() {
        TComponent wDono(nullptr);
        std::unique_ptr<TevtPadraoQDR> g(TTabelaEventoseSocial::CriarGerador(taesS2200Admissao, &wDono));
        g->SetCodigoEmpresa(1);
        g->SetCodigoColaborador(0);
        g->ExecuteColCon_Terc(false);
        return dynamic_cast<TevtAdmissaoDorva&>(*g).QtdLeiturasEmBloco();
    }
    // Each worker's run alone.
    static void RodarCadaUm(int prUltimo) {
        for (int c = 1; c <= prUltimo; ++c) {
            TComponent wDono(nullptr);
            std::unique_ptr<TevtPadraoQDR> g(TTabelaEventoseSocial::CriarGerador(taesS2200Admissao, &wDono));
            g->SetCodigoEmpresa(1);
            g->SetCodigoColaborador(c);
            g->ExecuteColCon_Terc(false);
        }
    }
    static void ApagaEventos() {
        for (const char* t : {"KRH_ESOCIAL_TDEPENDENTE", "KRH_ESOCIAL_TCOLABORADOR", "KRH_ESOCIAL_TARQUIVO_XML",
                              "KRH_ESOCIAL_TARQUIVO", "KRH_ESOCIAL_INCONFORMIDADES"})
            Executar(std::string("delete from ") + t);
    }
    TTabelaEventoseSocial::TRegistroTemporario FRegistro{taesS2200Admissao, &TevtAdmissaoDorva::Criar};
};

// Notes, for each worker its audit looks at, what the build read of the tables a company's run
// reads once: the dependants, the health plan, the temporary work, the special hourly rates,
// the termination, the registration's city, the category table and the registration numbers.
class TAdmissaoQueAnota : public TevtAdmissaoDorva {
public:
    using TevtAdmissaoDorva::TevtAdmissaoDorva;
    bool ValidaCampos(int prCadastro) override {
        const bool r = TevtAdmissaoDorva::ValidaCampos(prCadastro);
        const auto wLinhas = [](TSQLMGR* q) { return q == nullptr ? -1 : q->RecordCount(); };
        Anotados()[FDadosColaborador->BDCODCOL] =
            "dep " + std::to_string(wLinhas(ConsultaDependentes())) + ", plano " +
            std::to_string(wLinhas(wSQLInfoColaboradorDepPlan)) + ", temp " +
            std::to_string(wLinhas(wSQLInfoColaboradorTempor)) + ", horista '" + GetDscSalVar() + "', rescisao " +
            std::to_string(GetExisteRescisao()) + ", cidade " + std::to_string(GetCidadeEnd()) + ", sem categoria " +
            std::to_string(GetNaoExisteCatESocial()) + ", matricula repetida " +
            std::to_string(GetMatriculaDuplicada());
        return r;
    }
    static std::map<int, std::string>& Anotados() {
        static std::map<int, std::string> w;
        return w;
    }
};

TEST_F(BlocoColaboradores, DocumentosIguaisAosDaRodadaDeCadaTrabalhador) {
    AdmissaoTeste(1, 1).Admissao(EncodeDate(2024, 2, 1)).Criar();
    AdmissaoTeste(1, 2).Admissao(EncodeDate(2024, 2, 5)).PrazoDeterminado(EncodeDate(2024, 5, 4)).Criar();
    AdmissaoTeste(1, 3).Admissao(EncodeDate(2024, 2, 9)).Estrangeiro(63).Criar();
    AdmissaoTeste(1, 4)
        .Admissao(EncodeDate(2024, 2, 12))
        .HoristaEspecial({{1, 45.5}}, EncodeDate(2024, 2, 1))
        .Dependente(1, "PEDRO FILHO", "", EncodeDate(2024, 2, 1))
        .Criar();
    AdmissaoTeste(1, 5).Admissao(EncodeDate(2024, 2, 20)).Criar();
    // Worker 5: a raise registered after the event with effect on its day (it wins over the
    // admission's row of the same effect) and a later one.
    Executar(
        "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL, BDDATAEFEITO) values "
        "(1, 5, ?, 3100, ?)",
        {Variant::FromDate(EncodeDate(2024, 3, 1)), Variant::FromDate(EncodeDate(2024, 2, 20))});
    Executar(
        "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL, BDDATAEFEITO) values "
        "(1, 5, ?, 3300, null)",
        {Variant::FromDate(EncodeDate(2024, 3, 5))});
    // Worker 3 on another schedule board, its days stored last first (the block puts each
    // worker's rows in the single query's order itself); worker 2 moves to it after its event.
    Executar("insert into KRH_BASE_TQH (BDCODQH, BDCODPQUA, BDDESCQH) values (2, 1, 'NOTURNO')");
    for (int d = 4; d >= 1; --d)
        Executar(
            "insert into KRH_BASE_TQH_DIAS (BDCODQH, BDCODPQUA, BDDIASEMQH, BDCODQHH, BDTIPODSR) values (2, 1, ?, 1, "
            "0)",
            {Variant(d)});
    Executar("update KRH_EMP_TCOL_VINCDIA set BDCODQH = 2 where BDCODEMP = 1 and BDCODCOL = 3");
    Executar(
        "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDREGJORTRAB, BDCODTFUC, BDCODPLAFUC, "
        "BDCODPQUA, BDTIPOJORNADA, BDINDHORARIONOT, BDCODQH) values (1, 2, ?, 0, 10, 1, 1, 2, 2, 2)",
        {Variant::FromDate(EncodeDate(2024, 4, 1))});
    // Another month, and a bond started before the non-periodic start (its event is on the start).
    AdmissaoTeste(1, 6).Admissao(EncodeDate(2024, 3, 11)).Criar();
    AdmissaoTeste(1, 7).Admissao(EncodeDate(2016, 6, 1)).Criar();
    AdmissaoTeste(1, 8).Admissao(EncodeDate(2024, 2, 26)).Criar();
    // Worker 9 on a board without days; worker 10 on schedule 2 of the company's plan (its bond
    // names none), another board than worker 3's schedule 2 of plan 1.
    AdmissaoTeste(1, 9).Admissao(EncodeDate(2024, 2, 27)).Criar();
    Executar("insert into KRH_BASE_TQH (BDCODQH, BDCODPQUA, BDDESCQH) values (3, 1, 'SEM DIAS')");
    Executar("update KRH_EMP_TCOL_VINCDIA set BDCODQH = 3 where BDCODEMP = 1 and BDCODCOL = 9");
    AdmissaoTeste(1, 10).Admissao(EncodeDate(2024, 2, 28)).Criar();
    Executar("insert into KRHF_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODPQUA) values (1, 201801, 2)");
    Executar("insert into KRH_BASE_TQH (BDCODQH, BDCODPQUA, BDDESCQH) values (2, 2, 'PLANO DOIS')");
    for (int d = 1; d <= 2; ++d)
        Executar(
            "insert into KRH_BASE_TQH_DIAS (BDCODQH, BDCODPQUA, BDDIASEMQH, BDCODQHH, BDTIPODSR) values (2, 2, ?, 1, "
            "0)",
            {Variant(d)});
    Executar("update KRH_EMP_TCOL_VINCDIA set BDCODQH = 2, BDCODPQUA = null where BDCODEMP = 1 and BDCODCOL = 10");

    // Workers 1 to 5 and 8 to 10 in one block of each query; 6 and 7 alone (no other worker of
    // their months).
    EXPECT_EQ(RodarEmpresa(), 2);
    const std::map<int, std::string> wEmpresa = AdmissoesGravadas(1);
    ASSERT_EQ(wEmpresa.size(), 10u);
    EXPECT_NE(wEmpresa.at(5).find("3100"), std::string::npos);
    ApagaEventos();
    RodarCadaUm(10);
    const std::map<int, std::string> wSozinhos = AdmissoesGravadas(1);
    ASSERT_EQ(wSozinhos.size(), 10u);
    for (const auto& [c, d] : wSozinhos) EXPECT_EQ(wEmpresa.at(c), d) << "worker " << c;
}

// The driver gives a worker without a registration number its number when it loads the worker,
// after the block of an earlier worker was read: its document carries the number given.
TEST_F(BlocoColaboradores, MatriculaDadaAoCarregarOTrabalhadorVaiNoDocumento) {
    for (int c = 1; c <= 4; ++c) AdmissaoTeste(1, c).Admissao(EncodeDate(2024, 2, 1 + c)).Criar();
    Executar("update KRH_EMP_TCOLCON set BDMATRICULA = null where BDCODEMP = 1 and BDCODCOL = 3");
    EXPECT_EQ(RodarEmpresa(), 2);
    TSQLMGRPool q;
    q->CommandText("select BDMATRICULA from KRH_EMP_TCOLCON where BDCODEMP = 1 and BDCODCOL = 3", eaNone);
    const std::string wDada = q->FN("BDMATRICULA").AsString();
    ASSERT_FALSE(wDada.empty());
    const std::map<int, std::string> wDocumentos = AdmissoesGravadas(1);
    ASSERT_EQ(wDocumentos.size(), 4u);
    EXPECT_NE(wDocumentos.at(3).find("<matricula>" + wDada + "</matricula>"), std::string::npos) << wDocumentos.at(3);
    EXPECT_NE(wDocumentos.at(4).find("<matricula>MAT-4</matricula>"), std::string::npos);
}

TEST_F(BlocoColaboradores, TrabalhadorComDuasLinhasRecusadoSozinho) {
    for (int c = 1; c <= 4; ++c) AdmissaoTeste(1, c).Admissao(EncodeDate(2024, 2, 1 + c)).Criar();
    // Two vacations over worker 3's admission day: two rows of its query.
    for (int f = 1; f <= 2; ++f)
        Executar(
            "insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDINIPERGOZOFE, "
            "BDFIMPERGOZOFE) values (1, 3, ?, ?, ?, ?)",
            {Variant::FromDate(EncodeDate(2023, 1, 1)), Variant(f), Variant::FromDate(EncodeDate(2024, 1, 20 + f)),
             Variant::FromDate(EncodeDate(2024, 2, 20))});
    // The run stops at worker 3, as its own run does; the workers before it are stored.
    try {
        RodarEmpresa();
        ADD_FAILURE() << "the run took worker 3";
    } catch (const Exception& e) {
        EXPECT_NE(e.Message().find("colaborador 3 da empresa 1 tem 2 linhas"), std::string::npos) << e.Message();
    }
    const std::map<int, std::string> wEmpresa = AdmissoesGravadas(1);
    EXPECT_EQ(wEmpresa.size(), 2u);
    ApagaEventos();
    EXPECT_THROW(RodarCadaUm(3), Exception);
    EXPECT_EQ(AdmissoesGravadas(1), wEmpresa);
}

// In a company's run the workers with rows of the dependants, health plans, temporary work,
// special hourly rates and terminations are read once, and the registrations' cities and
// numbers and the category table once: a worker with such rows among workers without them reads what its run
// alone reads, and gets the same document and findings.
TEST_F(BlocoColaboradores, LinhasDeOutrasTabelasLidasUmaVezPelaRodada) {
    TTabelaEventoseSocial::TRegistroTemporario wAnota{
        taesS2200Admissao, [](TComponent* o) -> TevtPadraoQDR* { return new TAdmissaoQueAnota(o); }};
    AdmissaoTeste(1, 1).Admissao(EncodeDate(2024, 2, 1)).Criar();
    AdmissaoTeste(1, 2).Admissao(EncodeDate(2024, 2, 2)).Dependente(1, "ANA FILHA", "", EncodeDate(2024, 2, 1)).Criar();
    Executar(
        "insert into KRH_EMP_TVINC_CONVSAU (BDCODEMP, BDCODCOL, BDCODPLACONVSAU, BDREFINI) values (1, 2, 3, 202401)");
    AdmissaoTeste(1, 3).Admissao(EncodeDate(2024, 2, 5)).Criar();
    Executar(
        "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDCODPRES) values (1, 3, '2025-06-30', 1)");
    AdmissaoTeste(1, 4).Admissao(EncodeDate(2024, 2, 6)).HoristaEspecial({{1, 45.5}}, EncodeDate(2024, 2, 1)).Criar();
    Executar("update KRH_EMP_TCOLCON_CAD set BDCODCID = null where BDCODEMP = 1 and BDCODCOL = 4");
    AdmissaoTeste(1, 5).Admissao(EncodeDate(2024, 2, 7)).Temporario(EncodeDate(2024, 5, 6), 0, {"52998224725"}).Criar();
    AdmissaoTeste(1, 6).Admissao(EncodeDate(2024, 2, 8)).Categoria(102).Criar();
    Executar("delete from KRH_ESOCIAL_TCATEGORIA where BDCODIGO = 102");
    // Worker 1's number with a trailing blank, which the database compares as the same.
    AdmissaoTeste(1, 7).Admissao(EncodeDate(2024, 2, 9)).Matricula("MAT-1 ").Criar();
    // The rows of a worker the run does not take: never read by it.
    Executar(
        "insert into KRH_EMP_TVINC_CONVSAU (BDCODEMP, BDCODCOL, BDCODPLACONVSAU, BDREFINI) values (1, 900, 3, 202401)");
    const auto wAchados = [] {
        TSQLMGRPool q;
        q->CommandText(
            "select BDCOLCON, list(BDCAMPO, ',') as BDCAMPOS from (select BDCOLCON, BDCAMPO from "
            "KRH_ESOCIAL_INCONFORMIDADES where BDCODEMP = 1 order by BDCOLCON, BDCAMPO) group by BDCOLCON",
            eaNone);
        std::map<int, std::string> w;
        for (q->First(); !q->Eof(); q->Next()) w[q->FN("BDCOLCON").AsInteger()] = q->FN("BDCAMPOS").AsString();
        return w;
    };

    TAdmissaoQueAnota::Anotados().clear();
    EXPECT_GT(RodarEmpresa(), 0);
    const std::map<int, std::string> wLidosEmpresa = TAdmissaoQueAnota::Anotados();
    const std::map<int, std::string> wEmpresa = AdmissoesGravadas(1);
    const std::map<int, std::string> wAchadosEmpresa = wAchados();
    const std::map<int, std::string> cEsperados = {
        {1, "dep 0, plano 0, temp 0, horista '', rescisao 0, cidade 1, sem categoria 0, matricula repetida 1"},
        {2, "dep 1, plano 1, temp 0, horista '', rescisao 0, cidade 1, sem categoria 0, matricula repetida 0"},
        {3, "dep 0, plano 0, temp 0, horista '', rescisao 1, cidade 1, sem categoria 0, matricula repetida 0"},
        {4,
         "dep 0, plano 0, temp 0, horista 'AULA NÍVEL 1: 45,50;', rescisao 0, cidade 0, sem categoria 0, matricula "
         "repetida 0"},
        {5, "dep 0, plano 0, temp 1, horista '', rescisao 0, cidade 1, sem categoria 0, matricula repetida 0"},
        {6, "dep 0, plano 0, temp 0, horista '', rescisao 0, cidade 1, sem categoria 1, matricula repetida 0"},
        {7, "dep 0, plano 0, temp 0, horista '', rescisao 0, cidade 1, sem categoria 0, matricula repetida 1"}};
    EXPECT_EQ(wLidosEmpresa, cEsperados);
    ApagaEventos();
    TAdmissaoQueAnota::Anotados().clear();
    RodarCadaUm(7);
    EXPECT_EQ(TAdmissaoQueAnota::Anotados(), cEsperados);
    EXPECT_EQ(AdmissoesGravadas(1), wEmpresa);
    EXPECT_EQ(wAchados(), wAchadosEmpresa);
    EXPECT_EQ(wAchadosEmpresa.count(4), 1u) << "the city left blank";
}

}  // namespace
