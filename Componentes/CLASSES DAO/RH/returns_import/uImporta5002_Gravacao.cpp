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

// Months of an RRA rounded to a whole number, halves to the even neighbour (6.5 -> 6, 7.5 -> 8).
int MesesArredondados(Currency prMeses) {
    const int64_t v = prMeses.Scaled();
    int64_t n = v / Currency::cEscala;
    const int64_t r = v % Currency::cEscala;
    if (r > Currency::cEscala / 2 || (r == Currency::cEscala / 2 && n % 2 != 0)) ++n;
    return static_cast<int>(n);
}

std::string SubSelectPeriodoRRA(const TObjRRA5002& o) {
    return "(select first 1 BDCODPERRRA from KRHF_BASE_TPERIODORRA where BDTIPOPROC = " + Int(o.FTpProcRRA) +
           " and BDNUMEROPROC = " + Texto(o.FNrProcRRA) + " order by BDCODPERRRA desc)";
}

std::string Hora(TDateTime prAgora) {
    double wFracao = prAgora - static_cast<int64_t>(prAgora);
    if (wFracao < 0) wFracao = -wFracao;
    const int s = static_cast<int>(wFracao * 86400.0 + 0.5) % 86400;
    char w[16];
    std::snprintf(w, sizeof w, "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
    return w;
}

}  // namespace

Currency TImporta5002::fGetValDep(int prTipoCalculo, const std::string& prTpCR) const {
    Currency w;
    for (const TObjDepPensao5002* o : FListaDepPensao)
        if (o->FTpReg == 1 && o->FTipoCalculo == prTipoCalculo && o->FTpCR == prTpCR)
            for (const TValorDepPensao5002& v : o->FListaValores) w += v.Valor;
    return w;
}

Currency TImporta5002::fGetValPenAlim(int prTipoCalculo) const {
    Currency w;
    for (const TObjDepPensao5002* o : FListaDepPensao)
        if (o->FTpReg == 2 && o->FTipoCalculo == prTipoCalculo)
            for (const TValorDepPensao5002& v : o->FListaValores) w += v.Valor;
    return w;
}

int TImporta5002::GetCodCidRRA(int prCodEmp) {
    TSQLMGRPool q;
    q->CommandText(
        "select first 1 BDCODCID from TEMPRESAS_REF where BDCODEMP = " + Int(prCodEmp) + " order by BDREFEMP desc",
        eaNone);
    return q->FN("BDCODCID").AsInteger();
}

std::string TImporta5002::fImportaRRA(TListaComandos5002& prLista, int prCodEvt) {
    std::string wResultado;
    for (const TObjRRA5002* o : FListaRRA) {
        // Each process carries the fees of its own lawyers.
        Currency wTotal;
        std::vector<std::string> wAdvogados;
        const std::string wPeriodo = SubSelectPeriodoRRA(*o);
        for (const TIdeAdv5002& a : o->FListaIdeAdv) {
            wTotal += a.FVlrAdv;
            const std::string wDoc = a.FNrInsc.size() == 11 ? fTrataCPF(a.FNrInsc) : fTrataCNPJ(a.FNrInsc);
            wAdvogados.push_back(Upsert("KRHF_BASE_TPERIODORRA_ADV",
                                        {{"BDCODPERRRA", wPeriodo},
                                         {"BDRESPONSAVEL", Int(a.FTpInsc)},
                                         {"BDCPFCNPJ", Texto(wDoc)},
                                         {"BDVALORPAGO", Moeda(a.FVlrAdv)}},
                                        "BDCODPERRRA, BDRESPONSAVEL, BDCPFCNPJ"));
        }
        const int wAno = CompetenciaDoPeriodo(o->FPerApur) / 100;
        const int wFim = (wAno - 1) * 100 + 12;
        const int wInicio = TReferencia_QDR::IncRef(wFim, -MesesArredondados(o->FQtdMesesRRA));
        const int wRefApur = CompetenciaDoPeriodo(o->FPerApur);
        prLista.Adicionar(Upsert("KRHF_BASE_TPERIODORRA",
                                 {{"BDREFINI", Int(wInicio)},
                                  {"BDREFFIM", Int(wFim)},
                                  {"BDDATACELEBRA", PrimeiroDia(wRefApur)},
                                  {"BDQTDMESESRRA", Moeda(o->FQtdMesesRRA)},
                                  {"BDTIPOPROC", Int(o->FTpProcRRA)},
                                  {"BDNUMEROPROC", Texto(o->FNrProcRRA)},
                                  {"BDDESCRRA", Texto(o->FDescRRA)},
                                  {"BDTOTDESPADV", Moeda(wTotal)}},
                                 "BDTIPOPROC, BDNUMEROPROC"));
        for (const std::string& s : wAdvogados) prLista.Adicionar(s);
        // A record points to the process of its own return (the first one when it has several).
        if (wResultado.empty() && o->FCodEvt == prCodEvt) wResultado = wPeriodo;
    }
    if (wResultado.empty() && FListaRRA.Count() > 0) wResultado = SubSelectPeriodoRRA(*FListaRRA[0]);
    return wResultado;
}

