// A schedule or board change on its screen regenerates, through the real admission (S-2200) and
// contract-change (S-2206) generators, the stored events of the workers whose job link uses it:
// one new row per archived key, the contract change with its own effect date, none for a worker
// on another board, and nothing on a second run with nothing changed since.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "uevtTabHorTurDorva.h"

namespace {

bool Contem(const std::string& prTexto, const std::string& prTrecho) {
    return prTexto.find(prTrecho) != std::string::npos;
}

class S1050RegeneracaoReal : public TesteComContexto {
protected:
    void SetUp() override {
        TesteComContexto::SetUp();
        PersonalizacaoTeste(123);
        RegistrarGeradoresTabelas();
        RegistrarGeradoresTrabalhadores();
        Empresa(1).Referencia(201801).Criar();
        Faseamento(1).Criar();
        TabelasAdmissaoTeste();  // board 1 of plan 1, schedule 1 (08:00-12:00, 13:00-17:00)
        // Board 2 of plan 1 with schedule 2 on weekdays, used by worker 2 only.
        ExecutarSQL("insert into KRH_BASE_TQH (BDCODQH, BDCODPQUA, BDDESCQH) values (2, 1, 'TARDE')");
        ExecutarSQL("insert into KRH_BASE_TQH_HORARIO (BDCODQHH, BDHORFLEXIVEL) values (2, 0)");
        ExecutarSQL(
            "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (2, 1, '10:00', "
            "'14:00')");
        ExecutarSQL(
            "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (2, 2, '15:00', "
            "'19:00')");
        for (int d = 0; d <= 6; ++d)
            ExecutarSQL(
                "insert into KRH_BASE_TQH_DIAS (BDCODQH, BDCODPQUA, BDDIASEMQH, BDCODQHH, BDTIPODSR) values (2, 1, "
                "?, ?, ?)",
                {Variant(d), d >= 1 && d <= 5 ? Variant(2) : Variant::Null(), Variant(d == 0 ? 1 : (d == 6 ? 2 : 0))});
        AdmissaoTeste(1, 1).Criar();  // board 1
        AdmissaoTeste(1, 2).Nome("JOSE DA SILVA").Criar();
        ExecutarSQL("update KRH_EMP_TCOL_VINCDIA set BDCODQH = 2 where BDCODEMP = 1 and BDCODCOL = 2");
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

TEST_F(S1050RegeneracaoReal, MudancaDoHorarioOuDoQuadroRegeraQuemOUsa) {
    for (int c : {1, 2}) {
        Gerar(taesS2200Admissao, c, cAdmissao);
        AdmissaoAceita(c);
        Gerar(taesS2206AltContratual, c, cAlteracao);
        Gerar(taesS2206AltContratual, c, cAlteracao, cEfeito);
    }
    const std::map<std::pair<int, int>, int> wArquivadas = {{{1, 24}, 1}, {{1, 26}, 2}, {{2, 24}, 1}, {{2, 26}, 2}};
    ASSERT_EQ(Contagem(), wArquivadas) << Mensagens();

    struct TCaso {
        const char* Id;
        const char* Dono;
        int Horario, Plano, Quadro;
        const char* Mudanca;  // the change saved on the screen
        int Trabalhador;      // the only worker whose events it touches
        const char* Saida;    // the afternoon's new end, in the journey description
    };
    const TCaso wCasos[] = {
        {"tela do horário 1", "TfrCadQHHorario", 1, 0, 0,
         "update KRH_BASE_TQH_HORAS set BDQHHSSAI = '18:00' where BDCODQHH = 1 and BDCODQHHS = 2", 1, "18:00"},
        {"tela do quadro 2", "TfrCadQH", 0, 1, 2,
         "update KRH_BASE_TQH_HORAS set BDQHHSSAI = '20:00' where BDCODQHH = 2 and BDCODQHHS = 2", 2, "20:00"},
    };
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        const auto wAntes = Contagem();
        const int wUltima = Valor("select max(BDCODIGO) from KRH_ESOCIAL_TARQUIVO").AsInteger();
        for (int t : {24, 26})
            for (const TLinha& l : Novas(c.Trabalhador, t, 0)) ASSERT_FALSE(Contem(l.XML, c.Saida)) << l.XML;
        ExecutarSQL(c.Mudanca);
        FDono.SetClassName(c.Dono);
        auto wRodar = [&] {
            TevtTabHorTurDorva g(&FDono);
            g.SetInconsistencia(&FLista);
            g.SetNaoMostrarBarra(true);
            g.SetCodigoEmpresa(1);
            g.SetCodigoHorario(c.Horario);
            g.SetCodigoPlano(c.Plano);
            g.SetCodigoQuadro(c.Quadro);
            g.ExecuteTabela(false);
            return g.QtdEventosVinculadosGravados();
        };
        EXPECT_EQ(wRodar(), 3) << Mensagens();
        auto wEsperadas = wAntes;
        wEsperadas[{c.Trabalhador, 24}] += 1;
        wEsperadas[{c.Trabalhador, 26}] += 2;
        EXPECT_EQ(Contagem(), wEsperadas) << Mensagens();

        const auto wAdm = Novas(c.Trabalhador, 24, wUltima);
        ASSERT_EQ(wAdm.size(), 1u);
        EXPECT_TRUE(Contem(wAdm[0].XML, c.Saida)) << wAdm[0].XML;
        // Each contract change again with its archived effect date and the new journey.
        const auto wAlt = Novas(c.Trabalhador, 26, wUltima);
        ASSERT_EQ(wAlt.size(), 2u);
        std::vector<std::pair<TDateTime, bool>> wEfeitos;
        for (const TLinha& l : wAlt) {
            EXPECT_EQ(l.Evento, cAlteracao);
            EXPECT_TRUE(Contem(l.XML, c.Saida)) << l.XML;
            EXPECT_TRUE(
                Contem(l.XML, l.Efeito == cEfeito ? "<vrSalFx>2700.00</vrSalFx>" : "<vrSalFx>2600.00</vrSalFx>"))
                << l.XML;
            wEfeitos.emplace_back(l.Efeito, Contem(l.XML, "<dtEf>2024-02-26</dtEf>"));
        }
        std::sort(wEfeitos.begin(), wEfeitos.end());
        const std::vector<std::pair<TDateTime, bool>> wEfeitosEsperados = {{cEfeito, true}, {cAlteracao, false}};
        EXPECT_EQ(wEfeitos, wEfeitosEsperados);

        // Nothing changed since: a second run stores nothing new.
        EXPECT_EQ(wRodar(), 0);
        EXPECT_EQ(Contagem(), wEsperadas);
    }
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO in (5, 7, 8)").AsInteger(), 0);
}

// A contract change stored while the admission is not yet accepted waits for it (status 9): a
// schedule change rebuilds it too, so that it goes out with the new hours once the admission is in.
TEST_F(S1050RegeneracaoReal, AlteracaoAguardandoAdmissaoTambemERegerada) {
    Gerar(taesS2200Admissao, 1, cAdmissao);
    Gerar(taesS2206AltContratual, 1, cAlteracao);
    ASSERT_EQ(Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = 26 and BDCODCOL = 1 and BDSTATUS = 9")
                  .AsInteger(),
              1)
        << Mensagens();
    const int wUltima = Valor("select max(BDCODIGO) from KRH_ESOCIAL_TARQUIVO").AsInteger();

    ExecutarSQL("update KRH_BASE_TQH_HORAS set BDQHHSSAI = '18:00' where BDCODQHH = 1 and BDCODQHHS = 2");
    FDono.SetClassName("TfrCadQHHorario");
    TevtTabHorTurDorva g(&FDono);
    g.SetInconsistencia(&FLista);
    g.SetNaoMostrarBarra(true);
    g.SetCodigoEmpresa(1);
    g.SetCodigoHorario(1);
    g.ExecuteTabela(false);
    const auto wAlt = Novas(1, 26, wUltima);
    ASSERT_EQ(wAlt.size(), 1u) << Mensagens();
    EXPECT_EQ(wAlt[0].Evento, cAlteracao);
    EXPECT_TRUE(Contem(wAlt[0].XML, "18:00")) << wAlt[0].XML;
}

}  // namespace
