// The sample package of the fictional "Folha Alfa" on the embedded database, with its Paradox
// sources written from their descriptions: every imported worker of company 2 then gets an
// S-2200 from "dorva esocial gerar" that passes the published schema, and a second run with
// the client already using the product leaves every imported row as it was.
#include <gtest/gtest.h>

#include <filesystem>

#include "../host/DorvaTeste.h"
#include "ConstrutoresTrabalhador.h"
#include "EmpresaTeste.h"
#include "EsquemaeSocialTeste.h"
#include "FaseamentoTeste.h"
#include "GoldenTrabalhadorTeste.h"
#include "ImportacaoTeste.h"
#include "QDRPackagesComponents/Uutilesocial.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "uEscritaParadox.h"
#include "uPacoteScripts.h"
#include "uStatusEventoeSocial.h"

namespace fs = std::filesystem;

namespace {

// The tables the sample writes for a worker of company 2 (all of them keyed by it).
const char* const cTabelasDoColaborador[] = {
    "KRH_EMP_TCOLCON",      "KRH_EMP_TCOLCON_CAD",     "KRH_EMP_TCOLCON_FIS", "KRH_EMP_TCOL_HIST",
    "KRH_EMP_TCOL_ADM",     "KRH_EMP_TCOL_ADMREF",     "KRH_EMP_TCOL_VINC",   "KRHF_EMP_TCOLCON_FGTSGPS",
    "KRH_EMP_TCOL_VINCDIA", "KRH_EMP_TCOLCON_CALCDIA", "KRHF_EMP_TCOL_CALC",  "KRH_EMP_TCOLCON_PARTIDA",
    "KRH_EMP_TDEP"};

class AmostraAdmissaoTeste : public ImportacaoTeste {
protected:
    void SetUp() override {
        ImportacaoTeste::SetUp();
        // Company 2 on the eSocial, with the system's own tables the imported rows point to.
        Empresa(2).Cnpj("11.444.777/0001-61").Nome("CONFEITARIA ALFA LTDA").Referencia(201801).Criar();
        Faseamento(2).Criar();
        TabelasAdmissaoTeste();
        // The timetable as the previous system described it in the admission it sent.
        Executar(
            "update KRH_BASE_TQH set BDDESCESOCIAL = 'Segunda a sábado, das 05:00 às 13:00, com uma hora de "
            "intervalo' where BDCODQH = 1 and BDCODPQUA = 1");
        Executar("insert into KRHF_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODPQUA) values (2, 201801, 1)");
        Executar(
            "insert into KRH_TTIPO_DEP_ESOCIAL (BDCODTIPODEP, BDCODESOCIAL, BDDESCRICAO) values (2, 1, 'CÔNJUGE')");
        Executar("insert into KRH_TTIPO_DEP_ESOCIAL (BDCODTIPODEP, BDCODESOCIAL, BDDESCRICAO) values (3, 3, 'FILHO')");
        Executar("insert into TEMPIMP (BDCODORI, BDMATORI, BDDESTINO) values ('1', '0', 2)");
        Executar("insert into TPARGERIMPCONC (BDCODIGO, BDTQHGER) values (1, 2)");
        Executar("insert into KRH_BASE_TMENSAGENS (BDCODMEN, BDDESCMEN) values (1, 'Feliz aniversário!')");
        const fs::path wAmostra = DORVA_AMOSTRAS_DIR;
        FPacote = FOrigem + "../SCRIPTS.PAK";
        PacoteScripts::Criar((wAmostra / "SCRIPTS").string(), FPacote, "SCRIPTS");
        fs::copy(wAmostra / "origem", FOrigem, fs::copy_options::recursive);
        FTabelasParadox = EscreveTabelasParadoxDaPasta(FOrigem);
    }
    TSaidaDorva Dorva(const std::string& prArgs) {
        TConexaoQDR::Fechar();
        TSaidaDorva r = ExecutaDorva(prArgs);
        TConexaoQDR::Abrir(Banco());
        return r;
    }
    TSaidaDorva Importar(int prTipo) {
        return Dorva("importar --banco " + EntreAspas(Banco()) + " --pacote " + EntreAspas(FPacote) + " --origem " +
                     EntreAspas(FOrigem) + " --layout 'Folha Alfa' --tipo " + std::to_string(prTipo) + " --nao");
    }
    // Every row of the worker tables of company 2, each column as text, in order, as one text.
    static std::string Linhas() {
        std::string w;
        for (const char* t : cTabelasDoColaborador) {
            const std::string wColunas =
                Valor(
                    "select list(trim(rdb$field_name), ',') from (select rdb$field_name from rdb$relation_fields "
                    "where rdb$relation_name = ? order by rdb$field_position)",
                    {Variant(std::string(t))})
                    .AsString();
            std::string wLinha;
            for (const std::string& c : Partes(wColunas))
                wLinha += (wLinha.empty() ? "" : " || '|' || ") + ("coalesce(cast(" + c + " as varchar(4000)), '~')");
            w += std::string(t) + ":\n" +
                 Valor("select list(L, ascii_char(10)) from (select " + wLinha + " as L from " + t +
                       " where BDCODEMP = 2 order by 1)")
                     .AsString() +
                 "\n";
        }
        return w;
    }
    static std::vector<std::string> Partes(const std::string& prLista) {
        std::vector<std::string> w;
        size_t i = 0;
        for (size_t j; (j = prLista.find(',', i)) != std::string::npos; i = j + 1)
            w.push_back(prLista.substr(i, j - i));
        w.push_back(prLista.substr(i));
        return w;
    }
    std::string FPacote;
    int FTabelasParadox = 0;
};

}  // namespace

