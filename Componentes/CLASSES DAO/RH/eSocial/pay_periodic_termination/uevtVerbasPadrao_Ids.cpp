// Pay demonstrative ids (ideDmDev): built from a calculation row's kind and keys, made unique
// for the worker with a sequence suffix, and written back into the calculation header once the
// event is stored (queued here, with every value as a parameter).
#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "uevtVerbasPadrao.h"
#include "uevtVerbasPadrao_Interno.h"

using namespace verbas;

bool TevtVerbasPadrao::fValidaRRA(const std::string& prTipo, const std::string& prRefCalc, TDateTime prDataFolha,
                                  int prVersaoCalc) {
    if ((prTipo != "COMPFN" && prTipo != "COMPFT") || prVersaoCalc <= 0 || prDataFolha <= 0) return false;
    return StrToIntDef(prRefCalc.substr(0, 4), 0) < RefDe(prDataFolha) / 100;
}

std::string TevtVerbasPadrao::GetSeqRescisao(int prCodEmp, int prCodCol, const std::string& prDemonst,
                                             TDateTime prDataFolha, const std::string& prTipo) {
    const bool wComp = prTipo == "COMPFT" || prTipo == "COMPFN";
    std::string wSQL =
        "select R.BDCODCOL, R.BDDATAPAGRESCISAO from KRH_EMP_TRESCISAO R join KRH_EMP_TCOLCON C on C.BDCODEMP = "
        "R.BDCODEMP and C.BDCODCOL = R.BDCODCOL join KRH_EMP_TCOLCON W on W.BDCODEMP = C.BDCODEMP and W.BDCPFCOL = "
        "C.BDCPFCOL where W.BDCODEMP = ? and W.BDCODCOL = ?";
    std::vector<Variant> p = {Variant(prCodEmp), Variant(prCodCol)};
    if (!wComp) {
        wSQL += " and extract(year from R.BDDATAPAGRESCISAO) * 100 + extract(month from R.BDDATAPAGRESCISAO) = ?";
        p.emplace_back(RefDe(prDataFolha));
    }
    wSQL += " order by R.BDDATAPAGRESCISAO, R.BDCODCOL";
    TSQLMGRPool q;
    q->CommandTextParams(wSQL, p, eaNone);
    std::string w;
    int n = 0;
    for (q->First(); !q->Eof(); q->Next()) {
        ++n;
        if (q->FN("BDCODCOL").AsInteger() != prCodCol) continue;
        if (wComp || DateOf(q->FN("BDDATAPAGRESCISAO").AsDateTime()) == DateOf(prDataFolha))
            w = prDemonst + "_" + IntToStr(n);
    }
    return w;
}

std::string TevtVerbasPadrao::AddSeqDemonstrativo(int prCodEmp, int prCodCol, const std::string& prDemonst,
                                                  TTipoArquivoeSocial prTipoArq, TDateTime prDataFolha,
                                                  const std::string& prTipo, int prCodADC) {
    if (prTipoArq == taesS2299Deslig || prTipoArq == taesS2399TSVTermino ||
        (prTipoArq == taesS1210Pgtos && (prTipo == "COMPFT" || prTipo == "COMPFN") && prCodADC <= 0)) {
        const std::string w = GetSeqRescisao(prCodEmp, prCodCol, prDemonst, prDataFolha, prTipo);
        if (!w.empty()) return w;
    }
    for (int n = 1;; ++n) {
        const std::string w = prDemonst + "_" + IntToStr(n);
        TControleDemonstrativo* c = nullptr;
        if (!IdeDmDev().TryGetValue(w, c)) return w;
        if (c && c->CodigoEmpresa == prCodEmp && c->CodigoColaborador == prCodCol) return w;
    }
}

