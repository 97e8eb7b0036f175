// The preliminary registration (S-2190): the load from the preliminary-admission row with
// the job link and the plan fallback, the document's contract group, the blocking events and
// cases without event, the rectification of a sent event, and the 27 rules of its auditor.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BancoTeste.h"
#include "ConstrutoresEventos.h"
#include "ModuloEnlace/uZipBlob.h"
#include "TesteComContexto.h"
#include "uGeracaoeSocial.h"
#include "uTabelaEventoseSocial.h"
#include "uaudAdmPrelimDorva.h"
#include "uevtAdmPrelimDorva.h"

namespace {

TDateTime D(int a, int m, int d) {
    return EncodeDate(a, m, d);
}

bool Contem(const std::string& prTexto, const std::string& prParte) {
    return prTexto.find(prParte) != std::string::npos;
}

// The preliminary-admission row of a worker; the defaults give a complete row that no rule
// of the auditor reports.
struct TAdmPrel {
    int Emp = 1;
    int Col = 20;
    // Left empty, this is filled by Criar with a valid CPF derived from Col. A case that wants a
    // missing CPF must therefore pass blanks, as an empty string would turn into a good number.
    std::string Cpf;
    // Zero in a date field is this struct's way to say no date: Criar stores NULL for it, here and
    // in Admissao and FimPrazo.
    TDateTime Nascimento = D(1990, 5, 15);
    TDateTime Admissao = D(2024, 4, 1);
    // Decides whether missing contract data matter: with job, pay type, contract type and salary
    // all absent, class 1 gives rule 89 and class 2 does not.
    int Classe = 1;
    int Categoria = 101;
    // Must name a job that exists in the plan of the worker's link. SetUp creates 45 in plan 3,
    // the plan Criar links to.
    int Funcao = 45;
    std::string Matricula = "MAT20";
    int TipoContrato = 1;
    int DiasPrazo = 0;
    TDateTime FimPrazo = 0;
    // Kept as text with four decimals, so the value reaches the statement as written; the document
    // shows it with two, 1500.00.
    std::string Salario = "1500.0000";
    int TipoCol = 1;
    int StatusQC = 0;
    int TipoAdm = 1;
};

class AdmissaoPreliminar : public TesteComContexto {
protected:
    // Gives each test company 1, its phases and job 45 of plan 3. The base SetUp comes first
    // because the rows below are written through what it prepares.
    void SetUp() override {
        TesteComContexto::SetUp();
        Empresa(1).Criar();
        Faseamento(1).Criar();  // non-periodic phase from 2018-03-01
        // The CBO is stored with five digits on purpose: the document must show it padded to six,
        // 10105 as 010105.
        Executar(
            "insert into KRH_FUNCOES_TFUC (BDCODPLAFUC, BDCODTFUC, BDDESCTFUC, BDCODCBO) values (3, 45, 'AUX', "
            "10105)");
    }
    // Writes the worker, then the preliminary-admission row, then optionally the job link. The
    // argument is taken by value because the CPF may be filled in here without touching the
    // caller's copy.
    static void Criar(TAdmPrel a, bool prComVinculo = true) {
        // Only a truly empty string is replaced; a string of blanks goes to both tables as it is.
        if (a.Cpf.empty()) a.Cpf = CpfValido(a.Col);
        Colaborador(a.Emp, a.Col).Cpf(a.Cpf).Matricula(a.Matricula).Admissao(a.Admissao).Criar();
        Executar(
            "insert into KRH_EMP_TCOL_ADMPREL (BDCODEMP, BDCODCOL, BDNOMCOL, BDCPFCOL, BDDATANASCCOL, BDDATAADMCOL, "
            "BDCODCLA, BDCATEGORIAESOCIAL, BDCODTFUC, BDMATRICULA, BDCODTIPOCONTRATO, BDDIASPRAZO1COL, "
            "BDDATAFIMPRAZO1COL, BDSALBASECOL, BDTIPOCOL, BDSTATUSQC, BDTIPOADMCOL) values (?, ?, 'MARIA SOUZA', ?, ?, "
            "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {Variant(a.Emp), Variant(a.Col), Variant(a.Cpf),
             a.Nascimento > 0 ? Variant::FromDate(a.Nascimento) : Variant::Null(),
             a.Admissao > 0 ? Variant::FromDate(a.Admissao) : Variant::Null(), Variant(a.Classe), Variant(a.Categoria),
             Variant(a.Funcao), Variant(a.Matricula), Variant(a.TipoContrato), Variant(a.DiasPrazo),
             a.FimPrazo > 0 ? Variant::FromDate(a.FimPrazo) : Variant::Null(), Variant(a.Salario), Variant(a.TipoCol),
             Variant(a.StatusQC), Variant(a.TipoAdm)});
        // The link starts on the admission day, so a load for that day finds plan 3. A row without
        // admission still needs a dated link, hence the fixed 2024-04-01, the default admission
        // day.
        if (prComVinculo) Vinculo(a.Emp, a.Col, a.Admissao > 0 ? a.Admissao : D(2024, 4, 1), 3);
    }
    // The job on the link is fixed at 45, whatever job the admission row names; only the plan and
    // the start day vary. A second call with a later date makes a change of plan.
    static void Vinculo(int prEmp, int prCol, TDateTime prData, int prPlano) {
        Executar(
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPLAFUC, BDCODTFUC) values (?, ?, "
            "?, ?, 45)",
            {Variant(prEmp), Variant(prCol), Variant::FromDate(prData), Variant(prPlano)});
    }
    // Runs the whole generation for one worker of company 1 and returns how many events were
    // stored, so 0 means the event was held back, not needed or unchanged. Unlike Achados, it
    // leaves its results in the database.
    static int Gerar(int prCol = 20, TDateTime prData = 0) {
        TComponent wDono(nullptr);
        // The event is created with wDono as its owner and is not deleted here: a TComponent frees
        // the components it owns when it is destroyed, at the end of this function.
        auto* g = static_cast<TevtAdmPrelimDorva*>(TevtAdmPrelimDorva::Criar(&wDono));
        g->SetCodigoEmpresa(1);
        g->SetCodigoColaborador(prCol);
        g->SetDataEvento(prData);
        g->ExecuteColCon_Terc(false);
        return g->QtdEventosGravados();
    }
    // Reads back the newest stored S-2190 of the worker, unzipped. The descending code matters
    // when an earlier event of the same type is on record, as in the rectification test: the
    // highest code is the one just generated.
    static std::string Documento(int prCol = 20) {
        return UnZipBlob(Valor("select first 1 XML.BDXML from KRH_ESOCIAL_TARQUIVO ARQ join KRH_ESOCIAL_TARQUIVO_XML "
                               "XML on XML.BDCODEMP = ARQ.BDCODEMP and XML.BDCODIGO = ARQ.BDCODIGO where "
                               "ARQ.BDCODTIPO = 23 and ARQ.BDCODCOL = ? order by ARQ.BDCODIGO desc",
                               {Variant(prCol)})
                             .AsString());
    }
    // Worker prCol (registration number "M" + prCol) with the default row as prAjusta changes it.
    static void NovoTrabalhador(int prCol, const std::function<void(TAdmPrel&)>& prAjusta) {
        TAdmPrel a;
        a.Col = prCol;
        a.Matricula = "M" + std::to_string(prCol);
        prAjusta(a);
        Criar(a);
    }
    // The rule numbers the auditor reports for worker prCol, in the order found.
    static std::vector<int> Achados(int prCol, bool prInicial = false) {
        TComponent wDono(nullptr);
        auto* g = static_cast<TevtAdmPrelimDorva*>(TevtAdmPrelimDorva::Criar(&wDono));
        g->SetCodigoEmpresa(1);
        g->SetCodigoColaborador(prCol);
        g->SetExportacaoInicial(prInicial);
        g->SetSQLEmpregador();
        g->Carrega(0);
        if (g->Colaborador()->BDDATAADMCOL <= 0) g->SetDataEvento(D(2024, 4, 1));  // the phase check's date
        TStringList wLista(true);
        g->Auditor()->LoadClass(g, 0);
        g->Auditor()->ProcessaInconformidades(&wLista);
        std::vector<int> w;
        // The findings hang on the list as objects, so their codes are copied out as plain numbers
        // before wLista goes out of scope; the result keeps no pointer into it.
        for (int i = 0; i < wLista.Count(); ++i) w.push_back(static_cast<TInconformidade*>(wLista.Objects(i))->FCodigo);
        return w;
    }
    static int Linhas(int prCol = 20) {
        return Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = 23 and BDCODCOL = ?",
                     {Variant(prCol)})
            .AsInteger();
    }
};