TEST_F(AmostraAdmissaoTeste, CadaColaboradorImportadoGanhaS2200ValidoEClienteUsandoNaoMudaNada) {
    EXPECT_EQ(FTabelasParadox, 2);
    const TSaidaDorva r = Importar(0);
    ASSERT_EQ(r.Codigo, 0) << r.Texto;
    EXPECT_NE(r.Texto.find("5 script(s) executado(s)"), std::string::npos) << r.Texto;
    // The values of the kinds the sample's targets do not read: BCD, formatted memo, auto-increment.
    EXPECT_EQ(Valor("select list(HORAS || '/' || coalesce(FORMATADA, '-') || '/' || SEQ, ' ') from (select * from "
                    "ALFA_CONTRATO order by CODIGO)")
                  .AsString(),
              "44.0000/-/1 44.0000/Gerente da loja da Rua Augusta./2 44.0000/-/3");
    // One field of each kind the pumping copies, in the column type of its kind.
    struct {
        const char* Coluna;
        const char* Tipo;
    } const cColunas[] = {{"EMPRESA", "INTEGER"},   {"CODIGO", "INTEGER"},   {"SEQ", "INTEGER"},
                          {"SALARIO", "NUMERIC"},   {"HORAS", "NUMERIC"},    {"VALORHORA", "NUMERIC"},
                          {"SINDICATO", "VARCHAR"}, {"SINDICAL", "VARCHAR"}, {"OPCAOFGTS", "DATE"},
                          {"DATASALARIO", "DATE"},  {"OBS", "VARCHAR"},      {"FORMATADA", "VARCHAR"}};
    for (const auto& c : cColunas)
        EXPECT_EQ(Valor("select trim(case f.rdb$field_type when 37 then 'VARCHAR' when 8 then iif(f.rdb$field_sub_type "
                        "= 0, 'INTEGER', 'NUMERIC') when 16 then 'NUMERIC' when 12 then 'DATE' else f.rdb$field_type "
                        "end) from rdb$relation_fields r join rdb$fields f on f.rdb$field_name = r.rdb$field_source "
                        "where r.rdb$relation_name = 'ALFA_CONTRATO' and r.rdb$field_name = ?",
                        {Variant(std::string(c.Coluna))})
                      .AsString(),
                  c.Tipo)
            << c.Coluna;
    EXPECT_EQ(Valor("select list(BDSALBASECOL, ' ') from (select BDSALBASECOL from KRH_EMP_TCOLCON_CALCDIA where "
                    "BDCODEMP = 2 order by BDCODCOL)")
                  .AsString(),
              "2850.5000 4200.0000 1980.7500");
    EXPECT_EQ(Valor("select list(BDSINDICALIZADOCOL || '/' || BDOBSCONTRATO, ' ') from (select * from "
                    "KRH_EMP_TCOL_ADMREF where BDCODEMP = 2 and BDCODCOL = 101)")
                  .AsString(),
              "TRUE/Contratada na abertura da segunda loja, em janeiro.");
    EXPECT_EQ(Valor("select BDDESCTFUC from KRH_FUNCOES_TFUC where BDCODPLAFUC = 1 and BDCODTFUC = 502").AsString(),
              "GERENTE DE LOJA");

    const TSaidaDorva g = Dorva("esocial gerar --banco " + EntreAspas(Banco()) + " --evento S-2200 --empresa 2");
    EXPECT_EQ(g.Codigo, 0) << g.Texto;
    EXPECT_EQ(Valor("select list(BDCODCOL, ' ') from (select BDCODCOL from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 2 "
                    "and BDCODTIPO = ? order by BDCODCOL)",
                    {Variant(static_cast<int>(taesS2200Admissao))})
                  .AsString(),
              "101 102 103")
        << g.Texto;
    const std::vector<std::string> wDocumentos = DocumentosDoTipo(taesS2200Admissao);
    ASSERT_EQ(wDocumentos.size(), 3u);
    const TChecagemEsquemaeSocial c = ChecarEsquemaeSocial(wDocumentos);
    EXPECT_TRUE(c.Valido) << c.Saida;
    EXPECT_NE(wDocumentos[1].find("<nmTrab>João D'Ávila Moreira</nmTrab>"), std::string::npos) << wDocumentos[1];
    EXPECT_NE(wDocumentos[1].find("<tpDep>01</tpDep>"), std::string::npos) << wDocumentos[1];
    EXPECT_NE(wDocumentos[1].find("<vrSalFx>4200.00</vrSalFx>"), std::string::npos) << wDocumentos[1];

    // The clerk adjusts a salary and a job; the import with the client already using the
    // product leaves every row as it was.
    Executar("update KRH_EMP_TCOLCON_CALCDIA set BDSALBASECOL = 2990 where BDCODEMP = 2 and BDCODCOL = 101");
    Executar("update KRH_EMP_TCOL_VINCDIA set BDCODTFUC = 503 where BDCODEMP = 2 and BDCODCOL = 102");
    const std::string wAntes = Linhas();
    const TSaidaDorva r2 = Importar(1);
    ASSERT_EQ(r2.Codigo, 0) << r2.Texto;
    EXPECT_EQ(Linhas(), wAntes);
    EXPECT_EQ(
        Valor("select BDSALBASECOL from KRH_EMP_TCOLCON_CALCDIA where BDCODEMP = 2 and BDCODCOL = 101").AsString(),
        "2990");
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 2").AsInteger(), 3);
}

