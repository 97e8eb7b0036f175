// The admission document (evtAdmissao) in layouts S-1.2 and S-1.3: one program over the
// binding of each layout (S-1.3 adds matAnotJud), filled in the layout's element order from
// the accessors. The side effects of an admission's document (the S-2190 refresh before it,
// the S-2205 of later dependants after it) run once per event, around the settled text.
#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "QDReSocialPackagesComponents/uFabricaDocumentoeSocial.h"
#include "uevtAdmissaoDorva.h"
#include "uevtAdmissaoDorva_Interno.h"

namespace {

std::string Digitos(const std::string& s) {
    return fSohNumeros(s);
}
std::string Seis(int prValor) {
    const std::string w = std::to_string(prValor);
    return w.size() >= 6 ? w : std::string(6 - w.size(), '0') + w;
}
// "44.00": weekly hours with two decimals and a point.
std::string Horas(double prValor) {
    char w[32];
    std::snprintf(w, sizeof w, "%.2f", prValor);
    return w;
}
void SetSeNaoVazio(TXMLNoeSocial* prNo, const char* prNome, const std::string& prValor) {
    if (!prValor.empty()) prNo->Set(prNome, prValor);
}
void SetData(TXMLNoeSocial* prNo, const char* prNome, TDateTime prData) {
    prNo->Set(prNome, GetDataToString(prData));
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
    if (FTipoArquivoeSocial == taesS2200Admissao && VerificaLayoutPreliminar()) {
        AtualizaAdmPreliminar(FCodigoEmpresa, FCodigoColaborador);
        geraEventoAdmPreliminar(FCodigoEmpresa, FCodigoColaborador, GetDataEvento());
    }
    const std::string wXML = TevtPadraoQDR::GerarXML();
    // A refused document leaves the admission unstored: its dependants' changes wait for it.
    if (!wXML.empty() && FDependenteFuturo) GerarS2205FuturoDep();
    return wXML;
}

void TevtAdmissaoDorva::MontaDuracao(TXMLNoeSocial* prContrato, bool& prValido) {
    TXMLNoeSocial* d = prContrato->Grupo("duracao");
    const TDateTime wInicio = FDadosEmpresa->BDDATAININAOPERIOD;
    const TDateTime wControle =
        (GetDtTransf() > 0 && DateOf(GetDtTransf()) > DateOf(wInicio)) ? GetDtTransf() : wInicio;
    const int wTipo = GetTipoContrato();
    const TDateTime wFato = GetDtTerminoContFato();
    if ((wTipo == 4 || wTipo == 5) && wFato > 0 && DateOf(wFato) > DateOf(wControle)) {
        d->SetInteiro("tpContr", 3);
        SetSeNaoVazio(d, "clauAssec", GetClauAsseg());
        SetSeNaoVazio(d, "objDet", GetObjDet());
        return;
    }
    const int c = GetCodCateg();
    const TDateTime wPrazo = GetDtFimPrazo(), wProrr = GetDtFimPrazoProrr();
    TDateTime wTermo = -1;  // -1: an indefinite contract (no dtTerm)
    int wTpContr = 2;
    if (c == 106) {
        wTermo = ((wPrazo > 0 && DateOf(wPrazo) > DateOf(wControle)) || wProrr == 0) ? wPrazo : wProrr;
    } else if (c == 107 || c == 108) {
        wTpContr = wTipo;
        wTermo = wPrazo;
    } else if (wPrazo > 0 && DateOf(wPrazo) > DateOf(wControle)) {
        wTermo = wPrazo;
    } else if (wProrr > 0 && DateOf(wProrr) > DateOf(wControle)) {
        wTermo = wProrr;
    } else {
        d->SetInteiro("tpContr", 1);
        return;
    }
    d->SetInteiro("tpContr", wTpContr);
    if (wTermo > 0) {
        SetData(d, "dtTerm", wTermo);
    } else if (wTpContr == 2) {
        // A fixed-term contract without its end: no date is made up from an empty one.
        prValido = false;
        if (FInconformidade != nullptr)
            FInconformidade->Add_Erro(ComplementoInconformidade(
                "O evento S-2200 não foi gerado: o contrato é por prazo determinado e não tem a data de término do "
                "prazo (nem da prorrogação). Informe-a no cadastro e gere o evento novamente."));
    }
    SetSeNaoVazio(d, "clauAssec", GetClauAsseg());
}

std::string TevtAdmissaoDorva::MontaXML(TVersaoLayout prLayout) {
    bool wValido = true;
    auto wDoc = NovoDocumentoeSocial("evtAdmissao", prLayout);
    TXMLNoeSocial* e = wDoc->GetEvento();
    e->Set("Id", GetIdEvento());
    TXMLNoeSocial* ide = e->Grupo("ideEvento");
    ide->SetInteiro("indRetif", GetIndRetif());
    if (GetIndRetif() == 2) ide->Set("nrRecibo", GetNrRecibo());
    ide->SetInteiro("tpAmb", GetTpAmb());
    ide->SetInteiro("procEmi", 1);
    ide->Set("verProc", GetVerProc());
    TXMLNoeSocial* emp = e->Grupo("ideEmpregador");
    emp->SetInteiro("tpInsc", GetTipoInscricaoEmpregador(GetNrInsc()));
    emp->Set("nrInsc", GetInscricaoEmpregador(GetNrInsc(), StrToIntDef(GetNatJur(), 0), FDadosEmpresa->BDCNPJSOCIOOST));

    TXMLNoeSocial* t = e->Grupo("trabalhador");
    t->Set("cpfTrab", GetCPFTrab());
    t->Set("nmTrab", GetNMTrab());
    t->Set("sexo", GetSexo());
    t->Set("racaCor", std::to_string(GetRacaCor()));
    const int wEstCiv = GetEstCiv();
    if (wEstCiv >= 1 && wEstCiv <= 5) t->Set("estCiv", std::to_string(wEstCiv));
    SetSeNaoVazio(t, "grauInstr", GetGrauInstr());
    SetSeNaoVazio(t, "nmSoc", GetNmSoc());
    TXMLNoeSocial* nasc = t->Grupo("nascimento");
    if (GetDtNascto() > 0) SetData(nasc, "dtNascto", GetDtNascto());
    nasc->Set("paisNascto", GetPaisNascto());
    nasc->Set("paisNac", GetPaisNac());
    if (GetMoraExterior()) {
        TXMLNoeSocial* x = t->Grupo("endereco")->Grupo("exterior");
        x->Set("paisResid", GetPaisResid());
        x->Set("dscLograd", GetDscLogradEXT());
        x->Set("nrLograd", GetNrLogradEXT());
        SetSeNaoVazio(x, "complemento", CortaUTF8(GetComplementoEXT(), 30));
        SetSeNaoVazio(x, "bairro", GetBairroEXT());
        x->Set("nmCid", GetNmCidEXT());
        SetSeNaoVazio(x, "codPostal", GetCodPostal());
    } else {
        TXMLNoeSocial* b = t->Grupo("endereco")->Grupo("brasil");
        SetSeNaoVazio(b, "tpLograd", GetTpLogradBRA());
        b->Set("dscLograd", GetDscLogradBRA());
        b->Set("nrLograd", GetNrLogradBRA());
        SetSeNaoVazio(b, "complemento", CortaUTF8(GetComplementoBRA(), 30));
        SetSeNaoVazio(b, "bairro", GetBairroBRA());
        b->Set("cep", GetCEPBRA());
        b->SetInteiro("codMunic", GetCodMunicBRA());
        b->Set("uf", GetUFBRA());
    }
    if (GetPaisNac() != "105") {
        TXMLNoeSocial* im = t->Grupo("trabImig");
        const TDateTime wAdm = DateOf(GetDtAdm());
        const int wAmb = GetTpAmb();
        if ((wAdm >= EncodeDate(2021, 7, 19) && wAmb == 1) || (wAdm >= EncodeDate(2020, 7, 19) && wAmb == 2))
            im->SetInteiro("tmpResid", GetTempoResidencia());
        im->SetInteiro("condIng", GetCondicaoIngresso());
    }
    if (GetMarcadoDef()) {
        TXMLNoeSocial* df = t->Grupo("infoDeficiencia");
        df->Set("defFisica", GetDefFisica());
        df->Set("defVisual", GetDefVisual());
        df->Set("defAuditiva", GetDefAuditiva());
        df->Set("defMental", GetDefMental());
        df->Set("defIntelectual", GetDefIntelectual());
        df->Set("reabReadap", GetReabReadap());
        df->Set("infoCota", GetInfoCota());
        SetSeNaoVazio(df, "observacao", GetObservacao());
    }
    ClearStringList(FDependentes.get());
    GetDependentes(FDependentes.get());
    for (int i = 0; i < FDependentes->Count(); ++i) {
        const auto* r = dynamic_cast<const TDependente*>(FDependentes->Objects(i));
        if (r == nullptr || !wSQLInfoColaboradorDep->SearchKey("BDCODDPN", {Variant(r->FCodigoDependente)})) continue;
        const TField& wEntrada = wSQLInfoColaboradorDep->FN("BDDATAENTREDPN");
        if (!wEntrada.IsNull() && TDateTime_QDR::GetAnoMes(wEntrada.AsDateTime()) > GetRefEvento()) {
            FDependenteFuturo = true;
            continue;
        }
        TXMLNoeSocial* dep = t->Add("dependente");
        dep->Set("tpDep", r->FTipo);
        dep->Set("nmDep", r->FNome);
        if (r->FDataNascimento > 0) SetData(dep, "dtNascto", r->FDataNascimento);
        if (!r->FCPF.empty() && SemPontuacao(r->FCPF) != "00000000000") dep->Set("cpfDep", r->FCPF);
        dep->Set("depIRRF", r->FDependenteIRRF);
        dep->Set("depSF", r->FDependenteSF);
        dep->Set("incTrab", r->FIncTrab);
        if (dep->Get("tpDep") == "99") SetSeNaoVazio(dep, "descrDep", r->FDescricaoDependencia);
    }
    TXMLNoeSocial* ct = nullptr;
    auto wContato = [&]() { return ct != nullptr ? ct : (ct = t->Grupo("contato")); };
    if (!GetDDDPrinc().empty() && !GetFonePrinc().empty())
        wContato()->Set("fonePrinc", Digitos(GetDDDPrinc()) + GetFonePrinc());
    if (!GetDDDAlternat().empty() && !GetFoneAlternat().empty() && (ct == nullptr || ct->Get("fonePrinc").empty()))
        wContato()->Set("fonePrinc", Digitos(GetDDDAlternat()) + GetFoneAlternat());
    if (!GetEmailPrinc().empty()) wContato()->Set("emailPrinc", GetEmailPrinc());
    if (!GetEmailAlternat().empty() && (ct == nullptr || ct->Get("emailPrinc").empty()))
        wContato()->Set("emailPrinc", GetEmailAlternat());

    TXMLNoeSocial* v = e->Grupo("vinculo");
    v->Set("matricula", GetMatricula());
    const int wRegTrab = GetTpRegTrab();
    v->SetInteiro("tpRegTrab", wRegTrab);
    v->SetInteiro("tpRegPrev", GetTpRegPrev());
    v->Set("cadIni", GetCadIni());
    if (wRegTrab == 1) {
        TXMLNoeSocial* cl = v->Grupo("infoRegimeTrab")->Grupo("infoCeletista");
        const TDateTime wNova = GetTemProcessoRT() ? GetNovaDataAdmissaoRT() : 0;
        SetData(cl, "dtAdm", wNova > 0 ? wNova : GetDtAdm());
        cl->SetInteiro("tpAdmissao", GetTpAdmissao());
        cl->SetInteiro("indAdmissao", GetIndAdmissao());
        if (GetTemProcessoRT()) cl->Set("nrProcTrab", Digitos(GetNumeroProcessoRT()));
        cl->SetInteiro("tpRegJor", GetTpRegJor());
        cl->SetInteiro("natAtividade", GetNatAtividade());
        if (GetDtBase() != 0) cl->SetInteiro("dtBase", GetDtBase());
        cl->Set("cnpjSindCategProf", GetCNPJSindCategProf());
        if (prLayout == TVersaoLayout::tvl_eSocial_1_3 && !Trim(GetMatriculaRT()).empty())
            cl->Set("matAnotJud", GetMatriculaRT());
        if (DeveGerarFGTS()) SetData(cl->Grupo("FGTS"), "dtOpcFGTS", GetdtOpcFGTS());
        const int wHip = GetHipLeg();
        const int wIncl = GetTpInclContr();
        if ((wHip == 1 || wHip == 2) && !GetJustContr().empty() && wIncl >= 1 && wIncl <= 3) {
            TXMLNoeSocial* tt = cl->Grupo("trabTemporario");
            tt->SetInteiro("hipLeg", wHip);
            tt->Set("justContr", GetJustContr());
            if (GetTpInscTOM() != 0 && !GetNrInscTOM().empty()) {
                TXMLNoeSocial* ev = tt->Grupo("ideEstabVinc");
                ev->SetInteiro("tpInsc", GetTipoInscricaoEmpregador(GetNrInscTOM()));
                ev->Set("nrInsc", GetNrInscTOM());
            }
            for (const std::string& c : CPFsSubstituidos()) tt->Add("ideTrabSubstituido")->Set("cpfTrabSubst", c);
        }
        if (isMenorAprendiz() && wSQLInfoColAprendiz != nullptr && !wSQLInfoColAprendiz->IsEmpty()) {
            TXMLNoeSocial* ap = cl->Grupo("aprend");
            const int wInd = GetIndAprend();
            ap->SetInteiro("indAprend", wInd);
            if (wInd == 1) ap->Set("cnpjEntQual", GetCnpjEntQual());
            if (wInd == 2) {
                const int wTp = GetTpInscAprend();
                const std::string wNr = GetNrInscAprend();
                const std::string wEmp = emp->Get("nrInsc");
                ap->SetInteiro("tpInsc", wTp);
                if ((wTp == 1 && wNr.substr(0, 8) != wEmp) ||
                    (wTp == 2 && wNr != GetCPFTrab() && GetTipoInscricaoEmpregador(GetNrInscGeral()) == 1 &&
                     wNr != wEmp))
                    ap->Set("nrInsc", wNr);
            }
            SetSeNaoVazio(ap, "cnpjPrat", GetCnpjPrat());
        }
    } else if (wRegTrab == 2) {
        TXMLNoeSocial* es = v->Grupo("infoRegimeTrab")->Grupo("infoEstatutario");
        es->SetInteiro("tpProv", GetTpProv());
        SetData(es, "dtExercicio", GetDtExercicio());
        if (GetTpRegPrev() == 2) {
            es->SetInteiro("tpPlanRP", GetTpPlanRP());
            es->Set("indTetoRGPS", GetIndTetoRGPS());
            es->Set("indAbonoPerm", GetIndAbonoPerm());
            const int p = GetTpProv();
            if (GetIndAbonoPerm() == "S" && GetCadIni() == "N" && (p == 5 || p == 8 || p == 10))
                SetData(es, "dtIniAbono", GetDtIniAbono());
        }
    }
    TXMLNoeSocial* ic = v->Grupo("infoContrato");
    ic->Set("nmCargo", GetDescTFuc());
    ic->Set("CBOCargo", Seis(GetCodCBO()));
    if (wRegTrab == 2 && GetTpProv() == 2) {
        ic->Set("nmFuncao", GetDescTFucCargoComis());
        ic->Set("CBOFuncao", Seis(GetCodCBOCargoComis()));
    }
    if (GetCadIni() == "N" && DeveGerarAcumCargo()) SetSeNaoVazio(ic, "acumCargo", GetAcumCargo());
    ic->SetInteiro("codCateg", GetCodCateg());
    if (wRegTrab != 2) {
        TXMLNoeSocial* r = ic->Grupo("remuneracao");
        const int wUnd = GetUndSalFixo();
        r->Set("vrSalFx", wUnd == 7 ? "0" : GetVrSalFx());
        r->SetInteiro("undSalFixo", wUnd == 8 ? 1 : wUnd);
        const std::string wDsc = GetDscSalVar();
        if (!wDsc.empty() || wUnd == 7) r->Set("dscSalVar", wDsc);
        MontaDuracao(ic, wValido);
    }
    const std::string wNrGeral = GetNrInscGeral();
    const int wTpGeral = GetTipoInscricaoEmpregador(wNrGeral);
    const bool wCaepf = !SemPontuacao(FDadosEmpresa->BDCAEPF).empty();
    if (((wTpGeral == 1 || wTpGeral == 3 || wTpGeral == 4) && !wNrGeral.empty()) || (wTpGeral == 2 && wCaepf)) {
        TXMLNoeSocial* g = ic->Grupo("localTrabalho")->Grupo("localTrabGeral");
        g->SetInteiro("tpInsc", wCaepf ? 3 : wTpGeral);
        g->Set("nrInsc", wNrGeral);
        SetSeNaoVazio(g, "descComp", GetDescComp());
    }
    if (GetCodCateg() == 106 && GetExisteTemporario()) {
        TXMLNoeSocial* dom = ic->Grupo("localTrabalho")->Grupo("localTempDom");
        SetSeNaoVazio(dom, "tpLograd", GetTpLogradDOM());
        dom->Set("dscLograd", GetDscLogradDOM());
        dom->Set("nrLograd", GetNrLogradDOM());
        SetSeNaoVazio(dom, "complemento", CortaUTF8(GetComplementoDOM(), 30));
        SetSeNaoVazio(dom, "bairro", GetBairroDOM());
        dom->Set("cep", GetCEPDOM());
        dom->SetInteiro("codMunic", GetCodMunicDOM());
        dom->Set("uf", GetUFDOM());
    }
    if (wRegTrab != 2 && GetTpRegJor() == 1) {
        TXMLNoeSocial* h = ic->Grupo("horContratual");
        if (GetCodCateg() != 111) h->Set("qtdHrsSem", Horas(GetQtdHrsSem()));
        h->SetInteiro("tpJornada", GetTpJornada());
        h->SetInteiro("tmpParc", GetTmpParc());
        std::string wNoturno, wDesc;
        GetHorariosInfoXML(FHorarios.get(), wNoturno, wDesc);
        SetSeNaoVazio(h, "horNoturno", wNoturno);
        h->Set("dscJorn", CortaUTF8(wDesc, 999));
    }
    if (!GetNrProcJudAlva().empty()) ic->Grupo("alvaraJudicial")->Set("nrProcJud", GetNrProcJudAlva());
    const std::string wObs = GetObsContrato();
    if (!Trim(StrTran(StrTran(wObs, "\t", ""), "\r", "")).empty()) ic->Add("observacoes")->Set("observacao", wObs);
    ClearStringList(FTreinamentos.get());
    GetTreinamentos(FTreinamentos.get());
    for (int i = 0; i < FTreinamentos->Count(); ++i)
        ic->Add("treiCap")->SetInteiro("codTreiCap", StrToInt(FTreinamentos->Strings(i)));
    const int wProv = GetTpProv();
    if ((wRegTrab != 2 || wProv == 5 || wProv == 8) && !GetCNPJEmpregAnt().empty() && GetDtTransf() > 0) {
        TXMLNoeSocial* s = v->Grupo("sucessaoVinc");
        s->SetInteiro("tpInsc", GetTipoInscricaoEmpregador(GetCNPJEmpregAnt()));
        s->Set("nrInsc", GetCNPJEmpregAnt());
        SetSeNaoVazio(s, "matricAnt", GetMatricAnt());
        SetData(s, "dtTransf", GetDtTransf());
    }
    const TDateTime wInicio = DateOf(FDadosEmpresa->BDDATAININAOPERIOD);
    const TDateTime wAfast = GetDtIniAfast();
    if (wAfast > 0 && (DateOf(wAfast) < wInicio || (GetDtTransf() > 0 && DateOf(wAfast) < DateOf(GetDtTransf()))) &&
        !GetCodMotAfast().empty()) {
        TXMLNoeSocial* a = v->Grupo("afastamento");
        SetData(a, "dtIniAfast", wAfast);
        a->Set("codMotAfast", GetCodMotAfast());
    }
    const TDateTime wDeslig = GetDtDeslig();
    if (wDeslig > 0 && DateOf(wDeslig) < wInicio && GetMotDeslig() != 0 && GetMotDeslig() != 99)
        SetData(v->Grupo("desligamento"), "dtDeslig", wDeslig);
    if (!wValido) return "";
    return wDoc->GetXMLComDeclaracao();
}
