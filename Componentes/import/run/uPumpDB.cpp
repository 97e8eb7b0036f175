// Paradox tables (pxlib) and delimited files into tables of the host database.
#include "uPumpDB.h"

// pxlib declares its functions without C linkage.
extern "C" {
#include <paradox.h>
}

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "VCL/Currency.h"
#include "VCL/SysUtils.h"

namespace {

const char* const cMarcaCopia = "Cópia de fonte da importação";
const size_t cLote = 500;

std::string Maiusculas(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string NomeSemExtensao(const std::string& prArquivo) {
    std::string w = ExtractFileName(prArquivo);
    const size_t p = w.rfind('.');
    return p == std::string::npos ? w : w.substr(0, p);
}

bool TabelaExiste(const std::string& prNome) {
    return TSQLMGRPool::ExisteLinha("select 1 as X from rdb$relations where rdb$relation_name = ?",
                                    {Variant(Maiusculas(prNome))});
}

// A table this pumping made (marked in the catalogue); a product table of the same name is refused.
void ExigeCopiaDeFonte(const std::string& prNome) {
    if (!TabelaExiste(prNome)) return;
    TSQLMGRPool q;
    q->CommandTextParams("select rdb$description as D from rdb$relations where rdb$relation_name = ?",
                         {Variant(Maiusculas(prNome))}, eaNone);
    if (q->FN("D").AsString() != cMarcaCopia)
        throw Exception("A fonte \"" + prNome + "\" tem o nome de uma tabela do sistema e não foi copiada. Renomeie "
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
    std::string TipoSQL;
};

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
    ~TDocParadox() {
        if (Doc) {
            PX_close(Doc);
            PX_delete(Doc);
        }
    }
};

void ErroParadox(pxdoc_t*, int, const char*, void*) {}

std::string Recorta(std::string s) {
    std::string w;
    for (const char c : s)
        if (c != '\r' && c != '\n') w += c;
    return Trim(w);
}

// The value of one field of the record as the column receives it (NaN as 0, a money value of 16
// or more digits before the point as its decimals only, a date of zero or below as null).
Variant ValorDoCampo(pxdoc_t* prDoc, const TCampo& c, char* prDados) {
    switch (c.Tipo) {
        case pxfAlpha: {
            char* v = nullptr;
            if (PX_get_data_alpha(prDoc, prDados, c.Tamanho, &v) <= 0 || !v) return Variant();
            std::string s(v);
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
            if (std::fabs(v) >= 1e15) v = std::fmod(v, 1.0);
            return Variant(Currency::FromDouble(v));
        }
        case pxfBCD: {
            char* v = nullptr;
            if (PX_get_data_bcd(prDoc, reinterpret_cast<unsigned char*>(prDados), c.Tamanho, &v) <= 0 || !v)
                return Variant();
            std::string s(v);
            prDoc->free(prDoc, v);
            try {
                return Variant(Currency::FromString(s));
            } catch (const Exception&) {
                return Variant(Currency());
            }
        }
        case pxfDate: {
            long v = 0;
            if (PX_get_data_long(prDoc, prDados, c.Tamanho, &v) <= 0 || v <= 0) return Variant();
            int a = 0, m = 0, d = 0;
            PX_SdnToGregorian(v + 1721425, &a, &m, &d);
            TDateTime w = 0;
            return TryEncodeDate(a, m, d, w) ? Variant::FromDate(w) : Variant();
        }
        case pxfTimestamp: {
            double v = 0;
            if (PX_get_data_double(prDoc, prDados, c.Tamanho, &v) <= 0 || !(v > 0)) return Variant();
            int a = 0, m = 0, d = 0;
            PX_SdnToGregorian(static_cast<long>(v / 86400000.0) + 1721425, &a, &m, &d);
            TDateTime w = 0;
            return TryEncodeDate(a, m, d, w) ? Variant::FromDate(w) : Variant();
        }
        case pxfMemoBLOb:
        case pxfFmtMemoBLOb: {
            char* v = nullptr;
            int wMod = 0, wTam = 0;
            if (PX_get_data_blob(prDoc, prDados, c.Tamanho, &wMod, &wTam, &v) <= 0 || !v) return Variant();
            std::string s(v, static_cast<size_t>(wTam));
            prDoc->free(prDoc, v);
            s = Recorta(s);
            if (s.size() > 4000) s.resize(4000);
            return Variant(s);
        }
        default:
            return Variant();
    }
}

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
            i += prSeparador.size() - 1;
        } else {
            wAtual += c;
        }
    }
    w.push_back(wAtual);
    return w;
}

}  // namespace

