// The find-or-create of the import's codes (see the header).
#include "uCodigosImportacao.h"

#include <set>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uConexaoQDR.h"

namespace {

// Names cannot be bound as parameters, so each table and column name put into the SQL here passes
// through this function.
std::string Nome(const std::string& prNome) {
    return IdentificadorSQL(prNome);
}

// The column without the punctuation documents are typed with.
std::string SoDigitosSQL(const std::string& prColuna) {
    return "replace(replace(replace(replace(replace(" + Nome(prColuna) + ", '.', ''), '-', ''), '/', ''), ' ', ''), " +
           "',', '')";
}

// Besides returning the text, this adds the value to prParametros. The texts must be joined in the
// order of the calls, since each "?" is matched to its value by position; Nulo adds neither.
std::string Condicao(const TCondicaoCodigo& c, std::vector<Variant>& prParametros) {
    switch (c.Comparacao) {
        case TComparacaoCodigo::Nulo:
            return Nome(c.Coluna) + " is null";
        case TComparacaoCodigo::Como:
            prParametros.push_back(c.Valor);
            return Nome(c.Coluna) + " like ?";
        case TComparacaoCodigo::Digitos:
            prParametros.push_back(SemPontuacao(c.Valor.AsString()));
            return SoDigitosSQL(c.Coluna) + " = ?";
        case TComparacaoCodigo::Maiusculas:
            prParametros.push_back(c.Valor);
            // The cast gives the parameter a type, which Firebird cannot work out for a bare "?"
            // inside upper().
            return "upper(" + Nome(c.Coluna) + ") = upper(cast(? as varchar(1000)))";
        case TComparacaoCodigo::Igual:
            break;
    }
    prParametros.push_back(c.Valor);
    return Nome(c.Coluna) + " = ?";
}

}  // namespace

bool TCodigosImportacao::Procura(const TCodigoImportacao& prDef, int& prCodigo) {
    // Without a lookup there is nothing to find, so ProcuraOuCria goes straight on to numbering.
    if (prDef.Busca.empty()) return false;
    std::vector<Variant> wParametros;
    std::string wOnde;
    for (const auto& wGrupo : prDef.Busca) {
        std::string wE;
        for (const auto& c : wGrupo) wE += (wE.empty() ? "" : " and ") + Condicao(c, wParametros);
        // Groups {A, B} and {C} become "(A = ? and B = ?) or (C = ?)". A group without conditions
        // becomes "1 = 1" and so accepts any row of the table.
        wOnde += (wOnde.empty() ? "(" : " or (") + (wE.empty() ? std::string("1 = 1") : wE) + ")";
    }
    const std::string wResultado = Nome(prDef.Resultado.empty() ? prDef.Codigo : prDef.Resultado);
    TSQLMGRPool q;
    q->CommandTextParams("select first 1 " + wResultado + " from " + Nome(prDef.Tabela) + " where " + wOnde,
                         wParametros, eaNone);
    if (q->IsEmpty()) return false;
    prCodigo = q->FieldByName(wResultado).AsInteger();
    return true;
}

int TCodigosImportacao::ProximoCodigo(const TCodigoImportacao& prDef) {
    std::vector<Variant> wParametros;
    std::string wOnde;
    for (const auto& e : prDef.Escopo) {
        wOnde += (wOnde.empty() ? " where " : " and ") + Nome(e.Coluna) + " = ?";
        wParametros.push_back(e.Valor);
    }
    TSQLMGRPool q;
    // The coalesce turns the null maximum of an empty scope into 0. With a Passo of 1, a highest
    // code of 41 gives 42 and an empty scope gives 1.
    q->CommandTextParams(
        "select coalesce(max(" + Nome(prDef.Codigo) + "), 0) as MAIOR from " + Nome(prDef.Tabela) + wOnde, wParametros,
        eaNone);
    return q->FN("MAIOR").AsInteger() + prDef.Passo;
}

void TCodigosImportacao::Grava(const TCodigoImportacao& prDef, int prCodigo) {
    std::vector<std::string> wColunas{Nome(prDef.Codigo)};
    std::vector<Variant> wValores{prCodigo};
    // A column may be named only once in the statement. The first mention wins, ignoring case: the
    // code, then Escopo, then Colunas, so an entry of Colunas cannot override a scope value.
    std::set<std::string> wVistas{UpperCase(prDef.Codigo)};
    auto Junta = [&](const std::vector<TColunaCodigo>& prLista) {
        for (const auto& c : prLista)
            if (wVistas.insert(UpperCase(c.Coluna)).second) {
                wColunas.push_back(Nome(c.Coluna));
                wValores.push_back(c.Valor);
            }
    };
    Junta(prDef.Escopo);
    Junta(prDef.Colunas);
    std::string wLista, wMarcas;
    for (const auto& c : wColunas) {
        wLista += (wLista.empty() ? "" : ", ") + c;
        wMarcas += wMarcas.empty() ? "?" : ", ?";
    }
    std::string wSQL = (prDef.InsercaoSimples ? "insert into " : "update or insert into ") + Nome(prDef.Tabela) + " (" +
                       wLista + ") values (" + wMarcas + ")";
    // "matching" belongs only to "update or insert". A plain insert fails on an existing key where
    // the other form would overwrite the row.
    if (!prDef.InsercaoSimples && !prDef.Matching.empty()) {
        std::string wMatch;
        for (const auto& m : prDef.Matching) wMatch += (wMatch.empty() ? "" : ", ") + Nome(m);
        wSQL += " matching (" + wMatch + ")";
    }
    TSQLMGRPool q;
    q->CommandTextParams(wSQL, wValores, eaExecute);
}

int TCodigosImportacao::ProcuraOuCria(const TCodigoImportacao& prDef, TModo prModo, bool prPodeCriar) {
    // Opened before the lookup so that reading, numbering and writing fall in the same unit.
    // Confirmar is reached only after Grava has succeeded; the early returns leave without it,
    // having written nothing.
    TUnidadeTrabalho wUnidade;
    int wCodigo = 0;
    if (Procura(prDef, wCodigo)) return prModo == TModo::SoCria ? 0 : wCodigo;
    if (!prPodeCriar) return 0;
    wCodigo = ProximoCodigo(prDef);
    Grava(prDef, wCodigo);
    wUnidade.Confirmar();
    return wCodigo;
}
