// The exclusion of archived eSocial events: what is deleted, excluded by an S-3000 (S-3500 for
// the labour-court events) or left waiting, by kind and status; the dependants of an admission
// first; the stored exclusion rows; a second run; and the manual exclusion's input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BancoTeste.h"
#include "ComparacaoXMLTeste.h"
#include "ConexaoBruta.h"
#include "ConstrutoresEventos.h"
#include "ModuloEnlace/uZipBlob.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uTravaBanco.h"
#include "TesteComContexto.h"
#include "uGravacaoArquivoExclusao.h"
#include "uTextoChaveExclusao.h"
#include "uevtExclusaoDorva.h"
#include "uevtExclusaoProcRT.h"

namespace {

// Receipts are compared as whole texts. Two that differ in the last digit let a test tell which of
// two rows an S-3000 names, and they give the one-receipt rule a receipt that is really another.
const char* const cRecibo = "1.1.0000000000000000001";
const char* const cRecibo2 = "1.1.0000000000000000002";

// Takes year, month, day, while the dated keys of these tests write day first: D(2024, 2, 5) goes
// with the key ending 05022024.
TDateTime D(int a, int m, int d) {
    return EncodeDate(a, m, d);
}

// The archive stores the kind as a number in BDCODTIPO and BDEVENTOEXCLUSAO, so queries and
// expectations need the enumerator as an int and not its "S-2200" text.
int C(TTipoArquivoeSocial t) {
    return static_cast<int>(t);
}

// Each test starts with company 1 and its phase row. The generators belong to FDono, which frees
// them, so the tests keep plain pointers to them. Results are read back from the archive tables by
// the static helpers, not taken from the generator alone: a generator that reports an exclusion it
// did not store would fail.
class Exclusao : public TesteComContexto {
protected:
    // The builders write to the database, so the base set-up goes first. The owner's name matters:
    // it is the text expected later in BDORIGEM of the stored exclusions.
    void SetUp() override {
        TesteComContexto::SetUp();
        Empresa(1).Criar();
        Faseamento(1).Criar();
        FDono = std::make_unique<TComponent>(nullptr);
        FDono->SetName("frExclusaoTeste");
    }
    // Undoes SetUp in reverse order: the generators owned by FDono are destroyed while the base's
    // context still stands. It does not touch the layout marker, so a test that sets it has to
    // clear it itself.
    void TearDown() override {
        FDono.reset();
        TesteComContexto::TearDown();
    }
    // Leaves the CPF to the builder; a test that needs it asks Cpf(), so no number is written
    // twice.
    static void Trabalhador(int prCol, const std::string& prMatricula) {
        Colaborador(1, prCol).Matricula(prMatricula).Criar();
    }
    // Reads the stored CPF and strips its punctuation, because the event keys and the cpfTrab
    // element carry the bare digits. The worker must have been created before the call.
    static std::string Cpf(int prCol) {
        return SemPontuacao(
            Valor("select BDCPFCOL from KRH_EMP_TCOLCON where BDCODEMP = 1 and BDCODCOL = ?", {Variant(prCol)})
                .AsString());
    }
    // A new exclusion generator owned by the test's screen.
    TevtExclusaoDorva* Gerador() { return static_cast<TevtExclusaoDorva*>(TevtExclusaoDorva::Criar(FDono.get())); }
    // A column name cannot be a query parameter, so it is joined into the statement, while the row
    // code is bound. A row that is gone gives null, and the tests rely on this: BDSTATUS coming
    // back null is their proof that the row was deleted.
    static Variant Coluna(const std::string& prColuna, int prCodigo) {
        return Valor("select " + prColuna + " from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1 and BDCODIGO = ?",
                     {Variant(prCodigo)});
    }
    // Counts both exclusion kinds, whatever their status. Where one test runs several cases over
    // the same table, compare it with a count taken just before the run, not with a fixed number.
    static int QtdExclusoes() {
        return Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO in (?, ?)",
                     {Variant(C(taesS3000Exclusao)), Variant(C(taesS3500ExcProcTrab))})
            .AsInteger();
    }
    // The XML lives compressed in a table of its own, keyed by company and row code, hence the
    // unzip before any text search. Pass the code of the exclusion row (CodigoExclusao) to read
    // the S-3000; the excluded event's code would look for that event's own document.
    static std::string Documento(int prCodigo) {
        return UnZipBlob(
            Valor("select BDXML from KRH_ESOCIAL_TARQUIVO_XML where BDCODEMP = 1 and BDCODIGO = ?", {Variant(prCodigo)})
                .AsString());
    }
    // The layout is chosen by the mere existence of this file: present means S-1.2, absent S-1.3,
    // and its content is empty. The host context maps the Windows path to a local one, whose
    // folder may not exist yet. Removing a file that is not there just fails quietly, so clearing
    // twice does no harm.
    static void Marcador12(bool prPresente) {
        const std::string w = ContextoHost().CaminhoLocal("c:\\layout_1_2.qdr");
        if (prPresente) {
            ForceDirectories(ExtractFilePath(w));
            std::ofstream(w) << "";
        } else
            std::remove(w.c_str());
    }
    std::unique_ptr<TComponent> FDono;
};

// Kinds × statuses: a row never sent is deleted, a row waiting to be excluded becomes excluded
// before sending, an integrated row gets an S-3000 ready to send and the waiting text, a sent row
// with its receipt a held S-3000, a sent row without a receipt is refused (nothing would ever
// finish its exclusion) and stays as it was, and a row a later integrated event refers to only
// gets the waiting text on its chain.
TEST_F(Exclusao, PorTipoESituacao) {
    // Each outcome has its branch in the checks at the end of the loop. Referido also changes the
    // set-up: it needs a later row pointing at the first and a selection by code.
    enum TEsperado { Apagado, MarcadoCinco, S3000Pronto, S3000Retido, RecusadoSemRecibo, Referido };
    struct TCaso {
        const char* Id;
        TTipoArquivoeSocial Tipo;
        int Status;
        bool Recibo;
        TEsperado Esperado;
    };
    // The statuses read with the case names: 0 to send, 9 waiting for registration, 4 to be
    // excluded, 2 integrated, 1 sent, 3 selected. The receipt decides between the two outcomes of
    // statuses 1 and 3: with it the S-3000 is stored but held, without it the exclusion is
    // refused.
    const TCaso wCasos[] = {
        {"s2200-a-enviar", taesS2200Admissao, 0, false, Apagado},
        {"s2200-aguardando-cadastro", taesS2200Admissao, 9, false, Apagado},
        {"s2200-a-excluir", taesS2200Admissao, 4, true, MarcadoCinco},
        {"s2200-integrado", taesS2200Admissao, 2, true, S3000Pronto},
        {"s2200-enviado", taesS2200Admissao, 1, true, S3000Retido},
        {"s2200-enviado-sem-recibo", taesS2200Admissao, 1, false, RecusadoSemRecibo},
        {"s2200-referido", taesS2200Admissao, 2, true, Referido},
        {"s2206-integrado", taesS2206AltContratual, 2, true, S3000Pronto},
        {"s2206-a-enviar", taesS2206AltContratual, 0, false, Apagado},
        {"s2205-integrado", taesS2205AltCadastral, 2, true, S3000Pronto},
        {"s2205-selecionado", taesS2205AltCadastral, 3, true, S3000Retido},
        {"s2205-selecionado-sem-recibo", taesS2205AltCadastral, 3, false, RecusadoSemRecibo},
        {"s2230-integrado", taesS2230AfastTemp, 2, true, S3000Pronto},
        {"s2230-a-excluir", taesS2230AfastTemp, 4, true, MarcadoCinco},
        {"s2299-integrado", taesS2299Deslig, 2, true, S3000Pronto},
        {"s2299-referido", taesS2299Deslig, 2, true, Referido},
    };
    // Every case gets a worker of its own, 101 to 116, so the rows left by earlier cases are not
    // selected by later ones.
    int wCol = 100;
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        ++wCol;
        const std::string wMatricula = "M" + std::to_string(wCol);
        Trabalhador(wCol, wMatricula);
        // The one date of the case: it goes into the key as 05022024, into the row's event date
        // and into the generator's dates. If these drift apart, the selection by key no longer
        // finds the row.
        const TDateTime wData = D(2024, 2, 5);
        std::string wChave;
        // The key must be written as the exclusion will look for it. An admission has no date part
        // (S2200_1_M101), a registration change names the worker by CPF, and the others use
        // registration and date, as in S2206_1_M108_05022024. The default branch serves S-2299
        // here; a new kind in the table needs its own case if its key differs.
        switch (c.Tipo) {
            case taesS2200Admissao:
                wChave = "S2200_1_" + wMatricula;
                break;
            case taesS2206AltContratual:
                wChave = "S2206_1_" + wMatricula + "_05022024";
                break;
            case taesS2205AltCadastral:
                wChave = "S2205_1_" + Cpf(wCol) + "_05022024";
                break;
            case taesS2230AfastTemp:
                wChave = "S2230_1_" + wMatricula + "_05022024";
                break;
            default:
                wChave = "S2299_1_" + wMatricula + "_05022024";
                break;
        }
        // The motive starts as "Inclusão" so that the checks can tell an untouched motive from one
        // with the waiting text added. The month 202402 is expected again in the exclusion's
        // BDREFARQ and key.
        const int wCodigo = EventoArquivo(1)
                                .Tipo(c.Tipo)
                                .Chave(wChave)
                                .Colaborador(wCol)
                                .Status(c.Status)
                                .Referencia(202402)
                                .DataEvento(wData)
                                .Recibo(c.Recibo ? cRecibo : "")
                                .Motivo("Inclusão")
                                .Criar();
        // Zero stays for the cases without a later row; the variable is read in the Referido
        // branch alone.
        int wPosterior = 0;
        if (c.Esperado == Referido)
            wPosterior = EventoArquivo(1)
                             .Tipo(c.Tipo)
                             .Chave(wChave)
                             .Colaborador(wCol)
                             .Status(2)
                             .Recibo(cRecibo2)
                             .EventoVinc(wCodigo)
                             .Criar();
        // Taken after the set-up rows and before the run, since exclusions of earlier cases are
        // still in the table.
        const int wAntes = QtdExclusoes();
        TevtExclusaoDorva* g = Gerador();
        g->SetCodigoEmpresa(1);
        g->SetCodigoColaborador(wCol);
        // Both dates are given for every kind, so the loop needs no choice by kind for them.
        g->SetDataEvento(wData);
        g->SetDataAfastamento(wData);
        // Switches off the step that excludes an admission's dependants first, so that the items
        // reported concern the row under test. That step has its own tests below.
        g->SetNExcluirDependentes(true);
        // The row referred to is excluded by its code: by its key the later row would go too.
        if (c.Esperado == Referido) g->SetCodigoEvento(wCodigo);
        g->Execute(c.Tipo);
        // Has to stop the test here: the next lines take the last item, and back() on an empty
        // vector is undefined.
        ASSERT_FALSE(g->Itens().empty());
        // TemNaoFeitos tells a refusal from every other outcome. Waiting behind a later event
        // (Referido) does not count as not done.
        EXPECT_EQ(g->TemNaoFeitos(), c.Esperado == RecusadoSemRecibo) << g->Itens().back().Texto;
        switch (c.Esperado) {
            case Apagado:
                EXPECT_TRUE(Coluna("BDSTATUS", wCodigo).IsNull());
                EXPECT_EQ(QtdExclusoes(), wAntes);
                break;
            case MarcadoCinco:
                // Status 5 is reached without storing an S-3000: the count stays the same although
                // the row has a receipt.
                EXPECT_EQ(Coluna("BDSTATUS", wCodigo).AsInteger(), 5);
                EXPECT_EQ(QtdExclusoes(), wAntes);
                break;
            // A refusal must leave no trace: status and motive are compared with the values the
            // row was built with.
            case RecusadoSemRecibo:
                EXPECT_EQ(Coluna("BDSTATUS", wCodigo).AsInteger(), c.Status);
                EXPECT_EQ(Coluna("BDMOTIVO", wCodigo).AsString(), "Inclusão");
                EXPECT_NE(g->Itens().back().Texto.find("ainda não tem recibo"), std::string::npos);
                EXPECT_EQ(QtdExclusoes(), wAntes);
                break;
            case Referido:
                EXPECT_EQ(QtdExclusoes(), wAntes);
                EXPECT_EQ(g->Itens().back().Acao, TAcaoExclusao::aeAguardando);
                // The waiting text is appended to the motive already there, not written over it.
                // The status stays 2, because no S-3000 was stored that would exclude the row.
                EXPECT_EQ(Coluna("BDMOTIVO", wCodigo).AsString(), "Inclusão - Evento excluído aguardando S-3000.");
                EXPECT_EQ(Coluna("BDSTATUS", wCodigo).AsInteger(), 2);
                EXPECT_EQ(Coluna("BDSTATUS", wPosterior).AsInteger(), 2);
                break;
            // The two outcomes share every check but one, the status of the new S-3000, so they
            // run through the same branch.
            case S3000Pronto:
            case S3000Retido: {
                // Exactly one row more. It stops the case on failure, because what follows reads
                // the exclusion through the last item's code.
                ASSERT_EQ(QtdExclusoes(), wAntes + 1);
                const TItemExclusao& i = g->Itens().back();
                ASSERT_EQ(i.Acao, TAcaoExclusao::aeExcluido) << i.Texto;
                const int e = i.CodigoExclusao;
                // The new row is of the exclusion kind, while BDEVENTOEXCLUSAO keeps the kind that
                // was excluded and BDEVTEXCLUIDO the code of the row. The second link is what
                // later queries use to find an event's exclusion.
                EXPECT_EQ(Coluna("BDCODTIPO", e).AsInteger(), C(taesS3000Exclusao));
                EXPECT_EQ(Coluna("BDEVENTOEXCLUSAO", e).AsInteger(), C(c.Tipo));
                EXPECT_EQ(Coluna("BDEVTEXCLUIDO", e).AsInteger(), wCodigo);
                EXPECT_EQ(Coluna("BDCODCOL", e).AsInteger(), wCol);
                EXPECT_EQ(Coluna("BDREFARQ", e).AsInteger(), 202402);
                // 0 is ready to send, -1 is held. An integrated original (status 2) gives 0; one
                // sent or selected (1 or 3) has not been integrated yet, so its S-3000 gets -1.
                EXPECT_EQ(Coluna("BDSTATUS", e).AsInteger(), c.Esperado == S3000Pronto ? 0 : -1);
                EXPECT_EQ(Coluna("BDVERSAOXML", e).AsInteger(), 1300);
                EXPECT_EQ(Coluna("BDMOTIVO", e).AsString(), "Exclusão");
                EXPECT_EQ(Coluna("BDORIGEM", e).AsString(), "frExclusaoTeste");
                // The Id is kept twice, in the row and inside the document, and the two must be
                // the same text.
                const std::string wId = Coluna("BDIDEVENTO", e).AsString();
                EXPECT_EQ(wId.substr(0, 2), "ID");
                const std::string wXML = Documento(e);
                EXPECT_NE(wXML.find("Id=\"" + wId + "\""), std::string::npos);
                EXPECT_NE(wXML.find("<nrRecEvt>" + std::string(cRecibo) + "</nrRecEvt>"), std::string::npos);
                EXPECT_NE(wXML.find("<cpfTrab>" + Cpf(wCol) + "</cpfTrab>"), std::string::npos);
                EXPECT_NE(wXML.find("<tpEvento>" + TipoArquivoeSocialToStr(c.Tipo) + "</tpEvento>"), std::string::npos);
                // The S-3000's key names the worker as the excluded kind does: by CPF for S-2205,
                // else by registration. For worker 104 it is S3000_1_M104_202402, with the month
                // of the row in place of its date.
                const std::string wId2 = c.Tipo == taesS2205AltCadastral ? Cpf(wCol) : wMatricula;
                EXPECT_EQ(Coluna("BDCHAVE", e).AsString(), "S3000_1_" + wId2 + "_202402");
                // Storing the S-3000 does not change the status of the excluded row. The waiting
                // text is checked for integrated rows alone.
                EXPECT_EQ(Coluna("BDSTATUS", wCodigo).AsInteger(), c.Status);
                if (c.Status == 2) {
                    EXPECT_EQ(Coluna("BDMOTIVO", wCodigo).AsString(), "Inclusão - Evento excluído aguardando S-3000.");
                }
                break;
            }
        }
    }
}

