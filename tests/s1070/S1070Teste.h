// Fixture of the processes-event tests: a fresh database with company 1 active in eSocial
// (tables phase from 2018-01-01), the host context saved and set (fixed clock, folders of the
// test's own, scripted dialogs), fakes of the S-1005, S-1010 and S-1020 generators registered
// for the test, and at the end the published-schema check of every stored document.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BancoTeste.h"
#include "EsquemaeSocialTeste.h"
#include "ProcessoJudAdmTeste.h"
#include "TesteComContexto.h"
#include "uTabelaEventoseSocial.h"
#include "uevtFalsoVinculado.h"
#include "uevtTabProcessoDorva.h"

// One stored S-1070 row, as the tests read it back.
struct TLinhaS1070 {
    int Codigo = 0;
    int Status = 0;
    std::string Chave;
    int Referencia = 0;
    int CodProcesso = 0;
    std::string Documento;  // unpacked
};

class TesteS1070 : public TesteComContexto {
protected:
    void SetUp() override;
    void TearDown() override;

    // Court data of a process (state SP, municipality 3550308, court 12), authorship 1 and
    // matter prMateria.
    static void DadosProcesso(int prCodEmp, int prCodProcesso, int prMateria = 1);
    // A process of the company built by prProcesso, with its court data.
    static int CriarProcesso(int prCodEmp, const TProcessoJudAdmTeste& prProcesso, int prMateria = 1);
    // Runs the S-1070 table driver for the company (0 = all) after prAjuste sets the generator.
    void Gerar(int prCodEmp, const std::function<void(TevtTabProcessoDorva&)>& prAjuste = {});
    // The stored S-1070 rows of a company, by code.
    static std::vector<TLinhaS1070> Linhas(int prCodEmp);
    // Marks a stored row as integrated (returned with a receipt).
    static void Integrar(int prCodEmp, int prCodigo);
    static TDateTime Mes(int prRef);
    // The recorded runs of the fakes, in order.
    const std::vector<TChamadaVinculada>& Chamadas() const { return FChamadas; }
    // The fake of this kind fails after recording.
    void FalharVinculado(TTipoArquivoeSocial prTipo) { FFalhar.push_back(prTipo); }

private:
    std::vector<TChamadaVinculada> FChamadas;
    std::vector<TTipoArquivoeSocial> FFalhar;
    std::vector<std::unique_ptr<TTabelaEventoseSocial::TRegistroTemporario>> FRegistros;
};

// "<tag>text</tag>" of the first such element, "" when absent.
std::string ValorElemento(const std::string& prXML, const std::string& prTag);
bool TemElemento(const std::string& prXML, const std::string& prTag);