void TImporta5002::fImportaFichaConsolid(const TObjDados5002& o, TTypeImportacao5002 prTipo,
                                         const std::string& prTabela, int prVersao, TListaComandos5002& prLista) {
    const std::vector<std::pair<std::string, std::string>> wValores = {
        {"BDBASEIRFIR", Moeda(o.FvlrRendTrib)},
        {"BDVALINSSFIR", Moeda(o.FvlrPrevOficial)},
        {"BDVALIRFIR", Moeda(o.FvlrCRMen)},
        {"BDAJUDACUSTOFIR", Moeda(o.FvlrAjudaCusto)},
        {"BDRENDISENTOSFIR", Moeda(o.FvlrIsenOutros)},
        {"BDDESCRENDISENTOSFIR", Texto(o.FdescRendimento)},
        {"BDVALINDFIR", Moeda(o.FvlrIndResContrato)},
        {"BDVALABOFIR", Moeda(o.FvlrAbonoPec)},
        {"BDAUXILIOMORADIAFIR", Moeda(o.FvlrAuxMoradia)},
        {"BDDIARIAFIR", Moeda(o.FvlrDiarias)},
        {"BDBOLSAMEDICOFIR", Moeda(o.FVlrBolsaMedico)},
        {"BDJUROSMORAFIR", Moeda(o.FVlrJurosMora)}};
    if (prTipo == tiRelatorio) {
        const bool wTerc = EhAutonomo(o.FCodCol, o.FCodTer, o.FCRMen);
        std::vector<std::pair<std::string, std::string>> c = {
            {"BDCODEMP", Int(o.FCodEmp)},
            {wTerc ? "BDCODTER" : "BDCODCOL", Int(wTerc ? o.FCodTer : o.FCodCol)},
            {"BDTIPOCALCFIR", Int(o.FTipoCalculo)},
            {"BDREFEVT", Int(o.FCompetencia)}};
        c.insert(c.end(), wValores.begin(), wValores.end());
        c.insert(c.end(), {{"BDVERSAO", Int(prVersao)},
                           {"BDRRA", o.FRRA ? "TRUE" : "FALSE"},
                           {"BDCRMEN", Texto(o.FCRMen)},
                           {"BDCODEVT", Int(o.FCodEvt)},
                           {"BDTIPOCALCULO", Int(o.FTipoCalculoRelatorio)}});
        prLista.Adicionar(Upsert(
            prTabela + (wTerc ? "_TERC" : ""), c,
            std::string("BDCODEMP, ") + (wTerc ? "BDCODTER" : "BDCODCOL") + ", BDCODEVT, BDTIPOCALCFIR, BDREFEVT"));
        return;
    }
    const int wRefFolha = ReferenciaFolha(o.FCodEmp, o.FCompetencia);
    const std::string wRRA = fImportaRRA(prLista, o.FCodEvt);
    // Every record of the worker for this income-tax month goes first: a repeated import
    // replaces them (the text repeats for the worker's other records and runs once).
    prLista.Adicionar("delete from KRHF_EMP_TFICHAIRRF where BDCODEMP = " + Int(o.FCodEmp) +
                      " and BDCODCOL = " + Int(o.FCodCol) + " and BDREFIRFIR = " + Int(o.FCompetencia));
    std::vector<std::pair<std::string, std::string>> c = {{"BDCODEMP", Int(o.FCodEmp)},
                                                          {"BDCODCOL", Int(o.FCodCol)},
                                                          {"BDTIPOCALCFIR", Int(o.FTipoCalculo)},
                                                          {"BDREFFIR", Int(wRefFolha)}};
    c.insert(c.end(), wValores.begin(), wValores.end());
    c.insert(c.end(), {{"BDREFIRFIR", Int(o.FCompetencia)},
                       {"BDCCFIR", "0"},
                       {"BDCODFERFIR", "0"},
                       {"BDDATAFIR", PrimeiroDia(o.FCompetencia)},
                       {"BDVALDEPFIR", Moeda(fGetValDep(o.FTipoCalculo, o.FCRMen))},
                       {"BDPENALIMFIR", Moeda(fGetValPenAlim(o.FTipoCalculo))}});
    if (o.FRRA && !wRRA.empty()) c.push_back({"BDCODPERRRA", wRRA});
    c.push_back({"BDCODTIPO", "260"});
    prLista.Adicionar(Upsert(prTabela, c, "BDCODEMP, BDCODCOL, BDTIPOCALCFIR, BDREFFIR, BDREFIRFIR"));
}

