// The worker questions and the registration numbers, on a small fixture of workers: main and
// further contract of one CPF, an intern, categories 104 and 401, a terminated worker and one
// transferred in from another company.
#include <gtest/gtest.h>

#include "BaseFramework.h"
#include "GeradorBaseTeste.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "TerceiroTeste.h"
#include "TrabalhadorTeste.h"

namespace {

// Workers 10 and 11 share this CPF, which lets the tests ask from one contract for the other.
// Giving it to another worker of company 5 would change what the questions by CPF find.
const std::string cCpfA = CpfValido(101);  // workers 10 and 11

// Rows common to all tests of the fixture. The tests refer to the worker codes, categories and
// dates as literals, so changing a value here changes expectations far below.
void Trabalhadores() {
    Empresa(5).Nome("EMPRESA CINCO").Criar();
    Faseamento(5).Criar();  // non-periodic from 2018-03-01
    Empresa(6).Criar();
    Colaborador(5, 10).Cpf(cCpfA).Criar();
    Trabalhador(5, 10).Nome("ANA").Categoria(101).Deficiencia(true).Criar();
    // Contrato(1) makes worker 11 a further contract. The category is 101, as for worker 10, so
    // the contract number alone explains why ColConVinculado is true for 10 and false for 11.
    Colaborador(5, 11).Cpf(cCpfA).Contrato(1).Criar();
    Trabalhador(5, 11).Nome("ANA").Categoria(101).Criar();
    Colaborador(5, 12).Criar();
    Trabalhador(5, 12).Nome("BRUNO").Categoria(901).Criar();
    Colaborador(5, 13).Criar();
    Trabalhador(5, 13).Nome("CARLA").Categoria(104).Criar();
    Colaborador(5, 14).Criar();
    Trabalhador(5, 14).Nome("DIEGO").Categoria(401).Criar();
    Colaborador(5, 15).Criar();
    // Deficiencia(false) is not the same as leaving the call out: before the termination date
    // ContrComCadCol finds worker 15, while it finds nothing for worker 12, who has no such call.
    Trabalhador(5, 15).Nome("EVA").Categoria(101).Rescisao(EncodeDate(2024, 3, 10)).Deficiencia(false).Criar();
    const std::string wCpf16 = CpfValido(516);
    // The origin worker in company 6 gets a number that already holds the digits of the CPF shared
    // with worker 16. MatriculaMantidaOuHerdada expects exactly this text to arrive at worker 16.
    Colaborador(6, 60).Cpf(wCpf16).Matricula("COL" + SoDigitos(wCpf16) + "0000000999").Criar();
    Colaborador(5, 16).Cpf(wCpf16).Criar();
    Trabalhador(5, 16)
        .Nome("FABIO")
        .Categoria(101)
        .TipoAdmissao(3)
        .EntradaPorTransferencia(EncodeDate(2020, 1, 2))
        .TransferidoDe(6, 60, 302, 99)
        .Criar();
}

}  // namespace

class TrabalhadorTeste : public BaseFrameworkTeste {
protected:
    void SetUp() override {
        BaseFrameworkTeste::SetUp();
        Trabalhadores();
    }

