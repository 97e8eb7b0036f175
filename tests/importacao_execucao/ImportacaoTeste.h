// Shared fixture of the import tests: a fresh database, a program folder of the test's own
// (context restored afterwards), the dialogs recorded, and builders of layout folders.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uRespondedorRoteirizado.h"
#include "TesteComBanco.h"
#include "VCL/Variant.h"

class TfrImportacaoConcorrentes;

class ImportacaoTeste : public TesteComBanco {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes prTexto as prRelativo under the program folder (folders created).
    void Arquivo(const std::string& prRelativo, const std::string& prTexto) const;
    // The company relation (origin 1, branch 0 → 2), company 2, the parameters row and the
    // birthday message 1: what a run needs before it starts.
    static void PreparaBase();
    // Whether some recorded dialog holds prTrecho.
    bool Mostrou(const std::string& prTrecho) const;
    // Script function prNome of prForm's dispatcher called as a script calls it (the call must
    // be answered); and the text it raises, "" when it raises nothing.
    static Variant ChamaFuncao(TfrImportacaoConcorrentes& prForm, const std::string& prNome,
                               std::vector<Variant> prArgs = {});
    static std::string ErroFuncao(TfrImportacaoConcorrentes& prForm, const std::string& prNome,
                                  std::vector<Variant> prArgs = {});

    std::string FPrograma;  // program folder, ending in "/"
    std::string FOrigem;    // root of the source files
    std::unique_ptr<TContextoHost::TGuarda> FContexto;
    std::unique_ptr<TRespondedorRoteirizado> FDialogos;
};
