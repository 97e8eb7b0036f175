// The demo's import from another system: the sample layout package of the fictional "Folha
// Alfa" (Host/amostras/importacao) run into company 2, as "dorva importar" runs it, with its
// Paradox sources written from their descriptions (the company with its account, cost centres,
// union, timetable, jobs and holidays, the workers, and the change that system had left to
// send, taken over as an event to send); then the admission that system had already
// sent is taken over, as "dorva importar esocial" does, and the other imported workers get
// their admissions generated.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/Uutilesocial.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "uArquivoEventosConsultas.h"
#include "uComandos.h"
#include "uDemoImportacaoESocial.h"
#include "uEscritaParadox.h"
#include "uFuncoesESocialImportacao.h"
#include "uGeracaoeSocial.h"
#include "uPacoteScripts.h"
#include "uStatusEventoeSocial.h"
#include "ufrImportacaoConcorrentes.h"

namespace fs = std::filesystem;

namespace {

std::string PastaAmostras() {
    const char* w = std::getenv("DORVA_AMOSTRAS_DIR");
    return (w && *w) ? w : DORVA_AMOSTRAS_DIR;
}

int Contagem(const std::string& prSQL) {
    TSQLMGRPool q;
    q->CommandText(prSQL, eaNone);
    return q->FieldByName("N").AsInteger();
}

// How many event rows pass the filter, and their workers in worker order, ", " between them.
std::pair<std::string, std::string> ColaboradoresDasLinhas(const ArquivoEventos::TFiltroEvento& prFiltro) {
    const std::vector<ArquivoEventos::TLinhaEvento> wLinhas = ArquivoEventos::Linhas(prFiltro, "EVT.BDCODCOL");
    std::string wLista;
    for (const ArquivoEventos::TLinhaEvento& l : wLinhas)
        wLista += (wLista.empty() ? "" : ", ") + std::to_string(l.Colaborador);
    return {std::to_string(wLinhas.size()), wLista};
}

}  // namespace

