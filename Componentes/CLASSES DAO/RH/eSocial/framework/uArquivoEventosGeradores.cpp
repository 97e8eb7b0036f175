// The event file's questions of the generators, and the parts of their joined selections.
#include "uArquivoEventosGeradores.h"

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/Uobjectdao.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "uFragmentosSQL.h"

namespace ArquivoEventos {

namespace {

// BDMOTIVO of a row an exclusion wrote.
const char* const cMotivoExclusao = "Exclusão";

// S-1000 marker row's status: no eSocial status, so no screen or batch ever takes it.
constexpr int cStatusMarcaForaDoESocial = 1000;

// "?, ?, ?" for n values.
std::string Marcas(size_t prQuantos) {
    // Zero values give an empty text, and "in ()" is not valid SQL, so a list that may be empty
    // has to be tested before its term is added, as ExisteNoMes does with StatusFora.
    std::string w;
    for (size_t i = 0; i < prQuantos; ++i) w += i ? ", ?" : "?";
    return w;
}

// The subselect's condition on alias EVT; "1 = 1" when it has none.
std::string CondicaoTexto(const TSubselectEvento& prFiltro) {
    std::string w;  // each term starts " and "
    if (prFiltro.Empresa != 0) w += " and EVT.BDCODEMP = " + IntSQL(prFiltro.Empresa);
    if (prFiltro.Tipo != taesNenhum) w += " and EVT.BDCODTIPO = " + TipoSQL(prFiltro.Tipo);
    if (prFiltro.Colaborador != 0) w += " and EVT.BDCODCOL = " + IntSQL(prFiltro.Colaborador);
    if (!prFiltro.Status.empty()) w += " and EVT.BDSTATUS in " + ListaStatusSQL(prFiltro.Status);
    // Only the value passes through IntSQL; the column name enters the text as given.
    for (const auto& [wColuna, wValor] : prFiltro.Iguais) w += " and EVT." + wColuna + " = " + IntSQL(wValor);
    // The parentheses keep an "or" in the caller's condition from loosening the terms around it.
    if (!prFiltro.Condicao.empty()) w += " and (" + prFiltro.Condicao + ")";
    if (prFiltro.DeRubrica) w += " and EVT.BDCODVER is not null and EVT.BDCODVER <> 0";
    if (prFiltro.SoTomadores) w += " and EVT.BDCODCENTRO > 0 and EVT.BDCODTPCC > 0";
    if (prFiltro.Unidade)
        w += " and " + UnidadeSQL("EVT", prFiltro.Unidade->Tomador, prFiltro.Unidade->Centro, prFiltro.Unidade->Tpcc);
    // "is distinct from" keeps the rows whose BDMOTIVO is null. With "<>" the comparison would be
    // unknown for them and they would drop out.
    if (prFiltro.ForaExclusoes) w += " and EVT.BDMOTIVO is distinct from " + QuotedStr(cMotivoExclusao);
    // Cuts the five characters of the first " and ": " and EVT.BDCODEMP = 3" becomes "EVT.BDCODEMP
    // = 3". The "1 = 1" of an empty filter keeps the "where" of the callers valid and gives the
    // terms of IguaisA something to follow.
    return w.empty() ? "1 = 1" : w.substr(5);
}

// Each term opens with " and ", so the result can only follow a condition, which CondicaoTexto
// always supplies. The expressions are not quoted, since they name columns of the outer query.
std::string IguaisA(const std::vector<std::pair<std::string, std::string>>& prIguaisA) {
    std::string w;
    for (const auto& [wColuna, wExpressao] : prIguaisA) w += " and EVT." + wColuna + " = " + wExpressao;
    return w;
}

}  // namespace

// The marks are bound by position, so each value is pushed in the order its "?" enters the text:
// companies, the head company if asked, month, kinds, then the optional statuses and calculation.
// A new term needs its text and its values added at the same point. Empresas and Tipos must each
// hold at least one value, because their "in" lists are written unconditionally.
bool ExisteNoMes(const TEventosDoMes& prEventos) {
    std::vector<Variant> p;
    std::string w = "select first 1 1 from ";
    if (prEventos.FiliaisDe > 0) {
        // A join, not "in (select ...)": the engine walks the whole event file for that one, and
        // here reads each company's month through IX_KRH_ESOCIAL_TARQUIVO_REF.
        w += "TEMPRESAS E join KRH_ESOCIAL_TARQUIVO EVT on EVT.BDCODEMP = E.BDCODEMP where (E.BDCODEMP in (" +
             Marcas(prEventos.Empresas.size()) + ") or E.BDCODMATRIZ = ?)";
        for (int e : prEventos.Empresas) p.emplace_back(e);
        p.emplace_back(prEventos.FiliaisDe);
    } else {
        w += "KRH_ESOCIAL_TARQUIVO EVT where EVT.BDCODEMP in (" + Marcas(prEventos.Empresas.size()) + ")";
        for (int e : prEventos.Empresas) p.emplace_back(e);
    }
    w += " and EVT.BDREFARQ = ? and EVT.BDCODTIPO in (" + Marcas(prEventos.Tipos.size()) + ")";
    p.emplace_back(prEventos.Ref);
    for (TTipoArquivoeSocial t : prEventos.Tipos) p.emplace_back(static_cast<int>(t));
    if (!prEventos.StatusFora.empty()) {
        w += " and EVT.BDSTATUS not in (" + Marcas(prEventos.StatusFora.size()) + ")";
        for (TStatusEvento s : prEventos.StatusFora) p.emplace_back(ValorStatus(s));
    }
    // A row with a null BDAPURACAOANUAL counts as monthly. When Anual is not set the term is left
    // out and both calculations pass.
    if (prEventos.Anual) {
        w += " and upper(coalesce(EVT.BDAPURACAOANUAL, 'FALSE')) = ?";
        p.emplace_back(std::string(*prEventos.Anual ? "TRUE" : "FALSE"));
    }
    return TSQLMGRPool::ExisteLinha(w, p);
}

bool ExisteDoColaboradorNoMes(int prEmpresa, int prColaborador, TTipoArquivoeSocial prTipo, int prRef) {
    TFiltroEvento f;
    f.Empresa = prEmpresa;
    f.Colaborador = prColaborador;
    f.Tipo = prTipo;
    // The month is a column value, so 0 is compared like any other month and does not mean "any".
    f.Colunas.emplace_back("BDREFARQ", Variant(prRef));
    return Existe(f);
}

bool ExisteRubricaPendente(int prEmpresa, int prVerba) {
    TFiltroEvento f;
    f.Empresa = prEmpresa;
    f.Tipo = taesS1010TabRubrica;
    // One row in any of these three statuses is enough; a row that is held or waiting for the
    // registration does not count.
    f.Status = {TStatusEvento::seAEnviar, TStatusEvento::seEnviado, TStatusEvento::seIntegrado};
    f.Colunas.emplace_back("BDCODVER", Variant(prVerba));
    return Existe(f);
}

bool FechamentoTransmiteDCTFWeb(int prEmpresa, int prRef) {
    TSQLMGRPool q;
    // The newest closing is the one with the highest BDCODIGO, whatever its status: if closing 7
    // asked for the transmission and closing 9 did not, the answer is false. A null flag reads as
    // 'FALSE', and a month without a closing also gives false.
    q->CommandTextParams(
        "select first 1 coalesce(EVT.BDINDTRANSDCTFWEB, 'FALSE') as BDINDTRANSDCTFWEB from KRH_ESOCIAL_TARQUIVO "
        "EVT where EVT.BDCODEMP = ? and EVT.BDCODTIPO = ? and EVT.BDREFARQ = ? order by EVT.BDCODIGO desc",
        {Variant(prEmpresa), Variant(static_cast<int>(taesS1299FechaEvPer)), Variant(prRef)}, eaNone);
    return !q->IsEmpty() && q->FN("BDINDTRANSDCTFWEB").AsBoolean();
}

std::optional<int> UltimoMesDosTipos(int prEmpresa, const std::vector<TTipoArquivoeSocial>& prTipos) {
    // The company comes first because its "?" precedes the list of kinds. prTipos must not be
    // empty, or the "in" list would have no marks.
    std::vector<Variant> p{Variant(prEmpresa)};
    for (TTipoArquivoeSocial t : prTipos) p.emplace_back(static_cast<int>(t));
    TSQLMGRPool q;
    q->CommandTextParams(
        "select first 1 EVT.BDREFARQ from KRH_ESOCIAL_TARQUIVO EVT where EVT.BDCODEMP = ? and "
        "EVT.BDCODTIPO in (" +
            Marcas(prTipos.size()) + ") group by EVT.BDREFARQ order by EVT.BDREFARQ desc",
        p, eaNone);
    // The empty optional is kept for "no row at all", so a caller can tell it from a month value
    // of 0.
    if (q->IsEmpty()) return std::nullopt;
    return q->FN("BDREFARQ").AsInteger();
}

std::vector<std::pair<int, bool>> FechamentosIntegrados(int prEmpresa) {
    TFiltroEvento f;
    f.Empresa = prEmpresa;
    f.Tipo = taesS1299FechaEvPer;
    f.Status = {TStatusEvento::seIntegrado};
    // Nothing merges the rows, so a month with two integrated closings appears twice in the
    // result.
    const TConsultaEvento c = Consulta(f, "EVT.BDREFARQ, EVT.BDSEMMOVIMENTO", "EVT.BDCODEMP, EVT.BDREFARQ");
    TSQLMGRPool q;
    q->CommandTextParams(c.Texto, c.Parametros, eaNone);
    std::vector<std::pair<int, bool>> w;
    for (q->First(); !q->Eof(); q->Next())
        w.emplace_back(q->FN("BDREFARQ").AsInteger(), q->FN("BDSEMMOVIMENTO").AsBoolean());
    return w;
}

TDateTime DataRetornoIntegrada(int prEmpresa, int prColaborador) {
    TFiltroEvento f;
    f.Empresa = prEmpresa;
    f.Colaborador = prColaborador;
    f.Tipo = taesS2298Reintegr;
    f.Status = {TStatusEvento::seIntegrado};
    // The latest return date wins, not the latest row: with code 5 returning on 20 March and code
    // 8 on 10 March, code 5 is read. The code only decides between equal dates.
    const TConsultaEvento c = Consulta(f, "EVT.BDDATARETORNO", "EVT.BDDATARETORNO desc, EVT.BDCODIGO desc", true);
    TSQLMGRPool q;
    q->CommandTextParams(c.Texto, c.Parametros, eaNone);
    // Both a missing row and a null date give 0, so callers have a single "no date" value to test.
    // DateOf then drops any time of day, leaving a value fit for comparing whole days.
    if (q->IsEmpty() || q->FN("BDDATARETORNO").IsNull()) return 0;
    return DateOf(q->FN("BDDATARETORNO").AsDateTime());
}

std::vector<int> CodigosSemDemonstrativo(int prEmpresa, int prColaborador, TTipoArquivoeSocial prTipo) {
    TSQLMGRPool q;
    // The left join keeps an event that has no line in KRH_ESOCIAL_TDMDEVREMUN, and the null test
    // then selects it, together with events whose line has no identifier. An event with two such
    // lines would come out twice, since nothing removes duplicates.
    q->CommandTextParams(
        "select EVT.BDCODIGO from KRH_ESOCIAL_TARQUIVO EVT left join KRH_ESOCIAL_TDMDEVREMUN R on R.BDCODEMP = "
        "EVT.BDCODEMP and R.BDCODEVT = EVT.BDCODIGO where EVT.BDCODEMP = ? and EVT.BDCODCOL = ? and EVT.BDCODTIPO = ? "
        "and R.BDIDDEMONSTRATIVO is null order by EVT.BDCODIGO",
        {Variant(prEmpresa), Variant(prColaborador), Variant(static_cast<int>(prTipo))}, eaNone);
    std::vector<int> w;
    for (q->First(); !q->Eof(); q->Next()) w.push_back(q->FN("BDCODIGO").AsInteger());
    return w;
}

std::vector<TLinhaVigente> EmVigorDesde(int prEmpresa, int prColaborador, TDateTime prData,
                                        const std::vector<TTipoArquivoeSocial>& prTipos) {
    TFiltroEvento f;
    f.Empresa = prEmpresa;
    f.Colaborador = prColaborador;
    // The filter takes one kind in Tipo and the others in OutrosTipos: kinds A, B, C split into A
    // and {B, C}. prTipos must hold at least one kind, as front() and begin() + 1 are undefined on
    // an empty vector.
    f.Tipo = prTipos.front();
    f.OutrosTipos.assign(prTipos.begin() + 1, prTipos.end());
    f.Status = {TStatusEvento::seAEnviar, TStatusEvento::seRetido, TStatusEvento::seEnviado, TStatusEvento::seIntegrado,
                TStatusEvento::seAguardandoCadastro};
    // The event date is consulted only when there is no effect date. With prData 10 March, a row
    // effective on 1 March stays out even if its event date is 20 March, while one with no effect
    // date and that same event date comes in.
    f.Condicao =
        "(EVT.BDDATAEFEITO is not null and EVT.BDDATAEFEITO >= ?) or (EVT.BDDATAEFEITO is null and EVT.BDDATAEVENTO >= "
        "?)";
    // The same date is given twice, once for each "?" of the condition.
    f.ParametrosCondicao = {Variant::FromDate(prData), Variant::FromDate(prData)};
    const TConsultaEvento c = Consulta(f, "EVT.BDCODEMP, EVT.BDCODCOL, EVT.BDCODIGO, EVT.BDCODTIPO", "EVT.BDCODIGO");
    TSQLMGRPool q;
    q->CommandTextParams(c.Texto, c.Parametros, eaNone);
    std::vector<TLinhaVigente> w;
    for (q->First(); !q->Eof(); q->Next())
        w.push_back({q->FN("BDCODEMP").AsInteger(), q->FN("BDCODCOL").AsInteger(), q->FN("BDCODIGO").AsInteger(),
                     q->FN("BDCODTIPO").AsInteger()});
    return w;
}

std::vector<TFolhaPosterior> FolhasPosteriores(int prEmpresa, int prColaborador, int prRef) {
    TSQLMGRPool q;
    // The first "?" stands in the select list, inside the closing's subselect, so the S-1299 kind
    // is bound before the company. The month is bound twice: a monthly row of prRef itself is
    // taken, a yearly one only when its BDREFARQ is greater. A null BDAPURACAOANUAL counts as
    // monthly, because only the first branch turns null into 'FALSE'. Both subselects take the
    // highest code, so an older closing or closing record of the month has no say.
    q->CommandTextParams(
        "select A1.BDCODIGO, A1.BDCODTIPO, A1.BDREFARQ, A1.BDDATAEVENTO, (select first 1 F.BDSTATUS from "
        "KRH_ESOCIAL_TARQUIVO F where F.BDCODEMP = A1.BDCODEMP and F.BDCODTIPO = ? and F.BDREFARQ = A1.BDREFARQ "
        "order by F.BDCODIGO desc) as BDSTATUSFECHA, (select first 1 R.BDDATAREAB from KRH_ESOCIAL_FECHAMENTO R "
        "where R.BDCODEMP = A1.BDCODEMP and R.BDREF = A1.BDREFARQ order by R.BDCODIGO desc) as BDDATAREAB "
        "from KRH_ESOCIAL_TARQUIVO A1 where A1.BDCODEMP = ? and A1.BDCODCOL = ? and A1.BDCODTIPO in (?, ?) and "
        "A1.BDSTATUS = ? and ((A1.BDREFARQ >= ? and upper(coalesce(A1.BDAPURACAOANUAL, 'FALSE')) = 'FALSE') or "
        "(A1.BDREFARQ > ? and upper(A1.BDAPURACAOANUAL) = 'TRUE')) "
        "order by A1.BDCODEMP, A1.BDCODCOL, A1.BDREFARQ, A1.BDCODTIPO desc, A1.BDRECIBO desc, A1.BDCODIGO",
        {Variant(static_cast<int>(taesS1299FechaEvPer)), Variant(prEmpresa), Variant(prColaborador),
         Variant(static_cast<int>(taesS1200Remun)), Variant(static_cast<int>(taesS1210Pgtos)),
         Variant(ValorStatus(TStatusEvento::seIntegrado)), Variant(prRef), Variant(prRef)},
        eaNone);
    std::vector<TFolhaPosterior> w;
    // Fechado needs the month's newest closing to be integrated: a month without a closing gives
    // null and reads as not closed, as does one whose newest closing is still to be sent. Reaberto
    // only asks whether the newest closing record has a reopening date, not which date it is.
    for (q->First(); !q->Eof(); q->Next())
        w.push_back({q->FN("BDCODIGO").AsInteger(), q->FN("BDCODTIPO").AsInteger(), q->FN("BDREFARQ").AsInteger(),
                     q->FN("BDDATAEVENTO").IsNull() ? TDateTime(0) : q->FN("BDDATAEVENTO").AsDateTime(),
                     !q->FN("BDSTATUSFECHA").IsNull() &&
                         q->FN("BDSTATUSFECHA").AsInteger() == ValorStatus(TStatusEvento::seIntegrado),
                     !q->FN("BDDATAREAB").IsNull()});
    return w;
}

bool LotacaoViva(int prEmpresa, int prCentro, int prTpcc, const std::string& prMotivoManual) {
    std::vector<Variant> p = {Variant(static_cast<int>(taesS1020TabLotacao)), Variant(prEmpresa),
                              Variant(ValorStatus(TStatusEvento::seAEnviar)),
                              Variant(ValorStatus(TStatusEvento::seEnviado)),
                              Variant(ValorStatus(TStatusEvento::seIntegrado))};
    std::string wFiltro = "A.BDCODTIPO = ? and A.BDCODEMP = ? and A.BDSTATUS in (?, ?, ?) and ";
    // A type of 0 means the company's own rows; prCentro is then ignored and gets no parameter, so
    // the text and the values must change together in both branches.
    if (prTpcc != 0) {
        wFiltro += "A.BDCODCENTRO = ? and A.BDCODTPCC = ?";
        p.emplace_back(prCentro);
        p.emplace_back(prTpcc);
    } else {
        wFiltro += "coalesce(A.BDCODTPCC, 0) = 0";
    }
    // Bound last, because its "?" stands in the outer condition, after the whole inner select.
    p.emplace_back(prMotivoManual);
    // The inner select takes the highest code of each month among the live rows, and one of those
    // whose motive is not the manual one is enough for true. If January's newest row is manual and
    // February's is not, the answer is true. A null motive is read as '' so that it is compared as
    // text instead of making the test unknown.
    return TSQLMGRPool::ExisteLinha(
        "select first 1 1 from KRH_ESOCIAL_TARQUIVO X where X.BDCODIGO in (select max(A.BDCODIGO) from "
        "KRH_ESOCIAL_TARQUIVO A where " +
            wFiltro + " group by A.BDREFARQ) and coalesce(X.BDMOTIVO, '') <> ?",
        p);
}

// The values are matched to the columns by position, so a column added to the list needs its value
// at the same place. BDCODIGO is not part of the matching: when the company already has its
// marker, that row is rewritten, takes prCodigo as its code and has the columns listed as null
// cleared.
void GravarMarcaForaDoESocial(int prEmpresa, int prCodigo, int prRef) {
    // A script of the host's connection, as the registration screens write it.
    const std::string wSQL =
        "update or insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODTIPO, BDCHAVE, BDCODCOL, BDSTATUS, "
        "BDMOTIVO, BDDATAGERADO, BDHORAGERADO, BDDATAENVIADO, BDHORAENVIADO, BDDATARETORNO, BDHORARETORNO, "
        "BDIDEVENTO, BDCODLOTE, BDCODSTATUS, BDDESCSTATUS, BDRECIBO, BDREFARQ, BDCODCENTRO, BDCODTPCC, BDCODVER, "
        "BDCODPLAFUC, BDCODTFUC, BDCODQHH, BDCODPROC, BDDESCRICAO, BDEVENTOEXCLUSAO, BDEVTEXCLUIDO, "
        "BDDATAENVIAREVT, BDDATAEVENTO, BDEVENTOVINC, BDCHAVETABELA, BDCANCELAMENTO, BDCHAVEEVTORIGINAL, BDORIGEM, "
        "BDVERSAOXML, BDCODEVENTOORIG, BDTIPOPROC, BDENVVALORTOTAL, BDRECVALORTOTAL, BDCODTER, BDAPURACAOANUAL, "
        "BDERRODCTFWEB) values (" +
        IntSQL(prCodigo) + ", " + IntSQL(prEmpresa) + ", " + TipoSQL(taesS1000InfoEmpregador) + ", " +
        QuotedStr("S1000_" + std::to_string(prEmpresa)) + ", 0, " + IntSQL(cStatusMarcaForaDoESocial) +
        ", null, null, null, null, null, null, null, null, null, null, null, null, " + IntSQL(prRef) +
        ", null, null, null, null, null, null, null, null, null, null, null, " + DataSQL(Date()) +
        ", null, null, null, null, null, null, null, null, null, null, null, null, null) "
        "matching (BDCODEMP, BDCODTIPO, BDCHAVE)";
    TStringList wScript;
    wScript.Add(wSQL);
    const std::string wErro = TDAOFactory::Executa_Script(wScript, false, false, "", 0, false);
    // The script reports failure through the returned text, and empty means it went through.
    // Raising here keeps a caller from going on as if the marker had been written.
    if (!wErro.empty())
        throw EDatabaseError("Não foi possível gravar o registro do S-1000 da empresa " + std::to_string(prEmpresa) +
                             " fora do eSocial: " + wErro);
}

std::string SemPosteriorDoTipoSQL(const std::string& prAlias, TTipoArquivoeSocial prTipo,
                                  const std::vector<TStatusEvento>& prFora) {
    // Both sides turn a null BDAPURACAOANUAL into 'FALSE', so a null row and a monthly one belong
    // to the same calculation. A later row in a status of prFora is overlooked: if row 10 is
    // followed only by row 12 and 12 is in such a status, the condition still holds for 10.
    // prAlias can't be "O", which the inner table would hide.
    return "not exists (select 1 from KRH_ESOCIAL_TARQUIVO O where O.BDCODEMP = " + prAlias +
           ".BDCODEMP and O.BDCODTIPO = " + TipoSQL(prTipo) + " and O.BDREFARQ = " + prAlias +
           ".BDREFARQ and O.BDCODIGO > " + prAlias + ".BDCODIGO and coalesce(O.BDAPURACAOANUAL, 'FALSE') = coalesce(" +
           prAlias + ".BDAPURACAOANUAL, 'FALSE') and O.BDSTATUS not in " + ListaStatusSQL(prFora) + ")";
}

std::string SubselectSQL(const TSubselectEvento& prSubselect) {
    // With only Empresa 3 set this gives "(select EVT.* from KRH_ESOCIAL_TARQUIVO EVT where
    // EVT.BDCODEMP = 3)".
    return "(select " + prSubselect.Colunas + " from KRH_ESOCIAL_TARQUIVO EVT where " + CondicaoTexto(prSubselect) +
           ")";
}

std::string ExisteSQL(const TSubselectEvento& prFiltro,
                      const std::vector<std::pair<std::string, std::string>>& prIguaisA) {
    // The outer expressions must use an alias other than EVT: inside the subselect that name means
    // the inner row, and the column would be compared with itself.
    return "exists (select 1 from KRH_ESOCIAL_TARQUIVO EVT where " + CondicaoTexto(prFiltro) + IguaisA(prIguaisA) + ")";
}

std::string DaNovaSQL(const std::string& prColuna, const TSubselectEvento& prFiltro,
                      const std::vector<std::pair<std::string, std::string>>& prIguaisA) {
    // Newest means highest BDCODIGO. When no row qualifies the subselect yields null, which the
    // outer query has to allow for. The outer expressions can't use the alias EVT here either.
    return "(select first 1 EVT." + prColuna + " from KRH_ESOCIAL_TARQUIVO EVT where " + CondicaoTexto(prFiltro) +
           IguaisA(prIguaisA) + " order by EVT.BDCODIGO desc)";
}

std::string NovaDoMesSQL(const std::string& prAlias, TTipoArquivoeSocial prTipo,
                         const std::vector<TStatusEvento>& prStatus, const std::vector<std::string>& prIguais) {
    std::string wIguais;
    // Plain equality never matches null, so a row with a null in one of these columns finds no
    // newest row and fails the condition. With BDCODVER given, row 5 of item 1 and row 8 of item 2
    // are each the newest of their own item; without it only row 8 would be.
    for (const std::string& c : prIguais) wIguais += " and N." + c + " = " + prAlias + "." + c;
    return prAlias + ".BDCODIGO = (select max(N.BDCODIGO) from KRH_ESOCIAL_TARQUIVO N where N.BDCODEMP = " + prAlias +
           ".BDCODEMP and N.BDCODTIPO = " + TipoSQL(prTipo) + " and N.BDREFARQ = " + prAlias +
           ".BDREFARQ and N.BDSTATUS in " + ListaStatusSQL(prStatus) + wIguais + ")";
}

TSubselectEvento TabelaEmUso(TTipoArquivoeSocial prTipo) {
    TSubselectEvento w;
    w.Tipo = prTipo;
    // Held rows and those waiting for the registration stay out. The caller can still narrow the
    // returned filter, for instance by company or condition, before turning it into text.
    w.Status = {TStatusEvento::seAEnviar, TStatusEvento::seEnviado, TStatusEvento::seIntegrado,
                TStatusEvento::seAExcluir};
    return w;
}

}  // namespace ArquivoEventos
