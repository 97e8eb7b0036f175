// The special hourly-salary list: the rate history of teachers paid by the lesson and other
// special hourly workers, per rate code, read into an in-memory data set for the salary
// accessors (and for the host, which may call it directly).
#include <sstream>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uClientDataSetQDR.h"
#include "uevtAdmissaoDorva.h"
#include "uevtAdmissaoDorva_Interno.h"

namespace {

// "1, 2, 3" as integers; raises Exception for an item that is not a code, so that no text of
// the caller's ever reaches the statement.
std::vector<int> Codigos(const std::string& prLista, const char* prNome) {
    // Blank items are skipped, so "1, ,2" gives {1, 2} and an empty list gives an empty vector,
    // which the caller takes as no filter on that column.
    std::vector<int> w;
    std::stringstream s(prLista);
    std::string i;
    while (std::getline(s, i, ',')) {
        i = Trim(i);
        if (i.empty()) continue;
        int c = 0;
        // Codigos runs before the query is opened, so a bad item such as "12a" stops the whole
        // call with prCDS untouched.
        if (!TryStrToInt(i, c))
            throw Exception(std::string("SetListaSalarioHoristaEspecial: código de ") + prNome + " inválido: " + i);
        w.push_back(c);
    }
    return w;
}

// "?, ?" for the codes, whose values go to prValores.
std::string Parametros(const std::vector<int>& prCodigos, std::vector<Variant>& prValores) {
    // For {7, 9} this returns "?, ?" and appends 7 and 9 to prValores. The marks are positional,
    // so the calls must follow the order in which their conditions appear in the statement.
    std::string w;
    for (const int c : prCodigos) {
        w += w.empty() ? "?" : ", ?";
        prValores.emplace_back(c);
    }
    return w;
}

const std::vector<TFieldDef>& Campos() {
    // Built once and shared by the definition of the data set and the copy loop. Each name must
    // also be an alias in the select, because the loop reads the query by these names.
    static const std::vector<TFieldDef> c = {
        {"EMP_BDCODEMP", TFieldType::ftInteger, 0},       {"EMP_BDCODSHE", TFieldType::ftInteger, 0},
        {"EMP_BDCODVER", TFieldType::ftInteger, 0},       {"EMP_BDDESCSHE", TFieldType::ftString, 50},
        {"EMP_BDDESCVERBASHE", TFieldType::ftBoolean, 0}, {"EMP_BDSALINISHE", TFieldType::ftCurrency, 0},
        {"COL_BDCODEMPSHE", TFieldType::ftInteger, 0},    {"COL_BDCODCOL", TFieldType::ftInteger, 0},
        {"COL_BDCODEMP", TFieldType::ftInteger, 0},       {"COL_BDCODSHE", TFieldType::ftInteger, 0},
        {"COL_BDDATASHE", TFieldType::ftDate, 0},         {"COL_BDCODMAS", TFieldType::ftInteger, 0},
        {"COL_BDSALSHE", TFieldType::ftCurrency, 0},      {"COL_BDDATAEFEITO", TFieldType::ftDate, 0},
        {"VER_BDDESCVER", TFieldType::ftString, 40}};
    return c;
}

}  // namespace

