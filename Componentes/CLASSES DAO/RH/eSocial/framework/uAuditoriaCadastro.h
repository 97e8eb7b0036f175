// The audit of a registration as the host's registration screen runs it when the clerk saves:
// the kind's generator (from the table of event kinds) owned by a screen of a given class,
// run through the kind's driver in audit-only mode, so that the auditor's findings are stored
// and no document is built and no event row stored.
#pragma once

#include <string>
#include <vector>

#include "QDRPackagesComponents/Uutilesocial.h"

struct TParametrosAuditoriaCadastro {
    TTipoArquivoeSocial Tipo = taesNenhum;
    int Empresa = 0;      // required
    int Colaborador = 0;  // 0: every worker of the company (worker kinds)
    // YYYYMM of the event; 0: the current month for a table kind, the worker's own for a worker kind
    int Referencia = 0;
    int Usuario = 0;  // the user the findings are recorded for
    // Class name of the registration screen that owns the generator ("TfrCadColaboradores"):
    // the auditors choose their rules by it.
    std::string ClasseTela;
};

struct TResultadoAuditoriaCadastro {
    bool Concluida = false;  // the run reached its end (with or without findings)
    std::string Falha;       // why it did not, when it did not
    // Event rows written by the run: 0 unless something broke the audit-only mode.
    int EventosGravados = 0;
    std::vector<std::string> Mensagens;  // the texts of the user's findings list, in order
};

class TAuditoriaCadastro {
public:
    // Sets the host's current company, user and month, then runs the audit. Raises Exception
    // for a kind without a generator, a missing company, a screen class that is not an
    // identifier or a month that is not YYYYMM; a failure of the run itself is reported in
    // the result.
    static TResultadoAuditoriaCadastro Executar(const TParametrosAuditoriaCadastro& prParametros);
    // A class name of the host: a letter or "_" first, then letters, digits and "_".
    static bool ClasseValida(const std::string& prClasse);
};
