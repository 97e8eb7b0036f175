// The event file's questions.
#include "uArquivoEventos.h"

#include "QDRPackagesComponents/Usqldbmgr.h"

namespace ArquivoEventos {

namespace {

// The person's condition on alias EVT, with its parameters appended to prParametros.
std::string CondicaoPessoa(const TPessoaEvento& prPessoa, std::vector<Variant>& prParametros) {
    if (prPessoa.Terceiro > 0) {
        prParametros.emplace_back(prPessoa.Terceiro);
        return "EVT.BDCODTER = ?";
    }
    prParametros.emplace_back(prPessoa.Colaborador);
    return "EVT.BDCODCOL = ? and coalesce(EVT.BDCODTER, 0) = 0";
}

}  // namespace

std::string SemVinculadaSQL(const std::string& prAlias, const std::vector<TStatusEvento>& prStatus) {
    return "not exists (select 1 from KRH_ESOCIAL_TARQUIVO VINC where VINC.BDCODEMP = " + prAlias +
           ".BDCODEMP and VINC.BDEVENTOVINC = " + prAlias + ".BDCODIGO and VINC.BDSTATUS in " +
           ListaStatusSQL(prStatus) + ")";
}

bool ExisteDaPessoa(int prEmpresa, const TPessoaEvento& prPessoa, TTipoArquivoeSocial prTipo, TStatusEvento prStatus) {
    std::vector<Variant> p{Variant(prEmpresa)};
    const std::string wPessoa = CondicaoPessoa(prPessoa, p);
    p.emplace_back(static_cast<int>(prTipo));
    p.emplace_back(ValorStatus(prStatus));
    return TSQLMGRPool::ExisteLinha("select first 1 1 from KRH_ESOCIAL_TARQUIVO EVT where EVT.BDCODEMP = ? and " +
                                        wPessoa + " and EVT.BDCODTIPO = ? and EVT.BDSTATUS = ?",
                                    p);
}

bool ExisteDaPessoaNoMes(int prEmpresa, const TPessoaEvento& prPessoa, int prRef) {
    std::vector<Variant> p{Variant(prEmpresa)};
    const std::string wPessoa = CondicaoPessoa(prPessoa, p);
    p.emplace_back(prRef);
    return TSQLMGRPool::ExisteLinha(
        "select first 1 1 from KRH_ESOCIAL_TARQUIVO EVT where EVT.BDCODEMP = ? and " + wPessoa + " and EVT.BDREFARQ = ?",
        p);
}

bool DocumentoDaChave(int prEmpresa, TTipoArquivoeSocial prTipo, const std::string& prChave, TStatusEvento prStatus,
                      std::string& prDocumento) {
    TSQLMGRPool q;
    q->CommandTextParams(
        "select first 1 XML.BDXML from KRH_ESOCIAL_TARQUIVO EVT join KRH_ESOCIAL_TARQUIVO_XML XML on XML.BDCODEMP = "
        "EVT.BDCODEMP and XML.BDCODIGO = EVT.BDCODIGO where EVT.BDCODEMP = ? and EVT.BDCODTIPO = ? and EVT.BDCHAVE = "
        "? and EVT.BDSTATUS = ? order by EVT.BDCODIGO desc",
        {Variant(prEmpresa), Variant(static_cast<int>(prTipo)), Variant(prChave), Variant(ValorStatus(prStatus))},
        eaNone);
    if (q->IsEmpty()) return false;
    prDocumento = q->FN("BDXML").AsString();
    return true;
}

namespace {

// The filter's condition on alias EVT, with its parameters appended to prParametros.
std::string Condicao(const TFiltroEvento& prFiltro, std::vector<Variant>& prParametros) {
    std::string w = "EVT.BDCODEMP = ? and EVT.BDCODTIPO = ?";
    prParametros.emplace_back(prFiltro.Empresa);
    prParametros.emplace_back(static_cast<int>(prFiltro.Tipo));
    if (prFiltro.Colaborador != 0) {
        w += " and EVT.BDCODCOL = ?";
        prParametros.emplace_back(prFiltro.Colaborador);
    }
    if (prFiltro.RefAte != 0) {
        w += " and EVT.BDREFARQ <= ?";
        prParametros.emplace_back(prFiltro.RefAte);
    }
    for (size_t i = 0; i < prFiltro.Status.size(); ++i) {
        w += i ? ", ?" : " and EVT.BDSTATUS in (?";
        prParametros.emplace_back(ValorStatus(prFiltro.Status[i]));
    }
    if (!prFiltro.Status.empty()) w += ")";
    for (const auto& [wColuna, wValor] : prFiltro.Colunas) {
        w += " and EVT." + wColuna + " = ?";
        prParametros.push_back(wValor);
    }
    return w;
}

}  // namespace

bool Existe(const TFiltroEvento& prFiltro) {
    std::vector<Variant> p;
    const std::string wOnde = Condicao(prFiltro, p);
    return TSQLMGRPool::ExisteLinha("select first 1 1 from KRH_ESOCIAL_TARQUIVO EVT where " + wOnde, p);
}

bool DocumentoEmVigor(const TFiltroEvento& prFiltro, std::string& prDocumento) {
    std::vector<Variant> p;
    const std::string wOnde = Condicao(prFiltro, p);
    TSQLMGRPool q;
    q->CommandTextParams(
        "select first 1 XML.BDXML from KRH_ESOCIAL_TARQUIVO EVT join KRH_ESOCIAL_TARQUIVO_XML XML on XML.BDCODEMP = "
        "EVT.BDCODEMP and XML.BDCODIGO = EVT.BDCODIGO where " +
            wOnde + " order by EVT.BDREFARQ desc, EVT.BDCODIGO desc",
        p, eaNone);
    if (q->IsEmpty()) return false;
    prDocumento = q->FN("BDXML").AsString();
    return true;
}

}  // namespace ArquivoEventos
