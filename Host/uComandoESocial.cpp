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
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDRPackagesComponents/uInconformidade.h"
#include "QDRPackagesComponents/uRespondedorTerminal.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "VCL/uArquivoSeguro.h"
#include "uArquivoEventosConsultas.h"
#include "uComandos.h"
#include "uGeracaoeSocial.h"
#include "uKRH_ESOCIAL_TARQUIVODBMGR.h"
#include "uKRH_ESOCIAL_TARQUIVO_XMLDBMGR.h"
#include "uLinhaComando.h"
#include "uSessaoComando.h"
#include "uStatusEventoeSocial.h"
#include "uTabelaEventoseSocial.h"

namespace {

// Exit code of a command done in part: "esocial gerar" refused documents or skipped a company
// another user was generating; "esocial xml" found damaged documents (the others were written).
const int cSaidaParcial = 3;

// Printed whole by --help and appended to the error for a missing --evento or --banco. The options
// it names are parsed by the two lists in Gerar and checked in OpcoesDoTipo and ParametrosGerar,
// so an option added or narrowed there has to change here as well, and the exit codes 2 and 3
// quoted in it are part of what scripts rely on.
const char* const cAjudaGerar =
    "Uso:\n"
    "  dorva esocial gerar --banco ARQ --evento S-XXXX [--empresa N] [--colaborador N]\n"
    "                      [--referencia AAAAMM | --data-evento AAAA-MM-DD] [--usuario N]\n"
    "                      [--somente-auditar] [--aumento --data-efeito AAAA-MM-DD] [--cancelar]\n"
    "                      [--terceiro N] [--processo N] [--anual] [--exportar-xml DIR] [--cat N]\n"
    "                      [--exame-toxicologico N] [--sim|--nao] [--refazer]\n"
    "      gera os eventos do tipo pelo seu roteiro (empresa 0 ou ausente: todas as empresas que\n"
    "      usam a tabela ou, nos eventos de trabalhador, todas as empresas do mês, com\n"
    "      --referencia obrigatória; colaborador 0 ou ausente: todos os colaboradores da empresa)\n"
    "      e termina com um resumo, que diz o mês e o leiaute usados quando a geração os escolhe.\n"
    "      --data-evento: o dia do evento (uma alteração feita nesse dia), no lugar do mês.\n"
    "      --somente-auditar grava só as inconformidades. Só do S-2206: --aumento com\n"
    "      --data-efeito, um aumento acordado com efeito retroativo a essa data. Só do S-2250:\n"
    "      --cancelar, o cancelamento do aviso prévio (motivo, data e observação vêm do cadastro\n"
    "      do cancelamento na rescisão). Só do S-1200, do S-1210, do S-2300, do S-2306 e do S-2399:\n"
    "      --terceiro, o autônomo (terceiro) de código N, no lugar de um colaborador (no S-2399, com\n"
    "      --data-evento, o dia do término; de um colaborador, com --referencia, só as rescisões desse\n"
    "      mês; no S-1200 e no S-1210, o mês de --referencia). Só do S-2500 e\n"
    "      do S-2501: --processo, a chave do\n"
    "      processo trabalhista (ausente: todos os processos da empresa; no S-2501, os pagos no mês de\n"
    "      --referencia). Só do S-1200, do S-1280, do S-1298, do S-1299 e do S-1300: --anual, a\n"
    "      apuração anual do 13º salário (período AAAA do mês informado). Os eventos periódicos da\n"
    "      empresa (S-1250 a S-1300 e S-1295) são gerados para a matriz informada em --empresa, no\n"
    "      mês de --referencia; o S-1299 fecha o mês com os indicadores dos eventos gravados. Só do\n"
    "      S-1210: --exportar-xml, grava cada documento em DIR (criada se faltar) como\n"
    "      XML_S1210_Dorva_Emp_<empresa>_Col_<colaborador> Ref(AAAAMM).xml, sem gravar o evento no\n"
    "      banco; o resumo diz quantos documentos gravou e onde. Só do S-2210: --cat, a chave de\n"
    "      uma CAT (ausente: as CATs do colaborador ainda sem evento, com acidente até o fim do\n"
    "      mês). Só do S-2221, obrigatórias: --colaborador e --exame-toxicologico, a chave do exame.\n"
    "      --sim/--nao respondem às perguntas da geração (a opção de envio do S-2210, do S-2220 e\n"
    "      do S-2240 quando a empresa não a informou); sem terminal e sem elas, uma pergunta é uso\n"
    "      inválido (código de saída 2). Código de saída 3: algum documento foi recusado (veja as\n"
    "      inconformidades), algum evento foi barrado pela auditoria ou alguma empresa ficou de\n"
    "      fora porque outro usuário gerava o mesmo evento. Uma geração que repete a última completa\n"
    "      com as mesmas opções, no mesmo dia e pelo mesmo programa, sem que nada do que ela lê tenha\n"
    "      mudado no banco desde então, não é refeita: mostra as mensagens daquela e uma linha que o\n"
    "      diz (Eventos gravados: 0). --refazer gera tudo de novo assim mesmo\n";

// Describes the columns in the order in which Eventos prints them; the two have to change
// together.
const char* const cAjudaEventos =
    "Uso:\n"
    "  dorva esocial eventos --banco ARQ [--empresa N] [--evento S-XXXX]\n"
    "      lista os eventos gravados (código, tipo, chave, situação, referência, Id)\n";

// The statuses 6, 8 and 11 named here are a copy in prose of what EhSubstituido answers. The code
// takes them from the framework's function, so a change there does not reach this text by itself.
const char* const cAjudaXml =
    "Uso:\n"
    "  dorva esocial xml --banco ARQ --saida DIR [--empresa N] [--evento S-XXXX] [--colaborador N]\n"
    "                    [--situacao N] [--codigo N]\n"
    "      grava o XML de cada evento gravado em DIR/<Id>.xml, sem os substituídos (situações 6, 8\n"
    "      e 11) a menos que --situacao os peça; --codigo é o código do evento (veja eventos); um\n"
    "      documento danificado no banco é listado e não vira arquivo (código de saída 3)\n";

// The short form of every subcommand that ComandoESocial dispatches, shown for help and appended
// to the errors for a missing or unknown subcommand. A new branch in that function needs its entry
// here.
const char* const cAjudaESocial =
    "Uso:\n"
    "  dorva esocial gerar --banco ARQ --evento S-XXXX [--empresa N] [--colaborador N]\n"
    "                      [--referencia AAAAMM | --data-evento AAAA-MM-DD] [...]\n"
    "      gera os eventos do tipo pelo seu roteiro (veja gerar --help)\n"
    "  dorva esocial eventos --banco ARQ [--empresa N] [--evento S-XXXX]\n"
    "      lista os eventos gravados (veja eventos --help)\n"
    "  dorva esocial xml --banco ARQ --saida DIR [--empresa N] [--evento S-XXXX] [--colaborador N]\n"
    "                    [--situacao N] [--codigo N]\n"
    "      grava o XML de cada evento gravado em DIR (veja xml --help)\n"
    "  dorva esocial auditar --banco ARQ --evento S-XXXX --empresa N [--colaborador N]\n"
    "                        [--tela CLASSE] [--referencia AAAAMM]\n"
    "      audita o cadastro como a tela de cadastro faz ao salvar e lista as inconformidades\n"
    "      gravadas, sem gerar evento (veja auditar --help)\n"
    "  dorva esocial inconformidades --banco ARQ [--empresa N] [--evento S-XXXX] [--colaborador N]\n"
    "      lista as inconformidades gravadas: o que corrigir e onde\n"
    "  dorva esocial importar-s5002 --banco ARQ (--arquivo X.xml ... | --pasta DIR) [--empresa N]\n"
    "                               [--modo download|relatorio] [--sim|--nao]\n"
    "      importa os retornos S-5002 na ficha financeira de IRRF (veja importar-s5002 --help)\n"
    "  dorva esocial excluir --banco ARQ --empresa N (--codigo C | --evento S-XXXX ...) | --manual ...\n"
    "      exclui eventos gravados (S-3000, S-3500), também à mão (veja excluir --help)\n"
    "  dorva esocial gerar-manual --banco ARQ --evento S-XXXX --empresa N [--excluir]\n"
    "                             [--propriedade NOME=VALOR ...] [--sim|--nao]\n"
    "      gera ou exclui um evento à mão, como a tela de geração de eventos (veja gerar-manual --help)\n"
    "  dorva esocial eventos-cadastrais --banco ARQ --empresa N --colaborador N --data AAAA-MM-DD\n"
    "                                   [--tipo todos|cadastral|contratual] [--aumento --data-efeito\n"
    "                                   AAAA-MM-DD]\n"
    "      os eventos que uma alteração do colaborador pede (veja eventos-cadastrais --help)\n"
    "  dorva esocial excluir-colaborador --banco ARQ --empresa N --colaborador N --tela CLASSE ...\n"
    "      trata os eventos do colaborador depois que a tela apagou uma linha do histórico dele\n"
    "      (veja excluir-colaborador --help)\n"
    "  dorva esocial excluir-remuneracao --banco ARQ --empresa N (--colaborador N | --terceiro N)\n"
    "                                    --demonstrativo ID --tipo-calculo T --evento S-1200|S-2299|S-2399\n"
    "                                    [--referencia AAAAMM] [--anual] [--sim|--nao]\n"
    "      trata os eventos de remuneração e pagamento de um cálculo da folha apagado ou refeito\n"
    "      (veja excluir-remuneracao --help)\n"
    "\n"
    "Uma empresa, um colaborador ou um evento pedido que não existe no banco termina com código 1.\n";

// Every code text of the table of kinds, for messages.
std::string TodosOsCodigos() {
    // The separator goes in only once something has been written, so the list neither starts nor
    // ends with a comma: two kinds come out as "S-1000, S-1005", and an empty table gives an empty
    // text.
    std::string w;
    for (const TEventoeSocial& e : TTabelaEventoseSocial::Eventos()) w += (w.empty() ? "" : ", ") + e.Codigo;
    return w;
}

// The kind of --evento (taesNenhum when absent); an unknown code is a usage error.
TTipoArquivoeSocial FiltroEvento(const TLinhaComando& prLinha) {
    // Absence is not an error here: taesNenhum is passed on to AbrirEventos as "no kind asked
    // for". Gerar does its own lookup instead, because it requires a kind and also needs its
    // factory and driver.
    if (!prLinha.Tem("--evento")) return taesNenhum;
    const TEventoeSocial* e = TTabelaEventoseSocial::PorCodigo(prLinha.Valor("--evento"));
    if (!e) throw EUsoInvalido("Evento desconhecido: " + prLinha.Valor("--evento") + ". Eventos: " + TodosOsCodigos());
    return e->Tipo;
}

// The status texts and the superseded statuses are the framework's.
std::string DescricaoStatus(int prStatus) {
    // FiltroXml also uses this text as its validity test: an empty description means that the
    // number is not a status.
    return DescricaoStatusEvento(prStatus);
}

// Takes the raw number of the row. A number that is no known status counts as not superseded, so
// "esocial xml" without --situacao still writes such a row instead of dropping it silently. The
// leading :: is needed to reach the framework's function of the same name, which takes a
// TStatusEvento; this one hides it inside the namespace.
bool EhSubstituido(int prStatus) {
    TStatusEvento w;
    return TryStatusEvento(prStatus, w) && ::EhSubstituido(w);
}

// A file name of the Id's letters, digits, "_" and "-" only.
std::string NomeSeguro(const std::string& prTexto) {
    // Other characters are dropped, not replaced: "ID1/2.a" becomes "ID12a". With no dot or slash
    // left, the name cannot lead out of the output folder. The result may be empty, and Xml has a
    // fallback name for that case.
    std::string w;
    for (char c : prTexto)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-') w += c;
    return w;
}

// An optional company, worker or row code: absent is 0, and a given one is positive.
int CodigoOpcional(const TLinhaComando& prLinha, const std::string& prOpcao) {
    // An explicit 0 passes and means the same as leaving the option out, as the help text says of
    // --empresa 0. Only a negative number is refused, so callers can test the result with "!= 0"
    // or "> 0" alike.
    const int w = prLinha.ValorInteiro(prOpcao, 0);
    if (w < 0) throw EUsoInvalido("Valor inválido para " + prOpcao + ": " + prLinha.Valor(prOpcao));
    return w;
}

// prTexto padded to prLargura characters as the terminal shows them: an accented letter is
// one column, though two bytes.
std::string Coluna(const std::string& prTexto, size_t prLargura) {
    // Counts the bytes that are not UTF-8 continuation bytes (those of the form 10xxxxxx), which
    // gives one per character. "Código" has 7 bytes but counts 6, so a width of 8 adds two spaces;
    // counting bytes would add one and shift the columns after it. A text already as wide as the
    // column is returned uncut.
    size_t wLargura = 0;
    for (unsigned char c : prTexto)
        if ((c & 0xC0) != 0x80) ++wLargura;
    return wLargura >= prLargura ? prTexto : prTexto + std::string(prLargura - wLargura, ' ');
}

// Options are parsed and checked before the database is opened, so a usage error is reported
// without touching it. The listing only reads rows, and superseded events appear in it too, which
// is how a user finds the number to pass as --codigo or --situacao.
int Eventos(const std::vector<std::string>& prArgs) {
    TLinhaComando wLinha(prArgs, {"--banco", "--empresa", "--evento"}, {});
    if (wLinha.PediuAjuda()) {
        std::fputs(cAjudaEventos, stdout);
        return 0;
    }
    const TTipoArquivoeSocial wTipo = FiltroEvento(wLinha);
    const int wEmpresa = CodigoOpcional(wLinha, "--empresa");
    AbrirBancoComando(wLinha, cAjudaEventos);
    // Without this test a mistyped company would print an empty list and "0 evento(s)" with exit
    // code 0, as if the company merely had no events.
    ExigirCadastro(wEmpresa, 0);
    std::unique_ptr<TKRH_ESOCIAL_TARQUIVOMGR> wArq(TKRH_ESOCIAL_TARQUIVOMGR::CreateMgr(nullptr, false));
    wArq->AbrirEventos(wEmpresa, wTipo);
    // Prints the heading and the rows through the same widths, which keeps them aligned. There are
    // six widths for seven fields: the Id, being last, falls past the array and is printed without
    // padding. A field that is too long pushes its own line to the right but loses nothing, and
    // one space still separates it from the next.
    const auto Linha = [](const std::vector<std::string>& prCampos) {
        static const size_t cLarguras[] = {7, 8, 8, 40, 26, 10};
        std::string w;
        for (size_t i = 0; i < prCampos.size(); ++i)
            w += i < std::size(cLarguras) ? Coluna(prCampos[i], cLarguras[i]) + " " : prCampos[i];
        std::printf("%s\n", w.c_str());
    };
    Linha({"Empresa", "Código", "Tipo", "Chave", "Situação", "Referência", "Id"});
    int wQtde = 0;
    for (wArq->First(); !wArq->Eof(); wArq->Next()) {
        const int wStatus = wArq->GetSTATUS();
        Linha({std::to_string(wArq->GetCODEMP()), std::to_string(wArq->GetCODIGO()), CodigoDoTipo(wArq->GetCODTIPO()),
               TextoParaTerminal(wArq->GetCHAVE(), true), std::to_string(wStatus) + " " + DescricaoStatus(wStatus),
               std::to_string(wArq->GetREFARQ()), TextoParaTerminal(wArq->GetIDEVENTO(), true)});
        ++wQtde;
    }
    std::printf("%d evento(s)\n", wQtde);
    // The manager is released before the connection it reads through is closed. The smart pointer
    // alone would release it only at the return, after Fechar.
    wArq.reset();
    TConexaoQDR::Fechar();
    return 0;
}

// The event rows "esocial xml" writes: --colaborador, --situacao (without it, none superseded)
// and --codigo narrow the rows of the company and kind.
struct TFiltroXml {
    // For the worker and the event code 0 means "not asked for". The status needs its own flag,
    // because 0 lies inside the valid range of -1 to 11 and could not be told apart from a missing
    // option.
    int Colaborador = 0;
    int Situacao = 0;
    bool TemSituacao = false;
    int Codigo = 0;
    // Tests the row the manager is positioned on. The worker and code conditions must both hold;
    // then --situacao, if given, replaces the superseded rule instead of adding to it. So
    // --situacao 8 yields exactly the rows of status 8, superseded though they are, while --codigo
    // 42 alone yields nothing if event 42 is superseded.
    bool Aceita(TKRH_ESOCIAL_TARQUIVOMGR& prArq) const {
        if (Colaborador != 0 && prArq.GetCODCOL() != Colaborador) return false;
        if (Codigo != 0 && prArq.GetCODIGO() != Codigo) return false;
        return TemSituacao ? prArq.GetSTATUS() == Situacao : !EhSubstituido(prArq.GetSTATUS());
    }
};

TFiltroXml FiltroXml(const TLinhaComando& prLinha) {
    TFiltroXml f;
    f.Colaborador = CodigoOpcional(prLinha, "--colaborador");
    f.Codigo = CodigoOpcional(prLinha, "--codigo");
    f.TemSituacao = prLinha.Tem("--situacao");
    // Read with ValorInteiro and not CodigoOpcional, since -1 is a valid status and would be
    // refused there as negative. The range is then checked through the description, so 12 fails
    // with a usage error before the database is opened.
    f.Situacao = prLinha.ValorInteiro("--situacao", 0);
    if (f.TemSituacao && DescricaoStatus(f.Situacao).empty())
        throw EUsoInvalido("Situação inválida: " + prLinha.Valor("--situacao") + " (de -1 a 11; veja esocial eventos)");
    return f;
}

// A --codigo that names no event row (of the company, when given) is a failure, not "0 documents".
void ExigirEvento(int prEmpresa, int prCodigo) {
    // Only the company and the code are looked up. An event that exists but is left out by
    // --evento, --colaborador or the superseded rule passes this test, and the run then ends with
    // 0 documents and no error.
    if (prCodigo == 0) return;
    ArquivoEventos::TFiltroEvento wFiltro;
    wFiltro.Empresa = prEmpresa;  // 0: any company
    wFiltro.Colunas.emplace_back("BDCODIGO", Variant(prCodigo));
    if (!ArquivoEventos::Existe(wFiltro))
        throw Exception("O evento de código " + std::to_string(prCodigo) + " não existe" +
                        (prEmpresa != 0 ? " na empresa " + std::to_string(prEmpresa) : std::string()) +
                        " (veja esocial eventos)");
}

// Goes through the events of the company and kind, filters them row by row and ends each accepted
// one in one of three counts: written, without a document, or damaged. One bad document does not
// stop the others, whereas a failure to create the folder ends the command.
int Xml(const std::vector<std::string>& prArgs) {
    TLinhaComando wLinha(
        prArgs, {"--banco", "--empresa", "--evento", "--saida", "--colaborador", "--situacao", "--codigo"}, {});
    if (wLinha.PediuAjuda()) {
        std::fputs(cAjudaXml, stdout);
        return 0;
    }
    if (!wLinha.Tem("--saida")) throw EUsoInvalido(std::string("Falta a opção --saida DIR\n\n") + cAjudaXml);
    const TTipoArquivoeSocial wTipo = FiltroEvento(wLinha);
    const int wEmpresa = CodigoOpcional(wLinha, "--empresa");
    const TFiltroXml wFiltro = FiltroXml(wLinha);
    // The trailing delimiter is needed because the file path is built below by plain
    // concatenation: "out" and "ID1" must give "out/ID1.xml", not "outID1.xml".
    const std::string wPasta = IncludeTrailingPathDelimiter(wLinha.Valor("--saida"));
    // The database first: a wrong --banco leaves no empty folder behind.
    AbrirBancoComando(wLinha, cAjudaXml);
    ExigirCadastro(wEmpresa, wFiltro.Colaborador);
    ExigirEvento(wEmpresa, wFiltro.Codigo);
    // Comes after the checks of company, worker and event code as well, so that none of those
    // failures creates the folder either.
    if (!ForceDirectories(wPasta)) throw Exception("Não foi possível criar a pasta \"" + wPasta + "\"");
    std::unique_ptr<TKRH_ESOCIAL_TARQUIVOMGR> wArq(TKRH_ESOCIAL_TARQUIVOMGR::CreateMgr(nullptr, false));
    std::unique_ptr<TKRH_ESOCIAL_TARQUIVO_XMLMGR> wXml(TKRH_ESOCIAL_TARQUIVO_XMLMGR::CreateMgr(nullptr, false));
    wArq->AbrirEventos(wEmpresa, wTipo);
    int wGravados = 0, wSemDocumento = 0, wSubstituidos = 0;
    std::vector<std::string> wDanificados;
    for (wArq->First(); !wArq->Eof(); wArq->Next()) {
        // The superseded count exists to tell the user that rows were held back by default. With
        // --situacao the choice was explicit, so rejected rows are skipped without being counted.
        if (!wFiltro.Aceita(*wArq)) {
            if (!wFiltro.TemSituacao && EhSubstituido(wArq->GetSTATUS())) ++wSubstituidos;
            continue;
        }
        const int wCodEmp = wArq->GetCODEMP();
        const int wCodigo = wArq->GetCODIGO();
        // An event row may have no document row. That is reported in the final line but is not
        // damage, so on its own it leaves the exit code at 0.
        if (!wXml->AbrirDocumento(wCodEmp, wCodigo)) {
            ++wSemDocumento;
            continue;
        }
        // Only a blob that unpacks whole to a well-formed document becomes a file: anything
        // else would hand the user a file the government refuses, as if it were the event.
        std::string wDocumento, wMotivo;
        // The order matters: the blob has to unpack completely before its text can be checked as
        // XML. wMotivo doubles as the verdict. Either failure leaves a fixed text in it, around
        // the parser's own reason in the second case, so a bad document cannot end up with an
        // empty reason and be written below.
        if (!UnZipBlobInteiro(wXml->FieldByName("BDXML").AsString(), wDocumento))
            wMotivo = "o conteúdo gravado não é um documento compactado íntegro";
        else if (!ValidaXML(wDocumento, wMotivo))
            wMotivo = "o documento não é um XML bem formado (" + wMotivo + ")";
        if (!wMotivo.empty()) {
            // Collected instead of printed at once, so that the damaged documents appear as one
            // list after the totals. Each entry carries the company and event code, which can be
            // passed back as --empresa and --codigo.
            wDanificados.push_back("empresa " + std::to_string(wCodEmp) + ", evento " + std::to_string(wCodigo) + " (" +
                                   CodigoDoTipo(wArq->GetCODTIPO()) + ", chave " + wArq->GetCHAVE() + "): " + wMotivo);
            continue;
        }
        std::string wNome = NomeSeguro(wArq->GetIDEVENTO());
        // Used when the row has no Id or nothing of it survived NomeSeguro. Company and code
        // together identify the row: company 1 and event 42 give "evento_1_42.xml". The code alone
        // would not do, since a run without --empresa covers several companies.
        if (wNome.empty()) wNome = "evento_" + std::to_string(wCodEmp) + "_" + std::to_string(wCodigo);
        GravarArquivoSeguro(wPasta + wNome + ".xml", wDocumento);
        ++wGravados;
    }
    std::printf("%d documento(s) gravado(s) em %s", wGravados, TextoParaTerminal(wPasta, true).c_str());
    if (wSemDocumento > 0) std::printf("; %d evento(s) sem documento", wSemDocumento);
    if (wSubstituidos > 0)
        std::printf("; %d substituído(s) deixado(s) de fora (peça-os com --situacao)", wSubstituidos);
    std::printf("\n");
    if (!wDanificados.empty()) {
        std::printf("%zu documento(s) danificado(s), não gravado(s) em arquivo:\n", wDanificados.size());
        for (const std::string& d : wDanificados) std::printf("  - %s\n", TextoParaTerminal(d, true).c_str());
    }
    // Both managers go before the connection is closed, as in Eventos.
    wXml.reset();
    wArq.reset();
    TConexaoQDR::Fechar();
    return wDanificados.empty() ? 0 : cSaidaParcial;
}

// The options of one kind only (a raise of S-2206, a cancellation of S-2250), refused for another.
void OpcoesDoTipo(const TLinhaComando& prLinha, const TEventoeSocial& prEvento, TParametrosGeracaoeSocial& p) {
    // Fills in p as it checks, working from the command line and the table of kinds alone. Each
    // wrong combination throws a usage error, so Gerar gets either a consistent set or an
    // exception, before the database is opened.
    p.Aumento = prLinha.Tem("--aumento");
    p.DataEfeito = DataDaOpcao(prLinha, "--data-efeito");
    p.Cancelamento = prLinha.Tem("--cancelar");
    // The kind is tested before the pair, so --aumento with S-2250 is told that the option belongs
    // to S-2206 instead of being asked for a date that would not help.
    if ((p.Aumento || p.DataEfeito > 0) && prEvento.Tipo != taesS2206AltContratual)
        throw EUsoInvalido("As opções --aumento e --data-efeito são do S-2206, não do " + prEvento.Codigo);
    // Compares two booleans: both options or neither pass, exactly one fails. --aumento without
    // --data-efeito gives true against false and is refused, and so is the date alone.
    if (p.Aumento != (p.DataEfeito > 0))
        throw EUsoInvalido("Um aumento retroativo precisa das duas opções: --aumento --data-efeito AAAA-MM-DD");
    if (p.Cancelamento && prEvento.Tipo != taesS2250AvPrevio)
        throw EUsoInvalido("A opção --cancelar é do aviso prévio (S-2250), não do " + prEvento.Codigo);
    p.Terceiro = CodigoOpcional(prLinha, "--terceiro");
    if (p.Terceiro > 0 && prEvento.Tipo != taesS2300TSVInicio && prEvento.Tipo != taesS2306TSVAltContr &&
        prEvento.Tipo != taesS2399TSVTermino && prEvento.Tipo != taesS1200Remun && prEvento.Tipo != taesS1210Pgtos)
        throw EUsoInvalido("A opção --terceiro é do S-1200, do S-1210, do S-2300, do S-2306 e do S-2399, não do " +
                           prEvento.Codigo);
    // The remuneration and payment kinds are generated by month, so a day in --data-evento does
    // not stand in for the month here. The S-2399 below is the reverse: it needs the day of the
    // end of the contract.
    if (p.Terceiro > 0 && (prEvento.Tipo == taesS1200Remun || prEvento.Tipo == taesS1210Pgtos) &&
        !prLinha.Tem("--referencia"))
        throw EUsoInvalido("O " + prEvento.Codigo + " do autônomo precisa do mês: --referencia AAAAMM");
    if (p.Terceiro > 0 && prEvento.Tipo == taesS2399TSVTermino && !prLinha.Tem("--data-evento"))
        throw EUsoInvalido("O término do autônomo (S-2399) precisa do dia: --data-evento AAAA-MM-DD");
    // Tests the presence of the option and not its value, so even --colaborador 0 next to
    // --terceiro 5 is refused.
    if (p.Terceiro > 0 && prLinha.Tem("--colaborador"))
        throw EUsoInvalido("Informe o colaborador (--colaborador) ou o terceiro (--terceiro), não os dois");
    // Unlike the options read with CodigoOpcional, a key that is present must be positive:
    // --processo 0 is an error. Leaving the option out keeps the default of the parameters, which
    // the help describes as all the lawsuits of the company. The --cat and --exame-toxicologico
    // blocks below follow the same pattern.
    if (prLinha.Tem("--processo")) {
        if (prEvento.Tipo != taesS2500ProcTrab && prEvento.Tipo != taesS2501ValoresProcTrabahistas)
            throw EUsoInvalido("A opção --processo é do S-2500 e do S-2501, não do " + prEvento.Codigo);
        p.ChaveProcRT = prLinha.ValorInteiro("--processo", 0);
        if (p.ChaveProcRT <= 0)
            throw EUsoInvalido("Valor inválido para --processo: " + prLinha.Valor("--processo") +
                               " (a chave do processo, um número positivo)");
    }
    if (prLinha.Tem("--cat")) {
        if (prEvento.Tipo != taesS2210CAT)
            throw EUsoInvalido("A opção --cat é da comunicação de acidente (S-2210), não do " + prEvento.Codigo);
        p.ChaveCAT = prLinha.ValorInteiro("--cat", 0);
        if (p.ChaveCAT <= 0)
            throw EUsoInvalido("Valor inválido para --cat: " + prLinha.Valor("--cat") +
                               " (a chave da CAT, um número positivo)");
    }
    if (prLinha.Tem("--exame-toxicologico")) {
        if (prEvento.Tipo != taesS2221Toxic)
            throw EUsoInvalido("A opção --exame-toxicologico é do S-2221, não do " + prEvento.Codigo);
        p.ChaveEToxic = prLinha.ValorInteiro("--exame-toxicologico", 0);
        if (p.ChaveEToxic <= 0)
            throw EUsoInvalido("Valor inválido para --exame-toxicologico: " + prLinha.Valor("--exame-toxicologico") +
                               " (a chave do exame, um número positivo)");
    }
    // One exam of one worker: without them the run would send nothing and report success.
    if (prEvento.Tipo == taesS2221Toxic && (p.ChaveEToxic == 0 || !prLinha.Tem("--colaborador")))
        throw EUsoInvalido("O S-2221 é gerado por exame: informe --colaborador N --exame-toxicologico N");
    // Read for every kind and then refused where no annual period exists. A kind that gains one
    // has to be added to wTemAnual, to the message below it and to the help text.
    p.ApuracaoAnual = prLinha.Tem("--anual");
    // The kinds that have an annual 13th-salary period.
    const bool wTemAnual = prEvento.Tipo == taesS1200Remun || prEvento.Tipo == taesS1280InfoComplPer ||
                           prEvento.Tipo == taesS1298ReabreEvPer || prEvento.Tipo == taesS1299FechaEvPer ||
                           prEvento.Tipo == taesS1300ContrSindPatr;
    if (p.ApuracaoAnual && !wTemAnual)
        throw EUsoInvalido("A opção --anual é do S-1200, do S-1280, do S-1298, do S-1299 e do S-1300, não do " +
                           prEvento.Codigo);
    // An empty folder name is refused here because the empty text could not be told apart from an
    // export that was not requested, and the help promises that an export leaves the event out of
    // the database.
    if (prLinha.Tem("--exportar-xml")) {
        if (prEvento.Tipo != taesS1210Pgtos)
            throw EUsoInvalido("A opção --exportar-xml é dos pagamentos (S-1210), não do " + prEvento.Codigo);
        p.DiretorioExportarXML = prLinha.Valor("--exportar-xml");
        if (p.DiretorioExportarXML.empty()) throw EUsoInvalido("Informe a pasta da exportação: --exportar-xml DIR");
    }
}

// Runs in a fixed order: plain options, options of one kind, then the rules that combine company,
// month and day. With a company given, month and day may both stay empty, and the generation then
// chooses the month, which its summary reports.
TParametrosGeracaoeSocial ParametrosGerar(const TLinhaComando& prLinha, const TEventoeSocial& prEvento) {
    TParametrosGeracaoeSocial p;
    p.Tipo = prEvento.Tipo;
    p.Empresa = CodigoOpcional(prLinha, "--empresa");
    p.Colaborador = CodigoOpcional(prLinha, "--colaborador");
    p.Referencia = ReferenciaDaOpcao(prLinha);
    p.DataEvento = DataDaOpcao(prLinha, "--data-evento");
    p.Usuario = CodigoOpcional(prLinha, "--usuario");
    p.SomenteAuditar = prLinha.Tem("--somente-auditar");
    // Skipping a run that would repeat the last complete one is the default; --refazer turns it
    // off. The flag is therefore stored inverted.
    p.PularSemMudanca = !prLinha.Tem("--refazer");
    OpcoesDoTipo(prLinha, prEvento, p);
    if (p.Referencia != 0 && p.DataEvento > 0)
        throw EUsoInvalido("Informe o mês (--referencia) ou o dia do evento (--data-evento), não os dois");
    // Table and worker kinds run for every company without --empresa; a kind run directly
    // has no list of companies to go through.
    if (prEvento.Driver == TDriverEvento::deDireto && p.Empresa == 0)
        throw EUsoInvalido("O evento " + prEvento.Codigo + " é gerado por empresa: informe --empresa N");
    // Without a company the month is taken from the day of the event: 2024-03-15 gives 202403.
    // This has to stay after the test that refuses month and day together, which would otherwise
    // reject the value derived here, and before the next test, which requires a month.
    if (p.Empresa == 0 && p.DataEvento > 0) p.Referencia = TDateTime_QDR::GetAnoMes(p.DataEvento);
    // Without a company there is no phase start to date the events by: a run would select
    // nothing and report success.
    if (p.Empresa == 0 && p.Referencia == 0)
        throw EUsoInvalido("Para gerar o evento " + prEvento.Codigo +
                           " de todas as empresas, informe o mês com --referencia AAAAMM (ou uma empresa com "
                           "--empresa N, cujo início das tabelas dá o mês)");
    return p;
}

// A third party asked for (--terceiro) must exist: a run of nobody would report success.
void ExigirTerceiro(int prTerceiro) {
    // 0 means that no third party was asked for. The query is an aggregate, so it returns one row
    // even when nothing matches, and reading N needs no test for an empty result.
    if (prTerceiro == 0) return;
    TSQLMGRPool q;
    q->CommandTextParams("select count(*) as N from TTERCEIRO where BDCODTER = ?", {Variant(prTerceiro)}, eaNone);
    if (q->FN("N").AsInteger() == 0)
        throw Exception("O terceiro " + std::to_string(prTerceiro) + " não existe neste banco");
}

// Every usage error in the options is raised before the database is opened, and every missing
// record is reported before the generation starts. Exit code 0 means that the whole run went
// through, 1 that the generation failed and 3 that part of it was left out.
int Gerar(const std::vector<std::string>& prArgs) {
    TLinhaComando wLinha(
        prArgs,
        {"--banco", "--evento", "--empresa", "--colaborador", "--referencia", "--usuario", "--data-evento",
         "--data-efeito", "--terceiro", "--processo", "--exportar-xml", "--cat", "--exame-toxicologico"},
        {"--somente-auditar", "--sim", "--nao", "--aumento", "--cancelar", "--anual", "--refazer"});
    if (wLinha.PediuAjuda()) {
        std::fputs(cAjudaGerar, stdout);
        return 0;
    }
    if (!wLinha.Tem("--evento")) throw EUsoInvalido(std::string("Falta a opção --evento S-XXXX\n\n") + cAjudaGerar);
    const std::string wCodigo = wLinha.Valor("--evento");
    const TEventoeSocial* wEvento = TTabelaEventoseSocial::PorCodigo(wCodigo);
    // Three cases end here: an unknown code, a kind without a factory, and a kind whose driver is
    // deNenhum. The null test must come first, since the other two read through the pointer.
    if (!wEvento || !wEvento->Fabrica || wEvento->Driver == TDriverEvento::deNenhum) {
        // The exclusions have a generator but no run of their own here: "esocial excluir".
        std::string wDisponiveis;
        for (const TEventoeSocial* e : TTabelaEventoseSocial::ComGerador())
            if (e->Driver != TDriverEvento::deNenhum) wDisponiveis += (wDisponiveis.empty() ? "" : ", ") + e->Codigo;
        // The order of the conditions does the sorting. Once the kind is known and has a factory,
        // the only way to have got here is the deNenhum driver, so the message points to "esocial
        // excluir"; without a factory the kind has no generator at all.
        const std::string wMotivo =
            !wEvento           ? "Evento desconhecido: " + wCodigo + "."
            : wEvento->Fabrica ? "O evento " + wEvento->Codigo + " é gerado pela exclusão: use dorva esocial excluir."
                               : "O evento " + wEvento->Codigo + " não tem gerador no sistema.";
        throw EUsoInvalido(wMotivo +
                           " Eventos disponíveis: " + (wDisponiveis.empty() ? std::string("nenhum") : wDisponiveis));
    }
    TParametrosGeracaoeSocial wParametros = ParametrosGerar(wLinha, *wEvento);
    AbrirBancoComando(wLinha, cAjudaGerar);
    ExigirCadastro(wParametros.Empresa, wParametros.Colaborador);
    ExigirTerceiro(wParametros.Terceiro);
    // Gets the raw arguments, which carry --sim and --nao. It is declared before wInstalacao,
    // which holds its address, so it is destroyed after it; swapping the two lines would not even
    // compile, and a shorter life for the responder would leave a dangling pointer.
    TRespondedorComando wTerminal(prArgs);
    TDialogosQDR::TInstalacao wInstalacao(&wTerminal);
    const TResultadoGeracaoeSocial r = TGeracaoeSocial::Executar(wParametros);
    // Pushes out whatever is still held in cout before the printf lines below, so that text from
    // both keeps its order.
    std::cout.flush();
    // Called before anything is printed about the result: if it throws over a question that could
    // not be answered, no summary appears that would look like a normal end.
    wTerminal.ExigirRespostas();
    const size_t cMaximoMensagens = 20;
    // The list is cut at 20 so that the summary stays in view. With 25 messages the first 20 are
    // shown, followed by a line that counts the other 5; with exactly 20 that line is absent.
    for (size_t i = 0; i < r.Mensagens.size() && i < cMaximoMensagens; ++i)
        std::printf("  - %s\n", TextoParaTerminal(r.Mensagens[i], true).c_str());
    if (r.Mensagens.size() > cMaximoMensagens)
        std::printf("  ... e mais %zu mensagem(ns)\n", r.Mensagens.size() - cMaximoMensagens);
    std::printf("\n%s\n", TextoParaTerminal(r.Resumo()).c_str());
    TConexaoQDR::Fechar();
    // Tested before the partial results, so a failed run that also refused documents ends with 1,
    // not 3. The result is a local value and stays readable after the connection is closed.
    if (!r.Concluida) {
        std::fprintf(stderr, "dorva: a geração do %s falhou (veja acima)\n", wEvento->Codigo.c_str());
        return 1;
    }
    // Something of the run was left out: not a clean run, for whoever runs it from a script.
    if (r.DocumentosRejeitados > 0 || r.EventosBarrados > 0 || r.EmpresasIgnoradas > 0) return cSaidaParcial;
    return 0;
}

}  // namespace

