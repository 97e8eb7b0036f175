// The contract-change event (S-2206) on a real database: the salary of the event with and
// without a raise (two salary rows on one day, a raise back-dated across a month end, the
// raise history), the effect date sent and recorded on the row, the supersede limited to
// the rows of the same effect date, the admission date and a terminated worker, trainings
// certified during the contract, both layouts and the unchanged second run; a day's salary
// row without an effect date, and a special hourly worker's raise.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "ConstrutoresTrabalhador.h"
#include "EmpresaTeste.h"
#include "FaseamentoTeste.h"
#include "ModuloEnlace/uZipBlob.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uInconsistencias_QDR.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "SQLTeste.h"
#include "TesteComContexto.h"
#include "uevtAltContratualDorva.h"

namespace {

struct TLinha {
    int Codigo, Status;
    TDateTime Evento, Efeito;
    std::string XML;
};

// The stored S-2206 rows of worker 1, in the order stored.
std::vector<TLinha> Linhas() {
    TSQLMGRPool q;
    q->CommandText(
        "select ARQ.BDCODIGO, ARQ.BDSTATUS, ARQ.BDDATAEVENTO, ARQ.BDDATAEFEITO, XML.BDXML from KRH_ESOCIAL_TARQUIVO "
        "ARQ join KRH_ESOCIAL_TARQUIVO_XML XML on XML.BDCODEMP = ARQ.BDCODEMP and XML.BDCODIGO = ARQ.BDCODIGO where "
        "ARQ.BDCODTIPO = 26 and ARQ.BDCODEMP = 1 and ARQ.BDCODCOL = 1 order by ARQ.BDCODIGO",
        eaNone);
    std::vector<TLinha> w;
    for (q->First(); !q->Eof(); q->Next())
        w.push_back({q->FN("BDCODIGO").AsInteger(), q->FN("BDSTATUS").AsInteger(), q->FN("BDDATAEVENTO").AsDateTime(),
                     q->FN("BDDATAEFEITO").AsDateTime(), UnZipBlob(q->FN("BDXML").AsString())});
    return w;
}

bool Contem(const std::string& prTexto, const std::string& prTrecho) {
    return prTexto.find(prTrecho) != std::string::npos;
}

class S2206 : public TesteComContexto {
protected:
    void SetUp() override {
        TesteComContexto::SetUp();
        EmpresaAdmissaoTeste();
        AdmissaoTeste(1, 1).Criar();  // admitted 2024-02-01 with 2500.50
        // The contract change names the place of work: the company's own establishment.
        ExecutarSQL(
            "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA, "
            "BDORDEM) values (1, 1, 202402, 9, 9, '2024-02-01', 1)");
    }
    static void Salario(TDateTime prDia, TDateTime prEfeito, const char* prValor) {
        ExecutarSQL(
            "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDDATAEFEITO, BDSALBASECOL) values "
            "(1, "
            "1, ?, ?, " +
                std::string(prValor) + ")",
            {Variant::FromDate(prDia), prEfeito > 0 ? Variant::FromDate(prEfeito) : Variant::Null()});
    }
    // One S-2206 of worker 1 dated prData; a raise with effect prEfeito when above 0.
    std::unique_ptr<TevtAltContratualDorva> Rodar(TDateTime prData, TDateTime prEfeito = 0) {
        auto g = std::make_unique<TevtAltContratualDorva>(&FDono);
        g->SetCodigoEmpresa(1);
        g->SetCodigoColaborador(1);
        g->SetDataEvento(prData);
        g->SetInconsistencia(&FLista);
        if (prEfeito > 0) {
            g->SetPropValue("AumentoADC", Variant(true));
            g->SetPropValue("DataEfeito", Variant::FromDate(prEfeito));
        }
        g->ExecuteColCon_Terc(false);
        return g;
    }
    std::string Mensagens() {
        std::string w;
        for (int i = 0; i < FLista.Count(); ++i) w += FLista.Items(i)->Caption() + "\n";
        return w;
    }
    TComponent FDono{nullptr};
    TInconsistencias_QDR FLista{nullptr};
};

TEST_F(S2206, SalarioDoEventoComESemAumento) {
    const TDateTime d = EncodeDate(2024, 3, 5);
    struct TCaso {
        const char* Id;
        TDateTime Efeito;       // the raise's effect date (0: not a raise)
        const char* Salario;    // vrSalFx expected
        const char* DtEf;       // "" when no dtEf
        TDateTime EfeitoLinha;  // BDDATAEFEITO of the row
    };
    // Two salary rows on 2024-03-05: the ordinary change (effect that day) and a raise
    // taking effect from 2024-02-26, back across the month's end.
    Salario(d, d, "2600");
    Salario(d, EncodeDate(2024, 2, 26), "2700");
    const TCaso wCasos[] = {
        {"sem aumento: o efeito mais novo do dia", 0, "2600.00", "", d},
        {"aumento retroativo", EncodeDate(2024, 2, 26), "2700.00", "2024-02-26", EncodeDate(2024, 2, 26)},
    };
    size_t wEsperadas = 0;
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        Rodar(d, c.Efeito);
        const auto l = Linhas();
        ASSERT_EQ(l.size(), ++wEsperadas) << Mensagens();
        const std::string& x = l.back().XML;
        EXPECT_TRUE(Contem(x, "<dtAlteracao>2024-03-05</dtAlteracao>")) << x;
        EXPECT_TRUE(Contem(x, std::string("<vrSalFx>") + c.Salario + "</vrSalFx>")) << x;
        EXPECT_EQ(Contem(x, "<dtEf>"), *c.DtEf != 0) << x;
        if (*c.DtEf) {
            EXPECT_TRUE(Contem(x, std::string("<dtEf>") + c.DtEf + "</dtEf>")) << x;
        }
        EXPECT_EQ(DateOf(l.back().Efeito), c.EfeitoLinha);
    }
    // The raise did not supersede the ordinary change of the same day.
    const auto l = Linhas();
    EXPECT_NE(l[0].Status, 8);
    EXPECT_NE(l[1].Status, 8);
    // Nothing changed: neither run stores again.
    for (const TCaso& c : wCasos) Rodar(d, c.Efeito);
    EXPECT_EQ(Linhas().size(), 2u);
}

