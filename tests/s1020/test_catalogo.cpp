// The S-1020 rules in the audit catalogue: every rule of the tax-unit auditor has its row, screen
// and a field of its own, and the rules run on tax units with several faults at once store each
// finding with the catalogue's texts, none overwriting another.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "EmpresaTeste.h"
#include "FaseamentoTeste.h"
#include "LotacaoTeste.h"
#include "QDRPackagesComponents/Uobjectdao.h"
#include "uKRH_ESOCIAL_INCONFORMIDADESDBMGR.h"
#include "uaudTabLotacaoDorva.h"

namespace {

using TRegra = std::unique_ptr<TInconformidade> (TaudTabLotacaoDorva::*)();

struct TRegraCatalogo {
    int Numero;
    const char* Nome;
    TRegra Funcao;
    int Tela;  // service takers of the cost-centre plans (1022) or the company (1001)
};

// Every rule of the auditor, as its source numbers and names them.
const std::vector<TRegraCatalogo>& Regras() {
    using A = TaudTabLotacaoDorva;
    static const std::vector<TRegraCatalogo> w = {
        {70, "Get_Inc_aud_Valida_CNPJCont1Tom", &A::Get_Inc_aud_Valida_CNPJCont1Tom, 1022},
        {72, "Get_Inc_aud_Valida_CNPJCont2Tom", &A::Get_Inc_aud_Valida_CNPJCont2Tom, 1022},
        {67, "Get_Inc_aud_Valida_CNPJContIncTom", &A::Get_Inc_aud_Valida_CNPJContIncTom, 1022},
        {68, "Get_Inc_aud_Valida_CNPJPropTom", &A::Get_Inc_aud_Valida_CNPJPropTom, 1022},
        {69, "Get_Inc_aud_Valida_CNPJProp1Tom", &A::Get_Inc_aud_Valida_CNPJProp1Tom, 1022},
        {71, "Get_Inc_aud_Valida_CNPJProp2Tom", &A::Get_Inc_aud_Valida_CNPJProp2Tom, 1022},
        {73, "Get_Inc_aud_Valida_CNPJCont3Tom", &A::Get_Inc_aud_Valida_CNPJCont3Tom, 1022},
        {74, "Get_Inc_aud_Valida_CNPJCont4Tom", &A::Get_Inc_aud_Valida_CNPJCont4Tom, 1022},
        {75, "Get_Inc_aud_Valida_CNPJCont5Tom", &A::Get_Inc_aud_Valida_CNPJCont5Tom, 1022},
        {76, "Get_Inc_aud_Valida_CNPJCont6Tom", &A::Get_Inc_aud_Valida_CNPJCont6Tom, 1022},
        {64, "Get_Inc_aud_Valida_FPASEmpresaInvalido", &A::Get_Inc_aud_Valida_FPASEmpresaInvalido, 1001},
        {62, "Get_Inc_aud_Valida_FPASEmpresaEmBranco", &A::Get_Inc_aud_Valida_FPASEmpresaEmBranco, 1001},
        {78, "Get_Inc_aud_Valida_FPASTom", &A::Get_Inc_aud_Valida_FPASTom, 1022},
        {63, "Get_Inc_aud_Valida_TerceirosEmpresa", &A::Get_Inc_aud_Valida_TerceirosEmpresa, 1001},
        {77, "Get_Inc_aud_Valida_TercTom", &A::Get_Inc_aud_Valida_TercTom, 1022},
        {66, "Get_Inc_aud_Valida_TipoLotacaoTom", &A::Get_Inc_aud_Valida_TipoLotacaoTom, 1022},
    };
    return w;
}

class CatalogoS1020 : public TesteLotacao {};

TEST_F(CatalogoS1020, CadaRegraTemLinhaTelaECampoProprio) {
    std::set<std::pair<int, int>> wCampos;
    for (const TRegraCatalogo& r : Regras()) {
        SCOPED_TRACE(r.Numero);
        auto q = Consulta(
            "select A.BDEVENTO, A.BDCAMPO, A.BDTIPO, A.BDTITULO, A.BDDESCRICAO, A.BDACAO, A.BDCODTELA, A.BDCODCAMPO, "
            "B.BDCLASSETELA, C.BDCAMPO as BDNOMECAMPO from KAUD_INTRANET_INCONFORMIDADE A "
            "left join KAUD_ESOCIAL_TTELAS B on B.BDTELA = A.BDCODTELA "
            "left join KAUD_ESOCIAL_TCAMPOS C on C.BDTELA = A.BDCODTELA and C.BDCODCAMPO = A.BDCODCAMPO "
            "where A.BDCODINCONFINTER = ?",
            {Variant(r.Numero)});
        ASSERT_FALSE(q->IsEmpty());
        EXPECT_EQ(q->FN("BDEVENTO").AsInteger(), static_cast<int>(taesS1020TabLotacao));
        EXPECT_EQ(q->FN("BDCAMPO").AsString(), r.Nome);
        const int wTipo = q->FN("BDTIPO").AsInteger();
        EXPECT_TRUE(wTipo == TInconformidade::cErro || wTipo == TInconformidade::cAtencao) << wTipo;
        EXPECT_FALSE(q->FN("BDTITULO").AsString().empty());
        EXPECT_FALSE(q->FN("BDDESCRICAO").AsString().empty());
        EXPECT_FALSE(q->FN("BDACAO").AsString().empty());
        EXPECT_EQ(q->FN("BDCODTELA").AsInteger(), r.Tela);
        EXPECT_FALSE(q->FN("BDCLASSETELA").AsString().empty()) << "the rule's screen is missing";
        EXPECT_FALSE(q->FN("BDNOMECAMPO").AsString().empty()) << "the rule's field is not on its screen";
        EXPECT_TRUE(wCampos.insert({r.Tela, q->FN("BDCODCAMPO").AsInteger()}).second)
            << "field shared with another rule";
    }
}

// Tax units breaking several rules each, audited as the registration screen does on saving:
// every rule runs, its deletion and the findings go into one script, and the script runs.
class AchadosS1020 : public TesteLotacao {
protected:
    struct TUnidade {
        int Empresa;
        int Centro, Tomador;  // 0, 0: the company's own unit
        const char* Tipo;
        const char* Contratante;
        const char* Proprietario;
        int Fpas;
        const char* CodTercs;
        int FpasEmpresa, FpasTercEmpresa, TercEmpresa;
    };
    static constexpr const char* cCnpj = "12.345.678/0001-95";
    static constexpr const char* cDigitos = "12345678000195";

