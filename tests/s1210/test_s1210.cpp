// The payments event (S-1210) as the generation command runs it: the golden documents of the
// fixture payments in both layouts, the rules as tables of cases (payment kind, revenue and
// incidence codes, dependants by age and kinship, the alimony share-out), one payment for the
// demonstratives of two kinds paid on the same day, the demonstratives each event paid, the
// export folder, and nothing stored again for an unchanged month.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "ColaboradorTeste.h"
#include "ComparacaoXMLTeste.h"
#include "ConstrutoresEventos.h"
#include "EmpresaTeste.h"
#include "EsquemaeSocialTeste.h"
#include "FaseamentoTeste.h"
#include "FolhaTeste.h"
#include "GoldenTrabalhadorTeste.h"
#include "ModuloEnlace/uZipBlob.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "SQLTeste.h"
#include "TesteComContexto.h"
#include "uGeracaoeSocial.h"
#include "uStatusEventoeSocial.h"
#include "uTabelaEventoseSocial.h"
#include "uaudPgtoDorva.h"
#include "uevtPgtosDorva.h"
#include "uevtRemunDorva.h"

using namespace folha;
using namespace pgtos;

namespace {

const std::string cPasta = std::filesystem::path(__FILE__).parent_path().string();
const int cRefPgto = 202402;  // the January payroll is paid on 2024-02-05

Variant D(TDateTime d) {
    return Variant::FromDate(d);
}

// Marks a calculation header as reported with the id prId (as the S-1200 writes it back).
void Reportado(const std::string& prTabela, int prCol, const std::string& prId) {
    ExecutarSQL("update " + prTabela + " set BDIDDEMONSTRATIVO = ? where BDCODEMP = ? and BDCODCOL = ?",
                {Variant(prId), Variant(cEmpresa), Variant(prCol)});
}

void TabelaIR() {
    ExecutarSQL(
        "update or insert into KRHF_TABELAS_TIRDADOS (BDREFIR, BDVALDEPIR) values (202301, 189.59) "
        "matching (BDREFIR)");
}

// A monthly employee paid on 2024-02-05: salary, overtime, INSS and IRRF.
void Mensal(int prCol = 1) {
    Trabalhador(prCol);
    FolhaNormal(prCol, cRef, EncodeDate(2024, 2, 5));
    ItemFN(prCol, cRef, 10, 3000);
    ItemFN(prCol, cRef, 20, 450, 10);
    ItemFN(prCol, cRef, 900, 310.5);
    ItemFN(prCol, cRef, 910, 120.25);
    Reportado("KRHF_EMP_TFOLHANORMAL", prCol, "FN_2401_1");
    ExecutarSQL(
        "update or insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (?, ?, 202001, ?) "
        "matching (BDCODEMP, BDCODCOL, BDREFCOL)",
        {Variant(cEmpresa), Variant(prCol), Variant("TRABALHADOR " + std::to_string(prCol))});
    TabelaIR();
}

void Dependente(int prCol, int prCod, const std::string& prCpf, TDateTime prNasc, int prParentesco,
                bool prInvalido = false, int prRefIR = 0) {
    ExecutarSQL(
        "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN, BDNOMEDPN, BDDATANASCDPN, BDCPFDPN, BDPARENESCODPN) "
        "values (?, ?, ?, ?, ?, ?, ?)",
        {Variant(cEmpresa), Variant(prCol), Variant(prCod), Variant("DEPENDENTE " + std::to_string(prCod)), D(prNasc),
         Variant(prCpf), Variant(prParentesco)});
    ExecutarSQL(
        "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDDEPIRDPN, BDINVALIDODPN, "
        "BDREFIRDPN) values (?, ?, ?, 202001, 'TRUE', ?, ?)",
        {Variant(cEmpresa), Variant(prCol), Variant(prCod), Variant(std::string(prInvalido ? "TRUE" : "FALSE")),
         prRefIR ? Variant(prRefIR) : Variant::Null()});
}

// Two income-tax dependants: a spouse and a child of ten.
void MensalDependentes() {
    Mensal();
    Dependente(1, 1, "111.444.777-35", EncodeDate(1990, 3, 10), 1);
    Dependente(1, 2, "529.982.247-25", EncodeDate(2014, 6, 1), 4);
}

// Worker 1's vacation, paid on 2024-02-02 and reported.
void FeriasPagas() {
    Ferias(1, EncodeDate(2023, 1, 8), 1, 20, EncodeDate(2024, 2, 2), 0);
    ItemFerias(1, EncodeDate(2023, 1, 8), 1, 400, 2000);
    ItemFerias(1, EncodeDate(2023, 1, 8), 1, 902, 150);
    Reportado("KRH_EMP_TFERIAS", 1, "FER_230108_1");
}

// The vacation of January, paid on 2024-02-02 besides the monthly payroll.
void FeriasNoMes() {
    Mensal();
    FeriasPagas();
}

// Alimony of 450.00 shared by two beneficiaries in the payroll's own split.
// Beneficiary prCod of worker 1's alimony.
void Beneficiario(int prCod, const char* prCpf) {
    ExecutarSQL(
        "insert into KRH_EMP_TCOLCON_BENEF (BDCODEMP, BDCODCOL, BDCODBENEF, BDCPFBENEF, BDNOMBENEF, BDDATANASCBENEF) "
        "values (?, 1, ?, ?, ?, ?)",
        {Variant(cEmpresa), Variant(prCod), Variant(std::string(prCpf)),
         Variant("BENEFICIARIO " + std::to_string(prCod)), D(EncodeDate(2012, 1, 1 + prCod))});
}

void PensaoDoisBeneficiarios() {
    Mensal();
    ItemFN(1, cRef, 30, 450);
    for (const auto& [wCod, wCpf, wValor] :
         {std::tuple<int, const char*, double>{1, "390.533.447-05", 300}, {2, "048.513.930-80", 150}}) {
        Beneficiario(wCod, wCpf);
        ExecutarSQL(
            "insert into KRHF_EMP_TFNPENSAO_DEP (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDCODDPN, BDVALPEND) values "
            "(?, 1, ?, 30, ?, ?)",
            {Variant(cEmpresa), Variant(cRef), Variant(wCod), Variant(Currency::FromDouble(wValor))});
    }
}

// First month of an alimony of 100.00: the payroll has no split, so the item is shared by the
// three beneficiaries' equal percentages; a fourth, whose alimony ended in December, gets none.
void PensaoPrimeiroMes() {
    Mensal();
    ItemFN(1, cRef, 30, 100);
    const char* cCpfs[] = {"390.533.447-05", "048.513.930-80", "111.444.777-35", "529.982.247-25"};
    for (int i = 1; i <= 4; ++i) {
        ExecutarSQL(
            "insert into KRH_EMP_TCOLCON_BENEF (BDCODEMP, BDCODCOL, BDCODBENEF, BDCPFBENEF, BDNOMBENEF, "
            "BDDATANASCBENEF) values (?, 1, ?, ?, ?, ?)",
            {Variant(cEmpresa), Variant(i), Variant(std::string(cCpfs[i - 1])),
             Variant("BENEFICIARIO " + std::to_string(i)), D(EncodeDate(2012, 1, i))});
        ExecutarSQL(
            "insert into KRH_EMP_TDEP_PENSAO (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDEPP, BDPERCDEPP, BDFIMBENEF) values "
            "(?, 1, ?, 202301, 10, ?)",
            {Variant(cEmpresa), Variant(i), i == 4 ? Variant(202312) : Variant::Null()});
    }
}

// A health plan paid for the holder and one dependant; the operator's CNPJ is stored with punctuation.
void PlanoSaude() {
    MensalDependentes();
    ExecutarSQL(
        "insert into KRH_BASE_TCONVSAUDE (BDCODCONVENIO, BDDESCRICAO, BDCNPJ, BDREGISTROANS) values (7, 'SAUDE', "
        "'44.555.666/0001-91', 3456)");
    ExecutarSQL(
        "insert into KRHM_EMP_COPAR_COL (BDCODPLACONVSAU, BDCODOPERADORA, BDCODCONVENIO, BDCODEMP, BDCODCOL, BDREF, "
        "BDVALORMENSALIDADE) values (1, 7, 7, ?, 1, ?, 320)",
        {Variant(cEmpresa), Variant(cRef)});
    ExecutarSQL(
        "insert into KRHM_EMP_COPAR_DEP (BDCODPLACONVSAU, BDCODOPERADORA, BDCODCONVENIO, BDCODEMP, BDCODCOL, "
        "BDCODDPN, BDREF, BDVALORMENSALIDADE) values (1, 7, 7, ?, 1, 2, ?, 180)",
        {Variant(cEmpresa), Variant(cRef)});
}

// Medical reimbursements through the operator: a physician's 150.00 to the holder (60.00 of it
// of earlier years), a clinic's 80.00 to the child. Layout 1.2 has no group for them.
void ReembolsoMedico() {
    MensalDependentes();
    ExecutarSQL(
        "insert into KRH_BASE_TCONVSAUDE (BDCODCONVENIO, BDDESCRICAO, BDCNPJ, BDREGISTROANS) values (7, 'SAUDE', "
        "'44.555.666/0001-91', 3456)");
    ExecutarSQL(
        "insert into KRH_EMP_TREEMBOLSO_PLANOSAUDE (BDCODEMP, BDCODCOL, BDREF, BDORIGEM, BDORDEM, BDPRESTADOR, "
        "BDOPERADORA, BDREEMBOLSO, BDREEMBOLSORRA) values (?, 1, ?, 1, 1, '390.533.447-05', 7, 90, 60)",
        {Variant(cEmpresa), Variant(cRef)});
    ExecutarSQL(
        "insert into KRH_EMP_REEMBOLSO_PLA_SAUDE_DEP (BDCODEMP, BDCODCOL, BDCODDEP, BDREF, BDORIGEM, BDORDEM, "
        "BDPRESTADOR, BDOPERADORA, BDREEMBOLSO, BDREEMBOLSORRA) values (?, 1, 2, ?, 1, 1, '11.222.333/0001-81', 7, "
        "80, 0)",
        {Variant(cEmpresa), Variant(cRef)});
}

// A worker resident in Portugal, with a foreign tax number.
void Exterior() {
    Mensal();
    ExecutarSQL(
        "update or insert into TPAIS (BDCODPAIS, BDNOMEPAIS, BDCODFED) values (607, 'PORTUGAL', 607) "
        "matching (BDCODPAIS)");
    ExecutarSQL("update KRH_EMP_TCOLCON_CAD set BDCODPAISRES = 607 where BDCODEMP = ? and BDCODCOL = 1",
                {Variant(cEmpresa)});
    ExecutarSQL(
        "update or insert into KRH_EMP_TCOL_HIST (BDCODEMP, BDCODCOL, BDNIF, BDINDNIF, BDTRIBUTACAOEXTERIOR, "
        "BDENDEXTLOGRAD, BDENDEXTNUMERO, BDENDEXTCIDADE, BDCODPOSTESTRCOL) values (?, 1, '123456789', 1, 10, "
        "'Rua Augusta', '12', 'Lisboa', '1100053') matching (BDCODEMP, BDCODCOL)",
        {Variant(cEmpresa)});
}

// The same worker abroad with a vacation paid on 2024-02-02: the vacation's payment carries his
// country and data abroad too.
void ExteriorComFerias() {
    Exterior();
    FeriasPagas();
}

// The company pays the salary in the following month.
void PagaNoMesSeguinte() {
    ExecutarSQL(
        "update or insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDPAGEMP) values (?, 202001, 0) "
        "matching (BDCODEMP, BDREFEMP)",
        {Variant(cEmpresa)});
}

// Worker 1's CPF, digits only.
std::string CpfTrabalhador1() {
    TSQLMGRPool q;
    q->CommandText("select BDCPFCOL from KRH_EMP_TCOLCON where BDCODCOL = 1", eaNone);
    return SemPontuacao(q->FN("BDCPFCOL").AsString());
}

// January's salary reported by the previous system and taken over without its pay date, with a
// dependant that came with it; the CPF stored with its mask. This system's own January payroll
// of the worker is then not paid again.
void ImportadoSemData() {
    Mensal();
    PagaNoMesSeguinte();
    const std::string wCpf = CpfTrabalhador1();
    ExecutarSQL(
        "insert into TFOLHAPGTOESOCIAL (BDCODIGO, BDCODEMP, BDCODCOL, BDCPF, BDREF, BDDATAPGTO, BDTIPOPAGAMENTO, "
        "BDVALORLIQUIDO, BDDEMDEV) values (1, ?, 1, ?, 202401, null, 1, 2750.10, 'ANT-2401-77')",
        {Variant(cEmpresa), Variant(TCNPJ_CPF_CEI_CAEPF_QDR::GetMascara_CCNPJ_CCPF_CCEI_CAEPF(wCpf))});
    ExecutarSQL(
        "insert into KRH_EMP_TCADDEPENDENTE (BDEMPRESA, BDCPFCOL, BDCPFDEPEN, BDNOME, BDDTANASCIMENTO, BDTIPODEP, "
        "BDDEPIRRF, BDDESCRDEP) values (?, ?, '52998224725', 'FILHA DO SISTEMA ANTERIOR', '2015-03-04', 3, 'S', '')",
        {Variant(cEmpresa), Variant(wCpf)});
}

// The same taken-over payment with what the other system left beside it: its pay items
// (salary and an alimony item of 300.00, read in the pay-item version in force in January),
// the worker's two beneficiaries at 50% each (the alimony's first month), a complementary
// pension deduction under revenue code "56107", and health-plan values of the holder and the
// child for January under the operator of the worker's plan (no CNPJ stored) and for December
// (not a month paid here: left out).
void ImportadoComSuplemento() {
    ImportadoSemData();
    const std::string wCpf = CpfTrabalhador1();
    const Variant E(cEmpresa), C(wCpf);
    for (const auto& [wSeq, wRubrica, wValor] : {std::tuple<int, const char*, double>{1, "SAL", 3000}, {2, "PEN", 300}})
        ExecutarSQL(
            "insert into TVERBASDEMONSTANTERIOR (BDCODIGO, BDCODEMP, BDSEQ, BDTABRUBRICA, BDCODRUBRICA, BDVALOR) "
            "values (1, ?, ?, 'ANT', ?, ?)",
            {E, Variant(wSeq), Variant(std::string(wRubrica)), Variant(Currency::FromDouble(wValor))});
    for (const auto& [wRubrica, wRef, wNat, wInc] : {std::tuple<const char*, int, int, int>{"SAL", 202001, 1000, 11},
                                                     {"PEN", 202001, 9213, 51},
                                                     {"PEN", 202402, 9213, 52}})
        ExecutarSQL(
            "insert into TRUBRICASESOCIAL (BDCODEMP, BDCODRUBR, BDPERREF, BDNATRUBRICA, BDINCIDENCIAIR) values (?, ?, "
            "?, ?, ?)",
            {E, Variant(std::string(wRubrica)), Variant(wRef), Variant(wNat), Variant(wInc)});
    for (int i = 1; i <= 2; ++i) {
        Beneficiario(i, i == 1 ? "390.533.447-05" : "048.513.930-80");
        ExecutarSQL(
            "insert into KRH_EMP_TDEP_PENSAO (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDEPP, BDPERCDEPP) values (?, 1, ?, "
            "202301, 50)",
            {E, Variant(i)});
    }
    ExecutarSQL(
        "insert into KRH_EMP_TPENSAODEPIMPORTACAO (BDEMPRESA, BDCPFCOLAB, BDSEQ, BDCODRECEITA, BDTIPO, BDVALOR, "
        "BDTIPORENDIMENTO, BDCPFBENEFICIARIO) values (?, ?, 1, '56107', 1, 0, 11, '529.982.247-25')",
        {E, C});
    ExecutarSQL(
        "insert into KRH_EMP_TPREVCOMPLEMENTAR (BDEMPRESA, BDCPFCOLAB, BDSEQ, BDCODRECEITA, BDTPPREVCOMPL, "
        "BDCNPJENTIDADE, BDVALORDEDPC) values (?, ?, 1, '56107', 1, '11.222.333/0001-81', 120)",
        {E, C});
    ExecutarSQL(
        "insert into KRH_BASE_TCONVSAUDE (BDCODCONVENIO, BDDESCRICAO, BDCNPJ, BDREGISTROANS) values (7, 'SAUDE', "
        "'44.555.666/0001-91', 3456)");
    ExecutarSQL(
        "insert into KRH_EMP_VINC_COL_CONV (BDCODCONVENIO, BDCODOPERADORA, BDCODPLACONVSAU, BDCODEMP, BDCODCOL, "
        "BDREFINI) values (7, 7, 1, ?, 1, 202301)",
        {E});
    for (const auto& [wRef, wTit, wDep] : {std::tuple<int, double, double>{202401, 250, 100}, {202312, 999, 888}}) {
        ExecutarSQL(
            "insert into KRH_EMP_TPLANOSAUDETITULAR (BDEMPRESA, BDCPFCOLAB, BDREFPGTO, BDCNPJOPERADORA, BDREGANS, "
            "BDVALORSAUDETIT) values (?, ?, ?, '', '3456', ?)",
            {E, C, Variant(wRef), Variant(Currency::FromDouble(wTit))});
        ExecutarSQL(
            "insert into KRH_EMP_TPLANOSAUDEDEPENDENTE (BDEMPRESA, BDCPFCOLAB, BDREFPGTO, BDCNPJOPERADORA, "
            "BDCPFDEPENDENTE, BDVALORSAUDEDEP) values (?, ?, ?, '', '52998224725', ?)",
            {E, C, Variant(wRef), Variant(Currency::FromDouble(wDep))});
    }
}

const int cTerceiro = 50;

// A self-employed third party paid on 2024-02-05 with a child (kinship 0) who counts for income tax.
void AutonomoComDependente() {
    AutonomoDoMes(cTerceiro, "529.982.247-25");
    ExecutarSQL("insert into KRH_BASE_TTERC_TDEP (BDCODTER, BDCODDPNTERC, BDDATAENTREDPNTERC) values (?, 1, ?)",
                {Variant(cTerceiro), D(EncodeDate(2015, 3, 4))});
    ExecutarSQL(
        "insert into KRH_BASE_TTERC_TDEP_REF (BDCODTER, BDCODDPNTERC, BDREFDPN, BDPARENESCODPNTERC, BDNOMEDPNTERC, "
        "BDDATANASCDPNTERC, BDCPFDPNTERC) values (?, 1, 201503, 0, 'FILHO DO AUTONOMO', ?, '111.444.777-35')",
        {Variant(cTerceiro), D(EncodeDate(2015, 3, 4))});
    TabelaIR();
}

// The S-1200 of January as the command runs it (one third party, one worker or the whole
// company): it writes back the ids the payments read.
void Remuneracao(int prTerceiro, int prColaborador = 0) {
    TTabelaEventoseSocial::TRegistroTemporario wRemun(taesS1200Remun, &TevtRemunDorva::Criar);
    TParametrosGeracaoeSocial p;
    p.Tipo = taesS1200Remun;
    p.Empresa = cEmpresa;
    p.Colaborador = prColaborador;
    p.Terceiro = prTerceiro;
    p.Referencia = cRef;
    p.Usuario = 1;
    EXPECT_EQ(TGeracaoeSocial::Executar(p).EventosGravados, 1);
}

struct TLinhaS1210 {
    int Codigo, Colaborador;
    std::string Chave, XML;
};

class S1210 : public TesteComContexto {
protected:
    S1210() : FRegistro(taesS1210Pgtos, &TevtPgtosDorva::Criar) {}
    void SetUp() override {
        TesteComContexto::SetUp();
        EmpresaMes();
        UsarLeiaute12(false);
    }
    void TearDown() override {
        UsarLeiaute12(false);
        TesteComContexto::TearDown();
    }
    static TResultadoGeracaoeSocial Gerar(int prColaborador = 0, int prRef = cRefPgto, const std::string& prPasta = "",
                                          int prTerceiro = 0) {
        TParametrosGeracaoeSocial p;
        p.Tipo = taesS1210Pgtos;
        p.Empresa = cEmpresa;
        p.Colaborador = prColaborador;
        p.Terceiro = prTerceiro;
        p.Referencia = prRef;
        p.Usuario = 1;
        p.DiretorioExportarXML = prPasta;
        TResultadoGeracaoeSocial r = TGeracaoeSocial::Executar(p);
        std::string wMensagens;
        for (const std::string& m : r.Mensagens) wMensagens += m + "\n";
        EXPECT_EQ(r.DocumentosRejeitados, 0) << wMensagens;
        return r;
    }
    // The run of one third party, as "--terceiro N".
    static TResultadoGeracaoeSocial GerarTerceiro(int prTerceiro) { return Gerar(0, cRefPgto, "", prTerceiro); }
    static std::vector<TLinhaS1210> Linhas() {
        auto q = Consulta(
            "select ARQ.BDCODIGO, ARQ.BDCODCOL, ARQ.BDCHAVE, XML.BDXML from KRH_ESOCIAL_TARQUIVO ARQ join "
            "KRH_ESOCIAL_TARQUIVO_XML XML on XML.BDCODEMP = ARQ.BDCODEMP and XML.BDCODIGO = ARQ.BDCODIGO where "
            "ARQ.BDCODTIPO = ? order by ARQ.BDCODIGO",
            {Variant(static_cast<int>(taesS1210Pgtos))});
        std::vector<TLinhaS1210> w;
        for (q->First(); !q->Eof(); q->Next())
            w.push_back({q->FN("BDCODIGO").AsInteger(), q->FN("BDCODCOL").AsInteger(), q->FN("BDCHAVE").AsString(),
                         UnZipBlob(q->FN("BDXML").AsString())});
        return w;
    }

private:
    TTabelaEventoseSocial::TRegistroTemporario FRegistro;
};

// An intermittent worker called for 2024-01-08 to 2024-01-10, the call paid on 2024-02-05.
void Convocacao() {
    Trabalhador(1, 111);
    ExecutarSQL(
        "update or insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (?, 1, 202001, "
        "'INTERMITENTE') matching (BDCODEMP, BDCODCOL, BDREFCOL)",
        {Variant(cEmpresa)});
    ExecutarSQL(
        "insert into KRH_EMP_TINTERMITENTE (BDCODEMP, BDCODCOL, BDCODCONTTI, BDCODCONTESOCIAL, BDDATAINISERVTI, "
        "BDDATAFIMSERVTI, BDDATAPAGTI) values (?, 1, 1, 'CONV-1', '2024-01-08', '2024-01-10', '2024-02-05')",
        {Variant(cEmpresa)});
    TabelaIR();
}
// The call's payroll: 450.00 of salary less 20.00 of IRRF.
void ConvocacaoPaga() {
    Convocacao();
    ExecutarSQL(
        "insert into KRHF_EMP_TFOLHAINT (BDCODEMP, BDCODCOL, BDREFFN, BDCODCONTTI, BDIDDEMONSTRATIVO, BDTIPOEVT) "
        "values (?, 1, 202401, 1, 'FNINT_240108_1', ?)",
        {Variant(cEmpresa), Variant(static_cast<int>(taesS1200Remun))});
    for (const auto& [v, x] : {std::pair<int, double>{10, 450}, {910, 20}})
        ExecutarSQL(
            "insert into KRHF_EMP_TVERBAINT (BDCODEMP, BDCODCOL, BDREFFN, BDCODCONTTI, BDCODVER, BDVALVFN) values "
            "(?, 1, 202401, 1, ?, ?)",
            {Variant(cEmpresa), Variant(v), Variant(Currency::FromDouble(x))});
}

struct TCasoGolden {
    const char* Nome;
    void (*Montar)();
};
const TCasoGolden cCasos[] = {
    {"mensal_dependentes", MensalDependentes},
    {"ferias", FeriasNoMes},
    {"pensao", PensaoDoisBeneficiarios},
    {"pensao_primeiro_mes", PensaoPrimeiroMes},
    {"importado_sem_data", ImportadoSemData},
    {"importado_suplemento", ImportadoComSuplemento},
    {"plano_saude", PlanoSaude},
    {"reembolso_medico", ReembolsoMedico},
    {"exterior", Exterior},
    {"exterior_ferias", ExteriorComFerias},
    {"intermitente", ConvocacaoPaga},
};

// The period each payment names is that of the event that reported its demonstrative: the annual
// 13th salary its year, a complement paid under an agreement the agreement's payment month, one
// without an agreement the month it complements.
struct TCasoPerRef {
    const char* Nome;
    void (*Montar)();
    int RefPgto;
    const char* Esperado;
};
const TCasoPerRef cCasosPerRef[] = {
    {"decimo_terceiro_anual",
     [] {
         ExecutarSQL("insert into KRHF_EMP_T13SAL (BDCODEMP, BDCODCOL, BDREF13, BDDATAPGTO13) values (?, 1, 202313, ?)",
                     {Variant(cEmpresa), D(EncodeDate(2023, 12, 20))});
         ExecutarSQL(
             "insert into KRHF_EMP_TVERBA13 (BDCODEMP, BDCODCOL, BDREF13, BDCODVER, BDVALV13) values (?, 1, 202313, "
             "500, 1500)",
             {Variant(cEmpresa)});
         Reportado("KRHF_EMP_T13SAL", 1, "F13_2313");
     },
     202312, "<perRef>2023</perRef><ideDmDev>F13_2313</ideDmDev>"},
    {"complemento_de_acordo",
     [] {
         Acordo(1, EncodeDate(2023, 11, 20), EncodeDate(2024, 1, 25));
         FolhaComplementar(1, 202310, cRef, 3, 1, EncodeDate(2024, 1, 25));
         ItemFC(1, 202310, cRef, 600, 94);
         Reportado("KRHF_EMP_TFOLHACOMP", 1, "COMPFN_240125_1_1");
     },
     202401, "<perRef>2024-01</perRef><ideDmDev>COMPFN_240125_1_1</ideDmDev>"},
    {"complemento_sem_acordo",
     [] {
         FolhaComplementar(1, 202312, cRef, 1, 0, EncodeDate(2024, 1, 25));
         ItemFC(1, 202312, cRef, 600, 94);
         Reportado("KRHF_EMP_TFOLHACOMP", 1, "COMPFN_240125_12_23");
     },
     202401, "<perRef>2023-12</perRef><ideDmDev>COMPFN_240125_12_23</ideDmDev>"},
};

// The kinds of payroll besides the monthly one, each paid on 2024-02-05 under the id its
// remuneration event wrote back, with the period that event declared it in.
struct TCasoFolha {
    const char* Nome;
    void (*Montar)();
    const char* Esperado;  // the infoPgto from tpPgto to vrLiq
};
const TCasoFolha cCasosFolha[] = {
    {"intermitente", ConvocacaoPaga,
     "<tpPgto>1</tpPgto><perRef>2024-01</perRef><ideDmDev>FNINT_240108_1</ideDmDev><vrLiq>430.00</vrLiq>"},
    {"intermitente_tomador",
     [] {
         Convocacao();
         ExecutarSQL(
             "insert into KRHF_EMP_TFOLHATOMINT (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODCONTTI, "
             "BDIDDEMONSTRATIVO, BDTIPOEVT) values (?, 1, 202401, 2, 1, 'FTINT_240108_1_2', ?)",
             {Variant(cEmpresa), Variant(static_cast<int>(taesS1200Remun))});
         ExecutarSQL(
             "insert into KRHF_EMP_TVERBATOMINT (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODCONTTI, "
             "BDCODVER, BDVALVFT) values (?, 1, 202401, 2, 1, 10, 380)",
             {Variant(cEmpresa)});
     },
     "<tpPgto>1</tpPgto><perRef>2024-01</perRef><ideDmDev>FTINT_240108_1_2</ideDmDev><vrLiq>380.00</vrLiq>"},
    {"complemento_intermitente",
     [] {
         Convocacao();
         ExecutarSQL(
             "insert into KRHF_EMP_TFOLHACOMPINT (BDCODEMP, BDCODCOL, BDREFFN, BDREFFC, BDCODCONTTI, "
             "BDCODTIPOFC, BDDATAPAGFC, BDIDDEMONSTRATIVO) values (?, 1, 202312, 202401, 1, 1, '2024-02-05', "
             "'FCINT_240205_1223_1')",
             {Variant(cEmpresa)});
         ExecutarSQL(
             "insert into KRHF_EMP_TVERBAFCINT (BDCODEMP, BDCODCOL, BDREFFN, BDREFFC, BDCODCONTTI, BDCODVER, "
             "BDVALVFC) values (?, 1, 202312, 202401, 1, 600, 55)",
             {Variant(cEmpresa)});
     },
     "<tpPgto>1</tpPgto><perRef>2023-12</perRef><ideDmDev>FCINT_240205_1223_1</ideDmDev><vrLiq>55.00</vrLiq>"},
    {"complemento_intermitente_acordo",
     [] {
         Convocacao();
         Acordo(1, EncodeDate(2023, 11, 20), EncodeDate(2024, 1, 25));
         ExecutarSQL(
             "insert into KRHF_EMP_TFOLHACOMPINT (BDCODEMP, BDCODCOL, BDREFFN, BDREFFC, BDCODCONTTI, "
             "BDCODTIPOFC, BDCODACCONV, BDDATAPAGFC, BDIDDEMONSTRATIVO) values (?, 1, 202310, 202401, 1, 3, "
             "1, '2024-02-05', 'FCINT_240205_1_1')",
             {Variant(cEmpresa)});
         ExecutarSQL(
             "insert into KRHF_EMP_TVERBAFCINT (BDCODEMP, BDCODCOL, BDREFFN, BDREFFC, BDCODCONTTI, BDCODVER, "
             "BDVALVFC) values (?, 1, 202310, 202401, 1, 600, 40)",
             {Variant(cEmpresa)});
     },
     "<tpPgto>1</tpPgto><perRef>2024-01</perRef><ideDmDev>FCINT_240205_1_1</ideDmDev><vrLiq>40.00</vrLiq>"},
    {"complemento_intermitente_tomador",
     [] {
         Convocacao();
         ExecutarSQL(
             "insert into KRHF_EMP_TFOLTOMCOMPINT (BDCODEMP, BDCODCOL, BDORDEM, BDREFTOMADOR, BDREFFC, "
             "BDCODCONTTI, BDCODTIPOFC, BDDATAPAGFC, BDIDDEMONSTRATIVO) values (?, 1, 2, 202312, 202401, 1, "
             "1, '2024-02-05', 'FCTOMINT_240205_1223_1')",
             {Variant(cEmpresa)});
         ExecutarSQL(
             "insert into KRHF_EMP_TVERBAFCTOMINT (BDCODEMP, BDCODCOL, BDORDEM, BDREFTOMADOR, BDREFFC, "
             "BDCODCONTTI, BDCODVER, BDVALVFC) values (?, 1, 2, 202312, 202401, 1, 600, 35)",
             {Variant(cEmpresa)});
     },
     "<tpPgto>1</tpPgto><perRef>2023-12</perRef><ideDmDev>FCTOMINT_240205_1223_1</ideDmDev><vrLiq>35.00</vrLiq>"},
    {"complemento_tomador",
     [] {
         Mensal();
         ExecutarSQL(
             "insert into KRHF_EMP_TFOLTOMCOMP (BDCODEMP, BDCODCOL, BDORDEM, BDREFTOMADOR, BDREFFC, "
             "BDCODTIPOFC, BDDATAPAGFC, BDLIQUIDO, BDIDDEMONSTRATIVO) values (?, 1, 2, 202312, 202401, 1, "
             "'2024-02-05', 94, 'COMPFT_240205_1223')",
             {Variant(cEmpresa)});
         ExecutarSQL(
             "insert into KRHF_EMP_TVERBAFCTOMADOR (BDCODEMP, BDCODCOL, BDORDEM, BDREFTOMADOR, BDREFFC, "
             "BDCODVER, BDVALVFC) values (?, 1, 2, 202312, 202401, 600, 94)",
             {Variant(cEmpresa)});
     },
     "<tpPgto>1</tpPgto><perRef>2023-12</perRef><ideDmDev>COMPFT_240205_1223</ideDmDev><vrLiq>94.00</vrLiq>"},
    // A complement of kind 3 without its agreement is never reported: nothing pays it.
    {"complemento_tomador_sem_acordo",
     [] {
         Mensal();
         ExecutarSQL(
             "insert into KRHF_EMP_TFOLTOMCOMP (BDCODEMP, BDCODCOL, BDORDEM, BDREFTOMADOR, BDREFFC, "
             "BDCODTIPOFC, BDDATAPAGFC, BDLIQUIDO, BDIDDEMONSTRATIVO) values (?, 1, 2, 202312, 202401, 3, "
             "'2024-02-05', 94, 'COMPFT_240205_1223')",
             {Variant(cEmpresa)});
     },
     ""},
};

// Edge cases of the document, one row each: the country of residence abroad from March 2023
// on, the end-of-contract payment kind only for the categories that have it, and the RRA
// revenue code's supplement in layout 1.3 only with alimony or pension.
void PagamentoEm(int prRefFolha, const char* prPagamento) {
    ExecutarSQL("update KRHF_EMP_TVERBAFN set BDREFFN = ?", {Variant(prRefFolha)});
    ExecutarSQL("update KRHF_EMP_TFOLHANORMAL set BDREFFN = ?, BDDATAPGTOFN = ?",
                {Variant(prRefFolha), Variant(std::string(prPagamento))});
}
void FimDeContrato(int prCategoria) {
    Mensal();
    ExecutarSQL("update KRHF_EMP_TCOLCON_FGTSGPS set BDCATEGORIAESOCIAL = ?", {Variant(prCategoria)});
    ExecutarSQL("update KRHF_EMP_TFOLHANORMAL set BDTIPOEVT = ?", {Variant(static_cast<int>(taesS2399TSVTermino))});
}
// Worker 1 (category 101) with a deduction dependant.
void TrabalhadorComDependente() {
    Trabalhador(1);
    ExecutarSQL(
        "update or insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (?, 1, 202001, "
        "'TRABALHADOR 1') matching (BDCODEMP, BDCODCOL, BDREFCOL)",
        {Variant(cEmpresa)});
    TabelaIR();
    Dependente(1, 1, "111.444.777-35", EncodeDate(1990, 3, 10), 1);
}
// An RRA complement paid on 2024-02-05 to a worker with a deduction dependant (prPensao: with
// 50.00 of alimony to one beneficiary).
void RRA(bool prPensao) {
    TrabalhadorComDependente();
    Acordo(6, EncodeDate(2023, 12, 1), EncodeDate(2024, 2, 5));
    FolhaComplementar(1, 202212, 202402, 1, 6, EncodeDate(2024, 2, 5), 1);
    ItemFC(1, 202212, 202402, 600, 300);
    Reportado("KRHF_EMP_TFOLHACOMP", 1, "COMPFNRRA_240205_6");
    if (!prPensao) return;
    ItemFC(1, 202212, 202402, 30, 50);
    Beneficiario(1, "390.533.447-05");
    ExecutarSQL(
        "insert into KRHF_EMP_TFCPENSAO_DEP (BDCODEMP, BDCODCOL, BDREFFN, BDREFFC, BDCODVER, BDCODBENEF, BDVALPEND) "
        "values (?, 1, 202212, 202402, 30, 1, 50)",
        {Variant(cEmpresa)});
}
// The RRA complement without alimony, and an RRA payment of the month taken over from the
// previous system with a complementary pension deduction under the RRA revenue code.
void RRAComPrevidenciaAssumida() {
    RRA(false);
    PagaNoMesSeguinte();
    const std::string wCpf = CpfTrabalhador1();
    ExecutarSQL(
        "insert into TFOLHAPGTOESOCIAL (BDCODIGO, BDCODEMP, BDCODCOL, BDCPF, BDREF, BDDATAPGTO, BDTIPOPAGAMENTO, "
        "BDVALORLIQUIDO, BDDEMDEV, BDINDRRA) values (1, ?, 1, ?, 202402, '2024-02-05', 1, 100, 'ANT-RRA-1', true)",
        {Variant(cEmpresa), Variant(wCpf)});
    ExecutarSQL(
        "insert into KRH_EMP_TPREVCOMPLEMENTAR (BDEMPRESA, BDCPFCOLAB, BDSEQ, BDCODRECEITA, BDTPPREVCOMPL, "
        "BDCNPJENTIDADE, BDVALORDEDPC) values (?, ?, 1, '188901', 1, '11.222.333/0001-81', 120)",
        {Variant(cEmpresa), Variant(wCpf)});
}
// A profit share: a casual-worker calculation of type 1 paid on 2024-02-05 to a category-101
// worker with a deduction dependant.
void ParticipacaoLucros() {
    TrabalhadorComDependente();
    FolhaAvulsa(1, 1, EncodeDate(2024, 2, 5));
    ItemFA(1, 1, EncodeDate(2024, 2, 5), 10, 800);
    Reportado("KRHF_EMP_TFOLHAAVULSA", 1, "FA_240205_1");
}
struct TCasoBorda {
    const char* Nome;
    void (*Montar)();
    int RefPgto;
    bool Leiaute12;
    const char* Texto;
    bool Presente;
};
const TCasoBorda cCasosBorda[] = {
    {"pais_residencia_de_marco_2023",
     [] {
         Exterior();
         PagamentoEm(202302, "2023-03-06");
     },
     202303, false, "<paisResidExt>607</paisResidExt>", true},
    {"pais_residencia_antes_de_marco_2023",
     [] {
         Exterior();
         PagamentoEm(202301, "2023-02-06");
     },
     202302, false, "<paisResidExt>", false},
    {"fim_de_contrato_categoria_721", [] { FimDeContrato(721); }, cRefPgto, false, "<tpPgto>3</tpPgto>", true},
    {"fim_de_contrato_fora_das_categorias", [] { FimDeContrato(722); }, cRefPgto, false, "<tpPgto>1</tpPgto>", true},
    {"rra_sem_pensao_1_3", [] { RRA(false); }, cRefPgto, false, "<tpCR>188901</tpCR>", false},
    {"rra_sem_pensao_1_2", [] { RRA(false); }, cRefPgto, true, "<tpCR>188901</tpCR>", true},
    {"rra_com_pensao_1_3", [] { RRA(true); }, cRefPgto, false, "<tpCR>188901</tpCR>", true},
    {"rra_com_previdencia_1_3", RRAComPrevidenciaAssumida, cRefPgto, false, "<tpCR>188901</tpCR>", true},
    {"participacao_lucros_1_2", ParticipacaoLucros, cRefPgto, true, "<tpCR>356201</tpCR>", true},
};

class S1210Borda : public S1210, public testing::WithParamInterface<int> {};
class S1210Folha : public S1210, public testing::WithParamInterface<int> {};
class S1210PerRef : public S1210, public testing::WithParamInterface<int> {};
class S1210Golden : public S1210, public testing::WithParamInterface<std::tuple<int, bool>> {};
class S1210Terceiro : public S1210, public testing::WithParamInterface<bool> {};

}  // namespace

