// Generator of the labour-court contributions event (S-2501).
#include "uevtContProcDorva.h"

#include <cstdio>
#include <set>
#include <vector>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "ModuloEnlace/uZipBlob.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "QDRPackagesComponents/uString_QDR.h"
#include "QDReSocialPackagesComponents/uFabricaDocumentoeSocial.h"
#include "uArquivoEventos.h"
#include "uFragmentosSQL.h"
#include "uKRH_ESOCIAL_TARQUIVODBMGR.h"
#include "uStatusEventoeSocial.h"
#include "uevtPadraoQDR_Cabecalho.h"

namespace {

std::string Digitos(const std::string& prTexto) {
    return TString_QDR::GetTiraTodosSinais(prTexto);
}

std::string D1(Currency prValor) {
    return GetValorToStringeSocial(prValor);
}

// The number of months whole ("12.0", "100.0").
std::string Meses(double prMeses) {
    char w[32];
    std::snprintf(w, sizeof w, "%.1f", prMeses);
    return w;
}

// Pads the degree to two digits, as the tpDep field carries it: 3 becomes "03", while 12 and 99
// pass unchanged.
std::string TipoDependente(int prGrau) {
    const std::string w = std::to_string(prGrau);
    return w.size() == 1 ? "0" + w : w;
}

// One row of a detail table, read by column name.
struct TLinha {
    std::vector<std::pair<std::string, Variant>> Campos;
    // A column that is not in the row yields a shared null instead of an error, so the typed
    // readers below give zero or an empty string for a misspelt name just as they do for a
    // database null. The name must match the dataset's spelling exactly, case included.
    const Variant& operator[](const std::string& prNome) const {
        static const Variant cNulo;
        for (const auto& [n, v] : Campos)
            if (n == prNome) return v;
        return cNulo;
    }
    int I(const std::string& n) const { return (*this)[n].IsNull() ? 0 : (*this)[n].AsInteger(); }
    std::string S(const std::string& n) const { return (*this)[n].IsNull() ? "" : (*this)[n].AsString(); }
    Currency C(const std::string& n) const { return (*this)[n].IsNull() ? Currency() : (*this)[n].AsCurrency(); }
    double F(const std::string& n) const { return (*this)[n].IsNull() ? 0 : (*this)[n].AsFloat(); }
    TDateTime D(const std::string& n) const { return (*this)[n].IsNull() ? 0 : (*this)[n].AsDateTime(); }
};

// Copies names and values out of the dataset, so the rows outlive the query object that is local
// to this function. An empty result gives an empty vector, and callers simply loop zero times.
std::vector<TLinha> Linhas(const std::string& prSQL, const std::vector<Variant>& prParametros) {
    TSQLMGRPool q;
    q->CommandTextParams(prSQL, prParametros, eaNone);
    std::vector<TLinha> w;
    for (q->First(); !q->Eof(); q->Next()) {
        TLinha l;
        TClientDataSetQDR* wDados = q->GetInstanceFactory();
        for (int i = 0; i < wDados->FieldCount(); ++i)
            l.Campos.emplace_back(wDados->Fields(i).FieldName(), wDados->Fields(i).Value());
        w.push_back(std::move(l));
    }
    return w;
}

}  // namespace

// The two published properties read and write the fields through lambdas that capture this, so a
// caller can choose the claim and its process number by property name. A ChaveProcRT of zero means
// all claims of the month, as Execute shows.
TevtContProcDorva::TevtContProcDorva(TComponent* AOwner) : TevtPadraoQDR(AOwner) {
    FTipoArquivoeSocial = taesS2501ValoresProcTrabahistas;
    PublishProperty(
        "ChaveProcRT", [this] { return Variant(FChaveProcRT); },
        [this](const Variant& v) { FChaveProcRT = v.AsInteger(); });
    PublishProperty(
        "NumeroProcessoRT", [this] { return Variant(FNumeroProcessoRT); },
        [this](const Variant& v) { FNumeroProcessoRT = v.AsString(); });
    Clear();
}

TevtPadraoQDR* TevtContProcDorva::Criar(TComponent* prOwner) {
    return new TevtContProcDorva(prOwner);
}

