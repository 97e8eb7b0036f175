// Document production: the layout chosen by the marker file, the header values, the Id the
// application server gives, and what happens to a document that is not well-formed.
#include <gtest/gtest.h>

#include <memory>

#include "CicloTeste.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "uevtTesteTabelaCiclo.h"

namespace {

class Documento : public TesteCiclo {
protected:
    void SetUp() override {
        TesteCiclo::SetUp();
        EmpresaPadrao(1);
    }
    std::unique_ptr<TevtTesteTabelaCiclo> Gerador(TTipoArquivoeSocial prTipo = taesS1005TabEstab) {
        auto g = std::make_unique<TevtTesteTabelaCiclo>(nullptr, prTipo);
        g->SetCodigoEmpresa(1);
        g->SetDataEvento(Mes(202403));
        return g;
    }
    void MarcadorLeiaute12(bool prExiste) {
        const std::string wArquivo = ContextoHost().CaminhoLocal("c:\\layout_1_2.qdr");
        if (prExiste) {
            ForceDirectories(ExtractFilePath(wArquivo));
            GravarArquivoTexto(wArquivo, "");
        } else {
            DeleteFile(wArquivo);
        }
    }
};

TEST_F(Documento, LeiautePeloArquivoMarcador) {
    struct TCaso {
        const char* Id;
        TTipoArquivoeSocial Tipo;
        bool Marcador;
        const char* Versao;
        int VersaoXML;
    };
    const TCaso wCasos[] = {
        {"estabelecimento-1.3-renomeado", taesS1005TabEstab, false, "v_S_01_03_00", 1300},
        {"estabelecimento-1.2", taesS1005TabEstab, true, "v_S_01_02_00", 1200},
        {"empregador-1.3-proprio", taesS1000InfoEmpregador, false, "v_S_01_03_00", 1300},
        {"empregador-1.2", taesS1000InfoEmpregador, true, "v_S_01_02_00", 1200},
    };
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        Executar("delete from KRH_ESOCIAL_TARQUIVO");
        MarcadorLeiaute12(c.Marcador);
        auto g = Gerador(c.Tipo);
        EXPECT_EQ(g->EhLayout_1_2(), c.Marcador);
        g->ExecuteTabela(false);
        const auto l = Linhas(1, c.Tipo);
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0].VersaoXML, c.VersaoXML);
        EXPECT_NE(l[0].Documento.find(std::string("/") + c.Versao + "\""), std::string::npos) << l[0].Documento;
        EXPECT_EQ(l[0].Documento.find(c.Marcador ? "v_S_01_03_00" : "v_S_01_02_00"), std::string::npos);
    }
    MarcadorLeiaute12(false);
}

TEST_F(Documento, SemConstrutorDoLeiaute12NadaEGravado) {
    MarcadorLeiaute12(true);
    auto g = Gerador();
    g->SemDocumento12 = true;
    g->ExecuteTabela(false);
    EXPECT_EQ(Linhas(1, taesS1005TabEstab).size(), 0u);
    EXPECT_EQ(QtdInconformidades(1, taesS1005TabEstab), 0);
    MarcadorLeiaute12(false);
}

TEST_F(Documento, ValoresDoCabecalho) {
    auto g = Gerador();
    g->SetSQLEmpregador();
    g->SetDataEvento(EncodeDate(2024, 12, 15));
    EXPECT_EQ(g->GetIndApuracao(), 1);
    EXPECT_EQ(g->GetPerApur(), "2024-12");
    g->SetApuracaoAnual(true);
    EXPECT_EQ(g->GetIndApuracao(), 2);
    EXPECT_EQ(g->GetPerApur(), "2024");
    EXPECT_EQ(g->GetProcEmi(), 1);
    EXPECT_EQ(g->GetTpAmb(), 1);
    EXPECT_FALSE(g->GetTipoAmbienteIsRestrita());
    EXPECT_EQ(g->GetTpInsc(), 1);
    const std::string wCnpj = TCNPJ_CPF_CEI_CAEPF_QDR::SemPontuacao(g->Empresa()->BDCNPJEMP);
    EXPECT_EQ(g->GetNrInsc(), wCnpj.substr(0, 8));
    // Outside Execute there is no linked entry: an inclusion.
    EXPECT_EQ(g->GetIndRetif(), 1);
    EXPECT_EQ(g->GetNrRecibo(), "");
}