// One generator over two workers (as a job change rebuilds those who hold it): each change
// carries its own worker's salary, never the one the generator read first.
TEST_F(S2206, UmGeradorParaDoisTrabalhadoresCadaUmComSeuSalario) {
    const TDateTime d = EncodeDate(2024, 3, 5);
    AdmissaoTeste(1, 2).Criar();
    ExecutarSQL(
        "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA, "
        "BDORDEM) values (1, 2, 202402, 9, 9, '2024-02-01', 1)");
    Salario(d, d, "2600");
    ExecutarSQL(
        "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDDATAEFEITO, BDSALBASECOL) values (1, "
        "2, ?, ?, 3900)",
        {Variant::FromDate(d), Variant::FromDate(d)});
    TevtAltContratualDorva g(&FDono);
    g.SetCodigoEmpresa(1);
    g.SetInconsistencia(&FLista);
    for (int c : {1, 2}) {
        g.SetCodigoColaborador(c);
        g.SetDataEvento(d);
        g.ExecuteColCon_Terc(false);
    }
    TSQLMGRPool q;
    q->CommandText(
        "select ARQ.BDCODCOL, XML.BDXML from KRH_ESOCIAL_TARQUIVO ARQ join KRH_ESOCIAL_TARQUIVO_XML XML on "
        "XML.BDCODEMP = ARQ.BDCODEMP and XML.BDCODIGO = ARQ.BDCODIGO where ARQ.BDCODTIPO = 26 order by ARQ.BDCODCOL",
        eaNone);
    std::map<int, std::string> wDocumentos;
    for (q->First(); !q->Eof(); q->Next())
        wDocumentos[q->FN("BDCODCOL").AsInteger()] = UnZipBlob(q->FN("BDXML").AsString());
    ASSERT_EQ(wDocumentos.size(), 2u) << Mensagens();
    EXPECT_TRUE(Contem(wDocumentos[1], "<vrSalFx>2600.00</vrSalFx>")) << wDocumentos[1];
    EXPECT_TRUE(Contem(wDocumentos[2], "<vrSalFx>3900.00</vrSalFx>")) << wDocumentos[2];
}