// Excluding an admission excludes first the worker's dependent events (and only them); a second
// run finds everything excluded and stores nothing more.
TEST_F(Exclusao, DependentesPrimeiroESegundaRodada) {
    // Worker 11 is the control: his event is of the same kind, month and status as one of worker
    // 10's, so it would go too if the worker were left out of the selection.
    Trabalhador(10, "M10");
    Trabalhador(11, "M11");
    const int wAdm = EventoArquivo(1)
                         .Tipo(taesS2200Admissao)
                         .Chave("S2200_1_M10")
                         .Colaborador(10)
                         .Status(2)
                         .Recibo(cRecibo)
                         .Referencia(202401)
                         .DataEvento(D(2024, 1, 10))
                         .Criar();
    // Integrated with a receipt, so it needs an S-3000 of its own, and the order of storing can be
    // checked against the admission's.
    const int wAlt = EventoArquivo(1)
                         .Tipo(taesS2206AltContratual)
                         .Chave("S2206_1_M10_01022024")
                         .Colaborador(10)
                         .Status(2)
                         .Recibo(cRecibo2)
                         .Referencia(202402)
                         .DataEvento(D(2024, 2, 1))
                         .Criar();
    // Never sent, so it is deleted and makes no S-3000. Its key has an X where the CPF would be
    // and yet it goes, which shows that the dependants are not found by the CPF in their key.
    const int wCad = EventoArquivo(1)
                         .Tipo(taesS2205AltCadastral)
                         .Chave("S2205_1_X_01032024")
                         .Colaborador(10)
                         .Status(0)
                         .Referencia(202403)
                         .Criar();
    const int wOutro = EventoArquivo(1)
                           .Tipo(taesS2206AltContratual)
                           .Chave("S2206_1_M11_01022024")
                           .Colaborador(11)
                           .Status(2)
                           .Recibo(cRecibo2)
                           .Referencia(202402)
                           .Criar();
    TevtExclusaoDorva* g = Gerador();
    g->SetCodigoEmpresa(1);
    g->SetCodigoColaborador(10);
    // The worker is enough here: an admission's key has no date part, and the dependants are taken
    // because the switch that leaves them out is not set.
    g->Execute(taesS2200Admissao);
    EXPECT_FALSE(g->TemNaoFeitos());
    EXPECT_TRUE(Coluna("BDSTATUS", wCad).IsNull());
    // The S-2206's exclusion was stored before the admission's.
    const int e1 =
        Valor("select BDCODIGO from KRH_ESOCIAL_TARQUIVO where BDEVTEXCLUIDO = ?", {Variant(wAlt)}).AsInteger();
    const int e2 =
        Valor("select BDCODIGO from KRH_ESOCIAL_TARQUIVO where BDEVTEXCLUIDO = ?", {Variant(wAdm)}).AsInteger();
    // A query that finds nothing would read as 0, and 0 < e2 would pass the order check below.
    // Both codes must exist before they are compared.
    ASSERT_GT(e1, 0);
    ASSERT_GT(e2, 0);
    // Codes grow as rows are stored, so the smaller one was written first.
    EXPECT_LT(e1, e2);
    // Two and not three: the unsent S-2205 was deleted, without an exclusion event.
    EXPECT_EQ(QtdExclusoes(), 2);
    EXPECT_EQ(Coluna("BDMOTIVO", wOutro).AsString(), "");

    TevtExclusaoDorva* g2 = Gerador();
    g2->SetCodigoEmpresa(1);
    g2->SetCodigoColaborador(10);
    g2->Execute(taesS2200Admissao);
    EXPECT_EQ(QtdExclusoes(), 2);
    // The second run reports the admission alone; its dependants, already dealt with, add no
    // items.
    ASSERT_EQ(g2->Itens().size(), 1u);
    EXPECT_EQ(g2->Itens()[0].Acao, TAcaoExclusao::aeJaExcluido);
    // The waiting text stays once.
    EXPECT_EQ(Coluna("BDMOTIVO", wAdm).AsString(), " - Evento excluído aguardando S-3000.");
}

// An admission whose dependent event cannot be excluded (sent, no receipt yet) is not excluded
// either: the government refuses it while that event stands.
TEST_F(Exclusao, AdmissaoComDependenteSemRecibo) {
    Trabalhador(10, "M10");
    const int wAdm = EventoArquivo(1)
                         .Tipo(taesS2200Admissao)
                         .Chave("S2200_1_M10")
                         .Colaborador(10)
                         .Status(2)
                         .Recibo(cRecibo)
                         .Referencia(202401)
                         .DataEvento(D(2024, 1, 10))
                         .Criar();
    // Status 1 and no receipt set: an S-3000 has to name the receipt, so this event cannot be
    // excluded yet, and that blocks the admission although it has a receipt itself.
    const int wAlt = EventoArquivo(1)
                         .Tipo(taesS2206AltContratual)
                         .Chave("S2206_1_M10_01022024")
                         .Colaborador(10)
                         .Status(1)
                         .Referencia(202402)
                         .DataEvento(D(2024, 2, 1))
                         .Criar();
    TevtExclusaoDorva* g = Gerador();
    g->SetCodigoEmpresa(1);
    g->SetCodigoColaborador(10);
    g->Execute(taesS2200Admissao);
    // Items come in the order of the work: the dependant first, then the admission it blocks. Both
    // are reported, so the user sees cause and consequence.
    ASSERT_EQ(g->Itens().size(), 2u);
    EXPECT_EQ(g->Itens()[0].Codigo, wAlt);
    EXPECT_EQ(g->Itens()[0].Acao, TAcaoExclusao::aeNaoFeito);
    EXPECT_EQ(g->Itens()[1].Codigo, wAdm);
    EXPECT_EQ(g->Itens()[1].Acao, TAcaoExclusao::aeNaoFeito);
    // The admission's refusal names the code of the event in the way.
    EXPECT_NE(g->Itens()[1].Texto.find(std::to_string(wAlt)), std::string::npos) << g->Itens()[1].Texto;
    EXPECT_EQ(QtdExclusoes(), 0);
    // The admission was refused as a whole: the status is as built, and the motive did not even
    // get the waiting text.
    EXPECT_EQ(Coluna("BDSTATUS", wAdm).AsInteger(), 2);
    EXPECT_EQ(Coluna("BDMOTIVO", wAdm).AsString(), "");
}

