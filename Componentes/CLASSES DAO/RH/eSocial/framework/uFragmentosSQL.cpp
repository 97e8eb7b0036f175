// The SQL fragments shared by the generators.
#include "uFragmentosSQL.h"

std::string TipoSQL(TTipoArquivoeSocial prTipo) {
    return std::to_string(static_cast<int>(prTipo));
}

std::string MesDeSQL(const std::string& prData) {
    return "(extract(year from " + prData + ") * 100 + extract(month from " + prData + "))";
}

std::string RefEmVigorSQL(const std::string& prTabela, const std::string& prAlias, const std::string& prColunaRef,
                          const std::string& prFiltro, const std::string& prRef) {
    const std::string wRef = prAlias + "." + prColunaRef;
    const std::string wFiltro = prFiltro.empty() ? std::string() : prFiltro + " and ";
    return "(select max(" + wRef + ") from " + prTabela + " " + prAlias + " where " + wFiltro + wRef + " <= " + prRef +
           ")";
}

std::string LinhaEmVigorSQL(const std::string& prColunas, const std::string& prTabela, const std::string& prAlias,
                            const std::string& prColunaRef, const std::string& prFiltro, const std::string& prRef) {
    const std::string wRef = prAlias.empty() ? prColunaRef : prAlias + "." + prColunaRef;
    const std::string wDe = prAlias.empty() ? prTabela : prTabela + " " + prAlias;
    const std::string wFiltro = prFiltro.empty() ? std::string() : prFiltro + " and ";
    return "select first 1 " + prColunas + " from " + wDe + " where " + wFiltro + wRef + " <= " + prRef + " order by " +
           wRef + " desc";
}
