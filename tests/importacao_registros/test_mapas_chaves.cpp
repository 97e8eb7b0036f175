// The key maps of the import's target tables: every table a script may write, in any letter
// case, with its company and worker key columns (tabelas_chaves.txt lists them, "-" where the
// worker map has no entry of its own), and the messages for a table nobody listed.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "VCL/SysUtils.h"
#include "uMapasChavesImportacao.h"

namespace {

struct TLinha {
    std::string Tabela, Empresa, Colaborador;
};

std::vector<TLinha> Tabelas() {
    std::ifstream f(DORVA_TABELAS_CHAVES);
    std::vector<TLinha> w;
    for (std::string l; std::getline(f, l);) {
        if (l.empty() || l[0] == '#') continue;
        const size_t a = l.find(';'), b = l.find(';', a + 1);
        w.push_back({l.substr(0, a), l.substr(a + 1, b - a - 1), l.substr(b + 1)});
    }
    return w;
}

std::string Mistura(const std::string& s) {
    std::string r = s;
    for (size_t i = 0; i < r.size(); i += 2) r[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(r[i])));
    return r;
}

std::string Erro(const std::function<void()>& f) {
    try {
        f();
    } catch (const Exception& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(MapasChaves, TodasAsTabelasEmQualquerCaixa) {
    const std::vector<TLinha> w = Tabelas();
    ASSERT_EQ(w.size(), 381u);  // KRH_EMP_TTRANSCOL apart, below
    EXPECT_EQ(TMapasChavesImportacao::Quantidade(), 382);
    for (const TLinha& t : w) {
        for (const std::string& n : {t.Tabela, LowerCase(t.Tabela), Mistura(t.Tabela)}) {
            SCOPED_TRACE(n);
            EXPECT_EQ(TMapasChavesImportacao::GetFieldEmpresa(n, 0, false), t.Empresa);
            // The tax-book tables have no worker column: the empty text, so that the record
            // writer, which asks both maps, can write them.
            EXPECT_EQ(TMapasChavesImportacao::GetFieldCodigoColContr(n, false),
                      t.Colaborador == "-" ? "" : t.Colaborador);
        }
    }
}

TEST(MapasChaves, TransferenciaPeloTipoDeImportacao) {
    EXPECT_EQ(TMapasChavesImportacao::GetFieldEmpresa("KRH_EMP_TTRANSCOL", 2, false), "BDCODEMPDEST");
    EXPECT_EQ(TMapasChavesImportacao::GetFieldEmpresa("krh_emp_ttranscol", 1, false), "BDCODEMPORIG");
    EXPECT_EQ(TMapasChavesImportacao::GetFieldEmpresa("KRH_EMP_TTRANSCOL", 0, false), "BDCODEMPORIG");
    EXPECT_EQ(TMapasChavesImportacao::GetFieldCodigoColContr("KRH_EMP_TTRANSCOL", false), "BDCODCOLORIG");
}

TEST(MapasChaves, TabelaNaoListadaEModoFormulario) {
    // Whole names only: a prefix of a listed table is not that table.
    for (const char* n : {"KRH_EMP_TNOVA", "KRH_EMP_TCOL", "TEMPRESAS_REF_X", ""}) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(TMapasChavesImportacao::Conhece(n));
        EXPECT_EQ(Erro([&] { TMapasChavesImportacao::GetFieldEmpresa(n, 0, false); }),
                  std::string("Programador: Falta tratar a troca de códigos de empresa para a tabela: ") + n);
        EXPECT_EQ(Erro([&] { TMapasChavesImportacao::GetFieldCodigoColContr(n, false); }),
                  std::string("Programador: Falta tratar a troca de códigos de colaboradores para a tabela: ") + n);
    }
    EXPECT_EQ(Erro([] { TMapasChavesImportacao::GetFieldEmpresa("TEMPRESAS", 0, true); }),
              "GetFieldEmpresa falta implementar esta situação");
    EXPECT_EQ(Erro([] { TMapasChavesImportacao::GetFieldCodigoColContr("TEMPRESAS", true); }),
              "GetFieldCodigoColContr falta implementar esta situação");
}
