// The rules before an imported record is written, as one table of cases over a small
// destination: origin 12:1 is company 40 (13:0 has no destination), workers 1 and 2 of
// company 40 with dependant 1 of worker 1, union 3, third party 5, the federal
// classification of 202401, and the latest calculation parameters of company 40 (payment in
// the month after, overtime in decimal hours).
#include <gtest/gtest.h>

#include <vector>

#include "TesteComBanco.h"
#include "uGravadorRegistros.h"
#include "uRegrasGravacaoImportacao.h"

namespace {

// The context reads pending values straight from the writer, so rules and lookups see the very
// record that is about to be written, including what a rule has just changed in it.
class TContextoRegras : public TContextoRegrasImportacao {
public:
    explicit TContextoRegras(TGravadorRegistros& prGravador) : FGravador(prGravador) {}
    bool ModoFormulario() const override { return false; }
    std::string TabelaDestino() const override { return Tabela; }
    int TipoImportacao() const override { return Tipo; }
    std::string ValorPendente(const std::string& prCampo) const override {
        return FGravador.wSLpMoveValues.Values(prCampo);
    }
    std::string ScriptAtual() const override { return Script; }
    int ParametroTFUC() const override { return 0; }
    // The source has no fields here, and with ParametroTFUC at 0 the function plan is the
    // product's own.
    Variant CampoImp(const std::string&) override { return Variant(); }
    int Referencia() const override { return 202401; }
    // Same origin as the "12:1" used in the records. The message about a missing online plan takes
    // its company and branch from these two.
    int EmpresaAtual() const override { return 12; }
    int FilialAtual() const override { return 1; }
    int ColaboradorAtual() const override { return Colaborador; }

    std::string Tabela, Script;
    int Tipo = 0;
    // Has to follow the record's BDCODCOL when a test changes worker, as the overtime test does.
    int Colaborador = 1;

private:
    // Held by reference: the writer must be declared before the context in the fixture and outlive
    // it.
    TGravadorRegistros& FGravador;
};

}  // namespace

// g, c, f and r are declared in the order they depend on each other: the context needs the writer,
// the lookups need the context, and the rules need all three.
class RegrasGravacao : public TesteComBanco {
protected:
    void SetUp() override {
        TesteComBanco::SetUp();
        Executar("insert into TEMPIMP (BDCODORI, BDMATORI, BDDESTINO) values ('12', '1', 40)");
        Executar("insert into TEMPIMP (BDCODORI, BDMATORI, BDDESTINO) values ('13', '0', 0)");
        Executar("insert into TEMPRESAS (BDCODEMP, BDCODMATRIZ) values (40, 0)");
        Executar("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL) values (40, 1)");
        Executar("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL) values (40, 2)");
        Executar("insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN) values (40, 1, 1)");
        Executar("insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB) values (3)");
        Executar("insert into TTERCEIRO (BDCODTER) values (5)");
        Executar("insert into TENQFED (BDCODEMP, BDREFEMP, BDCODENQFED) values (40, 202401, 1)");
        // The two rows hold opposite choices, so a rule that read 202301 instead of the latest,
        // 202312, would give visibly different months and hours.
        Executar(
            "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDPAGEMP, BDREFHOREMP) values (40, 202301, 1, "
            "'True')");
        Executar(
            "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDPAGEMP, BDREFHOREMP) values (40, 202312, 0, "
            "'False')");
    }
    // Sets the pending record (column=literal) of prTabela in script prScript and runs the rules.
    bool Grava(const std::string& prScript, const std::string& prTabela, bool prCheckFun,
               const std::vector<std::string>& prValores) {
        c.Script = prScript;
        c.Tabela = prTabela;
        // Starts an empty record, so no column of the previous case can decide this one. The
        // column types are left alone.
        g.wSLpMoveValues.Clear();
        for (const std::string& v : prValores) {
            // Splits at the first "=" only; the rest is the literal as the writer keeps it, with
            // its quotes when it is text.
            const size_t p = v.find('=');
            g.wSLpMoveValues.SetValues(v.substr(0, p), v.substr(p + 1));
        }
        // Only the rules run here and the record itself is not written. A change seen in the
        // database after this call was made by a rule.
        return r.BeforeGrava(prCheckFun);
    }
    TGravadorRegistros g;
    TContextoRegras c{g};
    TConsultasFormImportacao f{c};
    TRegrasGravacaoImportacao r{g, f, c};
};

