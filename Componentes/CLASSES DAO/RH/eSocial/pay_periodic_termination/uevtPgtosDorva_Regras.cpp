// The database-free rules of the payments event.
#include "uevtPgtosDorva_Regras.h"

#include <algorithm>

#include "QDRPackagesComponents/Uutilesocial.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "uPagamentosTrabalhador.h"
#include "uevtVerbasPadrao_Interno.h"

namespace pgtos {

namespace {

// Both overloads test membership in a literal list. An empty list or an unlisted value gives
// false, so a code missing from a rule's list falls through to the rule's next test.
bool Em(int v, std::initializer_list<int> l) {
    return std::find(l.begin(), l.end(), v) != l.end();
}
// The list holds C strings, but comparing them with a std::string compares the text, not the
// pointers.
bool Em(const std::string& v, std::initializer_list<const char*> l) {
    for (const char* s : l)
        if (v == s) return true;
    return false;
}
// A class shorter than n comes back whole, so it cannot equal a full-length literal. The literals
// compared in GetCodIncIRRF end in a dot, which stops "9.010.1.1." from matching a class whose
// fourth level merely begins with 1.
std::string Prefixo(const std::string& s, size_t n) {
    return s.substr(0, std::min(n, s.size()));
}
// Whether a stored BDCODTIPO is the kind prTipo.
bool Eh(int prCodigo, TTipoArquivoeSocial prTipo) {
    return prCodigo == static_cast<int>(prTipo);
}
// An unset date gives 0, which sorts before every real month. DependenteDedutivel relies on this
// to accept a dependant with neither birth nor entry date.
int AnoMes(TDateTime d) {
    return d > 0 ? verbas::RefDe(d) : 0;
}

// Termination motives that keep a row of the first group in GetTipoPgto at kind 1 instead of 2 or
// 3. Motive 0 is not listed, so a linked S-2299 without a motive gives 2.
const std::initializer_list<int> cMotivosComuns = {11, 12, 13, 25, 28, 29, 30, 34, 99};

}  // namespace

// The sources are tried in order of authority: the event kind stored with the payroll, then the
// row's own kind when the query carries no termination code, and last the derivation from payroll
// kind, linked event and motives.
int GetTipoPgto(const TLinhaTipoPgto& l) {
    if (l.TemTipoEvt && l.TipoEvt != 0) {
        if (Eh(l.TipoEvt, taesS2299Deslig)) return 2;
        if (Eh(l.TipoEvt, taesS2399TSVTermino)) return 3;
        return 1;
    }
    if (!l.TemCodTipo) return l.TpPagto;
    const int cat = l.Categoria, m1 = l.MotivoResc, m2 = l.MotivoReint;
    const bool wDeslig = Eh(l.CodTipo, taesS2299Deslig), wTermino = Eh(l.CodTipo, taesS2399TSVTermino);
    const std::string& k = l.Tipo;
    if (Em(k, {"FT", "FAD", "FAD13", "FA", "FC13", "FN", "ABONFE"})) {
        if (wDeslig && !Em(m1, cMotivosComuns)) return 2;
        // Here 0 means no second termination, so it must be excluded before the list test, or
        // every row without one would become kind 2.
        if (m2 != 0 && !Em(m2, cMotivosComuns)) return 2;
        if (!wTermino || cat != 721) return 1;
        // Reached only by category 721 with a linked S-2399. Payroll "FT" with motive 11 stays at
        // 1, while an unlisted motive gives 3.
        if (Em(m1, cMotivosComuns)) return 1;
        return 3;
    }
    if (Em(k, {"COMPFN", "COMPFT", "FCINT", "FCTOMINT"})) {
        if (wDeslig && !Eh(l.CodTipoReint, taesS2298Reintegr)) return 2;
        // A termination followed by a linked reinstatement returns to kind 1 only when both carry
        // the same RefArq; otherwise the row still belongs to the termination.
        if (wDeslig && l.RefArq != l.RefArqReint) return 2;
        return wTermino && cat == 721 ? 3 : 1;
    }
    if (Em(k, {"FINT", "FTOMINT"})) {
        if (wDeslig) return 2;
        return wTermino && cat == 721 ? 3 : 1;
    }
    return k == "F13" ? 1 : 0;
}

// The first match wins and the category lists overlap, so the order matters. Category 201,
// resident, without RRA and on payroll "FN", gives 056111 under classification 22 but 058806 under
// any other.
std::string GetCodigoReceita(const std::string& prTipoFolha, const std::string& prTipoCalculo, int prCategoria,
                             bool prRRA, const std::string& prResidExt, int prClassificacaoTrib,
                             TDateTime prDataRescisao, int prCodPais) {
    const bool wClass22 = prClassificacaoTrib == 22;
    const bool wResidente = prResidExt == "N";
    const bool wDomestico =
        Em(prCategoria, {101, 102, 103, 105, 106, 107, 108, 111, 201, 202}) && !prRRA && wResidente && wClass22;
    if (wDomestico && Em(prTipoFolha, {"FN", "FT", "FAD", "COMPFN", "COMPFT"})) return "056111";
    if (wDomestico && Em(prTipoFolha, {"F13", "FAD13", "FC13"})) return "056112";
    if (wDomestico && prDataRescisao > 0.0013164823591363876) return "056113";
    if (Em(prCategoria, {201, 202, 701, 711, 712, 731, 734, 738, 741, 751, 761, 771, 781}) && !prRRA && wResidente)
        return "058806";
    // Must precede the general test for residence abroad, which would give 047301 for the same
    // payment.
    if (prCategoria == 712 && prCodPais == 586) return "061001";
    // Profit sharing is tested before the general salary list, since categories such as 101 are in
    // both and would otherwise get 056107.
    if (verbas::GetIsPLR(prTipoFolha, prTipoCalculo) && prCategoria >= 100 && prCategoria <= 199 && !prRRA &&
        wResidente)
        return "356201";
    if (wResidente && prRRA) return "188901";
    const bool wCat8 = Em(prCategoria, {101, 102, 103, 105, 106, 107, 108, 111, 201, 202, 401,
                                        410, 501, 721, 722, 723, 901, 902, 903, 904, 906}) ||
                       (prCategoria >= 301 && prCategoria <= 314);
    if (wCat8 && !prRRA && wResidente && !wClass22) return "056107";
    if (prResidExt == "S") return "047301";
    return "";
}

// The chain goes from specific classes to the plain incidence V, and the first match wins. Class
// "2.001.1.1." gives 51 with V 1, but with V 2 it passes every class test and ends at 13. A V
// outside 0 to 3 that matches no class leaves the result empty.
std::string GetCodIncIRRF(const std::string& prClasse, int V, bool prRendIsento, bool prProcessoSuspenso) {
    const std::string C6 = Prefixo(prClasse, 6), C8 = Prefixo(prClasse, 8), C10 = Prefixo(prClasse, 10);
    std::string w;
    if (C8 == "9.010.1.") {
        if (Em(C10, {"9.010.1.3.", "9.010.1.4.", "9.010.1.7.", "9.010.1.A."}))
            w = "32";
        else if (Em(C10, {"9.010.1.1.", "9.010.1.2."}))
            w = "33";
        else if (C10 == "9.010.1.6.")
            w = "34";
        else
            w = "31";
    } else if (Em(C10, {"0.030.0.1.", "0.430.0.1."}) || (C10 == "2.001.1.1." && V == 1)) {
        w = "51";
    } else if (Em(C10, {"0.601.8.1.", "4.001.8.1.", "5.001.8.1."}) || (C10 == "6.001.8.1." && V == 3)) {
        w = "52";
    } else if (C10 == "3.001.8.1." || (C10 == "0.190.0.0." && V == 2)) {
        w = "53";
    } else if (C10 == "1.040.0.1." && V == 1) {
        w = "54";
    } else if (C10 == "0.040.0.0." && V == 0) {
        w = "72";
    } else if (C10 == "0.040.0.1." && V == 0) {
        w = "73";
    } else if ((C8 == "7.001.3." || Em(C6, {"7.020.", "7.021."})) && V == 0) {
        w = "74";
    } else if (C6 == "0.120." || (C6 == "3.003." && V == 0)) {
        w = "75";
    } else if (C10 == "0.040.0.2." && V == 0) {
        // The exempt flag applies to any class not matched above, whatever V is, so an exempt item
        // with V 1 gives 79 and never reaches 11.
        w = "78";
    } else if ((Em(C6, {"7.010.", "7.012.", "7.030.", "7.031."}) && V == 0) || prRendIsento) {
        w = "79";
    } else if (Em(C10, {"9.010.0.0.", "9.010.0.8."}) && V == 1) {
        w = "41";
    } else if (Em(C10, {"9.010.0.3.", "9.010.0.4.", "9.010.0.6.", "9.010.0.7."}) && V == 3) {
        w = "42";
    } else if (Em(C10, {"9.010.0.1.", "9.010.0.2."}) && V == 2) {
        w = "43";
    } else if (V > 0 && C8 == "1.001.0.") {
        w = "14";
    } else if (V == 1) {
        w = "11";
    } else if (V == 2) {
        w = "13";
    } else if (V == 3) {
        w = "12";
    } else if (V == 0) {
        w = "00";
    }
    // The suspended code replaces the one found above and depends on V: class "3.001.8.1." with V
    // 3 changes from 53 to 92. With V 0 the earlier code stays.
    if (prProcessoSuspenso) {
        if (C8 == "1.001.0." && V == 1)
            w = "94";
        else if (V == 1)
            w = "91";
        else if (V == 3)
            w = "92";
        else if (V == 2)
            w = "93";
    }
    return w;
}

std::string TipoRendimento(const std::string& prClasse, int prIncIRRF) {
    if (verbas::ClaVerNivel(prClasse, 4) == "1.040.0.1") return "14";
    switch (prIncIRRF) {
        case 1:
            return "11";
        case 3:
            return "12";
        case 2:
            return "13";
        case 0:
            return "79";
        default:
            break;
    }
    // With no class, a number from 10 up is already an income type and passes through as text, so
    // 18 gives "18".
    if (prIncIRRF >= 10 && prClasse.empty()) return std::to_string(prIncIRRF);
    return "  ";
}

bool GetIsVerbaPensao(const std::string& prClasse) {
    // ClaVerNivel's result is compared without a trailing dot, unlike the prefixes in
    // GetCodIncIRRF.
    return Em(verbas::ClaVerNivel(prClasse, 4),
              {"0.030.0.1", "0.601.8.1", "1.040.0.1", "3.001.8.1", "4.001.8.1", "5.001.8.1", "6.001.8.1", "0.430.0.1",
               "0.030.0.0", "0.601.8.0", "1.040.0.0", "3.001.8.0", "4.001.8.0", "5.001.8.0", "6.001.8.0"});
}

std::string GetTpDepEsocial(int p) {
    static const char* const cTipos[] = {"03", "01", "09", "99", "03", "06", "10", "11", "12", "02", "04", "07"};
    // The bound must follow the table's size: twelve entries, indexes 0 to 11.
    return p >= 0 && p <= 11 ? cTipos[p] : "99";
}

bool DependenteDedutivel(const TDependenteIR& d, int prRef) {
    if (!d.DepIR || d.Parentesco == 3) return false;
    // The later of birth and entry (the entry when the birth is unknown) not after the month.
    const TDateTime wInicio = d.Nascimento <= 0 ? d.Entrada : std::max(d.Nascimento, d.Entrada);
    if (AnoMes(wInicio) > prRef) return false;
    // The leaving month itself no longer counts: a dependant who left in March 2024 is refused for
    // 202403 and accepted for 202402.
    if (d.Baixa > 0 && AnoMes(d.Baixa) <= prRef) return false;
    if (d.RefIR != 0 && d.RefIR < prRef) return false;
    // A RefIR not before the month, or disability, skips the age and kinship tests, but not the
    // date tests above.
    if (d.Invalido || d.RefIR >= prRef) return true;
    // Under 22 in year-month arithmetic (a child of 21 years and 11 months still counts).
    if (d.Nascimento > 0 && Em(d.Parentesco, {0, 4, 5, 6, 10, 11}) && prRef - AnoMes(d.Nascimento) < 2200) return true;
    // These kinship codes have no age limit. The age test before it subtracts YYYYMM numbers: for
    // 202403, a birth in 200204 gives 2199 and counts, while 200203 gives 2200 and does not.
    return Em(d.Parentesco, {1, 2, 7, 9});
}

// The percentages need not add up to 100, because each is weighed against their sum.
std::vector<Currency> RepartirPensao(Currency prTotal, const std::vector<Currency>& prPercentuais) {
    std::vector<Currency> w(prPercentuais.size());
    Currency wSoma;
    for (const Currency p : prPercentuais) wSoma += p;
    if (w.empty() || wSoma <= Currency()) return w;
    Currency wResto = prTotal;
    for (size_t i = 0; i + 1 < w.size(); ++i) {
        // For a total of 100.00 and three equal percentages, the first two shares are 33.3333 cut
        // to 33.33, and the last takes 33.34. The shares therefore add up to the total exactly.
        const Currency wParte = (prTotal * prPercentuais[i] / wSoma).Round(4);
        w[i] = Currency::FromScaled(wParte.Scaled() / 100 * 100);  // cut to two decimals
        wResto -= w[i];
    }
    w.back() = wResto;
    return w;
}

namespace {
// Saturday back one day, Sunday back two.
TDateTime SemFimDeSemana(TDateTime d) {
    const int w = DayOfWeek(d);  // 1 Sunday ... 7 Saturday
    if (w == 7) return d - 1;
    if (w == 1) return d - 2;
    return d;
}
}  // namespace

// Holidays are not considered. If the month has fewer than prN weekdays, or prN is below 1, the
// result is 0.
TDateTime DiaUtil(int prN, int prRef) {
    const int a = prRef / 100, m = prRef % 100;
    int n = 0;
    for (int d = 1; d <= DaysInMonth(a, m); ++d) {
        const TDateTime x = EncodeDate(a, m, d);
        const int w = DayOfWeek(x);
        // The short-circuit keeps weekends from advancing the counter.
        if (w != 1 && w != 7 && ++n == prN) return x;
    }
    return 0;
}

TDateTime DataPagamentoDerivada(int prTipoPgto, int prPagEmp, bool prAnual, int prRef, TDateTime prRescisao) {
    if (prTipoPgto == 1) {
        // The lower bound on prRef also rejects an empty reference before it is split into year
        // and month.
        if (prPagEmp != 0 || prRef < 190001) return 0;
        if (prAnual) return SemFimDeSemana(EncodeDate(prRef / 100, prRef % 100, 20));
        // December rolls over to January: 202312 gives 202401, whose fifth working day is 5
        // January 2024.
        const int wSeguinte = prRef % 100 == 12 ? (prRef / 100 + 1) * 100 + 1 : prRef + 1;
        return DiaUtil(5, wSeguinte);
    }
    // A termination on 3 January 2024 falls due on Saturday the 13th and moves back to Friday the
    // 12th.
    if (prTipoPgto == 2 || prTipoPgto == 3) return prRescisao > 0 ? SemFimDeSemana(DateOf(prRescisao) + 10) : 0;
    return 0;
}

std::string PerRefTexto(const std::string& prRef) {
    // Anything after the sixth character is ignored.
    if (prRef.size() >= 6) return prRef.substr(0, 4) + "-" + prRef.substr(4, 2);
    return prRef.substr(0, 4);
}

std::string PaisResidExtTexto(int prCodPais) {
    std::string w = std::to_string(prCodPais);
    while (w.size() < 3) w = "0" + w;
    return w;
}

int IncidenciaIRAssumida(int prCodigo) {
    if (Em(prCodigo, {11, 41, 51})) return 1;
    if (Em(prCodigo, {12, 52})) return 3;
    if (Em(prCodigo, {13, 53})) return 2;
    return 0;
}

int TipoRendimentoPensaoAssumida(const std::string& prReceita, int prCodigo) {
    if (prReceita == "188901") return 18;
    // Different codes can share a type: 11 and 51 both give 11, so CarregaSuplementoAssumido adds
    // them into one total. Code 55 stays 55.
    return prCodigo >= 51 && prCodigo <= 54 ? prCodigo - 40 : prCodigo;
}

std::string ReceitaSeisDigitos(const std::string& prCodigo) {
    std::string w = fSohNumeros(prCodigo);
    // Text without digits stays empty instead of becoming "000000", which lets callers skip the
    // row. "561" becomes "000561", and more than six digits are not cut.
    if (w.empty()) return w;
    while (w.size() < 6) w = "0" + w;
    return w;
}

bool ValidaCategoriaInfoDep(const std::string& prCategoria) {
    // This is an exclusion list, so an empty or unknown category is accepted.
    return !Em(prCategoria, {"731", "734", "738", "761", "771"});
}

}  // namespace pgtos