TEST_P(S1210Golden, DocumentoIgualAoGolden) {
    const TCasoGolden& c = cCasos[std::get<0>(GetParam())];
    const bool wLeiaute12 = std::get<1>(GetParam());
    c.Montar();
    UsarLeiaute12(wLeiaute12);
    Gerar(1);
    const std::vector<TLinhaS1210> w = Linhas();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(ChecarEsquemaeSocial(w[0].XML).Saida, "");
    EXPECT_EQ(ConferirGolden(cPasta, std::string("S1210_") + c.Nome + (wLeiaute12 ? "_1_2.xml" : "_1_3.xml"), w[0].XML),
              "");
}

INSTANTIATE_TEST_SUITE_P(Casos, S1210Golden,
                         testing::Combine(testing::Range(0, static_cast<int>(std::size(cCasos))), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<int, bool>>& i) {
                             return std::string(cCasos[std::get<0>(i.param)].Nome) +
                                    (std::get<1>(i.param) ? "_1_2" : "_1_3");
                         });

TEST_P(S1210PerRef, PeriodoDoEventoQueODeclarou) {
    const TCasoPerRef& c = cCasosPerRef[GetParam()];
    Mensal();
    c.Montar();
    Gerar(1, c.RefPgto);
    const auto w = Linhas();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(ChecarEsquemaeSocial(w[0].XML).Saida, "");
    EXPECT_NE(w[0].XML.find(c.Esperado), std::string::npos) << w[0].XML;
}

