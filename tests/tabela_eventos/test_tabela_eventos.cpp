// The facts of the table of event kinds (family, root element, number, registration wait, how
// its rows are excluded), the event-row statuses and their texts, and the shared SQL
// fragments, which must give the rows the statements they replaced gave.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BancoTeste.h"
#include "ConstrutoresEventos.h"
#include "ModuloEnlace/uZipBlob.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "TesteComContexto.h"
#include "uArquivoEventos.h"
#include "uFragmentosSQL.h"
#include "uStatusEventoeSocial.h"
#include "uTabelaEventoseSocial.h"
#include "uevtAlteracoesDorva_Comum.h"
#include "uevtExclusaoDorva.h"
#include "uevtPadraoQDR.h"

namespace {

using F = TFamiliaEvento;

// Numbers stand in for the enum values, so a failed comparison prints them readably and the order
// of the vector is ignored. A repeated kind collapses into one entry, so a test that must notice
// repeats has to compare sizes as well.
std::set<int> Numeros(const std::vector<TTipoArquivoeSocial>& prTipos) {
    std::set<int> w;
    for (TTipoArquivoeSocial t : prTipos) w.insert(static_cast<int>(t));
    return w;
}

// Both ends are included and prMais adds the numbers outside the run: Faixa(11, 21, {44}) gives 11
// to 21 and 44, twelve in all. The extras go in first, but a set sorts itself, so their order is
// of no matter. With prDe above prAte the loop does not run and just the extras remain.
std::set<int> Faixa(int prDe, int prAte, std::initializer_list<int> prMais = {}) {
    std::set<int> w(prMais);
    for (int n = prDe; n <= prAte; ++n) w.insert(n);
    return w;
}

// A generator of any kind, for the base's own services.
class TevtTabelaTeste : public TevtPadraoQDR {
public:
    // The kind and the company are written straight into the base's fields, so one class can stand
    // for a generator of whichever number a test loops over. The body writes through
    // FDadosEmpresa, so the base constructor has to have set that pointer by then.
    TevtTabelaTeste(TTipoArquivoeSocial prTipo, int prCodEmp) : TevtPadraoQDR(nullptr) {
        FTipoArquivoeSocial = prTipo;
        FDadosEmpresa->BDCODEMP = prCodEmp;
    }
    // Sets the event date directly, with no run of a generator; the key test needs it to see how
    // the date becomes the month or day suffix.
    void DataDoEvento(TDateTime prData) { FDataEvento = prData; }
};

}  // namespace

// ---- the table ----

TEST(TabelaEventos, TodaEntradaTemCodigoNumeroElementoEFamilia) {
    // The set names the families a test below expects. An entry whose family is outside it fails
    // here, even if every other column of the entry agrees.
    const std::set<F> wFamilias{F::feTabela,   F::fePeriodico,  F::feNaoPeriodico, F::feProcessoTrabalhista,
                                F::feExclusao, F::feTotalizador};
    for (const TEventoeSocial& e : TTabelaEventoseSocial::Eventos()) {
        // The trace puts the entry's code in the failure message; without it a failed check in
        // this loop would not tell which entry broke.
        SCOPED_TRACE(e.Codigo);
        EXPECT_EQ(e.Codigo, TipoArquivoeSocialToStr(e.Tipo));
        EXPECT_EQ(e.Numero(), static_cast<int>(e.Tipo));
        // rfind with position 0 can match only at the start of the text, so this is a prefix test:
        // it gives 0 when the element begins with "evt" and npos otherwise. The size check that
        // follows rejects a bare "evt" with no name after it.
        EXPECT_EQ(e.Elemento.rfind("evt", 0), 0u) << e.Elemento;
        EXPECT_GT(e.Elemento.size(), 3u);
        EXPECT_TRUE(wFamilias.count(e.Familia));
        EXPECT_EQ(TTabelaEventoseSocial::Familia(e.Tipo), e.Familia);
        // Addresses are compared, not contents. PorTipo has to hand out the very entry held in the
        // table, and if two entries shared a kind, at least one of them would fail, since a lookup
        // by kind can answer with just one address.
        EXPECT_EQ(TTabelaEventoseSocial::PorTipo(e.Tipo), &e);
    }
}

TEST(TabelaEventos, FamiliasSaoAsFaixasDeTipos) {
    struct Caso {
        const char* Id;
        F Familia;
        std::set<int> Tipos;
    };
    // The families are mostly runs of numbers with later additions outside the run, such as 44
    // among the periodic kinds and 45 and 54 among the non-periodic ones. The sets hold 10, 12,
    // 18, 1, 9 and 3 kinds, 53 together; 48 is in none of them.
    const Caso wCasos[] = {
        {"tabelas", F::feTabela, Faixa(1, 10)},
        {"periodicos-e-S1295", F::fePeriodico, Faixa(11, 21, {44})},
        {"nao-periodicos-S2100-S2260-S2221", F::feNaoPeriodico, Faixa(22, 37, {45, 54})},
        {"exclusao", F::feExclusao, {38}},
        {"totalizadores", F::feTotalizador, Faixa(39, 43, {46, 47, 52, 53})},
        {"processo-trabalhista", F::feProcessoTrabalhista, Faixa(49, 51)},
    };
    // The sum of the expected sizes is checked against the size of the table at the end. It closes
    // the gap the set comparisons leave: an entry in a family not listed here, or one kind entered
    // twice, makes the table larger than 53.
    size_t wTotal = 0;
    for (const Caso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        EXPECT_EQ(Numeros(TTabelaEventoseSocial::DaFamilia(c.Familia)), c.Tipos);
        wTotal += c.Tipos.size();
    }
    EXPECT_EQ(wTotal, TTabelaEventoseSocial::Eventos().size());
}

TEST(TabelaEventos, QuemAguardaOCadastroEQuemNaoTemTrabalhador) {
    // The two columns are gathered in one pass over the table and compared as whole sets, so both
    // a kind missing from a column and a kind wrongly added to it fail.
    std::vector<TTipoArquivoeSocial> wAguardam, wSemTrabalhador;
    for (const TEventoeSocial& e : TTabelaEventoseSocial::Eventos()) {
        if (e.AguardaCadastro) wAguardam.push_back(e.Tipo);
        if (e.SemTrabalhador) wSemTrabalhador.push_back(e.Tipo);
        // The two columns exclude each other: a kind with no worker has no worker's registration
        // to wait for. Checking it per entry names the offending code, which the set comparisons
        // below would not do.
        EXPECT_FALSE(e.AguardaCadastro && e.SemTrabalhador) << e.Codigo;
    }
    EXPECT_EQ(Numeros(wAguardam), (std::set<int>{11, 14, 25, 26, 29, 32, 33, 34, 36, 37, 45}));
    EXPECT_EQ(Numeros(wSemTrabalhador), Faixa(1, 10, {15, 16, 18, 19, 20, 21}));
    // These two kinds are asked through the lookup by kind, not read from an entry. Callers can
    // pass them, and the answer must be a plain false.
    EXPECT_FALSE(TTabelaEventoseSocial::AguardaCadastro(taesNenhum));
    EXPECT_FALSE(TTabelaEventoseSocial::AguardaCadastro(taesRetornoEvento));
}

// The S-3000's payroll block: the periodic kinds S-1200 to S-1280 and S-1300; the indicator
// only for S-1200, S-1202, S-1207, S-1280 and S-1300, as the exclusion layout says.
TEST(TabelaEventos, BlocoDaFolhaNaExclusao) {
    std::vector<TTipoArquivoeSocial> wPeriodo, wIndicador;
    for (const TEventoeSocial& e : TTabelaEventoseSocial::Eventos()) {
        // Any value but fxNenhuma puts a kind in the period set, so the indicator set is a part of
        // it. Numbers 14 to 17 are in the first set and absent from the second: they take the
        // period without the indicator.
        if (e.FolhaNaExclusao != TFolhaNaExclusao::fxNenhuma) wPeriodo.push_back(e.Tipo);
        if (e.FolhaNaExclusao == TFolhaNaExclusao::fxPeriodoEIndicador) wIndicador.push_back(e.Tipo);
    }
    EXPECT_EQ(Numeros(wPeriodo), (std::set<int>{11, 12, 13, 14, 15, 16, 17, 18, 21}));
    EXPECT_EQ(Numeros(wIndicador), (std::set<int>{11, 12, 13, 18, 21}));
    EXPECT_EQ(TTabelaEventoseSocial::FolhaNaExclusao(taesNenhum), TFolhaNaExclusao::fxNenhuma);
}

