// The termination of an employee (S-2299) on a real database: golden documents of both layouts
// (notice paid, alimony, a loan guaranteed by the FGTS and two demonstratives; a transfer to a
// successor; an intermittent worker of a tax classification 22 company), each worker's own
// calculation month, what a stored termination implies (the S-3000 of later changes, the
// placeholder demonstrative, the S-1200 of the month before) and that nothing of it runs from
// an audit or for a refused termination.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ConstrutoresEventos.h"
#include "EsquemaeSocialTeste.h"
#include "FolhaTeste.h"
#include "GoldenTrabalhadorTeste.h"
#include "QDRPackagesComponents/uInconsistencias_QDR.h"
#include "SQLTeste.h"
#include "TesteComContexto.h"
#include "uStatusEventoeSocial.h"
#include "uevtDesligDorva.h"

using namespace folha;

namespace {

// The folder of golden/, beside the Banco folder the build names (absolute whatever the cache does).
const std::string cPasta = (std::filesystem::path(DORVA_BANCO_DIR).parent_path() / "tests" / "s2299").string();

int Contar(const std::string& prSQL, const std::vector<Variant>& prValores = {}) {
    TSQLMGRPool q;
    q->CommandTextParams(prSQL, prValores, eaNone);
    return q->FN("N").AsInteger();
}

int ContarTipo(TTipoArquivoeSocial prTipo) {
    return Contar("select count(*) as N from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ?",
                  {Variant(static_cast<int>(prTipo))});
}

// Records the S-1200 follow-ups asked for (and runs them when Real).
class TDesligTeste : public TevtDesligDorva {
public:
    using TevtDesligDorva::TevtDesligDorva;
    std::vector<int> Pedidos;
    bool Real = false;
    std::vector<int> Referencias;  // the calculation month each worker was loaded with
    std::string Documento;         // the last document built, whether stored or not
    std::string GerarXML() override { return Documento = TevtDesligDorva::GerarXML(); }
    void BeforeExecuteColCon(TDAOFactory* prDao) override {
        TevtDesligDorva::BeforeExecuteColCon(prDao);
        Referencias.push_back(ReferenciaCalculo());
    }

protected:
    void ExecutarS1200(int e, int c, TDateTime d, int prRef) override {
        Pedidos.push_back(prRef);
        if (Real) TevtDesligDorva::ExecutarS1200(e, c, d, prRef);
    }
    void GerarRubricaS1010(const TPedidoRubricaS1010&) override {}
    void AtualizarTabelaRubricas() override {}
    void ExecutarS1020(int) override {}
};

// Payroll termination reasons: 5 dismissal without cause by the employer (eSocial 02), 12 a
// transfer to a successor (eSocial 12), 7 resignation (eSocial 07), 8 a reason with no eSocial
// reason, 9 one whose eSocial reason is not in the eSocial table.
void MotivosRescisao() {
    ExecutarSQL(
        "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCRICAO, BDCODMOTESRESC, BDINIPRES, BDAVPREPRES) values "
        "(5, 'Dispensa sem justa causa', 2, 1, 1)");
    ExecutarSQL(
        "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCRICAO, BDCODMOTESRESC, BDINIPRES, BDAVPREPRES) values "
        "(12, 'Transferência para sucessora', 12, 2, 0)");
    ExecutarSQL(
        "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCRICAO, BDCODMOTESRESC, BDINIPRES, BDAVPREPRES) values "
        "(7, 'Pedido de demissão', 7, 2, 0)");
    ExecutarSQL("insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCRICAO) values (8, 'Sem motivo eSocial')");
    ExecutarSQL(
        "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCRICAO, BDCODMOTESRESC) values (9, 'Motivo inexistente', "
        "88)");
}

// Worker prCol terminated on prData for payroll reason prMotivo: notice indemnified (30 days,
// projected to 30 days later), notified on the day, alimony 3 (30 % and 450.00).
void Rescindido(int prCol, TDateTime prData, int prMotivo = 5, int prCategoria = 101) {
    Trabalhador(prCol, prCategoria);
    ExecutarSQL(
        "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDDATAPAGRESCISAO, BDCODPRES, "
        "BDDIASINDENIZADOS, BDDIASTRABALHADOS, BDPROJECAOAVISO, BDDATAAVPREVIO, BDDATANOTIF, BDINDPENALIM, "
        "BDPERFGTSRESC, BDVALFGTSRESC) values (?, ?, ?, ?, ?, 30, 0, ?, ?, ?, 3, 30, 450)",
        {Variant(cEmpresa), Variant(prCol), Variant::FromDate(prData), Variant::FromDate(prData), Variant(prMotivo),
         Variant::FromDate(prData + 30), Variant::FromDate(prData), Variant::FromDate(prData)});
}

// The termination pay of January 2024: the month's salary, overtime and INSS, and a 13th-salary
// advance paid in the month (a second demonstrative).
void VerbasRescisao(int prCol) {
    FolhaNormal(prCol, cRef, EncodeDate(2024, 1, 12));
    ItemFN(prCol, cRef, 10, 1234.5);
    ItemFN(prCol, cRef, 20, 300, 10);
    ItemFN(prCol, cRef, 900, 110.25);
    Adiantamento13(prCol, cRef, EncodeDate(2024, 1, 15));
    ItemAd13(prCol, cRef, 500, 1500);
}

// A payroll loan of the worker guaranteed by the FGTS.
void EmprestimoFGTS(int prCol) {
    ExecutarSQL(
        "insert into KRH_EMP_TPARCELAMENTOS (BDCODEMP, BDCODCOL, BDCODPARC, BDCODVER, BDCONTRATOPAR, BDDESCPAR, "
        "BDCODBAN, BDEMPRCONSCOMGARFGTS, BDMATRICULAINSTCONS) values (?, ?, 9, 70, '900123', 'Empréstimo', '1', "
        "'TRUE', '12345')",
        {Variant(cEmpresa), Variant(prCol)});
}

class Desligamento : public TesteComContexto {
protected:
    void SetUp() override {
        TesteComContexto::SetUp();
        EmpresaMes();
        MotivosRescisao();
        UsarLeiaute12(false);
    }
    void TearDown() override {
        UsarLeiaute12(false);
        TesteComContexto::TearDown();
    }
    // Runs the termination of worker prCol (0: every worker of the company).
    TDesligTeste& Rodar(int prCol, bool prAuditoria = false, bool prS1200Real = false) {
        FGerador = std::make_unique<TDesligTeste>(&FDono);
        FGerador->SetCodigoEmpresa(cEmpresa);
        FGerador->SetCodigoColaborador(prCol);
        FGerador->SetProcessoAuditor(prAuditoria);
        FGerador->Real = prS1200Real;
        FGerador->SetInconsistencia(&FLista);
        FGerador->ExecuteColCon_Terc(true);
        FGerador->SetInconsistencia(nullptr);
        return *FGerador;
    }
    std::string Mensagens() {
        std::string w;
        for (int i = 0; i < FLista.Count(); ++i) w += FLista.Items(i)->Caption() + "\n";
        return w;
    }
    TComponent FDono{nullptr};
    TInconsistencias_QDR FLista{nullptr};
    std::unique_ptr<TDesligTeste> FGerador;
};

struct TCasoGolden {
    const char* Nome;
    void (*Preparar)();
};

// Notice paid, alimony, a guaranteed loan and two demonstratives.
void CasoDispensa() {
    Rescindido(1, EncodeDate(2024, 1, 20));
    VerbasRescisao(1);
    EmprestimoFGTS(1);
}

// A transfer to a successor outside the database: no demonstratives, the successor sent.
void CasoSucessao() {
    Rescindido(1, EncodeDate(2024, 1, 20), 12);
    ExecutarSQL(
        "insert into KRH_EMP_TTRANSCOL (BDCODEMPORIG, BDCODCOLORIG, BDCODEMPDEST, BDCODCOLDEST, BDDATATRANS, "
        "BDCNPJEMP) values (?, 1, 0, 0, ?, '22.333.444/0001-81')",
        {Variant(cEmpresa), Variant::FromDate(EncodeDate(2024, 1, 21))});
}

// An intermittent worker of a company of tax classification 22, called for 2024-01-03 to
// 2024-01-05 and terminated on 2024-01-10: its days, with the hours in layout 1.3.
void CasoIntermitente() {
    ExecutarSQL("update KRHF_BASE_TEMPESOCIAL set BDCODCLATRI = 22 where BDCODEMP = ?", {Variant(cEmpresa)});
    ExecutarSQL(
        "update or insert into KRHF_BASE_TEMPESOCIAL (BDCODEMP, BDREFEMP, BDCODCLATRI) values (?, 201801, 22) "
        "matching (BDCODEMP, BDREFEMP)",
        {Variant(cEmpresa)});
    Rescindido(1, EncodeDate(2024, 1, 10), 7, 111);
    ExecutarSQL("update KRH_EMP_TRESCISAO set BDINDPENALIM = 0, BDDIASINDENIZADOS = 0 where BDCODCOL = 1");
    ExecutarSQL(
        "insert into KRH_EMP_TINTERMITENTE (BDCODEMP, BDCODCOL, BDCODCONTTI, BDCODCONTESOCIAL, BDDATAINISERVTI, "
        "BDDATAFIMSERVTI, BDDIADESCANSO, BDDIACOMPENSADO) values (?, 1, 1, 'CONV-1', ?, ?, 1, 7)",
        {Variant(cEmpresa), Variant::FromDate(EncodeDate(2024, 1, 3)), Variant::FromDate(EncodeDate(2024, 1, 5))});
    ExecutarSQL("insert into KRHF_EMP_TFOLHAINT (BDCODEMP, BDCODCOL, BDREFFN, BDCODCONTTI) values (?, 1, ?, 1)",
                {Variant(cEmpresa), Variant(cRef)});
    ExecutarSQL(
        "insert into KRHF_EMP_TVERBAINT (BDCODEMP, BDCODCOL, BDREFFN, BDCODCONTTI, BDCODVER, BDVALVFN, "
        "BDREFVFN, BDREFAUXVFN) values (?, 1, ?, 1, 10, 450, 0, 0)",
        {Variant(cEmpresa), Variant(cRef)});
}

const TCasoGolden cCasos[] = {
    {"dispensa", &CasoDispensa}, {"sucessao", &CasoSucessao}, {"intermitente", &CasoIntermitente}};

class GoldenDesligamento : public Desligamento, public testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(GoldenDesligamento, Documento) {
    const TCasoGolden& c = cCasos[std::get<0>(GetParam())];
    const bool wLeiaute12 = std::get<1>(GetParam());
    UsarLeiaute12(wLeiaute12);
    c.Preparar();
    Rodar(1);
    const auto d = DocumentosDoTipo(taesS2299Deslig);
    ASSERT_EQ(d.size(), 1u) << Mensagens();
    EXPECT_EQ(ConferirGolden(cPasta, std::string("S2299_") + c.Nome + (wLeiaute12 ? "_1_2.xml" : "_1_3.xml"), d[0]),
              "");
    const TChecagemEsquemaeSocial k = ChecarEsquemaeSocial(DocumentosGravados());
    EXPECT_TRUE(k.Valido) << k.Saida;
    // A second run with nothing changed stores nothing.
    Rodar(1);
    EXPECT_EQ(DocumentosDoTipo(taesS2299Deslig).size(), 1u) << Mensagens();
}

INSTANTIATE_TEST_SUITE_P(Casos, GoldenDesligamento, testing::Combine(testing::Range(0, 3), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<int, bool>>& i) {
                             return std::string(cCasos[std::get<0>(i.param)].Nome) +
                                    (std::get<1>(i.param) ? "_1_2" : "_1_3");
                         });

// Two workers terminated in one run, in January and in February: each is loaded with its own
// calculation month, not the first worker's.
TEST_F(Desligamento, CadaColaboradorComSeuMesDeCalculo) {
    Rescindido(1, EncodeDate(2024, 1, 20));
    VerbasRescisao(1);
    Rescindido(2, EncodeDate(2024, 2, 20));
    FolhaNormal(2, 202402, EncodeDate(2024, 2, 25));
    ItemFN(2, 202402, 10, 900);
    TDesligTeste& g = Rodar(0);
    EXPECT_EQ(g.Referencias, (std::vector<int>{202401, 202402}));
    EXPECT_EQ(ContarTipo(taesS2299Deslig), 2) << Mensagens();
    // A month the caller sets stays for every worker.
    FGerador = std::make_unique<TDesligTeste>(&FDono);
    FGerador->SetCodigoEmpresa(cEmpresa);
    FGerador->SetReferenciaCalculo(202401);
    FGerador->SetProcessoAuditor(true);
    FGerador->ExecuteColCon_Terc(true);
    EXPECT_EQ(FGerador->Referencias, (std::vector<int>{202401, 202401}));
}

// What the termination of 2024-01-10 implies: the later changes it makes void and the S-1200
// of December 2023 (which has a payroll and no event).
class Seguimentos : public Desligamento {
protected:
    void SetUp() override {
        Desligamento::SetUp();
        Rescindido(1, EncodeDate(2024, 1, 10));
        VerbasRescisao(1);
        FolhaNormal(1, 202312, EncodeDate(2024, 1, 5));
        ItemFN(1, 202312, 10, 3000);
        // Integrated changes: an S-2206 in force on the termination day, an S-2205 of a later
        // day without effect date, and an S-2206 in force before it although sent later.
        Alteracao(101, taesS2206AltContratual, EncodeDate(2024, 1, 12), EncodeDate(2024, 1, 10));
        Alteracao(102, taesS2205AltCadastral, EncodeDate(2024, 1, 15), 0);
        Alteracao(103, taesS2206AltContratual, EncodeDate(2024, 1, 12), EncodeDate(2024, 1, 5));
    }
    static void Alteracao(int prCodigo, TTipoArquivoeSocial prTipo, TDateTime prEvento, TDateTime prEfeito) {
        EventoArquivo(cEmpresa)
            .Codigo(prCodigo)
            .Tipo(prTipo)
            .Colaborador(1)
            .Status(ValorStatus(TStatusEvento::seIntegrado))
            .Recibo("1.1.0000000000000000" + std::to_string(prCodigo))
            .DataEvento(prEvento)
            .Referencia(202401)
            .Criar();
        if (prEfeito > 0)
            ExecutarSQL("update KRH_ESOCIAL_TARQUIVO set BDDATAEFEITO = ? where BDCODIGO = ?",
                        {Variant::FromDate(prEfeito), Variant(prCodigo)});
    }

public:
    // The rows of the file: S-3000, S-1200, S-2299, and the codes of the changes an S-3000
    // excludes.
    struct TContagem {
        int S3000, S1200, S2299;
        bool operator==(const TContagem&) const = default;
    };
    static TContagem Contagem() {
        return {ContarTipo(taesS3000Exclusao), ContarTipo(taesS1200Remun), ContarTipo(taesS2299Deslig)};
    }
    static std::vector<int> Excluidos() {
        TSQLMGRPool q;
        q->CommandTextParams(
            "select distinct X.BDEVTEXCLUIDO as C from KRH_ESOCIAL_TARQUIVO X where X.BDCODTIPO = ? order by 1",
            {Variant(static_cast<int>(taesS3000Exclusao))}, eaNone);
        std::vector<int> w;
        for (q->First(); !q->Eof(); q->Next()) w.push_back(q->FN("C").AsInteger());
        return w;
    }
};

std::ostream& operator<<(std::ostream& o, const Seguimentos::TContagem& c) {
    return o << "S-3000 " << c.S3000 << ", S-1200 " << c.S1200 << ", S-2299 " << c.S2299;
}

// An audit-only run stores neither the exclusions nor the S-1200; the run that stores the
// termination stores both, once.
TEST_F(Seguimentos, SoDepoisDeGravarATerminacao) {
    const TContagem wAntes = Contagem();
    EXPECT_EQ(wAntes, (TContagem{0, 0, 0}));
    EXPECT_TRUE(Rodar(1, true, true).Pedidos.empty());
    EXPECT_EQ(Contagem(), wAntes) << Mensagens();

    TDesligTeste& g = Rodar(1, false, true);
    EXPECT_EQ(g.Pedidos, std::vector<int>{202312}) << Mensagens();
    const TContagem wDepois = Contagem();
    EXPECT_EQ(wDepois.S2299, 1) << Mensagens();
    EXPECT_EQ(wDepois.S1200, 1) << Mensagens();
    EXPECT_EQ(wDepois.S3000, 2) << Mensagens();
    EXPECT_EQ(Excluidos(), (std::vector<int>{101, 102}));
    // Nothing changed: nothing stored again, nothing excluded again.
    EXPECT_TRUE(Rodar(1, false, true).Pedidos.empty());
    EXPECT_EQ(Contagem(), wDepois) << Mensagens();
}

// A termination the audit stops (alimony indicator 4, an error) leaves no exclusion and no
// S-1200 behind.
TEST_F(Seguimentos, TerminacaoRecusadaNaoDeixaExclusao) {
    ExecutarSQL("update KRH_EMP_TRESCISAO set BDINDPENALIM = 4 where BDCODCOL = 1");
    TDesligTeste& g = Rodar(1, false, true);
    EXPECT_TRUE(g.Pedidos.empty());
    EXPECT_EQ(Contagem(), (TContagem{0, 0, 0})) << Mensagens();
    EXPECT_EQ(Contar("select count(*) as N from KRH_ESOCIAL_INCONFORMIDADES where BDNUMEROINC = 305"), 1);
}

// Day 16: no S-1200 of the month before.
TEST_F(Desligamento, SemS1200DepoisDoDia15) {
    Rescindido(1, EncodeDate(2024, 1, 16));
    VerbasRescisao(1);
    EXPECT_TRUE(Rodar(1).Pedidos.empty()) << Mensagens();
    EXPECT_EQ(ContarTipo(taesS2299Deslig), 1);
    TDesligTeste g(&FDono);
    g.GeraEventoS1200(cEmpresa, 1, EncodeDate(2024, 1, 15));
    EXPECT_EQ(g.Pedidos, std::vector<int>{202312});
}

// A transfer to a successor: stored without pay items, under the month's placeholder.
TEST_F(Desligamento, TransferenciaComDemonstrativoSemVerba) {
    CasoSucessao();
    Rodar(1);
    ASSERT_EQ(ContarTipo(taesS2299Deslig), 1) << Mensagens();
    EXPECT_EQ(Contar("select count(*) as N from KRH_ESOCIAL_TDMDEVREMUN D join KRH_ESOCIAL_TARQUIVO A on "
                     "A.BDCODEMP = D.BDCODEMP and A.BDCODIGO = D.BDCODEVT where A.BDCODTIPO = ? and "
                     "D.BDIDDEMONSTRATIVO = 'RESC_SEMVERBA_202401'",
                     {Variant(static_cast<int>(taesS2299Deslig))}),
              1);
}

// A termination whose pay item no pay-item table event can declare in its month (no version in
// force, or no eSocial nature) is held back with the worker's finding and stores nothing; once
// the item has what its S-1010 needs, the next run stores it and the finding goes.
TEST_F(Desligamento, RubricaSemDeclaracaoPossivelSeguraATerminacao) {
    struct TCaso {
        const char* Nome;
        const char* Tira;     // what keeps item 10 out of every S-1010 of January 2024
        const char* Corrige;  // what gives it back
    };
    const TCaso cCasos[] = {
        {"sem_vigencia", "update KRH_BASE_TVERBAS_REF set BDREFVER = 202402 where BDCODVER = 10",
         "update KRH_BASE_TVERBAS_REF set BDREFVER = 202401 where BDCODVER = 10"},
        {"sem_natureza", "delete from KRH_BASE_TRUBRICAESOCIAL_VER where BDCODVER = 10",
         "insert into KRH_BASE_TRUBRICAESOCIAL_VER (BDCODVER, BDCHAVE) values (10, 1000)"},
    };
    Rescindido(1, EncodeDate(2024, 1, 20));
    VerbasRescisao(1);
    const std::string wAchados =
        "select count(*) as N from KRH_ESOCIAL_INCONFORMIDADES where BDCOLCON = 1 and BDCAMPO = 'Colaborador' and "
        "BDEVENTO = ?";
    const std::vector<Variant> wTipo = {Variant(static_cast<int>(taesS2299Deslig))};
    for (const TCaso& c : cCasos) {
        SCOPED_TRACE(c.Nome);
        ExecutarSQL("delete from KRH_ESOCIAL_TARQUIVO_XML");
        ExecutarSQL("delete from KRH_ESOCIAL_TDMDEVREMUN");
        ExecutarSQL("delete from KRH_ESOCIAL_TARQUIVO");
        ExecutarSQL(c.Tira);
        EXPECT_EQ(Rodar(1).QtdEventosBarrados(), 1) << Mensagens();
        EXPECT_EQ(ContarTipo(taesS2299Deslig), 0);
        EXPECT_EQ(Contar(wAchados, wTipo), 1);
        ExecutarSQL(c.Corrige);
        EXPECT_EQ(Rodar(1).QtdEventosBarrados(), 0) << Mensagens();
        EXPECT_EQ(ContarTipo(taesS2299Deslig), 1) << Mensagens();
        EXPECT_EQ(Contar(wAchados, wTipo), 0);
    }
}

// The alimony of the document: the percentage only when above 0. (A percentage of 0 is also an
// audit error, so the document is built but not stored.)
TEST_F(Desligamento, PensaoAlimenticiaNoDocumento) {
    struct TCaso {
        const char* Id;
        int Indicativo;
        int Percentual, Valor;
        const char *PercAliment, *VrAlim;  // "" when absent
    };
    const TCaso cCasos[] = {{"indicativo_1_percentual_0", 1, 0, 450, "", ""}};
    Rescindido(1, EncodeDate(2024, 1, 20));
    VerbasRescisao(1);
    const auto wGrupo = [](const std::string& prDoc, const std::string& prTag) {
        const size_t i = prDoc.find("<" + prTag + ">");
        if (i == std::string::npos) return std::string();
        const size_t j = i + prTag.size() + 2;
        return prDoc.substr(j, prDoc.find('<', j) - j);
    };
    for (const TCaso& c : cCasos) {
        SCOPED_TRACE(c.Id);
        ExecutarSQL("update KRH_EMP_TRESCISAO set BDINDPENALIM = ?, BDPERFGTSRESC = ?, BDVALFGTSRESC = ?",
                    {Variant(c.Indicativo), Variant(c.Percentual), Variant(c.Valor)});
        const std::string d = Rodar(1).Documento;
        ASSERT_NE(d.find("<pensAlim>" + std::to_string(c.Indicativo) + "</pensAlim>"), std::string::npos) << d;
        EXPECT_EQ(wGrupo(d, "percAliment"), c.PercAliment) << d;
        EXPECT_EQ(wGrupo(d, "vrAlim"), c.VrAlim) << d;
    }
}

// Without the month's payroll, a dismissal is not exported.
TEST_F(Desligamento, DispensaSemFolhaNaoEExportada) {
    Rescindido(1, EncodeDate(2024, 1, 20));
    Rodar(1);
    EXPECT_EQ(ContarTipo(taesS2299Deslig), 0) << Mensagens();
}

}  // namespace

