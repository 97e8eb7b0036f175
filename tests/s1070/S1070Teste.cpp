// Fixture of the processes-event tests.
#include "S1070Teste.h"

#include <algorithm>

#include "ModuloEnlace/uZipBlob.h"
#include "SQLTeste.h"

// Prepares the S-1070 tests and gives them helpers to create processes, run the generator and read
// back what it stored. A test usually creates a process, calls Gerar, then inspects Linhas, with
// ValorElemento and TemElemento reading the unpacked document. The registered factories write to
// FChamadas and look up FFalhar when a fake is created, not when it is registered, so a test may
// choose a failing kind after SetUp.
void TesteS1070::SetUp() {
    TesteComContexto::SetUp();
    ContextoHost().WP_CODIGOUSUARIO = 7;
    Empresa(1).Criar();
    Faseamento(1).Criar();
    for (const TTipoArquivoeSocial wTipo : {taesS1005TabEstab, taesS1010TabRubrica, taesS1020TabLotacao})
        FRegistros.push_back(std::make_unique<TTabelaEventoseSocial::TRegistroTemporario>(
            wTipo, [this, wTipo](TComponent* prOwner) -> TevtPadraoQDR* {
                const bool wFalhar = std::find(FFalhar.begin(), FFalhar.end(), wTipo) != FFalhar.end();
                return new TevtFalsoVinculado(prOwner, wTipo, &FChamadas, wFalhar);
            }));
}

void TesteS1070::TearDown() {
    // The stored documents are checked first, with the fakes still registered.
    TesteComContexto::TearDown();
    FRegistros.clear();
}

void TesteS1070::DadosProcesso(int prCodEmp, int prCodProcesso, int prMateria) {
    // State and city are inserted together, so the presence of state 35 stands for both and
    // several processes can share them.
    if (Valor("select count(*) from TUF where BDCODUF = 35").AsInteger() == 0) {
        Executar("insert into TUF (BDCODUF, BDSIGLAUF, BDNOMUF) values (35, 'SP', 'São Paulo')");
        Executar("insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF, BDCODIBGE) values (1, 'São Paulo', 35, 3550308)");
    }
    Executar(
        "update TPROCESSO_JUDADM set BDCODCID = 1, BDCODVARA = 12, BDCODAUTPROC = 1, BDCODMATPROC = ? "
        "where BDCODEMP = ? and BDCODPROCESSO = ?",
        {Variant(prMateria), Variant(prCodEmp), Variant(prCodProcesso)});
}

int TesteS1070::CriarProcesso(int prCodEmp, const TProcessoJudAdmTeste& prProcesso, int prMateria) {
    const int wCodigo = prProcesso.Criar();
    DadosProcesso(prCodEmp, wCodigo, prMateria);
    return wCodigo;
}

void TesteS1070::Gerar(int prCodEmp, const std::function<void(TevtTabProcessoDorva&)>& prAjuste) {
    TevtTabProcessoDorva g(nullptr);
    g.SetName("evtTabProcesso");
    g.SetCodigoEmpresa(prCodEmp);
    // The adjustment comes after the company code and before the run, so it may override anything
    // set here.
    if (prAjuste) prAjuste(g);
    g.ExecuteTabela(false);
}

std::vector<TLinhaS1070> TesteS1070::Linhas(int prCodEmp) {
    // The left join keeps an event row that has no XML row; its Documento is then empty.
    auto q = Consulta(
        "select ARQ.BDCODIGO, ARQ.BDSTATUS, ARQ.BDCHAVE, ARQ.BDREFARQ, ARQ.BDCODPROC, XML.BDXML from "
        "KRH_ESOCIAL_TARQUIVO ARQ left join KRH_ESOCIAL_TARQUIVO_XML XML on XML.BDCODEMP = ARQ.BDCODEMP and "
        "XML.BDCODIGO = ARQ.BDCODIGO where ARQ.BDCODEMP = ? and ARQ.BDCODTIPO = ? order by ARQ.BDCODIGO",
        {Variant(prCodEmp), Variant(static_cast<int>(taesS1070TabProcesso))});
    std::vector<TLinhaS1070> w;
    for (q->First(); !q->Eof(); q->Next()) {
        TLinhaS1070 l;
        l.Codigo = q->FN("BDCODIGO").AsInteger();
        l.Status = q->FN("BDSTATUS").AsInteger();
        l.Chave = q->FN("BDCHAVE").AsString();
        l.Referencia = q->FN("BDREFARQ").AsInteger();
        l.CodProcesso = q->FN("BDCODPROC").AsInteger();
        l.Documento = q->FN("BDXML").IsNull() ? std::string() : UnZipBlob(q->FN("BDXML").AsString());
        w.push_back(l);
    }
    return w;
}

void TesteS1070::Integrar(int prCodEmp, int prCodigo) {
    Executar(
        "update KRH_ESOCIAL_TARQUIVO set BDSTATUS = 2, BDRECIBO = '1.1.0000000000000000001', "
        "BDDATARETORNO = '2024-03-01', BDHORARETORNO = '09:00:00' where BDCODEMP = ? and BDCODIGO = ?",
        {Variant(prCodEmp), Variant(prCodigo)});
}

TDateTime TesteS1070::Mes(int prRef) {
    // 202403 splits into 2024 and 3, giving 1 March 2024.
    return EncodeDate(prRef / 100, prRef % 100, 1);
}

std::string ValorElemento(const std::string& prXML, const std::string& prTag) {
    const std::string wAbre = "<" + prTag + ">";
    const size_t i = prXML.find(wAbre);
    if (i == std::string::npos) return "";
    const size_t j = prXML.find("</" + prTag + ">", i);
    if (j == std::string::npos) return "";
    // For <nrProc>123</nrProc>, i is 0, the opening tag is 8 long and j is 11, so 3 characters are
    // taken from position 8.
    return prXML.substr(i + wAbre.size(), j - i - wAbre.size());
}

// Tells an empty element from an absent one, for which ValorElemento returns the same empty text.
// An opening tag with attributes is not matched.
bool TemElemento(const std::string& prXML, const std::string& prTag) {
    return prXML.find("<" + prTag + ">") != std::string::npos;
}
