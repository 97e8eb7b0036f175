// The sample package of the fictional "Folha Alfa" on the embedded database, with its Paradox
// sources written from their descriptions: every imported worker of company 2 then gets an
// S-2200 from "dorva esocial gerar" that passes the published schema; the company, its bank,
// cost centres, union, timetable, jobs and holidays come from the package's own scripts, with
// the change the previous system had left to send; and a second run with the client already
// using the product leaves every imported row as it was.
#include <gtest/gtest.h>

#include <filesystem>

#include "ConstrutoresTrabalhador.h"
#include "DorvaTeste.h"
#include "EmpresaTeste.h"
#include "EsquemaeSocialTeste.h"
#include "FaseamentoTeste.h"
#include "GoldenTrabalhadorTeste.h"
#include "ImportacaoTeste.h"
#include "ModuloEnlace/uZipBlob.h"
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
        // The bank of the company's account, in the registry of bank numbers.
        Executar("insert into TBANCOS_FEBRABAN (BDCODFEBRABAN, BDNOMEBANCO) values (341, 'ITAÚ UNIBANCO S.A.')");
        Executar("insert into KRHF_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODPQUA) values (2, 201801, 1)");
        Executar(
            "insert into KRH_TTIPO_DEP_ESOCIAL (BDCODTIPODEP, BDCODESOCIAL, BDDESCRICAO) values (2, 1, 'CÔNJUGE')");
        Executar("insert into KRH_TTIPO_DEP_ESOCIAL (BDCODTIPODEP, BDCODESOCIAL, BDDESCRICAO) values (3, 3, 'FILHO')");
        Executar("insert into TEMPIMP (BDCODORI, BDMATORI, BDDESTINO) values ('1', '0', 2)");
        // Timetables and jobs in the general plans (1), as the company's bond row says.
        Executar("insert into TPARGERIMPCONC (BDCODIGO) values (1)");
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
    std::string ArgumentosImportar(int prTipo) const {
        return "importar --banco " + EntreAspas(Banco()) + " --pacote " + EntreAspas(FPacote) + " --origem " +
               EntreAspas(FOrigem) + " --layout 'Folha Alfa' --tipo " + std::to_string(prTipo) + " --nao";
    }
    TSaidaDorva Importar(int prTipo) { return Dorva(ArgumentosImportar(prTipo)); }
    // A new import by the test build of the program, ended at once at crash point prFalha
    // ("name:n"), as a kill -9 would end it there.
    TSaidaDorva ImportarAteAFalha(const std::string& prFalha) {
        TConexaoQDR::Fechar();
        TSaidaDorva r = ExecutaComando("DORVA_TESTE_FALHA=" + EntreAspas(prFalha) + " " + EntreAspas(DORVA_TESTE_EXE) +
                                       " " + ArgumentosImportar(0));
        TConexaoQDR::Abrir(Banco());
        return r;
    }
    // Every row of the worker tables of company 2, each column as text, in order, as one text.
    static std::string Linhas() {
        std::string w;
        for (const char* t : cTabelasDoColaborador)
            w += std::string(t) + ":\n" + LinhasDe(t, " where BDCODEMP = 2") + "\n";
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
    // Every row of the product tables the package's company, bank, centre, union, timetable,
    // job, holiday and eSocial scripts write, each column as text, in order.
    static std::string TabelasDaAmostra() {
        static const char* const cTabelas[] = {"TEMPRESAS",
                                               "TEMPRESAS_REF",
                                               "TCONTADOR_PADRAO",
                                               "TPLANO_CONF_ONLINE",
                                               "TPLANO_PADRAO",
                                               "THIST",
                                               "TBANCOS",
                                               "TBANCOS_AG",
                                               "TEMPRESAS_CTACORRENTE",
                                               "TCENTROS",
                                               "CENTROS_TPCC",
                                               "KRH_BASE_TSINDTRAB",
                                               "KRH_BASE_TSINDTREF",
                                               "KRH_BASE_TPLANO_QUADRO",
                                               "KRH_BASE_TQH",
                                               "KRH_BASE_TQH_HORARIO",
                                               "KRH_BASE_TQH_HORAS",
                                               "KRH_BASE_TQH_DIAS",
                                               "KRH_BASE_TFUNCOES",
                                               "KRH_FUNCOES_TFUC",
                                               "KRH_BASE_TCBO",
                                               "TFERIADOSNOVO",
                                               "KRH_ESOCIAL_TARQUIVO",
                                               "KRH_ESOCIAL_TARQUIVO_XML"};
        std::string w;
        for (const char* t : cTabelas) w += std::string(t) + ":\n" + LinhasDe(t, "") + "\n";
        return w;
    }
    // The rows of table prTabela (under condition prOnde), each column as text, in order, as one text.
    static std::string LinhasDe(const std::string& prTabela, const std::string& prOnde) {
        const std::string wColunas =
            Valor(
                "select list(trim(rdb$field_name), ',') from (select rdb$field_name from rdb$relation_fields "
                "where rdb$relation_name = ? order by rdb$field_position)",
                {Variant(prTabela)})
                .AsString();
        std::string wLinha;
        for (const std::string& c : Partes(wColunas))
            wLinha += (wLinha.empty() ? "" : " || '|' || ") + ("coalesce(cast(" + c + " as varchar(4000)), '~')");
        return Valor("select list(L, ascii_char(10)) from (select " + wLinha + " as L from " + prTabela + prOnde +
                     " order by 1)")
            .AsString();
    }
    std::string FPacote;
    int FTabelasParadox = 0;
};

}  // namespace

