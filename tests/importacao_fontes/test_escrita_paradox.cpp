// Paradox tables written from text descriptions (the sample package's sources): a field of
// every kind comes back through the pumping with its value, and a malformed description is
// refused with what is wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TesteComBanco.h"
#include "uEscritaParadox.h"
#include "uPumpDB.h"

namespace fs = std::filesystem;

namespace {

// Gives each test a folder of its own next to the database of TesteComBanco: descriptions are
// written there, turned into tables, and the tables pumped into the database.
class EscritaParadox : public TesteComBanco {
protected:
    void SetUp() override {
        TesteComBanco::SetUp();
        // The object's address keeps fixtures that are alive at the same time apart. An address
        // can come up again in a later run, hence the remove_all before the folder is made.
        FPasta = PastaTemporaria() + "/escrita_paradox_" + std::to_string(reinterpret_cast<uintptr_t>(this));
        fs::remove_all(FPasta);
        fs::create_directories(FPasta + "/sub");
    }
    void TearDown() override {
        fs::remove_all(FPasta);
        TesteComBanco::TearDown();
    }
    // Binary mode keeps line ends as the test wrote them, \r\n or \n. The folder must already
    // exist, and the file is closed when the method returns.
    void Descricao(const std::string& prRelativo, const std::string& prTexto) const {
        std::ofstream(FPasta + "/" + prRelativo, std::ios::binary) << prTexto;
    }
    std::string FPasta;
};

}  // namespace

TEST_F(EscritaParadox, CadaTipoVoltaPeloBombeamento) {
    // The first line names the fields as NAME:TYPE[:SIZE], and each later line is a row with
    // values split by semicolons. The second row stops after its fifth value, so the fields from
    // NUMERO on are left without one.
    Descricao(
        "sub/TIPOS.DB.txt",
        "NOME:A:20;CURTO:S;LONGO:I;SEQ:+;ATIVO:L;NUMERO:N;VALOR:$;HORAS:#:2;DIA:D;MOMENTO:@;OBS:M:11;NOTA:F:11\r\n"
        "João D'Ávila;-3;123456;1;TRUE;1.5;1234.56;44.25;2024-03-15;2024-01-02 13:45:00;Linha com ç;Nota\r\n"
        "MARIA;;;2;FALSE\r\n");
    // Its name does not end in .DB.txt; the count of 1 below shows that it was passed over.
    Descricao("ignorado.txt", "não é descrição");
    ASSERT_EQ(EscreveTabelasParadoxDaPasta(FPasta), 1);
    ASSERT_TRUE(fs::exists(FPasta + "/sub/TIPOS.DB"));
    TPumpDB wPump;
    wPump.PumpDB(FPasta + "/sub/TIPOS.DB", "", false);
    // Joining with || gives NULL as soon as one part is NULL, so a single lost field fails the
    // whole comparison. Numbers come back with four decimals (44.25 as 44.2500) and MOMENTO as its
    // date alone, without 13:45:00.
    EXPECT_EQ(Valor("select list(NOME || '|' || CURTO || '|' || LONGO || '|' || SEQ || '|' || ATIVO || '|' || NUMERO "
                    "|| '|' || VALOR || '|' || HORAS || '|' || DIA || '|' || MOMENTO || '|' || OBS || '|' || NOTA) "
                    "from TIPOS where SEQ = 1")
                  .AsString(),
              "João D'Ávila|-3|123456|1|TRUE|1.5000|1234.5600|44.2500|2024-03-15|2024-01-02|Linha com ç|Nota");
    // A value left empty is a field without a value.
    EXPECT_EQ(Valor("select coalesce(CURTO, -1) || '|' || ATIVO || '|' || coalesce(DIA, '-') || '|' || coalesce(OBS, "
                    "'-') from TIPOS where SEQ = 2")
                  .AsString(),
              "-1|FALSE|-|-");
}

TEST_F(EscritaParadox, DescricaoMalFormadaRecusada) {
    // One fault per case, with the part of the message that must name it. In texto_longo_demais,
    // for example, "abcd" has four characters for a field of three.
    struct {
        const char* Id;
        const char* Texto;
        const char* Mensagem;
    } const cCasos[] = {
        {"tipo_inexistente", "X:Z\n1\n", "tem o tipo 'Z', que não existe"},
        {"campo_sem_tipo", "X\n1\n", "não está na forma NOME:TIPO[:TAMANHO]"},
        {"texto_sem_tamanho", "X:A\nabc\n", "tem o tamanho 0"},
        {"inteiro_invalido", "X:S\n12a\n", "o valor '12a' não serve ao campo X"},
        {"data_invalida", "X:D\n2024-13-01\n", "o valor '2024-13-01' não serve ao campo X"},
        {"logico_invalido", "X:L\nsim\n", "o valor 'sim' não serve ao campo X"},
        {"texto_longo_demais", "X:A:3\nabcd\n", "o valor 'abcd' não serve ao campo X"},
        {"valores_demais", "X:S\n1;2\n", "mais valores que campos"},
        {"vazia", "", "vazia"},
    };
    for (const auto& c : cCasos) {
        // The writer works through the whole folder, so the description of the previous case must
        // be gone before the next one is tried.
        fs::remove_all(FPasta);
        fs::create_directories(FPasta);
        Descricao("T.DB.txt", c.Texto);
        try {
            EscreveTabelasParadoxDaPasta(FPasta);
            // Reached when no exception came. It records the failure and lets the loop go on to
            // the remaining cases.
            ADD_FAILURE() << c.Id << ": aceita";
        } catch (const Exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.Mensagem), std::string::npos) << c.Id << ": " << e.what();
        }
    }
}
