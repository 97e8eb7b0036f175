// Fixture of the S-1000 tests: a fresh database, the host context saved and set (fixed
// clock, a C: folder of the test's own), a standard company, and at the end the
// published-schema check of every stored document.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BancoTeste.h"
#include "DadosEmpregadorTeste.h"
#include "TesteComContexto.h"
#include "uevtInfoEmpregadorDorva.h"

struct TLinhaS1000 {
    int Codigo = 0;
    int Status = 0;
    std::string Chave;
    int Referencia = 0;
    std::string Descricao;
    std::string Documento;  // unpacked; "" when the row has none
};

class TesteS1000 : public TesteComContexto {
protected:
    void SetUp() override;

    // Company prCodEmp active in eSocial, tables phase from 2018-01-01, tax classification 99
    // and the electronic time record answered: no audit rule fires for it.
    static void EmpresaPadrao(int prCodEmp);
    // Turns the layout-1.2 marker file on or off.
    void Leiaute12(bool prLigado);
    // Runs the generator for the company at the month; prAjuste sets flags before the run.
    static void Gerar(int prCodEmp, int prRef, const std::function<void(TevtInfoEmpregadorDorva&)>& prAjuste = {});
    static std::vector<TLinhaS1000> Linhas(int prCodEmp);
    static TDateTime Mes(int prRef);
};
