// The admission generator on stated rows, and the fixture of the auditor's tests.
#include "AdmissaoTeste.h"

#include <set>

#include "EmpresaTeste.h"
#include "FaseamentoTeste.h"
#include "QDRPackagesComponents/Uobjectdao.h"
#include "Udadoscacheeventosesocial.h"
#include "Udadoscolaboradoresesocial.h"
#include "uKRH_ESOCIAL_INCONFORMIDADESDBMGR.h"
#include "uevtDadosColCon.h"
#include "uevtDadosEmpresa.h"

namespace {

// Doubles each inner quote so the text can stand inside an SQL literal: D'Avila becomes
// 'D''Avila', and an empty text becomes ''.
std::string Aspas(const std::string& s) {
    std::string r = "'";
    for (char c : s) r += c == '\'' ? std::string("''") : std::string(1, c);
    return r + "'";
}

}  // namespace

// The explicit type gives the column the same declaration in every row of a union, whatever the
// length of the text. A text longer than 300 characters makes the cast fail when the query runs.
std::string Txt(const std::string& prTexto) {
    return "cast(" + Aspas(prTexto) + " as varchar(300))";
}
std::string Int(int prValor) {
    return "cast(" + std::to_string(prValor) + " as integer)";
}
// Zero padding gives the ISO form: Dt(2024, 5, 2) yields cast('2024-05-02' as date). Nothing
// checks the day here, so an impossible date shows up only as an SQL error when the query is
// opened.
std::string Dt(int prAno, int prMes, int prDia) {
    char w[32];
    std::snprintf(w, sizeof w, "%04d-%02d-%02d", prAno, prMes, prDia);
    return "cast('" + std::string(w) + "' as date)";
}
// Expects hours and minutes only, since the seconds are appended here: "22:00" becomes '22:00:00'.
std::string Hr(const std::string& prHora) {
    return "cast('" + prHora + ":00' as time)";
}
// The value goes in unquoted, so it must be a plain number with a decimal point; it is held to
// four decimals.
std::string Num(const std::string& prValor) {
    return "cast(" + prValor + " as numeric(18,4))";
}
// The null is cast because the rows are selected without a real table behind them, so the literal
// alone has to tell the column's type.
std::string NuloData() {
    return "cast(null as date)";
}
std::string NuloTxt() {
    return "cast(null as varchar(300))";
}

void ExecutarSQL(const std::string& prSQL) {
    TSQLMGRPool q;
    q->CommandText(prSQL, eaExecute, false);
}

TGeradorAdmissaoTeste::TGeradorAdmissaoTeste(TComponent* AOwner) : TevtAdmissaoDorva(AOwner) {}

// Turns the stated rows into one statement, a select from the one-row table rdb$database per row
// joined by union all, and opens it on its first record. The pointer returned is owned by
// FConsultas and is good until the next Abrir.
TSQLMGR* TGeradorAdmissaoTeste::Abre(const std::vector<TLinhaTeste>& prLinhas, const std::string& prColunaVazia) {
    std::string s;
    if (prLinhas.empty()) {
        // With no rows the query still opens, but it yields no record and has prColunaVazia as its
        // only column.
        s = "select cast(null as integer) as " + prColunaVazia + " from rdb$database where 1 = 0";
    } else {
        for (const TLinhaTeste& l : prLinhas) {
            if (!s.empty()) s += " union all ";
            std::string c;
            // Columns come out in the map's key order, not in the order they were written. A union
            // matches columns by position, so all the rows of one list must state the same column
            // names; a column added to one dependant alone would break the statement.
            for (const auto& [wColuna, wValor] : l) c += (c.empty() ? "" : ", ") + wValor + " as " + wColuna;
            s += "select " + c + " from rdb$database";
        }
    }
    FConsultas.push_back(std::unique_ptr<TSQLMGR>(TSQLMGR::CreateMgr(nullptr)));
    TSQLMGR* q = FConsultas.back().get();
    q->CommandText(s, eaNone, false);
    q->First();
    return q;
}

