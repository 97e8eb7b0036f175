// The S-5002 fixture documents against the published schemas, and the reader: batch and
// single shapes, exact amounts, repeated keys, and what is refused as not being a return.
#include <gtest/gtest.h>

#include <memory>

#include "EsquemaeSocialTeste.h"
#include "QDRPackagesBase/uXMLX_Busca.h"
#include "RetornosTeste.h"
#include "uLeitor5002.h"

namespace {

const std::string cCpf = "12345678909";
const std::string cCpfDep = "98765432100";

TRetornoTeste Completo(TLeiauteRetorno prLeiaute) {
    TConsolidTeste c;
    c.AbonoPec = "1000.00";
    c.RendTrib13 = "2000.00";
    return Retorno(cCpf, "2025-01")
        .Leiaute(prLeiaute)
        .Consolid(c)
        .Dependente({cCpfDep})
        .Deducao({"056107", 11, cCpfDep, "189.59"})
        .Deducao({"056107", 11, cCpfDep, "300.00", true})
        .Plano({"11222333000181", "123456", "250.00", {{cCpfDep, "80.00"}}})
        .RRA({1, "12345678901234567", "12.0", {{"11122233396", "100.00"}, {"11222333000181", "50.00"}}});
}

std::unique_ptr<TXMLX_Doc> Carregado(const std::string& prXML) {
    auto d = std::make_unique<TXMLX_Doc>();
    d->LoadFromText(prXML);
    return d;
}

}  // namespace

TEST(RetornosFixture, PassamNoEsquemaPublicado) {
    struct TCaso {
        const char* Id;
        std::vector<std::string> Documentos;
    };
    const std::string wLote =
        LoteRetorno({Completo(TLeiauteRetorno::S_1_3).XML(), Retorno("11122233396", "2025-02").XML()});
    const std::vector<TCaso> wCasos = {
        {"s13-completo", {Completo(TLeiauteRetorno::S_1_3).XML()}},
        {"s12-sem-consolidado", {Completo(TLeiauteRetorno::S_1_2).XML()}},
        {"s13-autonomo", {Retorno(cCpf, "2025-01").Categoria(701).Consolid({"058806"}).XML()}},
        {"lote", DocumentosDoLote(wLote)},
        {"s13-dois-rra-reembolso",
         {Retorno(cCpf, "2025-03")
              .Consolid({"188901"})
              .RRA({1, "11111111111111111", "12.0", {{"11122233396", "100.00"}}})
              .RRA({1, "22222222222222222", "6.0", {{"11222333000181", "50.00"}}})
              .Reembolso({})
              .XML()}},
    };
    for (const TCaso& c : wCasos) {
        ASSERT_FALSE(c.Documentos.empty()) << c.Id;
        const TChecagemEsquemaeSocial r = ChecarEsquemaeSocial(c.Documentos);
        EXPECT_TRUE(r.Valido) << c.Id << ": " << r.Saida;
    }
    EXPECT_EQ(DocumentosDoLote(wLote).size(), 2u);
}

TEST(Leitor5002, LoteDaUmaArvorePorEventoNaOrdem) {
    // The second "evento" carries no evtIrrfBenef: its tree is empty but still there.
    std::string wLote =
        LoteRetorno({Completo(TLeiauteRetorno::S_1_3).XML(), "<outro/>", Retorno("11122233396", "2025-02").XML()});
    const auto d = Carregado(wLote);
    const TListaEvt5002 w = fCarregaObj5002(*d);
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(w[0].first, "S5002Processado0");
    EXPECT_EQ(w[1].first, "S5002Processado1");
    EXPECT_EQ(w[2].first, "S5002Processado2");
    EXPECT_EQ(w[0].second->FCpfBenef, cCpf);
    EXPECT_EQ(w[0].second->FIdTot, "ID1");
    EXPECT_TRUE(w[1].second->FPerApur.empty());
    EXPECT_TRUE(w[1].second->FListaDmDev.IsEmpty());
    EXPECT_EQ(w[2].second->FPerApur, "2025-02");
}

