// The S-1010 rules in the audit catalogue: every rule of the pay-item auditor has its row, screen
// and a field of its own, and the rules run on pay items with several faults at once store each
// finding with the catalogue's texts, none overwriting another.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "QDRPackagesComponents/Uobjectdao.h"
#include "S1010Teste.h"
#include "uKRH_ESOCIAL_INCONFORMIDADESDBMGR.h"
#include "uaudTabRubricaDorva.h"

namespace {

using TRegra = std::unique_ptr<TInconformidade> (TaudTabRubricaDorva::*)();

struct TRegraCatalogo {
    int Numero;
    const char* Nome;
    TRegra Funcao;
};

// Every rule of the auditor, as its source numbers and names them.
const std::vector<TRegraCatalogo>& Regras() {
    using A = TaudTabRubricaDorva;
    static const std::vector<TRegraCatalogo> w = {
        {92, "Get_Inc_aud_Valida_INSS_eSocial", &A::Get_Inc_aud_Valida_INSS_eSocial},
        {93, "Get_Inc_aud_Valida_IRRF_eSocial", &A::Get_Inc_aud_Valida_IRRF_eSocial},
        {94, "Get_Inc_aud_Valida_FGTS_eSocial", &A::Get_Inc_aud_Valida_FGTS_eSocial},
        {95, "Get_Inc_aud_Valida_IRRF1_eSocial", &A::Get_Inc_aud_Valida_IRRF1_eSocial},
        {97, "Get_Inc_aud_Valida_Rubrica2_eSocial", &A::Get_Inc_aud_Valida_Rubrica2_eSocial},
        {259, "Get_Inc_aud_Valida_ProvDescEmBranco", &A::Get_Inc_aud_Valida_ProvDescEmBranco},
        {260, "Get_Inc_aud_Valida_INSSESInvalido", &A::Get_Inc_aud_Valida_INSSESInvalido},
        {309, "Get_Inc_aud_Valida_INSSESInvalido4", &A::Get_Inc_aud_Valida_INSSESInvalido4},
        {261, "Get_Inc_aud_Valida_FGTSESInvalido", &A::Get_Inc_aud_Valida_FGTSESInvalido},
        {310, "Get_Inc_aud_Valida_FGTSESInvalido4", &A::Get_Inc_aud_Valida_FGTSESInvalido4},
        {264, "Get_Inc_aud_Valida_ProvDescInvalido", &A::Get_Inc_aud_Valida_ProvDescInvalido},
        {267, "Get_Inc_aud_Valida_INSSESInvalido3", &A::Get_Inc_aud_Valida_INSSESInvalido3},
        {268, "Get_Inc_aud_Valida_FGTSESInvalido3", &A::Get_Inc_aud_Valida_FGTSESInvalido3},
        {269, "Get_Inc_aud_Valida_IRRFESInvalido3", &A::Get_Inc_aud_Valida_IRRFESInvalido3},
        {7, "Get_Inc_aud_Valida_Rubrica_eSocial", &A::Get_Inc_aud_Valida_Rubrica_eSocial},
    };
    return w;
}

class CatalogoS1010 : public TesteS1010 {};

TEST_F(CatalogoS1010, CadaRegraTemLinhaTelaECampoProprio) {
    std::set<int> wCampos;
    for (const TRegraCatalogo& r : Regras()) {
        SCOPED_TRACE(r.Numero);
        auto q = Consulta(
            "select A.BDEVENTO, A.BDCAMPO, A.BDTIPO, A.BDTITULO, A.BDDESCRICAO, A.BDACAO, A.BDCODCAMPO, "
            "B.BDCLASSETELA, C.BDCAMPO as BDNOMECAMPO from KAUD_INTRANET_INCONFORMIDADE A "
            "left join KAUD_ESOCIAL_TTELAS B on B.BDTELA = A.BDCODTELA "
            "left join KAUD_ESOCIAL_TCAMPOS C on C.BDTELA = A.BDCODTELA and C.BDCODCAMPO = A.BDCODCAMPO "
            "where A.BDCODINCONFINTER = ?",
            {Variant(r.Numero)});
        ASSERT_FALSE(q->IsEmpty());
        EXPECT_EQ(q->FN("BDEVENTO").AsInteger(), static_cast<int>(taesS1010TabRubrica));
        EXPECT_EQ(q->FN("BDCAMPO").AsString(), r.Nome);
        const int wTipo = q->FN("BDTIPO").AsInteger();
        EXPECT_TRUE(wTipo == TInconformidade::cErro || wTipo == TInconformidade::cAtencao) << wTipo;
        EXPECT_FALSE(q->FN("BDTITULO").AsString().empty());
        EXPECT_FALSE(q->FN("BDDESCRICAO").AsString().empty());
        EXPECT_FALSE(q->FN("BDACAO").AsString().empty());
        EXPECT_EQ(q->FN("BDCLASSETELA").AsString(), "TFRCADVERBAS");
        EXPECT_FALSE(q->FN("BDNOMECAMPO").AsString().empty()) << "the rule's field is not on its screen";
        EXPECT_TRUE(wCampos.insert(q->FN("BDCODCAMPO").AsInteger()).second) << "field shared with another rule";
    }
}

// Pay items breaking several rules each, audited as the pay-item screen does on saving: every
// rule runs, its deletion and the findings go into one script, and the script runs.
class AchadosS1010 : public TesteS1010 {
protected:
    void SetUp() override {
        TesteS1010::SetUp();
        Executar(
            "insert into KRH_BASE_TRUBRICAESOCIAL (BDCHAVE, BDDESCRICAO) values (1619, 'Excluído no eSocial "
            "Simplificado')");
        Executar("insert into KRH_ESOCIAL_TINCID_INSS (BDCODINSS, BDDESCINSS) values ('13', 'Excluído no eSocial')");
        Executar(
            "insert into KRH_ESOCIAL_TINCID_IRRF (BDCODIRRF, BDDESCIRRF, BDDESCAUXIRRF) values ('9011', 'Suspensa', "
            "'Excluído no eSocial Simplificado')");
    }

