// A payroll recalculated after its remuneration event went out: the S-1200 built from the
// deleted demonstrative is excluded by an S-3000, the payments (S-1210) of a remuneration stored
// again are excluded and their other demonstratives lose the sent marks, a termination's
// calculation regenerates the termination through the generator registered for its kind, a
// deleted calculation of another kind only leaves its recalculation mark, and closed periods
// give the notice.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ConstrutoresEventos.h"
#include "FolhaTeste.h"
#include "TesteComContexto.h"
#include "uGeracaoeSocial.h"
#include "uTabelaEventoseSocial.h"
#include "uevtExclusaoDorva.h"
#include "uevtRemunDorva.h"

using namespace folha;

namespace {

int C(TTipoArquivoeSocial t) {
    return static_cast<int>(t);
}

// Stands for the termination generator of another package: records how it was asked to run.
struct TPedidoTermino {
    int Empresa = 0, Colaborador = 0, ReferenciaCalculo = 0;
    TDateTime Data = 0;
    bool Regerando = false, RetEventoVinc = false, AchadosProprios = false;
};
std::vector<TPedidoTermino> gPedidos;
TInconsistencias_QDR* gAchadosDoChamador = nullptr;

class TTerminoTeste : public TevtPadraoQDR {
public:
    explicit TTerminoTeste(TComponent* AOwner) : TevtPadraoQDR(AOwner) {
        FTipoArquivoeSocial = taesS2299Deslig;
        PublishProperty(
            "ReferenciaCalculo", [this] { return Variant(FRef); }, [this](const Variant& v) { FRef = v.AsInteger(); });
    }
    void SetSQLEmpregador() override {
        TevtPadraoQDR::SetSQLEmpregador();
        if (FRegistrado) return;
        FRegistrado = true;
        gPedidos.push_back({FCodigoEmpresa, FCodigoColaborador, FRef, DateOf(FDataEvento), FRegerandoEvento,
                            FRetEventoVincProcess,
                            FInconformidade != nullptr && FInconformidade != gAchadosDoChamador});
    }
    void Execute() override {}

private:
    int FRef = 0;
    bool FRegistrado = false;
};

class ExclusaoRemuneracao : public TesteComContexto {
protected:
    ExclusaoRemuneracao()
        : FRemun(taesS1200Remun, &TevtRemunDorva::Criar),
          FExclusao(taesS3000Exclusao, &TevtExclusaoDorva::Criar),
          FTermino(taesS2299Deslig, [](TComponent* o) { return new TTerminoTeste(o); }) {}
    void SetUp() override {
        TesteComContexto::SetUp();
        EmpresaMes();
        gPedidos.clear();
        gAchadosDoChamador = &FAchados;
        FDono.SetName("frCalculoFolha");
    }
    void TearDown() override {
        gAchadosDoChamador = nullptr;
        TesteComContexto::TearDown();
    }
    static void Mensalista(int prCol) {
        Trabalhador(prCol);
        FolhaNormal(prCol, cRef, EncodeDate(2024, 2, 5));
        ItemFN(prCol, cRef, 10, 3000);
        ItemFN(prCol, cRef, 900, 310.5);
    }
    // Answers how many events the run says it stored.
    static int GerarS1200(int prCol) {
        TParametrosGeracaoeSocial p;
        p.Tipo = taesS1200Remun;
        p.Empresa = cEmpresa;
        p.Colaborador = prCol;
        p.Referencia = cRef;
        p.Usuario = 1;
        const TResultadoGeracaoeSocial r = TGeracaoeSocial::Executar(p);
        EXPECT_TRUE(r.Concluida) << r.Falha;
        return r.EventosGravados;
    }
    static int CodigoS1200(int prCol) {
        return Valor(
                   "select max(BDCODIGO) from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1 and BDCODCOL = ? and "
                   "BDCODTIPO = ?",
                   {Variant(prCol), Variant(C(taesS1200Remun))})
            .AsInteger();
    }
    static void Integrado(int prCodigo) {
        ExecutarSQL("update KRH_ESOCIAL_TARQUIVO set BDSTATUS = 2, BDRECIBO = ? where BDCODIGO = ?",
                    {Variant("1.1.000000000000" + std::to_string(1000000 + prCodigo)), Variant(prCodigo)});
    }
    // The demonstrative id the S-1200 stored for the normal payroll of the worker.
    static std::string IdFolhaNormal(int prCol) {
        return Valor("select BDIDDEMONSTRATIVO from KRHF_EMP_TFOLHANORMAL where BDCODEMP = 1 and BDCODCOL = ?",
                     {Variant(prCol)})
            .AsString();
    }
    static void MarcaEnviado(int prCol) {
        ExecutarSQL(
            "update KRHF_EMP_TFOLHANORMAL set BDENVIOUESOCIAL = true, BDENVIOUPGTOESOCIAL = true where BDCODEMP = 1 "
            "and BDCODCOL = ?",
            {Variant(prCol)});
    }
    static bool Enviado(int prCol) {
        return !Valor("select BDENVIOUESOCIAL from KRHF_EMP_TFOLHANORMAL where BDCODEMP = 1 and BDCODCOL = ?",
                      {Variant(prCol)})
                    .IsNull();
    }
    static void Demonstrativo(const char* prTabela, int prCol, int prEvento, const std::string& prId) {
        ExecutarSQL(std::string("insert into ") + prTabela +
                        " (BDCODEMP, BDCODCOL, BDCODEVT, BDIDDEMONSTRATIVO) values (1, ?, ?, ?)",
                    {Variant(prCol), Variant(prEvento), Variant(prId)});
    }
    static int QtdExclusoesDe(int prCodigo) {
        return Valor(
                   "select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1 and BDCODTIPO = ? and "
                   "BDEVTEXCLUIDO = ?",
                   {Variant(C(taesS3000Exclusao)), Variant(prCodigo)})
            .AsInteger();
    }
    static void Fechamento(int prRef, bool prAnual, bool prReaberto = false) {
        ExecutarSQL(
            "insert into KRH_ESOCIAL_FECHAMENTO (BDCODEMP, BDCODIGO, BDREF, BDANUAL, BDDATAREAB) values (1, "
            "(select coalesce(max(BDCODIGO), 0) + 1 from KRH_ESOCIAL_FECHAMENTO), ?, ?, ?)",
            {Variant(prRef), Variant(std::string(prAnual ? "TRUE" : "FALSE")),
             prReaberto ? Variant::FromDate(EncodeDate(2024, 3, 1)) : Variant::Null()});
    }
    // The payroll screen's call after it deleted or recalculated a calculation.
    std::unique_ptr<TevtPadraoQDR> Servico(int prCol, bool prMostrarFechamento = false) {
        std::unique_ptr<TevtPadraoQDR> g(TTabelaEventoseSocial::CriarGerador(taesS1200Remun, &FDono));
        g->SetCodigoEmpresa(cEmpresa);
        g->SetCodigoColaborador(prCol);
        g->SetInconsistencia(&FAchados);
        g->SetMostrarMensagemFechamento(prMostrarFechamento);
        return g;
    }

