// The import form's shared lookups.
#include "uConsultasFormImportacao.h"

#include <fstream>

#include "QDRPackagesComponents/Usqldbmgr.h"
#include "VCL/Currency.h"
#include "VCL/SysUtils.h"
#include "uMapasChavesImportacao.h"

namespace {

// A pending value as the writer holds it: a quoted text loses its quotes.
std::string SemAspas(const std::string& prValor) {
    std::string w = Trim(prValor);
    // The length test keeps a lone quote from being taken for both the opening and the closing
    // one.
    if (w.size() >= 2 && w.front() == '\'' && w.back() == '\'') {
        w = w.substr(1, w.size() - 2);
        std::string wSaida;
        for (size_t i = 0; i < w.size(); ++i) {
            wSaida += w[i];
            // Skips the second quote of a doubled pair: 'D''AVILA' becomes D'AVILA.
            if (w[i] == '\'' && i + 1 < w.size() && w[i + 1] == '\'') ++i;
        }
        w = wSaida;
    }
    return w;
}

}  // namespace

// Makes the next lookups read the relation, the companies and the FPAS links again. The
// descriptions and the table names already remembered are not dropped here.
void TConsultasFormImportacao::pInicializa() {
    FRelacaoLida = false;
    FRelacao.clear();
    FEmpresas.clear();
    FFpasTercLido = false;
    FFpasTerc.clear();
}

void TConsultasFormImportacao::CarregaRelacao() {
    FRelacao.clear();
    TSQLMGRPool q;
    q->CommandText("select R.BDCODORI, R.BDMATORI, R.BDDESTINO from TEMPIMP R", eaNone);
    // Both key parts are trimmed here and again in GetCodigoEmpTroca, so padding cannot make a
    // pair miss. For a repeated pair emplace keeps the first row read.
    for (; !q->Eof(); q->Next())
        FRelacao.emplace(std::make_pair(Trim(q->FN("BDCODORI").AsString()), Trim(q->FN("BDMATORI").AsString())),
                         q->FN("BDDESTINO").AsInteger());
    // Set last, so that a read that fails halfway is started again on the next call.
    FRelacaoLida = true;
}

bool TConsultasFormImportacao::EmpresaExiste(int prEmpresa) {
    // Only companies found are remembered: the script EMPRESAS creates the others during the run.
    if (FEmpresas.count(prEmpresa)) return true;
    if (!TSQLMGRPool::ExisteLinha("select 1 from TEMPRESAS where BDCODEMP = ?", {prEmpresa})) return false;
    FEmpresas.insert(prEmpresa);
    return true;
}

// The pending company field holds "origin company:origin branch". '12:3' is looked up as the pair
// ("12", "3") and answers its BDDESTINO. A pair not in the relation gives 0; a missing ":" raises.
int TConsultasFormImportacao::GetCodigoEmpTroca() {
    if (FContexto.ModoFormulario()) throw Exception("GetCodigoEmpTroca falta implementar esta situação");
    const std::string wCampo =
        TMapasChavesImportacao::GetFieldEmpresa(FContexto.TabelaDestino(), FContexto.TipoImportacao(), false);
    const std::string wValor = SemAspas(FContexto.ValorPendente(UpperCase(wCampo)));
    const size_t p = wValor.find(':');
    if (p == std::string::npos) throw Exception("GetCodigoEmpTroca falta código da filial");
    if (!FRelacaoLida) CarregaRelacao();
    const auto it = FRelacao.find({Trim(wValor.substr(0, p)), Trim(wValor.substr(p + 1))});
    if (it == FRelacao.end()) return 0;
    const int wDestino = it->second;
    // A destination of zero or below is handed back as it stands, without looking for a company;
    // callers test for "<= 0".
    if (wDestino <= 0) return wDestino;
    // The script EMPRESAS is let through because it is the one that creates the company; for the
    // others a missing company gives 0.
    if (!EmpresaExiste(wDestino) && FContexto.ScriptAtual() != "EMPRESAS") return 0;
    return wDestino;
}