// Reads the row members as they stand now, so a case must change them before this runs; a later
// change is not seen until the queries are opened again. Clearing FConsultas destroys the earlier
// queries, and the six pointers below are set anew at once. The worker and the assignment go in as
// lists of one, so neither map may be empty.
void TGeradorAdmissaoTeste::Abrir() {
    FConsultas.clear();
    wSQLInfoColaborador = Abre({FColaborador}, "BDCODCOL");
    wSQLInfoColaboradorHor = Abre(FHorarios, "BDCODQH");
    wSQLInfoColaboradorDep = Abre(FDependentesLinhas, "BDCODDPN");
    wSQLInfoColaboradorDepPlan = Abre({}, "BDCODPLACONVSAU");
    wSQLInfoColaboradorTempor = Abre(FTemporario, "BDCODEMP");
    wSQLInfoColaboradorPFN = Abre({FLotacao}, "BDCODCENTRO");
}

// The cases start from this row and replace single columns by name. Codes 1 and 100 must agree
// with those NovoGerador sets on the generator and with the worker stored in SetUp.
TLinhaTeste ColaboradorLimpo() {
    return {
        {"BDCODEMP", Int(1)},
        {"BDCODCOL", Int(100)},
        {"BDNOMCOL", Txt("Maria da Silva")},
        {"BDCPFCOL", Txt("529.982.247-25")},
        {"BDDATANASCCOL", Dt(1990, 5, 15)},
        {"BDSEXOCOL", Int(0)},
        {"BDCORCOL", Int(1)},
        {"BDGRAUINSTCOL", Txt("7")},
        {"BDDATAADMCOL", Dt(2024, 5, 2)},
        {"BDDATACOL", Dt(2024, 5, 2)},
        {"BDDEFCOL", Txt("FALSE")},
        {"BDCOTADEF", Int(0)},
        {"BDDEFFIS", Txt("FALSE")},
        {"BDDEFVIS", Txt("FALSE")},
        {"BDDEFAUD", Txt("FALSE")},
        {"BDDEFMEN", Txt("FALSE")},
        {"BDDEFINT", Txt("FALSE")},
        {"BDREAB", Txt("FALSE")},
        {"BDCODPAIS", Int(30)},
        {"BDCODPAISNAS", Int(30)},
        {"BDCODPAISRES", Int(30)},
        {"BDTEMPORESIDENCIA", Int(0)},
        {"BDCONDICAOINGRESSO", Int(0)},
        {"BDENDCOL", Txt("Rua das Flores")},
        {"BDNUMCOL", Txt("100")},
        {"BDCIDADE", Int(1)},
        {"BDNOMCIDCOL", Txt("São Paulo")},
        {"BDUFEND", Txt("SP")},
        {"BDCODUFCID", Int(25)},
        {"BDCEPCOL", Txt("01001-000")},
        {"BDFONECOL", Txt("3222-1111")},
        {"BDDDDCOL", Txt("11")},
        {"BDEMAILCOL", Txt("maria@exemplo.com.br")},
        {"BDMATRICULA", Txt("1-100")},
        {"BDTPADM", Int(1)},
        {"BDTIPOADMCOL", Int(1)},
        {"BDINDADMCOL", Int(0)},
        {"BDREGPREV", Int(1)},
        {"BDTIPOCOL", Int(0)},
        {"BDVINCEMPCOL", Int(1)},
        {"BDCATEGORIAESOCIAL", Int(101)},
        {"BDCATEGORIACOL", Int(1)},
        {"BDCODTFUC", Int(45)},
        {"BDCODPLAFUC", Int(1)},
        {"BDCODCBO", Int(410105)},
        {"BDCODTIPOCONTRATO", Int(1)},
        {"BDDATAFIMPRAZO1COL", NuloData()},
        {"BDDATAFIMPRAZO2COL", NuloData()},
        {"BDINDCONTRACAO", Txt("")},
        {"BDDATATERMINOCONTFATO", NuloData()},
        {"BDALVARACOL", Txt("FALSE")},
        {"BDCODPROCESSO", Int(0)},
        {"BDNROPROCESSO", Txt("")},
        {"BDREGJORTRAB", Int(0)},
        {"BDTIPOJORNADA", Int(2)},
        {"BDHORASSEMANAISCOL", Num("44")},
        {"BDDESCTPJORNADA", Txt("")},
        {"BDINDHORARIONOT", Int(2)},
        {"BDINIHORANOTST", Hr("22:00")},
        {"BDFIMHORANOTST", Hr("05:00")},
        {"BDCODSINTRAB", Int(7)},
        {"BDCNPJSINTRAB", Txt("11.222.333/0001-81")},
        {"BDSALBASECOL", Num("2500.00")},
        {"BDAULISTA", Txt("FALSE")},
        {"BDDESCSALVAR", Txt("")},
        {"BDCNPJEMPANT", Txt("")},
        {"BDFICHAREGANT", Txt("")},
        {"BDNAOTEMMATRICULA", Txt("FALSE")},
        {"BDSITUACAO", Int(0)},
        {"BDCODSIT", Int(0)},
        {"BDDATAINISEFIP", NuloData()},
        {"BDDATARESCISAO", NuloData()},
        {"BDDATATRFCOL", NuloData()},
        {"BDDATAOPCAOFGTSCOL", Dt(2024, 5, 2)},
        {"BDDATAINIREDSAL", NuloData()},
        {"BDDATAFIMREDSAL", NuloData()},
        {"BDPERCREDSAL", Num("0")},
    };
}