INSTANTIATE_TEST_SUITE_P(Casos, S1210PerRef, testing::Range(0, static_cast<int>(std::size(cCasosPerRef))),
                         [](const testing::TestParamInfo<int>& i) { return std::string(cCasosPerRef[i.param].Nome); });

TEST_P(S1210Folha, PagaODemonstrativoDaFolha) {
    const TCasoFolha& c = cCasosFolha[GetParam()];
    c.Montar();
    Gerar(1);
    const auto w = Linhas();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(ChecarEsquemaeSocial(w[0].XML).Saida, "");
    std::string x = w[0].XML;
    for (const char* wBranco : {"\n", " "})
        for (size_t k; (k = x.find(wBranco)) != std::string::npos;) x.erase(k, 1);
    if (*c.Esperado)
        EXPECT_NE(x.find(c.Esperado), std::string::npos) << w[0].XML;
    else
        EXPECT_EQ(x.find("COMPFT_"), std::string::npos) << w[0].XML;
}

INSTANTIATE_TEST_SUITE_P(Casos, S1210Folha, testing::Range(0, static_cast<int>(std::size(cCasosFolha))),
                         [](const testing::TestParamInfo<int>& i) { return std::string(cCasosFolha[i.param].Nome); });

TEST_P(S1210Borda, CasoDeBorda) {
    const TCasoBorda& c = cCasosBorda[GetParam()];
    c.Montar();
    UsarLeiaute12(c.Leiaute12);
    Gerar(1, c.RefPgto);
    const auto w = Linhas();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(ChecarEsquemaeSocial(w[0].XML).Saida, "");
    std::string x = w[0].XML;
    x.erase(std::remove_if(x.begin(), x.end(), [](char ch) { return ch == ' ' || ch == '\n'; }), x.end());
    EXPECT_EQ(x.find(c.Texto) != std::string::npos, c.Presente) << w[0].XML;
}

