// The questions the worker generators ask about a worker (employment bond, another main
// contract of the CPF, a started worker without bond, terminations, cooperative members, the
// vacation filter date, a failed admission audit), the reduction of daily hours, and the
// creation of a worker's registration number.
#include <set>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "Udadoscacheeventosesocial.h"
#include "uevtPadraoQDR.h"
#include "uevtPadraoQDR_Interno.h"

namespace {

// 'yyyy-mm-dd', the date literal these queries use.
std::string DataIsoSQL(TDateTime prData) {
    return QuotedStr(FormatDateTime("yyyy-mm-dd", prData));
}

// The event rows still standing (generated, sent, accepted) of a kind.
const std::vector<Variant> cStatusVigentes = {Variant(2), Variant(1), Variant(0)};

Variant Tipo(TTipoArquivoeSocial prTipo) {
    return Variant(static_cast<int>(prTipo));
}

// The next registration sequence, left-padded with zeros to ten characters.
std::string ProximaSequenciaMatricula() {
    TSQLMGRPool wDao;
    wDao->CommandText("select gen_id(GEN_TCOLCON_MATRICULA, 1) as BDVALOR from RDB$DATABASE", eaNone, false);
    std::string wSequencia = std::to_string(wDao->FN("BDVALOR").AsLargeInt());
    if (wSequencia.size() < 10) wSequencia.insert(0, 10 - wSequencia.size(), '0');
    return wSequencia;
}

bool ContemCPF(const std::string& prMatricula, const std::string& prCpfDigitos) {
    return !prMatricula.empty() && prMatricula.find(prCpfDigitos) != std::string::npos;
}

}  // namespace

bool TevtPadraoQDR::ColConVinculado() {
    const int wRef = GetRefEvento();
    TCacheColaboradores* wCache = GetIsTerceiro()
                                      ? GetDadosCache()->getCacheColaborador(FCodigoEmpresa, 0, FCodigoTerceiro)
                                      : GetDadosCache()->getCacheColaborador(FCodigoEmpresa, FCodigoColaborador, 0);
    const auto wAchou = wCache->wColConVinculado.find(wRef);
    if (wAchou != wCache->wColConVinculado.end()) return wAchou->second;

    // The worker's row with its company, and its category at the month (none: not bonded).
    const TFatosColaboradoresRodada::TNoMes* m =
        GetDadosCache()->Fatos().NoMes(FCodigoEmpresa, FCodigoColaborador, wRef);
    if (m != nullptr && !m->TemEmpresa) m = nullptr;
    static const std::set<int> cSemVinculo = {201, 202, 304, 305, 308, 401, 501, 410, 701, 711, 712, 721, 722,
                                              723, 731, 734, 738, 741, 751, 761, 771, 781, 901, 902, 903};
    const int wCategoria = m != nullptr && m->Categoria ? *m->Categoria : 0;
    const bool wResultado =
        m != nullptr && m->Categoria && !cSemVinculo.count(*m->Categoria) && m->Contrato == 0 && wCategoria != 104;
    if (FExportacaoInicial && wCategoria == 0 && FInconformidade != nullptr)
        FInconformidade->Add_Erro(
            "Colaborador não exportado. Verifique o campo Categoria eSocial em seu cadastro e confirme o dado antes do "
            "início da obrigatoriedade da empresa. Empresa: " +
            std::to_string(FCodigoEmpresa) + " - " + FDadosEmpresa->BDNOMEMP +
            ", Colaborador: " + std::to_string(FCodigoColaborador) + " - " + FDadosColaborador->BDNOMCOL + ".");
    wCache->wColConVinculado[wRef] = wResultado;
    return wResultado;
}

