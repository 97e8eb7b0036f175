// Script functions of the codes of workers, contributors, partners, third parties, interns
// and doctors (see the header).
#include "uFuncoesCodigosImportacao.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDRPackagesComponents/uString_QDR.h"
#include "uCodigosImportacao.h"
#include "uConsultasFormImportacao.h"
#include "uDespachoFuncoesImportacao.h"
#include "uGravadorRegistros.h"
#include "ufrImportacaoConcorrentes.h"

namespace {

using R = TRegraParametros;
using C = TChamadaFuncaoImportacao;
using CI = TComparacaoCodigo;
namespace CO = CodigosImportacao;
using CO::Define;

// What lives for one run: the contributor codes known and handed out, and the transfers
// numbered (their rows are written by the script's records).
struct TEstadoPessoas {
    // Starts at -1 so that the first call loads the maps even without a form, when the log code is
    // taken as 0.
    int Log = -1;
    std::map<std::string, int> ColContr;  // destination "#" origin code -> worker
    std::set<std::string> ListaContr;     // destination "-" code handed out
    // Keyed "company|worker|yyyymmdd"; holds the codes pCodTrans gave to transfers it did not find
    // in the table.
    std::map<std::string, int> Transferencias;

    // Every function that reads or fills the maps calls this first. The state outlives a run, so a
    // change of log code is what marks a new run and drops the codes of the one before.
    void Inicia(const C& c) {
        const int wLog = c.Form ? c.Form->CodigoLog() : 0;
        if (wLog == Log) return;
        Log = wLog;
        ColContr.clear();
        ListaContr.clear();
        Transferencias.clear();
        // The workers the previous system's codes already brought in.
        TSQLMGRPool q;
        q->CommandText(
            "select BDCODEMP || '#' || BDCODIMP as CHAVE, BDCODCOL from KRH_EMP_TCOLCON where BDCODIMP is not null "
            "order by BDCODEMP, BDCODCOL",
            eaNone);
        // emplace keeps the first entry of a key, and the query is ordered by worker code, so an
        // origin code held by several workers of a company answers the lowest of them.
        for (q->First(); !q->Eof(); q->Next())
            ColContr.emplace(q->FN("CHAVE").AsString(), q->FN("BDCODCOL").AsInteger());
    }
};

std::string Txt(int v) {
    return IntToStr(int64_t(v));
}

// The names of people compared as the registration shows them: trimmed, upper case.
std::string NomeComparavel(const std::string& s) {
    return TString_QDR::GetMaiusculo(Trim(s));
}

// A CPF of eleven zeros counts as not filled in, the same as an empty one. The argument must
// already be without punctuation.
bool CPFPreenchido(const std::string& prDigitos) {
    return !prDigitos.empty() && prDigitos != "00000000000";
}

// Which contributor of the destination company is the person the script describes.
int ProcuraContribuinte(int prEmpresa, const std::string& prNome, const std::string& prCPF, TDateTime prAdmissao) {
    // Both sides go through the same normalisation, here and for each row below, so case, outer
    // blanks and CPF punctuation do not keep a person from being recognised.
    const std::string wNome = NomeComparavel(prNome), wCPF = SemPontuacao(prCPF);
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->SetCompentencia(ContextoHost().WP_REFERENCIA);
    // The CPF of the documents row wins over the one in the contract row. The left joins keep a
    // contributor who has no documents row, and the order makes the lowest code win when several
    // rows match.
    q->CommandTextParams(
        "select C.BDCODCOL, C.BDDATAADMCOL, CAD.BDNOMCOL, coalesce(D.BDCPFCOL, C.BDCPFCOL) as CPF "
        "from KRH_EMP_TCOLCON C "
        "left join VW_KRH_EMP_TCOLCON_CAD CAD on CAD.BDCODEMP = C.BDCODEMP and CAD.BDCODCOL = C.BDCODCOL "
        "left join KRH_EMP_TCOLCON_DOC D on D.BDCODEMP = C.BDCODEMP and D.BDCODCOL = C.BDCODCOL "
        "where C.BDCODEMP = ? and C.BDCONTRCOL = 1 order by C.BDCODCOL",
        {prEmpresa}, eaNone);
    for (q->First(); !q->Eof(); q->Next()) {
        const std::string wCPFLinha = SemPontuacao(q->FN("CPF").AsString());
        const bool wMesmoNome = NomeComparavel(q->FN("BDNOMCOL").AsString()) == wNome;
        const bool wMesmaAdmissao = !q->FN("BDDATAADMCOL").IsNull() && q->FN("BDDATAADMCOL").AsDateTime() == prAdmissao;
        // Two people with valid CPFs of their own are two people, whatever their names.
        if (TCNPJ_CPF_CEI_CAEPF_QDR::IsCPFValido(wCPFLinha) && TCNPJ_CPF_CEI_CAEPF_QDR::IsCPFValido(wCPF) &&
            wCPFLinha != wCPF)
            continue;
        const bool wCPFLinhaPreenchido = CPFPreenchido(wCPFLinha);
        // The name must agree in each of the three cases. Beyond it, either the row has a CPF
        // filled in, which the test above did not rule out, or the admission date is equal. So a
        // script without a CPF still finds a registered person by name, and a row without a CPF
        // needs the same admission date.
        if ((wCPFLinhaPreenchido && wCPFLinha == wCPF && wMesmoNome && wMesmaAdmissao) ||
            (wCPFLinhaPreenchido && wMesmoNome) || (wMesmoNome && wMesmaAdmissao))
            return q->FN("BDCODCOL").AsInteger();
    }
    return 0;
}

// Three sources are asked in order: the codes known to this run, the contributors already
// registered, and last a new number. Nothing is written to the table here.
int CodigoContribuinte(TEstadoPessoas& e, const C& c) {
    e.Inicia(c);
    const int wDestino = TGravadorRegistros::CodEmpTroca(c.InteiroEstrito(0), 0);
    const std::string wChave = Txt(wDestino) + "#" + c.Texto(1);
    const std::string a5 = c.Texto(4);
    // A text of eight or more characters is read as YYYYMMDD, so "20240315" becomes "15/03/2024";
    // a shorter one is passed on as it came. What does not convert becomes 1 January 2000, so a
    // bad date raises no error here.
    const std::string wTextoData =
        a5.size() >= 8 ? a5.substr(6, 2) + "/" + a5.substr(4, 2) + "/" + a5.substr(0, 4) : a5;
    const TDateTime wAdmissao = StrToDateDef(wTextoData, EncodeDate(2000, 1, 1));
    const auto it = e.ColContr.find(wChave);
    if (it != e.ColContr.end()) return it->second;
    if (const int wAchou = ProcuraContribuinte(wDestino, c.Texto(2), c.Texto(3), wAdmissao)) return wAchou;
    TCodigoImportacao wDef{"KRH_EMP_TCOLCON", "BDCODCOL"};
    wDef.Escopo = {{"BDCODEMP", wDestino}};
    // With a step of 0 the increment is left to the lines below, which have to choose between the
    // next number and the start of the range.
    wDef.Passo = 0;
    // Contributors the import creates are numbered from 900000, apart from the employees.
    int wCodigo = TCodigosImportacao::ProximoCodigo(wDef);
    // For example, 900004 gives 900005, while 1250, an ordinary employee's number, gives 900000.
    wCodigo = wCodigo >= 900000 ? wCodigo + 1 : 900000;
    while (e.ListaContr.count(Txt(wDestino) + "-" + Txt(wCodigo))) ++wCodigo;
    // The new code has no row yet, so the database cannot tell that it is taken. The set keeps the
    // next new person from getting it, and the map gives this person the same code when the script
    // asks again.
    e.ListaContr.insert(Txt(wDestino) + "-" + Txt(wCodigo));
    e.ColContr[wChave] = wCodigo;
    return wCodigo;
}

// Partners: the found or new partner code of a document in the destination company.
int CodigoSocio(const C& c) {
    const int wDestino = TGravadorRegistros::CodEmpTroca(c.InteiroEstrito(0), 0);
    // A company missing from TEMPRESAS answers 0 before any partner is looked up or created.
    if (!TSQLMGRPool::ExisteLinha("select 1 from TEMPRESAS where BDCODEMP = ?", {wDestino})) return 0;
    TCodigoImportacao wDef{"EMPRESAS_TSOC", "BDCODSOC"};
    wDef.Busca = {{CondicaoIgual("BDCODEMP", wDestino), CondicaoIgual("BDCGCCEISOC", c.Texto(1))}};
    wDef.Escopo = {{"BDCODEMP", wDestino}};
    wDef.Colunas = {{"BDCGCCEISOC", c.Texto(1)}};
    const bool wAlvoRef = CO::Alvo(c) == "EMPRESAS_TSOC_REF";
    int wCodigo = 0;
    if (TCodigosImportacao::Procura(wDef, wCodigo))
        return wAlvoRef || CO::Script(c) == "SOCIOS RESPONSAVEIS" ? wCodigo : 0;
    // The target decides both outcomes. For EMPRESAS_TSOC_REF a known partner answers its code and
    // an unknown one 0. For other targets an unknown partner is created, and a known one answers 0
    // unless the script is "SOCIOS RESPONSAVEIS".
    return wAlvoRef ? 0 : TCodigosImportacao::ProcuraOuCria(wDef);
}

// A partner's month: written only for a partner the company has, with that partner's code.
int CodigoSocioRef(const C& c) {
    const int wDestino = TGravadorRegistros::CodEmpTroca(c.InteiroEstrito(0), 0);
    const int wRef = c.InteiroEstrito(2);
    TCodigoImportacao wSocio{"EMPRESAS_TSOC", "BDCODSOC"};
    wSocio.Busca = {{CondicaoIgual("BDCODEMP", wDestino), CondicaoIgual("BDCGCCEISOC", c.Texto(1))}};
    int wCodigo = 0;
    // The partner must exist already: an unknown document answers 0 and no monthly row is written.
    if (!TCodigosImportacao::Procura(wSocio, wCodigo)) return 0;
    TCodigoImportacao wRefDef{"EMPRESAS_TSOC_REF", "BDCODSOC"};
    wRefDef.Busca = {
        {CondicaoIgual("BDCODEMP", wDestino), CondicaoIgual("BDCODSOC", wCodigo), CondicaoIgual("BDREFSOC", wRef)}};
    wRefDef.Colunas = {{"BDCODEMP", wDestino}, {"BDREFSOC", wRef}};
    int wExiste = 0;
    // Grava receives the partner's own code instead of a next free one, because BDCODSOC in the
    // monthly table refers to the partner. wExiste only serves to learn whether the month is
    // there.
    if (!TCodigosImportacao::Procura(wRefDef, wExiste)) TCodigosImportacao::Grava(wRefDef, wCodigo);
    return wCodigo;
}

int CodigoTerceiro(const C& c) {
    // With one argument this is a lookup by document alone that answers 0 when nothing is found.
    // The four-argument form below may create rows.
    if (c.Args.Count == 1) {
        TCodigoImportacao wDef{"TTERCEIRO", "BDCODTER"};
        wDef.Busca = {{{"BDCGCTER", c.Texto(0), CI::Como}}};
        int wCodigo = 0;
        return TCodigosImportacao::Procura(wDef, wCodigo) ? wCodigo : 0;
    }
    TCodigoImportacao wRef{"TTERCEIRO_REF", "BDCODTER"};
    // Document and name together identify the third party, so the same document under another name
    // is registered under a new code. The reference and the short name are only written, not
    // compared.
    wRef.Busca = {{CondicaoIgual("BDCGCTER", c.Texto(0)), {"BDNOMETER", c.Texto(3), CI::Maiusculas}}};
    const int wReferencia = c.InteiroEstrito(1);
    // The two rows belong together: TTERCEIRO gives the code and TTERCEIRO_REF repeats it with the
    // names. Confirmar comes after both writes, so a failure in the second does not confirm the
    // first alone.
    TUnidadeTrabalho wUnidade;
    int wCodigo = 0;
    if (TCodigosImportacao::Procura(wRef, wCodigo)) return wCodigo;
    TCodigoImportacao wTer{"TTERCEIRO", "BDCODTER"};
    wTer.Colunas = {{"BDCGCTER", c.Texto(0)}};
    wCodigo = TCodigosImportacao::ProximoCodigo(wTer);
    TCodigosImportacao::Grava(wTer, wCodigo);
    wRef.Colunas = {
        {"BDREFEMP", wReferencia}, {"BDCGCTER", c.Texto(0)}, {"BDAPELIDOTER", c.Texto(2)}, {"BDNOMETER", c.Texto(3)}};
    TCodigosImportacao::Grava(wRef, wCodigo);
    wUnidade.Confirmar();
    // The form's cursor of third parties sees the new one.
    if (c.Form) c.Form->pAtualizaInfoTabela("TTERCEIRO");
    return wCodigo;
}

// The issuer as registered: the whole text, else its first part (before "-", "/" or a blank).
std::string OrgaoEmissor(const std::string& prTexto) {
    // Compares in upper case and hands back the spelling stored in the table; prSigla stays
    // untouched when there is no row.
    auto Procura = [](const std::string& s, std::string& prSigla) {
        TSQLMGRPool q;
        q->CommandTextParams("select first 1 BDSIGLAOE from TPIS_ORGAOEMISSAO where upper(BDSIGLAOE) = ?",
                             {UpperCase(s)}, eaNone);
        if (q->IsEmpty()) return false;
        prSigla = q->FN("BDSIGLAOE").AsString();
        return true;
    };
    std::string wSigla;
    if (Procura(prTexto, wSigla)) return wSigla;
    const std::string t = Trim(prTexto);
    std::string wPrefixo;
    // The separators are tried in this order over the whole text, not by position: "SSP/SP" gives
    // "SSP", but "SSP SP-1" is cut at the hyphen and gives "SSP SP".
    for (char wSep : {'-', '/', ' '}) {
        const size_t p = t.find(wSep);
        if (p != std::string::npos) {
            wPrefixo = t.substr(0, p);
            break;
        }
    }
    // A match on the first part answers that part as the script typed it. With no match the
    // trimmed text goes back whole, so an unregistered issuer is not lost.
    if (Procura(wPrefixo, wSigla)) return wPrefixo;
    return t;
}

// Keeps the last six characters of a longer code and turns a leading zero there into 1, so the
// number keeps six digits: "10012345" gives "012345" and then "112345". Codes of up to six
// characters pass unchanged.
std::string SeniorCodCol(const std::string& s) {
    if (s.size() <= 6) return s;
    std::string r = s.substr(s.size() - 6);
    if (r[0] == '0') r[0] = '1';
    return r;
}

// The code as text; "" when there is none (lookups of interns' schools and agents).
std::string CodigoOuVazio(const TCodigoImportacao& prDef) {
    int wCodigo = 0;
    return TCodigosImportacao::Procura(prDef, wCodigo) ? Txt(wCodigo) : std::string();
}

// Shared by pSetaCodigoInstituicaoEnsino, which only looks up, and pCodInstEst, which may create,
// so both recognise a school by the same columns. Agente does the same for the agents.
TCodigoImportacao Escola(const C& c) {
    TCodigoImportacao d{"KRH_BASE_TINST_ESTAGIO", "BDCODINST"};
    d.Busca = {{{"BDCNPJINSTEST", c.Texto(0), CI::Digitos}, CondicaoIgual("BDNOMINST", c.Texto(1))}};
    d.Colunas = {{"BDCNPJINSTEST", c.Texto(0)}, {"BDNOMINST", c.Texto(1)}};
    return d;
}

TCodigoImportacao Agente(const C& c) {
    TCodigoImportacao d{"KRH_BASE_TAGENTE_ESTAGIO", "BDCODAGENTE"};
    d.Busca = {{{"BDCNPJAGENTEEST", c.Texto(0), CI::Digitos}, CondicaoIgual("BDNOMEAGENTEEST", c.Texto(1))}};
    d.Colunas = {{"BDCNPJAGENTEEST", c.Texto(0)}, {"BDNOMEAGENTEEST", c.Texto(1)}};
    return d;
}

// Only a blank text becomes null. A text that is not a date goes through DataSistema and becomes
// the zero date.
Variant DataOuNulo(const std::string& s) {
    return Trim(s).empty() ? Variant::Null() : Variant::FromDate(CO::DataSistema(s));
}

// Two searches, both by name: first with the registration number, then with the CRM. Only when
// both find nothing is the doctor created.
int CodigoMedico(const C& c) {
    const std::string wNumero = Trim(c.Texto(2));
    TCodigoImportacao d{"KRH_BASE_TMEDICOS", "BDCODMED"};
    int wCodigo = 0;
    d.Busca = {{{"BDNOMMED", c.Texto(0), CI::Como}, CondicaoIgual("BDNUMMED", c.Texto(2))}};
    if (TCodigosImportacao::Procura(d, wCodigo)) return wCodigo;
    // Read after the first search, so a CRM that is not a number raises an error only for a doctor
    // not found by name and number.
    const int wCRM = c.InteiroEstrito(1);
    d.Busca = {{{"BDNOMMED", c.Texto(0), CI::Como}, CondicaoIgual("BDCRM", wCRM)}};
    d.Colunas = {{"BDNOMMED", c.Texto(0)}, {"BDCRM", wCRM}, {"BDNUMMED", wNumero.empty() ? "0" : wNumero}};
    return TCodigosImportacao::ProcuraOuCria(d);
}

}  // namespace