INSTANTIATE_TEST_SUITE_P(Casos, S1210Borda, testing::Range(0, static_cast<int>(std::size(cCasosBorda))),
                         [](const testing::TestParamInfo<int>& i) { return std::string(cCasosBorda[i.param].Nome); });

// A worker transferred in January from the head office to its branch (contract 1 of company 1
// to contract 5 of company 2, the same CPF and registration) is paid on the origin's January
// payroll with alimony: the payment goes under the destination contract, whose dependant is
// deducted, while the alimony split stays the origin calculation's own.
TEST_F(S1210, TransferidoPagoPeloContratoDeDestinoComAPensaoDaOrigem) {
    PensaoDoisBeneficiarios();
    Empresa(2).Matriz(cEmpresa).Cnpj("11.222.333/0002-62").Criar();
    Faseamento(2).Criar();
    auto q = Consulta("select BDCPFCOL from KRH_EMP_TCOLCON where BDCODEMP = ? and BDCODCOL = 1", {Variant(cEmpresa)});
    Colaborador(2, 5).Cpf(q->FN("BDCPFCOL").AsString()).Matricula("MAT-1").Admissao(EncodeDate(2024, 1, 16)).Criar();
    ExecutarSQL(
        "insert into KRH_EMP_TTRANSCOL (BDCODEMPORIG, BDCODCOLORIG, BDCODEMPDEST, BDCODCOLDEST, BDDATATRF, BDREFTRF) "
        "values (?, 1, 2, 5, '2024-01-16', 202401)",
        {Variant(cEmpresa)});
    ExecutarSQL(
        "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN, BDNOMEDPN, BDDATANASCDPN, BDCPFDPN, BDPARENESCODPN) "
        "values (2, 5, 1, 'FILHO NO DESTINO', '2014-06-01', '111.444.777-35', 4)");
    ExecutarSQL(
        "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDDEPIRDPN, BDINVALIDODPN) values "
        "(2, 5, 1, 202001, 'TRUE', 'FALSE')");
    EXPECT_EQ(Gerar(1).EventosGravados, 1);
    const auto w = Linhas();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(ChecarEsquemaeSocial(w[0].XML).Saida, "");
    std::string x = w[0].XML;
    x.erase(std::remove_if(x.begin(), x.end(), [](char ch) { return ch == ' ' || ch == '\n'; }), x.end());
    EXPECT_NE(x.find("<ideDmDev>FN_2401_1</ideDmDev>"), std::string::npos) << w[0].XML;
    EXPECT_NE(x.find("<dedDepen><tpRend>11</tpRend><cpfDep>11144477735</cpfDep>"), std::string::npos) << w[0].XML;
    for (const char* wPensao : {"<cpfDep>39053344705</cpfDep><vlrDedPenAlim>300.00</vlrDedPenAlim>",
                                "<cpfDep>04851393080</cpfDep><vlrDedPenAlim>150.00</vlrDedPenAlim>"})
        EXPECT_NE(x.find(wPensao), std::string::npos) << w[0].XML;
}

TEST_F(S1210, SegundaRodadaSemMudancaNaoGrava) {
    MensalDependentes();
    EXPECT_EQ(Gerar(1).EventosGravados, 1);
    EXPECT_EQ(Gerar(1).EventosGravados, 0);
    EXPECT_EQ(Linhas().size(), 1u);
}

TEST_F(S1210, DemonstrativosPagosGravadosComOEvento) {
    FeriasNoMes();
    Gerar(1);
    const auto w = Linhas();
    ASSERT_EQ(w.size(), 1u);
    auto q = Consulta("select BDCODCOL, BDIDDEMONSTRATIVO from KRH_ESOCIAL_TDMDEVPAG where BDCODEVT = ? order by 2",
                      {Variant(w[0].Codigo)});
    std::vector<std::string> wIds;
    for (q->First(); !q->Eof(); q->Next()) wIds.push_back(q->FN("BDIDDEMONSTRATIVO").AsString());
    EXPECT_EQ(wIds, (std::vector<std::string>{"FER_230108_1", "FN_2401_1"}));
}

