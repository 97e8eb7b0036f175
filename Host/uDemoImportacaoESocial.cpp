// The demo's company 3: its admission taken over from the previous system's eSocial files.
#include "uDemoImportacaoESocial.h"

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "ModuloEnlace/uZipBlob.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "VCL/SysUtils.h"
#include "VCL/uArquivoSeguro.h"
#include "uArquivoEventosConsultas.h"
#include "uImportacaoESocialConcorrente.h"

namespace {

const int cEmpresaConcorrente = 3;
// The root of this number, 22333444, is repeated in cId and in the employer replacement of
// DemoImportacaoESocial, so the three change together.
const char* const cCnpj = "22.333.444/0001-81";
// The same Id goes into the sent document and twice into the return, which is how the two files
// speak of one event.
const char* const cId = "ID1223334440000002023110810000000001";
const char* const cRecibo = "1.1.0000000000012345678";

// The search resumes after the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, as an empty one is found at any
// position.
std::string Trocar(std::string s, const std::string& de, const std::string& para) {
    for (size_t p = 0; (p = s.find(de, p)) != std::string::npos; p += para.size()) s.replace(p, de.size(), para);
    return s;
}

// Takes the first occurrence only. A missing start or end mark gives an empty string, the same
// result as two marks with nothing between them.
std::string Entre(const std::string& s, const std::string& a, const std::string& b) {
    const size_t i = s.find(a);
    if (i == std::string::npos) return "";
    const size_t j = s.find(b, i + a.size());
    return j == std::string::npos ? "" : s.substr(i + a.size(), j - i - a.size());
}

// Builds the return of a batch with one accepted event: code 201 for the batch and for the event,
// and cRecibo as the receipt. It must name the Id of the document DemoImportacaoESocial writes.
std::string RetornoDoLote() {
    return std::string(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<eSocial "
               "xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/retornoProcessamento/v1_3_0\">"
               "<retornoProcessamentoLoteEventos><status><cdResposta>201</cdResposta></status><retornoEventos>"
               "<evento Id=\"") +
           cId +
           "\"><retornoEvento><eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/retornoEvento/v1_2_0\">"
           "<retornoEvento Id=\"" +
           cId +
           "\"><recepcao><tpAmb>1</tpAmb><dhRecepcao>2023-11-08T10:02:11.000</dhRecepcao><protocoloEnvioLote>"
           "1.2.202311.0000000000000004321</protocoloEnvioLote></recepcao><processamento><cdResposta>201</cdResposta>"
           "<dhProcessamento>2023-11-08T10:05:40.000</dhProcessamento></processamento><recibo><nrRecibo>" +
           cRecibo +
           "</nrRecibo></recibo></retornoEvento></eSocial></retornoEvento></evento></retornoEventos>"
           "</retornoProcessamentoLoteEventos></eSocial>\n";
}

}  // namespace

// Reads prPasta with its subfolders and stores what it finds for prEmpresa. An empty result means
// success; otherwise it is the first problem found, and callers test only whether it is empty.
std::string AssumirEventosDeOutroSistema(int prEmpresa, const std::string& prPasta) {
    TImportacaoESocialConcorrente wLeitor(nullptr);
    wLeitor.SetCodigoEmpresa(prEmpresa);
    // Clearing before the read keeps rows left by an earlier reading out of this one; the second
    // call, after the import is finished, leaves none behind.
    wLeitor.LimpaTabelas();
    wLeitor.LeArquivoRecursivo(prPasta);
    const TResultadoImportacaoESocial r = wLeitor.pFinalizaImportacao(false);
    wLeitor.LimpaTabelas();
    if (!r.Falhas.empty()) return r.Falhas.front();
    if (!wLeitor.NaoImportados().empty()) return wLeitor.NaoImportados().front();
    // The folder must yield exactly one event. With two, the result is "2 evento(s) em vez de 1",
    // although both were stored.
    if (r.EventosGravados != 1) return std::to_string(r.EventosGravados) + " evento(s) em vez de 1";
    return "";
}

