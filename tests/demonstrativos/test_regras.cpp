// The rule families of the pay-item base, each as a table of cases: the termination rules of
// the calculation rows, negative pay items, consigned credit, multiple employment, the
// intermittent worker's days and hours, the send date of a monthly event, the document order,
// the factor's length and the payments' questions about a worker.
#include <gtest/gtest.h>

#include "FolhaTeste.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "uCreditoConsignado.h"
#include "uItensDocumentoVerbas.h"
#include "uPagamentosTrabalhador.h"

using namespace folha;

namespace {

// Sets up the database and the company's month but no worker. A test that needs one calls
// Trabalhador with its own code, and the tests that exercise the generator's helpers directly do
// without.
class Regras : public TesteComBanco {
protected:
    void SetUp() override {
        TesteComBanco::SetUp();
        EmpresaMes();
    }
};

}  // namespace

// Tag x event kind x motive x category x termination month: whether the row is kept.
TEST_F(Regras, RegrasDeRescisaoDasLinhas) {
    struct TCaso {
        const char* Id;
        TTipoArquivoeSocial Tipo;
        const char* Motivo;
        int Categoria;
        // Zero means no termination: the Rescisao helper is then skipped and the worker has no
        // termination row at all.
        TDateTime Rescisao;
        bool Mantida;
    };
    const TDateTime cJan = EncodeDate(2024, 1, 20), cDez = EncodeDate(2023, 12, 20);
    // The rows are meant to be read in pairs. The second and third differ in the motive alone ("2"
    // drops the payroll, "99" keeps it), the second and fifth in the category alone (101 against
    // 701), and the last two in the termination month alone.
    const TCaso cCasos[] = {
        {"s1200-sem-rescisao", taesS1200Remun, "", 101, 0, true},
        {"s1200-rescisao-no-mes-vai-para-s2299", taesS1200Remun, "2", 101, cJan, false},
        {"s1200-motivo-99-fica", taesS1200Remun, "99", 101, cJan, true},
        {"s1200-motivo-transferencia-fica", taesS1200Remun, "11", 101, cJan, true},
        {"s1200-categoria-fora-da-lista-fica", taesS1200Remun, "2", 701, cJan, true},
        {"s2299-mesmo-mes", taesS2299Deslig, "2", 101, cJan, true},
        {"s2299-outro-mes", taesS2299Deslig, "2", 101, cDez, false},
    };
    // Each case gets a worker of its own, 11 to 17, because the rows of earlier cases stay in the
    // database and would otherwise be read again.
    int wCol = 10;
    for (const TCaso& c : cCasos) {
        SCOPED_TRACE(c.Id);
        ++wCol;
        Trabalhador(wCol, c.Categoria);
        if (c.Rescisao > 0) Rescisao(wCol, c.Rescisao);
        FolhaNormal(wCol, cRef, EncodeDate(2024, 1, 30));
        ItemFN(wCol, cRef, 10, 1000);
        TGeradorVerbasTeste g(c.Tipo);
        g.SetMotivoDesligamento(c.Motivo);
        // The termination date is handed over for S-2299 alone. For S-1200 the argument is 0, so
        // the generator can learn of a termination only from the stored rows and the motive set
        // just before.
        g.Montar(wCol, c.Tipo == taesS2299Deslig ? c.Rescisao : 0);
        EXPECT_EQ(g.Ids().size(), c.Mantida ? 1u : 0u);
        if (c.Tipo == taesS2299Deslig && c.Mantida) {
            // The same January payroll that S-1200 reports as FN_2401_1 takes an "R" in front of
            // its id when it goes into the termination event.
            EXPECT_EQ(g.Ids()[0], "RFN_2401_1");
            // Termination demonstratives keep the thirty "Z" of the registration.
            EXPECT_EQ(g.DemonstrativosList()[0]->FMatricula, std::string(30, 'Z'));
        }
    }
}

// Three conditions must hold together for the prefix: the event is S-2299, the termination falls
// in the month of the calculation reference, and the motive is neither 11 nor 25. Each row after
// the first breaks just one of them.
TEST_F(Regras, PrefixoRESCSoNoMesDaRescisao) {
    struct TCaso {
        const char* Id;
        TTipoArquivoeSocial Tipo;
        TDateTime Rescisao;
        const char* Motivo;
        const char* Prefixo;
    };
    const TCaso cCasos[] = {{"s2299-no-mes", taesS2299Deslig, EncodeDate(2024, 1, 20), "2", "RESC_"},
                            {"s2299-outro-mes", taesS2299Deslig, EncodeDate(2023, 12, 20), "2", ""},
                            {"s2299-motivo-11", taesS2299Deslig, EncodeDate(2024, 1, 20), "11", ""},
                            {"s2299-motivo-25", taesS2299Deslig, EncodeDate(2024, 1, 20), "25", ""},
                            {"s1200", taesS1200Remun, EncodeDate(2024, 1, 20), "2", ""}};
    for (const TCaso& c : cCasos) {
        SCOPED_TRACE(c.Id);
        // No worker is registered here, so the state is set by hand and MontarDemonstrativos is
        // called directly instead of Montar. The setters come first because the prefix depends on
        // the reference, the motive and the event kind.
        TGeradorVerbasTeste g(c.Tipo);
        g.SetReferenciaCalculo(cRef);
        g.SetMotivoDesligamento(c.Motivo);
        g.SetCodigoEmpresa(cEmpresa);
        g.SetDataEvento(EncodeDate(2024, 1, 1));
        g.SetSQLEmpregador();
        g.MontarDemonstrativos(c.Rescisao);
        EXPECT_EQ(g.GetComplementoDemonstrativo(), c.Prefixo);
    }
}

