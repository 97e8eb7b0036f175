// The activity at a service taker that makes it a tax unit of the month, from the sources
// other than allocations and casual work: services of other providers, event rows and
// process items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LotacaoTeste.h"

namespace {

class FontesTomadorLotacao : public TesteLotacao {
protected:
    // Company 45 and its service taker 7 of centre 2 (another company's CNPJ, type 3).
    void Cenario() {
        EmpresaLotacao(45);
        Executar("insert into CENTROS_TPCC (BDCODCENTRO, BDNOMCENTRO, BDTIPO) values (2, 'Plano', 1)");
        Executar(
            "insert into KRH_BASE_TCUSTOM (BDCODCENTRO, BDCODTPCC, BDNOMTPCC, BDCNPJTOM, BDCODLOT) "
            "values (2, 7, 'Tomador', '11.222.333/0001-81', 3)");
    }
    // The S-1020 rows stored for service taker 7 by a run of the service taker for 202403.
    int UnidadesDoTomador() {
        TevtTabLotacaoDorva g(nullptr);
        g.SetCodigoEmpresa(45);
        g.SetCodCentroCusto(2);
        g.SetCodTpcc(7);
        g.SetDataEvento(Mes(202403));
        g.ExecuteTabela(false);
        return Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = 4 and BDCODTPCC = 7").AsInteger();
    }
};

const char* const cServico =
    "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDREFSERV, BDCODCENTRO, BDCODTPCC) "
    "values (45, 5, 1, ?, 2, 7)";
const char* const cCadastroPrestador =
    "insert into KRHF_BASE_TTERC_FGTSGPS (BDCODTER, BDREFTERC, BDCATEGORIAESOCIAL) values (5, ?, 701)";
const char* const cEvento =
    "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODTIPO, BDCHAVE, BDCODCOL, BDSTATUS, BDREFARQ, "
    "BDCODCENTRO, BDCODTPCC) values (900, ?, 11, 'S1200_45_1', 1, 2, ?, 2, 7)";
const char* const cItemProcesso =
    "insert into TPROCESSO_JUDADM_ITEM (BDCODEMP, BDCODPROCESSO, BDCODITEMPROC, BDCODEVT, BDDTPROCESSO, "
    "BDCODCENTRO, BDCODTPCC) values (?, 1, 1, ?, cast(? as date), 2, 7)";

TEST_F(FontesTomadorLotacao, AtividadeDoMesPorFonte) {
    struct TComando {
        const char* Sql;
        std::vector<Variant> Valores;
    };
    struct TCaso {
        const char* Id;
        std::vector<TComando> Comandos;
        bool Selecionado;
    };
    const TCaso wCasos[] = {
        {"servico-com-prestador-cadastrado", {{cServico, {202403}}, {cCadastroPrestador, {202001}}}, true},
        {"servico-com-prestador-de-dois-cadastros",
         {{cServico, {202403}}, {cCadastroPrestador, {202001}}, {cCadastroPrestador, {202501}}},
         true},
        // the provider's only registration starts after the month: its first row still counts
        {"servico-com-cadastro-posterior", {{cServico, {202403}}, {cCadastroPrestador, {202501}}}, true},
        {"servico-sem-cadastro-do-prestador", {{cServico, {202403}}}, false},
        {"servico-de-outro-mes", {{cServico, {202402}}, {cCadastroPrestador, {202001}}}, false},
        {"servico-antes-das-tabelas", {{cServico, {201706}}, {cCadastroPrestador, {201701}}}, false},
        {"evento-no-mes", {{cEvento, {45, 202403}}}, true},
        {"evento-de-outro-mes", {{cEvento, {45, 202402}}}, false},
        {"evento-de-outra-empresa", {{cEvento, {46, 202403}}}, false},
        {"processo-do-s1020-no-mes", {{cItemProcesso, {45, 3, "2024-03-10"}}}, true},
        {"processo-do-s1020-de-outro-mes", {{cItemProcesso, {45, 3, "2024-02-10"}}}, false},
        {"processo-de-outro-evento", {{cItemProcesso, {45, 1, "2024-03-10"}}}, false},
    };
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        for (const char* t : {"KRH_ESOCIAL_TARQUIVO_XML", "KRH_ESOCIAL_TARQUIVO", "KRH_BASE_TSERVTERC",
                              "KRHF_BASE_TTERC_FGTSGPS", "TPROCESSO_JUDADM_ITEM", "KRH_BASE_TCUSTOM", "CENTROS_TPCC",
                              "KRHF_BASE_TEMPGPS", "KRHF_BASE_TEMPESOCIAL", "KRH_BASE_TFPAS_TERCEIROS",
                              "KRH_BASE_TTERCEIROS", "KRH_ESOCIAL_TFASEAMENTO", "TEMPRESAS_REF", "TEMPRESAS"})
            Executar(std::string("delete from ") + t);
        Cenario();
        for (const TComando& k : c.Comandos) Executar(k.Sql, k.Valores);
        EXPECT_EQ(UnidadesDoTomador(), c.Selecionado ? 1 : 0);
    }
}

}  // namespace