std::vector<std::string> TImporta5002::fImportaFichaTerceiro(const TObjDados5002& o) {
    const std::string wData = PrimeiroDia(o.FCompetencia);
    std::vector<std::string> w;
    w.push_back(Upsert("KRH_BASE_TSERVTERC",
                       {{"BDCODTER", Int(o.FCodTer)},
                        {"BDCODEMP", Int(o.FCodEmp)},
                        {"BDDATASERV", wData},
                        {"BDDATAPAGSERV", wData},
                        {"BDVALORSERV", Moeda(o.FvlrRendTrib)},
                        {"BDHORASERV", Texto(Hora(ContextoHost().Agora()))},
                        {"BDOBSSERV", Texto("Importado eSocial download")},
                        {"BDREFPAGSERV", Int(o.FCompetencia)},
                        {"BDCODCID", Int(GetCodCidRRA(o.FCodEmp))}},
                       "BDCODTER, BDCODEMP, BDDATASERV"));
    // The income-tax row belongs to the service of the same month, not to the newest one.
    const std::string wServico =
        "(select first 1 S.BDCODSERV from KRH_BASE_TSERVTERC S where S.BDCODTER = " + Int(o.FCodTer) +
        " and S.BDCODEMP = " + Int(o.FCodEmp) + " and S.BDDATASERV = " + wData + " order by S.BDCODSERV desc)";
    w.push_back(Upsert("KRHF_EMP_TFICHAIRRF_TERC",
                       {{"BDCODTER", Int(o.FCodTer)},
                        {"BDCODEMP", Int(o.FCodEmp)},
                        {"BDCODSERV", wServico},
                        {"BDBASEIR", Moeda(o.FvlrRendTrib)},
                        {"BDVALORIR", Moeda(o.FvlrCRMen)},
                        {"BDVALORDEP", Moeda(fGetValDep(9000, o.FCRMen))},
                        {"BDVALORINSS", Moeda(o.FvlrPrevOficial)}},
                       "BDCODTER, BDCODEMP, BDCODSERV"));
    return w;
}

