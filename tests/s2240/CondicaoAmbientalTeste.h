// Builders of the S-2240 tests: the company's SST send option, the agent and equipment tables,
// one environmental-condition entry of a worker with its agents, equipment, requirements and
// responsible persons, and the run of the generator for one entry.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "VCL/SysUtils.h"

class TevtExpRiscoDorva;
class TComponent;

// Agent codes of KSST_BASE_AGNOCIVO the builders insert: 1 "09.01.001", 2 "01.18.001",
// 3 "02.01.014", 4 "01.01.001", 5 "05.01.001"; equipment 1 (document "12345"); physician 1
// (CPF 111.444.777-35, council 0 number "CRM123", SP) and partner 1 of company 1 (CPF
// 529.982.247-25, SP).
void TabelasSSTTeste();
// The company's send options (an update or insert of its configuration row).
void ConfiguracaoSSTTeste(int prEmpresa, int prS2240, int prS2210 = 1, int prS2220 = 1);

// The value a builder stores as null.
constexpr int cNuloTeste = -99;

struct TAgenteTeste {
    int Ordem = 1;
    int Agente = 1;  // code of KSST_BASE_AGNOCIVO
    std::string Descricao;
    int TipoAvaliacao = cNuloTeste;
    std::string Intensidade, Tolerancia, Tecnica;
    int Unidade = 0;
    int UtilizaEPC = cNuloTeste, EPCEficaz = cNuloTeste, UtilizaEPI = cNuloTeste, EPIEficaz = cNuloTeste;
    bool ComEPI = false;
    bool ComRequisito = false;
    std::string Processo;  // the court case of a decision's agent (empty: none)
};

class TCondicaoAmbientalTeste {
public:
    TCondicaoAmbientalTeste(int prEmpresa, int prColaborador, int prChave);
    TCondicaoAmbientalTeste& Inicio(TDateTime prData);  // 0: null
    TCondicaoAmbientalTeste& Local(int prLocal);        // cNuloTeste: null
    TCondicaoAmbientalTeste& Setor(const std::string& prSetor);
    TCondicaoAmbientalTeste& Atividade(const std::string& prAtividade);
    TCondicaoAmbientalTeste& Observacoes(const std::string& prObs);
    TCondicaoAmbientalTeste& Agente(const TAgenteTeste& prAgente);
    // The physician (0) and the partner (1) as responsible persons, in this order.
    TCondicaoAmbientalTeste& Responsaveis();
    void Criar() const;

private:
    int FEmpresa, FColaborador, FChave;
    TDateTime FInicio = 0;
    int FLocal = 1;
    std::string FSetor = "PRODUÇÃO", FAtividade = "OPERAR A PRENSA", FObs;
    std::vector<TAgenteTeste> FAgentes;
    bool FResponsaveis = false;
};

// An agent without harmful agents ("09.01.001").
TAgenteTeste AusenciaTeste(int prOrdem);
// Noise "01.18.001" measured (type 1, 85 dB(A), limit 85, NR-15 technique), EPC does not apply,
// EPI used and effective, with equipment and requirement rows.
TAgenteTeste RuidoTeste(int prOrdem);

// Runs the S-2240 generator for the entry with its owner of class prClasseDono; the event date
// 2024-03-01 unless given; prSomenteAuditar: the run only audits (every finding stored).
void GerarS2240(int prEmpresa, int prColaborador, int prChave, const std::string& prClasseDono = "TfrGerarEventos",
                TDateTime prData = EncodeDate(2024, 3, 1), bool prSomenteAuditar = false);