    // A generator on worker prCol of company 5, its holder loaded as the worker driver does.
    static std::unique_ptr<TevtBaseTeste> Gerador(int prCol, TTipoArquivoeSocial prTipo = taesS2200Admissao,
                                                  TDateTime prData = EncodeDate(2024, 3, 15)) {
        // The generator has no owning component (nullptr), so the unique_ptr alone frees it.
        auto g = std::make_unique<TevtBaseTeste>(nullptr, prTipo);
        g->SetCodigoEmpresa(5);
        g->SetCodigoColaborador(prCol);
        g->SetDataEvento(prData);
        g->SetSQLEmpregador();
        // The query gets 202403 whatever prData is, so a test that moves the event date still
        // starts from the March holder. The left joins keep the worker's row even when a view has
        // nothing for him.
        auto q = Consulta(
            "select COL.BDCPFCOL, COL.BDCONTRCOL, CAD.BDNOMCOL, FG.BDCATEGORIAESOCIAL from KRH_EMP_TCOLCON COL "
            "left join VW_KRH_EMP_TCOLCON_CAD CAD on CAD.BDCODEMP = COL.BDCODEMP and CAD.BDCODCOL = COL.BDCODCOL "
            "left join VW_KRHF_EMP_TCOLCON_FGTSGPS FG on FG.BDCODEMP = COL.BDCODEMP and FG.BDCODCOL = COL.BDCODCOL "
            "where COL.BDCODEMP = 5 and COL.BDCODCOL = ?",
            {prCol}, 202403);
        // c refers to the generator's own holder, so these assignments fill it in place.
        // BDMATRICULA is not filled here, because GeraMatricula does nothing for a holder that
        // already has a number.
        TevtDadosColCon& c = *g->Colaborador();
        c.BDCODCOL = prCol;
        c.BDCPFCOL = q->FN("BDCPFCOL").AsString();
        c.BDCONTRCOL = q->FN("BDCONTRCOL").AsInteger();
        c.BDNOMCOL = q->FN("BDNOMCOL").AsString();
        c.BDCATEGORIAESOCIAL = q->FN("BDCATEGORIAESOCIAL").AsInteger();
        // The start date is the same for all workers. Its month gives the reference 202001 that
        // the ValidaAdmissaoIntegrada tests expect and under which they store their findings.
        c.BDDATAINI = EncodeDate(2020, 1, 2);
        g->SetCpfColaborador(c.BDCPFCOL);
        return g;
    }

    // Stores an event row of company 5. prCodigo is chosen by the caller and differs between the
    // calls of a test. A row belongs either to a worker or to a third party, and the other code is
    // passed as 0.
    static void LinhaEvento(int prCodigo, int prTipo, int prStatus, int prCol, int prTer, int prRef = 202403) {
        Executar(
            "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODTIPO, BDSTATUS, BDCODCOL, BDCODTER, BDREFARQ) "
            "values (?, 5, ?, ?, ?, ?, ?)",
            {prCodigo, prTipo, prStatus, prCol, prTer, prRef});
    }

    // The column name is joined into the text because SQL cannot bind an identifier as a
    // parameter. A column without a number comes back as an empty string.
    static std::string Coluna(int prCol, const std::string& prColuna) {
        return Valor("select " + prColuna + " from KRH_EMP_TCOLCON where BDCODEMP = 5 and BDCODCOL = ?", {prCol})
            .AsString();
    }

    // A step of 0 reads the generator without advancing it. Firebird generators are not undone by
    // a rollback, so the tests compare with a value read beforehand and not with fixed numbers.
    static int ValorSequencia() {
        return Valor("select gen_id(GEN_TCOLCON_MATRICULA, 0) from RDB$DATABASE").AsInteger();
    }
};

TEST_F(TrabalhadorTeste, EmpregadoComVinculo) {
    struct Caso {
        int Col;
        bool Esperado;
    };
    // Being the main contract is not enough: categories 901, 104 and 401 (workers 12, 13 and 14)
    // answer false. Worker 15 answers true although he was terminated on 10 March and the event is
    // dated 15 March, so a termination does not change the answer.
    const Caso wCasos[] = {{10, true}, {11, false}, {12, false}, {13, false}, {14, false}, {15, true}, {16, true}};
    for (const Caso& c : wCasos) {
        SCOPED_TRACE(c.Col);
        EXPECT_EQ(Gerador(c.Col)->ColConVinculado(), c.Esperado);
    }
}

TEST_F(TrabalhadorTeste, VinculoPerguntadoUmaVezPorReferencia) {
    auto g = Gerador(10);
    EXPECT_TRUE(g->ColConVinculado());
    // The category changes behind the generator's back. The next call must still give the March
    // answer, and moving the event to April (202404) makes it ask again and see 901.
    Executar("update KRHF_EMP_TCOLCON_FGTSGPS set BDCATEGORIAESOCIAL = 901 where BDCODEMP = 5 and BDCODCOL = 10");
    EXPECT_TRUE(g->ColConVinculado());
    g->SetDataEvento(EncodeDate(2024, 4, 1));
    EXPECT_FALSE(g->ColConVinculado());
}

