// The run of the import form's OK button: preconditions, the two locks (the machine's
// exclusive access, then the database-held migration lock), the log row of TIMPORTACAO, the
// marked scripts one after the other, each in a runner of its own, and the processing after
// each script. Whatever ends the run, the locks go back in reverse order, the import flag is
// cleared and the controls are enabled again.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

#include "ModuloEnlace/uAcessoExclusivo.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uDialogosQDR.h"
#include "QDRPackagesComponents/uTravaBanco.h"
#include "uDespachoFuncoesImportacao.h"
#include "uLayoutsImportacao.h"
#include "uUtilImportadorConcorrentes.h"
#include "uUtilidadesImportacao.h"
#include "ufrImportacaoConcorrentes.h"

namespace fs = std::filesystem;

namespace {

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

std::string DoisDigitos(int n) {
    char w[16];
    std::snprintf(w, sizeof w, "%02d", n);
    return w;
}

// A precondition that stops the run (its message already shown).
struct EParadaExecucao {};

}  // namespace

std::string GetNomeScriptRelatorio(const std::string& prScript) {
    for (const auto& l : cScriptsRelatorio)
        if (prScript == l[0]) return l[1];
    return "";
}

std::string TextoDuracao(double prDias) {
    if (prDias < 0) prDias = 0;
    const int64_t wSeg = static_cast<int64_t>(std::llround(prDias * 86400.0));
    return IntToStr(wSeg / 86400) + ":" + DoisDigitos(static_cast<int>(wSeg % 86400 / 3600)) + ":" +
           DoisDigitos(static_cast<int>(wSeg % 3600 / 60)) + ":" + DoisDigitos(static_cast<int>(wSeg % 60));
}

std::string TfrImportacaoConcorrentes::pRelatorioImportacao() const {
    // The situations before the import are the count the script gave (pQtdSit).
    TContagensImportacao wInicial = ContagensIniciais;
    wInicial.FQtdSitInicial = FQtdSitInicial;
    return RelatorioImportacao::pRelatorioImportacao(wInicial, RelatorioImportacao::pConsultaInical(),
                                                     ContextoHost().Agora());
}

std::string TfrImportacaoConcorrentes::DescricaoLogImportacao(const std::string& prFilePath) const {
    return RelatorioImportacao::DescricaoLogImportacao(prFilePath, cbLayout->Text(), ContextoHost().Agora());
}

