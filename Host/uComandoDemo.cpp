// "dorva demo": a disposable database with a realistic demo company, and a run of what the
// module can do with it, ending with a short summary.
#include <cstdio>
#include <memory>

#include "ModuloEnlace/uDataSnapUtil.h"
#include "ModuloEnlace/uFormatadoresSQL.h"
#include "ModuloEnlace/uRHMetodosClient.h"
#include "ModuloEnlace/uZipBlob.h"
#include "ModuloEnlace/udmQDRConnection.h"
#include "QDRPackagesBase/uValidaXML.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/Uutilesocial.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uEsquemaBanco.h"
#include "QDReSocialPackagesComponents/Uevtinfoempregador_1_3.h"
#include "VCL/uArquivoSeguro.h"
#include "uComandos.h"
#include "uGeracaoeSocial.h"
#include "uLinhaComando.h"
#include "uTabelaEventoseSocial.h"

namespace {

const char* const cAjudaDemo =
    "Uso: dorva demo [--pasta DIR]\n"
    "  Cria em DIR (padrão ./dados) um banco embarcado novo com uma empresa de demonstração,\n"
    "  executa o que o módulo já faz com ela e imprime um resumo. Um banco de demonstração\n"
    "  anterior na mesma pasta é recriado.\n";

const int cEmpresa = 1;

// The event Id as a file name: its letters and digits only.
std::string NomeArquivoDoId(const std::string& prId) {
    std::string w;
    for (const char c : prId)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) w += c;
    return w;
}
const int cReferencia = 202401;

void Semear() {
    TStringList s;
    s.Add("insert into TEMPRESAS (BDCODEMP, BDCODMATRIZ, BDCNPJEMP, BDSITUACAOESOCIAL, BDEXPINIESOCIAL) values (" +
          IntSQL(cEmpresa) + ", 0, " + QuotedStr("11.222.333/0001-81") + ", 1, 'TRUE');");
    s.Add("insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDAPEEMP, BDCODNATJUR, BDSITEMP) values (" +
          IntSQL(cEmpresa) + ", " + ReferenciaSQL(201801) + ", " + QuotedStr("Padaria D'Ávila São João Ltda") + ", " +
          QuotedStr("Padaria D'Ávila") + ", 2062, 'FALSE');");
    s.Add("insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDAPEEMP, BDCODNATJUR, BDSITEMP) values (" +
          IntSQL(cEmpresa) + ", " + ReferenciaSQL(202301) + ", " + QuotedStr("Padaria e Confeitaria D'Ávila Ltda") +
          ", " + QuotedStr("Padaria D'Ávila") + ", 2062, 'FALSE');");
    s.Add(
        "insert into KRH_ESOCIAL_TFASEAMENTO (BDCODEMP, BDDATAINITABELA, BDDATAININAOPERIOD, BDDATAINIPERIOD, "
        "BDREFINITABELA, BDREFININAOPERIOD, BDREFINIPERIOD, BDOPCAOESOCIAL, BDGRUPO) values (" +
        IntSQL(cEmpresa) + ", " + DataSQL(EncodeDate(2018, 1, 8)) + ", " + DataSQL(EncodeDate(2018, 3, 1)) + ", " +
        DataSQL(EncodeDate(2018, 5, 1)) + ", " + ReferenciaSQL(201801) + ", " + ReferenciaSQL(201803) + ", " +
        ReferenciaSQL(201805) + ", 1, 2);");
    // The employer's monthly eSocial and social-security data: tax classification 99 (other
    // legal entities), electronic time recording, FPAS 515.
    s.Add("insert into KRHF_BASE_TEMPESOCIAL (BDCODEMP, BDREFEMP, BDCODCLATRI, BDINDICATIVOREGELETR) values (" +
          IntSQL(cEmpresa) + ", " + ReferenciaSQL(201801) + ", 99, 1);");
    // FPAS 515 with the other entities' code 0115 (salário-educação, INCRA, SENAC, SESC, SEBRAE).
    s.Add("insert into KRH_BASE_TTERCEIROS (BDCODIGO, BDCODTERC, BDDESCRICAO) values (1, 115, " +
          QuotedStr("Terceiros do comércio") + ");");
    s.Add("insert into KRH_BASE_TFPAS_TERCEIROS (BDCODFPASTERC, BDCODFPAS, BDCODTERC) values (1, 515, 1);");
    s.Add(
        "insert into KRHF_BASE_TEMPGPS (BDCODEMP, BDREFEMP, BDCODFPAS, BDCODFPASTERC, BDSIMPLESGPS, BDFAP, BDRAT) "
        "values (" +
        IntSQL(cEmpresa) + ", " + ReferenciaSQL(201801) + ", 515, 1, 0, 1.0000, 2);");
    // Manufacture of bakery products, RAT 2 %.
    s.Add("insert into TCNAE (BDCODCNAE, BDCLASSIFICACAO, BDTAXACNAE) values (1, " + QuotedStr("1091-1/02") + ", " +
          QuotedStr("2.00") + ");");
    s.Add("update TEMPRESAS_REF set BDCODCNAE = 1 where BDCODEMP = " + IntSQL(cEmpresa) + ";");
    // The installation's personalisation code (made-up table codes and the pay-item table id).
    s.Add("insert into TPERSONALIZACAO (BDCODIGO) values (123);");
    // A pay item the payroll uses: monthly salary (nature 1000), in force since 2018, paid in
    // the demo month to worker 100.
    s.Add("insert into KRH_ESOCIAL_TINCID_IRRF (BDCODIRRF, BDDESCIRRF, BDDESCAUXIRRF) values ('11', " +
          QuotedStr("Remuneração mensal") + ", '');");
    s.Add("insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER, BDINATIVAVER) values (10, " +
          QuotedStr("SALÁRIO MENSAL") + ", " + QuotedStr("1.001.001.001") + ", 'FALSE');");
    s.Add(
        "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDINSSVER, BDIRVER, BDFGTSVER, "
        "BDRENDISENTOIRVER, BDCODINCIDINSS, BDCODINCIDIRRF, BDCODINCIDFGTS, BDTETOREMUN, BDINCIDPISVER, "
        "BDCODINCIDPIS) values (10, " +
        IntSQL(201801) + ", 0, 1, 1, 1, 'FALSE', '11', '11', '11', 0, 'FALSE', '00');");
    s.Add("insert into KRH_BASE_TRUBRICAESOCIAL (BDCHAVE, BDDESCRICAO) values (1000, " + QuotedStr("Salário") + ");");
    s.Add("insert into KRH_BASE_TRUBRICAESOCIAL_VER (BDCODVER, BDCHAVE) values (10, 1000);");
    s.Add("insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER) values (" + IntSQL(cEmpresa) +
          ", 100, " + IntSQL(cReferencia) + ", 10);");
    // A judicial process of the company in force since January 2023, in a court of São Paulo.
    s.Add("insert into TUF (BDCODUF, BDSIGLAUF, BDNOMUF) values (35, 'SP', " + QuotedStr("São Paulo") + ");");
    s.Add("insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF, BDCODIBGE) values (1, " + QuotedStr("São Paulo") +
          ", 35, 3550308);");
    s.Add(
        "insert into TPROCESSO_JUDADM (BDCODEMP, BDCODPROCESSO, BDTIPOPROCESSO, BDNROPROCESSO, BDREFINIPROCESSO, "
        "BDREFFIMPROCESSO, BDMODULOPROCESSO, BDCODCID, BDCODVARA, BDCODAUTPROC, BDCODMATPROC) values (" +
        IntSQL(cEmpresa) + ", 10, 2, " + QuotedStr("00012345620238260001") + ", " + ReferenciaSQL(202301) +
        ", null, 0, 1, 12, 1, 1);");
    const std::string wErro = TDAOFactory::Executa_Script(s, false, false, "", 0, false);
    if (!wErro.empty()) throw Exception("Falha ao gravar a empresa de demonstração: " + wErro);
}

