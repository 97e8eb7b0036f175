// "dorva demo": a disposable database with a realistic demo company, and a run of what the
// module can do with it, ending with a short summary.
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>

#include "ModuloEnlace/uDataSnapUtil.h"
#include "ModuloEnlace/uFormatadoresSQL.h"
#include "ModuloEnlace/uRHMetodosClient.h"
#include "ModuloEnlace/uZipBlob.h"
#include "ModuloEnlace/udmQDRConnection.h"
#include "QDRPackagesBase/uValidaXML.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/Uutilesocial.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uEsquemaBanco.h"
#include "QDReSocialPackagesComponents/Uevtinfoempregador_1_3.h"
#include "VCL/uArquivoSeguro.h"
#include "uArquivoEventosConsultas.h"
#include "uComandos.h"
#include "uDemoCasosFolha.h"
#include "uDemoDesligamento.h"
#include "uDemoFechamento.h"
#include "uDemoImportacaoESocial.h"
#include "uDemoProcessoTrabalhista.h"
#include "uDemoSST.h"
#include "uGeracaoeSocial.h"
#include "uLinhaComando.h"
#include "uTabelaEventoseSocial.h"
#include "uevtExclusaoDorva.h"
#include "uevtVerbasPadrao.h"

namespace {

const char* const cAjudaDemo =
    "Uso: dorva demo [--pasta DIR] [--concorrente]\n"
    "  Cria em DIR (padrão ./dados) um banco embarcado novo com uma empresa de demonstração,\n"
    "  executa o que o módulo já faz com ela e imprime um resumo. Um banco de demonstração\n"
    "  anterior na mesma pasta é recriado. A empresa 2 vem da importação de exemplo da Folha\n"
    "  Alfa (arquivos CSV e tabelas Paradox): a admissão que aquele sistema já enviara é assumida\n"
    "  como integrada e os demais colaboradores importados ganham o S-2200. --concorrente também\n"
    "  cria a empresa 3, vinda de outro sistema de folha, e assume a admissão que aquele sistema\n"
    "  enviou (arquivos em DIR/concorrente), integrada com o seu recibo.\n";

const int cEmpresa = 1;

// The event Id as a file name: its letters and digits only.
std::string NomeArquivoDoId(const std::string& prId) {
    std::string w;
    for (const char c : prId)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) w += c;
    return w;
}
const int cReferencia = 202401;
// The company's first month in eSocial (its tables' phase).
const int cInicioESocial = 201801;
// The eSocial environment (tpAmb) of every document is the company's option in its phase row
// (KRH_ESOCIAL_TFASEAMENTO.BDOPCAOESOCIAL): 1 production, 2 restricted production. The demo
// company's is 1, and its S-1000 file reads it from there as the stored events do.
const int cAmbienteDemo = 1;

void Semear() {
    TStringList s;
    s.Add("insert into TEMPRESAS (BDCODEMP, BDCODMATRIZ, BDCNPJEMP, BDSITUACAOESOCIAL, BDEXPINIESOCIAL) values (" +
          IntSQL(cEmpresa) + ", 0, " + QuotedStr("11.222.333/0001-81") + ", 1, 'TRUE');");
    s.Add("insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDAPEEMP, BDCODNATJUR, BDSITEMP) values (" +
          IntSQL(cEmpresa) + ", " + ReferenciaSQL(201801) + ", " + QuotedStr("Padaria D'Ávila São João Ltda") + ", " +
          QuotedStr("Padaria D'Ávila") + ", 2062, 'FALSE');");
    s.Add("insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDAPEEMP, BDCODNATJUR, BDSITEMP) values (" +
          IntSQL(cEmpresa) + ", " + ReferenciaSQL(202301) + ", " + QuotedStr("Padaria e Confeitaria D'Ávila Ltda") +
          ", " + QuotedStr("Padaria D'Ávila") + ", 2062, 'FALSE');");
    s.Add(
        "insert into KRH_ESOCIAL_TFASEAMENTO (BDCODEMP, BDDATAINITABELA, BDDATAININAOPERIOD, BDDATAINIPERIOD, "
        "BDREFINITABELA, BDREFININAOPERIOD, BDREFINIPERIOD, BDOPCAOESOCIAL, BDGRUPO) values (" +
        IntSQL(cEmpresa) + ", " + DataSQL(EncodeDate(2018, 1, 8)) + ", " + DataSQL(EncodeDate(2018, 3, 1)) + ", " +
        DataSQL(EncodeDate(2018, 5, 1)) + ", " + ReferenciaSQL(201801) + ", " + ReferenciaSQL(201803) + ", " +
        ReferenciaSQL(201805) + ", " + IntSQL(cAmbienteDemo) + ", 2);");
    // The employer's monthly eSocial and social-security data: tax classification 99 (other
    // legal entities), electronic time recording, FPAS 515.
    s.Add("insert into KRHF_BASE_TEMPESOCIAL (BDCODEMP, BDREFEMP, BDCODCLATRI, BDINDICATIVOREGELETR) values (" +
          IntSQL(cEmpresa) + ", " + ReferenciaSQL(201801) + ", 99, 1);");
    // FPAS 515 with the other entities' code 0115 (salário-educação, INCRA, SENAC, SESC, SEBRAE).
    s.Add("insert into KRH_BASE_TTERCEIROS (BDCODIGO, BDCODTERC, BDDESCRICAO) values (1, 115, " +
          QuotedStr("Terceiros do comércio") + ");");
    s.Add("insert into KRH_BASE_TFPAS_TERCEIROS (BDCODFPASTERC, BDCODFPAS, BDCODTERC) values (1, 515, 1);");
    s.Add(
        "insert into KRHF_BASE_TEMPGPS (BDCODEMP, BDREFEMP, BDCODFPAS, BDCODFPASTERC, BDSIMPLESGPS, BDFAP, BDRAT) "
        "values (" +
        IntSQL(cEmpresa) + ", " + ReferenciaSQL(201801) + ", 515, 1, 0, 1.0000, 2);");
    // Manufacture of bakery products, RAT 2 %.
    s.Add("insert into TCNAE (BDCODCNAE, BDCLASSIFICACAO, BDTAXACNAE) values (1, " + QuotedStr("1091-1/02") + ", " +
          QuotedStr("2.00") + ");");
    s.Add("update TEMPRESAS_REF set BDCODCNAE = 1 where BDCODEMP = " + IntSQL(cEmpresa) + ";");
    // The installation's personalisation code (made-up table codes and the pay-item table id).
    s.Add("insert into TPERSONALIZACAO (BDCODIGO) values (123);");
    // A pay item the payroll uses: monthly salary (nature 1000), in force since 2018, paid in
    // the demo month to worker 100.
    s.Add("insert into KRH_ESOCIAL_TINCID_IRRF (BDCODIRRF, BDDESCIRRF, BDDESCAUXIRRF) values ('11', " +
          QuotedStr("Remuneração mensal") + ", '');");
    s.Add("insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER, BDINATIVAVER) values (10, " +
          QuotedStr("SALÁRIO MENSAL") + ", " + QuotedStr("1.001.001.001") + ", 'FALSE');");
    s.Add(
        "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDINSSVER, BDIRVER, BDFGTSVER, "
        "BDRENDISENTOIRVER, BDCODINCIDINSS, BDCODINCIDIRRF, BDCODINCIDFGTS, BDTETOREMUN, BDINCIDPISVER, "
        "BDCODINCIDPIS) values (10, " +
        IntSQL(201801) + ", 0, 1, 1, 1, 'FALSE', '11', '11', '11', 0, 'FALSE', '00');");
    s.Add("insert into KRH_BASE_TRUBRICAESOCIAL (BDCHAVE, BDDESCRICAO) values (1000, " + QuotedStr("Salário") + ");");
    s.Add("insert into KRH_BASE_TRUBRICAESOCIAL_VER (BDCODVER, BDCHAVE) values (10, 1000);");
    s.Add("insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER) values (" + IntSQL(cEmpresa) +
          ", 100, " + IntSQL(cReferencia) + ", 10);");
    // A judicial process of the company in force since January 2023, in a court of São Paulo.
    s.Add("insert into TUF (BDCODUF, BDSIGLAUF, BDNOMUF) values (35, 'SP', " + QuotedStr("São Paulo") + ");");
    s.Add("insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF, BDCODIBGE) values (1, " + QuotedStr("São Paulo") +
          ", 35, 3550308);");
    s.Add(
        "insert into TPROCESSO_JUDADM (BDCODEMP, BDCODPROCESSO, BDTIPOPROCESSO, BDNROPROCESSO, BDREFINIPROCESSO, "
        "BDREFFIMPROCESSO, BDMODULOPROCESSO, BDCODCID, BDCODVARA, BDCODAUTPROC, BDCODMATPROC) values (" +
        IntSQL(cEmpresa) + ", 10, 2, " + QuotedStr("00012345620238260001") + ", " + ReferenciaSQL(202301) +
        ", null, 0, 1, 12, 1, 1);");
    const std::string wErro = TDAOFactory::Executa_Script(s, false, false, "", 0, false);
    if (!wErro.empty()) throw Exception("Falha ao gravar a empresa de demonstração: " + wErro);
}

