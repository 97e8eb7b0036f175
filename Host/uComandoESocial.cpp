// "dorva esocial": the host's eSocial generation screen on the command line: runs a kind's
// generator through its driver, lists the stored event rows and findings, and writes the
// stored documents to files.
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "ModuloEnlace/uZipBlob.h"
#include "QDRPackagesBase/uValidaXML.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/Uutilesocial.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uInconformidade.h"
#include "QDRPackagesComponents/uRespondedorTerminal.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "VCL/uArquivoSeguro.h"
#include "uComandos.h"
#include "uGeracaoeSocial.h"
#include "uKRH_ESOCIAL_TARQUIVODBMGR.h"
#include "uKRH_ESOCIAL_TARQUIVO_XMLDBMGR.h"
#include "uLinhaComando.h"
#include "uTabelaEventoseSocial.h"

namespace {

// Exit code of a command done in part: "esocial gerar" refused documents or skipped a company
// another user was generating; "esocial xml" found damaged documents (the others were written).
const int cSaidaParcial = 3;

const char* const cAjudaESocial =
    "Uso:\n"
    "  dorva esocial gerar --banco ARQ --evento S-XXXX [--empresa N] [--colaborador N]\n"
    "                      [--referencia AAAAMM] [--usuario N] [--somente-auditar] [--sim|--nao]\n"
    "      gera os eventos do tipo pelo seu roteiro (empresa 0 ou ausente: todas as empresas que\n"
    "      usam a tabela ou, nos eventos de trabalhador, todas as empresas do mês, com\n"
    "      --referencia obrigatória; colaborador 0 ou ausente: todos os\n"
    "      colaboradores da empresa) e termina\n"
    "      com um resumo; --somente-auditar grava só as inconformidades. Código de saída 3: algum\n"
    "      documento foi recusado (veja as inconformidades) ou alguma empresa ficou de fora porque\n"
    "      outro usuário gerava o mesmo evento\n"
    "  dorva esocial eventos --banco ARQ [--empresa N] [--evento S-XXXX]\n"
    "      lista os eventos gravados (código, tipo, chave, situação, referência, Id)\n"
    "  dorva esocial xml --banco ARQ --saida DIR [--empresa N] [--evento S-XXXX]\n"
    "      grava o XML de cada evento gravado em DIR/<Id>.xml; um documento danificado no banco é\n"
    "      listado e não vira arquivo (código de saída 3)\n"
    "  dorva esocial auditar --banco ARQ --evento S-XXXX --empresa N [--colaborador N]\n"
    "                        [--tela CLASSE] [--referencia AAAAMM]\n"
    "      audita o cadastro como a tela de cadastro faz ao salvar e lista as inconformidades\n"
    "      gravadas, sem gerar evento (veja auditar --help)\n"
    "  dorva esocial inconformidades --banco ARQ [--empresa N] [--evento S-XXXX] [--colaborador N]\n"
    "      lista as inconformidades gravadas\n"
    "  dorva esocial importar-s5002 --banco ARQ (--arquivo X.xml ... | --pasta DIR) [--empresa N]\n"
    "                               [--modo download|relatorio] [--sim|--nao]\n"
    "      importa os retornos S-5002 na ficha financeira de IRRF (veja importar-s5002 --help)\n";

// Every code text of the table of kinds, for messages.
std::string TodosOsCodigos() {
    std::string w;
    for (const TEventoeSocial& e : TTabelaEventoseSocial::Eventos()) w += (w.empty() ? "" : ", ") + e.Codigo;
    return w;
}

// The kind of --evento (taesNenhum when absent); an unknown code is a usage error.
TTipoArquivoeSocial FiltroEvento(const TLinhaComando& prLinha) {
    if (!prLinha.Tem("--evento")) return taesNenhum;
    const TEventoeSocial* e = TTabelaEventoseSocial::PorCodigo(prLinha.Valor("--evento"));
    if (!e) throw EUsoInvalido("Evento desconhecido: " + prLinha.Valor("--evento") + ". Eventos: " + TodosOsCodigos());
    return e->Tipo;
}

std::string DescricaoStatus(int prStatus) {
    switch (prStatus) {
        case -1:
            return "retido";
        case 0:
            return "a enviar";
        case 1:
            return "enviado";
        case 2:
            return "integrado";
        case 3:
            return "selecionado";
        case 4:
            return "a excluir";
        case 5:
            return "excluído";
        case 6:
            return "substituído";
        case 7:
            return "excluído após integração";
        case 8:
            return "substituído pendente";
        case 9:
            return "aguardando cadastro";
        case 10:
            return "em transmissão";
        case 11:
            return "substituído em transmissão";
        default:
            return "";
    }
}

// A file name of the Id's letters, digits, "_" and "-" only.
std::string NomeSeguro(const std::string& prTexto) {
    std::string w;
    for (char c : prTexto)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-') w += c;
    return w;
}

int Eventos(const std::vector<std::string>& prArgs) {
    TLinhaComando wLinha(prArgs, {"--banco", "--empresa", "--evento"}, {});
    if (wLinha.PediuAjuda()) {
        std::fputs(cAjudaESocial, stdout);
        return 0;
    }
    const TTipoArquivoeSocial wTipo = FiltroEvento(wLinha);
    const int wEmpresa = wLinha.ValorInteiro("--empresa", 0);
    AbrirBancoComando(wLinha, cAjudaESocial);
    std::unique_ptr<TKRH_ESOCIAL_TARQUIVOMGR> wArq(TKRH_ESOCIAL_TARQUIVOMGR::CreateMgr(nullptr, false));
    wArq->AbrirEventos(wEmpresa, wTipo);
    std::printf("%-7s %-8s %-8s %-40s %-26s %-10s %s\n", "Empresa", "Código", "Tipo", "Chave", "Situação", "Referência",
                "Id");
    int wQtde = 0;
    for (wArq->First(); !wArq->Eof(); wArq->Next()) {
        const int wStatus = wArq->GetSTATUS();
        const std::string wSituacao = std::to_string(wStatus) + " " + DescricaoStatus(wStatus);
        std::printf("%-7d %-8d %-8s %-40s %-26s %-10d %s\n", wArq->GetCODEMP(), wArq->GetCODIGO(),
                    CodigoDoTipo(wArq->GetCODTIPO()).c_str(), TextoParaTerminal(wArq->GetCHAVE(), true).c_str(),
                    wSituacao.c_str(), wArq->GetREFARQ(), TextoParaTerminal(wArq->GetIDEVENTO(), true).c_str());
        ++wQtde;
    }
    std::printf("%d evento(s)\n", wQtde);
    wArq.reset();
    TConexaoQDR::Fechar();
    return 0;
}

int Xml(const std::vector<std::string>& prArgs) {
    TLinhaComando wLinha(prArgs, {"--banco", "--empresa", "--evento", "--saida"}, {});
    if (wLinha.PediuAjuda()) {
        std::fputs(cAjudaESocial, stdout);
        return 0;
    }
    if (!wLinha.Tem("--saida")) throw EUsoInvalido(std::string("Falta a opção --saida DIR\n\n") + cAjudaESocial);
    const TTipoArquivoeSocial wTipo = FiltroEvento(wLinha);
    const int wEmpresa = wLinha.ValorInteiro("--empresa", 0);
    const std::string wPasta = IncludeTrailingPathDelimiter(wLinha.Valor("--saida"));
    // The database first: a wrong --banco leaves no empty folder behind.
    AbrirBancoComando(wLinha, cAjudaESocial);
    if (!ForceDirectories(wPasta)) throw Exception("Não foi possível criar a pasta \"" + wPasta + "\"");
    std::unique_ptr<TKRH_ESOCIAL_TARQUIVOMGR> wArq(TKRH_ESOCIAL_TARQUIVOMGR::CreateMgr(nullptr, false));
    std::unique_ptr<TKRH_ESOCIAL_TARQUIVO_XMLMGR> wXml(TKRH_ESOCIAL_TARQUIVO_XMLMGR::CreateMgr(nullptr, false));
    wArq->AbrirEventos(wEmpresa, wTipo);
    int wGravados = 0, wSemDocumento = 0;
    std::vector<std::string> wDanificados;
    for (wArq->First(); !wArq->Eof(); wArq->Next()) {
        const int wCodEmp = wArq->GetCODEMP();
        const int wCodigo = wArq->GetCODIGO();
        if (!wXml->AbrirDocumento(wCodEmp, wCodigo)) {
            ++wSemDocumento;
            continue;
        }
        // Only a blob that unpacks whole to a well-formed document becomes a file: anything
        // else would hand the user a file the government refuses, as if it were the event.
        std::string wDocumento, wMotivo;
        if (!UnZipBlobInteiro(wXml->FieldByName("BDXML").AsString(), wDocumento))
            wMotivo = "o conteúdo gravado não é um documento compactado íntegro";
        else if (!ValidaXML(wDocumento, wMotivo))
            wMotivo = "o documento não é um XML bem formado (" + wMotivo + ")";
        if (!wMotivo.empty()) {
            wDanificados.push_back("empresa " + std::to_string(wCodEmp) + ", evento " + std::to_string(wCodigo) + " (" +
                                   CodigoDoTipo(wArq->GetCODTIPO()) + ", chave " + wArq->GetCHAVE() + "): " + wMotivo);
            continue;
        }
        std::string wNome = NomeSeguro(wArq->GetIDEVENTO());
        if (wNome.empty()) wNome = "evento_" + std::to_string(wCodEmp) + "_" + std::to_string(wCodigo);
        GravarArquivoSeguro(wPasta + wNome + ".xml", wDocumento);
        ++wGravados;
    }
    std::printf("%d documento(s) gravado(s) em %s", wGravados, TextoParaTerminal(wPasta, true).c_str());
    if (wSemDocumento > 0) std::printf("; %d evento(s) sem documento", wSemDocumento);
    std::printf("\n");
    if (!wDanificados.empty()) {
        std::printf("%zu documento(s) danificado(s), não gravado(s) em arquivo:\n", wDanificados.size());
        for (const std::string& d : wDanificados) std::printf("  - %s\n", TextoParaTerminal(d, true).c_str());
    }
    wXml.reset();
    wArq.reset();
    TConexaoQDR::Fechar();
    return wDanificados.empty() ? 0 : cSaidaParcial;
}

int Gerar(const std::vector<std::string>& prArgs) {
    TLinhaComando wLinha(prArgs, {"--banco", "--evento", "--empresa", "--colaborador", "--referencia", "--usuario"},
                         {"--somente-auditar", "--sim", "--nao"});
    if (wLinha.PediuAjuda()) {
        std::fputs(cAjudaESocial, stdout);
        return 0;
    }
    if (!wLinha.Tem("--evento")) throw EUsoInvalido(std::string("Falta a opção --evento S-XXXX\n\n") + cAjudaESocial);
    const std::string wCodigo = wLinha.Valor("--evento");
    const TEventoeSocial* wEvento = TTabelaEventoseSocial::PorCodigo(wCodigo);
    if (!wEvento || !wEvento->Fabrica || wEvento->Driver == TDriverEvento::deNenhum) {
        const std::string wDisponiveis = TTabelaEventoseSocial::CodigosComGerador();
        const std::string wMotivo = wEvento ? "O evento " + wEvento->Codigo + " não tem gerador no sistema."
                                            : "Evento desconhecido: " + wCodigo + ".";
        throw EUsoInvalido(wMotivo +
                           " Eventos disponíveis: " + (wDisponiveis.empty() ? std::string("nenhum") : wDisponiveis));
    }
    TParametrosGeracaoeSocial wParametros;
    wParametros.Tipo = wEvento->Tipo;
    wParametros.Empresa = wLinha.ValorInteiro("--empresa", 0);
    wParametros.Colaborador = wLinha.ValorInteiro("--colaborador", 0);
    wParametros.Referencia = wLinha.ValorInteiro("--referencia", 0);
    wParametros.Usuario = wLinha.ValorInteiro("--usuario", 0);
    wParametros.SomenteAuditar = wLinha.Tem("--somente-auditar");
    if (wParametros.Referencia != 0) {
        const int wMes = wParametros.Referencia % 100;
        if (wParametros.Referencia < 190001 || wParametros.Referencia > 999912 || wMes < 1 || wMes > 12)
            throw EUsoInvalido("Referência inválida: " + wLinha.Valor("--referencia") + " (use AAAAMM)");
    }
    // Table and worker kinds run for every company without --empresa; a kind run directly
    // has no list of companies to go through.
    if (wEvento->Driver == TDriverEvento::deDireto && wParametros.Empresa == 0)
        throw EUsoInvalido("O evento " + wEvento->Codigo + " é gerado por empresa: informe --empresa N");
    // Without a company there is no phase start to date the events by: a run would select
    // nothing and report success.
    if (wParametros.Empresa == 0 && wParametros.Referencia == 0)
        throw EUsoInvalido("Para gerar o evento " + wEvento->Codigo +
                           " de todas as empresas, informe o mês com --referencia AAAAMM (ou uma empresa com "
                           "--empresa N, cujo início das tabelas dá o mês)");
    AbrirBancoComando(wLinha, cAjudaESocial);
    TRespondedorTerminal wTerminal(std::cin, std::cout, TRespondedorTerminal::RespostaDosArgumentos(prArgs),
                                   TRespondedorTerminal::ModoDaSaida(STDOUT_FILENO));
    TDialogosQDR::TInstalacao wInstalacao(&wTerminal);
    const TResultadoGeracaoeSocial r = TGeracaoeSocial::Executar(wParametros);
    std::cout.flush();
    const size_t cMaximoMensagens = 20;
    for (size_t i = 0; i < r.Mensagens.size() && i < cMaximoMensagens; ++i)
        std::printf("  - %s\n", TextoParaTerminal(r.Mensagens[i], true).c_str());
    if (r.Mensagens.size() > cMaximoMensagens)
        std::printf("  ... e mais %zu mensagem(ns)\n", r.Mensagens.size() - cMaximoMensagens);
    std::printf("\n%s\n", TextoParaTerminal(r.Resumo()).c_str());
    TConexaoQDR::Fechar();
    if (!r.Concluida) {
        std::fprintf(stderr, "dorva: a geração do %s falhou (veja acima)\n", wEvento->Codigo.c_str());
        return 1;
    }
    // Something of the run was left out: not a clean run, for whoever runs it from a script.
    if (r.DocumentosRejeitados > 0 || r.EmpresasIgnoradas > 0) return cSaidaParcial;
    return 0;
}

}  // namespace

