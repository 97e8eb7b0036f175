// What the worker events ask of every worker of a company while building its event: its
// admission and transfer rows, the transfer that keeps its registration number, and its
// bond, category, name and PIS at a month, and its newest daily bond row up to a day. The first worker of a company is
// read alone (a run for one worker reads only that worker); from the second one on, the whole company is read in one
// statement and the others are answered from memory. Kept by the run's cache: the next run reads again.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "VCL/SysUtils.h"

class TFatosColaboradoresRodada {
public:
    // The worker's row with its admission, transfer-in and the company's phase row.
    struct TAdmissao {
        int Contrato = 0;        // KRH_EMP_TCOLCON.BDCONTRCOL
        TDateTime Admissao = 0;  // BDDATAADMCOL (0: none)
        bool ExportacaoInicial = false;
        bool TemLinhaAdmissao = false;  // a KRH_EMP_TCOL_ADM row
        int TipoAdmissao = 0;           // its BDTIPOADMCOL (0: none)
        TDateTime Transferencia = 0;    // KRH_EMP_TCOLCON_PARTIDA.BDDATATRFCOL (0: none)
        bool TemEmpresa = false;        // TEMPRESAS and KRH_ESOCIAL_TFASEAMENTO rows of its company
        bool TemFaseamento = false;
        TDateTime InicioNaoPeriodicos = 0;  // the phase row's BDDATAININAOPERIOD
    };
    // A transfer between companies with reason 99 (keeps the registration number): the
    // worker as its origin (Lado 1) or as its destination (Lado 2), the origin first.
    struct TTransferenciaMantida {
        int Lado = 0;
        TDateTime Data = 0;
    };
    // The worker at month prRef: the views' rows in force then (null where none).
    struct TNoMes {
        bool TemEmpresa = false;  // a TEMPRESAS row of its company
        int Contrato = 0;
        std::optional<int> Categoria;
        std::optional<std::string> Nome, Pis;
    };

    // nullptr when the worker has no row.
    const TAdmissao* Admissao(int prEmpresa, int prColaborador);
    // nullptr when no such transfer names the worker.
    const TTransferenciaMantida* TransferenciaMantida(int prEmpresa, int prColaborador);
    // nullptr when the worker has no row.
    const TNoMes* NoMes(int prEmpresa, int prColaborador, int prRef);
    // The date of the worker's newest daily bond row (KRH_EMP_TCOL_VINCDIA) on or before
    // the day prAte; 0 when none.
    TDateTime DiaVinculo(int prEmpresa, int prColaborador, TDateTime prAte);

    void Limpa();

private:
    // Whether the company (or the month of a company) is to be read whole: once a second
    // worker of it is asked for.
    template <class K>
    static bool LerTudo(std::map<K, std::set<int>>& prPedidos, const K& prChave, int prColaborador);

    std::map<int, std::set<int>> FPedidosAdmissao;
    std::map<std::pair<int, int>, TAdmissao> FAdmissoes;  // (company, worker)
    std::set<std::pair<int, int>> FAdmissoesLidas;        // read, with or without a row
    std::set<int> FEmpresasAdmissaoLidas;

    std::map<int, std::set<int>> FPedidosTransferencia;
    std::map<std::pair<int, int>, TTransferenciaMantida> FTransferencias;
    std::set<std::pair<int, int>> FTransferenciasLidas;
    std::set<int> FEmpresasTransferenciaLidas;

    std::map<std::pair<int, int>, std::set<int>> FPedidosMes;  // (company, month) -> workers asked
    std::map<std::tuple<int, int, int>, TNoMes> FMeses;        // (company, month, worker)
    std::set<std::tuple<int, int, int>> FMesesLidos;
    std::set<std::pair<int, int>> FEmpresasMesLidas;

    std::map<std::pair<int, int>, std::set<int>> FPedidosDia;  // (company, day) -> workers asked
    std::map<std::tuple<int, int, int>, TDateTime> FDias;      // (company, day, worker)
    std::set<std::tuple<int, int, int>> FDiasLidos;
    std::set<std::pair<int, int>> FEmpresasDiaLidas;
};