// The 13th-salary advance and the monthly payroll paid on the same day: one payment with both.
TEST_F(S1210, MesmaDataETipoDeDuasFolhasUmPagamento) {
    Mensal();
    Adiantamento13(1, cRef, EncodeDate(2024, 2, 5));
    ItemAd13(1, cRef, 500, 940);
    Reportado("KRHF_EMP_TA13SAL", 1, "FAD13_2401");
    Gerar(1);
    const auto w = Linhas();
    ASSERT_EQ(w.size(), 1u);
    const std::string& x = w[0].XML;
    size_t n = 0;
    for (size_t k = 0; (k = x.find("<dtPgto>2024-02-05</dtPgto>", k)) != std::string::npos; ++k) ++n;
    EXPECT_EQ(n, 2u) << x;  // one infoPgto per demonstrative of the payment
    EXPECT_NE(x.find("<ideDmDev>FAD13_2401</ideDmDev><vrLiq>940.00</vrLiq>"), std::string::npos) << x;
    EXPECT_NE(x.find("<ideDmDev>FN_2401_1</ideDmDev><vrLiq>3019.25</vrLiq>"), std::string::npos) << x;
}

// An integrated payment that a remuneration's correction excluded (its S-3000 still to send) is
// no earlier event: the payment made again is an original, not a rectification of its receipt.
// An exclusion of the exclusion leaves the payment the earlier event again.
TEST_F(S1210, PagamentoExcluidoNaoEhRetificado) {
    Mensal();
    EXPECT_EQ(Gerar(1).EventosGravados, 1);
    ExecutarSQL(
        "update KRH_ESOCIAL_TARQUIVO set BDSTATUS = ?, BDRECIBO = '1.1.0000000000000001210' where BDCODTIPO = ?",
        {Variant(static_cast<int>(TStatusEvento::seIntegrado)), Variant(static_cast<int>(taesS1210Pgtos))});
    const int wPago = Linhas()[0].Codigo;
    ExecutarSQL("update KRHF_EMP_TVERBAFN set BDVALVFN = 3100 where BDCODEMP = 1 and BDCODCOL = 1 and BDCODVER = 10");
    for (const auto& [wStatusExclusao, wOriginal] :
         {std::pair<TStatusEvento, bool>{TStatusEvento::seExcluido, false}, {TStatusEvento::seAEnviar, true}}) {
        SCOPED_TRACE(static_cast<int>(wStatusExclusao));
        ExecutarSQL("delete from KRH_ESOCIAL_TARQUIVO where BDCODIGO <> ?", {Variant(wPago)});
        ExecutarSQL(
            "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODCOL, BDCODTIPO, BDSTATUS, BDREFARQ, BDCHAVE, "
            "BDEVENTOEXCLUSAO, BDEVTEXCLUIDO) values (9000, ?, 1, ?, ?, ?, 'S3000_X', ?, ?)",
            {Variant(cEmpresa), Variant(static_cast<int>(taesS3000Exclusao)),
             Variant(static_cast<int>(wStatusExclusao)), Variant(cRefPgto), Variant(static_cast<int>(taesS1210Pgtos)),
             Variant(wPago)});
        EXPECT_EQ(Gerar(1).EventosGravados, 1);
        const auto w = Linhas();
        ASSERT_EQ(w.size(), 2u);  // the integrated payment and the new one
        const std::string& x = w.back().XML;
        EXPECT_EQ(x.find("<indRetif>1</indRetif>") != std::string::npos, wOriginal) << x;
        EXPECT_EQ(x.find("<nrRecibo>1.1.0000000000000001210</nrRecibo>") == std::string::npos, wOriginal) << x;
        EXPECT_NE(x.find("<vrLiq>3119.25</vrLiq>"), std::string::npos) << x;
    }
}

// A calculation paid in the month that no remuneration event reported is not paid, and the
// clerk is told which payment was left out; once it is reported, the next run pays it and the
// finding goes.
TEST_F(S1210, DemonstrativoAindaNaoReportadoNaoEhPago) {
    Mensal();
    Reportado("KRHF_EMP_TFOLHANORMAL", 1, "");
    const TResultadoGeracaoeSocial r = Gerar(1);
    EXPECT_EQ(r.EventosGravados, 0);
    std::string wAchados;
    for (const std::string& m : r.Mensagens) wAchados += m + "\n";
    EXPECT_NE(wAchados.find("Colaborador 1 - TRABALHADOR 1: o pagamento de 05/02/2024 da folha mensal de 01/2024 não "
                            "foi informado em evento de remuneração"),
              std::string::npos)
        << wAchados;
    EXPECT_EQ(r.Erros, 1);
    Reportado("KRHF_EMP_TFOLHANORMAL", 1, "FN_2401_1");
    const TResultadoGeracaoeSocial r2 = Gerar(1);
    EXPECT_EQ(r2.EventosGravados, 1);
    EXPECT_EQ(r2.Erros, 0);
}

TEST_F(S1210, RemuneracaoGravadaDaOIdQueOPagamentoUsa) {
    Mensal();
    Reportado("KRHF_EMP_TFOLHANORMAL", 1, "");
    Remuneracao(0, 1);
    const std::string wId = Consulta("select BDIDDEMONSTRATIVO from KRHF_EMP_TFOLHANORMAL where BDCODCOL = 1")
                                ->FN("BDIDDEMONSTRATIVO")
                                .AsString();
    ASSERT_FALSE(wId.empty());
    Gerar(1);
    const auto w = Linhas();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_NE(w[0].XML.find("<ideDmDev>" + wId + "</ideDmDev>"), std::string::npos) << w[0].XML;
}

TEST_F(S1210, ExportacaoParaPastaGravaArquivoENaoOEvento) {
    MensalDependentes();
    const std::string wPasta = (std::filesystem::path(Pasta()) / "exportar" / "s1210").string();
    const TResultadoGeracaoeSocial r = Gerar(1, cRefPgto, wPasta);
    EXPECT_TRUE(r.Concluida) << r.Falha;
    EXPECT_TRUE(Linhas().empty());
    const auto wArquivo = std::filesystem::path(wPasta) / "XML_S1210_Dorva_Emp_1_Col_1 Ref(202402).xml";
    ASSERT_TRUE(std::filesystem::exists(wArquivo));
    std::ifstream f(wArquivo);
    const std::string x((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(ChecarEsquemaeSocial(x).Saida, "");
}

TEST_F(S1210, PastaDeExportacaoInvalidaFalhaSemGravar) {
    Mensal();
    const std::string wArquivo = (std::filesystem::path(Pasta()) / "arquivo").string();
    std::ofstream(wArquivo) << "x";
    const TResultadoGeracaoeSocial r = Gerar(1, cRefPgto, wArquivo);
    EXPECT_FALSE(r.Concluida);
    EXPECT_NE(r.Falha.find("pasta de exportação"), std::string::npos) << r.Falha;
    EXPECT_TRUE(Linhas().empty());
}

TEST_F(S1210, UmEventoPorCpfSemColaborador) {
    Mensal(1);
    Mensal(2);
    Reportado("KRHF_EMP_TFOLHANORMAL", 2, "FN_2401_2");
    EXPECT_EQ(Gerar(0).EventosGravados, 2);
}

// The payments taken over are looked for only when this system did not pay the previous month
// itself: its own integrated S-1200 of December keeps them out, one taken over from the portal
// does not; an integrated S-2299 of the month keeps the month's own taken-over demonstrative out.
TEST_F(S1210, SincronizacaoComOsPagamentosTomados) {
    ImportadoSemData();
    auto flags = [] {
        TevtPgtosDorva g(nullptr);
        g.SetCodigoEmpresa(cEmpresa);
        g.SetCodigoColaborador(1);
        g.SetDataEvento(EncodeDate(2024, 2, 1));
        g.SetSQLEmpregador();
        g.SetSQLEvento();
        g.SincronizaPagamentos();
        return std::pair<bool, bool>{g.TevePgtoSincroniza(), g.IgnoraMesmaRef()};
    };
    EXPECT_EQ(flags(), (std::pair<bool, bool>{true, false}));
    // A third party of the same code: his remuneration of the month before is not the worker's.
    const int wDoTerceiro =
        EventoArquivo(cEmpresa).Tipo(taesS1200Remun).Colaborador(1).Status(2).Referencia(202401).Motivo("").Criar();
    ExecutarSQL("update KRH_ESOCIAL_TARQUIVO set BDCODTER = 1 where BDCODIGO = ?", {Variant(wDoTerceiro)});
    EXPECT_EQ(flags(), (std::pair<bool, bool>{true, false}));
    ExecutarSQL("delete from KRH_ESOCIAL_TARQUIVO where BDCODIGO = ?", {Variant(wDoTerceiro)});
    const int wS1200 =
        EventoArquivo(cEmpresa).Tipo(taesS1200Remun).Colaborador(1).Status(2).Referencia(202401).Motivo("").Criar();
    EXPECT_EQ(flags(), (std::pair<bool, bool>{false, false}));
    ExecutarSQL("update KRH_ESOCIAL_TARQUIVO set BDMOTIVO = 'Importado do Portal do eSocial' where BDCODIGO = ?",
                {Variant(wS1200)});
    EXPECT_EQ(flags(), (std::pair<bool, bool>{true, false}));
    EventoArquivo(cEmpresa).Tipo(taesS2299Deslig).Colaborador(1).Status(2).Referencia(202402).Motivo("").Criar();
    EXPECT_EQ(flags(), (std::pair<bool, bool>{true, true}));
}

// A company that pays within the month: a taken-over payment without a date cannot be dated,
// and is left out (the worker's own payroll is paid).
TEST_F(S1210, ImportadoSemDataDeEmpresaQuePagaNoMesFicaDeFora) {
    ImportadoSemData();
    ExecutarSQL("update KRHF_BASE_TEMPCALC set BDPAGEMP = 1");
    Gerar(1);
    const auto w = Linhas();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].XML.find("ANT-2401-77"), std::string::npos) << w[0].XML;
    EXPECT_NE(w[0].XML.find("FN_2401_1"), std::string::npos) << w[0].XML;
}

// ---- rules ----

TEST(S1210Regras, DataDerivadaDoPagamentoTomado) {
    // The fifth working day of February 2024 is Wednesday the 7th.
    EXPECT_EQ(DataPagamentoDerivada(1, 0, false, 202401, 0), EncodeDate(2024, 2, 7));
    EXPECT_EQ(DataPagamentoDerivada(1, 0, false, 202312, 0), EncodeDate(2024, 1, 5)) << "holidays are not counted";
    EXPECT_EQ(DataPagamentoDerivada(1, 1, false, 202401, 0), 0.0) << "a company paying within the month";
    // The annual 13th salary on the 20th, a Saturday moved to the Friday.
    EXPECT_EQ(DataPagamentoDerivada(1, 0, true, 202401, 0), EncodeDate(2024, 1, 19));
    // A termination: ten days after it, a Sunday moved back to the Friday.
    EXPECT_EQ(DataPagamentoDerivada(2, 0, false, 202401, EncodeDate(2024, 1, 20)), EncodeDate(2024, 1, 30));
    EXPECT_EQ(DataPagamentoDerivada(3, 1, false, 202401, EncodeDate(2024, 1, 18)), EncodeDate(2024, 1, 26));
    EXPECT_EQ(DataPagamentoDerivada(2, 0, false, 202401, 0), 0.0);
    EXPECT_EQ(DataPagamentoDerivada(9, 0, false, 202401, 0), 0.0);
}