TEST_F(AmostraAdmissaoTeste, CadaColaboradorImportadoGanhaS2200ValidoEClienteUsandoNaoMudaNada) {
    // The copies as ordinary tables, whose rows are read here after the run.
    const TMarcadorTabelasComuns wComuns(Banco());
    EXPECT_EQ(FTabelasParadox, 2);
    const TSaidaDorva r = Importar(0);
    ASSERT_EQ(r.Codigo, 0) << r.Texto;
    EXPECT_NE(r.Texto.find("11 script(s) executado(s)"), std::string::npos) << r.Texto;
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
    Executar(
        "update KRH_EMP_TCOL_VINCDIA set BDCODTFUC = (select BDCODTFUC from KRH_FUNCOES_TFUC where BDCODPLAFUC = 1 "
        "and BDDESCTFUC = 'AUXILIAR DE CONFEITARIA') where BDCODEMP = 2 and BDCODCOL = 102");
    const std::string wAntes = Linhas();
    const TSaidaDorva r2 = Importar(1);
    ASSERT_EQ(r2.Codigo, 0) << r2.Texto;
    EXPECT_EQ(Linhas(), wAntes);
    EXPECT_EQ(
        Valor("select BDSALBASECOL from KRH_EMP_TCOLCON_CALCDIA where BDCODEMP = 2 and BDCODCOL = 101").AsString(),
        "2990");
    // The three admissions and the change the previous system had left to send.
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 2").AsInteger(), 4);
}

