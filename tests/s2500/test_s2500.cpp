// The labour-court events S-2500 and S-2501 of the demo's claim: their documents against
// golden/ in both layouts and the schema, each contract's months, a worker stored with two
// forms of CPF, a second run, and the S-3500 of a sent S-2501.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ComparacaoXMLTeste.h"
#include "EmpresaTeste.h"
#include "FaseamentoTeste.h"
#include "GoldenTrabalhadorTeste.h"
#include "TesteComContexto.h"
#include "uDemoProcessoTrabalhista.h"
#include "uStatusEventoeSocial.h"
#include "uevtContProcDorva.h"
#include "uevtExclusaoProcRT.h"
#include "uevtProcTrabDorva.h"

namespace {

const char* const cCpf = "529.982.247-25";
const char* const cRecibo = "1.1.0000000000000000001";

std::string PastaS2500() {
    return std::filesystem::path(__FILE__).parent_path().string();
}

int Qtd(const std::string& prTexto, const std::string& prTrecho) {
    int n = 0;
    for (size_t p = prTexto.find(prTrecho); p != std::string::npos; p = prTexto.find(prTrecho, p + 1)) ++n;
    return n;
}

class ProcessoTrabalhista : public TesteComContexto {
protected:
    void SetUp() override {
        TesteComContexto::SetUp();
        Empresa(1).Criar();
        Faseamento(1).Criar();
        SemearProcessoTrabalhista(1, 0, cCpf);
        FDono = std::make_unique<TComponent>(nullptr);
    }
    void TearDown() override {
        UsarLeiaute12(false);
        FDono.reset();
        TesteComContexto::TearDown();
    }
    // One run of the kind for the demo's claim (0: every claim) and payment month; answers the
    // rows it stored.
    int Gerar(TTipoArquivoeSocial prTipo, int prChave = cChaveProcessoDemo) {
        std::unique_ptr<TevtPadraoQDR> g(prTipo == taesS2500ProcTrab ? TevtProcTrabDorva::Criar(FDono.get())
                                                                     : TevtContProcDorva::Criar(FDono.get()));
        g->SetCodigoEmpresa(1);
        g->SetPropValue("ChaveProcRT", Variant(prChave));
        g->SetDataEvento(EncodeDate(cMesPagamentoProcessoDemo / 100, cMesPagamentoProcessoDemo % 100, 1));
        g->Execute();
        return g->QtdEventosGravados();
    }
    std::string Documento(TTipoArquivoeSocial prTipo) {
        const std::vector<std::string> d = DocumentosDoTipo(prTipo);
        return d.empty() ? "" : d.back();
    }
    std::unique_ptr<TComponent> FDono;
};

class GoldenProcessoTrabalhista : public ProcessoTrabalhista,
                                  public testing::WithParamInterface<std::tuple<TTipoArquivoeSocial, bool>> {};

TEST_P(GoldenProcessoTrabalhista, DocumentoIgualAoGoldenEValido) {
    const auto [wTipo, wLeiaute12] = GetParam();
    UsarLeiaute12(wLeiaute12);
    ASSERT_EQ(Gerar(wTipo), 1);
    const std::string wXML = Documento(wTipo);
    const TResultadoEsquema r = ChecarEsquema(wXML);
    EXPECT_TRUE(r.Valido) << r.Saida;
    EXPECT_EQ(ConferirGolden(PastaS2500(), NomeGoldenTrabalhador(wTipo, wLeiaute12), wXML), "");
}

INSTANTIATE_TEST_SUITE_P(Leiautes, GoldenProcessoTrabalhista,
                         testing::Combine(testing::Values(taesS2500ProcTrab, taesS2501ValoresProcTrabahistas),
                                          testing::Bool()));

// A month of contract 2 with FGTS bases only goes to contract 2, never to contract 1.
TEST_F(ProcessoTrabalhista, MesDeUmContratoFicaNoContrato) {
    ASSERT_EQ(Gerar(taesS2500ProcTrab), 1);
    const std::string w = Documento(taesS2500ProcTrab);
    const size_t wSegundo = w.find("<infoContr>", w.find("<infoContr>") + 1);
    ASSERT_NE(wSegundo, std::string::npos) << w;
    EXPECT_EQ(Qtd(w.substr(0, wSegundo), "<perRef>2022-10</perRef>"), 0) << w;
    EXPECT_EQ(Qtd(w.substr(wSegundo), "<perRef>2022-10</perRef>"), 1) << w;
    EXPECT_NE(w.find("<vrBcFGTSSefip>100.00</vrBcFGTSSefip>", wSegundo), std::string::npos) << w;
}

// A payment row of the claimant with the CPF as eleven digits is the same worker: one ideTrab,
// whose bases include the month stored under that form.
TEST_F(ProcessoTrabalhista, CpfPontuadoESemPontuacaoSaoUmTrabalhador) {
    Executar("insert into KRH_TENCARGOS_RT_TRAB (BDCODEMP, BDCHAVE, BDREFPGTO, BDSEQ, BDCPF) values (1, ?, ?, 3, ?)",
             {Variant(cChaveProcessoDemo), Variant(cMesPagamentoProcessoDemo), Variant("52998224725")});
    Executar(
        "insert into KRH_EMP_BASES_TENCARGOS_RT (BDCODEMP, BDCHAVE, BDREFPGTO, BDCPF, BDREFBASE, BDBASEINSS, "
        "BDBASEINSS13) values (1, ?, ?, ?, 202201, 1700, 0)",
        {Variant(cChaveProcessoDemo), Variant(cMesPagamentoProcessoDemo), Variant("52998224725")});
    ASSERT_EQ(Gerar(taesS2501ValoresProcTrabahistas), 1);
    const std::string w = Documento(taesS2501ValoresProcTrabahistas);
    EXPECT_EQ(Qtd(w, "<ideTrab "), 2) << w;
    EXPECT_EQ(Qtd(w, "cpfTrab=\"52998224725\""), 1) << w;
    EXPECT_NE(w.find("perRef=\"2022-01\" vrBcCpMensal=\"1700.00\""), std::string::npos) << w;
    EXPECT_TRUE(ChecarEsquema(w).Valido);
}

// The deduction per dependant is the income-tax table's row in force in the payment month
// (January's), not the row of the nearest month number (March's); the number of months is whole.
TEST_F(ProcessoTrabalhista, DeducaoDaTabelaEmVigorEMesesInteiros) {
    ASSERT_EQ(Gerar(taesS2501ValoresProcTrabahistas), 1);
    const std::string w = Documento(taesS2501ValoresProcTrabahistas);
    EXPECT_EQ(Qtd(w, "vlrDeducao=\"189.59\""), 4) << w;
    EXPECT_EQ(Qtd(w, "199.99"), 0) << w;
    EXPECT_NE(w.find("qtdMesesRRA=\"100.0\""), std::string::npos) << w;
    EXPECT_EQ(Qtd(w, "<ideAdv "), 2) << w;
}

// A run with nothing changed stores nothing, for a row still to send and for a sent one.
TEST_F(ProcessoTrabalhista, SegundaRodadaSemMudancaNaoGrava) {
    for (const TTipoArquivoeSocial t : {taesS2500ProcTrab, taesS2501ValoresProcTrabahistas}) {
        SCOPED_TRACE(TipoArquivoeSocialToStr(t));
        ASSERT_EQ(Gerar(t), 1);
        EXPECT_EQ(Gerar(t), 0);
        Executar("update KRH_ESOCIAL_TARQUIVO set BDSTATUS = ?, BDRECIBO = ? where BDCODTIPO = ?",
                 {Variant(ValorStatus(TStatusEvento::seIntegrado)), Variant(cRecibo), Variant(static_cast<int>(t))});
        EXPECT_EQ(Gerar(t), 0);
        EXPECT_EQ(DocumentosDoTipo(t).size(), 1u);
    }
}

// The claim's dates decide: a sentence before the labour-court phase start stores nothing.
TEST_F(ProcessoTrabalhista, SentencaAntesDoInicioNaoGera) {
    Executar("update KRH_EMP_TRECLAMATORIA set BDDATASENTENCA = '2023-09-30'");
    EXPECT_EQ(Gerar(taesS2500ProcTrab), 0);
    Executar("update KRH_EMP_TRECLAMATORIA set BDDATASENTENCA = '2023-10-01'");
    EXPECT_EQ(Gerar(taesS2500ProcTrab), 1);
}

// The S-3500 of an integrated S-2501 excludes it.
TEST_F(ProcessoTrabalhista, S3500ExcluiS2501Enviado) {
    ASSERT_EQ(Gerar(taesS2501ValoresProcTrabahistas), 1);
    const int wCodigo = Valor("select BDCODIGO from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ?",
                              {Variant(static_cast<int>(taesS2501ValoresProcTrabahistas))})
                            .AsInteger();
    Executar("update KRH_ESOCIAL_TARQUIVO set BDSTATUS = ?, BDRECIBO = ? where BDCODIGO = ?",
             {Variant(ValorStatus(TStatusEvento::seIntegrado)), Variant(cRecibo), Variant(wCodigo)});
    FDono->SetName("frExclusaoTeste");
    auto* g = static_cast<TevtExclusaoProcRT*>(TevtExclusaoProcRT::Criar(FDono.get()));
    g->SetCodigoEmpresa(1);
    g->SetChaveProcRT(cChaveProcessoDemo);
    g->SetEhEvt_S2501(true);
    g->SetRefArquivoS2501(cMesPagamentoProcessoDemo);
    g->Execute(taesS2501ValoresProcTrabahistas);
    const int wExclusao = Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ? and BDEVTEXCLUIDO = ?",
                                {Variant(static_cast<int>(taesS3500ExcProcTrab)), Variant(wCodigo)})
                              .AsInteger();
    EXPECT_EQ(wExclusao, 1);
}

