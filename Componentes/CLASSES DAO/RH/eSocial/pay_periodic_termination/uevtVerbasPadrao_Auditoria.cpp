// The trail of the calculation rows an event was built from: one row in KRH_ESOCIAL_DEMONS_EVT
// (kind, reference, order, contract, dates) and one in KRH_ESOCIAL_RUBRICAS_EVT (pay item and
// value) per calculation row, under the stored event's code. The rows are gathered while the
// demonstratives are built, numbered in one sequence for the whole event (every calculation
// kind of it), and written with the event inside its unit of work.
#include <algorithm>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "uevtVerbasPadrao.h"
#include "uevtVerbasPadrao_Interno.h"

using namespace verbas;

namespace {

// The calculation kinds by their stored position (BDTIPOCALCULO).
const std::vector<std::string> cTipos = {"FN",       "COMPFN", "FAD", "FT",     "COMPFT", "FNINT", "FTINT", "FCINT",
                                         "FCTOMINT", "FA",     "FER", "ABONFE", "F13",    "FAD13", "FC13",  "TERC"};

Variant IntOuNulo(int prValor) {
    return prValor >= 1 ? Variant(prValor) : Variant::Null();
}
Variant DataOuNulo(TDateTime prData) {
    return prData > 0 ? Variant::FromDate(DateOf(prData)) : Variant::Null();
}

}  // namespace

void TevtVerbasPadrao::DadosCalcInconf(TTipoArquivoeSocial prTipoArquivo, TSQLMGR& d, const std::string& f) {
    if (prTipoArquivo != taesS1200Remun && prTipoArquivo != taesS2299Deslig && prTipoArquivo != taesS2399TSVTermino)
        return;
    const auto it = std::find(cTipos.begin(), cTipos.end(), f);
    const int wTipoCalculo = it == cTipos.end() ? -1 : static_cast<int>(it - cTipos.begin());
    const bool wTerc = f == "TERC";
    const std::string wRefEvt = [this] {
        std::string p = GetPerApur();
        p.erase(std::remove(p.begin(), p.end(), '-'), p.end());
        return p;
    }();
    static const std::vector<std::string> cComOrdem = {"FT", "FTINT", "FER", "ABONFE", "FA", "COMPFT", "FCTOMINT"};
    static const std::vector<std::string> cComContrato = {"FNINT", "FTINT", "FCINT", "FCTOMINT"};
    static const std::vector<std::string> cComData = {"ABONFE", "FER", "FAD", "FA"};
    static const std::vector<std::string> cComDataInt = {"COMPFN", "COMPFT", "FCINT", "FCTOMINT"};
    for (d.First(); !d.Eof(); d.Next()) {
        const int wSeq = ++FSequencialCalc;
        const int wCol = Int(d, "BDCODCOL");
        Variant wOrdem = Variant::Null();
        if (wTerc)
            wOrdem = Variant(Int(d, "BDCODSERV"));
        else if (Contem(cComOrdem, f))
            wOrdem = IntOuNulo(Int(d, "BDORDEM"));
        const TDateTime wData = Dat(d, "BDDATAFOLHA");
        FSLVerDemonsCalc.Add(
            "update or insert into KRH_ESOCIAL_DEMONS_EVT (BDCODEMP, BDCODEVT, BDSEQUENCIAL, BDSTATUS, BDTIPOEVT, "
            "BDREFEVT, BDCODEMPCALC, BDCODCOL, BDCODAUT, BDTIPOCALCULO, BDREF, BDORDEM, BDCONTRATO, BDDATA, "
            "BDDATAINT) values (?, ?, ?, null, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) matching (BDCODEMP, BDCODEVT, "
            "BDSEQUENCIAL)",
            {Variant(CodigoEmpresaEvento()), Variant(0), Variant(wSeq), Variant(static_cast<int>(prTipoArquivo)),
             Variant(StrToIntDef(wRefEvt, 0)), Variant(Int(d, "BDCODEMP")), wTerc ? Variant::Null() : Variant(wCol),
             wTerc ? IntOuNulo(wCol) : Variant::Null(), Variant(wTipoCalculo), Variant(Int(d, "BDREFDEMONSTRATIVO")),
             wOrdem, Contem(cComContrato, f) ? IntOuNulo(Int(d, "BDCODCONTTI")) : Variant::Null(),
             Contem(cComData, f) ? DataOuNulo(wData) : Variant::Null(),
             Contem(cComDataInt, f) ? DataOuNulo(wData) : Variant::Null()});
        FSLVerDemonsCalc.Add(
            "update or insert into KRH_ESOCIAL_RUBRICAS_EVT (BDCODEMP, BDCODEVT, BDSEQUENCIAL, "
            "BDCODVER, BDVALOR) values (?, ?, ?, ?, ?) matching (BDCODEMP, BDCODEVT, BDSEQUENCIAL, "
            "BDCODVER)",
            {Variant(CodigoEmpresaEvento()), Variant(0), Variant(wSeq), Variant(Int(d, "BDCODVER")),
             Variant(Cur(d, "BDVAL"))});
    }
    d.First();
}

void TevtVerbasPadrao::GravaDadosCalcInconf() {
    // The rows belong to this event alone: written once with its code, then dropped. With no
    // stored event (no code) nothing is written and nothing is kept for a later worker.
    if (FCodigoEvento <= 0 || FSLVerDemonsCalc.Vazio()) {
        FSLVerDemonsCalc.Clear();
        return;
    }
    for (TComandoParametrizado& c : FSLVerDemonsCalc.Comandos()) c.Parametros[1] = Variant(FCodigoEvento);
    FSLVerDemonsCalc.Executar();
    FSLVerDemonsCalc.Clear();
}