    void Auditar(const TUnidade& u) {
        if (Valor("select count(*) from TEMPRESAS where BDCODEMP = ?", {Variant(u.Empresa)}).AsInteger() == 0) {
            Empresa(u.Empresa).Cnpj(cCnpj).Criar();
            Faseamento(u.Empresa).Criar();
        }
        TevtTabLotacaoDorva g(nullptr);
        g.SetCodigoEmpresa(u.Empresa);
        g.SetDataEvento(Mes(202403));
        g.SetSQLEmpregador();
        g.SetCodCentroCusto(u.Centro);
        g.SetCodTpcc(u.Tomador);
        g.Set_TipoLotacao(u.Tipo);
        g.Set_CNPJCont(u.Contratante);
        g.Set_CNPJProp(u.Proprietario);
        g.Set_CNPJPrincipal("99888777000166");
        g.Set_FPAS(u.Fpas);
        g.Set_CodTercs(u.CodTercs);
        TevtDadosEmpresa& e = *g.Empresa();
        e.BDCNPJEMP = cCnpj;
        e.BDCODFPAS = u.FpasEmpresa;
        e.BDCODFPASTERC = u.FpasTercEmpresa;
        e.BDCODTER = u.TercEmpresa;
        e.BDCODCLATRI = 99;
        g.Auditor()->LoadClass(&g, 0);
        ASSERT_TRUE(g.Auditor()->_aud_PodeFazerAuditoria());
        TStringList* wScript = g.SCriptInconformidades();
        wScript->Clear();
        for (const TRegraCatalogo& r : Regras()) {
            // Rule 66 asks the database about the unit type; these units are of a type it accepts.
            if (r.Numero == 66) continue;
            const std::unique_ptr<TInconformidade> f = (g.Auditor()->*r.Funcao)();
            if (f) TKRH_ESOCIAL_INCONFORMIDADESMGR::Gravar(nullptr, f.get(), wScript);
        }
        ASSERT_EQ(TDAOFactory::Executa_Script(*wScript, false, false, "", 0, false), "");
    }

