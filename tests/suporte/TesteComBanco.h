// Base of the tests that need the database: each test gets a fresh copy of a template
// database built once per test binary from the schema scripts, opened as the process's
// connection for the test and deleted after it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "QDRPackagesComponents/Usqldbmgr.h"

struct TChecagemEsquemaeSocial;

class TesteComBanco : public ::testing::Test {
protected:
    // Copies the template (building it on first use) and opens the copy.
    void SetUp() override;
    // Closes the connection and deletes the copy.
    void TearDown() override;

    // The open query of prSQL ("?" parameters), positioned on its first row; prCompetencia
    // (YYYYMM) is the month the reference-dependent views answer for, 0 for none.
    static std::unique_ptr<TSQLMGR> Consulta(const std::string& prSQL, const std::vector<Variant>& prParametros = {},
                                             int prCompetencia = 0);
    // Runs one statement in a transaction of its own.
    static void Executar(const std::string& prSQL, const std::vector<Variant>& prParametros = {});
    // The first column of the first row of prSQL.
    static Variant Valor(const std::string& prSQL, const std::vector<Variant>& prParametros = {},
                         int prCompetencia = 0);

    // Path of this test's database.
    const std::string& Banco() const { return FBanco; }
    // Folder of this binary's temporary files (the template and the copies).
    static std::string PastaTemporaria();

private:
    std::string FBanco;
};
