// The find-or-create codes of the import's scripts through the import form's dispatcher, on a
// fresh embedded database. Each table runs in order: a later case may find what an earlier
// one created.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ImportacaoTeste.h"
#include "QDRPackagesComponents/ParserScanner.h"
#include "uCodigosImportacao.h"
#include "uDespachoFuncoesImportacao.h"
#include "uUtilImportadorConcorrentes.h"
#include "ufrImportacaoConcorrentes.h"

namespace {

struct TCaso {
    const char* Nome;
    std::vector<Variant> Args;
    const char* Esperado;  // the result as the script sees it; for an error, a part of its text
    bool Erro = false;
    const char* Alvo = "";        // the run's target table during the call
    const char* Script = "";      // the running script during the call
    const char* Antes = nullptr;  // a statement run before the call
};

class CodigosTeste : public ImportacaoTeste {
protected:
    void SetUp() override {
        ImportacaoTeste::SetUp();
        PreparaBase();  // company 2, origin 1 -> 2, the parameters row (working hours by company)
        Executar("insert into TEMPRESAS (BDCODEMP, BDCODMATRIZ, BDCNPJEMP) values (3, 0, '22.333.444/0001-05')");
        Executar("insert into TEMPIMP (BDCODORI, BDMATORI, BDDESTINO) values ('3', '0', 3)");
        FForm = std::make_unique<TfrImportacaoConcorrentes>(nullptr, false);
        FForm->cbLayout->SetText("LAYOUT1");
        FForm->wpSetEmpresa = 2;
        FForm->ckScripts->Add("OUTRO");
        FDialogos->Limpar();
    }
    void TearDown() override {
        FForm.reset();
        ImportacaoTeste::TearDown();
    }

    std::string Chama(const TCaso& c) {
        if (*c.Alvo)
            FForm->Gravador.SetTabela(c.Alvo);
        else
            FForm->Gravador.LimpaTabela();
        FForm->ckScripts->SetItemIndex(-1);
        if (*c.Script) {
            FForm->ckScripts->Add(c.Script);
            FForm->ckScripts->SetItemIndex(FForm->ckScripts->Count() - 1);
        }
        if (c.Antes) Executar(c.Antes);
        TArgs a;
        a.Count = static_cast<int>(c.Args.size());
        a.Values = TValoresArgs(c.Args);
        Variant v;
        bool wDone = false;
        try {
            FForm->Despacho->GetValue(nullptr, c.Nome, v, a, wDone);
        } catch (const std::exception& e) {
            return std::string("ERRO: ") + e.what();
        }
        return fVarStr(v);
    }

    void Roda(const std::vector<TCaso>& prCasos) {
        for (size_t i = 0; i < prCasos.size(); ++i) {
            const TCaso& c = prCasos[i];
            SCOPED_TRACE(std::string(c.Nome) + " #" + std::to_string(i));
            const std::string r = Chama(c);
            if (c.Erro)
                EXPECT_NE(r.find(c.Esperado), std::string::npos) << r;
            else
                EXPECT_EQ(r, c.Esperado);
        }
    }

    int Conta(const std::string& prSQL) { return Valor(prSQL).AsInteger(); }

