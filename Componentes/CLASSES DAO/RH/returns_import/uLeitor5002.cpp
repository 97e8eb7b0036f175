// Reading of the S-5002 trees, element by element below each parent, in document order.
#include "uLeitor5002.h"

#include <expat.h>

#include <limits>
#include <memory>

#include "QDRPackagesBase/uXMLX_Busca.h"

namespace {

// The limit is spelled out in this text while the test reads cProfundidadeMaxima5002, so a change
// to the constant has to be carried into the wording as well. Both users of the text share it:
// fCarregaObj5002 throws it, fMotivoNaoEhRetorno5002 returns it.
const char* const cMensagemProfundidade =
    "o documento tem elementos aninhados em mais de 100 níveis, o que nenhum retorno do eSocial tem; o arquivo "
    "não é um retorno válido: use o arquivo baixado do eSocial";

// Whether some element lies deeper than the limit, walked with a stack of our own (a document
// nested tens of thousands of levels must not exhaust the program's stack).
bool ProfundidadeExcedida(const TXMLX_Node& prRaiz) {
    // A null root counts as not too deep, so the callers report a missing document in their own
    // way. The root itself is level 1, its children level 2, and an element exactly at the limit
    // is still accepted.
    if (!prRaiz) return false;
    std::vector<std::pair<TXMLX_Node, int>> wPilha{{prRaiz, 1}};
    while (!wPilha.empty()) {
        // Taken by copy, not by reference: the pop below destroys the stack's entry, and the
        // pushes of the children may move the vector's storage while wNo is still being walked.
        const auto [wNo, wNivel] = wPilha.back();
        wPilha.pop_back();
        if (wNivel > cProfundidadeMaxima5002) return true;
        // Each element's children are pushed together, so the last one is visited first. The order
        // has no effect on a yes or no answer.
        for (const TXMLX_Node& f : wNo.Children()) wPilha.emplace_back(f, wNivel + 1);
    }
    return false;
}

// Deleter for the unique_ptr in fMotivoTextoRecusado5002, so that the parser is freed on every way
// out of it, exceptions included.
struct TLiberaParser {
    void operator()(XML_Parser prParser) const { XML_ParserFree(prParser); }
};

// Runs when the parser meets a DOCTYPE. prDados is the parser and not the flag, because
// XML_UseParserAsHandlerArg was called; the flag's address is fetched back with XML_GetUserData.
void XMLCALL AoVerDoctype(void* prDados, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    auto* wParser = static_cast<XML_Parser>(prDados);
    *static_cast<bool*>(XML_GetUserData(wParser)) = true;
    // XML_FALSE makes the stop final, not a pause to resume from. XML_Parse then returns an error
    // status, which is why the caller goes by the flag and not by that status.
    XML_StopParser(wParser, XML_FALSE);
}

// A DOCTYPE comes before the document element: the check stops at that element, without
// reading the rest of the text (the load reads it).
void XMLCALL AoVerElemento(void* prDados, const XML_Char*, const XML_Char**) {
    XML_StopParser(static_cast<XML_Parser>(prDados), XML_FALSE);
}

// Compared as a prefix: what follows the last slash, where the layout version stands, may be
// anything, so a new layout version is accepted without a change here.
const char* const cNamespaceIrrfBenef = "http://www.esocial.gov.br/schema/evt/evtIrrfBenef/";

// Short forms of the three typed reads (text, whole number, money) used by the loaders below. Each
// takes the first element of that name found from the given node, so the node passed decides which
// one is meant when a name occurs in several groups.
std::string S(const TXMLX_Node& n, const char* prNome) {
    return GetFirstNodeValueByName_Str(n, prNome);
}
int I(const TXMLX_Node& n, const char* prNome) {
    return GetFirstNodeValueByName_Int(n, prNome);
}
// Amounts go through Currency, a fixed-point type, and not through a floating-point one, so cents
// are kept exactly.
Currency M(const TXMLX_Node& n, const char* prNome) {
    return GetFirstNodeValueByName_Cur(n, prNome);
}

// Shared by the monthly totals of a dmDev (totApurMen) and the consolidated ones of the event
// (consolidApurMen), which carry the same elements. A field added here is therefore read for both.
void LerTotais(const TXMLX_Node& n, TTotApurMen5002& t) {
    t.FCRMen = S(n, "CRMen");
    t.FVlrRendTrib = M(n, "vlrRendTrib");
    t.FVlrRendTrib13 = M(n, "vlrRendTrib13");
    t.FVlrPrevOficial = M(n, "vlrPrevOficial");
    t.FVlrPrevOficial13 = M(n, "vlrPrevOficial13");
    t.FVlrCRMen = M(n, "vlrCRMen");
    t.FVlrCR13Men = M(n, "vlrCR13Men");
    t.FVlrParcIsenta65 = M(n, "vlrParcIsenta65");
    t.FVlrParcIsenta65Dec = M(n, "vlrParcIsenta65Dec");
    t.FVlrDiarias = M(n, "vlrDiarias");
    t.FVlrAjudaCusto = M(n, "vlrAjudaCusto");
    t.FVlrIndResContrato = M(n, "vlrIndResContrato");
    t.FVlrAbonoPec = M(n, "vlrAbonoPec");
    t.FVlrRendMoleGrave = M(n, "vlrRendMoleGrave");
    t.FVlrRendMoleGrave13 = M(n, "vlrRendMoleGrave13");
    t.FVlrAuxMoradia = M(n, "vlrAuxMoradia");
    t.FVlrBolsaMedico = M(n, "vlrBolsaMedico");
    t.FVlrBolsaMedico13 = M(n, "vlrBolsaMedico13");
    t.FVlrJurosMora = M(n, "vlrJurosMora");
    t.FVlrIsenOutros = M(n, "vlrIsenOutros");
    t.FDescRendimento = S(n, "descRendimento");
}

// Appends one object per dmDev to the event, so calling it again for another totalizer adds to the
// list and replaces nothing. prEvt.FId must already be set, as it opens each key. Within a dmDev
// the scalars are read before the child lists, because the children's keys start with FIdeDmDev.
void pCarregaDmDevs(const std::vector<TXMLX_Node>& prNos, TEvt5002& prEvt) {
    for (const TXMLX_Node& n : prNos) {
        auto d = std::make_unique<TDmDev5002>();
        d->FPerRef = S(n, "perRef");
        d->FIdeDmDev = S(n, "ideDmDev");
        d->FTpPgto = I(n, "tpPgto");
        d->FDtPgto = S(n, "dtPgto");
        d->FCodCateg = I(n, "codCateg");
        // The group is optional: when it is absent the node tests false and FInfoRRA keeps its
        // initial values.
        if (const TXMLX_Node r = GetFirstNodeName(n, "infoRRA")) {
            TInfoRRA5002& a = d->FInfoRRA;
            a.FTpProcRRA = I(r, "tpProcRRA");
            a.FNrProcRRA = S(r, "nrProcRRA");
            a.FDescRRA = S(r, "descRRA");
            // Read as Currency although it is a count of months, so a fractional number of months
            // is not cut to a whole one.
            a.FQtdMesesRRA = M(r, "qtdMesesRRA");
            a.FVlrDespCustas = M(r, "vlrDespCustas");
            a.FVlrDespAdvogados = M(r, "vlrDespAdvogados");
        }
        // Outside the test for infoRRA and searched from the dmDev, so lawyers are read whether or
        // not that group was found. The loop has to follow the reading of infoRRA, because
        // FNrProcRRA is the middle part of the key.
        for (const TXMLX_Node& v : GetListNodes(n, "ideAdv")) {
            auto a = std::make_unique<TIdeAdv5002>();
            a->FTpInsc = I(v, "tpInsc");
            a->FNrInsc = S(v, "nrInsc");
            a->FVlrAdv = M(v, "vlrAdv");
            const std::string k = d->FIdeDmDev + "_" + d->FInfoRRA.FNrProcRRA + "_" + a->FNrInsc;
            d->FInfoRRA.FListaIdeAdv.Add(k, std::move(a));
        }
        if (const TXMLX_Node e = GetFirstNodeName(n, "infoPgtoExt")) {
            TInfoPgtoExt5002& x = d->FInfoPgtoExt;
            x.FPaisResidExt = S(e, "paisResidExt");
            x.FIndNIF = I(e, "indNIF");
            x.FNifBenef = S(e, "nifBenef");
            x.FFrmTribut = S(e, "frmTribut");
            x.FEndDscLograd = S(e, "endDscLograd");
            x.FEndNrLograd = S(e, "endNrLograd");
            x.FEndComplem = S(e, "endComplem");
            x.FEndBairro = S(e, "endBairro");
            x.FEndCidade = S(e, "endCidade");
            x.FEndEstado = S(e, "endEstado");
            x.FEndCodPostal = S(e, "endCodPostal");
            x.FTelef = S(e, "telef");
        }
        for (const TXMLX_Node& v : GetListNodes(n, "infoIR")) {
            auto i = std::make_unique<TInfoIR5002>();
            i->FTpInfoIR = I(v, "tpInfoIR");
            i->FValor = M(v, "valor");
            i->FDescRendimento = S(v, "descRendimento");
            for (const TXMLX_Node& p : GetListNodes(v, "infoProcJudRub")) {
                auto j = std::make_unique<TInfoProcJudRub5002>();
                j->FNrProc = S(p, "nrProc");
                j->FUfVara = S(p, "ufVara");
                j->FCodMunic = I(p, "codMunic");
                j->FIdVara = I(p, "idVara");
                // The key joins the parents' identity to the entry's own. With ideDmDev "D7",
                // tpInfoIR 9 and nrProc "55" the process is keyed "D7_9_55", inside an infoIR
                // keyed "D7_9".
                const std::string k = d->FIdeDmDev + "_" + std::to_string(i->FTpInfoIR) + "_" + j->FNrProc;
                i->FListaInfoProcJudRub.Add(k, std::move(j));
            }
            const std::string k = d->FIdeDmDev + "_" + std::to_string(i->FTpInfoIR);
            d->FListaInfoIR.Add(k, std::move(i));
        }
        for (const TXMLX_Node& v : GetListNodes(n, "totApurMen")) {
            auto t = std::make_unique<TTotApurMen5002>();
            LerTotais(v, *t);
            const std::string k = d->FIdeDmDev + "_" + t->FCRMen;
            d->FListaTotApurMen.Add(k, std::move(t));
        }
        for (const TXMLX_Node& v : GetListNodes(n, "totApurDia")) {
            auto t = std::make_unique<TTotApurDia5002>();
            t->FPerApurDia = I(v, "perApurDia");
            t->FCRDia = S(v, "CRDia");
            t->FFrmTribut = S(v, "frmTribut");
            t->FPaisResidExt = S(v, "paisResidExt");
            t->FVlrPagoDia = M(v, "vlrPagoDia");
            t->FVlrCRDia = M(v, "vlrCRDia");
            // The day enters the key as a number, without padding: ideDmDev "D7", day 5 and CRDia
            // "X" give "D7_5_X", never "D7_05_X". A lookup by key must format it the same way.
            const std::string k = d->FIdeDmDev + "_" + std::to_string(t->FPerApurDia) + "_" + t->FCRDia;
            d->FListaTotApurDia.Add(k, std::move(t));
        }
        // Built before the move, since d gives up its object to the list. With FId "ID1", perRef
        // "2025-01" and ideDmDev "D7" the key is "ID1_2025-01_D7".
        const std::string k = prEvt.FId + "_" + d->FPerRef + "_" + d->FIdeDmDev;
        prEvt.FListaDmDev.Add(k, std::move(d));
    }
}

// The event's own totals per CRMen, beside those of each dmDev. They are taken as the return
// states them; nothing here adds up or compares the two levels.
void pCarregaConsolidApurMen(const std::vector<TXMLX_Node>& prNos, TEvt5002& prEvt) {
    for (const TXMLX_Node& n : prNos) {
        auto c = std::make_unique<TConsolidApurMen5002>();
        LerTotais(n, *c);
        const std::string k = prEvt.FId + "_" + c->FCRMen;
        prEvt.FListaConsolidApurMen.Add(k, std::move(c));
    }
}

// Fills the details of the holder (detReembTit) and of a dependant (detReembDep) alike. The key is
// left to the caller, as the two lists build it differently.
void LerDetReemb(const TXMLX_Node& n, TDetReembTit5002& d) {
    d.FTpInsc = I(n, "tpInsc");
    d.FNrInsc = S(n, "nrInsc");
    d.FVlrReemb = M(n, "vlrReemb");
    d.FVlrReembAnt = M(n, "vlrReembAnt");
}

// Reads one infoIRCR with its four lists. FTpCR must be read first: it opens the keys of the
// dependants, alimony, pension plan and process entries added below.
void LerInfoIRCR(const TXMLX_Node& n, TInfoIRCR5002& c) {
    c.FTpCR = S(n, "tpCR");
    for (const TXMLX_Node& v : GetListNodes(n, "dedDepen")) {
        auto d = std::make_unique<TDedDepen5002>();
        d->FTpRend = I(v, "tpRend");
        d->FCpfDep = S(v, "cpfDep");
        d->FVlrDedDep = M(v, "vlrDedDep");
        c.FListaDedDepen.Add(c.FTpCR + "_" + std::to_string(d->FTpRend) + "_" + d->FCpfDep, std::move(d));
    }
    for (const TXMLX_Node& v : GetListNodes(n, "penAlim")) {
        auto p = std::make_unique<TPenAlim5002>();
        p->FTpRend = I(v, "tpRend");
        p->FCpfDep = S(v, "cpfDep");
        p->FVlrDedPenAlim = M(v, "vlrDedPenAlim");
        c.FListaPenAlim.Add(c.FTpCR + "_" + std::to_string(p->FTpRend) + "_" + p->FCpfDep, std::move(p));
    }
    for (const TXMLX_Node& v : GetListNodes(n, "previdCompl")) {
        auto p = std::make_unique<TPrevidCompl5002>();
        p->FTpPrev = I(v, "tpPrev");
        p->FCnpjEntidPC = S(v, "cnpjEntidPC");
        p->FVlrDedPC = M(v, "vlrDedPC");
        p->FVlrDedPC13 = M(v, "vlrDedPC13");
        p->FVlrPatrocFunp = M(v, "vlrPatrocFunp");
        p->FVlrPatrocFunp13 = M(v, "vlrPatrocFunp13");
        c.FListaPrevidCompl.Add(c.FTpCR + "_" + std::to_string(p->FTpPrev) + "_" + p->FCnpjEntidPC, std::move(p));
    }
    for (const TXMLX_Node& v : GetListNodes(n, "infoProcRet")) {
        auto r = std::make_unique<TInfoProcRet5002>();
        r->FTpProcRet = I(v, "tpProcRet");
        r->FNrProcRet = S(v, "nrProcRet");
        r->FCodSusp = I(v, "codSusp");
        for (const TXMLX_Node& x : GetListNodes(v, "infoValores")) {
            auto iv = std::make_unique<TInfoValores5002>();
            iv->FIndApuracao = I(x, "indApuracao");
            iv->FVlrNRetido = M(x, "vlrNRetido");
            iv->FVlrDepJud = M(x, "vlrDepJud");
            iv->FVlrCmpAnoCal = M(x, "vlrCmpAnoCal");
            iv->FVlrCmpAnoAnt = M(x, "vlrCmpAnoAnt");
            iv->FVlrRendSusp = M(x, "vlrRendSusp");
            for (const TXMLX_Node& y : GetListNodes(x, "dedSusp")) {
                auto ds = std::make_unique<TDedSusp5002>();
                ds->FIndTpDeducao = I(y, "indTpDeducao");
                ds->FVlrDedSusp = M(y, "vlrDedSusp");
                ds->FCnpjEntidPc = S(y, "cnpjEntidPC");
                ds->FVlrPatrocFunp = M(y, "vlrPatrocFunp");
                for (const TXMLX_Node& z : GetListNodes(y, "benefPen")) {
                    auto b = std::make_unique<TBenefPen5002>();
                    b->FCpfDep = S(z, "cpfDep");
                    b->FVlrDepenSusp = M(z, "vlrDepenSusp");
                    // Three levels down, the key is made of the deduction's type and pension
                    // entity plus the dependant's CPF, so both fields of ds have to be filled
                    // before this loop.
                    ds->FListaBenefPen.Add(
                        std::to_string(ds->FIndTpDeducao) + "_" + ds->FCnpjEntidPc + "_" + b->FCpfDep, std::move(b));
                }
                // An empty part still keeps its separator: indApuracao 1, indTpDeducao 5 and an
                // empty FCnpjEntidPc give "1_5_". Code that searches by key must not trim it.
                const std::string k =
                    std::to_string(iv->FIndApuracao) + "_" + std::to_string(ds->FIndTpDeducao) + "_" + ds->FCnpjEntidPc;
                iv->FListaDedSusp.Add(k, std::move(ds));
            }
            const std::string k = c.FTpCR + "_" + r->FNrProcRet + "_" + std::to_string(r->FCodSusp);
            r->FListaInfoValores.Add(k, std::move(iv));
        }
        const std::string k = c.FTpCR + "_" + std::to_string(r->FTpProcRet) + "_" + r->FNrProcRet;
        c.FListaInfoProcRet.Add(k, std::move(r));
    }
}

// Reads the complementary data: dependants, data per tpCR, health plans and medical
// reimbursements. Its keys use FId, FPerApur and FNrInsc of the event, so all three must be set
// before the call.
void pCarregaInfoIRComplem(const std::vector<TXMLX_Node>& prNos, TEvt5002& prEvt) {
    for (const TXMLX_Node& n : prNos) {
        auto c = std::make_unique<TInfoIRComplem5002>();
        c->FDtLaudo = S(n, "dtLaudo");
        c->FPerRefAjuste = S(n, "perRefAjuste");
        c->FNrRec1210Orig = S(n, "nrRec1210Orig");
        for (const TXMLX_Node& v : GetListNodes(n, "ideDep")) {
            auto d = std::make_unique<TIdeDep5002>();
            d->FCpfDep = S(v, "cpfDep");
            d->FDepIRRF = S(v, "depIRRF");
            d->FDtNascto = S(v, "dtNascto");
            d->FNome = S(v, "nome");
            d->FTpDep = S(v, "tpDep");
            d->FDescrDep = S(v, "descrDep");
            c->FListaIdeDep.Add(prEvt.FId + "_" + d->FCpfDep, std::move(d));
        }
        for (const TXMLX_Node& v : GetListNodes(n, "infoIRCR")) {
            auto r = std::make_unique<TInfoIRCR5002>();
            LerInfoIRCR(v, *r);
            // The report's date is part of the key, so the same tpCR under two infoIRComplem with
            // different dates gets two keys. An empty date leaves two underscores in a row, as in
            // "ID1__X".
            const std::string k = prEvt.FId + "_" + c->FDtLaudo + "_" + r->FTpCR;
            c->FListaInfoIRCR.Add(k, std::move(r));
        }
        for (const TXMLX_Node& v : GetListNodes(n, "planSaude")) {
            auto p = std::make_unique<TPlanSaude5002>();
            p->FCnpjOper = S(v, "cnpjOper");
            p->FRegANS = S(v, "regANS");
            p->FVlrSaudeTit = M(v, "vlrSaudeTit");
            for (const TXMLX_Node& x : GetListNodes(v, "infoDepSau")) {
                auto d = std::make_unique<TInfoDepSau5002>();
                d->FCpfDep = S(x, "cpfDep");
                d->FVlrSaudeDep = M(x, "vlrSaudeDep");
                p->FListaInfoDepSau.Add(p->FCnpjOper + "_" + p->FRegANS + "_" + d->FCpfDep, std::move(d));
            }
            const std::string k = prEvt.FId + "_" + p->FCnpjOper + "_" + p->FRegANS;
            c->FListaPlanSaude.Add(k, std::move(p));
        }
        for (const TXMLX_Node& v : GetListNodes(n, "infoReembMed")) {
            auto r = std::make_unique<TInfoReembMed5002>();
            r->FIndOrgReemb = I(v, "indOrgReemb");
            r->FCnpjOper = S(v, "cnpjOper");
            r->FRegANS = S(v, "regANS");
            // Common start of the keys of the holder's details and of the dependants. With
            // indOrgReemb 1 and cnpjOper "123" it is "1_123_", so a detail with nrInsc "9" becomes
            // "1_123_9". A dependant's own details start with the dependant's CPF instead.
            const std::string wPrefixo = std::to_string(r->FIndOrgReemb) + "_" + r->FCnpjOper + "_";
            for (const TXMLX_Node& x : GetListNodes(v, "detReembTit")) {
                auto d = std::make_unique<TDetReembTit5002>();
                LerDetReemb(x, *d);
                r->FListaDetReembTit.Add(wPrefixo + d->FNrInsc, std::move(d));
            }
            for (const TXMLX_Node& x : GetListNodes(v, "infoReembDep")) {
                auto d = std::make_unique<TInfoReembDep5002>();
                d->FCpfBenef = S(x, "cpfBenef");
                for (const TXMLX_Node& y : GetListNodes(x, "detReembDep")) {
                    auto dd = std::make_unique<TDetReembDep5002>();
                    LerDetReemb(y, *dd);
                    d->FListaDetReembDep.Add(d->FCpfBenef + "_" + dd->FNrInsc, std::move(dd));
                }
                r->FListaInfoReembDep.Add(wPrefixo + d->FCpfBenef, std::move(d));
            }
            const std::string k = std::to_string(r->FIndOrgReemb) + "_" + r->FCnpjOper;
            c->FListaInfoReembMed.Add(k, std::move(r));
        }
        const std::string k = prEvt.FId + "_" + prEvt.FPerApur + "_" + prEvt.FNrInsc;
        prEvt.FListaInfoIRComplem.Add(k, std::move(c));
    }
}

// Builds one TEvt5002 per evento of a batch, even for an evento without totalizers, whose lists
// then stay empty. The position, counted from 0, ends the list's key: three eventos give
// S5002Processado0 to S5002Processado2.
void pCarrega5002RetornoeSocial(const std::vector<TXMLX_Node>& prEventos, TListaEvt5002& prLista) {
    for (size_t n = 0; n < prEventos.size(); ++n) {
        const TXMLX_Node& e = prEventos[n];
        auto w = std::make_unique<TEvt5002>();
        // Two identifiers are kept apart: FIdTot is the Id of the batch's evento element, FId the
        // Id of the evtIrrfBenef inside its totalizer.
        w->FIdTot = e.Attribute("Id");
        w->FTpInsc = I(e, "tpInsc");
        w->FNrInsc = S(e, "nrInsc");
        // Several totalizers of one event fill the same tree: the last one's scalars win and
        // the lists accumulate.
        for (const TXMLX_Node& t : GetListNodes(e, "tot")) {
            const TXMLX_Node wIrrf = GetFirstNodeName(t, "evtIrrfBenef");
            // Replaced only when this tot holds an evtIrrfBenef with an Id; otherwise the Id from
            // an earlier tot stays. The three scalars below are assigned for each tot.
            if (wIrrf && wIrrf.HasAttribute("Id")) w->FId = wIrrf.Attribute("Id");
            w->FNrRecArqBase = S(t, "nrRecArqBase");
            w->FPerApur = S(t, "perApur");
            w->FCpfBenef = S(t, "cpfBenef");
            // The loaders come after the scalars because they copy FId, FPerApur and FNrInsc into
            // their keys as they run. Called earlier, they would build keys from empty values or
            // from those of the previous tot.
            pCarregaDmDevs(GetListNodes(t, "dmDev"), *w);
            pCarregaConsolidApurMen(GetListNodes(t, "consolidApurMen"), *w);
            pCarregaInfoIRComplem(GetListNodes(t, "infoIRComplem"), *w);
        }
        prLista.emplace_back("S5002Processado" + std::to_string(n), std::move(w));
    }
}

}  // namespace

