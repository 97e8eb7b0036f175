// The batch import (TExecucaoImportacao) and the form's helpers around it: the log's script
// names and columns, the elapsed time.
#include "uExecucaoImportacao.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

#include "ModuloEnlace/uAcessoExclusivo.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uDialogosQDR.h"
#include "QDRPackagesComponents/uInterrupcao.h"
#include "QDRPackagesComponents/uTravaBanco.h"
#include "VCL/uRestaura.h"
#include "uDespachoFuncoesImportacao.h"
#include "uLayoutsImportacao.h"
#include "uUtilImportadorConcorrentes.h"
#include "uUtilidadesImportacao.h"
#include "ufrImportacaoConcorrentes.h"

namespace fs = std::filesystem;

namespace {

// Runs the scripts ticked on the form as one import, records it in TIMPORTACAO, and formats the
// names, columns and durations shown in its log. Executa prepares the form and takes the machine's
// lock; ExecutaComAcessoExclusivo then takes the database's lock, checks the preconditions, opens
// the log row, runs the scripts in list order and completes the row. The steps share their state
// through the form F: FErroExecucao holds the reason of a failure and Gravador the counts. A
// failed precondition leaves by EParadaExecucao with its message already shown, other errors are
// shown at the end. Relating the companies uses the same path but runs only EMPRESAS and writes no
// log row.
const char* const cScriptsRelatorio[][2] = {
    {"ARREDONDAMENTOS", "Arredondamentos"},
    {"BANCOS E AGENCIAS", "Bancos e agências"},
    {"CALCULO FERIAS", "Cálculo férias"},
    {"CALCULO RESCISAO", "Cálculo rescisão"},
    {"CENTROS DE CUSTOS", "Centros de custos"},
    {"COLABORADORES", "Colaboradores"},
    {"CONTADORES", "Contadores"},
    {"DEPENDENTES", "Dependentes"},
    {"EMPRESAS", "Empresas"},
    {"FALTAS", "Faltas"},
    {"FERIAS", "Férias"},
    {"FICHA FGTS", "Ficha FGTS"},
    {"FICHA HORA EXTRA", "Ficha hora extra"},
    {"FICHA INSS", "Ficha INSS"},
    {"FICHA IR", "Ficha IR"},
    {"FICHA RAIS", "Ficha RAIS"},
    {"FICHA RENDIMENTOS VARIAVEIS", "Ficha rendimentos variáveis"},
    {"HISTORICO ALOCACAO", "Histórico de alocação"},
    {"IMPOSTOS", "Impostos"},
    {"PARTICIPANTES", "Participantes"},
    {"PLANOS DE CENTRO DE CUSTO", "Planos de centro de custo"},
    {"QUADROS DE HORARIO", "Quadros de horário"},
    {"RESCISOES", "Rescisões"},
    {"RPA", "RPA"},
    {"SINDICATO TRABALHADORES", "Sindicato trabalhadores"},
    {"SINDICATOS PATRONAIS", "Sindicatos patronais"},
    {"SITUACOES", "Situações"},
    {"SOCIOS RESPONSAVEIS", "Sócios responsáveis"},
    {"VERBAS ASSOCIADAS COLABORADOR", "Verbas associadas colaborador"},
    {"VERBAS ASSOCIADAS EMPRESA", "Verbas associadas empresa"},
    {"VERBAS ASSOCIADAS SINDICATO", "Verbas associadas sindicato"},
    {"VINCULO EMPRESA BANCOS", "Vínculo empresa bancos"},
};

// The eighteen parameters copied into the log row, as columns of both tables.
const char* const cParametros[] = {"BDPROPADMEMP",     "BDPROPRESEMP",       "BDPROPFEREMP",
                                   "BDPROPSITEMP",     "BDPROPTOMEMP",       "BDDIASTRABADI",
                                   "BDMESDSREMP",      "BDCALCFCNAFNEMP",    "BDREFHOREMP",
                                   "BDCALCC13NAFNEMP", "BDTIPCALCFERCOLINF", "BDTIPCALCFERCOLSUP",
                                   "BDTQHGER",         "BDMESCSST",          "BDTIPODESCCONTRST",
                                   "BDTFUC",           "BDMESRESCMEDIASST",  "BDTIPOMESRESCMEDIASST"};

// Pads to two digits, 7 to "07"; a larger number is kept whole.
std::string DoisDigitos(int n) {
    char w[16];
    std::snprintf(w, sizeof w, "%02d", n);
    return w;
}

// A precondition that stops the run (its message already shown).
struct EParadaExecucao {};

}  // namespace