// Runs the demo's statements as one script; prQue names what they store in the message.
void GravarScript(const TStringList& prScript, const std::string& prQue) {
    const std::string wErro = TDAOFactory::Executa_Script(prScript, false, false, "", 0, false);
    if (!wErro.empty()) throw Exception("Falha ao gravar " + prQue + " de demonstração: " + wErro);
}

// The reference tables the workers' rows point to: countries, city, job, union, contract type,
// dependant type, schedule, the service taker, the apprentices' institution and the special
// hourly rate.
void SemearTabelasDosTrabalhadores(TStringList& s) {
    s.Add(
        "update or insert into TPAIS (BDCODPAIS, BDNOMEPAIS, BDCODFED) values (30, 'BRASIL', 105) matching "
        "(BDCODPAIS);");
    s.Add(
        "update or insert into TPAIS (BDCODPAIS, BDNOMEPAIS, BDCODFED) values (63, 'ARGENTINA', 63) matching "
        "(BDCODPAIS);");
    s.Add("update or insert into TUF (BDCODUF, BDSIGLAUF, BDNOMUF) values (35, 'SP', 'SÃO PAULO') matching (BDCODUF);");
    s.Add(
        "update or insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF, BDCODIBGE) values (1, 'SÃO PAULO', 35, 3550308) "
        "matching (BDCODCID);");
    s.Add("update or insert into TLOGRADOURO (BDDESCLOGR, BDSIGLALOGR) values ('Rua', 'R') matching (BDDESCLOGR);");
    s.Add(
        "update or insert into KRH_FUNCOES_TFUC (BDCODPLAFUC, BDCODTFUC, BDDESCTFUC, BDCODCBO) values (1, 10, "
        "'PADEIRO', "
        "848305) matching (BDCODPLAFUC, BDCODTFUC);");
    s.Add(
        "update or insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDNOMSINTRAB, BDCNPJSINTRAB) values (1, 'SINDICATO "
        "DOS "
        "PADEIROS', '61.198.164/0001-60') matching (BDCODSINTRAB);");
    s.Add(
        "update or insert into KRH_BASE_TSINDTREF (BDCODSINTRAB, BDREFST, BDDATBASEST) values (1, 201801, '0105') "
        "matching (BDCODSINTRAB, BDREFST);");
    s.Add(
        "update or insert into KRH_TIPO_CONTRATO_EXP (BDCODTIPOCONTRATO, BDDESCRICAO) values (1, 'INDETERMINADO') "
        "matching (BDCODTIPOCONTRATO);");
    s.Add(
        "update or insert into KRH_TTIPO_DEP_ESOCIAL (BDCODTIPODEP, BDCODESOCIAL, BDDESCRICAO) values (1, 3, 'FILHO') "
        "matching (BDCODTIPODEP);");
    s.Add(
        "update or insert into KRH_BASE_TQH (BDCODQH, BDCODPQUA, BDDESCQH, BDDESCESOCIAL) values (1, 1, 'PADARIA', "
        "'Segunda a sábado, das 05:00 às 13:00, com uma hora de intervalo') matching (BDCODQH, BDCODPQUA);");
    s.Add(
        "update or insert into KRH_BASE_TCUSTOM (BDCODCENTRO, BDCODTPCC, BDNOMTPCC, BDCNPJTOM, BDCODLOT) values (9, 9, "
        "'MERCADO CENTRAL', '33.000.167/0001-01', 1) matching (BDCODCENTRO, BDCODTPCC);");
    s.Add("update TEMPRESAS set BDCODCENTROS = 9 where BDCODEMP = " + IntSQL(cEmpresa) + ";");
    s.Add(
        "update or insert into KRH_BASE_TINST_ESTAGIO (BDCODINST, BDNOMINST, BDCNPJINSTEST) values (1, 'SENAI', "
        "'03.774.819/0001-02') matching (BDCODINST);");
    s.Add("update or insert into KRH_BASE_TSALHORESP (BDCODEMP, BDCODSHE, BDDESCSHE, BDDESCVERBASHE) values (" +
          IntSQL(cEmpresa) + ", 1, 'AULA DE CONFEITARIA', 'TRUE') matching (BDCODEMP, BDCODSHE);");
}

