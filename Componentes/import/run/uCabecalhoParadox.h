// The structure of a Paradox table (.DB) checked from its own bytes before pxlib reads it: pxlib
// trusts the header (it copies a field's declared length into a buffer of the type's size and
// follows the data blocks' chain without a bound), so a damaged file must never reach it.
#pragma once

#include <string>
#include <vector>

// One field as the header declares it.
struct TCampoCabecalhoParadox {
    std::string Nome;
    int Tipo = 0;     // the type byte (pxfAlpha, pxfLong, …)
    int Tamanho = 0;  // bytes in the record
};

struct TCabecalhoParadox {
    int TamanhoRegistro = 0;
    int TamanhoCabecalho = 0;
    int TamanhoBloco = 0;  // bytes of one data block
    int Blocos = 0;        // data blocks the header declares
    int Registros = 0;     // records the header declares
    std::vector<TCampoCabecalhoParadox> Campos;
};

// Reads and checks the header of prArquivo and walks its chain of data blocks: sizes within the
// file, the file's kind and version, each field's length against its type (and the lengths
// adding up to the record), every block of the chain inside the file and visited once, and no
// more records declared than the blocks hold. Raises Exception with a Portuguese message naming
// the file (and the field, for a field) when the table is damaged or encrypted; pxlib may then
// read the file.
TCabecalhoParadox VerificaTabelaParadox(const std::string& prArquivo);