// With a claim key set, one ordinary run is made for that claim. With key zero, the claims having
// worker rows in the payment month are listed and the inherited Execute runs once for each, with
// FChaveProcRT standing for the current claim; the other methods here read the claim from that
// field.
void TevtContProcDorva::Execute() {
    if (FChaveProcRT != 0) {
        TevtPadraoQDR::Execute();
        return;
    }
    std::vector<int> wChaves;
    {
        // The keys are gathered in full inside their own block, so this query object is gone
        // before the inherited runs start their own database work.
        TSQLMGRPool q;
        q->CommandTextParams(
            "select distinct BDCHAVE from KRH_TENCARGOS_RT_TRAB where BDCODEMP = ? and BDREFPGTO = ? order by BDCHAVE",
            {Variant(FCodigoEmpresa), Variant(GetRefEvento())}, eaNone);
        for (q->First(); !q->Eof(); q->Next()) wChaves.push_back(q->GetInstanceFactory()->Fields(0).AsInteger());
    }
    // Each claim takes its own process number unless the caller gave one.
    const std::string wNumero = FNumeroProcessoRT;
    for (const int wChave : wChaves) {
        FChaveProcRT = wChave;
        // SetSQLEmpregador fills an empty FNumeroProcessoRT from the claim's record. Without
        // putting the caller's value back on each turn, the second claim would find the first
        // one's number there and keep it.
        FNumeroProcessoRT = wNumero;
        try {
            TevtPadraoQDR::Execute();
        } catch (...) {
            // The key goes back to zero before the exception travels on; otherwise the next
            // Execute would take the single-claim path for the claim that failed. Claims later in
            // the list are not run.
            FChaveProcRT = 0;
            throw;
        }
    }
    FChaveProcRT = 0;
}

TVersaoLayout TevtContProcDorva::VersaoLayoutGerar() {
    return TVersaoLayout::tvl_eSocial_1_2;
}

std::string TevtContProcDorva::GetDescricaoEvento() {
    return "";
}

// The result is false on both paths. The difference is the list of inconsistencies: a deletion
// leaves it as it stands, any other run empties it so that entries from an earlier run do not
// linger.
bool TevtContProcDorva::ValidaCampos(int) {
    // The contributions event declares no audit rule.
    if (FDelete) return false;
    ClearStringList(Inconsistencias());
    return false;
}

void TevtContProcDorva::PreencheEvento(TKRH_ESOCIAL_TARQUIVOMGR* prEvento) {
    // The inherited filling comes first, so the company code and name set afterwards are the
    // values that remain.
    TevtPadraoQDR::PreencheEvento(prEvento);
    prEvento->SetCODEMP(FDadosEmpresa->BDCODEMP);
    prEvento->SetDESCRICAO(FDadosEmpresa->BDNOMEMP);
}

// Loads the three payment fields that PodeExportar and MontaXML rely on later. The inner join
// demands at least one worker row for the claim and month, "first 1" folds the several worker rows
// into one, and the left join keeps a payment whose claim has no base record.
bool TevtContProcDorva::CarregaPagamento() {
    TSQLMGRPool q;
    q->CommandTextParams(
        "select first 1 B.BDNUMEROPROCESSO, T.BDOBSERVACOES from KRH_TENCARGOS_RT T join KRH_TENCARGOS_RT_TRAB P on "
        "P.BDCODEMP = T.BDCODEMP and P.BDCHAVE = T.BDCHAVE and P.BDREFPGTO = T.BDREFPGTO left join "
        "KRH_BASE_TRECLAMATORIA B on B.BDCODRT = T.BDCHAVE where T.BDCODEMP = ? and T.BDCHAVE = ? and T.BDREFPGTO = ?",
        {Variant(FCodigoEmpresa), Variant(FChaveProcRT), Variant(GetRefEvento())}, eaNone);
    FTemPagamento = !q->IsEmpty();
    // Both texts are emptied when nothing is found, since the same object serves several claims in
    // turn and must not carry the previous one's number or remarks.
    FNumeroPagamento = FTemPagamento ? q->FN("BDNUMEROPROCESSO").AsString() : "";
    FObsPagamento = FTemPagamento ? q->FN("BDOBSERVACOES").AsString() : "";
    return FTemPagamento;
}