int ContagemRegistrosParadox(const std::string& prArquivo) {
    std::ifstream f(prArquivo, std::ios::binary);
    if (!f) throw Exception("Não foi possível abrir " + prArquivo + ".");
    unsigned char b[10] = {};
    f.read(reinterpret_cast<char*>(b), 10);
    if (f.gcount() < 10)
        throw Exception("O arquivo " + prArquivo + " é curto demais para ser uma tabela Paradox e não foi lido.");
    return static_cast<int>(b[6] | (b[7] << 8) | (b[8] << 16) | (static_cast<unsigned>(b[9]) << 24));
}

int TPumpDB::Convertidos(const std::string& prArquivo) const {
    const auto it = FListaConvertidos.find(prArquivo);
    return it == FListaConvertidos.end() ? -1 : it->second;
}

void TPumpDB::RegistraTabela(const std::string& prNome) {
    for (const std::string& t : FImportTablesList)
        if (SameText(t, prNome)) return;
    FImportTablesList.push_back(prNome);
}

void TPumpDB::PumpDB(const std::string& prArqDB, const std::string& prNomeFDB, bool /*prModoCSV*/) {
    const std::vector<TValorPumpDB> wValores = FValores;
    FValores.clear();
    const std::string wNome = IdentificadorSQL(prNomeFDB.empty() ? NomeSemExtensao(prArqDB) : prNomeFDB);
    for (const TValorPumpDB& v : wValores) {
        IdentificadorSQL(v.Campo);
        if (Maiusculas(v.Tipo) != "INTEGER") throw Exception("Erro em PumpDB#3502. Faltou tratar tipo de dados");
    }
    ExigeCopiaDeFonte(wNome);
    ContagemRegistrosParadox(prArqDB);
    RegistraTabela(wNome);

    // The same file again in this run.
    std::string wCondicao;
    std::vector<Variant> wParamsCondicao;
    for (const TValorPumpDB& v : wValores) {
        wCondicao += (wCondicao.empty() ? " where " : " and ") + v.Campo + " = ?";
        wParamsCondicao.push_back(Variant(StrToIntDef(Trim(v.Valor), 0)));
    }
    const int wAnterior = Convertidos(prArqDB);
    if (wAnterior >= 0 && TabelaExiste(wNome)) {
        if (wValores.empty()) return;
        TSQLMGRPool q;
        q->CommandTextParams("select count(*) as N from " + wNome + wCondicao, wParamsCondicao, eaNone);
        if (q->FN("N").AsInteger() == wAnterior) return;
        q->CommandTextParams("delete from " + wNome + wCondicao, wParamsCondicao, eaExecute);
    }

    // The first pumping of the name in the script empties it.
    if (!FListaDrop.count(Maiusculas(wNome)) || Maiusculas(wNome) == "TCARTAOPONTO") {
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
    PX_set_targetencoding(wPx.Doc, "UTF-8");
    const std::string wMemo = prArqDB.substr(0, prArqDB.size() >= 3 ? prArqDB.size() - 3 : 0) + ".MB";
    const std::string wMemoMin = prArqDB.substr(0, prArqDB.size() >= 3 ? prArqDB.size() - 3 : 0) + ".mb";
    if (FileExists(wMemo))
        PX_set_blob_file(wPx.Doc, wMemo.c_str());
    else if (FileExists(wMemoMin))
        PX_set_blob_file(wPx.Doc, wMemoMin.c_str());

    std::vector<TCampo> wCampos;
    const int wN = PX_get_num_fields(wPx.Doc);
    for (int i = 0; i < wN; ++i) {
        pxfield_t* f = PX_get_field(wPx.Doc, i);
        TCampo c;
        c.Nome = IdentificadorSQL(f->px_fname ? f->px_fname : "");
        c.Tipo = static_cast<unsigned char>(f->px_ftype);
        c.Tamanho = f->px_flen;
        c.TipoSQL = TipoDoCampo(c);
        wCampos.push_back(c);
    }

    // Minimum structure of the older accounting product's files.
    const std::string wArq = Maiusculas(NomeSemExtensao(prArqDB));
    if (wArq.size() == 11) {
        int wMinimo = 0;
        if (wArq.rfind("TPLANTCA", 0) == 0)
            wMinimo = 3;
        else if (wArq.rfind("TFIR", 0) == 0)
            wMinimo = 16;
        else if (wArq.rfind("TPLA", 0) == 0)
            wMinimo = 83;
        else if (wArq.rfind("TLAN", 0) == 0)
            wMinimo = 23;
        if (wN < wMinimo)
            throw Exception("O arquivo \"" + prArqDB +
                            "\" está com sua estrutura diferente. É necessário acessar o cadastro desta empresa para "
                            "modificar a estrutura deste arquivo e ficar tudo correto.");
    }

    // The target: created, or completed with the missing columns and widened.
    {
        TSQLMGRPool q;
        if (!TabelaExiste(wNome)) {
            std::string wDDL = "create table " + wNome + " (";
            for (size_t i = 0; i < wCampos.size(); ++i) wDDL += (i ? ", " : "") + wCampos[i].Nome + " " + wCampos[i].TipoSQL;
            for (const TValorPumpDB& v : wValores) wDDL += ", " + v.Campo + " integer";
            q->CommandText(wDDL + ")", eaExecute);
            MarcaCopia(wNome);
        } else {
            for (const TCampo& c : wCampos) {
                bool wExiste = false;
                const int wLen = ComprimentoColuna(wNome, c.Nome, wExiste);
                if (!wExiste)
                    q->CommandText("alter table " + wNome + " add " + Maiusculas(c.Nome) + " " + c.TipoSQL, eaExecute);
                else if (EhTexto(c.Tipo) && wLen < (c.Tipo == pxfAlpha ? c.Tamanho : 4000))
                    q->CommandText("alter table " + wNome + " alter column " + Maiusculas(c.Nome) + " type " + c.TipoSQL,
                                   eaExecute);
                else if (c.Tipo == pxfLogical && wLen > 0 && wLen <= 4)
                    q->CommandText("alter table " + wNome + " alter column " + Maiusculas(c.Nome) + " type varchar(5)",
                                   eaExecute);
            }
            for (const TValorPumpDB& v : wValores) {
                bool wExiste = false;
                ComprimentoColuna(wNome, v.Campo, wExiste);
                if (!wExiste) q->CommandText("alter table " + wNome + " add " + Maiusculas(v.Campo) + " integer", eaExecute);
            }
        }
    }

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

    const int wRegistros = PX_get_num_records(wPx.Doc);
    std::vector<char> wDados(static_cast<size_t>(std::max(PX_get_recordsize(wPx.Doc), 1)));
    int wLidos = 0;
    while (wLidos < wRegistros) {
        TUnidadeTrabalho wUnidade;
        TSQLMGRPool q;
        for (size_t k = 0; k < cLote && wLidos < wRegistros; ++k, ++wLidos) {
            if (!PX_get_record(wPx.Doc, wLidos, wDados.data()))
                throw Exception("PumpDB: não foi possível ler o registro " + std::to_string(wLidos + 1) + " de " + prArqDB);
            std::vector<Variant> wParams;
            int wDeslocamento = 0;
            for (const TCampo& c : wCampos) {
                wParams.push_back(ValorDoCampo(wPx.Doc, c, wDados.data() + wDeslocamento));
                wDeslocamento += c.Tamanho;
            }
            for (size_t i = 0; i < wValores.size(); ++i) wParams.push_back(wParamsCondicao[i]);
            try {
                q->CommandTextParams(wInsert, wParams, eaExecute);
            } catch (const Exception& e) {
                throw Exception("Erro em PumpDB (" + prArqDB + ", registro " + std::to_string(wLidos + 1) +
                                "): " + e.Message());
            }
        }
        wUnidade.Confirmar();
    }
    FListaConvertidos[prArqDB] = wRegistros;
}

void TPumpDB::PumpCSV(const std::string& prArqCSV, const std::string& prSeparador) {
    if (prSeparador.empty()) throw Exception("PumpCSV: informe o separador dos campos.");
    const std::string wNome = IdentificadorSQL(NomeSemExtensao(prArqCSV));
    ExigeCopiaDeFonte(wNome);
    std::vector<std::string> wLinhas;
    {
        const std::string wTexto = LerArquivoTexto(prArqCSV);
        std::string l;
        for (const char c : wTexto) {
            if (c == '\n') {
                wLinhas.push_back(l);
                l.clear();
            } else if (c != '\r') {
                l += c;
            }
        }
        if (!l.empty()) wLinhas.push_back(l);
    }
    if (!FListaDrop.count(Maiusculas(wNome))) {
        FListaDrop.insert(Maiusculas(wNome));
        if (TabelaExiste(wNome)) {
            TSQLMGRPool q;
            q->CommandText("drop table " + wNome, eaExecute);
        }
    }
    if (wLinhas.empty()) return;
    const size_t wColunas = Divide(wLinhas.front(), prSeparador).size();
    if (!TabelaExiste(wNome)) {
        std::string wDDL = "create table " + wNome + " (";
        for (size_t i = 0; i < wColunas; ++i) wDDL += (i ? ", " : "") + std::string("Col") + std::to_string(i) + " varchar(255)";
        TSQLMGRPool q;
        q->CommandText(wDDL + ")", eaExecute);
        MarcaCopia(wNome);
    }
    RegistraTabela(wNome);
    std::string wMarcas;
    for (size_t i = 0; i < wColunas; ++i) wMarcas += i ? ", ?" : "?";
    const std::string wInsert = "insert into " + wNome + " values (" + wMarcas + ")";
    size_t i = 0;
    while (i < wLinhas.size()) {
        TUnidadeTrabalho wUnidade;
        TSQLMGRPool q;
        for (size_t k = 0; k < 5000 && i < wLinhas.size(); ++k, ++i) {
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