// The previous system had already sent worker 103's admission: taken over from its files (the
// sent event and the batch return of the sample), it shows as integrated with its receipt, and
// the generation makes the admissions of the other two workers only; a later change of it is a
// rectification of that receipt.
TEST_F(AmostraAdmissaoTeste, AdmissaoEnviadaPeloSistemaAnteriorAssumidaEAsOutrasGeradas) {
    ASSERT_EQ(Importar(0).Codigo, 0);
    const TSaidaDorva a = Dorva("importar esocial --banco " + EntreAspas(Banco()) + " --empresa 2 --pasta " +
                                EntreAspas(FOrigem + "alfa/esocial"));
    ASSERT_EQ(a.Codigo, 0) << a.Texto;
    const TSaidaDorva g = Dorva("esocial gerar --banco " + EntreAspas(Banco()) + " --evento S-2200 --empresa 2");
    EXPECT_EQ(g.Codigo, 0) << g.Texto;
    EXPECT_EQ(
        Valor("select list(BDCODCOL || '/' || BDSTATUS || '/' || coalesce(BDRECIBO, '-'), ' ') from (select * "
              "from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 2 and BDCODTIPO = ? order by BDCODCOL)",
              {Variant(static_cast<int>(taesS2200Admissao))})
            .AsString(),
        "101/0/- 102/0/- 103/" + std::to_string(ValorStatus(TStatusEvento::seIntegrado)) + "/1.1.0000000000087654321")
        << a.Texto << g.Texto;
    // A later change of that worker's registration is a rectification of the receipt taken over.
    Executar("update KRH_EMP_TCOLCON_CAD set BDNUMCOL = '90' where BDCODEMP = 2 and BDCODCOL = 103");
    const TSaidaDorva g2 =
        Dorva("esocial gerar --banco " + EntreAspas(Banco()) + " --evento S-2200 --empresa 2 --colaborador 103");
    EXPECT_EQ(g2.Codigo, 0) << g2.Texto;
    const std::vector<std::string> d = DocumentosDoTipo(taesS2200Admissao);
    ASSERT_EQ(d.size(), 4u) << g2.Texto;
    EXPECT_NE(d[3].find("<indRetif>2</indRetif><nrRecibo>1.1.0000000000087654321</nrRecibo>"), std::string::npos)
        << d[3];
    EXPECT_NE(d[3].find("<nrLograd>90</nrLograd>"), std::string::npos) << d[3];
    const TChecagemEsquemaeSocial c = ChecarEsquemaeSocial(d);
    EXPECT_TRUE(c.Valido) << c.Saida;
}
