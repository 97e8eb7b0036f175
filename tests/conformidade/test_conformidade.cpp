// One test over the table of event kinds: every kind with a registered generator that builds a
// document runs on its standard fixture and stores one document that passes the published
// schema (the fixture's tear-down) and matches its golden file; a kind without a fixture or a
// golden file fails, named. The worker kinds run on their golden cases (tests/<kind>/golden,
// both layouts), the table kinds on a copy of the demonstration's database with their own rows
// taken out (tests/desempenho_ciclo/documentos, layout S-1.3). The kinds whose generator builds
// no document are listed here and must store none.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>

#include "ComparacaoXMLTeste.h"
#include "ConstrutoresTrabalhador.h"
#include "GoldenTrabalhadorTeste.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "SQLTeste.h"
#include "TesteComContexto.h"
#include "uGeracaoeSocial.h"
#include "uRegistroGeradoresSST.h"
#include "uRegistroGeradoresTabelas.h"
#include "uRegistroGeradoresTrabalhadores.h"
#include "uTabelaEventoseSocial.h"

namespace {

// The module registers its generators when it loads; the test lists come from that table.
const bool gRegistrados = [] {
    RegistrarGeradoresTabelas();
    RegistrarGeradoresTrabalhadores();
    RegistrarGeradoresSST();
    return true;
}();

// The kinds whose generator builds no document, and why (the run's summary says the same).
const std::set<std::string> cSemDocumento = {"S-1030", "S-1050", "S-1060", "S-2250", "S-2260"};

const int cEmpresaDemo = 1;
const int cReferenciaDemo = 202401;
// The demonstration sends its employer record at the company's first month in eSocial.
const int cInicioESocialDemo = 201801;

std::vector<std::string> Codigos(bool prComDocumento) {
    std::vector<std::string> w;
    for (const TEventoeSocial* e : TTabelaEventoseSocial::ComGerador())
        if (e->GeraXML == prComDocumento) w.push_back(e->Codigo);
    return w;
}

std::string SemHifen(std::string prCodigo) {
    prCodigo.erase(std::remove(prCodigo.begin(), prCodigo.end(), '-'), prCodigo.end());
    return prCodigo;
}

std::string NomeDoCaso(const testing::TestParamInfo<std::string>& prInfo) {
    return SemHifen(prInfo.param);
}

// A kind with a document, in one layout: the worker kinds in both, the table kinds in S-1.3
// (their kept documents are the demonstration's).
struct TCasoConformidade {
    std::string Codigo;
    bool Leiaute12;
};
void PrintTo(const TCasoConformidade& prCaso, std::ostream* prSaida) {
    *prSaida << prCaso.Codigo << (prCaso.Leiaute12 ? " S-1.2" : " S-1.3");
}

std::vector<TCasoConformidade> CasosComDocumento() {
    std::vector<TCasoConformidade> w;
    for (const std::string& c : Codigos(true)) {
        w.push_back({c, false});
        if (TTabelaEventoseSocial::PorCodigo(c)->Driver != TDriverEvento::deTabela) w.push_back({c, true});
    }
    return w;
}

std::string NomeDoCasoComDocumento(const testing::TestParamInfo<TCasoConformidade>& prInfo) {
    return SemHifen(prInfo.param.Codigo) + (prInfo.param.Leiaute12 ? "_1_2" : "_1_3");
}

// The demonstration's database, made once per binary by the host program; removed at exit.
class TBancoDemo {
public:
    TBancoDemo() {
        char wModelo[] = "/tmp/dorva-conformidade-XXXXXX";
        if (!mkdtemp(wModelo)) throw std::runtime_error("Não foi possível criar a pasta da demonstração");
        FPasta = wModelo;
        const std::string wComando = std::string(DORVA_EXE) + " demo --pasta " + FPasta + " > /dev/null 2>&1";
        if (std::system(wComando.c_str()) != 0) throw std::runtime_error("dorva demo falhou");
    }
    ~TBancoDemo() {
        std::error_code ec;
        std::filesystem::remove_all(FPasta, ec);
    }
    std::string Banco() const { return FPasta + "/dorva-demo.fdb"; }

private:
    std::string FPasta;
};

const TBancoDemo& BancoDemo() {
    static TBancoDemo w;
    return w;
}

class ConformidadeComDocumento : public TesteComContexto, public testing::WithParamInterface<TCasoConformidade> {
protected:
    const TEventoeSocial& Evento() const { return *TTabelaEventoseSocial::PorCodigo(GetParam().Codigo); }

