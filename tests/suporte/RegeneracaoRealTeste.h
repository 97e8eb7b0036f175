// Base of the tests where a change saved on a table's screen (S-1030 jobs, S-1050 schedules)
// regenerates, through the real admission (S-2200) and contract-change (S-2206) generators, the
// stored events of the workers it touches. Company 1 with the admission's reference tables and
// two workers admitted on 2024-02-01, each with an ordinary change on 2024-03-05 (effect that day)
// and a raise agreed that day back to 2024-02-26; the derived fixture puts worker 2 on a row of
// its own (TabelasDoCaso, SegundoTrabalhador). Header only: the binaries that use it link the
// worker generators, which the support library does not.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ConstrutoresTrabalhador.h"
#include "DadosEmpregadorTeste.h"
#include "EmpresaTeste.h"
#include "FaseamentoTeste.h"
#include "ModuloEnlace/uZipBlob.h"
#include "QDRPackagesComponents/uInconsistencias_QDR.h"
#include "SQLTeste.h"
#include "TesteComContexto.h"
#include "uRegistroGeradoresTabelas.h"
#include "uRegistroGeradoresTrabalhadores.h"
#include "uTabelaEventoseSocial.h"
#include "uevtPadraoQDR.h"

// A case of TesteRegeneracaoReal::ConfereRecusaNoMeioDaRegeneracao.
struct TCasoRecusaRegeneracao {
    const char* Id;
    bool TerceiroComAlteracao;  // worker 3 has a contract change stored after its admission
    const char* Escritos;       // the workers of the event rows the refused run wrote
};

inline const TCasoRecusaRegeneracao cCasosRecusaRegeneracao[] = {
    {"recusado_ao_lado_do_seguinte", false, "1,3,4"},
    {"recusado_antes_de_outro_do_mesmo_trabalhador", true, "1,3"},
};

class TesteRegeneracaoReal : public TesteComContexto {
protected:
    void SetUp() override {
        TesteComContexto::SetUp();
        PersonalizacaoTeste(123);
        RegistrarGeradoresTabelas();
        RegistrarGeradoresTrabalhadores();
        Empresa(1).Referencia(201801).Criar();
        Faseamento(1).Criar();
        TabelasAdmissaoTeste();  // job 10 and board 1 of plan 1, schedule 1 (08:00-12:00, 13:00-17:00)
        TabelasDoCaso();
        AdmissaoTeste(1, 1).Criar();
        AdmissaoTeste(1, 2).Nome("JOSE DA SILVA").Criar();
        SegundoTrabalhador();
        for (int c : {1, 2}) DadosDaAlteracao(c);
    }
    // The place of work and the change day's salaries of worker prCol.
    static void DadosDaAlteracao(int prCol) {
        // The contract change names the place of work: the company's own establishment.
        ExecutarSQL(
            "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA, "
            "BDORDEM) values (1, ?, 202402, 9, 9, '2024-02-01', 1)",
            {Variant(prCol)});
        // On the change day an ordinary change (effect that day) and a raise back-dated across
        // the month's end.
        ExecutarSQL(
            "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDDATAEFEITO, BDSALBASECOL) "
            "values (1, ?, ?, ?, 2600)",
            {Variant(prCol), Variant::FromDate(cAlteracao), Variant::FromDate(cAlteracao)});
        ExecutarSQL(
            "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDDATAEFEITO, BDSALBASECOL) "
            "values (1, ?, ?, ?, 2700)",
            {Variant(prCol), Variant::FromDate(cAlteracao), Variant::FromDate(cEfeito)});
    }
    void TearDown() override {
        RemoverGeradoresTrabalhadores();
        RemoverGeradoresTabelas();
        TesteComContexto::TearDown();
    }
    // The rows of the table the test changes, before the workers are admitted.
    virtual void TabelasDoCaso() = 0;
    // Worker 2 moved off the row the test changes, after the admissions.
    virtual void SegundoTrabalhador() = 0;

