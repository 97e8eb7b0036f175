// The twelve worker queries of the admission event, opened for the current worker and
// event through the run's cache: monthly histories at the event month, daily ones at the
// event date, leaves and vacations at the filter date. Every later worker event reads the
// worker through them.
#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "Udadoscacheeventosesocial.h"
#include "VCL/uRestaura.h"
#include "uArquivoEventos.h"
#include "uFragmentosSQL.h"
#include "uevtAdmissaoDorva.h"
#include "uevtAdmissaoDorva_Interno.h"

namespace {

// The row of a monthly history in force at prRef (alias prAlias, joined by company and worker).
std::string NaReferencia(const std::string& prTabela, const std::string& prAlias, const std::string& prRef,
                         const std::string& prColunaRef = "BDREFCOL") {
    return " left join " + prTabela + " " + prAlias + " on " + prAlias + ".BDCODEMP = COL.BDCODEMP and " + prAlias +
           ".BDCODCOL = COL.BDCODCOL and " + prAlias + "." + prColunaRef + " = " +
           RefEmVigorSQL(prTabela, "X", prColunaRef, "X.BDCODEMP = COL.BDCODEMP and X.BDCODCOL = COL.BDCODCOL", prRef);
}

}  // namespace

// A statement whose values are named ":NAME" (outside quotes): its text with each name made
// by a rewriting, and the names in the order of the text.
struct TTextoConsultaNomeado {
    std::string Texto;
    std::vector<std::string> Nomes;
    std::string Salario;  // the worker query's: the salary query it was made with
};

// The schedule boards a run's blocks joined, each read once a run for its schedule and plan:
// every worker on one board would read the same days and hours again.
struct TQuadrosHorario {
    TTextoConsultaNomeado Texto;                                      // by :QH and :PQUA
    std::vector<std::string> Colunas;                                 // the single query's, "ALIAS.NAME"
    std::vector<TFieldDef> Campos;                                    // the board statement's
    std::map<std::string, std::vector<std::vector<Variant>>> Linhas;  // by schedule and plan
    // prLinhas, each worker's bond day (its schedule and plan in the last two of prCampos),
    // become the single query's rows and prCampos its columns.
    void Junta(TSQLMGR& prQuery, std::vector<TFieldDef>& prCampos,
               const std::vector<std::vector<std::vector<Variant>>*>& prLinhas);

private:
    const std::vector<std::vector<Variant>>& Quadro(TSQLMGR& prQuery, const Variant& prQuadro, const Variant& prPlano);
};

// The rows of the admission's worker query read together for the next workers of a run, by
// the values each was read with: a worker's rows are handed out once, to the build whose values
// are the ones foreseen; any other build reads alone.
class TBlocoConsultaColaboradores {
public:
    static constexpr int cTamanho = 50;
    // The block statement; "" when the worker query is not read in blocks.
    std::string Texto;
    std::string Salario;                       // the salary query the statement was made with
    std::vector<std::string> NomesConstantes;  // given after the table of values, the block's first worker's
    // The columns each worker's rows are put in order by (ascending, nulls first), when the
    // statement has none: a sort of the block's wide rows in the engine costs more than the
    // worker's own query.
    std::vector<std::string> Ordem;
    // Workers read alone although a block foresaw them; from the third, no more blocks.
    int Desvios = 0;
    // The schedule's: the statement reads the bond days and these join their boards.
    std::shared_ptr<TQuadrosHorario> Quadros;

    bool Entrega(const std::string& prChave, int prColaborador, TSQLMGR& prDestino) {
        const auto i = FLinhas.find(prChave);
        if (i == FLinhas.end()) return false;
        TClientDataSetQDR& d = *prDestino.GetInstanceFactory();
        d.DefinirCampos(FCampos);
        d.CarregarLinhas(std::move(i->second));
        FLinhas.erase(i);
        FEntregues.insert(prColaborador);
        return true;
    }
    // A block read the worker and its rows were not handed out yet.
    bool Previsto(int prColaborador) const {
        return FColaboradores.count(prColaborador) > 0 && FEntregues.count(prColaborador) == 0;
    }
    bool Entregue(int prColaborador) const { return FEntregues.count(prColaborador) > 0; }
    // Reads the block for prValores (at most cTamanho, each of another worker).
    void Le(TSQLMGR& prQuery, const std::vector<std::map<std::string, Variant>>& prValores);

private:
    std::vector<TFieldDef> FCampos;     // the worker query's columns
    std::vector<size_t> FColunasOrdem;  // of them, those of Ordem
    // prLinhas in Ordem's order, as the engine sorts (CompararValores's order for these columns).
    void Ordena(std::vector<std::vector<Variant>>& prLinhas) const;
    std::map<std::string, std::vector<std::vector<Variant>>> FLinhas;
    std::set<int> FColaboradores;  // the workers the blocks read
    std::set<int> FEntregues;      // of them, those whose rows were handed out
};