// The health-and-safety kinds are stored one event per entry (CAT, ASO, condition entry, exam):
// by kind, without the entry's key nothing is selected and the reason is given; with it only
// that entry's event goes, and its S-3000 passes the schema.
TEST_F(Exclusao, SaudeESegurancaPelaChaveDoRegistro) {
    // DefineChave points at the setter that takes the entry's key for the kind, so a single loop
    // serves four different properties. Nome is the wording expected in the message when that key
    // is missing; it must follow the generator's text to the letter.
    struct TCaso {
        const char* Id;
        TTipoArquivoeSocial Tipo;
        void (TevtExclusaoDorva::*DefineChave)(int);
        bool PorCpf;  // the key names the worker by CPF, else by registration
        const char* Nome;
    };
    const TCaso wCasos[] = {
        {"s2210-cat", taesS2210CAT, &TevtExclusaoDorva::SetCodigoCAT, false, "da CAT"},
        {"s2220-aso", taesS2220Monit, &TevtExclusaoDorva::SetCodigoASO, false, "do ASO"},
        {"s2240-condicao", taesS2240ExpRisco, &TevtExclusaoDorva::SetCodigoPPP, false, "da condição ambiental"},
        {"s2221-exame", taesS2221Toxic, &TevtExclusaoDorva::SetChaveEToxic, true, "do exame toxicológico"},
    };
    int wCol = 200;
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        ++wCol;
        const std::string wMatricula = "M" + std::to_string(wCol);
        Trabalhador(wCol, wMatricula);
        // The kind's text without its dash starts the key: S-2210 for worker 201 gives
        // S2210_1_M201_, and the toxicology exam puts the CPF in the registration's place.
        const std::string wPrefixo =
            StrTran(TipoArquivoeSocialToStr(c.Tipo), "-", "") + "_1_" + (c.PorCpf ? Cpf(wCol) : wMatricula) + "_";
        // Two entries of the same worker, day and month, told apart by the entry number in the key
        // and by the receipt. Nothing but the entry's key can separate them, which is what the
        // second run needs to prove.
        const auto Registro = [&](int prChave, const char* prRecibo) {
            return EventoArquivo(1)
                .Tipo(c.Tipo)
                .Chave(wPrefixo + std::to_string(prChave) + "_05022024")
                .Colaborador(wCol)
                .Status(2)
                .Recibo(prRecibo)
                .Referencia(202402)
                .DataEvento(D(2024, 2, 5))
                .Criar();
        };
        const int w1 = Registro(1, cRecibo);
        const int w2 = Registro(2, cRecibo2);
        const int wAntes = QtdExclusoes();

        // First run, without the entry's key: worker and date would fit both rows, so the
        // generator refuses instead of choosing one or taking both.
        TevtExclusaoDorva* g = Gerador();
        g->SetCodigoEmpresa(1);
        g->SetCodigoColaborador(wCol);
        g->Execute(c.Tipo);
        ASSERT_EQ(g->Itens().size(), 1u);
        EXPECT_EQ(g->Itens()[0].Acao, TAcaoExclusao::aeNaoFeito);
        EXPECT_NE(g->Itens()[0].Texto.find(std::string("informe a chave ") + c.Nome), std::string::npos)
            << g->Itens()[0].Texto;
        EXPECT_EQ(QtdExclusoes(), wAntes);

        // A new generator, so nothing of the refused run, items included, carries over.
        TevtExclusaoDorva* g2 = Gerador();
        g2->SetCodigoEmpresa(1);
        g2->SetCodigoColaborador(wCol);
        (g2->*c.DefineChave)(2);
        g2->Execute(c.Tipo);
        ASSERT_EQ(g2->Itens().size(), 1u);
        // The item must be an exclusion before its CodigoExclusao is used to load the document
        // below.
        ASSERT_EQ(g2->Itens()[0].Acao, TAcaoExclusao::aeExcluido) << g2->Itens()[0].Texto;
        EXPECT_EQ(g2->Itens()[0].Codigo, w2);
        EXPECT_EQ(QtdExclusoes(), wAntes + 1);
        // The first entry's motive is still empty, so it was not marked as waiting either.
        EXPECT_EQ(Coluna("BDMOTIVO", w1).AsString(), "");
        const std::string wXML = Documento(g2->Itens()[0].CodigoExclusao);
        // The document names the second entry's receipt, so the right row was not just linked but
        // also described in the XML.
        EXPECT_NE(wXML.find("<nrRecEvt>" + std::string(cRecibo2) + "</nrRecEvt>"), std::string::npos) << wXML;
        const TResultadoEsquema r = ChecarEsquema(wXML);
        EXPECT_TRUE(r.Valido) << r.Saida;
    }
}

// Registrations "12" and "123" of one company: excluding the terminations of "12" never
// touches those of "123".
TEST_F(Exclusao, MatriculaPrefixoDeOutra) {
    Trabalhador(12, "12");
    Trabalhador(123, "123");
    // Up to "S2299_1_12" this key and the next one are equal. The underscore after the
    // registration is what keeps 12 and 123 apart, so a selection by prefix has to include it.
    const int w12 = EventoArquivo(1).Tipo(taesS2299Deslig).Chave("S2299_1_12_202402").Colaborador(12).Status(0).Criar();
    const int w123 =
        EventoArquivo(1).Tipo(taesS2299Deslig).Chave("S2299_1_123_202402").Colaborador(123).Status(0).Criar();
    // Belongs to worker 12 by its column and to registration 123 by its key. It stays, so the
    // worker's column alone does not select a row: the key has to agree as well.
    const int w123b =
        EventoArquivo(1).Tipo(taesS2299Deslig).Chave("S2299_1_123_202403").Colaborador(12).Status(0).Criar();
    TevtExclusaoDorva* g = Gerador();
    g->SetCodigoEmpresa(1);
    g->SetCodigoColaborador(12);
    g->Execute(taesS2299Deslig);
    EXPECT_TRUE(Coluna("BDSTATUS", w12).IsNull());
    EXPECT_EQ(Coluna("BDSTATUS", w123).AsInteger(), 0);
    // Even a row of worker 12 that carries the other registration's key stays.
    EXPECT_EQ(Coluna("BDSTATUS", w123b).AsInteger(), 0);
}

// A kind without a key condition selects nothing and says so; so does a worker kind without a
// worker.
TEST_F(Exclusao, TipoSemChaveNaoSelecionaNada) {
    Trabalhador(10, "M10");
    // Status 0 means it would simply be deleted if it were selected, so a selection that is too
    // wide shows at once as a missing row.
    const int wFechamento = EventoArquivo(1).Tipo(taesS1299FechaEvPer).Colaborador(10).Status(0).Criar();
    const int wAdm = EventoArquivo(1).Tipo(taesS2200Admissao).Chave("S2200_1_M10").Colaborador(10).Status(0).Criar();
    TevtExclusaoDorva* g = Gerador();
    g->SetCodigoEmpresa(1);
    g->SetCodigoColaborador(10);
    // The worker is given and has such a row, but the kind has no rule by key: the answer is one
    // item with the reason, not an empty list.
    g->Execute(taesS1299FechaEvPer);
    ASSERT_EQ(g->Itens().size(), 1u);
    EXPECT_EQ(g->Itens()[0].Acao, TAcaoExclusao::aeNaoFeito);
    EXPECT_NE(g->Itens()[0].Texto.find("não tem seleção pela chave"), std::string::npos);
    EXPECT_EQ(Coluna("BDSTATUS", wFechamento).AsInteger(), 0);
    TevtExclusaoDorva* g2 = Gerador();
    // No worker this time. Without one the key would have an empty registration, and the admission
    // of worker 10 must not be caught by it.
    g2->SetCodigoEmpresa(1);
    g2->Execute(taesS2200Admissao);
    EXPECT_TRUE(g2->TemNaoFeitos());
    EXPECT_EQ(Coluna("BDSTATUS", wAdm).AsInteger(), 0);
}

// By code: only that row, whatever kind is passed; both layouts give a document of their own
// namespace (and version column), each passing its published schema.
TEST_F(Exclusao, PorCodigoNosDoisLeiautes) {
    Trabalhador(10, "M10");
    // One row and one exclusion per layout. The row is built anew in each round, so the second is
    // not answered with the first one's exclusion.
    for (const bool wLeiaute12 : {false, true}) {
        SCOPED_TRACE(wLeiaute12 ? "S-1.2" : "S-1.3");
        // Set before the generator runs, because the marker decides which layout the document is
        // built in.
        Marcador12(wLeiaute12);
        const int wRemun = EventoArquivo(1)
                               .Tipo(taesS1200Remun)
                               .Chave("S1200_1_X_202402")
                               .Colaborador(10)
                               .Status(2)
                               .Recibo(cRecibo)
                               .Referencia(202402)
                               .DataEvento(D(2024, 2, 29))
                               .Criar();
        TevtExclusaoDorva* g = Gerador();
        g->SetCodigoEmpresa(1);
        g->SetCodigoEvento(wRemun);
        // The kind passed is deliberately not the row's: with a row code set, the S-1200 is found
        // and excluded although S-2200 is asked for.
        g->Execute(taesS2200Admissao);
        ASSERT_EQ(g->Itens().size(), 1u);
        ASSERT_EQ(g->Itens()[0].Acao, TAcaoExclusao::aeExcluido) << g->Itens()[0].Texto;
        const int e = g->Itens()[0].CodigoExclusao;
        const std::string wXML = Documento(e);
        // The version column must agree with the document's namespace: 1200 goes with v_S_01_02_00
        // and 1300 with v_S_01_03_00.
        EXPECT_EQ(Coluna("BDVERSAOXML", e).AsInteger(), wLeiaute12 ? 1200 : 1300);
        EXPECT_NE(wXML.find(wLeiaute12 ? "evtExclusao/v_S_01_02_00" : "evtExclusao/v_S_01_03_00"), std::string::npos);
        // An S-1200 is a payroll event, so its S-3000 names the period: the row's 202402 becomes
        // 2024-02, and indApuracao 1 marks a monthly payroll.
        EXPECT_NE(wXML.find("<indApuracao>1</indApuracao><perApur>2024-02</perApur>"), std::string::npos) << wXML;
        const TResultadoEsquema r = ChecarEsquema(wXML);
        EXPECT_TRUE(r.Valido) << r.Saida;
    }
    // The fixture's TearDown leaves the marker alone, and a marker left behind would give the next
    // tests layout S-1.2.
    Marcador12(false);
}