void TevtContProcDorva::SetSQLEmpregador() {
    TevtPadraoQDR::SetSQLEmpregador();
    CarregaPagamento();
    // The event belongs to a claim, not to one worker, so the worker code is zero and the claim
    // key and process number identify it instead.
    FCodigoColaborador = 0;
    FDadosColaborador->BDCODCOL = 0;
    FDadosColaborador->BDCHAVEPROCRT = FChaveProcRT;
    // A number given by the caller wins; the stored one only fills an empty field.
    // CarregaPagamento must therefore have run before this line.
    if (FNumeroProcessoRT.empty()) FNumeroProcessoRT = FNumeroPagamento;
    FDadosColaborador->BDNUMEROPROCESSORT = FNumeroProcessoRT;
    // The event date (and so the payment month) stays the caller's.
}

// False means the company has no phasing row, and prInicioRT is then left untouched, so callers
// set their own starting value. The pointer may be null when only the existence matters.
bool TevtContProcDorva::TemFaseamento(TDateTime* prInicioRT) {
    TSQLMGRPool q;
    q->CommandTextParams("select BDDATAINIRT from KRH_ESOCIAL_TFASEAMENTO where BDCODEMP = ?",
                         {Variant(FCodigoEmpresa)}, eaNone);
    if (q->IsEmpty()) return false;
    if (prInicioRT != nullptr) *prInicioRT = q->FN("BDDATAINIRT").AsDateTime();
    return true;
}

bool TevtContProcDorva::PodeExportar(bool prDeveOlharSemExpInicial) {
    if (!TevtPadraoQDR::PodeExportar(prDeveOlharSemExpInicial)) return false;
    TDateTime wInicioRT = 0;
    if (!FTemPagamento || !TemFaseamento(&wInicioRT)) return false;
    // Times are cut off on both sides, so an event on the starting day itself passes: a start
    // stored as 1 October 14:00 still admits an event dated 1 October 00:00.
    return DateOf(wInicioRT) <= DateOf(GetDataEvento());
}

// A company without a phasing row gets 1 October 2023 here, whereas PodeExportar refuses the
// export in that same case.
TDateTime TevtContProcDorva::GetDataEnviarEvt() {
    TDateTime wInicioRT = 0;
    if (!TemFaseamento(&wInicioRT)) return EncodeDate(2023, 10, 1);
    return wInicioRT;
}

// Selects the sent or integrated files of this same company, kind, month and claim, newest code
// first. The claim key is part of the filter because several claims can share one payment month;
// without it, another claim's event would be picked up.
std::string TevtContProcDorva::GetSelectPosteriores() {
    const std::vector<TStatusEvento> wEnviadosLista{TStatusEvento::seEnviado, TStatusEvento::seIntegrado};
    const std::string wEnviados = ListaStatusSQL(wEnviadosLista);
    TSelectEventosAnteriores s;
    s.Onde = "ARQ.BDCODEMP = " + IntSQL(FCodigoEmpresa) + " and ARQ.BDSTATUS in " + wEnviados +
             " and ARQ.BDCODTIPO = " + TipoSQL(FTipoArquivoeSocial) + " and ARQ.BDREFARQ = " + IntSQL(GetRefEvento()) +
             " and ARQ.BDCHAVEPROCRT = " + IntSQL(FChaveProcRT) +
             " and (ARQ.BDEVENTOVINC is null or ARQ.BDEVENTOVINC > 0) and " +
             ArquivoEventos::SemVinculadaSQL("ARQ", wEnviadosLista);
    s.Ordem = " order by ARQ.BDCODIGO desc";
    return SelectEventosAnteriores(s);
}

void TevtContProcDorva::BeforeGerarXML() {
    TevtPadraoQDR::BeforeGerarXML();
    // A new entry is compared with the key's row still waiting to be sent, so that a run with
    // nothing changed does not store the same event again.
    if (FEventoVincAtual == nullptr || FEventoVincAtual->BDCODIGO != 0 || !FEventoVincAtual->BDXML.empty()) return;
    std::string wDocumento;
    if (ArquivoEventos::DocumentoDaChave(FCodigoEmpresa, FTipoArquivoeSocial, GetChaveArquivo(),
                                         TStatusEvento::seAEnviar, wDocumento))
        FEventoVincAtual->BDXML = UnZipBlob(wDocumento);
}

std::string TevtContProcDorva::GerarXML_eSocial_1_2() {
    return MontaXML(TVersaoLayout::tvl_eSocial_1_2);
}

std::string TevtContProcDorva::GerarXML_eSocial_1_3() {
    return MontaXML(TVersaoLayout::tvl_eSocial_1_3);
}