namespace {

// The searches of a document, from an element read as its document element (which counts).
TXMLX_Node Primeiro(const TXMLX_Node& prRaiz, const char* prNome) {
    // Compares the local name, so a namespace prefix on the root does not matter. Without this
    // test a root that is itself the wanted element would be missed, as the search below covers
    // only what lies under it.
    if (prRaiz && prRaiz.LocalName() == prNome) return prRaiz;
    return GetFirstNodeName(prRaiz, prNome);
}
std::vector<TXMLX_Node> Todos(const TXMLX_Node& prRaiz, const char* prNome) {
    std::vector<TXMLX_Node> w;
    // The root goes in first, which keeps the result in document order.
    if (prRaiz && prRaiz.LocalName() == prNome) w.push_back(prRaiz);
    for (TXMLX_Node& n : GetListNodes(prRaiz, prNome)) w.push_back(std::move(n));
    return w;
}

}  // namespace

TListaEvt5002 fCarregaObj5002(const TXMLX_Doc& prXML) {
    return fCarregaObj5002(prXML.DocumentElement());
}

// Loads either shape of return into the same list: a batch gives one item per evento, a single
// download gives exactly one item. It throws when the tree is too deep, before any search. Whether
// the tree is an S-5002 at all is answered by fMotivoNaoEhRetorno5002, not here.
TListaEvt5002 fCarregaObj5002(const TXMLX_Node& prRaiz) {
    if (ProfundidadeExcedida(prRaiz)) throw Exception(cMensagemProfundidade);
    TListaEvt5002 wLista;
    const TXMLX_Node wRetorno = Primeiro(prRaiz, "retornoEventos");
    const std::vector<TXMLX_Node> wEventos = GetListNodes(wRetorno, "evento");
    // The presence of evento elements chooses the path, not that of retornoEventos: a
    // retornoEventos with no evento is read as a single download.
    if (!wEventos.empty()) {
        pCarrega5002RetornoeSocial(wEventos, wLista);
        return wLista;
    }
    auto w = std::make_unique<TEvt5002>();
    const TXMLX_Node wIrrf = Primeiro(prRaiz, "evtIrrfBenef");
    w->FId = wIrrf.Attribute("Id");
    const TXMLX_Node wIde = Primeiro(prRaiz, "ideEvento");
    w->FNrRecArqBase = S(wIde, "nrRecArqBase");
    w->FPerApur = S(wIde, "perApur");
    // tpInsc and nrInsc also name fields of the lawyers and of the reimbursement details, so they
    // are read from ideEmpregador and not from the root.
    const TXMLX_Node wEmp = Primeiro(prRaiz, "ideEmpregador");
    w->FTpInsc = I(wEmp, "tpInsc");
    w->FNrInsc = S(wEmp, "nrInsc");
    // Starts at ideTrabalhador because infoReembDep has a cpfBenef too, that of a dependant.
    w->FCpfBenef = S(Primeiro(prRaiz, "ideTrabalhador"), "cpfBenef");
    pCarregaDmDevs(Todos(prRaiz, "dmDev"), *w);
    pCarregaConsolidApurMen(Todos(prRaiz, "consolidApurMen"), *w);
    pCarregaInfoIRComplem(Todos(prRaiz, "infoIRComplem"), *w);
    wLista.emplace_back("S5002Download", std::move(w));
    return wLista;
}

