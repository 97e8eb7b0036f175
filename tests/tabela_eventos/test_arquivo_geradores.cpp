// The event file's questions of the generators and the parts of their joined selections: each
// must give what the statement it replaced gave, on rows that tell the cases apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "BancoTeste.h"
#include "ConexaoBruta.h"
#include "ConstrutoresEventos.h"
#include "ModuloEnlace/uFormatadoresSQL.h"
#include "TesteComContexto.h"
#include "uArquivoEventosGeradores.h"
#include "uFragmentosSQL.h"
#include "uStatusEventoeSocial.h"

namespace {

using namespace ArquivoEventos;
using S = TStatusEvento;

// Rows come from the EventoArquivo builder, are patched through Colunas where a case needs a rarer
// column, and are then questioned twice: once through the function under test and once through a
// select written out in full in the test.
class ArquivoGeradores : public TesteComBanco {
protected:
    // Sets event-file columns of one row (the builder writes the common ones only).
    static void Colunas(int prEmpresa, int prCodigo, const std::string& prSet) {
        // prSet goes into the statement as it stands, so it must be a valid SET list with its own
        // quotes, such as "BDCODVER = 100, BDRECIBO = '1.1'". Company and code are bound as
        // parameters, in the order of the where clause.
        Executar("update KRH_ESOCIAL_TARQUIVO set " + prSet + " where BDCODEMP = ? and BDCODIGO = ?",
                 {Variant(prEmpresa), Variant(prCodigo)});
    }
};

// Every row of a select, its columns joined by "/", sorted.
std::vector<std::string> Conjunto(const std::string& prSQL) {
    // Two selects are compared as multisets: repeated rows are kept, so a join that doubles a row
    // makes the comparison fail. A null becomes "-" and thus differs from 0 and from an empty
    // text; a row holding 1, null and 10 reads "1/-/10".
    std::vector<std::string> w;
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText(prSQL, eaNone);
    TClientDataSetQDR& d = *q->GetInstanceFactory();
    for (d.First(); !d.Eof(); d.Next()) {
        std::string l;
        for (int i = 0; i < d.FieldCount(); ++i)
            l += (i ? "/" : "") + (d.ValorCampo(i).IsNull() ? std::string("-") : d.ValorCampo(i).AsString());
        w.push_back(l);
    }
    // Comparing vectors depends on order, while most of the selects have no "order by"; without
    // the sort, two equal results could differ just by the plan the database chose.
    std::sort(w.begin(), w.end());
    return w;
}

// An aggregate without "group by" gives one row even over nothing, so a select passed here must
// list rows, as the "first 1" ones below do.
bool ExisteSelect(const std::string& prSQL) {
    return !Conjunto(prSQL).empty();
}

}  // namespace