// A conciliation-commission claim is dated by its conciliation; S-1.3 cleans the remark and
// names the direct employer's registration; a company without a phase row stores nothing.
TEST_F(ProcessoTrabalhista, ComissaoDeConciliacaoEResponsavelDireto) {
    Executar(
        "update KRH_EMP_TRECLAMATORIA set BDTIPOPROCRT = 2, BDAMBITO = 1, BDDATACONCILIACAO = '2023-12-01', "
        "BDDATASENTENCA = null, BDRESPDIRETO = 1, BDCNPJRESPDIRETO = '12.345.678/0001-95', BDMATRESPDIRETO = 'M-9', "
        "BDOBSERVACOES = ?",
        {Variant(std::string("Acordo\r\nfirmado \x1E"
                             "parcelas"))});
    ASSERT_EQ(Gerar(taesS2500ProcTrab), 1);
    const std::string w = Documento(taesS2500ProcTrab);
    EXPECT_TRUE(ChecarEsquema(w).Valido) << ChecarEsquema(w).Saida;
    EXPECT_NE(w.find("<infoCCP><dtCCP>2023-12-01</dtCCP><tpCCP>1</tpCCP></infoCCP>"), std::string::npos) << w;
    EXPECT_NE(w.find("<obsProcTrab>Acordo firmado - parcelas</obsProcTrab>"), std::string::npos) << w;
    EXPECT_NE(w.find("<ideResp><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc><matRespDir>M-9</matRespDir>"),
              std::string::npos)
        << w;
    EXPECT_EQ(w.find("<indReint>"), std::string::npos) << w;
    Executar("delete from KRH_ESOCIAL_TFASEAMENTO");
    Executar("delete from KRH_ESOCIAL_TARQUIVO");
    EXPECT_EQ(Gerar(taesS2500ProcTrab), 0);
}