// Needs an open connection, so it is called after AbrirBancoComando. 0 skips the matching test,
// and with both at 0 nothing is queried. The company is tested first, so a wrong company is named
// as such and not reported as a missing worker.
void ExigirCadastro(int prEmpresa, int prColaborador) {
    TSQLMGRPool q;
    if (prEmpresa != 0) {
        q->CommandTextParams("select count(*) as N from TEMPRESAS where BDCODEMP = ?", {Variant(prEmpresa)}, eaNone);
        if (q->FN("N").AsInteger() == 0)
            throw Exception("A empresa " + std::to_string(prEmpresa) + " não existe neste banco");
    }
    if (prColaborador == 0) return;
    // The company is bound twice. With 0 the part "? = 0" is true and the worker may belong to any
    // company; with 5 it is false and only a row of company 5 counts, so a worker of company 3 is
    // reported as missing from company 5.
    q->CommandTextParams("select count(*) as N from KRH_EMP_TCOLCON where BDCODCOL = ? and (BDCODEMP = ? or ? = 0)",
                         {Variant(prColaborador), Variant(prEmpresa), Variant(prEmpresa)}, eaNone);
    if (q->FN("N").AsInteger() == 0)
        throw Exception("O colaborador " + std::to_string(prColaborador) + " não existe " +
                        (prEmpresa != 0 ? "na empresa " + std::to_string(prEmpresa) : std::string("neste banco")));
}

