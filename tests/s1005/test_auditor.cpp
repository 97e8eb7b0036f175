// The S-1005 auditor's rules one by one, with the catalogue rows the schema seeds: the
// establishment row is handed to the generator as a run would, then each rule is called.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "BancoTeste.h"
#include "EsquemaeSocialTeste.h"
#include "ProcessoJudAdmTeste.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uInconformidade.h"
#include "uaudTabEstabDorva.h"
#include "uevtTabEstabDorva.h"

namespace {

using TRegra = std::function<std::unique_ptr<TInconformidade>(TaudTabEstabDorva&)>;
// Pasting the name onto the common method prefix turns REGRA(CNAETomador) into a call of
// Get_Inc_aud_Valida_CNAETomador. A mistyped rule name therefore fails at compile time instead of
// silently testing nothing.
#define REGRA(nome) [](TaudTabEstabDorva& a) { return a.Get_Inc_aud_Valida_##nome(); }

// The establishment the rule sees.
struct TEstab {
    // When true, the row and the generator carry cost centre 3 and type 9, the service taker
    // inserted by the test; when false the row has 0 in both, which means the company's own
    // establishment.
    bool Tomador = false;
    const char* Inscricao = "12.345.678/0001-95";    // BDDOCPRINCIPAL of the row
    const char* CnpjTomador = "11.222.333/0001-81";  // the service taker's registration
    const char* Cnae = "4711-3/02";
    // The RAT rate tied to the CNAE, passed as text. Rules 37 and 38 look for 0.00 here, so the
    // default of 2.00 keeps them quiet.
    const char* TaxaCnae = "2.00";
    // Cast to four decimals in the query, which is just enough for the boundary values 0.4999 and
    // 2.0001 to arrive unrounded.
    const char* Fap = "1.0000";
    int Aprendiz = 0;  // employer data, 0-based
    int Pcd = 0;
    bool AprendizEntidade = false;
    // This goes into the generator's employer data; the CAEPF column of the establishment row
    // stays empty in every case.
    const char* Caepf = "";
    bool ProcessoTomador = false;  // a RAT process item of the service taker in force
};

// Starts from the defaults and applies one change function, so each case spells out only what sets
// it apart. With an empty function the result is a plain company establishment.
TEstab E(std::function<void(TEstab&)> f) {
    TEstab e;
    f(e);
    return e;
}

// Regra and Chamar must name the same rule: the number picks the catalogue row to delete, the
// older finding to plant and the code expected in the result. Id becomes part of the test name, so
// it has to be unique and limited to letters, digits and underscores.
struct TCaso {
    const char* Id;
    int Regra;
    TRegra Chamar;
    TEstab Estab;
    bool Achado;
    bool SemCatalogo = false;  // the rule's catalogue row removed: no finding whatever the data
};

// GoogleTest finds this overload through the namespace of TCaso and prints the case name in
// failures instead of a dump of the object's bytes.
void PrintTo(const TCaso& c, std::ostream* o) {
    *o << c.Id;
}

// Shared by the cases where being a service taker is the only departure from the defaults.
const auto Tom = [](TEstab& e) { e.Tomador = true; };

// The table usually sets a rule's finding beside the same data on the other kind of establishment,
// because the rules come in pairs, one for the service taker and one for the company. A rule that
// ignored the kind would fail on the second half of the pair.
const TCaso cCasos[] = {
    {"regra33_tomador_sem_cnae", 33, REGRA(CNAETomador), E([](TEstab& e) {
         // An empty CNAE on a service taker belongs to rule 33; the same gap on the company
         // belongs to rule 34, and neither reports the other's.
         e.Tomador = true;
         e.Cnae = "";
     }),
     true},
    {"regra33_tomador_com_cnae", 33, REGRA(CNAETomador), E(Tom), false},
    {"regra33_empresa_sem_cnae", 33, REGRA(CNAETomador), E([](TEstab& e) { e.Cnae = ""; }), false},
    {"regra34_empresa_sem_cnae", 34, REGRA(CNAEEmpresa), E([](TEstab& e) { e.Cnae = ""; }), true},
    {"regra34_empresa_com_cnae", 34, REGRA(CNAEEmpresa), E([](TEstab&) {}), false},
    {"regra34_tomador_sem_cnae", 34, REGRA(CNAEEmpresa), E([](TEstab& e) {
         e.Tomador = true;
         e.Cnae = "";
     }),
     false},
    // Without a process the process rate is 0.
    {"regra35_empresa_sem_processo", 35, REGRA(ProcessoRATEmpresa), E([](TEstab&) {}), true},
    {"regra35_tomador", 35, REGRA(ProcessoRATEmpresa), E(Tom), false},
    {"regra36_tomador_sem_processo_do_tomador", 36, REGRA(ProcessoRATTomador), E(Tom), false},
    {"regra36_tomador_com_processo_do_tomador", 36, REGRA(ProcessoRATTomador), E([](TEstab& e) {
         // Rule 36 needs the taker's own process to be in force: without it the same establishment
         // gives no finding.
         e.Tomador = true;
         e.ProcessoTomador = true;
     }),
     true},
    {"regra36_empresa", 36, REGRA(ProcessoRATTomador), E([](TEstab&) {}), false},
    {"regra37_empresa_rat_0", 37, REGRA(ProcessoRATEmpresaDivergente), E([](TEstab& e) { e.TaxaCnae = "0.00"; }), true},
    {"regra37_empresa_rat_2", 37, REGRA(ProcessoRATEmpresaDivergente), E([](TEstab&) {}), false},
    {"regra37_tomador_rat_0", 37, REGRA(ProcessoRATEmpresaDivergente), E([](TEstab& e) {
         e.Tomador = true;
         e.TaxaCnae = "0.00";
     }),
     false},
    {"regra38_tomador_rat_0_sem_processo_do_tomador", 38, REGRA(ProcessoRATTomadorDivergente), E([](TEstab& e) {
         e.Tomador = true;
         e.TaxaCnae = "0.00";
     }),
     false},
    {"regra38_tomador_rat_0_com_processo_do_tomador", 38, REGRA(ProcessoRATTomadorDivergente), E([](TEstab& e) {
         // Rule 38 fires only when three things meet: a service taker, a CNAE rate of 0 and a
         // process of that taker. The neighbouring cases drop one of them at a time.
         e.Tomador = true;
         e.TaxaCnae = "0.00";
         e.ProcessoTomador = true;
     }),
     true},
    {"regra38_tomador_rat_2_com_processo_do_tomador", 38, REGRA(ProcessoRATTomadorDivergente), E([](TEstab& e) {
         e.Tomador = true;
         e.ProcessoTomador = true;
     }),
     false},
    {"regra35_empresa_com_processo_so_do_tomador", 35, REGRA(ProcessoRATEmpresa),
     E([](TEstab& e) { e.ProcessoTomador = true; }), true},
    {"regra38_empresa_rat_0", 38, REGRA(ProcessoRATTomadorDivergente), E([](TEstab& e) { e.TaxaCnae = "0.00"; }),
     false},
    {"regra39_tomador_fap_0", 39, REGRA(FAPTomador), E([](TEstab& e) {
         e.Tomador = true;
         e.Fap = "0";
     }),
     true},
    {"regra39_tomador_fap_1", 39, REGRA(FAPTomador), E(Tom), false},
    {"regra39_empresa_fap_0", 39, REGRA(FAPTomador), E([](TEstab& e) { e.Fap = "0"; }), false},
    {"regra40_tomador_fap_0", 40, REGRA(FAPTomadorDivergente), E([](TEstab& e) {
         // A factor of 0 on a service taker is a finding for rule 39 and for rule 40 alike, since
         // 0 also lies below the lower limit of 0.5.
         e.Tomador = true;
         e.Fap = "0";
     }),
     true},
    {"regra40_tomador_fap_0_4999", 40, REGRA(FAPTomadorDivergente), E([](TEstab& e) {
         // The accepted range runs from 0.5 to 2 with both ends included, so 0.4999 and 2.0001 are
         // the nearest values at four decimals that must be reported.
         e.Tomador = true;
         e.Fap = "0.4999";
     }),
     true},
    {"regra40_tomador_fap_0_5", 40, REGRA(FAPTomadorDivergente), E([](TEstab& e) {
         e.Tomador = true;
         e.Fap = "0.5";
     }),
     false},
    {"regra40_tomador_fap_2", 40, REGRA(FAPTomadorDivergente), E([](TEstab& e) {
         e.Tomador = true;
         e.Fap = "2";
     }),
     false},
    {"regra40_tomador_fap_2_0001", 40, REGRA(FAPTomadorDivergente), E([](TEstab& e) {
         e.Tomador = true;
         e.Fap = "2.0001";
     }),
     true},
    {"regra40_empresa_fap_3", 40, REGRA(FAPTomadorDivergente), E([](TEstab& e) { e.Fap = "3"; }), false},
    {"regra41_empresa_fap_0_4999", 41, REGRA(FAPEmpresaDivergente), E([](TEstab& e) { e.Fap = "0.4999"; }), true},
    {"regra41_empresa_fap_0_5", 41, REGRA(FAPEmpresaDivergente), E([](TEstab& e) { e.Fap = "0.5"; }), false},
    {"regra41_empresa_fap_2", 41, REGRA(FAPEmpresaDivergente), E([](TEstab& e) { e.Fap = "2"; }), false},
    {"regra41_empresa_fap_2_0001", 41, REGRA(FAPEmpresaDivergente), E([](TEstab& e) { e.Fap = "2.0001"; }), true},
    {"regra39_sem_catalogo", 39, REGRA(FAPTomador), E([](TEstab& e) {
         // This is the data that gives rule 39 its finding in the earlier case; only the missing
         // catalogue row turns the result into none.
         e.Tomador = true;
         e.Fap = "0";
     }),
     false, true},
    {"regra40_sem_catalogo", 40, REGRA(FAPTomadorDivergente), E([](TEstab& e) {
         e.Tomador = true;
         e.Fap = "3";
     }),
     false, true},
    {"regra41_sem_catalogo", 41, REGRA(FAPEmpresaDivergente), E([](TEstab& e) { e.Fap = "3"; }), false, true},
    {"regra41_tomador_fap_3", 41, REGRA(FAPEmpresaDivergente), E([](TEstab& e) {
         // A factor of 3 is out of range, but on a service taker it is outside the reach of rule
         // 41, which looks at the company only.
         e.Tomador = true;
         e.Fap = "3";
     }),
     false},
    {"regra42_dispensa_por_processo_sem_processo", 42, REGRA(AprendizProcesso), E([](TEstab& e) { e.Aprendiz = 1; }),
     true},
    {"regra42_sem_dispensa", 42, REGRA(AprendizProcesso), E([](TEstab&) {}), false},
    {"regra42_tomador", 42, REGRA(AprendizProcesso), E([](TEstab& e) {
         e.Tomador = true;
         e.Aprendiz = 1;
     }),
     false},
    {"regra43_por_entidade_sem_entidade", 43, REGRA(AprendizEntidade), E([](TEstab& e) { e.AprendizEntidade = true; }),
     true},
    {"regra43_sem_entidade_educativa", 43, REGRA(AprendizEntidade), E([](TEstab&) {}), false},
    {"regra44_dispensa_pcd_sem_processo", 44, REGRA(ContratacaoPCDProcesso), E([](TEstab& e) { e.Pcd = 1; }), true},
    {"regra44_sem_dispensa", 44, REGRA(ContratacaoPCDProcesso), E([](TEstab&) {}), false},
    {"regra44_tomador", 44, REGRA(ContratacaoPCDProcesso), E([](TEstab& e) {
         e.Tomador = true;
         e.Pcd = 1;
     }),
     false},
    {"regra45_tomador_sem_inscricao", 45, REGRA(CEITomador), E([](TEstab& e) {
         // Rule 45 reads the registration in the establishment row, whereas rule 46 reads the CNPJ
         // stored with the service taker, so each case empties a different field.
         e.Tomador = true;
         e.Inscricao = "";
     }),
     true},
    {"regra45_tomador_com_inscricao", 45, REGRA(CEITomador), E(Tom), false},
    {"regra45_empresa_sem_inscricao", 45, REGRA(CEITomador), E([](TEstab& e) { e.Inscricao = ""; }), false},
    {"regra46_tomador_sem_cnpj", 46, REGRA(CEITomadorDivergente), E([](TEstab& e) {
         // An input mask with no digits counts as a missing CNPJ, although the text itself is not
         // empty.
         e.Tomador = true;
         e.CnpjTomador = "  .   .   /    -  ";
     }),
     true},
    {"regra46_tomador_com_cnpj", 46, REGRA(CEITomadorDivergente), E(Tom), false},
    {"regra46_empresa", 46, REGRA(CEITomadorDivergente), E([](TEstab& e) { e.CnpjTomador = ""; }), false},
    {"regra103_caepf_12_digitos", 103, REGRA(TamanhoCAEPF), E([](TEstab& e) { e.Caepf = "123.456.789/01"; }), true},
    {"regra103_caepf_14_digitos", 103, REGRA(TamanhoCAEPF), E([](TEstab& e) { e.Caepf = "123.456.789/012-34"; }),
     false},
    {"regra103_sem_caepf", 103, REGRA(TamanhoCAEPF), E([](TEstab&) {}), false},
    {"regra103_so_pontuacao", 103, REGRA(TamanhoCAEPF), E([](TEstab& e) { e.Caepf = "   .   .   /   -  "; }), false},
};

// One instance runs one case. The set-up adds a host context, a temporary folder and a fixed clock
// to the database of the base class, and the teardown releases them before the base closes its own
// part.
class RegrasEstab : public TesteComBanco, public ::testing::WithParamInterface<TCaso> {
protected:
    void SetUp() override {
        TesteComBanco::SetUp();
        // The guard is taken before any folder or clock is changed, so all the changes below fall
        // within its lifetime.
        FGuarda = std::make_unique<TContextoHost::TGuarda>();
        // mkdtemp writes the final name over the X characters, so the template must be a writable
        // array and not a string literal.
        char wModelo[] = "/tmp/dorva-s1005a-XXXXXX";
        FPasta = mkdtemp(wModelo);
        TContextoHost& c = ContextoHost();
        c.SetPastaUnidadeC(FPasta + "/c/");
        c.SetPastaPrograma(FPasta + "/programa/");
        c.SetPastaArquivosProjeto(FPasta + "/projeto/");
        // The clock stands at 20 March 2024, the month of the event date and of the establishment
        // row, so the result does not depend on the day the test runs.
        c.FixarRelogio(EncodeDate(2024, 3, 20) + EncodeTime(10, 30, 0));
    }
    void TearDown() override {
        // The stored documents are checked here, while the database is still open; after the base
        // teardown they could no longer be relied on.
        const TChecagemEsquemaeSocial r = ChecarEsquemaeSocial(DocumentosGravados());
        EXPECT_TRUE(r.Valido) << r.Saida;
        FGuarda.reset();
        // Taking an error code selects the overload that reports failure instead of throwing, so a
        // leftover folder does not fail the test.
        std::error_code ec;
        std::filesystem::remove_all(FPasta, ec);
        TesteComBanco::TearDown();
    }

private:
    // Held by pointer because it must begin in SetUp and end in TearDown, not with the fixture
    // object itself.
    std::unique_ptr<TContextoHost::TGuarda> FGuarda;
    std::string FPasta;
};

TEST_P(RegrasEstab, Regra) {
    const TCaso& c = GetParam();
    const TEstab& e = c.Estab;
    Empresa(12).Referencia(201801).Criar();
    Faseamento(12).Criar();
    // The taker's row is inserted for company cases too; only the codes set on the generator and
    // in the row decide whether it is used.
    Executar(
        "insert into KRH_BASE_TCUSTOM (BDCODCENTRO, BDCODTPCC, BDNOMTPCC, BDCNPJTOM, BDCODLOT) values "
        "(3, 9, 'TOMADOR', ?, 1)",
        {Variant(std::string(e.CnpjTomador))});
    // The catalogue row is removed before the generator and its auditor exist, so no earlier read
    // of it can influence the rule.
    if (c.SemCatalogo)
        Executar("delete from KAUD_INTRANET_INCONFORMIDADE where BDCODINCONFINTER = ?", {Variant(c.Regra)});
    // An older finding of the rule, which every call removes first.
    Executar(
        "insert into KRH_ESOCIAL_INCONFORMIDADES (BDCODEMP, BDEVENTO, BDREFINC, BDCAMPO, BDCHAVECAD, BDNUMEROINC) "
        "values (12, 2, 202403, 'antigo', '12', ?)",
        {Variant(c.Regra)});

    // The generator is created with this component as its owner, and the test itself never deletes
    // it.
    TComponent wDono(nullptr);
    auto* g = static_cast<TevtTabEstabDorva*>(TevtTabEstabDorva::Criar(&wDono));
    g->SetCodigoEmpresa(12);
    g->SetDataEvento(EncodeDate(2024, 3, 1));
    g->SetSQLEmpregador();
    if (e.Tomador) {
        g->SetCodCentroCusto(3);
        g->SetCodTpcc(9);
    }
    // The process is dated 201701, well before March 2024, and its item is then moved to centre 3
    // and type 9. In the company case of rule 35 this process exists but belongs to the taker, so
    // the company still counts as having none.
    if (e.ProcessoTomador) {
        ProcessoJudAdm(12, 1).Vigencia(201701).Item(1, 1, 5).Criar();
        Executar("update TPROCESSO_JUDADM_ITEM set BDCODCENTRO = 3, BDCODTPCC = 9");
    }
    // The selection opens the run's process query (and reloads the employer data).
    g->GetSqlEmpresasUsandoTabela(false);
    // These assignments must follow the selection above; made earlier, they would be overwritten
    // when it reloads the employer data.
    g->Empresa()->BDINDCCONTRAAPRENDIZ = e.Aprendiz;
    g->Empresa()->BDINDCCONTRAPCD = e.Pcd;
    g->Empresa()->BDRELPORINTERM = e.AprendizEntidade;
    g->Empresa()->BDCAEPF = e.Caepf;

    // The establishment's row, with the columns of the selection the row set-up reads.
    auto wLinha = Consulta(
        "select 12 as BDCODEMP, " + std::to_string(e.Tomador ? 3 : 0) + " as BDCODCENTRO, " +
            std::to_string(e.Tomador ? 9 : 0) +
            " as BDCODTPCC, 0 as BDTIPOCAEPF, cast(? as varchar(20)) as BDDOCPRINCIPAL, cast('' as varchar(20)) as "
            "BDCAEPF, cast('' as varchar(20)) as BDDOCAUX, cast('' as varchar(20)) as BDCNPJPROP, cast('Estab' as "
            "varchar(20)) as BDNOMEESTAB, 202403 as BDREFESTAB, 202403 as BDMAXREFESTAB, cast(? as varchar(20)) as "
            "BDCLASSIFICACAO, cast(? as varchar(10)) as BDTAXACNAE, cast(? as numeric(9,4)) as BDFAP, 0 as BDREGPT, 0 "
            "as "
            "BDFUNEMP, 0 as BDEMPEMP, 0 as BDAUTEMP, cast(2 as numeric(9,4)) as BDRAT, cast('' as varchar(20)) as "
            "BDCNPJMAT, cast('2' as varchar(2)) as BDPBM from RDB$DATABASE",
        {Variant(std::string(e.Inscricao)), Variant(std::string(e.Cnae)), Variant(std::string(e.TaxaCnae)),
         Variant(std::string(e.Fap))});
    // RDB$DATABASE holds a single row in Firebird, so the query yields exactly one establishment,
    // and the cursor is placed on it before the generator reads its columns.
    wLinha->First();
    g->BeforeExecuteTabelas(wLinha.get());

    TaudTabEstabDorva* a = g->Auditor();
    // The auditor gets its data from the generator, so it is loaded only after the employer fields
    // and the establishment row are in place.
    a->LoadClass(g, 0);
    // The caller owns the returned finding, and a null pointer means the rule found nothing.
    const std::unique_ptr<TInconformidade> f = c.Chamar(*a);
    EXPECT_EQ(f != nullptr, c.Achado);
    if (f) {
        EXPECT_EQ(f->FCodigo, c.Regra);
        // The key is the company code alone, also when the finding concerns a service taker.
        EXPECT_EQ(f->FChave, "12");
        EXPECT_EQ(f->FEvento, taesS1005TabEstab);
        EXPECT_EQ(f->FReferencia, 202403);
        EXPECT_FALSE(f->FTitulo.empty());
        EXPECT_FALSE(f->FDescricao.empty());
    }
    // The document validation must stay silent in every case, whatever the rule under test has
    // found.
    EXPECT_EQ(a->ValidaDocs(), nullptr);
    // The rule's deletion goes to the generator's findings script, which the caller runs.
    EXPECT_EQ(TDAOFactory::Executa_Script(*g->SCriptInconformidades(), false, false, "", 0, false), "");
    // The count is 0 even in cases with a finding: the script removes the older row, and the new
    // finding is only returned to the caller, not stored by the rule.
    EXPECT_EQ(
        Valor("select count(*) from KRH_ESOCIAL_INCONFORMIDADES where BDNUMEROINC = ?", {Variant(c.Regra)}).AsInteger(),
        0);
}

// The name generator uses the case Id, so a single case can be selected by name, for example
// Regras/RegrasEstab.Regra/regra33_tomador_sem_cnae.
INSTANTIATE_TEST_SUITE_P(Regras, RegrasEstab, ::testing::ValuesIn(cCasos),
                         [](const auto& i) { return std::string(i.param.Id); });

}  // namespace