    static bool Contem(const std::string& prTexto, const std::string& prTrecho) {
        return prTexto.find(prTrecho) != std::string::npos;
    }
    // Stores one worker event through the real generator registered for its kind.
    void Gerar(TTipoArquivoeSocial prTipo, int prCol, TDateTime prData, TDateTime prEfeito = 0) {
        std::unique_ptr<TevtPadraoQDR> g(TTabelaEventoseSocial::CriarGerador(prTipo, &FDono));
        g->SetCodigoEmpresa(1);
        g->SetCodigoColaborador(prCol);
        g->SetDataEvento(prData);
        g->SetInconsistencia(&FLista);
        if (prEfeito > 0) {
            g->SetPropValue("AumentoADC", Variant(true));
            g->SetPropValue("DataEfeito", Variant::FromDate(prEfeito));
        }
        g->ExecuteColCon_Terc(false);
    }
    // The admission accepted with its receipt: the contract changes stored after it are pending
    // (a change stored while the admission is not accepted waits for it and is not archived).
    static void AdmissaoAceita(int prCol) {
        ExecutarSQL(
            "update KRH_ESOCIAL_TARQUIVO set BDSTATUS = 2, BDRECIBO = ? where BDCODEMP = 1 and BDCODTIPO = 24 and "
            "BDCODCOL = ?",
            {Variant("1.1.000000000000000000" + std::to_string(prCol)), Variant(prCol)});
    }
    // Stored rows per (worker, kind), whatever their status.
    static std::map<std::pair<int, int>, int> Contagem() {
        auto q = Consulta(
            "select BDCODCOL, BDCODTIPO, count(*) as QTD from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1 and BDCODTIPO "
            "in (24, 26) group by BDCODCOL, BDCODTIPO");
        std::map<std::pair<int, int>, int> w;
        for (q->First(); !q->Eof(); q->Next())
            w[{q->FN("BDCODCOL").AsInteger(), q->FN("BDCODTIPO").AsInteger()}] = q->FN("QTD").AsInteger();
        return w;
    }
    struct TLinha {
        TDateTime Evento, Efeito;
        std::string XML;
    };
    // The rows of a worker and kind stored after the row prDepoisDe.
    static std::vector<TLinha> Novas(int prCol, int prTipo, int prDepoisDe) {
        auto q = Consulta(
            "select ARQ.BDDATAEVENTO, ARQ.BDDATAEFEITO, XML.BDXML from KRH_ESOCIAL_TARQUIVO ARQ join "
            "KRH_ESOCIAL_TARQUIVO_XML XML on XML.BDCODEMP = ARQ.BDCODEMP and XML.BDCODIGO = ARQ.BDCODIGO where "
            "ARQ.BDCODEMP = 1 and ARQ.BDCODCOL = ? and ARQ.BDCODTIPO = ? and ARQ.BDCODIGO > ? order by ARQ.BDCODIGO",
            {Variant(prCol), Variant(prTipo), Variant(prDepoisDe)});
        std::vector<TLinha> w;
        for (q->First(); !q->Eof(); q->Next())
            w.push_back({DateOf(q->FN("BDDATAEVENTO").AsDateTime()), DateOf(q->FN("BDDATAEFEITO").AsDateTime()),
                         UnZipBlob(q->FN("BDXML").AsString())});
        return w;
    }
    // Workers 3 and 4 admitted as worker 1 (worker 2 stays off the changed row), each admission
    // stored and accepted, and worker 3's contract change when the case has it; then prMudanca
    // saved and prRodar run (the screen's run: it answers what the generator counted and puts
    // its failure in its argument) with the commit of worker 3's events refused. Each worker's
    // event commits while the next worker's is read and stored: worker 1's new admission is
    // kept; worker 3's refused one ends the run naming it; worker 4's, written beside it, is
    // undone with it; an event of worker 3 after it waits for it and is not written. The run
    // counts what stayed, and once the refusal is gone a new run regenerates the rest.
    void ConfereRecusaNoMeioDaRegeneracao(const TCasoRecusaRegeneracao& prCaso, const std::string& prMudanca,
                                          const std::function<int(std::string&)>& prRodar) {
        for (int c : {3, 4}) {
            AdmissaoTeste(1, c).Nome("TRABALHADOR " + std::to_string(c)).Criar();
            DadosDaAlteracao(c);
        }
        for (int c : {1, 3, 4}) {
            Gerar(taesS2200Admissao, c, cAdmissao);
            AdmissaoAceita(c);
        }
        if (prCaso.TerceiroComAlteracao) Gerar(taesS2206AltContratual, 3, cAlteracao);
        const int wAlteracoes = prCaso.TerceiroComAlteracao ? 1 : 0;
        ExecutarSQL(prMudanca);
        RecusarConfirmacaoDoColaborador(3);
        AnotarEventosEscritos();

        std::string wFalha;
        EXPECT_EQ(prRodar(wFalha), 1) << Mensagens();
        EXPECT_NE(wFalha.find("Não foi possível gravar o evento S-2200 do trabalhador 3 - TRABALHADOR 3"),
                  std::string::npos)
            << wFalha;
        EXPECT_NE(wFalha.find("confirmação recusada pelo teste"), std::string::npos) << wFalha;
        EXPECT_EQ(ColaboradoresDosEventosEscritos(), prCaso.Escritos);
        std::map<std::pair<int, int>, int> wEsperadas = {{{1, 24}, 2}, {{3, 24}, 1}, {{4, 24}, 1}};
        if (wAlteracoes > 0) wEsperadas[{3, 26}] = 1;
        EXPECT_EQ(Contagem(), wEsperadas) << Mensagens();

        DeixarDeRecusarConfirmacao();
        EXPECT_EQ(prRodar(wFalha), 2 + wAlteracoes) << Mensagens();
        EXPECT_EQ(wFalha, "");
        wEsperadas[{3, 24}] = 2;
        wEsperadas[{4, 24}] = 2;
        if (wAlteracoes > 0) wEsperadas[{3, 26}] = 2;
        EXPECT_EQ(Contagem(), wEsperadas) << Mensagens();
    }
    // The messages the runs gave, one a line.
    std::string Mensagens() {
        std::string w;
        for (int i = 0; i < FLista.Count(); ++i) w += FLista.Items(i)->Caption() + "\n";
        return w;
    }
    static inline const TDateTime cAdmissao = EncodeDate(2024, 2, 1);
    static inline const TDateTime cAlteracao = EncodeDate(2024, 3, 5);
    static inline const TDateTime cEfeito = EncodeDate(2024, 2, 26);
    TComponent FDono{nullptr};
    TInconsistencias_QDR FLista{nullptr};
};