namespace {

// A link with one negative pay item of class prClasse, and the generator on the company.
struct TLigacaoNegativa {
    TGeradorVerbasTeste g;
    TVinculo v;
    // Points at the item inside the link's own list, so it is usable only while that item stays
    // there. GetVerbaCompensar leaves the removal to its caller, which is why the tests can call
    // it and then go on looking at the list.
    TRubrica* Negativa;
    explicit TLigacaoNegativa(const std::string& prCodigo, const std::string& prClasse, double prValor) {
        g.SetCodigoEmpresa(cEmpresa);
        g.SetDataEvento(EncodeDate(2024, 1, 1));
        g.SetSQLEmpregador();
        Negativa = Adiciona(prCodigo, prValor);
        // Only the negative item gets a class. Items added later through Adiciona carry just a
        // code and a value, which is enough because the compensating item is looked up by code.
        Negativa->FClaVer = prClasse;
    }
    TRubrica* Adiciona(const std::string& prCodigo, double prValor) {
        TRubrica* r = v.FRubricasList.ObtemOuCria(prCodigo);
        r->FCodigoRubrica = prCodigo;
        // The value is assigned, not summed, so adding a code that the link already holds would
        // replace its amount.
        r->FValor = Currency::FromDouble(prValor);
        return r;
    }
};

// Mind the order of the arguments: first the item that absorbs the deduction, then the negative
// item it compensates.
void Compensa(int prVerba, int prVerbaNegativa) {
    ExecutarSQL("insert into KRH_BASE_TNEGATESOCIAL (BDCODVER, BDCODVERNEG) values (?, ?)",
                {Variant(prVerba), Variant(prVerbaNegativa)});
}

}  // namespace

TEST_F(Regras, NegativaProcuraPrefixosDoMaisLongoAoMaisCurto) {
    // Negative pay items of classes "9.010.0.2", "9.010.0" and "9.010", each compensated by
    // its own item; the link holds the items of the two shorter classes only.
    CriaVerba({951, "9.010.0.2", 1});
    CriaVerba({952, "9.010.0", 1});
    CriaVerba({953, "9.010", 1});
    CriaVerba({961, "1.100.0.0.1", 1});
    CriaVerba({962, "1.100.0.0.2", 1});
    CriaVerba({963, "1.100.0.0.3", 1});
    Compensa(961, 951);
    Compensa(962, 952);
    Compensa(963, 953);
    TLigacaoNegativa l("700", "9.010.0.2", -30);
    l.Adiciona("962", 100);
    // Item 963 would match the shortest prefix. It is in the link to prove that the search stops
    // at the first hit: the 30 comes off 962 (100 - 30 = 70) and is not taken a second time from
    // 963.
    l.Adiciona("963", 100);
    EXPECT_TRUE(l.g.GetVerbaCompensar(l.Negativa, l.v.FRubricasList, -1));
    // "9.010.0.2" found no item in the link, "9.010.0" did: two deductions, it shrinks.
    EXPECT_EQ(l.v.FRubricasList.Find("962")->FValor, Currency(70));
    EXPECT_EQ(l.v.FRubricasList.Find("963")->FValor, Currency(100));
}

TEST_F(Regras, NegativaInversaEInversaJaExistente) {
    struct TCaso {
        const char* Id;
        bool InversaExiste;
        double ValorInversa;
        // How many new pay items the generator has to ask for: one when it makes up the inverse
        // item, none when the link already holds it.
        size_t Pedidos;
    };
    for (const TCaso c : {TCaso{"inversa-nova", false, 25, 1}, TCaso{"inversa-existente", true, 35, 0}}) {
        SCOPED_TRACE(c.Id);
        TLigacaoNegativa l("700", "1.100.0.0.9", -25);
        // The code of an inverse item is 9000000 plus the code of the negative one, so 700 gives
        // 9000700. Seeding it with 10 makes the second case add to it: 10 + 25 = 35, where the
        // first case simply turns -25 into 25.
        if (c.InversaExiste) l.Adiciona("9000700", 10);
        // The answer is true in both: the caller removes the negative item, which is counted once.
        EXPECT_TRUE(l.g.GetVerbaCompensar(l.Negativa, l.v.FRubricasList, -1));
        ASSERT_NE(l.v.FRubricasList.Find("9000700"), nullptr);
        EXPECT_EQ(l.v.FRubricasList.Find("9000700")->FValor, Currency::FromDouble(c.ValorInversa));
        EXPECT_EQ(l.g.Pedidos.size(), c.Pedidos);
        if (c.Pedidos) {
            EXPECT_TRUE(l.g.Pedidos[0].TpRubrInversa);
        }
    }
}