// A company run commits each worker's change while the next worker's is read and stored: one
// refused mid-run ends the run naming it, the next worker's change, written beside it, is undone
// with it, and a new run stores the rest.
TEST_F(S2206, CommitRecusadoNoMeioDaRodadaEncerraARodadaNomeandoOEvento) {
    const TDateTime d = EncodeDate(2024, 3, 5);
    for (int c = 1; c <= 5; ++c) {
        if (c > 1) {
            AdmissaoTeste(1, c).Nome("TRABALHADOR " + std::to_string(c)).Criar();
            ExecutarSQL(
                "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA, "
                "BDORDEM) values (1, ?, 202402, 9, 9, '2024-02-01', 1)",
                {Variant(c)});
        }
        ExecutarSQL(
            "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDDATAEFEITO, BDSALBASECOL) values "
            "(1, ?, ?, ?, ?)",
            {Variant(c), Variant::FromDate(d), Variant::FromDate(d), Variant(2600 + c)});
    }
    ConfereRecusaNaRodadaDeCinco(static_cast<int>(taesS2206AltContratual), "S-2206", [this, d](std::string& prFalha) {
        TevtAltContratualDorva g(&FDono);
        g.SetCodigoEmpresa(1);
        g.SetDataEvento(d);
        g.SetInconsistencia(&FLista);
        prFalha = FalhaDaRodada([&g] { g.ExecuteColCon_Terc(false); });
        return g.QtdEventosGravados();
    });
}

TEST_F(S2206, NovaAlteracaoSubstituiSoAsPendentesDoMesmoEfeito) {
    const TDateTime d = EncodeDate(2024, 3, 5), wEfeito = EncodeDate(2024, 2, 26);
    Salario(d, d, "2600");
    Salario(d, wEfeito, "2700");
    Rodar(d);
    Rodar(d, wEfeito);
    ASSERT_EQ(Linhas().size(), 2u) << Mensagens();
    // The ordinary change corrected: its new row supersedes only its own pending row.
    ExecutarSQL(
        "update KRH_EMP_TCOLCON_CALCDIA set BDSALBASECOL = 2650 where BDCODCOL = 1 and BDDATACOL = ? and "
        "BDDATAEFEITO = ?",
        {Variant::FromDate(d), Variant::FromDate(d)});
    Rodar(d);
    const auto l = Linhas();
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].Status, 8);  // the ordinary change of the same effect date
    EXPECT_NE(l[1].Status, 8);  // the raise, effect 2024-02-26, untouched
    EXPECT_NE(l[2].Status, 8);
    EXPECT_TRUE(Contem(l[2].XML, "<vrSalFx>2650.00</vrSalFx>"));
    // And the raise corrected supersedes only the raise.
    ExecutarSQL("update KRH_EMP_TCOLCON_CALCDIA set BDSALBASECOL = 2750 where BDCODCOL = 1 and BDDATAEFEITO = ?",
                {Variant::FromDate(wEfeito)});
    Rodar(d, wEfeito);
    const auto m = Linhas();
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(m[1].Status, 8);
    EXPECT_NE(m[2].Status, 8);
    EXPECT_TRUE(Contem(m[3].XML, "<vrSalFx>2750.00</vrSalFx>"));
    EXPECT_TRUE(Contem(m[3].XML, "<dtEf>2024-02-26</dtEf>"));
}

// Of two salary rows of the event's day, one without an effect date, the one with it is read
// (the row without one comes after it, as a descending order puts a null last).
TEST_F(S2206, DoisSalariosNoDiaUmSemEfeitoLeOQueTemEfeito) {
    const TDateTime d = EncodeDate(2024, 3, 5);
    Salario(d, 0, "2600");
    Salario(d, EncodeDate(2024, 2, 26), "2700");
    Rodar(d);
    const auto l = Linhas();
    ASSERT_EQ(l.size(), 1u) << Mensagens();
    EXPECT_TRUE(Contem(l[0].XML, "<vrSalFx>2700.00</vrSalFx>")) << l[0].XML;
    EXPECT_FALSE(Contem(l[0].XML, "<dtEf>")) << l[0].XML;
}

