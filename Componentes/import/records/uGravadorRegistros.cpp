// The record writer of the import, table mode.
#include "uGravadorRegistros.h"

#include <cctype>
#include <map>
#include <set>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uInterrupcao.h"
#include "QDRPackagesComponents/uPontoFalha.h"
#include "VCL/SysUtils.h"

namespace {

// The first prMax characters of a UTF-8 text.
std::string CortaUTF8(const std::string& prTexto, int prMax) {
    int wChars = 0;
    for (size_t i = 0; i < prTexto.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character, so a character is counted at its first
        // byte. The cut falls where character prMax + 1 begins and cannot split one: "São" with
        // prMax 2 gives "Sã", which is three bytes.
        if ((static_cast<unsigned char>(prTexto[i]) & 0xC0) != 0x80) {
            if (wChars == prMax) return prTexto.substr(0, i);
            ++wChars;
        }
    }
    return prTexto;
}

// The payroll's pay-item tables carry no key of their own: an item appears once per
// calculation, so the import matches on these columns.
const std::map<std::string, const char*> cChavesImportacao = {
    {"KRHF_EMP_TVERBAFN", "BDCODEMP,BDCODCOL,BDREFFN,BDCODVER"},
    {"KRHF_EMP_TVERBATOMADOR", "BDCODEMP,BDCODCOL,BDORDEM,BDREFTOMADOR,BDCODVER"},
    {"KRHF_EMP_TVERBA13", "BDCODEMP,BDCODCOL,BDREF13,BDCODVER"},
    {"KRHF_EMP_TVERBAA13", "BDCODEMP,BDCODCOL,BDREFA13,BDCODVER"},
    {"KRHF_EMP_TVERBAC13", "BDCODEMP,BDCODCOL,BDREFC13,BDCODVER"},
    {"KRHF_EMP_TVERBAAD", "BDCODEMP,BDCODCOL,BDDATAAD,BDCODVER"},
    {"KRHF_EMP_TVERBAFA", "BDCODEMP,BDCODCOL,BDDATAFA,BDCODVER"},
    {"KRHF_EMP_TVERBAFC", "BDCODEMP,BDCODCOL,BDREFFN,BDREFFC,BDCODVER"},
    {"KRHF_EMP_TVERBAFCTOMADOR", "BDCODEMP,BDCODCOL,BDORDEM,BDREFTOMADOR,BDREFFC,BDCODVER"},
    {"KRHF_EMP_TVERBARFE", "BDCODEMP,BDCODCOL,BDINIPERAQUISFE,BDCODFE,BDCODVER"},
    {"KRHF_EMP_TVERBAFE", "BDCODEMP,BDCODCOL,BDINIPERAQUISFE,BDCODFE,BDCODVER"},
    {"KRHF_EMP_TVERBAINT", "BDCODEMP,BDCODCOL,BDREFFN,BDCODCONTTI,BDCODVER"},
    {"KRHF_EMP_TVERBATOMINT", "BDCODEMP,BDCODCOL,BDORDEM,BDREFTOMADOR,BDCODCONTTI,BDCODVER"},
    {"KRHF_EMP_TVERBAFCINT", "BDCODEMP,BDCODCOL,BDREFFN,BDREFFC,BDCODCONTTI,BDCODVER"},
    {"KRHF_EMP_TVERBAFCTOMINT", "BDCODEMP,BDCODCOL,BDORDEM,BDREFTOMADOR,BDREFFC,BDCODCONTTI,BDCODVER"},
};

// An empty text is not a number here, so callers that accept a blank test for it separately. A
// sign, a blank or a separator also gives false.
bool SohDigitos(const std::string& prTexto) {
    if (prTexto.empty()) return false;
    for (char c : prTexto)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Ends the conversion by raising, so the Literal functions need no return value after calling it.
[[noreturn]] void ValorInvalido(const std::string& prNome, const std::string& prVal, const std::string& prTipo) {
    throw Exception("Erro em pMove: o valor '" + prVal + "' do campo " + prNome + " não é " + prTipo +
                    ". Corrija o dado de origem ou o script.");
}

// "YYYYMMDD", "dd/mm/yyyy" or "yyyy-mm-dd" as a quoted date literal.
std::string LiteralData(const std::string& prNome, const std::string& prVal) {
    // The zeros stay when no format matches, and TryEncodeDate then refuses them. That one test
    // covers both an unknown format and an impossible day such as 31/02/2020.
    int a = 0, m = 0, d = 0;
    const std::string w = Trim(prVal);
    if (w.size() == 8 && SohDigitos(w)) {
        // std::stoi cannot fail here, since the eight characters were just checked to be digits.
        // The other two formats were checked only at their separators, so they use StrToIntDef,
        // whose 0 leads to the refusal below.
        a = std::stoi(w.substr(0, 4)), m = std::stoi(w.substr(4, 2)), d = std::stoi(w.substr(6, 2));
    } else if (w.size() >= 10 && w[2] == '/' && w[5] == '/') {
        d = StrToIntDef(w.substr(0, 2), 0), m = StrToIntDef(w.substr(3, 2), 0), a = StrToIntDef(w.substr(6, 4), 0);
    } else if (w.size() >= 10 && w[4] == '-' && w[7] == '-') {
        // Ten characters or more are accepted, so a time after the date is dropped: "2020-05-31
        // 10:00:00" gives 31 May 2020.
        a = StrToIntDef(w.substr(0, 4), 0), m = StrToIntDef(w.substr(5, 2), 0), d = StrToIntDef(w.substr(8, 2), 0);
    }
    TDateTime wData;
    if (!TryEncodeDate(a, m, d, wData)) ValorInvalido(prNome, prVal, "uma data");
    return DataSQL(wData);
}

std::string LiteralHora(const std::string& prNome, const std::string& prVal) {
    const std::string w = Trim(prVal);
    // Hour and minute start at -1 so that a text without them fails the range test, while seconds
    // start at 0 because they may be missing: "08:30" gives '08:30:00'. A one-digit hour such as
    // "8:30" is refused, since the colon must be the third character.
    int h = -1, mi = -1, s = 0;
    if (w.size() >= 5 && w[2] == ':') {
        h = StrToIntDef(w.substr(0, 2), -1), mi = StrToIntDef(w.substr(3, 2), -1);
        if (w.size() >= 8 && w[5] == ':') s = StrToIntDef(w.substr(6, 2), -1);
    }
    if (h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) ValorInvalido(prNome, prVal, "uma hora");
    char wBuf[16];
    // The range test above keeps each part to two digits, so the result has ten characters with
    // its quotes and fits the buffer.
    std::snprintf(wBuf, sizeof wBuf, "'%02d:%02d:%02d'", h, mi, s);
    return wBuf;
}

// A decimal number: a comma or a point as the separator, digits otherwise.
std::string LiteralNumero(const std::string& prNome, const std::string& prVal) {
    std::string w = Trim(prVal);
    // Both separators become a point and the loop below accepts one point, so "1234,5" becomes
    // "1234.5" while "1.234,56", with its thousands separator, is refused.
    for (char& c : w)
        if (c == ',') c = '.';
    size_t i = (!w.empty() && (w[0] == '-' || w[0] == '+')) ? 1 : 0;
    bool wDigito = false, wPonto = false;
    for (; i < w.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(w[i])))
            wDigito = true;
        else if (w[i] == '.' && !wPonto)
            wPonto = true;
        else
            ValorInvalido(prNome, prVal, "um número");
    }
    // Catches what the loop lets through without a digit: a lone sign, a lone separator or an
    // empty text.
    if (!wDigito) ValorInvalido(prNome, prVal, "um número");
    return w;
}

