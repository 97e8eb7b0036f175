// The import's code mappings (see the header).
#include "uMapeamentoCodigosImportacao.h"

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uDialogosQDR.h"
#include "QDRPackagesComponents/uString_QDR.h"
#include "uNormalizadoresImportacao.h"

namespace {

// In the order of the TPar fields that pVerba fills from it: table, origin column, result column
// and the words the clerk is asked with.
const char* const cVerbas[] = {"KRH_TASSVERB", "BDCODORI", "BDVERBADORVA", "a verba"};

// The same cut must be used when a pair is read and when it is written: a text stored shortened
// but searched in full would not be found again, and the pair would look missing on each record.
std::string Limita(const std::string& s, size_t n) {
    return s.size() > n ? s.substr(0, n) : s;
}

// The product pay item of prCodigo when it exists (0 otherwise).
int VerbaDoProduto(const std::string& prCodigo) {
    int wCod = 0;
    // A text that is not wholly a number, such as "COL_12", ends here with 0, so callers take the
    // prefix off first.
    if (!TryStrToInt(Trim(prCodigo), wCod) || wCod <= 0) return 0;
    return TSQLMGRPool::ExisteLinha("select 1 from KRH_BASE_TVERBAS where BDCODVER = ?", {wCod}) ? wCod : 0;
}

// The product pay item whose description, normalised, equals prNome (0 when none or several).
int VerbaPelaDescricao(const std::string& prNome) {
    if (prNome.empty()) return 0;
    TSQLMGRPool q;
    q->CommandTextParams("select BDCODVER, BDDESCVER from KRH_BASE_TVERBAS order by BDCODVER", {}, eaNone);
    int wAchou = 0;
    for (q->First(); !q->Eof(); q->Next())
        if (UpperCase(TMapeamentoCodigosImportacao::Normaliza(q->FN("BDDESCVER").AsString())) == UpperCase(prNome)) {
            // A second item with the same description makes the match ambiguous; 0 then means that
            // no code is offered, instead of whichever item came first.
            if (wAchou) return 0;
            wAchou = q->FN("BDCODVER").AsInteger();
        }
    return wAchou;
}

}  // namespace

TMapeamentoCodigosImportacao::TMapeamentoCodigosImportacao(std::string prLayout) : FLayout(std::move(prLayout)) {}

void TMapeamentoCodigosImportacao::SetLayout(const std::string& prLayout) {
    // Setting the layout already in use keeps the record of questions asked, so repeating the call
    // does not make the clerk answer again.
    if (prLayout == FLayout) return;
    FLayout = prLayout;
    // The keys in FOferecidos do not carry the layout, so answers given for the former layout
    // would silence questions about the new one.
    FOferecidos.clear();
}

std::string TMapeamentoCodigosImportacao::Normaliza(const std::string& prTexto) {
    // Accents go before the byte loop, so an accented letter keeps its base letter instead of
    // turning into a blank. The second Trim removes blanks the loop may leave at the ends. Letter
    // case is kept; callers that compare descriptions apply UpperCase themselves.
    std::string s = TString_QDR::GetTiraAcentos(Trim(prTexto));
    // What is left above ASCII (bytes 128 to 255) would not compare across systems.
    for (char& c : s)
        if (static_cast<unsigned char>(c) >= 128) c = ' ';
    return Trim(s);
}

// False means the pair has no row, and prCodigo is then left untouched. A row still unchosen
// answers true with 0. Mapeia and pVerba depend on that difference to tell a missing pair from an
// open one.
bool TMapeamentoCodigosImportacao::Procura(const TPar& prPar, const std::string& prOrigem,
                                           const std::string& prDescricao, bool prOrigemInteira, int& prCodigo) const {
    TSQLMGRPool q;
    // Table and column names cannot be bound as parameters, so they are joined to the text; they
    // must come from the constants in this unit, never from imported data.
    const std::string wSQL = std::string("select ") + prPar.CampoResultado + " from " + prPar.Tabela +
                             " where BDLAYOUT = ? and " + prPar.CampoOrigem + " = ? and BDDESCRICAO = ?";
    // StrToInt raises on a text that is not a number, so prOrigemInteira is meant for origins
    // built with IntToStr, as the union and itinerary lookups do.
    const Variant wOrigem = prOrigemInteira ? Variant(StrToInt(prOrigem)) : Variant(prOrigem);
    q->CommandTextParams(wSQL, {FLayout, wOrigem, prDescricao}, eaNone);
    if (q->IsEmpty()) return false;
    prCodigo = q->FieldByName(prPar.CampoResultado).AsInteger();
    return true;
}

