// Small text functions the host offers everywhere: replace-all, digits only, mask and line
// clean-up, the host's Boolean text, list membership, and the product name in shown texts.
#pragma once

#include <string>
#include <vector>

#include "../VCL/Classes.h"

// Every occurrence of prProcura replaced by prTroca (case-sensitive); an empty prProcura
// leaves the text unchanged.
std::string StrTran(const std::string& prTexto, const std::string& prProcura, const std::string& prTroca);

// Only the digits 0-9 of the text.
std::string fSohNumeros(const std::string& prTexto);

// The text without its trailing blanks: the database compares texts ignoring them.
std::string SemBrancosFinais(std::string prTexto);

// The text without the characters an input mask leaves behind (". - / \ , ( ) _" and blanks),
// so that an untouched masked field ("___.___.___-__") reads as empty.
std::string GetReplaceCaracteres(const std::string& prTexto);

// Line breaks and tabs turned into single blanks: a CR LF pair, a lone CR, a lone LF and a TAB
// each become one blank, so that words on separate lines stay apart.
std::string RetornaSemEnterTab(const std::string& prTexto);

// The host's Boolean text of text columns: "TRUE" or "FALSE".
std::string BoolToStrQDR(bool prValor);
// True for "TRUE", "T", "S", "SIM", "1" (any case, blanks around ignored).
bool StrToBoolQDR(const std::string& prTexto);

bool InString(const std::string& prValor, const std::vector<std::string>& prLista);
bool InInteger(int prValor, const std::vector<int>& prLista);

// Frees every object attached to the list (each once) and clears it.
void pLimpaStringList(TStringList* prLista);

// Texts shown to the user carry "#SISTEMA#" (and the version text "#SISTEMAESR#") where the
// product's name goes. The name is the one given, or the host context's product name.
std::string GetTextoSubstituindoSistema(const std::string& prTexto, const std::string& prNomeSistema);
std::string GetTextoSubstituindoSistema(const std::string& prTexto);
std::string GetNomeSistemaPadrao();

// A text from the database or the user made safe to print on a terminal: control characters
// (C0 but line feed, DEL, C1) and terminal escape sequences are removed, a tab becomes a
// blank, and a byte that is not valid UTF-8 becomes "?". Printable text, accents included,
// is kept as it is. With prLinhaUnica a line break becomes a blank too.
std::string TextoParaTerminal(const std::string& prTexto, bool prLinhaUnica = false);
