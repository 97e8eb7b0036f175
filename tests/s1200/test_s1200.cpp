// The remuneration event (S-1200) as the generation command runs it: one event per CPF with
// the demonstratives of every contract of the person in the group, the golden documents of
// the fixture workers in both layouts, nothing stored again for an unchanged month, a
// rectification carrying the receipt for a changed month of a sent event, and the
// recalculation marks cleared.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "ColaboradorTeste.h"
#include "ComparacaoXMLTeste.h"
#include "EmpresaTeste.h"
#include "EsquemaeSocialTeste.h"
#include "FaseamentoTeste.h"
#include "FolhaTeste.h"
#include "GoldenTrabalhadorTeste.h"
#include "ModuloEnlace/uZipBlob.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "SQLTeste.h"
#include "TesteComContexto.h"
#include "uCalculosEmpresa.h"
#include "uGeracaoeSocial.h"
#include "uRubricasDeclaradas.h"
#include "uStatusEventoeSocial.h"
#include "uTabelaEventoseSocial.h"
#include "uevtRemunDorva.h"

using namespace folha;

namespace {

const std::string cPasta = std::filesystem::path(__FILE__).parent_path().string();

struct TLinhaS1200 {
    int Codigo, Empresa, Colaborador, Status;
    std::string Chave, Descricao, XML;
};

// A monthly employee: salary, ten hours of overtime, INSS and IRRF, paid 2024-02-05.
void Mensalista(int prCol) {
    Trabalhador(prCol);
    FolhaNormal(prCol, cRef, EncodeDate(2024, 2, 5));
    ItemFN(prCol, cRef, 10, 3000);
    ItemFN(prCol, cRef, 20, 450, 10);
    ItemFN(prCol, cRef, 900, 310.5);
    ItemFN(prCol, cRef, 910, 120.25);
}

// A loan deduction of 300.00 against two consigned loans whose January instalments are open at
// 200.00 and 150.00.
void Consignado() {
    Mensalista(1);
    ItemFN(1, cRef, 70, 300);
    for (const auto& [wParc, wValor] : {std::pair<int, double>{1, 200}, {2, 150}}) {
        ExecutarSQL(
            "insert into KRH_EMP_TPARCELAMENTOS (BDCODEMP, BDCODCOL, BDCODPARC, BDCODVER, BDCONTRATOPAR, BDDESCPAR, "
            "BDCODBAN, BDECONSIGNADO) values (?, 1, ?, 70, ?, ?, '1', true)",
            {Variant(cEmpresa), Variant(wParc), Variant("CTR-" + std::to_string(wParc)),
             Variant("Empréstimo " + std::to_string(wParc))});
        ExecutarSQL(
            "insert into KRH_EMP_TPARCELAMENTOS_ITENS (BDCODEMP, BDCODCOL, BDCODPARC, BDPARCELAPI, BDREFPI, "
            "BDVALORDESC_NOR, BDVALORDESC_FER, BDVALORDESC_ADS) values (?, 1, ?, 1, ?, ?, 0, 0)",
            {Variant(cEmpresa), Variant(wParc), Variant(cRef), Variant(wValor)});
    }
}

// A monthly employee who pays alimony.
void Pensao() {
    Mensalista(1);
    ItemFN(1, cRef, 30, 450);
}

// A monthly employee who also earns 2000.00 at another employer, which withholds the INSS.
void OutraEmpresa() {
    Mensalista(1);
    ExecutarSQL("insert into KRHF_TABELAS_TINSSFAIXAS (BDREFINSS, BDFAIXA, BDFAIXAINSS) values (202401, 1, 7786.02)");
    ExecutarSQL(
        "insert into KRHF_EMP_TCOLCON_MVINC (BDCODEMP, BDCODCOL, BDSEQ, BDCNPJRESP, BDCATEGORIAESOCIAL, BDREFINI, "
        "BDREFFIM, BDBASEINSSNCOL, BDVALORINSSNCOL) values (?, 1, 1, '33.444.555/0001-07', 101, 202301, 0, 2000, "
        "150)",
        {Variant(cEmpresa)});
}

// An intermittent worker called for 2024-01-08 to 2024-01-10.
void Intermitente() {
    Trabalhador(1, 111);
    FolhaNormal(1, cRef, EncodeDate(2024, 2, 5));
    ItemFN(1, cRef, 10, 450);
    ExecutarSQL(
        "insert into KRH_EMP_TINTERMITENTE (BDCODEMP, BDCODCOL, BDCODCONTTI, BDCODCONTESOCIAL, "
        "BDDATAINISERVTI, BDDATAFIMSERVTI) values (?, 1, 1, 'CONV-1', ?, ?)",
        {Variant(cEmpresa), Variant::FromDate(EncodeDate(2024, 1, 8)), Variant::FromDate(EncodeDate(2024, 1, 10))});
}

// A self-employed person (category 711) whose pay item 30 goes out at 20 % of its value.
void Contribuinte() {
    Trabalhador(1, 711);
    FolhaNormal(1, cRef, EncodeDate(2024, 2, 5));
    ItemFN(1, cRef, 10, 2000);
    ItemFN(1, cRef, 30, 500);
}

// A monthly employee of category prCategoria: salary and INSS.
void Mensal(int prCol, int prCategoria = 101) {
    Trabalhador(prCol, prCategoria);
    FolhaNormal(prCol, cRef, EncodeDate(2024, 2, 5));
    ItemFN(prCol, cRef, 10, 3000 + prCol);
    ItemFN(prCol, cRef, 900, 310.5);
}

// Back to the payroll alone: no event, link, audit row nor id written back.
void LimpaRemuneracoes() {
    for (const char* t : {"KRH_ESOCIAL_TDMDEVREMUN", "KRH_ESOCIAL_RUBRICAS_EVT", "KRH_ESOCIAL_DEMONS_EVT",
                          "KRH_ESOCIAL_TARQUIVO_XML", "KRH_ESOCIAL_TARQUIVO"})
        ExecutarSQL(std::string("delete from ") + t);
    ExecutarSQL("update KRHF_EMP_TFOLHANORMAL set BDIDDEMONSTRATIVO = null, BDTIPOEVT = null");
    ExecutarSQL("update KRHF_EMP_TFOLHACOMP set BDIDDEMONSTRATIVO = null, BDTIPOEVT = null");
}

const int cTerceiro = 50;

void Autonomo(const std::string& prDocumento = "529.982.247-25", int prCategoria = 701) {
    AutonomoDoMes(cTerceiro, prDocumento, prCategoria);
}

class S1200 : public TesteComContexto {
protected:
    S1200() : FRegistro(taesS1200Remun, &TevtRemunDorva::Criar) {}
    void SetUp() override {
        TesteComContexto::SetUp();
        EmpresaMes();
        UsarLeiaute12(false);
    }
    void TearDown() override {
        UsarLeiaute12(false);
        TesteComContexto::TearDown();
    }
    static TResultadoGeracaoeSocial Gerar(int prColaborador = 0, int prEmpresa = cEmpresa, int prRef = cRef,
                                          bool prAnual = false, int prTerceiro = 0) {
        TResultadoGeracaoeSocial r = Rodada(prColaborador, prEmpresa, prRef, prAnual, prTerceiro);
        EXPECT_TRUE(r.Concluida) << r.Falha;
        return r;
    }
    // The run as the generation screen starts it, whether or not it reached its end.
    static TResultadoGeracaoeSocial Rodada(int prColaborador = 0, int prEmpresa = cEmpresa, int prRef = cRef,
                                           bool prAnual = false, int prTerceiro = 0) {
        TParametrosGeracaoeSocial p;
        p.Tipo = taesS1200Remun;
        p.Empresa = prEmpresa;
        p.Colaborador = prColaborador;
        p.Terceiro = prTerceiro;
        p.Referencia = prRef;
        p.ApuracaoAnual = prAnual;
        p.Usuario = 1;
        return TGeracaoeSocial::Executar(p);
    }

