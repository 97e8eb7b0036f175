// The admission document (evtAdmissao) in layouts S-1.2 and S-1.3: one program over the typed
// binding of each layout (Uevtadmissao_1_2, Uevtadmissao_1_3; S-1.3 adds matAnotJud), filled
// from the accessors. The side effects of an admission's document (the S-2190 refresh before
// it, the S-2205 of later dependants after it) run once per event, around the settled text.
#include <functional>

#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "QDReSocial2PackagesComponents/Uevtadmissao_1_2.h"
#include "QDReSocialPackagesComponents/Uevtadmissao_1_3.h"
#include "uevtAdmissaoDorva.h"
#include "uevtAdmissaoDorva_Interno.h"
#include "uevtAlteracoesDorva_Comum.h"
#include "uevtPadraoQDR_Cabecalho.h"

namespace {

std::string Digitos(const std::string& s) {
    return fSohNumeros(s);
}

// What the document reads of the generator besides its public accessors, and what the build
// tells back. Filled by MontaXML, whose lambdas reach the generator's own state.
struct TEntradaDocumento {
    // Filled at run time because the functions below are compiled for both layouts and cannot tell
    // from their types which one is being written.
    bool Layout13 = false;
    bool TemAprendiz = false;  // the apprenticeship query has the worker's row
    // These functions call back into the generator that created them, so the structure must not
    // outlive the MontaXML call that filled it.
    std::function<std::vector<std::string>()> Substituidos;
    std::function<void(std::string&, std::string&)> Horarios;  // night-work indicator, description
    bool DependenteFuturo = false;  // set when a dependant entering after the event's month was left out
};

// The end of a contract as the document states it (duracao).
struct TDuracao {
    int TpContr = 1;
    std::string DtTerm;
    std::string ClauAssec;
    std::string ObjDet;
};

template <class TContrato>
void GravaDuracao(TContrato& prContrato, const TDuracao& prDuracao) {
    // One text for the contract types of both layouts. An empty string leaves its element out,
    // which is how an indefinite contract ends up without dtTerm.
    auto* d = prContrato.Get_Duracao();
    d->Set_TpContr(prDuracao.TpContr);
    if (!prDuracao.DtTerm.empty()) d->Set_DtTerm(prDuracao.DtTerm);
    if (!prDuracao.ClauAssec.empty()) d->Set_ClauAssec(prDuracao.ClauAssec);
    if (!prDuracao.ObjDet.empty()) d->Set_ObjDet(prDuracao.ObjDet);
}

// False, with an error naming the birth date, for one before 01/01/1890: the published schema
// takes any date there, the eSocial does not. Such a date is negative (before 30/12/1899):
// left out, the schema would blame the element after it.
bool NascimentoAceito(TevtAdmissaoDorva& g) {
    const TDateTime wNascimento = g.GetDtNascto();
    // A zero date means none was given and is not refused here; the element is simply left out
    // later. The test compares with the limit itself, not with zero, because a valid birth on
    // 01/01/1890 is also a negative number.
    if (wNascimento == 0 || DateOf(wNascimento) >= EncodeDate(1890, 1, 1)) return true;
    if (g.Inconsistencia() != nullptr)
        g.Inconsistencia()->Add_Erro(g.ComplementoInconformidade(
            "O evento S-2200 não foi gerado: a data de nascimento do colaborador (" + DateToStr(wNascimento) +
            ") é anterior a 01/01/1890, que o eSocial não aceita. Corrija-a no cadastro e gere o evento novamente."));
    return false;
}

// ---- trabalhador: the worker's person ----

void PreencheEndereco(TevtAdmissaoDorva& g, auto& t) {
    // Only the address group that applies is asked for; within it, the optional elements are
    // written only when they have text.
    if (g.GetMoraExterior()) {
        auto* x = t.Get_Endereco()->Get_Exterior();
        x->Set_PaisResid(g.GetPaisResid());
        x->Set_DscLograd(g.GetDscLogradEXT());
        x->Set_NrLograd(g.GetNrLogradEXT());
        if (const std::string w = CortaUTF8(g.GetComplementoEXT(), 30); !w.empty()) x->Set_Complemento(w);
        if (const std::string w = g.GetBairroEXT(); !w.empty()) x->Set_Bairro(w);
        x->Set_NmCid(g.GetNmCidEXT());
        if (const std::string w = g.GetCodPostal(); !w.empty()) x->Set_CodPostal(w);
    } else {
        auto* b = t.Get_Endereco()->Get_Brasil();
        if (const std::string w = g.GetTpLogradBRA(); !w.empty()) b->Set_TpLograd(w);
        b->Set_DscLograd(g.GetDscLogradBRA());
        b->Set_NrLograd(g.GetNrLogradBRA());
        if (const std::string w = CortaUTF8(g.GetComplementoBRA(), 30); !w.empty()) b->Set_Complemento(w);
        if (const std::string w = g.GetBairroBRA(); !w.empty()) b->Set_Bairro(w);
        b->Set_Cep(g.GetCEPBRA());
        b->Set_CodMunic(g.GetCodMunicBRA());
        b->Set_Uf(g.GetUFBRA());
    }
}

// trabImig of a foreign worker and infoDeficiencia of one marked as disabled.
void PreencheImigranteDeficiencia(TevtAdmissaoDorva& g, auto& t) {
    if (g.GetPaisNac() != "105") {
        auto* im = t.Get_TrabImig();
        const TDateTime wAdm = DateOf(g.GetDtAdm());
        const int wAmb = g.GetTpAmb();
        // The start date depends on the environment: an admission on 01/08/2020 gets tmpResid when
        // tpAmb is 2 but not when it is 1, and from 19/07/2021 on both get it.
        if ((wAdm >= EncodeDate(2021, 7, 19) && wAmb == 1) || (wAdm >= EncodeDate(2020, 7, 19) && wAmb == 2))
            im->Set_TmpResid(g.GetTempoResidencia());
        im->Set_CondIng(g.GetCondicaoIngresso());
    }
    // Once the worker is marked, every indicator is written, including the negative ones; only the
    // remark may be missing.
    if (g.GetMarcadoDef()) {
        auto* df = t.Get_InfoDeficiencia();
        df->Set_DefFisica(g.GetDefFisica());
        df->Set_DefVisual(g.GetDefVisual());
        df->Set_DefAuditiva(g.GetDefAuditiva());
        df->Set_DefMental(g.GetDefMental());
        df->Set_DefIntelectual(g.GetDefIntelectual());
        df->Set_ReabReadap(g.GetReabReadap());
        df->Set_InfoCota(g.GetInfoCota());
        if (const std::string w = g.GetObservacao(); !w.empty()) df->Set_Observacao(w);
    }
}

// The dependants the event's month has; one entering later is left out and noted in prEntrada.
void PreencheDependentes(TevtAdmissaoDorva& g, auto& t, TEntradaDocumento& prEntrada) {
    TStringList* wDependentes = g.Dependentes();
    // The document may be built more than once for the same event. Without emptying the list
    // first, each rebuild would repeat the dependants.
    TevtPadraoQDR::ClearStringList(wDependentes);
    g.GetDependentes(wDependentes);
    TSQLMGR* wConsultaDep = g.ConsultaDependentes();
    for (int i = 0; i < wDependentes->Count(); ++i) {
        const auto* r = dynamic_cast<const TDependente*>(wDependentes->Objects(i));
        // SearchKey also moves the query to this dependant's row, which the entry date below is
        // read from. An entry of the list without a row is skipped.
        if (r == nullptr || !wConsultaDep->SearchKey("BDCODDPN", {Variant(r->FCodigoDependente)})) continue;
        const TField& wEntrada = wConsultaDep->FN("BDDATAENTREDPN");
        // No entry date counts as already present. With the event in 202403, an entry in 202404 is
        // left for the S-2205 and one in 202403 stays in the document.
        if (!wEntrada.IsNull() && TDateTime_QDR::GetAnoMes(wEntrada.AsDateTime()) > g.GetRefEvento()) {
            prEntrada.DependenteFuturo = true;
            continue;
        }
        auto* dep = t.Get_Dependente()->Add();
        dep->Set_TpDep(r->FTipo);
        dep->Set_NmDep(r->FNome);
        // Compared with zero for inequality because a birth before 30/12/1899 is a negative number
        // and still a date.
        if (r->FDataNascimento != 0) dep->Set_DtNascto(r->FDataNascimento);
        if (!r->FCPF.empty() && SemPontuacao(r->FCPF) != "00000000000") dep->Set_CpfDep(r->FCPF);
        dep->Set_DepIRRF(r->FDependenteIRRF);
        dep->Set_DepSF(r->FDependenteSF);
        dep->Set_IncTrab(r->FIncTrab);
        if (r->FTipo == "99" && !r->FDescricaoDependencia.empty()) dep->Set_DescrDep(r->FDescricaoDependencia);
    }
}

// The alternative phone and e-mail stand in for a missing main one; no contact, no group.
void PreencheContato(TevtAdmissaoDorva& g, auto& t) {
    std::string wFone, wEmail;
    // Area code and number are needed together: "(11)" and "40000000" give "1140000000", while a
    // number without its area code counts as missing and lets the alternative phone in.
    if (!g.GetDDDPrinc().empty() && !g.GetFonePrinc().empty()) wFone = Digitos(g.GetDDDPrinc()) + g.GetFonePrinc();
    if (wFone.empty() && !g.GetDDDAlternat().empty() && !g.GetFoneAlternat().empty())
        wFone = Digitos(g.GetDDDAlternat()) + g.GetFoneAlternat();
    wEmail = g.GetEmailPrinc();
    if (wEmail.empty()) wEmail = g.GetEmailAlternat();
    if (!wFone.empty()) t.Get_Contato()->Set_FonePrinc(wFone);
    if (!wEmail.empty()) t.Get_Contato()->Set_EmailPrinc(wEmail);
}

void PreencheTrabalhador(TevtAdmissaoDorva& g, auto& t, TEntradaDocumento& prEntrada) {
    t.Set_CpfTrab(g.GetCPFTrab());
    t.Set_NmTrab(g.GetNMTrab());
    t.Set_Sexo(g.GetSexo());
    t.Set_RacaCor(g.GetRacaCor());
    const int wEstCiv = g.GetEstCiv();
    // Any other value, such as 0 for a blank record, leaves the element out.
    if (wEstCiv >= 1 && wEstCiv <= 5) t.Set_EstCiv(wEstCiv);
    if (const std::string w = g.GetGrauInstr(); !w.empty()) t.Set_GrauInstr(w);
    if (const std::string w = g.GetNmSoc(); !w.empty()) t.Set_NmSoc(w);
    auto* nasc = t.Get_Nascimento();
    // Tested against zero and not for being positive, so births from 1890 to 1899, which are
    // negative numbers, are still written.
    if (g.GetDtNascto() != 0) nasc->Set_DtNascto(g.GetDtNascto());
    nasc->Set_PaisNascto(g.GetPaisNascto());
    nasc->Set_PaisNac(g.GetPaisNac());
    PreencheEndereco(g, t);
    PreencheImigranteDeficiencia(g, t);
    PreencheDependentes(g, t, prEntrada);
    PreencheContato(g, t);
}

// ---- vinculo: the regime of the contract ----

// trabTemporario of a temporary worker whose legal ground and justification are given.
void PreencheTemporario(TevtAdmissaoDorva& g, auto& cl, TEntradaDocumento& prEntrada) {
    const int wHip = g.GetHipLeg();
    const int wIncl = g.GetTpInclContr();
    // All the conditions must hold together; with only part of the data no group is started, so
    // the document never carries half of one.
    if ((wHip == 1 || wHip == 2) && !g.GetJustContr().empty() && wIncl >= 1 && wIncl <= 3) {
        auto* tt = cl.Get_TrabTemporario();
        tt->Set_HipLeg(wHip);
        tt->Set_JustContr(g.GetJustContr());
        if (g.GetTpInscTOM() != 0 && !g.GetNrInscTOM().empty()) {
            auto* ev = tt->Get_IdeEstabVinc();
            // The type is worked out from the number itself, so the two always agree; GetTpInscTOM
            // only tells whether there is such an establishment at all.
            ev->Set_TpInsc(GetTipoInscricaoEmpregador(g.GetNrInscTOM()));
            ev->Set_NrInsc(g.GetNrInscTOM());
        }
        // One entry per CPF of a replaced worker; an empty list adds none.
        for (const std::string& c : prEntrada.Substituidos()) tt->Get_IdeTrabSubstituido()->Add()->Set_CpfTrabSubst(c);
    }
}

// aprend of an apprentice; prNrInscEmpregador is the employer's nrInsc as the header wrote it.
void PreencheAprendiz(TevtAdmissaoDorva& g, auto& cl, TEntradaDocumento& prEntrada,
                      const std::string& prNrInscEmpregador) {
    if (g.isMenorAprendiz() && prEntrada.TemAprendiz) {
        auto* ap = cl.Get_Aprend();
        const int wInd = g.GetIndAprend();
        ap->Set_IndAprend(wInd);
        // The indicator decides which identification follows: 1 takes the qualifying entity's
        // CNPJ, 2 takes a type and number of its own, and any other value takes neither.
        if (wInd == 1) ap->Set_CnpjEntQual(g.GetCnpjEntQual());
        if (wInd == 2) {
            const int wTp = g.GetTpInscAprend();
            const std::string wNr = g.GetNrInscAprend();
            const std::string& wEmp = prNrInscEmpregador;
            ap->Set_TpInsc(wTp);
            // The number is left out where it would repeat the employer's. For type 1 the first 8
            // digits are compared: "12345678000100" under an employer written as "12345678" is
            // omitted. For type 2 it must differ from the worker's CPF and from the employer's
            // number, and the employer's general registration must be of type 1.
            if ((wTp == 1 && wNr.substr(0, 8) != wEmp) ||
                (wTp == 2 && wNr != g.GetCPFTrab() && GetTipoInscricaoEmpregador(g.GetNrInscGeral()) == 1 &&
                 wNr != wEmp))
                ap->Set_NrInsc(wNr);
        }
        if (const std::string w = g.GetCnpjPrat(); !w.empty()) ap->Set_CnpjPrat(w);
    }
}

void PreencheCeletista(TevtAdmissaoDorva& g, auto& v, TEntradaDocumento& prEntrada,
                       const std::string& prNrInscEmpregador) {
    auto* cl = v.Get_InfoRegimeTrab()->Get_InfoCeletista();
    // The date from a labour lawsuit replaces the registered admission only when there is a
    // lawsuit and its date is filled in; otherwise the registered one stands.
    const TDateTime wNova = g.GetTemProcessoRT() ? g.GetNovaDataAdmissaoRT() : 0;
    cl->Set_DtAdm(GetDataToString(wNova > 0 ? wNova : g.GetDtAdm()));
    cl->Set_TpAdmissao(g.GetTpAdmissao());
    cl->Set_IndAdmissao(g.GetIndAdmissao());
    if (g.GetTemProcessoRT()) cl->Set_NrProcTrab(Digitos(g.GetNumeroProcessoRT()));
    cl->Set_TpRegJor(g.GetTpRegJor());
    cl->Set_NatAtividade(g.GetNatAtividade());
    if (g.GetDtBase() != 0) cl->Set_DtBase(g.GetDtBase());
    cl->Set_CnpjSindCategProf(g.GetCNPJSindCategProf());
    // This is an ordinary run-time test, so the call is compiled for both bindings and both must
    // offer Set_MatAnotJud; the flag is what keeps the element out of S-1.2.
    if (prEntrada.Layout13 && !Trim(g.GetMatriculaRT()).empty()) cl->Set_MatAnotJud(g.GetMatriculaRT());
    if (g.DeveGerarFGTS()) cl->Get_FGTS()->Set_DtOpcFGTS(GetDataToString(g.GetdtOpcFGTS()));
    PreencheTemporario(g, *cl, prEntrada);
    PreencheAprendiz(g, *cl, prEntrada, prNrInscEmpregador);
}

void PreencheEstatutario(TevtAdmissaoDorva& g, auto& v) {
    auto* es = v.Get_InfoRegimeTrab()->Get_InfoEstatutario();
    es->Set_TpProv(g.GetTpProv());
    es->Set_DtExercicio(GetDataToString(g.GetDtExercicio()));
    // The pension plan, the ceiling and the allowance are written only under pension regime 2.
    if (g.GetTpRegPrev() == 2) {
        es->Set_TpPlanRP(g.GetTpPlanRP());
        es->Set_IndTetoRGPS(g.GetIndTetoRGPS());
        es->Set_IndAbonoPerm(g.GetIndAbonoPerm());
        const int p = g.GetTpProv();
        // The start of the allowance needs three things at once: the allowance itself, a worker
        // who is not part of the initial registration, and a form of provision 5, 8 or 10.
        if (g.GetIndAbonoPerm() == "S" && g.GetCadIni() == "N" && (p == 5 || p == 8 || p == 10))
            es->Set_DtIniAbono(GetDataToString(g.GetDtIniAbono()));
    }
}

// ---- infoContrato: job, pay, place and hours (the duration is MontaDuracao's) ----

void PreencheLocalTrabalho(TevtAdmissaoDorva& g, auto& ic) {
    TevtDadosEmpresa& wEmpresa = *g.Empresa();
    const std::string wNrGeral = g.GetNrInscGeral();
    const int wTpGeral = GetTipoInscricaoEmpregador(wNrGeral);
    const bool wCaepf = !SemPontuacao(wEmpresa.BDCAEPF).empty();
    // An employer registered under type 2 gets a general workplace only if it has a CAEPF, and the
    // group then goes out with type 3. Without one the group is left out.
    if (((wTpGeral == 1 || wTpGeral == 3 || wTpGeral == 4) && !wNrGeral.empty()) || (wTpGeral == 2 && wCaepf)) {
        auto* lg = ic.Get_LocalTrabalho()->Get_LocalTrabGeral();
        lg->Set_TpInsc(wCaepf ? 3 : wTpGeral);
        lg->Set_NrInsc(wNrGeral);
        if (const std::string w = g.GetDescComp(); !w.empty()) lg->Set_DescComp(w);
    }
    // This address is written in addition to the general workplace, not in place of it.
    if (g.GetCodCateg() == 106 && g.GetExisteTemporario()) {
        auto* dom = ic.Get_LocalTrabalho()->Get_LocalTempDom();
        if (const std::string w = g.GetTpLogradDOM(); !w.empty()) dom->Set_TpLograd(w);
        dom->Set_DscLograd(g.GetDscLogradDOM());
        dom->Set_NrLograd(g.GetNrLogradDOM());
        if (const std::string w = CortaUTF8(g.GetComplementoDOM(), 30); !w.empty()) dom->Set_Complemento(w);
        if (const std::string w = g.GetBairroDOM(); !w.empty()) dom->Set_Bairro(w);
        dom->Set_Cep(g.GetCEPDOM());
        dom->Set_CodMunic(g.GetCodMunicDOM());
        dom->Set_Uf(g.GetUFDOM());
    }
}

void PreencheContrato(TevtAdmissaoDorva& g, auto& ic, int prRegTrab, TEntradaDocumento& prEntrada) {
    ic.Set_NmCargo(g.GetDescTFuc());
    ic.Set_CBOCargo(TextoCBO(g.GetCodCBO()));
    if (prRegTrab == 2 && g.GetTpProv() == 2) {
        ic.Set_NmFuncao(g.GetDescTFucCargoComis());
        ic.Set_CBOFuncao(TextoCBO(g.GetCodCBOCargoComis()));
    }
    if (g.GetCadIni() == "N" && g.DeveGerarAcumCargo())
        if (const std::string w = g.GetAcumCargo(); !w.empty()) ic.Set_AcumCargo(w);
    ic.Set_CodCateg(g.GetCodCateg());
    if (prRegTrab != 2) {
        auto* r = ic.Get_Remuneracao();
        const int wUnd = g.GetUndSalFixo();
        // Unit 7 sends "0" as the fixed salary and always writes the description of the variable
        // pay, even an empty one. Unit 8 keeps its amount but goes out as unit 1.
        r->Set_VrSalFx(wUnd == 7 ? "0" : g.GetVrSalFx());
        r->Set_UndSalFixo(wUnd == 8 ? 1 : wUnd);
        const std::string wDsc = g.GetDscSalVar();
        if (!wDsc.empty() || wUnd == 7) r->Set_DscSalVar(wDsc);
    }
    PreencheLocalTrabalho(g, ic);
    // Contract hours are written only outside the statutory regime and for working-time regime 1;
    // within them, category 111 has no weekly hours.
    if (prRegTrab != 2 && g.GetTpRegJor() == 1) {
        auto* h = ic.Get_HorContratual();
        if (g.GetCodCateg() != 111) h->Set_QtdHrsSem(TextoHoras(g.GetQtdHrsSem()));
        h->Set_TpJornada(g.GetTpJornada());
        h->Set_TmpParc(g.GetTmpParc());
        std::string wNoturno, wDesc;
        // A single call fills both texts. An empty night indicator leaves its element out, but the
        // description is written in any case, cut to 999 characters.
        prEntrada.Horarios(wNoturno, wDesc);
        if (!wNoturno.empty()) h->Set_HorNoturno(wNoturno);
        h->Set_DscJorn(CortaUTF8(wDesc, 999));
    }
    if (const std::string w = g.GetNrProcJudAlva(); !w.empty()) ic.Get_AlvaraJudicial()->Set_NrProcJud(w);
    const std::string wObs = g.GetObsContrato();
    // Tabs, carriage returns and outer blanks are dropped only for the test, so a remark made of
    // nothing else is not sent; a real one goes out as it was typed.
    if (!Trim(StrTran(StrTran(wObs, "\t", ""), "\r", "")).empty()) ic.Get_Observacoes()->Add()->Set_Observacao(wObs);
    TStringList* wTreinamentos = g.Treinamentos();
    // Emptied for the same reason as the dependants' list: a rebuild would otherwise add each
    // training again.
    TevtPadraoQDR::ClearStringList(wTreinamentos);
    g.GetTreinamentos(wTreinamentos);
    for (int i = 0; i < wTreinamentos->Count(); ++i)
        ic.Get_TreiCap()->Add()->Set_CodTreiCap(StrToInt(wTreinamentos->Strings(i)));
}

// ---- vinculo: what came before the system's start (succession, leave, dismissal) ----

void PreencheAnteriores(TevtAdmissaoDorva& g, auto& v, int prRegTrab) {
    TevtDadosEmpresa& wEmpresa = *g.Empresa();
    const int wProv = g.GetTpProv();
    // A statutory worker has a succession group only for forms of provision 5 and 8. The former
    // employer and the transfer date are both required.
    if ((prRegTrab != 2 || wProv == 5 || wProv == 8) && !g.GetCNPJEmpregAnt().empty() && g.GetDtTransf() > 0) {
        auto* s = v.Get_SucessaoVinc();
        s->Set_TpInsc(GetTipoInscricaoEmpregador(g.GetCNPJEmpregAnt()));
        s->Set_NrInsc(g.GetCNPJEmpregAnt());
        if (const std::string w = g.GetMatricAnt(); !w.empty()) s->Set_MatricAnt(w);
        s->Set_DtTransf(g.GetDtTransf());
    }
    const TDateTime wInicio = DateOf(wEmpresa.BDDATAININAOPERIOD);
    const TDateTime wAfast = g.GetDtIniAfast();
    // The leave must have begun before the system's start or before the transfer. With a start on
    // 01/01/2018 and a transfer on 01/06/2020, a leave of 10/03/2020 is stated here and one of
    // 10/07/2020 is not.
    if (wAfast > 0 && (DateOf(wAfast) < wInicio || (g.GetDtTransf() > 0 && DateOf(wAfast) < DateOf(g.GetDtTransf()))) &&
        !g.GetCodMotAfast().empty()) {
        auto* a = v.Get_Afastamento();
        a->Set_DtIniAfast(wAfast);
        a->Set_CodMotAfast(g.GetCodMotAfast());
    }
    const TDateTime wDeslig = g.GetDtDeslig();
    // A dismissal belongs in the admission only if it came before the system's start; reasons 0
    // and 99 leave it out.
    if (wDeslig > 0 && DateOf(wDeslig) < wInicio && g.GetMotDeslig() != 0 && g.GetMotDeslig() != 99)
        v.Get_Desligamento()->Set_DtDeslig(wDeslig);
}

// Fills the whole document but the contract's duration; gives the contract group when the
// duration is due (every regime but the statutory one), nullptr otherwise.
template <class TDocumento>
TXMLNoeSocial* PreencheDocumento(TevtAdmissaoDorva& g, TDocumento& prDoc, TEntradaDocumento& prEntrada) {
    auto* e = prDoc.Get_EvtAdmissao();
    // The header has to be filled before the contract: PreencheCeletista receives the employer's
    // nrInsc read back from it.
    PreencheCabecalho(g, *e);
    PreencheTrabalhador(g, *e->Get_Trabalhador(), prEntrada);

    auto* v = e->Get_Vinculo();
    v->Set_Matricula(g.GetMatricula());
    const int wRegTrab = g.GetTpRegTrab();
    v->Set_TpRegTrab(wRegTrab);
    v->Set_TpRegPrev(g.GetTpRegPrev());
    v->Set_CadIni(g.GetCadIni());
    // A regime other than 1 or 2 gets no regime group but still has its contract, and its
    // duration, written.
    if (wRegTrab == 1)
        PreencheCeletista(g, *v, prEntrada, e->Get_IdeEmpregador()->Get_NrInsc());
    else if (wRegTrab == 2)
        PreencheEstatutario(g, *v);
    auto* ic = v->Get_InfoContrato();
    PreencheContrato(g, *ic, wRegTrab, prEntrada);
    PreencheAnteriores(g, *v, wRegTrab);
    // Returned as the common base type, so that MontaDuracao, which is not a template, can take
    // the contract of either layout.
    return wRegTrab != 2 ? ic : nullptr;
}

}  // namespace

