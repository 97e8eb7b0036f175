// Upkeep of the table events the demonstratives rely on: pay items marked for a new S-1010
// (KRH_ESOCIAL_RETIFICA_S_1010) are sent again once per run, supplementary-pension pay items
// missing from the payroll are added from the worker's postings, and a company without a tax
// unit gets its S-1020.
#include "ModuloEnlace/uFormatadoresSQL.h"
#include "Udadoscacheeventosesocial.h"
#include "uArquivoEventosGeradores.h"
#include "uFragmentosSQL.h"
#include "uListaValoresPrevCompl.h"
#include "uevtVerbasPadrao.h"
#include "uevtVerbasPadrao_Interno.h"

using namespace verbas;

namespace {
// This line shares the list with the "type=code" lines, so code that walks the list has to skip it
// by name.
const char* const cLida = "LIDA";
}  // namespace

// The list belongs to the cache and is handed out by reference, so what Retifica1010 adds is seen
// by later calls that use the same cache. Its keys are item, dot, company: item 1234 of company 5
// is "1234.5".
TStringList& TevtVerbasPadrao::GetListaVerbasRetificadas1010() {
    return *GetDadosCache()->GetListaVerbasRetificadas1010();
}

// Leaves a mark that Retifica1010 later picks up. Nothing is written when the item was already
// resent in this run, when ExisteRubricaPendente reports it, or when the item has no row for
// prRef.
void TevtVerbasPadrao::InlcuiVerbaRetifica1010(int prCodEmp, int prCodVer, int prRef) {
    if (GetListaVerbasRetificadas1010().IndexOf(IntToStr(prCodVer) + "." + IntToStr(prCodEmp)) >= 0) return;
    if (ArquivoEventos::ExisteRubricaPendente(prCodEmp, prCodVer)) return;
    TSQLMGRPool q;
    q->CommandTextParams(
        LinhaEmVigorSQL("BDCODVER, BDREFVER", "KRH_BASE_TVERBAS_REF", "", "BDREFVER", "BDCODVER = ?", "?"),
        {Variant(prCodVer), Variant(prRef)}, eaNone);
    if (q->IsEmpty()) return;
    // The mark carries the reference of the row found, not prRef, so two months that resolve to
    // the same row share one mark.
    const int wRefVer = q->FN("BDREFVER").AsInteger();
    // Matching on all three columns makes a repeated call rewrite the same row instead of adding a
    // second one.
    q->CommandTextParams(
        "update or insert into KRH_ESOCIAL_RETIFICA_S_1010 (BDCODEMP, BDCODVER, BDREF) values (?, ?, "
        "?) matching (BDCODEMP, BDCODVER, BDREF)",
        {Variant(prCodEmp), Variant(prCodVer), Variant(wRefVer)}, eaExecute);
}

// Resends one marked item and then clears its mark. The order matters: the key is listed and the
// mark deleted after ExecutarRetifica1010 returns, so an exception there leaves the item marked
// for another try.
void TevtVerbasPadrao::Retifica1010(int prCodEmp, int prCodVer, bool prRecarregaDao) {
    const std::string wSQL =
        "SELECT RET.BDCODEMP, RET.BDCODVER, 0 AS BDCODVER_NEG, RET.BDREF BDREFVER, VER.BDCLAVER, VER.BDDESCVER, "
        "VERREF.BDTIPOCODVER, VERREF.BDINSSVER, VERREF.BDIRVER, VERREF.BDFGTSVER, VERREF.BDTETOREMUN, "
        "VERREF.BDRENDISENTOIRVER, VERREF.BDCODINCIDINSS, VERREF.BDCODINCIDIRRF, VERREF.BDCODINCIDFGTS, "
        "VERREF.BDINCIDPISVER, VERREF.BDCODINCIDPIS FROM KRH_ESOCIAL_RETIFICA_S_1010 RET JOIN KRH_BASE_TVERBAS VER ON "
        "VER.BDCODVER = RET.BDCODVER JOIN KRH_BASE_TVERBAS_REF VERREF ON VERREF.BDCODVER = RET.BDCODVER AND "
        "VERREF.BDREFVER = " +
        RefEmVigorSQL("KRH_BASE_TVERBAS_REF", "R2", "BDREFVER", "R2.BDCODVER = VERREF.BDCODVER", "RET.BDREF") +
        " WHERE RET.BDCODEMP = " + IntSQL(prCodEmp) + " ORDER BY RET.BDCODEMP, RET.BDCODVER, BDREFVER";
    TSQLMGR& q = *FDaoVerbasRetifica1010;
    // The query stays open between calls and is read again when the company changes the SQL text
    // or the caller asks for it. Marks inserted after the last read are not found by SearchKey
    // unless prRecarregaDao is true.
    if (q.GetCommandText() != wSQL || prRecarregaDao) q.CommandText(wSQL, eaNone);
    TStringList& wFeitas = GetListaVerbasRetificadas1010();
    const std::string wChave = IntToStr(prCodVer) + "." + IntToStr(prCodEmp);
    if (wFeitas.IndexOf(wChave) >= 0) return;
    if (!q.SearchKey("BDCODEMP;BDCODVER", {Variant(prCodEmp), Variant(prCodVer)})) return;
    ExecutarRetifica1010(q, prCodVer);
    wFeitas.Add(wChave);
    TSQLMGRPool d;
    // The delete has no reference, so it clears the marks of the item for every month, in line
    // with the key in wFeitas, which has none either.
    d->CommandTextParams("DELETE FROM KRH_ESOCIAL_RETIFICA_S_1010 WHERE BDCODEMP = ? AND BDCODVER = ?",
                         {Variant(prCodEmp), Variant(prCodVer)}, eaExecute);
}

