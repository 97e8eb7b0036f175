// The record-order cache of the service-taker allocation rows: reuse of stored and handed-out
// numbers, new numbers after the worker's highest, and dates within the month.
#include "BancoTeste.h"
#include "uListaEmpresaColaboradorPREPFN.h"

namespace {

class OrdemRegistro : public TesteComBanco {
protected:
    void Linha(int prCol, int prRefFN, int prCentro, int prTPCC, int prOrdem, int prRefEntrada,
               const std::string& prData) {
        Executar(
            "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODCENTRO, BDCODTPCC, BDORDEM, "
            "BDREFENTRADA, BDDATAENTRADA) values (1, ?, ?, ?, ?, ?, ?, ?)",
            {Variant(prCol), Variant(prRefFN), Variant(prCentro), Variant(prTPCC), Variant(prOrdem),
             Variant(prRefEntrada), Variant(prData)});
    }
    TListaEmpresaColaboradorPREPFN FCache{nullptr};
};

TEST_F(OrdemRegistro, TrabalhadorSemLinhas) {
    EXPECT_EQ(FCache.GetOrdemRegistro(1, 10, 202403, 5), 1);
    EXPECT_EQ(FCache.GetDataRegistro(1, 10, 1), "20240301");
    EXPECT_EQ(FCache.GetOrdemRegistro(1, 10, 202403, 7), 2);
    EXPECT_EQ(FCache.GetDataRegistro(1, 10, 2), "20240302");
    EXPECT_EQ(FCache.GetOrdemRegistro(1, 10, 202403, 5), 1);
    EXPECT_EQ(FCache.GetDataRegistro(1, 10, 1), "20240301");
}

TEST_F(OrdemRegistro, LinhasGravadas) {
    Linha(10, 202401, 1, 1, 12, 202401, "2024-01-15");
    Linha(10, 202403, 1, 5, 7, 202403, "2024-03-10");
    EXPECT_EQ(FCache.GetOrdemRegistro(1, 10, 202403, 5), 7);
    EXPECT_EQ(FCache.GetDataRegistro(1, 10, 7), "20240310");
    EXPECT_EQ(FCache.GetOrdemRegistro(1, 10, 202403, 8), 13);
    EXPECT_EQ(FCache.GetDataRegistro(1, 10, 13), "20240311");
}

// Moving to another worker and back before the rows are written never hands a number out twice.
TEST_F(OrdemRegistro, OutroTrabalhadorNaoRepeteNumeros) {
    EXPECT_EQ(FCache.GetOrdemRegistro(1, 10, 202403, 5), 1);
    EXPECT_EQ(FCache.GetOrdemRegistro(1, 20, 202403, 5), 1);
    EXPECT_EQ(FCache.GetOrdemRegistro(1, 10, 202403, 7), 2);
    EXPECT_EQ(FCache.GetOrdemRegistro(1, 10, 202403, 5), 1);
    // A new run reads the database again.
    FCache.Limpar();
    Linha(10, 202403, 1, 5, 1, 202403, "2024-03-01");
    EXPECT_EQ(FCache.GetOrdemRegistro(1, 10, 202403, 9), 2);
}

TEST_F(OrdemRegistro, OrdemDesconhecidaDaVazio) {
    EXPECT_EQ(FCache.GetDataRegistro(1, 10, 99), "");
}

// More new rows than the month has days: the date stays on the last day, never 2024-02-30.
TEST_F(OrdemRegistro, NuncaPassaDoFimDoMes) {
    for (int i = 1; i <= 31; ++i) FCache.GetOrdemRegistro(1, 10, 202402, i);
    EXPECT_EQ(FCache.GetDataRegistro(1, 10, 29), "20240229");
    EXPECT_EQ(FCache.GetDataRegistro(1, 10, 31), "20240229");
}

TEST_F(OrdemRegistro, ReferenciaInvalida) {
    EXPECT_THROW(FCache.GetOrdemRegistro(1, 10, 202413, 5), Exception);
}

}  // namespace
