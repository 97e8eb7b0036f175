// The host program's command line on the demo database: every command refuses a stray word,
// a single-dash option and an empty value (code 2, naming it), and answers a company,
// worker, event row or screen class that does not exist with code 1 instead of an empty
// success; a run says its month and layout when it picks them, and why a kind that builds
// no document stored nothing.
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "DorvaTeste.h"
#include "ModuloEnlace/uZipBlob.h"
#include "QDRPackagesComponents/Uutilesocial.h"
#include "VCL/SysUtils.h"

namespace {

using HostLinha = HostDemo;

// The events per kind that the demo's run lines say were stored: "    S-2200: 7 evento(s)
// gravado(s) (e os que o seguem: S-2205 1, S-2230 1), ...".
std::map<std::string, int> GravadosNasLinhas(const std::string& prSaida) {
    // Counts are added and not assigned, because a kind can appear on its own line and again among
    // those that follow another kind. A kind named nowhere has no entry.
    std::map<std::string, int> w;
    std::istringstream wLinhas(prSaida);
    for (std::string l; std::getline(wLinhas, l);) {
        // rfind with position 0 tests just the start of the line, so the other lines of the output
        // are skipped.
        if (l.rfind("    S-", 0) != 0) continue;
        const size_t wDois = l.find(": ");
        // In "    S-2200: 7 evento(s)" the colon is at 10: substr(4, 6) gives "S-2200", and stoi
        // reads from 12, taking 7 and stopping at the blank.
        w[l.substr(4, wDois - 4)] += std::stoi(l.substr(wDois + 2));
        const size_t wSeguem = l.find("seguem: ");
        if (wSeguem == std::string::npos) continue;
        // The label "seguem: " is 8 characters long. The closing parenthesis is searched from the
        // label on, since "evento(s)" and "gravado(s)" have earlier ones. The example line leaves
        // "S-2205 1, S-2230 1".
        std::istringstream wLista(l.substr(wSeguem + 8, l.find(')', wSeguem) - wSeguem - 8));
        for (std::string wItem; std::getline(wLista, wItem, ',');) {
            // Splitting at the commas leaves a blank before the second item, " S-2230 1". Reading
            // with >> skips it and yields the code and then the count.
            std::istringstream wPar(wItem);
            std::string wCodigo;
            int n = 0;
            wPar >> wCodigo >> n;
            w[wCodigo] += n;
        }
    }
    return w;
}

}  // namespace

