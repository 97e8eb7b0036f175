// Recording details: the dates from which a row may be sent, the reference raised to the
// phase start, the held status, and the deletion of the table rows that wait for their
// reference.
#include <gtest/gtest.h>

#include <memory>

#include "CicloTeste.h"
#include "SQLTeste.h"
#include "uevtTesteColaboradorCiclo.h"
#include "uevtTesteTabelaCiclo.h"

namespace {

class Gravacao : public TesteCiclo {};

TEST_F(Gravacao, DataDeEnvioPeloGrupoDaEmpresa) {
    struct TCaso {
        const char* Id;
        bool Colaborador;  // the worker event (non-periodic) or the table event
        int Grupo;
        TDateTime Hoje;
        TDateTime Esperada;  // 0: no row (a group-3 non-periodic event before 10/04/2019)
    };
    const TCaso wCasos[] = {
        {"grupo2-nao-periodico", true, 2, EncodeDate(2018, 6, 1), EncodeDate(2018, 10, 10)},
        {"grupo2-nao-periodico-apos-o-piso", true, 2, EncodeDate(2018, 11, 5), EncodeDate(2018, 11, 5)},
        {"grupo3-nao-periodico-antes-de-abril-2019", true, 3, EncodeDate(2018, 6, 1), 0},
        {"grupo3-nao-periodico", true, 3, EncodeDate(2019, 4, 12), EncodeDate(2019, 4, 12)},
        {"grupo3-tabela", false, 3, EncodeDate(2018, 6, 1), EncodeDate(2019, 1, 10)},
        {"grupo2-tabela-sem-piso", false, 2, EncodeDate(2018, 6, 1), EncodeDate(2018, 6, 1)},
        {"grupo1", true, 1, EncodeDate(2018, 6, 1), EncodeDate(2018, 6, 1)},
    };
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        Executar("delete from KRH_ESOCIAL_TARQUIVO");
        Executar("delete from KRH_ESOCIAL_TFASEAMENTO");
        Executar("delete from KRH_EMP_TCOLCON_CAD");
        Executar("delete from KRHF_EMP_TCOLCON_FGTSGPS");
        Executar("delete from KRH_EMP_TCOLCON");
        Executar("delete from TEMPRESAS_REF");
        Executar("delete from TEMPRESAS");
        EmpresaPadrao(1, 1, c.Grupo);
        ColaboradorPadrao(1, 10);
        ContextoHost().FixarRelogio(c.Hoje + EncodeTime(9, 0, 0));
        const TDateTime wEvento = EncodeDate(2018, 6, 1);
        std::vector<TLinhaEvento> l;
        if (c.Colaborador) {
            TevtTesteColaboradorCiclo g(nullptr);
            g.SetCodigoEmpresa(1);
            g.SetCodigoColaborador(10);
            g.SetDataEvento(wEvento);
            g.ExecuteColCon_Terc(false);
            l = Linhas(1, taesS2230AfastTemp);
        } else {
            TevtTesteTabelaCiclo g(nullptr);
            g.SetCodigoEmpresa(1);
            g.SetDataEvento(wEvento);
            g.ExecuteTabela(false);
            l = Linhas(1, taesS1005TabEstab);
        }
        if (c.Esperada == 0) {
            EXPECT_TRUE(l.empty());
            continue;
        }
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0].DataEnviar, c.Esperada);
        EXPECT_EQ(l[0].DataEvento, wEvento);
    }
}

TEST_F(Gravacao, ReferenciaElevadaAoInicioDaFase) {
    EmpresaPadrao(1);  // tables from 2018-01-01
    struct TCaso {
        const char* Id;
        TDateTime Evento;
        bool Exclusao;
        int Referencia;
    };
    const TCaso wCasos[] = {
        {"antes-do-inicio", EncodeDate(2017, 5, 1), false, 201801},
        {"exclusao-mantem-a-propria", EncodeDate(2017, 5, 1), true, 201705},
        {"depois-do-inicio", EncodeDate(2018, 2, 1), false, 201802},
    };
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        Executar("delete from KRH_ESOCIAL_TARQUIVO");
        TevtTesteTabelaCiclo g(nullptr);
        g.SetCodigoEmpresa(1);
        g.SetDataEvento(c.Evento);
        g.SetDelete(c.Exclusao);
        g.ExecuteTabela(false);
        const auto l = Linhas(1, taesS1005TabEstab);
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0].Referencia, c.Referencia);
        EXPECT_EQ(l[0].Motivo, c.Exclusao ? "Exclusão" : "Inclusão");
    }
}

