// Builder of a test worker's contract row (KRH_EMP_TCOLCON), with a valid CPF by default.
// Only the contract itself for now: the registration, admission and payroll detail rows
// come with the tables of the worker events.
#pragma once

#include <string>

#include "VCL/SysUtils.h"

class TColaboradorTeste {
public:
    // Defaults: a valid punctuated CPF made from the codes, registration number
    // "<company>-<worker>", admitted 2020-01-02, born 1990-05-15, main contract,
    // initial export done.
    TColaboradorTeste(int prCodEmp, int prCodCol);

    TColaboradorTeste& Cpf(const std::string& prCpf);
    TColaboradorTeste& Matricula(const std::string& prMatricula);
    TColaboradorTeste& MatriculaSemVinculo(const std::string& prMatricula);
    TColaboradorTeste& Admissao(TDateTime prData);
    TColaboradorTeste& Nascimento(TDateTime prData);
    TColaboradorTeste& Contrato(int prContrato);  // 0 main, 1 a further contract of the same person
    TColaboradorTeste& ExportacaoInicial(bool prFeita);

    // Inserts the row; returns the worker code. Raises EDatabaseError as the database does.
    int Criar() const;

    const std::string& GetCpf() const { return FCpf; }

private:
    int FCodEmp;
    int FCodCol;
    std::string FCpf;
    std::string FMatricula;
    std::string FMatriculaSemVinculo;
    TDateTime FAdmissao;
    TDateTime FNascimento;
    int FContrato = 0;
    bool FExportacaoInicial = true;
};

inline TColaboradorTeste Colaborador(int prCodEmp, int prCodCol) {
    return TColaboradorTeste(prCodEmp, prCodCol);
}
