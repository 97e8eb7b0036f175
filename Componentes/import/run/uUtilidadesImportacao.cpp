// Utilities of the import form.
#include "uUtilidadesImportacao.h"

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/Uobjectdao.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "VCL/SysUtils.h"

namespace UtilidadesImportacao {

void ExecutaScripts(TStringList& prSL, bool prForce) {
    if (prSL.Count() < cLoteCopia && !prForce) return;
    if (prSL.Count() == 0) return;
    const TStringList wCopia = prSL;
    const std::string wErro = TDAOFactory::Executa_Script(wCopia, false, false, "", 0, false);
    if (!wErro.empty()) {
        wCopia.SaveToFile(ContextoHost().ArquivoPrograma("PumpDB.TXT"));
        throw Exception("Erro em PumpDB (Log em PumpDB.txt): \r" + wErro);
    }
    prSL.Clear();
}

void pDropTableOrView(const std::string& prNome, bool prEhTabela) {
    const std::string wNome = IdentificadorSQL(prNome);
    const bool wExiste = TSQLMGRPool::ExisteLinha(
        std::string("select RDB$RELATION_NAME from RDB$RELATIONS where RDB$RELATION_NAME = ? and RDB$VIEW_SOURCE is ") +
            (prEhTabela ? "null" : "not null"),
        {wNome});
    if (!wExiste) return;
    TSQLMGRPool q;
    q->CommandText(std::string(prEhTabela ? "Drop table " : "Drop view ") + wNome, eaExecute);
}

int fIncOuDecAnoMes(const std::string& prAnoMes, int prQtde, bool prAno, bool prInc) {
    const int wRef = StrToIntDef(Trim(prAnoMes), 0);
    if (wRef <= 0) return 0;
    int wMeses = (wRef / 100) * 12 + (wRef % 100 - 1);
    const int wPasso = prAno ? prQtde * 12 : prQtde;
    wMeses += prInc ? wPasso : -wPasso;
    return (wMeses / 12) * 100 + wMeses % 12 + 1;
}

std::string fAddCaracteresDireitaOUEsquerda(const std::string& prString, const std::string& prCaracter, bool prEsquerda,
                                            int prQtde, int prSohAddSeTamanhoMenorQue) {
    std::string w = Trim(prString);
    int wVezes = prSohAddSeTamanhoMenorQue <= 0 ? prQtde : prSohAddSeTamanhoMenorQue - static_cast<int>(w.size());
    std::string wAdd;
    for (int i = 0; i < wVezes; ++i) wAdd += prCaracter;
    return prEsquerda ? wAdd + w : w + wAdd;
}

std::string TiraEnter(const std::string& prStr) {
    std::string w;
    for (char c : prStr)
        if (c != '\r' && c != '\n') w += c;
    return w;
}

}  // namespace UtilidadesImportacao
