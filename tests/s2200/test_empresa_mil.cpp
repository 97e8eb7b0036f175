// The S-2200 of a company of 1,000 workers of several kinds (dependants, fixed-term contracts,
// foreigners, special hourly rates, other contacts and admission days), against the digests in
// documentos_mil.txt taken before the admission run read the company's workers together: each
// document byte for byte but for its Id. DORVA_GRAVAR_DIGESTOS=1 writes the file instead.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "AdmissaoPreparada.h"
#include "ConstrutoresTrabalhador.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "TesteComContexto.h"
#include "uTabelaEventoseSocial.h"
#include "uevtAdmissaoDorva.h"

namespace {

const int cTrabalhadores = 1000;

void CriarTrabalhador(int c) {
    static const char* const cNomes[] = {"MARIA DA SILVA", "JOSÉ D'ÁVILA", "ANA CONCEIÇÃO", "JOÃO PEDRO SANTOS",
                                         "LUÍZA MÜLLER"};
    TAdmissaoTeste a = AdmissaoTeste(1, c);
    a.Nome(cNomes[c % 5]).Admissao(EncodeDate(2024, 2, static_cast<unsigned short>(1 + c % 28)));
    if (c % 10 == 3) a.Dependente(1, "PEDRO FILHO", "", EncodeDate(2024, 2, 1));
    if (c % 25 == 0) a.PrazoDeterminado(EncodeDate(2024, 7, 31));
    if (c % 40 == 7) a.Estrangeiro(63);
    if (c % 50 == 11) a.HoristaEspecial({{1, 45.5}, {2, 60.0}}, EncodeDate(2024, 2, 1));
    if (c % 9 == 0) a.Telefones("21", "2222-3333", "21", "99999-8888").Emails("a@exemplo.com.br", "b@exemplo.com.br");
    a.Criar();
}

// FNV-1a, 64 bits: enough to tell a changed document.
uint64_t Digesto(const std::string& prTexto) {
    uint64_t h = 14695981039346656037ull;
    for (const unsigned char ch : prTexto) h = (h ^ ch) * 1099511628211ull;
    return h;
}

// Worker -> digest of its stored S-2200 with the Id masked.
std::map<int, std::string> DigestosGravados() {
    std::map<int, std::string> w;
    for (const auto& [c, d] : AdmissoesGravadas(1)) {
        char wHex[17];
        std::snprintf(wHex, sizeof wHex, "%016" PRIx64, Digesto(d));
        w[c] = wHex;
    }
    return w;
}

class S2200EmpresaMil : public TesteComContexto {
protected:
    void SetUp() override {
        TesteComContexto::SetUp();
        EmpresaAdmissaoTeste();
        TUnidadeTrabalho wUnidade;
        for (int c = 1; c <= cTrabalhadores; ++c) CriarTrabalhador(c);
        wUnidade.Confirmar();
    }
    int Rodar() { return RodarAdmissoesDaEmpresa(1); }
    TTabelaEventoseSocial::TRegistroTemporario FRegistro{taesS2200Admissao, &TevtAdmissaoDorva::Criar};
};

TEST_F(S2200EmpresaMil, DocumentosIguaisAosDeAntesAMenosDoId) {
    ASSERT_EQ(Rodar(), cTrabalhadores);
    const std::map<int, std::string> wGravados = DigestosGravados();
    ASSERT_EQ(wGravados.size(), static_cast<size_t>(cTrabalhadores));

    const std::string wArquivo = std::string(DORVA_S2200_DIR) + "/documentos_mil.txt";
    if (std::getenv("DORVA_GRAVAR_DIGESTOS") != nullptr) {
        std::ofstream f(wArquivo);
        for (const auto& [c, d] : wGravados) f << c << ' ' << d << '\n';
        GTEST_SKIP() << "digests written to " << wArquivo;
    }
    std::map<int, std::string> wGuardados;
    std::ifstream f(wArquivo);
    ASSERT_TRUE(f) << wArquivo;
    int c;
    std::string d;
    while (f >> c >> d) wGuardados[c] = d;
    ASSERT_EQ(wGuardados.size(), static_cast<size_t>(cTrabalhadores));
    int wDiferentes = 0;
    for (const auto& [wCol, wDigesto] : wGuardados)
        if (wGravados.at(wCol) != wDigesto && ++wDiferentes <= 10) ADD_FAILURE() << "trabalhador " << wCol;
    EXPECT_EQ(wDiferentes, 0);

    EXPECT_EQ(Rodar(), 0) << "the repeat run over stored admissions";
}

}  // namespace