// Tells for which tables the script's own check supplies the starting answer of BeforeGrava. Table
// and script are compared without regard to case, as the lower-case row shows, and within one
// script single tables are exempt, such as TEMPRESAS in ESOCIAL.
TEST_F(RegrasGravacao, RespostaInicial) {
    struct TCaso {
        const char* Tabela;
        const char* Script;
        bool UsaCheckFun;
    };
    const TCaso wCasos[] = {
        {"KRH_EMP_TCOLCON_CAD", "COLABORADORES", true},
        {"KRH_BASE_TSALHORESP", "COLABORADORES", false},
        {"krh_emp_vinc_dep_conv", "planos de saude", true},
        {"KRH_EMP_VINC_COL_CONV", "PLANOS DE SAUDE", false},
        {"KRHM_EMP_COPAR_DEP", "OUTRO", true},
        {"KRH_ESOCIAL_TEVENTOS", "ESOCIAL", true},
        {"TEMPRESAS", "ESOCIAL", false},
        {"KRH_ESOCIAL_TFASEAMENTO", "ESOCIAL", false},
        {"KRH_ESOCIAL_TSINCRONIZACAO", "ESOCIAL", false},
        {"TEMPRESAS", "EMPRESAS", false},
    };
    for (const TCaso& k : wCasos) {
        SCOPED_TRACE(std::string(k.Tabela) + " / " + k.Script);
        EXPECT_EQ(TRegrasGravacaoImportacao::fVerificaSehUsaRetornoCheckFun(k.Tabela, k.Script), k.UsaCheckFun);
    }
}

