// Paradox tables (pxlib) and delimited files into tables of the host database.
#include "uPumpDB.h"

// pxlib declares its functions without C linkage.
extern "C" {
#include <paradox.h>
}

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uEsquemaBanco.h"
#include "QDRPackagesComponents/uInterrupcao.h"
#include "QDRPackagesComponents/uString_QDR.h"
#include "VCL/Currency.h"
#include "VCL/SysUtils.h"
#include "VCL/uArquivoSeguro.h"
#include "uCabecalhoParadox.h"
#include "uFuncoesCodigosImportacao.h"
#include "uUtilImportadorConcorrentes.h"

namespace {

// Copies Paradox tables and delimited files into database tables of the same or a given name, and
// marks each table it creates with this text in the catalogue. A table without the mark is refused
// as a target. PumpDB checks the file, empties the table on its first use, prepares the columns
// and then copies through an external file or by batched inserts; PumpCSV does the same for text
// lines with text columns. Both share the lists of emptied and registered tables, and SetValor
// must come before the PumpDB call it is meant for.
const char* const cMarcaCopia = "Cópia de fonte da importação";
const size_t cLote = 500;
// A stop the user asks is looked at every so many records of a source.
const size_t cRegistrosEntreParadas = 64;

// The cast to unsigned char is needed because toupper is undefined for negative values, which
// accented bytes are where char is signed.
std::string Maiusculas(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Cuts at the last point only: "TLAN0000001.DB" gives "TLAN0000001" and "A.B.DB" gives "A.B".
std::string NomeSemExtensao(const std::string& prArquivo) {
    std::string w = ExtractFileName(prArquivo);
    const size_t p = w.rfind('.');
    return p == std::string::npos ? w : w.substr(0, p);
}

// Firebird keeps unquoted names in upper case in its catalogue, so the name is raised before it is
// compared.
bool TabelaExiste(const std::string& prNome) {
    return TSQLMGRPool::ExisteLinha("select 1 as X from rdb$relations where rdb$relation_name = ?",
                                    {Variant(Maiusculas(prNome))});
}

// A table this pumping made (marked in the catalogue); a product table of the same name is refused.
void ExigeCopiaDeFonte(const std::string& prNome) {
    // A name that is still free passes: the table will be created and marked later by
    // PreparaDestino or PumpCSV.
    if (!TabelaExiste(prNome)) return;
    TSQLMGRPool q;
    q->CommandTextParams("select rdb$description as D from rdb$relations where rdb$relation_name = ?",
                         {Variant(Maiusculas(prNome))}, eaNone);
    if (q->FN("D").AsString() != cMarcaCopia)
        throw Exception("A fonte \"" + prNome +
                        "\" tem o nome de uma tabela do sistema e não foi copiada. Renomeie "
                        "o arquivo ou informe outro nome de tabela no script.");
}

void MarcaCopia(const std::string& prNome) {
    TSQLMGRPool q;
    q->CommandText("comment on table " + prNome + " is " + QuotedStr(cMarcaCopia), eaExecute);
}

struct TCampo {
    std::string Nome;
    int Tipo = 0;
    int Tamanho = 0;
    int Decimais = 0;  // of a BCD field, which pxlib reads by them
    std::string TipoSQL;
};

// The widths here have to hold what ValorDoCampo returns: five characters for "FALSE", 4000 for a
// memo. An unknown type raises an error naming the field, before PreparaDestino creates or alters
// anything.
std::string TipoDoCampo(const TCampo& c) {
    switch (c.Tipo) {
        case pxfAlpha:
            return "varchar(" + std::to_string(std::max(c.Tamanho, 1)) + ")";
        case pxfShort:
        case pxfLong:
        case pxfAutoInc:
            return "integer";
        case pxfLogical:
            return "varchar(5)";
        case pxfNumber:
        case pxfCurrency:
        case pxfBCD:
            return "NUMERIC(15,4)";
        case pxfDate:
        case pxfTimestamp:
            return "date";
        case pxfMemoBLOb:
        case pxfFmtMemoBLOb:
            return "varchar(4000)";
        default:
            throw Exception("PumpDB: " + c.Nome + " contém um tipo de dado não especificado.");
    }
}

bool EhTexto(int prTipo) {
    return prTipo == pxfAlpha || prTipo == pxfMemoBLOb || prTipo == pxfFmtMemoBLOb;
}

// A column that is not text exists without a character length, so existence comes back in prExiste
// and is not read from the returned number.
int ComprimentoColuna(const std::string& prTabela, const std::string& prColuna, bool& prExiste) {
    TSQLMGRPool q;
    q->CommandTextParams(
        "select f.rdb$character_length as LEN from rdb$relation_fields r join rdb$fields f on f.rdb$field_name = "
        "r.rdb$field_source where r.rdb$relation_name = ? and r.rdb$field_name = ?",
        {Variant(Maiusculas(prTabela)), Variant(Maiusculas(prColuna))}, eaNone);
    prExiste = !q->IsEmpty();
    return q->FN("LEN").AsInteger();
}

// pxlib's document, closed and freed at the end of the scope.
struct TDocParadox {
    pxdoc_t* Doc = nullptr;
    // Runs on each way out of the scope, exceptions included. Doc is null when pxlib could not
    // create the document, and nothing is released then.
    ~TDocParadox() {
        if (Doc) {
            PX_close(Doc);
            PX_delete(Doc);
        }
    }
};

// Keeps pxlib from reporting errors by itself. Failures are seen through the return values that
// the callers test.
void ErroParadox(pxdoc_t*, int, const char*, void*) {}

// Line breaks are removed without a space in their place: "ab\r\ncd" becomes "abcd".
std::string Recorta(std::string s) {
    std::string w;
    for (const char c : s)
        if (c != '\r' && c != '\n') w += c;
    return Trim(w);
}

// Windows-1252 text (the memo files' code page) to UTF-8.
std::string DeWindows1252(const std::string& prTexto) {
    static const unsigned short c80[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                           0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    std::string w;
    for (const char ch : prTexto) {
        const unsigned char c = static_cast<unsigned char>(ch);
        // Only bytes 0x80 to 0x9F differ from Latin-1 and need the table; the others are already
        // their own code point. So 0xE9 stays 0xE9 and is written as the two bytes C3 A9.
        const unsigned v = (c >= 0x80 && c < 0xA0) ? c80[c - 0x80] : c;
        if (v < 0x80) {
            w += static_cast<char>(v);
        } else if (v < 0x800) {
            w += static_cast<char>(0xC0 | (v >> 6));
            w += static_cast<char>(0x80 | (v & 0x3F));
        } else {
            w += static_cast<char>(0xE0 | (v >> 12));
            w += static_cast<char>(0x80 | ((v >> 6) & 0x3F));
            w += static_cast<char>(0x80 | (v & 0x3F));
        }
    }
    return w;
}

// Reads a little-endian number whatever the byte order of the machine: 01 02 00 00 gives 513. The
// top byte is cast before the shift so that it does not run into the sign of an int.
uint32_t Le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// A memo field (its bytes as stored): its leader in the record (the text's beginning, then the offset in the memo file,
// the length and the modification number) and its text in the memo file, in a block of its own
// (type 2) or in a shared block (type 3, a table of 64 entries of offset/16 and length). Every
// position is checked against the file; what cannot be found gives the beginning kept in the
// record.
std::string MemoParadox(const std::string& prMemo, const char* prCampo, int prTamanho) {
    // The leader takes the last 10 bytes of the field. A shorter field cannot hold one.
    if (prTamanho < 10) return "";
    const auto* l = reinterpret_cast<const unsigned char*>(prCampo + prTamanho - 10);
    const uint32_t wPosicao = Le32(l);
    const uint32_t wTamanho = Le32(l + 4);
    const size_t wInline = static_cast<size_t>(prTamanho - 10);
    // A 20-byte field keeps 10 bytes of text in the record. A memo of 7 characters yields 7 of
    // them, and a longer one yields all 10, which is the fallback when the memo file cannot serve
    // it.
    std::string wInicio(prCampo, std::min<size_t>(wInline, wTamanho));
    if (wTamanho == 0) return "";
    // The low byte of the offset is an entry number and the rest is the block's position: 0x1205
    // means block 0x1200, entry 5.
    const size_t wBloco = wPosicao & 0xFFFFFF00u;
    if (wPosicao == 0 || wBloco + 12 > prMemo.size()) return wInicio;
    const auto* b = reinterpret_cast<const unsigned char*>(prMemo.data() + wBloco);
    size_t wInicioDados = 0;
    if (b[0] == 2) {
        wInicioDados = wBloco + 9;
    } else if (b[0] == 3) {
        // The entries start 12 bytes into the block and take 5 bytes each. Entry 5 of block 0x1200
        // is at 0x1200 + 12 + 25 = 0x1225.
        const size_t wEntrada = wBloco + 12 + (wPosicao & 0xFFu) * 5;
        if (wEntrada + 5 > prMemo.size()) return wInicio;
        // The entry's first byte counts units of 16 bytes from the start of the block: 21 gives
        // 336, so the text starts at 0x1350.
        wInicioDados = wBloco + static_cast<size_t>(static_cast<unsigned char>(prMemo[wEntrada])) * 16;
    } else {
        return wInicio;
    }
    // The length is compared with what remains after the start. Adding it to the start instead
    // could overflow where size_t has 32 bits.
    if (wInicioDados >= prMemo.size() || wTamanho > prMemo.size() - wInicioDados) return wInicio;
    return prMemo.substr(wInicioDados, wTamanho);
}

// The value of one field of the record as the column receives it (NaN as 0, a money value of 16
// or more digits before the point as its decimals only, a date of zero or below as null).
Variant ValorDoCampo(pxdoc_t* prDoc, const TCampo& c, char* prDados, const std::string& prMemo) {
    switch (c.Tipo) {
        case pxfAlpha: {
            char* v = nullptr;
            // pxlib answers zero or less for an empty field or a failed reading, and both become
            // null. The same test guards the other types below.
            if (PX_get_data_alpha(prDoc, prDados, c.Tamanho, &v) <= 0 || !v) return Variant();
            std::string s(v);
            // The text was allocated by pxlib for the caller, so it is copied first and then
            // released with the document's own free function.
            prDoc->free(prDoc, v);
            return Variant(Recorta(s));
        }
        case pxfShort: {
            short int v = 0;
            if (PX_get_data_short(prDoc, prDados, c.Tamanho, &v) <= 0) return Variant();
            return Variant(static_cast<int>(v));
        }
        case pxfLong:
        case pxfAutoInc: {
            long v = 0;
            if (PX_get_data_long(prDoc, prDados, c.Tamanho, &v) <= 0) return Variant();
            return Variant(static_cast<int64_t>(v));
        }
        case pxfLogical: {
            char v = 0;
            if (PX_get_data_byte(prDoc, prDados, c.Tamanho, &v) <= 0) return Variant();
            return Variant(std::string(v ? "TRUE" : "FALSE"));
        }
        case pxfNumber:
        case pxfCurrency: {
            double v = 0;
            if (PX_get_data_double(prDoc, prDados, c.Tamanho, &v) <= 0) return Variant();
            if (std::isnan(v) || std::isinf(v)) return Variant(Currency());
            // The remainder by 1 keeps the decimals: 1234567890123456.25 becomes 0.25.
            if (std::fabs(v) >= 1e15) v = std::fmod(v, 1.0);
            return Variant(Currency::FromDouble(v));
        }
        case pxfBCD: {
            char* v = nullptr;
            if (PX_get_data_bcd(prDoc, reinterpret_cast<unsigned char*>(prDados), c.Decimais, &v) <= 0 || !v)
                return Variant();
            std::string s(v);
            prDoc->free(prDoc, v);
            try {
                // A decimal text that Currency cannot read becomes zero, so one bad value does not
                // stop the whole table.
                return Variant(Currency::FromString(s));
            } catch (const Exception&) {
                return Variant(Currency());
            }
        }
        case pxfDate: {
            long v = 0;
            if (PX_get_data_long(prDoc, prDados, c.Tamanho, &v) <= 0 || v <= 0) return Variant();
            int a = 0, m = 0, d = 0;
            // Paradox counts days from 1 January of year 1, while this function expects a Julian
            // day number. Day 1 becomes 1721426, which is that date.
            PX_SdnToGregorian(v + 1721425, &a, &m, &d);
            TDateTime w = 0;
            return TryEncodeDate(a, m, d, w) ? Variant::FromDate(w) : Variant();
        }
        case pxfTimestamp: {
            double v = 0;
            // Written as a negated comparison so that NaN is refused too, since any comparison
            // with NaN is false.
            if (PX_get_data_double(prDoc, prDados, c.Tamanho, &v) <= 0 || !(v > 0)) return Variant();
            int a = 0, m = 0, d = 0;
            // The value is in milliseconds and a day has 86400000 of them. 129600000 is a day and
            // a half and gives day 1: the time of day is dropped, as the column is a date.
            PX_SdnToGregorian(static_cast<long>(v / 86400000.0) + 1721425, &a, &m, &d);
            TDateTime w = 0;
            return TryEncodeDate(a, m, d, w) ? Variant::FromDate(w) : Variant();
        }
        case pxfMemoBLOb:
        case pxfFmtMemoBLOb: {
            std::string s = DeWindows1252(MemoParadox(prMemo, prDados, c.Tamanho));
            s = Recorta(s);
            if (s.size() > 4000) s.resize(4000);
            // A memo left without text is stored as null, which matches the external copy, where
            // blank text also reads as null.
            return s.empty() ? Variant() : Variant(s);
        }
        default:
            return Variant();
    }
}

// Splits one line, honouring quotes: with ";" the line a;"b;c";"d""e" gives a, then b;c, then d"e.
// A separator inside quotes is text and a doubled quote is one quote. There is always at least one
// field, even for an empty line. The separator must not be empty.
std::vector<std::string> Divide(const std::string& prLinha, const std::string& prSeparador) {
    std::vector<std::string> w;
    std::string wAtual;
    bool wAspas = false;
    for (size_t i = 0; i < prLinha.size(); ++i) {
        const char c = prLinha[i];
        if (c == '"') {
            if (wAspas && i + 1 < prLinha.size() && prLinha[i + 1] == '"') {
                wAtual += '"';
                ++i;
            } else {
                wAspas = !wAspas;
            }
        } else if (!wAspas && prLinha.compare(i, prSeparador.size(), prSeparador) == 0) {
            w.push_back(wAtual);
            wAtual.clear();
            // Steps to the separator's last character; the loop's own increment then moves past
            // it.
            i += prSeparador.size() - 1;
        } else {
            wAtual += c;
        }
    }
    w.push_back(wAtual);
    return w;
}

// UTF-8 to Windows-1252 for the fixed-width file (a character outside it becomes "?").
std::string ParaWindows1252(const std::string& prTexto) {
    std::string w;
    // Each character yields exactly one byte, which the fixed columns depend on. C3 A9 gives 0xE9,
    // and a longer sequence gives one "?" with its continuation bytes skipped.
    for (size_t i = 0; i < prTexto.size();) {
        const unsigned char c = static_cast<unsigned char>(prTexto[i]);
        if (c < 0x80) {
            w += static_cast<char>(c);
            ++i;
        } else if ((c & 0xE0) == 0xC0 && i + 1 < prTexto.size()) {
            const unsigned v = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(prTexto[i + 1]) & 0x3Fu);
            w += v <= 0xFF ? static_cast<char>(v) : '?';
            i += 2;
        } else {
            w += '?';
            ++i;
            while (i < prTexto.size() && (static_cast<unsigned char>(prTexto[i]) & 0xC0) == 0x80) ++i;
        }
    }
    return w;
}

// The sign counts in the width and comes before the zeros: -42 in 11 positions is "-0000000042". A
// number wider than prLargura is returned whole, not cut.
std::string ZerosEsquerda(int64_t prValor, size_t prLargura) {
    std::string d = std::to_string(prValor < 0 ? -prValor : prValor);
    const size_t wSinal = prValor < 0 ? 1 : 0;
    if (d.size() + wSinal < prLargura) d = std::string(prLargura - wSinal - d.size(), '0') + d;
    return (wSinal ? "-" : "") + d;
}

// These sizes must equal the ones TextoCampoExterno writes, otherwise the columns after a
// differing one read the wrong bytes. WIN1252 makes one character one byte.
std::string TipoExterno(const TCampo& c) {
    switch (c.Tipo) {
        case pxfAlpha:
            return "char(" + std::to_string(std::max(c.Tamanho, 1)) + ") character set WIN1252";
        case pxfMemoBLOb:
        case pxfFmtMemoBLOb:
            return "char(4000) character set WIN1252";
        default:
            return "char(" + std::to_string(LarguraCampoExterno(c.Tipo, c.Tamanho)) + ") character set WIN1252";
    }
}

// The column of the external table as the copy reads it into the target's type.
std::string LeituraExterna(const TCampo& c) {
    // Each cast undoes what TextoCampoExterno wrote. Blank text and blank dates go back to null,
    // as a blank cannot be cast to a date. Numbers need no such step because they are written as
    // digits even for null.
    switch (c.Tipo) {
        case pxfAlpha:
        case pxfMemoBLOb:
        case pxfFmtMemoBLOb:
            return "nullif(trim(" + c.Nome + "), '')";
        case pxfLogical:
            return "trim(" + c.Nome + ")";
        case pxfDate:
        case pxfTimestamp:
            return "cast(nullif(trim(" + c.Nome + "), '') as date)";
        case pxfNumber:
        case pxfCurrency:
        case pxfBCD:
            return "cast(" + c.Nome + " as numeric(15,4))";
        default:
            return "cast(" + c.Nome + " as integer)";
    }
}

// The external-file copy: the records as fixed-width text in "temp" beside the program, read by
// an external table and copied into the target with one statement. False, with nothing of it
// left, when the server does not allow that file (its configuration's external file access).
bool CopiaPorArquivoExterno(pxdoc_t* prDoc, const std::string& prMemo, const std::vector<TCampo>& prCampos,
                            const std::vector<TValorPumpDB>& prValores, const std::vector<Variant>& prExtras,
                            const std::string& prNome, const std::string& prArqDB) {
    const std::string wExterna = IdentificadorSQL(prNome + "CSV");
    const std::string wPasta = ContextoHost().CaminhoLocal("temp");
    ForceDirectories(wPasta);
    const std::string wArquivo = IncludeTrailingPathDelimiter(wPasta) + NomeSemExtensao(prArqDB) + ".CSV";
    const std::string wFonte = Maiusculas(NomeSemExtensao(prArqDB));
    // For files with an 11-character name starting with TLAN, xxSEQ is counted per BDFILIAL value:
    // records of 1, 1, 2, 1 get 1, 2, 1, 3. Other files get one running number.
    const bool wPorFilial = wFonte.size() == 11 && wFonte.rfind("TLAN", 0) == 0;
    int wCampoFilial = -1;
    for (size_t i = 0; i < prCampos.size(); ++i)
        if (Maiusculas(prCampos[i].Nome) == "BDFILIAL") wCampoFilial = static_cast<int>(i);

    std::string wTexto;
    std::map<int64_t, int> wSeqFilial;
    int wSeq = 0;
    std::vector<char> wDados(static_cast<size_t>(std::max(PX_get_recordsize(prDoc), 1)));
    const int wRegistros = PX_get_num_records(prDoc);
    for (int r = 0; r < wRegistros; ++r) {
        if (static_cast<size_t>(r) % cRegistrosEntreParadas == 0) Interrupcao::Verificar();
        if (!PX_get_record(prDoc, r, wDados.data()))
            throw Exception("PumpDB: não foi possível ler o registro " + std::to_string(r + 1) + " de " + prArqDB);
        int wDeslocamento = 0;
        int64_t wFilial = 0;
        for (size_t i = 0; i < prCampos.size(); ++i) {
            const TCampo& c = prCampos[i];
            const Variant v = ValorDoCampo(prDoc, c, wDados.data() + wDeslocamento, prMemo);
            // Fields lie side by side in the record, so the offset grows by the stored size even
            // when the value was null.
            wDeslocamento += c.Tamanho;
            wTexto += TextoCampoExterno(c.Tipo, c.Tamanho, v);
            if (static_cast<int>(i) == wCampoFilial && !v.IsNullOrEmpty()) wFilial = v.AsInt64();
        }
        // The extras are written as 11-position integers in the order of prValores, which is also
        // the order of their char(11) columns in the table definition below.
        for (const Variant& e : prExtras) wTexto += TextoCampoExterno(pxfLong, 4, e);
        const int wNumero = wPorFilial ? ++wSeqFilial[wFilial] : ++wSeq;
        // The line end is part of the record. The bdCRLF column takes up those two bytes, so that
        // the next record starts where the server expects it.
        wTexto += TextoCampoExterno(pxfLong, 4, Variant(wNumero)) + "\r\n";
    }
    GravarArquivoSeguro(wArquivo, wTexto);

    TSQLMGRPool q;
    // The external table stays after a successful copy, so a later run can find it here. It is
    // dropped only after the mark shows that it was made by this code.
    if (TabelaExiste(wExterna)) {
        ExigeCopiaDeFonte(wExterna);
        q->CommandText("drop table " + wExterna, eaExecute);
    }
    // The definition, the column list and the select list are built together, in the order of the
    // file: fields, fixed values, sequence. They have to change together.
    std::string wDDL = "create table " + wExterna + " external file " + QuotedStr(wArquivo) + " (";
    std::string wColunas, wLeitura;
    for (const TCampo& c : prCampos) {
        wDDL += c.Nome + " " + TipoExterno(c) + ", ";
        wColunas += c.Nome + ", ";
        wLeitura += LeituraExterna(c) + ", ";
    }
    for (const TValorPumpDB& v : prValores) {
        wDDL += v.Campo + " char(11) character set WIN1252, ";
        wColunas += v.Campo + ", ";
        wLeitura += "cast(" + v.Campo + " as integer), ";
    }
    wDDL += "xxSEQ char(11) character set WIN1252, bdCRLF char(2) character set WIN1252)";
    try {
        q->CommandText(wDDL, eaExecute);
    } catch (const Exception&) {
        DeleteFile(wArquivo);  // the records of the other system go with the copy they were for
        // The user's stop ends the copy; any other refusal falls back to inserts.
        if (Interrupcao::Pedida()) throw;
        return false;
    }
    try {
        MarcaCopia(wExterna);
        bool wTemSeq = false;
        // Only the existence flag is wanted. A target that has already received an external copy
        // has the xxSEQ column.
        ComprimentoColuna(prNome, "XXSEQ", wTemSeq);
        if (!wTemSeq) q->CommandText("alter table " + prNome + " add xxSEQ integer", eaExecute);
        q->CommandText("insert into " + prNome + " (" + wColunas + "xxSEQ) select " + wLeitura +
                           "cast(xxSEQ as integer) from " + wExterna,
                       eaExecute);
    } catch (const Exception&) {
        const bool wParada = Interrupcao::Pedida();
        try {
            // The drop may fail in its turn. That error is swallowed so that the file is still
            // deleted and the first failure decides the outcome.
            q->CommandText("drop table " + wExterna, eaExecute);
        } catch (const Exception&) {
        }
        DeleteFile(wArquivo);
        if (wParada) throw;
        return false;
    }
    return true;
}

// The memo file (.MB) beside a Paradox table; empty when there is none.
std::string LeMemoParadox(const std::string& prArqDB) {
    // Removes the three characters of ".DB" so that ".MB" can take their place. Both spellings are
    // tried because file names may be case sensitive.
    const std::string wBase = prArqDB.substr(0, prArqDB.size() >= 3 ? prArqDB.size() - 3 : 0);
    for (const char* e : {".MB", ".mb"})
        if (FileExists(wBase + e)) {
            std::ifstream f(wBase + e, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
        }
    return std::string();
}

// The widest text column of a delimited file's copy; a wider field goes to a text blob.
constexpr size_t cMaxVarchar = 8000;

// Minimum structure of the older accounting product's files.
void ExigeEstruturaMinima(const std::string& prArqDB, int prCampos) {
    const std::string wArq = Maiusculas(NomeSemExtensao(prArqDB));
    // Only names of 11 characters are checked, such as TLAN0000001, which is refused with 20
    // fields because it needs 23. For other names the minimum stays 0 and nothing is refused.
    if (wArq.size() != 11) return;
    int wMinimo = 0;
    // TPLANTCA also begins with TPLA, so it has to be tested first. In the other order it would be
    // held to 83 fields and not to 3.
    if (wArq.rfind("TPLANTCA", 0) == 0)
        wMinimo = 3;
    else if (wArq.rfind("TFIR", 0) == 0)
        wMinimo = 16;
    else if (wArq.rfind("TPLA", 0) == 0)
        wMinimo = 83;
    else if (wArq.rfind("TLAN", 0) == 0)
        wMinimo = 23;
    if (prCampos < wMinimo)
        throw Exception("O arquivo \"" + prArqDB +
                        "\" está com sua estrutura diferente. É necessário acessar o cadastro desta empresa para "
                        "modificar a estrutura deste arquivo e ficar tudo correto.");
}

// The target: created, or completed with the missing columns and widened.
void PreparaDestino(const std::string& prNome, const std::vector<TCampo>& prCampos,
                    const std::vector<TValorPumpDB>& prValores, bool prTemporaria) {
    TSQLMGRPool q;
    if (!TabelaExiste(prNome)) {
        std::string wColunas;
        for (size_t i = 0; i < prCampos.size(); ++i)
            wColunas += (i ? ", " : "") + prCampos[i].Nome + " " + prCampos[i].TipoSQL;
        // PumpDB accepts only fixed values of type INTEGER, so their columns can be created as
        // integer without looking at the type.
        for (const TValorPumpDB& v : prValores) wColunas += ", " + v.Campo + " integer";
        q->CommandText(TPumpDB::CriacaoTabela(prNome, wColunas, prTemporaria), eaExecute);
        TEsquemaBanco::IncluirNoDiario(prNome);
        // Without the mark, the next pumping of this name would be refused by ExigeCopiaDeFonte.
        MarcaCopia(prNome);
    } else {
        for (const TCampo& c : prCampos) {
            bool wExiste = false;
            // Columns are added or widened and not narrowed, so rows already copied from other
            // files keep their text. A logical column of up to 4 characters grows to 5, the length
            // of "FALSE".
            const int wLen = ComprimentoColuna(prNome, c.Nome, wExiste);
            if (!wExiste)
                q->CommandText("alter table " + prNome + " add " + Maiusculas(c.Nome) + " " + c.TipoSQL, eaExecute);
            else if (EhTexto(c.Tipo) && wLen < (c.Tipo == pxfAlpha ? c.Tamanho : 4000))
                q->CommandText("alter table " + prNome + " alter column " + Maiusculas(c.Nome) + " type " + c.TipoSQL,
                               eaExecute);
            else if (c.Tipo == pxfLogical && wLen > 0 && wLen <= 4)
                q->CommandText("alter table " + prNome + " alter column " + Maiusculas(c.Nome) + " type varchar(5)",
                               eaExecute);
        }
        for (const TValorPumpDB& v : prValores) {
            bool wExiste = false;
            ComprimentoColuna(prNome, v.Campo, wExiste);
            if (!wExiste)
                q->CommandText("alter table " + prNome + " add " + Maiusculas(v.Campo) + " integer", eaExecute);
        }
    }
}

}  // namespace

// The one place for the field widths, used both by the table definition and by the text. 22 holds
// the sign, the digits, the point and four decimals of a Currency; 10 holds mm/dd/yyyy; 11 holds
// the longest 32-bit integer, -2147483648.
int LarguraCampoExterno(int prTipo, int prTamanho) {
    switch (prTipo) {
        case pxfAlpha:
            return std::max(prTamanho, 1);
        case pxfMemoBLOb:
        case pxfFmtMemoBLOb:
            return 4000;
        case pxfLogical:
            return 5;
        case pxfNumber:
        case pxfCurrency:
        case pxfBCD:
            return 22;
        case pxfDate:
        case pxfTimestamp:
            return 10;
        default:
            return 11;
    }
}

// The result has to be exactly as long as the column, for null too, or the rest of the record
// shifts. Null becomes blanks for text and dates, FALSE for a logical and zero for numbers.
std::string TextoCampoExterno(int prTipo, int prTamanho, const Variant& prValor) {
    const size_t wLargura = static_cast<size_t>(LarguraCampoExterno(prTipo, prTamanho));
    switch (prTipo) {
        case pxfAlpha:
        case pxfMemoBLOb:
        case pxfFmtMemoBLOb: {
            std::string w = prValor.IsNullOrEmpty() ? std::string() : ParaWindows1252(prValor.AsString());
            // Pads with blanks or cuts, after the conversion, when one character is already one
            // byte.
            w.resize(wLargura, ' ');
            return w;
        }
        case pxfLogical:
            return (!prValor.IsNullOrEmpty() && prValor.AsString() == "TRUE") ? "TRUE " : "FALSE";
        case pxfNumber:
        case pxfCurrency:
        case pxfBCD: {
            const Currency v = prValor.IsNullOrEmpty() ? Currency() : prValor.AsCurrency();
            const int64_t wEscala = v.Scaled();
            const int64_t wAbs = wEscala < 0 ? -wEscala : wEscala;
            // Built from the scaled integer, without floating point: -12.5 is held as -125000,
            // gives "12" and "5000", and ends as "-0000000000000012.5000".
            std::string d = std::to_string(wAbs / 10000) + "." + ZerosEsquerda(wAbs % 10000, 4);
            const size_t wSinal = wEscala < 0 ? 1 : 0;
            if (d.size() + wSinal < wLargura) d = std::string(wLargura - wSinal - d.size(), '0') + d;
            return (wSinal ? "-" : "") + d;
        }
        case pxfDate:
        case pxfTimestamp: {
            if (prValor.IsNullOrEmpty()) return std::string(wLargura, ' ');
            int a = 0, m = 0, d = 0;
            DecodeDate(prValor.AsDateTime(), a, m, d);
            char w[16];
            // Month first, because Firebird reads a date with slashes that way: 3 February 2024 is
            // "02/03/2024".
            std::snprintf(w, sizeof w, "%02d/%02d/%04d", m, d, a);
            return w;
        }
        default:
            return ZerosEsquerda(prValor.IsNullOrEmpty() ? 0 : prValor.AsInt64(), wLargura);
    }
}

// Takes the count from bytes 6 to 9 of the header, lowest byte first, without opening the table
// through pxlib: E8 03 00 00 means 1000 records.
int ContagemRegistrosParadox(const std::string& prArquivo) {
    std::ifstream f(prArquivo, std::ios::binary);
    if (!f) throw Exception("Não foi possível abrir " + prArquivo + ".");
    unsigned char b[10] = {};
    f.read(reinterpret_cast<char*>(b), 10);
    if (f.gcount() < 10)
        throw Exception("O arquivo " + prArquivo + " é curto demais para ser uma tabela Paradox e não foi lido.");
    return static_cast<int>(b[6] | (b[7] << 8) | (b[8] << 16) | (static_cast<unsigned>(b[9]) << 24));
}

// One value per column: setting the same column again, in any case, replaces the earlier value and
// keeps its position. The values wait here for the next PumpDB, which takes them all.
void TPumpDB::SetValor(const TValorPumpDB& prValor) {
    for (TValorPumpDB& v : FValores)
        if (Maiusculas(v.Campo) == Maiusculas(prValor.Campo)) {
            v = prValor;
            return;
        }
    FValores.push_back(prValor);
}

void TPumpDB::ExigeDestinoDeCopia(const std::string& prNome) {
    ExigeCopiaDeFonte(IdentificadorSQL(prNome));
}

// Returns -1 for a file not pumped yet, since 0 is a valid count for an empty table. The key is
// the path exactly as given, so another spelling of the same path is another file.
int TPumpDB::Convertidos(const std::string& prArquivo) const {
    const auto it = FListaConvertidos.find(prArquivo);
    return it == FListaConvertidos.end() ? -1 : it->second;
}

// Keeps the order of first registration and ignores a name that differs only in case.
void TPumpDB::RegistraTabela(const std::string& prNome) {
    for (const std::string& t : FImportTablesList)
        if (SameText(t, prNome)) return;
    FImportTablesList.push_back(prNome);
}

const std::vector<std::string>& TabelasDeVerbas() {
    static const std::vector<std::string> cTabelas = {"IMPFOL",   "IMPFER",   "IMPFCN", "TADI13",   "TADIANTAN",
                                                      "TFOLINTA", "TCTERAUX", "T13SAL", "TFICHAHE", "TFHN",
                                                      "TFICHARV", "TVERBASC", "TVSEMP", "IMPTVSU",  "TVSSIND"};
    return cTabelas;
}

// The list is in upper case, so the name is raised before the search.
bool TabelaDeVerbas(const std::string& prNome) {
    const auto& t = TabelasDeVerbas();
    return std::find(t.begin(), t.end(), Maiusculas(prNome)) != t.end();
}

// Called by PumpDB for the BDVERBA fields of the tables in TabelasDeVerbas. VinculaVerba must be
// set, which PumpDB checks before it reads any record.
void TPumpDB::OfereceVerba(const std::string& prCodigo) {
    const std::string wCodigo = Trim(prCodigo);
    // Codes that are only a prefix, or a prefix with zero, carry no code to associate.
    if (wCodigo.empty() || wCodigo == "HE_" || wCodigo == "RV_" || wCodigo == "HE_0" || wCodigo == "RV_0") return;
    // The insertion comes first, so each code is looked up once in the life of the object, however
    // many records repeat it, and even when TVERBAS does not exist.
    if (!FVerbasOferecidas.insert(wCodigo).second || !TabelaExiste("TVERBAS")) return;
    TSQLMGRPool q;
    q->CommandTextParams(
        "select first 1 BDCODIGO, BDDESCRICAO from TVERBAS where trim(cast(BDCODIGO as varchar(60))) = ?",
        {Variant(wCodigo)}, eaNone);
    if (q->IsEmpty()) return;
    const std::string wCod = Trim(q->FN("BDCODIGO").AsString());
    const std::string wDescOrigem = Trim(q->FN("BDDESCRICAO").AsString());
    if (TSQLMGRPool::ExisteLinha("select 1 from KRH_TASSVERB where BDLAYOUT = ? and BDCODORI = ? and BDDESCRICAO = ? "
                                 "and BDVERBADORVA >= 0",
                                 {Variant(LayoutVerbas), Variant(wCod), Variant(wDescOrigem)}))
        return;
    std::string wDesc = Trim(TString_QDR::GetTiraAcentos(wDescOrigem));
    // A description that is empty after trimming is replaced by the code, so that the row still
    // has something to show.
    if (wDesc.empty()) wDesc = wCod;
    // What the accent removal left outside ASCII becomes blanks, one for each byte of the
    // character.
    for (char& c : wDesc)
        if (static_cast<unsigned char>(c) >= 128) c = ' ';
    // True means the callback has settled the association. Otherwise a row with verba 0 is stored,
    // which leaves the code listed but not yet associated.
    if (VinculaVerba(wCod, wDesc)) return;
    TSQLMGRPool w;
    w->CommandTextParams(
        "update or insert into KRH_TASSVERB (BDLAYOUT, BDCODORI, BDDESCRICAO, BDVERBADORVA) "
        "values (?, ?, ?, 0) matching (BDLAYOUT, BDCODORI, BDDESCRICAO)",
        {Variant(LayoutVerbas), Variant(wCod), Variant(wDesc)}, eaExecute);
}

// Checks come first, then the emptying, then the reading through pxlib, then the copy. An empty
// prNomeFDB takes the table name from the file. The method can end early without copying: when the
// file was already pumped, or when its table is complete and the file is not wanted or has no
// records.
void TPumpDB::PumpDB(const std::string& prArqDB, const std::string& prNomeFDB, bool prModoCSV) {
    // The pending values are taken and cleared before anything can fail, so a pumping that raises
    // does not pass them on to the next file.
    const std::vector<TValorPumpDB> wValores = FValores;
    FValores.clear();
    const std::string wNome = IdentificadorSQL(prNomeFDB.empty() ? NomeSemExtensao(prArqDB) : prNomeFDB);
    for (const TValorPumpDB& v : wValores) {
        IdentificadorSQL(v.Campo);
        if (Maiusculas(v.Tipo) != "INTEGER") throw Exception("Erro em PumpDB#3502. Faltou tratar tipo de dados");
    }
    ExigeCopiaDeFonte(wNome);
    // A damaged table is refused before its copy is touched and before pxlib reads it.
    const TCabecalhoParadox wCabecalho = VerificaTabelaParadox(prArqDB);
    RegistraTabela(wNome);

    // The same file again in this run.
    std::string wCondicao;
    // These parameters serve three times: in the condition that finds the file's rows, in each
    // inserted row and in the external file. Text that is not a number counts as 0 in all three.
    std::vector<Variant> wParamsCondicao;
    for (const TValorPumpDB& v : wValores) {
        wCondicao += (wCondicao.empty() ? " where " : " and ") + v.Campo + " = ?";
        wParamsCondicao.push_back(Variant(StrToIntDef(Trim(v.Valor), 0)));
    }
    const int wAnterior = Convertidos(prArqDB);
    if (wAnterior >= 0 && TabelaExiste(wNome)) {
        // Without fixed values there is nothing to tell this file's rows from others in the table,
        // so the earlier copy is taken as it stands.
        if (wValores.empty()) return;
        TSQLMGRPool q;
        q->CommandTextParams("select count(*) as N from " + wNome + wCondicao, wParamsCondicao, eaNone);
        // The rows with these values are compared with the count of the earlier pumping. If 1000
        // were copied and 1000 are found, nothing is done; with any other number they are deleted
        // and copied again.
        if (q->FN("N").AsInteger() == wAnterior) return;
        q->CommandTextParams("delete from " + wNome + wCondicao, wParamsCondicao, eaExecute);
    }

    // The first pumping of the name in the script empties it.
    if (!FListaDrop.count(Maiusculas(wNome)) || Maiusculas(wNome) == "TCARTAOPONTO") {
        // Emptying once lets several files fill the same table one after the other. TCARTAOPONTO
        // is emptied at each pumping that gets here. The rows are deleted and the table kept, as
        // PreparaDestino can adapt its columns.
        FListaDrop.insert(Maiusculas(wNome));
        if (TabelaExiste(wNome)) {
            TSQLMGRPool q;
            q->CommandText("delete from " + wNome, eaExecute);
        }
    }

    TDocParadox wPx;
    wPx.Doc = PX_new3(ErroParadox, nullptr, nullptr, nullptr, nullptr);
    if (!wPx.Doc || PX_open_file(wPx.Doc, prArqDB.c_str()) < 0)
        throw Exception("Não foi possível abrir a tabela \"" + prArqDB +
                        "\". Certifique-se que o sistema que você está importando esteja fechado.");
    // Texts come in the table's code page; a table that names none is in the ANSI code page of
    // the systems that wrote it.
    if (wPx.Doc->px_head && wPx.Doc->px_head->px_doscodepage <= 0) wPx.Doc->px_head->px_doscodepage = 1252;
    // The text fields arrive from pxlib already in UTF-8. Memos do not pass through it and are
    // converted by DeWindows1252.
    PX_set_targetencoding(wPx.Doc, "UTF-8");
    // The memo file is read here, not through pxlib, whose reader of it aborts the process.
    const std::string wMemo = LeMemoParadox(prArqDB);

    std::vector<TCampo> wCampos;
    const int wN = PX_get_num_fields(wPx.Doc);
    // pxlib and the checked header must agree, because the record buffer and the field offsets
    // rest on these sizes. A difference would lead to reading outside the record.
    if (wN != static_cast<int>(wCabecalho.Campos.size()) || PX_get_recordsize(wPx.Doc) != wCabecalho.TamanhoRegistro)
        throw Exception("A tabela Paradox \"" + prArqDB + "\" não foi lida: o seu cabeçalho não foi entendido.");
    for (int i = 0; i < wN; ++i) {
        pxfield_t* f = PX_get_field(wPx.Doc, i);
        const TCampoCabecalhoParadox& wVerificado = wCabecalho.Campos[static_cast<size_t>(i)];
        if (static_cast<unsigned char>(f->px_ftype) != wVerificado.Tipo || f->px_flen != wVerificado.Tamanho)
            throw Exception("A tabela Paradox \"" + prArqDB + "\" não foi lida: o campo \"" + wVerificado.Nome +
                            "\" não foi entendido.");
        TCampo c;
        c.Nome = IdentificadorSQL(f->px_fname ? f->px_fname : "");
        c.Tipo = static_cast<unsigned char>(f->px_ftype);
        // This is the size inside the record, and the record loops add it up to find the next
        // field.
        c.Tamanho = f->px_flen;
        c.Decimais = f->px_fdc;
        c.TipoSQL = TipoDoCampo(c);
        wCampos.push_back(c);
    }
    if (AoProgredir) AoProgredir(wNome, 0, PX_get_num_records(wPx.Doc));

    // A complete copy is filled again only for a company the run imports, and not from an
    // empty file.
    if (TabelaExiste(wNome)) {
        bool wCompleta = true;
        for (const TCampo& c : wCampos) {
            bool wExiste = false;
            ComprimentoColuna(wNome, c.Nome, wExiste);
            if (!wExiste) wCompleta = false;
        }
        if (wCompleta) {
            const int wEmpresa = CodigosImportacao::CodEmpArquivo(prArqDB);
            // The callback is asked only when resources are not in use and the file name carries a
            // company number. Without a callback every company counts as wanted.
            const bool wMigra = UsarRecursos || wEmpresa == 0 || !EmpresaMigra || EmpresaMigra(wEmpresa);
            // The file gets no entry in FListaConvertidos here, so another call for it goes
            // through the checks again.
            if (!wMigra || wCabecalho.Registros <= 0) return;
        }
    }

    ExigeEstruturaMinima(prArqDB, wN);

    PreparaDestino(wNome, wCampos, wValores, TabelaTemporaria);

    // False means the server did not take the external file, and the same records are then
    // inserted one by one below.
    if (prModoCSV && CopiaPorArquivoExterno(wPx.Doc, wMemo, wCampos, wValores, wParamsCondicao, wNome, prArqDB)) {
        RegistraTabela(wNome + "CSV");
        FListaConvertidos[prArqDB] = PX_get_num_records(wPx.Doc);
        return;
    }

    // The columns are named, so a target with further columns, such as xxSEQ from an external
    // copy, still accepts the rows.
    std::string wInsert = "insert into " + wNome + " (";
    std::string wMarcas;
    for (size_t i = 0; i < wCampos.size(); ++i) {
        wInsert += (i ? ", " : "") + wCampos[i].Nome;
        wMarcas += i ? ", ?" : "?";
    }
    for (const TValorPumpDB& v : wValores) {
        wInsert += ", " + v.Campo;
        wMarcas += ", ?";
    }
    wInsert += ") values (" + wMarcas + ")";

    const bool wVincula = VinculaVerba && TabelaDeVerbas(wNome);
    const int wRegistros = PX_get_num_records(wPx.Doc);
    std::vector<char> wDados(static_cast<size_t>(std::max(PX_get_recordsize(wPx.Doc), 1)));
    int wLidos = 0;
    // Each batch of up to 500 records is a unit of work of its own: 1200 records make batches of
    // 500, 500 and 200. Batches already confirmed are not part of the unit that a later error
    // interrupts.
    while (wLidos < wRegistros) {
        TUnidadeTrabalho wUnidade;
        TSQLMGRPool q;
        for (size_t k = 0; k < cLote && wLidos < wRegistros; ++k, ++wLidos) {
            if (static_cast<size_t>(wLidos) % cRegistrosEntreParadas == 0) Interrupcao::Verificar();
            if (!PX_get_record(wPx.Doc, wLidos, wDados.data()))
                throw Exception("PumpDB: não foi possível ler o registro " + std::to_string(wLidos + 1) + " de " +
                                prArqDB);
            std::vector<Variant> wParams;
            int wDeslocamento = 0;
            for (const TCampo& c : wCampos) {
                wParams.push_back(ValorDoCampo(wPx.Doc, c, wDados.data() + wDeslocamento, wMemo));
                wDeslocamento += c.Tamanho;
            }
            // Offers the codes while the records pass by, for fields whose name starts with
            // BDVERBA. OfereceVerba ignores the repeats.
            if (wVincula)
                for (size_t i = 0; i < wCampos.size(); ++i)
                    if (Maiusculas(wCampos[i].Nome).rfind("BDVERBA", 0) == 0 && !wParams[i].IsNull())
                        OfereceVerba(wParams[i].AsString());
            // The fixed values follow the fields, in the same order as their columns in wInsert.
            for (size_t i = 0; i < wValores.size(); ++i) wParams.push_back(wParamsCondicao[i]);
            try {
                q->CommandTextParams(wInsert, wParams, eaExecute);
            } catch (const Exception& e) {
                throw Exception("Erro em PumpDB (" + prArqDB + ", registro " + std::to_string(wLidos + 1) +
                                "): " + e.Message());
            }
            if (AoProgredir) AoProgredir(wNome, wLidos + 1, wRegistros);
        }
        wUnidade.Confirmar();
    }
    // Noted only after the last batch, so an exception on the way leaves the list as it was.
    FListaConvertidos[prArqDB] = wRegistros;
}

// A Firebird temporary table loses its rows at commit unless told to preserve them, and the copy
// is confirmed in several batches.
std::string TPumpDB::CriacaoTabela(const std::string& prNome, const std::string& prColunas, bool prTemporaria) {
    return std::string("create ") + (prTemporaria ? "global temporary " : "") + "table " + prNome + " (" + prColunas +
           ")" + (prTemporaria ? " on commit preserve rows" : "");
}

std::vector<std::string> TPumpDB::LinhasDeFonte(const std::string& prArquivo) {
    std::string wTexto = LerArquivoTexto(prArquivo);
    // The byte order mark is removed first; otherwise it would become part of the first field.
    if (wTexto.rfind("\xEF\xBB\xBF", 0) == 0) wTexto.erase(0, 3);
    // A file that is not UTF-8 is in the code page of the systems that write these files.
    if (!fUtf8Valido(wTexto)) wTexto = fAnsiParaUtf8(wTexto);
    std::vector<std::string> wLinhas;
    std::string l;
    for (const char c : wTexto) {
        if (c == '\n') {
            // Blank lines in the middle are kept as empty strings. A final line break adds no
            // line: "a\nb\n" and "a\nb" both give two.
            wLinhas.push_back(l);
            l.clear();
        } else if (c != '\r') {
            l += c;
        }
    }
    if (!l.empty()) wLinhas.push_back(l);
    return wLinhas;
}

// 10 characters give varchar(255), 300 give varchar(300) and 9000 give a text blob.
std::string TPumpDB::TipoColunaTexto(size_t prCaracteres) {
    const size_t n = std::max<size_t>(prCaracteres, 255);
    return n > cMaxVarchar ? std::string("blob sub_type text") : "varchar(" + std::to_string(n) + ")";
}

// Counts the bytes that do not continue a character: "ação" has 6 bytes and 4 characters. Column
// widths are in characters, so the byte length would overstate them.
size_t TPumpDB::ContaCaracteres(const std::string& prTextoUtf8) {
    size_t n = 0;
    for (const char c : prTextoUtf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// prLarguras[k] belongs to column COLk, named in upper case as the catalogue keeps it. A column
// already wide enough is left alone.
void TPumpDB::AlargaColunasTexto(const std::string& prTabela, const std::vector<size_t>& prLarguras) {
    TSQLMGRPool q;
    for (size_t k = 0; k < prLarguras.size(); ++k) {
        bool wExiste = false;
        const std::string wColuna = "COL" + std::to_string(k);
        const int wLen = ComprimentoColuna(prTabela, wColuna, wExiste);
        if (wExiste && wLen > 0 && static_cast<size_t>(wLen) < prLarguras[k] && prLarguras[k] <= cMaxVarchar)
            q->CommandText(
                "alter table " + prTabela + " alter column " + wColuna + " type " + TipoColunaTexto(prLarguras[k]),
                eaExecute);
    }
}

void TPumpDB::PumpCSV(const std::string& prArqCSV, const std::string& prSeparador) {
    // An empty separator would match at every position in Divide, which would then never advance.
    if (prSeparador.empty()) throw Exception("PumpCSV: informe o separador dos campos.");
    const std::string wNome = IdentificadorSQL(NomeSemExtensao(prArqCSV));
    ExigeCopiaDeFonte(wNome);
    const std::vector<std::string> wLinhas = LinhasDeFonte(prArqCSV);
    if (!FListaDrop.count(Maiusculas(wNome))) {
        FListaDrop.insert(Maiusculas(wNome));
        if (TabelaExiste(wNome)) {
            TSQLMGRPool q;
            // Dropped and not just emptied, because the columns follow from the file: a new file
            // may have another number of them.
            q->CommandText("drop table " + wNome, eaExecute);
        }
    }
    if (wLinhas.empty()) return;
    // The first line sets the number of columns, and the insert loop holds the other lines to it.
    const size_t wColunas = Divide(wLinhas.front(), prSeparador).size();
    // Each column as wide as its longest field (in characters), 255 at least: no field is cut.
    std::vector<size_t> wLargura(wColunas, 255);
    for (const std::string& l : wLinhas) {
        const std::vector<std::string> c = Divide(l, prSeparador);
        // Lines may have more or fewer fields than the first at this point; the bounds keep the
        // width pass inside wLargura, and the mismatch is reported when the line is inserted.
        for (size_t k = 0; k < c.size() && k < wColunas; ++k)
            wLargura[k] = std::max(wLargura[k], ContaCaracteres(c[k]));
    }
    auto Tipo = [&](size_t k) { return TipoColunaTexto(wLargura[k]); };
    TSQLMGRPool q;
    if (!TabelaExiste(wNome)) {
        std::string wDefinicoes;
        for (size_t k = 0; k < wColunas; ++k)
            wDefinicoes += (k ? ", " : "") + std::string("Col") + std::to_string(k) + " " + Tipo(k);
        q->CommandText(CriacaoTabela(wNome, wDefinicoes, TabelaTemporaria), eaExecute);
        TEsquemaBanco::IncluirNoDiario(wNome);
        MarcaCopia(wNome);
    } else {
        AlargaColunasTexto(wNome, wLargura);
    }
    RegistraTabela(wNome);
    std::string wMarcas;
    for (size_t i = 0; i < wColunas; ++i) wMarcas += i ? ", ?" : "?";
    // No column names are given, so the values go by position: the table must have exactly Col0 to
    // the last column, in this order.
    const std::string wInsert = "insert into " + wNome + " values (" + wMarcas + ")";
    size_t i = 0;
    while (i < wLinhas.size()) {
        TUnidadeTrabalho wUnidade;
        // Batches of up to 5000 lines. A line with a wrong number of fields ends the copy before
        // its batch is confirmed, while the earlier batches have been.
        for (size_t k = 0; k < 5000 && i < wLinhas.size(); ++k, ++i) {
            if (i % cRegistrosEntreParadas == 0) Interrupcao::Verificar();
            const std::vector<std::string> wCampos = Divide(wLinhas[i], prSeparador);
            if (wCampos.size() != wColunas)
                throw Exception("PumpCSV: a linha " + std::to_string(i + 1) + " de " + prArqCSV + " tem " +
                                std::to_string(wCampos.size()) + " campos e a primeira tem " +
                                std::to_string(wColunas) + "; nada deste lote foi gravado.");
            std::vector<Variant> p;
            for (const std::string& c : wCampos) p.push_back(Variant(c));
            q->CommandTextParams(wInsert, p, eaExecute);
        }
        wUnidade.Confirmar();
    }
}