namespace {

// prSQL with each ":NAME" outside quotes made prTroca(NAME).
TTextoConsultaNomeado TrocaNomes(const std::string& prSQL,
                                 const std::function<std::string(const std::string&)>& prTroca) {
    TTextoConsultaNomeado w;
    w.Texto.reserve(prSQL.size());
    for (size_t i = 0; i < prSQL.size(); ++i) {
        if (prSQL[i] == '\'') {
            const size_t f = std::min(prSQL.find('\'', i + 1), prSQL.size() - 1);
            w.Texto.append(prSQL, i, f - i + 1);
            i = f;
            continue;
        }
        if (prSQL[i] != ':') {
            // Up to the next name or quoted text at once.
            const size_t f = std::min(prSQL.find_first_of(":'", i), prSQL.size());
            w.Texto.append(prSQL, i, f - i);
            i = f - 1;
            continue;
        }
        size_t f = i + 1;
        while (f < prSQL.size() && (std::isupper(static_cast<unsigned char>(prSQL[f])) || prSQL[f] == '_')) ++f;
        w.Nomes.push_back(prSQL.substr(i + 1, f - i - 1));
        w.Texto += prTroca(w.Nomes.back());
        i = f - 1;
    }
    return w;
}

// prSQL with a "?" for each name: one text for every worker, prepared once.
TTextoConsultaNomeado ComParametros(const std::string& prSQL) {
    return TrocaNomes(prSQL, [](const std::string&) { return std::string("?"); });
}

const Variant& ValorDoNome(const std::map<std::string, Variant>& prValores, const std::string& prNome) {
    const auto v = prValores.find(prNome);
    if (v == prValores.end()) throw Exception("AbreComValores: valor sem nome na consulta do colaborador: :" + prNome);
    return v->second;
}

// Opens prQuery on prTexto with the values of its names. A name without a value is a fault
// of the text's builder.
void AbreComValores(TSQLMGR* prQuery, const TTextoConsultaNomeado& prTexto,
                    const std::map<std::string, Variant>& prValores) {
    std::vector<Variant> wParametros;
    wParametros.reserve(prTexto.Nomes.size());
    for (const std::string& n : prTexto.Nomes) wParametros.push_back(ValorDoNome(prValores, n));
    prQuery->CommandTextParams(prTexto.Texto, wParametros, eaNone);
}

// The values the worker queries name: the worker, the event month and date, the filter date
// of leaves and vacations, the non-periodic start, and the ends of its experience period
// (null where the company's read gave none).
std::map<std::string, Variant> ValoresColaborador(int prEmpresa, int prColaborador, int prRef, TDateTime prData,
                                                  TDateTime prFiltro, TDateTime prInicio,
                                                  const TCacheDadosEventos::TPrazoExperiencia* prPrazo) {
    auto wFim = [](TDateTime prFim) { return prFim > 0 ? DataParametro(prFim) : Variant::Null(); };
    return {{"EMP", Variant(prEmpresa)},
            {"COL", Variant(prColaborador)},
            {"REF", Variant(prRef)},
            {"DATA", DataParametro(prData)},
            {"DIASEGUINTE", DataParametro(DateOf(prData) + 1)},
            {"FILTRO", DataParametro(prFiltro)},
            {"INICIO", DataParametro(prInicio)},
            {"FIMPRAZOUM", wFim(prPrazo ? prPrazo->Fim1 : 0)},
            {"FIMPRAZODOIS", wFim(prPrazo ? prPrazo->Fim2 : 0)}};
}

// The values' key of a read: every name and its value.
std::string ChaveValores(const std::map<std::string, Variant>& prValores) {
    std::string w;
    for (const auto& [n, v] : prValores) w += n + (v.IsNullOrEmpty() ? std::string("\x01") : "=" + v.AsString()) + ";";
    return w;
}

// The columns of the values' table of a block read, as ValoresColaborador names them.
const std::vector<std::pair<std::string, std::string>>& ColunasValores() {
    static const std::vector<std::pair<std::string, std::string>> c = {
        {"EMP", "integer"}, {"COL", "integer"},      {"REF", "integer"},
        {"DATA", "date"},   {"DIASEGUINTE", "date"}, {"FILTRO", "date"},
        {"INICIO", "date"}, {"FIMPRAZOUM", "date"},  {"FIMPRAZODOIS", "date"}};
    return c;
}

// The columns of the worker query; the admission takes the situation of a vacation too. The
// experience-period ends come as values (ValoresColaborador), read once a run for the company.
std::string ColunasColaborador(bool wAdmissao) {
    return "select COL.BDCODEMP, COL.BDCODCOL, COL.BDSTATUSQC, COL.BDCPFCOL, COL.BDDATANASCCOL, COL.BDEMAIL2COL, "
           "COL.BDMATRICULA, COL.BDDATAADMCOL, COL.BDDATAADMCOL as BDDATAINIVINC, EMP.BDCNPJEMP, "
           "COLCAD.BDNOMCOL, COLCAD.BDSEXOCOL, COLCAD.BDESTCIVCOL, COLCAD.BDGRAUINSTCOL, COLCAD.BDCODPAISRES, "
           "COLCAD.BDREFCOL, COLCAD.BDLOGRCOL, COLCAD.BDENDCOL, COLCAD.BDNUMCOL, COLCAD.BDCOMPLCOL, COLCAD.BDBAICOL, "
           "COLCAD.BDCEPCOL, COLCAD.BDDATACHEBRASILCOL, COLCAD.BDCASADOBR, COLCAD.BDFILHOSBR, COLCAD.BDCODCLE, "
           "COLCAD.BDTEMPORESIDENCIA, COLCAD.BDCONDICAOINGRESSO, COLCAD.BDDDDCOL, COLCAD.BDFONECOL, "
           "COLCAD.BDDDDCELCOL, "
           "COLCAD.BDCELCOL, COLCAD.BDEMAILCOL, "
           "DOCREF.BDPISCOL, DOCREF.BDCTPSCOL, DOCREF.BDSERIECTPSCOL, DOCREF.BDNUMRICCOL, DOCREF.BDCODUFRG, "
           "DOCREF.BDORGAORICCOL, DOCREF.BDDATAEMIRICCOL, DOCREF.BDRGCOL, DOCREF.BDORGEMIRGCOL, DOCREF.BDDATAEMIRGCOL, "
           "DOCREF.BDNUMRNECOL, DOCREF.BDORGAORNECOL, DOCREF.BDDATAEMIRNECOL, DOCREF.BDORGAOOCCOL, "
           "DOCREF.BDDATAEMIOCCOL, DOCREF.BDDATAVALOCCOL, DOCREF.BDCNHCOL, DOCREF.BDDATAEMICNH, DOCREF.BDVENCCNHCOL, "
           "DOCREF.BDCATCNHCOL, D1.BDREGPROF, D2.BDDTPRIMCNH, "
           "FIS.BDCORCOL, FIS.BDDEFCOL, FIS.BDDEFFIS, FIS.BDDEFVIS, FIS.BDDEFAUD, FIS.BDDEFMEN, FIS.BDDEFINT, "
           "FIS.BDREAB, FIS.BDCOTADEF, FIS.BDGERARNMSOCIAL, FIS.BDNMSOCIAL, FIS.BDOBSDEFFISCOL, "
           "CDN.BDCODIBGE as BDCODCIDNASC, CDN.BDCODCID as BDCIDADE, UFN.BDSIGLAUF as BDUFNASC, UFN.BDCODUF, "
           // Nationality (PANA) and country of birth (PANC); a birth country left empty is the
           // nationality's.
           "PANA.BDCODPAIS, PANA.BDCODFED as BDPAISNAC, "
           "case when coalesce(PANC.BDCODFED, 0) <> 0 then PANC.BDCODFED else PANA.BDCODFED end as BDPAISNASC, "
           "UFCTPS.BDSIGLAUF as BDUFCTPS, UFCNH.BDSIGLAUF as BDUFCNH, LOG.BDSIGLALOGR, CDE.BDCODIBGE as BDCODCID, "
           "CDE.BDNOMCID as BDNOMCIDCOL, UFE.BDSIGLAUF as BDUFEND, UFE.BDCODUF as BDCODUFCID, "
           "PARE.BDCODFED as BDPAISRESID, HIST.BDCODPOSTESTRCOL, HIST.BDDTAPOSENT, HIST.BDCODPAISNAS, "
           "PAR.BDNOMPAICOL, PAR.BDNOMMAECOL, "
           "coalesce(ADM.BDNAOTEMMATRICULA, 'FALSE') as BDNAOTEMMATRICULA, ADM.BDTIPOADMCOL as BDTPADM, "
           "ADM.BDINDADMCOL, ADM.BDALVARACOL, "
           "case when ADM.BDTIPOADMCOL = 7 then '' else ADM.BDCNPJEMPANT end as BDCNPJEMPANT, "
           "case when ADM.BDTIPOADMCOL = 7 then '' else ADM.BDFICHAREGANT end as BDFICHAREGANT, "
           "case when ADM.BDTIPOADMCOL in (1, 2, 6, 7) then 1 when ADM.BDTIPOADMCOL = 3 then 2 "
           "when ADM.BDTIPOADMCOL = 4 then 3 when ADM.BDTIPOADMCOL = 5 then 4 else 0 end as BDTIPOADMCOL, "
           "case when ADM.BDTIPOADMCOL = 1 then 'TRUE' else 'FALSE' end as BDINDPRIMEMPR, "
           "ADM.BDMOTCONTRAT, ADM.BDFIMCONTRATO, ADM.BDINDCONTRACAO, ADM.BDDATATERMINOCONTFATO, ADM.BDCODTIPOPROV, "
           "ADM.BDNUMEROPROCESSORT, ADM.BDMATRICULART, ADM.BDNOVADATAADMRT, "
           "ST.BDCODSINTRAB, ST.BDCNPJSINTRAB, STR.BDDATBASEST, STR.BDREFST, STR.BDINIHORANOTST, STR.BDFIMHORANOTST, "
           "case when upper(ADMREF.BDSINDICALIZADOCOL) = 'TRUE' then ST.BDCNPJSINTRAB else '' end as BDCNPJFILSIND, "
           "ADMREF.BDOBSCONTRATO, ADMREF.BDCODPROCESSO, ADMREF.BDVINCEMPCOL, ADMREF.BDSINDICALIZADOCOL, "
           "case when ADMREF.BDVINCEMPCOL is null then 3 "
           "when ADMREF.BDVINCEMPCOL in (0, 1, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 16, 17, 18) then 1 "
           "when ADMREF.BDVINCEMPCOL in (2, 3, 12, 13) then 2 else 0 end as BDNATOCUP, "
           "ALV.BDNROPROCESSO, V2.BDCODCLA, CLA.BDGRUPOCLA, COL2.BDCPFCOL as BDCPFCOLSUB, "
           "coalesce(FGTS.BDREGPREV, 0) + 1 as BDREGPREV, FGTS.BDDATAOPCAOFGTSCOL, FGTS.BDCATEGORIACOL, "
           "FGTS.BDCATEGORIAESOCIAL, FGTS.BDREGIMETRAB, FGTS.BDTETORGPS, FGTS.BDABONOPERMANENCIA, FGTS.BDINICIOABONO, "
           "coalesce(FGTS.BDPLANOSEGREGACAO, 0) - 1 as BDPLANOSEGREGACAO, "
           "VD.BDREGJORTRAB, VD.BDDATACOL, VD.BDCODTFUC, VD.BDCODPLAFUC, VD.BDCODPQUA, VD.BDTIPOJORNADA, "
           "VD.BDDESCTPJORNADA, VD.BDINDHORARIONOT, VD.BDACUMCARGO, EMPVD.BDCODPLAFUC as BDPLANOEMP, "
           "TF.BDCODCBO, TF.BDDESCTFUC, TFCARGO.BDDESCTFUC as BDDESCTFUCCARGOCOMIS, "
           "TFCARGO.BDCODCBO as BDCODCBOCARGOCOMIS, "
           "case when coalesce(TF.BDDESCFUNCDET, '') = '' then '' when EMP.BDCODMATRIZ > 0 then 'FIL_' || "
           "COL.BDCODEMP || '_' || VD.BDCODTFUC else 'EMP_' || COL.BDCODEMP || '_' || VD.BDCODTFUC end as BDCODFUNCAO, "
           "C1.BDSALBASECOL, C1.BDDESCSALVAR, C2.BDTIPOCOL, C2.BDAULISTA, C2.BDREGIMEPARCIALCOL, "
           "C2.BDHORASSEMANAISCOL, C2.BDNRODEPSALFAMCOL, C3.BDNRODEPIRCOL, "
           "case when TC.BDCODTIPOCONTRATO = 1 then 1 else 2 end as BDTIPOCONTRPAR, TC.BDCODTIPOCONTRATO, "
           "case when TC.BDCODTIPOCONTRATO in (2, 4) then 'TRUE' when TC.BDCODTIPOCONTRATO in (3, 5) then 'FALSE' "
           "else null end as BDCLAUASSEC, "
           "RED.BDREDSAL, RED.BDREDJOR, RED.BDPERCREDSAL, RED.BDDATAINIREDSAL, RED.BDDATAFIMREDSAL, " +
           std::string(wAdmissao
                           ? "coalesce(SIT.BDDATAINISEFIP, FER.BDINIPERGOZOFE) as BDDATAINISIT, "
                             "case when FER.BDCODCOL is not null then 15 else ESITDIA.BDCODMOTESSIT end as BDCODSIT, "
                           : "SIT.BDDATAINISEFIP as BDDATAINISIT, ESITDIA.BDCODMOTESSIT as BDCODSIT, ") +
           "C1.BDDATAEFEITO, C1.BDDATACOL as BDDATACOLSALARIO, "
           "SIT.BDDATAINISEFIP, SIT.BDDATAINIAFASTAUX, SIT.BDCODSIT as BDSITUACAO, ESITDIA.BDCODMOTESSIT as "
           "BDCODMOTESSIT, "
           "coalesce(RESC.BDDATARESCISAO, RR.BDDATARESCISAO) as BDDATARESCISAO, "
           "coalesce(P.BDCODMOTESRESC, PRR.BDCODMOTESRESC) as BDCODMOTESRESC, "
           "coalesce(cast(:FIMPRAZOUM as date), ADM.BDDATAFIMPRAZO1COL) as BDDATAFIMPRAZO1COL, "
           "coalesce(cast(:FIMPRAZODOIS as date), ADM.BDDATAFIMPRAZO2COL) as BDDATAFIMPRAZO2COL, PART.BDDATATRFCOL ";
}

// The worker's registration, documents, admission, bonds and social-security rows at the
// event month (wRef) and its job at the event date (wData).
std::string JuncoesCadastro(const std::string& wRef, const std::string& wData) {
    return std::string("from KRH_EMP_TCOLCON COL ") +
           "join TEMPRESAS EMP on EMP.BDCODEMP = COL.BDCODEMP "
           "join KRH_EMP_TCOLCON_CAD COLCAD on COLCAD.BDCODEMP = COL.BDCODEMP and COLCAD.BDCODCOL = COL.BDCODCOL and "
           "COLCAD.BDREFCOL = " +
           RefEmVigorSQL("KRH_EMP_TCOLCON_CAD", "X", "BDREFCOL",
                         "X.BDCODEMP = COL.BDCODEMP and X.BDCODCOL = COL.BDCODCOL", wRef) +
           NaReferencia("KRH_EMP_TCOL_VINCDIA", "VD", wData, "BDDATACOL") +
           " left join KRH_EMP_TCOLCON_DOC D1 on D1.BDCODEMP = COL.BDCODEMP and D1.BDCODCOL = COL.BDCODCOL"
           " left join KRH_EMP_TCOL_DOC D2 on D2.BDCODEMP = COL.BDCODEMP and D2.BDCODCOL = COL.BDCODCOL" +
           NaReferencia("KRH_EMP_TCOLCON_DOCREF", "DOCREF", wRef) +
           " left join KRH_EMP_TCOLCON_FIS FIS on FIS.BDCODEMP = COL.BDCODEMP and FIS.BDCODCOL = COL.BDCODCOL"
           " left join KRH_EMP_TCOL_PARENT PAR on PAR.BDCODEMP = COL.BDCODEMP and PAR.BDCODCOL = COL.BDCODCOL"
           " left join KRH_EMP_TCOL_HIST HIST on HIST.BDCODEMP = COL.BDCODEMP and HIST.BDCODCOL = COL.BDCODCOL"
           " left join VW_KRH_EMP_TCOL_ADM ADM on ADM.BDCODEMP = COL.BDCODEMP and ADM.BDCODCOL = COL.BDCODCOL" +
           NaReferencia("KRH_EMP_TCOL_ADMREF", "ADMREF", wRef) + NaReferencia("KRH_EMP_TCOL_VINC", "V1", wRef) +
           NaReferencia("KRH_EMP_TCOLCON_VINC", "V2", wRef) +
           " left join KRH_EMP_TCOLCON COL2 on COL2.BDCODEMP = COL.BDCODEMP and COL2.BDCODCOL = ADM.BDCOLSUBST" +
           NaReferencia("KRHF_EMP_TCOLCON_FGTSGPS", "FGTS", wRef);
}

// The pay, situation, vacation, termination, union, job, places and reduction joins, and the
// worker's filter. A change is sent with the leave and the reinstatement of its own date: the
// admission's filter date (vacations included) and the non-periodic start say nothing about a
// later day.
std::string JuncoesSituacao(bool wAdmissao, const std::string& wRef, const std::string& wData) {
    const std::string wFiltro = ":FILTRO";
    // Situations started before wSitAntes and not ended before wSitAte.
    const std::string wSitAntes = wAdmissao ? wFiltro : ":DIASEGUINTE";
    const std::string wSitAte = wAdmissao ? wFiltro : wData;
    const std::string wInicio = wAdmissao ? ":INICIO" : wData;
    return NaReferencia("KRHF_EMP_TCOL_CALC", "C2", wRef) + NaReferencia("KRHF_EMP_TCOLCON_CALC", "C3", wRef) +
           // One situation and one vacation at the filter date: the newest that covers it.
           " left join KRH_EMP_TSITCOL SIT on SIT.BDCODEMP = COL.BDCODEMP and SIT.BDCODCOL = COL.BDCODCOL and "
           "SIT.BDDATAINISIT = (select first 1 X.BDDATAINISIT from KRH_EMP_TSITCOL X where X.BDCODEMP = COL.BDCODEMP "
           "and X.BDCODCOL = COL.BDCODCOL and X.BDDATAINISEFIP < " +
           wSitAntes + " and (X.BDDATAFIMSIT is null or X.BDDATAFIMSIT >= " + wSitAte +
           ") order by X.BDDATAINISEFIP desc, X.BDDATAINISIT desc)" +
           (wAdmissao ? " left join KRH_EMP_TFERIAS FER on FER.BDCODEMP = COL.BDCODEMP and FER.BDCODCOL = COL.BDCODCOL "
                        "and FER.BDINIPERGOZOFE < " +
                            wFiltro + " and FER.BDFIMPERGOZOFE >= " + wFiltro
                      : std::string()) +
           " left join KRH_EMP_TRESCISAO RESC on RESC.BDCODEMP = COL.BDCODEMP and RESC.BDCODCOL = COL.BDCODCOL"
           " left join KRH_BASE_TPREPRESC P on P.BDCODPRES = RESC.BDCODPRES"
           " left join KRH_EMP_TRESCISAO_REINTEGRACAO RR on RR.BDCODEMP = COL.BDCODEMP and RR.BDCODCOL = COL.BDCODCOL "
           "and RR.BDDATARESCISAO = (select first 1 X.BDDATARESCISAO from KRH_EMP_TRESCISAO_REINTEGRACAO X where "
           "X.BDCODEMP = COL.BDCODEMP and X.BDCODCOL = COL.BDCODCOL and X.BDDATARESCISAO >= " +
           wInicio +
           " order by X.BDDATARESCISAO desc)"
           " left join KRH_BASE_TPREPRESC PRR on PRR.BDCODPRES = RR.BDCODPRES"
           " left join TPROCESSO_JUDADM ALV on ALV.BDCODEMP = COL.BDCODEMP and ALV.BDCODPROCESSO = ADMREF.BDCODPROCESSO"
           " left join KRH_BASE_TSINDTRAB ST on ST.BDCODSINTRAB = V1.BDCODSINTRAB"
           " left join VW_KRH_BASE_TSINDTREF STR on STR.BDCODSINTRAB = ST.BDCODSINTRAB"
           " left join KRH_FUNCOES_TFUC TF on TF.BDCODPLAFUC = VD.BDCODPLAFUC and TF.BDCODTFUC = VD.BDCODTFUC"
           " left join KRH_FUNCOES_TFUC TFCARGO on TFCARGO.BDCODPLAFUC = VD.BDCODPLAFUC and TFCARGO.BDCODTFUC = "
           "VD.BDCODCARGOCOMIS"
           " left join KRH_BASE_TPREPSIT_DIA ESITDIA on ESITDIA.BDCODSIT = SIT.BDCODSIT and ESITDIA.BDDATASTD = " +
           RefEmVigorSQL("KRH_BASE_TPREPSIT_DIA", "X", "BDDATASTD", "X.BDCODSIT = SIT.BDCODSIT",
                         "coalesce(SIT.BDDATAFIMSIT, SIT.BDDATAINISIT)") +
           " left join KRH_BASE_TCLASSE CLA on CLA.BDCODCLA = V2.BDCODCLA"
           " left join KRH_EMP_TCOLCON_PARTIDA PART on PART.BDCODEMP = COL.BDCODEMP and PART.BDCODCOL = COL.BDCODCOL"
           " left join KRH_TIPO_CONTRATO_EXP TC on TC.BDCODTIPOCONTRATO = PART.BDCODTIPOCONTRATO"
           " left join TCIDADE CDN on CDN.BDCODCID = COL.BDCODCIDNASC"
           " left join TUF UFN on UFN.BDCODUF = CDN.BDCODUF"
           " left join TPAIS PANA on PANA.BDCODPAIS = HIST.BDCODPAIS"
           " left join TPAIS PANC on PANC.BDCODPAIS = HIST.BDCODPAISNAS"
           " left join TPAIS PARE on PARE.BDCODPAIS = COLCAD.BDCODPAISRES"
           " left join TUF UFCTPS on UFCTPS.BDCODUF = DOCREF.BDCODUF"
           " left join TUF UFCNH on UFCNH.BDCODUF = DOCREF.BDUFCNH"
           " left join TCIDADE CDE on CDE.BDCODCID = COLCAD.BDCODCID"
           " left join TUF UFE on UFE.BDCODUF = CDE.BDCODUF"
           " left join TLOGRADOURO LOG on upper(LOG.BDDESCLOGR) = upper(COLCAD.BDLOGRCOL)"
           " left join KRH_BASE_TEMPVINC EMPVD on EMPVD.BDCODEMP = COL.BDCODEMP and EMPVD.BDREFEMP = " +
           RefEmVigorSQL("KRH_BASE_TEMPVINC", "X", "BDREFEMP", "X.BDCODEMP = COL.BDCODEMP", wRef) +
           " left join KRH_EMP_TREDUCAOCOL RED on C2.BDTIPOCOL in (0, 2, 3, 4) and RED.BDCODEMP = COL.BDCODEMP and "
           "RED.BDCODCOL = COL.BDCODCOL and RED.BDDATAINIREDSAL = (select first 1 X.BDDATAINIREDSAL from "
           "KRH_EMP_TREDUCAOCOL X where X.BDCODEMP = COL.BDCODEMP and X.BDCODCOL = COL.BDCODCOL and "
           "X.BDDATAINIREDSAL <= " +
           wData + " and coalesce(X.BDDATAFIMREDSAL, " + wData + ") >= " + wData +
           " order by X.BDDATAINIREDSAL desc)"
           " where COL.BDCODEMP = :EMP and COL.BDCODCOL = :COL";
    ;
}

// The dependants of the worker still dependent at prRef (all of them, or prDependente alone).
void AbreDependentes(TSQLMGR* prQuery, int prEmpresa, int prColaborador, int prRef, int prDependente) {
    std::string wSQL =
        "select DEP.BDREFDPN, DEP.BDCODEMP, DEP.BDCODCOL, DEP.BDCODDPN, DEP.BDNOMEDPN, DEP.BDDATANASCDPN, "
        "DEP.BDCPFDPN, DEP.BDREFIRDPN, DEP.BDDATAENTREDPN, DEP.BDDATABAUXADPN, DEP.BDPARENESCODPN, "
        "DES.BDCODESOCIAL, COALESCE(DEP.BDINVALIDODPN, 'FALSE') as BDINVALIDODPN, DEP.BDCONVMEDDPN, "
        "DEP.BDDEPIRDPN, DEP.BDSALFAMDPN, DEP.BDDESCRDEPDPN\n"
        "from VW_KRH_EMP_TDEP_REF_ESOCIAL DEP\n"
        "left join KRH_TTIPO_DEP_ESOCIAL DES on DES.BDCODTIPODEP = DEP.BDPARENESCODPN\n"
        "where DEP.BDCODEMP = ? and DEP.BDCODCOL = ?\n"
        "and (DEP.BDDATABAUXADPN is null or coalesce(AAAAMM(DEP.BDDATABAUXADPN), 0) > ?)";
    std::vector<Variant> wValores{Variant(prEmpresa), Variant(prColaborador), Variant(prRef)};
    if (prDependente != 0) {
        wSQL += "\nand DEP.BDCODDPN = ?";
        wValores.emplace_back(prDependente);
    }
    prQuery->CommandTextParams(wSQL + "\norder by DEP.BDCODDPN", wValores, eaNone);
}

// The health plans of the worker in force at the event month. The procedure takes its filters
// as texts ("BDCODEMP = n"): the statement makes them from the codes.
const char* const cSqlPlanoSaude =
    "select CONV.BDCODPLACONVSAU, CONV.BDREFINI, CONV.BDREFFIM from KRH_EMP_TCOLCON COLCON join "
    "SP_KRHM_EMP_VINC_DEP_CONV_ATU('BDCODEMP = ' || cast(:EMP as integer), :REF, 'BDCODCOL = ' || cast(:COL as "
    "integer)) CONV on CONV.BDCODEMP = COLCON.BDCODEMP and CONV.BDCODCOL = COLCON.BDCODCOL where COLCON.BDCODEMP = "
    ":EMP and COLCON.BDCODCOL = :COL";

// The worker's schedule at the event date: its days and hours, on the board of its plan. In
// pieces: the block reads the bond's day of its workers and joins the boards itself.
const char* const cHorariosColunas =
    "select DIA.BDCODEMP, DIA.BDCODCOL, DIA.BDDATACOL, DIAS.BDCODPQUA, DIA.BDCODQH, DIAS.BDCODQHH, "
    "DIAS.BDDIASEMQH, DIAS.BDTIPODSR, HORAS.BDCODQHHS, HORAS.BDQHHSENT, HORAS.BDQHHSSAI, HORARIO.BDHORFLEXIVEL, "
    "QUADRO.BDDESCQH, QUADRO.BDDESCESOCIAL, HORAS.BDHORAFLEX, HORAS.BDINTERVALO, QUADRO.BDQUADROFLEXIVEL, "
    "QUADRO.BDFOLGASALTERNADAS, QUADRO.BDDOMINGOFA, QUADRO.BDSEGUNDAFA, QUADRO.BDTERCAFA, QUADRO.BDQUARTAFA, "
    "QUADRO.BDQUINTAFA, QUADRO.BDSEXTAFA, QUADRO.BDSABADOFA, QUADRO.BDALTERAORDEMFOLGA ";
const std::string cHorariosVinculo =
    "from KRH_EMP_TCOLCON COLCON "
    "join KRH_EMP_TCOL_VINCDIA DIA on DIA.BDCODEMP = COLCON.BDCODEMP and DIA.BDCODCOL = COLCON.BDCODCOL and "
    "DIA.BDDATACOL = " +
    RefEmVigorSQL("KRH_EMP_TCOL_VINCDIA", "X", "BDDATACOL",
                  "X.BDCODEMP = COLCON.BDCODEMP and X.BDCODCOL = COLCON.BDCODCOL", ":DATA") +
    " left join (select first 1 E.BDCODEMP, E.BDCODPQUA from KRHF_BASE_TEMPVINC E where E.BDCODEMP = :EMP"
    " order by E.BDREFEMP desc) EMPVINC on EMPVINC.BDCODEMP = COLCON.BDCODEMP ";
const char* const cHorariosPlano = "coalesce(DIA.BDCODPQUA, EMPVINC.BDCODPQUA)";

// The days, hours and board of schedule prQuadro on plan prPlano.
std::string JuncoesQuadroHorario(const std::string& prQuadro, const std::string& prPlano) {
    return "left join KRH_BASE_TQH_DIAS DIAS on DIAS.BDCODQH = " + prQuadro + " and DIAS.BDCODPQUA = " + prPlano +
           " left join KRH_BASE_TQH_HORAS HORAS on HORAS.BDCODQHH = DIAS.BDCODQHH "
           "left join KRH_BASE_TQH_HORARIO HORARIO on HORARIO.BDCODQHH = DIAS.BDCODQHH "
           // The board of the worker's schedule and plan, also when it has no days yet.
           "left join KRH_BASE_TQH QUADRO on QUADRO.BDCODQH = " +
           prQuadro + " and QUADRO.BDCODPQUA = " + prPlano + " ";
}

const char* const cHorariosFiltro = "where COLCON.BDCODEMP = :EMP and COLCON.BDCODCOL = :COL";

const char* const cHorariosOrdem =
    "DIA.BDCODEMP, DIA.BDCODCOL, DIA.BDDATACOL, DIAS.BDCODPQUA, DIAS.BDDIASEMQH, HORAS.BDCODQHHS";

const std::string cSqlHorarios = std::string(cHorariosColunas) + cHorariosVinculo +
                                 JuncoesQuadroHorario("DIA.BDCODQH", cHorariosPlano) + cHorariosFiltro + " order by " +
                                 cHorariosOrdem;

// The columns of a list "ALIAS.NAME, ...", in its order.
std::vector<std::string> ListaColunas(const std::string& prLista) {
    std::vector<std::string> w;
    std::stringstream wLista(prLista);
    for (std::string c; std::getline(wLista, c, ',');) {
        const size_t i = c.find_first_not_of(' '), f = c.find_last_not_of(' ');
        if (i != std::string::npos) w.push_back(c.substr(i, f - i + 1));
    }
    return w;
}

// The worker's payroll lotations, with the establishment a service taker stands for.
void AbreLotacoes(TSQLMGR* prQuery, int prEmpresa, int prColaborador) {
    prQuery->CommandTextParams(
        "select OBRA.BDTIPOTOM as OBRA_BDTIPOTOM, OBRA.BDCNPJTOM, OBRA.BDCODLOT as OBRA_BDCODLOT, OBRA.BDNOMTOM, "
        "PFN.*, CUS.BDTIPOTOM, CUS.BDCODLOT, CUS.BDCNPJPROP, EMP.BDCNPJEMP, ER.BDNOMEMP "
        "from KRH_EMP_TCOLCON COLCON "
        "join VW_KRHF_EMP_TPREPFN_ATU PFN on PFN.BDCODEMP = COLCON.BDCODEMP and PFN.BDCODCOL = COLCON.BDCODCOL "
        "join TEMPRESAS EMP on EMP.BDCODEMP = COLCON.BDCODEMP "
        "join VW_TEMPRESAS_REF ER on ER.BDCODEMP = COLCON.BDCODEMP "
        "left join KRHF_SP_ESTAB_ESOCIAL_OBRA(PFN.BDCODTPCC, PFN.BDCODCENTRO) OBRA on OBRA.BDCODCENTRO = "
        "PFN.BDCODCENTRO and OBRA.BDCODCENCUS = PFN.BDCODTPCC "
        "left join KRH_BASE_TCUSTOM CUS on CUS.BDCODCENTRO = OBRA.BDCODCENTRO and CUS.BDCODTPCC = OBRA.BDCODCENCUS "
        "where COLCON.BDCODEMP = ? and COLCON.BDCODCOL = ? order by PFN.BDORDEM",
        {Variant(prEmpresa), Variant(prColaborador)}, eaNone);
}

// The temporary-work row of the worker, with the address of its service taker or third party
// when the row says to take it from there, and the CPFs it substitutes.
void AbreTemporario(TSQLMGR* prQuery, int prEmpresa, int prColaborador) {
    auto wEndereco = [](const char* prTT, const char* prTom, const char* prTer) {
        return std::string("case when TP.BDENDTOM = 'TRUE' and coalesce(TPCCR.BDENDTOM, '') <> '' then TPCCR.") +
               prTom + " when TP.BDENDTOM = 'TRUE' and coalesce(TER.BDENDTER, '') <> '' then TER." + prTer +
               " else TP." + prTT + " end as " + prTT;
    };
    prQuery->CommandTextParams(
        "select TP.BDCODEMP, TP.BDCODCOL, TP.BDHIPLEG, TP.BDJUSTDETALHADA, TP.BDTPINCLUSCONTRAT, TP.BDMTVPRORR, "
        "TP.BDCODTPCC, TP.BDDATAINIPRAZO1COL, TP.BDDATAFIMPRAZO1COL, TP.BDDIASPRAZO1COL, TP.BDDATAFIMPRAZO2COL, "
        "TP.BDDIASPRAZO2COL, TP.BDCODTOM, TP.BDCODTER, TP.BDENDTOM, TP.BDTPCONTRATANTE, CPF.BDORDEM, CPF.BDCPFCOL, "
        "CPF.BDCODUF, CPF.BDDEPIRDPN, TOM.BDCNPJTOM, "
        "case when TPCC.BDCNPJTOM is not null then TPCC.BDCNPJTOM else TER.BDCGCTER end as BDINSCESTAB, "
        "LOG.BDSIGLALOGR, CDE.BDCODIBGE, UFN.BDSIGLAUF, EMP.BDCNPJEMP, EMP.BDNOMEMP, OBRA.BDCODLOT, OBRA.BDNOMTOM, " +
            wEndereco("BDCEPTT", "BDCEPTOM", "BDCEPTER") + ", " + wEndereco("BDLOGRTT", "BDLOGRTOM", "BDLOGRTER") +
            ", " + wEndereco("BDENDTT", "BDENDTOM", "BDENDTER") + ", " +
            wEndereco("BDNUMENDTT", "BDNUMCTOM", "BDNUMTER") + ", " +
            wEndereco("BDCOMPLTT", "BDCOMPLTOM", "BDCOMPTER") + ", " + wEndereco("BDBAITT", "BDBAITOM", "BDBAITER") +
            ", " + wEndereco("BDCODCID", "BDCODCID", "BDCODCID") +
            " from KRH_EMP_TTRABTEMP TP "
            "left join VW_TEMPRESAS_REF EMP on EMP.BDCODEMP = TP.BDCODEMP "
            "left join KRH_EMP_TTRABTEMP_CPFSUBS CPF on CPF.BDCODEMP = TP.BDCODEMP and CPF.BDCODCOL = TP.BDCODCOL "
            "left join KRH_BASE_TCUSTOM TOM on TOM.BDCODCENTRO = EMP.BDCODCENTROS and TOM.BDCODTPCC = TP.BDCODTOM "
            "left join KRH_BASE_TCUSTOM TPCC on TPCC.BDCODCENTRO = EMP.BDCODCENTROS and TPCC.BDCODTPCC = "
            "TP.BDCODTPCC "
            "left join VW_TOMADORES_REF TPCCR on TPCCR.BDCODCENTRO = TPCC.BDCODCENTRO and TPCCR.BDCODTPCC = "
            "TPCC.BDCODTPCC "
            "left join TTERCEIRO TER on TER.BDCODTER = TP.BDCODTER "
            "left join TLOGRADOURO LOG on upper(LOG.BDDESCLOGR) = upper(TP.BDLOGRTT) "
            "left join TCIDADE CDE on CDE.BDCODCID = TP.BDCODCID "
            "left join TUF UFN on UFN.BDCODUF = CDE.BDCODUF "
            "left join KRHF_SP_ESTAB_ESOCIAL_OBRA(TP.BDCODTPCC, EMP.BDCODCENTROS) OBRA on OBRA.BDCODCENTRO = "
            "EMP.BDCODCENTROS and OBRA.BDCODCENCUS = TP.BDCODTPCC "
            "where TP.BDCODEMP = ? and TP.BDCODCOL = ? order by CPF.BDORDEM",
        {Variant(prEmpresa), Variant(prColaborador)}, eaNone);
}

// The training codes of the event: the generator's own, and those the event rows of its kind
// at the event date carry. A key that is not a number raises EConvertError.
std::vector<int64_t> CodigosTreinamento(int64_t prProprio, int prEmpresa, int prColaborador, TTipoArquivoeSocial prTipo,
                                        TDateTime prData) {
    std::vector<int64_t> wCodigos;
    if (prProprio != 0) wCodigos.push_back(prProprio);
    ArquivoEventos::TFiltroEvento f;
    f.Empresa = prEmpresa;
    f.Tipo = prTipo;
    f.Colaborador = prColaborador;
    f.Colunas = {{"BDDATAEVENTO", DataParametro(prData)}};
    f.Condicao = "EVT.BDCHAVETREINAMENTO is not null";
    const ArquivoEventos::TConsultaEvento c = ArquivoEventos::Consulta(f, "EVT.BDCHAVETREINAMENTO");
    TSQLMGRPool q;
    q->CommandTextParams(c.Texto, c.Parametros, eaNone);
    for (q->First(); !q->Eof(); q->Next()) {
        const std::string t = Trim(q->FN("BDCHAVETREINAMENTO").AsString());
        try {
            wCodigos.push_back(StrToInt64(t));
        } catch (const EConvertError&) {
            throw EConvertError("CodTreinamentos: chave de treinamento inválida: " + t);
        }
    }
    return wCodigos;
}

// The worker's trainings of prCodigos still valid at the company's start of the training
// events: those the worker brought to the admission, or those certified during the contract.
void AbreTreinamentos(TSQLMGR* prQuery, int prEmpresa, int prColaborador, const std::vector<int64_t>& prCodigos,
                      TDateTime prInicio, bool prDuranteContrato) {
    std::vector<Variant> wValores{Variant(prEmpresa), Variant(prColaborador)};
    std::string wLista;
    for (const int64_t c : prCodigos) {
        wLista += wLista.empty() ? "?" : ", ?";
        wValores.emplace_back(c);
    }
    wValores.push_back(DataParametro(prInicio));
    prQuery->CommandTextParams(
        "select TRM.BDCODEMP, TRM.BDCODCOL, TRM.BDCODTREINAMENTOESOCIAL from KRH_EMP_TTREINAMENTO TRM "
        "left join KRH_EMP_TCOLCON COL on COL.BDCODEMP = TRM.BDCODEMP and COL.BDCODCOL = TRM.BDCODCOL "
        "where TRM.BDCODEMP = ? and TRM.BDCODCOL = ? and TRM.BDCODTREINAMENTO in (" +
            wLista + ") and (TRM.BDDATAVALIDADE >= ? or TRM.BDDATAVALIDADE is null) and " +
            (prDuranteContrato ? "TRM.BDDATAEMICER > COL.BDDATAADMCOL" : "TRM.BDDATAEMICER <= COL.BDDATAADMCOL"),
        wValores, eaNone);
}

// The contract's youth-employment, apprenticeship and training queries, opened for a worker
// that needs them (nullptr for the others): prTreinamentos are the event's training codes.
struct TConsultasContrato {
    TSQLMGR* VerdeAmarelo = nullptr;
    TSQLMGR* Aprendiz = nullptr;
    TSQLMGR* Treinamentos = nullptr;
};

TConsultasContrato AbreConsultasContrato(const std::function<TSQLMGR*(const char*)>& prConsulta, int prEmpresa,
                                         int prColaborador, TDateTime prData, bool prVerdeAmarelo, bool prAprendiz,
                                         const std::vector<int64_t>& prTreinamentos, TDateTime prInicioTreinamentos,
                                         bool prContratual) {
    TConsultasContrato w;
    const std::vector<Variant> wGerador{Variant(prEmpresa), Variant(prColaborador)};
    if (prVerdeAmarelo) {
        w.VerdeAmarelo = prConsulta("wSQLInfoColVerdeAmarelo");
        w.VerdeAmarelo->CommandTextParams(
            "select * from KRH_EMP_TVERDE_AMARELO where BDCODEMP = ? and BDCODCOL = ? and BDDATAINI = ?",
            {wGerador[0], wGerador[1], DataParametro(prData)}, eaNone);
    }
    if (prAprendiz) {
        w.Aprendiz = prConsulta("wSQLInfoColAprendiz");
        w.Aprendiz->CommandTextParams(
            "select APREND.BDCODEMP, APREND.BDCODCOL, APREND.BDFIMCONTRATO, ESTAG.BDCNPJINSTEST, "
            "APREND.BDINDCONTRATACAO, APREND.BDINDAPRENDPRAT, APREND.BDCNPJ from KRH_BASE_TINST_ESTAGIO ESTAG "
            "join KRH_EMP_TCOLCON_APRENDIZ APREND on APREND.BDCODINSTEST = ESTAG.BDCODINST where APREND.BDCODEMP = ? "
            "and APREND.BDCODCOL = ?",
            wGerador, eaNone);
    }
    if (!prTreinamentos.empty()) {
        w.Treinamentos = prConsulta("wSQLInfoColTreinamentos");
        // The admission sends what the worker brought; a contract change what was certified
        // during the contract.
        AbreTreinamentos(w.Treinamentos, prEmpresa, prColaborador, prTreinamentos, prInicioTreinamentos, prContratual);
    }
    return w;
}

// prUnico, a worker query whose rows start "from KRH_EMP_TCOLCON prAlias ", for a block of
// prTamanho workers: the values of each come from a table of values (V, one row per worker,
// ORDEM its place), every name read from it but those of prConstantes, the same for the whole
// block, which stay parameters after the table (a derived table cannot read V): their names,
// in the text's order, go to prNomesConstantes. "" when the text is not of that form.
std::string TextoBloco(const std::string& prUnico, const std::string& prAlias,
                       const std::set<std::string>& prConstantes, int prTamanho,
                       std::vector<std::string>& prNomesConstantes) {
    const std::string cSelect = "select ", cDe = "from KRH_EMP_TCOLCON " + prAlias + " ";
    const size_t wDeUnico = prUnico.find(cDe);
    if (prUnico.rfind(cSelect, 0) != 0 || wDeUnico == std::string::npos) return "";
    bool wConhecidos = true;
    const auto wTroca = [&](const std::string& prNome) {
        if (prConstantes.count(prNome)) return std::string("?");
        bool wTem = false;
        for (const auto& c : ColunasValores()) wTem = wTem || c.first == prNome;
        wConhecidos = wConhecidos && wTem;
        return "V." + prNome;
    };
    const TTextoConsultaNomeado wColunas = TrocaNomes(prUnico.substr(0, wDeUnico), wTroca);
    const TTextoConsultaNomeado wResto = TrocaNomes(prUnico.substr(wDeUnico + cDe.size()), wTroca);
    for (const std::string& n : wColunas.Nomes)
        if (prConstantes.count(n)) return "";  // before the table of values
    if (!wConhecidos) return "";
    prNomesConstantes.clear();
    for (const std::string& n : wResto.Nomes)
        if (prConstantes.count(n)) prNomesConstantes.push_back(n);
    std::string wLinha = "select cast(? as integer) as ORDEM";
    for (const auto& [n, t] : ColunasValores()) wLinha += ", cast(? as " + t + ") as " + n;
    wLinha += " from RDB$DATABASE";
    std::string wValores;
    for (int i = 0; i < prTamanho; ++i) wValores += (i ? " union all " : "") + wLinha;
    return "select V.ORDEM as DORVA_ORDEM_BLOCO, " + wColunas.Texto.substr(cSelect.size()) + "from (" + wValores +
           ") V join KRH_EMP_TCOLCON " + prAlias + " on " + prAlias + ".BDCODEMP = V.EMP and " + prAlias +
           ".BDCODCOL = V.COL " + wResto.Texto;
}

// The admission's worker query for a block: the salary row, a table of its own in the single
// text, is joined by the record key its own query finds. No order: each row goes to its worker
// by ORDEM (a sort of the wide rows costs more). "" when prSalario is not of the form this knows.
std::string TextoBlocoAdmissao(const std::string& prSalario, int prTamanho) {
    const std::string cInicio = "select first 1 ", cTabela = " from KRH_EMP_TCOLCON_CALCDIA X where ";
    const size_t wTabela = prSalario.find(cTabela);
    if (prSalario.rfind(cInicio, 0) != 0 || wTabela == std::string::npos) return "";
    const std::string wSalario =
        " left join KRH_EMP_TCOLCON_CALCDIA C1 on C1.BDCODEMP = COL.BDCODEMP and C1.BDCODCOL = COL.BDCODCOL and "
        "C1.RDB$DB_KEY = (" +
        cInicio + "X.RDB$DB_KEY" + prSalario.substr(wTabela) + ")";
    const std::string wRef = ":REF", wData = ":DATA";
    std::vector<std::string> wConstantes;
    return TextoBloco(
        ColunasColaborador(true) + JuncoesCadastro(wRef, wData) + wSalario + JuncoesSituacao(true, wRef, wData), "COL",
        {}, prTamanho, wConstantes);
}

}  // namespace

