// The start (S-2300) and contract change (S-2306) of a worker without employment bond: the
// person read from either origin into TPessoaSemVinculo, and the documents built from it.
#include "uevtTSVInicioDorva.h"

#include <algorithm>
#include <type_traits>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "ModuloEnlace/uZipBlob.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "QDRPackagesComponents/uString_QDR.h"
#include "QDReSocial2PackagesComponents/Uevttsvaltcontr_1_2.h"
#include "QDReSocial2PackagesComponents/Uevttsvinicio_1_2.h"
#include "uArquivoEventos.h"
#include "uFragmentosSQL.h"
#include "uKRH_ESOCIAL_TARQUIVODBMGR.h"
#include "uTabelaEventoseSocial.h"
#include "uaudTSVInicioDorva.h"
#include "uevtAdmissaoDorva_Interno.h"
#include "uevtPadraoQDR_Cabecalho.h"

namespace {

// Rows that no longer stand for the person's event: excluded (4, 5, 7) or superseded (6, 8, 11).
constexpr int cStatusFora[] = {4, 5, 6, 7, 8, 11};
// The enum form of the states above, for the filter of CarregaAlteracao; StatusFora gives the
// number form to the SQL texts. A state put in one list belongs in the other too, or the two would
// disagree on which row counts as the person's event.
const std::vector<TStatusEvento> cStatusForaEvt{TStatusEvento::seAExcluir,
                                                TStatusEvento::seExcluido,
                                                TStatusEvento::seSubstituido,
                                                TStatusEvento::seExcluidoAposIntegracao,
                                                TStatusEvento::seSubstituidoPendente,
                                                TStatusEvento::seSubstituidoEmTransmissao};

// Gives 4, 5, 6, 7, 8, 11 without parentheses: the callers write them around it.
std::string StatusFora() {
    std::string w;
    for (int c : cStatusFora) w += (w.empty() ? "" : ", ") + IntSQL(c);
    return w;
}

// The categories of a third party that the start event takes.
const char* const cCategoriasTerceiro = "731, 734, 738, 761, 771";

// Pads with zeros on the left to three places: 63 becomes 063. An empty text stays empty and a
// longer one is not cut, so the fallback for a missing country has to be put in before the call.
std::string Pad3(const std::string& s) {
    if (s.empty()) return s;
    return s.size() >= 3 ? s : std::string(3 - s.size(), '0') + s;
}

// The nationality as the document sends it: Brazilian when the registration has none.
std::string PaisNacEnviado(const TPessoaSemVinculo& p) {
    return Pad3(p.PaisNac.empty() ? "105" : p.PaisNac);
}

// nmCargo and CBOCargo of the categories that carry a job.
bool TemCargo(const TPessoaSemVinculo& p) {
    // A third party qualifies whatever its category; the table is only for workers.
    // PreencheComplementares still leaves the group out when the job has no name.
    if (p.Terceiro) return true;
    static const int cCategorias[] = {201, 202, 301, 302, 305, 401, 410, 701, 711, 712, 721,
                                      722, 723, 731, 734, 738, 741, 751, 761, 771, 781, 902};
    for (int c : cCategorias)
        if (c == p.Categoria) return true;
    return false;
}

// infoEstagiario of an intern: the school by its CNPJ or, without one, by name and address;
// the agent and the supervisor only when fully known.
template <class TEstagiario>
void PreencheEstagio(const TEstagioSemVinculo& e, TEstagiario& g) {
    g.Set_NatEstagio(e.NatEstagio);
    g.Set_NivEstagio(e.NivEstagio);
    if (!e.AreaAtuacao.empty()) g.Set_AreaAtuacao(e.AreaAtuacao);
    if (!e.NrApol.empty()) g.Set_NrApol(e.NrApol);
    g.Set_DtPrevTerm(e.DtPrevTerm);
    auto* i = g.Get_InstEnsino();
    // With a CNPJ nothing else of the school is sent. Without one the name is set untested,
    // because ConfereObrigatorios refuses an internship that has neither before the document is
    // built.
    if (!e.CnpjInst.empty()) {
        i->Set_CnpjInstEnsino(e.CnpjInst);
    } else {
        i->Set_NmRazao(e.NmRazaoInst);
        if (!e.DscLogradInst.empty()) i->Set_DscLograd(e.DscLogradInst);
        // The number depends on the street: no street, no number; a street without a number gets
        // S/N.
        if (!e.DscLogradInst.empty()) i->Set_NrLograd(e.NrLogradInst.empty() ? "S/N" : e.NrLogradInst);
        if (!e.BairroInst.empty()) i->Set_Bairro(e.BairroInst);
        // CEP and state go only along with a municipality code, so neither is sent by itself.
        if (e.CodMunicInst != 0) {
            if (!e.CepInst.empty()) i->Set_Cep(e.CepInst);
            i->Set_CodMunic(e.CodMunicInst);
            if (!e.UfInst.empty()) i->Set_Uf(e.UfInst);
        }
    }
    // All six fields of the agent have to be filled, although only its CNPJ is written; the same
    // goes for the supervisor, whose name is required but not written.
    if (!e.CnpjAgente.empty() && !e.NmAgente.empty() && !e.DscLogradAgente.empty() && !e.NrLogradAgente.empty() &&
        !e.CepAgente.empty() && !e.UfAgente.empty())
        g.Get_AgeIntegracao()->Set_CnpjAgntInteg(e.CnpjAgente);
    if (!e.CpfSupervisor.empty() && !e.NmSupervisor.empty())
        g.Get_SupervisorEstagio()->Set_CpfSupervisor(e.CpfSupervisor);
}

// Whole years from prNascimento to the last day of the month of prData.
int IdadeNoFimDoMes(TDateTime prNascimento, TDateTime prData) {
    if (prNascimento <= 0) return 0;
    int a, m, d, an, mn, dn;
    DecodeDate(prData, a, m, d);
    DecodeDate(prNascimento, an, mn, dn);
    int wIdade = a - an;
    // A birth day that the month does not have is not reached in it: born 29/02/2004 and asked in
    // February 2025, the month has 28 days, so 21 drops to 20.
    if (m < mn || (m == mn && DaysInMonth(a, m) < dn)) --wIdade;
    return wIdade;
}

// depIRRF of the start for the dependant on the current row of the worker's dependants: an
// income-tax dependant of a type that counts for it (not 99 or 12), in force in the event's
// month, whose income-tax month is none or from the company's non-periodic start on. A child
// over 21 counts only with an income-tax month from the event's on (renewed as a student).
std::string DepIRRFInicio(TSQLMGR& q, int prRef, int prRefFase, TDateTime prDataEvento) {
    const auto wData = [&q](const char* c) { return q.FN(c).IsNull() ? 0 : q.FN(c).AsDateTime(); };
    const auto wLogico = [&q](const char* c) { return !q.FN(c).IsNull() && q.FN(c).AsBoolean(); };
    if (!wLogico("BDDEPIRDPN")) return "N";
    const int wTipo = q.FN("BDCODESOCIAL").IsNull() ? 0 : q.FN("BDCODESOCIAL").AsInteger();
    if (wTipo == 99 || wTipo == 12) return "N";
    // An entry in the event's own month still counts, but a write-off in that same month does not:
    // with event month 202205, entry in 202205 goes on to the next test and a write-off in 202205
    // gives N.
    if (AnoMes(wData("BDDATAENTREDPN")) > prRef) return "N";
    const TDateTime wBaixa = wData("BDDATABAUXADPN");
    if (wBaixa > 0 && AnoMes(wBaixa) <= prRef) return "N";
    const int wRefIR = q.FN("BDREFIRDPN").IsNull() ? 0 : q.FN("BDREFIRDPN").AsInteger();
    // An income-tax month of 0 means none was given and passes; with the phase at 201805, 201804
    // gives N and 201805 goes on.
    if (wRefIR != 0 && wRefIR < prRefFase) return "N";
    // The age test is for type 3 alone and not for a disabled dependant; everyone else who got
    // this far counts.
    if (wLogico("BDINVALIDODPN") || wTipo != 3) return "S";
    if (IdadeNoFimDoMes(wData("BDDATANASCDPN"), prDataEvento) <= 21) return "S";
    // With an event in 202205, a child of 22 counts with income-tax month 202205 or later, and not
    // with 202112 or none.
    return wRefIR >= AnoMes(prDataEvento) ? "S" : "N";
}

// The occupation codes for which indRemunCargo is sent; for any other code of category 304 the tag
// stays out of both the start and the change.
bool CBOComRemuneracaoCargo(int prCBO) {
    return prCBO == 111120 || prCBO == 111250 || prCBO == 111255;
}

// The categories whose origin carries an inscription (true) or a labour regime (false).
bool DeveGerarCateg(int prCategoria, bool prNrInsc) {
    // These two ranges pass for both questions; 201, 202 and 721 pass only when the inscription is
    // asked. So an origin of 721 sends tpInsc and nrInsc but no tpRegTrab.
    if ((prCategoria >= 101 && prCategoria <= 111) || (prCategoria >= 303 && prCategoria <= 313)) return true;
    return prNrInsc && (prCategoria == 201 || prCategoria == 202 || prCategoria == 721);
}

// The start's own groups of a worker: the FGTS option of a director and the origin of a
// union director, an assigned worker or an elected official.
void PreencheOrigemInicio(const TPessoaSemVinculo& p, Uevttsvinicio_1_2::IXMLInfoComplementares& ic) {
    const TOrigemSemVinculo& o = p.Origem;
    if (p.Categoria == 721 && p.DtOpcFGTS > 0) ic.Get_FGTS()->Set_DtOpcFGTS(p.DtOpcFGTS);
    // Most fields are tested here because for 401 ConfereObrigatorios asks only the category and
    // the social security regime of the origin. For 305, 410 and 304 it asks the rest as well, and
    // those branches set the fields untested.
    if (p.Categoria == 401) {
        auto* d = ic.Get_InfoDirigenteSindical();
        d->Set_CategOrig(o.Categoria);
        if (!o.Cnpj.empty() && DeveGerarCateg(o.Categoria, true)) {
            d->Set_TpInsc(GetTipoInscricaoEmpregador(o.Cnpj));
            d->Set_NrInsc(o.Cnpj);
        }
        if (o.Admissao > 0) d->Set_DtAdmOrig(o.Admissao);
        if (!o.Matricula.empty()) d->Set_MatricOrig(o.Matricula);
        if (o.TpRegTrab >= 0 && DeveGerarCateg(o.Categoria, false)) d->Set_TpRegTrab(o.TpRegTrab);
        d->Set_TpRegPrev(o.TpRegPrev);
    } else if (p.Categoria == 305 || p.Categoria == 410) {
        auto* c = ic.Get_InfoTrabCedido();
        c->Set_CategOrig(o.Categoria);
        c->Set_CnpjCednt(o.Cnpj);
        c->Set_MatricCed(o.Matricula);
        c->Set_DtAdmCed(o.Admissao);
        c->Set_TpRegTrab(o.TpRegTrab);
        c->Set_TpRegPrev(o.TpRegPrev);
    } else if (p.Categoria == 304) {
        auto* m = ic.Get_InfoMandElet();
        m->Set_CategOrig(o.Categoria);
        m->Set_CnpjOrig(o.Cnpj);
        m->Set_MatricOrig(o.Matricula);
        m->Set_DtExercOrig(o.Admissao);
        if (CBOComRemuneracaoCargo(p.CBO)) m->Set_IndRemunCargo(o.RemuneracaoCargo ? "S" : "N");
        m->Set_TpRegTrab(o.TpRegTrab);
        m->Set_TpRegPrev(o.TpRegPrev);
    }
}

// The change's groups of a worker: only the social security regime of the origin.
void PreencheOrigemAlteracao(const TPessoaSemVinculo& p, Uevttsvaltcontr_1_2::IXMLInfoComplementares& ic) {
    const TOrigemSemVinculo& o = p.Origem;
    // A change of a 401 is not refused for a missing regime, held as -1, so it is tested here; for
    // the other categories ConfereObrigatorios requires it before the change is built.
    if (p.Categoria == 401 && o.TpRegPrev >= 0) ic.Get_InfoDirigenteSindical()->Set_TpRegPrev(o.TpRegPrev);
    if (p.Categoria == 410 || p.Categoria == 305) ic.Get_InfoTrabCedido()->Set_TpRegPrev(o.TpRegPrev);
    if (p.Categoria == 304) {
        auto* m = ic.Get_InfoMandElet();
        if (CBOComRemuneracaoCargo(p.CBO)) m->Set_IndRemunCargo(o.RemuneracaoCargo ? "S" : "N");
        m->Set_TpRegPrev(o.TpRegPrev);
    }
}

// localTrabGeral of the categories that have a place of work.
template <class TComplementares>
void PreencheLocal(const TPessoaSemVinculo& p, TComplementares& ic) {
    const int c = p.Categoria;
    // The leading digit stands for a whole group of hundreds: 201 and 410 qualify by it, 721 by
    // the table, 701 by neither.
    const std::string wTexto = std::to_string(c);
    static const int cCategorias[] = {304, 305, 721, 722, 723, 731, 734, 738, 761, 771, 901, 902, 906};
    bool wTem = wTexto[0] == '2' || wTexto[0] == '4';
    for (int k : cCategorias) wTem = wTem || k == c;
    // The place goes only with both a start date and an inscription. LePessoa and LeLocalTerceiro
    // leave NrInscGeral unset when its kind is not 1, 3 or 4, which drops the whole group here.
    if (!wTem || p.Inicio <= 0 || p.NrInscGeral.empty()) return;
    auto* g = ic.Get_LocalTrabGeral();
    g->Set_TpInsc(p.TpInscGeral);
    g->Set_NrInsc(p.NrInscGeral);
    if (!p.DescComp.empty()) g->Set_DescComp(p.DescComp);
}

// One builder serves the start, the change and the trial document of CarregaAlteracao. That
// comparison relies on it: the same data has to be written alike in each, so a group added here
// must also be weighed in ConteudoAlteracao.
template <class TComplementares>
void PreencheComplementares(const TPessoaSemVinculo& p, TComplementares& ic) {
    if (TemCargo(p) && !p.NmCargo.empty()) {
        auto* c = ic.Get_CargoFuncao();
        c->Set_NmCargo(p.NmCargo);
        if (p.CBO > 0) c->Set_CBOCargo(std::to_string(p.CBO));
    }
    // Needs the amount and the unit together; a third party's pay is not sent.
    if (!p.Terceiro && !p.VrSalFx.empty() && p.UndSalFixo > 0) {
        auto* r = ic.Get_Remuneracao();
        r->Set_VrSalFx(p.VrSalFx);
        r->Set_UndSalFixo(p.UndSalFixo);
    }
    if (!p.Terceiro && p.Categoria == 901 && p.Estagio.Existe) PreencheEstagio(p.Estagio, *ic.Get_InfoEstagiario());
    if (!p.Terceiro) {
        // The choice is made at compile time because the two documents have different types for
        // the origin groups; a plain if would have to compile both calls for each type and would
        // fail.
        if constexpr (std::is_same_v<TComplementares, Uevttsvinicio_1_2::IXMLInfoComplementares>)
            PreencheOrigemInicio(p, ic);
        else
            PreencheOrigemAlteracao(p, ic);
    }
    PreencheLocal(p, ic);
}

// Category 308 sends neither an address nor disabilities.
bool SemEndereco(int prCategoria) {
    return prCategoria == 308;
}

// The residence time is asked of those who started from 19/07/2021 on (from 19/07/2020 on in
// the restricted production environment).
bool PedeTempoResidencia(TDateTime prInicio, int prAmbiente) {
    // Only the day counts, since DateOf drops the time. In environment 1 a start on 18/07/2021 is
    // not asked and one on 19/07/2021 is; an environment other than 1 and 2 asks nothing.
    const TDateTime d = DateOf(prInicio);
    return (prAmbiente == 1 && d >= EncodeDate(2021, 7, 19)) || (prAmbiente == 2 && d >= EncodeDate(2020, 7, 19));
}

// The address, in Brazil or abroad; its required fields are checked before the build.
void PreencheEnderecoInicio(const TPessoaSemVinculo& p, Uevttsvinicio_1_2::IXMLTrabalhador& t) {
    if (SemEndereco(p.Categoria)) return;
    if (p.MoraExterior) {
        auto* x = t.Get_Endereco()->Get_Exterior();
        x->Set_PaisResid(p.PaisResid);
        x->Set_DscLograd(p.DscLograd);
        x->Set_NrLograd(p.NrLograd.empty() ? "S/N" : p.NrLograd);
        // Cut with CortaUTF8 because a plain substr counts bytes and could split an accented
        // letter.
        if (!p.Complemento.empty()) x->Set_Complemento(CortaUTF8(p.Complemento, 30));
        if (!p.Bairro.empty()) x->Set_Bairro(p.Bairro);
        x->Set_NmCid(p.NmCid);
        if (!p.CodPostal.empty()) x->Set_CodPostal(p.CodPostal);
        return;
    }
    auto* b = t.Get_Endereco()->Get_Brasil();
    if (!p.TpLograd.empty()) b->Set_TpLograd(p.TpLograd);
    b->Set_DscLograd(p.DscLograd);
    b->Set_NrLograd(p.NrLograd.empty() ? "S/N" : p.NrLograd);
    if (!p.Complemento.empty()) b->Set_Complemento(CortaUTF8(p.Complemento, 30));
    if (!p.Bairro.empty()) b->Set_Bairro(p.Bairro);
    b->Set_Cep(p.Cep);
    b->Set_CodMunic(p.CodMunic);
    b->Set_Uf(p.Uf);
}

// trabImig of a foreign national and infoDeficiencia of one marked as disabled.
void PreencheImigranteDeficiencia(const TPessoaSemVinculo& p, const std::string& prPaisNac, int prAmbiente,
                                  Uevttsvinicio_1_2::IXMLTrabalhador& t) {
    if (prPaisNac != "105") {
        auto* im = t.Get_TrabImig();
        // Sent when it is asked and also when it is merely known; for one who started earlier, a
        // value other than 1 and 2 leaves the tag out. When it is asked, ConfereObrigatorios has
        // already made sure of 1 or 2.
        if (PedeTempoResidencia(p.Inicio, prAmbiente) || p.TmpResid == 1 || p.TmpResid == 2)
            im->Set_TmpResid(p.TmpResid);
        im->Set_CondIng(p.CondIng);
    }
    if (p.Deficiente && !SemEndereco(p.Categoria)) {
        auto* d = t.Get_InfoDeficiencia();
        d->Set_DefFisica(p.DefFisica);
        d->Set_DefVisual(p.DefVisual);
        d->Set_DefAuditiva(p.DefAuditiva);
        d->Set_DefMental(p.DefMental);
        d->Set_DefIntelectual(p.DefIntelectual);
        d->Set_ReabReadap(p.ReabReadap);
        if (!p.ObsDeficiencia.empty()) d->Set_Observacao(p.ObsDeficiencia);
    }
}

// The registration field the address lacks (empty: none lacks).
std::string FaltaNoEndereco(const TPessoaSemVinculo& p) {
    // The checks stop at the first gap, in the order in which the registration is best filled. The
    // text returned is the middle of a sentence that ConfereObrigatorios completes, so it begins
    // with the article and has no full stop.
    if (SemEndereco(p.Categoria)) return "";
    if (p.DscLograd.empty())
        return p.MoraExterior ? "o logradouro do endereço no exterior" : "o logradouro do endereço";
    if (p.MoraExterior) return p.NmCid.empty() ? "a cidade do endereço no exterior" : "";
    if (p.Cep.empty()) return "o CEP do endereço";
    if (p.CodMunic <= 0) return "a cidade do endereço (com o seu código do IBGE)";
    if (p.Uf.empty()) return "a UF da cidade do endereço";
    return "";
}

// What the contact has that the eSocial does not take (empty: nothing): a phone of 8 to 13
// digits with its DDD, an e-mail of 6 to 60 characters with an at sign.
std::string ContatoInvalido(const TPessoaSemVinculo& p) {
    // Empty fields pass, as the contact is optional. 11987654321 has 11 digits and passes; 987654
    // has 6 and is refused.
    if (!p.FonePrinc.empty() && (p.FonePrinc.size() < 8 || p.FonePrinc.size() > 13))
        return "o telefone do contato (DDD e número: " + p.FonePrinc + ") deve ter de 8 a 13 dígitos";
    // The length comes from TString_QDR and not from size(), which would count an accented letter
    // as two bytes in UTF-8.
    const size_t n = TString_QDR::GetTamanho(p.EmailPrinc);
    if (!p.EmailPrinc.empty() && (n < 6 || n > 60 || p.EmailPrinc.find('@') == std::string::npos))
        return "o e-mail do contato (" + p.EmailPrinc + ") deve ter de 6 a 60 caracteres, com @";
    return "";
}

}  // namespace

