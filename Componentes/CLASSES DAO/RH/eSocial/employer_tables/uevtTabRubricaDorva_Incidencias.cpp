// The S-1010 generator's classification of a pay item: eSocial incidence codes (with their
// suspended forms while a process in force suspends the incidence), the nature walked up
// the dotted class, and the lookups the auditor asks.
#include "ModuloEnlace/uFormatadoresSQL.h"
#include "VCL/SysUtils.h"
#include "uevtTabRubricaDorva.h"

namespace {

std::string Texto(TDAOFactory* prDao, const char* prCampo) {
    TField* f = prDao->FindField(prCampo);
    return (f == nullptr || f->IsNull()) ? std::string() : Trim(f->AsString());
}

// A payroll code read as an integer and written back in two digits. An empty code counts as
// 0; a code that is not numeric fails, as the payroll's integer read does.
std::string CodigoDoisDigitos(TDAOFactory* prDao, const char* prCampo) {
    const std::string w = Texto(prDao, prCampo);
    if (w.empty()) return TevtTabRubricaDorva::GetCodIncidConvertidoString(0);
    int wCodigo = 0;
    if (!TryStrToInt(w, wCodigo))
        throw EConvertError("Código de incidência inválido na rubrica: " + w + " (" + prCampo + ")");
    return TevtTabRubricaDorva::GetCodIncidConvertidoString(wCodigo);
}

bool Comeca(const std::string& prTexto, const std::string& prInicio) {
    return prTexto.rfind(prInicio, 0) == 0;
}

// Walks the class up: the first class whose pay item carries a nature above 0.
int NaturezaDaClasse(TSQLMGR* prLista, std::string prClasse) {
    int wNatureza = 0;
    while (wNatureza == 0 && prClasse.find('.') != std::string::npos) {
        if (prLista->SearchKey("BDCLAVER", {Variant(prClasse)}) && !prLista->FN("BDCHAVE").IsNull() &&
            prLista->FN("BDCHAVE").AsInteger() > 0)
            wNatureza = prLista->FN("BDCHAVE").AsInteger();
        else
            prClasse = prClasse.substr(0, prClasse.rfind('.'));
    }
    return wNatureza;
}

const char* cSqlNaturezasVerbas =
    "select V.BDCODVER, V.BDDESCVER, V.BDCLAVER, N.BDCHAVE from KRH_BASE_TVERBAS V "
    "left join KRH_BASE_TRUBRICAESOCIAL_VER RV on RV.BDCODVER = V.BDCODVER "
    "left join KRH_BASE_TRUBRICAESOCIAL N on N.BDCHAVE = RV.BDCHAVE order by V.BDCODVER";

}  // namespace

std::string TevtTabRubricaDorva::GetCodIncidConvertidoString(int prCodigo) {
    return (prCodigo >= 0 && prCodigo <= 9 ? "0" : "") + IntToStr(prCodigo);
}

std::string TevtTabRubricaDorva::SqlSuspensao(const std::string& prObjetos, const std::string& prColunas,
                                              const std::string& prCondicao) {
    const std::string wRef = IntSQL(GetRefEvento());
    std::string w = "select PV.BDCODPROCESSO" + prColunas +
                    " from KRH_EMP_TPROCESSOS_VERBAS PV "
                    "join TPROCESSO_JUDADM P on P.BDCODEMP = PV.BDCODEMP and P.BDCODPROCESSO = PV.BDCODPROCESSO "
                    "join TPROCESSO_JUDADM_ITEM I on I.BDCODEMP = P.BDCODEMP and I.BDCODPROCESSO = P.BDCODPROCESSO "
                    "where PV.BDCODEMP = " +
                    IntSQL(GetCodEmpresa()) + " and PV.BDCODVERBA = " + IntSQL(StrToIntDef(FCodRubr, 0)) +
                    " and I.BDCODEVT = 2 and I.BDCODOBJ in (" + prObjetos + ") and P.BDREFINIPROCESSO <= " + wRef +
                    " and (P.BDREFFIMPROCESSO >= " + wRef + " or coalesce(P.BDREFFIMPROCESSO, 0) = 0)" + prCondicao;
    // A process being excluded no longer suspends anything.
    if (FRetEventoVincProcess) w += " and PV.BDCODPROCESSO <> " + IntSQL(FCodProcesso);
    return w;
}

bool TevtTabRubricaDorva::Suspensa(const std::string& prObjetos, const std::string& prCondicao) {
    TSQLMGRPool q;
    q->CommandText(SqlSuspensao(prObjetos, "", prCondicao), eaNone);
    return !q->IsEmpty();
}

