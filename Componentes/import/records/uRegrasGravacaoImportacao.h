// The rules an imported record passes just before it is written: whether it is written at
// all (its company, worker, dependant, third party or union must exist in the destination),
// the one emptying of the company's rows per table in a new import, the merging of overtime
// rows of one worker and month, the payment-month shift of income-tax records, and a few
// per-table fixes of the pending values.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "VCL/Currency.h"
#include "VCL/SysUtils.h"
#include "uConsultasFormImportacao.h"

class TForm;
class TGravadorRegistros;

// Form mode: types a value into a control of the product form, as the script's pMove does.
using TMoveTelaImportacao = std::function<void(const std::string& prNome, const std::string& prValor)>;

// What the rules read of the import form besides what the lookups read.
class TContextoRegrasImportacao : public TContextoConsultasImportacao {
public:
    // The company, branch and worker the script set last (wpSetEmpresa, wpSetFilial, wpSetColaborador).
    virtual int EmpresaAtual() const = 0;
    virtual int FilialAtual() const = 0;
    virtual int ColaboradorAtual() const = 0;
};

class TRegrasGravacaoImportacao {
public:
    TRegrasGravacaoImportacao(TGravadorRegistros& prGravador, TConsultasFormImportacao& prConsultas,
                              TContextoRegrasImportacao& prContexto)
        : FGravador(prGravador), FConsultas(prConsultas), FContexto(prContexto) {}

    // Whether the starting answer for prTabela in script prScript is the worker-key flag of
    // the writer (true) or true (false): the worker and eSocial scripts write only tables with
    // a worker key, apart from a few named tables.
    static bool fVerificaSehUsaRetornoCheckFun(const std::string& prTabela, const std::string& prScript);

    // Whether the pending record is written; prCheckFun tells whether its table has a worker
    // key column. May change the pending values and delete the company's rows of the table
    // (once per run). A record refused is counted per table in Ignorados.
    bool BeforeGrava(bool prCheckFun);
    // Form mode, just before the form's save button: the defaults of the worker form and the
    // workers' union form go into prTela (prAlvo is the target as the script named it). No
    // record of a form is refused here.
    void BeforeGravaTela(const std::string& prAlvo, TForm& prTela, const TMoveTelaImportacao& prMove);
    // Whether the script's pMove of prNome into target prAlvo is held back to be applied last,
    // by the rules (the company history's remark, the union form's remarks memo); the value is
    // then kept in the writer's UltimaEdicao.
    bool RetemUltimaEdicao(const std::string& prAlvo, const std::string& prNome, const std::string& prValor);

    // Start of a run: overtime totals, the per-company parameter rows, the general parameters
    // and the counts are forgotten.
    void InicioExecucao();
    // Another layout chosen (and the form created): the lowest accountant, chart-of-accounts
    // plan and online plan are looked up again at the next company.
    void InicializaLayout();

    // Records refused per table in this run.
    std::map<std::string, int> Ignorados;

private:
    bool Aplica(bool prCheckFun);
    std::string Pendente(const std::string& prCampo) const;
    int PendenteInt(const std::string& prCampo) const;
    // The destination company of the pending record: through the company relation, or the
    // code itself when the script gave a destination code without a branch.
    int EmpresaDestino();
    void Apaga(const std::string& prTabela, const std::string& prFiltro = "");
    bool RegraHorasExtras(const std::string& prTabela);
    void RegraMesPagamento(const std::string& prCampo, bool prFichaIR, const std::string& prDestino2);
    void RegraPlanoEQuadro();
    void RegraCodigoTransferencia();
    void Padrao(const std::string& prCampo, const std::string& prValor, bool prNullSeVazio, bool prForce);
    // pPadrao of form mode: unless prForce, only for a control the script did not move for
    // this record and that still shows no value.
    void PadraoTela(TForm& prTela, const TMoveTelaImportacao& prMove, const std::string& prNome,
                    const std::string& prValor, bool prForce);
    bool VerificaColaborador(const std::string& prTabela);
    // A general parameter (column BD + prNome of the parameters row) as text, "" when unset.
    std::string Parametro(const std::string& prNome);
    int ParametroInt(const std::string& prNome) { return StrToIntDef(Parametro(prNome), 0); }
    void RegraParametrosEmpresa(const std::string& prTabela);
    void RegraPrerequisitosEmpresa();

    TGravadorRegistros& FGravador;
    TConsultasFormImportacao& FConsultas;
    TContextoRegrasImportacao& FContexto;

    // Overtime totals of the run by company, worker, month and pay item: rows of one worker
    // and month may come in any order and still add up.
    std::map<std::tuple<int, int, int, int>, std::pair<Currency, Currency>> FFichaHE;
    std::map<std::string, std::string> FParametros;
    bool FParametrosLidos = false;
    int FPrimeiroContador = -1;
    int FPrimeiroPlanoContas = -1;
    int FPrimeiroPlanoOnLine = -1;
    int wLastEmpFichaHE = -1;
    std::string FRefHorEmp;
    int wLastPagEmp = -1;
    int FPagEmp = -1;
    std::map<std::string, int> wSLpCodTransferencia;  // destination company#worker -> transfer code
    int wMaxCodTransferencia = 0;
};
