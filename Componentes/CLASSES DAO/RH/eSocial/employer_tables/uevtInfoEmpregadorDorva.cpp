// The S-1000 generator (employer information).
#include "uevtInfoEmpregadorDorva.h"

#include "ModuloEnlace/uDataSnapUtil.h"
#include "ModuloEnlace/uFormatadoresSQL.h"
#include "ModuloEnlace/uRHMetodosClient.h"
#include "ModuloEnlace/uZipBlob.h"
#include "ModuloEnlace/udmQDRConnection.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "QDReSocial2PackagesComponents/Uevtinfoempregador_1_2.h"
#include "QDReSocialPackagesComponents/Uevtinfoempregador_1_3.h"
#include "uArquivoEventos.h"
#include "uArquivoEventosGeradores.h"
#include "uFragmentosSQL.h"
#include "uKRH_ESOCIAL_INCONFORMIDADESDBMGR.h"
#include "uKRH_ESOCIAL_TARQUIVODBMGR.h"
#include "uMesEventoTabelaGravado.h"
#include "uaudInfoEmpregadorDorva.h"
#include "uevtPadraoQDR_Cabecalho.h"

namespace {

constexpr int cCodigoEvento = static_cast<int>(taesS1000InfoEmpregador);

TDateTime DataCampo(TDAOFactory& prDao, const char* prCampo) {
    TField& wCampo = prDao.FN(prCampo);
    return wCampo.IsNull() ? 0 : wCampo.AsDateTime();
}

// YYYYMM of a date column, or of prPadrao when the column is null (Firebird expression).
std::string MesSQL(const std::string& prColuna, TDateTime prPadrao) {
    return MesDeSQL("coalesce(" + prColuna + ", cast(" + DataSQL(prPadrao) + " as date))");
}

// From the end of every "<iniValid>" to the end of its "</iniValid>": the start of validity
// does not count as a change.
std::string SemInicioValidade(std::string prTexto) {
    const std::string wAbre = "<iniValid>", wFecha = "</iniValid>";
    for (size_t wPos = prTexto.find(wAbre); wPos != std::string::npos; wPos = prTexto.find(wAbre, wPos)) {
        wPos += wAbre.size();
        const size_t wFim = prTexto.find(wFecha, wPos);
        if (wFim == std::string::npos) break;
        prTexto.erase(wPos, wFim + wFecha.size() - wPos);
    }
    return prTexto;
}

// The body after the employer's identification up to the end of the document, with an
// alteration read as an inclusion and without the start of validity.
std::string CorpoComparavel(const std::string& prXML) {
    const std::string wIde = "</ideEmpregador>", wFim = "</eSocial>";
    const size_t wInicio = prXML.find(wIde);
    std::string w = wInicio == std::string::npos ? prXML : prXML.substr(wInicio + wIde.size());
    const size_t wFinal = w.find(wFim);
    if (wFinal != std::string::npos) w = w.substr(0, wFinal + wFim.size());
    w = StrTran(w, "<alteracao>", "<inclusao>");
    w = StrTran(w, "</alteracao>", "</inclusao>");
    return SemInicioValidade(w);
}

}  // namespace

TevtInfoEmpregadorDorva::TevtInfoEmpregadorDorva(TComponent* AOwner) : TevtPadraoQDR(AOwner) {
    FTipoArquivoeSocial = taesS1000InfoEmpregador;
    FClassAud_InfoEmpregador = std::make_unique<TaudInfoEmpregadorDorva>(this, SCriptInconformidades());
    FQtdValida = 0;
    FMaxRef.clear();
    PublicaPropriedadesEmpregador();
}