    // The run of one third party, as "--terceiro N".
    static TResultadoGeracaoeSocial GerarTerceiro(int prTerceiro) {
        return Gerar(0, cEmpresa, cRef, false, prTerceiro);
    }

    // The stored S-1200 rows with their documents, in code order.
    static std::vector<TLinhaS1200> Linhas() {
        auto q = Consulta(
            "select ARQ.BDCODIGO, ARQ.BDCODEMP, ARQ.BDCODCOL, ARQ.BDSTATUS, ARQ.BDCHAVE, ARQ.BDDESCRICAO, XML.BDXML "
            "from "
            "KRH_ESOCIAL_TARQUIVO ARQ join KRH_ESOCIAL_TARQUIVO_XML XML on XML.BDCODEMP = ARQ.BDCODEMP and "
            "XML.BDCODIGO = ARQ.BDCODIGO where ARQ.BDCODTIPO = ? order by ARQ.BDCODIGO",
            {Variant(static_cast<int>(taesS1200Remun))});
        std::vector<TLinhaS1200> w;
        for (q->First(); !q->Eof(); q->Next())
            w.push_back({q->FN("BDCODIGO").AsInteger(), q->FN("BDCODEMP").AsInteger(), q->FN("BDCODCOL").AsInteger(),
                         q->FN("BDSTATUS").AsInteger(), q->FN("BDCHAVE").AsString(), q->FN("BDDESCRICAO").AsString(),
                         UnZipBlob(q->FN("BDXML").AsString())});
        return w;
    }

    // The stored documents without their Ids, by key.
    static std::map<std::string, std::string> DocumentosPorChave() {
        std::map<std::string, std::string> w;
        for (const TLinhaS1200& l : Linhas()) w[l.Chave] = SemId(l.XML);
        return w;
    }

private:
    TTabelaEventoseSocial::TRegistroTemporario FRegistro;
};

// The golden cases: the worker's rows, in both layouts.
struct TCasoGolden {
    const char* Nome;
    void (*Montar)();
};
const TCasoGolden cCasos[] = {
    {"mensalista", [] { Mensalista(1); }}, {"consignado", Consignado},      {"pensao", Pensao},
    {"contribuinte", Contribuinte},        {"outra_empresa", OutraEmpresa}, {"intermitente", Intermitente},
};

class S1200Golden : public S1200, public testing::WithParamInterface<std::tuple<int, bool>> {};
class S1200Terceiro : public S1200, public testing::WithParamInterface<bool> {};

}  // namespace

TEST_P(S1200Golden, DocumentoIgualAoGolden) {
    const TCasoGolden& c = cCasos[std::get<0>(GetParam())];
    const bool wLeiaute12 = std::get<1>(GetParam());
    c.Montar();
    UsarLeiaute12(wLeiaute12);
    Gerar(1);
    const std::vector<TLinhaS1200> w = Linhas();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(ConferirGolden(cPasta, std::string("S1200_") + c.Nome + (wLeiaute12 ? "_1_2.xml" : "_1_3.xml"), w[0].XML),
              "");
}

INSTANTIATE_TEST_SUITE_P(Casos, S1200Golden,
                         testing::Combine(testing::Range(0, static_cast<int>(std::size(cCasos))), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<int, bool>>& i) {
                             return std::string(cCasos[std::get<0>(i.param)].Nome) +
                                    (std::get<1>(i.param) ? "_1_2" : "_1_3");
                         });

TEST_F(S1200, ConsignadoDivididoPelasParcelasNoLeiaute13) {
    Consignado();
    Gerar(1);
    const std::vector<TLinhaS1200> w = Linhas();
    ASSERT_EQ(w.size(), 1u);
    const std::string& x = w[0].XML;
    EXPECT_NE(x.find("<vrRubr>200.00</vrRubr><indApurIR>0</indApurIR><descFolha><tpDesc>1</tpDesc><instFinanc>001</"
                     "instFinanc><nrDoc>CTR-1</nrDoc>"),
              std::string::npos)
        << x;
    EXPECT_NE(x.find("<vrRubr>100.00</vrRubr><indApurIR>0</indApurIR><descFolha><tpDesc>1</tpDesc><instFinanc>001</"
                     "instFinanc><nrDoc>CTR-2</nrDoc>"),
              std::string::npos)
        << x;
}

