// The complementary data of a return in the download mode: dependants created (in the
// dependants' own table, where the registration reads them, and in their month row), matched
// by CPF in either table, flagged or copied for the month, alimony beneficiaries, the health plans with their
// operators, plan of agreements, agreements, fees and links (opened, and closed when the worker's next return no longer
// carries them), complementary pension, and reimbursements. Existence checks read the database as it stands before the
// return's script; what this call already added is remembered so that nothing is created or copied twice.
#include <algorithm>
#include <set>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uReferencia_QDR.h"
#include "uFormatos5002.h"
#include "uImporta5002.h"

using namespace formatos5002;

namespace {

// Turns the complementary lists held by the importer into an ordered script of SQL statements.
// Most of the work is appended to FLista and runs later, so codes the script itself will generate
// are written as subselects by CPF, CNPJ or plan instead of numbers. RegraDependente is the shared
// path for workers' dependants coming from deductions, health plans and reimbursements. Health
// plan links are also noted as text keys, in the importer's list and in this call's own list, and
// the difference between the two tells which links to close. Only the company's plan of agreements
// is written at once, because the rest of PlanoSaude needs its code.
const char* const cImportadoDownload = "Importado eSocial Download";
// BDCODTIPO of the fees the download writes for a plan's holder and dependants.
const int cTipoMensalidade = 1;

// The digits of a text as an integer (an ANS registration, a dependant kind); prPadrao when
// there are none or other characters.
int Numero(const std::string& prTexto, int prPadrao) {
    int w = 0;
    // A number of more than nine digits also gives prPadrao, since InteiroSemSinal refuses it.
    return InteiroSemSinal(prTexto, w) ? w : prPadrao;
}

// A linear search in a vector, not a set, so the keys keep the order in which they were first
// seen.
void AdicionaUnico(std::vector<std::string>& prLista, const std::string& prChave) {
    for (const std::string& s : prLista)
        if (s == prChave) return;
    prLista.push_back(prChave);
}

// The link keys of prAnteriores that prAtuais does not carry, in their order.
std::vector<std::string> Ausentes(const std::vector<std::string>& prAnteriores,
                                  const std::vector<std::string>& prAtuais) {
    // The result holds copies of the keys. The closing checks rely on this: they erase from
    // prAnteriores' own list while they loop over this result.
    std::vector<std::string> w;
    for (const std::string& k : prAnteriores)
        if (std::find(prAtuais.begin(), prAtuais.end(), k) == prAtuais.end()) w.push_back(k);
    return w;
}

// A dependant as the registration rule receives it.
struct TDadosDependente {
    std::string Cpf;  // in the registration's form
    // Callers fill this struct by position in braces, so the order of the fields matters. DtNascto
    // stays a "yyyy-mm-dd" text until a statement is built, and TpDep is the eSocial code, not yet
    // the registration's own kind.
    std::string Nome, DtNascto, TpDep, DescrDep;
};

}  // namespace

// One instance serves one call: its sets and its two lists of current keys start empty, while the
// link lists inside FImp carry over from earlier returns. It keeps references to the importer and
// to the script, so both must outlive it.
class TGravadorComplementar5002 {
public:
    TGravadorComplementar5002(TImporta5002& prImp, TListaComandos5002& prLista) : FImp(prImp), FLista(prLista) {}

    // The order matters to the script: a dependant added by the first loop is remembered, so a
    // health plan or a reimbursement for the same person flags the existing row instead of
    // creating a second one.
    void Executar() {
        for (const TObjDepPensao5002* o : FImp.FListaDepPensao) DependentesEPensao(*o);
        for (const TObjPlanSaude5002* o : FImp.FListaPlanSau) PlanoSaude(*o);
        // Both closing checks need the complete lists of current links, so they come after the
        // whole loop above. Run earlier, a link carried by a later plan object would look absent
        // and be closed. When the return has no health plan at all, the links remembered so far
        // are the ones to close.
        VerificaFimVincDepPlanoSaude();
        VerificaFimVincColPlanoSaude();
        for (const TObjPrevCompl5002* o : FImp.FListaPrevidCompl) Previdencia(*o);
        for (const TObjReembolso5002* o : FImp.FListaReembolso) Reembolso(*o);
    }

private:
    // The payroll month of an object's period.
    int Referencia(int prCodEmp, const std::string& prPerApur) {
        return FImp.ReferenciaFolha(prCodEmp, CompetenciaDoPeriodo(prPerApur));
    }

    // Returns the one shared FDao, so the next call replaces the result of this one. Callers must
    // take what they need from the reference before they run another query, including queries
    // hidden in helpers such as GetParentescoDep.
    TSQLMGR& Consulta(const TSQL5002& prSQL) {
        FDao->CommandTextParams(prSQL.Texto, prSQL.Valores, eaNone);
        return *FDao;
    }

    // Several kinds of the registration may share one eSocial code; min takes the lowest, so the
    // choice is stable. With no match min still gives a row holding null, which becomes "" and is
    // written as null by the callers. A kind that is not a number is looked up as 0.
    std::string GetParentescoDep(const std::string& prTpDep) {
        if (Trim(prTpDep).empty()) return "";
        TSQLMGR& q =
            Consulta("select min(BDCODTIPODEP) as BDCODTIPODEP from KRH_TTIPO_DEP_ESOCIAL where BDCODESOCIAL = " +
                     PInt(Numero(prTpDep, 0)));
        return q.FN("BDCODTIPODEP").IsNull() ? "" : std::to_string(q.FN("BDCODTIPODEP").AsInteger());
    }