// Matches the script's name exactly, case included. The result is also the key of
// IgnoradosPorScript and the name given to Gravador, so a changed label shows in those places too.
std::string GetNomeScriptRelatorio(const std::string& prScript) {
    for (const auto& l : cScriptsRelatorio)
        if (prScript == l[0]) return l[1];
    // Another script of the layout under its own name, as a sentence.
    std::string w = LowerCase(Trim(prScript));
    // std::toupper is undefined for negative values, which a plain char can hold for accented
    // bytes; hence the cast.
    if (!w.empty()) w[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(w[0])));
    return w;
}

// Days as "D:HH:MM:SS": 1.5 days are 129600 seconds and give "1:12:00:00". A negative span, as
// after the clock is set back, counts as zero.
std::string TextoDuracao(double prDias) {
    if (prDias < 0) prDias = 0;
    // Rounded once, before the split, so that floating-point noise can't lose a second and 59.6
    // seconds become "0:00:01:00", never a 60 in the last place.
    const int64_t wSeg = static_cast<int64_t>(std::llround(prDias * 86400.0));
    return IntToStr(wSeg / 86400) + ":" + DoisDigitos(static_cast<int>(wSeg % 86400 / 3600)) + ":" +
           DoisDigitos(static_cast<int>(wSeg % 3600 / 60)) + ":" + DoisDigitos(static_cast<int>(wSeg % 60));
}

std::string TfrImportacaoConcorrentes::pRelatorioImportacao() const {
    // The situations before the import are the count the script gave (pQtdSit).
    TContagensImportacao wInicial = ContagensIniciais;
    // Set on a copy: the method is const, and ContagensIniciais stays as it was counted.
    wInicial.FQtdSitInicial = FQtdSitInicial;
    return RelatorioImportacao::pRelatorioImportacao(wInicial, RelatorioImportacao::pConsultaInical(),
                                                     ContextoHost().Agora());
}

std::string TfrImportacaoConcorrentes::DescricaoLogImportacao(const std::string& prFilePath) const {
    return RelatorioImportacao::DescricaoLogImportacao(prFilePath, cbLayout->Text(), ContextoHost().Agora());
}

std::vector<std::string> ColunasScripts(const std::vector<std::string>& prLinhas) {
    // q is a third of the lines rounded up, and the columns fill one after the other: 7 lines give
    // q = 3 and columns of 3, 3 and 1. The answer has three entries even for no lines, which
    // FechaLog relies on when it indexes them.
    const size_t n = prLinhas.size(), q = (n + 2) / 3;
    std::vector<std::string> w(3);
    std::vector<size_t> wQtd(3, 0);
    for (const auto& l : prLinhas) {
        const size_t c = wQtd[0] < q ? 0 : (wQtd[1] < q ? 1 : 2);
        w[c] += l + "\n";
        ++wQtd[c];
    }
    return w;
}

// Counts from wDataHoraComecou, which must be set first; Prepara does so just before calling this.
void TfrImportacaoConcorrentes::AtualizaTempo() {
    const TDateTime wAgora = ContextoHost().Agora();
    lbTempo->SetCaption("Iniciou em " + Variant::FromDate(wDataHoraComecou).AsString() +
                        ". Tempo decorrido: " + TextoDuracao(wAgora - wDataHoraComecou));
}

// ExecutaPrograma calls this for each script between loading and running it, so that values and
// lists left by the previous script don't reach the next one.
void TfrImportacaoConcorrentes::pInicializaComecoImportacao() {
    wSLListaDrop.Clear();
    Pump.NovoScript();
    Gravador.wSLpMoveValues.Clear();
    Gravador.wListapMove.Clear();
}

bool TfrImportacaoConcorrentes::btOKClick() {
    // The object lives for this one click, and what it still holds is released when the statement
    // ends.
    return TExecucaoImportacao(*this).Executa();
}

// Takes over an access the caller already holds; without one, Executa takes it itself.
TExecucaoImportacao::TExecucaoImportacao(TfrImportacaoConcorrentes& prForm, std::unique_ptr<TAcessoExclusivo> prAcesso)
    : F(prForm), FAcesso(std::move(prAcesso)) {}

TExecucaoImportacao::~TExecucaoImportacao() = default;

std::unique_ptr<TAcessoExclusivo> TExecucaoImportacao::TomaAcessoExclusivo() {
    // The folder "update" beside the program's folder: one import at a time on the machine.
    const fs::path wPrograma = fs::path(ContextoHost().PastaPrograma()).parent_path();
    // With a program folder "/x/bin/", the first parent_path only drops the final slash and the
    // second goes up, which gives "/x/update/".
    std::unique_ptr<TAcessoExclusivo> w(
        TAcessoExclusivo::TentarCriar(nullptr, (wPrograma.parent_path() / "update").string() + "/"));
    if (!w) throw Exception("Outra importação está em andamento nesta máquina. Aguarde o término dela.");
    return w;
}