TEST_F(Regras, NegativaNaArvoreSaiDoVinculo) {
    Trabalhador(7);
    FolhaNormal(7, cRef, EncodeDate(2024, 2, 5));
    ItemFN(7, cRef, 10, 1000);
    ItemFN(7, cRef, 20, -50);
    TGeradorVerbasTeste g;
    g.Montar(7);
    // Using at(0) makes an empty result fail with an exception; indexing an empty vector with [0]
    // would be undefined behaviour.
    const std::string wId = g.Ids().at(0);
    // Here the caller's side of the contract is checked: after GetVerbaCompensar has answered
    // true, the tree build must take item 20 out, or the 50 would be reported both as a negative
    // and as its inverse.
    EXPECT_EQ(g.Rubrica(wId, "20"), nullptr);
    ASSERT_NE(g.Rubrica(wId, "9000020"), nullptr);
    EXPECT_EQ(g.Rubrica(wId, "9000020")->FValor, Currency(50));
}

TEST_F(Regras, ConsignadoDivideOValorPelasParcelas) {
    struct TCaso {
        const char* Id;
        double Valor;
        std::vector<double> Parcelas;
        std::vector<double> Esperado;
    };
    // With 300 to share, the first instalment gives its 200 and the second the remaining 100. A
    // lone instalment takes the full 300 even though its own amount is 200. With no instalment the
    // result is empty, and one with a zero amount gets no entry, so {0, 250} yields a single share
    // of 100.
    const TCaso cCasos[] = {{"duas-parcelas", 300, {200, 250}, {200, 100}},
                            {"uma-parcela-leva-tudo", 300, {200}, {300}},
                            {"nenhuma", 300, {}, {}},
                            {"parcela-sem-saldo-pula", 100, {0, 250}, {100}}};
    for (const TCaso& c : cCasos) {
        SCOPED_TRACE(c.Id);
        // Owns the instalments, while p holds plain pointers to them in the form the function
        // takes. As each object sits on the heap, its address stays the same when this vector
        // grows.
        std::vector<std::unique_ptr<TObjItemRemunCredTrab>> wDono;
        std::vector<TObjItemRemunCredTrab*> p;
        for (double v : c.Parcelas) {
            wDono.push_back(std::make_unique<TObjItemRemunCredTrab>());
            wDono.back()->FValorDesconto = Currency::FromDouble(v);
            p.push_back(wDono.back().get());
        }
        const auto w = DistribuirConsignado(Currency::FromDouble(c.Valor), "0.070.1.1", p);
        // A fatal check, because the loop below indexes both vectors by the size of the first.
        ASSERT_EQ(w.size(), c.Esperado.size());
        for (size_t i = 0; i < w.size(); ++i) EXPECT_EQ(w[i].Valor, Currency::FromDouble(c.Esperado[i]));
    }
    // The second instalment keeps what was not taken.
    TObjItemRemunCredTrab a, b;
    a.FValorDesconto = Currency(200);
    b.FValorDesconto = Currency(250);
    // The function lowers the amounts in the objects passed to it. It takes 200 from the first and
    // 100 from the second, which leaves 250 - 100 = 150, so a later call with the same objects
    // shares out only what is left.
    DistribuirConsignado(Currency(300), "0.070.1.1", {&a, &b});
    EXPECT_EQ(b.FValorDesconto, Currency(150));
}

TEST_F(Regras, ConsignadoClasseEBanco) {
    // The last digit matters for 0.070.1, where .1 belongs to the payroll and .2 to no instalment
    // kind, but not for 0.009.1, where both are advances.
    const std::pair<const char*, TParcelaConsignado> cClasses[] = {{"0.070.1.1", TParcelaConsignado::pcFolha},
                                                                   {"0.100.4.1", TParcelaConsignado::pcFerias},
                                                                   {"0.009.1.1", TParcelaConsignado::pcAdiantamento},
                                                                   {"0.009.1.2", TParcelaConsignado::pcAdiantamento},
                                                                   {"0.070.1.2", TParcelaConsignado::pcNenhuma}};
    for (const auto& [c, p] : cClasses) EXPECT_EQ(ParcelaDaClasse(c), p) << c;
    // Bank codes are filled with zeros on the left up to three digits. Longer ones pass unchanged
    // and are not cut.
    const std::pair<const char*, const char*> cBancos[] = {
        {"1", "001"}, {"33", "033"}, {"104", "104"}, {"2345", "2345"}};
    for (const auto& [b, e] : cBancos) EXPECT_EQ(BancoConsignado(b), e) << b;
}

