// The demo's import from another system: the sample layout package of the fictional "Folha
// Alfa" (Host/amostras/importacao) run into company 2, as "dorva importar" runs it.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "uComandos.h"
#include "uPacoteScripts.h"
#include "ufrImportacaoConcorrentes.h"

namespace fs = std::filesystem;

namespace {

std::string PastaAmostras() {
    const char* w = std::getenv("DORVA_AMOSTRAS_DIR");
    return (w && *w) ? w : DORVA_AMOSTRAS_DIR;
}

int Contagem(const std::string& prSQL) {
    TSQLMGRPool q;
    q->CommandText(prSQL, eaNone);
    return q->FieldByName("N").AsInteger();
}

}  // namespace

std::vector<std::string> DemoImportacao(int prEmpresa, const std::string& prPasta) {
    const fs::path wAmostras = PastaAmostras();
    if (!fs::is_directory(wAmostras / "SCRIPTS"))
        return {"Importação de exemplo: pacote de amostra não encontrado em " + wAmostras.string()};
    TStringList s;
    s.Add("insert into TEMPRESAS (BDCODEMP, BDCODMATRIZ, BDCNPJEMP) values (" + IntSQL(prEmpresa) +
          ", 0, '11.444.777/0001-61');");
    s.Add("insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDAPEEMP) values (" + IntSQL(prEmpresa) +
          ", 201801, 'Confeitaria Alfa Ltda', 'Alfa');");
    s.Add("insert into TEMPIMP (BDCODORI, BDMATORI, BDDESTINO, EDNOMEMP) values ('1', '0', " + IntSQL(prEmpresa) +
          ", 'Confeitaria Alfa');");
    s.Add("update or insert into TPARGERIMPCONC (BDCODIGO) values (1) matching (BDCODIGO);");
    s.Add(
        "update or insert into KRH_BASE_TMENSAGENS (BDCODMEN, BDDESCMEN) values (1, 'Feliz aniversário!') matching "
        "(BDCODMEN);");
    TDAOFactory::Executa_Script_ImportacaoConcorrentes(s);
    const std::string wPrograma = ContextoHost().PastaPrograma();
    fs::create_directories(wPrograma);
    PacoteScripts::Criar((wAmostras / "SCRIPTS").string(), wPrograma + "SCRIPTS.PAK", "SCRIPTS");
    PacoteScripts::Desempacotar(wPrograma + "SCRIPTS.PAK", wPrograma);
    const std::string wOrigem = prPasta + "origem-importacao/";
    fs::remove_all(wOrigem);
    fs::copy(wAmostras / "origem", wOrigem, fs::copy_options::recursive);

    TfrImportacaoConcorrentes f(nullptr, false);
    f.RaizOrigem = wOrigem;
    f.cbTipoImportacao->SetItemIndex(0);
    f.cbTipoImportacaoChange();
    f.ckSelectAllEmp->SetChecked(true);
    f.ckSelectAllEmpClick();
    if (!f.btOKClick()) return {"Importação de exemplo (Folha Alfa) falhou: " + f.ErroExecucao()};
    const std::string e = IntSQL(prEmpresa);
    std::string wScripts;
    for (const auto& n : f.ScriptsExecutados()) wScripts += (wScripts.empty() ? "" : ", ") + n;
    return {
        "Layout " + f.cbLayout->Items()[f.cbLayout->ItemIndex()] + " na empresa " + e + " (registro de importação " +
            std::to_string(f.CodigoLog()) + "): " + wScripts,
        std::to_string(Contagem("select count(*) N from KRH_EMP_TCOLCON where BDCODEMP = " + e)) +
            " colaborador(es), " +
            std::to_string(Contagem("select count(*) N from KRH_EMP_TDEP where BDCODEMP = " + e)) + " dependente(s), " +
            std::to_string(Contagem("select count(*) N from KRH_BASE_TVERBAS where BDCODVER between 9001 and 9003")) +
            " verba(s) importados"};
}