// Example with an offer of 12 for a missing pair: on "sim" the row is stored with 12, which later
// calls return at once. On "não" the row is stored with 0, and later calls in the run find it, do
// not ask again and answer 0.
int TMapeamentoCodigosImportacao::Mapeia(const TPar& prPar, const std::string& prOrigem, const std::string& prDescricao,
                                         int prOferta, bool prOrigemInteira) {
    int wCodigo = 0;
    const bool wExiste = Procura(prPar, prOrigem, prDescricao, prOrigemInteira, wCodigo);
    if (wExiste && wCodigo != 0) return wCodigo;
    // The headless mapping form: a missing pair is stored unchosen; the clerk is asked, once
    // per run, whether the offered code is kept.
    const std::string wChave = std::string(prPar.Tabela) + "|" + prOrigem + "|" + prDescricao;
    // insert().second is true only for a key not seen before. With no offer the insert here is
    // skipped and the next line does it, so a pair first met without an offer is not asked about
    // later in the run either.
    const bool wPergunta = prOferta > 0 && FOferecidos.insert(wChave).second;
    FOferecidos.insert(wChave);
    int wEscolhido = 0;
    if (wPergunta && MsgSimNao("Relacionar " + std::string(prPar.Nome) + " \"" + prOrigem + " - " + prDescricao +
                               "\" do layout " + FLayout + " ao código " + IntToStr(int64_t(prOferta)) +
                               " do #SISTEMA#? (Não: o par fica sem código; relacione-o depois na tela de "
                               "associação.)"))
        wEscolhido = prOferta;
    // The row already holds 0 and nothing was chosen, so there is nothing to write.
    if (wExiste && wEscolhido == 0) return wCodigo;
    TSQLMGRPool q;
    const Variant wOrigem = prOrigemInteira ? Variant(StrToInt(prOrigem)) : Variant(prOrigem);
    // Reached for a missing pair, stored with 0 or the accepted code, and for an open pair whose
    // offer was just accepted. Matching on layout, origin and description updates the open row
    // instead of adding a second one.
    q->CommandTextParams(std::string("update or insert into ") + prPar.Tabela + " (BDLAYOUT, " + prPar.CampoOrigem +
                             ", BDDESCRICAO, " + prPar.CampoResultado + ") values (?, ?, ?, ?) matching (BDLAYOUT, " +
                             prPar.CampoOrigem + ", BDDESCRICAO)",
                         {FLayout, wOrigem, prDescricao, wEscolhido}, eaExecute);
    return wEscolhido;
}

// Tries go from the surest to the weakest: the exact pair, the pair without its prefix, an
// automatic link by code and description, and last an offer to the clerk. The result is -1 for the
// codes that stand for no item and 0 for a pair still without a code.
int TMapeamentoCodigosImportacao::pVerba(const std::string& prCodigo, const std::string& prNome) {
    const std::string wCodigo = Limita(Normaliza(prCodigo), 60);
    if (wCodigo == "0" || wCodigo == "HE_0" || wCodigo == "RV_0") return -1;
    const std::string wNome = Limita(Normaliza(prNome), 100);
    const TPar wPar{cVerbas[0], cVerbas[1], cVerbas[2], cVerbas[3]};
    int wCod = 0;
    const bool wExiste = Procura(wPar, wCodigo, wNome, false, wCod);
    if (wExiste && wCod != 0) return wCod;
    // Layouts of the older product prefix the code ("COL_12"): the code after the last "_".
    const size_t k = wCodigo.rfind('_');
    // For "COL_12" this looks for a pair stored as "12" with the same description, and accepts it
    // only when a code was chosen.
    if (k != std::string::npos && Procura(wPar, wCodigo.substr(k + 1), wNome, false, wCod) && wCod != 0) return wCod;
    // Only a pair without a row is linked automatically; one stored with 0 stays open until the
    // clerk decides. TentaVincular writes the row and the second Procura reads the code back from
    // it.
    if (!wExiste && TentaVincular(FLayout, wCodigo, wNome) && Procura(wPar, wCodigo, wNome, false, wCod)) return wCod;
    const std::string wSemPrefixo = k == std::string::npos ? wCodigo : wCodigo.substr(k + 1);
    // An item with the same number is offered first; the description is searched only when there
    // is none.
    int wOferta = VerbaDoProduto(wSemPrefixo);
    if (!wOferta) wOferta = VerbaPelaDescricao(wNome);
    return Mapeia(wPar, wCodigo, wNome, wOferta, false);
}