std::string TevtAdmissaoDorva::GerarXML_eSocial_1_2() {
    return MontaXML(TVersaoLayout::tvl_eSocial_1_2);
}

std::string TevtAdmissaoDorva::GerarXML_eSocial_1_3() {
    return MontaXML(TVersaoLayout::tvl_eSocial_1_3);
}

std::string TevtAdmissaoDorva::GerarXML() {
    // Side effects first and once: the rebuilds of the framework's check repeat the build only.
    FDependenteFuturo = false;
    // Only an S-2200 refreshes the preliminary admission. The stored row is updated first and the
    // event is generated from the same company and worker after it.
    if (FTipoArquivoeSocial == taesS2200Admissao && VerificaLayoutPreliminar()) {
        AtualizaAdmPreliminar(FCodigoEmpresa, FCodigoColaborador);
        geraEventoAdmPreliminar(FCodigoEmpresa, FCodigoColaborador, GetDataEvento());
    }
    // FDependenteFuturo is set by MontaXML in the course of this call, so it means something only
    // after it returns.
    const std::string wXML = TevtPadraoQDR::GerarXML();
    // A refused document leaves the admission unstored: its dependants' changes wait for it.
    if (!wXML.empty() && FDependenteFuturo) GerarS2205FuturoDep();
    return wXML;
}

