// Pay demonstrative ids (ideDmDev): built from a calculation row's kind and keys, made unique
// for the worker with a sequence suffix, and written back into the calculation header once the
// event is stored (queued here, with every value as a parameter).
#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "uevtVerbasPadrao.h"
#include "uevtVerbasPadrao_Interno.h"

using namespace verbas;

// The calculation counts as RRA when its year is before the payment's: reference 202211 paid in
// January 2023 compares 2022 with 2023 and passes, while 202301 paid in December 2023 does not.
// Other kinds, a version of 0 or less, and a missing date are refused first.
bool TevtVerbasPadrao::fValidaRRA(const std::string& prTipo, const std::string& prRefCalc, TDateTime prDataFolha,
                                  int prVersaoCalc) {
    if ((prTipo != "COMPFN" && prTipo != "COMPFT") || prVersaoCalc <= 0 || prDataFolha <= 0) return false;
    return StrToIntDef(prRefCalc.substr(0, 4), 0) < RefDe(prDataFolha) / 100;
}

// The sequence is the termination's position among those of the same person in the company: W is
// the worker asked for and C any registration with the same CPF. If registrations 12 and 40 were
// paid on 5 and 20 March, 40 gets "_2". The result is empty when nothing matches, and the caller
// then numbers the id itself.
std::string TevtVerbasPadrao::GetSeqRescisao(int prCodEmp, int prCodCol, const std::string& prDemonst,
                                             TDateTime prDataFolha, const std::string& prTipo) {
    const bool wComp = prTipo == "COMPFT" || prTipo == "COMPFN";
    std::string wSQL =
        "select R.BDCODCOL, R.BDDATAPAGRESCISAO from KRH_EMP_TRESCISAO R join KRH_EMP_TCOLCON C on C.BDCODEMP = "
        "R.BDCODEMP and C.BDCODCOL = R.BDCODCOL join KRH_EMP_TCOLCON W on W.BDCODEMP = C.BDCODEMP and W.BDCPFCOL = "
        "C.BDCPFCOL where W.BDCODEMP = ? and W.BDCODCOL = ?";
    std::vector<Variant> p = {Variant(prCodEmp), Variant(prCodCol)};
    // Outside the complements, only terminations paid in the payment's month are counted, so the
    // numbering starts again each month.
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
        // Counting comes before the worker test, because the other registrations' terminations
        // must take up a position too.
        ++n;
        if (q->FN("BDCODCOL").AsInteger() != prCodCol) continue;
        if (wComp || DateOf(q->FN("BDDATAPAGRESCISAO").AsDateTime()) == DateOf(prDataFolha))
            w = prDemonst + "_" + IntToStr(n);
    }
    return w;
}

// Does not register the id it returns; until it is entered in IdeDmDev, the same free id can be
// given again.
std::string TevtVerbasPadrao::AddSeqDemonstrativo(int prCodEmp, int prCodCol, const std::string& prDemonst,
                                                  TTipoArquivoeSocial prTipoArq, TDateTime prDataFolha,
                                                  const std::string& prTipo, int prCodADC) {
    if (prTipoArq == taesS2299Deslig || prTipoArq == taesS2399TSVTermino ||
        (prTipoArq == taesS1210Pgtos && (prTipo == "COMPFT" || prTipo == "COMPFN") && prCodADC <= 0)) {
        const std::string w = GetSeqRescisao(prCodEmp, prCodCol, prDemonst, prDataFolha, prTipo);
        if (!w.empty()) return w;
    }
    // A free id is taken, and one already held by this same worker is reused; one held by somebody
    // else, or with no holder object, moves on to the next number. If "_1" belongs to another
    // worker, "_2" is tried.
    for (int n = 1;; ++n) {
        const std::string w = prDemonst + "_" + IntToStr(n);
        TControleDemonstrativo* c = nullptr;
        if (!IdeDmDev().TryGetValue(w, c)) return w;
        if (c && c->CodigoEmpresa == prCodEmp && c->CodigoColaborador == prCodCol) return w;
    }
}

// Where a kind's id goes: its text before the sequence, the header it is written back into
// (table, id column, person column, the header's own keys as a filter and its values), whether
// the header stores the event kind, and how the sequence is given.
struct TevtVerbasPadrao::TDestinoId {
    // kFN_FT passes the payment date but no kind, kComp also passes the kind and agreement code,
    // and kTabela passes neither date nor event type, which skips the termination search. kOutro
    // means that the body is already the whole id.
    enum TSeq { kOutro, kFN_FT, kComp, kTabela };
    std::string Corpo, Tabela, Coluna = "BDIDDEMONSTRATIVO";
    std::string ColunaPessoa = "BDCODCOL";  // a third party's calculation is keyed by BDCODTER
    // Each filter starts with " and", and its placeholders must stand in the same order as the
    // values in Par.
    std::string Filtro;
    std::vector<Variant> Par;
    bool ComTipo = true;
    TSeq Seq = kTabela;
};