bool TevtPadraoQDR::ContrComCadCol() {
    if (FEmpresas.empty()) BuscaEmpresas();
    const TDateTime wData = GetDataEvento();
    const std::string wSQL =
        "select first 1 COL.BDCODEMP, COL.BDCODCOL, COL.BDCONTRCOL, FIS.BDCOTADEF, FIS.BDDEFCOL,"
        " RES.BDDATARESCISAO, case when RES.BDDATARESCISAO is null then 'FALSE' else 'TRUE' end as BDRESCISAO"
        " from KRH_EMP_TCOLCON COL"
        " join KRH_EMP_TCOLCON_FIS FIS on FIS.BDCODEMP = COL.BDCODEMP and FIS.BDCODCOL = COL.BDCODCOL"
        " left join KRH_EMP_TRESCISAO RES on RES.BDCODEMP = COL.BDCODEMP and RES.BDCODCOL = COL.BDCODCOL"
        " where COL.BDCODEMP in (" +
        ListaIntSQL(CodigosDaLista(FEmpresas, "ContrComCadCol")) +
        ") and COL.BDCPFCOL = " + QuotedStr(FCpfColaborador) +
        " and COL.BDCONTRCOL = 0 and COL.BDDATAADMCOL <= " + DataIsoSQL(wData) +
        " and (RES.BDDATARESCISAO is null or RES.BDDATARESCISAO >= " + DataIsoSQL(wData) +
        ") and FIS.BDDEFCOL = 'TRUE' order by COL.BDCONTRCOL";
    if (!FConsColContr) FConsColContr = std::make_unique<TSQLMGR>(nullptr);
    if (FConsColContr->GetCommandText() != wSQL) FConsColContr->CommandText(wSQL, eaNone, false);
    return !FConsColContr->IsEmpty();
}

bool TevtPadraoQDR::GetIsContribuinteEstag() {
    const char* const wSQL =
        "select first 1 ARQ.BDCODIGO from KRH_ESOCIAL_TARQUIVO ARQ where ARQ.BDCODTIPO = ? and ARQ.BDCODEMP = ? "
        "and ARQ.BDCODCOL = ? and ARQ.BDSTATUS in (?, ?, ?)";
    auto wTem = [&](TTipoArquivoeSocial prTipo) {
        std::vector<Variant> v{Tipo(prTipo), Variant(FCodigoEmpresa), Variant(FCodigoColaborador)};
        v.insert(v.end(), cStatusVigentes.begin(), cStatusVigentes.end());
        return TSQLMGRPool::ExisteLinha(wSQL, v);
    };
    return wTem(taesS2300TSVInicio) && !wTem(taesS2399TSVTermino);
}

bool TevtPadraoQDR::GetPossuiEvento2299(const std::string& prCPF, int prRef) {
    BuscaEmpresas();
    return TSQLMGRPool::ExisteLinha(
        "select first 1 ARQ.BDCODIGO from KRH_ESOCIAL_TARQUIVO ARQ"
        " join KRH_EMP_TCOLCON COL on COL.BDCODEMP = ARQ.BDCODEMP and COL.BDCODCOL = ARQ.BDCODCOL"
        " where ARQ.BDCODTIPO = ? and ARQ.BDREFARQ = ? and ARQ.BDCODEMP in (" +
            ListaIntSQL(CodigosDaLista(FEmpresas, "GetPossuiEvento2299")) + ") and COL.BDCPFCOL = ?",
        {Tipo(taesS2299Deslig), Variant(prRef), Variant(prCPF)});
}

bool TevtPadraoQDR::GetIsTerceiroCooperEvt(const std::string& prCPF, int prCategoria, bool prValidaCateg) {
    BuscaEmpresas();
    TSQLMGRPool wDao;
    std::vector<Variant> wValores{Tipo(taesS2300TSVInicio)};
    wValores.insert(wValores.end(), cStatusVigentes.begin(), cStatusVigentes.end());
    wValores.push_back(Variant(prCPF));
    wValores.push_back(Tipo(taesS2399TSVTermino));
    wValores.insert(wValores.end(), cStatusVigentes.begin(), cStatusVigentes.end());
    wDao->CommandTextParams(
        "select first 1 ARQ.BDCODEMP, ARQ.BDCODTER from KRH_ESOCIAL_TARQUIVO ARQ"
        " join TTERCEIRO TER on TER.BDCODTER = ARQ.BDCODTER"
        " where ARQ.BDCODTIPO = ? and ARQ.BDSTATUS in (?, ?, ?) and ARQ.BDCODEMP in (" +
            ListaIntSQL(CodigosDaLista(FEmpresas, "GetIsTerceiroCooperEvt")) +
            ") and TER.BDCGCTER = ?"
            " and not exists (select 1 from KRH_ESOCIAL_TARQUIVO FIM where FIM.BDCODEMP = ARQ.BDCODEMP"
            " and FIM.BDCODTER = ARQ.BDCODTER and FIM.BDCODTIPO = ? and FIM.BDSTATUS in (?, ?, ?))"
            " order by ARQ.BDCODIGO",
        wValores, eaNone);
    if (wDao->IsEmpty()) return false;
    if (!prValidaCateg) return true;
    const int wTerceiro = wDao->FN("BDCODTER").AsInteger();
    wDao->CommandTextParams(
        LinhaEmVigorSQL("FG.BDCATEGORIAESOCIAL", "KRHF_BASE_TTERC_FGTSGPS", "FG", "BDREFTERC", "FG.BDCODTER = ?", "?"),
        {Variant(wTerceiro), Variant(GetRefEvento())}, eaNone);
    return !wDao->IsEmpty() && wDao->FN("BDCATEGORIAESOCIAL").AsInteger() == prCategoria;
}