TEST_F(Regras, ConsignadoSemDetalheEComDetalhe) {
    Trabalhador(7);
    ExecutarSQL(
        "insert into KRH_EMP_TPARCELAMENTOS (BDCODEMP, BDCODCOL, BDCODPARC, BDCODVER, BDCONTRATOPAR, "
        "BDDESCPAR, BDCODBAN, BDECONSIGNADO) values (1, 7, 1, 70, 'CT-9', 'EMPRÉSTIMO', '1', TRUE)");
    ExecutarSQL(
        "insert into KRH_EMP_TPARCELAMENTOS_ITENS (BDCODEMP, BDCODCOL, BDCODPARC, BDPARCELAPI, BDREFPI, "
        "BDVALORDESC_NOR, BDVALORDESC_FER, BDVALORDESC_ADS) values (1, 7, 1, 3, 202401, 180, 0, 0)");
    TGeradorVerbasTeste g;
    g.Montar(7);
    TVinculo v;
    // The link is still empty, without calculation detail, so the answer comes from the worker's
    // instalments of the month: the 180 in the normal-payroll column, with bank "1" already
    // widened to "001".
    TStringList& s = g.GetQtdRubrEConsignado("0.070.1.1", v, 70, 1, 7);
    ASSERT_EQ(s.Count(), 1);
    // The list holds its objects untyped and static_cast checks nothing, so this is right only as
    // long as the generator stores TObjItemRemunCredTrab objects in it.
    const auto* p = static_cast<TObjItemRemunCredTrab*>(s.Objects(0));
    EXPECT_EQ(p->FCodBanco, "001");
    EXPECT_EQ(p->FValorDesconto, Currency(180));
    // The same list for every pay item of the worker, whatever its class.
    EXPECT_EQ(&g.GetQtdRubrEConsignado("0.100.4.1", v, 70, 1, 7), &s);

    // With a calculation detail: the link's instalments with an amount of the class only.
    ExecutarSQL(
        "insert into KRHF_EMP_TPARCDETCALC (BDCODEMP, BDCODCOL, BDCODPARC, BDPARCELAPI, BDORDEM, BDREFCALC, "
        "BDCODVER, BDDESCFN, BDDESCADS, BDDESCFER) values (1, 7, 1, 3, 0, 202401, 70, 0, 0, 60)");
    g.LimpaVinculosCreditoTrab();
    g.AddCreditoTrabalhadorDetalhamento(v, 1, 7, 0);
    g.AddCreditoTrabalhadorDetalhamento(v, 1, 7, 0);  // read once per order
    ASSERT_EQ(v.FlistaCreditoTrabalhador.Count(), 1);
    TStringList& f = g.GetQtdRubrEConsignado("0.100.4.1", v, 70, 1, 7);
    ASSERT_EQ(f.Count(), 1);
    EXPECT_EQ(static_cast<TObjItemRemunCredTrab*>(f.Objects(0))->FValorFerias, Currency(60));
    // The payroll class finds a detail amount of zero and gets an empty list. It does not fall
    // back on the worker's 180, which would report a deduction the calculation did not make.
    TStringList& n = g.GetQtdRubrEConsignado("0.070.1.1", v, 70, 1, 7);
    EXPECT_EQ(n.Count(), 0);
    // The list handed out first is still valid after later requests.
    EXPECT_EQ(f.Count(), 1);
}

TEST_F(Regras, MultiplosVinculosIndicadorEAjusteDoTrabalhador) {
    struct TCaso {
        const char* Id;
        double Base, ValorInss;
        const char* Cnpj;
        int Proprio;
        int Esperado;
        size_t Remuneracoes;
    };
    // The ceiling stored below is 7786.02, so a base of 2000 gives indicator 2 and one of 9000
    // gives 3. A setting of 1 on the worker overrides the 2, while a setting of 4 is ignored. The
    // last CNPJ shares its first eight digits, 11222333, with the company's own establishment, so
    // it is no other employer and leaves indicator 0 and no remuneration.
    const TCaso cCasos[] = {{"abaixo-do-teto", 2000, 160, "22.333.444/0001-05", 0, 2, 1},
                            {"acima-do-teto", 9000, 800, "22.333.444/0001-05", 0, 3, 1},
                            {"ajuste-do-trabalhador", 2000, 160, "22.333.444/0001-05", 1, 1, 1},
                            {"ajuste-4-nao-vale", 2000, 160, "22.333.444/0001-05", 4, 2, 1},
                            {"mesma-raiz-ignorada", 2000, 160, "11222333000262", 0, 0, 0}};
    ExecutarSQL("insert into KRHF_TABELAS_TINSSFAIXAS (BDREFINSS, BDFAIXA, BDFAIXAINSS) values (202401, 4, 7786.02)");
    int wCol = 30;
    for (const TCaso& c : cCasos) {
        SCOPED_TRACE(c.Id);
        ++wCol;
        Trabalhador(wCol);
        // This is an update, so it relies on the row already being there once Trabalhador has run.
        // Without that row nothing would change and the case would see indicator 2 instead of 1.
        if (c.Proprio)
            ExecutarSQL("update KRHF_EMP_TCOLCON_FGTSGPS set BDCODMULTVINC = ? where BDCODCOL = ?",
                        {Variant(c.Proprio), Variant(wCol)});
        // A final reference of 0 leaves the other employment open-ended, so the row that starts in
        // 202301 still counts in 202401.
        ExecutarSQL(
            "insert into KRHF_EMP_TCOLCON_MVINC (BDCODEMP, BDCODCOL, BDSEQ, BDCNPJRESP, BDCATEGORIAESOCIAL, "
            "BDREFINI, BDREFFIM, BDBASEINSSNCOL, BDVALORINSSNCOL) values (1, ?, 1, ?, 101, 202301, 0, ?, ?)",
            {Variant(wCol), Variant(std::string(c.Cnpj)), Variant(Currency::FromDouble(c.Base)),
             Variant(Currency::FromDouble(c.ValorInss))});
        TGeradorVerbasTeste g;
        g.Montar(wCol);
        // Takes no argument: it works on the worker that Montar has just loaded, so it has to come
        // second.
        g.MontarMultiplosVinculos();
        EXPECT_EQ(g.InfoMV()->FIndMV, c.Esperado);
        ASSERT_EQ(g.InfoMV()->FRemuneracaoOutrasEmpresas.size(), c.Remuneracoes);
        if (c.Remuneracoes) {
            // The number was stored with its punctuation and is reported as digits only.
            EXPECT_EQ(g.InfoMV()->FRemuneracaoOutrasEmpresas[0]->FNrInsc, "22333444000105");
        }
    }
}

