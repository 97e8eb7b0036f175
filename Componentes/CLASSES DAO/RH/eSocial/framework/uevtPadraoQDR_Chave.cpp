// The event key of a generator (code text, company, worker or record part, reference part),
// the event date and reference, the dates that rule when a row may be sent, and the motive
// written with each row. Every date text is built from the date's parts, never the locale.
#include <cstdio>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDRPackagesComponents/uProcessoDorva.h"
#include "Udadoscacheeventosesocial.h"
#include "uStatusEventoeSocial.h"
#include "uTabelaEventoseSocial.h"
#include "uevtPadraoQDR.h"

namespace {

bool EhTabela(TTipoArquivoeSocial prTipo) {
    return TTabelaEventoseSocial::EhFamilia(prTipo, TFamiliaEvento::feTabela);
}
bool EhPeriodico(TTipoArquivoeSocial prTipo) {
    return TTabelaEventoseSocial::EhFamilia(prTipo, TFamiliaEvento::fePeriodico);
}
// The non-periodic kinds other than the initial registration S-2100, which this module no
// longer generates.
bool EhNaoPeriodico(TTipoArquivoeSocial prTipo) {
    return TTabelaEventoseSocial::EhFamilia(prTipo, TFamiliaEvento::feNaoPeriodico) && prTipo != taesS2100CadInicial;
}

std::string Digitos(const std::string& prTexto) {
    std::string wResultado;
    for (const char c : prTexto)
        if (c >= '0' && c <= '9') wResultado += c;
    return wResultado;
}

// "yyyy-mm" of a YYYYMM number given as text (its first four characters, "-", the next two).
std::string AnoMesComTraco(const std::string& prRef) {
    if (prRef.size() < 6) return prRef.substr(0, 4) + "-" + (prRef.size() > 4 ? prRef.substr(4) : "");
    return prRef.substr(0, 4) + "-" + prRef.substr(4, 2);
}

}  // namespace

std::string TevtPadraoQDR::GetTpArquivo() {
    // The kinds this module generates: neither exclusions nor returns, nor S-2100 and S-3500.
    switch (TTabelaEventoseSocial::Familia(FTipoArquivoeSocial)) {
        case TFamiliaEvento::feTabela:
        case TFamiliaEvento::fePeriodico:
            return TipoArquivoeSocialToStr(FTipoArquivoeSocial);
        case TFamiliaEvento::feNaoPeriodico:
            return FTipoArquivoeSocial == taesS2100CadInicial ? "" : TipoArquivoeSocialToStr(FTipoArquivoeSocial);
        case TFamiliaEvento::feProcessoTrabalhista:
            return FTipoArquivoeSocial == taesS3500ExcProcTrab ? "" : TipoArquivoeSocialToStr(FTipoArquivoeSocial);
        default:
            return "";
    }
}

std::string TevtPadraoQDR::GetChaveArquivo() {
    return StrTran(GetTpArquivo(), "-", "") + "_" + std::to_string(FDadosEmpresa->BDCODEMP) + GetInfoChave() +
           GetRefChaveCad();
}

std::string TevtPadraoQDR::GetInfoChave() {
    if (TTabelaEventoseSocial::ChaveComMatricula(FTipoArquivoeSocial)) return "_" + FDadosColaborador->BDMATRICULA;
    const std::string wCPF = SemPontuacao(FDadosColaborador->BDCPFCOL);
    switch (FTipoArquivoeSocial) {
        case taesS2190AdmPrelim:
        case taesS2205AltCadastral:
        case taesS2210CAT:
        case taesS2300TSVInicio:
        case taesS2306TSVAltContr:
        case taesS5501TribProcTrab:
            return "_" + wCPF;
        case taesS2399TSVTermino: {
            // A third party's run row gives his document as the worker's CPF when his data
            // holder has none: as the document does, so that two third parties never share a key.
            const std::string wTerceiro = GetIsTerceiro() ? SemPontuacao(FDadosTerceiro->BDCGCTER) : "";
            return "_" + (wTerceiro.empty() ? wCPF : wTerceiro);
        }
        case taesS2500ProcTrab:
            return "_" + wCPF + "_" + std::to_string(FDadosColaborador->BDCHAVEPROCRT);
        case taesS2501ValoresProcTrabahistas:
            return "_" + SemPontuacao(FDadosEmpresa->BDCNPJEMP) + "_" +
                   std::to_string(FDadosColaborador->BDCHAVEPROCRT) + "_" + std::to_string(GetRefEvento());
        case taesS2221Toxic:
            return "_" + wCPF + "_" + std::to_string(FDadosColaborador->BDCHAVETOXIC);
        default:
            return "";
    }
}

std::string TevtPadraoQDR::GetRefChaveCad() {
    std::string wValor;
    if (EhTabela(FTipoArquivoeSocial)) {
        wValor = std::to_string(GetRefEvento());
    } else if (EhPeriodico(FTipoArquivoeSocial)) {
        wValor =
            FApuracaoAnual ? std::to_string(TDateTime_QDR::GetAno(GetDataEvento())) : std::to_string(GetRefEvento());
    } else if (EhNaoPeriodico(FTipoArquivoeSocial) && FTipoArquivoeSocial != taesS2200Admissao) {
        // Day, month and year of the event date, whatever the machine's short date form.
        wValor = TDateTime_QDR::GetParseToStr(GetDataEvento(), DDMMYYYY);
    } else {
        return "";  // S-2200 and the kinds without a reference part
    }
    wValor = Digitos(wValor);
    return wValor.empty() ? "" : "_" + wValor;
}

int TevtPadraoQDR::GetRefEvento() {
    const TDateTime wData = GetDataEvento();
    if (wData <= 0) return 0;
    return TDateTime_QDR::GetAnoMes(wData);
}

