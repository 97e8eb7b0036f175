// Where a calculation row is reported: the bond after a transfer inside the group (also the
// contract a payment's row is paid under), the service taker's establishment, tax unit and
// Simples indicator, the apportioned shares of the annual 13th salary; and the other
// employers' pay of a worker without bond.
#include <gtest/gtest.h>

#include "EmpresaTeste.h"
#include "FaseamentoTeste.h"
#include "FolhaTeste.h"
#include "TerceiroTeste.h"
#include "uFragmentosDemonstrativos.h"

using namespace folha;

namespace {

class Vinculos : public TesteComBanco {
protected:
    void SetUp() override {
        TesteComBanco::SetUp();
        EmpresaMes();
    }
};

Variant D(TDateTime d) {
    return Variant::FromDate(d);
}
Variant M(double v) {
    return Variant(Currency::FromDouble(v));
}

// The SELECT of the monthly payroll for the generator's company and worker.
std::string SqlFolhaNormal(TGeradorVerbasTeste& g) {
    return g.getSqlCalculos(TTipoFolha::tfNormal, "'FN' BDTIPO", "FN", "BDREFFN", "BDDATAPGTOFN",
                            g.GetFiltroPeriodico("KRHF_EMP_TVERBAFN", "FN"),
                            " join KRHF_EMP_TFOLHANORMAL FOL on FOL.BDCODEMP = FN.BDCODEMP and FOL.BDCODCOL = "
                            "FN.BDCODCOL and FOL.BDREFFN = FN.BDREFFN",
                            false, false, "", true, "");
}

void FolhaNormalDe(int prEmp, int prCol) {
    ExecutarSQL("insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN) values (?, ?, ?, ?)",
                {Variant(prEmp), Variant(prCol), Variant(cRef), D(EncodeDate(2024, 2, 5))});
    ExecutarSQL(
        "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN, BDREFVFN, BDREFAUXVFN) "
        "values (?, ?, ?, 10, 1000, 0, 0)",
        {Variant(prEmp), Variant(prCol), Variant(cRef)});
}

void Transferencia(int prEmpOrig, int prColOrig, int prEmpDest, int prColDest, TDateTime prData) {
    ExecutarSQL(
        "insert into KRH_EMP_TTRANSCOL (BDCODEMPORIG, BDCODCOLORIG, BDCODEMPDEST, BDCODCOLDEST, BDDATATRF, "
        "BDREFTRF) values (?, ?, ?, ?, ?, ?)",
        {Variant(prEmpOrig), Variant(prColOrig), Variant(prEmpDest), Variant(prColDest), D(prData),
         Variant(ReferenciaDe(prData))});
}

}  // namespace