int TConsultasFormImportacao::GetbdCODPLAFUC() {
    if (FContexto.ScriptAtual() == "VERBAS ASSOCIADAS FUNCOES") {
        const int wEmpresa = GetCodigoEmpTroca();
        if (wEmpresa <= 0) return 0;
        // The row in force at the reference month; before the first one, the first one.
        TSQLMGRPool q;
        // With rows from months 202301 and 202401, reference 202306 takes the row of 202301.
        // Reference 202212 finds nothing here, and the second query then takes the earliest row,
        // 202301.
        q->CommandTextParams(
            "select first 1 V.BDCODPLAFUC from KRH_BASE_TEMPVINC V where V.BDCODEMP = ? and V.BDREFEMP <= ? "
            "order by V.BDREFEMP desc",
            {wEmpresa, FContexto.Referencia()}, eaNone);
        if (q->IsEmpty())
            q->CommandTextParams(
                "select first 1 V.BDCODPLAFUC from KRH_BASE_TEMPVINC V where V.BDCODEMP = ? order by V.BDREFEMP",
                {wEmpresa}, eaNone);
        return q->IsEmpty() ? 0 : q->FN("BDCODPLAFUC").AsInteger();
    }
    // With the parameter at 0 the plan is 1 whatever the record says. Otherwise it comes from
    // BDPLANO, and an empty or non-numeric value gives 0.
    if (FContexto.ParametroTFUC() == 0) return 1;
    const Variant wPlano = FContexto.CampoImp("BDPLANO");
    return wPlano.IsNullOrEmpty() ? 0 : StrToIntDef(Trim(wPlano.AsString()), 0);
}

void TConsultasFormImportacao::CarregaFpasTerc() {
    FFpasTerc.clear();
    TSQLMGRPool q;
    // The cache is keyed by the entity's own code, not by its row id, which is why the join is
    // needed. A link without an entity row gets -1. Because of the ordering, emplace keeps the
    // lowest BDCODFPASTERC of a repeated pair.
    q->CommandText(
        "select FT.BDCODFPASTERC, coalesce(T.BDCODTERC, -1) as BDCODTERC, FT.BDCODFPAS from "
        "KRH_BASE_TFPAS_TERCEIROS FT left join KRH_BASE_TTERCEIROS T on T.BDCODIGO = FT.BDCODTERC order by "
        "FT.BDCODFPASTERC",
        eaNone);
    for (; !q->Eof(); q->Next())
        FFpasTerc.emplace(std::make_pair(q->FN("BDCODTERC").AsInteger(), q->FN("BDCODFPAS").AsInteger()),
                          q->FN("BDCODFPASTERC").AsInteger());
    FFpasTercLido = true;
}

// The arguments are also results: an unknown FPAS is set to 0, and an unknown entity sets both its
// code and its id to 0. The answer is "0" for an unknown FPAS, empty when the FPAS is known but
// has no matching link, and otherwise the link's code.
std::string TConsultasFormImportacao::ProcuraFpasTerc(int& prFpas, int& prTerceiro, int& prIdTerceiro) {
    if (!TSQLMGRPool::ExisteLinha("select 1 from KRH_BASE_TFPAS where BDCODFPAS = ?", {prFpas})) prFpas = 0;
    {
        TSQLMGRPool q;
        q->CommandTextParams(
            "select first 1 T.BDCODIGO from KRH_BASE_TTERCEIROS T where T.BDCODTERC = ? order by "
            "T.BDCODIGO",
            {prTerceiro}, eaNone);
        if (q->IsEmpty()) {
            prIdTerceiro = 0;
            prTerceiro = 0;
        } else {
            prIdTerceiro = q->FN("BDCODIGO").AsInteger();
        }
    }
    if (prFpas < 1) return "0";
    if (!FFpasTercLido) CarregaFpasTerc();
    const auto Procura = [&](int prCodTerc) -> std::string {
        const auto it = FFpasTerc.find({prCodTerc, prFpas});
        return it == FFpasTerc.end() ? "" : IntToStr(it->second);
    };
    // A known entity is looked up only under its own code; the substitutes below serve only when
    // there is none.
    if (prTerceiro >= 1) return Procura(prTerceiro);
    // The order matters: the first of these entity codes that has a link with the FPAS wins.
    for (int wCodTerc : {0, 115, 79}) {
        const std::string w = Procura(wCodTerc);
        if (!w.empty()) return w;
    }
    return "";
}

