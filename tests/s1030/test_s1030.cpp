// The job table event (S-1030) on a real database: the jobs a run selects (links, archived
// rows, CBO-only jobs of cooperative self-employed workers, branches under their head office),
// the table codes, rule 8 on the CBO, and the regeneration of the archived admissions and
// contract changes of the workers a change on the job screen touches: once per key, with the
// contract change's effect date, through stand-ins and through the real generators. No run
// stores an event row of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "ConstrutoresEventos.h"
#include "ConstrutoresTrabalhador.h"
#include "DadosEmpregadorTeste.h"
#include "EmpresaTeste.h"
#include "FaseamentoTeste.h"
#include "ModuloEnlace/uZipBlob.h"
#include "QDRPackagesComponents/uInconsistencias_QDR.h"
#include "RegraAuditoriaTeste.h"
#include "SQLTeste.h"
#include "TesteComContexto.h"
#include "uRegistroGeradoresTabelas.h"
#include "uRegistroGeradoresTrabalhadores.h"
#include "uTabelaEventoseSocial.h"
#include "uevtTabCargoDorva.h"

namespace {

// What a worker generator was asked to do.
struct TChamada {
    int Tipo, Empresa, Colaborador;
    TDateTime Data;
    bool Aumento;
    TDateTime Efeito;
    int CodigoVinc;  // the linked entry handed in (0: none)
};
std::vector<TChamada> gChamadas;

// Stands in for the admission and contract-change generators: records each worker run.
class TGeradorEspiao : public TevtPadraoQDR {
public:
    TGeradorEspiao(TComponent* prOwner, TTipoArquivoeSocial prTipo) : TevtPadraoQDR(prOwner) {
        FTipoArquivoeSocial = prTipo;
        PublishProperty(
            "AumentoADC", [this] { return Variant(FAumento); }, [this](const Variant& v) { FAumento = v.AsBoolean(); });
        PublishProperty(
            "DataEfeito", [this] { return Variant::FromDate(FEfeito); },
            [this](const Variant& v) { FEfeito = v.AsDateTime(); });
    }
    void Execute() override {
        gChamadas.push_back({static_cast<int>(FTipoArquivoeSocial), FCodigoEmpresa, FCodigoColaborador, FDataEvento,
                             FAumento, FEfeito, FGerarEventoEspecifico ? FGerarEventoEspecifico->BDCODIGO : 0});
    }

private:
    bool FAumento = false;
    TDateTime FEfeito = 0;
};

class S1030 : public TesteComContexto {
protected:
    void SetUp() override {
        TesteComContexto::SetUp();
        gChamadas.clear();
        PersonalizacaoTeste(123);
        RegistrarGeradoresTabelas();
        RegistrarGeradoresTrabalhadores();
        Empresa(1).Referencia(201801).Criar();
        Faseamento(1).Criar();
        TabelasAdmissaoTeste();  // job 10 of plan 1, CBO 252105
        ExecutarSQL(
            "insert into KRH_FUNCOES_TFUC (BDCODPLAFUC, BDCODTFUC, BDDESCTFUC, BDCODCBO) values (1, 20, "
            "'AUXILIAR', 0)");
        AdmissaoTeste(1, 1).Criar();  // job 10
        AdmissaoTeste(1, 2).Nome("JOSE DA SILVA").Criar();
        ExecutarSQL("update KRH_EMP_TCOL_VINCDIA set BDCODTFUC = 20 where BDCODEMP = 1 and BDCODCOL = 2");
    }
    void TearDown() override {
        RemoverGeradoresTrabalhadores();
        RemoverGeradoresTabelas();
        TesteComContexto::TearDown();
    }
    // A job generator owned by a component of the class prDono (the screen it runs from).
    std::unique_ptr<TevtTabCargoDorva> Gerador(const std::string& prDono = "TfrCadFuncaoPlanoFuncao") {
        FDono.SetClassName(prDono);
        auto g = std::make_unique<TevtTabCargoDorva>(&FDono);
        g->SetInconsistencia(&FLista);
        g->SetNaoMostrarBarra(true);
        return g;
    }
    struct TLinha {
        int Empresa, Plano, Cargo;
        bool Cbo;
        bool operator==(const TLinha&) const = default;
    };
    std::vector<TLinha> Selecao(TevtTabCargoDorva& g) {
        auto q = Consulta(g.GetSqlEmpresasUsandoTabela(false), {}, 202403);
        std::vector<TLinha> w;
        for (q->First(); !q->Eof(); q->Next())
            w.push_back({q->FN("BDCODEMP").AsInteger(), q->FN("BDCODPLAFUC").AsInteger(),
                         q->FN("BDCODTFUC").AsInteger(), q->FN("BDATRAVESCBO").AsBoolean()});
        return w;
    }
    // An archived admission (24) or contract change (26) of a worker.
    static int Arquivado(int prTipo, int prCol, int prStatus, TDateTime prData, TDateTime prEfeito = 0) {
        const int c = EventoArquivo(1)
                          .Tipo(static_cast<TTipoArquivoeSocial>(prTipo))
                          .Colaborador(prCol)
                          .Status(prStatus)
                          .DataEvento(prData)
                          .Referencia(202402)
                          .Chave("S" + std::to_string(prTipo) + "_" + std::to_string(prCol))
                          .Criar();
        if (prEfeito > 0)
            ExecutarSQL("update KRH_ESOCIAL_TARQUIVO set BDDATAEFEITO = ? where BDCODIGO = ?",
                        {Variant::FromDate(prEfeito), Variant(c)});
        return c;
    }
    static int Contar(const std::string& prSql) { return Valor(prSql).AsInteger(); }
    TComponent FDono{nullptr};
    TInconsistencias_QDR FLista{nullptr};
};

TEST_F(S1030, SelecionaCargosEmUsoArquivadosECboDeCooperados) {
    // A branch whose worker uses job 20: its row goes under the head office.
    Empresa(2).Matriz(1).Referencia(201801).Criar();
    Faseamento(2).Criar();
    AdmissaoTeste(2, 5).Criar();
    ExecutarSQL("update KRH_EMP_TCOL_VINCDIA set BDCODTFUC = 20 where BDCODEMP = 2");
    // A worker terminated before the non-periodic start does not keep job 30 in use.
    ExecutarSQL("insert into KRH_FUNCOES_TFUC (BDCODPLAFUC, BDCODTFUC, BDDESCTFUC, BDCODCBO) values (1, 30, 'X', 1)");
    AdmissaoTeste(1, 3).Nome("ANA").Admissao(EncodeDate(2017, 5, 2)).Criar();
    ExecutarSQL("update KRH_EMP_TCOL_VINCDIA set BDCODTFUC = 30 where BDCODEMP = 1 and BDCODCOL = 3");
    ExecutarSQL("insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO) values (1, 3, '2018-01-10')");
    // An archived S-1030 row keeps job 40 in the table; an excluded one does not (job 50).
    for (int j : {40, 50})
        ExecutarSQL("insert into KRH_FUNCOES_TFUC (BDCODPLAFUC, BDCODTFUC, BDDESCTFUC, BDCODCBO) values (1, ?, 'Y', 1)",
                    {Variant(j)});
    const int a = EventoArquivo(1).Tipo(taesS1030TabCargo).Status(2).Referencia(201801).Criar();
    const int b = EventoArquivo(1).Tipo(taesS1030TabCargo).Status(2).Motivo("Exclusão").Referencia(201801).Criar();
    ExecutarSQL("update KRH_ESOCIAL_TARQUIVO set BDCODPLAFUC = 1, BDCODTFUC = 40 where BDCODIGO = ?", {Variant(a)});
    ExecutarSQL("update KRH_ESOCIAL_TARQUIVO set BDCODPLAFUC = 1, BDCODTFUC = 50 where BDCODIGO = ?", {Variant(b)});
    // A cooperative self-employed worker (category 731) whose occupation is CBO 514320.
    ExecutarSQL("insert into KRH_BASE_TCBO (BDCODCBO, BDDESCCBO) values (514320, 'FAXINEIRO')");
    ExecutarSQL("insert into TTERCEIRO (BDCODTER, BDNOMETER) values (7, 'COOPERADO')");
    ExecutarSQL("insert into TTERCEIRO_RH (BDCODTER, BDCODCBO) values (7, 514320)");
    ExecutarSQL(
        "insert into KRHF_BASE_TTERC_FGTSGPS (BDCODTER, BDREFTERC, BDCATEGORIAESOCIAL) values (7, 202001, 731)");
    ExecutarSQL("insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDREFSERV) values (1, 7, 1, 202403)");
    ExecutarSQL("insert into KRH_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODPLAFUC) values (1, 201801, 1)");

    struct TCaso {
        const char* Id;
        int Empresa, Colaborador, Plano, Cargo;
        std::vector<TLinha> Esperadas;
    };
    const TCaso wCasos[] = {
        {"todos", 0, 0, 0, 0, {{1, 1, 10, false}, {1, 1, 20, false}, {1, 1, 40, false}, {1, 1, 514320, true}}},
        {"empresa 1 e filiais",
         1,
         0,
         0,
         0,
         {{1, 1, 10, false}, {1, 1, 20, false}, {1, 1, 40, false}, {1, 1, 514320, true}}},
        {"um trabalhador: sem arquivados", 1, 2, 0, 0, {{1, 1, 20, false}, {1, 1, 514320, true}}},
        {"cargo cadastrado: sem CBO", 1, 0, 1, 10, {{1, 1, 10, false}}},
        {"cargo fora do plano: CBO inteiro", 1, 0, 1, 514320, {{1, 1, 514320, true}}},
    };
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        auto g = Gerador("TfrProcessoGerarEventos");
        g->SetCodigoEmpresa(c.Empresa);
        g->SetCodigoColaborador(c.Colaborador);
        g->SetCodigoPlano(c.Plano);
        g->SetCodigoCargo(c.Cargo);
        EXPECT_EQ(Selecao(*g), c.Esperadas);
    }
}