TEST_F(Regras, IntermitenteDiasEHoras) {
    Trabalhador(7, 111);
    // Punches: day 3 with three punches (only the first pair counts), day 4 crossing midnight.
    ExecutarSQL(
        "insert into KRHP_EMP_PONTO (BDCODPONTO, BDCODEMP, BDCODCOL, BDREFPONTO, BDDATAINT) values (1, 1, 7, "
        "202401, 20240103)");
    ExecutarSQL(
        "insert into KRHP_EMP_PONTO (BDCODPONTO, BDCODEMP, BDCODCOL, BDREFPONTO, BDDATAINT) values (2, 1, 7, "
        "202401, 20240104)");
    for (const auto& [p, c, h] : std::vector<std::tuple<int, int, const char*>>{
             {1, 0, "08:00"}, {1, 1, "12:30"}, {1, 2, "13:30"}, {2, 0, "22:00"}, {2, 1, "06:00"}})
        ExecutarSQL("insert into KRHP_EMP_PONTO_HORA (BDCODPONTO, BDCOLUNA, BDHORA) values (?, ?, ?)",
                    {Variant(p), Variant(c), Variant(std::string(h))});
    TGeradorVerbasTeste g;
    g.Montar(7);
    TStringList d;
    d.Add("03");
    d.Add("04");
    d.Add("05");
    // Rewrites the entries in place, from "dd" to "dd|hhmm". Day 3 counts 08:00 to 12:30, hence
    // 0430, and its unpaired 13:30 adds nothing. On day 4 the exit is earlier than the entry, so
    // it is taken as the next day's: 22:00 to 06:00 is 0800. Day 5 has no punches and gets 0000,
    // not an empty part.
    g.GetHorasTrabalhadasIntermitente(d, cRef);
    EXPECT_EQ(d[0], "03|0430");
    EXPECT_EQ(d[1], "04|0800");
    EXPECT_EQ(d[2], "05|0000");

    // Without punches, the schedule: 22:00 to 06:00 counts 8 hours.
    TesteComBanco::Executar("delete from KRHP_EMP_PONTO_HORA");
    // The punches must go first, since the schedule is consulted only in their absence.
    TesteComBanco::Executar("delete from KRHP_EMP_PONTO");
    ExecutarSQL(
        "insert into KRH_EMP_TINTERM_HORARIO (BDCODEMP, BDCODCOL, BDDATA, BDHORAINICIAL, BDHORAFINAL) values "
        "(1, 7, '2024-01-10', '22:00', '06:00')");
    TStringList h;
    h.Add("10");
    g.GetHorasTrabalhadasIntermitente(h, cRef);
    EXPECT_EQ(h[0], "10|0800");

    // Days: -1 without service periods; the sum of the periods of the month.
    EXPECT_EQ(g.GetDiasTrabalhados(), -1);
    ExecutarSQL(
        "insert into KRH_EMP_TINTERMITENTE (BDCODEMP, BDCODCOL, BDCODCONTTI, BDDATAINISERVTI, "
        "BDDATAFIMSERVTI) values (1, 7, 1, '2024-01-08', '2024-01-12')");
    // The result is the difference between the two dates, 12 - 8 = 4, and not the five calendar
    // days from the 8th to the 12th.
    EXPECT_EQ(g.GetDiasTrabalhados(), 4);
}

// The inscription a calculation row reports: the establishment's, or for a CPF establishment
// the employer's document by its kind.
TEST_F(Regras, InscricaoDaLinha) {
    struct TCaso {
        const char* Id;
        const char* Insc;
        const char* Principal;
        int TipoCaepf;
        const char* Caepf;
        const char* Aux;
        const char* Esperado;
    };
    // A CNPJ establishment is returned as stored, punctuation included; all the CPF cases come
    // back as digits only. For a CPF establishment, kind 4 keeps the CPF itself, a CNPJ as main
    // document takes its place, a filled CAEPF is used with kind 2, and the auxiliary document
    // serves when there is no CAEPF.
    const TCaso cCasos[] = {
        {"cnpj-do-estabelecimento", "11.222.333/0001-81", "11.222.333/0001-81", 0, "", "", "11.222.333/0001-81"},
        {"cpf-com-caepf-4", "529.982.247-25", "529.982.247-25", 4, "", "", "52998224725"},
        {"cpf-empregador-cnpj", "529.982.247-25", "11.222.333/0001-81", 0, "", "", "11222333000181"},
        {"cpf-com-caepf", "529.982.247-25", "529.982.247-25", 2, "123.456.789/001-10", "", "12345678900110"},
        {"cpf-documento-auxiliar", "529.982.247-25", "529.982.247-25", 0, "", "12.345.67890/12", "123456789012"}};
    // One generator without Montar is enough for all cases, because the answer depends on the
    // query row alone.
    TGeradorVerbasTeste g;
    for (const TCaso& c : cCasos) {
        SCOPED_TRACE(c.Id);
        // RDB$DATABASE is Firebird's one-row system table, so this builds a single made-up
        // calculation row without touching the payroll tables. The casts are needed because a bare
        // parameter in a select list has no type.
        auto q = Consulta(
            "select cast(? as varchar(20)) BDINSCLOTACAO, cast(? as varchar(20)) BDDOCPRINCIPAL, "
            "cast(? as integer) BDTIPOCAEPF, cast(? as varchar(20)) BDCAEPF, cast(? as varchar(20)) "
            "BDDOCAUX from RDB$DATABASE",
            {Variant(std::string(c.Insc)), Variant(std::string(c.Principal)), Variant(c.TipoCaepf),
             Variant(std::string(c.Caepf)), Variant(std::string(c.Aux))});
        EXPECT_EQ(g.GetNrInscricao(*q), c.Esperado);
    }
}