// The bond a row is reported under: the destination of a transfer of the row's month, from the
// payroll of either side; the row's own contract otherwise. The demonstrative itself keeps the
// company and worker of the calculation row.
TEST_F(Vinculos, VinculoDaLinhaAposTransferencia) {
    Empresa(2).Matriz(cEmpresa).Cnpj("11.222.333/0002-62").Criar();
    Faseamento(2).Criar();
    auto contrato = [](int prEmp, int prCol, const char* prCpf, const char* prMatricula) {
        Colaborador(prEmp, prCol).Cpf(prCpf).Matricula(prMatricula).Admissao(EncodeDate(2020, 1, 2)).Criar();
        ExecutarSQL(
            "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIAESOCIAL) values (?, ?, "
            "202001, 101)",
            {Variant(prEmp), Variant(prCol)});
        FolhaNormalDe(prEmp, prCol);
    };
    contrato(1, 7, "529.982.247-25", "MAT-7");
    contrato(2, 5, "529.982.247-25", "MAT-7");
    auto vinculo = [](TTipoArquivoeSocial prTipo, int prEmp, int prCol) {
        auto g = std::make_unique<TGeradorVerbasTeste>(prTipo);
        g->SetCodigoEmpresa(prEmp);
        g->SetCodigoColaborador(prCol);
        g->SetDataEvento(EncodeDate(2024, 1, 1));
        g->SetSQLEmpregador();
        return Consulta(SqlFolhaNormal(*g));
    };
    {
        // A group without any transfer: the row's own contract.
        auto q = vinculo(taesS1200Remun, 1, 7);
        EXPECT_EQ(q->FN("BDCODEMPEVT").AsInteger(), 1);
        EXPECT_EQ(q->FN("BDCODCOLEVT").AsInteger(), 7);
    }
    Transferencia(1, 7, 2, 5, EncodeDate(2024, 1, 16));
    contrato(1, 8, "111.444.777-35", "MAT-8");
    contrato(1, 9, "390.533.447-05", "MAT-9");
    contrato(2, 6, "390.533.447-05", "MAT-9");
    Transferencia(1, 9, 2, 6, EncodeDate(2023, 12, 10));

    struct TCaso {
        const char* Id;
        TTipoArquivoeSocial Tipo;
        int Emp, Col;
        int EmpEvt, ColEvt;  // 0: the columns are absent
    };
    const TCaso cCasos[] = {{"origem-transferida-no-mes", taesS1200Remun, 1, 7, 2, 5},
                            {"destino-da-transferencia", taesS1200Remun, 2, 5, 2, 5},
                            {"termino-origem", taesS2299Deslig, 1, 7, 2, 5},
                            {"sem-transferencia", taesS1200Remun, 1, 8, 1, 8},
                            {"transferencia-de-outro-mes", taesS1200Remun, 1, 9, 1, 9},
                            {"sem-vinculo-nao-tem-as-colunas", taesS2399TSVTermino, 1, 7, 0, 0}};
    for (const TCaso& c : cCasos) {
        SCOPED_TRACE(c.Id);
        auto q = vinculo(c.Tipo, c.Emp, c.Col);
        ASSERT_FALSE(q->IsEmpty());
        EXPECT_EQ(q->FN("BDCODEMP").AsInteger(), c.Emp);
        if (c.EmpEvt == 0) {
            EXPECT_EQ(q->FindField("BDCODEMPEVT"), nullptr);
            EXPECT_EQ(q->FindField("BDCODCOLEVT"), nullptr);
            continue;
        }
        EXPECT_EQ(q->FN("BDCODEMPEVT").AsInteger(), c.EmpEvt);
        EXPECT_EQ(q->FN("BDCODCOLEVT").AsInteger(), c.ColEvt);
    }
    TGeradorVerbasTeste g;
    g.Montar(7);
    ASSERT_EQ(g.DemonstrativosList().size(), 1u);
    EXPECT_EQ(g.DemonstrativosList()[0]->FCodigoEmpresa, 1);
    EXPECT_EQ(g.DemonstrativosList()[0]->FCodigoColaborador, 7);
}

// The contract a payment's payroll row is paid under (the payments' statements): the
// destination of a transfer of the row's month; a complementary payroll (FC, FCT) follows only
// a transfer of reason 302 or 303; a transfer of another month changes nothing.
TEST_F(Vinculos, ColaboradorEmpresaDoPagamento) {
    Empresa(2).Matriz(cEmpresa).Cnpj("11.222.333/0002-62").Criar();
    for (const auto& [e, c] : std::vector<std::pair<int, int>>{{1, 7}, {2, 5}})
        Colaborador(e, c).Cpf("529.982.247-25").Matricula("MAT-7").Admissao(EncodeDate(2020, 1, 2)).Criar();
    struct TCaso {
        const char* Id;
        const char* Folha;
        int Motivo;
        TDateTime Transferencia;
        int Emp, Col;
    };
    const TDateTime cJan = EncodeDate(2024, 1, 16), cDez = EncodeDate(2023, 12, 10);
    const TCaso cCasos[] = {{"mensal-segue-a-transferencia", "FN", 5, cJan, 2, 5},
                            {"complementar-de-outro-motivo-fica", "FC", 5, cJan, 1, 7},
                            {"complementar-motivo-302-segue", "FC", 302, cJan, 2, 5},
                            {"tomador-complementar-motivo-303-segue", "FCT", 303, cJan, 2, 5},
                            {"mensal-de-outro-mes-fica", "FN", 5, cDez, 1, 7},
                            {"adiantamento13-de-outro-mes-fica", "FAD13", 5, cDez, 1, 7}};
    for (const TCaso& c : cCasos) {
        SCOPED_TRACE(c.Id);
        TesteComBanco::Executar("delete from KRH_EMP_TTRANSCOL");
        Transferencia(1, 7, 2, 5, c.Transferencia);
        ExecutarSQL("update KRH_EMP_TTRANSCOL set BDCODPTRAN = ?", {Variant(c.Motivo)});
        const std::string f = c.Folha;
        auto q = Consulta("select " + verbas::GetColaboradorEmpresa(f, "BDREF", "1, 2") +
                              "1 X from (select cast(? as integer) BDREF from RDB$DATABASE) " + f +
                              " cross join KRH_EMP_TCOLCON COL2 where COL2.BDCODEMP = 1 and COL2.BDCODCOL = 7",
                          {Variant(cRef)});
        ASSERT_FALSE(q->IsEmpty());
        EXPECT_EQ(q->FN("BDCODEMP").AsInteger(), c.Emp);
        EXPECT_EQ(q->FN("BDCODCOL").AsInteger(), c.Col);
    }
}

