// The import's code mappings: the previous system's pay items, employee classes, termination
// and situation reasons, unions and itineraries of one layout paired with the product's
// codes. A pair the layout does not have yet is stored with 0 ("not chosen"); while a pair is
// unchosen and the import has a code to offer (the product's item of the same code or
// description …), the clerk is asked once per run whether to keep it (a "sim") or to leave the
// pair unchosen. No lookup waits for ever: an unchosen pair answers 0.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

class TMapeamentoCodigosImportacao {
public:
    // prLayout: the layout whose pairs are read and written.
    explicit TMapeamentoCodigosImportacao(std::string prLayout = "");
    void SetLayout(const std::string& prLayout);
    // A new run: every missing pair may be offered again.
    void NovaExecucao() { FOferecidos.clear(); }
    const std::string& Layout() const { return FLayout; }

    // The product pay item of an origin pay item; -1 for "0", "HE_0" and "RV_0".
    int pVerba(const std::string& prCodigo, const std::string& prNome);
    // Whether the product pay item is of a variable-pay classification.
    static bool pVerbaRV(int prCodVerba);
    // The product employee class of an origin class; 1 for an empty or "0" code.
    int pClasse(const std::string& prCodigo, const std::string& prDescricao);
    // The product termination reason; -1 for an empty or "0" code.
    int pMotRescisao(const std::string& prCodigo, const std::string& prNome);
    // The product situation reason; -1 for a code that is not positive.
    int pMotSituacao(int prCodigo, const std::string& prNome);
    // The product union; 0 for a code that is not positive. prRelacionar: the general
    // parameter "Relacionar sindicato trabalhadores:"; prAlvoSindicatos: the script writes
    // KRH_BASE_TSINDTRAB.
    int pMotSinTrab(int prCodigo, const std::string& prNome, const std::string& prCNPJ, bool prRelacionar,
                    bool prAlvoSindicatos);
    // The product itinerary (same rules, "Relacionar itinerários trabalhadores:").
    int pMotItiTrab(int prCodigo, const std::string& prNome, bool prRelacionar, bool prAlvoItinerarios);
    // Links an origin pay item to the product item of the same code and description (writing
    // the pair); false, writing nothing, when there is none.
    bool TentaVincular(const std::string& prLayout, const std::string& prCodigo, const std::string& prNome);
    // Divergences TentaVincular found (descriptions no rule knew).
    const std::vector<std::string>& ListaDivergencias() const { return FListaDivergencias; }

    // Whether the digits of prCBO (a comma or point as decimal mark) are an occupation code
    // of the product (the table read at the first call).
    bool pCBOValida(const std::string& prCBO);
    // Whether prTabela has a row whose prCampo equals prValor; false for empty names or 0.
    // The names must be a table and a column of the database (checked), else an error.
    static bool pExisteCodigoTabela(const std::string& prTabela, const std::string& prCampo, int prValor);

    // The trimmed text without accents, characters 128 to 255 as blanks.
    static std::string Normaliza(const std::string& prTexto);
    // Pairs shown to the clerk in this run ("TABELA|origin|description").
    const std::set<std::string>& Oferecidos() const { return FOferecidos; }

private:
    struct TPar {
        const char* Tabela;
        const char* CampoOrigem;
        const char* CampoResultado;
        const char* Nome;  // what the clerk is asked about
    };
    // The pair's code; a missing pair is stored and offered (prOferta, 0 when none).
    int Mapeia(const TPar& prPar, const std::string& prOrigem, const std::string& prDescricao, int prOferta,
               bool prOrigemInteira);
    bool Procura(const TPar& prPar, const std::string& prOrigem, const std::string& prDescricao, bool prOrigemInteira,
                 int& prCodigo) const;
    std::string FLayout;
    std::set<std::string> FOferecidos;
    std::vector<std::string> FListaDivergencias;
    bool FCBOLido = false;
    std::set<long long> FCBOs;
};
