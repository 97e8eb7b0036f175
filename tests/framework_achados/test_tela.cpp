// The audit screen's queries run on the real database: the findings list by filter, the
// expiry alerts, their acknowledgement and the deletion of old alerts.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "BaseAchados.h"

namespace {

using TFiltro = TFiltroInconformidades_eSocial;

void TodosOsTipos(TFiltro& f) {
    f.Erros = f.Avisos = f.AvisosIgnorados = f.Informativos = f.InformativosIgnorados = f.Legislacao = true;
}

}  // namespace

class TelaDeAuditoria : public AchadosTeste {
protected:
    void SetUp() override {
        AchadosTeste::SetUp();
        Empresa(1).Nome("ALFA LTDA").Criar();
        Empresa(2).Nome("BETA LTDA").Criar();
        Executar("insert into TUSUARIO (BDCODUSU, BDNOMUSU) values (1, 'ANA')");
        Executar(
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 7, 200001, "
            "'JOÃO DA SILVA')");
        Executar(
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (2, 8, 200001, "
            "'MARIA')");
        Executar("insert into TTERCEIRO_REF (BDCODTER, BDREFEMP, BDNOMETER) values (7, 202001, 'AUTÔNOMO ANTIGO')");
        Executar("insert into TTERCEIRO_REF (BDCODTER, BDREFEMP, BDNOMETER) values (7, 202301, 'AUTÔNOMO')");
        TelaAuditoria(5).Classe("TFRCADEMPRESASESOCIAL").Criar();
        for (int r : {81, 83, 289}) RegraAuditoria(r).Evento(24).Criar();
        RegraAuditoria(446).Evento(1).Tela(5).Codigo(12).Criar();
        RegraAuditoria(447).Evento(1).Tela(1001).Criar();
        RegraAuditoria(310).Evento(3).Tela(3001).Criar();
        // Findings A to G, told apart by their key.
        InconformidadeGravada(1, 24).Chave("A").Regra(81).Tipo(1).Colaborador(7).Criar();
        InconformidadeGravada(1, 24).Chave("B").Regra(289).Tipo(2).Colaborador(7).Criar();
        InconformidadeGravada(1, 24).Chave("C").Regra(83).Tipo(2).Colaborador(7).Ignorada("TRUE").Criar();
        InconformidadeGravada(1, 1)
            .Chave("D")
            .Regra(446)
            .Tipo(3)
            .Cadastro(5)
            .Referencia(202312)
            .Titulo("Empregador")
            .Criar();
        InconformidadeGravada(1, 1)
            .Chave("E")
            .Regra(447)
            .Tipo(3)
            .Cadastro(1001)
            .Referencia(202402)
            .Ignorada("true")
            .Criar();
        InconformidadeGravada(1, 3).Chave("F").Regra(310).Tipo(4).Cadastro(3001).Verba(15).Criar();
        InconformidadeGravada(2, 24).Chave("G").Regra(81).Tipo(1).Terceiro(7).Criar();
        FMgr.reset(TMgr::CreateMgr(nullptr, false));
    }

    // The keys the findings query lists, in its order.
    std::string Chaves(const std::function<void(TFiltro&)>& prFiltro) {
        FMgr->ClearFiltro();
        prFiltro(*FMgr->Filtro());
        auto q = Consulta(FMgr->GetFiltro(true), {}, 202401);
        std::string wChaves;
        for (; !q->Eof(); q->Next()) wChaves += q->FN("BDCHAVECAD").AsString();
        return wChaves;
    }

    std::unique_ptr<TMgr> FMgr;
};

struct TCasoFiltro {
    const char* Id;
    std::function<void(TFiltro&)> Filtro;
    const char* Chaves;
};

class FiltroDaTela : public TelaDeAuditoria, public ::testing::WithParamInterface<TCasoFiltro> {};

TEST_P(FiltroDaTela, ListaOsAchadosDoFiltro) {
    EXPECT_EQ(Chaves(GetParam().Filtro), GetParam().Chaves);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FiltroDaTela,
    ::testing::Values(
        TCasoFiltro{"todos_os_tipos", TodosOsTipos, "ABCDEFG"}, TCasoFiltro{"nenhum_tipo", [](TFiltro&) {}, ""},
        TCasoFiltro{"so_erros", [](TFiltro& f) { f.Erros = true; }, "AG"},
        TCasoFiltro{"avisos_sem_ignorados", [](TFiltro& f) { f.Avisos = true; }, "B"},
        TCasoFiltro{"so_avisos_ignorados", [](TFiltro& f) { f.AvisosIgnorados = true; }, "C"},
        TCasoFiltro{"informativos", [](TFiltro& f) { f.Informativos = true; }, "D"},
        TCasoFiltro{"informativos_ignorados", [](TFiltro& f) { f.InformativosIgnorados = true; }, "E"},
        TCasoFiltro{"legislacao", [](TFiltro& f) { f.Legislacao = true; }, "F"},
        TCasoFiltro{"evento_24_esconde_289_e_290",
                    [](TFiltro& f) {
                        TodosOsTipos(f);
                        f.Evento = 24;
                    },
                    "ACG"},
        TCasoFiltro{"evento_1_esconde_446",
                    [](TFiltro& f) {
                        TodosOsTipos(f);
                        f.Evento = 1;
                    },
                    "E"},
        TCasoFiltro{"evento_menos_1_telas_35_43_5",
                    [](TFiltro& f) {
                        TodosOsTipos(f);
                        f.Evento = -1;
                    },
                    "D"},
        TCasoFiltro{"evento_menos_2_regra_446",
                    [](TFiltro& f) {
                        TodosOsTipos(f);
                        f.Evento = -2;
                    },
                    "D"},
        TCasoFiltro{"empresa_2",
                    [](TFiltro& f) {
                        TodosOsTipos(f);
                        f.Empresa = 2;
                    },
                    "G"},
        TCasoFiltro{"colcon_7_colaborador_ou_terceiro",
                    [](TFiltro& f) {
                        TodosOsTipos(f);
                        f.COLCON = 7;
                    },
                    "ABCG"},
        TCasoFiltro{"referencias",
                    [](TFiltro& f) {
                        TodosOsTipos(f);
                        f.FRefInicial = 202401;
                        f.FRefFinal = 202401;
                    },
                    "ABCFG"},
        TCasoFiltro{"verba_da_empresa",
                    [](TFiltro& f) {
                        TodosOsTipos(f);
                        f.Empresa = 1;
                        f.CODVER = 15;
                    },
                    "F"},
        TCasoFiltro{"regra",
                    [](TFiltro& f) {
                        TodosOsTipos(f);
                        f.Inconformidade = 81;
                    },
                    "AG"},
        TCasoFiltro{"condicoes_prontas",
                    [](TFiltro& f) {
                        TodosOsTipos(f);
                        f.Empresas = "INC.BDCODEMP in (select E2.BDCODEMP from TEMPRESAS E2 where E2.BDCODEMP > 1)";
                        f.Eventos = "INC.BDEVENTO = 24";
                        f.Colaboradores = "INC.BDCODTER = 7";
                        f.Inconformidades = "INC.BDNUMEROINC in (81)";
                    },
                    "G"}),
    [](const auto& i) { return std::string(i.param.Id); });

TEST_F(TelaDeAuditoria, ColunasDaListaDeAchados) {
    FMgr->ClearFiltro();
    TodosOsTipos(*FMgr->Filtro());
    const std::string wSQL = FMgr->GetFiltro(false);
    EXPECT_EQ(wSQL.find("ORDER BY"), std::string::npos);
    EXPECT_NE(wSQL.find('\n'), std::string::npos) << "one text of lines";
    auto q = Consulta(wSQL + " ORDER BY INC.BDCHAVECAD", {}, 202401);
    ASSERT_EQ(q->RecordCount(), 7);
    EXPECT_EQ(q->FN("BDNOMEMP").AsString(), "ALFA LTDA");
    EXPECT_EQ(q->FN("BDCODCOL").AsInteger(), 7);
    EXPECT_EQ(q->FN("BDNOMCOL").AsString(), "JOÃO DA SILVA");
    EXPECT_EQ(q->FN("BDTIPOAUDITORIA").AsInteger(), 2);
    EXPECT_EQ(q->FN("BDDESCEVT").AsString().substr(0, 6), "S-2200");
    EXPECT_EQ(q->FN("BDTITULO").AsString(), "81 - Título");
    EXPECT_EQ(q->FN("BDCLASSETELA").AsString(), "TFRCADCOLABORADORES");
    EXPECT_EQ(q->FN("BDNOMUSU").AsString(), "ANA");
    EXPECT_EQ(q->FN("BDDATAALERTA").AsDateTime(), EncodeDate(1899, 12, 31));
    EXPECT_EQ(q->FN("BDCIENTE").AsString(), "");
    q->Last();
    EXPECT_EQ(q->FN("BDCHAVECAD").AsString(), "G");
    EXPECT_EQ(q->FN("BDNOMCOL").AsString(), "AUTÔNOMO") << "the third party's newest row";
    EXPECT_EQ(q->FN("BDCODCOL").AsInteger(), 7);
}

TEST_F(TelaDeAuditoria, ChaveDaEmpresaLegivelNaLista) {
    // A company's key runs code, rule and month together; the list spells them out and keeps
    // the stored key beside it (the ignore mark is found by it).
    struct {
        const char* Chave;
        int Regra, Referencia;
        const char* Exibida;
    } const cCasos[] = {
        {"1446202312", 446, 202312, "Empresa 1 - regra 446 - ref. 12/2023"},
        {"1447202402", 447, 202402, "Empresa 1 - regra 447 - ref. 02/2024"},
        {"1", 447, 202405, "Empresa 1"},
        {"1446202401", 446, 202312, "1446202401"},  // another month: not this row's parts
        {"1.0", 446, 202401, "1.0"},
    };
    for (const auto& c : cCasos)
        InconformidadeGravada(1, 1)
            .Chave(c.Chave)
            .Regra(c.Regra)
            .Tipo(2)
            .Cadastro(c.Regra == 446 ? 5 : 1001)
            .Referencia(c.Referencia)
            .Criar();
    FMgr->ClearFiltro();
    TodosOsTipos(*FMgr->Filtro());
    FMgr->Filtro()->Evento = -3;  // every event
    std::map<std::string, std::string> wExibidas;
    for (auto q = Consulta(FMgr->GetFiltro(true), {}, 202401); !q->Eof(); q->Next())
        wExibidas[q->FN("BDCHAVECAD").AsString()] = q->FN("BDCHAVEEXIBICAO").AsString();
    EXPECT_EQ(wExibidas["A"], "A") << "a worker's key is shown as stored";
    for (const auto& c : cCasos) {
        SCOPED_TRACE(c.Chave);
        EXPECT_EQ(wExibidas[c.Chave], c.Exibida);
        EXPECT_EQ(TMgr::ChaveExibicao(1, c.Regra, c.Referencia, c.Chave), c.Exibida);
    }
    EXPECT_EQ(TMgr::ChaveExibicao(12, 28, 202403, "1228202403"), "Empresa 12 - regra 28 - ref. 03/2024");
}

TEST_F(TelaDeAuditoria, LimparFiltroGuardaSoAExclusaoDoCadastro) {
    TFiltro& f = *FMgr->Filtro();
    TodosOsTipos(f);
    f.Empresa = 3;
    f.Empresas = "x";
    f.Evento = 24;
    f.COLCON = 5;
    f.FRefInicial = 202401;
    f.NaoPodeFiltrarEmp = true;
    f.Alerta = true;
    f.FExclusaoCadastro = true;
    FMgr->ClearFiltro();
    EXPECT_EQ(f.Empresa, 0);
    EXPECT_EQ(f.Empresas, "");
    EXPECT_EQ(f.Evento, 0);
    EXPECT_EQ(f.COLCON, 0);
    EXPECT_EQ(f.FRefInicial, 0);
    EXPECT_FALSE(f.Erros);
    EXPECT_FALSE(f.AvisosIgnorados);
    EXPECT_FALSE(f.NaoPodeFiltrarEmp);
    EXPECT_FALSE(f.Alerta);
    EXPECT_TRUE(f.FExclusaoCadastro);
}

class AlertasDaTela : public TelaDeAuditoria {
protected:
    void SetUp() override {
        TelaDeAuditoria::SetUp();
        AlertaVencimento(1, 7, 1, EncodeDate(2024, 1, 20)).Tipo(2).Criar();
        AlertaVencimento(1, 7, 2, EncodeDate(2024, 2, 10)).Tipo(3).Criar();
        AlertaVencimento(1, 7, 3, EncodeDate(2024, 1, 25)).Tipo(3).Ciente(true).Criar();
        AlertaVencimento(1, 7, 4, EncodeDate(2024, 1, 26)).Tipo(2).Ciente(true).Criar();
        AlertaVencimento(2, 8, 1, EncodeDate(2023, 12, 31)).Tipo(2).Plano(2, false, true).Criar();
    }
    // "company.kind" of each alert listed, in the query's order.
    std::string Alertas(const std::function<void(TFiltro&)>& prFiltro, bool prCentral = false) {
        FMgr->ClearFiltro();
        prFiltro(*FMgr->Filtro());
        auto q = Consulta(FMgr->GetFiltroAlertaVencimentos(true, prCentral), {}, 202401);
        std::string wTexto;
        for (; !q->Eof(); q->Next())
            wTexto += (wTexto.empty() ? "" : " ") + q->FN("BDCODEMP").AsString() + "." + q->FN("BDEVENTO").AsString();
        return wTexto;
    }
};

TEST_F(AlertasDaTela, ListaPorTipoMesEmpresaColaboradorEPlano) {
    const auto wAvisosEInformativos = [](TFiltro& f) { f.Avisos = f.Informativos = true; };
    EXPECT_EQ(Alertas(wAvisosEInformativos), "1.1 1.2 1.4 2.1") << "an acknowledged information alert drops out";
    EXPECT_EQ(Alertas([](TFiltro& f) { f.Avisos = true; }), "1.1 1.4 2.1");
    EXPECT_EQ(Alertas([](TFiltro& f) { f.Informativos = true; }), "1.2");
    EXPECT_EQ(Alertas([](TFiltro&) {}), "");
    EXPECT_EQ(Alertas([&](TFiltro& f) {
                  wAvisosEInformativos(f);
                  f.FRefInicial = 202401;
                  f.FRefFinal = 202401;
              }),
              "1.1 1.4");
    EXPECT_EQ(Alertas([&](TFiltro& f) {
                  wAvisosEInformativos(f);
                  f.Evento = 2;
              }),
              "1.2");
    EXPECT_EQ(Alertas([&](TFiltro& f) {
                  wAvisosEInformativos(f);
                  f.COLCON = 8;
              }),
              "2.1");
    EXPECT_EQ(Alertas(wAvisosEInformativos, true), "1.1 1.2 1.4") << "plan 2 shows no warnings";
}

TEST_F(AlertasDaTela, ColunasDosAlertasSeguemAsDosAchados) {
    FMgr->ClearFiltro();
    FMgr->Filtro()->Avisos = true;
    auto wAlertas = Consulta(FMgr->GetFiltroAlertaVencimentos(true, false), {}, 202401);
    TodosOsTipos(*FMgr->Filtro());
    auto wAchados = Consulta(FMgr->GetFiltro(true), {}, 202401);
    const auto& a = wAlertas->GetInstanceFactory()->FieldDefs();
    const auto& b = wAchados->GetInstanceFactory()->FieldDefs();
    ASSERT_EQ(a.size(), 32u);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(UpperCase(a[i].Name), UpperCase(b[i].Name)) << i;
    EXPECT_EQ(wAlertas->FN("BDTIPOAUDITORIA").AsInteger(), 1);
    EXPECT_EQ(wAlertas->FN("BDNOMCOL").AsString(), "JOÃO DA SILVA");
    EXPECT_EQ(wAlertas->FN("BDDESCEVT").AsString(), "Alerta 1");
}

TEST_F(AlertasDaTela, CienciaDoAlerta) {
    EXPECT_FALSE(FMgr->getCiente(1, 7, 3)) << "cache not loaded";
    FMgr->LoadInstanceFactoryCientes();
    EXPECT_TRUE(FMgr->getCiente(1, 7, 3));
    EXPECT_FALSE(FMgr->getCiente(1, 7, 1));
    EXPECT_FALSE(FMgr->getCiente(0, 7, 3));

    std::unique_ptr<TMgr> wOutro(TMgr::CreateMgr(nullptr, true));
    TComponent wTela(nullptr);
    wTela.SetClassName("TfrCentralNotificacao");
    wOutro->setCiente(&wTela, 1, 7, 1, true);  // loads its cache itself
    EXPECT_TRUE(wOutro->getCiente(1, 7, 1));
    EXPECT_EQ(Valor("select BDCIENTE from KRH_BASE_ALERTA_VENC where BDCODEMP = 1 and BDTIPOALERTA = 1").AsString(),
              "TRUE");
    auto wLog = Consulta("select BDTELA, BDTABELA, BDDADOSPRINCIPAIS, BDACOES from KRH_LOG_ACOES");
    EXPECT_EQ(wLog->FN("BDTELA").AsString(), "TfrCentralNotificacao");
    EXPECT_EQ(wLog->FN("BDTABELA").AsString(), "KRH_BASE_ALERTA_VENC");
    EXPECT_EQ(wLog->FN("BDDADOSPRINCIPAIS").AsString(), "BDCODCOL=7");
    EXPECT_EQ(wLog->FN("BDACOES").AsString(),
              "Alerta: Alerta 1\nDescrição: Documento vence em breve.\nData de vencimento: 20/01/2024\n"
              "Selecionado ciente");

    FMgr->Filtro()->Informativos = true;
    wOutro->setCiente(&wTela, 1, 7, 2, true);
    FMgr->ClearFiltro();
    FMgr->Filtro()->Informativos = true;
    auto q = Consulta(FMgr->GetFiltroAlertaVencimentos(false, false), {}, 202401);
    EXPECT_TRUE(q->IsEmpty()) << "the acknowledged information alert leaves the list";

    wOutro->setCiente(&wTela, 1, 7, 2, false);
    EXPECT_FALSE(wOutro->getCiente(1, 7, 2));
    wOutro->setCiente(&wTela, 1, 7, 0, true);
    wOutro->setCiente(&wTela, 0, 0, 1, true);
    EXPECT_EQ(Valor("select count(*) from KRH_LOG_ACOES").AsInteger(), 3) << "no alert kind or no owner: nothing";
}

TEST_F(AlertasDaTela, ApagaAlertasVencidosAntesDaData) {
    TMgr::DeleteAlertaVencimento(nullptr, 1, 7, 1, "20/01/2024");
    EXPECT_EQ(Valor("select count(*) from KRH_BASE_ALERTA_VENC").AsInteger(), 5) << "due on the date: kept";
    TMgr::DeleteAlertaVencimento(nullptr, 1, 7, 1, "21/01/2024");
    EXPECT_EQ(Valor("select count(*) from KRH_BASE_ALERTA_VENC where BDCODEMP = 1").AsInteger(), 3);
    EXPECT_EQ(Valor("select count(*) from KRH_BASE_ALERTA_VENC where BDCODEMP = 2").AsInteger(), 1);
    EXPECT_THROW(TMgr::DeleteAlertaVencimento(nullptr, 1, 7, 2, "31/02/2024"), EConvertError);
    EXPECT_THROW(TMgr::DeleteAlertaVencimento(nullptr, 1, 7, 2, "') or (1=1"), EConvertError);
    EXPECT_EQ(Valor("select count(*) from KRH_BASE_ALERTA_VENC").AsInteger(), 4);
}
