// What a payments run reads once for all its people: the group's contracts and their CPFs, the
// companies' payday rules, whether any payment was taken over at all, the dependant deduction
// of the month, the company's dependants, and which contracts have health-plan fees,
// reimbursements or complementary pension in a month. Rebuilt when a run starts (and when the
// group or the month changes), so that nothing read here outlives the run.
#include "uevtPgtosDorva_Rodada.h"

#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "uevtVerbasPadrao_Interno.h"

using namespace pgtos;

// Answers the payments generator's repeated lookups from memory, reading each kind of data when it
// is first asked for. The lookups go through Rodada(), which compares a key of company list and
// event month with the one the cache was built for and starts an empty cache when they differ. A
// lookup then searches its map and queries only on a miss, and "nothing found" is remembered too,
// so it costs no second query. Results handed out as pointers or references point into the cache
// and hold only until it is replaced.
TevtPgtosDorva::TCacheRodada& TevtPgtosDorva::Rodada() {
    if (FEmpresas.empty()) BuscaEmpresas();
    const std::string wChave = FEmpresas + "|" + std::to_string(GetRefEvento());
    if (!FRodada || FRodada->Chave != wChave) {
        FRodada = std::make_unique<TCacheRodada>();
        FRodada->Chave = wChave;
    }
    return *FRodada;
}

// Drops everything read so far; the next Rodada() call builds an empty cache even if group and
// month are the same. Pointers and references into the old cache must not be used after this.
void TevtPgtosDorva::NovaRodada() {
    FRodada.reset();
}

// The first call reads the contracts of the whole group in one query and fills both maps, contract
// to CPF and CPF to contracts. Returns null when the contract is not in the group, which differs
// from a contract whose stored CPF is empty.
const std::string* TevtPgtosDorva::CpfDoContrato(int prEmp, int prCol) {
    TCacheRodada& r = Rodada();
    if (!r.ContratosLidos) {
        TSQLMGRPool q;
        q->CommandText("select BDCODEMP, BDCODCOL, BDCPFCOL from KRH_EMP_TCOLCON where BDCODEMP in (" + FEmpresas +
                           ") order by BDCODEMP, BDCODCOL",
                       eaNone);
        for (q->First(); !q->Eof(); q->Next()) {
            const std::pair<int, int> c{q->FN("BDCODEMP").AsInteger(), q->FN("BDCODCOL").AsInteger()};
            const std::string wCpf = q->FN("BDCPFCOL").AsString();
            r.CpfDoContrato[c] = wCpf;
            // The index key has its trailing blanks removed while CpfDoContrato keeps the stored
            // text; ContratosDoCpf must apply the same call to its argument or padded CPFs would
            // not match.
            r.ContratosDoCpf[SemBrancosFinais(wCpf)].push_back(c);
        }
        r.ContratosLidos = true;
    }
    const auto it = r.CpfDoContrato.find({prEmp, prCol});
    return it == r.CpfDoContrato.end() ? nullptr : &it->second;
}

const std::vector<std::pair<int, int>>& TevtPgtosDorva::ContratosDoCpf(const std::string& prCpfGravado) {
    // Contract 0, 0 is asked for only to trigger the reading. The Rodada() call also guarantees
    // that FRodada exists and belongs to the current group and month before it is used directly
    // below.
    if (!Rodada().ContratosLidos) CpfDoContrato(0, 0);
    static const std::vector<std::pair<int, int>> cNenhum;
    const auto it = FRodada->ContratosDoCpf.find(SemBrancosFinais(prCpfGravado));
    return it == FRodada->ContratosDoCpf.end() ? cNenhum : it->second;
}