// A complete row: one event keyed by CPF and admission day, the job's CBO in six digits; an
// unchanged second run stores nothing.
TEST_F(AdmissaoPreliminar, DocumentoCompletoEUmaSoVez) {
    // Empty braces mean the default row: worker 20, admitted on 2024-04-01.
    Criar({});
    ASSERT_EQ(Gerar(), 1);
    const std::string x = Documento();
    EXPECT_TRUE(Contem(x, "<infoRegPrelim><cpfTrab>" + CpfValido(20, false) +
                              "</cpfTrab><dtNascto>1990-05-15</dtNascto><dtAdm>2024-04-01</dtAdm><matricula>MAT20"
                              "</matricula><codCateg>101</codCateg><natAtividade>1</natAtividade>"))
        << x;
    // Three conversions show here: the CBO 10105 becomes 010105, the salary 1500.0000 becomes
    // 1500.00, and pay type 1 becomes unit 5.
    EXPECT_TRUE(Contem(x,
                       "<infoRegCTPS><CBOCargo>010105</CBOCargo><vrSalFx>1500.00</vrSalFx><undSalFixo>5</undSalFixo>"
                       "<tpContr>1</tpContr></infoRegCTPS>"))
        << x;
    EXPECT_TRUE(Contem(x, "<indRetif>1</indRetif>")) << x;
    // The key joins the event, the company, the CPF and the admission as day, month and year:
    // 2024-04-01 gives 01042024.
    EXPECT_EQ(Valor("select BDCHAVE from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = 23").AsString(),
              "S2190_1_" + CpfValido(20, false) + "_01042024");
    // The row stored by the first run is still on record, so this also shows that an unchanged
    // document neither adds a row nor starts a rectification.
    EXPECT_EQ(Gerar(), 0);
    EXPECT_EQ(Linhas(), 1);
}

