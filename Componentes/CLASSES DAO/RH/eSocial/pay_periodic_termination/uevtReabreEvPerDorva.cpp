// The reopening of the periodic events (S-1298).
#include "uevtReabreEvPerDorva.h"

#include "QDReSocial2PackagesComponents/Uevtreabreevper_1_2.h"
#include "uSelectPeriodicosEmpresa.h"
#include "uevtPadraoQDR_Cabecalho.h"

// Builds the S-1298 document, which holds only the common head, the kind of assessment and the
// period. Creation fixes the event type, which the search for earlier events uses again, and
// PodeExportar narrows the base class's decision to certain companies.
TevtReabreEvPerDorva::TevtReabreEvPerDorva(TComponent* AOwner) : TevtPadraoQDR(AOwner) {
    FTipoArquivoeSocial = taesS1298ReabreEvPer;
}

TevtPadraoQDR* TevtReabreEvPerDorva::Criar(TComponent* prOwner) {
    return new TevtReabreEvPerDorva(prOwner);
}

bool TevtReabreEvPerDorva::PodeExportar(bool prDeveOlharSemExpInicial) {
    const bool w = TevtPadraoQDR::PodeExportar(prDeveOlharSemExpInicial);
    // All conditions must hold: the base class agrees, no head office code is set, the head office
    // is not flagged as unregistered, and BDCNPJSOCIOOST is empty.
    return w && FDadosEmpresa->BDCODMATRIZ == 0 && !FDadosEmpresa->BDMATRIZNAOCADSIS &&
           FDadosEmpresa->BDCNPJSOCIOOST.empty();
}

std::string TevtReabreEvPerDorva::GetSelectPosteriores() {
    return SelectAnterioresPeriodicoEmpresa(*this, FTipoArquivoeSocial);
}

std::string TevtReabreEvPerDorva::GerarXML_eSocial_1_2() {
    auto wDoc = Uevtreabreevper_1_2::NeweSocial();
    auto* e = wDoc->Get_EvtReabreEvPer();
    PreencheCabecalho(*this, *e);
    auto* ide = e->Get_IdeEvento();
    ide->Set_IndApuracao(GetIndApuracao());
    ide->Set_PerApur(GetPerApur());
    if (FDadosEmpresa->BDCODCLATRI == 22 && FDadosEmpresa->BDTIPOCAEPF == 3) ide->Set_IndGuia(1);
    return wDoc->GetXMLComDeclaracao();
}
