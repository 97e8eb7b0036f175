// Auditor of the pay-item table event (S-1010): the rule frame and the fifteen rules.
#include "uaudTabRubricaDorva.h"

#include "VCL/SysUtils.h"
#include "uevtTabRubricaDorva.h"

namespace {

// A code read as a number. An empty code reads as 0: the blank-code rules report it, and the
// code rules must not turn it into an error that stops the event. Any other text that is not
// a number raises, and the rule answers its error finding.
int Numero(const std::string& prCodigo) {
    const std::string wCodigo = Trim(prCodigo);
    if (wCodigo.empty()) return 0;
    int w = 0;
    if (!TryStrToInt(wCodigo, w)) throw EConvertError("Código não numérico: " + prCodigo);
    return w;
}

bool Informativa(int prTpRubr) {
    return prTpRubr == 3 || prTpRubr == 4;
}

}  // namespace

TaudTabRubricaDorva::TaudTabRubricaDorva(TComponent* AOwner, TStringList* prListaDeleteInconformidades)
    : TaudPadraoQDR(AOwner, prListaDeleteInconformidades) {}

TaudTabRubricaDorva::~TaudTabRubricaDorva() {
    FEvtTabRubricaDorva = nullptr;
}

void TaudTabRubricaDorva::LoadClass(TComponent* prOwner, int prColaborador) {
    TaudPadraoQDR::LoadClass(prOwner, prColaborador);
    FEvtTabRubricaDorva = dynamic_cast<TevtTabRubricaDorva*>(prOwner);
}

void TaudTabRubricaDorva::ProcessaInconformidades(TStringList*) {
    // A run checks nothing here: the rules serve direct callers only.
}

void TaudTabRubricaDorva::MontaResultInconformidade(std::unique_ptr<TInconformidade>& prInconformidade,
                                                    TTipoArquivoeSocial prEvento, const std::string& prChave,
                                                    int prTipoTitulo) {
    prInconformidade = std::make_unique<TInconformidade>();
    PreencheResultInconformidade(*prInconformidade, prEvento, prChave, prTipoTitulo);
    prInconformidade->FEventoDescReduz = GetDescEvento(taesS1010TabRubrica, dsReduzida);
    prInconformidade->FCodColaborador = 0;
    if (FEvtTabRubricaDorva != nullptr) prInconformidade->FCodVerba = FEvtTabRubricaDorva->CodVerba();
}

std::unique_ptr<TInconformidade> TaudTabRubricaDorva::Regra(int prNumero, int prTipoTitulo,
                                                            const std::function<bool()>& prCondicao, bool prApagaAntes,
                                                            const char* prNome) {
    TevtTabRubricaDorva* g = FEvtTabRubricaDorva;
    if (g == nullptr) return nullptr;
    return RegraProtegida(prNumero, prNome, [&]() -> std::unique_ptr<TInconformidade> {
        std::unique_ptr<TInconformidade> w;
        if (prApagaAntes) DeleteInconformidadesEvento(g, prNumero, "", 0, g->CodVerba(), 0);
        if (prCondicao()) {
            const std::string wChave = std::to_string(g->CodVerba());
            if (SearchDescricaoInconformidade(prNumero, {Variant(g->CodVerba())}, g) && (!prApagaAntes || prCondicao()))
                MontaResultInconformidade(w, taesS1010TabRubrica, wChave, prTipoTitulo);
        }
        if (!w && !prApagaAntes) DeleteInconformidadesEvento(g, prNumero, "", 0, g->CodVerba(), 0);
        return w;
    });
}

std::unique_ptr<TInconformidade> TaudTabRubricaDorva::Get_Inc_aud_Valida_INSS_eSocial() {
    return Regra(92, 2,
                 [this] { return !FEvtTabRubricaDorva->GetInativaVer() && FEvtTabRubricaDorva->_CodIncCP().empty(); });
}

std::unique_ptr<TInconformidade> TaudTabRubricaDorva::Get_Inc_aud_Valida_IRRF_eSocial() {
    return Regra(93, 2, [this] {
        auto* g = FEvtTabRubricaDorva;
        return !g->GetInativaVer() && g->_CodIncIRRF().empty() && !Informativa(g->_TpRubr());
    });
}

std::unique_ptr<TInconformidade> TaudTabRubricaDorva::Get_Inc_aud_Valida_FGTS_eSocial() {
    return Regra(94, 2, [this] {
        auto* g = FEvtTabRubricaDorva;
        return !g->GetInativaVer() && g->_CodIncFGTS().empty() && !Informativa(g->_TpRubr());
    });
}