bool TMapeamentoCodigosImportacao::TentaVincular(const std::string& prLayout, const std::string& prCodigo,
                                                 const std::string& prNome) {
    const std::string wCodigo = Limita(Normaliza(prCodigo), 60);
    // The part after the last "_" only finds the product item. The row is stored under the full
    // code, so "COL_12" is saved as "COL_12", the key pVerba searches first.
    const size_t k = wCodigo.rfind('_');
    const int wVerba = VerbaDoProduto(k == std::string::npos ? wCodigo : wCodigo.substr(k + 1));
    if (!wVerba) return false;
    TNormalizadoresImportacao wNorm;
    // This call must come before wIgnorarDivergencias() is read below, as it decides whether a
    // difference in wording is to be reported.
    std::string wNome = wNorm.fTrataDescricaoDaVerbaDoKestelParaDorva(Normaliza(prNome));
    TSQLMGRPool q;
    // VerbaDoProduto has just found this item, so the row is read without testing for an empty
    // result.
    q->CommandTextParams("select BDDESCVER from KRH_BASE_TVERBAS where BDCODVER = ?", {wVerba}, eaNone);
    const std::string wDoProduto = UpperCase(Normaliza(q->FN("BDDESCVER").AsString()));
    if (wNome.empty() || UpperCase(wNome) != wDoProduto) {
        if (!wNorm.wIgnorarDivergencias())
            FListaDivergencias.push_back("Verba " + wCodigo + " - " + Normaliza(prNome) +
                                         ": a descrição difere da verba " + IntToStr(int64_t(wVerba)) + " - " +
                                         wDoProduto);
        return false;
    }
    TSQLMGRPool w;
    // The description stored is the origin's own, normalised and cut as in pVerba, not the wording
    // a rule put in its place; otherwise pVerba would not find the pair. The layout is the
    // parameter, which may differ from FLayout.
    w->CommandTextParams(
        "update or insert into KRH_TASSVERB (BDLAYOUT, BDCODORI, BDDESCRICAO, BDVERBADORVA) values (?, ?, ?, ?) "
        "matching (BDLAYOUT, BDCODORI, BDDESCRICAO)",
        {prLayout, wCodigo, Limita(Normaliza(prNome), 100), wVerba}, eaExecute);
    return true;
}

bool TMapeamentoCodigosImportacao::pVerbaRV(int prCodVerba) {
    TSQLMGRPool q;
    q->CommandTextParams("select BDCLAVER from KRH_BASE_TVERBAS where BDCODVER = ?", {prCodVerba}, eaNone);
    if (q->IsEmpty()) return false;
    const std::string c = q->FN("BDCLAVER").AsString();
    // A match at position 0 is a prefix test, so a classification below one of these, such as
    // "0.100.2.2.1", counts too.
    for (const char* p : {"0.001.3", "0.100.2.2", "0.005.0.1", "0.100.2.3"})
        if (c.rfind(p, 0) == 0) return true;
    return false;
}

