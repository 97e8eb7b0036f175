// The test-support library: document check digits, row builders and per-test databases.
#include <filesystem>
#include <set>

#include "BancoTeste.h"

namespace {

TEST(DocumentosTeste, DigitosVerificadores) {
    struct TCaso {
        const char* Id;
        const char* Numero;
        bool Cnpj;
        bool Valido;
    };
    const TCaso cCasos[] = {
        {"cnpj_pontuado", "11.222.333/0001-81", true, true},
        {"cnpj_digitos", "11222333000181", true, true},
        {"cnpj_filial", "11.222.333/0002-62", true, true},
        {"cnpj_digito_errado", "11.222.333/0001-82", true, false},
        {"cnpj_repetido", "00.000.000/0000-00", true, false},
        {"cnpj_curto", "1122233300018", true, false},
        {"cpf_pontuado", "529.982.247-25", false, true},
        {"cpf_digito_zero", "123.456.789-09", false, true},
        {"cpf_digito_errado", "529.982.247-24", false, false},
        {"cpf_repetido", "111.111.111-11", false, false},
    };
    for (const TCaso& c : cCasos) EXPECT_EQ(c.Cnpj ? CnpjConfere(c.Numero) : CpfConfere(c.Numero), c.Valido) << c.Id;
}

TEST(DocumentosTeste, NumerosGeradosSaoValidosEDistintos) {
    std::set<std::string> wCnpjs, wCpfs;
    for (int i = 0; i < 500; ++i) {
        const std::string wCnpj = CnpjValido(i);
        const std::string wCpf = CpfValido(i);
        ASSERT_TRUE(CnpjConfere(wCnpj)) << wCnpj;
        ASSERT_TRUE(CpfConfere(wCpf)) << wCpf;
        wCnpjs.insert(SoDigitos(wCnpj));
        wCpfs.insert(SoDigitos(wCpf));
    }
    EXPECT_EQ(wCnpjs.size(), 500u);
    EXPECT_EQ(wCpfs.size(), 500u);
    EXPECT_EQ(CnpjValido(7, 1, false).size(), 14u);
    EXPECT_EQ(CnpjValido(7).substr(0, 10), CnpjValido(7, 3).substr(0, 10));  // same root, other branch
}

class Construtores : public TesteComBanco {};

TEST_F(Construtores, EmpresaPadraoTemCnpjValidoEEstaNoESocial) {
    EXPECT_EQ(Empresa(5).Criar(), 5);
    auto q = Consulta("select * from VW_TEMPRESAS_REF where BDCODEMP = 5", {}, 202401);
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_TRUE(CnpjConfere(q->FN("BDCNPJEMP").AsString())) << q->FN("BDCNPJEMP").AsString();
    EXPECT_EQ(q->FN("BDNOMEMP").AsString(), "EMPRESA 5 LTDA");
    EXPECT_EQ(q->FN("BDCODNATJUR").AsInteger(), 2062);
    EXPECT_EQ(q->FN("BDSITUACAOESOCIAL").AsInteger(), 1);
    EXPECT_TRUE(q->FN("BDEXPINIESOCIAL").AsBoolean());
    EXPECT_EQ(q->FN("BDCODMATRIZ").AsInteger(), 0);
}

TEST_F(Construtores, EmpresaComOQueOTesteDiz) {
    Empresa(1).Criar();
    Empresa(2).Matriz(1).Nome("FILIAL D'ÁVILA").NatJur(2135).SituacaoESocial(0).ExportacaoInicial(false).Criar();
    Empresa(3).Cnpj("12.345.678/000").DocAuxiliar("123.456.789-09").TipoCaepf(4).Criar();
    auto q = Consulta("select * from VW_TEMPRESAS_REF where BDCODEMP = 2");
    EXPECT_EQ(q->FN("BDNOMEMP").AsString(), "FILIAL D'ÁVILA");  // quoted, not cut at the apostrophe
    EXPECT_EQ(q->FN("BDCODNATJUR").AsInteger(), 2135);
    EXPECT_EQ(q->FN("BDCODMATRIZ").AsInteger(), 1);
    EXPECT_EQ(q->FN("BDSITUACAOESOCIAL").AsInteger(), 0);
    EXPECT_FALSE(q->FN("BDEXPINIESOCIAL").AsBoolean());
    // A branch's default CNPJ has its head office's root.
    const std::string wMatriz = Valor("select BDCNPJEMP from TEMPRESAS where BDCODEMP = 1").AsString();
    const std::string wFilial = q->FN("BDCNPJEMP").AsString();
    EXPECT_TRUE(CnpjConfere(wFilial));
    EXPECT_EQ(wFilial.substr(0, 10), wMatriz.substr(0, 10));
    EXPECT_NE(wFilial, wMatriz);
    auto q3 = Consulta("select BDCNPJEMP, BDDOCAUXILIAR, BDTIPOCAEPF from TEMPRESAS where BDCODEMP = 3");
    EXPECT_EQ(q3->FN("BDCNPJEMP").AsString(), "12.345.678/000");
    EXPECT_EQ(q3->FN("BDDOCAUXILIAR").AsString(), "123.456.789-09");
    EXPECT_EQ(q3->FN("BDTIPOCAEPF").AsInteger(), 4);
}

TEST_F(Construtores, FaseamentoDerivaOsMesesDasDatas) {
    Faseamento(1).Criar();
    Faseamento(2).Tabelas(EncodeDate(2019, 1, 10)).Sst(0).Opcao(2).Grupo(3).RefDctfWeb(202110).Criar();
    auto q = Consulta("select * from KRH_ESOCIAL_TFASEAMENTO where BDCODEMP = 1");
    EXPECT_EQ(q->FN("BDDATAINITABELA").AsDateTime(), EncodeDate(2018, 1, 1));
    EXPECT_EQ(q->FN("BDREFINITABELA").AsInteger(), 201801);
    EXPECT_EQ(q->FN("BDREFININAOPERIOD").AsInteger(), 201803);
    EXPECT_EQ(q->FN("BDREFINIPERIOD").AsInteger(), 201805);
    EXPECT_EQ(q->FN("BDDATAINISST").AsDateTime(), EncodeDate(2021, 10, 13));
    EXPECT_EQ(q->FN("BDDATAINIRT").AsDateTime(), EncodeDate(2023, 1, 1));
    EXPECT_TRUE(q->FN("BDDATAETOXIC").IsNull());
    EXPECT_EQ(q->FN("BDOPCAOESOCIAL").AsInteger(), 1);
    EXPECT_EQ(q->FN("BDGRUPO").AsInteger(), 2);
    auto q2 = Consulta("select * from KRH_ESOCIAL_TFASEAMENTO where BDCODEMP = 2");
    EXPECT_EQ(q2->FN("BDREFINITABELA").AsInteger(), 201901);
    EXPECT_TRUE(q2->FN("BDDATAINISST").IsNull());
    EXPECT_TRUE(q2->FN("BDREFINISST").IsNull());
    EXPECT_EQ(q2->FN("BDREFINIDCTFWEB").AsInteger(), 202110);
    EXPECT_EQ(q2->FN("BDOPCAOESOCIAL").AsInteger(), 2);
    EXPECT_EQ(q2->FN("BDGRUPO").AsInteger(), 3);
}

TEST_F(Construtores, ColaboradorERubrica) {
    Empresa(1).Criar();
    Colaborador(1, 10).Criar();
    Colaborador(1, 11)
        .Cpf(Colaborador(1, 10).GetCpf())
        .Contrato(1)
        .Matricula("X11")
        .Admissao(EncodeDate(2023, 7, 1))
        .Criar();
    auto q = Consulta("select * from KRH_EMP_TCOLCON where BDCODEMP = 1 order by BDCODCOL");
    ASSERT_EQ(q->RecordCount(), 2);
    const std::string wCpf = q->FN("BDCPFCOL").AsString();
    EXPECT_TRUE(CpfConfere(wCpf)) << wCpf;
    EXPECT_EQ(q->FN("BDMATRICULA").AsString(), "1-10");
    EXPECT_EQ(q->FN("BDDATAADMCOL").AsDateTime(), EncodeDate(2020, 1, 2));
    EXPECT_EQ(q->FN("BDCONTRCOL").AsInteger(), 0);
    q->Next();
    EXPECT_EQ(q->FN("BDCPFCOL").AsString(), wCpf);
    EXPECT_EQ(q->FN("BDCONTRCOL").AsInteger(), 1);
    EXPECT_EQ(q->FN("BDMATRICULA").AsString(), "X11");
    EXPECT_EQ(q->FN("BDDATAADMCOL").AsDateTime(), EncodeDate(2023, 7, 1));

    Rubrica(100).Criar();
    Rubrica(200).Descricao("HORAS EXTRAS").Classe("1.002.003.004").Inativa(true).Criar();
    EXPECT_EQ(Valor("select BDINATIVAVER from KRH_BASE_TVERBAS where BDCODVER = 100").AsString(), "FALSE");
    auto r = Consulta("select * from KRH_BASE_TVERBAS where BDCODVER = 200");
    EXPECT_EQ(r->FN("BDDESCVER").AsString(), "HORAS EXTRAS");
    EXPECT_EQ(r->FN("BDCLAVER").AsString(), "1.002.003.004");
    EXPECT_TRUE(r->FN("BDINATIVAVER").AsBoolean());
}

// Two tests that write the same key each see a database of their own: whichever runs
// second would meet the other's row if they shared one.
class BancoIndependente : public TesteComBanco {
protected:
    void CriaAEmpresaDeTeste() {
        EXPECT_FALSE(FUltimoBanco == Banco());
        if (!FUltimoBanco.empty()) {
            EXPECT_FALSE(std::filesystem::exists(FUltimoBanco)) << FUltimoBanco;
        }
        FUltimoBanco = Banco();
        EXPECT_EQ(Valor("select count(*) from TEMPRESAS").AsInteger(), 0);
        Empresa(77).Criar();
        EXPECT_EQ(Valor("select count(*) from TEMPRESAS").AsInteger(), 1);
    }
    static inline std::string FUltimoBanco;
};

TEST_F(BancoIndependente, Primeiro) {
    CriaAEmpresaDeTeste();
}
TEST_F(BancoIndependente, Segundo) {
    CriaAEmpresaDeTeste();
}

}  // namespace
