// What a command changed in a company's stored events: a picture of the rows (code, kind,
// worker, status) taken before and compared after, printed one line per row deleted, changed
// or added.
#pragma once

#include <map>
#include <string>

struct TLinhaEventoFoto {
    int Tipo = 0;
    int Colaborador = 0;
    int Status = 0;
    int Excluido = 0;  // BDEVTEXCLUIDO of an exclusion row
};

// The rows of company prEmpresa, by code.
std::map<int, TLinhaEventoFoto> FotoEventos(int prEmpresa);
// Prints the differences; returns how many rows differ.
int ImprimeDiferencas(const std::map<int, TLinhaEventoFoto>& prAntes, const std::map<int, TLinhaEventoFoto>& prDepois);
