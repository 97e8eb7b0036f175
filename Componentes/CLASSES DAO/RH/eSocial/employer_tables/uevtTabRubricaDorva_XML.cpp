// The S-1010 document (evtTabRubrica) in layouts S-1.2 and S-1.3, and the suppression of an
// inclusion whose content equals the pay item's last stored document.
#include "ModuloEnlace/uFormatadoresSQL.h"
#include "ModuloEnlace/uZipBlob.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDReSocial2PackagesComponents/Uevttabrubrica_1_2.h"
#include "QDReSocialPackagesComponents/Uevttabrubrica_1_3.h"
#include "VCL/SysUtils.h"
#include "uArquivoEventos.h"
#include "uFragmentosSQL.h"
#include "uStatusEventoeSocial.h"
#include "uevtPadraoQDR_Cabecalho.h"
#include "uevtTabRubricaDorva.h"

namespace {

// "YYYY-MM" of a YYYYMM text or number.
std::string MesFormatado(int prRef) {
    // A six-digit month is split after the year, so 202403 gives "2024-03". Any other length is
    // returned as it is, so 0 gives "0" and not an empty text.
    const std::string w = IntToStr(prRef);
    return w.size() == 6 ? w.substr(0, 4) + "-" + w.substr(4, 2) : w;
}

// What the comparison looks at: the body after the employer, an alteration read as an
// inclusion, and the first start of validity left out.
std::string Normaliza(std::string prXML, bool prCortaFim) {
    if (prXML.empty()) return prXML;
    // Everything up to the end of the first closing employer tag is dropped, so differences in the
    // event header cannot make two equal pay items look different. Without that tag the text is
    // compared from its start.
    const std::string cEmpregador = "</ideEmpregador>";
    size_t p = prXML.find(cEmpregador);
    if (p != std::string::npos) prXML.erase(0, p + cEmpregador.size());
    // Only the stored document is cut after its closing root tag; the fresh one is compared whole.
    if (prCortaFim) {
        const std::string cFim = "</eSocial>";
        p = prXML.find(cFim);
        if (p != std::string::npos) prXML.erase(p + cFim.size());
    }
    prXML = StrTran(prXML, "<alteracao>", "<inclusao>");
    prXML = StrTran(prXML, "</alteracao>", "</inclusao>");
    const std::string cIni = "<iniValid>", cIniFim = "</iniValid>";
    p = prXML.find(cIni);
    // Only the value and closing tag of the first start go: "<iniValid>2024-01</iniValid>" becomes
    // "<iniValid>". A later one, such as the start inside a new validity, stays and still counts
    // as a difference.
    if (p != std::string::npos) {
        const size_t q = prXML.find(cIniFim, p);
        if (q != std::string::npos) prXML.erase(p + cIni.size(), q + cIniFim.size() - (p + cIni.size()));
    }
    return prXML;
}

}  // namespace

// The result is the latest of three months: the event's, the start of the company's activity and
// the start of its tables. With event 202301, activity 201905 and tables 202306 it is "2023-06". A
// date that is not filled in counts as 0 and so sets no lower limit.
std::string TevtTabRubricaDorva::IniValidFormatado() {
    int wRef = GetRefEvento();
    const int wAtividade =
        FDadosEmpresa->BDDATAINIATIVEMP > 0 ? TDateTime_QDR::GetAnoMes(FDadosEmpresa->BDDATAINIATIVEMP) : 0;
    const int wTabelas =
        FDadosEmpresa->BDDATAINITABELA > 0 ? TDateTime_QDR::GetAnoMes(FDadosEmpresa->BDDATAINITABELA) : 0;
    if (wRef < wAtividade || wRef < wTabelas) wRef = std::max(wAtividade, wTabelas);
    return MesFormatado(wRef);
}