// The closing's and the period information's question of the month: the companies (alone, or
// with the head office and the branches), the kinds, the statuses left out and the calculation.
TEST_F(ArquivoGeradores, EventosDoMesComoAntes) {
    // Two groups are built: company 1 with branch 2, and company 3 with branch 4. The events are
    // spread over both, so asking for a head office, a branch or the whole group gives different
    // answers.
    Empresa(1).Criar();
    Empresa(2).Matriz(1).Criar();
    Empresa(3).Criar();
    Empresa(4).Matriz(3).Criar();
    EventoArquivo(1).Tipo(taesS1200Remun).Status(2).Referencia(202403).Criar();
    EventoArquivo(2).Tipo(taesS1200Remun).Status(5).Referencia(202404).Criar();
    EventoArquivo(2).Tipo(taesS1210Pgtos).Status(6).Referencia(202404).Criar();
    // Criar returns the new row's code, which Colunas needs to find the row again. This is the one
    // row marked as yearly, so asking for 202405 with Anual true can succeed only where company 4
    // is included.
    Colunas(4, EventoArquivo(4).Tipo(taesS1200Remun).Status(0).Referencia(202405).Criar(), "BDAPURACAOANUAL = 'TRUE'");
    // The lower-case 'false' is deliberate input: the reference select compares through upper(),
    // so this row must count as not yearly, just like a row whose column is null.
    Colunas(3, EventoArquivo(3).Tipo(taesS2299Deslig).Status(7).Referencia(202405).Criar(),
            "BDAPURACAOANUAL = 'false'");
    EventoArquivo(1).Tipo(taesS2399TSVTermino).Status(1).Referencia(202406).Criar();

    const std::vector<TTipoArquivoeSocial> wTipos[] = {{taesS1200Remun, taesS2299Deslig, taesS2399TSVTermino},
                                                       {taesS1210Pgtos}};
    // The lists differ only in seSubstituido, which makes the outcome depend on the list really
    // passed and not on a fixed set of statuses.
    const std::vector<S> wFora[] = {{S::seExcluido, S::seExcluidoAposIntegracao},
                                    {S::seExcluido, S::seSubstituido, S::seExcluidoAposIntegracao}};
    // The loops make 2 x 2 x 4 x 4 x 3 x 3 = 576 cases: kinds, status lists, companies, months,
    // groupings and the three states of the calculation.
    int wVerdadeiros = 0, wCasos = 0;
    for (const std::vector<TTipoArquivoeSocial>& t : wTipos)
        for (const std::vector<S>& f : wFora)
            for (int wEmp = 1; wEmp <= 4; ++wEmp)
                for (int wRef = 202403; wRef <= 202406; ++wRef)
                    for (int g = 0; g < 3; ++g)  // alone, head office and branches, company and branches
                        for (const std::optional<bool>& a :
                             {std::optional<bool>(), std::optional<bool>(true), std::optional<bool>(false)}) {
                            // Head offices have no parent, so companies 1 and 3 get 0 here. None
                            // of the four companies created above has that code, so "E.BDCODEMP =
                            // 0" adds none of them to the join.
                            const int wMatriz = wEmp == 2 ? 1 : wEmp == 4 ? 3 : 0;
                            std::string wAntes = "select first 1 ARQ.BDCODIGO from KRH_ESOCIAL_TARQUIVO ARQ ";
                            if (g == 1)
                                wAntes += "join TEMPRESAS E on E.BDCODEMP = ARQ.BDCODEMP and (E.BDCODEMP = " +
                                          IntSQL(wMatriz) + " or E.BDCODEMP = " + IntSQL(wEmp) +
                                          " or E.BDCODMATRIZ = " + IntSQL(wEmp) + ") ";
                            // Without the head office, a branch stands alone: wEmp 1 brings
                            // companies 1 and 2, while wEmp 2 brings only 2, since no company
                            // names 2 as its BDCODMATRIZ.
                            if (g == 2)
                                wAntes +=
                                    "join TEMPRESAS A on A.BDCODEMP = ARQ.BDCODEMP and (A.BDCODEMP = " + IntSQL(wEmp) +
                                    " or A.BDCODMATRIZ = " + IntSQL(wEmp) + ") ";
                            std::string wLista;
                            for (TTipoArquivoeSocial k : t) wLista += (wLista.empty() ? "" : ", ") + TipoSQL(k);
                            wAntes += "where ARQ.BDREFARQ = " + IntSQL(wRef) + " and ARQ.BDCODTIPO in (" + wLista + ")";
                            if (g == 0) wAntes += " and ARQ.BDCODEMP = " + IntSQL(wEmp);
                            wAntes += " and not (ARQ.BDSTATUS in " + ListaStatusSQL(f) + ")";
                            // An empty optional adds no condition, so yearly and other rows both
                            // count. Testing "a" asks whether there is a value and "*a" reads it;
                            // an optional holding false must still add the 'FALSE' condition.
                            if (a)
                                wAntes += " and upper(coalesce(ARQ.BDAPURACAOANUAL, 'FALSE')) = " +
                                          std::string(*a ? "'TRUE'" : "'FALSE'");
                            TEventosDoMes e;
                            // These two fields mirror the joins above. For g 1 and company 2 they
                            // are {1, 2} and 2: the head office, the company and its branches. For
                            // g 0, FiliaisDe 0 asks for no branches, and the company is matched
                            // alone.
                            e.Empresas = g == 1 ? std::vector<int>{wMatriz, wEmp} : std::vector<int>{wEmp};
                            e.FiliaisDe = g == 0 ? 0 : wEmp;
                            e.Tipos = t;
                            e.Ref = wRef;
                            e.StatusFora = f;
                            e.Anual = a;
                            // When a case fails, the trace prints the reference select, which
                            // holds the company, month, kinds and statuses needed to repeat it by
                            // hand.
                            SCOPED_TRACE(wAntes);
                            const bool wEsperado = ExisteSelect(wAntes);
                            EXPECT_EQ(ExisteNoMes(e), wEsperado);
                            wVerdadeiros += wEsperado;
                            ++wCasos;
                        }
    // The rows tell the cases apart.
    EXPECT_GT(wVerdadeiros, 10);
    // With 576 cases, at least 11 must be true and at least 11 false. If the rows were changed so
    // that nearly every case gave one answer, an ExisteNoMes that ignored its filters could pass
    // almost unnoticed.
    EXPECT_LT(wVerdadeiros, wCasos - 10);
}

