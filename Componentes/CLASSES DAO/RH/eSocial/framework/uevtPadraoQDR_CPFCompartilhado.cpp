// The check of a CPF shared by several companies: a person who employs under several CAEPF
// registrations is one employer for eSocial, which accepts the group only when one company
// is the CPF's head office and the others are its branches, all with the same CPF. The
// check runs before the registration screen stores the CPF of a company.
#include <memory>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uDialogosQDR.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "uFragmentosSQL.h"
#include "uStatusEventoeSocial.h"
#include "uevtPadraoQDR.h"

namespace {

const std::string cFecho =
    " Será necessário definir uma das empresas como CPF \"Matriz\", e víncular os demais CAEPF's como filiais para "
    "enviar ao eSocial!";

// One call of the check: the company under test, its head office, the answer, and how the
// conflicts reach the user.
class TValidacaoCPF {
public:
    TValidacaoCPF(int prEmpresa, const std::string& prCPF, const std::string& prCAEPF,
                  TInconsistencias_QDR* prInconsistencia, TComponent* prComponent, bool prValidaExpFeitaOutEmp)
        : FEmpresa(prEmpresa),
          FCPF(prCPF),
          FCAEPF(prCAEPF),
          FInconsistencia(prInconsistencia),
          FComponent(prComponent),
          FValidaExpFeitaOutEmp(prValidaExpFeitaOutEmp) {}

    bool Executa();

private:
    bool GetIsDlg() const { return FInconsistencia == nullptr; }
    // The candidate companies (kept when their CAEPF kind is 0 to 2 and their FPAS is not 868)
    // with prFiltro appended and ordered by prOrdem.
    void SetSQL(TSQLMGR& prQuery, const std::string& prFiltro, const std::string& prOrdem) const;
    std::unique_ptr<TSQLMGR> NovaConsulta() const;
    // The first company of the CPF group that already sent its employer event is prEmpresa.
    bool GetEmpresaMesmoCAEPF_Ja_Foi_Exportada(int prEmpresa) const;
    void Valida_Matrizes_Com_O_Mesmo_CPF(TSQLMGR& prQuery);
    void Valida_Todas_Filiais_Com_CPF_Diferente_Da_Matriz();
    // A conflict: the answer becomes true and the loops stop; the text goes to the findings
    // list as an error, or to a dialog (prTextoDialogo, with its "^" marks) when there is none.
    void Conflito(const std::string& prTexto, const std::string& prTextoDialogo);
    std::string CPFDoCAEPF() const { return GetCPF_Do_CAEPF(FCAEPF); }

