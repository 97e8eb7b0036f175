// Script functions of history records, images and partners (see the header).
#include "uFuncoesHistoricoImportacao.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "ModuloEnlace/udmQDRConnection.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uString_QDR.h"
#include "uDespachoFuncoesImportacao.h"
#include "uFuncoesContextoImportacao.h"
#include "uGravadorRegistros.h"
#include "uLayoutsImportacao.h"
#include "uNormalizadoresImportacao.h"
#include "uUtilImportadorConcorrentes.h"
#include "ufrImportacaoConcorrentes.h"

namespace fs = std::filesystem;

namespace {

using R = TRegraParametros;
using C = TChamadaFuncaoImportacao;

// The result of a call (out of line: the inlined variant assignment misleads the compiler's
// uninitialised-use warning).
[[gnu::noinline]] void Define(Variant& prDestino, const Variant& prValor) {
    prDestino = prValor;
}

// For functions that cannot work without the form's cursors or current codes. Functions that can
// do without it test c.Form themselves, since it may be null.
TfrImportacaoConcorrentes& Form(const C& c) {
    if (!c.Form) throw Exception(c.Nome + ": a tela de importação não está aberta.");
    return *c.Form;
}

// A strict decimal text (decimal comma or point); raises the function's conversion error.
double DecimalEstrito(const C& c, int i) {
    // An empty text is thrown into the same handler as a malformed one, so both give one message.
    // The index i counts from 0 and the message from 1: i = 3 is reported as parameter 4.
    const std::string s = Trim(c.Texto(i));
    try {
        if (s.empty()) throw EConvertError("");
        return Currency::FromString(s).ToDouble();
    } catch (const EConvertError&) {
        throw EConvertError(c.Nome + ": o valor '" + s + "' do parâmetro " + std::to_string(i + 1) +
                            " não é um número");
    }
}

// Year and month as one number, July 2018 being 201807. Such numbers sort by time, so they can be
// compared directly and also serve as the monthly key of the absence tables.
int AnoMes(TDateTime prData) {
    int a = 0, m = 0, d = 0;
    DecodeDate(prData, a, m, d);
    return a * 100 + m;
}

// The first prMax characters of a UTF-8 text.
std::string PrimeirosCaracteres(const std::string& prTexto, int prMax) {
    // Counts the bytes that start a character; continuation bytes (binary 10xxxxxx) are passed
    // over. The cut falls before the start of character prMax + 1, so no character is split:
    // "ação" with prMax 2 gives "aç", which is three bytes.
    int n = 0;
    for (size_t i = 0; i < prTexto.size(); ++i) {
        if ((static_cast<unsigned char>(prTexto[i]) & 0xC0) != 0x80 && n++ == prMax) return prTexto.substr(0, i);
    }
    return prTexto;
}

// A date (and optional time) text of a script as the host's locale reads it: day/month/year,
// then "hh:mm[:ss]" after a blank. Raises the function's conversion error otherwise.
TDateTime DataHoraLocal(const C& c, int i) {
    const std::string t = Trim(c.Texto(i));
    const std::string wData = ContextoImportacao::AAAAMMDD(t);
    const auto Falha = [&] {
        return EConvertError(c.Nome + ": '" + t + "' não é uma data válida (informe dd/mm/aaaa hh:mm:ss)");
    };
    // The date arrives normalised to eight digits or empty, so the fixed substrings below are
    // reached only with a recognised date.
    if (wData.empty()) throw Falha();
    TDateTime d = EncodeDate(StrToInt(wData.substr(0, 4)), StrToInt(wData.substr(4, 2)), StrToInt(wData.substr(6, 2)));
    const size_t wBranco = t.find(' ');
    if (wBranco == std::string::npos) return d;
    int h = 0, m = 0, s = 0;
    char x = 0, y = 0;
    std::istringstream wHora(Trim(t.substr(wBranco)));
    if (!(wHora >> h >> x >> m) || x != ':') throw Falha();
    // Seconds are optional: for "10:30" this read fails, the condition is false and s stays 0.
    // When they are present, the character before them must be a colon.
    if (wHora >> y >> s && y != ':') throw Falha();
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) throw Falha();
    return d + EncodeTime(h, m, s);
}

// The folder of the older product's companies: "QDR/KMAR/Empresas" under the folder that
// stands for the program's drive.
std::string PastaEmpresasKMAR(const TfrImportacaoConcorrentes& f) {
    // Walks down one level at a time, taking the entry name that the lookup finds for each step.
    // The result ends in a slash, ready for ArquivoSobRaiz; if one level does not exist it is
    // empty, which ArquivoSobRaiz turns into "no file".
    const std::string wRaiz =
        f.RaizOrigem.empty() ? ContextoHost().PastaUnidadeC() : IncludeTrailingPathDelimiter(f.RaizOrigem);
    std::string w = wRaiz;
    for (const char* p : {"QDR", "KMAR", "Empresas"}) {
        const std::string e = LayoutsImportacao::EntradaSemCaixa(w, p);
        if (e.empty()) return "";
        w = e + "/";
    }
    return w;
}