void TImporta5002::pTabelasRelatorio(const std::string& prTabela, int prVersao, TListaComandos5002& prLista) {
    const auto consolid = [&](int E, const std::string& prPessoa, int P, int V, int T, bool prTerc) {
        return "(select first 1 C.BDCODCONSOLID from " + prTabela + (prTerc ? "_TERC" : "") +
               " C where C.BDCODEMP = " + Int(E) + " and C." + prPessoa + " = " + Int(P) +
               " and C.BDCODEVT = " + Int(V) + " and C.BDTIPOCALCFIR = " + Int(T) + ")";
    };
    const auto regANS = [](const std::string& prTexto) {
        const int w = CompetenciaDoPeriodo(prTexto);  // the digits as an integer, 0 when not numeric
        return Texto(Int(w));
    };
    for (const TObjDepPensao5002* o : FListaDepPensao) {
        const bool wTerc = EhAutonomo(o->FCodCol, o->FCodTer, o->FTpCR);
        const std::string wPessoa = wTerc ? "BDCODTER" : "BDCODCOL";
        const int P = wTerc ? o->FCodTer : o->FCodCol;
        for (const TValorDepPensao5002& v : o->FListaValores)
            prLista.Adicionar(
                Upsert(std::string("KRH_ESOCIAL_INFOIRRF_DEP") + (wTerc ? "_TERC" : ""),
                       {{"BDCODEMP", Int(o->FCodEmp)},
                        {wPessoa, Int(P)},
                        {"BDCODEVT", Int(o->FCodEvt)},
                        {"BDCODCONSOLID", consolid(o->FCodEmp, wPessoa, P, o->FCodEvt, o->FTipoCalculo, wTerc)},
                        {"BDTIPOCALCFIR", Int(o->FTipoCalculo)},
                        {"BDCPFDEP", Texto(fTrataCPF(o->FCPF))},
                        {"BDTIPOREGISTRO", Int(o->FTpReg)},
                        {"BDTPCR", Texto(o->FTpCR)},
                        {"BDVERSAO", Int(prVersao)},
                        {"BDTPREND", Int(v.TpRend)},
                        {"BDVLR", Moeda(v.Valor)},
                        {"BDDEPIRRF", Texto(o->FDepIRRF)},
                        {"BDDTNASCTO", DataISO(o->FDtNascto)},
                        {"BDNOME", Texto(o->FNome)},
                        {"BDTPDEP", Texto(o->FTpDep)},
                        {"BDDESCRDEP", Texto(o->FDescrDep)}},
                       "BDCODEMP, " + wPessoa +
                           ", BDCODEVT, BDCODCONSOLID, BDTIPOCALCFIR, BDTIPOREGISTRO, BDCPFDEP, BDTPREND"));
    }
    for (const TObjPlanSaude5002* o : FListaPlanSau) {
        const auto comum = [&]() {
            return std::vector<std::pair<std::string, std::string>>{
                {"BDCODEMP", Int(o->FCodEmp)},
                {"BDCODCOL", Int(o->FCodCol)},
                {"BDCODEVT", Int(o->FCodEvt)},
                {"BDCODCONSOLID", consolid(o->FCodEmp, "BDCODCOL", o->FCodCol, o->FCodEvt, o->FTipoCalculo, false)},
                {"BDTIPOCALCFIR", Int(o->FTipoCalculo)}};
        };
        const std::string wMatching =
            "BDCODEMP, BDCODCOL, BDCODEVT, BDCODCONSOLID, BDTIPOCALCFIR, BDTIPOREGISTRO, BDCNPJOPER";
        auto c = comum();
        c.insert(c.end(), {{"BDTIPOREGISTRO", "1"},
                           {"BDCNPJOPER", Texto(fTrataCNPJ(o->FCnpjOper))},
                           {"BDREGANS", regANS(o->FRegANS)},
                           {"BDVLRSAUDE", Moeda(o->FVlrSaudeTit)},
                           {"BDVERSAO", Int(prVersao)}});
        prLista.Adicionar(Upsert("KRH_ESOCIAL_INFOIRRF_PLANSAU", c, wMatching));
        for (const TValorPlanoDep5002& d : o->FListaValoresPlaSau) {
            auto cd = comum();
            cd.insert(cd.end(), {{"BDTIPOREGISTRO", "2"},
                                 {"BDCNPJOPER", Texto(fTrataCNPJ(o->FCnpjOper))},
                                 {"BDREGANS", regANS(o->FRegANS)},
                                 {"BDVLRSAUDE", Moeda(d.Valor)},
                                 {"BDCPFDEP", Texto(fTrataCPF(d.CpfDep))},
                                 {"BDVERSAO", Int(prVersao)}});
            prLista.Adicionar(Upsert("KRH_ESOCIAL_INFOIRRF_PLANSAU", cd, wMatching + ", BDCPFDEP"));
        }
    }
    for (const TObjPrevCompl5002* o : FListaPrevidCompl)
        prLista.Adicionar(
            Upsert("KRH_ESOCIAL_INFOIRRF_PREVCOMPL",
                   {{"BDCODEMP", Int(o->FCodEmp)},
                    {"BDCODCOL", Int(o->FCodCol)},
                    {"BDCODEVT", Int(o->FCodEvt)},
                    {"BDCODCONSOLID", consolid(o->FCodEmp, "BDCODCOL", o->FCodCol, o->FCodEvt, o->FTipoCalculo, false)},
                    {"BDTIPOCALCFIR", Int(o->FTipoCalculo)},
                    {"BDTPCR", Texto(o->FTpCR)},
                    {"BDTPPREV", Int(o->FTpPrev)},
                    {"BDCNPJENTIDPC", Texto(fTrataCNPJ(o->FCnpjEntidPC))},
                    {"BDVLRDEDPC", Moeda(o->FVlrDedPC)},
                    {"BDVLRDEDPC13", Moeda(o->FVlrDedPC13)},
                    {"BDVERSAO", Int(prVersao)}},
                   "BDCODEMP, BDCODCOL, BDCODEVT, BDCODCONSOLID, BDTIPOCALCFIR, BDTPPREV, BDCNPJENTIDPC"));
    for (const TObjReembolso5002* o : FListaReembolso)
        prLista.Adicionar(
            Upsert("KRH_ESOCIAL_INFOIRRF_REEMBMED",
                   {{"BDCODEMP", Int(o->FCodEmp)},
                    {"BDCODCOL", Int(o->FCodCol)},
                    {"BDCODEVT", Int(o->FCodEvt)},
                    {"BDCODCONSOLID", consolid(o->FCodEmp, "BDCODCOL", o->FCodCol, o->FCodEvt, o->FTipoCalculo, false)},
                    {"BDTIPOCALCFIR", Int(o->FTipoCalculo)},
                    {"BDTIPOREGISTRO", Int(o->FTpReg)},
                    {"BDINDORGREEMB", Int(o->FIndOrgReemb)},
                    {"BDCNPJOPER", Texto(fTrataCNPJ(o->FCnpjOper))},
                    {"BDREGANS", regANS(o->FRegANS)},
                    {"BDTPINSC", Texto(Int(o->FTpInsc))},
                    {"BDNRINSC", Texto(fTrataCNPJ(o->FNrInsc))},
                    {"BDVLRREEMB", Moeda(o->FVlrReemb)},
                    {"BDVLRREEMBANT", Moeda(o->FVlrReembAnt)},
                    {"BDCPFBENEF", Texto(fTrataCPF(o->FCpfBenef))},
                    {"BDVERSAO", Int(prVersao)}},
                   "BDCODEMP, BDCODCOL, BDCODEVT, BDCODCONSOLID, BDTIPOCALCFIR, BDTIPOREGISTRO, BDCNPJOPER, BDREGANS, "
                   "BDCPFBENEF, BDNRINSC"));
}

