// History records, images and partners through the import form's dispatcher.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "ImportacaoTeste.h"
#include "uFuncoesHistoricoImportacao.h"
#include "uUtilImportadorConcorrentes.h"
#include "ufrImportacaoConcorrentes.h"

namespace fs = std::filesystem;

namespace {

// Nineteen bytes: the 8-byte PNG signature and the 11 characters of "IHDR-imagem". The picture
// cases read the stored blob back with octet_length and expect "19", so changing this text means
// changing those numbers too. It must hold no zero byte, which would cut the text short when it
// becomes the std::string that Imagem takes.
const char* const cPNG = "\x89PNG\r\n\x1a\nIHDR-imagem";

// Seeds companies, holidays, workers, partners and picture files, then opens an import form on
// them, so that the functions a script calls can be run one by one. gtest builds a new fixture and
// calls SetUp for each TEST_F, while the rows of the case table all share one SetUp. The codes and
// dates chosen here reappear as expected values in that table, so neither can be changed alone.
class HistoricoTeste : public ImportacaoTeste {
protected:
    void SetUp() override {
        // The base class goes first and PreparaBase second, because the statements below need an
        // open database and a company 2 to work on.
        ImportacaoTeste::SetUp();
        PreparaBase();
        // Origin 2 is the destination company itself (scripts that set it as current).
        Executar("insert into TEMPIMP (BDCODORI, BDMATORI, BDDESTINO) values ('2', '0', 2)");
        // An update, so company 2 has to exist already; with no such row it would change nothing
        // and raise no error. 2021-07-01 is the date the pAtualizaDadosEmpeSocial case finds in
        // the phase columns that were empty, and again as 202107 in BDREFINIDCTFWEB.
        Executar(
            "update TEMPRESAS set BDDATAINIESOCIAL = '2021-07-01', BDDATAINIATIVEMP = '2020-01-01' where BDCODEMP = 2");
        Executar("insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDCODNATJUR) values (2, 202101, 2062)");
        // Company 3 has no eSocial start date. The same function still sets its flags but creates
        // no phase row, which the case reads as "TRUE10": TRUE, then 1, then a count of 0.
        Executar("insert into TEMPRESAS (BDCODEMP, BDCODMATRIZ) values (3, 0)");
        Executar("insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP) values (3, 202101)");
        // One phase column is filled beforehand with a date other than 2021-07-01, so the case can
        // tell a kept value from an overwritten one.
        Executar("insert into KRH_ESOCIAL_TFASEAMENTO (BDCODEMP, BDDATAINIPERIOD) values (2, '2021-11-01')");
        // The city carries two numbers, its own code 7 and the IBGE code 3509502. The fFoiGravado
        // cases pass the IBGE code, while the holiday rows refer to the city by 7, so the function
        // has to translate one into the other.
        Executar("insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF, BDCODIBGE) values (7, 'CAMPINAS', 1, 3509502)");
        Executar(
            "insert into TFERIADOSNOVO (BDCODFERI, BDTIPOFERI, BDMESDIAFERI, BDCODUF, BDCODCID, BDDESCFERI) values "
            "(1, 0, '25/01', 1, 7, 'ANIVERSARIO DA CIDADE')");
        // A holiday with a state and no city: BDCODCID stays null. fFoiGravado finds it when the
        // city argument is "0" and not when it is 3509502, so a state holiday does not count as
        // registered for a city.
        Executar(
            "insert into TFERIADOSNOVO (BDCODFERI, BDTIPOFERI, BDMESDIAFERI, BDCODUF, BDDESCFERI) values (2, 0, "
            "'20/11', 1, 'CONSCIENCIA NEGRA')");
        // The single schedule with code 1. "Noturno" is unknown at first and gets 2 from
        // pCodigoQHHorario; asking again gives 2 once more, and the table still has two rows.
        Executar("insert into KRH_BASE_TQH_HORARIO (BDCODQHH, BDDESQHH) values (1, 'Comercial 08-18')");
        // Worker 5 has a CPF but no registration number, so pAtualizaMatricula can give him M005.
        Executar("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCPFCOL) values (2, 5, '111.444.777-35')");
        // M006 is taken here, which is why worker 7 is left without a number when the case tries
        // to give it to him as well.
        Executar("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDMATRICULA) values (2, 6, 'M006')");
        // The same CPF as partner 1 below, here as bare digits and there with punctuation.
        // pAtualizaSocioContribuinte has to compare the digits to see that the two are one person.
        Executar("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCPFCOL) values (2, 7, '52998224725')");
        // The contributor has a mobile number and no e-mail, the reverse of partner 1. After the
        // update each side shows the value it got from the other.
        Executar(
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDCELCOL) values (2, 7, 202401, "
            "'MARIA SOUZA', '99999-0000')");
        // A dependant of worker 5, the form's current worker. pCodigoDependente is given only a
        // code and a name, so with code 0 it finds "ANA" as 3 through that worker, and answers 0
        // for "BIA".
        Executar(
            "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDNOMEDPN) values (2, 5, 3, 202401, "
            "'ANA')");
        // Ties worker 6 to schedule 1 from the start of 2024, so the schedule is in force on the
        // dates the pLancaFaltaRef cases use.
        Executar(
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH) values (2, 6, "
            "'2024-01-01', 1, 1)");
        // Days 0 and 6 are the two ends of the week. With them the three days from Friday
        // 31/01/2025 become 31 January, 3 and 4 February: Saturday 1 and Sunday 2 are passed over.
        for (int wDia : {0, 6})
            Executar("insert into KRH_BASE_TQH_DIAS (BDCODQH, BDCODPQUA, BDDIASEMQH) values (1, 1, ?)", {wDia});
        // One absence is there before the first call, on Friday 28 February 2025. pLancarFaltas
        // takes its number as the month's total, so asking for 3 adds the 27th and the 26th only,
        // and asking for 2 when there are already 6 adds and removes nothing.
        Executar(
            "insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL) values (2, 5, "
            "202502, '2025-02-28', 1)");
        // Stored with punctuation, while the cases pass 11444777000161: the match is made on the
        // digits.
        Executar("insert into TTERCEIRO (BDCODTER, BDCGCTER) values (5, '11.444.777/0001-61')");
        // The name is kept in mixed case and one case asks for it in capitals, so the comparison
        // has to ignore case. Code 5 is the highest registered, which makes 6 the first new one.
        Executar("insert into TTERCEIRO_REF (BDCODTER, BDREFEMP, BDNOMETER) values (5, 202401, 'Joao da Silva')");
        Executar(
            "insert into EMPRESAS_TSOC (BDCODEMP, BDCODSOC, BDNOMSOC, BDCGCCEISOC) values (2, 1, 'MARIA SOUZA', "
            "'529.982.247-25')");
        // The partner has an e-mail and no mobile number, the other half of what worker 7 has.
        Executar(
            "insert into EMPRESAS_TSOC_REF (BDCODEMP, BDCODSOC, BDREFSOC, BDEMAILSOC) values (2, 1, 202401, "
            "'maria@exemplo.com')");
        // A second partner, with a CPF of his own. "Maria Souza" with this CPF gives 0 from
        // pTResponsavel, as name and CPF must belong to the same partner. He is also the second
        // one marked as responsible, after which pVerificaSocPadraoDuplicado clears both marks.
        Executar(
            "insert into EMPRESAS_TSOC (BDCODEMP, BDCODSOC, BDNOMSOC, BDCGCCEISOC) values (2, 2, 'JOSE', "
            "'111.444.777-35')");
        Executar("insert into EMPRESAS_TSOC_REF (BDCODEMP, BDCODSOC, BDREFSOC) values (2, 2, 202401)");
        // Worker 6 has a picture row without a picture and worker 5 has no row at all, so both
        // filling and creating a row are covered. The later count of 2 shows that the unregistered
        // worker 99 got none.
        Executar("insert into KRH_EMP_TCOLCON_IMG (BDCODEMP, BDCODCOL) values (2, 6)");
        // The upper-case extension matters: a case asks for "fotos\\5.png" and has to find this
        // file even where the file system tells case apart.
        Imagem("QDR/KMAR/Empresas/0001/Fotos/5.PNG", cPNG);
        // A file that exists in the right folder but does not start like a picture, for the "não é
        // uma imagem" case.
        Imagem("QDR/KMAR/Empresas/0001/Fotos/6.txt", "texto");
        // Lies three levels above the Empresas folder, exactly where "..\\..\\..\\segredo.png"
        // leads. Because the file is really there, the error in that case comes from the path and
        // not from a missing file.
        Imagem("segredo.png", cPNG);
        FForm = std::make_unique<TfrImportacaoConcorrentes>(nullptr, false);
        // The same folder Imagem writes under; the picture functions look for their files from
        // here.
        FForm->RaizOrigem = FOrigem;
        // Current company and worker, as a running script would have them. pImpDepImg gets only a
        // worker and a dependant, and its case expects company 2 in the row it writes.
        FForm->wpSetEmpresa = 2;
        FForm->wpSetColaborador = 5;
        // The source cursor, as a script's pSQL would leave it.
        if (!FForm->FDAO) FForm->FDAO.reset(TSQLMGR::CreateMgr(nullptr));
        // RDB$DATABASE has exactly one row in Firebird, so the cursor stands on one record with
        // four blobs. The functions take each blob by its column name, so the aliases must stay as
        // they are. Each text differs, which shows a case if the wrong column was copied.
        FForm->FDAO->CommandText(
            "select cast('documento' as blob sub_type 0) BDARQUIVODOCSIND, cast('foto-dep' as blob sub_type 0) "
            "BDFOTODEP_IMG, cast('assinatura' as blob sub_type 0) BDASSINATURA, cast('logo' as blob sub_type 0) "
            "BDLOGOEMP from RDB$DATABASE",
            eaNone);
    }
    void TearDown() override {
        // The form holds a cursor of its own in FDAO, so it goes before the base class takes its
        // own setup down.
        FForm.reset();
        ImportacaoTeste::TearDown();
    }
    // Writes a file below the source folder, creating the folders on the way and replacing a file
    // of the same name. Binary mode keeps the line-end bytes of the PNG signature unchanged on
    // every platform.
    void Imagem(const std::string& prRelativo, const std::string& prBytes) const {
        const fs::path p = fs::path(FOrigem) / prRelativo;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << prBytes;
    }
    // Owned by the fixture; a test may put another form in its place, as the run-list test does.
    std::unique_ptr<TfrImportacaoConcorrentes> FForm;
};

}  // namespace