bool TevtTabRubricaDorva::DepositoIRRF() {
    TSQLMGRPool q;
    q->CommandText(SqlSuspensao("3", ", I.BDINDDEPMONT", ""), eaNone);
    for (q->First(); !q->Eof(); q->Next())
        if (UpperCase(Trim(q->FN("BDINDDEPMONT").AsString())) == "TRUE") return true;
    return false;
}

std::string TevtTabRubricaDorva::GetCodIncCP(TDAOFactory* prDao) {
    const std::string wCodigo = CodigoDoisDigitos(prDao, "BDCODINCIDINSS");
    if (!Suspensa("1, 2")) return wCodigo;
    const std::string& c = FClaVerba;
    if (Comeca(c, "8.001.") || (Comeca(c, "8.005.") && FInssVer == 1)) return "93";
    if (Comeca(c, "4.010.") || Comeca(c, "5.010.") || (Comeca(c, "6.010.") && FInssVer == 3)) return "94";
    if ((Comeca(c, "4") || Comeca(c, "5") || Comeca(c, "6")) && c.size() == 13) return "92";
    if (Comeca(c, "0.610.") || Comeca(c, "7.070.")) return "92";
    if (wCodigo == "13") return "95";
    if (wCodigo == "14") return "96";
    if (wCodigo == "21") return "97";
    if (wCodigo == "22") return "98";
    return "91";
}

std::string TevtTabRubricaDorva::GetCodIncCPRP(TDAOFactory*) {
    if (FDadosEmpresa->BDCODNATJUR / 1000 != 1) return "";
    TSQLMGRPool q;
    q->CommandText("select first 1 BDCODINCCPRP from KRH_BASE_TVERBAS_REF where BDCODVER = " + IntSQL(FCodVerba) +
                       " order by BDREFVER desc",
                   eaNone);
    return q->IsEmpty() ? std::string() : Trim(q->FN("BDCODINCCPRP").AsString());
}

std::string TevtTabRubricaDorva::GetCodIncIRRF(TDAOFactory* prDao) {
    const std::string wCodigo = CodigoDoisDigitos(prDao, "BDCODINCIDIRRF");
    if (!Suspensa("3")) return wCodigo;
    if (wCodigo == "31" || wCodigo == "32" || wCodigo == "33" || wCodigo == "34")
        return (DepositoIRRF() ? "98" : "90") + wCodigo;
    static const char* cDiretos[] = {"41", "42", "43", "46", "47", "48", "51", "52", "53",
                                     "54", "61", "62", "63", "64", "65", "66", "67"};
    for (const char* d : cDiretos)
        if (wCodigo == d) return "90" + wCodigo;
    if (Comeca(FClaVerba, "1.001.0.") && FIrrfVer == 1) return "9014";
    if (FIrrfVer == 1) return "9011";
    if (FIrrfVer == 3) return "9012";
    if (FIrrfVer == 2) return "9013";
    return wCodigo;
}

std::string TevtTabRubricaDorva::GetCodIncFGTS(TDAOFactory* prDao) {
    const std::string wCodigo = CodigoDoisDigitos(prDao, "BDCODINCIDFGTS");
    if (FFgtsVer <= 0 || !Suspensa("4")) return wCodigo;
    if (FFgtsVer == 1 && Comeca(FClaVerba, "7.001.3.")) return "93";
    if (FFgtsVer == 3) return "92";
    return "91";
}

std::string TevtTabRubricaDorva::GetCodIncSIND(TDAOFactory*) {
    if (!GetExportarProd()) return "00";
    const std::string wCodigo = Comeca(FClaVerba, "0.004.0.1.") ? "31" : "00";
    const std::string wRef = IntSQL(GetRefEvento());
    const std::string wDecididaAte = " and " + MesDeSQL("I.BDDTPROCESSO") + " <= " + wRef;
    return Suspensa("5", wDecididaAte) ? "91" : wCodigo;
}

std::string TevtTabRubricaDorva::GetCodIncPIS(TDAOFactory* prDao) {
    return CodigoDoisDigitos(prDao, "BDCODINCIDPIS");
}

TSQLMGR* TevtTabRubricaDorva::ListaNaturezasVerbas() {
    if (!wSQLInfoNaturezaInterna) {
        wSQLInfoNaturezaInterna.reset(TSQLMGR::CreateMgr(nullptr));
        wSQLInfoNaturezaInterna->CommandText(cSqlNaturezasVerbas, eaNone);
    }
    return wSQLInfoNaturezaInterna.get();
}