// The labour-court exclusion: an integrated S-2500 gets an S-3500 with the claim's process and
// CPF, kind 51 and a key "S3500_"; a second run does not exclude it again.
TEST_F(Exclusao, ProcessoTrabalhista) {
    // Process number and CPF are stored with punctuation here, while the key and the document
    // below are expected with digits only, so the generator has to strip both.
    Executar("insert into KRH_BASE_TRECLAMATORIA (BDCODRT, BDNUMEROPROCESSO) values (7, '0001234-56.2023.5.02.0001')");
    Executar("insert into KRH_EMP_TRECLAMATORIA (BDCODEMP, BDCODRT, BDCPFCOL) values (1, 7, '529.982.247-25')");
    const int wProc = EventoArquivo(1)
                          .Tipo(taesS2500ProcTrab)
                          .Chave("S2500_1_52998224725_7")
                          .Status(2)
                          .Recibo(cRecibo)
                          .Referencia(202402)
                          .DataEvento(D(2024, 2, 1))
                          .Criar();
    // Ties the archived row to claim 7. The exclusion by claim finds it through this column, and
    // the builder call above does not set it.
    Executar("update KRH_ESOCIAL_TARQUIVO set BDCHAVEPROCRT = 7 where BDCODIGO = ?", {Variant(wProc)});
    // Both rounds do the same with a fresh generator. Finding the event already excluded is not a
    // failure, so TemNaoFeitos is false in the second one too.
    for (int wRodada = 0; wRodada < 2; ++wRodada) {
        auto* g = static_cast<TevtExclusaoProcRT*>(TevtExclusaoProcRT::Criar(FDono.get()));
        g->SetCodigoEmpresa(1);
        g->SetChaveProcRT(7);
        g->Execute(taesS2500ProcTrab);
        EXPECT_FALSE(g->TemNaoFeitos());
    }
    ASSERT_EQ(QtdExclusoes(), 1);
    const int e =
        Valor("select BDCODIGO from KRH_ESOCIAL_TARQUIVO where BDEVTEXCLUIDO = ?", {Variant(wProc)}).AsInteger();
    EXPECT_EQ(Coluna("BDCODTIPO", e).AsInteger(), C(taesS3500ExcProcTrab));
    // The key takes the process digits, the first eight digits of the CPF (52998224 of
    // 52998224725) and the month. The document checked below carries the whole CPF.
    EXPECT_EQ(Coluna("BDCHAVE", e).AsString(), "S3500_1_00012345620235020001_52998224_202402");
    const std::string wXML = Documento(e);
    EXPECT_NE(wXML.find("<cpfTrab>52998224725</cpfTrab>"), std::string::npos) << wXML;
    // Without a claim key nor a row code the call refuses.
    auto* g = static_cast<TevtExclusaoProcRT*>(TevtExclusaoProcRT::Criar(FDono.get()));
    // Having neither the claim nor a row code is a caller's mistake and raises an exception. That
    // differs from a row that cannot be excluded, which is reported as an item.
    g->SetCodigoEmpresa(1);
    EXPECT_THROW(g->Execute(taesS2500ProcTrab), Exception);
}

// The manual exclusion: typed values make an S-3000 linked to no row; bad input (a two-digit year,
// month 13, an empty receipt) stores nothing and says why.
TEST_F(Exclusao, Manual) {
    Trabalhador(10, "M10");
    struct TCaso {
        const char* Ano;
        const char* Mes;
        const char* Recibo;
        const char* Motivo;
    };
    // Each row has one bad value and good ones elsewhere, so the message can be tied to that
    // value. Motivo is a piece of the expected message, not the whole text.
    const TCaso wRuins[] = {
        {"24", "03", cRecibo, "Ano inválido"},
        {"2024", "13", cRecibo, "Mês inválido"},
        {"2024", "03", "", "recibo"},
    };
    // Bad typed input is refused by an exception, before there are items to read. The count after
    // each attempt shows that nothing was stored before the refusal.
    for (const TCaso& c : wRuins) {
        SCOPED_TRACE(c.Motivo);
        TevtExclusaoDorva* g = Gerador();
        try {
            // The arguments are the screen, company, worker, kind, receipt, year, month and claim
            // key; 0 stands for no claim. Year and month are texts because they come as typed.
            g->ExecuteManual(FDono.get(), 1, 10, C(taesS1200Remun), c.Recibo, c.Ano, c.Mes, 0);
            // Reached when the call returns normally. Without it a value wrongly accepted would
            // pass the test unnoticed.
            ADD_FAILURE() << "aceitou";
        } catch (const Exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.Motivo), std::string::npos) << e.what();
        }
        EXPECT_EQ(QtdExclusoes(), 0);
    }
    TevtExclusaoDorva* g = Gerador();
    g->ExecuteManual(FDono.get(), 1, 10, C(taesS1200Remun), cRecibo, "2024", "03", 0);
    ASSERT_EQ(g->Itens().size(), 1u);
    ASSERT_EQ(g->Itens()[0].Acao, TAcaoExclusao::aeExcluido) << g->Itens()[0].Texto;
    const int e = g->Itens()[0].CodigoExclusao;
    EXPECT_EQ(Coluna("BDSTATUS", e).AsInteger(), 0);
    // Nothing was selected in the archive, so the exclusion points at no row. This is why a second
    // exclusion of the same receipt has to be found by the receipt and not by this link.
    EXPECT_EQ(Coluna("BDEVTEXCLUIDO", e).AsInteger(), 0);
    EXPECT_EQ(Coluna("BDMOTIVO", e).AsString(), "Exclusão");
    const std::string wXML = Documento(e);
    EXPECT_NE(wXML.find("<indApuracao>1</indApuracao><perApur>2024-03</perApur>"), std::string::npos) << wXML;
    EXPECT_NE(wXML.find(cRecibo), std::string::npos);
}

// One S-3000 per receipt: a manual exclusion whose receipt already has a live exclusion (typed
// by hand, or stored for the archived row of that receipt) stores nothing and says so; an
// exclusion itself excluded or superseded, or another receipt, lets it through. The archived
// row excluded after a manual exclusion of its receipt is found excluded as well.
TEST_F(Exclusao, UmaExclusaoPorRecibo) {
    // What is already in the archive when the manual exclusion of cRecibo is typed. The first
    // three leave a live exclusion for that receipt, the last three do not.
    enum TAntes { ManualPendente, ManualIntegrada, AutomaticaDaLinha, ManualExcluida, ManualSubstituida, OutroRecibo };
    struct TCaso {
        const char* Id;
        TAntes Antes;
        bool Grava;
    };
    const TCaso wCasos[] = {
        {"manual-repetida", ManualPendente, false},           {"manual-ja-integrada", ManualIntegrada, false},
        {"apos-exclusao-da-linha", AutomaticaDaLinha, false}, {"anterior-excluida", ManualExcluida, true},
        {"anterior-substituida", ManualSubstituida, true},    {"outro-recibo", OutroRecibo, true},
    };
    Trabalhador(10, "M10");
    // The worker's integrated S-2206 of receipt cRecibo.
    const auto LinhaIntegrada = [] {
        // Built on demand and not once for the whole test, because the loop empties the archive
        // before each case.
        return EventoArquivo(1)
            .Tipo(taesS2206AltContratual)
            .Chave("S2206_1_M10_05022024")
            .Colaborador(10)
            .Status(2)
            .Referencia(202402)
            .DataEvento(D(2024, 2, 5))
            .Recibo(cRecibo)
            .Criar();
    };
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        // All cases use the same receipt, so an exclusion left by one would block the next.
        Executar("delete from KRH_ESOCIAL_TARQUIVO");
        if (c.Antes == AutomaticaDaLinha) {
            // Here the earlier exclusion comes from the archived row and is linked to it. The
            // manual one, which knows just the receipt, must find it all the same.
            LinhaIntegrada();
            TevtExclusaoDorva* g = Gerador();
            g->SetCodigoEmpresa(1);
            g->SetCodigoColaborador(10);
            g->SetDataEvento(D(2024, 2, 5));
            g->Execute(taesS2206AltContratual);
            ASSERT_EQ(g->Itens().back().Acao, TAcaoExclusao::aeExcluido) << g->Itens().back().Texto;
        } else {
            TevtExclusaoDorva* g = Gerador();
            // The earlier exclusion is made by the same manual call. For OutroRecibo it takes the
            // second receipt, so that the attempt below has nothing to clash with.
            g->ExecuteManual(FDono.get(), 1, 10, C(taesS2206AltContratual), c.Antes == OutroRecibo ? cRecibo2 : cRecibo,
                             "2024", "02", 0);
            ASSERT_EQ(g->Itens().back().Acao, TAcaoExclusao::aeExcluido) << g->Itens().back().Texto;
            // Status given to the earlier exclusion: 2 integrated, 5 excluded, 6 superseded. -99
            // is not a status but means leave it as stored, which serves ManualPendente and
            // OutroRecibo.
            const int wStatus = c.Antes == ManualIntegrada     ? 2
                                : c.Antes == ManualExcluida    ? 5
                                : c.Antes == ManualSubstituida ? 6
                                                               : -99;
            // Writes the status straight into the exclusion's row to stand for what sending or
            // excluding it would have done.
            if (wStatus != -99)
                Executar("update KRH_ESOCIAL_TARQUIVO set BDSTATUS = ? where BDCODIGO = ?",
                         {Variant(wStatus), Variant(g->Itens().back().CodigoExclusao)});
        }
        // Already 1 in every case, for the earlier exclusion; the attempt is judged by whether
        // this grows.
        const int wAntes = QtdExclusoes();
        TevtExclusaoDorva* g = Gerador();
        g->ExecuteManual(FDono.get(), 1, 10, C(taesS2206AltContratual), cRecibo, "2024", "02", 0);
        ASSERT_EQ(g->Itens().size(), 1u);
        const TItemExclusao& i = g->Itens()[0];
        if (c.Grava) {
            EXPECT_EQ(i.Acao, TAcaoExclusao::aeExcluido) << i.Texto;
            EXPECT_EQ(QtdExclusoes(), wAntes + 1);
        } else {
            // A repeated receipt is reported as an item and not raised, unlike a badly typed
            // value, and the message has to name the receipt and say that nothing was stored.
            EXPECT_EQ(i.Acao, TAcaoExclusao::aeNaoFeito);
            EXPECT_NE(i.Texto.find("já existe um S-3000 gravado para o recibo " + std::string(cRecibo)),
                      std::string::npos)
                << i.Texto;
            EXPECT_NE(i.Texto.find("nada foi gravado"), std::string::npos) << i.Texto;
            EXPECT_EQ(QtdExclusoes(), wAntes);
        }
    }

    // The archived row of a receipt already excluded by hand is not excluded again.
    Executar("delete from KRH_ESOCIAL_TARQUIVO");
    // The reverse order: the row exists, the manual exclusion of its receipt comes first, and then
    // the row itself is excluded by its code.
    const int wLinha = LinhaIntegrada();
    TevtExclusaoDorva* m = Gerador();
    m->ExecuteManual(FDono.get(), 1, 10, C(taesS2206AltContratual), cRecibo, "2024", "02", 0);
    ASSERT_EQ(m->Itens().back().Acao, TAcaoExclusao::aeExcluido) << m->Itens().back().Texto;
    TevtExclusaoDorva* g = Gerador();
    g->SetCodigoEmpresa(1);
    g->SetCodigoEvento(wLinha);
    g->Execute(taesS2206AltContratual);
    ASSERT_EQ(g->Itens().size(), 1u);
    // The manual exclusion is not linked to this row, so the receipt is what tells the generator
    // that the row is already excluded.
    EXPECT_EQ(g->Itens()[0].Acao, TAcaoExclusao::aeJaExcluido) << g->Itens()[0].Texto;
    EXPECT_EQ(QtdExclusoes(), 1);
}