TEST_F(S1200, UmEventoPorCpfComOsContratosDasDuasEmpresasDoGrupo) {
    Empresa(2).Cnpj("11.222.333/0002-62").Matriz(cEmpresa).Criar();
    Faseamento(2).Criar();
    ExecutarSQL("update TEMPRESAS set BDCODLOTACAO = 'LOT02', BDCODESTAB = '11.222.333/0002-62' where BDCODEMP = 2");
    Mensalista(1);
    const std::string wCpf =
        Valor("select BDCPFCOL from KRH_EMP_TCOLCON where BDCODEMP = 1 and BDCODCOL = 1").AsString();
    Colaborador(2, 4).Cpf(wCpf).Matricula("MAT-B4").Admissao(EncodeDate(2020, 1, 2)).Criar();
    ExecutarSQL(
        "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIAESOCIAL) values (2, 4, "
        "202001, 101)");
    ExecutarSQL("insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN) values (2, 4, ?, ?)",
                {Variant(cRef), Variant::FromDate(EncodeDate(2024, 2, 5))});
    ExecutarSQL(
        "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN, BDREFVFN, "
        "BDREFAUXVFN) values (2, 4, ?, 10, 1200, 0, 0)",
        {Variant(cRef)});
    Gerar();
    Gerar(0, 2);  // the branch's run: the person is the head office's event
    const std::vector<TLinhaS1200> w = Linhas();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].Empresa, cEmpresa);
    EXPECT_EQ(w[0].Chave, "S1200_1_" + SemPontuacao(wCpf) + "_202401");
    const std::string& x = w[0].XML;
    EXPECT_NE(x.find("<matricula>MAT-1</matricula>"), std::string::npos) << x;
    EXPECT_NE(x.find("<matricula>MAT-B4</matricula>"), std::string::npos) << x;
    EXPECT_NE(x.find("<codLotacao>LOT02</codLotacao>"), std::string::npos) << x;
}

// A pay item that no pay-item table event can declare in the month holds the worker's event
// back with a finding naming it, and the run ends partial; once the item has what its S-1010
// needs, the next run stores the event and the finding goes.
TEST_F(S1200, RubricaSemDeclaracaoPossivelSeguraOEvento) {
    struct TCaso {
        const char* Nome;
        const char* Falta;    // the finding's words
        const char* Corrige;  // what gives the item its S-1010
    };
    const TCaso cCasos[] = {
        {"sem_vigencia", "A verba 75 - VERBA 75 não tem vigência até 01/2024 na Tabela de Verbas",
         "update KRH_BASE_TVERBAS_REF set BDREFVER = 202401 where BDCODVER = 75"},
        {"sem_natureza", "A verba 75 - VERBA 75 não tem a natureza da rubrica do eSocial",
         "insert into KRH_BASE_TRUBRICAESOCIAL_VER (BDCODVER, BDCHAVE) values (75, 1000)"},
        // A loan item whose only S-1010 sent starts in 2025-05, named in 2024-01.
        {"s1010_posterior",
         "A verba 75 - VERBA 75 só tem evento S-1010 gravado com início de validade em 05/2025 (gere o S-1010 da "
         "verba com a vigência de 01/2024)",
         "insert into KRH_ESOCIAL_TRUBRICAS (BDCODEMP, BDCODVERBA, BDREFVER) values (1, 75, 201801)"},
    };
    for (const TCaso& c : cCasos) {
        SCOPED_TRACE(c.Nome);
        LimpaRemuneracoes();
        ExecutarSQL("delete from KRH_ESOCIAL_INCONFORMIDADES");
        ExecutarSQL("delete from KRH_BASE_TRUBRICAESOCIAL_VER where BDCODVER = 75");
        ExecutarSQL("delete from KRH_BASE_TVERBAS_REF where BDCODVER = 75");
        ExecutarSQL("delete from KRH_BASE_TVERBAS where BDCODVER = 75");
        ExecutarSQL("delete from KRH_ESOCIAL_TRUBRICAS");
        CriaVerba({75, "1.001.001.002", 0});
        if (std::string(c.Nome) == "sem_vigencia")
            ExecutarSQL("update KRH_BASE_TVERBAS_REF set BDREFVER = 202402 where BDCODVER = 75");
        else if (std::string(c.Nome) == "sem_natureza")
            ExecutarSQL("delete from KRH_BASE_TRUBRICAESOCIAL_VER where BDCODVER = 75");
        else
            ExecutarSQL("insert into KRH_ESOCIAL_TRUBRICAS (BDCODEMP, BDCODVERBA, BDREFVER) values (1, 75, 202505)");
        if (Valor("select count(*) from KRH_EMP_TCOLCON where BDCODCOL = 1").AsInteger() == 0) Mensalista(1);
        ExecutarSQL("delete from KRHF_EMP_TVERBAFN where BDCODVER = 75");
        ItemFN(1, cRef, 75, 80);
        const TResultadoGeracaoeSocial r = Gerar(1);
        EXPECT_EQ(r.EventosGravados, 0);
        EXPECT_EQ(r.EventosBarrados, 1);
        EXPECT_TRUE(Linhas().empty());
        std::string wAchados;
        for (const std::string& m : r.Mensagens) wAchados += m + "\n";
        EXPECT_NE(wAchados.find(c.Falta), std::string::npos) << wAchados;
        EXPECT_EQ(
            Valor("select count(*) from KRH_ESOCIAL_INCONFORMIDADES where BDCOLCON = 1 and BDTIPO = 1").AsInteger(), 1);
        ExecutarSQL(c.Corrige);
        const TResultadoGeracaoeSocial r2 = Gerar(1);
        EXPECT_EQ(r2.EventosGravados, 1);
        EXPECT_EQ(r2.EventosBarrados, 0);
        EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_INCONFORMIDADES where BDCOLCON = 1").AsInteger(), 0);
    }
}

// A company run asks each item's declaration once: every worker naming the undeclared item is
// still held back with a finding of his own, and the next run, after the fix, stores them all.
TEST_F(S1200, RubricaSemDeclaracaoSeguraCadaTrabalhadorDaRodadaDaEmpresa) {
    CriaVerba({75, "1.001.001.002", 0});
    ExecutarSQL("delete from KRH_BASE_TRUBRICAESOCIAL_VER where BDCODVER = 75");
    for (const int c : {1, 2, 3}) Mensalista(c);
    ItemFN(1, cRef, 75, 80);
    ItemFN(3, cRef, 75, 90);
    const TResultadoGeracaoeSocial r = Gerar(0);
    EXPECT_EQ(r.EventosGravados, 1);
    EXPECT_EQ(r.EventosBarrados, 2);
    EXPECT_EQ(Valor("select list(BDCOLCON) from (select BDCOLCON from KRH_ESOCIAL_INCONFORMIDADES where BDTIPO = 1 "
                    "order by BDCOLCON)")
                  .AsString(),
              "1,3");
    ExecutarSQL("insert into KRH_BASE_TRUBRICAESOCIAL_VER (BDCODVER, BDCHAVE) values (75, 1000)");
    const TResultadoGeracaoeSocial r2 = Gerar(0);
    EXPECT_EQ(r2.EventosGravados, 2);
    EXPECT_EQ(r2.EventosBarrados, 0);
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_INCONFORMIDADES where BDTIPO = 1").AsInteger(), 0);
}