// Returns the company's payday rule in force in prRef, or -1 when there is no row or the field is
// null. The month is part of the key because a run may ask for months other than the event's.
int TevtPgtosDorva::PagamentoDaEmpresa(int prEmpresa, int prRef) {
    TCacheRodada& r = Rodada();
    const auto it = r.PagamentoEmpresa.find({prEmpresa, prRef});
    if (it != r.PagamentoEmpresa.end()) return it->second;
    TSQLMGRPool q;
    q->CommandTextParams(LinhaEmVigorSQL("BDPAGEMP", "KRHF_BASE_TEMPCALC", "", "BDREFEMP", "BDCODEMP = ?", "?"),
                         {Variant(prEmpresa), Variant(prRef)}, eaNone);
    const int w = q->IsEmpty() || q->FN("BDPAGEMP").IsNull() ? -1 : q->FN("BDPAGEMP").AsInteger();
    r.PagamentoEmpresa[{prEmpresa, prRef}] = w;
    return w;
}

bool TevtPgtosDorva::GrupoTemPagamentosAssumidos() {
    TCacheRodada& r = Rodada();
    // Three states: -1 not read yet, 0 none, 1 some. A plain bool could not tell "none" from "not
    // read", and the query would be repeated for a group without such payments.
    if (r.TemAssumidos < 0) {
        TSQLMGRPool q;
        q->CommandText("select first 1 BDCODIGO from TFOLHAPGTOESOCIAL where BDCODEMP in (" + FEmpresas + ")", eaNone);
        r.TemAssumidos = q->IsEmpty() ? 0 : 1;
    }
    return r.TemAssumidos == 1;
}

Currency TevtPgtosDorva::GetDeducaoDep() {
    TCacheRodada& r = Rodada();
    const int wRef = GetRefEvento();
    const auto it = r.DeducaoDep.find(wRef);
    if (it != r.DeducaoDep.end()) return it->second;
    TSQLMGRPool q;
    q->CommandTextParams(LinhaEmVigorSQL("BDVALDEPIR", "KRHF_TABELAS_TIRDADOS", "", "BDREFIR", "", "?"),
                         {Variant(wRef)}, eaNone);
    // No row or a null amount gives a deduction of zero, which is stored like any other value.
    const Currency w = q->IsEmpty() || q->FN("BDVALDEPIR").IsNull() ? Currency() : q->FN("BDVALDEPIR").AsCurrency();
    r.DeducaoDep[wRef] = w;
    return w;
}

const std::vector<std::pair<std::string, TDependenteIR>>& TevtPgtosDorva::DependentesDoContrato(int prEmp, int prCol) {
    TCacheRodada& r = Rodada();
    auto wEmp = r.Dependentes.find(prEmp);
    // The company alone is enough as key here, since the event month is already part of Chave and
    // a change of month discards the whole map.
    if (wEmp == r.Dependentes.end()) {
        // Every dependant of the company in the event month, in contract and dependant order.
        wEmp = r.Dependentes.emplace(prEmp, std::map<int, std::vector<std::pair<std::string, TDependenteIR>>>{}).first;
        TSQLMGRPool q;
        q->SetCompentencia(GetRefEvento());
        q->CommandTextParams(
            "select BDCODCOL, BDCPFDPN, BDDEPIRDPN, BDPARENESCODPN, BDDATANASCDPN, BDDATAENTREDPN, BDDATABAUXADPN, "
            "BDREFIRDPN, BDINVALIDODPN from VW_KRH_EMP_TDEP_REF_ESOCIAL where BDCODEMP = ? order by BDCODCOL, "
            "BDCODDPN",
            {Variant(prEmp)}, eaNone);
        for (q->First(); !q->Eof(); q->Next()) {
            TDependenteIR d;
            // Only the text TRUE, in any letter case, counts as yes. Below, null dates,
            // relationship and month become 0, so 0 has to be read as "not informed".
            d.DepIR = UpperCase(q->FN("BDDEPIRDPN").AsString()) == "TRUE";
            d.Parentesco = q->FN("BDPARENESCODPN").IsNull() ? 0 : q->FN("BDPARENESCODPN").AsInteger();
            d.Nascimento = q->FN("BDDATANASCDPN").IsNull() ? 0 : q->FN("BDDATANASCDPN").AsDateTime();
            d.Entrada = q->FN("BDDATAENTREDPN").IsNull() ? 0 : q->FN("BDDATAENTREDPN").AsDateTime();
            d.Baixa = q->FN("BDDATABAUXADPN").IsNull() ? 0 : q->FN("BDDATABAUXADPN").AsDateTime();
            d.RefIR = q->FN("BDREFIRDPN").IsNull() ? 0 : q->FN("BDREFIRDPN").AsInteger();
            d.Invalido = UpperCase(q->FN("BDINVALIDODPN").AsString()) == "TRUE";
            wEmp->second[q->FN("BDCODCOL").AsInteger()].emplace_back(q->FN("BDCPFDPN").AsString(), d);
        }
    }
    static const std::vector<std::pair<std::string, TDependenteIR>> cNenhum;
    const auto it = wEmp->second.find(prCol);
    return it == wEmp->second.end() ? cNenhum : it->second;
}