// The value a pending column's literal stands for, bound as a parameter: null, a quoted text
// unquoted, any other literal (a number, TRUE/FALSE) as its text for the engine to convert.
Variant ParametroDoLiteral(const std::string& prLiteral) {
    // The bare word stands for null. A text column holding that same word arrives as 'null' with
    // its quotes and goes on to the next test.
    if (prLiteral == "null") return Variant::Null();
    if (prLiteral.size() >= 2 && prLiteral.front() == '\'' && prLiteral.back() == '\'') {
        std::string w;
        for (size_t i = 1; i + 1 < prLiteral.size(); ++i) {
            w += prLiteral[i];
            // A doubled quote inside the text stands for one, so the second is skipped: 'D''Ávila'
            // becomes D'Ávila. This undoes the quoting pMove applies to text.
            if (prLiteral[i] == '\'' && prLiteral[i + 1] == '\'') ++i;
        }
        return Variant(w);
    }
    return Variant(prLiteral);
}

// True for blanks and for texts made of zeros and separators, such as "0,00" or "00000000". pMove
// uses it for the columns that are not text, to decide whether a value may become null.
bool EhVazioOuZero(const std::string& prVal) {
    const std::string w = Trim(prVal);
    if (w.empty()) return true;
    for (char c : w)
        if (c != '0' && c != '.' && c != ',') return false;
    return true;
}

}  // namespace