// The days an intermittent call lists are the days worked: a call from Monday 2024-01-08 to
// Sunday 2024-01-14 whose weekly rest day is Sunday (1) and whose compensated day is Saturday
// (7) lists the 8th to the 12th.
TEST_F(S1200, IntermitenteSemDescansoNemDiaCompensado) {
    Intermitente();
    ExecutarSQL(
        "update KRH_EMP_TINTERMITENTE set BDDATAFIMSERVTI = ?, BDDIADESCANSO = 1, BDDIACOMPENSADO = 7 where "
        "BDCODCOL = 1",
        {Variant::FromDate(EncodeDate(2024, 1, 14))});
    for (const bool wLeiaute12 : {false, true}) {
        SCOPED_TRACE(wLeiaute12 ? "1.2" : "1.3");
        LimpaRemuneracoes();
        UsarLeiaute12(wLeiaute12);
        Gerar(1);
        const std::vector<TLinhaS1200> w = Linhas();
        ASSERT_EQ(w.size(), 1u);
        std::vector<int> wDias;
        const std::string& x = w[0].XML;
        for (size_t k = x.find("<dia>"); k != std::string::npos; k = x.find("<dia>", k + 1))
            wDias.push_back(std::stoi(x.substr(k + 5)));
        EXPECT_EQ(wDias, (std::vector<int>{8, 9, 10, 11, 12})) << x;
    }
    UsarLeiaute12(false);
}

// The run's summary counts the findings of its own worker and month only.
TEST_F(S1200, ResumoContaAsInconformidadesDaRodada) {
    CriaVerba({75, "1.001.001.002", 0});
    ExecutarSQL("delete from KRH_BASE_TRUBRICAESOCIAL_VER where BDCODVER = 75");
    Mensalista(1);
    ItemFN(1, cRef, 75, 80);
    Mensalista(2);
    EXPECT_EQ(Gerar(1).Erros, 1);
    EXPECT_EQ(Gerar(2).Erros, 0) << "another worker's finding";
    EXPECT_EQ(Gerar(0, cEmpresa, 202402).Erros, 0) << "another month's finding";
    EXPECT_EQ(Gerar(0).Erros, 1);
}

// The guard the pay events share, on the items of one tree: the codes it names with a value,
// and what keeps each from an S-1010 of the month.
TEST_F(S1200, GuardaDasRubricasCompartilhada) {
    CriaVerba({76, "1.001.001.003", 0});
    ExecutarSQL("update KRH_BASE_TVERBAS_REF set BDREFVER = 202402 where BDCODVER = 76");
    CriaVerba({77, "1.001.001.004", 0});
    ExecutarSQL("delete from KRH_BASE_TRUBRICAESOCIAL_VER where BDCODVER = 77");
    EXPECT_EQ(verbas::RubricasSemDeclaracao({10, 76, 77, 99}, cRef),
              (std::vector<std::string>{"a verba 76 - VERBA 76 não tem vigência até 01/2024 na Tabela de Verbas",
                                        "a verba 77 - VERBA 77 não tem a natureza da rubrica do eSocial",
                                        "a verba 99 não está na Tabela de Verbas"}));
    EXPECT_TRUE(verbas::RubricasSemDeclaracao({76}, 202402).empty());
    Mensalista(1);
    ItemFN(1, cRef, 855, 10);  // an item the demonstrative leaves out
    TGeradorVerbasTeste g;
    g.Montar(1);
    EXPECT_EQ(verbas::CodigosDasRubricas(g.DemonstrativosList()), (std::set<int>{10, 20, 900, 910}));
}

// The demonstratives of a person's contracts go in the order of their registration numbers
// padded to 30 blanks: "MAT-1" before "MAT-1-B" (unpadded, the separator after "MAT-1" would
// sort after the hyphen).
TEST_F(S1200, DemonstrativosPelaMatriculaCompletadaComBrancos) {
    Mensalista(1);
    const std::string wCpf =
        Valor("select BDCPFCOL from KRH_EMP_TCOLCON where BDCODEMP = 1 and BDCODCOL = 1").AsString();
    Colaborador(cEmpresa, 2).Cpf(wCpf).Matricula("MAT-1-B").Admissao(EncodeDate(2020, 1, 2)).Criar();
    ExecutarSQL(
        "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIAESOCIAL) values (1, 2, "
        "202001, 101)");
    FolhaNormal(2, cRef, EncodeDate(2024, 2, 5));
    ItemFN(2, cRef, 10, 1200);
    Gerar(1);
    const std::vector<TLinhaS1200> w = Linhas();
    ASSERT_EQ(w.size(), 1u);
    const std::string& x = w[0].XML;
    const size_t a = x.find("<matricula>MAT-1</matricula>"), b = x.find("<matricula>MAT-1-B</matricula>");
    ASSERT_NE(a, std::string::npos) << x;
    ASSERT_NE(b, std::string::npos) << x;
    EXPECT_LT(a, b) << x;
}

TEST_F(S1200, SegundaRodadaSemMudancaNaoGrava) {
    Mensalista(1);
    Mensalista(2);
    EXPECT_EQ(Gerar().EventosGravados, 2);
    EXPECT_EQ(Gerar().EventosGravados, 0);
    EXPECT_EQ(Linhas().size(), 2u);
}

TEST_F(S1200, FolhaAlteradaDeEventoEnviadoGeraRetificacaoComRecibo) {
    Mensalista(1);
    Gerar(1);
    ASSERT_EQ(Linhas().size(), 1u);
    ExecutarSQL(
        "update KRH_ESOCIAL_TARQUIVO set BDSTATUS = ?, BDRECIBO = '1.1.0000000000000004242' where BDCODTIPO = ?",
        {Variant(static_cast<int>(TStatusEvento::seIntegrado)), Variant(static_cast<int>(taesS1200Remun))});
    ExecutarSQL("insert into KRH_EXCLUSAO_CALC (BDCODEMP, BDREF, BDCODCOL) values (1, ?, 1)", {Variant(cRef)});
    EXPECT_EQ(Gerar(1).EventosGravados, 0);  // nothing changed
    ExecutarSQL("update KRHF_EMP_TVERBAFN set BDVALVFN = 3100 where BDCODEMP = 1 and BDCODCOL = 1 and BDCODVER = 10");
    EXPECT_EQ(Gerar(1).EventosGravados, 1);
    const std::vector<TLinhaS1200> w = Linhas();
    ASSERT_EQ(w.size(), 2u);
    const std::string& x = w[1].XML;
    EXPECT_NE(x.find("<indRetif>2</indRetif>"), std::string::npos) << x;
    EXPECT_NE(x.find("<nrRecibo>1.1.0000000000000004242</nrRecibo>"), std::string::npos) << x;
    EXPECT_NE(x.find("<vrRubr>3100.00</vrRubr>"), std::string::npos) << x;
    EXPECT_EQ(Valor("select count(*) from KRH_EXCLUSAO_CALC").AsInteger(), 0);
    // The demonstratives of the event are linked to its row.
    EXPECT_GT(
        Valor("select count(*) from KRH_ESOCIAL_TDMDEVREMUN where BDCODEVT = ?", {Variant(w[1].Codigo)}).AsInteger(),
        0);
}