    // From when a worker's dependant counts: its birth when later than the admission.
    TDateTime GetDataDataEntradaDepCol(int prCodEmp, int prCodCol, const std::string& prDataNasc) {
        TSQLMGR& q = Consulta("select BDDATAADMCOL from KRH_EMP_TCOLCON where BDCODEMP = " + PInt(prCodEmp) +
                              " and BDCODCOL = " + PInt(prCodCol));
        // 0 stands for an unknown date on either side. Admitted on 10.03.2020, a child born on
        // 05.06.2022 counts from 05.06.2022 and one born in 2010 from the admission; with both
        // dates unknown the result is 0, which DataOuNull writes as null.
        const TDateTime wAdm = q.FN("BDDATAADMCOL").IsNull() ? 0 : q.FN("BDDATAADMCOL").AsDateTime();
        const TDateTime wNasc = DataDeISO(prDataNasc);
        return wNasc > wAdm ? wNasc : wAdm;
    }

    static TSQL5002 DataOuNull(TDateTime prData) { return prData > 0 ? PData(prData) : PNulo(); }

    // The CPF in the registration's form or in digits, as either may hold it.
    static TSQL5002 CpfIgual(const std::string& prColuna, const std::string& prCpf) {
        // The outer parentheses keep the "or" from breaking up the "and" conditions around it. The
        // fragment carries two values, the masked CPF and then its digits.
        return "(" + prColuna + " = " + PTexto(prCpf) + " or " + prColuna + " = " + PTexto(SemPontuacao(prCpf)) + ")";
    }

    // The dependant of the CPF: by the registration's own row, or by a month row of an
    // earlier import; a dependant created earlier in the same script is found too.
    TSQL5002 SubSelectDependente(int E, int C, const std::string& prCpf) {
        // Resolved when the statement runs, because the code of a dependant inserted by this
        // script is not known while the script is being built. If more than one row fits, the
        // lowest code wins; if none does, the result is null.
        return "(select first 1 D.BDCODDPN from KRH_EMP_TDEP D where D.BDCODEMP = " + PInt(E) +
               " and D.BDCODCOL = " + PInt(C) + " and (" + CpfIgual("D.BDCPFDPN", prCpf) +
               " or exists (select 1 from KRH_EMP_TDEP_REF R where R.BDCODEMP = D.BDCODEMP and R.BDCODCOL = "
               "D.BDCODCOL and R.BDCODDPN = D.BDCODDPN and " +
               CpfIgual("R.BDCPFDPN", prCpf) + ")) order by D.BDCODDPN)";
    }

    // A new dependant: its own row, with what the registration shows of it, and its row for R.
    void CriaDependente(int E, int C, int R, const char* prFlag, const TDadosDependente& d) {
        const std::string wParentesco = GetParentescoDep(d.TpDep);
        const TSQL5002 wParen = wParentesco.empty() ? PNulo() : PTexto(wParentesco);
        // The insert leaves out BDCODDPN. The month row below finds that code by the CPF, so this
        // statement must stay ahead of it.
        FLista.AdicionarSempre(
            "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDDATAENTREDPN, BDNOMEDPN, BDDATANASCDPN, BDCPFDPN, "
            "BDPARENESCODPN, BDDESCRDEPDPN) values (" +
            PInt(E) + ", " + PInt(C) + ", " + DataOuNull(GetDataDataEntradaDepCol(E, C, d.DtNascto)) + ", " +
            PTexto(d.Nome) + ", " + PDataISO(d.DtNascto) + ", " + PTexto(d.Cpf) + ", " + wParen + ", " +
            PTexto(d.DescrDep) + ")");
        // Matched by CPF and month, not by the code. prFlag is a column name joined into the text,
        // so it must come from a constant in the code, as it does in the calls here, and never
        // from the return's data.
        FLista.AdicionarSempre(Upsert("KRH_EMP_TDEP_REF",
                                      {{"BDCODEMP", PInt(E)},
                                       {"BDCODCOL", PInt(C)},
                                       {"BDCODDPN", SubSelectDependente(E, C, d.Cpf)},
                                       {"BDREFDPN", PInt(R)},
                                       {"BDPARENESCODPN", wParen},
                                       {"BDNOMEDPN", PTexto(d.Nome)},
                                       {"BDDATANASCDPN", PDataISO(d.DtNascto)},
                                       {"BDCPFDPN", PTexto(d.Cpf)},
                                       {"BDDESCRDEPDPN", PTexto(d.DescrDep)},
                                       {prFlag, "'TRUE'"}},
                                      "BDCODEMP, BDCODCOL, BDREFDPN, BDCPFDPN"));
    }

