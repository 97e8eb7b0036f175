// The event file's questions.
#include "uArquivoEventos.h"

#include <cctype>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "uFragmentosSQL.h"

namespace ArquivoEventos {

namespace {

// The person's condition on alias EVT, with its parameters appended to prParametros.
std::string CondicaoPessoa(const TPessoaEvento& prPessoa, std::vector<Variant>& prParametros) {
    // A third-party code wins over a worker code when both are set. Just one value is appended, to
    // match the single "?" of either condition, so the caller must call this at the point where
    // that "?" falls in its statement.
    if (prPessoa.Terceiro > 0) {
        prParametros.emplace_back(prPessoa.Terceiro);
        return "EVT.BDCODTER = ?";
    }
    prParametros.emplace_back(prPessoa.Colaborador);
    // Third-party rows are left out even when their BDCODCOL holds the same code; coalesce lets a
    // null BDCODTER pass as "no third party".
    return "EVT.BDCODCOL = ? and coalesce(EVT.BDCODTER, 0) = 0";
}

}  // namespace

// prAlias must not be VINC, or the inner alias would hide the outer one and the row would be
// compared with itself. Each name of prIguais adds an equality: BDCODCOL with alias A gives " and
// VINC.BDCODCOL = A.BDCODCOL". A null on either side makes that equality fail, so such a linked
// row does not hide the other.
std::string SemVinculadaSQL(const std::string& prAlias, const std::vector<TStatusEvento>& prStatus,
                            const std::vector<std::string>& prIguais) {
    std::string wIguais;
    for (const std::string& c : prIguais) wIguais += " and VINC." + c + " = " + prAlias + "." + c;
    return "not exists (select 1 from KRH_ESOCIAL_TARQUIVO VINC where VINC.BDCODEMP = " + prAlias + ".BDCODEMP" +
           wIguais + " and VINC.BDEVENTOVINC = " + prAlias + ".BDCODIGO and VINC.BDSTATUS in " +
           ListaStatusSQL(prStatus) + ")";
}

std::string SemExclusaoSQL(const std::string& prAlias, TTipoArquivoeSocial prExclusao,
                           const std::vector<TStatusEvento>& prStatus) {
    return "not exists (select 1 from KRH_ESOCIAL_TARQUIVO EXC where EXC.BDCODEMP = " + prAlias +
           ".BDCODEMP and EXC.BDEVTEXCLUIDO = " + prAlias + ".BDCODIGO and EXC.BDCODTIPO = " + TipoSQL(prExclusao) +
           " and EXC.BDSTATUS in " + ListaStatusSQL(prStatus) + ")";
}

// Example: row 50 with link 40 is paired with row 40 while it is to send, and with itself once it
// is integrated. A null or zero BDEVENTOVINC falls to the else branch. The join is an inner one,
// so a pending row whose linked row no longer exists drops out altogether.
std::string OrigemComRetificadaSQL(const std::string& prAlias) {
    return "KRH_ESOCIAL_TARQUIVO ARQ join KRH_ESOCIAL_TARQUIVO " + prAlias + " on " + prAlias +
           ".BDCODEMP = ARQ.BDCODEMP and " + prAlias + ".BDCODIGO = case when ARQ.BDSTATUS in " +
           ListaStatusSQL({TStatusEvento::seRetido, TStatusEvento::seAEnviar, TStatusEvento::seSelecionado,
                           TStatusEvento::seAExcluir}) +
           " and ARQ.BDEVENTOVINC > 0 then ARQ.BDEVENTOVINC else ARQ.BDCODIGO end";
}

bool ExisteDaPessoa(int prEmpresa, const TPessoaEvento& prPessoa, TTipoArquivoeSocial prTipo, TStatusEvento prStatus) {
    std::vector<Variant> p{Variant(prEmpresa)};
    // The values are appended in the order of the "?" marks. Company 5 and third party 12 give 5,
    // 12, kind, status; moving this call below the next two would bind the person's code to the
    // wrong mark.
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
    return TSQLMGRPool::ExisteLinha("select first 1 1 from KRH_ESOCIAL_TARQUIVO EVT where EVT.BDCODEMP = ? and " +
                                        wPessoa + " and EVT.BDREFARQ = ?",
                                    p);
}

// The inner join with the XML table skips rows without a document, so an older row may answer when
// the newest has none. prDocumento is left untouched when the answer is false.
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
    std::string w;  // each term starts " and "
    // A single company takes precedence over the list. With neither set no company condition is
    // written and the filter spans all companies.
    if (prFiltro.Empresa != 0) {
        w += " and EVT.BDCODEMP = ?";
        prParametros.emplace_back(prFiltro.Empresa);
    } else if (!prFiltro.Empresas.empty()) {
        for (size_t i = 0; i < prFiltro.Empresas.size(); ++i) {
            w += i ? ", ?" : " and EVT.BDCODEMP in (?";
            prParametros.emplace_back(prFiltro.Empresas[i]);
        }
        w += ")";
    }
    // Tipo and OutrosTipos are merged into one list, so either may be used alone. One kind gives
    // "= ?", several give "in (?, ?)", and none adds no condition; the values follow in the same
    // order as the marks.
    std::vector<TTipoArquivoeSocial> wTipos;
    if (prFiltro.Tipo != taesNenhum) wTipos.push_back(prFiltro.Tipo);
    wTipos.insert(wTipos.end(), prFiltro.OutrosTipos.begin(), prFiltro.OutrosTipos.end());
    if (wTipos.size() == 1) w += " and EVT.BDCODTIPO = ?";
    for (size_t i = 0; wTipos.size() > 1 && i < wTipos.size(); ++i) w += i ? ", ?" : " and EVT.BDCODTIPO in (?";
    if (wTipos.size() > 1) w += ")";
    for (TTipoArquivoeSocial t : wTipos) prParametros.emplace_back(static_cast<int>(t));
    // Unlike Pessoa, this does not look at BDCODTER, so a third party's row carrying this BDCODCOL
    // passes too. When both are set, both must hold.
    if (prFiltro.Colaborador != 0) {
        w += " and EVT.BDCODCOL = ?";
        prParametros.emplace_back(prFiltro.Colaborador);
    }
    if (prFiltro.Pessoa) w += " and " + CondicaoPessoa(*prFiltro.Pessoa, prParametros);
    if (prFiltro.RefAte != 0) {
        w += " and EVT.BDREFARQ <= ?";
        prParametros.emplace_back(prFiltro.RefAte);
    }
    for (size_t i = 0; i < prFiltro.Status.size(); ++i) {
        w += i ? ", ?" : " and EVT.BDSTATUS in (?";
        prParametros.emplace_back(ValorStatus(prFiltro.Status[i]));
    }
    if (!prFiltro.Status.empty()) w += ")";
    // A row with a null BDSTATUS does not pass "not in", since the comparison is then unknown.
    for (size_t i = 0; i < prFiltro.StatusFora.size(); ++i) {
        w += i ? ", ?" : " and EVT.BDSTATUS not in (?";
        prParametros.emplace_back(ValorStatus(prFiltro.StatusFora[i]));
    }
    if (!prFiltro.StatusFora.empty()) w += ")";
    // The column name goes into the text as it is and only the value becomes a parameter. A null
    // value matches nothing, because "= null" is never true; a test for null belongs in Condicao.
    for (const auto& [wColuna, wValor] : prFiltro.Colunas) {
        w += " and EVT." + wColuna + " = ?";
        prParametros.push_back(wValor);
    }
    for (size_t i = 0; i < prFiltro.ExclusaoDe.size(); ++i) {
        w += i ? ", ?" : " and EVT.BDEVENTOEXCLUSAO in (?";
        prParametros.emplace_back(static_cast<int>(prFiltro.ExclusaoDe[i]));
    }
    if (!prFiltro.ExclusaoDe.empty()) w += ")";
    // The parentheses keep an "or" in the caller's condition from undoing the terms before it. It
    // is the last term, so its values go last; they are ignored when Condicao is empty.
    if (!prFiltro.Condicao.empty()) {
        w += " and (" + prFiltro.Condicao + ")";
        prParametros.insert(prParametros.end(), prFiltro.ParametrosCondicao.begin(), prFiltro.ParametrosCondicao.end());
    }
    // Drops the five characters of the first " and ": " and EVT.BDCODEMP = ?" becomes
    // "EVT.BDCODEMP = ?". An empty filter gives "1 = 1", so that the callers' "where" stays valid
    // and every row passes.
    return w.empty() ? "1 = 1" : w.substr(5);
}

}  // namespace