// The record's company is translated first (12:1 to 40) and the worker, dependant, union or third
// party must then exist at the destination. An origin without destination, a null worker or union
// 0 skips the record even though the check function said yes.
TEST_F(RegrasGravacao, QuaisRegistrosSaoGravados) {
    struct TCaso {
        const char* Id;
        const char* Script;
        const char* Tabela;
        bool CheckFun;
        std::vector<std::string> Valores;
        bool Grava;
    };
    // CheckFun is true in rows whose record is still refused, so there the refusal comes from the
    // rule and not from the starting answer. In the last row the amount is 10.5 but the hours are
    // 0, and the hours alone decide.
    const TCaso wCasos[] = {
        {"historico: trabalhador existe",
         "HISTORICOS",
         "KRH_EMP_TCOL_HIST",
         true,
         {"BDCODEMP=12:1", "BDCODCOL=1"},
         true},
        {"historico: trabalhador inexistente",
         "HISTORICOS",
         "KRH_EMP_TCOL_HIST",
         true,
         {"BDCODEMP=12:1", "BDCODCOL=9"},
         false},
        {"historico: empresa sem destino",
         "HISTORICOS",
         "KRH_EMP_TCOL_HIST",
         true,
         {"BDCODEMP=13:0", "BDCODCOL=1"},
         false},
        {"historico: sem trabalhador",
         "HISTORICOS",
         "KRH_EMP_TCOL_HIST",
         true,
         {"BDCODEMP=12:1", "BDCODCOL=null"},
         false},
        {"plano: dependente existe",
         "PLANOS DE SAUDE",
         "KRH_EMP_VINC_DEP_CONV",
         true,
         {"BDCODEMP=12:1", "BDCODCOL=1", "BDCODDPN=1"},
         true},
        {"plano: dependente inexistente",
         "PLANOS DE SAUDE",
         "KRH_EMP_VINC_DEP_CONV",
         true,
         {"BDCODEMP=12:1", "BDCODCOL=1", "BDCODDPN=2"},
         false},
        {"colaboradores: tabela sem chave de trabalhador",
         "COLABORADORES",
         "TEMPRESAS_HIST",
         false,
         {"BDCODEMP=12:1"},
         false},
        {"colaboradores: KRH_BASE_TSALHORESP", "COLABORADORES", "KRH_BASE_TSALHORESP", false, {"BDCODEMP=12:1"}, true},
        {"colaboradores: empresa sem destino", "COLABORADORES", "KRH_BASE_TSALHORESP", false, {"BDCODEMP=13:0"}, false},
        {"esocial: TEMPRESAS", "ESOCIAL", "TEMPRESAS", false, {"BDCODEMP=12:1"}, true},
        {"esocial: TEMPRESAS sem destino", "ESOCIAL", "TEMPRESAS", false, {"BDCODEMP=13:0"}, false},
        {"sindicato 0", "SINDICATOS", "KRHF_BASE_TVSSIND", true, {"BDCODSINTRAB=0"}, false},
        {"sindicato inexistente", "SINDICATOS", "KRHF_BASE_TVSSIND", true, {"BDCODSINTRAB=4"}, false},
        {"sindicato existe", "SINDICATOS", "KRHF_BASE_TVSSIND", true, {"BDCODSINTRAB=3"}, true},
        {"lancamento sem data", "LANCAMENTOS", "KTRE_EMPRESAS_TLAN", true, {"BDDATA=null"}, false},
        {"lancamento com data", "LANCAMENTOS", "KTRE_EMPRESAS_TLAN", true, {"BDDATA='2024-01-31'"}, true},
        {"terceiro existe", "TERCEIROS", "TTERCEIRO_REF", true, {"BDCODTER=5"}, true},
        {"terceiro inexistente", "TERCEIROS", "TTERCEIRO_REF", true, {"BDCODTER=6"}, false},
        {"advogado do RRA", "FICHA IR RRA", "KRHF_BASE_TPERIODORRA_ADV", false, {"BDCPFCNPJ='12345678909'"}, true},
        {"parametros da empresa", "EMPRESAS", "KRHF_BASE_TEMPCALC", false, {"BDCODEMP=12:1"}, true},
        {"horas extras de referencia 0",
         "FICHA HE",
         "KRHF_EMP_TFICHAHE",
         true,
         {"BDCODEMP=12:1", "BDCODCOL=1", "BDREFFHE=202301", "BDCODVER=10", "BDVREFFHE=0", "BDVVALFHE=10.5"},
         false},
    };
    // r is shared by all the cases, so its counters of skipped records add up for the checks after
    // the loop.
    for (const TCaso& k : wCasos) {
        SCOPED_TRACE(k.Id);
        EXPECT_EQ(Grava(k.Script, k.Tabela, k.CheckFun, k.Valores), k.Grava);
    }
    // The missing worker, the company without destination and the null worker; the accepted record
    // is not counted.
    EXPECT_EQ(r.Ignorados["KRH_EMP_TCOL_HIST"], 3);
    // The lawyer's document is written with its mask.
    Grava("FICHA IR RRA", "KRHF_BASE_TPERIODORRA_ADV", false, {"BDCPFCNPJ='123.456.789-09'"});
    // A document that already has its mask is not masked twice, and the quotes of the literal
    // stay.
    EXPECT_EQ(g.wSLpMoveValues.Values("BDCPFCNPJ"), "'123.456.789-09'");
    Grava("FICHA IR RRA", "KRHF_BASE_TPERIODORRA_ADV", false, {"BDCPFCNPJ='12345678000195'"});
    EXPECT_EQ(g.wSLpMoveValues.Values("BDCPFCNPJ"), "'12.345.678/0001-95'");
    // Union 0 and the unknown union 4.
    EXPECT_EQ(r.Ignorados["KRHF_BASE_TVSSIND"], 2);
}

// The first accepted record of a table and company clears that company's old rows, those of other
// workers included. Later records must not clear again, or they would remove what the run itself
// has written.
TEST_F(RegrasGravacao, ApagaUmaVezPorTabelaEEmpresa) {
    Executar("insert into KRH_EMP_TCOL_HIST (BDCODEMP, BDCODCOL) values (40, 1)");
    Executar("insert into KRH_EMP_TCOL_HIST (BDCODEMP, BDCODCOL) values (40, 2)");
    EXPECT_TRUE(Grava("HISTORICOS", "KRH_EMP_TCOL_HIST", true, {"BDCODEMP=12:1", "BDCODCOL=1"}));
    EXPECT_EQ(Valor("select count(*) from KRH_EMP_TCOL_HIST").AsInteger(), 0);
    // Plays the part of a row written during the run, since Grava writes none.
    Executar("insert into KRH_EMP_TCOL_HIST (BDCODEMP, BDCODCOL) values (40, 1)");
    EXPECT_TRUE(Grava("HISTORICOS", "KRH_EMP_TCOL_HIST", true, {"BDCODEMP=12:1", "BDCODCOL=2"}));
    EXPECT_EQ(Valor("select count(*) from KRH_EMP_TCOL_HIST").AsInteger(), 1);  // not again in the run
    // The client already uses the product: nothing is deleted.
    g.InicioExecucao();
    // A new run has just begun, so the deletion would be due again; this flag is what prevents it.
    g.ClienteJaUsa = true;
    EXPECT_TRUE(Grava("HISTORICOS", "KRH_EMP_TCOL_HIST", true, {"BDCODEMP=12:1", "BDCODCOL=1"}));
    EXPECT_EQ(Valor("select count(*) from KRH_EMP_TCOL_HIST").AsInteger(), 1);
}

