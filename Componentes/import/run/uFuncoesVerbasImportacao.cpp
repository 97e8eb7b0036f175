// Script functions of pay items and code mappings (see the header).
#include "uFuncoesVerbasImportacao.h"

#include <map>
#include <memory>

#include "QDRPackagesComponents/Usqldbmgr.h"
#include "uChamadasImportacao.h"
#include "uDespachoFuncoesImportacao.h"
#include "uMapeamentoCodigosImportacao.h"
#include "ufrImportacaoConcorrentes.h"

namespace {

using FuncoesImportacao::Define;
using FuncoesImportacao::Form;

using R = TRegraParametros;
using C = TChamadaFuncaoImportacao;

namespace {

// A code of the other system without its association answers 0: the run names it (once) in
// its report, since the record is written with none.
int SemAssociacao(C& c, int prCodigo, const std::string& prTipo) {
    // The result of a mapping passes through here unchanged on every path, so callers can wrap the
    // lookup directly in Define; the note is the only effect. An origin code that is empty or "0"
    // means the source had nothing to associate, so its 0 is not reported. For example, pClasse
    // called with "12" and "3" and mapped to 0 notes "a classe 12 (3)".
    const std::string wOrigem = Trim(c.Texto(0));
    if (prCodigo != 0 || !c.Form || wOrigem.empty() || wOrigem == "0") return prCodigo;
    c.Form->Gravador.AnotaSemAssociacao(prTipo + " " + wOrigem + " (" + Trim(c.Texto(1)) +
                                        ") do outro sistema não tem associação e foi gravado(a) como 0 " +
                                        "(associe em dorva importar associacoes e importe de novo)");
    return prCodigo;
}

}  // namespace

// What the functions keep for the dispatcher's life (one import form).
struct TEstadoVerbas {
    // One mapping serves all the functions that translate codes. Reach it through Mapeamento(),
    // which first brings its layout and run up to date.
    TMapeamentoCodigosImportacao Mapeamento;
    std::map<int, Currency> ListaVerbas;  // running total per pay item
    std::vector<std::string> DadosIR;     // "reference#deduction per dependant", sorted
    // Starts at 0 and follows the form's CodigoLog(); a difference between the two is what marks a
    // new run.
    int Log = 0;                          // the run whose pairs were offered
    size_t DivergenciasDadas = 0;         // of the mapping's divergences, those handed to the form
};

// The divergences the mapping found since the last call go to the form's list (its close writes them).
void PassaDivergencias(TEstadoVerbas& e, const C& c) {
    // DivergenciasDadas is an index into this list, so it holds only while the mapping appends at
    // the end. With 3 entries and 2 already handed over, only the third goes to the form. The
    // index advances even without a form.
    const std::vector<std::string>& l = e.Mapeamento.ListaDivergencias();
    for (; e.DivergenciasDadas < l.size(); ++e.DivergenciasDadas)
        if (c.Form) c.Form->FListaDivergencias.push_back(l[e.DivergenciasDadas]);
}

// A strict decimal text (decimal comma or point); raises the function's conversion error.
Currency DecimalEstrito(const C& c, int i) {
    const std::string s = Trim(c.Texto(i));
    try {
        // An empty text is thrown as the same conversion error, so that it leaves through the
        // catch below with the function's name and the parameter's position. The position is
        // counted from 1: index 1 is reported as parameter 2.
        if (s.empty()) throw EConvertError("");
        return Currency::FromString(s);
    } catch (const EConvertError&) {
        throw EConvertError(c.Nome + ": o valor '" + s + "' do parâmetro " + std::to_string(i + 1) +
                            " não é um número");
    }
}

std::string LayoutAtual(const C& c) {
    return c.Form ? c.Form->cbLayout->Text() : std::string();
}

TMapeamentoCodigosImportacao& Mapeamento(TEstadoVerbas& e, const C& c) {
    // The mapping outlives a single call, so the layout is set again each time, before any lookup
    // uses it.
    e.Mapeamento.SetLayout(LayoutAtual(c));
    // Each run has a log row of its own: a pair is offered once per run.
    if (c.Form && c.Form->CodigoLog() != e.Log) {
        // The new log is remembered before the mapping restarts, so the next calls of the same run
        // skip this block and keep what the mapping has gathered.
        e.Log = c.Form->CodigoLog();
        e.Mapeamento.NovaExecucao();
    }
    return e.Mapeamento;
}

bool Existe(const std::string& prSQL, const std::vector<Variant>& prParametros) {
    return TSQLMGRPool::ExisteLinha(prSQL, prParametros);
}

// The destination company of an origin company (branch 0): the relation's destination when it
// is a product company, 0 otherwise (a destination of 0 or below as it is).
int CodEmpTroca(int prOrigem) {
    // With BDDESTINO 12 the answer is 12 if TEMPRESAS has company 12, otherwise 0. An origin
    // without a row in TEMPIMP also gives 0, so callers cannot tell the two cases apart.
    TSQLMGRPool q;
    q->CommandTextParams("select BDDESTINO from TEMPIMP where BDCODORI = ? and BDMATORI = '0'",
                         {IntToStr(int64_t(prOrigem))}, eaNone);
    if (q->IsEmpty()) return 0;
    const int d = q->FN("BDDESTINO").AsInteger();
    if (d <= 0) return d;
    return Existe("select 1 from TEMPRESAS where BDCODEMP = ?", {d}) ? d : 0;
}

std::string ClassificacaoVerba(int prVerba, bool& prAchou) {
    // prAchou separates a pay item that does not exist from one whose class is empty; prefix tests
    // on the result need it, since both may give an empty text.
    TSQLMGRPool q;
    q->CommandTextParams("select BDCLAVER from KRH_BASE_TVERBAS where BDCODVER = ?", {prVerba}, eaNone);
    prAchou = !q->IsEmpty();
    return q->FN("BDCLAVER").AsString();
}

bool Incidencia(const C& c, const char* prColuna) {
    // prColuna is joined into the statement because a column name cannot be a parameter, so it
    // must be a constant of this code and never a script's text. A null incidence fails the "> 0"
    // test and counts as none.
    return Existe(std::string("select 1 from VW_TVERBAS_REF where BDCODVER = ? and ") + prColuna + " > 0",
                  {c.InteiroEstrito(0)});
}

void LancaAssociada(const C& c, int prTipo, const std::string& prComplemento, int prVerba) {
    const int wLog = c.Form ? c.Form->CodigoLog() : 0;
    // The row is keyed by the run's log code, so without a running import there is nothing to
    // attach it to, and the script is stopped here.
    if (wLog <= 0) throw Exception(c.Nome + ": não há registro de importação em andamento para lançar a verba.");
    TSQLMGRPool q;
    // All four columns are in the matching list, so launching the same pay item twice for the same
    // owner in one run leaves a single row.
    q->CommandTextParams(
        "update or insert into TIMPORTACAO_TASSVERBAS (CODIMP, CODVER, TPVERASS, COMPLEMENTO) "
        "values (?, ?, ?, ?) matching (CODIMP, CODVER, TPVERASS, COMPLEMENTO)",
        {wLog, prVerba, prTipo, prComplemento}, eaExecute);
}

bool RelacionaParametro(const char* prColuna) {
    TSQLMGRPool q;
    // Only the first parameter row by BDCODIGO counts. The flag is stored as text, and anything
    // other than "TRUE", in whatever case, reads as false. The column name is joined in, so it
    // must be a constant.
    q->CommandTextParams(std::string("select first 1 ") + prColuna + " from TPARGERIMPCONC order by BDCODIGO", {},
                         eaNone);
    return UpperCase(Trim(q->FN(prColuna).AsString())) == "TRUE";
}

bool AlvoEh(const C& c, const char* prTabela) {
    // Only the recorder's table name is raised to upper case, so prTabela must already be written
    // that way.
    return c.Form && UpperCase(c.Form->Gravador.Tabela()) == prTabela;
}

// A pay item's classes, incidences and bases, the income-tax record's pay items and the
// dependants' values.
void RegistraClassesEIncidencias(TDespachoFuncoesImportacao& d, const std::shared_ptr<TEstadoVerbas>& e) {
    d.Registrar("pVerbaDSRHEClass", R::Exatamente(1), [](C& c) {
        bool wAchou = false;
        const std::string s = ClassificacaoVerba(c.InteiroEstrito(0), wAchou);
        Define(c.Value, wAchou && s.substr(0, 9) == "0.005.0.2");
    });
    d.Registrar("pVerbaOutras", R::Exatamente(1), [](C& c) {
        TSQLMGRPool q;
        q->CommandTextParams("select BDSITOUTRASVER from KRH_BASE_TVERBAS where BDCODVER = ?", {c.InteiroEstrito(0)},
                             eaNone);
        Define(c.Value, !q->IsEmpty() && q->FN("BDSITOUTRASVER").AsBoolean());
    });
    d.Registrar("pVerbaGeral", R::Exatamente(2), [](C& c) {
        const int wVerba = c.InteiroEstrito(0), wTipo = c.InteiroEstrito(1);
        // Both arguments are read strictly before this test, so a malformed type raises an error;
        // a type other than 0 answers false without consulting the mapping.
        Define(c.Value, wTipo == 0 && TMapeamentoCodigosImportacao::pVerbaRV(wVerba));
    });
    d.Registrar("pSeqFichaIR", R::Exatamente(4), [](C& c) {
        const int wEmp = c.InteiroEstrito(0);
        // All the numbers are read before the import type is checked, so a bad argument raises an
        // error even where the answer would be false anyway.
        const int wCol = c.InteiroEstrito(1), wRef = c.InteiroEstrito(2), wTipo = c.InteiroEstrito(3);
        if (!c.Form || c.Form->cbTipoImportacao->ItemIndex() != 1) return Define(c.Value, false);
        Define(c.Value, Existe("select 1 from KRHF_EMP_TFICHAIRRF where BDCODEMP = ? and BDCODCOL = ? and BDREFFIR = ? "
                               "and BDTIPOCALCFIR = ?",
                               {CodEmpTroca(wEmp), wCol, wRef, wTipo}));
    });
    d.Registrar("pPagEmp", R::Exatamente(1), [](C& c) {
        TSQLMGRPool q;
        q->CommandTextParams(
            "select first 1 BDPAGEMP from KRHF_BASE_TEMPCALC where BDCODEMP = ? order by BDREFEMP desc",
            {CodEmpTroca(c.InteiroEstrito(0))}, eaNone);
        // The latest BDREFEMP decides. A company with no calculation row answers true, the same as
        // one whose BDPAGEMP is 0.
        Define(c.Value, q->IsEmpty() || q->FN("BDPAGEMP").AsInteger() == 0);
    });
    d.Registrar("pVerbaRais", R::Exatamente(1), [](C& c) {
        Define(c.Value,
               Existe("select 1 from VW_TVERBAS_REF where BDCODVER = ? and BDRAISVER = 'TRUE'", {c.InteiroEstrito(0)}));
    });
    d.Registrar("pVerbaClassif", R::Exatamente(2), [](C& c) {
        bool wAchou = false;
        const std::string s = ClassificacaoVerba(c.InteiroEstrito(0), wAchou), p = c.Texto(1);
        // The prefix is plain text and need not end at a dot: "0.00" matches "0.006.1". An empty
        // prefix matches any pay item that exists.
        Define(c.Value, wAchou && s.compare(0, p.size(), p) == 0 && s.size() >= p.size());
    });
    d.Registrar("pVerbaFGTS", R::Exatamente(1), [](C& c) { Define(c.Value, Incidencia(c, "BDFGTSVER")); });
    d.Registrar("pVerbaIR", R::Exatamente(1), [](C& c) { Define(c.Value, Incidencia(c, "BDIRVER")); });
    d.Registrar("pVerbaINSS", R::Exatamente(1), [](C& c) { Define(c.Value, Incidencia(c, "BDINSSVER")); });
    d.Registrar("pVerbaFolhaNormal", R::Exatamente(2), [](C& c) { Define(c.Value, Incidencia(c, "BDINSSVER")); });
    d.Registrar("pVerbaBase", R::Exatamente(2), [](C& c) {
        const int wVerba = c.InteiroEstrito(0);
        const Currency wValor = DecimalEstrito(c, 1);
        // This is the answer when the item has neither type 0 nor type 1; otherwise the loop
        // replaces it with a number. Type 0 is tried first and keeps the sign, type 1 inverts it:
        // 150,00 becomes -150.
        Define(c.Value, false);
        for (int wTipo : {0, 1})
            if (Existe("select 1 from VW_TVERBAS_REF where BDCODVER = ? and BDTIPOCODVER = ?", {wVerba, wTipo}))
                return Define(c.Value, (wTipo == 0 ? wValor : -wValor).ToDouble());
    });
    // The deduction of the table in force at the reference (its greatest month not after it)
    // times the worker's dependants; 0 without dependants or without a table.
    d.Registrar("pGetValorDep", R::Exatamente(3), [](C& c) {
        // The company code is used as given, without CodEmpTroca, so the script must pass the one
        // under which the dependants are stored.
        const int wEmp = c.InteiroEstrito(0), wCol = c.InteiroEstrito(1), wRef = c.InteiroEstrito(2);
        TSQLMGRPool q;
        q->CommandTextParams("select count(BDCODDPN) QTDDEP from KRH_EMP_TDEP where BDCODEMP = ? and BDCODCOL = ?",
                             {wEmp, wCol}, eaNone);
        const int n = q->FN("QTDDEP").AsInteger();
        Currency wValor = 0;
        if (n > 0) {
            TSQLMGRPool t;
            t->CommandTextParams(
                "select first 1 BDVALDEPIR from KRHF_TABELAS_TIRDADOS where BDREFIR <= ? order by "
                "BDREFIR desc",
                {wRef}, eaNone);
            // With a deduction of 150,00 and 3 dependants the answer is 450,00. The product stays
            // in Currency, which avoids binary rounding.
            if (!t->IsEmpty()) wValor = t->FN("BDVALDEPIR").AsCurrency() * int64_t(n);
        }
        Define(c.Value, wValor);
    });
    d.Registrar("pDadosIR", R::Qualquer(), [e](C&) {
        // Clearing first makes a repeated call rebuild the list instead of doubling it. The
        // entries keep the query's order by reference, with the deduction written with two
        // decimals and a comma.
        e->DadosIR.clear();
        TSQLMGRPool q;
        q->CommandTextParams("select BDREFIR, BDVALDEPIR from KRHF_TABELAS_TIRDADOS order by BDREFIR", {}, eaNone);
        for (q->First(); !q->Eof(); q->Next())
            e->DadosIR.push_back(q->FN("BDREFIR").AsString() + "#" + q->FN("BDVALDEPIR").AsCurrency().ToString(2, ','));
    });
    // The source's own description of a pay item (TVERBAS), empty when it has none.
    d.Registrar("pGetDescVerba", R::Qualquer(),
                [](C& c) { Define(c.Value, Form(c).Consultas->getDescricaoVerba(c.Texto(0))); });
}

}  // namespace