// Besides returning the text, this may redirect prColuna, so DestinoDoId passes its Coluna
// directly. The agreement code closes the text when there is one, otherwise the calculation month
// does.
std::string TevtVerbasPadrao::CorpoComplementar(const TChavesDemonstrativo& k, std::string& prColuna) {
    const std::string& t = k.Tipo;
    const std::string s = k.CodADC > 0 ? IntToStr(k.CodADC) : Mmyy(k.RefCalc);
    const bool wRRA = fValidaRRA(t == "FCTOMINT" ? "COMPFT"
                                 : t == "FCINT"  ? "COMPFN"
                                                 : t,
                                 k.RefCalc, k.DataFolha, k.VersaoCalc) &&
                      (t == "COMPFN" || t == "COMPFT");
    // The exempt part has its own column, so writing its id does not overwrite the taxable part's
    // id in the same header row.
    if (wRRA && k.Isento) {
        prColuna = "BDIDDEMONSTRATIVO_ISENTO";
        return t + "IS_" + Yymmdd(k.DataFolha) + "_" + s;
    }
    if (wRRA) return t + "RRA_" + Yymmdd(k.DataFolha) + "_" + s;
    return t + "_" + Yymmdd(k.DataFolha) + "_" + s;
}

TevtVerbasPadrao::TDestinoId TevtVerbasPadrao::DestinoDoId(const TChavesDemonstrativo& k) {
    const std::string& t = k.Tipo;
    TDestinoId w;
    // Keys arrive as text; one that is empty or not a number becomes 0 in the filter.
    const int wOrdem = StrToIntDef(k.Ordem, 0);
    const int wRefCalc = StrToIntDef(k.RefCalc, 0);
    if (t == "FA") {
        w.Corpo = "FA_" + Yymmdd(k.DataFolha) + "_" + k.CodTCA;
        w.Tabela = "KRHF_EMP_TFOLHAAVULSA";
        w.Filtro = " and BDCODTCA = ? and BDDATAFA = ?";
        w.Par = {Variant(StrToIntDef(k.CodTCA, 0)), Variant::FromDate(DateOf(k.DataFolha))};
    } else if (t == "COMPFT" || t == "FCTOMINT") {
        w.Corpo = CorpoComplementar(k, w.Coluna) + (t == "FCTOMINT" ? "_" + k.CodConvTI : "");
        w.Tabela = t == "FCTOMINT" ? "KRHF_EMP_TFOLTOMCOMPINT" : "KRHF_EMP_TFOLTOMCOMP";
        w.Filtro = std::string(t == "FCTOMINT" ? " and BDCODCONTTI = ?" : "") +
                   " and BDORDEM = ? and BDREFTOMADOR = ? and BDREFFC = ?";
        // The contract code goes in first because its condition is placed first in the filter.
        if (t == "FCTOMINT") w.Par.emplace_back(StrToIntDef(k.CodConvTI, 0));
        w.Par.insert(w.Par.end(), {Variant(wOrdem), Variant(wRefCalc), Variant(StrToIntDef(k.RefFC, 0))});
        w.Seq = TDestinoId::kComp;
    } else if (t == "COMPFN" || t == "FCINT") {
        w.Corpo = CorpoComplementar(k, w.Coluna) + (t == "FCINT" ? "_" + k.CodConvTI : "");
        w.Tabela = t == "FCINT" ? "KRHF_EMP_TFOLHACOMPINT" : "KRHF_EMP_TFOLHACOMP";
        w.Filtro = std::string(t == "FCINT" ? " and BDCODCONTTI = ?" : "") + " and BDREFFN = ? and BDREFFC = ?";
        if (t == "FCINT") w.Par.emplace_back(StrToIntDef(k.CodConvTI, 0));
        w.Par.insert(w.Par.end(), {Variant(wRefCalc), Variant(StrToIntDef(k.RefFC, 0))});
        w.Seq = TDestinoId::kComp;
    } else if (t == "FN" && k.DataServ > 0) {
        // This case has to be tested before the plain FN one, since a service date is all that
        // tells them apart.
        w.Corpo = "TER_" + Yymmdd(k.DataServ) + "_" + k.CodServ;
        w.Tabela = "KRHF_BASE_CALC_TERC";
        w.ColunaPessoa = "BDCODTER";
        w.Filtro = " and BDCODSERV = ?";
        w.Par = {Variant(StrToIntDef(k.CodServ, 0))};
        w.Seq = TDestinoId::kFN_FT;
    } else if (t == "FN") {
        w.Corpo = "FN_" + Yymm(k.RefDem);
        w.Tabela = "KRHF_EMP_TFOLHANORMAL";
        w.Filtro = " and BDREFFN = ?";
        w.Par = {Variant(StrToIntDef(k.RefDem, 0))};
        w.Seq = TDestinoId::kFN_FT;
    } else if (t == "FT") {
        w.Corpo = "FT_" + Yymm(k.RefDem);
        w.Tabela = "KRHF_EMP_TFOLHATOMADOR";
        w.Filtro = " and BDORDEM = ? and BDREFTOMADOR = ?";
        w.Par = {Variant(wOrdem), Variant(StrToIntDef(k.RefDem, 0))};
        w.Seq = TDestinoId::kFN_FT;
    } else if (t == "FAD") {
        w.Corpo = "FAD_" + Yymmdd(k.DataAdto);
        w.Tabela = "KRHF_EMP_TADSAL";
        w.Filtro = " and BDDATAAD = ?";
        w.Par = {Variant::FromDate(DateOf(k.DataAdto))};
        w.ComTipo = false;
    } else if (t == "FAD13" || t == "F13") {
        w.Corpo = t + "_" + Yymm(k.RefDem);
        w.Tabela = t == "FAD13" ? "KRHF_EMP_TA13SAL" : "KRHF_EMP_T13SAL";
        w.Filtro = t == "FAD13" ? " and BDREFA13 = ?" : " and BDREF13 = ?";
        w.Par = {Variant(StrToIntDef(k.RefDem, 0))};
        w.ComTipo = false;
    } else if (t == "FC13") {
        w.Corpo = "FC13_" + Yymm(k.RefDem);
        w.Tabela = "KRHF_EMP_TC13SAL";
        w.Filtro = " and BDREF13 = ? and BDREFC13 = ?";
        // The two references are different keys: Ref13 is the 13th salary being complemented,
        // RefDem the complement's own month.
        w.Par = {Variant(StrToIntDef(k.Ref13, 0)), Variant(StrToIntDef(k.RefDem, 0))};
        w.ComTipo = false;
    } else if (t == "FNINT") {
        w.Corpo = "FNINT_" + Yymmdd(k.DataIniServTI) + "_" + k.CodConvTI;
        w.Tabela = "KRHF_EMP_TFOLHAINT";
        w.Filtro = " and BDREFFN = ? and BDCODCONTTI = ?";
        w.Par = {Variant(StrToIntDef(k.RefDem, 0)), Variant(StrToIntDef(k.CodConvTI, 0))};
    } else if (t == "FTINT" || t == "FTOMINT") {
        w.Corpo = "FTINT_" + Yymmdd(k.DataIniServTI) + "_" + k.CodConvTI + "_" + k.Ordem;
        w.Tabela = "KRHF_EMP_TFOLHATOMINT";
        w.Filtro = " and BDREFTOMADOR = ? and BDORDEM = ? and BDCODCONTTI = ?";
        w.Par = {Variant(StrToIntDef(k.RefDem, 0)), Variant(wOrdem), Variant(StrToIntDef(k.CodConvTI, 0))};
    } else if (t == "ABONFE" || t == "FER") {
        w.Corpo = t == "ABONFE" ? "ABONFE_" + Yymm(k.RefDem) : "FER_" + Yymmdd(k.IniPerAquis) + "_" + k.CodFe;
        w.Tabela = "KRH_EMP_TFERIAS";
        w.Filtro = " and BDINIPERAQUISFE = ? and BDCODFE = ?";
        w.Par = {Variant::FromDate(DateOf(k.IniPerAquis)), Variant(StrToIntDef(k.CodFe, 0))};
        w.ComTipo = false;
    } else {
        // Any other kind: the whole id, with no header to write it into.
        w.Seq = TDestinoId::kOutro;
        w.Corpo = k.CompDem + t + "_";
        if (k.DataServ > 0)
            w.Corpo += fSohNumeros(Yymmdd(k.DataServ));
        else
            w.Corpo += Yymm(k.RefDem);
        if (StrToIntDef(k.CodServ, 0) > 0) w.Corpo += "_" + k.CodServ;
    }
    return w;
}