// Runs each bad line against the same demo database and checks code and message together, then
// checks once, after all of them, that nothing was stored. One failing case does not stop the
// others.
TEST_F(HostLinha, LinhaDeComandoRuimTerminaComCodigoEMensagem) {
    // One folder shared by the "esocial xml" cases. It must still not exist at the end, so no case
    // may create it beforehand.
    const std::string wSaida = EntreAspas(FPasta + "/xml");
    GravarArquivoTexto(FPasta + "/vazio.sql", "");
    // Code 2 goes with what is wrong in the line itself, such as an unknown kind S-2999 or the
    // date 2024-02-30; code 1 with what is well written but not found, such as company 777.
    // Mensagem is just a fragment of the expected text. An option followed by another option, as
    // in "--saida --banco", has no value at all, which is worded differently from an empty one;
    // "--evento=" counts as empty.
    struct TCaso {
        const char* Id;
        std::string Args;
        int Codigo;
        const char* Mensagem;
    } const cCasos[] = {
        {"db-palavra-a-mais", "db criar " + EntreAspas(FPasta + "/n.fdb") + " extra", 2, "Uso: dorva db criar"},
        {"db-traco-simples", "db sql @B -x", 2, "Opção desconhecida: -x"},
        {"db-valor-vazio", "db criar ''", 2, "Argumento vazio"},
        {"demo-palavra-a-mais", "demo extra", 2, "Argumento inesperado: extra"},
        {"demo-traco-simples", "demo -pasta " + EntreAspas(FPasta), 2, "Opção desconhecida: -pasta"},
        {"demo-valor-vazio", "demo --pasta ''", 2, "A opção --pasta exige um valor não vazio"},
        {"gerar-palavra-a-mais", "esocial gerar --banco @B --evento S-2200 --referencia 202401 empresa 2", 2,
         "Argumento inesperado: empresa"},
        {"gerar-traco-simples", "esocial gerar --banco @B --evento S-2200 --referencia 202401 -empresa 2", 2,
         "Opção desconhecida: -empresa"},
        {"gerar-valor-vazio", "esocial gerar --banco @B --evento S-1000 --empresa ''", 2,
         "A opção --empresa exige um valor não vazio"},
        {"gerar-empresa-inexistente", "esocial gerar --banco @B --evento S-1000 --empresa 777 --nao", 1,
         "A empresa 777 não existe"},
        {"gerar-colaborador-inexistente", "esocial gerar --banco @B --evento S-2200 --empresa 1 --colaborador 99", 1,
         "O colaborador 99 não existe na empresa 1"},
        {"gerar-evento-inexistente", "esocial gerar --banco @B --evento S-2999 --empresa 1", 2,
         "Evento desconhecido: S-2999"},
        {"gerar-aumento-de-outro-tipo",
         "esocial gerar --banco @B --evento S-2200 --empresa 1 --aumento --data-efeito 2024-02-26", 2,
         "são do S-2206, não do S-2200"},
        {"gerar-aumento-sem-data", "esocial gerar --banco @B --evento S-2206 --empresa 1 --aumento", 2,
         "--aumento --data-efeito"},
        {"gerar-data-invalida",
         "esocial gerar --banco @B --evento S-2206 --empresa 1 --aumento --data-efeito 2024-02-30", 2,
         "Data inválida para --data-efeito"},
        {"gerar-cancelar-de-outro-tipo", "esocial gerar --banco @B --evento S-2200 --empresa 1 --cancelar", 2,
         "é do aviso prévio (S-2250)"},
        {"gerar-mes-e-dia",
         "esocial gerar --banco @B --evento S-2206 --empresa 1 --referencia 202403 --data-evento "
         "2024-03-04",
         2, "não os dois"},
        {"eventos-palavra-a-mais", "esocial eventos --banco @B todos", 2, "Argumento inesperado: todos"},
        {"eventos-traco-simples", "esocial eventos --banco @B -empresa 1", 2, "Opção desconhecida: -empresa"},
        {"eventos-valor-vazio", "esocial eventos --banco @B --evento=", 2, "A opção --evento exige um valor não vazio"},
        {"eventos-empresa-inexistente", "esocial eventos --banco @B --empresa 777", 1, "A empresa 777 não existe"},
        {"xml-palavra-a-mais", "esocial xml --banco @B --saida " + wSaida + " tudo", 2, "Argumento inesperado: tudo"},
        {"xml-traco-simples", "esocial xml --banco @B --saida " + wSaida + " -situacao 0", 2,
         "Opção desconhecida: -situacao"},
        {"xml-saida-vazia", "esocial xml --banco @B --saida ''", 2, "A opção --saida exige um valor não vazio"},
        {"xml-saida-sem-valor", "esocial xml --saida --banco @B", 2, "A opção --saida exige um valor"},
        {"xml-empresa-inexistente", "esocial xml --banco @B --saida " + wSaida + " --empresa 777", 1,
         "A empresa 777 não existe"},
        {"xml-colaborador-inexistente", "esocial xml --banco @B --saida " + wSaida + " --empresa 1 --colaborador 99", 1,
         "O colaborador 99 não existe na empresa 1"},
        {"xml-codigo-inexistente", "esocial xml --banco @B --saida " + wSaida + " --codigo 999999", 1,
         "O evento de código 999999 não existe"},
        {"xml-situacao-invalida", "esocial xml --banco @B --saida " + wSaida + " --situacao 42", 2,
         "Situação inválida: 42"},
        {"auditar-palavra-a-mais", "esocial auditar --banco @B --evento S-1005 --empresa 1 agora", 2,
         "Argumento inesperado: agora"},
        {"auditar-traco-simples", "esocial auditar --banco @B --evento S-1005 -empresa 1", 2,
         "Opção desconhecida: -empresa"},
        {"auditar-tela-vazia", "esocial auditar --banco @B --evento S-1005 --empresa 1 --tela ''", 2,
         "A opção --tela exige um valor não vazio"},
        {"auditar-empresa-inexistente", "esocial auditar --banco @B --evento S-1005 --empresa 777", 1,
         "A empresa 777 não existe"},
        {"auditar-colaborador-inexistente", "esocial auditar --banco @B --evento S-2200 --empresa 1 --colaborador 99",
         1, "O colaborador 99 não existe na empresa 1"},
        {"auditar-tela-inexistente", "esocial auditar --banco @B --evento S-1005 --empresa 1 --tela Empresas", 1,
         "A tela Empresas não existe para o evento S-1005"},
        {"auditar-tela-de-outro-evento",
         "esocial auditar --banco @B --evento S-2200 --empresa 1 --colaborador 1 --tela TfrCadVerbas", 1,
         "A tela TfrCadVerbas não existe para o evento S-2200"},
        {"inconformidades-palavra-a-mais", "esocial inconformidades --banco @B erros", 2,
         "Argumento inesperado: erros"},
        {"inconformidades-traco-simples", "esocial inconformidades --banco @B -empresa 1", 2,
         "Opção desconhecida: -empresa"},
        {"inconformidades-valor-vazio", "esocial inconformidades --banco @B --colaborador ''", 2,
         "A opção --colaborador exige um valor não vazio"},
        {"inconformidades-empresa-inexistente", "esocial inconformidades --banco @B --empresa 777", 1,
         "A empresa 777 não existe"},
        {"inconformidades-colaborador-inexistente", "esocial inconformidades --banco @B --empresa 1 --colaborador 99",
         1, "O colaborador 99 não existe na empresa 1"},
        {"inconformidades-evento-inexistente", "esocial inconformidades --banco @B --evento S-2999", 2,
         "Evento desconhecido: S-2999"},
        {"s5002-palavra-a-mais", "esocial importar-s5002 --banco @B --pasta " + EntreAspas(FPasta) + " extra", 2,
         "Argumento inesperado: extra"},
        {"s5002-traco-simples", "esocial importar-s5002 --banco @B -pasta " + EntreAspas(FPasta), 2,
         "Opção desconhecida: -pasta"},
        {"s5002-valor-vazio", "esocial importar-s5002 --banco @B --pasta ''", 2,
         "A opção --pasta exige um valor não vazio"},
    };
    // Taken before the loop because the demo database already holds events: the test compares with
    // this number and not with zero.
    const int wEventos = Valor("select count(*) from KRH_ESOCIAL_TARQUIVO").AsInteger();
    for (const TCaso& c : cCasos) {
        const TSaidaDorva r = Dorva(c.Args);
        EXPECT_EQ(r.Codigo, c.Codigo) << c.Id << ": " << r.Texto;
        EXPECT_NE(r.Texto.find(c.Mensagem), std::string::npos) << c.Id << ": " << r.Texto;
        // These are the closing words of a finished generation and of a finished audit. Finding
        // either would mean the command ran in spite of the bad argument.
        EXPECT_EQ(r.Texto.find("Geração concluída"), std::string::npos) << c.Id << ": " << r.Texto;
        EXPECT_EQ(r.Texto.find("concluída."), std::string::npos) << c.Id << ": " << r.Texto;
    }
    // None of them ran anything: no event stored, no folder of documents made.
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_TARQUIVO").AsInteger(), wEventos);
    // Covers the refusals of "esocial xml" with code 1 as well: a company, worker or event that
    // does not exist has to be found out before the output folder is made.
    EXPECT_FALSE(DirectoryExists(FPasta + "/xml"));
}