// Packs what pMove needs to know of a column into "letter|not null|length", the length for text
// columns alone. A type 37 column, not null, of 60 characters gives "V|1|60"; a type 8 column that
// accepts null gives "I|0".
std::string TGravadorRegistros::CodigoTipoColuna(int prTipoCampo, bool prNotNull, int prTamanho) {
    std::string wLetra;
    switch (prTipoCampo) {
        case 7:
        case 8:
            wLetra = "I";
            break;
        case 12:
        case 35:
            wLetra = "D";
            break;
        case 13:
            wLetra = "T";
            break;
        case 14:
        case 37:
        case 261:
            wLetra = "V";
            break;
        case 16:
            wLetra = "N";
            break;
        case 23:
            wLetra = "B";
            break;
        default:
            // One column of another type is enough for SetTabela to raise for the whole table,
            // even if the script does not fill that column.
            throw Exception("Erro em pSetTabelaQDR. RDB$FIELD_TYPE não especificado");
    }
    std::string w = wLetra + "|" + (prNotNull ? "1" : "0");
    // A text column whose length is unknown or zero gets 1024 characters, the limit at which pMove
    // then cuts its values.
    if (wLetra == "V") w += "|" + IntToStr(prTamanho > 0 ? prTamanho : 1024);
    return w;
}

// Must run before pMove, which looks up each column in the list loaded here. The name is kept in
// upper case and without blanks, the form in which the catalogue queries and the key table compare
// it. Pending values are left as they are.
void TGravadorRegistros::SetTabela(const std::string& prTabela) {
    FTabela = UpperCase(Trim(prTabela));
    wSLpMoveTypes.Clear();
    TSQLMGRPool q;
    q->CommandTextParams(
        "select Trim(A.RDB$FIELD_NAME) as BDNAME, B.RDB$FIELD_TYPE as BDTYPE, A.RDB$NULL_FLAG as BDNULLFLAG, "
        "B.RDB$CHARACTER_LENGTH as BDCHARLEN from RDB$RELATION_FIELDS A left join RDB$FIELDS B on "
        "A.RDB$FIELD_SOURCE = B.RDB$FIELD_NAME where Upper(Trim(A.RDB$RELATION_NAME)) = ? order by "
        "A.RDB$FIELD_POSITION",
        {FTabela}, eaNone);
    if (q->IsEmpty()) {
        const std::string wNome = FTabela;
        // With the name cleared, pGrava queues nothing until an existing table is set. The copy in
        // wNome is there for the message.
        FTabela.clear();
        throw Exception("Erro em pSetTabelaQDR: Não existe a tabela no banco chamada " + QuotedStr(wNome));
    }
    for (; !q->Eof(); q->Next())
        wSLpMoveTypes.SetValues(UpperCase(q->FN("BDNAME").AsString()),
                                CodigoTipoColuna(q->FN("BDTYPE").AsInteger(), q->FN("BDNULLFLAG").AsInteger() == 1,
                                                 q->FN("BDCHARLEN").AsInteger()));
}

void TGravadorRegistros::LimpaTabela() {
    FTabela.clear();
    wSLpMoveTypes.Clear();
    LimpaRegistro();
}

// Drops the pending record but keeps the table and its column types, so the next record of the
// same table can be filled at once. pGrava calls it on every exit.
void TGravadorRegistros::LimpaRegistro() {
    wSLpMoveValues.Clear();
    wListapMove.Clear();
    UltimaEdicao.clear();
}