// The model's admission must already be generated, as its stored document is the base of the file
// to import. Company 3 and its worker are registered next, then both files are written, and the
// import runs last.
std::string DemoImportacaoESocial(const std::string& prPasta, int prEmpresaModelo, int prColaboradorModelo) {
    ArquivoEventos::TFiltroEvento wModelo = ArquivoEventos::DaEmpresa(prEmpresaModelo);
    wModelo.Colunas.emplace_back("BDCODCOL", Variant(prColaboradorModelo));
    wModelo.Tipo = taesS2200Admissao;
    std::string wGuardado;
    // Ascending order by code takes the worker's first stored admission.
    const bool wTemModelo = ArquivoEventos::PrimeiroDocumento(wModelo, "EVT.BDCODIGO", wGuardado);
    TSQLMGRPool q;
    q->CommandTextParams(
        "select E.BDCNPJEMP, C.BDCPFCOL, C.BDMATRICULA from TEMPRESAS E join KRH_EMP_TCOLCON C on C.BDCODEMP = "
        "E.BDCODEMP where E.BDCODEMP = ? and C.BDCODCOL = ?",
        {Variant(prEmpresaModelo), Variant(prColaboradorModelo)}, eaNone);
    // Leaving before the first insert keeps company 3 from being registered without an admission
    // to take over.
    if (!wTemModelo || q->IsEmpty())
        return "Importação de outro sistema: a admissão modelo não foi gerada; nada assumido";
    std::string wXML = UnZipBlob(wGuardado);
    // These values are copied out now because q is used again for the inserts below. Without
    // punctuation, a number such as 22.333.444/0001-81 becomes 22333444000181, the form the
    // document uses.
    const std::string wRaizModelo = SemPontuacao(q->FN("BDCNPJEMP").AsString());
    const std::string wCpf = q->FN("BDCPFCOL").AsString();
    const std::string wMatricula = q->FN("BDMATRICULA").AsString();

    q->CommandTextParams(
        "insert into TEMPRESAS (BDCODEMP, BDCODMATRIZ, BDCNPJEMP, BDSITUACAOESOCIAL, BDEXPINIESOCIAL) values (?, 0, ?, "
        "1, 'TRUE')",
        {Variant(cEmpresaConcorrente), Variant(std::string(cCnpj))}, eaExecute);
    q->CommandTextParams(
        "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDAPEEMP, BDCODNATJUR, BDSITEMP) values (?, 201801, "
        "?, ?, 2062, 'FALSE')",
        {Variant(cEmpresaConcorrente), Variant(std::string("Mercado Bom Preço Ltda")),
         Variant(std::string("Mercado Bom Preço"))},
        eaExecute);
    // Worker 1 gets the model's CPF and registration, so the admission's data match a worker
    // registered in company 3.
    q->CommandTextParams(
        "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCPFCOL, BDCONTRCOL, BDMATRICULA, BDEXPINIESOCIALCOL) "
        "values (?, 1, ?, 0, ?, 'FALSE')",
        {Variant(cEmpresaConcorrente), Variant(wCpf), Variant(wMatricula)}, eaExecute);

    // The document the previous system sent: the same admission under company 3's employer.
    const std::string wIdModelo = Entre(wXML, "Id=\"", "\"");
    wXML = Trocar(wXML, wIdModelo, cId);
    // The worker works at company 3's own head office.
    wXML = Trocar(wXML, "<nrInsc>" + wRaizModelo + "</nrInsc>", "<nrInsc>" + SemPontuacao(cCnpj) + "</nrInsc>");
    // The employer is identified by the 8-digit root, the workplace by all 14 digits. The closing
    // tag in the searched text keeps the root from matching the start of the longer number.
    wXML = Trocar(wXML, "<nrInsc>" + wRaizModelo.substr(0, 8) + "</nrInsc>", "<nrInsc>22333444</nrInsc>");
    // prPasta may come with or without its final separator.
    const std::string wPasta = IncludeTrailingPathDelimiter(prPasta) + "concorrente/";
    // Both folders lie under wPasta, so the one recursive read finds the document and its return.
    ForceDirectories(wPasta + "enviados");
    ForceDirectories(wPasta + "retornos");
    GravarArquivoSeguro(wPasta + "enviados/S2200_" + cId + ".xml", wXML);
    GravarArquivoSeguro(wPasta + "retornos/lote_1.2.202311.0000000000000004321.xml", RetornoDoLote());

    const std::string wFalha = AssumirEventosDeOutroSistema(cEmpresaConcorrente, wPasta);
    if (!wFalha.empty())
        return "Importação de outro sistema: a admissão da empresa 3 não foi assumida (" + wFalha + ")";
    // Reached only when exactly one event was stored. The receipt shown is the constant written
    // into the return file, not a value read back from the database.
    return "Empresa 3 (de outro sistema): admissão S-2200 de " + wMatricula + " assumida como integrada, recibo " +
           cRecibo + " (arquivos em " + wPasta + ")";
}