    std::unique_ptr<TfrImportacaoConcorrentes> FForm;
};

TEST_F(CodigosTeste, PessoasTabelaDeCasos) {
    // Company 2: an employee (12) and a contributor (500) with a real CPF. Company 3: a
    // contributor 900000 whose CPF is zeros.
    Executar("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL) values (2, 12, 0)");
    Executar(
        "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (2, 500, 1, "
        "'2020-01-01')");
    Executar("insert into KRH_EMP_TCOLCON_DOC (BDCODEMP, BDCODCOL, BDCPFCOL) values (2, 500, '529.982.247-25')");
    Executar(
        "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (2, 500, 201901, "
        "'MARIA SILVA')");
    Executar(
        "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL, BDCPFCOL) values (3, 900000, 1, "
        "'2019-05-01', '00000000000')");
    Executar(
        "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (3, 900000, 201901, "
        "'JOSE')");
    Executar(
        "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA, BDORDEM) "
        "values (2, 12, 202403, 1, 1, '2024-03-05', 3)");
    Executar("insert into TPIS_ORGAOEMISSAO (BDSIGLAOE) values ('SSP')");
    const std::vector<TCaso> cCasos = {
        // contributors: the same person by CPF, name (upper-cased) and admission
        {"pCodigoColContr", {1, 11, "maria silva", "529.982.247-25", "20200101"}, "500"},
        // a homonym with a valid CPF of her own is someone else: the first free code from 900000
        {"pCodigoColContr", {1, 12, "MARIA SILVA", "111.444.777-35", "20200101"}, "900000"},
        {"pCodigoColContr", {1, 12, "outro nome", "", ""}, "900000"},  // known in the run
        {"pCodigoColContr", {1, 13, "PEDRO", "", "20210101"}, "900001"},
        // a real CPF on the row and none from the script: the same name is enough
        {"pCodigoColContr", {1, 14, "Maria Silva", "", "19990101"}, "500"},
        // a CPF of zeros matches by name and admission together only
        {"pCodigoColContr", {3, 21, "JOSE", "", "20190501"}, "900000"},
        {"pCodigoColContr", {3, 22, "JOSE", "", "20190502"}, "900001"},
        {"pCodigoColContr", {"x", 22, "JOSE", "", "20190502"}, "não é um número inteiro", true},
        {"pAddCodigoLista", {1, 77}, ""},
        {"pGetCodigoLista", {1, 77}, "77"},
        {"pGetCodigoLista", {1, 12}, "900000"},
        {"pGetCodigoLista", {1, 99}, "99"},
        // workers numbered over the whole table
        {"pCodCol", {2, "01/03/2024", "123.456.789-09"}, "900001"},
        {"pCodCol", {2, "01/03/2024", "123.456.789-09"}, "900001"},
        {"pCodCol", {2, "01/03/2024"}, "pCodCol: Número de parâmetros inválido!", true},
        {"pAnoFunc", {2, 12}, "1"},
        {"pAnoFunc", {2, 12}, "1"},
        {"pAnoFunc", {3, 900000}, "2"},
        {"pCodOrdem", {0, 12, "05/03/2024"}, "3"},
        {"pCodOrdem", {0, 12, "06/03/2024"}, "0"},
        {"pCodOrdem", {0, 12, "ontem"}, "ontem", true},
        {"pSeniorCodCol", {"1000123"}, "100123"},
        {"pSeniorCodCol", {"1234"}, "1234"},
        // transfers: the next code, the same for the same transfer during the run
        {"pCodTrans", {0, 12, "20240310", 5}, "1"},
        {"pCodTrans", {0, 12, "20240310", 5}, "1"},
        {"pCodTrans", {0, 13, "20240310", 5}, "2"},
        {"pCodTrans", {0, 12, "20240230", 5}, "não é uma data válida", true},
        // salary reductions numbered per company and worker
        {"pCodRed", {1, 12, "20240401"}, "1"},
        {"pCodRed", {1, 12, "20240401"}, "1"},
        {"pCodRed", {1, 12, "20240501"}, "2"},
        {"pCodRed", {1, 500, "20240501"}, "1"},
        // partners: created unless the target is the partners' months; an existing one
        // answers only for that target or the responsible partners' script
        {"pCodEmpSoc", {1, "529.982.247-25"}, "1"},
        {"pCodEmpSoc", {1, "529.982.247-25"}, "0"},
        {"pCodEmpSoc", {1, "529.982.247-25"}, "1", false, "EMPRESAS_TSOC_REF"},
        {"pCodEmpSoc", {1, "529.982.247-25"}, "1", false, "", "SOCIOS RESPONSAVEIS"},
        {"pCodEmpSoc", {1, "111.444.777-35"}, "0", false, "EMPRESAS_TSOC_REF"},
        {"pCodEmpSoc", {1, "111.444.777-35"}, "2"},
        {"pCodEmpSoc", {5, "111.444.777-35"}, "0"},  // no relation: company 0, not a company
        {"pCodEmpSocRef", {1, "529.982.247-25", 202401}, "1"},
        {"pCodEmpSocRef", {1, "529.982.247-25", 202401}, "1"},
        {"pCodEmpSocRef", {1, "não cadastrado", 202401}, "0"},
        // third parties
        {"pCodTerceiro", {"12.345.678/0001-95", 202401, "ACME", "Acme Ltda"}, "1"},
        {"pCodTerceiro", {"12.345.678/0001-95", 202402, "ACME", "ACME LTDA"}, "1"},
        {"pCodTerceiro", {"12.345.678/0001-95"}, "1"},
        {"pCodTerceiro", {"99"}, "0"},
        {"pCodTerceiro", {"1", 2}, "pCodTerceiro: Número de parâmetros inválido!", true},
        {"pCodTercEmp", {1, 202401, "ARQ1"}, "1"},
        {"pCodTercEmp", {1, 202401, "ARQ1"}, "1"},
        {"pCodigoServico", {2, 1}, "1"},
        {"pCodServSequencial", {1, "20240110", "20240115", "NF1"}, "1"},
        {"pCodServSequencial", {1, "20240110", "20240115", "NF1"}, "1"},
        {"pCodigoServico", {2, 1}, "2"},
        {"pLimpaCodServSequencial", {1, 2, 3}, ""},
        {"pCodCBOTerc", {"2521-05"}, "252105"},
        {"pCodCBOTerc", {""}, "0"},
        {"pOrgaoEmissor", {"SSP/SP"}, "SSP"},
        {"pOrgaoEmissor", {"ssp"}, "SSP"},
        {"pOrgaoEmissor", {" DETRAN - RJ "}, "DETRAN - RJ"},
        // interns: schools and agents by CNPJ digits and name; the internship is the worker's own
        {"pSetaCodigoInstituicaoEnsino", {"11.222.333/0001-81", "Escola X"}, ""},
        {"pCodInstEst", {"11.222.333/0001-81", "Escola X"}, "1"},
        {"pSetaCodigoInstituicaoEnsino", {"11222333000181", "Escola X"}, "1"},
        {"pCodAgentEst", {"33.444.555/0001-66", "Agente Y"}, "1"},
        {"pSetaCodigoAgenteIntegracao", {"33444555000166", "Agente Y"}, "1"},
        {"pCodEstagio", {2, 12, 1, "01/02/2024", "TI", "AP1"}, "1"},
        {"pCodEstagio", {2, 500, 1, "01/02/2024", "TI", "AP1"}, "2"},
        {"pCodEstagio", {2, 12, 1, "01/02/2024", "TI", "AP1"}, "1"},
        // doctors: by name and number, else by name and council registration
        {"pCodMed", {"DR JOAO", 1234, ""}, "1"},
        {"pCodMed", {"DR JOAO", 1234, "77"}, "1"},
        {"pCodMed", {"DR ANA", 55, "88"}, "2"},
    };
    Roda(cCasos);
    // Contributor codes are handed out only: the script writes the workers.
    EXPECT_EQ(Conta("select count(*) from KRH_EMP_TCOLCON where BDCONTRCOL = 1"), 2);
    EXPECT_EQ(Conta("select count(*) from EMPRESAS_TSOC_REF"), 1);
    EXPECT_EQ(Valor("select BDNUMMED from KRH_BASE_TMEDICOS where BDCODMED = 1").AsString(), "0");
    EXPECT_EQ(Valor("select BDCODREDSAL from KRH_EMP_TREDUCAOCOL where BDCODCOL = 500").AsInteger(), 1);
    EXPECT_EQ(Valor("select BDAPELIDOTER from TTERCEIRO_REF where BDCODTER = 1").AsString(), "ACME");
    EXPECT_EQ(FForm->wDAOTerceirosRef->RecordCount(), 1);  // the form's cursor sees the new one
}

TEST_F(CodigosTeste, TabelasDaFolhaTabelaDeCasos) {
    Executar(
        "update TEMPIMP set EDNOMEMP = 'Padaria e Confeitaria Pão Quente de Todos os Dias Ltda' where BDCODORI = '1'");
    Executar("insert into KRH_BASE_TCBO (BDCODCBO, BDDESCCBO) values (10, 'ANTIGO')");
    Executar("insert into KRH_TASSSINTRAB (BDLAYOUT, BDORIGI, BDDESCRICAO, BDCODSINTRAB) values ('L', 8, 'X', 1)");
    const std::vector<TCaso> cCasos = {
        // schedules: the company's plan (parameter 2), its name cut to 50 characters
        {"pCodQH", {1, "COMERCIAL"}, "1"},
        {"pCodQH", {1, "COMERCIAL"}, "1"},
        {"pCodQH", {1, ""}, "0"},
        {"pCodQH", {9, "COMERCIAL"}, "0"},  // no company relation: no plan
        // one general plan (parameter 0)
        {"pCodQH", {1, "NOTURNO"}, "1", false, "", "", "update TPARGERIMPCONC set BDTQHGER = 0"},
        {"pPlanQH", {"qualquer"}, "1"},
        // the numbering scope: the whole table against the plan
        {"pMaxCodQH", {1}, "2"},
        {"pCodQuadro", {2, "COMERCIAL"}, "1"},
        {"pCodQuadro", {2, "SABADO"}, "2"},
        {"pMaxCodQH", {2}, "3"},
        {"pCodClasse", {"MENSALISTA"}, "1"},
        {"pCodClasse", {"MENSALISTA"}, "1"},
        {"pDescClasse", {1}, "MENSALISTA"},
        {"pDescSind", {1}, "MENSALISTA"},
        {"pDescClasse", {9}, ""},
        // employers' unions: created only by their own script
        {"pCodSind", {"SIND PATRONAL", "11.111.111/0001-11", "SP"}, "0"},
        {"pCodSind", {"SIND PATRONAL", "11.111.111/0001-11", "SP"}, "1", false, "", "SINDICATOS PATRONAIS"},
        {"pCodSind", {"SIND PATRONAL", "outro", "SP"}, "1"},
        {"pCodContrSind", {"CONTRIBUICAO"}, "1"},
        {"pCodSinTrab", {"SIND COMERCIO", "SC", "22.222.222/0001-22"}, "1"},
        {"pCodSinTrab", {"SIND COMERCIO", "SC", "22.222.222/0001-22"}, "1"},
        {"pCodSinTrabDorva", {8, "X", "X", "1"}, "1"},  // the mapping of any layout
        {"pCodSinTrabDorva", {7, "OUTRO", "OU", "3"}, "2"},
        // index entries numbered within the union
        {"pCodSinInd", {1, 0, 3, 4, 10}, "1"},
        {"pCodSinInd", {1, 0, 3, 4, 10}, "1"},
        {"pCodSinInd", {1, 0, 3, 4, 11}, "2"},
        {"pCodSinInd", {2, 0, 3, 4, 10}, "1"},
        {"pCodSinPerc", {"PERC", "P"}, "1"},
        {"pAvPrev", {1, 1, "AVISO 30"}, "1"},
        {"pAvPrev", {1, 1, "AVISO 30"}, "1"},
        {"pAvPrev", {2, 1, "AVISO 30"}, "2"},
        {"pCodPMS", {"MEDIA"}, "1"},
        // indices: create only, never with type 0
        {"pCodIndice", {"INPC", 1}, "1"},
        {"pCodIndice", {"INPC", 1}, "0"},
        {"pCodIndice", {"IGPM", 0}, "0"},
        {"pQthHorario", {"08-17"}, "1"},
        {"pQthHoras", {1, "08:00", "12:00"}, "1"},
        {"pQthHoras", {1, "13:00", "17:00"}, "2"},
        {"pQthHoras", {1, "08:00", "12:00"}, "1"},
        {"pQthDias", {1, 1, 2}, "1"},
        {"pQthDias", {1, 1, 2}, "1"},
        {"pQthDias", {1, 7, 2}, "não está entre 0 e 6", true},
        {"pQtdSit", {5}, ""},
        {"pQtdSit", {"cinco"}, "não é um número inteiro", true},
        // occupations: the highest plus 5
        {"pCodCBO", {"Vendedor", "VENDEDOR"}, "15"},
        {"pCodCBO", {"outro", "VENDEDOR"}, "15"},
        {"pCBOValida", {"10"}, "True"},
        {"pCBOValida", {"999"}, "False"},
        // jobs within their plan; an occupation row only for a real CBO
        {"pCodTFuc", {"0", 521110, "X"}, "0"},
        {"pCodTFuc", {1, 0, "AUXILIAR"}, "1"},
        {"pCodTFuc", {1, 0, "AUXILIAR"}, "1"},
        {"pCodTFuc", {1, 521110, "VENDEDOR"}, "2"},
        {"pCodTFuc", {1, "", "AJUDANTE"}, "3"},
        {"pCodTFuc", {2, 0, "AUXILIAR"}, "1"},
        {"pCodTFuc", {1, "x", "AJUDANTE"}, "não é um número inteiro", true},
        // job plans by the parameter
        {"pCodPlaFuc", {"Plano A"}, "1"},
        {"pCodPlaFuc", {"Plano B"}, "2", false, "", "", "update TPARGERIMPCONC set BDTFUC = 2"},
        {"pCodPlaFucPorNome", {"Plano B"}, "2"},
        {"pCodPlaFuc", {"Da empresa"}, "2", false, "", "", "update TPARGERIMPCONC set BDTFUC = 1"},
        {"pCodMas", {"AUMENTO"}, "1"},
        {"pCodMens", {"Feliz aniversário!"}, "1"},
        {"pCodMens", {"Boas festas"}, "2"},
        {"pCodIti", {"LINHA 1", "L1", "ONIBUS", "VIACAO"}, "1"},
        {"pItiReferen", {1, "4,50"}, "1"},
        {"pItiReferen", {1, "4.50"}, "1"},
        {"pItiReferen", {1, "5,00"}, "2"},
        {"fVerificaItinerario", {"LINHA 1", "L1", "ONIBUS", "VIACAO", "4,50"}, "1"},
        {"fVerificaItinerario", {"LINHA 1", "L1", "ONIBUS", "VIACAO", "6,00"}, "0"},
        {"pCodPlanConvSau", {"PLANO X"}, "1"},
        {"pPlanoConvSaude", {"PLANO X"}, "1"},
        {"pCodConvenio", {"UNIMED", "33.333.333/0001-33"}, "1"},
        {"pCodTipoConvenio", {"MEDICO"}, "1"},
    };
    Roda(cCasos);
    EXPECT_EQ(Valor("select BDDESCPQUA from KRH_BASE_TPLANO_QUADRO where BDCODPQUA = 2").AsString(),
              "Padaria e Confeitaria Pão Quente de Todos os Dias ");
    EXPECT_TRUE(Valor("select BDINATIVO from KRH_BASE_TQH where BDCODPQUA = 2 and BDCODQH = 1").IsNull());
    EXPECT_EQ(Valor("select BDINATIVO from KRH_BASE_TQH where BDCODPQUA = 1 and BDCODQH = 1").AsString(), "False");
    EXPECT_EQ(Conta("select count(*) from KRH_BASE_TCBO where BDCODCBO = 0"), 0);
    EXPECT_EQ(Conta("select count(*) from KRH_BASE_TCBO where BDCODCBO = 521110"), 1);
    EXPECT_TRUE(Valor("select BDCODCBO from KRH_FUNCOES_TFUC where BDCODPLAFUC = 1 and BDCODTFUC = 1").IsNull());
    EXPECT_EQ(Conta("select count(*) from TINDICES"), 1);
    EXPECT_EQ(FForm->FQtdSitInicial, 5);
    EXPECT_EQ(Conta("select count(*) from KRH_BASE_TSIND_AVPREV where BDCODSINTRAB = 1"), 1);
    EXPECT_EQ(Valor("select BDNOMPLAFUC from KRH_BASE_TFUNCOES where BDCODPLAFUC = 2").AsString(), "Da empresa");
}

TEST_F(CodigosTeste, EmpresasEContabilidadeTabelaDeCasos) {
    Executar("insert into TBANCOS_FEBRABAN (BDCODFEBRABAN) values (1)");
    Executar("insert into TBANCOS_FEBRABAN (BDCODFEBRABAN) values (237)");
    Executar("insert into TBANCOS_FEBRABAN (BDCODFEBRABAN) values (341)");
    Executar("update TEMPIMP set BDPLATRIB = 7, BDCODPLACONT = 4 where BDCODORI = '1'");
    Executar("insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDCODPLANOONLINE) values (2, 202401, 8)");
    Executar("insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDCODPLANOONLINE) values (2, 202406, 9)");
    const std::vector<TCaso> cCasos = {
        // a company by its CNPJ's digits, whatever punctuation it was stored with
        {"pCodEmp", {"11444777000161"}, "2"},
        {"pCodEmp", {"11.444.777/0001-61"}, "2"},
        {"pCodEmp", {"00.000.000/0000-00"}, "0"},
        {"pCodEmp", {""}, "0"},
        {"pCodEmp", {"44.555.666/0001-77"}, "4"},
        // the company folder of a source file, not a number elsewhere in its path
        {"pCodEmpArquivo", {"c:\\qdr2\\dados\\0007\\FUNC.db"}, "7"},
        {"pCodEmpArquivo", {"/origem/v3/dados/emp0012/FUNC.db"}, "12"},
        {"pCodEmpArquivo", {"c:\\v2\\dados\\FUNC.db"}, "0"},
        {"pCodEmpArquivo", {}, "pCodEmpArquivo: Informe o nome do arquivo!", true},
        {"pCodCliente", {"44.555.666/0001-77"}, "1"},
        {"pCodCliente", {"44555666000177"}, "1"},
        // accountants: create only
        {"pCodContador", {100, "CONTADOR", "529.982.247-25"}, "1"},
        {"pCodContador", {100, "CONTADOR", "529.982.247-25"}, "0"},
        {"pCodoResp", {"Receita", "RFB"}, "1"},
        // exemptions within their company; a blank date matches and writes null
        {"pCodIsencao", {2, 1, "CERT1", "01/02/2024", ""}, "1"},
        {"pCodIsencao", {2, 1, "CERT1", "01/02/2024", " "}, "1"},
        {"pCodIsencao", {3, 1, "CERT1", "01/02/2024", ""}, "2"},
        {"pCodIsencao", {2, 1, "CERT1", "01/02/2024", "01/02/2025"}, "3"},
        {"pCodRenIsen", {2, 1, "P1", "01/03/2024", ""}, "1"},
        {"pCodRenIsen", {2, 3, "P1", "01/03/2024", ""}, "2"},
        // accounts within their company, bank and agency
        {"pChave", {2, 1, 10, "12345", "6"}, "1"},
        {"pChave", {3, 1, 10, "12345", "6"}, "2"},
        {"pChave", {2, 1, 11, "12345", "6"}, "3"},
        {"pChave", {2, 1, 10, "12345", "6"}, "1"},
        // banks: -1 outside the registry, create only
        {"pCodBan", {999, "X"}, "-1"},
        {"pCodBan", {1, "BANCO DO BRASIL"}, "1"},
        {"pCodBan", {1, "BANCO DO BRASIL"}, "0"},
        {"pCodBan", {237, "BRADESCO"}, "2"},
        {"pCodBan", {"1 or 1=1", "X"}, "não é um número inteiro", true},
        {"pFebrabanExiste", {1}, "1"},
        {"pFebrabanExiste", {999}, "0"},
        {"pVerificaFebrabanJaExiste", {237}, "True"},
        {"pVerificaFebrabanJaExiste", {341}, "False"},
        // agencies: created (and then answered 0) only while agencies are the target
        {"pCodAg", {1, "0001"}, "0"},
        {"pCodAg", {1, "0001"}, "1", false, "TBANCOS_AG"},
        {"pCodAg", {1, "0001"}, "0", false, "TBANCOS_AG", "", "update TBANCOS_AG set BDCODAGBAN = '0001'"},
        {"pCodAg", {1, "0001"}, "1"},
        {"pCodAg", {1, ""}, "0", false, "TBANCOS_AG"},
        {"pCodAg", {999, "0001"}, "0", false, "TBANCOS_AG"},
        {"pCodCNAE", {"4711-3/01"}, "1"},
        {"pCodNatJur", {"Sociedade empresária limitada"}, "1"},
        {"pCodigoNatJur", {1}, "1"},
        {"pCodigoNatJur", {5}, "0"},
        // cost-centre plans: none for two empty texts, not created for the companies' months
        {"pCodCentro", {"", ""}, "0"},
        {"pCodCentro", {"ADM", "Administrativo"}, "1"},
        {"pCodCentro", {"VND", "Vendas"}, "0", false, "TEMPRESAS_REF"},
        {"pCodCentro", {"ADM", "Administrativo"}, "1", false, "TEMPRESAS_REF"},
        // cost centres numbered within their plan
        {"pCodTPCC", {1, "Vendas", "VND"}, "1"},
        {"pCodTPCC", {1, "Compras", "CMP"}, "2"},
        {"pCodTPCC", {2, "Vendas", "VND"}, "1"},
        {"pCodCentroCustos", {1, "15", "x"}, "15"},
        {"pCodCentroCustos", {1, "A1", "vendas"}, "1"},
        {"pCodCentroCustos", {1, "A1", "Outro"}, "3"},
        {"pCodHist", {"H", "Historico"}, "1"},
        {"pCodPlanoPadrao", {"P", "Plano"}, "1"},
        {"pCodPlanoConfOnline", {"Conf", 1, 1}, "1"},
        {"pCodPlanoConfOnline", {"Conf", 1, 2}, "2"},
        {"pCodPlanoContas", {2}, "1"},
        {"pCodPlanoHistoricos", {2}, "2"},
        {"pCodPlanoContas", {9}, ""},
        {"pCodContabLalur", {1, 1, 2, "L", "Lalur"}, "1"},
        {"pCodPlanoTrib", {"Trib", "A"}, "1"},
        {"pCodPlanoTributario", {1}, "7"},
        {"pCodPlanoTributario", {9}, "0"},
        {"pCodPlanoTributario", {}, "pCodPlanoTributario: Informe o código da empresa!", true},
        {"pCodPlanoContabil", {1, 202403}, "8"},
        {"pCodPlanoContabil", {1, 202312}, "4"},
        {"pCodPlanoContabil", {9, 202403}, "0"},
        // table and column names of a script are checked before any statement
        {"pExisteCodigoTabela", {"TEMPRESAS", "BDCODEMP", 2}, "True"},
        {"pExisteCodigoTabela", {"TEMPRESAS", "BDCODEMP", 9}, "False"},
        {"pExisteCodigoTabela", {"TEMPRESAS where 1=1 --", "BDCODEMP", 2}, "não tem o campo", true},
        {"pExisteCodigoTabela", {"TEMPRESAS", "BDNADA", 2}, "não tem o campo", true},
    };
    Roda(cCasos);
    EXPECT_EQ(Conta("select count(*) from TEMPRESAS"), 3);
    EXPECT_EQ(Valor("select BDCNPJEMP from TEMPRESAS where BDCODEMP = 4").AsString(), "44.555.666/0001-77");
    EXPECT_TRUE(Valor("select BDDTVENCIMENTO from TEMPRESAS_ISENCOES where BDCODISENCAO = 1").IsNull());
    EXPECT_EQ(Conta("select count(*) from TCENTROS"), 1);
    EXPECT_EQ(Conta("select count(*) from TBANCOS_AG"), 1);
}

// Every name of the three families of codes has its function.
TEST_F(CodigosTeste, TodasAsFuncoesDeCodigosRespondem) {
    using F = TFamiliaFuncaoImportacao;
    int wQtd = 0;
    for (const auto& item : CatalogoFuncoesImportacao())
        if (item.Familia == F::CodigosPessoas || item.Familia == F::CodigosFolha || item.Familia == F::CodigosEmpresa) {
            ++wQtd;
            EXPECT_TRUE(FForm->Despacho->Registrada(item.Nome)) << item.Nome;
        }
    EXPECT_EQ(wQtd, 25 + 34 + 27);
}

// Lookup, numbering and writes of one call share one unit of work: a write that fails leaves
// none of the call's rows behind, and a name that is not an identifier never reaches SQL.
TEST_F(CodigosTeste, UmaFalhaNaoDeixaGravacaoPelaMetade) {
    const std::string wLongo(80, 'A');  // longer than the short name's column
    const std::string r = Chama({"pCodTerceiro", {"12.345.678/0001-95", 202401, wLongo.c_str(), "Acme"}, ""});
    EXPECT_EQ(r.rfind("ERRO: ", 0), 0u) << r;
    EXPECT_EQ(Conta("select count(*) from TTERCEIRO"), 0);
    EXPECT_EQ(Conta("select count(*) from TTERCEIRO_REF"), 0);
    const std::string wDescricao(120, 'B');  // longer than the schedule's description
    EXPECT_EQ(Chama({"pCodQH", {1, wDescricao.c_str()}, ""}).rfind("ERRO: ", 0), 0u);
    EXPECT_EQ(Conta("select count(*) from KRH_BASE_TPLANO_QUADRO"), 0);

    TCodigoImportacao w("TEMPRESAS; drop table TEMPIMP", "BDCODEMP");
    EXPECT_THROW(TCodigosImportacao::ProcuraOuCria(w), Exception);
    TCodigoImportacao wColuna("TEMPRESAS", "BDCODEMP");
    wColuna.Busca = {{CondicaoIgual("BDCNPJEMP = BDCNPJEMP or 1", 1)}};
    EXPECT_THROW(TCodigosImportacao::ProcuraOuCria(wColuna), Exception);
    EXPECT_EQ(Conta("select count(*) from TEMPIMP"), 2);
}

// The path a clerk's script takes: the interpreter hands the names to the dispatcher.
TEST_F(CodigosTeste, ScriptReal) {
    std::string wSaida;
    TImportadorQDR wImportador(nullptr);
    wImportador.RAI->Programa().SetText(
        "Saida(IntToStr(pCodEmp('11.444.777/0001-61')));\n"
        "Saida(IntToStr(pCodigoColContr(1, 5, 'Ana', '', '20240101')));\n"
        "Saida(IntToStr(pCodClasse('HORISTA')) + IntToStr(pCodClasse('HORISTA')));\n"
        "Saida(IntToStr(pCodBan(1, 'X')));");
    const TGetValueEvent wDespacho = FForm->Despacho->Evento();
    wImportador.RAI->OnGetValue = [&](TObject* s, const std::string& n, Variant& v, const TArgs& a, bool& dn) {
        if (Cmp("Saida", n)) {
            wSaida += (wSaida.empty() ? "" : ";") + fVarStr(a.Values[0]);
            dn = true;
            return;
        }
        wDespacho(s, n, v, a, dn);
    };
    std::string wErro;
    try {
        wImportador.RAI->Run();
    } catch (const EParserError& e) {
        wErro = e.what();
    }
    EXPECT_EQ(wSaida, "2;900000;11;-1");
    EXPECT_EQ(wErro, "");
}

}  // namespace
