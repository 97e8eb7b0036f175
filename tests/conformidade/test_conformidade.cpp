// One test over the table of event kinds, as the module fills it when it loads (its own
// initialization, so a new registrar is picked up): every kind with a generator is a case, and a
// kind without one fails, named. A kind with a document runs, in each layout, on its fixture: the
// worker kinds on their golden cases (tests/suporte/GoldenTrabalhadorTeste.h), the others on a
// copy of the demonstration's database (CasosDemo.h). Its documents must match their golden
// files, pass the published schema (the fixture's tear-down) and the cross-event check over the
// database's documents, and a second run must store nothing. The kinds that by design store no
// document are listed below with their reason.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>

#include "CasosDemo.h"
#include "CoerenciaTeste.h"
#include "ComparacaoXMLTeste.h"
#include "ConstrutoresTrabalhador.h"
#include "EsquemaeSocialTeste.h"
#include "GoldenTrabalhadorTeste.h"
#include "ModuloEnlace/uZipBlob.h"
#include "SQLTeste.h"
#include "TesteComContexto.h"
#include "uGeracaoeSocial.h"
#include "uModulo.h"
#include "uTabelaEventoseSocial.h"

namespace {

// What the module's initialization raised ("" when it registered its generators).
std::string gFalhaRegistro;

void RegistrarModulo() {
    static std::once_flag wUmaVez;
    std::call_once(wUmaVez, [] {
        try {
            DorvaModulo_Inicializar();
        } catch (const std::exception& e) {
            gFalhaRegistro = e.what();
        }
    });
}

// The kinds whose generator stores no document by design, with the reason the table gives:
// S-1030 and S-1050 go into the workers' events, which their screens regenerate; S-1060 is
// only the screen's memory of the table; the others have no document in the layouts in force.
const std::map<std::string, TSemDocumento> cSemDocumento = {
    {"S-1030", TSemDocumento::sdRegeneraTrabalhadores},
    {"S-1050", TSemDocumento::sdRegeneraTrabalhadores},
    {"S-1060", TSemDocumento::sdMemoriaTela},
    {"S-1250", TSemDocumento::sdSemLeiaute},
    {"S-1295", TSemDocumento::sdSemLeiaute},
    {"S-1300", TSemDocumento::sdSemLeiaute},
    {"S-2250", TSemDocumento::sdSemLeiaute},
    {"S-2260", TSemDocumento::sdSemLeiaute},
};

// The cross-event findings the demonstration's own documents are known to have, by kind and
// rule: each is reported, not failed, and a listed finding that no longer occurs fails (take it
// out). None today: the demo's month passes the check whole.
const std::map<std::string, std::set<std::string>> cAchadosConhecidos = {};

std::string SemHifen(std::string prCodigo) {
    prCodigo.erase(std::remove(prCodigo.begin(), prCodigo.end(), '-'), prCodigo.end());
    return prCodigo;
}

// A registered kind in one layout (the kinds without a document, in S-1.3 only).
struct TCasoConformidade {
    std::string Codigo;
    bool Leiaute12;
};
void PrintTo(const TCasoConformidade& prCaso, std::ostream* prSaida) {
    *prSaida << prCaso.Codigo << (prCaso.Leiaute12 ? " S-1.2" : " S-1.3");
}

std::vector<TCasoConformidade> Casos(bool prComDocumento) {
    RegistrarModulo();
    std::vector<TCasoConformidade> w;
    for (const TEventoeSocial* e : TTabelaEventoseSocial::ComGerador()) {
        if (cSemDocumento.count(e->Codigo) == prComDocumento) continue;
        w.push_back({e->Codigo, false});
        if (prComDocumento) w.push_back({e->Codigo, true});
    }
    return w;
}

std::string NomeDoCaso(const testing::TestParamInfo<TCasoConformidade>& prInfo) {
    return SemHifen(prInfo.param.Codigo) + (prInfo.param.Leiaute12 ? "_1_2" : "_1_3");
}

// The demonstration's database, made once per binary by the host program, its forced writes
// off like every test database's; removed at exit.
class TBancoDemo {
public:
    TBancoDemo() {
        char wModelo[] = "/tmp/dorva-conformidade-XXXXXX";
        if (!mkdtemp(wModelo)) throw std::runtime_error("Não foi possível criar a pasta da demonstração");
        FPasta = wModelo;
        const std::string wComando = std::string(DORVA_EXE) + " demo --pasta " + FPasta + " > /dev/null 2>&1";
        if (std::system(wComando.c_str()) != 0) {
            std::error_code ec;
            std::filesystem::remove_all(FPasta, ec);
            throw std::runtime_error("dorva demo falhou");
        }
        const std::string wAberto = TConexaoQDR::Banco();
        TConexaoQDR::Fechar();
        TConexaoQDR::Abrir(Banco());
        TConexaoQDR::DefinirEscritaForcada(false);
        TConexaoQDR::Fechar();
        TConexaoQDR::Abrir(wAberto);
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

const std::string cPastaGolden = std::filesystem::path(__FILE__).parent_path().string();

int TotalLinhas() {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText("select count(*) as N from KRH_ESOCIAL_TARQUIVO", eaNone);
    return q->FN("N").AsInteger();
}

// The stored documents of the kind in rows after prDepoisDe, in row order.
std::vector<std::string> DocumentosNovos(TTipoArquivoeSocial prTipo, int prDepoisDe) {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandTextParams(
        "select X.BDXML from KRH_ESOCIAL_TARQUIVO A join KRH_ESOCIAL_TARQUIVO_XML X on X.BDCODEMP = A.BDCODEMP and "
        "X.BDCODIGO = A.BDCODIGO where A.BDCODTIPO = ? and A.BDCODIGO > ? order by A.BDCODEMP, A.BDCODIGO",
        {Variant(static_cast<int>(prTipo)), Variant(prDepoisDe)}, eaNone);
    std::vector<std::string> w;
    for (q->First(); !q->Eof(); q->Next()) w.push_back(UnZipBlob(q->FN("BDXML").AsString()));
    return w;
}

// The golden files of a demo kind's documents: "S2300_1_3.xml" for a single one, else
// "S2300_1_3_1.xml", "S2300_1_3_2.xml", ...
std::string NomeGoldenDemo(const std::string& prCodigo, bool prLeiaute12, size_t prIndice, size_t prTotal) {
    const std::string w = SemHifen(prCodigo) + (prLeiaute12 ? "_1_2" : "_1_3");
    return prTotal == 1 ? w + ".xml" : w + "_" + std::to_string(prIndice + 1) + ".xml";
}

// How many golden files the kind has in the layout.
size_t GoldensDemo(const std::string& prCodigo, bool prLeiaute12) {
    const std::string wPrefixo = SemHifen(prCodigo) + (prLeiaute12 ? "_1_2" : "_1_3");
    size_t n = 0;
    std::error_code ec;
    for (const auto& f : std::filesystem::directory_iterator(cPastaGolden + "/golden", ec)) {
        const std::string s = f.path().filename().string();
        if (s == wPrefixo + ".xml" || s.rfind(wPrefixo + "_", 0) == 0) ++n;
    }
    return n;
}

void ApagarGoldensDemo(const std::string& prCodigo, bool prLeiaute12) {
    const std::string wPrefixo = SemHifen(prCodigo) + (prLeiaute12 ? "_1_2" : "_1_3");
    std::error_code ec;
    for (const auto& f : std::filesystem::directory_iterator(cPastaGolden + "/golden", ec)) {
        const std::string s = f.path().filename().string();
        if (s == wPrefixo + ".xml" || s.rfind(wPrefixo + "_", 0) == 0) std::filesystem::remove(f.path(), ec);
    }
}

// The cross-event check of the case's documents against every other document the database
// holds; skipped, and said, without the tool.
void EsperarCoerencia(const std::string& prCodigo, const std::vector<std::string>& prDocumentos) {
    std::vector<std::string> wOutros;
    for (const std::string& d : DocumentosGravados())
        if (std::find(prDocumentos.begin(), prDocumentos.end(), d) == prDocumentos.end()) wOutros.push_back(d);
    const TResultadoCoerencia r = ChecarCoerencia(prDocumentos, wOutros);
    if (!r.Disponivel)
        GTEST_SKIP() << prCodigo << ": verificação entre eventos não feita, esocial-coerencia ausente em "
                     << r.Ferramenta << " (defina DORVA_COERENCIA)";
    ASSERT_TRUE(r.Executada) << prCodigo << ":\n" << r.Saida;
    const auto k = cAchadosConhecidos.find(prCodigo);
    const std::set<std::string> wConhecidos = k == cAchadosConhecidos.end() ? std::set<std::string>{} : k->second;
    std::set<std::string> wVistos;
    std::string wNovos;
    for (const std::string& a : r.Achados) {
        const std::string wRegra = a.substr(0, a.find(' '));
        if (wConhecidos.count(wRegra)) {
            wVistos.insert(wRegra);
            std::printf("[ CONHECIDO ] %s %s\n", prCodigo.c_str(), a.c_str());
        } else {
            wNovos += "\n  " + a;
        }
    }
    EXPECT_EQ(wNovos, "") << prCodigo << ": achados da verificação entre eventos";
    for (const std::string& c : wConhecidos)
        EXPECT_TRUE(wVistos.count(c)) << prCodigo << ": o achado conhecido " << c
                                      << " não ocorre mais; tire-o da lista";
}

class ConformidadeComDocumento : public TesteComContexto, public testing::WithParamInterface<TCasoConformidade> {
protected:
    const TEventoeSocial& Evento() const { return *TTabelaEventoseSocial::PorCodigo(GetParam().Codigo); }

    void TearDown() override {
        UsarLeiaute12(false);
        TesteComContexto::TearDown();
    }

    // This test's database replaced by a copy of the demonstration's, without the rows the
    // case makes again.
    void UsarBancoDemo(const TCasoDemo& prCaso) {
        const TBancoDemo& wDemo = BancoDemo();
        TConexaoQDR::Fechar();
        std::filesystem::copy_file(wDemo.Banco(), Banco(), std::filesystem::copy_options::overwrite_existing);
        TConexaoQDR::Abrir(Banco());
        RemoverLinhasDoTipo(prCaso.Tipo, prCaso.ReferenciaRemovida);
    }

    void ConferirCasoTrabalhador(const TCasoGoldenTrabalhador& prCaso) {
        const std::string& wCodigo = GetParam().Codigo;
        const std::vector<std::string> d = GerarCasoGolden(prCaso);
        ASSERT_EQ(d.size(), 1u) << wCodigo;
        EXPECT_EQ(ConferirGolden(prCaso.Pasta, NomeGoldenTrabalhador(prCaso.Tipo, GetParam().Leiaute12), d[0]), "")
            << wCodigo;
        const int wLinhas = TotalLinhas();
        ExecutarCasoGolden(prCaso);
        EXPECT_EQ(TotalLinhas(), wLinhas) << wCodigo << ": a segunda rodada gravou eventos";
        // The worker's admission, which the kind's document names, joins it for the check.
        if (prCaso.Tipo != taesS2200Admissao) ExecutarCasoGolden(*CasoGoldenTrabalhador(taesS2200Admissao));
        EsperarCoerencia(wCodigo, d);
    }

    void ConferirCasoDemo(const TCasoDemo& prCaso) {
        const std::string& wCodigo = GetParam().Codigo;
        const bool wLeiaute12 = GetParam().Leiaute12;
        UsarBancoDemo(prCaso);
        if (prCaso.Preparar) prCaso.Preparar();
        const int wAntes = Valor("select coalesce(max(BDCODIGO), 0) from KRH_ESOCIAL_TARQUIVO").AsInteger();
        prCaso.Gerar();
        const std::vector<std::string> d = DocumentosNovos(prCaso.Tipo, wAntes);
        ASSERT_FALSE(d.empty()) << wCodigo << ": nenhum documento gravado";
        if (RegerarGolden()) ApagarGoldensDemo(wCodigo, wLeiaute12);
        for (size_t i = 0; i < d.size(); ++i)
            EXPECT_EQ(ConferirGolden(cPastaGolden, NomeGoldenDemo(wCodigo, wLeiaute12, i, d.size()), d[i]), "")
                << wCodigo;
        EXPECT_EQ(GoldensDemo(wCodigo, wLeiaute12), d.size()) << wCodigo << ": documentos diferentes dos golden";
        const int wLinhas = TotalLinhas();
        prCaso.Gerar();
        EXPECT_EQ(TotalLinhas(), wLinhas) << wCodigo << ": a segunda rodada gravou eventos";
        EsperarCoerencia(wCodigo, d);
    }
};

TEST_P(ConformidadeComDocumento, DocumentosDoGoldenValidosECoerentes) {
    const TEventoeSocial& e = Evento();
    UsarLeiaute12(GetParam().Leiaute12);
    if (const TCasoGoldenTrabalhador* c = CasoGoldenTrabalhador(e.Tipo)) return ConferirCasoTrabalhador(*c);
    if (const TCasoDemo* c = CasoDemo(e.Tipo)) return ConferirCasoDemo(*c);
    FAIL() << e.Codigo << ": tipo com gerador e sem caso de conformidade (CasosDemo.cpp ou GoldenTrabalhadorTeste.cpp)";
}

INSTANTIATE_TEST_SUITE_P(Tabela, ConformidadeComDocumento, testing::ValuesIn(Casos(true)), NomeDoCaso);

class ConformidadeSemDocumento : public TesteComContexto, public testing::WithParamInterface<TCasoConformidade> {};

// Run for the admission fixtures' company and worker, the kind stores no document and its
// summary says why; the reason is the one listed.
TEST_P(ConformidadeSemDocumento, GeradorNaoGravaDocumento) {
    const TEventoeSocial& e = *TTabelaEventoseSocial::PorCodigo(GetParam().Codigo);
    EXPECT_FALSE(e.GeraXML) << e.Codigo << ": listado sem documento, mas a tabela diz que gera";
    EXPECT_EQ(e.SemDocumento, cSemDocumento.at(e.Codigo)) << e.Codigo << ": outro motivo que o listado";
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

INSTANTIATE_TEST_SUITE_P(Tabela, ConformidadeSemDocumento, testing::ValuesIn(Casos(false)), NomeDoCaso);

// The module's initialization registers its generators; a registrar that names a kind the
// table lacks raises, and that fails here.
TEST(Conformidade, ModuloRegistraSeusGeradores) {
    RegistrarModulo();
    EXPECT_EQ(gFalhaRegistro, "");
    EXPECT_FALSE(TTabelaEventoseSocial::ComGerador().empty());
}

// Every case and listed kind is a registered kind of the table: a kind taken out of the table
// (or its generator out of the module) fails here, named.
TEST(Conformidade, CasosSaoDeTiposRegistrados) {
    RegistrarModulo();
    std::set<std::string> wRegistrados;
    for (const TEventoeSocial* e : TTabelaEventoseSocial::ComGerador()) wRegistrados.insert(e->Codigo);
    std::vector<std::string> wCasos;
    for (const TCasoGoldenTrabalhador& c : CasosGoldenTrabalhador()) wCasos.push_back(TipoArquivoeSocialToStr(c.Tipo));
    for (const TCasoDemo& c : CasosDemo()) wCasos.push_back(TipoArquivoeSocialToStr(c.Tipo));
    for (const auto& [c, wMotivo] : cSemDocumento) wCasos.push_back(c);
    for (const std::string& c : wCasos) EXPECT_TRUE(wRegistrados.count(c)) << c << ": caso de um tipo sem gerador";
    // Each kind has one case.
    EXPECT_EQ(std::set<std::string>(wCasos.begin(), wCasos.end()).size(), wCasos.size());
}

// The kinds the table says build no document are those listed.
TEST(Conformidade, ListaSemDocumentoEADaTabela) {
    RegistrarModulo();
    std::set<std::string> w, wListados;
    for (const TEventoeSocial* e : TTabelaEventoseSocial::ComGerador())
        if (!e->GeraXML) w.insert(e->Codigo);
    for (const auto& [c, wMotivo] : cSemDocumento) wListados.insert(c);
    EXPECT_EQ(w, wListados);
}

}  // namespace
