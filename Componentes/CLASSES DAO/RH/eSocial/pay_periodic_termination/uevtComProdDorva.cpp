// The sale of rural production (S-1260): the month's invoices, when the producer may report
// them, and the document (layout 1.3 is the 1.2 one renamed by the base).
#include "uevtComProdDorva.h"

#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDReSocial2PackagesComponents/Uevtcomprod_1_2.h"
#include "uSelectPeriodicosEmpresa.h"
#include "uaudComProdDorva.h"
#include "uevtPadraoQDR_Cabecalho.h"

TevtComProdDorva::TevtComProdDorva(TComponent* AOwner) : TevtPadraoQDR(AOwner) {
    FTipoArquivoeSocial = taesS1260ComProd;
    FEvtComProdDorva = std::make_unique<TaudComProdDorva>(this, SCriptInconformidades());
}

TevtComProdDorva::~TevtComProdDorva() {
    FInconformidade = nullptr;
}

TevtPadraoQDR* TevtComProdDorva::Criar(TComponent* prOwner) {
    return new TevtComProdDorva(prOwner);
}

// Translates the stored kind of sale into the code the document reports, for example 3 into 7. The
// answer 0 is a marker, not a code: GetComercializacao leaves those invoices out of the totals.
int TevtComProdDorva::IndComerc(int prTipoComerc) {
    switch (prTipoComerc) {
        case 1:
            return 2;
        case 2:
            return 3;
        case 3:
            return 7;
        case 4:
            return 8;
        case 5:
            return 9;
        default:
            return 0;
    }
}

std::string TevtComProdDorva::GetSelectPosteriores() {
    return SelectAnterioresPeriodicoEmpresa(*this, FTipoArquivoeSocial);
}

// The query is ordered by kind of sale, and the single-invoice getters rely on that: they read the
// current row, which must be the first one. It has to run before PodeExportar and
// GerarXML_eSocial_1_2, which both work from its rows.
void TevtComProdDorva::SetSQLEvento() {
    TevtPadraoQDR::SetSQLEvento();
    FSQLInfoComercializacao.reset(TSQLMGR::CreateMgr(nullptr));
    FSQLInfoComercializacao->CommandTextParams(
        "select NF.* from KRH_EMP_TCOMERCNFPRODRURAL NF where NF.BDREFNF = ? and NF.BDCODEMP = ? "
        "order by NF.BDTPCOMERC, NF.BDCODIGO",
        {Variant(GetRefEvento()), Variant(FDadosEmpresa->BDCODEMP)}, eaNone);
}

// False both before SetSQLEvento has created the query and when the month has no invoice, so the
// getters can be called at either moment.
bool TevtComProdDorva::TemNota() const {
    return FSQLInfoComercializacao && !FSQLInfoComercializacao->IsEmpty();
}

int TevtComProdDorva::GetTpComerc() {
    return TemNota() ? FSQLInfoComercializacao->FN("BDTPCOMERC").AsInteger() : 0;
}

Currency TevtComProdDorva::GetValorNF() {
    return TemNota() ? FSQLInfoComercializacao->FN("BDVALNF").AsCurrency() : Currency();
}

std::string TevtComProdDorva::GetCNPJAdq() {
    return TemNota() ? FSQLInfoComercializacao->FN("BDCNPJADQ").AsString() : "";
}

bool TevtComProdDorva::GetIntermediario() {
    return TemNota() && FSQLInfoComercializacao->FN("BDINTERMEDIARIO").AsBoolean();
}

// The choice is made on the CAEPF after its punctuation is removed, so a field holding nothing but
// punctuation falls back to the CNPJ.
std::string TevtComProdDorva::GetNrInscEstabRural() {
    const std::string wCaepf = SemPontuacao(FDadosEmpresa->BDCAEPF);
    return !wCaepf.empty() ? wCaepf : SemPontuacao(FDadosEmpresa->BDCNPJEMP);
}