// The facts of a kind's exclusion and of its run, one row per fact with the codes of the kinds
// that have it: a kind dropped from (or added to) a fact in the table fails its row.
TEST(TabelaEventos, FatosPorTipo) {
    using T = TTabelaEventoseSocial;
    using S = TSelecaoExclusao;
    using Codigos = std::set<std::string>;
    // These sets are the expected answers, written as codes so that a failure prints them
    // readably. Those used in more than one row, or from which others are derived, have a name;
    // the rest stand in their rows.
    const Codigos wPeloS3000{"S-1200", "S-1210", "S-1250", "S-1260", "S-1270", "S-1280", "S-2190", "S-2200",
                             "S-2205", "S-2206", "S-2210", "S-2220", "S-2221", "S-2230", "S-2240", "S-2250",
                             "S-2260", "S-2298", "S-2299", "S-2300", "S-2306", "S-2399"};
    const Codigos wDoTrabalhador{"S-1200", "S-1210", "S-2190", "S-2200", "S-2205", "S-2206",
                                 "S-2210", "S-2220", "S-2221", "S-2230", "S-2240", "S-2250",
                                 "S-2260", "S-2298", "S-2299", "S-2300", "S-2306", "S-2399"};
    const Codigos wMatricula{"S-2200", "S-2206", "S-2220", "S-2230", "S-2240", "S-2241",
                             "S-2250", "S-2260", "S-2298", "S-2299", "S-5001"};
    // The generator's key and the base's key differ in one kind: S-2210 carries the registration
    // number in the first and not in the second. Deriving one set from the other keeps that the
    // sole difference.
    Codigos wMatriculaNoGerador = wMatricula;
    wMatriculaNoGerador.insert("S-2210");
    // Manual exclusion covers what the S-3000 excludes, plus the two labour court kinds that the
    // S-3500 excludes, less S-1270 and S-2221. That is 22 + 2 - 2 = 22 codes.
    Codigos wManual = wPeloS3000;
    wManual.insert({"S-2500", "S-2501"});
    wManual.erase("S-1270");
    wManual.erase("S-2221");
    // S-1210 leaves the set of kinds selected by worker because it is selected by worker and
    // month, in the next row of the cases. SelecaoExclusao gives one value for a kind, so the sets
    // of the selection rows cannot overlap.
    Codigos wPeloColaborador = wDoTrabalhador;
    wPeloColaborador.erase("S-1210");
    struct Caso {
        const char* Id;
        // The question is held as a function, so accessors of the table and columns read through
        // PorTipo fit the same row. Several rows dereference PorTipo with no null test, which
        // holds because the loop below passes only kinds taken from Eventos().
        std::function<bool(TTipoArquivoeSocial)> Tem;
        Codigos Esperados;
    };
    const Caso wCasos[] = {
        {"excluido-pelo-S3000", [](auto t) { return T::TipoDaExclusao(t) == taesS3000Exclusao; }, wPeloS3000},
        {"excluido-pelo-S3500",
         [](auto t) { return T::TipoDaExclusao(t) == taesS3500ExcProcTrab; },
         {"S-2500", "S-2501"}},
        {"exclusao-com-cpf", [](auto t) { return T::ExclusaoComCpf(t); }, wDoTrabalhador},
        {"exclusao-manual", [](auto t) { return T::TemExclusaoManual(t); }, wManual},
        {"selecao-pelo-colaborador", [](auto t) { return T::SelecaoExclusao(t) == S::sxColaborador; },
         wPeloColaborador},
        {"selecao-pelo-colaborador-e-mes",
         [](auto t) { return T::SelecaoExclusao(t) == S::sxColaboradorEMes; },
         {"S-1210", "S-1280"}},
        {"selecao-pelo-mes", [](auto t) { return T::SelecaoExclusao(t) == S::sxMes; }, {"S-1250", "S-1260"}},
        {"chave-do-gerador-com-matricula", [](auto t) { return T::ChaveDoGeradorComMatricula(t); },
         wMatriculaNoGerador},
        {"chave-da-base-com-matricula", [](auto t) { return T::ChaveComMatricula(t); }, wMatricula},
        {"excluido-com-a-admissao",
         [](auto t) { return T::PorTipo(t)->ExcluidoComAdmissao; },
         {"S-1200", "S-1210", "S-1300", "S-2190", "S-2205", "S-2206", "S-2230", "S-2250", "S-2298", "S-2299"}},
        {"excluido-com-o-inicio-tsv",
         [](auto t) { return T::PorTipo(t)->ExcluidoComInicioTSV; },
         {"S-1200", "S-1210", "S-2190", "S-2205", "S-2250", "S-2298", "S-2299", "S-2306", "S-2399"}},
        {"segura-a-exclusao-da-admissao", [](auto t) { return T::PorTipo(t)->SeguraExclusaoAdmissao; }, {"S-2190"}},
        {"segura-a-exclusao-do-inicio-tsv",
         [](auto t) { return T::PorTipo(t)->SeguraExclusaoInicioTSV; },
         {"S-2190", "S-2206", "S-2306"}},
        {"vinculado-nao-aguarda", [](auto t) { return !T::VinculadoAguardaExclusao(t); }, {"S-2230"}},
        {"regerado-apos-historico",
         [](auto t) { return T::RegeradoAposHistorico(t); },
         {"S-2200", "S-2205", "S-2206", "S-2300", "S-2306"}},
        // How the generation screen runs each kind, and what a kind without a document is.
        {"driver-direto",
         [](auto t) { return T::PorTipo(t)->Driver == TDriverEvento::deDireto; },
         {"S-1200", "S-1250", "S-1260", "S-1270", "S-1280", "S-1295", "S-1298", "S-1299", "S-1300", "S-2221", "S-2500",
          "S-2501"}},
        {"sem-gerador-no-sistema",
         [](auto t) { return T::PorTipo(t)->Driver == TDriverEvento::deNenhum; },
         {"S-1040", "S-1080", "S-1202", "S-1207", "S-2100", "S-2241", "S-3000", "S-3500", "S-4000", "S-5001", "S-5002",
          "S-5003", "S-5011", "S-5012", "S-5013", "S-5501", "S-5503"}},
        {"sem-documento-regenera-trabalhadores",
         [](auto t) {
             // SemDocumento has a meaning here only for a kind that generates no XML, so the row
             // tests both columns. A kind that does generate XML stays out, whatever its
             // SemDocumento says.
             const TEventoeSocial* e = T::PorTipo(t);
             return !e->GeraXML && e->SemDocumento == TSemDocumento::sdRegeneraTrabalhadores;
         },
         {"S-1030", "S-1050"}},
        {"sem-documento-memoria-da-tela",
         [](auto t) {
             const TEventoeSocial* e = T::PorTipo(t);
             return !e->GeraXML && e->SemDocumento == TSemDocumento::sdMemoriaTela;
         },
         {"S-1060"}},
    };
    for (const Caso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        // Each question is put to the whole table and the codes that answer yes are collected.
        // Comparing the full sets catches a change in either direction, and the printed difference
        // names the codes.
        Codigos wTem;
        for (const TEventoeSocial& e : T::Eventos())
            if (c.Tem(e.Tipo)) wTem.insert(e.Codigo);
        EXPECT_EQ(wTem, c.Esperados);
    }
}

// The dependants and the holds of a start of bond come from those columns, in code order; any
// other kind has none; a kind without code answers as no exclusion.
TEST(TabelaEventos, DependentesDoInicioDoVinculo) {
    using T = TTabelaEventoseSocial;
    // Joins the codes in the order the table returns them. Unlike the set comparisons above, this
    // makes the order part of the expectation, so a list with the right kinds in another order
    // fails.
    const auto Texto = [](const std::vector<TTipoArquivoeSocial>& prTipos) {
        std::string w;
        for (const TTipoArquivoeSocial t : prTipos) w += (w.empty() ? "" : " ") + TipoArquivoeSocialToStr(t);
        return w;
    };
    EXPECT_EQ(Texto(T::ExcluidosComInicio(taesS2200Admissao)),
              "S-1200 S-1210 S-1300 S-2190 S-2205 S-2206 S-2230 S-2250 S-2298 S-2299");
    EXPECT_EQ(Texto(T::ExcluidosComInicio(taesS2300TSVInicio)),
              "S-1200 S-1210 S-2190 S-2205 S-2250 S-2298 S-2299 S-2306 S-2399");
    EXPECT_EQ(Texto(T::SeguramExclusaoDoInicio(taesS2200Admissao)), "S-2190");
    EXPECT_EQ(Texto(T::SeguramExclusaoDoInicio(taesS2300TSVInicio)), "S-2190 S-2206 S-2306");
    // A preliminary admission, a termination and no kind at all are not starts of bond. They must
    // give empty lists, although S-2190 and S-2299 themselves appear in the lists of the two
    // starts.
    for (const TTipoArquivoeSocial t : {taesS2190AdmPrelim, taesS2299Deslig, taesNenhum}) {
        SCOPED_TRACE(static_cast<int>(t));
        EXPECT_TRUE(T::ExcluidosComInicio(t).empty());
        EXPECT_TRUE(T::SeguramExclusaoDoInicio(t).empty());
    }
    // Neither kind has a code, so the table has to answer with defaults. They are asked through
    // the accessors, since the columns cannot be read through PorTipo without an entry.
    for (const TTipoArquivoeSocial t : {taesNenhum, taesRetornoEvento}) {
        SCOPED_TRACE(static_cast<int>(t));
        EXPECT_EQ(T::TipoDaExclusao(t), taesNenhum);
        EXPECT_FALSE(T::ExclusaoComCpf(t));
        EXPECT_FALSE(T::TemExclusaoManual(t));
        EXPECT_EQ(T::SelecaoExclusao(t), TSelecaoExclusao::sxNenhuma);
        EXPECT_FALSE(T::ChaveDoGeradorComMatricula(t));
        // The default here is true, unlike the others: a kind the table does not know is taken to
        // wait for the exclusion of its linked row. S-2230 is the one kind above that does not
        // wait.
        EXPECT_TRUE(T::VinculadoAguardaExclusao(t));
    }
}

// What a repeat of a kind's run may ignore: the kinds after it in the month's order (tables,
// then non-periodic and labour court, then periodic, each by code) that it does not also read.
TEST(TabelaEventos, TiposQueNaoAfetamARepeticao) {
    // Asks whether the second kind is in the list of those a repeated run of the first may ignore.
    // True means that a change in the second cannot alter what the first would generate.
    const auto Ignora = [](TTipoArquivoeSocial prTipo, TTipoArquivoeSocial prOutro) {
        const std::vector<TTipoArquivoeSocial> w = TTabelaEventoseSocial::TiposQueNaoAfetam(prTipo);
        return std::find(w.begin(), w.end(), prOutro) != w.end();
    };
    // Two things decide each case: the place in the month's order and whether the kind reads the
    // other. S-1299 comes after S-1210, so the payments may ignore it and not the reverse. S-1298
    // also comes before S-1299, yet may not ignore it, because the reopening reads the closing.
    // Exclusions and returned totals may not be ignored in the cases given here.
    const struct {
        const char* Id;
        TTipoArquivoeSocial Tipo, Outro;
        bool Ignora;
    } cCasos[] = {
        {"tabela_seguinte", taesS1000InfoEmpregador, taesS1005TabEstab, true},
        {"tabela_anterior", taesS1010TabRubrica, taesS1005TabEstab, false},
        {"o_proprio_tipo", taesS2200Admissao, taesS2200Admissao, false},
        {"periodico_depois_do_nao_periodico", taesS2200Admissao, taesS1200Remun, true},
        {"fechamento_depois_dos_pagamentos", taesS1210Pgtos, taesS1299FechaEvPer, true},
        {"pagamentos_antes_do_fechamento", taesS1299FechaEvPer, taesS1210Pgtos, false},
        {"tabela_antes_do_trabalhador", taesS2200Admissao, taesS1010TabRubrica, false},
        {"processo_trabalhista_na_faixa_do_nao_periodico", taesS2200Admissao, taesS2500ProcTrab, true},
        {"exclusao_nunca", taesS1000InfoEmpregador, taesS3000Exclusao, false},
        {"exclusao_do_processo_nunca", taesS2200Admissao, taesS3500ExcProcTrab, false},
        {"retorno_nunca", taesS1000InfoEmpregador, taesS5002IrrfBenef, false},
        {"admissao_le_o_desligamento", taesS2200Admissao, taesS2299Deslig, false},
        {"admissao_le_o_inicio_sem_vinculo", taesS2200Admissao, taesS2300TSVInicio, false},
        {"admissao_nao_le_o_aviso", taesS2200Admissao, taesS2250AvPrevio, true},
        {"preliminar_le_a_remuneracao", taesS2190AdmPrelim, taesS1200Remun, false},
        {"desligamento_le_a_remuneracao", taesS2299Deslig, taesS1200Remun, false},
        {"desligamento_nao_le_o_fechamento", taesS2299Deslig, taesS1299FechaEvPer, true},
        {"alteracao_le_o_termino", taesS2205AltCadastral, taesS2399TSVTermino, false},
        {"cargo_le_as_admissoes", taesS1030TabCargo, taesS2200Admissao, false},
        {"reabertura_le_o_fechamento", taesS1298ReabreEvPer, taesS1299FechaEvPer, false},
        {"exclusao_fora_da_ordem", taesS3000Exclusao, taesS5002IrrfBenef, false},
    };
    for (const auto& c : cCasos) EXPECT_EQ(Ignora(c.Tipo, c.Outro), c.Ignora) << c.Id;
    // An empty list is the cautious answer: with no place in the order, nothing may be ignored and
    // whatever changed counts. The same goes for no kind at all.
    EXPECT_TRUE(TTabelaEventoseSocial::TiposQueNaoAfetam(taesS3000Exclusao).empty());
    EXPECT_TRUE(TTabelaEventoseSocial::TiposQueNaoAfetam(taesNenhum).empty());
}