int TMapeamentoCodigosImportacao::pClasse(const std::string& prCodigo, const std::string& prDescricao) {
    const std::string wCodigo = Limita(Trim(prCodigo), 60);
    if (wCodigo.empty() || wCodigo == "0") return 1;
    std::string wDesc = Limita(Normaliza(prDescricao), 100);
    // A class without description is stored under its code, so that the pair has a text to be
    // recognised by.
    if (wDesc.empty()) wDesc = wCodigo;
    // With an offer of 0 the clerk is never asked: a new class is stored open and answers 0 until
    // it is associated.
    return Mapeia({"KRH_TASSCLASSE", "BDCLASSE", "BDCODCLA", "a classe"}, wCodigo, wDesc, 0, false);
}

int TMapeamentoCodigosImportacao::pMotRescisao(const std::string& prCodigo, const std::string& prNome) {
    const std::string wCodigo = Limita(Trim(prCodigo), 60);
    // The -1 says that the origin gave no reason, while 0 says that a reason was given but has no
    // code yet.
    if (wCodigo.empty() || wCodigo == "0") return -1;
    return Mapeia({"KRH_TASSPRES", "BDMOTIVO", "BDCODPRES", "o motivo de rescisão"}, wCodigo,
                  Limita(Normaliza(prNome), 100), 0, false);
}

int TMapeamentoCodigosImportacao::pMotSituacao(int prCodigo, const std::string& prNome) {
    if (prCodigo <= 0) return -1;
    return Mapeia({"KRH_TASSPSIT", "BDMOTIVO", "BDCODPSIT", "o motivo de situação"}, IntToStr(int64_t(prCodigo)),
                  Limita(Normaliza(prNome), 100), 0, false);
}

// Order of the answers: a stored pair, then the origin code itself when unions are not related,
// then 0 when the script does not write the unions, and only then a new pair through Mapeia.
int TMapeamentoCodigosImportacao::pMotSinTrab(int prCodigo, const std::string& prNome, const std::string& prCNPJ,
                                              bool prRelacionar, bool prAlvoSindicatos) {
    if (prCodigo <= 0) return 0;
    const std::string wNome = Limita(Normaliza(prNome), 150);
    TSQLMGRPool q;
    // Without a name the code alone identifies the union; with one, the description must match
    // too, as one origin code may be stored under several names.
    if (wNome.empty())
        q->CommandTextParams("select BDCODSINTRAB from KRH_TASSSINTRAB where BDLAYOUT = ? and BDORIGI = ?",
                             {FLayout, prCodigo}, eaNone);
    else
        q->CommandTextParams(
            "select BDCODSINTRAB from KRH_TASSSINTRAB where BDLAYOUT = ? and BDORIGI = ? and BDDESCRICAO = ?",
            {FLayout, prCodigo, wNome}, eaNone);
    // The stored code is returned even when it is 0, so Mapeia below meets only pairs without a
    // row.
    if (!q->IsEmpty()) return q->FN("BDCODSINTRAB").AsInteger();
    if (!prRelacionar) return prCodigo;
    if (!prAlvoSindicatos) return 0;
    // Offered: the product's union of the same CNPJ.
    int wOferta = 0;
    // With true, an unusable number comes back empty, and the search that could match unions
    // without a CNPJ is skipped.
    const std::string wCNPJ = TNormalizadoresImportacao::fTrataCNPJ(prCNPJ, true);
    if (!wCNPJ.empty()) {
        TSQLMGRPool s;
        s->CommandTextParams("select first 1 BDCODSINTRAB from KRH_BASE_TSINDTRAB where BDCNPJSINTRAB = ? order by 1",
                             {wCNPJ}, eaNone);
        if (!s->IsEmpty()) wOferta = s->FN("BDCODSINTRAB").AsInteger();
    }
    return Mapeia({"KRH_TASSSINTRAB", "BDORIGI", "BDCODSINTRAB", "o sindicato"}, IntToStr(int64_t(prCodigo)), wNome,
                  wOferta, true);
}