    // The dependant registration rule: creates the dependant, flags its row for R, or copies a
    // row of another month into R with the flag; the dependant's code read first (0 when new).
    int RegraDependente(int E, int C, int R, const char* prFlag, const TDadosDependente& d, bool prComDataNasc) {
        // For company 3, worker 15 and month 202501 the keys are "3.15." plus the CPF, and the
        // same followed by ".202501". The first marks a person created in this call, the second a
        // month row added for a person who already existed.
        const std::string wChave = Int(E) + "." + Int(C) + "." + d.Cpf;
        const std::string wChaveRef = wChave + "." + Int(R);
        // RDB$DATABASE is Firebird's one-row system table, so the subselect comes back as one row
        // even when it finds nobody; the null is then read as code 0.
        const int wCodigo = Consulta("select " + SubSelectDependente(E, C, d.Cpf) + " as BDCODDPN from RDB$DATABASE")
                                .FN("BDCODDPN")
                                .AsInteger();
        const bool wCriado = FCadastroDependente.count(wChave) != 0;
        if (wCodigo == 0 && !wCriado) {
            // This is the only path that creates a person. The 0 returned tells PlanoSaude that
            // the dependant has no code in the database yet.
            CriaDependente(E, C, R, prFlag, d);
            FCadastroDependente.insert(wChave);
            return wCodigo;
        }
        // Rows of the dependant by its code: a registered one may have no CPF in them.
        const TSQL5002 wOnde = " where BDCODEMP = " + PInt(E) + " and BDCODCOL = " + PInt(C) +
                               " and BDCODDPN = " + (wCodigo > 0 ? PInt(wCodigo) : SubSelectDependente(E, C, d.Cpf));
        // These describe only what the database holds. For a dependant created earlier in this
        // call the code is 0, the queries are skipped and all three stay false; wCriado then picks
        // the branch.
        bool wLinhaEmR = false, wAnterior = false, wAlgumaLinha = false;
        if (wCodigo != 0) {
            // Takes the latest row up to R. With rows 202412 and 202503, R = 202503 finds its own
            // row, R = 202501 finds 202412 as an earlier one, and R = 202411 finds nothing,
            // although the next query still reports that rows exist.
            TSQLMGR& q = Consulta("select first 1 BDREFDPN from KRH_EMP_TDEP_REF" + wOnde +
                                  " and BDREFDPN <= " + PInt(R) + " order by BDREFDPN desc");
            if (!q.Eof()) {
                wLinhaEmR = q.FN("BDREFDPN").AsInteger() == R;
                wAnterior = !wLinhaEmR;
            }
            // Uses the same FDao as q, so the month in q had to be read before this point.
            wAlgumaLinha = !Consulta("select first 1 BDREFDPN from KRH_EMP_TDEP_REF" + wOnde).Eof();
        }
        const bool wCopiado = FCadastroRefDependente.count(wChaveRef) != 0;
        // Here a row is expected in the database or in the part of the script already built, so
        // the flag is set by an update; another insert would give the same month twice.
        if (wLinhaEmR || wCriado || wCopiado) {
            TSQL5002 wSet = std::string(prFlag) + " = 'TRUE'";
            // Only PlanoSaude asks for the birth date to be filled in. A text that is not a date
            // is skipped, so it cannot blank a date already on the row.
            if (prComDataNasc && DataDeISO(d.DtNascto) > 0) {
                wSet = std::move(wSet) + ", BDDATANASCDPN = " + PDataISO(d.DtNascto);
                // The registration's own row only when it has none.
                FLista.Adicionar("update KRH_EMP_TDEP set BDDATANASCDPN = " + PDataISO(d.DtNascto) + wOnde +
                                 " and BDDATANASCDPN is null");
            }
            FLista.AdicionarSempre("update KRH_EMP_TDEP_REF set " + wSet + wOnde + " and BDREFDPN = " + PInt(R));
        } else if (!wAlgumaLinha) {
            // Registered without any month row: its first one, for R.
            FLista.AdicionarSempre("insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, " +
                                   std::string(prFlag) + ") values (" + PInt(E) + ", " + PInt(C) + ", " +
                                   PInt(wCodigo) + ", " + PInt(R) + ", 'TRUE')");
            // A later object with another flag for the same month now goes to the update branch,
            // because the database queries cannot see this insert yet.
            FCadastroRefDependente.insert(wChaveRef);
        } else {
            // Held as std::string so that the comparison below is by content and not by pointer.
            const std::string wFlag = prFlag;
            // Gives one item of the select list: the source row's own column, or 'TRUE' for the
            // flag being set. With "BDDEPIRDPN" the three flags become BDCONVMEDDPN, BDSALFAMDPN,
            // 'TRUE', so the other two keep their copied values.
            const auto col = [&](const char* prColuna) {
                return wFlag == prColuna ? std::string("'TRUE'") : std::string(prColuna);
            };
            // The source is the nearest row before R, or the earliest of the later ones when there
            // is none before. For R = 202501, rows 202410 and 202412 give 202412, while rows
            // 202503 and 202506 give 202503. The month is wrapped in a cast because a bare
            // parameter in a select list has no column to take its type from. The column list and
            // the select list must stay in the same order.
            FLista.AdicionarSempre(
                "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDPARENESCODPN, BDNOMEDPN, "
                "BDDATANASCDPN, BDCPFDPN, BDINVALIDODPN, BDCONVMEDDPN, BDSALFAMDPN, BDDEPIRDPN, BDDESCRDEPDPN) "
                "select first 1 BDCODEMP, BDCODCOL, BDCODDPN, " +
                TSQL5002("cast(? as integer)", {Variant(R)}) +
                ", BDPARENESCODPN, BDNOMEDPN, BDDATANASCDPN, BDCPFDPN, BDINVALIDODPN, " + col("BDCONVMEDDPN") + ", " +
                col("BDSALFAMDPN") + ", " + col("BDDEPIRDPN") + ", BDDESCRDEPDPN from KRH_EMP_TDEP_REF" + wOnde +
                (wAnterior ? " and BDREFDPN < " + PInt(R) + " order by BDREFDPN desc" : " order by BDREFDPN"));
            FCadastroRefDependente.insert(wChaveRef);
        }
        // Still 0 for a dependant that an earlier object of this call created; callers must not
        // read it as the final code.
        return wCodigo;
    }