    int FEmpresa;
    std::string FCPF;
    std::string FCAEPF;
    TInconsistencias_QDR* FInconsistencia;
    TComponent* FComponent;
    bool FValidaExpFeitaOutEmp;
    int FReferencia = 0;
    int FMatriz = 0;
    std::vector<int> FExportadas;  // companies of the CPF already in eSocial, first one first
    bool FResultado = false;
    bool FContinua = true;
};

std::unique_ptr<TSQLMGR> TValidacaoCPF::NovaConsulta() const {
    auto wQuery = std::unique_ptr<TSQLMGR>(TSQLMGR::CreateMgr(FComponent));
    wQuery->SetCompentencia(FReferencia);
    return wQuery;
}

void TValidacaoCPF::SetSQL(TSQLMGR& prQuery, const std::string& prFiltro, const std::string& prOrdem) const {
    const std::string wRef = IntSQL(FReferencia > 0 ? FReferencia : 999999);
    std::string wSQL =
        "select Z.BDCODEMP, B.BDTIPOCAEPF, B.BDDOCAUXILIAR, B.BDDOCAUXILIARCAEPF, "
        "case when char_length(B.BDDOCAUXILIARCAEPF) = 18 and substring(B.BDDOCAUXILIARCAEPF from 4 for 1) = '.' "
        "then 'CAEPF' when char_length(B.BDDOCAUXILIARCAEPF) = 14 then 'CPF' else 'OUTROS' end as TIPO_REGISTRO, "
        "(select M.BDCODMATRIZ from TEMPRESAS M where M.BDCODEMP = Z.BDCODEMP) as BDCODMATRIZ "
        "from VW_TEMPRESAS_REF Z "
        "join TEMPRESAS B on B.BDCODEMP = Z.BDCODEMP "
        "left join KRHF_BASE_TEMPGPS G on G.BDCODEMP = Z.BDCODEMP and G.BDREFEMP = " +
        RefEmVigorSQL("KRHF_BASE_TEMPGPS", "G2", "BDREFEMP", "G2.BDCODEMP = Z.BDCODEMP", wRef) +
        " "
        "left join KRH_BASE_TFPAS_TERCEIROS F on F.BDCODFPASTERC = G.BDCODFPASTERC "
        "where coalesce(B.BDTIPOCAEPF, 0) in (0, 1, 2) and coalesce(F.BDCODFPAS, G.BDCODFPAS, 0) <> 868";
    if (!prFiltro.empty()) wSQL += " and " + prFiltro;
    if (!prOrdem.empty()) wSQL += " order by " + prOrdem;
    prQuery.CommandText(wSQL, eaNone, false);
}

bool TValidacaoCPF::GetEmpresaMesmoCAEPF_Ja_Foi_Exportada(int prEmpresa) const {
    return !FExportadas.empty() && FExportadas.front() == prEmpresa;
}

void TValidacaoCPF::Conflito(const std::string& prTexto, const std::string& prTextoDialogo) {
    FResultado = true;
    FContinua = false;
    if (GetIsDlg()) {
        MessageDlgQDR(prTextoDialogo, mtWarning, {mbOK}, 0);
        return;
    }
    FInconsistencia->SetLimiteQuantidadeInconsistencias(FInconsistencia->GetLimiteQuantidadeInconsistencias() + 1);
    FInconsistencia->Add_Erro(prTexto);
}

void TValidacaoCPF::Valida_Matrizes_Com_O_Mesmo_CPF(TSQLMGR& prQuery) {
    for (prQuery.First(); !prQuery.Eof() && FContinua; prQuery.Next()) {
        const int wOutra = prQuery.FN("BDCODEMP").AsInteger();
        const int wMatrizOutra = prQuery.FN("BDCODMATRIZ").AsInteger();
        const std::string wOutraTxt = IntToStr(wOutra);
        if (wMatrizOutra == 0) {
            if (wOutra == FMatriz) continue;  // the company's own head office
            if (FValidaExpFeitaOutEmp) {
                if (GetEmpresaMesmoCAEPF_Ja_Foi_Exportada(wOutra)) {
                    const std::string wTexto =
                        "O CPF " + CPFDoCAEPF() + " já foi exportado na empresa " + wOutraTxt + "." + cFecho;
                    Conflito(wTexto, wTexto);
                }
                continue;
            }
            Conflito(" Este CPF encontra-se cadastrado na empresa " + wOutraTxt + "." + cFecho,
                     " Este ^CPF encontra-se cadastrado na empresa " + wOutraTxt + "." + "\n" +
                         " ^Será necessário definir uma das empresas como ^CPF \"^Matriz\"," + "\n" +
                         " e víncular os demais ^CAEPF's como filiais para enviar ao e^Social!");
            continue;
        }
        // A branch of the company, the company's own head office, or a branch of it: one group.
        if (wMatrizOutra == FEmpresa || (FMatriz > 0 && wMatrizOutra == FMatriz)) continue;
        const std::string wMatrizTxt = IntToStr(wMatrizOutra);
        if (FValidaExpFeitaOutEmp) {
            if (GetEmpresaMesmoCAEPF_Ja_Foi_Exportada(wOutra)) {
                const std::string wTexto = "O CPF " + CPFDoCAEPF() + " já foi exportado na filial(" + wOutraTxt +
                                           ") da matriz (" + wMatrizTxt + ")." + cFecho;
                Conflito(wTexto, wTexto);
            }
            continue;
        }
        // Shown in the dialog too: a conflict must never block the user without a reason.
        const std::string wTexto =
            " Este CPF encontra-se cadastrado na filial(" + wOutraTxt + ") da matriz(" + wMatrizTxt + ")." + cFecho;
        Conflito(wTexto, wTexto);
    }
}

void TValidacaoCPF::Valida_Todas_Filiais_Com_CPF_Diferente_Da_Matriz() {
    auto wFiliais = NovaConsulta();
    SetSQL(*wFiliais, "Z.BDCODEMP <> " + IntSQL(FEmpresa) + " and B.BDCODMATRIZ = " + IntSQL(FEmpresa),
           "BDCODMATRIZ, BDCODEMP");
    for (wFiliais->First(); !wFiliais->Eof() && FContinua; wFiliais->Next()) {
        if (wFiliais->FN("BDDOCAUXILIAR").AsString() == FCPF) continue;
        const std::string wFilial = wFiliais->FN("BDCODEMP").AsString();
        const std::string wEmpresa = IntToStr(FEmpresa);
        Conflito(" O CPF da filial(" + wFilial + ")" + " está diferente do CPF vínculado a matriz(" + wEmpresa + ")," +
                     " para ser enviado ao eSocial toda filial precisa ter o CPF igual ao da matriz!",
                 " O ^CPF da filial(" + wFilial + ")" + " está diferente do ^CPF vínculado a matriz(" + wEmpresa +
                     ")," + " para ser enviado ao e^Social toda filial precisa ter o ^CPF igual ao da matriz!");
    }
}

bool TValidacaoCPF::Executa() {
    if (GetReplaceCaracteres(FCPF).empty()) return false;

    {
        TSQLMGRPool wContexto;
        wContexto->CommandText(
            "select cast(rdb$get_context('USER_SESSION', 'W_ANOMES') as integer) as W_ANOMES from rdb$database", eaNone,
            false);
        FReferencia = wContexto->FN("W_ANOMES").AsInteger();
        if (FReferencia <= 0) FReferencia = ContextoHost().WP_REFERENCIA;
        wContexto->CommandText("select BDCODMATRIZ from TEMPRESAS where BDCODEMP = " + IntSQL(FEmpresa), eaNone, false);
        FMatriz = wContexto->FN("BDCODMATRIZ").AsInteger();
    }
    {
        auto wExportadas = NovaConsulta();
        wExportadas->CommandTextParams(
            "select distinct E.BDCODEMP, E.BDEXPINIESOCIAL from TEMPRESAS E "
            "join KRH_ESOCIAL_TARQUIVO A on A.BDCODEMP = E.BDCODEMP and A.BDCODTIPO = ? and A.BDSTATUS = ? "
            "where upper(E.BDEXPINIESOCIAL) = 'TRUE' and E.BDDOCAUXILIAR = " +
                QuotedStr(FCPF) + " order by E.BDCODEMP",
            {Variant(static_cast<int>(taesS1000InfoEmpregador)), Variant(ValorStatus(TStatusEvento::seIntegrado))},
            eaNone);
        for (wExportadas->First(); !wExportadas->Eof(); wExportadas->Next())
            FExportadas.push_back(wExportadas->FN("BDCODEMP").AsInteger());
    }

    const std::string wFiltro = "B.BDDOCAUXILIAR = " + QuotedStr(FCPF) + " and Z.BDCODEMP <> " + IntSQL(FEmpresa);
    auto wOutras = NovaConsulta();
    SetSQL(*wOutras, wFiltro, "BDCODMATRIZ, BDCODEMP");
    auto wOutrasAninhada = NovaConsulta();
    SetSQL(*wOutrasAninhada, wFiltro, "BDCODMATRIZ, BDCODEMP");

    const std::string wEmpresa = IntToStr(FEmpresa);
    const std::string wMatriz = IntToStr(FMatriz);
    const std::string wTextoFilial =
        "O CPF da filial(" + wEmpresa + ") é diferente do CPF cadastrado na matriz(" + wMatriz + ").";
    const std::string wDialogoFilial =
        "O ^CPF da filial(" + wEmpresa + ") é diferente do ^CPF cadastrado na matriz(" + wMatriz + ").";

    if (wOutras->IsEmpty()) {
        if (FMatriz > 0)
            Conflito(wTextoFilial, wDialogoFilial);
        else
            Valida_Todas_Filiais_Com_CPF_Diferente_Da_Matriz();
        return FResultado;
    }

    if (FMatriz > 0) {
        // A branch: no other head office may hold the CPF, and its own head office must.
        const int wPrimeira = wOutras->FN("BDCODEMP").AsInteger();
        Valida_Matrizes_Com_O_Mesmo_CPF(*wOutrasAninhada);
        if (!FContinua) return FResultado;
        bool wMatrizTemCPF = false;
        for (wOutras->First(); !wOutras->Eof(); wOutras->Next())
            if (wOutras->FN("BDCODEMP").AsInteger() == FMatriz) wMatrizTemCPF = true;
        if (wMatrizTemCPF) return FResultado;
        if (GetIsDlg() || !FValidaExpFeitaOutEmp) {
            Conflito(wTextoFilial, wDialogoFilial);
        } else {
            FResultado = true;
            FContinua = false;
            if (GetEmpresaMesmoCAEPF_Ja_Foi_Exportada(wPrimeira)) {
                const std::string wTexto =
                    "O CPF " + CPFDoCAEPF() + " já foi exportado na empresa " + IntToStr(wPrimeira) + "." + cFecho;
                Conflito(wTexto, wTexto);
            }
        }
        return FResultado;
    }

    // A head office or a standalone company.
    Valida_Matrizes_Com_O_Mesmo_CPF(*wOutrasAninhada);
    if (FContinua) Valida_Todas_Filiais_Com_CPF_Diferente_Da_Matriz();
    return FResultado;
}

}  // namespace

bool TevtPadraoQDR::GetValidacao_DocAuxCPFSetadoEmMaisEmpresas(int prEmpresas, const std::string& prCPF,
                                                               const std::string& prCAEPF,
                                                               TInconsistencias_QDR* prInconsistencia,
                                                               TComponent* prComponent, bool prValidaExpFeitaOutEmp) {
    TValidacaoCPF wValidacao(prEmpresas, prCPF, prCAEPF, prInconsistencia, prComponent, prValidaExpFeitaOutEmp);
    return wValidacao.Executa();
}