namespace {

// Service taker prTpcc of centre 2: establishment, tax-unit type and code, and its parameters
// of January 2024 (own registration and period data flags, Simples annexes IV and commerce).
struct TTomador {
    int Tpcc;
    const char* Estab;
    int TipoLot;
    const char* Lotacao;
    int DadCad, DadPer;
    bool AnexoIV, Comercio;
};

void CriaTomador(const TTomador& t) {
    ExecutarSQL(
        "insert into KRH_BASE_TCUSTOM (BDCODCENTRO, BDCODTPCC, BDNOMTPCC, BDCNPJTOM, BDCODLOT, BDCODESTAB, "
        "BDCODLOTACAO) values (2, ?, 'TOMADOR', '22.333.444/0001-05', ?, ?, ?)",
        {Variant(t.Tpcc), Variant(t.TipoLot), Variant(std::string(t.Estab)), Variant(std::string(t.Lotacao))});
    ExecutarSQL(
        "insert into KRH_BASE_TCUSTOM_REF (BDCODCENTRO, BDCODTPCC, BDREFCUSTO, BDDADPERTOM, BDDADCADTOM, BDANEXOIV, "
        "BDCOMERCIO) values (2, ?, 202301, ?, ?, ?, ?)",
        {Variant(t.Tpcc), Variant(t.DadPer), Variant(t.DadCad), Variant(std::string(t.AnexoIV ? "TRUE" : "FALSE")),
         Variant(std::string(t.Comercio ? "TRUE" : "FALSE"))});
}

// The service-taker payroll (order 1) of worker prCol with one salary item, allocated to
// service taker prTpcc (0: no allocation) from the months prMeses (the allocation's rows).
void FolhaTomador(int prCol, int prTpcc, const std::vector<int>& prMeses = {202301}) {
    ExecutarSQL(
        "insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPGTOFT) values (1, ?, "
        "?, 1, '2024-02-05')",
        {Variant(prCol), Variant(cRef)});
    ExecutarSQL(
        "insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDORDEM, BDREFTOMADOR, BDCODVER, BDVALVFT, BDREFVFT, "
        "BDREFAUXVFT) values (1, ?, 1, ?, 10, 800, 0, 0)",
        {Variant(prCol), Variant(cRef)});
    for (int wMes : prMeses)
        if (prTpcc > 0)
            ExecutarSQL(
                "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA, "
                "BDORDEM) values (1, ?, ?, 2, ?, '2023-01-02', 1)",
                {Variant(prCol), Variant(wMes), Variant(prTpcc)});
}

// The company is in the Simples (tax classification 3) with annex IV only: indicator 2.
void EmpresaNoSimples() {
    ExecutarSQL(
        "update or insert into KRHF_BASE_TEMPESOCIAL (BDCODEMP, BDREFEMP, BDCODCLATRI) values (1, 202001, 3) "
        "matching (BDCODEMP, BDREFEMP)");
    ExecutarSQL("update KRHF_BASE_TEMPESOCIAL set BDCODCLATRI = 3 where BDCODEMP = 1");
    ExecutarSQL(
        "update or insert into KEF_BASE_TEMPITEMSATV (BDCODEMP, BDREFEMP, BDANEXOIV) values (1, 202001, 'TRUE') "
        "matching (BDCODEMP, BDREFEMP)");
}

}  // namespace

