// The bank table seed: an empty table gets the whole list, a table with rows is left alone.
#include "BancoTeste.h"
#include "uExecutaScriptBanco.h"

namespace {

// Adds nothing to TesteComBanco; the name of its own only groups the tests that need a database
// under one suite.
class SementeBancos : public TesteComBanco {};

// Counts characters, not bytes, of UTF-8 text by skipping continuation bytes (bit pattern
// 10xxxxxx). The ô of "Econômico" is C3 B4: C3 is counted, B4 is skipped, so the letter adds one.
size_t Caracteres(const std::string& prTexto) {
    size_t n = 0;
    for (const char c : prTexto)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

TEST_F(SementeBancos, TabelaVaziaRecebeALista) {
    // Must come first: this call fills the table that the queries below read. It gives 0 when it
    // found the table empty and 1 when it found rows.
    EXPECT_EQ(pBancoVazio(), 0);
    EXPECT_EQ(Valor("select count(*) from TBANCOS").AsInteger(), 243);
    EXPECT_EQ(
        Valor("select count(*) from TBANCOS where BDCODFEBRABAN <> BDCODBAN or BDVELNORSOCIAL <> 'FALSE'").AsInteger(),
        0);
    const std::string wBanco7 = Valor("select BDNOMBAN from TBANCOS where BDCODBAN = 7").AsString();
    // The name stops in mid-word because it is cut at 50 characters; with the two-byte ô those are
    // 51 bytes.
    EXPECT_EQ(wBanco7, "Banco Nacional de Desenvolvimento Econômico e Soci");
    EXPECT_EQ(Caracteres(wBanco7), 50u);
    EXPECT_EQ(Valor("select BDNOMBAN from TBANCOS where BDCODBAN = 901").AsString(),
              "Corretora Souza Barros Câmbio e Títulos S.A.");
}

TEST_F(SementeBancos, TabelaComLinhasNaoMuda) {
    // Code 1 is also in the list, so a seed that ran by mistake would show both in the count and
    // in the name.
    Executar(
        "insert into TBANCOS (BDCODBAN, BDNOMBAN, BDCODFEBRABAN, BDVELNORSOCIAL) values (1, 'MEU BANCO', 1, "
        "'TRUE')");
    EXPECT_EQ(pBancoVazio(), 1);
    EXPECT_EQ(Valor("select count(*) from TBANCOS").AsInteger(), 1);
    EXPECT_EQ(Valor("select BDNOMBAN from TBANCOS where BDCODBAN = 1").AsString(), "MEU BANCO");
}

TEST_F(SementeBancos, SementeRestauraNomeEFlag) {
    Executar("insert into TBANCOS (BDCODBAN, BDNOMBAN, BDCODFEBRABAN, BDVELNORSOCIAL) values (1, 'OUTRO', 99, 'TRUE')");
    Executar(
        "insert into TBANCOS (BDCODBAN, BDNOMBAN, BDCODFEBRABAN, BDVELNORSOCIAL) values (5000, 'FORA', 5000, "
        "'TRUE')");
    // Called directly, the script runs although the table has rows: a listed code gets its values
    // back, an unlisted one such as 5000 stays as it was.
    ExecutaScriptBanco();
    EXPECT_EQ(Valor("select BDNOMBAN from TBANCOS where BDCODBAN = 1").AsString(), "Banco do Brasil S.A.");
    EXPECT_EQ(Valor("select BDVELNORSOCIAL from TBANCOS where BDCODBAN = 1").AsString(), "FALSE");
    EXPECT_EQ(Valor("select BDCODFEBRABAN from TBANCOS where BDCODBAN = 1").AsInteger(), 1);
    EXPECT_EQ(Valor("select BDNOMBAN from TBANCOS where BDCODBAN = 5000").AsString(), "FORA");
    // 243 listed codes plus 5000; code 1 was already there and is updated, not added again.
    EXPECT_EQ(Valor("select count(*) from TBANCOS").AsInteger(), 244);
}

TEST(BancosLista, CodigosEmOrdemENomesAte50) {
    const auto& l = BancosSemente();
    ASSERT_EQ(l.size(), 243u);
    // Strictly less, so a repeated code fails as well as one out of order.
    for (size_t i = 1; i < l.size(); ++i) EXPECT_LT(l[i - 1].Codigo, l[i].Codigo);
    for (const auto& b : l) EXPECT_LE(Caracteres(b.Nome), 50u) << b.Codigo;
}

}  // namespace