// The code is also the day of birth in January 2015, so it must lie between 1 and 31: code 2 gives
// "Filho 2 da Silva", born on 2015-01-02.
TLinhaTeste DependenteLimpo(int prCodigo) {
    return {
        {"BDCODEMP", Int(1)},
        {"BDCODCOL", Int(100)},
        {"BDCODDPN", Int(prCodigo)},
        {"BDNOMEDPN", Txt("Filho " + std::to_string(prCodigo) + " da Silva")},
        {"BDDATANASCDPN", Dt(2015, 1, prCodigo)},
        {"BDCPFDPN", Txt("")},
        {"BDPARENESCODPN", Int(3)},
        {"BDCODESOCIAL", Int(3)},
        {"BDINVALIDODPN", Txt("FALSE")},
        {"BDDEPIRDPN", Txt("FALSE")},
        {"BDSALFAMDPN", Txt("FALSE")},
        {"BDREFIRDPN", Int(0)},
        {"BDDATAENTREDPN", Dt(2015, 1, 1)},
        {"BDDATABAUXADPN", NuloData()},
        {"BDDESCRDEPDPN", Txt("")},
        {"BDCONVMEDDPN", Int(0)},
    };
}

void TAuditoriaAdmissaoTeste::SetUp() {
    TesteComContexto::SetUp();
    Empresa(1).Cnpj("12.345.678/0001-95").DocAuxiliar("111.444.777-35").Criar();
    Faseamento(1).Criar();
    Executar("insert into TPAIS (BDCODPAIS, BDNOMEPAIS) values (30, 'Brasil')");
    Executar("insert into TPAIS (BDCODPAIS, BDNOMEPAIS) values (45, 'Argentina')");
    // Matching on the code overwrites a row that is already there, where a plain insert would add
    // a second one or fail.
    Executar(
        "update or insert into KRH_TTIPO_DEP_ESOCIAL (BDCODTIPODEP, BDCODESOCIAL) values (3, 3) matching "
        "(BDCODTIPODEP)");
    Executar(
        "update or insert into KRH_TTIPO_DEP_ESOCIAL (BDCODTIPODEP, BDCODESOCIAL) values (1, 1) matching "
        "(BDCODTIPODEP)");
    Executar("insert into KRH_BASE_TMOTESOCIAL_SIT (BDCODMOTESSIT, BDDESCRICAO) values (1, 'Acidente de trabalho')");
    Executar(
        "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDCODCID) "
        "values (1, 100, 202001, 'Maria da Silva', 1)");
    FAchados = std::make_unique<TStringList>(true);
}

// The auditor goes first because it is bound to the generator, which is destroyed with its screen
// when FTelas is cleared. The base class comes last, after everything that was built on its
// context.
void TAuditoriaAdmissaoTeste::TearDown() {
    FAuditor.reset();
    FAchados.reset();
    FTelas.clear();
    TesteComContexto::TearDown();
}