TSQLMGR* TevtTabRubricaDorva::ListaNaturezas() {
    if (!wSqlRubricaEsocial) {
        wSqlRubricaEsocial.reset(TSQLMGR::CreateMgr(nullptr));
        wSqlRubricaEsocial->CommandText("select BDCHAVE, BDDESCRICAO from KRH_BASE_TRUBRICAESOCIAL", eaNone);
    }
    return wSqlRubricaEsocial.get();
}

TSQLMGR* TevtTabRubricaDorva::ListaIncidenciasIRRF() {
    if (!wSqlIncidenciaIREsocial) {
        wSqlIncidenciaIREsocial.reset(TSQLMGR::CreateMgr(nullptr));
        wSqlIncidenciaIREsocial->CommandText("select BDCODIRRF, BDDESCAUXIRRF from KRH_ESOCIAL_TINCID_IRRF", eaNone);
    }
    return wSqlIncidenciaIREsocial.get();
}

int TevtTabRubricaDorva::GetNatRubrInterno(int, const std::string& prClaVerba) {
    return NaturezaDaClasse(ListaNaturezasVerbas(), prClaVerba);
}

int TevtTabRubricaDorva::GetNatRubr(TComponent*, int prReferencia, const std::string& prClaVerba) {
    TSQLMGRPool q;
    q->SetCompentencia(prReferencia);
    q->CommandText(cSqlNaturezasVerbas, eaNone);
    return NaturezaDaClasse(q.get(), prClaVerba);
}

bool TevtTabRubricaDorva::GetInativaVer() {
    if (FVerbaInativa == FCodVerba) return FStatusInativa;
    TSQLMGRPool q;
    q->CommandText("select BDINATIVAVER from KRH_BASE_TVERBAS where BDCODVER = " + IntSQL(FCodVerba), eaNone);
    // A missing pay item or an empty flag counts as inactive.
    FStatusInativa = q->IsEmpty() || UpperCase(Trim(q->FN("BDINATIVAVER").AsString())) != "FALSE";
    FVerbaInativa = FCodVerba;
    return FStatusInativa;
}

bool TevtTabRubricaDorva::GetRubricaESocialExcluida() {
    TSQLMGR* l = ListaNaturezas();
    return l->SearchKey("BDCHAVE", {Variant(FNatRubr)}) &&
           l->FN("BDDESCRICAO").AsString().find("Excluído no eSocial Simplificado") != std::string::npos;
}

bool TevtTabRubricaDorva::GetIncidenciaIRRFExcluida() {
    TSQLMGR* l = ListaIncidenciasIRRF();
    return l->SearchKey("BDCODIRRF", {Variant(FCodIncIRRF)}) &&
           l->FN("BDDESCAUXIRRF").AsString().find("Excluído no eSocial Simplificado") != std::string::npos;
}

bool TevtTabRubricaDorva::GetNaoExisteIncidenciaIRRF() {
    return !ListaIncidenciasIRRF()->SearchKey("BDCODIRRF", {Variant(FCodIncIRRF)});
}

bool TevtTabRubricaDorva::DescricaoContem(const std::string& prSQL, const std::string& prCampo,
                                          const std::string& prTexto) {
    TSQLMGRPool q;
    q->CommandText(prSQL, eaNone);
    return !q->IsEmpty() && q->FN(prCampo).AsString().find(prTexto) != std::string::npos;
}

bool TevtTabRubricaDorva::GetIncidINSSExcluida() {
    return DescricaoContem("select BDDESCINSS from KRH_ESOCIAL_TINCID_INSS where BDCODINSS = " + QuotedStr(FCodIncCP),
                           "BDDESCINSS", "Excluído no eSocial");
}

bool TevtTabRubricaDorva::GetIncidFGTSExcluida() {
    return DescricaoContem("select BDDESCFGTS from KRH_ESOCIAL_TINCID_FGTS where BDCODFGTS = " + QuotedStr(FCodIncFGTS),
                           "BDDESCFGTS", "Excluído no eSocial");
}

bool TevtTabRubricaDorva::GetIncidIRRFExcluida() {
    return DescricaoContem("select BDDESCIRRF from KRH_ESOCIAL_TINCID_IRRF where BDCODIRRF = " + QuotedStr(FCodIncIRRF),
                           "BDDESCIRRF", "Excluído no eSocial");
}

bool TevtTabRubricaDorva::GetExisteProcesso() {
    if (!wSQLInfoProcessos || !wSQLInfoProcessos->Active()) return false;
    return !wSQLInfoProcessos->IsEmpty();
}
