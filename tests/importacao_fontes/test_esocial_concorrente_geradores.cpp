// A taken-over admission as the product's generators see it: the worker's next S-2200 rectifies
// it by its receipt, and a registration change (S-2205) goes out at once instead of waiting
// for the admission to be integrated.
#include <memory>

#include "BancoTeste.h"
#include "GoldenTrabalhadorTeste.h"
#include "uImportacaoESocialConcorrente.h"
#include "uStatusEventoeSocial.h"
#include "uevtAdmissaoDorva.h"
#include "uevtAltCadastralDorva.h"
#include "uevtPadraoQDR.h"

namespace {

// Replaces the first occurrence of de and leaves later ones alone. When de is absent the text
// comes back unchanged and no error is raised, so a caller that relies on the change has to pass
// text that really occurs in the document.
std::string Trocar(std::string s, const std::string& de, const std::string& para) {
    const size_t p = s.find(de);
    if (p != std::string::npos) s.replace(p, de.size(), para);
    return s;
}

// Returns what lies between the first a and the next b after it. The search for b starts past the
// end of a, so with Id=" and " the opening quote is not taken for the closing one. A missing mark
// and an empty content both give "".
std::string Entre(const std::string& s, const std::string& a, const std::string& b) {
    const size_t i = s.find(a);
    if (i == std::string::npos) return "";
    const size_t j = s.find(b, i + a.size());
    return j == std::string::npos ? "" : s.substr(i + a.size(), j - i - a.size());
}

// Runs the generator registered for the type for company 1 and worker 1, the worker of the
// admission fixtures. wDono is declared before g, so g is destroyed first, while the owner it was
// given still exists.
void Gerar(TTipoArquivoeSocial prTipo, TDateTime prData) {
    TComponent wDono(nullptr);
    std::unique_ptr<TevtPadraoQDR> g(TTabelaEventoseSocial::CriarGerador(prTipo, &wDono));
    g->SetCodigoEmpresa(1);
    g->SetCodigoColaborador(1);
    g->SetDataEvento(prData);
    g->ExecuteColCon_Terc(false);
}

// Builds a batch return holding one event. Only the event Id and the receipt vary; the Id has to
// be the one in the document sent, because that is what ties the receipt to it.
std::string RetornoLote(const std::string& prId, const std::string& prRecibo) {
    return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/retornoProcessamento/v1_3_0\">"
           "<retornoProcessamentoLoteEventos><retornoEventos><evento Id=\"" +
           prId +
           "\"><retornoEvento><eSocial "
           "xmlns=\"http://www.esocial.gov.br/schema/evt/retornoEvento/v1_2_0\"><retornoEvento>"
           "<recepcao><tpAmb>1</tpAmb><dhRecepcao>2024-02-02T09:00:00</dhRecepcao><protocoloEnvioLote>1.2.202402.1"
           "</protocoloEnvioLote></recepcao><processamento><cdResposta>201</cdResposta><dhProcessamento>"
           "2024-02-02T09:01:00</dhProcessamento></processamento><recibo><nrRecibo>" +
           prRecibo +
           "</nrRecibo></recibo></retornoEvento></eSocial></retornoEvento></evento></retornoEventos>"
           "</retornoProcessamentoLoteEventos></eSocial>";
}

// Each test first puts the archive in a known state with AssumirAdmissao, then calls Gerar, and
// reads back the documents and the newest status of the type.
class AdmissaoAssumida : public TesteComContexto {
protected:
    // The admission fixtures and the document the other system sent for worker 1 (its name as
    // that system had it), taken over as integrated with receipt 1.1.0000000000000000555.
    void AssumirAdmissao(bool prAssumir) {
        const std::vector<std::string> d = GerarCasoGolden(*CasoGoldenTrabalhador(taesS2200Admissao));
        ASSERT_EQ(d.size(), 1u);
        // Generating the golden case also prepares the worker's data. Emptying the archive
        // afterwards, in both modes, leaves the worker registered with no admission on file, which
        // is where the test without a takeover begins.
        Executar("delete from KRH_ESOCIAL_TARQUIVO");
        if (!prAssumir) return;
        // The changed name makes the document taken over differ from the one the product generates
        // for the same worker.
        const std::string wEnviado = Trocar(d[0], "MARIA DA SILVA", "MARIA DA SILVA ANTIGA");
        FId = Entre(wEnviado, "Id=\"", "\"");
        TImportacaoESocialConcorrente wLeitor(nullptr);
        wLeitor.SetCodigoEmpresa(1);
        wLeitor.pLeituraXML(wEnviado, "s2200.xml", false);
        // Document and return are both read before pFinalizaImportacao. The two files together
        // count as one recorded event, hence the 1 expected below.
        wLeitor.pLeituraXML(RetornoLote(FId, "1.1.0000000000000000555"), "lote.xml", false);
        const TResultadoImportacaoESocial r = wLeitor.pFinalizaImportacao(false);
        ASSERT_TRUE(r.Falhas.empty()) << r.Falhas.front();
        ASSERT_EQ(r.EventosGravados, 1);
        wLeitor.LimpaTabelas();
    }
    // Looks at the row with the highest BDCODIGO. After a takeover and a new S-2200 there are two
    // rows of that type, and this order picks the generated one.
    int StatusDoTipo(TTipoArquivoeSocial prTipo) {
        return Valor("select first 1 BDSTATUS from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ? order by BDCODIGO desc",
                     {Variant(static_cast<int>(prTipo))})
            .AsInteger();
    }
    std::string FId;
    // As fixture members these two exist from before the test body until the fixture is destroyed,
    // so they cover the Gerar calls that ask CriarGerador for these types.
    TTabelaEventoseSocial::TRegistroTemporario FS2200{taesS2200Admissao, &TevtAdmissaoDorva::Criar};
    TTabelaEventoseSocial::TRegistroTemporario FS2205{taesS2205AltCadastral, &TevtAltCadastralDorva::Criar};
};

TEST_F(AdmissaoAssumida, NovaAdmissaoRetificaPeloRecibo) {
    AssumirAdmissao(true);
    Gerar(taesS2200Admissao, 0);
    const std::vector<std::string> d = DocumentosDoTipo(taesS2200Admissao);
    // The rectification is a second document: d[0] is the one taken over and stays, d[1] is the
    // new one carrying its receipt.
    ASSERT_EQ(d.size(), 2u);
    EXPECT_NE(d[1].find("<indRetif>2</indRetif>"), std::string::npos) << d[1];
    EXPECT_EQ(Entre(d[1], "<nrRecibo>", "</nrRecibo>"), "1.1.0000000000000000555");
    EXPECT_EQ(StatusDoTipo(taesS2200Admissao), ValorStatus(TStatusEvento::seAEnviar));
}

// Pairs with the next test: same new address, same date, one S-2205 in both. Only the takeover
// differs, so the change of status can be put down to it.
TEST_F(AdmissaoAssumida, AlteracaoCadastralNaoEsperaAAdmissao) {
    AssumirAdmissao(true);
    NovoEnderecoTeste();
    Gerar(taesS2205AltCadastral, EncodeDate(2024, 5, 17));
    ASSERT_EQ(DocumentosDoTipo(taesS2205AltCadastral).size(), 1u);
    EXPECT_EQ(StatusDoTipo(taesS2205AltCadastral), ValorStatus(TStatusEvento::seAEnviar));
}

// Without the takeover the same change waits for the admission.
TEST_F(AdmissaoAssumida, SemAAdmissaoAssumidaAAlteracaoEspera) {
    AssumirAdmissao(false);
    NovoEnderecoTeste();
    Gerar(taesS2205AltCadastral, EncodeDate(2024, 5, 17));
    // The change is still generated without an admission on file; what differs is the status that
    // holds it back.
    ASSERT_EQ(DocumentosDoTipo(taesS2205AltCadastral).size(), 1u);
    EXPECT_EQ(StatusDoTipo(taesS2205AltCadastral), ValorStatus(TStatusEvento::seAguardandoCadastro));
}

}  // namespace
