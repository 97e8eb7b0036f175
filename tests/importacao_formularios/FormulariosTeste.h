// Fixture of the import forms' tests: a fresh database and the dialogs recorded.
#pragma once

#include <memory>
#include <string>

#include "QDRPackagesComponents/uRespondedorRoteirizado.h"
#include "TesteComBanco.h"

class FormulariosTeste : public TesteComBanco {
protected:
    void SetUp() override {
        TesteComBanco::SetUp();
        FDialogos = std::make_unique<TRespondedorRoteirizado>();
    }
    void TearDown() override {
        FDialogos.reset();
        TesteComBanco::TearDown();
    }
    // A file of this test under the temporary folder.
    static std::string Arquivo(const std::string& prNome) {
        return PastaTemporaria() + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + prNome;
    }
    std::unique_ptr<TRespondedorRoteirizado> FDialogos;
};