    // FTpReg 1 is a dependant: a self-employed person's goes to the KRH_BASE_TTERC tables, a
    // worker's through RegraDependente. FTpReg 2 is an alimony beneficiary and is written for
    // workers only; other combinations add nothing. An object without a period is dropped first,
    // since no month could be derived from it.
    void DependentesEPensao(const TObjDepPensao5002& o) {
        if (o.FPerApur.empty()) return;
        const int R = Referencia(o.FCodEmp, o.FPerApur);
        const std::string wCpf = fTrataCPF(o.FCPF);
        const bool wAutonomo = TImporta5002::EhAutonomo(o.FCodCol, o.FCodTer, o.FTpCR);
        if (o.FTpReg == 1 && wAutonomo) {
            const std::string wChave = Int(o.FCodEmp) + "." + Int(o.FCodTer) + "." + wCpf;
            if (FCadastroDependente.count(wChave)) return;
            // Any month row with this CPF is enough to stop, so a dependant the third party
            // already has is neither changed nor copied to R.
            if (!Consulta("select first 1 BDCODTER from KRH_BASE_TTERC_TDEP_REF where BDCODTER = " + PInt(o.FCodTer) +
                          " and BDCPFDPNTERC = " + PTexto(wCpf))
                     .Eof())
                return;
            TSQLMGR& q = Consulta("select first 1 BDDATACADTER from TTERCEIRO_REF where BDCODTER = " + PInt(o.FCodTer) +
                                  OrdemVigenteEm(R));
            // Must be read before GetParentescoDep below, which runs its own query on the same
            // FDao.
            const TDateTime wCadastro = q.FN("BDDATACADTER").IsNull() ? 0 : q.FN("BDDATACADTER").AsDateTime();
            const TDateTime wNasc = DataDeISO(o.FDtNascto);
            const std::string wParentesco = GetParentescoDep(o.FTpDep);
            // The entry date follows the rule used for workers, with the third party's
            // registration date in place of the admission: the later of the two dates, or null
            // when neither is known.
            FLista.AdicionarSempre("insert into KRH_BASE_TTERC_TDEP (BDCODTER, BDDATAENTREDPNTERC) values (" +
                                   PInt(o.FCodTer) + ", " + DataOuNull(wNasc > wCadastro ? wNasc : wCadastro) + ")");
            FLista.AdicionarSempre(Upsert("KRH_BASE_TTERC_TDEP_REF",
                                          {{"BDCODTER", PInt(o.FCodTer)},
                                           {"BDREFDPN", PInt(R)},
                                           {"BDPARENESCODPNTERC", wParentesco.empty() ? PNulo() : PTexto(wParentesco)},
                                           {"BDNOMEDPNTERC", PTexto(o.FNome)},
                                           {"BDDATANASCDPNTERC", PDataISO(o.FDtNascto)},
                                           {"BDCPFDPNTERC", PTexto(wCpf)},
                                           {"BDDESCRDEPTERC", PTexto(o.FDescrDep)}},
                                          "BDCODTER, BDREFDPN, BDCPFDPNTERC"));
            FCadastroDependente.insert(wChave);
        } else if (o.FTpReg == 1) {
            // The final false leaves birth dates already registered as they are; the date is used
            // only if the dependant is created now.
            RegraDependente(o.FCodEmp, o.FCodCol, R, "BDDEPIRDPN", {wCpf, o.FNome, o.FDtNascto, o.FTpDep, o.FDescrDep},
                            false);
        } else if (o.FTpReg == 2 && !wAutonomo) {
            // A beneficiary already registered for this worker is left as it is, so data corrected
            // by hand is not overwritten by a later import.
            if (!Consulta("select first 1 BDCODBENEF from KRH_EMP_TCOLCON_BENEF where BDCODEMP = " + PInt(o.FCodEmp) +
                          " and BDCODCOL = " + PInt(o.FCodCol) + " and BDCPFBENEF = " + PTexto(wCpf))
                     .Eof())
                return;
            // A blank kind gives null. One that is not a number is searched as 99, while
            // GetParentescoDep searches 0. TSQL5002 is spelled out in the first branch so that
            // both sides of the conditional have one type.
            const TSQL5002 wParentesco =
                Trim(o.FTpDep).empty()
                    ? TSQL5002("null")
                    : "(select first 1 BDCODTIPODEP from KRH_TTIPO_DEP_ESOCIAL where BDCODESOCIAL = " +
                          PInt(Numero(o.FTpDep, 99)) + " order by BDCODTIPODEP)";
            FLista.Adicionar(Upsert("KRH_EMP_TCOLCON_BENEF",
                                    {{"BDCODEMP", PInt(o.FCodEmp)},
                                     {"BDCODCOL", PInt(o.FCodCol)},
                                     {"BDCPFBENEF", PTexto(wCpf)},
                                     {"BDNOMBENEF", PTexto(o.FNome)},
                                     {"BDOBSBENEF", PTexto(o.FDescrDep)},
                                     {"BDDATANASCBENEF", PDataISO(o.FDtNascto)},
                                     {"BDPARENESCODPN", wParentesco}},
                                    "BDCODEMP, BDCODCOL, BDCPFBENEF"));
        }
    }

    // Filters by the same CNPJ and ANS number as Operadora's query and upsert, so it also finds an
    // operator inserted earlier in this script. Change the three together.
    TSQL5002 SubSelectOperadora(const std::string& prCnpj, int prANS) {
        return "(select first 1 CONV.BDCODCONVENIO from KRH_BASE_TCONVSAUDE CONV where CONV.BDCNPJ = " +
               PTexto(prCnpj) + " and CONV.BDREGISTROANS = " + PInt(prANS) + ")";
    }
    // The fixed description limits the search to agreements made by this import; one registered
    // under another description for the same operator and plan is not picked. The operator's two
    // values come first in the list because its subselect stands first in the text.
    TSQL5002 SubSelectConvenio(const std::string& prCnpj, int prANS, int prPlano) {
        return "(select first 1 A.BDCODCONVENIO from KRH_BASE_CONVENIO_OPERADORAS A where A.BDCODOPERADORA = " +
               SubSelectOperadora(prCnpj, prANS) + " and A.BDCODPLACONVSAU = " + PInt(prPlano) +
               " and A.BDDESCRICAO = " + PTexto(cImportadoDownload) + ")";
    }
    // The operator's code in the database, adding its statement when it has none.
    int Operadora(const std::string& prCnpj, int prANS) {
        // Returns 0 for a new operator even though its statement has just been added. Callers
        // therefore write SubSelectOperadora into the script and use this number only to query
        // what already exists.
        const int w =
            Consulta("select first 1 BDCODCONVENIO from KRH_BASE_TCONVSAUDE where BDCNPJ = " + PTexto(prCnpj) +
                     " and BDREGISTROANS = " + PInt(prANS))
                .FN("BDCODCONVENIO")
                .AsInteger();
        if (w == 0)
            FLista.Adicionar(Upsert("KRH_BASE_TCONVSAUDE",
                                    {{"BDDESCRICAO", PTexto(cImportadoDownload)},
                                     {"BDCNPJ", PTexto(prCnpj)},
                                     {"BDREGISTROANS", PInt(prANS)}},
                                    "BDCNPJ, BDREGISTROANS"));
        return w;
    }

    // Runs immediately instead of joining the script, and on the same FDao as Consulta, so a
    // result still being read would be lost.
    void Executa(const TSQL5002& prSQL) { FDao->CommandTextParams(prSQL.Texto, prSQL.Valores, eaExecute); }

