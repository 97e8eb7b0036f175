// The payments documents (evtPgtos) of layouts S-1.2 and S-1.3, from the payments and the
// income-tax supplement the payment assembly builds.
#include <algorithm>

#include "QDRPackagesComponents/Uutilesocial.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "QDReSocial2PackagesComponents/Uevtpgtos_1_2.h"
#include "QDReSocialPackagesComponents/Uevtpgtos_1_3.h"
#include "VCL/uMedidaProcessador.h"
#include "uevtDadosEmpresa.h"
#include "uevtPadraoQDR_Cabecalho.h"
#include "uevtPgtosDorva.h"
#include "uevtVerbasPadrao_Interno.h"

using namespace pgtos;

namespace {

// Turns the assembled payments, deductions, health-plan fees and reimbursements into the evtPgtos
// document. Both entry points first run the payment assembly, return empty text if it yields no
// payments, and otherwise hand a new document to MontaXML. That fills the head and the
// beneficiary, then the payments, then the income-tax supplement through MontaDeducoesXML and
// MontaSaudeXML, and serialises the result. The same templates serve both layouts, with L13 true
// for S-1.3. The supplement is passed around as a callable, so it comes into being only when some
// part has something to put in it.
std::string Valor(Currency c) {
    return c.ToString(2, '.');
}

bool Contem(const std::vector<std::string>& l, const std::string& s) {
    return std::find(l.begin(), l.end(), s) != l.end();
}

}  // namespace

// Writes one infoPgto per detail of a payment, not per payment: a payment with three details gives
// three entries with the same date and type, and one without details gives none.
template <bool L13, class TBenef>
void TevtPgtosDorva::MontaPagamentosXML(TBenef& prBenef) {
    auto* b = &prBenef;
    // The country of residence goes out only for event months after 202302, so from 202303 on.
    const bool wPaisResid = verbas::RefDe(GetDataEvento()) > 202302;
    for (auto& p : FPagamentos) {
        // A type-3 payment (end of a worker without bond) stays so only for the categories that have it.
        if (p->TpPgto == 3 && !ValidaCategoria()) p->TpPgto = 1;
        for (const TDetalhePagamento& d : p->Detalhes) {
            auto* i = b->Get_InfoPgto()->Add();
            i->Set_DtPgto(p->DtPgto);
            i->Set_TpPgto(p->TpPgto);
            // The annual 13th salary is of its year.
            i->Set_PerRef(d.Tipo == "FER"   ? GetCompetenciaToStringeSocial(verbas::RefDe(p->DtPgto))
                          : d.Tipo == "F13" ? d.PerRef.substr(0, 4)
                                            : PerRefTexto(d.PerRef));
            i->Set_IdeDmDev(d.IdeDmDev);
            i->Set_VrLiq(Valor(d.VrLiq));
            // A beneficiary abroad is so in every payment, the vacation's too.
            if (p->ResidExt != "S") continue;
            if (wPaisResid) i->Set_PaisResidExt(PaisResidExtTexto(p->CodPais));
            auto* x = i->Get_InfoPgtoExt();
            x->Set_IndNIF(p->IndNIF);
            // The foreign tax number accompanies indicator 1 only; with another indicator a filled
            // NIF is left out.
            if (p->IndNIF == 1) x->Set_NifBenef(p->NIF);
            x->Set_FrmTribut(std::to_string(p->TributacaoExterior));
            auto* end = x->Get_EndExt();
            // Each address part is optional: an empty one is left out instead of being set to
            // empty text.
            if (!p->DscLograd.empty()) end->Set_EndDscLograd(p->DscLograd);
            if (!p->NrLograd.empty()) end->Set_EndNrLograd(p->NrLograd);
            if (!p->Complem.empty()) end->Set_EndComplem(p->Complem);
            if (!p->Bairro.empty()) end->Set_EndBairro(p->Bairro);
            if (!p->NmCid.empty()) end->Set_EndCidade(p->NmCid);
            if (!p->CodPostal.empty()) end->Set_EndCodPostal(p->CodPostal);
        }
    }
}

