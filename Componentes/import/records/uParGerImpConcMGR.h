// The one row of the import's general parameters (TPARGERIMPCONC): the rules the run and the
// record writer apply, whether union and itinerary codes are related through their mapping
// forms, and the default tax and accounting plans per federal tax regime, activity and
// participant that the company relation file takes. Each parameter is the column BD + its name.
#pragma once

#include <string>
#include <vector>

#include "QDRPackagesComponents/Uobjectdao.h"

class TParGerImpConcMGR : public TDAOFactory {
public:
    explicit TParGerImpConcMGR(TComponent* prOwner);
    static TParGerImpConcMGR* CreateMgr(TComponent* prOwner);

    // Reads the row (the lowest code when there are several); the data set is empty without one.
    void SelectDadosImportacao();
    bool Existe() const { return !IsEmpty(); }
    // A new row (code 1) when there is none, else the row in edition; set, then Post and
    // ApplyUpdates(0).
    void InsereOuEdita();

    // A parameter by its name ("PROPADMEMP", "LPPTCSCP"); 0 / false when the row or the value is absent.
    int GetInteiro(const std::string& prParametro);
    void SetInteiro(const std::string& prParametro, int prValor);
    // The parameters kept as "True"/"False" text (the two check boxes) or "TRUE"/"FALSE".
    bool GetBool(const std::string& prParametro);
    void SetBoolPalavra(const std::string& prParametro, bool prValor);    // "True" / "False"
    void SetBoolMaiusculo(const std::string& prParametro, bool prValor);  // "TRUE" / "FALSE"

    bool GetRelacionaSinTrab() { return GetBool("RelacionaSinTrab"); }
    bool GetRelacionaItiTrab() { return GetBool("RelacionaItiTrab"); }
    bool GetCALCFCNAFNEMP_Bool() { return GetBool("CALCFCNAFNEMP"); }
    bool GetMESRESCMEDIASST_Bool() { return GetBool("MESRESCMEDIASST"); }

    // The sixty default plans: "SNPT", "SNPCSP", ..., "LPPCCSCP", in the order of the form.
    static const std::vector<std::string>& NomesPlanos();
    // The plan of a regime, kind, activity and participant as the relation file names them:
    // prRegime "SN", "II", "DOM", "MEI", "LR" or "LP"; prTributario true for the tax plan;
    // prAtividade "I", "C", "S", "ICS", "IS" or "CS" (ignored for the first four regimes);
    // prComParticipante the accounting plan with participant. Its name ("LPPTCSCP").
    static std::string NomePlano(const std::string& prRegime, bool prTributario, const std::string& prAtividade,
                                 bool prComParticipante);
    int GetPlano(const std::string& prNome) { return GetInteiro(prNome); }

private:
    static std::string Coluna(const std::string& prParametro);
};