// A closing followed by a reopening of its month (or the reverse) of the same calculation, in a
// status that counts, is no longer the month's.
// A company group's question reads the group's companies, then each one's month through the
// event file's month index: the rows of other months are never walked.
TEST_F(ArquivoGeradores, EventosDoMesDoGrupoSemPercorrerOArquivo) {
    Empresa(1).Criar();
    Empresa(2).Matriz(1).Criar();
    Empresa(3).Criar();
    // The 120 rows fall in months 202301 to 202312 and in companies 1 to 3, so none is in 202403.
    // They are the bulk that a search without the month index would have to walk.
    for (int i = 0; i < 120; ++i)
        EventoArquivo(1 + i % 3).Tipo(taesS1200Remun).Status(2).Referencia(202301 + i % 12).Criar();
    // This is the only row of 202403, and it belongs to the branch. The question names company 1
    // alone in Empresas, so the true answer below can be reached only through FiliaisDe.
    EventoArquivo(2).Tipo(taesS1210Pgtos).Status(2).Referencia(202403).Criar();
    TEventosDoMes e;
    e.Empresas = {1};
    e.FiliaisDe = 1;
    e.Ref = 202403;
    e.StatusFora = {S::seExcluido};
    TConexaoBruta wMonitor(Banco());
    // The counter is read after the inserts and subtracted at the end, so reads made while the
    // rows were being prepared do not weigh on the result.
    const int64_t wAntes = wMonitor.LidasEmOrdem("KRH_ESOCIAL_TARQUIVO");
    // The false case matters most: a search that finds a row may stop early, but one that finds
    // none has to exhaust its path, and a walk over the whole table would then show in the
    // counter.
    for (const auto& [wTipo, wEsperado] : {std::pair{taesS1210Pgtos, true}, std::pair{taesS1200Remun, false}}) {
        e.Tipos = {wTipo};
        EXPECT_EQ(ExisteNoMes(e), wEsperado);
    }
    EXPECT_EQ(wMonitor.LidasEmOrdem("KRH_ESOCIAL_TARQUIVO") - wAntes, 0);
}

// A row is hidden only by a newer row of the opposite kind that matches it in company, month and
// calculation and whose status is not in wFora. Each month below breaks one of these conditions,
// except 202401 for the closing and 202402 for the reopening.
TEST_F(ArquivoGeradores, SemPosteriorDoTipoComoAntes) {
    Empresa(1).Criar();
    Empresa(2).Criar();
    const std::vector<S> wFora = {S::seAExcluir, S::seExcluido, S::seSubstituido, S::seExcluidoAposIntegracao,
                                  S::seSubstituidoPendente};
    // Month 202401: closed, then reopened. 202402: reopened before it was closed. 202403: the
    // reopening excluded. 202404: the reopening of the yearly calculation. 202405: another company's.
    EventoArquivo(1).Tipo(taesS1299FechaEvPer).Status(2).Referencia(202401).Criar();
    // The order of creation is part of the data: "newer" means a higher BDCODIGO, so swapping two
    // Criar calls of a month changes which of the two rows is hidden.
    EventoArquivo(1).Tipo(taesS1298ReabreEvPer).Status(2).Referencia(202401).Criar();
    EventoArquivo(1).Tipo(taesS1298ReabreEvPer).Status(2).Referencia(202402).Criar();
    EventoArquivo(1).Tipo(taesS1299FechaEvPer).Status(2).Referencia(202402).Criar();
    EventoArquivo(1).Tipo(taesS1299FechaEvPer).Status(2).Referencia(202403).Criar();
    EventoArquivo(1).Tipo(taesS1298ReabreEvPer).Status(5).Referencia(202403).Criar();
    EventoArquivo(1).Tipo(taesS1299FechaEvPer).Status(0).Referencia(202404).Criar();
    Colunas(1, EventoArquivo(1).Tipo(taesS1298ReabreEvPer).Status(0).Referencia(202404).Criar(),
            "BDAPURACAOANUAL = 'TRUE'");
    EventoArquivo(1).Tipo(taesS1299FechaEvPer).Status(1).Referencia(202405).Criar();
    EventoArquivo(2).Tipo(taesS1298ReabreEvPer).Status(0).Referencia(202405).Criar();

    for (TTipoArquivoeSocial t : {taesS1299FechaEvPer, taesS1298ReabreEvPer}) {
        const TTipoArquivoeSocial wOposto = t == taesS1299FechaEvPer ? taesS1298ReabreEvPer : taesS1299FechaEvPer;
        SCOPED_TRACE(TipoSQL(t));
        // The alias ARQ must be the one handed to SemPosteriorDoTipoSQL, because the fragment
        // refers to the outer row through it.
        const std::string wSelect =
            "select ARQ.BDCODIGO, ARQ.BDREFARQ from KRH_ESOCIAL_TARQUIVO ARQ where "
            "ARQ.BDCODEMP = 1 and ARQ.BDCODTIPO = " +
            TipoSQL(t) + " and ";
        // A null BDAPURACAOANUAL equals 'FALSE' on both sides, so rows that never had the column
        // set still match each other, while the 'TRUE' reopening of 202404 does not hide the
        // closing of that month.
        const std::string wAntes =
            "not exists (select 1 from KRH_ESOCIAL_TARQUIVO O where O.BDCODEMP = ARQ.BDCODEMP and O.BDCODTIPO = " +
            TipoSQL(wOposto) +
            " and O.BDREFARQ = ARQ.BDREFARQ and O.BDCODIGO > ARQ.BDCODIGO and coalesce(O.BDAPURACAOANUAL, 'FALSE') = "
            "coalesce(ARQ.BDAPURACAOANUAL, 'FALSE') and O.BDSTATUS not in " +
            ListaStatusSQL(wFora) + ")";
        // Of the five closings, 202401 drops out and four stay. Of the four reopenings of company
        // 1, 202402 drops out and three stay; the excluded one of 202403 is still listed, because
        // only the status of the opposite row is tested.
        const std::vector<std::string> wEsperado = Conjunto(wSelect + wAntes);
        EXPECT_EQ(Conjunto(wSelect + SemPosteriorDoTipoSQL("ARQ", wOposto, wFora)), wEsperado);
        // The closing of 202401 and the reopening of 202402 are hidden, nothing else.
        EXPECT_EQ(wEsperado.size(), t == taesS1299FechaEvPer ? 4u : 3u);
    }
}