bool TevtPadraoQDR::GetIsTerceiroCooperTrans(int prCategoriaeSocial) {
    return prCategoriaeSocial == 731 || prCategoriaeSocial == 734 || prCategoriaeSocial == 738;
}

TDateTime TevtPadraoQDR::GetFiltroFerSit() {
    const TDateTime wDataEvento = GetDataEvento();
    TCacheColaboradores* wCache = GetDadosCache()->getCacheColaborador(FDadosEmpresa->BDCODEMP, FCodigoColaborador, 0);
    // The cache keeps only whether a transfer date applies: the event date is the current
    // event's, never an earlier event's of the same run.
    if (wCache->wFiltroFerSit > 0) return wCache->wFiltroFerSit;
    if (wCache->wFiltroFerSit < 0) return wDataEvento;
    const TDateTime wTransferencia = TransferenciaDoFiltro(FDadosEmpresa->BDCODEMP, FCodigoColaborador);
    if (wTransferencia <= 0) {
        wCache->wFiltroFerSit = TCacheColaboradores::cSemFiltroTransferencia;
        return wDataEvento;
    }
    wCache->wFiltroFerSit = wTransferencia;
    return wCache->wFiltroFerSit;
}

TDateTime TevtPadraoQDR::TransferenciaDoFiltro(int prEmpresa, int prColaborador) {
    const TFatosColaboradoresRodada::TAdmissao* a = GetDadosCache()->Fatos().Admissao(prEmpresa, prColaborador);
    const int wTipoAdm = a ? a->TipoAdmissao : 0;
    const bool wTransferencia = a && a->Transferencia > 0 && wTipoAdm != 1 && wTipoAdm != 2 && wTipoAdm != 6 &&
                                wTipoAdm != 7 && DateOf(a->Transferencia) > DateOf(FDadosEmpresa->BDDATAININAOPERIOD);
    return wTransferencia ? a->Transferencia : 0;
}

bool TevtPadraoQDR::GetAdmissaoCErro() {
    return TSQLMGRPool::ExisteLinha(
        "select first 1 INC.BDCODEMP from KRH_ESOCIAL_INCONFORMIDADES INC"
        " where INC.BDEVENTO in (?, ?) and INC.BDTIPO = 1 and INC.BDCODEMP = ? and INC.BDCOLCON = ?",
        {Tipo(taesS2200Admissao), Tipo(taesS2300TSVInicio), Variant(FDadosEmpresa->BDCODEMP),
         Variant(FDadosColaborador->BDCODCOL)});
}

