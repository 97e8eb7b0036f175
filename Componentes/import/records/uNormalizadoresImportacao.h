// Turns values read from another system into the product's: bank, city, state and country
// codes, function codes of the product's function plan (created when missing), document
// masks, the state registration, an address split into its parts and the older product's
// pay-item descriptions in the wording of the product's own pay items. A value that cannot be
// mapped gets its documented fallback; only a missing function writes to the database.
#pragma once

#include <map>
#include <set>
#include <string>

// An address split into street type, street, house number and complement.
struct TEndereco {
    std::string wLogradouro;
    std::string wEndereco;
    int wNumero = 0;
    std::string wComplemento;
};

class TNormalizadoresImportacao {
public:
    // Reads the bank, city and state lists (again): the import form does it when it opens and
    // whenever another layout is chosen. The lookups below also read them on first use.
    void pInicializa();

    // prCod when the banks' federation table has it, else 0.
    int fTrataBancoFebraban(int prCod);
    // The function code for a job title "NAME[@CBO[$INACTIVE]]" in the function plan
    // prPlanoFuncoes; a positive number or a text of digits comes back as it came, an empty name
    // gives "0", a plan of 0 or below "". A missing function is created at once (its code given
    // by the database) and its code returned.
    std::string fTrataBDCODTFUC(const std::string& prStr, int prPlanoFuncoes);
    // The product's city code: a 7-digit IBGE code, "NAME@UF" or "NAME@"; "1" for an empty or
    // zero value when prPadrao1Se0; "0" for anything that is not a city of the product.
    std::string fTrataCidade(const std::string& prStr, bool prPadrao1Se0);
    // The document with its mask (CEI, CPF, CNPJ), or the placeholder for an invalid one: ""
    // when prEmBrancoSeZero, else "000.000.000/000-00".
    static std::string fTrataCNPJ(const std::string& prCNPJ, bool prEmBrancoSeZero);
    // prStr when it holds a digit, else "ISENTO".
    static std::string fTrataInscricaoEstadual(const std::string& prStr);
    // The country code: a number of 1 or more as it is; "F=<federal code>", "=<nationality>" or a
    // name otherwise, Brazil's code when not found.
    int fTrataPais(const std::string& prStr);
    // The state code of an abbreviation, "" when no state has it.
    std::string fTrataUF(const std::string& prStr);
    // Splits an address typed in one text ("R. DAS FLORES, 120, APTO 3").
    static TEndereco fVerificaLogradouro(const std::string& prEndereco);
    // The product's wording of an older-product pay-item description (upper case, without dots,
    // trimmed); "" for a description that has no counterpart. Sets wIgnorarDivergencias: false
    // only when no rule knew the description (it then comes back unchanged).
    std::string fTrataDescricaoDaVerbaDoKestelParaDorva(const std::string& prNome);
    bool wIgnorarDivergencias() const { return FIgnorarDivergencias; }

private:
    void CarregaListas();
    void CarregaPaises();
    void CarregaFuncoes();
    bool pCBOValida(const std::string& prCBO);

    bool FListasLidas = false;
    std::set<int> FBancos;
    std::map<int, int> FCidadesIBGE;        // IBGE code -> city code
    std::set<int> FCidades;                 // city codes
    std::map<std::string, int> FCidadeUF;   // "NAME@UF" -> city code
    std::map<std::string, int> FCidadeSoh;  // "NAME" -> city code (the first in code order)
    std::map<std::string, int> FUFs;        // abbreviation -> state code
    bool FPaisesLidos = false;
    std::map<std::string, int> FNomePaises, FNacionalidades, FPaisesFederal;
    int FCodBrasilAtual = 0;
    bool FFuncoesLidas = false;
    std::map<std::string, int> FFuncoes;  // plan|name|CBO -> function code
    bool FCBOsLidos = false;
    std::set<int> FCBOs;
    bool FIgnorarDivergencias = false;
};