// The cases run in order on one database: a later case may rely on what an earlier one left.
TEST_F(HistoricoTeste, TabelaDeCasos) {
    // A row holds the function, its arguments, the expected result, a part of the error text, a
    // query and the value that query gives afterwards; a row with an error leaves the result
    // empty. Rows build on earlier ones, so insert with care. pGetQtdAumento keeps 3 for "5.2024"
    // and ignores the 9 that follows, hence the 3 read back. The count of 6 absences covers the
    // whole table, so it must stay ahead of the rows that give worker 6 his.
    VerificaCasos(
        *FForm,
        {
            // Holidays: the national ones by name (blanks ignored), registered ones by their key.
            {"fGravaFeriado", {"Dia do Trabalho"}, false},
            {"fGravaFeriado", {"Aniversário de Campinas"}, true},
            {"fGravaFeriado", {}, {}, "fGravaFeriado: Número de parâmetros inválido!"},
            {"fFoiGravado", {"1", "3509502", "0", "ANIVERSARIO DA CIDADE", "25/01"}, true},
            {"fFoiGravado", {"1", "0", "0", "CONSCIENCIA NEGRA", "20/11"}, true},
            {"fFoiGravado", {"1", "3509502", "0", "CONSCIENCIA NEGRA", "20/11"}, false},
            {"fFoiGravado", {"1", "0", "5", "CONSCIENCIA NEGRA", "20/11"}, false},
            {"fFoiGravado", {"1", "9999999", "0", "ANIVERSARIO DA CIDADE", "25/01"}, false},
            {"pVerificaListaFeriadosRepetidosKMAR", {"1", "7", "0", "25/01"}, true},
            {"pVerificaListaFeriadosRepetidosKMAR", {"1", "7", "0", "25/01"}, false},
            {"pVerificaListaFeriadosRepetidosKMAR", {"1", "7", "0"}, {}, "Número de parâmetros inválido!"},
            // Schedules.
            {"pTQHHorario", {"COMERCIAL 08-18"}, 1},
            {"pTQHHorario", {"Noturno"}, 0},
            {"pCodigoQHHorario", {"Noturno"}, 2, nullptr, "select count(*) from KRH_BASE_TQH_HORARIO", "2"},
            {"pCodigoQHHorario", {"Noturno"}, 2, nullptr, "select count(*) from KRH_BASE_TQH_HORARIO", "2"},
            {"pPlanoQuadroHorarioGeral", {}, false},
            // Dependants.
            {"pCodigoDependente", {3, "qualquer"}, 3},
            {"pCodigoDependente", {0, "ANA"}, 3},
            {"pCodigoDependente", {"", "BIA"}, 0},
            {"pReferenciaDependente", {"", ""}, 190001},
            {"pReferenciaDependente", {"", "15/03/2020"}, 202003},
            {"pReferenciaDependente", {"30/12/1899", "01/02/2021"}, 202102},
            // Contractors: a mixed-case name finds its contractor; a new one takes a code past
            // every registered one; four arguments keep the code for the run.
            {"pCodigoParticipante", {"11444777000161", "JOAO DA SILVA"}, 5},
            {"pCodigoParticipante", {"11444777000161", "Joao da Silva", "1", "x"}, 5},
            {"pCodigoParticipante", {"04.252.011/0001-10", "Nova Ltda", "1", "x"}, 6},
            {"pCodigoParticipante", {"04.252.011/0001-10", "Nova Ltda", "1", "x"}, 6},
            {"pCodigoParticipante", {"04.252.011/0001-10", "Nova Ltda"}, 7},
            {"pCodigoParticipante", {"04.252.011/0001-10", "Nova Ltda", "1"}, {}, "Número de parâmetros inválido!"},
            // Raise reasons and counts: a long description is one reason, stored by its first 50
            // characters in upper case.
            {"pMotivoAumento", {""}, ""},
            {"pMotivoAumento",
             {"Reajuste coletivo da convenção dos comerciários de são paulo 2024"},
             1,
             nullptr,
             "select BDDESCMAS from KRH_BASE_TMOTAUMSAL where BDCODMAS = 1",
             "REAJUSTE COLETIVO DA CONVENÇÃO DOS COMERCIÁRIOS DE"},
            {"pMotivoAumento",
             {"Reajuste coletivo da convenção dos comerciários de são paulo 2025"},
             1,
             nullptr,
             "select count(*) from KRH_BASE_TMOTAUMSAL",
             "1"},
            {"pMotivoAumento", {"Mérito"}, 2},
            {"pGetQtdAumento", {"5.2024", "0", "FALSE"}, {}, "não há quantidade registrada para a chave '5.2024'"},
            {"pGetQtdAumento", {"5.2024", "3", "true"}, 0},
            {"pGetQtdAumento", {"5.2024", "9", "TRUE"}, 0},
            {"pGetQtdAumento", {"5.2024", "", ""}, 3},
            {"pGetQtdAumento", {"6.2024", "3 or 1=1", "TRUE"}, {}, "não é um número inteiro"},
            // Absences: the missing working days taken backwards from the month's end.
            {"pLancarFaltas",
             {2, 5, 202502, "3,0"},
             "",
             nullptr,
             "select list(d, ',') from (select extract(day from BDDATAFAL) d from KRH_EMP_TFALTAS_ITENS where "
             "BDCODCOL = 5 order by BDDATAFAL)",
             "26,27,28"},
            // More days: the weekend before Monday 24 is passed over; fewer than there are: nothing.
            {"pLancarFaltas",
             {2, 5, 202502, 6},
             "",
             nullptr,
             "select list(d, ',') from (select extract(day from BDDATAFAL) d from KRH_EMP_TFALTAS_ITENS where "
             "BDCODCOL = 5 order by BDDATAFAL)",
             "21,24,25,26,27,28"},
            {"pLancarFaltas", {2, 5, 202502, 2}, "", nullptr, "select count(*) from KRH_EMP_TFALTAS_ITENS", "6"},
            {"pLancarFaltas", {2, 5, 202502}, {}, "pLancarFaltas: Número de parâmetros inválido!"},
            {"pLancarFaltas", {2, 5, "202502)", 1}, {}, "não é um número inteiro"},
            // A run of days across a month end: two headers, the weekend of a five-day week skipped.
            {"pLancaFaltaRef",
             {6, "31/01/2025", "", 3},
             false,
             nullptr,
             "select list(d, ',') from (select BDREFFAL || ':' || extract(day from BDDATAFAL) d from "
             "KRH_EMP_TFALTAS_ITENS where BDCODCOL = 6 order by BDDATAFAL)",
             "202501:31,202502:3,202502:4"},
            {"pLancaFaltaRef",
             {6, "31/01/2025", "", 3},
             false,
             nullptr,
             "select list(BDREFFAL, ',') from (select BDREFFAL from KRH_EMP_TFALTAS where BDCODCOL = 6 order by 1)",
             "202501,202502"},
            {"pLancaFaltaRef", {6, "31/02/2025", "", 1}, {}, "não é uma data válida"},
            // Pictures and documents of the source cursor.
            {"pImpSindDoc",
             {4, 1, ""},
             "",
             nullptr,
             "select cast(BDARQUIVODOCSIND as varchar(20)) from KRH_BASE_TSINDTRAB_DOC where BDCODSINTRAB = 4",
             "documento"},
            {"pImpDepImg",
             {5, 3},
             "",
             nullptr,
             "select BDCODEMP || '/' || cast(BDFOTODEP_IMG as varchar(20)) from KRH_EMP_TDEP_IMG where BDCODDPN = 3",
             "2/foto-dep"},
            {"pImpEmpImg", {}, "", nullptr, "select cast(BDLOGOEMP as varchar(20)) from TEMPRESAS_IMG", "logo"},
            {"pAssinaturaSoc",
             {2, 1},
             "",
             nullptr,
             "select cast(BDASSINATURA as varchar(20)) from EMPRESAS_TSOC where BDCODSOC = 1",
             "assinatura"},
            // An unregistered partner gets no row for its signature.
            {"pAssinaturaSoc", {2, 9}, "", nullptr, "select count(*) from EMPRESAS_TSOC", "2"},
            {"pImpTimestampCol",
             {2, 5, 1, "15/03/2024 13:45:10"},
             "",
             nullptr,
             "select cast(BDDATASD as varchar(24)) from KRH_EMP_TCOLCON_SD",
             "2024-03-15 13:45:10.0000"},
            {"pImpTimestampCol", {2, 5, 1, "15/03/2024 25:00"}, {}, "não é uma data válida"},
            // Picture files of the company folders, names matched without case.
            {"pImpImagem",
             {1, 6, "krh_emp_tcolcon_img", "bdfotocol_img", "0001\\\\fotos\\\\5.png"},
             "",
             nullptr,
             "select octet_length(BDFOTOCOL_IMG) from KRH_EMP_TCOLCON_IMG where BDCODCOL = 6",
             "19"},
            {"pImpImagem", {1, 6, "KRH_EMP_TCOLCON_IMG", "BDFOTOCOL_IMG", "0001\\sem.png"}, ""},
            {"pImpImagem",
             {1, 6, "KRH_EMP_TCOLCON_IMG", "BDFOTOCOL_IMG", "..\\..\\..\\segredo.png"},
             {},
             "sai da pasta"},
            {"pImpImagem", {1, 6, "KRH_EMP_TCOLCON_IMG", "BDFOTOCOL_IMG", "c:\\segredo.png"}, {}, "sai da pasta"},
            {"pImpImagem",
             {1, 6, "KRH_EMP_TCOLCON_IMG set BDCODCOL = 0 --", "BDFOTOCOL_IMG", "0001\\Fotos\\5.PNG"},
             {},
             "Corrija o script"},
            {"pImpImagem", {1, 6, "TEMPRESAS_IMG", "BDLOGOEMP", "0001\\Fotos\\5.PNG"}, {}, "não tem o campo BDCODCOL"},
            {"pImpColConImg",
             {2, 5, 0, "\\0001\\Fotos\\5.PNG"},
             0,
             nullptr,
             "select octet_length(BDFOTOCOL_IMG) from KRH_EMP_TCOLCON_IMG where BDCODCOL = 5",
             "19"},
            {"pImpColConImg",
             {2, 99, 0, "\\0001\\Fotos\\5.PNG"},
             0,
             nullptr,
             "select count(*) from KRH_EMP_TCOLCON_IMG",
             "2"},
            {"pImpColConImg", {2, 5, 0, "\\0001\\Fotos\\6.txt"}, {}, "não é uma imagem"},
            {"pImpColConImg", {2, 5, 0, "\\..\\segredo.png"}, {}, "sai da pasta"},
            // Partners: the one who answers for the company, none when several do.
            {"pTResponsavel", {"Maria Souza", "529.982.247-25"}, 1},
            {"pTResponsavel", {"Maria Souza", "111.444.777-35"}, 0},
            {"pResponsavelSoc",
             {2, 1, "000.000.000-00"},
             "",
             nullptr,
             "select count(*) from EMPRESAS_TSOC where BDRESPONSAVELSOC = 'TRUE'",
             "0"},
            {"pResponsavelSoc",
             {2, 1, "529.982.247-25"},
             "",
             nullptr,
             "select count(*) from EMPRESAS_TSOC where BDRESPONSAVELSOC = 'TRUE'",
             "1"},
            {"pVerificaSocPadraoDuplicado",
             {},
             "",
             nullptr,
             "select count(*) from EMPRESAS_TSOC where BDRESPONSAVELSOC = 'TRUE'",
             "1"},
            {"pResponsavelSoc",
             {2, 2, "111.444.777-35"},
             "",
             nullptr,
             "select count(*) from EMPRESAS_TSOC where BDRESPONSAVELSOC = 'TRUE'",
             "2"},
            {"pVerificaSocPadraoDuplicado",
             {},
             "",
             nullptr,
             "select count(*) from EMPRESAS_TSOC where BDRESPONSAVELSOC = 'TRUE'",
             "0"},
            // The partner who is a contributor of the same company: each side fills what it lacks.
            {"pAtualizaSocioContribuinte",
             {1, "529.982.247-25"},
             false,
             nullptr,
             "select BDEMAILCOL || '|' || BDNOMCOL from KRH_EMP_TCOLCON_CAD where BDCODCOL = 7",
             "maria@exemplo.com|MARIA SOUZA"},
            {"pAtualizaSocioContribuinte",
             {1, "000.000.000-00"},
             false,
             nullptr,
             "select BDTELCELSOC from EMPRESAS_TSOC_REF where BDCODSOC = 1",
             "99999-0000"},
            {"pAtualizaSocioContribuinte", {"1x", "529.982.247-25"}, {}, "não é um número inteiro"},
            // Registration number: given once, never to a second worker.
            {"pAtualizaMatricula",
             {2, 5, "M005"},
             false,
             nullptr,
             "select BDMATRICULA || BDEXPINIESOCIALCOL || BDADMCOMPLETA from KRH_EMP_TCOLCON where BDCODCOL = 5",
             "M005TRUETRUE"},
            {"pAtualizaMatricula",
             {2, 7, "M006"},
             false,
             nullptr,
             "select coalesce(BDMATRICULA, '-') from KRH_EMP_TCOLCON where BDCODCOL = 7",
             "-"},
            // eSocial start: flags always, only the empty phase columns filled.
            {"pAtualizaDadosEmpeSocial",
             {2},
             false,
             nullptr,
             "select BDDATAINITABELA || ' ' || BDDATAININAOPERIOD || ' ' || BDDATAINIPERIOD || ' ' || BDDATAINISST || "
             "' ' || BDREFINIDCTFWEB || ' ' || BDOPCAOESOCIAL from KRH_ESOCIAL_TFASEAMENTO where BDCODEMP = 2",
             "2021-07-01 2021-07-01 2021-11-01 2021-07-01 202107 1"},
            {"pAtualizaDadosEmpeSocial",
             {3},
             false,
             nullptr,
             "select E.BDEXPINIESOCIAL || E.BDSITUACAOESOCIAL || (select count(*) from KRH_ESOCIAL_TFASEAMENTO F where "
             "F.BDCODEMP = 3) from TEMPRESAS E where E.BDCODEMP = 3",
             "TRUE10"},
            {"pAtualizaDadosEmpeSocial", {"3; drop"}, {}, "não é um número inteiro"},
        });
}