// The contract group by pay type, contract type and category.
TEST_F(AdmissaoPreliminar, GrupoContratualPorTipo) {
    // Tem lists fragments the document must contain and NaoTem those it must not. Fragments that
    // span several tags also fix the order of the elements.
    struct TCaso {
        const char* Id;
        std::function<void(TAdmPrel&)> Ajusta;
        std::vector<std::string> Tem, NaoTem;
    };
    // For pay types 4 and 5 the row keeps its salary of 1500, yet the document must carry 0 with
    // the unit of that type, so the zero comes from the pay type and not from the data.
    const std::vector<TCaso> wCasos = {
        {"tarefa", [](TAdmPrel& a) { a.TipoCol = 4; }, {"<vrSalFx>0</vrSalFx><undSalFixo>7</undSalFixo>"}, {}},
        {"variavel", [](TAdmPrel& a) { a.TipoCol = 5; }, {"<vrSalFx>0</vrSalFx><undSalFixo>1</undSalFixo>"}, {}},
        {"prazo-determinado",
         [](TAdmPrel& a) {
             // The end date agrees with the days: 45 days counted from 1 April, that day included,
             // end on 15 May.
             a.TipoContrato = 2;
             a.DiasPrazo = 45;
             a.FimPrazo = D(2024, 5, 15);
         },
         {"<tpContr>2</tpContr><dtTerm>2024-05-15</dtTerm>"},
         {}},
        {"sem-dados-contratuais",
         [](TAdmPrel& a) {
             // Class 2 is what lets this row through, since the same gaps with class 1 are
             // reported by rule 89 and would hold the event back. The expected fragment closes
             // infoRegPrelim right after natAtividade.
             a.Funcao = 0;
             a.TipoCol = 0;
             a.TipoContrato = 0;
             a.Salario = "0";
             a.Classe = 2;
         },
         {"</codCateg><natAtividade>1</natAtividade></infoRegPrelim>"},
         {"<infoRegCTPS>"}},
        {"categoria-401", [](TAdmPrel& a) { a.Categoria = 401; }, {"<natAtividade>1</natAtividade>"}, {}},
        {"categoria-721", [](TAdmPrel& a) { a.Categoria = 721; }, {}, {"<natAtividade>"}},
    };
    // Each case gets a worker of its own, from 101 on, so no case finds the stored event of
    // another and the expected count stays 1.
    int wCol = 100;
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        NovoTrabalhador(++wCol, c.Ajusta);
        // A fatal check: without a stored event there is no document for the fragments below to be
        // looked up in.
        ASSERT_EQ(Gerar(wCol), 1);
        const std::string x = Documento(wCol);
        for (const std::string& t : c.Tem) EXPECT_TRUE(Contem(x, t)) << x;
        for (const std::string& t : c.NaoTem) EXPECT_FALSE(Contem(x, t)) << x;
    }
}

