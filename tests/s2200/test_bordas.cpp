// The admission (S-2200) at the edges of its dates and fallbacks: the residence time from its
// start day, the alternate e-mail only without the main one, the send date 30 days before
// the event around the non-periodic start, a transfer, a vacation and a termination on that
// start, and no follow-up while another admission of the worker is integrated.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AdmissaoPreparada.h"
#include "ConstrutoresTrabalhador.h"
#include "EmpresaTeste.h"
#include "FaseamentoTeste.h"
#include "ModuloEnlace/uZipBlob.h"
#include "QDRPackagesComponents/uInconsistencias_QDR.h"
#include "SQLTeste.h"
#include "TesteComContexto.h"
#include "uTabelaEventoseSocial.h"
#include "uevtAdmissaoDorva.h"
#include "uevtAfastTempDorva.h"

namespace {

bool Contem(const std::string& prTexto, const std::string& prTrecho) {
    return prTexto.find(prTrecho) != std::string::npos;
}

class S2200Bordas : public TesteComContexto {
protected:
    void SetUp() override {
        TesteComContexto::SetUp();
        Empresa(1).Referencia(201801).Criar();
        Faseamento(1).Criar();  // non-periodic phase from 2018-03-01
        TabelasAdmissaoTeste();
    }
    // Runs the admission of worker prCol of company prEmp; answers the rows it stored.
    int Rodar(int prCol, int prEmp = 1) {
        auto g = std::unique_ptr<TevtPadraoQDR>(TTabelaEventoseSocial::CriarGerador(taesS2200Admissao, &FDono));
        g->SetCodigoEmpresa(prEmp);
        g->SetCodigoColaborador(prCol);
        g->SetInconsistencia(&FLista);
        g->ExecuteColCon_Terc(false);
        return g->QtdEventosGravados();
    }
    // The latest stored S-2200 document of the worker.
    static std::string Documento(int prCol, int prEmp = 1) {
        return UnZipBlob(Valor("select first 1 XML.BDXML from KRH_ESOCIAL_TARQUIVO ARQ join KRH_ESOCIAL_TARQUIVO_XML "
                               "XML on XML.BDCODEMP = ARQ.BDCODEMP and XML.BDCODIGO = ARQ.BDCODIGO where "
                               "ARQ.BDCODTIPO = 24 and ARQ.BDCODEMP = ? and ARQ.BDCODCOL = ? order by ARQ.BDCODIGO "
                               "desc",
                               {Variant(prEmp), Variant(prCol)})
                             .AsString());
    }
    std::string Mensagens() {
        std::string w;
        for (int i = 0; i < FLista.Count(); ++i) w += FLista.Items(i)->Caption() + "\n";
        return w;
    }
    TTabelaEventoseSocial::TRegistroTemporario FRegistro{taesS2200Admissao, &TevtAdmissaoDorva::Criar};
    TComponent FDono{nullptr};
    TInconsistencias_QDR FLista{nullptr};
};

// A foreign worker's residence time is sent for admissions from 19/07/2021 on (production).
TEST_F(S2200Bordas, TempoDeResidenciaAPartirDe19DeJulhoDe2021) {
    const struct {
        int Col;
        TDateTime Admissao;
        bool TmpResid;
    } wCasos[] = {{1, EncodeDate(2021, 7, 18), false}, {2, EncodeDate(2021, 7, 19), true}};
    for (const auto& c : wCasos) {
        SCOPED_TRACE(c.Col);
        AdmissaoTeste(1, c.Col).Estrangeiro(63).Admissao(c.Admissao).Criar();
        ASSERT_EQ(Rodar(c.Col), 1) << Mensagens();
        const std::string x = Documento(c.Col);
        EXPECT_TRUE(Contem(x, "<trabImig>")) << x;
        EXPECT_EQ(Contem(x, "<tmpResid>"), c.TmpResid) << x;
    }
}

// The alternate e-mail is sent only when there is no main one.
TEST_F(S2200Bordas, EmailAlternativoSoSemOPrincipal) {
    AdmissaoTeste(1, 1).Emails("", "alternativo@exemplo.com.br").Criar();
    AdmissaoTeste(1, 2).Emails("maria@exemplo.com.br", "alternativo@exemplo.com.br").Criar();
    ASSERT_EQ(Rodar(1), 1) << Mensagens();
    ASSERT_EQ(Rodar(2), 1) << Mensagens();
    EXPECT_TRUE(Contem(Documento(1), "<emailPrinc>alternativo@exemplo.com.br</emailPrinc>")) << Documento(1);
    const std::string x = Documento(2);
    EXPECT_TRUE(Contem(x, "<emailPrinc>maria@exemplo.com.br</emailPrinc>")) << x;
    EXPECT_FALSE(Contem(x, "alternativo@")) << x;
}

// The send date: 30 days before the event, not before the non-periodic start; exactly on that
// start, the framework's own date. (Dates far ahead, so that "now" is earlier than all.)
TEST_F(S2200Bordas, DataDeEnvioTrintaDiasAntesDoEvento) {
    const TDateTime wInicio = EncodeDate(2099, 3, 1);
    const struct {
        const char* Id;
        TDateTime Evento, Envio;
    } wCasos[] = {
        {"trinta-dias-depois-do-inicio-e-mais", EncodeDate(2099, 4, 5), EncodeDate(2099, 3, 6)},
        {"exatos-trinta-dias-depois-do-inicio", EncodeDate(2099, 3, 31), EncodeDate(2099, 3, 31)},
        {"menos-de-trinta-dias-depois-do-inicio", EncodeDate(2099, 3, 20), wInicio},
    };
    for (const auto& c : wCasos) {
        SCOPED_TRACE(c.Id);
        TevtAdmissaoDorva g(&FDono);
        g.Empresa()->BDDATAININAOPERIOD = wInicio;
        g.SetDataEvento(c.Evento);
        EXPECT_EQ(DateOf(g.GetDataEnviarEvt()), c.Envio);
    }
    // For the changes that share the generator the framework's date stands.
    TevtAdmissaoDorva h(&FDono);
    h.SetTipoArquivo(taesS2206AltContratual);
    h.Empresa()->BDDATAININAOPERIOD = wInicio;
    h.SetDataEvento(EncodeDate(2099, 4, 5));
    EXPECT_EQ(DateOf(h.GetDataEnviarEvt()), EncodeDate(2099, 4, 5));
}

// A transfer that keeps the registration number: on or after the non-periodic start the
// origin sends the admission and the destination does not; before it, the other way round.
TEST_F(S2200Bordas, TransferenciaNoInicioDosNaoPeriodicos) {
    Empresa(2).Referencia(201801).Criar();
    Faseamento(2).Criar();
    ExecutarSQL("insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCRICAO, BDCODMOTESRESC) values (302, 'Transf.', 99)");
    const struct {
        const char* Id;
        TDateTime Data;
        bool Origem, Destino;
    } wCasos[] = {{"no-inicio", EncodeDate(2018, 3, 1), true, false},
                  {"no-dia-seguinte", EncodeDate(2018, 3, 2), true, false},
                  {"na-vespera", EncodeDate(2018, 2, 28), false, true}};
    int wCol = 0;
    for (const auto& c : wCasos) {
        SCOPED_TRACE(c.Id);
        ++wCol;
        AdmissaoTeste(1, wCol).Criar();
        AdmissaoTeste(2, wCol).Criar();
        ExecutarSQL(
            "insert into KRH_EMP_TTRANSCOL (BDCODEMPORIG, BDCODCOLORIG, BDCODEMPDEST, BDCODCOLDEST, BDCODPTRAN, "
            "BDDATATRANS) values (1, ?, 2, ?, 302, ?)",
            {Variant(wCol), Variant(wCol), Variant::FromDate(c.Data)});
        EXPECT_EQ(Rodar(wCol, 1), c.Origem ? 1 : 0) << Mensagens();
        EXPECT_EQ(Rodar(wCol, 2), c.Destino ? 1 : 0) << Mensagens();
    }
}

// A new admission of a worker whose earlier admission is integrated runs no follow-up; while
// it is only pending, the follow-ups run (here the leave, S-2230).
TEST_F(S2200Bordas, SemSeguimentosComAdmissaoIntegrada) {
    TTabelaEventoseSocial::TRegistroTemporario r2230(taesS2230AfastTemp, &TevtAfastTempDorva::Criar);
    ExecutarSQL("insert into KRH_BASE_TPREPSIT_DIA (BDCODSIT, BDDATASTD, BDCODMOTESSIT) values (5, '2000-01-01', 1)");
    auto Licenca = [](TDateTime prInicio) {
        ExecutarSQL(
            "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISIT, BDCODSIT, BDDATAINISEFIP, BDDATAFIMSIT) "
            "values (1, 1, ?, 5, ?, ?)",
            {Variant::FromDate(prInicio), Variant::FromDate(prInicio), Variant::FromDate(prInicio + 4)});
    };
    const std::string wLicencas = "select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = 29 and BDCODCOL = 1";
    AdmissaoTeste(1, 1).Criar();
    Licenca(EncodeDate(2024, 3, 10));
    ASSERT_EQ(Rodar(1), 1) << Mensagens();
    EXPECT_EQ(Valor(wLicencas).AsInteger(), 1) << Mensagens();

    ExecutarSQL(
        "update KRH_ESOCIAL_TARQUIVO set BDSTATUS = 2, BDRECIBO = '1.1.0000000000000000001' where BDCODTIPO = 24");
    ExecutarSQL("update KRH_EMP_TCOLCON_CAD set BDNOMCOL = 'MARIA DA SILVA SOUZA' where BDCODEMP = 1 and BDCODCOL = 1");
    Licenca(EncodeDate(2024, 4, 10));
    ASSERT_EQ(Rodar(1), 1) << Mensagens();
    EXPECT_TRUE(Contem(Documento(1), "<indRetif>2</indRetif>")) << Documento(1);
    EXPECT_EQ(Valor(wLicencas).AsInteger(), 1);
}

// A worker admitted before the non-periodic start and on vacation on that day (begun before it,
// ending on it or later) is sent on leave of motive 15 from the vacation's start.
TEST_F(S2200Bordas, FeriasNoInicioDosNaoPeriodicosSaoAfastamentoMotivo15) {
    const struct {
        const char* Id;
        TDateTime Inicio, Fim;
        const char* Afastamento;  // nullptr: none
    } wCasos[] = {
        {"ferias-atravessam-o-inicio", EncodeDate(2018, 2, 20), EncodeDate(2018, 3, 15),
         "<afastamento><dtIniAfast>2018-02-20</dtIniAfast><codMotAfast>15</codMotAfast></afastamento>"},
        {"ferias-terminam-no-inicio", EncodeDate(2018, 2, 10), EncodeDate(2018, 3, 1),
         "<afastamento><dtIniAfast>2018-02-10</dtIniAfast><codMotAfast>15</codMotAfast></afastamento>"},
        {"ferias-terminam-na-vespera", EncodeDate(2018, 2, 10), EncodeDate(2018, 2, 28), nullptr},
        {"ferias-comecam-no-inicio", EncodeDate(2018, 3, 1), EncodeDate(2018, 3, 20), nullptr},
    };
    int wCol = 0;
    for (const auto& c : wCasos) {
        SCOPED_TRACE(c.Id);
        AdmissaoTeste(1, ++wCol).Admissao(EncodeDate(2017, 6, 1)).Criar();
        ExecutarSQL(
            "insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDFIMPERAQUISFE, "
            "BDINIPERGOZOFE, BDFIMPERGOZOFE, BDQTDGOZOFE) values (1, ?, '2017-06-01', 1, '2018-05-31', ?, ?, 20)",
            {Variant(wCol), Variant::FromDate(c.Inicio), Variant::FromDate(c.Fim)});
        ASSERT_EQ(Rodar(wCol), 1) << Mensagens();
        const std::string x = Documento(wCol);
        EXPECT_EQ(Contem(x, "<afastamento>"), c.Afastamento != nullptr) << x;
        if (c.Afastamento) {
            EXPECT_TRUE(Contem(x, c.Afastamento)) << x;
        }
    }
}

// A termination dated on the non-periodic start is not sent with the admission; one dated the
// day before is.
TEST_F(S2200Bordas, DesligamentoNoInicioDosNaoPeriodicos) {
    ExecutarSQL("insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCRICAO, BDCODMOTESRESC) values (1, 'Pedido', 2)");
    const struct {
        const char* Id;
        TDateTime Rescisao;
        const char* Desligamento;  // nullptr: none
    } wCasos[] = {
        {"no-inicio", EncodeDate(2018, 3, 1), nullptr},
        {"na-vespera", EncodeDate(2018, 2, 28), "<desligamento><dtDeslig>2018-02-28</dtDeslig></desligamento>"},
    };
    int wCol = 0;
    for (const auto& c : wCasos) {
        SCOPED_TRACE(c.Id);
        AdmissaoTeste(1, ++wCol).Admissao(EncodeDate(2017, 6, 1)).Criar();
        ExecutarSQL("insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDCODPRES) values (1, ?, ?, 1)",
                    {Variant(wCol), Variant::FromDate(c.Rescisao)});
        auto g = std::unique_ptr<TevtPadraoQDR>(TTabelaEventoseSocial::CriarGerador(taesS2200Admissao, &FDono));
        g->SetCodigoEmpresa(1);
        g->SetCodigoColaborador(wCol);
        g->SetInconsistencia(&FLista);
        g->ExecuteColCon_Terc(true);
        ASSERT_EQ(g->QtdEventosGravados(), 1) << Mensagens();
        const std::string x = Documento(wCol);
        EXPECT_EQ(Contem(x, "<desligamento>"), c.Desligamento != nullptr) << x;
        if (c.Desligamento) {
            EXPECT_TRUE(Contem(x, c.Desligamento)) << x;
        }
    }
}

// The bond's first month: the newest month before the non-periodic start (2018-03-01) in which
// its history changed, when that is later than the bond's own month; from the start on, the
// bond's own month.
TEST_F(S2200Bordas, MesInicialDoVinculoPeloHistoricoAntesDoInicioDosNaoPeriodicos) {
    const struct {
        const char* Caso;
        int Col;
        TDateTime Inicio;
        std::vector<int> Meses;            // KRH_EMP_TCOLCON_REF
        std::vector<const char*> Diarias;  // KRH_EMP_TCOLCON_DIA
        int Esperado;
    } cCasos[] = {
        {"historico_antes_do_inicio", 1, EncodeDate(2017, 5, 10), {201711}, {}, 201711},
        {"sem_historico", 2, EncodeDate(2017, 5, 10), {}, {}, 201705},
        {"diaria_antes_mes_do_inicio_nao", 3, EncodeDate(2017, 5, 10), {201803}, {"2018-02-20"}, 201802},
        {"vinculo_no_inicio", 4, EncodeDate(2018, 3, 1), {201712}, {"2018-02-27"}, 201803},
        {"vinculo_depois_do_inicio", 5, EncodeDate(2018, 6, 15), {201801}, {"2018-02-10"}, 201806},
    };
    for (const auto& c : cCasos) {
        for (const int m : c.Meses)
            ExecutarSQL("insert into KRH_EMP_TCOLCON_REF (BDCODEMP, BDCODCOL, BDREFCOL) values (1, ?, ?)",
                        {Variant(c.Col), Variant(m)});
        for (const char* d : c.Diarias)
            ExecutarSQL("insert into KRH_EMP_TCOLCON_DIA (BDCODEMP, BDCODCOL, BDDATACOL) values (1, ?, ?)",
                        {Variant(c.Col), Variant(d)});
        TevtAdmissaoDorva g(&FDono);
        PrepararAdmissao(g, 1, c.Col, c.Inicio);
        EXPECT_EQ(g.Colaborador()->BDREFINICIAL, c.Esperado) << c.Caso;
    }
}

}  // namespace
