// Two clerks' pay runs of one company on the shared server, each case ten times over: two
// S-1200 runs started together store one event per worker and no key twice; the closing
// (S-1299) started during an S-1200 run is stored only after every S-1200 of the month; the
// payments (S-1210) started during it pay every worker.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "BancoTeste.h"
#include "EsquemaeSocialTeste.h"
#include "FolhaTeste.h"
#include "ProcessoTeste.h"
#include "QDRPackagesComponents/Uutilesocial.h"
#include "SQLTeste.h"
#include "ServidorTeste.h"

namespace {

const int cTrabalhadores = 40;
const int cRepeticoes = 10;

bool Contem(const std::string& prTexto, const std::string& prParte) {
    return prTexto.find(prParte) != std::string::npos;
}

// Words of the engine's own (English) texts and of a crash, which a user must never read.
std::string TextoDoMotor(const std::string& prSaida) {
    const std::string wSaida = UpperCase(prSaida);
    for (const char* p : {"DEADLOCK", "CONFLICT", "VIOLATION", "SQLCODE", "LOCK TIME-OUT", "CONCURRENT",
                          "DETALHE DO BANCO DE DADOS", "TERMINATE CALLED", "INVALID TRANSACTION"})
        if (Contem(wSaida, p)) return p;
    return "";
}

class RodadasDeFolha : public TesteComBanco {
protected:
    void SetUp() override {
        if (!FServidor.Disponivel()) GTEST_SKIP() << "sem servidor Firebird de teste (DORVA_TESTE_SERVIDOR)";
        TesteComBanco::SetUp();
        setenv("DORVA_DB_USUARIO", "SYSDBA", 1);
        setenv("DORVA_DB_SENHA", FServidor.Senha().c_str(), 1);
        // January's payroll of every worker, paid in January: the month's S-1210 pays it.
        folha::EmpresaMes();
        for (int c = 1; c <= cTrabalhadores; ++c) {
            folha::Trabalhador(c);
            folha::FolhaNormal(c, folha::cRef, EncodeDate(2024, 1, 31));
            folha::ItemFN(c, folha::cRef, 10, 3000 + c);
            folha::ItemFN(c, folha::cRef, 900, 310.5);
        }
        TConexaoQDR::Fechar();
    }
    void TearDown() override {
        unsetenv("DORVA_DB_USUARIO");
        unsetenv("DORVA_DB_SENHA");
        TConexaoQDR::Fechar();
        TConexaoQDR::SetCredenciais("SYSDBA", "");
        if (FServidor.Disponivel()) TesteComBanco::TearDown();
    }
    std::string Saida(const std::string& prNome) { return PastaTemporaria() + "/" + prNome + ".txt"; }
    static std::vector<std::string> Gerar(const std::string& prBanco, const std::string& prEvento) {
        return {"esocial",   "gerar", "--banco",      prBanco,  "--evento", prEvento,
                "--empresa", "1",     "--referencia", "202401", "--sim"};
    }
    // The rows of a kind on the server database, through this process's own attachment.
    int Linhas(TTipoArquivoeSocial prTipo) {
        return Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ?",
                     {Variant(static_cast<int>(prTipo))})
            .AsInteger();
    }
    int ChavesVivasRepetidas() {
        return Valor(
                   "select count(*) from (select BDCODEMP, BDCODTIPO, BDCHAVE from KRH_ESOCIAL_TARQUIVO where "
                   "BDSTATUS in (-1, 0, 9) group by BDCODEMP, BDCODTIPO, BDCHAVE having count(*) > 1)")
            .AsInteger();
    }
    void Abrir(const std::string& prBanco) {
        TConexaoQDR::SetCredenciais("SYSDBA", FServidor.Senha());
        TConexaoQDR::Abrir(prBanco);
    }
    // Waits until the run has stored its first S-1200 (it holds the company then).
    void AguardaPrimeiroS1200(TProcessoDorva& prRodada) {
        for (int i = 0; i < 3000 && Linhas(taesS1200Remun) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_GT(Linhas(taesS1200Remun), 0) << prRodada.Saida();
    }
    static void ConfereSaida(TProcessoDorva& prRodada, const std::string& prId) {
        const int wCodigo = prRodada.Esperar();
        const std::string wSaida = prRodada.Saida();
        EXPECT_EQ(wCodigo, 0) << prId << ":\n" << wSaida;
        EXPECT_EQ(TextoDoMotor(wSaida), "") << prId << ":\n" << wSaida;
        EXPECT_TRUE(Contem(wSaida, "Geração concluída.")) << prId << ":\n" << wSaida;
    }

    TServidorTeste FServidor;
};

}  // namespace