TEST_F(Documento, VersaoDoProcessoEmissor) {
    auto g = Gerador();
    EXPECT_EQ(g->GetVerProc(), "Dorva116160");
    const std::string wVer = ContextoHost().ArquivoPrograma("dorva.ver");
    ForceDirectories(ExtractFilePath(wVer));
    GravarArquivoTexto(wVer, "[Version]\nVersion=2.3.4.5\n");
    EXPECT_EQ(g->GetVerProc(), "Dorva2345");
    ContextoHost().NomeProdutoESocial = "Sistema Dorva/RH";
    EXPECT_EQ(g->GetVerProc(), "Sistema Dorva/RH2345");
}

TEST_F(Documento, IdDoServidorComOSocioOstensivo) {
    auto g = Gerador();
    g->SetSQLEmpregador();
    const std::string wProprio = TCNPJ_CPF_CEI_CAEPF_QDR::SemPontuacao(g->Empresa()->BDCNPJEMP);
    const std::string wId = g->GetIdEvento();
    ASSERT_EQ(wId.size(), 36u);
    EXPECT_EQ(wId.substr(0, 3), "ID1");
    EXPECT_EQ(wId.substr(3, 8), wProprio.substr(0, 8));
    const std::string wSocio = CnpjValido(77, 1, false);
    g->Empresa()->BDCNPJSOCIOOST = wSocio;
    EXPECT_EQ(g->GetIdEvento().substr(3, 8), wSocio.substr(0, 8));
}

TEST_F(Documento, DocumentoMalFormadoNuncaEGravado) {
    auto g = Gerador();
    TInconsistencias_QDR wLista(nullptr);
    g->SetInconsistencia(&wLista);
    g->DocumentoMalFormado = true;
    g->ExecuteTabela(false);
    // Built once and rebuilt up to the bound, then refused with an error finding.
    EXPECT_EQ(g->QtdConstrucoes, 1 + TevtPadraoQDR::cRecriacoesDocumento);
    EXPECT_EQ(Linhas(1, taesS1005TabEstab).size(), 0u);
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_INCONFORMIDADES where BDCODEMP = 1 and BDEVENTO = 2 and "
                    "BDCAMPO = 'DocumentoXML' and BDTIPO = 1 and BDCHAVECAD = 'S1005_1_202403'")
                  .AsInteger(),
              1);
    ASSERT_EQ(wLista.Count(), 1);
    EXPECT_NE(wLista.Items(0)->Caption().find("não é um XML bem formado"), std::string::npos);

    // The bound is per event: the next event of the same object is checked again.
    g->DocumentoMalFormado = false;
    g->QtdConstrucoes = 0;
    g->ExecuteTabela(false);
    EXPECT_EQ(g->QtdConstrucoes, 1);
    EXPECT_EQ(Linhas(1, taesS1005TabEstab).size(), 1u);
    g->DocumentoMalFormado = true;
    g->CnaePrep = "1091102";
    g->QtdConstrucoes = 0;
    g->ExecuteTabela(false);
    EXPECT_EQ(g->QtdConstrucoes, 1 + TevtPadraoQDR::cRecriacoesDocumento);
    EXPECT_EQ(Linhas(1, taesS1005TabEstab).size(), 1u);
}

TEST_F(Documento, DocumentoGravadoPassaNoEsquemaPublicado) {
    auto g = Gerador();
    g->ExecuteTabela(false);
    const auto l = Linhas(1, taesS1005TabEstab);
    ASSERT_EQ(l.size(), 1u);
    const TChecagemEsquemaeSocial r = ChecarEsquemaeSocial(l[0].Documento);
    EXPECT_TRUE(r.Valido) << r.Saida;
    EXPECT_EQ(r.Documentos, 1);
    // The check is a real one: a main activity of the wrong form fails it.
    EXPECT_FALSE(ChecarEsquemaeSocial(StrTran(l[0].Documento, "<cnaePrep>4711302<", "<cnaePrep>47A<")).Valido);
}

TEST_F(Documento, ValidaXMLSoOlhaABoaFormacao) {
    auto g = Gerador();
    EXPECT_TRUE(g->ValidaXML("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a><b>São João</b></a>"));
    EXPECT_FALSE(g->ValidaXML("<a><b></a>"));
    EXPECT_FALSE(g->ValidaXML(""));
    // Not a schema check.
    EXPECT_TRUE(g->ValidaXML("<eSocial><qualquer/></eSocial>"));
}

}  // namespace