std::string TevtVerbasPadrao::GetIdeDmDev(const TChavesDemonstrativo& k, TIdAnterior& prAnt) {
    const std::string& t = k.Tipo;
    std::string wCorpo, wTabela, wColuna = "BDIDDEMONSTRATIVO";
    std::string wColunaPessoa = "BDCODCOL";  // a third party's calculation is keyed by BDCODTER
    std::string wFiltro;
    std::vector<Variant> wPar;
    bool wComTipo = true;
    enum { kOutro, kFN_FT, kComp, kTabela } wSeq = kTabela;
    auto rraCorpo = [&]() {
        const std::string s = k.CodADC > 0 ? IntToStr(k.CodADC) : Mmyy(k.RefCalc);
        const bool wRRA = fValidaRRA(t == "FCTOMINT" ? "COMPFT"
                                     : t == "FCINT"  ? "COMPFN"
                                                     : t,
                                     k.RefCalc, k.DataFolha, k.VersaoCalc) &&
                          (t == "COMPFN" || t == "COMPFT");
        if (wRRA && k.Isento) {
            wColuna = "BDIDDEMONSTRATIVO_ISENTO";
            return t + "IS_" + Yymmdd(k.DataFolha) + "_" + s;
        }
        if (wRRA) return t + "RRA_" + Yymmdd(k.DataFolha) + "_" + s;
        return t + "_" + Yymmdd(k.DataFolha) + "_" + s;
    };
    const int wOrdem = StrToIntDef(k.Ordem, 0);
    const int wRefCalc = StrToIntDef(k.RefCalc, 0);
    if (t == "FA") {
        wCorpo = "FA_" + Yymmdd(k.DataFolha) + "_" + k.CodTCA;
        wTabela = "KRHF_EMP_TFOLHAAVULSA";
        wFiltro = " and BDCODTCA = ? and BDDATAFA = ?";
        wPar = {Variant(StrToIntDef(k.CodTCA, 0)), Variant::FromDate(DateOf(k.DataFolha))};
    } else if (t == "COMPFT" || t == "FCTOMINT") {
        wCorpo = rraCorpo() + (t == "FCTOMINT" ? "_" + k.CodConvTI : "");
        wTabela = t == "FCTOMINT" ? "KRHF_EMP_TFOLTOMCOMPINT" : "KRHF_EMP_TFOLTOMCOMP";
        wFiltro = std::string(t == "FCTOMINT" ? " and BDCODCONTTI = ?" : "") +
                  " and BDORDEM = ? and BDREFTOMADOR = ? and BDREFFC = ?";
        if (t == "FCTOMINT") wPar.emplace_back(StrToIntDef(k.CodConvTI, 0));
        wPar.insert(wPar.end(), {Variant(wOrdem), Variant(wRefCalc), Variant(StrToIntDef(k.RefFC, 0))});
        wSeq = kComp;
    } else if (t == "COMPFN" || t == "FCINT") {
        wCorpo = rraCorpo() + (t == "FCINT" ? "_" + k.CodConvTI : "");
        wTabela = t == "FCINT" ? "KRHF_EMP_TFOLHACOMPINT" : "KRHF_EMP_TFOLHACOMP";
        wFiltro = std::string(t == "FCINT" ? " and BDCODCONTTI = ?" : "") + " and BDREFFN = ? and BDREFFC = ?";
        if (t == "FCINT") wPar.emplace_back(StrToIntDef(k.CodConvTI, 0));
        wPar.insert(wPar.end(), {Variant(wRefCalc), Variant(StrToIntDef(k.RefFC, 0))});
        wSeq = kComp;
    } else if (t == "FN" && k.DataServ > 0) {
        wCorpo = "TER_" + Yymmdd(k.DataServ) + "_" + k.CodServ;
        wTabela = "KRHF_BASE_CALC_TERC";
        wColunaPessoa = "BDCODTER";
        wFiltro = " and BDCODSERV = ?";
        wPar = {Variant(StrToIntDef(k.CodServ, 0))};
        wSeq = kFN_FT;
    } else if (t == "FN") {
        wCorpo = "FN_" + Yymm(k.RefDem);
        wTabela = "KRHF_EMP_TFOLHANORMAL";
        wFiltro = " and BDREFFN = ?";
        wPar = {Variant(StrToIntDef(k.RefDem, 0))};
        wSeq = kFN_FT;
    } else if (t == "FT") {
        wCorpo = "FT_" + Yymm(k.RefDem);
        wTabela = "KRHF_EMP_TFOLHATOMADOR";
        wFiltro = " and BDORDEM = ? and BDREFTOMADOR = ?";
        wPar = {Variant(wOrdem), Variant(StrToIntDef(k.RefDem, 0))};
        wSeq = kFN_FT;
    } else if (t == "FAD") {
        wCorpo = "FAD_" + Yymmdd(k.DataAdto);
        wTabela = "KRHF_EMP_TADSAL";
        wFiltro = " and BDDATAAD = ?";
        wPar = {Variant::FromDate(DateOf(k.DataAdto))};
        wComTipo = false;
    } else if (t == "FAD13" || t == "F13") {
        wCorpo = t + "_" + Yymm(k.RefDem);
        wTabela = t == "FAD13" ? "KRHF_EMP_TA13SAL" : "KRHF_EMP_T13SAL";
        wFiltro = t == "FAD13" ? " and BDREFA13 = ?" : " and BDREF13 = ?";
        wPar = {Variant(StrToIntDef(k.RefDem, 0))};
        wComTipo = false;
    } else if (t == "FC13") {
        wCorpo = "FC13_" + Yymm(k.RefDem);
        wTabela = "KRHF_EMP_TC13SAL";
        wFiltro = " and BDREF13 = ? and BDREFC13 = ?";
        wPar = {Variant(StrToIntDef(k.Ref13, 0)), Variant(StrToIntDef(k.RefDem, 0))};
        wComTipo = false;
    } else if (t == "FNINT") {
        wCorpo = "FNINT_" + Yymmdd(k.DataIniServTI) + "_" + k.CodConvTI;
        wTabela = "KRHF_EMP_TFOLHAINT";
        wFiltro = " and BDREFFN = ? and BDCODCONTTI = ?";
        wPar = {Variant(StrToIntDef(k.RefDem, 0)), Variant(StrToIntDef(k.CodConvTI, 0))};
    } else if (t == "FTINT" || t == "FTOMINT") {
        wCorpo = "FTINT_" + Yymmdd(k.DataIniServTI) + "_" + k.CodConvTI + "_" + k.Ordem;
        wTabela = "KRHF_EMP_TFOLHATOMINT";
        wFiltro = " and BDREFTOMADOR = ? and BDORDEM = ? and BDCODCONTTI = ?";
        wPar = {Variant(StrToIntDef(k.RefDem, 0)), Variant(wOrdem), Variant(StrToIntDef(k.CodConvTI, 0))};
    } else if (t == "ABONFE" || t == "FER") {
        wCorpo = t == "ABONFE" ? "ABONFE_" + Yymm(k.RefDem) : "FER_" + Yymmdd(k.IniPerAquis) + "_" + k.CodFe;
        wTabela = "KRH_EMP_TFERIAS";
        wFiltro = " and BDINIPERAQUISFE = ? and BDCODFE = ?";
        wPar = {Variant::FromDate(DateOf(k.IniPerAquis)), Variant(StrToIntDef(k.CodFe, 0))};
        wComTipo = false;
    } else {
        wSeq = kOutro;
        std::string s = k.CompDem + t + "_";
        if (k.DataServ > 0)
            s += fSohNumeros(Yymmdd(k.DataServ));
        else
            s += Yymm(k.RefDem);
        if (StrToIntDef(k.CodServ, 0) > 0) s += "_" + k.CodServ;
        return s;
    }
    // Prefix.
    const bool wInt = t == "FNINT" || t == "FTINT" || t == "FTOMINT";
    if (FTipoArquivoeSocial == taesS2299Deslig || (FTipoArquivoeSocial == taesS2399TSVTermino && !wInt)) {
        wCorpo = "R" + wCorpo;
    } else if (FTipoArquivoeSocial == taesS1210Pgtos && !k.CompDem.empty()) {
        wCorpo = k.CompDem + wCorpo;
    } else if (wInt && k.DataIniServTI > 0 && k.RefDem.size() >= 6) {
        const TDateTime wPrimeiro =
            EncodeDate(StrToIntDef(k.RefDem.substr(0, 4), 1900), StrToIntDef(k.RefDem.substr(4, 2), 1), 1);
        if (GetDataEvento() < k.DataIniServTI && DateOf(GetDataEvento()) == wPrimeiro) {
            FDataEvento = k.DataIniServTI;
            if (FDataEventoDemonstrativos < k.DataIniServTI) FDataEventoDemonstrativos = k.DataIniServTI;
        }
    }
    std::string wId;
    if (wSeq == kFN_FT)
        wId = AddSeqDemonstrativo(k.CodEmp, k.CodCol, wCorpo, FTipoArquivoeSocial, k.DataFolha, "", 0);
    else if (wSeq == kComp)
        wId = AddSeqDemonstrativo(k.CodEmp, k.CodCol, wCorpo, FTipoArquivoeSocial, k.DataFolha, t, k.CodADC);
    else
        wId = AddSeqDemonstrativo(k.CodEmp, k.CodCol, wCorpo, taesNenhum, 0, "", 0);
    // Write-back of the id into the calculation header, when it changed.
    bool wMudou = wId != prAnt.Id;
    if (t == "COMPFT" || t == "FCTOMINT") wMudou = wMudou || wRefCalc != prAnt.RefFN || wOrdem != prAnt.Ordem;
    if (t == "COMPFN" || t == "FCINT") wMudou = wMudou || wRefCalc != prAnt.RefFN;
    if (t == "FT") wMudou = wMudou || wOrdem != prAnt.Ordem;
    // A third party's calculation takes the id of its remuneration event, which its payment reads.
    if (wMudou && (wTabela != "KRHF_BASE_CALC_TERC" || FTipoArquivoeSocial == taesS1200Remun)) {
        std::vector<Variant> p = {Variant(wId)};
        std::string wSQL = "update " + wTabela + " set " + wColuna + " = ?";
        if (wComTipo) {
            wSQL += ", BDTIPOEVT = ?";
            p.emplace_back(static_cast<int>(FTipoArquivoeSocial));
        }
        wSQL += " where BDCODEMP = ? and " + wColunaPessoa + " = ?" + wFiltro;
        p.emplace_back(k.CodEmp);
        p.emplace_back(k.CodCol);
        p.insert(p.end(), wPar.begin(), wPar.end());
        FScriptIds.Add(wSQL, p);
    }
    if (wMudou) {
        prAnt.Id = wId;
        if (t == "COMPFT" || t == "FCTOMINT") {
            prAnt.RefFN = wRefCalc;
            prAnt.Ordem = wOrdem;
        } else if (t == "COMPFN" || t == "FCINT") {
            prAnt.RefFN = wRefCalc;
        } else if (t == "FT") {
            prAnt.Ordem = wOrdem;
        }
    }
    return wId;
}