// A raise of a special hourly worker takes its effect date from the hourly list, in the
// document as on the stored row; the next worker of the same run starts without it.
TEST_F(S2206, AumentoDeHoristaEspecialLevaOEfeitoDaListaSoParaEle) {
    const TDateTime d = EncodeDate(2024, 3, 11), wEfeito = EncodeDate(2024, 3, 1);
    AdmissaoTeste(1, 2).HoristaEspecial({{1, 40.0}}, EncodeDate(2024, 2, 1)).Criar();
    AdmissaoTeste(1, 3).Criar();
    for (int c : {2, 3})
        ExecutarSQL(
            "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA, "
            "BDORDEM) values (1, ?, 202402, 9, 9, '2024-02-01', 1)",
            {Variant(c)});
    ExecutarSQL(
        "insert into KRH_EMP_TCOL_SHE (BDCODEMP, BDCODCOL, BDCODSHE, BDDATASHE, BDCODEMPSHE, BDSALSHE, "
        "BDDATAEFEITOHE) values (1, 2, 1, ?, 1, 45, ?)",
        {Variant::FromDate(d), Variant::FromDate(wEfeito)});
    // One generator for every worker of the company, the hourly one before worker 3.
    TevtAltContratualDorva g(&FDono);
    g.SetCodigoEmpresa(1);
    g.SetCodigoColaborador(0);
    g.SetDataEvento(d);
    g.SetInconsistencia(&FLista);
    g.SetPropValue("AumentoADC", Variant(true));
    g.SetPropValue("DataEfeito", Variant::FromDate(wEfeito));
    g.ExecuteColCon_Terc(false);
    struct TCaso {
        int Colaborador;
        const char* DtEf;  // nullptr: no dtEf
        TDateTime EfeitoLinha;
    };
    for (const TCaso& c : {TCaso{2, "2024-03-01", wEfeito}, TCaso{3, nullptr, d}}) {
        SCOPED_TRACE(c.Colaborador);
        TSQLMGRPool q;
        q->CommandTextParams(
            "select ARQ.BDDATAEFEITO, XML.BDXML from KRH_ESOCIAL_TARQUIVO ARQ join KRH_ESOCIAL_TARQUIVO_XML XML on "
            "XML.BDCODEMP = ARQ.BDCODEMP and XML.BDCODIGO = ARQ.BDCODIGO where ARQ.BDCODTIPO = 26 and ARQ.BDCODCOL = ?",
            {Variant(c.Colaborador)}, eaNone);
        ASSERT_FALSE(q->IsEmpty()) << Mensagens();
        const std::string x = UnZipBlob(q->FN("BDXML").AsString());
        EXPECT_EQ(DateOf(q->FN("BDDATAEFEITO").AsDateTime()), c.EfeitoLinha);
        EXPECT_EQ(Contem(x, "<dtEf>"), c.DtEf != nullptr) << x;
        if (c.DtEf) {
            EXPECT_TRUE(Contem(x, std::string("<dtEf>") + c.DtEf + "</dtEf>")) << x;
            EXPECT_TRUE(Contem(x, "<vrSalFx>45.00</vrSalFx>")) << x;
        }
    }
}

TEST_F(S2206, HistoricoDeAumentosORegistroMaisNovoDoDia) {
    const TDateTime d = EncodeDate(2024, 3, 11), wEfeito = EncodeDate(2024, 3, 1);
    ExecutarSQL(
        "insert into KRH_EMP_THIST_AUM (BDCODEMP, BDCODCOL, BDCODHAUM, BDDATAHAUM, BDDATAEFEITOHAUM, BDSALBASEHAUM) "
        "values (1, 1, 1, ?, ?, 2800)",
        {Variant::FromDate(d), Variant::FromDate(wEfeito)});
    ExecutarSQL(
        "insert into KRH_EMP_THIST_AUM (BDCODEMP, BDCODCOL, BDCODHAUM, BDDATAHAUM, BDDATAEFEITOHAUM, BDSALBASEHAUM) "
        "values (1, 1, 2, ?, ?, 2900)",
        {Variant::FromDate(d), Variant::FromDate(wEfeito)});
    Rodar(d, wEfeito);
    const auto l = Linhas();
    ASSERT_EQ(l.size(), 1u) << Mensagens();
    EXPECT_TRUE(Contem(l[0].XML, "<vrSalFx>2900.00</vrSalFx>")) << l[0].XML;
}