void AbrirBancoComando(const TLinhaComando& prLinha, const std::string& prAjuda) {
    const std::string wBanco = prLinha.Valor("--banco");
    if (wBanco.empty()) throw EUsoInvalido("Falta a opção --banco ARQ\n\n" + prAjuda);
    if (wBanco.find(':') == std::string::npos && !FileExists(wBanco))
        throw Exception("O banco \"" + wBanco + "\" não existe");
    TConexaoQDR::Abrir(wBanco);
}

std::string CodigoDoTipo(int prCodTipo) {
    if (prCodTipo < 0 || prCodTipo >= cQuantidadeTiposArquivoeSocial) return std::to_string(prCodTipo);
    const std::string w = TipoArquivoeSocialToStr(IntToTipoArquivoeSocial(prCodTipo));
    return w.empty() ? std::to_string(prCodTipo) : w;
}

int ComandoESocial(const std::vector<std::string>& prArgs) {
    if (prArgs.empty()) throw EUsoInvalido(std::string("Falta o subcomando de esocial\n\n") + cAjudaESocial);
    const std::string wSub = prArgs[0];
    const std::vector<std::string> wResto(prArgs.begin() + 1, prArgs.end());
    if (wSub == "--help" || wSub == "-h" || wSub == "ajuda") {
        std::fputs(cAjudaESocial, stdout);
        return 0;
    }
    if (wSub == "gerar") return Gerar(wResto);
    if (wSub == "eventos") return Eventos(wResto);
    if (wSub == "xml") return Xml(wResto);
    if (wSub == "auditar") return ComandoAuditar(wResto);
    if (wSub == "inconformidades") return ComandoInconformidades(wResto);
    if (wSub == "importar-s5002") return ComandoImportarS5002(wResto);
    throw EUsoInvalido("Subcomando desconhecido de esocial: " + wSub + "\n\n" + cAjudaESocial);
}
