// The worker kinds' golden fixtures, runs and checks.
#include "GoldenTrabalhadorTeste.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "ComparacaoXMLTeste.h"
#include "ConstrutoresTrabalhador.h"
#include "ModuloEnlace/uZipBlob.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "SQLTeste.h"
#include "uGeracaoeSocial.h"
#include "uTabelaEventoseSocial.h"
#include "uevtPadraoQDR.h"

namespace {

std::string PastaTestes(const std::string& prKind) {
    return (std::filesystem::path(__FILE__).parent_path().parent_path() / prKind).string();
}

// The preliminary registration row of worker 1, on the fixtures' job.
void AdmissaoPreliminar() {
    ExecutarSQL(
        "insert into KRH_EMP_TCOL_ADMPREL (BDCODEMP, BDCODCOL, BDNOMCOL, BDCPFCOL, BDDATANASCCOL, BDDATAADMCOL, "
        "BDCODCLA, BDCATEGORIAESOCIAL, BDCODTFUC, BDMATRICULA, BDCODTIPOCONTRATO, BDDIASPRAZO1COL, BDSALBASECOL, "
        "BDTIPOCOL, BDSTATUSQC, BDTIPOADMCOL) select 1, 1, 'MARIA DA SILVA', BDCPFCOL, '1990-05-15', '2024-02-01', 1, "
        "101, 10, 'MAT-1', 1, 0, 2500.50, 1, 0, 1 from KRH_EMP_TCOLCON where BDCODEMP = 1 and BDCODCOL = 1");
}

// A salary change on 2024-03-05, at the company's own establishment.
void NovoSalario() {
    ExecutarSQL(
        "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA, BDORDEM) "
        "values (1, 1, 202402, 9, 9, '2024-02-01', 1)");
    ExecutarSQL(
        "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDDATAEFEITO, BDSALBASECOL) values (1, 1, "
        "'2024-03-05', '2024-03-05', 2600)");
}

// A sick leave from 2024-03-04 to 2024-03-10 (situation 5, motive 01).
void Afastamento() {
    ExecutarSQL("insert into KRH_BASE_TPREPSIT_DIA (BDCODSIT, BDDATASTD, BDCODMOTESSIT) values (5, '2000-01-01', 1)");
    ExecutarSQL(
        "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISIT, BDCODSIT, BDDATAINISEFIP, BDDATAFIMSIT, "
        "BDCODEVTINICIO, BDCODEVTFIM) values (1, 1, '2024-03-04', 5, '2024-03-04', '2024-03-10', 0, 0)");
}

// Worker 1's environmental conditions from 2024-02-01 (noise measured, protector used; a
// physician responsible), the company sending S-2240.
void CondicaoAmbiental() {
    ExecutarSQL("insert into KRH_EMP_ESOCIAL_TCONFIGSST (BDCODEMP, BDENVIOS2240) values (1, 1)");
    ExecutarSQL("insert into KSST_BASE_AGNOCIVO (BDCODIGO, BDCODAG, BDDESCRICAO) values (2, '01.18.001', 'RUÍDO')");
    ExecutarSQL("insert into KSST_BASE_EPI (BDCODEPI, BDDOCUMENTO, BDDESCRICAO) values (1, '12345', 'PROTETOR')");
    ExecutarSQL(
        "insert into KRH_BASE_TMEDICOS (BDCODMED, BDNOMMED, BDORGAOCLASSE, BDNUMMED, BDCODUF, BDCPFMED) values (1, "
        "'ANA MEDICA', 0, 'CRM123', 35, '111.444.777-35')");
    ExecutarSQL(
        "insert into KSST_EMP_CONDAMB (BDCODEMP, BDCODCOL, BDCHAVE, BDDATAINI, BDLOCALTRAB, BDDESCSETOR, BDDESCATI) "
        "values (1, 1, 1, '2024-02-01', 1, 'PRODUÇÃO', 'OPERAR A PRENSA')");
    ExecutarSQL(
        "insert into KSST_EMP_AGENTENOCIVO (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDCODAG, BDOBSERVACAO, "
        "BDTIPOAVALIACAO, BDINTENSIDADE, BDTOLERANCIA, BDCODUNI, BDTECNICAUTIL, BDUTILIZAEPC, BDUTILIZAEPI, "
        "BDEPIEFICAZES) values (1, 1, 1, 1, 2, 'RUÍDO CONTÍNUO', 1, '85', '85', 2, 'NR-15 ANEXO 1', 1, 3, 1)");
    ExecutarSQL(
        "insert into KSST_EMP_AGENTENOCIVO_EPI (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDORDEMEPI, BDCODEPI) values "
        "(1, 1, 1, 1, 1, 1)");
    ExecutarSQL(
        "insert into KSST_EMP_RESPREGAMB (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDTIPORESPONSAVEL, BDCODRESP) values "
        "(1, 1, 1, 1, 0, 1)");
}

// Worker 1's periodic health certificate of 2024-03-04 (fit), a clinical exam and an
// audiometry; physician 1 examined and answers for the programme; the company sending S-2220.
void MonitoramentoSaude() {
    ExecutarSQL("insert into KRH_EMP_ESOCIAL_TCONFIGSST (BDCODEMP, BDENVIOS2220) values (1, 1)");
    ExecutarSQL(
        "insert into KRH_BASE_TMEDICOS (BDCODMED, BDNOMMED, BDORGAOCLASSE, BDNUMMED, BDCODUF, BDCPFMED) values (1, "
        "'ANA MEDICA', 0, 'CRM123', 35, '111.444.777-35')");
    ExecutarSQL(
        "insert into KRH_EMP_TCOL_ASO (BDCODEMP, BDCODCOL, BDCODASO, BDDTASO, BDTPASO, BDRESULTASO, BDCODMED, "
        "BDCODMEDRESPPCMSO) values (1, 1, 1, '2024-03-04', 2, 1, 1, 1)");
    ExecutarSQL(
        "insert into KRH_EMP_TCOL_ASO_EXAME (BDCODEMP, BDCODCOL, BDCODASO, BDSEQEXAME, BDDTEXAME, BDDESCEXAME, "
        "BDCODPROCDIAG, BDORDEMEXAME, BDRESULTADO) values (1, 1, 1, 1, '2024-03-04', 'EXAME CLÍNICO', 295, 2, "
        "null)");
    ExecutarSQL(
        "insert into KRH_EMP_TCOL_ASO_EXAME (BDCODEMP, BDCODCOL, BDCODASO, BDSEQEXAME, BDDTEXAME, BDDESCEXAME, "
        "BDCODPROCDIAG, BDORDEMEXAME, BDRESULTADO) values (1, 1, 1, 2, '2024-03-01', '  ', 281, 2, 1)");
}

}  // namespace

