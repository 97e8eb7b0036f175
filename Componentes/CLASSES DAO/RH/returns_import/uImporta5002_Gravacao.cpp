// The save of one return (pSalvarDados): its records as the payroll income-tax record (with
// the third parties' services and the RRA periods) or as the caller's report tables, in one
// script that runs only when the whole script was built.
#include <cstdio>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uReferencia_QDR.h"
#include "uFormatos5002.h"
#include "uImporta5002.h"

using namespace formatos5002;

namespace {

// BDCODTIPO of the record rows the eSocial download writes.
const int cOrigemDownload = 260;

// Months of an RRA rounded to a whole number, halves to the even neighbour (6.5 -> 6, 7.5 -> 8).
int MesesArredondados(Currency prMeses) {
    // The arithmetic stays on the scaled integer, so an exact half is recognised without
    // floating-point error: n is the whole part and r the scaled remainder.
    const int64_t v = prMeses.Scaled();
    int64_t n = v / Currency::cEscala;
    const int64_t r = v % Currency::cEscala;
    // A remainder equal to half the scale raises an odd n and leaves an even one alone; anything
    // above half raises n whatever its parity.
    if (r > Currency::cEscala / 2 || (r == Currency::cEscala / 2 && n % 2 != 0)) ++n;
    return static_cast<int>(n);
}

TSQL5002 SubSelectPeriodoRRA(const TObjRRA5002& o) {
    // The code of the period is not known while the script is being built, so the statement
    // carries this scalar subselect and the database resolves it at execution. The upsert of the
    // period must therefore come earlier in the script than any statement that uses the result. If
    // several rows share the process, the highest BDCODPERRRA wins.
    return "(select first 1 BDCODPERRRA from KRHF_BASE_TPERIODORRA where BDTIPOPROC = " + PInt(o.FTpProcRRA) +
           " and BDNUMEROPROC = " + PTexto(o.FNrProcRRA) + " order by BDCODPERRRA desc)";
}

std::string Hora(TDateTime prAgora) {
    // A TDateTime counts days, so its fractional part is the time of day: 0.75 * 86400 = 64800
    // seconds, which prints as 18:00:00.
    double wFracao = prAgora - static_cast<int64_t>(prAgora);
    // A date before the TDateTime epoch is negative while its fraction still counts forward from
    // midnight, so -1.25 must give 06:00:00.
    if (wFracao < 0) wFracao = -wFracao;
    // The added 0.5 rounds to the nearest second; in the last half second of the day that yields
    // 86400, which the modulo turns into 00:00:00 instead of 24:00:00.
    const int s = static_cast<int>(wFracao * 86400.0 + 0.5) % 86400;
    char w[16];
    std::snprintf(w, sizeof w, "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
    return w;
}

}  // namespace

// Adds the values of the type 1 entries that match both the calculation type and the CR. One entry
// may hold several values, and all of them count. Without a match the total keeps its initial
// value.
Currency TImporta5002::fGetValDep(int prTipoCalculo, const std::string& prTpCR) const {
    Currency w;
    for (const TObjDepPensao5002* o : FListaDepPensao)
        if (o->FTpReg == 1 && o->FTipoCalculo == prTipoCalculo && o->FTpCR == prTpCR)
            for (const TValorDepPensao5002& v : o->FListaValores) w += v.Valor;
    return w;
}

// Works on the same list as fGetValDep but takes the type 2 entries, selected by calculation type
// alone; the CR plays no part in this sum.
Currency TImporta5002::fGetValPenAlim(int prTipoCalculo) const {
    Currency w;
    for (const TObjDepPensao5002* o : FListaDepPensao)
        if (o->FTpReg == 2 && o->FTipoCalculo == prTipoCalculo)
            for (const TValorDepPensao5002& v : o->FListaValores) w += v.Valor;
    return w;
}

// Takes the city from the company's row with the highest BDREFEMP. This is read at once, while the
// script is being built, so the statement receives a plain number and not a subselect.
int TImporta5002::GetCodCidRRA(int prCodEmp) {
    TSQLMGRPool q;
    q->CommandTextParams("select first 1 BDCODCID from TEMPRESAS_REF where BDCODEMP = ? order by BDREFEMP desc",
                         {Variant(prCodEmp)}, eaNone);
    return q->FN("BDCODCID").AsInteger();
}

// Queues the period and lawyer rows of every process in FListaRRA and returns the subselect that a
// record of event prCodEvt stores as its period. It is called once for each worker record, so the
// same texts are produced again for the next record of the worker. An empty list queues nothing
// and returns an empty text, which the caller must test for.
TSQL5002 TImporta5002::fImportaRRA(TListaComandos5002& prLista, int prCodEvt) {
    TSQL5002 wResultado;
    for (const TObjRRA5002* o : FListaRRA) {
        // Each process carries the fees of its own lawyers.
        Currency wTotal;
        // The lawyer statements are held back here for two reasons: their BDCODPERRRA subselect
        // needs the period row to exist, and that row needs the fee total, which is complete only
        // after the loop.
        std::vector<TSQL5002> wAdvogados;
        const TSQL5002 wPeriodo = SubSelectPeriodoRRA(*o);
        for (const TIdeAdv5002& a : o->FListaIdeAdv) {
            wTotal += a.FVlrAdv;
            // The length alone decides the format: 11 characters are treated as a CPF, any other
            // length as a CNPJ.
            const std::string wDoc = a.FNrInsc.size() == 11 ? fTrataCPF(a.FNrInsc) : fTrataCNPJ(a.FNrInsc);
            wAdvogados.push_back(Upsert("KRHF_BASE_TPERIODORRA_ADV",
                                        {{"BDCODPERRRA", wPeriodo},
                                         {"BDRESPONSAVEL", PInt(a.FTpInsc)},
                                         {"BDCPFCNPJ", PTexto(wDoc)},
                                         {"BDVALORPAGO", PMoeda(a.FVlrAdv)}},
                                        "BDCODPERRRA, BDRESPONSAVEL, BDCPFCNPJ"));
        }
        const int wAno = CompetenciaDoPeriodo(o->FPerApur) / 100;
        // The period is made to end in December of the year before the assessment: FPerApur of
        // March 2025 gives wAno 2025 and wFim 202412.
        const int wFim = (wAno - 1) * 100 + 12;
        // The start is reached by moving back from wFim by the rounded number of months, so 7.5
        // months shift it by 8. The unrounded quantity is still stored in BDQTDMESESRRA.
        const int wInicio = TReferencia_QDR::IncRef(wFim, -MesesArredondados(o->FQtdMesesRRA));
        const int wRefApur = CompetenciaDoPeriodo(o->FPerApur);
        prLista.Adicionar(Upsert("KRHF_BASE_TPERIODORRA",
                                 {{"BDREFINI", PInt(wInicio)},
                                  {"BDREFFIM", PInt(wFim)},
                                  {"BDDATACELEBRA", PPrimeiroDia(wRefApur)},
                                  {"BDQTDMESESRRA", PMoeda(o->FQtdMesesRRA)},
                                  {"BDTIPOPROC", PInt(o->FTpProcRRA)},
                                  {"BDNUMEROPROC", PTexto(o->FNrProcRRA)},
                                  {"BDDESCRRA", PTexto(o->FDescRRA)},
                                  {"BDTOTDESPADV", PMoeda(wTotal)}},
                                 "BDTIPOPROC, BDNUMEROPROC"));
        // From here on the period row precedes these statements in the script, so their subselects
        // find it even when the process is new.
        for (const TSQL5002& s : wAdvogados) prLista.Adicionar(s);
        // A record points to the process of its own return (the first one when it has several).
        if (wResultado.Texto.empty() && o->FCodEvt == prCodEvt) wResultado = wPeriodo;
    }
    // When no process carries the event code of the record, the first process of the list stands
    // for it, so an RRA record still gets a period if there is any.
    if (wResultado.Texto.empty() && FListaRRA.Count() > 0) wResultado = SubSelectPeriodoRRA(*FListaRRA[0]);
    return wResultado;
}

// Writes one record by one of two routes. The report route upserts a row in the caller's table and
// returns; the download route queues the RRA periods, a delete of the worker's month and then the
// new payroll row. prVersao is used by the report route only.
void TImporta5002::fImportaFichaConsolid(const TObjDados5002& o, TTypeImportacao5002 prTipo,
                                         const std::string& prTabela, int prVersao, TListaComandos5002& prLista) {
    // Both routes store the same amounts under the same column names, so an amount added here
    // reaches the payroll table and the report tables alike and must exist as a column in all of
    // them.
    const std::vector<std::pair<std::string, TSQL5002>> wValores = {{"BDBASEIRFIR", PMoeda(o.FvlrRendTrib)},
                                                                    {"BDVALINSSFIR", PMoeda(o.FvlrPrevOficial)},
                                                                    {"BDVALIRFIR", PMoeda(o.FvlrCRMen)},
                                                                    {"BDAJUDACUSTOFIR", PMoeda(o.FvlrAjudaCusto)},
                                                                    {"BDRENDISENTOSFIR", PMoeda(o.FvlrIsenOutros)},
                                                                    {"BDDESCRENDISENTOSFIR", PTexto(o.FdescRendimento)},
                                                                    {"BDVALINDFIR", PMoeda(o.FvlrIndResContrato)},
                                                                    {"BDVALABOFIR", PMoeda(o.FvlrAbonoPec)},
                                                                    {"BDAUXILIOMORADIAFIR", PMoeda(o.FvlrAuxMoradia)},
                                                                    {"BDDIARIAFIR", PMoeda(o.FvlrDiarias)},
                                                                    {"BDBOLSAMEDICOFIR", PMoeda(o.FVlrBolsaMedico)},
                                                                    {"BDJUROSMORAFIR", PMoeda(o.FVlrJurosMora)}};
    if (prTipo == tiRelatorio) {
        // This one test selects the person column, the person code and the table suffix together;
        // they have to agree, because pTabelasRelatorio looks the row up again with the same test.
        const bool wTerc = EhAutonomo(o.FCodCol, o.FCodTer, o.FCRMen);
        std::vector<std::pair<std::string, TSQL5002>> c = {
            {"BDCODEMP", PInt(o.FCodEmp)},
            {wTerc ? "BDCODTER" : "BDCODCOL", PInt(wTerc ? o.FCodTer : o.FCodCol)},
            {"BDTIPOCALCFIR", PInt(o.FTipoCalculo)},
            {"BDREFEVT", PInt(o.FCompetencia)}};
        c.insert(c.end(), wValores.begin(), wValores.end());
        c.insert(c.end(), {{"BDVERSAO", PInt(prVersao)},
                           {"BDRRA", o.FRRA ? "TRUE" : "FALSE"},
                           {"BDCRMEN", PTexto(o.FCRMen)},
                           {"BDCODEVT", PInt(o.FCodEvt)},
                           {"BDTIPOCALCULO", PInt(o.FTipoCalculoRelatorio)}});
        // BDVERSAO is written but is not a matching column, so importing the same event with
        // another version updates the existing row and adds no second one.
        prLista.Adicionar(Upsert(
            prTabela + (wTerc ? "_TERC" : ""), c,
            std::string("BDCODEMP, ") + (wTerc ? "BDCODTER" : "BDCODCOL") + ", BDCODEVT, BDTIPOCALCFIR, BDREFEVT"));
        return;
    }
    // Two references are stored: BDREFFIR takes the payroll reference worked out from company and
    // month, while BDREFIRFIR keeps the income-tax month itself. The delete below goes by the
    // income-tax month.
    const int wRefFolha = ReferenciaFolha(o.FCodEmp, o.FCompetencia);
    // This call also queues the period upserts, so it has to run before the record is queued; the
    // record's BDCODPERRRA subselect depends on them.
    const TSQL5002 wRRA = fImportaRRA(prLista, o.FCodEvt);
    // Every record of the worker for this income-tax month goes first: a repeated import
    // replaces them (the text repeats for the worker's other records and runs once).
    prLista.Adicionar("delete from KRHF_EMP_TFICHAIRRF where BDCODEMP = " + PInt(o.FCodEmp) +
                      " and BDCODCOL = " + PInt(o.FCodCol) + " and BDREFIRFIR = " + PInt(o.FCompetencia));
    std::vector<std::pair<std::string, TSQL5002>> c = {{"BDCODEMP", PInt(o.FCodEmp)},
                                                       {"BDCODCOL", PInt(o.FCodCol)},
                                                       {"BDTIPOCALCFIR", PInt(o.FTipoCalculo)},
                                                       {"BDREFFIR", PInt(wRefFolha)}};
    c.insert(c.end(), wValores.begin(), wValores.end());
    // The dependants' and alimony amounts are not fields of the record: they are summed from the
    // lists that came with the same return, so those lists must be loaded before the save.
    c.insert(c.end(), {{"BDREFIRFIR", PInt(o.FCompetencia)},
                       {"BDCCFIR", "0"},
                       {"BDCODFERFIR", "0"},
                       {"BDDATAFIR", PPrimeiroDia(o.FCompetencia)},
                       {"BDVALDEPFIR", PMoeda(fGetValDep(o.FTipoCalculo, o.FCRMen))},
                       {"BDPENALIMFIR", PMoeda(fGetValPenAlim(o.FTipoCalculo))}});
    // A record without the RRA flag, or without any process, leaves the column out of the
    // statement altogether. An empty subselect text here would produce invalid SQL.
    if (o.FRRA && !wRRA.Texto.empty()) c.push_back({"BDCODPERRRA", wRRA});
    c.push_back({"BDCODTIPO", PInt(cOrigemDownload)});
    prLista.Adicionar(Upsert(prTabela, c, "BDCODEMP, BDCODCOL, BDTIPOCALCFIR, BDREFFIR, BDREFIRFIR"));
}

// Gives the two statements of a third party's record, in the order they must run: the service
// first, then the income-tax row that looks up the code of that service.
std::vector<TSQL5002> TImporta5002::fImportaFichaTerceiro(const TObjDados5002& o) {
    const TSQL5002 wData = PPrimeiroDia(o.FCompetencia);
    std::vector<TSQL5002> w;
    // The service is dated on the first day of the month and matched by person, company and date,
    // so importing the month again updates the same service and does not add another.
    w.push_back(Upsert("KRH_BASE_TSERVTERC",
                       {{"BDCODTER", PInt(o.FCodTer)},
                        {"BDCODEMP", PInt(o.FCodEmp)},
                        {"BDDATASERV", wData},
                        {"BDDATAPAGSERV", wData},
                        {"BDVALORSERV", PMoeda(o.FvlrRendTrib)},
                        {"BDHORASERV", PTexto(Hora(ContextoHost().Agora()))},
                        {"BDOBSSERV", PTexto("Importado eSocial download")},
                        {"BDREFPAGSERV", PInt(o.FCompetencia)},
                        {"BDCODCID", PInt(GetCodCidRRA(o.FCodEmp))}},
                       "BDCODTER, BDCODEMP, BDDATASERV"));
    // The income-tax row belongs to the service of the same month, not to the newest one.
    const TSQL5002 wServico =
        "(select first 1 S.BDCODSERV from KRH_BASE_TSERVTERC S where S.BDCODTER = " + PInt(o.FCodTer) +
        " and S.BDCODEMP = " + PInt(o.FCodEmp) + " and S.BDDATASERV = " + wData + " order by S.BDCODSERV desc)";
    // BDCODSERV is part of the match as well as a value, so the subselect has to find the service
    // upserted just before. The dependants' amount is asked for with the fixed calculation type
    // 9000, not with the record's own.
    w.push_back(Upsert("KRHF_EMP_TFICHAIRRF_TERC",
                       {{"BDCODTER", PInt(o.FCodTer)},
                        {"BDCODEMP", PInt(o.FCodEmp)},
                        {"BDCODSERV", wServico},
                        {"BDBASEIR", PMoeda(o.FvlrRendTrib)},
                        {"BDVALORIR", PMoeda(o.FvlrCRMen)},
                        {"BDVALORDEP", PMoeda(fGetValDep(9000, o.FCRMen))},
                        {"BDVALORINSS", PMoeda(o.FvlrPrevOficial)}},
                       "BDCODTER, BDCODEMP, BDCODSERV"));
    return w;
}

// Fills the detail tables of the report: dependants and alimony, health plans, private pension and
// medical refunds. Their rows point to the consolidated row through BDCODCONSOLID, so pSalvarDados
// queues the consolidated records before calling this.
void TImporta5002::pTabelasRelatorio(const std::string& prTabela, int prVersao, TListaComandos5002& prLista) {
    // The code of the consolidated row exists only after its upsert has run, hence a subselect
    // again. The suffix and the person column must be the ones fImportaFichaConsolid used for that
    // row.
    const auto consolid = [&](int E, const std::string& prPessoa, int P, int V, int T, bool prTerc) {
        return "(select first 1 C.BDCODCONSOLID from " + prTabela + (prTerc ? "_TERC" : "") +
               " C where C.BDCODEMP = " + PInt(E) + " and C." + prPessoa + " = " + PInt(P) +
               " and C.BDCODEVT = " + PInt(V) + " and C.BDTIPOCALCFIR = " + PInt(T) + ")";
    };
    // Going through an integer normalises the register: "012345" is stored as "12345", and a text
    // that is not numeric as "0".
    const auto regANS = [](const std::string& prTexto) {
        const int w = CompetenciaDoPeriodo(prTexto);  // the digits as an integer, 0 when not numeric
        return PTexto(Int(w));
    };
    for (const TObjDepPensao5002* o : FListaDepPensao) {
        const bool wTerc = EhAutonomo(o->FCodCol, o->FCodTer, o->FTpCR);
        const std::string wPessoa = wTerc ? "BDCODTER" : "BDCODCOL";
        const int P = wTerc ? o->FCodTer : o->FCodCol;
        // There is one row per value, told apart by BDTPREND in the match. An entry with no values
        // writes no row, so its name and birth date are not stored either.
        for (const TValorDepPensao5002& v : o->FListaValores)
            prLista.Adicionar(
                Upsert(std::string("KRH_ESOCIAL_INFOIRRF_DEP") + (wTerc ? "_TERC" : ""),
                       {{"BDCODEMP", PInt(o->FCodEmp)},
                        {wPessoa, PInt(P)},
                        {"BDCODEVT", PInt(o->FCodEvt)},
                        {"BDCODCONSOLID", consolid(o->FCodEmp, wPessoa, P, o->FCodEvt, o->FTipoCalculo, wTerc)},
                        {"BDTIPOCALCFIR", PInt(o->FTipoCalculo)},
                        {"BDCPFDEP", PTexto(fTrataCPF(o->FCPF))},
                        {"BDTIPOREGISTRO", PInt(o->FTpReg)},
                        {"BDTPCR", PTexto(o->FTpCR)},
                        {"BDVERSAO", PInt(prVersao)},
                        {"BDTPREND", PInt(v.TpRend)},
                        {"BDVLR", PMoeda(v.Valor)},
                        {"BDDEPIRRF", PTexto(o->FDepIRRF)},
                        {"BDDTNASCTO", PDataISO(o->FDtNascto)},
                        {"BDNOME", PTexto(o->FNome)},
                        {"BDTPDEP", PTexto(o->FTpDep)},
                        {"BDDESCRDEP", PTexto(o->FDescrDep)}},
                       "BDCODEMP, " + wPessoa +
                           ", BDCODEVT, BDCODCONSOLID, BDTIPOCALCFIR, BDTIPOREGISTRO, BDCPFDEP, BDTPREND"));
    }
    for (const TObjPlanSaude5002* o : FListaPlanSau) {
        // Returns a fresh vector at each call, because the holder's row and each dependant's row
        // append their own columns to it.
        const auto comum = [&]() {
            return std::vector<std::pair<std::string, TSQL5002>>{
                {"BDCODEMP", PInt(o->FCodEmp)},
                {"BDCODCOL", PInt(o->FCodCol)},
                {"BDCODEVT", PInt(o->FCodEvt)},
                {"BDCODCONSOLID", consolid(o->FCodEmp, "BDCODCOL", o->FCodCol, o->FCodEvt, o->FTipoCalculo, false)},
                {"BDTIPOCALCFIR", PInt(o->FTipoCalculo)}};
        };
        // The type in the match keeps the holder's row (1) apart from those of the dependants (2).
        // Dependants also match by BDCPFDEP; without it two dependants of one operator would
        // overwrite each other.
        const std::string wMatching =
            "BDCODEMP, BDCODCOL, BDCODEVT, BDCODCONSOLID, BDTIPOCALCFIR, BDTIPOREGISTRO, BDCNPJOPER";
        auto c = comum();
        c.insert(c.end(), {{"BDTIPOREGISTRO", "1"},
                           {"BDCNPJOPER", PTexto(fTrataCNPJ(o->FCnpjOper))},
                           {"BDREGANS", regANS(o->FRegANS)},
                           {"BDVLRSAUDE", PMoeda(o->FVlrSaudeTit)},
                           {"BDVERSAO", PInt(prVersao)}});
        prLista.Adicionar(Upsert("KRH_ESOCIAL_INFOIRRF_PLANSAU", c, wMatching));
        for (const TValorPlanoDep5002& d : o->FListaValoresPlaSau) {
            auto cd = comum();
            cd.insert(cd.end(), {{"BDTIPOREGISTRO", "2"},
                                 {"BDCNPJOPER", PTexto(fTrataCNPJ(o->FCnpjOper))},
                                 {"BDREGANS", regANS(o->FRegANS)},
                                 {"BDVLRSAUDE", PMoeda(d.Valor)},
                                 {"BDCPFDEP", PTexto(fTrataCPF(d.CpfDep))},
                                 {"BDVERSAO", PInt(prVersao)}});
            prLista.Adicionar(Upsert("KRH_ESOCIAL_INFOIRRF_PLANSAU", cd, wMatching + ", BDCPFDEP"));
        }
    }
    // A row is identified by plan type and entity CNPJ within its consolidated record, so two
    // entities of the same worker stay as two rows.
    for (const TObjPrevCompl5002* o : FListaPrevidCompl)
        prLista.Adicionar(
            Upsert("KRH_ESOCIAL_INFOIRRF_PREVCOMPL",
                   {{"BDCODEMP", PInt(o->FCodEmp)},
                    {"BDCODCOL", PInt(o->FCodCol)},
                    {"BDCODEVT", PInt(o->FCodEvt)},
                    {"BDCODCONSOLID", consolid(o->FCodEmp, "BDCODCOL", o->FCodCol, o->FCodEvt, o->FTipoCalculo, false)},
                    {"BDTIPOCALCFIR", PInt(o->FTipoCalculo)},
                    {"BDTPCR", PTexto(o->FTpCR)},
                    {"BDTPPREV", PInt(o->FTpPrev)},
                    {"BDCNPJENTIDPC", PTexto(fTrataCNPJ(o->FCnpjEntidPC))},
                    {"BDVLRDEDPC", PMoeda(o->FVlrDedPC)},
                    {"BDVLRDEDPC13", PMoeda(o->FVlrDedPC13)},
                    {"BDVERSAO", PInt(prVersao)}},
                   "BDCODEMP, BDCODCOL, BDCODEVT, BDCODCONSOLID, BDTIPOCALCFIR, BDTPPREV, BDCNPJENTIDPC"));
    // The match goes down to operator, register, beneficiary and provider inscription, so refunds
    // that differ in any of these keep separate rows.
    for (const TObjReembolso5002* o : FListaReembolso)
        prLista.Adicionar(
            Upsert("KRH_ESOCIAL_INFOIRRF_REEMBMED",
                   {{"BDCODEMP", PInt(o->FCodEmp)},
                    {"BDCODCOL", PInt(o->FCodCol)},
                    {"BDCODEVT", PInt(o->FCodEvt)},
                    {"BDCODCONSOLID", consolid(o->FCodEmp, "BDCODCOL", o->FCodCol, o->FCodEvt, o->FTipoCalculo, false)},
                    {"BDTIPOCALCFIR", PInt(o->FTipoCalculo)},
                    {"BDTIPOREGISTRO", PInt(o->FTpReg)},
                    {"BDINDORGREEMB", PInt(o->FIndOrgReemb)},
                    {"BDCNPJOPER", PTexto(fTrataCNPJ(o->FCnpjOper))},
                    {"BDREGANS", regANS(o->FRegANS)},
                    {"BDTPINSC", PTexto(Int(o->FTpInsc))},
                    {"BDNRINSC", PTexto(fTrataCNPJ(o->FNrInsc))},
                    {"BDVLRREEMB", PMoeda(o->FVlrReemb)},
                    {"BDVLRREEMBANT", PMoeda(o->FVlrReembAnt)},
                    {"BDCPFBENEF", PTexto(fTrataCPF(o->FCpfBenef))},
                    {"BDVERSAO", PInt(prVersao)}},
                   "BDCODEMP, BDCODCOL, BDCODEVT, BDCODCONSOLID, BDTIPOCALCFIR, BDTIPOREGISTRO, BDCNPJOPER, BDREGANS, "
                   "BDCPFBENEF, BDNRINSC"));
}

// Builds the whole script in memory and then runs it, returning the error text of the run or an
// empty text. An exception during the build leaves before anything was executed. The table name
// alone chooses the route: cTabelaFicha means the payroll record, any other name a report table.
std::string TImporta5002::pSalvarDados(const std::string& prTabela, int prVersao, int& prRegistros) {
    prRegistros = 0;
    const TTypeImportacao5002 wTipo = prTabela == cTabelaFicha ? tiDownload : tiRelatorio;
    // The name is concatenated into the SQL, so it must be a plain identifier. The limit of 26
    // leaves room for the 5 characters of "_TERC" within the 31 that a Firebird identifier
    // traditionally allows.
    if (wTipo == tiRelatorio && (!IsIdentificadorSQLValido(prTabela) || prTabela.size() > 26))
        throw Exception("Tabela de relatório inválida: \"" + prTabela + "\"");
    TListaComandos5002 wLista;
    for (const TObjDados5002* o : FListaObjUpdate) {
        if (wTipo == tiDownload && EhAutonomo(o->FCodCol, o->FCodTer, o->FCRMen)) {
            for (const TSQL5002& s : fImportaFichaTerceiro(*o)) wLista.AdicionarSempre(s);
        } else if (wTipo == tiRelatorio) {
            fImportaFichaConsolid(*o, tiRelatorio, prTabela, prVersao, wLista);
        }
    }
    // In the report route the consolidated rows were queued by the loop above, as the detail
    // tables require. In the download route the workers' records are still to come and are queued
    // after this step.
    if (wTipo == tiDownload)
        pImportaInfoIRComplemFicha(wLista);
    else
        pTabelasRelatorio(prTabela, prVersao, wLista);
    if (wTipo == tiDownload)
        for (const TObjDados5002* o : FListaObjUpdate)
            if (!EhAutonomo(o->FCodCol, o->FCodTer, o->FCRMen))
                fImportaFichaConsolid(*o, tiDownload, prTabela, prVersao, wLista);
    // Counts the records of the return, not the statements, and is set before the script runs. A
    // caller must look at the returned error before treating it as the number saved.
    prRegistros = FListaObjUpdate.Count();
    if (wLista.Count() == 0) return "";
    // FScript points to a local list, so it may be set only while this call is active. The guard
    // below resets it on every exit, also when pExecutaScript raises.
    FScript = &wLista;
    struct TFimScript {
        const TListaComandos5002*& S;
        ~TFimScript() { S = nullptr; }
    } wFim{FScript};
    // The script runs before wFim is destroyed, so FScript is still set during the run and is null
    // again by the time wLista goes away.
    return pExecutaScript(wLista.Comandos());
}