namespace CodigosImportacao {

void Define(Variant& prDestino, const Variant& prValor) {
    prDestino = prValor;
}

TDateTime DataSistema(const std::string& prTexto) {
    return StrToDateDef(Trim(prTexto), 0);
}

TDateTime DataAAAAMMDD(const std::string& prTexto, bool prEstrita, TDateTime prPadrao) {
    const std::string s = Trim(prTexto);
    TDateTime d = 0;
    // The size tests matter because substr throws when its start lies beyond the end of the text;
    // a missing part becomes 0 instead.
    const int a = StrToIntDef(s.substr(0, 4), 0), m = StrToIntDef(s.size() > 4 ? s.substr(4, 2) : "", 0),
              g = StrToIntDef(s.size() > 6 ? s.substr(6, 2) : "", 0);
    // Eight characters are required as well as a real date, so "2024031" is refused, and so is
    // "20240230": prEstrita raises for both, otherwise prPadrao comes back.
    if (s.size() == 8 && TryEncodeDate(a, m, g, d)) return d;
    if (prEstrita) throw EConvertError("'" + prTexto + "' não é uma data válida (informe AAAAMMDD)");
    return prPadrao;
}

std::string Alvo(const TChamadaFuncaoImportacao& c) {
    return c.Form ? UpperCase(Trim(c.Form->Gravador.Tabela())) : std::string();
}

std::string Script(const TChamadaFuncaoImportacao& c) {
    return c.Form ? UpperCase(Trim(c.Form->ckScripts->Selecionado())) : std::string();
}

void RegistraPessoas(TDespachoFuncoesImportacao& d) {
    // One state for the family. The lambdas that need it hold the shared pointer by value, so it
    // lives as long as their registration.
    auto e = std::make_shared<TEstadoPessoas>();
    d.Registrar("pCodigoColContr", R::Qualquer(), [e](C& c) { Define(c.Value, CodigoContribuinte(*e, c)); });
    d.Registrar("pAddCodigoLista", R::Qualquer(), [e](C& c) {
        e->Inicia(c);
        const int wCodigo = c.InteiroEstrito(1);
        // emplace does not replace: a code that Inicia or an earlier call already mapped to a
        // worker keeps that worker.
        e->ColContr.emplace(Txt(TGravadorRegistros::CodEmpTroca(c.InteiroEstrito(0), 0)) + "#" + c.Texto(1), wCodigo);
    });
    d.Registrar("pGetCodigoLista", R::Qualquer(), [e](C& c) {
        e->Inicia(c);
        const int wCodigo = c.InteiroEstrito(1);
        const auto it =
            e->ColContr.find(Txt(TGravadorRegistros::CodEmpTroca(c.InteiroEstrito(0), 0)) + "#" + c.Texto(1));
        // A code that is not in the list answers itself. If the list takes 123 to 900001, asking
        // for 123 gives 900001, and asking for an unlisted 555 gives 555.
        Define(c.Value, it == e->ColContr.end() ? wCodigo : it->second);
    });
    d.Registrar("pCodCol", R::Exatamente(3), [](C& c) {
        const int wEmp = c.InteiroEstrito(0);
        const Variant wAdm = Variant::FromDate(CO::DataSistema(c.Texto(1)));
        TCodigoImportacao w{"KRH_EMP_TCOLCON", "BDCODCOL"};
        w.Busca = {{CondicaoIgual("BDCODEMP", wEmp), CondicaoIgual("BDDATAADMCOL", wAdm),
                    CondicaoIgual("BDCPFCOL", c.Texto(2))}};
        w.Colunas = {{"BDCODEMP", wEmp}, {"BDDATAADMCOL", wAdm}, {"BDCPFCOL", c.Texto(2)}};
        Define(c.Value, TCodigosImportacao::ProcuraOuCria(w));
    });
    d.Registrar("pAnoFunc", R::Exatamente(2), [](C& c) {
        const int wEmp = c.InteiroEstrito(0), wCol = c.InteiroEstrito(1);
        TCodigoImportacao w{"KRH_EMP_TCOLCON_ANO", "BDANOFUNC"};
        w.Busca = {{CondicaoIgual("BDCODEMP", wEmp), CondicaoIgual("BDCODCOL", wCol)}};
        w.Colunas = {{"BDCODEMP", wEmp}, {"BDCODCOL", wCol}};
        Define(c.Value, TCodigosImportacao::ProcuraOuCria(w));
    });
    d.Registrar("pCodOrdem", R::Exatamente(3), [](C& c) {
        const int wCol = c.InteiroEstrito(1);
        // StrToDate raises on a text that is not a date, unlike DataSistema, which would search
        // for the zero date. This function only looks up and answers 0 when there is no entry.
        const TDateTime wData = StrToDate(Trim(c.Texto(2)));
        TCodigoImportacao w{"KRHF_EMP_TPREPFN", "BDORDEM"};
        w.Busca = {{CondicaoIgual("BDCODEMP", c.Form ? c.Form->wpSetEmpresa : 0), CondicaoIgual("BDCODCOL", wCol),
                    CondicaoIgual("BDDATAENTRADA", Variant::FromDate(wData))}};
        int wOrdem = 0;
        Define(c.Value, TCodigosImportacao::Procura(w, wOrdem) ? wOrdem : 0);
    });
    d.Registrar("pSeniorCodCol", R::Exatamente(1), [](C& c) { Define(c.Value, SeniorCodCol(c.Texto(0))); });
    // The transfer's row is the script's record (the record rules keep its code): a transfer
    // already stored answers its code, a new one the next free code, the same all the run.
    d.Registrar("pCodTrans", R::Exatamente(4), [e](C& c) {
        e->Inicia(c);
        const int wEmp = c.Form ? c.Form->wpSetEmpresa : 0;
        const int wCol = c.InteiroEstrito(1);
        const TDateTime wData = CO::DataAAAAMMDD(c.Texto(2), true);
        TCodigoImportacao w{"KRH_EMP_TTRANSCOL", "BDCODTRANS"};
        w.Busca = {{CondicaoIgual("BDCODEMPORIG", wEmp), CondicaoIgual("BDDATATRF", Variant::FromDate(wData)),
                    CondicaoIgual("BDCODCOLORIG", wCol)}};
        int wCodigo = 0;
        if (TCodigosImportacao::Procura(w, wCodigo) && wCodigo >= 1) return Define(c.Value, wCodigo);
        const std::string wChave = Txt(wEmp) + "|" + Txt(wCol) + "|" + FormatDateTime("yyyymmdd", wData);
        auto it = e->Transferencias.find(wChave);
        if (it == e->Transferencias.end()) {
            int wProximo = TCodigosImportacao::ProximoCodigo(w);
            // Transfers numbered earlier in the run may not be stored yet, so the table's next
            // code can repeat one of theirs. If the table says 41 but 41 and 42 were handed out,
            // this gives 43.
            for (const auto& [k, v] : e->Transferencias) wProximo = std::max(wProximo, v + 1);
            it = e->Transferencias.emplace(wChave, wProximo).first;
        }
        Define(c.Value, it->second);
    });
    d.Registrar("pCodRed", R::Exatamente(3), [](C& c) {
        const int wEmp = TGravadorRegistros::CodEmpTroca(c.InteiroEstrito(0), 0);
        const int wCol = c.InteiroEstrito(1);
        const Variant wData = Variant::FromDate(CO::DataAAAAMMDD(c.Texto(2), true));
        TCodigoImportacao w{"KRH_EMP_TREDUCAOCOL", "BDCODREDSAL"};
        w.Busca = {{CondicaoIgual("BDCODEMP", wEmp), CondicaoIgual("BDCODCOL", wCol),
                    CondicaoIgual("BDDATAINIREDSAL", wData)}};
        // Numbers the reductions separately for each worker of a company, so two workers can both
        // have a reduction 1.
        w.Escopo = {{"BDCODEMP", wEmp}, {"BDCODCOL", wCol}};
        w.Colunas = {{"BDDATAINIREDSAL", wData}};
        TUnidadeTrabalho wUnidade;
        int wCodigo = 0;
        // A reduction stored without a code gets one on its own row (matched by its start).
        if (TCodigosImportacao::Procura(w, wCodigo) && wCodigo >= 1) return Define(c.Value, wCodigo);
        wCodigo = TCodigosImportacao::ProximoCodigo(w);
        TCodigosImportacao::Grava(w, wCodigo);
        wUnidade.Confirmar();
        Define(c.Value, wCodigo);
    });
    d.Registrar("pCodEmpSoc", R::Exatamente(2), [](C& c) { Define(c.Value, CodigoSocio(c)); });
    d.Registrar("pCodEmpSocRef", R::Exatamente(3), [](C& c) { Define(c.Value, CodigoSocioRef(c)); });
    d.Registrar("pCodTerceiro", R::Qualquer(), [](C& c) {
        // Two counts are valid, the lookup with one argument and the registration with four, so
        // the check is made here and not by the registration rule.
        if (c.Args.Count != 1 && c.Args.Count != 4) throw Exception(TextoQuantidadeParametros(c.Nome));
        Define(c.Value, CodigoTerceiro(c));
    });
    d.Registrar("pCodTercEmp", R::Exatamente(3), [](C& c) {
        const int wTer = c.InteiroEstrito(0), wRef = c.InteiroEstrito(1);
        TCodigoImportacao w{"TTERCEIRO_EMP", "BDCODIGO"};
        // The third party and its code in the file identify the row. The company and the reference
        // are written on creation and not compared, so a later call with another reference finds
        // the same row.
        w.Busca = {{CondicaoIgual("BDCODTER", wTer), CondicaoIgual("BDCODIGOARQUIVO", c.Texto(2))}};
        w.Colunas = {{"BDCODEMP", c.Form ? c.Form->wpSetEmpresa : 0},
                     {"BDCODTER", wTer},
                     {"BDREFERENCIA", wRef},
                     {"BDCODIGOARQUIVO", c.Texto(2)}};
        Define(c.Value, TCodigosImportacao::ProcuraOuCria(w));
    });
    d.Registrar("pCodigoServico", R::Exatamente(2), [](C& c) {
        TCodigoImportacao w{"KRH_BASE_TSERVTERC", "BDCODSERV"};
        w.Escopo = {{"BDCODEMP", c.InteiroEstrito(0)}, {"BDCODTER", c.InteiroEstrito(1)}};
        // Only proposes the next number within the company and the third party. Nothing is stored,
        // so the number is not reserved.
        Define(c.Value, TCodigosImportacao::ProximoCodigo(w));
    });
    d.Registrar("pCodServSequencial", R::Exatamente(4), [](C& c) {
        const int wTer = c.InteiroEstrito(0), wEmp = c.Form ? c.Form->wpSetEmpresa : 0;
        // Both dates are read strictly: an impossible one raises here, before anything is searched
        // or written.
        const Variant wServ = Variant::FromDate(CO::DataAAAAMMDD(c.Texto(1), true));
        const Variant wPag = Variant::FromDate(CO::DataAAAAMMDD(c.Texto(2), true));
        TCodigoImportacao w{"KRH_BASE_TSERVTERC", "BDCODSERV"};
        w.Busca = {{CondicaoIgual("BDCODTER", wTer), CondicaoIgual("BDCODEMP", wEmp),
                    CondicaoIgual("BDDATASERV", wServ), CondicaoIgual("BDDATAPAGSERV", wPag),
                    CondicaoIgual("BDNRDOC", c.Texto(3))}};
        w.Colunas = {{"BDCODTER", wTer},      {"BDCODEMP", wEmp},         {"BDDATASERV", wServ},
                     {"BDDATAPAGSERV", wPag}, {"BDHORASERV", "00:00:00"}, {"BDNRDOC", c.Texto(3)}};
        Define(c.Value, TCodigosImportacao::ProcuraOuCria(w));
    });
    // Accepted with any arguments and does nothing. pCodServSequencial searches the table on each
    // call and keeps no list that would need clearing.
    d.Registrar("pLimpaCodServSequencial", R::Qualquer(), [](C&) {});
    d.Registrar("pGetCodFPASTERC", R::Exatamente(1), [](C& c) {
        // The lookup belongs to the form's own queries, so without them there is no answer to fall
        // back on and the call raises.
        if (!c.Form || !c.Form->Consultas) throw Exception(c.Nome + ": a tela de importação não está aberta.");
        Define(c.Value, c.Form->Consultas->GetCodFPASTERC(c.Texto(0)));
    });
    d.Registrar("pCodCBOTerc", R::Qualquer(), [](C& c) {
        // Keeps the digits alone, so "5143-20" gives 514320; a text without digits gives 0 instead
        // of a conversion error.
        const std::string wDigitos = SemPontuacao(c.Texto(0));
        std::string n;
        for (char ch : wDigitos)
            if (ch >= '0' && ch <= '9') n += ch;
        Define(c.Value, n.empty() ? 0 : StrToInt(n));
    });
    d.Registrar("pOrgaoEmissor", R::Exatamente(1), [](C& c) { Define(c.Value, OrgaoEmissor(c.Texto(0))); });
    d.Registrar("pSetaCodigoAgenteIntegracao", R::Exatamente(2),
                [](C& c) { Define(c.Value, CodigoOuVazio(Agente(c))); });
    d.Registrar("pSetaCodigoInstituicaoEnsino", R::Exatamente(2),
                [](C& c) { Define(c.Value, CodigoOuVazio(Escola(c))); });
    d.Registrar("pCodInstEst", R::Exatamente(2),
                [](C& c) { Define(c.Value, TCodigosImportacao::ProcuraOuCria(Escola(c))); });
    d.Registrar("pCodAgentEst", R::Exatamente(2),
                [](C& c) { Define(c.Value, TCodigosImportacao::ProcuraOuCria(Agente(c))); });
    // An internship is the worker's own: looked up within the company and the worker.
    d.Registrar("pCodEstagio", R::Exatamente(6), [](C& c) {
        const int wEmp = c.InteiroEstrito(0), wCol = c.InteiroEstrito(1), wEscola = c.InteiroEstrito(2);
        TCodigoImportacao w{"KRH_EMP_TCOLCON_ESTAGIO", "BDCODEST"};
        // The school and the start date are not compared. A record that differs only in them
        // answers the internship already stored.
        w.Busca = {{CondicaoIgual("BDCODEMP", wEmp), CondicaoIgual("BDCODCOL", wCol),
                    CondicaoIgual("BDAREATUEST", c.Texto(4)), CondicaoIgual("BDAPOLICEEST", c.Texto(5))}};
        w.Colunas = {{"BDCODEMP", wEmp},          {"BDCODCOL", wCol},
                     {"BDCODINST", wEscola},      {"BDDATAINIEST", DataOuNulo(c.Texto(3))},
                     {"BDAREATUEST", c.Texto(4)}, {"BDAPOLICEEST", c.Texto(5)}};
        Define(c.Value, TCodigosImportacao::ProcuraOuCria(w));
    });
    d.Registrar("pCodMed", R::Exatamente(3), [](C& c) { Define(c.Value, CodigoMedico(c)); });
}

}  // namespace CodigosImportacao

void RegistraFuncoesCodigosImportacao(TDespachoFuncoesImportacao& prDespacho) {
    CodigosImportacao::RegistraPessoas(prDespacho);
    CodigosImportacao::RegistraTabelas(prDespacho);
}
