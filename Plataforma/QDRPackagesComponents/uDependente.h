// A worker's dependant as the eSocial events send it (dependente, infoDep).
#pragma once

#include <string>

#include "../VCL/Classes.h"
#include "../VCL/SysUtils.h"

class TDependente : public TObject {
public:
    std::string FTipo;  // eSocial dependant type (tpDep), "01" .. "99"
    std::string FNome;
    TDateTime FDataNascimento = 0;
    std::string FCPF;                    // digits only
    std::string FDependenteIRRF = "N";   // "S" when the dependant counts for income tax
    std::string FDependenteSF = "N";     // "S" for family allowance
    std::string FDependentePlano = "N";  // "S" when covered by the health plan
    std::string FIncTrab = "N";          // "S" when unable to work
    std::string FInvalido = "FALSE";     // the host's Boolean text of the disability flag
    int FCodigoEmpresa = 0;
    int FCodigoColaborador = 0;
    int FCodigoDependente = 0;
    int FGrauParentesco = -1;           // stored kinship code
    bool FNaoExisteGrauParent = false;  // kinship code missing from the eSocial dependant table
    std::string FDescricaoDependencia;  // sent for type "99"
};
