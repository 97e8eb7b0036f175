// The demonstration database's conformance cases: what each kind's run needs beyond the demo.
#include "CasosDemo.h"

#include <gtest/gtest.h>

#include <memory>

#include "EmpresaTeste.h"
#include "FaseamentoTeste.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "SQLTeste.h"
#include "uDemoProcessoTrabalhista.h"
#include "uGeracaoeSocial.h"
#include "uTabelaEventoseSocial.h"
#include "uevtExclusaoDorva.h"
#include "uevtExclusaoProcRT.h"

namespace {

// The demo's company, month, workers and claim (Host/uComandoDemo.cpp and its parts).
const int cEmpresa = 1;
const int cMes = 202401;
const int cInicioESocial = 201801;  // the demo sends its employer record at its first month
const int cDesligado = 20;          // dismissed on 2024-01-12
const int cDiretor = 7;             // director without bond, term ended 2024-04-30
const int cAutonomo = 1;            // self-employed third party
const int cProcesso = cChaveProcessoDemo;
const int cMesProcesso = cMesPagamentoProcessoDemo;

TParametrosGeracaoeSocial Parametros(TTipoArquivoeSocial prTipo, int prReferencia = 0) {
    TParametrosGeracaoeSocial p;
    p.Tipo = prTipo;
    p.Empresa = cEmpresa;
    p.Referencia = prReferencia;
    p.Usuario = 1;
    return p;
}

void Executar(const TParametrosGeracaoeSocial& p) {
    const TResultadoGeracaoeSocial r = TGeracaoeSocial::Executar(p);
    EXPECT_TRUE(r.Concluida) << TipoArquivoeSocialToStr(p.Tipo) << ": " << r.Falha;
}

// The company's run of the month, as the generation screen makes it.
std::function<void()> DoMes(TTipoArquivoeSocial prTipo, int prReferencia = cMes) {
    return [=] { Executar(Parametros(prTipo, prReferencia)); };
}

TCasoDemo Mensal(TTipoArquivoeSocial prTipo, std::function<void()> prPreparar = {}) {
    return {prTipo, 0, std::move(prPreparar), DoMes(prTipo)};
}

// The kinds without bond, as the demo runs them: the director (a worker of the company) and the
// self-employed third party.
std::function<void()> SemVinculo(TTipoArquivoeSocial prTipo, TDateTime prData) {
    return [=] {
        TParametrosGeracaoeSocial p = Parametros(prTipo);
        p.DataEvento = prData;
        if (prTipo == taesS2300TSVInicio) {
            Executar(p);
        } else {
            p.Colaborador = cDiretor;
            Executar(p);
            p.Colaborador = 0;
        }
        if (prTipo == taesS2399TSVTermino) return;
        p.Terceiro = cAutonomo;
        Executar(p);
    };
}

std::function<void()> ProcessoTrabalhista(TTipoArquivoeSocial prTipo) {
    return [=] {
        TParametrosGeracaoeSocial p = Parametros(prTipo, cMesProcesso);
        p.ChaveProcRT = cProcesso;
        Executar(p);
    };
}

// Worker 1's change of contract, sent and integrated, excluded by an S-3000. (An exclusion typed
// by hand stores a new S-3000 each time it is typed, so it has no second run that stores nothing.)
void AlteracaoIntegrada() {
    ExecutarSQL(
        "update KRH_ESOCIAL_TARQUIVO set BDSTATUS = 2, BDRECIBO = '1.1.0000000000000002206' where BDCODTIPO = ? and "
        "BDCODEMP = ?",
        {Variant(static_cast<int>(taesS2206AltContratual)), Variant(cEmpresa)});
}

void ExclusaoDaAlteracao() {
    std::unique_ptr<TevtPadraoQDR> g(TTabelaEventoseSocial::CriarGerador(taesS3000Exclusao, nullptr));
    auto* e = dynamic_cast<TevtExclusaoDorva*>(g.get());
    ASSERT_NE(e, nullptr);
    e->SetCodigoEmpresa(cEmpresa);
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandTextParams("select BDCODIGO from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ? and BDCODEMP = ?",
                         {Variant(static_cast<int>(taesS2206AltContratual)), Variant(cEmpresa)}, eaNone);
    e->SetCodigoEvento(q->FN("BDCODIGO").AsInteger());
    e->Execute(taesS2206AltContratual);
    EXPECT_FALSE(e->TemNaoFeitos());
}

// The claim's S-2501, sent and integrated, excluded by its S-3500.
void ContribuicoesIntegradas() {
    ExecutarSQL(
        "update KRH_ESOCIAL_TARQUIVO set BDSTATUS = 2, BDRECIBO = '1.1.0000000000000002501' where BDCODTIPO = ?",
        {Variant(static_cast<int>(taesS2501ValoresProcTrabahistas))});
}

void ExclusaoContribuicoes() {
    TComponent wTela(nullptr);
    wTela.SetName("frExclusaoEventoseSocial");
    std::unique_ptr<TevtPadraoQDR> g(TTabelaEventoseSocial::CriarGerador(taesS3500ExcProcTrab, &wTela));
    auto* e = dynamic_cast<TevtExclusaoProcRT*>(g.release());
    ASSERT_NE(e, nullptr);
    e->SetCodigoEmpresa(cEmpresa);
    e->SetChaveProcRT(cProcesso);
    e->SetEhEvt_S2501(true);
    e->SetRefArquivoS2501(cMesProcesso);
    e->Execute(taesS2501ValoresProcTrabahistas);
    EXPECT_FALSE(e->TemNaoFeitos());
}

// The sale is a producer person's (the layout takes a CPF employer alone): a company of its
// own beside the demo's, with its CAEPF, and its sale of the month to a company (kind 1).
const int cProdutor = 3;

void VendaDaProducao() {
    Empresa(cProdutor).Cnpj("529.982.247-25").DocAuxiliarCaepf("123.456.789/012-34").TipoCaepf(1).Criar();
    Faseamento(cProdutor).Criar();
    ExecutarSQL(
        "insert into KRH_EMP_TCOMERCNFPRODRURAL (BDCODEMP, BDCODIGO, BDREFNF, BDTPCOMERC, BDVALNF, BDCNPJADQ, "
        "BDINTERMEDIARIO) values (?, 1, ?, 1, 1250.40, '', 'FALSE')",
        {Variant(cProdutor), Variant(cMes)});
}

// Two casual workers of the month, at the company's own establishment.
void AvulsosDoMes() {
    for (const auto& [wTrabalhador, wBase, wFgts] : {std::tuple{1, "900.00", "72.00"}, {2, "450.50", "36.04"}})
        ExecutarSQL(
            "insert into KRH_EMP_TTRABAVULSO (BDCODEMP, BDCODTRAB, BDREFAVULSO, BDREF, BDCONTPATRONAL, BDFGTS, "
            "BDTOTALCONTRDESC) values (?, ?, ?, ?, ?, ?, 0)",
            {Variant(cEmpresa), Variant(wTrabalhador), Variant(cMes), Variant(cMes),
             Variant(Currency::FromString(wBase)), Variant(Currency::FromString(wFgts))});
}

// The month's revenue with the payroll contribution replaced (revenue code 2985).
void ReceitaSubstituida() {
    ExecutarSQL(
        "insert into KRH_EMP_TBASEPBM (BDCODEMP, BDREF, BDCODREC, BDSEQ, BDBASEFATMES, BDBASEPBM) values (?, ?, 2985, "
        "1, 48000.00, 12000.00)",
        {Variant(cEmpresa), Variant(cMes)});
}

// The dismissed worker reinstated by amnesty (type 1, law code 2) from 2024-02-01, back on
// 2024-02-05.
void Reintegrado() {
    ExecutarSQL(
        "insert into KRH_EMP_TCOL_REINTEGRACAO (BDCODEMP, BDCODCOL, BDDTEFEITO, BDDTEFEITORET, BDTPREINTEGRACAO, "
        "BDLEIANISTIA, BDINDPAGTOJUIZO) values (?, ?, '2024-02-01', '2024-02-05', 1, 2, 'TRUE')",
        {Variant(cEmpresa), Variant(cDesligado)});
}

std::function<void()> DoColaborador(TTipoArquivoeSocial prTipo, int prColaborador, int prReferencia) {
    return [=] {
        TParametrosGeracaoeSocial p = Parametros(prTipo, prReferencia);
        p.Colaborador = prColaborador;
        Executar(p);
    };
}

// The demo's closing of the month made again in the test, so that the reopening comes after it.
void FechamentoDoTeste() {
    RemoverLinhasDoTipo(taesS1299FechaEvPer);
    DoMes(taesS1299FechaEvPer)();
}

}  // namespace

