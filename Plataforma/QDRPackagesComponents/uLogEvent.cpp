// Writing action-log entries.
#include "uLogEvent.h"

#include "Usqldbmgr.h"
#include "uContextoHost.h"
#include "uPublicas.h"

TLogEvent::TLogEvent(TComponent* prOwner, TComponent* prTela, TTipoAcaoLog prTipo)
    : TComponent(prOwner), FTipo(prTipo), FEmpresa(ContextoHost().WP_EMPRESA) {
    setNomeTela(prTela);
}

void TLogEvent::setNomeTela(TComponent* prTela) {
    FTela = prTela ? prTela->ClassName() : std::string();
}

void TLogEvent::SetDadosPrincipais(const std::string& prCampo, const Variant& prValor) {
    const std::string wCampo = UpperCase(Trim(prCampo));
    for (auto& d : FDadosPrincipais)
        if (d.first == wCampo) {
            d.second = prValor.AsString();
            return;
        }
    FDadosPrincipais.emplace_back(wCampo, prValor.AsString());
}

void TLogEvent::AddAcao(const TStringList& prLinhas) {
    for (const std::string& wLinha : prLinhas) FAcoes.push_back(wLinha);
}

void TLogEvent::InicializaVariaveis(bool prEmpresa) {
    FAcoes.clear();
    FDadosPrincipais.clear();
    if (prEmpresa) FEmpresa = ContextoHost().WP_EMPRESA;
}

std::string TLogEvent::TextoDadosPrincipais() const {
    std::string r;
    for (const auto& d : FDadosPrincipais) r += (r.empty() ? "" : "; ") + d.first + "=" + d.second;
    return r;
}

void TLogEvent::Logger(const std::string& prTabela) {
    std::string wAcoes;
    for (const std::string& a : FAcoes) wAcoes += (wAcoes.empty() ? "" : "\n") + a;
    const TContextoHost& wContexto = ContextoHost();
    TSQLMGRPool wQuery;
    wQuery->CommandTextParams(
        "INSERT INTO KRH_LOG_ACOES (BDDATAHORA, BDCODUSU, BDCODSIS, BDCODEMP, BDTIPOACAO, BDTELA, BDTABELA, "
        "BDDADOSPRINCIPAIS, BDACOES) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {Variant::FromDate(wContexto.Agora()), Variant(wContexto.WP_CODIGOUSUARIO), Variant(TPublicas::GetSistema()),
         Variant(FEmpresa), Variant(static_cast<int>(FTipo)), Variant(FTela), Variant(prTabela),
         Variant(TextoDadosPrincipais()), Variant(wAcoes)},
        eaExecute);
}
