// Fixture of the run-cycle tests: a fresh database with the audit rules the test auditors
// use, the host context saved and set (fixed clock, folders of the test's own), a scripted
// dialog interface, and at the end the published-schema check of every stored document.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "BancoTeste.h"
#include "ConstrutoresEventos.h"
#include "EsquemaeSocialTeste.h"
#include "TesteComContexto.h"

// Rules of the test auditors' catalogue: error and warning of S-1005, error of S-1000,
// error of S-2230.
constexpr int cRegraErroS1005 = 9001;
constexpr int cRegraAtencaoS1005 = 9002;
constexpr int cRegraErroS1000 = 9003;
constexpr int cRegraErroS2230 = 9101;

// One stored event row, as the tests read it back.
struct TLinhaEvento {
    int Codigo = 0;
    int Status = 0;
    std::string Chave;
    int Referencia = 0;
    std::string IdEvento;
    int VersaoXML = 0;
    std::string Motivo;
    std::string Origem;
    int EventoVinc = 0;
    std::string ChaveOriginal;
    std::string DescStatus;
    std::string DescNaoEnvia;
    TDateTime DataEvento = 0;
    TDateTime DataEnviar = 0;
    std::string Documento;  // unpacked; "" when the row has none
};

class TesteCiclo : public TesteComContexto {
protected:
    void SetUp() override;

    // A company active in eSocial with its initial export done and a phase row (tables from
    // 2018-01-01, option 1, group 2), unless the test builds its own.
    static void EmpresaPadrao(int prCodEmp, int prOpcao = 1, int prGrupo = 2);
    // A worker of the company with its registration name and eSocial category 101.
    static void ColaboradorPadrao(int prCodEmp, int prCodCol, const std::string& prNome = "");
    // The stored rows of a company and kind, by code.
    static std::vector<TLinhaEvento> Linhas(int prCodEmp, TTipoArquivoeSocial prTipo);
    static int QtdLinhas(const std::string& prTabela);
    // The stored findings of a company, kind and rule.
    static int QtdInconformidades(int prCodEmp, TTipoArquivoeSocial prTipo, int prRegra = 0);
    // The first day of the month YYYYMM.
    static TDateTime Mes(int prRef);
};