// The kind is set after the base is built, so it stands over whatever the base set. The auditor
// gets this object as owner and the list of FSCriptInconformidades as a plain pointer, which stays
// owned by this class.
TevtTSVInicioDorva::TevtTSVInicioDorva(TComponent* AOwner) : TevtAdmissaoDorva(AOwner) {
    FTipoArquivoeSocial = taesS2300TSVInicio;
    FClassAud_TSVInicioDorva = std::make_unique<TaudTSVInicioDorva>(this, FSCriptInconformidades.get());
}

TevtTSVInicioDorva::~TevtTSVInicioDorva() = default;

TevtPadraoQDR* TevtTSVInicioDorva::Criar(TComponent* prOwner) {
    return new TevtTSVInicioDorva(prOwner);
}

std::string TevtTSVInicioDorva::GetDescricaoEvento() {
    return "S-2300 - Trabalhador Sem Vínculo de Emprego/Estatutário - Início";
}

TVersaoLayout TevtTSVInicioDorva::VersaoLayoutGerar() {
    return TVersaoLayout::tvl_eSocial_1_1;
}

void TevtTSVInicioDorva::SetCadastroInc() {
    // GetRefInc gives the month for these screens: the registration's for cTelaContribuinte, the
    // start's for 2209, the daily data's for 2212, and the event's own for 2202, which falls to
    // its default.
    FCadastroInc = {cTelaContribuinte, 2212, 2209, 2202};
}

// Fills one of the two codes and not both, since worker 12 and third party 12 are different
// people.
ArquivoEventos::TPessoaEvento TevtTSVInicioDorva::PessoaDoEvento() {
    ArquivoEventos::TPessoaEvento p;
    if (GetIsTerceiro())
        p.Terceiro = FCodigoTerceiro;
    else
        p.Colaborador = FCodigoColaborador;
    return p;
}

std::string TevtTSVInicioDorva::CondicaoPessoa(const std::string& prAlias) {
    // A third party and a worker may share a code: each is matched on its own column.
    if (GetIsTerceiro()) return prAlias + ".BDCODTER = " + IntSQL(FCodigoTerceiro);
    // A null and a zero BDCODTER both mark a worker's row; without the coalesce a null would make
    // the comparison unknown and drop the row.
    return prAlias + ".BDCODCOL = " + IntSQL(FCodigoColaborador) + " and coalesce(" + prAlias + ".BDCODTER, 0) = 0";
}