std::unique_ptr<TInconformidade> TaudTabRubricaDorva::Get_Inc_aud_Valida_IRRF1_eSocial() {
    return Regra(95, 1, [this] {
        auto* g = FEvtTabRubricaDorva;
        return (!g->GetInativaVer() && g->GetIncidenciaIRRFExcluida()) || g->GetNaoExisteIncidenciaIRRF();
    });
}

std::unique_ptr<TInconformidade> TaudTabRubricaDorva::Get_Inc_aud_Valida_Rubrica2_eSocial() {
    return Regra(97, 1, [this] {
        auto* g = FEvtTabRubricaDorva;
        return !g->GetInativaVer() && g->GetRubricaESocialExcluida() && g->NatRubr() != 0;
    });
}

std::unique_ptr<TInconformidade> TaudTabRubricaDorva::Get_Inc_aud_Valida_ProvDescEmBranco() {
    return Regra(259, 2, [this] {
        auto* g = FEvtTabRubricaDorva;
        return (!g->GetInativaVer() && g->_TpRubr() == 0) || g->_TpRubr() == -1;
    });
}

std::unique_ptr<TInconformidade> TaudTabRubricaDorva::Get_Inc_aud_Valida_INSSESInvalido() {
    return Regra(260, 1, [this] {
        auto* g = FEvtTabRubricaDorva;
        return !g->GetInativaVer() && g->GetIncidINSSExcluida() && !Informativa(g->_TpRubr());
    });
}

namespace {
bool ClasseSemFGTS(const std::string& prClasse) {
    for (const char* c : {"3.001.0", "3.001.1", "3.001.2", "3.002.0"})
        if (prClasse.find(c) != std::string::npos) return true;
    return false;
}
}  // namespace

std::unique_ptr<TInconformidade> TaudTabRubricaDorva::Get_Inc_aud_Valida_INSSESInvalido4() {
    return Regra(309, 1, [this] {
        auto* g = FEvtTabRubricaDorva;
        return !g->GetInativaVer() && Numero(g->_CodIncFGTS()) != 0 && ClasseSemFGTS(g->_ClaVerba());
    });
}

std::unique_ptr<TInconformidade> TaudTabRubricaDorva::Get_Inc_aud_Valida_FGTSESInvalido() {
    return Regra(261, 1, [this] {
        auto* g = FEvtTabRubricaDorva;
        if (g->GetInativaVer()) return false;
        const int c = Numero(g->_CodIncFGTS());
        const bool wValido = c == 0 || c == 11 || c == 12 || c == 21 || c == 91 || c == 92 || c == 93;
        return !wValido && !Informativa(g->_TpRubr());
    });
}

std::unique_ptr<TInconformidade> TaudTabRubricaDorva::Get_Inc_aud_Valida_FGTSESInvalido4() {
    return Regra(310, 1, [this] {
        auto* g = FEvtTabRubricaDorva;
        return !g->GetInativaVer() && Numero(g->_CodIncFGTS()) != 0 && ClasseSemFGTS(g->_ClaVerba());
    });
}

std::unique_ptr<TInconformidade> TaudTabRubricaDorva::Get_Inc_aud_Valida_ProvDescInvalido() {
    return Regra(264, 1, [this] {
        auto* g = FEvtTabRubricaDorva;
        return !g->GetInativaVer() && (g->_TpRubr() < 1 || g->_TpRubr() > 4);
    });
}

std::unique_ptr<TInconformidade> TaudTabRubricaDorva::Get_Inc_aud_Valida_INSSESInvalido3() {
    return Regra(
        267, 1,
        [this] {
            auto* g = FEvtTabRubricaDorva;
            return !g->GetInativaVer() && Numero(g->_CodIncCP()) >= 90 && !g->GetExisteProcesso();
        },
        true);
}

std::unique_ptr<TInconformidade> TaudTabRubricaDorva::Get_Inc_aud_Valida_FGTSESInvalido3() {
    return Regra(
        268, 1,
        [this] {
            auto* g = FEvtTabRubricaDorva;
            return !g->GetInativaVer() && Numero(g->_CodIncFGTS()) >= 90 && !g->GetExisteProcesso();
        },
        true);
}

std::unique_ptr<TInconformidade> TaudTabRubricaDorva::Get_Inc_aud_Valida_IRRFESInvalido3() {
    return Regra(
        269, 1,
        [this] {
            auto* g = FEvtTabRubricaDorva;
            return !g->GetInativaVer() && Numero(g->_CodIncIRRF()) > 8999 && !g->GetExisteProcesso();
        },
        true);
}

std::unique_ptr<TInconformidade> TaudTabRubricaDorva::Get_Inc_aud_Valida_Rubrica_eSocial() {
    return Regra(7, 2, [this] { return !FEvtTabRubricaDorva->GetInativaVer() && FEvtTabRubricaDorva->NatRubr() == 0; });
}