// Statuses and month stay open, so the filter takes rows in any status until the caller narrows
// it.
TFiltroEvento DaPessoa(int prEmpresa, const TPessoaEvento& prPessoa, TTipoArquivoeSocial prTipo,
                       const std::vector<TTipoArquivoeSocial>& prOutros) {
    TFiltroEvento f;
    f.Empresa = prEmpresa;
    f.Pessoa = prPessoa;
    f.Tipo = prTipo;
    f.OutrosTipos = prOutros;
    return f;
}

bool Existe(const TFiltroEvento& prFiltro) {
    std::vector<Variant> p;
    const std::string wOnde = Condicao(prFiltro, p);
    return TSQLMGRPool::ExisteLinha("select first 1 1 from KRH_ESOCIAL_TARQUIVO EVT where " + wOnde, p);
}

std::string UnidadeSQL(const std::string& prAlias, bool prTomador, int prCentro, int prTpcc) {
    if (prTomador)
        return prAlias + ".BDCODCENTRO = " + IntSQL(prCentro) + " and " + prAlias + ".BDCODTPCC = " + IntSQL(prTpcc);
    return "coalesce(" + prAlias + ".BDCODCENTRO, 0) = 0 and coalesce(" + prAlias + ".BDCODTPCC, 0) = 0";
}