// Without the marker the sources are copied into global temporary tables: the scripts read them
// on the run's connection (every worker is imported from them) and another connection finds them
// empty. A later run empties them and fills them again.
TEST_F(AmostraAdmissaoTeste, CopiasTemporariasSohNaConexaoDaImportacao) {
    for (int i = 1; i <= 2; ++i) {
        const TSaidaDorva r = Importar(0);
        ASSERT_EQ(r.Codigo, 0) << r.Texto;
        for (const char* t : {"ALFA_CONTRATO", "FUNC"}) {
            EXPECT_EQ(Valor("select rdb$relation_type from rdb$relations where rdb$relation_name = ?",
                            {Variant(std::string(t))})
                          .AsInteger(),
                      4)
                << t << " importação " << i;
            EXPECT_EQ(Valor(std::string("select count(*) from ") + t).AsInteger(), 0) << t << " importação " << i;
        }
        EXPECT_EQ(Valor("select list(BDCODCOL, ' ') from (select BDCODCOL from KRH_EMP_TCOLCON where BDCODEMP = 2 "
                        "order by BDCODCOL)")
                      .AsString(),
                  "101 102 103")
            << "importação " << i;
    }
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
    // A new import, and one with the client using the product, after all that: the event file,
    // the receipt taken over and the rows generated since stay as they are.
    const std::string cArquivo =
        "select list(BDCODIGO || '/' || BDCODTIPO || '/' || BDCODCOL || '/' || BDSTATUS || '/' || coalesce(BDRECIBO, "
        "'-'), ' ') from (select * from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 2 order by BDCODIGO)";
    const std::string wArquivo = Valor(cArquivo).AsString();
    for (int wTipo : {0, 1}) {
        const TSaidaDorva i = Importar(wTipo);
        EXPECT_EQ(i.Codigo, 0) << wTipo << "\n" << i.Texto;
        EXPECT_EQ(Valor(cArquivo).AsString(), wArquivo) << wTipo;
    }
}