// The event-file parts the table, CAT and pay-item selections join to other tables, against the
// statements written by hand before.
TEST_F(ArquivoGeradores, PartesDasSelecoesComoAntes) {
    Empresa(1).Criar();
    Empresa(2).Matriz(1).Criar();
    Empresa(3).SituacaoESocial(0).Criar();
    struct Linha {
        int Empresa;
        TTipoArquivoeSocial Tipo;
        int Status, Ref, Col;
        std::string Colunas;
    };
    // Each kind has rows that should be found beside near misses. For the S-1030 rows in use,
    // company 1 keeps 1/1/10 and company 2 keeps 2/1/11; the row with motive 'Exclusão' and the
    // one in status 5 fall out. Changing a row here can empty a case below or stop it telling two
    // conditions apart.
    const Linha wLinhas[] = {
        {1, taesS1030TabCargo, 0, 202401, 0, "BDCODPLAFUC = 1, BDCODTFUC = 10, BDCHAVETABELA = 'C10'"},
        {1, taesS1030TabCargo, 4, 202402, 0, "BDCODPLAFUC = 1, BDCODTFUC = 10, BDMOTIVO = 'Exclusão'"},
        {2, taesS1030TabCargo, 2, 202402, 0, "BDCODPLAFUC = 1, BDCODTFUC = 11, BDMOTIVO = 'Alteração'"},
        {2, taesS1030TabCargo, 5, 202403, 0, "BDCODPLAFUC = 1, BDCODTFUC = 12"},
        {3, taesS1050TabHorTur, 1, 202401, 0, "BDCODQHH = 7, BDCODPQUA = 2"},
        {1, taesS1050TabHorTur, -1, 202401, 0, "BDCODQHH = 7, BDCODPQUA = 3"},
        {1, taesS1050TabHorTur, 2, 202402, 0, "BDCODQHH = 8, BDCODPQUA = 3"},
        {1, taesS1005TabEstab, 2, 202401, 0, "BDCODCENTRO = 4, BDCODTPCC = 1"},
        {1, taesS1005TabEstab, 0, 202401, 0, ""},
        {1, taesS1005TabEstab, 0, 202402, 0, "BDCODCENTRO = 0, BDCODTPCC = 0"},
        {1, taesS1010TabRubrica, 2, 202401, 0, "BDCODVER = 100"},
        {1, taesS1010TabRubrica, 0, 202401, 0, "BDCODVER = 100"},
        {1, taesS1010TabRubrica, 5, 202401, 0, "BDCODVER = 100"},
        {1, taesS1010TabRubrica, 1, 202402, 0, "BDCODVER = 101"},
        {1, taesS1010TabRubrica, -1, 202403, 0, "BDCODVER = 0, BDCHAVETABELA = 'ZQ9'"},
        {2, taesS1200Remun, 2, 202402, 5, "BDCODVER = 100"},
        {1, taesS2210CAT, 2, 202403, 5, "BDCHAVECAT = 30, BDRECIBO = '1.1'"},
        {1, taesS2210CAT, 2, 202403, 5, "BDCHAVECAT = 30, BDRECIBO = '1.2'"},
        {1, taesS2210CAT, 0, 202403, 5, "BDCHAVECAT = 30, BDRECIBO = '1.3'"},
        {1, taesS2210CAT, 2, 202403, 6, "BDCHAVECAT = 31, BDRECIBO = '1.4'"},
    };
    for (const Linha& l : wLinhas) {
        const int c =
            EventoArquivo(l.Empresa).Tipo(l.Tipo).Status(l.Status).Referencia(l.Ref).Colaborador(l.Col).Criar();
        // A row without extra columns must skip the update, since an empty SET list is not valid
        // SQL. The S-1005 row that uses this stays without a centre and serves as the company's
        // own establishment.
        if (!l.Colunas.empty()) Colunas(l.Empresa, c, l.Colunas);
    }

    // The statuses are spelled out for the reference selects and not taken from TabelaEmUso, so a
    // change in that function shows up as a difference.
    const std::string wEmUso = ListaStatusSQL({S::seAEnviar, S::seEnviado, S::seIntegrado, S::seAExcluir});
    // Colunas uses the alias EVT of the inner select, while the outer statement gives the result
    // its own alias. Only columns listed here can be used outside: the join on A.BDCODEMP works
    // because EVT.BDCODEMP is in the list.
    TSubselectEvento wCargos = TabelaEmUso(taesS1030TabCargo);
    wCargos.Colunas = "EVT.BDCODEMP, EVT.BDCODPLAFUC, EVT.BDCODTFUC";
    wCargos.ForaExclusoes = true;
    // The copy is taken before Iguais is set, so wCargos goes on asking for all positions while
    // this one asks for 1/10 only.
    TSubselectEvento wCargo = wCargos;
    wCargo.Iguais = {{"BDCODPLAFUC", 1}, {"BDCODTFUC", 10}};
    TSubselectEvento wHorarios = TabelaEmUso(taesS1050TabHorTur);
    wHorarios.Colunas = "EVT.BDCODEMP, EVT.BDCODQHH, EVT.BDCODPQUA";
    wHorarios.Iguais = {{"BDCODPQUA", 3}};
    TSubselectEvento wEstab;
    wEstab.Colunas = "EVT.BDCODIGO, EVT.BDCODEMP, EVT.BDCODCENTRO, EVT.BDCODTPCC";
    wEstab.Tipo = taesS1005TabEstab;
    wEstab.Iguais = {{"BDCODEMP", 1}, {"BDREFARQ", 202401}};
    // Copied before Unidade is filled, so both share kind, company and month and differ only in
    // the unit: the company's own, or centre 4 with type 1. The S-1005 row with 0/0 lies in 202402
    // and is kept out by the month.
    TSubselectEvento wTomador = wEstab;
    wEstab.Unidade = TUnidade{false, 0, 0};
    wTomador.Unidade = TUnidade{true, 4, 1};
    TSubselectEvento wTomadores;
    wTomadores.Colunas = "EVT.BDCODEMP, EVT.BDCODCENTRO, EVT.BDCODTPCC, EVT.BDREFARQ";
    wTomadores.Iguais = {{"BDREFARQ", 202401}};
    wTomadores.SoTomadores = true;
    // No status is set, so rows in any status count. Codes that are null or 0 are left out by
    // DeRubrica, and company 2's row by Empresa; code 100 gives 202401 as its first month and code
    // 101 gives 202402.
    TSubselectEvento wRubricas;
    wRubricas.Colunas = "EVT.BDCODEMP, EVT.BDCODVER, EVT.BDREFARQ";
    wRubricas.DeRubrica = true;
    wRubricas.Empresa = 1;
    // No kind is set either, so code 100 brings the three S-1010 rows of company 1 and also the
    // S-1200 row of company 2.
    TSubselectEvento wDaVerba;
    wDaVerba.Colunas = "EVT.BDCODEMP, EVT.BDCODVER, EVT.BDREFARQ, EVT.BDCODCOL, EVT.BDSTATUS";
    wDaVerba.Iguais = {{"BDCODVER", 100}};
    // Colunas stays empty because this one goes to ExisteSQL, which only asks whether a row
    // exists. The pairs given there are a column and an SQL expression, so a text must arrive
    // quoted, while "X.BDCODEMP" can point to the outer row.
    TSubselectEvento wSintetica;
    wSintetica.Iguais = {{"BDCODEMP", 1}, {"BDCODVER", 0}};
    wSintetica.Status = {S::seAEnviar, S::seEnviado, S::seRetido, S::seIntegrado};
    TSubselectEvento wRubricaPendente;
    wRubricaPendente.Tipo = taesS1010TabRubrica;
    wRubricaPendente.Status = {S::seAEnviar, S::seEnviado, S::seIntegrado};
    TSubselectEvento wCAT;
    wCAT.Tipo = taesS2210CAT;
    // wCAT accepts any status, since any S-2210 row means the CAT has its event; the copy accepts
    // integrated rows only, because the receipt must come from one of those.
    TSubselectEvento wCATIntegrada = wCAT;
    wCATIntegrada.Status = {S::seIntegrado};

    struct Caso {
        const char* Nome;
        std::string Antes, Agora;
        bool Vazio = false;  // the fixture leaves this select without rows
    };
    // RDB$DATABASE is Firebird's one-row system table, so this select gives one row when the
    // condition holds and none when it does not. The 'ZQ9' row exists in status -1, so its "not
    // exists" case is the empty one; 'ZQ8' was never written and gives a row.
    const std::string wUmaLinha = "select 1 as X from RDB$DATABASE where ";
    // For worker 5, key 30 has events, key 31 belongs to worker 6 and key 1 has none. The CATs
    // without an event are therefore 1 and 31, and the receipt of 30 is '1.2': '1.3' is newer but
    // has status 0.
    const std::string wCodigos =
        "select C.BDCODIGO from (select 1 as BDCODIGO from RDB$DATABASE union select 30 from "
        "RDB$DATABASE union select 31 from RDB$DATABASE) C";
    // In the last case, the S-1010 rows of code 100 in 202401 have statuses 2, 0 and 5, and the
    // second wins as the newest live one. The row of 202403 has status -1, so the max is null and
    // the row is not selected.
    const Caso wCasos[] = {
        {"cargos em uso",
         "select A.BDCODEMP, A.BDCODPLAFUC, A.BDCODTFUC from KRH_ESOCIAL_TARQUIVO A join TEMPRESAS E on E.BDCODEMP = "
         "A.BDCODEMP where A.BDCODTIPO = " +
             TipoSQL(taesS1030TabCargo) + " and A.BDSTATUS in " + wEmUso +
             " and A.BDMOTIVO is distinct from 'Exclusão'",
         "select A.BDCODEMP, A.BDCODPLAFUC, A.BDCODTFUC from " + SubselectSQL(wCargos) +
             " A join TEMPRESAS E on E.BDCODEMP = A.BDCODEMP where 1 = 1"},
        {"um cargo em uso",
         "select A.BDCODEMP, A.BDCODPLAFUC, A.BDCODTFUC from KRH_ESOCIAL_TARQUIVO A where A.BDCODTIPO = " +
             TipoSQL(taesS1030TabCargo) + " and A.BDSTATUS in " + wEmUso +
             " and A.BDMOTIVO is distinct from 'Exclusão' and A.BDCODPLAFUC = 1 and A.BDCODTFUC = 10",
         "select A.BDCODEMP, A.BDCODPLAFUC, A.BDCODTFUC from " + SubselectSQL(wCargo) + " A"},
        {"horarios em uso",
         "select A.BDCODEMP, A.BDCODQHH, A.BDCODPQUA from KRH_ESOCIAL_TARQUIVO A join TEMPRESAS E on E.BDCODEMP = "
         "A.BDCODEMP where A.BDCODTIPO = " +
             TipoSQL(taesS1050TabHorTur) + " and A.BDSTATUS in " + wEmUso +
             " and E.BDSITUACAOESOCIAL = 1 and A.BDCODPQUA = 3",
         "select A.BDCODEMP, A.BDCODQHH, A.BDCODPQUA from " + SubselectSQL(wHorarios) +
             " A join TEMPRESAS E on E.BDCODEMP = A.BDCODEMP where E.BDSITUACAOESOCIAL = 1"},
        {"estabelecimento proprio",
         "select ARQ.BDCODIGO from KRH_ESOCIAL_TARQUIVO ARQ where ARQ.BDCODTIPO = " + TipoSQL(taesS1005TabEstab) +
             " and ARQ.BDCODEMP = 1 and ARQ.BDREFARQ = 202401 and " + UnidadeSQL("ARQ", false, 0, 0),
         "select ARQ.BDCODIGO from " + SubselectSQL(wEstab) + " ARQ"},
        {"estabelecimento do tomador",
         "select ARQ.BDCODIGO from KRH_ESOCIAL_TARQUIVO ARQ where ARQ.BDCODTIPO = " + TipoSQL(taesS1005TabEstab) +
             " and ARQ.BDCODEMP = 1 and ARQ.BDREFARQ = 202401 and " + UnidadeSQL("ARQ", true, 4, 1),
         "select ARQ.BDCODIGO from " + SubselectSQL(wTomador) + " ARQ"},
        {"tomadores do mes",
         "select ARQ.BDCODEMP, ARQ.BDCODCENTRO, ARQ.BDCODTPCC, ARQ.BDREFARQ from KRH_ESOCIAL_TARQUIVO ARQ where "
         "ARQ.BDREFARQ = 202401 and ARQ.BDCODCENTRO > 0 and ARQ.BDCODTPCC > 0",
         "select ARQ.BDCODEMP, ARQ.BDCODCENTRO, ARQ.BDCODTPCC, ARQ.BDREFARQ from " + SubselectSQL(wTomadores) + " ARQ"},
        {"rubricas integradas",
         "select A.BDCODEMP, A.BDCODVER, min(A.BDREFARQ) from KRH_ESOCIAL_TARQUIVO A where A.BDCODVER is not null "
         "and A.BDCODVER <> 0 and A.BDCODEMP = 1 group by 1, 2",
         "select A.BDCODEMP, A.BDCODVER, min(A.BDREFARQ) from " + SubselectSQL(wRubricas) + " A group by 1, 2"},
        {"linhas de uma rubrica",
         "select A.BDCODEMP, A.BDCODVER, A.BDREFARQ, A.BDCODCOL, A.BDSTATUS from (select * from "
         "KRH_ESOCIAL_TARQUIVO where BDCODVER = 100) A",
         "select A.BDCODEMP, A.BDCODVER, A.BDREFARQ, A.BDCODCOL, A.BDSTATUS from " + SubselectSQL(wDaVerba) + " A"},
        {"rubrica sintetica gravada",
         wUmaLinha + "not exists (select 1 from KRH_ESOCIAL_TARQUIVO A where A.BDCODEMP = 1 and A.BDCODVER = 0 and "
                     "A.BDSTATUS in (0, 1, -1, 2) and A.BDCHAVETABELA = 'ZQ9')",
         wUmaLinha + "not " + ExisteSQL(wSintetica, {{"BDCHAVETABELA", QuotedStr("ZQ9")}}), true},
        {"rubrica sintetica de outro codigo",
         wUmaLinha + "not exists (select 1 from KRH_ESOCIAL_TARQUIVO A where A.BDCODEMP = 1 and A.BDCODVER = 0 and "
                     "A.BDSTATUS in (0, 1, -1, 2) and A.BDCHAVETABELA = 'ZQ8')",
         wUmaLinha + "not " + ExisteSQL(wSintetica, {{"BDCHAVETABELA", QuotedStr("ZQ8")}})},
        {"rubricas sem S-1010 pendente",
         "select X.BDCODVER from (select 100 as BDCODVER, 1 as BDCODEMP from RDB$DATABASE union select 101, 1 from "
         "RDB$DATABASE union select 102, 1 from RDB$DATABASE union select 100, 2 from RDB$DATABASE) X where not "
         "exists (select 1 from KRH_ESOCIAL_TARQUIVO F1 where F1.BDCODEMP = X.BDCODEMP and F1.BDCODTIPO = " +
             TipoSQL(taesS1010TabRubrica) + " and F1.BDSTATUS in (0, 1, 2) and F1.BDCODVER = X.BDCODVER)",
         "select X.BDCODVER from (select 100 as BDCODVER, 1 as BDCODEMP from RDB$DATABASE union select 101, 1 from "
         "RDB$DATABASE union select 102, 1 from RDB$DATABASE union select 100, 2 from RDB$DATABASE) X where not " +
             ExisteSQL(wRubricaPendente, {{"BDCODEMP", "X.BDCODEMP"}, {"BDCODVER", "X.BDCODVER"}})},
        {"CAT sem evento",
         wCodigos +
             " where not exists (select 1 from KRH_ESOCIAL_TARQUIVO A where A.BDCODEMP = 1 and A.BDCODCOL = 5 "
             "and A.BDCHAVECAT = C.BDCODIGO and A.BDCODTIPO = " +
             TipoSQL(taesS2210CAT) + ")",
         wCodigos + " where not " +
             ExisteSQL(wCAT, {{"BDCODEMP", "1"}, {"BDCODCOL", "5"}, {"BDCHAVECAT", "C.BDCODIGO"}})},
        {"recibo da CAT de origem",
         "select C.BDCODIGO, (select first 1 A.BDRECIBO from KRH_ESOCIAL_TARQUIVO A where A.BDCODEMP = 1 and "
         "A.BDCODCOL = 5 and A.BDCODTIPO = " +
             TipoSQL(taesS2210CAT) +
             " and A.BDSTATUS = 2 and A.BDCHAVECAT = C.BDCODIGO order by A.BDCODIGO desc) from (" + wCodigos + ") C",
         "select C.BDCODIGO, " +
             DaNovaSQL("BDRECIBO", wCATIntegrada,
                       {{"BDCODEMP", "1"}, {"BDCODCOL", "5"}, {"BDCHAVECAT", "C.BDCODIGO"}}) +
             " from (" + wCodigos + ") C"},
        {"S-1010 mais nova do mes",
         "select A.BDCODIGO from KRH_ESOCIAL_TARQUIVO A where A.BDCODEMP = 1 and A.BDCODTIPO = " +
             TipoSQL(taesS1010TabRubrica) +
             " and A.BDCODIGO = (select max(A2.BDCODIGO) from KRH_ESOCIAL_TARQUIVO A2 where A2.BDCODEMP = A.BDCODEMP "
             "and A2.BDCODTIPO = " +
             TipoSQL(taesS1010TabRubrica) +
             " and A2.BDREFARQ = A.BDREFARQ and A2.BDSTATUS in (0, 1, 2) and A2.BDCODVER = A.BDCODVER)",
         "select A.BDCODIGO from KRH_ESOCIAL_TARQUIVO A where A.BDCODEMP = 1 and A.BDCODTIPO = " +
             TipoSQL(taesS1010TabRubrica) + " and " +
             NovaDoMesSQL("A", taesS1010TabRubrica, {S::seAEnviar, S::seEnviado, S::seIntegrado}, {"BDCODVER"})},
    };
    for (const Caso& c : wCasos) {
        SCOPED_TRACE(c.Nome);
        const std::vector<std::string> wEsperado = Conjunto(c.Antes);
        // Two empty results would agree without proving anything, so each case must bring rows
        // unless it is marked Vazio. A case marked so that starts to bring rows fails as well.
        EXPECT_EQ(wEsperado.empty(), c.Vazio);
        EXPECT_EQ(Conjunto(c.Agora), wEsperado);
    }
}