// The other tags: casual work by its payment date, the 13th-salary advance by the termination
// month and motive.
TEST_F(Regras, RegrasDeRescisaoAvulsaEAdiantamento13) {
    struct TCaso {
        const char* Id;
        bool Avulsa;
        TTipoArquivoeSocial Tipo;
        const char* Motivo;
        TDateTime Pagamento;
        bool Mantida;
    };
    const TDateTime cResc = EncodeDate(2024, 1, 20);
    // The termination is on the 20th. Casual work paid on the 15th belongs to S-2299 and is
    // dropped from S-1200; paid on the 25th it is the other way round, so each payment lands in
    // exactly one event. The 13th-salary advance ignores the payment day: it leaves S-1200 because
    // of the termination month, unless the motive is 99.
    const TCaso cCasos[] = {
        {"fa-s2299-paga-depois", true, taesS2299Deslig, "2", EncodeDate(2024, 1, 25), false},
        {"fa-s2299-paga-antes", true, taesS2299Deslig, "2", EncodeDate(2024, 1, 15), true},
        {"fa-s1200-paga-antes-vai-para-s2299", true, taesS1200Remun, "2", EncodeDate(2024, 1, 15), false},
        {"fa-s1200-paga-depois-fica", true, taesS1200Remun, "2", EncodeDate(2024, 1, 25), true},
        {"fad13-s1200-rescisao-no-mes", false, taesS1200Remun, "2", EncodeDate(2024, 1, 15), false},
        {"fad13-s1200-motivo-99", false, taesS1200Remun, "99", EncodeDate(2024, 1, 15), true},
    };
    int wCol = 50;
    for (const TCaso& c : cCasos) {
        SCOPED_TRACE(c.Id);
        ++wCol;
        Trabalhador(wCol);
        Rescisao(wCol, cResc);
        if (c.Avulsa) {
            FolhaAvulsa(wCol, 1, c.Pagamento);
            ItemFA(wCol, 1, c.Pagamento, 10, 500);
        } else {
            Adiantamento13(wCol, cRef, c.Pagamento);
            ItemAd13(wCol, cRef, 500, 700);
        }
        TGeradorVerbasTeste g(c.Tipo);
        g.SetMotivoDesligamento(c.Motivo);
        // As with the monthly payroll, S-1200 gets no date and must find the termination through
        // the stored row.
        g.Montar(wCol, c.Tipo == taesS2299Deslig ? cResc : 0);
        EXPECT_EQ(g.Ids().size(), c.Mantida ? 1u : 0u);
    }
}

// The days an intermittent worker's calls cover in the month, without each call's weekly rest
// day and compensated weekday (January 2024: the 6th a Saturday, the 7th a Sunday).
TEST_F(Regras, ListaDeDiasSemDescansoNemCompensado) {
    Trabalhador(7, 111);
    struct TCaso {
        const char* Id;
        TDateTime Ini, Fim;
        // Weekdays count from 1 for Sunday to 7 for Saturday, and 0 means no such day. A rest day
        // of 1 therefore removes "07", and a compensated day of 7 removes "06".
        int Descanso, Compensado;
        std::vector<std::string> Dias;
    };
    // Both ends of a call count, so the 5th to the 8th gives four days. A call that begins on 30
    // December is cut to the month and yields only "01" and "02"; its Saturday and Sunday fall in
    // December, so neither free day shows.
    const TCaso cCasos[] = {
        {"sem-convocacao", 0, 0, 0, 0, {}},
        {"descanso-no-domingo", EncodeDate(2024, 1, 5), EncodeDate(2024, 1, 8), 1, 0, {"05", "06", "08"}},
        {"compensado-no-sabado", EncodeDate(2024, 1, 5), EncodeDate(2024, 1, 8), 0, 7, {"05", "07", "08"}},
        {"semana-inteira-sem-folga", EncodeDate(2024, 1, 5), EncodeDate(2024, 1, 8), 0, 0, {"05", "06", "07", "08"}},
        {"convocacao-do-mes-anterior", EncodeDate(2023, 12, 30), EncodeDate(2024, 1, 2), 1, 7, {"01", "02"}},
    };
    TGeradorVerbasTeste g;
    // Built once for all cases. The list of days must be read from the table on every call, or the
    // later cases would see the days of an earlier one.
    g.Montar(7);
    for (const TCaso& c : cCasos) {
        SCOPED_TRACE(c.Id);
        // Every case inserts the same contract number, and calls left over from the case before
        // would add their days to the list.
        TesteComBanco::Executar("delete from KRH_EMP_TINTERMITENTE");
        if (c.Ini > 0)
            ExecutarSQL(
                "insert into KRH_EMP_TINTERMITENTE (BDCODEMP, BDCODCOL, BDCODCONTTI, BDDATAINISERVTI, "
                "BDDATAFIMSERVTI, BDDIADESCANSO, BDDIACOMPENSADO) values (1, 7, 1, ?, ?, ?, ?)",
                {Variant::FromDate(c.Ini), Variant::FromDate(c.Fim), Variant(c.Descanso), Variant(c.Compensado)});
        const TStringList w = g.GetListaDiasTrabalhados();
        std::vector<std::string> wDias;
        for (int i = 0; i < w.Count(); ++i) wDias.push_back(w[i]);
        EXPECT_EQ(wDias, c.Dias);
    }
}

