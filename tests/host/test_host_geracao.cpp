// Generation options of one kind from the command line: a back-dated raise (S-2206 with
// --aumento --data-efeito) stores the contract change with its effect date, and a notice's
// cancellation (S-2250 with --cancelar) does to the stored notices what the generator does.
#include <string>

#include "BancoTeste.h"
#include "ConstrutoresEventos.h"
#include "DorvaTeste.h"
#include "ModuloEnlace/uZipBlob.h"
#include "QDRPackagesBase/uValidaEsquemaeSocial.h"
#include "QDRPackagesComponents/Uutilesocial.h"

namespace {

using HostAumento = HostDemo;

const int cS2206 = static_cast<int>(taesS2206AltContratual);

// The demo's raise of 2024-03-04 agreed back to 2024-02-26, stored again from the command
// line: with the options, the document carries the effect date; without them it does not.
TEST_F(HostAumento, AumentoRetroativoGravaS2206ComDataDeEfeito) {
    struct TCaso {
        const char* Id;
        const char* Opcoes;
        bool ComEfeito;
    } const cCasos[] = {
        {"aumento", " --aumento --data-efeito 2024-02-26", true},
        {"sem-aumento", "", false},
    };
    for (const TCaso& c : cCasos) {
        Executar(
            "delete from KRH_ESOCIAL_TARQUIVO_XML X where exists (select 1 from KRH_ESOCIAL_TARQUIVO A where "
            "A.BDCODEMP = X.BDCODEMP and A.BDCODIGO = X.BDCODIGO and A.BDCODTIPO = ?)",
            {Variant(cS2206)});
        Executar("delete from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ?", {Variant(cS2206)});
        const TSaidaDorva r =
            Dorva(std::string("esocial gerar --banco @B --evento S-2206 --empresa 1 --colaborador 1 --data-evento "
                              "2024-03-04 --nao") +
                  c.Opcoes);
        ASSERT_EQ(r.Codigo, 0) << c.Id << ": " << r.Texto;
        EXPECT_NE(r.Texto.find("Eventos gravados: 1"), std::string::npos) << c.Id << ": " << r.Texto;
        ASSERT_EQ(Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ?", {Variant(cS2206)}).AsInteger(),
                  1)
            << c.Id;
        const std::string wXml = UnZipBlob(
            Valor("select X.BDXML from KRH_ESOCIAL_TARQUIVO_XML X join KRH_ESOCIAL_TARQUIVO A on A.BDCODEMP = "
                  "X.BDCODEMP and A.BDCODIGO = X.BDCODIGO where A.BDCODTIPO = ?",
                  {Variant(cS2206)})
                .AsString());
        EXPECT_EQ(wXml.find("<dtEf>2024-02-26</dtEf>") != std::string::npos, c.ComEfeito) << c.Id << ": " << wXml;
        EXPECT_NE(wXml.find("<dtAlteracao>2024-03-04</dtAlteracao>"), std::string::npos) << c.Id << ": " << wXml;
        const TResultadoEsquemaeSocial wCheck = TValidadorEsquemaeSocial::Validar(wXml);
        EXPECT_TRUE(wCheck.Valido) << c.Id << ": " << wCheck.Texto();
    }
}

// A worker's notice of termination given before November 2019 and integrated in eSocial,
// with the rows of it the event file holds by status.
class HostCancelamento : public TesteComBanco {
protected:
    void SetUp() override {
        TesteComBanco::SetUp();
        Empresa(1).Criar();
        Faseamento(1).Criar();
        Colaborador(1, 10).Matricula("M10").Criar();
        Executar(
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDDIASTRABALHADOS, BDTIPOAVPREV, "
            "BDDATANOTIF) values (1, 10, '2019-10-31', 10, 1, '2019-10-01')");
        Executar(
            "insert into KRH_EMP_TCANCELAVPREV (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDDATACANCEL, BDOBSERVACAO, "
            "BDMOTCANCEL) values (1, 10, '2019-10-31', '2019-10-10', 'Reconsiderado', 0)");
        for (const int wStatus : {0, 1, 2}) FAvisos[wStatus] = Aviso(wStatus);
    }
    static int Aviso(int prStatus) {
        return EventoArquivo(1)
            .Tipo(taesS2250AvPrevio)
            .Colaborador(10)
            .Status(prStatus)
            .DataEvento(EncodeDate(2019, 10, 1))
            .Criar();
    }
    // Status of the notice row stored with prStatus; null once deleted.
    Variant Status(int prStatus) {
        return Valor("select BDSTATUS from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1 and BDCODIGO = ?",
                     {Variant(FAvisos[prStatus])});
    }
    TSaidaDorva Gerar(const std::string& prOpcoes) {
        TConexaoQDR::Fechar();
        const TSaidaDorva r = ExecutaDorva("esocial gerar --banco " + EntreAspas(Banco()) +
                                           " --evento S-2250 --empresa 1 --colaborador 10 --nao" + prOpcoes);
        TConexaoQDR::Abrir(Banco());
        return r;
    }
    int FAvisos[3] = {};
};

TEST_F(HostCancelamento, CancelarAplicaOCancelamentoAosAvisosGravados) {
    // The notice alone changes nothing.
    TSaidaDorva r = Gerar("");
    ASSERT_EQ(r.Codigo, 0) << r.Texto;
    for (const int wStatus : {0, 1, 2}) EXPECT_EQ(Status(wStatus).AsInteger(), wStatus) << r.Texto;
    // Its cancellation: the unsent row deleted, the sent one marked 5, the integrated one 7
    // with the cancellation's key; no row added.
    r = Gerar(" --cancelar");
    ASSERT_EQ(r.Codigo, 0) << r.Texto;
    EXPECT_NE(r.Texto.find("O S-2250 não tem documento nos leiautes em vigor"), std::string::npos) << r.Texto;
    EXPECT_TRUE(Status(0).IsNull()) << r.Texto;
    EXPECT_EQ(Status(1).AsInteger(), 5) << r.Texto;
    EXPECT_EQ(Status(2).AsInteger(), 7) << r.Texto;
    EXPECT_EQ(Valor("select BDCHAVEEVTORIGINAL from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1 and BDCODIGO = ?",
                    {Variant(FAvisos[2])})
                  .AsString(),
              "S2250_1_M10_01102019");
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_TARQUIVO").AsInteger(), 2);
}

}  // namespace