// A manual exclusion of a tax unit's S-1020 clears the unit's code only when it is the newest
// live row of every month of the unit.
TEST_F(ArquivoGeradores, LotacaoVivaPorMes) {
    const std::string wManual = "Geração manual - Exclusão";
    Empresa(1).Criar();
    // The row belongs to the company's own unit unless prTomador moves it to centre 4 with type 1,
    // the same pair asked of LotacaoViva below.
    const auto Linha = [&](int prRef, int prStatus, const std::string& prMotivo, bool prTomador) {
        const int c =
            EventoArquivo(1).Tipo(taesS1020TabLotacao).Status(prStatus).Referencia(prRef).Motivo(prMotivo).Criar();
        if (prTomador) Colunas(1, c, "BDCODCENTRO = 4, BDCODTPCC = 1");
    };
    struct Caso {
        const char* Nome;
        int Ref, Status;
        const char* Motivo;
        bool Tomador;
        bool Proprio, DoTomador;  // whether each unit is still live after the row
    };
    // The cases build on each other: no row is removed between them, so each answer reflects all
    // rows so far and their order matters. The company's unit is live with 202401, stops being so
    // with the manual exclusion, and is live again through 202404 although 202401 still ends in
    // that exclusion.
    const Caso wCasos[] = {
        {"sem linhas", 0, 0, "", false, false, false},
        {"a linha integrada do mes", 202401, 2, "", false, true, false},
        {"a exclusao manual depois dela", 202401, 0, "Geração manual - Exclusão", false, false, false},
        {"outra unidade nao conta", 202402, 2, "", true, false, true},
        {"uma linha excluida nao conta", 202403, 5, "", false, false, true},
        {"a linha pendente de outro mes", 202404, 0, "", false, true, true},
    };
    for (const Caso& c : wCasos) {
        SCOPED_TRACE(c.Nome);
        // Ref 0 means that no row is written, so the first case asks about a table without any
        // S-1020.
        if (c.Ref) Linha(c.Ref, c.Status, c.Motivo, c.Tomador);
        EXPECT_EQ(LotacaoViva(1, 0, 0, wManual), c.Proprio);
        EXPECT_EQ(LotacaoViva(1, 4, 1, wManual), c.DoTomador);
    }
}

