// The end of a worker without employment bond (S-2399) on a real database: the director's
// termination in both layouts against its golden documents, a third party that shares its code
// with a worker, the unchanged second run, the mark of a termination without pay items, the
// S-1200 of the month before, never from an audit, and a third party named as his start named
// him.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ConstrutoresEventos.h"
#include "ConstrutoresTrabalhador.h"
#include "DocumentosTeste.h"
#include "EsquemaeSocialTeste.h"
#include "GoldenTrabalhadorTeste.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uInconsistencias_QDR.h"
#include "SQLTeste.h"
#include "TerceiroTeste.h"
#include "TesteComContexto.h"
#include "uGeracaoeSocial.h"
#include "uRegistroGeradoresSemVinculo.h"
#include "uevtTSVInicioDorva.h"
#include "uevtTSVTerminoDorva.h"

namespace {

std::string PastaTeste() {
    return (std::filesystem::path(DORVA_BANCO_DIR).parent_path() / "tests" / "s2300").string();
}

// The text inside the first <prTag> of prXML; empty when there is none.
std::string Trecho(const std::string& prXML, const std::string& prTag) {
    const size_t i = prXML.find("<" + prTag + ">");
    if (i == std::string::npos) return "";
    const size_t wInicio = i + prTag.size() + 2;
    const size_t f = prXML.find("</" + prTag + ">", wInicio);
    return f == std::string::npos ? "" : prXML.substr(wInicio, f - wInicio);
}

int Contar(const std::string& prSQL, const std::vector<Variant>& prValores = {}) {
    TSQLMGRPool q;
    q->CommandTextParams(prSQL, prValores, eaNone);
    return q->FN("N").AsInteger();
}

// The S-1200 follow-ups a run asked for, instead of running them.
class TTerminoTeste : public TevtTSVTerminoDorva {
public:
    using TevtTSVTerminoDorva::TevtTSVTerminoDorva;
    std::vector<int> Pedidos;

protected:
    void ExecutarS1200(int, int, TDateTime, int prRef) override { Pedidos.push_back(prRef); }
};

class TerminoSemVinculo : public TesteComContexto {
protected:
    void SetUp() override {
        TesteComContexto::SetUp();
        EmpresaAdmissaoTeste();
    }
    void TearDown() override {
        UsarLeiaute12(false);
        TesteComContexto::TearDown();
    }
    // Director prCodigo of company 1 terminated on prData, reason 01, alimony 3 (30% and 450.00),
    // with the normal payroll of that month.
    void Diretor(int prCodigo, TDateTime prData) {
        AdmissaoTeste(1, prCodigo).Categoria(721).Nome("ANA DIRETORA").Criar();
        ExecutarSQL("insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO) values (1, ?, ?)",
                    {Variant(prCodigo), Variant::FromDate(prData)});
        ExecutarSQL(
            "update or insert into KRH_EMP_TCON_DOC (BDCODEMP, BDCODCOL, BDDATABAIXACOL, BDCODMOTBAIXA, "
            "BDINDPENALIM, BDPERFGTSRESC, BDVALFGTSRESC) values (1, ?, ?, '1', 3, 30, 450) matching (BDCODEMP, "
            "BDCODCOL)",
            {Variant(prCodigo), Variant::FromDate(prData)});
        int a, m, d;
        DecodeDate(prData, a, m, d);
        ExecutarSQL("insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN) values (1, ?, ?)",
                    {Variant(prCodigo), Variant(a * 100 + m)});
    }
    // Runs the end of worker prColaborador or of third party prTerceiro (ended on prFim).
    std::vector<int> Rodar(int prColaborador, int prTerceiro, TDateTime prFim = 0, bool prAuditoria = false) {
        TTerminoTeste g(&FDono);
        g.SetCodigoEmpresa(1);
        g.SetCodigoColaborador(prColaborador);
        g.SetCodigoTerceiro(prTerceiro);
        g.SetDataTermino(prFim);
        g.SetProcessoAuditor(prAuditoria);
        g.SetInconsistencia(&FLista);
        g.ExecuteColCon_Terc(true);
        g.SetInconsistencia(nullptr);
        return g.Pedidos;
    }
    std::string Linhas() {
        TSQLMGRPool q;
        q->CommandText("select BDCODIGO, BDCODTIPO, BDCODCOL, BDCODTER, BDSTATUS from KRH_ESOCIAL_TARQUIVO", eaNone);
        std::string w;
        for (q->First(); !q->Eof(); q->Next())
            w += q->FN("BDCODIGO").AsString() + " " + q->FN("BDCODTIPO").AsString() + " " +
                 q->FN("BDCODCOL").AsString() + " " + q->FN("BDCODTER").AsString() + " " +
                 q->FN("BDSTATUS").AsString() + "\n";
        return w;
    }
    std::string Mensagens() {
        std::string w;
        for (int i = 0; i < FLista.Count(); ++i) w += FLista.Items(i)->Caption() + "\n";
        return w;
    }
    TComponent FDono{nullptr};
    TInconsistencias_QDR FLista{nullptr};
};

class GoldenTermino : public TerminoSemVinculo, public testing::WithParamInterface<bool> {};

TEST_P(GoldenTermino, DocumentoDoDiretor) {
    const bool wLeiaute12 = GetParam();
    UsarLeiaute12(wLeiaute12);
    Diretor(1, EncodeDate(2024, 3, 28));
    Rodar(1, 0);
    const auto d = DocumentosDoTipo(taesS2399TSVTermino);
    ASSERT_EQ(d.size(), 1u) << Mensagens();
    EXPECT_EQ(ConferirGolden(PastaTeste(), std::string("S2399_721") + (wLeiaute12 ? "_1_2.xml" : "_1_3.xml"), d[0]),
              "");
    const TChecagemEsquemaeSocial c = ChecarEsquemaeSocial(DocumentosGravados());
    EXPECT_TRUE(c.Valido) << c.Saida;
    // One row per termination, and a second run with nothing changed stores nothing.
    Rodar(1, 0);
    EXPECT_EQ(DocumentosDoTipo(taesS2399TSVTermino).size(), 1u) << Mensagens();
}

INSTANTIATE_TEST_SUITE_P(Leiautes, GoldenTermino, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& i) { return i.param ? "1_2" : "1_3"; });