// Both layouts are filled by this one template. An exclusion returns early with the key alone;
// otherwise wRub and wDados point into either the alteration or the inclusion, and the data after
// that branch is written once for both.
template <class TDocumento>
std::string TevtTabRubricaDorva::MontaDocumento(TDocumento& prDoc, bool prLayout13) {
    // The flag is cleared on each build, because only an inclusion with an end month sets it again
    // further down.
    SetNovaValidadeInclusao(false);
    if (wSQLInfoProcessos) wSQLInfoProcessos->First();
    auto* wEvt = prDoc.Get_EvtTabRubrica();
    PreencheCabecalho(*this, *wEvt);
    auto* wInfo = wEvt->Get_InfoRubrica();

    const std::string wRefEvento = MesFormatado(GetRefEvento());
    if (FDelete) {
        auto* wRub = wInfo->Get_Exclusao()->Get_IdeRubrica();
        wRub->Set_CodRubr(FCodRubr);
        wRub->Set_IdeTabRubr(FIdeTabRubr);
        // An exclusion names the period by the event month itself, without the lower limits that
        // IniValidFormatado applies.
        wRub->Set_IniValid(wRefEvento);
        if (!FRefFimExclusao.empty()) wRub->Set_FimValid(MesFormatado(StrToIntDef(FRefFimExclusao, 0)));
        return prDoc.GetXMLComDeclaracao();
    }

    const bool wAlteracao = FEventoVincAtual != nullptr && FEventoVincAtual->BDRETALT;
    // The pointer types are taken from the inclusion groups, so the alteration groups of each
    // layout must be assignable to them for the template to compile.
    decltype(wInfo->Get_Inclusao()->Get_IdeRubrica()) wRub = nullptr;
    decltype(wInfo->Get_Inclusao()->Get_DadosRubrica()) wDados = nullptr;
    if (wAlteracao) {
        auto* wAlt = wInfo->Get_Alteracao();
        wRub = wAlt->Get_IdeRubrica();
        wDados = wAlt->Get_DadosRubrica();
        wRub->Set_CodRubr(FCodRubr);
        wRub->Set_IdeTabRubr(FIdeTabRubr);
        wRub->Set_IniValid(IniValidFormatado());
        const std::string wFim = GetRefFimValidadeTabelas(FCodVerba);
        if (!wFim.empty()) wRub->Set_FimValid(wFim);
        // In an alteration the new period is a group of its own, from the event month to the given
        // end, while the key above keeps the old period.
        if (FNovaValidadeRefFim > 0) {
            auto* wNova = wAlt->Get_NovaValidade();
            wNova->Set_IniValid(wRefEvento);
            wNova->Set_FimValid(MesFormatado(FNovaValidadeRefFim));
        }
    } else {
        auto* wInc = wInfo->Get_Inclusao();
        wRub = wInc->Get_IdeRubrica();
        wDados = wInc->Get_DadosRubrica();
        wRub->Set_CodRubr(FCodRubr);
        wRub->Set_IdeTabRubr(FIdeTabRubr);
        wRub->Set_IniValid(IniValidFormatado());
        // The month is read back from the document, "2023-06" giving 202306, so FRefIni holds the
        // start after the lower limits and not the raw event month.
        FRefIni = StrToIntDef(StrTran(wRub->Get_IniValid(), "-", ""), 0);
        if (FNovaValidadeRefFim > 0) {
            // An inclusion has no new-validity group, so the end month goes straight into the key.
            wRub->Set_FimValid(MesFormatado(FNovaValidadeRefFim));
            SetNovaValidadeInclusao(true);
        }
    }

    wDados->Set_DscRubr(FDscRubr);
    wDados->Set_NatRubr(FNatRubr);
    wDados->Set_TpRubr(FTpRubr);
    wDados->Set_CodIncCP(FCodIncCP);
    wDados->Set_CodIncIRRF(StrToIntDef(FCodIncIRRF, 0));
    wDados->Set_CodIncFGTS(FCodIncFGTS);
    if (!FCodIncCPRP.empty()) wDados->Set_CodIncCPRP(FCodIncCPRP);
    // The setter is tested at compile time, so a layout whose data class lacks it still builds
    // from this template. Empty and "00" leave the element out.
    if constexpr (requires { wDados->Set_CodIncPisPasep(std::string()); }) {
        if (prLayout13 && !FCodIncPIS.empty() && FCodIncPIS != "00") wDados->Set_CodIncPisPasep(FCodIncPIS);
    }

    if (GetEmpresaGrupo4()) {
        // The company's own setting wins while the item's flag is unchanged and the legal nature
        // lies between 1000 and 1999. Otherwise the item's value is written, but a regeneration
        // writes it only if GetTetoRemunRub finds a stored one; that call also loads it into
        // TetoRemunRubrica, which is read next.
        if (!FMudouTetoRemunRubrica && FTetoRemun > 0 && FDadosEmpresa->BDCODNATJUR / 1000 == 1)
            wDados->Set_TetoRemun(FTetoRemun == 1 ? "S" : "N");
        else if (!FRegerandoEvento)
            wDados->Set_TetoRemun(TetoRemunRubrica());
        else if (!GetTetoRemunRub().empty())
            wDados->Set_TetoRemun(TetoRemunRubrica());
    }

    if (wSQLInfoProcessos && wSQLInfoProcessos->Active()) {
        TSQLMGR* p = wSQLInfoProcessos.get();
        auto wObjeto = [p] { return p->FN("BDCODOBJ").AsInteger(); };
        auto wNumero = [p] { return SemPontuacao(p->FN("BDNROPROCESSO").AsString()); };
        // The published schema requires codSusp in every social-security and income-tax group.
        auto wCodSusp = [p] { return static_cast<int64_t>(p->FN("BDCODITEMPROC").AsLargeInt()); };
        // The three loops share one cursor and each stops at the first row of another kind, so the
        // rows must come sorted by BDCODOBJ. In the order 3, 1 the row with 1 would never be
        // written.
        p->First();
        while (!p->Eof() && wObjeto() < 1) p->Next();
        for (; !p->Eof() && (wObjeto() == 1 || wObjeto() == 2); p->Next()) {
            auto* g = wDados->Get_IdeProcessoCP()->Add();
            g->Set_TpProc(p->FN("BDTIPOPROCESSO").AsInteger());
            g->Set_NrProc(wNumero());
            // Each process carries the extent of its own decision, in an alteration too.
            g->Set_ExtDecisao(p->FN("BDEXTSENTENCA").AsInteger());
            g->Set_CodSusp(wCodSusp());
        }
        for (; !p->Eof() && wObjeto() == 3; p->Next()) {
            auto* g = wDados->Get_IdeProcessoIRRF()->Add();
            g->Set_NrProc(wNumero());
            g->Set_CodSusp(wCodSusp());
        }
        for (; !p->Eof() && wObjeto() == 4; p->Next()) wDados->Get_IdeProcessoFGTS()->Add()->Set_NrProc(wNumero());
        p->First();
    }
    return prDoc.GetXMLComDeclaracao();
}