TEST_F(S1200, ChaveDeOutroCpfComOsMesmosDigitosNaoEhOEventoAnterior) {
    Mensalista(1);
    const std::string wCpf =
        SemPontuacao(Valor("select BDCPFCOL from KRH_EMP_TCOLCON where BDCODEMP = 1 and BDCODCOL = 1").AsString());
    // An integrated row of another person whose key holds the CPF's digits inside a longer number.
    ExecutarSQL(
        "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODTIPO, BDCHAVE, BDSTATUS, BDREFARQ, "
        "BDRECIBO, BDAPURACAOANUAL) values (900, 1, ?, ?, ?, ?, '1.1.0000000000000009999', 'FALSE')",
        {Variant(static_cast<int>(taesS1200Remun)), Variant("S1200_1_9" + wCpf + "_202401"),
         Variant(static_cast<int>(TStatusEvento::seIntegrado)), Variant(cRef)});
    Gerar(1);
    const std::vector<TLinhaS1200> w = Linhas();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_NE(w[0].XML.find("<indRetif>1</indRetif>"), std::string::npos) << w[0].XML;
}

TEST_F(S1200, ApuracaoAnualDoDecimoTerceiro) {
    Trabalhador(1);
    ExecutarSQL("insert into KRHF_EMP_T13SAL (BDCODEMP, BDCODCOL, BDREF13, BDDATAPGTO13) values (1, 1, 202412, ?)",
                {Variant::FromDate(EncodeDate(2024, 12, 20))});
    ExecutarSQL(
        "insert into KRHF_EMP_TVERBA13 (BDCODEMP, BDCODCOL, BDREF13, BDCODVER, BDVALV13, BDREFV13, "
        "BDREFAUXV13) values (1, 1, 202412, 500, 3000, 0, 0)");
    ExecutarSQL(
        "insert into KRHF_EMP_TVERBA13 (BDCODEMP, BDCODCOL, BDREF13, BDCODVER, BDVALV13, BDREFV13, "
        "BDREFAUXV13) values (1, 1, 202412, 900, 240, 0, 0)");
    EXPECT_EQ(Gerar(1, cEmpresa, 202412, true).EventosGravados, 1);
    const std::vector<TLinhaS1200> w = Linhas();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_TRUE(w[0].Chave.ends_with("_2024")) << w[0].Chave;
    const std::string& x = w[0].XML;
    EXPECT_NE(x.find("<indApuracao>2</indApuracao><perApur>2024</perApur>"), std::string::npos) << x;
    EXPECT_NE(x.find("<vrRubr>3000.00</vrRubr>"), std::string::npos) << x;
    EXPECT_EQ(ConferirGolden(cPasta, "S1200_anual_1_3.xml", x), "");
    // Run again with nothing changed: nothing stored.
    EXPECT_EQ(Gerar(1, cEmpresa, 202412, true).EventosGravados, 0);
}

TEST_F(S1200, DocumentoRecusadoPeloEsquemaNaoEhGravado) {
    Mensalista(1);
    // A CPF of six digits: cpfTrab takes eleven.
    ExecutarSQL("update KRH_EMP_TCOLCON set BDCPFCOL = '123.456' where BDCODEMP = 1 and BDCODCOL = 1");
    const TResultadoGeracaoeSocial r = Gerar(1);
    EXPECT_EQ(r.EventosGravados, 0);
    EXPECT_EQ(r.DocumentosRejeitados, 1);
    EXPECT_TRUE(Linhas().empty());
}

// The exposure grade comes from the contract's FGTS occurrence code: 4 and 8 are grade 4, 6 is
// grade 2, an unknown or missing code writes no grade.
// The final month's monthly payroll of a worker terminated in it: in the S-1200 when the
// termination is a transfer (motives 11, 12, 13) or motive 99, whose termination event carries no
// pay; left to the S-2299 otherwise.
TEST_F(S1200, FolhaDoMesDoDesligamentoPorMotivo) {
    const struct {
        int Motivo;
        bool NoS1200;
    } cCasos[] = {{2, false}, {11, true}, {12, true}, {13, true}, {99, true}};
    int wCol = 0;
    for (const auto& c : cCasos) {
        SCOPED_TRACE(c.Motivo);
        ++wCol;
        Mensalista(wCol);
        Rescisao(wCol, EncodeDate(2024, 1, 20));
        ExecutarSQL(
            "update or insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCRICAO, BDCODMOTESRESC) values (?, 'MOTIVO', ?) "
            "matching (BDCODPRES)",
            {Variant(c.Motivo), Variant(c.Motivo)});
        ExecutarSQL("update KRH_EMP_TRESCISAO set BDCODPRES = ? where BDCODEMP = ? and BDCODCOL = ?",
                    {Variant(c.Motivo), Variant(cEmpresa), Variant(wCol)});
        Gerar(wCol);
        const std::vector<TLinhaS1200> w = Linhas();
        const bool wTem =
            !w.empty() && w.back().Colaborador == wCol && w.back().XML.find("<ideDmDev>FN_2401") != std::string::npos;
        EXPECT_EQ(wTem, c.NoS1200) << (w.empty() ? "" : w.back().XML);
    }
}