// With no third party set, the base's list of workers is used. Otherwise the third party is
// presented under the worker's column names, its code as BDCODCOL and its first service as
// BDDATAADMCOL, so the caller reads one shape for both kinds of person.
std::string TevtTSVInicioDorva::GetSqlColCon(bool prDemitidos) {
    if (FCodigoTerceiro <= 0) return TevtPadraoQDR::GetSqlColCon(prDemitidos);
    // The third party's first service to the company from the non-periodic start, and its
    // category in force in that month: the list does not depend on the month of the run.
    return "select X.BDCODEMP, X.BDCODTER as BDCODCOL, X.BDCGCTER as BDCPFCOL, X.BDNOMETER as BDNOMCOL, "
           "cast(null as varchar(30)) as BDMATRICULA, X.BDDATAADMCOL, cast(null as date) as BDDATATRFCOL, "
           "X.BDEXPINIESOCIALCOL, 0 as BDCONTRCOL, cast(null as varchar(20)) as BDPISCOL, X.BDCATEGORIAESOCIAL "
           "from (select S.BDCODEMP, T.BDCODTER, T.BDCGCTER, T.BDNOMETER, coalesce(T.BDEXPINIESOCIALTER, 'FALSE') "
           "as BDEXPINIESOCIALCOL, min(S.BDDATASERV) as BDDATAADMCOL, (" +
           LinhaEmVigorSQL("F.BDCATEGORIAESOCIAL", "KRHF_BASE_TTERC_FGTSGPS", "F", "BDREFTERC",
                           "F.BDCODTER = T.BDCODTER",
                           "extract(year from min(S.BDDATASERV)) * 100 + extract(month from min(S.BDDATASERV))") +
           ") as "
           "BDCATEGORIAESOCIAL from TTERCEIRO T join KRH_BASE_TSERVTERC S on S.BDCODTER = T.BDCODTER where "
           "S.BDCODEMP = " +
           IntSQL(FCodigoEmpresa) + " and T.BDCODTER = " + IntSQL(FCodigoTerceiro) +
           " and S.BDDATASERV >= " + DataSQL(DateOf(FDadosEmpresa->BDDATAININAOPERIOD)) +
           " group by S.BDCODEMP, T.BDCODTER, T.BDCGCTER, T.BDNOMETER, T.BDEXPINIESOCIALTER) X "
           "where X.BDCATEGORIAESOCIAL in (" +
           cCategoriasTerceiro + ")";
}

void TevtTSVInicioDorva::SetDataEventoColCon() {
    // The start: the person's start date (admission, or the first service of a third party);
    // one who started before the company's non-periodic phase is reported at its start.
    const TDateTime wInicio = DateOf(FDadosColaborador->BDDATAINI);
    const TDateTime wFase = DateOf(FDadosEmpresa->BDDATAININAOPERIOD);
    // A phase on 01/05/2018 turns a start of 10/03/2015 into an event on 01/05/2018 and keeps
    // 12/06/2019 as it is. Without a start date FDataEvento is left as the run set it.
    if (wInicio > 0) FDataEvento = wInicio > wFase ? wInicio : wFase;
}

// Decides whether the start goes on for this person and date. A regeneration skips the tests;
// otherwise the person must have no bond, and one flagged in BDEXPINIESOCIALCOL is taken only on
// dates that stand for the start.
bool TevtTSVInicioDorva::PodeIniciarProcesso() {
    if (FRegerandoEvento) return true;
    const TDateTime wFase = DateOf(FDadosEmpresa->BDDATAININAOPERIOD);
    // The person's start and initial-export flag: a third party's first service to the
    // company from the non-periodic start, a worker's transfer or admission.
    TSQLMGRPool q;
    if (GetIsTerceiro())
        q->CommandTextParams(
            "select min(S.BDDATASERV) as BDDATAADMCOL, coalesce(T.BDEXPINIESOCIALTER, 'FALSE') as BDEXPINIESOCIALCOL "
            "from TTERCEIRO T join KRH_BASE_TSERVTERC S on S.BDCODTER = T.BDCODTER where S.BDCODEMP = ? and "
            "T.BDCODTER = ? and S.BDDATASERV >= ? group by T.BDEXPINIESOCIALTER",
            {Variant(FCodigoEmpresa), Variant(FCodigoTerceiro), DataParametro(wFase)}, eaNone);
    else
        q->CommandTextParams(
            "select coalesce(P.BDDATATRFCOL, COL.BDDATAADMCOL) as BDDATAADMCOL, coalesce(COL.BDEXPINIESOCIALCOL, "
            "'FALSE') as BDEXPINIESOCIALCOL from KRH_EMP_TCOLCON COL left join KRH_EMP_TCOLCON_PARTIDA P on "
            "P.BDCODEMP = COL.BDCODEMP and P.BDCODCOL = COL.BDCODCOL where COL.BDCODEMP = ? and COL.BDCODCOL = ?",
            {Variant(FCodigoEmpresa), Variant(FCodigoColaborador)}, eaNone);
    // Whether the person is one without bond is asked at the person's own event date; the
    // date the run holds is kept.
    const TDateTime wData = FDataEvento;
    // ColConNVinculado takes no date, so FDataEvento is moved for its sake and put back right
    // after; an early return between the two would leave the run on another date.
    SetDataEventoColCon();
    const bool wSemVinculo = ColConNVinculado();
    FDataEvento = wData;
    if (!wSemVinculo) return false;
    if (q->IsEmpty() || !q->FN("BDEXPINIESOCIALCOL").AsBoolean()) return true;
    const TDateTime wInicio = q->FN("BDDATAADMCOL").IsNull() ? 0 : DateOf(q->FN("BDDATAADMCOL").AsDateTime());
    const TDateTime wEvento = DateOf(GetDataEvento());
    // With the flag set and a start inside the phase, only the start date itself passes; for one
    // who started earlier, dates up to and including the first day of the phase pass.
    if (wInicio >= wFase) return wEvento == wInicio;
    return wEvento <= wFase;
}

bool TevtTSVInicioDorva::PodeValidar() {
    // A start is always audited. A change is audited only when the registration month it reads is
    // later than the initial one, so an equal month skips the auditor.
    if (FTipoArquivoeSocial == taesS2300TSVInicio) return true;
    return GetRefInc(cTelaContribuinte) > FDadosColaborador->BDREFINICIAL;
}

TDateTime TevtTSVInicioDorva::GetDataEnviarEvt() {
    TDateTime d = TevtPadraoQDR::GetDataEnviarEvt();
    if (FTipoArquivoeSocial == taesS2300TSVInicio) {
        // Without a start date in FPessoa, the one of FDadosColaborador stands in.
        const TDateTime wInicio = DateOf(FPessoa.Inicio > 0 ? FPessoa.Inicio : FDadosColaborador->BDDATAINI);
        const TDateTime wFase = DateOf(FDadosEmpresa->BDDATAININAOPERIOD);
        // The start may be sent 30 days ahead, but not from before the phase: with the phase on
        // 01/05/2018, a start on 20/06/2018 opens on 21/05/2018 and one on 10/05/2018 opens on
        // 01/05/2018.
        const TDateTime s = wInicio - 30;
        if (wInicio > 0 && s > wFase)
            d = s;
        else if (wInicio > 0 && s < wFase)
            d = wFase;
    }
    const TDateTime wAgora = Now();
    return wAgora > d ? wAgora : d;
}

// Tells from which month the data of a given screen is taken. Most answers come from FPessoa, so
// LePessoa has to have run for the current person; a date not set there falls back to BDDATAINI.
int TevtTSVInicioDorva::GetRefInc(int prCadastro) {
    const auto wRef = [this](TDateTime prData) {
        return TDateTime_QDR::GetAnoMes(prData > 0 ? prData : FDadosColaborador->BDDATAINI);
    };
    const TDateTime wFase = FDadosEmpresa->BDDATAININAOPERIOD;
    // A start before the phase is counted from the phase: 10/03/2015 with the phase on 01/05/2018
    // gives 201805.
    const TDateTime wBase = DateOf(FPessoa.Inicio) >= DateOf(wFase) ? FPessoa.Inicio : wFase;
    switch (prCadastro) {
        case 2201:
        case cTelaContribuinte:
            return FPessoa.RefCadastro;
        case 2208:
        case 2209:
            return wRef(wBase);
        case 2211:
        case 2212:
            return wRef(FPessoa.DataDiaria);
        default:
            return GetRefEvento();
    }
}

namespace {
// These categories keep the worker's screens and wording; the others are shown as contributors, in
// getCADASTRO, getCADASTRODIARIO and the texts of the findings.
bool Estagiario(int prCategoria) {
    return prCategoria == 901 || prCategoria == 902 || prCategoria == 903;
}
}  // namespace

int TevtTSVInicioDorva::getCADASTRO() const {
    return Estagiario(FPessoa.Categoria) ? 2201 : cTelaContribuinte;
}

int TevtTSVInicioDorva::getCADASTRODIARIO() const {
    return Estagiario(FPessoa.Categoria) ? 2211 : 2214;
}

// Does not call the inherited test: besides the company's own condition it asks only for a start
// date and a CPF. Both come from FPessoa, so SetSQLEvento has to run first. With either missing
// the person is passed over with no message from here.
bool TevtTSVInicioDorva::PodeExportar(bool prDeveOlharSemExpInicial) {
    if (!GetEmpresaeSocial(prDeveOlharSemExpInicial)) return false;
    return FPessoa.Inicio > 0 && !FPessoa.Cpf.empty();
}

bool TevtTSVInicioDorva::ValidaCampos(int prCadastro) {
    // The base runs for its effects and its answer is dropped; clearing the list then leaves only
    // what this class's auditor adds.
    TevtPadraoQDR::ValidaCampos(prCadastro);
    ClearStringList(FInconsistencias.get());
    if (PodeValidar()) {
        FClassAud_TSVInicioDorva->LoadClass(this, FCodigoColaborador);
        FClassAud_TSVInicioDorva->ProcessaInconformidades(FInconsistencias.get());
    }
    // True means that findings exist, not that the fields are valid.
    return FInconsistencias->Count() > 0;
}

// Opens the person's data, from the admission's queries for a worker and from one query of its own
// for a third party, and ends in LePessoa either way, so that FPessoa matches the person last
// opened.
void TevtTSVInicioDorva::SetSQLEvento() {
    if (!GetIsTerceiro()) {
        AbreConsultas(TVarianteConsulta::Admissao);
        LePessoa();
        return;
    }
    if (!wSQLInfoTerceiro) wSQLInfoTerceiro.reset(TSQLMGR::CreateMgr(this));
    // The four parameters follow the question marks in the text: the company in the first service,
    // the event month in the category, the event month in the registration month, and last the
    // third party. Moving a column that holds a mark means moving its value too.
    wSQLInfoTerceiro->CommandTextParams(
        "select T.BDCODTER, T.BDCGCTER, T.BDCPFMEITER, T.BDNOMETER, T.BDSEXOTER, T.BDCORTER, T.BDESTCIVTER, "
        "T.BDGRAUINSTTER, T.BDDATANASCTER, T.BDENDTER, T.BDNUMTER, T.BDCOMPTER, T.BDBAITER, T.BDCEPTER, "
        "LOG.BDSIGLALOGR, CID.BDCODIBGE, UF.BDSIGLAUF, RH.BDMATRICULATERC, RH.BDCODCBO, T.BDDESCSERVTER, "
        "T.BDNATOCUPTER, "
        "(select min(S.BDDATASERV) from KRH_BASE_TSERVTERC S where S.BDCODTER = T.BDCODTER and S.BDCODEMP = ?) "
        "as BDDATAINICIO, "
        "(" +
            LinhaEmVigorSQL("F.BDCATEGORIAESOCIAL", "KRHF_BASE_TTERC_FGTSGPS", "F", "BDREFTERC",
                            "F.BDCODTER = T.BDCODTER", "?") +
            ") as BDCATEGORIAESOCIAL, " +
            RefEmVigorSQL("TTERCEIRO_REF", "R", "BDREFEMP", "R.BDCODTER = T.BDCODTER", "?") +
            " as BDREFCOL "
            "from TTERCEIRO T left join TTERCEIRO_RH RH on RH.BDCODTER = T.BDCODTER "
            "left join TLOGRADOURO LOG on LOG.BDDESCLOGR = T.BDLOGRTER "
            "left join TCIDADE CID on CID.BDCODCID = T.BDCODCID left join TUF UF on UF.BDCODUF = CID.BDCODUF "
            "where T.BDCODTER = ?",
        {Variant(FCodigoEmpresa), Variant(GetRefEvento()), Variant(GetRefEvento()), Variant(FCodigoTerceiro)}, eaNone);
    LePessoa();
}