std::unique_ptr<TInconformidade> TevtPadraoQDR::ValidaAdmissaoIntegrada() {
    const int wEmpresa = FDadosEmpresa->BDCODEMP;
    const int wColaborador = FDadosColaborador->BDCODCOL;
    const std::string wChave = std::to_string(wEmpresa) + "." + std::to_string(wColaborador);
    const int wReferencia =
        FDadosColaborador->BDDATAINI > 0 ? TDateTime_QDR::GetAnoMes(FDadosColaborador->BDDATAINI) : 0;
    const std::string wEvento = GetEventoStr();
    std::unique_ptr<TInconformidade> wInc;

    if (IsNaoPeriodico(true) || FTipoArquivoeSocial == taesS2205AltCadastral ||
        FTipoArquivoeSocial == taesS2206AltContratual) {
        if (GetAdmissaoCErro()) {
            wInc = std::make_unique<TInconformidade>();
            wInc->FEvento = FTipoArquivoeSocial;
            wInc->FEventoDescReduz = wEvento;
            wInc->FCampo = "edCODCOL";
            wInc->FChave = wChave;
            wInc->FCodColaborador = wColaborador;
            wInc->FReferencia = wReferencia;
            wInc->FCodEmpresa = wEmpresa;
            wInc->FCadastro = 2201;
            wInc->FTipoTitulo = 2;
            wInc->FTipo = TInconformidade::cErro;
            wInc->FInicial = FDadosEmpresa->BDEXPINIESOCIAL;
            wInc->FCodigo = 235;
            wInc->FInconformidade = "Colaborador sem admissão";
            wInc->FTitulo = "Cadastro incompleto";
            const std::string wCadastro = FDadosColaborador->BDCONTRCOL == 1 ? "S-2300" : "S-2200";
            wInc->FDescricao = ComplementoInconformidade(
                "O evento " + wCadastro +
                " não foi exportado devido a inconformidades de erro no cadastro deste colaborador na referência do "
                "vínculo. O cadastro inicial consta como obrigatório para a integração do evento " +
                wEvento + ".");
        }
    } else if (FTipoArquivoeSocial == taesS2200Admissao && !GetAdmissaoCErro()) {
        bool wTemErro = false;
        for (int i = 0; i < FInconsistencias->Count(); ++i) {
            const auto* wAtual = dynamic_cast<const TInconformidade*>(FInconsistencias->Objects(i));
            if (wAtual != nullptr && wAtual->FTipo == TInconformidade::cErro) wTemErro = true;
        }
        if (!wTemErro) {
            TSQLMGRPool wDao;
            wDao->CommandTextParams(
                "delete from KRH_ESOCIAL_INCONFORMIDADES where BDCODEMP = ? and BDCOLCON = ? and BDNUMEROINC = ?",
                {Variant(wEmpresa), Variant(wColaborador), Variant(235)}, eaExecute);
        }
    }

    if (wInc)
        DelNaoInconsistente(wEmpresa, 2201, wEvento, wReferencia, wChave, "edCODCOL");
    else
        AddNaoInconsistente(wEmpresa, 2201, wEvento, wReferencia, wChave, "edCODCOL");
    return wInc;
}

double TevtPadraoQDR::AplicaReducaoSalJor(Currency prHoraJor, Currency prPercRed, TDateTime prDataFim) {
    if (prDataFim > 0 && DateOf(prDataFim) == DateOf(GetDataEvento())) return prHoraJor.ToDouble();
    return prHoraJor.ToDouble() * (1.0 - prPercRed.ToDouble() / 100.0);
}

