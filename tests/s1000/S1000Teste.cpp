// Fixture of the S-1000 tests.
#include "S1000Teste.h"

#include <filesystem>
#include <fstream>

#include "ModuloEnlace/uZipBlob.h"

void TesteS1000::SetUp() {
    TesteComContexto::SetUp();
    std::filesystem::create_directories(Pasta() + "/c");
    ContextoHost().WP_CODIGOUSUARIO = 7;
}

void TesteS1000::EmpresaPadrao(int prCodEmp) {
    Empresa(prCodEmp).Criar();
    Faseamento(prCodEmp).Criar();
    DadosEmpregador(prCodEmp, 200001).ClassificacaoTributaria(99).RegistroEletronico(1).Criar();
}

void TesteS1000::Leiaute12(bool prLigado) {
    const std::string wArquivo = ContextoHost().CaminhoLocal("c:\\layout_1_2.qdr");
    if (prLigado)
        std::ofstream(wArquivo) << "1";
    else
        std::filesystem::remove(wArquivo);
}

void TesteS1000::Gerar(int prCodEmp, int prRef, const std::function<void(TevtInfoEmpregadorDorva&)>& prAjuste) {
    TevtInfoEmpregadorDorva g(nullptr);
    g.SetCodigoEmpresa(prCodEmp);
    g.SetDataEvento(Mes(prRef));
    if (prAjuste) prAjuste(g);
    g.ExecuteTabela(false);
}

std::vector<TLinhaS1000> TesteS1000::Linhas(int prCodEmp) {
    auto q = Consulta(
        "select ARQ.BDCODIGO, ARQ.BDSTATUS, ARQ.BDCHAVE, ARQ.BDREFARQ, ARQ.BDDESCRICAO, XML.BDXML from "
        "KRH_ESOCIAL_TARQUIVO ARQ left join KRH_ESOCIAL_TARQUIVO_XML XML on XML.BDCODEMP = ARQ.BDCODEMP and "
        "XML.BDCODIGO = ARQ.BDCODIGO where ARQ.BDCODEMP = ? and ARQ.BDCODTIPO = 1 order by ARQ.BDCODIGO",
        {Variant(prCodEmp)});
    std::vector<TLinhaS1000> w;
    for (q->First(); !q->Eof(); q->Next()) {
        TLinhaS1000 l;
        l.Codigo = q->FN("BDCODIGO").AsInteger();
        l.Status = q->FN("BDSTATUS").AsInteger();
        l.Chave = q->FN("BDCHAVE").AsString();
        l.Referencia = q->FN("BDREFARQ").AsInteger();
        l.Descricao = q->FN("BDDESCRICAO").AsString();
        const std::string wBlob = q->FN("BDXML").AsString();
        l.Documento = wBlob.empty() ? "" : UnZipBlob(wBlob);
        w.push_back(l);
    }
    return w;
}

TDateTime TesteS1000::Mes(int prRef) {
    return EncodeDate(prRef / 100, prRef % 100, 1);
}
