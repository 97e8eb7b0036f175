// The complementary pension values of the worker being processed and the small utilities of
// the generators: the SQL log file, the money text of the documents, the countries query,
// the eSocial marks on form images, the automation trigger row and a control's value text.
#include <vector>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uDialogosQDR.h"
#include "Udadoscacheeventosesocial.h"
#include "uListaValoresPrevCompl.h"
#include "uevtPadraoQDR.h"
#include "uevtPadraoQDR_Interno.h"

namespace {

// A plain file name: letters, digits, "_", "-" and "."; anything else becomes "_", so that a
// name never leaves its folder.
std::string NomeArquivoSeguro(const std::string& prNome) {
    // A dot is kept only after a character other than a dot, so no name starts with one or holds
    // two in a row: "../a" becomes "_._a" and "a..b" becomes "a._b". Bytes are tested one by one,
    // so a multibyte letter leaves one "_" for each of its bytes.
    std::string wNome;
    for (const char c : prNome) {
        const bool wValido = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                             c == '-' || (c == '.' && !wNome.empty() && wNome.back() != '.');
        wNome += wValido ? c : '_';
    }
    return wNome.empty() ? "_" : wNome;
}

// Empty parts are kept so that positions hold: "3||7" gives three parts, the second empty. An
// empty text gives one empty part, never an empty vector.
std::vector<std::string> Partes(const std::string& prTexto, char prSeparador) {
    std::vector<std::string> wPartes(1);
    for (const char c : prTexto) {
        if (c == prSeparador)
            wPartes.emplace_back();
        else
            wPartes.back() += c;
    }
    return wPartes;
}

const char* const cErroAutomacao = "Erro ao gravar o disparo da automação de geração dos eventos ao eSocial ";

}  // namespace

// Every category not listed counts as having an employment link, 0 and unknown codes included, so
// a new category without one must be added here.
bool TevtPadraoQDR::CategoriaComVinculo(int prCategoria) {
    switch (prCategoria) {
        case 401:
        case 701:
        case 711:
        case 712:
        case 721:
        case 722:
        case 723:
        case 741:
        case 751:
        case 761:
        case 771:
        case 781:
        case 901:
        case 902:
        case 903:
            return false;
        default:
            return true;
    }
}

// Leaves FDAOLancPrevCompl on the first entry valid at prRef and tells whether there is one. An
// entry needs a monthly or 13th-salary value above zero; a missing end reference keeps it open,
// and nature 2 is left out.
bool TevtPadraoQDR::CarregaDAOLancPrevCompl(int prCodEmp, int prCodCol, int prRef) {
    const std::string wSQL =
        "select LAN.BDCODEMP, LAN.BDCODCOL, LAN.BDCODCADPREV, CAD.BDNATPREV, CAD.BDCNPJ,"
        " coalesce(LAN.BDVALMENSAL, 0) as BDVALMENSAL, coalesce(LAN.BDVAL13SAL, 0) as BDVAL13SAL"
        " from KRH_EMP_TLANCPREVCOMP LAN"
        " join KRH_BASE_TCADPREVCOMP CAD on CAD.BDCODCADPREV = LAN.BDCODCADPREV"
        " where LAN.BDCODEMP = " +
        IntSQL(prCodEmp) + " and LAN.BDCODCOL = " + IntSQL(prCodCol) + " and LAN.BDREFINI <= " + IntSQL(prRef) +
        " and (coalesce(LAN.BDREFFIN, 0) = 0 or LAN.BDREFFIN >= " + IntSQL(prRef) +
        ") and (coalesce(LAN.BDVALMENSAL, 0) > 0 or coalesce(LAN.BDVAL13SAL, 0) > 0)"
        " and coalesce(CAD.BDNATPREV, 0) <> 2"
        " order by LAN.BDCODEMP, LAN.BDCODCOL, LAN.BDCODCADPREV";
    if (!FDAOLancPrevCompl) FDAOLancPrevCompl = std::make_unique<TSQLMGR>(nullptr);
    // The codes and the reference are part of the text, so an equal text means the same worker and
    // reference, and the rows already loaded are used again.
    if (FDAOLancPrevCompl->GetCommandText() != wSQL) FDAOLancPrevCompl->CommandText(wSQL, eaNone, false);
    // An earlier reader may have left the dataset at its end.
    FDAOLancPrevCompl->First();
    return !FDAOLancPrevCompl->IsEmpty();
}

