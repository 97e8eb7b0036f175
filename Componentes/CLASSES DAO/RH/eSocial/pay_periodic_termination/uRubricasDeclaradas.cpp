// The pay events' guard against pay items no pay-item table event can declare.
#include "uRubricasDeclaradas.h"

#include <optional>

#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uComplementar.h"
#include "QDRPackagesComponents/uDemonstrativo.h"
#include "QDRPackagesComponents/uEstabelecimento.h"
#include "QDRPackagesComponents/uPeriodo.h"
#include "QDRPackagesComponents/uRubrica.h"
#include "QDRPackagesComponents/uVinculo.h"
#include "Udadoscacheeventosesocial.h"
#include "uevtPadraoQDR.h"

namespace verbas {

namespace {

// Collects the numeric pay-item codes a worker's demonstratives carry, asks the database whether a
// table event could declare each in the month, and turns the failures into one finding on the
// event generator. ConfereRubricasDeclaradas drives the path: CodigosDasRubricas walks the
// demonstratives down to this function, RubricasSemDeclaracao loops over the resulting set, and
// RubricaSemDeclaracao words the answer for one item. The set makes codes unique and ascending,
// which also fixes the order of the sentences. Answers are kept in a map of the generator's data
// cache, so a later call with the same item, month and company needs no query.
void CodigosDoEstabelecimento(const TEstabelecimento& prEstab, std::set<int>& prCodigos) {
    for (const TVinculo* v : prEstab.FVinculosList)
        for (const TRubrica* r : v->FRubricasList) {
            // The blank-code test must stay ahead of the digit loop: an empty code would pass that
            // loop as a number and std::stoi would then throw.
            if (r->FValor.IsZero() || r->FCodigoRubrica.empty()) continue;
            bool wNumero = true;
            for (const char c : r->FCodigoRubrica)
                if (c < '0' || c > '9') wNumero = false;
            // The limit of nine digits keeps std::stoi within a 32-bit int: 999999999 fits,
            // 9999999999 would throw. Longer codes are left out without notice, and "0012" and
            // "12" become the same entry.
            if (wNumero && r->FCodigoRubrica.size() <= 9) prCodigos.insert(std::stoi(r->FCodigoRubrica));
        }
}

// Splits YYYYMM by 100: 202403 gives month 3 and year 2024, written "03/2024".
std::string MesAno(int prRef) {
    const int m = prRef % 100;
    return (m < 10 ? "0" : "") + std::to_string(m) + "/" + std::to_string(prRef / 100);
}

}  // namespace

std::set<int> CodigosDasRubricas(const std::vector<TDemonstrativo*>& prDemonstrativos) {
    std::set<int> w;
    for (const TDemonstrativo* d : prDemonstrativos) {
        for (const TEstabelecimento* e : d->FEstabelecimentosList) CodigosDoEstabelecimento(*e, w);
        for (const TComplementar* c : d->FComplementaresList)
            for (const TPeriodo* p : c->FPeriodosList)
                for (const TEstabelecimento* e : p->FEstabelecimentosList) CodigosDoEstabelecimento(*e, w);
    }
    return w;
}

namespace {

// The sentence of item prCodigo that no S-1010 can declare at prRef, "" when one can.
std::string RubricaSemDeclaracao(TSQLMGR& prQ, int prCodigo, int prRef, int prEmpresa) {
    // The earliest S-1010 validity the company or its head office sent of the item, and
    // whether any starts by the month.
    prQ.CommandTextParams(
        "select V.BDDESCVER, " +
            RefEmVigorSQL("KRH_BASE_TVERBAS_REF", "R", "BDREFVER", "R.BDCODVER = V.BDCODVER", "?") +
            " BDREFVER, N.BDCHAVE, (select min(T.BDREFVER) "
            "from KRH_ESOCIAL_TRUBRICAS T where T.BDCODVERBA = V.BDCODVER and T.BDCODEMP in (select E.BDCODEMP from "
            "TEMPRESAS E where E.BDCODEMP = ? union select E.BDCODMATRIZ from TEMPRESAS E where E.BDCODEMP = ?)) "
            "BDINIENVIADO from KRH_BASE_TVERBAS V left join KRH_BASE_TRUBRICAESOCIAL_VER N on N.BDCODVER = "
            "V.BDCODVER where V.BDCODVER = ?",
        {Variant(prRef), Variant(prEmpresa), Variant(prEmpresa), Variant(prCodigo)}, eaNone);
    const std::string wVerba = "a verba " + std::to_string(prCodigo) +
                               (prQ.IsEmpty() ? std::string() : " - " + prQ.FN("BDDESCVER").AsString());
    // The tests run from the widest gap to the narrowest and the first that applies gives the
    // sentence, so an item with several gaps shows one. This test also has to come first because
    // the later ones read fields of the row.
    if (prQ.IsEmpty()) return wVerba + " não está na Tabela de Verbas";
    if (prQ.FN("BDREFVER").IsNull()) return wVerba + " não tem vigência até " + MesAno(prRef) + " na Tabela de Verbas";
    if (prQ.FN("BDCHAVE").IsNull()) return wVerba + " não tem a natureza da rubrica do eSocial";
    // A null start means no S-1010 of the item was found for the company or its head office, and
    // that alone does not hold the item back. For month 202403, an earliest start of 202405 is
    // reported and one of 202401 passes.
    if (prEmpresa > 0 && !prQ.FN("BDINIENVIADO").IsNull() && prQ.FN("BDINIENVIADO").AsInteger() > prRef)
        return wVerba + " só tem evento S-1010 gravado com início de validade em " +
               MesAno(prQ.FN("BDINIENVIADO").AsInteger()) + " (gere o S-1010 da verba com a vigência de " +
               MesAno(prRef) + ")";
    return std::string();
}

}  // namespace

std::vector<std::string> RubricasSemDeclaracao(const std::set<int>& prCodigos, int prRef, int prEmpresa,
                                               std::map<std::tuple<int, int, int>, std::string>* prConferidas) {
    std::vector<std::string> w;
    // The pooled query is taken at the first item the map cannot answer, so a call answered wholly
    // from the map takes none.
    std::optional<TSQLMGRPool> q;
    for (const int c : prCodigos) {
        const auto wChave = std::make_tuple(c, prRef, prEmpresa);
        if (prConferidas) {
            const auto it = prConferidas->find(wChave);
            if (it != prConferidas->end()) {
                // An empty stored sentence is a full answer, "can be declared", and so also skips
                // the query.
                if (!it->second.empty()) w.push_back(it->second);
                continue;
            }
        }
        if (!q) q.emplace();
        std::string wFalta = RubricaSemDeclaracao(**q, c, prRef, prEmpresa);
        // The map must take its copy before the sentence is moved into the result below; the other
        // way round it could keep an emptied text, which reads as "can be declared".
        if (prConferidas) prConferidas->emplace(wChave, wFalta);
        if (!wFalta.empty()) w.push_back(std::move(wFalta));
    }
    return w;
}

bool ConfereRubricasDeclaradas(TevtPadraoQDR& prGerador, const std::vector<TDemonstrativo*>& prDemonstrativos,
                               int prRef, int prEmpresa, int prColaborador) {
    // What an earlier run left of this worker goes: the run tells again what still holds. Asked
    // first, so that a worker without such findings costs no write.
    if (TSQLMGRPool::ExisteLinha(
            "select first 1 1 as X from KRH_ESOCIAL_INCONFORMIDADES where BDCODEMP = ? and "
            "BDEVENTO = ? and BDCOLCON = ? and BDCAMPO = 'Colaborador'",
            {Variant(prEmpresa), Variant(static_cast<int>(prGerador.TipoArquivo())), Variant(prColaborador)}))
        prGerador.ApagaColaboradoresNaoTomados(prEmpresa, prColaborador);
    const std::vector<std::string> wFaltas = RubricasSemDeclaracao(
        CodigosDasRubricas(prDemonstrativos), prRef, prEmpresa, &prGerador.GetDadosCache()->RubricasConferidas());
    if (wFaltas.empty()) return true;
    std::string wTexto;
    // Joins the sentences as a list: two give "x e y", three give "x; y e z".
    for (size_t i = 0; i < wFaltas.size(); ++i)
        wTexto += (i == 0 ? "" : i + 1 == wFaltas.size() ? " e " : "; ") + wFaltas[i];
    // Indexing the first character is valid because an empty list has already returned. The cast
    // is needed because std::toupper is undefined for negative char values, which accented letters
    // can have.
    wTexto[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(wTexto[0])));
    prGerador.RegistraColaboradorNaoTomado(wTexto +
                                           ": nenhum evento S-1010 a declara, e o eSocial recusa o demonstrativo que a "
                                           "informa.");
    return false;
}

}  // namespace verbas