TEST_F(TrabalhadorTeste, CategoriaAusenteNaExportacaoInicialViraErro) {
    Colaborador(5, 17).Criar();
    Trabalhador(5, 17).Nome("GIL").Criar();
    // The list is declared before the generator that receives its address, so it is destroyed
    // after it.
    TInconsistencias_QDR wLista(nullptr);
    auto g = Gerador(17);
    g->SetInconsistencia(&wLista);
    EXPECT_FALSE(g->ColConVinculado());
    EXPECT_EQ(wLista.Count(), 0);  // outside an initial export nothing is reported
    g->SetExportacaoInicial(true);
    // The March answer is already kept from the first call. Moving to another month makes the
    // question run again, this time with the initial export switched on, and so the error gets
    // reported.
    g->SetDataEvento(EncodeDate(2024, 5, 1));
    EXPECT_FALSE(g->ColConVinculado());
    ASSERT_EQ(wLista.Count(), 1);
    EXPECT_EQ(wLista.Items(0)->FTipo, tiiErro);
    EXPECT_EQ(
        wLista.Items(0)->Caption(),
        "Colaborador não exportado. Verifique o campo Categoria eSocial em seu cadastro e confirme o dado antes do "
        "início da obrigatoriedade da empresa. Empresa: 5 - EMPRESA CINCO, Colaborador: 17 - GIL.");
}

TEST_F(TrabalhadorTeste, OutroContratoPrincipalDoCpfComDeficiencia) {
    auto g = Gerador(11);
    EXPECT_TRUE(g->ContrComCadCol());
    // ConsColContr gives the row that ContrComCadCol found, so it is read after that call. Asked
    // from contract 11, it stands on the main contract 10.
    EXPECT_EQ(g->ConsColContr()->FN("BDCODCOL").AsInteger(), 10);
    EXPECT_EQ(g->ConsColContr()->FN("BDCOTADEF").AsString(), "TRUE");
    EXPECT_EQ(g->ConsColContr()->FN("BDRESCISAO").AsString(), "FALSE");
    // Worker 15 is terminated on 10/03/2024: found before, not after.
    auto g15 = Gerador(15, taesS2200Admissao, EncodeDate(2024, 3, 5));
    EXPECT_TRUE(g15->ContrComCadCol());
    // The event of 5 March lies before the termination of 10 March, yet BDRESCISAO is already
    // TRUE. The field tells that a termination is recorded, not that it has taken effect by the
    // event date.
    EXPECT_EQ(g15->ConsColContr()->FN("BDRESCISAO").AsString(), "TRUE");
    g15->SetDataEvento(EncodeDate(2024, 3, 11));
    EXPECT_FALSE(g15->ContrComCadCol());
    // Without disability nothing is found.
    EXPECT_FALSE(Gerador(12)->ContrComCadCol());
}

TEST_F(TrabalhadorTeste, EventosDeTrabalhadorSemVinculoETerminos) {
    // Worker 12 has a start row (type 35) and counts. Worker 13 has one too, but his row of type
    // 37 ends it, even with status 0. Worker 14 fails on status 5 alone.
    LinhaEvento(1, 35, 2, 12, 0);
    LinhaEvento(2, 35, 1, 13, 0);
    LinhaEvento(3, 37, 0, 13, 0);
    LinhaEvento(4, 35, 5, 14, 0);  // excluded: not counted
    EXPECT_TRUE(Gerador(12)->GetIsContribuinteEstag());
    EXPECT_FALSE(Gerador(13)->GetIsContribuinteEstag());
    EXPECT_FALSE(Gerador(14)->GetIsContribuinteEstag());

    LinhaEvento(5, 34, 9, 15, 0, 202403);
    // GetPossuiEvento2299 goes by the CPF it is given and not by the generator's own worker: a
    // generator on worker 10 finds the type 34 row of worker 15. That row belongs to 202403, so
    // asking for 202402 finds nothing.
    auto g = Gerador(10);
    const std::string wCpf15 = Coluna(15, "BDCPFCOL");
    EXPECT_TRUE(g->GetPossuiEvento2299(wCpf15, 202403));
    EXPECT_FALSE(g->GetPossuiEvento2299(wCpf15, 202402));
    EXPECT_FALSE(g->GetPossuiEvento2299(cCpfA, 202403));
}

