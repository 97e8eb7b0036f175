// The manual event generator: its table (the codes, the rows without classes, every name a
// row copies published by the generator it names), the run with a stand-in generator (names
// the class lacks, the single pass of other owners, the generator freed), and the checks
// before the run on a small database.
#include <gtest/gtest.h>

#include <set>

#include "QDRPackagesComponents/uInconsistencias_QDR.h"
#include "QDRPackagesComponents/uRespondedorRoteirizado.h"
#include "TesteComBanco.h"
#include "uGerarEventoManual.h"
#include "uRegistroGeradoresExclusao.h"
#include "uRegistroGeradoresProcTrabDorva.h"
#include "uRegistroGeradoresSST.h"
#include "uRegistroGeradoresSemVinculo.h"
#include "uRegistroGeradoresTabelas.h"
#include "uRegistroGeradoresTrabalhadores.h"
#include "uRegistroGeradoresVerbas.h"
#include "uTabelaEventoseSocial.h"
#include "uevtPadraoQDR.h"

namespace {

const bool gRegistrados = [] {
    RegistrarGeradoresTabelas();
    RegistrarGeradoresTrabalhadores();
    RegistrarGeradoresSemVinculo();
    RegistrarGeradoresExclusao();
    RegistrarGeradoresSST();
    RegistrarGeradoresProcTrab();
    RegistrarGeradoresVerbas();
    return true;
}();

std::vector<TEvento> Todos() {
    std::vector<TEvento> w;
    for (int i = 0; i <= static_cast<int>(TEvento::SNenhum); ++i) w.push_back(static_cast<TEvento>(i));
    return w;
}

// Stands for a kind's generator: publishes the base's names only, counts its runs and
// remembers what it was given.
class TGeradorFalso : public TevtPadraoQDR {
public:
    explicit TGeradorFalso(TComponent* prOwner) : TevtPadraoQDR(prOwner) { FTipoArquivoeSocial = taesS2500ProcTrab; }
    void Execute() override {
        ++Execucoes;
        Colaborador = FCodigoColaborador;
        Somente = FSomenteValidacaoAudGerarManual;
        if (Gravar) FGerouEventonaTabela = true;
    }
    static inline int Execucoes = 0;
    static inline int Colaborador = 0;
    static inline bool Somente = true;
    static inline bool Gravar = false;
    static inline int Vivos = 0;
    ~TGeradorFalso() override { --Vivos; }
    static TevtPadraoQDR* Criar(TComponent* prOwner) {
        ++Vivos;
        return new TGeradorFalso(prOwner);
    }
};

}  // namespace

TEST(GerarManual, CodigosDosEventos) {
    EXPECT_EQ(TTabelaGerarEventoManual::Get_CodigoEvento(TEvento::S1000), 1);
    EXPECT_EQ(TTabelaGerarEventoManual::Get_CodigoEvento(TEvento::S2221), 54);
    EXPECT_EQ(TTabelaGerarEventoManual::Get_CodigoEvento(TEvento::S1295), 44);
    for (TEvento e : {TEvento::S2260, TEvento::S3000, TEvento::S3500, TEvento::SNenhum})
        EXPECT_EQ(TTabelaGerarEventoManual::Get_CodigoEvento(e), -1);
    for (int c : {45, 38, 51, 0, 6, 99}) EXPECT_EQ(TTabelaGerarEventoManual::Get_TipoTEvento(c), TEvento::SNenhum) << c;
    for (TEvento e : Todos()) {
        const int c = TTabelaGerarEventoManual::Get_CodigoEvento(e);
        if (c >= 0) {
            EXPECT_EQ(TTabelaGerarEventoManual::Get_TipoTEvento(c), e) << c;
        }
        TEvento w;
        if (e != TEvento::SNenhum) {
            ASSERT_TRUE(TTabelaGerarEventoManual::PorCodigo(TTabelaGerarEventoManual::Codigo(e), w));
            EXPECT_EQ(w, e);
        }
    }
    TEvento w;
    EXPECT_TRUE(TTabelaGerarEventoManual::PorCodigo("s2206", w));
    EXPECT_EQ(w, TEvento::S2206);
    EXPECT_FALSE(TTabelaGerarEventoManual::PorCodigo("S-9999", w));
}

