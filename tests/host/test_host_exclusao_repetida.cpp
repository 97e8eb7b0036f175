// "dorva esocial excluir --manual" typed again for a receipt that already has its S-3000 (the
// demo's own manual exclusion, one typed twice, an integrated event excluded by its code)
// stores nothing, says so and ends with exit 3.
#include <gtest/gtest.h>

#include <string>

#include "DorvaTeste.h"
#include "QDRPackagesComponents/Uutilesocial.h"

namespace {

const int cS3000 = static_cast<int>(taesS3000Exclusao);

class HostExclusaoRepetida : public HostDemo {
protected:
    static int QtdS3000() {
        return Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ?", {Variant(cS3000)}).AsInteger();
    }
    static std::string Manual(const std::string& prEvento, const std::string& prRecibo, const std::string& prAno,
                              const std::string& prMes) {
        return "esocial excluir --manual --banco @B --empresa 1 --evento " + prEvento + " --colaborador 1 --recibo " +
               prRecibo + " --ano " + prAno + " --mes " + prMes;
    }
};

TEST_F(HostExclusaoRepetida, SegundaExclusaoDoMesmoReciboNaoGrava) {
    // The integrated S-2210 of the demo, excluded by its code: its receipt has an S-3000.
    const int wCat = Valor(
                         "select first 1 BDCODIGO from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1 and BDCODTIPO = ? and "
                         "BDSTATUS = 2 order by BDCODIGO",
                         {Variant(static_cast<int>(taesS2210CAT))})
                         .AsInteger();
    ASSERT_GT(wCat, 0);
    const std::string wReciboCat =
        Valor("select BDRECIBO from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1 and BDCODIGO = ?", {Variant(wCat)})
            .AsString();
    ASSERT_FALSE(wReciboCat.empty());
    TSaidaDorva r = Dorva("esocial excluir --banco @B --empresa 1 --codigo " + std::to_string(wCat));
    ASSERT_EQ(r.Codigo, 0) << r.Texto;

    struct TCaso {
        const char* Id;
        std::string Primeira;  // run first, storing the exclusion ("" when already stored)
        std::string Repetida;
        std::string Recibo;
    };
    const TCaso wCasos[] = {
        {"a-da-demo", "", Manual("S-1200", "1.1.0000000000000000001", "2023", "12"), "1.1.0000000000000000001"},
        {"digitada-duas-vezes", Manual("S-1200", "1.1.0000000000000000077", "2024", "03"),
         Manual("S-1200", "1.1.0000000000000000077", "2024", "03"), "1.1.0000000000000000077"},
        {"evento-ja-excluido-pelo-codigo", "", Manual("S-2210", wReciboCat, "2024", "02"), wReciboCat},
    };
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        if (!c.Primeira.empty()) {
            r = Dorva(c.Primeira);
            ASSERT_EQ(r.Codigo, 0) << r.Texto;
            EXPECT_NE(r.Texto.find("exclusão manual (S-1200): excluído"), std::string::npos) << r.Texto;
        }
        const int wAntes = QtdS3000();
        r = Dorva(c.Repetida);
        EXPECT_EQ(r.Codigo, 3) << r.Texto;
        EXPECT_NE(r.Texto.find("já existe um S-3000 gravado para o recibo " + c.Recibo), std::string::npos) << r.Texto;
        EXPECT_NE(r.Texto.find("nada foi gravado"), std::string::npos) << r.Texto;
        EXPECT_NE(r.Texto.find("0 excluído(s), 0 apagado(s), 0 aguardando, 1 não feito(s)"), std::string::npos)
            << r.Texto;
        EXPECT_EQ(QtdS3000(), wAntes);
    }
}

}  // namespace