// What the package brings besides the workers: the company with its account, cost centres, the
// union, the timetable, the jobs with their occupations, the holidays, and the change the
// previous system had generated and not sent, taken over as an event to send. A second run
// with the client already using the product adds and changes none of it.
TEST_F(AmostraAdmissaoTeste, EmpresaTabelasFeriadosEEventoPendenteUmaVezSo) {
    const TSaidaDorva r = Importar(0);
    ASSERT_EQ(r.Codigo, 0) << r.Texto;
    struct TConsulta {
        const char* Nome;
        const char* SQL;
        const char* Esperado;
    };
    const TConsulta cConsultas[] = {
        {"empresa",
         "select E.BDCNPJEMP || '/' || R.BDNOMEMP || '/' || R.BDAPEEMP || '/' || R.BDCODNATJUR || '/' || "
         "E.BDSITUACAOESOCIAL from TEMPRESAS E join TEMPRESAS_REF R on R.BDCODEMP = E.BDCODEMP where E.BDCODEMP = 2",
         "11.444.777/0001-61/Confeitaria Alfa Ltda/Alfa/2062/1"},
        {"contador e plano de contas",
         "select C.BDNOMCONT || '/' || P.BDDESCRICAO from TEMPRESAS_REF R join TPLANO_CONF_ONLINE P on "
         "P.BDCODPLANOONLINE = R.BDCODPLANOONLINE join TCONTADOR_PADRAO C on C.BDCODCONT = R.BDCODCONT where "
         "R.BDCODEMP = 2",
         "Regina Prado Contabilidade/Plano de contas da Folha Alfa"},
        {"banco", "select list(BDCODFEBRABAN || '/' || BDNOMBAN) from TBANCOS", "341/ITAÚ UNIBANCO S.A."},
        {"agencia", "select list(BDCODBAN || '/' || BDCODAGBAN || '/' || BDNOMAG) from TBANCOS_AG",
         "341/0912/CONSOLAÇÃO"},
        {"conta",
         "select list(C.BDCODBAN || '/' || A.BDCODAGBAN || '/' || C.BDCTACORRENTE || '-' || C.BDDIGCTACORRENTE) from "
         "TEMPRESAS_CTACORRENTE C join TBANCOS_AG A on A.BDCODBAN = C.BDCODBAN and A.BDCODAG = C.BDCODAG where "
         "C.BDCODEMP = 2",
         "341/0912/45821-7"},
        {"centros de custo da empresa",
         "select list(T.BDAPECTA || '/' || T.BDNOMCTA, ', ') from (select T.* from TEMPRESAS E join TCENTROS C on "
         "C.BDCODCENTRO = E.BDCODCENTROS join CENTROS_TPCC T on T.BDCODCENTRO = C.BDCODCENTRO where E.BDCODEMP = 2 "
         "order by T.BDCODTPCC) T",
         "AUGUSTA/Loja da Rua Augusta, CENTRO/Loja do Centro, FABRICA/Fábrica de doces"},
        {"sindicato do contrato",
         "select list(distinct S.BDNOMSINTRAB || '/' || S.BDAPESINTRAB || '/' || S.BDCNPJSINTRAB || '/' || "
         "R.BDDATBASEST) from KRH_EMP_TCOL_VINC V join KRH_BASE_TSINDTRAB S on S.BDCODSINTRAB = V.BDCODSINTRAB join "
         "KRH_BASE_TSINDTREF R on R.BDCODSINTRAB = S.BDCODSINTRAB where V.BDCODEMP = 2",
         "SINDICATO DOS TRABALHADORES NAS INDÚSTRIAS DE PANIFICAÇÃO E CONFEITARIA DE SÃO PAULO/SINDPAN-SP/"
         "61.198.164/0001-60/0105"},
        {"horario do contrato",
         "select list(distinct Q.BDDESCQH || '/' || Q.BDDESCESOCIAL) from KRH_EMP_TCOL_VINCDIA V join KRH_BASE_TQH Q "
         "on Q.BDCODQH = V.BDCODQH and Q.BDCODPQUA = V.BDCODPQUA where V.BDCODEMP = 2",
         "CONFEITARIA MANHÃ/Segunda a sábado, das 05:00 às 13:00, com uma hora de intervalo"},
        {"turnos e dias do horario",
         "select list(D.BDDIASEMQH || ':' || coalesce(H.BDDESQHH, 'descanso'), ', ') from (select D.* from "
         "KRH_BASE_TQH_DIAS D join KRH_BASE_TQH Q on Q.BDCODQH = D.BDCODQH and Q.BDCODPQUA = D.BDCODPQUA where "
         "Q.BDDESCQH = 'CONFEITARIA MANHÃ' order by D.BDDIASEMQH) D left join KRH_BASE_TQH_HORARIO H on H.BDCODQHH "
         "= D.BDCODQHH",
         "0:descanso, 1:05:00-09:00 10:00-13:00, 2:05:00-09:00 10:00-13:00, 3:05:00-09:00 10:00-13:00, "
         "4:05:00-09:00 10:00-13:00, 5:05:00-09:00 10:00-13:00, 6:05:00-09:00 10:00-13:00"},
        {"turnos",
         "select list(BDQHHSENT || '-' || BDQHHSSAI, ' ') from (select T.* from KRH_BASE_TQH_HORAS T join "
         "KRH_BASE_TQH_HORARIO H on H.BDCODQHH = T.BDCODQHH where H.BDDESQHH = '05:00-09:00 10:00-13:00' order by "
         "T.BDQHHSENT)",
         "05:00-09:00 10:00-13:00"},
        {"cargos dos contratos com o CBO",
         "select list(C.BDCODCOL || ':' || F.BDDESCTFUC || '/' || F.BDCODCBO || '/' || O.BDCODCBO, ', ') from (select "
         "* from KRH_EMP_TCOL_VINCDIA where BDCODEMP = 2 order by BDCODCOL) C join KRH_FUNCOES_TFUC F on "
         "F.BDCODPLAFUC = 1 and F.BDCODTFUC = C.BDCODTFUC join KRH_BASE_TCBO O on O.BDCODCBO = F.BDCODCBO",
         "101:CONFEITEIRA/848325/848325, 102:GERENTE DE LOJA/141410/141410, 103:AUXILIAR DE CONFEITARIA/848310/848310"},
        // The national holiday of the source is the product's own already.
        {"feriados",
         "select list(BDMESDIAFERI || '/' || BDDESCFERI || '/' || coalesce(BDCODUF, '-') || '/' || "
         "coalesce(BDCODCID, '-'), ', ') from (select * from TFERIADOSNOVO order by BDCODFERI)",
         "01/25/Aniversário de São Paulo/35/1, 07/09/Revolução Constitucionalista/35/-"},
        {"evento pendente",
         "select list(BDCODTIPO || '/' || BDCODCOL || '/' || BDSTATUS || '/' || BDIDEVENTO || '/' || BDMOTIVO || '/' "
         "|| "
         "BDCHAVE || '/' || BDVERSAOXML || '/' || BDREFARQ || '/' || coalesce(BDRECIBO, '-')) from "
         "KRH_ESOCIAL_TARQUIVO "
         "where BDCODEMP = 2",
         "25/102/0/ID1114447770000002024091010300000001/Importação concorrentes KMAR/S2205_2_11144477735_10092024/1300/"
         "202409/-"},
    };
    for (const auto& c : cConsultas) EXPECT_EQ(Valor(c.SQL).AsString(), c.Esperado) << c.Nome;

    // The document stored compressed, as every event's, under a code of the generated events' sequence.
    const int wCodigo = Valor("select BDCODIGO from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 2").AsInteger();
    const std::string wGuardado =
        Valor("select BDXML from KRH_ESOCIAL_TARQUIVO_XML where BDCODEMP = 2 and BDCODIGO = ?", {wCodigo}).AsString();
    std::string wTexto;
    ASSERT_TRUE(UnZipBlobInteiro(wGuardado, wTexto));
    EXPECT_NE(wGuardado, wTexto);
    EXPECT_NE(wTexto.find("<dscLograd>DA CONSOLAÇÃO</dscLograd>"), std::string::npos) << wTexto;
    const TChecagemEsquemaeSocial c = ChecarEsquemaeSocial(DocumentosDoTipo(taesS2205AltCadastral));
    EXPECT_EQ(c.Documentos, 1);
    EXPECT_TRUE(c.Valido) << c.Saida;

    // Every row of those tables, before and after the run with the client already using the product.
    const std::string wAntes = TabelasDaAmostra();
    const TSaidaDorva r2 = Importar(1);
    ASSERT_EQ(r2.Codigo, 0) << r2.Texto;
    EXPECT_EQ(TabelasDaAmostra(), wAntes);
}