TEST_F(TrabalhadorTeste, TerceiroCooperado) {
    const std::string wDoc = CpfValido(944);
    Terceiro(44).Documento(wDoc).Categoria(731, 202001).Criar();
    LinhaEvento(10, 35, 2, 0, 44);
    auto g = Gerador(10);
    // With the last argument true, the category has to agree: 731 is accepted and 734 refused.
    // With false, category 0 is accepted too, but the document must still be the one of third
    // party 44.
    EXPECT_TRUE(g->GetIsTerceiroCooperEvt(wDoc, 731, true));
    EXPECT_FALSE(g->GetIsTerceiroCooperEvt(wDoc, 734, true));
    EXPECT_TRUE(g->GetIsTerceiroCooperEvt(wDoc, 0, false));
    EXPECT_FALSE(g->GetIsTerceiroCooperEvt(CpfValido(945), 731, false));
    LinhaEvento(11, 37, 0, 0, 44);  // ended
    EXPECT_FALSE(g->GetIsTerceiroCooperEvt(wDoc, 731, false));
    // This question takes nothing but a category, so it still answers true after the third party's
    // event has been ended above.
    for (int c : {731, 734, 738}) EXPECT_TRUE(g->GetIsTerceiroCooperTrans(c));
    EXPECT_FALSE(g->GetIsTerceiroCooperTrans(701));
}

TEST_F(TrabalhadorTeste, DataDoFiltroDeFeriasESituacoes) {
    auto g16 = Gerador(16);
    // The transfer of 2020-01-02 falls after the non-periodic start of 2018-03-01, so it replaces
    // the event date of 2024-03-15. Worker 10 was not transferred and gets the event date.
    EXPECT_EQ(g16->GetFiltroFerSit(), EncodeDate(2020, 1, 2));  // transferred after the non-periodic start
    EXPECT_EQ(g16->FiltroFeriasSituacao(), EncodeDate(2020, 1, 2));
    auto g10 = Gerador(10);
    EXPECT_EQ(g10->GetFiltroFerSit(), EncodeDate(2024, 3, 15));
    // A later event of the same worker in the run gets its own date.
    g10->SetDataEvento(EncodeDate(2024, 5, 20));
    EXPECT_EQ(g10->GetFiltroFerSit(), EncodeDate(2024, 5, 20));
    // Admission types 1, 2, 6 and 7 never use the transfer date; nor does a transfer before the phase.
    Executar("update KRH_EMP_TCOL_ADM set BDTIPOADMCOL = 2 where BDCODEMP = 5 and BDCODCOL = 16");
    EXPECT_EQ(Gerador(16)->GetFiltroFerSit(), EncodeDate(2024, 3, 15));
    // The admission type goes back to 3 first, so that the next check depends on the transfer date
    // alone.
    Executar("update KRH_EMP_TCOL_ADM set BDTIPOADMCOL = 3 where BDCODEMP = 5 and BDCODCOL = 16");
    // Whether read month first or day first, this date falls before 2018-03-01, so the event date
    // is used again.
    Executar("update KRH_EMP_TCOLCON_PARTIDA set BDDATATRFCOL = '01-02-2018' where BDCODEMP = 5 and BDCODCOL = 16");
    EXPECT_EQ(Gerador(16)->GetFiltroFerSit(), EncodeDate(2024, 3, 15));
}