// Each worker's contract and the rows every admission reads (registration, history, bond,
// category, schedule, pay, payroll centre).
void SemearContratos(TStringList& s) {
    struct TTrab {
        int Codigo;
        const char* Nome;
        const char* Cpf;
        int Categoria, Pais;
        bool Estatutario;
        int TipoCol;
        TDateTime Admissao;
    };
    // Countries by the host's own code: 30 is Brazil (eSocial 105). Every worker lives in São
    // Paulo; the foreign one is an immigrant (his nationality and country of birth).
    const int cBrasil = 30;
    // The temporary worker came for the year-end orders, before the others.
    const TDateTime cJaneiro = EncodeDate(2024, 1, 8), cOutubro = EncodeDate(2023, 10, 2);
    const TTrab cTrabalhadores[] = {
        {1, "JOSÉ D'ÁVILA DOS SANTOS", "529.982.247-25", 101, cBrasil, false, 0, cJaneiro},
        {2, "MARTÍN GONZÁLEZ", "111.444.777-35", 101, 63, false, 0, cJaneiro},
        {3, "HELENA CASTRO", "390.533.447-05", 301, cBrasil, true, 0, cJaneiro},
        {4, "LUCAS APRENDIZ LIMA", "153.509.460-56", 103, cBrasil, false, 0, cJaneiro},
        {5, "CARLA TEMPORÁRIA", "935.411.347-80", 106, cBrasil, false, 0, cOutubro},
        {6, "PROFA. RITA CONFEITEIRA", "282.263.760-10", 101, cBrasil, false, 4, cJaneiro},
        {cDemoIntermitente, "PAULO INTERMITENTE", "472.618.305-26", 111, cBrasil, false, 0, cJaneiro}};
    const std::string e = IntSQL(cEmpresa);
    for (const TTrab& t : cTrabalhadores) {
        const std::string c = IntSQL(t.Codigo), p = IntSQL(t.Pais);
        const std::string v = e + ", " + c;
        const std::string adm = DataSQL(t.Admissao);
        int a, m, d;
        DecodeDate(t.Admissao, a, m, d);
        const std::string ref = IntSQL(a * 100 + m);
        s.Add(
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCPFCOL, BDCONTRCOL, BDDATAADMCOL, BDDATANASCCOL, "
            "BDMATRICULA, BDEXPINIESOCIALCOL) values (" +
            v + ", " + QuotedStr(t.Cpf) + ", 0, " + adm + ", " +
            DataSQL(EncodeDate(t.Categoria == 103 ? 2007 : 1988, 4, 12)) + ", " +
            QuotedStr("DEMO-" + std::to_string(t.Codigo)) + ", 'FALSE');");
        s.Add(
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDCODCID, BDSEXOCOL, "
            "BDESTCIVCOL, BDGRAUINSTCOL, BDCODPAISRES, BDLOGRCOL, BDENDCOL, BDNUMCOL, BDBAICOL, BDCEPCOL, BDDDDCOL, "
            "BDFONECOL, BDEMAILCOL, BDCONDICAOINGRESSO, BDTEMPORESIDENCIA) values (" +
            v + ", " + ref + ", " + QuotedStr(t.Nome) + ", 1, 1, 0, '7', " + IntSQL(cBrasil) +
            ", 'Rua', 'DAS PADARIAS', '12', 'CENTRO', '01001-000', "
            "'11', '3333-4444', 'demo@padaria.com.br', " +
            (t.Pais == cBrasil ? "null, null" : "1, 1") + ");");
        s.Add("insert into KRH_EMP_TCOLCON_FIS (BDCODEMP, BDCODCOL, BDCORCOL) values (" + v + ", 1);");
        s.Add("insert into KRH_EMP_TCOL_HIST (BDCODEMP, BDCODCOL, BDCODPAIS, BDCODPAISNAS) values (" + v + ", " + p +
              ", " + p + ");");
        s.Add("insert into KRH_EMP_TCOL_ADM (BDCODEMP, BDCODCOL, BDTIPOADMCOL, BDINDADMCOL, BDCODTIPOPROV) values (" +
              v + ", 2, 0, " + (t.Estatutario ? "1" : "null") + ");");
        s.Add("insert into KRH_EMP_TCOL_ADMREF (BDCODEMP, BDCODCOL, BDREFCOL, BDVINCEMPCOL) values (" + v + ", " + ref +
              ", 0);");
        s.Add("insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (" + v + ", " + ref +
              ", 1);");
        s.Add(
            "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIAESOCIAL, BDREGPREV, "
            "BDDATAOPCAOFGTSCOL, BDREGIMETRAB, BDPLANOSEGREGACAO, BDTETORGPS, BDABONOPERMANENCIA) values (" +
            v + ", " + ref + ", " + IntSQL(t.Categoria) + ", " + (t.Estatutario ? "1" : "0") + ", " + adm + ", " +
            (t.Estatutario ? "2, 1" : "1, null") + ", 2, 2);");
        s.Add(
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDREGJORTRAB, BDCODTFUC, BDCODPLAFUC, "
            "BDCODPQUA, BDTIPOJORNADA, BDINDHORARIONOT, BDCODQH) values (" +
            v + ", " + adm + ", 0, 10, 1, 1, 2, 2, 1);");
        s.Add("insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL) values (" + v + ", " +
              adm + ", 2350);");
        s.Add("insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDTIPOCOL, BDHORASSEMANAISCOL) values (" +
              v + ", " + ref + ", " + IntSQL(t.TipoCol) + ", 44);");
        s.Add("insert into KRH_EMP_TCOLCON_PARTIDA (BDCODEMP, BDCODCOL, BDCODTIPOCONTRATO) values (" + v + ", 1);");
        // Every worker works at the bakery itself.
        s.Add(
            "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA, "
            "BDORDEM) values (" +
            v + ", " + ref + ", 1, 1, " + adm + ", 1);");
    }
}

