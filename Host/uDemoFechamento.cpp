// The demo's closing of the payroll month (S-1299).
#include "uDemoFechamento.h"

#include "ModuloEnlace/uZipBlob.h"
#include "uArquivoEventosConsultas.h"
#include "uGeracaoeSocial.h"

namespace {

// The text of one indicator of the stored closing ("evtRemun S"); "" when it is not there.
std::string Indicador(const std::string& prXML, const std::string& prElemento) {
    // The tag is searched with its closing bracket, so only an element without attributes is
    // found, and a longer name that starts the same is not taken for it.
    const std::string wAbre = "<" + prElemento + ">";
    const size_t i = prXML.find(wAbre);
    if (i == std::string::npos) return "";
    // The value ends at the next opening bracket, which suits an element holding plain text only.
    const size_t j = prXML.find('<', i + wAbre.size());
    return prElemento + " " + prXML.substr(i + wAbre.size(), j - i - wAbre.size());
}

}  // namespace

std::string DemoFechamento(int prEmpresa, int prReferencia) {
    TParametrosGeracaoeSocial p;
    p.Tipo = taesS1299FechaEvPer;
    p.Empresa = prEmpresa;
    p.Referencia = prReferencia;
    p.Usuario = 1;
    const TResultadoGeracaoeSocial r = TGeracaoeSocial::Executar(p);
    if (!r.Concluida) return "S-1299: falhou: " + r.Falha;
    // The month is padded to two digits: 202401 gives 2024 and 1, shown as 2024-01.
    std::string w = "S-1299: " + std::to_string(r.EventosGravados) + " evento(s) gravado(s), fechamento de " +
                    std::to_string(prReferencia / 100) + "-" + (prReferencia % 100 < 10 ? "0" : "") +
                    std::to_string(prReferencia % 100);
    ArquivoEventos::TFiltroEvento wFechamento = ArquivoEventos::DaEmpresa(prEmpresa);
    wFechamento.Tipo = taesS1299FechaEvPer;
    // Without the month, the closing of another period could be the one described.
    wFechamento.Colunas.emplace_back("BDREFARQ", Variant(prReferencia));
    std::string wGuardado;
    // Descending order takes the highest code when the month has more than one stored closing.
    // With none found, the summary goes without its indicators.
    if (ArquivoEventos::PrimeiroDocumento(wFechamento, "EVT.BDCODIGO desc", wGuardado)) {
        // The document is stored compressed and must be unpacked before its text can be searched.
        const std::string wXML = UnZipBlob(wGuardado);
        std::string wIndicadores;
        for (const char* e : {"evtRemun", "evtPgtos", "evtComProd", "evtContratAvNP", "evtInfoComplPer"}) {
            const std::string i = Indicador(wXML, e);
            if (!i.empty()) wIndicadores += (wIndicadores.empty() ? "" : ", ") + i;
        }
        w += " (" + wIndicadores + ")";
    }
    return w + ", " + std::to_string(r.DocumentosRejeitados) + " recusado(s)";
}
