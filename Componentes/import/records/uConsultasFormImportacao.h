// Small lookups the import shares between the record rules, the normalisers, the source
// copying and the script functions: the destination company of the pending record, the
// function plan of the current record, the FPAS and other-entities combination, the
// description of a pay item of the source, and two checks made before a source table is
// copied. What they need of the import form comes through TContextoConsultasImportacao, so
// that the record layer does not depend on the form.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

#include "VCL/Variant.h"

// What the lookups read of the import form.
class TContextoConsultasImportacao {
public:
    virtual ~TContextoConsultasImportacao() = default;
    // The form imports into a screen instead of a table.
    virtual bool ModoFormulario() const = 0;
    // The target table and the kind of import (2: another installation of the product).
    virtual std::string TabelaDestino() const = 0;
    virtual int TipoImportacao() const = 0;
    // The pending value of column prCampo (upper case) as the writer holds it; "" when unset.
    virtual std::string ValorPendente(const std::string& prCampo) const = 0;
    // The name of the script being run.
    virtual std::string ScriptAtual() const = 0;
    // The general parameter "function plan from the source" (0: the product's plan 1).
    virtual int ParametroTFUC() const = 0;
    // Column prCampo of the current row of the script's source cursor.
    virtual Variant CampoImp(const std::string& prCampo) = 0;
    // The host's reference month (YYYYMM).
    virtual int Referencia() const = 0;
};

class TConsultasFormImportacao {
public:
    explicit TConsultasFormImportacao(TContextoConsultasImportacao& prContexto) : FContexto(prContexto) {}

    // Forgets what was read of the company relation and of the FPAS combinations (the form
    // does it when it opens, when another layout is chosen and after the relation is saved).
    void pInicializa();

    // The destination company of the pending record ("origin:branch" in its company column)
    // through the company relation; 0 when the relation has no row for it, or when its
    // destination is not a company of the product (except in the script "EMPRESAS", which
    // creates them). Raises in form mode and for a value without the branch.
    int GetCodigoEmpTroca();
    // The function plan of the current record: in the script "VERBAS ASSOCIADAS FUNCOES" the
    // plan of the destination company in force at the reference month (0 without a company);
    // otherwise 1 when the plan does not come from the source, else its column BDPLANO.
    int GetbdCODPLAFUC();
    // The code of the combination "FPAS@entities[@percentage]"; "0" when the FPAS is unknown.
    // A missing combination is inserted once, and its code returned.
    std::string GetCodFPASTERC(const std::string& prValor);
    // The description of pay item prCodigo of the source's TVERBAS, "" when it has none;
    // descriptions found are kept for the life of the form.
    std::string getDescricaoVerba(const std::string& prCodigo);
    // Whether the database copy of source table prTabela (named prNomeTabelaFB, or after the
    // file without its folders and ".db") exists; tables found are remembered.
    bool fVerificaSeTabelaJaExisteFB(const std::string& prTabela, const std::string& prNomeTabelaFB);
    // The database name of the copy of prTabela (see above), before upper-casing.
    static std::string NomeTabelaFB(const std::string& prTabela, const std::string& prNomeTabelaFB);
    // Whether the Paradox table file prTabela holds no record (the count in its header).
    // Raises for a missing file, one that cannot be read, and one too short for a header.
    static bool fVerificaTabelaVazia(const std::string& prTabela);

private:
    struct TFpasTerc {
        int Codigo;
        int Terceiro;  // the entities code (KRH_BASE_TTERCEIROS.BDCODTERC)
        int Fpas;
    };
    void CarregaRelacao();
    void CarregaFpasTerc();
    bool EmpresaExiste(int prEmpresa);
    // The lookup pass: "" when the combination is not there (f and t and the internal id set).
    std::string ProcuraFpasTerc(int& prFpas, int& prTerceiro, int& prIdTerceiro);

    TContextoConsultasImportacao& FContexto;
    bool FRelacaoLida = false;
    std::map<std::pair<std::string, std::string>, int> FRelacao;  // (origin, branch) -> destination
    std::set<int> FEmpresas;                                      // companies known to exist
    bool FFpasTercLido = false;
    std::multimap<std::pair<int, int>, int> FFpasTerc;  // (entities, FPAS) -> code, in code order
    std::map<std::string, std::string> wDescricaoVerbas;
    std::set<std::string> FListaTabelasExisteFB;
};