// Totals are kept by worker, month and pay item, and each record leaves with the total so far.
// Worker 1, item 10 goes 2.5, then 2.5 + 1.5 = 4, then 4 + 1 = 5 hours, with amounts 25, 40 and
// 50. The last row written for a key is therefore the complete one.
TEST_F(RegrasGravacao, HorasExtrasSomadas) {
    const auto HE = [&](int prColaborador, const char* prRef, const char* prVerba, const char* prValor) {
        // The context's worker and the record's BDCODCOL must change together.
        c.Colaborador = prColaborador;
        const bool w = Grava("FICHA HE", "KRHF_EMP_TFICHAHE", true,
                             {"BDCODEMP=12:1", "BDCODCOL=" + std::to_string(prColaborador), "BDREFFHE=202301",
                              std::string("BDCODVER=") + prVerba, std::string("BDVREFFHE=") + prRef,
                              std::string("BDVVALFHE=") + prValor});
        EXPECT_TRUE(w);
        return g.wSLpMoveValues.Values("BDVREFFHE") + "|" + g.wSLpMoveValues.Values("BDVVALFHE");
    };
    // Company 40 keeps decimal hours (its latest row): no conversion.
    EXPECT_EQ(HE(1, "2.5", "10", "25"), "2.5000|25.0000");
    EXPECT_EQ(HE(1, "1.5", "10", "15"), "4.0000|40.0000");
    // Another pay item has its own total.
    EXPECT_EQ(HE(1, "1", "11", "8"), "1.0000|8.0000");
    EXPECT_EQ(HE(2, "1.5", "10", "15"), "1.5000|15.0000");  // another worker starts again
    // Back to the first worker after another's rows: its month's total goes on, so the last
    // record written for it still carries every amount.
    EXPECT_EQ(HE(1, "1", "10", "10"), "5.0000|50.0000");

    // Hours and minutes: converted, except pay item 541.
    Executar("update KRHF_BASE_TEMPCALC set BDREFHOREMP = 'True' where BDREFEMP = 202312");
    // Forgets the totals and the calculation parameters read so far; without it the changed row
    // would not be noticed and the sums would go on from 5 hours.
    r.InicioExecucao();
    // The fraction becomes minutes: 1.5 hours is 1 h 30, written 1.30, and 2.25 is 2 h 15, written
    // 2.15.
    EXPECT_EQ(HE(1, "1.5", "10", "2.25"), "1.3000|2.1500");
    EXPECT_EQ(HE(1, "1.5", "541", "2.25"), "1.5000|2.2500");
}