void TevtInfoEmpregadorDorva::PublicaPropriedadesEmpregador() {
    using T = TevtInfoEmpregadorDorva;
    auto wInt = [this](const std::string& prNome, int T::*prCampo) {
        PublishProperty(
            prNome, [this, prCampo] { return Variant(this->*prCampo); },
            [this, prCampo](const Variant& v) { this->*prCampo = v.AsInteger(); });
    };
    auto wBool = [this](const std::string& prNome, bool T::*prCampo) {
        PublishProperty(
            prNome, [this, prCampo] { return Variant(this->*prCampo); },
            [this, prCampo](const Variant& v) { this->*prCampo = v.AsBoolean(); });
    };
    auto wTexto = [this](const std::string& prNome, std::string T::*prCampo) {
        PublishProperty(
            prNome, [this, prCampo] { return Variant(this->*prCampo); },
            [this, prCampo](const Variant& v) { this->*prCampo = v.AsString(); });
    };
    auto wData = [this](const std::string& prNome, TDateTime T::*prCampo) {
        PublishProperty(
            prNome, [this, prCampo] { return Variant::FromDate(this->*prCampo); },
            [this, prCampo](const Variant& v) { this->*prCampo = v.IsNullOrEmpty() ? 0 : v.AsDateTime(); });
    };
    wInt("_IndConstr", &T::FIndConstr);
    wInt("_IndDesFolha", &T::FIndDesFolha);
    wTexto("_IndEntEd", &T::FIndEntEd);
    wTexto("_IndEtt", &T::FIndEtt);
    wTexto("_IdeMinLei", &T::FIdeMinLei);
    wTexto("_NrCertif", &T::FNrCertif);
    wData("_DtEmisCertif", &T::FDtEmisCertif);
    wData("_DtVencCertif", &T::FDtVencCertif);
    wTexto("_NrProtRenov", &T::FNrProtRenov);
    wData("_DtProtRenov", &T::FDtProtRenov);
    wData("_DtDou", &T::FDtDou);
    wInt("_PagDou", &T::FPagDou);
    wTexto("_NmCtt", &T::FNmCtt);
    wTexto("_CpfCtt", &T::FCpfCtt);
    wTexto("_DDDFixo", &T::FDDDFixo);
    wTexto("_FoneFixo", &T::FFoneFixo);
    wTexto("_DDDCel", &T::FDDDCel);
    wTexto("_FoneCel", &T::FFoneCel);
    wTexto("_Email", &T::FEmail);
    wBool("_ExisteSocioResponsavel", &T::FExisteSocioResponsavel);
    wInt("_QtdSocioResponsavel", &T::FQtdSocioResponsavel);
    wInt("_CodigoResponsavel", &T::FCodigoResponsavel);
    wTexto("_CodIsencao", &T::FCodIsencao);
    wTexto("_CodRenovacao", &T::FCodRenovacao);
    PublishProperty("_RefEvento", [this] { return Variant(GetRefEvento()); }, {});
}

// The host's findings list is borrowed; the auditor goes with its unique_ptr.
TevtInfoEmpregadorDorva::~TevtInfoEmpregadorDorva() {
    SetInconsistencia(nullptr);
}

TevtPadraoQDR* TevtInfoEmpregadorDorva::Criar(TComponent* prOwner) {
    return new TevtInfoEmpregadorDorva(prOwner);
}

std::string TevtInfoEmpregadorDorva::GetInfoChave() {
    return "";
}

bool TevtInfoEmpregadorDorva::IsInterExtraTe() const {
    const std::string w = std::to_string(FDadosEmpresa->BDCODNATJUR);
    return !w.empty() && w[0] == '5';
}

bool TevtInfoEmpregadorDorva::IsCadEmpresa() const {
    return Owner() != nullptr && Owner()->ClassName() == "TfrCadEmpresas";
}

bool TevtInfoEmpregadorDorva::PodeExportar(bool prDeveOlharSemExpInicial) {
    bool wResultado = TevtPadraoQDR::PodeExportar(prDeveOlharSemExpInicial);
    if (FDelete) return wResultado;
    const TDateTime wData = GetDataEvento();
    const bool wNaFase =
        wData >= FDadosEmpresa->BDDATAINITABELA || std::to_string(TDateTime_QDR::GetAnoMes(wData)) == FMaxRef;
    wResultado = wResultado && wNaFase && !FDadosEmpresa->BDMATRIZNAOCADSIS && FDadosEmpresa->BDCNPJSOCIOOST.empty();
    if (!FDadosEmpresa->BDATIVAESCOCIAL) GravaLinhaReservada();
    return wResultado;
}

void TevtInfoEmpregadorDorva::GravaLinhaReservada() {
    const int wEmpresa = FDadosEmpresa->BDCODEMP;
    int wCodigo = 0;
    {
        auto wServidor = TDataSnapUtil::CriaMetodosClient<TRHMetodosClient>(dmQDRConnection().GetConexao());
        wCodigo = wServidor->GetChaveEvtESocial(wEmpresa);
    }
    // Its own key leaves the company's real S-1000 rows as they are.
    ArquivoEventos::GravarMarcaForaDoESocial(wEmpresa, wCodigo, GetRefEvento());
}

