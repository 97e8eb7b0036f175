// Check of a Paradox table's header and data-block chain from the file's bytes (see the header).
#include "uCabecalhoParadox.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>

#include "VCL/SysUtils.h"

namespace {

// The layout of the file: the common header, then (for a table of version 4 and later) the data
// header, then two bytes per field (type, length), the table name's pointer, a pointer per field
// name, the table name and the NUL-terminated field names.
const size_t cCabecalhoComum = 0x58;
const size_t cCabecalhoDados = 0x20;
const size_t cCabecalhoBloco = 6;  // next block, previous block, bytes used minus one record
// The file kinds that are tables (the others are index files).
const unsigned cTabelaIndexada = 0, cTabelaSemIndice = 2;

struct TTipoParadox {
    int Tipo;
    const char* Nome;
    int Minimo, Maximo;  // bytes in the record
};
const TTipoParadox cTipos[] = {
    {0x01, "Alfanumérico", 1, 255}, {0x02, "Data", 4, 4},
    {0x03, "Inteiro curto", 2, 2},  {0x04, "Inteiro longo", 4, 4},
    {0x05, "Moeda", 8, 8},          {0x06, "Número", 8, 8},
    {0x09, "Lógico", 1, 1},         {0x0C, "Memo", 10, 250},
    {0x0D, "BLOb", 10, 250},        {0x0E, "Memo formatado", 10, 250},
    {0x0F, "OLE", 10, 250},         {0x10, "Gráfico", 10, 250},
    {0x14, "Hora", 4, 4},           {0x15, "Data e hora", 8, 8},
    {0x16, "Autoincremento", 4, 4}, {0x17, "BCD", 17, 17},
    {0x18, "Bytes", 1, 255},
};
const int cTipoBCD = 0x17;
const int cMaxDecimaisBCD = 32;

const TTipoParadox* TipoParadox(int prTipo) {
    for (const TTipoParadox& t : cTipos)
        if (t.Tipo == prTipo) return &t;
    return nullptr;
}

class TBytes {
public:
    explicit TBytes(const std::string& prTexto) : F(prTexto) {}
    size_t Tamanho() const { return F.size(); }
    unsigned Byte(size_t p) const { return static_cast<unsigned char>(F[p]); }
    unsigned U16(size_t p) const { return Byte(p) | (Byte(p + 1) << 8); }
    int S16(size_t p) const { return static_cast<int16_t>(U16(p)); }
    uint32_t U32(size_t p) const { return U16(p) | (static_cast<uint32_t>(U16(p + 2)) << 16); }

private:
    const std::string& F;
};

[[noreturn]] void Danificada(const std::string& prArquivo, const std::string& prMotivo) {
    throw Exception("A tabela Paradox \"" + prArquivo + "\" está danificada e não foi lida: " + prMotivo +
                    ". Copie de novo o arquivo do sistema de origem (ou de uma cópia de segurança) e repita a "
                    "importação.");
}

std::string N(int64_t prValor) {
    return std::to_string(prValor);
}

}  // namespace

