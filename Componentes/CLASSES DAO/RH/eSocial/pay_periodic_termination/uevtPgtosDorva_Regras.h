// The rules of the payments event (S-1210) that need no database: the payment kind of a
// payroll row, the revenue code of a payment, the income-tax incidence code of a pay item, the
// income type an item gives, the eSocial dependant type, the age and kinship test of a
// deductible dependant and the share-out of an alimony total among its beneficiaries.
#pragma once

#include <string>
#include <vector>

#include "VCL/Currency.h"
#include "VCL/SysUtils.h"

namespace pgtos {

// What the payment kind of a payroll row depends on.
struct TLinhaTipoPgto {
    std::string Tipo;         // payroll kind literal ("FN", "COMPFN", "F13" ...)
    bool TemTipoEvt = false;  // the payroll stores the kind of the event that last sent it
    int TipoEvt = 0;          // that kind's code (0: none stored)
    bool TemCodTipo = true;   // the query carries the linked termination event's code
    int CodTipo = 0;          // code of the integrated S-2299 / S-2399 of the month (0: none)
    int TpPagto = 0;          // the row's own payment kind (taken-over payments)
    int Categoria = 0;
    int MotivoResc = 0;    // eSocial termination motive
    int MotivoReint = 0;   // the motive of the termination after a reinstatement
    int CodTipoReint = 0;  // code of the linked reinstatement event (complementary kinds)
    int RefArq = 0, RefArqReint = 0;
};
// The eSocial tpPgto of a row: 1 monthly payroll, 2 termination (S-2299), 3 end of a worker
// without bond (S-2399); 0 for a kind that has none.
int GetTipoPgto(const TLinhaTipoPgto& l);

// The revenue code (código de receita) of a payment; "" when none applies.
std::string GetCodigoReceita(const std::string& prTipoFolha, const std::string& prTipoCalculo, int prCategoria,
                             bool prRRA, const std::string& prResidExt, int prClassificacaoTrib,
                             TDateTime prDataRescisao, int prCodPais);

// The eSocial income-tax incidence code of a pay item from its class, its incidence in the
// payroll (0 none, 1 monthly, 2 vacation, 3 13th salary) and its exempt-income flag; with
// prProcessoSuspenso (a type-4 process of the company covers the item) the suspended codes.
std::string GetCodIncIRRF(const std::string& prClasse, int prIrrfVer, bool prRendIsento, bool prProcessoSuspenso);

// The income type ("11", "12", "13", "14", "79" ...) an item gives its revenue code, or two blanks.
std::string TipoRendimento(const std::string& prClasse, int prIncIRRF);

// Alimony pay items (level-4 class among the fifteen pension classes).
bool GetIsVerbaPensao(const std::string& prClasse);

// eSocial dependant type ("01" ... "12", "99") of a kinship code.
std::string GetTpDepEsocial(int prParentesco);

// Whether a worker's dependant counts for the income-tax deduction of month prRef (YYYYMM).
struct TDependenteIR {
    bool DepIR = false;        // marked as an income-tax dependant
    int Parentesco = 0;        // kinship code
    TDateTime Nascimento = 0;  // 0: unknown
    TDateTime Entrada = 0;     // 0: unknown
    TDateTime Baixa = 0;       // leaving date, 0: none
    int RefIR = 0;             // first month counted (0: not stored)
    bool Invalido = false;
};
bool DependenteDedutivel(const TDependenteIR& d, int prRef);

// prTotal shared by the percentages, in order: each share but the last is the total times its
// percentage over their sum, rounded to four decimals and cut to two; the last takes what
// remains. A sum of zero gives no shares (every share 0).
std::vector<Currency> RepartirPensao(Currency prTotal, const std::vector<Currency>& prPercentuais);

// The date of a taken-over payment stored without one: a monthly payment of a company that pays
// in the following month is due on the fifth working day of that month (the 20th for the annual
// 13th salary); a termination (kinds 2 and 3) ten days after the termination. A Saturday or a
// Sunday moves back to the Friday. 0 when no date can be derived (a company paying within the
// month, or another kind): the payment is then left out.
TDateTime DataPagamentoDerivada(int prTipoPgto, int prPagEmp, bool prAnual, int prRef, TDateTime prRescisao);
// The prN-th working day (Monday to Friday) of month prRef.
TDateTime DiaUtil(int prN, int prRef);

// "YYYY-MM" of a YYYYMM text, "YYYY" of a year.
std::string PerRefTexto(const std::string& prRef);
// The country of residence abroad as eSocial writes it: three digits.
std::string PaisResidExtTexto(int prCodPais);
// The income-tax incidence (1 monthly, 2 vacation, 3 13th salary, 0 none) of another system's
// incidence code of a taken-over pay item: 11, 41 and 51 monthly; 12 and 52 13th salary; 13 and
// 53 vacation.
int IncidenciaIRAssumida(int prCodigo);
// The alimony income type of a taken-over total: 18 under the RRA revenue code, 51 to 54 as 11
// to 14, any other as given.
int TipoRendimentoPensaoAssumida(const std::string& prReceita, int prCodigo);
// A revenue code as the event writes it: its digits, six of them.
std::string ReceitaSeisDigitos(const std::string& prCodigo);
// The categories that may carry dependant information.
bool ValidaCategoriaInfoDep(const std::string& prCategoria);

}  // namespace pgtos