std::vector<std::string> DemoImportacao(int prEmpresa, const std::string& prPasta) {
    const fs::path wAmostras = PastaAmostras();
    if (!fs::is_directory(wAmostras / "SCRIPTS"))
        return {"Importação de exemplo: pacote de amostra não encontrado em " + wAmostras.string()};
    TStringList s;
    const std::string e = IntSQL(prEmpresa);
    s.Add("insert into TEMPRESAS (BDCODEMP, BDCODMATRIZ, BDCNPJEMP, BDSITUACAOESOCIAL, BDEXPINIESOCIAL) values (" + e +
          ", 0, '11.444.777/0001-61', 1, 'TRUE');");
    // Its registration, account, cost centres, union, timetable and holidays come with the package;
    // its bank is in the registry of bank numbers.
    s.Add(
        "update or insert into TBANCOS_FEBRABAN (BDCODFEBRABAN, BDNOMEBANCO) values (341, 'ITAÚ UNIBANCO S.A.') "
        "matching (BDCODFEBRABAN);");
    // On the eSocial since its first phases, its workers' timetables in plan 1.
    s.Add(
        "insert into KRH_ESOCIAL_TFASEAMENTO (BDCODEMP, BDDATAINITABELA, BDDATAININAOPERIOD, BDDATAINIPERIOD, "
        "BDREFINITABELA, BDREFININAOPERIOD, BDREFINIPERIOD, BDOPCAOESOCIAL, BDGRUPO) values (" +
        e + ", '2018-01-08', '2018-03-01', '2018-05-01', 201801, 201803, 201805, 1, 2);");
    s.Add("insert into KRHF_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODPQUA) values (" + e + ", 201801, 1);");
    // The kinships of the previous system's dependants: 2 spouse, 3 child.
    s.Add(
        "update or insert into KRH_TTIPO_DEP_ESOCIAL (BDCODTIPODEP, BDCODESOCIAL, BDDESCRICAO) values (2, 1, "
        "'CÔNJUGE') matching (BDCODTIPODEP);");
    s.Add(
        "update or insert into KRH_TTIPO_DEP_ESOCIAL (BDCODTIPODEP, BDCODESOCIAL, BDDESCRICAO) values (3, 3, "
        "'FILHO') matching (BDCODTIPODEP);");
    s.Add("insert into TEMPIMP (BDCODORI, BDMATORI, BDDESTINO, EDNOMEMP) values ('1', '0', " + e +
          ", 'Confeitaria Alfa');");
    s.Add("update or insert into TPARGERIMPCONC (BDCODIGO) values (1) matching (BDCODIGO);");
    s.Add(
        "update or insert into KRH_BASE_TMENSAGENS (BDCODMEN, BDDESCMEN) values (1, 'Feliz aniversário!') matching "
        "(BDCODMEN);");
    TDAOFactory::Executa_Script_ImportacaoConcorrentes(s);
    const std::string wPrograma = ContextoHost().PastaPrograma();
    fs::create_directories(wPrograma);
    PacoteScripts::Criar((wAmostras / "SCRIPTS").string(), wPrograma + "SCRIPTS.PAK", "SCRIPTS");
    PacoteScripts::Desempacotar(wPrograma + "SCRIPTS.PAK", wPrograma);
    const std::string wOrigem = prPasta + "origem-importacao/";
    fs::remove_all(wOrigem);
    fs::copy(wAmostras / "origem", wOrigem, fs::copy_options::recursive);
    const int wTabelasParadox = EscreveTabelasParadoxDaPasta(wOrigem);

    TfrImportacaoConcorrentes f(nullptr, false);
    f.RaizOrigem = wOrigem;
    f.cbTipoImportacao->SetItemIndex(0);
    f.cbTipoImportacaoChange();
    f.ckSelectAllEmp->SetChecked(true);
    f.ckSelectAllEmpClick();
    if (!f.btOKClick()) return {"Importação de exemplo (Folha Alfa) falhou: " + f.ErroExecucao()};
    std::string wScripts;
    for (const auto& n : f.ScriptsExecutados()) wScripts += (wScripts.empty() ? "" : ", ") + n;
    std::vector<std::string> w = {
        "Layout " + f.cbLayout->Items()[f.cbLayout->ItemIndex()] + " na empresa " + e + " (registro de importação " +
            std::to_string(f.CodigoLog()) + "; " + std::to_string(wTabelasParadox) +
            " tabela(s) Paradox entre as fontes): " + wScripts,
        std::to_string(Contagem("select count(*) N from KRH_EMP_TCOLCON where BDCODEMP = " + e)) +
            " colaborador(es) com " +
            std::to_string(Contagem("select count(*) N from KRH_EMP_TCOL_ADM where BDCODEMP = " + e)) +
            " contrato(s), " + std::to_string(Contagem("select count(*) N from KRH_EMP_TDEP where BDCODEMP = " + e)) +
            " dependente(s), " +
            std::to_string(Contagem("select count(*) N from KRH_BASE_TVERBAS where BDCODVER between 9001 and 9003")) +
            " verba(s) e " +
            std::to_string(Contagem("select count(distinct V.BDCODTFUC) N from KRH_EMP_TCOL_VINCDIA V join "
                                    "KRH_FUNCOES_TFUC F on F.BDCODPLAFUC = 1 and F.BDCODTFUC = V.BDCODTFUC join "
                                    "KRH_BASE_TCBO C on C.BDCODCBO = F.BDCODCBO where V.BDCODEMP = " +
                                    e)) +
            " cargo(s) com CBO importados",
        "Empresa " + e + " com " +
            std::to_string(Contagem("select count(*) N from TEMPRESAS_CTACORRENTE where BDCODEMP = " + e)) +
            " conta(s) corrente(s), " +
            std::to_string(Contagem("select count(*) N from TEMPRESAS E join CENTROS_TPCC C on C.BDCODCENTRO = "
                                    "E.BDCODCENTROS where E.BDCODEMP = " +
                                    e)) +
            " centro(s) de custo, " +
            std::to_string(
                Contagem("select count(distinct BDCODSINTRAB) N from KRH_EMP_TCOL_VINC where BDCODEMP = " + e)) +
            " sindicato(s), " +
            std::to_string(
                Contagem("select count(distinct BDCODQH) N from KRH_EMP_TCOL_VINCDIA where BDCODEMP = " + e)) +
            " horário(s) e " + std::to_string(Contagem("select count(*) N from TFERIADOSNOVO")) +
            " feriado(s) importados"};
    {
        // The change the previous system had generated and not sent, taken over to be sent.
        ArquivoEventos::TFiltroEvento f = ArquivoEventos::DaEmpresa(prEmpresa);
        f.Tipo = taesS2205AltCadastral;
        f.Status = {TStatusEvento::seAEnviar};
        f.Colunas.emplace_back("BDMOTIVO", Variant(std::string(ESocialImportacao::cMotivoPendentes)));
        const auto [wQtd, wLista] = ColaboradoresDasLinhas(f);
        w.push_back("S-2205: " + wQtd +
                    " evento(s) assumido(s) a enviar (o que a Folha Alfa deixou aguardando envio, do colaborador " +
                    wLista + ")");
    }

    // The admission the previous system had already sent, with the return that accepted it.
    const std::string wFalha = AssumirEventosDeOutroSistema(prEmpresa, wOrigem + "alfa/esocial/");
    if (wFalha.empty()) {
        ArquivoEventos::TFiltroEvento f = ArquivoEventos::DaEmpresa(prEmpresa);
        f.Tipo = taesS2200Admissao;
        f.Status = {TStatusEvento::seIntegrado};
        const std::vector<ArquivoEventos::TLinhaEvento> l = ArquivoEventos::Linhas(f);
        w.push_back("S-2200: 1 evento(s) assumido(s) como integrado(s) (o que a Folha Alfa enviou do colaborador " +
                    (l.empty() ? std::string() : std::to_string(l.front().Colaborador)) + ", recibo " +
                    (l.empty() ? std::string() : l.front().Recibo) + ")");
    } else {
        w.push_back("Admissão enviada pela Folha Alfa não assumida: " + wFalha);
    }
    TParametrosGeracaoeSocial p;
    p.Tipo = taesS2200Admissao;
    p.Empresa = prEmpresa;
    p.Usuario = 1;
    const TResultadoGeracaoeSocial r = TGeracaoeSocial::Executar(p);
    if (!r.Concluida) {
        w.push_back("Admissões dos colaboradores importados: falharam: " + r.Falha);
        return w;
    }
    ArquivoEventos::TFiltroEvento wAdmissoes = ArquivoEventos::DaEmpresa(prEmpresa);
    wAdmissoes.Tipo = taesS2200Admissao;
    wAdmissoes.Status = {TStatusEvento::seAEnviar};
    const auto [wQtd, wLista] = ColaboradoresDasLinhas(wAdmissoes);
    w.push_back("S-2200: " + wQtd + " evento(s) gravado(s) (os colaboradores importados " + wLista + "), " +
                std::to_string(r.DocumentosRejeitados) + " recusado(s), " + std::to_string(r.EventosBarrados) +
                " barrado(s)");
    return w;
}