// A service-taker row goes to the service taker's establishment and tax unit when they are set,
// with the service taker's Simples activities, or the head office's when it keeps no data of its
// own; a row without allocation stays in the company's.
TEST_F(Vinculos, TomadorEstabelecimentoLotacaoESimples) {
    EmpresaNoSimples();
    struct TCaso {
        const char* Id;
        TTomador Tomador;  // Tpcc 0: no allocation
        const char* Inscricao;
        const char* Lotacao;
        int IndSimples;
        std::vector<int> Meses = {202301};
    };
    const TCaso cCasos[] = {{"tomador-com-dados-proprios",
                             {7, "22.333.444/0001-05", 1, "TOM07", 1, 0, true, true},
                             "22.333.444/0001-05",
                             "TOM07",
                             3},
                            {"tomador-sem-dados-le-a-matriz",
                             {8, "22.333.444/0001-05", 1, "TOM08", 0, 0, true, true},
                             "22.333.444/0001-05",
                             "TOM08",
                             2},
                            {"tomador-sem-lotacao-fica-na-da-empresa",
                             {9, "22.333.444/0001-05", 0, "TOM09", 0, 1, true, false},
                             "22.333.444/0001-05",
                             "LOT01",
                             2},
                            {"sem-alocacao", {0, "", 0, "", 0, 0, false, false}, "11.222.333/0001-81", "LOT01", 2},
                            // One allocation recorded in two months counts the row once.
                            {"alocacao-de-dois-meses",
                             {10, "22.333.444/0001-05", 1, "TOM10", 1, 0, true, true},
                             "22.333.444/0001-05",
                             "TOM10",
                             3,
                             {202301, 202306}}};
    int wCol = 60;
    for (const TCaso& c : cCasos) {
        SCOPED_TRACE(c.Id);
        ++wCol;
        Trabalhador(wCol);
        if (c.Tomador.Tpcc > 0) CriaTomador(c.Tomador);
        FolhaTomador(wCol, c.Tomador.Tpcc, c.Meses);
        TGeradorVerbasTeste g;
        g.Montar(wCol);
        ASSERT_EQ(g.DemonstrativosList().size(), 1u);
        const TDemonstrativo* d = g.DemonstrativosList()[0];
        ASSERT_EQ(d->FEstabelecimentosList.Count(), 1);
        const TEstabelecimento* e = d->FEstabelecimentosList[0];
        EXPECT_EQ(e->FNrInscricao, c.Inscricao);
        EXPECT_EQ(e->FCodigoLotacao, c.Lotacao);
        ASSERT_EQ(e->FVinculosList.Count(), 1);
        EXPECT_EQ(e->FVinculosList[0]->FIndSimples, c.IndSimples);
        EXPECT_EQ(e->FVinculosList[0]->FRubricasList.Find("10")->FValor, Currency(800));
    }
}