// An exclusion of a job selects the job's own archived rows of the company, one per key: not the
// worker events that name the job, nor another job's or another company's rows.
TEST_F(S1030, ExclusaoSelecionaAsLinhasDoCargo) {
    Empresa(2).Referencia(201801).Criar();
    const auto Linha = [](int prEmp, TTipoArquivoeSocial prTipo, int prCargo, const std::string& prChave) {
        const int c = EventoArquivo(prEmp).Tipo(prTipo).Status(2).Referencia(201801).Criar();
        ExecutarSQL(
            "update KRH_ESOCIAL_TARQUIVO set BDCODPLAFUC = 1, BDCODTFUC = ?, BDCHAVETABELA = ? where "
            "BDCODEMP = ? and BDCODIGO = ?",
            {Variant(prCargo), Variant(prChave), Variant(prEmp), Variant(c)});
    };
    Linha(1, taesS1030TabCargo, 10, "C10");
    Linha(1, taesS1030TabCargo, 10, "C10");  // the same key again
    Linha(1, taesS1030TabCargo, 10, "C10B");
    Linha(1, taesS2200Admissao, 10, "A10");
    Linha(1, taesS1030TabCargo, 20, "C20");
    Linha(2, taesS1030TabCargo, 10, "E2");
    auto g = Gerador();
    g->SetDelete(true);
    g->SetCodigoEmpresa(1);
    g->SetCodigoPlano(1);
    g->SetCodigoCargo(10);
    auto q = Consulta(g->GetSqlEmpresasUsandoTabela(false), {}, 202403);
    std::vector<std::string> w;
    for (q->First(); !q->Eof(); q->Next())
        w.push_back(q->FN("BDCODEMP").AsString() + "/" + q->FN("BDCODPLAFUC").AsString() + "/" +
                    q->FN("BDCODTFUC").AsString() + "/" + q->FN("BDCHAVETABELA").AsString() + "/" +
                    q->FN("BDCODCBO").AsString());
    std::sort(w.begin(), w.end());
    EXPECT_EQ(w, (std::vector<std::string>{"1/1/10/C10/252105", "1/1/10/C10B/252105"}));
}

