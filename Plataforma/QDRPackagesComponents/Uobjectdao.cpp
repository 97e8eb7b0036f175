// Table-access base: queries fetched whole into the object's data set, statements run in
// their own transaction or the caller's unit of work, and pending rows applied by key.
#include "Uobjectdao.h"

#include <fstream>
#include <map>
#include <mutex>

#include "uFirebirdInterno.h"

namespace {

std::string SemPontoEVirgulaFinal(const std::string& prSQL) {
    std::string t = Trim(prSQL);
    while (!t.empty() && t.back() == ';') t = Trim(t.substr(0, t.size() - 1));
    return t;
}

std::vector<std::string> DividirCampos(const std::string& prCampos) {
    std::vector<std::string> r;
    std::string atual;
    for (char c : prCampos) {
        if (c == ';' || c == ',') {
            if (!Trim(atual).empty()) r.push_back(Trim(atual));
            atual.clear();
        } else {
            atual += c;
        }
    }
    if (!Trim(atual).empty()) r.push_back(Trim(atual));
    return r;
}

// Identifiers of the table-access objects come from code, but are still checked before
// being spliced into the statements that apply pending rows.
std::string Identificador(const std::string& prNome) {
    if (prNome.empty()) throw EDatabaseError("Nome de tabela ou campo vazio");
    for (char c : prNome) {
        const bool ok =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
        if (!ok) throw EDatabaseError("Nome de tabela ou campo inválido: " + prNome);
    }
    return UpperCase(prNome);
}

// The columns and the primary key of the tables the process edits, kept per attachment: the
// first Append of a table reads them, later ones (every event of a run) do not.
struct TEstruturaTabela {
    bool TemCampos = false;
    std::vector<TFieldDef> Campos;
    bool TemChave = false;
    std::vector<std::string> Chave;
};

class TEstruturasTabelas {
public:
    // The table's entry for the current attachment and structure (the whole cache starts again
    // on another attachment or after a structure change).
    TEstruturaTabela& Da(const std::string& prTabela) {
        const uint64_t wGeracao = TConexaoQDR::GeracaoEstrutura();
        if (wGeracao != FGeracao) {
            FTabelas.clear();
            FGeracao = wGeracao;
        }
        return FTabelas[prTabela];
    }
    std::mutex Trava;

private:
    uint64_t FGeracao = 0;
    std::map<std::string, TEstruturaTabela> FTabelas;
};

TEstruturasTabelas& Estruturas() {
    static TEstruturasTabelas wEstruturas;
    return wEstruturas;
}

}  // namespace

TDAOFactory::TDAOFactory(TComponent* prOwner, const std::string& prDataModuleName, const std::string& prDataSetName,
                         const std::string& prTableName, TDataBaseType, TTypePost prTypePost, const std::string&)
    : TComponent(prOwner),
      FTableName(prTableName),
      FDataModuleName(prDataModuleName),
      FDataSetName(prDataSetName),
      FTypePost(prTypePost),
      FDados(new TClientDataSetQDR(this)) {
    FDados->SetName(prDataSetName);
}

TDAOFactory::~TDAOFactory() = default;

bool TDAOFactory::Inicializa() {
    return true;
}

void TDAOFactory::Executar(const std::string& prSQL, const std::vector<Variant>* prParametros, TExecAction prAcao) {
    FUltimoComando = prSQL;
    const std::string wSQL = SemPontoEVirgulaFinal(prSQL);
    FLinhasAfetadas = 0;
    if (prAcao == eaNone) FDados->Close();
    fbinterno::TResultado r;
    try {
        r = fbinterno::Executar(wSQL, prParametros, FCompetencia);
    } catch (const EDatabaseError&) {
        if (ShowException) throw;
        return;
    }
    FLinhasAfetadas = r.Afetadas;
    if (prAcao == eaNone) {
        FDados->DefinirCampos(r.Campos);
        FDados->CarregarLinhas(std::move(r.Linhas));
    }
}

void TDAOFactory::CommandText(const std::string& prSQL, TExecAction prAcao, bool) {
    Executar(prSQL, nullptr, prAcao);
}

void TDAOFactory::CommandTextParams(const std::string& prSQL, const std::vector<Variant>& prParametros,
                                    TExecAction prAcao) {
    Executar(prSQL, &prParametros, prAcao);
}

void TDAOFactory::SaveCommandText(const std::string& prArquivo) const {
    GravarArquivoTexto(prArquivo, FUltimoComando);
}

TField& TDAOFactory::FieldByName(const std::string& prNome) {
    return FDados->FieldByName(prNome);
}
TField* TDAOFactory::FindField(const std::string& prNome) {
    return FDados->FindField(prNome);
}

void TDAOFactory::Close() {
    FDados->Close();
}

void TDAOFactory::CheckAbreDataSetInicial() {
    if (FDados->Active()) return;
    const std::string wTabela = Identificador(FTableName);
    // "first 0": with "where 1 = 0" the engine still reads every row of the table.
    const std::string wSQL = "select first 0 * from " + wTabela;
    {
        std::lock_guard<std::mutex> wTrava(Estruturas().Trava);
        const TEstruturaTabela& t = Estruturas().Da(wTabela);
        if (t.TemCampos) {
            FUltimoComando = wSQL;
            FLinhasAfetadas = 0;
            FDados->DefinirCampos(t.Campos);
            FDados->CarregarLinhas({});
            return;
        }
    }
    CommandText(wSQL, eaNone);
    if (!FDados->Active()) return;  // a failure ignored (ShowException false) is not kept
    std::lock_guard<std::mutex> wTrava(Estruturas().Trava);
    TEstruturaTabela& t = Estruturas().Da(wTabela);
    t.Campos = FDados->FieldDefs();
    t.TemCampos = true;
}