// Fills a local p and copies it to FPessoa at the end, so nothing of the previous person survives.
// Until that copy, methods that read FPessoa still see the previous person, which is why the
// helpers called here get p handed to them.
void TevtTSVInicioDorva::LePessoa() {
    TPessoaSemVinculo p;
    p.Terceiro = GetIsTerceiro();
    if (!p.Terceiro) {
        p.Codigo = FCodigoColaborador;
        p.Cpf = GetCPFTrab();
        p.Nome = GetNMTrab();
        p.Sexo = GetSexo();
        p.RacaCor = GetRacaCor();
        p.EstCiv = GetEstCiv();
        p.GrauInstr = GetGrauInstr();
        p.Nascimento = GetDtNascto();
        p.PaisNascto = GetPaisNascto();
        p.PaisNac = GetPaisNac();
        p.NmSoc = GetNmSoc();
        p.TpLograd = GetTpLogradBRA();
        p.DscLograd = GetDscLogradBRA();
        p.NrLograd = GetNrLogradBRA();
        p.Complemento = GetComplementoBRA();
        p.Bairro = GetBairroBRA();
        p.Cep = GetCEPBRA();
        p.CodMunic = GetCodMunicBRA();
        p.Uf = GetUFBRA();
        p.MoraExterior = GetMoraExterior();
        p.PaisResid = GetPaisResid();
        p.NmCid = GetNmCidEXT();
        p.CodPostal = GetCodPostal();
        p.TmpResid = GetTempoResidencia();
        p.CondIng = GetCondicaoIngresso();
        p.Deficiente = GetMarcadoDef();
        if (p.Deficiente) {
            p.DefFisica = GetDefFisica();
            p.DefVisual = GetDefVisual();
            p.DefAuditiva = GetDefAuditiva();
            p.DefMental = GetDefMental();
            p.DefIntelectual = GetDefIntelectual();
            p.ReabReadap = GetReabReadap();
            p.ObsDeficiencia = GetObservacao();
        }
        // The alternative phone and e-mail stand in for a missing main one.
        if (!fSohNumeros(GetDDDPrinc()).empty() && !GetFonePrinc().empty())
            p.FonePrinc = fSohNumeros(GetDDDPrinc()) + GetFonePrinc();
        else if (!fSohNumeros(GetDDDAlternat()).empty() && !GetFoneAlternat().empty())
            p.FonePrinc = fSohNumeros(GetDDDAlternat()) + GetFoneAlternat();
        p.EmailPrinc = !GetEmailPrinc().empty() ? GetEmailPrinc() : GetEmailAlternat();
        p.DtIniAfast = GetDtIniAfast();
        p.CodMotAfast = GetCodMotAfast();
        p.Matricula = GetMatricula();
        p.Categoria = GetCodCateg();
        p.Inicio = GetDtAdm();
        p.NmCargo = GetDescTFuc();
        p.CBO = GetCodCBO();
        p.VrSalFx = GetVrSalFx();
        p.UndSalFixo = GetUndSalFixo();
        LeBaixa(p);
        // Only the start writes dependants, so a change is spared the reading.
        if (FTipoArquivoeSocial == taesS2300TSVInicio) LeDependentes(p);
        if (p.Categoria == 901) LeEstagio(p);
        // Only these categories have an origin. NatAtividade of a 401 comes from it, so the next
        // line has to stay after this one.
        if (p.Categoria == 401 || p.Categoria == 410 || p.Categoria == 305 || p.Categoria == 304) LeOrigem(p);
        if (p.Categoria == 401) p.NatAtividade = p.Origem.NatAtividade;
        p.DtOpcFGTS = GetdtOpcFGTS();
        // Names the base's version because this class's own GetRefInc answers 2201 with
        // FPessoa.RefCadastro, which still holds the previous person's month at this point.
        p.RefCadastro = TevtAdmissaoDorva::GetRefInc(2201);
        if (TSQLMGR* h = ConsultaHorarios(); h != nullptr && !h->IsEmpty() && !h->FN("BDDATACOL").IsNull())
            p.DataDiaria = h->FN("BDDATACOL").AsDateTime();
        // The place of work: the service taker's CEI, else the company. The company's CAEPF
        // is sent as such; any other inscription with the kind its digits tell.
        std::string wNr, wDesc;
        if (TemLotacao()) {
            wNr = GetNrInscGeral();
            wDesc = GetDescComp();
        } else {
            LeLocalSemLotacao(wNr, wDesc);
        }
        const std::string wCaepf = SemPontuacao(FDadosEmpresa->BDCAEPF);
        const int wTipo = !wCaepf.empty() && wNr == wCaepf ? 3 : GetTipoInscricaoEmpregador(wNr);
        // Another kind, or no number, leaves the three fields unset together, and PreencheLocal
        // then writes no place of work.
        if (!wNr.empty() && (wTipo == 1 || wTipo == 3 || wTipo == 4)) {
            p.NrInscGeral = wNr;
            p.TpInscGeral = wTipo;
            p.DescComp = wDesc;
        }
        FPessoa = p;
        return;
    }
    TSQLMGR* q = wSQLInfoTerceiro.get();
    // An empty query leaves p blank but for Terceiro, and the copy at the end still replaces the
    // previous person; PodeExportar then refuses it for want of a CPF.
    if (q != nullptr && !q->IsEmpty()) {
        const auto t = [q](const char* c) { return q->FN(c).IsNull() ? std::string() : Trim(q->FN(c).AsString()); };
        const auto n = [q](const char* c, int prVazio) { return q->FN(c).IsNull() ? prVazio : q->FN(c).AsInteger(); };
        p.Codigo = q->FN("BDCODTER").AsInteger();
        std::string wDoc = SemPontuacao(t("BDCGCTER"));
        // A document of more than 11 digits is not a CPF, so BDCPFMEITER takes its place when it
        // is filled.
        if (wDoc.size() > 11 && !t("BDCPFMEITER").empty()) wDoc = SemPontuacao(t("BDCPFMEITER"));
        p.Cpf = wDoc;
        p.Nome = t("BDNOMETER");
        p.Sexo = n("BDSEXOTER", 1) == 1 ? "M" : "F";
        const int wCor = n("BDCORTER", 0);
        // Turns the registration's numbering into the document's: none or 0 becomes 6, 3 and 4
        // change places, the rest stay.
        p.RacaCor = wCor == 0 ? 6 : wCor == 3 ? 4 : wCor == 4 ? 3 : wCor;
        static const int cEstCiv[] = {1, 2, 3, 5, 4, 1};
        const int wEst = n("BDESTCIVTER", -1);
        // The position in the table is the registration's value: 3 gives 5, 4 gives 4, and 0 and 5
        // both give 1. Anything else gives 0, which GerarXML_eSocial_1_2 does not write.
        p.EstCiv = wEst >= 0 && wEst <= 5 ? cEstCiv[wEst] : 0;
        const int wGrau = n("BDGRAUINSTTER", 0);
        // The values 0 to 8 shift up by one, 0 giving 01 and 8 giving 09; 9, 10 and 11 do not
        // follow that order and are mapped one by one. Empty means unknown, and the document then
        // sends 01.
        p.GrauInstr = wGrau >= 0 && wGrau <= 8 ? "0" + std::to_string(wGrau + 1)
                      : wGrau == 9             ? "11"
                      : wGrau == 10            ? "12"
                      : wGrau == 11            ? "10"
                                               : "";
        p.Nascimento = q->FN("BDDATANASCTER").IsNull() ? 0 : q->FN("BDDATANASCTER").AsDateTime();
        p.TpLograd = t("BDSIGLALOGR");
        p.DscLograd = t("BDENDTER");
        if (!t("BDNUMTER").empty()) p.NrLograd = t("BDNUMTER");
        p.Complemento = t("BDCOMPTER");
        p.Bairro = t("BDBAITER");
        p.Cep = fSohNumeros(t("BDCEPTER"));
        p.CodMunic = n("BDCODIBGE", 0);
        p.Uf = t("BDSIGLAUF");
        p.Matricula = t("BDMATRICULATERC");
        p.Categoria = n("BDCATEGORIAESOCIAL", 0);
        // -1 stands for none and lies outside 1 to 2, so natAtividade is not written.
        p.NatAtividade = n("BDNATOCUPTER", -1);
        p.CBO = n("BDCODCBO", 0);
        p.NmCargo = t("BDDESCSERVTER");
        // The first of the services to the company, without the lower limit that GetSqlColCon
        // sets; a date before the phase is what makes the document send cadIni as S.
        p.Inicio = q->FN("BDDATAINICIO").IsNull() ? 0 : q->FN("BDDATAINICIO").AsDateTime();
        p.RefCadastro = n("BDREFCOL", 0);
        if (FTipoArquivoeSocial == taesS2300TSVInicio) LeDependentesTerceiro(p);
        LeLocalTerceiro(p);
    }
    FPessoa = p;
}