// What only some workers have: the first worker's later address, raise, dependants,
// preliminary admission and sick leave; the apprentice's institution, the temporary worker's
// contract and the teacher's special hourly rate.
void SemearDetalhesDosTrabalhadores(TStringList& s) {
    const std::string e = IntSQL(cEmpresa), adm = DataSQL(EncodeDate(2024, 1, 8));
    // The first worker moves in May (a registration change), and on 2024-03-04 gets a raise
    // agreed back to 2024-02-26 (a contract change with its own effect date).
    s.Add(
        "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDCODCID, BDSEXOCOL, BDESTCIVCOL, "
        "BDGRAUINSTCOL, BDCODPAISRES, BDLOGRCOL, BDENDCOL, BDNUMCOL, BDBAICOL, BDCEPCOL, BDDDDCOL, BDFONECOL, "
        "BDEMAILCOL) select BDCODEMP, BDCODCOL, 202405, BDNOMCOL, BDCODCID, BDSEXOCOL, BDESTCIVCOL, BDGRAUINSTCOL, "
        "BDCODPAISRES, BDLOGRCOL, 'DOS CONFEITEIROS', '480', 'VILA MARIANA', '04101-000', BDDDDCOL, BDFONECOL, "
        "BDEMAILCOL from KRH_EMP_TCOLCON_CAD where BDCODEMP = " +
        e + " and BDCODCOL = 1 and BDREFCOL = 202401;");
    s.Add("insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDDATAEFEITO, BDSALBASECOL) values (" +
          e + ", 1, " + DataSQL(EncodeDate(2024, 3, 4)) + ", " + DataSQL(EncodeDate(2024, 2, 26)) + ", 2585);");
    s.Add(
        "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN, BDNOMEDPN, BDDATANASCDPN, BDCPFDPN, BDDATAENTREDPN, "
        "BDPARENESCODPN) values (" +
        e + ", 1, 1, 'ANA D''ÁVILA', " + DataSQL(EncodeDate(2016, 3, 2)) + ", '714.602.380-01', " + adm + ", 1);");
    s.Add(
        "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN, BDNOMEDPN, BDDATANASCDPN, BDCPFDPN, BDDATAENTREDPN, "
        "BDPARENESCODPN) values (" +
        e + ", 1, 2, 'BENTO D''ÁVILA', " + DataSQL(EncodeDate(2024, 4, 20)) + ", '866.440.370-33', " +
        DataSQL(EncodeDate(2024, 4, 20)) + ", 1);");
    s.Add("insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDDEPIRDPN, BDSALFAMDPN) values (" +
          e + ", 1, 1, 202401, 'TRUE', 'TRUE');");
    s.Add("insert into KRH_EMP_TCOLCON_APRENDIZ (BDCODEMP, BDCODCOL, BDCODINSTEST, BDINDCONTRATACAO) values (" + e +
          ", 4, 1, 1);");
    s.Add(
        "insert into KRH_EMP_TTRABTEMP (BDCODEMP, BDCODCOL, BDHIPLEG, BDJUSTDETALHADA, BDTPINCLUSCONTRAT, "
        "BDDATAFIMPRAZO1COL, BDCEPTT, BDLOGRTT, BDENDTT, BDNUMENDTT, BDBAITT, BDCODCID, BDCODTOM) values (" +
        e + ", 5, 1, 'ACRÉSCIMO EXTRAORDINÁRIO DE ENCOMENDAS DE FIM DE ANO', 0, " + DataSQL(EncodeDate(2024, 3, 29)) +
        ", '01002-000', 'Rua', 'DIREITA', '5', 'SÉ', 1, 9);");
    s.Add("insert into KRH_EMP_TCOL_SHE (BDCODEMP, BDCODCOL, BDCODSHE, BDDATASHE, BDCODEMPSHE, BDSALSHE) values (" + e +
          ", 6, 1, " + adm + ", " + e + ", 85.5);");
    // The first worker's preliminary admission, and a ten-day sick leave in February.
    s.Add(
        "insert into KRH_EMP_TCOL_ADMPREL (BDCODEMP, BDCODCOL, BDNOMCOL, BDCPFCOL, BDDATANASCCOL, BDDATAADMCOL, "
        "BDCODCLA, BDCATEGORIAESOCIAL, BDCODTFUC, BDMATRICULA, BDCODTIPOCONTRATO, BDSALBASECOL, BDTIPOCOL, "
        "BDSTATUSQC, BDTIPOADMCOL) values (" +
        e + ", 1, 'JOSE DEMO', '529.982.247-25', " + DataSQL(EncodeDate(1988, 4, 12)) + ", " + adm +
        ", 1, 101, 10, 'DEMO-1', 1, 1500, 1, 0, 1);");
    s.Add(
        "update or insert into KRH_BASE_TPREPSIT_DIA (BDCODSIT, BDDATASTD, BDCODMOTESSIT) values (905, '2000-01-01', "
        "1) matching (BDCODSIT, BDDATASTD);");
    s.Add(
        "update or insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISIT, BDCODSIT, BDDATAINISEFIP, "
        "BDDATAFIMSIT) values (" +
        e + ", 1, '2024-02-05', 905, '2024-02-05', '2024-02-14') matching (BDCODEMP, BDCODCOL, BDDATAINISIT);");
}

// The demo company's workers, each a kind the admission event treats apart: a Brazilian
// employee with dependants (one entering later), a foreign employee, a statutory servant, an
// apprentice, a temporary worker (category 106) and a teacher paid at special hourly rates.
void SemearTrabalhadores() {
    TStringList s;
    SemearTabelasDosTrabalhadores(s);
    SemearContratos(s);
    SemearDetalhesDosTrabalhadores(s);
    GravarScript(s, "os colaboradores");
}

// The employer document of the demo company, layout S-1.3, built through the bindings.
std::string DocumentoS1000(const std::string& prCnpj, int prNatJur, const std::string& prId, int prAmbiente) {
    auto wDoc = Uevtinfoempregador_1_3::NeweSocial();
    auto* wEvt = wDoc->Get_EvtInfoEmpregador();
    wEvt->Set_Id(prId);
    wEvt->Get_IdeEvento()->Set_TpAmb(prAmbiente);
    wEvt->Get_IdeEvento()->Set_ProcEmi(1);
    wEvt->Get_IdeEvento()->Set_VerProc(TContextoHost::Atual().SubstituiNomeSistema("#SISTEMAESR# 1.16"));
    wEvt->Get_IdeEmpregador()->Set_TpInsc(GetTipoInscricaoEmpregador(prCnpj));
    wEvt->Get_IdeEmpregador()->Set_NrInsc(GetInscricaoEmpregador(prCnpj, prNatJur));
    auto* wInc = wEvt->Get_InfoEmpregador()->Get_Inclusao();
    wInc->Get_IdePeriodo()->Set_IniValid("2018-01");
    auto* wCad = wInc->Get_InfoCadastro();
    wCad->Set_ClassTrib("99");
    wCad->Set_IndCoop(0);
    wCad->Set_IndConstr(0);
    wCad->Set_IndDesFolha(0);
    wCad->Set_IndOptRegEletron(0);
    return wDoc->GetXMLComDeclaracao();
}

// The event rows of the demo's companies (the demo company and those imported), by event
// code (in code order).
std::map<std::string, int> EventosPorTipo() {
    std::map<std::string, int> w;
    for (const auto& [wTipo, wQtd] : ArquivoEventos::QuantosPorTipo({})) w[CodigoDoTipo(wTipo)] += wQtd;
    return w;
}

