// The characters an XML 1.0 document cannot carry, found before a document is checked, so
// that the finding names the field the text came from.
#pragma once

#include <string>

struct TCaractereInvalidoXML {
    std::string Elemento;  // local name of the element whose text holds it ("" when outside any)
    unsigned Codigo = 0;   // the character (a C0 control), or cCodigoUTF8Invalido
    size_t Posicao = 0;    // byte offset in the document
};

// Codigo of bytes that are not UTF-8 text.
constexpr unsigned cCodigoUTF8Invalido = 0xFFFFFFFFu;

// The first character of prXML that XML 1.0 forbids: a C0 control other than tab, line
// feed and carriage return, written raw or as a character reference ("&#1;", "&#x1F;"), or
// bytes that are not valid UTF-8. False when there is none.
bool ProcuraCaractereInvalidoXML(const std::string& prXML, TCaractereInvalidoXML& prAchado);
