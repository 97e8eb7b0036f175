// The admission run over every company of the month, as the generation screen starts a
// worker kind without a company: the workers of each company get their S-2200, once, and a
// run without the month is refused before anything is read.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "ConstrutoresTrabalhador.h"
#include "EmpresaTeste.h"
#include "FaseamentoTeste.h"
#include "ModuloEnlace/uZipBlob.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "TesteComContexto.h"
#include "uGeracaoeSocial.h"
#include "uTabelaEventoseSocial.h"
#include "uevtAdmissaoDorva.h"

namespace {

// The workers whose S-2200 is stored, by company.
std::map<int, std::vector<int>> Admissoes() {
    TSQLMGRPool q;
    q->CommandText(
        "select BDCODEMP, BDCODCOL from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = 24 order by BDCODEMP, BDCODCOL", eaNone);
    std::map<int, std::vector<int>> w;
    for (q->First(); !q->Eof(); q->Next()) w[q->FN("BDCODEMP").AsInteger()].push_back(q->FN("BDCODCOL").AsInteger());
    return w;
}

std::string Mensagens(const TResultadoGeracaoeSocial& r) {
    std::string w = r.Falha;
    for (const std::string& m : r.Mensagens) w += "\n" + m;
    return w;
}

class S2200TodasEmpresas : public TesteComContexto {
protected:
    void SetUp() override {
        TesteComContexto::SetUp();
        // Each company its own employer, so that a document built with another company's
        // employer row shows.
        const char* const cCnpjs[] = {"11.222.333/0001-81", "33.000.167/0001-01", "61.198.164/0001-60"};
        for (const int e : {1, 2, 3}) {
            Empresa(e).Referencia(201801).Cnpj(cCnpjs[e - 1]).Criar();
            Faseamento(e).Criar();
        }
        // A company whose first month comes after the run's: not of the month, not run.
        Empresa(4).Referencia(202501).Criar();
        Faseamento(4).Criar();
        TabelasAdmissaoTeste();
    }
    static TParametrosGeracaoeSocial Parametros() {
        TParametrosGeracaoeSocial p;
        p.Tipo = taesS2200Admissao;
        p.Referencia = 202402;
        return p;
    }
    TTabelaEventoseSocial::TRegistroTemporario FRegistro{taesS2200Admissao, &TevtAdmissaoDorva::Criar};
};

TEST_F(S2200TodasEmpresas, CadaEmpresaRecebeAsAdmissoesDosSeusTrabalhadores) {
    AdmissaoTeste(1, 1).Criar();
    AdmissaoTeste(1, 2).Nome("JOSÉ D'ÁVILA").Criar();
    // Company 2's worker 1 is another person than company 1's (same code, another employer).
    AdmissaoTeste(2, 1).Nome("ANA CONCEIÇÃO").Matricula("E2-1").Criar();
    AdmissaoTeste(4, 1).Nome("FORA DO MES").Criar();
    // Company 3 has no worker: its run selects nothing and the next company still runs.

    const TResultadoGeracaoeSocial r = TGeracaoeSocial::Executar(Parametros());
    ASSERT_TRUE(r.Concluida) << Mensagens(r);
    EXPECT_EQ(r.EmpresasIgnoradas, 0);
    const std::map<int, std::vector<int>> wEsperado = {{1, {1, 2}}, {2, {1}}};
    EXPECT_EQ(Admissoes(), wEsperado) << Mensagens(r);
    EXPECT_EQ(r.EventosGravados, 3) << Mensagens(r);
    EXPECT_EQ(ContextoHost().WP_EMPRESA, 0) << "the run over every company leaves none current";
    // Every admission names its own company as the employer (CNPJ root).
    {
        TSQLMGRPool q;
        q->CommandText(
            "select A.BDCODEMP, X.BDXML from KRH_ESOCIAL_TARQUIVO A join KRH_ESOCIAL_TARQUIVO_XML X on X.BDCODEMP = "
            "A.BDCODEMP and X.BDCODIGO = A.BDCODIGO where A.BDCODTIPO = 24",
            eaNone);
        const std::map<int, std::string> cRaizes = {{1, "11222333"}, {2, "33000167"}};
        int wDocumentos = 0;
        for (q->First(); !q->Eof(); q->Next(), ++wDocumentos) {
            const std::string wXML = UnZipBlob(q->FN("BDXML").AsString());
            const int wEmpresa = q->FN("BDCODEMP").AsInteger();
            EXPECT_NE(wXML.find("<ideEmpregador><tpInsc>1</tpInsc><nrInsc>" + cRaizes.at(wEmpresa) + "</nrInsc>"),
                      std::string::npos)
                << "empresa " << wEmpresa << ": " << wXML.substr(0, 400);
        }
        EXPECT_EQ(wDocumentos, 3);
    }

    // Nothing changed: the second run over every company stores nothing.
    const TResultadoGeracaoeSocial r2 = TGeracaoeSocial::Executar(Parametros());
    ASSERT_TRUE(r2.Concluida) << Mensagens(r2);
    EXPECT_EQ(r2.EventosGravados, 0) << Mensagens(r2);
    EXPECT_EQ(Admissoes(), wEsperado);
}

TEST_F(S2200TodasEmpresas, SemReferenciaNaoRoda) {
    AdmissaoTeste(1, 1).Criar();
    TParametrosGeracaoeSocial p = Parametros();
    p.Referencia = 0;
    EXPECT_THROW(TGeracaoeSocial::Executar(p), Exception);
    EXPECT_TRUE(Admissoes().empty());
}

}  // namespace
