// Exclusion of the labour-court events (S-3500).
#include "uevtExclusaoProcRT.h"

#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "QDReSocial2PackagesComponents/Uevtexcproctrab_1_2.h"
#include "uArquivoEventos.h"
#include "uKRH_ESOCIAL_INCONFORMIDADESDBMGR.h"
#include "uStatusEventoeSocial.h"
#include "uTabelaEventoseSocial.h"

namespace {

// Selects archived labour-court rows and builds the S-3500 document that cancels each of them.
// Execute gathers rows by row code or by claim key, drops those of other kinds and passes the rest
// to the inherited TrataLinhas. The document builders are overrides of the S-3000 ones: the
// automatic one reads the claim from the row in FCodigoExcluido, the manual one takes it from its
// arguments. Both look the claim up with DadosProcesso and finish in Documento. The company and
// the claim key, or the row code, must be set before Execute.
int C(TTipoArquivoeSocial t) {
    return static_cast<int>(t);
}

// Whether a BDCODTIPO is of a kind the S-3500 excludes.
bool ExcluidoPeloS3500(int c) {
    // A code outside 0..cQuantidadeTiposArquivoeSocial-1 becomes taesNenhum here, so the
    // conversion is only called with a value in range.
    const TTipoArquivoeSocial t =
        c >= 0 && c < cQuantidadeTiposArquivoeSocial ? IntToTipoArquivoeSocial(c) : taesNenhum;
    // The event table decides which exclusion a kind takes, so no second list of kinds has to be
    // kept in step here.
    return TTabelaEventoseSocial::TipoDaExclusao(t) == taesS3500ExcProcTrab;
}

}  // namespace

TevtExclusaoProcRT::TevtExclusaoProcRT(TComponent* AOwner) : TevtExclusaoDorva(AOwner) {
    // Set after the base constructor has run, so this kind replaces whatever that constructor left
    // in the field.
    FTipoArquivoeSocial = taesS3500ExcProcTrab;
    FCodigoEmpresa = 0;
    FChaveProcRT = 0;
    // A null or empty value is stored as 0, which Execute reads as "no claim key given".
    PublishProperty(
        "ChaveProcRT", [this] { return Variant(FChaveProcRT); },
        [this](const Variant& v) { FChaveProcRT = v.IsNullOrEmpty() ? 0 : v.AsInteger(); });
    // A null or empty value means false, and a selection by claim key then looks for the S-2500.
    PublishProperty(
        "EhEvt_S2501", [this] { return Variant(FEhEvt_S2501); },
        [this](const Variant& v) { FEhEvt_S2501 = !v.IsNullOrEmpty() && v.AsBoolean(); });
    // The month is held as year * 100 + month, e.g. 202405 for May 2024, the same form the manual
    // builder computes.
    PublishProperty(
        "RefArquivoS2501", [this] { return Variant(FRefArquivoS2501); },
        [this](const Variant& v) { FRefArquivoS2501 = v.IsNullOrEmpty() ? 0 : v.AsInteger(); });
}

TevtPadraoQDR* TevtExclusaoProcRT::Criar(TComponent* prOwner) {
    return new TevtExclusaoProcRT(prOwner);
}

