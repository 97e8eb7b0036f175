// The general parameters row of the import.
#include "uParGerImpConcMGR.h"

// Reads and edits the parameter row through a data set opened on demand, turning each parameter
// name into its column. Reading needs SelectDadosImportacao first; writing goes through
// InsereOuEdita, which puts the row in edition before the Set methods change it.
TParGerImpConcMGR::TParGerImpConcMGR(TComponent* prOwner)
    : TDAOFactory(prOwner, "dmQDR", "tbTPARGERIMPCONC", "TPARGERIMPCONC", dtFireBird, tpTable, "") {}

TParGerImpConcMGR* TParGerImpConcMGR::CreateMgr(TComponent* prOwner) {
    return TDAOFactory::Criar<TParGerImpConcMGR>(prOwner);
}

std::string TParGerImpConcMGR::Coluna(const std::string& prParametro) {
    return "BD" + UpperCase(prParametro);
}

void TParGerImpConcMGR::SelectDadosImportacao() {
    CommandText("select first 1 * from TPARGERIMPCONC order by BDCODIGO", eaNone);
}

void TParGerImpConcMGR::InsereOuEdita() {
    // An open data set is not read again, so the row edited is the one the caller already sees.
    if (!Active()) SelectDadosImportacao();
    if (IsEmpty()) {
        Append();
        FN("BDCODIGO").SetValue(Variant(1));
    } else {
        Edit();
    }
}

// A missing column, a null and a stored 0 all come back as 0, so the caller cannot tell them
// apart.
int TParGerImpConcMGR::GetInteiro(const std::string& prParametro) {
    TField* f = FindField(Coluna(prParametro));
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

void TParGerImpConcMGR::SetInteiro(const std::string& prParametro, int prValor) {
    FN(Coluna(prParametro)).SetValue(Variant(prValor));
}

bool TParGerImpConcMGR::GetBool(const std::string& prParametro) {
    TField* f = FindField(Coluna(prParametro));
    // The comparison ignores case, so both spellings written by the two setters read back as true.
    return f && UpperCase(Trim(f->AsString())) == "TRUE";
}

void TParGerImpConcMGR::SetBoolPalavra(const std::string& prParametro, bool prValor) {
    FN(Coluna(prParametro)).SetValue(Variant(std::string(prValor ? "True" : "False")));
}

void TParGerImpConcMGR::SetBoolMaiusculo(const std::string& prParametro, bool prValor) {
    FN(Coluna(prParametro)).SetValue(Variant(std::string(prValor ? "TRUE" : "FALSE")));
}

const std::vector<std::string>& TParGerImpConcMGR::NomesPlanos() {
    static const std::vector<std::string> wNomes = [] {
        std::vector<std::string> w;
        // Four regimes with three plans give 12 names; the loops below add 2 x 2 x 6 x 2 = 48.
        for (const char* r : {"SN", "II", "DOM", "MEI"})
            for (const char* p : {"PT", "PCSP", "PCCP"}) w.push_back(std::string(r) + p);
        for (const char* r : {"LR", "LP"})
            for (const char* s : {"SP", "CP"})
                for (const char* a : {"I", "C", "S", "ICS", "IS", "CS"})
                    for (const char* p : {"PT", "PC"}) w.push_back(std::string(r) + p + a + s);
        return w;
    }();
    return wNomes;
}

// "LP", true, "CS", true gives LP + PT + CS + CP = "LPPTCSCP". For the other regimes the
// participant counts only in the accounting plan: "SN" gives "SNPT" for tax either way, but
// "SNPCCP" or "SNPCSP" for accounting.
std::string TParGerImpConcMGR::NomePlano(const std::string& prRegime, bool prTributario, const std::string& prAtividade,
                                         bool prComParticipante) {
    if (prRegime == "LR" || prRegime == "LP")
        return prRegime + (prTributario ? "PT" : "PC") + prAtividade + (prComParticipante ? "CP" : "SP");
    return prRegime + (prTributario ? "PT" : (prComParticipante ? "PCCP" : "PCSP"));
}