// The holidays seen are kept for one run: each run starts with none.
TEST_F(HistoricoTeste, ListasDaExecucaoRecomecamACadaExecucao) {
    // Takes the place of the form SetUp made. The script uses raise reasons as a trace: each
    // reason it reaches becomes a row in KRH_BASE_TMOTAUMSAL. The first check of the holiday is
    // true and writes PRIMEIRA; the second, in the same run, is false, so REPETIDA must not
    // appear.
    FForm = FormDeUmScript(
        "FERIADOS",
        "begin\n"
        "  if pVerificaListaFeriadosRepetidosKMAR('1', '7', '0', '25/01') then pMotivoAumento('PRIMEIRA');\n"
        "  if pVerificaListaFeriadosRepetidosKMAR('1', '7', '0', '25/01') then pMotivoAumento('REPETIDA');\n"
        "end.\n");
    // The same form runs twice. If the holidays seen were carried over, the second round would
    // find the first check false and write nothing.
    for (int i = 0; i < 2; ++i) {
        // Clears the trace of the round before; a PRIMEIRA left over would hide a second round
        // that wrote none.
        Executar("delete from KRH_BASE_TMOTAUMSAL");
        FForm->ckSelectAllEmp->SetChecked(true);
        FForm->ckSelectAllEmpClick();
        ASSERT_TRUE(FForm->btOKClick()) << FForm->ErroExecucao();
        // Comparing the whole list catches both faults: an extra REPETIDA makes it longer, and
        // list() over no rows gives null instead of the text.
        EXPECT_EQ(fVarStr(Valor("select list(BDDESCMAS) from KRH_BASE_TMOTAUMSAL")), "PRIMEIRA") << "execução " << i;
    }
}