// A city table with two rows for one IBGE code (as the demo's São Paulo) gives the holiday one
// city, the one the next import looks for: importing again records no holiday twice.
TEST_F(AmostraAdmissaoTeste, ReimportacaoNaoRepeteFeriado) {
    Executar("insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF, BDCODIBGE) values (9101, 'São Paulo', 35, 3550308)");
    for (int i = 0; i < 3; ++i) {
        const TSaidaDorva r = Importar(0);
        ASSERT_EQ(r.Codigo, 0) << r.Texto;
        EXPECT_EQ(Valor("select list(BDMESDIAFERI || '/' || BDDESCFERI || '/' || coalesce(BDCODUF, '-') || '/' || "
                        "coalesce(BDCODCID, '-'), ', ') from (select * from TFERIADOSNOVO order by BDCODFERI)")
                      .AsString(),
                  "01/25/Aniversário de São Paulo/35/1, 07/09/Revolução Constitucionalista/35/-")
            << "importação " << i + 1;
    }
}

// An import killed in the middle (right after a table's rows of the company were emptied, or
// after a batch of records was committed) leaves what the next run completes: that run ends
// with the same rows as an import never interrupted.
TEST_F(AmostraAdmissaoTeste, ImportacaoMortaNoMeioSeCompletaNaProxima) {
    ASSERT_EQ(Importar(0).Codigo, 0);
    ASSERT_EQ(Importar(0).Codigo, 0);
    const std::string wFim = Linhas() + TabelasDaAmostra();
    for (const char* f : {"importacao.apagou:1", "importacao.apagou:5", "importacao.lote:2", "importacao.lote:7"}) {
        const TSaidaDorva m = ImportarAteAFalha(f);
        EXPECT_EQ(m.Codigo, 86) << f << "\n" << m.Texto;
        const TSaidaDorva r = Importar(0);
        ASSERT_EQ(r.Codigo, 0) << f << "\n" << r.Texto;
        EXPECT_EQ(Linhas() + TabelasDaAmostra(), wFim) << f;
    }
}