// The plan of the job: the bond by day in force at the caller's date (the latest when the
// date is after every link), and without plan and CBO on the link the company's plan.
TEST_F(AdmissaoPreliminar, PlanoDoVinculoEPlanoDaEmpresa) {
    // Job 45 exists in plans 1, 3 and 4, each time with a different CBO, so the CBO found tells
    // which plan was used.
    Executar(
        "insert into KRH_FUNCOES_TFUC (BDCODPLAFUC, BDCODTFUC, BDDESCTFUC, BDCODCBO) values (4, 45, 'AUX', 252105)");
    Executar(
        "insert into KRH_FUNCOES_TFUC (BDCODPLAFUC, BDCODTFUC, BDDESCTFUC, BDCODCBO) values (1, 45, 'AUX', 411005)");
    Criar({});
    // Worker 20 now has two links: plan 3 from 2024-04-01, made by Criar, and plan 4 from
    // 2024-06-01.
    Vinculo(1, 20, D(2024, 6, 1), 4);
    struct TCaso {
        const char* Id;
        TDateTime Data;
        const char* Cbo;
    };
    // On 2024-04-10 only the April link has started, which gives plan 3 and 010105. On 2025-01-01
    // both have, and the June one wins with plan 4 and 252105.
    const TCaso wCasos[] = {{"antes-da-mudanca", D(2024, 4, 10), "010105"},
                            {"depois-de-todos", D(2025, 1, 1), "252105"}};
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        TComponent wDono(nullptr);
        auto* g = static_cast<TevtAdmPrelimDorva*>(TevtAdmPrelimDorva::Criar(&wDono));
        g->SetCodigoEmpresa(1);
        g->SetCodigoColaborador(20);
        g->SetSQLEmpregador();
        // Only the load is exercised here, with the date given by the caller; nothing is generated
        // or stored, so both cases can use the same worker.
        g->Carrega(c.Data);
        EXPECT_EQ(g->GetCBOTexto(), c.Cbo);
        // The caller's date selects the link but does not become the event's date, which stays the
        // admission day in both cases.
        EXPECT_EQ(DateOf(g->DataEvento()), D(2024, 4, 1));
    }
    // No link: the company's plan (the company's own code, as it names none).
    TAdmPrel a;
    a.Col = 21;
    a.Matricula = "M21";
    // Passing false leaves out the link, so neither plan 3 nor plan 4 can be reached for this
    // worker.
    Criar(a, false);
    ASSERT_EQ(Gerar(21), 1);
    EXPECT_TRUE(Contem(Documento(21), "<CBOCargo>411005</CBOCargo>")) << Documento(21);
}

// No event once an admission, a remuneration or a start without bond (or the exclusion of
// one) is on record, for a transfer, or before the non-periodic phase.
TEST_F(AdmissaoPreliminar, CasosSemEvento) {
    // Status belongs to the earlier event put on record, and Gera says whether an S-2190 must
    // still be stored beside it.
    struct TCaso {
        const char* Id;
        std::function<void(TAdmPrel&)> Ajusta;
        TTipoArquivoeSocial Tipo;  // taesNenhum: no earlier event
        int Status;
        // For an exclusion event, the type code of the event it excludes; 0 leaves the column
        // alone.
        int Excluido;
        bool Gera;
    };
    // Status works in opposite ways for the two kinds. An S-2200 blocks while waiting (0) or
    // accepted (2) and stops blocking at 6. An exclusion of one blocks while it is still to be
    // done (4) and frees the worker once accepted (2). The last two cases sit on either side of
    // the phase start: 2018-02-28 gives nothing, 2018-03-01 gives an event.
    const std::vector<TCaso> wCasos = {
        {"s2200-a-enviar", {}, taesS2200Admissao, 0, 0, false},
        {"s2200-integrado", {}, taesS2200Admissao, 2, 0, false},
        {"s2200-substituido", {}, taesS2200Admissao, 6, 0, true},
        {"s1200-enviado", {}, taesS1200Remun, 1, 0, false},
        {"s2300-integrado", {}, taesS2300TSVInicio, 2, 0, false},
        {"s3000-de-s2200-a-excluir", {}, taesS3000Exclusao, 4, 24, false},
        {"s3000-de-s2200-integrado", {}, taesS3000Exclusao, 2, 24, true},
        {"transferencia-3", [](TAdmPrel& a) { a.TipoAdm = 3; }, taesNenhum, 0, 0, false},
        {"transferencia-7", [](TAdmPrel& a) { a.TipoAdm = 7; }, taesNenhum, 0, 0, false},
        {"antes-da-fase", [](TAdmPrel& a) { a.Admissao = D(2018, 2, 28); }, taesNenhum, 0, 0, false},
        {"na-fase", [](TAdmPrel& a) { a.Admissao = D(2018, 3, 1); }, taesNenhum, 0, 0, true},
    };
    int wCol = 200;
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        TAdmPrel a;
        a.Col = ++wCol;
        a.Matricula = "M" + std::to_string(wCol);
        // Most cases carry no adjustment, and calling an empty std::function throws, hence the
        // test.
        if (c.Ajusta) c.Ajusta(a);
        Criar(a);
        if (c.Tipo != taesNenhum) {
            const int wCodigo = EventoArquivo(1).Tipo(c.Tipo).Colaborador(wCol).Status(c.Status).Criar();
            // The builder call above does not set the excluded type, so it is written onto the new
            // row by its code.
            if (c.Excluido != 0)
                Executar("update KRH_ESOCIAL_TARQUIVO set BDEVENTOEXCLUSAO = ? where BDCODIGO = ?",
                         {Variant(c.Excluido), Variant(wCodigo)});
        }
        EXPECT_EQ(Gerar(wCol), c.Gera ? 1 : 0);
    }
}