// What the previous system's codes give a taken-over payment: the income-tax incidence of an
// item, the alimony income type, the revenue code's six digits.
TEST(S1210Regras, CodigosDoSistemaAnterior) {
    for (const auto& [wCodigo, wInc] :
         {std::pair<int, int>{11, 1}, {41, 1}, {51, 1}, {12, 3}, {52, 3}, {13, 2}, {53, 2}, {0, 0}, {54, 0}, {9, 0}})
        EXPECT_EQ(IncidenciaIRAssumida(wCodigo), wInc) << wCodigo;
    for (const auto& [wReceita, wCodigo, wTipo] : {std::tuple<const char*, int, int>{"056107", 51, 11},
                                                   {"056107", 52, 12},
                                                   {"056107", 53, 13},
                                                   {"056107", 54, 14},
                                                   {"056107", 55, 55},
                                                   {"188901", 51, 18},
                                                   {"188901", 79, 18}})
        EXPECT_EQ(TipoRendimentoPensaoAssumida(wReceita, wCodigo), wTipo) << wReceita << " " << wCodigo;
    EXPECT_EQ(ReceitaSeisDigitos("56107"), "056107");
    EXPECT_EQ(ReceitaSeisDigitos(" 0588-06"), "058806");
    EXPECT_EQ(ReceitaSeisDigitos(""), "");
}

TEST(S1210Regras, TipoPgto) {
    struct C {
        const char* Tipo;
        bool TemTipoEvt;
        int TipoEvt, CodTipo, Cat, M1, M2;
        int Esperado;
    };
    const C cCasos[] = {
        {"FN", true, 11, 0, 101, 0, 0, 1},    {"FN", true, 34, 0, 101, 0, 0, 2},    {"FN", true, 37, 0, 721, 0, 0, 3},
        {"FN", false, 0, 34, 101, 2, 0, 2},   {"FN", false, 0, 34, 101, 11, 0, 1},  {"FN", false, 0, 0, 101, 0, 2, 2},
        {"FN", false, 0, 37, 721, 0, 0, 3},   {"FN", false, 0, 37, 721, 11, 0, 1},  {"FN", false, 0, 37, 101, 0, 0, 1},
        {"FINT", false, 0, 34, 101, 0, 0, 2}, {"FINT", false, 0, 37, 721, 0, 0, 3}, {"F13", false, 0, 0, 101, 0, 0, 1},
        {"XYZ", false, 0, 0, 101, 0, 0, 0},
    };
    for (const C& c : cCasos) {
        TLinhaTipoPgto l;
        l.Tipo = c.Tipo;
        l.TemTipoEvt = c.TemTipoEvt;
        l.TipoEvt = c.TipoEvt;
        l.CodTipo = c.CodTipo;
        l.Categoria = c.Cat;
        l.MotivoResc = c.M1;
        l.MotivoReint = c.M2;
        EXPECT_EQ(GetTipoPgto(l), c.Esperado) << c.Tipo << " " << c.TipoEvt << " " << c.CodTipo << " " << c.M1;
    }
    TLinhaTipoPgto c;
    c.Tipo = "COMPFN";
    c.CodTipo = 34;
    c.CodTipoReint = 33;
    c.RefArq = c.RefArqReint = 202401;
    EXPECT_EQ(GetTipoPgto(c), 1);
    c.RefArqReint = 202312;
    EXPECT_EQ(GetTipoPgto(c), 2);
    c.CodTipoReint = 0;
    EXPECT_EQ(GetTipoPgto(c), 2);
    TLinhaTipoPgto t;  // a taken-over payment carries its own kind
    t.TemCodTipo = false;
    t.TpPagto = 2;
    EXPECT_EQ(GetTipoPgto(t), 2);
}

TEST(S1210Regras, CodigoReceita) {
    EXPECT_EQ(GetCodigoReceita("FN", "", 712, false, "N", 99, 0, 0), "058806");
    EXPECT_EQ(GetCodigoReceita("FN", "", 712, false, "S", 99, 0, 586), "061001");
    EXPECT_EQ(GetCodigoReceita("F13", "", 101, false, "N", 22, 0, 0), "056112");
    EXPECT_EQ(GetCodigoReceita("FN", "", 101, false, "N", 22, 0, 0), "056111");
    EXPECT_EQ(GetCodigoReceita("FA", "", 101, false, "N", 22, EncodeDate(2024, 1, 10), 0), "056113");
    EXPECT_EQ(GetCodigoReceita("FN", "", 101, false, "N", 99, 0, 0), "056107");
    EXPECT_EQ(GetCodigoReceita("FN", "", 101, false, "S", 99, 0, 0), "047301");
    EXPECT_EQ(GetCodigoReceita("FA", "1", 101, false, "N", 99, 0, 0), "356201");
    EXPECT_EQ(GetCodigoReceita("COMPFN", "", 101, true, "N", 99, 0, 0), "188901");
    EXPECT_EQ(GetCodigoReceita("FN", "", 999, false, "N", 99, 0, 0), "");
}

TEST(S1210Regras, CodigoIncidenciaIRRF) {
    struct C {
        const char* Classe;
        int V;
        bool Isento, Processo;
        const char* Esperado;
    };
    const C cCasos[] = {
        {"9.010.1.5.1", 0, false, false, "31"}, {"9.010.1.A.1", 0, false, false, "32"},
        {"9.010.1.1.1", 0, false, false, "33"}, {"9.010.1.6.1", 0, false, false, "34"},
        {"2.001.1.1.1", 1, false, false, "51"}, {"2.001.1.1.1", 2, false, false, "13"},
        {"1.001.0.0.1", 3, false, false, "14"}, {"1.001.0.0.1", 3, false, true, "92"},
        {"1.001.0.0.1", 1, false, true, "94"},  {"1.002.0.0.1", 0, true, false, "79"},
        {"9.010.1.2.1", 0, true, false, "33"},  {"0.030.0.1.1", 0, true, false, "51"},
        {"1.002.0.0.1", 0, false, false, "00"}, {"1.002.0.0.1", 5, false, false, ""},
        {"9.010.0.0.1", 1, false, false, "41"}, {"1.002.0.0.1", 2, false, true, "93"},
    };
    for (const C& c : cCasos)
        EXPECT_EQ(GetCodIncIRRF(c.Classe, c.V, c.Isento, c.Processo), c.Esperado) << c.Classe << " V" << c.V;
}

TEST(S1210Regras, DependentesPorIdadeEParentesco) {
    const int wRef = 202401;
    struct C {
        const char* Nome;
        int Parentesco;
        TDateTime Nasc;
        bool Invalido;
        int RefIR;
        TDateTime Baixa;
        bool Esperado;
    };
    const C cCasos[] = {
        {"filho de 21 anos e 11 meses", 4, EncodeDate(2002, 2, 15), false, 0, 0, true},
        {"filho de 22 anos", 4, EncodeDate(2002, 1, 15), false, 0, 0, false},
        {"filho de 22 anos inválido", 4, EncodeDate(2002, 1, 15), true, 0, 0, true},
        {"filho de 22 anos com referência do IR no mês", 4, EncodeDate(2002, 1, 15), false, 202401, 0, true},
        {"cônjuge de qualquer idade", 1, EncodeDate(1950, 1, 1), false, 0, 0, true},
        {"parentesco 3 nunca", 3, EncodeDate(2010, 1, 1), true, 0, 0, false},
        {"baixa no próprio mês", 1, EncodeDate(1980, 1, 1), false, 0, EncodeDate(2024, 1, 20), false},
        {"baixa no mês seguinte", 1, EncodeDate(1980, 1, 1), false, 0, EncodeDate(2024, 2, 1), true},
        {"nascido depois do mês", 4, EncodeDate(2024, 2, 3), false, 0, 0, false},
        {"referência do IR já passada", 4, EncodeDate(2010, 1, 1), false, 202312, 0, false},
    };
    for (const C& c : cCasos) {
        TDependenteIR d;
        d.DepIR = true;
        d.Parentesco = c.Parentesco;
        d.Nascimento = c.Nasc;
        d.Invalido = c.Invalido;
        d.RefIR = c.RefIR;
        d.Baixa = c.Baixa;
        EXPECT_EQ(DependenteDedutivel(d, wRef), c.Esperado) << c.Nome;
    }
    TDependenteIR n;
    n.Parentesco = 1;
    EXPECT_FALSE(DependenteDedutivel(n, wRef)) << "sem a marca de dependente do IR";
}

TEST(S1210Regras, PensaoRepartidaNoPrimeiroMes) {
    const Currency c100 = 100, c1 = 1;
    EXPECT_EQ(
        RepartirPensao(c100, {c1, c1, c1}),
        (std::vector<Currency>{Currency::FromDouble(33.33), Currency::FromDouble(33.33), Currency::FromDouble(33.34)}));
    EXPECT_EQ(RepartirPensao(c100, {Currency(60), Currency(40)}), (std::vector<Currency>{Currency(60), Currency(40)}));
    // No percentages: nothing is shared (no division by zero).
    EXPECT_EQ(RepartirPensao(c100, {Currency(), Currency()}), (std::vector<Currency>{Currency(), Currency()}));
    EXPECT_TRUE(RepartirPensao(c100, {}).empty());
}

TEST(S1210Regras, TextosDoDocumento) {
    EXPECT_EQ(PerRefTexto("202305"), "2023-05");
    EXPECT_EQ(PerRefTexto("2023"), "2023");
    EXPECT_EQ(PaisResidExtTexto(5), "005");
    EXPECT_EQ(PaisResidExtTexto(76), "076");
    EXPECT_EQ(PaisResidExtTexto(105), "105");
    EXPECT_EQ(GetTpDepEsocial(4), "03");
    EXPECT_EQ(GetTpDepEsocial(9), "02");
    EXPECT_EQ(GetTpDepEsocial(42), "99");
    EXPECT_FALSE(ValidaCategoriaInfoDep("731"));
    EXPECT_TRUE(ValidaCategoriaInfoDep("7311"));
}

TEST(S1210Regras, RegistroDeDeducoes) {
    TDadosDeducoesEvento d;
    d.AddCadastro("111.444.777-35", 0, "A", 1, "", "", "N", "");
    d.AddCadastro("11144477735", 0, "A", 1, "", "", "S", "");
    EXPECT_EQ(d.Cadastros().size(), 1u);
    EXPECT_EQ(d.Cadastros()[0].DependenteIRRF, "N");
    EXPECT_EQ(d.CPFsDependentes(), (std::vector<std::string>{"11144477735"}));
    d.AddCadastro("..-", 0, "B", 1, "", "", "S", "");
    EXPECT_EQ(d.Cadastros().size(), 1u);
    TDadosReceita& r = d.GetObjReceita("056107");
    r.AddValorPensao("390.533.447-05", 0, Currency(10));
    r.AddValorPensao("39053344705", 0, Currency(5));
    r.AddValorPensao("39053344705", 11, Currency());
    ASSERT_EQ(r.Pensoes.size(), 1u);
    EXPECT_EQ(r.Pensoes[0].TipoRendimento, 79);
    EXPECT_EQ(r.Pensoes[0].Valor, Currency(15));
    TDadosReceita& r2 = d.GetObjReceita("056111");
    EXPECT_FALSE(r2.GetGerarDeducoes(2));
    r2.AddExistValReceita("1.001.001.001", 1);
    EXPECT_TRUE(r2.GetGerarDeducoes(2));
    EXPECT_FALSE(r2.GetGerarDeducoes(0));
}