// One run of the demo company, and its summary line: the events it stored of its own kind,
// then those of other kinds that followed them (an admission's leave, a later dependant's
// change), so that each kind's count is what the event file holds of it.
std::string GerarDemo(TParametrosGeracaoeSocial p, const std::string& prNota = "") {
    p.Empresa = cEmpresa;
    p.Usuario = 1;
    const std::string wCodigo = CodigoDoTipo(static_cast<int>(p.Tipo));
    const std::map<std::string, int> wAntes = EventosPorTipo();
    const TResultadoGeracaoeSocial r = TGeracaoeSocial::Executar(p);
    if (!r.Concluida) return wCodigo + ": falhou: " + r.Falha;
    std::map<std::string, int> wNovos = EventosPorTipo();
    for (auto& [c, n] : wNovos) n -= wAntes.count(c) ? wAntes.at(c) : 0;
    std::string wOutros;
    for (const auto& [c, n] : wNovos)
        if (c != wCodigo && n > 0) wOutros += (wOutros.empty() ? "" : ", ") + c + " " + std::to_string(n);
    std::string w = wCodigo + ": " + std::to_string(wNovos[wCodigo]) + " evento(s) gravado(s)" + prNota;
    if (!wOutros.empty()) w += " (e os que o seguem: " + wOutros + ")";
    w += ", " + std::to_string(r.DocumentosRejeitados) + " recusado(s), " + std::to_string(r.Erros) + " erro(s), " +
         std::to_string(r.Atencoes) + " de atenção";
    if (!r.SemDocumento.empty()) w += ". " + r.SemDocumento;
    return w;
}

// The documents an earlier demo wrote in the events folder: its *.xml files, nothing else.
void RemoverDocumentosAnteriores(const std::string& prPasta) {
    std::error_code ec;
    for (const auto& f : std::filesystem::directory_iterator(prPasta, ec))
        if (f.is_regular_file() && f.path().extension() == ".xml" && !DeleteFile(f.path().string()))
            throw Exception("Não foi possível apagar o documento anterior \"" + f.path().string() + "\"");
}

// The payroll month of the demo (January 2024), as the payroll calculation leaves it: the
// normal payroll of every worker (salary and INSS; the first worker also overtime, IRRF, a
// loan instalment and alimony), a vacation of the second worker, a 13th-salary advance of the
// third and a complementary payroll of the fifth paid under a collective agreement. Stored
// after the demo's events, so that what they send stays as it was. First the pay items the
// payroll uses, with their eSocial natures.
void SemearVerbasDaFolha(TStringList& s) {
    struct TVerbaDemo {
        int Codigo;
        const char* Descricao;
        const char* Classe;
        int Tipo;  // 0 earning, 1 deduction
        int Natureza;
        const char* NomeNatureza;
    };
    // Classes of 13 characters, as the pay-item table reads them. The loan is another deduction
    // (9299): the payroll-loan nature 9253 is accepted from 2025-05 on.
    const TVerbaDemo cVerbas[] = {{20, "HORAS EXTRAS 50%", "0.002.0.0.001", 0, 1003, "Horas extraordinárias"},
                                  {900, "INSS", "9.010.0.0.001", 1, 9201, "Contribuição previdenciária"},
                                  {910, "IRRF", "9.010.1.1.001", 1, 9203, "Imposto de renda retido na fonte"},
                                  {902, "INSS FÉRIAS", "9.010.0.2.001", 1, 9201, "Contribuição previdenciária"},
                                  {70, "EMPRÉSTIMO CONSIGNADO", "0.070.1.1.001", 1, 9299, "Outros descontos"},
                                  {30, "PENSÃO ALIMENTÍCIA", "0.030.0.1.001", 1, 9213, "Pensão alimentícia"},
                                  {400, "FÉRIAS", "4.001.0.0.001", 0, 1020, "Férias"},
                                  {500, "ADIANTAMENTO 13º", "5.001.0.0.001", 0, 5001, "13º salário"},
                                  {600, "DIFERENÇA DE CONVENÇÃO", "1.002.0.0.001", 0, 1000, "Salário"}};
    for (const TVerbaDemo& v : cVerbas) {
        const std::string c = IntSQL(v.Codigo);
        s.Add("insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER, BDINATIVAVER) values (" + c + ", " +
              QuotedStr(v.Descricao) + ", " + QuotedStr(v.Classe) + ", 'FALSE');");
        s.Add(
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDINSSVER, BDIRVER, BDFGTSVER, "
            "BDRENDISENTOIRVER, BDCODINCIDINSS, BDCODINCIDIRRF, BDCODINCIDFGTS, BDTETOREMUN, BDINCIDPISVER, "
            "BDCODINCIDPIS, BDTIPOREFVER) values (" +
            c + ", 201801, " + IntSQL(v.Tipo) + ", 1, 1, 1, 'FALSE', '11', '11', '11', 0, 'FALSE', '00', 1);");
        s.Add("update or insert into KRH_BASE_TRUBRICAESOCIAL (BDCHAVE, BDDESCRICAO) values (" + IntSQL(v.Natureza) +
              ", " + QuotedStr(v.NomeNatureza) + ") matching (BDCHAVE);");
        s.Add("insert into KRH_BASE_TRUBRICAESOCIAL_VER (BDCODVER, BDCHAVE) values (" + c + ", " + IntSQL(v.Natureza) +
              ");");
    }
}

// The normal payroll of every worker, paid on 2024-02-05, and the first worker's loan.
void SemearFolhaNormal(TStringList& s) {
    const std::string e = IntSQL(cEmpresa), r = IntSQL(cReferencia);
    // The establishment and tax unit the payroll reports, unless the S-1005 and S-1020 runs wrote them.
    s.Add(
        "update TEMPRESAS set BDCODLOTACAO = coalesce(nullif(BDCODLOTACAO, ''), 'LOTACAO01'), BDCODESTAB = "
        "coalesce(nullif(BDCODESTAB, ''), '11.222.333/0001-81') where BDCODEMP = " +
        e + ";");
    // Normal payroll, paid on 2024-02-05.
    auto item = [&](int prCol, int prVerba, const char* prValor, const char* prQtd) {
        s.Add(
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN, BDREFVFN, BDREFAUXVFN) "
            "values (" +
            e + ", " + IntSQL(prCol) + ", " + r + ", " + IntSQL(prVerba) + ", " + prValor + ", " + prQtd + ", 0);");
    };
    for (int c = 1; c <= 6; ++c) {
        s.Add("insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN) values (" + e + ", " +
              IntSQL(c) + ", " + r + ", " + DataSQL(EncodeDate(2024, 2, 5)) + ");");
        item(c, 10, "1880.00", "24");
        item(c, 900, "141.00", "7.5");
    }
    item(1, 20, "160.23", "10");
    item(1, 910, "12.40", "0");
    item(1, 70, "200.00", "0");
    item(1, 30, "376.00", "20");
    // The loan repaid by the first worker: one consigned instalment of the month.
    s.Add(
        "insert into KRH_EMP_TPARCELAMENTOS (BDCODEMP, BDCODCOL, BDCODPARC, BDCODVER, BDCONTRATOPAR, BDDESCPAR, "
        "BDCODBAN, BDECONSIGNADO) values (" +
        e + ", 1, 1, 70, 'CT-2023-0042', 'EMPRÉSTIMO CONSIGNADO', '1', TRUE);");
    s.Add(
        "insert into KRH_EMP_TPARCELAMENTOS_ITENS (BDCODEMP, BDCODCOL, BDCODPARC, BDPARCELAPI, BDREFPI, "
        "BDVALORDESC_NOR, BDVALORDESC_FER, BDVALORDESC_ADS) values (" +
        e + ", 1, 1, 3, " + r + ", 200, 0, 0);");
}