void TevtTSVInicioDorva::LeDependentesTerceiro(TPessoaSemVinculo& p) {
    // Each dependant as of the event's month, with an eSocial dependant type, not yet ended
    // by then and already entered.
    const int wRef = GetRefEvento();
    TSQLMGRPool q;
    // The inner join with the dependant types drops a dependant whose kinship has no eSocial type;
    // the left join keeps one without an entry date, who then counts as already entered.
    q->CommandTextParams(
        "select R.BDCODDPNTERC, R.BDREFDPN, R.BDNOMEDPNTERC, R.BDDATANASCDPNTERC, R.BDCPFDPNTERC, R.BDDESCRDEPTERC, "
        "R.BDINVALIDODPNTERC, R.BDDATABAUXADPNTERC, R.BDPARENESCODPNTERC, D.BDDATAENTREDPNTERC, DES.BDCODESOCIAL "
        "from KRH_BASE_TTERC_TDEP_REF R join KRH_TTIPO_DEP_ESOCIAL DES on DES.BDCODTIPODEP = R.BDPARENESCODPNTERC "
        "left join KRH_BASE_TTERC_TDEP D on D.BDCODTER = R.BDCODTER and D.BDCODDPNTERC = R.BDCODDPNTERC "
        "where R.BDCODTER = ? and R.BDREFDPN = " +
            RefEmVigorSQL("KRH_BASE_TTERC_TDEP_REF", "R2", "BDREFDPN",
                          "R2.BDCODTER = R.BDCODTER and R2.BDCODDPNTERC = R.BDCODDPNTERC", "?") +
            " order by R.BDCODDPNTERC",
        {Variant(FCodigoTerceiro), Variant(wRef)}, eaNone);
    const auto wMes = [](const TField& f) { return f.IsNull() ? 0 : TDateTime_QDR::GetAnoMes(f.AsDateTime()); };
    for (q->First(); !q->Eof(); q->Next()) {
        const int wFim = wMes(q->FN("BDDATABAUXADPNTERC"));
        // A dependant written off in the event's own month is already out: with event month
        // 202205, 202205 is skipped and 202206 stays.
        if (wFim != 0 && wFim <= wRef) continue;
        if (wMes(q->FN("BDDATAENTREDPNTERC")) > wRef) continue;
        const auto t = [&q](const char* c) { return q->FN(c).IsNull() ? std::string() : Trim(q->FN(c).AsString()); };
        TDependente d;
        const std::string wTipo = t("BDCODESOCIAL");
        d.FTipo = wTipo.size() < 2 ? std::string(2 - wTipo.size(), '0') + wTipo : wTipo;
        d.FNome = t("BDNOMEDPNTERC");
        d.FDataNascimento = q->FN("BDDATANASCDPNTERC").IsNull() ? 0 : q->FN("BDDATANASCDPNTERC").AsDateTime();
        // A CPF of one digit repeated is no CPF: it is left out rather than sent.
        std::string wCpf = SemPontuacao(t("BDCPFDPNTERC"));
        // Nothing differs from the first character in 11111111111, so the search finds no position
        // and the number is emptied.
        if (!wCpf.empty() && wCpf.find_first_not_of(wCpf[0]) == std::string::npos) wCpf.clear();
        d.FCPF = wCpf;
        // A third party's dependants count for neither income tax nor family allowance here.
        d.FDependenteIRRF = "N";
        d.FDependenteSF = "N";
        d.FInvalido = t("BDINVALIDODPNTERC") == "TRUE" ? "TRUE" : "FALSE";
        d.FIncTrab = d.FInvalido == "TRUE" ? "S" : "N";
        d.FCodigoColaborador = FCodigoTerceiro;
        d.FCodigoDependente = q->FN("BDCODDPNTERC").AsInteger();
        d.FGrauParentesco = q->FN("BDPARENESCODPNTERC").IsNull() ? -1 : q->FN("BDPARENESCODPNTERC").AsInteger();
        if (d.FTipo == "99") d.FDescricaoDependencia = t("BDDESCRDEPTERC");
        // Skipped before either list grows: Dependentes and RefDependentes are parallel, and
        // GravarExclusao pairs them by position.
        if (d.FNome.empty()) continue;
        p.Dependentes.push_back(d);
        p.RefDependentes.push_back(q->FN("BDREFDPN").AsInteger());
    }
}

void TevtTSVInicioDorva::LeLocalTerceiro(TPessoaSemVinculo& p) {
    // A third party has no allocation of its own: it works at the company, as a worker
    // without one does.
    std::string wNr, wDesc;
    LeLocalSemLotacao(wNr, wDesc);
    // LeLocalSemLotacao gives the CAEPF whenever the company has one, so its presence alone
    // settles kind 3 here.
    const int wTipo = !SemPontuacao(FDadosEmpresa->BDCAEPF).empty() ? 3 : GetTipoInscricaoEmpregador(wNr);
    if (wNr.empty() || (wTipo != 1 && wTipo != 3 && wTipo != 4)) return;
    p.NrInscGeral = wNr;
    p.TpInscGeral = wTipo;
    p.DescComp = wDesc;
}

// A query not created, not open or without rows counts as no allocation, and LePessoa then takes
// the company's own place.
bool TevtTSVInicioDorva::TemLotacao() const {
    TSQLMGR* q = wSQLInfoColaboradorPFN;
    return q != nullptr && q->Active() && !q->IsEmpty();
}

void TevtTSVInicioDorva::LeLocalSemLotacao(std::string& prNrInsc, std::string& prDescComp) {
    // Without an allocation the worker works at the company: its CAEPF when it has one, else
    // its registered CNPJ, under its name of the event's month.
    TSQLMGRPool q;
    // The month is set before the command is given, as the name is wanted as of that month.
    q->SetCompentencia(GetRefEvento());
    q->CommandTextParams(
        "select EMP.BDCNPJEMP, ER.BDNOMEMP from TEMPRESAS EMP left join VW_TEMPRESAS_REF ER on ER.BDCODEMP = "
        "EMP.BDCODEMP where EMP.BDCODEMP = ?",
        {Variant(FCodigoEmpresa)}, eaNone);
    // Without the company's row both outputs stay as the caller gave them, empty in both callers,
    // and no place is sent.
    if (q->IsEmpty()) return;
    const std::string wCaepf = SemPontuacao(FDadosEmpresa->BDCAEPF);
    prNrInsc = !wCaepf.empty() ? wCaepf : SemPontuacao(q->FN("BDCNPJEMP").AsString());
    prDescComp = q->FN("BDNOMEMP").IsNull() ? "" : CortaUTF8(Trim(q->FN("BDNOMEMP").AsString()), 80);
}

// Takes the admission's list of dependants and corrects it for the start: late entries go out and
// the income-tax mark is worked out anew. A dependant not found in ConsultaDependentes goes in
// with what the admission gave.
void TevtTSVInicioDorva::LeDependentes(TPessoaSemVinculo& p) {
    TStringList* wLista = Dependentes();
    ClearStringList(wLista);
    GetDependentes(wLista);
    TSQLMGR* wConsulta = ConsultaDependentes();
    for (int i = 0; i < wLista->Count(); ++i) {
        auto* r = dynamic_cast<TDependente*>(wLista->Objects(i));
        if (r == nullptr) continue;
        if (wConsulta != nullptr && wConsulta->SearchKey("BDCODDPN", {Variant(r->FCodigoDependente)})) {
            // One entering after the event's month is sent by a later change, not by the start.
            const TField& wEntrada = wConsulta->FN("BDDATAENTREDPN");
            if (!wEntrada.IsNull() && TDateTime_QDR::GetAnoMes(wEntrada.AsDateTime()) > GetRefEvento()) continue;
            // The admission's income-tax rule is its own event's: the start has its own.
            r->FDependenteIRRF =
                DepIRRFInicio(*wConsulta, GetRefEvento(), AnoMes(FDadosEmpresa->BDDATAININAOPERIOD), GetDataEvento());
        }
        // Stored by value, so FPessoa does not depend on the list, which is cleared at the next
        // reading.
        p.Dependentes.push_back(*r);
    }
}

void TevtTSVInicioDorva::LeEstagio(TPessoaSemVinculo& p) {
    TSQLMGRPool q;
    // One internship is picked: the latest start that is not after the event date. One without a
    // start date counts as begun but sorts last, so a dated one wins; among equal dates the
    // highest code wins. The event date goes in twice, for the null and for the limit.
    q->CommandTextParams(
        "select first 1 E.BDNATEST, E.BDNIVELEST, E.BDAREATUEST, E.BDAPOLICEEST, E.BDDATATERMEST, E.BDCPFCOORDEST, "
        "E.BDNOMCOORDEST, I.BDNOMINST, I.BDCNPJINSTEST, I.BDLOGRINSTEST, I.BDENDINSTEST, I.BDNUMINSTEST, "
        "I.BDBAIINSTEST, I.BDCEPINSTEST, CID.BDCODIBGE as BDCIDINS, UF.BDSIGLAUF as BDUFINS, A.BDNOMEAGENTEEST, "
        "A.BDCNPJAGENTEEST, A.BDLOGRAGENTEEST, A.BDNUMAGENTEEST, A.BDCEPAGENTEEST, A.BDUFAGE "
        "from KRH_EMP_TCOLCON_ESTAGIO E left join KRH_BASE_TINST_ESTAGIO I on I.BDCODINST = E.BDCODINST "
        "left join TCIDADE CID on CID.BDCODCID = I.BDCODCID left join TUF UF on UF.BDCODUF = CID.BDCODUF "
        "left join KRH_BASE_TAGENTE_ESTAGIO A on A.BDCODAGENTE = E.BDCODAGENTE "
        "where E.BDCODEMP = ? and E.BDCODCOL = ? and coalesce(E.BDDATAINIEST, ?) <= ? "
        "order by E.BDDATAINIEST desc nulls last, E.BDCODEST desc",
        {Variant(FCodigoEmpresa), Variant(FCodigoColaborador), DataParametro(DateOf(GetDataEvento())),
         DataParametro(DateOf(GetDataEvento()))},
        eaNone);
    // Existe is not set, and ConfereObrigatorios then stops a 901 with its message.
    if (q->IsEmpty()) return;
    const auto t = [&q](const char* c) { return q->FN(c).IsNull() ? std::string() : Trim(q->FN(c).AsString()); };
    TEstagioSemVinculo& e = p.Estagio;
    e.Existe = true;
    e.NatEstagio = !q->FN("BDNATEST").IsNull() && q->FN("BDNATEST").AsInteger() != 0 ? "N" : "O";
    const int wNivel = q->FN("BDNIVELEST").IsNull() ? -1 : q->FN("BDNIVELEST").AsInteger();
    // 0 to 3 become 1 to 4, 4 becomes 8 and 5 becomes 9; none or an unknown value becomes 0.
    e.NivEstagio = wNivel >= 0 && wNivel <= 3 ? wNivel + 1 : wNivel == 4 ? 8 : wNivel == 5 ? 9 : 0;
    e.AreaAtuacao = t("BDAREATUEST");
    e.NrApol = t("BDAPOLICEEST");
    e.DtPrevTerm = q->FN("BDDATATERMEST").IsNull() ? 0 : q->FN("BDDATATERMEST").AsDateTime();
    e.CnpjInst = SemPontuacao(t("BDCNPJINSTEST"));
    e.NmRazaoInst = t("BDNOMINST");
    e.DscLogradInst = Trim(t("BDLOGRINSTEST") + " " + t("BDENDINSTEST"));
    e.NrLogradInst = t("BDNUMINSTEST");
    e.BairroInst = t("BDBAIINSTEST");
    e.CepInst = fSohNumeros(t("BDCEPINSTEST"));
    e.CodMunicInst = q->FN("BDCIDINS").IsNull() ? 0 : q->FN("BDCIDINS").AsInteger();
    e.UfInst = t("BDUFINS");
    e.CnpjAgente = SemPontuacao(t("BDCNPJAGENTEEST"));
    e.NmAgente = t("BDNOMEAGENTEEST");
    e.DscLogradAgente = t("BDLOGRAGENTEEST");
    e.NrLogradAgente = t("BDNUMAGENTEEST");
    e.CepAgente = fSohNumeros(t("BDCEPAGENTEEST"));
    e.UfAgente = t("BDUFAGE");
    e.CpfSupervisor = SemPontuacao(t("BDCPFCOORDEST"));
    e.NmSupervisor = t("BDNOMCOORDEST");
}

void TevtTSVInicioDorva::LeBaixa(TPessoaSemVinculo& p) {
    // The termination's date, else the documents' term end; the reason is the documents'.
    p.Termino = GetDtDeslig();
    TSQLMGRPool q;
    q->CommandTextParams(
        "select D.BDDATABAIXACOL, D.BDCODMOTBAIXA from KRH_EMP_TCON_DOC D where D.BDCODEMP = ? and D.BDCODCOL = ?",
        {Variant(FCodigoEmpresa), Variant(FCodigoColaborador)}, eaNone);
    if (q->IsEmpty()) return;
    // The first source wins: this date is used only when GetDtDeslig gave none.
    if (p.Termino <= 0 && !q->FN("BDDATABAIXACOL").IsNull()) p.Termino = q->FN("BDDATABAIXACOL").AsDateTime();
    p.MotivoTermino = q->FN("BDCODMOTBAIXA").IsNull() ? "" : Trim(q->FN("BDCODMOTBAIXA").AsString());
}