TEST_F(TrabalhadorTeste, AdmissaoComErroGeraAchado235) {
    // Stores a finding under reference 202001, the month of BDDATAINI set in Gerador. The key
    // joins company, worker and rule: worker 10 with rule 81 gives "5.10.81".
    auto wAchado = [](int prEvento, int prTipo, int prCol, int prRegra) {
        Executar(
            "insert into KRH_ESOCIAL_INCONFORMIDADES (BDCODEMP, BDEVENTO, BDREFINC, BDCAMPO, BDCHAVECAD, BDTIPO, "
            "BDCOLCON, BDNUMEROINC) values (5, ?, 202001, 'edX', ?, ?, ?, ?)",
            {prEvento, "5." + std::to_string(prCol) + "." + std::to_string(prRegra), prTipo, prCol, prRegra});
    };
    // No error of the admission: no finding, and the check is listed as passed.
    auto g = Gerador(10, taesS2230AfastTemp);
    EXPECT_EQ(g->ValidaAdmissaoIntegrada(), nullptr);
    ASSERT_EQ(g->NaoInconsistente().size(), 1u);
    EXPECT_EQ(g->NaoInconsistente()[0]->FChave, "5.10");
    EXPECT_EQ(g->NaoInconsistente()[0]->FCadastro, 2201);
    EXPECT_EQ(g->NaoInconsistente()[0]->FReferencia, 202001);
    EXPECT_EQ(g->NaoInconsistente()[0]->FEventoDescReduz, "S-2230");
    // An error of the admission (event 24): the finding, and the passed check is blanked.
    wAchado(24, 1, 10, 81);
    // The same generator is asked a second time. It must not list the check again: the list stays
    // at one entry, whose key is emptied now that the check no longer passes.
    auto f = g->ValidaAdmissaoIntegrada();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->FCodigo, 235);
    EXPECT_EQ(f->FTipo, 1);
    EXPECT_EQ(f->FCampo, "edCODCOL");
    EXPECT_EQ(f->FChave, "5.10");
    EXPECT_EQ(f->FCadastro, 2201);
    EXPECT_EQ(f->FInconformidade, "Colaborador sem admissão");
    EXPECT_EQ(f->FTitulo, "Cadastro incompleto");
    // The text names two events: S-2200, the admission of a main contract, and S-2230, the event
    // of this generator. The code and name at the end come from the holder filled in Gerador.
    EXPECT_EQ(f->FDescricao,
              "O evento S-2200 não foi exportado devido a inconformidades de erro no cadastro deste colaborador na "
              "referência do vínculo. O cadastro inicial consta como obrigatório para a integração do evento S-2230. "
              "Colaborador: 10 - ANA");
    EXPECT_EQ(g->NaoInconsistente().size(), 1u);
    EXPECT_EQ(g->NaoInconsistente()[0]->FChave, "");
    // A further contract names S-2300.
    wAchado(35, 1, 11, 81);
    EXPECT_NE(Gerador(11, taesS2206AltContratual)->ValidaAdmissaoIntegrada()->FDescricao.find("O evento S-2300"),
              std::string::npos);
}

TEST_F(TrabalhadorTeste, AdmissaoSemErroApagaOAchado235Gravado) {
    // The finding is stored under event 29, while the generators below are of the admission
    // S-2200. The clean-up therefore has to reach a finding that was recorded for another event.
    auto wAchado235 = [](int prCol) {
        Executar(
            "insert into KRH_ESOCIAL_INCONFORMIDADES (BDCODEMP, BDEVENTO, BDREFINC, BDCAMPO, BDCHAVECAD, BDTIPO, "
            "BDCOLCON, BDNUMEROINC) values (5, 29, 202001, 'edCODCOL', ?, 1, ?, 235)",
            {"5." + std::to_string(prCol), prCol});
    };
    const std::string wContar = "select count(*) from KRH_ESOCIAL_INCONFORMIDADES where BDNUMEROINC = 235";
    wAchado235(10);
    auto g = Gerador(10, taesS2200Admissao);
    auto wErro = std::make_unique<TInconformidade>();
    wErro->FTipo = TInconformidade::cErro;
    wErro->FCampo = "edCPFCOL";
    // The generator takes over the finding, so wErro is empty after the move. Both runs return
    // nullptr, and only the count in the table tells whether the stored 235 was deleted.
    g->AddInconsistencia(std::move(wErro));
    EXPECT_EQ(g->ValidaAdmissaoIntegrada(), nullptr);
    EXPECT_EQ(Valor(wContar).AsInteger(), 1);  // an error among the current findings keeps it
    auto g2 = Gerador(10, taesS2200Admissao);
    EXPECT_EQ(g2->ValidaAdmissaoIntegrada(), nullptr);
    EXPECT_EQ(Valor(wContar).AsInteger(), 0);
}

TEST_F(TrabalhadorTeste, ReducaoDaJornada) {
    auto g = Gerador(10);
    // 25% off 8 hours leaves 6. Date 0 sets no limit. Otherwise the date must lie after the event
    // date of 2024-03-15: the same day leaves 8 hours, and the day after gives 6.
    EXPECT_DOUBLE_EQ(g->AplicaReducaoSalJor(8, 25, 0), 6.0);
    EXPECT_DOUBLE_EQ(g->AplicaReducaoSalJor(8, 25, EncodeDate(2024, 3, 15)), 8.0);
    EXPECT_DOUBLE_EQ(g->AplicaReducaoSalJor(8, 25, EncodeDate(2024, 3, 16)), 6.0);
}