// Payments already marked as sent: an ordinary run leaves the person out, a regeneration
// reports them again, the collective rectification only with the marker file, and the manual
// export always; one calculation not yet sent keeps the person in.
TEST_F(S1210, PagamentosJaEnviados) {
    Mensal();
    Adiantamento13(1, cRef, EncodeDate(2024, 2, 5));
    Reportado("KRHF_EMP_TA13SAL", 1, "FAD13_2401_1");
    const std::filesystem::path wMarca = ContextoHost().CaminhoLocal("C:\\esocial_dorva.txt");
    struct TCaso {
        const char* Nome;
        bool Retificacao, Regerando, Marcador, Manual, Fechamento;
        bool Exporta, Enviou, Exportou;
    };
    const TCaso cCasos[] = {
        {"rodada comum", false, false, false, false, false, false, false, false},
        {"rodada comum com marcador", false, false, true, false, false, false, false, false},
        {"regeracao", false, true, false, false, false, true, false, false},
        {"retificacao coletiva", true, false, false, false, false, false, true, true},
        {"retificacao coletiva com marcador", true, false, true, false, false, true, true, false},
        {"retificacao coletiva no fechamento", true, false, false, false, true, true, false, false},
        {"exportacao manual", false, false, false, true, false, true, false, false},
    };
    auto wTela = std::make_unique<TComponent>(nullptr);
    wTela->SetClassName("TfrProcessoRetificacaoEventosColetivos");
    auto wAvaliar = [&](const TCaso& c) {
        if (c.Marcador) {
            std::filesystem::create_directories(wMarca.parent_path());
            std::ofstream(wMarca) << "";
        }
        TevtPgtosDorva g(c.Retificacao ? wTela.get() : nullptr);
        g.SetCodigoEmpresa(cEmpresa);
        g.SetCodigoColaborador(1);
        g.SetDataEvento(EncodeDate(2024, 2, 1));
        g.SetRegerandoEvento(c.Regerando);
        g.SetExportacaoManual(c.Manual);
        g.SetFechamento(c.Fechamento);
        g.SetSQLEmpregador();
        g.SetSQLEvento();
        const bool wExporta = g.PodeExportar(true);
        std::filesystem::remove(wMarca);
        return std::tuple<bool, bool, bool>{wExporta, g.EnviouPgtoeSocial(), g.Exportou()};
    };
    // Nothing sent yet: every case exports, none is marked.
    for (const TCaso& c : cCasos) EXPECT_EQ(wAvaliar(c), (std::tuple<bool, bool, bool>{true, false, false})) << c.Nome;

    ExecutarSQL("update KRHF_EMP_TFOLHANORMAL set BDENVIOUPGTOESOCIAL = true where BDCODEMP = ?", {Variant(cEmpresa)});
    EXPECT_EQ(std::get<0>(wAvaliar(cCasos[0])), true) << "o adiantamento do 13º ainda não foi enviado";
    ExecutarSQL("update KRHF_EMP_TA13SAL set BDENVIOUPGTOESOCIAL = true where BDCODEMP = ?", {Variant(cEmpresa)});
    for (const TCaso& c : cCasos)
        EXPECT_EQ(wAvaliar(c), (std::tuple<bool, bool, bool>{c.Exporta, c.Enviou, c.Exportou})) << c.Nome;
    EXPECT_EQ(Gerar(1).EventosGravados, 0);
    EXPECT_TRUE(Linhas().empty());
}

// No rule runs for S-1210: its auditor keeps the generator and adds no finding.
TEST_F(S1210, AuditorSemRegras) {
    Mensal();
    TevtPgtosDorva g(nullptr);
    g.SetCodigoEmpresa(cEmpresa);
    g.SetCodigoColaborador(1);
    g.SetDataEvento(EncodeDate(2024, 2, 1));
    TStringList wApagar(true), wAchados(true);
    TaudPgtoDorva a(nullptr, &wApagar);
    a.LoadClass(&g, 1);
    EXPECT_EQ(a.Gerador(), &g);
    a.ProcessaInconformidades(&wAchados);
    EXPECT_EQ(wAchados.Count(), 0);
}

// The 13th-salary advance splits its alimony item in its own table: those values are reported,
// not the beneficiaries' shares (which would give 225.00 each).
TEST_F(S1210, PensaoDivididaPeloAdiantamentoDoDecimoTerceiro) {
    Mensal();
    Adiantamento13(1, cRef, EncodeDate(2024, 2, 5));
    ItemAd13(1, cRef, 10, 1500);
    ItemAd13(1, cRef, 30, 450);
    Reportado("KRHF_EMP_TA13SAL", 1, "FAD13_2401_1");
    for (const auto& [wCod, wCpf, wValor] :
         {std::tuple<int, const char*, double>{1, "390.533.447-05", 300}, {2, "048.513.930-80", 150}}) {
        Beneficiario(wCod, wCpf);
        ExecutarSQL(
            "insert into KRH_EMP_TDEP_PENSAO (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDEPP, BDPERCDEPP) values (?, 1, ?, "
            "202301, 50)",
            {Variant(cEmpresa), Variant(wCod)});
        ExecutarSQL(
            "insert into KRHF_EMP_TA13PENSAO_DEP (BDCODEMP, BDCODCOL, BDREFA13, BDCODVER, BDCODDPN, BDVALPEND) values "
            "(?, 1, ?, 30, ?, ?)",
            {Variant(cEmpresa), Variant(cRef), Variant(wCod), Variant(Currency::FromDouble(wValor))});
    }
    Gerar(1);
    const std::vector<TLinhaS1210> w = Linhas();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(ChecarEsquemaeSocial(w[0].XML).Saida, "");
    std::string x = w[0].XML;
    x.erase(std::remove_if(x.begin(), x.end(), [](char c) { return c == ' ' || c == '\n'; }), x.end());
    EXPECT_NE(x.find("<cpfDep>39053344705</cpfDep><vlrDedPenAlim>300.00</vlrDedPenAlim>"), std::string::npos) << x;
    EXPECT_NE(x.find("<cpfDep>04851393080</cpfDep><vlrDedPenAlim>150.00</vlrDedPenAlim>"), std::string::npos) << x;
}

// An RRA complement split by the S-1200 into a taxable and an exempt demonstrative: each is
// paid under its own id with the sum of its own items, under the RRA revenue code; a negative
// exempt part is folded into the taxable one.
TEST_F(S1210, RRAPagaAsDuasPartesComDobraDaNegativa) {
    TTabelaEventoseSocial::TRegistroTemporario wRemun(taesS1200Remun, &TevtRemunDorva::Criar);
    struct TCaso {
        const char* Nome;
        bool DescontoIsento;  // a deduction outside income tax of 250.00 makes the exempt part negative
        const char* Tributavel;
        const char* Isento;
    };
    const TCaso cCasos[] = {{"partes positivas", false, "300.00", "100.00"},
                            {"parte isenta negativa", true, "150.00", "0.00"}};
    for (const TCaso& c : cCasos) {
        SCOPED_TRACE(c.Nome);
        for (const char* t : {"KRH_ESOCIAL_TDMDEVPAG", "KRH_ESOCIAL_TARQUIVO_XML", "KRH_ESOCIAL_TARQUIVO",
                              "KRHF_EMP_TVERBAFC", "KRHF_EMP_TFOLHACOMP", "KRH_EMP_TACCONV"})
            ExecutarSQL(std::string("delete from ") + t);
        if (Valor("select count(*) from KRH_EMP_TCOLCON where BDCODCOL = 1").AsInteger() == 0) {
            Trabalhador(1);
            TabelaIR();
        }
        Acordo(6, EncodeDate(2023, 12, 1), EncodeDate(2024, 1, 10));
        FolhaComplementar(1, 202212, 202401, 1, 6, EncodeDate(2024, 1, 10), 1);
        ExecutarSQL(
            "update KRHF_EMP_TFOLHACOMP set BDTIPOPROCESSO = 2, BDNUMPROCESSO = '00012345620238260100', BDDESCRRA = "
            "'Diferenças salariais de 2022'");
        ItemFC(1, 202212, 202401, 600, 300);
        ItemFC(1, 202212, 202401, 601, 100);
        if (c.DescontoIsento) {
            if (Valor("select count(*) from KRH_BASE_TVERBAS where BDCODVER = 950").AsInteger() == 0)
                CriaVerba({950, "9.050.0.0.1", 1, 1, 0, false, 9201});
            ItemFC(1, 202212, 202401, 950, 250);
        }
        TParametrosGeracaoeSocial p;
        p.Tipo = taesS1200Remun;
        p.Empresa = cEmpresa;
        p.Colaborador = 1;
        p.Referencia = 202401;
        p.Usuario = 1;
        const TResultadoGeracaoeSocial r = TGeracaoeSocial::Executar(p);
        std::string wMensagens;
        for (const std::string& m : r.Mensagens) wMensagens += m + "\n";
        ASSERT_EQ(r.EventosGravados, 1) << r.Falha << wMensagens;
        auto q = Consulta("select BDIDDEMONSTRATIVO, BDIDDEMONSTRATIVO_ISENTO from KRHF_EMP_TFOLHACOMP");
        const std::string wTrib = q->FN("BDIDDEMONSTRATIVO").AsString(),
                          wIsento = q->FN("BDIDDEMONSTRATIVO_ISENTO").AsString();
        ASSERT_FALSE(wTrib.empty());
        ASSERT_FALSE(wIsento.empty());
        Gerar(1, 202401);
        const std::vector<TLinhaS1210> w = Linhas();
        ASSERT_EQ(w.size(), 1u);
        EXPECT_EQ(ChecarEsquemaeSocial(w[0].XML).Saida, "");
        std::string x = w[0].XML;
        x.erase(std::remove_if(x.begin(), x.end(), [](char ch) { return ch == ' ' || ch == '\n'; }), x.end());
        EXPECT_NE(x.find("<ideDmDev>" + wTrib + "</ideDmDev><vrLiq>" + c.Tributavel + "</vrLiq>"), std::string::npos)
            << x;
        EXPECT_NE(x.find("<ideDmDev>" + wIsento + "</ideDmDev><vrLiq>" + c.Isento + "</vrLiq>"), std::string::npos)
            << x;
    }
}

// Complementary pension of the month: each plan's monthly contribution in the payment's
// revenue code, under its entity and type (1 private plan, 2 FAPI), once for the month
// however many calculations pay it; a plan ended before the month gives nothing.
TEST_F(S1210, PrevidenciaComplementarUmaVezPorMes) {
    Mensal();
    ExecutarSQL(
        "insert into KRH_BASE_TCADPREVCOMP (BDCODCADPREV, BDDESCRICAO, BDNATPREV, BDCNPJ) values (1, 'PLANO', 0, "
        "'11.444.777/0001-61')");
    ExecutarSQL(
        "insert into KRH_BASE_TCADPREVCOMP (BDCODCADPREV, BDDESCRICAO, BDNATPREV, BDCNPJ) values (2, 'FAPI', 1, "
        "'44.555.666/0001-91')");
    ExecutarSQL(
        "insert into KRH_BASE_TCADPREVCOMP (BDCODCADPREV, BDDESCRICAO, BDNATPREV, BDCNPJ) values (3, 'ANTIGO', 0, "
        "'12.345.678/0001-95')");
    for (const auto& [wPlano, wValor, wFim] : {std::tuple<int, double, int>{1, 120, 0}, {2, 80, 0}, {3, 55, 202312}})
        ExecutarSQL(
            "insert into KRH_EMP_TLANCPREVCOMP (BDCODEMP, BDCODCOL, BDCODCADPREV, BDREFINI, BDREFFIN, BDVALMENSAL, "
            "BDVAL13SAL) values (?, 1, ?, 202301, ?, ?, 0)",
            {Variant(cEmpresa), Variant(wPlano), wFim ? Variant(wFim) : Variant::Null(),
             Variant(Currency::FromDouble(wValor))});
    // A service-taker payroll of the month paid with it: the pension is not added twice.
    ExecutarSQL(
        "insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPGTOFT, "
        "BDIDDEMONSTRATIVO) values (?, 1, ?, 1, ?, 'FT_2401_1')",
        {Variant(cEmpresa), Variant(cRef), D(EncodeDate(2024, 2, 5))});
    ExecutarSQL(
        "insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDORDEM, BDREFTOMADOR, BDCODVER, BDVALVFT) values "
        "(?, 1, 1, ?, 10, 700)",
        {Variant(cEmpresa), Variant(cRef)});
    for (const bool wLeiaute12 : {false, true}) {
        SCOPED_TRACE(wLeiaute12 ? "S-1.2" : "S-1.3");
        ExecutarSQL("delete from KRH_ESOCIAL_TDMDEVPAG");
        ExecutarSQL("delete from KRH_ESOCIAL_TARQUIVO_XML");
        ExecutarSQL("delete from KRH_ESOCIAL_TARQUIVO");
        UsarLeiaute12(wLeiaute12);
        Gerar(1);
        const std::vector<TLinhaS1210> w = Linhas();
        ASSERT_EQ(w.size(), 1u);
        EXPECT_EQ(ChecarEsquemaeSocial(w[0].XML).Saida, "");
        std::string x = w[0].XML;
        x.erase(std::remove_if(x.begin(), x.end(), [](char ch) { return ch == ' ' || ch == '\n'; }), x.end());
        EXPECT_NE(x.find("<previdCompl><tpPrev>1</tpPrev><cnpjEntidPC>11444777000161</cnpjEntidPC><vlrDedPC>120.00</"
                         "vlrDedPC></previdCompl>"),
                  std::string::npos)
            << x;
        EXPECT_NE(x.find("<previdCompl><tpPrev>2</tpPrev><cnpjEntidPC>44555666000191</cnpjEntidPC><vlrDedPC>80.00</"
                         "vlrDedPC></previdCompl>"),
                  std::string::npos)
            << x;
        EXPECT_EQ(x.find("12345678000195"), std::string::npos) << x;
    }
}

