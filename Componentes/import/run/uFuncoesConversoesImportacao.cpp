// Script functions of value conversions, the script list and accounting entries (see the header).
#include "uFuncoesConversoesImportacao.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "ModuloEnlace/udmQDRConnection.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "QDRPackagesComponents/uString_QDR.h"
#include "uDespachoFuncoesImportacao.h"
#include "uGravadorRegistros.h"
#include "uNormalizadoresImportacao.h"
#include "uUtilidadesImportacao.h"
#include "ufrImportacaoConcorrentes.h"

namespace {

using R = TRegraParametros;
using C = TChamadaFuncaoImportacao;

// What the functions keep for the dispatcher's life (one import form).
struct TEstadoConversoes {
    TNormalizadoresImportacao Normalizadores;
    std::optional<std::vector<std::string>> Lista;  // the script list; absent until created
};

// Taking a Variant by reference lets callers pass a bool, an int or a text, which is converted at
// the call. A script function that does not get here leaves its Value as it was.
[[gnu::noinline]] void Define(Variant& prDestino, const Variant& prValor) {
    prDestino = prValor;
}

// Characters (not bytes) of a UTF-8 text before byte prByte.
int Caracteres(const std::string& prTexto, size_t prByte) {
    // Continuation bytes have the form 10xxxxxx and are not counted, so each character counts
    // once, at its lead byte. For "ação" and byte 3 (where "ã" starts) the bytes of "a" and "ç"
    // come before, giving 2.
    int n = 0;
    for (size_t i = 0; i < prByte && i < prTexto.size(); ++i)
        if ((static_cast<unsigned char>(prTexto[i]) & 0xC0) != 0x80) ++n;
    return n;
}

bool IguaisSemCaixa(const std::string& a, const std::string& b) {
    return UpperCase(a) == UpperCase(b);
}

// RDB$RELATIONS is Firebird's own catalogue, where unquoted names are stored in upper case, so
// prTabela must be given in upper case.
bool TabelaExiste(const std::string& prTabela) {
    return TSQLMGRPool::ExisteLinha("select 1 from RDB$RELATIONS where RDB$RELATION_NAME = ?", {prTabela});
}

// The statement must name its result column V. No row and a null both give 0, so a caller cannot
// tell them from a stored 0.
int Inteiro(const std::string& prSQL, const std::vector<Variant>& prParametros) {
    TSQLMGRPool q;
    q->CommandTextParams(prSQL, prParametros, eaNone);
    return q->IsEmpty() || q->FN("V").IsNull() ? 0 : q->FN("V").AsInteger();
}

// The import tables are read with "select *", and their columns may vary: a column that does not
// exist reads as empty, the same as a null one.
std::string Campo(TSQLMGR& q, const char* prCampo) {
    TField* f = q.FindField(prCampo);
    return f && !f->IsNull() ? Trim(f->AsString()) : std::string();
}

// Empty, missing and non-integer contents all become 0, without an error.
int CampoInteiro(TSQLMGR& q, const char* prCampo) {
    return StrToIntDef(Campo(q, prCampo), 0);
}

// Takes the newest reference that has a cost centre chart, whatever the working reference is; 0
// when the company has none.
int PlanoCentros(int prEmpresa) {
    return Inteiro(
        "select first 1 BDCODCENTROS V from TEMPRESAS_REF where BDCODEMP = ? and BDCODCENTROS > 0 order by BDREFEMP "
        "desc",
        {prEmpresa});
}

// The chart in force at the working reference is preferred. With chart 5 from 202301 and chart 7
// from 202401, a working reference of 202306 gives 5.
int PlanoPadrao(int prEmpresa) {
    const int wNoMes = Inteiro(
        "select first 1 BDCODPLAPADRAO V from TEMPRESAS_REF where BDCODEMP = ? and BDREFEMP <= ? order by BDREFEMP "
        "desc",
        {prEmpresa, ContextoHost().WP_REFERENCIA});
    // Reached with 0 when the company has no reference that early, or when the row found has no
    // chart. The company's oldest reference then decides, and its chart may also be 0.
    if (wNoMes > 0) return wNoMes;
    return Inteiro("select first 1 BDCODPLAPADRAO V from TEMPRESAS_REF where BDCODEMP = ? order by BDREFEMP",
                   {prEmpresa});
}

// Both imports ask this before booking, since entries get new keys on each run and the keys alone
// would not reveal a repetition.
bool TemLancamentos(int prEmpresa) {
    return TSQLMGRPool::ExisteLinha("select first 1 1 from KTRE_EMPRESAS_TLAN where BDCODEMP = ?", {prEmpresa});
}

// Never returns. After a call guarded by "no chart and there are splits", the code may rely on
// having a cost centre chart or no splits to write.
void SemPlanoCentros(int prEmpresa) {
    throw Exception(ContextoHost().SubstituiNomeSistema(
        "A empresa " + IntToStr(int64_t(prEmpresa)) +
        " no #SISTEMA# não tem plano de centro de custo associado! Para continuar, inclua o plano de centro de custo "
        "e refaça a importação! A importação continuará a partir desta empresa."));
}

// LeLancamentos fills everything but Chave, which ReservaChaves sets; GravaLancamentos needs both
// steps done.
struct TLancamento {
    int Filial = 0;
    std::string Numero;  // the origin's entry number, which its splits name
    TDateTime Data = 0;
    int Debito = 0, Credito = 0;  // origin accounts; 0: none
    Currency Valor;
    std::string Historico;
    bool Encerramento = false;  // origin type "Z"
    int Chave = 0;
};

// Belongs to the entry with the same Filial and Numero. Filial is 0 on both sides in the import
// without branches, so there the number alone joins them.
struct TRateio {
    int Filial = 0;
    std::string Numero;
    int Centro = 0;
    Currency Valor;
    bool Credito = false;
};

// An empty text counts as zero; a text that cannot be converted raises an error that names the
// text and, through prOnde, the record it came from.
Currency Valor(const std::string& prTexto, const std::string& prOnde) {
    try {
        return prTexto.empty() ? Currency(0) : Currency::FromString(prTexto);
    } catch (const EConvertError&) {
        throw EConvertError("O valor '" + prTexto + "' " + prOnde + " não é um número.");
    }
}

// A YYYYMMDD text; false for one that is not eight characters (the entry is not booked).
bool DataLancamento(const std::string& prTexto, const std::string& prNumero, TDateTime& prData) {
    if (prTexto.size() != 8) return false;
    int a = 0, m = 0, d = 0;
    // Eight characters that form no date are an error, not a skipped entry: "20240230" raises,
    // while an empty text has already returned false.
    if (!TryStrToInt(prTexto.substr(0, 4), a) || !TryStrToInt(prTexto.substr(4, 2), m) ||
        !TryStrToInt(prTexto.substr(6, 2), d) || !TryEncodeDate(a, m, d, prData))
        throw EConvertError("A data '" + prTexto + "' do lançamento " + prNumero + " não é uma data (AAAAMMDD).");
    return true;
}

// With prFiliais false, prOrigem is ignored, every row is read, and branch and closing type stay
// at their defaults. With it true, rows are filtered by origin company and keep their branch.
std::vector<TLancamento> LeLancamentos(int prOrigem, bool prFiliais) {
    std::vector<TLancamento> w;
    TSQLMGRPool q;
    q->CommandTextParams("select * from IMPTLAN", {}, eaNone);
    // The filter applies only if the table has the company column; without it, all rows are taken
    // as belonging to prOrigem.
    const bool wPorEmpresa = prFiliais && q->FindField("BDCODEMP");
    for (q->First(); !q->Eof(); q->Next()) {
        if (wPorEmpresa && CampoInteiro(*q, "BDCODEMP") != prOrigem) continue;
        TLancamento l;
        l.Numero = Campo(*q, "BDNUMLAN");
        if (!DataLancamento(Campo(*q, "BDDATA"), l.Numero, l.Data)) continue;
        l.Filial = prFiliais ? CampoInteiro(*q, "BDFILIAL") : 0;
        // A negative account is brought to 0, which means no account on that side.
        l.Debito = std::max(0, CampoInteiro(*q, "BDDEBITO"));
        l.Credito = std::max(0, CampoInteiro(*q, "BDCREDITO"));
        l.Valor = Valor(Campo(*q, "BDVALOR"), "do lançamento " + l.Numero);
        l.Historico = Campo(*q, "BDHISTORICO");
        l.Encerramento = prFiliais && UpperCase(Campo(*q, "BDTIPO")) == "Z";
        w.push_back(l);
    }
    return w;
}

std::vector<TRateio> LeRateios(int prOrigem, bool prFiliais) {
    std::vector<TRateio> w;
    // The split table is optional: when it is absent the result is empty, and the callers then do
    // not require a cost centre chart.
    if (!TabelaExiste("IMPTLCC")) return w;
    TSQLMGRPool q;
    q->CommandTextParams("select * from IMPTLCC", {}, eaNone);
    const bool wPorEmpresa = prFiliais && q->FindField("BDCODEMP");
    for (q->First(); !q->Eof(); q->Next()) {
        if (wPorEmpresa && CampoInteiro(*q, "BDCODEMP") != prOrigem) continue;
        TRateio r;
        r.Filial = prFiliais ? CampoInteiro(*q, "BDFILIAL") : 0;
        r.Numero = Campo(*q, "BDNUMLAN");
        r.Centro = CampoInteiro(*q, "BDCENTRO");
        r.Valor = Valor(Campo(*q, "BDVALOR"), "do rateio do lançamento " + r.Numero);
        r.Credito = UpperCase(Campo(*q, "BDDC")) == "C";
        w.push_back(r);
    }
    return w;
}

// The product account of each origin account of chart prPlanoOrigem in chart prPlano, through
// the layout's account mapping; origin accounts not there yet are added unmapped (0), and while
// any is unmapped nothing is booked: the clerk maps them and runs the import again.
std::map<int, int> MapeiaContas(const std::string& prLayout, int prPlano, int prPlanoOrigem) {
    std::map<int, std::string> wOrigem;  // origin account -> its mapping text
    {
        TSQLMGRPool q;
        q->CommandTextParams("select * from IMPPLA", {}, eaNone);
        for (q->First(); !q->Eof(); q->Next()) {
            const int wConta = CampoInteiro(*q, "BDCONTA");
            if (wConta <= 0) continue;
            // This text is the key of the stored mapping: chart 3, account 110, name "CAIXA" give
            // "3_110_CAIXA". As the name is part of it, an account renamed at the origin counts as
            // a new, unmapped one.
            const std::string wTexto =
                (IntToStr(int64_t(prPlanoOrigem)) + "_" + IntToStr(int64_t(wConta)) + "_" + Campo(*q, "BDNOME"))
                    .substr(0, 200);
            // emplace keeps the first row when an account appears twice.
            wOrigem.emplace(wConta, wTexto);
        }
    }
    TSQLMGRPool q;
    // Only missing texts are inserted, so a repeated import leaves the accounts already associated
    // untouched.
    for (const auto& [wConta, wTexto] : wOrigem)
        if (!TSQLMGRPool::ExisteLinha(
                "select 1 from KRH_TASSCONTAS where BDLAYOUT = ? and BDCODTPLA = ? and BDCONTAORI = ?",
                {prLayout, prPlano, wTexto}))
            q->CommandTextParams(
                "insert into KRH_TASSCONTAS (BDLAYOUT, BDCODTPLA, BDCONTAORI, BDCONTA) values (?, ?, ?, 0)",
                {prLayout, prPlano, wTexto}, eaExecute);
    // Reads all mappings of this layout and chart, not just the accounts of the current IMPPLA.
    // One left unmapped by an earlier import therefore also stops this one.
    q->CommandTextParams(
        "select BDCONTAORI, BDCONTA from KRH_TASSCONTAS where BDLAYOUT = ? and BDCODTPLA = ? order by BDCONTAORI",
        {prLayout, prPlano}, eaNone);
    std::map<std::string, int> wMapa;
    int wSemConta = 0;
    for (q->First(); !q->Eof(); q->Next()) {
        const int wConta = q->FN("BDCONTA").IsNull() ? 0 : q->FN("BDCONTA").AsInteger();
        if (wConta <= 0) ++wSemConta;
        wMapa[q->FN("BDCONTAORI").AsString()] = wConta;
    }
    if (wSemConta > 0)
        throw Exception(ContextoHost().SubstituiNomeSistema(
            "Há " + IntToStr(int64_t(wSemConta)) + " conta(s) do outro sistema sem conta do #SISTEMA# no plano " +
            IntToStr(int64_t(prPlano)) + " (associação de contas do layout " + prLayout +
            "). Associe as contas e refaça a importação."));
    std::map<int, int> w;
    // Joins the two maps through the text: account 110 leads to "3_110_CAIXA", and if that is
    // mapped to 57 the result holds 110 -> 57.
    for (const auto& [wConta, wTexto] : wOrigem) w[wConta] = wMapa[wTexto];
    return w;
}

// Without a map the origin account is used as it stands, which is how the branch import calls it.
// With a map, an account that is not in it raises an error instead of being booked without an
// account.
int ContaProduto(const std::map<int, int>* prMapa, int prConta, const std::string& prNumero) {
    // Must come before the lookup: 0 stands for "no account" and is not in the map, so an entry
    // with only one side would otherwise raise.
    if (prConta <= 0) return 0;
    if (!prMapa) return prConta;
    const auto it = prMapa->find(prConta);
    if (it == prMapa->end())
        throw Exception("A conta " + IntToStr(int64_t(prConta)) + " do lançamento " + prNumero +
                        " não está no plano de contas do outro sistema (IMPPLA).");
    return it->second;
}

// An entry with only one side stores null, not 0, in the other account column.
Variant ContaOuNull(int prConta) {
    return prConta > 0 ? Variant(prConta) : Variant::Null();
}

// The year times 100 plus the month: 15 March 2024 gives 202403.
int DataParaRef(TDateTime prData) {
    int a = 0, m = 0, d = 0;
    DecodeDate(prData, a, m, d);
    return a * 100 + m;
}

// Writes the entries (their keys already set) and their splits into prEmpresa.
void GravaLancamentos(TfrImportacaoConcorrentes* prForm, int prEmpresa, int prPlano,
                      const std::vector<TLancamento>& prLancamentos, const std::vector<TRateio>& prRateios,
                      int prPlanoCentros, const std::map<int, int>* prMapa) {
    // The entries are booked under the lowest user code there is, or with a null user when the
    // table has none.
    const int wUsuario = Inteiro("select min(BDCODUSU) V from TUSUARIO", {});
    if (prForm) prForm->MostraProgresso("Gravando " + IntToStr(int64_t(prLancamentos.size())) + " lançamentos...");
    std::map<std::pair<int, std::string>, int> wChaves;
    TSQLMGRPool q;
    for (const TLancamento& l : prLancamentos) {
        // Splits look up their entry here by the full number, before it is cut to 30 characters
        // for the column. If two entries share branch and number, emplace keeps the first one's
        // key.
        wChaves.emplace(std::make_pair(l.Filial, l.Numero), l.Chave);
        q->CommandTextParams(
            "insert into KTRE_EMPRESAS_TLAN (BDCODEMP, BDCHAVE, BDCODUSU, BDDATA, BDREFERENCIA, BDCONTADEB, "
            "BDCONTACRE, BDVALOR, BDHISTORICO, BDTIPOLAN, BDCODTPLA, BDNUMLANORI) values (?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?, ?, ?)",
            {prEmpresa, l.Chave, wUsuario > 0 ? Variant(wUsuario) : Variant::Null(), Variant::FromDate(l.Data),
             DataParaRef(l.Data), ContaOuNull(ContaProduto(prMapa, l.Debito, l.Numero)),
             ContaOuNull(ContaProduto(prMapa, l.Credito, l.Numero)), l.Valor, l.Historico.substr(0, 500),
             l.Encerramento ? 10 : 300, prPlano > 0 ? Variant(prPlano) : Variant::Null(), l.Numero.substr(0, 30)},
            eaExecute);
    }
    if (prRateios.empty()) return;
    if (prForm)
        prForm->MostraProgresso("Gravando " + IntToStr(int64_t(prRateios.size())) +
                                " lançamentos por centro de custo...");
    // The last item number used per entry key. A new key starts at 0 and is incremented before
    // use, so splits of entries 51, 51 and 52 get items 1, 2 and 1.
    std::map<int, int> wItens;
    for (const TRateio& r : prRateios) {
        const auto it = wChaves.find({r.Filial, r.Numero});
        if (it == wChaves.end()) continue;  // a split of an entry that is not booked
        q->CommandTextParams(
            "insert into KTRE_EMPRESAS_TLCC (BDCODEMP, BDCHAVE, BDITEM, BDCODCENTROS, BDCODCENTRO, BDVALOR, BDCREDITO) "
            "values (?, ?, ?, ?, ?, ?, ?)",
            {prEmpresa, it->second, ++wItens[it->second], prPlanoCentros, r.Centro, r.Valor, r.Credito ? 1 : 0},
            eaExecute);
    }
}

// Keys of the application server for the entries, numbered from the first key of the block.
void ReservaChaves(int prEmpresa, std::vector<TLancamento*>& prLancamentos) {
    // With no entries no block is requested from the server.
    if (prLancamentos.empty()) return;
    // Asks for one block as large as the list and numbers it in order: three entries and a first
    // key of 51 get 51, 52 and 53. The list holds pointers, so the keys land in the caller's own
    // entries.
    const int wPrimeira =
        dmQDRConnection().GetChaveDoServidor("KTRE_EMPRESAS_TLAN", prEmpresa, static_cast<int>(prLancamentos.size()));
    for (size_t i = 0; i < prLancamentos.size(); ++i) prLancamentos[i]->Chave = wPrimeira + static_cast<int>(i);
}

// Restores the progress label when the import ends, also on failure.
class TGuardaRotulo {
public:
    // The caption must be taken before the first MostraProgresso, so the guard is the first thing
    // each import creates. A null form is accepted and makes the guard do nothing.
    explicit TGuardaRotulo(TfrImportacaoConcorrentes* prForm)
        : FForm(prForm), FTexto(prForm ? prForm->lbpb->Caption() : std::string()) {}
    ~TGuardaRotulo() {
        if (FForm) FForm->lbpb->SetCaption(FTexto);
    }
    // A copy would write the caption back a second time, at the end of its own scope.
    TGuardaRotulo(const TGuardaRotulo&) = delete;
    TGuardaRotulo& operator=(const TGuardaRotulo&) = delete;

private:
    // Not owned; the form has to outlive the guard.
    TfrImportacaoConcorrentes* FForm;
    std::string FTexto;
};

}  // namespace