// The kinds whose run stores no event of its own say why, in one line of the summary; the
// month a run picks and the layout of the marker file are said too.
TEST_F(HostLinha, GeracaoDizMesLeiauteEPorQueNaoGravouEvento) {
    // Motivo is the part of the summary that explains the zero. The S-2250 stands here without
    // --cancelar, so it changes no stored notice.
    struct TCaso {
        const char* Evento;
        const char* Motivo;
    } const cCasos[] = {
        {"S-1030",
         "O S-1030 não grava evento próprio: é feito nas telas de cadastro, e uma alteração regera as "
         "admissões e alterações contratuais"},
        {"S-1050", "O S-1050 não grava evento próprio: é feito nas telas de cadastro"},
        {"S-1060", "O S-1060 não grava evento: guarda só a memória da tela de cadastro"},
        {"S-2250", "O S-2250 não tem documento nos leiautes em vigor"},
        {"S-2260", "O S-2260 não tem documento nos leiautes em vigor"},
    };
    for (const TCaso& c : cCasos) {
        // The option --evento comes last so that the kind's code can simply be appended to the
        // line.
        const TSaidaDorva r = Dorva(std::string("esocial gerar --banco @B --empresa 1 --nao --evento ") + c.Evento);
        // Storing nothing is the normal result for these kinds, so the run must end with code 0
        // and still say "Eventos gravados: 0".
        EXPECT_EQ(r.Codigo, 0) << c.Evento << ": " << r.Texto;
        EXPECT_NE(r.Texto.find(c.Motivo), std::string::npos) << c.Evento << ": " << r.Texto;
        EXPECT_NE(r.Texto.find("Eventos gravados: 0"), std::string::npos) << c.Evento << ": " << r.Texto;
    }
    // A kind with a document says nothing of the kind.
    TSaidaDorva r = Dorva("esocial gerar --banco @B --evento S-1000 --empresa 1 --nao");
    // This fragment is common to the reasons of S-1030, S-1050 and S-1060 above, so finding it
    // here would mean that a kind with a document was given such a reason.
    EXPECT_EQ(r.Texto.find("não grava evento"), std::string::npos) << r.Texto;
    // No month was given, so the run takes the one in which the company's tables start, 2018-01,
    // and tells the user where it came from.
    EXPECT_NE(r.Texto.find("Mês: 2018-01 (início das tabelas da empresa); leiaute S-1.3"), std::string::npos)
        << r.Texto;
    r = Dorva("esocial gerar --banco @B --evento S-2200 --empresa 1 --nao");
    // For the S-2200 there is no single month: each event has its own, and the line gives the
    // start of the company's non-periodic events, 2018-03, as the lower limit.
    EXPECT_NE(r.Texto.find("Mês: o de cada evento, desde 2018-03 (início dos eventos não periódicos da empresa)"),
              std::string::npos)
        << r.Texto;
    // The month given is not repeated; the layout still is, and the marker file beside the
    // database (unidade_c/) switches it.
    ASSERT_TRUE(ForceDirectories(FPasta + "/dados/unidade_c"));
    // The file is left empty, as it is its existence that the message gives as the reason. The
    // temporary stream closes at the end of the statement, so the file is complete before the
    // program starts. It also outlives the run below, so any run added after it would see the
    // S-1.2 layout too.
    std::ofstream(FPasta + "/dados/unidade_c/layout_1_2.qdr") << "";
    r = Dorva("esocial gerar --banco @B --evento S-1000 --empresa 1 --referencia 202401 --nao");
    // With --referencia in the line the month is the user's own choice, so the "Mês:" line must be
    // absent while the layout line stays.
    EXPECT_EQ(r.Texto.find("Mês:"), std::string::npos) << r.Texto;
    EXPECT_NE(r.Texto.find("Leiaute: S-1.2 (o arquivo marcador c:\\layout_1_2.qdr existe)"), std::string::npos)
        << r.Texto;
}