// Turns what the source holds into the product's codes, chosen by the column's name. A column
// without a rule gets its value back untouched, blanks included; trimming for those is left to
// pMove.
std::string TGravadorRegistros::Normaliza(const std::string& prNome, const std::string& prValor, bool prNotNull) {
    static const std::set<std::string> cCidades = {"BDCODCID", "BDCODCIDNASC", "BDCODCIDNASCCONJ", "BDCODCIDCERTCIVIL",
                                                   "BDCODCIDNASCTER"};
    static const std::set<std::string> cUFs = {"BDCODUF", "BDCODUFRG", "BDUFCNH", "BDCODUFCNH", "BDCODUFCTPS"};
    static const std::set<std::string> cLogradouros = {"BDLOGRAGENTEEST", "BDLOGRINSTEST", "BDLOGRCOL", "BDLOGRTOM",
                                                       "BDLOGREMP"};
    const std::string w = Trim(prValor);
    if (cCidades.count(prNome)) {
        // An empty value stays empty unless the column needs a city.
        if (w.empty() && !prNotNull) return prValor;
        return FNormalizadores.fTrataCidade(w, prNotNull);
    }
    // Matches by prefix, so a column such as BDCODPAISNASC follows the same rule.
    if (prNome.rfind("BDCODPAIS", 0) == 0) return w.empty() ? prValor : IntToStr(FNormalizadores.fTrataPais(w));
    // A state given by its code is kept; an abbreviation becomes the code.
    if (cUFs.count(prNome)) return SohDigitos(w) || w.empty() ? prValor : FNormalizadores.fTrataUF(w);
    if (prNome == "BDCODTFUC" && PlanoFuncoes) {
        const int wPlano = PlanoFuncoes();
        // A negative plan, or no PlanoFuncoes callback, leaves the function code as it came from
        // the source.
        if (wPlano >= 0) return FNormalizadores.fTrataBDCODTFUC(w, wPlano);
    }
    if (cLogradouros.count(prNome)) {
        const std::string t = TNormalizadoresImportacao::fVerificaLogradouro(w).wLogradouro;
        // A value in which no street type is recognised, an empty one included, becomes "Rua".
        return t.empty() ? "Rua" : t;
    }
    return prValor;
}

// Converts one value to a literal according to the column's type and keeps it until pGrava. The
// order of the branches matters: the company pair comes before the integer rule, which would
// refuse its colon, and the null rule comes before the types, which would turn a blank into 0 or
// an empty text.
void TGravadorRegistros::pMove(const std::string& prNome, const std::string& prValOrigem, bool prNullSeVazio) {
    const std::string wNome = UpperCase(Trim(prNome));
    const int wIdx = wSLpMoveTypes.IndexOfName(wNome);
    if (wIdx < 0)
        throw Exception("Erro em pMove: Não existe o tipo de dado para o campo " + QuotedStr(wNome) +
                        ". Talvez este campo não exista na tabela: " + FTabela);
    TStringList wPartes;
    wPartes.SetDelimitedText(wSLpMoveTypes.ValueFromIndex(wIdx), '|');
    const std::string wTipo = wPartes.Count() > 0 ? wPartes[0] : "V";
    const bool wNotNull = wPartes.Count() > 1 && wPartes[1] == "1";
    const int wTam = wPartes.Count() > 2 ? StrToIntDef(wPartes[2], 1024) : 1024;
    // The name was checked first, so the rules of Normaliza run only for columns of the table.
    // Everything below tests the normalised value, not the one received.
    const std::string prVal = Normaliza(wNome, prValOrigem, wNotNull);
    std::string wLiteral;
    if (wNome == "BDCODEMP" && prVal.find(':') != std::string::npos) {
        // The origin company and branch, resolved before the write.
        TStringList wEmp;
        wEmp.SetDelimitedText(prVal, ':');
        if (wEmp.Count() != 2 || !SohDigitos(Trim(wEmp[0])) || !SohDigitos(Trim(wEmp[1])))
            ValorInvalido(wNome, prVal, "empresa:filial");
        // Stays pending as "12:1", which is not a value for the column; ResolveEmpresaPendente
        // replaces it with the destination company before the record is queued.
        wLiteral = Trim(wEmp[0]) + ":" + Trim(wEmp[1]);
    } else if (prNullSeVazio && (wTipo == "V" ? Trim(prVal).empty() : EhVazioOuZero(prVal)) && !wNotNull) {
        wLiteral = "null";
    } else if (wTipo == "I") {
        // Passing through a number drops leading zeros, so "007" is kept as 7. A minus sign is
        // accepted, a plus sign is not.
        const std::string w = Trim(prVal);
        if (w.empty())
            wLiteral = "0";
        else if (SohDigitos(w) || (w.size() > 1 && w[0] == '-' && SohDigitos(w.substr(1))))
            wLiteral = IntToStr(std::stoll(w));
        else
            ValorInvalido(wNome, prVal, "um número inteiro");
    } else if (wTipo == "N") {
        wLiteral = Trim(prVal).empty() ? "0" : LiteralNumero(wNome, prVal);
    } else if (wTipo == "D") {
        wLiteral = Trim(prVal).empty() ? "null" : LiteralData(wNome, prVal);
    } else if (wTipo == "T") {
        wLiteral = Trim(prVal).empty() ? "null" : LiteralHora(wNome, prVal);
    } else if (wTipo == "B") {
        const std::string w = UpperCase(Trim(prVal));
        // Any text outside this list, a blank included, counts as FALSE; no value is refused for a
        // logical column.
        wLiteral = (w == "TRUE" || w == "T" || w == "S" || w == "1") ? "TRUE" : "FALSE";
    } else {
        // The cut comes before the quoting, so the doubled quotes do not use up the column's
        // length. A longer text is shortened without an error.
        wLiteral = QuotedStr(CortaUTF8(prVal, wTam));
    }
    wSLpMoveValues.SetValues(wNome, wLiteral);
}