// The annual 13th salary reads the apportioned shares in place of the whole amounts; a share
// goes to its service taker's establishment, tax unit and Simples activities when the company
// apportions so.
TEST_F(Vinculos, Rateio13PorTomador) {
    EmpresaNoSimples();
    CriaTomador({7, "22.333.444/0001-05", 1, "TOM07", 1, 0, true, true});
    struct TCaso {
        const char* Id;
        bool Rateado;
        int Modo;  // BDRATEIO13SAL
        // inscription, tax unit, value, Simples indicator
        std::vector<std::tuple<std::string, std::string, double, int>> Esperado;
    };
    const TCaso cCasos[] = {
        {"sem-rateio", false, 1, {{"11.222.333/0001-81", "LOT01", 1000, 2}}},
        {"rateio-modo-1", true, 1, {{"22.333.444/0001-05", "TOM07", 600, 3}, {"11.222.333/0001-81", "LOT01", 400, 2}}},
        {"rateio-modo-0", true, 0, {{"22.333.444/0001-05", "TOM07", 600, 3}, {"11.222.333/0001-81", "LOT01", 400, 2}}},
        {"rateio-modo-2-fica-na-empresa", true, 2, {{"11.222.333/0001-81", "LOT01", 1000, 2}}}};
    int wCol = 70;
    for (const TCaso& c : cCasos) {
        SCOPED_TRACE(c.Id);
        ++wCol;
        ExecutarSQL(
            "update or insert into KRHF_BASE_TEMPGPS (BDCODEMP, BDREFEMP, BDRATEIO13SAL) values (1, 202001, ?) "
            "matching (BDCODEMP, BDREFEMP)",
            {Variant(c.Modo)});
        ExecutarSQL("update KRHF_BASE_TEMPGPS set BDRATEIO13SAL = ? where BDCODEMP = 1", {Variant(c.Modo)});
        Trabalhador(wCol);
        ExecutarSQL(
            "insert into KRHF_EMP_T13SAL (BDCODEMP, BDCODCOL, BDREF13, BDDATAPGTO13) values (1, ?, 202312, "
            "'2023-12-20')",
            {Variant(wCol)});
        ExecutarSQL(
            "insert into KRHF_EMP_TVERBA13 (BDCODEMP, BDCODCOL, BDREF13, BDCODVER, BDVALV13, BDREFV13, "
            "BDREFAUXV13) values (1, ?, 202312, 500, 1000, 0, 0)",
            {Variant(wCol)});
        if (c.Rateado) {
            // Share 1 (600) of the allocation of order 1 to service taker 7; share 2 (400)
            // of an order without allocation.
            ExecutarSQL(
                "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODCENTRO, BDCODTPCC, "
                "BDDATAENTRADA, BDORDEM) values (1, ?, 202301, 2, 7, '2023-01-02', 1)",
                {Variant(wCol)});
            for (const auto& [k, ordem, valor] : std::vector<std::tuple<int, int, double>>{{1, 1, 600}, {2, 2, 400}}) {
                ExecutarSQL(
                    "insert into KRHF_EMP_T13SAL_RAT (BDCODEMP, BDCODCOL, BDREF13, BDCHAVE, BDORDEM) values (1, ?, "
                    "202312, ?, ?)",
                    {Variant(wCol), Variant(k), Variant(ordem)});
                ExecutarSQL(
                    "insert into KRHF_EMP_TVERBA_13_RAT (BDCODEMP, BDCODCOL, BDREF13, BDCODVER, BDCHAVE, BDVALV13, "
                    "BDREFV13, BDREFAUXV13) values (1, ?, 202312, 500, ?, ?, 0, 0)",
                    {Variant(wCol), Variant(k), M(valor)});
            }
        }
        TGeradorVerbasTeste g;
        g.SetApuracaoAnual(true);
        g.SetCodigoEmpresa(cEmpresa);
        g.SetCodigoColaborador(wCol);
        g.SetDataEvento(EncodeDate(2023, 12, 1));
        g.SetReferenciaCalculo(202312);
        g.SetPeriodico(true);
        g.SetSQLEmpregador();
        g.MontarDemonstrativos(0);
        ASSERT_EQ(g.DemonstrativosList().size(), 1u);
        const TDemonstrativo* d = g.DemonstrativosList()[0];
        ASSERT_EQ(static_cast<size_t>(d->FEstabelecimentosList.Count()), c.Esperado.size());
        for (size_t i = 0; i < c.Esperado.size(); ++i) {
            const TEstabelecimento* e = d->FEstabelecimentosList[i];
            EXPECT_EQ(e->FNrInscricao, std::get<0>(c.Esperado[i]));
            EXPECT_EQ(e->FCodigoLotacao, std::get<1>(c.Esperado[i]));
            EXPECT_EQ(e->FVinculosList[0]->FRubricasList.Find("500")->FValor,
                      Currency::FromDouble(std::get<2>(c.Esperado[i])));
            EXPECT_EQ(e->FVinculosList[0]->FIndSimples, std::get<3>(c.Esperado[i]));
        }
    }
}

