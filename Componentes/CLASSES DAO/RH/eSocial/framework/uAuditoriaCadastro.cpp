// The audit of a registration as the host's registration screen runs it.
#include "uAuditoriaCadastro.h"

#include <exception>
#include <memory>

#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uInconsistencias_QDR.h"
#include "uGeracaoeSocial.h"
#include "uTabelaEventoseSocial.h"
#include "uevtPadraoQDR.h"

namespace {

// The registration screen the audit stands on: a form of the given class, as the auditors'
// owner tests and the generator's progress window see one.
class TTelaCadastroAuditoria : public TComponent {
public:
    explicit TTelaCadastroAuditoria(const std::string& prClasse) : TComponent(nullptr) {
        SetName("frTelaCadastroAuditoria");
        SetClassName(prClasse);
    }
    bool IsForm() const override { return true; }
};

bool Letra(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

}  // namespace

bool TAuditoriaCadastro::ClasseValida(const std::string& prClasse) {
    if (prClasse.empty() || prClasse.size() > 100 || !Letra(prClasse[0])) return false;
    for (const char c : prClasse)
        if (!Letra(c) && !(c >= '0' && c <= '9')) return false;
    return true;
}

TResultadoAuditoriaCadastro TAuditoriaCadastro::Executar(const TParametrosAuditoriaCadastro& prParametros) {
    const TEventoeSocial* wEvento = &TGeracaoeSocial::EventoComGerador(prParametros.Tipo);
    if (prParametros.Empresa <= 0) throw Exception("Informe a empresa para auditar o evento " + wEvento->Codigo + ".");
    // The class reaches the auditors' owner tests and the catalogue lookup of the screen.
    if (!ClasseValida(prParametros.ClasseTela))
        throw Exception("Classe de tela inválida: \"" + prParametros.ClasseTela + "\"");
    TDateTime wData = 0;
    if (prParametros.Referencia != 0 &&
        (prParametros.Referencia < 190001 ||
         !TryEncodeDate(prParametros.Referencia / 100, prParametros.Referencia % 100, 1, wData)))
        throw Exception("Referência inválida: " + std::to_string(prParametros.Referencia) + " (use AAAAMM)");

    // A table's registration is audited as it stands when the clerk saves it: in the current
    // month, which the auditors' phase check needs (a worker's month comes from the worker).
    if (wData == 0 && wEvento->Driver == TDriverEvento::deTabela) {
        int wAno = 0, wMes = 0, wDia = 0;
        DecodeDate(Date(), wAno, wMes, wDia);
        wData = EncodeDate(wAno, wMes, 1);
    }

    TContextoHost& wContexto = ContextoHost();
    wContexto.WP_EMPRESA = prParametros.Empresa;
    wContexto.WP_CODIGOUSUARIO = prParametros.Usuario;
    if (prParametros.Referencia != 0) wContexto.WP_REFERENCIA = prParametros.Referencia;

    TResultadoAuditoriaCadastro r;
    auto wTela = std::make_unique<TTelaCadastroAuditoria>(prParametros.ClasseTela);
    auto* wLista = new TInconsistencias_QDR(wTela.get());
    TevtPadraoQDR* wGerador = TTabelaEventoseSocial::CriarGerador(prParametros.Tipo, wTela.get());
    wGerador->SetCodigoEmpresa(prParametros.Empresa);
    wGerador->SetCodigoColaborador(prParametros.Colaborador);
    if (wData != 0) wGerador->SetDataEvento(wData);
    // Audit only: the run cycle validates and stores the findings, and builds and stores no
    // document (the registration screen saves the registration, not the event).
    wGerador->SetProcessoAuditor(true);
    wGerador->SetInconsistencia(wLista);
    try {
        TGeracaoeSocial::ExecutarDriver(*wGerador, *wEvento);
        r.Concluida = true;
    } catch (const std::exception& e) {
        r.Falha = e.what();
    } catch (...) {
        r.Falha = "erro inesperado na auditoria do evento " + wEvento->Codigo;
    }
    r.EventosGravados = wGerador->QtdEventosGravados() + wGerador->QtdVinculadosMantidos();
    for (int i = 0; i < wLista->Count(); ++i) r.Mensagens.push_back(wLista->Items(i)->Caption());
    return r;
}