namespace ConversoesImportacao {

// Mends letters whose UTF-8 bytes were read as Windows-1252 and encoded again: "Ç" is C3 87, which
// read that way becomes "Ã‡". Only the sequences in the table are replaced; other text passes
// through unchanged.
std::string pCaracteresInvalidos(const std::string& prTexto) {
    std::string w = prTexto;
    const std::pair<const char*, const char*> cTrocas[] = {{"\u00C3\u2021", "\u00C7"},
                                                           {"\u00C3\u0192", "\u00C3"},
                                                           {"\u00C3\u2030", "\u00C9"},
                                                           {"\u00C3\u201D", "\u00D3"},
                                                           {"\u00C3\u0081", "\u00C1"}};
    for (const auto& [de, por] : cTrocas) w = StrTran(w, de, por);
    return w;
}

std::string pCasasDecimais(const std::string& prNumero, int prDecimais) {
    const size_t k = prNumero.find(',');
    // A number without a decimal comma gives an empty text, not the number itself.
    if (prNumero.empty() || k == std::string::npos) return "";
    // Cuts without rounding or padding: "12,3456" with 2 decimals gives "12,34", "12,3" stays
    // "12,3", and 0 or a negative count leaves "12,".
    return prNumero.substr(0, k + 1) + prNumero.substr(k + 1, static_cast<size_t>(std::max(0, prDecimais)));
}

// Checks come first and writing last: cost centre chart, account charts, existing entries and
// account mapping are all settled before the unit of work opens. Accounts are translated through
// the mapping of prLayout.
void pImportaLancamentos(TfrImportacaoConcorrentes* prForm, int prEmpresa, const std::string& prLayout) {
    TGuardaRotulo wRotulo(prForm);
    const int wCentros = PlanoCentros(prEmpresa);
    const std::vector<TRateio> wRateios = LeRateios(0, false);
    // Checked before any write. Splits cannot be stored without a chart for their centres, while
    // entries without splits do not need one.
    if (wCentros <= 0 && !wRateios.empty()) SemPlanoCentros(prEmpresa);
    const int wPlano = PlanoPadrao(prEmpresa);
    int wPlanoOrigem = 0;
    {
        TSQLMGRPool q;
        q->CommandTextParams("select * from TEMP", {}, eaNone);
        // Ends quietly, with nothing booked, when the company has no default chart, TEMP has no
        // row, or its chart code is not an integer.
        if (wPlano <= 0 || q->IsEmpty() || !TryStrToInt(Campo(*q, "BDCODPLA"), wPlanoOrigem)) return;
    }
    // A second import of the same entries would book them twice under new keys.
    if (TemLancamentos(prEmpresa)) {
        if (prForm)
            prForm->MostraProgresso("A empresa " + IntToStr(int64_t(prEmpresa)) +
                                    " já tem lançamentos: os lançamentos não foram importados novamente.");
        return;
    }
    // Runs before the unit of work is created, so the accounts it adds for the clerk to map are
    // not part of it when unmapped accounts raise an error.
    const std::map<int, int> wMapa = MapeiaContas(prLayout, wPlano, wPlanoOrigem);
    std::vector<TLancamento> wLancamentos = LeLancamentos(0, false);
    TUnidadeTrabalho wUnidade;
    std::vector<TLancamento*> wTodos;
    // These pointers refer to elements of wLancamentos, which must not grow or be reordered from
    // here on.
    for (TLancamento& l : wLancamentos) wTodos.push_back(&l);
    ReservaChaves(prEmpresa, wTodos);
    TSQLMGRPool q;
    // The company has no entries at this point, as checked above, so no entry of its own can still
    // refer to the closings removed.
    q->CommandTextParams("delete from KTRE_EMPRESAS_TENCEXE where BDCODEMP = ?", {prEmpresa}, eaExecute);
    GravaLancamentos(prForm, prEmpresa, wPlano, wLancamentos, wRateios, wCentros, &wMapa);
    wUnidade.Confirmar();
}

// Spreads one origin company over the destination companies related to its branches. Accounts are
// not mapped here. One unit of work covers all destinations and the closings, so an error in any
// branch leaves before Confirmar.
void pImportaLancamentosFiliais(TfrImportacaoConcorrentes* prForm, int prOrigem) {
    TGuardaRotulo wRotulo(prForm);
    std::vector<TLancamento> wLancamentos = LeLancamentos(prOrigem, true);
    const std::vector<TRateio> wRateios = LeRateios(prOrigem, true);
    // Groups pointers, not copies, so that the keys reserved later reach wLancamentos; that vector
    // must stay as it is while they are in use.
    std::map<int, std::vector<TLancamento*>> wPorFilial;
    for (TLancamento& l : wLancamentos) wPorFilial[l.Filial].push_back(&l);

    TUnidadeTrabalho wUnidade;
    std::map<int, int> wDestinoDaFilial;
    for (auto& [wFilial, wDaFilial] : wPorFilial) {
        // A branch with no related company is skipped without an error.
        const int wDestino = TGravadorRegistros::CodEmpTroca(prOrigem, wFilial);
        // Written once: a destination that already has entries keeps them as they are.
        if (wDestino <= 0 || TemLancamentos(wDestino)) continue;
        std::vector<TRateio> wRateiosFilial;
        for (const TRateio& r : wRateios)
            if (r.Filial == wFilial) wRateiosFilial.push_back(r);
        const int wCentros = PlanoCentros(wDestino);
        if (wCentros <= 0 && !wRateiosFilial.empty()) SemPlanoCentros(wDestino);
        ReservaChaves(wDestino, wDaFilial);
        // The copy has to be made after ReservaChaves, because GravaLancamentos writes the Chave
        // found in each entry it is given.
        std::vector<TLancamento> wCopia;
        for (const TLancamento* l : wDaFilial) wCopia.push_back(*l);
        GravaLancamentos(prForm, wDestino, PlanoPadrao(wDestino), wCopia, wRateiosFilial, wCentros, nullptr);
        // Only branches booked in this run are noted, so the closings below leave out those that
        // were skipped.
        wDestinoDaFilial[wFilial] = wDestino;
    }

    // The closings: one per destination company and closing date, with its accounts, and each
    // closing entry (type 10) of that company and date linked to it.
    if (TabelaExiste("IMPTZER") && !wDestinoDaFilial.empty()) {
        TSQLMGRPool z;
        z->CommandTextParams("select * from IMPTZER", {}, eaNone);
        const bool wPorEmpresa = z->FindField("BDCODEMP") != nullptr;
        // Closing keys run on from the highest one of all companies, not from a block of the
        // application server: with 40 as the highest, the first new one is 41.
        int wProxima = Inteiro("select coalesce(max(BDCHAVEZER), 0) + 1 V from KTRE_EMPRESAS_TENCEXE", {});
        std::map<std::pair<int, double>, int> wEncerramentos;  // (company, date) -> closing key
        TSQLMGRPool q;
        for (z->First(); !z->Eof(); z->Next()) {
            if (wPorEmpresa && CampoInteiro(*z, "BDCODEMP") != prOrigem) continue;
            const auto d = wDestinoDaFilial.find(CampoInteiro(*z, "BDFILIAL"));
            TDateTime wData = 0;
            // A closing row is passed over when its branch was not booked in this run or its date
            // is not eight characters long.
            if (d == wDestinoDaFilial.end() || !DataLancamento(Campo(*z, "BDDATA"), "de encerramento", wData)) continue;
            // A row for a known company and date gets the existing key back, and wProxima advances
            // only for a new pair. Starting at 41, two accounts of one date both use 41, and the
            // next date gets 42.
            auto [it, wNovo] = wEncerramentos.emplace(std::make_pair(d->second, double(wData)), wProxima);
            if (wNovo) {
                ++wProxima;
                q->CommandTextParams(
                    "insert into KTRE_EMPRESAS_TENCEXE (BDCODEMP, BDCHAVEZER, BDDATA, BDFILIAL) values (?, ?, ?, ?)",
                    {d->second, it->second, Variant::FromDate(wData), d->first}, eaExecute);
                // Needs the entries already written, which is why the closings come after the loop
                // over the branches. Once per closing is enough, since it links all entries of
                // that date.
                q->CommandTextParams(
                    "update KTRE_EMPRESAS_TLAN set BDCHAVEZER = ? where BDCODEMP = ? and BDDATA = ? and BDTIPOLAN = 10",
                    {it->second, d->second, Variant::FromDate(wData)}, eaExecute);
            }
            // A repeated account in the same closing replaces the value stored before; it is
            // neither added up nor rejected.
            q->CommandTextParams(
                "update or insert into KTRE_EMPRESAS_TENCEXECT (BDCODEMP, BDCHAVEZER, BDCONTA, BDVALOR) values (?, ?, "
                "?, ?) matching (BDCODEMP, BDCHAVEZER, BDCONTA)",
                {d->second, it->second, CampoInteiro(*z, "BDCONTA"), Valor(Campo(*z, "BDVALOR"), "do encerramento")},
                eaExecute);
        }
    }
    wUnidade.Confirmar();
}

}  // namespace ConversoesImportacao