    // The company's plan of agreements from the download settings; written at once, in the
    // return's unit of work.
    void pImportarPlanosEmp(int E, int prRef, int& prPlaConvSau) {
        // Stays 0 unless a plan is found, and PlanoSaude stops on 0.
        prPlaConvSau = 0;
        const int wMatrizLida =
            Consulta("select BDCODMATRIZ from TEMPRESAS where BDCODEMP = " + PInt(E)).FN("BDCODMATRIZ").AsInteger();
        // A company without a head office of its own in the table counts as its own head office.
        const int wMatriz = wMatrizLida > 0 ? wMatrizLida : E;
        const std::string wSQL =
            "select first 1 BDPLACONVSAU, BDCODEMPPLACONVSAU from TCONFIGDOWNLOAD order by BDCODIGO";
        TSQLMGR& wConfig = *FImp.FDaoConfigDownload;
        // The settings query is run again only if this access object is closed or holds another
        // statement, so repeated calls reuse the open result.
        if (!wConfig.Active() || wConfig.GetCommandText() != wSQL) wConfig.CommandText(wSQL, eaNone);
        // The general setting is the weakest choice, the head office's code replaces it when the
        // setting says TRUE, and a positive plan in TDEFESTABDOWN replaces both. With general plan
        // 7, TRUE and head office 3 the candidate is 3; an establishment plan 5 makes it 5.
        int wCandidato = wConfig.FN("BDPLACONVSAU").AsInteger();
        if (UpperCase(Trim(wConfig.FN("BDCODEMPPLACONVSAU").AsString())) == "TRUE") wCandidato = wMatriz;
        const int wEstab = Consulta("select BDPLACONVSAU from TDEFESTABDOWN where BDCODESTAB = " + PInt(wMatriz))
                               .FN("BDPLACONVSAU")
                               .AsInteger();
        if (wEstab > 0) wCandidato = wEstab;
        if (wCandidato <= 0) return;
        // The plan's own row is made before any company month refers to its code.
        if (Consulta("select first 1 BDCODPLACONVSAU from KRH_BASE_TPLANO_CONVSAUDE where BDCODPLACONVSAU = " +
                     PInt(wCandidato))
                .Eof())
            Executa("insert into KRH_BASE_TPLANO_CONVSAUDE (BDCODPLACONVSAU, BDDESCRICAO) values (" + PInt(wCandidato) +
                    ", " + PTexto("Plano de convênios de saúde download " + Int(wCandidato)) + ")");
        // The months are collected first because Executa reuses the FDao behind q; updating inside
        // the reading loop would destroy the result being walked. prRef comes first, followed by
        // the company's later months, so they all get the same plan.
        std::vector<int> wRefs{prRef};
        TSQLMGR& q = Consulta("select BDREFEMP from KRHF_BASE_TEMPVINC where BDCODEMP = " + PInt(E) +
                              " and BDREFEMP > " + PInt(prRef) + " order by BDREFEMP");
        for (q.First(); !q.Eof(); q.Next()) wRefs.push_back(q.FN("BDREFEMP").AsInteger());
        for (int r : wRefs)
            Executa("update or insert into KRHF_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODPLACONVSAU) values (" +
                    PInt(E) + ", " + PInt(r) + ", " + PInt(wCandidato) + ") matching (BDCODEMP, BDREFEMP)");
        // Handed back only after the company rows are written, so a later plan object of the
        // company can read the plan from KRHF_BASE_TEMPVINC.
        prPlaConvSau = wCandidato;
        Executa("update TDEFESTABDOWN set BDPLACONVSAU = " + PInt(wCandidato) + " where BDCODESTAB = " + PInt(E));
    }

    // A current link at R; its start in prRefIni.
    bool ExisteVinculoConvenioVincCol(int E, int C, int prOper, int prConv, int R, bool prVerificarDep, int& prRefIni) {
        // Uses an access object of its own, so results held in FDao survive the call. The
        // procedure receives its company and worker filters as condition texts, such as "BDCODEMP
        // = 3", each bound as one text value. prRefIni changes only when a link is found.
        TSQLMGR& q = *FImp.FDaoVincCol;
        q.SetCompentencia(R);
        const TSQL5002 wSQL = "select * from SP_KRHM_EMP_VINC_COL_CONV_ATU(" + PTexto("BDCODEMP = " + Int(E)) + ", " +
                              PTexto("BDCODCOL = " + Int(C)) + ", " + PInt(R) + ", " + PInt(prOper) + ", " +
                              PInt(prConv) + ")";
        q.CommandTextParams(wSQL.Texto, wSQL.Valores, eaNone);
        if (!q.Eof()) {
            prRefIni = q.FN("BDREFINI").AsInteger();
            return true;
        }
        // With prVerificarDep a link of any dependant also counts, and prRefIni then holds that
        // link's start. PlanoSaude passes false and looks at the holder alone.
        return prVerificarDep && ExisteVinculoConvenioVincDep(E, C, 0, prOper, prConv, R, prRefIni);
    }

    // prDep 0: any dependant.
    bool ExisteVinculoConvenioVincDep(int E, int C, int prDep, int prOper, int prConv, int R, int& prRefIni) {
        // The dependant goes in as null when prDep is 0, which widens the search to all of the
        // worker's dependants. A caller that means one dependant without a code must pass some
        // other number, as PlanoSaude does with -1.
        TSQLMGR& q = *FImp.FDaoVincDep;
        q.SetCompentencia(R);
        const TSQL5002 wSQL = "select * from SP_KRHM_VINC_DEP_CONV_ATU_IR(" + PTexto("bdcodemp = " + Int(E)) + ", " +
                              PInt(R) + ", " + PTexto("bdcodcol = " + Int(C)) + ", " +
                              (prDep == 0 ? PNulo() : PInt(prDep)) + ", " + PInt(prOper) + ", " + PInt(prConv) + ")";
        q.CommandTextParams(wSQL.Texto, wSQL.Valores, eaNone);
        if (q.Eof()) return false;
        prRefIni = q.FN("BDREFINI").AsInteger();
        return true;
    }