void TevtTSVInicioDorva::LeOrigem(TPessoaSemVinculo& p) {
    TSQLMGRPool q;
    q->CommandTextParams(
        "select P.BDCATEGESOCIALDIRSIND, P.BDCNPJDIRSIND, P.BDDATAADMDIRSIND, P.BDMATRICULADIRSIND, "
        "P.BDREGTRABDIRSIND, P.BDREGPREVDIRSIND, P.BDNATOCUPDIRSIND, P.BDREMCAREFETDIRSIND from "
        "KRH_EMP_TCOLCON_PARTIDA P where P.BDCODEMP = ? and P.BDCODCOL = ?",
        {Variant(FCodigoEmpresa), Variant(FCodigoColaborador)}, eaNone);
    if (q->IsEmpty()) return;
    // -1 marks a missing number, because 0 could be a stored value; ConfereObrigatorios tests the
    // regimes with less than 0.
    const auto n = [&q](const char* c) { return q->FN(c).IsNull() ? -1 : q->FN(c).AsInteger(); };
    TOrigemSemVinculo& o = p.Origem;
    // The category is the exception: missing becomes 0, the value ConfereObrigatorios takes as
    // none.
    o.Categoria = std::max(0, n("BDCATEGESOCIALDIRSIND"));
    o.Cnpj = q->FN("BDCNPJDIRSIND").IsNull() ? "" : SemPontuacao(q->FN("BDCNPJDIRSIND").AsString());
    o.Admissao = q->FN("BDDATAADMDIRSIND").IsNull() ? 0 : q->FN("BDDATAADMDIRSIND").AsDateTime();
    o.Matricula = q->FN("BDMATRICULADIRSIND").IsNull() ? "" : Trim(q->FN("BDMATRICULADIRSIND").AsString());
    o.TpRegTrab = n("BDREGTRABDIRSIND");
    o.TpRegPrev = n("BDREGPREVDIRSIND");
    o.NatAtividade = n("BDNATOCUPDIRSIND");
    o.RemuneracaoCargo = n("BDREMCAREFETDIRSIND") == 1;
}

// Finds the first thing that keeps the document from being built, reports it and answers false,
// and the caller then returns an empty document. One gap is reported at a time, so a second may
// show up only after the first is filled in.
bool TevtTSVInicioDorva::ConfereObrigatorios() {
    std::string wFalta;
    if (FPessoa.Categoria == 0)
        wFalta = "a categoria do eSocial";
    else if (FPessoa.Categoria == 901 && !FPessoa.Terceiro) {
        if (!FPessoa.Estagio.Existe)
            wFalta = "o cadastro do estágio";
        else if (FPessoa.Estagio.DtPrevTerm <= 0)
            wFalta = "a data prevista para o término do estágio";
        else if (FPessoa.Estagio.CnpjInst.empty() && FPessoa.Estagio.NmRazaoInst.empty())
            wFalta = "a instituição de ensino do estágio";
    } else if (!FPessoa.Terceiro) {
        const int c = FPessoa.Categoria;
        const TOrigemSemVinculo& o = FPessoa.Origem;
        const bool wInicio = FTipoArquivoeSocial == taesS2300TSVInicio;
        // A change writes only the regime of the origin, so wInicio frees it from this test and
        // the next; the regime itself is asked of both events, except that a 401 needs it only in
        // the start.
        if (wInicio && (c == 401 || c == 410 || c == 305 || c == 304) && o.Categoria == 0)
            wFalta = "a categoria de origem do trabalhador";
        else if (wInicio && (c == 410 || c == 305 || c == 304) &&
                 (o.Cnpj.empty() || o.Matricula.empty() || o.Admissao <= 0 || o.TpRegTrab < 0))
            wFalta = "o CNPJ, a matrícula, a data de início ou o regime trabalhista da origem do trabalhador";
        else if ((c == 410 || c == 305 || c == 304 || (wInicio && c == 401)) && o.TpRegPrev < 0)
            wFalta = "o regime previdenciário da origem do trabalhador";
    }
    // Address, entry condition and contact are written by the start alone, so a change is not held
    // back by them.
    if (wFalta.empty() && FTipoArquivoeSocial == taesS2300TSVInicio) {
        const TPessoaSemVinculo& p = FPessoa;
        wFalta = FaltaNoEndereco(p);
        if (wFalta.empty() && PaisNacEnviado(p) != "105") {
            if (p.CondIng < 1 || p.CondIng > 7)
                wFalta = "a condição de ingresso do trabalhador imigrante";
            else if (PedeTempoResidencia(p.Inicio, GetTpAmb()) && p.TmpResid != 1 && p.TmpResid != 2)
                wFalta = "o tempo de residência do trabalhador imigrante";
        }
    }
    // Looked at only when nothing is missing, so the message below has one cause: wFalta, or
    // wInvalido when wFalta is empty.
    const std::string wInvalido =
        wFalta.empty() && FTipoArquivoeSocial == taesS2300TSVInicio ? ContatoInvalido(FPessoa) : "";
    if (wFalta.empty() && wInvalido.empty()) return true;
    // Without a findings object there is nowhere to report, but the answer is still false.
    if (FInconformidade != nullptr)
        FInconformidade->Add_Erro(ComplementoInconformidade(
            "O evento " + GetEventoStr() + " não foi gerado: " +
            (wFalta.empty() ? wInvalido + ". Corrija-o no cadastro e gere o evento novamente."
                            : "falta " + wFalta + ". Informe-o no cadastro e gere o evento novamente.")));
    return false;
}

std::string TevtTSVInicioDorva::GerarXML() {
    // A preliminary admission of an old layout is brought up to date first, once per event:
    // the framework's rebuilds repeat the build only.
    if (FTipoArquivoeSocial == taesS2300TSVInicio && !GetIsTerceiro() && VerificaLayoutPreliminar()) {
        AtualizaAdmPreliminar(FCodigoEmpresa, FCodigoColaborador);
        geraEventoAdmPreliminar(FCodigoEmpresa, FCodigoColaborador, GetDataEvento());
    }
    return TevtPadraoQDR::GerarXML();
}

// Asks for an integrated start; one that is stored but not yet integrated does not count, so
// AfterGravaXML runs the follow-ups again for it.
bool TevtTSVInicioDorva::TemInicioIntegrado() {
    return ArquivoEventos::ExisteDaPessoa(FCodigoEmpresa, PessoaDoEvento(), taesS2300TSVInicio,
                                          TStatusEvento::seIntegrado);
}

void TevtTSVInicioDorva::AfterGravaXML() {
    TevtPadraoQDR::AfterGravaXML();
    // Only a start, and only while no start of the person is integrated: the leaves and the
    // end of an integrated start were sent with it.
    if (FTipoArquivoeSocial != taesS2300TSVInicio || FNaoExportarAgregados || TemInicioIntegrado()) return;
    struct TSeguimento {
        TTipoArquivoeSocial Tipo;
        bool Demitidos;
    };
    // The leaves are a worker's (a third party has none); the end runs when its generator
    // is in the module.
    std::vector<TSeguimento> wSeguimentos;
    // The order of the list is the order of the runs: the leaves first, then the end.
    if (!GetIsTerceiro()) wSeguimentos.push_back({taesS2230AfastTemp, false});
    wSeguimentos.push_back({taesS2399TSVTermino, true});
    for (const TSeguimento& s : wSeguimentos) {
        const TEventoeSocial* wEvento = TTabelaEventoseSocial::PorTipo(s.Tipo);
        // A kind that is not in the table, has no factory or is refused by fDeveGerarEvento is
        // skipped without a message.
        if (wEvento == nullptr || !wEvento->Fabrica || !fDeveGerarEvento(wEvento->Codigo)) continue;
        std::unique_ptr<TevtPadraoQDR> g(TTabelaEventoseSocial::CriarGerador(s.Tipo, this));
        if (!g) continue;
        g->SetCodigoEmpresa(FDadosEmpresa->BDCODEMP);
        // At most one of the two codes is passed on and the other is zeroed, as the number alone
        // does not tell a worker from a third party.
        g->SetCodigoColaborador(GetIsTerceiro() ? 0 : FDadosColaborador->BDCODCOL);
        g->SetCodigoTerceiro(GetIsTerceiro() ? FCodigoTerceiro : 0);
        // The end is run as an initial export whatever this run is; the auditors here do nothing
        // in ProcessaInconformidades during such an export.
        g->SetExportacaoInicial(s.Tipo == taesS2399TSVTermino ? true : FExportacaoInicial);
        g->SetNaoGerarAdmissao(true);
        // The generator lives for one turn of the loop and is freed at its end, so nothing may
        // keep a pointer to it after this call.
        RodarSeguimento(*g, s.Demitidos);
    }
}

std::string TevtTSVInicioDorva::GerarXML_eSocial_1_3() {
    return TevtPadraoQDR::GerarXML_eSocial_1_3();
}

std::string TevtTSVInicioDorva::GerarXML_eSocial_1_2() {
    // An empty text means no document. The setters below rely on this check and do not test the
    // fields it covers again.
    if (!ConfereObrigatorios()) return "";
    const TPessoaSemVinculo& p = FPessoa;
    auto wDoc = Uevttsvinicio_1_2::NeweSocial();
    auto* e = wDoc->Get_EvtTSVInicio();
    PreencheCabecalho(*this, *e);
    auto* t = e->Get_Trabalhador();
    t->Set_CpfTrab(p.Cpf);
    t->Set_NmTrab(p.Nome);
    t->Set_Sexo(p.Sexo);
    t->Set_RacaCor(p.RacaCor);
    if (p.EstCiv >= 1 && p.EstCiv <= 5) t->Set_EstCiv(p.EstCiv);
    t->Set_GrauInstr(p.GrauInstr.empty() ? "01" : p.GrauInstr);
    if (!p.NmSoc.empty()) t->Set_NmSoc(p.NmSoc);
    auto* n = t->Get_Nascimento();
    if (p.Nascimento > 0) n->Set_DtNascto(p.Nascimento);
    // The default is put in before the padding, since Pad3 leaves an empty text empty.
    n->Set_PaisNascto(Pad3(p.PaisNascto.empty() ? "105" : p.PaisNascto));
    n->Set_PaisNac(PaisNacEnviado(p));
    PreencheEnderecoInicio(p, *t);
    PreencheImigranteDeficiencia(p, PaisNacEnviado(p), GetTpAmb(), *t);
    for (const TDependente& r : p.Dependentes) {
        auto* dep = t->Get_Dependente()->Add();
        dep->Set_TpDep(r.FTipo);
        dep->Set_NmDep(r.FNome);
        if (r.FDataNascimento != 0) dep->Set_DtNascto(r.FDataNascimento);
        // A CPF of eleven zeros is left out like an empty one, also when it is stored with
        // punctuation.
        if (!r.FCPF.empty() && SemPontuacao(r.FCPF) != "00000000000") dep->Set_CpfDep(SemPontuacao(r.FCPF));
        dep->Set_DepIRRF(r.FDependenteIRRF);
        dep->Set_DepSF(r.FDependenteSF);
        dep->Set_IncTrab(r.FIncTrab);
        if (r.FTipo == "99" && !r.FDescricaoDependencia.empty()) dep->Set_DescrDep(r.FDescricaoDependencia);
    }
    if (!p.FonePrinc.empty()) t->Get_Contato()->Set_FonePrinc(p.FonePrinc);
    if (!p.EmailPrinc.empty()) t->Get_Contato()->Set_EmailPrinc(p.EmailPrinc);
    auto* i = e->Get_InfoTSVInicio();
    const TDateTime wFase = DateOf(FDadosEmpresa->BDDATAININAOPERIOD);
    // S tells that the person was already there when the phase began: a start on 30/04/2018 with
    // the phase on 01/05/2018 gives S, one on 01/05/2018 gives N. dtInicio still carries the true
    // date, while SetDataEventoColCon puts the event on the phase's first day.
    i->Set_CadIni(DateOf(p.Inicio) >= wFase ? "N" : "S");
    if (!p.Matricula.empty()) i->Set_Matricula(p.Matricula);
    i->Set_CodCateg(p.Categoria);
    i->Set_DtInicio(p.Inicio);
    if (p.NatAtividade >= 1 && p.NatAtividade <= 2) i->Set_NatAtividade(p.NatAtividade);
    PreencheComplementares(p, *i->Get_InfoComplementares());
    // A leave is sent only of one who started before the company's non-periodic phase and was
    // on it when the phase began: a later one goes by its own event.
    const TDateTime wAfast = DateOf(p.DtIniAfast);
    // With the phase on 01/05/2018 and a start in 2015, a leave begun on 20/04/2018 goes in and
    // one begun on 01/05/2018 does not. A leave without a reason code is left out whole.
    if (DateOf(p.Inicio) < wFase && wAfast > 0 && wAfast >= DateOf(p.Inicio) && wAfast < wFase &&
        !p.CodMotAfast.empty()) {
        auto* a = i->Get_Afastamento();
        a->Set_DtIniAfast(wAfast);
        a->Set_CodMotAfast(p.CodMotAfast);
    }
    return wDoc->GetXMLComDeclaracao();
}

