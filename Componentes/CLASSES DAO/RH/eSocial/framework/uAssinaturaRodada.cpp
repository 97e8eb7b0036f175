// The signature of a complete generation run and the measures that prove it still holds.
#include "uAssinaturaRodada.h"

#include <exception>
#include <utility>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "uTabelaEventoseSocial.h"

namespace {

const char cSeparador = '\x1f';  // between the stored messages: no message carries it

// The persistent user tables without their journal trigger (active, named as the schema's
// script names them): a table created after the script, or an older database.
const char* const cSQLTabelasSemDiario =
    "select count(*) as N from RDB$RELATIONS R where coalesce(R.RDB$SYSTEM_FLAG, 0) = 0 and R.RDB$VIEW_BLR is null "
    "and coalesce(R.RDB$RELATION_TYPE, 0) = 0 and R.RDB$RELATION_NAME not in ('KRH_ESOCIAL_TMUDANCA', "
    "'KRH_ESOCIAL_TRODADA') and not exists (select 1 from RDB$TRIGGERS T where T.RDB$RELATION_NAME = "
    "R.RDB$RELATION_NAME and T.RDB$TRIGGER_NAME starting with 'TRG_MUD_' and coalesce(T.RDB$TRIGGER_INACTIVE, 0) = 0)";

std::string Juntar(const std::vector<std::string>& prTextos) {
    std::string w;
    for (size_t i = 0; i < prTextos.size(); ++i) w += (i ? std::string(1, cSeparador) : std::string()) + prTextos[i];
    return w;
}

std::vector<std::string> Separar(const std::string& prTexto) {
    std::vector<std::string> w;
    if (prTexto.empty()) return w;
    size_t wInicio = 0;
    for (;;) {
        const size_t p = prTexto.find(cSeparador, wInicio);
        w.push_back(prTexto.substr(wInicio, p == std::string::npos ? std::string::npos : p - wInicio));
        if (p == std::string::npos) return w;
        wInicio = p + 1;
    }
}

}  // namespace

TAssinaturaRodada::TAssinaturaRodada(std::string prChave, TTipoArquivoeSocial prTipo)
    : FChave(std::move(prChave)), FTipo(prTipo) {}

int64_t TAssinaturaRodada::NovaRodada() {
    TSQLMGRPool q;
    q->CommandText("select gen_id(GEN_KRH_ESOCIAL_TRODADA, 1) as R from RDB$DATABASE", eaNone);
    return q->FN("R").AsLargeInt();
}

// The journal's rows of every company (a kind reads its company's group: head office,
// branches, the same person's other contracts): those written outside a run and those of the
// runs of the kinds the kind may depend on; and the event file's rows of those kinds. Both
// without the rows of prRodadaExcluida. Count, maximum, and for the event file the sums that
// show a row replaced by another of the same count (a code is reused after a pending row goes).
std::string TAssinaturaRodada::Medidas(int64_t prRodadaExcluida) const {
    std::string wTipos;
    for (const TTipoArquivoeSocial t : TTabelaEventoseSocial::TiposQueNaoAfetam(FTipo))
        wTipos += (wTipos.empty() ? "" : ", ") + IntSQL(static_cast<int>(t));
    const auto wSemIgnorados = [&wTipos](const std::string& prColuna) {
        return wTipos.empty() ? std::string()
                              : " and (" + prColuna + " is null or " + prColuna + " not in (" + wTipos + "))";
    };
    const std::string wDiario =
        " from KRH_ESOCIAL_TMUDANCA M where M.BDRODADA is null or (M.BDRODADA <> ?" + wSemIgnorados("M.BDTIPO") + ")";
    const std::string wSQL = "select (select count(*)" + wDiario + ") as MC, (select coalesce(max(M.BDCODIGO), 0)" +
                             wDiario +
                             ") as MM, count(*) as EC, coalesce(max(BDRODADA), 0) as ER, coalesce(sum(BDRODADA), 0) "
                             "as ES, coalesce(sum(BDCODIGO), 0) as EK from KRH_ESOCIAL_TARQUIVO where (BDRODADA is "
                             "null or BDRODADA <> ?)" +
                             wSemIgnorados("BDCODTIPO");
    const Variant r(prRodadaExcluida);
    TSQLMGRPool q;
    q->CommandTextParams(wSQL, {r, r, r}, eaNone);
    std::string w;
    for (const char* c : {"MC", "MM", "EC", "ER", "ES", "EK"})
        w += std::string(w.empty() ? "" : "|") + std::to_string(q->FN(c).AsLargeInt());
    return w;
}

void TAssinaturaRodada::Medir(int64_t prRodada, TDateTime prQuando) {
    FRodada = prRodada;
    FQuando = prQuando;
    FMedidas = Medidas(prRodada);
}

std::optional<TAssinaturaValida> TAssinaturaRodada::Valida() const {
    try {
        TSQLMGRPool q;
        q->CommandTextParams(
            "select BDRODADA, BDMEDIDAS, BDQUANDO, BDMENSAGENS from KRH_ESOCIAL_TRODADA where BDCHAVE = ?",
            {Variant(FChave)}, eaNone);
        if (q->IsEmpty()) return std::nullopt;
        TAssinaturaValida a;
        a.Rodada = q->FN("BDRODADA").AsLargeInt();
        const std::string wMedidas = q->FN("BDMEDIDAS").AsString();
        a.Quando = FormatDateTime("dd/mm/yyyy hh:nn:ss", q->FN("BDQUANDO").AsDateTime());
        a.Mensagens = Separar(q->FN("BDMENSAGENS").AsString());
        q->CommandText(cSQLTabelasSemDiario, eaNone);
        if (q->FN("N").AsInteger() != 0) return std::nullopt;
        if (Medidas(a.Rodada) != wMedidas) return std::nullopt;
        return a;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool TAssinaturaRodada::Gravar(const std::vector<std::string>& prMensagens) const noexcept {
    if (FMedidas.empty()) return false;
    try {
        TUnidadeTrabalho u;
        TSQLMGRPool q;
        // A key holds its day: the signatures of the days before never hold again.
        q->CommandTextParams("delete from KRH_ESOCIAL_TRODADA where BDCHAVE = ? or BDQUANDO < ?",
                             {Variant(FChave), Variant::FromDate(DateOf(FQuando))}, eaExecute);
        q->CommandTextParams(
            "insert into KRH_ESOCIAL_TRODADA (BDCHAVE, BDRODADA, BDMEDIDAS, BDQUANDO, BDMENSAGENS) values (?, ?, ?, ?, "
            "?)",
            {Variant(FChave), Variant(FRodada), Variant(FMedidas), Variant::FromDate(FQuando),
             Variant(Juntar(prMensagens))},
            eaExecute);
        u.Confirmar();
        return true;
    } catch (...) {
        return false;
    }
}
