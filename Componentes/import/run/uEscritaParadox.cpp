// Paradox tables written through pxlib from a text description.
#include "uEscritaParadox.h"

// pxlib declares its functions without C linkage.
extern "C" {
#include <paradox.h>
}

#include <filesystem>
#include <fstream>
#include <sstream>

#include "VCL/SysUtils.h"
#include "uUtilImportadorConcorrentes.h"

namespace fs = std::filesystem;

namespace {

// Turns text values into Paradox records and writes them through pxlib, for one table held in
// memory or for the descriptions found in a folder tree. EscreveTabelasParadoxDaPasta parses a
// description into fields and rows and hands them to EscreveTabelaParadox, which checks the
// fields, creates the file and fills one record buffer row by row. The kind table, looked up
// through TipoDa, drives both the layout and the conversion: TamanhoNoRegistro gives a field's
// width and EscreveCampo picks the pxlib call. Field offsets are the running sum of those widths,
// so layout and writing must keep using the same function.
struct TTipoParadox {
    char Letra;
    char Tipo;
    int Tamanho;  // 0: the field's own size
};

// Letters match exactly, so a lower-case 'a' is an unknown kind. A new kind needs a row here and
// its own case in EscreveCampo, whose default branch writes a memo.
const TTipoParadox cTipos[] = {{'A', pxfAlpha, 0},     {'S', pxfShort, 2},    {'I', pxfLong, 4},
                               {'+', pxfAutoInc, 4},   {'L', pxfLogical, 1},  {'N', pxfNumber, 8},
                               {'$', pxfCurrency, 8},  {'#', pxfBCD, 17},     {'D', pxfDate, 4},
                               {'@', pxfTimestamp, 8}, {'M', pxfMemoBLOb, 0}, {'F', pxfFmtMemoBLOb, 0}};

const TTipoParadox& TipoDa(const TCampoParadox& prCampo) {
    for (const TTipoParadox& t : cTipos)
        if (t.Letra == prCampo.Tipo) return t;
    throw Exception("Tabela Paradox: o campo " + prCampo.Nome + " tem o tipo '" + std::string(1, prCampo.Tipo) +
                    "', que não existe.");
}

// Width in bytes, and also the check of the field itself. Fixed kinds ignore the declared size: an
// 'I' declared with 20 still takes 4. Texts accept 1 to 240 and memos 11 to 240.
int TamanhoNoRegistro(const TCampoParadox& prCampo) {
    const TTipoParadox& t = TipoDa(prCampo);
    if (t.Tamanho > 0) return t.Tamanho;
    // Memos keep at least the pointer to the memo file (10 bytes) in the record.
    const int wMinimo = t.Tipo == pxfAlpha ? 1 : 11;
    if (prCampo.Tamanho < wMinimo || prCampo.Tamanho > 240)
        throw Exception("Tabela Paradox: o campo " + prCampo.Nome + " tem o tamanho " +
                        std::to_string(prCampo.Tamanho) + "; use de " + std::to_string(wMinimo) + " a 240.");
    return prCampo.Tamanho;
}

[[noreturn]] void ValorInvalido(const TCampoParadox& prCampo, const std::string& prValor) {
    throw Exception("Tabela Paradox: o valor '" + prValor + "' não serve ao campo " + prCampo.Nome + ".");
}

// The whole of prValor read by prLe (std::stol, std::stod), else the field's error.
template <typename TLe>
auto Le(const TCampoParadox& prCampo, const std::string& prValor, TLe prLe) {
    size_t n = 0;
    // Declared outside the try so that it outlives it; its type follows prLe, long for std::stol
    // and double for std::stod.
    decltype(prLe(prValor, &n)) v{};
    try {
        // The standard functions throw when there is no number at all or when it is out of range;
        // both end as the field's own error.
        v = prLe(prValor, &n);
    } catch (const std::exception&) {
        ValorInvalido(prCampo, prValor);
    }
    // They also stop quietly at the first character they can't use: "12x" gives 12 with n = 2, and
    // the size 3 exposes the rest.
    if (n != prValor.size()) ValorInvalido(prCampo, prValor);
    return v;
}

long Inteiro(const TCampoParadox& prCampo, const std::string& prValor) {
    return Le(prCampo, prValor, [](const std::string& s, size_t* n) { return std::stol(s, n); });
}

double Numero(const TCampoParadox& prCampo, const std::string& prValor) {
    return Le(prCampo, prValor, [](const std::string& s, size_t* n) { return std::stod(s, n); });
}

// Days since 1 January of year 1, as the reader counts them.
long Dia(const TCampoParadox& prCampo, const std::string& prValor) {
    int a = 0, m = 0, d = 0;
    if (prValor.size() < 10 || std::sscanf(prValor.c_str(), "%4d-%2d-%2d", &a, &m, &d) != 3 || m < 1 || m > 12 ||
        d < 1 || d > 31)
        ValorInvalido(prCampo, prValor);
    // Serial day 1721426 is 1 January of year 1, so that date gives 1, and 2000-01-01 gives
    // 2451545 - 1721425 = 730120.
    return PX_GregorianToSdn(a, m, d) - 1721425;
}

// Milliseconds on the same day count as Dia. The time starts at character 11, after the ten of the
// date and one separator: "0001-01-01 00:00:01" gives 1 * 86400000 + 1000 = 86401000.
double Momento(const TCampoParadox& prCampo, const std::string& prValor) {
    int h = 0, mi = 0, s = 0;
    if (prValor.size() != 19 || std::sscanf(prValor.c_str() + 11, "%2d:%2d:%2d", &h, &mi, &s) != 3 || h > 23 ||
        mi > 59 || s > 59)
        ValorInvalido(prCampo, prValor);
    return Dia(prCampo, prValor.substr(0, 10)) * 86400000.0 + ((h * 60.0 + mi) * 60.0 + s) * 1000.0;
}

std::string Ansi(const TCampoParadox& prCampo, const std::string& prValor) {
    std::string w;
    if (!fUtf8ParaAnsi(prValor, w)) ValorInvalido(prCampo, prValor);
    return w;
}

// p points at the field's first byte inside the record. The caller skips empty values, so v has
// text here; an empty number would otherwise be refused by Le.
void EscreveCampo(pxdoc_t* d, char* p, const TCampoParadox& c, const std::string& v) {
    const TTipoParadox& t = TipoDa(c);
    const int n = TamanhoNoRegistro(c);
    switch (t.Tipo) {
        case pxfAlpha: {
            std::string a = Ansi(c, v);
            // Measured after the conversion, because the width counts Windows-1252 bytes: "ção"
            // has 5 bytes in UTF-8 but 3 here, and fits a field of 3. A longer text is refused,
            // not cut.
            if (static_cast<int>(a.size()) > n) ValorInvalido(c, v);
            PX_put_data_alpha(d, p, n, a.data());
            break;
        }
        case pxfShort:
            PX_put_data_short(d, p, n, static_cast<short>(Inteiro(c, v)));
            break;
        case pxfLong:
        case pxfAutoInc:
            PX_put_data_long(d, p, n, static_cast<int>(Inteiro(c, v)));
            break;
        case pxfLogical: {
            // Case doesn't matter, so "true" passes; other spellings such as "1" are refused.
            const std::string u = UpperCase(v);
            if (u != "TRUE" && u != "FALSE") ValorInvalido(c, v);
            PX_put_data_byte(d, p, n, u == "TRUE" ? 1 : 0);
            break;
        }
        case pxfNumber:
        case pxfCurrency:
            PX_put_data_double(d, p, n, Numero(c, v));
            break;
        case pxfBCD: {
            // Called only to refuse text that isn't a number. The result is dropped and pxlib gets
            // the digits as text, so they don't lose precision in a double.
            Numero(c, v);
            std::string b = v;
            // For BCD the declared size goes here and into px_fdc, while the width in the record
            // stays 17.
            PX_put_data_bcd(d, p, c.Tamanho, b.data());
            break;
        }
        case pxfDate:
            PX_put_data_long(d, p, n, static_cast<int>(Dia(c, v)));
            break;
        case pxfTimestamp:
            PX_put_data_double(d, p, n, Momento(c, v));
            break;
        default: {
            std::string a = Ansi(c, v);
            // n is the width kept in the record and the last argument the length of the whole
            // text, so a memo may be longer than its field.
            PX_put_data_blob(d, p, n, a.data(), static_cast<int>(a.size()));
        }
    }
}

std::vector<std::string> Partes(const std::string& prLinha, char prSeparador) {
    std::vector<std::string> w;
    std::stringstream s(prLinha);
    for (std::string p; std::getline(s, p, prSeparador);) w.push_back(p);
    // std::getline gives nothing after a final separator: "a;b;" would yield two parts, and this
    // adds the empty third. An empty line yields no parts.
    if (!prLinha.empty() && prLinha.back() == prSeparador) w.emplace_back();
    return w;
}

}  // namespace

