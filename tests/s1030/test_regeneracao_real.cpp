// A job change on its screen regenerates, through the real admission (S-2200) and contract-change
// (S-2206) generators, the stored events of the workers holding that job: one new row per archived
// key, the contract change with its own effect date, none for a worker on another job, and
// nothing on a second run with nothing changed since.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "ConstrutoresTrabalhador.h"
#include "DadosEmpregadorTeste.h"
#include "EmpresaTeste.h"
#include "FaseamentoTeste.h"
#include "ModuloEnlace/uZipBlob.h"
#include "QDRPackagesComponents/uInconsistencias_QDR.h"
#include "SQLTeste.h"
#include "TesteComContexto.h"
#include "uRegistroGeradoresTabelas.h"
#include "uRegistroGeradoresTrabalhadores.h"
#include "uTabelaEventoseSocial.h"
#include "uevtTabCargoDorva.h"

namespace {

bool Contem(const std::string& prTexto, const std::string& prTrecho) {
    return prTexto.find(prTrecho) != std::string::npos;
}

class S1030RegeneracaoReal : public TesteComContexto {
protected:
    void SetUp() override {
        TesteComContexto::SetUp();
        PersonalizacaoTeste(123);
        RegistrarGeradoresTabelas();
        RegistrarGeradoresTrabalhadores();
        Empresa(1).Referencia(201801).Criar();
        Faseamento(1).Criar();
        TabelasAdmissaoTeste();  // job 10 of plan 1
        ExecutarSQL(
            "insert into KRH_FUNCOES_TFUC (BDCODPLAFUC, BDCODTFUC, BDDESCTFUC, BDCODCBO) values (1, 20, "
            "'AUXILIAR', 411005)");
        AdmissaoTeste(1, 1).Criar();  // job 10
        AdmissaoTeste(1, 2).Nome("JOSE DA SILVA").Criar();
        ExecutarSQL("update KRH_EMP_TCOL_VINCDIA set BDCODTFUC = 20 where BDCODEMP = 1 and BDCODCOL = 2");
        for (int c : {1, 2}) {
            // The contract change names the place of work: the company's own establishment.
            ExecutarSQL(
                "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA, "
                "BDORDEM) values (1, ?, 202402, 9, 9, '2024-02-01', 1)",
                {Variant(c)});
            // On the change day an ordinary change (effect that day) and a raise back-dated
            // across the month's end.
            ExecutarSQL(
                "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDDATAEFEITO, BDSALBASECOL) "
                "values (1, ?, ?, ?, 2600)",
                {Variant(c), Variant::FromDate(cAlteracao), Variant::FromDate(cAlteracao)});
            ExecutarSQL(
                "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDDATAEFEITO, BDSALBASECOL) "
                "values (1, ?, ?, ?, 2700)",
                {Variant(c), Variant::FromDate(cAlteracao), Variant::FromDate(cEfeito)});
        }
    }
    void TearDown() override {
        RemoverGeradoresTrabalhadores();
        RemoverGeradoresTabelas();
        TesteComContexto::TearDown();
    }
    // Stores one worker event through the real generator registered for its kind.
    void Gerar(TTipoArquivoeSocial prTipo, int prCol, TDateTime prData, TDateTime prEfeito = 0) {
        std::unique_ptr<TevtPadraoQDR> g(TTabelaEventoseSocial::CriarGerador(prTipo, &FDono));
        g->SetCodigoEmpresa(1);
        g->SetCodigoColaborador(prCol);
        g->SetDataEvento(prData);
        g->SetInconsistencia(&FLista);
        if (prEfeito > 0) {
            g->SetPropValue("AumentoADC", Variant(true));
            g->SetPropValue("DataEfeito", Variant::FromDate(prEfeito));
        }
        g->ExecuteColCon_Terc(false);
    }
    // The admission accepted with its receipt: the contract changes stored after it are pending
    // (a change stored while the admission is not accepted waits for it and is not archived).
    static void AdmissaoAceita(int prCol) {
        ExecutarSQL(
            "update KRH_ESOCIAL_TARQUIVO set BDSTATUS = 2, BDRECIBO = ? where BDCODEMP = 1 and BDCODTIPO = 24 and "
            "BDCODCOL = ?",
            {Variant("1.1.000000000000000000" + std::to_string(prCol)), Variant(prCol)});
    }
    // Stored rows per (worker, kind), whatever their status.
    static std::map<std::pair<int, int>, int> Contagem() {
        auto q = Consulta(
            "select BDCODCOL, BDCODTIPO, count(*) as QTD from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1 and BDCODTIPO "
            "in (24, 26) group by BDCODCOL, BDCODTIPO");
        std::map<std::pair<int, int>, int> w;
        for (q->First(); !q->Eof(); q->Next())
            w[{q->FN("BDCODCOL").AsInteger(), q->FN("BDCODTIPO").AsInteger()}] = q->FN("QTD").AsInteger();
        return w;
    }
    struct TLinha {
        TDateTime Evento, Efeito;
        std::string XML;
    };
    // The rows of a worker and kind stored after the row prDepoisDe.
    static std::vector<TLinha> Novas(int prCol, int prTipo, int prDepoisDe) {
        auto q = Consulta(
            "select ARQ.BDDATAEVENTO, ARQ.BDDATAEFEITO, XML.BDXML from KRH_ESOCIAL_TARQUIVO ARQ join "
            "KRH_ESOCIAL_TARQUIVO_XML XML on XML.BDCODEMP = ARQ.BDCODEMP and XML.BDCODIGO = ARQ.BDCODIGO where "
            "ARQ.BDCODEMP = 1 and ARQ.BDCODCOL = ? and ARQ.BDCODTIPO = ? and ARQ.BDCODIGO > ? order by ARQ.BDCODIGO",
            {Variant(prCol), Variant(prTipo), Variant(prDepoisDe)});
        std::vector<TLinha> w;
        for (q->First(); !q->Eof(); q->Next())
            w.push_back({DateOf(q->FN("BDDATAEVENTO").AsDateTime()), DateOf(q->FN("BDDATAEFEITO").AsDateTime()),
                         UnZipBlob(q->FN("BDXML").AsString())});
        return w;
    }
    // Job 10 of plan 1 saved on its screen; answers the worker event rows it rebuilt.
    int RodarNaTelaDoCargo() {
        FDono.SetClassName("TfrCadFuncaoPlanoFuncao");
        TevtTabCargoDorva g(&FDono);
        g.SetInconsistencia(&FLista);
        g.SetNaoMostrarBarra(true);
        g.SetCodigoEmpresa(1);
        g.SetCodigoPlano(1);
        g.SetCodigoCargo(10);
        g.ExecuteTabela(false);
        return g.QtdEventosVinculadosGravados();
    }
    std::string Mensagens() {
        std::string w;
        for (int i = 0; i < FLista.Count(); ++i) w += FLista.Items(i)->Caption() + "\n";
        return w;
    }
    static inline const TDateTime cAdmissao = EncodeDate(2024, 2, 1);
    static inline const TDateTime cAlteracao = EncodeDate(2024, 3, 5);
    static inline const TDateTime cEfeito = EncodeDate(2024, 2, 26);
    TComponent FDono{nullptr};
    TInconsistencias_QDR FLista{nullptr};
};

TEST_F(S1030RegeneracaoReal, MudancaDoCargoRegeraAdmissaoEAlteracoesDeQuemOOcupa) {
    for (int c : {1, 2}) {
        Gerar(taesS2200Admissao, c, cAdmissao);
        AdmissaoAceita(c);
        Gerar(taesS2206AltContratual, c, cAlteracao);
        Gerar(taesS2206AltContratual, c, cAlteracao, cEfeito);
    }
    const auto wAntes = Contagem();
    const std::map<std::pair<int, int>, int> wArquivadas = {{{1, 24}, 1}, {{1, 26}, 2}, {{2, 24}, 1}, {{2, 26}, 2}};
    ASSERT_EQ(wAntes, wArquivadas) << Mensagens();
    const int wUltima = Valor("select max(BDCODIGO) from KRH_ESOCIAL_TARQUIVO").AsInteger();

    // Job 10 is renamed on its screen: only worker 1 holds it.
    ExecutarSQL("update KRH_FUNCOES_TFUC set BDDESCTFUC = 'ANALISTA SENIOR' where BDCODPLAFUC = 1 and BDCODTFUC = 10");
    const int wRegerados = RodarNaTelaDoCargo();
    const std::map<std::pair<int, int>, int> wEsperadas = {{{1, 24}, 2}, {{1, 26}, 4}, {{2, 24}, 1}, {{2, 26}, 2}};
    EXPECT_EQ(Contagem(), wEsperadas) << Mensagens();
    EXPECT_EQ(wRegerados, 3);

    const auto wAdm = Novas(1, 24, wUltima);
    ASSERT_EQ(wAdm.size(), 1u);
    EXPECT_TRUE(Contem(wAdm[0].XML, "<nmCargo>ANALISTA SENIOR</nmCargo>")) << wAdm[0].XML;
    // Each contract change again with its archived effect date: the ordinary change on its own day,
    // the raise back-dated with its salary.
    const auto wAlt = Novas(1, 26, wUltima);
    ASSERT_EQ(wAlt.size(), 2u);
    struct TCaso {
        TDateTime Efeito;
        const char* Salario;
        bool DtEf;
    };
    const TCaso wCasos[] = {{cAlteracao, "2600.00", false}, {cEfeito, "2700.00", true}};
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Salario);
        int wAchadas = 0;
        for (const TLinha& l : wAlt) {
            if (l.Efeito != c.Efeito) continue;
            ++wAchadas;
            EXPECT_EQ(l.Evento, cAlteracao);
            EXPECT_TRUE(Contem(l.XML, "<dtAlteracao>2024-03-05</dtAlteracao>")) << l.XML;
            EXPECT_TRUE(Contem(l.XML, "<nmCargo>ANALISTA SENIOR</nmCargo>")) << l.XML;
            EXPECT_TRUE(Contem(l.XML, std::string("<vrSalFx>") + c.Salario + "</vrSalFx>")) << l.XML;
            EXPECT_EQ(Contem(l.XML, "<dtEf>2024-02-26</dtEf>"), c.DtEf) << l.XML;
        }
        EXPECT_EQ(wAchadas, 1);
    }

    // Nothing changed since: a second run stores nothing new.
    EXPECT_EQ(RodarNaTelaDoCargo(), 0);
    EXPECT_EQ(Contagem(), wEsperadas);
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO in (5, 7, 8)").AsInteger(), 0);
}