TVersaoLayout TevtInfoEmpregadorDorva::VersaoLayoutGerar() {
    return TVersaoLayout::tvl_eSocial_1_2;
}

template <class TDocumento>
std::string TevtInfoEmpregadorDorva::Construir(TDocumento& prDoc) {
    TevtDadosEmpresa& e = *FDadosEmpresa;
    auto* wEvt = prDoc.Get_EvtInfoEmpregador();
    PreencheCabecalho(*this, *wEvt);
    const int wTpInsc = GetTpInsc();

    auto wCadastro = [&](auto* prCad) {
        const int c = e.BDCODCLATRI;
        std::string wClass = std::to_string(c);
        if (wClass.size() < 2) wClass.insert(0, 2 - wClass.size(), '0');
        prCad->Set_ClassTrib(wClass);
        if (wTpInsc == 1) {
            prCad->Set_IndCoop(e.BDESCOOPERATIVA);
            prCad->Set_IndConstr(FIndConstr);
        }
        prCad->Set_IndDesFolha(FIndDesFolha);
        if ((c == 7 || c == 8 || c == 21) && e.BDTIPOCAEPF != 1 && e.BDTIPOCAEPF != 4)
            prCad->Set_IndOpcCP(e.BDCODTRIBRUR);
        if (c != 21 && c != 22 && (e.BDCODENQFED == 1 || e.BDCODENQFED == 2)) prCad->Set_IndPorte("S");
        prCad->Set_IndOptRegEletron(e.BDCODTPPONT);
        if (GetEmpresaGrupo4()) prCad->Set_CnpjEFR(SemPontuacao(e.BDCNPJEFR));
        if (TemPisCofins()) {
            if constexpr (requires { prCad->Set_IndTribFolhaPisPasep(std::string()); })
                prCad->Set_IndTribFolhaPisPasep("S");
            else
                prCad->Set_IndTribFolhaPisCofins("S");
        }
        if (!FNrCertif.empty()) {
            auto* wIsen = prCad->Get_DadosIsencao();
            wIsen->Set_IdeMinLei(FIdeMinLei);
            wIsen->Set_NrCertif(FNrCertif);
            wIsen->Set_DtEmisCertif(GetDataToString(FDtEmisCertif));
            wIsen->Set_DtVencCertif(GetDataToString(FDtVencCertif));
            if (!FNrProtRenov.empty()) {
                wIsen->Set_NrProtRenov(FNrProtRenov);
                wIsen->Set_DtProtRenov(GetDataToString(FDtProtRenov));
                wIsen->Set_DtDou(GetDataToString(FDtDou));
                wIsen->Set_PagDou(FPagDou);
            }
        }
        if (IsInterExtraTe()) prCad->Get_InfoOrgInternacional()->Set_IndAcordoIsenMulta(e.BDACINTISENMULTA);
    };

    auto* wInfo = wEvt->Get_InfoEmpregador();
    if (FDelete) {
        wInfo->Get_Exclusao()->Get_IdePeriodo()->Set_IniValid(GetRefEventoFormatado());
    } else if (FEventoVincAtual != nullptr && FEventoVincAtual->BDRETALT) {
        auto* wAlt = wInfo->Get_Alteracao();
        wAlt->Get_IdePeriodo()->Set_IniValid(GetRefEventoFormatado());
        const std::string wFim = GetRefFimValidadeTabelas(0);
        if (!wFim.empty()) wAlt->Get_IdePeriodo()->Set_FimValid(wFim);
        wCadastro(wAlt->Get_InfoCadastro());
        if (FNovaValidadeRefFim > 0) {
            wAlt->Get_NovaValidade()->Set_IniValid(GetRefEventoFormatado());
            wAlt->Get_NovaValidade()->Set_FimValid(GetRefFimValidadeFormatado());
        }
    } else {
        auto* wInc = wInfo->Get_Inclusao();
        wInc->Get_IdePeriodo()->Set_IniValid(GetRefEventoFormatado());
        if (FNovaValidadeRefFim > 0) {
            wInc->Get_IdePeriodo()->Set_FimValid(GetRefFimValidadeFormatado());
            FNovaValidadeInclusao = true;
        }
        wCadastro(wInc->Get_InfoCadastro());
    }
    return SuprimeSemAlteracao(prDoc.GetXMLComDeclaracao());
}