std::string fMotivoNaoEhRetorno5002(const TXMLX_Doc& prXML) {
    if (!prXML.Active()) return "o documento não foi carregado";
    return fMotivoNaoEhRetorno5002(prXML.DocumentElement());
}

// Returns the reason for refusal, in words for the user, or an empty string when the tree can be
// imported. All evtIrrfBenef of the tree are checked and the first one that fails refuses the
// whole tree, so one bad event in a batch of ten is enough.
std::string fMotivoNaoEhRetorno5002(const TXMLX_Node& prRaiz) {
    if (!prRaiz) return "o documento não foi carregado";
    // First, before any search walks the elements.
    if (ProfundidadeExcedida(prRaiz)) return cMensagemProfundidade;
    const std::vector<TXMLX_Node> wIrrf = Todos(prRaiz, "evtIrrfBenef");
    // Serves only to choose the wording when no evtIrrfBenef exists; a batch is not refused for
    // being one.
    const bool wLote = !GetListNodes(Primeiro(prRaiz, "retornoEventos"), "evento").empty();
    if (wIrrf.empty())
        return wLote ? "o lote de retorno não traz nenhum evento S-5002 (evtIrrfBenef)"
                     : "o documento não é um retorno S-5002 (não há o evento evtIrrfBenef)";
    for (const TXMLX_Node& n : wIrrf) {
        const std::string wNs = n.NamespaceURI();
        // rfind with position 0 can match only at the start, so this is a "starts with" test. An
        // event with no namespace fails it and is reported with empty quotes.
        if (wNs.rfind(cNamespaceIrrfBenef, 0) != 0)
            return "o evento evtIrrfBenef está no namespace \"" + wNs + "\", que não é o do leiaute do eSocial";
        // Trimmed first, so a perApur of blanks counts as missing.
        if (Trim(GetFirstNodeValueByName_Str(n, "perApur")).empty())
            return "o evento evtIrrfBenef não informa o período de apuração (perApur)";
    }
    return "";
}

