// The fixture of the "dorva importar" commands' tests: the sample package and its sources
// (the Paradox tables written from their descriptions) beside a prepared database, and the host
// program run with that database closed in this process.
#pragma once

#include <filesystem>
#include <string>

#include "DorvaTeste.h"
#include "ImportacaoTeste.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "uEscritaParadox.h"
#include "uPacoteScripts.h"

class ComandoImportarTeste : public ImportacaoTeste {
protected:
    void SetUp() override {
        ImportacaoTeste::SetUp();
        PreparaBase();
        const std::filesystem::path wAmostra = DORVA_AMOSTRAS_DIR;
        FPacote = FOrigem + "../SCRIPTS.PAK";
        PacoteScripts::Criar((wAmostra / "SCRIPTS").string(), FPacote, "SCRIPTS");
        std::filesystem::copy(wAmostra / "origem", FOrigem, std::filesystem::copy_options::recursive);
        EscreveTabelasParadoxDaPasta(FOrigem);
    }
    // Runs dorva with the test's database closed in this process.
    TSaidaDorva Dorva(const std::string& prArgs) {
        TConexaoQDR::Fechar();
        TSaidaDorva r = ExecutaDorva(prArgs);
        TConexaoQDR::Abrir(Banco());
        return r;
    }
    std::string Base() const {
        return "importar --banco " + EntreAspas(Banco()) + " --pacote " + EntreAspas(FPacote) + " --origem " +
               EntreAspas(FOrigem);
    }
    std::string FPacote;
};