TCabecalhoParadox VerificaTabelaParadox(const std::string& prArquivo) {
    std::ifstream f(prArquivo, std::ios::binary);
    if (!f) throw Exception("Não foi possível abrir a tabela Paradox \"" + prArquivo + "\".");
    const std::string wTexto((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const TBytes b(wTexto);
    const size_t wTamanho = b.Tamanho();
    if (wTamanho < cCabecalhoComum)
        Danificada(prArquivo, "o arquivo tem " + N(int64_t(wTamanho)) +
                                  " bytes, menos que o cabeçalho de uma tabela (" + N(int64_t(cCabecalhoComum)) + ")");

    TCabecalhoParadox c;
    c.TamanhoRegistro = static_cast<int>(b.U16(0x00));
    c.TamanhoCabecalho = static_cast<int>(b.U16(0x02));
    const unsigned wEspecie = b.Byte(0x04);
    const unsigned wTamanhoMaximo = b.Byte(0x05);
    c.Registros = static_cast<int>(b.U32(0x06));
    c.Blocos = static_cast<int>(b.U16(0x0C));
    const unsigned wPrimeiroBloco = b.U16(0x0E);
    const int wCampos = b.S16(0x21);
    const uint32_t wCripto1 = b.U32(0x25);
    const unsigned wVersao = b.Byte(0x39);

    // Only tables (an index file is not a source), in the block sizes and versions Paradox writes.
    if (wEspecie != cTabelaIndexada && wEspecie != cTabelaSemIndice)
        Danificada(prArquivo, "o tipo do arquivo (" + N(wEspecie) + ") não é o de uma tabela");
    if (wTamanhoMaximo < 1 || wTamanhoMaximo > 32)
        Danificada(prArquivo, "o tamanho de bloco declarado (" + N(wTamanhoMaximo) + ") não existe");
    if (wVersao < 3 || wVersao > 15) Danificada(prArquivo, "a versão declarada (" + N(wVersao) + ") não existe");
    c.TamanhoBloco = static_cast<int>(wTamanhoMaximo) * 0x400;
    if (c.TamanhoRegistro == 0 || c.TamanhoRegistro > c.TamanhoBloco - static_cast<int>(cCabecalhoBloco))
        Danificada(prArquivo, "o tamanho de registro declarado (" + N(c.TamanhoRegistro) + ") não cabe num bloco de " +
                                  N(c.TamanhoBloco) + " bytes");
    if (wCampos < 1 || wCampos > 255)
        Danificada(prArquivo, "o número de campos declarado (" + N(wCampos) + ") não existe");
    if (static_cast<size_t>(c.TamanhoCabecalho) < cCabecalhoComum || static_cast<size_t>(c.TamanhoCabecalho) > wTamanho)
        Danificada(prArquivo,
                   "o cabeçalho declara " + N(c.TamanhoCabecalho) + " bytes e o arquivo tem " + N(int64_t(wTamanho)));

    // The data header is there from version 4 (the file's byte 5 to 12) on, as pxlib reads it.
    const bool wCabecalhoDados = wVersao >= 5 && wVersao <= 12;
    const size_t wInicioCampos = cCabecalhoComum + (wCabecalhoDados ? cCabecalhoDados : 0);
    const size_t wNomeTabela = wVersao == 12 ? 261 : 79;
    const size_t n = static_cast<size_t>(wCampos);
    const size_t wInicioNomes = wInicioCampos + n * 2 + 4 + n * 4 + wNomeTabela;
    if (wInicioNomes > static_cast<size_t>(c.TamanhoCabecalho))
        Danificada(prArquivo, "o cabeçalho (" + N(c.TamanhoCabecalho) + " bytes) não tem lugar para os " + N(wCampos) +
                                  " campos que declara");

    // An encrypted table is read by pxlib with the key of its header: a damaged key sends it
    // through the blocks without end, and nothing here can tell a good key from a damaged one.
    uint32_t wCripto = wCripto1;
    if (wCripto1 == 0xFF00FF00u) wCripto = wCabecalhoDados ? b.U32(cCabecalhoComum + 4) : 1;
    if (wCripto != 0)
        throw Exception("A tabela Paradox \"" + prArquivo +
                        "\" está protegida por senha (criptografada) ou tem o cabeçalho danificado e não foi lida. "
                        "Retire a senha da tabela no sistema de origem, ou copie de novo o arquivo, e repita a "
                        "importação.");

    // The fields: names (for the messages), then each length against its type.
    size_t p = wInicioNomes;
    int wSoma = 0;
    for (size_t i = 0; i < n; ++i) {
        TCampoCabecalhoParadox wCampo;
        while (p < static_cast<size_t>(c.TamanhoCabecalho) && wTexto[p] != '\0') wCampo.Nome += wTexto[p++];
        ++p;
        if (wCampo.Nome.empty() || wCampo.Nome.size() > 64) wCampo.Nome = "campo " + N(int64_t(i + 1));
        wCampo.Tipo = static_cast<int>(b.Byte(wInicioCampos + i * 2));
        const int wDeclarado = static_cast<int>(b.Byte(wInicioCampos + i * 2 + 1));
        const TTipoParadox* t = TipoParadox(wCampo.Tipo);
        const std::string wQual = "o campo \"" + wCampo.Nome + "\" (" + N(int64_t(i + 1)) + "º)";
        if (!t) Danificada(prArquivo, wQual + " tem um tipo que não existe (" + N(wCampo.Tipo) + ")");
        if (wCampo.Tipo == cTipoBCD) {
            // Its header byte is the number of decimals; the field takes 17 bytes.
            if (wDeclarado > cMaxDecimaisBCD)
                Danificada(prArquivo, wQual + " é do tipo BCD com " + N(wDeclarado) + " decimais (no máximo " +
                                          N(cMaxDecimaisBCD) + ")");
            wCampo.Tamanho = 17;
        } else {
            if (wDeclarado < t->Minimo || wDeclarado > t->Maximo)
                Danificada(prArquivo, wQual + " é do tipo " + t->Nome + " com " + N(wDeclarado) +
                                          " bytes, e esse tipo " +
                                          (t->Minimo == t->Maximo ? "tem " + N(t->Minimo)
                                                                  : "tem de " + N(t->Minimo) + " a " + N(t->Maximo)) +
                                          " bytes");
            wCampo.Tamanho = wDeclarado;
        }
        wSoma += wCampo.Tamanho;
        c.Campos.push_back(wCampo);
    }
    if (wSoma != c.TamanhoRegistro)
        Danificada(prArquivo,
                   "os campos somam " + N(wSoma) + " bytes e o registro declarado tem " + N(c.TamanhoRegistro));

    // The data blocks: all inside the file, and the chain from the first one ends, each block once.
    const int64_t wCabem = (static_cast<int64_t>(wTamanho) - c.TamanhoCabecalho) / c.TamanhoBloco;
    if (c.Blocos > wCabem)
        Danificada(prArquivo, "o cabeçalho declara " + N(c.Blocos) + " blocos de dados e o arquivo só tem " +
                                  N(wCabem) + " (o arquivo foi cortado?)");
    if (c.Registros < 0) Danificada(prArquivo, "o número de registros declarado é negativo");
    std::set<unsigned> wVistos;
    int64_t wContados = 0;
    const int wUtilMaximo = c.TamanhoBloco - static_cast<int>(cCabecalhoBloco) - c.TamanhoRegistro;
    for (unsigned wBloco = wPrimeiroBloco; wBloco != 0;) {
        if (wBloco > static_cast<unsigned>(c.Blocos))
            Danificada(prArquivo, "a cadeia de blocos de dados aponta o bloco " + N(wBloco) + " de " + N(c.Blocos));
        if (!wVistos.insert(wBloco).second)
            Danificada(prArquivo, "a cadeia de blocos de dados volta ao bloco " + N(wBloco));
        const size_t wPosicao =
            static_cast<size_t>(c.TamanhoCabecalho) + (wBloco - 1) * static_cast<size_t>(c.TamanhoBloco);
        const int wUsados = b.S16(wPosicao + 4);
        // A block whose size is past the block's room holds no valid record.
        if (wUsados >= 0 && wUsados <= wUtilMaximo) wContados += wUsados / c.TamanhoRegistro + 1;
        wBloco = b.U16(wPosicao);
    }
    if (c.Registros > wContados)
        Danificada(prArquivo,
                   "o cabeçalho declara " + N(c.Registros) + " registros e os blocos de dados têm " + N(wContados));
    return c;
}