// Writes the dependants first and then one infoIRCR per revenue code that generates deductions.
// complem() creates the supplement when called, so call it only when an entry is certain to be
// added. FDeducoes must already be set, as it is dereferenced at once.
template <bool L13, class TComplemento>
void TevtPgtosDorva::MontaDeducoesXML(TComplemento& complem) {
    const TDadosDeducoesEvento& ded = *FDeducoes;
    const int wQtdDep = static_cast<int>(ded.CPFsDependentes().size());
    // A beneficiary of alimony who is also a deduction dependant goes once (layout 1.3).
    auto cpfPensaoDedutivel = [&](const std::string& prCpf) {
        for (const auto& r : ded.Receitas()) {
            if (!r->GetGerarDeducoes(wQtdDep)) continue;
            for (const TPensaoBeneficiario& p : r->Pensoes)
                if (p.CPF == prCpf) return Contem(ded.CPFsDependentes(), prCpf);
        }
        return false;
    };
    const TDateTime wHoje = Date();
    for (const TDependentePgto& d : ded.Cadastros()) {
        if (L13 && cpfPensaoDedutivel(d.CPF)) continue;
        auto* i = complem()->Get_InfoDep()->Add();
        if (!d.CPF.empty()) i->Set_CpfDep(d.CPF);
        if (d.DataNascimento >= 1.0 / 1890 && d.DataNascimento <= wHoje) i->Set_DtNascto(d.DataNascimento);
        if (!d.Nome.empty()) i->Set_Nome(d.Nome);
        if (d.Invalido == "FALSE" && d.DependenteIRRF == "S") {
            i->Set_DepIRRF("S");
            i->Set_TpDep(d.Tipo);
            if (d.Tipo == "99") i->Set_DescrDep(d.DescricaoDependencia);
        }
    }
    Currency wDeducao;
    // A separate flag, because zero is a valid deduction and could not serve as "not read". The
    // amount is fetched only if some dependant deduction is really written.
    bool wDeducaoLida = false;
    for (const auto& r : ded.Receitas()) {
        if (!r->GetGerarDeducoes(wQtdDep)) continue;
        // Code 188901 gets no dependant deductions in either layout, 356201 none in layout 1.3
        // only. In 1.3 such a code is skipped altogether when it has no pension or complementary
        // pension either, since its entry would hold nothing but the code.
        const bool wSemDedDepen = r->Codigo == "188901" || (L13 && r->Codigo == "356201");
        if (L13 && wSemDedDepen && r->Pensoes.empty() && r->Previdencias.empty()) continue;
        auto* c = complem()->Get_InfoIRCR()->Add();
        c->Set_TpCR(r->Codigo);
        if (!wSemDedDepen)
            for (const std::string& t : r->TiposRendimento) {
                // Only these three income types take dependant deductions, and each is combined
                // with each dependant: types 11 and 12 with three CPFs give six entries of the
                // same amount. The filter also ensures that the stoi below gets a number.
                if (t != "11" && t != "12" && t != "13") continue;
                for (const std::string& cpf : ded.CPFsDependentes()) {
                    if (!wDeducaoLida) {
                        wDeducao = GetDeducaoDep();
                        wDeducaoLida = true;
                    }
                    auto* dd = c->Get_DedDepen()->Add();
                    dd->Set_TpRend(std::stoi(t));
                    dd->Set_CpfDep(cpf);
                    dd->Set_VlrDedDep(Valor(wDeducao));
                }
            }
        for (const TPensaoBeneficiario& p : r->Pensoes) {
            auto* pa = c->Get_PenAlim()->Add();
            pa->Set_TpRend(p.TipoRendimento);
            pa->Set_CpfDep(p.CPF);
            pa->Set_VlrDedPenAlim(Valor(p.Valor));
        }
        for (const TPrevidenciaCompl& pc : r->Previdencias) {
            if constexpr (L13) {
                // Layout 1.3 has separate amounts for the month and the 13th salary and writes
                // only those above zero. With Valor 150 and Valor13 0 just vlrDedPC goes out; with
                // both at zero the entry is dropped.
                if (pc.Valor <= Currency() && pc.Valor13 <= Currency()) continue;
                auto* x = c->Get_PrevidCompl()->Add();
                x->Set_TpPrev(pc.Tipo);
                x->Set_CnpjEntidPC(SemPontuacao(pc.CNPJ));
                if (pc.Valor > Currency()) x->Set_VlrDedPC(Valor(pc.Valor));
                if (pc.Valor13 > Currency()) x->Set_VlrDedPC13(Valor(pc.Valor13));
            } else {
                // Layout 1.2 writes each entry with its monthly amount, even zero, and has no
                // field here for Valor13. The constexpr branch keeps setters that only one layout
                // has from being compiled for the other.
                auto* x = c->Get_PrevidCompl()->Add();
                x->Set_TpPrev(pc.Tipo);
                x->Set_CnpjEntidPC(SemPontuacao(pc.CNPJ));
                x->Set_VlrDedPC(Valor(pc.Valor));
            }
        }
    }
}

