// Builders of the payroll month of the demonstrative tests.
#include "FolhaTeste.h"

#include "SQLTeste.h"
#include "TerceiroTeste.h"

namespace folha {

namespace {
Variant D(TDateTime d) {
    return Variant::FromDate(d);
}
Variant M(double v) {
    return Variant(Currency::FromDouble(v));
}
}  // namespace

void CriaVerba(const TVerba& v) {
    ExecutarSQL("insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER, BDINATIVAVER) values (?, ?, ?, 'FALSE')",
                {Variant(v.Codigo), Variant("VERBA " + std::to_string(v.Codigo)), Variant(std::string(v.Classe))});
    ExecutarSQL(
        "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDIRVER, BDRENDISENTOIRVER, "
        "BDTIPOREFVER, BDCODINCIDIRRF) values (?, 201801, ?, ?, ?, ?, '11')",
        {Variant(v.Codigo), Variant(v.Tipo), Variant(v.IRVer), Variant(std::string(v.Isento ? "TRUE" : "FALSE")),
         Variant(v.TipoRef)});
    ExecutarSQL("insert into KRH_BASE_TRUBRICAESOCIAL_VER (BDCODVER, BDCHAVE) values (?, ?)",
                {Variant(v.Codigo), Variant(v.Natureza)});
}

void EmpresaMes() {
    Empresa(cEmpresa).Cnpj("11.222.333/0001-81").Criar();
    Faseamento(cEmpresa).Criar();
    PersonalizacaoTeste(123);
    ExecutarSQL("update TEMPRESAS set BDCODLOTACAO = 'LOT01', BDCODESTAB = '11.222.333/0001-81' where BDCODEMP = ?",
                {Variant(cEmpresa)});
    for (const TVerba& v : std::vector<TVerba>{{10, "1.001.001.001", 0},
                                               {20, "0.002.0.0.1", 0},
                                               {900, "9.010.0.0.1", 1, 1, 1, false, 9201},
                                               {910, "9.010.1.1.1", 1, 0, 1, false, 9203},
                                               {902, "9.010.0.2.1", 1, 0, 1, false, 9201},
                                               {70, "0.070.1.1.1", 1, 0, 1, false, 9253},
                                               {30, "0.030.0.1.1", 1, 0, 1, false, 9213},
                                               {400, "4.001.0.0.1", 0, 1, 1, false, 1020},
                                               {500, "5.001.0.0.1", 0, 1, 1, false, 5001},
                                               {600, "1.002.0.0.1", 0, 0, 1, false, 1000},
                                               {601, "1.003.0.0.1", 0, 0, 0, true, 1000},
                                               {855, "0.855.0.0.1", 0, 0, 1, false, 1000}})
        CriaVerba(v);
}

void Trabalhador(int prCol, int prCategoria) {
    Colaborador(cEmpresa, prCol).Matricula("MAT-" + std::to_string(prCol)).Admissao(EncodeDate(2020, 1, 2)).Criar();
    ExecutarSQL(
        "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIAESOCIAL) values (?, ?, "
        "202001, ?)",
        {Variant(cEmpresa), Variant(prCol), Variant(prCategoria)});
}

void Rescisao(int prCol, TDateTime prData) {
    ExecutarSQL(
        "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDDATAPAGRESCISAO) values (?, ?, ?, "
        "?)",
        {Variant(cEmpresa), Variant(prCol), D(prData), D(prData)});
}

void FolhaNormal(int prCol, int prRef, TDateTime prPagamento) {
    ExecutarSQL("insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN) values (?, ?, ?, ?)",
                {Variant(cEmpresa), Variant(prCol), Variant(prRef), D(prPagamento)});
}

void ItemFN(int prCol, int prRef, int prVerba, double prValor, double prQtd) {
    ExecutarSQL(
        "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN, BDREFVFN, "
        "BDREFAUXVFN) values (?, ?, ?, ?, ?, ?, 0)",
        {Variant(cEmpresa), Variant(prCol), Variant(prRef), Variant(prVerba), M(prValor), M(prQtd)});
}

void Ferias(int prCol, TDateTime prIniAquis, int prCodFe, int prDiasGozo, TDateTime prPagamento, int prRefAbono) {
    ExecutarSQL(
        "insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDQTDGOZOFE, BDDATAPAGFE, "
        "BDREFPAGABOFE) values (?, ?, ?, ?, ?, ?, ?)",
        {Variant(cEmpresa), Variant(prCol), D(prIniAquis), Variant(prCodFe), Variant(prDiasGozo), D(prPagamento),
         Variant(prRefAbono)});
}

void ItemFerias(int prCol, TDateTime prIniAquis, int prCodFe, int prVerba, double prValor) {
    ExecutarSQL(
        "insert into KRHF_EMP_TVERBAFE (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDCODVER, BDVALVFE, "
        "BDREFVFE, BDREFAUXVFE) values (?, ?, ?, ?, ?, ?, 0, 0)",
        {Variant(cEmpresa), Variant(prCol), D(prIniAquis), Variant(prCodFe), Variant(prVerba), M(prValor)});
}

void Adiantamento13(int prCol, int prRef, TDateTime prPagamento) {
    ExecutarSQL("insert into KRHF_EMP_TA13SAL (BDCODEMP, BDCODCOL, BDREFA13, BDDATAPGTOA13) values (?, ?, ?, ?)",
                {Variant(cEmpresa), Variant(prCol), Variant(prRef), D(prPagamento)});
}

void ItemAd13(int prCol, int prRef, int prVerba, double prValor) {
    ExecutarSQL(
        "insert into KRHF_EMP_TVERBAA13 (BDCODEMP, BDCODCOL, BDREFA13, BDCODVER, BDVALVA13, BDREFVA13, "
        "BDREFAUXVA13) values (?, ?, ?, ?, ?, 0, 0)",
        {Variant(cEmpresa), Variant(prCol), Variant(prRef), Variant(prVerba), M(prValor)});
}

void Acordo(int prCodAcordo, TDateTime prData, TDateTime prPagamento, int) {
    ExecutarSQL(
        "update or insert into KRH_BASE_TTPACCONV (BDCODTPACCONV, BDTPACCONV, BDDESCRICAO) values (1, 'A', "
        "'ACORDO COLETIVO') matching (BDCODTPACCONV)");
    ExecutarSQL(
        "insert into KRH_EMP_TACCONV (BDCODEMP, BDCODACCONV, BDDTPGTOBRICONV, BDCOMPACCONV, BDCODTPACCONV, "
        "BDDTACCONV, BDDSC, BDDTEFACCONV) values (?, ?, ?, ?, 1, ?, ?, ?)",
        {Variant(cEmpresa), Variant(prCodAcordo), D(prPagamento), D(prData), D(prData),
         Variant(std::string("Reajuste da\r\nconvenção")), D(prData)});
}

void FolhaComplementar(int prCol, int prRefFN, int prRefFC, int prTipoFC, int prAcordo, TDateTime prPagamento,
                       int prVersaoRRA) {
    ExecutarSQL(
        "insert into KRHF_EMP_TFOLHACOMP (BDCODEMP, BDCODCOL, BDREFFN, BDREFFC, BDCODTIPOFC, BDCODACCONV, "
        "BDDATAPAGFC, BDVERCALCRRA, BDTIPOPROCESSO, BDNUMPROCESSO) values (?, ?, ?, ?, ?, ?, ?, ?, 1, "
        "'0001234')",
        {Variant(cEmpresa), Variant(prCol), Variant(prRefFN), Variant(prRefFC), Variant(prTipoFC),
         prAcordo > 0 ? Variant(prAcordo) : Variant::Null(), D(prPagamento), Variant(prVersaoRRA)});
}

void ItemFC(int prCol, int prRefFN, int prRefFC, int prVerba, double prValor) {
    ExecutarSQL(
        "insert into KRHF_EMP_TVERBAFC (BDCODEMP, BDCODCOL, BDREFFN, BDREFFC, BDCODVER, BDVALVFC, BDREFVFC, "
        "BDREFAUXVFC) values (?, ?, ?, ?, ?, ?, 0, 0)",
        {Variant(cEmpresa), Variant(prCol), Variant(prRefFN), Variant(prRefFC), Variant(prVerba), M(prValor)});
}

void FolhaAvulsa(int prCol, int prCodTCA, TDateTime prData) {
    ExecutarSQL(
        "insert into KRHF_EMP_TFOLHAAVULSA (BDCODEMP, BDCODCOL, BDCODTCA, BDDATAFA, BDREF, BDORDEM) values (?, "
        "?, ?, ?, ?, 3)",
        {Variant(cEmpresa), Variant(prCol), Variant(prCodTCA), D(prData), Variant(ReferenciaDe(prData))});
}

void ItemFA(int prCol, int prCodTCA, TDateTime prData, int prVerba, double prValor) {
    ExecutarSQL(
        "insert into KRHF_EMP_TVERBAFA (BDCODEMP, BDCODCOL, BDDATAFA, BDCODTCA, BDREF, BDCODVER, BDVALVFA, "
        "BDREFVFA, BDREFAUXVFA) values (?, ?, ?, ?, ?, ?, ?, 0, 0)",
        {Variant(cEmpresa), Variant(prCol), D(prData), Variant(prCodTCA), Variant(ReferenciaDe(prData)),
         Variant(prVerba), M(prValor)});
}

void ServicoTerceiro(int prTer, int prServ, TDateTime prData, TDateTime prPagamento, double prLiquido) {
    int a, m, d;
    DecodeDate(prData, a, m, d);
    ExecutarSQL("insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDDATASERV) values (?, ?, ?, ?)",
                {Variant(cEmpresa), Variant(prTer), Variant(prServ), D(prData)});
    ExecutarSQL(
        "insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDREF, BDSEQ, BDCODSERV, BDLIQUIDO, "
        "BDDATAIRRFESOCIAL) values (?, ?, ?, ?, ?, ?, ?)",
        {Variant(cEmpresa), Variant(prTer), Variant(a * 100 + m), Variant(prServ), Variant(prServ), M(prLiquido),
         D(prPagamento)});
}

void ItemTerceiro(int prTer, int prServ, int prVerba, double prValor) {
    ExecutarSQL(
        "insert into KRHF_BASE_ITEMS_CALCTERC (BDCODEMP, BDCODTER, BDCODSERV, BDCODVER, BDVALOR, BDREFERENCIA, "
        "BDREFAUXILIAR) values (?, ?, ?, ?, ?, 0, 0)",
        {Variant(cEmpresa), Variant(prTer), Variant(prServ), Variant(prVerba), M(prValor)});
}

void AutonomoDoMes(int prTer, const std::string& prDocumento, int prCategoria) {
    Terceiro(prTer).Documento(prDocumento).Nome("JOAO AUTONOMO").Categoria(prCategoria).Criar();
    ExecutarSQL("update TTERCEIRO set BDDATANASCTER = '1980-05-17' where BDCODTER = ?", {Variant(prTer)});
    ExecutarSQL("insert into TTERCEIRO_RH (BDCODTER, BDCODCBO) values (?, 223505)", {Variant(prTer)});
    ServicoTerceiro(prTer, 1, EncodeDate(2024, 1, 15), EncodeDate(2024, 2, 5), 1701);
    ItemTerceiro(prTer, 1, 10, 2000);
    ItemTerceiro(prTer, 1, 910, 299);
}

}  // namespace folha