void CATInicialTeste() {
    ExecutarSQL(
        "update or insert into KRH_EMP_ESOCIAL_TCONFIGSST (BDCODEMP, BDENVIOS2210) values (1, 1) matching "
        "(BDCODEMP)");
    ExecutarSQL(
        "update or insert into KRH_BASE_TMEDICOS (BDCODMED, BDNOMMED, BDORGAOCLASSE, BDNUMMED, BDCODUF, BDCPFMED) "
        "values (1, 'ANA MEDICA', 0, 'CRM123', 35, '111.444.777-35') matching (BDCODMED)");
    ExecutarSQL(
        "insert into TCAT_SITGERACTRAB (BDCODSITGER, BDDESCSITGER, BDCODSITGERESOC) values (1, 'FERRAMENTA "
        "MANUAL', '200004300')");
    ExecutarSQL(
        "insert into TCAT_NATLESAO (BDCODNATLESAO, BDDESCNATLESAO, BDCODNATLESAOESOC) values (1, 'CORTE', "
        "'702000000')");
    ExecutarSQL(
        "insert into TCAT_PCORPOATINGIDA (BDCODPCORPO, BDDESCPCORPO, BDCODPCORPOESOC) values (1, 'DEDO', "
        "'755030000')");
    ExecutarSQL(
        "insert into TCAT_AGENTECAUSADOR (BDCODAGCAUSA, BDDESCAGCAUSA, BDCODAGCAUSAESOC) values (1, "
        "'FACA', '302010300')");
    ExecutarSQL(
        "update or insert into KRH_BASE_TDOENCAS (BDCODDOE, BDCODTCID, BDDESCDOE) values (901, 'S610', "
        "'FERIMENTO DO DEDO') matching (BDCODDOE)");
    ExecutarSQL(
        "insert into KRH_EMP_TCAT (BDCODEMP, BDCODCOL, BDCHAVE, BDEMITENTE, BDDATAACIDENTE, BDDATAULTIMODIA, "
        "BDHORAACIDENTE, BDTIPOCAT, BDTIPOAFAST, BDINICIATIVA, BDDESCACIDENTE, BDLOCALACIDENTE, BDESPLOCALACIDENTE, "
        "BDLOGRADLOCACID, BDENDLOCACID, BDNUMLOCACID, BDHRSTRABANTESACID, BDCEPCAT, BDBAICAT, BDHOUVEOBITO, "
        "BDREGPOLICIAL, BDAFASTAMENTO, BDCODSITGER, BDCODCID) values (1, 1, 1, 0, '2024-03-05', '2024-03-05', "
        "'08:30:00', 0, 0, 0, 'CORTOU O DEDO AO FATIAR O PÃO', 1, 'SETOR DE PRODUÇÃO', 'RUA', 'DAS FLORES', '100', "
        "'04:30', '01001-000', 'CENTRO', 'FALSE', 'FALSE', 'TRUE', 1, 1)");
    ExecutarSQL(
        "insert into KRH_EMP_TCAT_ATESTADO (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDDTATEND, BDHORAATEND, "
        "BDDIASTRAT, BDDESCLESAO, BDDIAGNOSTICO, BDINDINTERN, BDCODNATLESAO, BDCODDOE, BDCODMED) values (1, 1, 1, 1, "
        "'2024-03-05', '09:15:00', 5, 'CORTE NO INDICADOR DIREITO', 'FERIMENTO CORTANTE', 'FALSE', 1, 901, 1)");
    ExecutarSQL(
        "insert into KRH_EMP_TCAT_PATINGIDAS (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDCODPCORPO, BDLATERALIDADE) "
        "values (1, 1, 1, 1, 1, 2)");
    ExecutarSQL(
        "insert into KRH_EMP_TCAT_AGCAUSADOR (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDCODAGCAUSA) values (1, 1, 1, "
        "1, 1)");
}

