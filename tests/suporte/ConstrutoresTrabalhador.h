// Builders of what the admission event reads of a worker: the reference tables every
// admission joins (countries, a city, a street type, a job, a union, a schedule) and one
// admitted worker with sensible defaults (category 101, admitted 2024-02-01, monthly pay,
// 44 weekly hours) whose setters state only what a test changes.
#pragma once

#include <string>
#include <vector>

#include "VCL/SysUtils.h"

// Countries 30 (Brazil, eSocial code 105) and 63 (Argentina), city 1 (São Paulo, SP), street type "Rua",
// job 10 of plan 1 (CBO 252105), union 1 (base "0105"), schedule 1 of plan 1 (Monday to
// Friday 08:00-12:00 and 13:00-17:00, Sunday paid rest, Saturday compensated).
void TabelasAdmissaoTeste();
// Company 1 (from 201801) with its phase row and the reference tables above: where most
// admission tests start.
void EmpresaAdmissaoTeste();

// The host's own code of Brazil in TPAIS (its eSocial code is 105).
const int cPaisBrasil = 30;

class TAdmissaoTeste {
public:
    TAdmissaoTeste(int prCodEmp, int prCodCol);

    TAdmissaoTeste& Nome(const std::string& prNome);
    TAdmissaoTeste& Matricula(const std::string& prMatricula);
    TAdmissaoTeste& Admissao(TDateTime prData);
    TAdmissaoTeste& Categoria(int prCategoria);
    TAdmissaoTeste& Estrangeiro(int prPais);  // nationality and residence abroad
    TAdmissaoTeste& Estatutario();            // statutory regime, own social security
    TAdmissaoTeste& Aprendiz(const std::string& prCnpjEntidade);
    // Temporary work (category 106) until prFim, substituting the workers of prCpfs.
    TAdmissaoTeste& Temporario(TDateTime prFim, TDateTime prProrrogacao, const std::vector<std::string>& prCpfs);
    TAdmissaoTeste& PrazoDeterminado(TDateTime prFim);  // contract type 2 with this end
    // A dependant entering on prEntrada (kinship 1: child, eSocial type 03).
    TAdmissaoTeste& Dependente(int prCodigo, const std::string& prNome, const std::string& prCpf, TDateTime prEntrada);
    TAdmissaoTeste& Telefones(const std::string& prDdd, const std::string& prFone, const std::string& prDddCel,
                              const std::string& prCel);
    TAdmissaoTeste& Emails(const std::string& prEmail, const std::string& prEmail2);
    // Special hourly rates: pay type 4 with a rate per code from prData.
    TAdmissaoTeste& HoristaEspecial(const std::vector<std::pair<int, double>>& prTaxas, TDateTime prData);
    TAdmissaoTeste& ContratoAprendizOuObs(const std::string& prObservacao);

    // Inserts the rows. Raises EDatabaseError as the database does.
    void Criar() const;

    int Referencia() const;

private:
    int FCodEmp, FCodCol;
    std::string FNome = "MARIA DA SILVA";
    std::string FMatricula;
    TDateTime FAdmissao;
    int FCategoria = 101;
    int FPais = cPaisBrasil;
    bool FEstatutario = false;
    std::string FCnpjEntidade;
    bool FTemporario = false;
    TDateTime FFimTemp = 0, FProrrTemp = 0;
    std::vector<std::string> FCpfsSubst;
    TDateTime FFimPrazo = 0;
    struct TDep {
        int Codigo;
        std::string Nome, Cpf;
        TDateTime Entrada;
    };
    std::vector<TDep> FDependentes;
    std::string FDdd = "11", FFone = "3333-4444", FDddCel, FCel;
    std::string FEmail = "maria@exemplo.com.br", FEmail2;
    std::vector<std::pair<int, double>> FTaxas;
    TDateTime FDataTaxas = 0;
    std::string FObservacao;
};

inline TAdmissaoTeste AdmissaoTeste(int prCodEmp, int prCodCol) {
    return TAdmissaoTeste(prCodEmp, prCodCol);
}