void TevtAdmissaoDorva::MontaDuracao(TXMLNoeSocial* prContrato, bool& prValido) {
    TDuracao wDuracao;
    // Terms are measured against the later of the system's start and the transfer date. With a
    // start on 01/01/2018 and a transfer on 01/06/2020, a term that ended in 2019 counts as
    // already over.
    const TDateTime wInicio = FDadosEmpresa->BDDATAININAOPERIOD;
    const TDateTime wControle =
        (GetDtTransf() > 0 && DateOf(GetDtTransf()) > DateOf(wInicio)) ? GetDtTransf() : wInicio;
    const int wTipo = GetTipoContrato();
    const TDateTime wFato = GetDtTerminoContFato();
    const int c = GetCodCateg();
    const TDateTime wPrazo = GetDtFimPrazo(), wProrr = GetDtFimPrazoProrr();
    // A contract tied to an event needs an expected end after the control date and is then
    // described by its object, with no dtTerm. Types 4 and 5 without such a date fall through to
    // the rules below.
    if ((wTipo == 4 || wTipo == 5) && wFato > 0 && DateOf(wFato) > DateOf(wControle)) {
        wDuracao.TpContr = 3;
        wDuracao.ClauAssec = GetClauAsseg();
        wDuracao.ObjDet = GetObjDet();
    } else {
        TDateTime wTermo = -1;  // -1: an indefinite contract (no dtTerm)
        bool wIndeterminado = false;
        wDuracao.TpContr = 2;
        if (c == 106) {
            // The first term is used while it is still ahead or when there is no extension. With
            // control on 01/01/2024, a term of 30/12/2023 and an extension to 30/03/2024, the
            // result is 30/03/2024.
            wTermo = ((wPrazo > 0 && DateOf(wPrazo) > DateOf(wControle)) || wProrr == 0) ? wPrazo : wProrr;
        } else if (c == 107 || c == 108) {
            // These two categories take the contract type from the register, and their term is not
            // compared with the control date.
            wDuracao.TpContr = wTipo;
            wTermo = wPrazo;
        } else if (wPrazo > 0 && DateOf(wPrazo) > DateOf(wControle)) {
            wTermo = wPrazo;
        } else if (wProrr > 0 && DateOf(wProrr) > DateOf(wControle)) {
            wTermo = wProrr;
        } else {
            // Neither the term nor the extension reaches past the control date, so the contract is
            // stated as indefinite and needs no end date.
            wDuracao.TpContr = 1;
            wIndeterminado = true;
        }
        if (!wIndeterminado) {
            if (wTermo > 0) {
                wDuracao.DtTerm = GetDataToString(wTermo);
            } else if (wDuracao.TpContr == 2) {
                // A fixed-term contract without its end: no date is made up from an empty one.
                prValido = false;
                if (FInconformidade != nullptr)
                    FInconformidade->Add_Erro(ComplementoInconformidade(
                        "O evento S-2200 não foi gerado: o contrato é por prazo determinado e não tem a data de "
                        "término do prazo (nem da prorrogação). Informe-a no cadastro e gere o evento novamente."));
            }
            wDuracao.ClauAssec = GetClauAsseg();
        }
    }
    // The actual type of the node tells the layout, and each cast gives the template the setters
    // of its own binding.
    if (auto* w13 = dynamic_cast<Uevtadmissao_1_3::IXMLInfoContrato*>(prContrato))
        GravaDuracao(*w13, wDuracao);
    else if (auto* w12 = dynamic_cast<Uevtadmissao_1_2::IXMLInfoContrato*>(prContrato))
        GravaDuracao(*w12, wDuracao);
}