// A termination without pay items is recorded under the month's mark, in its own unit of work.
TEST_F(TerminoSemVinculo, SemVerbasMarcaDoMes) {
    Diretor(1, EncodeDate(2024, 3, 28));
    Rodar(1, 0);
    ASSERT_EQ(DocumentosDoTipo(taesS2399TSVTermino).size(), 1u) << Mensagens();
    EXPECT_EQ(Contar("select count(*) as N from KRH_ESOCIAL_TDMDEVREMUN D join KRH_ESOCIAL_TARQUIVO A on "
                     "A.BDCODEMP = D.BDCODEMP and A.BDCODIGO = D.BDCODEVT where A.BDCODTIPO = ? and "
                     "D.BDIDDEMONSTRATIVO = 'RESC_SEMVERBA_202403' and D.BDCODCOL = 1",
                     {Variant(static_cast<int>(taesS2399TSVTermino))}),
              1);
}

// A third party and a worker with the same code: the third party's end neither excludes nor
// rectifies the worker's events, and each run finds only its own row.
TEST_F(TerminoSemVinculo, TerceiroEColaboradorDeMesmoCodigo) {
    Diretor(7, EncodeDate(2024, 3, 28));
    Terceiro(7).Nome("JOAO AUTONOMO").Matricula("").Categoria(731, 202401).Criar();
    ExecutarSQL(
        "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDREFSERV, BDDATASERV) values (1, 7, 1, "
        "202402, '2024-02-10')");
    // The worker's later contract change, pending.
    EventoArquivo(1).Tipo(taesS2206AltContratual).Colaborador(7).DataEvento(EncodeDate(2024, 4, 10)).Criar();
    const std::string wDoColaborador =
        "select count(*) as N from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1 and BDCODCOL = 7 and "
        "coalesce(BDCODTER, 0) = 0 and BDCODTIPO = ?";
    const std::string wDoTerceiro =
        "select count(*) as N from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1 and BDCODTER = 7 and BDCODTIPO = ?";
    const std::string wTodos = "select count(*) as N from KRH_ESOCIAL_TARQUIVO";
    const Variant wS2399(static_cast<int>(taesS2399TSVTermino)), wS2206(static_cast<int>(taesS2206AltContratual));
    Rodar(0, 7, EncodeDate(2024, 3, 20));
    EXPECT_EQ(Contar(wDoTerceiro, {wS2399}), 1) << Mensagens();
    EXPECT_EQ(Contar(wDoColaborador, {wS2206}), 1);
    EXPECT_EQ(Contar(wTodos), 2);
    // The worker's end is its own event, takes out its own pending later change, and leaves
    // the third party's row as it was.
    Rodar(7, 0);
    EXPECT_EQ(Contar(wDoColaborador, {wS2399}), 1) << Mensagens() << Linhas();
    EXPECT_EQ(Contar(wDoColaborador, {wS2206}), 0) << Linhas();
    EXPECT_EQ(Contar(wDoTerceiro, {wS2399}), 1);
    const int wDepois = Contar(wTodos);
    Rodar(0, 7, EncodeDate(2024, 3, 20));
    Rodar(7, 0);
    EXPECT_EQ(Contar(wTodos), wDepois) << Mensagens();
    const TChecagemEsquemaeSocial c = ChecarEsquemaeSocial(DocumentosGravados());
    EXPECT_TRUE(c.Valido) << c.Saida;
}

