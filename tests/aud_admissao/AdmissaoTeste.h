// The admission generator as the auditor's tests drive it: the worker's queries are opened
// on the test database from the column values a case states (one row of the worker query,
// schedule rows, dependant rows, the temporary-work row and the payroll assignment), so
// that every rule reads the worker through the generator's own accessors. The fixture gives
// the company, its phase, the lookup tables the accessors consult and a bound auditor.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "QDRPackagesComponents/uInconformidade.h"
#include "TesteComContexto.h"
#include "uaudCadInicialDorva.h"
#include "uevtAdmissaoDorva.h"

// A row: column name -> SQL literal with its type (see the helpers below).
using TLinhaTeste = std::map<std::string, std::string>;

std::string Txt(const std::string& prTexto);
std::string Int(int prValor);
std::string Dt(int prAno, int prMes, int prDia);
std::string Hr(const std::string& prHora);    // "22:00"
std::string Num(const std::string& prValor);  // "2500.00"
std::string NuloData();
std::string NuloTxt();
// Runs one statement on the test database (for a case that changes a lookup row).
void ExecutarSQL(const std::string& prSQL);

class TGeradorAdmissaoTeste : public TevtAdmissaoDorva {
public:
    explicit TGeradorAdmissaoTeste(TComponent* AOwner);

    TLinhaTeste FColaborador;
    std::vector<TLinhaTeste> FHorarios;
    std::vector<TLinhaTeste> FDependentesLinhas;
    std::vector<TLinhaTeste> FTemporario;
    TLinhaTeste FLotacao;

    // Opens the queries from the rows above (the worker's row read through its accessors).
    void Abrir();

private:
    TSQLMGR* Abre(const std::vector<TLinhaTeste>& prLinhas, const std::string& prColunaVazia);
    std::vector<std::unique_ptr<TSQLMGR>> FConsultas;
};

// A worker of company 1 (worker 100) admitted on 2024-05-02 whose registration breaks no rule.
TLinhaTeste ColaboradorLimpo();
// A dependant (code prCodigo) that breaks no rule.
TLinhaTeste DependenteLimpo(int prCodigo);

class TAuditoriaAdmissaoTeste : public TesteComContexto {
protected:
    void SetUp() override;
    void TearDown() override;

    // A generator of kind prTipo owned by a screen of class prTela (and prTelaDona above it).
    TGeradorAdmissaoTeste& NovoGerador(const std::string& prTela = "TfrCadColaboradores",
                                       TTipoArquivoeSocial prTipo = taesS2200Admissao,
                                       const std::string& prTelaDona = "");
    // Opens the queries and binds the auditor (LoadClass).
    TaudAdmissaoDorva& Vincular();
    // The findings of a full audit (ProcessaInconformidades), in the order found.
    std::vector<const TInconformidade*> Auditar();
    // Runs the generator's findings script (the deletions the rules appended).
    void ExecutarScript();
    // Stores the findings of the last Auditar as the run cycle does.
    void GravarAchados();
    int FindingsGravados(int prRegra = 0);

    TGeradorAdmissaoTeste* FGerador = nullptr;
    std::unique_ptr<TaudAdmissaoDorva> FAuditor;
    std::unique_ptr<TStringList> FAchados;

private:
    std::vector<std::unique_ptr<TComponent>> FTelas;
};