std::unique_ptr<TTravaBanco> TExecucaoImportacao::TomaTravaMigracao() {
    // This lock belongs to the database and the exclusive access to the machine: two machines
    // importing into the same database meet here.
    auto w = std::make_unique<TTravaBanco>("importacao.migracao");
    if (!w->Adquirir(0))
        throw Exception(
            "Outra importação está em andamento neste banco de dados. Aguarde o término dela e tente novamente.");
    return w;
}

// Clears the results of the previous run before any check, so a run refused early doesn't show old
// ones. It leaves the two buttons disabled even when it answers false; Executa enables them again.
bool TExecucaoImportacao::Prepara() {
    F.FErroExecucao.clear();
    F.FScriptsExecutados.clear();
    F.FCodigoLog = 0;
    F.IgnoradosPorScript.clear();
    F.wDataHoraComecou = ContextoHost().Agora();
    F.ContagensIniciais.FInicioImportacao = Variant::FromDate(F.wDataHoraComecou).AsString();
    F.AtualizaTempo();
    F.pbTotal->Position = 0, F.pbAtual->Position = 0;
    F.btOK->SetEnabled(false), F.btFechar->SetEnabled(false);
    // ItemIndex is -1 while nothing is selected.
    if (F.cbTipoImportacao->ItemIndex() < 0) {
        MsgOK("Você deve selecionar o tipo da importação antes de continuar!");
        F.FErroExecucao = "Tipo da importação não selecionado.";
        return false;
    }
    F.Gravador.ClienteJaUsa = F.cbTipoImportacao->ItemIndex() == 1;
    return true;
}

bool TExecucaoImportacao::Executa() {
    auto Reabilita = [this] { F.btOK->SetEnabled(true), F.btFechar->SetEnabled(true); };
    if (!Prepara()) {
        Reabilita();
        return false;
    }
    // Exclusive access of the machine, held for the whole run.
    std::unique_ptr<TAcessoExclusivo> wExclusivo = std::move(FAcesso);
    try {
        // An access handed to the constructor is used as it is; taking a second one would compete
        // with the caller's own.
        if (!wExclusivo) wExclusivo = TomaAcessoExclusivo();
    } catch (const std::exception& e) {
        F.FErroExecucao = e.what();
        MsgOK(F.FErroExecucao);
        Reabilita();
        return false;
    }
    if (F.OnTrava) F.OnTrava("acesso exclusivo+");
    // Runs when Executa is left, by exception too. The lock is dropped before the event, so
    // whoever hears "acesso exclusivo-" can already take it.
    TAoSair wSoltaExclusivo([&] {
        wExclusivo.reset();
        if (F.OnTrava) F.OnTrava("acesso exclusivo-");
    });
    if (ExecutaComAcessoExclusivo()) return true;
    // Needed for the return with no script ticked, which happens before HabilitaControles is first
    // called; on the later paths that method has already enabled the buttons.
    Reabilita();
    return false;
}

void TExecucaoImportacao::HabilitaControles(bool prHabilitar) {
    for (TControl* c : std::vector<TControl*>{F.cbTipoImportacao, F.cbLayout, F.ckSelectAllEmp, F.ckUsarRecursos,
                                              F.edRefFeriasRescisao, F.ckScripts, F.lbArqScript, F.btOK, F.btFechar})
        c->SetEnabled(prHabilitar);
}