// Another user storing exclusions of the company holds its lock: the manual exclusion waits
// for him and, when he is still at it at the end of the wait, stores nothing.
TEST_F(Exclusao, ManualComOutroUsuarioGravando) {
    Trabalhador(10, "M10");
    // A second connection to the same database plays the other user; a lock taken on the test's
    // own connection would not stand in its own way.
    TConexaoBruta wOutro(Banco());
    // The lock's name comes from the generator's own function for company 1. A name typed here
    // could differ from the one the generator asks for, and then nothing would be blocked.
    wOutro.SegurarTrava(TevtExclusaoDorva::RecursoTrava(1));
    // No waiting: the lock is refused at once and the test does not have to sit through the normal
    // wait.
    TTravaBanco::SetEsperaPadrao(0);
    TevtExclusaoDorva* g = Gerador();
    g->ExecuteManual(FDono.get(), 1, 10, C(taesS2206AltContratual), cRecibo, "2024", "02", 0);
    // The wait is a static setting, shared with the tests that follow. It is put back before the
    // first ASSERT, because a failed ASSERT leaves the function and would skip this line.
    TTravaBanco::SetEsperaPadrao(-1);
    ASSERT_EQ(g->Itens().size(), 1u);
    // A busy lock is reported as an item with the reason, not raised: the input was good and the
    // same call can be made again.
    EXPECT_EQ(g->Itens()[0].Acao, TAcaoExclusao::aeNaoFeito);
    EXPECT_NE(g->Itens()[0].Texto.find("outro usuário"), std::string::npos) << g->Itens()[0].Texto;
    EXPECT_EQ(QtdExclusoes(), 0);
    // Ends the other user's transaction, and the lock goes with it. The same call with the same
    // values must now succeed, which shows that the refused attempt left nothing behind.
    wOutro.Desfazer();
    TevtExclusaoDorva* g2 = Gerador();
    g2->ExecuteManual(FDono.get(), 1, 10, C(taesS2206AltContratual), cRecibo, "2024", "02", 0);
    EXPECT_EQ(g2->Itens().back().Acao, TAcaoExclusao::aeExcluido) << g2->Itens().back().Texto;
}

// The payroll block follows the excluded kind: S-1210 and S-1260 name the month only, S-1280
// also says it was a monthly payroll, a non-periodic kind has no block.
TEST_F(Exclusao, ManualBlocoDaFolhaPorTipo) {
    Trabalhador(10, "M10");
    struct TCaso {
        TTipoArquivoeSocial Tipo;
        // The whole block is compared as one piece of text, so an extra indApuracao in the S-1210
        // case would break the match.
        const char* Bloco;  // nullptr: no ideFolhaPagto
    };
    const TCaso wCasos[] = {
        {taesS1210Pgtos, "<ideFolhaPagto><perApur>2024-03</perApur></ideFolhaPagto>"},
        {taesS1260ComProd, "<ideFolhaPagto><perApur>2024-03</perApur></ideFolhaPagto>"},
        {taesS1280InfoComplPer,
         "<ideFolhaPagto><indApuracao>1</indApuracao><perApur>2024-03</perApur></ideFolhaPagto>"},
        {taesS2206AltContratual, nullptr},
    };
    // Raised before use, it gives 101 to 104: three digits that complete the receipt begun in the
    // call.
    int wRecibo = 100;
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(TipoArquivoeSocialToStr(c.Tipo));
        TevtExclusaoDorva* g = Gerador();
        // Each event has a receipt of its own: one receipt gets one exclusion.
        g->ExecuteManual(FDono.get(), 1, 10, C(c.Tipo), "1.1.0000000000000000" + std::to_string(++wRecibo), "2024",
                         "03", 0);
        ASSERT_EQ(g->Itens().size(), 1u);
        ASSERT_EQ(g->Itens()[0].Acao, TAcaoExclusao::aeExcluido) << g->Itens()[0].Texto;
        const std::string wXML = Documento(g->Itens()[0].CodigoExclusao);
        // For the kind without a block the element's name must be missing altogether, so not even
        // an empty ideFolhaPagto is accepted.
        if (c.Bloco)
            EXPECT_NE(wXML.find(c.Bloco), std::string::npos) << wXML;
        else
            EXPECT_EQ(wXML.find("ideFolhaPagto"), std::string::npos) << wXML;
    }
}

// The manual S-3500 of an S-2501 takes the claim's data of the typed payment month.
TEST_F(Exclusao, ManualS2501MesDigitado) {
    Executar("insert into KRH_BASE_TRECLAMATORIA (BDCODRT, BDNUMEROPROCESSO) values (7, '00012345620235020001')");
    Executar("insert into KRH_EMP_TRECLAMATORIA (BDCODEMP, BDCODRT, BDCPFCOL) values (1, 7, '52998224725')");
    // The claim's payment row for May 2023. It has the same month as the typed 2023 and 05,
    // through which the generator is to reach the claim's data.
    Executar("insert into KRH_TENCARGOS_RT (BDCODEMP, BDCHAVE, BDREFPGTO) values (1, 7, 202305)");
    auto* g = static_cast<TevtExclusaoProcRT*>(TevtExclusaoProcRT::Criar(FDono.get()));
    // Worker 0 and claim 7: a labour-court event is tied to the claim, and the CPF comes from the
    // claim's own row.
    g->ExecuteManual(FDono.get(), 1, 0, C(taesS2501ValoresProcTrabahistas), cRecibo, "2023", "05", 7);
    ASSERT_EQ(g->Itens().size(), 1u);
    ASSERT_EQ(g->Itens()[0].Acao, TAcaoExclusao::aeExcluido) << g->Itens()[0].Texto;
    const std::string wXML = Documento(g->Itens()[0].CodigoExclusao);
    // The two elements are searched as neighbours, which checks the process number, the month
    // written as 2023-05 and their order in one go.
    EXPECT_NE(wXML.find("<nrProcTrab>00012345620235020001</nrProcTrab><perApurPgto>2023-05</perApurPgto>"),
              std::string::npos)
        << wXML;
}

// The key text: one format for the writer and its reader; a rest that is not a number is refused.
TEST(TextoChaveExclusao, UmFormato) {
    // The last kind has no worker; the others do. One that carries the worker and one that does
    // not must both survive the round trip.
    for (const TTipoArquivoeSocial t : {taesS2200Admissao, taesS2210CAT, taesS2500ProcTrab, taesS1250AqProd}) {
        SCOPED_TRACE(TipoArquivoeSocialToStr(t));
        // Writes and reads back at once: company 5, worker 7, month 202105 and rest 321, joined by
        // semicolons. The two sides agree on the order of the parts, so a change to one needs the
        // other.
        const TTextoChaveExclusao w = TTextoChaveExclusao::Ler(t, TTextoChaveExclusao::Exclusao(t, 5, 7, 202105, 321));
        EXPECT_EQ(w.Empresa, 5);
        // The reader is asked by kind: for S-1250, which has no worker, the answer is 0 although 7
        // was passed to the writer.
        EXPECT_EQ(w.Colaborador(t), t == taesS1250AqProd ? 0 : 7);
        EXPECT_EQ(w.Referencia, 202105);
        EXPECT_EQ(w.Resto, 321);
    }
    // The rest begins with a digit but is not a number as a whole, so reading its leading 1 and
    // dropping the remainder would be wrong.
    EXPECT_THROW(TTextoChaveExclusao::Ler(taesS2200Admissao, "5;7;202105;1 or 1=1"), Exception);
    // A fifth part makes the rest "3;4", which is not a number either; the surplus part is not cut
    // off in silence.
    EXPECT_THROW(TTextoChaveExclusao::Ler(taesS2210CAT, "5;7;202105;3;4"), Exception);
}

}  // namespace

namespace {

// The admission and the termination of a worker by the bond its category gives: S-2200 and
// S-2299 with bond, S-2300 and S-2399 without (here rows never sent, so they are deleted).
TEST_F(Exclusao, AdmissaoEDesligamentoPeloVinculo) {
    Trabalhador(10, "M10");
    Trabalhador(20, "M20");
    // The category decides the events: in this test 101 makes worker 10 one with bond (S-2200 and
    // S-2299), and 701 makes worker 20 one without (S-2300 and S-2399).
    const auto Categoria = [](int prCol, int prCategoria) {
        Executar(
            "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIAESOCIAL) values (1, ?, "
            "202401, ?)",
            {Variant(prCol), Variant(prCategoria)});
    };
    Categoria(10, 101);
    Categoria(20, 701);
    // Status 0 throughout, so an event that is selected disappears, and its null status shows
    // which ones each call took.
    const auto Evento = [](TTipoArquivoeSocial prTipo, int prCol, const std::string& prChave) {
        return EventoArquivo(1).Tipo(prTipo).Chave(prChave).Colaborador(prCol).Status(0).Criar();
    };
    const int wAdm10 = Evento(taesS2200Admissao, 10, "S2200_1_M10");
    // The events without bond are keyed by CPF and month, those with bond by registration.
    // Choosing the wrong kind would therefore also look for the wrong key and find nothing.
    const int wTsv20 = Evento(taesS2300TSVInicio, 20, "S2300_1_" + Cpf(20) + "_202401");
    const int wDes10 = Evento(taesS2299Deslig, 10, "S2299_1_M10_202403");
    const int wTer20 = Evento(taesS2399TSVTermino, 20, "S2399_1_" + Cpf(20) + "_202403");
    // Worker 10 alone has a termination, in March 2024, the month given to the generator below.
    // Worker 20 runs through the same call without one.
    Executar(
        "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDREFRESCISAO) values (1, 10, "
        "'2024-03-10', 202403)");
    for (const int wCol : {10, 20}) {
        TevtExclusaoDorva* g = Gerador();
        g->SetCodigoEmpresa(1);
        g->SetCodigoColaborador(wCol);
        // The termination is looked up by month, so the generator needs it here; the admission
        // calls below go without.
        g->SetReferencia(202403);
        g->ExecuteDesligamento();
    }
    EXPECT_TRUE(Coluna("BDSTATUS", wDes10).IsNull());
    EXPECT_EQ(Coluna("BDSTATUS", wTer20).AsInteger(), 0);  // no termination of worker 20
    // Runs after the terminations. At this point worker 20 still has his S-2399, which the last
    // check needs.
    for (const int wCol : {10, 20}) {
        TevtExclusaoDorva* g = Gerador();
        g->SetCodigoEmpresa(1);
        g->SetCodigoColaborador(wCol);
        g->ExecuteAdmissao();
    }
    EXPECT_TRUE(Coluna("BDSTATUS", wAdm10).IsNull());
    EXPECT_TRUE(Coluna("BDSTATUS", wTsv20).IsNull());
    // An admission never sent is only deleted: its dependants are not looked at.
    EXPECT_EQ(Coluna("BDSTATUS", wTer20).AsInteger(), 0);
}

}  // namespace