TEST_F(S1030, CodigoDaTabela) {
    auto g = Gerador();
    g->SetCodigoPlano(1);
    g->SetCodigoCargo(45);
    EXPECT_EQ(g->GetCodigoCargo(), "QDRDV000123PLA0000000100000045");
    g->SetAtravesCBO(true);
    g->SetCodigoCargo(514320);
    EXPECT_EQ(g->GetCodigoCargo(), "QDRDV000123CBO00514320");
    // A code given from outside is that of the job it was given with, and of no other job.
    g->SetAtravesCBO(false);
    g->SetCodigoCargo(45);
    g->SetPropValue("_ChaveTabela", Variant("CARGO45"));
    EXPECT_EQ(g->GetCodigoCargo(), "CARGO45");
    EXPECT_EQ(g->GetInfoChave(), "_CARGO45");
    auto t = Gerador();
    t->SetPropValue("_ChaveTabela", Variant("CARGO45"));
    t->SetCodigoPlano(1);
    t->SetCodigoCargo(10);
    t->SetCodigoEmpresa(1);
    t->SetDataEvento(EncodeDate(2024, 3, 1));
    t->ExecuteTabela(false);  // the run's row is job 10 itself
    EXPECT_EQ(t->GetCodigoCargo(), "CARGO45");
    auto u = Gerador();
    u->SetPropValue("_ChaveTabela", Variant("CARGO45"));
    u->SetCodigoEmpresa(1);
    u->ExecuteTabela(false);  // every job of the company: the last row is job 20
    EXPECT_EQ(u->CodigoCargo(), 20);
    EXPECT_EQ(u->GetCodigoCargo(), "QDRDV000123PLA0000000100000020");
}