void TevtAdmissaoDorva::SetListaSalarioHoristaEspecial(const std::string& prEmpresa, const std::string& prColaborador,
                                                       TDateTime prDataInicialFiltro, TDateTime prDataFinalFiltro,
                                                       const std::string& prFiltroOutros, TClientDataSetQDR*& prCDS,
                                                       TComponent* prOwner) {
    // Without an owner nobody would free the data set, so nothing is read and prCDS stays as it
    // came.
    if (prOwner == nullptr) return;
    std::vector<std::string> wCondicoes;
    // The codes and dates go as parameters: one text for every worker.
    std::vector<Variant> wValores;
    const std::vector<int> wEmpresas = Codigos(prEmpresa, "empresa");
    const std::vector<int> wColaboradores = Codigos(prColaborador, "colaborador");
    if (!wEmpresas.empty()) wCondicoes.push_back(" X.BDCODEMP IN (" + Parametros(wEmpresas, wValores) + ")");
    if (!wColaboradores.empty()) wCondicoes.push_back(" X.BDCODCOL IN (" + Parametros(wColaboradores, wValores) + ")");
    // The latest row of the same company, worker and rate code. The subquery is left open here,
    // and each branch that uses it adds its own date bound and the closing parenthesis.
    const std::string wUltima =
        " X.BDDATASHE = (SELECT MAX(H.BDDATASHE) FROM KRH_EMP_TCOL_SHE H WHERE H.BDCODEMP = X.BDCODEMP AND\n"
        "                H.BDCODCOL = X.BDCODCOL AND H.BDCODSHE = X.BDCODSHE AND\n";
    // Two dates give every rate in the range, while one date gives a single date per rate code.
    // With rates of 01/01, 01/06 and 01/10, a final date of 30/06 alone picks 01/06, and an
    // initial date of 01/02 alone picks 01/10. No date gives the whole history.
    if (prDataInicialFiltro > 0 && prDataFinalFiltro > 0) {
        wCondicoes.push_back(" X.BDDATASHE BETWEEN ? AND ?");
        wValores.push_back(DataParametro(prDataInicialFiltro));
        wValores.push_back(DataParametro(prDataFinalFiltro));
    } else if (prDataInicialFiltro > 0) {
        wCondicoes.push_back(wUltima + "                H.BDDATASHE >= ?) ");
        wValores.push_back(DataParametro(prDataInicialFiltro));
    } else if (prDataFinalFiltro > 0) {
        wCondicoes.push_back(wUltima + "                H.BDDATASHE <= ?) ");
        wValores.push_back(DataParametro(prDataFinalFiltro));
    }
    if (!Trim(prFiltroOutros).empty()) wCondicoes.push_back(" " + prFiltroOutros);
    std::string wFiltro;
    // The first condition opens the WHERE and the others join with AND; with no condition the text
    // stays empty and the statement has no WHERE.
    for (const std::string& c : wCondicoes) wFiltro += (wFiltro.empty() ? " WHERE" : " AND") + c;

    TSQLMGRPool q;
    // The left joins keep a rate row whose code or pay item has no record of its own; its EMP_ or
    // VER_ columns then come back null.
    q->CommandTextParams(
        "SELECT X.BDCODEMPSHE AS COL_BDCODEMPSHE, X.BDCODCOL AS COL_BDCODCOL, X.BDCODEMP AS COL_BDCODEMP,\n"
        "X.BDCODSHE AS COL_BDCODSHE, X.BDDATASHE AS COL_BDDATASHE, X.BDCODMAS AS COL_BDCODMAS,\n"
        "X.BDSALSHE AS COL_BDSALSHE, X.BDDATAEFEITOHE AS COL_BDDATAEFEITO,\n"
        "Y.BDCODEMP AS EMP_BDCODEMP, Y.BDCODSHE AS EMP_BDCODSHE, Y.BDCODVER AS EMP_BDCODVER,\n"
        "Y.BDDESCSHE AS EMP_BDDESCSHE, Y.BDDESCVERBASHE AS EMP_BDDESCVERBASHE, Y.BDSALINISHE AS EMP_BDSALINISHE,\n"
        "Z.BDDESCVER AS VER_BDDESCVER\n"
        "FROM KRH_EMP_TCOL_SHE X\n"
        "LEFT JOIN KRH_BASE_TSALHORESP Y ON Y.BDCODEMP = X.BDCODEMPSHE AND Y.BDCODSHE = X.BDCODSHE\n"
        "LEFT JOIN KRH_BASE_TVERBAS Z ON Z.BDCODVER = Y.BDCODVER\n" +
            wFiltro + "\nORDER BY X.BDCODEMP, X.BDCODCOL, X.BDCODSHE, X.BDDATASHE",
        wValores, eaNone);
    // With no rows prCDS keeps the value it came with, so the caller can tell this case only by
    // what it had put there.
    if (q->IsEmpty()) return;
    // The set has no owner while it is being filled: an exception on the way frees it through the
    // unique_ptr and prCDS is never assigned.
    auto wLista = std::make_unique<TClientDataSetQDR>(nullptr);
    try {
        wLista->DefinirCampos(Campos());
    } catch (const Exception&) {
        throw Exception("Erro ao criar os campos de salário horista especial!");
    }
    for (q->First(); !q->Eof(); q->Next()) {
        wLista->Append();
        for (const TFieldDef& c : Campos()) wLista->FieldByName(c.Name) = q->FN(c.Name).Value();
        wLista->Post();
    }
    wLista->First();
    // Ownership passes to prOwner only once the set is complete; release then keeps the unique_ptr
    // from deleting it as well.
    wLista->SetOwner(prOwner);
    prCDS = wLista.release();
}