    // Each step prepares the next: the operator, the company's plan, the agreement joining the
    // two, then the holder's fee and link, and last the fee and link of each dependant. The order
    // of the statements matters, since the later ones find the operator and agreement codes
    // through subselects on rows that the earlier ones may insert.
    void PlanoSaude(const TObjPlanSaude5002& o) {
        const int E = o.FCodEmp, C = o.FCodCol;
        const int R = Referencia(E, o.FPerApur);
        const std::string wCnpj = fTrataCNPJ(o.FCnpjOper);
        const int wANS = Numero(o.FRegANS, 0);
        // Done before the plan is known, so a new operator is registered even when the method
        // stops below for want of a plan.
        const int wOper = Operadora(wCnpj, wANS);
        TSQLMGR& q =
            Consulta("select first 1 BDCODPLACONVSAU, BDREFEMP from KRHF_BASE_TEMPVINC where BDCODEMP = " + PInt(E) +
                     OrdemVigenteEm(R));
        int wPlano = q.FN("BDCODPLACONVSAU").AsInteger();
        // This is the month of the company row that was picked, which may differ from R. The
        // missing plan is written on that row and on the later ones. Both fields are read before
        // pImportarPlanosEmp reuses FDao.
        const int wRefPlano = q.FN("BDREFEMP").AsInteger();
        if (wPlano == 0) pImportarPlanosEmp(E, wRefPlano, wPlano);
        if (wPlano <= 0) return;
        // For a new operator wOper is 0, so normally no agreement is found and one is added below.
        const int wConv =
            Consulta(
                "select first 1 BDCODCONVENIO from KRH_BASE_CONVENIO_OPERADORAS where BDCODOPERADORA = " + PInt(wOper) +
                " and BDCODPLACONVSAU = " + PInt(wPlano) + " and BDDESCRICAO = " + PTexto(cImportadoDownload))
                .FN("BDCODCONVENIO")
                .AsInteger();
        // Built once and put into several statements; each use brings its own copy of the values
        // along with the text.
        const TSQL5002 wSubOper = SubSelectOperadora(wCnpj, wANS);
        const TSQL5002 wSubConv = SubSelectConvenio(wCnpj, wANS, wPlano);
        if (wConv == 0)
            FLista.Adicionar(Upsert("KRH_BASE_CONVENIO_OPERADORAS",
                                    {{"BDCODOPERADORA", wSubOper},
                                     {"BDCODPLACONVSAU", PInt(wPlano)},
                                     {"BDDESCRICAO", PTexto(cImportadoDownload)},
                                     {"BDCODTIPOCONV", "(select min(BDCODTIPOCONV) from KRHM_BASE_TTIPOCONVENIO)"}},
                                    "BDCODOPERADORA, BDCODPLACONVSAU, BDDESCRICAO"));
        // The match covers the month but not BDCODTIPO, so importing the same month again replaces
        // the fee instead of adding a second row.
        FLista.Adicionar(Upsert("KRHM_EMP_COPAR_COL",
                                {{"BDCODPLACONVSAU", PInt(wPlano)},
                                 {"BDCODOPERADORA", wSubOper},
                                 {"BDCODCONVENIO", wSubConv},
                                 {"BDCODEMP", PInt(E)},
                                 {"BDCODCOL", PInt(C)},
                                 {"BDREF", PInt(R)},
                                 {"BDVALORMENSALIDADE", PMoeda(o.FVlrSaudeTit)},
                                 {"BDCODTIPO", PInt(cTipoMensalidade)}},
                                "BDCODPLACONVSAU, BDCODOPERADORA, BDCODCONVENIO, BDCODEMP, BDCODCOL, BDREF"));
        // Ends up as the start of the link in force. If a link opened in 202409 still holds at
        // 202501, the key below carries 202409 and no new link is written; otherwise the link
        // starts at R.
        int wInicio = R;
        if (!ExisteVinculoConvenioVincCol(E, C, wOper, wConv, R, false, wInicio)) {
            wInicio = R;
            FLista.Adicionar(Upsert("KRH_EMP_VINC_COL_CONV",
                                    {{"BDCODCONVENIO", wSubConv},
                                     {"BDCODOPERADORA", wSubOper},
                                     {"BDCODPLACONVSAU", PInt(wPlano)},
                                     {"BDCODEMP", PInt(E)},
                                     {"BDCODCOL", PInt(C)},
                                     {"BDREFINI", PInt(R)}},
                                    "BDCODCONVENIO, BDCODOPERADORA, BDCODPLACONVSAU, BDCODEMP, BDCODCOL, BDREFINI"));
        }
        // Six parts in a fixed order: company, worker, plan, CNPJ, ANS number, start.
        // VerificaFimVincColPlanoSaude splits the key by position, so both must change together.
        // CNPJ and ANS number go in as received and are put in the registration's form only when
        // read back.
        const std::string wChaveCol =
            Int(E) + "|" + Int(C) + "|" + Int(wPlano) + "|" + o.FCnpjOper + "|" + o.FRegANS + "|" + Int(wInicio);
        // The importer's list gathers links across returns, the other one only those of this
        // return. A key missing from the second is what later marks a link as ended.
        AdicionaUnico(FImp.FListaVincColPlanoSaude, wChaveCol);
        AdicionaUnico(FColabPlanoSaudeAtual, wChaveCol);
        for (const TValorPlanoDep5002& d : o.FListaValoresPlaSau) {
            const std::string wCpf = fTrataCPF(d.CpfDep);
            // Comes before the fee and the link so that a new dependant is already in the script
            // when wSubDep looks up its code.
            const int wDep =
                RegraDependente(E, C, R, "BDCONVMEDDPN",
                                {wCpf, d.IdeDep.FNome, d.IdeDep.FDtNascto, d.IdeDep.FTpDep, d.IdeDep.FDescrDep}, true);
            const TSQL5002 wSubDep = SubSelectDependente(E, C, wCpf);
            FLista.Adicionar(
                Upsert("KRHM_EMP_COPAR_DEP",
                       {{"BDCODPLACONVSAU", PInt(wPlano)},
                        {"BDCODOPERADORA", wSubOper},
                        {"BDCODCONVENIO", wSubConv},
                        {"BDCODEMP", PInt(E)},
                        {"BDCODCOL", PInt(C)},
                        {"BDCODDPN", wSubDep},
                        {"BDREF", PInt(R)},
                        {"BDVALORMENSALIDADE", PMoeda(d.Valor)},
                        {"BDCODTIPO", PInt(cTipoMensalidade)}},
                       "BDCODPLACONVSAU, BDCODOPERADORA, BDCODCONVENIO, BDCODEMP, BDCODCOL, BDCODDPN, BDREF"));
            int wInicioDep = R;
            // A new dependant has code 0, which the query would take as "any dependant" and match
            // a sibling's link. -1 keeps the search on one person, so the new dependant gets a
            // link of its own.
            if (!ExisteVinculoConvenioVincDep(E, C, wDep > 0 ? wDep : -1, wOper, wConv, R, wInicioDep)) {
                wInicioDep = R;
                FLista.Adicionar(
                    Upsert("KRH_EMP_VINC_DEP_CONV",
                           {{"BDCODCONVENIO", wSubConv},
                            {"BDCODOPERADORA", wSubOper},
                            {"BDCODPLACONVSAU", PInt(wPlano)},
                            {"BDCODEMP", PInt(E)},
                            {"BDCODCOL", PInt(C)},
                            {"BDCODDPN", wSubDep},
                            {"BDREFINI", PInt(R)}},
                           "BDCODCONVENIO, BDCODOPERADORA, BDCODPLACONVSAU, BDCODEMP, BDCODCOL, BDCODDPN, BDREFINI"));
            }
            // Seven parts: the CPF as received stands third, so plan, CNPJ, ANS number and start
            // each move one place compared with the holder's key.
            const std::string wChaveDep = Int(E) + "|" + Int(C) + "|" + d.CpfDep + "|" + Int(wPlano) + "|" +
                                          o.FCnpjOper + "|" + o.FRegANS + "|" + Int(wInicioDep);
            AdicionaUnico(FImp.FListaVincDepPlanoSaude, wChaveDep);
            AdicionaUnico(FDependentePlanoSaudeAtual, wChaveDep);
        }
    }