// The taker's codes become plain equalities with parameters, while the company's own unit needs
// coalesce, which Colunas cannot express, and so goes into Condicao.
void FiltrarUnidade(TFiltroEvento& prFiltro, bool prTomador, int prCentro, int prTpcc) {
    if (prTomador) {
        prFiltro.Colunas.emplace_back("BDCODCENTRO", Variant(prCentro));
        prFiltro.Colunas.emplace_back("BDCODTPCC", Variant(prTpcc));
        return;
    }
    // An earlier condition is kept in its own parentheses: "X or Y" becomes "(X or Y) and
    // coalesce(...". The added part has no "?", so ParametrosCondicao still lines up with its
    // marks.
    prFiltro.Condicao =
        (prFiltro.Condicao.empty() ? "" : "(" + prFiltro.Condicao + ") and ") + UnidadeSQL("EVT", false, 0, 0);
}

// prFiltro must not be empty, and it appears twice in the result: the values of any "?" in it must
// be bound twice, in order.
std::string NovaDeCadaStatusSQL(const std::string& prFiltro) {
    // The newest row of a key is one of the rows the filter selects: ARQ is narrowed by the same
    // filter, so that the engine reaches its rows through an index instead of testing every row
    // of the company's event file against the group (a cost that grew with the company).
    std::string wDeARQ;
    for (size_t i = 0; i < prFiltro.size(); ++i) {
        // "A2." is replaced only where a name starts. In "A2.BDCODEMP = DATA2.X" the first becomes
        // "ARQ.", while the one inside DATA2 follows a "T" and stays.
        const bool wInicioNome = i == 0 || !(std::isalnum(static_cast<unsigned char>(prFiltro[i - 1])) ||
                                             prFiltro[i - 1] == '_' || prFiltro[i - 1] == '$');
        if (wInicioNome && prFiltro.compare(i, 3, "A2.") == 0) {
            wDeARQ += "ARQ.";
            // Together with the loop's own step this skips the three characters of "A2.".
            i += 2;
        } else {
            wDeARQ += prFiltro[i];
        }
    }
    return "(" + wDeARQ + ") and ARQ.BDCODIGO in (select max(A2.BDCODIGO) from KRH_ESOCIAL_TARQUIVO A2 where " +
           prFiltro + " group by A2.BDCODEMP, A2.BDCODTIPO, A2.BDREFARQ, A2.BDSTATUS)";
}

bool ExisteVivoOuExclusao(int prEmpresa, int prColaborador, const std::vector<TTipoArquivoeSocial>& prVivos,
                          const std::vector<TTipoArquivoeSocial>& prExcluidos) {
    TFiltroEvento wVivos;
    wVivos.Empresa = prEmpresa;
    wVivos.Colaborador = prColaborador;
    // prVivos must hold at least one kind, since its first element is read without a test. An
    // empty prExcluidos, by contrast, is accepted and makes any exclusion of the worker count.
    wVivos.Tipo = prVivos.front();
    wVivos.OutrosTipos.assign(prVivos.begin() + 1, prVivos.end());
    wVivos.Status = {TStatusEvento::seAEnviar, TStatusEvento::seEnviado, TStatusEvento::seIntegrado};
    TFiltroEvento wExclusao;
    wExclusao.Empresa = prEmpresa;
    wExclusao.Colaborador = prColaborador;
    wExclusao.Tipo = taesS3000Exclusao;
    wExclusao.Status = {TStatusEvento::seAEnviar, TStatusEvento::seEnviado, TStatusEvento::seAExcluir};
    wExclusao.ExclusaoDe = prExcluidos;
    // The exclusions are queried only when no live row was found.
    return Existe(wVivos) || Existe(wExclusao);
}

