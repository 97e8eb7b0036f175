// The abstract exposure bases: the equipment answers, the change test after the memory copy,
// the memory's own copy of the lists, and the document filter by the company's option.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "uevtExpRiscoQDR.h"
#include "uevtInsApoQDR.h"

namespace {

// Exercises the exposure bases without a database, through two subclasses that answer the bases'
// getters from public fields or constants. A test saves the current answers with
// GravarCamposMemoria, changes a field and asks the base whether the document now differs from its
// memory. That order matters, since the comparison is between the saved answers and what the
// getters return at that moment. TEpi is checked by itself.
class TExpRiscoTeste : public TevtExpRiscoQDR {
public:
    using TevtExpRiscoQDR::TevtExpRiscoQDR;
    std::string Insc = "11222333000181", Cpf = "52998224725", Nis, Mat = "M1";
    int NatJur = 2062, Opcao = 1;
    TDateTime Ini = EncodeDate(2024, 2, 1);
    std::vector<TFatRisco> Fatores;

private:
    std::string GetVersao() override { return "1"; }
    int GetRefAlt() override { return 0; }
    std::string GetInscEmp() override { return Insc; }
    int GetNatJur() override { return NatJur; }
    int GetOpcaoESoc() override { return Opcao; }
    std::string GetCPFTrab() override { return Cpf; }
    std::string GetNisTrab() override { return Nis; }
    std::string GetMatricula() override { return Mat; }
    TDateTime GetDtIniCondicao() override { return Ini; }
    std::vector<std::string> GetCodAmb() override { return {}; }
    std::vector<std::string> GetDscAtivDes() override { return {}; }
    // Returns a copy of the current list, so a factor added to Fatores shows up at the next call.
    std::vector<TFatRisco> GetFatRisco() override { return Fatores; }
    TDateTime GetDtAltCondicao() override { return 0; }
    TDateTime GetDtFimCondicao() override { return 0; }
    std::vector<TRespReg> GetRespReg() override { return {}; }
    int GetCodCateg() override { return 101; }
};

class TInsApoTeste : public TevtInsApo {
public:
    using TevtInsApo::TevtInsApo;
    std::string NatJur = "2062", Mat = "M1";
    std::vector<std::string> Amb = {"A1"};
    // Gives the tests a public way to the base's comparison of the current answers with its
    // memory.
    bool Alteracao() { return GetAlteracaoInsApo(); }

private:
    std::string GetVersao() override { return "1"; }
    std::string GetInscEmp() override { return "11222333000181"; }
    std::string GetNatJur() override { return NatJur; }
    int GetOpcaoESoc() override { return 1; }
    std::string GetRefAlt() override { return ""; }
    std::string GetCPF() override { return "52998224725"; }
    std::string GetNisTrab() override { return ""; }
    std::string GetMatricula() override { return Mat; }
    TDateTime GetDtIniCondicao() override { return EncodeDate(2024, 2, 1); }
    std::vector<std::string> GetCodAmb() override { return Amb; }
    std::vector<std::string> GetCodFatRis() override { return {}; }
    TDateTime GetDtAltCondicao() override { return 0; }
    TDateTime GetDtFimCondicao() override { return 0; }
    int GetCodCateg() override { return 101; }
    bool InsertSignature() override { return false; }
};

// Only the exact text "TRUE" becomes "S"; "FALSE" and the lower-case "true" both become "N", so
// the comparison must stay case-sensitive.
TEST(BasesExpRisco, EpiSoTrueExatoESim) {
    const TEpi e("123", "TRUE", "FALSE", "TRUE", "", "TRUE", "true");
    EXPECT_EQ(e.GetCaEPI(), "123");
    EXPECT_EQ(e.GetEficEPI(), "S");
    EXPECT_EQ(e.GetMedProtecao(), "N");
    EXPECT_EQ(e.GetHigienizacao(), "N");
}

TEST(BasesExpRisco, AlteracaoDepoisDaMemoria) {
    TExpRiscoTeste g(nullptr);
    // While the document is marked as an insert, no change is reported. Saving the memory clears
    // that mark, and from then on differences count.
    g.SetInsert(true);
    EXPECT_FALSE(g.GetAlteracao());
    g.GravarCamposMemoria();
    EXPECT_FALSE(g.Insert());
    EXPECT_FALSE(g.GetAlteracao());
    g.Fatores.emplace_back("01.18.001", "85", "NR-15", "");
    EXPECT_FALSE(g.GetAlteracao());  // the lists are not compared
    // The registration goes from "M1" in the memory to "M2" in the getter, and this single value
    // is enough to report a change.
    g.Mat = "M2";
    EXPECT_TRUE(g.GetAlteracao());
}

// The memory keeps its own copy: the caller's list may change or go.
TEST(BasesExpRisco, MemoriaCopiaAsListas) {
    TExpRiscoTeste g(nullptr);
    {
        // The list is cleared and then destroyed with its block, so a memory that held only a
        // reference would fail the size check below.
        std::vector<TFatRisco> wLista = {TFatRisco("01.18.001", "85", "NR-15", "")};
        g.SetFatRisco(wLista);
        wLista.clear();
    }
    // An assertion that ends the test, because the next line reads element 0 and needs it to
    // exist.
    ASSERT_EQ(g.Memoria().FFatRisco.size(), 1u);
    EXPECT_EQ(g.Memoria().FFatRisco[0].GetCodFatRis(), "01.18.001");
}

TEST(BasesExpRisco, InsApoMemoriaPropriaENaturezaNaoComparada) {
    TInsApoTeste g(nullptr);
    g.GravarCamposMemoria();
    EXPECT_FALSE(g.Alteracao());
    // Changed while everything else still equals the memory: "2062" against "1015" must not count.
    // After the registration changes, the answer would be true anyway and prove nothing about this
    // field.
    g.NatJur = "1015";
    EXPECT_FALSE(g.Alteracao());
    // The getter now returns two environments while the memory must still hold the one saved
    // earlier.
    g.Amb.push_back("A2");
    ASSERT_EQ(g.Memoria().FCodAmb.size(), 1u);  // copied, not shared
    g.Mat = "M9";
    EXPECT_TRUE(g.Alteracao());
}

}  // namespace