// With payment in the month after, the income-tax month moves back by one, across the year when
// needed: 202401 becomes 202312. The calculation types 9001, 9002 and 9020 keep their month.
TEST_F(RegrasGravacao, MesDePagamentoEClassificacaoFederal) {
    const auto IR = [&](const char* prTipoCalc) {
        EXPECT_TRUE(
            Grava("FICHA IR", "KRHF_EMP_TFICHAIRRF", true,
                  {"BDCODEMP=12:1", "BDCODCOL=1", "BDREFFIR=202401", std::string("BDTIPOCALCFIR=") + prTipoCalc}));
        return g.wSLpMoveValues.Values("BDREFFIR");
    };
    EXPECT_EQ(IR("1"), "202312");
    EXPECT_EQ(IR("9002"), "202401");
    EXPECT_EQ(IR("9001"), "202401");
    EXPECT_EQ(IR("9020"), "202401");
    // Import type 2 keeps the month as it came, even for calculation type 1.
    c.Tipo = 2;
    EXPECT_EQ(IR("1"), "202401");
    c.Tipo = 0;
    Executar("update KRHF_BASE_TEMPCALC set BDPAGEMP = 1 where BDREFEMP = 202312");
    // The parameters are remembered during a run, so a new one must start before the change to
    // BDPAGEMP counts.
    r.InicioExecucao();
    EXPECT_EQ(IR("1"), "202401");

    // TENQFED: an existing row of the month is updated, or left alone (and the record skipped)
    // when the client already uses the product.
    EXPECT_TRUE(Grava("EMPRESAS", "TENQFED", false, {"BDCODEMP=12:1", "BDREFEMP=202401", "BDCODENQFED=7"}));
    // The rule itself updated the stored row; Grava writes nothing.
    EXPECT_EQ(Valor("select BDCODENQFED from TENQFED where BDCODEMP = 40").AsInteger(), 7);
    g.ClienteJaUsa = true;
    EXPECT_FALSE(Grava("EMPRESAS", "TENQFED", false, {"BDCODEMP=12:1", "BDREFEMP=202401", "BDCODENQFED=9"}));
    EXPECT_EQ(Valor("select BDCODENQFED from TENQFED where BDCODEMP = 40").AsInteger(), 7);
    // The flag protects rows that exist. 202402 has none, so its record goes through.
    EXPECT_TRUE(Grava("EMPRESAS", "TENQFED", false, {"BDCODEMP=12:1", "BDREFEMP=202402", "BDCODENQFED=9"}));
}

// Worker 7 is in no table, only in the writer's queue, and records that depend on him must still
// be accepted. Looking in the database alone would refuse the history of a worker imported in the
// same run.
TEST_F(RegrasGravacao, TrabalhadorAindaNaFilaDaExecucao) {
    // The writer runs the rules, then resolves the company: worker 7 waits in its queue.
    g.AntesDeGravar = [&](TGravadorRegistros&) { return r.BeforeGrava(true); };
    g.SetTabela("KRH_EMP_TCOLCON");
    // The writer and the context each hold a table name, so both have to be set.
    c.Tabela = "KRH_EMP_TCOLCON";
    c.Script = "COLABORADORES";
    g.pMove("BDCODEMP", "12:1", false);
    g.pMove("BDCODCOL", "7", false);
    g.pGrava(false, false);
    // An ASSERT, because with an empty queue the checks below would prove nothing.
    ASSERT_EQ(g.Fila.size(), 1u);
    EXPECT_TRUE(Grava("HISTORICOS", "KRH_EMP_TCOL_HIST", true, {"BDCODEMP=12:1", "BDCODCOL=7"}));
    // Worker 8 is neither stored nor queued.
    EXPECT_FALSE(Grava("HISTORICOS", "KRH_EMP_TCOL_HIST", true, {"BDCODEMP=12:1", "BDCODCOL=8"}));
    // A destination code given without a branch is taken as it is.
    EXPECT_TRUE(Grava("HISTORICOS", "KRH_EMP_TCOL_HIST", true, {"BDCODEMP=40", "BDCODCOL=7"}));
}