// Reads the contract numbers of a whole company and month once per kind, then answers by
// membership. prTipo indexes cConsultas directly, so it must be 0, 1 or 2, and the order of the
// queries must match the kinds listed at ComLinhas.
bool TevtPgtosDorva::ContratoTemLinhas(int prTipo, int prEmp, int prCol, int prRef) {
    TCacheRodada& r = Rodada();
    auto it = r.ComLinhas.find({prTipo, prEmp, prRef});
    if (it == r.ComLinhas.end()) {
        it = r.ComLinhas.emplace(std::make_tuple(prTipo, prEmp, prRef), std::set<int>{}).first;
        static const char* const cConsultas[] = {
            // The fees the health-plan reading takes (holder or dependant, above zero).
            "select distinct BDCODCOL from KRHM_EMP_COPAR_COL where BDCODEMP = ? and BDREF = ? and "
            "coalesce(BDVALORMENSALIDADE, 0) > 0 union select distinct BDCODCOL from KRHM_EMP_COPAR_DEP where "
            "BDCODEMP = ? and BDREF = ? and coalesce(BDVALORMENSALIDADE, 0) > 0",
            "select distinct BDCODCOL from KRH_EMP_TREEMBOLSO_PLANOSAUDE where BDCODEMP = ? and BDREF = ? union "
            "select distinct BDCODCOL from KRH_EMP_REEMBOLSO_PLA_SAUDE_DEP where BDCODEMP = ? and BDREF = ?",
            // The entries the complementary-pension reading takes.
            "select distinct LAN.BDCODCOL from KRH_EMP_TLANCPREVCOMP LAN join KRH_BASE_TCADPREVCOMP CAD on "
            "CAD.BDCODCADPREV = LAN.BDCODCADPREV where LAN.BDCODEMP = ? and LAN.BDREFINI <= ? and "
            "(coalesce(LAN.BDREFFIN, 0) = 0 or LAN.BDREFFIN >= ?) and (coalesce(LAN.BDVALMENSAL, 0) > 0 or "
            "coalesce(LAN.BDVAL13SAL, 0) > 0) and coalesce(CAD.BDNATPREV, 0) <> 2",
        };
        TSQLMGRPool q;
        // The parameters follow the question marks of the chosen query. Kinds 0 and 1 join two
        // tables by union and need company and month twice; kind 2 needs the month twice, for the
        // start and the end of the entry. With prRef 202405, an entry from 202401 with end 0
        // counts, and one that ended in 202404 does not.
        q->CommandTextParams(cConsultas[prTipo],
                             prTipo == 2
                                 ? std::vector<Variant>{Variant(prEmp), Variant(prRef), Variant(prRef)}
                                 : std::vector<Variant>{Variant(prEmp), Variant(prRef), Variant(prEmp), Variant(prRef)},
                             eaNone);
        for (q->First(); !q->Eof(); q->Next()) it->second.insert(q->FN("BDCODCOL").AsInteger());
    }
    return it->second.count(prCol) > 0;
}
