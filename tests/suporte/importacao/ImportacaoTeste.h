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

// One call of a script function and what it must give.
struct TCasoFuncaoImportacao {
    const char* Nome;
    std::vector<Variant> Args;
    Variant Esperado;              // compared as the script sees it (fVarStr)
    const char* Erro = nullptr;    // a part of the error text instead of a result
    const char* Depois = nullptr;  // a query of one value run after the call
    const char* Deixou = "";       // what that query must answer
};

// The marker of the import form's temporary-table mode where the host program run on prBanco
// looks for it (the drive-C folder beside the database): the command then copies the sources
// into ordinary tables, which a test reads after the run. Removed when it goes.
class TMarcadorTabelasComuns {
public:
    explicit TMarcadorTabelasComuns(const std::string& prBanco);
    ~TMarcadorTabelasComuns();
    TMarcadorTabelasComuns(const TMarcadorTabelasComuns&) = delete;
    TMarcadorTabelasComuns& operator=(const TMarcadorTabelasComuns&) = delete;

private:
    std::filesystem::path FArquivo;
};

class ImportacaoTeste : public TesteComBanco {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes prTexto as prRelativo under the program folder (folders created).
    void Arquivo(const std::string& prRelativo, const std::string& prTexto) const;
    // The company relation (origin 1, branch 0 → 2), company 2, the parameters row and the
    // birthday message 1: what a run needs before it starts.
    static void PreparaBase();
    // An import form on a payroll layout "teste" of one script prNome (body prCorpo, numbered
    // 01), the kind of import chosen.
    std::unique_ptr<TfrImportacaoConcorrentes> FormDeUmScript(const std::string& prNome, const std::string& prCorpo);
    // Runs every script of prForm as a new import (OK button); false when the run stopped, its
    // error then in prErro.
    static bool RodaTodosComoNova(TfrImportacaoConcorrentes& prForm, std::string& prErro);
    // Runs the cases in order, each under a trace of its name and position.
    static void VerificaCasos(TfrImportacaoConcorrentes& prForm, const std::vector<TCasoFuncaoImportacao>& prCasos);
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
