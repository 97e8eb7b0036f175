// A scratch database of the data-access tests: created once per binary in a temp folder
// with the few tables these tests use (and the system's lock table), and removed at the end.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uEsquemaBanco.h"

// Gives the data-access tests one Firebird database that a suite shares, and empties its tables
// between tests. Suite set-up creates the file, opens it through TConexaoQDR and builds the
// schema. SetUp then deletes the rows of the three tables before each test, but it leaves
// GEN_TESTE and the lock table as the last test left them.
class BancoDAO : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // mkdtemp writes the final name over the X's, so this must be a writable array.
        char wModelo[] = "/tmp/dorva-dao-XXXXXX";
        FPasta = mkdtemp(wModelo);
        FArquivo = FPasta + "/dao.fdb";
        TConexaoQDR::CriarBanco(FArquivo);
        TConexaoQDR::Abrir(FArquivo);
        // Run in order: VW_TREF needs TREF to exist. With BDREFEMP 202401 and 202403 and W_ANOMES
        // at 202402, the view gives the 202401 row; with W_ANOMES unset it gives none.
        const char* cDDL[] = {
            "create table TPESSOA (BDCODIGO integer not null primary key, BDNOME varchar(60), BDSALARIO numeric(15,4), "
            "BDNASC date, BDHORA timestamp, BDATIVO varchar(5), BDFLAG boolean, BDTAXA double precision, "
            "BDMEMO blob sub_type 1, BDBIN blob sub_type 0, BDSIGLA char(4))",
            "create table TREF (BDCODEMP integer not null, BDREFEMP integer not null, BDSIT varchar(10), "
            "primary key (BDCODEMP, BDREFEMP))",
            "create view VW_TREF as select r.* from TREF r where r.BDREFEMP = (select max(x.BDREFEMP) from TREF x "
            "where x.BDCODEMP = r.BDCODEMP and x.BDREFEMP <= cast(rdb$get_context('USER_SESSION', 'W_ANOMES') as "
            "integer))",
            "create generator GEN_TESTE",
            "create table TLOG (BDLINHA varchar(100))",
        };
        TSQLMGR* q = TSQLMGR::CreateMgr(nullptr);
        for (const char* c : cDDL) q->CommandText(c, eaExecute);
        // N = 3 yields (2, 'v1'), (4, 'v2'), (6, 'v3'); zero or null yields no row.
        q->CommandText(
            "create procedure SP_DOBRO (N integer) returns (VALOR integer, TEXTO varchar(20)) as "
            "declare i integer = 0; begin while (i < N) do begin i = i + 1; VALOR = i * 2; TEXTO = 'v' || i; suspend; "
            "end end",
            eaExecute);
        delete q;
        const std::string wTravas = std::string(DORVA_BANCO_DIR) + "/24_travas.sql";
        TEsquemaBanco::ExecutarScript(LerArquivoTexto(wTravas), wTravas);
    }
    static void TearDownTestSuite() {
        // Closed first, so the database is not in use when its folder goes.
        TConexaoQDR::Fechar();
        std::error_code ec;
        std::filesystem::remove_all(FPasta, ec);
    }
    void SetUp() override {
        TSQLMGR* q = TSQLMGR::CreateMgr(nullptr);
        q->CommandText("delete from TPESSOA", eaExecute);
        q->CommandText("delete from TREF", eaExecute);
        q->CommandText("delete from TLOG", eaExecute);
        delete q;
    }
    static inline std::string FPasta;
    static inline std::string FArquivo;
};