std::string TImporta5002::pSalvarDados(const std::string& prTabela, int prVersao, int& prRegistros) {
    prRegistros = 0;
    const TTypeImportacao5002 wTipo = prTabela == cTabelaFicha ? tiDownload : tiRelatorio;
    if (wTipo == tiRelatorio && (!IsIdentificadorSQLValido(prTabela) || prTabela.size() > 26))
        throw Exception("Tabela de relatório inválida: \"" + prTabela + "\"");
    TListaComandos5002 wLista;
    for (const TObjDados5002* o : FListaObjUpdate) {
        if (wTipo == tiDownload && EhAutonomo(o->FCodCol, o->FCodTer, o->FCRMen)) {
            for (const std::string& s : fImportaFichaTerceiro(*o)) wLista.AdicionarSempre(s);
        } else if (wTipo == tiRelatorio) {
            fImportaFichaConsolid(*o, tiRelatorio, prTabela, prVersao, wLista);
        }
    }
    if (wTipo == tiDownload)
        pImportaInfoIRComplemFicha(wLista);
    else
        pTabelasRelatorio(prTabela, prVersao, wLista);
    if (wTipo == tiDownload)
        for (const TObjDados5002* o : FListaObjUpdate)
            if (!EhAutonomo(o->FCodCol, o->FCodTer, o->FCRMen))
                fImportaFichaConsolid(*o, tiDownload, prTabela, prVersao, wLista);
    prRegistros = FListaObjUpdate.Count();
    if (wLista.Count() == 0) return "";
    return pExecutaScript(wLista.Comandos());
}