namespace {

// What could not be done is said, and nothing half-done stays: a delete the database refuses
// leaves the row and is reported; a document the schema refuses (a worker without CPF) stores
// no row; the waiting text fits the motive's 100 characters.
TEST_F(Exclusao, FalhasDitasEMotivoNoLimite) {
    Trabalhador(10, "M10");
    // The CPF is set empty on purpose: the S-3000 of this worker cannot satisfy the schema, which
    // is how a refused document is provoked.
    Colaborador(1, 11).Matricula("M11").Cpf("").Criar();
    const int wPendente =
        EventoArquivo(1).Tipo(taesS2206AltContratual).Chave("S2206_1_M10_01022024").Colaborador(10).Status(0).Criar();
    // A Firebird exception and a trigger make the database itself refuse the delete. The trigger
    // names one row, so every other delete works as usual, and its code is written into the text
    // because a trigger's definition takes no parameters.
    Executar("create exception E_TESTE_EXCLUSAO 'recusado pelo teste'");
    Executar("create trigger T_TESTE_EXCLUSAO for KRH_ESOCIAL_TARQUIVO before delete as begin if (old.BDCODIGO = " +
             std::to_string(wPendente) + ") then exception E_TESTE_EXCLUSAO; end");
    TevtExclusaoDorva* g = Gerador();
    g->SetCodigoEmpresa(1);
    g->SetCodigoEvento(wPendente);
    g->Execute(taesS2206AltContratual);
    ASSERT_EQ(g->Itens().size(), 1u);
    EXPECT_EQ(g->Itens()[0].Acao, TAcaoExclusao::aeNaoFeito);
    // The database's error is caught and turned into an item; it does not escape from Execute.
    EXPECT_NE(g->Itens()[0].Texto.find("não foi possível apagar"), std::string::npos) << g->Itens()[0].Texto;
    EXPECT_EQ(Coluna("BDSTATUS", wPendente).AsInteger(), 0);

    // Long enough that the waiting text cannot fit behind it in 100 characters; it serves both the
    // failing case and the one that succeeds.
    const std::string wLongo(95, 'x');
    const int wSemCpf = EventoArquivo(1)
                            .Tipo(taesS2200Admissao)
                            .Chave("S2200_1_M11")
                            .Colaborador(11)
                            .Status(2)
                            .Recibo(cRecibo)
                            .Motivo(wLongo)
                            .Criar();
    TevtExclusaoDorva* g2 = Gerador();
    g2->SetCodigoEmpresa(1);
    g2->SetCodigoEvento(wSemCpf);
    g2->Execute(taesS2200Admissao);
    ASSERT_EQ(g2->Itens().size(), 1u);
    EXPECT_EQ(g2->Itens()[0].Acao, TAcaoExclusao::aeNaoFeito);
    // The row was integrated and had a receipt, so the refusal comes from the document check, and
    // the message says so.
    EXPECT_NE(g2->Itens()[0].Texto.find("leiaute publicado"), std::string::npos) << g2->Itens()[0].Texto;
    EXPECT_EQ(QtdExclusoes(), 0);
    // The motive is still the 95 letters: the waiting text is not left on a row whose exclusion
    // was not stored.
    EXPECT_EQ(Coluna("BDMOTIVO", wSemCpf).AsString(), wLongo);

    const int wIntegrado = EventoArquivo(1)
                               .Tipo(taesS2200Admissao)
                               .Chave("S2200_1_M10")
                               .Colaborador(10)
                               .Status(2)
                               .Recibo(cRecibo)
                               .Motivo(wLongo)
                               .Criar();
    TevtExclusaoDorva* g3 = Gerador();
    g3->SetCodigoEmpresa(1);
    g3->SetCodigoEvento(wIntegrado);
    // Keeps the dependants out, so the result concerns the motive alone.
    g3->SetNExcluirDependentes(true);
    g3->Execute(taesS2200Admissao);
    ASSERT_FALSE(g3->TemNaoFeitos()) << g3->Itens().back().Texto;
    const std::string wMotivo = Coluna("BDMOTIVO", wIntegrado).AsString();
    const std::string wTexto = " - Evento excluído aguardando S-3000.";
    // The waiting text has 37 characters, so 100 - 37 = 63 of the old motive remain. The old text
    // is cut and the new one is kept whole; the count is in characters, the accented letter being
    // one although UTF-8 gives it two bytes.
    EXPECT_EQ(wMotivo, std::string(63, 'x') + wTexto);
}

}  // namespace

namespace {

// The archive writer's key per excluded kind, with the worker of the key text for every kind
// whose text carries one (S-2210 included), the excluded row's month, the held status, the
// worker's name and the origin up the owner chain.
TEST_F(Exclusao, ChavesDoArquivoPorTipo) {
    Trabalhador(10, "M10");
    // The name dated to 2000, well before the months used here, so it is in force for all of them.
    // It is expected in BDDESCRICAO.
    Executar("insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 10, 200001, 'ANA')");
    struct TCaso {
        TTipoArquivoeSocial Tipo;
        std::string Chave;
        int Colaborador;
    };
    const std::string wCpf = Cpf(10);
    // Three shapes of key: without a worker (S-1250), by CPF (S-2210 and S-1200) and by
    // registration (S-2200).
    const TCaso wCasos[] = {
        {taesS1250AqProd, "S3000_1_202402", 0},
        {taesS2210CAT, "S3000_1_" + wCpf + "_202402", 10},
        {taesS2200Admissao, "S3000_1_M10_202402", 10},
        {taesS1200Remun, "S3000_1_" + wCpf + "_202402", 10},
    };
    TComponent wFilho(FDono.get());  // unnamed: the origin is its owner's name
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(TipoArquivoeSocialToStr(c.Tipo));
        // The row's month, 202312, differs on purpose from the 202402 of the key text. It shows
        // which goes where: BDREFARQ takes the excluded row's month, BDCHAVE the one of the text.
        const int wExcluido =
            EventoArquivo(1).Tipo(c.Tipo).Colaborador(c.Colaborador).Status(2).Referencia(202312).Criar();
        TevtExclusaoDorva* g = Gerador();
        g->SetCodigoEmpresa(1);
        g->SetDataEvento(D(2024, 2, 10));
        // Builds the document alone; storing it is left to the archive writer called below, which
        // is what this test is about.
        const std::string wXML = g->GerarXML_eSocial_1_3("12345678000195", TipoArquivoeSocialToStr(c.Tipo), cRecibo, "",
                                                         "2062", wCpf, 1, C(c.Tipo), false);
        // The list owns its objects, so each document handed to it is freed with it and must not
        // be deleted here.
        TStringList wLote(true);
        auto* wDoc = new TStringList();
        wDoc->Add(wXML);
        // One entry is the key text with its document attached. The writer gets company, worker,
        // month and excluded code from that text, for instance 1;10;202402 and the row's code.
        wLote.AddObject(TTextoChaveExclusao::Exclusao(c.Tipo, 1, c.Colaborador, 202402, wExcluido), wDoc);
        const std::vector<TEntradaGravadaArquivo> w = GravarArquivoExclusao(
            &wFilho, &wLote, "Exclusão", c.Tipo, false, true, D(2024, 2, 10), true, false, false, false);
        ASSERT_EQ(w.size(), 1u);
        // An empty Recusa means the entry was stored. It has to hold before Codigo is used to read
        // the row.
        ASSERT_EQ(w[0].Recusa, "");
        const int e = w[0].Codigo;
        EXPECT_EQ(Coluna("BDCHAVE", e).AsString(), c.Chave);
        EXPECT_EQ(Coluna("BDCODCOL", e).AsInteger(), c.Colaborador);
        EXPECT_EQ(Coluna("BDEVTEXCLUIDO", e).AsInteger(), wExcluido);
        EXPECT_EQ(Coluna("BDREFARQ", e).AsInteger(), 202312);
        EXPECT_EQ(Coluna("BDSTATUS", e).AsInteger(), -1);
        EXPECT_EQ(Coluna("BDORIGEM", e).AsString(), "frExclusaoTeste");
        // Without a worker there is no name to store, so the description of the S-1250 exclusion
        // is empty.
        EXPECT_EQ(Coluna("BDDESCRICAO", e).AsString(), c.Colaborador > 0 ? "ANA" : "");
        EXPECT_EQ(Coluna("BDDATAEVENTO", e).AsDateTime(), D(2024, 2, 10));
    }
}