    struct TVerba {
        int Codigo;
        std::string Classe;
        int Natureza;
        int Tipo;
        std::string CP, IRRF, FGTS;
    };

    // Runs every rule on the pay item and stores what they answer.
    void Auditar(const TVerba& v) {
        Rubrica(v.Codigo).Classe(v.Classe).Criar();
        auto g = Gerador(1, 202403);
        g->SetCodVerba(v.Codigo);
        g->SetSQLEmpregador();
        g->Set_CodRubr(std::to_string(v.Codigo));
        g->Set_ClaVerba(v.Classe);
        g->SetNatRubr(v.Natureza);
        g->Set_TpRubr(v.Tipo);
        g->Set_CodIncCP(v.CP);
        g->Set_CodIncIRRF(v.IRRF);
        g->Set_CodIncFGTS(v.FGTS);
        g->Auditor()->LoadClass(g.get(), 0);
        ASSERT_TRUE(g->Auditor()->_aud_PodeFazerAuditoria());
        TStringList* wScript = g->SCriptInconformidades();
        wScript->Clear();
        for (const TRegraCatalogo& r : Regras()) {
            const std::unique_ptr<TInconformidade> f = (g->Auditor()->*r.Funcao)();
            if (f) TKRH_ESOCIAL_INCONFORMIDADESMGR::Gravar(nullptr, f.get(), wScript);
        }
        const std::string wErro = TDAOFactory::Executa_Script(*wScript, false, false, "", 0, false);
        ASSERT_EQ(wErro, "");
    }