    // The end of a link the current return no longer carries: the month before this return's
    // payroll month, never before the link's start.
    int FimVinculo(int E, int prInicio) {
        // With payroll month 202501, a link started in 202409 ends in 202412. One started in
        // 202501 would end before it began, so its end is set to 202501, the start itself.
        const int wFim = TReferencia_QDR::IncRef(FImp.ReferenciaFolha(E, FImp.FRefPerApur), -1);
        return wFim < prInicio ? prInicio : wFim;
    }

    void VerificaFimVincColPlanoSaude() {
        for (const std::string& k : Ausentes(FImp.FListaVincColPlanoSaude, FColabPlanoSaudeAtual)) {
            const std::vector<std::string> p = Partes(k, '|');
            // A key that does not have the six parts is passed over and stays in the list.
            if (p.size() != 6) continue;
            const int E = Numero(p[0], 0), C = Numero(p[1], 0), wPlano = Numero(p[2], 0), wInicio = Numero(p[5], 0);
            const std::string wCnpj = fTrataCNPJ(p[3]);
            const int wANS = Numero(p[4], 0);
            // The start month is part of the condition, so an older link of the same worker to the
            // same agreement keeps the end it already has.
            FLista.Adicionar("update KRH_EMP_VINC_COL_CONV set BDREFFIM = " + PInt(FimVinculo(E, wInicio)) +
                             " where BDCODCONVENIO = " + SubSelectConvenio(wCnpj, wANS, wPlano) +
                             " and BDCODOPERADORA = " + SubSelectOperadora(wCnpj, wANS) +
                             " and BDCODPLACONVSAU = " + PInt(wPlano) + " and BDCODEMP = " + PInt(E) +
                             " and BDCODCOL = " + PInt(C) + " and BDREFINI = " + PInt(wInicio));
            auto& l = FImp.FListaVincColPlanoSaude;
            // Once closed, the key is forgotten; otherwise the next return would find it absent
            // again and move the end to a later month. k belongs to the copy made by Ausentes, so
            // it stays valid while the list shifts.
            l.erase(std::remove(l.begin(), l.end(), k), l.end());
        }
    }

    void VerificaFimVincDepPlanoSaude() {
        // Works like the holder's check, with the dependant's own lists and keys.
        for (const std::string& k : Ausentes(FImp.FListaVincDepPlanoSaude, FDependentePlanoSaudeAtual)) {
            const std::vector<std::string> p = Partes(k, '|');
            if (p.size() != 7) continue;
            const int E = Numero(p[0], 0), C = Numero(p[1], 0), wPlano = Numero(p[3], 0), wInicio = Numero(p[6], 0);
            const std::string wCnpj = fTrataCNPJ(p[4]);
            const int wANS = Numero(p[5], 0);
            FLista.Adicionar(
                "update KRH_EMP_VINC_DEP_CONV set BDREFFIM = " + PInt(FimVinculo(E, wInicio)) +
                " where BDCODCONVENIO = " + SubSelectConvenio(wCnpj, wANS, wPlano) +
                " and BDCODOPERADORA = " + SubSelectOperadora(wCnpj, wANS) + " and BDCODPLACONVSAU = " + PInt(wPlano) +
                " and BDCODEMP = " + PInt(E) + " and BDCODCOL = " + PInt(C) +
                " and BDCODDPN = " + SubSelectDependente(E, C, fTrataCPF(p[2])) + " and BDREFINI = " + PInt(wInicio));
            auto& l = FImp.FListaVincDepPlanoSaude;
            l.erase(std::remove(l.begin(), l.end(), k), l.end());
        }
    }