TEST_F(S2206, QuandoOEventoSaiEQualEfeitoLeva) {
    struct TCaso {
        const char* Id;
        std::function<void()> Preparar;
        TDateTime Data, Efeito;
        bool Grava;
        const char* DtEf;  // nullptr: no dtEf
    };
    const TCaso wCasos[] = {
        // The admission carries the contract of its own day: a change that day is no S-2206.
        {"na data da admissão", [] {}, EncodeDate(2024, 2, 1), 0, false, nullptr},
        {"no dia seguinte", [] {}, EncodeDate(2024, 2, 2), 0, true, nullptr},
        // An effect before the admission is sent as the admission date.
        {"efeito antes da admissão", [] { Salario(EncodeDate(2024, 3, 12), EncodeDate(2024, 1, 15), "2610"); },
         EncodeDate(2024, 3, 12), EncodeDate(2024, 1, 15), true, "2024-02-01"},
        // Terminated on 2024-03-14: an ordinary change after it is not sent; a raise that took
        // effect before it is.
        {"depois da rescisão sem efeito",
         [] {
             ExecutarSQL(
                 "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDCODPRES) values (1, 1, "
                 "'2024-03-14', 1)");
         },
         EncodeDate(2024, 3, 18), 0, false, nullptr},
        {"depois da rescisão, aumento com efeito antes dela",
         [] { Salario(EncodeDate(2024, 3, 18), EncodeDate(2024, 3, 13), "2620"); }, EncodeDate(2024, 3, 18),
         EncodeDate(2024, 3, 13), true, "2024-03-13"},
    };
    size_t wGravadas = 0;
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        c.Preparar();
        Rodar(c.Data, c.Efeito);
        const auto l = Linhas();
        if (c.Grava) ++wGravadas;
        ASSERT_EQ(l.size(), wGravadas) << Mensagens();
        if (!c.Grava) continue;
        EXPECT_EQ(Contem(l.back().XML, "<dtEf>"), c.DtEf != nullptr) << l.back().XML;
        if (c.DtEf) {
            EXPECT_TRUE(Contem(l.back().XML, std::string("<dtEf>") + c.DtEf + "</dtEf>")) << l.back().XML;
        }
    }
}

// The term sent with a change dated 2024-03-05: the first term only while it ends after the
// event date; an extension also when it ends on it.
TEST_F(S2206, PrazoEProrrogacaoNaDataDoEvento) {
    struct TCaso {
        const char* Id;
        TDateTime Prazo, Prorrogacao;
        const char* Duracao;
    };
    const TCaso wCasos[] = {
        {"prazo-no-dia-prorrogado", EncodeDate(2024, 3, 5), EncodeDate(2024, 4, 4),
         "<duracao><tpContr>2</tpContr><dtTerm>2024-04-04</dtTerm>"},
        {"prorrogacao-termina-no-dia", EncodeDate(2024, 2, 20), EncodeDate(2024, 3, 5),
         "<duracao><tpContr>2</tpContr><dtTerm>2024-03-05</dtTerm>"},
        {"prorrogacao-terminou-na-vespera", EncodeDate(2024, 2, 20), EncodeDate(2024, 3, 4),
         "<duracao><tpContr>1</tpContr></duracao>"},
        {"prazo-depois-do-dia", EncodeDate(2024, 3, 6), EncodeDate(2024, 4, 4),
         "<duracao><tpContr>2</tpContr><dtTerm>2024-03-06</dtTerm>"},
    };
    const TDateTime d = EncodeDate(2024, 3, 5);
    ExecutarSQL("update KRH_EMP_TCOLCON_PARTIDA set BDCODTIPOCONTRATO = 2 where BDCODEMP = 1 and BDCODCOL = 1");
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        ExecutarSQL(
            "update KRH_EMP_TCOL_ADM set BDDATAFIMPRAZO1COL = ?, BDDATAFIMPRAZO2COL = ? where BDCODEMP = 1 and "
            "BDCODCOL = 1",
            {Variant::FromDate(c.Prazo), Variant::FromDate(c.Prorrogacao)});
        ExecutarSQL("delete from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = 26");
        Rodar(d);
        const auto l = Linhas();
        ASSERT_EQ(l.size(), 1u) << Mensagens();
        EXPECT_TRUE(Contem(l.back().XML, c.Duracao)) << l.back().XML;
    }
}