TEST(TabelaEventos, CodigoDoEventoVemDaTabela) {
    struct Caso {
        TTipoArquivoeSocial Tipo;
        const char* Codigo;
    };
    // The last case is a generator with no kind set, whose code must be an empty text. The others
    // compare the base's answer with the literal code, not with TipoArquivoeSocialToStr, so an
    // error shared by both functions would still show.
    const Caso wCasos[] = {{taesS2200Admissao, "S-2200"},      {taesS2205AltCadastral, "S-2205"},
                           {taesS2206AltContratual, "S-2206"}, {taesS2230AfastTemp, "S-2230"},
                           {taesS2250AvPrevio, "S-2250"},      {taesS2260ConvInterm, "S-2260"},
                           {taesS1010TabRubrica, "S-1010"},    {taesNenhum, ""}};
    for (const Caso& c : wCasos) {
        SCOPED_TRACE(c.Codigo);
        TevtTabelaTeste g(c.Tipo, 1);
        EXPECT_EQ(g.GetEventoStr(), c.Codigo);
    }
}

TEST(TabelaEventos, TipoDeArquivoSoDosTiposGerados) {
    // The numbers left out, which must give an empty text, are 0, 22, 38 to 43, 46 to 48 and 51 to
    // 53. Having an entry in the table is therefore not enough: 22 and 51 belong to families and
    // still have no file type here.
    const std::set<int> wGerados =
        Faixa(1, 21, {23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 44, 45, 49, 50, 54});
    // The loop runs over plain numbers, not over the entries, so it also covers 0 and 48, which
    // have no entry among the families.
    for (int n = 0; n <= 54; ++n) {
        SCOPED_TRACE(n);
        const TTipoArquivoeSocial wTipo = IntToTipoArquivoeSocial(n);
        TevtTabelaTeste g(wTipo, 1);
        EXPECT_EQ(g.GetTpArquivo(), wGerados.count(n) ? TipoArquivoeSocialToStr(wTipo) : std::string());
    }
}

// What the base answers by family, for every kind, as the former ranges of kind numbers gave it.
TEST(TabelaEventos, FamiliaNaChaveNasDatasENaFase) {
    // The phase dates differ from one another and from the event date, so each answer shows which
    // field it was taken from. The event date is later than all three phases.
    const TDateTime wTabelas = EncodeDate(2023, 1, 1), wPeriodicos = EncodeDate(2023, 5, 1),
                    wNaoPeriodicos = EncodeDate(2023, 3, 1), wEvento = EncodeDate(2024, 2, 15);
    // These sets are not quite the families. Numbers 22 and 54 are non-periodic in the table but
    // absent from wNaoPeriodico, so their phase date is that of the tables. Number 24 has the
    // non-periodic phase but no date in the key, while 54 has the day in the key.
    const std::set<int> wTabela = Faixa(1, 10), wPeriodico = Faixa(11, 21, {44}), wNaoPeriodico = Faixa(23, 37, {45}),
                        wChaveComData = Faixa(25, 37, {23, 45, 54});
    for (int n = 0; n <= 54; ++n) {
        SCOPED_TRACE(n);
        TevtTabelaTeste g(IntToTipoArquivoeSocial(n), 1);
        g.Empresa()->BDDATAINITABELA = wTabelas;
        g.Empresa()->BDDATAINIPERIOD = wPeriodicos;
        g.Empresa()->BDDATAININAOPERIOD = wNaoPeriodicos;
        // The last branch is the fallback: a number in none of the three sets, such as 0, 38 or
        // 49, takes the date of the tables.
        const TDateTime wFase = wTabela.count(n)         ? wTabelas
                                : wPeriodico.count(n)    ? wPeriodicos
                                : wNaoPeriodico.count(n) ? wNaoPeriodicos
                                                         : wTabelas;
        // The phase is asked before the event date is set, so the answer can come only from the
        // company's dates.
        EXPECT_EQ(g.GetDataExportacaoInicial(), wFase);
        g.DataDoEvento(wEvento);
        // Tables and periodic kinds are keyed by month, the kinds of wChaveComData by day, and the
        // rest get no suffix. For 15 February 2024, number 5 gives "_202402", number 25 gives
        // "_15022024" and number 24 gives an empty text.
        const std::string wRef = wTabela.count(n) || wPeriodico.count(n) ? "_202402"
                                 : wChaveComData.count(n)                ? "_15022024"
                                                                         : "";
        EXPECT_EQ(g.GetRefChaveCad(), wRef);
        // S-2299 and S-2399 count as periodic from the periodic phase on.
        EXPECT_EQ(g.IsPeriodico(), (n >= 11 && n <= 21) || n == 34 || n == 37);
        const std::string wMotivo = g.GetMotivo();
        // A generator that has not run and has no earlier event reports an inclusion, whatever its
        // kind.
        EXPECT_EQ(wMotivo, "Inclusão");
    }
}

// ---- statuses ----

TEST(StatusEvento, ValoresETextosIdaEVolta) {
    struct Caso {
        int Valor;
        const char* Texto;
    };
    // The numbers are what the database rows hold, and the SQL of the tests below uses them as
    // literals. Renumbering a status would change the meaning of stored rows, so both the number
    // and the text are fixed here.
    const Caso wCasos[] = {
        {-1, "retido"},
        {0, "a enviar"},
        {1, "enviado"},
        {2, "integrado"},
        {3, "selecionado"},
        {4, "a excluir"},
        {5, "excluído"},
        {6, "substituído"},
        {7, "excluído após integração"},
        {8, "substituído pendente"},
        {9, "aguardando cadastro"},
        {10, "em transmissão"},
        {11, "substituído em transmissão"},
    };
    // The size is checked first and stops the test, so a status added to the list without a row
    // here is noticed. The loop alone would pass over it.
    ASSERT_EQ(TodosStatusEvento().size(), std::size(wCasos));
    for (const Caso& c : wCasos) {
        SCOPED_TRACE(c.Texto);
        TStatusEvento s;
        // The path goes from number to status, from status back to number and text, and from text
        // back to status. The conversions are asserted, since the checks after a failed one would
        // compare a status that was not set.
        ASSERT_TRUE(TryStatusEvento(c.Valor, s));
        EXPECT_EQ(ValorStatus(s), c.Valor);
        EXPECT_EQ(DescricaoStatusEvento(s), c.Texto);
        EXPECT_EQ(DescricaoStatusEvento(c.Valor), c.Texto);
        TStatusEvento wPorTexto;
        ASSERT_TRUE(TryStatusEventoPorDescricao(c.Texto, wPorTexto));
        EXPECT_EQ(wPorTexto, s);
    }
    // The variable starts with a known status to show that a failed conversion leaves the caller's
    // value alone. The numbers tried, 12 and -2, are the first ones outside the range on each
    // side.
    TStatusEvento s = TStatusEvento::seIntegrado;
    EXPECT_FALSE(TryStatusEvento(12, s));
    EXPECT_FALSE(TryStatusEvento(-2, s));
    EXPECT_EQ(s, TStatusEvento::seIntegrado);
    EXPECT_EQ(DescricaoStatusEvento(12), "");
    // The text is matched exactly: "Integrado" with a capital is not the status text "integrado".
    EXPECT_FALSE(TryStatusEventoPorDescricao("Integrado", s));
}

TEST(StatusEvento, SubstituicaoDosPendentes) {
    struct Caso {
        TStatusEvento De;
        TStatusEvento Para;
    };
    // What a replaced row becomes depends on how far it had gone: 0 and 9 become 8, 4 becomes 6,
    // and 10 becomes 11. The order of the rows matters too, because wDe is compared with
    // StatusSubstituiveis() as a vector.
    const Caso wCasos[] = {
        {TStatusEvento::seAEnviar, TStatusEvento::seSubstituidoPendente},
        {TStatusEvento::seAExcluir, TStatusEvento::seSubstituido},
        {TStatusEvento::seAguardandoCadastro, TStatusEvento::seSubstituidoPendente},
        {TStatusEvento::seEmTransmissao, TStatusEvento::seSubstituidoEmTransmissao},
    };
    std::vector<TStatusEvento> wDe;
    for (const Caso& c : wCasos) {
        SCOPED_TRACE(ValorStatus(c.De));
        EXPECT_EQ(StatusAoSubstituir(c.De), c.Para);
        // Each target has to count as replaced. Otherwise a row just superseded would still be
        // taken for a live one by code that asks EhSubstituido.
        EXPECT_TRUE(EhSubstituido(c.Para));
        wDe.push_back(c.De);
    }
    EXPECT_EQ(StatusSubstituiveis(), wDe);
    EXPECT_EQ(StatusDescartaveis(),
              (std::vector<TStatusEvento>{TStatusEvento::seRetido, TStatusEvento::seSubstituidoPendente}));
    // Asks the whole list of statuses, not just the targets above, so a status wrongly counted as
    // replaced shows up as an extra number.
    std::vector<int> wSubstituidos;
    for (TStatusEvento s : TodosStatusEvento())
        if (EhSubstituido(s)) wSubstituidos.push_back(ValorStatus(s));
    EXPECT_EQ(wSubstituidos, (std::vector<int>{6, 8, 11}));
    // The list comes with its parentheses and goes straight after "in" or "not in". The held
    // status is negative, so the case also shows that the sign is kept.
    EXPECT_EQ(ListaStatusSQL({TStatusEvento::seRetido, TStatusEvento::seAEnviar, TStatusEvento::seIntegrado}),
              "(-1, 0, 2)");
    EXPECT_EQ(StatusSQL(TStatusEvento::seAguardandoCadastro), "9");
    // This overload takes the raw number as read from a row. The loop covers the range of stored
    // values and only 1 and 2 may answer true; 11, replaced while in transmission, does not count
    // as sent.
    for (int v = -1; v <= 11; ++v) EXPECT_EQ(EhEnviadoOuIntegrado(v), v == 1 || v == 2) << v;
    // Kinds go into SQL as their number, not as their code: S-1030 is written as 5.
    EXPECT_EQ(TipoSQL(taesS1030TabCargo), "5");
}

// ---- fragments on a database ----

class FragmentosSQL : public TesteComBanco {};