// The exposure grade (grauExp) of the termination from the worker's latest FGTS occurrence:
// 0, 1 and 5 grade 1; 2 and 6 grade 2; 3 and 7 grade 3; 4 and 8 grade 4; another none.
TEST_F(Desligamento, GrauDeExposicaoPelaOcorrenciaFGTS) {
    struct TCaso {
        const char* Id;
        int Ocorrencia, Grau;
    };
    const TCaso cCasos[] = {{"ocorrencia-0", 0, 1}, {"ocorrencia-5", 5, 1}, {"ocorrencia-2", 2, 2},
                            {"ocorrencia-6", 6, 2}, {"ocorrencia-3", 3, 3}, {"ocorrencia-7", 7, 3},
                            {"ocorrencia-4", 4, 4}, {"ocorrencia-8", 8, 4}, {"ocorrencia-9", 9, 0}};
    Rescindido(1, EncodeDate(2024, 1, 20));
    VerbasRescisao(1);
    for (const TCaso& c : cCasos) {
        SCOPED_TRACE(c.Id);
        // A row of a later month is the one in force.
        ExecutarSQL("delete from KRHF_EMP_TCOLCON_FGTSGPS where BDREFCOL > 202001");
        ExecutarSQL(
            "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIAESOCIAL, "
            "BDOCORRENCIACOL) values (?, 1, 202301, 101, ?)",
            {Variant(cEmpresa), Variant(c.Ocorrencia)});
        EXPECT_EQ(Rodar(1, true).InfoAgNocivo(), c.Grau) << Mensagens();
    }
}