// Writes one planSaude per operator, with the holder's amount and one line per dependant, and in
// layout 1.3 the medical reimbursements after them.
template <bool L13, class TComplemento>
void TevtPgtosDorva::MontaSaudeXML(TComplemento& complem) {
    for (const TPlanoSaudeOperadora& cv : FPlanoSaude) {
        auto* ps = complem()->Get_PlanSaude()->Add();
        ps->Set_CnpjOper(cv.CNPJ);
        // The number is parsed only as a test: empty or non-numeric text gives 0 and is left out.
        // What is sent is the stored text, so 012345 keeps its leading zero.
        if (StrToIntDef(cv.RegANS, 0) > 0) ps->Set_RegANS(cv.RegANS);
        ps->Set_VlrSaudeTit(Valor(cv.Valor));
        for (const auto& [cpf, v] : cv.Dependentes) {
            auto* ds = ps->Get_InfoDepSau()->Add();
            ds->Set_CpfDep(cpf);
            ds->Set_VlrSaudeDep(Valor(v));
        }
    }
    if constexpr (L13) {
        // Medical reimbursements, per origin and operator that has any.
        auto det = [](auto* prItem, const TReembolsoValor& v) {
            prItem->Set_TpInsc(GetTipoInscricaoEmpregador(v.Prestador));
            prItem->Set_NrInsc(fSohNumeros(v.Prestador));
            if (v.Reembolso > Currency()) prItem->Set_VlrReemb(Valor(v.Reembolso));
            if (v.ReembolsoAnt > Currency()) prItem->Set_VlrReembAnt(Valor(v.ReembolsoAnt));
        };
        for (const TOperadoraReembolso& o : FReembolsos) {
            // This test has to come before complem(), which would otherwise create the supplement
            // and add an entry for an operator without reimbursements.
            if (o.Titular.empty() && o.Dependentes.empty()) continue;
            auto* rm = complem()->Get_InfoReembMed()->Add();
            rm->Set_IndOrgReemb(o.Origem);
            // Only origin 1 identifies the operator; for other origins its CNPJ and registration
            // are not sent.
            if (o.Origem == 1) {
                rm->Set_CnpjOper(fSohNumeros(o.CNPJ));
                // The registration is six digits; one stored as a number lost its leading zeros.
                std::string wAns = fSohNumeros(o.RegANS);
                // 1234 becomes 001234. An empty registration stays empty instead of turning into
                // six zeros, and six or more digits are left as they are.
                if (!wAns.empty() && wAns.size() < 6) wAns.insert(0, 6 - wAns.size(), '0');
                rm->Set_RegANS(wAns);
            }
            for (const TReembolsoValor& v : o.Titular) det(rm->Get_DetReembTit()->Add(), v);
            for (const auto& [wCpf, wValores] : o.Dependentes) {
                auto* dep = rm->Get_InfoReembDep()->Add();
                dep->Set_CpfBenef(fSohNumeros(wCpf));
                for (const TReembolsoValor& v : wValores) det(dep->Get_DetReembDep()->Add(), v);
            }
        }
    }
}