TEST_F(RegrasGravacao, PlanoDeFuncoesEQuadroDeHorario) {
    // Company 40 uses timetable plan 6 from 202301 on; the rule has to find it, as the record
    // brings only the timetable.
    Executar("insert into KRHF_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODPQUA) values (40, 202301, 6)");
    Executar("insert into KRH_BASE_TQH (BDCODPQUA, BDCODQH, BDDESCQH) values (6, 1, 'Comercial')");
    // Grava fills values only, so the types of the plan and code columns are registered here. It
    // does not clear them, and once is enough for the whole test.
    for (const char* wCampo : {"BDCODPLAFUC", "BDCODTFUC", "BDCODPQUA", "BDCODQH"})
        g.wSLpMoveTypes.SetValues(wCampo, "I|0");
    const auto Vinc = [&](const char* prQuadro) {
        EXPECT_TRUE(Grava("COLABORADORES", "KRH_EMP_TCOL_VINCDIA", true,
                          {"BDCODEMP=12:1", "BDCODCOL=1", std::string("BDCODQH=") + prQuadro}));
        return g.wSLpMoveValues.Values("BDCODPLAFUC") + "|" + g.wSLpMoveValues.Values("BDCODPQUA");
    };
    EXPECT_EQ(Vinc("1"), "1|6");  // the product's plan 1 (the plan does not come from the source)
    // Timetable 1 is already in plan 6 and is not inserted a second time.
    EXPECT_EQ(Valor("select count(*) from KRH_BASE_TQH").AsInteger(), 1);
    EXPECT_EQ(Vinc("4"), "1|6");
    // Timetable 4 was missing from plan 6, so the rule created it with a fixed description and the
    // record has a row to point at.
    EXPECT_EQ(Valor("select BDDESCQH from KRH_BASE_TQH where BDCODPQUA = 6 and BDCODQH = 4").AsString(),
              "Quadro de horário vinculado inexistente");
    EXPECT_EQ(Vinc("0"), "1|");  // no timetable: no plan
    // The worker must exist.
    EXPECT_FALSE(Grava("COLABORADORES", "KRH_EMP_TCOL_VINCDIA", true, {"BDCODEMP=12:1", "BDCODCOL=9", "BDCODQH=1"}));
}

// A stored transfer keeps its code, a worker already seen in the run keeps the code given then,
// and another one takes the next free number.
TEST_F(RegrasGravacao, CodigoDeTransferencia) {
    Executar(
        "insert into KRH_EMP_TTRANSCOL (BDCODEMPORIG, BDCODCOLORIG, BDCODEMPDEST, BDCODCOLDEST, BDCODTRANS, "
        "BDDATATRF) values (1, 1, 12, 50, 7, '2023-05-01')");
    c.Tipo = 2;
    // The pending origin company is 3 and the stored one 1, so the origin company cannot be what
    // identifies the stored transfer.
    const auto Transf = [&](const char* prCol, const char* prData) {
        EXPECT_TRUE(Grava("TRANSFERENCIAS", "KRH_EMP_TTRANSCOL", false,
                          {"BDCODEMPORIG=3", "BDCODCOLORIG=1", "BDCODEMPDEST=12", std::string("BDCODCOLDEST=") + prCol,
                           std::string("BDDATATRF='") + prData + "'"}));
        return g.wSLpMoveValues.Values("BDCODTRANS");
    };
    EXPECT_EQ(Transf("50", "2023-05-01"), "7");  // the stored transfer keeps its code
    EXPECT_EQ(Transf("60", "2024-01-01"), "8");  // highest + 1
    EXPECT_EQ(Transf("60", "2024-02-01"), "8");  // same worker, same code
    // The table still holds 7 as its highest code, since Grava stores nothing. The 9 shows that
    // the rules count on from the 8 they handed out themselves.
    EXPECT_EQ(Transf("61", "2024-02-01"), "9");
    c.Tipo = 0;
    EXPECT_EQ(Transf("62", "2024-02-01"), "");  // only from another installation
}

