// Damaged Paradox tables: a valid table written with the sample package's writer, then copies cut
// short, with header bytes changed and with a field's type changed. pxlib trusts the header (a
// field longer than its type overflowed its buffer; a damaged key or block chain kept it reading
// forever), so each copy must end in a Portuguese refusal naming the file, or in a clean read, and
// a refused copy leaves the table pumped before it as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "TesteComBanco.h"
#include "uCabecalhoParadox.h"
#include "uEscritaParadox.h"
#include "uPumpDB.h"

namespace fs = std::filesystem;

namespace {

const int cRegistros = 60;  // two data blocks of 2 KiB

class ParadoxDanificada : public TesteComBanco {
protected:
    void SetUp() override {
        TesteComBanco::SetUp();
        FPasta = PastaTemporaria() + "/paradox_danificada_" + std::to_string(reinterpret_cast<uintptr_t>(this));
        fs::remove_all(FPasta);
        fs::create_directories(FPasta);
        std::vector<std::vector<std::string>> wRegistros;
        for (int i = 1; i <= cRegistros; ++i)
            wRegistros.push_back({"CLIENTE Nº " + std::to_string(i), std::to_string(i), std::to_string(i) + ".25",
                                  "2024-03-15", "2024-01-02 13:45:00"});
        FValida = FPasta + "/CLIENTES.DB";
        EscreveTabelaParadox(
            FValida,
            {{"BDNOME", 'A', 40}, {"BDCOD", 'I', 0}, {"BDVALOR", 'N', 0}, {"BDDIA", 'D', 0}, {"BDMOMENTO", '@', 0}},
            wRegistros);
        std::ifstream f(FValida, std::ios::binary);
        FBytes.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    void TearDown() override {
        fs::remove_all(FPasta);
        TesteComBanco::TearDown();
    }
    std::string Copia(const std::string& prId, const std::string& prBytes) const {
        const std::string a = FPasta + "/" + prId + ".DB";
        std::ofstream(a, std::ios::binary) << prBytes;
        return a;
    }
    int Linhas() { return Valor("select count(*) from CLIENTES").AsInteger(); }
    std::string FPasta, FValida, FBytes;
};

struct TDano {
    const char* Id;
    int Corte = -1;      // the file cut to this many bytes (-1: not cut)
    size_t Posicao = 0;  // else the byte changed
    unsigned char Byte = 0;
    bool Recusa = true;       // a refusal is required (else a clean read is also fine)
    const char* Trecho = "";  // what the refusal must say
};

// Offsets: 0x00 record size, 0x02 header size, 0x04 file kind, 0x05 block size, 0x06 record
// count, 0x0C block count, 0x0E first block, 0x21 field count, 0x25-0x28 the encryption mark,
// 0x39 version, 0x5C the data header's key, 0x78/0x79 the first field's type and length; 0x800
// the first data block's next block, 0x804 its bytes used.
const TDano cDanos[] = {
    {"vazio", 0, 0, 0, true, "menos que o cabeçalho"},
    {"corte_10", 10, 0, 0, true, "menos que o cabeçalho"},
    {"corte_60", 60, 0, 0, true, "menos que o cabeçalho"},
    {"corte_200", 200, 0, 0, true, "declara 2048 bytes"},
    {"corte_cabecalho", 2048, 0, 0, true, "blocos de dados"},
    {"corte_meio_bloco", 3000, 0, 0, true, "blocos de dados"},
    {"corte_ultimo_byte", 6143, 0, 0, true, "blocos de dados"},
    {"registro_0", -1, 0x00, 0x00, false, ""},
    {"registro_ff", -1, 0x00, 0xFF, true, "os campos somam"},
    {"cabecalho_ff", -1, 0x03, 0xFF, true, "o cabeçalho declara"},
    {"tipo_arquivo", -1, 0x04, 0x01, true, "tipo do arquivo"},
    {"bloco_0", -1, 0x05, 0x00, true, "tamanho de bloco"},
    {"bloco_ff", -1, 0x05, 0xFF, true, "tamanho de bloco"},
    {"registros_ff", -1, 0x06, 0xFF, true, "registros"},
    {"registros_alto", -1, 0x09, 0x80, true, "negativo"},
    {"blocos_ff", -1, 0x0C, 0xFF, true, "blocos de dados"},
    {"primeiro_bloco_ff", -1, 0x0E, 0xFF, true, "aponta o bloco 255"},
    {"primeiro_bloco_0", -1, 0x0E, 0x00, true, "registros"},
    {"campos_0", -1, 0x21, 0x00, true, "número de campos"},
    {"campos_ff", -1, 0x21, 0xFF, true, ""},
    {"cripto_25", -1, 0x25, 0x01, true, "protegida por senha"},
    {"cripto_26", -1, 0x26, 0x00, true, "protegida por senha"},
    {"cripto_26_bit", -1, 0x26, 0xFE, true, "protegida por senha"},
    {"cripto_27", -1, 0x27, 0x80, true, "protegida por senha"},
    {"cripto_28", -1, 0x28, 0x7F, true, "protegida por senha"},
    {"versao_0", -1, 0x39, 0x00, true, "versão"},
    {"versao_ff", -1, 0x39, 0xFF, true, "versão"},
    {"chave_dados", -1, 0x5C, 0x01, true, "protegida por senha"},
    {"alfa_vira_numero", -1, 0x78, 0x06, true, "\"BDNOME\" (1º) é do tipo Número com 40 bytes"},
    {"alfa_vira_momento", -1, 0x78, 0x15, true, "\"BDNOME\" (1º) é do tipo Data e hora com 40 bytes"},
    {"alfa_vira_memo", -1, 0x78, 0x0C, false, ""},
    {"alfa_vira_inexistente", -1, 0x78, 0x07, true, "tipo que não existe"},
    {"alfa_tamanho_0", -1, 0x79, 0x00, true, "\"BDNOME\""},
    {"alfa_tamanho_41", -1, 0x79, 41, true, "os campos somam"},
    {"longo_vira_curto", -1, 0x7A, 0x03, true, "\"BDCOD\" (2º) é do tipo Inteiro curto com 4 bytes"},
    {"bloco_aponta_si", -1, 0x800, 0x01, true, "volta ao bloco 1"},
    {"bloco_aponta_fora", -1, 0x800, 0x09, true, "aponta o bloco 9"},
    {"bloco_usado_ff", -1, 0x805, 0x7F, true, "registros"},
    {"dados_do_registro", -1, 0x900, 0xFF, false, ""},
};

}  // namespace

TEST_F(ParadoxDanificada, CadaDanoRecusadoEmPortuguesOuLidoSemTocarACopiaAnterior) {
    TPumpDB wPump;
    wPump.PumpDB(FValida, "", false);
    ASSERT_EQ(Linhas(), cRegistros);
    ASSERT_EQ(FBytes.size(), 6144u);
    for (const TDano& d : cDanos) {
        std::string w = FBytes;
        if (d.Corte >= 0)
            w.resize(static_cast<size_t>(d.Corte));
        else
            w[d.Posicao] = static_cast<char>(d.Byte);
        const std::string a = Copia(d.Id, w);
        wPump.NovoScript();  // the first pumping of the name in a script empties its copy
        try {
            wPump.PumpDB(a, "CLIENTES", false);
            EXPECT_FALSE(d.Recusa) << d.Id << ": lida sem recusa";
            EXPECT_LE(Linhas(), cRegistros) << d.Id;
            wPump.NovoScript();
            wPump.PumpDB(FValida, "CLIENTES", false);
        } catch (const Exception& e) {
            const std::string m = e.what();
            EXPECT_NE(m.find(a), std::string::npos) << d.Id << ": " << m;
            EXPECT_NE(m.find(" não "), std::string::npos) << d.Id << ": " << m;
            EXPECT_NE(m.find(d.Trecho), std::string::npos) << d.Id << ": " << m;
            EXPECT_EQ(Linhas(), cRegistros) << d.Id << ": a cópia anterior foi tocada";
        }
    }
    // The valid table still reads whole, with its values.
    EXPECT_EQ(VerificaTabelaParadox(FValida).Registros, cRegistros);
    EXPECT_EQ(Valor("select BDNOME || '|' || BDCOD || '|' || BDVALOR || '|' || BDDIA from CLIENTES where BDCOD = 60")
                  .AsString(),
              "CLIENTE Nº 60|60|60.2500|2024-03-15");
}

TEST_F(ParadoxDanificada, OCabecalhoDescreveOsCampos) {
    const TCabecalhoParadox c = VerificaTabelaParadox(FValida);
    EXPECT_EQ(c.TamanhoRegistro, 64);
    EXPECT_EQ(c.Blocos, 2);
    ASSERT_EQ(c.Campos.size(), 5u);
    EXPECT_EQ(c.Campos[0].Nome, "BDNOME");
    EXPECT_EQ(c.Campos[0].Tamanho, 40);
    EXPECT_EQ(c.Campos[4].Nome, "BDMOMENTO");
    EXPECT_EQ(c.Campos[4].Tamanho, 8);
}
