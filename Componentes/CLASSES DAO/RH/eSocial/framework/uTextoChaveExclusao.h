// The key text of an entry of the event-archive batch: the ";"-separated fields the exclusion
// generators write and the archive writer reads. One format for both sides:
//   company ; [kind's codes ;] reference ; rest
// where the kind's codes are, by kind: S-1005 and S-1020 centre and centre type; S-1010 pay
// item; S-1030 and S-1040 job plan and job; S-1050 schedule; S-1070 process; every worker or
// periodic kind but S-1250, S-1260 and S-1280 the worker; the other kinds nothing. In exclusion
// mode the rest is the code of the excluded row (0: not linked).
#pragma once

#include <string>
#include <vector>

#include "QDRPackagesComponents/Uutilesocial.h"

struct TTextoChaveExclusao {
    int Empresa = 0;
    std::vector<int> Codigos;  // the kind's codes, in the order above
    int Referencia = 0;
    int Resto = 0;

    // How many codes of its own the kind's text carries (0, 1 or 2).
    static int QuantidadeCodigos(TTipoArquivoeSocial prTipo);
    // The text of an exclusion entry: the worker is the kind's only code (none for S-1250,
    // S-1260, S-1280).
    static std::string Exclusao(TTipoArquivoeSocial prTipo, int prEmpresa, int prColaborador, int prReferencia,
                                int prExcluido);
    // Reads a text; raises Exception naming the field when a field is not a whole number or
    // when the text has more fields than the kind's. A missing field counts as 0.
    static TTextoChaveExclusao Ler(TTipoArquivoeSocial prTipo, const std::string& prTexto);

    // The worker of a kind whose only code is the worker (0 otherwise).
    int Colaborador(TTipoArquivoeSocial prTipo) const;
};