// Gives a default: it does nothing when the column is in wListapMove, unless prForce is set. pMove
// does not add to that list itself, so a default already stored can still be replaced by a later
// one.
void TGravadorRegistros::pPadrao(const std::string& prNome, const std::string& prVal, bool prNullSeVazio,
                                 bool prForce) {
    if (!prForce && wListapMove.IndexOf(UpperCase(Trim(prNome))) >= 0) return;
    pMove(prNome, prVal, prNullSeVazio);
}

// Reads the relation as it is now, without asking whether the destination exists. A row without a
// branch counts as branch 0. The codes are compared as text, so they are passed without leading
// zeros.
int TGravadorRegistros::DestinoRelacionado(int prEmpresa, int prFilial) {
    TSQLMGRPool q;
    q->CommandTextParams(
        "select first 1 R.BDDESTINO from TEMPIMP R where Trim(R.BDCODORI) = ? and Trim(coalesce(R.BDMATORI, '0')) = ?",
        {IntToStr(prEmpresa), IntToStr(prFilial)}, eaNone);
    return q->IsEmpty() ? 0 : q->FN("BDDESTINO").AsInteger();
}

// Gives 0 both when there is no relation and when the related company is not registered. A
// negative destination is returned as it is, which lets the caller tell it from a missing one.
int TGravadorRegistros::CodEmpTroca(int prEmpresa, int prFilial) {
    const int wDestino = DestinoRelacionado(prEmpresa, prFilial);
    if (wDestino <= 0) return wDestino;
    return TSQLMGRPool::ExisteLinha("select 1 from TEMPRESAS where BDCODEMP = ?", {wDestino}) ? wDestino : 0;
}