// A contract change stored while the admission is not yet accepted waits for it (status 9): a
// job change rebuilds it too, so that it goes out with the new job once the admission is in.
TEST_F(S1030RegeneracaoReal, AlteracaoAguardandoAdmissaoTambemERegerada) {
    Gerar(taesS2200Admissao, 1, cAdmissao);
    Gerar(taesS2206AltContratual, 1, cAlteracao);
    const std::string wEspera =
        "select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = 26 and BDCODCOL = 1 and BDSTATUS = 9";
    ASSERT_EQ(Valor(wEspera).AsInteger(), 1) << Mensagens();
    const int wUltima = Valor("select max(BDCODIGO) from KRH_ESOCIAL_TARQUIVO").AsInteger();

    ExecutarSQL("update KRH_FUNCOES_TFUC set BDDESCTFUC = 'ANALISTA SENIOR' where BDCODPLAFUC = 1 and BDCODTFUC = 10");
    RodarNaTelaDoCargo();
    const auto wAlt = Novas(1, 26, wUltima);
    ASSERT_EQ(wAlt.size(), 1u) << Mensagens();
    EXPECT_EQ(wAlt[0].Evento, cAlteracao);
    EXPECT_TRUE(Contem(wAlt[0].XML, "<nmCargo>ANALISTA SENIOR</nmCargo>")) << wAlt[0].XML;
    // Still waiting for the admission, the new one in place of the old.
    EXPECT_EQ(Valor(wEspera).AsInteger(), 1);
    EXPECT_EQ(Valor("select BDSTATUS from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = 26 and BDCODCOL = 1 and BDCODIGO > ?",
                    {Variant(wUltima)})
                  .AsInteger(),
              9);
}

}  // namespace