// The findings listed for the clerk: the company and worker by name, what to fix (the
// catalogue's action) and where (the screen path), never the screen's field or class names.
TEST_F(HostLinha, InconformidadesDizemOQueCorrigirEOnde) {
    // Two audits feed the list checked below: this one, of the company's establishments, and the
    // S-2200 one, of its workers. Both must end with code 0 although they record findings.
    const TSaidaDorva s = Dorva("esocial auditar --banco @B --evento S-1005 --empresa 1");
    ASSERT_EQ(s.Codigo, 0) << s.Texto;
    // The doubled @ makes the e-mail invalid. It has to be stored before the S-2200 audit, which
    // is the run that finds it.
    Executar("update KRH_EMP_TCOLCON_CAD set BDEMAILCOL = 'jose@@padaria' where BDCODEMP = 1 and BDCODCOL = 1");
    // Without --colaborador, every worker of the company.
    const TSaidaDorva a = Dorva("esocial auditar --banco @B --evento S-2200 --empresa 1");
    ASSERT_EQ(a.Codigo, 0) << a.Texto;
    EXPECT_NE(a.Texto.find("Auditoria do S-2200 pela tela \"Cadastros / Colaboradores\" concluída."), std::string::npos)
        << a.Texto;

    const TSaidaDorva r = Dorva("esocial inconformidades --banco @B --empresa 1");
    ASSERT_EQ(r.Codigo, 0) << r.Texto;
    // The expected texts come from the stored findings themselves, so the loop goes on checking
    // every row when the catalogue is reworded or a rule is added.
    auto q = Consulta("select BDACAO, BDCAMINHO, BDCAMPO, BDCHAVECAD, BDNUMEROINC from KRH_ESOCIAL_INCONFORMIDADES");
    int wAchados = 0;
    for (; !q->Eof(); q->Next(), ++wAchados) {
        const int wRegra = q->FN("BDNUMEROINC").AsInteger();
        // The label in front and the line break behind make the whole action match, so a text cut
        // short in the output fails.
        EXPECT_NE(r.Texto.find("  O que fazer: " + q->FN("BDACAO").AsString() + "\n"), std::string::npos)
            << wRegra << "\n"
            << r.Texto;
        EXPECT_NE(r.Texto.find("  Onde: " + q->FN("BDCAMINHO").AsString() + "\n"), std::string::npos) << wRegra << "\n"
                                                                                                      << r.Texto;
        // The field's name is stored with the finding but must not be shown to the clerk. A row
        // with no name in BDCAMPO would fail here too, because an empty string is found in any
        // text.
        EXPECT_EQ(r.Texto.find(q->FN("BDCAMPO").AsString()), std::string::npos) << wRegra << "\n" << r.Texto;
    }
    // Without a minimum the loop above would pass on an empty table. Two stands for the RAT
    // finding and the e-mail finding that the audits must have produced.
    EXPECT_GE(wAchados, 2) << r.Texto;
    // The establishment's RAT process (rule 35) and the worker's e-mail (rule 105), as the
    // catalogue words them for the clerk.
    for (const char* t :
         {"O que fazer: Informe a alíquota RAT", "Onde: Cadastros / Empresas / Empresa: 1 / ",
          "Empresa 1 - Padaria e Confeitaria D'Ávila Ltda", "colaborador 1 - JOSÉ D'ÁVILA DOS SANTOS  S-2200",
          "O que fazer: Corrija o e-mail do colaborador.",
          "Onde: Cadastros / Colaboradores / Empresa: 1 - Colaborador: 1 / E-mail inválido"})
        EXPECT_NE(r.Texto.find(t), std::string::npos) << t << "\n" << r.Texto;
    // The rows checked above cover the field names actually stored; these cover the labels "campo
    // " and "chave ", the prefix of screen classes such as TfrCadVerbas, and the e-mail's control.
    for (const char* t : {"campo ", "chave ", "TfrCad", "edEMAILCOL"})
        EXPECT_EQ(r.Texto.find(t), std::string::npos) << t << "\n" << r.Texto;
}