// Two third parties ending on the same day: each end is its own event, keyed by his CPF, and
// neither supersedes the other's.
TEST_F(TerminoSemVinculo, DoisTerceirosNoMesmoDia) {
    for (const int t : {7, 8}) {
        Terceiro(t).Nome("AUTONOMO " + std::to_string(t)).Matricula("").Categoria(701, 202401).Criar();
        ExecutarSQL(
            "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDREFSERV, BDDATASERV) values (1, ?, 1, "
            "202402, '2024-02-10')",
            {Variant(t)});
        Rodar(0, t, EncodeDate(2024, 3, 31));
    }
    TSQLMGRPool q;
    q->CommandTextParams(
        "select A.BDCHAVE, T.BDCGCTER from KRH_ESOCIAL_TARQUIVO A join TTERCEIRO T on T.BDCODTER = A.BDCODTER "
        "where A.BDCODTIPO = ? and A.BDSTATUS in (0, 9) order by A.BDCODTER",
        {Variant(static_cast<int>(taesS2399TSVTermino))}, eaNone);
    std::vector<std::string> wChaves;
    for (q->First(); !q->Eof(); q->Next()) {
        wChaves.push_back(q->FN("BDCHAVE").AsString());
        EXPECT_EQ(wChaves.back(), "S2399_1_" + SemPontuacao(q->FN("BDCGCTER").AsString()) + "_31032024");
    }
    ASSERT_EQ(wChaves.size(), 2u) << Linhas() << Mensagens();
    EXPECT_NE(wChaves[0], wChaves[1]);
    const TChecagemEsquemaeSocial c = ChecarEsquemaeSocial(DocumentosGravados());
    EXPECT_TRUE(c.Valido) << c.Saida;
}

// A director terminated on day 1 to 4 gets the S-1200 of the month before, once the end is
// stored; an audit stores neither.
TEST_F(TerminoSemVinculo, S1200DoMesAnteriorSoDepoisDeGravar) {
    Diretor(1, EncodeDate(2024, 4, 3));
    EXPECT_TRUE(Rodar(1, 0, 0, true).empty());
    EXPECT_EQ(DocumentosDoTipo(taesS2399TSVTermino).size(), 0u) << Mensagens();
    EXPECT_EQ(DocumentosDoTipo(taesS1200Remun).size(), 0u);
    EXPECT_EQ(Rodar(1, 0), std::vector<int>{202403}) << Mensagens();
    EXPECT_EQ(DocumentosDoTipo(taesS2399TSVTermino).size(), 1u);
}

// Day 5 or later, or a month before with any row of the worker: no S-1200.
TEST_F(TerminoSemVinculo, SemS1200DoDiaCincoOuComLinhaNoMes) {
    Diretor(1, EncodeDate(2024, 4, 5));
    EXPECT_TRUE(Rodar(1, 0).empty()) << Mensagens();
    TTerminoTeste g(&FDono);
    EventoArquivo(1).Tipo(taesS2230AfastTemp).Colaborador(1).Referencia(202402).Criar();
    g.GeraEventoS1200(1, 1, EncodeDate(2024, 3, 2));
    EXPECT_TRUE(g.Pedidos.empty());
    g.GeraEventoS1200(1, 1, EncodeDate(2024, 2, 2));
    EXPECT_EQ(g.Pedidos, std::vector<int>{202401});
}