// "515@115@5" is read as FPAS 515, entity 115 and percentage 5. Parts missing from the right count
// as 0, so "515" alone is FPAS 515 without entity or percentage.
std::string TConsultasFormImportacao::GetCodFPASTERC(const std::string& prValor) {
    const size_t p = prValor.find('@');
    int wFpas = StrToIntDef(Trim(prValor.substr(0, p)), 0);
    const std::string wResto = p == std::string::npos ? "" : prValor.substr(p + 1);
    const size_t p2 = wResto.find('@');
    int wTerceiro = StrToIntDef(Trim(wResto.substr(0, p2)), 0);
    Currency wPercentual;
    if (p2 != std::string::npos) {
        try {
            wPercentual = Currency::FromString(Trim(wResto.substr(p2 + 1)));
        } catch (const std::exception&) {
            // A percentage that cannot be read counts as zero and does not stop the import.
            wPercentual = Currency();
        }
    }
    int wIdTerceiro = 0;
    const std::string wAchado = ProcuraFpasTerc(wFpas, wTerceiro, wIdTerceiro);
    // The "0" of an unknown FPAS is not empty, so it returns here and no link is inserted for it.
    if (!wAchado.empty()) return wAchado;

    // Missing: inserted once. Without a known entity the row points at the entities row 16,
    // which the lookup finds again only for some entity codes, so the inserted code is read
    // back instead of looking again.
    const int wCodTerc = wIdTerceiro >= 1 ? wIdTerceiro : 16;
    // Without a known entity the percentage loses its decimals: 5.8 is written as 5.
    const Currency wPerc = wIdTerceiro >= 1 ? wPercentual : Currency(static_cast<int>(wPercentual.Trunc()));
    {
        TSQLMGRPool q;
        q->CommandTextParams("insert into KRH_BASE_TFPAS_TERCEIROS (BDCODFPAS, BDCODTERC, BDPERTERC) values (?, ?, ?)",
                             {wFpas, wCodTerc, wPerc}, eaExecute);
    }
    // The cached links lack the new row; without this the second lookup would search the old ones.
    FFpasTercLido = false;
    int wFpas2 = wFpas, wTerceiro2 = wTerceiro, wId2 = 0;
    const std::string wDeNovo = ProcuraFpasTerc(wFpas2, wTerceiro2, wId2);
    if (!wDeNovo.empty() && wDeNovo != "0") return wDeNovo;
    TSQLMGRPool q;
    q->CommandTextParams(
        "select max(BDCODFPASTERC) as C from KRH_BASE_TFPAS_TERCEIROS where BDCODFPAS = ? and BDCODTERC = ?",
        {wFpas, wCodTerc}, eaNone);
    // max() gives a row even when nothing matches, with a null in it, so the null has to be tested
    // too.
    return q->IsEmpty() || q->FN("C").IsNull() ? "0" : IntToStr(q->FN("C").AsInteger());
}

