// The template database of a test binary and the per-test copies made from it.
#include "TesteComBanco.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "QDRPackagesComponents/uEsquemaBanco.h"
#include "SQLTeste.h"

namespace {

// The binary's temporary folder with the template database built from the schema scripts;
// the folder goes when the binary ends.
class TModeloBanco {
public:
    TModeloBanco() {
        char wModelo[] = "/tmp/dorva-teste-XXXXXX";
        if (!mkdtemp(wModelo)) throw std::runtime_error("Não foi possível criar a pasta temporária dos testes");
        FPasta = wModelo;
        FModelo = FPasta + "/modelo.fdb";
        try {
            // The copies need no forced writes (production keeps them): a test ends its
            // process, never the machine, and every page written at once cost most of its time.
            TEsquemaBanco::CriarBanco(FModelo, DORVA_BANCO_DIR, false);
            TConexaoQDR::Fechar();
        } catch (...) {
            TConexaoQDR::Fechar();
            Remover();
            throw;
        }
    }
    ~TModeloBanco() { Remover(); }
    TModeloBanco(const TModeloBanco&) = delete;
    TModeloBanco& operator=(const TModeloBanco&) = delete;

    const std::string& Pasta() const { return FPasta; }
    const std::string& Modelo() const { return FModelo; }
    // A new file name in the folder for the next copy.
    std::string NovaCopia() { return FPasta + "/teste-" + std::to_string(++FCopias) + ".fdb"; }

private:
    void Remover() {
        std::error_code ec;
        std::filesystem::remove_all(FPasta, ec);
    }
    std::string FPasta;
    std::string FModelo;
    int FCopias = 0;
};

// Built on the first test that asks; a failed build is retried by the next test.
TModeloBanco& Modelo() {
    static TModeloBanco wModelo;
    return wModelo;
}

}  // namespace

void TesteComBanco::SetUp() {
    TConexaoQDR::Fechar();
    TModeloBanco& wModelo = Modelo();
    FBanco = wModelo.NovaCopia();
    std::filesystem::copy_file(wModelo.Modelo(), FBanco);
    TConexaoQDR::Abrir(FBanco);
}

void TesteComBanco::TearDown() {
    TConexaoQDR::Fechar();
    std::error_code ec;
    std::filesystem::remove(FBanco, ec);
}

std::unique_ptr<TSQLMGR> TesteComBanco::Consulta(const std::string& prSQL, const std::vector<Variant>& prParametros,
                                                 int prCompetencia) {
    std::unique_ptr<TSQLMGR> wQuery(TSQLMGR::CreateMgr(nullptr));
    if (prCompetencia > 0) wQuery->SetCompentencia(prCompetencia);
    wQuery->CommandTextParams(prSQL, prParametros, eaNone);
    return wQuery;
}

void TesteComBanco::Executar(const std::string& prSQL, const std::vector<Variant>& prParametros) {
    ExecutarSQL(prSQL, prParametros);
}

Variant TesteComBanco::Valor(const std::string& prSQL, const std::vector<Variant>& prParametros, int prCompetencia) {
    std::unique_ptr<TSQLMGR> wQuery = Consulta(prSQL, prParametros, prCompetencia);
    if (wQuery->IsEmpty()) return Variant::Null();
    return wQuery->GetInstanceFactory()->Fields(0).Value();
}

std::string TesteComBanco::PastaTemporaria() {
    return Modelo().Pasta();
}