TEST_F(TrabalhadorTeste, MatriculaNovaPorCategoriaEColuna) {
    struct Caso {
        int Col;
        const char* Prefixo;
        const char* Coluna;
    };
    // Prefix and column are chosen separately. Worker 14 (category 401) gets the prefix COL but is
    // stored in BDMATRICULASEMVINC, while worker 13 (category 104) uses BDMATRICULA although
    // ColConVinculado is false for him.
    const Caso wCasos[] = {
        {10, "COL", "BDMATRICULA"}, {11, "CON", "BDMATRICULASEMVINC"}, {12, "ESTAG", "BDMATRICULASEMVINC"},
        {13, "COL", "BDMATRICULA"}, {14, "COL", "BDMATRICULASEMVINC"}, {15, "COL", "BDMATRICULA"},
    };
    int wSequencia = ValorSequencia();
    for (const Caso& c : wCasos) {
        SCOPED_TRACE(c.Col);
        auto g = Gerador(c.Col);
        const std::string wAntes = Coluna(c.Col, "BDMATRICULA");
        // The fixture's numbers, such as "5-10", do not contain the CPF digits and so do not count
        // as valid numbers to keep. This is why a new one is drawn, one sequence value per call.
        g->GeraMatricula();
        ++wSequencia;
        std::string wSeq = std::to_string(wSequencia);
        // Pads to ten digits: 12 becomes "0000000012". The count of zeros cannot go below zero, as
        // a positive int has at most ten digits.
        wSeq.insert(0, 10 - wSeq.size(), '0');
        const std::string wEsperado = c.Prefixo + SoDigitos(g->Colaborador()->BDCPFCOL) + wSeq;
        EXPECT_EQ(g->Colaborador()->BDMATRICULA, wEsperado);
        EXPECT_EQ(Coluna(c.Col, c.Coluna), wEsperado);
        // When the number goes to the other column, BDMATRICULA must still hold what was read
        // before the call.
        if (std::string(c.Coluna) == "BDMATRICULASEMVINC") {
            EXPECT_EQ(Coluna(c.Col, "BDMATRICULA"), wAntes);
        }
    }
}

TEST_F(TrabalhadorTeste, Categoria401NaoSobrescreveAMatriculaQueAcabouDeLer) {
    auto g = Gerador(14);
    g->GeraMatricula();
    const std::string wPrimeira = g->Colaborador()->BDMATRICULA;
    // Read after the first run, so an equal value at the end proves that the second run drew no
    // number.
    const int wSequencia = ValorSequencia();
    // The next run reads the number from the same column it was written to and keeps it.
    auto g2 = Gerador(14);
    g2->GeraMatricula();
    EXPECT_EQ(ValorSequencia(), wSequencia);
    EXPECT_EQ(Coluna(14, "BDMATRICULASEMVINC"), wPrimeira);
    EXPECT_EQ(Coluna(14, "BDMATRICULA"), "5-14");
}

TEST_F(TrabalhadorTeste, MatriculaMantidaOuHerdada) {
    // Read once and compared after the first three cases and again at the end, since neither
    // keeping nor inheriting a number may use up a sequence value.
    const int wSequencia = ValorSequencia();
    // A holder that already has a number: nothing happens.
    auto gCom = Gerador(10);
    // Any text in the holder is enough here, even one without the CPF digits. The stored "5-10"
    // must stay as it is.
    gCom->Colaborador()->BDMATRICULA = "X";
    gCom->GeraMatricula();
    EXPECT_EQ(Coluna(10, "BDMATRICULA"), "5-10");
    // A stored number with the CPF digits is kept.
    Executar("update KRH_EMP_TCOLCON set BDMATRICULA = ? where BDCODEMP = 5 and BDCODCOL = 10",
             {"REG" + SoDigitos(cCpfA)});
    Gerador(10)->GeraMatricula();
    EXPECT_EQ(Coluna(10, "BDMATRICULA"), "REG" + SoDigitos(cCpfA));
    // A further contract that already has an event row gets nothing.
    LinhaEvento(20, 24, 0, 11, 0);
    Gerador(11)->GeraMatricula();
    EXPECT_TRUE(Coluna(11, "BDMATRICULASEMVINC").empty());
    EXPECT_EQ(ValorSequencia(), wSequencia);
    // Transferred in with reason 99: the origin's number, also kept as the earlier record.
    auto g16 = Gerador(16);
    g16->GeraMatricula();
    // The origin's row in company 6 keeps its number: it is copied to worker 16, not moved.
    EXPECT_EQ(Valor("select BDMATRICULA from KRH_EMP_TCOLCON where BDCODEMP = 6 and BDCODCOL = 60").AsString(),
              "COL" + SoDigitos(CpfValido(516)) + "0000000999");
    EXPECT_EQ(g16->Colaborador()->BDMATRICULA, "COL" + SoDigitos(CpfValido(516)) + "0000000999");
    EXPECT_EQ(Coluna(16, "BDMATRICULA"), g16->Colaborador()->BDMATRICULA);
    EXPECT_EQ(Valor("select BDFICHAREGANT from KRH_EMP_TCOL_ADM where BDCODEMP = 5 and BDCODCOL = 16").AsString(),
              g16->Colaborador()->BDMATRICULA);
    EXPECT_EQ(ValorSequencia(), wSequencia);
}