// A sent S-2190 of the worker: the new event rectifies it with its receipt and is linked to
// it. With an admission on record as well, no event at all.
TEST_F(AdmissaoPreliminar, RetificacaoComRecibo) {
    Criar({});
    // The earlier event carries the worker's admission day and a receipt, the two things the new
    // event is matched with and must quote.
    const int wEnviado = EventoArquivo(1)
                             .Tipo(taesS2190AdmPrelim)
                             .Colaborador(20)
                             .Status(2)
                             .Recibo("1.2.0000000000000000123")
                             .DataEvento(D(2024, 4, 1))
                             .Criar();
    ASSERT_EQ(Gerar(), 1);
    const std::string x = Documento();
    EXPECT_TRUE(Contem(x, "<indRetif>2</indRetif><nrRecibo>1.2.0000000000000000123</nrRecibo>")) << x;
    // Both rows are of type 23, so the earlier one is left out by its code; the link read is that
    // of the new event, and it must hold the code of the earlier one.
    EXPECT_EQ(Valor("select BDEVENTOVINC from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = 23 and BDCODIGO <> ?",
                    {Variant(wEnviado)})
                  .AsInteger(),
              wEnviado);

    TAdmPrel a;
    a.Col = 22;
    a.Matricula = "M22";
    Criar(a);
    // Worker 22 has what led to a rectification above, plus an accepted admission. The block must
    // win over the rectification.
    EventoArquivo(1).Tipo(taesS2190AdmPrelim).Colaborador(22).Status(2).Recibo("1.2.9").DataEvento(a.Admissao).Criar();
    EventoArquivo(1).Tipo(taesS2200Admissao).Colaborador(22).Status(2).Criar();
    EXPECT_EQ(Gerar(22), 0);
    // The one row left is the sent event placed by the test itself.
    EXPECT_EQ(Linhas(22), 1);
}