void TevtPadraoQDR::GeraMatricula() {
    TevtDadosColCon& c = *FDadosColaborador;
    if (!c.BDMATRICULA.empty()) return;
    const std::string wCpf = fSohNumeros(c.BDCPFCOL);
    const int wEmpresa = FCodigoEmpresa;

    // Draw and write in one unit of work: the number read, the sequence taken and the rows
    // written stand or fall together. A path that changes nothing confirms it too: inside a
    // caller's unit, an unconfirmed one would make the caller's confirmation fail.
    TUnidadeTrabalho wUnidade;
    TSQLMGRPool wDao;

    const bool wCooperado = FDadosTerceiro->BDCODTER == c.BDCODCOL &&
                            InString(std::to_string(FDadosTerceiro->BDCATEGORIAESOCIAL), cCategoriaCooperados);
    if (wCooperado) {
        const int wTerceiro = FDadosTerceiro->BDCODTER;
        wDao->CommandTextParams("select TER.BDCGCTER from TTERCEIRO TER where TER.BDCODTER = ?", {Variant(wTerceiro)},
                                eaNone);
        if (SemPontuacao(wDao->FN("BDCGCTER").AsString()) != SemPontuacao(c.BDCPFCOL)) {
            wUnidade.Confirmar();
            return;
        }
        if (TSQLMGRPool::ExisteLinha(
                "select first 1 ARQ.BDCODIGO from KRH_ESOCIAL_TARQUIVO ARQ where ARQ.BDCODEMP = ? and ARQ.BDCODTER = ?",
                {Variant(wEmpresa), Variant(wTerceiro)})) {
            wUnidade.Confirmar();
            return;
        }
        wDao->CommandTextParams("select RH.BDMATRICULATERC from TTERCEIRO_RH RH where RH.BDCODTER = ?",
                                {Variant(wTerceiro)}, eaNone);
        if (ContemCPF(wDao->FN("BDMATRICULATERC").AsString(), wCpf)) {
            wUnidade.Confirmar();
            return;
        }
        const std::string wNova = "TERC" + wCpf + ProximaSequenciaMatricula();
        wDao->CommandTextParams(
            "update or insert into TTERCEIRO_RH (BDCODTER, BDMATRICULATERC) values (?, ?) matching (BDCODTER)",
            {Variant(wTerceiro), Variant(wNova)}, eaExecute);
        wUnidade.Confirmar();
        c.BDMATRICULA = wNova;
        return;
    }

    // Category at the event reference (the worker row's when payroll has none).
    const Variant e(wEmpresa), w(c.BDCODCOL);
    wDao->CommandTextParams(LinhaEmVigorSQL("FG.BDCATEGORIAESOCIAL", "KRHF_EMP_TCOLCON_FGTSGPS", "FG", "BDREFCOL",
                                            "FG.BDCODEMP = ? and FG.BDCODCOL = ?", "?"),
                            {e, w, Variant(GetRefEvento())}, eaNone);
    const int wCategoria = wDao->IsEmpty() ? c.BDCATEGORIAESOCIAL : wDao->FN("BDCATEGORIAESOCIAL").AsInteger();
    // One column rule for reading and writing: interns, category 401 and further contracts
    // keep their number in BDMATRICULASEMVINC.
    const bool wSemVinculo = wCategoria == 901 || wCategoria == 401 || c.BDCONTRCOL != 0;
    const std::string wColuna = wSemVinculo ? "BDMATRICULASEMVINC" : "BDMATRICULA";
    if (wSemVinculo &&
        TSQLMGRPool::ExisteLinha(
            "select first 1 ARQ.BDCODIGO from KRH_ESOCIAL_TARQUIVO ARQ where ARQ.BDCODEMP = ? and ARQ.BDCODCOL = ?",
            {e, w})) {
        wUnidade.Confirmar();
        return;
    }
    wDao->CommandTextParams(
        "select COL." + wColuna + " as BDNUMERO from KRH_EMP_TCOLCON COL where COL.BDCODEMP = ? and COL.BDCODCOL = ?",
        {e, w}, eaNone);
    if (ContemCPF(wDao->FN("BDNUMERO").AsString(), wCpf)) {
        wUnidade.Confirmar();
        return;
    }

    wDao->CommandTextParams(
        "select first 1 ORIG.BDMATRICULA, MOT.BDCODMOTESENT from KRH_EMP_TTRANSCOL TR"
        " join KRH_EMP_TCOLCON ORIG on ORIG.BDCODEMP = TR.BDCODEMPORIG and ORIG.BDCODCOL = TR.BDCODCOLORIG"
        " left join KRH_BASE_TPREPRESC MOT on MOT.BDCODPRES = TR.BDCODPTRAN"
        " where TR.BDCODEMPDEST = ? and TR.BDCODCOLDEST = ?",
        {e, w}, eaNone);
    const bool wTransferencia = !wDao->IsEmpty();
    std::string wNova;
    if (wTransferencia && ContemCPF(wDao->FN("BDMATRICULA").AsString(), wCpf) &&
        wDao->FN("BDCODMOTESENT").AsInteger() == 99) {
        wNova = wDao->FN("BDMATRICULA").AsString();
    } else {
        const std::string wPrefixo = wCategoria == 901 ? "ESTAG" : (c.BDCONTRCOL == 0 ? "COL" : "CON");
        wNova = wPrefixo + wCpf + ProximaSequenciaMatricula();
    }
    if (wTransferencia)
        wDao->CommandTextParams("update KRH_EMP_TCOL_ADM set BDFICHAREGANT = ? where BDCODEMP = ? and BDCODCOL = ?",
                                {Variant(wNova), e, w}, eaExecute);
    wDao->CommandTextParams("update KRH_EMP_TCOLCON set " + wColuna + " = ? where BDCODEMP = ? and BDCODCOL = ?",
                            {Variant(wNova), e, w}, eaExecute);
    wUnidade.Confirmar();
    c.BDMATRICULA = wNova;
}
