// The events of workers without employment bond (S-2300 start, S-2306 contract change) on a
// real database: a director with dependants, an intern and a self-employed third party in both
// layouts against their golden documents, a third party that shares its code with a worker,
// the unchanged second run, the place of work without an allocation and the dependants'
// income tax.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ConstrutoresTrabalhador.h"
#include "DocumentosTeste.h"
#include "EsquemaeSocialTeste.h"
#include "GoldenTrabalhadorTeste.h"
#include "QDRPackagesComponents/uInconsistencias_QDR.h"
#include "SQLTeste.h"
#include "TerceiroTeste.h"
#include "TesteComContexto.h"
#include "uTabelaEventoseSocial.h"
#include "uevtAfastTempDorva.h"
#include "uevtExclusaoDorva.h"
#include "uevtTSVInicioDorva.h"

namespace {

// This folder, absolute: the binary may run from any folder.
std::string PastaTeste() {
    return (std::filesystem::path(DORVA_BANCO_DIR).parent_path() / "tests" / "s2300").string();
}

int Contar(const std::string& prSQL, const std::vector<Variant>& prValores = {}) {
    TSQLMGRPool q;
    q->CommandTextParams(prSQL, prValores, eaNone);
    return q->FN("N").AsInteger();
}

// Third party prCodigo's dependants as of February 2024: a child whose CPF is one digit
// repeated, an incapacitated dependant of type 99 with its description, and a child whose
// dependency ended in the start's month (not sent).
void DependentesTerceiro(int prCodigo) {
    ExecutarSQL(
        "insert into KRH_TTIPO_DEP_ESOCIAL (BDCODTIPODEP, BDCODESOCIAL, BDDESCRICAO) values (9, 99, 'AGREGADO')");
    ExecutarSQL(
        "insert into KRH_BASE_TTERC_TDEP_REF (BDCODTER, BDCODDPNTERC, BDREFDPN, BDPARENESCODPNTERC, BDNOMEDPNTERC, "
        "BDDATANASCDPNTERC, BDCPFDPNTERC, BDDESCRDEPTERC, BDINVALIDODPNTERC, BDDATABAUXADPNTERC) values (?, 1, 202401, "
        "1, 'MARIA FILHA', '2015-05-05', '111.111.111-11', null, 'FALSE', null)",
        {Variant(prCodigo)});
    ExecutarSQL(
        "insert into KRH_BASE_TTERC_TDEP_REF (BDCODTER, BDCODDPNTERC, BDREFDPN, BDPARENESCODPNTERC, BDNOMEDPNTERC, "
        "BDDATANASCDPNTERC, BDCPFDPNTERC, BDDESCRDEPTERC, BDINVALIDODPNTERC, BDDATABAUXADPNTERC) values (?, 2, 202401, "
        "9, 'JOSÉ AGREGADO', '1950-01-01', '390.533.447-05', 'AVÔ SOB GUARDA', 'TRUE', null)",
        {Variant(prCodigo)});
    ExecutarSQL(
        "insert into KRH_BASE_TTERC_TDEP_REF (BDCODTER, BDCODDPNTERC, BDREFDPN, BDPARENESCODPNTERC, BDNOMEDPNTERC, "
        "BDDATANASCDPNTERC, BDCPFDPNTERC, BDDESCRDEPTERC, BDINVALIDODPNTERC, BDDATABAUXADPNTERC) values (?, 3, 202401, "
        "1, 'ANA EX-DEPENDENTE', '2001-01-01', null, null, 'FALSE', '2024-02-05')",
        {Variant(prCodigo)});
}

// Third party prCodigo, category 731, with one service to company 1 on 2024-02-10.
void TerceiroComServico(int prCodigo) {
    Terceiro(prCodigo).Nome("JOAO AUTONOMO").Matricula("").Categoria(731, 202401).Criar();
    ExecutarSQL(
        "update TTERCEIRO set BDSEXOTER = 1, BDCORTER = 1, BDESTCIVTER = 0, BDGRAUINSTTER = 7, BDDATANASCTER = "
        "'1980-04-02', BDENDTER = 'DAS PALMEIRAS', BDNUMTER = '12', BDBAITER = 'CENTRO', BDCEPTER = '01001-000', "
        "BDCODCID = 1, BDNATOCUPTER = 1, BDDESCSERVTER = 'CONSULTOR' where BDCODTER = ?",
        {Variant(prCodigo)});
    ExecutarSQL("update TTERCEIRO_RH set BDCODCBO = 252105 where BDCODTER = ?", {Variant(prCodigo)});
    ExecutarSQL(
        "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDREFSERV, BDDATASERV) values (1, ?, 1, "
        "202402, '2024-02-10')",
        {Variant(prCodigo)});
}

// Worker prColaborador's internship from its admission to 2024-12-20, at a school with a
// CNPJ or at one known by its address only, with an integration agent and a supervisor.
void Estagio(int prColaborador, bool prEscolaComCnpj) {
    ExecutarSQL(
        "insert into KRH_BASE_TINST_ESTAGIO (BDCODINST, BDNOMINST, BDCNPJINSTEST, BDLOGRINSTEST, BDENDINSTEST, "
        "BDNUMINSTEST, BDBAIINSTEST, BDCEPINSTEST, BDCODCID) values (1, 'ESCOLA TÉCNICA', ?, 'RUA', 'DA ESCOLA', "
        "'300', 'CENTRO', '01002-000', 1)",
        {prEscolaComCnpj ? Variant("03.774.819/0001-02") : Variant::Null()});
    ExecutarSQL(
        "insert into KRH_BASE_TAGENTE_ESTAGIO (BDCODAGENTE, BDNOMEAGENTEEST, BDCNPJAGENTEEST, BDLOGRAGENTEEST, "
        "BDNUMAGENTEEST, BDCEPAGENTEEST, BDUFAGE) values (1, 'CENTRO DE INTEGRAÇÃO', '61.600.839/0001-55', "
        "'AV. PAULISTA', '1000', '01310-100', 'SP')");
    ExecutarSQL(
        "insert into KRH_EMP_TCOLCON_ESTAGIO (BDCODEMP, BDCODCOL, BDCODEST, BDDATAINIEST, BDNATEST, BDNIVELEST, "
        "BDAREATUEST, BDAPOLICEEST, BDDATATERMEST, BDCODINST, BDCODAGENTE, BDCPFCOORDEST, BDNOMCOORDEST) values "
        "(1, ?, 1, '2024-02-01', 1, 3, 'ADMINISTRAÇÃO', 'AP-123', '2024-12-20', 1, 1, '390.533.447-05', "
        "'MARTA SUPERVISORA')",
        {Variant(prColaborador)});
}

// The persons of the golden cases, each the only one of its database.
enum class TPessoa {
    Diretor721,
    Estagiario901,
    Estagiario901SemCnpj,
    Dirigente401,
    Mandato304,
    Cedido410,
    Terceiro731,
    Terceiro731Dependentes
};

// The origin of worker 1 (a union director, an elected official, an assigned worker).
void Origem(int prCategoria, int prRegTrab, int prRegPrev) {
    ExecutarSQL(
        "update KRH_EMP_TCOLCON_PARTIDA set BDCATEGESOCIALDIRSIND = ?, BDCNPJDIRSIND = '33.000.167/0001-01', "
        "BDDATAADMDIRSIND = '2015-03-02', BDMATRICULADIRSIND = 'ORIG-77', BDREGTRABDIRSIND = ?, BDREGPREVDIRSIND = "
        "?, BDNATOCUPDIRSIND = 1, BDREMCAREFETDIRSIND = 1 where BDCODEMP = 1 and BDCODCOL = 1",
        {Variant(prCategoria), prRegTrab < 0 ? Variant::Null() : Variant(prRegTrab),
         prRegPrev < 0 ? Variant::Null() : Variant(prRegPrev)});
}

struct TCaso {
    const char* Nome;  // golden file prefix
    TPessoa Pessoa;
    TTipoArquivoeSocial Tipo;
};

const TCaso cCasos[] = {
    {"S2300_721", TPessoa::Diretor721, taesS2300TSVInicio},
    {"S2306_721", TPessoa::Diretor721, taesS2306TSVAltContr},
    {"S2300_901", TPessoa::Estagiario901, taesS2300TSVInicio},
    {"S2300_901_sem_cnpj", TPessoa::Estagiario901SemCnpj, taesS2300TSVInicio},
    {"S2306_901", TPessoa::Estagiario901, taesS2306TSVAltContr},
    {"S2300_401", TPessoa::Dirigente401, taesS2300TSVInicio},
    {"S2306_401", TPessoa::Dirigente401, taesS2306TSVAltContr},
    {"S2300_304", TPessoa::Mandato304, taesS2300TSVInicio},
    {"S2306_304", TPessoa::Mandato304, taesS2306TSVAltContr},
    {"S2300_410", TPessoa::Cedido410, taesS2300TSVInicio},
    {"S2306_410", TPessoa::Cedido410, taesS2306TSVAltContr},
    {"S2300_731", TPessoa::Terceiro731, taesS2300TSVInicio},
    {"S2306_731", TPessoa::Terceiro731, taesS2306TSVAltContr},
    {"S2300_731_dependentes", TPessoa::Terceiro731Dependentes, taesS2300TSVInicio},
    {"S2306_731_dependentes", TPessoa::Terceiro731Dependentes, taesS2306TSVAltContr},
};

class SemVinculo : public TesteComContexto {
protected:
    void SetUp() override {
        TesteComContexto::SetUp();
        EmpresaAdmissaoTeste();
    }
    void TearDown() override {
        UsarLeiaute12(false);
        TesteComContexto::TearDown();
    }
    // Runs the kind for worker prColaborador or third party prTerceiro of company 1; prAjuste
    // sets what else the run asks (later changes, a daily change).
    void Rodar(TTipoArquivoeSocial prTipo, int prColaborador, int prTerceiro, TDateTime prData = 0,
               const std::function<void(TevtPadraoQDR&)>& prAjuste = {}) {
        std::unique_ptr<TevtPadraoQDR> g(prTipo == taesS2300TSVInicio ? TevtTSVInicioDorva::Criar(&FDono)
                                                                      : TevtTSVAltContratualDorva::Criar(&FDono));
        g->SetCodigoEmpresa(1);
        g->SetCodigoColaborador(prColaborador);
        g->SetCodigoTerceiro(prTerceiro);
        g->SetDataEvento(prData);
        if (prAjuste) prAjuste(*g);
        g->SetInconsistencia(&FLista);
        g->ExecuteColCon_Terc(false);
        g->SetInconsistencia(nullptr);
    }
    void Montar(TPessoa p) {
        switch (p) {
            case TPessoa::Diretor721:
                AdmissaoTeste(1, 1)
                    .Categoria(721)
                    .Nome("ANA DIRETORA")
                    .Dependente(1, "PEDRO FILHO", "", EncodeDate(2024, 2, 1))
                    .Criar();
                // The director works at the company's own establishment.
                ExecutarSQL(
                    "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODCENTRO, BDCODTPCC, "
                    "BDDATAENTRADA, BDORDEM) values (1, 1, 202402, 9, 9, '2024-02-01', 1)");
                break;
            case TPessoa::Dirigente401:
                AdmissaoTeste(1, 1).Categoria(401).Nome("CARLOS SINDICALISTA").Criar();
                Origem(721, -1, 1);
                break;
            case TPessoa::Mandato304:
                AdmissaoTeste(1, 1).Categoria(304).Nome("VEREADORA LIMA").Criar();
                ExecutarSQL("update KRH_FUNCOES_TFUC set BDCODCBO = 111250");
                Origem(101, 1, 1);
                break;
            case TPessoa::Cedido410:
                AdmissaoTeste(1, 1).Categoria(410).Nome("PAULO CEDIDO").Criar();
                Origem(101, 1, 2);
                break;
            case TPessoa::Estagiario901:
            case TPessoa::Estagiario901SemCnpj:
                AdmissaoTeste(1, 1).Categoria(901).Nome("LUCAS ESTAGIARIO").Criar();
                Estagio(1, p == TPessoa::Estagiario901);
                break;
            case TPessoa::Terceiro731:
                TerceiroComServico(7);
                break;
            case TPessoa::Terceiro731Dependentes:
                TerceiroComServico(7);
                DependentesTerceiro(7);
                break;
        }
    }
    void RodarCaso(const TCaso& c) {
        const bool wTerceiro = c.Pessoa == TPessoa::Terceiro731 || c.Pessoa == TPessoa::Terceiro731Dependentes;
        // The change: after the start, in its month (the start is the third party's first
        // service, or the worker's admission).
        const TDateTime wData = c.Tipo == taesS2300TSVInicio ? 0 : EncodeDate(2024, 2, 20);
        Rodar(c.Tipo, wTerceiro ? 0 : 1, wTerceiro ? 7 : 0, wData);
    }
    // A change the S-2306 carries: the job's name of a worker, the service of a third party.
    static void MudaCargo(const std::string& prNome) {
        ExecutarSQL("update KRH_FUNCOES_TFUC set BDDESCTFUC = ?", {Variant(prNome)});
        ExecutarSQL("update TTERCEIRO set BDDESCSERVTER = ?", {Variant(prNome)});
    }
    std::string Mensagens() {
        std::string w;
        for (int i = 0; i < FLista.Count(); ++i) w += FLista.Items(i)->Caption() + "\n";
        return w;
    }
    TComponent FDono{nullptr};
    TInconsistencias_QDR FLista{nullptr};
};

class GoldenSemVinculo : public SemVinculo, public testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(GoldenSemVinculo, DocumentoIgualAoGolden) {
    const TCaso& c = cCasos[std::get<0>(GetParam())];
    const bool wLeiaute12 = std::get<1>(GetParam());
    SCOPED_TRACE(c.Nome);
    UsarLeiaute12(wLeiaute12);
    Montar(c.Pessoa);
    RodarCaso(c);
    const auto d = DocumentosDoTipo(c.Tipo);
    ASSERT_EQ(d.size(), 1u) << Mensagens();
    EXPECT_EQ(ConferirGolden(PastaTeste(), std::string(c.Nome) + (wLeiaute12 ? "_1_2.xml" : "_1_3.xml"), d[0]), "");
    const TChecagemEsquemaeSocial wEsquema = ChecarEsquemaeSocial(DocumentosGravados());
    EXPECT_TRUE(wEsquema.Valido) << wEsquema.Saida;
    // A second run with nothing changed stores nothing.
    RodarCaso(c);
    EXPECT_EQ(DocumentosDoTipo(c.Tipo).size(), 1u) << Mensagens();
}

INSTANTIATE_TEST_SUITE_P(Casos, GoldenSemVinculo,
                         testing::Combine(testing::Range(0, static_cast<int>(std::size(cCasos))), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<int, bool>>& i) {
                             return std::string(cCasos[std::get<0>(i.param)].Nome) +
                                    (std::get<1>(i.param) ? "_1_2" : "_1_3");
                         });

// A third party and a worker with the same code: each event touches only its own rows.
TEST_F(SemVinculo, TerceiroEColaboradorDeMesmoCodigo) {
    AdmissaoTeste(1, 7).Categoria(721).Nome("ANA DIRETORA").Criar();
    TerceiroComServico(7);
    const std::string wDoColaborador =
        "select count(*) as N from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1 and BDCODCOL = 7 and "
        "coalesce(BDCODTER, 0) = 0 and BDCODTIPO = ?";
    const std::string wDoTerceiro =
        "select count(*) as N from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1 and BDCODTER = 7 and BDCODTIPO = ?";
    const Variant wS2300(static_cast<int>(taesS2300TSVInicio));
    Rodar(taesS2300TSVInicio, 7, 0);
    ASSERT_EQ(Contar(wDoColaborador, {wS2300}), 1) << Mensagens();
    const std::string wLinhaColaborador =
        "select count(*) as N from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1 and BDCODCOL = 7 and "
        "coalesce(BDCODTER, 0) = 0 and BDCODTIPO = ? and BDSTATUS = 0";
    Rodar(taesS2300TSVInicio, 0, 7);
    EXPECT_EQ(Contar(wDoTerceiro, {wS2300}), 1) << Mensagens();
    // The worker's row stays as it was: neither superseded nor linked.
    EXPECT_EQ(Contar(wDoColaborador, {wS2300}), 1);
    EXPECT_EQ(Contar(wLinhaColaborador, {wS2300}), 1);
    // Run again, each finds only its own row and stores nothing.
    Rodar(taesS2300TSVInicio, 0, 7);
    Rodar(taesS2300TSVInicio, 7, 0);
    EXPECT_EQ(Contar(wDoTerceiro, {wS2300}), 1);
    EXPECT_EQ(Contar(wDoColaborador, {wS2300}), 1);
    // The record of what was sent: one row for each.
    EXPECT_EQ(Contar("select count(*) as N from KRH_ESOCIAL_TCOLABORADOR where BDCODEMP = 1 and BDCODCOL = 7"), 2);
}

// A change waits for the person's own start to be integrated: the start of a worker with the
// third party's code says nothing of the third party's, and the other way round.
TEST_F(SemVinculo, AlteracaoEsperaOProprioInicio) {
    AdmissaoTeste(1, 7).Categoria(721).Criar();
    TerceiroComServico(7);
    Rodar(taesS2300TSVInicio, 7, 0);
    Rodar(taesS2300TSVInicio, 0, 7);
    ExecutarSQL(
        "update KRH_ESOCIAL_TARQUIVO set BDSTATUS = 2, BDRECIBO = '1.2.0000000000000000001' where BDCODTIPO = ? and "
        "coalesce(BDCODTER, 0) = 0",
        {Variant(static_cast<int>(taesS2300TSVInicio))});
    MudaCargo("CONSULTOR SENIOR");
    Rodar(taesS2306TSVAltContr, 0, 7, EncodeDate(2024, 2, 20));
    Rodar(taesS2306TSVAltContr, 7, 0, EncodeDate(2024, 2, 20));
    const std::string wSituacao =
        "select max(BDSTATUS) as N from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ? and coalesce(BDCODTER, 0) = ?";
    const Variant wS2306(static_cast<int>(taesS2306TSVAltContr));
    EXPECT_EQ(Contar(wSituacao, {wS2306, Variant(7)}), 9) << Mensagens();
    EXPECT_EQ(Contar(wSituacao, {wS2306, Variant(0)}), 0) << Mensagens();
}

// A company run commits each director's start while the next one's is read and stored: one
// refused mid-run ends the run naming it, the next one's, written beside it, is undone with it,
// and a new run stores the rest.
TEST_F(SemVinculo, CommitRecusadoNoMeioDaRodadaEncerraARodadaNomeandoOEvento) {
    for (int c = 1; c <= 5; ++c) {
        AdmissaoTeste(1, c).Categoria(721).Nome("TRABALHADOR " + std::to_string(c)).Criar();
        ExecutarSQL(
            "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA, "
            "BDORDEM) values (1, ?, 202402, 9, 9, '2024-02-01', 1)",
            {Variant(c)});
    }
    ConfereRecusaNaRodadaDeCinco(static_cast<int>(taesS2300TSVInicio), "S-2300", [this](std::string& prFalha) {
        std::unique_ptr<TevtPadraoQDR> g(TevtTSVInicioDorva::Criar(&FDono));
        g->SetCodigoEmpresa(1);
        g->SetInconsistencia(&FLista);
        prFalha = FalhaDaRodada([&g] { g->ExecuteColCon_Terc(false); });
        return g->QtdEventosGravados();
    });
}

// The director's dependants are recorded as sent by the start, not by the change.
TEST_F(SemVinculo, DependentesRegistradosSoNoInicio) {
    AdmissaoTeste(1, 1)
        .Categoria(721)
        .Dependente(1, "PEDRO FILHO", "", EncodeDate(2024, 2, 1))
        .Dependente(2, "JULIA FILHA", "", EncodeDate(2024, 2, 1))
        .Criar();
    Rodar(taesS2300TSVInicio, 1, 0);
    EXPECT_EQ(Contar("select count(*) as N from KRH_ESOCIAL_TDEPENDENTE where BDCODEMP = 1 and BDCODCOL = 1"), 2)
        << Mensagens();
    MudaCargo("DIRETORA GERAL");
    Rodar(taesS2306TSVAltContr, 1, 0, EncodeDate(2024, 2, 20));
    ASSERT_EQ(DocumentosDoTipo(taesS2306TSVAltContr).size(), 1u) << Mensagens();
    EXPECT_EQ(Contar("select count(*) as N from KRH_ESOCIAL_TDEPENDENTE where BDCODEMP = 1 and BDCODCOL = 1"), 2);
}

// A third party's start records the dependants it sent (those of its month), under the third
// party's code; its change records none.
TEST_F(SemVinculo, DependentesDoTerceiroRegistradosNoInicio) {
    TerceiroComServico(7);
    DependentesTerceiro(7);
    Rodar(taesS2300TSVInicio, 0, 7);
    ASSERT_EQ(DocumentosDoTipo(taesS2300TSVInicio).size(), 1u) << Mensagens();
    const std::string wRegistrados =
        "select count(*) as N from KRH_ESOCIAL_TDEPENDENTE where BDCODEMP = 1 and BDCODCOL = 7 and BDREFDPN = 202401";
    EXPECT_EQ(Contar(wRegistrados), 2);
    MudaCargo("CONSULTOR SENIOR");
    Rodar(taesS2306TSVAltContr, 0, 7, EncodeDate(2024, 2, 20));
    ASSERT_EQ(DocumentosDoTipo(taesS2306TSVAltContr).size(), 1u) << Mensagens();
    EXPECT_EQ(Contar("select count(*) as N from KRH_ESOCIAL_TDEPENDENTE where BDCODEMP = 1 and BDCODCOL = 7"), 2);
}

// A change regenerates the later changes only when asked to (AltPosteriores): the rows of
// its own date otherwise.
TEST_F(SemVinculo, AlteracoesPosteriores) {
    AdmissaoTeste(1, 1).Categoria(721).Criar();
    const TDateTime d1 = EncodeDate(2024, 2, 20), d2 = EncodeDate(2024, 3, 5);
    Rodar(taesS2306TSVAltContr, 1, 0, d1);
    MudaCargo("DIRETORA COMERCIAL");
    Rodar(taesS2306TSVAltContr, 1, 0, d2);
    ASSERT_EQ(DocumentosDoTipo(taesS2306TSVAltContr).size(), 2u) << Mensagens();
    // The rows stored after code N.
    const std::string wComNovoCargo =
        "select count(*) as N from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ? and BDCODIGO > ?";
    const Variant wTipo(static_cast<int>(taesS2306TSVAltContr));
    ExecutarSQL("update KRH_FUNCOES_TFUC set BDDESCTFUC = 'DIRETORA FINANCEIRA'");
    int wUltimo = Contar("select max(BDCODIGO) as N from KRH_ESOCIAL_TARQUIVO");
    Rodar(taesS2306TSVAltContr, 1, 0, d1);
    EXPECT_EQ(Contar(wComNovoCargo, {wTipo, Variant(wUltimo)}), 1) << Mensagens();
    ExecutarSQL("update KRH_FUNCOES_TFUC set BDDESCTFUC = 'DIRETORA GERAL'");
    wUltimo = Contar("select max(BDCODIGO) as N from KRH_ESOCIAL_TARQUIVO");
    Rodar(taesS2306TSVAltContr, 1, 0, d1, [](TevtPadraoQDR& g) { g.SetAltPosteriores(true); });
    EXPECT_EQ(Contar(wComNovoCargo, {wTipo, Variant(wUltimo)}), 2) << Mensagens();
    for (const std::string& x : DocumentosDoTipo(taesS2306TSVAltContr))
        if (x.find("DIRETORA GERAL") != std::string::npos) {
            EXPECT_TRUE(x.find("<dtAlteracao>2024-02-20</dtAlteracao>") != std::string::npos ||
                        x.find("<dtAlteracao>2024-03-05</dtAlteracao>") != std::string::npos)
                << x;
        }
}

// A change goes only when something it carries differs from the person's last start or change:
// the job, the pay, the service; not the name or the address, which it does not carry.
struct TCasoCarrega {
    const char* Nome;
    bool Terceiro;
    const char* Mudanca;  // applied after the start (empty: none)
    int Esperados;        // changes stored
    bool Regerando = false;
    bool DepoisOutraData = false;  // a second run on a later date, with nothing changed since
};
void PrintTo(const TCasoCarrega& c, std::ostream* o) {
    *o << c.Nome;
}

class AlteracaoCarrega : public SemVinculo, public testing::WithParamInterface<TCasoCarrega> {};

TEST_P(AlteracaoCarrega, SoQuandoMudaOQueLeva) {
    const TCasoCarrega& c = GetParam();
    const int wCol = c.Terceiro ? 0 : 1, wTer = c.Terceiro ? 7 : 0;
    if (c.Terceiro)
        TerceiroComServico(7);
    else
        AdmissaoTeste(1, 1).Categoria(721).Nome("ANA DIRETORA").Criar();
    Rodar(taesS2300TSVInicio, wCol, wTer);
    ASSERT_EQ(DocumentosDoTipo(taesS2300TSVInicio).size(), 1u) << Mensagens();
    if (*c.Mudanca) ExecutarSQL(c.Mudanca);
    Rodar(taesS2306TSVAltContr, wCol, wTer, EncodeDate(2024, 2, 20),
          [&c](TevtPadraoQDR& g) { g.SetRegerandoEvento(c.Regerando); });
    if (c.DepoisOutraData) Rodar(taesS2306TSVAltContr, wCol, wTer, EncodeDate(2024, 2, 26));
    const std::vector<std::string> d = DocumentosDoTipo(taesS2306TSVAltContr);
    EXPECT_EQ(d.size(), static_cast<size_t>(c.Esperados)) << Mensagens();
    const TChecagemEsquemaeSocial wEsquema = ChecarEsquemaeSocial(DocumentosGravados());
    EXPECT_TRUE(wEsquema.Valido) << wEsquema.Saida;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, AlteracaoCarrega,
    testing::Values(
        TCasoCarrega{"diretor_nada_mudou", false, "", 0},
        TCasoCarrega{"diretor_salario", false,
                     "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL) values (1, 1, "
                     "'2024-02-15', 8800)",
                     1},
        TCasoCarrega{"diretor_cargo", false, "update KRH_FUNCOES_TFUC set BDDESCTFUC = 'DIRETORA GERAL'", 1},
        TCasoCarrega{"diretor_so_nome", false, "update KRH_EMP_TCOLCON_CAD set BDNOMCOL = 'ANA DIRETORA SILVA'", 0},
        TCasoCarrega{"diretor_regerado", false, "", 1, true},
        TCasoCarrega{"diretor_depois_nada_mais", false, "update KRH_FUNCOES_TFUC set BDDESCTFUC = 'DIRETORA GERAL'", 1,
                     false, true},
        TCasoCarrega{"terceiro_nada_mudou", true, "", 0},
        TCasoCarrega{"terceiro_servico", true, "update TTERCEIRO set BDDESCSERVTER = 'CONSULTOR SENIOR'", 1},
        TCasoCarrega{"terceiro_natureza", true, "update TTERCEIRO set BDNATOCUPTER = 2", 1},
        TCasoCarrega{"terceiro_so_endereco", true, "update TTERCEIRO set BDENDTER = 'DAS ACACIAS'", 0}),
    [](const testing::TestParamInfo<TCasoCarrega>& i) { return std::string(i.param.Nome); });

// The registration screens' fields whose change calls for the event (the dependants screen) or
// not (the worker's and the contributor's screens), each kind by its own list.
struct TCasoCampo {
    TTipoArquivoeSocial Tipo;
    const char* Tela;
    const char* Campo;
    bool Listado;
    bool NaoGera;  // which list: the fields that make no event, or those that do
};

TEST(CamposSemVinculo, CadaEventoComSuaLista) {
    const TCasoCampo cCasos[] = {
        {taesS2300TSVInicio, "TfrCadColaboradores", "edDATABAIXACOL", true, true},
        {taesS2300TSVInicio, "TfrCadContribuintes", "edCODCENTRO", true, true},
        {taesS2300TSVInicio, "TfrCadColaboradores", "cbVINCEMPCOL", false, true},
        {taesS2300TSVInicio, "TfrCadColaboradores", "edNOMCOL", false, true},
        {taesS2300TSVInicio, "TfrCadDependentesCol", "ckDEPIRDPN", true, false},
        {taesS2300TSVInicio, "TfrCadDependentesCol", "edDESCRDEPDPN", false, false},
        {taesS2306TSVAltContr, "TfrCadColaboradores", "edNOMCOL", true, true},
        {taesS2306TSVAltContr, "TfrCadContribuintes", "edENDCOL", true, true},
        {taesS2306TSVAltContr, "TfrCadColaboradores", "edDATABAIXACOL", true, true},
        {taesS2306TSVAltContr, "TfrCadColaboradores", "cbTIPOCOL", false, true},
    };
    for (const TCasoCampo& c : cCasos) {
        TComponent wTela(nullptr);
        wTela.SetClassName(c.Tela);
        std::unique_ptr<TevtPadraoQDR> g(c.Tipo == taesS2300TSVInicio ? TevtTSVInicioDorva::Criar(&wTela)
                                                                      : TevtTSVAltContratualDorva::Criar(&wTela));
        TStringList* wGeram = g->ListaCamposDevemGerarEventos();
        TStringList* l = c.NaoGera ? g->ListaCamposNAODevemGerarEventos() : wGeram;
        EXPECT_EQ(l->IndexOf(c.Campo) >= 0, c.Listado) << c.Tela << " " << c.Campo << " " << static_cast<int>(c.Tipo);
    }
}

// The findings' texts of a person without bond: one who is not an intern is a contributor in
// the title and the description; the employee's word "funcionário" becomes "colaborador".
class TextosSemVinculo : public TevtTSVInicioDorva {
public:
    using TevtTSVInicioDorva::TevtTSVInicioDorva;
    void Pessoa(int prCategoria) {
        FPessoa.Codigo = 7;
        FPessoa.Nome = "RENATA";
        FPessoa.Categoria = prCategoria;
    }
};

TEST(TextosSemVinculo, TituloEDescricaoDoAchado) {
    const struct {
        const char* Id;
        int Categoria;
        const char* Titulo;
        const char* Complemento;
        const char* Tran;
    } cCasos[] = {
        {"diretor", 721, "Contribuinte sem CPF", "CPF do contribuinte inválido. Contribuinte: 7 - RENATA",
         "CPF do colaborador inválido. Colaborador: 7 - RENATA"},
        {"estagiario_901", 901, "Colaborador sem CPF", "CPF do colaborador inválido. Colaborador: 7 - RENATA",
         "CPF do colaborador inválido. Colaborador: 7 - RENATA"},
        {"estagiario_903", 903, "Colaborador sem CPF", "CPF do colaborador inválido. Colaborador: 7 - RENATA",
         "CPF do colaborador inválido. Colaborador: 7 - RENATA"},
        {"contribuinte_701", 701, "Contribuinte sem CPF", "CPF do contribuinte inválido. Contribuinte: 7 - RENATA",
         "CPF do colaborador inválido. Colaborador: 7 - RENATA"},
    };
    for (const auto& c : cCasos) {
        SCOPED_TRACE(c.Id);
        TextosSemVinculo g(nullptr);
        g.Pessoa(c.Categoria);
        EXPECT_EQ(g.AjustaTituloInconformidade("Colaborador sem CPF"), c.Titulo);
        EXPECT_EQ(g.ComplementoInconformidade("CPF do colaborador inválido."), c.Complemento);
        EXPECT_EQ(g.GetStrTran("CPF do funcionário inválido."), c.Tran);
        TInconsistencias_QDR wLista(nullptr);
        g.SetInconsistencia(&wLista);
        g.pValidaDpns();
        EXPECT_EQ(wLista.Count(), 0);
    }
}

// The start's field lists whole: on the worker's and the contributor's screens the fields whose
// change makes no start, on the dependants' screen those that make one.
TEST(CamposSemVinculo, ListasDoInicioInteiras) {
    // The lists as space-separated names.
    const auto Nomes = [](const std::string& prNomes) {
        std::set<std::string> w;
        std::istringstream e(prNomes);
        for (std::string n; e >> n;) w.insert(n);
        return w;
    };
    const std::set<std::string> cNaoGeram = Nomes(
        "edDATABAIXACOL edDATAPAGBAIXACOL dtDATACADCOL edRESERVISTACOL cbCABELOSCOL cbOLHOSCOL edPESOCOL "
        "edALTURACOL ckSINAISCOL edCODCIDNASCCONJ edNOMCONJCOL dtDATANASCCONJCOL edPERCADISAL ckCONTSINDICAL "
        "edCODCOLPONTO edLIVROREGCOL edCTAFGTSCOL cbTIPOSANGUECOL edCODEMP edCARTAOSALCOL edCODAG "
        "edCTADEPCOL edDIGCTADEPCOL cbMODOPAGTOCOL edCODBAN cbTIPOCTACOL ckCALCADIANTACOL ckCALCDSRHECOL "
        "ckCALCVALREFCOL ckCALCVALTRANSCOL edCARTAOVA edCARTAOVR edCARTAOVT edCODCOL edCONTRCOL "
        "edNRODEPSALFAMCOL edNRODEPIRCOL edEMAILCOL edEMAIL2COL edCODCIDNASC dtDATAADICCOL edDTAPOSENT "
        "cbCODCLE ckNATURALIZADOCOL ckCASADOBR ckFILHOSBR edPORTNAT edDATANATURALIZACAO edNIF cbCODREND "
        "ckDISPNIF ckDISPPAISNIF edPISCOL edRGCOL dtDATAEMIPISCOL dtDATAEMIRGCOL edORGEMIRGCOL edCTPSCOL "
        "cbCODUF edSERIECTPSCOL edDSERIECTPSCOL dtDATAEMICTPSCOL edTITELEICOL edZONAELEICOL edSECAOELEICOL "
        "edCNHCOL edCATCNHCOL edDATAEMICNH dtVENCCNHCOL edDTPRIMCNH edSUS cbTIPOCERTCIVILCOL "
        "edTERMOCERTCIVILCOL edDATACERTCIVILCOL edCARTORIOCERTCIVILCOL edLIVROCERTCIVILCOL "
        "edFOLHACERTCIVILCOL edCODCIDCERTCIVIL edNUMRICCOL edDATAEMIRICCOL edORGAORICCOL edREGPROF "
        "edDATAEMIOCCOL edDATAVALOCCOL edORGAOOCCOL edCODCENTRO");
    const std::set<std::string> cGeramDependente = Nomes(
        "edNOMEDPN dtDATANASCDPN edCPFDPN ckINVALIDODPN cbPARENESCODPN dtDATAENTREDPN dtDATABAUXADPN "
        "ckSALFAMDPN ckDEPIRDPN edREFIRDPN");
    const auto Conjunto = [](TStringList* l) {
        std::set<std::string> w;
        for (int i = 0; i < l->Count(); ++i) w.insert(l->Strings(i));
        return w;
    };
    for (const char* t : {"TfrCadColaboradores", "TfrCadContribuintes", "TfrCadDependentesCol"}) {
        SCOPED_TRACE(t);
        TComponent wTela(nullptr);
        wTela.SetClassName(t);
        std::unique_ptr<TevtPadraoQDR> g(TevtTSVInicioDorva::Criar(&wTela));
        const bool wDependente = std::string(t) == "TfrCadDependentesCol";
        // The lists are made on the first ask for the fields that generate.
        const std::set<std::string> wGeram = Conjunto(g->ListaCamposDevemGerarEventos());
        EXPECT_EQ(Conjunto(g->ListaCamposNAODevemGerarEventos()), wDependente ? std::set<std::string>{} : cNaoGeram);
        EXPECT_EQ(wGeram, wDependente ? cGeramDependente : std::set<std::string>{});
    }
}

// A change on the start day, or before the non-periodic start, does not go.
TEST_F(SemVinculo, AlteracaoNoDiaDoInicioNaoVai) {
    AdmissaoTeste(1, 1).Categoria(721).Criar();
    TerceiroComServico(7);
    Rodar(taesS2306TSVAltContr, 1, 0, EncodeDate(2024, 2, 1));
    Rodar(taesS2306TSVAltContr, 0, 7, EncodeDate(2024, 2, 10));
    Rodar(taesS2306TSVAltContr, 1, 0, EncodeDate(2017, 2, 10));
    EXPECT_EQ(DocumentosDoTipo(taesS2306TSVAltContr).size(), 0u);
}

// An intern without an internship record, or without its expected end, is not sent: an
// error finding says what is missing.
TEST_F(SemVinculo, EstagiarioSemEstagioNaoVai) {
    AdmissaoTeste(1, 1).Categoria(901).Criar();
    Rodar(taesS2300TSVInicio, 1, 0);
    EXPECT_EQ(DocumentosDoTipo(taesS2300TSVInicio).size(), 0u);
    EXPECT_NE(Mensagens().find("falta o cadastro do estágio"), std::string::npos) << Mensagens();
    // An intern is a worker of the company in the findings, not a contributor.
    EXPECT_NE(Mensagens().find(" Colaborador: 1 - "), std::string::npos) << Mensagens();
    EXPECT_EQ(Mensagens().find("Contribuinte"), std::string::npos) << Mensagens();
    Estagio(1, true);
    ExecutarSQL("update KRH_EMP_TCOLCON_ESTAGIO set BDDATATERMEST = null");
    FLista.Clear();
    Rodar(taesS2300TSVInicio, 1, 0);
    EXPECT_EQ(DocumentosDoTipo(taesS2300TSVInicio).size(), 0u);
    EXPECT_NE(Mensagens().find("data prevista para o término do estágio"), std::string::npos) << Mensagens();
}

// Rule 98: a director (721) with a term end (the termination's, else the contributor documents')
// and no reason for it in the contributor documents gets one finding, stored under the end of
// the activity (S-2399) by company and worker, on the contributor registration screen; a reason,
// no end or another category gives none. The termination's own reason is not the director's.
TEST_F(SemVinculo, DiretorSemMotivoDoTermino) {
    struct TCaso {
        const char* Id;
        int Categoria;
        bool Baixa;             // the documents' term end 2024-03-31
        const char* Motivo;     // the documents' reason (nullptr: none)
        bool MotivoNaRescisao;  // a termination on 2024-03-31 with a reason of its own
        int Achados;
    };
    const TCaso cCasos[] = {
        {"sem_motivo", 721, true, nullptr, false, 1},
        {"motivo_zero", 721, true, "00", false, 1},
        {"motivo_so_na_rescisao", 721, true, nullptr, true, 1},
        {"rescisao_sem_documentos", 721, false, nullptr, true, 1},
        {"com_motivo", 721, true, "01", false, 0},
        {"sem_termino", 721, false, nullptr, false, 0},
        {"categoria_722", 722, true, nullptr, false, 0},
    };
    const std::string wAchados =
        "select count(*) as N from KRH_ESOCIAL_INCONFORMIDADES where BDEVENTO = ? and BDNUMEROINC = 98 and "
        "BDCODEMP = 1 and BDCOLCON = ? and BDCHAVECAD = ? and BDCADASTRO = ?";
    ExecutarSQL("insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCRICAO, BDCODMOTESRESC) values (5, 'TÉRMINO', 7)");
    int wCol = 0;
    for (const TCaso& c : cCasos) {
        SCOPED_TRACE(c.Id);
        ++wCol;
        AdmissaoTeste(1, wCol).Categoria(c.Categoria).Criar();
        if (c.MotivoNaRescisao)
            ExecutarSQL(
                "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDCODPRES) values (1, ?, "
                "'2024-03-31', 5)",
                {Variant(wCol)});
        ExecutarSQL(
            "update or insert into KRH_EMP_TCON_DOC (BDCODEMP, BDCODCOL, BDDATABAIXACOL, BDCODMOTBAIXA) values (1, ?, "
            "?, ?) matching (BDCODEMP, BDCODCOL)",
            {Variant(wCol), c.Baixa ? Variant::FromDate(EncodeDate(2024, 3, 31)) : Variant::Null(),
             c.Motivo != nullptr ? Variant(c.Motivo) : Variant::Null()});
        Rodar(taesS2300TSVInicio, wCol, 0);
        EXPECT_EQ(Contar(wAchados, {Variant(static_cast<int>(taesS2399TSVTermino)), Variant(wCol),
                                    Variant("1." + std::to_string(wCol)), Variant(cTelaContribuinte)}),
                  c.Achados)
            << Mensagens();
    }
    // "Onde" names the contributor registration, not the work-accident screen.
    EXPECT_EQ(Contar("select count(*) as N from KAUD_INTRANET_INCONFORMIDADE I join KAUD_ESOCIAL_TTELAS T on "
                     "T.BDTELA = I.BDCODTELA where I.BDCODINCONFINTER = 98 and T.BDCAMINHOTELA = 'Cadastros / "
                     "Contribuintes'"),
              1);
    // Once the reason is informed the finding is deleted.
    ExecutarSQL("update KRH_EMP_TCON_DOC set BDCODMOTBAIXA = '01' where BDCODCOL = 1");
    ExecutarSQL("update KRH_EMP_TCOLCON_CAD set BDNOMCOL = 'ANA DIRETORA SOUZA' where BDCODCOL = 1");
    Rodar(taesS2300TSVInicio, 1, 0);
    EXPECT_EQ(Contar(wAchados, {Variant(static_cast<int>(taesS2399TSVTermino)), Variant(1), Variant("1.1"),
                                Variant(cTelaContribuinte)}),
              0)
        << Mensagens();
}

// The start of a worker runs the worker's leaves, unless a start of the worker is already
// integrated.
TEST_F(SemVinculo, AfastamentosSoSemInicioIntegrado) {
    AdmissaoTeste(1, 1).Categoria(721).Criar();
    ExecutarSQL("insert into KRH_BASE_TPREPSIT_DIA (BDCODSIT, BDDATASTD, BDCODMOTESSIT) values (5, '2000-01-01', 1)");
    ExecutarSQL(
        "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISIT, BDCODSIT, BDDATAINISEFIP, BDDATAFIMSIT, "
        "BDCODEVTINICIO, BDCODEVTFIM) values (1, 1, '2024-03-04', 5, '2024-03-04', '2024-03-10', 0, 0)");
    TTabelaEventoseSocial::TRegistroTemporario wS2230(taesS2230AfastTemp, &TevtAfastTempDorva::Criar);
    Rodar(taesS2300TSVInicio, 1, 0);
    ASSERT_EQ(DocumentosDoTipo(taesS2300TSVInicio).size(), 1u) << Mensagens();
    EXPECT_EQ(DocumentosDoTipo(taesS2230AfastTemp).size(), 1u) << Mensagens();
    // The start is integrated; the leave's row is taken out, and the name changes: the new
    // start (a rectification) runs no leave.
    ExecutarSQL(
        "update KRH_ESOCIAL_TARQUIVO set BDSTATUS = 2, BDRECIBO = '1.2.0000000000000000001' where BDCODTIPO = ?",
        {Variant(static_cast<int>(taesS2300TSVInicio))});
    ExecutarSQL(
        "delete from KRH_ESOCIAL_TARQUIVO_XML where BDCODIGO in (select BDCODIGO from KRH_ESOCIAL_TARQUIVO "
        "where BDCODTIPO = ?)",
        {Variant(static_cast<int>(taesS2230AfastTemp))});
    ExecutarSQL("delete from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ?",
                {Variant(static_cast<int>(taesS2230AfastTemp))});
    ExecutarSQL("update KRH_EMP_TCOLCON_CAD set BDNOMCOL = 'ANA DIRETORA SOUZA' where BDCODCOL = 1");
    Rodar(taesS2300TSVInicio, 1, 0);
    EXPECT_EQ(DocumentosDoTipo(taesS2300TSVInicio).size(), 2u) << Mensagens();
    EXPECT_EQ(DocumentosDoTipo(taesS2230AfastTemp).size(), 0u) << Mensagens();
}

// A bonded employee has no start of a worker without bond.
TEST_F(SemVinculo, EmpregadoNaoGeraS2300) {
    AdmissaoTeste(1, 1).Categoria(101).Criar();
    Rodar(taesS2300TSVInicio, 1, 0);
    EXPECT_EQ(DocumentosDoTipo(taesS2300TSVInicio).size(), 0u);
}

// The text inside the first <prTag> of prXML (from prDesde on); empty when there is none.
std::string Trecho(const std::string& prXML, const std::string& prTag, size_t prDesde = 0) {
    const size_t i = prXML.find("<" + prTag + ">", prDesde);
    if (i == std::string::npos) return "";
    const size_t wInicio = i + prTag.size() + 2;
    const size_t f = prXML.find("</" + prTag + ">", wInicio);
    return f == std::string::npos ? "" : prXML.substr(wInicio, f - wInicio);
}

// The place of work of the start and of the change, for a director with or without a
// service-taker allocation and for a third party: without an allocation it is the company
// itself (its CAEPF when it has one), under its name of the event's month.
struct TCasoLocal {
    const char* Id;
    bool Terceiro;
    bool Lotacao;  // the director's allocation to the company's own cost centre
    bool Caepf;
    const char* TpInsc;
    const char* NrInsc;
};

const TCasoLocal cCasosLocal[] = {
    {"diretor_sem_lotacao", false, false, false, "1", "11230252000123"},
    {"diretor_sem_lotacao_caepf", false, false, true, "3", "12345678900123"},
    {"diretor_com_lotacao", false, true, false, "1", "11230252000123"},
    {"terceiro", true, false, false, "1", "11230252000123"},
    {"terceiro_caepf", true, false, true, "3", "12345678900123"},
};

void PrintTo(const TCasoLocal& prCaso, std::ostream* prSaida) {
    *prSaida << prCaso.Id;
}

class LocalDeTrabalho : public SemVinculo, public testing::WithParamInterface<TCasoLocal> {};

TEST_P(LocalDeTrabalho, SemLotacaoEAEmpresa) {
    const TCasoLocal& c = GetParam();
    // Renamed before the event's month: the name of that month is the one sent.
    ExecutarSQL(
        "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDAPEEMP, BDCODNATJUR, BDSITEMP) values (1, "
        "202301, 'EMPRESA UM RENOMEADA LTDA', 'EMPRESA UM', 2062, 'FALSE')");
    if (c.Caepf) ExecutarSQL("update TEMPRESAS set BDDOCAUXILIARCAEPF = '123.456.789/001-23' where BDCODEMP = 1");
    if (c.Terceiro) {
        TerceiroComServico(7);
    } else {
        AdmissaoTeste(1, 1).Categoria(721).Nome("ANA DIRETORA").Criar();
        if (c.Lotacao)
            ExecutarSQL(
                "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA, "
                "BDORDEM) values (1, 1, 202402, 9, 9, '2024-02-01', 1)");
    }
    Rodar(taesS2300TSVInicio, c.Terceiro ? 0 : 1, c.Terceiro ? 7 : 0);
    MudaCargo("CARGO NOVO");
    Rodar(taesS2306TSVAltContr, c.Terceiro ? 0 : 1, c.Terceiro ? 7 : 0, EncodeDate(2024, 2, 20));
    for (const TTipoArquivoeSocial t : {taesS2300TSVInicio, taesS2306TSVAltContr}) {
        const auto d = DocumentosDoTipo(t);
        ASSERT_EQ(d.size(), 1u) << Mensagens();
        const std::string wLocal = Trecho(d[0], "localTrabGeral");
        ASSERT_FALSE(wLocal.empty()) << d[0];
        EXPECT_EQ(Trecho(wLocal, "tpInsc"), c.TpInsc);
        EXPECT_EQ(Trecho(wLocal, "nrInsc"), c.NrInsc);
        EXPECT_EQ(Trecho(wLocal, "descComp"), "EMPRESA UM RENOMEADA LTDA");
    }
    const TChecagemEsquemaeSocial wEsquema = ChecarEsquemaeSocial(DocumentosGravados());
    EXPECT_TRUE(wEsquema.Valido) << wEsquema.Saida;
}

INSTANTIATE_TEST_SUITE_P(Casos, LocalDeTrabalho, testing::ValuesIn(cCasosLocal),
                         [](const testing::TestParamInfo<TCasoLocal>& i) { return std::string(i.param.Id); });

// depIRRF of a director's dependants in the start (February 2024; the company's non-periodic
// start is March 2018): an income-tax dependant of a type that counts, whose income-tax month
// is none or from that start on; a child over 21 only with an income-tax month from the
// event's on, unless incapacitated. One case per term of the rule.
TEST_F(SemVinculo, DependenteDeIRDoDiretor) {
    ExecutarSQL("insert into KRH_TTIPO_DEP_ESOCIAL (BDCODTIPODEP, BDCODESOCIAL, BDDESCRICAO) values (2, 1, 'CONJUGE')");
    ExecutarSQL("insert into KRH_TTIPO_DEP_ESOCIAL (BDCODTIPODEP, BDCODESOCIAL, BDDESCRICAO) values (3, 12, 'EX')");
    ExecutarSQL(
        "insert into KRH_TTIPO_DEP_ESOCIAL (BDCODTIPODEP, BDCODESOCIAL, BDDESCRICAO) values (4, 99, 'AGREGADO')");
    struct TCaso {
        const char* Nome;  // nmDep, the case's id
        int Parentesco;    // 1 child (3), 2 spouse (1), 3 type 12, 4 type 99
        TDateTime Nascimento;
        bool IR;
        int RefIR;  // 0: none
        bool Invalido;
        TDateTime Baixa;  // 0: none
        const char* DepIRRF;
    };
    const TDateTime wCrianca = EncodeDate(2015, 6, 10), wAdulto = EncodeDate(1980, 1, 1);
    const TDateTime w21 = EncodeDate(2003, 2, 15), w22 = EncodeDate(2001, 6, 1);
    const TCaso cCasos[] = {
        {"FILHO DE IR", 1, wCrianca, true, 0, false, 0, "S"},
        {"FILHO SEM IR", 1, wCrianca, false, 0, false, 0, "N"},
        {"CONJUGE DE IR", 2, wAdulto, true, 0, false, 0, "S"},
        {"TIPO DOZE", 3, wAdulto, true, 0, false, 0, "N"},
        {"AGREGADO", 4, wAdulto, true, 0, false, 0, "N"},
        {"IR ANTES DA FASE", 1, wCrianca, true, 201801, false, 0, "N"},
        {"IR DESDE A FASE", 1, wCrianca, true, 201803, false, 0, "S"},
        {"FILHO DE VINTE E UM", 1, w21, true, 201901, false, 0, "S"},
        {"FILHO DE VINTE E DOIS", 1, w22, true, 202301, false, 0, "N"},
        {"FILHO DE VINTE E DOIS NO MES", 1, w22, true, 202402, false, 0, "S"},
        {"FILHO INVALIDO", 1, w22, true, 202301, true, 0, "S"},
        {"BAIXA DEPOIS DO MES", 1, wCrianca, true, 0, false, EncodeDate(2024, 5, 10), "S"},
    };
    AdmissaoTeste(1, 1).Categoria(721).Nome("ANA DIRETORA").Criar();
    int wCodigo = 0;
    for (const TCaso& c : cCasos) {
        ++wCodigo;
        ExecutarSQL(
            "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN, BDNOMEDPN, BDDATANASCDPN, BDCPFDPN, "
            "BDDATAENTREDPN, BDDATABAUXADPN, BDPARENESCODPN) values (1, 1, ?, ?, ?, ?, '2024-02-01', ?, ?)",
            {Variant(wCodigo), Variant(c.Nome), Variant::FromDate(c.Nascimento), Variant(CpfValido(100 + wCodigo)),
             c.Baixa > 0 ? Variant::FromDate(c.Baixa) : Variant::Null(), Variant(c.Parentesco)});
        ExecutarSQL(
            "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDDEPIRDPN, BDSALFAMDPN, "
            "BDREFIRDPN, BDINVALIDODPN) values (1, 1, ?, 202402, ?, 'FALSE', ?, ?)",
            {Variant(wCodigo), Variant(c.IR ? "TRUE" : "FALSE"), c.RefIR > 0 ? Variant(c.RefIR) : Variant::Null(),
             Variant(c.Invalido ? "TRUE" : "FALSE")});
    }
    Rodar(taesS2300TSVInicio, 1, 0);
    const auto d = DocumentosDoTipo(taesS2300TSVInicio);
    ASSERT_EQ(d.size(), 1u) << Mensagens();
    for (const TCaso& c : cCasos) {
        SCOPED_TRACE(c.Nome);
        const size_t i = d[0].find("<nmDep>" + std::string(c.Nome) + "</nmDep>");
        ASSERT_NE(i, std::string::npos) << d[0];
        EXPECT_EQ(Trecho(d[0], "depIRRF", i), c.DepIRRF);
    }
    const TChecagemEsquemaeSocial wEsquema = ChecarEsquemaeSocial(DocumentosGravados());
    EXPECT_TRUE(wEsquema.Valido) << wEsquema.Saida;
}

// The person's groups of the start, each from its registration data: the address in Brazil or
// abroad (an incomplete one stops the event with a finding naming the field), the immigrant's
// data, the social name, the disabilities, the contact and a leave in force when the company's
// non-periodic phase began.
struct TCasoGrupos {
    const char* Id;
    void (*Montar)();
    std::vector<std::string> Presentes, Ausentes;
    const char* Falta;  // the finding's text when the event is not sent (nullptr: it is)
};

void DiretoraPadrao() {
    AdmissaoTeste(1, 1).Categoria(721).Nome("ANA DIRETORA").Criar();
}

void Estrangeira() {
    AdmissaoTeste(1, 1).Categoria(721).Nome("ANA DIRETORA").Estrangeiro(63).Criar();
}

// A leave (reason 01) from prInicio to prFim (0: open) of a director admitted on 2017-06-01,
// before the company's non-periodic phase (2018-03-01).
void Afastada(TDateTime prInicio, TDateTime prFim) {
    AdmissaoTeste(1, 1).Categoria(721).Nome("ANA DIRETORA").Admissao(EncodeDate(2017, 6, 1)).Criar();
    ExecutarSQL("insert into KRH_BASE_TPREPSIT_DIA (BDCODSIT, BDDATASTD, BDCODMOTESSIT) values (5, '2000-01-01', 1)");
    ExecutarSQL(
        "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISIT, BDCODSIT, BDDATAINISEFIP, BDDATAFIMSIT, "
        "BDCODEVTINICIO, BDCODEVTFIM) values (1, 1, ?, 5, ?, ?, 0, 0)",
        {Variant::FromDate(prInicio), Variant::FromDate(prInicio),
         prFim > 0 ? Variant::FromDate(prFim) : Variant::Null()});
}

const TCasoGrupos cCasosGrupos[] = {
    {"completo",
     DiretoraPadrao,
     {"<brasil><tpLograd>", "<cep>01001000</cep>",
      "<contato><fonePrinc>1133334444</fonePrinc><emailPrinc>maria@exemplo.com.br</emailPrinc></contato>"},
     {"<exterior>", "<nmSoc>", "<trabImig>", "<infoDeficiencia>", "<afastamento>"},
     nullptr},
    {"sem_cep",
     [] {
         DiretoraPadrao();
         ExecutarSQL("update KRH_EMP_TCOLCON_CAD set BDCEPCOL = null");
     },
     {},
     {},
     "falta o CEP do endereço"},
    {"sem_logradouro",
     [] {
         DiretoraPadrao();
         ExecutarSQL("update KRH_EMP_TCOLCON_CAD set BDENDCOL = null");
     },
     {},
     {},
     "falta o logradouro do endereço"},
    {"sem_cidade",
     [] {
         DiretoraPadrao();
         ExecutarSQL("update KRH_EMP_TCOLCON_CAD set BDCODCID = null");
     },
     {},
     {},
     "falta a cidade do endereço"},
    {"terceiro",
     [] { TerceiroComServico(7); },
     {"<brasil>", "<dscLograd>DAS PALMEIRAS</dscLograd>"},
     {"<contato>", "<trabImig>"},
     nullptr},
    {"terceiro_sem_cep",
     [] {
         TerceiroComServico(7);
         ExecutarSQL("update TTERCEIRO set BDCEPTER = null");
     },
     {},
     {},
     "falta o CEP do endereço"},
    {"exterior",
     Estrangeira,
     {"<exterior><paisResid>063</paisResid><dscLograd>AV. DE MAYO</dscLograd>", "<nmCid>",
      "<trabImig><tmpResid>1</tmpResid><condIng>1</condIng></trabImig>", "<paisNac>063</paisNac>"},
     {"<brasil>"},
     nullptr},
    {"exterior_sem_cidade",
     [] {
         Estrangeira();
         ExecutarSQL("update KRH_EMP_TCOLCON_CAD set BDCODCID = null");
     },
     {},
     {},
     "falta a cidade do endereço no exterior"},
    {"imigrante_sem_condicao",
     [] {
         Estrangeira();
         ExecutarSQL("update KRH_EMP_TCOLCON_CAD set BDCONDICAOINGRESSO = null");
     },
     {},
     {},
     "falta a condição de ingresso do trabalhador imigrante"},
    {"imigrante_sem_tempo",
     [] {
         Estrangeira();
         ExecutarSQL("update KRH_EMP_TCOLCON_CAD set BDTEMPORESIDENCIA = null");
     },
     {},
     {},
     "falta o tempo de residência do trabalhador imigrante"},
    {"nome_social",
     [] {
         DiretoraPadrao();
         ExecutarSQL("update KRH_EMP_TCOLCON_FIS set BDGERARNMSOCIAL = 'TRUE', BDNMSOCIAL = 'ANA SOCIAL'");
     },
     {"<nmSoc>ANA SOCIAL</nmSoc>"},
     {},
     nullptr},
    {"nome_social_sem_enviar",
     [] {
         DiretoraPadrao();
         ExecutarSQL("update KRH_EMP_TCOLCON_FIS set BDNMSOCIAL = 'ANA SOCIAL'");
     },
     {},
     {"<nmSoc>"},
     nullptr},
    {"deficiencia",
     [] {
         DiretoraPadrao();
         ExecutarSQL(
             "update KRH_EMP_TCOLCON_FIS set BDDEFCOL = 'TRUE', BDDEFFIS = 'TRUE', BDOBSDEFFISCOL = 'CADEIRANTE'");
     },
     {"<infoDeficiencia><defFisica>S</defFisica><defVisual>N</defVisual><defAuditiva>N</defAuditiva><defMental>N"
      "</defMental><defIntelectual>N</defIntelectual><reabReadap>N</reabReadap><observacao>CADEIRANTE</observacao>"
      "</infoDeficiencia>"},
     {},
     nullptr},
    {"deficiencia_sem_marca",
     [] {
         DiretoraPadrao();
         ExecutarSQL("update KRH_EMP_TCOLCON_FIS set BDDEFFIS = 'TRUE'");
     },
     {},
     {"<infoDeficiencia>"},
     nullptr},
    {"contato_alternativo",
     [] {
         AdmissaoTeste(1, 1)
             .Categoria(721)
             .Telefones("11", "", "21", "98888-7777")
             .Emails("", "alt@exemplo.com.br")
             .Criar();
     },
     {"<contato><fonePrinc>21988887777</fonePrinc><emailPrinc>alt@exemplo.com.br</emailPrinc></contato>"},
     {},
     nullptr},
    {"telefone_curto",
     [] { AdmissaoTeste(1, 1).Categoria(721).Telefones("11", "1234", "", "").Criar(); },
     {},
     {},
     "o telefone do contato (DDD e número: 111234) deve ter de 8 a 13 dígitos"},
    {"email_sem_arroba",
     [] { AdmissaoTeste(1, 1).Categoria(721).Emails("maria.exemplo.com", "").Criar(); },
     {},
     {},
     "o e-mail do contato (maria.exemplo.com) deve ter de 6 a 60 caracteres, com @"},
    {"sem_contato",
     [] { AdmissaoTeste(1, 1).Categoria(721).Telefones("", "", "", "").Emails("", "").Criar(); },
     {},
     {"<contato>"},
     nullptr},
    {"afastada_no_inicio_da_fase",
     [] { Afastada(EncodeDate(2018, 1, 10), 0); },
     {"<cadIni>S</cadIni>", "<afastamento><dtIniAfast>2018-01-10</dtIniAfast><codMotAfast>01</codMotAfast>"},
     {},
     nullptr},
    {"afastamento_encerrado_antes_da_fase",
     [] { Afastada(EncodeDate(2017, 8, 1), EncodeDate(2017, 9, 1)); },
     {"<cadIni>S</cadIni>"},
     {"<afastamento>"},
     nullptr},
};

void PrintTo(const TCasoGrupos& prCaso, std::ostream* prSaida) {
    *prSaida << prCaso.Id;
}

class GruposDoInicio : public SemVinculo, public testing::WithParamInterface<std::tuple<TCasoGrupos, bool>> {};

TEST_P(GruposDoInicio, DoCadastro) {
    const TCasoGrupos& c = std::get<0>(GetParam());
    UsarLeiaute12(std::get<1>(GetParam()));
    c.Montar();
    const bool wTerceiro = std::string(c.Id).rfind("terceiro", 0) == 0;
    Rodar(taesS2300TSVInicio, wTerceiro ? 0 : 1, wTerceiro ? 7 : 0);
    const auto d = DocumentosDoTipo(taesS2300TSVInicio);
    if (c.Falta != nullptr) {
        EXPECT_EQ(d.size(), 0u);
        EXPECT_NE(Mensagens().find(c.Falta), std::string::npos) << Mensagens();
        EXPECT_NE(Mensagens().find(" Contribuinte: "), std::string::npos) << Mensagens();
        return;
    }
    ASSERT_EQ(d.size(), 1u) << Mensagens();
    for (const std::string& x : c.Presentes) EXPECT_NE(d[0].find(x), std::string::npos) << x << "\n" << d[0];
    for (const std::string& x : c.Ausentes) EXPECT_EQ(d[0].find(x), std::string::npos) << x << "\n" << d[0];
    const TChecagemEsquemaeSocial wEsquema = ChecarEsquemaeSocial(DocumentosGravados());
    EXPECT_TRUE(wEsquema.Valido) << wEsquema.Saida;
}

INSTANTIATE_TEST_SUITE_P(Casos, GruposDoInicio, testing::Combine(testing::ValuesIn(cCasosGrupos), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<TCasoGrupos, bool>>& i) {
                             return std::string(std::get<0>(i.param).Id) + (std::get<1>(i.param) ? "_1_2" : "_1_3");
                         });

// A change goes up to the termination day, not after it: the termination's date, or without
// one the contributor documents' term end.
TEST_F(SemVinculo, AlteracaoAteODiaDoTermino) {
    struct TCaso {
        const char* Id;
        bool Rescisao;  // the termination row (else only the documents' term end)
        TDateTime Data;
        size_t Documentos;
    };
    const TCaso cCasos[] = {
        {"vespera", true, EncodeDate(2024, 3, 30), 1},
        {"no_dia", true, EncodeDate(2024, 3, 31), 1},
        {"depois", true, EncodeDate(2024, 4, 1), 0},
        {"documentos_no_dia", false, EncodeDate(2024, 3, 31), 1},
        {"documentos_depois", false, EncodeDate(2024, 4, 1), 0},
    };
    int wCol = 0;
    for (const TCaso& c : cCasos) {
        SCOPED_TRACE(c.Id);
        ++wCol;
        AdmissaoTeste(1, wCol).Categoria(721).Criar();
        if (c.Rescisao)
            ExecutarSQL(
                "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO) values (1, ?, '2024-03-31')",
                {Variant(wCol)});
        else
            ExecutarSQL(
                "insert into KRH_EMP_TCON_DOC (BDCODEMP, BDCODCOL, BDDATABAIXACOL, BDCODMOTBAIXA) values (1, ?, "
                "'2024-03-31', '01')",
                {Variant(wCol)});
        Rodar(taesS2306TSVAltContr, wCol, 0, c.Data);
        EXPECT_EQ(Contar("select count(*) as N from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ? and BDCODCOL = ?",
                         {Variant(static_cast<int>(taesS2306TSVAltContr)), Variant(wCol)}),
                  static_cast<int>(c.Documentos))
            << Mensagens();
    }
    const TChecagemEsquemaeSocial wEsquema = ChecarEsquemaeSocial(DocumentosGravados());
    EXPECT_TRUE(wEsquema.Valido) << wEsquema.Saida;
}

// A daily change goes on the first day of its month (or on the start, in the start's month) and
// takes up the change of its month stored on another day instead of storing a second one.
TEST_F(SemVinculo, AlteracaoDiariaDoMes) {
    AdmissaoTeste(1, 1).Categoria(721).Criar();
    Rodar(taesS2306TSVAltContr, 1, 0, EncodeDate(2024, 3, 20));
    ASSERT_EQ(DocumentosDoTipo(taesS2306TSVAltContr).size(), 1u) << Mensagens();
    ExecutarSQL("update KRH_FUNCOES_TFUC set BDDESCTFUC = 'DIRETORA GERAL'");
    const auto wDiaria = [this](TDateTime prData) {
        Rodar(taesS2306TSVAltContr, 1, 0, prData, [](TevtPadraoQDR& g) { g.SetAltDiario(true); });
    };
    wDiaria(EncodeDate(2024, 3, 25));
    const std::string wVigentes =
        "select count(*) as N from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ? and BDREFARQ = 202403 and BDSTATUS not "
        "in (4, 5, 6, 7, 8, 11)";
    const Variant wS2306(static_cast<int>(taesS2306TSVAltContr));
    // The change of the 20th, regenerated with the new job, and the daily one of the 1st.
    EXPECT_EQ(Contar(wVigentes, {wS2306}), 2) << Mensagens();
    std::vector<std::string> wDatas;
    for (const std::string& x : DocumentosDoTipo(taesS2306TSVAltContr))
        if (x.find("DIRETORA GERAL") != std::string::npos) wDatas.push_back(Trecho(x, "dtAlteracao"));
    std::sort(wDatas.begin(), wDatas.end());
    EXPECT_EQ(wDatas, (std::vector<std::string>{"2024-03-01", "2024-03-20"}));
    // In the start's month a daily change would go on the start day, which the start carries.
    wDiaria(EncodeDate(2024, 2, 20));
    EXPECT_EQ(
        Contar("select count(*) as N from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ? and BDREFARQ = 202402", {wS2306}), 0)
        << Mensagens();
}

// The record of what a third party's start sent holds the month of the registration data sent,
// not the event's: a deleted registration row of that month picks the event.
TEST_F(SemVinculo, TerceiroRegistraOMesDoCadastro) {
    TerceiroComServico(7);
    ExecutarSQL("insert into TTERCEIRO_REF (BDCODTER, BDREFEMP, BDNOMETER) values (7, 202312, 'JOAO AUTONOMO')");
    Rodar(taesS2300TSVInicio, 0, 7);
    ASSERT_EQ(DocumentosDoTipo(taesS2300TSVInicio).size(), 1u) << Mensagens();
    EXPECT_EQ(Contar("select max(BDREFCOL) as N from KRH_ESOCIAL_TCOLABORADOR where BDCODEMP = 1 and BDCODCOL = 7"),
              202312);
}

// Excluding a director's integrated start excludes her integrated contract change with it (the
// change goes with the start it changes), each by an S-3000 that names her CPF.
TEST_F(SemVinculo, ExclusaoDoInicioLevaAAlteracao) {
    AdmissaoTeste(1, 1).Categoria(721).Nome("ANA DIRETORA").Criar();
    Rodar(taesS2300TSVInicio, 1, 0);
    ExecutarSQL(
        "update KRH_ESOCIAL_TARQUIVO set BDSTATUS = 2, BDRECIBO = '1.1.0000000000000000011' where BDCODTIPO = ?",
        {Variant(static_cast<int>(taesS2300TSVInicio))});
    MudaCargo("DIRETORA GERAL");
    Rodar(taesS2306TSVAltContr, 1, 0, EncodeDate(2024, 2, 20));
    ExecutarSQL(
        "update KRH_ESOCIAL_TARQUIVO set BDSTATUS = 2, BDRECIBO = '1.1.0000000000000000012' where BDCODTIPO = ?",
        {Variant(static_cast<int>(taesS2306TSVAltContr))});
    const auto wCodigo = [](TTipoArquivoeSocial prTipo) {
        return Contar("select max(BDCODIGO) as N from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ? and BDSTATUS = 2",
                      {Variant(static_cast<int>(prTipo))});
    };
    const int wInicio = wCodigo(taesS2300TSVInicio), wAlteracao = wCodigo(taesS2306TSVAltContr);
    ASSERT_GT(wInicio, 0) << Mensagens();
    ASSERT_GT(wAlteracao, 0) << Mensagens();
    std::unique_ptr<TevtPadraoQDR> g(TevtExclusaoDorva::Criar(&FDono));
    auto* e = static_cast<TevtExclusaoDorva*>(g.get());
    e->SetCodigoEmpresa(1);
    e->SetCodigoColaborador(1);
    e->SetCodigoEvento(wInicio);
    e->Execute(taesS2300TSVInicio);
    EXPECT_FALSE(e->TemNaoFeitos());
    for (const int c : {wInicio, wAlteracao})
        EXPECT_EQ(Contar("select count(*) as N from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ? and BDEVTEXCLUIDO = ?",
                         {Variant(static_cast<int>(taesS3000Exclusao)), Variant(c)}),
                  1)
            << "event " << c;
    const std::string wCpf = Trecho(DocumentosDoTipo(taesS2300TSVInicio)[0], "cpfTrab");
    for (const std::string& x : DocumentosDoTipo(taesS3000Exclusao))
        EXPECT_NE(x.find("<cpfTrab>" + wCpf + "</cpfTrab>"), std::string::npos) << x;
    const TChecagemEsquemaeSocial wEsquema = ChecarEsquemaeSocial(DocumentosGravados());
    EXPECT_TRUE(wEsquema.Valido) << wEsquema.Saida;
}

// A leave in force when the company's non-periodic phase began goes in the start, not again
// in a leave event of its own.
TEST_F(SemVinculo, AfastamentoAnteriorAFaseVaiNoInicio) {
    TTabelaEventoseSocial::TRegistroTemporario wS2230(taesS2230AfastTemp, &TevtAfastTempDorva::Criar);
    Afastada(EncodeDate(2018, 1, 10), 0);
    Rodar(taesS2300TSVInicio, 1, 0);
    const auto d = DocumentosDoTipo(taesS2300TSVInicio);
    ASSERT_EQ(d.size(), 1u) << Mensagens();
    EXPECT_EQ(Trecho(d[0], "dtIniAfast"), "2018-01-10") << d[0];
    EXPECT_EQ(DocumentosDoTipo(taesS2230AfastTemp).size(), 0u) << Mensagens();
}

}  // namespace