    // Rule number -> stored finding of the pay item, checked against its catalogue row.
    std::set<int> Gravados(int prVerba) {
        auto q = Consulta(
            "select I.BDNUMEROINC, I.BDCAMPO, I.BDCHAVECAD, I.BDDESCRICAO, I.BDACAO, I.BDTITULO, I.BDTIPO, "
            "I.BDCADASTRO, I.BDNOMEINC, A.BDDESCRICAO as CAT_DESCRICAO, A.BDACAO as CAT_ACAO, "
            "A.BDTITULO as CAT_TITULO, A.BDTIPO as CAT_TIPO, A.BDCAMPO as CAT_NOME, C.BDCAMPO as CAT_CAMPO "
            "from KRH_ESOCIAL_INCONFORMIDADES I "
            "join KAUD_INTRANET_INCONFORMIDADE A on A.BDCODINCONFINTER = I.BDNUMEROINC "
            "join KAUD_ESOCIAL_TCAMPOS C on C.BDTELA = A.BDCODTELA and C.BDCODCAMPO = A.BDCODCAMPO "
            "where I.BDCODEMP = 1 and I.BDEVENTO = 3 and I.BDCODVER = ?",
            {Variant(prVerba)});
        std::set<int> w;
        for (q->First(); !q->Eof(); q->Next()) {
            const int n = q->FN("BDNUMEROINC").AsInteger();
            SCOPED_TRACE(n);
            EXPECT_TRUE(w.insert(n).second);
            EXPECT_EQ(q->FN("BDCHAVECAD").AsString(), std::to_string(prVerba));
            EXPECT_EQ(q->FN("BDCAMPO").AsString(), q->FN("CAT_CAMPO").AsString());
            EXPECT_EQ(q->FN("BDDESCRICAO").AsString(), q->FN("CAT_DESCRICAO").AsString());
            EXPECT_EQ(q->FN("BDACAO").AsString(), q->FN("CAT_ACAO").AsString());
            EXPECT_EQ(q->FN("BDTITULO").AsString(), q->FN("CAT_TITULO").AsString());
            EXPECT_EQ(q->FN("BDTIPO").AsInteger(), q->FN("CAT_TIPO").AsInteger());
            EXPECT_EQ(q->FN("BDNOMEINC").AsString(), q->FN("CAT_NOME").AsString());
            EXPECT_EQ(q->FN("BDCADASTRO").AsInteger(), 3001);
        }
        return w;
    }
};

TEST_F(AchadosS1010, VariasFalhasDaMesmaVerbaGravamUmAchadoCada) {
    struct TCaso {
        const char* Id;
        TVerba Verba;
        std::set<int> Esperados;
    };
    const std::vector<TCaso> wCasos = {
        // No nature, removed income-tax code above 8999 without process, removed social-security
        // code, invalid FGTS code on a class without FGTS, type 5.
        {"sem_natureza_codigos_excluidos",
         {10, "3.001.0.01.01", 0, 5, "13", "9011", "15"},
         {7, 95, 269, 260, 261, 309, 310, 264}},
        // Removed nature, no type, suspended social-security and FGTS codes without process.
        {"natureza_excluida_codigos_suspensos",
         {11, "1.001.001.001", 1619, 0, "91", "11", "91"},
         {97, 259, 264, 267, 268}},
    };
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        Auditar(c.Verba);
        EXPECT_EQ(Gravados(c.Verba.Codigo), c.Esperados);
    }
    // Each pay item keeps its own findings.
    EXPECT_EQ(Gravados(10), wCasos[0].Esperados);

    // The first pay item fixed but for its nature: only that finding is left.
    Executar("delete from KRH_BASE_TVERBAS where BDCODVER = 10");
    Auditar({10, "1.001.001.001", 0, 1, "11", "11", "11"});
    EXPECT_EQ(Gravados(10), (std::set<int>{7}));
    EXPECT_EQ(Gravados(11), wCasos[1].Esperados);
}

// The empty incidence codes, each reported by its own rule on the same pay item.
TEST_F(AchadosS1010, IncidenciasVaziasGravamUmAchadoCada) {
    Auditar({12, "1.001.001.001", 1000, 1, "", "", ""});
    const std::set<int> w = Gravados(12);
    for (const int n : {92, 93, 94}) EXPECT_EQ(w.count(n), 1u) << n;
}

}  // namespace
