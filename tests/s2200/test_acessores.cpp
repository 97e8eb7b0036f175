// The admission accessors as one table of cases on a real database: for each accessor a
// value written where the worker queries read it and what the accessor gives for it, and the
// same column empty (or the row absent) with the no-data value; a coded value gets a row per
// range and a rule of several conditions a row per condition. Each row puts back what it
// changed, so that the next starts from the fixture's worker.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AdmissaoPreparada.h"
#include "ConstrutoresTrabalhador.h"
#include "DocumentosTeste.h"
#include "EmpresaTeste.h"
#include "FaseamentoTeste.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uLogradouroeSocial.h"
#include "SQLTeste.h"
#include "TesteComContexto.h"
#include "Udadoscacheeventosesocial.h"
#include "uevtAdmissaoDorva.h"
#include "uevtAltCadastralDorva.h"
#include "uevtAltContratualDorva.h"

namespace {

// Key of the fixture's worker, and the default row condition of U and TPasso. It suits tables that
// have both columns; registers shared by several workers, such as the job or the union, need a
// condition of their own. Because its text holds BDCODEMP and BDCODCOL, a step on either of those
// two columns cannot use it: TAlteracoes reports a failure when the condition contains the name of
// the column being changed.
const char* const cDoColaborador = "BDCODEMP = 1 and BDCODCOL = 1";

// One change of the fixture: a column of the rows prOnde selects set to prValor (put back
// afterwards), or a statement with the one that undoes it.
struct TPasso {
    // An empty Tabela marks a step as a statement pair, and TAlteracoes and Nulos both branch on
    // it. Otherwise both names are joined into the SQL as text, so they must be exact identifiers
    // taken from constants, while the value travels as a bound parameter.
    std::string Tabela, Coluna;
    // Bound to the update's parameter. A null Variant clears the column, which is how Nulos turns
    // a value case into its empty case.
    Variant Valor;
    // Must select rows that hold the same value in the column. One old value is read, from the
    // first row found, and that value is written back to the rows the condition finds.
    std::string Onde = cDoColaborador;
    // Read when Tabela is empty. Nothing derives or checks the undo statement, so it has to remove
    // exactly what Sql leaves behind; otherwise the next row of a table starts from other data.
    std::string Sql = "", Desfazer = "";
};
// Describes a column change without touching the database; the work happens when a TAlteracoes is
// built from it. That lets a table of cases be written out in full first and applied row by row
// later.
TPasso U(const std::string& prTabela, const std::string& prColuna, Variant prValor,
         const std::string& prOnde = cDoColaborador) {
    return {prTabela, prColuna, prValor, prOnde};
}
// The empty table name is what makes this a statement step. Nulos leaves such steps out, so the
// empty case of a row made just of inserts runs with the inserted rows absent, as for
// GetCodSituacao, which then gives "0".
TPasso S(const std::string& prSql, const std::string& prDesfazer) {
    return {"", "", Variant(), "", prSql, prDesfazer};
}
// Joins the steps left to right, and the order matters. ComDependente() + U(DEP, ...) inserts the
// dependant before changing its column; the other way round the update would find no row and the
// insert would bring the unchanged value. The left list is taken by value, so the caller's list
// stays as it was.
std::vector<TPasso> operator+(std::vector<TPasso> a, const std::vector<TPasso>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Applies the steps and undoes them, in reverse order, at the end of the scope.
class TAlteracoes {
public:
    // Applies the steps in list order, so a later step sees what the earlier ones wrote. An undo
    // action is queued as soon as its step has run, which keeps the queue in the order of
    // execution that the destructor walks backwards.
    explicit TAlteracoes(const std::vector<TPasso>& prPassos) {
        for (const TPasso& p : prPassos) {
            if (p.Tabela.empty()) {
                ExecutarSQL(p.Sql);
                // The undo text is copied into the action. The list of steps may be a temporary,
                // as in Verificar where Nulos builds it inside the constructor call, and is then
                // gone long before the destructor runs.
                FDesfazer.push_back([d = p.Desfazer] { ExecutarSQL(d); });
                continue;
            }
            // The rows are found again to be put back: the condition must not read the column.
            if (p.Onde.find(p.Coluna) != std::string::npos) ADD_FAILURE() << p.Coluna << " em " << p.Onde;
            TSQLMGRPool q;
            // The old value has to be read before the update below, which overwrites it. The
            // select and the update share the same condition, so both look at the same rows.
            q->CommandText("select " + p.Coluna + " from " + p.Tabela + " where " + p.Onde, eaNone);
            // With no matching row the old value is taken as null, and both the update and its
            // undo then find nothing to change. That happens in empty cases such as
            // GetGrauParentesco, where the dependant's insert is dropped but the column update on
            // it stays.
            const Variant wAntes = q->IsEmpty() ? Variant::Null() : q->FN(p.Coluna).AsVariant();
            // One text serves the change and the restoration, and just the bound value differs.
            // This is why the condition may not name the changed column: after the change it would
            // no longer find the row to put back.
            const std::string wUpdate = "update " + p.Tabela + " set " + p.Coluna + " = ? where " + p.Onde;
            ExecutarSQL(wUpdate, {p.Valor});
            // Statement and old value are captured by value because both are locals of this loop
            // pass, while the action runs when the object goes out of scope.
            FDesfazer.push_back([wUpdate, wAntes] { ExecutarSQL(wUpdate, {wAntes}); });
        }
    }
    // Undoing backwards matters when steps build on one another. For Lotado() followed by a change
    // of BDCNPJTOM, the column is put back while the row still exists and the row is deleted after
    // that. If two steps changed the same column, the value from before the first one would be
    // written last and so remain.
    ~TAlteracoes() {
        for (auto i = FDesfazer.rbegin(); i != FDesfazer.rend(); ++i) (*i)();
    }

private:
    // Holds one action per applied step, in order of execution. The actions own their texts and
    // values, so nothing here points back into the list of cases.
    std::vector<std::function<void()>> FDesfazer;
};

// The column updates of prPassos with null values (the empty case of a value case).
std::vector<TPasso> Nulos(const std::vector<TPasso>& prPassos) {
    std::vector<TPasso> w;
    // The loop variable is a copy on purpose: its value is overwritten below, while the case's own
    // list must keep the value for messages and later use.
    for (TPasso p : prPassos)
        if (!p.Tabela.empty()) {
            // For {U(C2, "BDTIPOCOL", 3), S(...)} the result is a single step that sets BDTIPOCOL
            // to null; the statement is left out, not undone. Where that is not the wanted empty
            // state, a row gives PassosVazio instead.
            p.Valor = Variant::Null();
            w.push_back(p);
        }
    return w;
}

using TLeitor = std::function<std::string(TevtAdmissaoDorva&)>;
// The Txt overloads bring the accessors' results to text, so that one table can mix return types
// and compare them with a plain string. Text passes through unchanged. An accessor returning a
// bare character pointer would not land here: the language prefers the pointer-to-bool conversion
// to building a string.
std::string Txt(const std::string& v) {
    return v;
}
std::string Txt(int v) {
    return std::to_string(v);
}
// Without this overload a bool would be promoted to int and print as "1" or "0". The letters keep
// a flag apart from a numeric code and from the "S" and "N" texts that other accessors give.
std::string Txt(bool v) {
    return v ? "V" : "F";
}
// Two fixed decimals remove noise in the last binary digits, so 44 hours cut by 25% compare as
// "33.00". A value of zero reads "0.00", not "0" as an integer does.
std::string Txt(double v) {
    char w[32];
    std::snprintf(w, sizeof w, "%.2f", v);
    return w;
}
// Gives the same shape as the double overload, two decimals after a point, so that a row's
// expected text does not depend on which of the two types the accessor returns.
std::string Txt(Currency v) {
    return v.ToString(2, '.');
}
// Turns a member pointer into a reader. The return type is deduced from the pointer, and it then
// selects the Txt overload at compile time, so a new accessor needs no code here unless its type
// has no overload yet.
template <class R>
TLeitor Ler(R (TevtAdmissaoDorva::*f)()) {
    // Only the member pointer is captured. The generator arrives at each call, which lets the same
    // reader be used before and after the queries are opened again.
    return [f](TevtAdmissaoDorva& g) { return Txt((g.*f)()); };
}
// A pointer to a const member function is a different type and does not match the template above,
// so const accessors need this second form. The ACC macro compiles for both because overload
// resolution picks the fitting one.
template <class R>
TLeitor Ler(R (TevtAdmissaoDorva::*f)() const) {
    return [f](TevtAdmissaoDorva& g) { return Txt((g.*f)()); };
}
// A date as "yyyy-mm-dd", "0" for none.
std::string TxtData(TDateTime d) {
    // Zero stands for "no date" throughout these tables, so it is caught before decoding and
    // printed as "0". Decoding it would give a calendar day that looks like real data.
    if (d <= 0) return "0";
    int a, m, dia;
    DecodeDate(d, a, m, dia);
    char w[16];
    // Zero padding makes the text fixed in width and usable as a date literal too: ComDependente
    // and Afastado paste it into their insert statements.
    std::snprintf(w, sizeof w, "%04d-%02d-%02d", a, m, dia);
    return w;
}
// Date accessors go through this wrapper and not through Ler, because the Txt overloads have no
// date form. It takes non-const accessors, which is the kind the ACD rows name.
TLeitor Data(TDateTime (TevtAdmissaoDorva::*f)()) {
    return [f](TevtAdmissaoDorva& g) { return TxtData((g.*f)()); };
}
// A time of day as "hh:mm".
TLeitor Hora(TDateTime (TevtAdmissaoDorva::*f)()) {
    return [f](TevtAdmissaoDorva& g) {
        // The time is a fraction of a day, so it is scaled to minutes and rounded: 22:00 is
        // 0.91666..., times 1440 gives about 1320, and 1320 splits into 22 and 0. Without the
        // added half, a fraction slightly below the true one would be cut to 21:59. The modulo
        // drops whole days, so a value that also carries a date still shows its time.
        const int m = static_cast<int>((g.*f)() * 24 * 60 + 0.5) % (24 * 60);
        char w[8];
        std::snprintf(w, sizeof w, "%02d:%02d", m / 60, m % 60);
        return std::string(w);
    };
}
// Builds the date as a Variant, so that it is bound as a date and not as text in a format the
// database would have to interpret.
Variant D(int a, int m, int d) {
    return Variant::FromDate(EncodeDate(a, m, d));
}

// One row of the table: the accessor, what the value case changes and the result, and the
// result of the empty case (the value case's columns null, or the steps of PassosVazio).
struct TCaso {
    // Appears in the trace of a failing row, together with the row's position. It has no part in
    // choosing what is called; that is the next field.
    const char* Acessor;
    TLeitor Ler;
    // An empty list is a valid value case: the accessor is then read on the fixture's data as they
    // stand.
    std::vector<TPasso> Valor;
    // Text in the form the reader produces: "V" or "F" for a bool, two decimals for an amount,
    // "yyyy-mm-dd" for a date, and "0" for a missing date or code.
    std::string Esperado;
    // No value means that the second reading is skipped. That differs from an empty string, which
    // demands that the accessor give "" when the data are missing.
    std::optional<std::string> Vazio;
    // Replaces the derived nulls when it has entries. An explicit {} counts as no entries and
    // falls back to Nulos(Valor). For rows made just of inserts, as in {ACC(GetDepIRRF), Dep({}),
    // "S", "N", {}}, this comes to reading the fixture with nothing inserted.
    std::vector<TPasso> PassosVazio = {};
};
// Expands to two initialisers, the accessor's name as text and its reader, which fill the first
// two fields of a row. Writing the name once keeps the trace and the call from drifting apart. ACD
// and ACH do the same with the date and the time reader, and the choice among the three decides
// the form of the expected text.
#define ACC(f) #f, Ler(&TevtAdmissaoDorva::f)
#define ACD(f) #f, Data(&TevtAdmissaoDorva::f)
#define ACH(f) #f, Hora(&TevtAdmissaoDorva::f)
// For rows where the empty state is already covered by an earlier row of the same accessor, or
// where the row states a rule and not the reading of a column.
const std::nullopt_t SemVazio = std::nullopt;

// These constants end up inside SQL text, so they must be the exact table names. Several tables
// hold data of the same worker, and a column belongs to one of them: BDTIPOCOL is changed in C2,
// BDSALBASECOL in C1 and BDNRODEPIRCOL in C3.
const char* const COL = "KRH_EMP_TCOLCON";
const char* const CAD = "KRH_EMP_TCOLCON_CAD";
const char* const DOCREF = "KRH_EMP_TCOLCON_DOCREF";
const char* const D1 = "KRH_EMP_TCOLCON_DOC";
const char* const D2 = "KRH_EMP_TCOL_DOC";
const char* const PAR = "KRH_EMP_TCOL_PARENT";
const char* const FIS = "KRH_EMP_TCOLCON_FIS";
const char* const HIST = "KRH_EMP_TCOL_HIST";
const char* const ADM = "KRH_EMP_TCOL_ADM";
const char* const ADMREF = "KRH_EMP_TCOL_ADMREF";
const char* const V1 = "KRH_EMP_TCOL_VINC";
const char* const FGTS = "KRHF_EMP_TCOLCON_FGTSGPS";
const char* const VD = "KRH_EMP_TCOL_VINCDIA";
const char* const C1 = "KRH_EMP_TCOLCON_CALCDIA";
const char* const C2 = "KRHF_EMP_TCOL_CALC";
const char* const C3 = "KRHF_EMP_TCOLCON_CALC";
const char* const PART = "KRH_EMP_TCOLCON_PARTIDA";
const char* const DEP = "KRH_EMP_TDEP";
const char* const DEPREF = "KRH_EMP_TDEP_REF";
const char* const TFUC = "KRH_FUNCOES_TFUC";
// Job 10 of plan 1, the one the fixture's worker holds. The key has no company or worker, so a
// step on it changes the register that others would read as well until it is undone.
const char* const cCargo = "BDCODPLAFUC = 1 and BDCODTFUC = 10";
const char* const STREF = "KRH_BASE_TSINDTREF";
const char* const ST = "KRH_BASE_TSINDTRAB";
const char* const cSindicato = "BDCODSINTRAB = 1";
const char* const QH = "KRH_BASE_TQH";
const char* const QHDIAS = "KRH_BASE_TQH_DIAS";
const char* const cQuadro = "BDCODQH = 1 and BDCODPQUA = 1";
// Holds the name BDDIASEMQH and therefore cannot serve a step that changes this column; the
// condition below finds the same row without it. In return this one is needed to change BDTIPODSR,
// which the other condition reads.
const char* const cDomingo = "BDCODQH = 1 and BDCODPQUA = 1 and BDDIASEMQH = 0";
// Sunday found by its rest-day type, for a case that moves its weekday.
const char* const cDomingoDSR = "BDCODQH = 1 and BDCODPQUA = 1 and BDCODQHH is null and BDTIPODSR = 1";

// A dependant of the worker (child, income-tax and family-allowance flags set), born on prNascimento.
std::vector<TPasso> ComDependente(TDateTime prNascimento = EncodeDate(2015, 6, 10)) {
    char w[16];
    std::snprintf(w, sizeof w, "%s", TxtData(prNascimento).c_str());
    // Two rows are needed: the dependant, entered on the event date, and its data for month 202402
    // with the two flags. Both undo statements delete by company and worker, without the
    // dependant's number, so they also remove other dependants a test may have added for worker 1.
    return {S("insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN, BDNOMEDPN, BDDATANASCDPN, BDCPFDPN, "
              "BDDATAENTREDPN, BDPARENESCODPN) values (1, 1, 1, 'ANA', '" +
                  std::string(w) + "', '" + CpfValido(71) + "', '2024-02-01', 1)",
              "delete from KRH_EMP_TDEP where BDCODEMP = 1 and BDCODCOL = 1"),
            S("insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDDEPIRDPN, BDSALFAMDPN) values "
              "(1, 1, 1, 202402, 'TRUE', 'TRUE')",
              "delete from KRH_EMP_TDEP_REF where BDCODEMP = 1 and BDCODCOL = 1")};
}
// A situation of the worker from prInicio (no end), code 5, whose eSocial motive is prMotivo (0: none).
std::vector<TPasso> Afastado(TDateTime prInicio, int prMotivo) {
    // The same date goes into three columns, the start of the situation and the two further start
    // dates, so GetDtIniAfast, GetDtIniAfastamento and GetDtIniSefip can be tested from this one
    // helper. The undo empties the whole table, which suits a fixture that has no situation of its
    // own.
    const std::string d = TxtData(prInicio);
    std::vector<TPasso> w = {
        S("insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISIT, BDCODSIT, BDDATAINISEFIP, "
          "BDDATAINIAFASTAUX) values (1, 1, '" +
              d + "', 5, '" + d + "', '" + d + "')",
          "delete from KRH_EMP_TSITCOL")};
    // With motive 0 the worker has situation 5, but nothing links it to an eSocial motive. Then
    // GetEstaAfastado gives "F", GetMotivoESocial "0" and GetCodMotAfast "". The rows use this to
    // tell "in a situation" from "on a leave to be sent".
    if (prMotivo > 0)
        w.push_back(
            S("insert into KRH_BASE_TPREPSIT_DIA (BDCODSIT, BDDATASTD, BDCODMOTESSIT) values (5, '2000-01-01', " +
                  std::to_string(prMotivo) + ")",
              "delete from KRH_BASE_TPREPSIT_DIA"));
    return w;
}
// The holiday runs from 2024-01-25 to 2024-02-20 and so covers the event date 2024-02-01. It
// counts as a leave without any situation row: motive 15, starting on the first day of the
// holiday.
std::vector<TPasso> DeFerias() {
    return {
        S("insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDINIPERGOZOFE, "
          "BDFIMPERGOZOFE) values (1, 1, '2023-01-01', 1, '2024-01-25', '2024-02-20')",
          "delete from KRH_EMP_TFERIAS")};
}
// The dismissal lies after the event date and is still found. Its reason 7 is the row SetUp
// inserts with eSocial motive 2, hence the "2" that GetMotDeslig gives.
std::vector<TPasso> Desligado() {
    return {
        S("insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDCODPRES) values (1, 1, "
          "'2024-06-30', 7)",
          "delete from KRH_EMP_TRESCISAO")};
}
// A reduction of salary and hours by 25% from 2024-01-01 to prFim.
std::vector<TPasso> Reducao(const std::string& prFim) {
    // The end date decides whether the reduction counts on 2024-02-01. Ending 2024-06-30 it does:
    // 44 hours become 33 and a salary of 2000 becomes 1500. Ending on 2024-02-01 itself it no
    // longer does, and the full values are read.
    return {
        S("insert into KRH_EMP_TREDUCAOCOL (BDCODEMP, BDCODCOL, BDDATAINIREDSAL, BDDATAFIMREDSAL, BDPERCREDSAL) "
          "values (1, 1, '2024-01-01', '" +
              prFim + "', 25)",
          "delete from KRH_EMP_TREDUCAOCOL")};
}

// Fixture shared by the admission cases. GoogleTest builds a new object for each test, so the
// generator and its opened queries do not pass from one test to the next. Derived fixtures
// exchange just the worker, by overriding Trabalhador, and inherit the rest of the set-up and
// Verificar.
class AcessoresAdmissao : public TesteComContexto {
protected:
    // The order is fixed: the context, the company, the worker, the extra rows, and the generator
    // last. The generator reads the company's holder and opens its queries here, so what they are
    // to show must be stored before.
    void SetUp() override {
        TesteComContexto::SetUp();
        EmpresaAdmissaoTeste();
        // Trabalhador is virtual, and it is called here and not in a constructor, where the call
        // would still reach the base class. This is how the temporary, apprentice and hourly
        // fixtures get their own contract through the same SetUp.
        Trabalhador().Criar();
        // The rows the fixture's worker lacks, so that a case only changes a column.
        ExecutarSQL("insert into KRH_EMP_TCOLCON_DOC (BDCODEMP, BDCODCOL) values (1, 1)");
        // The cases change columns with updates, and an update on a missing row changes nothing
        // without an error. The rows are therefore created empty here, with no more than their
        // keys filled.
        ExecutarSQL("insert into KRH_EMP_TCOL_DOC (BDCODEMP, BDCODCOL) values (1, 1)");
        ExecutarSQL("insert into KRH_EMP_TCOL_PARENT (BDCODEMP, BDCODCOL) values (1, 1)");
        ExecutarSQL("insert into KRHF_EMP_TCOLCON_CALC (BDCODEMP, BDCODCOL, BDREFCOL) values (1, 1, 202402)");
        // The company's job plan from 2018-01 is plan 1. GetPlanoValido compares the worker's plan
        // with it: plan 1 gives "V", and a case that sets 2 or null here gives "F".
        ExecutarSQL("insert into KRH_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODPLAFUC) values (1, 201801, 1)");
        // Process 5 exists with this number and process 6 does not. The cases use the pair to tell
        // a reference that can be resolved from one that GetNaoExisteProcesso must report.
        ExecutarSQL(
            "insert into TPROCESSO_JUDADM (BDCODEMP, BDCODPROCESSO, BDNROPROCESSO) values (1, 5, "
            "'0001234-56.2024.5.02.0001')");
        // Links dismissal reason 7, which Desligado uses, to the eSocial motive 2.
        ExecutarSQL("insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCRICAO, BDCODMOTESRESC) values (7, 'X', 2)");
        // Contract types that the cases store in PART. Types 6 and -1 lie outside the accepted
        // range on purpose: GetTipoContrato answers them with 99 and -1.
        for (int t : {3, 4, 5, 6, -1})
            ExecutarSQL("insert into KRH_TIPO_CONTRATO_EXP (BDCODTIPOCONTRATO, BDDESCRICAO) values (?, 'T')",
                        {Variant(t)});
        // A registered country without a federal code. GetMoraExterior gives "F" for a residence
        // there, while code 64, which the cases also use, stands for a country with no row at all.
        ExecutarSQL("insert into TPAIS (BDCODPAIS, BDNOMEPAIS, BDCODFED) values (70, 'SEM CÓDIGO', 0)");
        // Kinships of the eSocial dependant types 99 (none), 12, 15 and 1 (spouse).
        for (const auto& [k, t] : std::vector<std::pair<int, int>>{{2, 99}, {3, 12}, {4, 15}, {5, 1}})
            ExecutarSQL(
                "insert into KRH_TTIPO_DEP_ESOCIAL (BDCODTIPODEP, BDCODESOCIAL, BDDESCRICAO) values (?, ?, 'T')",
                {Variant(k), Variant(t)});
        // The generator gets FDono as its component owner and is also held by a smart pointer. The
        // pointer is declared after the owner, so it is destroyed first, while the owner still
        // exists.
        FGerador = std::make_unique<TevtAdmissaoDorva>(&FDono);
        PrepararAdmissao(*FGerador, 1, 1, EncodeDate(2024, 2, 1));
        // Opens the queries that the accessors read. PrepararAdmissao stops short of this step so
        // that a test can also look at a generator without queries, as the last test does.
        FGerador->SetSQLEvento();
        // A fatal failure in SetUp keeps the test body from running. That is wanted here, since
        // ages, terms and reductions in the tables are all worked out from this event date.
        ASSERT_EQ(TxtData(FGerador->GetDataEvento()), "2024-02-01");
    }
    // The fixture's worker: an employee of category 101 admitted on 2024-02-01.
    virtual TAdmissaoTeste Trabalhador() const { return AdmissaoTeste(1, 1); }
    // Each row: the value case, then the empty case, each on the queries opened again.
    void Verificar(const std::vector<TCaso>& prCasos) {
        TevtAdmissaoDorva& g = *FGerador;
        // The index appears in the trace counted from one, matching the row's place in the list
        // given to this call. A second call in the same test starts again at 1.
        for (size_t i = 0; i < prCasos.size(); ++i) {
            const TCaso& c = prCasos[i];
            SCOPED_TRACE(std::string(c.Acessor) + ", linha " + std::to_string(i + 1));
            {
                // The object must live until the accessor has been read, and must be gone before
                // the empty case starts. The surrounding braces give it exactly that life.
                TAlteracoes w(c.Valor);
                // The queries opened earlier still show the old data, so they are opened again
                // after the change and before the reading.
                g.SetSQLEvento();
                // A non-fatal check, so that a wrong value does not hide the results of the rows
                // after it.
                EXPECT_EQ(c.Ler(g), c.Esperado) << "valor";
            }
            if (c.Vazio) {
                // Steps given for the empty case win over the derived nulls. By now the value case
                // has been undone, so the empty case starts from the fixture and not from the
                // value case's leftovers.
                TAlteracoes w(c.PassosVazio.empty() ? Nulos(c.Valor) : c.PassosVazio);
                g.SetSQLEvento();
                EXPECT_EQ(c.Ler(g), *c.Vazio) << "vazio";
            }
        }
        // After the last undo the queries would still show the last row's data. Opening them once
        // more lets a test go on with the generator after the table, as LotacaoNoTomador and
        // SalarioDeHoristaEspecial do.
        g.SetSQLEvento();
    }
    // Declared before the generator on purpose: members are destroyed in reverse order, so the
    // generator goes first.
    TComponent FDono{nullptr};
    std::unique_ptr<TevtAdmissaoDorva> FGerador;
};

// Accessors that pass a column on, some of them through a lookup. The empty case gives "" for text
// and "0" for most codes, but not for all: without a bond kind GetNatAtividade and GetVincEmpreg
// give 3, and GetTpContrPartida gives 2 without a contract type.
TEST_F(AcessoresAdmissao, ColunasSimplesDoColaborador) {
    // Some rows derive their value. City 1 reads as the state "SP", 35 or the municipality
    // 3550308, depending on the accessor. GetCodFuncao joins a prefix with plan and job,
    // "EMP_1_10", and the prefix turns to "FIL" once the company has a BDCODMATRIZ of 9; without
    // the job's detailed description it gives "". GetTpAdmissao recodes, from 3 to 2 and from 6 to
    // 1.
    Verificar({
        {ACC(GetBairroBRA), {U(CAD, "BDBAICOL", "VILA NOVA")}, "VILA NOVA", ""},
        {ACC(GetBairroEXT), {U(CAD, "BDBAICOL", "VILA NOVA")}, "VILA NOVA", ""},
        {ACC(GetCategoriaCNH), {U(DOCREF, "BDCATCNHCOL", "AB")}, "AB", ""},
        {ACC(GetCodFuncao), {U(TFUC, "BDDESCFUNCDET", "DETALHE", cCargo)}, "EMP_1_10", ""},
        {ACC(GetCodFuncao),
         {U(TFUC, "BDDESCFUNCDET", "DETALHE", cCargo), U("TEMPRESAS", "BDCODMATRIZ", 9, "BDCODEMP = 1")},
         "FIL_1_10",
         SemVazio},
        {ACC(GetCodPostal), {U(HIST, "BDCODPOSTESTRCOL", "C1043")}, "C1043", ""},
        {ACC(GetComplementoBRA), {U(CAD, "BDCOMPLCOL", "APTO 3")}, "APTO 3", ""},
        {ACC(GetComplementoEXT), {U(CAD, "BDCOMPLCOL", "APTO 3")}, "APTO 3", ""},
        {ACC(GetDDDAlternat), {U(CAD, "BDDDDCELCOL", "21")}, "21", ""},
        {ACC(GetDDDPrinc), {U(CAD, "BDDDDCOL", "31")}, "31", ""},
        {ACC(GetDescTFuc), {U(TFUC, "BDDESCTFUC", "GERENTE", cCargo)}, "GERENTE", ""},
        {ACC(GetDescTFucCargoComis), {U(VD, "BDCODCARGOCOMIS", 10)}, "ANALISTA", ""},
        {ACC(GetDscLogradBRA), {U(CAD, "BDENDCOL", "DAS PALMEIRAS")}, "DAS PALMEIRAS", ""},
        {ACC(GetDscLogradEXT), {U(CAD, "BDENDCOL", "DAS PALMEIRAS")}, "DAS PALMEIRAS", ""},
        {ACC(GetDscTpJorn), {U(VD, "BDDESCTPJORNADA", "ESCALA 12X36")}, "ESCALA 12X36", ""},
        {ACC(GetEmailAlternat), {U(COL, "BDEMAIL2COL", "b@x.com")}, "b@x.com", ""},
        {ACC(GetEmailPrinc), {U(CAD, "BDEMAILCOL", "a@x.com")}, "a@x.com", ""},
        {ACC(GetMatricula), {U(COL, "BDMATRICULA", "M-77")}, "M-77", ""},
        {ACC(GetNaturalidade), {U(COL, "BDCODCIDNASC", 1)}, "SP", ""},
        {ACC(GetUF), {U(COL, "BDCODCIDNASC", 1)}, "SP", ""},
        {ACC(GetNmCidEXT), {U(CAD, "BDCODCID", 1)}, "SÃO PAULO", ""},
        {ACC(GetNmMae), {U(PAR, "BDNOMMAECOL", "ROSA")}, "ROSA", ""},
        {ACC(GetNmPai), {U(PAR, "BDNOMPAICOL", "JOSÉ")}, "JOSÉ", ""},
        {ACC(GetNMTrab), {U(CAD, "BDNOMCOL", "ANA LUZ")}, "ANA LUZ", ""},
        {ACC(GetNrCTPS), {U(DOCREF, "BDCTPSCOL", "12345")}, "12345", ""},
        {ACC(GetNrOC), {U(D1, "BDREGPROF", "CRM 1")}, "CRM 1", ""},
        {ACC(GetNrProcJud), {U(ADMREF, "BDCODPROCESSO", 5)}, "0001234-56.2024.5.02.0001", ""},
        {ACC(GetNrProcJudAlva), {U(ADMREF, "BDCODPROCESSO", 5)}, "0001234-56.2024.5.02.0001", ""},
        {ACC(GetNrRegCNH), {U(DOCREF, "BDCNHCOL", "998877")}, "998877", ""},
        {ACC(GetNrRG), {U(DOCREF, "BDRGCOL", "12.345.678-9")}, "12.345.678-9", ""},
        {ACC(GetNrRIC), {U(DOCREF, "BDNUMRICCOL", "RIC1")}, "RIC1", ""},
        {ACC(GetNrRNE), {U(DOCREF, "BDNUMRNECOL", "RNE1")}, "RNE1", ""},
        {ACC(GetObjDet), {U(ADM, "BDINDCONTRACAO", "OBRA CERTA")}, "OBRA CERTA", ""},
        {ACC(GetObservacao), {U(FIS, "BDOBSDEFFISCOL", "OBS")}, "OBS", ""},
        {ACC(GetOrgaoEmissorOC), {U(DOCREF, "BDORGAOOCCOL", "CRM")}, "CRM", ""},
        {ACC(GetOrgaoEmissorRG), {U(DOCREF, "BDORGEMIRGCOL", "SSP")}, "SSP", ""},
        {ACC(GetOrgaoEmissorRIC), {U(DOCREF, "BDORGAORICCOL", "IIRGD")}, "IIRGD", ""},
        {ACC(GetOrgaoEmissorRNE), {U(DOCREF, "BDORGAORNECOL", "DPF")}, "DPF", ""},
        {ACC(GetPercBaseComiss), {U(C1, "BDDESCSALVAR", "5% DAS VENDAS")}, "5% DAS VENDAS", ""},
        {ACC(GetSerieCTPS), {U(DOCREF, "BDSERIECTPSCOL", "001")}, "001", ""},
        {ACC(GetTpLogradBRA), {U(CAD, "BDLOGRCOL", "RUA")}, "R", ""},
        {ACC(GetUFBRA), {U(CAD, "BDCODCID", 1)}, "SP", ""},
        {ACC(GetUFCNH), {U(DOCREF, "BDUFCNH", 35)}, "SP", ""},
        {ACC(GetUFCTPS), {U(DOCREF, "BDCODUF", 35)}, "SP", ""},
        {ACC(GetUFRG), {U(DOCREF, "BDCODUFRG", "RJ")}, "RJ", ""},
        {ACC(GetMatriculaRT), {U(ADM, "BDMATRICULART", "RT-1")}, "RT-1", ""},
        {ACC(GetNumeroProcessoRT), {U(ADM, "BDNUMEROPROCESSORT", "PRT-1")}, "PRT-1", ""},
        {ACC(GetCategoria), {U(FGTS, "BDCATEGORIACOL", 13)}, "13", "0"},
        {ACC(GetCBO), {U(TFUC, "BDCODCBO", 411005, cCargo)}, "411005", "0"},
        {ACC(GetCodCBO), {U(TFUC, "BDCODCBO", 411005, cCargo)}, "411005", "0"},
        {ACC(GetClassTrabEstrang), {U(CAD, "BDCODCLE", 4)}, "4", "0"},
        {ACC(GetExtCondIngresso), {U(CAD, "BDCODCLE", 4)}, "4", "0"},
        {ACC(GetCodCateg), {U(FGTS, "BDCATEGORIAESOCIAL", 105)}, "105", "0"},
        {ACC(GetCodCBOCargoComis), {U(VD, "BDCODCARGOCOMIS", 10)}, "252105", "0"},
        {ACC(GetCodCidade), {U(COL, "BDCODCIDNASC", 1)}, "1", "0"},
        {ACC(GetCodMunic), {U(COL, "BDCODCIDNASC", 1)}, "3550308", "0"},
        {ACC(GetCodMunicBRA), {U(CAD, "BDCODCID", 1)}, "3550308", "0"},
        {ACC(GetCodPaisNas), {U(HIST, "BDCODPAISNAS", 63)}, "63", "0"},
        {ACC(GetCodPlaFuc), {U(VD, "BDCODPLAFUC", 1)}, "1", "0"},
        {ACC(GetCodProcesso), {U(ADMREF, "BDCODPROCESSO", 5)}, "5", "0"},
        {ACC(GetCodSindTrab), {U(V1, "BDCODSINTRAB", 1)}, "1", "0"},
        {ACC(GetSindicato), {U(V1, "BDCODSINTRAB", 1)}, "1", "0"},
        {ACC(GetCodSituacao), Afastado(EncodeDate(2024, 1, 20), 1), "5", "0"},
        {ACC(GetCodTFuc), {U(VD, "BDCODTFUC", 10)}, "10", "0"},
        {ACC(GetCodUFBRA), {U(CAD, "BDCODCID", 1)}, "35", "0"},
        {ACC(GetMotDeslig), Desligado(), "2", "0"},
        {ACC(GetMotivoESocial), Afastado(EncodeDate(2024, 1, 20), 3), "3", "0", Afastado(EncodeDate(2024, 1, 20), 0)},
        {ACC(GetMotivoESocial), DeFerias(), "15", SemVazio},
        // The nature of the activity from the bond kind: urban, rural, none recorded.
        {ACC(GetNatAtividade), {U(ADMREF, "BDVINCEMPCOL", 4)}, "1", "3"},
        {ACC(GetNatAtividade), {U(ADMREF, "BDVINCEMPCOL", 12)}, "2", SemVazio},
        {ACC(GetNatAtividade), {U(ADMREF, "BDVINCEMPCOL", 19)}, "0", SemVazio},
        {ACC(GetVincEmpreg), {U(ADMREF, "BDVINCEMPCOL", 2)}, "2", "3"},
        {ACC(GetPaisOrigem), {U(HIST, "BDCODPAIS", 63)}, "63", "0"},
        {ACC(GetPaisResidencia), {U(CAD, "BDCODPAISRES", 63)}, "63", "0"},
        {ACC(GetPlanoHor), {U(VD, "BDCODPQUA", 1)}, "1", "0"},
        {ACC(GetSalarioBase), {U(C1, "BDSALBASECOL", 1234.56)}, "1234.56", "0.00"},
        {ACC(GetTpAdmissao), {U(ADM, "BDTIPOADMCOL", 3)}, "2", "0"},
        {ACC(GetTpAdmissao), {U(ADM, "BDTIPOADMCOL", 6)}, "1", SemVazio},
        {ACC(GetTpContrPartida), {U(PART, "BDCODTIPOCONTRATO", 1)}, "1", "2"},
        {ACC(GetTpProv), {U(ADM, "BDCODTIPOPROV", 2)}, "2", "0"},
    });
}

// Dates, registration numbers and flags. A missing date must come out as zero, shown as "0", and a
// missing flag as "F". The night hours of the union are written as text and read back as a time of
// day, so those two rows use ACH and have "00:00" as their empty value.
TEST_F(AcessoresAdmissao, DatasDocumentosEIndicadoresDoColaborador) {
    // Registration and telephone numbers lose their punctuation: "04567-890" becomes "04567890"
    // and "(11) 3222-1111" becomes "1132221111". The union's number depends on a second condition:
    // GetCNPJSindTrab gives it for a union member and "" otherwise, while GetCNPJSindCategProf
    // gives it regardless of membership in the rows here.
    Verificar({
        {ACD(GetDataCol), {U(VD, "BDDATACOL", D(2024, 1, 15))}, "2024-01-15", SemVazio},
        {ACD(GetDtIniAbono), {U(FGTS, "BDINICIOABONO", D(2023, 5, 1))}, "2023-05-01", "0"},
        {ACD(GetDtIniVinculo), {U(COL, "BDDATAADMCOL", D(2024, 1, 10))}, "2024-01-10", SemVazio},
        {ACH(GetIniHorNotST), {U(STREF, "BDINIHORANOTST", "22:00:00", cSindicato)}, "22:00", "00:00"},
        {ACH(GetFimHorNotST), {U(STREF, "BDFIMHORANOTST", "05:00:00", cSindicato)}, "05:00", "00:00"},
        {ACD(GetNovaDataAdmissaoRT), {U(ADM, "BDNOVADATAADMRT", D(2024, 1, 5))}, "2024-01-05", "0"},
        {ACD(GetDataAposentadoria), {U(HIST, "BDDTAPOSENT", D(2020, 1, 2))}, "2020-01-02", "0"},
        {ACD(GetDtAdm), {U(COL, "BDDATAADMCOL", D(2024, 1, 10))}, "2024-01-10", SemVazio},
        {ACD(GetDtChegada), {U(CAD, "BDDATACHEBRASILCOL", D(2010, 3, 4))}, "2010-03-04", "0"},
        {ACD(GetDtDeslig), Desligado(), "2024-06-30", SemVazio},
        {ACD(GetDtExpedCNH), {U(DOCREF, "BDDATAEMICNH", D(2015, 1, 1))}, "2015-01-01", "0"},
        {ACD(GetDtExpedOC), {U(DOCREF, "BDDATAEMIOCCOL", D(2015, 1, 2))}, "2015-01-02", "0"},
        {ACD(GetDtExpedRG), {U(DOCREF, "BDDATAEMIRGCOL", D(2015, 1, 3))}, "2015-01-03", "0"},
        {ACD(GetDtExpedRIC), {U(DOCREF, "BDDATAEMIRICCOL", D(2015, 1, 4))}, "2015-01-04", "0"},
        {ACD(GetDtExpedRNE), {U(DOCREF, "BDDATAEMIRNECOL", D(2015, 1, 5))}, "2015-01-05", "0"},
        {ACD(GetDtValidOC), {U(DOCREF, "BDDATAVALOCCOL", D(2030, 1, 6))}, "2030-01-06", "0"},
        {ACD(GetDtValidCNH), {U(DOCREF, "BDVENCCNHCOL", D(2030, 1, 7))}, "2030-01-07", "0"},
        {ACD(GetDtPriHab), {U(D2, "BDDTPRIMCNH", D(2005, 8, 9))}, "2005-08-09", "0"},
        {ACD(GetDtIniAfast), Afastado(EncodeDate(2024, 1, 20), 1), "2024-01-20", "0", {}},
        {ACD(GetDtIniAfast), DeFerias(), "2024-01-25", SemVazio},
        {ACD(GetDtIniAfastamento), Afastado(EncodeDate(2024, 1, 21), 1), "2024-01-21", SemVazio},
        {ACD(GetDtIniSefip), Afastado(EncodeDate(2024, 1, 22), 1), "2024-01-22", SemVazio},
        {ACD(GetDtNascto), {U(COL, "BDDATANASCCOL", D(1990, 5, 15))}, "1990-05-15", "0"},
        {ACD(GetdtOpcFGTS), {U(FGTS, "BDDATAOPCAOFGTSCOL", D(2024, 2, 1))}, "2024-02-01", "0"},
        {ACD(GetDtTerminoContFato), {U(ADM, "BDDATATERMINOCONTFATO", D(2024, 9, 1))}, "2024-09-01", "0"},
        {ACD(GetDtTransf), {U(PART, "BDDATATRFCOL", D(2023, 12, 1))}, "2023-12-01", "0"},
        {ACC(GetCEPBRA), {U(CAD, "BDCEPCOL", "04567-890")}, "04567890", ""},
        {ACC(GetFoneAlternat), {U(CAD, "BDCELCOL", "9 8888-7777")}, "988887777", ""},
        {ACC(GetFonePrinc), {U(CAD, "BDFONECOL", "(11) 3222-1111")}, "1132221111", ""},
        {ACC(GetCNPJEmpregAnt), {U(ADM, "BDCNPJEMPANT", "11.222.333/0001-81")}, "11222333000181", ""},
        // A transfer within the group (type 7) sends no earlier employer.
        {ACC(GetCNPJEmpregAnt),
         {U(ADM, "BDCNPJEMPANT", "11.222.333/0001-81"), U(ADM, "BDTIPOADMCOL", 7)},
         "",
         SemVazio},
        {ACC(GetCNPJSindCategProf), {U(ST, "BDCNPJSINTRAB", "61.198.164/0001-60", cSindicato)}, "61198164000160", ""},
        {ACC(GetCNPJSindTrab), {U(ADMREF, "BDSINDICALIZADOCOL", "TRUE")}, "61198164000160", ""},
        {ACC(GetCNPJSindTrab), {U(ADMREF, "BDSINDICALIZADOCOL", "FALSE")}, "", SemVazio},
        {ACC(GetCPFTrab), {U(COL, "BDCPFCOL", "596.461.509-00")}, "59646150900", ""},
        {ACC(GetNisTrab), {U(DOCREF, "BDPISCOL", "123.45678.90-1")}, "12345678901", ""},
        {ACC(GetMarcadoDef), {U(FIS, "BDDEFCOL", "TRUE")}, "V", "F"},
        {ACC(GetMatriculaNInformada), {U(ADM, "BDNAOTEMMATRICULA", "TRUE")}, "V", "F"},
        {ACC(GetSindicalizado), {U(ADMREF, "BDSINDICALIZADOCOL", "TRUE")}, "V", "F"},
    });
}

// Codes that are checked against a range or recoded. The common pattern is a code within the
// range, then 99 for one above it and -1 for one below it. Where the stored list starts at 0, the
// result is one higher: GetIndAdmissao reads 0 as 1 and 2 as 3, and a null column counts as 0 and
// so also gives 1.
TEST_F(AcessoresAdmissao, ValoresCodificados) {
    // Not every list is a plain shift. GetRacaCor swaps 3 and 4 and turns 0 into 6, GetEstCiv
    // turns 3 into 5 and 5 into 1, and GetGrauInstr sends 9, 10 and 11 to "11", "12" and "10".
    // GetTmpParc depends on two columns: in the partial regime 26 hours give 3, 27 to 30 give 2,
    // 31 gives 0, and outside the regime 20 hours give 0.
    Verificar({
        {ACC(GetCondicaoIngresso), {U(CAD, "BDCONDICAOINGRESSO", 7)}, "7", "0"},
        {ACC(GetCondicaoIngresso), {U(CAD, "BDCONDICAOINGRESSO", 8)}, "99", SemVazio},
        {ACC(GetCondicaoIngresso), {U(CAD, "BDCONDICAOINGRESSO", -1)}, "-1", SemVazio},
        {ACC(GetTempoResidencia), {U(CAD, "BDTEMPORESIDENCIA", 2)}, "2", "0"},
        {ACC(GetTempoResidencia), {U(CAD, "BDTEMPORESIDENCIA", 3)}, "99", SemVazio},
        {ACC(GetTempoResidencia), {U(CAD, "BDTEMPORESIDENCIA", -1)}, "-1", SemVazio},
        {ACC(GetIndAdmissao), {U(ADM, "BDINDADMCOL", 0)}, "1", "1"},
        {ACC(GetIndAdmissao), {U(ADM, "BDINDADMCOL", 2)}, "3", SemVazio},
        {ACC(GetIndAdmissao), {U(ADM, "BDINDADMCOL", 3)}, "99", SemVazio},
        {ACC(GetIndAdmissao), {U(ADM, "BDINDADMCOL", -1)}, "-1", SemVazio},
        {ACC(GetRacaCor), {U(FIS, "BDCORCOL", 0)}, "6", "6"},
        {ACC(GetRacaCor), {U(FIS, "BDCORCOL", 1)}, "1", SemVazio},
        {ACC(GetRacaCor), {U(FIS, "BDCORCOL", 2)}, "2", SemVazio},
        {ACC(GetRacaCor), {U(FIS, "BDCORCOL", 3)}, "4", SemVazio},
        {ACC(GetRacaCor), {U(FIS, "BDCORCOL", 4)}, "3", SemVazio},
        {ACC(GetRacaCor), {U(FIS, "BDCORCOL", 5)}, "5", SemVazio},
        {ACC(GetRacaCor), {U(FIS, "BDCORCOL", 6)}, "99", SemVazio},
        {ACC(GetRacaCor), {U(FIS, "BDCORCOL", -2)}, "-1", SemVazio},
        {ACC(GetTpJornada), {U(VD, "BDTIPOJORNADA", 9)}, "9", "0"},
        {ACC(GetTpJornada), {U(VD, "BDTIPOJORNADA", 10)}, "99", SemVazio},
        {ACC(GetTpJornada), {U(VD, "BDTIPOJORNADA", -3)}, "-1", SemVazio},
        // Stored from 0: -1 is blank; 0 to 3 are the layout's 1 to 4.
        {ACC(GetTpRegJor), {U(VD, "BDREGJORTRAB", 3)}, "4", "1"},
        {ACC(GetTpRegJor), {U(VD, "BDREGJORTRAB", 4)}, "99", SemVazio},
        {ACC(GetTpRegJor), {U(VD, "BDREGJORTRAB", -1)}, "-1", SemVazio},
        {ACC(GetTpRegPrev), {U(FGTS, "BDREGPREV", 2)}, "3", "1"},
        {ACC(GetTpRegPrev), {U(FGTS, "BDREGPREV", 3)}, "99", SemVazio},
        {ACC(GetTpRegPrev), {U(FGTS, "BDREGPREV", -2)}, "-1", SemVazio},
        {ACC(GetVinculoEmpregatico), {U(ADMREF, "BDVINCEMPCOL", 18)}, "18", "0"},
        {ACC(GetVinculoEmpregatico), {U(ADMREF, "BDVINCEMPCOL", 19)}, "99", SemVazio},
        {ACC(GetVinculoEmpregatico), {U(ADMREF, "BDVINCEMPCOL", -1)}, "-1", SemVazio},
        {ACC(GetTipoAdm), {U(ADM, "BDTIPOADMCOL", 1)}, "1", "-1"},
        {ACC(GetTipoAdm), {U(ADM, "BDTIPOADMCOL", 7)}, "7", SemVazio},
        {ACC(GetTipoAdm), {U(ADM, "BDTIPOADMCOL", 0)}, "-1", SemVazio},
        {ACC(GetTipoAdm), {U(ADM, "BDTIPOADMCOL", 8)}, "99", SemVazio},
        {ACC(GetTipoCol), {U(C2, "BDTIPOCOL", 0)}, "1", "-1"},
        {ACC(GetTipoCol), {U(C2, "BDTIPOCOL", 4)}, "5", SemVazio},
        {ACC(GetTipoCol), {U(C2, "BDTIPOCOL", 5)}, "6", SemVazio},
        {ACC(GetTipoCol), {U(C2, "BDTIPOCOL", -2)}, "-2", SemVazio},
        {ACC(GetTipoContrato), {U(PART, "BDCODTIPOCONTRATO", 5)}, "5", "0"},
        {ACC(GetTipoContrato), {U(PART, "BDCODTIPOCONTRATO", 6)}, "99", SemVazio},
        {ACC(GetTipoContrato), {U(PART, "BDCODTIPOCONTRATO", -1)}, "-1", SemVazio},
        {ACC(GetEstCiv), {U(CAD, "BDESTCIVCOL", 0)}, "1", "1"},
        {ACC(GetEstCiv), {U(CAD, "BDESTCIVCOL", 1)}, "2", SemVazio},
        {ACC(GetEstCiv), {U(CAD, "BDESTCIVCOL", 2)}, "3", SemVazio},
        {ACC(GetEstCiv), {U(CAD, "BDESTCIVCOL", 3)}, "5", SemVazio},
        {ACC(GetEstCiv), {U(CAD, "BDESTCIVCOL", 4)}, "4", SemVazio},
        {ACC(GetEstCiv), {U(CAD, "BDESTCIVCOL", 5)}, "1", SemVazio},
        {ACC(GetEstCiv), {U(CAD, "BDESTCIVCOL", 6)}, "0", SemVazio},
        {ACC(GetQualificacao), {U(COL, "BDSTATUSQC", 2)}, "2", "0"},
        {ACC(GetQualificacao), {U(COL, "BDSTATUSQC", 1)}, "0", SemVazio},
        {ACC(GetQualificacao), {U(COL, "BDSTATUSQC", 4)}, "0", SemVazio},
        {ACC(GetUndSalFixo), {U(C2, "BDTIPOCOL", 0)}, "5", "0"},
        {ACC(GetUndSalFixo), {U(C2, "BDTIPOCOL", 0), U(C2, "BDAULISTA", "TRUE")}, "1", SemVazio},
        {ACC(GetUndSalFixo), {U(C2, "BDTIPOCOL", 1)}, "2", SemVazio},
        {ACC(GetUndSalFixo), {U(C2, "BDTIPOCOL", 2)}, "1", SemVazio},
        {ACC(GetUndSalFixo), {U(C2, "BDTIPOCOL", 3)}, "7", SemVazio},
        {ACC(GetUndSalFixo), {U(C2, "BDTIPOCOL", 4)}, "8", SemVazio},
        {ACC(GetUndSalFixo), {U(C2, "BDTIPOCOL", 5)}, "0", SemVazio},
        {ACC(GetTmpParc), {U(C2, "BDREGIMEPARCIALCOL", "TRUE"), U(C2, "BDHORASSEMANAISCOL", 26)}, "3", "0"},
        {ACC(GetTmpParc), {U(C2, "BDREGIMEPARCIALCOL", "TRUE"), U(C2, "BDHORASSEMANAISCOL", 27)}, "2", SemVazio},
        {ACC(GetTmpParc), {U(C2, "BDREGIMEPARCIALCOL", "TRUE"), U(C2, "BDHORASSEMANAISCOL", 30)}, "2", SemVazio},
        {ACC(GetTmpParc), {U(C2, "BDREGIMEPARCIALCOL", "TRUE"), U(C2, "BDHORASSEMANAISCOL", 31)}, "0", SemVazio},
        {ACC(GetTmpParc), {U(C2, "BDREGIMEPARCIALCOL", "FALSE"), U(C2, "BDHORASSEMANAISCOL", 20)}, "0", SemVazio},
        {ACC(GetOpcFGTS), {U(FGTS, "BDDATAOPCAOFGTSCOL", D(2024, 2, 1))}, "1", "2"},
        // The weekday only for a weekly schedule (type 1); Sunday is 7.
        {ACC(GetDia), {U(VD, "BDTIPOJORNADA", 1)}, "7", SemVazio},
        {ACC(GetDia), {U(VD, "BDTIPOJORNADA", 1), U(QHDIAS, "BDDIASEMQH", 7, cDomingoDSR)}, "1", SemVazio},
        {ACC(GetDia), {U(VD, "BDTIPOJORNADA", 2)}, "8", SemVazio},
        {ACC(GetTpRegTrab), {U(FGTS, "BDREGIMETRAB", 2)}, "2", "1"},
        {ACC(GetTpRegTrab), {U(FGTS, "BDREGIMETRAB", 0), U(FGTS, "BDCATEGORIAESOCIAL", 108)}, "1", SemVazio},
        {ACC(GetTpRegTrab), {U(FGTS, "BDREGIMETRAB", 0), U(FGTS, "BDCATEGORIAESOCIAL", 111)}, "1", SemVazio},
        {ACC(GetTpRegTrab), {U(FGTS, "BDREGIMETRAB", 0), U(FGTS, "BDCATEGORIAESOCIAL", 109)}, "0", SemVazio},
        {ACC(GetTpRegTrab), {U(FGTS, "BDREGIMETRAB", 0), U(FGTS, "BDCATEGORIAESOCIAL", 100)}, "0", SemVazio},
        {ACC(GetTpRegTrab),
         {U(FGTS, "BDREGIMETRAB", Variant::Null()), U(FGTS, "BDCATEGORIAESOCIAL", 301)},
         "-1",
         SemVazio},
        {ACC(GetTpPlanRP), {U(FGTS, "BDPLANOSEGREGACAO", 2)}, "1", "-1"},
        {ACC(GetSexo), {U(CAD, "BDSEXOCOL", 1)}, "M", "Branco"},
        {ACC(GetSexo), {U(CAD, "BDSEXOCOL", 0)}, "F", SemVazio},
        {ACC(GetSexo), {U(CAD, "BDSEXOCOL", 2)}, "Invalido", SemVazio},
        {ACC(GetSexo), {U(CAD, "BDSEXOCOL", -1)}, "Branco", SemVazio},
        {ACC(GetIndHorarioNoturno), {U(VD, "BDINDHORARIONOT", 1)}, "S", ""},
        {ACC(GetIndHorarioNoturno), {U(VD, "BDINDHORARIONOT", 2)}, "N", SemVazio},
        {ACC(GetIndHorarioNoturno), {U(VD, "BDINDHORARIONOT", 0)}, "", SemVazio},
        {ACC(GetIndHorarioNoturno), {U(VD, "BDINDHORARIONOT", -1)}, "Branco", SemVazio},
        {ACC(GetIndHorarioNoturno), {U(VD, "BDINDHORARIONOT", 3)}, "Invalido", SemVazio},
        {ACC(GetInfoCota), {U(FIS, "BDCOTADEF", "TRUE")}, "S", ""},
        {ACC(GetInfoCota), {U(FIS, "BDCOTADEF", "FALSE")}, "N", SemVazio},
        {ACC(GetInfoCota), {U(FIS, "BDCOTADEF", "2")}, "S", SemVazio},
        {ACC(GetInfoCota), {U(FIS, "BDCOTADEF", "-1")}, "Branco", SemVazio},
        {ACC(GetInfoCota), {U(FIS, "BDCOTADEF", "3")}, "Invalido", SemVazio},
        {ACC(GetGrauInstr), {U(CAD, "BDGRAUINSTCOL", "1")}, "02", "01"},
        {ACC(GetGrauInstr), {U(CAD, "BDGRAUINSTCOL", "0")}, "01", SemVazio},
        {ACC(GetGrauInstr), {U(CAD, "BDGRAUINSTCOL", "X")}, "01", SemVazio},
        {ACC(GetGrauInstr), {U(CAD, "BDGRAUINSTCOL", "8")}, "09", SemVazio},
        {ACC(GetGrauInstr), {U(CAD, "BDGRAUINSTCOL", "9")}, "11", SemVazio},
        {ACC(GetGrauInstr), {U(CAD, "BDGRAUINSTCOL", "10")}, "12", SemVazio},
        {ACC(GetGrauInstr), {U(CAD, "BDGRAUINSTCOL", "11")}, "10", SemVazio},
        {ACC(GetGrauInstr), {U(CAD, "BDGRAUINSTCOL", "12")}, "13", SemVazio},
        {ACC(GetGrauInstr), {U(CAD, "BDGRAUINSTCOL", "13")}, "99", SemVazio},
        {ACC(GetGrauInstr), {U(CAD, "BDGRAUINSTCOL", "-1")}, "-1", SemVazio},
    });
}

// Codes sent as text and flags sent as "S" or "N". Several accessors replace a missing value with
// a fixed one, as "S/N" for a house number that is null or blank, while others must stay empty, so
// the expected empty value has to be looked up per accessor.
TEST_F(AcessoresAdmissao, CodigosEmTextoEIndicadores) {
    // An explicit null for rows whose value case itself needs a missing column. In the
    // GetPaisNascto row the birth country is null and the nationality supplies "063"; with both
    // null the result is "".
    const Variant N = Variant::Null();
    // In GetObsContrato a line feed becomes a space and a carriage return is dropped, so "LINHA
    // 1\r\nLINHA 2\rFIM" reads "LINHA 1 LINHA 2FIM", and 300 characters are cut to 255. GetCadIni
    // compares with 2018-03-01, the day before giving "S". A transfer date of 2018-01-10 also
    // gives "S" for admission types 3 and 5, but "N" for 2 and 6.
    Verificar({
        {ACC(GetCodMotAfast), Afastado(EncodeDate(2024, 1, 20), 1), "01", "", Afastado(EncodeDate(2024, 1, 20), 0)},
        // Nationality from BDCODPAIS, the country of birth from BDCODPAISNAS.
        {ACC(GetPaisNac), {U(HIST, "BDCODPAIS", 63)}, "063", ""},
        {ACC(GetPaisNascto), {U(HIST, "BDCODPAISNAS", 63)}, "063", "105"},
        // Without a country of birth, the country of nationality's code.
        {ACC(GetPaisNascto),
         {U(HIST, "BDCODPAIS", 63), U(HIST, "BDCODPAISNAS", N)},
         "063",
         "",
         {U(HIST, "BDCODPAIS", N), U(HIST, "BDCODPAISNAS", N)}},
        {ACC(GetPaisResid), {U(CAD, "BDCODPAISRES", 63)}, "063", ""},
        {ACC(GetNrLogradBRA), {U(CAD, "BDNUMCOL", "12A")}, "12A", "S/N"},
        {ACC(GetNrLogradBRA), {U(CAD, "BDNUMCOL", " ")}, "S/N", SemVazio},
        {ACC(GetNrLogradEXT), {U(CAD, "BDNUMCOL", "12A")}, "12A", "S/N"},
        {ACC(GetObsContrato), {U(ADMREF, "BDOBSCONTRATO", "LINHA 1\r\nLINHA 2\rFIM")}, "LINHA 1 LINHA 2FIM", ""},
        {ACC(GetObsContrato), {U(ADMREF, "BDOBSCONTRATO", std::string(300, 'x'))}, std::string(255, 'x'), SemVazio},
        {ACC(GetAlvaraJudicial), {U(ADM, "BDALVARACOL", "TRUE")}, "V", "F"},
        {ACC(GetAlvaraJudicial), {U(ADM, "BDALVARACOL", "FALSE")}, "F", SemVazio},
        {ACC(GetCasadoBr), {U(CAD, "BDCASADOBR", "TRUE")}, "S", "N"},
        {ACC(GetFilhosBr), {U(CAD, "BDFILHOSBR", "TRUE")}, "S", "N"},
        {ACC(GetDefAuditiva), {U(FIS, "BDDEFAUD", "TRUE")}, "S", "N"},
        {ACC(GetDefFisica), {U(FIS, "BDDEFFIS", "TRUE")}, "S", "N"},
        {ACC(GetDefIntelectual), {U(FIS, "BDDEFINT", "TRUE")}, "S", "N"},
        {ACC(GetDefMental), {U(FIS, "BDDEFMEN", "TRUE")}, "S", "N"},
        {ACC(GetDefVisual), {U(FIS, "BDDEFVIS", "TRUE")}, "S", "N"},
        {ACC(GetReabReadap), {U(FIS, "BDREAB", "TRUE")}, "S", "N"},
        // Blank only when every one of the six is "N".
        {ACC(GetDefEmBranco), {U(FIS, "BDDEFAUD", "TRUE")}, "F", "V"},
        {ACC(GetDefEmBranco), {U(FIS, "BDDEFFIS", "TRUE")}, "F", SemVazio},
        {ACC(GetDefEmBranco), {U(FIS, "BDDEFINT", "TRUE")}, "F", SemVazio},
        {ACC(GetDefEmBranco), {U(FIS, "BDDEFMEN", "TRUE")}, "F", SemVazio},
        {ACC(GetDefEmBranco), {U(FIS, "BDDEFVIS", "TRUE")}, "F", SemVazio},
        {ACC(GetDefEmBranco), {U(FIS, "BDREAB", "TRUE")}, "F", SemVazio},
        {ACC(GetIndPriEmpr), {U(ADM, "BDTIPOADMCOL", 1)}, "S", "N"},
        {ACC(GetIndPriEmpr), {U(ADM, "BDTIPOADMCOL", 2)}, "N", SemVazio},
        {ACC(GetIndTetoRGPS), {U(FGTS, "BDTETORGPS", 1)}, "S", "N"},
        {ACC(GetIndTetoRGPS), {U(FGTS, "BDTETORGPS", 2)}, "N", SemVazio},
        {ACC(GetIndAbonoPerm), {U(FGTS, "BDABONOPERMANENCIA", 1)}, "S", "N"},
        {ACC(GetIndAbonoPerm), {U(FGTS, "BDABONOPERMANENCIA", 2)}, "N", SemVazio},
        {ACC(GetTrabAposent), {U(HIST, "BDDTAPOSENT", D(2020, 1, 2))}, "S", "N"},
        // The assurance clause only for a fixed term (contract types 2 to 5).
        {ACC(GetClauAsseg), {U(PART, "BDCODTIPOCONTRATO", 2)}, "S", "N"},
        {ACC(GetClauAsseg), {U(PART, "BDCODTIPOCONTRATO", 3)}, "N", SemVazio},
        {ACC(GetClauAsseg), {U(PART, "BDCODTIPOCONTRATO", 1)}, "N", SemVazio},
        {ACC(GetAcumCargo), {U(VD, "BDACUMCARGO", 1)}, "S", ""},
        {ACC(GetAcumCargo), {U(VD, "BDACUMCARGO", 2)}, "N", SemVazio},
        {ACC(GetAcumCargo), {U(VD, "BDACUMCARGO", 0)}, "", SemVazio},
        // Admitted before the non-periodic start (2018-03-01): an initial registration.
        {ACC(GetCadIni), {U(COL, "BDDATAADMCOL", D(2018, 2, 28))}, "S", SemVazio},
        {ACC(GetCadIni), {U(COL, "BDDATAADMCOL", D(2018, 3, 1))}, "N", SemVazio},
        {ACC(GetCadIni), {U(PART, "BDDATATRFCOL", D(2018, 1, 10)), U(ADM, "BDTIPOADMCOL", 3)}, "S", SemVazio},
        {ACC(GetCadIni), {U(PART, "BDDATATRFCOL", D(2018, 1, 10)), U(ADM, "BDTIPOADMCOL", 5)}, "S", SemVazio},
        {ACC(GetCadIni), {U(PART, "BDDATATRFCOL", D(2018, 1, 10)), U(ADM, "BDTIPOADMCOL", 2)}, "N", SemVazio},
        {ACC(GetCadIni), {U(PART, "BDDATATRFCOL", D(2018, 1, 10)), U(ADM, "BDTIPOADMCOL", 6)}, "N", SemVazio},
        {ACC(GetNmSoc), {U(FIS, "BDGERARNMSOCIAL", "TRUE"), U(FIS, "BDNMSOCIAL", "ALEX")}, "ALEX", ""},
        {ACC(GetNmSoc), {U(FIS, "BDGERARNMSOCIAL", "FALSE"), U(FIS, "BDNMSOCIAL", "ALEX")}, "", SemVazio},
        {ACC(GetGerarNmSoc), {U(FIS, "BDGERARNMSOCIAL", "TRUE")}, "V", "F"},
        {ACC(GetMatricAnt), {U(ADM, "BDFICHAREGANT", "F-9")}, "F-9", ""},
        {ACC(GetMatricAnt), {U(ADM, "BDFICHAREGANT", "F-9"), U(ADM, "BDNAOTEMMATRICULA", "TRUE")}, "", SemVazio},
        {ACC(GetMatricAnt), {U(ADM, "BDFICHAREGANT", "F-9"), U(ADM, "BDTIPOADMCOL", 7)}, "", SemVazio},
    });
}

// Values that come from a rule over several columns or from a search for a matching row. The
// GetNaoExiste accessors report a code that is filled in but has no row in its register: country
// 63 gives "F" and country 64 gives "V".
TEST_F(AcessoresAdmissao, OutrosValoresDoColaborador) {
    // Used for one rule: job 11 is not registered, yet GetNaoExisteFuncao gives "F" when the
    // worker has no job plan, whereas with the plan present it gives "V".
    const Variant N = Variant::Null();
    // GetDtBase and GetDtBaseDia split one text into month, the last two digits, and day, the
    // digits before them: "1511" is month 11 and day 15, "905" is day 9. With one or two
    // characters there is no full date and the result is 0. GetMaior counts to 2024-02-29, so a
    // birth on 2006-02-28 gives "V" and one on 2006-03-01 gives "F".
    Verificar({
        {ACC(GetAulista), {U(C2, "BDTIPOCOL", 0), U(C2, "BDAULISTA", "TRUE")}, "V", "F"},
        {ACC(GetAulista), {U(C2, "BDTIPOCOL", 0), U(C2, "BDAULISTA", "FALSE")}, "F", SemVazio},
        {ACC(GetAulista), {U(C2, "BDTIPOCOL", 1), U(C2, "BDAULISTA", "TRUE")}, "F", SemVazio},
        {ACC(GetPlanoValido), {U("KRH_BASE_TEMPVINC", "BDCODPLAFUC", 1, "BDCODEMP = 1")}, "V", "F"},
        {ACC(GetPlanoValido), {U("KRH_BASE_TEMPVINC", "BDCODPLAFUC", 2, "BDCODEMP = 1")}, "F", SemVazio},
        // 18 on the last day of the event's month (2024-02-29).
        {ACC(GetMaior), {U(COL, "BDDATANASCCOL", D(2006, 2, 28))}, "V", "F"},
        {ACC(GetMaior), {U(COL, "BDDATANASCCOL", D(2006, 3, 1))}, "F", SemVazio},
        {ACC(GetMoraExterior), {U(CAD, "BDCODPAISRES", 63)}, "V", "F"},
        {ACC(GetMoraExterior), {U(CAD, "BDCODPAISRES", 30)}, "F", SemVazio},
        {ACC(GetMoraExterior), {U(CAD, "BDCODPAISRES", 70)}, "F", SemVazio},
        {ACC(GetResidenciaExterior), {U(CAD, "BDCODPAISRES", 63)}, "V", "F"},
        {ACC(GetEstaAfastado), Afastado(EncodeDate(2024, 1, 20), 1), "V", "F", Afastado(EncodeDate(2024, 1, 20), 0)},
        {ACC(GetEstaAfastado), DeFerias(), "V", SemVazio},
        // A count typed by hand with no dependant in the registration.
        {ACC(GetContManualDepIR), {U(C3, "BDNRODEPIRCOL", 2)}, "V", "F"},
        {ACC(GetContManualDepIR), ComDependente() + std::vector<TPasso>{U(C3, "BDNRODEPIRCOL", 2)}, "F", SemVazio},
        {ACC(GetContManualDepSF), {U(C2, "BDNRODEPSALFAMCOL", 1)}, "V", "F"},
        {ACC(GetContManualDepSF), ComDependente() + std::vector<TPasso>{U(C2, "BDNRODEPSALFAMCOL", 1)}, "F", SemVazio},
        {ACC(GetTemProcessoRT), {U(ADM, "BDNUMEROPROCESSORT", "PRT-1")}, "V", "F"},
        {ACC(GetTemProcessoRT), {U(ADM, "BDNUMEROPROCESSORT", " ")}, "F", SemVazio},
        {ACC(GetQtdHrsSem), {U(C2, "BDHORASSEMANAISCOL", 40)}, "40.00", "0.00"},
        // A reduction running on the event date cuts the hours of the pay types 0, 2, 3, 4.
        {ACC(GetQtdHrsSem), Reducao("2024-06-30") + std::vector<TPasso>{U(C2, "BDTIPOCOL", 0)}, "33.00", SemVazio},
        {ACC(GetQtdHrsSem), Reducao("2024-06-30") + std::vector<TPasso>{U(C2, "BDTIPOCOL", 2)}, "33.00", SemVazio},
        {ACC(GetQtdHrsSem), Reducao("2024-06-30") + std::vector<TPasso>{U(C2, "BDTIPOCOL", 1)}, "44.00", SemVazio},
        {ACC(GetQtdHrsSem), Reducao("2024-02-01") + std::vector<TPasso>{U(C2, "BDTIPOCOL", 0)}, "44.00", SemVazio},
        {ACD(GetDtFimPrazo), {U(ADM, "BDDATAFIMPRAZO1COL", D(2024, 3, 1))}, "2024-03-01", "0"},
        {ACD(GetDtFimPrazoProrr), {U(ADM, "BDDATAFIMPRAZO2COL", D(2024, 4, 30))}, "2024-04-30", "0"},
        // Only the temporary (106) and youth (107, 108) contracts have a term here.
        {ACD(GetDtTerm), {U(ADM, "BDDATAFIMPRAZO1COL", D(2024, 3, 1))}, "0", SemVazio},
        {ACC(GetDtBase), {U(STREF, "BDDATBASEST", "0105", cSindicato)}, "5", "0"},
        {ACC(GetDtBase), {U(STREF, "BDDATBASEST", "105", cSindicato)}, "5", SemVazio},
        {ACC(GetDtBase), {U(STREF, "BDDATBASEST", "1511", cSindicato)}, "11", SemVazio},
        {ACC(GetDtBase), {U(STREF, "BDDATBASEST", "5", cSindicato)}, "0", SemVazio},
        {ACC(GetDtBase), {U(STREF, "BDDATBASEST", "15XX", cSindicato)}, "0", SemVazio},
        {ACC(GetDtBaseDia), {U(STREF, "BDDATBASEST", "0105", cSindicato)}, "1", "0"},
        {ACC(GetDtBaseDia), {U(STREF, "BDDATBASEST", "905", cSindicato)}, "9", SemVazio},
        {ACC(GetDtBaseDia), {U(STREF, "BDDATBASEST", "1511", cSindicato)}, "15", SemVazio},
        {ACC(GetDtBaseDia), {U(STREF, "BDDATBASEST", "15", cSindicato)}, "0", SemVazio},
        {ACC(isMenorAprendiz), {U(FGTS, "BDCATEGORIAESOCIAL", 103)}, "V", "F"},
        {ACC(isMenorAprendiz), {U(FGTS, "BDCATEGORIAESOCIAL", 101)}, "F", SemVazio},
        {ACC(GetNaoExisteCatESocial), {U(FGTS, "BDCATEGORIAESOCIAL", 101)}, "F", "V"},
        {ACC(GetNaoExisteCatESocial), {U(FGTS, "BDCATEGORIAESOCIAL", 999)}, "V", SemVazio},
        {ACC(GetNaoExisteMotivoESocial),
         Afastado(EncodeDate(2024, 1, 20), 77) +
             std::vector<TPasso>{S("insert into KRH_BASE_TMOTESOCIAL_SIT (BDCODMOTESSIT) values (77)",
                                   "delete from KRH_BASE_TMOTESOCIAL_SIT")},
         "F", SemVazio},
        {ACC(GetNaoExisteMotivoESocial), Afastado(EncodeDate(2024, 1, 20), 77), "V", SemVazio},
        {ACC(GetNaoExisteTipoDNP), ComDependente(), "F", SemVazio},
        {ACC(GetNaoExisteTipoDNP), ComDependente() + std::vector<TPasso>{U(DEP, "BDPARENESCODPN", 9)}, "V", SemVazio},
        {ACC(GetNaoExisteProcesso), {U(ADMREF, "BDCODPROCESSO", 5)}, "F", SemVazio},
        {ACC(GetNaoExisteProcesso), {U(ADMREF, "BDCODPROCESSO", 6)}, "V", SemVazio},
        {ACC(GetNaoExisteFuncao), {U(VD, "BDCODTFUC", 11)}, "V", "F"},
        {ACC(GetNaoExisteFuncao), {U(VD, "BDCODTFUC", 10)}, "F", SemVazio},
        {ACC(GetNaoExisteFuncao), {U(VD, "BDCODTFUC", 11), U(VD, "BDCODPLAFUC", N)}, "F", SemVazio},
        {ACC(GetNaoExistePaisOrigem), {U(HIST, "BDCODPAIS", 63)}, "F", SemVazio},
        {ACC(GetNaoExistePaisOrigem), {U(HIST, "BDCODPAIS", 64)}, "V", SemVazio},
        {ACC(GetNaoExistePaisResid), {U(CAD, "BDCODPAISRES", 63)}, "F", SemVazio},
        {ACC(GetNaoExistePaisResid), {U(CAD, "BDCODPAISRES", 64)}, "V", SemVazio},
        {ACC(GetNaoExistePaisNasc), {U(HIST, "BDCODPAISNAS", 63)}, "F", SemVazio},
        {ACC(GetNaoExistePaisNasc), {U(HIST, "BDCODPAISNAS", 64)}, "V", SemVazio},
        {ACC(GetExisteRescisao), Desligado(), "V", SemVazio},
        {ACC(GetExisteRescisao), {}, "F", SemVazio},
        {ACC(GetCidadeEnd), {U(CAD, "BDCODCID", 1)}, "1", "0"},
        {ACC(isMotirista), {U(TFUC, "BDCODCBO", 252105, cCargo)}, "F", "F"},
    });
    // Each driver's CBO of the list.
    std::vector<TCaso> wMotoristas;
    // The occupation code is the one thing that differs between these rows, so they are generated
    // from the list. The opposite case, an occupation that is not a driver's, stands at the end of
    // the table above.
    for (int c : {782305, 782310, 782315, 782320, 782405, 782410, 782415, 782505, 782510, 782515, 519110, 519115})
        wMotoristas.push_back({ACC(isMotirista), {U(TFUC, "BDCODCBO", c, cCargo)}, "V", SemVazio});
    // A separate call, so the row number in a trace counts from the first code of this list.
    Verificar(wMotoristas);
}

// The fixture's worker has no dependant, so the rows bring one with ComDependente. In the empty
// case the inserts are dropped and the accessors must answer for a worker without dependants: "0"
// for codes and dates, "" for texts.
TEST_F(AcessoresAdmissao, DependenteAtual) {
    // GetGrauParentesco accepts kinships up to 11: 12 gives 99 and -1 gives -1. The kinship is
    // changed by a step after the insert, since the helper itself stores kinship 1, which GetTpDep
    // turns into the type "03".
    Verificar({
        {ACC(GetCodDep), ComDependente(), "1", "0"},
        {ACC(GetCPFDep), ComDependente(), CpfValido(71, false), ""},
        {ACD(GetDtNasctoDep), ComDependente(EncodeDate(2016, 7, 8)), "2016-07-08", "0"},
        {ACC(GetNmDep), ComDependente(), "ANA", ""},
        {ACC(GetDescricaoDependencia), ComDependente() + std::vector<TPasso>{U(DEP, "BDDESCRDEPDPN", "ENTEADA")},
         "ENTEADA", SemVazio},
        {ACC(GetTpDep), ComDependente(), "03", ""},
        {ACC(GetGrauParentesco), ComDependente() + std::vector<TPasso>{U(DEP, "BDPARENESCODPN", 11)}, "11", "0"},
        {ACC(GetGrauParentesco), ComDependente() + std::vector<TPasso>{U(DEP, "BDPARENESCODPN", 12)}, "99", SemVazio},
        {ACC(GetGrauParentesco), ComDependente() + std::vector<TPasso>{U(DEP, "BDPARENESCODPN", -1)}, "-1", SemVazio},
        {ACC(GetIncTrab), ComDependente() + std::vector<TPasso>{U(DEPREF, "BDINVALIDODPN", "TRUE")}, "S", SemVazio},
        {ACC(GetIncTrab), ComDependente(), "N", SemVazio},
    });
}

// Accessors that read the current row of the schedule query. Opening the queries leaves it on the
// first row, the lowest weekday. On the fixture that is Sunday, 0; once Sunday is stored as 7,
// Monday comes first and GetDiaSemana gives 1.
TEST_F(AcessoresAdmissao, QuadroDeHorarioAtual) {
    // The two Sunday conditions are not interchangeable. The step on BDDIASEMQH uses cDomingoDSR
    // and the step on BDTIPODSR uses cDomingo, so that neither condition reads the column it
    // changes.
    Verificar({
        {ACC(GetCodigoEscala), {U(VD, "BDCODQH", 1)}, "1", "0"},
        {ACC(GetDescEscala), {U(QH, "BDDESCQH", "ADMINISTRATIVO", cQuadro)}, "ADMINISTRATIVO", ""},
        // The first row is the lowest weekday of the schedule.
        {ACC(GetDiaSemana), {U(QHDIAS, "BDDIASEMQH", 7, cDomingoDSR)}, "1", SemVazio},
        {ACC(GetDiaSemana), {}, "0", SemVazio},
        {ACC(GetTipoDSR), {U(QHDIAS, "BDTIPODSR", 2, cDomingo)}, "2", "0"},
    });
}

// Values that no registration holds: constant results.
TEST_F(AcessoresAdmissao, ValoresQueOSistemaNaoGuarda) {
    // The const reference makes the compiler confirm that these accessors are const. No step
    // changes the data here, because the results do not depend on them.
    const TevtAdmissaoDorva& g = *FGerador;
    EXPECT_EQ(g.GetCodCarreira(), "");
    EXPECT_EQ(g.GetObservacaoVinc(), "");
    EXPECT_EQ(g.GetCodInstituicao(), 0);
    EXPECT_EQ(g.GetCodTrabSubst(), 0);
    EXPECT_EQ(g.GetMotivoContr(), 0);
    EXPECT_EQ(g.GetDtIngrCarr(), 0);
    for (bool b :
         {g.GetContratoApren(), g.GetContratoTemp(), g.GetConfirmaTpDep(), g.GetEntFinsLucrativos(),
          g.GetSalarioMaiorFaixa(), g.GetTpInclContratacao(), g.GetTpInclContrEstudo(), g.GetTpInclContrLocais()})
        EXPECT_FALSE(b);
}

// Checks of a code by itself, without data of the worker. For a municipality a positive number is
// enough in these cases, 1 included, so a pass does not mean that the municipality exists.
TEST_F(AcessoresAdmissao, ConferenciaDeCodigosDeMunicipioPaisELogradouro) {
    const TevtAdmissaoDorva& g = *FGerador;
    EXPECT_TRUE(g.GetCodMunicipioEsocOk(3550308));
    EXPECT_TRUE(g.GetCodMunicipioEsocOk(1));
    EXPECT_FALSE(g.GetCodMunicipioEsocOk(0));
    EXPECT_FALSE(g.GetCodMunicipioEsocOk(-5));
    EXPECT_TRUE(g.GetCodPaisTabEsocOk(105));
    EXPECT_FALSE(g.GetCodPaisTabEsocOk(0));
    EXPECT_FALSE(g.GetCodPaisTabEsocOk(-1));
    // A row is a street-type code and whether it is accepted. The code doubles as the trace, so a
    // failure names the entry that caused it.
    struct TCasoLogr {
        const char* Codigo;
        bool Valido;
    };
    // The code must match exactly. "R I" and "V-E" are valid with their space and hyphen, while
    // "r", "R " and "RUA" are not: neither case nor trailing blanks are forgiven, and the full
    // word is no code.
    const std::vector<TCasoLogr> wCasos = {
        {"R", true},   {"AV", true}, {"A", true},    {"ZIG", true}, {"R I", true}, {"V-E", true},  {"TV", true},
        {"EST", true}, {"r", false}, {"RUA", false}, {"", false},   {"R ", false}, {"AVN", false},
    };
    for (const TCasoLogr& c : wCasos) {
        SCOPED_TRACE(c.Codigo);
        EXPECT_EQ(g.GetCodLogTabEsocOk(c.Codigo), c.Valido);
    }
    // Pins the size of the list, so that an entry lost or added by accident shows up even when the
    // codes tried above still pass. A deliberate change of the list has to change this number too.
    EXPECT_EQ(Logradouro().size(), 178u);
    // Every code once, so that no entry hides another.
    for (size_t i = 0; i < Logradouro().size(); ++i)
        for (size_t j = i + 1; j < Logradouro().size(); ++j) EXPECT_NE(Logradouro()[i].first, Logradouro()[j].first);
}

// The birthplace from the run's list of the company's contracts: read once per company,
// so that a change within the run is not seen until the run starts again.
TEST_F(AcessoresAdmissao, CidadeDeNascimentoDaListaDeContratosDaRodada) {
    // The generator is changed step by step and never opens its queries again here. What moves the
    // result is the company and worker code set on it and the state of the run's cache.
    TevtAdmissaoDorva& g = *FGerador;
    EXPECT_EQ(g.GetCidadeNasc(), 0);  // the fixture's worker has no birthplace
    // Changes the database behind a list that the reading above has already loaded, which is what
    // makes the next check meaningful.
    ExecutarSQL("update KRH_EMP_TCOLCON set BDCODCIDNASC = 1 where " + std::string(cDoColaborador));
    EXPECT_EQ(g.GetCidadeNasc(), 0);  // the list of this run
    // Starting a new run makes the cache read the company's contracts again. Code that changes
    // contracts during a run has to do the same before it can see the change.
    g.GetDadosCache()->NovaRodada();
    EXPECT_EQ(g.GetCidadeNasc(), 1);
    // Without a worker code of its own, the worker row's.
    g.SetCodigoColaborador(0);
    // With code 0, as in a run over the whole company, the worker comes from the current row of
    // the opened query, here worker 1 again.
    EXPECT_EQ(g.GetCidadeNasc(), 1);
    // A contract the list does not hold.
    g.SetCodigoColaborador(2);
    // A worker missing from the list must give 0 and not the city found by the call before.
    EXPECT_EQ(g.GetCidadeNasc(), 0);
    // Another company's list.
    Empresa(2).Referencia(201801).Criar();
    // The same worker code 1 in another company. If the list were looked up by worker alone, the
    // result would not show which company it came from; the cache's company number is therefore
    // checked as well below.
    AdmissaoTeste(2, 1).Criar();
    ExecutarSQL("update KRH_EMP_TCOLCON set BDCODCIDNASC = 1 where BDCODEMP = 2 and BDCODCOL = 1");
    // Changing the company is enough to have the list read for it; no new run is started in
    // between.
    g.SetCodigoEmpresa(2);
    g.SetCodigoColaborador(1);
    EXPECT_EQ(g.GetCidadeNasc(), 1);
    // The cache remembers which company its list belongs to. Comparing that number with the
    // generator's company tells it when to load again.
    EXPECT_EQ(g.GetDadosCache()->wEmpresaKRH_EMP_TCOLCON, 2);
}

// The job's and the time table's error findings of their table events.
TEST_F(AcessoresAdmissao, FalhasDoCargoEDoHorario) {
    // The findings are inserted after the queries were opened, and these are not opened again.
    // Both accessors must therefore see the table as it is at the moment of the call.
    TevtAdmissaoDorva& g = *FGerador;
    // Stores one finding. The arguments follow the order of the case tables below, not the order
    // of the columns, so the Variant list arranges them anew.
    auto Achado = [](int prEvento, int prTipo, int prEmpresa, const std::string& prChave) {
        ExecutarSQL(
            "insert into KRH_ESOCIAL_INCONFORMIDADES (BDCODEMP, BDEVENTO, BDREFINC, BDCAMPO, BDCHAVECAD, BDTIPO) "
            "values (?, ?, 201801, 'CAMPO', ?, ?)",
            {Variant(prEmpresa), Variant(prEvento), Variant(prChave), Variant(prTipo)});
    };
    // Empties the table after a case. A finding left over from the matching case would make the
    // following negative cases pass or fail for the wrong reason.
    auto Limpar = [] { ExecutarSQL("delete from KRH_ESOCIAL_INCONFORMIDADES"); };
    // Job 10 of plan 1: an error of the S-1030 (event 5) with the key company.plan.job.
    struct TCasoCargo {
        // Id names the case in the trace. The other fields are what is stored, and Falha is
        // whether the job must count as faulty.
        const char* Id;
        int Evento, Tipo, Empresa;
        std::string Chave;
        bool Falha;
    };
    for (const TCasoCargo& c : std::vector<TCasoCargo>{{"erro do cargo", 5, 1, 1, "1.1.10", true},
                                                       {"aviso", 5, 2, 1, "1.1.10", false},
                                                       {"outro evento", 7, 1, 1, "1.1.10", false},
                                                       {"outra empresa", 5, 1, 2, "1.1.10", false},
                                                       {"outro cargo", 5, 1, 1, "1.1.11", false},
                                                       {"chave mais longa", 5, 1, 1, "1.1.10.1", false}}) {
        SCOPED_TRACE(c.Id);
        Achado(c.Evento, c.Tipo, c.Empresa, c.Chave);
        EXPECT_EQ(g.GetCargoCErro(), c.Falha);
        Limpar();
    }
    // The table is empty again, so the result must fall back to false and not repeat an earlier
    // answer.
    EXPECT_FALSE(g.GetCargoCErro());

    // The time table of the current schedule row (Monday: table 1 of plan 1): an error of the
    // S-1050 (event 7) whose key starts with company.plan.table.
    g.ConsultaHorarios()->Next();
    // The checks below rest on the schedule row having time table 1, which the step from Sunday to
    // Monday brings. A fatal check stops here if the fixture's week is ever arranged differently.
    ASSERT_EQ(g.ConsultaHorarios()->FN("BDCODQHH").AsInteger(), 1);
    // Unlike the job's accessor, this one returns the key it found, so a row holds an expected
    // text and "" stands for no finding.
    struct TCasoHorario {
        const char* Id;
        int Evento, Tipo, Empresa;
        std::string Chave, Esperado;
    };
    for (const TCasoHorario& c : std::vector<TCasoHorario>{{"erro do horário", 7, 1, 1, "1.1.1.3", "1.1.1.3"},
                                                           {"aviso", 7, 2, 1, "1.1.1.3", ""},
                                                           {"outro evento", 5, 1, 1, "1.1.1.3", ""},
                                                           {"outra empresa", 7, 1, 2, "1.1.1.3", ""},
                                                           {"outro plano", 7, 1, 1, "1.2.1.3", ""},
                                                           {"outro horário", 7, 1, 1, "1.1.11.3", ""},
                                                           {"sem o que segue", 7, 1, 1, "1.1.1", ""}}) {
        SCOPED_TRACE(c.Id);
        Achado(c.Evento, c.Tipo, c.Empresa, c.Chave);
        EXPECT_EQ(g.GetHorarioCErro(), c.Esperado);
        Limpar();
    }
    EXPECT_EQ(g.GetHorarioCErro(), "");
}

// The preliminary admission's row of the cache and its receipt, in the order the receipt is
// looked for: the host's, the row's, the last integrated S-2190's.
TEST_F(AcessoresAdmissao, ReciboDaAdmissaoPreliminar) {
    // The test moves through the sources from the weakest to the strongest. For the stored
    // preliminary row it also separates what the run has already read from what the database holds
    // by now.
    TevtAdmissaoDorva& g = *FGerador;
    EXPECT_EQ(g.GetNrRecInfPrefLim(), "");
    // An event file of type 23 for the same worker, with status 2 and a receipt. It is found once
    // the queries are opened again below.
    ExecutarSQL(
        "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODCOL, BDCODTIPO, BDSTATUS, BDRECIBO, "
        "BDDATARETORNO) values (800, 1, 1, 23, 2, '1.2.0000000000000000001', '2024-01-30')");
    g.SetSQLEvento();
    EXPECT_EQ(g.GetNrRecInfPrefLim(), "1.2.0000000000000000001");
    TSQLMGR* wLinha = g.GetDaoAdmPreliminar();
    ASSERT_NE(wLinha, nullptr);
    // Compares addresses and not contents: the accessor hands out the cache's own row. Moving that
    // query's cursor or closing it through one of them would affect the other.
    EXPECT_EQ(wLinha, g.GetDadosCache()->getDadosPremilinar(1, 1));
    // The preliminary-admission row's receipt comes before the event file's (read again in
    // the next run).
    ExecutarSQL(
        "insert into KRH_EMP_TCOL_ADMPREL (BDCODEMP, BDCODCOL, BDRECIBO) values (1, 1, '1.2.0000000000000000005')");
    // The stored row is already in the database, yet the cache keeps what it read for this run,
    // and the event file's receipt still answers.
    EXPECT_EQ(g.GetNrRecInfPrefLim(), "1.2.0000000000000000001");
    g.GetDadosCache()->NovaRodada();
    EXPECT_EQ(g.GetNrRecInfPrefLim(), "1.2.0000000000000000005");
    // The row stays and just loses its receipt. The result after the next run is "" and not the
    // event file's receipt, so the existence of the row is what ends the search.
    ExecutarSQL("update KRH_EMP_TCOL_ADMPREL set BDRECIBO = null");
    g.GetDadosCache()->NovaRodada();
    EXPECT_EQ(g.GetNrRecInfPrefLim(), "");  // the row has no receipt
    // The host's value is set on the generator itself. It takes effect at once, without a new run
    // or opened queries, and is readable through its accessor and through the published property.
    g.SetReciboPreliminarCad("1.2.0000000000000000009");
    EXPECT_EQ(g.GetNrRecInfPrefLim(), "1.2.0000000000000000009");
    EXPECT_EQ(g.GetReciboPreliminarCad(), "1.2.0000000000000000009");
    EXPECT_EQ(g.GetPropValue("_ReciboPreliminarCad").AsString(), "1.2.0000000000000000009");
}

// Tables and keys of the temporary contract, the service taker and the company, used by the cases
// from here on. cPrimeiroSubstituido names BDORDEM, so a step that renumbers the substituted
// workers has to find its row in another way, by CPF.
const char* const TT = "KRH_EMP_TTRABTEMP";
const char* const CPFSUBS = "KRH_EMP_TTRABTEMP_CPFSUBS";
const char* const cPrimeiroSubstituido = "BDCODEMP = 1 and BDCODCOL = 1 and BDORDEM = 1";
const char* const TCUSTOM = "KRH_BASE_TCUSTOM";
const char* const cTomador = "BDCODCENTRO = 9 and BDCODTPCC = 9";
const char* const cEmpresa = "BDCODEMP = 1";

// The worker placed with service taker 9 of plan 9 (tax unit 1) since the event month.
std::vector<TPasso> Lotado() {
    // The first statement replaces a taker 9 that is already there, so it works whether or not the
    // fixture brings one. Both undo statements empty their tables. Without the placement row of
    // month 202402 the worker has no workplace, and the accessors give "" or "0".
    return {S("update or insert into KRH_BASE_TCUSTOM (BDCODCENTRO, BDCODTPCC, BDNOMTPCC, BDCNPJTOM, BDCODLOT, "
              "BDCNPJPROP) values (9, 9, 'TOMADOR', '33.000.167/0001-01', 1, '11.222.333/0001-81') matching "
              "(BDCODCENTRO, BDCODTPCC)",
              "delete from KRH_BASE_TCUSTOM"),
            S("insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA, "
              "BDORDEM) values (1, 1, 202402, 9, 9, '2024-02-01', 2)",
              "delete from KRHF_EMP_TPREPFN")};
}

TEST_F(AcessoresAdmissao, LotacaoNoTomador) {
    // Read before the cases, because some of them change the company's registration. It is the
    // value expected where the taker's own registration does not apply.
    const std::string wCnpj = FGerador->GetNrInsc();
    // The type of a registration follows from its number of digits, so the fixture has to start
    // with a 14-digit one for the rows that expect type 1.
    ASSERT_EQ(wCnpj.size(), 14u);
    const std::string wCei = "12.345.67890/12";  // a construction work's 12-digit registration
    // GetDescComp takes the taker's name when its number has 12 digits and its tax unit is 1,
    // otherwise the company's, and cuts a name of 90 characters to 80. The last rows change the
    // company's number: 11 digits give type 2, 12 give 4, and 4 digits fit no type and give 0.
    Verificar({
        {ACC(GetCodLotacao), Lotado(), "PLANO0000090000000009", ""},
        {ACC(GetCNPJProprietario), Lotado(), "11222333000181", ""},
        {ACC(GetCodTomador), Lotado(), "9", ""},
        {ACC(GetOrdem), Lotado(), "2", "0"},
        {ACC(GetPlanoCusto), Lotado(), "9", "0"},
        {ACC(GetTipoLotacao), Lotado(), "1", "0"},
        {ACD(GetDataEntradaLotacao), Lotado(), "2024-02-01", "0"},
        // A construction work (12 digits) of tax unit 1: the work's name and registration.
        {ACC(GetDescComp), Lotado() + std::vector<TPasso>{U(TCUSTOM, "BDCNPJTOM", wCei, cTomador)}, "TOMADOR", ""},
        {ACC(GetDescComp),
         Lotado() + std::vector<TPasso>{U(TCUSTOM, "BDCNPJTOM", wCei, cTomador), U(TCUSTOM, "BDCODLOT", 2, cTomador),
                                        U("TEMPRESAS_REF", "BDNOMEMP", "EMPRESA X", cEmpresa)},
         "EMPRESA X", SemVazio},
        {ACC(GetDescComp), Lotado() + std::vector<TPasso>{U("TEMPRESAS_REF", "BDNOMEMP", "EMPRESA X", cEmpresa)},
         "EMPRESA X", SemVazio},
        {ACC(GetDescComp),
         Lotado() + std::vector<TPasso>{U(TCUSTOM, "BDCNPJTOM", wCei, cTomador),
                                        U(TCUSTOM, "BDNOMTPCC", std::string(90, 'T'), cTomador)},
         std::string(80, 'T'), SemVazio},
        {ACC(GetNrInscGeral), Lotado() + std::vector<TPasso>{U(TCUSTOM, "BDCNPJTOM", wCei, cTomador)}, "123456789012",
         ""},
        {ACC(GetNrInscGeral),
         Lotado() + std::vector<TPasso>{U(TCUSTOM, "BDCNPJTOM", wCei, cTomador), U(TCUSTOM, "BDCODLOT", 21, cTomador)},
         "123456789012", SemVazio},
        {ACC(GetNrInscGeral),
         Lotado() + std::vector<TPasso>{U(TCUSTOM, "BDCNPJTOM", wCei, cTomador), U(TCUSTOM, "BDCODLOT", 2, cTomador)},
         wCnpj, SemVazio},
        {ACC(GetNrInscGeral), Lotado(), wCnpj, SemVazio},
        {ACC(GetTpInscGeral), Lotado() + std::vector<TPasso>{U(TCUSTOM, "BDCNPJTOM", wCei, cTomador)}, "4", "0"},
        {ACC(GetTpInscGeral),
         Lotado() + std::vector<TPasso>{U(TCUSTOM, "BDCNPJTOM", wCei, cTomador), U(TCUSTOM, "BDCODLOT", 21, cTomador)},
         "1", SemVazio},
        {ACC(GetTpInscGeral), Lotado(), "1", SemVazio},
        {ACC(GetTpInscGeral), Lotado() + std::vector<TPasso>{U("TEMPRESAS", "BDCNPJEMP", "123.456.789-09", cEmpresa)},
         "2", SemVazio},
        {ACC(GetTpInscGeral), Lotado() + std::vector<TPasso>{U("TEMPRESAS", "BDCNPJEMP", wCei, cEmpresa)}, "4",
         SemVazio},
        {ACC(GetTpInscGeral), Lotado() + std::vector<TPasso>{U("TEMPRESAS", "BDCNPJEMP", "1234", cEmpresa)}, "0",
         SemVazio},
    });
    // The employer's CAEPF (a rural producer's registration) is the workplace's registration.
    FGerador->Empresa()->BDCAEPF = "123.456.789/001-23";
    // Built outside Verificar because the employer's CAEPF sits in the generator's holder and not
    // in the database, where a step could set it. The placement lasts until the end of the test.
    TAlteracoes w(Lotado());
    FGerador->SetSQLEvento();
    // The CAEPF has 14 digits, as many as a CNPJ, and the type below is still 3. The source of the
    // number decides here, not its length.
    EXPECT_EQ(FGerador->GetNrInscGeral(), "12345678900123");
    EXPECT_EQ(FGerador->GetTpInscGeral(), 3);
}

// A worker who is not a temporary one, not an apprentice and not in the youth programme:
// those contracts' accessors give their no-data values.
TEST_F(AcessoresAdmissao, SemContratosTemporarioAprendizOuJovem) {
    // Empty step lists read the fixture as it is. Most results are "" or "0", but GetTpInclContr
    // and GetTipoContratante give 1. In the youth programme rows the empty case keeps a programme
    // category and leaves out the contract; the derived nulls would have cleared the category
    // instead and tested another rule.
    Verificar({
        {ACC(GetBairroDOM), {}, "", SemVazio},
        {ACC(GetCEPDOM), {}, "", SemVazio},
        {ACC(GetCodContratante), {}, "", SemVazio},
        {ACC(GetCodMunicDOM), {}, "0", SemVazio},
        {ACC(GetComplementoDOM), {}, "", SemVazio},
        {ACC(GetCODUF), {}, "0", SemVazio},
        {ACC(GetCPFTrabSubst), {}, "", SemVazio},
        {ACC(GetDscLogradDOM), {}, "", SemVazio},
        {ACC(GetJustContr), {}, "", SemVazio},
        {ACC(GetJustProrr), {}, "", SemVazio},
        {ACC(GetNrInscESTAB), {}, "", SemVazio},
        {ACC(GetNrInscTOM), {}, "", SemVazio},
        {ACC(GetNrLogradDOM), {}, "", SemVazio},
        {ACC(GetOrdemColSubs), {}, "0", SemVazio},
        {ACC(GetTpLogradDOM), {}, "", SemVazio},
        {ACC(GetUFDOM), {}, "", SemVazio},
        {ACC(GetIRFFDepCheck), {}, "F", SemVazio},
        {ACC(GetHipLeg), {}, "0", SemVazio},
        {ACC(GetTpInclContr), {}, "1", SemVazio},
        {ACC(GetTipoContratante), {}, "1", SemVazio},
        {ACC(GetExisteTemporario), {}, "F", SemVazio},
        {ACC(GetTemCPFSubstituido), {}, "F", SemVazio},
        {ACC(GetTpInscESTAB), {}, "0", SemVazio},
        {ACC(GetTpInscTOM), {}, "0", SemVazio},
        {ACC(GetCnpjEntQual), {}, "", SemVazio},
        {ACC(GetCnpjPrat), {}, "", SemVazio},
        {ACD(GetFimContrAprend), {}, "0", SemVazio},
        {ACC(GetTpInscAprend), {}, "0", SemVazio},
        // The youth programme's contract starting on the event date gives the term.
        {ACD(GetDtFimPrazo),
         {U(FGTS, "BDCATEGORIAESOCIAL", 107),
          S("insert into KRH_EMP_TVERDE_AMARELO (BDCODEMP, BDCODCOL, BDDATAINI, BDDATAFIM) values (1, 1, "
            "'2024-02-01', '2025-01-31')",
            "delete from KRH_EMP_TVERDE_AMARELO")},
         "2025-01-31",
         "0",
         {U(FGTS, "BDCATEGORIAESOCIAL", 108)}},
        {ACD(GetDtTerm),
         {U(FGTS, "BDCATEGORIAESOCIAL", 108),
          S("insert into KRH_EMP_TVERDE_AMARELO (BDCODEMP, BDCODCOL, BDDATAINI, BDDATAFIM) values (1, 1, "
            "'2024-02-01', '2025-01-31')",
            "delete from KRH_EMP_TVERDE_AMARELO")},
         "2025-01-31",
         "0",
         {U(FGTS, "BDCATEGORIAESOCIAL", 107)}},
        // A contract of the programme starting on another day is not the event's.
        {ACD(GetDtFimPrazo),
         {U(FGTS, "BDCATEGORIAESOCIAL", 107),
          S("insert into KRH_EMP_TVERDE_AMARELO (BDCODEMP, BDCODCOL, BDDATAINI, BDDATAFIM) values (1, 1, "
            "'2024-01-15', '2025-01-31')",
            "delete from KRH_EMP_TVERDE_AMARELO")},
         "0",
         SemVazio},
    });
}

// The inherited set-up and Verificar run unchanged on a temporary contract, so the accessors that
// gave no-data values above now find rows to read.
class AcessoresTemporario : public AcessoresAdmissao {
protected:
    // The first term ends on 2024-04-30 and the extension on 2024-07-29, both after the event
    // date, and two workers are replaced. The term cases move these two dates around 2024-02-01,
    // and the substitute cases count on the order of the two CPFs.
    TAdmissaoTeste Trabalhador() const override {
        return AdmissaoTeste(1, 1).Temporario(EncodeDate(2024, 4, 30), EncodeDate(2024, 7, 29),
                                              {CpfValido(81), CpfValido(82)});
    }
};

TEST_F(AcessoresTemporario, ContratoTemporario) {
    // The company's number as it stands before the cases, expected where the taker's registration
    // does not apply.
    const std::string wCnpj = FGerador->GetNrInsc();
    const std::string wCei = "12.345.67890/12";
    // GetDtTerm gives the first term while it ends after the event date. Ending 2024-01-31 or on
    // 2024-02-01 itself, it yields to the extension, 2024-07-29. With no extension the past date
    // 2024-01-31 is kept, and with neither date the result is zero. In GetOrdemColSubs the first
    // substitute is renumbered from 1 to 5, so the one numbered 2 comes first.
    Verificar({
        {ACC(GetBairroDOM), {U(TT, "BDBAITT", "LIBERDADE")}, "LIBERDADE", ""},
        {ACC(GetCEPDOM), {U(TT, "BDCEPTT", "01503-010")}, "01503010", ""},
        {ACC(GetCodContratante), {U(TT, "BDCODTER", 7)}, "7", ""},
        {ACC(GetCodMunicDOM), {U(TT, "BDCODCID", 1)}, "3550308", "0"},
        {ACC(GetComplementoDOM), {U(TT, "BDCOMPLTT", "SALA 2")}, "SALA 2", ""},
        {ACC(GetCODUF), {U(CPFSUBS, "BDCODUF", 35, cPrimeiroSubstituido)}, "35", "0"},
        {ACC(GetCPFTrabSubst), {U(CPFSUBS, "BDCPFCOL", CpfValido(83), cPrimeiroSubstituido)}, CpfValido(83, false), ""},
        {ACC(GetDscLogradDOM), {U(TT, "BDENDTT", "DA GLÓRIA")}, "DA GLÓRIA", ""},
        {ACC(GetJustContr), {U(TT, "BDJUSTDETALHADA", "LICENÇA")}, "LICENÇA", ""},
        {ACC(GetJustProrr), {U(TT, "BDMTVPRORR", "LICENÇA MAIS LONGA")}, "LICENÇA MAIS LONGA", ""},
        {ACC(GetNrInscESTAB),
         {U("TEMPRESAS", "BDCNPJEMP", "11.222.333/0001-81", cEmpresa)},
         "11222333000181",
         SemVazio},
        {ACC(GetNrInscTOM), {U(TCUSTOM, "BDCNPJTOM", "11.222.333/0001-81", cTomador)}, "11222333000181", ""},
        {ACC(GetNrLogradDOM), {U(TT, "BDNUMENDTT", "77")}, "77", ""},
        // The rows in the order of the substitutes' numbers (found by CPF, which the case keeps).
        {ACC(GetOrdemColSubs), {U(CPFSUBS, "BDORDEM", 5, "BDCPFCOL = '" + CpfValido(81) + "'")}, "2", SemVazio},
        {ACC(GetOrdemColSubs), {}, "1", SemVazio},
        {ACC(GetTpLogradDOM), {U(TT, "BDLOGRTT", "RUA")}, "R", ""},
        {ACC(GetUFDOM), {U(TT, "BDCODCID", 1)}, "SP", ""},
        {ACC(GetIRFFDepCheck), {U(CPFSUBS, "BDDEPIRDPN", "TRUE", cPrimeiroSubstituido)}, "V", "F"},
        {ACC(GetHipLeg), {U(TT, "BDHIPLEG", 0)}, "1", "1"},
        {ACC(GetHipLeg), {U(TT, "BDHIPLEG", 2)}, "3", SemVazio},
        {ACC(GetHipLeg), {U(TT, "BDHIPLEG", 3)}, "99", SemVazio},
        {ACC(GetHipLeg), {U(TT, "BDHIPLEG", -1)}, "-1", SemVazio},
        {ACC(GetTpInclContr), {U(TT, "BDTPINCLUSCONTRAT", 2)}, "3", "1"},
        {ACC(GetTipoContratante), {U(TT, "BDTPCONTRATANTE", 1)}, "2", "1"},
        {ACC(GetExisteTemporario), {}, "V", SemVazio},
        {ACC(GetTemCPFSubstituido), {}, "V", SemVazio},
        {ACC(GetTemCPFSubstituido),
         {U(CPFSUBS, "BDCPFCOL", "", cPrimeiroSubstituido),
          U(CPFSUBS, "BDCPFCOL", Variant::Null(), "BDCODEMP = 1 and BDCODCOL = 1 and BDORDEM = 2")},
         "F",
         SemVazio},
        {ACC(GetTpInscESTAB), {U("TEMPRESAS", "BDCNPJEMP", "123.456.789-09", cEmpresa)}, "2", SemVazio},
        {ACC(GetTpInscESTAB), {}, "1", SemVazio},
        {ACC(GetTpInscTOM), {U(TCUSTOM, "BDCNPJTOM", wCei, cTomador)}, "4", "0"},
        {ACD(GetDtFimPrazo), {U(TT, "BDDATAFIMPRAZO1COL", D(2024, 5, 31))}, "2024-05-31", "0"},
        {ACD(GetDtFimPrazoProrr), {U(TT, "BDDATAFIMPRAZO2COL", D(2024, 8, 31))}, "2024-08-31", "0"},
        // The first term while it runs; after it the extension, when there is one.
        {ACD(GetDtTerm), {}, "2024-04-30", SemVazio},
        {ACD(GetDtTerm), {U(TT, "BDDATAFIMPRAZO1COL", D(2024, 1, 31))}, "2024-07-29", SemVazio},
        {ACD(GetDtTerm), {U(TT, "BDDATAFIMPRAZO1COL", D(2024, 2, 1))}, "2024-07-29", SemVazio},
        {ACD(GetDtTerm),
         {U(TT, "BDDATAFIMPRAZO1COL", D(2024, 1, 31)), U(TT, "BDDATAFIMPRAZO2COL", Variant::Null())},
         "2024-01-31",
         SemVazio},
        {ACD(GetDtTerm), {U(TT, "BDDATAFIMPRAZO1COL", Variant::Null())}, "2024-07-29", SemVazio},
        {ACD(GetDtTerm),
         {U(TT, "BDDATAFIMPRAZO1COL", Variant::Null()), U(TT, "BDDATAFIMPRAZO2COL", Variant::Null())},
         "0",
         SemVazio},
        // The workplace of a temporary worker is the contract's: the taker's construction work
        // when its tax unit is 1, else the company.
        {ACC(GetDescComp),
         {U(TT, "BDCODTPCC", 9), U(TCUSTOM, "BDCNPJTOM", wCei, cTomador),
          U("TEMPRESAS_REF", "BDNOMEMP", "EMPRESA X", cEmpresa)},
         "TOMADOR",
         SemVazio},
        {ACC(GetDescComp),
         {U(TT, "BDCODTPCC", 9), U("TEMPRESAS_REF", "BDNOMEMP", "EMPRESA X", cEmpresa)},
         "EMPRESA X",
         SemVazio},
        {ACC(GetNrInscGeral),
         {U(TT, "BDCODTPCC", 9), U(TCUSTOM, "BDCNPJTOM", wCei, cTomador)},
         "123456789012",
         SemVazio},
        {ACC(GetNrInscGeral), {U(TT, "BDCODTPCC", 9)}, wCnpj, SemVazio},
        {ACC(GetTpInscGeral), {U(TT, "BDCODTPCC", 9), U(TCUSTOM, "BDCNPJTOM", wCei, cTomador)}, "4", SemVazio},
        {ACC(GetTpInscGeral), {U(TT, "BDCODTPCC", 9)}, "1", SemVazio},
    });
}

// The same set-up with an apprentice's contract, for which isMenorAprendiz holds without any
// change of the data.
class AcessoresAprendiz : public AcessoresAdmissao {
protected:
    TAdmissaoTeste Trabalhador() const override { return AdmissaoTeste(1, 1).Aprendiz("33.000.167/0001-01"); }
};

// Two registrations take part, read from different tables: the qualifying entity's from the
// institution register and the practice company's from the apprentice's contract. They are written
// by separate rows, so a mix-up of the two tables would show.
TEST_F(AcessoresAprendiz, ContratoDeAprendizagem) {
    const char* APR = "KRH_EMP_TCOLCON_APRENDIZ";
    const char* ENT = "KRH_BASE_TINST_ESTAGIO";
    // The institution is a shared register row with no company or worker in its key, hence a
    // condition of its own.
    const char* cEntidade = "BDCODINST = 1";
    // The type of the entity's registration again follows its length: 14 digits give 1, 11 digits
    // give 2, and no number gives 0.
    Verificar({
        {ACC(GetCnpjEntQual), {U(ENT, "BDCNPJINSTEST", "11.222.333/0001-81", cEntidade)}, "11222333000181", ""},
        {ACC(GetNrInscAprend), {U(ENT, "BDCNPJINSTEST", "11.222.333/0001-81", cEntidade)}, "11222333000181", ""},
        {ACC(GetTpInscAprend), {U(ENT, "BDCNPJINSTEST", "11.222.333/0001-81", cEntidade)}, "1", "0"},
        {ACC(GetTpInscAprend), {U(ENT, "BDCNPJINSTEST", "123.456.789-09", cEntidade)}, "2", SemVazio},
        {ACC(GetCnpjPrat), {U(APR, "BDCNPJ", "11.222.333/0001-81")}, "11222333000181", ""},
        {ACD(GetFimContrAprend), {U(APR, "BDFIMCONTRATO", D(2025, 1, 31))}, "2025-01-31", "0"},
        {ACC(GetIndAprend), {U(APR, "BDINDCONTRATACAO", 2)}, "2", "0"},
        {ACC(isMenorAprendiz), {}, "V", SemVazio},
    });
}

// The fixture's dependant (a child) with prPassos applied over it.
std::vector<TPasso> Dep(const std::vector<TPasso>& prPassos, TDateTime prNascimento = EncodeDate(2015, 6, 10)) {
    // The inserts come first, so that the given steps find the dependant. Dep({}) is the plain
    // child with both flags set.
    return ComDependente(prNascimento) + prPassos;
}

// Income-tax and family-allowance flags of the dependant, event in 2024-02 (last day
// 2024-02-29), the non-periodic start in 2018-03.
TEST_F(AcessoresAdmissao, DependenteParaIRRFESalarioFamilia) {
    // Clears the birth date in the last row. GetDepPlan then gives "", which differs from the "N"
    // of a dependant with a birth date but no health plan.
    const Variant N = Variant::Null();
    // Ages count at 2024-02-29. For income tax, a child born 2002-03-01 is 21 and accepted, one
    // born 2002-02-28 is 22 and refused, unless the income-tax month is 202402 or the child is
    // disabled. For the family allowance the border lies between 14 and 15: born 2009-03-01
    // passes, 2009-02-28 does not. A disability lifts that limit, and even the refusal of kinship
    // type 1.
    Verificar({
        {ACC(GetDepIRRF), Dep({}), "S", "N", {}},
        {ACC(GetDepIRRF), Dep({U(DEPREF, "BDDEPIRDPN", "FALSE")}), "N", SemVazio},
        {ACC(GetDepIRRF), Dep({U(DEP, "BDPARENESCODPN", 2)}), "N", SemVazio},  // type 99
        {ACC(GetDepIRRF), Dep({U(DEP, "BDPARENESCODPN", 3)}), "N", SemVazio},  // type 12
        {ACC(GetDepIRRF), Dep({U(DEP, "BDPARENESCODPN", 5)}), "S", SemVazio},  // type 1, any age
        {ACC(GetDepIRRF), Dep({U(DEP, "BDDATAENTREDPN", D(2024, 3, 1))}), "N", SemVazio},
        {ACC(GetDepIRRF), Dep({U(DEP, "BDDATABAUXADPN", D(2024, 3, 10))}), "S", SemVazio},
        {ACC(GetDepIRRF), Dep({U(DEPREF, "BDREFIRDPN", 201712)}), "N", SemVazio},
        {ACC(GetDepIRRF), Dep({U(DEPREF, "BDREFIRDPN", 201803)}), "S", SemVazio},
        // A child over 21 at the end of the month only from the income-tax month on.
        {ACC(GetDepIRRF), Dep({}, EncodeDate(2002, 3, 1)), "S", SemVazio},
        {ACC(GetDepIRRF), Dep({}, EncodeDate(2002, 2, 28)), "N", SemVazio},
        {ACC(GetDepIRRF), Dep({U(DEPREF, "BDREFIRDPN", 202402)}, EncodeDate(2001, 6, 10)), "S", SemVazio},
        {ACC(GetDepIRRF), Dep({U(DEPREF, "BDREFIRDPN", 202401)}, EncodeDate(2001, 6, 10)), "N", SemVazio},
        {ACC(GetDepIRRF), Dep({U(DEPREF, "BDINVALIDODPN", "TRUE")}, EncodeDate(2001, 6, 10)), "S", SemVazio},
        {ACC(GetDepSF), Dep({}), "S", "N", {}},
        {ACC(GetDepSF), Dep({U(DEPREF, "BDSALFAMDPN", "FALSE")}), "N", SemVazio},
        {ACC(GetDepSF), Dep({U(DEP, "BDPARENESCODPN", 2)}), "N", SemVazio},  // type 99
        {ACC(GetDepSF), Dep({U(DEP, "BDPARENESCODPN", 4)}), "N", SemVazio},  // type 15
        {ACC(GetDepSF), Dep({U(DEP, "BDPARENESCODPN", 5)}), "N", SemVazio},  // type 1
        {ACC(GetDepSF), Dep({U(DEP, "BDDATAENTREDPN", D(2024, 3, 1))}), "N", SemVazio},
        {ACC(GetDepSF), Dep({}, EncodeDate(2009, 3, 1)), "S", SemVazio},   // 14
        {ACC(GetDepSF), Dep({}, EncodeDate(2009, 2, 28)), "N", SemVazio},  // 15
        {ACC(GetDepSF), Dep({U(DEPREF, "BDINVALIDODPN", "TRUE")}, EncodeDate(2004, 1, 1)), "S", SemVazio},
        {ACC(GetDepSF), Dep({U(DEPREF, "BDINVALIDODPN", "TRUE"), U(DEP, "BDPARENESCODPN", 5)}), "S", SemVazio},
        // The health plan of a dependant with a birth date.
        {ACC(GetDepPlan),
         Dep({S("insert into KRH_EMP_TVINC_CONVSAU (BDCODEMP, BDCODCOL, BDCODPLACONVSAU, BDREFINI) values (1, 1, 3, "
                "202401)",
                "delete from KRH_EMP_TVINC_CONVSAU")}),
         "S",
         "",
         {}},
        {ACC(GetDepPlan), Dep({}), "N", SemVazio},
        {ACC(GetDepPlan), Dep({U(DEP, "BDDATANASCDPN", N)}), "", SemVazio},
    });
}

// One dependant object per dependant, keyed by CPF, with what each accessor gives.
TEST_F(AcessoresAdmissao, ListaDeDependentes) {
    // The first dependant gets kinship 2, which SetUp maps to type 99. It is undone when the test
    // ends, by statements that delete the dependants of worker 1.
    TAlteracoes w(Dep({U(DEP, "BDPARENESCODPN", 2), U(DEP, "BDDESCRDEPDPN", "SOBRINHA")}));
    // The second dependant differs in everything the list must keep apart: number, CPF, kinship
    // and, in the row below, the disability flag. It also has a description, which must not be
    // passed on because its type is not 99.
    ExecutarSQL(
        "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN, BDNOMEDPN, BDDATANASCDPN, BDCPFDPN, BDDATAENTREDPN, "
        "BDPARENESCODPN, BDDESCRDEPDPN) values (1, 1, 2, 'PEDRO', '2016-01-01', ?, '2024-02-01', 1, 'FILHO')",
        {Variant(CpfValido(72))});
    ExecutarSQL(
        "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDDEPIRDPN, BDSALFAMDPN, "
        "BDINVALIDODPN) values (1, 1, 2, 202402, 'TRUE', 'TRUE', 'TRUE')");
    TevtAdmissaoDorva& g = *FGerador;
    g.SetSQLEvento();
    TStringList wLista(true);  // the dependants are the caller's
    // Adds one object per dependant to the list, named by the CPF without punctuation. The rows
    // come from the queries opened above, so both dependants had to be stored by then.
    g.GetDependentes(&wLista);
    ASSERT_EQ(wLista.Count(), 2);
    // Found by CPF and not by position, so the order of the list does not matter. The cast also
    // confirms the type of the object, and the checks below stop the test if it gives null.
    const auto* a = dynamic_cast<const TDependente*>(wLista.Objects(wLista.IndexOf(CpfValido(71, false))));
    const auto* p = dynamic_cast<const TDependente*>(wLista.Objects(wLista.IndexOf(CpfValido(72, false))));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(a->FTipo, "99");
    EXPECT_EQ(a->FNome, "ANA");
    EXPECT_EQ(a->FDescricaoDependencia, "SOBRINHA");  // only for type 99
    // The income-tax flag is stored as true for this dependant; type 99 alone turns it into "N".
    EXPECT_EQ(a->FDependenteIRRF, "N");
    EXPECT_EQ(a->FGrauParentesco, 2);
    EXPECT_EQ(a->FCodigoDependente, 1);
    EXPECT_EQ(p->FTipo, "03");
    EXPECT_EQ(p->FDescricaoDependencia, "");
    EXPECT_EQ(p->FDependenteIRRF, "S");
    EXPECT_EQ(p->FDependenteSF, "S");
    EXPECT_EQ(p->FIncTrab, "S");
    EXPECT_EQ(p->FDependentePlano, "N");
    EXPECT_EQ(TxtData(p->FDataNascimento), "2016-01-01");
    EXPECT_EQ(p->FCodigoEmpresa, 1);
    EXPECT_EQ(p->FCodigoColaborador, 1);
    EXPECT_EQ(p->FCodigoDependente, 2);
    EXPECT_FALSE(p->FNaoExisteGrauParent);
    // The month's row goes before the dependant it belongs to. After these two statements the
    // first dependant is left for the undo steps to remove.
    ExecutarSQL("delete from KRH_EMP_TDEP_REF where BDCODDPN = 2");
    ExecutarSQL("delete from KRH_EMP_TDEP where BDCODDPN = 2");
}

// The night-work indicator and the contractual hours' description, as the document sends them.
TEST_F(AcessoresAdmissao, DescricaoDaJornadaContratual) {
    // The call returns two results through its reference arguments. Joining them with a bar lets
    // an ordinary table row check both, and shows which part is wrong when it fails. Each call
    // starts with fresh strings, so nothing carries over from the row before.
    const TLeitor wLer = [](TevtAdmissaoDorva& g) {
        std::string n, d;
        g.GetHorariosInfoXML(nullptr, n, d);
        return n + "|" + d;
    };
    // The text generated from the fixture's schedule, weekday by weekday, with Sunday as the
    // weekly rest and Saturday as the compensated day. It is kept in one place because two rows
    // need it, one of them with an addition.
    const std::string wSemana =
        "Domingo: Descanso Semanal Remunerado; Segunda-feira: Das 08:00 às 12:00 e das 13:00 às 17:00; Terça-feira: "
        "Das 08:00 às 12:00 e das 13:00 às 17:00; Quarta-feira: Das 08:00 às 12:00 e das 13:00 às 17:00; "
        "Quinta-feira: Das 08:00 às 12:00 e das 13:00 às 17:00; Sexta-feira: Das 08:00 às 12:00 e das 13:00 às "
        "17:00; Sábado: Dia compensado";
    // The schedule's own eSocial description replaces the generated week, and the description of
    // the working-time type is added after a space in both forms. With type 9 the schedule is not
    // described at all: the type's description stands alone, or the standard text when there is
    // none.
    Verificar({
        {"GetHorariosInfoXML", wLer, {}, "N|" + wSemana, SemVazio},
        {"GetHorariosInfoXML", wLer, {U(VD, "BDDESCTPJORNADA", "ESCALA")}, "N|" + wSemana + " ESCALA", SemVazio},
        {"GetHorariosInfoXML",
         wLer,
         {U(QH, "BDDESCESOCIAL", "SEGUNDA A SEXTA, 8 ÀS 17", cQuadro)},
         "N|SEGUNDA A SEXTA, 8 ÀS 17",
         SemVazio},
        {"GetHorariosInfoXML",
         wLer,
         {U(QH, "BDDESCESOCIAL", "SEGUNDA A SEXTA", cQuadro), U(VD, "BDDESCTPJORNADA", "COM COMPENSAÇÃO")},
         "N|SEGUNDA A SEXTA COM COMPENSAÇÃO",
         SemVazio},
        // Without time control (type 9) the type's description, or the standard text.
        {"GetHorariosInfoXML",
         wLer,
         {U(VD, "BDTIPOJORNADA", 9), U(VD, "BDDESCTPJORNADA", "EXTERNO"), U(VD, "BDINDHORARIONOT", 1)},
         "S|EXTERNO",
         SemVazio},
        {"GetHorariosInfoXML", wLer, {U(VD, "BDTIPOJORNADA", 9)}, "N|Colaborador sem controle de horários.", SemVazio},
    });
}

// The trainings sent: those of the event's training codes, valid on the obligation's start,
// certified up to the admission.
TEST_F(AcessoresAdmissao, Treinamentos) {
    TevtAdmissaoDorva& g = *FGerador;
    // Opens the queries again at each call, because the steps below change the database as well as
    // the generator. The list is read as one text, with a line break after each entry.
    auto Lista = [&g] {
        g.SetSQLEvento();
        TStringList w;
        g.GetTreinamentos(&w);
        return w.Text();
    };
    EXPECT_EQ(Lista(), "");
    // Training 4 was certified before the admission and has no end of validity, so nothing but the
    // selected code and the company's obligation stands between it and the document.
    ExecutarSQL(
        "insert into KRH_EMP_TTREINAMENTO (BDCODEMP, BDCODCOL, BDCODTREINAMENTO, BDCODTREINAMENTOESOCIAL, "
        "BDDATAEMICER, BDDATAVALIDADE) values (1, 1, 4, 1006, '2024-01-10', null)");
    ExecutarSQL(
        "insert into KRH_EMP_TTREINAMENTO (BDCODEMP, BDCODCOL, BDCODTREINAMENTO, BDCODTREINAMENTOESOCIAL, "
        "BDDATAEMICER, BDDATAVALIDADE) values (1, 1, 5, 1007, '2024-03-10', null)");
    // Selects the training by its own number, 4, while the result carries the eSocial code stored
    // with it, 1006.
    g.SetCodTreinamento(4);
    EXPECT_EQ(Lista(), "");  // no training obligation for the company
    g.Empresa()->BDDATAINICIOTR = EncodeDate(2022, 1, 1);
    EXPECT_EQ(Lista(), "1006\n");
    // One day before the obligation starts on 2022-01-01, so this is the nearest date that must be
    // refused.
    ExecutarSQL("update KRH_EMP_TTREINAMENTO set BDDATAVALIDADE = '2021-12-31' where BDCODTREINAMENTO = 4");
    EXPECT_EQ(Lista(), "");  // expired before the obligation
    // Training 5 was certified on 2024-03-10 and the admission is of 2024-02-01. With the
    // obligation set and no expiry, that date is what leaves it out.
    g.SetCodTreinamento(5);
    EXPECT_EQ(Lista(), "");  // certified after the admission
}

// Salary of a worker without special hourly rates: the base salary, reduced while a
// reduction runs; the variable part's description for commission earners (pay type 3).
TEST_F(AcessoresAdmissao, Salario) {
    // A 25% reduction turns 2000.00 into 1500.00 while it covers the event date. For pay type 2
    // the salary stays at 2000.00, although the same reduction does cut that type's weekly hours.
    // The variable part's description needs pay type 3; the same text under the fixture's pay type
    // gives "".
    Verificar({
        {ACC(GetVrSalFx), {U(C1, "BDSALBASECOL", 2000)}, "2000.00", "0.00"},
        {ACC(GetVrSalFx), Reducao("2024-06-30") + std::vector<TPasso>{U(C1, "BDSALBASECOL", 2000)}, "1500.00",
         SemVazio},
        {ACC(GetVrSalFx), Reducao("2024-02-01") + std::vector<TPasso>{U(C1, "BDSALBASECOL", 2000)}, "2000.00",
         SemVazio},
        {ACC(GetVrSalFx),
         Reducao("2024-06-30") + std::vector<TPasso>{U(C1, "BDSALBASECOL", 2000), U(C2, "BDTIPOCOL", 2)}, "2000.00",
         SemVazio},
        {ACC(GetDscSalVar),
         {U(C2, "BDTIPOCOL", 3), U(C1, "BDDESCSALVAR", "5% DAS VENDAS")},
         "5% DAS VENDAS",
         "",
         {U(C2, "BDTIPOCOL", 3), U(C1, "BDDESCSALVAR", Variant::Null())}},
        {ACC(GetDscSalVar), {U(C1, "BDDESCSALVAR", "5% DAS VENDAS")}, "", SemVazio},
    });
    // A second generator whose queries were never opened. Its salary is "", whereas opened queries
    // with a null base salary give "0.00", so a caller can tell the two states apart.
    auto g = std::make_unique<TevtAdmissaoDorva>(&FDono);
    EXPECT_EQ(g->GetVrSalFx(), "");
    EXPECT_EQ(g->GetDscSalVar(), "");
}

// The same set-up for a worker paid by special hourly rates, where the salary comes from the rate
// rows and not from the base salary.
class AcessoresHorista : public AcessoresAdmissao {
protected:
    // Rate codes 1 and 2, at 30.50 and 1042.00 since 2024-01-01, one month before the event. The
    // second value is above a thousand so that the thousands separator of the description is
    // covered.
    TAdmissaoTeste Trabalhador() const override {
        return AdmissaoTeste(1, 1).HoristaEspecial({{1, 30.5}, {2, 1042.0}}, EncodeDate(2024, 1, 1));
    }
};

// Special hourly rates (pay type 4, or a teacher of pay type 0): the highest rate code's rate
// as the fixed salary, every rate in the variable part's description.
TEST_F(AcessoresHorista, SalarioDeHoristaEspecial) {
    const char* SHE = "KRH_EMP_TCOL_SHE";
    const char* TAXA = "KRH_BASE_TSALHORESP";
    // The fixed salary is that of the highest rate code, 2, and not a sum. With pay type 0 and no
    // teacher flag the rates no longer apply and the base salary of 2500.50 is read. The
    // description uses a decimal comma, "1.042,00", while the salary itself uses a point.
    Verificar({
        {ACC(GetVrSalFx), {}, "1042.00", SemVazio},
        {ACC(GetVrSalFx), {U(C2, "BDTIPOCOL", 0), U(C2, "BDAULISTA", "TRUE")}, "1042.00", SemVazio},
        {ACC(GetVrSalFx), {U(C2, "BDTIPOCOL", 0)}, "2500.50", SemVazio},
        {ACC(GetDscSalVar), {}, "AULA NÍVEL 1: 30,50; AULA NÍVEL 2: 1.042,00;", SemVazio},
        // A rate of zero is left out.
        {ACC(GetDscSalVar),
         {U(SHE, "BDSALSHE", 0, "BDCODEMP = 1 and BDCODCOL = 1 and BDCODSHE = 1")},
         "AULA NÍVEL 2: 1.042,00;",
         SemVazio},
        // The pay item's description when the rate's own is not to be used.
        {ACC(GetDscSalVar),
         {S("insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER) values (500, 'HORA-AULA')",
            "delete from KRH_BASE_TVERBAS where BDCODVER = 500"),
          U(TAXA, "BDCODVER", 500, "BDCODEMP = 1 and BDCODSHE = 2"),
          U(TAXA, "BDDESCVERBASHE", "FALSE", "BDCODEMP = 1 and BDCODSHE = 2")},
         "AULA NÍVEL 1: 30,50; HORA-AULA: 1.042,00;",
         SemVazio},
    });
    // A rate changed on the event date with an earlier effect gives the effect date; one
    // changed on another day does not.
    TevtAdmissaoDorva& g = *FGerador;
    // A newer row for rate code 1, still before the event date. It replaces 30.50 in the
    // description, because the latest row up to the event counts, but it gives no effect date
    // since it was not changed on that date.
    ExecutarSQL(
        "insert into KRH_EMP_TCOL_SHE (BDCODEMP, BDCODCOL, BDCODSHE, BDDATASHE, BDCODEMPSHE, BDSALSHE, BDDATAEFEITOHE) "
        "values (1, 1, 1, '2024-01-20', 1, 31, '2024-01-10')");
    g.SetSQLEvento();
    EXPECT_EQ(g.GetDscSalVar(), "AULA NÍVEL 1: 31,00; AULA NÍVEL 2: 1.042,00;");
    EXPECT_EQ(g.DataEfeitoHoristaEspecial(), 0);
    // A row for code 2 dated on the event date itself. It supplies the effect date 2024-01-15, and
    // as the highest code it also becomes the fixed salary, 1100.00.
    ExecutarSQL(
        "insert into KRH_EMP_TCOL_SHE (BDCODEMP, BDCODCOL, BDCODSHE, BDDATASHE, BDCODEMPSHE, BDSALSHE, BDDATAEFEITOHE) "
        "values (1, 1, 2, '2024-02-01', 1, 1100, '2024-01-15')");
    g.SetSQLEvento();
    EXPECT_EQ(g.GetDscSalVar(), "AULA NÍVEL 1: 31,00; AULA NÍVEL 2: 1.100,00;");
    EXPECT_EQ(TxtData(g.DataEfeitoHoristaEspecial()), "2024-01-15");
    EXPECT_EQ(g.GetVrSalFx(), "1100.00");
}

// The accessors over the company and worker holders of the run.
TEST_F(AcessoresAdmissao, DadosDaEmpresaEDoVinculo) {
    // These accessors read the holders in memory. Writing to the holder is enough to change the
    // result, and the queries are opened again just where a database column is changed.
    TevtAdmissaoDorva& g = *FGerador;
    struct TCasoNatureza {
        int Natureza;
        std::string Texto;
        bool AcumulaCargo;
    };
    // The legal nature is passed on as text and also decides whether the accumulation of posts is
    // sent: it is for 1031, 2011 and 2038, and not for 2062 and 3999.
    for (const TCasoNatureza& c : std::vector<TCasoNatureza>{{1031, "1031", true},
                                                             {2011, "2011", true},
                                                             {2038, "2038", true},
                                                             {2062, "2062", false},
                                                             {3999, "3999", false}}) {
        SCOPED_TRACE(c.Texto);
        g.Empresa()->BDCODNATJUR = c.Natureza;
        EXPECT_EQ(g.GetNatJur(), c.Texto);
        EXPECT_EQ(g.DeveGerarAcumCargo(), c.AcumulaCargo);
    }
    // The registration type follows the number of digits once the punctuation is removed: 14 give
    // type 1 and the 11 below give type 2.
    g.Empresa()->BDCNPJEMP = "11.222.333/0001-81";
    EXPECT_EQ(g.GetNrInsc(), "11222333000181");
    EXPECT_EQ(g.GetTpInsc(), 1);
    g.Empresa()->BDCNPJEMP = "123.456.789-09";
    EXPECT_EQ(g.GetTpInsc(), 2);
    g.Empresa()->BDEXPINIESOCIAL = true;
    EXPECT_TRUE(g.GetEmpExpInicial());
    g.Empresa()->BDEXPINIESOCIAL = false;
    EXPECT_FALSE(g.GetEmpExpInicial());
    g.Colaborador()->BDDATAADMCOL = EncodeDate(2024, 2, 1);
    EXPECT_EQ(TxtData(g.GetDtExercicio()), "2024-02-01");
    // The host's category overrides the registration's when the regime is not recorded.
    ExecutarSQL("update KRHF_EMP_TCOLCON_FGTSGPS set BDREGIMETRAB = 0, BDCATEGORIAESOCIAL = 301 where " +
                std::string(cDoColaborador));
    g.SetSQLEvento();
    // With regime 0 and category 301 the regime cannot be derived and stays 0. This is the
    // starting point for the override that follows.
    EXPECT_EQ(g.GetTpRegTrab(), 0);
    // The host's category takes the place of the stored 301, and category 101 gives regime 1. It
    // acts without opening the queries again, because it is held by the generator.
    g.SetCodCategESocialVelnor(101);
    EXPECT_EQ(g.GetTpRegTrab(), 1);
    EXPECT_EQ(g.GetPropValue("_CodCategESocVelnor").AsInteger(), 101);
}

// Another contract of the company with the same registration number.
TEST_F(AcessoresAdmissao, MatriculaDuplicada) {
    TevtAdmissaoDorva& g = *FGerador;
    // The worker's own contract carries the number too and must not count as its duplicate.
    EXPECT_FALSE(g.GetMatriculaDuplicada());
    // A second contract of company 1 with the fixture's number. The search sees it without the
    // queries being opened again, and so also sees the change of number two lines further on.
    AdmissaoTeste(1, 2).Matricula("MAT-1").Criar();
    EXPECT_TRUE(g.GetMatriculaDuplicada());
    ExecutarSQL("update KRH_EMP_TCOLCON set BDMATRICULA = 'MAT-2' where BDCODEMP = 1 and BDCODCOL = 2");
    EXPECT_FALSE(g.GetMatriculaDuplicada());
    // Another company's contract with the number is no duplicate.
    Empresa(2).Referencia(201801).Criar();
    // The company is part of the comparison: the number is the same, the company is not.
    AdmissaoTeste(2, 5).Matricula("MAT-1").Criar();
    EXPECT_FALSE(g.GetMatriculaDuplicada());
}

// The income-tax month of a dependant against the event: the admission takes it from the
// non-periodic start on, the registration change from the event's month on, the contract
// change sends no dependant.
TEST_F(AcessoresAdmissao, DependenteParaIRRFPorEvento) {
    // Keeps the dependant, a child with both flags set, in place for the whole test. The month
    // changes made below need no undo of their own, since the rows themselves are deleted at the
    // end.
    TAlteracoes w(Dep({}));
    // Sets the income-tax month, prepares the given generator and opens its queries. It takes a
    // reference to the base class, so the admission and the two change events pass through the
    // same steps and differ just in the rule they apply.
    auto DepIRRF = [this](TevtAdmissaoDorva& g, int prRefIR) {
        ExecutarSQL("update KRH_EMP_TDEP_REF set BDREFIRDPN = ? where " + std::string(cDoColaborador),
                    {Variant(prRefIR)});
        PrepararAdmissao(g, 1, 1, EncodeDate(2024, 2, 1));
        g.SetSQLEvento();
        return g.GetDepIRRF();
    };
    TevtAltCadastralDorva wCadastral(&FDono);
    // The event date of a change is set by the test and lies in a later month than the admission.
    // PrepararAdmissao, called afterwards in the lambda, must leave it alone; the check of
    // GetRefEvento below confirms that it does.
    wCadastral.SetDataEvento(EncodeDate(2024, 3, 10));
    TevtAltContratualDorva wContratual(&FDono);
    wContratual.SetDataEvento(EncodeDate(2024, 3, 10));
    // The admission compares with the start of the non-periodic events, 2018-03, so 201803 is
    // accepted and the month before is not.
    EXPECT_EQ(DepIRRF(*FGerador, 201803), "S");
    EXPECT_EQ(DepIRRF(*FGerador, 201802), "N");
    ASSERT_EQ(DepIRRF(wCadastral, 202403), "S");
    // Confirms the month the comparison uses. Without it, the "N" for 202402 on the next line
    // could come from a wrong event date.
    ASSERT_EQ(wCadastral.GetRefEvento(), 202403);
    EXPECT_EQ(DepIRRF(wCadastral, 202402), "N");
    // Month 0 means none recorded. The registration change then judges the dependant by the other
    // rules, and a child born in 2015 passes them.
    EXPECT_EQ(DepIRRF(wCadastral, 0), "S");
    // The same unrecorded month that the registration change accepts gives "N" here, so the
    // refusal comes from the kind of event and not from the month.
    EXPECT_EQ(DepIRRF(wContratual, 0), "N");
    EXPECT_EQ(DepIRRF(wContratual, 202403), "N");
}

// A published property against the accessor it publishes, both as text of the property's kind.
using TComparacao = std::function<std::pair<std::string, std::string>(TevtAdmissaoDorva&, const std::string&)>;
// For accessors that return an integer or an enumeration: the cast brings both to the number the
// property holds. The pair has the property first and the accessor second, in this and the other
// helpers, as the loop that unpacks them expects.
template <class R>
TComparacao PI(R (TevtAdmissaoDorva::*f)()) {
    return [f](TevtAdmissaoDorva& g, const std::string& n) {
        return std::pair{Txt(g.GetPropValue(n).AsInteger()), Txt(static_cast<int>((g.*f)()))};
    };
}
// Builds a string from the accessor's result, so both members of the pair have the same type
// whatever text type is returned.
template <class R>
TComparacao PT(R (TevtAdmissaoDorva::*f)()) {
    return [f](TevtAdmissaoDorva& g, const std::string& n) {
        return std::pair{g.GetPropValue(n).AsString(), std::string((g.*f)())};
    };
}
TComparacao PB(bool (TevtAdmissaoDorva::*f)()) {
    return [f](TevtAdmissaoDorva& g, const std::string& n) {
        return std::pair{Txt(g.GetPropValue(n).AsBoolean()), Txt((g.*f)())};
    };
}
// Both sides pass through TxtData, so a missing date gives "0" on each of them and needs no
// special treatment.
TComparacao PD(TDateTime (TevtAdmissaoDorva::*f)()) {
    return [f](TevtAdmissaoDorva& g, const std::string& n) {
        return std::pair{TxtData(g.GetPropValue(n).AsDateTime()), TxtData((g.*f)())};
    };
}
// Compared at two decimals, which keeps a difference in the last binary digits between the
// property and the accessor from counting.
TComparacao PF(double (TevtAdmissaoDorva::*f)()) {
    return [f](TevtAdmissaoDorva& g, const std::string& n) {
        return std::pair{Txt(g.GetPropValue(n).AsFloat()), Txt((g.*f)())};
    };
}

// Every published property reads its accessor, on a worker whose data are mostly filled in
// (a foreign resident, on leave, dismissed later, with documents, a process and a transfer).
TEST_F(AcessoresAdmissao, PropriedadesPublicadasLeemSeusAcessores) {
    // Fills the data before comparing: with an empty worker many properties would agree simply
    // because both sides are empty. The object has to outlive the comparisons, so it stays in
    // scope to the end of the test.
    TAlteracoes wDados(std::vector<TPasso>{U(CAD, "BDCODPAISRES", 63),
                                           U(CAD, "BDCODCID", 1),
                                           U(CAD, "BDSEXOCOL", 1),
                                           U(CAD, "BDGRAUINSTCOL", "8"),
                                           U(CAD, "BDNUMCOL", "12"),
                                           U(CAD, "BDTEMPORESIDENCIA", 1),
                                           U(CAD, "BDCONDICAOINGRESSO", 2),
                                           U(CAD, "BDEMAILCOL", "a@x.com"),
                                           U(DOCREF, "BDRGCOL", "12.345"),
                                           U(DOCREF, "BDORGEMIRGCOL", "SSP"),
                                           U(DOCREF, "BDDATAEMIRGCOL", D(2010, 1, 2)),
                                           U(DOCREF, "BDCTPSCOL", "777"),
                                           U(DOCREF, "BDSERIECTPSCOL", "001"),
                                           U(DOCREF, "BDCODUF", 35),
                                           U(DOCREF, "BDCNHCOL", "55"),
                                           U(DOCREF, "BDUFCNH", 35),
                                           U(DOCREF, "BDVENCCNHCOL", D(2030, 5, 6)),
                                           U(DOCREF, "BDCATCNHCOL", "B"),
                                           U(DOCREF, "BDCODUFRG", "SP"),
                                           U(HIST, "BDCODPAIS", 63),
                                           U(HIST, "BDCODPAISNAS", 63),
                                           U(FIS, "BDDEFCOL", "TRUE"),
                                           U(FIS, "BDCOTADEF", "TRUE"),
                                           U(FIS, "BDCORCOL", 2),
                                           U(ADM, "BDALVARACOL", "TRUE"),
                                           U(ADM, "BDCNPJEMPANT", "11.222.333/0001-81"),
                                           U(ADM, "BDFICHAREGANT", "F-1"),
                                           U(ADM, "BDCODTIPOPROV", 2),
                                           U(ADM, "BDINDADMCOL", 1),
                                           U(ADM, "BDINDCONTRACAO", "OBRA"),
                                           U(ADMREF, "BDCODPROCESSO", 5),
                                           U(ADMREF, "BDVINCEMPCOL", 3),
                                           U(VD, "BDDESCTPJORNADA", "ESCALA"),
                                           U(PART, "BDDATATRFCOL", D(2023, 12, 1)),
                                           U(COL, "BDCODCIDNASC", 1),
                                           U(FGTS, "BDCATEGORIACOL", 1),
                                           U(C1, "BDDESCSALVAR", "5%")} +
                       Afastado(EncodeDate(2024, 1, 20), 1) + Desligado());
    TevtAdmissaoDorva& g = *FGerador;
    // Opened again so that the accessors and the properties both read the filled data and not what
    // SetUp opened.
    g.SetSQLEvento();
    // Pairs a property name with the accessor it has to read, and the helper chosen fixes the kind
    // of value. The names cannot be derived from one another: "_CodUF" and "_UFCidade" both read
    // GetCodUFBRA, and "_CodIBGECidade" reads GetCodMunicDOM. A new property needs its own line
    // here.
    const std::vector<std::pair<const char*, TComparacao>> wPropriedades = {
        {"_Codigo_Colaborador", PI(&TevtAdmissaoDorva::GetCodFun)},
        {"_CEP_Endereco", PT(&TevtAdmissaoDorva::GetCEPBRA)},
        {"_PaisNascimento", PI(&TevtAdmissaoDorva::GetCodPaisNas)},
        {"_NrRg", PT(&TevtAdmissaoDorva::GetNrRG)},
        {"_NrCPF", PT(&TevtAdmissaoDorva::GetCPFTrab)},
        {"_NrPIS", PT(&TevtAdmissaoDorva::GetNisTrab)},
        {"_NrCTPS", PT(&TevtAdmissaoDorva::GetNrCTPS)},
        {"_NrCNH", PT(&TevtAdmissaoDorva::GetNrRegCNH)},
        {"_OrgaoEmissorRG", PT(&TevtAdmissaoDorva::GetOrgaoEmissorRG)},
        {"_DataExpedicaoRG", PD(&TevtAdmissaoDorva::GetDtExpedRG)},
        {"_CodigoTFuncao", PI(&TevtAdmissaoDorva::GetCodTFuc)},
        {"_CodigoCidade", PI(&TevtAdmissaoDorva::GetCidadeEnd)},
        {"_CodigoPaisResid", PT(&TevtAdmissaoDorva::GetPaisResid)},
        {"_DescEnderecoResid", PT(&TevtAdmissaoDorva::GetDscLogradBRA)},
        {"_TipoJornada", PI(&TevtAdmissaoDorva::GetTpJornada)},
        {"_DescTipoJornada", PT(&TevtAdmissaoDorva::GetDscTpJorn)},
        {"_DataAdmissao", PD(&TevtAdmissaoDorva::GetDtAdm)},
        {"_DataNascimento", PD(&TevtAdmissaoDorva::GetDtNascto)},
        {"_TipoContratoTrab", PI(&TevtAdmissaoDorva::GetTipoContrato)},
        {"_FimPrazoExperiencia", PD(&TevtAdmissaoDorva::GetDtFimPrazo)},
        {"_UFCNH", PT(&TevtAdmissaoDorva::GetUFCNH)},
        {"_DataValidadeCNH", PD(&TevtAdmissaoDorva::GetDtValidCNH)},
        {"_CategoriaCNH", PT(&TevtAdmissaoDorva::GetCategoriaCNH)},
        {"_UFCTPS", PT(&TevtAdmissaoDorva::GetUFCTPS)},
        {"_SerieCTPS", PT(&TevtAdmissaoDorva::GetSerieCTPS)},
        {"_QuadroHorario", PI(&TevtAdmissaoDorva::GetCodigoEscala)},
        {"_Telefone", PT(&TevtAdmissaoDorva::GetFonePrinc)},
        {"_DDDTelefone", PT(&TevtAdmissaoDorva::GetDDDPrinc)},
        {"_emailCol", PT(&TevtAdmissaoDorva::GetEmailPrinc)},
        {"_DataColaborador", PD(&TevtAdmissaoDorva::GetDataCol)},
        {"_TipoAdmissao", PI(&TevtAdmissaoDorva::GetTipoAdm)},
        {"_DataTransferencia", PD(&TevtAdmissaoDorva::GetDtTransf)},
        {"_RegimeJornTrabalho", PI(&TevtAdmissaoDorva::GetTpRegJor)},
        {"_DataBaseSind", PI(&TevtAdmissaoDorva::GetDtBase)},
        {"_CodigoSindicato", PI(&TevtAdmissaoDorva::GetCodSindTrab)},
        {"_CategoriaeSocial", PI(&TevtAdmissaoDorva::GetCodCateg)},
        {"_PessoaComDeficiencia", PB(&TevtAdmissaoDorva::GetMarcadoDef)},
        {"_CotaDeficiencia", PT(&TevtAdmissaoDorva::GetInfoCota)},
        {"_IRFFDepCheck", PB(&TevtAdmissaoDorva::GetIRFFDepCheck)},
        {"_CodCBO", PI(&TevtAdmissaoDorva::GetCodCBO)},
        {"_IndicativoContrat", PT(&TevtAdmissaoDorva::GetObjDet)},
        {"_Categoria", PI(&TevtAdmissaoDorva::GetCategoria)},
        {"_RegimePrev", PI(&TevtAdmissaoDorva::GetTpRegPrev)},
        {"_PaisOrigem", PI(&TevtAdmissaoDorva::GetPaisOrigem)},
        {"_SexoColaborador", PT(&TevtAdmissaoDorva::GetSexo)},
        {"_RacaCor", PI(&TevtAdmissaoDorva::GetRacaCor)},
        {"_GrauInstrucao", PT(&TevtAdmissaoDorva::GetGrauInstr)},
        {"_PaisResidencia", PI(&TevtAdmissaoDorva::GetPaisResidencia)},
        {"_CodIBGECidade", PI(&TevtAdmissaoDorva::GetCodMunicDOM)},
        {"_SiglaUF", PT(&TevtAdmissaoDorva::GetUFBRA)},
        {"_CodUF", PI(&TevtAdmissaoDorva::GetCodUFBRA)},
        {"_TempoResidencia", PI(&TevtAdmissaoDorva::GetTempoResidencia)},
        {"_CondicaoIngresso", PI(&TevtAdmissaoDorva::GetCondicaoIngresso)},
        {"_DeficienciasEmBranco", PB(&TevtAdmissaoDorva::GetDefEmBranco)},
        {"_MatriculaCol", PT(&TevtAdmissaoDorva::GetMatricula)},
        {"_IndicativoAdmissao", PI(&TevtAdmissaoDorva::GetIndAdmissao)},
        {"_CNPJSindicato", PT(&TevtAdmissaoDorva::GetCNPJSindCategProf)},
        {"_IndicativoHorNot", PT(&TevtAdmissaoDorva::GetIndHorarioNoturno)},
        {"_DataOpcao", PD(&TevtAdmissaoDorva::GetdtOpcFGTS)},
        {"_HipoteseLegal", PI(&TevtAdmissaoDorva::GetHipLeg)},
        {"_JustDetalhada", PT(&TevtAdmissaoDorva::GetJustContr)},
        {"_CPFColSubstituido", PT(&TevtAdmissaoDorva::GetCPFTrabSubst)},
        {"_TipoColaborador", PI(&TevtAdmissaoDorva::GetTipoCol)},
        {"_PercBaseComissao", PT(&TevtAdmissaoDorva::GetPercBaseComiss)},
        {"_HorasSemanaisCol", PF(&TevtAdmissaoDorva::GetQtdHrsSem)},
        {"_AlvaraJudicial", PB(&TevtAdmissaoDorva::GetAlvaraJudicial)},
        {"_NaoExisteFuncao", PB(&TevtAdmissaoDorva::GetNaoExisteFuncao)},
        {"_NumeroProcessoJud", PT(&TevtAdmissaoDorva::GetNrProcJud)},
        {"_CNPJEmpAnterior", PT(&TevtAdmissaoDorva::GetCNPJEmpregAnt)},
        {"_MatriculaAnterior", PT(&TevtAdmissaoDorva::GetMatricAnt)},
        {"_CodigoProcesso", PI(&TevtAdmissaoDorva::GetCodProcesso)},
        {"_NaoExisteProcesso", PB(&TevtAdmissaoDorva::GetNaoExisteProcesso)},
        {"_CodSitAfastamento", PI(&TevtAdmissaoDorva::GetCodSituacao)},
        {"_DataIniAfastamento", PD(&TevtAdmissaoDorva::GetDtIniAfastamento)},
        {"_DataIniSefip", PD(&TevtAdmissaoDorva::GetDtIniSefip)},
        {"_MotivoESocial", PI(&TevtAdmissaoDorva::GetMotivoESocial)},
        {"_NaoExisteMotESocial", PB(&TevtAdmissaoDorva::GetNaoExisteMotivoESocial)},
        {"_NaoExistePaisNasc", PB(&TevtAdmissaoDorva::GetNaoExistePaisNasc)},
        {"_NaoExistePaisResid", PB(&TevtAdmissaoDorva::GetNaoExistePaisResid)},
        {"_NaoExistePaisOrigem", PB(&TevtAdmissaoDorva::GetNaoExistePaisOrigem)},
        {"_NaoExisteTipoDNP", PB(&TevtAdmissaoDorva::GetNaoExisteTipoDNP)},
        {"_NaoExisteCatESocial", PB(&TevtAdmissaoDorva::GetNaoExisteCatESocial)},
        {"_NomeColaborador", PT(&TevtAdmissaoDorva::GetNMTrab)},
        {"_CNPJParticipante", PT(&TevtAdmissaoDorva::GetNrInscESTAB)},
        {"_VinculoEmpregatico", PI(&TevtAdmissaoDorva::GetVinculoEmpregatico)},
        {"_NumeroLogradouroBRA", PT(&TevtAdmissaoDorva::GetNrLogradBRA)},
        {"_NomeCidadeEXT", PT(&TevtAdmissaoDorva::GetNmCidEXT)},
        {"_ExisteTemporario", PB(&TevtAdmissaoDorva::GetExisteTemporario)},
        {"_ExisteRescisao", PB(&TevtAdmissaoDorva::GetExisteRescisao)},
        {"_DataDesligamentoCol", PD(&TevtAdmissaoDorva::GetDtDeslig)},
        {"_FimPrazoExpProrr", PD(&TevtAdmissaoDorva::GetDtFimPrazoProrr)},
        {"_MotivoProrrogacao", PT(&TevtAdmissaoDorva::GetJustProrr)},
        {"_HorIniNotST", PD(&TevtAdmissaoDorva::GetIniHorNotST)},
        {"_HorFimNotST", PD(&TevtAdmissaoDorva::GetFimHorNotST)},
        {"_ExisteHorario", PB(&TevtAdmissaoDorva::GetExisteHorarios)},
        {"_MatriculaDuplicada", PB(&TevtAdmissaoDorva::GetMatriculaDuplicada)},
        {"_DiaSemana", PI(&TevtAdmissaoDorva::GetDia)},
        {"_DiaSemanaQH", PI(&TevtAdmissaoDorva::GetDiaSemana)},
        {"_TipoDSRQH", PI(&TevtAdmissaoDorva::GetTipoDSR)},
        {"_HorNotCompativel", PB(&TevtAdmissaoDorva::GetHorNotCompativel)},
        {"_PlanoCentro", PI(&TevtAdmissaoDorva::GetPlanoCusto)},
        {"_CodTomador", PT(&TevtAdmissaoDorva::GetCodTomador)},
        {"_CodContratante", PT(&TevtAdmissaoDorva::GetCodContratante)},
        {"_SiglaUFRG", PT(&TevtAdmissaoDorva::GetUFRG)},
        {"_PlanoHor", PI(&TevtAdmissaoDorva::GetPlanoHor)},
        {"_OrdemColSubs", PI(&TevtAdmissaoDorva::GetOrdemColSubs)},
        {"_TipoContratante", PI(&TevtAdmissaoDorva::GetTipoContratante)},
        {"_CodCidade", PI(&TevtAdmissaoDorva::GetCodCidade)},
        {"_DtTerminoContFato", PD(&TevtAdmissaoDorva::GetDtTerminoContFato)},
        {"_DtFimContrAprendiz", PD(&TevtAdmissaoDorva::GetFimContrAprend)},
        {"_RefIniCol", PI(&TevtAdmissaoDorva::GetRefIniCol)},
        {"_UFCidade", PI(&TevtAdmissaoDorva::GetCodUFBRA)},
        {"_MatriculaNInformada", PB(&TevtAdmissaoDorva::GetMatriculaNInformada)},
        {"_ExisteHorNaoPreench", PB(&TevtAdmissaoDorva::GetExisteHorariosNaoPreenchidos)},
    };
    for (const auto& [n, c] : wPropriedades) {
        SCOPED_TRACE(n);
        // A missing property ends the test at this point, since reading it afterwards would say
        // nothing about its accessor.
        ASSERT_TRUE(g.HasProperty(n));
        const auto [wPropriedade, wAcessor] = c(g, n);
        EXPECT_EQ(wPropriedade, wAcessor);
    }
    // The checks from here on compare with known values. The loop shows that both sides agree;
    // these show that what they agree on is what was stored, such as situation 5 and the dismissal
    // of 2024-06-30.
    EXPECT_EQ(g.GetPropValue("_RefEvento").AsInteger(), g.GetRefEvento());
    // The worker has no temporary contract, so no substituted worker exists and the empty text is
    // the right answer here.
    EXPECT_EQ(g.GetPropValue("_CPFColSubstituido").AsString(), "");
    EXPECT_EQ(g.GetPropValue("_NrRg").AsString(), "12.345");
    EXPECT_EQ(g.GetPropValue("_CodSitAfastamento").AsInteger(), 5);
    EXPECT_EQ(TxtData(g.GetPropValue("_DataDesligamentoCol").AsDateTime()), "2024-06-30");
    // The two the host writes.
    g.SetPropValue("_CodCategESocVelnor", Variant(101));
    // The other direction: a value written by its property name must arrive in the field that the
    // accessor reads.
    EXPECT_EQ(g.CodCategESocialVelnor(), 101);
    g.SetPropValue("_ReciboPreliminarCad", Variant("1.2.3"));
    EXPECT_EQ(g.GetReciboPreliminarCad(), "1.2.3");
}

// Before the queries are opened (or for a kind that opens none) the values the accessors
// give without data: most the empty value of their kind, some a value of their own.
TEST_F(AcessoresAdmissao, SemConsultasValoresSemDados) {
    // A new generator, because the fixture's already has its queries open. Company, worker and
    // event date are set, and SetSQLEvento is left out on purpose.
    auto g = std::make_unique<TevtAdmissaoDorva>(&FDono);
    PrepararAdmissao(*g, 1, 1, EncodeDate(2024, 2, 1));
    // There are no steps in this row type: without opened queries a change in the database could
    // not reach the accessors.
    struct TCasoSemDados {
        const char* Acessor;
        TLeitor Ler;
        std::string Esperado;
    };
    // The values differ in places from those of a null column. GetTpRegJor gives -1 here but 1 for
    // a null column, GetTpRegPrev 0 against 1, GetClauAsseg "" against "N", and GetVrSalFx ""
    // against "0.00". Code that calls an accessor before opening the queries must expect these
    // values, and the calls must not fail.
    const std::vector<TCasoSemDados> wCasos = {
        {ACC(GetIndAdmissao), "1"},     {ACC(GetTpRegJor), "-1"},
        {ACC(GetTipoAdm), "-1"},        {ACC(GetTipoCol), "-1"},
        {ACC(GetEstCiv), "1"},          {ACC(GetTpPlanRP), "-1"},
        {ACC(GetTpRegTrab), "-1"},      {ACC(GetTpJornada), "0"},
        {ACC(GetTpRegPrev), "0"},       {ACC(GetVinculoEmpregatico), "0"},
        {ACC(GetTipoContrato), "0"},    {ACC(GetDia), "0"},
        {ACC(GetHipLeg), "0"},          {ACC(GetIncTrab), ""},
        {ACC(GetIndPriEmpr), "N"},      {ACC(GetAulista), "F"},
        {ACC(GetPlanoValido), "F"},     {ACC(GetMoraExterior), "F"},
        {ACC(GetQtdHrsSem), "0.00"},    {ACC(GetClauAsseg), ""},
        {ACC(GetDepPlan), ""},          {ACC(GetDepIRRF), "N"},
        {ACC(GetDepSF), "N"},           {ACC(GetCodLotacao), ""},
        {ACC(GetNrInscGeral), ""},      {ACC(GetTpInscGeral), "0"},
        {ACC(GetDescComp), ""},         {ACC(GetVrSalFx), ""},
        {ACC(GetDscSalVar), ""},        {ACC(GetNMTrab), ""},
        {ACC(GetCodFun), "0"},          {ACD(GetDataCol), "0"},
        {ACD(GetDtAdm), "0"},           {ACC(GetExisteRescisao), "F"},
        {ACC(GetNaoExisteFuncao), "F"}, {ACC(GetCodCargo), ""},
        {ACC(GetCodHorContrat), ""},    {ACC(GetHorarioCErro), ""},
        {ACC(GetCargoCErro), "F"},
    };
    for (const TCasoSemDados& c : wCasos) {
        SCOPED_TRACE(c.Acessor);
        // Reads directly and not through Verificar, which would open the queries and so remove the
        // state under test.
        EXPECT_EQ(c.Ler(*g), c.Esperado);
    }
}

}  // namespace