// Returns "" when the record may be written, otherwise the reason it is not. prMantido separates
// the two kinds of refusal: true means the record is already in the table and stays, which pGrava
// counts as ignored but does not report as refused.
std::string TGravadorRegistros::ResolveEmpresaPendente(bool& prMantido) {
    prMantido = false;
    const int wIdx = wSLpMoveValues.IndexOfName("BDCODEMP");
    if (wIdx >= 0) {
        const std::string wValor = wSLpMoveValues.ValueFromIndex(wIdx);
        const size_t p = wValor.find(':');
        if (p != std::string::npos) {
            const int wOrigem = StrToIntDef(wValor.substr(0, p), 0), wFilial = StrToIntDef(wValor.substr(p + 1), 0);
            int wDestino = CodEmpTroca(wOrigem, wFilial);
            // Creation is tried only for an exact 0. The relation is then read again, because the
            // callback reports success and not the code of the new company.
            if (wDestino == 0 && CriaEmpresas && CriaEmpresas()) wDestino = DestinoRelacionado(wOrigem, wFilial);
            if (wDestino <= 0)
                return "a empresa " + IntToStr(wOrigem) + " (filial " + IntToStr(wFilial) +
                       ") do outro sistema não está relacionada a uma empresa cadastrada (dorva importar relacao)";
            // From here on the column holds a plain number, which the key test below and the
            // command in pGrava can bind.
            wSLpMoveValues.SetValues("BDCODEMP", IntToStr(wDestino));
        }
    }
    // A new import deletes only what the pre-write rules delete (their table of targets): the
    // company row, its event file and receipts, and whatever the layout does not bring stay.
    if (!ClienteJaUsa) return "";
    // The client already uses the product: a record that is already there stays as it is.
    CamposChave();
    // Builds the key condition and its values side by side. A null takes "is null" and adds no
    // value, so the count of question marks must match wValores: with the second of three columns
    // null there are two of each.
    std::string wOnde;
    std::vector<Variant> wValores;
    for (const auto& wCampo : FCamposPK) {
        const int i = wSLpMoveValues.IndexOfName(wCampo);
        // A key column the record does not bring makes the comparison impossible, so the record
        // goes on to be written.
        if (i < 0) return "";
        const std::string v = wSLpMoveValues.ValueFromIndex(i);
        wOnde += (wOnde.empty() ? "" : " and ") + wCampo + (v == "null" ? " is null" : " = ?");
        if (v != "null") wValores.push_back(ParametroDoLiteral(v));
    }
    if (!TSQLMGRPool::ExisteLinha("select first 1 1 from " + FTabela + " where " + wOnde, wValores)) return "";
    prMantido = true;
    return "já existe e fica como está";
}

// Each refusal is counted, but descriptions stop at cMaxRecusadosDescritos, so the count may
// exceed the size of the list. A description reads like "empresa 5, colaborador 12 não gravado: "
// followed by the reason, with the script's name in front when there is one.
void TGravadorRegistros::Recusa(const std::string& prMotivo) {
    ++RegistrosRecusados;
    if (static_cast<int>(Recusados.size()) >= cMaxRecusadosDescritos) return;
    // The record by what the clerk knows of it.
    static const char* const cRotulos[][2] = {
        {"BDCODEMP", "empresa"},   {"BDCODCOL", "colaborador"}, {"BDCODDPN", "dependente"}, {"BDCODVER", "verba"},
        {"BDREFFN", "referência"}, {"BDREFEMP", "referência"},  {"BDREFCOL", "referência"}, {"BDNOMECOL", "nome"}};
    std::string wRegistro;
    for (const auto& r : cRotulos) {
        const int i = wSLpMoveValues.IndexOfName(r[0]);
        // An origin company ("company:branch") is named by the reason.
        if (i < 0 || wSLpMoveValues.ValueFromIndex(i).find(':') != std::string::npos) continue;
        const Variant v = ParametroDoLiteral(wSLpMoveValues.ValueFromIndex(i));
        if (!v.IsNull()) wRegistro += (wRegistro.empty() ? "" : ", ") + std::string(r[1]) + " " + v.AsString();
    }
    Recusados.push_back((Script.empty() ? std::string() : Script + ": ") +
                        (wRegistro.empty() ? std::string("registro") : wRegistro) + " não gravado: " + prMotivo + ".");
}