// Must run before the sequence is added, because uniqueness is checked on the complete text,
// prefix included.
void TevtVerbasPadrao::PrefixoDoId(const TChavesDemonstrativo& k, std::string& prCorpo) {
    const std::string& t = k.Tipo;
    const bool wInt = t == "FNINT" || t == "FTINT" || t == "FTOMINT";
    if (FTipoArquivoeSocial == taesS2299Deslig || (FTipoArquivoeSocial == taesS2399TSVTermino && !wInt)) {
        prCorpo = "R" + prCorpo;
    } else if (FTipoArquivoeSocial == taesS1210Pgtos && !k.CompDem.empty()) {
        prCorpo = k.CompDem + prCorpo;
    } else if (wInt && k.DataIniServTI > 0 && k.RefDem.size() >= 6) {
        // An intermittent call that starts after the first day moves the event date to it.
        const TDateTime wPrimeiro =
            EncodeDate(StrToIntDef(k.RefDem.substr(0, 4), 1900), StrToIntDef(k.RefDem.substr(4, 2), 1), 1);
        // With reference 202303, an event dated 1 March and a start on 10 March, the event date
        // becomes 10 March. After that it is no longer the first day, so a later start in the same
        // month does not move it again.
        if (GetDataEvento() < k.DataIniServTI && DateOf(GetDataEvento()) == wPrimeiro) {
            FDataEvento = k.DataIniServTI;
            if (FDataEventoDemonstrativos < k.DataIniServTI) FDataEventoDemonstrativos = k.DataIniServTI;
        }
    }
}