// The second worker's vacation, the third's 13th-salary advance and the fifth's agreement.
void SemearFeriasAdiantamentoEAcordo(TStringList& s) {
    const std::string e = IntSQL(cEmpresa), r = IntSQL(cReferencia);
    // The second worker's vacation, 20 days taken from 2024-01-15, paid on 2024-01-12.
    const std::string wAquis = DataSQL(EncodeDate(2023, 1, 8));
    s.Add(
        "insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDFIMPERAQUISFE, BDINIPERGOZOFE, "
        "BDFIMPERGOZOFE, BDQTDGOZOFE, BDDATAPAGFE, BDREFPAGABOFE) values (" +
        e + ", 2, " + wAquis + ", 1, " + DataSQL(EncodeDate(2024, 1, 7)) + ", " + DataSQL(EncodeDate(2024, 1, 15)) +
        ", " + DataSQL(EncodeDate(2024, 2, 3)) + ", 20, " + DataSQL(EncodeDate(2024, 1, 12)) + ", 0);");
    // The vacation's pay items, and the same items on its receipt.
    for (const auto& [wVerba, wValor] : {std::pair<int, const char*>{400, "1671.11"}, {902, "125.33"}}) {
        s.Add(
            "insert into KRHF_EMP_TVERBAFE (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDCODVER, BDVALVFE, "
            "BDREFVFE, BDREFAUXVFE) values (" +
            e + ", 2, " + wAquis + ", 1, " + IntSQL(wVerba) + ", " + wValor + ", 20, 0);");
        s.Add("insert into KRHF_EMP_TVERBARFE (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDCODVER) values (" + e +
              ", 2, " + wAquis + ", 1, " + IntSQL(wVerba) + ");");
    }
    // The third worker's 13th-salary advance, paid on 2024-01-20.
    s.Add("insert into KRHF_EMP_TA13SAL (BDCODEMP, BDCODCOL, BDREFA13, BDDATAPGTOA13) values (" + e + ", 3, " + r +
          ", " + DataSQL(EncodeDate(2024, 1, 20)) + ");");
    s.Add(
        "insert into KRHF_EMP_TVERBAA13 (BDCODEMP, BDCODCOL, BDREFA13, BDCODVER, BDVALVA13, BDREFVA13, "
        "BDREFAUXVA13) values (" +
        e + ", 3, " + r + ", 500, 940.00, 0, 0);");
    // The union's agreement of 2023-11-20 pays the fifth worker a difference for October 2023
    // on 2024-01-25.
    s.Add("insert into KRH_BASE_TTPACCONV (BDCODTPACCONV, BDTPACCONV, BDDESCRICAO) values (1, 'A', " +
          QuotedStr("Acordo coletivo de trabalho") + ");");
    s.Add(
        "insert into KRH_EMP_TACCONV (BDCODEMP, BDCODACCONV, BDDTPGTOBRICONV, BDCOMPACCONV, BDCODTPACCONV, BDDTACCONV, "
        "BDDSC, BDDTEFACCONV) values (" +
        e + ", 1, " + DataSQL(EncodeDate(2024, 1, 25)) + ", " + DataSQL(EncodeDate(2023, 11, 20)) + ", 1, " +
        DataSQL(EncodeDate(2023, 11, 20)) + ", " + QuotedStr("Reajuste da convenção dos padeiros") + ", " +
        DataSQL(EncodeDate(2023, 10, 1)) + ");");
    s.Add(
        "insert into KRHF_EMP_TFOLHACOMP (BDCODEMP, BDCODCOL, BDREFFN, BDREFFC, BDCODTIPOFC, BDCODACCONV, BDDATAPAGFC) "
        "values (" +
        e + ", 5, 202310, " + r + ", 3, 1, " + DataSQL(EncodeDate(2024, 1, 25)) + ");");
    s.Add(
        "insert into KRHF_EMP_TVERBAFC (BDCODEMP, BDCODCOL, BDREFFN, BDREFFC, BDCODVER, BDVALVFC, BDREFVFC, "
        "BDREFAUXVFC) values (" +
        e + ", 5, 202310, " + r + ", 600, 94.00, 0, 0);");
}

void SemearFolhaDoMes() {
    TStringList s;
    SemearVerbasDaFolha(s);
    SemearFolhaNormal(s);
    SemearFeriasAdiantamentoEAcordo(s);
    GravarScript(s, "a folha do mês");
}

// The summary line of the payroll month: the demonstratives the remuneration events would
// carry, per worker, as the pay-item base builds them.
std::string MontarDemonstrativosDaFolha() {
    int wDemonstrativos = 0, wColaboradores = 0;
    std::map<std::string, int> wPorTipo;
    for (const int c : {1, 2, 3, 4, 5, 6, cDemoIntermitente}) {
        TevtVerbasPadrao g(nullptr);
        g.SetTipoArquivo(taesS1200Remun);
        g.SetCodigoEmpresa(cEmpresa);
        g.SetCodigoColaborador(c);
        g.SetDataEvento(EncodeDate(cReferencia / 100, cReferencia % 100, 1));
        g.SetReferenciaCalculo(cReferencia);
        g.SetPeriodico(true);
        g.SetSQLEmpregador();
        // The termination motive the remuneration event loads: a transfer's final month stays in it.
        TSQLMGRPool m;
        m->CommandTextParams(
            "select first 1 MOT.BDCODMOTESRESC from KRH_EMP_TRESCISAO RES join KRH_BASE_TPREPRESC MOT on "
            "MOT.BDCODPRES = RES.BDCODPRES where RES.BDCODEMP = ? and RES.BDCODCOL = ?",
            {Variant(cEmpresa), Variant(c)}, eaNone);
        if (!m->IsEmpty() && !m->FN("BDCODMOTESRESC").IsNull())
            g.SetMotivoDesligamento(m->FN("BDCODMOTESRESC").AsString());
        g.MontarDemonstrativos(0);
        if (!g.DemonstrativosList().empty()) ++wColaboradores;
        for (const TDemonstrativo* d : g.DemonstrativosList()) {
            ++wDemonstrativos;
            std::string t = d->FId.substr(0, d->FId.find('_'));
            ++wPorTipo[t];
        }
    }
    std::string wTipos;
    for (const auto& [t, n] : wPorTipo) wTipos += (wTipos.empty() ? "" : ", ") + t + " " + std::to_string(n);
    return std::to_string(wDemonstrativos) + " demonstrativo(s) de " + std::to_string(wColaboradores) +
           " colaborador(es) (" + wTipos + ")";
}