    // This test's database replaced by a copy of the demonstration's, without the kind's rows;
    // answers how many the demonstration had stored.
    size_t UsarBancoDemo(TTipoArquivoeSocial prTipo) {
        TConexaoQDR::Fechar();
        std::filesystem::copy_file(BancoDemo().Banco(), Banco(), std::filesystem::copy_options::overwrite_existing);
        TConexaoQDR::Abrir(Banco());
        const size_t wDaDemo = DocumentosDoTipo(prTipo).size();
        const std::string wTipo = std::to_string(static_cast<int>(prTipo));
        ExecutarSQL(
            "delete from KRH_ESOCIAL_TARQUIVO_XML X where exists (select 1 from KRH_ESOCIAL_TARQUIVO A where "
            "A.BDCODEMP = X.BDCODEMP and A.BDCODIGO = X.BDCODIGO and A.BDCODTIPO = " +
            wTipo + ")");
        ExecutarSQL("delete from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = " + wTipo);
        return wDaDemo;
    }
};

TEST_P(ConformidadeComDocumento, GeradorGravaODocumentoDoGolden) {
    const TEventoeSocial& e = Evento();
    // A worker kind, or one run directly for a worker's record (S-2221), runs on its golden case.
    if (e.Driver == TDriverEvento::deColConTerc || CasoGoldenTrabalhador(e.Tipo) != nullptr) {
        const TCasoGoldenTrabalhador* c = CasoGoldenTrabalhador(e.Tipo);
        ASSERT_NE(c, nullptr) << e.Codigo << ": sem caso golden (GoldenTrabalhadorTeste.cpp)";
        UsarLeiaute12(GetParam().Leiaute12);
        const std::vector<std::string> d = GerarCasoGolden(*c);
        ASSERT_EQ(d.size(), 1u) << e.Codigo;
        EXPECT_EQ(ConferirGolden(c->Pasta, NomeGoldenTrabalhador(e.Tipo, GetParam().Leiaute12), d[0]), "") << e.Codigo;
        return;
    }
    ASSERT_EQ(e.Driver, TDriverEvento::deTabela) << e.Codigo << ": sem fixture padrão para este driver";
    const std::filesystem::path wGolden = std::filesystem::path(DORVA_DOCUMENTOS_DIR) / (e.Elemento + ".xml");
    ASSERT_TRUE(std::filesystem::exists(wGolden)) << e.Codigo << ": sem arquivo golden " << wGolden;
    // As many documents as the demonstration stored (the pay-item table: one per pay item of its
    // month, the salary's first).
    const size_t wDaDemo = UsarBancoDemo(e.Tipo);
    TParametrosGeracaoeSocial p;
    p.Tipo = e.Tipo;
    p.Empresa = cEmpresaDemo;
    p.Referencia = e.Tipo == taesS1000InfoEmpregador ? cInicioESocialDemo : cReferenciaDemo;
    p.Usuario = 1;
    const TResultadoGeracaoeSocial r = TGeracaoeSocial::Executar(p);
    ASSERT_TRUE(r.Concluida) << e.Codigo << ": " << r.Falha;
    const std::vector<std::string> d = DocumentosDoTipo(e.Tipo);
    ASSERT_EQ(d.size(), wDaDemo) << e.Codigo;
    ASSERT_FALSE(d.empty()) << e.Codigo;
    EXPECT_EQ(DiferencaEstrutural(LerArquivoTexto(wGolden.string()), SemId(d[0])), "") << e.Codigo;
}

INSTANTIATE_TEST_SUITE_P(Tabela, ConformidadeComDocumento, testing::ValuesIn(CasosComDocumento()),
                         NomeDoCasoComDocumento);

class ConformidadeSemDocumento : public TesteComContexto, public testing::WithParamInterface<std::string> {};

// Run for the admission fixtures' company and worker, the kind stores no document.
TEST_P(ConformidadeSemDocumento, GeradorNaoGravaDocumento) {
    const TEventoeSocial& e = *TTabelaEventoseSocial::PorCodigo(GetParam());
    EXPECT_TRUE(cSemDocumento.count(e.Codigo)) << e.Codigo << ": gerador sem documento fora da lista";
    EmpresaAdmissaoTeste();
    AdmissaoTeste(1, 1).Criar();
    TParametrosGeracaoeSocial p;
    p.Tipo = e.Tipo;
    p.Empresa = 1;
    p.Referencia = 202402;
    p.Usuario = 1;
    const TResultadoGeracaoeSocial r = TGeracaoeSocial::Executar(p);
    EXPECT_TRUE(r.Concluida) << e.Codigo << ": " << r.Falha;
    EXPECT_FALSE(r.SemDocumento.empty()) << e.Codigo;
    EXPECT_TRUE(DocumentosDoTipo(e.Tipo).empty()) << e.Codigo;
}

INSTANTIATE_TEST_SUITE_P(Tabela, ConformidadeSemDocumento, testing::ValuesIn(Codigos(false)), NomeDoCaso);

// The list above is the table's: each listed kind has a generator and builds no document.
TEST(Conformidade, ListaSemDocumentoEADaTabela) {
    ASSERT_TRUE(gRegistrados);
    const std::vector<std::string> w = Codigos(false);
    EXPECT_EQ(std::set<std::string>(w.begin(), w.end()), cSemDocumento);
}

}  // namespace