int TMapeamentoCodigosImportacao::pMotItiTrab(int prCodigo, const std::string& prNome, bool prRelacionar,
                                              bool prAlvoItinerarios) {
    if (prCodigo <= 0) return 0;
    const std::string wNome = Limita(Normaliza(prNome), 150);
    TSQLMGRPool q;
    if (wNome.empty())
        q->CommandTextParams("select BDCODITITRAB from KRH_TASSITITRAB where BDLAYOUT = ? and BDORIGI = ?",
                             {FLayout, prCodigo}, eaNone);
    else
        q->CommandTextParams(
            "select BDCODITITRAB from KRH_TASSITITRAB where BDLAYOUT = ? and BDORIGI = ? and BDDESCRICAO = ?",
            {FLayout, prCodigo, wNome}, eaNone);
    if (!q->IsEmpty()) return q->FN("BDCODITITRAB").AsInteger();
    if (!prRelacionar) return prCodigo;
    if (!prAlvoItinerarios) return 0;
    int wOferta = 0;
    // This table may be absent from the database, and selecting from an absent table raises an
    // error; the catalogue is asked first and without the table there is simply no offer.
    if (TSQLMGRPool::ExisteLinha("select 1 from RDB$RELATIONS where RDB$RELATION_NAME = 'KRHF_BASE_TITINERARIOS'",
                                 {})) {
        TSQLMGRPool s;
        s->CommandTextParams("select first 1 BDCODITI from KRHF_BASE_TITINERARIOS where BDDESCITI = ? order by 1",
                             {wNome}, eaNone);
        if (!s->IsEmpty()) wOferta = s->FN("BDCODITI").AsInteger();
    }
    return Mapeia({"KRH_TASSITITRAB", "BDORIGI", "BDCODITITRAB", "o itinerário"}, IntToStr(int64_t(prCodigo)), wNome,
                  wOferta, true);
}

bool TMapeamentoCodigosImportacao::pCBOValida(const std::string& prCBO) {
    // The flag, not the size of the set, marks the reading as done, so an empty table is not
    // queried again on each call. Codes added later are not seen by this object.
    if (!FCBOLido) {
        TSQLMGRPool q;
        q->CommandTextParams("select BDCODCBO from KRH_BASE_TCBO", {}, eaNone);
        for (q->First(); !q->Eof(); q->Next()) FCBOs.insert(q->FN("BDCODCBO").AsLargeInt());
        FCBOLido = true;
    }
    // The digits before the decimal mark make the number.
    std::string wDigitos;
    // Other signs are skipped, not treated as an end: "4110-10" gives 411010, "411010,00" gives
    // 411010 and "4110.10" gives 4110.
    for (char c : prCBO) {
        if (c == ',' || c == '.') break;
        if (c >= '0' && c <= '9') wDigitos += c;
    }
    // Fifteen digits fit a long long; a much longer run would make std::stoll throw.
    if (wDigitos.size() > 15) return false;
    return FCBOs.count(wDigitos.empty() ? 0 : std::stoll(wDigitos)) > 0;
}

bool TMapeamentoCodigosImportacao::pExisteCodigoTabela(const std::string& prTabela, const std::string& prCampo,
                                                       int prValor) {
    // A value of 0 answers false before the names are checked, so a wrong name in a script is
    // reported only with a value other than 0.
    if (Trim(prTabela).empty() || Trim(prCampo).empty() || prValor == 0) return false;
    const std::string wTabela = UpperCase(Trim(prTabela)), wCampo = UpperCase(Trim(prCampo));
    // The names become part of the statement below, so they must be valid identifiers and exist in
    // the catalogue. Both were put in upper case because the catalogue keeps unquoted names that
    // way.
    if (!IsIdentificadorSQLValido(wTabela) || !IsIdentificadorSQLValido(wCampo) ||
        !TSQLMGRPool::ExisteLinha("select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = ? and "
                                  "Trim(RDB$FIELD_NAME) = ?",
                                  {wTabela, wCampo}))
        throw Exception("pExisteCodigoTabela: a tabela " + wTabela + " não tem o campo " + wCampo +
                        ". Corrija o script.");
    return TSQLMGRPool::ExisteLinha(
        "select 1 from " + IdentificadorSQL(wTabela) + " where " + IdentificadorSQL(wCampo) + " = ?", {prValor});
}
