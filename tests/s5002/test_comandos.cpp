// The S-5002 import's statements: their values go as parameters (the text, the same for every
// worker and month, is prepared once for the run), their literal form names them in the
// script and in messages, and a batch's return is read from the batch's own document unless
// it depends on a namespace declared outside it.
#include <gtest/gtest.h>

#include "BancoTeste.h"
#include "ColaboradorTeste.h"
#include "ConsultasTeste.h"
#include "EmpresaTeste.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uInconsistencias_QDR.h"
#include "RetornosTeste.h"
#include "TesteComContexto.h"
#include "uFormatos5002.h"
#include "uImportaFichaFinanceiraIRRF5002.h"

using namespace formatos5002;

namespace {

constexpr int cEmp = 10;
// Worker code -> CPF, and a dependant's CPF per worker.
const std::vector<std::pair<int, std::string>> cTrabalhadores = {
    {1, "12345678909"}, {2, "52998224725"}, {3, "11144477735"}, {4, "39053344705"}};
const std::vector<std::string> cDependentes = {"98765432100", "86288366757", "74852383058", "15350946056"};

struct TCasoLiteral {
    const char* Id;
    TSQL5002 Comando;
    const char* Esperado;
};

TEST(Comandos5002, LiteralEscreveOsValores) {
    const std::vector<TCasoLiteral> wCasos = {
        {"inteiro", "BDCODEMP = " + PInt(10), "BDCODEMP = 10"},
        {"texto com aspas", "BDNOME = " + PTexto("D'Ávila"), "BDNOME = 'D''Ávila'"},
        {"texto vazio", "BDNOME = " + PTexto(""), "BDNOME = ''"},
        {"moeda", "BDVALOR = " + PMoeda(Currency::FromString("1234.5")), "BDVALOR = '1234.5000'"},
        {"data", "BDDATA = " + PPrimeiroDia(202501), "BDDATA = '01.01.2025'"},
        {"data vazia", "BDDATA = " + PDataISO(""), "BDDATA = null"},
        {"nulo", "BDCOD = " + PNulo(), "BDCOD = null"},
        {"interrogação numa constante", "BDOBS = '?' and BDCOD = " + PInt(7), "BDOBS = '?' and BDCOD = 7"},
        {"vários", Upsert("T", {{"A", PInt(1)}, {"B", PTexto("x")}, {"C", "'TRUE'"}}, "A"),
         "update or insert into T (A, B, C) values (1, 'x', 'TRUE') matching (A)"},
    };
    for (const TCasoLiteral& c : wCasos) EXPECT_EQ(Literal(c.Comando), c.Esperado) << c.Id;
    // The text keeps the values out of it.
    const TSQL5002 w = Upsert("T", {{"A", PInt(1)}, {"B", PTexto("x")}}, "A");
    EXPECT_EQ(w.Texto, "update or insert into T (A, B) values (?, ?) matching (A)");
    EXPECT_EQ(w.Valores.size(), 2u);
}

class Comandos5002NoBanco : public TesteComContexto {
protected:
    void SetUp() override {
        TesteComContexto::SetUp();
        Empresa(cEmp).Criar();
        for (const auto& [wCod, wCpf] : cTrabalhadores)
            Colaborador(cEmp, wCod).Cpf(wCpf).Admissao(EncodeDate(2020, 1, 2)).Criar();
        Executar("insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDPAGEMP) values (?, 202401, 1)", {cEmp});
        Executar("insert into KRH_TTIPO_DEP_ESOCIAL (BDCODTIPODEP, BDCODESOCIAL, BDDESCRICAO) values (3, 3, 'Filho')");
        Executar("insert into TCONFIGDOWNLOAD (BDCODIGO, BDPLACONVSAU, BDCODEMPPLACONVSAU) values (1, 5, 'FALSE')");
    }