std::string TevtAdmissaoDorva::MontaXML(TVersaoLayout prLayout) {
    TEntradaDocumento wEntrada;
    wEntrada.Layout13 = prLayout == TVersaoLayout::tvl_eSocial_1_3;
    // The apprentice accessors have data only when this query exists and has a row, so the group
    // depends on both.
    wEntrada.TemAprendiz = wSQLInfoColAprendiz != nullptr && !wSQLInfoColAprendiz->IsEmpty();
    wEntrada.Substituidos = [this] { return CPFsSubstituidos(); };
    wEntrada.Horarios = [this](std::string& prNoturno, std::string& prDesc) {
        GetHorariosInfoXML(FHorarios.get(), prNoturno, prDesc);
    };
    // Compiled once for each layout's document type, so both go through the same steps.
    auto wMonta = [&](auto prDoc) {
        bool wValido = NascimentoAceito(*this);
        // The duration is worked out even when the birth date was refused, so one run reports both
        // errors.
        if (TXMLNoeSocial* wContrato = PreencheDocumento(*this, *prDoc, wEntrada)) MontaDuracao(wContrato, wValido);
        // Only ever raised here; GerarXML lowers it before the first build, so a rebuild cannot
        // lose what an earlier one found.
        if (wEntrada.DependenteFuturo) FDependenteFuturo = true;
        // An empty text is how a refusal reaches GerarXML, which then leaves the later dependants'
        // events ungenerated.
        return wValido ? prDoc->GetXMLComDeclaracao() : std::string();
    };
    // Only the chosen layout's document is created.
    return wEntrada.Layout13 ? wMonta(Uevtadmissao_1_3::NeweSocial()) : wMonta(Uevtadmissao_1_2::NeweSocial());
}