TEST_F(FragmentosSQL, MesDeUmaDataComoAAAAMM) {
    // The dates are the ends and edges of a month: a last day, a December and a leap day. For
    // 2024-01-31 both sides should give 202401. RDB$DATABASE is the one-row system table of
    // Firebird, used to evaluate an expression on its own.
    for (const char* d : {"2024-01-31", "1999-12-01", "2024-02-29"}) {
        SCOPED_TRACE(d);
        const std::string wData = std::string("cast('") + d + "' as date)";
        EXPECT_EQ(Valor("select " + MesDeSQL(wData) + " from RDB$DATABASE").AsInteger(),
                  Valor("select AAAAMM(" + wData + ") from RDB$DATABASE").AsInteger());
    }
    // A null date must stay null, not become month 0, so that a comparison with it matches no row.
    EXPECT_TRUE(Valor("select " + MesDeSQL("cast(null as date)") + " from RDB$DATABASE").IsNull());
}

TEST_F(FragmentosSQL, LinhaEmVigorNoMes) {
    // Company 1 has three reference rows and company 2 one in between. If the fragment lost its
    // link to the outer company, month 202305 would give company 1 the row of company 2.
    Empresa(1).Referencia(202301).Criar();
    EmpresaRef(1, 202306).Criar();
    EmpresaRef(1, 202401).Criar();
    Empresa(2).Referencia(202305).Criar();
    struct Caso {
        int Empresa;
        int Ref;
    };
    // For company 1 the months fall before the first row, exactly on one, between two, and after
    // the last. Asked 202305 it gets 202301, and asked 202412 it gets 202401. Months 202212 and
    // 202304 come before any row of their company and give null.
    const Caso wCasos[] = {{1, 202212}, {1, 202301}, {1, 202305}, {1, 202306}, {1, 202412}, {2, 202304}, {2, 202305}};
    for (const Caso& c : wCasos) {
        SCOPED_TRACE(std::to_string(c.Empresa) + "/" + std::to_string(c.Ref));
        // The filter refers to E, the table of the outer select, so the fragment is tested as a
        // correlated subselect. The month is written into the text, which leaves the company as
        // the one parameter.
        const std::string wFragmento =
            RefEmVigorSQL("TEMPRESAS_REF", "R2", "BDREFEMP", "R2.BDCODEMP = E.BDCODEMP", std::to_string(c.Ref));
        const std::string wAntes =
            "(select max(R2.BDREFEMP) from TEMPRESAS_REF R2 where R2.BDCODEMP = E.BDCODEMP "
            "and R2.BDREFEMP <= " +
            std::to_string(c.Ref) + ")";
        const std::string wDe = " from TEMPRESAS E where E.BDCODEMP = ?";
        const Variant wNovo = Valor("select " + wFragmento + wDe, {Variant(c.Empresa)});
        const Variant wVelho = Valor("select " + wAntes + wDe, {Variant(c.Empresa)});
        // Nullness is compared before the values, because a null and a zero could look alike once
        // read as an integer. The values are then read only when there is a row in force.
        EXPECT_EQ(wNovo.IsNull(), wVelho.IsNull());
        if (!wVelho.IsNull()) {
            EXPECT_EQ(wNovo.AsInteger(), wVelho.AsInteger());
        }
    }
}

// A column of the row in force, read on its own (parameters), with no alias, and as a subselect.
TEST_F(FragmentosSQL, ColunaDaLinhaEmVigor) {
    // The first row keeps the name the company was created with and the later ones get their own.
    // The name read back therefore tells which row was chosen.
    Empresa(1).Referencia(202301).Criar();
    EmpresaRef(1, 202306).Nome("SEGUNDA").Criar();
    EmpresaRef(1, 202401).Nome("TERCEIRA").Criar();
    Empresa(2).Referencia(202305).Criar();
    struct Caso {
        int Empresa;
        int Ref;
        const char* Nome;  // "" when no row is in force yet
    };
    const Caso wCasos[] = {{1, 202212, ""},
                           {1, 202301, "EMPRESA 1 LTDA"},
                           {1, 202305, "EMPRESA 1 LTDA"},
                           {1, 202306, "SEGUNDA"},
                           {1, 202412, "TERCEIRA"},
                           {2, 202304, ""},
                           {2, 202305, "EMPRESA 2 LTDA"}};
    // No row in force shows in two ways: read on its own the select returns no rows, and as a
    // subselect it returns one row with a null column. Both are turned into an empty text, so one
    // expected value serves the three forms.
    auto Nome = [](const std::string& prSQL, const std::vector<Variant>& prParametros) {
        const std::unique_ptr<TSQLMGR> q = Consulta(prSQL, prParametros);
        return q->Eof() || q->FN("BDNOMEMP").IsNull() ? std::string() : q->FN("BDNOMEMP").AsString();
    };
    for (const Caso& c : wCasos) {
        SCOPED_TRACE(std::to_string(c.Empresa) + "/" + std::to_string(c.Ref));
        // The order follows the question marks in the composed text: the filter by company comes
        // before the limit by month. A change in how LinhaEmVigorSQL orders its parts would swap
        // the two values.
        const std::vector<Variant> p{Variant(c.Empresa), Variant(c.Ref)};
        EXPECT_EQ(Nome(LinhaEmVigorSQL("R.BDNOMEMP", "TEMPRESAS_REF", "R", "BDREFEMP", "R.BDCODEMP = ?", "?"), p),
                  c.Nome);
        // With an empty alias the column names must stand alone, with no leading dot, which is why
        // the filter here is written unqualified too.
        EXPECT_EQ(Nome(LinhaEmVigorSQL("BDNOMEMP", "TEMPRESAS_REF", "", "BDREFEMP", "BDCODEMP = ?", "?"), p), c.Nome);
        // As a subselect the text goes between parentheses and its filter takes the company from
        // E. The month is inlined, so the outer company is the only parameter left.
        EXPECT_EQ(Nome("select (" +
                           LinhaEmVigorSQL("R.BDNOMEMP", "TEMPRESAS_REF", "R", "BDREFEMP", "R.BDCODEMP = E.BDCODEMP",
                                           std::to_string(c.Ref)) +
                           ") as BDNOMEMP from TEMPRESAS E where E.BDCODEMP = ?",
                       {Variant(c.Empresa)}),
                  c.Nome);
    }
}

// A table of the whole system has no key to filter by: the latest month not after the one asked.
TEST_F(FragmentosSQL, EmVigorSemFiltro) {
    Empresa(1).Referencia(202301).Criar();
    EmpresaRef(1, 202306).Criar();
    Empresa(2).Referencia(202305).Criar();
    // With no filter the rows of both companies compete. Month 202304 gives 202301 of company 1,
    // 202305 gives the row of company 2, and 202312 gives 202306, the latest of all. Zero stands
    // for no row in force.
    const std::pair<int, int> wCasos[] = {{202212, 0}, {202304, 202301}, {202305, 202305}, {202312, 202306}};
    for (const auto& [wRef, wEsperado] : wCasos) {
        SCOPED_TRACE(wRef);
        // An empty filter must leave no dangling "and" in the text. Running the statement is
        // itself part of the check, since bad SQL would not give the value.
        const Variant wMax =
            Valor("select " + RefEmVigorSQL("TEMPRESAS_REF", "R", "BDREFEMP", "", std::to_string(wRef)) +
                  " from RDB$DATABASE");
        // An aggregate returns one row even when nothing matches, so absence shows as null here.
        // The plain select below returns no row in that case, so there it shows as Eof.
        EXPECT_EQ(wMax.IsNull() ? 0 : wMax.AsInteger(), wEsperado);
        const std::unique_ptr<TSQLMGR> q =
            Consulta(LinhaEmVigorSQL("BDREFEMP", "TEMPRESAS_REF", "", "BDREFEMP", "", "?"), {Variant(wRef)});
        EXPECT_EQ(q->Eof() ? 0 : q->FN("BDREFEMP").AsInteger(), wEsperado);
    }
}

namespace {

// Codes, statuses and document presence of a select's rows, in code order.
std::vector<std::string> Linhas(const std::string& prSQL) {
    // Turns each row into one text, such as "12/0/K/xml", so that two selects can be compared as
    // lists. The select must return BDCODIGO, BDSTATUS, BDCHAVE and BDXML; those that have no
    // document to show supply a null blob under that name. Only the presence of the document is
    // compared, not its contents.
    std::vector<std::string> w;
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText(prSQL, eaNone);
    for (q->First(); !q->Eof(); q->Next())
        w.push_back(q->FN("BDCODIGO").AsString() + "/" + q->FN("BDSTATUS").AsString() + "/" +
                    q->FN("BDCHAVE").AsString() + "/" + (q->FN("BDXML").IsNull() ? "-" : "xml"));
    // The sort is by text, so code 100 comes before 99. It serves to make two lists comparable,
    // and it means that the order given by the select itself is not checked.
    std::sort(w.begin(), w.end());
    return w;
}

}  // namespace

