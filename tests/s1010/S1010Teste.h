// Fixture of the pay-item table event tests: a fresh database with company 1 active in
// eSocial (tables from 2018-01), the host context saved and set (fixed clock, folders of the
// test's own), and at the end the published-schema check of every stored document.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "BancoTeste.h"
#include "ProcessoJudAdmTeste.h"
#include "TesteComContexto.h"
#include "VigenciaRubricaTeste.h"
#include "uevtTabRubricaDorva.h"

// One stored S-1010 row as the tests read it back.
struct TLinhaRubrica {
    int Codigo = 0;
    int Status = 0;
    std::string Chave;
    int Referencia = 0;
    int CodVer = 0;
    std::string Documento;  // unpacked
};

class TesteS1010 : public TesteComContexto {
protected:
    void SetUp() override;

    // A generator of company prCodEmp for the month YYYYMM prRef.
    static std::unique_ptr<TevtTabRubricaDorva> Gerador(int prCodEmp, int prRef);
    // The stored S-1010 rows of the company, by code.
    static std::vector<TLinhaRubrica> Linhas(int prCodEmp);
    // A pay item with one validity record from prRefVer, used by worker 100 of company 1 in the
    // normal payroll of prRefUso (0 = not used).
    static void RubricaUsada(int prCodVer, int prRefVer, int prRefUso, const std::string& prClasse = "1.001.001.001");
    // (every pay item gets nature 1000, which Natureza may change)
    // The eSocial nature prNatureza (with its description) linked to pay item prCodVer.
    static void Natureza(int prCodVer, int prNatureza, const std::string& prDescricao = "Natureza");
    // Marks every stored S-1010 row of the company as integrated (status 2, with a receipt).
    static void IntegraTodos(int prCodEmp);
    // The text of the first element prTag of prXML ("" when absent).
    static std::string Elemento(const std::string& prXML, const std::string& prTag);
    static TDateTime Mes(int prRef) { return EncodeDate(prRef / 100, prRef % 100, 1); }
    void MarcadorLeiaute12(bool prExiste);
};
