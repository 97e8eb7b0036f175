// The intermittent worker's call (S-2260) on a real database: which calls a run selects,
// their event date and exportability, the key of each call, a user's text with a quote,
// and that no event row is ever stored.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "ConstrutoresTrabalhador.h"
#include "EmpresaTeste.h"
#include "FaseamentoTeste.h"
#include "QDRPackagesComponents/uInconsistencias_QDR.h"
#include "SQLTeste.h"
#include "TesteComContexto.h"
#include "uevtConvIntermDorva.h"

namespace {

// What the run cycle saw of each call: its event date, key and exportability.
struct TVisto {
    TDateTime Data;
    std::string Chave;
    bool Exportavel;
};

class TConvocacaoObservada : public TevtConvIntermDorva {
public:
    using TevtConvIntermDorva::TevtConvIntermDorva;
    bool PodeExportar(bool prDeveOlharSemExpInicial) override {
        const bool w = TevtConvIntermDorva::PodeExportar(prDeveOlharSemExpInicial);
        FVistos[CodConv()] = {DateOf(GetDataEvento()), GetChaveArquivo(), w};
        return w;
    }
    std::map<std::string, TVisto> FVistos;
};

class S2260 : public TesteComContexto {
protected:
    void SetUp() override {
        TesteComContexto::SetUp();
        Empresa(1).Referencia(201801).Criar();
        Faseamento(1).NaoPeriodicos(EncodeDate(2019, 11, 1)).Criar();
        TabelasAdmissaoTeste();
        AdmissaoTeste(1, 1).Admissao(EncodeDate(2019, 6, 3)).Criar();
    }
    static void Convocacao(int prCodigo, const char* prESocial, TDateTime prInicio, TDateTime prFim) {
        ExecutarSQL(
            "insert into KRH_EMP_TINTERMITENTE (BDCODEMP, BDCODCOL, BDCODCONTTI, BDCODCONTESOCIAL, BDDATAINISERVTI, "
            "BDDATAFIMSERVTI) values (1, 1, ?, ?, ?, ?)",
            {Variant(prCodigo), prESocial ? Variant(std::string(prESocial)) : Variant::Null(),
             Variant::FromDate(prInicio), Variant::FromDate(prFim)});
    }
    TComponent FDono{nullptr};
    TInconsistencias_QDR FLista{nullptr};
};

TEST_F(S2260, ChamadasSelecionadasDataChaveEExportacaoSemLinhaGravada) {
    struct TCaso {
        int Codigo;
        const char* ESocial;
        TDateTime Inicio, Fim;
        bool Selecionada;
        TDateTime Data;
        bool Exportavel;
    };
    const TCaso wCasos[] = {
        // Straddles the non-periodic start: dated from it.
        {1, "C-1", EncodeDate(2019, 10, 20), EncodeDate(2019, 11, 5), true, EncodeDate(2019, 11, 1), true},
        {2, "C-2", EncodeDate(2019, 9, 1), EncodeDate(2019, 10, 31), false, 0, false},  // ended before it
        {3, "C-3", EncodeDate(2019, 11, 10), EncodeDate(2019, 11, 12), true, EncodeDate(2019, 11, 10), true},
        {4, "C-4", EncodeDate(2019, 11, 11), EncodeDate(2019, 11, 12), true, EncodeDate(2019, 11, 11), false},
        {5, "999999", EncodeDate(2019, 11, 4), EncodeDate(2019, 11, 5), true, EncodeDate(2019, 11, 4), false},
        // A blank eSocial code, and a typed one with a quote (same code as call 1's elsewhere).
        {6, "  ", EncodeDate(2019, 11, 6), EncodeDate(2019, 11, 7), true, EncodeDate(2019, 11, 6), true},
        {7, "D'AGUA", EncodeDate(2019, 11, 7), EncodeDate(2019, 11, 8), true, EncodeDate(2019, 11, 7), true},
    };
    for (const TCaso& c : wCasos) Convocacao(c.Codigo, c.ESocial, c.Inicio, c.Fim);
    TConvocacaoObservada g(&FDono);
    g.SetCodigoEmpresa(1);
    g.SetInconsistencia(&FLista);
    g.ExecuteColCon_Terc(false);
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Codigo);
        const auto v = g.FVistos.find(std::to_string(c.Codigo));
        ASSERT_EQ(v != g.FVistos.end(), c.Selecionada);
        if (!c.Selecionada) continue;
        EXPECT_EQ(v->second.Data, c.Data);
        EXPECT_EQ(v->second.Exportavel, c.Exportavel);
        // The key names the row's own call.
        EXPECT_EQ(v->second.Chave, "S2260_1_MAT-1_" + std::to_string(c.Codigo));
    }
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_TARQUIVO").AsInteger(), 0);

    // A second run of the same object selects every call again, and one restricted to a call
    // selects that one.
    g.FVistos.clear();
    g.ExecuteColCon_Terc(false);
    EXPECT_EQ(g.FVistos.size(), 6u);
    g.FVistos.clear();
    g.SetFiltroConvocacao("D'AGUA");
    g.ExecuteColCon_Terc(false);
    ASSERT_EQ(g.FVistos.size(), 1u);
    EXPECT_EQ(g.FVistos.begin()->first, "7");
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_TARQUIVO").AsInteger(), 0);
}

}  // namespace