// Finds the columns that identify a record and returns them as the "matching" clause. The primary
// key comes first, then the first unique index by name, then the table of import keys. It also
// fills FCamposPK, which ResolveEmpresaPendente relies on, and keeps the answer for one table at a
// time.
std::string TGravadorRegistros::CamposChave() {
    if (FTabela != FTabelaPKAtual || FCamposPK.Count() == 0) {
        TSQLMGRPool q;
        q->CommandTextParams(
            "select Trim(i.rdb$field_name) as fname from rdb$relation_constraints rc, rdb$index_segments i, "
            "rdb$indices idx where (i.rdb$index_name = rc.rdb$index_name) and (idx.rdb$index_name = rc.rdb$index_name) "
            "and (rc.rdb$constraint_type = 'PRIMARY KEY') and (rc.rdb$relation_name = ?) order by i.rdb$field_position",
            {FTabela}, eaNone);
        // A table keyed by a unique index alone (a key column that may be null) matches on it.
        if (q->IsEmpty())
            q->CommandTextParams(
                "select Trim(s.rdb$field_name) as fname from rdb$index_segments s where s.rdb$index_name = (select "
                "first 1 x.rdb$index_name from rdb$indices x where x.rdb$relation_name = ? and x.rdb$unique_flag = 1 "
                "and x.rdb$expression_source is null order by x.rdb$index_name) order by s.rdb$field_position",
                {FTabela}, eaNone);
        TStringList wCampos;
        if (q->IsEmpty()) {
            const auto it = cChavesImportacao.find(FTabela);
            // Without a key the write could not tell an update from an insertion, so the import
            // stops here instead of adding duplicates.
            if (it == cChavesImportacao.end())
                throw Exception("A tabela " + FTabela +
                                " não tem chave: a importação não saberia qual registro substituir e não grava nela. "
                                "Corrija o script (wDAOPks=0).");
            wCampos.SetDelimitedText(it->second, ',');
        }
        for (; !q->Eof(); q->Next()) {
            const std::string wCampo = UpperCase(Trim(q->FN("fname").AsString()));
            // Leaves this column out of the match, so a row that agrees on the remaining key
            // columns is updated even when its BDCODSIT differs.
            if (FTabela == "KRH_EMP_TSITCOL" && wCampo == "BDCODSIT") continue;
            wCampos.Add(wCampo);
        }
        // The cache changes only once the key was read.
        FCamposPK = wCampos;
        FTabelaPKAtual = FTabela;
    }
    return " matching (" + FCamposPK.DelimitedText(',') + ")";
}

// Queues the pending record and runs the queue once it is long enough. With prGravaFim it queues
// nothing: it runs what is waiting and discards any record still pending, so the last record needs
// an ordinary call before the final one.
void TGravadorRegistros::pGrava(bool prAguarda, bool prGravaFim) {
    (void)prAguarda;  // only the form mode waits for its save button
    // Clears the record when the method ends, by an exception too, so values of one record cannot
    // leak into the next.
    struct TLimpa {
        TGravadorRegistros& g;
        ~TLimpa() { g.LimpaRegistro(); }
    } wLimpa{*this};
    if (!prGravaFim && !FTabela.empty() && wSLpMoveValues.Count() > 0) {
        std::string wMotivo;
        bool wMantido = false;
        // The import's rules see the record first, with the company still as origin and branch if
        // it came that way, and may refuse it before any relation is looked up.
        if (AntesDeGravar && !AntesDeGravar(*this))
            wMotivo =
                "as regras da importação não o aceitam (a empresa, o colaborador ou o cadastro de que ele "
                "depende não foi importado)";
        else
            wMotivo = ResolveEmpresaPendente(wMantido);
        if (wMotivo.empty()) {
            TComandoFila wComando;
            std::string wCampos, wMarcas;
            // Columns, marks and parameters grow in the same loop, which keeps each value at the
            // position of its column.
            for (int i = 0; i < wSLpMoveValues.Count(); ++i) {
                wCampos += (i ? ", " : "") + wSLpMoveValues.Names(i);
                wMarcas += i ? ", ?" : "?";
                wComando.Parametros.push_back(ParametroDoLiteral(wSLpMoveValues.ValueFromIndex(i)));
            }
            const std::string wEmp = wSLpMoveValues.Values("BDCODEMP");
            if (!wEmp.empty()) FEmpresas.insert(wEmp);
            // The employee is remembered as "company#employee", for example "5#12", with the
            // company already resolved.
            if (FTabela == "KRH_EMP_TCOLCON") FColaboradores.insert(wEmp + "#" + wSLpMoveValues.Values("BDCODCOL"));
            wComando.SQL =
                "update or insert into " + FTabela + " (" + wCampos + ") values (" + wMarcas + ")" + CamposChave();
            Fila.push_back(std::move(wComando));
            // Counts the record when it is queued, before its command reaches the database.
            ++RegistrosGravados;
        } else {
            ++RegistrosIgnorados;
            ++IgnoradosPorTabela[FTabela];
            if (!wMantido) Recusa(wMotivo);
        }
    }
    const int wQtd = static_cast<int>(Fila.size());
    // The queue runs when it exceeds cLimiteFila, not when it reaches it, and waits while
    // wPodeGravarRegistro is false. The final call ignores both conditions.
    if (wQtd > 0 && ((wQtd > cLimiteFila && wPodeGravarRegistro) || prGravaFim)) {
        // The whole batch or nothing of it; a stop the user asks for undoes it.
        TUnidadeTrabalho wUnidade;
        TSQLMGRPool q;
        for (const TComandoFila& c : Fila) {
            Interrupcao::Verificar();
            q->CommandTextParams(c.SQL, c.Parametros, eaExecute);
        }
        wUnidade.Confirmar();
        // Emptied only after the confirmation, so a batch that fails remains in the queue.
        Fila.clear();
        PontoDeFalha("importacao.lote");
    }
}

