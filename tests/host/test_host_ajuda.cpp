// The help a clerk reads: "gerar", "eventos", "xml" and "inconformidades" have their own, the
// general usage and the esocial one list every command and option the README lists, and a
// usage error is the last line, after the usage text it carries.
#include <string>
#include <vector>

#include "DorvaTeste.h"

namespace {

// Trailing newlines go first, otherwise the last one would be found as the separator and the
// result would be empty: "Uso\nerro\n\n" gives "erro". Text without an inner newline comes back
// whole, and empty text stays empty.
std::string UltimaLinha(const std::string& prTexto) {
    std::string w = prTexto;
    while (!w.empty() && w.back() == '\n') w.pop_back();
    const size_t p = w.rfind('\n');
    return p == std::string::npos ? w : w.substr(p + 1);
}

}  // namespace

// No database is needed here, so the cases call ExecutaDorva directly, without a fixture.
TEST(HostAjuda, CadaComandoTemAAjudaQueOReadmeDescreve) {
    struct TCaso {
        const char* Args;
        // Fragments that must all appear. Those holding a newline and spaces also pin where the
        // help wraps and how far the next line is indented, so realigning the usage text breaks
        // them.
        std::vector<const char*> Tem;
        // A fragment that must be absent. It shows that each help stays to its own scope:
        // --exportar-xml is required in the help of gerar, yet must not show up in the general
        // usage or in the esocial one.
        const char* NaoTem;  // another command's usage
    };
    const std::vector<TCaso> wCasos = {
        {"esocial gerar --help",
         {"dorva esocial gerar --banco ARQ --evento S-XXXX", "--exportar-xml DIR"},
         "dorva esocial xml --banco"},
        {"esocial eventos --help",
         {"dorva esocial eventos --banco ARQ [--empresa N] [--evento S-XXXX]"},
         "dorva esocial gerar --banco"},
        {"esocial xml --help",
         {"dorva esocial xml --banco ARQ --saida DIR", "DIR/<Id>.xml"},
         "dorva esocial gerar --banco"},
        {"esocial inconformidades --help",
         {"dorva esocial inconformidades --banco ARQ [--empresa N] [--evento S-XXXX] [--colaborador N]"},
         "dorva esocial auditar --banco"},
        {"--help",
         {"dorva demo [--pasta DIR] [--concorrente]",
          "dorva esocial gerar-manual|eventos-cadastrais|excluir-colaborador|excluir-remuneracao",
          "[--tipo 0|1|2]\n                 [--sim|--nao]", "--verificar) [--tabela NOME]",
          "dorva importar associacoes --banco ARQ --layout NOME --origem PASTA"},
         "--exportar-xml"},
        {"esocial --help",
         {"excluir-remuneracao --banco ARQ --empresa N (--colaborador N | --terceiro N)",
          "--evento S-1200|S-2299|S-2399\n                                    [--referencia AAAAMM] [--anual]",
          "[--tipo todos|cadastral|contratual] [--aumento --data-efeito"},
         "--exportar-xml"},
    };
    for (const TCaso& c : wCasos) {
        const TSaidaDorva r = ExecutaDorva(c.Args);
        EXPECT_EQ(r.Codigo, 0) << c.Args << "\n" << r.Texto;
        for (const char* t : c.Tem)
            EXPECT_NE(r.Texto.find(t), std::string::npos) << c.Args << ": " << t << "\n" << r.Texto;
        EXPECT_EQ(r.Texto.find(c.NaoTem), std::string::npos) << c.Args << "\n" << r.Texto;
    }
}

TEST(HostAjuda, ErroDeUsoEhAUltimaLinhaDepoisDoUso) {
    struct TCaso {
        const char* Args;
        const char* Erro;
    };
    // No case creates x.fdb, so the missing option has to be reported before any complaint about
    // the database file.
    const std::vector<TCaso> wCasos = {
        {"esocial gerar --banco x.fdb", "dorva: Falta a opção --evento S-XXXX"},
        {"esocial xml --banco x.fdb", "dorva: Falta a opção --saida DIR"},
        {"esocial", "dorva: Falta o subcomando de esocial"},
        {"esocial gerar-manual --banco x.fdb", "dorva: Falta a opção --evento S-XXXX"},
        {"nada", "dorva: Comando desconhecido: nada"},
    };
    for (const TCaso& c : wCasos) {
        const TSaidaDorva r = ExecutaDorva(c.Args);
        EXPECT_EQ(r.Codigo, 2) << c.Args << "\n" << r.Texto;
        // Compared whole, not searched for: the "dorva: " prefix must be there and nothing may
        // follow the message. ExecutaComando joins stderr to stdout, so usage text printed after
        // the error would fail here too.
        EXPECT_EQ(UltimaLinha(r.Texto), c.Erro) << c.Args << "\n" << r.Texto;
        EXPECT_NE(r.Texto.find("Uso:"), std::string::npos) << c.Args << "\n" << r.Texto;
    }
}