TEST_F(RodadasDeFolha, DuasRemuneracoesDaMesmaEmpresaSeRevezam) {
    for (int n = 1; n <= cRepeticoes; ++n) {
        const std::string wId = "remuneracoes-" + std::to_string(n);
        const std::string wBanco = FServidor.Copiar(Banco(), wId);
        TLargada wLargada(PastaTemporaria() + "/largada-" + std::to_string(n));
        TProcessoDorva a(Gerar(wBanco, "S-1200"), Saida(wId + "-a"), wLargada.Caminho());
        TProcessoDorva b(Gerar(wBanco, "S-1200"), Saida(wId + "-b"), wLargada.Caminho());
        wLargada.Largar(2);
        ConfereSaida(a, wId + " a");
        ConfereSaida(b, wId + " b");
        // One stored them all; the other, after it, found nothing left to store.
        const bool wTodosEmA = Contem(a.Saida(), "Eventos gravados: " + std::to_string(cTrabalhadores));
        const TProcessoDorva& wSegunda = wTodosEmA ? b : a;
        EXPECT_TRUE(Contem(wSegunda.Saida(), "Eventos gravados: 0")) << wId << ":\n" << a.Saida() << b.Saida();
        Abrir(wBanco);
        EXPECT_EQ(Linhas(taesS1200Remun), cTrabalhadores) << wId;
        EXPECT_EQ(ChavesVivasRepetidas(), 0) << wId;
        const auto r = ChecarEsquemaeSocial(DocumentosGravados());
        EXPECT_TRUE(r.Valido) << wId << ": " << r.Saida;
        TConexaoQDR::Fechar();
        if (HasFailure()) break;
    }
}

TEST_F(RodadasDeFolha, FechamentoEPagamentosDuranteARemuneracaoEsperamPorEla) {
    struct TCaso {
        const char* Id;
        const char* Evento;
        TTipoArquivoeSocial Tipo;
        int Esperados;
    } const cCasos[] = {
        {"fechamento", "S-1299", taesS1299FechaEvPer, 1},
        {"pagamentos", "S-1210", taesS1210Pgtos, cTrabalhadores},
    };
    for (const TCaso& c : cCasos) {
        for (int n = 1; n <= cRepeticoes; ++n) {
            const std::string wId = std::string(c.Id) + "-" + std::to_string(n);
            const std::string wBanco = FServidor.Copiar(Banco(), wId);
            Abrir(wBanco);
            TProcessoDorva wRemuneracoes(Gerar(wBanco, "S-1200"), Saida(wId + "-s1200"));
            AguardaPrimeiroS1200(wRemuneracoes);
            if (HasFailure()) return;
            TProcessoDorva wDepois(Gerar(wBanco, c.Evento), Saida(wId + "-depois"));
            // Nothing of the later run shows while remunerations are still to be stored.
            bool wAntes = false;
            for (int i = 0; i < 6000; ++i) {
                const int wRemun = Linhas(taesS1200Remun);
                if (Linhas(c.Tipo) > 0 && wRemun < cTrabalhadores) wAntes = true;
                if (Linhas(c.Tipo) >= c.Esperados || wAntes) break;
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            TConexaoQDR::Fechar();
            ConfereSaida(wRemuneracoes, wId + " S-1200");
            ConfereSaida(wDepois, wId + " " + c.Evento);
            EXPECT_FALSE(wAntes) << wId << ": stored before the remunerations ended\n" << wDepois.Saida();
            Abrir(wBanco);
            EXPECT_EQ(Linhas(taesS1200Remun), cTrabalhadores) << wId;
            EXPECT_EQ(Linhas(c.Tipo), c.Esperados) << wId << "\n" << wDepois.Saida();
            EXPECT_EQ(ChavesVivasRepetidas(), 0) << wId;
            const auto r = ChecarEsquemaeSocial(DocumentosGravados());
            EXPECT_TRUE(r.Valido) << wId << ": " << r.Saida;
            TConexaoQDR::Fechar();
            if (HasFailure()) return;
        }
    }
}