bool TevtInfoEmpregadorDorva::SemClassificacaoTributaria() const {
    // Without a classification (rule 28) there is no document to send: the government rejects
    // it in any environment, also where findings never hold an event (the restricted one).
    return !FDelete && FDadosEmpresa->BDCODCLATRI == 0;
}

std::string TevtInfoEmpregadorDorva::GerarXML_eSocial_1_2() {
    FNovaValidadeInclusao = false;
    if (FDelete && GetRefEvento() > TDateTime_QDR::GetAnoMes(Now())) {
        pExcluiEventoTabelaAguardandoReferencia(FCodigoEmpresa, cCodigoEvento);
        return "";
    }
    if (SemClassificacaoTributaria()) return "";
    auto wDoc = Uevtinfoempregador_1_2::NeweSocial();
    return Construir(*wDoc);
}

std::string TevtInfoEmpregadorDorva::GerarXML_eSocial_1_3() {
    FNovaValidadeInclusao = false;
    if (FDelete && GetRefEvento() > TDateTime_QDR::GetAnoMes(Now())) {
        pExcluiEventoTabelaAguardandoReferencia(FCodigoEmpresa, cCodigoEvento);
        return "";
    }
    if (SemClassificacaoTributaria()) return "";
    auto wDoc = Uevtinfoempregador_1_3::NeweSocial();
    return Construir(*wDoc);
}

std::string TevtInfoEmpregadorDorva::SuprimeSemAlteracao(const std::string& prXML) {
    ArquivoEventos::TFiltroEvento wEvento;
    wEvento.Empresa = FCodigoEmpresa;
    wEvento.Tipo = taesS1000InfoEmpregador;
    wEvento.Status = {TStatusEvento::seAEnviar, TStatusEvento::seEnviado, TStatusEvento::seIntegrado,
                      TStatusEvento::seSelecionado, TStatusEvento::seAExcluir};
    wEvento.RefAte = std::stoi(StrTran(GetRefEventoFormatado(), "-", ""));
    std::string wDocumento;
    if (!ArquivoEventos::DocumentoEmVigor(wEvento, wDocumento)) return prXML;
    const std::string wAnterior = UnZipBlob(wDocumento);
    if (CorpoComparavel(wAnterior) == CorpoComparavel(prXML) && !IsEventoManual() && !FRegerandoEvento) return "";
    return prXML;
}

void TevtInfoEmpregadorDorva::DataInicialDaEmpresa() {
    if (FDataEvento > 0 || FCodigoEmpresa < 1 || FDelete) return;
    TSQLMGRPool q;
    q->CommandText("select BDDATAINITABELA from KRH_ESOCIAL_TFASEAMENTO where BDCODEMP = " + IntSQL(FCodigoEmpresa),
                   eaNone);
    if (!q->IsEmpty()) FDataEvento = DataCampo(*q, "BDDATAINITABELA");
}

void TevtInfoEmpregadorDorva::AvisaSemCadastro(int prRef) {
    if (FInconformidade == nullptr || FCodigoEmpresa < 1 || FDelete || FExportacaoInicial) return;
    TSQLMGRPool q;
    q->CommandText("select first 1 1 from TEMPRESAS_REF where BDCODEMP = " + IntSQL(FCodigoEmpresa) +
                       " and BDREFEMP <= " + IntSQL(prRef),
                   eaNone);
    if (!q->IsEmpty()) return;
    FInconformidade->Add_Atencao("Empresa " + std::to_string(FCodigoEmpresa) +
                                 ": o evento S-1000 não foi gerado porque a empresa não tem dados cadastrais até a "
                                 "referência " +
                                 (prRef % 100 < 10 ? "0" : "") + std::to_string(prRef % 100) + "/" +
                                 std::to_string(prRef / 100) +
                                 ". Gere o evento a partir de uma referência em que a empresa já esteja cadastrada.");
}

void TevtInfoEmpregadorDorva::ContinuaEventoGravado() {
    if (!ContinuaEventoGravadoPosterior(*this) || IsEventoManual()) return;
    const int wMes = MesEventoTabelaGravadoPosterior(FCodigoEmpresa, taesS1000InfoEmpregador, GetRefEvento());
    if (wMes > 0) FDataEvento = EncodeDate(wMes / 100, wMes % 100, 1);
}

