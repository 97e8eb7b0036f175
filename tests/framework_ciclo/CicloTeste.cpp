// Fixture of the run-cycle tests.
#include "CicloTeste.h"

#include "ModuloEnlace/uZipBlob.h"
#include "SQLTeste.h"

namespace {

// The rule number goes into both code columns and also ends the check's name in BDCAMPO. The
// values are bound by position, and the title comes before the field, so their order must follow
// the column list.
void Regra(int prNumero, int prEvento, int prTipo, int prTela, int prCampo, const std::string& prTitulo) {
    ExecutarSQL(
        "insert into KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, "
        "BDTITULO, BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {Variant(prNumero), Variant(prEvento), Variant(prNumero), Variant(prTipo), Variant(prTitulo),
         Variant("Get_Inc_aud_Valida_Teste" + std::to_string(prNumero)), Variant(prTitulo + " (teste)"),
         Variant("Corrija o cadastro."), Variant(prTela), Variant(prCampo)});
}

}  // namespace

// Each test starts with user 7 and four rules. Event 2 has two of them, of types 1 and 2, so that
// both kinds of finding can occur for the same event.
void TesteCiclo::SetUp() {
    TesteComContexto::SetUp();
    ContextoHost().WP_CODIGOUSUARIO = 7;
    Regra(cRegraErroS1005, 2, 1, 1001, 1, "CNPJ do estabelecimento");
    Regra(cRegraAtencaoS1005, 2, 2, 1001, 2, "Documento auxiliar do estabelecimento");
    Regra(cRegraErroS1000, 1, 1, 1001, 1, "CNPJ do empregador");
    Regra(cRegraErroS2230, 29, 1, 2201, 1, "CPF do colaborador");
}

void TesteCiclo::EmpresaPadrao(int prCodEmp, int prOpcao, int prGrupo) {
    Empresa(prCodEmp).Criar();
    Faseamento(prCodEmp).Opcao(prOpcao).Grupo(prGrupo).Criar();
}

// Both dated rows start at 200001, long before the months used in the tests. An empty name is
// replaced by one built from the code, such as "COLABORADOR 10".
void TesteCiclo::ColaboradorPadrao(int prCodEmp, int prCodCol, const std::string& prNome) {
    Colaborador(prCodEmp, prCodCol).Criar();
    ExecutarSQL("insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (?, ?, 200001, ?)",
                {Variant(prCodEmp), Variant(prCodCol),
                 Variant(prNome.empty() ? "COLABORADOR " + std::to_string(prCodCol) : prNome)});
    ExecutarSQL(
        "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIAESOCIAL) values "
        "(?, ?, 200001, 101)",
        {Variant(prCodEmp), Variant(prCodCol)});
}

// Returns the events in the order of their codes. The left join keeps an event that has no stored
// document, and the fields are copied, so the result does not depend on the query afterwards.
std::vector<TLinhaEvento> TesteCiclo::Linhas(int prCodEmp, TTipoArquivoeSocial prTipo) {
    auto q = Consulta(
        "select ARQ.*, XML.BDXML from KRH_ESOCIAL_TARQUIVO ARQ left join KRH_ESOCIAL_TARQUIVO_XML XML on "
        "XML.BDCODEMP = ARQ.BDCODEMP and XML.BDCODIGO = ARQ.BDCODIGO where ARQ.BDCODEMP = ? and ARQ.BDCODTIPO = ? "
        "order by ARQ.BDCODIGO",
        {Variant(prCodEmp), Variant(static_cast<int>(prTipo))});
    std::vector<TLinhaEvento> w;
    for (q->First(); !q->Eof(); q->Next()) {
        TLinhaEvento l;
        l.Codigo = q->FN("BDCODIGO").AsInteger();
        l.Status = q->FN("BDSTATUS").AsInteger();
        l.Chave = q->FN("BDCHAVE").AsString();
        l.Referencia = q->FN("BDREFARQ").AsInteger();
        l.IdEvento = q->FN("BDIDEVENTO").AsString();
        l.VersaoXML = q->FN("BDVERSAOXML").AsInteger();
        l.Motivo = q->FN("BDMOTIVO").AsString();
        l.Origem = q->FN("BDORIGEM").AsString();
        l.EventoVinc = q->FN("BDEVENTOVINC").AsInteger();
        l.ChaveOriginal = q->FN("BDCHAVEEVTORIGINAL").AsString();
        l.DescStatus = q->FN("BDDESCSTATUS").AsString();
        l.DescNaoEnvia = q->FN("BDDESCNAOENVIA").AsString();
        // A null date becomes 0, which the tests can tell from a real date.
        l.DataEvento = q->FN("BDDATAEVENTO").IsNull() ? 0 : q->FN("BDDATAEVENTO").AsDateTime();
        l.DataEnviar = q->FN("BDDATAENVIAREVT").IsNull() ? 0 : q->FN("BDDATAENVIAREVT").AsDateTime();
        // The document is stored compressed. A null one is tested first and gives an empty text,
        // so UnZipBlob is not called for it.
        l.Documento = q->FN("BDXML").IsNull() ? std::string() : UnZipBlob(q->FN("BDXML").AsString());
        w.push_back(l);
    }
    return w;
}

// The table name is joined into the text, as SQL cannot bind it as a parameter.
int TesteCiclo::QtdLinhas(const std::string& prTabela) {
    return Valor("select count(*) from " + prTabela).AsInteger();
}

// Rule 0 counts the findings of all rules. The parameters are bound by position, so prRegra is
// passed twice: once for the test against 0 and once for the comparison.
int TesteCiclo::QtdInconformidades(int prCodEmp, TTipoArquivoeSocial prTipo, int prRegra) {
    const std::string wSQL =
        "select count(*) from KRH_ESOCIAL_INCONFORMIDADES where BDCODEMP = ? and BDEVENTO = ? "
        "and (? = 0 or BDNUMEROINC = ?)";
    return Valor(wSQL, {Variant(prCodEmp), Variant(static_cast<int>(prTipo)), Variant(prRegra), Variant(prRegra)})
        .AsInteger();
}

// Gives the first day of a yyyymm reference: 202403 / 100 is 2024 and 202403 % 100 is 3, so the
// result is 2024-03-01.
TDateTime TesteCiclo::Mes(int prRef) {
    return EncodeDate(prRef / 100, prRef % 100, 1);
}