// The day a remuneration event may be sent: the first day of its month; 19 July 2021 for a July
// 2021 event of an employer of group 3 (tax classification 21 or 22) while that day has not
// come. An event that is not periodic keeps the framework's answer (today, for a past event).
TEST_F(Regras, DataDeEnvioPeloMesDoEvento) {
    struct TCaso {
        const char* Id;
        bool Periodico;
        TDateTime Evento;
        int Grupo;
        TDateTime Esperado;  // 0: today
    };
    const TCaso cCasos[] = {
        {"mes-comum", true, EncodeDate(2024, 1, 15), 2, EncodeDate(2024, 1, 1)},
        {"julho-2021-grupo-3", true, EncodeDate(2021, 7, 1), 3, EncodeDate(2021, 7, 19)},
        {"julho-2021-grupo-2", true, EncodeDate(2021, 7, 1), 2, EncodeDate(2021, 7, 1)},
        {"agosto-2021-grupo-3", true, EncodeDate(2021, 8, 1), 3, EncodeDate(2021, 8, 1)},
        {"nao-periodico", false, EncodeDate(2021, 7, 1), 3, 0},
    };
    // The clock is held on 10 July 2021, before the 19th, as the special date applies only while
    // it is still ahead. It also gives "today" a fixed value for the event that is not periodic.
    ContextoHost().FixarRelogio(EncodeDate(2021, 7, 10) + EncodeTime(9, 0, 0));
    for (const TCaso& c : cCasos) {
        SCOPED_TRACE(c.Id);
        TGeradorVerbasTeste g;
        g.SetCodigoEmpresa(cEmpresa);
        g.SetSQLEmpregador();
        g.SetPeriodico(c.Periodico);
        g.SetDataEvento(c.Evento);
        // Changes the generator's own copy of the company, so no table needs an update. The
        // classification is 21 in every case, which leaves the group as the one difference between
        // the two periodic July events.
        g.Empresa()->BDGRUPO = c.Grupo;
        g.Empresa()->BDCODCLATRI = 21;
        // The time is cut off before comparing, because the clock was set to nine in the morning
        // and "today" may carry it.
        EXPECT_EQ(DateOf(g.GetDataEnviarEvt()), c.Esperado > 0 ? c.Esperado : EncodeDate(2021, 7, 10));
    }
    // The host context outlives this test, so the real clock has to be put back. The checks above
    // are EXPECT, which lets the test run on to this line even when a case fails.
    ContextoHost().RelogioReal();
}

// The document order: the registration padded with blanks to thirty characters before the
// id, so that a shorter registration sorts before a longer one that extends it.
TEST_F(Regras, OrdemDosDemonstrativosPelaMatriculaDeTrintaPosicoes) {
    struct TCaso {
        const char* Id;
        std::string MatriculaA, IdA, MatriculaB, IdB;
        bool AntesA;
    };
    const std::string w29(29, 'M'), w30(30, 'M');
    // In the second case the thirtieth position decides: the blank that pads the shorter
    // registration sorts before "!". Joined without padding, the id's "B" would be compared with
    // "!" and the order would turn round. With equal registrations the id decides, and "FAD13"
    // comes before "FN".
    const TCaso cCasos[] = {
        {"mesma-matricula-pelo-id", "MAT-1", "FN_2401_1", "MAT-1", "FAD13_2401_1", false},
        {"vinte-e-nove-antes-de-trinta", w29, "B", w29 + "!", "A", true},
        {"caixa-ignorada", "mat-2", "A", "MAT-1", "B", false},
    };
    for (const TCaso& c : cCasos) {
        SCOPED_TRACE(c.Id);
        TDemonstrativo a, b;
        a.FMatricula = c.MatriculaA;
        a.FId = c.IdA;
        b.FMatricula = c.MatriculaB;
        b.FId = c.IdB;
        EXPECT_EQ(TevtVerbasPadrao::CompararDemonstrativos(&a, &b), c.AntesA);
        // Asking in both directions shows that the order is strict. The negation holds because no
        // case has two equal keys; for equal ones a sort comparison must answer false both ways.
        EXPECT_EQ(TevtVerbasPadrao::CompararDemonstrativos(&b, &a), !c.AntesA);
    }
}

namespace {

// What the item writer sets of a pay item's identification.
struct TItemGravado {
    // These start empty, so an empty string after the call means that the field was left out. The
    // item writer needs no common base class, just setters with these names.
    std::string Cod, Tab, Qtd, Fator;
    void Set_CodRubr(const std::string& v) { Cod = v; }
    void Set_IdeTabRubr(const std::string& v) { Tab = v; }
    void Set_QtdRubr(const std::string& v) { Qtd = v; }
    void Set_FatorRubr(const std::string& v) { Fator = v; }
};

}  // namespace