// Adds up invoices by translated code. Two invoices of kind 1 for 100 and 50 and one of kind 3 for
// 30 give {2: 150, 7: 30}. The map keeps its keys sorted, which gives the document its fixed
// order.
std::map<int, Currency> TevtComProdDorva::GetComercializacao() {
    std::map<int, Currency> w;
    if (!TemNota()) return w;
    for (FSQLInfoComercializacao->First(); !FSQLInfoComercializacao->Eof(); FSQLInfoComercializacao->Next()) {
        const int wInd = IndComerc(FSQLInfoComercializacao->FN("BDTPCOMERC").AsInteger());
        if (wInd != 0) w[wInd] += FSQLInfoComercializacao->FN("BDVALNF").AsCurrency();
    }
    // The loop leaves the cursor at the end. Going back to the first row keeps GetTpComerc,
    // GetValorNF and the other getters on the first invoice.
    FSQLInfoComercializacao->First();
    return w;
}

bool TevtComProdDorva::PodeExportar(bool prDeveOlharSemExpInicial) {
    bool w = TevtPadraoQDR::PodeExportar(prDeveOlharSemExpInicial) &&
             DateOf(GetDataEvento()) >= DateOf(FDadosEmpresa->BDDATAINIPERIOD) && TemNota();
    // Type 1 is a CNPJ and type 2 a CPF. A CNPJ employer needs a CAEPF, while a CPF producer goes
    // through the tests on the first invoice of the month below.
    const int wTipoInsc = GetTipoInscricaoEmpregador(FDadosEmpresa->BDCNPJEMP);
    if (w && wTipoInsc == 1) w = !SemPontuacao(FDadosEmpresa->BDCAEPF).empty();
    if (w && wTipoInsc == 2) {
        const int wTipo = GetTpComerc();
        if (FDadosEmpresa->BDCODCLATRI == 21) {
            // The month is a year-month number, so a plain comparison works: with option 2, 202305
            // is refused and 202306 goes on to the next tests.
            if (FDadosEmpresa->BDCODTRIBRUR == 2 && GetRefEvento() < 202306) w = false;
            // Under option 1, kinds 2 and 4 are refused whoever buys, while kind 3 is refused only
            // when the purchaser's inscription is a CNPJ.
            if (FDadosEmpresa->BDCODTRIBRUR == 1 &&
                (wTipo == 2 || wTipo == 4 || (wTipo == 3 && GetTipoInscricaoEmpregador(GetCNPJAdq()) == 1)))
                w = false;
        }
        // This holds for a CPF producer of whatever tax class, hence its place outside the class
        // 21 block.
        if (w && wTipo == 3 && GetIntermediario()) w = false;
    }
    return w;
}

std::string TevtComProdDorva::GerarXML_eSocial_1_2() {
    auto wDoc = Uevtcomprod_1_2::NeweSocial();
    auto* e = wDoc->Get_EvtComProd();
    PreencheCabecalho(*this, *e);
    auto* ide = e->Get_IdeEvento();
    ide->Set_PerApur(GetRefEventoFormatado());
    if (FDadosEmpresa->BDCODCLATRI == 22 && FDadosEmpresa->BDTIPOCAEPF == 3) ide->Set_IndGuia(1);
    e->Get_IdeEmpregador()->Set_NrInsc(SemPontuacao(GetNrInsc()));
    auto* wEstab = e->Get_InfoComProd()->Get_IdeEstabel();
    wEstab->Set_NrInscEstabRural(GetNrInscEstabRural());
    // Ascending indComerc: the same document on every run, so an unchanged month is not sent again.
    for (const auto& [wInd, wTotal] : GetComercializacao()) {
        auto* t = wEstab->Get_TpComerc()->Add();
        t->Set_IndComerc(wInd);
        // The separator is passed explicitly, so the amount has two decimals and a point whatever
        // the regional settings are.
        t->Set_VrTotCom(wTotal.ToString(2, '.'));
    }
    return wDoc->GetXMLComDeclaracao();
}

// The list is emptied first, so findings of an earlier validation do not count again. The answer
// is true when the audit left at least one finding; when PodeValidar refuses, the list stays empty
// and the answer is false.
bool TevtComProdDorva::ValidaCampos(int prCadastro) {
    TevtPadraoQDR::ValidaCampos(prCadastro);
    ClearStringList(Inconsistencias());
    if (PodeValidar()) {
        FEvtComProdDorva->LoadClass(this, 0);
        FEvtComProdDorva->ProcessaInconformidades(Inconsistencias());
    }
    return Inconsistencias()->Count() > 0;
}
