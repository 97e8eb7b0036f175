// The one entry point of the import's script-function library: the interpreter hands every
// name a script does not declare to GetValue, which finds the function by name (the
// interpreter's Cmp rule: case ignored), checks the argument count, runs it and hands back
// its value. The 256 names are a fixed catalogue; the functions are filled in by family
// (a table from name to handler), and a name whose function is not built yet answers a
// clear "não disponível" error instead of doing anything.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "QDRPackagesComponents/ParserScanner.h"
#include "VCL/Variant.h"

class TfrImportacaoConcorrentes;  // the import form, whose state the functions use

// The families of the catalogue, in catalogue order.
enum class TFamiliaFuncaoImportacao {
    Alvos,           // target forms and tables and record driving (21)
    Fontes,          // source files, cursors and statements (32)
    Contexto,        // company, worker and reference context, dates (23)
    Verbas,          // pay items and code mappings (30)
    Historicos,      // history records, images and partners (26)
    CodigosPessoas,  // codes of workers, partners and third parties (25)
    CodigosFolha,    // codes of payroll tables (34)
    CodigosEmpresa,  // codes of companies, banks and accounting tables (27)
    ESocial,         // eSocial and RRA (11)
    Conversoes,      // value conversions, script lists and accounting entries (27)
};

// How a function checks its argument count. Livre: any count (missing arguments read as
// empty). The others compare Args.Count with Minimo/Maximo.
struct TRegraParametros {
    enum class TTipo { Livre, Exato, Minimo, Maximo, Faixa };
    TTipo Tipo = TTipo::Livre;
    int Minimo = 0;
    int Maximo = 0;

    static TRegraParametros Qualquer() { return {}; }
    static TRegraParametros Exatamente(int n) { return {TTipo::Exato, n, n}; }
    static TRegraParametros AoMenos(int n) { return {TTipo::Minimo, n, 0}; }
    static TRegraParametros NoMaximo(int n) { return {TTipo::Maximo, 0, n}; }
    static TRegraParametros Entre(int prMin, int prMax) { return {TTipo::Faixa, prMin, prMax}; }

    bool Aceita(int prQuantidade) const;
};

// One name of the catalogue.
struct TItemCatalogoImportacao {
    const char* Nome;
    TFamiliaFuncaoImportacao Familia;
};

// All 256 names in catalogue order.
const std::vector<TItemCatalogoImportacao>& CatalogoFuncoesImportacao();
// The catalogue name that Cmp matches with prIdentificador, nullptr when none.
const TItemCatalogoImportacao* ProcuraNoCatalogo(const std::string& prIdentificador);

// The text a wrong argument count raises for the function prNome: its own text where it has
// one ("pSetEmpresa: Faltou parâmetro da filial", the plural ones …), otherwise prNome +
// ": Número de parâmetros inválido!".
std::string TextoQuantidadeParametros(const std::string& prNome);
// The text of a name no function answers: "Identificador não declarado 'x'" (quotes doubled).
std::string TextoIdentificadorNaoDeclarado(const std::string& prIdentificador);
// The text of a catalogue name whose function is not built yet.
std::string TextoFuncaoNaoDisponivel(const std::string& prNome);

// One call as a handler sees it, with the argument readings every function shares.
struct TChamadaFuncaoImportacao {
    TfrImportacaoConcorrentes* Form;  // may be nullptr in tests of the frame
    const std::string& Nome;          // the catalogue's spelling
    const TArgs& Args;
    Variant& Value;  // starts as an empty text
    bool& Done;      // already true when the handler runs

    // Argument i (0-based) as text (fVarStr); empty when the script did not pass it.
    std::string Texto(int i) const;
    // As integer: the text converted, prPadrao when it is not a number.
    int Inteiro(int i, int prPadrao = 0) const;
    // As integer, strictly: raises EConvertError naming the function for a non-number.
    int InteiroEstrito(int i) const;
    // As flag: the upper-cased text equals "TRUE".
    bool Flag(int i) const;
    // As boolean by the platform's conversion ("TRUE", "T", "S", "1", a non-zero number …).
    bool Logico(int i) const;
    // Raises the function's count text when the count does not fit (for handlers that must
    // do something before they test, like pSetEmpresa).
    void VerificaQuantidade(const TRegraParametros& prRegra) const;
};

using TFuncaoImportacao = std::function<void(TChamadaFuncaoImportacao&)>;

class TDespachoFuncoesImportacao {
public:
    // prForm: the form the functions act on (not owned; may be nullptr in tests). Registers
    // every function built so far.
    explicit TDespachoFuncoesImportacao(TfrImportacaoConcorrentes* prForm);

    // Adds or replaces the function of a catalogue name. The frame checks prRegra before
    // calling it (a Livre rule checks nothing). Raises Exception for a name outside the
    // catalogue.
    void Registrar(const std::string& prNome, TRegraParametros prRegra, TFuncaoImportacao prFuncao);
    bool Registrada(const std::string& prNome) const;

    // The interpreter's value request. Value := empty text and Done := false on entry; a
    // catalogue name sets Done := true, checks the count and runs its function; an unknown
    // name raises TextoIdentificadorNaoDeclarado with Done still false; a catalogue name not
    // built yet raises TextoFuncaoNaoDisponivel with Done false. Exceptions of a function
    // pass through unchanged.
    void GetValue(TObject* Sender, const std::string& Identifer, Variant& Value, const TArgs& Args, bool& Done);

    // GetValue as the interpreter's event (the dispatcher must outlive the interpreter's run).
    TGetValueEvent Evento();

    // The holiday names prepared on every call, which fGravaFeriado searches.
    static const std::string& TextoFeriados();

private:
    struct TRegistro {
        TRegraParametros Regra;
        TFuncaoImportacao Funcao;
    };
    TfrImportacaoConcorrentes* FForm;
    std::unordered_map<std::string, TRegistro> FFuncoes;  // key: the upper-cased name
};

// Small helpers of the functions.

// Pay-item classifications: false when either is empty; otherwise, trimmed, the shorter one
// must equal the start (trimmed) of the longer one, or both be equal. Case-sensitive.
bool ComparaClassificacoes(const std::string& prClassif1, const std::string& prClassif2);
// The text without any "0" or "/".
std::string fFiltrado(const std::string& prData);
// Repairs a job description a source delivered with broken accented letters; prTerceiroArg
// is the call's third argument, used when the text holds "‡".
std::string fCorrigeCaractereInvalido(const std::string& prTexto, const std::string& prTerceiroArg);