// Works in three steps: refuse or gate the call, collect candidate rows, then keep the kinds the
// S-3500 covers. Only the missing keys raise here; the other refusals are recorded through
// AddItem, so a caller has to look at Itens() after a normal return.
void TevtExclusaoProcRT::Execute(TTipoArquivoeSocial prTipoEvt) {
    (void)prTipoEvt;
    // The keys are needed only without a row code: with FCodigoEvento = 812 a claim key of 0
    // passes, while with FCodigoEvento = 0 it raises.
    if (FCodigoEvento <= 0 && (FCodigoEmpresa == 0 || FChaveProcRT == 0))
        throw Exception("Código da empresa e a chave RT não podem ser zero!");
    if (!GetEmpresaAtivaESocial()) {
        // The item carries row 0 because no row has been selected yet.
        AddItem(0, C(taesS2500ProcTrab), TAcaoExclusao::aeNaoFeito,
                "A empresa " + std::to_string(FCodigoEmpresa) + " não participa do eSocial: nada foi excluído.");
        return;
    }
    std::vector<TLinhaSelecionada> wLinhas;
    // The row code wins: when it is set, the claim key, the S-2501 mark and the payment month play
    // no part in the selection.
    if (FCodigoEvento > 0) {
        wLinhas = SelecionaPorCodigo(FCodigoEvento);
        // Only the selection by code reports an empty result; a claim key that matches no row adds
        // no item here.
        if (wLinhas.empty())
            AddItem(FCodigoEvento, C(taesS2500ProcTrab), TAcaoExclusao::aeNaoFeito,
                    "O evento de código " + std::to_string(FCodigoEvento) +
                        " não existe nesta empresa ou não está numa situação que se exclua.");
    } else {
        // Rows of the claim (and the S-2501's payment month) that no integrated S-3500 excluded.
        ArquivoEventos::TFiltroEvento f;
        f.Empresa = FCodigoEmpresa;
        // One run covers one kind: with FEhEvt_S2501 false, the claim's S-2501 rows are not
        // selected.
        f.Tipo = FEhEvt_S2501 ? taesS2501ValoresProcTrabahistas : taesS2500ProcTrab;
        f.Colunas = {{"BDCHAVEPROCRT", Variant(FChaveProcRT)}};
        // A claim may have an S-2501 for several payment months; without this column the filter
        // would take them all.
        if (FEhEvt_S2501) f.Colunas.emplace_back("BDREFARQ", Variant(FRefArquivoS2501));
        f.Status = {TStatusEvento::seAEnviar,     TStatusEvento::seEnviado,  TStatusEvento::seIntegrado,
                    TStatusEvento::seSelecionado, TStatusEvento::seAExcluir, TStatusEvento::seAguardandoCadastro};
        // A row whose S-3500 is stored but not yet integrated is still selected and is left for
        // TrataLinhas to judge. The alias "EVT" has to match the one used in the column list
        // below.
        f.Condicao = ArquivoEventos::SemExclusaoSQL("EVT", taesS3500ExcProcTrab, {TStatusEvento::seIntegrado});
        const ArquivoEventos::TConsultaEvento c =
            ArquivoEventos::Consulta(f, "EVT.BDCODIGO, EVT.BDSTATUS, EVT.BDEVENTOVINC, EVT.BDCODTIPO", "EVT.BDCODIGO");
        TSQLMGRPool q;
        q->CommandTextParams(c.Texto, c.Parametros, eaNone);
        // The braces fill TLinhaSelecionada in its declared order: Codigo, Status, EventoVinc,
        // Tipo. All four are int, so a swapped pair would compile without complaint.
        for (q->First(); !q->Eof(); q->Next())
            wLinhas.push_back({q->FN("BDCODIGO").AsInteger(), q->FN("BDSTATUS").AsInteger(),
                               q->FN("BDEVENTOVINC").AsInteger(), q->FN("BDCODTIPO").AsInteger()});
    }
    std::vector<TLinhaSelecionada> wProcessos;
    for (const TLinhaSelecionada& l : wLinhas) {
        // Matters above all for the selection by code, which can name a row of any kind; an S-2200
        // given by its code ends here with an item instead of an S-3500.
        if (!ExcluidoPeloS3500(l.Tipo)) {
            AddItem(l.Codigo, l.Tipo, TAcaoExclusao::aeNaoFeito,
                    "não é um evento de processo trabalhista (S-2500 ou S-2501): não se exclui pelo S-3500");
            continue;
        }
        wProcessos.push_back(l);
    }
    // A row still referred to keeps its status: its chain only gets the waiting text, as in
    // the S-3000 (no status 7 for an exclusion that was not built).
    TrataLinhas(wProcessos, taesS2500ProcTrab);
}