void RegistraFuncoesConversoesImportacao(TDespachoFuncoesImportacao& d) {
    // The functions that keep state each hold a copy of this pointer, so the script list and the
    // normalizers are shared among them and live as long as any of those functions stays
    // registered.
    auto e = std::make_shared<TEstadoConversoes>();
    namespace CI = ConversoesImportacao;

    d.Registrar("pTrataCNPJ", R::Exatamente(1),
                [](C& c) { Define(c.Value, TNormalizadoresImportacao::fTrataCNPJ(c.Texto(0), false)); });
    // Accepts more than its name says: a valid CPF, CNPJ or CEI each gives true.
    d.Registrar("pValidaCNPJ", R::Exatamente(1), [](C& c) {
        const std::string w = c.Texto(0);
        Define(c.Value, TCNPJ_CPF_CEI_CAEPF_QDR::IsCPFValido(w) || TCNPJ_CPF_CEI_CAEPF_QDR::IsCNPJValido(w) ||
                            TCNPJ_CPF_CEI_CAEPF_QDR::IsCEIValido(w));
    });
    d.Registrar("pFormataCNPJCEICPF", R::Exatamente(1),
                [](C& c) { Define(c.Value, TCNPJ_CPF_CEI_CAEPF_QDR::GetMascara_CCNPJ_CCPF_CCEI_CAEPF(c.Texto(0))); });
    d.Registrar("fTrataPais", R::Exatamente(1),
                [e](C& c) { Define(c.Value, e->Normalizadores.fTrataPais(c.Texto(0))); });
    d.Registrar("fTrataCidade", R::Exatamente(1),
                [e](C& c) { Define(c.Value, e->Normalizadores.fTrataCidade(c.Texto(0), false)); });
    d.Registrar("fTrataUf", R::Exatamente(1), [e](C& c) { Define(c.Value, e->Normalizadores.fTrataUF(c.Texto(0))); });

    d.Registrar("pSohNumeros", R::Exatamente(1), [](C& c) { Define(c.Value, fSohNumeros(c.Texto(0))); });
    d.Registrar("pSohZeros", R::Exatamente(1), [](C& c) {
        const std::string w = c.Texto(0);
        // An empty text also gives true, as it holds no character other than '0'.
        Define(c.Value, w.find_first_not_of('0') == std::string::npos);
    });
    d.Registrar("pCasasDecimais", R::Exatamente(2),
                [](C& c) { Define(c.Value, CI::pCasasDecimais(c.Texto(0), c.InteiroEstrito(1))); });
    d.Registrar("StrZero", R::Exatamente(2),
                [](C& c) { Define(c.Value, TString_QDR::GetStrZero(int64_t(c.Inteiro(0)), c.Inteiro(1), 0)); });
    d.Registrar("fAddCaracteresDireitaOUEsquerda", R::Exatamente(5), [](C& c) {
        // Set beforehand, so Value is already true if reading an argument or the call itself
        // raises.
        Define(c.Value, true);
        Define(c.Value, UtilidadesImportacao::fAddCaracteresDireitaOUEsquerda(c.Texto(0), c.Texto(1), c.Logico(2),
                                                                              c.Inteiro(3), c.Inteiro(4)));
    });
    d.Registrar("pStrTran", R::Exatamente(3),
                [](C& c) { Define(c.Value, StrTran(c.Texto(0), c.Texto(1), c.Texto(2))); });
    d.Registrar("pCaracteresInvalidos", R::Exatamente(1),
                [](C& c) { Define(c.Value, CI::pCaracteresInvalidos(c.Texto(0))); });
    d.Registrar("Inc", R::Exatamente(1), [](C& c) { Define(c.Value, c.InteiroEstrito(0) + 1); });
    // Looks for the first argument inside the second and returns a zero-based position in
    // characters: "ã" in "ação" gives 2, though it starts at byte 3. Not found is -1, and an empty
    // search text gives 0.
    d.Registrar("IndexOf", R::Exatamente(2), [](C& c) {
        const std::string wTexto = c.Texto(1);
        const size_t k = wTexto.find(c.Texto(0));
        Define(c.Value, k == std::string::npos ? -1 : Caracteres(wTexto, k));
    });

    // The script list: a list that does not exist reads as empty.
    d.Registrar("pSLCreate", R::Qualquer(), [e](C&) {
        // Creating again keeps the list and its items; pSLClear or pSLFree is what empties it.
        if (!e->Lista) e->Lista.emplace();
    });
    d.Registrar("pSLAdd", R::Exatamente(1), [e](C& c) {
        // Adding works without a previous pSLCreate.
        if (!e->Lista) e->Lista.emplace();
        e->Lista->push_back(c.Texto(0));
    });
    d.Registrar("pSLValue", R::Exatamente(1), [e](C& c) {
        const int i = c.InteiroEstrito(0);
        // With an absent or empty list any index returns quietly and Value is left unset; only a
        // list with items raises for an index outside it.
        if (!e->Lista || e->Lista->empty()) return;
        if (i < 0 || i >= static_cast<int>(e->Lista->size()))
            throw Exception("pSLValue: List index out of bounds (" + IntToStr(int64_t(i)) + ")");
        Define(c.Value, (*e->Lista)[static_cast<size_t>(i)]);
    });
    // Returns the zero-based position of the first item that matches without regard to case, or -1
    // when there is none or no list.
    d.Registrar("pSLIndexOf", R::Exatamente(1), [e](C& c) {
        int wPos = -1;
        if (e->Lista)
            for (size_t i = 0; i < e->Lista->size() && wPos < 0; ++i)
                if (IguaisSemCaixa((*e->Lista)[i], c.Texto(0))) wPos = static_cast<int>(i);
        Define(c.Value, wPos);
    });
    d.Registrar("pSLSort", R::Qualquer(), [e](C&) {
        if (e->Lista)
            std::stable_sort(e->Lista->begin(), e->Lista->end(),
                             [](const std::string& a, const std::string& b) { return UpperCase(a) < UpperCase(b); });
    });
    d.Registrar("pSLClear", R::Qualquer(), [e](C&) {
        if (e->Lista) e->Lista->clear();
    });
    d.Registrar("pSLCount", R::Qualquer(),
                [e](C& c) { Define(c.Value, e->Lista ? static_cast<int>(e->Lista->size()) : 0); });
    d.Registrar("pSLText", R::Qualquer(), [e](C& c) {
        std::string w;
        // Every item is followed by a line break, the last one too: "a" and "b" give "a\r\nb\r\n".
        if (e->Lista)
            for (const auto& s : *e->Lista) w += s + "\r\n";
        Define(c.Value, w);
    });
    d.Registrar("pSLFree", R::Qualquer(), [e](C&) { e->Lista.reset(); });

    d.Registrar("pImportaLancamentos", R::Qualquer(), [](C& c) {
        Define(c.Value, true);
        // This import takes its destination from the form, so it cannot run without one; the
        // script has to call pSetEmpresa first.
        if (!c.Form || c.Form->wpSetEmpresa <= 0)
            throw Exception("pImportaLancamentos: informe a empresa de destino (pSetEmpresa) antes de importar.");
        // The layout's text in the combo box is the key under which the account mapping is stored
        // and looked up.
        CI::pImportaLancamentos(c.Form, c.Form->wpSetEmpresa, c.Form->cbLayout->Text());
    });
    d.Registrar("pImportaLancamentosFiliais", R::Exatamente(1), [](C& c) {
        Define(c.Value, true);
        // The argument is the origin company. Destinations come from the company relation, so
        // pSetEmpresa is not needed, and a null form only means that no progress is shown.
        CI::pImportaLancamentosFiliais(c.Form, c.InteiroEstrito(0));
    });
    // Takes origin company, branch and quantity, finds the destination company as the branch
    // import does, and returns the first key of the block reserved there. An unrelated company
    // raises here, whereas that import skips it.
    d.Registrar("fNovaChaveLancamento", R::Exatamente(3), [](C& c) {
        const int wOrigem = c.Inteiro(0), wFilial = c.InteiroEstrito(1), wQtde = c.Inteiro(2);
        const int wDestino = TGravadorRegistros::CodEmpTroca(wOrigem, wFilial);
        if (wDestino <= 0)
            throw Exception("fNovaChaveLancamento: a empresa " + IntToStr(int64_t(wOrigem)) + " (filial " +
                            IntToStr(int64_t(wFilial)) + ") do outro sistema não está relacionada a uma empresa.");
        Define(c.Value, dmQDRConnection().GetChaveDoServidor("KTRE_EMPRESAS_TLAN", wDestino, wQtde));
    });
}