// Every lawyer with a document is sent, also when a lawyer row before it has none; the total
// counts them all.
TEST_F(ProcessoTrabalhista, AdvogadoSemDocumentoNaoDerrubaOsOutros) {
    Executar("update KRH_EMP_ADV_TENCARGOS_RT set BDCPFADVOGADO = null where BDSEQ = 1");
    ASSERT_EQ(Gerar(taesS2501ValoresProcTrabahistas), 1);
    const std::string w = Documento(taesS2501ValoresProcTrabahistas);
    EXPECT_EQ(Qtd(w, "<ideAdv "), 1) << w;
    EXPECT_NE(w.find("nrInsc=\"11144477735\""), std::string::npos) << w;
    EXPECT_NE(w.find("vlrDespAdvogados=\"2000.00\""), std::string::npos) << w;
}

// Without a claim key the run takes every claim: of the company (S-2500), paid in the month (S-2501).
TEST_F(ProcessoTrabalhista, SemChaveGeraCadaProcesso) {
    EXPECT_EQ(Gerar(taesS2500ProcTrab, 0), 1);
    EXPECT_EQ(Gerar(taesS2501ValoresProcTrabahistas, 0), 1);
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCHAVEPROCRT = ?", {Variant(cChaveProcessoDemo)})
                  .AsInteger(),
              2);
}

}  // namespace