// The demo's folder, checked writable, with no earlier demo database in it.
std::string PrepararPasta(const TLinhaComando& prLinha) {
    const std::string wPasta = IncludeTrailingPathDelimiter(prLinha.Valor("--pasta", "dados"));
    if (!ForceDirectories(wPasta)) throw Exception("Não foi possível criar a pasta \"" + wPasta + "\"");
    const std::string wBanco = wPasta + "dorva-demo.fdb";
    if (FileExists(wBanco) && !DeleteFile(wBanco))
        throw Exception("Não foi possível recriar o banco \"" + wBanco + "\"");
    GravarArquivoTexto(wPasta + ".teste-escrita", "");  // raises a clear message on a read-only folder
    DeleteFile(wPasta + ".teste-escrita");
    return wPasta;
}

// The demo company's employer document, written beside the database.
struct TS1000Demo {
    std::string Nome, Cnpj, Id, Arquivo;
    size_t Tamanho = 0, Compactado = 0;
};
TS1000Demo GerarS1000(TSQLMGR& q, const std::string& prPasta) {
    TS1000Demo w;
    q.SetCompentencia(cReferencia);
    q.CommandText(
        "select BDCODEMP, BDNOMEMP, BDCNPJEMP, BDCODNATJUR, BDREFEMP from VW_TEMPRESAS_REF where BDCODEMP = " +
            IntSQL(cEmpresa),
        eaNone);
    w.Nome = q.FN("BDNOMEMP").AsString();
    w.Cnpj = q.FN("BDCNPJEMP").AsString();
    const int wNatJur = q.FN("BDCODNATJUR").AsInteger();

    auto wServidor = TDataSnapUtil::CriaMetodosClient<TRHMetodosClient>(dmQDRConnection().GetConexao());
    w.Id = wServidor->GetIdEventoeSocial(w.Cnpj, wNatJur);
    q.CommandText("select BDOPCAOESOCIAL from KRH_ESOCIAL_TFASEAMENTO where BDCODEMP = " + IntSQL(cEmpresa), eaNone);
    const std::string wXML = DocumentoS1000(w.Cnpj, wNatJur, w.Id, q.FN("BDOPCAOESOCIAL").AsInteger());
    std::string wMensagem;
    if (!ValidaXML(wXML, wMensagem)) throw Exception("O documento S-1000 da demonstração não é válido: " + wMensagem);
    w.Arquivo = prPasta + "S-1000-demo.xml";
    GravarArquivoSeguro(w.Arquivo, wXML);
    w.Tamanho = wXML.size();
    w.Compactado = ZipBlob(wXML).size();
    return w;
}

// The company's events, as the generation screen runs them: the table events in the order the
// tables depend on each other; then, with the workers stored, the preliminary admission (a
// stored admission stops it), the admissions and the leave; then the first worker's changes as
// the registration screen asks for them (the new address of May, and the raise of 2024-03-04
// agreed back to 2024-02-26). One summary line per run.
// The exclusion an office asks for by hand: worker 1's remuneration of December 2023, sent by
// the previous system (only its receipt is known here), excluded by an S-3000.
std::string ExcluirRemuneracaoAnterior() {
    TComponent wTela(nullptr);
    wTela.SetName("frExclusaoEventoseSocial");
    TevtExclusaoDorva g(nullptr);
    g.ExecuteManual(&wTela, cEmpresa, 1, static_cast<int>(taesS1200Remun), "1.1.0000000000000000001", "2023", "12", 0);
    int wGravados = 0;
    std::string wFalhas;
    for (const TItemExclusao& i : g.Itens()) {
        if (i.Acao == TAcaoExclusao::aeExcluido)
            ++wGravados;
        else
            wFalhas += " " + i.Texto;
    }
    if (wGravados == 0) throw Exception("A exclusão manual da demonstração não foi gravada:" + wFalhas);
    return "S-3000: " + std::to_string(wGravados) +
           " exclusão(ões) manual(is) gravada(s) (S-1200 de 2023-12 do colaborador 1, recibo 1.1.0000000000000000001)";
}

std::vector<std::string> GerarEventosDaEmpresa() {
    std::vector<std::string> wLinhas;
    for (const TEventoeSocial* e : TTabelaEventoseSocial::ComGerador()) {
        if (e->Driver != TDriverEvento::deTabela) continue;
        TParametrosGeracaoeSocial p;
        p.Tipo = e->Tipo;
        // The employer's record was sent when the company entered eSocial, so that it covers the
        // tables and the workers' history sent since.
        p.Referencia = e->Tipo == taesS1000InfoEmpregador ? cInicioESocial : cReferencia;
        wLinhas.push_back(GerarDemo(p));
    }
    SemearTrabalhadores();
    for (const TTipoArquivoeSocial t : {taesS2190AdmPrelim, taesS2200Admissao, taesS2230AfastTemp}) {
        TParametrosGeracaoeSocial p;
        p.Tipo = t;
        wLinhas.push_back(GerarDemo(p));
    }
    TParametrosGeracaoeSocial p;
    p.Tipo = taesS2205AltCadastral;
    p.Colaborador = 1;
    p.Referencia = 202405;
    wLinhas.push_back(GerarDemo(p));
    p.Tipo = taesS2206AltContratual;
    p.Referencia = 0;
    p.DataEvento = EncodeDate(2024, 3, 4);
    p.Aumento = true;
    p.DataEfeito = EncodeDate(2024, 2, 26);
    wLinhas.push_back(GerarDemo(p, " (aumento de 2024-03-04 com efeito em 2024-02-26)"));
    for (const std::string& l : DemoSemVinculo(cEmpresa)) wLinhas.push_back(l);
    for (const std::string& l : DemoSST(cEmpresa, 1)) wLinhas.push_back(l);
    wLinhas.push_back(ExcluirRemuneracaoAnterior());
    wLinhas.push_back(GerarProcessoTrabalhistaDemo(cEmpresa));
    return wLinhas;
}