// "esocial xml" leaves superseded events out unless their status is asked for, and exports
// one worker's, one status's or one event row's documents.
TEST_F(HostLinha, XmlDeixaSubstituidosDeForaEFiltra) {
    // Picks the demo's first S-2205 of company 1, which is then marked as superseded by hand. The
    // demo must hold at least one, or there is no row to mark.
    const int wSubstituido =
        Valor("select min(BDCODIGO) from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1 and BDCODTIPO = ?",
              {Variant(static_cast<int>(taesS2205AltCadastral))})
            .AsInteger();
    // Status 6 is what the default export leaves out. It is set before the table of cases is
    // built, since the expected counts there are queried from the database.
    Executar("update KRH_ESOCIAL_TARQUIVO set BDSTATUS = 6 where BDCODEMP = 1 and BDCODIGO = ?",
             {Variant(wSubstituido)});
    // BDIDEVENTO is also the name of the exported file, without ".xml", so this turns an event's
    // code into the file to look for.
    const auto Id = [](int prCodigo) {
        return Valor("select BDIDEVENTO from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1 and BDCODIGO = ?",
                     {Variant(prCodigo)})
            .AsString();
    };
    const std::string wIdSubstituido = Id(wSubstituido);
    const int wOutro = Valor("select min(BDCODIGO) from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1 and BDCODTIPO = ?",
                             {Variant(static_cast<int>(taesS2200Admissao))})
                           .AsInteger();
    // Joins the document table so that an event row without a document is not expected as a file.
    // prWhere is pasted into the query and has to use the aliases A and X.
    const auto Conta = [](const std::string& prWhere) {
        return Valor(
                   "select count(*) from KRH_ESOCIAL_TARQUIVO A join KRH_ESOCIAL_TARQUIVO_XML X on X.BDCODEMP = "
                   "A.BDCODEMP and X.BDCODIGO = A.BDCODIGO where " +
                   prWhere)
            .AsInteger();
    };
    // Arquivos is worked out while the table is built, before the first export. ComSubstituido
    // says whether the superseded event's own file must be there: a right count alone could hide
    // one wrong file in place of another.
    struct TCaso {
        const char* Id;
        std::string Opcoes;
        int Arquivos;
        bool ComSubstituido;
    } const cCasos[] = {
        {"padrao", "", Conta("A.BDSTATUS <> 6"), false},
        {"situacao-0", "--situacao 0", Conta("A.BDSTATUS = 0"), false},
        {"situacao-6", "--situacao 6", 1, true},
        {"colaborador", "--empresa 1 --colaborador 1", Conta("A.BDCODCOL = 1 and A.BDSTATUS <> 6"), false},
        {"codigo", "--codigo " + std::to_string(wOutro), 1, false},
        {"codigo-substituido", "--codigo " + std::to_string(wSubstituido) + " --situacao 6", 1, true},
    };
    int n = 0;
    for (const TCaso& c : cCasos) {
        // Each case writes into a folder of its own, numbered from 1 in the order of the table, so
        // the files of one case are never counted in the next.
        const std::string wPasta = FPasta + "/xml" + std::to_string(++n);
        const TSaidaDorva r = Dorva("esocial xml --banco @B --saida " + EntreAspas(wPasta) + " " + c.Opcoes);
        // Fatal, because a refused run may leave no folder, and iterating over a missing one
        // throws.
        ASSERT_EQ(r.Codigo, 0) << c.Id << ": " << r.Texto;
        int wArquivos = 0;
        for (const auto& f : std::filesystem::directory_iterator(wPasta)) {
            (void)f;
            ++wArquivos;
        }
        EXPECT_EQ(wArquivos, c.Arquivos) << c.Id << ": " << r.Texto;
        EXPECT_EQ(FileExists(wPasta + "/" + wIdSubstituido + ".xml"), c.ComSubstituido) << c.Id << ": " << r.Texto;
    }
    // "xml5" is the folder of the fifth case, "codigo". Inserting or moving a case before it
    // changes that number, and this line has to follow.
    EXPECT_TRUE(FileExists(FPasta + "/xml5/" + Id(wOutro) + ".xml"));
    // Guards the "situacao-0" case: with no document at that status it would expect zero files and
    // pass without showing that the filter selects anything.
    EXPECT_GT(Conta("A.BDSTATUS = 0"), 1);
}