// Own-kind mode: each kind's key from its document and the key text, the month it gives, the
// kind's row, dates from the table phase, and the key's rows not sent yet superseded.
TEST_F(Exclusao, ArquivoDoProprioTipo) {
    Trabalhador(10, "M10");
    Executar("insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 10, 200001, 'ANA')");
    // Gives the payroll item of the S-1010 case its description, which takes the place of the
    // worker's name there.
    Executar("insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER) values (9001001, 'SALARIO')");
    // Moves the start of the table phase to 10 February 2024, which falls inside the months
    // tested, so events of earlier dates have to be raised to it.
    Executar("update KRH_ESOCIAL_TFASEAMENTO set BDDATAINITABELA = '2024-02-10' where BDCODEMP = 1");
    const std::string wTestes = std::filesystem::path(__FILE__).parent_path().parent_path().string();
    // Uses the documents of the other test folders as input, so the writer reads the same XML
    // those tests expect from the generators.
    auto Golden = [&](const std::string& prArquivo) {
        std::ifstream f(wTestes + "/" + prArquivo);
        std::stringstream w;
        w << f.rdbuf();
        // The goldens carry a placeholder Id.
        std::string x = w.str();
        // The placeholder is eight characters long, quotes and leading blank included. It is
        // replaced by an Id of full length, as the writer checks documents against the schema.
        const size_t p = x.find(" Id=\"ID\"");
        if (p != std::string::npos) x.replace(p, 8, " Id=\"ID1123456780001952024010112000000001\"");
        return x;
    };
    struct TCaso {
        TTipoArquivoeSocial Tipo;
        std::string Arquivo, TextoChave, Chave;
        int Referencia, RefArq;
        TDateTime DataEvento;
        std::string Descricao;
    };
    // The event date fits the later of the phase start and the first day of the month. Month
    // 202402 gives 10 February, since the 1st comes before the phase; 202405 gives 1 May; month
    // 202301 of the S-1010 is raised to 10 February 2024 while its key keeps 202301. The S-2230
    // key ends in a full date, year first.
    const TCaso wCasos[] = {
        // Admission of 2024-02-01, current month 202401: the admission's month stays.
        {taesS2200Admissao, "s2200/golden/S2200_1_3.xml", "1;10;0;0", "S2200_1_M10_202402", 202401, 202402,
         D(2024, 2, 10), "ANA"},
        // ... and raised to a later current month.
        {taesS2200Admissao, "s2200/golden/S2200_1_3.xml", "1;10;0;0", "S2200_1_M10_202405", 202405, 202405,
         D(2024, 5, 1), "ANA"},
        {taesS2230AfastTemp, "s2230/golden/S2230_1_3.xml", "1;10;0;0", "S2230_1_M10_20240304", 202401, 202403,
         D(2024, 3, 1), "ANA"},
        {taesS2299Deslig, "s2299/golden/S2299_dispensa_1_3.xml", "1;10;0;0", "S2299_1_M10_202401", 202401, 202401,
         D(2024, 2, 10), "ANA"},
        {taesS1010TabRubrica, "esocial_bindings_rubrica/golden/S1010_alteracao_1_3.xml", "1;9001001;0;0",
         "S1010_1_9001001_202301", 202401, 202301, D(2024, 2, 10), "SALARIO"},
    };
    TComponent wDono(nullptr);
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Chave);
        // The current month is global and read while writing, so it is set before each call. It is
        // what separates the two S-2200 cases, which share document and key text.
        ContextoHost().WP_REFERENCIA = c.Referencia;
        const std::string wXML = Golden(c.Arquivo);
        // A golden file that cannot be opened gives an empty text. Stopping here points at the
        // file and not at the checks after it.
        ASSERT_FALSE(wXML.empty());
        // Rows of the key already there: due (deleted), waiting to be excluded (superseded) and sent.
        const int wDevido = EventoArquivo(1).Tipo(c.Tipo).Chave(c.Chave).Status(0).Documento(wXML).Criar();
        // Has no document, unlike the due row: it is not deleted, just expected to change status.
        const int wAguardando = EventoArquivo(1).Tipo(c.Tipo).Chave(c.Chave).Status(4).Criar();
        const int wEnviado = EventoArquivo(1).Tipo(c.Tipo).Chave(c.Chave).Status(2).Criar();
        TStringList wLote(true);
        auto* wDoc = new TStringList();
        wDoc->Add(wXML);
        wLote.AddObject(c.TextoChave, wDoc);
        const std::vector<TEntradaGravadaArquivo> w =
            GravarArquivoExclusao(&wDono, &wLote, "Inclusão", c.Tipo, false, false, 0, false, false, false, false);
        ASSERT_EQ(w.size(), 1u);
        ASSERT_EQ(w[0].Recusa, "");
        const int e = w[0].Codigo;
        EXPECT_EQ(Coluna("BDCHAVE", e).AsString(), c.Chave);
        EXPECT_EQ(Coluna("BDCODTIPO", e).AsInteger(), C(c.Tipo));
        EXPECT_EQ(Coluna("BDSTATUS", e).AsInteger(), 0);
        EXPECT_EQ(Coluna("BDREFARQ", e).AsInteger(), c.RefArq);
        EXPECT_EQ(Coluna("BDDATAEVENTO", e).AsDateTime(), c.DataEvento);
        EXPECT_EQ(Coluna("BDDATAENVIAREVT", e).AsDateTime(), c.DataEvento);
        EXPECT_EQ(Coluna("BDDESCRICAO", e).AsString(), c.Descricao);
        // In this mode the stored row is the event itself and no exclusion, so it names no
        // excluded kind.
        EXPECT_TRUE(Coluna("BDEVENTOEXCLUSAO", e).IsNull());
        // The document comes back from the archive exactly as given: storing compresses it but
        // changes nothing.
        EXPECT_EQ(Documento(e), wXML);
        EXPECT_TRUE(Coluna("BDSTATUS", wDevido).IsNull());
        // The deleted row's document must go as well, or it would stay in the XML table without a
        // row of its own.
        EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_TARQUIVO_XML where BDCODEMP = 1 and BDCODIGO = ?",
                        {Variant(wDevido)})
                      .AsInteger(),
                  0);
        // 6 is superseded. The row with status 4 is kept as a record and no longer waits, while
        // the sent one below keeps its 2.
        EXPECT_EQ(Coluna("BDSTATUS", wAguardando).AsInteger(), 6);
        EXPECT_EQ(Coluna("BDSTATUS", wEnviado).AsInteger(), 2);
        // Empties both tables so that the next case starts without rows and documents of this one.
        Executar("delete from KRH_ESOCIAL_TARQUIVO_XML where BDCODEMP = 1");
        Executar("delete from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1");
    }
    // An initial export waits; a document the schema refuses is not stored.
    ContextoHost().WP_REFERENCIA = 202401;
    // One batch with a good and a bad document under the same key text, so the results can be told
    // apart by position alone.
    TStringList wLote(true);
    auto* wDoc = new TStringList();
    wDoc->Add(Golden("s2299/golden/S2299_dispensa_1_3.xml"));
    wLote.AddObject("1;10;0;0", wDoc);
    auto* wRuim = new TStringList();
    wRuim->Add("<eSocial/>");
    wLote.AddObject("1;10;0;0", wRuim);
    const std::vector<TEntradaGravadaArquivo> w =
        GravarArquivoExclusao(&wDono, &wLote, "Inclusão", taesS2299Deslig, true, false, 0, false, false, false, false);
    // One result per document in the order given, the refused one included: a caller can match
    // them by index.
    ASSERT_EQ(w.size(), 2u);
    // The good document is stored in spite of the bad one beside it, and held with -1 as part of
    // an initial export.
    EXPECT_EQ(Coluna("BDSTATUS", w[0].Codigo).AsInteger(), -1);
    // Code 0 marks a document that was not stored, and Recusa gives the reason, naming the kind.
    EXPECT_EQ(w[1].Codigo, 0);
    EXPECT_NE(w[1].Recusa.find("S-2299"), std::string::npos) << w[1].Recusa;
}

}  // namespace

namespace {

// S-2501 by claim and month (layout S-1.2): only that month's row goes; an S-2500 a later
// integrated event refers to keeps its status (no 7 for an exclusion never built) and waits.
TEST_F(Exclusao, ProcessoTrabalhistaPorMesEReferido) {
    Marcador12(true);
    Executar("insert into KRH_BASE_TRECLAMATORIA (BDCODRT, BDNUMEROPROCESSO) values (7, '00012345620235020001')");
    Executar("insert into KRH_EMP_TRECLAMATORIA (BDCODEMP, BDCODRT, BDCPFCOL) values (1, 7, '52998224725')");
    Executar("insert into KRH_TENCARGOS_RT (BDCODEMP, BDCHAVE, BDREFPGTO) values (1, 7, 202305)");
    // Ties each row to claim 7 after building it. The two S-2501 rows share claim and receipt and
    // differ by month, so the month must be what selects.
    const auto Processo = [](TTipoArquivoeSocial prTipo, int prRef) {
        const int w = EventoArquivo(1).Tipo(prTipo).Status(2).Recibo(cRecibo).Referencia(prRef).Criar();
        Executar("update KRH_ESOCIAL_TARQUIVO set BDCHAVEPROCRT = 7 where BDCODEMP = 1 and BDCODIGO = ?", {Variant(w)});
        return w;
    };
    const int wMaio = Processo(taesS2501ValoresProcTrabahistas, 202305);
    const int wJunho = Processo(taesS2501ValoresProcTrabahistas, 202306);
    auto* g = static_cast<TevtExclusaoProcRT*>(TevtExclusaoProcRT::Criar(FDono.get()));
    g->SetCodigoEmpresa(1);
    g->SetChaveProcRT(7);
    // Tells the generator that the month below is to be used; the claim key alone would fit the
    // June row too.
    g->SetEhEvt_S2501(true);
    g->SetRefArquivoS2501(202305);
    g->Execute(taesS2501ValoresProcTrabahistas);
    ASSERT_EQ(g->Itens().size(), 1u);
    ASSERT_EQ(g->Itens()[0].Acao, TAcaoExclusao::aeExcluido) << g->Itens()[0].Texto;
    EXPECT_EQ(g->Itens()[0].Codigo, wMaio);
    const int e = g->Itens()[0].CodigoExclusao;
    // For an S-2501 the key has the process and the payment month but no CPF part, unlike the key
    // of an excluded S-2500.
    EXPECT_EQ(Coluna("BDCHAVE", e).AsString(), "S3500_1_00012345620235020001_202305");
    EXPECT_EQ(Coluna("BDVERSAOXML", e).AsInteger(), 1200);
    EXPECT_NE(Documento(e).find("<perApurPgto>2023-05</perApurPgto>"), std::string::npos) << Documento(e);
    // Nothing points at the June row, so it was not excluded along with May's.
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDEVTEXCLUIDO = ?", {Variant(wJunho)}).AsInteger(),
              0);

    const int wS2500 = Processo(taesS2500ProcTrab, 202305);
    // A later integrated S-2500 linked to the first one. While it stands, the first gets no
    // S-3500.
    EventoArquivo(1).Tipo(taesS2500ProcTrab).Status(2).Recibo(cRecibo2).EventoVinc(wS2500).Criar();
    auto* g2 = static_cast<TevtExclusaoProcRT*>(TevtExclusaoProcRT::Criar(FDono.get()));
    g2->SetCodigoEmpresa(1);
    g2->SetCodigoEvento(wS2500);
    g2->Execute(taesS2500ProcTrab);
    ASSERT_EQ(g2->Itens().size(), 1u);
    // Waiting is the reported action, and the text added to the motive names S-3500, the exclusion
    // kind of the labour-court events, not S-3000.
    EXPECT_EQ(g2->Itens()[0].Acao, TAcaoExclusao::aeAguardando);
    EXPECT_EQ(Coluna("BDSTATUS", wS2500).AsInteger(), 2);
    EXPECT_EQ(Coluna("BDMOTIVO", wS2500).AsString(), " - Evento excluído aguardando S-3500.");
    Marcador12(false);
}

}  // namespace

namespace {

// The settings are reachable by name, as the manual generator's table sets them.
TEST_F(Exclusao, PropriedadesPorNome) {
    TevtExclusaoDorva* g = Gerador();
    // The setters by name and the typed getters must reach the same field, so each value is
    // written one way and read the other. Boolean, date and whole number are tried because each is
    // converted from the variant in its own manner.
    g->SetPropValue("NExcluirDependentes", Variant(true));
    g->SetPropValue("DataAfastamento", Variant::FromDate(D(2024, 2, 5)));
    g->SetPropValue("CodigoCAT", Variant(3));
    EXPECT_TRUE(g->NExcluirDependentes());
    EXPECT_EQ(g->DataAfastamento(), D(2024, 2, 5));
    EXPECT_EQ(g->CodigoCAT(), 3);
    // The labour-court generator adds properties of its own, which must be found by name as well.
    auto* p = static_cast<TevtExclusaoProcRT*>(TevtExclusaoProcRT::Criar(FDono.get()));
    p->SetPropValue("RefArquivoS2501", Variant(202305));
    EXPECT_EQ(p->RefArquivoS2501(), 202305);
}

}  // namespace

