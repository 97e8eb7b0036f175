// Fixture of the S-1020 tests: a fresh database with the installation's personalisation code,
// the host context saved and set (fixed clock, folders of the test's own), scripted dialogs,
// and at the end the published-schema check of every stored document.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "BancoTeste.h"
#include "TesteComContexto.h"
#include "uevtTabLotacaoDorva.h"

// One stored S-1020 row, as the tests read it back.
struct TLinhaLotacao {
    int Codigo = 0;
    int Status = 0;
    std::string Chave;
    int Referencia = 0;
    std::string Documento;  // unpacked
};

class TesteLotacao : public TesteComContexto {
protected:
    void SetUp() override;

    // A company active in eSocial (tables from 2018-01) with FPAS prFpas and funds code
    // prFpasTerc (its other-entities code is prFpasTerc + 1000) from 200001 on.
    static void EmpresaLotacao(int prCodEmp, int prMatriz = 0, int prFpas = 515, int prFpasTerc = 1, int prClaTri = 99);
    // The stored S-1020 rows of a company, by code.
    static std::vector<TLinhaLotacao> Linhas(int prCodEmp);
    // TEMPRESAS.BDCODLOTACAO ("" for null).
    static std::string CodLotacaoGravado(int prCodEmp);
    static TDateTime Mes(int prRef);
    // Runs a new generator for the company at the event month; answers it for inspection.
    std::unique_ptr<TevtTabLotacaoDorva> Executar(int prCodEmp, int prRef, bool prExclusao = false);
    using TesteComBanco::Executar;
};