// Each stored event's document, as "dorva esocial xml" writes them, in a folder that holds
// only this run's: the documents of an earlier demo go first (nothing but them). Answers how
// many were written.
int GravarDocumentos(const std::string& prPastaEventos) {
    ForceDirectories(prPastaEventos);
    RemoverDocumentosAnteriores(prPastaEventos);
    int wDocumentos = 0;
    for (const ArquivoEventos::TDocumentoEvento& d :
         ArquivoEventos::DocumentosComId({}, "EVT.BDCODEMP, EVT.BDCODIGO")) {
        if (d.Id.empty()) continue;
        GravarArquivoSeguro(prPastaEventos + NomeArquivoDoId(d.Id) + ".xml", UnZipBlob(d.Documento));
        ++wDocumentos;
    }
    return wDocumentos;
}

}  // namespace

int ComandoDemo(const std::vector<std::string>& prArgs) {
    TLinhaComando wLinha(prArgs, {"--pasta"}, {"--concorrente"});
    if (wLinha.PediuAjuda()) {
        std::fputs(cAjudaDemo, stdout);
        return 0;
    }
    const std::string wPasta = PrepararPasta(wLinha);
    const std::string wBanco = wPasta + "dorva-demo.fdb";
    std::printf("Criando o banco de demonstração em %s\n", wBanco.c_str());
    // Filled without forced writes (a crash leaves a file the next demo makes anew), switched
    // on before the command ends.
    TEsquemaBanco::CriarBanco(wBanco, PastaEsquema(), false);
    TContextoHost& wContexto = TContextoHost::Atual();
    wContexto.WP_EMPRESA = cEmpresa;
    wContexto.WP_REFERENCIA = cReferencia;

    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    Semear();
    const TS1000Demo wS1000 = GerarS1000(*q, wPasta);
    q->CommandText("select count(*) as N from KRH_ESOCIAL_TTIPO_ARQ", eaNone);
    const int wTipos = q->FN("N").AsInteger();
    const std::vector<std::string> wLinhasGeracao = GerarEventosDaEmpresa();
    SemearFolhaDoMes();
    SemearCasosDaFolha(cEmpresa);
    // The pay items the month's payroll uses go to the pay-item table before the month is reported.
    const std::string wRubricas =
        GerarDemo({.Tipo = taesS1010TabRubrica, .Referencia = cReferencia}, " (as verbas da folha do mês)");
    const std::string wFolha = MontarDemonstrativosDaFolha();
    const std::string wRemuneracoes = GerarDemo({.Tipo = taesS1200Remun, .Referencia = cReferencia});
    std::vector<std::string> wLinhasDesligamento = DemoDesligamento(cEmpresa);
    // The teacher's transfer, whose termination carries no pay.
    wLinhasDesligamento.push_back(DemoTransferencia(cEmpresa));
    // The company's admission run again, as the office runs it after the month's changes: the
    // dismissed worker's admission (after the others' in the run, with the termination as its
    // follow-up) and the vacation leave of the month.
    const std::string wAdmissoesDoMes =
        GerarDemo({.Tipo = taesS2200Admissao}, " (o colaborador 20, admitido em 2023-06-01 e desligado em 2024-01-12)");
    // The 13th salary of 2023 and its payment in December.
    const std::vector<std::string> wCasos = DemoDecimoTerceiro(cEmpresa);
    // The payments of January (the vacation, the 13th-salary advance, the agreement's
    // difference and the intermittent call; the monthly payroll is paid in February) of the
    // demonstratives just reported.
    const std::string wPagamentos = GerarDemo({.Tipo = taesS1210Pgtos, .Referencia = cReferencia});
    // The month closes after its remuneration and payment events.
    const std::string wFechamento = DemoFechamento(cEmpresa, cReferencia);
    const std::vector<std::string> wImportacao = DemoImportacao(cEmpresa + 1, wPasta);
    // The imported company's relation row names a tax plan and a chart configuration of the
    // system, as an office's does: its screen then closes through its own checks.
    {
        TStringList s;
        s.Add(
            "update or insert into KCT_PLANO_TRIBUTARIO (BDCODPLATRIB, BDDESCPLATRIB, BDCLASSTRIB) values (1, "
            "'Lucro presumido', '1') matching (BDCODPLATRIB);");
        s.Add("update or insert into TPLANO_CONF_ONLINE (BDCODPLANOONLINE) values (1) matching (BDCODPLANOONLINE);");
        s.Add("update TEMPIMP set BDPLATRIB = 1, BDCODPLACONT = 1 where BDCODORI = '1' and BDMATORI = '0';");
        GravarScript(s, "os planos da relação de empresas");
    }
    const std::string wImportacaoESocial =
        wLinha.Tem("--concorrente") ? DemoImportacaoESocial(wPasta, cEmpresa, 1) : "";
    const std::string wPastaEventos = wPasta + "eventos/";
    const int wDocumentos = GravarDocumentos(wPastaEventos);
    std::string wPorTipo;
    for (const auto& [wCodigo, wQtd] : EventosPorTipo())
        wPorTipo += (wPorTipo.empty() ? "" : ", ") + wCodigo + " " + std::to_string(wQtd);
    q.reset();
    TConexaoQDR::DefinirEscritaForcada(true);
    TConexaoQDR::Fechar();

    std::printf("\nResumo da demonstração\n");
    std::printf("  Banco:            %s\n", wBanco.c_str());
    std::printf("  Empresa:          %d - %s (CNPJ %s) em %s\n", cEmpresa, wS1000.Nome.c_str(), wS1000.Cnpj.c_str(),
                GetCompetenciaToStringeSocial(cReferencia).c_str());
    std::printf("  Tipos de evento:  %d cadastrados\n", wTipos);
    std::printf("  S-1000 (S-1.3):   %s, %zu bytes (%zu compactado), Id %s\n", wS1000.Arquivo.c_str(), wS1000.Tamanho,
                wS1000.Compactado, wS1000.Id.c_str());
    std::printf("  Eventos gerados:\n");
    for (const std::string& l : wLinhasGeracao) std::printf("    %s\n", l.c_str());
    std::printf("    %s\n", wRubricas.c_str());
    std::printf("    %s\n", wRemuneracoes.c_str());
    for (const std::string& l : wLinhasDesligamento) std::printf("    %s\n", l.c_str());
    std::printf("    %s\n", wAdmissoesDoMes.c_str());
    for (const std::string& l : wCasos) std::printf("    %s\n", l.c_str());
    std::printf("    %s\n", wPagamentos.c_str());
    std::printf("    %s\n", wFechamento.c_str());
    std::printf("  Eventos no arquivo por tipo: %s\n", wPorTipo.c_str());
    std::printf("  Documentos gravados: %d em %s\n", wDocumentos, wPastaEventos.c_str());
    std::printf("  Folha de %s: %s\n", GetCompetenciaToStringeSocial(cReferencia).c_str(), wFolha.c_str());
    std::printf("  Importação de outro sistema:\n");
    for (const std::string& l : wImportacao) std::printf("    %s\n", l.c_str());
    if (!wImportacaoESocial.empty()) std::printf("  %s\n", wImportacaoESocial.c_str());
    return 0;
}