// Looks at the raw text, before any tree is built from it, and answers one question: is there a
// DOCTYPE? An empty result does not mean that the XML is well formed, since broken text without a
// DOCTYPE also gives one. The size test comes first because XML_Parse takes its length as an int,
// and a larger size would not survive the cast.
std::string fMotivoTextoRecusado5002(const std::string& prXML) {
    if (prXML.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return "o arquivo é grande demais";
    std::unique_ptr<XML_ParserStruct, TLiberaParser> wParser(XML_ParserCreateNS(nullptr, '\x01'));
    if (!wParser) throw std::bad_alloc();
    bool wDoctype = false;
    XML_SetUserData(wParser.get(), &wDoctype);
    // The handlers receive the parser itself, to stop it at the declaration.
    XML_UseParserAsHandlerArg(wParser.get());
    XML_SetStartDoctypeDeclHandler(wParser.get(), AoVerDoctype);
    XML_SetStartElementHandler(wParser.get(), AoVerElemento);
    // The whole text goes in as one final block. The status is left unread: a stop by either
    // handler and a syntax error all come back as an error, and only wDoctype tells them apart.
    XML_Parse(wParser.get(), prXML.data(), static_cast<int>(prXML.size()), XML_TRUE);
    if (!wDoctype) return "";
    return "o arquivo traz uma declaração DOCTYPE (com definições de entidades), que nenhum retorno do eSocial "
           "tem e que não é aceita, para que nada definido nela chegue ao cadastro: use o arquivo baixado do "
           "eSocial, sem alterações";
}

// Turns the parser's English message into one for the user: reason, place, what to do, and the
// original text as detail. Reasons are found as substrings and the first match in the list wins,
// so a broad entry such as "encoding" belongs after the specific ones.
std::string fMensagemXMLMalFormado5002(const std::string& prOriginal) {
    // The parser's reasons, as expat words them.
    static const std::vector<std::pair<const char*, const char*>> cMotivos = {
        {"no element found", "o documento termina antes de fechar seus elementos (está vazio ou incompleto)"},
        {"mismatched tag", "um elemento é fechado com um nome diferente do que o abriu"},
        {"invalid token", "há um caractere ou uma marcação inválida"},
        {"unclosed token", "uma marcação não foi fechada"},
        {"junk after document element", "há conteúdo depois do fim do documento"},
        {"undefined entity", "há uma referência a uma entidade que não foi definida"},
        {"unbound prefix", "um prefixo de namespace é usado sem ter sido declarado"},
        {"duplicate attribute", "um atributo aparece duas vezes no mesmo elemento"},
        {"partial character", "o texto termina no meio de um caractere"},
        {"invalid character number", "há uma referência a um caractere inválido"},
        {"not at start of entity", "a declaração <?xml ?> não está no início do arquivo"},
        {"unclosed CDATA", "uma seção CDATA não foi fechada"},
        {"encoding", "a codificação de caracteres declarada não é conhecida ou não confere com o texto"},
        {"grande demais", "o texto é grande demais"},
    };
    // Kept when no entry matches, so an unlisted message still yields a complete sentence.
    std::string wMotivo = "a estrutura do XML é inválida";
    for (const auto& [wIngles, wPortugues] : cMotivos)
        if (prOriginal.find(wIngles) != std::string::npos) {
            wMotivo = wPortugues;
            break;
        }
    // Takes the last "(linha " through to the end of the text, closing parenthesis included:
    // "mismatched tag (linha 3, coluna 7)" gives " (linha 3, coluna 7)" after the reason. Without
    // that mark the place is simply left out.
    const size_t wLinha = prOriginal.rfind("(linha ");
    const std::string wOnde = wLinha == std::string::npos ? "" : " " + prOriginal.substr(wLinha);
    return "XML mal formado: " + wMotivo + wOnde +
           ". O arquivo está danificado ou incompleto: baixe o retorno do eSocial de novo e repita a importação "
           "(detalhe do leitor: " +
           prOriginal + ")";
}