// Fills the cached list with lines "type=code", for example "2=1234", holding the lowest item code
// that fits each type.
TStringList& TevtVerbasPadrao::CarregaPrimeiraVerbaPrevCompl() {
    // Read once per run: the line "LIDA=1" tells a list read without pension items from one not
    // read yet (the cache empties it for a new run).
    TStringList& wLista = *GetDadosCache()->GetVerbasGeradas();
    if (wLista.IndexOfName(cLida) >= 0) return wLista;
    wLista.Add(std::string(cLida) + "=1");
    struct TTipo {
        int Tipo;
        const char* Prefixo;
        const char* Incidencia;
    };
    // Tipo is also the index into wTotais and wAdicionado in VerificaRubricaPrevCompl, so
    // renumbering or adding a type means changing those arrays too.
    static const TTipo cTipos[] = {
        {0, "0.030.1.3.", "46"}, {1, "0.030.1.3.", "61"}, {2, "5.001.8.3.", "47"}, {3, "5.001.8.3.", "62"}};
    TSQLMGRPool q;
    for (const TTipo& t : cTipos) {
        q->CommandTextParams(
            "select first 1 ver.BDCODVER from KRH_BASE_TVERBAS ver join KRH_BASE_TVERBAS_REF ref on ref.BDCODVER = "
            "ver.BDCODVER and ref.BDREFVER = " +
                RefEmVigorSQL("KRH_BASE_TVERBAS_REF", "r2", "BDREFVER", "r2.BDCODVER = ver.BDCODVER", "?") +
                " where (ver.BDCLAVER starting with ?) and ((ref.BDTIPOCODVER = 2) or (ref.BDTIPOCODVER = 3)) and "
                "(ref.BDCODINCIDIRRF = ?) order by ver.BDCODVER",
            {Variant(GetRefEvento()), Variant(std::string(t.Prefixo)), Variant(std::string(t.Incidencia))}, eaNone);
        // A type without a matching item gets no line; its code then reads as empty and adiciona
        // passes over it.
        if (!q->IsEmpty()) wLista.Add(IntToStr(t.Tipo) + "=" + q->FN("BDCODVER").AsString());
    }
    return wLista;
}