// The employer document of the demo company, layout S-1.3, built through the bindings.
std::string DocumentoS1000(const std::string& prCnpj, int prNatJur, const std::string& prId) {
    auto wDoc = Uevtinfoempregador_1_3::NeweSocial();
    auto* wEvt = wDoc->Get_EvtInfoEmpregador();
    wEvt->Set_Id(prId);
    wEvt->Get_IdeEvento()->Set_TpAmb(2);
    wEvt->Get_IdeEvento()->Set_ProcEmi(1);
    wEvt->Get_IdeEvento()->Set_VerProc(TContextoHost::Atual().SubstituiNomeSistema("#SISTEMAESR# 1.16"));
    wEvt->Get_IdeEmpregador()->Set_TpInsc(GetTipoInscricaoEmpregador(prCnpj));
    wEvt->Get_IdeEmpregador()->Set_NrInsc(GetInscricaoEmpregador(prCnpj, prNatJur));
    auto* wInc = wEvt->Get_InfoEmpregador()->Get_Inclusao();
    wInc->Get_IdePeriodo()->Set_IniValid("2018-01");
    auto* wCad = wInc->Get_InfoCadastro();
    wCad->Set_ClassTrib("99");
    wCad->Set_IndCoop(0);
    wCad->Set_IndConstr(0);
    wCad->Set_IndDesFolha(0);
    wCad->Set_IndOptRegEletron(0);
    return wDoc->GetXMLComDeclaracao();
}

}  // namespace

