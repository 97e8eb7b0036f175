// The interpreter of the import scripts: a small Pascal-like language (begin … end, var,
// :=, if/then/else, while, repeat/until, for to/downto, calls with arguments, literals,
// arithmetic, comparisons, and/or/not, // comments). Every name the program does not
// declare is handed to the owner's OnGetValue with the evaluated arguments; the import's
// function library answers there. A run never crashes nor hangs on a malformed script: it
// is bounded in steps and in nesting, and every error ends it with an EParserError that
// names the line.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../VCL/Classes.h"
#include "../VCL/Variant.h"

// The evaluated arguments of one call, in order. Reading beyond the last one gives an
// unassigned variant (an empty text to fVarStr), never a read out of bounds.
class TValoresArgs {
public:
    TValoresArgs() = default;
    explicit TValoresArgs(std::vector<Variant> prValores) : FValores(std::move(prValores)) {}
    const Variant& operator[](int prIndice) const;
    int Count() const { return static_cast<int>(FValores.size()); }

private:
    std::vector<Variant> FValores;
};

struct TArgs {
    int Count = 0;  // arguments the script passed
    TValoresArgs Values;
};

// The value request: Identifer is the name as the script wrote it; the handler sets Value
// and Done := true when it answers. A handler that leaves Done false makes the name
// undeclared. An exception the handler raises ends the run (with the line of the call).
using TGetValueEvent =
    std::function<void(TObject* Sender, const std::string& Identifer, Variant& Value, const TArgs& Args, bool& Done)>;

// The interpreter's name comparison: equal names ignoring the case of ASCII letters.
// Script names are ASCII (letters, digits, "_").
bool Cmp(const std::string& prNome, const std::string& prIdentificador);

// An error of the program or of a value request, with the line (1-based) where it happened
// and the text of that line. what() is "Linha : N - message".
class EParserError : public Exception {
public:
    EParserError(int prLinha, const std::string& prMensagem, const std::string& prTextoFonte);
    int Linha() const { return FLinha; }
    const std::string& Mensagem() const { return FMensagem; }
    const std::string& TextoFonte() const { return FTextoFonte; }

private:
    int FLinha;
    std::string FMensagem;
    std::string FTextoFonte;
};

class TParserProgram : public TComponent {
public:
    explicit TParserProgram(TComponent* prOwner);
    ~TParserProgram() override;

    // The program text, one entry per line; starts empty.
    TStringList& Programa() { return FPrograma; }
    const TStringList& Programa() const { return FPrograma; }

    TGetValueEvent OnGetValue;

    // Parses and runs the whole program. Raises EParserError at the first error (syntax,
    // run-time, limits, or an exception of OnGetValue, whose text becomes the message);
    // the error record below is then filled. A successful run clears it.
    void Run();

    // The last run's error: the line's source text, its number (0: none) and the message.
    const std::string& ErroTextoFonte() const { return FErroTextoFonte; }
    int ErroLinha() const { return FErroLinha; }
    const std::string& ErroMensagem() const { return FErroMensagem; }

    // Limits of one run: statements and expression evaluations together, and the depth of
    // nested statements and expressions (at most 1000). Defaults suit the largest import.
    int64_t LimitePassos = 1'000'000'000;
    int LimiteAninhamento = 200;
    // Asked every 1024 steps (a few microseconds apart): true ends the run with the error
    // "Execução interrompida" at the line it was on (a stop the user asked for).
    std::function<bool()> Interromper;

    // Statements and evaluations the last run took (for tests and the log).
    int64_t PassosExecutados() const { return FPassos; }

private:
    TStringList FPrograma;
    std::string FErroTextoFonte;
    int FErroLinha = 0;
    std::string FErroMensagem;
    int64_t FPassos = 0;
};