namespace {

// The worker's integrated S-1200 and S-1210 from the event month on are excluded (an annual
// S-1200 only from the next month); the closed months among them, not reopened, are reported
// once each in the order read.
TEST_F(Exclusao, FolhasPosterioresEMesesFechados) {
    Trabalhador(10, "M10");
    // Each event gets its own receipt, as one receipt allows one exclusion. The builder has no
    // call here for the yearly mark, so it is written into the row afterwards as the text TRUE.
    const auto Folha = [](TTipoArquivoeSocial prTipo, int prRef, const std::string& prRecibo, bool prAnual = false) {
        const int c = EventoArquivo(1)
                          .Tipo(prTipo)
                          .Chave(std::string(prTipo == taesS1200Remun ? "S1200" : "S1210") + "_1_" + Cpf(10) + "_" +
                                 std::to_string(prRef))
                          .Colaborador(10)
                          .Status(2)
                          .Referencia(prRef)
                          .DataEvento(EncodeDate(prRef / 100, prRef % 100, 1))
                          .Recibo(prRecibo)
                          .Criar();
        if (prAnual)
            Executar("update KRH_ESOCIAL_TARQUIVO set BDAPURACAOANUAL = 'TRUE' where BDCODEMP = 1 and BDCODIGO = ?",
                     {Variant(c)});
        return c;
    };
    const int wJan = Folha(taesS1200Remun, 202401, "1.1.0000000000000000011");
    const int wFev = Folha(taesS1200Remun, 202402, "1.1.0000000000000000012");
    const int wPgFev = Folha(taesS1210Pgtos, 202402, "1.1.0000000000000000013");
    // Same kind, worker and month as wFev, and so the same key; the yearly mark is the difference
    // that keeps it out.
    const int wAnualFev = Folha(taesS1200Remun, 202402, "1.1.0000000000000000014", true);
    const int wAbr = Folha(taesS1200Remun, 202404, "1.1.0000000000000000015");
    const int wPgAbr = Folha(taesS1210Pgtos, 202404, "1.1.0000000000000000016");
    // February and April closed; March closed and reopened (a closing row with its reopening date).
    for (const int wRef : {202402, 202403, 202404})
        EventoArquivo(1)
            .Tipo(taesS1299FechaEvPer)
            .Status(2)
            .Referencia(wRef)
            .Chave("S1299_1_" + std::to_string(wRef))
            .Criar();
    // April has a closing row without a reopening date, so it is still closed. February has no row
    // in this table at all and yet counts as closed, through its integrated S-1299.
    Executar(
        "insert into KRH_ESOCIAL_FECHAMENTO (BDCODEMP, BDCODIGO, BDREF, BDANUAL, BDDATA, BDDATAREAB) values (1, 1, "
        "202404, 'FALSE', '2024-05-02', null)");
    Executar(
        "insert into KRH_ESOCIAL_FECHAMENTO (BDCODEMP, BDCODIGO, BDREF, BDANUAL, BDDATA, BDDATAREAB) values (1, 2, "
        "202403, 'FALSE', '2024-04-02', '2024-04-20')");
    const int wAntes = QtdExclusoes();
    // Freed at the end of the test, ahead of its owner, which TearDown resets later.
    std::unique_ptr<TevtExclusaoDorva> g(Gerador());
    g->SetCodigoEmpresa(1);
    g->SetCodigoColaborador(10);
    // The middle of February on purpose: the month counts and not the day, so the S-1200 and
    // S-1210 dated the 1st are still taken.
    g->SetDataEvento(EncodeDate(2024, 2, 15));
    std::string wFechadas;
    g->ExecuteFolhasPosteriores(wFechadas);
    EXPECT_EQ(wFechadas, "02/2024, 04/2024");
    // Four of the six: January lies before the event's month, and the yearly February would go
    // only from March on.
    EXPECT_EQ(QtdExclusoes() - wAntes, 4);
    std::vector<int> wExcluidas;
    for (const TItemExclusao& i : g->Itens()) {
        ASSERT_EQ(i.Acao, TAcaoExclusao::aeExcluido) << i.Texto;
        // Collects the codes in the order of the items, to compare the whole sequence below and
        // not just the set.
        wExcluidas.push_back(i.Codigo);
        const TResultadoEsquema r = ChecarEsquema(Documento(i.CodigoExclusao));
        EXPECT_TRUE(r.Valido) << r.Saida;
    }
    // In the order read: month, then S-1210 before S-1200.
    EXPECT_EQ(wExcluidas, (std::vector<int>{wPgFev, wFev, wPgAbr, wAbr}));
    for (const int c : {wJan, wAnualFev}) EXPECT_EQ(Coluna("BDSTATUS", c).AsInteger(), 2) << c;
    // Another month already in the text is not added twice.
    std::string wTexto = "04/2024";
    // The text already holds April when the call starts, and the event month is April. A month
    // simply appended would read "04/2024, 04/2024".
    std::unique_ptr<TevtExclusaoDorva> g2(Gerador());
    g2->SetCodigoEmpresa(1);
    g2->SetCodigoColaborador(10);
    g2->SetDataEvento(EncodeDate(2024, 4, 1));
    g2->ExecuteFolhasPosteriores(wTexto);
    EXPECT_EQ(wTexto, "04/2024");
}

}  // namespace

namespace {

// A row carrying a worker and another third party: the exclusion names the third party's CPF
// only when both bear the same latest name.
TEST_F(Exclusao, TerceiroComOutroNomeFicaComOColaborador) {
    Trabalhador(10, "M10");
    // The statement updates or inserts because the worker's builder may already have stored a row
    // for this month; a plain insert could then collide with it.
    Executar(
        "update or insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 10, 202001, "
        "'MARIA DA SILVA') matching (BDCODEMP, BDCODCOL, BDREFCOL)");
    Executar("insert into TTERCEIRO (BDCODTER, BDCGCTER, BDNOMETER) values (30, '529.982.247-25', 'MARIA DA SILVA')");
    const std::string wCpfTerceiro = "52998224725";
    struct TCaso {
        const char* NomeTerceiro;
        bool CpfDoTerceiro;
    };
    // Two digits that complete each case's receipt and key: 40 for the first, 41 for the second.
    int wRecibo = 40;
    for (const TCaso& c : {TCaso{"MARIA DA SILVA", true}, TCaso{"MARIA SOUZA", false}}) {
        SCOPED_TRACE(c.NomeTerceiro);
        // Changes the dated name alone; the third party's main record keeps MARIA DA SILVA in both
        // cases. The second one therefore shows that the latest dated name is compared, not the
        // main record.
        Executar(
            "update or insert into TTERCEIRO_REF (BDCODTER, BDREFEMP, BDNOMETER) values (30, 202001, ?) "
            "matching (BDCODTER, BDREFEMP)",
            {Variant(std::string(c.NomeTerceiro))});
        const std::string wNumero = std::to_string(wRecibo++);
        const int wRow = EventoArquivo(1)
                             .Tipo(taesS2300TSVInicio)
                             .Chave("S2300_1_" + Cpf(10) + "_" + wNumero)
                             .Colaborador(10)
                             .Status(2)
                             .Referencia(202402)
                             .DataEvento(D(2024, 2, 1))
                             .Recibo("1.1.00000000000000000" + wNumero)
                             .Criar();
        // Puts both on one row: worker 10 by the builder and third party 30 here. This is the
        // doubtful situation the names have to settle.
        Executar("update KRH_ESOCIAL_TARQUIVO set BDCODTER = 30 where BDCODEMP = 1 and BDCODIGO = ?", {Variant(wRow)});
        TevtExclusaoDorva* g = Gerador();
        g->SetCodigoEmpresa(1);
        g->SetReferencia(202402);
        g->SetCodigoEvento(wRow);
        g->Execute(taesS2300TSVInicio);
        ASSERT_EQ(g->Itens().size(), 1u);
        ASSERT_EQ(g->Itens()[0].Acao, TAcaoExclusao::aeExcluido) << g->Itens()[0].Texto;
        const std::string wXML = Documento(g->Itens()[0].CodigoExclusao);
        // Equal names mean the same person, so the third party's CPF is sent. With MARIA SOUZA the
        // row is taken to be the worker's, and his own CPF goes into the document.
        const std::string wEsperado = c.CpfDoTerceiro ? wCpfTerceiro : Cpf(10);
        EXPECT_NE(wXML.find("<cpfTrab>" + wEsperado + "</cpfTrab>"), std::string::npos) << wXML;
        EXPECT_TRUE(ChecarEsquema(wXML).Valido);
    }
}

// A third party and an employee of the same code: excluding the third party's integrated S-2300
// excludes his events alone (not the employee's S-2190 nor his later change), keyed by his CPF
// and marked as his; the employee's admission then excludes the employee's events alone.
TEST_F(Exclusao, TerceiroEColaboradorDeMesmoCodigo) {
    Trabalhador(1, "M1");
    Executar("insert into TTERCEIRO (BDCODTER, BDCGCTER, BDNOMETER) values (1, '631.457.250-70', 'JOAO AUTONOMO')");
    // All four rows carry 1 in the worker column; BDCODTER, 1 or 0, is what tells the third
    // party's rows from the employee's. A selection by worker code alone would mix the two.
    const auto wEvento = [](TTipoArquivoeSocial prTipo, const std::string& prChave, bool prDoTerceiro, int prRecibo) {
        const int c = EventoArquivo(1)
                          .Tipo(prTipo)
                          .Chave(prChave)
                          .Colaborador(1)
                          .Status(2)
                          .Recibo("1.1.00000000000000000" + std::to_string(prRecibo))
                          .Referencia(202402)
                          .DataEvento(D(2024, 2, 15))
                          .Criar();
        Executar("update KRH_ESOCIAL_TARQUIVO set BDCODTER = ? where BDCODEMP = 1 and BDCODIGO = ?",
                 {Variant(prDoTerceiro ? 1 : 0), Variant(c)});
        return c;
    };
    const int wPrelim = wEvento(taesS2190AdmPrelim, "S2190_1_" + Cpf(1) + "_10012024", false, 51);
    const int wAdm = wEvento(taesS2200Admissao, "S2200_1_M1", false, 52);
    const int wTsv = wEvento(taesS2300TSVInicio, "S2300_1_63145725070_15022024", true, 53);
    const int wAltTsv = wEvento(taesS2306TSVAltContr, "S2306_1_63145725070_10032024", true, 54);
    // Asks for the mark in BDCODTER and the key by the third party's CPF together, so an exclusion
    // with his key but without the mark is not counted.
    const std::string wDoTerceiro =
        "select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ? and BDCODTER = 1 and BDCHAVE = ?";
    TevtExclusaoDorva* g = Gerador();
    g->SetCodigoEmpresa(1);
    g->SetReferencia(202402);
    // Only the code of the S-2300 is given, no worker: whose event it is has to be taken from the
    // row itself.
    g->SetCodigoEvento(wTsv);
    g->Execute(taesS2300TSVInicio);
    EXPECT_FALSE(g->TemNaoFeitos());
    for (const int c : {wPrelim, wAdm})
        EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDEVTEXCLUIDO = ?", {Variant(c)}).AsInteger(),
                  0)
            << "the employee's event " << c;
    // The S-2306 and the S-2300 are of the same person and month, so both exclusions bear the same
    // key and the count is 2.
    EXPECT_EQ(Valor(wDoTerceiro, {Variant(C(taesS3000Exclusao)), Variant("S3000_1_63145725070_202402")}).AsInteger(), 2)
        << "the S-2306 and the S-2300, the third party's";
    EXPECT_EQ(
        Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDEVTEXCLUIDO = ?", {Variant(wAltTsv)}).AsInteger(), 1);
    for (const TItemExclusao& i : g->Itens()) {
        // An item without an exclusion row has no document to load, so it is passed over.
        if (i.CodigoExclusao <= 0) continue;
        const std::string wXML = Documento(i.CodigoExclusao);
        EXPECT_NE(wXML.find("<cpfTrab>63145725070</cpfTrab>"), std::string::npos) << wXML;
        EXPECT_TRUE(ChecarEsquema(wXML).Valido);
    }
    // The employee's admission: his own preliminary registration goes with it, no third-party row.
    const int wAntes = QtdExclusoes();
    TevtExclusaoDorva* a = Gerador();
    a->SetCodigoEmpresa(1);
    a->SetCodigoColaborador(1);
    a->Execute(taesS2200Admissao);
    EXPECT_FALSE(a->TemNaoFeitos());
    // The admission and the S-2190 give two more rows. The third party's events, with the same
    // worker code, add none.
    EXPECT_EQ(QtdExclusoes(), wAntes + 2);
    EXPECT_EQ(
        Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDEVTEXCLUIDO = ?", {Variant(wPrelim)}).AsInteger(), 1);
    // Still the two of the first part: the employee's new exclusions were not marked as the third
    // party's, although the codes are equal.
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ? and BDCODTER = 1",
                    {Variant(C(taesS3000Exclusao))})
                  .AsInteger(),
              2);
}

}  // namespace
