// Fixture of the S-1000 tests.
#include "S1000Teste.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "EsquemaeSocialTeste.h"
#include "ModuloEnlace/uZipBlob.h"

void TesteS1000::SetUp() {
    TesteComBanco::SetUp();
    FGuarda = std::make_unique<TContextoHost::TGuarda>();
    char wModelo[] = "/tmp/dorva-s1000-XXXXXX";
    FPasta = mkdtemp(wModelo);
    std::filesystem::create_directories(FPasta + "/c");
    TContextoHost& c = ContextoHost();
    c.SetPastaUnidadeC(FPasta + "/c/");
    c.SetPastaPrograma(FPasta + "/programa/");
    c.SetPastaArquivosProjeto(FPasta + "/projeto/");
    c.FixarRelogio(EncodeDate(2024, 3, 20) + EncodeTime(10, 30, 0));
    c.WP_CODIGOUSUARIO = 7;
}

void TesteS1000::TearDown() {
    const TChecagemEsquemaeSocial r = ChecarEsquemaeSocial(DocumentosGravados());
    EXPECT_TRUE(r.Valido) << r.Saida;
    FGuarda.reset();
    std::error_code ec;
    std::filesystem::remove_all(FPasta, ec);
    TesteComBanco::TearDown();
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
