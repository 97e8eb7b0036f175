// A process whose number holds no digit makes a document the published schema refuses: the
// run stores nothing and the event gets an error finding naming nrProc.
#include <gtest/gtest.h>

#include "S1070Teste.h"

namespace {

class DocumentoRejeitadoS1070 : public TesteS1070 {};

}  // namespace

TEST_F(DocumentoRejeitadoS1070, NumeroDeProcessoVazioNaoEGravado) {
    for (const char* wNumero : {"", "   ", "---./"}) {
        SCOPED_TRACE(std::string("numero '") + wNumero + "'");
        Executar("delete from KRH_ESOCIAL_INCONFORMIDADES");
        Executar("delete from KRH_ESOCIAL_TARQUIVO");
        Executar("delete from TPROCESSO_JUDADM_ITEM");
        Executar("delete from TPROCESSO_JUDADM");
        CriarProcesso(1, ProcessoJudAdm(1, 10).Numero(wNumero));
        Gerar(1);
        EXPECT_TRUE(Linhas(1).empty()) << "a refused document was stored";
        auto q = Consulta(
            "select BDCAMPO, BDTIPO, BDDESCRICAO from KRH_ESOCIAL_INCONFORMIDADES where BDEVENTO = ? and BDNOMEINC = "
            "'Documento rejeitado pelo leiaute do eSocial'",
            {Variant(static_cast<int>(taesS1070TabProcesso))});
        ASSERT_FALSE(q->IsEmpty());
        EXPECT_EQ(q->FN("BDCAMPO").AsString(), "nrProc");
        EXPECT_EQ(q->FN("BDTIPO").AsInteger(), TInconformidade::cErro);
    }
}
