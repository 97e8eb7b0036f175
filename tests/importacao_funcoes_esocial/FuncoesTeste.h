// Fixture of these tests: an import form on a fresh database, its dispatcher called as a script
// calls it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ImportacaoTeste.h"
#include "QDRPackagesComponents/ParserScanner.h"
#include "uDespachoFuncoesImportacao.h"
#include "uUtilImportadorConcorrentes.h"
#include "ufrImportacaoConcorrentes.h"

// One call and what it answers: a result (compared as the script sees it) or a part of its error.
struct TCasoFuncao {
    const char* Id;
    const char* Nome;
    std::vector<Variant> Args;
    std::string Esperado;
    const char* Erro = nullptr;
};

class FuncoesTeste : public ImportacaoTeste {
protected:
    void SetUp() override {
        ImportacaoTeste::SetUp();
        PreparaBase();
        FForm = std::make_unique<TfrImportacaoConcorrentes>(nullptr, false);
        FForm->cbLayout->SetText("LAYOUT1");
        FForm->RaizOrigem = FOrigem;
        FForm->cbTipoImportacao->SetItemIndex(0);
        FDialogos->Limpar();
    }
    void TearDown() override {
        FForm.reset();
        ImportacaoTeste::TearDown();
    }
    // The call's result as the script sees it (fVarStr), or as an integer (-999: not one).
    std::string Texto(const std::string& prNome, std::vector<Variant> prArgs = {}) {
        return fVarStr(ChamaFuncao(*FForm, prNome, std::move(prArgs)));
    }
    int Inteiro(const std::string& prNome, std::vector<Variant> prArgs = {}) {
        return StrToIntDef(Texto(prNome, std::move(prArgs)), -999);
    }
    static int Contagem(const std::string& prSQL, const std::vector<Variant>& prParametros = {}) {
        return Valor(prSQL, prParametros).AsInteger();
    }
    template <size_t N>
    void Confere(const TCasoFuncao (&prCasos)[N]) {
        for (const auto& c : prCasos) {
            SCOPED_TRACE(c.Id);
            if (c.Erro) {
                const std::string e = ErroFuncao(*FForm, c.Nome, c.Args);
                EXPECT_NE(e.find(c.Erro), std::string::npos) << e;
            } else {
                EXPECT_EQ(Texto(c.Nome, c.Args), c.Esperado);
            }
        }
    }
    std::unique_ptr<TfrImportacaoConcorrentes> FForm;
};
