// Documents the run must not store: a pay-item text holding characters XML cannot carry, and
// a nature the published schema refuses. Each gets an error finding naming its element,
// nothing is stored, and once the registration is fixed the next run stores the event and
// the finding is gone.
#include <gtest/gtest.h>

#include "S1010Teste.h"

namespace {

class DocumentoRejeitadoS1010 : public TesteS1010 {
protected:
    struct TAchado {
        std::string Campo;
        int Tipo = 0;
        std::string Descricao;
    };
    static std::vector<TAchado> AchadosDoDocumento() {
        auto q = Consulta(
            "select BDCAMPO, BDTIPO, BDDESCRICAO from KRH_ESOCIAL_INCONFORMIDADES where BDEVENTO = ? and BDNOMEINC "
            "in ('Caractere inválido no documento', 'Documento rejeitado pelo leiaute do eSocial', 'Documento XML mal "
            "formado') order by BDCAMPO",
            {Variant(static_cast<int>(taesS1010TabRubrica))});
        std::vector<TAchado> w;
        for (q->First(); !q->Eof(); q->Next())
            w.push_back({q->FN("BDCAMPO").AsString(), q->FN("BDTIPO").AsInteger(), q->FN("BDDESCRICAO").AsString()});
        return w;
    }
};

}  // namespace

TEST_F(DocumentoRejeitadoS1010, TextoComCaractereDeControleOuNaturezaRecusadaNaoEGravado) {
    struct TCaso {
        const char* Id;
        std::string Descricao;  // of the pay item
        bool SemNatureza;       // a class no nature covers: natRubr 0
        const char* Campo;      // the element the finding names
        const char* Trecho;     // a part of its description
    } const cCasos[] = {
        {"controle-01", std::string("SALARIO\x01MENSAL"), false, "dscRubr", "código 0x01"},
        {"controle-1f",
         std::string("SAL\x1f"
                     "ARIO"),
         false, "dscRubr", "código 0x1F"},
        {"escape-ansi", std::string("SALARIO \x1b[31mVERMELHO"), false, "dscRubr", "código 0x1B"},
        {"natureza-zero", "SALARIO", true, "natRubr", "O campo natureza da verba tem o valor \"0\""},
    };
    int wVerba = 10;
    for (const TCaso& c : cCasos) {
        SCOPED_TRACE(c.Id);
        ++wVerba;  // a pay item of its own: the earlier ones are fixed and stay stored
        Executar("delete from KRH_ESOCIAL_INCONFORMIDADES");
        RubricaUsada(wVerba, 201801, 202403, c.SemNatureza ? "1.009.001.001" : "1.001.001.001");
        Executar("update KRH_BASE_TVERBAS set BDDESCVER = ? where BDCODVER = ?",
                 {Variant(c.Descricao), Variant(wVerba)});
        if (c.SemNatureza) Executar("delete from KRH_BASE_TRUBRICAESOCIAL_VER where BDCODVER = ?", {Variant(wVerba)});
        const auto Gravadas = [wVerba] {
            int n = 0;
            for (const auto& l : Linhas(1)) n += l.CodVer == wVerba;
            return n;
        };

        auto g = Gerador(1, 202403);
        g->ExecuteTabela(false);
        EXPECT_EQ(Gravadas(), 0) << "a refused document was stored";
        EXPECT_EQ(g->QtdDocumentosRejeitados(), 1);
        const auto wAchados = AchadosDoDocumento();
        ASSERT_EQ(wAchados.size(), 1u);
        EXPECT_EQ(wAchados[0].Campo, c.Campo);
        EXPECT_EQ(wAchados[0].Tipo, TInconformidade::cErro);
        EXPECT_NE(wAchados[0].Descricao.find(c.Trecho), std::string::npos) << wAchados[0].Descricao;
        EXPECT_NE(wAchados[0].Descricao.find("não foi gravado"), std::string::npos) << wAchados[0].Descricao;
        // The clerk reads the field, not the document's path.
        EXPECT_EQ(wAchados[0].Descricao.find("/eSocial"), std::string::npos) << wAchados[0].Descricao;

        // Fixed in the registration: stored, and the finding goes.
        Executar("update KRH_BASE_TVERBAS set BDDESCVER = 'SALARIO MENSAL' where BDCODVER = ?", {Variant(wVerba)});
        if (c.SemNatureza) Natureza(wVerba, 1000, "Salário");
        auto g2 = Gerador(1, 202403);
        g2->ExecuteTabela(false);
        EXPECT_EQ(Gravadas(), 1);
        EXPECT_EQ(g2->QtdDocumentosRejeitados(), 0);
        EXPECT_TRUE(AchadosDoDocumento().empty());
    }
}

TEST_F(DocumentoRejeitadoS1010, AchadoGravadoPorOutraEstacaoEntreRodadasSaiNaRodadaSeguinte) {
    const int wVerba = 40;
    RubricaUsada(wVerba, 201801, 202403, "1.001.001.001");
    Executar("update KRH_BASE_TVERBAS set BDDESCVER = ? where BDCODVER = ?",
             {Variant(std::string("SALARIO\x01MENSAL")), Variant(wVerba)});
    Gerador(1, 202403)->ExecuteTabela(false);
    ASSERT_EQ(AchadosDoDocumento().size(), 1u);
    // Put aside, as if it were another station's, stored while this object was not running.
    Executar("update KRH_ESOCIAL_INCONFORMIDADES set BDEVENTO = -BDEVENTO");
    Executar("update KRH_BASE_TVERBAS set BDDESCVER = 'SALARIO MENSAL' where BDCODVER = ?", {Variant(wVerba)});
    auto g = Gerador(1, 202403);
    g->ExecuteTabela(false);  // stores the event; the company has no document finding
    ASSERT_TRUE(AchadosDoDocumento().empty());
    Executar("update KRH_ESOCIAL_INCONFORMIDADES set BDEVENTO = -BDEVENTO where BDEVENTO < 0");
    ASSERT_EQ(AchadosDoDocumento().size(), 1u);
    // The same object's next run asks again: the document passes, so the finding goes.
    g->ExecuteTabela(false);
    EXPECT_TRUE(AchadosDoDocumento().empty());
}