// fatorRubr goes only with a factor whose shortest text has five characters at most; qtdRubr,
// in the remuneration's way, only with a factor.
TEST_F(Regras, FatorDeCincoCaracteresNoMaximo) {
    struct TCaso {
        const char* Id;
        const char* Fator;
        const char* Quantidade;
        // True is the remuneration's way, where a quantity without a factor is withheld; false is
        // the termination's way, where it goes alone.
        bool QtdSoComFator;
        const char* FatorEsperado;
        const char* QtdEsperada;
    };
    // The length is measured on the shortest text, but the value is written with two decimals:
    // "50" has two characters and goes out as "50.00". "1.3333" has six, so the factor is dropped
    // while the quantity still goes. A zero factor or quantity counts as absent and writes
    // nothing.
    const TCaso cCasos[] = {
        {"fator-de-cinco-caracteres", "12.25", "10", false, "12.25", "10.00"},
        {"fator-de-seis-caracteres", "1.3333", "10", false, "", "10.00"},
        {"fator-inteiro", "50", "0", false, "50.00", ""},
        {"quantidade-sem-fator-na-remuneracao", "0", "10", true, "", ""},
        {"quantidade-sem-fator-na-rescisao", "0", "10", false, "", "10.00"},
    };
    for (const TCaso& c : cCasos) {
        SCOPED_TRACE(c.Id);
        TRubrica r;
        r.FCodigoRubrica = "10";
        r.FIdeTabRubrica = "ZQ000123";
        r.FFator = Currency::FromString(c.Fator);
        r.FReferencia = Currency::FromString(c.Quantidade);
        TItemGravado i;
        ItensDocumentoVerbas::IdentificaItem(i, r, c.QtdSoComFator);
        EXPECT_EQ(i.Fator, c.FatorEsperado);
        EXPECT_EQ(i.Qtd, c.QtdEsperada);
    }
}

// The payments' questions about a worker: a casual-worker calculation of type 1 is a profit
// share; the categories without employment bond; the alimony of a beneficiary by its CPF, in
// the worker's latest alimony month.
TEST_F(Regras, ParticipacaoVinculoEPensaoDoTrabalhador) {
    // Both parts are needed: the casual-worker calculation "FA" and type "1".
    EXPECT_TRUE(verbas::GetIsPLR("FA", "1"));
    EXPECT_FALSE(verbas::GetIsPLR("FA", "2"));
    EXPECT_FALSE(verbas::GetIsPLR("FN", "1"));
    struct TCategoria {
        int Codigo;
        bool ComVinculo;
    };
    // The hundreds do not decide by themselves: 731 has a bond among the 7xx categories and 904
    // among the 9xx, while their neighbours here have none. A change to the rule has to keep these
    // exceptions.
    for (const TCategoria& c :
         {TCategoria{101, true}, TCategoria{111, true}, TCategoria{410, true}, TCategoria{731, true},
          TCategoria{401, false}, TCategoria{701, false}, TCategoria{723, false}, TCategoria{781, false},
          TCategoria{901, false}, TCategoria{903, false}, TCategoria{904, true}})
        EXPECT_EQ(verbas::FTrabalhadorComVinculo(c.Codigo), c.ComVinculo) << c.Codigo;

    Trabalhador(7);
    Trabalhador(8);
    // Asked before any alimony row exists, so that the true answer further down can only come from
    // the rows inserted in between.
    EXPECT_FALSE(verbas::GetPensaoAlimenticia(cEmpresa, 7));
    // One CPF is stored with punctuation and the other without, and the lookups below use the
    // opposite form, so both sides have to be compared by digits.
    for (const auto& [b, cpf] : std::vector<std::pair<int, std::string>>{{1, "529.982.247-25"}, {2, "11144477735"}})
        ExecutarSQL(
            "insert into KRH_EMP_TCOLCON_BENEF (BDCODEMP, BDCODCOL, BDCODBENEF, BDCPFBENEF) values (1, 7, ?, ?)",
            {Variant(b), Variant(cpf)});
    // Beneficiary 1 has 11 and then 12; beneficiary 2 has 21 in the latest month.
    for (const auto& [b, ref, ctp] :
         std::vector<std::tuple<int, int, int>>{{1, 202312, 11}, {1, 202401, 12}, {2, 202401, 21}})
        ExecutarSQL(
            "insert into KRH_EMP_TDEP_PENSAO (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDEPP, BDCODCTP) values (1, 7, ?, "
            "?, ?)",
            {Variant(b), Variant(ref), Variant(ctp)});
    EXPECT_TRUE(verbas::GetPensaoAlimenticia(cEmpresa, 7));
    EXPECT_FALSE(verbas::GetPensaoAlimenticia(cEmpresa, 8));
    // Beneficiary 1 has code 11 in 202312 and 12 in 202401; the later month wins.
    EXPECT_EQ(verbas::fGetCodCTPpenAlim(cEmpresa, 7, "52998224725"), 12);
    EXPECT_EQ(verbas::fGetCodCTPpenAlim(cEmpresa, 7, "111.444.777-35"), 21);
    // A CPF that is not among the worker's beneficiaries gives 0.
    EXPECT_EQ(verbas::fGetCodCTPpenAlim(cEmpresa, 7, "390.533.447-05"), 0);
    // The same CPF that gives 12 for worker 7 gives 0 here, because the search is limited to the
    // worker asked about.
    EXPECT_EQ(verbas::fGetCodCTPpenAlim(cEmpresa, 8, "52998224725"), 0);
}