// A worker without bond: what it declared of other employers for the month, summed per
// employer and category; the indicator by the INSS ceiling and its own setting.
TEST_F(Vinculos, MultiplosVinculosDoTrabalhadorSemVinculo) {
    ExecutarSQL("insert into KRHF_TABELAS_TINSSFAIXAS (BDREFINSS, BDFAIXA, BDFAIXAINSS) values (202401, 4, 7786.02)");
    struct TDeclaracao {
        const char* Cnpj;
        int Ref;
        double Base, Inss;
    };
    struct TCaso {
        const char* Id;
        std::vector<TDeclaracao> Declaracoes;
        int Proprio;  // BDCODMULTVINC of the worker without bond (0: none)
        int Indicador;
        std::vector<std::pair<std::string, double>> Remuneracoes;
    };
    const TCaso cCasos[] = {
        {"duas-declaracoes-somadas",
         {{"22.333.444/0001-05", 202401, 1000, 80}, {"22.333.444/0001-05", 202401, 1500, 120}},
         0,
         2,
         {{"22333444000105", 2500}}},
        {"acima-do-teto", {{"22.333.444/0001-05", 202401, 9000, 800}}, 0, 3, {{"22333444000105", 9000}}},
        {"ajuste-do-trabalhador", {{"22.333.444/0001-05", 202401, 1000, 80}}, 1, 1, {{"22333444000105", 1000}}},
        {"outro-mes-nao-conta", {{"22.333.444/0001-05", 202312, 1000, 80}}, 0, 0, {}},
        {"mesma-raiz-ignorada", {{"11222333000262", 202401, 1000, 80}}, 0, 0, {}},
        {"sem-base-nem-inss", {{"22.333.444/0001-05", 202401, 0, 0}}, 0, 0, {}}};
    int wTer = 80;
    for (const TCaso& c : cCasos) {
        SCOPED_TRACE(c.Id);
        ++wTer;
        Terceiro(wTer).Categoria(701).Criar();
        if (c.Proprio)
            ExecutarSQL("update KRHF_BASE_TTERC_FGTSGPS set BDCODMULTVINC = ? where BDCODTER = ?",
                        {Variant(c.Proprio), Variant(wTer)});
        int wSeq = 0;
        for (const TDeclaracao& x : c.Declaracoes)
            ExecutarSQL(
                "insert into KRHF_BASE_TTERC_MVINC (BDCODEMP, BDCODTER, BDREF, BDSEQ, BDCNPJRESP, "
                "BDCATEGORIAESOCIAL, BDBASEINSS, BDVALORINSS) values (1, ?, ?, ?, ?, 101, ?, ?)",
                {Variant(wTer), Variant(x.Ref), Variant(++wSeq), Variant(std::string(x.Cnpj)), M(x.Base), M(x.Inss)});
        TGeradorVerbasTeste g;
        g.SetCodigoTerceiro(wTer);
        g.Montar(0);
        g.MontarMultiplosVinculos();
        EXPECT_EQ(g.InfoMV()->FIndMV, c.Indicador);
        ASSERT_EQ(g.InfoMV()->FRemuneracaoOutrasEmpresas.size(), c.Remuneracoes.size());
        for (size_t i = 0; i < c.Remuneracoes.size(); ++i) {
            const auto& r = *g.InfoMV()->FRemuneracaoOutrasEmpresas[i];
            EXPECT_EQ(r.FNrInsc, c.Remuneracoes[i].first);
            EXPECT_EQ(r.FCodigoCategoria, 101);
            EXPECT_EQ(r.FValorRemuneracao, Currency::FromDouble(c.Remuneracoes[i].second));
        }
    }
}