std::string TevtInfoEmpregadorDorva::GetSqlEmpresasUsandoTabela(bool) {
    DataInicialDaEmpresa();
    const int wRefRun = GetRefEvento();
    AvisaSemCadastro(wRefRun);
    if (FDelete) {
        return "select R.BDCODEMP, R.BDREFEMP, R.BDREFEMP as BDMAXREFEMP from TEMPRESAS_REF R where R.BDCODEMP = " +
               IntSQL(FCodigoEmpresa) + " and R.BDREFEMP = " +
               RefEmVigorSQL("TEMPRESAS_REF", "R2", "BDREFEMP", "R2.BDCODEMP = R.BDCODEMP", IntSQL(wRefRun));
    }
    std::string wRef = IntSQL(wRefRun);
    if (FExportacaoInicial) {
        if (FCodigoEmpresa < 1) {
            wRef = RefEmVigorSQL("TEMPRESAS_REF", "RX", "BDREFEMP", "RX.BDCODEMP = EMP.BDCODEMP", IntSQL(wRefRun));
        } else {
            TSQLMGRPool q;
            q->CommandText(
                "select max(R.BDREFEMP) as BDMAXIMA, min(R.BDREFEMP) as BDMINIMA from TEMPRESAS_REF R "
                "where R.BDCODEMP = " +
                    IntSQL(FCodigoEmpresa) + " and R.BDREFEMP <= " + IntSQL(wRefRun),
                eaNone);
            int wValor = q->FN("BDMAXIMA").IsNull() ? 0 : q->FN("BDMAXIMA").AsInteger();
            if (wValor == 0) {
                q->CommandText("select min(R.BDREFEMP) as BDMINIMA from TEMPRESAS_REF R where R.BDCODEMP = " +
                                   IntSQL(FCodigoEmpresa),
                               eaNone);
                wValor = q->FN("BDMINIMA").IsNull() ? 0 : q->FN("BDMINIMA").AsInteger();
            }
            wRef = IntSQL(wValor);
        }
    }
    const std::string wOp = (FAltPosteriores || FExportacaoInicial) ? ">=" : "=";
    std::string w =
        "select distinct EMP.BDCODEMP,"
        " maxvalue(coalesce(REF.BDREFEMP, 0), coalesce(SOCR.BDREFSOC, 0)) as BDREFEMP,"
        " " +
        RefEmVigorSQL("TEMPRESAS_REF", "R3", "BDREFEMP", "R3.BDCODEMP = EMP.BDCODEMP", wRef) +
        " as BDMAXREFEMP"
        " from TEMPRESAS EMP"
        " join TEMPRESAS_REF REF on REF.BDCODEMP = EMP.BDCODEMP and REF.BDREFEMP " +
        wOp + " " + RefEmVigorSQL("TEMPRESAS_REF", "R2", "BDREFEMP", "R2.BDCODEMP = EMP.BDCODEMP", wRef) +
        " left join EMPRESAS_TSOC SOC on SOC.BDCODEMP = EMP.BDCODEMP and SOC.BDRESPONSAVELSOC = 'TRUE'";
    if (FCodigoEmpresa > 0) w += " and SOC.BDCODEMP = " + IntSQL(FCodigoEmpresa);
    w += " left join EMPRESAS_TSOC_REF SOCR on SOCR.BDCODEMP = SOC.BDCODEMP and SOCR.BDCODSOC = SOC.BDCODSOC"
         " and SOCR.BDREFSOC " +
         wOp + " " +
         RefEmVigorSQL("EMPRESAS_TSOC_REF", "S2", "BDREFSOC",
                       "S2.BDCODEMP = SOC.BDCODEMP and S2.BDCODSOC = SOC.BDCODSOC", wRef);
    if (FCodigoEmpresa > 0) w += " where EMP.BDCODEMP = " + IntSQL(FCodigoEmpresa);
    return w + " order by 1, 2";
}

std::string TevtInfoEmpregadorDorva::GetSelectPosteriores() {
    TSelectEventosAnteriores s;
    s.Primeiros = "first 1 ";
    s.Onde = "ARQ.BDCODEMP = " + IntSQL(FCodigoEmpresa) + " and ARQ.BDSTATUS in " +
             ListaStatusSQL({TStatusEvento::seAEnviar, TStatusEvento::seEnviado, TStatusEvento::seIntegrado}) +
             " and ARQ.BDCODTIPO = " + IntSQL(cCodigoEvento) + " and ARQ.BDREFARQ = " + IntSQL(GetRefEvento());
    s.Ordem = " order by ARQ.BDCODIGO desc";
    return SelectEventosAnteriores(s);
}