    static std::string Raiz() {
        return SemPontuacao(Valor("select BDCNPJEMP from TEMPRESAS where BDCODEMP = ?", {cEmp}).AsString())
            .substr(0, 8);
    }
    // Worker i's return of the month: totals, a dependant with its deduction, a health plan.
    static std::string RetornoCompleto(size_t i, const std::string& prPer) {
        const std::string& wDep = cDependentes[i];
        return Retorno(cTrabalhadores[i].second, prPer)
            .Empregador(Raiz())
            .Consolid({})
            .Dependente({wDep})
            .Deducao({"056107", 11, wDep, "189.59"})
            .Plano({"11222333000181", "123456", "250.00", {{wDep, "80.00"}}})
            .XML();
    }
    void Importar(const std::string& prTexto) {
        TImportaFichaFinanceiraIRRF5002 d(nullptr);
        d.Inconsistencia = &FAchados;
        FRespondedor->Responder(mrYes);
        d.ExecuteArquivos({{"lote.xml", prTexto}});
        FImportados = d.QtdImportados();
        FRecusados = d.QtdRecusados();
    }
    bool TemAchado(const std::string& prTrecho) const {
        for (int i = 0; i < FAchados.Count(); ++i)
            if (FAchados.Items(i)->FDescricao.find(prTrecho) != std::string::npos) return true;
        return false;
    }

    TInconsistencias_QDR FAchados{nullptr};
    int FImportados = 0, FRecusados = 0;
};

TEST_F(Comandos5002NoBanco, OutrosTrabalhadoresEMesesNaoPreparamNadaDeNovo) {
    Importar(LoteRetorno({RetornoCompleto(0, "2025-01"), RetornoCompleto(1, "2025-01")}));
    ASSERT_EQ(FImportados, 2);
    // Other workers, dependants and month: the same statements with other values.
    const TContadoresBanco wAntes = TConexaoQDR::Contadores();
    Importar(LoteRetorno({RetornoCompleto(2, "2025-02"), RetornoCompleto(3, "2025-02")}));
    const TContadoresBanco wDepois = TConexaoQDR::Contadores();
    ASSERT_EQ(FImportados, 2);
    EXPECT_EQ(wDepois.Preparos - wAntes.Preparos, 0u);
    EXPECT_EQ(wDepois.Imediatos - wAntes.Imediatos, 0u) << "no statement run as text";
    EXPECT_GT(wDepois.Comandos - wAntes.Comandos, 0u);
    // What the parameters carried was written.
    EXPECT_EQ(Linhas("select BDCODCOL, BDTIPOCALCFIR, BDREFIRFIR, BDBASEIRFIR, BDVALDEPFIR, BDCODTIPO from "
                     "KRHF_EMP_TFICHAIRRF where BDREFIRFIR = 202502 order by BDCODCOL, BDTIPOCALCFIR"),
              (std::vector<std::string>{"3|9000|202502|5000|189.59|260", "3|9100|202502|0|0|260",
                                        "4|9000|202502|5000|189.59|260", "4|9100|202502|0|0|260"}));
    EXPECT_EQ(
        Linhas("select BDCODCOL, BDCPFDPN from KRH_EMP_TDEP order by BDCODCOL"),
        (std::vector<std::string>{"1|987.654.321-00", "2|862.883.667-57", "3|748.523.830-58", "4|153.509.460-56"}));
}

struct TCasoPrefixo {
    const char* Id;
    const char* DeclaracaoNoLote;    // on the batch's root element
    const char* DeclaracaoNoEvento;  // on the return's eSocial element
    bool Importa;
};

TEST_F(Comandos5002NoBanco, RetornoQueDependeDeDeclaracaoDoLoteSeLeSozinho) {
    const std::vector<TCasoPrefixo> wCasos = {
        {"declarado no evento", "", " xmlns:x=\"urn:marca\"", true},
        {"declarado só no lote", " xmlns:x=\"urn:marca\"", "", false},
    };
    for (const TCasoPrefixo& c : wCasos) {
        FAchados.Clear();
        Executar("delete from KRHF_EMP_TFICHAIRRF");
        std::string wEvento = RetornoCompleto(0, "2025-03");
        wEvento.insert(wEvento.find('>', wEvento.find("<eSocial")), c.DeclaracaoNoEvento);
        wEvento.insert(wEvento.find("<evtIrrfBenef") + 13, " x:marca=\"1\"");
        std::string wLote = LoteRetorno({wEvento, RetornoCompleto(1, "2025-03")});
        wLote.insert(wLote.find('>'), c.DeclaracaoNoLote);
        Importar(wLote);
        EXPECT_EQ(FImportados, c.Importa ? 2 : 0) << c.Id;
        EXPECT_EQ(Linhas("select count(*) from KRHF_EMP_TFICHAIRRF").front(), c.Importa ? "4" : "0") << c.Id;
        // Alone, its text names a prefix it does not declare: as it always was, the batch is refused.
        EXPECT_EQ(TemAchado("prefixo de namespace é usado sem ter sido declarado"), !c.Importa) << c.Id;
    }
}

}  // namespace