// The 27 rules, one case each, on the worker's loaded data; the findings come in the rules'
// order; an initial export audits nothing.
TEST_F(AdmissaoPreliminar, RegrasDoAuditorEmOrdem) {
    // The company's document is made the CPF of number 77, which the case for rule 80 gives its
    // worker. The other workers are numbered 20 and from 301 on, so their derived CPFs are not
    // taken from that number.
    Executar("update TEMPRESAS set BDDOCAUXILIAR = ? where BDCODEMP = 1", {Variant(CpfValido(77))});
    struct TCaso {
        const char* Id;
        int Regra;
        std::function<void(TAdmPrel&)> Ajusta;
    };
    // Each adjustment spoils the default row just enough for its rule to be reported. Some need a
    // second change, because the rule looks at a combination of fields. Other rules may fire along
    // with the expected one.
    const std::vector<TCaso> wCasos = {
        {"qualificacao-reprovada", 79, [](TAdmPrel& a) { a.StatusQC = 2; }},
        {"cpf-do-empregador", 80, [](TAdmPrel& a) { a.Cpf = CpfValido(77); }},
        {"sem-cpf", 81, [](TAdmPrel& a) { a.Cpf = "   "; }},
        {"sem-nascimento", 82, [](TAdmPrel& a) { a.Nascimento = 0; }},
        {"sem-admissao", 83, [](TAdmPrel& a) { a.Admissao = 0; }},
        {"prazo-sem-fim", 84,
         [](TAdmPrel& a) {
             // The days are given but the end date stays at 0, so the row has a fixed term without
             // its end.
             a.TipoContrato = 3;
             a.DiasPrazo = 30;
         }},
        {"dados-sem-funcao", 85, [](TAdmPrel& a) { a.Funcao = 0; }},
        {"dados-sem-salario", 86,
         [](TAdmPrel& a) {
             a.Salario = "0";
             a.TipoContrato = 2;
         }},
        {"categoria-108-depois-de-20-04-2020", 87,
         [](TAdmPrel& a) {
             a.Categoria = 108;
             a.Admissao = D(2020, 4, 21);
         }},
        {"rural-mais-de-60-dias", 88,
         [](TAdmPrel& a) {
             a.Categoria = 102;
             a.TipoContrato = 2;
             a.DiasPrazo = 61;
             a.FimPrazo = D(2024, 6, 1);
         }},
        {"sem-dados-contratuais", 89,
         [](TAdmPrel& a) {
             // The class stays at 1 here; with class 2 the same gaps are accepted.
             a.Funcao = 0;
             a.TipoCol = 0;
             a.TipoContrato = 0;
             a.Salario = "0";
         }},
        {"qualificacao-pendente", 90, [](TAdmPrel& a) { a.StatusQC = 1; }},
        {"tipo-salario-menos-um", 100, [](TAdmPrel& a) { a.TipoCol = -1; }},
        {"tipo-contrato-menos-um", 101, [](TAdmPrel& a) { a.TipoContrato = -1; }},
        {"categoria-inexistente", 102, [](TAdmPrel& a) { a.Categoria = 555; }},
        {"fim-antes-da-admissao", 131,
         [](TAdmPrel& a) {
             // An end before the admission is not enough for rule 131: with complete contract data
             // it stays silent, as RegrasPorTermo checks. The job is removed to make the data
             // incomplete.
             a.TipoContrato = 2;
             a.FimPrazo = D(2024, 3, 1);
             a.Funcao = 0;
         }},
        {"cpf-curto", 132, [](TAdmPrel& a) { a.Cpf = "123"; }},
        {"cpf-repetido", 132, [](TAdmPrel& a) { a.Cpf = "11111111111"; }},
        {"admissao-antes-do-nascimento", 134, [](TAdmPrel& a) { a.Nascimento = D(2024, 5, 1); }},
        {"matricula-esocial", 251, [](TAdmPrel& a) { a.Matricula = "eSoCiAl-1"; }},
        {"sem-categoria", 252, [](TAdmPrel& a) { a.Categoria = 0; }},
        {"funcao-fora-do-plano", 253,
         [](TAdmPrel& a) {
             // No plan in these tests has a job 46, while the link still leads to plan 3.
             a.Funcao = 46;
             a.Salario = "0";
             a.TipoContrato = 2;
         }},
        {"funcao-sem-cbo", 254, [](TAdmPrel& a) { a.Funcao = 47; }},
        {"cbo-de-outra-funcao", 255,
         [](TAdmPrel& a) {
             a.Funcao = 48;
             a.Salario = "0";
         }},
        {"salario-longo", 256,
         [](TAdmPrel& a) {
             a.Salario = "123456789012.0000";
             a.TipoContrato = 2;
         }},
        {"tipo-salario-zero", 257, [](TAdmPrel& a) { a.TipoCol = 0; }},
        {"tipo-contrato-zero", 258, [](TAdmPrel& a) { a.TipoContrato = 0; }},
    };
    // Job 47 of plan 3 without CBO; job 48 with a CBO that belongs to no job 48.
    Executar("insert into KRH_FUNCOES_TFUC (BDCODPLAFUC, BDCODTFUC, BDDESCTFUC, BDCODCBO) values (3, 47, 'X', 0)");
    Executar("insert into KRH_FUNCOES_TFUC (BDCODPLAFUC, BDCODTFUC, BDDESCTFUC, BDCODCBO) values (3, 48, 'Y', 99)");
    // The baseline: the default row gives no finding even with the company's document filled in,
    // so what a case reports comes from its own change.
    Criar({});
    EXPECT_TRUE(Achados(20, false).empty()) << ::testing::PrintToString(Achados(20, false));
    int wCol = 300;
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        NovoTrabalhador(++wCol, c.Ajusta);
        const std::vector<int> w = Achados(wCol, false);
        // The expected rule only has to be among the findings, as one change may set off several
        // rules.
        EXPECT_NE(std::find(w.begin(), w.end(), c.Regra), w.end()) << ::testing::PrintToString(w);
        // Whatever else fired came in the rules' order.
        const std::vector<int> wOrdem = TaudAdmPrelimDorva::RegrasEmOrdem();
        // The position only moves forward through the rule order. With an order of 79, 80, 81, the
        // findings 79, 81 pass, but 81, 79 fail: after 81 the search for 79 runs to the end. A
        // number that is not in the order at all fails the same way.
        size_t wPos = 0;
        for (const int r : w) {
            while (wPos < wOrdem.size() && wOrdem[wPos] != r) ++wPos;
            EXPECT_LT(wPos, wOrdem.size()) << "regra fora de ordem: " << r << " em " << ::testing::PrintToString(w);
        }
    }
    // An empty CPF is rule 81's alone (not 80 against an empty company document, nor 132).
    Executar("update TEMPRESAS set BDDOCAUXILIAR = null where BDCODEMP = 1");
    TAdmPrel a;
    a.Col = 400;
    a.Matricula = "M400";
    // A single blank, since Criar would replace an empty string by a valid CPF.
    a.Cpf = " ";
    Criar(a);
    const std::vector<int> w = Achados(400, false);
    EXPECT_EQ(std::count(w.begin(), w.end(), 81), 1);
    EXPECT_EQ(std::count(w.begin(), w.end(), 80) + std::count(w.begin(), w.end(), 132), 0);
    // The same faulty worker that has just been reported gives nothing in an initial export, so
    // the silence comes from the flag and not from the data.
    EXPECT_TRUE(Achados(400, true).empty());
    EXPECT_EQ(TaudAdmPrelimDorva::RegrasEmOrdem().size(), 26u);
}

