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
    return "(select max(" + wRef + ") from " + prTabela + " " + prAlias + " where " + prFiltro + " and " + wRef +
           " <= " + prRef + ")";
}