std::vector<std::string> ColunasScripts(const std::vector<std::string>& prLinhas) {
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

void TfrImportacaoConcorrentes::AtualizaTempo() {
    const TDateTime wAgora = ContextoHost().Agora();
    lbTempo->SetCaption("Iniciou em " + Variant::FromDate(wDataHoraComecou).AsString() +
                        ". Tempo decorrido: " + TextoDuracao(wAgora - wDataHoraComecou));
}

void TfrImportacaoConcorrentes::pInicializaComecoImportacao() {
    wSLListaDrop.Clear();
    Pump.NovoScript();
    Gravador.wSLpMoveValues.Clear();
    Gravador.wListapMove.Clear();
}

bool TfrImportacaoConcorrentes::btOKClick() {
    FErroExecucao.clear();
    FScriptsExecutados.clear();
    FCodigoLog = 0;
    wDataHoraComecou = ContextoHost().Agora();
    ContagensIniciais.FInicioImportacao = Variant::FromDate(wDataHoraComecou).AsString();
    AtualizaTempo();
    pbTotal->Position = 0, pbAtual->Position = 0;
    btOK->SetEnabled(false), btFechar->SetEnabled(false);
    auto Reabilita = [this] { btOK->SetEnabled(true), btFechar->SetEnabled(true); };
    if (cbTipoImportacao->ItemIndex() < 0) {
        MsgOK("Você deve selecionar o tipo da importação antes de continuar!");
        FErroExecucao = "Tipo da importação não selecionado.";
        Reabilita();
        return false;
    }
    Gravador.ClienteJaUsa = cbTipoImportacao->ItemIndex() == 1;
    // Exclusive access of the machine, held for the whole run.
    const fs::path wPrograma = fs::path(ContextoHost().PastaPrograma()).parent_path();
    std::unique_ptr<TAcessoExclusivo> wExclusivo;
    try {
        wExclusivo.reset(TAcessoExclusivo::TentarCriar(nullptr, (wPrograma.parent_path() / "update").string() + "/"));
    } catch (const std::exception& e) {
        FErroExecucao = e.what();
    }
    if (!wExclusivo) {
        if (FErroExecucao.empty())
            FErroExecucao = "Outra importação está em andamento nesta máquina. Aguarde o término dela.";
        MsgOK(FErroExecucao);
        Reabilita();
        return false;
    }
    if (OnTrava) OnTrava("acesso exclusivo+");
    struct TSoltaExclusivo {
        TfrImportacaoConcorrentes& f;
        std::unique_ptr<TAcessoExclusivo>& a;
        ~TSoltaExclusivo() {
            a.reset();
            if (f.OnTrava) f.OnTrava("acesso exclusivo-");
        }
    } wSoltaExclusivo{*this, wExclusivo};

    if (ScriptSelecionado() == "RPA") UtilidadesImportacao::pDropTableOrView("VW_IMP_TERC", false);
    Gravador.InicioExecucao();
    Regras->InicioExecucao();
    Consultas->pInicializa();
    TabelasCopiadas.Clear();
    Pump = TPumpDB();
    Gravador.ClienteJaUsa = cbTipoImportacao->ItemIndex() == 1;
    std::vector<int> wMarcados;
    for (int i = 0; i < ckScripts->Count(); ++i)
        if (ckScripts->Checked(i)) wMarcados.push_back(i);
    if (wMarcados.empty()) {
        DlgInfOk("Você deve selecionar pelo menos um script para importar!");
        FErroExecucao = "Nenhum script marcado.";
        Reabilita();
        return false;
    }
    // The general parameters of the import.
    std::unique_ptr<TSQLMGR> wPar(TSQLMGR::CreateMgr(nullptr));
    wPar->CommandText("select first 1 * from TPARGERIMPCONC order by BDCODIGO", eaNone);
    for (TControl* c : std::vector<TControl*>{cbTipoImportacao, cbLayout, ckSelectAllEmp, edRefFeriasRescisao,
                                              ckScripts, lbArqScript, btOK, btFechar})
        c->SetEnabled(false);
    FExecutando = true;
    SetEstaImportandoConcorrentes(true);
    // wConcluida: every script ran; wSucesso: and the log row was completed (not in the
    // company analysis, which shows no success message).
    bool wSucesso = false, wConcluida = false, wMostrarErro = false;
    TTravaBanco wMigracao("importacao.migracao");
    try {
        // The registry mark: a migration happened on this installation.
        {
            std::ofstream wReg(ContextoHost().ArquivoPrograma("HouveMigracao.qdr"), std::ios::trunc);
            wReg << "[Software\\QDR]\nHouveMigracao=1\n";
        }
        if (!wMigracao.Adquirir(0))
            throw Exception(
                "Outra importação está em andamento neste banco de dados. Aguarde o término dela e tente novamente.");
        if (OnTrava) OnTrava("migração+");
        const int wTipo = ContextoHost().TipoImportacaoConcorrentes;
        if (!wAnalisandoCodigosEmpresa && !TSQLMGRPool::ExisteLinha("select first 1 1 from TEMPIMP", {})) {
            MsgOK("Antes de começar a importação você deve relacionar os códigos das empresas");
            FErroExecucao = "Empresas não relacionadas.";
            throw EParadaExecucao{};
        }
        if (!wAnalisandoCodigosEmpresa && (wTipo == 0 || wTipo == 3) && !wPar->IsEmpty() &&
            UpperCase(wPar->FN("BDRELACIONAITITRAB").AsString()) == "TRUE" &&
            ckScripts->Items().IndexOf("ITINERARIOS") < 0) {
            MsgOK(
                "Você deve selecionar o script de ITINERARIOS para fazer o relacionamento dos itinerários já que "
                "você escolheu relacioná-los.");
            FErroExecucao = "Script de itinerários não marcado.";
            throw EParadaExecucao{};
        }
        if (!wAnalisandoCodigosEmpresa)
            MsgOK(
                "Após terminar a importação é necessário reiniciar o Servidor de Aplicação para que os backups voltem "
                "a ser feitos.");
        if (wTipo == 0) {
            if (wPar->IsEmpty()) {
                DlgInfOk("Você deve configurar os parâmetros gerais antes de realizar a importação!");
                FErroExecucao = "Parâmetros gerais não configurados.";
                throw EParadaExecucao{};
            }
            if (!TSQLMGRPool::ExisteLinha("select * from KRH_BASE_TMENSAGENS where BDCODMEN=1", {})) {
                MsgOK(
                    "Antes de iniciar a importação você deve cadastrar a mensagem de aniversário com código 1 para ser "
                    "usado na importação de empresas como mensagem de aniversário padrão para os colaboradores.");
                FErroExecucao = "Mensagem de aniversário 1 não cadastrada.";
                throw EParadaExecucao{};
            }
        }
        const TDateTime wInicio = ContextoHost().Agora();
        if (!wAnalisandoCodigosEmpresa) {
            {
                TSQLMGRPool q;
                q->CommandText("select coalesce(max(bdcodimp), 0) bdcodimp from timportacao", eaNone);
                FCodigoLog = q->FN("BDCODIMP").AsInteger() + 1;
            }
            TSQLMGRPool q;
            q->CommandTextParams(
                "insert into TIMPORTACAO (BDCODIMP, BDDATAINI, BDHORAINI, BDSISTEMASKESTEL) values (?, ?, ?, 'TRUE')",
                {FCodigoLog, Variant::FromDate(std::floor(wInicio)), Variant::FromDate(wInicio - std::floor(wInicio))},
                eaExecute);
        }
        wDataHoraComecou = ContextoHost().Agora();
        lbTempo->SetCaption("");
        pbTotal->Max = ckScripts->Count();
        for (int i = 0; i < ckScripts->Count(); ++i) {
            const std::string wNome = ckScripts->Items()[i];
            if (!ckScripts->Checked(i) || (wAnalisandoCodigosEmpresa && wNome != "EMPRESAS")) {
                ++pbTotal->Position;
                continue;
            }
            const TDateTime wInicioScript = ContextoHost().Agora();
            ckScripts->SetItemIndex(i);
            FSohVerificarScriptsDependentes = false;
            try {
                ckScriptsClickCheck(i);
            } catch (...) {
                FSohVerificarScriptsDependentes = true;
                throw;
            }
            FSohVerificarScriptsDependentes = true;
            if (!ckScripts->Checked(i)) continue;
            MostraProgresso(wAnalisandoCodigosEmpresa ? "Relacionando empresas" : "Importando " + wNome);
            if (OnProgresso) {
                int wOrdem = 0;
                for (int j : wMarcados) wOrdem += j <= i ? 1 : 0;
                OnProgresso("[" + IntToStr(wOrdem) + "/" + IntToStr(static_cast<int64_t>(wMarcados.size())) + "] " +
                            lbpb->Caption());
            }
            pbAtual->Position = 0;
            lbProgNum->SetCaption("");
            delete wQDR;
            wQDR = nullptr;
            wQDR = new TImportadorQDR(this);
            const std::string wArq = LayoutsImportacao::ArquivoScript(PastaLayout(), wNome, FExt);
            if (wArq.empty() || !wQDR->LoadScript(wArq))
                throw Exception("Não foi possível ler o script " + wNome +
                                ". A importação foi interrompida; verifique o "
                                "pacote de scripts e importe novamente.");
            wQDR->RAI->OnGetValue = Despacho->Evento();
            pInicializaComecoImportacao();
            try {
                wQDR->RAI->Run();
            } catch (const std::exception& e) {
                const TParserProgram& p = *wQDR->RAI;
                throw Exception("Ocorreu um erro na execusão do Script " + p.ErroTextoFonte() +
                                "\nLinha : " + IntToStr(p.ErroLinha()) +
                                "\nMensagem : " + (p.ErroMensagem().empty() ? e.what() : p.ErroMensagem()));
            }
            EndImporta();
            if (wNome == "RPA") UtilidadesImportacao::pDropTableOrView("VW_IMP_TERC", false);
            FScriptsExecutados.push_back(wNome);
            if (UpperCase(Trim(lbpb->Caption())) == "RELACIONANDO EMPRESAS") ckScripts->SetChecked(i, false);
            // Timing line, only when "cronometro.qdr" is there.
            const std::string wCrono = ContextoHost().ArquivoPrograma("cronometro.qdr");
            if (fs::exists(wCrono)) {
                const TDateTime wFim = ContextoHost().Agora();
                const int64_t ms = std::llround((wFim - wInicioScript) * 86400000.0);
                std::string wLinha = Trim(wNome);
                wLinha.resize(std::max<size_t>(40, wLinha.size()), ' ');
                char wBuf[200];
                std::snprintf(wBuf, sizeof wBuf,
                              "- Tempo %02d Dias - %02d Horas - %02d Minutos - %02d Segundos - %04d Milésimos - Qtd "
                              "commandtext - %6d",
                              static_cast<int>(ms / 86400000), static_cast<int>(ms / 3600000 % 24),
                              static_cast<int>(ms / 60000 % 60), static_cast<int>(ms / 1000 % 60),
                              static_cast<int>(ms % 1000), 0);
                std::ofstream(wCrono, std::ios::app)
                    << wLinha << wBuf << " - Inicio: " << Variant::FromDate(wInicioScript).AsString()
                    << " - Término: " << Variant::FromDate(wFim).AsString() << "\n";
            }
            ++pbTotal->Position;
        }
        if (!wAnalisandoCodigosEmpresa) {
            std::vector<std::string> wLinhas;
            for (int i = 0; i < ckScripts->Count(); ++i)
                if (ckScripts->Checked(i)) wLinhas.push_back("- " + GetNomeScriptRelatorio(ckScripts->Items()[i]));
            const auto wColunas = ColunasScripts(wLinhas);
            const TDateTime wFim = ContextoHost().Agora();
            std::string wSQL =
                "update TIMPORTACAO set BDDATAFIM = ?, BDHORAFIM = ?, BDQTDEMP = ?, BDQTDCOLATV = ?, BDQTDCOLDEM = ?, "
                "BDSCRIPTS = ?, BDSCRIPTS2 = ?, BDSCRIPTS3 = ?, BDDURACAO = ?";
            std::vector<Variant> wValores = {Variant::FromDate(std::floor(wFim)),
                                             Variant::FromDate(wFim - std::floor(wFim)),
                                             Gravador.EmpresasGravadas(),
                                             Gravador.ColaboradoresGravados(),
                                             0,
                                             wColunas[0],
                                             wColunas[1],
                                             wColunas[2],
                                             TextoDuracao(wFim - wDataHoraComecou)};
            for (const char* p : cParametros) {
                wSQL += std::string(", ") + p + " = ?";
                wValores.push_back(wPar->IsEmpty() ? Variant::Null() : wPar->FN(p).Value());
            }
            wValores.push_back(FCodigoLog);
            TSQLMGRPool q;
            q->CommandTextParams(wSQL + " where BDCODIMP = ?", wValores, eaExecute);
            // The companies the run wrote, for the import's report.
            for (const std::string& e : Gravador.Empresas())
                if (StrToIntDef(e, 0) > 0)
                    q->CommandTextParams(
                        "update or insert into TIMPORTACAO_EMPRESA (BDCODIMP, BDCODEMP) values (?, ?) matching "
                        "(BDCODIMP, BDCODEMP)",
                        {FCodigoLog, StrToIntDef(e, 0)}, eaExecute);
            SetEstaImportandoConcorrentes(false);
            MostraProgresso("Fim");
            wSucesso = true;
        }
        wConcluida = true;
    } catch (const EParadaExecucao&) {
    } catch (const std::exception& e) {
        FErroExecucao = e.what();
        wMostrarErro = true;
    }
    // Always: the migration lock back, the flag cleared, the controls enabled.
    if (wMigracao.Adquirida()) {
        wMigracao.Liberar();
        if (OnTrava) OnTrava("migração-");
    }
    if (wSucesso) DlgInfOk("Importação realizada com sucesso!");
    SetEstaImportandoConcorrentes(false);
    FExecutando = false;
    pbTotal->Position = 0, pbAtual->Position = 0;
    for (TControl* c : std::vector<TControl*>{cbTipoImportacao, cbLayout, ckSelectAllEmp, edRefFeriasRescisao,
                                              ckScripts, lbArqScript, btOK, btFechar})
        c->SetEnabled(true);
    if (wMostrarErro) MsgOK(FErroExecucao);
    return wConcluida;
}