// The worker-change select as it was written by hand, against the one the base composes.
TEST_F(FragmentosSQL, EventosAnterioresComoAntes) {
    Empresa(1).Criar();
    const TDateTime wData = EncodeDate(2024, 3, 10);
    int wIntegrado = 0;
    // One row for each status, all of the same worker, kind and month, so the status alone decides
    // which are read. The key ends in the status, which makes a row easy to recognise in a
    // failure.
    for (int s : {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) {
        TEventoArquivoTeste wLinha = EventoArquivo(1);
        wLinha.Tipo(taesS2205AltCadastral).Colaborador(5).Status(s).Chave("S2205_1_" + std::to_string(s));
        wLinha.Referencia(202403).DataEvento(wData);
        // The remainder is -1 for the held status, which counts as true, so the odd statuses, -1
        // included, get a document and the even ones do not. An inner join in place of the left
        // join would lose the even ones.
        if (s % 2) wLinha.Documento("<eSocial/>");  // a row without its document is read too
        const int c = wLinha.Criar();
        // The code of the integrated row is kept because the rectification created after the loop
        // has to point to it.
        if (s == 2) wIntegrado = c;
    }
    // A pending rectification of the integrated row hides it; other workers and kinds do not count.
    EventoArquivo(1)
        .Tipo(taesS2205AltCadastral)
        .Colaborador(5)
        .Status(0)
        .Referencia(202403)
        .DataEvento(wData)
        .EventoVinc(wIntegrado)
        .Criar();
    EventoArquivo(1).Tipo(taesS2205AltCadastral).Colaborador(6).Status(0).Referencia(202403).DataEvento(wData).Criar();
    EventoArquivo(1).Tipo(taesS2206AltContratual).Colaborador(5).Status(0).Referencia(202403).DataEvento(wData).Criar();

    // The values are inlined: company 1, worker 5, kind 25 for S-2205, and month 202403, the month
    // of wData. A linked row is read only when its status is 0, 1 or 2, and a row is hidden when
    // such a linked row of the same worker, kind and month points to it.
    const std::string wAntes =
        "select ARQ.BDCHAVE, ARQ.BDSTATUS, ARQ.BDCODIGO, ARQ.BDRECIBO, ARQ.BDREFARQ, ARQ.BDDATAEVENTO, "
        "ARQ.BDCHAVETABELA, XML.BDXML, ARQ.BDVERSAOXML, ARQ.BDMOTIVO from KRH_ESOCIAL_TARQUIVO ARQ left join "
        "KRH_ESOCIAL_TARQUIVO_XML XML on (XML.BDCODEMP = ARQ.BDCODEMP) and (XML.BDCODIGO = ARQ.BDCODIGO) where "
        "ARQ.BDCODEMP = 1 and ARQ.BDCODCOL = 5 and ARQ.BDCODTIPO = 25 and ARQ.BDSTATUS not in (6, 7, 8) and "
        "((ARQ.BDEVENTOVINC > 0 and ARQ.BDSTATUS in (0, 1, 2)) or (ARQ.BDEVENTOVINC is null)) and not exists "
        "(select 1 from KRH_ESOCIAL_TARQUIVO A where A.BDCODEMP = ARQ.BDCODEMP and A.BDCODCOL = ARQ.BDCODCOL and "
        "A.BDCODTIPO = ARQ.BDCODTIPO and A.BDREFARQ = ARQ.BDREFARQ and A.BDEVENTOVINC = ARQ.BDCODIGO and "
        "A.BDSTATUS in (0, 1, 2)) and ARQ.BDREFARQ >= 202403 order by BDDATAGERADO desc, BDHORAGERADO desc";
    const std::string wAgora = SelectPosterioresAlteracao(1, 5, taesS2205AltCadastral, wData, true, false, "", "");
    const std::vector<std::string> wEsperado = Linhas(wAntes);
    EXPECT_EQ(wEsperado.size(), 10u);  // 13 statuses less 6, 7, 8 and the hidden integrated row, plus the rectification
    // The count on the line before keeps this comparison from passing on two empty lists.
    EXPECT_EQ(Linhas(wAgora), wEsperado);
}

// The linked-row condition as the generators wrote it by hand, against the event file's one: a
// row hidden by a linked row of one of the statuses, of its company only.
TEST_F(FragmentosSQL, SemVinculadaComoAntes) {
    Empresa(1).Criar();
    Empresa(2).Criar();
    std::vector<int> wBases;
    for (int s = 0; s < 13; ++s)
        wBases.push_back(
            EventoArquivo(1).Tipo(taesS2240ExpRisco).Colaborador(5).Status(2).Chave("B" + std::to_string(s)).Criar());
    // Base s gets a linked row of status s - 1 (base 0 none); base 12 a linked row of another company.
    for (int s = 1; s < 12; ++s)
        EventoArquivo(1).Tipo(taesS2240ExpRisco).Colaborador(5).Status(s - 1).EventoVinc(wBases[s]).Criar();
    // The linked row has a status found in one of the lists tried below, so only its company keeps
    // it from hiding base 12. A condition that compared just the event code would lose that base.
    EventoArquivo(2).Tipo(taesS2240ExpRisco).Colaborador(5).Status(0).EventoVinc(wBases[12]).Criar();

    // Leaving out rows with BDEVENTOVINC removes the linked rows themselves, so only the 13 bases
    // are counted. The null blob is there because Linhas reads a BDXML column.
    const std::string wSelect =
        "select ARQ.BDCODIGO, ARQ.BDSTATUS, ARQ.BDCHAVE, cast(null as blob) as BDXML from KRH_ESOCIAL_TARQUIVO ARQ "
        "where ARQ.BDCODEMP = 1 and ARQ.BDEVENTOVINC is null and ";
    for (const std::vector<TStatusEvento>& wStatus :
         {std::vector<TStatusEvento>{TStatusEvento::seEnviado, TStatusEvento::seIntegrado},
          std::vector<TStatusEvento>{TStatusEvento::seAEnviar, TStatusEvento::seEnviado, TStatusEvento::seIntegrado}}) {
        const std::string wLista = ListaStatusSQL(wStatus);
        SCOPED_TRACE(wLista);
        const std::string wAntes =
            "not exists (select 1 from KRH_ESOCIAL_TARQUIVO R where R.BDCODEMP = ARQ.BDCODEMP and "
            "R.BDEVENTOVINC = ARQ.BDCODIGO and R.BDSTATUS in " +
            wLista + ")";
        const std::vector<std::string> wEsperado = Linhas(wSelect + wAntes);
        // Each status in the list hides exactly one base. Statuses 1 and 2 hide bases 2 and 3 and
        // leave 11; adding status 0 hides base 1 too and leaves 10.
        EXPECT_EQ(wEsperado.size(), 13u - wStatus.size());
        EXPECT_EQ(Linhas(wSelect + ArquivoEventos::SemVinculadaSQL("ARQ", wStatus)), wEsperado);
    }
}

// The event file's questions of a person and of a key, each case against the rows it must see.
TEST_F(FragmentosSQL, PerguntasDoArquivoDeEventos) {
    using namespace ArquivoEventos;
    Empresa(1).Criar();
    Empresa(2).Criar();
    EventoArquivo(1).Tipo(taesS2300TSVInicio).Colaborador(7).Status(2).Referencia(202403).Criar();
    const int wTerceiro = EventoArquivo(1).Tipo(taesS2300TSVInicio).Colaborador(8).Status(0).Referencia(202404).Criar();
    // The row keeps worker code 8 in BDCODCOL and gets the same number in BDCODTER. That is the
    // confusing case: a question about worker 8 that looked at BDCODCOL alone would find a row
    // that belongs to a third party.
    Executar("update KRH_ESOCIAL_TARQUIVO set BDCODTER = 8 where BDCODEMP = 1 and BDCODIGO = ?", {Variant(wTerceiro)});
    EventoArquivo(2).Tipo(taesS2300TSVInicio).Colaborador(9).Status(2).Referencia(202405).Criar();
    struct Caso {
        int Empresa, Colaborador, Terceiro, Status, Ref;
        bool Existe, NoMes;
    };
    const Caso wCasos[] = {
        {1, 7, 0, 2, 202403, true, true},    // the worker's integrated start, of its month
        {1, 7, 0, 0, 202404, false, false},  // not pending, nothing in another month
        {1, 8, 0, 0, 202404, false, false},  // the third party's row is not the worker 8's
        {1, 0, 8, 0, 202404, true, true},    // but the third party 8's
        {1, 0, 7, 2, 202403, false, false},  // nor is the worker 7's the third party 7's
        {1, 9, 0, 2, 202405, false, false},  // another company's
    };
    for (const Caso& c : wCasos) {
        SCOPED_TRACE(std::to_string(c.Colaborador) + "/" + std::to_string(c.Terceiro) + "/" + std::to_string(c.Status));
        // One of the two codes is set and the other is zero, which tells whether the person is a
        // worker or a third party.
        TPessoaEvento p;
        p.Colaborador = c.Colaborador;
        p.Terceiro = c.Terceiro;
        TStatusEvento wStatus{};
        ASSERT_TRUE(TryStatusEvento(c.Status, wStatus));
        EXPECT_EQ(ExisteDaPessoa(c.Empresa, p, taesS2300TSVInicio, wStatus), c.Existe);
        // The same person and status asked for another kind must find nothing, which shows that
        // the kind takes part in the condition.
        EXPECT_FALSE(ExisteDaPessoa(c.Empresa, p, taesS2200Admissao, wStatus));
        // This question takes neither kind nor status, only the month. The case of worker 7 in
        // 202404 is false because the worker's row is of 202403.
        EXPECT_EQ(ExisteDaPessoaNoMes(c.Empresa, p, c.Ref), c.NoMes);
    }

    // The newest row of the key in the status with a document; a row without one is passed over.
    EventoArquivo(1).Tipo(taesS2500ProcTrab).Status(0).Chave("K").Documento("<a/>").Criar();
    EventoArquivo(1).Tipo(taesS2500ProcTrab).Status(0).Chave("K").Documento("<b/>").Criar();
    EventoArquivo(1).Tipo(taesS2500ProcTrab).Status(0).Chave("K").Criar();
    EventoArquivo(1).Tipo(taesS2500ProcTrab).Status(1).Chave("K").Documento("<c/>").Criar();
    std::string wDoc;
    ASSERT_TRUE(DocumentoDaChave(1, taesS2500ProcTrab, "K", TStatusEvento::seAEnviar, wDoc));
    // The document comes back as it is stored, compressed, so it is unpacked before it is
    // compared.
    EXPECT_EQ(UnZipBlob(wDoc), "<b/>");
    // From here on one part of the question changes at a time: the status, the company, then the
    // kind. Each alone must be enough to find nothing.
    EXPECT_FALSE(DocumentoDaChave(1, taesS2500ProcTrab, "K", TStatusEvento::seIntegrado, wDoc));
    EXPECT_FALSE(DocumentoDaChave(2, taesS2500ProcTrab, "K", TStatusEvento::seAEnviar, wDoc));
    EXPECT_FALSE(DocumentoDaChave(1, taesS2501ValoresProcTrabahistas, "K", TStatusEvento::seAEnviar, wDoc));
}

// The table event in force at a month: the newest month not after it, the newest row of that
// month, among the statuses and the columns asked.
TEST_F(FragmentosSQL, DocumentoDoEventoEmVigor) {
    using namespace ArquivoEventos;
    Empresa(1).Criar();
    struct Linha {
        int Ref, Status, Verba;
        const char* Documento;
    };
    // The two March rows differ only in age and status: the second is created later and must win.
    // April holds only an excluded row and May only a row of another BDCODVER, so both months are
    // traps for a search that ignores the status or the column.
    const Linha wLinhas[] = {{202401, 2, 10, "<jan/>"},      {202403, 2, 10, "<mar1/>"}, {202403, 0, 10, "<mar2/>"},
                             {202404, 5, 10, "<abr-excl/>"}, {202406, 0, 10, "<jun/>"},  {202405, 0, 11, "<mai-11/>"}};
    for (const Linha& l : wLinhas) {
        const int c = EventoArquivo(1)
                          .Tipo(taesS1010TabRubrica)
                          .Status(l.Status)
                          .Referencia(l.Ref)
                          .Documento(l.Documento)
                          .Criar();
        // The column is filled after creation, addressed by company and code together.
        Executar("update KRH_ESOCIAL_TARQUIVO set BDCODVER = ? where BDCODEMP = 1 and BDCODIGO = ?",
                 {Variant(l.Verba), Variant(c)});
    }
    struct Caso {
        int Ref, Verba;
        const char* Esperado;  // "" when none
    };
    // Asked 202405 for 10, April is dropped by its status and May by its column, so the newer
    // March row answers. Asked 202404 with 0 there is no filter by column and April is still
    // dropped, which again leaves March. Month 202312 precedes the first row, and no row has 12.
    const Caso wCasos[] = {{202312, 10, ""},        {202402, 10, "<jan/>"}, {202403, 10, "<mar2/>"},
                           {202405, 10, "<mar2/>"}, {202412, 10, "<jun/>"}, {202412, 11, "<mai-11/>"},
                           {202412, 12, ""},        {202404, 0, "<mar2/>"}};
    for (const Caso& c : wCasos) {
        SCOPED_TRACE(std::to_string(c.Ref) + "/" + std::to_string(c.Verba));
        TFiltroEvento e;
        e.Empresa = 1;
        e.Tipo = taesS1010TabRubrica;
        e.Status = {TStatusEvento::seAEnviar, TStatusEvento::seEnviado, TStatusEvento::seIntegrado};
        e.RefAte = c.Ref;
        if (c.Verba) e.Colunas = {{"BDCODVER", Variant(c.Verba)}};
        std::string wDoc;
        // The expected text is tested by its first character: an empty text means that no document
        // may be found.
        EXPECT_EQ(DocumentoEmVigor(e, wDoc), *c.Esperado != 0);
        EXPECT_EQ(Existe(e), *c.Esperado != 0);  // every row here has its document
        if (*c.Esperado) {
            EXPECT_EQ(UnZipBlob(wDoc), c.Esperado);
        }
        // The same filter is reused with only the kind changed, so the two false answers depend on
        // the kind alone.
        e.Tipo = taesS1005TabEstab;
        EXPECT_FALSE(DocumentoEmVigor(e, wDoc));
        EXPECT_FALSE(Existe(e));
    }
    // No status asked: the excluded row of April counts; a worker asked: none of these has one.
    TFiltroEvento e;
    // A new filter is built, since the one of the loop is gone. With Status left empty, rows of
    // any status are seen.
    e.Empresa = 1;
    e.Tipo = taesS1010TabRubrica;
    e.Colunas = {{"BDCODVER", Variant(10)}, {"BDREFARQ", Variant(202404)}};
    EXPECT_TRUE(Existe(e));
    // A worker's code narrows the filter further. The rows were created without a worker, so the
    // same question now finds nothing.
    e.Colaborador = 5;
    EXPECT_FALSE(Existe(e));
}

// The filter's kinds, any company and the caller's condition, then the writes: each against the
// rows it must see or touch.
TEST_F(FragmentosSQL, FiltroConsultaEEscrita) {
    using namespace ArquivoEventos;
    Empresa(1).Criar();
    Empresa(2).Criar();
    const int a = EventoArquivo(1).Tipo(taesS2200Admissao).Colaborador(5).Status(0).Criar();
    const int b = EventoArquivo(1).Tipo(taesS2300TSVInicio).Colaborador(5).Status(1).Criar();
    const int c = EventoArquivo(1).Tipo(taesS2205AltCadastral).Colaborador(5).Status(0).Criar();
    const int d = EventoArquivo(2).Tipo(taesS2200Admissao).Colaborador(5).Status(0).Criar();
    const int e = EventoArquivo(1).Tipo(taesS2200Admissao).Colaborador(6).Status(0).Criar();
    // Rows are named by company and code together, because some filters return rows of both
    // companies and an event code alone does not say whose row it is.
    auto N = [](int prEmp, int prCod) { return std::to_string(prEmp) + ":" + std::to_string(prCod); };
    // Consulta gives the text and its parameters as a pair, and both must go to the same command,
    // as the question marks are filled by position. With prPrimeira the query is asked for the
    // first row alone.
    auto Codigos = [](const TFiltroEvento& f, bool prPrimeira = false) {
        const TConsultaEvento k =
            ArquivoEventos::Consulta(f, "EVT.BDCODEMP, EVT.BDCODIGO", "EVT.BDCODEMP, EVT.BDCODIGO", prPrimeira);
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        q->CommandTextParams(k.Texto, k.Parametros, eaNone);
        std::vector<std::string> w;
        for (q->First(); !q->Eof(); q->Next())
            w.push_back(q->FN("BDCODEMP").AsString() + ":" + q->FN("BDCODIGO").AsString());
        return w;
    };
    struct Caso {
        const char* Id;
        TFiltroEvento Filtro;
        std::vector<std::string> Esperado;
    };
    TFiltroEvento f1;
    f1.Empresa = 1;
    f1.Tipo = taesS2200Admissao;
    f1.OutrosTipos = {taesS2300TSVInicio};
    f1.Colaborador = 5;
    // With no company set the filter spans both companies, so it finds the admissions of worker 5
    // in each. The writes further down use a filter with a company for that reason.
    TFiltroEvento f2;
    f2.Tipo = taesS2200Admissao;
    f2.Colaborador = 5;
    TFiltroEvento f3;
    f3.Colaborador = 5;
    TFiltroEvento f4;
    f4.Empresa = 1;
    // The condition contains an "or", and "and" binds tighter in SQL, so it must be joined to the
    // other parts as a single unit. Its two parameters follow its question marks: status 1 matches
    // b and worker 6 matches e.
    f4.Condicao = "EVT.BDSTATUS = ? or EVT.BDCODCOL = ?";
    f4.ParametrosCondicao = {Variant(1), Variant(6)};
    TFiltroEvento f5;
    f5.Empresas = {1, 2};
    f5.Tipo = taesS2200Admissao;
    f5.Colaborador = 5;
    TFiltroEvento f6;
    // This filter looks at exclusion rows by the kind they exclude, held in BDEVENTOEXCLUSAO. Of
    // the two S-3000 rows created next, x excludes an S-2300 and matches, while y excludes an
    // S-2200, which is not in the list.
    f6.Empresa = 1;
    f6.Tipo = taesS3000Exclusao;
    f6.ExclusaoDe = {taesS2205AltCadastral, taesS2300TSVInicio};
    const int x = EventoArquivo(1).Tipo(taesS3000Exclusao).Colaborador(5).Status(0).Criar();
    const int y = EventoArquivo(1).Tipo(taesS3000Exclusao).Colaborador(5).Status(0).Criar();
    Executar("update KRH_ESOCIAL_TARQUIVO set BDEVENTOEXCLUSAO = ? where BDCODEMP = 1 and BDCODIGO = ?",
             {Variant(static_cast<int>(taesS2300TSVInicio)), Variant(x)});
    Executar("update KRH_ESOCIAL_TARQUIVO set BDEVENTOEXCLUSAO = ? where BDCODEMP = 1 and BDCODIGO = ?",
             {Variant(static_cast<int>(taesS2200Admissao)), Variant(y)});
    // The codes are known only after the rows are created, so the cases come after them. The
    // filter with only a worker also finds the exclusions x and y, created for the same worker.
    const Caso wCasos[] = {
        {"lista de empresas", f5, {N(1, a), N(2, d)}},
        {"exclusao dos tipos", f6, {N(1, x)}},
        {"dois tipos", f1, {N(1, a), N(1, b)}},
        {"qualquer empresa", f2, {N(1, a), N(2, d)}},
        {"qualquer tipo", f3, {N(1, a), N(1, b), N(1, c), N(2, d), N(1, x), N(1, y)}},
        {"condicao entre parenteses", f4, {N(1, b), N(1, e)}},
    };
    for (const Caso& k : wCasos) {
        SCOPED_TRACE(k.Id);
        std::vector<std::string> w = Codigos(k.Filtro);
        std::sort(w.begin(), w.end());
        std::vector<std::string> wEsperado = k.Esperado;
        std::sort(wEsperado.begin(), wEsperado.end());
        EXPECT_EQ(w, wEsperado);
        // Some of these filters match up to six rows, so a result of exactly one shows that the
        // limit is applied, and not merely that the first row is read.
        EXPECT_EQ(Codigos(k.Filtro, true).size(), 1u);
        EXPECT_TRUE(Existe(k.Filtro));
    }

    // The writes touch only the rows of their filter.
    TFiltroEvento wPendentes = f1;
    wPendentes.Status = {TStatusEvento::seAEnviar};
    Atualizar(wPendentes, {{"BDSTATUS", Variant(ValorStatus(TStatusEvento::seSubstituidoPendente))},
                           {"BDCHAVEEVTORIGINAL", Variant(std::string("NOVA"))}});
    TFiltroEvento wAlteracao;
    // The filter names the company and the kind, so of all the rows only c may be deleted.
    wAlteracao.Empresa = 1;
    wAlteracao.Tipo = taesS2205AltCadastral;
    Apagar(wAlteracao);
    std::vector<std::string> wLinhas;
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    // The whole table is read back, not just the rows aimed at, so a write that went too far would
    // show as well. The null original key is read as an empty text to keep the comparison simple.
    q->CommandText(
        "select BDCODEMP, BDCODIGO, BDSTATUS, coalesce(BDCHAVEEVTORIGINAL, '') as O from KRH_ESOCIAL_TARQUIVO "
        "order by BDCODEMP, BDCODIGO",
        eaNone);
    for (q->First(); !q->Eof(); q->Next())
        wLinhas.push_back(q->FN("BDCODEMP").AsString() + ":" + q->FN("BDCODIGO").AsString() + ":" +
                          q->FN("BDSTATUS").AsString() + q->FN("O").AsString());
    // Row a has status 8 and the new key, and c is missing. Row d has the same kind, worker and
    // status as a but another company, and e differs from a only in the worker; both stay at 0.
    std::vector<std::string> wEsperado{N(1, a) + ":8NOVA", N(1, b) + ":1", N(1, e) + ":0",
                                       N(1, x) + ":0",     N(1, y) + ":0", N(2, d) + ":0"};
    std::sort(wLinhas.begin(), wLinhas.end());
    std::sort(wEsperado.begin(), wEsperado.end());
    EXPECT_EQ(wLinhas, wEsperado);
}

// The filter's person (a third party on its own column, a worker without one), the statuses left
// out, and the first document in the caller's order: each against the rows it must see.
TEST_F(FragmentosSQL, FiltroDaPessoaStatusForaEPrimeiroDocumento) {
    using namespace ArquivoEventos;
    Empresa(1).Criar();
    const int a =
        EventoArquivo(1).Tipo(taesS2300TSVInicio).Colaborador(5).Status(0).Referencia(202401).Documento("<a/>").Criar();
    const int b = EventoArquivo(1)
                      .Tipo(taesS2306TSVAltContr)
                      .Colaborador(5)
                      .Status(5)
                      .Referencia(202403)
                      .Documento("<b/>")
                      .Criar();
    const int t =
        EventoArquivo(1).Tipo(taesS2300TSVInicio).Colaborador(5).Status(2).Referencia(202402).Documento("<t/>").Criar();
    const int o = EventoArquivo(1).Tipo(taesS2300TSVInicio).Colaborador(6).Status(0).Referencia(202404).Criar();
    // Row t keeps worker code 5 and gets third party code 5, so the same number names two people.
    // Asked for worker 5, the row must not appear; asked for third party 5, it must be the only
    // one.
    Executar("update KRH_ESOCIAL_TARQUIVO set BDCODTER = 5 where BDCODEMP = 1 and BDCODIGO = ?", {Variant(t)});
    auto Codigos = [](const TFiltroEvento& f) {
        // The query orders by event code, which makes the expected lists follow the order in which
        // the rows were created: a before b.
        const TConsultaEvento k = ArquivoEventos::Consulta(f, "EVT.BDCODIGO", "EVT.BDCODIGO");
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        q->CommandTextParams(k.Texto, k.Parametros, eaNone);
        std::vector<int> w;
        for (q->First(); !q->Eof(); q->Next()) w.push_back(q->FN("BDCODIGO").AsInteger());
        return w;
    };
    struct Caso {
        const char* Id;
        TPessoaEvento Pessoa;
        std::vector<TStatusEvento> Fora;
        std::vector<int> Esperado;
        const char* Primeiro;           // by month, newest first; "" when none
        std::vector<int> ComDocumento;  // by month, newest first
    };
    // Worker 5 has a from January and b from March. In code order they are a, b; by month from the
    // newest they are b, a, so the first document is that of b. Leaving out status 5 removes b and
    // a becomes first. Worker 6 has a row with no document: it is found, but gives none.
    const Caso wCasos[] = {
        {"trabalhador sem o terceiro", {5, 0}, {}, {a, b}, "<b/>", {b, a}},
        {"terceiro do mesmo codigo", {0, 5}, {}, {t}, "<t/>", {t}},
        {"status fora", {5, 0}, {TStatusEvento::seExcluido, TStatusEvento::seSubstituido}, {a}, "<a/>", {a}},
        {"sem documento", {6, 0}, {}, {o}, "", {}},
        {"ninguem", {7, 0}, {}, {}, "", {}},
    };
    for (const Caso& k : wCasos) {
        SCOPED_TRACE(k.Id);
        // The person's filter is built for S-2300 with S-2306 as a second kind, and the statuses
        // to leave out are set on it afterwards. The three questions below share this one filter,
        // so their answers must agree.
        TFiltroEvento f = DaPessoa(1, k.Pessoa, taesS2300TSVInicio, {taesS2306TSVAltContr});
        f.StatusFora = k.Fora;
        EXPECT_EQ(Codigos(f), k.Esperado);
        std::string wDoc;
        // The caller gives the order, here the newest month first. The result is true only when a
        // row with a document exists, which is why worker 6 gives false despite having a row.
        EXPECT_EQ(PrimeiroDocumento(f, "EVT.BDREFARQ desc", wDoc), *k.Primeiro != 0);
        if (*k.Primeiro) {
            EXPECT_EQ(UnZipBlob(wDoc), k.Primeiro);
        }
        std::vector<int> wComDocumento;
        // The documents come as pairs of event code and packed text, in the caller's order and
        // without the rows that have none. The codes are compared with that order kept.
        for (const auto& [wCodigo, wDocumento] : Documentos(f, "EVT.BDREFARQ desc")) {
            wComDocumento.push_back(wCodigo);
            EXPECT_FALSE(UnZipBlob(wDocumento).empty());
        }
        EXPECT_EQ(wComDocumento, k.ComDocumento);
    }
}

// The rows no exclusion of a kind in a status names: an exclusion of another kind, or in another
// status, leaves the row in.
TEST_F(FragmentosSQL, SemExclusaoDoTipoEStatus) {
    Empresa(1).Criar();
    const int a = EventoArquivo(1).Tipo(taesS2500ProcTrab).Status(2).Criar();
    const int b = EventoArquivo(1).Tipo(taesS2500ProcTrab).Status(2).Criar();
    const int x = EventoArquivo(1).Tipo(taesS3500ExcProcTrab).Status(2).Criar();
    const int y = EventoArquivo(1).Tipo(taesS3500ExcProcTrab).Status(0).Criar();
    const int z = EventoArquivo(1).Tipo(taesS3000Exclusao).Status(2).Criar();
    // Row x, an integrated S-3500, names a; y, a pending S-3500, names b; and z, an integrated
    // S-3000, also names b. So a is named by one exclusion and b by two that differ in both kind
    // and status.
    for (const auto& [wExclusao, wExcluido] : {std::pair{x, a}, std::pair{y, b}, std::pair{z, b}})
        Executar("update KRH_ESOCIAL_TARQUIVO set BDEVTEXCLUIDO = ? where BDCODEMP = 1 and BDCODIGO = ?",
                 {Variant(wExcluido), Variant(wExclusao)});
    const std::string wSelect =
        "select ARQ.BDCODIGO, ARQ.BDSTATUS, ARQ.BDCHAVE, cast(null as blob) as BDXML from KRH_ESOCIAL_TARQUIVO ARQ "
        "where ARQ.BDCODEMP = 1 and ARQ.BDCODTIPO = " +
        TipoSQL(taesS2500ProcTrab) + " and ";
    // Composes the select with the condition and keeps just the event code, the part of each text
    // before the first slash. The order stays the text order of Linhas.
    auto Codigos = [&](TTipoArquivoeSocial prExclusao, const std::vector<TStatusEvento>& prStatus) {
        std::vector<std::string> w;
        for (const std::string& l : Linhas(wSelect + ArquivoEventos::SemExclusaoSQL("ARQ", prExclusao, prStatus)))
            w.push_back(l.substr(0, l.find('/')));
        return w;
    };
    const std::string A = std::to_string(a), B = std::to_string(b);
    // Both codes are sorted as text to match the lambda's result; in creation order the pair could
    // differ, for instance 9 before 10.
    std::vector<std::string> wAmbas{A, B};
    std::sort(wAmbas.begin(), wAmbas.end());
    // Only x is an integrated S-3500, so a drops out and b stays. Adding the pending status brings
    // in y and drops b too. An integrated S-3000 is z alone, so a stays. No exclusion has the
    // excluded status, so the last call keeps both.
    EXPECT_EQ(Codigos(taesS3500ExcProcTrab, {TStatusEvento::seIntegrado}), std::vector<std::string>{B});
    EXPECT_TRUE(Codigos(taesS3500ExcProcTrab, {TStatusEvento::seAEnviar, TStatusEvento::seIntegrado}).empty());
    EXPECT_EQ(Codigos(taesS3000Exclusao, {TStatusEvento::seIntegrado}), std::vector<std::string>{A});
    EXPECT_EQ(Codigos(taesS3500ExcProcTrab, {TStatusEvento::seExcluido}), wAmbas);
}

// The linked-row condition with shared columns: a linked row of another kind (an exclusion's)
// hides the row only when the kind need not match.
TEST_F(FragmentosSQL, SemVinculadaDaMesmaChave) {
    Empresa(1).Criar();
    // The two rows have the same kind, worker, status and month, so what hides them depends only
    // on the rows linked to them. The first is linked from an S-3000 of the same month, the second
    // from an S-2240 of the next month.
    const int wBase = EventoArquivo(1).Tipo(taesS2240ExpRisco).Colaborador(5).Status(2).Referencia(202403).Criar();
    const int wOutra = EventoArquivo(1).Tipo(taesS2240ExpRisco).Colaborador(5).Status(2).Referencia(202403).Criar();
    EventoArquivo(1).Tipo(taesS3000Exclusao).Colaborador(5).Status(0).Referencia(202403).EventoVinc(wBase).Criar();
    EventoArquivo(1).Tipo(taesS2240ExpRisco).Colaborador(5).Status(0).Referencia(202404).EventoVinc(wOutra).Criar();
    const std::string wSelect =
        "select ARQ.BDCODIGO, ARQ.BDSTATUS, ARQ.BDCHAVE, cast(null as blob) as BDXML from KRH_ESOCIAL_TARQUIVO ARQ "
        "where ARQ.BDCODEMP = 1 and ARQ.BDEVENTOVINC is null and ARQ.BDCODTIPO = " +
        TipoSQL(taesS2240ExpRisco) + " and ";
    const std::vector<TStatusEvento> wStatus{TStatusEvento::seAEnviar};
    // With no shared columns any linked row in the status hides its base, so both go. Requiring
    // the same kind brings back the one linked from the S-3000. Requiring the same month as well
    // brings back the other, linked from April, and both are seen.
    EXPECT_TRUE(Linhas(wSelect + ArquivoEventos::SemVinculadaSQL("ARQ", wStatus)).empty());
    EXPECT_EQ(Linhas(wSelect + ArquivoEventos::SemVinculadaSQL("ARQ", wStatus, {"BDCODTIPO"})).size(), 1u);
    EXPECT_TRUE(Linhas(wSelect + ArquivoEventos::SemVinculadaSQL("ARQ", wStatus, {"BDCODTIPO", "BDREFARQ"})).size() ==
                2u);
}

// The newest row of each status of a key (company, kind, month), also where the filter holds a
// unit's columns and another kind, month or unit has newer rows.
TEST_F(FragmentosSQL, NovaDeCadaStatusDaChave) {
    Empresa(1).Criar();
    Empresa(2).Criar();
    // Each row gets the same key text "K", so the key column cannot help to tell the rows apart;
    // company, kind, month and unit have to do it.
    const auto wNovo = [](int prEmp, TTipoArquivoeSocial prTipo, int prStatus, int prRef) {
        return EventoArquivo(prEmp).Tipo(prTipo).Status(prStatus).Referencia(prRef).Chave("K").Criar();
    };
    // The code of this row is not kept because it must not be returned: a newer pending row
    // follows it. The same goes for the first of the two integrated rows.
    wNovo(1, taesS1005TabEstab, 0, 202403);
    const int wPendente = wNovo(1, taesS1005TabEstab, 0, 202403);
    wNovo(1, taesS1005TabEstab, 2, 202403);
    const int wIntegrado = wNovo(1, taesS1005TabEstab, 2, 202403);
    // These three rows are newer than wIntegrado and integrated as well, but each differs in one
    // part: the month, the kind or the company. A search for the newest code that missed one of
    // these parts would pick the wrong row.
    wNovo(1, taesS1005TabEstab, 2, 202404);
    wNovo(1, taesS1020TabLotacao, 2, 202403);
    wNovo(2, taesS1005TabEstab, 2, 202403);
    // The newest integrated row of the right company, kind and month, but with a cost centre. It
    // must not hide wIntegrado when the rows without a unit are asked for.
    const int wDoCentro = wNovo(1, taesS1005TabEstab, 2, 202403);
    Executar("update KRH_ESOCIAL_TARQUIVO set BDCODCENTRO = 7, BDCODTPCC = 0 where BDCODEMP = 1 and BDCODIGO = ?",
             {Variant(wDoCentro)});
    const std::string wSelect =
        "select ARQ.BDCODIGO, ARQ.BDSTATUS, ARQ.BDCHAVE, cast(null as blob) as BDXML from KRH_ESOCIAL_TARQUIVO ARQ "
        "where ARQ.BDCODEMP = 1 and ";
    // The filter is written for alias A2, the one NovaDeCadaStatusSQL uses for its inner rows,
    // while the outer select uses ARQ. Mixing the two would tie the filter to the wrong row.
    const std::string wFiltro = "A2.BDCODEMP = 1 and A2.BDCODTIPO = " + TipoSQL(taesS1005TabEstab) +
                                " and A2.BDREFARQ = 202403 and A2.BDSTATUS in (0, 1, 2) and " +
                                ArquivoEventos::UnidadeSQL("A2", false, 0, 0);
    std::vector<std::string> wEsperado{std::to_string(wPendente) + "/0/K/-", std::to_string(wIntegrado) + "/2/K/-"};
    std::sort(wEsperado.begin(), wEsperado.end());
    // One row for each status that exists comes back, the pending one and the integrated one.
    // Status 1 is in the filter but has no row, and simply gives none.
    EXPECT_EQ(Linhas(wSelect + ArquivoEventos::NovaDeCadaStatusSQL(wFiltro)), wEsperado);
    // The same question for centre 7 finds only the row given to that centre, here without a limit
    // on the status.
    EXPECT_EQ(Linhas(wSelect + ArquivoEventos::NovaDeCadaStatusSQL(
                                   "A2.BDCODEMP = 1 and A2.BDCODTIPO = " + TipoSQL(taesS1005TabEstab) +
                                   " and A2.BDREFARQ = 202403 and " + ArquivoEventos::UnidadeSQL("A2", true, 7, 0))),
              (std::vector<std::string>{std::to_string(wDoCentro) + "/2/K/-"}));
}

// Each row with the one that stands for it, against the join the leave generator wrote by hand.
TEST_F(FragmentosSQL, RetificadaComoAntes) {
    Empresa(1).Criar();
    std::vector<int> wBases;
    // The loop makes 13 bases in order, so the base for status s is at index s + 1: the held
    // status -1 uses index 0 and status 11 uses index 12. The next two loops add a linked and an
    // unlinked row for each status.
    for (int s = -1; s < 12; ++s) wBases.push_back(EventoArquivo(1).Tipo(taesS2230AfastTemp).Status(2).Criar());
    for (int s = -1; s < 12; ++s) EventoArquivo(1).Tipo(taesS2230AfastTemp).Status(s).EventoVinc(wBases[s + 1]).Criar();
    for (int s = -1; s < 12; ++s) EventoArquivo(1).Tipo(taesS2230AfastTemp).Status(s).Criar();
    // The code comes from R and the key column carries the code of ARQ, so each line compared
    // holds the pair: the row and the one that stands for it. The cast is needed because Linhas
    // reads the key as text.
    const std::string wColunas =
        "select R.BDCODIGO, ARQ.BDSTATUS, cast(ARQ.BDCODIGO as varchar(20)) as BDCHAVE, cast(null as blob) as BDXML "
        "from ";
    // A linked row of status 0 gives its base, since it has not been sent and the base still
    // stands. A linked row of status 1 or 2 gives itself, as does a row with no link. A linked row
    // already excluded or replaced also gives itself.
    const std::string wAntes =
        "KRH_ESOCIAL_TARQUIVO ARQ join KRH_ESOCIAL_TARQUIVO R on R.BDCODEMP = ARQ.BDCODEMP and R.BDCODIGO = case "
        "when ARQ.BDSTATUS in (1, 2) then ARQ.BDCODIGO when ARQ.BDSTATUS in (-1, 0, 3, 4) and ARQ.BDEVENTOVINC > 0 "
        "then ARQ.BDEVENTOVINC else ARQ.BDCODIGO end";
    const std::vector<std::string> wEsperado = Linhas(wColunas + wAntes + " where ARQ.BDCODEMP = 1");
    // 13 bases, 13 linked and 13 unlinked rows make 39. The join must return each exactly once, so
    // a lost or doubled row changes the count.
    EXPECT_EQ(wEsperado.size(), 39u);
    EXPECT_EQ(Linhas(wColunas + ArquivoEventos::OrigemComRetificadaSQL("R") + " where ARQ.BDCODEMP = 1"), wEsperado);
}

TEST_F(FragmentosSQL, PendentesDaChaveSubstituidosPorStatus) {
    Empresa(1).Criar();
    // The code is 100 plus the status, from 99 to 111, so the result can be read without a lookup:
    // row 104 began with status 4.
    for (int s : {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})
        EventoArquivo(1).Codigo(100 + s).Tipo(taesS1005TabEstab).Status(s).Chave("S1005_1_202401").Criar();
    // This row differs from those above in the key and the next one in the kind. Both are pending,
    // so they would change if the update missed either part of its condition.
    EventoArquivo(1).Codigo(200).Tipo(taesS1005TabEstab).Status(0).Chave("S1005_1_202402").Criar();
    EventoArquivo(1).Codigo(201).Tipo(taesS1010TabRubrica).Status(0).Chave("S1005_1_202401").Criar();

    TevtTabelaTeste g(taesS1005TabEstab, 1);
    // The new key comes first and the old one second. Rows are found by the old key, and the new
    // one is written to BDCHAVEEVTORIGINAL of the rows it replaces.
    g.AtualizarRegistrosPendentes("S1005_1_NOVA", "S1005_1_202401");

    std::vector<std::string> wLinhas;
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText(
        "select BDCODIGO, BDSTATUS, coalesce(BDCHAVEEVTORIGINAL, '') as O from KRH_ESOCIAL_TARQUIVO "
        "order by BDCODIGO",
        eaNone);
    for (q->First(); !q->Eof(); q->Next())
        wLinhas.push_back(q->FN("BDCODIGO").AsString() + ":" + q->FN("BDSTATUS").AsString() +
                          (q->FN("O").AsString().empty() ? "" : ">" + q->FN("O").AsString()));
    // Held (-1) and superseded pending (8) rows go; 0 and 9 become 8, 4 becomes 6, 10 becomes 11.
    EXPECT_EQ(wLinhas, (std::vector<std::string>{"100:8>S1005_1_NOVA", "101:1", "102:2", "103:3", "104:6>S1005_1_NOVA",
                                                 "105:5", "106:6", "107:7", "109:8>S1005_1_NOVA", "110:11>S1005_1_NOVA",
                                                 "111:11", "200:0", "201:0"}));
}

// ---- the exclusion asks the table ----

class ExclusaoPelaTabela : public TesteComContexto {};

// Excluding a start of bond (S-2200, S-2300) first excludes, of the worker's integrated events,
// exactly the kinds the table puts with that start, each by an S-3000 that names the worker's
// CPF; the worker's other kinds stay as they were.
TEST_F(ExclusaoPelaTabela, DependentesDoInicioSaoOsDaTabela) {
    Empresa(1).Criar();
    Faseamento(1).Criar();
    TComponent wDono(nullptr);
    int wCol = 10;
    for (const TTipoArquivoeSocial wInicio : {taesS2200Admissao, taesS2300TSVInicio}) {
        SCOPED_TRACE(TipoArquivoeSocialToStr(wInicio));
        // Each start gets a worker of its own, 11 and then 12, so the rows and exclusions of the
        // first round cannot be taken for those of the second.
        ++wCol;
        Colaborador(1, wCol).Matricula("M" + std::to_string(wCol)).Criar();
        // Makes an integrated event with a receipt, in the state of one already accepted. The key
        // follows the pattern of code without hyphen, company and worker, such as "S1200_1_11".
        const auto Integrado = [&](TTipoArquivoeSocial prTipo) {
            return EventoArquivo(1)
                .Tipo(prTipo)
                .Chave(StrTran(TipoArquivoeSocialToStr(prTipo), "-", "") + "_1_" + std::to_string(wCol))
                .Colaborador(wCol)
                .Status(ValorStatus(TStatusEvento::seIntegrado))
                .Recibo("1.1.0000000000000000001")
                .Referencia(202402)
                .DataEvento(EncodeDate(2024, 2, 5))
                .Criar();
        };
        const int wLinhaInicio = Integrado(wInicio);
        // One row is made for each kind excluded with a CPF, except the two starts, and paired
        // with its kind. S-1300 depends on S-2200 but its exclusion has no CPF, so it gets no row
        // here.
        std::vector<std::pair<TTipoArquivoeSocial, int>> wLinhas;
        for (const TEventoeSocial& e : TTabelaEventoseSocial::Eventos())
            if (e.ExclusaoComCpf && e.Tipo != taesS2200Admissao && e.Tipo != taesS2300TSVInicio)
                wLinhas.emplace_back(e.Tipo, Integrado(e.Tipo));
        const std::vector<TTipoArquivoeSocial> wDependentes = TTabelaEventoseSocial::ExcluidosComInicio(wInicio);
        // An empty list would make the loop below expect no exclusion at all and pass without
        // testing anything, so the test stops here in that case.
        ASSERT_FALSE(wDependentes.empty());

        // Criar returns the generator through a more general pointer, and the cast relies on it
        // being a TevtExclusaoDorva. The company and the code of the start's row must be set
        // before Execute, which gets only the kind being excluded.
        std::unique_ptr<TevtExclusaoDorva> g(static_cast<TevtExclusaoDorva*>(TevtExclusaoDorva::Criar(&wDono)));
        g->SetCodigoEmpresa(1);
        g->SetCodigoEvento(wLinhaInicio);
        g->Execute(wInicio);
        EXPECT_FALSE(g->TemNaoFeitos());
        // The CPF is stripped of punctuation because it is searched for in the XML, where it
        // stands as digits alone.
        const std::string wCpf = SemPontuacao(
            Valor("select BDCPFCOL from KRH_EMP_TCOLCON where BDCODEMP = 1 and BDCODCOL = ?", {Variant(wCol)})
                .AsString());
        for (const auto& [wTipo, wLinha] : wLinhas) {
            SCOPED_TRACE(TipoArquivoeSocialToStr(wTipo));
            // An exclusion is tied to its event by BDEVTEXCLUIDO, so this asks for the S-3000 that
            // names this very row. A null result means that the event was left alone.
            const Variant wExclusao = Valor(
                "select BDCODIGO from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1 and BDCODTIPO = ? and "
                "BDEVTEXCLUIDO = ?",
                {Variant(static_cast<int>(taesS3000Exclusao)), Variant(wLinha)});
            const bool wDependente = std::find(wDependentes.begin(), wDependentes.end(), wTipo) != wDependentes.end();
            // The check works both ways: a dependent kind must have an exclusion and any other
            // must have none. It stops the test on failure, because the next steps use the
            // exclusion's code to read its document.
            ASSERT_EQ(!wExclusao.IsNull(), wDependente);
            if (!wDependente) continue;
            const std::string wXML = UnZipBlob(
                Valor("select BDXML from KRH_ESOCIAL_TARQUIVO_XML where BDCODEMP = 1 and BDCODIGO = ?", {wExclusao})
                    .AsString());
            // The document must name this worker and the kind of the row excluded, not the kind of
            // the start. The kind is written with its hyphen, as in "S-1200", unlike in the key.
            EXPECT_NE(wXML.find("<cpfTrab>" + wCpf + "</cpfTrab>"), std::string::npos) << wXML;
            EXPECT_NE(wXML.find("<tpEvento>" + TipoArquivoeSocialToStr(wTipo) + "</tpEvento>"), std::string::npos);
        }
    }
}