TEST_F(S1030, Regra8SobreOCbo) {
    TRegraAuditoriaTeste(8).Evento(5).Criar();
    struct TCaso {
        const char* Id;
        const char* Cbo;  // nullptr: empty
        bool Achado;
    };
    const TCaso wCasos[] = {{"vazio", nullptr, true},
                            {"zero", "0", true},
                            {"cinco dígitos", "10105", false},
                            {"seis dígitos", "252105", false}};
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        ExecutarSQL("update KRH_FUNCOES_TFUC set BDCODCBO = ? where BDCODTFUC = 10",
                    {c.Cbo ? Variant(std::string(c.Cbo)) : Variant::Null()});
        auto g = Gerador("TfrProcessoGerarEventos");
        g->SetCodigoEmpresa(1);
        g->SetCodigoPlano(1);
        g->SetCodigoCargo(10);
        g->ExecuteTabela(false);
        EXPECT_EQ(Contar("select count(*) from KRH_ESOCIAL_INCONFORMIDADES where BDNUMEROINC = 8 and BDEVENTO = 5 "
                         "and BDCHAVECAD = '1.1.10' and BDCODEMP = 1 and coalesce(BDCOLCON, 0) = 0"),
                  c.Achado ? 1 : 0);
    }
    // An initial export does not audit: the finding stays as it was.
    ExecutarSQL("update KRH_FUNCOES_TFUC set BDCODCBO = null where BDCODTFUC = 10");
    auto g = Gerador("TfrProcessoGerarEventos");
    g->SetCodigoEmpresa(1);
    g->SetCodigoPlano(1);
    g->SetCodigoCargo(10);
    g->SetExportacaoInicial(true);
    g->ExecuteTabela(false);
    EXPECT_EQ(Contar("select count(*) from KRH_ESOCIAL_INCONFORMIDADES where BDNUMEROINC = 8"), 0);
    EXPECT_EQ(Contar("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO in (5, 7, 8)"), 0);
}

TEST_F(S1030, MudancaDoCargoRegeraCadaChaveUmaVez) {
    TTabelaEventoseSocial::TRegistroTemporario w24(
        taesS2200Admissao, [](TComponent* o) { return new TGeradorEspiao(o, taesS2200Admissao); });
    TTabelaEventoseSocial::TRegistroTemporario w26(
        taesS2206AltContratual, [](TComponent* o) { return new TGeradorEspiao(o, taesS2206AltContratual); });
    const TDateTime wAdm = EncodeDate(2024, 2, 1), wAlt = EncodeDate(2024, 3, 5), wEfeito = EncodeDate(2024, 2, 26);
    Arquivado(24, 1, 0, wAdm);
    Arquivado(24, 1, 2, wAdm);  // the same key: once
    Arquivado(26, 1, 1, wAlt, wEfeito);
    const int wMelhor = Arquivado(26, 1, 2, wAlt, wEfeito);
    Arquivado(26, 1, 0, wAlt);  // same day, no effect date of its own: a key of its own
    Arquivado(24, 2, 0, wAdm);  // worker 2 uses job 20
    Arquivado(35, 1, 0, wAdm);  // read, not regenerated
    Arquivado(24, 1, 3, wAdm);  // a refused row is not archived
    // From 2024-03-10 worker 1 has job 20: its later change is not job 10's.
    ExecutarSQL(
        "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODTFUC, BDCODPLAFUC) values (1, "
        "1, '2024-03-10', 20, 1)");
    Arquivado(26, 1, 0, EncodeDate(2024, 3, 20));

    auto g = Gerador();
    g->SetCodigoEmpresa(1);
    g->SetCodigoPlano(1);
    g->SetCodigoCargo(10);
    g->ExecuteTabela(false);
    ASSERT_EQ(gChamadas.size(), 3u);
    EXPECT_EQ(gChamadas[0].Tipo, 24);
    EXPECT_EQ(gChamadas[0].Colaborador, 1);
    EXPECT_EQ(gChamadas[0].Data, wAdm);
    EXPECT_EQ(gChamadas[0].CodigoVinc, 0);
    // The change of the same day without an effect date of its own.
    EXPECT_EQ(gChamadas[1].Tipo, 26);
    EXPECT_EQ(gChamadas[1].Data, wAlt);
    EXPECT_FALSE(gChamadas[1].Aumento);
    EXPECT_EQ(gChamadas[1].Efeito, 0);
    // The raise: its effect date, and the archived row of the highest status as linked entry.
    EXPECT_EQ(gChamadas[2].Tipo, 26);
    EXPECT_EQ(gChamadas[2].Data, wAlt);
    EXPECT_TRUE(gChamadas[2].Aumento);
    EXPECT_EQ(gChamadas[2].Efeito, wEfeito);
    EXPECT_EQ(gChamadas[2].CodigoVinc, wMelhor);

    // From any other screen nothing is regenerated.
    gChamadas.clear();
    auto m = Gerador("TfrProcessoGerarEventos");
    m->SetCodigoEmpresa(1);
    m->SetCodigoPlano(1);
    m->SetCodigoCargo(10);
    m->ExecuteTabela(false);
    EXPECT_TRUE(gChamadas.empty());
    EXPECT_EQ(Contar("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO in (5, 7, 8)"), 0);
}