namespace {

// The detail rows of the claim's payment month, and the deduction per dependant of the
// income-tax table row in force in it.
struct TDetalhesPagamento {
    std::vector<TLinha> Pagamentos, Bases, CR, IRRF, RRA, Pensao, Adv, Dep;
    Currency Deducao;
};

// Reads everything MontaXML needs in one pass, each detail table restricted to the same company,
// claim and month; later functions match rows by worker and code alone because of this. The sort
// orders carry through to the order of the XML elements.
TDetalhesPagamento LeDetalhes(int prEmpresa, int prChave, int prMes) {
    const std::vector<Variant> wPgto{Variant(prEmpresa), Variant(prChave), Variant(prMes)};
    const std::string wOnde = " where BDCODEMP = ? and BDCHAVE = ? and BDREFPGTO = ?";
    TDetalhesPagamento d;
    d.Pagamentos = Linhas("select BDCPF from KRH_TENCARGOS_RT_TRAB" + wOnde + " order by BDSEQ", wPgto);
    d.Bases = Linhas("select * from KRH_EMP_BASES_TENCARGOS_RT" + wOnde + " order by BDCPF, BDREFBASE", wPgto);
    d.CR = Linhas("select * from KRH_EMP_CR_TENCARGOS_RT" + wOnde + " order by BDCPF, BDREFBASE, BDCODCR", wPgto);
    d.IRRF = Linhas("select * from KRH_EMP_IRRF_TENCARGOS_RT" + wOnde + " order by BDCPF, BDCODCR", wPgto);
    d.RRA = Linhas("select * from KRH_EMP_RRA_TENCARGOS_RT" + wOnde, wPgto);
    d.Pensao = Linhas("select * from KRH_EMP_PENSAO_TENCARGOS_RT" + wOnde + " order by BDCPF, BDCODCR, BDSEQ", wPgto);
    d.Adv = Linhas("select * from KRH_EMP_ADV_TENCARGOS_RT" + wOnde + " order by BDCPF, BDCODCR, BDSEQ", wPgto);
    d.Dep = Linhas("select * from KRH_EMP_DEP_TENCARGOS_RT" + wOnde + " order by BDCPF, BDCODCR, BDSEQ", wPgto);
    TSQLMGRPool q;
    q->CommandText("select BDVALDEPIR from KRHF_TABELAS_TIRDADOS where BDREFIR = " +
                       RefEmVigorSQL("KRHF_TABELAS_TIRDADOS", "T", "BDREFIR", "1 = 1", IntSQL(prMes)),
                   eaNone);
    // Without a tax table row in force the deduction stays zero, and PreencheDeducoes then writes
    // its entries with that zero value.
    if (!q->IsEmpty()) d.Deducao = q->FN("BDVALDEPIR").AsCurrency();
    return d;
}

// The rows of an income-tax row: the same five key values (the CPF as stored).
template <class TFazer>
void DoImposto(const std::vector<TLinha>& prRows, const TLinha& prIR, TFazer prFazer) {
    for (const TLinha& l : prRows)
        if (l.S("BDCPF") == prIR.S("BDCPF") && l.I("BDCODCR") == prIR.I("BDCODCR")) prFazer(l);
}

// The worker's bases with their contributions, each once.
void PreencheBases(TXMLNoeSocial* wTrab, const std::string& wCpf, const TDetalhesPagamento& d,
                   std::set<std::string>& wBasesPostas, std::set<std::string>& wCRPostos) {
    for (const TLinha& b : d.Bases) {
        if (Digitos(b.S("BDCPF")) != wCpf) continue;
        const std::string wChaveBase = wCpf + "." + std::to_string(b.I("BDREFBASE"));
        // The insert doubles as the test: a second row with the same worker and base month fails
        // to enter the set and is skipped, together with its contributions.
        if (!wBasesPostas.insert(wChaveBase).second) continue;
        TXMLNoeSocial* wCalc = wTrab->Add("calcTrib");
        wCalc->Set("perRef", GetCompetenciaToStringeSocial(b.I("BDREFBASE")));
        wCalc->Set("vrBcCpMensal", D1(b.C("BDBASEINSS")));
        wCalc->Set("vrBcCp13", D1(b.C("BDBASEINSS13")));
        for (const TLinha& r : d.CR) {
            if (Digitos(r.S("BDCPF")) != wCpf || r.I("BDREFBASE") != b.I("BDREFBASE")) continue;
            // The key extends the base key with the internal code, giving for base 5 and code 2
            // the ending ".5:2". It uses BDCODCR, while the value sent as tpCR is
            // BDCODRECEITAESOC.
            if (!wCRPostos.insert(wChaveBase + ":" + std::to_string(r.I("BDCODCR"))).second) continue;
            TXMLNoeSocial* wContrib = wCalc->Add("infoCRContrib");
            wContrib->SetInteiro("tpCR", r.I("BDCODRECEITAESOC"));
            wContrib->Set("vrCR", D1(r.C("BDVALORCR")));
        }
    }
}

// The accumulated income (RRA) of an income-tax row of code 2: its lawyers and costs, and the
// alimony.
void PreencheRRA(TXMLNoeSocial* wCR13, const TLinha& ir, const TDetalhesPagamento& d) {
    DoImposto(d.RRA, ir, [&](const TLinha& rra) {
        TXMLNoeSocial* wRRA13 = wCR13->Grupo("infoRRA");
        wRRA13->Set("descRRA", rra.S("BDDESCRRA"));
        wRRA13->Set("qtdMesesRRA", Meses(rra.F("BDQTDMESESRRA")));
        Currency wTotalAdv;
        // The lawyers are summed before any expense is written, because the total decides whether
        // despProcJud is needed at all.
        DoImposto(d.Adv, ir, [&](const TLinha& a) { wTotalAdv = wTotalAdv + a.C("BDVALORPAGOADVOGADO"); });
        if (rra.C("BDTOTALDESPJUDICIAL") > Currency())
            wRRA13->Grupo("despProcJud")->Set("vlrDespCustas", GetValorToStringeSocial(rra.C("BDTOTALDESPJUDICIAL")));
        if (wTotalAdv > Currency()) {
            TXMLNoeSocial* wDesp = wRRA13->Grupo("despProcJud");
            // Lawyers' fees are accompanied by a costs field even when there are no costs. With
            // costs 0 and two lawyers at 300 and 200, the group gets costs of zero and fees of
            // 500; with costs 150 and no lawyers, it gets the costs alone.
            if (!wDesp->Existe("vlrDespCustas")) wDesp->Set("vlrDespCustas", GetValorToStringeSocial(Currency()));
            wDesp->Set("vlrDespAdvogados", GetValorToStringeSocial(wTotalAdv));
        }
        // Every lawyer with a document is sent.
        DoImposto(d.Adv, ir, [&](const TLinha& a) {
            const std::string wDoc = Digitos(a.S("BDCPFADVOGADO"));
            if (wDoc.empty()) return;
            TXMLNoeSocial* wIde = wRRA13->Add("ideAdv");
            // A document longer than 11 digits is a CNPJ (14 digits) and takes type 1; otherwise
            // it is treated as a CPF, type 2.
            wIde->Set("tpInsc", wDoc.size() > 11 ? "1" : "2");
            wIde->Set("nrInsc", wDoc);
            wIde->Set("vlrAdv", GetValorToStringeSocial(a.C("BDVALORPAGOADVOGADO")));
        });
    });
    DoImposto(d.Pensao, ir, [&](const TLinha& p) {
        TXMLNoeSocial* wPen = wCR13->Add("penAlim");
        wPen->Set("tpRend", "18");
        wPen->Set("cpfDep", Digitos(p.S("BDCPFBENEFPENSAO")));
        wPen->Set("vlrPensao", GetValorToStringeSocial(p.C("BDVALORPENSAOMENSAL")));
    });
}

// The dependants' deductions and the alimony, monthly and of the 13th salary, of an income-tax
// row of another code.
void PreencheDeducoes(TXMLNoeSocial* wCR13, const TLinha& ir, const TDetalhesPagamento& d) {
    DoImposto(d.Dep, ir, [&](const TLinha& wDep) {
        // A dependant yields up to two deductions, one per kind of income the tax row really has.
        // With monthly income 1000 and a 13th of zero, only the entry of type 11 is written. Both
        // kinds carry the same amount from the tax table.
        for (const auto& [wTpRend, wTem] : {std::pair{"11", ir.C("BDIRRFMENSAL") > Currency()},
                                            std::pair{"12", ir.C("BDIRRFDECIMOTERC") > Currency()}}) {
            if (!wTem) continue;
            TXMLNoeSocial* wDed = wCR13->Add("dedDepen");
            wDed->Set("tpRend", wTpRend);
            wDed->Set("cpfDep", Digitos(wDep.S("BDCPFDEPENDENTE")));
            wDed->Set("vlrDeducao", GetValorToStringeSocial(d.Deducao));
        }
    });
    DoImposto(d.Pensao, ir, [&](const TLinha& p) {
        // Here the alimony row's own amounts decide, not the income of the tax row: 400 monthly
        // and 0 for the 13th produce a single penAlim of type 11.
        for (const auto& [wTpRend, wValor] :
             {std::pair{"11", p.C("BDVALORPENSAOMENSAL")}, std::pair{"12", p.C("BDVALORPENSAO13")}}) {
            if (!(wValor > Currency())) continue;
            TXMLNoeSocial* wPen = wCR13->Add("penAlim");
            wPen->Set("tpRend", wTpRend);
            wPen->Set("cpfDep", Digitos(p.S("BDCPFBENEFPENSAO")));
            wPen->Set("vlrPensao", GetValorToStringeSocial(wValor));
        }
    });
}

// An income-tax row of the worker (infoCRIRRF with its infoIR and what its code carries).
void PreencheIRRF(TXMLNoeSocial* wTrab, const TLinha& ir, bool w13, const TDetalhesPagamento& d) {
    const int x = ir.I("BDCODCR");
    TXMLNoeSocial* wCR13 = wTrab->Add("infoCRIRRF");
    wCR13->SetInteiro("tpCR", ir.I("BDCODRECEITAESOC"));
    wCR13->Set("vrCR", D1(ir.C("BDVALORIRRF")));
    if (w13 && ir.C("BDVALORIRRF13") > Currency()) wCR13->Set("vrCR13", D1(ir.C("BDVALORIRRF13")));
    TXMLNoeSocial* wIR = wCR13->Grupo("infoIR");
    wIR->Set("vrRendTrib", GetValorToStringeSocial(ir.C("BDIRRFMENSAL")));
    if (x != 2) wIR->Set("vrRendTrib13", GetValorToStringeSocial(ir.C("BDIRRFDECIMOTERC")));
    wIR->Set("vrJurosMora", GetValorToStringeSocial(ir.C("BDJUROSMORA")));
    if (w13) wIR->Set("vrJurosMora13", GetValorToStringeSocial(ir.C("BDJUROSMORA13")));
    // Exempt income is left out only for code 2 in layout 1.3; in layout 1.2 it is written for
    // code 2 as well. Its description follows only when the amount is above zero.
    if (!w13 || x != 2) {
        wIR->Set("vrRendIsenNTrib", GetValorToStringeSocial(ir.C("BDRENDNAPTRIBUT")));
        if (ir.C("BDRENDNAPTRIBUT") > Currency()) wIR->Set("descIsenNTrib", ir.S("BDDESCRENDNAOTRIBUT"));
    }
    wIR->Set("vrPrevOficial", GetValorToStringeSocial(ir.C("BDPREVIDENCIAOFICIAL")));
    if (w13) wIR->Set("vrPrevOficial13", GetValorToStringeSocial(ir.C("BDPREVIDENCIAOFICIAL13")));
    if (x == 2)
        PreencheRRA(wCR13, ir, d);
    else
        PreencheDeducoes(wCR13, ir, d);
}

// The payment row's dependants, then the alimony beneficiaries not among them, once each.
void PreencheDependentes(TXMLNoeSocial* wTrab, const std::string& wCpf, const TLinha& wPag,
                         const std::vector<std::pair<std::string, TXMLNoeSocial*>>& wIdeTrab,
                         const TDetalhesPagamento& d) {
    // The set starts from what earlier payment rows of this worker already put into the node.
    // Existe is asked first so that merely looking does not call Grupo for a worker with no
    // dependants.
    std::set<std::string> wListados;
    for (auto& [c, n] : wIdeTrab)
        if (c == wCpf && n->Existe("infoIRComplem"))
            for (int k = 0; k < n->Grupo("infoIRComplem")->Count("infoDep"); ++k)
                wListados.insert(n->Grupo("infoIRComplem")->Item("infoDep", k)->Get("cpfDep"));
    for (const TLinha& wDep : d.Dep) {
        if (wDep.S("BDCPF") != wPag.S("BDCPF")) continue;
        const std::string wCpfDep = Digitos(wDep.S("BDCPFDEPENDENTE"));
        // The dependants table holds rows per income-tax code, so the same person can come back
        // under another code; the set keeps the first row.
        if (!wListados.insert(wCpfDep).second) continue;
        TXMLNoeSocial* wInfo = wTrab->Grupo("infoIRComplem")->Add("infoDep");
        wInfo->Set("cpfDep", wCpfDep);
        wInfo->Set("dtNascto", GetDataToString(wDep.D("BDDTANASCIMENTO")));
        wInfo->Set("nome", wDep.S("BDNOMEDEPENDENTE"));
        wInfo->Set("depIRRF", "S");
        wInfo->Set("tpDep", TipoDependente(wDep.I("BDGRAUPARENTESCO")));
        // Degree 99 is the one that needs a written description; the other degrees are told by
        // their code alone.
        if (wDep.I("BDGRAUPARENTESCO") == 99) wInfo->Set("descrDep", wDep.S("BDDESCRICAO"));
    }
    for (const TLinha& p : d.Pensao) {
        if (p.S("BDCPF") != wPag.S("BDCPF")) continue;
        const std::string wCpfBen = Digitos(p.S("BDCPFBENEFPENSAO"));
        if (!wListados.insert(wCpfBen).second) continue;
        TXMLNoeSocial* wInfo = wTrab->Grupo("infoIRComplem")->Add("infoDep");
        wInfo->Set("cpfDep", wCpfBen);
        wInfo->Set("dtNascto", GetDataToString(p.D("BDDATANASCIMENTO")));
        wInfo->Set("nome", p.S("BDNOMEBENEFPENSAO"));
    }
}

}  // namespace