std::string TevtAdmissaoDorva::SqlSalario() {
    const std::string wData = ":DATA";
    return "select first 1 X.BDCODEMP, X.BDCODCOL, X.BDDATACOL, X.BDSALBASECOL, X.BDDESCSALVAR, X.BDDATAEFEITO from "
           "KRH_EMP_TCOLCON_CALCDIA X where X.BDCODEMP = :EMP and X.BDCODCOL = :COL"
           " and coalesce(X.BDDATAEFEITO, X.BDDATACOL) <= " +
           wData + " order by coalesce(X.BDDATAEFEITO, X.BDDATACOL) desc, X.BDDATACOL desc";
}

std::string TevtAdmissaoDorva::SqlColaborador(TVarianteConsulta prVariante) {
    const bool wAdmissao = prVariante == TVarianteConsulta::Admissao;
    // The values are named; ValoresColaborador gives them.
    const std::string wRef = ":REF";
    const std::string wData = ":DATA";
    return ColunasColaborador(wAdmissao) + JuncoesCadastro(wRef, wData) +
           // The salary of the event: one row, even with several salary rows on one day.
           " left join (" + SqlSalario() + ") C1 on C1.BDCODEMP = COL.BDCODEMP and C1.BDCODCOL = COL.BDCODCOL" +
           JuncoesSituacao(wAdmissao, wRef, wData);
}

