// The S-2220 of a worker's health certificate: the document against golden/ in both layouts, a
// second run that stores nothing, a company whose provider sends the event, and the values the
// certificate's rows decide (exam kind, result, exam elements left out).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConstrutoresTrabalhador.h"
#include "GoldenTrabalhadorTeste.h"
#include "QDRPackagesComponents/Uutilesocial.h"
#include "QDRPackagesComponents/uInconsistencias_QDR.h"
#include "SQLTeste.h"
#include "TesteComContexto.h"
#include "uevtMonitSaudTrabDorva.h"

namespace {

DORVA_TESTE_GOLDEN_TRABALHADOR(GoldenS2220Padrao, taesS2220Monit, &TMonitSaudTrabDorva::Criar);

void GerarS2220(int prChaveASO = 0, TDateTime prData = EncodeDate(2024, 3, 4),
                TInconsistencias_QDR* prLista = nullptr) {
    TComponent wDono(nullptr);
    TMonitSaudTrabDorva g(&wDono);
    g.SetCodigoEmpresa(1);
    g.SetCodigoColaborador(1);
    g.SetChaveASO(prChaveASO);
    g.SetDataEvento(prData);
    g.SetInconsistencia(prLista);
    g.ExecuteColCon_Terc(false);
}

class S2220 : public TesteComContexto {
protected:
    void Montar() {
        EmpresaAdmissaoTeste();
        AdmissaoTeste(1, 1).Criar();
        CasoGoldenTrabalhador(taesS2220Monit)->Montar();
    }
    int Eventos() {
        return Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ?",
                     {Variant(static_cast<int>(taesS2220Monit))})
            .AsInteger();
    }
};

TEST_F(S2220, SegundaExecucaoNaoGravaNada) {
    Montar();
    GerarS2220();
    ASSERT_EQ(Eventos(), 1);
    EXPECT_EQ(Valor("select BDGEROUEVT from KRH_EMP_TCOL_ASO where BDCODEMP = 1 and BDCODCOL = 1 and BDCODASO = 1")
                  .AsString(),
              "TRUE");
    GerarS2220();
    EXPECT_EQ(Eventos(), 1);
    // By its key the certificate goes again: the same document, nothing new stored.
    GerarS2220(1);
    EXPECT_EQ(Eventos(), 1);
}

TEST_F(S2220, EmpresaCujoPrestadorEnviaNaoGrava) {
    Montar();
    ExecutarSQL("update KRH_EMP_ESOCIAL_TCONFIGSST set BDENVIOS2220 = 2 where BDCODEMP = 1");
    GerarS2220();
    EXPECT_EQ(Eventos(), 0);
    EXPECT_EQ(Valor("select BDGEROUEVT from KRH_EMP_TCOL_ASO where BDCODEMP = 1 and BDCODCOL = 1 and BDCODASO = 1")
                  .AsString(),
              "FALSE");
}

// Before the company's SST start, or with none, nothing is stored and the run's list says why.
TEST_F(S2220, AsoForaDoInicioSSTNaoGravaEDizPorQue) {
    const struct {
        const char* Id;
        const char* Inicio;  // BDDATAINISST (null: none)
        const char* Texto;
    } cCasos[] = {
        {"antes-do-inicio", "2024-04-01",
         "a data do evento (04/03/2024) é anterior ao início dos eventos de SST da "
         "empresa (01/04/2024)"},
        {"sem-inicio", nullptr, "a empresa não tem a data de início dos eventos de SST"},
    };
    Montar();
    for (const auto& c : cCasos) {
        SCOPED_TRACE(c.Id);
        ExecutarSQL("update KRH_ESOCIAL_TFASEAMENTO set BDDATAINISST = ? where BDCODEMP = 1",
                    {c.Inicio ? Variant(std::string(c.Inicio)) : Variant::Null()});
        TInconsistencias_QDR wLista(nullptr);
        GerarS2220(0, EncodeDate(2024, 3, 4), &wLista);
        EXPECT_EQ(Eventos(), 0);
        ASSERT_EQ(wLista.Count(), 1);
        const std::string t = wLista.Items(0)->Caption();
        EXPECT_NE(t.find("o evento S-2220 não foi gerado porque " + std::string(c.Texto)), std::string::npos) << t;
    }
}

struct TCasoAso {
    const char* Nome;
    int TpAso, ResAso;
    const char* Esperado;  // a piece the document has
    const char* Ausente;   // a piece it has not ("" none)
};

void PrintTo(const TCasoAso& c, std::ostream* o) {
    *o << c.Nome;
}

class ValoresS2220 : public S2220, public testing::WithParamInterface<TCasoAso> {};

TEST_P(ValoresS2220, DocumentoTraz) {
    const TCasoAso& c = GetParam();
    Montar();
    ExecutarSQL("update KRH_EMP_TCOL_ASO set BDTPASO = ?, BDRESULTASO = ? where BDCODASO = 1",
                {Variant(c.TpAso), Variant(c.ResAso)});
    GerarS2220();
    const std::vector<std::string> d = DocumentosDoTipo(taesS2220Monit);
    if (!*c.Esperado) {
        EXPECT_TRUE(d.empty());
        return;
    }
    ASSERT_EQ(d.size(), 1u);
    EXPECT_NE(d[0].find(c.Esperado), std::string::npos) << d[0];
    if (*c.Ausente) {
        EXPECT_EQ(d[0].find(c.Ausente), std::string::npos) << d[0];
    }
    // The exam of blanks has no obsProc; the one of code 281 is sent as "0281".
    EXPECT_NE(d[0].find("<procRealizado>0281</procRealizado>"), std::string::npos) << d[0];
    EXPECT_EQ(d[0].find("<obsProc>  </obsProc>"), std::string::npos) << d[0];
}

// Kind 0 is sent as 10, which neither layout accepts: the document is refused, nothing stored.
INSTANTIATE_TEST_SUITE_P(Casos, ValoresS2220,
                         testing::Values(TCasoAso{"SemTipoRecusado", 0, 1, "", ""},
                                         TCasoAso{"Demissional", 6, 1, "<tpExameOcup>9</tpExameOcup>", ""},
                                         TCasoAso{"Inapto", 2, 2, "<resAso>2</resAso>", ""},
                                         TCasoAso{"Monitoracao", 4, 0, "<tpExameOcup>3</tpExameOcup>", "<resAso>"}),
                         [](const testing::TestParamInfo<TCasoAso>& i) { return std::string(i.param.Nome); });

}  // namespace
