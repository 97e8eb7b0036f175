// The notice of termination (S-2250): which notices may go out, and the bookkeeping a
// cancellation applies to the rows of the notice it cancels; no document is ever stored.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BancoTeste.h"
#include "ConstrutoresEventos.h"
#include "TesteComContexto.h"
#include "uevtAvPrevioDorva.h"

namespace {

TDateTime D(int a, int m, int d) {
    return EncodeDate(a, m, d);
}

class AvisoPrevio : public TesteComContexto {
protected:
    void SetUp() override {
        TesteComContexto::SetUp();
        Empresa(1).Criar();
        Faseamento(1).Criar();
    }
    // Creates the worker as well as the termination, so a worker number serves once per test. The
    // registration "M" plus the number reappears in the cancellation key, and a prTipo of 0 means
    // no notice.
    static void Rescisao(int prCol, TDateTime prNotificacao, TDateTime prRescisao, int prTipo) {
        Colaborador(1, prCol).Matricula("M" + std::to_string(prCol)).Criar();
        Executar(
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDDIASTRABALHADOS, BDTIPOAVPREV, "
            "BDDATANOTIF) values (1, ?, ?, 10, ?, ?)",
            {Variant(prCol), Variant::FromDate(prRescisao), Variant(prTipo), Variant::FromDate(prNotificacao)});
    }
    // Whether the notice of the worker may go out (with prCancelamento: its cancellation).
    static bool PodeExportar(int prCol, bool prCancelamento = false) {
        TComponent wDono(nullptr);
        auto* g = static_cast<TevtAvPrevioDorva*>(TevtAvPrevioDorva::Criar(&wDono));
        g->SetCodigoEmpresa(1);
        g->SetCodigoColaborador(prCol);
        g->SetCancelamento(prCancelamento);
        g->SetSQLEmpregador();
        auto q = Consulta(g->GetSqlColCon(false));
        // A worker the query leaves out counts as refused, so a false may come from the query or
        // from the generator's PodeExportar.
        if (q->IsEmpty()) return false;
        // The generator receives the worker's row here, before it is asked whether the notice may
        // go out.
        g->BeforeExecuteColCon(q.get());
        return g->PodeExportar(true);
    }
    static void Cancelar(int prCol) {
        TComponent wDono(nullptr);
        auto* g = static_cast<TevtAvPrevioDorva*>(TevtAvPrevioDorva::Criar(&wDono));
        g->SetCodigoEmpresa(1);
        g->SetCodigoColaborador(prCol);
        g->SetCancelamento(true);
        g->ExecuteColCon_Terc(false);
        // Checked inside the helper, so every cancellation run in these tests also proves that no
        // document was stored.
        EXPECT_EQ(g->QtdEventosGravados(), 0);
    }
    // Stores one S-2250 row and returns its code. prData ties the row to a notice: it has to equal
    // the notification date for the row to belong to it.
    static int Aviso(int prCol, int prStatus, TDateTime prData, int prEmp = 1) {
        return EventoArquivo(prEmp)
            .Tipo(taesS2250AvPrevio)
            .Colaborador(prCol)
            .Status(prStatus)
            .DataEvento(prData)
            .Criar();
    }
    // Null means the row is gone, which is how the test sees a deletion. Company and code are both
    // needed to pick the row.
    static Variant Status(int prCodigo, int prEmp = 1) {
        return Valor("select BDSTATUS from KRH_ESOCIAL_TARQUIVO where BDCODEMP = ? and BDCODIGO = ?",
                     {Variant(prEmp), Variant(prCodigo)});
    }
};

TEST_F(AvisoPrevio, RegrasDeExportacao) {
    struct TCaso {
        const char* Id;
        TDateTime Notificacao, Rescisao;
        int Tipo;
        bool Exporta;
    };
    // The first row is the accepted one and the others each break a condition. The day of the
    // technical note, 11/11/2019, is already refused, and sem-aviso repeats the accepted dates
    // with type 0.
    const TCaso wCasos[] = {
        {"antes-da-nota-tecnica", D(2019, 10, 1), D(2019, 10, 31), 1, true},
        {"no-dia-da-nota-tecnica", D(2019, 11, 11), D(2019, 12, 11), 1, false},
        {"depois-da-nota-tecnica", D(2020, 1, 10), D(2020, 2, 10), 1, false},
        {"notificado-no-dia-da-rescisao", D(2019, 10, 31), D(2019, 10, 31), 1, false},
        {"sem-aviso", D(2019, 10, 1), D(2019, 10, 31), 0, false},
        {"antes-da-fase-nao-periodica", D(2018, 2, 1), D(2018, 3, 3), 1, false},
    };
    // Incremented before use, so the first case is worker 11. The cancellation checks after the
    // loop rely on that number being the accepted notice.
    int wCol = 10;
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        Rescisao(++wCol, c.Notificacao, c.Rescisao, c.Tipo);
        EXPECT_EQ(PodeExportar(wCol), c.Exporta);
    }
    // A cancellation only of a notice integrated in eSocial.
    EXPECT_FALSE(PodeExportar(11, true));
    // Status 2 is the integrated one, and the date is the notification date of worker 11. This row
    // alone turns the answer from false to true.
    Aviso(11, 2, D(2019, 10, 1));
    EXPECT_TRUE(PodeExportar(11, true));
}

