// The import scripts' interpreter: scanner, recursive-descent parser and tree walker.
#include "ParserScanner.h"

#include <cctype>

namespace {
const Variant cVazio;
}

const Variant& TValoresArgs::operator[](int prIndice) const {
    if (prIndice < 0 || prIndice >= Count()) return cVazio;
    return FValores[static_cast<size_t>(prIndice)];
}

bool Cmp(const std::string& prNome, const std::string& prIdentificador) {
    if (prNome.size() != prIdentificador.size()) return false;
    for (size_t i = 0; i < prNome.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(prNome[i])) !=
            std::tolower(static_cast<unsigned char>(prIdentificador[i])))
            return false;
    return true;
}

EParserError::EParserError(int prLinha, const std::string& prMensagem, const std::string& prTextoFonte)
    : Exception("Linha : " + std::to_string(prLinha) + " - " + prMensagem),
      FLinha(prLinha),
      FMensagem(prMensagem),
      FTextoFonte(prTextoFonte) {}

TParserProgram::TParserProgram(TComponent* prOwner) : TComponent(prOwner) {}

TParserProgram::~TParserProgram() = default;

void TParserProgram::Run() { throw EParserError(1, "Interpretador ainda não disponível", ""); }
