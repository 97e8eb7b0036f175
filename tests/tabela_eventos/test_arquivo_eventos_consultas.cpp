// The event file's listings and counts the host program asks, and the rows the takeover of
// another system's events writes: each against the rows it must touch, company 0 included.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "BancoTeste.h"
#include "ConstrutoresEventos.h"
#include "ModuloEnlace/uZipBlob.h"
#include "uArquivoEventosConsultas.h"
#include "uArquivoEventosImportacao.h"
#include "uStatusEventoeSocial.h"

namespace {

using namespace ArquivoEventos;

class ArquivoEventosHost : public TesteComBanco {
protected:
    static int Contagem(const std::string& prSQL, const std::vector<Variant>& prParametros = {}) {
        return Valor(prSQL, prParametros).AsInteger();
    }
    static std::vector<int> Codigos(const std::vector<TLinhaEvento>& prLinhas) {
        std::vector<int> w;
        for (const TLinhaEvento& l : prLinhas) w.push_back(l.Codigo);
        return w;
    }
};

// Counts, rows and documents by company, kind and a caller's condition; a row of company 0 is
// company 0's only, and a missing column reads as 0.
TEST_F(ArquivoEventosHost, ContagensLinhasEDocumentos) {
    const int a = EventoArquivo(1).Tipo(taesS2200Admissao).Colaborador(5).Recibo("R5").Documento("").Criar();
    const int b = EventoArquivo(1).Tipo(taesS2200Admissao).Colaborador(3).Status(2).Criar();
    const int c = EventoArquivo(1).Tipo(taesS1005TabEstab).Status(1).Documento("").Criar();
    const int d = EventoArquivo(2).Tipo(taesS2200Admissao).Colaborador(5).Documento("").Criar();
    const int z = EventoArquivo(0).Tipo(taesS1005TabEstab).Criar();
    Executar("update KRH_ESOCIAL_TARQUIVO set BDIDEVENTO = 'ID' || BDCODIGO");

    const int T2200 = static_cast<int>(taesS2200Admissao), T1005 = static_cast<int>(taesS1005TabEstab);
    EXPECT_EQ(Quantos(DaEmpresa(0)), 1);
    EXPECT_EQ(Quantos(DaEmpresa(1)), 3);
    EXPECT_EQ(Quantos({}), 5);
    EXPECT_EQ(QuantosPorTipo(DaEmpresa(1)), (std::map<int, int>{{T2200, 2}, {T1005, 1}}));
    EXPECT_EQ(QuantosPorTipo({}), (std::map<int, int>{{T2200, 3}, {T1005, 2}}));
    EXPECT_TRUE(QuantosPorTipo(DaEmpresa(9)).empty());

    TFiltroEvento wAdmissoes = DaEmpresa(1);
    wAdmissoes.Tipo = taesS2200Admissao;
    const std::vector<TLinhaEvento> l = Linhas(wAdmissoes, "EVT.BDCODCOL");
    ASSERT_EQ(Codigos(l), (std::vector<int>{b, a}));
    EXPECT_EQ(l[0].Colaborador, 3);
    EXPECT_EQ(l[0].Status, 2);
    EXPECT_EQ(l[0].Recibo, "");
    EXPECT_EQ(l[1].Recibo, "R5");
    EXPECT_EQ(l[1].Id, "ID" + std::to_string(a));
    EXPECT_EQ(l[1].Empresa, 1);
    const std::vector<TLinhaEvento> wSemColaborador = Linhas(DaEmpresa(0));
    ASSERT_EQ(Codigos(wSemColaborador), std::vector<int>{z});
    EXPECT_EQ(wSemColaborador[0].Colaborador, 0);
    EXPECT_EQ(wSemColaborador[0].Excluido, 0);

    EXPECT_EQ(PrimeiroCodigo(wAdmissoes, "EVT.BDCODCOL"), b);
    EXPECT_EQ(PrimeiroCodigo(wAdmissoes, "EVT.BDCODCOL desc"), a);
    EXPECT_EQ(PrimeiroCodigo(DaEmpresa(9), ""), 0);

    // Only rows with a document row, in the order asked; the caller's condition keeps its parameter.
    std::vector<int> wComDocumento;
    for (const TDocumentoEvento& e : DocumentosComId({}, "EVT.BDCODEMP, EVT.BDCODIGO")) {
        wComDocumento.push_back(e.Codigo);
        EXPECT_EQ(e.Id, "ID" + std::to_string(e.Codigo));
        EXPECT_EQ(UnZipBlob(e.Documento), "");
    }
    EXPECT_EQ(wComDocumento, (std::vector<int>{a, c, d}));
    TFiltroEvento wDoColaborador;
    wDoColaborador.Condicao = "EVT.BDCODCOL = ?";
    wDoColaborador.ParametrosCondicao = {Variant(5)};
    wDoColaborador.Tipo = taesS2200Admissao;
    const std::vector<TDocumentoEvento> wDoCinco = DocumentosComId(wDoColaborador, "EVT.BDCODEMP desc");
    ASSERT_EQ(wDoCinco.size(), 2u);
    EXPECT_EQ(wDoCinco[0].Empresa, 2);
    EXPECT_EQ(wDoCinco[1].Codigo, a);
}

// The takeover's reads and writes touch the rows of the exact company, Id, motive and state named.
TEST_F(ArquivoEventosHost, LinhasDaImportacao) {
    const std::string cMotivo = "Importação concorrentes";
    const int wImportado = EventoArquivo(1).Motivo(cMotivo).Recibo("R1").Documento("").Criar();
    const int wGerado = EventoArquivo(1).Recibo("R1").Criar();
    const int wOutraEmpresa = EventoArquivo(0).Motivo(cMotivo).Criar();
    Executar("update KRH_ESOCIAL_TARQUIVO set BDIDEVENTO = 'IDX'");

    EXPECT_EQ(CodigoDoId(1, "IDX"), wImportado);
    EXPECT_EQ(CodigoDoId(0, "IDX"), wOutraEmpresa);
    EXPECT_EQ(CodigoDoId(3, "IDX"), 0);
    EXPECT_EQ(CodigoDoRecibo(1, "R1", false), wImportado);
    EXPECT_EQ(CodigoDoRecibo(1, "R1", true), wGerado);
    EXPECT_EQ(CodigoDoRecibo(0, "R1", true), 0);

    // A return read again: only the takeover's row of the company goes, with its document.
    ApagarImportados(1, "IDX", cMotivo);
    EXPECT_EQ(Contagem("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1"), 1);
    EXPECT_EQ(Contagem("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 0"), 1);
    EXPECT_EQ(Contagem("select count(*) from KRH_ESOCIAL_TARQUIVO_XML"), 0);

    // A reserved code: bare rows, and a row already there keeps what it holds.
    ReservarCodigo(1, wGerado);
    ReservarCodigo(1, 900);
    EXPECT_EQ(Valor("select BDRECIBO from KRH_ESOCIAL_TARQUIVO where BDCODIGO = ?", {wGerado}).AsString(), "R1");
    EXPECT_EQ(Contagem("select count(*) from KRH_ESOCIAL_TARQUIVO_XML where BDCODEMP = 1"), 2);
    EXPECT_TRUE(Valor("select BDSTATUS from KRH_ESOCIAL_TARQUIVO where BDCODIGO = 900").IsNull());

    // A pending row of the motive goes; one sent, or of another motive, stays.
    const std::string cPendentes = "Importação concorrentes KMAR";
    const int wPendente = EventoArquivo(1).Motivo(cPendentes).Documento("").Criar();
    const int wEnviado = EventoArquivo(1).Motivo(cPendentes).Status(1).Criar();
    for (int c : {wPendente, wEnviado, wGerado}) ApagarPendenteImportado(1, c, cPendentes);
    for (const auto& [wCodigo, wFica] : {std::pair{wPendente, 0}, {wEnviado, 1}, {wGerado, 1}})
        EXPECT_EQ(Contagem("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODIGO = ?", {wCodigo}), wFica)
            << wCodigo;
    ApagarComDocumento(1, 900);
    EXPECT_EQ(Contagem("select count(*) from KRH_ESOCIAL_TARQUIVO_XML where BDCODIGO = 900"), 0);

    // The rows of an event waiting to be sent, by company, worker, Id and kind.
    const int wAntigo = EventoArquivo(2).Tipo(taesS1005TabEstab).Colaborador(4).Recibo("R").EventoVinc(1).Criar();
    const int wNovo = EventoArquivo(2).Tipo(taesS1005TabEstab).Colaborador(4).Criar();
    const int wOutro = EventoArquivo(2).Tipo(taesS1005TabEstab).Colaborador(5).Recibo("R").Criar();
    Executar("update KRH_ESOCIAL_TARQUIVO set BDIDEVENTO = 'IDP', BDCODCENTRO = 8, BDCODTPCC = 1 where BDCODEMP = 2");
    const TEventoAssumido wEvento{2, 4, static_cast<int>(taesS1005TabEstab), "IDP"};
    EXPECT_EQ(CompletarAssumido(wEvento, Variant(), Variant(), 1300, "Origem"), wNovo);
    auto q = Consulta(
        "select BDCODIGO, BDCODCENTRO, BDCODTPCC, BDRECIBO, BDEVENTOVINC, BDORIGEM from KRH_ESOCIAL_TARQUIVO where "
        "BDCODEMP = 2 order by BDCODIGO");
    for (; !q->Eof(); q->Next()) {
        const bool wDele = q->FN("BDCODIGO").AsInteger() != wOutro;
        SCOPED_TRACE(q->FN("BDCODIGO").AsInteger());
        EXPECT_EQ(q->FN("BDCODCENTRO").IsNull(), wDele);
        EXPECT_EQ(q->FN("BDCODTPCC").IsNull(), wDele);
        EXPECT_EQ(q->FN("BDORIGEM").AsString(), wDele ? "Origem" : "");
        EXPECT_EQ(q->FN("BDRECIBO").IsNull() && q->FN("BDEVENTOVINC").IsNull(), wDele);
    }
    Executar("update KRH_ESOCIAL_TARQUIVO set BDRECIBO = 'R' where BDCODIGO = ?", {wAntigo});
    ApagarAssumidoAEnviar(wEvento);  // the one with a receipt stays
    EXPECT_EQ(Contagem("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 2"), 2);
    EXPECT_EQ(CompletarAssumido(wEvento, Variant(8), Variant(1), 1300, "Origem"), wAntigo);

    // Rows without a worker get worker 0.
    ColaboradorNuloParaZero();
    EXPECT_EQ(Contagem("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODCOL is null"), 0);
    EXPECT_EQ(Contagem("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODCOL = 0"),
              Contagem("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODEMP < 2"));
}

// The pending rows the purge considers: motive, to send, generated, without version or return;
// the document as stored, "" without a document row.
TEST_F(ArquivoEventosHost, PendentesSemVersao) {
    const std::string cPendentes = "Importação concorrentes KMAR";
    const int wSemDocumento = EventoArquivo(1).Motivo(cPendentes).Criar();
    const int wComDocumento = EventoArquivo(1).Motivo(cPendentes).Documento("").Criar();
    EventoArquivo(1).Motivo(cPendentes).Status(1).Criar();
    EventoArquivo(1).Motivo("Outro").Criar();
    const int wComRetorno = EventoArquivo(1).Motivo(cPendentes).Criar();
    // The builder writes a version and the generation date; the rows the purge sees have none.
    Executar("update KRH_ESOCIAL_TARQUIVO set BDVERSAOXML = null, BDHORAGERADO = current_time");
    Executar("update KRH_ESOCIAL_TARQUIVO set BDCODSTATUS = 201 where BDCODIGO = ?", {wComRetorno});
    const int wComVersao = EventoArquivo(1).Motivo(cPendentes).Criar();
    Executar("update KRH_ESOCIAL_TARQUIVO set BDHORAGERADO = current_time where BDCODIGO = ?", {wComVersao});
    std::vector<int> w;
    for (const TPendenteImportado& p : PendentesSemVersao(cPendentes)) {
        w.push_back(p.Codigo);
        EXPECT_EQ(p.Empresa, 1);
        EXPECT_EQ(p.Documento.empty(), p.Codigo == wSemDocumento) << p.Codigo;
    }
    EXPECT_EQ(w, (std::vector<int>{wSemDocumento, wComDocumento}));
}

}  // namespace