    // Rule number -> key of every stored finding of the company, checked against its catalogue row.
    std::map<int, std::string> Gravados(int prEmpresa) {
        auto q = Consulta(
            "select I.BDNUMEROINC, I.BDCAMPO, I.BDCHAVECAD, I.BDDESCRICAO, I.BDACAO, I.BDTITULO, I.BDTIPO, "
            "I.BDCADASTRO, I.BDNOMEINC, A.BDDESCRICAO as CAT_DESCRICAO, A.BDACAO as CAT_ACAO, "
            "A.BDTITULO as CAT_TITULO, A.BDTIPO as CAT_TIPO, A.BDCAMPO as CAT_NOME, A.BDCODTELA as CAT_TELA, "
            "C.BDCAMPO as CAT_CAMPO from KRH_ESOCIAL_INCONFORMIDADES I "
            "join KAUD_INTRANET_INCONFORMIDADE A on A.BDCODINCONFINTER = I.BDNUMEROINC "
            "join KAUD_ESOCIAL_TCAMPOS C on C.BDTELA = A.BDCODTELA and C.BDCODCAMPO = A.BDCODCAMPO "
            "where I.BDCODEMP = ? and I.BDEVENTO = 4 and I.BDREFINC = 202403",
            {Variant(prEmpresa)});
        std::map<int, std::string> w;
        for (q->First(); !q->Eof(); q->Next()) {
            const int n = q->FN("BDNUMEROINC").AsInteger();
            SCOPED_TRACE(n);
            EXPECT_TRUE(w.emplace(n, q->FN("BDCHAVECAD").AsString()).second);
            EXPECT_EQ(q->FN("BDCAMPO").AsString(), q->FN("CAT_CAMPO").AsString());
            EXPECT_EQ(q->FN("BDDESCRICAO").AsString(), q->FN("CAT_DESCRICAO").AsString());
            EXPECT_EQ(q->FN("BDACAO").AsString(), q->FN("CAT_ACAO").AsString());
            EXPECT_EQ(q->FN("BDTITULO").AsString(), q->FN("CAT_TITULO").AsString());
            EXPECT_EQ(q->FN("BDTIPO").AsInteger(), q->FN("CAT_TIPO").AsInteger());
            EXPECT_EQ(q->FN("BDNOMEINC").AsString(), q->FN("CAT_NOME").AsString());
            EXPECT_EQ(q->FN("BDCADASTRO").AsInteger(), q->FN("CAT_TELA").AsInteger());
        }
        return w;
    }
};

TEST_F(AchadosS1020, VariasFalhasDaMesmaLotacaoGravamUmAchadoCada) {
    struct TCaso {
        const char* Id;
        TUnidade Unidade;
        std::map<int, std::string> Esperados;
    };
    const std::vector<TCaso> wCasos = {
        // A construction work whose contractor is the company itself, without owner and FPAS, of a
        // company whose FPAS is not accepted.
        {"obra_contratante_propria_sem_proprietario_nem_fpas",
         {1, 2, 7, "02", cDigitos, "", 0, "0", 663, 1, 0},
         {{70, "2.7"}, {68, "2.7"}, {78, "2.7"}, {64, "1.7"}}},
        // A construction work without contractor, owned by the company, whose FPAS pays no other
        // entity but has an other-entities code.
        {"obra_sem_contratante_propria_com_terceiros",
         {2, 3, 8, "02", "", cDigitos, 582, "1", 515, 1, 0},
         {{67, "3.8"}, {71, "3.8"}, {77, "3.8"}}},
        // The company's own unit without FPAS for other entities, whose FPAS pays none but has a code.
        {"empresa_sem_fpas_terceiros_com_codigo",
         {3, 0, 0, "01", "", "", 582, "0", 582, 0, 5},
         {{62, "3.0"}, {63, "3.0"}}},
        // A service taker of type 04 whose contractor is not the unit.
        {"cessao_contratante_diferente", {4, 5, 9, "04", "11222333000181", "", 515, "0", 515, 1, 0}, {{72, "5.9"}}},
    };
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        Auditar(c.Unidade);
        EXPECT_EQ(Gravados(c.Unidade.Empresa), c.Esperados);
    }
    // Each company keeps its own findings.
    for (const TCaso& c : wCasos) EXPECT_EQ(Gravados(c.Unidade.Empresa), c.Esperados) << c.Id;

    // The first unit given an FPAS: its finding goes, the others stay.
    Auditar({1, 2, 7, "02", cDigitos, "", 515, "0", 663, 1, 0});
    EXPECT_EQ(Gravados(1), (std::map<int, std::string>{{70, "2.7"}, {68, "2.7"}, {64, "1.7"}}));
}

// Two units of one company with the same fault each keep their finding: auditing the second
// unit deletes only its own earlier finding of the rule, not the first unit's.
TEST_F(AchadosS1020, DuasLotacoesDaMesmaEmpresaGuardamCadaUmaOSeu) {
    Auditar({6, 5, 9, "04", "11222333000181", "", 515, "0", 515, 1, 0});
    Auditar({6, 5, 10, "04", "11222333000181", "", 515, "0", 515, 1, 0});
    auto q = Consulta(
        "select BDCHAVECAD from KRH_ESOCIAL_INCONFORMIDADES where BDCODEMP = 6 and BDEVENTO = 4 and BDNUMEROINC = 72 "
        "order by BDCHAVECAD");
    std::vector<std::string> wChaves;
    for (q->First(); !q->Eof(); q->Next()) wChaves.push_back(q->FN("BDCHAVECAD").AsString());
    EXPECT_EQ(wChaves, (std::vector<std::string>{"5.10", "5.9"}));
}

}  // namespace