// Inside a caller's unit of work, a run that changes no number leaves the caller's own
// changes to be confirmed with it.
TEST_F(TrabalhadorTeste, MatriculaSemMudancaNaoDerrubaAUnidadeDoChamador) {
    Executar("update KRH_EMP_TCOLCON set BDMATRICULA = ? where BDCODEMP = 5 and BDCODCOL = 10",
             {"REG" + SoDigitos(cCpfA)});
    {
        TUnidadeTrabalho wChamador;
        {
            TSQLMGRPool q;
            q->CommandText(
                "update KRH_EMP_TCOLCON set BDMATRICULA = 'DO-CHAMADOR' where BDCODEMP = 5 and BDCODCOL = 13",
                eaExecute, false);
        }
        Gerador(10)->GeraMatricula();  // the stored number is kept: nothing to write
        // If GeraMatricula had given up a unit of its own inside the caller's, the caller's
        // confirmation would suffer here and the change to worker 13 would be lost.
        EXPECT_NO_THROW(wChamador.Confirmar());
    }
    EXPECT_EQ(Coluna(13, "BDMATRICULA"), "DO-CHAMADOR");
    EXPECT_EQ(Coluna(10, "BDMATRICULA"), "REG" + SoDigitos(cCpfA));
}

TEST_F(TrabalhadorTeste, MatriculaDoCooperado) {
    const std::string wCpf = CpfValido(944);
    Terceiro(44).Documento(wCpf).Criar();
    Terceiro(45).Documento(CpfValido(945)).Criar();
    // Builds a generator for the third party prCodigo, whose code goes into both the worker and
    // the third-party holder. The CPF is the one of 44 in both uses, so calling it with 45 gives a
    // person who does not match the registered document.
    auto wCooperado = [&](int prCodigo) {
        auto g = std::make_unique<TevtBaseTeste>(nullptr, taesS2300TSVInicio);
        g->SetCodigoEmpresa(5);
        g->SetDataEvento(EncodeDate(2024, 3, 15));
        g->Colaborador()->BDCODCOL = prCodigo;
        g->Colaborador()->BDCPFCOL = wCpf;
        g->Terceiro()->BDCODTER = prCodigo;
        g->Terceiro()->BDCATEGORIAESOCIAL = 731;
        return g;
    };
    auto g = wCooperado(44);
    g->GeraMatricula();
    // "TERC" and the 11 digits of the CPF make up the first 15 characters. What follows is not
    // compared.
    EXPECT_EQ(g->Colaborador()->BDMATRICULA.substr(0, 15), "TERC" + SoDigitos(wCpf));
    EXPECT_EQ(Valor("select BDMATRICULATERC from TTERCEIRO_RH where BDCODTER = 44").AsString(),
              g->Colaborador()->BDMATRICULA);
    // The document of another person: no number.
    auto gOutro = wCooperado(45);
    gOutro->GeraMatricula();
    EXPECT_TRUE(gOutro->Colaborador()->BDMATRICULA.empty());
    // The set-up above writes nothing to TTERCEIRO_RH, as this count of 0 shows. The row read for
    // 44 was therefore created by GeraMatricula, and a refused number must not leave one behind.
    EXPECT_TRUE(Valor("select count(*) from TTERCEIRO_RH where BDCODTER = 45").AsInteger() == 0);
}