// Each term of the compound rules, with the dates of rule 87 on both sides of their day.
TEST_F(AdmissaoPreliminar, RegrasPorTermo) {
    // Acha is false for the near misses: rows that differ from a reported one in a single term and
    // must leave the rule silent.
    struct TCaso {
        const char* Id;
        int Regra;
        bool Acha;
        std::function<void(TAdmPrel&)> Ajusta;
    };
    // Builds the adjustment for a case of category and admission day. The values are captured by
    // copy because the returned function is called long after this one has ended.
    auto Categoria = [](int prCategoria, TDateTime prAdmissao) {
        return [prCategoria, prAdmissao](TAdmPrel& a) {
            a.Categoria = prCategoria;
            a.Admissao = prAdmissao;
        };
    };
    // Like Categoria, for the term of the contract. The end date is filled in each time, so the
    // days are what decides rule 88, and rule 84 has no missing end to report.
    auto Prazo = [](int prCategoria, int prTipo, int prDias) {
        return [prCategoria, prTipo, prDias](TAdmPrel& a) {
            a.Categoria = prCategoria;
            a.TipoContrato = prTipo;
            a.DiasPrazo = prDias;
            a.FimPrazo = D(2024, 6, 1);
        };
    };
    // Rule 87 has a first or a last day by category. Category 107 passes on 2020-04-20 and is
    // reported on the 21st; 105 is reported on 1998-01-21 and passes on the 22nd; 103 is reported
    // on 2000-12-19 and passes on the 20th. Category 101 passes even in 1997. Rule 88 needs its
    // three terms together: category 102, contract type 2 and more than 60 days.
    const std::vector<TCaso> wCasos = {
        {"87-107-em-21-04-2020", 87, true, Categoria(107, D(2020, 4, 21))},
        {"87-107-em-20-04-2020", 87, false, Categoria(107, D(2020, 4, 20))},
        {"87-108-em-20-04-2020", 87, false, Categoria(108, D(2020, 4, 20))},
        {"87-105-em-21-01-1998", 87, true, Categoria(105, D(1998, 1, 21))},
        {"87-105-em-22-01-1998", 87, false, Categoria(105, D(1998, 1, 22))},
        {"87-103-em-19-12-2000", 87, true, Categoria(103, D(2000, 12, 19))},
        {"87-103-em-20-12-2000", 87, false, Categoria(103, D(2000, 12, 20))},
        {"87-101-em-1997", 87, false, Categoria(101, D(1997, 6, 2))},
        {"87-105-depois-de-2020", 87, false, Categoria(105, D(2020, 4, 21))},
        {"84-prazo-2-sem-fim", 84, true,
         [](TAdmPrel& a) {
             a.TipoContrato = 2;
             a.DiasPrazo = 30;
         }},
        {"84-prazo-3-com-fim", 84, false, Prazo(101, 3, 30)},
        {"84-indeterminado-sem-fim", 84, false, [](TAdmPrel&) {}},
        {"88-rural-60-dias", 88, false, Prazo(102, 2, 60)},
        {"88-rural-61-dias", 88, true, Prazo(102, 2, 61)},
        {"88-urbano-61-dias", 88, false, Prazo(101, 2, 61)},
        {"88-rural-prazo-3-61-dias", 88, false, Prazo(102, 3, 61)},
        {"89-sem-dados-classe-2", 89, false,
         [](TAdmPrel& a) {
             // The row of the rule 89 case with one difference, class 2 instead of 1.
             a.Funcao = 0;
             a.TipoCol = 0;
             a.TipoContrato = 0;
             a.Salario = "0";
             a.Classe = 2;
         }},
        {"86-tarefa-sem-salario", 86, false,
         [](TAdmPrel& a) {
             // The same zero salary and contract type 2 that rule 86 reports for pay type 1; pay
             // type 4 makes the missing salary acceptable.
             a.Salario = "0";
             a.TipoCol = 4;
             a.TipoContrato = 2;
         }},
        {"131-dados-completos-fim-antes", 131, false,
         [](TAdmPrel& a) {
             // The end, 1 March, lies before the admission on 1 April, yet the job, pay and
             // contract data are complete, and that keeps rule 131 silent.
             a.TipoContrato = 2;
             a.DiasPrazo = 30;
             a.FimPrazo = D(2024, 3, 1);
         }},
    };
    // The non-periodic phase from 1990: the admissions of the 1990s are audited too.
    Executar("update KRH_ESOCIAL_TFASEAMENTO set BDDATAININAOPERIOD = '1990-03-01' where BDCODEMP = 1");
    int wCol = 500;
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        NovoTrabalhador(++wCol, c.Ajusta);
        const std::vector<int> w = Achados(wCol);
        // Stricter than the check in RegrasDoAuditorEmOrdem: a rule that applies must be reported
        // exactly once, and one that does not must be absent.
        EXPECT_EQ(std::count(w.begin(), w.end(), c.Regra), c.Acha ? 1 : 0) << ::testing::PrintToString(w);
    }
}