// The end audits itself: a director ended without a reason gets rule 98 under the end, keyed
// by company and worker; a reason that is empty, zero or not a number counts as none, and once
// informed the finding is deleted. A third party is not audited by the rule.
TEST_F(TerminoSemVinculo, DiretorSemMotivoNoProprioTermino) {
    Diretor(1, EncodeDate(2024, 3, 28));
    const std::string wAchados =
        "select count(*) as N from KRH_ESOCIAL_INCONFORMIDADES where BDEVENTO = ? and BDNUMEROINC = 98 and "
        "BDCODEMP = 1 and BDCOLCON = 1 and BDCHAVECAD = '1.1'";
    const Variant wS2399(static_cast<int>(taesS2399TSVTermino));
    struct TCaso {
        const char* Motivo;
        int Achados;
    };
    const TCaso cCasos[] = {{"", 1}, {"1", 0}, {"00", 1}, {"01", 0}, {"X1", 1}, {"1", 0}};
    for (const TCaso& c : cCasos) {
        SCOPED_TRACE(std::string("motivo '") + c.Motivo + "'");
        ExecutarSQL("update KRH_EMP_TCON_DOC set BDCODMOTBAIXA = ? where BDCODEMP = 1 and BDCODCOL = 1",
                    {*c.Motivo ? Variant(c.Motivo) : Variant::Null()});
        Rodar(1, 0);
        EXPECT_EQ(Contar(wAchados, {wS2399}), c.Achados) << Mensagens();
        // The finding is an attention: the end is stored all the same.
        if (&c == &cCasos[0]) {
            EXPECT_EQ(DocumentosDoTipo(taesS2399TSVTermino).size(), 1u) << Mensagens();
        }
    }
}

// A third party's end names him as his start did: by the registration number the start sent
// (registered, or given by the start), and by the category only when the start sent none. The
// end runs as the generation screen runs it, for the third party and his end day.
TEST_F(TerminoSemVinculo, TerceiroIdentificadoComoNoInicio) {
    struct TCaso {
        const char* Id;
        int Categoria;
        bool Registrada;       // TTERCEIRO_RH has "AUT" + his CPF
        const char* DoInicio;  // how the start's matricula begins ("": the start sends none)
    };
    const TCaso cCasos[] = {
        {"matricula_registrada", 731, true, "AUT"},
        {"matricula_dada_pelo_inicio", 734, false, "TERC"},
        {"sem_matricula", 761, false, ""},
    };
    int wTerceiro = 6;
    for (const TCaso& c : cCasos) {
        SCOPED_TRACE(c.Id);
        ++wTerceiro;
        const std::string wCpf = CpfValido(wTerceiro + 7000, false);
        Terceiro(wTerceiro)
            .Documento(CpfValido(wTerceiro + 7000))
            .Nome("AUTONOMO " + std::to_string(wTerceiro))
            .Matricula(c.Registrada ? "AUT" + wCpf : "")
            .Categoria(c.Categoria, 202401)
            .Criar();
        // What the start's document needs of him: birth date and address.
        ExecutarSQL(
            "update TTERCEIRO set BDSEXOTER = 1, BDDATANASCTER = '1980-04-02', BDENDTER = 'DAS PALMEIRAS', BDNUMTER = "
            "'12', BDCEPTER = '01001-000', BDCODCID = 1, BDDESCSERVTER = 'CONSULTOR' where BDCODTER = ?",
            {Variant(wTerceiro)});
        ExecutarSQL(
            "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDREFSERV, BDDATASERV) values (1, ?, 1, "
            "202402, '2024-02-10')",
            {Variant(wTerceiro)});
        TevtTSVInicioDorva wInicio(&FDono);
        wInicio.SetCodigoEmpresa(1);
        wInicio.SetCodigoTerceiro(wTerceiro);
        wInicio.SetInconsistencia(&FLista);
        wInicio.ExecuteColCon_Terc(false);
        wInicio.SetInconsistencia(nullptr);
        // Each case's documents are the latest of their kind.
        const auto wInicios = DocumentosDoTipo(taesS2300TSVInicio);
        ASSERT_EQ(wInicios.size(), static_cast<size_t>(&c - cCasos + 1)) << Mensagens();
        const std::string wDoInicio = Trecho(wInicios.back(), "matricula");
        EXPECT_EQ(wDoInicio.substr(0, std::strlen(c.DoInicio)), c.DoInicio);
        if (c.Registrada) {
            EXPECT_EQ(wDoInicio, "AUT" + wCpf);
        }
        EXPECT_EQ(wDoInicio.empty(), !*c.DoInicio) << wDoInicio;
        TParametrosGeracaoeSocial p;
        p.Tipo = taesS2399TSVTermino;
        p.Empresa = 1;
        p.Terceiro = wTerceiro;
        p.DataEvento = EncodeDate(2024, 3, 31);
        RegistrarGeradoresSemVinculo();
        const TResultadoGeracaoeSocial r = TGeracaoeSocial::Executar(p);
        RemoverGeradoresSemVinculo();
        EXPECT_TRUE(r.Concluida) << r.Resumo();
        const auto wTerminos = DocumentosDoTipo(taesS2399TSVTermino);
        ASSERT_EQ(wTerminos.size(), static_cast<size_t>(&c - cCasos + 1)) << r.Resumo();
        const std::string wIde = Trecho(wTerminos.back(), "ideTrabSemVinculo");
        EXPECT_EQ(Trecho(wIde, "matricula"), wDoInicio) << wIde;
        EXPECT_EQ(Trecho(wIde, "codCateg"), wDoInicio.empty() ? std::to_string(c.Categoria) : "") << wIde;
    }
    const TChecagemEsquemaeSocial c = ChecarEsquemaeSocial(DocumentosGravados());
    EXPECT_TRUE(c.Valido) << c.Saida;
}

