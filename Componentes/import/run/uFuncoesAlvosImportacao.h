// The script functions that choose where the imported records go and drive each record: the
// target (a product form registered by class name, or a table of the database), the company
// and worker context, the field moves and the write, and the small switches of the run.
#pragma once

#include <string>
#include <vector>

class TDespachoFuncoesImportacao;
class TForm;

void RegistraFuncoesAlvosImportacao(TDespachoFuncoesImportacao& prDespacho);

// What the family keeps per import form: the current product form and the ones that were
// current before it, the script's own name and the key fields of the current product form.
struct TEstadoAlvosImportacao {
    std::string wTabelaQDR;  // the current target: a form's class name or a table
    TForm* wForm = nullptr;
    std::vector<TForm*> wListaForms;
    std::string FNomeScript;
    std::vector<std::string> FListaCamposChaveForm;
    std::vector<std::string> FListaNovosRegistros;
};
