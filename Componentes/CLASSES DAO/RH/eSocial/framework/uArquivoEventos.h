// The event file (KRH_ESOCIAL_TARQUIVO) as the generators ask it: its questions, with their
// values as parameters, and the conditions on it other statements compose. Code outside the
// framework asks here instead of writing its own SQL over the file.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "QDRPackagesComponents/Uutilesocial.h"
#include "VCL/Variant.h"
#include "uStatusEventoeSocial.h"

namespace ArquivoEventos {

// "not exists (select 1 from KRH_ESOCIAL_TARQUIVO VINC where VINC.BDCODEMP = A.BDCODEMP and
// VINC.BDEVENTOVINC = A.BDCODIGO and VINC.BDSTATUS in (...))": no row of a status of prStatus
// is linked to the row of alias prAlias (its rectification hides it).
std::string SemVinculadaSQL(const std::string& prAlias, const std::vector<TStatusEvento>& prStatus);

// A row's person: a third party (Terceiro > 0) or else a worker, matched each on its own column
// (a third party and a worker may share a code).
struct TPessoaEvento {
    int Colaborador = 0;
    int Terceiro = 0;
};

// Whether company prEmpresa holds a row of kind prTipo in status prStatus for the person.
bool ExisteDaPessoa(int prEmpresa, const TPessoaEvento& prPessoa, TTipoArquivoeSocial prTipo, TStatusEvento prStatus);
// Whether company prEmpresa holds a row of any kind of the person at month prRef (YYYYMM).
bool ExisteDaPessoaNoMes(int prEmpresa, const TPessoaEvento& prPessoa, int prRef);

// The stored document (BDXML as stored) of the newest row of key prChave and kind prTipo in
// status prStatus that has one; false when none.
bool DocumentoDaChave(int prEmpresa, TTipoArquivoeSocial prTipo, const std::string& prChave,
                      TStatusEvento prStatus, std::string& prDocumento);

// Rows of kind Tipo of the company: of the worker Colaborador (0: any), in one of the statuses
// (none: any), of month RefAte or before (0: any month), whose event-file columns Colunas
// (BDCODVER, BDCODCENTRO, ...) hold the values given.
struct TFiltroEvento {
    int Empresa = 0;
    TTipoArquivoeSocial Tipo{};
    int Colaborador = 0;
    std::vector<TStatusEvento> Status;
    int RefAte = 0;
    std::vector<std::pair<std::string, Variant>> Colunas;
};
// Whether a row passes the filter.
bool Existe(const TFiltroEvento& prFiltro);
// The event in force at month RefAte: the stored document (BDXML as stored) of the newest row
// that has one (the newest month, then the newest code); false when none.
bool DocumentoEmVigor(const TFiltroEvento& prFiltro, std::string& prDocumento);

}  // namespace ArquivoEventos
