// The company's send option of a health-and-safety event.
#include "uOpcaoEnvioSST.h"

#include <memory>

#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uDialogosQDR.h"
#include "QDRPackagesComponents/uLogEvent.h"
#include "uaudGeraIncManualDorva.h"
#include "uevtDadosColCon.h"
#include "uevtDadosEmpresa.h"
#include "uevtPadraoQDR.h"

namespace {

// Decides whether a CAT, ASO or PPP event is generated for a company, from an option held as 0
// (not informed), 1 (generate) or 2 (do not generate). Aplicar takes the result reached so far and
// can only keep it or turn it to false. While the option is 0 it asks the user, then stores the
// answer in the table and in the loaded company, runs the configuration audit and logs the choice.
// The column and the company field are picked by separate switches over the event kind, which have
// to cover the same kinds.
constexpr int cNaoInformado = 0;
constexpr int cGerar = 1;
constexpr int cNaoGerar = 2;

std::string Sigla(TTipoArquivoeSocial prTipo) {
    switch (prTipo) {
        case taesS2210CAT:
            return "^CAT (^S-2210)";
        case taesS2220Monit:
            return "^ASO (^S-2220)";
        case taesS2240ExpRisco:
            return "PPP (^S-2240)";
        default:
            return "";
    }
}

// Points into the company object itself, so that Aplicar can read the option and later overwrite
// it in place. Null means the kind has no option, and Aplicar then passes the result through
// untouched.
int* CampoDaEmpresa(TevtDadosEmpresa& e, TTipoArquivoeSocial prTipo) {
    switch (prTipo) {
        case taesS2210CAT:
            return &e.BDENVIOS2210;
        case taesS2220Monit:
            return &e.BDENVIOS2220;
        case taesS2240ExpRisco:
            return &e.BDENVIOS2240;
        default:
            return nullptr;
    }
}

}  // namespace

std::string TOpcaoEnvioSST::Pergunta(TTipoArquivoeSocial prTipo) {
    const std::string s = Sigla(prTipo);
    if (s.empty()) return "";
    return "A configuração de eventos ^SST dessa empresa está como \"^Não informado\". Deseja habilitar a geração do "
           "evento " +
           s + " para esta empresa?";
}

std::string TOpcaoEnvioSST::LinhaLog(TTipoArquivoeSocial prTipo) {
    return TextoSemMarcas(Pergunta(prTipo));
}

// The name is concatenated into the SQL, since a column cannot be a parameter; it therefore has to
// come from this fixed list.
std::string TOpcaoEnvioSST::Coluna(TTipoArquivoeSocial prTipo) {
    switch (prTipo) {
        case taesS2210CAT:
            return "BDENVIOS2210";
        case taesS2220Monit:
            return "BDENVIOS2220";
        case taesS2240ExpRisco:
            return "BDENVIOS2240";
        default:
            return "";
    }
}

void TOpcaoEnvioSST::Gravar(int prEmpresa, TTipoArquivoeSocial prTipo, int prOpcao) {
    const std::string wColuna = Coluna(prTipo);
    // Stops before any SQL is built with an empty column name, as would happen for taesS2221Toxic.
    if (wColuna.empty()) throw Exception("Evento sem opção de envio SST: " + TipoArquivoeSocialToStr(prTipo));
    TSQLMGRPool q;
    // A company without a row gets one; for an existing row only this event's column changes, and
    // the options of the other events stay as they are.
    q->CommandTextParams("UPDATE OR INSERT INTO KRH_EMP_ESOCIAL_TCONFIGSST (BDCODEMP, " + wColuna +
                             ") VALUES (?, ?) MATCHING (BDCODEMP)",
                         {Variant(prEmpresa), Variant(prOpcao)}, eaExecute);
}

bool TOpcaoEnvioSST::Aplicar(TevtPadraoQDR& prGerador, TTipoArquivoeSocial prTipo, bool prResultado) {
    // A regenerated or manual event bypasses the option, even when the company chose not to
    // generate.
    if (prGerador.RegerandoEvento() || prGerador.IsEventoManual()) return prResultado;
    TevtDadosEmpresa& wEmpresa = *prGerador.Empresa();
    int* wOpcao = CampoDaEmpresa(wEmpresa, prTipo);
    if (wOpcao == nullptr) return prResultado;
    // Option 1 keeps the result, option 2 gives false, and option 0 with a false result gives
    // false without asking. Only option 0 with a true result goes on to the question.
    if (*wOpcao != cNaoInformado || !prResultado) return prResultado && *wOpcao == cGerar;
    // A run that only audits stores nothing: it neither asks nor changes the configuration.
    if (prGerador.ProcessoAuditor()) return prResultado;

    const int wCodEmp = wEmpresa.BDCODEMP;
    const bool wSim = DlgConfSimNao(Pergunta(prTipo)) == mrYes;
    const int wNova = wSim ? cGerar : cNaoGerar;
    // The table is written before the loaded company: if the write throws, the option in memory
    // stays 0 and the next call asks again.
    Gravar(wCodEmp, prTipo, wNova);
    *wOpcao = wNova;

    {
        // The block destroys the auditor before the log entry is put together.
        auto wAuditor = std::make_unique<TaudGeraIncManualDorva>(&prGerador, prGerador.SCriptInconformidades());
        wAuditor->SetCodigoEmpresa(wCodEmp);
        wAuditor->ExecuteInconformidade(tpConfigSSTTR);
    }

    auto wLog = std::make_unique<TLogEvent>(&prGerador, nullptr, logProcesso);
    wLog->ClearAcao();
    wLog->SetEmpresaAtual(wCodEmp);
    wLog->SetDadosPrincipais("BDCODCOL", Variant(prGerador.Colaborador()->BDCODCOL));
    TStringList wLinhas;
    wLinhas.Add(LinhaLog(prTipo));
    wLinhas.Add(wNova == cGerar ? "Opção selecionada: Sim" : "Opção selecionada: Não");
    wLog->AddAcao(wLinhas);
    wLog->Logger("");
    // The result was true to get this far, so the answer alone decides.
    return wSim;
}