bool TExecucaoImportacao::ExecutaComAcessoExclusivo() {
    // Dropped here as well as after the RPA script, because a run that stops in the middle doesn't
    // reach the second drop and would leave the view for the next one.
    if (F.ScriptSelecionado() == "RPA") UtilidadesImportacao::pDropTableOrView("VW_IMP_TERC", false);
    F.Gravador.InicioExecucao();
    F.Regras->InicioExecucao();
    F.Consultas->pInicializa();
    F.TabelasCopiadas.Clear();
    F.NovaCopiaDeFontes();
    // Prepara has set this already. Setting it again after Gravador.InicioExecucao makes the
    // form's choice hold whatever that call does to the recorder's state.
    F.Gravador.ClienteJaUsa = F.cbTipoImportacao->ItemIndex() == 1;
    F.CarregaColaboradoresRenumerados();
    bool wAlgumMarcado = false;
    // wAlgumMarcado looks at any tick, while FMarcados keeps the indexes that count for the
    // progress. FMarcados is only appended to, so one object serves one run.
    for (int i = 0; i < F.ckScripts->Count(); ++i) {
        if (!F.ckScripts->Checked(i)) continue;
        wAlgumMarcado = true;
        // Relating the companies runs the company script alone: the progress counts it alone.
        if (!F.wAnalisandoCodigosEmpresa || F.ckScripts->Items()[i] == "EMPRESAS") FMarcados.push_back(i);
    }
    if (!wAlgumMarcado) {
        DlgInfOk("Você deve selecionar pelo menos um script para importar!");
        F.FErroExecucao = "Nenhum script marcado.";
        return false;
    }
    // The general parameters of the import.
    FParametros.reset(TSQLMGR::CreateMgr(nullptr));
    // Kept open in a member because VerificaPrecondicoes and FechaLog read it later. The table may
    // have no row, so both test IsEmpty before relying on one.
    FParametros->CommandText("select first 1 * from TPARGERIMPCONC order by BDCODIGO", eaNone);
    // From here until the lines after the catch blocks there must be no early return: those lines
    // give back the controls, FExecutando and the global importing flag.
    HabilitaControles(false);
    F.FExecutando = true;
    SetEstaImportandoConcorrentes(true);
    // wConcluida: every script ran; wSucesso: and the log row was completed (not in the
    // company analysis, which shows no success message).
    bool wSucesso = false, wConcluida = false, wMostrarErro = false;
    std::unique_ptr<TTravaBanco> wMigracao;
    try {
        // The registry mark: a migration happened on this installation.
        {
            std::ofstream wReg(ContextoHost().ArquivoPrograma("HouveMigracao.qdr"), std::ios::trunc);
            wReg << "[Software\\QDR]\nHouveMigracao=1\n";
        }
        // Taken inside the try, so a lock held by another import ends in the general catch, which
        // keeps the message and shows it once the form is usable again.
        wMigracao = TomaTravaMigracao();
        if (F.OnTrava) F.OnTrava("migração+");
        VerificaPrecondicoes(ContextoHost().TipoImportacaoConcorrentes);
        // Only after the preconditions, so a refused run leaves no row, and only with the
        // migration lock held, on which the row's number depends.
        if (!F.wAnalisandoCodigosEmpresa) AbreLog();
        // Started again here so that the duration written to the log leaves out the locks and
        // checks, and any time their messages stayed open.
        F.wDataHoraComecou = ContextoHost().Agora();
        F.lbTempo->SetCaption("");
        // The total counts the whole list and the position moves for unticked scripts too, so the
        // bar ends full whatever was chosen.
        F.pbTotal->Max = F.ckScripts->Count();
        for (int i = 0; i < F.ckScripts->Count(); ++i) {
            if (F.ckScripts->Checked(i) && (!F.wAnalisandoCodigosEmpresa || F.ckScripts->Items()[i] == "EMPRESAS")) {
                // Catches a stop asked between two scripts; one asked while a script runs is
                // handled in ExecutaPrograma.
                if (Interrupcao::Pedida())
                    throw EInterrupcao("Importação interrompida pelo usuário" + Interrupcao::ComoFoiPedida() +
                                       " antes do script " + F.ckScripts->Items()[i] + ".");
                ExecutaScript(i);
            }
            ++F.pbTotal->Position;
        }
        if (!F.wAnalisandoCodigosEmpresa) {
            RecusaEmpresasSemRelacao();
            FechaLog();
            SetEstaImportandoConcorrentes(false);
            F.MostraProgresso("Fim");
            wSucesso = true;
        }
        wConcluida = true;
    } catch (const EParadaExecucao&) {
    } catch (const std::exception& e) {
        // Only kept for now: the message waits until the lock is released and the controls are
        // enabled, so an open dialog doesn't hold the database's lock.
        F.FErroExecucao = e.what();
        wMostrarErro = true;
    }
    // Always: the migration lock back, the flag cleared, the controls enabled.
    if (wMigracao) {
        // Null when the lock couldn't be taken, and then no "migração-" is announced. The
        // machine's access stays held through the messages below, until Executa is left.
        wMigracao.reset();
        if (F.OnTrava) F.OnTrava("migração-");
    }
    // A record it was asked to write and did not is no success, nor a run that wrote nothing.
    const TGravadorRegistros& g = F.Gravador;
    // Ignored records count as something done, so a repeated import that ignores them all still
    // isn't reported as empty.
    const bool wNada = g.RegistrosGravados == 0 && g.RegistrosIgnorados == 0;
    if (wSucesso && wNada)
        MessageDlgQDR(
            "A importação terminou sem gravar nenhum registro: confira o relacionamento das empresas (dorva "
            "importar relacao) e os arquivos de origem do layout.",
            mtWarning, {mbOK}, 0);
    // The success message needs something done and nothing refused. With 0 written, 0 ignored and
    // 3 refused, it is withheld and both warnings appear, the one above and the one below.
    if (wSucesso && !wNada && g.RegistrosRecusados == 0) DlgInfOk("Importação realizada com sucesso!");
    if (wSucesso && g.RegistrosRecusados > 0)
        MessageDlgQDR("A importação terminou, mas " + IntToStr(F.Gravador.RegistrosRecusados) +
                          " registro(s) não foram gravados (listados com o motivo de cada um).",
                      mtWarning, {mbOK}, 0);
    // Repeated for the paths that left the try early; the call inside it is reached only by a full
    // import that completed its log.
    SetEstaImportandoConcorrentes(false);
    F.FExecutando = false;
    F.pbTotal->Position = 0, F.pbAtual->Position = 0;
    HabilitaControles(true);
    if (wMostrarErro) MsgOK(F.FErroExecucao);
    // True means that the scripts ran to the end. Refused records or an empty import lower the
    // message, not this answer.
    return wConcluida;
}