// prAnt carries the last id and keys from one call to the next, so the caller must keep the same
// object while it walks through the rows.
std::string TevtVerbasPadrao::GetIdeDmDev(const TChavesDemonstrativo& k, TIdAnterior& prAnt) {
    const std::string& t = k.Tipo;
    TDestinoId w = DestinoDoId(k);
    // Leaves before the prefix, the sequence and the write-back, as this kind has no table to
    // update.
    if (w.Seq == TDestinoId::kOutro) return w.Corpo;
    PrefixoDoId(k, w.Corpo);
    std::string wId;
    if (w.Seq == TDestinoId::kFN_FT)
        wId = AddSeqDemonstrativo(k.CodEmp, k.CodCol, w.Corpo, FTipoArquivoeSocial, k.DataFolha, "", 0);
    else if (w.Seq == TDestinoId::kComp)
        wId = AddSeqDemonstrativo(k.CodEmp, k.CodCol, w.Corpo, FTipoArquivoeSocial, k.DataFolha, t, k.CodADC);
    else
        wId = AddSeqDemonstrativo(k.CodEmp, k.CodCol, w.Corpo, taesNenhum, 0, "", 0);
    // Write-back of the id into the calculation header, when it changed.
    const int wOrdem = StrToIntDef(k.Ordem, 0);
    const int wRefCalc = StrToIntDef(k.RefCalc, 0);
    bool wMudou = wId != prAnt.Id;
    // The same id can cover several header rows. Two FT rows with orders 1 and 2 share an id but
    // need an update each, so a changed key counts as a change too.
    if (t == "COMPFT" || t == "FCTOMINT") wMudou = wMudou || wRefCalc != prAnt.RefFN || wOrdem != prAnt.Ordem;
    if (t == "COMPFN" || t == "FCINT") wMudou = wMudou || wRefCalc != prAnt.RefFN;
    if (t == "FT") wMudou = wMudou || wOrdem != prAnt.Ordem;
    if (!wMudou) return wId;
    // A third party's calculation takes the id of its remuneration event, which its payment reads.
    if (w.Tabela != "KRHF_BASE_CALC_TERC" || FTipoArquivoeSocial == taesS1200Remun) {
        // The values follow the statement's placeholders: id, event type if stored, company,
        // person, then the header's own keys.
        std::vector<Variant> p = {Variant(wId)};
        std::string wSQL = "update " + w.Tabela + " set " + w.Coluna + " = ?";
        if (w.ComTipo) {
            wSQL += ", BDTIPOEVT = ?";
            p.emplace_back(static_cast<int>(FTipoArquivoeSocial));
        }
        wSQL += " where BDCODEMP = ? and " + w.ColunaPessoa + " = ?" + w.Filtro;
        p.emplace_back(k.CodEmp);
        p.emplace_back(k.CodCol);
        p.insert(p.end(), w.Par.begin(), w.Par.end());
        FScriptIds.Add(wSQL, p);
    }
    // Remembered even when the update was skipped for a third party, so the comparison on the next
    // row still holds.
    prAnt.Id = wId;
    if (t == "COMPFT" || t == "FCTOMINT") {
        prAnt.RefFN = wRefCalc;
        prAnt.Ordem = wOrdem;
    } else if (t == "COMPFN" || t == "FCINT") {
        prAnt.RefFN = wRefCalc;
    } else if (t == "FT") {
        prAnt.Ordem = wOrdem;
    }
    return wId;
}