// Works in three steps: see what the payroll already holds, add the missing totals to the first
// link of the first establishment of an eligible demonstrative, then resend the marked items of
// the list.
void TevtVerbasPadrao::VerificaRubricaPrevCompl() {
    TStringList& wLista = CarregaPrimeiraVerbaPrevCompl();
    // One line is just the marker, which means that no pension item is configured.
    if (wLista.Count() <= 1) return;
    const int wRef = GetRefEvento();
    if (!CarregaDAOLancPrevCompl(FCodigoEmpresa, FCodigoColaborador, wRef)) return;
    CarregaListaValoresPrevComp(FCodigoEmpresa, FCodigoColaborador, wRef);
    const TListaValoresPrevCompl& v = *ListaValoresPrevComp();
    // The order follows the types 0 to 3 of CarregaPrimeiraVerbaPrevCompl.
    const Currency wTotais[] = {v.GetValorTotalComp(true), v.GetValorTotalFAPI(true), v.GetValorTotalComp(false),
                                v.GetValorTotalFAPI(false)};
    const bool wResc = FTipoArquivoeSocial == taesS2299Deslig || FTipoArquivoeSocial == taesS2399TSVTermino;
    auto elegivel = [](const TDemonstrativo* d) {
        return d->FTipoDemonstrativo == 1 || d->FTipoDemonstrativo == 9 || d->FTipoDemonstrativo == 10;
    };
    // What the payroll already holds, over the whole event: a posted total is added once per
    // event, never once per link or per demonstrative.
    bool wMensal = false, w13 = false;
    for (TDemonstrativo* d : FDemonstrativosList) {
        if (!elegivel(d)) continue;
        for (TEstabelecimento* e : d->FEstabelecimentosList)
            for (TVinculo* l : e->FVinculosList)
                for (TRubrica* r : l->FRubricasList) {
                    const std::string c9 = r->FClaVer.substr(0, 9);
                    if (c9 != "0.030.1.3" && c9 != "5.001.8.3") continue;
                    (d->FTipoDemonstrativo == 10 ? w13 : wMensal) = true;
                    // Items already in the payroll are marked too, not just those added below.
                    InlcuiVerbaRetifica1010(d->FCodigoEmpresa, StrToIntDef(r->FCodigoRubrica, 0), wRef);
                }
    }
    bool wAdicionado[4] = {false, false, false, false};
    for (TDemonstrativo* d : FDemonstrativosList) {
        if (!elegivel(d) || d->FEstabelecimentosList.Count() == 0) continue;
        TEstabelecimento* e = d->FEstabelecimentosList[0];
        if (e->FVinculosList.Count() == 0) continue;
        TVinculo* l = e->FVinculosList[0];
        auto adiciona = [&](int prTipo) {
            const std::string wCodigo = wLista.Values(IntToStr(prTipo));
            if (wAdicionado[prTipo] || wTotais[prTipo] <= Currency() || wCodigo.empty()) return;
            // Set before the link is checked: if the link already holds the code, the type is
            // settled for the whole event and no later demonstrative receives the total.
            wAdicionado[prTipo] = true;
            if (l->FRubricasList.ContainsKey(wCodigo)) return;
            TRubrica* r = l->FRubricasList.ObtemOuCria(wCodigo);
            r->FCodigoRubrica = wCodigo;
            r->FIdeTabRubrica = GetIdeTabRubrica();
            r->FValor = wTotais[prTipo];
            InlcuiVerbaRetifica1010(d->FCodigoEmpresa, StrToIntDef(wCodigo, 0), wRef);
        };
        // Outside a termination, demonstrative 1 takes types 0 and 1, demonstrative 10 takes types
        // 2 and 3, and demonstrative 9 takes all four. In S-2299 and S-2399 each of them may take
        // all four.
        if (!wMensal && (d->FTipoDemonstrativo != 10 || wResc)) {
            adiciona(0);
            adiciona(1);
        }
        if (!w13 && (d->FTipoDemonstrativo == 9 || d->FTipoDemonstrativo == 10 || wResc)) {
            adiciona(2);
            adiciona(3);
        }
    }
    // The first call forces a new read so that the marks inserted above are found; the following
    // calls reuse those rows.
    bool wPrimeira = true;
    for (int i = 0; i < wLista.Count(); ++i) {
        if (wLista.Names(i) == cLida) continue;
        Retifica1010(FCodigoEmpresa, StrToIntDef(wLista.ValueFromIndex(i), 0), wPrimeira);
        wPrimeira = false;
    }
}

// A branch uses its headquarters: company 7 with BDCODMATRIZ 3 runs S-1020 for 3 and takes the
// code of 3. The code is read from the table after ExecutarS1020, so a value stored by that call
// reaches FDadosEmpresa.
void TevtVerbasPadrao::GeraS1020() {
    if (!FDadosEmpresa) return;
    const int wEmpresa = FDadosEmpresa->BDCODMATRIZ != 0 ? FDadosEmpresa->BDCODMATRIZ : FDadosEmpresa->BDCODEMP;
    ExecutarS1020(wEmpresa);
    FDadosEmpresa->BDCODLOTACAO = GetCodLocacaoEmpresa(wEmpresa);
}

// Returns an empty string when the company has no row.
std::string TevtVerbasPadrao::GetCodLocacaoEmpresa(int prCodEmp) {
    TSQLMGRPool q;
    q->CommandTextParams("SELECT BDCODLOTACAO FROM TEMPRESAS WHERE BDCODEMP = ?", {Variant(prCodEmp)}, eaNone);
    return q->IsEmpty() ? "" : q->FN("BDCODLOTACAO").AsString();
}