void TBlocoConsultaColaboradores::Le(TSQLMGR& prQuery, const std::vector<std::map<std::string, Variant>>& prValores) {
    const size_t n = std::min(prValores.size(), static_cast<size_t>(cTamanho));
    std::vector<Variant> wParametros;
    wParametros.reserve(cTamanho * (ColunasValores().size() + 1));
    for (size_t i = 0; i < static_cast<size_t>(cTamanho); ++i) {
        wParametros.emplace_back(static_cast<int>(i));
        // The places left over join no worker.
        for (const auto& c : ColunasValores())
            wParametros.push_back(i < n ? ValorDoNome(prValores[i], c.first) : Variant::Null());
    }
    for (const std::string& c : NomesConstantes) wParametros.push_back(ValorDoNome(prValores[0], c));
    prQuery.CommandTextParams(Texto, wParametros, eaNone);
    TClientDataSetQDR& d = *prQuery.GetInstanceFactory();
    FCampos.assign(d.FieldDefs().begin() + 1, d.FieldDefs().end());
    std::vector<std::vector<std::vector<Variant>>*> wDestinos(n);
    for (size_t i = 0; i < n; ++i) {
        wDestinos[i] = &FLinhas[ChaveValores(prValores[i])];
        wDestinos[i]->clear();
        FColaboradores.insert(ValorDoNome(prValores[i], "COL").AsInteger());
    }
    const int wColunas = d.FieldCount();
    for (d.First(); !d.Eof(); d.Next()) {
        const size_t o = static_cast<size_t>(d.ValorCampo(0).AsInteger());
        if (o >= n) continue;
        std::vector<Variant> wLinha;
        wLinha.reserve(static_cast<size_t>(wColunas - 1));
        for (int c = 1; c < wColunas; ++c) wLinha.push_back(d.ValorCampo(c));
        wDestinos[o]->push_back(std::move(wLinha));
    }
    if (Quadros) Quadros->Junta(prQuery, FCampos, wDestinos);
    FColunasOrdem.clear();
    for (const std::string& o : Ordem)
        for (size_t c = 0; c < FCampos.size(); ++c)
            if (FCampos[c].Name == o) FColunasOrdem.push_back(c);
    if (!Ordem.empty())
        for (auto* l : wDestinos) Ordena(*l);
}