    void Previdencia(const TObjPrevCompl5002& o) {
        const std::string wCnpj = fTrataCNPJ(o.FCnpjEntidPC);
        const std::string wDescricao = "Importado do eSocial download";
        // No query comes first: the match on description and CNPJ leaves a single row however
        // often the entity is imported. It must precede the monthly entry, which looks up the
        // entity's code.
        FLista.Adicionar(Upsert("KRH_BASE_TCADPREVCOMP",
                                {{"BDDESCPREV", PTexto(wDescricao)},
                                 {"BDDESCRICAO", PTexto(wDescricao)},
                                 {"BDCNPJ", PTexto(wCnpj)},
                                 {"BDNATPREV", "0"}},
                                "BDDESCPREV, BDCNPJ"));
        const int R = Referencia(o.FCodEmp, o.FPerApur);
        // The CNPJ may also be registered under another description, so max settles on one code,
        // the highest. Matching on entity and month makes a second import of the month replace
        // both amounts.
        FLista.Adicionar(
            Upsert("KRH_EMP_TLANCPREVCOMP",
                   {{"BDCODEMP", PInt(o.FCodEmp)},
                    {"BDCODCOL", PInt(o.FCodCol)},
                    {"BDCODCADPREV",
                     "(select max(BDCODCADPREV) from KRH_BASE_TCADPREVCOMP where BDCNPJ = " + PTexto(wCnpj) + ")"},
                    {"BDREFINI", PInt(R)},
                    {"BDVALMENSAL", PMoeda(o.FVlrDedPC)},
                    {"BDVAL13SAL", PMoeda(o.FVlrDedPC13)}},
                   "BDCODEMP, BDCODCOL, BDCODCADPREV, BDREFINI"));
    }

    void Reembolso(const TObjReembolso5002& o) {
        const int E = o.FCodEmp, C = o.FCodCol;
        const int R = Referencia(E, o.FPerApur);
        const std::string wCnpj = fTrataCNPJ(o.FCnpjOper);
        const int wANS = Numero(o.FRegANS, 0);
        // The returned code is not needed; the call is made for its effect of adding an operator
        // the database lacks, so that wSubOper can find it.
        Operadora(wCnpj, wANS);
        const TSQL5002 wSubOper = SubSelectOperadora(wCnpj, wANS);
        // The length of the number as received decides: 11 characters are taken as a CPF, anything
        // else as a CNPJ padded to 14.
        const std::string wPrestador = o.FNrInsc.size() == 11 ? fTrataCPF(o.FNrInsc) : fTrataCNPJ(o.FNrInsc);
        // Columns common to the holder's and the dependant's table, appended after the key columns
        // of each. The operator's code goes into both BDORDEM and BDOPERADORA.
        const std::vector<std::pair<std::string, TSQL5002>> wValores = {{"BDREF", PInt(R)},
                                                                        {"BDORIGEM", PInt(o.FIndOrgReemb)},
                                                                        {"BDORDEM", wSubOper},
                                                                        {"BDPRESTADOR", PTexto(wPrestador)},
                                                                        {"BDOPERADORA", wSubOper},
                                                                        {"BDREEMBOLSO", PMoeda(o.FVlrReemb)},
                                                                        {"BDREEMBOLSORRA", PMoeda(o.FVlrReembAnt)}};
        // FTpReg 1 is the worker's own reimbursement and 2 a dependant's; for any other value no
        // reimbursement is written.
        if (o.FTpReg == 1) {
            std::vector<std::pair<std::string, TSQL5002>> c = {{"BDCODEMP", PInt(E)}, {"BDCODCOL", PInt(C)}};
            c.insert(c.end(), wValores.begin(), wValores.end());
            FLista.Adicionar(Upsert("KRH_EMP_TREEMBOLSO_PLANOSAUDE", c,
                                    "BDCODEMP, BDCODCOL, BDREF, BDORIGEM, BDORDEM, BDPRESTADOR"));
        } else if (o.FTpReg == 2) {
            const std::string wCpf = fTrataCPF(o.FCpfBenef);
            // Registers the dependant, or flags the month, before the subselect for BDCODDEP needs
            // the person. The fixed text stands in for the name and is stored only when the
            // dependant is created here; an existing name is not touched.
            RegraDependente(
                E, C, R, "BDCONVMEDDPN",
                {wCpf, "Importado eSocial download", o.FIdeDep.FDtNascto, o.FIdeDep.FTpDep, o.FIdeDep.FDescrDep},
                false);
            std::vector<std::pair<std::string, TSQL5002>> c = {
                {"BDCODEMP", PInt(E)}, {"BDCODCOL", PInt(C)}, {"BDCODDEP", SubSelectDependente(E, C, wCpf)}};
            c.insert(c.end(), wValores.begin(), wValores.end());
            FLista.Adicionar(Upsert("KRH_EMP_REEMBOLSO_PLA_SAUDE_DEP", c,
                                    "BDCODEMP, BDCODCOL, BDCODDEP, BDREF, BDORIGEM, BDORDEM, BDPRESTADOR"));
        }
    }

    TImporta5002& FImp;
    TListaComandos5002& FLista;
    TSQLMGRPool FDao;
    std::set<std::string> FCadastroDependente;     // company.person.CPF created in this call
    std::set<std::string> FCadastroRefDependente;  // company.worker.CPF.month copied in this call
    // Keys of the holder links this return carries, in the form PlanoSaude builds; the closing
    // check compares them with the importer's list.
    std::vector<std::string> FColabPlanoSaudeAtual;
    // The same for the dependants' links.
    std::vector<std::string> FDependentePlanoSaudeAtual;
};

// A new writer for each call, so what one return created is never taken as already done for the
// next; only the importer's own link lists pass between returns.
void TImporta5002::pImportaInfoIRComplemFicha(TListaComandos5002& prLista) {
    TGravadorComplementar5002(*this, prLista).Executar();
}
