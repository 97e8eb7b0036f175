// The admission audit as a whole: which group runs for each owner screen and event kind, the
// decision whether to audit, and a registration-screen audit of a worker with several faults
// that records exactly its findings, none after the fixes, and leaves nothing stale.
#include <algorithm>
#include <set>

#include "InconformidadeTeste.h"
#include "RegrasTeste.h"
#include "uevtDadosColCon.h"

namespace {

std::set<int> Numeros(const std::vector<const TInconformidade*>& prAchados) {
    std::set<int> s;
    for (const TInconformidade* f : prAchados) s.insert(f->FCodigo);
    return s;
}

// The rules of a group, as numbers.
std::set<int> NumerosDoGrupo(TGrupoRegrasAdmissao prGrupo) {
    std::set<int> s;
    for (const std::string& n : TaudAdmissaoDorva::RegrasDoGrupo(prGrupo))
        for (const auto& [wNome, wNumero] : TaudAdmissaoDorva::Regras())
            if (wNome == n) s.insert(wNumero);
    return s;
}

// A worker that breaks every rule that looks at a blank value: the findings then show which
// rules ran.
void TudoEmBranco(TGeradorAdmissaoTeste& g) {
    g.Colaborador()->BDNOMCOL = "";
    g.Colaborador()->BDCPFCOL = "";
    for (const char* c : {"BDNOMCOL", "BDENDCOL", "BDCEPCOL", "BDMATRICULA", "BDCNPJSINTRAB"})
        g.FColaborador[c] = Txt("");
    g.FColaborador["BDREGJORTRAB"] = Int(-2);
    g.FColaborador["BDSALBASECOL"] = Num("0");
    g.FDependentesLinhas = {DependenteLimpo(1)};
    g.FDependentesLinhas[0]["BDNOMEDPN"] = Txt("");
}

struct TCasoTela {
    const char* Id;
    const char* Tela;
    const char* TelaDona;
    int Numero;                                // GetNumeroTelaOwner
    std::vector<TGrupoRegrasAdmissao> Grupos;  // what runs
};
void PrintTo(const TCasoTela& c, std::ostream* o) {
    *o << c.Id;
}

const TCasoTela cTelas[] = {
    {"aplicacao", "TApplication", "", -1, {}},
    {"processo_auditor",
     "TfrProcessoAuditoreSocial",
     "",
     0,
     {TGrupoRegrasAdmissao::Todas, TGrupoRegrasAdmissao::Dependentes}},
    {"cadastro_colaboradores",
     "TfrCadColaboradores",
     "",
     1,
     {TGrupoRegrasAdmissao::Todas, TGrupoRegrasAdmissao::Dependentes}},
    {"cadastro_dependentes", "TfrCadDependentesCol", "", 2, {TGrupoRegrasAdmissao::Dependentes}},
    {"dado_diario", "TfrCadColDiaRH", "", 3, {TGrupoRegrasAdmissao::DadoDiario}},
    {"dado_diario_pela_dona", "TComponentQualquer", "TfrCadColDiaRH", 3, {TGrupoRegrasAdmissao::DadoDiario}},
    {"geracao_manual",
     "TGerarEvento",
     "TfrProcessoGerarEventos",
     4,
     {TGrupoRegrasAdmissao::Todas, TGrupoRegrasAdmissao::Dependentes}},
    {"ambiente_transmissao",
     "TQualquer",
     "TfrAmbienteTransmissaoeSocial",
     4,
     {TGrupoRegrasAdmissao::Todas, TGrupoRegrasAdmissao::Dependentes}},
    {"sindicato", "TfrCadSindTrab", "", 5, {TGrupoRegrasAdmissao::Sindicato}},
    {"sindicato_pela_dona", "TQualquer", "TfrCadSindTrab", 5, {TGrupoRegrasAdmissao::Sindicato}},
    {"participante", "TFRCADPARTICIPANTE", "", 6, {}},
    {"tomador", "TFRCADTOMADOR", "", 17, {}},
    // Class names are compared exactly.
    {"caixa_diferente", "TFRCADCOLABORADORES", "", -1, {}},
    {"outra_tela", "TfrOutraTela", "", -1, {}},
};

class TDespachoPorTela : public TAuditoriaAdmissaoTeste, public ::testing::WithParamInterface<TCasoTela> {};

TEST_P(TDespachoPorTela, GrupoDaTela) {
    const TCasoTela& c = GetParam();
    TudoEmBranco(NovoGerador(c.Tela, taesS2200Admissao, c.TelaDona));
    TaudAdmissaoDorva& a = Vincular();
    EXPECT_EQ(a.GetNumeroTelaOwner(), c.Numero);
    std::set<int> wEsperados;
    // Of each group, the rules this worker breaks.
    const std::set<int> wQuebradas = {110, 111, 115, 117, 118, 176, 184, 187, 202, 231};
    for (TGrupoRegrasAdmissao g : c.Grupos)
        for (int n : NumerosDoGrupo(g))
            if (wQuebradas.count(n)) wEsperados.insert(n);
    EXPECT_EQ(Numeros(Auditar()), wEsperados);
}

INSTANTIATE_TEST_SUITE_P(Casos, TDespachoPorTela, ::testing::ValuesIn(cTelas),
                         [](const ::testing::TestParamInfo<TCasoTela>& i) { return std::string(i.param.Id); });

struct TCasoEvento {
    const char* Id;
    TTipoArquivoeSocial Tipo;
    TAjuste Ajuste;
    std::set<int> Esperados;
};
void PrintTo(const TCasoEvento& c, std::ostream* o) {
    *o << c.Id;
}

const TCasoEvento cEventos[] = {
    // S-2205: registration data and the dependants.
    {"alteracao_cadastral", taesS2205AltCadastral, Nada(), {110, 111, 115, 117, 118, 231}},
    {"alteracao_cadastral_segundo_contrato",
     taesS2205AltCadastral,
     [](TGeradorAdmissaoTeste& g) { g.Colaborador()->BDCONTRCOL = 1; },
     {}},
    {"alteracao_cadastral_estagiario", taesS2205AltCadastral, Col({{"BDCATEGORIAESOCIAL", Int(901)}}), {}},
    // S-2206: contract data, never the dependants.
    {"alteracao_contratual", taesS2206AltContratual, Nada(), {184, 187, 202}},
    {"exclusao_nada", taesS3000Exclusao, Nada(), {}},
};

class TDespachoPorEvento : public TAuditoriaAdmissaoTeste, public ::testing::WithParamInterface<TCasoEvento> {};

TEST_P(TDespachoPorEvento, GrupoDoEvento) {
    const TCasoEvento& c = GetParam();
    TGeradorAdmissaoTeste& g = NovoGerador("TfrCadColaboradores", c.Tipo);
    TudoEmBranco(g);
    c.Ajuste(g);
    Vincular();
    EXPECT_EQ(Numeros(Auditar()), c.Esperados);
}

INSTANTIATE_TEST_SUITE_P(Casos, TDespachoPorEvento, ::testing::ValuesIn(cEventos),
                         [](const ::testing::TestParamInfo<TCasoEvento>& i) { return std::string(i.param.Id); });

// When the audit does not run: outside the initial reference, a transfer after the
// non-periodic start, an initial export.
TEST_F(TAuditoriaAdmissaoTeste, NaoAuditaForaDaReferenciaNaTransferenciaTardiaNemNaExportacaoInicial) {
    TudoEmBranco(NovoGerador());
    FGerador->Colaborador()->BDREFINICIAL = 202404;
    EXPECT_FALSE(Vincular()._aud_PodeFazerAuditoria());

    TudoEmBranco(NovoGerador());
    FGerador->FColaborador["BDTPADM"] = Int(7);
    FGerador->FColaborador["BDDATATRFCOL"] = Dt(2018, 3, 1);
    EXPECT_FALSE(Vincular()._aud_PodeFazerAuditoria());

    TudoEmBranco(NovoGerador());
    FGerador->FColaborador["BDTPADM"] = Int(7);
    FGerador->FColaborador["BDDATATRFCOL"] = Dt(2018, 2, 28);
    EXPECT_TRUE(Vincular()._aud_PodeFazerAuditoria());

    TudoEmBranco(NovoGerador());
    FGerador->SetExportacaoInicial(true);
    Vincular();
    EXPECT_TRUE(Auditar().empty());
    EXPECT_EQ(FGerador->SCriptInconformidades()->Count(), 0);
}

// A rule that raises becomes the rule's error finding; the next rules still run.
TEST_F(TAuditoriaAdmissaoTeste, ExcecaoDeUmaRegraViraAchadoDeErroDaRegra) {
    NovoGerador();
    Vincular();
    ExecutarSQL("drop view VW_KRH_EMP_TCOLCON_CAD");  // the city lookup of rule 116 fails
    const auto a = Auditar();
    const auto it = std::find_if(a.begin(), a.end(), [](const TInconformidade* f) { return f->FCodigo == 116; });
    ASSERT_NE(it, a.end());
    EXPECT_EQ((*it)->FTipo, TInconformidade::cErro);
    EXPECT_NE((*it)->FDescricao.find("Get_Inc_aud_Valida_CidadeEmBranco"), std::string::npos);
    EXPECT_EQ(Numeros(a), std::set<int>({116}));
}

// The registration screen's audit of a worker with several faults, as the run cycle stores
// it: exactly those findings, none once the registration is fixed, and a second audit of
// the fixed worker leaves nothing behind.
TEST_F(TAuditoriaAdmissaoTeste, AuditoriaDoCadastroGravaOsAchadosEDepoisDasCorrecoesNenhum) {
    // Findings of an earlier audit of rules that now pass.
    InconformidadeGravada(1, 24).Referencia(202405).Colaborador(100).Regra(104).Campo("edFONECOL_104").Criar();
    TGeradorAdmissaoTeste& g = NovoGerador();
    g.FColaborador["BDEMAILCOL"] = Txt("maria.exemplo.com");  // 105
    g.FColaborador["BDCEPCOL"] = Txt("0100100");              // 127
    g.FColaborador["BDCORCOL"] = Int(0);                      // 479
    g.FColaborador["BDCODTIPOCONTRATO"] = Int(4);             // 119, 209
    g.FColaborador["BDINDHORARIONOT"] = Int(0);               // 99
    g.FDependentesLinhas = {DependenteLimpo(1), DependenteLimpo(2)};
    g.FDependentesLinhas[1]["BDCPFDPN"] = Txt("529.982.247-25");  // 108, dependant 2
    Vincular();
    const auto a = Auditar();
    EXPECT_EQ(Numeros(a), std::set<int>({99, 105, 108, 119, 127, 209, 479}));
    GravarAchados();
    EXPECT_EQ(FindingsGravados(), 7);
    EXPECT_EQ(FindingsGravados(104), 0);
    EXPECT_EQ(Valor("select BDCHAVECAD from KRH_ESOCIAL_INCONFORMIDADES where BDNUMEROINC = 108").AsString(),
              "1.100.2*108");
    EXPECT_EQ(Valor("select BDCHAVECAD from KRH_ESOCIAL_INCONFORMIDADES where BDNUMEROINC = 99").AsString(),
              "1.100.02/05/2024");

    for (int i = 0; i < 2; ++i) {
        TGeradorAdmissaoTeste& h = NovoGerador();
        h.FDependentesLinhas = {DependenteLimpo(1), DependenteLimpo(2)};
        Vincular();
        EXPECT_TRUE(Auditar().empty());
        GravarAchados();
        EXPECT_EQ(FindingsGravados(), 0) << "auditoria " << i + 1;
    }
}

// Every rule of the auditor has a case in the rule tables and a catalogue row.
TEST_F(TAuditoriaAdmissaoTeste, TodaRegraTemCatalogoENumeroUnico) {
    std::set<int> wNumeros;
    for (const auto& [wNome, wNumero] : TaudAdmissaoDorva::Regras()) {
        EXPECT_TRUE(wNumeros.insert(wNumero).second) << wNome;
        EXPECT_EQ(
            Valor("select BDCAMPO from KAUD_INTRANET_INCONFORMIDADE where BDCODINCONFINTER = ?", {Variant(wNumero)})
                .AsString(),
            "Get_Inc_aud_Valida_" + wNome);
    }
    EXPECT_EQ(wNumeros.size(), 141u);
    EXPECT_EQ(TaudAdmissaoDorva::RegrasDoGrupo(TGrupoRegrasAdmissao::Todas).size(), 111u);
    EXPECT_EQ(TaudAdmissaoDorva::RegrasDoGrupo(TGrupoRegrasAdmissao::Evento2206).size(), 44u);
}

}  // namespace
