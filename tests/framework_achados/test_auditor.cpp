// The auditor base on the real database: the phase check, the catalogue lookup and its
// structured path, the deletion of a rule's stored findings, event descriptions, screen
// codes, phase queries and the guarded run of a rule.
#include <gtest/gtest.h>

#include "BaseAchados.h"
#include "GeradorTeste.h"
#include "QDRPackagesComponents/uLogEvent.h"

namespace {

struct TCasoFase {
    const char* Id;
    TTipoArquivoeSocial Evento;
    bool ComFase;
    TDateTime Tabelas;  // 0 leaves it null
    TDateTime Sst;      // 0 leaves it null
    TDateTime Data;
    bool Audita;
};

const TDateTime cTab = EncodeDate(2018, 1, 1);
const TDateTime cSst = EncodeDate(2021, 10, 13);

}  // namespace

class FaseDoAuditor : public AchadosTeste, public ::testing::WithParamInterface<TCasoFase> {};

TEST_P(FaseDoAuditor, AuditaSoDesdeOInicioDaFaseDoEvento) {
    const TCasoFase& c = GetParam();
    if (c.ComFase) Faseamento(1).Tabelas(c.Tabelas).Sst(c.Sst).Criar();
    TevtTesteAchados wGerador(nullptr, c.Evento);
    wGerador.SetCodigoEmpresa(1);
    wGerador.SetDataEvento(c.Data);
    wGerador.Auditor().LoadClass(&wGerador, 0);
    EXPECT_EQ(wGerador.Auditor()._aud_PodeFazerAuditoria(), c.Audita);
}

// Phase starts of the default phase row: tables 2018-01-01, non-periodic 2018-03-01,
// periodic 2018-05-01, health and safety 2021-10-13, labour court 2023-01-01.
INSTANTIATE_TEST_SUITE_P(
    Casos, FaseDoAuditor,
    ::testing::Values(
        TCasoFase{"sem_linha_de_fase", taesS2200Admissao, false, cTab, cSst, EncodeDate(2024, 1, 1), false},
        TCasoFase{"tabelas_nula", taesS2200Admissao, true, 0, cSst, EncodeDate(2024, 1, 1), false},
        TCasoFase{"vespera_nao_periodicos", taesS2200Admissao, true, cTab, cSst, EncodeDate(2018, 2, 28), false},
        TCasoFase{"inicio_nao_periodicos", taesS2200Admissao, true, cTab, cSst, EncodeDate(2018, 3, 1), true},
        TCasoFase{"vespera_tabelas", taesS1000InfoEmpregador, true, cTab, cSst, EncodeDate(2017, 12, 31), false},
        TCasoFase{"inicio_tabelas", taesS1000InfoEmpregador, true, cTab, cSst, cTab, true},
        TCasoFase{"vespera_periodicos", taesS1200Remun, true, cTab, cSst, EncodeDate(2018, 4, 30), false},
        TCasoFase{"inicio_periodicos", taesS1200Remun, true, cTab, cSst, EncodeDate(2018, 5, 1), true},
        TCasoFase{"inicio_sst", taesS2220Monit, true, cTab, cSst, cSst, true},
        TCasoFase{"sst_sem_data", taesS2220Monit, true, cTab, 0, EncodeDate(2024, 1, 1), false},
        TCasoFase{"vespera_trabalhista", taesS2500ProcTrab, true, cTab, cSst, EncodeDate(2022, 12, 31), false},
        TCasoFase{"fase_nenhuma", taesS3000Exclusao, true, cTab, cSst, EncodeDate(2024, 1, 1), false}),
    [](const auto& i) { return std::string(i.param.Id); });

class Auditor : public AchadosTeste {
protected:
    void SetUp() override {
        AchadosTeste::SetUp();
        Faseamento(1).Criar();
        FGerador = std::make_unique<TevtTesteAchados>(nullptr, taesS2200Admissao);
        FGerador->SetCodigoEmpresa(1);
        FGerador->SetCodigoColaborador(12);
        FGerador->SetDataEvento(EncodeDate(2024, 1, 10));
        Aud().LoadClass(FGerador.get(), 12);
    }
    TaudTesteAchados& Aud() { return FGerador->Auditor(); }
    std::unique_ptr<TevtTesteAchados> FGerador;
};