// Both layouts are built here and differ only through prLayout and w13. The payment fields must
// already have been loaded by CarregaPagamento, which SetSQLEmpregador calls.
std::string TevtContProcDorva::MontaXML(TVersaoLayout prLayout) {
    const bool w13 = prLayout == TVersaoLayout::tvl_eSocial_1_3;
    const int wMes = GetRefEvento();
    const TDetalhesPagamento d = LeDetalhes(FCodigoEmpresa, FChaveProcRT, wMes);

    auto wDoc = NovoDocumentoeSocial("evtContProc", prLayout);
    TXMLNoeSocial* wEvt = wDoc->GetEvento();
    PreencheCabecalho(*this, *wEvt, *wEvt->Grupo("ideEvento"), *wEvt->Grupo("ideEmpregador"), true);
    TXMLNoeSocial* wProc = wEvt->Grupo("ideProc");
    wProc->Set("nrProcTrab", Digitos(FNumeroPagamento));
    wProc->Set("perApurPgto", GetCompetenciaToStringeSocial(wMes));
    if (!Trim(FObsPagamento).empty()) wProc->Set("obs", FObsPagamento);

    // These sets live for the whole document and hold keys that begin with the worker's CPF, so
    // one worker's entries do not block another's.
    std::set<std::string> wTrabalhadores, wBasesPostas, wCRPostos, wIRPostos;
    std::vector<std::pair<std::string, TXMLNoeSocial*>> wIdeTrab;
    for (const TLinha& wPag : d.Pagamentos) {
        const std::string wCpf = Digitos(wPag.S("BDCPF"));
        TXMLNoeSocial* wTrab = nullptr;
        // A repeated worker reuses the node created for the first row. For payment rows of workers
        // A, B and A, two ideTrab nodes result, and the third row goes back to A's.
        for (auto& [c, n] : wIdeTrab)
            if (c == wCpf) wTrab = n;
        // Bases and income tax are written on the worker's first row only, as they are looked up
        // by CPF digits and so already cover all of that worker's rows.
        if (wTrabalhadores.insert(wCpf).second) {
            wTrab = wEvt->Add("ideTrab");
            wIdeTrab.emplace_back(wCpf, wTrab);
            wTrab->Set("cpfTrab", wCpf);
            PreencheBases(wTrab, wCpf, d, wBasesPostas, wCRPostos);
            for (const TLinha& ir : d.IRRF) {
                if (Digitos(ir.S("BDCPF")) != wCpf ||
                    !wIRPostos.insert(wCpf + "." + std::to_string(ir.I("BDCODCR"))).second)
                    continue;
                PreencheIRRF(wTrab, ir, w13, d);
            }
        }
        // Stays outside the block above because it matches the CPF as stored in the payment row: a
        // later row with the same digits written differently can still bring dependants of its
        // own.
        PreencheDependentes(wTrab, wCpf, wPag, wIdeTrab, d);
    }
    return wDoc->GetXMLComDeclaracao();
}