TEST_F(S1200, GrauDeExposicaoPelaOcorrenciaDoFGTS) {
    Mensalista(1);
    struct TCaso {
        Variant Ocorrencia;
        std::string Grau;
    };
    // Without an occurrence (or with one the table does not map) the contract is not exposed.
    const TCaso cCasos[] = {
        {Variant::Null(), "1"}, {Variant(4), "4"}, {Variant(8), "4"}, {Variant(6), "2"}, {Variant(9), "1"}};
    for (const TCaso& c : cCasos) {
        SCOPED_TRACE(c.Ocorrencia.IsNull() ? std::string("sem ocorrência") : c.Ocorrencia.AsString());
        ExecutarSQL("update KRHF_EMP_TCOLCON_FGTSGPS set BDOCORRENCIACOL = ? where BDCODEMP = ? and BDCODCOL = 1",
                    {c.Ocorrencia, Variant(cEmpresa)});
        ExecutarSQL("delete from KRH_ESOCIAL_TARQUIVO_XML");
        ExecutarSQL("delete from KRH_ESOCIAL_TARQUIVO");
        Gerar(1);
        const std::vector<TLinhaS1200> w = Linhas();
        ASSERT_EQ(w.size(), 1u);
        EXPECT_NE(w[0].XML.find("<infoAgNocivo><grauExp>" + c.Grau + "</grauExp></infoAgNocivo>"), std::string::npos)
            << w[0].XML;
    }
}

// A self-employed third party without an S-2300: its service is a demonstrative of its own
// with the occupation (infoComplCont), and the person gets its name and birth date
// (infoComplem); the demonstrative's id is written back into the calculation.
TEST_P(S1200Terceiro, AutonomoSemCadastroIgualAoGolden) {
    const bool wLeiaute12 = GetParam();
    Autonomo();
    UsarLeiaute12(wLeiaute12);
    EXPECT_EQ(GerarTerceiro(cTerceiro).EventosGravados, 1);
    const std::vector<TLinhaS1200> w = Linhas();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].Colaborador, cTerceiro);
    EXPECT_EQ(w[0].Chave, "S1200_1_52998224725_202401");
    EXPECT_EQ(w[0].Descricao, "JOAO AUTONOMO");
    EXPECT_EQ(ChecarEsquemaeSocial(w[0].XML).Saida, "");
    EXPECT_EQ(ConferirGolden(cPasta, std::string("S1200_terceiro") + (wLeiaute12 ? "_1_2.xml" : "_1_3.xml"), w[0].XML),
              "");
    EXPECT_EQ(
        Valor("select BDIDDEMONSTRATIVO from KRHF_BASE_CALC_TERC where BDCODTER = ?", {Variant(cTerceiro)}).AsString(),
        "TER_240115_1_1");
}

INSTANTIATE_TEST_SUITE_P(Leiautes, S1200Terceiro, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& i) { return i.param ? "1_2" : "1_3"; });

// The company's run reports the third parties with a service in the month; nothing changed,
// nothing stored again.
TEST_F(S1200, RodadaDaEmpresaIncluiOAutonomoDoMes) {
    Autonomo();
    EXPECT_EQ(Gerar().EventosGravados, 1);
    EXPECT_EQ(Gerar().EventosGravados, 0);
    EXPECT_EQ(GerarTerceiro(cTerceiro).EventosGravados, 0);
    const std::vector<TLinhaS1200> w = Linhas();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_NE(w[0].XML.find("<ideDmDev>TER_240115_1_1</ideDmDev><codCateg>701</codCateg>"), std::string::npos)
        << w[0].XML;
}

// One CPF as an employee and a third party: one event with both demonstratives, and no
// complements of a person without registration (the contract has its admission).
TEST_F(S1200, ColaboradorEAutonomoDoMesmoCpfUmEvento) {
    Mensalista(1);
    const std::string wCpf =
        Valor("select BDCPFCOL from KRH_EMP_TCOLCON where BDCODEMP = 1 and BDCODCOL = 1").AsString();
    Autonomo(wCpf);
    EXPECT_EQ(Gerar().EventosGravados, 1);
    EXPECT_EQ(GerarTerceiro(cTerceiro).EventosGravados, 0);  // the contract's event, unchanged
    EXPECT_EQ(Gerar().EventosGravados, 0);
    const std::vector<TLinhaS1200> w = Linhas();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].Colaborador, 1);
    const std::string& x = w[0].XML;
    EXPECT_NE(x.find("<ideDmDev>FN_2401_1</ideDmDev>"), std::string::npos) << x;
    EXPECT_NE(x.find("<ideDmDev>TER_240115_1_1</ideDmDev>"), std::string::npos) << x;
    EXPECT_EQ(x.find("<infoComplem>"), std::string::npos) << x;
    EXPECT_EQ(ChecarEsquemaeSocial(x).Saida, "");
}

// The 20 % rule of categories 711 and 712 holds for a third party's pay item 30 too; other
// categories send the whole value.
TEST_F(S1200, VintePorCentoDoAutonomo) {
    struct TCaso {
        int Categoria;
        const char* Valor;
    };
    for (const TCaso& c : {TCaso{711, "100.00"}, TCaso{712, "100.00"}, TCaso{701, "500.00"}}) {
        SCOPED_TRACE(c.Categoria);
        for (const char* t :
             {"KRH_ESOCIAL_TARQUIVO_XML", "KRH_ESOCIAL_TARQUIVO", "KRHF_BASE_ITEMS_CALCTERC", "KRHF_BASE_CALC_TERC",
              "KRH_BASE_TSERVTERC", "KRHF_BASE_TTERC_FGTSGPS", "TTERCEIRO_RH", "TTERCEIRO"})
            ExecutarSQL(std::string("delete from ") + t);
        Autonomo("529.982.247-25", c.Categoria);
        ItemTerceiro(cTerceiro, 1, 30, 500);
        GerarTerceiro(cTerceiro);
        const std::vector<TLinhaS1200> w = Linhas();
        ASSERT_EQ(w.size(), 1u);
        EXPECT_NE(w[0].XML.find("<codRubr>30</codRubr><ideTabRubr>ZQ000123</ideTabRubr><vrRubr>" +
                                std::string(c.Valor) + "</vrRubr>"),
                  std::string::npos)
            << w[0].XML;
    }
}