void RemoverLinhasDoTipo(TTipoArquivoeSocial prTipo, int prReferencia) {
    const std::string wFiltro = "BDCODTIPO = " + std::to_string(static_cast<int>(prTipo)) +
                                (prReferencia ? " and BDREFARQ = " + std::to_string(prReferencia) : "");
    ExecutarSQL(
        "delete from KRH_ESOCIAL_TARQUIVO_XML X where exists (select 1 from KRH_ESOCIAL_TARQUIVO A where A.BDCODEMP = "
        "X.BDCODEMP and A.BDCODIGO = X.BDCODIGO and A." +
        wFiltro + ")");
    ExecutarSQL("delete from KRH_ESOCIAL_TARQUIVO where " + wFiltro);
}

const std::vector<TCasoDemo>& CasosDemo() {
    static const std::vector<TCasoDemo> w = {
        {taesS1000InfoEmpregador, 0, {}, DoMes(taesS1000InfoEmpregador, cInicioESocial)},
        Mensal(taesS1005TabEstab),
        Mensal(taesS1010TabRubrica),
        Mensal(taesS1020TabLotacao),
        Mensal(taesS1070TabProcesso),
        {taesS1200Remun, cMes, {}, DoMes(taesS1200Remun)},
        Mensal(taesS1210Pgtos),
        {taesS1260ComProd, 0, VendaDaProducao,
         [] {
             TParametrosGeracaoeSocial p = Parametros(taesS1260ComProd, cMes);
             p.Empresa = cProdutor;
             Executar(p);
         }},
        Mensal(taesS1270ContratAvNP, AvulsosDoMes),
        Mensal(taesS1280InfoComplPer, ReceitaSubstituida),
        // The closing of January reopened.
        Mensal(taesS1298ReabreEvPer, FechamentoDoTeste),
        Mensal(taesS1299FechaEvPer),
        {taesS2298Reintegr, 0, Reintegrado, DoColaborador(taesS2298Reintegr, cDesligado, 0)},
        {taesS2299Deslig, 0, {}, DoColaborador(taesS2299Deslig, cDesligado, cMes)},
        {taesS2300TSVInicio, 0, {}, SemVinculo(taesS2300TSVInicio, 0)},
        {taesS2306TSVAltContr, 0, {}, SemVinculo(taesS2306TSVAltContr, EncodeDate(2024, 3, 10))},
        {taesS2399TSVTermino, 0, {}, SemVinculo(taesS2399TSVTermino, 0)},
        {taesS2500ProcTrab, 0, {}, ProcessoTrabalhista(taesS2500ProcTrab)},
        {taesS2501ValoresProcTrabahistas, 0, {}, ProcessoTrabalhista(taesS2501ValoresProcTrabahistas)},
        {taesS3000Exclusao, 0, AlteracaoIntegrada, ExclusaoDaAlteracao},
        {taesS3500ExcProcTrab, 0, ContribuicoesIntegradas, ExclusaoContribuicoes},
    };
    return w;
}

const TCasoDemo* CasoDemo(TTipoArquivoeSocial prTipo) {
    for (const TCasoDemo& c : CasosDemo())
        if (c.Tipo == prTipo) return &c;
    return nullptr;
}