TGeradorAdmissaoTeste& TAuditoriaAdmissaoTeste::NovoGerador(const std::string& prTela, TTipoArquivoeSocial prTipo,
                                                            const std::string& prTelaDona) {
    // The old auditor is bound to the previous generator, so it is dropped before FGerador
    // changes. Earlier screens stay in FTelas until TearDown, so a test may call this several
    // times.
    FAuditor.reset();
    TComponent* wDono = nullptr;
    if (!prTelaDona.empty()) {
        FTelas.push_back(std::make_unique<TComponent>(nullptr));
        FTelas.back()->SetClassName(prTelaDona);
        wDono = FTelas.back().get();
    }
    auto wTela = std::make_unique<TComponent>(wDono);
    wTela->SetClassName(prTela);
    TComponent* t = wTela.get();
    if (wDono == nullptr)
        FTelas.push_back(std::move(wTela));
    else
        wTela.release();  // owned by the screen above it
    // Not deleted by hand: the screen passed as owner frees it.
    FGerador = new TGeradorAdmissaoTeste(t);
    FGerador->SetTipoArquivo(prTipo);
    FGerador->SetCodigoEmpresa(1);
    FGerador->SetCodigoColaborador(100);
    FGerador->SetDataEvento(EncodeDate(2024, 5, 2));
    FGerador->Empresa()->BDCODEMP = 1;
    FGerador->Empresa()->BDCNPJEMP = "12345678000195";
    FGerador->Empresa()->BDDOCAUXILIAR = "111.444.777-35";
    FGerador->Empresa()->BDCODCLATRI = 99;
    FGerador->Empresa()->BDDATAININAOPERIOD = EncodeDate(2018, 3, 1);
    // The worker's identity is held twice, here and in the FColaborador row, so a case that blanks
    // the name or the CPF has to change both.
    FGerador->Colaborador()->BDCODCOL = 100;
    FGerador->Colaborador()->BDNOMCOL = "Maria da Silva";
    FGerador->Colaborador()->BDCPFCOL = "529.982.247-25";
    // Equal to the month of the event date, 2024-05-02; with 202404 here the auditor declines to
    // audit.
    FGerador->Colaborador()->BDREFINICIAL = 202405;
    FGerador->FColaborador = ColaboradorLimpo();
    FGerador->FLotacao = {{"BDCODCENTRO", Int(2)}, {"BDCODTPCC", Txt("7")}};
    // The worker is bonded at the event's month (what the bond query would answer).
    FGerador->GetDadosCache()->getCacheColaborador(1, 100, 0)->wColConVinculado[202405] = true;
    return *FGerador;
}

// Call it after the case's adjustments, since it opens the queries from the rows. The auditor is
// given the generator's own script list, which is how the deletions made by the rules reach
// ExecutarScript.
TaudAdmissaoDorva& TAuditoriaAdmissaoTeste::Vincular() {
    FGerador->Abrir();
    FAuditor = std::make_unique<TaudAdmissaoDorva>(nullptr, FGerador->SCriptInconformidades());
    FAuditor->LoadClass(FGerador, FGerador->GetCodFun());
    return *FAuditor;
}

// The list is emptied first, so each call answers for one audit only. The pointers refer to
// objects held in FAchados; don't keep them past the next call.
std::vector<const TInconformidade*> TAuditoriaAdmissaoTeste::Auditar() {
    FAchados->Clear();
    FAuditor->ProcessaInconformidades(FAchados.get());
    std::vector<const TInconformidade*> v;
    for (int i = 0; i < FAchados->Count(); ++i) v.push_back(dynamic_cast<const TInconformidade*>(FAchados->Objects(i)));
    return v;
}

void TAuditoriaAdmissaoTeste::ExecutarScript() {
    TStringList* s = FGerador->SCriptInconformidades();
    if (s->Count() == 0) return;
    const std::string wErro = TDAOFactory::Executa_Script(*s, false, false, "", 0, false);
    // A failed assertion leaves this method only, not the calling test, and the script then keeps
    // its statements.
    ASSERT_EQ(wErro, "");
    // Emptied so that a later call doesn't run the same statements again.
    s->Clear();
}

// The script runs even when there are no findings, because the rules may have left deletions in it
// during the audit.
void TAuditoriaAdmissaoTeste::GravarAchados() {
    for (int i = 0; i < FAchados->Count(); ++i)
        TKRH_ESOCIAL_INCONFORMIDADESMGR::Gravar(FGerador->Owner(),
                                                dynamic_cast<const TInconformidade*>(FAchados->Objects(i)),
                                                FGerador->SCriptInconformidades());
    ExecutarScript();
}

// Zero counts the findings of every rule; FindingsGravados(104) adds "and BDNUMEROINC = 104".
// Neither worker nor month is filtered, so rows a test seeded for company 1 count too.
int TAuditoriaAdmissaoTeste::FindingsGravados(int prRegra) {
    std::string s = "select count(*) from KRH_ESOCIAL_INCONFORMIDADES where BDCODEMP = 1";
    if (prRegra > 0) s += " and BDNUMEROINC = " + std::to_string(prRegra);
    return Valor(s).AsInteger();
}