std::string TevtTSVInicioDorva::GetSelectPosteriores() {
    TSelectEventosAnteriores s;
    // One row is enough: the lowest status comes first and, among equals, the newest. The date is
    // not part of the condition, so a start whose date was corrected is still found.
    s.Primeiros = "first 1 ";
    s.Onde = "ARQ.BDCODEMP = " + IntSQL(FCodigoEmpresa) + " and " + CondicaoPessoa("ARQ") +
             " and ARQ.BDCODTIPO = " + TipoSQL(FTipoArquivoeSocial) + " and ARQ.BDSTATUS not in (" + StatusFora() + ")";
    s.Ordem = " order by ARQ.BDSTATUS, ARQ.BDDATAGERADO desc, ARQ.BDHORAGERADO desc";
    return SelectEventosAnteriores(s);
}

void TevtTSVInicioDorva::PreencheEvento(TKRH_ESOCIAL_TARQUIVOMGR* prEvento) {
    // The inherited version fills the row first, then the name from FPessoa replaces the
    // description. The third party's code is set because CondicaoPessoa searches by it later.
    TevtAdmissaoDorva::PreencheEvento(prEvento);
    prEvento->SetDESCRICAO(FPessoa.Nome);
    if (FPessoa.Terceiro) prEvento->SetCODTER(FCodigoTerceiro);
}

void TevtTSVInicioDorva::GravarExclusao(int prCodigo) {
    if (!GetIsTerceiro()) {
        TevtAdmissaoDorva::GravarExclusao(prCodigo);
        // The contract change sends no dependant: none is recorded as sent by it.
        if (FTipoArquivoeSocial != taesS2300TSVInicio) {
            // Runs after the inherited call, so that dependants recorded by it for this event are
            // removed; in the other order they would stay.
            TSQLMGRPool q;
            q->CommandTextParams(
                "delete from KRH_ESOCIAL_TDEPENDENTE where BDCODIGO = ? and BDCODEMP = ? and BDCODCOL = ?",
                {Variant(prCodigo != 0 ? prCodigo : FCodigoEvento), Variant(FCodigoEmpresa),
                 Variant(FCodigoColaborador)},
                eaExecute);
        }
        return;
    }
    TevtPadraoQDR::GravarExclusao(prCodigo);
    const int wCodigo = prCodigo != 0 ? prCodigo : FCodigoEvento;
    // The month of the registration data sent, as a worker's: a deleted registration row of
    // that month picks this event.
    TSQLMGRPool q;
    // BDCODCOL takes the third party's code here. Matching on the three keys makes a second run
    // update the row and not add another; an unknown month is stored as null, not as 0.
    q->CommandTextParams(
        "update or insert into KRH_ESOCIAL_TCOLABORADOR (BDCODIGO, BDCODEMP, BDCODCOL, BDREFCOL, BDREFST, BDDATACOL, "
        "BDDATAENTRADA) values (?, ?, ?, ?, null, null, null) matching(BDCODIGO, BDCODEMP, BDCODCOL)",
        {Variant(wCodigo), Variant(FCodigoEmpresa), Variant(FCodigoTerceiro),
         FPessoa.RefCadastro > 0 ? Variant(FPessoa.RefCadastro) : Variant::Null()},
        eaExecute);
    // The dependants the start sent.
    if (FTipoArquivoeSocial != taesS2300TSVInicio) return;
    // Walks the two parallel lists up to the shorter one, so each dependant is stored with the
    // month of the registration row it was read from.
    for (size_t i = 0; i < FPessoa.Dependentes.size() && i < FPessoa.RefDependentes.size(); ++i)
        q->CommandTextParams(
            "update or insert into KRH_ESOCIAL_TDEPENDENTE (BDCODIGO, BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN) values "
            "(?, ?, ?, ?, ?) matching (BDCODIGO, BDCODEMP, BDCODCOL, BDCODDPN)",
            {Variant(wCodigo), Variant(FCodigoEmpresa), Variant(FCodigoTerceiro),
             Variant(FPessoa.Dependentes[i].FCodigoDependente), Variant(FPessoa.RefDependentes[i])},
            eaExecute);
}

namespace {

// The search goes on after the inserted text, so a replacement that contains the searched word is
// not found again and the loop ends. prDe must not be empty, since an empty text is found at each
// position.
std::string TrocaTodos(std::string prTexto, const std::string& prDe, const std::string& prPara) {
    for (size_t i = prTexto.find(prDe); i != std::string::npos; i = prTexto.find(prDe, i + prPara.size()))
        prTexto.replace(i, prDe.size(), prPara);
    return prTexto;
}

}  // namespace

std::string TevtTSVInicioDorva::AjustaTituloInconformidade(const std::string& prTitulo) const {
    // The match is by exact letters: the capital form is replaced here, the small one in
    // ComplementoInconformidade.
    return Estagiario(FPessoa.Categoria) ? prTitulo : TrocaTodos(prTitulo, "Colaborador", "Contribuinte");
}

std::string TevtTSVInicioDorva::ComplementoInconformidade(const std::string& prDescricao) {
    const std::string wQuem = std::to_string(FPessoa.Codigo) + " - " + FPessoa.Nome;
    if (Estagiario(FPessoa.Categoria)) return prDescricao + " Colaborador: " + wQuem;
    // The words are replaced before the name is appended, so a person's name is not altered.
    return TrocaTodos(prDescricao, "colaborador", "contribuinte") + " Contribuinte: " + wQuem;
}

// Unlike ComplementoInconformidade, it speaks of a Colaborador whatever the category.
std::string TevtTSVInicioDorva::GetStrTran(const std::string& prDescricao) {
    return TrocaTodos(prDescricao, "funcionário", "colaborador") + " Colaborador: " + std::to_string(FPessoa.Codigo) +
           " - " + FPessoa.Nome;
}

namespace {

// The start's field lists, names apart by a space: on the worker's and the contributor's screens
// the fields whose change makes no start (the end of the activity goes in its own event; the kind
// of link, the name and the address are the start's), on the dependants' screen those that make
// one (a start sends no dependant's description).
const char* const cCamposNaoGeramInicio =
    "edDATABAIXACOL edDATAPAGBAIXACOL dtDATACADCOL edRESERVISTACOL cbCABELOSCOL cbOLHOSCOL edPESOCOL edALTURACOL "
    "ckSINAISCOL edCODCIDNASCCONJ edNOMCONJCOL dtDATANASCCONJCOL edPERCADISAL ckCONTSINDICAL edCODCOLPONTO "
    "edLIVROREGCOL edCTAFGTSCOL cbTIPOSANGUECOL edCODEMP edCARTAOSALCOL edCODAG edCTADEPCOL edDIGCTADEPCOL "
    "cbMODOPAGTOCOL edCODBAN cbTIPOCTACOL ckCALCADIANTACOL ckCALCDSRHECOL ckCALCVALREFCOL ckCALCVALTRANSCOL "
    "edCARTAOVA edCARTAOVR edCARTAOVT edCODCOL edCONTRCOL edNRODEPSALFAMCOL edNRODEPIRCOL edEMAILCOL edEMAIL2COL "
    "edCODCIDNASC dtDATAADICCOL edDTAPOSENT cbCODCLE ckNATURALIZADOCOL ckCASADOBR ckFILHOSBR edPORTNAT "
    "edDATANATURALIZACAO edNIF cbCODREND ckDISPNIF ckDISPPAISNIF edPISCOL edRGCOL dtDATAEMIPISCOL dtDATAEMIRGCOL "
    "edORGEMIRGCOL edCTPSCOL cbCODUF edSERIECTPSCOL edDSERIECTPSCOL dtDATAEMICTPSCOL edTITELEICOL edZONAELEICOL "
    "edSECAOELEICOL edCNHCOL edCATCNHCOL edDATAEMICNH dtVENCCNHCOL edDTPRIMCNH edSUS cbTIPOCERTCIVILCOL "
    "edTERMOCERTCIVILCOL edDATACERTCIVILCOL edCARTORIOCERTCIVILCOL edLIVROCERTCIVILCOL edFOLHACERTCIVILCOL "
    "edCODCIDCERTCIVIL edNUMRICCOL edDATAEMIRICCOL edORGAORICCOL edREGPROF edDATAEMIOCCOL edDATAVALOCCOL "
    "edORGAOOCCOL edCODCENTRO";
const char* const cCamposDependenteGeramInicio =
    "edNOMEDPN dtDATANASCDPN edCPFDPN ckINVALIDODPN cbPARENESCODPN dtDATAENTREDPN dtDATABAUXADPN ckSALFAMDPN "
    "ckDEPIRDPN edREFIRDPN";

// Splits at single blanks, so the lists need exactly one between names. The last name has no blank
// after it; the text's length then stands in for npos and the loop ends.
void AdicionaCampos(TStringList* prLista, const std::string& prNomes) {
    for (size_t i = 0; i < prNomes.size();) {
        const size_t f = std::min(prNomes.find(' ', i), prNomes.size());
        prLista->Add(prNomes.substr(i, f - i));
        i = f + 1;
    }
}

}  // namespace

void TevtTSVInicioDorva::DefineCamposMemoria() {
    // The start's lists replace the admission's.
    TevtPadraoQDR::DefineCamposMemoria();
    ListaCamposNAODevemGerarEventos()->Clear();
    ListaCamposDevemGerarEventos()->Clear();
    // The two lists work in opposite ways: on the worker's and contributor's screens a field makes
    // a start unless it is listed, on the dependants' screen only if it is. A new field on the
    // former therefore makes a start until it is added to the list.
    if (IsCadastroColaborador() || IsCadastroContribuinte())
        AdicionaCampos(ListaCamposNAODevemGerarEventos(), cCamposNaoGeramInicio);
    else if (IsCadastroDependente())
        AdicionaCampos(ListaCamposDevemGerarEventos(), cCamposDependenteGeramInicio);
}

bool TevtTSVInicioDorva::ValidacaoDadoMensalouDiario(TComponent* prComponent) {
    const bool wHerdado = TevtPadraoQDR::ValidacaoDadoMensalouDiario(prComponent);
    if (prComponent == nullptr || !(IsCadastroColaborador() || IsCadastroContribuinte())) return wHerdado;
    // The name is not among them: a start carries the name of its month.
    static const char* const cMensais[] = {
        "edBAICOL",     "edCODCID",    "edDDDCOL",    "edENDCOL",      "cbLOGRCOL",        "edCOMPLCOL",
        "edNUMCOL",     "edEMAILCOL",  "edDDDCELCOL", "edCODPAISRES",  "edCODPOSTESTRCOL", "edEMAIL2COL",
        "edFONECOL",    "edCELCOL",    "edCNHCOL",    "cbUFCNH",       "edDATAEMICNH",     "edCATCNHCOL",
        "dtVENCCNHCOL", "edDTPRIMCNH", "edCEPCOL",    "cbGRAUINSTCOL", "cbESTCIVCOL",      "cbTIPOCOL"};
    // The comparison is by the component's name, so a control renamed on the form falls back to
    // the inherited answer. For a listed one the answer is true as long as the event's month is
    // not past FRefInicioValidacaoAlteracao.
    for (const char* n : cMensais)
        if (prComponent->Name() == n) return AnoMes(GetDataEvento()) <= FRefInicioValidacaoAlteracao;
    return wHerdado;
}