// Needs neither database nor form, so it is a plain TEST on a folder of its own. The function
// answers with the full path of an existing file, with an empty text when there is no file to
// give, and with an exception when the path is not confined to the root.
TEST(ArquivoSobRaiz, CaminhosConfinados) {
    // The process number keeps test processes running at the same time out of each other's folder.
    const fs::path wRaiz = fs::temp_directory_path() / ("dorva_hist_raiz_" + std::to_string(::getpid()));
    fs::create_directories(wRaiz / "Empresas" / "0007");
    std::ofstream(wRaiz / "Empresas" / "0007" / "Foto.JPG") << "x";
    // The root is passed with a slash at its end; the expected paths show that it is not doubled
    // in the result.
    const std::string r = wRaiz.string() + "/";
    using HistoricoImportacao::ArquivoSobRaiz;
    // The result has the spelling found on disk, "Empresas" and "Foto.JPG", not the one asked for,
    // and backslashes count as separators.
    EXPECT_EQ(ArquivoSobRaiz(r, "empresas\\0007\\foto.jpg"), (wRaiz / "Empresas" / "0007" / "Foto.JPG").string());
    // A leading slash does not make the path absolute: it still starts at the root. Doubled
    // slashes and "." are dropped.
    EXPECT_EQ(ArquivoSobRaiz(r, "/Empresas//0007/./Foto.JPG"), (wRaiz / "Empresas" / "0007" / "Foto.JPG").string());
    // The folder exists, but only a file counts, so the answer is empty and not an error.
    EXPECT_EQ(ArquivoSobRaiz(r, "Empresas\\0007"), "");
    EXPECT_EQ(ArquivoSobRaiz(r, ""), "");
    // The last path would end at "x" directly under the root, still inside it, and throws all the
    // same: a ".." is refused wherever it leads. A drive letter is refused too.
    for (const char* p : {"Empresas\\..\\..\\x", "..", "d:\\x", "Empresas/0007/../../x"})
        EXPECT_THROW(ArquivoSobRaiz(r, p), Exception) << p;
    // Reached after a failed comparison as well, since EXPECT, unlike ASSERT, does not leave the
    // test.
    fs::remove_all(wRaiz);
}