void ExameToxicologicoTeste() {
    ExecutarSQL("update KRH_ESOCIAL_TFASEAMENTO set BDDATAETOXIC = '2023-09-01' where BDCODEMP = 1");
    ExecutarSQL(
        "update or insert into KRH_BASE_TMEDICOS (BDCODMED, BDNOMMED, BDORGAOCLASSE, BDNUMMED, BDCODUF, BDCPFMED) "
        "values (1, 'ANA MEDICA', 0, 'CRM123', 35, '111.444.777-35') matching (BDCODMED)");
    ExecutarSQL(
        "insert into KRH_EMP_TCOL_EXAME_TOX (BDCODEMP, BDCODCOL, BDCODIGO, BDDTEXAME, BDCNPJ, BDCODEXAME, "
        "BDGERAEVENTO2221, BDCODMED) values (1, 1, 1, '2024-03-04', '11.222.333/0001-81', 'AB123456789', 'TRUE', 1)");
}

void NovoEnderecoTeste() {
    ExecutarSQL(
        "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDCODCID, BDSEXOCOL, BDESTCIVCOL, "
        "BDGRAUINSTCOL, BDCODPAISRES, BDLOGRCOL, BDENDCOL, BDNUMCOL, BDBAICOL, BDCEPCOL, BDDDDCOL, BDFONECOL, "
        "BDEMAILCOL) select BDCODEMP, BDCODCOL, 202405, BDNOMCOL, BDCODCID, BDSEXOCOL, BDESTCIVCOL, BDGRAUINSTCOL, "
        "BDCODPAISRES, BDLOGRCOL, 'DOS IPÊS D''OESTE', '250', 'VILA NOVA', '04002-010', BDDDDCOL, BDFONECOL, "
        "BDEMAILCOL from KRH_EMP_TCOLCON_CAD where BDCODCOL = 1 and BDREFCOL = 202402");
}

const std::vector<TCasoGoldenTrabalhador>& CasosGoldenTrabalhador() {
    static const std::vector<TCasoGoldenTrabalhador> w = {
        {taesS2190AdmPrelim, PastaTestes("s2190"), AdmissaoPreliminar, 0},
        {taesS2200Admissao, PastaTestes("s2200"), [] {}, 0},
        {taesS2205AltCadastral, PastaTestes("s2205"), NovoEnderecoTeste, EncodeDate(2024, 5, 17)},
        {taesS2206AltContratual, PastaTestes("s2206"), NovoSalario, EncodeDate(2024, 3, 5)},
        {taesS2230AfastTemp, PastaTestes("s2230"), Afastamento, 0},
        {taesS2210CAT, PastaTestes("s2210"), CATInicialTeste, EncodeDate(2024, 3, 5)},
        {taesS2220Monit, PastaTestes("s2220"), MonitoramentoSaude, EncodeDate(2024, 3, 4)},
        {taesS2221Toxic, PastaTestes("s2221"), ExameToxicologicoTeste, EncodeDate(2024, 3, 4),
         [](TevtPadraoQDR& g) { g.SetChaveEToxic(1); }},
        {taesS2240ExpRisco, PastaTestes("s2240"), CondicaoAmbiental, EncodeDate(2024, 3, 1)},
    };
    return w;
}

