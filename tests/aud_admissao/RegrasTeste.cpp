// One case of a rule table, run on a fresh database.
#include "RegrasTeste.h"

#include "InconformidadeTeste.h"

void TTesteRegras::Rodar(const TCasoRegra& c) {
    int wNumero = 0;
    for (const auto& [wNome, wRegra] : TaudAdmissaoDorva::Regras())
        if (wNome == c.Regra) wNumero = wRegra;
    ASSERT_NE(wNumero, 0) << "regra desconhecida " << c.Regra;
    if (c.Numero != 0) {
        ASSERT_EQ(c.Numero, wNumero) << "o caso cita outro número";
    }
    NovoGerador("TfrCadColaboradores", c.Tipo);
    c.Ajuste(*FGerador);
    // What an earlier audit left for this rule.
    InconformidadeGravada(1, static_cast<int>(c.Tipo))
        .Referencia(202405)
        .Colaborador(100)
        .Regra(wNumero)
        .Campo("edANTIGO")
        .Chave("antiga")
        .Criar();
    TaudAdmissaoDorva& a = Vincular();
    ASSERT_TRUE(a._aud_PodeFazerAuditoria());
    std::unique_ptr<TInconformidade> f = a.ExecutaRegraPorNome(c.Regra);
    if (c.Numero == 0) {
        EXPECT_EQ(f, nullptr) << (f ? f->FDescricao : "");
    } else {
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->FCodigo, c.Numero);
        EXPECT_EQ(f->FChave, c.Chave);
        EXPECT_EQ(f->FEvento, c.Tipo);
        EXPECT_EQ(f->FCodColaborador, 100);
        EXPECT_EQ(f->FReferencia, 202405);
        EXPECT_EQ(f->FInconformidade, std::string("Get_Inc_aud_Valida_") + c.Regra);
        // Texts, type and title kind are the catalogue's.
        auto q = Consulta(
            "select BDDESCRICAO, BDACAO, BDTIPO, BDTITULO from KAUD_INTRANET_INCONFORMIDADE where "
            "BDCODINCONFINTER = ?",
            {Variant(c.Numero)});
        ASSERT_FALSE(q->IsEmpty());
        const std::string wDesc = q->FN("BDDESCRICAO").AsString();
        EXPECT_TRUE(f->FDescricao == wDesc || f->FDescricao.find(":  " + wDesc) != std::string::npos) << f->FDescricao;
        EXPECT_EQ(f->FAcao, q->FN("BDACAO").AsString());
        EXPECT_EQ(f->FTipo, q->FN("BDTIPO").AsInteger());
        EXPECT_EQ(f->FTipoTitulo, q->FN("BDTIPO").AsInteger());
        EXPECT_EQ(f->FTitulo, q->FN("BDTITULO").AsString());
        EXPECT_FALSE(f->FCampo.empty());
    }
    ExecutarScript();
    // A finding keeps the earlier one until the findings manager replaces it; no finding deletes it.
    EXPECT_EQ(FindingsGravados(wNumero), c.Numero == 0 ? 0 : 1);
}