bool TExecucaoImportacao::MarcadoCompensacaoGPS() const {
    // IndexOf gives -1 for a layout without this script, and Checked must not be asked about that
    // index.
    const int i = F.ckScripts->Items().IndexOf("COMPENSACAO GPS");
    return i >= 0 && F.ckScripts->Checked(i);
}

// Whether every chart's GPS compensation (classification 02.005.000000001) has its debit and credit
// accounts in the host's month. A database without that configuration, or whose configuration
// has no chart's row for the month, has none: the compensation would be imported unaccounted.
bool TExecucaoImportacao::CompensacaoGPSContabilizada() {
    // Asks the database's catalogue first, since a select on a view that doesn't exist would raise
    // an error instead of answering false.
    if (!TSQLMGRPool::ExisteLinha("select 1 from rdb$relations where rdb$relation_name = 'VW_TCONF_CONTAS_REF'", {}))
        return false;
    TSQLMGRPool q;
    q->SetCompentencia(ContextoHost().WP_REFERENCIA);
    // N counts the rows found and SEM those with the debit or the credit account null or zero: 3
    // rows with one lacking its credit give N = 3 and SEM = 1, hence false.
    q->CommandTextParams(
        "select count(*) as N, coalesce(sum(iif(coalesce(BDCONTADEBPROV, 0) = 0 or coalesce(BDCONTACREDPROV, 0) = 0, "
        "1, 0)), 0) as SEM from VW_TCONF_CONTAS_REF where bdclassificacao = ?",
        {std::string("02.005.000000001")}, eaNone);
    // N must be tested too: over no rows the sum is null and coalesce makes it 0, which alone
    // would look like a complete configuration.
    return q->FN("N").AsInteger() > 0 && q->FN("SEM").AsInteger() == 0;
}

void TExecucaoImportacao::VerificaPrecondicoes(int prTipo) {
    // Relating the companies has to work before any of this is in place, above all while TEMPIMP
    // is still empty.
    if (F.wAnalisandoCodigosEmpresa) return;
    if (!TSQLMGRPool::ExisteLinha("select first 1 1 from TEMPIMP", {})) {
        MsgOK("Antes de começar a importação você deve relacionar os códigos das empresas");
        F.FErroExecucao = "Empresas não relacionadas.";
        throw EParadaExecucao{};
    }
    if ((prTipo == 0 || prTipo == 3) && !FParametros->IsEmpty() &&
        UpperCase(FParametros->FN("BDRELACIONAITITRAB").AsString()) == "TRUE" &&
        F.ckScripts->Items().IndexOf("ITINERARIOS") < 0) {
        MsgOK(
            "Você deve selecionar o script de ITINERARIOS para fazer o relacionamento dos itinerários já que "
            "você escolheu relacioná-los.");
        F.FErroExecucao = "Script de itinerários não marcado.";
        throw EParadaExecucao{};
    }
    // Only a warning: unlike the other checks it throws nothing, and the import goes on after the
    // message.
    if ((prTipo == 0 || prTipo == 3) && MarcadoCompensacaoGPS() && !CompensacaoGPSContabilizada())
        MsgOK(
            "Você selecionou a importação de compensação de GPS portanto deve configurar a contabilização de todos "
            "os planos de contas em: Folha de pagamento/Lançamentos/Compensação de GPS.");
    // The product's notice to restart its application server (for its backups) has no
    // place here: this installation has no application server.
    if (prTipo != 0) return;
    // Reached with type 0 alone. The other types may run without a parameter row, and FechaLog
    // then writes nulls in its place.
    if (FParametros->IsEmpty()) {
        DlgInfOk("Você deve configurar os parâmetros gerais antes de realizar a importação!");
        F.FErroExecucao = "Parâmetros gerais não configurados.";
        throw EParadaExecucao{};
    }
    if (!TSQLMGRPool::ExisteLinha("select * from KRH_BASE_TMENSAGENS where BDCODMEN=1", {})) {
        MsgOK(
            "Antes de iniciar a importação você deve cadastrar a mensagem de aniversário com código 1 para ser "
            "usado na importação de empresas como mensagem de aniversário padrão para os colaboradores.");
        F.FErroExecucao = "Mensagem de aniversário 1 não cadastrada.";
        throw EParadaExecucao{};
    }
}

