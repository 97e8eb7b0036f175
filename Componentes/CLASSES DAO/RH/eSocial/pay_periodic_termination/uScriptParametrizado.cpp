// Execution of the gathered write statements of a pay-item event.
#include "uScriptParametrizado.h"

#include "QDRPackagesComponents/Usqldbmgr.h"

void TScriptParametrizado::Executar() const {
    if (FComandos.empty()) return;
    TSQLMGRPool q;
    for (const TComandoParametrizado& c : FComandos) q->CommandTextParams(c.SQL, c.Parametros, eaExecute);
}