namespace {

std::string ChaveQuadro(const Variant& prQuadro, const Variant& prPlano) {
    return (prQuadro.IsNullOrEmpty() ? "-" : prQuadro.AsString()) + "." +
           (prPlano.IsNullOrEmpty() ? "-" : prPlano.AsString());
}

}  // namespace

const std::vector<std::vector<Variant>>& TQuadrosHorario::Quadro(TSQLMGR& prQuery, const Variant& prQuadro,
                                                                 const Variant& prPlano) {
    const std::string wChave = ChaveQuadro(prQuadro, prPlano);
    const auto i = Linhas.find(wChave);
    if (i != Linhas.end()) return i->second;
    AbreComValores(&prQuery, Texto, {{"QH", prQuadro}, {"PQUA", prPlano}});
    TClientDataSetQDR& d = *prQuery.GetInstanceFactory();
    if (Campos.empty()) Campos = d.FieldDefs();
    std::vector<std::vector<Variant>>& w = Linhas[wChave];
    const int wColunas = d.FieldCount();
    for (d.First(); !d.Eof(); d.Next()) {
        std::vector<Variant> wLinha;
        wLinha.reserve(static_cast<size_t>(wColunas));
        for (int c = 0; c < wColunas; ++c) wLinha.push_back(d.ValorCampo(c));
        w.push_back(std::move(wLinha));
    }
    prQuery.Close();
    return w;
}

