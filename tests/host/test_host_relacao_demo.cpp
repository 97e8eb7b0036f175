// The company relation of the demo's import through "dorva importar relacao": listing it
// checks and saves nothing; its close checks each plan's code as soon as it is given and a
// refusal is a warning with exit 1, the relation left as it was.
#include <string>
#include <vector>

#include "DorvaTeste.h"

namespace {

class HostRelacaoDemo : public HostDemo {
protected:
    static std::string Planos() {
        return Valor(
                   "select coalesce(BDPLATRIB, 0) || '/' || coalesce(BDCODPLACONT, 0) from TEMPIMP where BDCODORI = "
                   "'1' and BDMATORI = '0'")
            .AsString();
    }
};

}  // namespace

TEST_F(HostRelacaoDemo, ListaSemConferirEFechamentoConfereOsPlanos) {
    struct TCaso {
        const char* Id;
        std::string Args;
        int Codigo;
        const char* Texto;
        const char* Planos;  // afterwards
    };
    const std::string wRelacao = "importar relacao --banco @B ";
    const std::vector<TCaso> wCasos = {
        {"só listar", wRelacao, 0, "1^0^2^Confeitaria Alfa^^1^1\nEmpresas: 1; empresas selecionadas: 1\n", "1/1"},
        {"plano tributário inexistente", wRelacao + "--definir \"1/0=2,99\" --sim", 1,
         "[Atenção] O plano tributário informado para a empresa 2 não existe!", "1/1"},
        {"sem plano contábil", wRelacao + "--definir \"1/0=2,1,0\" --sim", 1,
         "[Atenção] Todas as empresas selecionadas devem ter um plano contábil informado!", "1/1"},
        {"plano contábil inexistente", wRelacao + "--definir \"1/0=2,1,77\" --sim", 1,
         "[Atenção] O plano contábil informado para a empresa 2 não existe!", "1/1"},
        {"exportar", wRelacao + "--exportar " + EntreAspas(FPasta + "/relacao.csv"), 0, "Relacionamento gravado.",
         "1/1"},
    };
    for (const TCaso& c : wCasos) {
        const TSaidaDorva r = Dorva(c.Args + " < /dev/null");
        EXPECT_EQ(r.Codigo, c.Codigo) << c.Id << "\n" << r.Texto;
        EXPECT_NE(r.Texto.find(c.Texto), std::string::npos) << c.Id << "\n" << r.Texto;
        EXPECT_EQ(r.Texto.find("[Informação] Todas"), std::string::npos) << c.Id << "\n" << r.Texto;
        if (c.Codigo != 0) {
            EXPECT_NE(r.Texto.find("O relacionamento não foi gravado."), std::string::npos) << c.Id;
        }
        EXPECT_EQ(Planos(), c.Planos) << c.Id;
    }
}
