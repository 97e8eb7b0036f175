// The calculation rows of a company run, read per block of contracts and handed out per worker.
#include "uCalculosEmpresa.h"

#include <algorithm>
#include <cctype>
#include <memory>

// Sorted and without duplicates, because LeBloco finds a block by binary search and counts its
// contracts by position; a repeated code would make a block hold fewer distinct contracts. The
// block size is at least 1, since LeBloco subtracts 1 from it as an unsigned number.
TCalculosEmpresa::TCalculosEmpresa(std::vector<int> prContratos, size_t prContratosPorBloco)
    : FContratos(std::move(prContratos)), FPorBloco(std::max<size_t>(prContratosPorBloco, 1)) {
    std::sort(FContratos.begin(), FContratos.end());
    FContratos.erase(std::unique(FContratos.begin(), FContratos.end()), FContratos.end());
}

// The text is built on the first request for a key and kept, an empty result included, so a kind
// that cannot be read by block is not built again. The reference stays good while this object
// lives, because a std::map does not move its entries; PodeTerLinhas relies on that.
const std::string& TCalculosEmpresa::Texto(const std::string& prChave, const std::function<std::string()>& prMonta) {
    const auto i = FTextos.find(prChave);
    if (i != FTextos.end()) return i->second;
    std::string w = prMonta();
    // The two parameters are the first and last contract that LeBloco binds. The count takes in
    // every question mark of the text, one inside a quoted literal too.
    if (std::count(w.begin(), w.end(), '?') != 2 || w.find(cColunaContrato) == std::string::npos) w.clear();
    return FTextos.emplace(prChave, std::move(w)).first->second;
}

void TCalculosEmpresa::LeBloco(const std::string& prSQL, int prCompetencia, int prContrato, TBloco& b) {
    // The block starts at the contract asked for and takes the run's next contracts.
    const auto i = std::lower_bound(FContratos.begin(), FContratos.end(), prContrato);
    int wUltimo = prContrato;
    // With contracts 3, 5, 8, 9 and blocks of 2, asking for 5 reads 5 to 8, and asking for 9 reads
    // 9 to 9. A contract outside the list is read alone.
    if (i != FContratos.end() && *i == prContrato) {
        const size_t wResto = static_cast<size_t>(FContratos.end() - i);
        wUltimo = *(i + static_cast<std::ptrdiff_t>(std::min(wResto, FPorBloco) - 1));
    }
    // Emptied before the query runs: if the reading raises, the range stays 0 to -1, which holds
    // no positive code, and the next request reads again.
    b = TBloco{};
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->SetCompentencia(prCompetencia);
    q->CommandTextParams(prSQL, {Variant(prContrato), Variant(wUltimo)}, eaNone);
    TClientDataSetQDR& d = *q->GetInstanceFactory();
    b.Campos = d.FieldDefs();
    const int wColuna = d.IndiceCampo(cColunaContrato);
    if (wColuna < 0) throw Exception("Consulta de cálculos do bloco sem a coluna do contrato.");
    const int n = d.FieldCount();
    for (d.First(); !d.Eof(); d.Next()) {
        std::vector<Variant> wLinha;
        wLinha.reserve(static_cast<size_t>(n));
        for (int c = 0; c < n; ++c) wLinha.push_back(d.ValorCampo(c));
        // The contract code is taken from the row before push_back moves the row away. Rows of one
        // contract keep the query's order.
        b.Linhas[wLinha[static_cast<size_t>(wColuna)].AsInteger()].push_back(std::move(wLinha));
    }
    // The range is set last, so that only a block read to its end counts as loaded.
    b.Primeiro = prContrato;
    b.Ultimo = wUltimo;
}

bool TCalculosEmpresa::Carrega(const std::string& prSQL, int prCompetencia, int prContrato, TSQLMGR& prDestino) {
    TBloco& b = FBlocos[prSQL];
    // One block is kept per query text, and it reaches forward only from the contract asked for.
    // Requests in ascending order read each block once; going back below its first contract
    // replaces it.
    if (prContrato < b.Primeiro || prContrato > b.Ultimo) LeBloco(prSQL, prCompetencia, prContrato, b);
    const auto i = b.Linhas.find(prContrato);
    if (i == b.Linhas.end()) return false;
    TClientDataSetQDR& d = *prDestino.GetInstanceFactory();
    d.DefinirCampos(b.Campos);
    // A copy is handed over, so the block can answer for the same contract again.
    d.CarregarLinhas(std::vector<std::vector<Variant>>(i->second));
    return true;
}