std::string TevtInfoEmpregadorDorva::GetDescBarra(TDAOFactory* prDao) {
    return prDao->FN("BDCODEMP").AsString();
}

void TevtInfoEmpregadorDorva::AfterGravaXML() {
    TevtPadraoQDR::AfterGravaXML();
    TSQLMGRPool q;
    q->CommandText("update or insert into KRH_ESOCIAL_TEMPREGADOR (BDCODEMP, BDREFEMP) values (" +
                       IntSQL(FCodigoEmpresa) + "," + IntSQL(FDadosEmpresa->BDREFEMP) + ")",
                   eaExecute);
    if (FGerouEventonaTabela && GetRefEvento() == 202301 && TemPisCofins())
        q->CommandText("update TEMPRESAS set BDGEROUEVT_S1000 = 'TRUE' where BDCODEMP = " + IntSQL(FCodigoEmpresa),
                       eaExecute);
}

void TevtInfoEmpregadorDorva::DefineCamposMemoria() {
    TevtPadraoQDR::DefineCamposMemoria();
    FListaCamposDevemGerarEventos->Clear();
    if (!IsCadEmpresa()) return;
    for (const char* wCampo :
         {"edCNPJEMP", "edCODNATJUR", "edCODCLATRI", "cbESCOOPERATIVA", "ckESCONSTRUTORA", "edCODCONFBLOCOP",
          "cbCODTRIBRUR", "cbCODENQFED", "cbCODTPPONT", "cbACINTISENMULTA", "cbINDICATIVOREGELETR", "edCNPJEFR"})
        FListaCamposDevemGerarEventos->Add(wCampo);
}

void TevtInfoEmpregadorDorva::BeforeExecuteTabelas(TDAOFactory* prDao) {
    TevtPadraoQDR::BeforeExecuteTabelas(prDao);
    const TevtDadosEmpresa& e = *FDadosEmpresa;
    FIndConstr = e.BDESCONSTRUTORA ? 1 : 0;
    FIndDesFolha = e.BDCODCONFBLOCOP > 0 ? 1 : 0;
    FIndEntEd = e.BDENTSFL ? "S" : "N";
    FIndEtt = e.BDTRABTEMP ? "S" : "N";
    CarregaIsencao();
    FMaxRef = prDao->FN("BDMAXREFEMP").AsString();
    CarregaSocioResponsavel();
}

void TevtInfoEmpregadorDorva::CarregaIsencao() {
    const int wRef = GetRefEvento();
    const TDateTime wInicio = FDadosEmpresa->BDDATAINITABELA;
    // The renewal's month belongs to the join: a certificate whose only renewal is later
    // than the reference is still the certificate in force, without that renewal.
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(this));
    q->SetCompentencia(wRef);
    q->CommandText(
        "select first 1 ISE.BDCODISENCAO, ISE.BDNUMCERTIFICADO, ISE.BDDTEMISSAO, ISE.BDDTVENCIMENTO, ISE.BDDTDOU,"
        " ISE.BDPGDOU, ORG.BDSIGLA, ORG.BDDESCRICAO, REN.BDCODRENISENCAO, REN.BDNUMPROTOCOLO, REN.BDDTPROTOCOLO,"
        " coalesce(REN.BDDTPROTOCOLO, ISE.BDDTEMISSAO) as BDDTORDEM"
        " from TEMPRESAS_ISENCOES ISE"
        " join TORGAO_RESP_ESOCIAL ORG on ORG.BDCODORESP = ISE.BDCODORESP"
        " left join TEMPRESAS_REN_ISENCOES REN on REN.BDCODEMP = ISE.BDCODEMP and REN.BDCODISENCAO = ISE.BDCODISENCAO"
        " and " +
            MesSQL("REN.BDDTPROTOCOLO", wInicio) + " <= " + IntSQL(wRef) +
            " where ISE.BDCODEMP = " + IntSQL(FCodigoEmpresa) + " and " + MesSQL("ISE.BDDTEMISSAO", wInicio) +
            " <= " + IntSQL(wRef) + " order by 12 desc, ISE.BDCODISENCAO desc, REN.BDCODRENISENCAO desc",
        eaNone);
    const bool wTem = !q->IsEmpty();
    FIdeMinLei = wTem ? q->FN("BDSIGLA").AsString() + "-" + q->FN("BDDESCRICAO").AsString() : "";
    FNrCertif = wTem ? q->FN("BDNUMCERTIFICADO").AsString() : "";
    FDtEmisCertif = wTem ? DataCampo(*q, "BDDTEMISSAO") : 0;
    FDtVencCertif = wTem ? DataCampo(*q, "BDDTVENCIMENTO") : 0;
    FNrProtRenov = wTem ? q->FN("BDNUMPROTOCOLO").AsString() : "";
    FDtProtRenov = wTem ? DataCampo(*q, "BDDTPROTOCOLO") : 0;
    FDtDou = wTem ? DataCampo(*q, "BDDTDOU") : 0;
    FPagDou = wTem ? q->FN("BDPGDOU").AsInteger() : 0;
    FCodIsencao = wTem ? q->FN("BDCODISENCAO").AsString() : "";
    FCodRenovacao = wTem ? q->FN("BDCODRENISENCAO").AsString() : "";
}