// What a third party declared of other employers for the month goes out as its infoMV, in both
// layouts, and the document passes the schema.
TEST_P(S1200Terceiro, AutonomoComOutroEmpregadorEnviaInfoMV) {
    UsarLeiaute12(GetParam());
    Autonomo();
    ExecutarSQL("insert into KRHF_TABELAS_TINSSFAIXAS (BDREFINSS, BDFAIXA, BDFAIXAINSS) values (202401, 4, 7786.02)");
    ExecutarSQL(
        "insert into KRHF_BASE_TTERC_MVINC (BDCODEMP, BDCODTER, BDREF, BDSEQ, BDCNPJRESP, BDCATEGORIAESOCIAL, "
        "BDBASEINSS, BDVALORINSS) values (1, ?, 202401, 1, '22.333.444/0001-05', 701, 1500, 165)",
        {Variant(cTerceiro)});
    EXPECT_EQ(GerarTerceiro(cTerceiro).EventosGravados, 1);
    const std::vector<TLinhaS1200> w = Linhas();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_NE(w[0].XML.find("<infoMV><indMV>2</indMV><remunOutrEmpr><tpInsc>1</tpInsc><nrInsc>22333444000105</"
                            "nrInsc><codCateg>701</codCateg><vlrRemunOE>1500.00</vlrRemunOE></remunOutrEmpr></infoMV>"),
              std::string::npos)
        << w[0].XML;
    EXPECT_EQ(ChecarEsquemaeSocial(w[0].XML).Saida, "");
}

// A company run reads each calculation kind once per block of contracts: its documents are
// those of the run of each worker alone.
TEST_F(S1200, RodadaDaEmpresaGravaOsDocumentosDasRodadasDeCadaTrabalhador) {
    Mensal(1);
    ItemFN(1, cRef, 20, 450, 10);  // overtime
    Mensal(2);
    ItemFN(2, cRef, 30, 450);  // alimony
    Mensal(3, 711);            // self-employed
    Trabalhador(4);            // no calculation in the month: no event
    Mensal(5);
    Adiantamento13(5, cRef, EncodeDate(2024, 1, 20));
    ItemAd13(5, cRef, 500, 1500);
    Acordo(5, EncodeDate(2023, 11, 20), EncodeDate(2024, 1, 25));
    FolhaComplementar(5, 202310, 202401, 3, 5, EncodeDate(2024, 1, 25));
    ItemFC(5, 202310, 202401, 600, 120);
    // Contract 7 is the person of contract 6: one event, read through contract 6.
    Mensal(6);
    Colaborador(cEmpresa, 7)
        .Cpf(Valor("select BDCPFCOL from KRH_EMP_TCOLCON where BDCODEMP = 1 and BDCODCOL = 6").AsString())
        .Matricula("MAT-7")
        .Admissao(EncodeDate(2021, 3, 1))
        .Criar();
    ExecutarSQL(
        "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIAESOCIAL) values (1, 7, "
        "202001, 101)");
    FolhaNormal(7, cRef, EncodeDate(2024, 2, 5));
    ItemFN(7, cRef, 10, 900);
    // Terminated in the month, and in the year before.
    Mensal(8);
    Rescisao(8, EncodeDate(2024, 1, 20));
    Mensal(9);
    Rescisao(9, EncodeDate(2023, 6, 30));

    const int wGravados = Gerar().EventosGravados;
    EXPECT_GE(wGravados, 6);
    const std::map<std::string, std::string> wEmpresa = DocumentosPorChave();
    LimpaRemuneracoes();
    int wSozinhos = 0;
    for (const int c : {1, 2, 3, 5, 6, 8, 9}) wSozinhos += Gerar(c).EventosGravados;
    EXPECT_EQ(wSozinhos, wGravados);
    const std::map<std::string, std::string> wCadaUm = DocumentosPorChave();
    ASSERT_EQ(wCadaUm.size(), wEmpresa.size());
    for (const auto& [wChave, wXML] : wEmpresa) {
        ASSERT_EQ(wCadaUm.count(wChave), 1u) << wChave;
        EXPECT_EQ(wXML, wCadaUm.at(wChave)) << wChave;
    }
    EXPECT_NE(wEmpresa.begin()->second.find("<matricula>MAT-1</matricula>"), std::string::npos);
}

// Each remuneration's commit goes on while the next person is read and stored: one refused
// mid-run loses that event and the one written beside it, ends the run naming it, and the next
// run stores the rest.
TEST_F(S1200, CommitRecusadoNoMeioDaRodadaEncerraARodadaNomeandoOEvento) {
    for (int c = 1; c <= 5; ++c) Mensal(c);
    RecusarConfirmacaoDoColaborador(3);
    const TResultadoGeracaoeSocial r = Rodada();
    EXPECT_FALSE(r.Concluida);
    EXPECT_NE(r.Falha.find("Não foi possível gravar o evento S-1200 do trabalhador 3"), std::string::npos) << r.Falha;
    EXPECT_NE(r.Falha.find("confirmação recusada pelo teste"), std::string::npos) << r.Falha;
    const auto wGravados = [] {
        std::string w;
        for (const TLinhaS1200& l : Linhas()) w += std::to_string(l.Colaborador) + ",";
        return w;
    };
    EXPECT_EQ(wGravados(), "1,2,");
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_TDMDEVREMUN where BDCODCOL > 2").AsInteger(), 0);
    ExecutarSQL("drop trigger TR_TESTE_RODADA");
    EXPECT_EQ(Gerar().EventosGravados, 3);
    EXPECT_EQ(wGravados(), "1,2,3,4,5,");
}

TEST_F(S1200, RodadaSeguinteLeAFolhaMudadaDepoisDaAnterior) {
    Mensal(1);
    Mensal(2);
    EXPECT_EQ(Gerar().EventosGravados, 2);
    ExecutarSQL(
        "update KRH_ESOCIAL_TARQUIVO set BDSTATUS = ?, BDRECIBO = '1.1.0000000000000004242' where BDCODTIPO = ?",
        {Variant(static_cast<int>(TStatusEvento::seIntegrado)), Variant(static_cast<int>(taesS1200Remun))});
    ExecutarSQL("update KRHF_EMP_TVERBAFN set BDVALVFN = 4321 where BDCODEMP = 1 and BDCODCOL = 2 and BDCODVER = 10");
    for (const int c : {1, 2})
        ExecutarSQL("insert into KRH_EXCLUSAO_CALC (BDCODEMP, BDREF, BDCODCOL) values (1, ?, ?)",
                    {Variant(cRef), Variant(c)});
    EXPECT_EQ(Gerar().EventosGravados, 1);
    // The mark of the worker stored again is cleared; the unchanged worker's stays.
    EXPECT_EQ(Valor("select list(BDCODCOL) from KRH_EXCLUSAO_CALC").AsString(), "1");
    const std::string x = Linhas().back().XML;
    EXPECT_NE(x.find("<indRetif>2</indRetif>"), std::string::npos) << x;
    EXPECT_NE(x.find("<vrRubr>4321.00</vrRubr>"), std::string::npos) << x;
}