int ComandoDemo(const std::vector<std::string>& prArgs) {
    TLinhaComando wLinha(prArgs, {"--pasta"}, {});
    if (wLinha.PediuAjuda()) {
        std::fputs(cAjudaDemo, stdout);
        return 0;
    }
    if (!wLinha.Posicionais().empty()) throw EUsoInvalido("Argumento inesperado: " + wLinha.Posicionais()[0]);
    const std::string wPasta = IncludeTrailingPathDelimiter(wLinha.Valor("--pasta", "dados"));
    if (!ForceDirectories(wPasta)) throw Exception("Não foi possível criar a pasta \"" + wPasta + "\"");
    const std::string wBanco = wPasta + "dorva-demo.fdb";
    if (FileExists(wBanco) && !DeleteFile(wBanco))
        throw Exception("Não foi possível recriar o banco \"" + wBanco + "\"");
    GravarArquivoTexto(wPasta + ".teste-escrita", "");  // raises a clear message on a read-only folder
    DeleteFile(wPasta + ".teste-escrita");

    std::printf("Criando o banco de demonstração em %s\n", wBanco.c_str());
    TEsquemaBanco::CriarBanco(wBanco, PastaEsquema());
    TContextoHost& wContexto = TContextoHost::Atual();
    wContexto.WP_EMPRESA = cEmpresa;
    wContexto.WP_REFERENCIA = cReferencia;

    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    Semear();
    q->SetCompentencia(cReferencia);
    q->CommandText(
        "select BDCODEMP, BDNOMEMP, BDCNPJEMP, BDCODNATJUR, BDREFEMP from VW_TEMPRESAS_REF where BDCODEMP = " +
            IntSQL(cEmpresa),
        eaNone);
    const std::string wNome = q->FN("BDNOMEMP").AsString();
    const std::string wCnpj = q->FN("BDCNPJEMP").AsString();
    const int wNatJur = q->FN("BDCODNATJUR").AsInteger();

    auto wServidor = TDataSnapUtil::CriaMetodosClient<TRHMetodosClient>(dmQDRConnection().GetConexao());
    const std::string wId = wServidor->GetIdEventoeSocial(wCnpj, wNatJur);
    const std::string wXML = DocumentoS1000(wCnpj, wNatJur, wId);
    std::string wMensagem;
    if (!ValidaXML(wXML, wMensagem)) throw Exception("O documento S-1000 da demonstração não é válido: " + wMensagem);
    const std::string wArquivoXML = wPasta + "S-1000-demo.xml";
    GravarArquivoSeguro(wArquivoXML, wXML);
    const std::string wCompactado = ZipBlob(wXML);

    q->CommandText("select count(*) as N from KRH_ESOCIAL_TTIPO_ARQ", eaNone);
    const int wTipos = q->FN("N").AsInteger();

    // The table events of the company, as the generation screen runs them, in the order the
    // tables depend on each other.
    std::vector<std::string> wLinhasGeracao;
    for (const TEventoeSocial* e : TTabelaEventoseSocial::ComGerador()) {
        if (e->Driver != TDriverEvento::deTabela) continue;
        TParametrosGeracaoeSocial p;
        p.Tipo = e->Tipo;
        p.Empresa = cEmpresa;
        p.Referencia = cReferencia;
        p.Usuario = 1;
        const TResultadoGeracaoeSocial r = TGeracaoeSocial::Executar(p);
        wLinhasGeracao.push_back(e->Codigo + ": " +
                                 (r.Concluida ? std::to_string(r.EventosGravados) + " evento(s) gravado(s), " +
                                                    std::to_string(r.Erros) + " erro(s), " +
                                                    std::to_string(r.Atencoes) + " de atenção"
                                              : "falhou: " + r.Falha));
    }
    // Each stored event's document, as "dorva esocial xml" writes them.
    const std::string wPastaEventos = wPasta + "eventos/";
    ForceDirectories(wPastaEventos);
    q->CommandText(
        "select A.BDIDEVENTO, X.BDXML from KRH_ESOCIAL_TARQUIVO A join KRH_ESOCIAL_TARQUIVO_XML X on "
        "X.BDCODEMP = A.BDCODEMP and X.BDCODIGO = A.BDCODIGO where A.BDCODEMP = " +
            IntSQL(cEmpresa) + " order by A.BDCODIGO",
        eaNone);
    int wDocumentos = 0;
    for (q->First(); !q->Eof(); q->Next()) {
        const std::string wId = q->FN("BDIDEVENTO").AsString();
        if (wId.empty()) continue;
        GravarArquivoSeguro(wPastaEventos + NomeArquivoDoId(wId) + ".xml", UnZipBlob(q->FN("BDXML").AsString()));
        ++wDocumentos;
    }
    q.reset();
    TConexaoQDR::Fechar();

    std::printf("\nResumo da demonstração\n");
    std::printf("  Banco:            %s\n", wBanco.c_str());
    std::printf("  Empresa:          %d - %s (CNPJ %s) em %s\n", cEmpresa, wNome.c_str(), wCnpj.c_str(),
                GetCompetenciaToStringeSocial(cReferencia).c_str());
    std::printf("  Tipos de evento:  %d cadastrados\n", wTipos);
    std::printf("  S-1000 (S-1.3):   %s, %zu bytes (%zu compactado), Id %s\n", wArquivoXML.c_str(), wXML.size(),
                wCompactado.size(), wId.c_str());
    std::printf("  Eventos de tabela gerados:\n");
    for (const std::string& l : wLinhasGeracao) std::printf("    %s\n", l.c_str());
    std::printf("  Documentos gravados: %d em %s\n", wDocumentos, wPastaEventos.c_str());
    return 0;
}
