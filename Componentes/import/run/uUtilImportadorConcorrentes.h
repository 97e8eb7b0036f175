// The runner of one import script (its own interpreter, loaded from the script file) and
// the small value functions that the script functions and the normalisers share.
#pragma once

#include <string>

#include "QDRPackagesComponents/ParserScanner.h"
#include "VCL/Classes.h"
#include "VCL/Currency.h"
#include "VCL/Variant.h"

class TImportadorQDR : public TComponent {
public:
    explicit TImportadorQDR(TComponent* prOwner);
    ~TImportadorQDR() override;

    // The interpreter, created with the runner and freed with it.
    TParserProgram* RAI = nullptr;

    // Loads the file prScript into the interpreter's program. Returns true when loaded.
    // On failure the user gets the error dialog "Erro em TImportadorQDR.LoadScript" with the
    // cause, the program keeps what it had, and false comes back: the run must then stop
    // (an unread script is never reported as imported).
    bool LoadScript(const std::string& prScript);
};

// Hooks around a long search; nothing to do here.
void pInicializaBarra(const std::string& prTitulo, const std::string& prDescr);
void pFinalizaBarra();

// The variant's text; empty for null or unassigned.
std::string fVarStr(const Variant& prVar);

// The text without accents, upper-cased, only the letters A to Z: "São Paulo - SP" gives
// "SAOPAULOSP".
std::string fStringPuro(const std::string& prStr);

// A number text of a source turned into money: digits kept, "," or "." the decimal mark,
// anything else dropped; empty gives 0. "R$ 1.500" gives 1.5. Never raises: a text with
// two marks ("1.234,56") or no valid number gives 0 (use fFiltraNumeroValido to tell).
Currency pFiltraNumero(const std::string& prNum);
// The same, false (and prValor 0) when the text holds no valid number.
bool fFiltraNumeroValido(const std::string& prNum, Currency& prValor);

// Windows code page 1252 (the 8-bit texts of the previous systems) and UTF-8.
// fUtf8ParaAnsi is false when the text has a character the code page lacks (or is not UTF-8).
bool fUtf8ParaAnsi(const std::string& prUtf8, std::string& prAnsi);
std::string fAnsiParaUtf8(const std::string& prAnsi);
bool fUtf8Valido(const std::string& prTexto);