// The demo run again on its folder leaves only this run's documents there (and nothing else
// of the folder removed), each kind's line counts what was stored of that kind, and the
// environment of its S-1000 file is the one of the stored events.
TEST_F(HostLinha, DemoDuasVezesDeixaUmArquivoPorDocumento) {
    const std::string wEventos = FPasta + "/dados/eventos";
    // A file the program did not write, put there before the second run: clearing the previous
    // documents must spare it.
    GravarArquivoTexto(wEventos + "/leia-me.txt", "do usuário");
    const TSaidaDorva r = ExecutaDorva("demo --pasta " + EntreAspas(FPasta + "/dados"));
    ASSERT_EQ(r.Codigo, 0) << r.Texto;
    // The demo has just been run on this folder, so the connection is opened anew and the queries
    // below read the database as that run left it.
    TConexaoQDR::Fechar();
    TConexaoQDR::Abrir(FDemo);
    int wXml = 0;
    // Adds 1 for each ".xml" entry, the comparison counting as 0 or 1. The text file placed above
    // is therefore not counted.
    for (const auto& f : std::filesystem::directory_iterator(wEventos)) wXml += f.path().extension() == ".xml";
    const std::string cDocumentos = "Documentos gravados: ";
    const size_t i = r.Texto.find(cDocumentos);
    ASSERT_NE(i, std::string::npos) << r.Texto;
    // The number announced, the files in the folder and the rows of the document table must all
    // agree. A document left from the earlier run would raise just the number of files.
    EXPECT_EQ(wXml, std::stoi(r.Texto.substr(i + cDocumentos.size()))) << r.Texto;
    EXPECT_EQ(wXml, Valor("select count(*) from KRH_ESOCIAL_TARQUIVO_XML").AsInteger());
    EXPECT_TRUE(FileExists(wEventos + "/leia-me.txt"));
    // Per kind, what the event file holds of it.
    for (const TTipoArquivoeSocial t : {taesS2200Admissao, taesS2205AltCadastral, taesS2230AfastTemp}) {
        const int wNoArquivo =
            Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ?", {Variant(static_cast<int>(t))})
                .AsInteger();
        const std::string wCodigo = TipoArquivoeSocialToStr(t);
        // Indexing the map gives 0 for a kind that no line mentions, so a missing line shows up as
        // a difference from the stored count and not as an exception.
        const int wNasLinhas = GravadosNasLinhas(r.Texto)[wCodigo];
        EXPECT_EQ(wNasLinhas, wNoArquivo) << wCodigo << "\n" << r.Texto;
    }
    // Fixes the wording and numbers of one line as well: the comparison above is made on sums and
    // would not notice a follower reported under the wrong kind.
    EXPECT_NE(r.Texto.find("    S-2200: 7 evento(s) gravado(s) (e os que o seguem: S-2205 1, S-2230 1)"),
              std::string::npos)
        << r.Texto;
    // The value comes from the company's configuration, and the separate S-1000 file and every
    // exported event must carry the same one. The closing tag is left off, so this is a match on
    // the beginning of the element.
    const std::string wAmbiente = "<tpAmb>" + Valor("select BDOPCAOESOCIAL from KRH_ESOCIAL_TFASEAMENTO").AsString();
    EXPECT_NE(LerArquivoTexto(FPasta + "/dados/S-1000-demo.xml").find(wAmbiente), std::string::npos);
    for (const auto& f : std::filesystem::directory_iterator(wEventos)) {
        if (f.path().extension() != ".xml") continue;
        EXPECT_NE(LerArquivoTexto(f.path().string()).find(wAmbiente), std::string::npos) << f.path();
    }
}