// Fills the document from top to bottom and returns its text. The payments come before the
// supplement, and the clean-up at the end relies on the supplement following the last infoPgto.
template <bool L13, class TDoc>
std::string TevtPgtosDorva::MontaXML(TDoc& prDoc) {
    auto* e = prDoc.Get_EvtPgtos();
    PreencheCabecalho(*this, *e);
    auto* wIde = e->Get_IdeEvento();
    wIde->Set_PerApur(GetPerApur());
    if (FDadosEmpresa->BDCODCLATRI == 22 && FDadosEmpresa->BDTIPOCAEPF == 3) wIde->Set_IndGuia(1);
    auto* b = e->Get_IdeBenef();
    b->Set_CpfBenef(FCPFBenef);
    MontaPagamentosXML<L13>(*b);
    // The income-tax supplement, created on first need.
    using TComplemento = std::remove_pointer_t<decltype([](auto* x) {
        // Only the type is wanted here. The operand of decltype is never run, so no entry is
        // added; the result is a list item in layout 1.3 and the single supplement object in 1.2.
        if constexpr (L13)
            return x->Get_InfoIRComplem()->Add();
        else
            return x->Get_InfoIRComplem();
    }(b))>;
    TComplemento* wComplemento = nullptr;
    // Later calls return the same pointer, so in layout 1.3 deductions and health data share one
    // entry instead of each adding its own. The lambda refers to local variables and must not be
    // kept beyond this method.
    auto complem = [&]() {
        if (!wComplemento) {
            if constexpr (L13)
                wComplemento = b->Get_InfoIRComplem()->Add();
            else
                wComplemento = b->Get_InfoIRComplem();
        }
        return wComplemento;
    };
    MontaDeducoesXML<L13>(complem);
    MontaSaudeXML<L13>(complem);
    std::string w = prDoc.GetXMLComDeclaracao();
    // An empty supplement is not written.
    const std::string wVazio = "</infoPgto><infoIRComplem/>";
    // The match needs the two tags side by side, without blanks or line breaks between them. Each
    // pass shortens the text, so the loop ends.
    for (size_t k; (k = w.find(wVazio)) != std::string::npos;) w.replace(k, wVazio.size(), "</infoPgto>");
    return w;
}

// The payments are the pay data the document is built from: the benches count their reading as
// the data layer's, not as the document's (uMedidaProcessador.h).
void TevtPgtosDorva::MontarPagamentosForaDoDocumento() {
    // The pause lasts as long as this named object, that is, to the end of the method; it must be
    // declared before the assembly it is meant to cover.
    medida_documento::TPausa wDados;
    MontarPagamentos();
}

std::string TevtPgtosDorva::GerarXML_eSocial_1_2() {
    MontarPagamentosForaDoDocumento();
    // This test must follow the assembly, which is what fills the list. Without payments no
    // document object is created.
    if (FPagamentos.empty()) return "";
    auto wDoc = Uevtpgtos_1_2::NeweSocial();
    return MontaXML<false>(*wDoc);
}

std::string TevtPgtosDorva::GerarXML_eSocial_1_3() {
    MontarPagamentosForaDoDocumento();
    if (FPagamentos.empty()) return "";
    auto wDoc = Uevtpgtos_1_3::NeweSocial();
    return MontaXML<true>(*wDoc);
}