    TComponent FDono{nullptr};
    TInconsistencias_QDR FAchados{nullptr};

private:
    TTabelaEventoseSocial::TRegistroTemporario FRemun, FExclusao, FTermino;
};

// A deleted demonstrative of a sent S-1200: by the event's status, an S-3000 (pending, sent or
// integrated) or nothing (already selected for a batch); the event's other demonstrative loses
// its sent marks whenever the event is excluded.
TEST_F(ExclusaoRemuneracao, DemonstrativoApagadoDeS1200PorSituacao) {
    struct TCaso {
        const char* Id;
        int Status;
        bool Exclui;
    };
    const TCaso wCasos[] = {{"integrado", 2, true}, {"enviado", 1, true}, {"selecionado", 3, false}};
    int wCol = 0;
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        Mensalista(++wCol);
        GerarS1200(wCol);
        const int wEvt = CodigoS1200(wCol);
        ASSERT_GT(wEvt, 0);
        Integrado(wEvt);
        ExecutarSQL("update KRH_ESOCIAL_TARQUIVO set BDSTATUS = ? where BDCODIGO = ?",
                    {Variant(c.Status), Variant(wEvt)});
        ASSERT_FALSE(IdFolhaNormal(wCol).empty());
        MarcaEnviado(wCol);
        // The casual payroll of the month, deleted in the host, was also in the event.
        Demonstrativo("KRH_ESOCIAL_TDMDEVREMUN", wCol, wEvt, "FA_APAGADO_" + std::to_string(wCol));
        Servico(wCol)->ExecuteExclusaoRemun("FA_APAGADO_" + std::to_string(wCol), 1, 0, 0);
        EXPECT_EQ(QtdExclusoesDe(wEvt), c.Exclui ? 1 : 0);
        EXPECT_EQ(Enviado(wCol), !c.Exclui);
    }
}