// Creates the row that FechaLog later completes through FCodigoLog. The end columns aren't filled
// here, so a run that stops midway leaves a row with only its start.
void TExecucaoImportacao::AbreLog() {
    const TDateTime wInicio = ContextoHost().Agora();
    {
        TSQLMGRPool q;
        // The highest code plus one, or 1 in an empty table. The number isn't reserved by the
        // database; the migration lock keeps two imports from reading the same maximum.
        q->CommandText("select coalesce(max(bdcodimp), 0) bdcodimp from timportacao", eaNone);
        F.FCodigoLog = q->FN("BDCODIMP").AsInteger() + 1;
    }
    TSQLMGRPool q;
    q->CommandTextParams(
        "insert into TIMPORTACAO (BDCODIMP, BDDATAINI, BDHORAINI, BDSISTEMASKESTEL) values (?, ?, ?, 'TRUE')",
        {F.FCodigoLog, Variant::FromDate(std::floor(wInicio)), Variant::FromDate(wInicio - std::floor(wInicio))},
        eaExecute);
}

// Runs one script with all that surrounds it: the dependency check, the progress, the program
// itself and the counts. An exception from ExecutaPrograma passes through, so the script isn't
// added to FScriptsExecutados.
void TExecucaoImportacao::ExecutaScript(int prItem) {
    const std::string wNome = F.ckScripts->Items()[prItem];
    const TDateTime wInicioScript = ContextoHost().Agora();
    // This counter and the next keep growing over the run; their values are noted here so that the
    // differences below belong to this script alone.
    const uint64_t wComandos = TConexaoQDR::Contadores().Comandos;
    const int wIgnorados = F.Gravador.RegistrosIgnorados;
    F.ckScripts->SetItemIndex(prItem);
    F.FSohVerificarScriptsDependentes = false;
    {
        // The flag is false only during the click handler, and goes back to true even if the
        // handler throws.
        TAoSair wVolta([this] { F.FSohVerificarScriptsDependentes = true; });
        F.ckScriptsClickCheck(prItem);
    }
    // The handler just called can untick the script, which is then passed over without an error.
    if (!F.ckScripts->Checked(prItem)) return;
    F.MostraProgresso(F.wAnalisandoCodigosEmpresa ? "Relacionando empresas" : "Importando " + wNome);
    if (F.OnProgresso) {
        // The script's place among those to run, not in the list: with 2, 5 and 7 ticked, item 5
        // shows "[2/3]".
        const auto wOrdem = std::count_if(FMarcados.begin(), FMarcados.end(), [&](int j) { return j <= prItem; });
        F.OnProgresso("[" + IntToStr(static_cast<int64_t>(wOrdem)) + "/" +
                      IntToStr(static_cast<int64_t>(FMarcados.size())) + "] " + F.lbpb->Caption());
    }
    F.pbAtual->Position = 0;
    F.lbProgNum->SetCaption("");
    // Set before the program runs, so that what the recorder notes meanwhile falls under this
    // script's name.
    F.Gravador.Script = GetNomeScriptRelatorio(wNome);
    ExecutaPrograma(wNome);
    F.EndImporta();
    if (wNome == "RPA") UtilidadesImportacao::pDropTableOrView("VW_IMP_TERC", false);
    F.FScriptsExecutados.push_back(wNome);
    // An entry is made only when this script ignored something, so the map doesn't fill with
    // zeros.
    if (F.Gravador.RegistrosIgnorados > wIgnorados)
        F.IgnoradosPorScript[GetNomeScriptRelatorio(wNome)] += F.Gravador.RegistrosIgnorados - wIgnorados;
    // Depends on the caption's wording: the text passed to MostraProgresso above and this constant
    // must change together, or EMPRESAS stays ticked after the companies are related.
    if (UpperCase(Trim(F.lbpb->Caption())) == "RELACIONANDO EMPRESAS") F.ckScripts->SetChecked(prItem, false);
    // Must come before RegistraTempo, which writes this number on the timing line.
    FComandosScript = TConexaoQDR::Contadores().Comandos - wComandos;
    RegistraTempo(wNome, wInicioScript);
}

