// Fixture of the S-1020 tests.
#include "LotacaoTeste.h"

#include "DadosEmpregadorTeste.h"
#include "ModuloEnlace/uZipBlob.h"

// The base set-up runs first, and the user code and customization are then set on top of its
// context.
void TesteLotacao::SetUp() {
    TesteComContexto::SetUp();
    ContextoHost().WP_CODIGOUSUARIO = 7;
    PersonalizacaoTeste(123);
}

void TesteLotacao::EmpresaLotacao(int prCodEmp, int prMatriz, int prFpas, int prFpasTerc, int prClaTri) {
    Empresa(prCodEmp).Matriz(prMatriz).Criar();
    Faseamento(prCodEmp).Criar();
    // Employer data starts in 200001, so it is already valid for runs of later months.
    DadosEmpregador(prCodEmp, 200001).ClassificacaoTributaria(prClaTri).Fpas(prFpas, prFpasTerc).Criar();
}

std::vector<TLinhaLotacao> TesteLotacao::Linhas(int prCodEmp) {
    // The left join keeps an event that has no stored document, and ordering by code makes the
    // rows follow their numbering.
    auto q = Consulta(
        "select ARQ.BDCODIGO, ARQ.BDSTATUS, ARQ.BDCHAVE, ARQ.BDREFARQ, XML.BDXML from KRH_ESOCIAL_TARQUIVO ARQ "
        "left join KRH_ESOCIAL_TARQUIVO_XML XML on XML.BDCODEMP = ARQ.BDCODEMP and XML.BDCODIGO = ARQ.BDCODIGO "
        "where ARQ.BDCODEMP = ? and ARQ.BDCODTIPO = 4 order by ARQ.BDCODIGO",
        {Variant(prCodEmp)});
    std::vector<TLinhaLotacao> w;
    for (q->First(); !q->Eof(); q->Next()) {
        TLinhaLotacao l;
        l.Codigo = q->FN("BDCODIGO").AsInteger();
        l.Status = q->FN("BDSTATUS").AsInteger();
        l.Chave = q->FN("BDCHAVE").AsString();
        l.Referencia = q->FN("BDREFARQ").AsInteger();
        // The document is stored compressed; a null column becomes an empty string instead of
        // being unzipped.
        l.Documento = q->FN("BDXML").IsNull() ? std::string() : UnZipBlob(q->FN("BDXML").AsString());
        w.push_back(l);
    }
    return w;
}

std::string TesteLotacao::CodLotacaoGravado(int prCodEmp) {
    const Variant v = Valor("select BDCODLOTACAO from TEMPRESAS where BDCODEMP = ?", {Variant(prCodEmp)});
    return v.IsNull() ? std::string() : v.AsString();
}

TDateTime TesteLotacao::Mes(int prRef) {
    // 202403 splits into 2024 and 3, giving 1 March 2024; a thirteenth-salary reference such as
    // 202413 would make EncodeDate raise.
    return EncodeDate(prRef / 100, prRef % 100, 1);
}

std::unique_ptr<TevtTabLotacaoDorva> TesteLotacao::Executar(int prCodEmp, int prRef, bool prExclusao) {
    // It has no owner component, so the returned pointer alone frees it, and the caller can still
    // inspect its state after the run.
    auto g = std::make_unique<TevtTabLotacaoDorva>(nullptr);
    g->SetCodigoEmpresa(prCodEmp);
    g->SetDataEvento(Mes(prRef));
    g->SetDelete(prExclusao);
    g->ExecuteTabela(false);
    return g;
}