// The preliminary registration may be sent from 30 days before the admission, never before now.
TEST_F(AdmissaoPreliminar, DataDeEnvioTrintaDiasAntesDaAdmissao) {
    TComponent wDono(nullptr);
    // Declared after its owner, so it is destroyed first; an owner destroyed earlier would try to
    // free a component that lives on the stack.
    TevtAdmPrelimDorva g(&wDono);
    // A day far in the future, so that the 30 days decide: 1 May less 30 days is 1 April.
    g.SetDataEvento(EncodeDate(2099, 5, 1));
    EXPECT_EQ(DateOf(g.GetDataEnviarEvt()), EncodeDate(2099, 4, 1));
    // Thirty days before this admission is already past, so the present moment must be returned
    // instead.
    g.SetDataEvento(D(2024, 4, 1));
    // The clock moves during the call, so the result is held between a reading taken before it and
    // one taken after it, not compared with a single value.
    const TDateTime wAntes = Now();
    const TDateTime wEnvio = g.GetDataEnviarEvt();
    EXPECT_GE(wEnvio, wAntes);
    EXPECT_LE(wEnvio, Now());
}

// A finding of the run is stored, holds the event back, and goes once the data are fixed.
TEST_F(AdmissaoPreliminar, AchadoSeguraEventoAteCorrigir) {
    TAdmPrel a;
    // The one change that rule 79 reports; the rest of the row is good, so nothing else holds the
    // event back.
    a.StatusQC = 2;
    Criar(a);
    EXPECT_EQ(Gerar(), 0);
    // The finding is stored under the company and worker numbers joined by a dot, 1.20, and not
    // under the event's key.
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_INCONFORMIDADES where BDEVENTO = 23 and BDNUMEROINC = 79 and "
                    "BDCHAVECAD = '1.20'")
                  .AsInteger(),
              1);
    // No filter is needed, as worker 20 is the only one this test creates.
    Executar("update KRH_EMP_TCOL_ADMPREL set BDSTATUSQC = 0");
    // The second run audits the row afresh: the event is stored, and the earlier finding must be
    // gone without any separate clean-up.
    EXPECT_EQ(Gerar(), 1);
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_INCONFORMIDADES where BDNUMEROINC = 79").AsInteger(), 0);
}

// A document the layout refused for a missing CPF: once the CPF is fixed and the event
// stored, the refusal's finding goes with it, although the event's key now holds the CPF.
TEST_F(AdmissaoPreliminar, RecusaSemCPFSaiQuandoCorrigido) {
    // Pairs the event type with its factory for the runs below. It is a named variable so that it
    // lasts to the end of the test; an unnamed temporary would end with its own statement.
    TTabelaEventoseSocial::TRegistroTemporario wRegistro{taesS2190AdmPrelim, &TevtAdmPrelimDorva::Criar};
    TAdmPrel a;
    a.Cpf = " ";
    Criar(a);
    TParametrosGeracaoeSocial p;
    p.Tipo = taesS2190AdmPrelim;
    p.Empresa = 1;
    p.Colaborador = 20;
    // Year and month in one number, the month of the default admission, 2024-04-01.
    p.Referencia = 202404;
    const TResultadoGeracaoeSocial r1 = TGeracaoeSocial::Executar(p);
    // Checked before the counters, because a run that did not finish says nothing by its counts;
    // the failure text is shown in that case.
    ASSERT_TRUE(r1.Concluida) << r1.Falha;
    ASSERT_EQ(r1.DocumentosRejeitados, 1);
    EXPECT_EQ(Linhas(), 0);
    // At least one error must be on record now, or the checks after the correction would pass
    // without showing that anything was removed.
    ASSERT_GE(r1.Erros, 1);

    // Only the preliminary-admission row is corrected; the worker's own record keeps the blank
    // CPF.
    Executar("update KRH_EMP_TCOL_ADMPREL set BDCPFCOL = ?", {Variant(CpfValido(20))});
    const TResultadoGeracaoeSocial r2 = TGeracaoeSocial::Executar(p);
    ASSERT_TRUE(r2.Concluida) << r2.Falha;
    EXPECT_EQ(r2.DocumentosRejeitados, 0);
    EXPECT_EQ(Linhas(), 1);
    EXPECT_EQ(r2.Erros, 0) << r2.Resumo();
    // Counts the findings of the event type without filtering by key, so one left under the old
    // key, made without a CPF, would show up here.
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_INCONFORMIDADES where BDEVENTO = 23").AsInteger(), 0);
    // A further run over the stored event must not bring the error back.
    EXPECT_EQ(TGeracaoeSocial::Executar(p).Erros, 0);
}

}  // namespace