// The blocks over the pay items of the monthly payroll, two contracts a block.
TEST_F(S1200, BlocosEntregamAsLinhasDeCadaContratoNaOrdemDaConsulta) {
    for (const int c : {1, 2, 3, 5, 7}) {
        Trabalhador(c);
        FolhaNormal(c, cRef, EncodeDate(2024, 2, 5));
        ItemFN(c, cRef, 910, c);
        ItemFN(c, cRef, 10, 100 * c);
    }
    const std::string wSQL =
        "select FN.BDCODCOL BDCODCOLCONSULTA, FN.BDCODVER, FN.BDVALVFN from KRHF_EMP_TVERBAFN FN where "
        "FN.BDCODEMP = 1 and FN.BDCODCOL between ? and ? order by FN.BDCODCOL, FN.BDCODVER";
    TCalculosEmpresa c({1, 2, 3, 5, 7}, 2);
    EXPECT_EQ(c.Texto("FN", [&] { return wSQL; }), wSQL);
    EXPECT_EQ(c.Texto("outro", [] { return std::string("select 1 from RDB$DATABASE where 1 = ?"); }), "");
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->SetCompentencia(cRef);  // the month set on the connection before counting
    q->CommandText("select 1 from RDB$DATABASE", eaNone);
    const uint64_t wAntes = TConexaoQDR::Contadores().Comandos;
    for (const int wCol : {1, 2, 3, 5, 7}) {
        SCOPED_TRACE(wCol);
        ASSERT_TRUE(c.Carrega(wSQL, cRef, wCol, *q));
        ASSERT_EQ(q->RecordCount(), 2);
        q->First();
        EXPECT_EQ(q->FN("BDCODVER").AsInteger(), 10);
        EXPECT_EQ(q->FN("BDVALVFN").AsCurrency(), Currency(100 * wCol));
        q->Next();
        EXPECT_EQ(q->FN("BDCODVER").AsInteger(), 910);
    }
    // Blocks {1, 2}, {3, 5} and {7}.
    EXPECT_EQ(TConexaoQDR::Contadores().Comandos - wAntes, 3u);
    // A contract of no block's rows, and one asked again after its block: read anew.
    EXPECT_FALSE(c.Carrega(wSQL, cRef, 4, *q));
    ExecutarSQL("update KRHF_EMP_TVERBAFN set BDVALVFN = 999 where BDCODCOL = 2 and BDCODVER = 10");
    ASSERT_TRUE(c.Carrega(wSQL, cRef, 2, *q));
    EXPECT_EQ(q->FN("BDVALVFN").AsCurrency(), Currency(999));
}

// A kind's block query joined on the group's companies is not run when its table holds no row
// of them (of the month, when the query filters the table's own month column).
TEST_F(S1200, BlocoDeTipoSemLinhasDoGrupoNoMesNaoEhLido) {
    Trabalhador(1);
    FolhaNormal(1, cRef, EncodeDate(2024, 2, 5));
    ItemFN(1, cRef, 10, 100);
    auto texto = [](const std::string& prTabela, const std::string& prAlias, const std::string& prGrupo,
                    const std::string& prOnde) {
        return "select COL.BDCODCOL BDCODCOLCONSULTA from KRH_EMP_TCOLCON COL join KRH_EMP_TCOLCON COL2 on "
               "COL2.BDCODEMP in (" +
               prGrupo + ") and COL2.BDCPFCOL = COL.BDCPFCOL join " + prTabela + " " + prAlias + " on " + prAlias +
               ".BDCODEMP = COL2.BDCODEMP and " + prAlias + ".BDCODCOL = COL2.BDCODCOL where COL.BDCODEMP = 1 and " +
               "COL.BDCODCOL between ? and ?" + prOnde;
    };
    const std::string r = std::to_string(cRef), wOutroMes = std::to_string(cRef + 1);
    struct TCaso {
        const char* Nome;
        std::string SQL, Tabela, Alias, Grupo, ColunaMes;
        bool PodeTer;
        int Mes = cRef;
    } wCasos[] = {
        {"com linhas no mês", texto("KRHF_EMP_TVERBAFN", "FN", "1", " and FN.BDREFFN = " + r), "KRHF_EMP_TVERBAFN",
         "FN", "1", "BDREFFN", true},
        {"tabela vazia", texto("KRHF_EMP_TVERBATOMADOR", "FT", "1", ""), "KRHF_EMP_TVERBATOMADOR", "FT", "1",
         "BDREFTOMADOR", false},
        {"linhas de outro mês", texto("KRHF_EMP_TVERBAFN", "FN", "1", " and FN.BDREFFN = " + wOutroMes),
         "KRHF_EMP_TVERBAFN", "FN", "1", "BDREFFN", false, cRef + 1},
        {"mês filtrado em outra tabela", texto("KRHF_EMP_TVERBAFN", "FN", "1", " and X.BDREFFN = " + wOutroMes),
         "KRHF_EMP_TVERBAFN", "FN", "1", "BDREFFN", true, cRef + 1},
        {"linhas de outra empresa", texto("KRHF_EMP_TVERBAFN", "FN", "2", ""), "KRHF_EMP_TVERBAFN", "FN", "2",
         "BDREFFN", false},
        {"sem a junção do tipo", texto("KRHF_EMP_TVERBAFN", "F", "1", ""), "KRHF_EMP_TVERBAFN", "FN", "1", "BDREFFN",
         true},
        {"grupo que não é uma lista de códigos", texto("KRHF_EMP_TVERBATOMADOR", "FT", "1) or (1 = 1", ""),
         "KRHF_EMP_TVERBATOMADOR", "FT", "1) or (1 = 1", "BDREFTOMADOR", true},
    };
    TCalculosEmpresa c({1});
    for (const TCaso& k : wCasos) {
        SCOPED_TRACE(k.Nome);
        const std::string& wSQL = c.Texto(k.Nome, [&] { return k.SQL; });
        ASSERT_EQ(wSQL, k.SQL);
        EXPECT_EQ(c.PodeTerLinhas(wSQL, k.Tabela, k.Alias, k.Grupo, k.ColunaMes, k.Mes), k.PodeTer);
        // Asked of the database once for the run.
        const uint64_t wAntes = TConexaoQDR::Contadores().Comandos;
        EXPECT_EQ(c.PodeTerLinhas(wSQL, k.Tabela, k.Alias, k.Grupo, k.ColunaMes, k.Mes), k.PodeTer);
        EXPECT_EQ(TConexaoQDR::Contadores().Comandos, wAntes);
    }
}