TEST(Leitor5002, DocumentoUnicoComValoresExatosEChavesRepetidas) {
    TConsolidTeste c;
    c.RendTrib = "1234.56";
    c.CRMenValor = "0.00005";  // more decimals than money keeps: rounded, not truncated
    const std::string wXML = Retorno(cCpf, "2025-01").Consolid(c).Consolid(c).RRA({}).XML();
    const TListaEvt5002 w = fCarregaObj5002(*Carregado(wXML));
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].first, "S5002Download");
    const TEvt5002& e = *w[0].second;
    EXPECT_EQ(e.FPerApur, "2025-01");
    EXPECT_EQ(e.FNrInsc, "11111111");
    ASSERT_EQ(e.FListaConsolidApurMen.Count(), 2);
    EXPECT_EQ(e.FListaConsolidApurMen.Chave(0), e.FListaConsolidApurMen.Chave(1));
    EXPECT_EQ(e.FListaConsolidApurMen.Items(0)->FVlrRendTrib.Scaled(), 12345600);
    EXPECT_EQ(e.FListaConsolidApurMen.Items(0)->FVlrCRMen.Scaled(), 1);
    ASSERT_EQ(e.FListaDmDev.Count(), 1);
    EXPECT_EQ(e.FListaDmDev.Items(0)->FInfoRRA.FQtdMesesRRA.Scaled(), 120000);
}

TEST(Leitor5002, DemonstrativoSemRRATemRRAVazio) {
    const TListaEvt5002 w = fCarregaObj5002(*Carregado(Retorno(cCpf, "2025-01").XML()));
    const TDmDev5002& d = *w[0].second->FListaDmDev.Items(0);
    EXPECT_EQ(d.FInfoRRA.FTpProcRRA, 0);
    EXPECT_TRUE(d.FInfoRRA.FListaIdeAdv.IsEmpty());
}

TEST(Leitor5002, DecimalDoXMLNuncaLidoComoMilhar) {
    struct TCaso {
        const char* Texto;
        int64_t Escalado;
    };
    for (const TCaso& c : std::vector<TCaso>{{"1.234", 12340},
                                             {"1234.56", 12345600},
                                             {"-0.5", -5000},
                                             {"+.25", 2500},
                                             {"7", 70000},
                                             {"0.00015", 2},
                                             {"0.00014", 1}})
        EXPECT_EQ(DecimalXMLParaMoeda(c.Texto).Scaled(), c.Escalado) << c.Texto;
    for (const char* t : {"1,5", "1.2.3", "", "abc", "1e3"}) EXPECT_THROW(DecimalXMLParaMoeda(t), EConvertError) << t;
}

TEST(Leitor5002, DocumentoQueNaoEhRetornoTemMotivo) {
    struct TCaso {
        const char* Id;
        std::string XML;
        bool Aceito;
    };
    std::string wOutroNs = Retorno(cCpf, "2025-01").XML();
    wOutroNs.replace(wOutroNs.find("evtIrrfBenef/"), 13, "evtIrrf/");
    const std::vector<TCaso> wCasos = {
        {"retorno", Retorno(cCpf, "2025-01").XML(), true},
        {"lote", LoteRetorno({Retorno(cCpf, "2025-01").XML()}), true},
        {"outro-evento",
         "<eSocial "
         "xmlns=\"http://www.esocial.gov.br/schema/evt/evtTabRubrica/v_S_01_03_00\"><evtTabRubrica/></eSocial>",
         false},
        {"namespace-errado", wOutroNs, false},
        {"lote-sem-s5002", LoteRetorno({"<outro/>"}), false},
    };
    for (const TCaso& c : wCasos) {
        const std::string m = fMotivoNaoEhRetorno5002(*Carregado(c.XML));
        EXPECT_EQ(m.empty(), c.Aceito) << c.Id << ": " << m;
    }
}