void RegistraFuncoesVerbas(TDespachoFuncoesImportacao& d) {
    // The functions below capture this pointer by value, so the state lives as long as the
    // dispatcher holds any of them, and they all see the same mapping and totals.
    auto e = std::make_shared<TEstadoVerbas>();

    d.Registrar("pPercentualHE", R::Exatamente(1), [](C& c) {
        TSQLMGRPool q;
        q->CommandTextParams(
            "select first 1 BDPERCHEVER from KRH_BASE_TVERBAS_REF where BDCODVER = ? order by "
            "BDREFVER desc",
            {c.InteiroEstrito(0)}, eaNone);
        // The percentage comes from the row with the greatest BDREFVER, and is 0 when the pay item
        // has none.
        Define(c.Value, q->IsEmpty() ? Currency(0) : q->FN("BDPERCHEVER").AsCurrency());
    });
    // The argument is compared as text, not as a number, so "0541" does not match.
    d.Registrar("pVerbaDSRHE", R::Exatamente(1), [](C& c) { Define(c.Value, c.Texto(0) == "541"); });
    d.Registrar("pVerba", R::Exatamente(2), [e](C& c) {
        const int wVerba = Mapeamento(*e, c).pVerba(c.Texto(0), c.Texto(1));
        // This must follow the lookup, which is what may add divergences; they reach the form even
        // when the code has no association.
        PassaDivergencias(*e, c);
        Define(c.Value, SemAssociacao(c, wVerba, "a verba"));
    });
    d.Registrar("pClasse", R::Exatamente(2), [e](C& c) {
        Define(c.Value, SemAssociacao(c, Mapeamento(*e, c).pClasse(c.Texto(0), c.Texto(1)), "a classe"));
    });
    d.Registrar("pPrefixoVb", R::Qualquer(), [](C& c) {
        // The script must have set both the company and the worker on the form before asking for a
        // prefix, because they select the contract row.
        if (!c.Form || c.Form->wpSetEmpresa == 0 || c.Form->wpSetColaborador == 0)
            throw Exception("pPrefixoVb: wpSetEmpresa/wpSetColaborador não está inicializado");
        TSQLMGRPool q;
        q->CommandTextParams("select BDCONTRCOL from KRH_EMP_TCOLCON where BDCODEMP = ? and BDCODCOL = ?",
                             {c.Form->wpSetEmpresa, c.Form->wpSetColaborador}, eaNone);
        // Without a contract row no result is defined, so c.Value stays as it came in.
        if (q->IsEmpty()) return;
        const int k = q->FN("BDCONTRCOL").AsInteger();
        // Contract kind 0 gives "COL_", 1 gives "PRO_", and any other uses its number, so 5 gives
        // "5_".
        Define(c.Value, k == 0 ? std::string("COL_") : k == 1 ? std::string("PRO_") : IntToStr(int64_t(k)) + "_");
    });
    d.Registrar("pVerbaHE", R::AoMenos(1), [](C& c) {
        bool wAchou = false;
        Define(c.Value, ComparaClassificacoes(ClassificacaoVerba(c.InteiroEstrito(0), wAchou), "0.006"));
    });
    d.Registrar("pMotRescisao", R::Exatamente(2), [e](C& c) {
        Define(c.Value,
               SemAssociacao(c, Mapeamento(*e, c).pMotRescisao(c.Texto(0), c.Texto(1)), "o motivo de rescisão"));
    });
    d.Registrar("pMotSituacao", R::Exatamente(2), [e](C& c) {
        // The mapping takes the origin code as an integer, while SemAssociacao reads the same
        // argument again as text for its note.
        Define(c.Value,
               SemAssociacao(c, Mapeamento(*e, c).pMotSituacao(c.Inteiro(0), c.Texto(1)), "o motivo de situação"));
    });
    d.Registrar("pMotSinTrab", R::Exatamente(3), [e](C& c) {
        // The mapping also needs to know whether the parameters ask for relating and whether the
        // table being written is the union table itself. The parameter is queried on each call, so
        // a change applies from the next one. A 0 from here is not noted as lacking an
        // association.
        Define(c.Value, Mapeamento(*e, c).pMotSinTrab(c.Inteiro(0), c.Texto(1), c.Texto(2),
                                                      RelacionaParametro("BDRELACIONASINTRAB"),
                                                      AlvoEh(c, "KRH_BASE_TSINDTRAB")));
    });
    d.Registrar("pMotItiTrab", R::Exatamente(2), [e](C& c) {
        Define(c.Value,
               Mapeamento(*e, c).pMotItiTrab(c.Inteiro(0), c.Texto(1), RelacionaParametro("BDRELACIONAITITRAB"),
                                             AlvoEh(c, "KRHF_BASE_TITINERARIOS")));
    });
    d.Registrar("pLancaVerbaAssociadaEmpresaRelatorio", R::Exatamente(2), [](C& c) {
        // The origin company is translated first, so the complement carries the destination code:
        // an origin mapped to 12 is written as "E.12".
        const int wEmp = CodEmpTroca(c.InteiroEstrito(0));
        LancaAssociada(c, 1, "E." + IntToStr(int64_t(wEmp)), c.InteiroEstrito(1));
    });
    d.Registrar("pLancaVerbaAssociadaColaboradorRelatorio", R::Exatamente(3), [](C& c) {
        const int wEmp = CodEmpTroca(c.InteiroEstrito(0));
        // Only the company is translated; the worker's code goes in as the script gave it, as in
        // "E.12-C.345".
        LancaAssociada(c, 2, "E." + IntToStr(int64_t(wEmp)) + "-C." + IntToStr(int64_t(c.InteiroEstrito(1))),
                       c.InteiroEstrito(2));
    });
    d.Registrar("pLancaVerbaAssociadaSindicatoRelatorio", R::Exatamente(2),
                [](C& c) { LancaAssociada(c, 3, "S." + IntToStr(int64_t(c.InteiroEstrito(0))), c.InteiroEstrito(1)); });
    d.Registrar("pGetValorVerba", R::Exatamente(2), [e](C& c) {
        const int wVerba = c.InteiroEstrito(0);
        const Currency wValor = DecimalEstrito(c, 1);
        // emplace leaves an existing total alone, which is why a repeated item is added on the
        // next line. Values 100 and then 50 for one item answer 100 and then 150. Both arguments
        // are parsed earlier, so a bad value leaves the totals untouched.
        auto [it, novo] = e->ListaVerbas.emplace(wVerba, wValor);
        if (!novo) it->second += wValor;
        Define(c.Value, it->second);
    });
    // The totals are not tied to the run's log: they keep growing until a script calls this, so it
    // belongs before each new sum.
    d.Registrar("pLimpaGetValorVerba", R::Qualquer(), [e](C&) { e->ListaVerbas.clear(); });
    RegistraClassesEIncidencias(d, e);
}