void TQuadrosHorario::Junta(TSQLMGR& prQuery, std::vector<TFieldDef>& prCampos,
                            const std::vector<std::vector<std::vector<Variant>>*>& prLinhas) {
    const size_t wQuadro = prCampos.size() - 2, wPlano = prCampos.size() - 1;
    // The board's columns, also for a block without rows (no schedule, no plan: no board).
    if (Campos.empty()) Quadro(prQuery, Variant::Null(), Variant::Null());
    std::vector<std::pair<bool, size_t>> wFontes;  // from the bond day, and where
    std::vector<TFieldDef> wCampos;
    for (const std::string& c : Colunas) {
        const bool wDia = c.rfind("DIA.", 0) == 0;
        const std::string n = c.substr(c.find('.') + 1);
        const std::vector<TFieldDef>& f = wDia ? prCampos : Campos;
        size_t i = 0;
        while (i < f.size() && f[i].Name != n) ++i;
        if (i == f.size()) throw Exception("AbreHorarios: a coluna " + c + " não veio na leitura em bloco.");
        wFontes.emplace_back(wDia, i);
        wCampos.push_back(f[i]);
    }
    for (std::vector<std::vector<Variant>>* l : prLinhas) {
        std::vector<std::vector<Variant>> wJuntas;
        for (const std::vector<Variant>& r : *l)
            for (const std::vector<Variant>& q : Quadro(prQuery, r[wQuadro], r[wPlano])) {
                std::vector<Variant> w;
                w.reserve(wFontes.size());
                for (const auto& [dia, i] : wFontes) w.push_back(dia ? r[i] : q[i]);
                wJuntas.push_back(std::move(w));
            }
        *l = std::move(wJuntas);
    }
    prCampos = std::move(wCampos);
}