TEST_F(S2206, TreinamentosCertificadosDuranteOContratoNosDoisLeiautes) {
    ExecutarSQL("insert into KRH_EMP_ESOCIAL_TCONFIGSST (BDCODEMP, BDDATAINICIALTR) values (1, '2024-01-01')");
    ExecutarSQL(
        "insert into KRH_EMP_TTREINAMENTO (BDCODEMP, BDCODCOL, BDCODTREINAMENTO, BDCODTREINAMENTOESOCIAL, "
        "BDDATAEMICER) values (1, 1, 1, 1006, '2024-01-10')");
    ExecutarSQL(
        "insert into KRH_EMP_TTREINAMENTO (BDCODEMP, BDCODCOL, BDCODTREINAMENTO, BDCODTREINAMENTOESOCIAL, "
        "BDDATAEMICER) values (1, 1, 2, 1207, '2024-02-20')");
    for (const bool wLeiaute12 : {false, true}) {
        SCOPED_TRACE(wLeiaute12 ? "S-1.2" : "S-1.3");
        if (wLeiaute12) {
            std::filesystem::create_directories(Pasta() + "/c");
            std::ofstream(ContextoHost().CaminhoLocal("c:\\layout_1_2.qdr")) << "";
        }
        const TDateTime d = wLeiaute12 ? EncodeDate(2024, 3, 8) : EncodeDate(2024, 3, 7);
        for (const int t : {1, 2}) {
            auto g = std::make_unique<TevtAltContratualDorva>(&FDono);
            g->SetCodigoEmpresa(1);
            g->SetCodigoColaborador(1);
            g->SetDataEvento(d);
            g->SetInconsistencia(&FLista);
            g->SetPropValue("CodTreinamento", Variant(t));
            g->ExecuteColCon_Terc(false);
        }
        const auto l = Linhas();
        ASSERT_FALSE(l.empty()) << Mensagens();
        const std::string& x = l.back().XML;
        EXPECT_TRUE(Contem(x, wLeiaute12 ? "/evtAltContratual/v_S_01_02_00" : "/evtAltContratual/v_S_01_03_00")) << x;
        EXPECT_TRUE(Contem(x, "<treiCap><codTreiCap>1207</codTreiCap></treiCap>")) << x;
        EXPECT_FALSE(Contem(x, "1006")) << x;
    }
}

TEST_F(S2206, PropriedadesPublicadasDoGeradorManual) {
    TevtAltContratualDorva g(&FDono);
    for (const char* p : {"CodigoEmpresa", "CodigoColaborador", "DataEvento", "AltPosteriores", "NaoMostrarInc",
                          "NaoVerificarInc", "NaoMostrarBarra", "NaoExportarAgregados", "RegerandoEvento",
                          "ForcarInclusao", "Inconsistencia", "MostrarIncCadastro", "ProcessoAuditor", "AumentoADC",
                          "DataEfeito", "CodTreinamento", "_Codigo_Colaborador", "_HorNotCompativel"})
        EXPECT_TRUE(g.HasProperty(p)) << p;
    g.SetPropValue("DataEfeito", Variant::FromDate(EncodeDate(2024, 2, 26)));
    EXPECT_EQ(DateOf(g.DataEfeito()), EncodeDate(2024, 2, 26));
}

}  // namespace