const TCasoGoldenTrabalhador* CasoGoldenTrabalhador(TTipoArquivoeSocial prTipo) {
    for (const TCasoGoldenTrabalhador& c : CasosGoldenTrabalhador())
        if (c.Tipo == prTipo) return &c;
    return nullptr;
}

std::string NomeGoldenTrabalhador(TTipoArquivoeSocial prTipo, bool prLeiaute12) {
    std::string wCodigo = TipoArquivoeSocialToStr(prTipo);
    wCodigo.erase(1, 1);  // "S-2200" -> "S2200"
    return wCodigo + (prLeiaute12 ? "_1_2.xml" : "_1_3.xml");
}

void UsarLeiaute12(bool prSim) {
    const std::filesystem::path wMarca = ContextoHost().CaminhoLocal("c:\\layout_1_2.qdr");
    if (!prSim) {
        std::filesystem::remove(wMarca);
        return;
    }
    std::filesystem::create_directories(wMarca.parent_path());
    std::ofstream(wMarca) << "";
}

std::vector<std::string> GerarCasoGolden(const TCasoGoldenTrabalhador& prCaso) {
    EmpresaAdmissaoTeste();
    AdmissaoTeste(1, 1).Criar();
    prCaso.Montar();
    ExecutarCasoGolden(prCaso);
    return DocumentosDoTipo(prCaso.Tipo);
}

void ExecutarCasoGolden(const TCasoGoldenTrabalhador& prCaso) {
    TComponent wDono(nullptr);
    std::unique_ptr<TevtPadraoQDR> g(TTabelaEventoseSocial::CriarGerador(prCaso.Tipo, &wDono));
    g->SetCodigoEmpresa(1);
    g->SetCodigoColaborador(1);
    g->SetDataEvento(prCaso.DataEvento);
    if (prCaso.Ajustar) prCaso.Ajustar(*g);
    TGeracaoeSocial::ExecutarDriver(*g, *TTabelaEventoseSocial::PorTipo(prCaso.Tipo));
}

std::vector<std::string> DocumentosDoTipo(TTipoArquivoeSocial prTipo) {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText(
        "select XML.BDXML from KRH_ESOCIAL_TARQUIVO ARQ join KRH_ESOCIAL_TARQUIVO_XML XML on XML.BDCODEMP = "
        "ARQ.BDCODEMP and XML.BDCODIGO = ARQ.BDCODIGO where ARQ.BDCODTIPO = " +
            std::to_string(static_cast<int>(prTipo)) + " order by ARQ.BDCODEMP, ARQ.BDCODIGO",
        eaNone);
    std::vector<std::string> w;
    for (q->First(); !q->Eof(); q->Next()) w.push_back(UnZipBlob(q->FN("BDXML").AsString()));
    return w;
}

std::string ConferirGolden(const std::string& prPasta, const std::string& prNome, const std::string& prDocumento) {
    const std::string wObtido = SemId(prDocumento);
    if (RegerarGolden()) {
        GravarGolden(prPasta, prNome, XMLIndentado(wObtido));
        return "";
    }
    const std::string wEsperado = LerGolden(prPasta, prNome);
    if (wEsperado.empty()) return "sem arquivo golden " + CaminhoGolden(prPasta, prNome);
    const std::string wDiferenca = DiferencaEstrutural(wEsperado, wObtido);
    return wDiferenca.empty() ? "" : prNome + ": " + wDiferenca;
}

void EsperarGoldenTrabalhador(TTipoArquivoeSocial prTipo, bool prLeiaute12) {
    const TCasoGoldenTrabalhador* c = CasoGoldenTrabalhador(prTipo);
    ASSERT_NE(c, nullptr) << TipoArquivoeSocialToStr(prTipo);
    UsarLeiaute12(prLeiaute12);
    const std::vector<std::string> d = GerarCasoGolden(*c);
    ASSERT_EQ(d.size(), 1u) << TipoArquivoeSocialToStr(prTipo);
    EXPECT_EQ(ConferirGolden(c->Pasta, NomeGoldenTrabalhador(prTipo, prLeiaute12), d[0]), "");
}