namespace {

std::string Aninhado(int prNiveis) {
    return ComAninhamento(Retorno(cCpf, "2025-01").Consolid({}).XML(), prNiveis);
}

}  // namespace

TEST(Leitor5002, DocumentoAninhadoDemaisEhRecusadoSemEstourarAPilha) {
    // 60,000 levels: the element searches would run out of stack.
    const auto wFundo = Carregado(Aninhado(60000));
    EXPECT_NE(fMotivoNaoEhRetorno5002(*wFundo).find("aninhados em mais de 100 níveis"), std::string::npos);
    EXPECT_THROW(fCarregaObj5002(*wFundo), Exception);
    // The limit itself: 97 more levels below the third are read, 98 are not.
    const auto wLimite = Carregado(Aninhado(97));
    EXPECT_EQ(fMotivoNaoEhRetorno5002(*wLimite), "");
    EXPECT_EQ(fCarregaObj5002(*wLimite).size(), 1u);
    EXPECT_NE(fMotivoNaoEhRetorno5002(*Carregado(Aninhado(98))), "");
}

TEST(Leitor5002, DoctypeEhRecusadoAntesDeCarregar) {
    const std::string wBom = Retorno(cCpf, "2025-01").Dependente({cCpfDep}).XML();
    const auto comNome = [&](const std::string& prDoctype, const std::string& prNome) {
        std::string x = wBom;
        x.replace(x.find("FILHO TESTE"), 11, prNome);
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!-- retorno -->" + prDoctype + x;
    };
    struct TCaso {
        const char* Id;
        std::string Xml;
    };
    const std::vector<TCaso> wCasos = {
        {"entidade interna", comNome("<!DOCTYPE eSocial [<!ENTITY nome \"FULANO\">]>", "&nome;")},
        {"entidade externa",
         comNome("<!DOCTYPE eSocial [<!ENTITY segredo SYSTEM \"file:///etc/passwd\">]>", "&segredo;")},
        {"dtd externa", comNome("<!DOCTYPE eSocial SYSTEM \"http://exemplo.com.br/esocial.dtd\">", "FILHO")},
    };
    for (const TCaso& c : wCasos)
        EXPECT_NE(fMotivoTextoRecusado5002(c.Xml).find("declaração DOCTYPE"), std::string::npos) << c.Id;
    EXPECT_EQ(fMotivoTextoRecusado5002(wBom), "");
    EXPECT_EQ(fMotivoTextoRecusado5002(comNome("", "FILHO")), "");
}

TEST(Leitor5002, XMLMalFormadoDizOQueEOndeEmPortugues) {
    const std::string wBom = Retorno(cCpf, "2025-01").XML();
    struct TCaso {
        const char* Id;
        std::string Xml;
        const char* Motivo;
    };
    const std::vector<TCaso> wCasos = {
        {"truncado", wBom.substr(0, wBom.find("</ideTrabalhador>")), "termina antes de fechar seus elementos"},
        {"fechamento", "<a><b></a>", "fechado com um nome diferente do que o abriu"},
        {"depois do fim", wBom + "<x/>", "há conteúdo depois do fim do documento"},
        {"prefixo", "<p:a/>", "prefixo de namespace é usado sem ter sido declarado"},
    };
    for (const TCaso& c : wCasos) {
        TXMLX_Doc d;
        std::string wOriginal;
        try {
            d.LoadFromText(c.Xml);
        } catch (const EXMLX& e) {
            wOriginal = e.what();
        }
        ASSERT_NE(wOriginal, "") << c.Id;
        const std::string m = fMensagemXMLMalFormado5002(wOriginal);
        EXPECT_NE(m.find(c.Motivo), std::string::npos) << c.Id << ": " << m;
        EXPECT_NE(m.find("(linha "), std::string::npos) << c.Id << ": " << m;
        EXPECT_NE(m.find("baixe o retorno do eSocial de novo"), std::string::npos) << c.Id << ": " << m;
        EXPECT_NE(m.find("detalhe do leitor: " + wOriginal), std::string::npos) << c.Id << ": " << m;
    }
}