// Cancelling the notice of a re-hired worker: the rows of that notice are deleted (unsent),
// marked 5 (sent) or 7 with the cancellation's key (integrated); the earlier notice's rows and
// another company's stay as they were; no row is added.
TEST_F(AvisoPrevio, CancelamentoSoDoAvisoCancelado) {
    // Only the row of the other company needs it; that row has the same worker number and date, so
    // the company alone sets it apart.
    Empresa(2).Criar();
    Rescisao(10, D(2019, 10, 1), D(2019, 10, 31), 1);
    // The cancellation names the termination date, 31/10/2019, and falls on 10/10/2019, between
    // the notice and the termination.
    Executar(
        "insert into KRH_EMP_TCANCELAVPREV (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDDATACANCEL, BDOBSERVACAO, "
        "BDMOTCANCEL) values (1, 10, '2019-10-31', '2019-10-10', 'Reconsiderado', 0)");
    // wAviso equals the notification date given to Rescisao; wAnterior belongs to the earlier
    // notice and must not be touched.
    const TDateTime wAviso = D(2019, 10, 1), wAnterior = D(2018, 6, 1);
    const int wPendente = Aviso(10, 0, wAviso);
    const int wEnviado = Aviso(10, 1, wAviso);
    const int wAExcluir = Aviso(10, 4, wAviso);
    const int wIntegrado = Aviso(10, 2, wAviso);
    const int wSubstituido = Aviso(10, 6, wAviso);
    const int wAnteriorPendente = Aviso(10, 0, wAnterior);
    const int wAnteriorIntegrado = Aviso(10, 2, wAnterior);
    const int wOutraEmpresa = Aviso(10, 0, wAviso, 2);
    // Eight rows at this point. Only the unsent one goes, so seven must remain.
    const int wAntes = Valor("select count(*) from KRH_ESOCIAL_TARQUIVO").AsInteger();

    Cancelar(10);
    EXPECT_TRUE(Status(wPendente).IsNull());
    EXPECT_EQ(Status(wEnviado).AsInteger(), 5);
    // A row with status 4 ends as 5, just like the sent one.
    EXPECT_EQ(Status(wAExcluir).AsInteger(), 5);
    EXPECT_EQ(Status(wIntegrado).AsInteger(), 7);
    // The key is made of the company, the registration and the date of the notice as ddmmyyyy:
    // 01102019, not the cancellation's 10/10/2019.
    EXPECT_EQ(Valor("select BDCHAVEEVTORIGINAL from KRH_ESOCIAL_TARQUIVO where BDCODIGO = ? and BDCODEMP = 1",
                    {Variant(wIntegrado)})
                  .AsString(),
              "S2250_1_M10_01102019");
    // A row with status 6 keeps it, although it belongs to the cancelled notice.
    EXPECT_EQ(Status(wSubstituido).AsInteger(), 6);
    EXPECT_EQ(Status(wAnteriorPendente).AsInteger(), 0);
    EXPECT_EQ(Status(wAnteriorIntegrado).AsInteger(), 2);
    EXPECT_EQ(Status(wOutraEmpresa, 2).AsInteger(), 0);
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_TARQUIVO").AsInteger(), wAntes - 1);
    // Run again: nothing more changes.
    Cancelar(10);
    // The second run meets rows already marked 5 and 7 and must neither delete nor add one.
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_TARQUIVO").AsInteger(), wAntes - 1);
}

// A notice that is not a cancellation stores nothing and changes nothing.
TEST_F(AvisoPrevio, AvisoNaoGravaDocumento) {
    Rescisao(10, D(2019, 10, 1), D(2019, 10, 31), 1);
    const int wIntegrado = Aviso(10, 2, D(2019, 10, 1));
    TComponent wDono(nullptr);
    auto* g = static_cast<TevtAvPrevioDorva*>(TevtAvPrevioDorva::Criar(&wDono));
    g->SetCodigoEmpresa(1);
    g->SetCodigoColaborador(10);
    // SetCancelamento is not called, so this is the plain notice. Its date is one the export table
    // accepts, and still nothing is stored.
    g->ExecuteColCon_Terc(false);
    EXPECT_EQ(g->QtdEventosGravados(), 0);
    EXPECT_EQ(Status(wIntegrado).AsInteger(), 2);
    // The one row is the notice created above.
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_TARQUIVO").AsInteger(), 1);
}

}  // namespace