void AbrirBancoComando(const TLinhaComando& prLinha, const std::string& prAjuda) {
    // An absent option and an empty value are treated alike: both are usage errors that show the
    // help of the calling command.
    const std::string wBanco = prLinha.Valor("--banco");
    if (wBanco.empty()) throw EUsoInvalido("Falta a opção --banco ARQ\n\n" + prAjuda);
    // The file is looked for only when the name has no colon; a name with one goes straight to
    // Abrir, which has to report any problem itself. For a plain path this gives a clear message
    // about the missing file before a connection is attempted.
    if (wBanco.find(':') == std::string::npos && !FileExists(wBanco))
        throw Exception("O banco \"" + wBanco + "\" não existe");
    TConexaoQDR::Abrir(wBanco);
}

std::string CodigoDoTipo(int prCodTipo) {
    // The range is tested before the conversion to the enumeration, because the number comes from
    // a stored row. A number outside the range, or a kind with no text, is shown as the number
    // itself, so a listing still has something to print and does not fail on one odd row.
    if (prCodTipo < 0 || prCodTipo >= cQuantidadeTiposArquivoeSocial) return std::to_string(prCodTipo);
    const std::string w = TipoArquivoeSocialToStr(IntToTipoArquivoeSocial(prCodTipo));
    return w.empty() ? std::to_string(prCodTipo) : w;
}

int ComandoESocial(const std::vector<std::string>& prArgs) {
    // Has to precede the two lines below: on an empty list, prArgs[0] and begin() + 1 would both
    // be undefined behaviour.
    if (prArgs.empty()) throw EUsoInvalido(std::string("Falta o subcomando de esocial\n\n") + cAjudaESocial);
    const std::string wSub = prArgs[0];
    // The subcommand's own name is removed, so each handler parses only its options. For "gerar
    // --evento S-1200" the handler gets "--evento" and "S-1200", and "gerar --help" reaches Gerar
    // because only the first word is tested for help here.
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
    if (wSub == "excluir") return ComandoExcluir(wResto);
    if (wSub == "gerar-manual") return ComandoGerarManual(wResto);
    if (wSub == "eventos-cadastrais") return ComandoEventosCadastrais(wResto);
    if (wSub == "excluir-colaborador") return ComandoExcluirColaborador(wResto);
    if (wSub == "excluir-remuneracao") return ComandoExcluirRemuneracao(wResto);
    throw EUsoInvalido("Subcomando desconhecido de esocial: " + wSub + "\n\n" + cAjudaESocial);
}