// Gives each script a new interpreter, so nothing of the previous program's state is carried over.
// The one created here stays alive after the run, until the next script replaces it.
void TExecucaoImportacao::ExecutaPrograma(const std::string& prNome) {
    delete F.wQDR;
    // Cleared before the new one is built: if that constructor throws, the form isn't left with a
    // pointer to the deleted object.
    F.wQDR = nullptr;
    F.wQDR = new TImportadorQDR(&F);
    const std::string wArq = LayoutsImportacao::ArquivoScript(F.PastaLayout(), prNome, F.FExt);
    // An empty path means no file was found for the script. Both cases raise and end the whole
    // import, since the remaining scripts aren't tried.
    if (wArq.empty() || !F.wQDR->LoadScript(wArq))
        throw Exception("Não foi possível ler o script " + prNome +
                        ". A importação foi interrompida; verifique o "
                        "pacote de scripts e importe novamente.");
    // Both callbacks belong to this interpreter, so they are set again for each script, after
    // loading and before Run.
    F.wQDR->RAI->OnGetValue = F.Despacho->Evento();
    F.wQDR->RAI->Interromper = [] { return Interrupcao::Pedida(); };
    F.pInicializaComecoImportacao();
    try {
        // A stop asked also cuts the statement the engine is busy with.
        const TCorteComandos wCorte;
        F.wQDR->RAI->Run();
    } catch (const std::exception& e) {
        // The interpreter still exists here and tells where it stopped. A stop is tested first,
        // because cutting a statement also arrives as an exception and would otherwise be reported
        // as a script error.
        const TParserProgram& p = *F.wQDR->RAI;
        // Asked by the user: the script's statement or step where it stopped, no error of it.
        if (Interrupcao::Pedida())
            throw EInterrupcao("Importação interrompida pelo usuário" + Interrupcao::ComoFoiPedida() + " no script " +
                               prNome + ", linha " + IntToStr(p.ErroLinha()) +
                               ". O lote de registros em gravação foi desfeito; os scripts anteriores ficam "
                               "gravados. Importe novamente para concluir.");
        // Adds the script's source text and line to the error. The interpreter's own message is
        // preferred, and the exception's text serves when that is empty.
        throw Exception("Ocorreu um erro na execusão do Script " + p.ErroTextoFonte() +
                        "\nLinha : " + IntToStr(p.ErroLinha()) +
                        "\nMensagem : " + (p.ErroMensagem().empty() ? e.what() : p.ErroMensagem()));
    }
}

void TExecucaoImportacao::RegistraTempo(const std::string& prNome, TDateTime prInicio) {
    // Timing line, only when "cronometro.qdr" is there.
    const std::string wCrono = ContextoHost().ArquivoPrograma("cronometro.qdr");
    // The file is both switch and destination: with no such file nothing is measured, and the line
    // below is added to its end.
    if (!fs::exists(wCrono)) return;
    const TDateTime wFim = ContextoHost().Agora();
    // Days to milliseconds, split below by division and remainder: 3725250 gives 1 hour, 2
    // minutes, 5 seconds and 250 milliseconds.
    const int64_t ms = std::llround((wFim - prInicio) * 86400000.0);
    std::string wLinha = Trim(prNome);
    // Pads the name to 40 characters so the times line up; max keeps a longer name whole, where a
    // plain resize would cut it.
    wLinha.resize(std::max<size_t>(40, wLinha.size()), ' ');
    char wBuf[200];
    std::snprintf(wBuf, sizeof wBuf,
                  "- Tempo %02d Dias - %02d Horas - %02d Minutos - %02d Segundos - %04d Milésimos - Qtd "
                  "commandtext - %6llu",
                  static_cast<int>(ms / 86400000), static_cast<int>(ms / 3600000 % 24),
                  static_cast<int>(ms / 60000 % 60), static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000),
                  static_cast<unsigned long long>(FComandosScript));
    std::ofstream(wCrono, std::ios::app) << wLinha << wBuf << " - Inicio: " << Variant::FromDate(prInicio).AsString()
                                         << " - Término: " << Variant::FromDate(wFim).AsString() << "\n";
}

