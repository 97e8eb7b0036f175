// Paradox tables written through pxlib from a text description, so that a layout package can
// keep its Paradox sources as text: the tables are written where the import reads them.
#pragma once

#include <string>
#include <vector>

// One field: its name, its pxlib kind letter ('A' text, 'S' short, 'I' long, '+' auto-increment,
// 'L' logical, 'N' number, '$' money, '#' BCD, 'D' date, '@' date-time, 'M' memo, 'F' formatted
// memo) and, for texts and memos, its size in the record.
struct TCampoParadox {
    std::string Nome;
    char Tipo = 'A';
    int Tamanho = 0;
};

// Writes prArquivo (a ".DB", and its memo file ".MB" beside it) with prCampos and one record per
// row of prRegistros (texts in UTF-8, written in Windows-1252; an empty value leaves the field
// without a value). Values: integers; "TRUE"/"FALSE"; numbers with a point; dates "AAAA-MM-DD";
// date-times "AAAA-MM-DD HH:MM:SS". Raises Exception with a Portuguese message for a bad value,
// an unknown kind or a file pxlib cannot write.
void EscreveTabelaParadox(const std::string& prArquivo, const std::vector<TCampoParadox>& prCampos,
                          const std::vector<std::vector<std::string>>& prRegistros);

// Each description "NOME.DB.txt" under prPasta (its sub-folders included, links not followed)
// written as "NOME.DB" beside it; answers how many tables were written. A description is the
// fields' line "NOME:TIPO[:TAMANHO];…" and one line of values separated by ";" per record.
int EscreveTabelasParadoxDaPasta(const std::string& prPasta);