// The parameters returned cover the filter only, so prColunas and prOrdem must carry no "?" of
// their own.
TConsultaEvento Consulta(const TFiltroEvento& prFiltro, const std::string& prColunas, const std::string& prOrdem,
                         bool prPrimeira) {
    TConsultaEvento c;
    const std::string wOnde = Condicao(prFiltro, c.Parametros);
    c.Texto = std::string("select ") + (prPrimeira ? "first 1 " : "") + prColunas +
              " from KRH_ESOCIAL_TARQUIVO EVT where " + wOnde + (prOrdem.empty() ? "" : " order by " + prOrdem);
    return c;
}

// The alias EVT is needed in the delete because the filter's terms name it. An empty filter
// deletes every row of the table.
void Apagar(const TFiltroEvento& prFiltro) {
    std::vector<Variant> p;
    const std::string wOnde = Condicao(prFiltro, p);
    TSQLMGRPool q;
    q->CommandTextParams("delete from KRH_ESOCIAL_TARQUIVO EVT where " + wOnde, p, eaExecute);
}

// prNovos must name at least one column, or the "set" would be empty. The filter is tested on the
// old values, so a status can be both filtered on and replaced.
void Atualizar(const TFiltroEvento& prFiltro, const std::vector<std::pair<std::string, Variant>>& prNovos) {
    std::string wNovos;
    std::vector<Variant> p;
    for (const auto& [wColuna, wValor] : prNovos) {
        wNovos += (wNovos.empty() ? "" : ", ") + wColuna + " = ?";
        p.push_back(wValor);
    }
    // Comes after the loop because the "set" marks precede those of the "where": a new BDSTATUS
    // for company 5 binds the status first, then 5.
    const std::string wOnde = Condicao(prFiltro, p);
    TSQLMGRPool q;
    q->CommandTextParams("update KRH_ESOCIAL_TARQUIVO EVT set " + wNovos + " where " + wOnde, p, eaExecute);
}

// With RefAte at 0 the newest month of all answers, later ones included.
bool DocumentoEmVigor(const TFiltroEvento& prFiltro, std::string& prDocumento) {
    return PrimeiroDocumento(prFiltro, "EVT.BDREFARQ desc, EVT.BDCODIGO desc", prDocumento);
}

namespace {

// The code and document of the rows that pass the filter and have one, in order prOrdem; the
// first only when prPrimeira.
std::vector<std::pair<int, std::string>> LerDocumentos(const TFiltroEvento& prFiltro, const std::string& prOrdem,
                                                       bool prPrimeira) {
    std::vector<Variant> p;
    const std::string wOnde = Condicao(prFiltro, p);
    TSQLMGRPool q;
    // "order by" is written unconditionally, so prOrdem must not be empty here, unlike in
    // Consulta.
    q->CommandTextParams(std::string("select ") + (prPrimeira ? "first 1 " : "") +
                             "EVT.BDCODIGO, XML.BDXML from KRH_ESOCIAL_TARQUIVO EVT join KRH_ESOCIAL_TARQUIVO_XML "
                             "XML on XML.BDCODEMP = EVT.BDCODEMP and XML.BDCODIGO = EVT.BDCODIGO where " +
                             wOnde + " order by " + prOrdem,
                         p, eaNone);
    std::vector<std::pair<int, std::string>> w;
    // The rows are copied out because the query object goes when the function returns. All the
    // documents are then in memory at once, which matters for a wide filter.
    for (q->First(); !q->Eof(); q->Next()) w.emplace_back(q->FN("BDCODIGO").AsInteger(), q->FN("BDXML").AsString());
    return w;
}

}  // namespace

// prDocumento changes only when a document is found.
bool PrimeiroDocumento(const TFiltroEvento& prFiltro, const std::string& prOrdem, std::string& prDocumento) {
    std::vector<std::pair<int, std::string>> w = LerDocumentos(prFiltro, prOrdem, true);
    if (w.empty()) return false;
    prDocumento = std::move(w.front().second);
    return true;
}

// An empty list means that no row passing the filter has a document.
std::vector<std::pair<int, std::string>> Documentos(const TFiltroEvento& prFiltro, const std::string& prOrdem) {
    return LerDocumentos(prFiltro, prOrdem, false);
}

}  // namespace ArquivoEventos