// The defaults a company's parameter rows take from the general parameters in an import from
// a payroll source: the script's value stays where the default is not forced, and a
// parameter at its last choice leaves the column to the source.
TEST_F(RegrasGravacao, PadroesDosParametrosGerais) {
    // The single parameters row; each case updates it, which is why the update needs no where
    // clause.
    Executar("insert into TPARGERIMPCONC (BDCODIGO) values (1)");
    struct TCaso {
        const char* Id;
        const char* Tabela;
        int Tipo;
        const char* Parametros;  // set clause of the parameters row
        // Columns the script brings from the source; they are also marked in wListapMove.
        std::vector<std::string> Movidos;
        std::vector<std::string> Esperados;  // column=literal; an empty literal: not set
    };
    // In "proporcoes", choice 1 for admission gives 1, choice 2 for holidays keeps the source's 4,
    // and choice 0 for termination replaces the source's 9. Choice 2 with no source value leaves
    // the column unset, and 0 trial days become null even against the source's 15. In the
    // calculation rows, hours choice 0 gives 'TRUE', 1 gives 'FALSE' and 2 sets nothing. Import
    // types 1 and 2 take no default for BDCODIR.
    const TCaso wCasos[] = {
        {"vinculos: codigos 1, mensagem sempre",
         "KRHF_BASE_TEMPVINC",
         0,
         "BDCODIGO = 1",
         {"BDCODINSS=5", "BDCODMEN=7"},
         {"BDCODINSS=5", "BDCODIR=1", "BDCODMEN=1"}},
        {"vinculos: outra instalacao", "KRHF_BASE_TEMPVINC", 2, "BDCODIGO = 1", {"BDCODINSS=5"}, {"BDCODIR="}},
        {"vinculos: sistema contabil", "KRHF_BASE_TEMPVINC", 1, "BDCODIGO = 1", {}, {"BDCODIR="}},
        {"proporcoes",
         "KRHF_BASE_TEMPPROP",
         0,
         "BDPROPADMEMP = 1, BDPROPFEREMP = 2, BDPROPRESEMP = 0, BDPROPSITEMP = 1, BDPROPTOMEMP = 2, BDDIASTRABADI = 0",
         {"BDPROPFEREMP=4", "BDPROPRESEMP=9", "BDDIASTRABADI=15"},
         {"BDPROPADMEMP=1", "BDPROPFEREMP=4", "BDPROPRESEMP=0", "BDPROPSITEMP=1",
          "BDPROPTOMEMP=", "BDDIASTRABADI=null"}},
        {"proporcao de admissao pela origem",
         "KRHF_BASE_TEMPPROP",
         0,
         "BDPROPADMEMP = 3, BDDIASTRABADI = 20",
         {"BDPROPADMEMP=2"},
         {"BDPROPADMEMP=2", "BDDIASTRABADI=20"}},
        {"calculo: horas e minutos, ferias coletivas",
         "KRHF_BASE_TEMPCALC",
         0,
         "BDMESDSREMP = 1, BDREFHOREMP = 0, BDTIPCALCFERCOLINF = 1, BDTIPCALCFERCOLSUP = 0",
         {"BDMESDSREMP=0"},
         {"BDMESDSREMP=1", "BDREFHOREMP='TRUE'", "BDTIPCALCFERCOLINF=2", "BDTIPCALCFERCOLSUP=1",
          "BDANOSAVPREVIOIND=1"}},
        {"calculo: horas decimais, DSR pela origem",
         "KRHF_BASE_TEMPCALC",
         0,
         "BDMESDSREMP = 2, BDREFHOREMP = 1, BDTIPCALCFERCOLINF = 0, BDTIPCALCFERCOLSUP = 1",
         {"BDMESDSREMP=0"},
         {"BDMESDSREMP=0", "BDREFHOREMP='FALSE'", "BDTIPCALCFERCOLINF=1", "BDTIPCALCFERCOLSUP=3"}},
        {"calculo: outra escolha de horas", "KRHF_BASE_TEMPCALC", 0, "BDREFHOREMP = 2", {}, {"BDREFHOREMP="}},
        {"parametros do 13o",
         "KRHF_BASE_TEMPPAR",
         0,
         "BDCALCC13NAFNEMP = 1, BDCALCFCNAFNEMP = 'MEDIA'",
         {"BDCALCC13NAFNEMP='TRUE'"},
         {"BDCALCC13NAFNEMP='FALSE'", "BDCALCFCNAFNEMP='MEDIA'"}},
    };
    for (const TCaso& k : wCasos) {
        SCOPED_TRACE(k.Id);
        // Columns the case does not name keep the values of earlier cases, so a new case should
        // set every parameter its expectations depend on.
        Executar(std::string("update TPARGERIMPCONC set ") + k.Parametros);
        // Makes the rules read the parameters row again; otherwise the previous case's choices
        // would still apply.
        r.InicioExecucao();
        c.Tipo = k.Tipo;
        c.Tabela = k.Tabela;
        c.Script = "EMPRESAS";
        g.SetTabela(k.Tabela);
        g.wSLpMoveValues.Clear();
        // The marks have to go with the values. A leftover mark would make a column look as if the
        // source had supplied it, and its default would be held back.
        g.wListapMove.Clear();
        g.pMove("BDCODEMP", "12:1", false);
        g.pMove("BDREFEMP", "202401", false);
        for (const std::string& m : k.Movidos) {
            const size_t p = m.find('=');
            g.pMove(m.substr(0, p), m.substr(p + 1), false);
            g.wListapMove.Add(m.substr(0, p));  // as the script's pMove marks it
        }
        EXPECT_TRUE(r.BeforeGrava(false));
        for (const std::string& e : k.Esperados) {
            const size_t p = e.find('=');
            // Values gives "" for a column that is not there, which is how an expectation such as
            // "BDCODIR=" checks that nothing was set.
            EXPECT_EQ(g.wSLpMoveValues.Values(e.substr(0, p)), e.substr(p + 1)) << e.substr(0, p);
        }
    }
}