// The closing's own questions: its transmission mark, the months with movement and without.
TEST_F(ArquivoGeradores, PerguntasDoFechamento) {
    Empresa(1).Criar();
    Empresa(2).Criar();
    // Having no row is told apart from a month by an empty optional, not by 0.
    EXPECT_FALSE(UltimoMesDosTipos(1, {taesS1200Remun, taesS2299Deslig}).has_value());
    EventoArquivo(1).Tipo(taesS1200Remun).Status(2).Referencia(202402).Criar();
    EventoArquivo(1).Tipo(taesS2299Deslig).Status(5).Referencia(202404).Criar();
    EventoArquivo(1).Tipo(taesS1010TabRubrica).Status(0).Referencia(202406).Criar();
    EventoArquivo(2).Tipo(taesS1200Remun).Status(0).Referencia(202407).Criar();
    // The status is not considered: the S-2299 in status 5 gives 202404. The later months 202406
    // and 202407 do not count, being of another kind and of another company.
    EXPECT_EQ(UltimoMesDosTipos(1, {taesS1200Remun, taesS2299Deslig}), std::optional<int>(202404));
    EXPECT_EQ(UltimoMesDosTipos(1, {taesS1200Remun}), std::optional<int>(202402));

    const int wAntigo = EventoArquivo(1).Tipo(taesS1299FechaEvPer).Status(2).Referencia(202403).Criar();
    // Both marks go on this closing, the older of the two that 202403 will have, so the questions
    // below show which of them each one reads.
    Colunas(1, wAntigo, "BDINDTRANSDCTFWEB = 'TRUE', BDSEMMOVIMENTO = 'TRUE'");
    EXPECT_TRUE(FechamentoTransmiteDCTFWeb(1, 202403));
    EXPECT_FALSE(FechamentoTransmiteDCTFWeb(1, 202404));
    EXPECT_FALSE(FechamentoTransmiteDCTFWeb(2, 202403));
    // The newest closing of the month answers, whatever its status.
    EventoArquivo(1).Tipo(taesS1299FechaEvPer).Status(0).Referencia(202403).Criar();
    // The newer closing was created without the mark, and it decides even though it is still in
    // status 0 and the older one is integrated.
    EXPECT_FALSE(FechamentoTransmiteDCTFWeb(1, 202403));

    Colunas(1, EventoArquivo(1).Tipo(taesS1299FechaEvPer).Status(2).Referencia(202401).Criar(),
            "BDSEMMOVIMENTO = 'FALSE'");
    Colunas(1, EventoArquivo(1).Tipo(taesS1299FechaEvPer).Status(1).Referencia(202405).Criar(),
            "BDSEMMOVIMENTO = 'TRUE'");
    // Here only status 2 counts, so 202403 answers true from the older closing, although the newer
    // one decided the question above. The closing of 202405 has status 1 and is left out. The list
    // comes in month order: 202401 is first although it was created after 202403.
    EXPECT_EQ(FechamentosIntegrados(1), (std::vector<std::pair<int, bool>>{{202401, false}, {202403, true}}));
    EXPECT_TRUE(FechamentosIntegrados(2).empty());
}