// ---- S-2306 ----

TevtTSVAltContratualDorva::TevtTSVAltContratualDorva(TComponent* AOwner) : TevtTSVInicioDorva(AOwner) {
    // The start's constructor has already set its own kind and built the auditor, which serves the
    // change as well; only the kind is replaced. The methods taken over from the start branch on
    // it.
    FTipoArquivoeSocial = taesS2306TSVAltContr;
}

TevtPadraoQDR* TevtTSVAltContratualDorva::Criar(TComponent* prOwner) {
    return new TevtTSVAltContratualDorva(prOwner);
}

std::string TevtTSVAltContratualDorva::GetDescricaoEvento() {
    return "S-2306 - Trabalhador Sem Vínculo - Alteração Contratual";
}

bool TevtTSVAltContratualDorva::PodeIniciarProcesso() {
    if (!ColConNVinculado()) return false;
    // The phase's first day already passes. The start's rule about the initial export does not
    // apply to a change.
    return DateOf(GetDataEvento()) >= DateOf(FDadosEmpresa->BDDATAININAOPERIOD);
}

void TevtTSVAltContratualDorva::SetDataEventoColCon() {
    // A daily change goes on the person's start when it falls in the change's month, else on
    // the month's first day; any other run keeps the date it was given.
    if (!FAltDiario) return;
    const int wRef = GetRefEvento();
    const TDateTime wInicio = DateOf(FDadosColaborador->BDDATAINI);
    // Month 202203 with a start on 15/03/2022 gives that day, and with one on 10/01/2020 gives
    // 01/03/2022: 202203 divided by 100 is the year and the remainder is the month.
    FDataEvento = wInicio > 0 && AnoMes(wInicio) == wRef ? wInicio : EncodeDate(wRef / 100, wRef % 100, 1);
}

bool TevtTSVAltContratualDorva::PodeExportar(bool prDeveOlharSemExpInicial) {
    if (!GetEmpresaeSocial(prDeveOlharSemExpInicial)) return false;
    const TDateTime wData = DateOf(GetDataEvento());
    const TDateTime wTransf = DateOf(FDadosColaborador->BDDATATRANSCOL);
    const TDateTime wFase = DateOf(FDadosEmpresa->BDDATAININAOPERIOD);
    // The lower limit is the later of transfer and phase, and that day itself passes; a transfer
    // date of 0 lets the phase decide.
    if (wData < (wTransf > wFase ? wTransf : wFase)) return false;
    // Never on the start date: the start itself carries that contract.
    if (FPessoa.Inicio > 0 && wData <= DateOf(FPessoa.Inicio)) return false;
    // Up to the termination day (the termination's, else the contributor's documents').
    if (!FPessoa.Terceiro) {
        // A change on the last day still passes; a Termino of 0 means no termination and sets no
        // limit.
        const TDateTime wDeslig = DateOf(FPessoa.Termino);
        if (wDeslig > 0 && wData > wDeslig) return false;
    }
    if (FPessoa.Cpf.empty()) return false;
    // A row of this date is compared with the new document when it is stored; a regenerated
    // or manual change goes as asked.
    const bool wLinhaDaData = FEventoVincAtual != nullptr && FEventoVincAtual->BDCODIGO != 0 &&
                              DateOf(FEventoVincAtual->BDDATAEVENTO) == wData;
    // CarregaAlteracao comes last because it reads and builds documents; the other conditions
    // spare that work.
    return wLinhaDaData || FRegerandoEvento || IsEventoManual() || CarregaAlteracao();
}

namespace {

// The text between <prTag> and its end tag (empty: none).
std::string Trecho(const std::string& prXML, const std::string& prTag) {
    // Looks for the bare tag, so an element with attributes or written in the short empty form
    // counts as none, as does one without its end. The first match wins, so callers cut out the
    // parent group before asking for a tag that may occur in several.
    const std::string wAbre = "<" + prTag + ">", wFecha = "</" + prTag + ">";
    const size_t a = prXML.find(wAbre);
    if (a == std::string::npos) return "";
    const size_t b = prXML.find(wFecha, a + wAbre.size());
    return b == std::string::npos ? "" : prXML.substr(a + wAbre.size(), b - a - wAbre.size());
}

// What a change carries, read from a start's or a change's document: the start's own parts of
// the origin groups and its FGTS option are left out.
std::string ConteudoAlteracao(const std::string& prXML) {
    // tpRegPrev occurs in more than one origin group, so each is cut out of its own group. The
    // labels keep a value that moves from one group to another from looking unchanged.
    const std::string ic = Trecho(prXML, "infoComplementares");
    const std::string wMand = Trecho(ic, "infoMandElet");
    return "natAtividade=" + Trecho(prXML, "natAtividade") + "|cargoFuncao=" + Trecho(ic, "cargoFuncao") +
           "|remuneracao=" + Trecho(ic, "remuneracao") + "|infoEstagiario=" + Trecho(ic, "infoEstagiario") +
           "|localTrabGeral=" + Trecho(ic, "localTrabGeral") +
           "|infoDirigenteSindical=" + Trecho(Trecho(ic, "infoDirigenteSindical"), "tpRegPrev") +
           "|infoTrabCedido=" + Trecho(Trecho(ic, "infoTrabCedido"), "tpRegPrev") +
           "|infoMandElet=" + Trecho(wMand, "indRemunCargo") + "/" + Trecho(wMand, "tpRegPrev");
}

}  // namespace

// Answers whether the contract differs from the last one on file before this date. Whatever keeps
// it from comparing, such as no person, no earlier document or one that unpacks to nothing,
// answers true, so a change is sent rather than lost.
bool TevtTSVAltContratualDorva::CarregaAlteracao() {
    // No person: no earlier event to compare with.
    if (FCodigoTerceiro <= 0 && FCodigoColaborador <= 0) return true;
    // The earlier document may be a start or a change, since both carry the compared groups under
    // infoComplementares.
    ArquivoEventos::TFiltroEvento f = ArquivoEventos::DaPessoa(FCodigoEmpresa, {FCodigoColaborador, FCodigoTerceiro},
                                                               taesS2300TSVInicio, {taesS2306TSVAltContr});
    f.StatusFora = cStatusForaEvt;
    // Strictly before: a row of the same date is not what the person had until then.
    f.Condicao = "EVT.BDDATAEVENTO < ?";
    f.ParametrosCondicao = {Variant::FromDate(DateOf(GetDataEvento()))};
    std::string wDocumento;
    // Sorted newest first by event date, then by generation, so of two documents for one date the
    // later generated is compared.
    if (!ArquivoEventos::PrimeiroDocumento(f, "EVT.BDDATAEVENTO desc, EVT.BDDATAGERADO desc, EVT.BDHORAGERADO desc",
                                           wDocumento))
        return true;
    const std::string wAnterior = UnZipBlob(wDocumento);
    if (wAnterior.empty()) return true;
    // Only the parts that ConteudoAlteracao reads are filled; header and identification stay out,
    // as they are not compared. The document serves this comparison and is not stored.
    auto wDoc = Uevttsvaltcontr_1_2::NeweSocial();
    auto* a = wDoc->Get_EvtTSVAltContr()->Get_InfoTSVAlteracao();
    if (FPessoa.NatAtividade >= 1 && FPessoa.NatAtividade <= 2) a->Set_NatAtividade(FPessoa.NatAtividade);
    PreencheComplementares(FPessoa, *a->Get_InfoComplementares());
    return ConteudoAlteracao(wDoc->GetXMLComDeclaracao()) != ConteudoAlteracao(wAnterior);
}

void TevtTSVAltContratualDorva::DefineCamposMemoria() {
    TevtTSVInicioDorva::DefineCamposMemoria();
    if (!(IsCadastroColaborador() || IsCadastroContribuinte())) return;
    // These come on top of the start's list: the name, the address and the contact are not in this
    // event's document, so changing them makes no contract change.
    for (const char* c :
         {"edNOMCOL",  "edCNHCOL", "cbUFCNH",     "edCATCNHCOL", "dtVENCCNHCOL", "edDTPRIMCNH",      "edDATAEMICNH",
          "cbCORCOL",  "edBAICOL", "edCODCID",    "edDDDCOL",    "edENDCOL",     "cbLOGRCOL",        "edCOMPLCOL",
          "edNUMCOL",  "edCEPCOL", "edEMAILCOL",  "edDDDCELCOL", "edCODPAISRES", "edCODPOSTESTRCOL", "edEMAIL2COL",
          "edFONECOL", "edCELCOL", "edNOMMAECOL", "cbESTCIVCOL", "edNRODEPIRCOL"})
        ListaCamposNAODevemGerarEventos()->Add(c);
    ExcluiCamposDocumentosColaborador();
    ExcluiCamposRegistrosColaborador();
}

std::string TevtTSVAltContratualDorva::GetSelectPosteriores() {
    // Every row that nothing later replaced: from the change's date on when the later changes
    // are regenerated, of its month in a daily change, else of its date.
    const std::string wData = DataSQL(DateOf(GetDataEvento()));
    // FAltPosteriores wins over FAltDiario. For an event on 15/03/2022 the condition is from that
    // day on, or the month 202203, or that day alone.
    const std::string wPeriodo = FAltPosteriores ? "ARQ.BDDATAEVENTO >= " + wData
                                 : FAltDiario    ? "ARQ.BDREFARQ = " + IntSQL(GetRefEvento())
                                                 : "ARQ.BDDATAEVENTO = " + wData;
    TSelectEventosAnteriores s;
    s.Onde = "ARQ.BDCODEMP = " + IntSQL(FCodigoEmpresa) + " and " + CondicaoPessoa("ARQ") +
             " and ARQ.BDCODTIPO = " + TipoSQL(FTipoArquivoeSocial) + " and ARQ.BDSTATUS not in (" + StatusFora() +
             ") and " + wPeriodo;
    s.Ordem = " order by ARQ.BDDATAGERADO, ARQ.BDHORAGERADO desc";
    return SelectEventosAnteriores(s);
}

std::string TevtTSVAltContratualDorva::GerarXML_eSocial_1_2() {
    if (!ConfereObrigatorios()) return "";
    const TPessoaSemVinculo& p = FPessoa;
    auto wDoc = Uevttsvaltcontr_1_2::NeweSocial();
    auto* e = wDoc->Get_EvtTSVAltContr();
    PreencheCabecalho(*this, *e);
    auto* id = e->Get_IdeTrabSemVinculo();
    id->Set_CpfTrab(p.Cpf);
    // One or the other, never both: the category identifies the person only when there is no
    // registration number.
    if (!p.Matricula.empty())
        id->Set_Matricula(p.Matricula);
    else
        id->Set_CodCateg(p.Categoria);
    auto* a = e->Get_InfoTSVAlteracao();
    // The date of the change is the event date, which SetDataEventoColCon may have moved in a
    // daily run.
    a->Set_DtAlteracao(GetDataToString(GetDataEvento()));
    if (p.NatAtividade >= 1 && p.NatAtividade <= 2) a->Set_NatAtividade(p.NatAtividade);
    PreencheComplementares(p, *a->Get_InfoComplementares());
    return wDoc->GetXMLComDeclaracao();
}
