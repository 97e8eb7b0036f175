// Base of the tests that run generators: a fresh database, the host context saved and set
// (folders of the test's own for the C: drive, the program and the project files; the clock
// fixed at 2024-03-20 10:30), a scripted responder for the dialogs, and at the end the
// published-schema check of every document the test stored.
#pragma once

#include <memory>
#include <string>

#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uRespondedorRoteirizado.h"
#include "TesteComBanco.h"

class TesteComContexto : public TesteComBanco {
protected:
    void SetUp() override;
    // Checks every stored document against its schema (while connected), then restores the
    // context.
    void TearDown() override;
    // This test's folder (the C: drive, program and project folders are below it).
    const std::string& Pasta() const { return FPasta; }

    std::unique_ptr<TRespondedorRoteirizado> FRespondedor;

private:
    std::unique_ptr<TContextoHost::TGuarda> FGuarda;
    std::string FPasta;
};
