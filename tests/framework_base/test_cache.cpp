// The per-run cache: reusable queries, company values, worker caches and the answers they keep.
#include <gtest/gtest.h>

#include "BaseFramework.h"
#include "FaseamentoTeste.h"
#include "GeradorBaseTeste.h"
#include "TerceiroTeste.h"
#include "TrabalhadorTeste.h"
#include "Udadoscacheeventosesocial.h"

class CacheTeste : public BaseFrameworkTeste {};

TEST_F(CacheTeste, CacheDoTrabalhadorPorEmpresaTrabalhadorETerceiro) {
    TCacheDadosEventos wCache(nullptr);
    TCacheColaboradores* a = wCache.getCacheColaborador(5, 12, 0);
    EXPECT_EQ(wCache.getCacheColaborador(5, 12, 0), a);
    TCacheColaboradores* b = wCache.getCacheColaborador(5, 13, 0);
    EXPECT_NE(b, a);
    EXPECT_EQ(wCache.getCacheColaborador(5, 12, 0), a);
    EXPECT_EQ(a->wEmpresa, 5);
    EXPECT_EQ(a->wCodigo, 12);
    EXPECT_FALSE(a->GetIsTerceiro());
    TCacheColaboradores* t = wCache.getCacheColaborador(5, 0, 44);
    EXPECT_EQ(t->wCodigoTerceiro, 44);
    EXPECT_TRUE(t->GetIsTerceiro());
}

TEST_F(CacheTeste, ConsultasReutilizaveisPorNomeSemDistinguirMaiusculas) {
    TCacheDadosEventos wCache(nullptr);
    TSQLMGR* q = wCache.getObjSqlMgr("TevtTabRubricaDorva", "getEventosVinc", "wPosteriores");
    EXPECT_EQ(wCache.getObjSqlMgr("TevtTabRubricaDorva", "getEventosVinc", "wPosteriores"), q);
    EXPECT_EQ(wCache.getObjSqlMgr("TEVTTABRUBRICADORVA", "GETEVENTOSVINC", "wposteriores"), q);
    EXPECT_NE(wCache.getObjSqlMgr("TevtTabRubricaDorva", "getEventosVinc", "wSearchPosterior"), q);
    q->CommandText("select 1 as UM from RDB$DATABASE", eaNone, false);
    EXPECT_EQ(wCache.getObjSqlMgr("TevtTabRubricaDorva", "getEventosVinc", "wPosteriores")->FN("UM").AsInteger(), 1);
}

TEST_F(CacheTeste, ValoresPorEmpresaEMes) {
    TCacheDadosEventos wCache(nullptr);
    EXPECT_EQ(wCache.getCacheEmpresas(1, 202401, ""), "");
    EXPECT_EQ(wCache.getCacheEmpresas(1, 202401, ""), "");
    EXPECT_EQ(wCache.getCacheEmpresas(1, 202401, "1, 2"), "1, 2");
    EXPECT_EQ(wCache.getCacheEmpresas(1, 202401, ""), "1, 2");
    EXPECT_EQ(wCache.getCacheEmpresas(1, 202402, ""), "");
    EXPECT_EQ(wCache.getCacheEmpresas(1, 202401, "1"), "1");
}

TEST_F(CacheTeste, SemVinculoPorCategoriaOuContratoEGuardadoPorMes) {
    Empresa(5).Criar();
    Colaborador(5, 12).Contrato(1).Criar();
    Trabalhador(5, 12).Categoria(101, 202001).Criar();
    Colaborador(5, 13).Criar();
    Trabalhador(5, 13).Categoria(101, 202001).Categoria(901, 202403).Criar();
    Colaborador(5, 14).Criar();  // no category row
    TCacheDadosEventos wCache(nullptr);
    EXPECT_TRUE(wCache.ColConNVinculado(5, 12, 202401, 0));   // further contract
    EXPECT_FALSE(wCache.ColConNVinculado(5, 13, 202401, 0));  // employee in January
    EXPECT_TRUE(wCache.ColConNVinculado(5, 13, 202403, 0));   // intern from March
    EXPECT_FALSE(wCache.ColConNVinculado(5, 14, 202401, 0));
    // Asked again for the same month: the kept answer, whatever the database says now.
    Executar("update KRH_EMP_TCOLCON set BDCONTRCOL = 0 where BDCODEMP = 5 and BDCODCOL = 12");
    EXPECT_TRUE(wCache.ColConNVinculado(5, 12, 202401, 0));
    EXPECT_FALSE(wCache.ColConNVinculado(5, 12, 202402, 0));
}

TEST_F(CacheTeste, TerceiroSemVinculoPelaCategoria) {
    Terceiro(44).Categoria(731, 202001).Criar();
    Terceiro(45).Categoria(701, 202001).Criar();
    TCacheDadosEventos wCache(nullptr);
    EXPECT_TRUE(wCache.ColConNVinculado(5, 0, 202401, 44));
    EXPECT_FALSE(wCache.ColConNVinculado(5, 0, 202401, 45));
    // The generator asks the cache under (company, 0, reference, third party).
    TevtBaseTeste g(nullptr, taesS2300TSVInicio);
    g.SetDadosCache(&wCache);
    g.SetCodigoEmpresa(5);
    g.SetCodigoTerceiro(44);
    g.SetDataEvento(EncodeDate(2024, 1, 10));
    EXPECT_TRUE(g.ColConNVinculado());
    EXPECT_TRUE(wCache.getCacheColaborador(5, 0, 44)->wColConNVinculado.count(202401));
}

TEST_F(CacheTeste, AdmissaoPreliminarDoTrabalhador) {
    Executar("insert into KRH_EMP_TCOL_ADMPREL (BDCODEMP, BDCODCOL, BDDATAADMPREL) values (5, 12, '03-01-2024')");
    TCacheDadosEventos wCache(nullptr);
    TSQLMGR* q = wCache.getDadosPremilinar(5, 12);
    ASSERT_FALSE(q->IsEmpty());
    EXPECT_EQ(q->FN("BDDATAADMPREL").AsDateTime(), EncodeDate(2024, 3, 1));
    EXPECT_EQ(wCache.getDadosPremilinar(5, 12), q);
    EXPECT_TRUE(wCache.getDadosPremilinar(5, 13)->IsEmpty());
}

TEST_F(CacheTeste, FaseamentoLidoUmaVezPorRodada) {
    Faseamento(5).Sst(0).Criar();
    TCacheDadosEventos wCache(nullptr);
    const TCacheDadosEventos::TFaseamento* f = wCache.Faseamento(5);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->InicioNaoPeriodicos);
    EXPECT_EQ(*f->InicioNaoPeriodicos, EncodeDate(2018, 3, 1));
    EXPECT_FALSE(f->InicioSST);  // null stays empty
    EXPECT_EQ(wCache.Faseamento(6), nullptr);
    // Within the run the row read stands; a new run reads the database again.
    Executar("update KRH_ESOCIAL_TFASEAMENTO set BDDATAININAOPERIOD = '07-01-2018' where BDCODEMP = 5");
    Faseamento(6).Criar();
    EXPECT_EQ(*wCache.Faseamento(5)->InicioNaoPeriodicos, EncodeDate(2018, 3, 1));
    EXPECT_EQ(wCache.Faseamento(6), nullptr);
    wCache.NovaRodada();
    EXPECT_EQ(*wCache.Faseamento(5)->InicioNaoPeriodicos, EncodeDate(2018, 7, 1));
    EXPECT_NE(wCache.Faseamento(6), nullptr);
}