// A self-employed third party paid on 2024-02-05: the service its S-1200 reported, under the
// id written back, with the revenue code of the self-employed (058806) and the deduction of its
// own dependant; the event row and the demonstratives it paid are the third party's.
TEST_P(S1210Terceiro, AutonomoIgualAoGolden) {
    const bool wLeiaute12 = GetParam();
    AutonomoComDependente();
    UsarLeiaute12(wLeiaute12);
    Remuneracao(cTerceiro);
    EXPECT_EQ(GerarTerceiro(cTerceiro).EventosGravados, 1);
    const std::vector<TLinhaS1210> w = Linhas();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].Colaborador, cTerceiro);
    EXPECT_EQ(w[0].Chave, "S1210_1_52998224725_202402");
    EXPECT_EQ(ChecarEsquemaeSocial(w[0].XML).Saida, "");
    EXPECT_EQ(ConferirGolden(cPasta, std::string("S1210_terceiro") + (wLeiaute12 ? "_1_2.xml" : "_1_3.xml"), w[0].XML),
              "");
    auto q = Consulta("select BDCODCOL, BDIDDEMONSTRATIVO from KRH_ESOCIAL_TDMDEVPAG where BDCODEVT = ?",
                      {Variant(w[0].Codigo)});
    ASSERT_FALSE(q->IsEmpty());
    EXPECT_EQ(q->FN("BDCODCOL").AsInteger(), cTerceiro);
    EXPECT_EQ(q->FN("BDIDDEMONSTRATIVO").AsString(), "TER_240115_1_1");
}

INSTANTIATE_TEST_SUITE_P(Leiautes, S1210Terceiro, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& i) { return i.param ? "1_2" : "1_3"; });

// A calculation no S-1200 reported yet is not paid.
TEST_F(S1210, AutonomoAindaNaoReportadoNaoEhPago) {
    AutonomoDoMes(cTerceiro, "529.982.247-25");
    EXPECT_EQ(GerarTerceiro(cTerceiro).EventosGravados, 0);
    EXPECT_EQ(Gerar(0).EventosGravados, 0);
}

// The company's run pays the third parties whose income tax was paid in the month; a second
// run stores nothing.
TEST_F(S1210, RodadaDaEmpresaIncluiOAutonomoDoMes) {
    AutonomoDoMes(cTerceiro, "529.982.247-25");
    Remuneracao(cTerceiro);
    EXPECT_EQ(Gerar(0).EventosGravados, 1);
    EXPECT_EQ(Gerar(0).EventosGravados, 0);
    EXPECT_EQ(GerarTerceiro(cTerceiro).EventosGravados, 0);
    EXPECT_EQ(Linhas().size(), 1u);
}

// One CPF as an employee and a third party: one S-1200 and one S-1210, each with the contract's
// and the service's demonstratives; the third party's code reads no contract's dependants.
TEST_F(S1210, ColaboradorEAutonomoDoMesmoCpfUmEvento) {
    Mensal(1);
    Reportado("KRHF_EMP_TFOLHANORMAL", 1, "");
    const std::string wCpf =
        Consulta("select BDCPFCOL from KRH_EMP_TCOLCON where BDCODEMP = 1 and BDCODCOL = 1")->FN("BDCPFCOL").AsString();
    AutonomoDoMes(cTerceiro, wCpf);
    Remuneracao(0);
    EXPECT_EQ(Gerar(0).EventosGravados, 1);
    EXPECT_EQ(Gerar(0).EventosGravados, 0);
    EXPECT_EQ(GerarTerceiro(cTerceiro).EventosGravados, 0);
    const std::vector<TLinhaS1210> w = Linhas();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].Colaborador, 1);
    const std::string& x = w[0].XML;
    EXPECT_NE(x.find("<ideDmDev>FN_2401_1</ideDmDev>"), std::string::npos) << x;
    EXPECT_NE(x.find("<ideDmDev>TER_240115_1_1</ideDmDev><vrLiq>1701.00</vrLiq>"), std::string::npos) << x;
    EXPECT_EQ(ChecarEsquemaeSocial(x).Saida, "");
}

// The third party's rows are flagged as such: a contract that happens to have the third party's
// code lends it neither its dependants nor its health plans.
TEST_F(S1210, AutonomoNaoLevaOsDependentesDoContratoDeMesmoCodigo) {
    Trabalhador(cTerceiro);
    Dependente(cTerceiro, 1, "111.444.777-35", EncodeDate(1990, 3, 10), 1);
    TabelaIR();
    AutonomoDoMes(cTerceiro, "529.982.247-25");
    Remuneracao(cTerceiro);
    EXPECT_EQ(GerarTerceiro(cTerceiro).EventosGravados, 1);
    const std::vector<TLinhaS1210> w = Linhas();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].XML.find("11144477735"), std::string::npos) << w[0].XML;
    EXPECT_EQ(w[0].XML.find("<infoIRComplem>"), std::string::npos) << w[0].XML;
}

// A run over every company: the third party paid by the first company does not narrow the
// next company's run to that third party.
TEST_F(S1210, RodadaDeTodasAsEmpresasDepoisDeUmAutonomo) {
    Empresa(2).Cnpj("11.222.333/0002-62").Matriz(cEmpresa).Criar();
    Faseamento(2).Criar();
    ExecutarSQL("update TEMPRESAS set BDCODLOTACAO = 'LOT02', BDCODESTAB = '11.222.333/0002-62' where BDCODEMP = 2");
    Colaborador(2, 4).Matricula("MAT-B4").Admissao(EncodeDate(2020, 1, 2)).Criar();
    ExecutarSQL(
        "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIAESOCIAL) values (2, 4, "
        "202001, 101)");
    ExecutarSQL(
        "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN, BDIDDEMONSTRATIVO) values (2, "
        "4, ?, ?, 'FN_2401_1')",
        {Variant(cRef), D(EncodeDate(2024, 2, 5))});
    ExecutarSQL(
        "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN, BDREFVFN, BDREFAUXVFN) "
        "values (2, 4, ?, 10, 1200, 0, 0)",
        {Variant(cRef)});
    AutonomoDoMes(cTerceiro, "529.982.247-25");
    Remuneracao(cTerceiro);
    TParametrosGeracaoeSocial p;
    p.Tipo = taesS1210Pgtos;
    p.Referencia = cRefPgto;
    p.Usuario = 1;
    const TResultadoGeracaoeSocial r = TGeracaoeSocial::Executar(p);
    EXPECT_TRUE(r.Concluida) << r.Falha;
    EXPECT_EQ(r.EventosGravados, 2);
    const std::vector<TLinhaS1210> w = Linhas();
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0].Colaborador, cTerceiro);
    EXPECT_EQ(w[1].Colaborador, 4);
}

// A third party's payment taken over from the previous system (paid on 2024-02-10, the CPF
// stored as digits) is paid beside its own calculation of the month.
TEST_F(S1210, AutonomoComPagamentoTomado) {
    AutonomoDoMes(cTerceiro, "529.982.247-25");
    Remuneracao(cTerceiro);
    PagaNoMesSeguinte();
    ExecutarSQL(
        "insert into TFOLHAPGTOESOCIAL (BDCODIGO, BDCODEMP, BDCODTER, BDCPF, BDREF, BDDATAPGTO, BDTIPOPAGAMENTO, "
        "BDVALORLIQUIDO, BDDEMDEV) values (5, ?, ?, '52998224725', 202401, '2024-02-10', 1, 800, 'ANT-TER-1')",
        {Variant(cEmpresa), Variant(cTerceiro)});
    EXPECT_EQ(GerarTerceiro(cTerceiro).EventosGravados, 1);
    const std::vector<TLinhaS1210> w = Linhas();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(ChecarEsquemaeSocial(w[0].XML).Saida, "");
    EXPECT_NE(w[0].XML.find("<dtPgto>2024-02-10</dtPgto>"), std::string::npos) << w[0].XML;
    EXPECT_NE(w[0].XML.find("<ideDmDev>ANT-TER-1</ideDmDev>"), std::string::npos) << w[0].XML;
    EXPECT_NE(w[0].XML.find("<ideDmDev>TER_240115_1_1</ideDmDev>"), std::string::npos) << w[0].XML;
}

// A third party's calculation marked as sent leaves it out of an ordinary run, as a
// contract's; a regeneration reports it.
TEST_F(S1210, AutonomoJaEnviado) {
    AutonomoDoMes(cTerceiro, "529.982.247-25");
    Remuneracao(cTerceiro);
    auto wExporta = [](bool prRegerando) {
        TevtPgtosDorva g(nullptr);
        g.SetCodigoEmpresa(cEmpresa);
        g.SetCodigoTerceiro(cTerceiro);
        g.SetDataEvento(EncodeDate(2024, 2, 1));
        g.SetRegerandoEvento(prRegerando);
        g.SetSQLEmpregador();
        g.SetSQLEvento();
        return g.PodeExportar(true);
    };
    EXPECT_TRUE(wExporta(false));
    ExecutarSQL("update KRHF_BASE_CALC_TERC set BDENVIOUPGTOESOCIAL = true where BDCODTER = ?", {Variant(cTerceiro)});
    EXPECT_FALSE(wExporta(false));
    EXPECT_TRUE(wExporta(true));
    EXPECT_EQ(GerarTerceiro(cTerceiro).EventosGravados, 0);
}

// What a run reads once for all its people is read again by the next run of the same generator:
// a dependant added between two runs is deducted by the second.
TEST_F(S1210, SegundaRodadaDoMesmoGeradorLeDeNovo) {
    Mensal();
    TevtPgtosDorva g(nullptr);
    g.SetCodigoEmpresa(cEmpresa);
    g.SetCodigoColaborador(0);
    g.SetDataEvento(EncodeDate(2024, 2, 1));
    g.ExecuteColCon_Terc(false);
    EXPECT_EQ(g.QtdEventosGravados(), 1);
    Dependente(1, 1, "111.444.777-35", EncodeDate(1990, 3, 10), 1);
    g.ExecuteColCon_Terc(false);
    EXPECT_EQ(g.QtdEventosGravados(), 2);
    const std::vector<TLinhaS1210> w = Linhas();
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0].XML.find("11144477735"), std::string::npos);
    EXPECT_NE(w[1].XML.find("<cpfDep>11144477735</cpfDep>"), std::string::npos) << w[1].XML;
}
