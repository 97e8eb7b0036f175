// The gates and dates of the start of a worker without employment bond (S-2300): whether a
// person of the initial export may start, from when the start may be sent, and the month the
// findings of each registration screen concern.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ConstrutoresTrabalhador.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "SQLTeste.h"
#include "TerceiroTeste.h"
#include "TesteComContexto.h"
#include "uevtDadosColCon.h"
#include "uevtDadosEmpresa.h"
#include "uevtTSVInicioDorva.h"

namespace {

// The start generator with the person's data set by hand.
class TInicioTeste : public TevtTSVInicioDorva {
public:
    using TevtTSVInicioDorva::TevtTSVInicioDorva;
    TPessoaSemVinculo& PessoaTeste() { return FPessoa; }
};

class PortoesSemVinculo : public TesteComContexto {
protected:
    void SetUp() override {
        TesteComContexto::SetUp();
        EmpresaAdmissaoTeste();
    }
    // The generator as the driver leaves it for the person: company loaded, start in the
    // worker holder, event date set.
    std::unique_ptr<TInicioTeste> Gerador(bool prTerceiro, TDateTime prInicio, TDateTime prDataEvento) {
        auto g = std::make_unique<TInicioTeste>(&FDono);
        g->SetCodigoEmpresa(1);
        g->SetCodigoColaborador(prTerceiro ? 7 : 1);
        g->SetCodigoTerceiro(prTerceiro ? 7 : 0);
        g->SetSQLEmpregador();
        g->Colaborador()->BDCODCOL = prTerceiro ? 7 : 1;
        g->Colaborador()->BDDATAINI = prInicio;
        g->SetDataEvento(prDataEvento);
        return g;
    }
    TComponent FDono{nullptr};
};

// Company 1's non-periodic phase starts on 2018-03-01.
struct TCasoInicio {
    const char* Nome;
    bool Terceiro;
    int Categoria;
    TDateTime Inicio;  // admission, or the third party's first service
    bool ExportacaoInicial;
    TDateTime DataEvento;
    bool Esperado;
};

const TCasoInicio cCasosInicio[] = {
    {"SemMarcaQualquerDia", false, 721, EncodeDate(2024, 2, 1), false, EncodeDate(2024, 5, 1), true},
    {"MarcadoNoDiaDoInicio", false, 721, EncodeDate(2024, 2, 1), true, EncodeDate(2024, 2, 1), true},
    {"MarcadoForaDoDiaDoInicio", false, 721, EncodeDate(2024, 2, 1), true, EncodeDate(2024, 5, 1), false},
    {"MarcadoAntesDaFaseNoInicioDaFase", false, 721, EncodeDate(2017, 6, 1), true, EncodeDate(2018, 3, 1), true},
    {"MarcadoAntesDaFaseDepoisDela", false, 721, EncodeDate(2017, 6, 1), true, EncodeDate(2018, 4, 2), false},
    {"EmpregadoNunca", false, 101, EncodeDate(2024, 2, 1), false, EncodeDate(2024, 2, 1), false},
    {"TerceiroMarcadoNoPrimeiroServico", true, 731, EncodeDate(2024, 2, 10), true, EncodeDate(2024, 2, 10), true},
    {"TerceiroMarcadoDepois", true, 731, EncodeDate(2024, 2, 10), true, EncodeDate(2024, 3, 1), false},
    {"TerceiroSemMarca", true, 731, EncodeDate(2024, 2, 10), false, EncodeDate(2024, 3, 1), true},
};

class InicioSemVinculo : public PortoesSemVinculo, public testing::WithParamInterface<TCasoInicio> {};

TEST_P(InicioSemVinculo, PortaoDoInicio) {
    const TCasoInicio& c = GetParam();
    if (c.Terceiro) {
        Terceiro(7).Nome("JOAO AUTONOMO").Categoria(c.Categoria, 202401).Criar();
        ExecutarSQL(
            "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDREFSERV, BDDATASERV) values (1, 7, 1, ?, "
            "?)",
            {Variant(TDateTime_QDR::GetAnoMes(c.Inicio)), Variant::FromDate(c.Inicio)});
        // An older service before the phase does not count as the start.
        ExecutarSQL(
            "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDREFSERV, BDDATASERV) values (1, 7, 2, "
            "201701, '2017-01-10')");
        ExecutarSQL("update TTERCEIRO set BDEXPINIESOCIALTER = ? where BDCODTER = 7",
                    {Variant(c.ExportacaoInicial ? "TRUE" : "FALSE")});
    } else {
        AdmissaoTeste(1, 1).Categoria(c.Categoria).Admissao(c.Inicio).Criar();
        ExecutarSQL("update KRH_EMP_TCOLCON set BDEXPINIESOCIALCOL = ? where BDCODEMP = 1 and BDCODCOL = 1",
                    {Variant(c.ExportacaoInicial ? "TRUE" : "FALSE")});
    }
    auto g = Gerador(c.Terceiro, c.Inicio, c.DataEvento);
    EXPECT_EQ(g->PodeIniciarProcesso(), c.Esperado);
    // The run's event date is kept.
    EXPECT_EQ(g->DataEvento(), c.DataEvento);
}

INSTANTIATE_TEST_SUITE_P(Casos, InicioSemVinculo, testing::ValuesIn(cCasosInicio),
                         [](const testing::TestParamInfo<TCasoInicio>& i) { return std::string(i.param.Nome); });

// From when the start may be sent, in days from today: 30 days before the start, not before
// the phase start, never before now.
struct TCasoEnvio {
    const char* Nome;
    int Inicio, Fase, Esperado;
};

const TCasoEnvio cCasosEnvio[] = {
    {"InicioDistante", 60, -3000, 30},   {"InicioProximo", 10, -3000, 0},   {"FaseDepoisDoPrazo", 60, 90, 90},
    {"PrazoDepoisDaFase", 150, 90, 120}, {"InicioPassado", -400, -3000, 0},
};

class EnvioSemVinculo : public PortoesSemVinculo, public testing::WithParamInterface<TCasoEnvio> {};

TEST_P(EnvioSemVinculo, DataDeEnvio) {
    const TCasoEnvio& c = GetParam();
    const TDateTime wHoje = Date();
    auto g = Gerador(false, wHoje + c.Inicio, wHoje + c.Inicio);
    g->Empresa()->BDDATAININAOPERIOD = wHoje + c.Fase;
    g->PessoaTeste().Inicio = wHoje + c.Inicio;
    EXPECT_EQ(DateOf(g->GetDataEnviarEvt()), wHoje + c.Esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, EnvioSemVinculo, testing::ValuesIn(cCasosEnvio),
                         [](const testing::TestParamInfo<TCasoEnvio>& i) { return std::string(i.param.Nome); });

// The month of the findings of each registration screen.
struct TCasoRefInc {
    int Cadastro;
    TDateTime Inicio, Diaria;
    int Esperado;
};

TEST_F(PortoesSemVinculo, ReferenciaDasInconformidades) {
    const TCasoRefInc cCasos[] = {
        {cTelaContribuinte, EncodeDate(2024, 2, 1), 0, 202401},  // the registration data's month
        {2201, EncodeDate(2024, 2, 1), 0, 202401},
        {2209, EncodeDate(2024, 2, 1), 0, 202402},                       // the start
        {2209, EncodeDate(2017, 6, 1), 0, 201803},                       // the phase start, before it
        {2212, EncodeDate(2024, 2, 1), EncodeDate(2024, 3, 5), 202403},  // the daily data
        {2212, EncodeDate(2024, 2, 1), 0, 202402},                       // none: the person's start
        {2202, EncodeDate(2024, 2, 1), 0, 202405},                       // any other: the event's month
    };
    for (const TCasoRefInc& c : cCasos) {
        SCOPED_TRACE(std::to_string(c.Cadastro));
        auto g = Gerador(false, c.Inicio, EncodeDate(2024, 5, 10));
        g->PessoaTeste().Inicio = c.Inicio;
        g->PessoaTeste().RefCadastro = 202401;
        g->PessoaTeste().DataDiaria = c.Diaria;
        EXPECT_EQ(g->GetRefInc(c.Cadastro), c.Esperado);
    }
    auto g = Gerador(false, EncodeDate(2024, 2, 1), EncodeDate(2024, 5, 10));
    g->PessoaTeste().Categoria = 901;
    EXPECT_EQ(g->getCADASTRO(), 2201);
    EXPECT_EQ(g->getCADASTRODIARIO(), 2211);
    g->PessoaTeste().Categoria = 721;
    EXPECT_EQ(g->getCADASTRO(), cTelaContribuinte);
    EXPECT_EQ(g->getCADASTRODIARIO(), 2214);
}

// The start is always audited; a change only when its registration data is later than the
// person's initial reference.
TEST_F(PortoesSemVinculo, AuditoriaDaAlteracao) {
    class TAlteracaoTeste : public TevtTSVAltContratualDorva {
    public:
        using TevtTSVAltContratualDorva::TevtTSVAltContratualDorva;
        TPessoaSemVinculo& PessoaTeste() { return FPessoa; }
    };
    struct TCaso {
        int RefCadastro, RefInicial;
        bool Inicio, Alteracao;
    };
    const TCaso cCasos[] = {{202403, 202402, true, true}, {202402, 202402, true, false}, {0, 202402, true, false}};
    for (const TCaso& c : cCasos) {
        SCOPED_TRACE(std::to_string(c.RefCadastro));
        auto i = Gerador(false, EncodeDate(2024, 2, 1), EncodeDate(2024, 3, 10));
        TAlteracaoTeste a(&FDono);
        a.SetCodigoEmpresa(1);
        a.SetCodigoColaborador(1);
        a.SetSQLEmpregador();
        for (TevtPadraoQDR* g : {static_cast<TevtPadraoQDR*>(i.get()), static_cast<TevtPadraoQDR*>(&a)})
            g->Colaborador()->BDREFINICIAL = c.RefInicial;
        i->PessoaTeste().RefCadastro = c.RefCadastro;
        a.PessoaTeste().RefCadastro = c.RefCadastro;
        EXPECT_EQ(i->PodeValidar(), c.Inicio);
        EXPECT_EQ(a.PodeValidar(), c.Alteracao);
    }
}

}  // namespace
