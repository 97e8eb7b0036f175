// The event file's questions of the payments event.
#include "uArquivoEventosPagamentos.h"

#include <algorithm>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "uFragmentosSQL.h"

namespace ArquivoEventos {

std::string PagamentoAindaVigenteSQL(const std::string& prAlias) {
    // The statuses of an exclusion that no longer takes anything away.
    const std::vector<TStatusEvento> cSemEfeito = {
        TStatusEvento::seExcluido, TStatusEvento::seSubstituido, TStatusEvento::seExcluidoAposIntegracao,
        TStatusEvento::seSubstituidoPendente, TStatusEvento::seSubstituidoEmTransmissao};
    std::vector<TStatusEvento> wEmVigor;
    for (const TStatusEvento s : TodosStatusEvento())
        if (std::find(cSemEfeito.begin(), cSemEfeito.end(), s) == cSemEfeito.end()) wEmVigor.push_back(s);
    return SemVinculadaSQL(prAlias, {TStatusEvento::seEnviado, TStatusEvento::seIntegrado}) + " and " +
           SemExclusaoSQL(prAlias, taesS3000Exclusao, wEmVigor);
}

std::string TipoDesligamentoIntegradoSQL(const std::string& prAlias, const std::string& prRef) {
    // Both arguments are pasted in as SQL text, so they must be an alias and an expression, not
    // user values. prAlias must not be "A": the subquery's own alias would hide it, and the
    // company and worker tests would compare each row with itself.
    return "coalesce((select first 1 A.BDCODTIPO from KRH_ESOCIAL_TARQUIVO A where A.BDCODEMP = " + prAlias +
           ".BDCODEMP and A.BDCODCOL = " + prAlias + ".BDCODCOL and A.BDCODTIPO in (" + TipoSQL(taesS2299Deslig) +
           ", " + TipoSQL(taesS2399TSVTermino) + ") and A.BDSTATUS = " + StatusSQL(TStatusEvento::seIntegrado) +
           " and A.BDREFARQ = " + prRef + " order by A.BDDATAGERADO desc, A.BDHORAGERADO desc, A.BDCODIGO desc), 0)";
}

bool IntegradoNoMes(int prEmpresa, const TPessoaEvento& prPessoa, TTipoArquivoeSocial prTipo, int prRef,
                    const std::vector<std::string>& prMotivosFora) {
    TFiltroEvento f = DaPessoa(prEmpresa, prPessoa, prTipo);
    f.Status = {TStatusEvento::seIntegrado};
    f.Colunas.emplace_back("BDREFARQ", Variant(prRef));
    for (const std::string& m : prMotivosFora) {
        // Each reason adds one "?" here and one parameter below, in the same order. The coalesce
        // keeps rows whose BDMOTIVO is null, because a bare null <> ? is not true in SQL and would
        // drop them.
        f.Condicao += std::string(f.Condicao.empty() ? "" : " and ") + "coalesce(EVT.BDMOTIVO, '') <> ?";
        f.ParametrosCondicao.emplace_back(m);
    }
    return Existe(f);
}

}  // namespace ArquivoEventos