TEST(GerarManual, LinhasSemClasse) {
    for (TEvento e : {TEvento::S2260, TEvento::S3500}) {
        const auto r = TTabelaGerarEventoManual::Linha(e);
        EXPECT_EQ(r.FEvento, TEvento::S1000);
        EXPECT_EQ(r.FClasseOutros, taesNenhum);
        EXPECT_TRUE(r.FPropriedadesOutros.empty());
    }
    const auto r = TTabelaGerarEventoManual::Linha(TEvento::S3000);
    EXPECT_EQ(r.FEvento, TEvento::S3000);
    EXPECT_EQ(r.FClasseOutros, taesNenhum);
    EXPECT_EQ(r.FClasseExclusao, taesNenhum);
    EXPECT_EQ(r.FPropriedadesOutros, std::vector<std::string>{""});
    // The labour-court kinds are excluded by S-3500, the other non-table kinds by S-3000
    // with the kind's code; the S-2501 row copies NaoMostrarBarra like every other.
    EXPECT_EQ(TTabelaGerarEventoManual::Linha(TEvento::S2501).FClasseExclusao, taesS3500ExcProcTrab);
    const auto s1200 = TTabelaGerarEventoManual::Linha(TEvento::S1200);
    EXPECT_EQ(s1200.FClasseExclusao, taesS3000Exclusao);
    ASSERT_EQ(s1200.FMetodoParamExclusao.size(), 1u);
    EXPECT_EQ(s1200.FMetodoParamExclusao[0].AsInteger(), 11);
    const auto& p = TTabelaGerarEventoManual::Linha(TEvento::S2501).FPropriedadesOutros;
    EXPECT_NE(std::find(p.begin(), p.end(), "NaoMostrarBarra"), p.end());
}

// Every name a generation row (and a table kind's exclusion row) copies is a published
// property of the generator it creates, and its operation a published one; the exclusion
// generators publish theirs.
TEST(GerarManual, TodaPropriedadeDaLinhaEPublicada) {
    TComponent wDono(nullptr);
    std::vector<std::string> wSemGerador;
    for (TEvento e : Todos()) {
        const auto r = TTabelaGerarEventoManual::Linha(e);
        if (r.FClasseOutros == taesNenhum) continue;
        const TEventoeSocial* k = TTabelaEventoseSocial::PorTipo(r.FClasseOutros);
        if (!k || !k->Fabrica) {
            wSemGerador.push_back(TTabelaGerarEventoManual::Codigo(e));
            continue;
        }
        SCOPED_TRACE(TTabelaGerarEventoManual::Codigo(e));
        std::unique_ptr<TevtPadraoQDR> g(TTabelaEventoseSocial::CriarGerador(r.FClasseOutros, &wDono));
        auto wConfere = [&](const std::vector<std::string>& prNomes) {
            for (const std::string& n : prNomes) EXPECT_TRUE(g->HasProperty(n) || g->HasObjectProperty(n)) << n;
        };
        wConfere(r.FPropriedadesOutros);
        for (const std::string& m : r.FMetodosExecOutros) EXPECT_TRUE(g->HasMethod(m)) << m;
        if (r.FClasseExclusao == r.FClasseOutros) {
            wConfere(r.FPropriedadesExclusao);
        } else {
            std::unique_ptr<TevtPadraoQDR> x(TTabelaEventoseSocial::CriarGerador(r.FClasseExclusao, &wDono));
            for (const std::string& m : r.FMetodosExecExclusao) EXPECT_TRUE(x->HasMethod(m)) << m;
        }
    }
    std::string wLista;
    for (const std::string& c : wSemGerador) wLista += c + " ";
    std::printf("Tipos da geração manual ainda sem gerador: %s\n", wLista.c_str());
}

class GerarManualBanco : public TesteComBanco {
protected:
    void SetUp() override {
        TesteComBanco::SetUp();
        Executar("update TEMPRESAS set BDSITUACAOESOCIAL = 1 where BDCODEMP = 1");
        TGeradorFalso::Execucoes = 0;
        TGeradorFalso::Gravar = false;
        TGeradorFalso::Vivos = 0;
    }
};

