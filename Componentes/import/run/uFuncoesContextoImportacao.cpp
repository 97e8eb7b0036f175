// Script functions of the company, worker and reference context, and of dates and times.
#include "uFuncoesContextoImportacao.h"

#include <cctype>
#include <cstdlib>
#include <memory>
#include <vector>

#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "uChamadasImportacao.h"
#include "uDespachoFuncoesImportacao.h"
#include "uGravadorRegistros.h"
#include "uListaEmpresaColaboradorPREPFN.h"
#include "uUtilImportadorConcorrentes.h"
#include "uUtilidadesImportacao.h"
#include "ufrImportacaoConcorrentes.h"

namespace {

using FuncoesImportacao::Define;
using FuncoesImportacao::Form;

// True for a non-empty text made up entirely of digits, so a sign, blank or decimal point makes it
// false. The cast to unsigned char is needed because isdigit is undefined for negative values,
// which accented characters can have where char is signed.
bool SohDigitos(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Tells a text with some content to parse from an empty mask: "  /  /    " has no digit and gives
// false, as does an empty text.
bool TemDigito(const std::string& s) {
    for (char c : s)
        if (std::isdigit(static_cast<unsigned char>(c))) return true;
    return false;
}

// Characters prInicio (1-based) to prInicio + prQtde - 1 as a number, 0 when not a number.
int Trecho(const std::string& s, size_t prInicio, size_t prQtde) {
    // substr throws when it starts beyond the end, so a short text is answered here. "202403" read
    // for its day (position 7) gives 0, which the callers' date check then refuses.
    if (s.size() < prInicio) return 0;
    // Positions count from 1, as in the scripts, and substr from 0: for "20240315", start 5 and
    // length 2 take "03" and give 3.
    return StrToIntDef(s.substr(prInicio - 1, prQtde), 0);
}

// Pads on the left up to the width and never cuts: 7 in width 2 gives "07", while 123 in width 2
// stays "123".
std::string Zeros(int prValor, int prLargura) {
    std::string s = IntToStr(prValor);
    while (static_cast<int>(s.size()) < prLargura) s = "0" + s;
    return s;
}

// A date text as the host's locale reads it: day/month/year ("-" or "." also separate), a
// two-digit year in the window 1950-2049, a time after a blank ignored.
bool LeDataLocal(const std::string& prTexto, int& prAno, int& prMes, int& prDia) {
    std::string s = Trim(prTexto);
    const size_t wBranco = s.find(' ');
    if (wBranco != std::string::npos) s = s.substr(0, wBranco);
    // Starts with one empty piece so that back() is valid from the first character. Each separator
    // opens another piece, so "1//2024" gives an empty middle piece that is refused below.
    std::vector<std::string> wPartes(1);
    for (char c : s) {
        if (c == '/' || c == '-' || c == '.')
            wPartes.emplace_back();
        else
            wPartes.back() += c;
    }
    if (wPartes.size() != 3) return false;
    // Digits only and at most four of them: this refuses signs and inner text, and keeps atoi
    // within its range.
    for (const auto& p : wPartes)
        if (!SohDigitos(p) || p.size() > 4) return false;
    prDia = std::atoi(wPartes[0].c_str());
    prMes = std::atoi(wPartes[1].c_str());
    prAno = std::atoi(wPartes[2].c_str());
    // The window depends on how many digits were typed, not on the value: "49" becomes 2049 and
    // "50" becomes 1950, but "0049" stays year 49.
    if (wPartes[2].size() <= 2) prAno += prAno < 50 ? 2000 : 1900;
    TDateTime d = 0;
    // The three outputs are already filled at this point even when the date does not exist, such
    // as 30/02/2024, so a caller may use them only after a true result.
    return TryEncodeDate(prAno, prMes, prDia, d);
}

// A YYYYMMDD text read strictly: an impossible date raises EConvertError.
TDateTime DataAAAAMMDD(const std::string& prData) {
    // Characters after the eighth are not looked at. Missing or non-numeric pieces arrive as 0 and
    // fail the check below, so "202403" raises with "00/03/2024" in the message.
    const int wAno = Trecho(prData, 1, 4), wMes = Trecho(prData, 5, 2), wDia = Trecho(prData, 7, 2);
    TDateTime d = 0;
    if (!TryEncodeDate(wAno, wMes, wDia, d))
        throw EConvertError("'" + Zeros(wDia, 2) + "/" + Zeros(wMes, 2) + "/" + Zeros(wAno, 4) +
                            "' não é uma data válida (informe AAAAMMDD)");
    return d;
}

// An optional integer argument spliced as a number: empty gives null, a non-number raises.
Variant InteiroOuNulo(const TChamadaFuncaoImportacao& c, int i) {
    if (Trim(c.Texto(i)).empty()) return Variant::Null();
    return c.InteiroEstrito(i);
}

// What the functions keep while the dispatcher lives: the health-plan lists and the
// record-order cache of the run.
struct TEstadoContexto {
    // Keys of the form "a.b.c.d.FLAG" that pControlaRefFimEhRefInicioPlanSaude has already
    // accepted; a key in here is not accepted again.
    TStringList PlanSaudeColDep;
    // A flat list of pairs: a four-part key, then its starting reference in the next position.
    // Both must be added together and in that order, because RefInicial reads the entry after the
    // key.
    TStringList RefInicialPlanSaude;
    std::unique_ptr<TListaEmpresaColaboradorPREPFN> ListaPREPFN;

    // The cache is created at the first request, so a run whose script never asks for a record
    // order or date does not build it. Later calls get the same object.
    TListaEmpresaColaboradorPREPFN& Cache() {
        if (!ListaPREPFN) ListaPREPFN = std::make_unique<TListaEmpresaColaboradorPREPFN>(nullptr);
        return *ListaPREPFN;
    }
    int RefInicial(const std::string& prChave) const {
        const int i = RefInicialPlanSaude.IndexOf(prChave);
        if (i < 0 || i + 1 >= RefInicialPlanSaude.Count()) return 0;
        return StrToIntDef(Trim(RefInicialPlanSaude[i + 1]), 0);
    }
};

// Joins the arguments as they were typed, so "1" and "01" make different keys. The functions that
// write and read the health-plan lists must both build their key here.
std::string Chave4(const TChamadaFuncaoImportacao& c) {
    return c.Texto(0) + "." + c.Texto(1) + "." + c.Texto(2) + "." + c.Texto(3);
}

}  // namespace

namespace ContextoImportacao {

// Answers false where DataAAAAMMDD would raise, and also limits the year to 1902-2100: "20240229"
// is valid, "20230229" and "19011231" are not. Characters after the eighth are not looked at.
bool DataValida(const std::string& prData) {
    if (prData.empty()) return false;
    const int wAno = Trecho(prData, 1, 4), wMes = Trecho(prData, 5, 2), wDia = Trecho(prData, 7, 2);
    TDateTime d = 0;
    return TryEncodeDate(wAno, wMes, wDia, d) && wAno >= 1902 && wAno <= 2100;
}

// Two routes: a text of five characters with four digits is returned unchanged when it passes, and
// other texts are split at the first colon and rebuilt with zeros, so "8:5" gives "08:05". A
// refused text gives "".
std::string HoraCorretaOrNada(const std::string& prTexto) {
    int wDigitos = 0;
    for (char c : prTexto)
        if (std::isdigit(static_cast<unsigned char>(c))) ++wDigitos;
    if (prTexto.size() == 5 && wDigitos == 4) {
        const std::string wMin = prTexto.substr(3, 2);
        if (prTexto[2] == ':' && prTexto.substr(0, 2) != "24" && SohDigitos(wMin) && std::atoi(wMin.c_str()) <= 59)
            return prTexto;
        return "";
    }
    const size_t p = prTexto.find(':');
    if (p == std::string::npos) return "";
    // A side that is empty or not a number counts as 0, so ":30" gives "00:30".
    const int wHoras = StrToIntDef(Trim(prTexto.substr(0, p)), 0);
    const int wMinutos = StrToIntDef(Trim(prTexto.substr(p + 1)), 0);
    // A negative part is not a time of day either.
    if (wHoras < 0 || wHoras >= 24 || wMinutos < 0 || wMinutos > 59) return "";
    return Zeros(wHoras, 2) + ":" + Zeros(wMinutos, 2);
}

// The hours are not wrapped at a day and the sign goes in front of the whole: 50 gives "00:50:00",
// 1500 gives "25:00:00" and -90 gives "-01:30:00". Widening before taking the absolute value keeps
// the smallest int from overflowing.
std::string IntToTimeStr(int prMinutos) {
    // Whole minutes: hours held with decimals lose a minute (50 minutes would show 49).
    const long long m = std::llabs(static_cast<long long>(prMinutos));
    return std::string(prMinutos < 0 ? "-" : "") + Zeros(static_cast<int>(m / 60), 2) + ":" +
           Zeros(static_cast<int>(m % 60), 2) + ":00";
}

// Counts both ends: "20240101" to "20240131" gives 31 and equal dates give 1. In reverse order the
// count drops to zero or below, -29 for the same pair swapped. A text without digits gives 0, but
// one with digits that is not a real date raises.
double DiminuiDatas(const std::string& prData1, const std::string& prData2) {
    if (!TemDigito(prData1) || !TemDigito(prData2)) return 0;
    return DataAAAAMMDD(prData2) - DataAAAAMMDD(prData1) + 1;
}

// Turns a local date into YYYYMMDD: "5/3/24" gives "20240305". What cannot be read gives ""
// instead of raising. A text already in YYYYMMDD has no separators, so it is not read as a date
// and also gives "".
std::string AAAAMMDD(const std::string& prTexto) {
    if (fFiltrado(prTexto).empty()) return "";
    // Texts that stand for "no date", such as 30/12/1899, which is day zero of TDateTime. They
    // would otherwise be read as real dates where day and month fit.
    static const char* const cMarcadores[] = {"31/12/1900", "31/12/1899", "30/12/1899", "12/30/1899", "12/31/1900"};
    for (const char* m : cMarcadores)
        if (prTexto == m) return "";
    const std::string t = Trim(prTexto);
    if (t == "/  /" || t == "18991230" || t == "19001231" || prTexto == "0") return "";
    if (!TemDigito(prTexto)) return "";
    int a = 0, m = 0, d = 0;
    if (!LeDataLocal(prTexto, a, m, d)) return "";
    return Zeros(a, 4) + Zeros(m, 2) + Zeros(d, 2);
}

// Needs a complete date although the day is dropped: "15/03/2024" gives "202403", while "03/2024"
// has two pieces and gives "".
std::string AAAAMM(const std::string& prTexto) {
    if (prTexto.empty() || prTexto == "0") return "";
    int a = 0, m = 0, d = 0;
    if (!LeDataLocal(prTexto, a, m, d)) return "";
    return Zeros(a, 4) + Zeros(m, 2);
}

}  // namespace ContextoImportacao

namespace {

// The functions that need memory between calls capture the shared pointer by value, so each holds
// the same state and keeps it alive after this registration returns.
void RegistraDatasEReferencias(TDespachoFuncoesImportacao& prDespacho, const std::shared_ptr<TEstadoContexto>& e) {
    using R = TRegraParametros;
    namespace CI = ContextoImportacao;

    prDespacho.Registrar("pDataValida", R::Qualquer(),
                         [](TChamadaFuncaoImportacao& c) { Define(c.Value, CI::DataValida(c.Texto(0))); });
    // Reads what pControlaRefFimEhRefInicioPlanSaude stored for the same four arguments; 0 until a
    // call with the flag FALSE has been made for them.
    prDespacho.Registrar("pRefInicialPlanSaude", R::Exatamente(4),
                         [e](TChamadaFuncaoImportacao& c) { Define(c.Value, e->RefInicial(Chave4(c))); });
    // Accepts each flag once per four-part key, and another flag only after FALSE. For one key:
    // TRUE gives false, FALSE gives true and stores the starting reference, a second FALSE gives
    // false, then TRUE gives true once.
    prDespacho.Registrar("pControlaRefFimEhRefInicioPlanSaude", R::Exatamente(6), [e](TChamadaFuncaoImportacao& c) {
        Define(c.Value, false);
        const std::string wBase = Chave4(c), wFlag = UpperCase(c.Texto(4));
        const std::string wChave = wBase + "." + wFlag;
        // A repeated FALSE leaves here, so the first starting reference is kept and no second pair
        // is added for the key.
        if (e->PlanSaudeColDep.IndexOf(wChave) >= 0) return;
        if (wFlag == "FALSE") {
            e->RefInicialPlanSaude.Add(wBase);
            e->RefInicialPlanSaude.Add(c.Texto(5));
        } else if (e->PlanSaudeColDep.IndexOf(wBase + ".FALSE") < 0) {
            // The refused flag is not recorded, so the same call can still succeed once FALSE has
            // been seen.
            return;
        }
        e->PlanSaudeColDep.Add(wChave);
        Define(c.Value, true);
    });
    prDespacho.Registrar("fIncOuDecAnoMes", R::Exatamente(4), [](TChamadaFuncaoImportacao& c) {
        Define(c.Value,
               UtilidadesImportacao::fIncOuDecAnoMes(c.Texto(0), c.InteiroEstrito(1), c.Logico(2), c.Logico(3)));
    });
    // Gives the month before the REF of the form's open cursor. Whatever fails inside, from a
    // closed cursor to an unreadable REF, reaches the script as the one message of the catch.
    prDespacho.Registrar("pSetRefFimMultiplosVinculos", R::Qualquer(), [](TChamadaFuncaoImportacao& c) {
        try {
            TfrImportacaoConcorrentes& f = Form(c);
            if (!f.FDAO || !f.FDAO->Active()) throw Exception("o cursor não foi aberto");
            const std::string wRef = Trim(f.FDAO->FN("REF").AsString());
            const int wAno = StrToInt(wRef.substr(0, 4)), wMes = StrToInt(wRef.substr(4, 6));
            TDateTime d = 0;
            if (wRef.size() < 5 || !TryEncodeDate(wAno, wMes, 1, d)) throw EConvertError(wRef);
            // Months are counted from zero so that January steps back over the year: 202401 gives
            // 2024 * 12 + 1 - 2 = 24287, which is year 2023 with remainder 11, hence "202312".
            const int wMeses = wAno * 12 + wMes - 2;  // the month before
            Define(c.Value, Zeros(wMeses / 12, 4) + Zeros(wMeses % 12 + 1, 2));
        } catch (const std::exception&) {
            throw Exception("Erro em pSetReferenciaMultiplosVinculos");
        }
    });
    // Changes the host's current reference for a six-character text; one of another length leaves
    // it as it was, and the result is true in both cases.
    prDespacho.Registrar("pSetReferencia", R::Qualquer(), [](TChamadaFuncaoImportacao& c) {
        if (c.Texto(0).size() == 6) ContextoHost().WP_REFERENCIA = c.InteiroEstrito(0);
        Define(c.Value, true);
    });
    // Shares the cache of the state object with pGetDataRegistro, so whichever of the two runs
    // first creates it.
    prDespacho.Registrar("pGetOrdemRegistro", R::Exatamente(4), [e](TChamadaFuncaoImportacao& c) {
        Define(c.Value, e->Cache().GetOrdemRegistro(c.InteiroEstrito(0), c.InteiroEstrito(1), c.InteiroEstrito(2),
                                                    c.InteiroEstrito(3)));
    });
    prDespacho.Registrar("pGetDataRegistro", R::Exatamente(3), [e](TChamadaFuncaoImportacao& c) {
        Define(c.Value, e->Cache().GetDataRegistro(c.InteiroEstrito(0), c.InteiroEstrito(1), c.InteiroEstrito(2)));
    });
    prDespacho.Registrar("pGetNomeEmpDestino", R::AoMenos(1), [](TChamadaFuncaoImportacao& c) {
        TSQLMGRPool q;
        // The column is compared as trimmed text, which is why the code is passed as a string. A
        // company without a row gives an empty name.
        q->CommandTextParams("select EDNOMEMP from TEMPIMP where Trim(BDCODORI) = ?", {IntToStr(c.InteiroEstrito(0))},
                             eaNone);
        Define(c.Value, q->IsEmpty() ? std::string() : q->FN("EDNOMEMP").AsString());
    });
    // The same exchange as pCodEmpTroca, with the second argument fixed at 0.
    prDespacho.Registrar("pGetCodEmpDestino", R::AoMenos(1), [](TChamadaFuncaoImportacao& c) {
        Define(c.Value, TGravadorRegistros::CodEmpTroca(c.Inteiro(0), 0));
    });
    prDespacho.Registrar("pHoraCorretaOrNada", R::Qualquer(),
                         [](TChamadaFuncaoImportacao& c) { Define(c.Value, CI::HoraCorretaOrNada(c.Texto(0))); });
    prDespacho.Registrar("pCodEmpTroca", R::Exatamente(2), [](TChamadaFuncaoImportacao& c) {
        Define(c.Value, TGravadorRegistros::CodEmpTroca(c.InteiroEstrito(0), c.InteiroEstrito(1)));
    });
    prDespacho.Registrar("pRefMicro", R::Qualquer(), [](TChamadaFuncaoImportacao& c) {
        int a = 0, m = 0, d = 0;
        DecodeDate(Now(), a, m, d);
        Define(c.Value, Zeros(a, 4) + Zeros(m, 2));
    });
    prDespacho.Registrar("pRefImpFeriasRescisao", R::Qualquer(),
                         [](TChamadaFuncaoImportacao& c) { Define(c.Value, Form(c).fRefImpFeriasRescisao()); });
    prDespacho.Registrar("pDiminuiDatas", R::Exatamente(2), [](TChamadaFuncaoImportacao& c) {
        Define(c.Value, CI::DiminuiDatas(c.Texto(0), c.Texto(1)));
    });
    // Makes sure the pair of union and month has a row, then returns the union code, not the
    // month. An existing pair is not written again.
    prDespacho.Registrar("pRefSt", R::Exatamente(2), [](TChamadaFuncaoImportacao& c) {
        const int wSind = c.InteiroEstrito(0), wRef = c.InteiroEstrito(1);
        Define(c.Value, 0);
        if (!TSQLMGRPool::ExisteLinha("select 1 from KRH_BASE_TSINDTREF where BDCODSINTRAB = ? and BDREFST = ?",
                                      {wSind, wRef})) {
            TSQLMGRPool q;
            q->CommandTextParams("update or insert into KRH_BASE_TSINDTREF (BDCODSINTRAB, BDREFST) values(?, ?)",
                                 {wSind, wRef}, eaExecute);
        }
        Define(c.Value, wSind);
    });
    prDespacho.Registrar("pIntToTimeStr", R::Exatamente(1),
                         [](TChamadaFuncaoImportacao& c) { Define(c.Value, CI::IntToTimeStr(c.InteiroEstrito(0))); });
}

void RegistraLinhasDeReferencia(TDespachoFuncoesImportacao& prDespacho) {
    using R = TRegraParametros;
    namespace CI = ContextoImportacao;
    // Makes sure the company has a row for the month and returns the month. The lookup includes
    // BDIEEMP: when all three values match, the row stays untouched even if name or city differ,
    // and otherwise the statement writes. Having no matching clause, it finds its row by the
    // table's primary key.
    prDespacho.Registrar("pRefEmp", R::Exatamente(7), [](TChamadaFuncaoImportacao& c) {
        const int wEmp = c.InteiroEstrito(0), wRef = c.InteiroEstrito(1);
        // Read before any database work, so a city that is not a number raises with nothing
        // written; an empty one is stored as null.
        const Variant wCidade = InteiroOuNulo(c, 2);
        Define(c.Value, 0);
        if (!TSQLMGRPool::ExisteLinha("select 1 from TEMPRESAS_REF where BDCODEMP = ? and BDREFEMP = ? and BDIEEMP = ?",
                                      {wEmp, wRef, c.Texto(5)})) {
            TSQLMGRPool q;
            q->CommandTextParams(
                "update or insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDCODCID, BDNOMEMP, BDAPEEMP, "
                "BDIEEMP, BDNOMREDUZEMP) values(?, ?, ?, ?, ?, ?, ?)",
                {wEmp, wRef, wCidade, c.Texto(3), c.Texto(4), c.Texto(5), c.Texto(6)}, eaExecute);
        }
        Define(c.Value, wRef);
    });
    prDespacho.Registrar("pAAAAMMDD", R::Exatamente(1),
                         [](TChamadaFuncaoImportacao& c) { Define(c.Value, CI::AAAAMMDD(c.Texto(0))); });
    prDespacho.Registrar("pAAAAMM", R::Exatamente(1),
                         [](TChamadaFuncaoImportacao& c) { Define(c.Value, CI::AAAAMM(c.Texto(0))); });
    prDespacho.Registrar("pRefCol", R::Exatamente(4), [](TChamadaFuncaoImportacao& c) {
        const int wEmp = c.InteiroEstrito(0), wCol = c.InteiroEstrito(1), wRef = c.InteiroEstrito(2);
        // The worker's reference rows are keyed by company, worker and month only: the
        // contributor flag is checked but has no column of its own.
        (void)c.InteiroEstrito(3);
        Define(c.Value, 0);
        if (!TSQLMGRPool::ExisteLinha(
                "select 1 from KRH_EMP_TCOLCON_REF where BDCODEMP = ? and BDCODCOL = ? and BDREFCOL = ?",
                {wEmp, wCol, wRef})) {
            TSQLMGRPool q;
            q->CommandTextParams(
                "update or insert into KRH_EMP_TCOLCON_REF (BDCODEMP, BDCODCOL, BDREFCOL) values(?, ?, ?)",
                {wEmp, wCol, wRef}, eaExecute);
        }
        Define(c.Value, wRef);
    });
    // Takes the situation's BDCARENSIT days off a local date and answers as DD/MM/YYYY. With 15
    // days, 10/03/2024 gives "24/02/2024".
    prDespacho.Registrar("pCalcDataSefip", R::AoMenos(2), [](TChamadaFuncaoImportacao& c) {
        const int wSituacao = c.InteiroEstrito(0);
        int a = 0, m = 0, d = 0;
        if (!LeDataLocal(c.Texto(1), a, m, d))
            throw EConvertError("pCalcDataSefip: '" + c.Texto(1) + "' não é uma data válida (informe DD/MM/AAAA)");
        TSQLMGRPool q;
        q->CommandTextParams("select BDCARENSIT from KRH_BASE_TPREPSIT where BDCODSIT = ?", {wSituacao}, eaNone);
        // A situation without a row counts as zero days, so the date comes back unchanged apart
        // from its format.
        const int wCarencia = q->IsEmpty() ? 0 : q->FN("BDCARENSIT").AsInteger();
        int wAno = 0, wMes = 0, wDia = 0;
        // Subtracting from the day number lets the result cross months, years and leap days
        // without special cases.
        DecodeDate(EncodeDate(a, m, d) - wCarencia, wAno, wMes, wDia);
        Define(c.Value, Zeros(wDia, 2) + "/" + Zeros(wMes, 2) + "/" + Zeros(wAno, 4));
    });
    // Prepares one day of a worker of the form's company: the day row, a bond row copied from a
    // neighbouring bond with the timetable of the fourth argument, and the calculation row. An
    // empty date, an unknown worker or a day that already has a bond ends it with nothing written.
    prDespacho.Registrar("pCriaReferencia", R::Qualquer(), [](TChamadaFuncaoImportacao& c) {
        TfrImportacaoConcorrentes& f = Form(c);
        Define(c.Value, false);
        if (Trim(c.Texto(0)).empty()) return;
        const int wCol = c.InteiroEstrito(1);
        // The contributor flag is checked; the daily rows are keyed by company, worker and day.
        (void)c.Inteiro(2);
        if (!TSQLMGRPool::ExisteLinha("select 1 from KRH_EMP_TCOLCON where BDCODEMP = ? and BDCODCOL = ?",
                                      {f.wpSetEmpresa, wCol}))
            return;
        // Expects YYYYMMDD, unlike pCalcDataSefip, which reads day/month/year; an impossible date
        // raises before the first write.
        const Variant wDia = Variant::FromDate(DataAAAAMMDD(Trim(c.Texto(0))));
        const std::vector<Variant> wChave = {f.wpSetEmpresa, wCol, wDia};
        // An existing bond of that day is left as it is, so a repeated call does not replace its
        // timetable or plan.
        if (TSQLMGRPool::ExisteLinha(
                "select 1 from KRH_EMP_TCOL_VINCDIA where BDCODEMP = ? and BDCODCOL = ? and BDDATACOL = ?", wChave))
            return;
        TSQLMGRPool q;
        q->CommandTextParams(
            "update or insert into KRH_EMP_TCOLCON_DIA (BDCODEMP, BDCODCOL, BDDATACOL) values (?, ?, ?) "
            "matching (BDCODEMP, BDCODCOL, BDDATACOL)",
            wChave, eaExecute);
        // The bond of the day before it, or else the earliest one.
        q->CommandTextParams(
            "select first 1 * from KRH_EMP_TCOL_VINCDIA where BDDATACOL < ? and BDCODEMP = ? and "
            "BDCODCOL = ? order by BDDATACOL desc",
            {wDia, f.wpSetEmpresa, wCol}, eaNone);
        // Reached when no bond precedes the day, for example when the day lies before the worker's
        // first bond; the oldest bond then serves as the model.
        if (q->IsEmpty())
            q->CommandTextParams(
                "select first 1 * from KRH_EMP_TCOL_VINCDIA where BDCODEMP = ? and BDCODCOL = ? order by BDDATACOL",
                {f.wpSetEmpresa, wCol}, eaNone);
        // Reads whatever row the query holds when it is called, since q is captured by reference:
        // the bond row at first, the timetable row after the later select. A code of 0 is stored
        // as null.
        auto NuloSeZero = [&q](const char* prCampo) {
            const int v = q->FN(prCampo).AsInteger();
            return v == 0 ? Variant::Null() : Variant(v);
        };
        // These values must be taken now, because the same query object is reused for the
        // timetable and the bond row is then gone.
        const Variant wPlaFuc = NuloSeZero("BDCODPLAFUC"), wTFuc = NuloSeZero("BDCODTFUC"),
                      wRegJor = NuloSeZero("BDREGJORTRAB");
        // Unlike the codes above, a 0 here is kept as a value; null is stored when the worker has
        // no bond to copy from.
        const Variant wTipoJornada = q->IsEmpty() ? Variant::Null() : Variant(q->FN("BDTIPOJORNADA").AsInteger());
        // The timetable of that description in the company's plans, latest plan first; a
        // description is matched as it is (its "%" and "_" are no wildcards).
        std::string wDescricao;
        // Puts a backslash before the two wildcards and before the backslash itself, matching the
        // escape clause below: "50%_A" is sent as "50\%\_A".
        for (char ch : c.Texto(3))
            wDescricao += (ch == '%' || ch == '_' || ch == '\\') ? std::string("\\") + ch : std::string(1, ch);
        // The join limits the search to timetable plans linked to this company. Just the first row
        // is read afterwards, so the descending order is what selects the latest plan.
        q->CommandTextParams(
            "select Q.BDCODQH, Q.BDCODPQUA from KRH_BASE_TQH Q join KRHF_BASE_TEMPVINC E on "
            "(E.BDCODPQUA = Q.BDCODPQUA and E.BDCODEMP = ?) where Q.BDDESCQH like ? escape '\\' "
            "order by E.BDREFEMP desc",
            {f.wpSetEmpresa, wDescricao}, eaNone);
        const Variant wQH = NuloSeZero("BDCODQH"), wPQua = NuloSeZero("BDCODPQUA");
        // Joins both sources in one row: timetable and its plan from the last select, the other
        // fields from the copied bond. It has to run after both have been read.
        q->CommandTextParams(
            "update or insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODQH, "
            "BDCODPQUA, BDCODPLAFUC, BDCODTFUC, BDREGJORTRAB, BDTIPOJORNADA) values (?, ?, ?, ?, ?, "
            "?, ?, ?, ?) matching (BDCODEMP, BDCODCOL, BDDATACOL)",
            {f.wpSetEmpresa, wCol, wDia, wQH, wPQua, wPlaFuc, wTFuc, wRegJor, wTipoJornada}, eaExecute);
        q->CommandTextParams(
            "update or insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL) values (?, "
            "?, ?) matching (BDCODEMP, BDCODCOL, BDDATACOL)",
            wChave, eaExecute);
    });
}

}  // namespace

// Creates one state per call, so dispatchers registered separately do not share health-plan lists
// or cache. The local pointer ends here, and the registered functions keep the state alive.
void RegistraFuncoesContextoImportacao(TDespachoFuncoesImportacao& prDespacho) {
    auto e = std::make_shared<TEstadoContexto>();
    RegistraDatasEReferencias(prDespacho, e);
    RegistraLinhasDeReferencia(prDespacho);
}