void TBlocoConsultaColaboradores::Ordena(std::vector<std::vector<Variant>>& prLinhas) const {
    std::stable_sort(prLinhas.begin(), prLinhas.end(), [&](const auto& a, const auto& b) {
        for (size_t c : FColunasOrdem)
            if (const int r = CompararValores(a[c], b[c])) return r < 0;
        return false;
    });
}

bool TevtAdmissaoDorva::EmBloco(TVarianteConsulta prVariante) {
    // A company's admissions read their worker rows in blocks; a single worker's run, a
    // change event or a follow-up reads alone.
    return prVariante == TVarianteConsulta::Admissao && FTipoArquivoeSocial == taesS2200Admissao &&
           FLinhasRodada != nullptr && FLinhasRodada->RecordCount() > 1;
}

void TevtAdmissaoDorva::AbreColaborador(TVarianteConsulta prVariante, const std::map<std::string, Variant>& prValores) {
    // Made again only when the salary query changed: a change event's holds its worker and date.
    auto& wTexto = FTextosColaborador[prVariante];
    const std::string wSalario = SqlSalario();
    if (!wTexto || wTexto->Salario != wSalario) {
        TTextoConsultaNomeado t = ComParametros(SqlColaborador(prVariante));
        t.Salario = wSalario;
        wTexto = std::make_shared<const TTextoConsultaNomeado>(std::move(t));
    }
    if (EmBloco(prVariante)) {
        if (!FBlocoColaboradores) {
            FBlocoColaboradores = std::make_shared<TBlocoConsultaColaboradores>();
            FBlocoColaboradores->Texto = TextoBlocoAdmissao(wSalario, TBlocoConsultaColaboradores::cTamanho);
            FBlocoColaboradores->Salario = wSalario;
        }
        if (FBlocoColaboradores->Salario == wSalario &&
            LeEmBloco(*FBlocoColaboradores, wSQLInfoColaborador, "wSQLInfoColaboradorBloco", prValores))
            return;
    }
    AbreComValores(wSQLInfoColaborador, *wTexto, prValores);
}

void TevtAdmissaoDorva::AbreHorarios(TVarianteConsulta prVariante, const std::map<std::string, Variant>& prValores) {
    static const TTextoConsultaNomeado cHorarios = ComParametros(cSqlHorarios);
    if (EmBloco(prVariante)) {
        if (!FBlocoHorarios) {
            FBlocoHorarios = std::make_shared<TBlocoConsultaColaboradores>();
            // The company's plan (a derived table) takes the company as a parameter. The rows
            // are put in order per worker here, by the single text's order columns.
            for (const std::string& c : ListaColunas(cHorariosOrdem))
                FBlocoHorarios->Ordem.push_back(c.substr(c.find('.') + 1));
            // The block reads each worker's bond day, its schedule and plan; the boards are
            // joined from those read once a run.
            FBlocoHorarios->Texto =
                TextoBloco(std::string("select DIA.BDCODEMP, DIA.BDCODCOL, DIA.BDDATACOL, "
                                       "DIA.BDCODQH, ") +
                               cHorariosPlano + " as DORVA_PLANO " + cHorariosVinculo + cHorariosFiltro,
                           "COLCON", {"EMP"}, TBlocoConsultaColaboradores::cTamanho, FBlocoHorarios->NomesConstantes);
            auto q = std::make_shared<TQuadrosHorario>();
            q->Colunas = ListaColunas(std::string(cHorariosColunas).substr(std::string("select ").size()));
            std::string wDoQuadro;
            for (const std::string& c : q->Colunas)
                if (c.rfind("DIA.", 0) != 0) wDoQuadro += (wDoQuadro.empty() ? "" : ", ") + c;
            q->Texto =
                ComParametros("select " + wDoQuadro + " from RDB$DATABASE " + JuncoesQuadroHorario(":QH", ":PQUA"));
            FBlocoHorarios->Quadros = std::move(q);
        }
        if (LeEmBloco(*FBlocoHorarios, wSQLInfoColaboradorHor, "wSQLInfoColaboradorHorBloco", prValores)) return;
    }
    AbreComValores(wSQLInfoColaboradorHor, cHorarios, prValores);
}

bool TevtAdmissaoDorva::LeEmBloco(TBlocoConsultaColaboradores& prBloco, TSQLMGR* prDestino, const char* prNome,
                                  const std::map<std::string, Variant>& prValores) {
    const std::string wChave = ChaveValores(prValores);
    const int wColaborador = FDadosColaborador->BDCODCOL;
    if (prBloco.Entrega(wChave, wColaborador, *prDestino)) return true;
    if (prBloco.Previsto(wColaborador)) {
        // Read with other values than its build asks for.
        ++prBloco.Desvios;
        return false;
    }
    if (prBloco.Entregue(wColaborador) || prBloco.Desvios >= 3 || prBloco.Texto.empty()) return false;
    std::vector<std::map<std::string, Variant>> wBloco{prValores};
    PreveBloco(prBloco, prValores, wBloco);
    if (wBloco.size() < 2) return false;
    TSQLMGR* q = GetDadosCache()->getObjSqlMgr(ClassName(), "", prNome);
    q->SetCompentencia(GetRefEvento());
    prBloco.Le(*q, wBloco);
    q->Close();
    ++FQtdLeiturasEmBloco;
    return prBloco.Entrega(wChave, wColaborador, *prDestino);
}

void TevtAdmissaoDorva::PreveBloco(const TBlocoConsultaColaboradores& prLido,
                                   const std::map<std::string, Variant>& prAtual,
                                   std::vector<std::map<std::string, Variant>>& prBloco) {
    // The next driver rows of the company whose event falls in the same month (the views read
    // the month the statement sets), with the values their builds will ask for; none whose row
    // its own load will still write.
    TSQLMGR& l = *FLinhasRodada;
    const int wAtual = l.GetRecNo();
    TAoSair wVolta([&] { l.SetRecNo(wAtual); });
    const int e = FDadosEmpresa->BDCODEMP;
    const int wRef = GetRefEvento();
    const TDateTime wInicio = FDadosEmpresa->BDDATAININAOPERIOD;
    std::set<std::string> wChaves{ChaveValores(prAtual)};
    const int wUltima = std::min(l.RecordCount(), wAtual + 4 * TBlocoConsultaColaboradores::cTamanho);
    for (int r = wAtual + 1; r <= wUltima && prBloco.size() < TBlocoConsultaColaboradores::cTamanho; ++r) {
        l.SetRecNo(r);
        if (l.FN("BDCODEMP").AsInteger() != e) break;
        const int c = l.FN("BDCODCOL").AsInteger();
        if (c <= 0 || c == FDadosColaborador->BDCODCOL || prLido.Previsto(c)) continue;
        // A worker without a registration number gets one when the driver loads it (GeraMatricula),
        // after this block: it reads alone, then.
        if (Trim(l.FN("BDMATRICULA").AsString()).empty()) continue;
        const TDateTime wData = DataEventoAdmissao(InicioVinculoDaLinha(&l), wInicio);
        if (AnoMes(wData) != wRef) continue;
        const TDateTime wTransferencia = TransferenciaDoFiltro(e, c);
        auto v = ValoresColaborador(e, c, wRef, wData, wTransferencia > 0 ? wTransferencia : wData, wInicio,
                                    GetDadosCache()->PrazoExperiencia(e, c));
        if (wChaves.insert(ChaveValores(v)).second) prBloco.push_back(std::move(v));
    }
}

const std::map<int, Variant>* TevtAdmissaoDorva::DaRodada(const std::string& prSQL,
                                                          const std::vector<Variant>& prParametros, int prCompetencia) {
    if (!EmBloco(TVarianteConsulta::Admissao)) return nullptr;
    std::string wChave = prSQL + "|" + std::to_string(prCompetencia);
    for (const Variant& v : prParametros) wChave += "|" + v.AsString();
    auto i = FDaRodada.find(wChave);
    if (i == FDaRodada.end())
        i = FDaRodada.emplace(std::move(wChave), TSQLMGRPool::PorCodigo(prSQL, prParametros, prCompetencia)).first;
    return &i->second;
}

const TevtAdmissaoDorva::TMatriculasRodada* TevtAdmissaoDorva::MatriculasDaRodada(int prEmpresa) {
    if (!EmBloco(TVarianteConsulta::Admissao)) return nullptr;
    auto i = FMatriculasRodada.find(prEmpresa);
    if (i == FMatriculasRodada.end()) {
        TMatriculasRodada w;
        for (const auto& [c, m] : TSQLMGRPool::PorCodigo(
                 "select BDCODCOL, BDMATRICULA from KRH_EMP_TCOLCON where BDCODEMP = ?", {Variant(prEmpresa)})) {
            if (m.IsNullOrEmpty())
                w.SemNumero.insert(c);
            else
                w.Contratos.emplace(SemBrancosFinais(m.AsString()), c);
        }
        i = FMatriculasRodada.emplace(prEmpresa, std::move(w)).first;
    }
    return &i->second;
}