// Under a file-size limit (ulimit -f) a document too big to write is an ordinary write
// failure: a Portuguese message and code 1, no partial file, not a kill by SIGXFSZ.
TEST_F(HostLinha, LimiteDeTamanhoDeArquivoEFalhaDeGravacaoComMensagem) {
    // The stored S-1000 padded with 32 MB of blanks before its root's end: still the same
    // valid document, too big for a 28 MB limit that the database (under 20 MB) stays under.
    const int wCodigo = Valor("select min(BDCODIGO) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ?",
                              {Variant(static_cast<int>(taesS1000InfoEmpregador))})
                            .AsInteger();
    std::string wXml;
    // Fatal, since the padding below needs the complete document. The unpacked text comes back in
    // wXml, and the result tells whether it is whole.
    ASSERT_TRUE(UnZipBlobInteiro(
        Valor("select BDXML from KRH_ESOCIAL_TARQUIVO_XML where BDCODIGO = ?", {Variant(wCodigo)}).AsString(), wXml));
    // Searches from the end, so the blanks go just inside the root element, where they change none
    // of the document's data.
    const size_t wFim = wXml.rfind("</eSocial>");
    ASSERT_NE(wFim, std::string::npos);
    // 32u << 20 is 33,554,432 bytes, all the same character. They nearly vanish when ZipBlob
    // compresses them, so the stored row stays small although the file to be written is huge.
    wXml.insert(wFim, std::string(32u << 20, ' '));
    Executar("update KRH_ESOCIAL_TARQUIVO_XML set BDXML = ? where BDCODIGO = ?",
             {Variant(ZipBlob(wXml)), Variant(wCodigo)});
    // The three sizes must keep their order: database under 20 MB, limit of 28 MB, document over
    // 32 MB. A database file beyond the limit could make its own writes fail, and the test would
    // no longer be about the exported document.
    ASSERT_LT(std::filesystem::file_size(FDemo), 20u << 20);

    const std::string wPasta = FPasta + "/xml";
    TConexaoQDR::Fechar();
    // bash counts this limit in blocks of 1024 bytes: 28672 x 1024 is 29,360,128 bytes, or 28 MB.
    // It is set in the child shell alone, so the test process keeps its own limits, and exec puts
    // the program in the shell's place, so the code received is the program's own.
    const TSaidaDorva r = ExecutaComando("bash -c \"ulimit -f 28672 && exec " + std::string(DORVA_EXE) +
                                         " esocial xml --banco " + EntreAspas(FDemo) + " --saida " +
                                         EntreAspas(wPasta) + " --codigo " + std::to_string(wCodigo) + "\"");
    TConexaoQDR::Abrir(FDemo);
    EXPECT_EQ(r.Codigo, 1) << r.Texto;
    // The first message says what failed and the second why. Both are required, so a general write
    // error without the size as its cause is not enough.
    EXPECT_NE(r.Texto.find("Não foi possível gravar o arquivo"), std::string::npos) << r.Texto;
    EXPECT_NE(r.Texto.find("o arquivo passou do tamanho máximo permitido"), std::string::npos) << r.Texto;
    // The folder itself must exist, or the iterator would throw: the failure comes while the file
    // is being written, after the folder was made. Every entry counts here, whatever its
    // extension, so a temporary name is caught too.
    int wArquivos = 0;
    for (const auto& f : std::filesystem::directory_iterator(wPasta)) {
        (void)f;
        ++wArquivos;
    }
    EXPECT_EQ(wArquivos, 0) << "no partial or temporary file is left";
}