// Deletes a company's rows from one table before they are imported, once per run for each table,
// company and condition. Does nothing without a valid company or when the client already uses the
// product, whose records must stay.
void TGravadorRegistros::pTryDeleteDestaEmpresa(const std::string& prTabela, const std::string& prFieldEmp,
                                                int prCodEmp, const std::string& prWhereAux) {
    if (prCodEmp <= 0 || ClienteJaUsa) return;
    std::string wChave = prTabela + "_" + IntToStr(prCodEmp);
    if (!prWhereAux.empty()) wChave += "_" + prWhereAux;
    if (wListaTabelasDel.IndexOf(wChave) >= 0) return;
    // Names of tables and columns cannot be bound as parameters, so they go into the text through
    // IdentificadorSQL; the company is bound. The extra condition is put in parentheses, which
    // keeps an "or" inside it under the company test.
    const std::string wTabela = IdentificadorSQL(Trim(prTabela));
    const std::string wCampo = IdentificadorSQL(Trim(prFieldEmp));
    if (prWhereAux.find(';') != std::string::npos)
        throw Exception("pTryDeleteDestaEmpresa: a condição '" + prWhereAux + "' deve ser uma única expressão.");
    const std::string wAnterior = LerProgresso ? LerProgresso() : "";
    if (MostrarProgresso)
        MostrarProgresso("Apagando dados referentes a empresa " + IntToStr(prCodEmp) + " (" + prTabela + ")");
    try {
        TSQLMGRPool q;
        q->CommandTextParams("delete from " + wTabela + " where " + wCampo + " = ?" +
                                 (prWhereAux.empty() ? "" : " and (" + prWhereAux + ")"),
                             {prCodEmp}, eaExecute);
    } catch (const std::exception& e) {
        if (MostrarProgresso) MostrarProgresso(wAnterior);
        throw Exception("Não foi possível apagar os dados da empresa " + IntToStr(prCodEmp) + " em " + prTabela +
                        " antes de importá-los: " + e.what());
    }
    PontoDeFalha("importacao.apagou");
    if (MostrarProgresso) MostrarProgresso(wAnterior);
    // Noted last, so a deletion that failed is tried again on the next call.
    wListaTabelasDel.Add(wChave);
}

// Must be called before each run: it drops commands left in the queue, the totals, the deletions
// already noted and the cached key, which is then read again. The callbacks and ClienteJaUsa are
// not touched here and keep what the caller set.
void TGravadorRegistros::InicioExecucao() {
    wListaTabelasDel.Clear();
    Fila.clear();
    FTabelaPKAtual.clear();
    FCamposPK.Clear();
    RegistrosIgnorados = 0;
    IgnoradosPorTabela.clear();
    RegistrosRecusados = 0;
    RegistrosGravados = 0;
    Recusados.clear();
    SemAssociacao.clear();
    FSemAssociacao.clear();
    FEmpresas.clear();
    FColaboradores.clear();
    wPodeGravarRegistro = true;
    // The cities, states and countries as they are now (read on first use).
    FNormalizadores = TNormalizadoresImportacao();
    LimpaTabela();
}