namespace {

// Table, alias and column names are joined into SQL text, so only upper-case letters, digits and
// underscore pass; an empty name does not.
bool SoIdentificador(const std::string& prTexto) {
    return !prTexto.empty() && std::all_of(prTexto.begin(), prTexto.end(), [](unsigned char c) {
        return std::isupper(c) || std::isdigit(c) || c == '_';
    });
}

bool SoCodigos(const std::string& prTexto) {
    return !prTexto.empty() && std::all_of(prTexto.begin(), prTexto.end(),
                                           [](unsigned char c) { return std::isdigit(c) || c == ',' || c == ' '; });
}

// prTrecho in prTexto, ending where a word ends.
bool TemTrecho(const std::string& prTexto, const std::string& prTrecho) {
    // A match that runs on into a longer word or number is passed over and the search goes on: a
    // filter ending in "= 1" is not found in "= 12".
    for (size_t p = prTexto.find(prTrecho); p != std::string::npos; p = prTexto.find(prTrecho, p + 1)) {
        const size_t f = p + prTrecho.size();
        if (f == prTexto.size() || !(std::isalnum(static_cast<unsigned char>(prTexto[f])) || prTexto[f] == '_'))
            return true;
    }
    return false;
}

}  // namespace

bool TCalculosEmpresa::PodeTerLinhas(const std::string& prSQL, const std::string& prTabela, const std::string& prAlias,
                                     const std::string& prEmpresas, const std::string& prColunaMes, int prMes) {
    // The key is the address of the text, not its content, which spares comparing long queries. It
    // therefore has to be the very string Texto returned, not a copy.
    const auto b = FBlocoPodeTerLinhas.find(&prSQL);
    if (b != FBlocoPodeTerLinhas.end()) return b->second;
    const bool w = TabelaPodeTerLinhas(prSQL, prTabela, prAlias, prEmpresas, prColunaMes, prMes);
    FBlocoPodeTerLinhas.emplace(&prSQL, w);
    return w;
}

bool TCalculosEmpresa::TabelaPodeTerLinhas(const std::string& prSQL, const std::string& prTabela,
                                           const std::string& prAlias, const std::string& prEmpresas,
                                           const std::string& prColunaMes, int prMes) {
    // True means "may have rows" and is the answer whenever the text does not prove otherwise;
    // only a proven empty table gives false.
    if (!SoIdentificador(prTabela) || !SoIdentificador(prAlias) || !SoCodigos(prEmpresas)) return true;
    if (!TemTrecho(prSQL, " join " + prTabela + " " + prAlias + " on " + prAlias + ".BDCODEMP = COL2.BDCODEMP") ||
        !TemTrecho(prSQL, "COL2.BDCODEMP in (" + prEmpresas + ")"))
        return true;
    // Without a month filter found in the query the whole table is asked about, and the key's
    // month part stays empty, so that answer serves every month.
    const bool wDoMes = SoIdentificador(prColunaMes) &&
                        TemTrecho(prSQL, " " + prAlias + "." + prColunaMes + " = " + std::to_string(prMes));
    const std::string wChave =
        prTabela + "|" + prEmpresas + "|" + (wDoMes ? prColunaMes + "=" + std::to_string(prMes) : "");
    const auto i = FTabelasComLinhas.find(wChave);
    if (i != FTabelasComLinhas.end()) return i->second;
    const bool wTem = TSQLMGRPool::ExisteLinha("select first 1 1 as X from " + prTabela + " where BDCODEMP in (" +
                                                   prEmpresas + ")" + (wDoMes ? " and " + prColunaMes + " = ?" : ""),
                                               wDoMes ? std::vector<Variant>{Variant(prMes)} : std::vector<Variant>{});
    FTabelasComLinhas.emplace(wChave, wTem);
    return wTem;
}

const std::map<int, Variant>& TCalculosEmpresa::PorCodigo(const std::string& prSQL,
                                                          const std::vector<Variant>& prParametros) {
    std::string wChave = prSQL;
    for (const Variant& v : prParametros) wChave += "|" + v.AsString();
    // The parameter values are part of the key, in their order, so the same query with other
    // values is read separately.
    const auto i = FPorCodigo.find(wChave);
    if (i != FPorCodigo.end()) return i->second;
    return FPorCodigo.emplace(std::move(wChave), TSQLMGRPool::PorCodigo(prSQL, prParametros)).first->second;
}