void TExecucaoImportacao::RecusaEmpresasSemRelacao() {
    // The scripts pass over an origin company without a destination: none of its records was
    // imported, which the run must say.
    TSQLMGRPool q;
    // Takes the relation rows whose destination isn't a registered company. A null destination is
    // included, since it equals no BDCODEMP and the inner select finds nothing.
    q->CommandText(
        "select Trim(R.BDCODORI) ORI, Trim(coalesce(R.BDMATORI, '0')) FIL, R.EDNOMEMP from TEMPIMP R where not "
        "exists (select 1 from TEMPRESAS E where E.BDCODEMP = R.BDDESTINO) order by 1, 2",
        eaNone);
    // Goes through the recorder so that these companies are reported beside the records refused by
    // the scripts. It runs before FechaLog and the final messages.
    for (; !q->Eof(); q->Next())
        F.Gravador.RecusaExterna("Empresas: empresa " + q->FN("ORI").AsString() + " (filial " +
                                 q->FN("FIL").AsString() + ") " + Trim(q->FN("EDNOMEMP").AsString()) +
                                 " do outro sistema não importada: não está relacionada a uma empresa cadastrada "
                                 "(dorva importar relacao).");
}

// Completes the row AbreLog created, with the end, the counts, the scripts, the duration and a
// copy of the general parameters, and then links the companies written to it.
void TExecucaoImportacao::FechaLog() {
    std::vector<std::string> wLinhas;
    // Reads the ticks as they stand at the end, so a script unticked during the run by its
    // dependency check isn't listed.
    for (int i = 0; i < F.ckScripts->Count(); ++i)
        if (F.ckScripts->Checked(i)) wLinhas.push_back("- " + GetNomeScriptRelatorio(F.ckScripts->Items()[i]));
    const auto wColunas = ColunasScripts(wLinhas);
    // Of the workers the run wrote, those with a termination date count as dismissed.
    int wDemitidos = 0;
    // Each entry joins company and worker with '#': "12#345" looks for a termination of worker 345
    // in company 12.
    for (const std::string& c : F.Gravador.Colaboradores()) {
        const size_t p = c.find('#');
        if (TSQLMGRPool::ExisteLinha(
                "select 1 from KRH_EMP_TRESCISAO where BDCODEMP = ? and BDCODCOL = ? and BDDATARESCISAO is not null",
                {StrToIntDef(c.substr(0, p), 0), StrToIntDef(c.substr(p + 1), 0)}))
            ++wDemitidos;
    }
    const TDateTime wFim = ContextoHost().Agora();
    std::string wSQL =
        "update TIMPORTACAO set BDDATAFIM = ?, BDHORAFIM = ?, BDQTDEMP = ?, BDQTDCOLATV = ?, BDQTDCOLDEM = ?, "
        "BDSCRIPTS = ?, BDSCRIPTS2 = ?, BDSCRIPTS3 = ?, BDDURACAO = ?";
    // These nine values follow the order of the placeholders in wSQL; a column added there needs
    // its value at the same place here.
    const Variant wCabecalho[] = {Variant::FromDate(std::floor(wFim)),
                                  Variant::FromDate(wFim - std::floor(wFim)),
                                  F.Gravador.EmpresasGravadas(),
                                  F.Gravador.ColaboradoresGravados() - wDemitidos,
                                  wDemitidos,
                                  wColunas[0],
                                  wColunas[1],
                                  wColunas[2],
                                  TextoDuracao(wFim - F.wDataHoraComecou)};
    std::vector<Variant> wValores(std::begin(wCabecalho), std::end(wCabecalho));
    // Room for the nine values above, the eighteen parameters and the log's code: 28 in all.
    wValores.reserve(wValores.size() + std::size(cParametros) + 1);
    for (const char* p : cParametros) {
        // Adds the column and its value in the same pass, which keeps the two in step. The names
        // come from the fixed list above, and the values travel as parameters.
        wSQL += std::string(", ") + p + " = ?";
        wValores.push_back(FParametros->IsEmpty() ? Variant::Null() : FParametros->FN(p).Value());
    }
    // Last, because the where clause with its placeholder is appended after all the columns.
    wValores.emplace_back(F.FCodigoLog);
    TSQLMGRPool q;
    q->CommandTextParams(wSQL + " where BDCODIMP = ?", wValores, eaExecute);
    // The companies the run wrote, for the import's report.
    for (const std::string& e : F.Gravador.Empresas())
        if (StrToIntDef(e, 0) > 0)
            q->CommandTextParams(
                "update or insert into TIMPORTACAO_EMPRESA (BDCODIMP, BDCODEMP) values (?, ?) matching "
                "(BDCODIMP, BDCODEMP)",
                {F.FCodigoLog, StrToIntDef(e, 0)}, eaExecute);
}