std::pair<int, int> TevtAdmissaoDorva::CodigosDaRodada(int prEmpresa) {
    const auto i = FCodigosDaRodada.find(prEmpresa);
    if (i != FCodigosDaRodada.end()) return i->second;
    std::pair<int, int> w{0, -1};
    TSQLMGR& l = *FLinhasRodada;
    const int wAtual = l.GetRecNo();
    TAoSair wVolta([&] { l.SetRecNo(wAtual); });
    for (int r = 1; r <= l.RecordCount(); ++r) {
        l.SetRecNo(r);
        if (l.FN("BDCODEMP").AsInteger() != prEmpresa) continue;
        const int c = l.FN("BDCODCOL").AsInteger();
        w = w.second < w.first ? std::make_pair(c, c) : std::make_pair(std::min(w.first, c), std::max(w.second, c));
    }
    return FCodigosDaRodada.emplace(prEmpresa, w).first->second;
}

const std::map<int, Variant>* TevtAdmissaoDorva::DaFaixaDaRodada(const std::string& prSQL, int prEmpresa,
                                                                 int prColaborador, int prCompetencia) {
    if (!EmBloco(TVarianteConsulta::Admissao)) return nullptr;
    // Only the run's range of workers: the rows of a company's other workers are not read.
    const auto [wDe, wAte] = CodigosDaRodada(prEmpresa);
    if (prColaborador < wDe || prColaborador > wAte) return nullptr;
    return DaRodada(prSQL + " and BDCODCOL between ? and ?", {Variant(prEmpresa), Variant(wDe), Variant(wAte)},
                    prCompetencia);
}

bool TevtAdmissaoDorva::PodeTerLinhas(const char* prTabela, int prEmpresa, int prColaborador) {
    // prTabela is one of this file's table names, never outside input.
    const std::map<int, Variant>* w = DaFaixaDaRodada(
        std::string("select distinct BDCODCOL from ") + prTabela + " where BDCODEMP = ?", prEmpresa, prColaborador);
    return w == nullptr || w->count(prColaborador) > 0;
}

void TevtAdmissaoDorva::AbreSeTemLinhas(TSQLMGR* prQuery, const std::string& prNome, const char* prTabela,
                                        int prEmpresa, int prColaborador, const std::function<void()>& prAbre) {
    const auto i = FCamposConsultas.find(prNome);
    if (i != FCamposConsultas.end() && !PodeTerLinhas(prTabela, prEmpresa, prColaborador)) {
        TClientDataSetQDR& d = *prQuery->GetInstanceFactory();
        d.DefinirCampos(i->second);
        d.CarregarLinhas({});
        return;
    }
    prAbre();
    FCamposConsultas[prNome] = prQuery->GetInstanceFactory()->FieldDefs();
}

bool TevtAdmissaoDorva::ConfirmaEventoAoFundo() {
    // An admission reads and writes the rows of its own key, worker and event code (its
    // findings by worker), and the registration. The kinds derived from it (the worker's
    // changes, the start without bond) go as every worker run does.
    if (FTipoArquivoeSocial != taesS2200Admissao) return TevtPadraoQDR::ConfirmaEventoAoFundo();
    return EmBloco(TVarianteConsulta::Admissao);
}

void TevtAdmissaoDorva::AoFimDasLinhasRodada() {
    TevtPadraoQDR::AoFimDasLinhasRodada();
    FBlocoColaboradores.reset();
    FBlocoHorarios.reset();
    FColaboradoresSeguimento.clear();
    FDaRodada.clear();
    FCodigosDaRodada.clear();
    FMatriculasRodada.clear();
}

std::string TevtAdmissaoDorva::CodTreinamentos() {
    std::string w;
    for (const int64_t c :
         CodigosTreinamento(FCodTreinamento, FCodigoEmpresa, FCodigoColaborador, FTipoArquivoeSocial, GetDataEvento()))
        w += (w.empty() ? "" : ", ") + std::to_string(c);
    return w;
}

void TevtAdmissaoDorva::SetSQLEvento() {
    AbreConsultas(TVarianteConsulta::Admissao);
}

void TevtAdmissaoDorva::AbreConsultas(TVarianteConsulta prVariante) {
    const bool wAdmissao = prVariante == TVarianteConsulta::Admissao;
    const bool wContratual = prVariante == TVarianteConsulta::AltContratual;
    TCacheDadosEventos* wCache = GetDadosCache();
    const std::string wClasse = ClassName();
    const int wRefNum = GetRefEvento();
    // A query of the run's cache, reading the views at the event month.
    auto Consulta = [&](const char* prNome) {
        TSQLMGR* q = wCache->getObjSqlMgr(wClasse, "", prNome);
        q->SetCompentencia(wRefNum);
        return q;
    };
    const int e = FDadosEmpresa->BDCODEMP;
    const int w = FDadosColaborador->BDCODCOL;

    wSQLInfoAdmPreliminarCadCriar.reset();
    // Found again by this entry's salary description: never the previous worker's.
    FDataEfeitoHoristaEspecial = 0;
    // The change events do not read the preliminary admission's registration.
    wSQLInfoAdmPreliminarCad = wAdmissao ? wCache->getDadosPremilinar(e, w) : nullptr;

    // The receipt of the worker's accepted preliminary admission (status 2), the newest.
    wSQLInfoAdmPreliminar = wCache->getObjSqlMgr(wClasse, "", "wSQLInfoAdmPreliminar");
    {
        ArquivoEventos::TFiltroEvento f;
        f.Empresa = e;
        f.Tipo = taesS2190AdmPrelim;
        f.Colaborador = w;
        f.Status = {TStatusEvento::seIntegrado};
        f.Condicao = "EVT.BDRECIBO is not null";
        const ArquivoEventos::TConsultaEvento c =
            ArquivoEventos::Consulta(f, "EVT.BDRECIBO", "EVT.BDDATARETORNO desc, EVT.BDHORARETORNO desc", true);
        wSQLInfoAdmPreliminar->CommandTextParams(c.Texto, c.Parametros, eaNone);
    }

    wSQLInfoColaborador = Consulta("wSQLInfoColaborador");
    const std::map<std::string, Variant> wValores =
        ValoresColaborador(e, w, wRefNum, GetDataEvento(), GetFiltroFerSit(), FDadosEmpresa->BDDATAININAOPERIOD,
                           wCache->PrazoExperiencia(e, w));
    AbreColaborador(prVariante, wValores);
    // The accessors read one row: a join that matched twice would have them read either.
    wSQLInfoColaborador->Last();
    wSQLInfoColaborador->First();
    if (wSQLInfoColaborador->RecordCount() > 1)
        throw Exception("SetSQLEvento: o colaborador " + std::to_string(w) + " da empresa " + std::to_string(e) +
                        " tem " + std::to_string(wSQLInfoColaborador->RecordCount()) +
                        " linhas de cadastro na data do evento; corrija os registros em duplicidade (férias, "
                        "logradouro ou situações) e gere o evento novamente.");

    // A contract change sends no dependants: no query, rather than another worker's rows.
    wSQLInfoColaboradorDep = nullptr;
    if (!wContratual) {
        wSQLInfoColaboradorDep = Consulta("wSQLInfoColaboradorDep");
        // The view's rows are those of KRH_EMP_TDEP.
        AbreSeTemLinhas(wSQLInfoColaboradorDep, "wSQLInfoColaboradorDep", "KRH_EMP_TDEP", e, w,
                        [&] { AbreDependentes(wSQLInfoColaboradorDep, e, w, wRefNum, FCodigoDependente); });
    }
    wSQLInfoColaboradorDepPlan = Consulta("wSQLInfoColaboradorDepPlan");
    static const TTextoConsultaNomeado cPlanoSaude = ComParametros(cSqlPlanoSaude);
    // The procedure's rows are those of KRH_EMP_TVINC_CONVSAU.
    AbreSeTemLinhas(wSQLInfoColaboradorDepPlan, "wSQLInfoColaboradorDepPlan", "KRH_EMP_TVINC_CONVSAU", e, w,
                    [&] { AbreComValores(wSQLInfoColaboradorDepPlan, cPlanoSaude, wValores); });
    wSQLInfoColaboradorHor = Consulta("wSQLInfoColaboradorHor");
    AbreHorarios(prVariante, wValores);
    wSQLInfoColaboradorPFN = Consulta("wSQLInfoColaboradorPFN");
    wSQLInfoColaboradorPFN->SetCompenteciaUltDia(GetDataEvento());
    AbreLotacoes(wSQLInfoColaboradorPFN, e, w);
    wSQLInfoColaboradorTempor = Consulta("wSQLInfoColaboradorTempor");
    AbreSeTemLinhas(wSQLInfoColaboradorTempor, "wSQLInfoColaboradorTempor", "KRH_EMP_TTRABTEMP", FCodigoEmpresa,
                    FCodigoColaborador,
                    [&] { AbreTemporario(wSQLInfoColaboradorTempor, FCodigoEmpresa, FCodigoColaborador); });

    // The registration change reads neither youth employment, apprenticeship nor trainings.
    const bool wContrato = prVariante != TVarianteConsulta::AltCadastral;
    const int wCategoria = GetCodCateg();
    std::vector<int64_t> wTreinamentos;
    if (wContrato && FDadosEmpresa->BDDATAINICIOTR > 0)
        wTreinamentos = CodigosTreinamento(FCodTreinamento, FCodigoEmpresa, FCodigoColaborador, FTipoArquivoeSocial,
                                           GetDataEvento());
    const TConsultasContrato c =
        AbreConsultasContrato(Consulta, FCodigoEmpresa, FCodigoColaborador, GetDataEvento(),
                              wContrato && (wCategoria == 107 || wCategoria == 108), wContrato && isMenorAprendiz(),
                              wTreinamentos, FDadosEmpresa->BDDATAINICIOTR, wContratual);
    wSQLInfoColVerdeAmarelo = c.VerdeAmarelo;
    wSQLInfoColAprendiz = c.Aprendiz;
    wSQLInfoColTreinamentos = c.Treinamentos;
}