std::string TevtPadraoQDR::GetRefEventoFormatado() {
    const TDateTime wData = GetDataEvento();
    if (wData <= 0) return "";
    return FormatDateTime("yyyy-mm", wData);
}

std::string TevtPadraoQDR::GetRefFimValidadeFormatado() {
    return AnoMesComTraco(std::to_string(FNovaValidadeRefFim));
}

std::string TevtPadraoQDR::GetRefFimValidadeTabelas(int prCodVerb) {
    std::string wSQL =
        "select first 1 ARQ.BDREFVALIDFIM from KRH_ESOCIAL_TARQUIVO ARQ"
        " where ARQ.BDCODEMP = " +
        IntSQL(FDadosEmpresa->BDCODEMP) + " and ARQ.BDCODTIPO = " + TipoSQL(FTipoArquivoeSocial) +
        " and ARQ.BDREFARQ = " + IntSQL(GetRefEvento()) + " and ARQ.BDSTATUS in " +
        ListaStatusSQL({TStatusEvento::seEnviado, TStatusEvento::seIntegrado}) +
        " and ARQ.BDREFVALIDFIM is not null and ARQ.BDREFVALIDFIM <> 0";
    if (prCodVerb > 0) wSQL += " and ARQ.BDCODVER = " + IntSQL(prCodVerb);
    wSQL += " order by ARQ.BDCODIGO desc";
    TSQLMGRPool wDao;
    wDao->CommandText(wSQL, eaNone, false);
    if (wDao->IsEmpty()) return "";
    return AnoMesComTraco(wDao->FN("BDREFVALIDFIM").AsString());
}

TDateTime TevtPadraoQDR::GetDataEvento() {
    if (FEventoVincAtual != nullptr) return FEventoVincAtual->BDDATAEVENTO;
    if (FDataEvento > 0) return FDataEvento;
    return GetDataExportacaoInicial();
}

TDateTime TevtPadraoQDR::GetDataExportacaoInicial() {
    TDateTime wData = 0;
    if (EhTabela(FTipoArquivoeSocial))
        wData = FDadosEmpresa->BDDATAINITABELA;
    else if (EhPeriodico(FTipoArquivoeSocial))
        wData = FDadosEmpresa->BDDATAINIPERIOD;
    // S-2221 takes the tables phase start below, as it always has.
    else if (EhNaoPeriodico(FTipoArquivoeSocial) && FTipoArquivoeSocial != taesS2221Toxic)
        wData = FDadosEmpresa->BDDATAININAOPERIOD;
    if (wData <= 0) wData = FDadosEmpresa->BDDATAINITABELA;
    return wData;
}

TDateTime TevtPadraoQDR::GetDataEnviarEvt() {
    const TDateTime wAgora = Now();
    if (wAgora > GetDataEvento() || FDelete) return wAgora;
    return GetDataEvento();
}

TDateTime TevtPadraoQDR::GetDataColInicial() {
    if (GetIsTerceiro()) return 0;
    // Inside the run cycle the run's facts answer, the company's workers read together.
    if (FEventoVincAtual != nullptr && FDadosEmpresa->BDDATAININAOPERIOD > 0)
        return GetDadosCache()->Fatos().DiaVinculo(FCodigoEmpresa, FCodigoColaborador,
                                                   FDadosEmpresa->BDDATAININAOPERIOD);
    TSQLMGRPool wDao;
    wDao->CommandText(
        "select max(VD.BDDATACOL) as BDDATACOL from KRH_EMP_TCOL_VINCDIA VD"
        " where VD.BDCODEMP = " +
            IntSQL(FCodigoEmpresa) + " and VD.BDCODCOL = " + IntSQL(FCodigoColaborador) +
            " and VD.BDDATACOL <= " + DataSQL(FDadosEmpresa->BDDATAININAOPERIOD),
        eaNone, false);
    if (wDao->IsEmpty() || wDao->FN("BDDATACOL").IsNull()) return 0;
    return wDao->FN("BDDATACOL").AsDateTime();
}

std::string TevtPadraoQDR::GetMotivo() {
    const bool wServico = TProcessoDorva::IsServiceDorva();
    const bool wTabela = EhTabela(FTipoArquivoeSocial);
    std::string wMotivo;
    const bool wManual = IsEventoManual();
    if (wManual) {
        if (FDelete)
            wMotivo = "Geração manual - Exclusão";
        else if (FForcarInclusao || FNovaValidadeInclusao)
            wMotivo = "Geração manual - Inclusão";
        else if (wTabela)
            wMotivo = "Geração manual - Alteração";
        else
            wMotivo = "Geração manual - Retificação";
    } else if (FDelete) {
        wMotivo = wServico ? "Geração Brenix - Exclusão" : "Exclusão";
    } else if (FExportacaoInicial) {
        wMotivo = wServico ? "Geração Brenix - Exportação inicial" : "Exportação inicial";
    } else {
        std::string wPalavra = "Inclusão";
        if (FEventoVincAtual != nullptr && FEventoVincAtual->BDRETALT) wPalavra = wTabela ? "Alteração" : "Retificação";
        if (!wServico)
            wMotivo = wPalavra;
        else if (TProcessoDorva::Get().TipoProcesso() == '.')
            wMotivo = wPalavra + " - Processo automatização";
        else
            wMotivo = "Geração Brenix - " + wPalavra;
    }
    if (!wManual && FRegerandoEvento) wMotivo = "Geração ambiente - " + wMotivo;
    if (FCorrecaoAutomatica) wMotivo = "Auditor - Correção automática";
    return wMotivo;
}