std::string TConsultasFormImportacao::getDescricaoVerba(const std::string& prCodigo) {
    const auto it = wDescricaoVerbas.find(prCodigo);
    if (it != wDescricaoVerbas.end()) return it->second;
    TSQLMGRPool q;
    q->CommandTextParams("select first 1 V.BDDESCRICAO from TVERBAS V where V.BDCODIGO = ?", {prCodigo}, eaNone);
    if (q->IsEmpty()) return "";
    const std::string wDescricao = q->FN("BDDESCRICAO").AsString();
    // Only a description with text is remembered. A missing or blank one is queried again each
    // time, so one written later in the run is picked up.
    if (!wDescricao.empty()) wDescricaoVerbas[prCodigo] = wDescricao;
    return wDescricao;
}

// A name given in prNomeTabelaFB wins unchanged. Otherwise "C:\dados\FUNC.db" gives "FUNC": the
// folder goes, and so does ".DB" in either case, wherever it stands in the name.
std::string TConsultasFormImportacao::NomeTabelaFB(const std::string& prTabela, const std::string& prNomeTabelaFB) {
    if (!prNomeTabelaFB.empty()) return prNomeTabelaFB;
    // Source paths come written for the other system's drive, with either separator.
    std::string wNome = prTabela;
    const size_t p = wNome.find_last_of("\\/");
    if (p != std::string::npos) wNome = wNome.substr(p + 1);
    std::string wSaida;
    for (size_t i = 0; i < wNome.size();) {
        if (i + 3 <= wNome.size() && UpperCase(wNome.substr(i, 3)) == ".DB") {
            i += 3;
            continue;
        }
        wSaida += wNome[i++];
    }
    return wSaida;
}

bool TConsultasFormImportacao::fVerificaSeTabelaJaExisteFB(const std::string& prTabela,
                                                           const std::string& prNomeTabelaFB) {
    // Firebird stores unquoted names in upper case, and the comparison with RDB$RELATION_NAME is
    // exact.
    const std::string wNome = UpperCase(Trim(NomeTabelaFB(prTabela, prNomeTabelaFB)));
    if (FListaTabelasExisteFB.count(wNome)) return true;
    if (!TSQLMGRPool::ExisteLinha("select 1 from RDB$RELATIONS where RDB$RELATION_NAME = ?", {wNome})) return false;
    // Only tables that were found are remembered, so one created later is still noticed.
    FListaTabelasExisteFB.insert(wNome);
    return true;
}

bool TConsultasFormImportacao::fVerificaTabelaVazia(const std::string& prTabela) {
    if (!FileExists(prTabela)) throw Exception("fVerificaTabelaVazia: Não existe o arquivo " + prTabela);
    std::ifstream wArq(prTabela, std::ios::binary);
    if (!wArq) throw Exception("fVerificaTabelaVazia: não foi possível abrir o arquivo " + prTabela);
    unsigned char wCab[4096];
    wArq.read(reinterpret_cast<char*>(wCab), sizeof wCab);
    const std::streamsize wLidos = wArq.gcount();
    // A file shorter than the buffer ends the read with eof and fail set, but not bad. It
    // therefore passes this test and is judged by the number of bytes read.
    if (wArq.bad()) throw Exception("fVerificaTabelaVazia: não foi possível ler o arquivo " + prTabela);
    // The record count sits at bytes 6 to 9 of the header; a shorter file is no Paradox table.
    if (wLidos < 10)
        throw Exception("fVerificaTabelaVazia: o arquivo " + prTabela +
                        " não é uma tabela Paradox (cabeçalho incompleto). Verifique a origem dos dados.");
    // The count is stored with its lowest byte first: 5, 0, 0, 0 is 5 and 0, 1, 0, 0 is 256.
    // Joining the bytes by shifts gives the same result on any machine, and the casts keep the top
    // byte from being shifted into a sign bit.
    const uint32_t wRegistros = static_cast<uint32_t>(wCab[6]) | (static_cast<uint32_t>(wCab[7]) << 8) |
                                (static_cast<uint32_t>(wCab[8]) << 16) | (static_cast<uint32_t>(wCab[9]) << 24);
    return wRegistros == 0;
}