TEST_F(Auditor, BuscaDaRegraPreencheORegistroEOCaminho) {
    RegraAuditoria(81)
        .Evento(24)
        .Codigo(5)
        .Tipo(2)
        .Titulo("CPF inválido")
        .Nome("Get_Inc_aud_Valida_CPF")
        .Tela(2201)
        .CampoTela(1)
        .RegraValidacao("CPF com 11 dígitos")
        .Criar();
    ASSERT_TRUE(Aud().SearchDescricaoInconformidade(81, {1, 12}));
    const TDBRegistroInconformidade& r = Aud()._aud_Inconformidade();
    EXPECT_EQ(r.FCodigoInconfInterno, 81);
    EXPECT_EQ(r.FCodigoInconformidade, 5);
    EXPECT_EQ(r.FEvento, 24);
    EXPECT_EQ(r.FTipo, 2);
    EXPECT_EQ(r.FTitulo, "CPF inválido");
    EXPECT_EQ(r.FCampo, "Get_Inc_aud_Valida_CPF");
    EXPECT_EQ(r.FNomeCampo, "edCPFCOL");
    EXPECT_EQ(r.FCodigoTela, 2201);
    EXPECT_EQ(r.FCodigoCampo, 1);
    EXPECT_EQ(r.FRegraValidacao, "CPF com 11 dígitos");
    EXPECT_EQ(r.FAcao, "Corrija o cadastro da regra 81.");
    EXPECT_TRUE(r.FAplicadoSistema);
    EXPECT_FALSE(r.FMontaCabecalho);
    EXPECT_EQ(r.FCaminho, "Cadastros / Colaboradores / Empresa: 1 - Colaborador: 12 / Aba Documentos / CPF");

    std::unique_ptr<TInconformidade> f;
    Aud().MontaResultInconformidade(f, taesS2200Admissao, "1.12", 2);
    EXPECT_EQ(f->FEventoDescReduz, "S-2200");
    EXPECT_EQ(f->FCampo, "edCPFCOL");
    EXPECT_EQ(f->FChave, "1.12");
    EXPECT_EQ(f->FCodEmpresa, 1);
    EXPECT_EQ(f->FCodColaborador, 12);
    EXPECT_EQ(f->FReferencia, 202401);
    EXPECT_EQ(f->FCadastro, 2201);
    EXPECT_EQ(f->FCodigo, 81);
    EXPECT_EQ(f->FInconformidade, "Get_Inc_aud_Valida_CPF");
}

TEST_F(Auditor, CursorCarregadoServeSoOEventoDaPrimeiraRegra) {
    RegraAuditoria(81).Evento(24).Criar();
    RegraAuditoria(82).Evento(24).Criar();
    RegraAuditoria(300).Evento(3).Tela(3001).Criar();
    EXPECT_FALSE(Aud().SearchDescricaoInconformidade(999, {})) << "a missing rule loads nothing";
    ASSERT_TRUE(Aud().SearchDescricaoInconformidade(81, {}));
    EXPECT_FALSE(Aud().SearchDescricaoInconformidade(300, {})) << "rule of another event";
    EXPECT_EQ(Aud()._aud_Inconformidade().FCodigoInconfInterno, 81) << "left as it was";
    EXPECT_TRUE(Aud().SearchDescricaoInconformidade(82, {}));
}

TEST_F(Auditor, CatalogoDeSSTCarregaOsQuatroEventos) {
    RegraAuditoria(500).Evento(28).Criar();
    RegraAuditoria(501).Evento(24).Criar();
    RegraAuditoria(502).Evento(3).Criar();
    Aud().SetTipoInconformidade(tpConfigSSTTR);
    EXPECT_TRUE(Aud().SearchDescricaoInconformidade(500, {}));
    EXPECT_TRUE(Aud().SearchDescricaoInconformidade(501, {}));
    EXPECT_FALSE(Aud().SearchDescricaoInconformidade(502, {}));
}

struct TCasoCaminho {
    const char* Id;
    const char* Chaves;
    std::vector<Variant> Valores;
    const char* Itens;
};

class CaminhoDaRegra : public Auditor, public ::testing::WithParamInterface<TCasoCaminho> {};