// Looks the claim up in one of two ways. An S-2501 needs a KRH_TENCARGOS_RT row for the payment
// month, so an existing claim without one in that month counts as not found. An S-2500 goes
// through the procedure by company and claim key alone, and prRefPgto is ignored.
TevtExclusaoProcRT::TDadosProcesso TevtExclusaoProcRT::DadosProcesso(int prCodEmp, int prChave, bool prS2501,
                                                                     int prRefPgto) {
    TDadosProcesso d;
    TSQLMGRPool q;
    if (prS2501)
        q->CommandTextParams(
            "select distinct B.BDNUMEROPROCESSO from KRH_TENCARGOS_RT T join KRH_EMP_TRECLAMATORIA R on R.BDCODEMP = "
            "T.BDCODEMP and R.BDCODRT = T.BDCHAVE join KRH_BASE_TRECLAMATORIA B on B.BDCODRT = T.BDCHAVE where "
            "T.BDCODEMP = ? and T.BDCHAVE = ? and T.BDREFPGTO = ?",
            {Variant(prCodEmp), Variant(prChave), Variant(prRefPgto)}, eaNone);
    else
        q->CommandTextParams("select BDNUMEROPROCESSO, BDCPFCOL from SP_KRH_RECLAMATORIA(?, ?)",
                             {Variant(prCodEmp), Variant(prChave)}, eaNone);
    // The untouched result has Encontrado false; callers test that flag, not empty strings.
    if (q->IsEmpty()) return d;
    d.Encontrado = true;
    d.NumeroProcesso = fSohNumeros(q->FN("BDNUMEROPROCESSO").AsString());
    // The S-2501 query returns no BDCPFCOL column, so the field may be read only on the other
    // branch.
    if (!prS2501) d.Cpf = SemPontuacao(q->FN("BDCPFCOL").AsString());
    return d;
}

// The common end of both builders: it does no lookup of the claim and takes the kind and month as
// given, so prDados must have been read with the same prS2501 and prRefPgto.
std::string TevtExclusaoProcRT::Documento(const std::string& prNrInscEmpresa, const std::string& prTpEvento,
                                          const std::string& prRecibo, const std::string& prBDCNPJ_SO,
                                          const std::string& prBDCODNATJUR, int prBDOPCAOESOCIAL,
                                          const TDadosProcesso& prDados, bool prS2501, int prRefPgto) {
    int wNatJur = 0;
    // A legal nature without usable digits becomes 0 and does not stop the document.
    if (!TryStrToInt(fSohNumeros(prBDCODNATJUR), wNatJur)) wNatJur = 0;
    auto wDoc = Uevtexcproctrab_1_2::NeweSocial();
    auto* e = wDoc->Get_EvtExcProcTrab();
    // The event Id and the NrInsc below are derived from the same registration, legal nature and
    // CNPJ; change the inputs of both together or the document will identify the employer in two
    // ways.
    e->Set_Id(GetIdEventoClass(prNrInscEmpresa, wNatJur, prBDCNPJ_SO));
    e->Get_IdeEvento()->Set_TpAmb(prBDOPCAOESOCIAL);
    e->Get_IdeEvento()->Set_ProcEmi(1);
    e->Get_IdeEvento()->Set_VerProc(TKRH_ESOCIAL_INCONFORMIDADESMGR::GetVersaoDorva());
    e->Get_IdeEmpregador()->Set_TpInsc(GetTipoInscricaoEmpregador(prNrInscEmpresa));
    e->Get_IdeEmpregador()->Set_NrInsc(GetInscricaoEmpregador(prNrInscEmpresa, wNatJur, prBDCNPJ_SO));
    auto* i = e->Get_InfoExclusao();
    i->Set_TpEvento(prTpEvento);
    i->Set_NrRecEvt(prRecibo);
    // The automatic builder returns before this point when the claim is missing, so only a manual
    // exclusion can arrive with Encontrado false; the process group is then not filled.
    if (prDados.Encontrado) {
        i->Get_IdeProcTrab()->Set_NrProcTrab(prDados.NumeroProcesso);
        // The two kinds identify the event differently: an S-2501 by its payment month, an S-2500
        // by the worker's CPF.
        if (prS2501)
            i->Get_IdeProcTrab()->Set_PerApurPgto(GetCompetenciaToStringeSocial(prRefPgto));
        else
            i->Get_IdeProcTrab()->Set_CpfTrab(prDados.Cpf);
    }
    return wDoc->GetXML();
}