void TevtInfoEmpregadorDorva::CarregaSocioResponsavel() {
    TSQLMGRPool q;
    q->CommandText("select * from VW_EMPRESAS_TSOC_REF V where V.BDCODEMP = " + IntSQL(FCodigoEmpresa) +
                       " and upper(V.BDRESPONSAVELSOC) = 'TRUE' order by V.BDCODSOC",
                   eaNone);
    q->Last();
    q->First();
    FExisteSocioResponsavel = !q->IsEmpty();
    FQtdSocioResponsavel = FExisteSocioResponsavel ? q->RecordCount() : 0;
    const bool t = FExisteSocioResponsavel;
    FCodigoResponsavel = t ? q->FN("BDCODSOC").AsInteger() : 0;
    FNmCtt = t ? q->FN("BDNOMSOC").AsString() : "";
    FCpfCtt = t ? SemPontuacao(q->FN("BDCGCCEISOC").AsString()) : "";
    FDDDFixo = t ? q->FN("BDDDSOC").AsString() : "";
    FFoneFixo = t ? fSohNumeros(q->FN("BDTELRESSOC").AsString()) : "";
    FDDDCel = t ? q->FN("BDDDCELSOC").AsString() : "";
    FFoneCel = t ? fSohNumeros(q->FN("BDTELCELSOC").AsString()) : "";
    FEmail = t ? q->FN("BDEMAILSOC").AsString() : "";
}

void TevtInfoEmpregadorDorva::PreencheEvento(TKRH_ESOCIAL_TARQUIVOMGR* prEvento) {
    TevtPadraoQDR::PreencheEvento(prEvento);
    prEvento->SetDESCRICAO(FDadosEmpresa->BDNOMEMP);
}

bool TevtInfoEmpregadorDorva::ValidaCampos(int prCadastro) {
    TevtPadraoQDR::ValidaCampos(prCadastro);
    ClearStringList(Inconsistencias());
    if (PodeValidar()) {
        FClassAud_InfoEmpregador->LoadClass(this, 0);
        FClassAud_InfoEmpregador->ProcessaInconformidades(Inconsistencias());
    }
    return false;
}

std::string TevtInfoEmpregadorDorva::GetDescricaoEvento() {
    return "S-1000 - Informações do Empregador/Contribuinte/Órgão Público";
}

void TevtInfoEmpregadorDorva::SetDataEventoTabela(int prRef) {
    TevtPadraoQDR::SetDataEventoTabela(prRef);
    TSQLMGRPool q;
    q->CommandText("select BDREFINITABELA, BDDATAINITABELA from KRH_ESOCIAL_TFASEAMENTO where BDCODEMP = " +
                       IntSQL(FCodigoEmpresa),
                   eaNone);
    const int wRefIni = q->IsEmpty() ? 0 : q->FN("BDREFINITABELA").AsInteger();
    if (wRefIni < prRef) {
        TDateTime wData = 0;
        if (TryEncodeDate(prRef / 100, prRef % 100, 1, wData)) FDataEvento = wData;
    } else {
        FDataEvento = DataCampo(*q, "BDDATAINITABELA");
    }
    ContinuaEventoGravado();
}