// The monthly row of an imported company needs an accountant and a chart-of-accounts plan;
// in an import from an accounting source a branch takes its head office's online plan.
TEST_F(RegrasGravacao, PrerequisitosDaEmpresa) {
    // Returns either the message of the refusal or the three accountant codes and the online plan
    // joined by "|", so one comparison covers both outcomes. The return type is written out
    // because the two returns differ in type.
    const auto Empresa = [&](const std::vector<std::string>& prMovidos) -> std::string {
        c.Tabela = "TEMPRESAS_REF";
        c.Script = "EMPRESAS";
        g.SetTabela("TEMPRESAS_REF");
        g.wSLpMoveValues.Clear();
        g.wListapMove.Clear();
        g.pMove("BDCODEMP", "12:1", false);
        g.pMove("BDREFEMP", "202401", false);
        for (const std::string& m : prMovidos) {
            const size_t p = m.find('=');
            g.pMove(m.substr(0, p), m.substr(p + 1), false);
            g.wListapMove.Add(m.substr(0, p));  // as the script's pMove marks it
        }
        try {
            // A refusal arrives as an exception, never as false.
            EXPECT_TRUE(r.BeforeGrava(false));
        } catch (const std::exception& e) {
            return e.what();
        }
        return g.wSLpMoveValues.Values("BDCODCONT") + "|" + g.wSLpMoveValues.Values("BDCODCONTEF") + "|" +
               g.wSLpMoveValues.Values("BDCODCONTRH") + "|" + g.wSLpMoveValues.Values("BDCODPLANOONLINE");
    };
    EXPECT_EQ(Empresa({}), "Antes de fazer a importação de empresas é necessário cadastrar ao menos um contador!");
    Executar("insert into TCONTADOR_PADRAO (BDCODCONT) values (3)");
    // Inserted after 3, so the expected 2 is the lowest code and not the first row.
    Executar("insert into TCONTADOR_PADRAO (BDCODCONT) values (2)");
    EXPECT_EQ(Empresa({}), "Antes de fazer a importação de empresas é necessário um plano de contas!");
    Executar("insert into TPLANO_CONF_ONLINE (BDCODPLANOONLINE) values (1)");
    // The online plan stays empty, because a payroll source does not take it from the head office.
    EXPECT_EQ(Empresa({}), "2|2|2|");
    EXPECT_EQ(Empresa({"BDCODCONT=9"}), "9|2|2|");  // the source's accountant stays
    // The lowest accountant is kept for the layout; another layout looks again.
    Executar("insert into TCONTADOR_PADRAO (BDCODCONT) values (1)");
    // Accountant 1 exists by now, but the layout goes on with the 2 it has already found.
    EXPECT_EQ(Empresa({}), "2|2|2|");
    r.InicializaLayout();
    EXPECT_EQ(Empresa({}), "1|1|1|");

    // Accounting source, branch 1 of origin 12: the head office (12, branch 0) has no row yet.
    c.Tipo = 1;
    // The rule looks for branch 0 of the same origin company; 12:0 has no relation row, so the
    // import stops with the company and branch in the message.
    EXPECT_EQ(Empresa({}), "Não foi possível encontrar o Plano da Online para empresa: 12, filial: 1!");
    Executar("insert into TEMPIMP (BDCODORI, BDMATORI, BDDESTINO) values ('12', '0', 41)");
    Executar("insert into TEMPRESAS (BDCODEMP, BDCODMATRIZ) values (41, 0)");
    // The head office's row is of 202301 and the record of 202401: an earlier month serves, not
    // just the same one.
    Executar("insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDCODPLANOONLINE) values (41, 202301, 5)");
    EXPECT_EQ(Empresa({}), "1|1|1|5");
    // A plan brought by the source stays, as the accountant did.
    EXPECT_EQ(Empresa({"BDCODPLANOONLINE=6"}), "1|1|1|6");
}