void EscreveTabelaParadox(const std::string& prArquivo, const std::vector<TCampoParadox>& prCampos,
                          const std::vector<std::vector<std::string>>& prRegistros) {
    if (prCampos.empty()) throw Exception("Tabela Paradox " + prArquivo + " sem campos.");
    // Called for its checks alone, before the old file is removed: a bad field leaves the existing
    // table untouched.
    for (const TCampoParadox& c : prCampos) TamanhoNoRegistro(c);
    pxdoc_t* d = PX_new();
    if (!d) throw Exception("Tabela Paradox: a pxlib não iniciou.");
    struct TFecha {
        pxdoc_t* d;
        // Runs on the exceptions below too, so the document is closed before it is deleted on the
        // way out of either path.
        ~TFecha() {
            PX_close(d);
            PX_delete(d);
        }
    } wFecha{d};
    const int n = static_cast<int>(prCampos.size());
    // The array and the names come from the document's own allocator, since pxlib keeps them with
    // the document; nothing here frees them.
    auto* f = static_cast<pxfield_t*>(d->malloc(d, n * static_cast<int>(sizeof(pxfield_t)), "campos"));
    for (int i = 0; i < n; ++i) {
        const TCampoParadox& c = prCampos[static_cast<size_t>(i)];
        f[i].px_fname = PX_strdup(d, c.Nome.c_str());
        f[i].px_ftype = TipoDa(c).Tipo;
        f[i].px_flen = TamanhoNoRegistro(c);
        f[i].px_fdc = TipoDa(c).Tipo == pxfBCD ? c.Tamanho : 0;
    }
    // A table of the same name is replaced, not appended to. Removing a file that isn't there is
    // no error.
    fs::remove(prArquivo);
    if (PX_create_file(d, f, n, prArquivo.c_str(), pxfFileTypNonIndexDB) != 0)
        throw Exception("Não foi possível gravar a tabela Paradox " + prArquivo + ".");
    // Set after PX_create_file, which fills in the header. The code page must match the one Ansi
    // converts to.
    d->px_head->px_doscodepage = 1252;
    const std::string wMemo =
        prArquivo.substr(0, prArquivo.size() - fs::path(prArquivo).extension().string().size()) + ".MB";
    // Removed even when the new table has no memo field, so that an old memo file doesn't stay
    // beside a table it doesn't belong to.
    fs::remove(wMemo);
    bool wTemMemo = false;
    for (const TCampoParadox& c : prCampos) wTemMemo |= c.Tipo == 'M' || c.Tipo == 'F';
    if (wTemMemo && PX_set_blob_file(d, wMemo.c_str()) != 0)
        throw Exception("Não foi possível gravar o arquivo de memos " + wMemo + ".");
    std::vector<char> r(static_cast<size_t>(PX_get_recordsize(d)));
    for (const auto& wRegistro : prRegistros) {
        if (wRegistro.size() > prCampos.size())
            throw Exception("Tabela Paradox " + prArquivo + ": um registro tem mais valores que campos.");
        // One buffer serves the whole table. Without this, a field left empty would repeat the
        // previous record's value.
        std::fill(r.begin(), r.end(), 0);
        int wPos = 0;
        for (size_t i = 0; i < prCampos.size(); ++i) {
            // A row may be shorter than the field list: its missing last values are treated like
            // empty ones and stay as zero bytes.
            if (i < wRegistro.size() && !wRegistro[i].empty())
                EscreveCampo(d, r.data() + wPos, prCampos[i], wRegistro[i]);
            // Advances for skipped fields as well. With a text of 10 and a long of 4, the third
            // field starts at 14 whether or not the first two had values.
            wPos += TamanhoNoRegistro(prCampos[i]);
        }
        if (PX_put_record(d, r.data()) < 0)
            throw Exception("Não foi possível gravar um registro da tabela Paradox " + prArquivo + ".");
    }
}