TEST_P(CaminhoDaRegra, JuntaNomesEValoresDasChaves) {
    TelaAuditoria(9001).Caminho("Tela").CamposChaves(GetParam().Chaves).Criar();
    RegraAuditoria(90).Tela(9001).CampoTela(7).Criar();
    ASSERT_TRUE(Aud().SearchDescricaoInconformidade(90, GetParam().Valores));
    EXPECT_EQ(Aud()._aud_Inconformidade().FCaminho, std::string("Tela / ") + GetParam().Itens)
        << "no field path when the screen has no such field";
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CaminhoDaRegra,
    ::testing::Values(TCasoCaminho{"tres_itens_dois_valores",
                                   "[00]Empresa[/00];[01]Plano[/01];[02]Cargo[/02];",
                                   {1, 4},
                                   "Empresa: 1 - Plano: 4 - Cargo: "},
                      TCasoCaminho{"tipos",
                                   "[00]A[/00];[01]B[/01];[02]C[/02];[03]D[/03];[04]E[/04];[05]F[/05];",
                                   {Variant(7), Variant(2.5), Variant::FromDate(EncodeDate(2024, 3, 9)), Variant(true),
                                    Variant("x y"), Variant::Null()},
                                   "A: 7 - B: 2.5 - C: 09/03/2024 - D: True - E: x y - F: "},
                      TCasoCaminho{
                          "onze_itens",
                          "[00]a[/00];[01]b[/01];[02]c[/02];[03]d[/03];[04]e[/04];[05]f[/05];[06]g[/06];[07]h[/07];"
                          "[08]i[/08];[09]j[/09];[10]k[/10];",
                          {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                          "a: 0 - b: 1 - c: 2 - d: 3 - e: 4 - f: 5 - g: 6 - h: 7 - i: 8 - j: 9 - k: 10"},
                      TCasoCaminho{"sem_chaves", "", {1}, ""}),
    [](const auto& i) { return std::string(i.param.Id); });

TEST_F(Auditor, ApagarAchadosDaRegraParaOEventoDoGerador) {
    InconformidadeGravada(1, 24).Regra(81).Chave("1.12").Colaborador(12).Criar();
    InconformidadeGravada(1, 24).Regra(81).Chave("1.12").Colaborador(12).Referencia(202312).Criar();
    InconformidadeGravada(1, 24).Regra(81).Chave("1.13").Colaborador(13).Criar();
    InconformidadeGravada(1, 24).Regra(82).Chave("1.12").Colaborador(12).Campo("outro").Criar();
    InconformidadeGravada(2, 24).Regra(81).Chave("1.12").Colaborador(12).Criar();

    TStringList wScript;
    TaudTesteAchados wComScript(nullptr, &wScript);
    wComScript.LoadClass(FGerador.get(), 12);
    wComScript.DeleteInconformidadesEvento(FGerador.get(), 81, "1.12", 12, 0, 0);
    ASSERT_EQ(wScript.Count(), 1);
    EXPECT_EQ(
        wScript[0],
        " DELETE FROM KRH_ESOCIAL_INCONFORMIDADES WHERE  BDEVENTO = 24 AND  BDNUMEROINC = 81 AND  BDCODEMP    = 1 "
        "AND BDREFINC = 202401 AND BDCHAVECAD = '1.12' AND BDCOLCON    = 12;");
    EXPECT_EQ(Contar(), 5) << "queued, not run";
    ASSERT_EQ(TDAOFactory::Executa_Script(wScript, false, false, "", 0, false), "");
    EXPECT_EQ(Contar("BDNUMEROINC = 81 and BDCODEMP = 1 and BDCHAVECAD = '1.12'"), 1) << "only 202312 is left";
    EXPECT_EQ(Contar(), 4);

    // An apostrophe in the key is quoted; without a script list the deletion runs at once.
    TaudTesteAchados wSemScript(nullptr, nullptr);
    wSemScript.LoadClass(FGerador.get(), 0);
    wSemScript.DeleteInconformidadesEvento(FGerador.get(), 81, "1.13' or ''='", 0, 0, 0);
    EXPECT_EQ(Contar(), 4);
    wSemScript.DeleteInconformidadesEvento(FGerador.get(), 81, "", 0, 0, 0);
    EXPECT_EQ(Contar("BDNUMEROINC = 81 and BDCODEMP = 1 and BDREFINC = 202401"), 0);
    EXPECT_EQ(Contar(), 3);

    // Outside its phase the auditor deletes nothing.
    wSemScript.Set_aud_PodeFazerAuditoria(false);
    wSemScript.DeleteInconformidadesEvento(FGerador.get(), 82, "", 0, 0, 0);
    EXPECT_EQ(Contar(), 3);
}

TEST_F(Auditor, RegraAprovadaSemAchadoGravadoNaoApagaNada) {
    InconformidadeGravada(1, 24).Regra(81).Chave("1.12").Colaborador(12).Criar();
    TStringList wScript;
    TaudTesteAchados wAud(nullptr, &wScript);
    wAud.LoadClass(FGerador.get(), 12);
    // Worker 12 has rule 81's finding stored, not rule 82's; worker 13 has none.
    wAud.DeleteInconformidadesEvento(FGerador.get(), 82, "1.12", 12, 0, 0);
    wAud.DeleteInconformidadesEvento(FGerador.get(), 81, "1.13", 13, 0, 0);
    EXPECT_EQ(wScript.Count(), 0);
    wAud.DeleteInconformidadesEvento(FGerador.get(), 81, "1.12", 12, 0, 0);
    EXPECT_EQ(wScript.Count(), 1);
    // A finding written meanwhile (by the script of an earlier pass) is seen.
    InconformidadeGravada(1, 24).Regra(82).Chave("1.12").Colaborador(12).Campo("outro").Criar();
    wAud.DeleteInconformidadesEvento(FGerador.get(), 82, "1.12", 12, 0, 0);
    ASSERT_EQ(wScript.Count(), 2);
    ASSERT_EQ(TDAOFactory::Executa_Script(wScript, false, false, "", 0, false), "");
    EXPECT_EQ(Contar(), 0);
    // Without a worker the statement goes as before.
    wAud.DeleteInconformidadesEvento(FGerador.get(), 83, "", 0, 0, 0);
    EXPECT_EQ(wScript.Count(), 3);
}

TEST_F(Auditor, ApagarAchadosDaRegraDeRubricaCasaAVerbaDaChave) {
    InconformidadeGravada(1, 3).Regra(310).Chave("1.15").Verba(15).Referencia(202301).Criar();
    InconformidadeGravada(2, 3).Regra(310).Chave("2.15").Verba(15).Criar();
    InconformidadeGravada(1, 3).Regra(310).Chave("1.150").Verba(150).Criar();
    InconformidadeGravada(1, 3).Regra(310).Chave("1.16").Verba(16).Criar();
    TevtTesteAchados wRubrica(nullptr, taesS1010TabRubrica);
    wRubrica.SetCodigoEmpresa(1);
    wRubrica.SetDataEvento(EncodeDate(2024, 1, 10));
    TaudTesteAchados wAud(nullptr, nullptr);
    wAud.LoadClass(&wRubrica, 0);
    wAud.DeleteInconformidadesEvento(&wRubrica, 310, "15", 0, 15, 0);
    // Of every reference, but of the generator's company only: a pay item is shared, its
    // findings are not.
    EXPECT_EQ(Contar("BDCODVER = 15 and BDCODEMP = 1"), 0) << "pay-item findings of every reference";
    EXPECT_EQ(Contar("BDCODVER = 15 and BDCODEMP = 2"), 1) << "another company's finding";
    EXPECT_EQ(Contar(), 3);
}

TEST_F(Auditor, ApagarManualESemVinculo) {
    InconformidadeGravada(1, 29).Regra(27).Chave("1.12.1").Colaborador(12).Criar();
    InconformidadeGravada(1, 29).Regra(27).Chave("1.12.2").Colaborador(12).Criar();
    InconformidadeGravada(1, 29).Regra(27).Chave("1.13.1").Colaborador(13).Referencia(202312).Criar();
    Aud().Set_aud_PodeFazerAuditoria(false);
    Aud().DeleteInconformidadesManual(1, 27, 29, 12, "1.12.1");
    EXPECT_EQ(Contar(), 2) << "runs whatever the phase";
    TaudPadraoQDR::DeleteInconformidadesEvento_SemVinculoClasse(27, taesS2230AfastTemp, 202312, "", 1, 0);
    EXPECT_EQ(Contar(), 1);
    TaudPadraoQDR::DeleteInconformidadesEvento_SemVinculoClasse(27, taesS2230AfastTemp, 202401, "1.12.2", 0, 12);
    EXPECT_EQ(Contar(), 0);
}

TEST_F(Auditor, DescricaoDoEvento) {
    EXPECT_EQ(Aud().GetDescEvento(taesS2200Admissao, dsReduzida), "S-2200");
    EXPECT_EQ(Aud().GetDescEvento(taesS1010TabRubrica, dsCompleta), "S-1010 - Tabela de Rubricas");
    EXPECT_EQ(Aud().GetDescEvento(taesNenhum, dsReduzida), "") << "a kind without a row";
    Executar("delete from KRH_ESOCIAL_TTIPO_ARQ where BDCODTIPO = 54");
    TaudTesteAchados wNovo(nullptr, nullptr);
    EXPECT_EQ(wNovo.GetDescEvento(taesS2221Toxic, dsReduzida), "");
    EXPECT_EQ(Aud().GetDescEvento(taesS2221Toxic, dsReduzida), "S-2221") << "the first reading is kept";
}

TEST_F(Auditor, CodigoDaTelaPelaClasse) {
    EXPECT_EQ(Aud().GetCodigoTelaParaAplicarInconformidade("TfrProcessoAuditoreSocial"), 0);
    EXPECT_EQ(Aud().GetCodigoTelaParaAplicarInconformidade("TFRPROCESSOAUDITORESOCIAL"), 0);
    EXPECT_EQ(Aud().GetCodigoTelaParaAplicarInconformidade("TfrCadColaboradores"), 2201);
    EXPECT_EQ(Aud().GetCodigoTelaParaAplicarInconformidade("TFRCADCOLABORADORES"), 2201);
    EXPECT_EQ(Aud().GetCodigoTelaParaAplicarInconformidade("TfrCadColab%"), -99999) << "no pattern match";
    EXPECT_EQ(Aud().GetCodigoTelaParaAplicarInconformidade("TfrOutra"), -99999);
}

TEST_F(Auditor, AchadosPorFaseEInicioNaoPeriodico) {
    InconformidadeGravada(1, 3).Criar();
    InconformidadeGravada(1, 28).Colaborador(12).Criar();
    EXPECT_TRUE(Aud().GetExistenciaInconformidadesPorFase(tfeTabelas, 1, 0));
    EXPECT_FALSE(Aud().GetExistenciaInconformidadesPorFase(tfePeriodicos, 1, 0));
    EXPECT_TRUE(Aud().GetExistenciaInconformidadesPorFase(tfeSST, 1, 12));
    EXPECT_TRUE(Aud().GetExistenciaInconformidadesPorFase(tfeNaoPeriodicos, 1, 12));
    EXPECT_FALSE(Aud().GetExistenciaInconformidadesPorFase(tfeSST, 1, 13));
    EXPECT_TRUE(Aud().GetExistenciaInconformidadesPorFase(tfeNenhuma, 1, 0));
    EXPECT_FALSE(Aud().GetExistenciaInconformidadesPorFase(tfeNenhuma, 2, 0));
    EXPECT_EQ(Aud().GetDataIniPeriodico(1), EncodeDate(2018, 3, 1));
    EXPECT_EQ(Aud().GetDataIniPeriodico(2), 0.0);
}

TEST_F(Auditor, RegraQueLancaViraErroQueNomeiaARegraEFicaNoLog) {
    RegraAuditoria(81).Tela(2201).Criar();
    Aud().AddRegra(0, 81, "Get_Inc_aud_Valida_CPF",
                   [](TaudTesteAchados&) -> std::unique_ptr<TInconformidade> { throw Exception("divisão por zero"); });
    Aud().AddRegra(0, 82, "Get_Inc_aud_Valida_Nome", TaudTesteAchados::Padrao(82, "1.12", {}, false));
    TStringList wLista(true);
    Aud().ProcessaInconformidades(&wLista);
    ASSERT_EQ(wLista.Count(), 1);
    const auto* f = dynamic_cast<const TInconformidade*>(wLista.Objects(0));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->FTipo, TInconformidade::cErro);
    EXPECT_EQ(f->FCodigo, 81);
    EXPECT_EQ(f->FCampo, "Get_Inc_aud_Valida_CPF");
    EXPECT_NE(f->FDescricao.find("Get_Inc_aud_Valida_CPF"), std::string::npos);
    EXPECT_NE(f->FDescricao.find("divisão por zero"), std::string::npos);
    EXPECT_EQ(f->FCodEmpresa, 1);
    EXPECT_EQ(f->FEvento, taesS2200Admissao);
    EXPECT_EQ(f->FEventoDescReduz, "S-2200");
    EXPECT_EQ(f->FReferencia, 202401);
    EXPECT_EQ(Valor("select count(*) from KRH_LOG_ACOES where BDTIPOACAO = ? and BDACOES like '%divisão por zero%'",
                    {static_cast<int>(logErro)})
                  .AsInteger(),
              1);

    // Recorded, the failure stops the event like any error.
    TInconsistencias_QDR wUsuario(nullptr);
    EXPECT_TRUE(TMgr::AddInconsistencia(nullptr, f, {}, &wUsuario, false, nullptr));
    EXPECT_EQ(Contar("BDNUMEROINC = 81 and BDTIPO = 1"), 1);
}

TEST_F(Auditor, ForaDaFaseNenhumaRegraRoda) {
    FGerador->SetDataEvento(EncodeDate(2017, 1, 1));
    Aud().LoadClass(FGerador.get(), 12);
    bool wRodou = false;
    Aud().AddRegra(0, 81, "Get_Inc_aud_Valida_CPF", [&](TaudTesteAchados&) -> std::unique_ptr<TInconformidade> {
        wRodou = true;
        return nullptr;
    });
    TStringList wLista(true);
    Aud().ProcessaInconformidades(&wLista);
    EXPECT_FALSE(wRodou);
    EXPECT_EQ(wLista.Count(), 0);
}