// A contract change is rebuilt as a raise only when its effect date is set and is another day
// than its event date; the change waiting for the admission (status 9) is rebuilt from its own row.
TEST_F(S1030, AumentoSoComEfeitoDeOutroDia) {
    TTabelaEventoseSocial::TRegistroTemporario w26(
        taesS2206AltContratual, [](TComponent* o) { return new TGeradorEspiao(o, taesS2206AltContratual); });
    const TDateTime wAlt = EncodeDate(2024, 3, 5), wOutra = EncodeDate(2024, 3, 7);
    Arquivado(26, 1, 2, wAlt, wAlt);
    const int wEspera = Arquivado(26, 1, 9, wOutra);
    auto g = Gerador();
    g->SetCodigoEmpresa(1);
    g->SetCodigoPlano(1);
    g->SetCodigoCargo(10);
    g->ExecuteTabela(false);
    ASSERT_EQ(gChamadas.size(), 2u);
    EXPECT_EQ(gChamadas[0].Data, wAlt);
    EXPECT_EQ(gChamadas[0].Efeito, wAlt);
    EXPECT_FALSE(gChamadas[0].Aumento);
    EXPECT_EQ(gChamadas[1].Data, wOutra);
    EXPECT_FALSE(gChamadas[1].Aumento);
    EXPECT_EQ(gChamadas[1].CodigoVinc, wEspera);
}

TEST_F(S1030, MudancaDoCargoRegeraAsAdmissoesReais) {
    // The admissions of workers 1 (job 10) and 2 (job 20), stored by the real generator.
    for (int c : {1, 2}) {
        std::unique_ptr<TevtPadraoQDR> a(TTabelaEventoseSocial::CriarGerador(taesS2200Admissao, &FDono));
        a->SetCodigoEmpresa(1);
        a->SetCodigoColaborador(c);
        a->SetDataEvento(EncodeDate(2024, 2, 1));
        a->SetInconsistencia(&FLista);
        a->ExecuteColCon_Terc(false);
    }
    const std::string wContaAdm = "select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = 24 and BDCODCOL = ";
    ASSERT_EQ(Contar(wContaAdm + "1"), 1);
    ASSERT_EQ(Contar(wContaAdm + "2"), 1);

    // Job 10 is renamed on its screen: worker 1's admission is built again with the new name.
    ExecutarSQL("update KRH_FUNCOES_TFUC set BDDESCTFUC = 'ANALISTA SENIOR' where BDCODTFUC = 10");
    auto g = Gerador();
    g->SetCodigoEmpresa(1);
    g->SetCodigoPlano(1);
    g->SetCodigoCargo(10);
    g->ExecuteTabela(false);
    EXPECT_EQ(Contar(wContaAdm + "1"), 2);
    EXPECT_EQ(Contar(wContaAdm + "2"), 1);
    EXPECT_EQ(g->QtdEventosVinculadosGravados(), 1);
    auto q = Consulta(
        "select first 1 XML.BDXML from KRH_ESOCIAL_TARQUIVO ARQ join KRH_ESOCIAL_TARQUIVO_XML XML on XML.BDCODEMP = "
        "ARQ.BDCODEMP and XML.BDCODIGO = ARQ.BDCODIGO where ARQ.BDCODTIPO = 24 and ARQ.BDCODCOL = 1 order by "
        "ARQ.BDCODIGO desc");
    EXPECT_NE(UnZipBlob(q->FN("BDXML").AsString()).find("<nmCargo>ANALISTA SENIOR</nmCargo>"), std::string::npos);
    // Nothing changed since: a second run stores nothing.
    g->ExecuteTabela(false);
    EXPECT_EQ(Contar(wContaAdm + "1"), 2);
    EXPECT_EQ(Contar("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO in (5, 7, 8)"), 0);
}

}  // namespace