// Depends on FCodigoExcluido already naming the row being excluded. An empty string means no
// document was built, and the reason has been added to the items.
std::string TevtExclusaoProcRT::GerarXML_eSocial_1_2(const std::string& prNrInscEmpresa,
                                                     const std::string& prGetTpEvento, const std::string& prNrRecibo,
                                                     const std::string& prBDCNPJ_SO, const std::string& prBDCODNATJUR,
                                                     const std::string& prBDCPFCOL, int prBDOPCAOESOCIAL,
                                                     int prBDCODTIPO, bool prBDAPURACAOANUAL) {
    (void)prBDCPFCOL;
    (void)prBDAPURACAOANUAL;
    // The claim and the payment month are the excluded row's own.
    int wChave = FChaveProcRT;
    // The object's properties are only a fallback: a run by row code may leave them at 0.
    int wRef = FRefArquivoS2501;
    {
        ArquivoEventos::TFiltroEvento f;
        f.Empresa = FCodigoEmpresa;
        f.Colunas = {{"BDCODIGO", Variant(FCodigoExcluido)}};
        const ArquivoEventos::TConsultaEvento c = ArquivoEventos::Consulta(f, "EVT.BDCHAVEPROCRT, EVT.BDREFARQ");
        TSQLMGRPool q;
        q->CommandTextParams(c.Texto, c.Parametros, eaNone);
        // A null or zero column keeps the fallback. With FChaveProcRT = 0 and a row holding claim
        // 57 and month 202405, the lookup uses 57 and 202405.
        if (q->FN("BDCHAVEPROCRT").AsInteger() > 0) wChave = q->FN("BDCHAVEPROCRT").AsInteger();
        if (q->FN("BDREFARQ").AsInteger() > 0) wRef = q->FN("BDREFARQ").AsInteger();
    }
    // Taken from the row's kind and not from FEhEvt_S2501, which a run by row code need not have
    // set.
    const bool wS2501 = prBDCODTIPO == C(taesS2501ValoresProcTrabahistas);
    const TDadosProcesso d = DadosProcesso(FCodigoEmpresa, wChave, wS2501, wRef);
    if (!d.Encontrado) {
        AddItem(FCodigoExcluido, prBDCODTIPO, TAcaoExclusao::aeNaoFeito,
                "o processo trabalhista (chave " + std::to_string(wChave) +
                    ") não foi encontrado: o S-3500 não foi "
                    "gerado");
        return "";
    }
    return Documento(prNrInscEmpresa, prGetTpEvento, prNrRecibo, prBDCNPJ_SO, prBDCODNATJUR, prBDOPCAOESOCIAL, d,
                     wS2501, wRef);
}

// Uses the company, claim key and month from the arguments, not the object's fields, so a manual
// exclusion does not depend on an earlier Execute or on its properties.
std::string TevtExclusaoProcRT::GerarXML_eSocial_1_2_Manual(TComponent* prOwner, const std::string& prNrInscEmpresa,
                                                            const std::string& prGetTpEvento,
                                                            const std::string& prRecibo, const std::string& prBDCNPJ_SO,
                                                            const std::string& prBDCODNATJUR, const std::string& prAno,
                                                            const std::string& prMes, int prCodigoEmpresa,
                                                            int prCodColaborador, int prBDOPCAOESOCIAL, int prBDCODTIPO,
                                                            int prReferencia, int prChaveProcRT) {
    (void)prOwner;
    (void)prCodColaborador;
    (void)prReferencia;
    const bool wS2501 = prBDCODTIPO == C(taesS2501ValoresProcTrabahistas);
    // Other kinds get the S-3000 document. The qualified call is needed: an unqualified one would
    // dispatch back to this override and recurse without end.
    if (!ExcluidoPeloS3500(prBDCODTIPO))
        return TevtExclusaoDorva::GerarXML_eSocial_1_2_Manual(
            prOwner, prNrInscEmpresa, prGetTpEvento, prRecibo, prBDCNPJ_SO, prBDCODNATJUR, prAno, prMes,
            prCodigoEmpresa, prCodColaborador, prBDOPCAOESOCIAL, prBDCODTIPO, prReferencia, prChaveProcRT);
    // The payment month is the one typed, not the host's current month.
    const int wRefPgto = StrToIntDef(prAno, 0) * 100 + StrToIntDef(prMes, 0);
    // "2024" and "05" give 2024 * 100 + 5 = 202405; text that is not a number counts as 0. The
    // month affects the lookup only for an S-2501.
    const TDadosProcesso d = DadosProcesso(prCodigoEmpresa, prChaveProcRT, wS2501, wRefPgto);
    return Documento(prNrInscEmpresa, prGetTpEvento, prRecibo, prBDCNPJ_SO, prBDCODNATJUR, prBDOPCAOESOCIAL, d, wS2501,
                     wRefPgto);
}
