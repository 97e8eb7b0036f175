// The event file (KRH_ESOCIAL_TARQUIVO) as the host program reads it to list, count and compare
// its rows: answers over the filter of uArquivoEventos, with its values as parameters.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "uArquivoEventos.h"

namespace ArquivoEventos {

// The filter of company prEmpresa's rows, company 0 included (TFiltroEvento's Empresa 0 means any).
TFiltroEvento DaEmpresa(int prEmpresa);

// How many rows pass the filter.
int Quantos(const TFiltroEvento& prFiltro);
// How many rows of each kind (BDCODTIPO) pass the filter.
std::map<int, int> QuantosPorTipo(const TFiltroEvento& prFiltro);

// The code (BDCODIGO) of the first row, in the order prOrdem (columns of alias EVT; "": the
// engine's), that passes the filter; 0 when none.
int PrimeiroCodigo(const TFiltroEvento& prFiltro, const std::string& prOrdem);

// The columns of a row that the listings and comparisons read; a null column reads as 0 or "".
struct TLinhaEvento {
    int Empresa = 0;
    int Codigo = 0;
    int Tipo = 0;
    int Colaborador = 0;
    int Status = 0;
    int Excluido = 0;  // BDEVTEXCLUIDO: the row an exclusion excludes
    std::string Id;
    std::string Recibo;
};
// The rows that pass the filter, in the order prOrdem (columns of alias EVT; "": the engine's).
std::vector<TLinhaEvento> Linhas(const TFiltroEvento& prFiltro, const std::string& prOrdem = "");

// A row's company, code and Id with its stored document (BDXML as stored).
struct TDocumentoEvento {
    int Empresa = 0;
    int Codigo = 0;
    std::string Id;
    std::string Documento;
};
// The rows that pass the filter and have a document, with it, in the order prOrdem.
std::vector<TDocumentoEvento> DocumentosComId(const TFiltroEvento& prFiltro, const std::string& prOrdem);

}  // namespace ArquivoEventos