// A run of the generation screen for a month takes only the terminations of that month.
TEST_F(TerminoSemVinculo, ReferenciaFiltraAsRescisoes) {
    Diretor(1, EncodeDate(2024, 3, 28));
    Diretor(2, EncodeDate(2024, 5, 10));
    RegistrarGeradoresSemVinculo();
    struct TCaso {
        int Referencia;
        std::vector<int> Colaboradores;  // those with an end stored after the run
    };
    const TCaso cCasos[] = {{202404, {}}, {202405, {2}}, {202403, {1, 2}}};
    for (const TCaso& c : cCasos) {
        SCOPED_TRACE(std::to_string(c.Referencia));
        TParametrosGeracaoeSocial p;
        p.Tipo = taesS2399TSVTermino;
        p.Empresa = 1;
        p.Referencia = c.Referencia;
        const TResultadoGeracaoeSocial r = TGeracaoeSocial::Executar(p);
        EXPECT_TRUE(r.Concluida) << r.Resumo();
        TSQLMGRPool q;
        q->CommandTextParams(
            "select BDCODCOL from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1 and BDCODTIPO = ? order by BDCODCOL",
            {Variant(static_cast<int>(taesS2399TSVTermino))}, eaNone);
        std::vector<int> w;
        for (q->First(); !q->Eof(); q->Next()) w.push_back(q->FN("BDCODCOL").AsInteger());
        EXPECT_EQ(w, c.Colaboradores) << r.Resumo();
    }
    RemoverGeradoresSemVinculo();
    const TChecagemEsquemaeSocial c = ChecarEsquemaeSocial(DocumentosGravados());
    EXPECT_TRUE(c.Valido) << c.Saida;
}

// The send date of an end in the windows the eSocial opened late: from 1 to 10 May 2021 for a
// company of group 3, from 1 to 8 May 2018 in production; both bounds inside.
class TerminoComRescisao : public TevtTSVTerminoDorva {
public:
    using TevtTSVTerminoDorva::TevtTSVTerminoDorva;
    void Rescisao(TDateTime prData) { FDataRescisao = prData; }
};

struct TCasoEnvio {
    const char* Nome;
    TDateTime Rescisao;
    int Grupo, Opcao;
    TDateTime Envio;  // 0: the framework's date (now, the end being past)
};

TEST_F(TerminoSemVinculo, DataDeEnvioNasJanelasDoEnvioTardio) {
    const TCasoEnvio cCasos[] = {
        {"antes_de_maio_2021", EncodeDate(2021, 4, 30), 3, 2, 0},
        {"primeiro_de_maio_2021", EncodeDate(2021, 5, 1), 3, 2, EncodeDate(2021, 5, 10)},
        {"dez_de_maio_2021", EncodeDate(2021, 5, 10), 3, 2, EncodeDate(2021, 5, 10)},
        {"onze_de_maio_2021", EncodeDate(2021, 5, 11), 3, 2, 0},
        {"maio_2021_outro_grupo", EncodeDate(2021, 5, 5), 2, 2, 0},
        {"oito_de_maio_2018", EncodeDate(2018, 5, 8), 1, 1, EncodeDate(2018, 5, 8)},
        {"nove_de_maio_2018", EncodeDate(2018, 5, 9), 1, 1, 0},
        {"maio_2018_teste", EncodeDate(2018, 5, 3), 1, 2, 0},
    };
    for (const TCasoEnvio& c : cCasos) {
        TerminoComRescisao g(&FDono);
        g.Rescisao(c.Rescisao);
        g.SetDataEvento(c.Rescisao);
        g.Empresa()->BDGRUPO = c.Grupo;
        g.Empresa()->_BDOPCAOESOCIAL = c.Opcao;
        const TDateTime d = DateOf(g.GetDataEnviarEvt());
        if (c.Envio > 0)
            EXPECT_EQ(d, c.Envio) << c.Nome;
        else
            EXPECT_GE(d, DateOf(Date())) << c.Nome;
    }
}

}  // namespace