// A changed month of an integrated S-1200 stored again: the rectification is stored, the sent
// payment of its demonstratives is excluded (once, though it pays two of them) and the
// payment's other demonstrative is to be sent again; the unsent payment stays as it is.
TEST_F(ExclusaoRemuneracao, RetificacaoExcluiOsPagamentosEnviadosELimpaAsMarcas) {
    Mensalista(1);
    GerarS1200(1);
    const int wEvt = CodigoS1200(1);
    Integrado(wEvt);
    const std::string wId = IdFolhaNormal(1);
    Demonstrativo("KRH_ESOCIAL_TDMDEVREMUN", 1, wEvt, "AD_1");
    const int wPagEnviado = EventoArquivo(1)
                                .Tipo(taesS1210Pgtos)
                                .Chave("S1210_1_X_202401")
                                .Colaborador(1)
                                .Status(1)
                                .Referencia(cRef)
                                .DataEvento(EncodeDate(2024, 1, 1))
                                .Recibo("1.1.0000000000000005555")
                                .Criar();
    const int wPagAEnviar = EventoArquivo(1)
                                .Tipo(taesS1210Pgtos)
                                .Chave("S1210_1_Y_202401")
                                .Colaborador(1)
                                .Status(0)
                                .Referencia(cRef)
                                .Criar();
    for (const std::string& i : {wId, std::string("AD_1"), std::string("FA_OUTRO")})
        Demonstrativo("KRH_ESOCIAL_TDMDEVPAG", 1, wPagEnviado, i);
    Demonstrativo("KRH_ESOCIAL_TDMDEVPAG", 1, wPagAEnviar, wId);
    FolhaAvulsa(1, 1, EncodeDate(2024, 1, 15));
    ExecutarSQL(
        "update KRHF_EMP_TFOLHAAVULSA set BDIDDEMONSTRATIVO = 'FA_OUTRO', BDENVIOUESOCIAL = true, "
        "BDENVIOUPGTOESOCIAL = true where BDCODEMP = 1 and BDCODCOL = 1");

    ExecutarSQL("update KRHF_EMP_TVERBAFN set BDVALVFN = 3100 where BDCODEMP = 1 and BDCODCOL = 1 and BDCODVER = 10");
    EXPECT_EQ(GerarS1200(1), 2);  // the rectification and the sent payment's exclusion
    const int wRetif = CodigoS1200(1);
    ASSERT_GT(wRetif, wEvt);
    EXPECT_EQ(QtdExclusoesDe(wPagEnviado), 1);
    EXPECT_EQ(QtdExclusoesDe(wPagAEnviar), 0);
    EXPECT_EQ(QtdExclusoesDe(wEvt), 0);  // the remuneration itself goes as a rectification
    EXPECT_TRUE(
        Valor("select BDENVIOUPGTOESOCIAL from KRHF_EMP_TFOLHAAVULSA where BDCODEMP = 1 and BDCODCOL = 1").IsNull());
}

// A deleted calculation of a kind without a termination event: only its recalculation mark.
TEST_F(ExclusaoRemuneracao, CalculoApagadoSemTerminoSoDeixaAMarca) {
    Mensalista(1);
    GerarS1200(1);
    const int wEvt = CodigoS1200(1);
    Integrado(wEvt);
    const std::string wId = IdFolhaNormal(1);
    for (int wTipoEvt : {0, C(taesS1200Remun)}) {
        SCOPED_TRACE(wTipoEvt);
        Servico(1)->ExecuteExclusaoRemun(wId, 1, wTipoEvt, cRef);
        EXPECT_EQ(Valor("select count(*) from KRH_EXCLUSAO_CALC where BDCODEMP = 1 and BDCODCOL = 1 and BDREF = ? and "
                        "BDCODCTP = 1 and BDIDDEMONSTRATIVO = ?",
                        {Variant(cRef), Variant(wId)})
                      .AsInteger(),
                  1);
        EXPECT_EQ(QtdExclusoesDe(wEvt), 0);
    }
}

