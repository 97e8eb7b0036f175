// The event file (KRH_ESOCIAL_TARQUIVO and its documents) as the takeover of another system's
// events reads and writes it: the rows it reserves, completes, replaces and purges, with their
// values as parameters. Every row is matched on its exact company (0 included).
#pragma once

#include <string>
#include <vector>

#include "VCL/Variant.h"

namespace ArquivoEventos {

// The code (BDCODIGO) of company prEmpresa's first row (in code order) of Id prId; 0 when none.
int CodigoDoId(int prEmpresa, const std::string& prId);
// The code of company prEmpresa's row of receipt prRecibo: the first in code order, or the
// newest when prMaisNova; 0 when none.
int CodigoDoRecibo(int prEmpresa, const std::string& prRecibo, bool prMaisNova);

// Reserves code prCodigo of company prEmpresa: a bare row and a bare document row, kept when
// there already (in the caller's unit of work).
void ReservarCodigo(int prEmpresa, int prCodigo);

// Deletes company prEmpresa's rows of Id prId written by takeover prMotivo (BDMOTIVO), with
// their documents: a return read again replaces what it wrote.
void ApagarImportados(int prEmpresa, const std::string& prId, const std::string& prMotivo);
// Deletes row prCodigo of company prEmpresa with its document when takeover prMotivo wrote it to
// be sent; any other row stays.
void ApagarPendenteImportado(int prEmpresa, int prCodigo, const std::string& prMotivo);
// Deletes row prCodigo of company prEmpresa with its document.
void ApagarComDocumento(int prEmpresa, int prCodigo);

// An event another system left waiting to be sent, as its row was taken over.
struct TEventoAssumido {
    int Empresa = 0;
    int Colaborador = 0;
    int Tipo = 0;  // BDCODTIPO
    std::string Id;
};
// Deletes the taken-over rows of the event still to be sent and without a receipt.
void ApagarAssumidoAEnviar(const TEventoAssumido& prEvento);
// Gives the taken-over rows of the event their centre and type (null when prCentro and prTpcc
// are null), layout version prVersao and origin prOrigem, without receipt or linked row; the
// code of the newest of them, 0 when none.
int CompletarAssumido(const TEventoAssumido& prEvento, const Variant& prCentro, const Variant& prTpcc, int prVersao,
                      const std::string& prOrigem);

// A row takeover prMotivo wrote to be sent, still without layout version, return or
// description, that has its generation date and hour; its stored document (BDXML as stored) is
// "" when it has none or no document row.
struct TPendenteImportado {
    int Empresa = 0;
    int Codigo = 0;
    std::string Documento;
};
// Those rows, by company and code.
std::vector<TPendenteImportado> PendentesSemVersao(const std::string& prMotivo);

// Rows written without a worker (BDCODCOL null) get worker 0, as the file's keys expect.
void ColaboradorNuloParaZero();

}  // namespace ArquivoEventos