bool TDAOFactory::SearchKey(const std::string& prCampos, const std::vector<Variant>& prValores) {
    return FDados->Locate(prCampos, prValores, false);
}

bool TDAOFactory::SearchKeyPos(const std::string& prCampos, const std::vector<Variant>& prValores) {
    FDados->SetIndexFieldNames(prCampos);
    FDados->FindNearest(prValores);
    if (FDados->Eof()) return false;
    const std::vector<std::string> wCampos = DividirCampos(prCampos);
    for (size_t i = 0; i < wCampos.size() && i < prValores.size(); ++i)
        if (!(FDados->FieldByName(wCampos[i]).Value() == prValores[i])) return false;
    return true;
}

void TDAOFactory::SetCompenteciaUltDia(TDateTime prData) {
    int a, m, d;
    DecodeDate(prData, a, m, d);
    FCompetencia = a * 100 + m;
}

int TDAOFactory::ApplyUpdates(int prMaxErros) {
    if (FDados->ChangeCount() == 0) return 0;
    const std::string wTabela = Identificador(FTableName);
    {
        bool wConhecida = false;
        {
            std::lock_guard<std::mutex> wTrava(Estruturas().Trava);
            const TEstruturaTabela& t = Estruturas().Da(wTabela);
            if (t.TemChave) {
                FChavePrimaria = t.Chave;
                wConhecida = true;
            }
        }
        if (!wConhecida) {
            FChavePrimaria = fbinterno::ChavePrimaria(wTabela);
            std::lock_guard<std::mutex> wTrava(Estruturas().Trava);
            TEstruturaTabela& t = Estruturas().Da(wTabela);
            t.Chave = FChavePrimaria;
            t.TemChave = true;
        }
    }
    const auto& wDefs = FDados->FieldDefs();
    std::vector<int> wChave;
    for (const auto& c : FChavePrimaria) {
        const int i = FDados->IndiceCampo(c);
        if (i >= 0) wChave.push_back(i);
    }
    if (wChave.empty())
        for (int i = 0; i < static_cast<int>(wDefs.size()); ++i) wChave.push_back(i);  // no key: match every column

    auto onde = [&](const std::vector<Variant>& prOriginais, std::vector<Variant>& prParams) {
        std::string w;
        for (int i : wChave) {
            if (!w.empty()) w += " and ";
            if (prOriginais[static_cast<size_t>(i)].IsNullOrEmpty()) {
                w += Identificador(wDefs[static_cast<size_t>(i)].Name) + " is null";
            } else {
                w += Identificador(wDefs[static_cast<size_t>(i)].Name) + " = ?";
                prParams.push_back(prOriginais[static_cast<size_t>(i)]);
            }
        }
        return w;
    };
    auto aplicar = [&](const TClientDataSetQDR::TAlteracao& a) {
        std::vector<Variant> wParams;
        std::string wSQL;
        if (a.Estado == TEstadoLinha::elInserida) {
            std::string wCols, wVals;
            for (size_t i = 0; i < wDefs.size(); ++i) {
                if ((*a.Valores)[i].IsEmpty()) continue;  // never assigned: the column's default applies
                if (!wCols.empty()) {
                    wCols += ", ";
                    wVals += ", ";
                }
                wCols += Identificador(wDefs[i].Name);
                wVals += "?";
                wParams.push_back((*a.Valores)[i]);
            }
            wSQL = "insert into " + wTabela + " (" + wCols + ") values (" + wVals + ")";
        } else if (a.Estado == TEstadoLinha::elModificada) {
            std::string wSet;
            for (size_t i = 0; i < wDefs.size(); ++i) {
                if ((*a.Valores)[i] == (*a.Originais)[i] && (*a.Valores)[i].Tipo() == (*a.Originais)[i].Tipo())
                    continue;
                if (!wSet.empty()) wSet += ", ";
                wSet += Identificador(wDefs[i].Name) + " = ?";
                wParams.push_back((*a.Valores)[i]);
            }
            if (wSet.empty()) return;
            wSQL = "update " + wTabela + " set " + wSet + " where " + onde(*a.Originais, wParams);
        } else if (a.Estado == TEstadoLinha::elExcluida) {
            wSQL = "delete from " + wTabela + " where " + onde(*a.Originais, wParams);
        } else {
            return;
        }
        fbinterno::Executar(wSQL, &wParams, 0);
    };
    TUnidadeTrabalho wUnidade;
    const int wErros = FDados->AplicarAlteracoes(aplicar, prMaxErros);
    wUnidade.Confirmar();
    return wErros;
}

void TDAOFactory::CommitRetanning() {
    ApplyUpdates(0);
}

std::string TDAOFactory::Executa_Script(const TStringList& prLista, bool, bool, const std::string&, int, bool) {
    try {
        Executa_Script_ImportacaoConcorrentes(prLista);
        return std::string();
    } catch (const Exception& e) {
        const std::string m = e.Message();
        return m.empty() ? std::string("Erro ao executar o script") : m;
    }
}

void TDAOFactory::Executa_Script_ImportacaoConcorrentes(const TStringList& prLista) {
    // Each line holds one statement (or several, each ending with ";"); a line without a
    // final ";" ends its statement all the same.
    std::vector<std::string> wComandos;
    for (int i = 0; i < prLista.Count(); ++i)
        for (std::string& c : fbinterno::DividirComandos(prLista[i])) wComandos.push_back(std::move(c));
    fbinterno::ExecutarScript(wComandos);
}