// A termination's calculation: the termination is generated again by the generator registered
// for S-2299, as a regeneration of the linked event (termination kinds of calculation), or as a
// rectification with its own findings (the 13th-salary complement, "RFC13"); nothing excluded.
TEST_F(ExclusaoRemuneracao, TerminoRegeradoPeloGeradorDoTipo) {
    struct TCaso {
        const char* Id;
        std::string Demonstrativo;
        int TipoCalc;
        bool RetEventoVinc, AchadosProprios;
    };
    const TCaso wCasos[] = {
        {"cálculo de rescisão", "RESC_1", 2, true, false},
        {"complemento do 13º", "RFC13_1", 0, false, true},
    };
    Trabalhador(1);
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        gPedidos.clear();
        const int wTerm = EventoArquivo(1)
                              .Tipo(taesS2299Deslig)
                              .Chave("S2299_1_M1_" + c.Demonstrativo)
                              .Colaborador(1)
                              .Status(2)
                              .Referencia(cRef)
                              .DataEvento(EncodeDate(2024, 1, 20))
                              .Recibo("1.1.0000000000000006666")
                              .Criar();
        Demonstrativo("KRH_ESOCIAL_TDMDEVREMUN", 1, wTerm, c.Demonstrativo);
        Servico(1)->ExecuteExclusaoRemun(c.Demonstrativo, c.TipoCalc, C(taesS2299Deslig), 0);
        ASSERT_EQ(gPedidos.size(), 1u);
        const TPedidoTermino& p = gPedidos[0];
        EXPECT_EQ(p.Empresa, 1);
        EXPECT_EQ(p.Colaborador, 1);
        EXPECT_EQ(p.ReferenciaCalculo, cRef);
        EXPECT_EQ(p.Data, EncodeDate(2024, 1, 20));
        EXPECT_TRUE(p.Regerando);
        EXPECT_EQ(p.RetEventoVinc, c.RetEventoVinc);
        EXPECT_EQ(p.AchadosProprios, c.AchadosProprios);
        EXPECT_EQ(QtdExclusoesDe(wTerm), 0);
    }
}

// The closed references of a list, as the notice names them.
TEST_F(ExclusaoRemuneracao, TextoDoAvisoDeFechamento) {
    Fechamento(202401, false);
    Fechamento(202402, false);
    Fechamento(202403, false);
    Fechamento(202404, false, true);  // reopened
    Fechamento(202412, true);         // annual
    struct TCaso {
        const char* Refs;
        bool Anual;
        const char* Texto;
    };
    const TCaso wCasos[] = {
        {"202401,202402,202403", false, "01/2024, 02/2024 e 03/2024"},
        {"202401,202404", false, "01/2024"},
        {"202412,202401", false, "01/2024"},
        {"202401,202412", true, "01/2024 e 12/2024"},
        {"202405", false, ""},
    };
    for (const TCaso& c : wCasos) EXPECT_EQ(TevtPadraoQDR::TextoAvisoFechamento(1, c.Refs, c.Anual), c.Texto) << c.Refs;
}

// A closed month: the notice is shown once, and nothing else changes beyond the exclusion (the
// other worker's event and marks stay).
TEST_F(ExclusaoRemuneracao, PeriodoFechadoDaOAvisoENaoMudaMaisNada) {
    Mensalista(1);
    Mensalista(2);
    GerarS1200(1);
    GerarS1200(2);
    const int wEvt1 = CodigoS1200(1), wEvt2 = CodigoS1200(2);
    Integrado(wEvt1);
    Integrado(wEvt2);
    MarcaEnviado(2);
    Fechamento(cRef, false);
    Demonstrativo("KRH_ESOCIAL_TDMDEVREMUN", 1, wEvt1, "FA_APAGADO");
    auto g = Servico(1, true);
    g->ExecuteExclusaoRemun("FA_APAGADO", 1, 0, 0);
    EXPECT_EQ(QtdExclusoesDe(wEvt1), 1);
    EXPECT_EQ(QtdExclusoesDe(wEvt2), 0);
    EXPECT_TRUE(Enviado(2));
    const std::vector<std::string> wTextos = FRespondedor->Textos();
    ASSERT_EQ(wTextos.size(), 1u);
    EXPECT_NE(wTextos[0].find("reabertura dos eventos periódicos"), std::string::npos) << wTextos[0];
    EXPECT_NE(wTextos[0].find(" em 01/2024."), std::string::npos) << wTextos[0];
    EXPECT_FALSE(g->MostrarMensagemFechamento());
    EXPECT_TRUE(g->ApresentouMensagemFechamento());
    EXPECT_TRUE(g->ReferenciasFechamento().empty());
}

}  // namespace