// Keeps one list per generator, keyed by company, worker and reference, and refills it only when
// one of the three changes.
void TevtPadraoQDR::CarregaListaValoresPrevComp(int prCodEmp, int prCodCol, int prRef) {
    const bool wNova = !FListaValoresPrevComp;
    if (wNova) FListaValoresPrevComp = std::make_unique<TListaValoresPrevCompl>(nullptr);
    TListaValoresPrevCompl& wLista = *FListaValoresPrevComp;
    // A list created just now is never compared, since its key fields have not been set here yet.
    if (!wNova && wLista.FCodigoEmpresa == prCodEmp && wLista.FCodigoColaborador == prCodCol &&
        wLista.FReferencia == prRef)
        return;
    // Cleared and re-keyed on every change, also for a worker without entries: one worker's
    // values are never left in the list for another.
    wLista.Clear();
    // The key is set before the query, so a worker without entries is also remembered and not
    // asked for again on the next call.
    wLista.FCodigoEmpresa = prCodEmp;
    wLista.FCodigoColaborador = prCodCol;
    wLista.FReferencia = prRef;
    if (!CarregaDAOLancPrevCompl(prCodEmp, prCodCol, prRef)) return;
    TSQLMGR& d = *FDAOLancPrevCompl;
    d.SearchKey("BDCODEMP;BDCODCOL", {Variant(prCodEmp), Variant(prCodCol)});
    // Stops at the first row of another company or worker; this relies on the query's order by
    // company and worker.
    while (!d.Eof() && d.FN("BDCODEMP").AsInteger() == prCodEmp && d.FN("BDCODCOL").AsInteger() == prCodCol) {
        const int wNatureza = d.FN("BDNATPREV").AsInteger();
        const Currency wMensal = d.FN("BDVALMENSAL").AsCurrency();
        const Currency w13 = d.FN("BDVAL13SAL").AsCurrency();
        // The nature chooses which pair of amounts is filled. An entry of nature 1 with 100
        // monthly and 50 for the 13th salary is added as 0, 0, 100, 50; with nature 0 it would be
        // 100, 50, 0, 0.
        if (wNatureza == 0)
            wLista.Add(0, d.FN("BDCNPJ").AsString(), wMensal, w13, 0, 0);
        else if (wNatureza == 1)
            wLista.Add(1, d.FN("BDCNPJ").AsString(), 0, 0, wMensal, w13);
        d.Next();
    }
}

// The log_sql folder is the switch: while it does not exist nothing is written, and it is not
// created here. A name such as "S-1200/5" is written as "S-1200_5.txt".
void TevtPadraoQDR::GeraLog(const std::string& prNome, const std::string& prInformacao) {
    try {
        const std::string wPasta = ContextoHost().ArquivoPrograma("log_sql");
        if (!DirectoryExists(wPasta)) return;
        GravarArquivoTexto(IncludeTrailingPathDelimiter(wPasta) + NomeArquivoSeguro(prNome) + ".txt", prInformacao);
    } catch (...) {
        // A log that cannot be written never stops a generation.
    }
}

std::string TevtPadraoQDR::GetCurrencyToStr(Currency prCurrency) {
    // The decimal point is passed explicitly, so the amounts in the documents do not depend on a
    // regional setting.
    return prCurrency.ToString(2, '.');
}

TSQLMGR* TevtPadraoQDR::getDAOPaises() {
    // The cache is asked on every call, so FDaoPaises just holds its latest answer.
    FDaoPaises = GetDadosCache()->GetDaoPaises();
    return FDaoPaises;
}

void TevtPadraoQDR::CarregaImagemCampoEsocial() {
    // A generator created without an owner has no form to mark.
    if (Owner() != nullptr) MarcaImagensESocial(Owner());
}

// Takes at least six parts separated by "|" and uses three by position: "3|12|a|b|c|7" gives plan
// 3, plan code 12 and user 7. Parts 2 to 4, counted from 0, are ignored; an empty text does
// nothing, and a short or non-numeric one raises an exception before anything is written.
void TevtPadraoQDR::GravaDadosThreadAutomacao(const std::string& prListaDeFiltrosThread) {
    if (prListaDeFiltrosThread.empty()) return;
    const std::vector<std::string> wPartes = Partes(prListaDeFiltrosThread, '|');
    int wPlano = 0, wCodigoPlano = 0, wUsuario = 0;
    if (wPartes.size() < 6 || !TryStrToInt(Trim(wPartes[0]), wPlano) || !TryStrToInt(Trim(wPartes[1]), wCodigoPlano) ||
        !TryStrToInt(Trim(wPartes[5]), wUsuario))
        throw Exception(std::string(cErroAutomacao) + "(filtro inválido: " + prListaDeFiltrosThread + ")");
    // One reading of the clock serves both columns, so BDPREVISAO is exactly 20 minutes after
    // BDINCLUSAO, also across midnight: 23:50 gives 00:10 of the next day.
    const TDateTime wAgora = Now();
    TStringList wScript;
    wScript.Add(
        "insert into TAUTOMATIZACOES (BDPROCESSO, BDSTATUS, BDINCLUSAO, BDPREVISAO, BDPLANO, BDCODIGOPLANO,"
        " BDCODEVENTO, BDUSUARIO) values (46, 0, " +
        DataHoraSQL(wAgora) + ", " + DataHoraSQL(wAgora + EncodeTime(0, 20, 0)) + ", " + IntSQL(wPlano) + ", " +
        IntSQL(wCodigoPlano) + ", 0, " + IntSQL(wUsuario) + ");");
    // A failure comes back as text, not as an exception, so it is raised here for the caller to
    // notice.
    const std::string wErro = TDAOFactory::Executa_Script(wScript, false, false, "", 0, false);
    if (!wErro.empty()) throw Exception(cErroAutomacao + wErro);
}

// A null component and an unsupported class both give an empty text, which a caller cannot tell
// from an empty control; only the unsupported class also shows a message with its class name.
std::string TevtPadraoQDR::GetValueSTRComponent(TComponent* prComponent) {
    if (prComponent == nullptr) return "";
    std::string wValor;
    if (LerValorControle(prComponent, wValor)) return wValor;
    MsgOK(prComponent->ClassName() + " não configurado TevtPadraoQDR.GetValueSTRComponent");
    return "";
}