TEST_F(Gravacao, AguardandoEventoRetemALinha) {
    EmpresaPadrao(1);
    TevtTesteTabelaCiclo g(nullptr);
    g.SetCodigoEmpresa(1);
    g.SetDataEvento(Mes(202403));
    g.SetAguardandoEvento(true);
    g.SetCodVerba(321);
    g.SetCodAgenBrenix(55);
    g.ExecuteTabela(false);
    const auto l = Linhas(1, taesS1005TabEstab);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].Status, -1);
    EXPECT_EQ(Valor("select BDCODVER from KRH_ESOCIAL_TARQUIVO").AsInteger(), 321);
    EXPECT_EQ(Valor("select BDCODAGENBRENIX from KRH_ESOCIAL_TARQUIVO").AsInteger(), 55);
}

TEST_F(Gravacao, ExclusaoDeTabelaAguardandoReferenciaSoApagaONaoEnviado) {
    EmpresaPadrao(1);
    struct TLinha {
        int Status;
        int Referencia;
        bool Fica;
    };
    const TLinha wLinhas[] = {{-1, 202403, false}, {0, 202404, false}, {9, 202403, false}, {1, 202403, true},
                              {2, 202405, true},   {4, 202403, true},  {0, 202402, true},  {0, 202403, true}};
    std::vector<int> wCodigos;
    for (const TLinha& l : wLinhas) {
        // The last row is of another kind and stays.
        const TTipoArquivoeSocial wTipo = &l == &wLinhas[7] ? taesS1010TabRubrica : taesS1000InfoEmpregador;
        wCodigos.push_back(EventoArquivo(1)
                               .Tipo(wTipo)
                               .Status(l.Status)
                               .Referencia(l.Referencia)
                               .Recibo(l.Status == 1 || l.Status == 2 ? "1.1.0000000000000000009" : "")
                               .Documento("<eSocial/>")
                               .Criar());
    }
    TevtTesteTabelaCiclo g(nullptr, taesS1000InfoEmpregador);
    g.SetCodigoEmpresa(1);
    g.SetDataEvento(Mes(202403));
    g.SetSQLEmpregador();
    g.pExcluiEventoTabelaAguardandoReferencia(1, static_cast<int>(taesS1000InfoEmpregador));
    for (size_t i = 0; i < wCodigos.size(); ++i) {
        SCOPED_TRACE("linha " + std::to_string(i));
        const int wFica =
            Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODIGO = ?", {Variant(wCodigos[i])}).AsInteger();
        const int wDocumento =
            Valor("select count(*) from KRH_ESOCIAL_TARQUIVO_XML where BDCODIGO = ?", {Variant(wCodigos[i])})
                .AsInteger();
        EXPECT_EQ(wFica, wLinhas[i].Fica ? 1 : 0);
        EXPECT_EQ(wDocumento, wFica);
    }
    // These documents were never eSocial events; they must not reach the schema check.
    Executar("delete from KRH_ESOCIAL_TARQUIVO");
}

}  // namespace

// A generator whose event runs a follow-up that stores a row, and whose storing then fails:
// the follow-up went with the event's unit of work, and the counts say so.
class TevtSeguimentoPerdido : public TevtTesteTabelaCiclo {
public:
    using TevtTesteTabelaCiclo::TevtTesteTabelaCiclo;
    int QtdEventosVinculadosGravados() const override { return FSeguimentos; }
    void AfterGravaXMLBanco() override {
        TevtTesteTabelaCiclo::AfterGravaXMLBanco();
        ++FSeguimentos;
    }
    void AfterGravaXML() override { throw EDatabaseError("disco cheio"); }

private:
    int FSeguimentos = 0;
};

TEST_F(Gravacao, FalhaAoGravarNaoContaOEventoNemSeusSeguimentos) {
    EmpresaPadrao(1);
    TevtSeguimentoPerdido g(nullptr);
    g.SetCodigoEmpresa(1);
    g.SetDataEvento(Mes(202403));
    EXPECT_THROW(g.ExecuteTabela(false), std::exception);
    EXPECT_TRUE(Linhas(1, taesS1005TabEstab).empty());
    EXPECT_EQ(g.QtdEventosGravados(), 0);
    EXPECT_EQ(g.QtdEventosVinculadosGravados(), 1) << "the kind's own count";
    EXPECT_EQ(g.QtdVinculadosMantidos(), 0) << "what the run reports";
}