std::string TevtTabRubricaDorva::GerarXML_eSocial_1_2() {
    auto wDoc = Uevttabrubrica_1_2::NeweSocial();
    return MontaDocumento(*wDoc, false);
}

std::string TevtTabRubricaDorva::GerarXML_eSocial_1_3() {
    auto wDoc = Uevttabrubrica_1_3::NeweSocial();
    return MontaDocumento(*wDoc, true);
}

std::string TevtTabRubricaDorva::GerarXML() {
    const std::string wXML = TevtPadraoQDR::GerarXML();
    if (wXML.empty()) return wXML;
    // Alterations and manual events are returned without any comparison, even if nothing changed.
    if ((FEventoVincAtual != nullptr && FEventoVincAtual->BDRETALT) || IsEventoManual()) return wXML;

    std::string wAnterior;
    if (FExportacaoInicial) {
        // During the initial export the comparison uses the last document kept in memory. The key
        // joins company and item, and a change of key empties that document, so one item is never
        // measured against another.
        const std::string wChave = IntToStr(FDadosEmpresa->BDCODEMP) + "." + FCodRubr;
        if (wChave != FChaveControleRubricaInicial) FXMLREFAntInicial.clear();
        FChaveControleRubricaInicial = wChave;
        wAnterior = FXMLREFAntInicial;
    } else {
        ArquivoEventos::TFiltroEvento wEvento;
        wEvento.Empresa = FDadosEmpresa->BDCODEMP;
        wEvento.Tipo = taesS1010TabRubrica;
        wEvento.Status = {TStatusEvento::seRetido,    TStatusEvento::seAEnviar,     TStatusEvento::seEnviado,
                          TStatusEvento::seIntegrado, TStatusEvento::seSelecionado, TStatusEvento::seAExcluir};
        wEvento.RefAte = GetRefEvento();
        wEvento.Colunas = {{"BDCODVER", Variant(FCodVerba)}};
        std::string wDocumento;
        if (ArquivoEventos::DocumentoEmVigor(wEvento, wDocumento)) wAnterior = UnZipBlob(wDocumento);
    }
    // An empty result tells the caller that there is nothing new to send. The remembered document
    // is replaced only when one is returned.
    if (!wAnterior.empty() && Normaliza(wAnterior, true) == Normaliza(wXML, false)) return "";
    FXMLREFAntInicial = wXML;
    return wXML;
}

std::string TevtTabRubricaDorva::GetTetoRemunRub() {
    ArquivoEventos::TFiltroEvento f;
    f.Empresa = FCodigoEmpresa;
    f.Tipo = taesS1010TabRubrica;
    f.Status = {TStatusEvento::seAEnviar, TStatusEvento::seEnviado, TStatusEvento::seIntegrado,
                TStatusEvento::seAExcluir};
    f.Colunas = {{"BDCODVER", Variant(FCodVerba)}, {"BDREFARQ", Variant(GetRefEvento())}};
    f.Condicao = "EVT.BDTETOREMUNRUB is not null";
    const ArquivoEventos::TConsultaEvento c =
        ArquivoEventos::Consulta(f, "EVT.BDTETOREMUNRUB", "EVT.BDCODIGO desc", true);
    TSQLMGRPool q;
    q->CommandTextParams(c.Texto, c.Parametros, eaNone);
    if (q->IsEmpty()) return "";
    const std::string w = q->FN("BDTETOREMUNRUB").AsBoolean() ? "S" : "N";
    // The value and its changed flag are saved before the first overwrite only. A second call
    // would otherwise save the recovered value as if it were the earlier one.
    if (!FTetoRecuperado) {
        FTetoRecuperado = true;
        FTetoAntesRecuperar = TetoRemunRubrica();
        FMudouTetoAntesRecuperar = FMudouTetoRemunRubrica;
    }
    SetTetoRemunRubrica(w);
    return w;
}