// A name the class lacks gives its finding and the other names are still copied; an owner
// other than the generation screen gets one generation pass; the generator is freed.
TEST_F(GerarManualBanco, PropriedadeInexistenteEPassagemUnica) {
    if (Valor("select count(*) from TEMPRESAS where BDCODEMP = 1").AsInteger() == 0)
        Executar("insert into TEMPRESAS (BDCODEMP, BDSITUACAOESOCIAL) values (1, 1)");
    TTabelaEventoseSocial::TRegistroTemporario wTemp(taesS2500ProcTrab, &TGeradorFalso::Criar);
    TComponent wDono(nullptr);
    TInconsistencias_QDR wLista(nullptr);
    TGerarEvento g(&wDono);
    g.Evento = TEvento::S2500;
    g.CodigoEmpresa = 1;
    g.CodigoColaborador = 7;
    g.ChaveProcRT = 3;
    g.Inconsistencias = &wLista;
    TGeradorFalso::Gravar = true;
    g.GerarEvento();
    EXPECT_EQ(TGeradorFalso::Execucoes, 1);
    EXPECT_EQ(TGeradorFalso::Colaborador, 7);
    EXPECT_FALSE(TGeradorFalso::Somente);
    EXPECT_TRUE(g.GerouEventoBanco);
    EXPECT_EQ(TGeradorFalso::Vivos, 0);
    ASSERT_EQ(wLista.Count(), 1);
    EXPECT_EQ(wLista.getItemObjeto(0)->Caption(), "Propriedade ChaveProcRTNão existe ");
}

// The generation screen: a validation pass, then (findings outside production: no question)
// the generation pass.
TEST_F(GerarManualBanco, TelaValidaEDepoisGera) {
    if (Valor("select count(*) from TEMPRESAS where BDCODEMP = 1").AsInteger() == 0)
        Executar("insert into TEMPRESAS (BDCODEMP, BDSITUACAOESOCIAL) values (1, 1)");
    TTabelaEventoseSocial::TRegistroTemporario wTemp(taesS2500ProcTrab, &TGeradorFalso::Criar);
    TRespondedorRoteirizado wRespostas;
    TComponent wTela(nullptr);
    wTela.SetClassName("TfrProcessoGerarEventos");
    TInconsistencias_QDR wLista(nullptr);
    TGerarEvento g(&wTela);
    g.Evento = TEvento::S2500;
    g.CodigoEmpresa = 1;
    g.Inconsistencias = &wLista;
    g.GerarEvento();
    EXPECT_EQ(TGeradorFalso::Execucoes, 2);
    EXPECT_FALSE(TGeradorFalso::Somente);  // the last pass generates
    EXPECT_TRUE(wRespostas.Dialogos().empty());
}

TEST_F(GerarManualBanco, ChecagensAntesDaGeracao) {
    TTabelaEventoseSocial::TRegistroTemporario wTemp(taesS2500ProcTrab, &TGeradorFalso::Criar);
    TComponent wDono(nullptr);
    TInconsistencias_QDR wLista(nullptr);
    TGerarEvento g(&wDono);
    g.Evento = TEvento::S2500;
    g.CodigoEmpresa = 99;  // no such company: outside eSocial
    g.ChaveProcRT = 1;
    g.Inconsistencias = &wLista;
    g.GerouEventoBanco = true;
    g.GerarEvento();
    EXPECT_FALSE(g.GerouEventoBanco);
    EXPECT_EQ(TGeradorFalso::Execucoes, 0);
    ASSERT_GE(wLista.Count(), 1);
    EXPECT_EQ(wLista.getItemObjeto(wLista.Count() - 1)->Caption(),
              "Empresa: 99. Está inativa no eSocial, por favor verificar \"Cadastros\" -> \"Empresas\" -> aba "
              "\"Folha\" -> aba \"eSocial\" -> campo \"Situação\".");

    // S-2260 and S-3500 have no row: nothing is created and the results keep their values.
    TGerarEvento h(&wDono);
    h.Evento = TEvento::S3500;
    h.GerouEventoBanco = true;
    h.GerarEvento();
    EXPECT_TRUE(h.GerouEventoBanco);

    // The exclusion of a tax unit without a live stored S-1020 of that month: no event, no message.
    TRespondedorRoteirizado wRespostas;
    TGerarEvento s(&wDono);
    s.Evento = TEvento::S1020;
    s.Delete = true;
    s.CodigoEmpresa = 1;
    s.DataEvento = EncodeDate(2024, 1, 1);
    Executar("update TEMPRESAS set BDSITUACAOESOCIAL = 1 where BDCODEMP = 1");
    EXPECT_FALSE(s.BeforeGerarEvento() && Valor("select count(*) from TEMPRESAS where BDCODEMP = 1").AsInteger() > 0);
    EXPECT_TRUE(wRespostas.Dialogos().empty());
}