int EscreveTabelasParadoxDaPasta(const std::string& prPasta) {
    const std::string cFim = ".DB.txt";
    int wTabelas = 0;
    for (const auto& e : fs::recursive_directory_iterator(prPasta)) {
        const std::string wNome = e.path().filename().string();
        if (!e.is_regular_file() || wNome.size() <= cFim.size() ||
            wNome.compare(wNome.size() - cFim.size(), cFim.size(), cFim) != 0)
            continue;
        std::ifstream wArquivo(e.path(), std::ios::binary);
        std::vector<std::string> wLinhas;
        for (std::string l; std::getline(wArquivo, l);) {
            // The file is opened in binary, so lines ended by CR LF still carry the CR, which
            // would otherwise become part of the last value.
            if (!l.empty() && l.back() == '\r') l.pop_back();
            if (!l.empty()) wLinhas.push_back(l);
        }
        if (wLinhas.empty()) throw Exception("Descrição de tabela Paradox vazia: " + e.path().string());
        std::vector<TCampoParadox> wCampos;
        // A ';' at the end of this line makes an empty last field, which the form check below
        // refuses; on a record's line it is one more empty value.
        for (const std::string& c : Partes(wLinhas[0], ';')) {
            const std::vector<std::string> p = Partes(c, ':');
            if (p.size() < 2 || p.size() > 3 || p[0].empty() || p[1].size() != 1)
                throw Exception("Descrição de tabela Paradox " + e.path().string() + ": o campo '" + c +
                                "' não está na forma NOME:TIPO[:TAMANHO].");
            // A size that is absent or not a number becomes 0, which TamanhoNoRegistro then
            // refuses for texts and memos and ignores for the fixed kinds.
            wCampos.push_back({p[0], p[1][0], p.size() == 3 ? StrToIntDef(p[2], 0) : 0});
        }
        std::vector<std::vector<std::string>> wRegistros;
        for (size_t i = 1; i < wLinhas.size(); ++i) wRegistros.push_back(Partes(wLinhas[i], ';'));
        // Drops the four characters of ".txt": "CLIENTES.DB.txt" is written as "CLIENTES.DB".
        const std::string wDestino = e.path().string().substr(0, e.path().string().size() - 4);
        EscreveTabelaParadox(wDestino, wCampos, wRegistros);
        ++wTabelas;
    }
    return wTabelas;
}