// The bytes of a file; empty for a missing or empty file.
std::string LeArquivo(const std::string& prCaminho) {
    if (prCaminho.empty()) return "";
    // Opened in binary mode so that picture bytes are not altered by line-end conversion. A file
    // that cannot be opened gives no bytes and raises nothing.
    std::ifstream f(prCaminho, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Whether the bytes are a picture the product shows (PNG, JPEG, BMP, GIF).
bool EhImagem(const std::string& b) {
    // Compares the leading bytes, not the file extension. Contents shorter than a signature
    // compare as different, so empty bytes are not a picture.
    const auto Comeca = [&](const std::string& m) { return b.compare(0, m.size(), m) == 0; };
    return Comeca("\x89PNG\r\n\x1a\n") || Comeca("\xFF\xD8\xFF") || Comeca("BM") || Comeca("GIF87a") ||
           Comeca("GIF89a");
}

// A name of the database catalogue given by a script: upper-cased and checked. Raises the
// function's error for a table without that column.
std::string ColunaDoCatalogo(const C& c, const std::string& prTabela, const std::string& prColuna) {
    // Table and column names go into the statement's text because they cannot be bound as
    // parameters, hence the identifier test and the catalogue lookup. The catalogue keeps unquoted
    // names in upper case. The column comes back normalised; the caller must normalise the table
    // name in the same way.
    const std::string t = UpperCase(Trim(prTabela)), k = UpperCase(Trim(prColuna));
    if (!IsIdentificadorSQLValido(t) || !IsIdentificadorSQLValido(k) ||
        !TSQLMGRPool::ExisteLinha("select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = ? and "
                                  "Trim(RDB$FIELD_NAME) = ?",
                                  {t, k}))
        throw Exception(c.Nome + ": a tabela " + t + " não tem o campo " + k + ". Corrija o script.");
    return k;
}

// Blob field prCampo of the main source cursor: its bytes, empty when null or empty.
std::string BlobDaFonte(const C& c, const std::string& prCampo) {
    // Reads the record on which the source cursor stands at the time of the call, so the script
    // must have positioned it. Raises when there is no form.
    return fVarStr(Form(c).pCampoImp(prCampo));
}

// Runs on a manager of its own, so a caller can execute this while still reading from another
// query. The parameters must follow the order of the question marks.
void ExecutaComParametros(const std::string& prSQL, const std::vector<Variant>& prParametros) {
    TSQLMGRPool q;
    q->CommandTextParams(prSQL, prParametros, eaExecute);
}

// Number of rest days a week (weekdays 0 and 6) of a schedule.
int DiasFolga(int prPlanoQH, int prQH) {
    // LancaFaltaRef takes 2 as a five-day week and 1 as a six-day week. The table numbers weekdays
    // from 0, unlike DayOfWeek, which starts at 1 for Sunday.
    TSQLMGRPool q;
    q->CommandTextParams(
        "select count(*) QTD from KRH_BASE_TQH_DIAS where BDCODPQUA = ? and BDCODQH = ? and BDDIASEMQH in (0, 6)",
        {prPlanoQH, prQH}, eaNone);
    return q->FN("QTD").AsInteger();
}

// What the functions keep: the participants and holidays seen in the run (emptied when a new
// run starts) and the raise counts recorded in the form's life.
struct TEstadoHistorico {
    // Log code of the run that the sets below belong to. A call without a form counts as run 0, so
    // the starting -1 differs from it too.
    int Log = -1;
    // Contractor codes already handed out in this run, by document and the two texts that follow
    // it, joined by dots. It covers codes whose contractor has not been stored yet.
    std::map<std::string, int> Autonomos;
    std::set<std::string> Feriados;
    // Null until a count is recorded. AcompanhaExecucao leaves it alone, so the counts carry over
    // from one run to the next.
    std::unique_ptr<std::map<std::string, int>> QtdAumento;

    // Has to be called before Autonomos or Feriados is read; otherwise entries of the previous run
    // would still answer.
    void AcompanhaExecucao(const C& c) {
        const int wLog = c.Form ? c.Form->CodigoLog() : 0;
        if (wLog == Log) return;
        Log = wLog;
        Autonomos.clear();
        Feriados.clear();
    }
};

// A new contractor code from the application server, past every code already registered
// (the server's count does not know of contractors written before it).
int NovoCodigoTerceiro() {
    // When the server's key is not past the highest stored code, a block covering the gap is
    // requested. With key 10 and maximum 15, six keys are asked for; if the reply is 11, adding
    // the gap of 5 gives 16, the first free code.
    int wCodigo = dmQDRConnection().GetChaveDoServidor("TTERCEIRO", 0, 1);
    TSQLMGRPool q;
    q->CommandTextParams("select coalesce(max(BDCODTER), 0) MAXIMO from TTERCEIRO", {}, eaNone);
    const int wMaximo = q->FN("MAXIMO").AsInteger();
    if (wCodigo <= wMaximo)
        wCodigo = dmQDRConnection().GetChaveDoServidor("TTERCEIRO", 0, wMaximo - wCodigo + 1) + (wMaximo - wCodigo);
    return wCodigo;
}

// Looks in three places in order: the run's memory (four-argument calls), the registered
// contractors, then a new code. Nothing is inserted here, so with four arguments the memory keeps
// repeated calls for one person on the same code until the script stores the contractor. A
// two-argument call has no such memory.
int CodigoParticipante(TEstadoHistorico& e, const C& c) {
    e.AcompanhaExecucao(c);
    const bool wComChave = c.Args.Count == 4;
    std::string wChave;
    const std::string wDocumento = TNormalizadoresImportacao::fTrataCNPJ(c.Texto(0), false);
    if (wComChave) {
        wChave = wDocumento + "." + c.Texto(1) + "." + c.Texto(2);
        const auto it = e.Autonomos.find(wChave);
        if (it != e.Autonomos.end() && it->second != 0) return it->second;
    }
    // Only two or four arguments are accepted. The dispatcher registers the function with any
    // count, so this is where the rule is enforced.
    if (c.Args.Count != 2 && !wComChave) throw Exception(TextoQuantidadeParametros(c.Nome));
    int wCodigo = 0;
    {
        // Both sides upper-cased: a name typed in mixed case finds its contractor.
        TSQLMGRPool q;
        q->CommandTextParams(
            "select first 1 T.BDCODTER from TTERCEIRO T join TTERCEIRO_REF R on R.BDCODTER = T.BDCODTER "
            "where UPPER(T.BDCGCTER) = UPPER(?) and UPPER(R.BDNOMETER) = UPPER(?) order by T.BDCODTER",
            {wDocumento, c.Texto(1)}, eaNone);
        if (!q->IsEmpty()) wCodigo = q->FN("BDCODTER").AsInteger();
    }
    if (wCodigo == 0) wCodigo = NovoCodigoTerceiro();
    if (wComChave) e.Autonomos[wChave] = wCodigo;
    return wCodigo;
}

// The salary-increase reason of a description: looked up by the same 50 upper-case
// characters it is stored with, so that a long description does not add a reason per call.
int MotivoAumento(const std::string& prDescricao) {
    const std::string wTexto = UpperCase(PrimeirosCaracteres(prDescricao, 50));
    // Used before and after the insert. The row is inserted with a null code, so the second lookup
    // is how the assigned code is learned; with duplicate descriptions the lowest code wins.
    const auto Procura = [&] {
        TSQLMGRPool q;
        q->CommandTextParams("select first 1 BDCODMAS from KRH_BASE_TMOTAUMSAL where BDDESCMAS = ? order by BDCODMAS",
                             {wTexto}, eaNone);
        return q->IsEmpty() ? 0 : q->FN("BDCODMAS").AsInteger();
    };
    if (const int k = Procura()) return k;
    ExecutaComParametros("insert into KRH_BASE_TMOTAUMSAL (BDCODMAS, BDDESCMAS) values (null, ?)", {wTexto});
    return Procura();
}

// Sets the company's flags first, then completes its phase row. The flags are written even when
// the company has no start date, in which case the phase row is left as it is.
void AtualizaDadosEmpeSocial(const C& c, int prEmp) {
    ExecutaComParametros(
        "update tempresas emp set emp.bdexpiniesocial = 'TRUE', emp.bdesprocinconf = 'TRUE', "
        "emp.bdpodeenviaresocial = 'TRUE', emp.bdpodeconsultaresocial = 'TRUE', emp.bdsituacaoesocial = 1 "
        "where BDCODEMP = ?",
        {prEmp});
    static const char* const cFases[] = {"BDDATAININAOPERIOD", "BDDATAINIPERIOD", "BDDATAINISST", "BDREFINIDCTFWEB"};
    // The phase row already stored, left on the first auxiliary cursor.
    std::unique_ptr<TSQLMGR> wProprio;
    // The form's auxiliary cursor is preferred, and stays open on the phase row after the return.
    // Without it a private manager is used, which wProprio releases.
    TSQLMGR* wFase = c.Form && c.Form->wDAOAux ? c.Form->wDAOAux.get() : nullptr;
    if (!wFase) {
        wProprio.reset(TSQLMGR::CreateMgr(nullptr));
        wFase = wProprio.get();
    }
    wFase->CommandTextParams(
        "select BDCODEMP, BDDATAININAOPERIOD, BDDATAINIPERIOD, BDDATAINISST, BDREFINIDCTFWEB from "
        "KRH_ESOCIAL_TFASEAMENTO where BDCODEMP = ?",
        {prEmp}, eaNone);
    TSQLMGRPool q;
    q->CommandTextParams(
        "select first 1 ref.BDCODEMP, ref.BDCODNATJUR, es.BDCODCLATRI, emp.BDDATAINIESOCIAL, emp.BDDATAINIATIVEMP "
        "from tempresas_ref ref left join tempresas emp on (ref.BDCODEMP = emp.BDCODEMP) "
        "left join krhf_base_tempesocial es on (ref.BDCODEMP = es.BDCODEMP) where ref.bdcodemp = ? "
        "order by ref.BDREFEMP, es.BDREFEMP desc",
        {prEmp}, eaNone);
    if (q->IsEmpty() || q->FN("BDDATAINIESOCIAL").IsNull()) return;
    const TDateTime wInicio = q->FN("BDDATAINIESOCIAL").AsDateTime();
    const Variant wAtividade = q->FN("BDDATAINIATIVEMP").IsNull()
                                   ? Variant::Null()
                                   : Variant::FromDate(q->FN("BDDATAINIATIVEMP").AsDateTime());
    const int wClaTri = q->FN("BDCODCLATRI").IsNull() ? 0 : q->FN("BDCODCLATRI").AsInteger();
    const std::string wNatJur = Trim(q->FN("BDCODNATJUR").AsString());
    // Both parts are needed: a start after June 2018, and either a listed class or a legal nature
    // beginning with 3 or 4. July 2018 (201807) with class 99 and a nature starting with 3
    // qualifies; June 2018 does not, whatever the class.
    const bool wGrupo1 =
        AnoMes(wInicio) > 201806 && (wClaTri == 1 || wClaTri == 2 || wClaTri == 3 || wClaTri == 4 || wClaTri == 21 ||
                                     (!wNatJur.empty() && (wNatJur[0] == '3' || wNatJur[0] == '4')));
    TSQLMGRPool p;
    p->CommandTextParams("select * from SP_GET_DATAS_FASEAMENTO(?, ?, ?)",
                         {wGrupo1 ? 1 : 0, wAtividade, Variant::FromDate(wInicio)}, eaNone);
    // Columns, marks and values must grow together. The third column takes the literal 1 and has
    // no parameter, so the values are one fewer than the columns: adding three phase dates gives
    // six columns and five values.
    std::string wColunas = "BDCODEMP, BDDATAINITABELA, BDOPCAOESOCIAL", wMarcas = "?, ?, 1";
    std::vector<Variant> wValores = {prEmp, Variant::FromDate(wInicio)};
    for (const char* k : cFases) {
        // A phase date already stored is left out of the statement, so the update keeps it. The
        // others take the procedure's date, or null when it has none.
        if (!wFase->IsEmpty() && !Trim(wFase->FN(k).AsString()).empty()) continue;
        wColunas += std::string(", ") + k;
        wMarcas += ", ?";
        const bool wVazio = p->IsEmpty() || Trim(p->FN(k).AsString()).empty();
        wValores.push_back(wVazio ? Variant::Null() : p->FN(k).AsVariant());
    }
    ExecutaComParametros(
        "UPDATE OR INSERT INTO KRH_ESOCIAL_TFASEAMENTO (" + wColunas + ") VALUES (" + wMarcas + ") MATCHING (BDCODEMP)",
        wValores);
}

// Records the given number of days from the given date on, for the form's current company. The
// first day is recorded whatever its weekday; rest days are skipped when moving on to the next.
void LancaFaltaRef(const C& c) {
    TfrImportacaoConcorrentes& f = Form(c);
    const int wEmp = f.wpSetEmpresa, wCol = c.InteiroEstrito(0);
    const std::string t = Trim(c.Texto(1));
    // Reads fixed positions of "dd/mm/aaaa": "05/03/2024" gives 5, 3 and 2024. A text too short
    // for a part, or one that is not numeric there, gives 0, which the date encoding then rejects.
    const auto Parte = [&](size_t prIni, size_t prQtd) {
        return t.size() >= prIni + prQtd ? StrToIntDef(t.substr(prIni, prQtd), 0) : 0;
    };
    TDateTime wDia = 0;
    if (!TryEncodeDate(Parte(6, 4), Parte(3, 2), Parte(0, 2), wDia))
        throw EConvertError(c.Nome + ": '" + t + "' não é uma data válida (informe dd/mm/aaaa)");
    const int wDias = c.InteiroEstrito(3);
    // Taken from the worker's newest schedule link. A worker without one keeps 0, and then no day
    // is skipped.
    int wFolgas = 0;
    {
        TSQLMGRPool q;
        q->CommandTextParams(
            "select first 1 BDCODPQUA, BDCODQH from KRH_EMP_TCOL_VINCDIA where BDCODEMP = ? and BDCODCOL = ? "
            "order by BDDATACOL desc",
            {wEmp, wCol}, eaNone);
        if (!q->IsEmpty()) wFolgas = DiasFolga(q->FN("BDCODPQUA").AsInteger(), q->FN("BDCODQH").AsInteger());
    }
    const std::string cCabecalho =
        "UPDATE OR INSERT INTO KRH_EMP_TFALTAS (BDCODEMP, BDCODCOL, BDREFFAL) values (?, ?, ?) "
        "MATCHING (BDCODEMP, BDCODCOL, BDREFFAL)";
    TUnidadeTrabalho wUnidade;
    int wMes = AnoMes(wDia);
    ExecutaComParametros(cCabecalho, {wEmp, wCol, wMes});
    for (int i = 0; i < wDias; ++i) {
        // Tested at the top of the loop, so a month that is reached only after the last day gets
        // no header. Three days from Thursday 28/03/2024 in a five-day week are 28 and 29 March
        // and Monday 1 April; the third one adds the header 202404.
        if (AnoMes(wDia) != wMes) {
            wMes = AnoMes(wDia);
            ExecutaComParametros(cCabecalho, {wEmp, wCol, wMes});
        }
        // Matched by worker, day and type, so launching the same period again updates the rows
        // instead of duplicating them.
        ExecutaComParametros(
            "UPDATE OR INSERT INTO KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDCODTIPO, "
            "BDTIPOFAL, BDHORASFAL, BDTIPODSRFAL, BDTIPODESCFAL) values (?, ?, ?, ?, 252, 1, 1, 0, 0) "
            "MATCHING (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL)",
            {wEmp, wCol, wMes, Variant::FromDate(wDia)});
        wDia += 1;
        // The worker's rest days are not absences: a five-day week skips the weekend, a
        // six-day week the Sunday.
        const int wSemana = DayOfWeek(wDia);  // 1 Sunday … 7 Saturday
        if (wSemana == 7 && wFolgas == 2) wDia += 2;
        if (wSemana == 1 && wFolgas == 1) wDia += 1;
    }
    wUnidade.Confirmar();
}

}  // namespace

namespace HistoricoImportacao {

// Splits on both separators and ignores empty pieces, so "\12\fotos//a.jpg" becomes "12", "fotos",
// "a.jpg" and a leading separator does not make the path absolute. Each piece is then looked up on
// disk below the previous one. Gives an empty text when a piece is not found or the end is not a
// regular file.
std::string ArquivoSobRaiz(const std::string& prRaiz, const std::string& prRelativo) {
    std::vector<std::string> wPartes(1);
    for (char ch : prRelativo) {
        if (ch == '\\' || ch == '/') {
            if (!wPartes.back().empty()) wPartes.emplace_back();
        } else {
            wPartes.back() += ch;
        }
    }
    if (wPartes.back().empty()) wPartes.pop_back();
    // Runs before the test for an empty root, so a path that climbs out or names a drive raises
    // even where the companies' folder does not exist.
    for (const auto& p : wPartes)
        if (p == ".." || p.find(':') != std::string::npos)
            throw Exception("O caminho \"" + prRelativo + "\" sai da pasta das empresas. Corrija o script.");
    if (prRaiz.empty() || wPartes.empty()) return "";
    std::string w = prRaiz;
    for (const auto& p : wPartes) {
        if (p == ".") continue;
        const std::string e = LayoutsImportacao::EntradaSemCaixa(w, p);
        if (e.empty()) return "";
        w = e + "/";
    }
    // Drops the slash added after the last piece, which would otherwise make the file look like a
    // folder. The error code form of the test below reports a failed query as false instead of
    // raising.
    w.pop_back();
    std::error_code ec;
    return fs::is_regular_file(w, ec) ? w : "";
}

// Brings the month's absences up to the requested total instead of adding that many. With 5
// requested and 2 days stored, 3 are added; a repeated call adds none, and a surplus is not
// removed. Fractions are dropped, so 2.9 counts as 2.
void pLancarFaltas(int prCodEmp, int prCodigo, int prReferencia, double prFaltas) {
    const int wFaltas = static_cast<int>(prFaltas);
    if (prReferencia <= 0 || wFaltas <= 0) return;
    const int wAno = prReferencia / 100, wMes = prReferencia % 100;
    TDateTime wPrimeiro = 0;
    if (!TryEncodeDate(wAno, wMes, 1, wPrimeiro))
        throw EConvertError("pLancarFaltas: a referência " + IntToStr(prReferencia) + " não é um mês (AAAAMM)");
    std::set<int> wComFalta;
    {
        TSQLMGRPool q;
        q->CommandTextParams(
            "select BDDATAFAL from KRH_EMP_TFALTAS_ITENS where BDCODEMP = ? and BDCODCOL = ? and BDREFFAL = ?",
            {prCodEmp, prCodigo, prReferencia}, eaNone);
        // Days are kept as whole numbers, so a time of day in the stored value does not hide a
        // match with the candidates below.
        for (; !q->Eof(); q->Next()) wComFalta.insert(static_cast<int>(q->FN("BDDATAFAL").AsDateTime()));
    }
    int wFaltando = wFaltas - static_cast<int>(wComFalta.size());
    if (wFaltando <= 0) return;
    const std::string wChave = IntToStr(prCodEmp) + ", " + IntToStr(prCodigo) + ", " + IntToStr(prReferencia);
    TStringList wScript;
    wScript.Add("update or insert into krh_emp_tfaltas (BDCODEMP, BDCODCOL, BDREFFAL) values (" + wChave +
                ") matching (BDCODEMP, BDCODCOL, BDREFFAL) ");
    // Goes back from the last day of the month, passing over weekends and days already recorded.
    // For three absences in March 2024, the 31st and 30th are skipped and the 29th, 28th and 27th
    // are used. If the weekdays run out first, fewer are recorded.
    for (int wDia = DaysInMonth(wAno, wMes); wDia >= 1 && wFaltando > 0; --wDia) {
        const TDateTime d = wPrimeiro + (wDia - 1);
        const int wSemana = DayOfWeek(d);
        if (wSemana == 1 || wSemana == 7 || wComFalta.count(static_cast<int>(d))) continue;
        wScript.Add(
            "update or insert into krh_emp_tfaltas_itens (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDCODTIPO, "
            "BDTIPOFAL, BDHORASFAL, BDTIPODSRFAL, BDTIPODESCFAL) values (" +
            wChave + ", '" + TString_QDR::GetStrZero(wDia, 2) + "." + TString_QDR::GetStrZero(wMes, 2) + "." +
            TString_QDR::GetStrZero(wAno, 4) +
            "', 252, 1, 1, 0, 0) matching (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL)");
        --wFaltando;
    }
    // A failure comes back as text, so it must be turned into an exception here or the script
    // would carry on unaware of it.
    const std::string wErro = TDAOFactory::Executa_Script(wScript, false, false, "", 0, false);
    if (!wErro.empty()) throw Exception("Erro executando scripts em pLancarFaltas: " + wErro);
}

// Finds people who are both partner and worker of the company by CPF and fills each side's gaps
// from the other.
void pAtualizaSocioContribuinte(const std::string& prCodEmp, const std::string& prCPF) {
    const std::string wCPF = SemPontuacao(Trim(prCPF));
    // An empty or all-zero number would pair unrelated people who merely lack a CPF.
    if (wCPF.empty() || wCPF == "00000000000") return;
    const int wEmp = StrToIntDef(Trim(prCodEmp), 0);
    std::vector<std::pair<int, int>> wPares;  // partner, worker
    {
        TSQLMGRPool q;
        q->CommandTextParams(
            "select S.BDCODSOC, S.BDCGCCEISOC, C.BDCODCOL, C.BDCPFCOL from EMPRESAS_TSOC S join KRH_EMP_TCOLCON C on "
            "C.BDCODEMP = S.BDCODEMP where S.BDCODEMP = ? order by S.BDCODSOC, C.BDCODCOL",
            {wEmp}, eaNone);
        // The numbers are compared here and not in the query, because either side may be stored
        // with or without punctuation. The pairs are gathered before any update starts.
        for (; !q->Eof(); q->Next())
            if (SemPontuacao(q->FN("BDCGCCEISOC").AsString()) == wCPF &&
                SemPontuacao(q->FN("BDCPFCOL").AsString()) == wCPF)
                wPares.emplace_back(q->FN("BDCODSOC").AsInteger(), q->FN("BDCODCOL").AsInteger());
    }
    // The worker's registration row and the partner's row in force (the newest of each):
    // what one side lacks is taken from the other, the worker first.
    static const char* const cCampos[][2] = {{"BDDDDCOL", "BDDDSOC"},
                                             {"BDFONECOL", "BDTELRESSOC"},
                                             {"BDDDDCELCOL", "BDDDCELSOC"},
                                             {"BDCELCOL", "BDTELCELSOC"},
                                             {"BDEMAILCOL", "BDEMAILSOC"}};
    TUnidadeTrabalho wUnidade;
    for (const auto& [wSoc, wCol] : wPares) {
        TSQLMGRPool s, r, k;
        s->CommandTextParams("select BDNOMSOC from EMPRESAS_TSOC where BDCODEMP = ? and BDCODSOC = ?", {wEmp, wSoc},
                             eaNone);
        r->CommandTextParams(
            "select first 1 * from EMPRESAS_TSOC_REF where BDCODEMP = ? and BDCODSOC = ? order by BDREFSOC desc",
            {wEmp, wSoc}, eaNone);
        k->CommandTextParams(
            "select first 1 * from KRH_EMP_TCOLCON_CAD where BDCODEMP = ? and BDCODCOL = ? order by BDREFCOL desc",
            {wEmp, wCol}, eaNone);
        std::string wNomSoc = Trim(s->FN("BDNOMSOC").AsString());
        std::string wNomCol = k->IsEmpty() ? std::string() : Trim(k->FN("BDNOMCOL").AsString());
        std::vector<std::string> wDoCol, wDoSoc;
        for (const auto& c : cCampos) {
            wDoCol.push_back(k->IsEmpty() ? std::string() : Trim(k->FN(c[0]).AsString()));
            wDoSoc.push_back(r->IsEmpty() ? std::string() : Trim(r->FN(c[1]).AsString()));
        }
        const auto Completa = [](std::string& prDestino, const std::string& prOrigem) {
            if (prDestino.empty()) prDestino = prOrigem;
        };
        // The order matters only for reading: a field filled on both sides stays as it is on each.
        // If the worker has no phone and the partner has one, the worker receives it; an e-mail
        // held by the worker alone goes to the partner.
        Completa(wNomCol, wNomSoc);
        Completa(wNomSoc, wNomCol);
        for (size_t i = 0; i < wDoCol.size(); ++i) {
            Completa(wDoCol[i], wDoSoc[i]);
            Completa(wDoSoc[i], wDoCol[i]);
        }
        // A field that is empty on both sides is written as null, not as an empty text.
        const auto Valor = [](const std::string& v) { return v.empty() ? Variant::Null() : Variant(v); };
        if (!k->IsEmpty()) {
            std::string wSQL = "update KRH_EMP_TCOLCON_CAD set BDNOMCOL = ?";
            std::vector<Variant> wValores = {Valor(wNomCol)};
            for (size_t i = 0; i < wDoCol.size(); ++i) {
                wSQL += std::string(", ") + cCampos[i][0] + " = ?";
                wValores.push_back(Valor(wDoCol[i]));
            }
            // The key values go last because their marks come after those of the set list.
            // BDREFCOL limits the update to the newest row, leaving older references untouched.
            wValores.insert(wValores.end(), {wEmp, wCol, k->FN("BDREFCOL").AsInteger()});
            ExecutaComParametros(wSQL + " where BDCODEMP = ? and BDCODCOL = ? and BDREFCOL = ?", wValores);
        }
        ExecutaComParametros("update EMPRESAS_TSOC set BDNOMSOC = ? where BDCODEMP = ? and BDCODSOC = ?",
                             {Valor(wNomSoc), wEmp, wSoc});
        if (!r->IsEmpty()) {
            std::string wSQL = "update EMPRESAS_TSOC_REF set ";
            std::vector<Variant> wValores;
            for (size_t i = 0; i < wDoSoc.size(); ++i) {
                wSQL += std::string(i ? ", " : "") + cCampos[i][1] + " = ?";
                wValores.push_back(Valor(wDoSoc[i]));
            }
            wValores.insert(wValores.end(), {wEmp, wSoc, r->FN("BDREFSOC").AsInteger()});
            ExecutaComParametros(wSQL + " where BDCODEMP = ? and BDCODSOC = ? and BDREFSOC = ?", wValores);
        }
    }
    wUnidade.Confirmar();
}

}  // namespace HistoricoImportacao

namespace {

void RegistraFuncoesFeriadosEDependentes(TDespachoFuncoesImportacao& d, const std::shared_ptr<TEstadoHistorico>& e) {
    namespace HI = HistoricoImportacao;

    // True means that the text, with its blanks removed, does not occur in the dispatcher's
    // holiday text. An empty argument is found at position 0 and so gives false.
    d.Registrar("fGravaFeriado", R::Exatamente(1), [](C& c) {
        std::string s;
        for (char ch : c.Texto(0))
            if (ch != ' ') s += ch;
        Define(c.Value, TDespachoFuncoesImportacao::TextoFeriados().find(s) == std::string::npos);
    });
    d.Registrar("fFoiGravado", R::Exatamente(5), [](C& c) {
        Define(c.Value, false);
        std::string wCidade = Trim(c.Texto(1)), wSindicato = Trim(c.Texto(2));
        // "0" and an empty text both stand for no city, and likewise for the union below. The
        // query turns stored nulls into empty texts, since a null would not equal the parameter.
        if (wCidade == "0") wCidade.clear();
        int wIBGE = 0;
        // A positive number is taken as an IBGE code and translated to the city's own code; an
        // unknown one becomes empty. A text that is not a number is compared as given.
        if (TryStrToInt(wCidade, wIBGE) && wIBGE > 0) {
            TSQLMGRPool q;
            q->CommandTextParams("select first 1 bdcodcid from tcidade where bdcodibge = ? order by bdcodcid", {wIBGE},
                                 eaNone);
            wCidade = q->IsEmpty() ? std::string() : q->FN("bdcodcid").AsString();
        }
        if (wSindicato == "0") wSindicato.clear();
        Define(c.Value,
               TSQLMGRPool::ExisteLinha(
                   "select 1 from TFERIADOSNOVO where BDTIPOFERI = 0 and BDMESDIAFERI = ? and "
                   "coalesce(cast(BDCODUF as varchar(20)), '') = ? and coalesce(cast(BDCODCID as varchar(20)), '') = ? "
                   "and BDDESCFERI = ? and coalesce(cast(BDCODSINTRAB as varchar(20)), '') = ?",
                   {Trim(c.Texto(4)), Trim(c.Texto(0)), wCidade, c.Texto(3), wSindicato}));
    });
    d.Registrar("pTQHHorario", R::Qualquer(), [](C& c) {
        TSQLMGRPool q;
        q->CommandTextParams(
            "select first 1 BDCODQHH from KRH_BASE_TQH_HORARIO where UPPER(BDDESQHH) = UPPER(?) order by BDCODQHH",
            {c.Texto(0)}, eaNone);
        Define(c.Value, q->IsEmpty() ? 0 : q->FN("BDCODQHH").AsInteger());
    });
    // A code from 1 to 99 is returned unchanged, without needing the form. Other values lead to a
    // search by name under the form's current company and worker, with 0 when nobody matches.
    d.Registrar("pCodigoDependente", R::Exatamente(2), [](C& c) {
        const int wCodigo = c.Inteiro(0);
        if (wCodigo >= 1 && wCodigo <= 99) return Define(c.Value, wCodigo);
        TfrImportacaoConcorrentes& f = Form(c);
        TSQLMGRPool q;
        q->CommandTextParams(
            "select first 1 BDCODDPN from KRH_EMP_TDEP_REF where BDCODEMP = ? and BDCODCOL = ? and BDNOMEDPN = ? "
            "order by BDCODDPN",
            {f.wpSetEmpresa, f.wpSetColaborador, c.Texto(1)}, eaNone);
        Define(c.Value, q->IsEmpty() ? 0 : q->FN("BDCODDPN").AsInteger());
    });
    // The first of the two texts that is a date decides: "15/08/2010" gives 201008. January 1900
    // is the fallback when neither is one.
    d.Registrar("pReferenciaDependente", R::Exatamente(2), [](C& c) {
        for (int i : {0, 1}) {
            const std::string s = ContextoImportacao::AAAAMMDD(Trim(c.Texto(i)));
            if (!s.empty()) return Define(c.Value, StrToInt(s.substr(0, 6)));
        }
        Define(c.Value, 190001);
    });
    d.Registrar("pCodigoParticipante", R::Qualquer(), [e](C& c) { Define(c.Value, CodigoParticipante(*e, c)); });
    d.Registrar("pTResponsavel", R::Qualquer(), [](C& c) {
        TSQLMGRPool q;
        q->CommandTextParams(
            "select first 1 SOC.BDCODSOC from VW_EMPRESAS_TSOC_REF SOC where UPPER(SOC.BDNOMSOC) = UPPER(?) and "
            "SOC.BDCGCCEISOC = ?",
            {c.Texto(0), UpperCase(c.Texto(1))}, eaNone);
        Define(c.Value, q->IsEmpty() ? 0 : q->FN("BDCODSOC").AsInteger());
    });
    d.Registrar("pPlanoQuadroHorarioGeral", R::Qualquer(), [](C& c) {
        TSQLMGRPool q;
        q->CommandTextParams("select first 1 BDTQHGER from TPARGERIMPCONC order by BDCODIGO", {}, eaNone);
        Define(c.Value, q->IsEmpty() || q->FN("BDTQHGER").AsInteger() == 0);
    });
    d.Registrar("pLancarFaltas", R::AoMenos(4), [](C& c) {
        HI::pLancarFaltas(c.InteiroEstrito(0), c.InteiroEstrito(1), c.InteiroEstrito(2), DecimalEstrito(c, 3));
    });
    // Finds the schedule by its exact description, letter case included, and creates it when
    // absent. The new code is the highest plus one: 13 after 12, or 1 in an empty table.
    d.Registrar("pCodigoQHHorario", R::Exatamente(1), [](C& c) {
        const std::string wDesc = c.Texto(0);
        TSQLMGRPool q;
        q->CommandTextParams(
            "select first 1 coalesce(BDCODQHH, 0) BDCODQHH from KRH_BASE_TQH_HORARIO where BDDESQHH = ? order by "
            "BDCODQHH",
            {wDesc}, eaNone);
        int wCodigo = q->IsEmpty() ? 0 : q->FN("BDCODQHH").AsInteger();
        if (wCodigo < 1) {
            q->CommandTextParams("select coalesce(max(BDCODQHH), 0) + 1 as BDCODQHH from KRH_BASE_TQH_HORARIO", {},
                                 eaNone);
            wCodigo = q->FN("BDCODQHH").AsInteger();
            ExecutaComParametros("insert into KRH_BASE_TQH_HORARIO (BDCODQHH, BDDESQHH) values (?, ?)",
                                 {wCodigo, wDesc});
        }
        Define(c.Value, wCodigo);
    });
    d.Registrar("pGetQtdAumento", R::Exatamente(3), [e](C& c) {
        const std::string wChave = c.Texto(0);
        // The third argument selects the mode: true records the count, false reads it back.
        // Recording does not replace a count already held for the key, so the first one stays;
        // reading an unknown key raises.
        if (c.Flag(2)) {
            const int wQtd = c.InteiroEstrito(1);
            if (!e->QtdAumento) e->QtdAumento = std::make_unique<std::map<std::string, int>>();
            e->QtdAumento->emplace(wChave, wQtd);
            return Define(c.Value, 0);
        }
        if (!e->QtdAumento || !e->QtdAumento->count(wChave))
            throw Exception(c.Nome + ": não há quantidade registrada para a chave '" + wChave + "'");
        Define(c.Value, e->QtdAumento->at(wChave));
    });
    d.Registrar("pMotivoAumento", R::Exatamente(1), [](C& c) {
        const std::string wDesc = c.Texto(0);
        // An empty description returns as an empty text, not as code 0, and adds no reason.
        Define(c.Value, wDesc);
        if (wDesc.empty()) return;
        Define(c.Value, MotivoAumento(wDesc));
    });
}

// Images, documents and partners.
void RegistraFuncoesImagensESocios(TDespachoFuncoesImportacao& d, const std::shared_ptr<TEstadoHistorico>& e) {
    namespace HI = HistoricoImportacao;
    // The script names the table and the column, so the target and both key columns are checked
    // against the catalogue before the file is read. A file that is absent or empty leaves the
    // stored image unchanged. The company number is translated to its destination; the worker's is
    // used as given.
    d.Registrar("pImpImagem", R::Exatamente(5), [](C& c) {
        const int wOrigem = c.InteiroEstrito(0), wCol = c.InteiroEstrito(1);
        const std::string wTabela = UpperCase(Trim(c.Texto(2)));
        const std::string wColuna = ColunaDoCatalogo(c, wTabela, c.Texto(3));
        ColunaDoCatalogo(c, wTabela, "BDCODEMP");
        ColunaDoCatalogo(c, wTabela, "BDCODCOL");
        const std::string wBytes = LeArquivo(HI::ArquivoSobRaiz(PastaEmpresasKMAR(Form(c)), c.Texto(4)));
        if (wBytes.empty()) return;
        ExecutaComParametros("update " + IdentificadorSQL(wTabela) + " set " + IdentificadorSQL(wColuna) +
                                 " = ? where BDCODEMP = ? and BDCODCOL = ?",
                             {wBytes, TGravadorRegistros::CodEmpTroca(wOrigem, 0), wCol});
    });
    d.Registrar("pImpSindDoc", R::Exatamente(3), [](C& c) {
        const int wSind = c.InteiroEstrito(0), wDoc = c.InteiroEstrito(1);
        const std::string wBytes = BlobDaFonte(c, "BDARQUIVODOCSIND");
        if (wBytes.empty()) return;
        // Without a MATCHING clause Firebird matches on the primary key, so a second import of the
        // same document replaces the first. The functions below that omit the clause rely on the
        // same rule.
        ExecutaComParametros(
            "update or insert into KRH_BASE_TSINDTRAB_DOC (BDCODSINTRAB, BDCODDOCSIND, BDARQUIVODOCSIND) values "
            "(?, ?, ?)",
            {wSind, wDoc, wBytes});
    });
    d.Registrar("pImpTimestampCol", R::Exatamente(4), [](C& c) {
        const int wEmp = c.InteiroEstrito(0), wCol = c.InteiroEstrito(1), wCod = c.InteiroEstrito(2);
        ExecutaComParametros(
            "update or insert into KRH_EMP_TCOLCON_SD (BDCODEMP, BDCODCOL, BDCODSD, BDDATASD) values (?, ?, ?, ?)",
            {wEmp, wCol, wCod, Variant::FromDate(DataHoraLocal(c, 3))});
    });
    d.Registrar("pImpDepImg", R::Exatamente(2), [](C& c) {
        const int wCol = c.InteiroEstrito(0), wDep = c.InteiroEstrito(1);
        const std::string wBytes = BlobDaFonte(c, "BDFOTODEP_IMG");
        if (wBytes.empty()) return;
        ExecutaComParametros(
            "update or insert into KRH_EMP_TDEP_IMG (BDCODEMP, BDCODCOL, BDCODDPN, BDFOTODEP_IMG) values (?, ?, ?, ?)",
            {Form(c).wpSetEmpresa, wCol, wDep, wBytes});
    });
    // Only a registered partner gets the signature: a signature alone makes no partner.
    d.Registrar("pAssinaturaSoc", R::Exatamente(2), [](C& c) {
        const int wEmp = c.InteiroEstrito(0), wSoc = c.InteiroEstrito(1);
        const std::string wBytes = BlobDaFonte(c, "BDASSINATURA");
        if (wBytes.empty()) return;
        ExecutaComParametros("update EMPRESAS_TSOC set BDASSINATURA = ? where BDCODEMP = ? and BDCODSOC = ?",
                             {wBytes, wEmp, wSoc});
    });
    d.Registrar("pImpEmpImg", R::Qualquer(), [](C& c) {
        const std::string wBytes = BlobDaFonte(c, "BDLOGOEMP");
        if (wBytes.empty()) return;
        // The logo belongs to the destination company. A translated code of zero or less ends the
        // call without writing.
        const int wDestino = TGravadorRegistros::CodEmpTroca(Form(c).wpSetEmpresa, 0);
        if (wDestino <= 0) return;
        ExecutaComParametros(
            "update or insert into TEMPRESAS_IMG (BDCODEMP, BDLOGOEMP) values (?, ?) matching (BDCODEMP)",
            {wDestino, wBytes});
    });
    // The result is 0 whatever happens. An absent file or unknown worker ends the call quietly,
    // while a file that exists but is not a recognised picture raises.
    d.Registrar("pImpColConImg", R::Exatamente(4), [](C& c) {
        Define(c.Value, 0);
        const int wEmp = c.InteiroEstrito(0), wCol = c.InteiroEstrito(1), wContr = c.InteiroEstrito(2);
        const std::string wArquivo = HI::ArquivoSobRaiz(PastaEmpresasKMAR(Form(c)), c.Texto(3));
        if (wArquivo.empty() || !TSQLMGRPool::ExisteLinha(
                                    "select 1 from KRH_EMP_TCOLCON where BDCODEMP = ? and BDCODCOL = ?", {wEmp, wCol}))
            return;
        const std::string wBytes = LeArquivo(wArquivo);
        if (!EhImagem(wBytes))
            throw Exception(c.Nome + ": o arquivo " + c.Texto(3) + " não é uma imagem que o sistema reconheça.");
        // Matched by company and worker without the contract, so a worker keeps one picture and a
        // later contract's import overwrites it together with the contract number.
        ExecutaComParametros(
            "update or insert into KRH_EMP_TCOLCON_IMG (BDCODEMP, BDCODCOL, BDCONTRCOL, BDFOTOCOL_IMG) values (?, ?, "
            "?, ?) matching (BDCODEMP, BDCODCOL)",
            {wEmp, wCol, wContr, wBytes});
    });
    // The flag of the partner who answers for the company is the one the employer's events
    // read (the partner's row). A company where more than one partner answers is left with
    // none: the clerk chooses again.
    d.Registrar("pVerificaSocPadraoDuplicado", R::Qualquer(), [](C&) {
        TSQLMGRPool q;
        q->CommandTextParams(
            "select BDCODEMP, count(*) QTD from EMPRESAS_TSOC where upper(BDRESPONSAVELSOC) = 'TRUE' group by "
            "BDCODEMP",
            {}, eaNone);
        // The codes are collected before the first update, so the table is not changed while the
        // count is still being read. A company with exactly one responsible partner is not listed
        // and keeps its flag.
        std::vector<int> wEmpresas;
        for (; !q->Eof(); q->Next())
            if (q->FN("QTD").AsInteger() > 1) wEmpresas.push_back(q->FN("BDCODEMP").AsInteger());
        for (int wEmp : wEmpresas)
            ExecutaComParametros(
                "update EMPRESAS_TSOC tsoc set tsoc.bdresponsavelsoc = 'FALSE' where tsoc.bdcodemp = ?", {wEmp});
    });
    d.Registrar("pResponsavelSoc", R::Exatamente(3), [](C& c) {
        const int wEmp = c.InteiroEstrito(0), wSoc = c.InteiroEstrito(1);
        ExecutaComParametros(
            "update EMPRESAS_TSOC set BDRESPONSAVELSOC = 'TRUE' where BDCODEMP = ? and BDCODSOC = ? and BDCGCCEISOC = "
            "?",
            {wEmp, wSoc, c.Texto(2)});
    });
    // Writes only if the worker exists and no worker of any company already has that registration
    // number. The result is false in every case, so the script cannot tell from it whether the
    // update took place.
    d.Registrar("pAtualizaMatricula", R::Exatamente(3), [](C& c) {
        Define(c.Value, false);
        const int wEmp = c.InteiroEstrito(0), wCol = c.InteiroEstrito(1);
        const std::string wMatricula = c.Texto(2);
        if (!TSQLMGRPool::ExisteLinha("select 1 from KRH_EMP_TCOLCON where BDCODEMP = ? and BDCODCOL = ?",
                                      {wEmp, wCol}) ||
            TSQLMGRPool::ExisteLinha("select 1 from KRH_EMP_TCOLCON where BDMATRICULA = ?", {wMatricula}))
            return;
        ExecutaComParametros(
            "update KRH_EMP_TCOLCON set BDMATRICULA = ?, BDEXPINIESOCIALCOL = 'TRUE', BDEXPINIESOCIALNPERIO = 'TRUE', "
            "BDADMCOMPLETA = 'TRUE' where BDCODEMP = ? and BDCODCOL = ?",
            {wMatricula, wEmp, wCol});
        // The row was changed directly in the database, so the form is told to refresh its
        // information on the table when its writer exists.
        if (c.Form && c.Form->wDAOFuns) c.Form->pAtualizaInfoTabela("KRH_EMP_TCOLCON");
    });
    // The result stays false even on success; failures reach the script as exceptions. The two
    // functions that follow work the same way.
    d.Registrar("pLancaFaltaRef", R::Qualquer(), [](C& c) {
        Define(c.Value, false);
        LancaFaltaRef(c);
    });
    d.Registrar("pAtualizaDadosEmpeSocial", R::Exatamente(1), [](C& c) {
        Define(c.Value, false);
        AtualizaDadosEmpeSocial(c, c.InteiroEstrito(0));
    });
    d.Registrar("pAtualizaSocioContribuinte", R::Exatamente(2), [](C& c) {
        Define(c.Value, false);
        const int wDestino = TGravadorRegistros::CodEmpTroca(c.InteiroEstrito(0), 0);
        HI::pAtualizaSocioContribuinte(IntToStr(wDestino), c.Texto(1));
    });
    // True the first time a combination of the four texts is seen in the run, false for each
    // repetition. The run check comes first so that holidays of an earlier run do not count as
    // repeated.
    d.Registrar("pVerificaListaFeriadosRepetidosKMAR", R::Exatamente(4), [e](C& c) {
        e->AcompanhaExecucao(c);
        const std::string wChave = c.Texto(0) + "." + c.Texto(1) + "." + c.Texto(2) + "." + c.Texto(3);
        Define(c.Value, e->Feriados.insert(wChave).second);
    });
}

}  // namespace

void RegistraFuncoesHistoricoImportacao(TDespachoFuncoesImportacao& d) {
    // One state object serves both groups. Each registered function that needs it holds a shared
    // reference, so it lives as long as those functions do.
    auto e = std::make_shared<TEstadoHistorico>();
    RegistraFuncoesFeriadosEDependentes(d, e);
    RegistraFuncoesImagensESocios(d, e);
}
