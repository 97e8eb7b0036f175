// The payments generator: the person, the payment assembly from the payroll, the income-tax
// supplement, the earlier event, the export folder and the demonstratives each event paid.
// The documents are in uevtPgtosDorva_XML.cpp.
#include "uevtPgtosDorva.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "VCL/uArquivoSeguro.h"
#include "uArquivoEventosPagamentos.h"
#include "uFragmentosDemonstrativos.h"
#include "uFragmentosSQL.h"
#include "uKRH_ESOCIAL_INCONFORMIDADESDBMGR.h"
#include "uKRH_ESOCIAL_TARQUIVODBMGR.h"
#include "uListaValoresPrevCompl.h"
#include "uStatusEventoeSocial.h"
#include "uTerceirosFolha.h"
#include "uevtDadosColCon.h"
#include "uevtDadosEmpresa.h"
#include "uevtPgtosDorva_Rodada.h"
#include "uevtVerbasPadrao_Interno.h"

using namespace verbas;
using namespace pgtos;

namespace pgtos {

TDetalhePagamento* TPagamento::Detalhe(const std::string& prId) {
    for (TDetalhePagamento& d : Detalhes)
        if (d.IdeDmDev == prId) return &d;
    return nullptr;
}

void TDadosReceita::AddExistValReceita(const std::string& prClasse, int prIncIRRF) {
    const std::string w = TipoRendimento(prClasse, prIncIRRF);
    if (std::find(TiposRendimento.begin(), TiposRendimento.end(), w) == TiposRendimento.end())
        TiposRendimento.push_back(w);
}

void TDadosReceita::AddValorPensao(const std::string& prCPF, int prTipoRendimento, Currency prValor) {
    if (prValor.IsZero()) return;
    const std::string wCPF = SemPontuacao(prCPF);
    const int wTipo = prTipoRendimento == 0 ? 79 : prTipoRendimento;
    for (TPensaoBeneficiario& p : Pensoes)
        if (p.CPF == wCPF && p.TipoRendimento == wTipo) {
            p.Valor += prValor;
            return;
        }
    Pensoes.push_back({wCPF, wTipo, prValor});
}

bool TDadosReceita::GetGerarDeducoes(int prQtdDependentes) const {
    if (!Pensoes.empty()) return true;
    if (prQtdDependentes > 0)
        for (const std::string& t : TiposRendimento)
            if (t == "11" || t == "12" || t == "13") return true;
    return !Previdencias.empty();
}

TPrevidenciaCompl& TDadosReceita::GetObjPrevidencia(const std::string& prCNPJ, int prTipo) {
    const std::string wCNPJ = SemPontuacao(prCNPJ);
    for (TPrevidenciaCompl& p : Previdencias)
        if (p.CNPJ == wCNPJ && p.Tipo == prTipo) return p;
    Previdencias.push_back({wCNPJ, prTipo, Currency(), Currency()});
    return Previdencias.back();
}

bool TDadosDeducoesEvento::MarcaPrevidenciaCol(int prEmp, int prCol, int prRef, int prMarca) {
    return !FPrevidenciasCarregadas.emplace(prEmp, prCol, prRef, prMarca).second;
}

TDadosReceita& TDadosDeducoesEvento::GetObjReceita(const std::string& prCodigo) {
    for (auto& r : FReceitas)
        if (r->Codigo == prCodigo) return *r;
    FReceitas.push_back(std::make_unique<TDadosReceita>());
    FReceitas.back()->Codigo = prCodigo;
    return *FReceitas.back();
}

void TDadosDeducoesEvento::AddCadastro(const std::string& prCPF, TDateTime prNascimento, const std::string& prNome,
                                       int prParentesco, const std::string& prDescricao, const std::string& prInvalido,
                                       const std::string& prDepIRRF, const std::string& prTipo) {
    const std::string wCPF = SemPontuacao(prCPF);
    if (wCPF.empty()) return;
    TDependentePgto* d = nullptr;
    for (TDependentePgto& x : FCadastros)
        if (x.CPF == wCPF) d = &x;
    if (!d) {
        FCadastros.push_back({});
        d = &FCadastros.back();
        d->CPF = wCPF;
        d->DataNascimento = prNascimento;
        d->Nome = prNome;
        d->Invalido.clear();
    }
    if (prParentesco >= 0 && d->GrauParentesco < 0) d->GrauParentesco = prParentesco;
    if (!prDescricao.empty() && d->DescricaoDependencia.empty()) d->DescricaoDependencia = prDescricao;
    if (!prInvalido.empty() && d->Invalido.empty()) d->Invalido = prInvalido;
    if ((d->DependenteIRRF == "S" || d->DependenteIRRF.empty()) && !prDepIRRF.empty()) {
        d->DependenteIRRF = prDepIRRF;
        AddCPFDependente(wCPF);
    }
    if (d->Tipo.empty() && !prTipo.empty()) d->Tipo = prTipo;
}

void TDadosDeducoesEvento::AddCPFDependente(const std::string& prCPF) {
    const std::string w = SemPontuacao(prCPF);
    if (!w.empty() && std::find(FCPFsDependentes.begin(), FCPFsDependentes.end(), w) == FCPFsDependentes.end())
        FCPFsDependentes.push_back(w);
}

void TOperadoraReembolso::AddValor(const std::string& prCPFDep, const std::string& prPrestador, Currency prReembolso,
                                   Currency prReembolsoAnt) {
    if (prReembolso <= Currency() && prReembolsoAnt <= Currency()) return;
    std::vector<TReembolsoValor>* wLista = &Titular;
    if (!prCPFDep.empty()) {
        auto d =
            std::find_if(Dependentes.begin(), Dependentes.end(), [&](const auto& x) { return x.first == prCPFDep; });
        if (d == Dependentes.end()) {
            Dependentes.emplace_back(prCPFDep, std::vector<TReembolsoValor>{});
            d = Dependentes.end() - 1;
        }
        wLista = &d->second;
    }
    auto v = std::find_if(wLista->begin(), wLista->end(),
                          [&](const TReembolsoValor& x) { return x.Prestador == prPrestador; });
    if (v == wLista->end()) {
        wLista->push_back({prPrestador, Currency(), Currency()});
        v = wLista->end() - 1;
    }
    v->Reembolso += prReembolso;
    v->ReembolsoAnt += prReembolsoAnt;
}

}  // namespace pgtos

namespace {

bool SoDigitos(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string StatusAnteriores() {
    return ListaStatusSQL({TStatusEvento::seAEnviar, TStatusEvento::seEnviado, TStatusEvento::seIntegrado,
                           TStatusEvento::seAguardandoCadastro});
}

}  // namespace

// One payroll kind as the payment assembly reads it.
struct TevtPgtosDorva::TFolhaPgto {
    const char* Tipo;     // kind literal
    const char* Tabela;   // calculation header (alias H)
    const char* Data;     // payment date of the header
    const char* Ref;      // reference the demonstrative belongs to
    const char* Itens;    // pay items (alias V) and their join on H
    const char* Valor;    // value column of the items
    const char* Liquido;  // net value of the header, or "null"
    const char* TipoEvt;  // kind of the event that sent it, or "null"
    const char* Filtro;   // more conditions on H ("" for none)
    bool Ferias;          // a vacation receipt
    bool Mensal;          // a monthly payroll: its health plans and alimony shares are read
    const char* Pensao;   // the calculation's alimony split (alias P) and its join on H, or ""
    const char* Benef;    // the split's beneficiary column
    // Whether the calculation's payment is marked as sent (an intermittent call keeps no mark).
    const char* Enviado = "coalesce(H.BDENVIOUPGTOESOCIAL, false)";
};

// One demonstrative read for payment, with what its pay items give the supplement.
struct TevtPgtosDorva::TDemonstrativoPago {
    // Emp, Col: the calculation's own contract (its alimony split and beneficiaries); EmpPago,
    // ColPago: the contract it is paid under after a transfer inside the group (dependants,
    // health plans, reimbursements and complementary pension).
    int Folha = 0, Emp = 0, Col = 0, EmpPago = 0, ColPago = 0, Ref = 0, Cat = 0, TipoEvt = 0, CodTipo = 0, Motivo = 0;
    bool TemTipoEvt = false, LiquidoInformado = false;
    bool Terceiro = false;             // a third party's calculation: Col is the third party's code
    bool RRA = false, Isento = false;  // an RRA complement, and its exempt part
    std::string Id, IdPar;             // IdPar: the other part of an RRA split
    std::string TipoCalculo;           // a casual-worker calculation's type (BDCODTCA), else empty
    TDateTime Data = 0;
    Currency Liquido, Proventos, Descontos;
    std::vector<std::pair<std::string, int>> Incidencias;  // class, income-tax incidence
    std::map<int, Currency> Pensoes;                       // alimony item -> value
    int TipoRendPensao = 11;
    bool Enviado = false;  // the calculation's payment is marked as sent
};

struct TevtPgtosDorva::TDemonstrativosPessoa {
    std::string Chave;  // company, worker, third party, CPF and month read
    std::vector<TDemonstrativoPago> Folha, Terceiros;
    std::vector<TDemonstrativoPago> NaoReportados;  // paid in the month, reported by no event
};

TevtPgtosDorva::TevtPgtosDorva(TComponent* AOwner) : TevtVerbasPadrao(AOwner) {
    FTipoArquivoeSocial = taesS1210Pgtos;
    SetPeriodico(true);
    FDeducoes = std::make_unique<TDadosDeducoesEvento>();
    PublishProperty(
        "DiretorioExportarXML", [this] { return Variant(FDiretorioExportarXML); },
        [this](const Variant& v) { FDiretorioExportarXML = v.AsString(); });
    PublishProperty(
        "ExportacaoManual", [this] { return Variant(FExportacaoManual); },
        [this](const Variant& v) { FExportacaoManual = v.AsBoolean(); });
    // The documents written to DiretorioExportarXML by this generator (they are not stored).
    PublishProperty(
        "QtdDocumentosExportados", [this] { return Variant(FQtdDocumentosExportados); }, [](const Variant&) {});
}

TevtPgtosDorva::~TevtPgtosDorva() = default;

TevtPadraoQDR* TevtPgtosDorva::Criar(TComponent* prOwner) {
    return new TevtPgtosDorva(prOwner);
}

std::string TevtPgtosDorva::GetInfoChave() {
    return "_" + FCPFBenef;
}

std::string TevtPgtosDorva::GetDescricaoEvento() {
    return "S-1210 - Pagamentos de Rendimentos do Trabalho";
}

std::string TevtPgtosDorva::GetDescBarra(TDAOFactory*) {
    return GetDescricaoEvento() + " - " + std::to_string(FCodigoColaborador) + " - " + FNmTrab;
}

bool TevtPgtosDorva::PodeExportar(bool prDeveOlharSemExpInicial) {
    FEnviouPgtoeSocial = false;
    if (FExportacaoManual) return true;
    if (!TevtVerbasPadrao::PodeExportar(prDeveOlharSemExpInicial)) return false;
    if (FCPFBenef.empty() || FEmpresaDoEvento != FCodigoEmpresa) return false;
    if (RefDe(GetDataEvento()) < RefDe(FDadosEmpresa->BDDATAINIPERIOD)) return false;
    const TEnvioPagamentos wEnvio = SituacaoEnvioPagamentos();
    if (!wEnvio.Algum || !wEnvio.TodosEnviados) return true;
    // A person whose payments of the month were all sent is left out of an ordinary run; a
    // regeneration reports them again, and the collective rectification only with the marker.
    if (!FRegerandoEvento && !IsRetificacaoEventosColetivos()) return false;
    FEnviouPgtoeSocial = !FFechamento && !FRegerandoEvento;
    if (FEnviouPgtoeSocial && !FileExists(ContextoHost().CaminhoLocal("C:\\esocial_dorva.txt"))) {
        FExportou = true;
        return false;
    }
    return true;
}

TevtPgtosDorva::TEnvioPagamentos TevtPgtosDorva::SituacaoEnvioPagamentos() {
    TEnvioPagamentos r;
    if (FCPFBenef.empty() || (FCodigoColaborador <= 0 && FCodigoTerceiro <= 0)) return r;
    // The calculations of the person's contracts and third parties paid in the month, as the
    // payment assembly reads them.
    const TDemonstrativosPessoa& d = DemonstrativosDaPessoa();
    r.Algum = !d.Folha.empty() || !d.Terceiros.empty();
    auto wEnviado = [](const TDemonstrativoPago& x) { return x.Enviado; };
    r.TodosEnviados = r.Algum && std::all_of(d.Folha.begin(), d.Folha.end(), wEnviado) &&
                      std::all_of(d.Terceiros.begin(), d.Terceiros.end(), wEnviado);
    if (!r.TodosEnviados || !GrupoTemPagamentosAssumidos()) return r;
    // A taken-over payment of the month is never marked.
    const auto [wIni, wFim] = DiasDoMes(GetDataEvento());
    TSQLMGRPool q;
    q->CommandTextParams(
        "select first 1 X.BDCODIGO from TFOLHAPGTOESOCIAL X where X.BDCODEMP in (" + FEmpresas +
            ") and (X.BDCPF = ? or X.BDCPF = ?) and X.BDREF is not null and (X.BDDATAPGTO is null or "
            "X.BDDATAPGTO between ? and ?)",
        {Variant(FCPFBenef), Variant(TCNPJ_CPF_CEI_CAEPF_QDR::GetMascara_CCNPJ_CCPF_CCEI_CAEPF(FCPFBenef)),
         Variant::FromDate(wIni), Variant::FromDate(wFim)},
        eaNone);
    r.TodosEnviados = q->IsEmpty();
    return r;
}

const TevtPgtosDorva::TDemonstrativosPessoa& TevtPgtosDorva::DemonstrativosDaPessoa() {
    if (FEmpresas.empty()) BuscaEmpresas();
    const std::string wChave = std::to_string(FCodigoEmpresa) + "." + std::to_string(FCodigoColaborador) + "." +
                               std::to_string(FCodigoTerceiro) + "." + FCPFBenef + "." +
                               std::to_string(GetRefEvento()) + "." + FEmpresas;
    if (FDemonstrativos && FDemonstrativos->Chave == wChave) return *FDemonstrativos;
    auto d = std::make_unique<TDemonstrativosPessoa>();
    d->Chave = wChave;
    int wQtd = 0;
    const TFolhaPgto* wFolhas = FolhasPagas(wQtd);
    if (FCodigoColaborador > 0) d->Folha = LerFolhas(wFolhas, wQtd, d->NaoReportados);
    if (!FCPFBenef.empty()) d->Terceiros = LerCalculosTerceiros(wFolhas, d->NaoReportados);
    FDemonstrativos = std::move(d);
    return *FDemonstrativos;
}

bool TevtPgtosDorva::ValidaCategoria() const {
    return Contem(CategoriasValidaResc, std::to_string(FCategoria));
}

void TevtPgtosDorva::Execute() {
    ExecutePorCpf(true, true);
    if (FTerceiroDaLinha) FCodigoTerceiro = FTerceiroDaRodada;
    FTerceiroDaLinha = false;
}

std::string TevtPgtosDorva::GetSqlColCon(bool prDemitidos) {
    std::string wSql;
    if (FCodigoTerceiro <= 0 || FCodigoColaborador > 0) {
        wSql =
            "select COL.BDCODEMP, COL.BDCODCOL, 0 BDCODTER, COL.BDCPFCOL, CAD.BDNOMCOL, FGTS.BDCATEGORIAESOCIAL, 0 "
            "BDORDEMTIPO from KRH_EMP_TCOLCON COL "
            "left join VW_KRH_EMP_TCOLCON_CAD CAD on CAD.BDCODEMP = COL.BDCODEMP and CAD.BDCODCOL = COL.BDCODCOL "
            "left join KRH_EMP_TRESCISAO RES on RES.BDCODEMP = COL.BDCODEMP and RES.BDCODCOL = COL.BDCODCOL "
            "left join VW_KRHF_EMP_TCOLCON_FGTSGPS FGTS on FGTS.BDCODEMP = COL.BDCODEMP and FGTS.BDCODCOL = "
            "COL.BDCODCOL where COL.BDCODEMP = " +
            IntSQL(FCodigoEmpresa);
        if (FCodigoColaborador > 0)
            wSql += " and COL.BDCODCOL = " + IntSQL(FCodigoColaborador);
        else if (!FMultiSelectColCon.empty())
            wSql += " and " + FMultiSelectColCon;
        if (!prDemitidos && (FExportacaoInicial || FProcessoAuditor))
            wSql += " and (RES.BDDATARESCISAO is null or RES.BDDATARESCISAO > " +
                    DataSQL(FDadosEmpresa->BDDATAININAOPERIOD) + ")";
    }
    // A selection of contracts takes no third party.
    if (FCodigoColaborador <= 0 && (FMultiSelectColCon.empty() || FCodigoTerceiro > 0)) {
        const auto [wIni, wFim] = DiasDoMes(GetDataEvento());
        if (!wSql.empty()) wSql += " union all ";
        wSql +=
            "select distinct C.BDCODEMP, 0 BDCODCOL, T.BDCODTER, iif(char_length(T.BDCPFMEITER) = 14, "
            "T.BDCPFMEITER, T.BDCGCTER) BDCPFCOL, T.BDNOMETER BDNOMCOL, 0 BDCATEGORIAESOCIAL, 1 BDORDEMTIPO from "
            "KRHF_BASE_CALC_TERC C "
            "join TTERCEIRO T on T.BDCODTER = C.BDCODTER where C.BDCODEMP = " +
            IntSQL(FCodigoEmpresa) + " and C.BDDATAIRRFESOCIAL between " + DataSQL(wIni) + " and " + DataSQL(wFim);
        if (FCodigoTerceiro > 0) wSql += " and T.BDCODTER = " + IntSQL(FCodigoTerceiro);
    }
    // Contracts first, so that a CPF of a contract and a third party is the contract's.
    return wSql + " order by 7, 1, 2, 3";
}

void TevtPgtosDorva::BeforeExecuteColCon(TDAOFactory* prDao) {
    TevtVerbasPadrao::BeforeExecuteColCon(prDao);
    if (!FTerceiroDaLinha) FTerceiroDaRodada = FCodigoTerceiro;
    FTerceiroDaLinha = true;
    TField* f = prDao ? prDao->FindField("BDCODTER") : nullptr;
    FCodigoTerceiro = f ? f->AsInteger() : 0;
}

bool TevtPgtosDorva::GetGerouCol(const std::string& prCPF) {
    const std::string w = SemPontuacao(prCPF);
    if (w.empty()) return false;
    return !FCpfsDaRodada.insert(w).second;
}

void TevtPgtosDorva::pLimpaGerouCol() {
    TevtVerbasPadrao::pLimpaGerouCol();
    FCpfsDaRodada.clear();
    NovaRodada();
}

void TevtPgtosDorva::SetSQLEvento() {
    TevtVerbasPadrao::SetSQLEvento();
    if (FEmpresas.empty()) BuscaEmpresas();
    FDemonstrativos.reset();  // the demonstratives are read again for each event
    FEmpresaDoEvento = 0;
    FCPFBenef.clear();
    FNmTrab.clear();
    FDataRescisao = 0;
    FMotivoDesligamento.clear();
    FResidExt = "N";
    FCodPais = 0;
    FCategoria = 0;
    FNIF.clear();
    FIndNIF = FTributacaoExterior = 0;
    FEndLograd.clear();
    FEndNumero.clear();
    FEndCidade.clear();
    FEndCodPostal.clear();
    if (FCodigoColaborador <= 0) {
        FDadosColaborador->BDCODCOL = 0;
        if (FCodigoTerceiro > 0) SetSQLTerceiro();
        return;
    }
    const int wRef = GetRefEvento();
    TSQLMGRPool q;
    q->SetCompentencia(wRef);
    // The person's contracts in the group (the same CPF as stored), the group's first company
    // first: the event is that company's.
    const std::string* wCpfGravado = CpfDoContrato(FCodigoEmpresa, FCodigoColaborador);
    if (!wCpfGravado || wCpfGravado->empty()) return;
    FCPFBenef = SemPontuacao(*wCpfGravado);
    FEmpresaDoEvento = ContratosDoCpf(*wCpfGravado).front().first;
    q->CommandTextParams(
        "select CAD.BDNOMCOL, coalesce(CAD.BDCODPAISRES, 0) BDCODPAISRES, coalesce(P.BDCODFED, CAD.BDCODPAISRES) "
        "BDCODFED, H.BDNIF, coalesce(H.BDINDNIF, 0) BDINDNIF, coalesce(H.BDTRIBUTACAOEXTERIOR, 0) "
        "BDTRIBUTACAOEXTERIOR, H.BDENDEXTLOGRAD, H.BDENDEXTNUMERO, H.BDENDEXTCIDADE, H.BDCODPOSTESTRCOL, "
        "RES.BDDATARESCISAO, MOT.BDCODMOTESRESC, FGTS.BDCATEGORIAESOCIAL from KRH_EMP_TCOLCON COL "
        "left join KRH_EMP_TCOLCON_CAD CAD on CAD.BDCODEMP = COL.BDCODEMP and CAD.BDCODCOL = COL.BDCODCOL and "
        "CAD.BDREFCOL = " +
            RefEmVigorSQL("KRH_EMP_TCOLCON_CAD", "C2", "BDREFCOL",
                          "C2.BDCODEMP = COL.BDCODEMP and C2.BDCODCOL = COL.BDCODCOL", "?") +
            " left join TPAIS P on P.BDCODPAIS = CAD.BDCODPAISRES "
            "left join KRH_EMP_TCOL_HIST H on H.BDCODEMP = COL.BDCODEMP and H.BDCODCOL = COL.BDCODCOL "
            "left join KRH_EMP_TRESCISAO RES on RES.BDCODEMP = COL.BDCODEMP and RES.BDCODCOL = COL.BDCODCOL "
            "left join KRH_BASE_TPREPRESC MOT on MOT.BDCODPRES = RES.BDCODPRES "
            "left join KRHF_EMP_TCOLCON_FGTSGPS FGTS on FGTS.BDCODEMP = COL.BDCODEMP and FGTS.BDCODCOL = COL.BDCODCOL "
            "and FGTS.BDREFCOL = " +
            RefEmVigorSQL("KRHF_EMP_TCOLCON_FGTSGPS", "X", "BDREFCOL",
                          "X.BDCODEMP = COL.BDCODEMP and X.BDCODCOL = COL.BDCODCOL", "?") +
            " where COL.BDCODEMP = ? and COL.BDCODCOL = ?",
        {Variant(wRef), Variant(wRef), Variant(FCodigoEmpresa), Variant(FCodigoColaborador)}, eaNone);
    if (q->IsEmpty()) return;
    FNmTrab = q->FN("BDNOMCOL").AsString();
    FDadosColaborador->BDCODCOL = FCodigoColaborador;
    FDadosColaborador->BDNOMCOL = FNmTrab;
    if (!q->FN("BDDATARESCISAO").IsNull()) FDataRescisao = q->FN("BDDATARESCISAO").AsDateTime();
    if (!q->FN("BDCODMOTESRESC").IsNull()) FMotivoDesligamento = q->FN("BDCODMOTESRESC").AsString();
    FCategoria = q->FN("BDCATEGORIAESOCIAL").IsNull() ? 0 : q->FN("BDCATEGORIAESOCIAL").AsInteger();
    const int wPais = q->FN("BDCODPAISRES").AsInteger();
    FResidExt = (wPais == 0 || wPais == 30) ? "N" : "S";
    FCodPais = q->FN("BDCODFED").IsNull() ? 0 : q->FN("BDCODFED").AsInteger();
    FNIF = q->FN("BDNIF").AsString();
    FIndNIF = q->FN("BDINDNIF").AsInteger();
    FTributacaoExterior = q->FN("BDTRIBUTACAOEXTERIOR").AsInteger();
    FEndLograd = q->FN("BDENDEXTLOGRAD").AsString();
    FEndNumero = q->FN("BDENDEXTNUMERO").AsString();
    FEndCidade = q->FN("BDENDEXTCIDADE").AsString();
    FEndCodPostal = q->FN("BDCODPOSTESTRCOL").AsString();
}

void TevtPgtosDorva::SetSQLTerceiro() {
    FCPFBenef = terceiros::CpfDoTerceiro(FCodigoTerceiro);
    if (FCPFBenef.empty()) return;
    const auto [wIni, wFim] = DiasDoMes(GetDataEvento());
    // The event of a third party belongs to the company of the CPF's contract in the group when
    // it has one, else to the group's first company that paid it in the month.
    const terceiros::TContratoCpf c = terceiros::ContratoDoCpf(FEmpresas, FCPFBenef);
    FEmpresaDoEvento = c.Empresa > 0 ? c.Empresa : terceiros::EmpresaDoTerceiro(FEmpresas, FCPFBenef, wIni, wFim, true);
    if (FEmpresaDoEvento == 0) FEmpresaDoEvento = FCodigoEmpresa;
    TSQLMGRPool q;
    q->CommandTextParams(
        "select T.BDNOMETER, (" +
            LinhaEmVigorSQL("R.BDNOMETER", "TTERCEIRO_REF", "R", "BDREFEMP", "R.BDCODTER = T.BDCODTER", "?") +
            ") BDNOMEREF, (" +
            LinhaEmVigorSQL("F.BDCATEGORIAESOCIAL", "KRHF_BASE_TTERC_FGTSGPS", "F", "BDREFTERC",
                            "F.BDCODTER = T.BDCODTER", "?") +
            ") BDCATEGORIAESOCIAL from TTERCEIRO T where T.BDCODTER = ?",
        {Variant(GetRefEvento()), Variant(GetRefEvento()), Variant(FCodigoTerceiro)}, eaNone);
    if (q->IsEmpty()) return;
    const std::string wNomeRef = q->FN("BDNOMEREF").AsString();
    FNmTrab = wNomeRef.empty() ? q->FN("BDNOMETER").AsString() : wNomeRef;
    FCategoria = q->FN("BDCATEGORIAESOCIAL").IsNull() ? 0 : q->FN("BDCATEGORIAESOCIAL").AsInteger();
}

std::string TevtPgtosDorva::GetSelectPosteriores() {
    if (FEmpresas.empty()) BuscaEmpresas();
    TSelectEventosAnteriores s;
    s.Primeiros = "first 1 ";
    std::string wCpf;
    if (FCodigoColaborador > 0) {
        if (const std::string* c = CpfDoContrato(FCodigoEmpresa, FCodigoColaborador)) wCpf = SemPontuacao(*c);
    } else if (FCodigoTerceiro > 0) {
        wCpf = terceiros::CpfDoTerceiro(FCodigoTerceiro);
    }
    if (!SoDigitos(wCpf)) {
        s.Onde = "ARQ.BDCODIGO is null";
        return SelectEventosAnteriores(s);
    }
    // The key is "S1210_<company>_<CPF>_<period>": matched whole, for each company of the group,
    // so that the key index finds it and the statement's text is the same for every person.
    std::string wChaves;
    for (size_t i = 0; i < FEmpresas.size();) {
        const size_t j = std::min(FEmpresas.find(',', i), FEmpresas.size());
        const std::string wEmp = Trim(FEmpresas.substr(i, j - i));
        i = j + 1;
        if (wEmp.empty()) continue;
        wChaves += std::string(wChaves.empty() ? "" : " or ") + "(ARQ.BDCODEMP = " + wEmp +
                   " and ARQ.BDCODTIPO = " + TipoSQL(taesS1210Pgtos) +
                   " and ARQ.BDCHAVE = " + QuotedStr("S1210_" + wEmp + "_" + wCpf + GetRefChaveCad()) + ")";
    }
    s.Onde = "(" + wChaves + ") and ARQ.BDSTATUS in " + StatusAnteriores() +
             " and ARQ.BDREFARQ = " + IntSQL(GetRefEvento()) +
             " and upper(ARQ.BDAPURACAOANUAL) = " + QuotedStr(FApuracaoAnual ? "TRUE" : "FALSE") + " and " +
             ArquivoEventos::PagamentoAindaVigenteSQL("ARQ");
    s.Ordem = " order by ARQ.BDDATAGERADO desc, ARQ.BDHORAGERADO desc, ARQ.BDCODIGO desc";
    return SelectEventosAnteriores(s);
}

void TevtPgtosDorva::PreencheEvento(TKRH_ESOCIAL_TARQUIVOMGR* prEvento) {
    TevtVerbasPadrao::PreencheEvento(prEvento);
    if (FCodigoColaborador > 0) {
        prEvento->SetCODCOL(FCodigoColaborador);
    } else if (FCodigoTerceiro > 0) {
        prEvento->SetCODCOL(FCodigoTerceiro);
        prEvento->SetCODTER(FCodigoTerceiro);
    }
    prEvento->SetDESCRICAO(FNmTrab);
}

bool TevtPgtosDorva::DeveVerificarDiferencaoXMLAnterior() {
    return FDiretorioExportarXML.empty();
}

std::string TevtPgtosDorva::ArquivoExportacao() const {
    const bool wTerceiro = FCodigoColaborador <= 0 && FCodigoTerceiro > 0;
    const std::string wNome =
        "XML_S1210_Dorva_Emp_" + std::to_string(FCodigoEmpresa) +
        (wTerceiro ? "_Aut_" + std::to_string(FCodigoTerceiro) : "_Col_" + std::to_string(FCodigoColaborador)) +
        " Ref(" + std::to_string(verbas::RefDe(FDataEvento)) + ").xml";
    return (std::filesystem::path(FDiretorioExportarXML) / wNome).string();
}

void TevtPgtosDorva::GravarXMLBanco(const std::string& prXML) {
    if (FDiretorioExportarXML.empty()) {
        TevtVerbasPadrao::GravarXMLBanco(prXML);
        return;
    }
    // The folder is created when missing; a write that fails raises, so that the run reports
    // it and nothing counts as exported.
    std::error_code ec;
    std::filesystem::create_directories(FDiretorioExportarXML, ec);
    if (ec || !std::filesystem::is_directory(FDiretorioExportarXML))
        throw Exception("Não foi possível criar a pasta de exportação \"" + FDiretorioExportarXML +
                        "\": verifique o caminho e a permissão de escrita.");
    GravarArquivoSeguro(ArquivoExportacao(), prXML);
    ++FQtdDocumentosExportados;
}

void TevtPgtosDorva::AfterGravaXMLBanco() {
    TevtVerbasPadrao::AfterGravaXMLBanco();
    if (FCodigoEvento <= 0) return;
    TScriptParametrizado s;
    for (const auto& p : FPagamentos)
        for (const TDetalhePagamento& d : p->Detalhes)
            s.Add(
                "update or insert into KRH_ESOCIAL_TDMDEVPAG (BDCODEMP, BDCODCOL, BDCODEVT, BDIDDEMONSTRATIVO) "
                "values (?, ?, ?, ?) matching (BDCODEMP, BDCODCOL, BDCODEVT, BDIDDEMONSTRATIVO)",
                {Variant(FCodigoEmpresa), Variant(FCodigoColaborador > 0 ? FCodigoColaborador : FCodigoTerceiro),
                 Variant(FCodigoEvento), Variant(d.IdeDmDev)});
    s.Executar();
}

TPagamento& TevtPgtosDorva::Pagamento(TDateTime prData, int prTipo, const std::string&) {
    for (auto& p : FPagamentos)
        if (DateOf(p->DtPgto) == DateOf(prData) && p->TpPgto == prTipo) return *p;
    FPagamentos.push_back(std::make_unique<TPagamento>());
    TPagamento& p = *FPagamentos.back();
    p.DtPgto = DateOf(prData);
    p.TpPgto = prTipo;
    p.ResidExt = FResidExt;
    p.CodPais = FCodPais;
    p.IndNIF = FIndNIF;
    p.NIF = FNIF;
    p.TributacaoExterior = FTributacaoExterior;
    p.DscLograd = FEndLograd;
    p.NrLograd = FEndNumero;
    p.NmCid = FEndCidade;
    p.CodPostal = FEndCodPostal;
    return p;
}

namespace {

// A complement paid under an agreement belongs to the agreement's payment month, where the
// remuneration event reports it; any other to the month it complements (prRefCalculo).
std::string RefComplemento(const std::string& prRefCalculo) {
    return "coalesce(iif(H.BDCODTIPOFC in (1, 3), (select AAAAMM(AC.BDDTPGTOBRICONV) from KRH_EMP_TACCONV AC where "
           "AC.BDCODEMP = H.BDCODEMP and AC.BDCODACCONV = H.BDCODACCONV), null), " +
           prRefCalculo + ")";
}
// The header's reference column of a payroll kind, which a transfer's month is compared with.
std::string ColunaReferencia(const std::string& prTipo) {
    if (prTipo == "FT" || prTipo == "COMPFT" || prTipo == "FTOMINT" || prTipo == "FCTOMINT") return "BDREFTOMADOR";
    if (prTipo == "FAD") return "BDREFAD";
    if (prTipo == "FAD13") return "BDREFA13";
    if (prTipo == "F13") return "BDREF13";
    if (prTipo == "FC13") return "BDREFC13";
    if (prTipo == "FA") return "BDREF";
    return "BDREFFN";
}
// A complement of kind 3 is paid only under its agreement.
const char* const cComplementoPago = " and (coalesce(H.BDCODTIPOFC, 0) <> 3 or H.BDCODACCONV is not null)";
// The payment date of an intermittent call.
const char* const cDataConvocacao =
    "(select I.BDDATAPAGTI from KRH_EMP_TINTERMITENTE I where I.BDCODEMP = H.BDCODEMP and I.BDCODCOL = H.BDCODCOL "
    "and I.BDCODCONTTI = H.BDCODCONTTI)";

}  // namespace

const TevtPgtosDorva::TFolhaPgto* TevtPgtosDorva::FolhasPagas(int& prQtd) {
    static const std::string cRefFN = RefComplemento("H.BDREFFN"), cRefTomador = RefComplemento("H.BDREFTOMADOR");
    static const TFolhaPgto cFolhas[] = {
        {"FN", "KRHF_EMP_TFOLHANORMAL", "H.BDDATAPGTOFN", "H.BDREFFN",
         "KRHF_EMP_TVERBAFN V on V.BDCODEMP = H.BDCODEMP and V.BDCODCOL = H.BDCODCOL and V.BDREFFN = H.BDREFFN",
         "V.BDVALVFN", "H.BDLIQUIDO", "H.BDTIPOEVT", "", false, true,
         "KRHF_EMP_TFNPENSAO_DEP P on P.BDCODEMP = H.BDCODEMP and P.BDCODCOL = H.BDCODCOL and P.BDREFFN = H.BDREFFN",
         "BDCODDPN"},
        {"FT", "KRHF_EMP_TFOLHATOMADOR", "H.BDDATAPGTOFT", "H.BDREFTOMADOR",
         "KRHF_EMP_TVERBATOMADOR V on V.BDCODEMP = H.BDCODEMP and V.BDCODCOL = H.BDCODCOL and V.BDREFTOMADOR = "
         "H.BDREFTOMADOR and V.BDORDEM = H.BDORDEM",
         "V.BDVALVFT", "null", "H.BDTIPOEVT", "", false, false,
         "KRHF_EMP_TFTPENSAO_DEP P on P.BDCODEMP = H.BDCODEMP and P.BDCODCOL = H.BDCODCOL and P.BDREFTOMADOR = "
         "H.BDREFTOMADOR and P.BDORDEM = H.BDORDEM",
         "BDCODDPN"},
        {"FAD", "KRHF_EMP_TADSAL", "H.BDDATAAD", "H.BDREFAD",
         "KRHF_EMP_TVERBAAD V on V.BDCODEMP = H.BDCODEMP and V.BDCODCOL = H.BDCODCOL and V.BDDATAAD = H.BDDATAAD",
         "V.BDVALVAD", "null", "null", "", false, false, "", ""},
        {"FAD13", "KRHF_EMP_TA13SAL", "H.BDDATAPGTOA13", "H.BDREFA13",
         "KRHF_EMP_TVERBAA13 V on V.BDCODEMP = H.BDCODEMP and V.BDCODCOL = H.BDCODCOL and V.BDREFA13 = H.BDREFA13",
         "V.BDVALVA13", "null", "null", " and coalesce(H.BDCALCFERA13, 'FALSE') = 'FALSE'", false, false,
         "KRHF_EMP_TA13PENSAO_DEP P on P.BDCODEMP = H.BDCODEMP and P.BDCODCOL = H.BDCODCOL and P.BDREFA13 = H.BDREFA13",
         "BDCODDPN"},
        {"F13", "KRHF_EMP_T13SAL", "H.BDDATAPGTO13", "H.BDREF13",
         "KRHF_EMP_TVERBA13 V on V.BDCODEMP = H.BDCODEMP and V.BDCODCOL = H.BDCODCOL and V.BDREF13 = H.BDREF13",
         "V.BDVALV13", "null", "null", "", false, false,
         "KRHF_EMP_T13PENSAO_DEP P on P.BDCODEMP = H.BDCODEMP and P.BDCODCOL = H.BDCODCOL and P.BDREF13 = H.BDREF13",
         "BDCODDPN"},
        {"FC13", "KRHF_EMP_TC13SAL", "H.BDDATAPGTOC13", "H.BDREFC13",
         "KRHF_EMP_TVERBAC13 V on V.BDCODEMP = H.BDCODEMP and V.BDCODCOL = H.BDCODCOL and V.BDREF13 = H.BDREF13 "
         "and V.BDREFC13 = H.BDREFC13",
         "V.BDVALVC13", "H.BDLIQUIDO", "null", "", false, false,
         "KRHF_EMP_TC13PENSAO_DEP P on P.BDCODEMP = H.BDCODEMP and P.BDCODCOL = H.BDCODCOL and P.BDREF13 = H.BDREF13 "
         "and P.BDREFC13 = H.BDREFC13",
         "BDCODBENEF"},
        {"COMPFN", "KRHF_EMP_TFOLHACOMP", "H.BDDATAPAGFC", cRefFN.c_str(),
         "KRHF_EMP_TVERBAFC V on V.BDCODEMP = H.BDCODEMP and V.BDCODCOL = H.BDCODCOL and V.BDREFFN = H.BDREFFN "
         "and V.BDREFFC = H.BDREFFC",
         "V.BDVALVFC", "iif(coalesce(H.BDREFVINCFN, 0) > 0, 0, H.BDLIQUIDO)", "null", cComplementoPago, false, false,
         "KRHF_EMP_TFCPENSAO_DEP P on P.BDCODEMP = H.BDCODEMP and P.BDCODCOL = H.BDCODCOL and P.BDREFFN = H.BDREFFN "
         "and P.BDREFFC = H.BDREFFC",
         "BDCODBENEF"},
        {"COMPFT", "KRHF_EMP_TFOLTOMCOMP", "H.BDDATAPAGFC", cRefTomador.c_str(),
         "KRHF_EMP_TVERBAFCTOMADOR V on V.BDCODEMP = H.BDCODEMP and V.BDCODCOL = H.BDCODCOL and V.BDORDEM = "
         "H.BDORDEM and V.BDREFTOMADOR = H.BDREFTOMADOR and V.BDREFFC = H.BDREFFC",
         "V.BDVALVFC", "iif(coalesce(H.BDREFVINCFN, 0) > 0, 0, H.BDLIQUIDO)", "null", cComplementoPago, false, false,
         "", ""},
        {"FA", "KRHF_EMP_TFOLHAAVULSA", "H.BDDATAFA", "H.BDREF",
         "KRHF_EMP_TVERBAFA V on V.BDCODEMP = H.BDCODEMP and V.BDCODCOL = H.BDCODCOL and V.BDCODTCA = H.BDCODTCA "
         "and V.BDDATAFA = H.BDDATAFA",
         "V.BDVALVFA", "null", "H.BDTIPOEVT", "", false, false,
         "KRHF_EMP_TFAPENSAO_DEP P on P.BDCODEMP = H.BDCODEMP and P.BDCODCOL = H.BDCODCOL and P.BDDATAFA = H.BDDATAFA",
         "BDCODDPN"},
        // An intermittent worker's call is paid on the call's payment date; its net value is
        // the sum of its items.
        {"FINT", "KRHF_EMP_TFOLHAINT", cDataConvocacao, "H.BDREFFN",
         "KRHF_EMP_TVERBAINT V on V.BDCODEMP = H.BDCODEMP and V.BDCODCOL = H.BDCODCOL and V.BDREFFN = H.BDREFFN "
         "and V.BDCODCONTTI = H.BDCODCONTTI",
         "V.BDVALVFN", "null", "H.BDTIPOEVT", "", false, true, "", "", "false"},
        {"FTOMINT", "KRHF_EMP_TFOLHATOMINT", cDataConvocacao, "H.BDREFTOMADOR",
         "KRHF_EMP_TVERBATOMINT V on V.BDCODEMP = H.BDCODEMP and V.BDCODCOL = H.BDCODCOL and V.BDREFTOMADOR = "
         "H.BDREFTOMADOR and V.BDORDEM = H.BDORDEM and V.BDCODCONTTI = H.BDCODCONTTI",
         "V.BDVALVFT", "null", "H.BDTIPOEVT", "", false, true, "", "", "false"},
        {"FCINT", "KRHF_EMP_TFOLHACOMPINT", "H.BDDATAPAGFC", cRefFN.c_str(),
         "KRHF_EMP_TVERBAFCINT V on V.BDCODEMP = H.BDCODEMP and V.BDCODCOL = H.BDCODCOL and V.BDREFFN = H.BDREFFN "
         "and V.BDREFFC = H.BDREFFC and V.BDCODCONTTI = H.BDCODCONTTI",
         "V.BDVALVFC", "null", "null", cComplementoPago, false, false, "", ""},
        {"FCTOMINT", "KRHF_EMP_TFOLTOMCOMPINT", "H.BDDATAPAGFC", cRefTomador.c_str(),
         "KRHF_EMP_TVERBAFCTOMINT V on V.BDCODEMP = H.BDCODEMP and V.BDCODCOL = H.BDCODCOL and V.BDORDEM = "
         "H.BDORDEM and V.BDREFTOMADOR = H.BDREFTOMADOR and V.BDREFFC = H.BDREFFC and V.BDCODCONTTI = H.BDCODCONTTI",
         "V.BDVALVFC", "null", "null", cComplementoPago, false, false, "", ""},
        {"FER", "KRH_EMP_TFERIAS", "H.BDDATAPAGFE", "AAAAMM(H.BDDATAPAGFE)",
         "KRHF_EMP_TVERBAFE V on V.BDCODEMP = H.BDCODEMP and V.BDCODCOL = H.BDCODCOL and V.BDINIPERAQUISFE = "
         "H.BDINIPERAQUISFE and V.BDCODFE = H.BDCODFE",
         "V.BDVALVFE", "null", "null", "", true, false, "", ""},
    };
    prQtd = static_cast<int>(std::size(cFolhas));
    return cFolhas;
}

const std::vector<int>& TevtPgtosDorva::FolhasDoMes(const TFolhaPgto* prFolhas, int prQtd) {
    TCacheRodada& r = Rodada();
    if (r.FolhasLidas) return r.FolhasDoMes;
    const auto [wIni, wFim] = DiasDoMes(GetDataEvento());
    std::string wSQL;
    std::vector<Variant> p;
    for (int k = 0; k < prQtd; ++k) {
        const TFolhaPgto& f = prFolhas[k];
        if (k > 0) wSQL += " union all ";
        wSQL += "select " + std::to_string(k) + " BDFOLHA from RDB$DATABASE where exists (select 1 from " + f.Tabela +
                " H where H.BDCODEMP in (" + FEmpresas + ") and " + f.Data + " between ? and ?" + f.Filtro + ")";
        p.insert(p.end(), {Variant::FromDate(wIni), Variant::FromDate(wFim)});
    }
    TSQLMGRPool q;
    q->CommandTextParams(wSQL + " order by 1", p, eaNone);
    for (q->First(); !q->Eof(); q->Next()) r.FolhasDoMes.push_back(q->FN("BDFOLHA").AsInteger());
    r.FolhasLidas = true;
    return r.FolhasDoMes;
}

void TevtPgtosDorva::MontarPagamentos() {
    FPagamentos.clear();
    FDeducoes = std::make_unique<TDadosDeducoesEvento>();
    FPlanoSaude.clear();
    FReembolsos.clear();
    FDependentesCarregados.clear();
    FPlanosCarregados.clear();
    if (FCPFBenef.empty()) return;
    if (FEmpresas.empty()) BuscaEmpresas();
    int wQtd = 0;
    const TFolhaPgto* wFolhas = FolhasPagas(wQtd);
    FRefMinimaFolha = 0;
    // Payments taken over from another system come first; the payroll rows of the months they
    // paid are then not read again.
    SincronizaPagamentos();
    if (FTevePgtoSincroniza && IncluiDemonstrativosImportados()) FRefMinimaFolha = GetRefEvento();
    FTevePgtoSincroniza = false;
    const TDemonstrativosPessoa& wDems = DemonstrativosDaPessoa();
    PagaDemonstrativos(wDems.Folha, wFolhas);
    PagaDemonstrativos(wDems.Terceiros, wFolhas);
    RegistraNaoReportados(wDems.NaoReportados, wFolhas);
    // Vacation receipts after the payroll payments.
    std::stable_partition(FPagamentos.begin(), FPagamentos.end(), [](const std::unique_ptr<TPagamento>& p) {
        return p->Detalhes.empty() || p->Detalhes.front().Tipo != "FER";
    });
}

std::vector<TevtPgtosDorva::TDemonstrativoPago> TevtPgtosDorva::LerFolhas(
    const TFolhaPgto* prFolhas, int prQtd, std::vector<TDemonstrativoPago>& prNaoReportados) {
    int a, m, d;
    DecodeDate(GetDataEvento(), a, m, d);
    const TDateTime wIni = EncodeDate(a, m, 1), wFim = EncodeDate(a, m, DaysInMonth(a, m));
    // One row per pay item of every demonstrative paid in the month, of every contract of the
    // person in the group, every kind in one statement (BDFOLHA: its place in prFolhas); the
    // linked termination event of the demonstrative's month gives its payment kind.
    // Only the kinds the group paid anything of in the month take part.
    const std::string* wCpfGravado = CpfDoContrato(FCodigoEmpresa, FCodigoColaborador);
    if (!wCpfGravado || wCpfGravado->empty()) return {};
    // The person's contracts in the group (the same CPF as stored).
    const std::vector<std::pair<int, int>>& wContratos = ContratosDoCpf(*wCpfGravado);
    std::string wDoContrato;
    for (size_t i = 0; i < wContratos.size(); ++i)
        wDoContrato += std::string(i ? " or " : "") + "(H.BDCODEMP = ? and H.BDCODCOL = ?)";
    TCacheRodada& wRodada = Rodada();
    if (wRodada.ComTransferencias < 0) wRodada.ComTransferencias = GrupoTemTransferencias(FEmpresas) ? 1 : 0;
    std::string wSQL;
    std::vector<Variant> wParametros;
    for (const int k : FolhasDoMes(prFolhas, prQtd)) {
        const TFolhaPgto& f = prFolhas[k];
        // The complements that may be RRA calculations, and the month each complements.
        const std::string wTipo = f.Tipo;
        const bool wComplementar = wTipo == "COMPFN" || wTipo == "COMPFT";
        // The contract the row is paid under; a vacation receipt is its own contract's.
        const std::string wPagoComo = f.Ferias || wRodada.ComTransferencias == 0
                                          ? std::string("H.BDCODEMP BDCODEMP, H.BDCODCOL BDCODCOL, ")
                                          : GetColaboradorEmpresa(wTipo == "COMPFN"   ? "FC"
                                                                  : wTipo == "COMPFT" ? "FCT"
                                                                                      : wTipo,
                                                                  ColunaReferencia(wTipo), FEmpresas, "H", "H");
        if (!wSQL.empty()) wSQL += " union all ";
        wSQL += "select " + std::to_string(k) + " BDFOLHA, H.BDCODEMP BDCODEMPFOLHA, H.BDCODCOL BDCODCOLFOLHA, " +
                wPagoComo + f.Data + " BDDATAPGTO, " + f.Ref + " BDREF, H.BDIDDEMONSTRATIVO, cast(" + f.Liquido +
                " as numeric(18,4)) BDLIQUIDO, cast(" + f.TipoEvt + " as integer) BDTIPOEVT, V.BDCODVER, cast(" +
                f.Valor +
                " as numeric(18,4)) BDVAL, VER.BDCLAVER, coalesce(R.BDIRVER, 0) BDIRVER, coalesce(R.BDTIPOCODVER, 0) "
                "BDTIPOCODVER, coalesce(FGTS.BDCATEGORIAESOCIAL, 0) BDCATEGORIAESOCIAL, " +
                ArquivoEventos::TipoDesligamentoIntegradoSQL("H", f.Ref) +
                " BDCODTIPO, "
                "coalesce(MOT.BDCODMOTESRESC, 0) BDCODMOTESRESC, " +
                // An RRA complement's exempt part has its own demonstrative.
                (wComplementar
                     ? "cast(H.BDIDDEMONSTRATIVO_ISENTO as varchar(60)) BDIDISENTO, cast(coalesce(H.BDVERCALCRRA, "
                       "0) as integer) BDVERCALCRRA, cast(H." +
                           std::string(wTipo == "COMPFT" ? "BDREFTOMADOR" : "BDREFFN") + " as integer) BDREFCALC, "
                     : "cast(null as varchar(60)) BDIDISENTO, cast(0 as integer) BDVERCALCRRA, cast(0 as integer) "
                       "BDREFCALC, ") +
                // A casual-worker calculation's type (the profit share is type 1).
                "cast(" + (wTipo == "FA" ? "H.BDCODTCA" : "null") + " as varchar(10)) BDTIPOCALC, " +
                "R.BDRENDISENTOIRVER, R.BDINDRESC, " + f.Enviado + " BDENVIADO from " + f.Tabela + " H left join " +
                f.Itens +
                " left join KRH_BASE_TVERBAS VER on VER.BDCODVER = V.BDCODVER "
                "left join VW_KRH_BASE_TVERBAS_REF R on R.BDCODVER = V.BDCODVER "
                "left join KRH_EMP_TRESCISAO RES on RES.BDCODEMP = H.BDCODEMP and RES.BDCODCOL = H.BDCODCOL "
                "left join KRH_BASE_TPREPRESC MOT on MOT.BDCODPRES = RES.BDCODPRES "
                "left join KRHF_EMP_TCOLCON_FGTSGPS FGTS on FGTS.BDCODEMP = H.BDCODEMP and FGTS.BDCODCOL = "
                "H.BDCODCOL and FGTS.BDREFCOL = " +
                RefEmVigorSQL("KRHF_EMP_TCOLCON_FGTSGPS", "X", "BDREFCOL",
                              "X.BDCODEMP = H.BDCODEMP and X.BDCODCOL = H.BDCODCOL", "?") +
                " where (" + wDoContrato + ") and " + f.Data + " between ? and ?" + f.Filtro;
        wParametros.push_back(Variant(GetRefEvento()));
        for (const auto& [e, c] : wContratos) wParametros.insert(wParametros.end(), {Variant(e), Variant(c)});
        wParametros.insert(wParametros.end(), {Variant::FromDate(wIni), Variant::FromDate(wFim)});
    }
    if (wSQL.empty()) return {};
    // Explicit order: kind, contract, date, demonstrative, pay item.
    wSQL += " order by 1, 2, 3, 6, 8, 11";
    TSQLMGRPool q;
    q->SetCompentencia(GetRefEvento());
    q->CommandTextParams(wSQL, wParametros, eaNone);
    return LerDemonstrativos(*q, prFolhas, false, prNaoReportados);
}

std::vector<TevtPgtosDorva::TDemonstrativoPago> TevtPgtosDorva::LerCalculosTerceiros(
    const TFolhaPgto* prFolhas, std::vector<TDemonstrativoPago>& prNaoReportados) {
    if (!TemCalculoTerceiroNoMes(true)) return {};
    const auto [wIni, wFim] = DiasDoMes(GetDataEvento());
    std::vector<Variant> p = {Variant(GetRefEvento())};
    const std::vector<Variant> c = terceiros::ParametrosCpf(FCPFBenef);
    p.insert(p.end(), c.begin(), c.end());
    p.insert(p.end(), {Variant::FromDate(wIni), Variant::FromDate(wFim)});
    // The same columns as the payroll kinds, under the monthly kind (BDFOLHA 0).
    TSQLMGRPool q;
    q->SetCompentencia(GetRefEvento());
    q->CommandTextParams(
        "select 0 BDFOLHA, C.BDCODEMP BDCODEMPFOLHA, C.BDCODTER BDCODCOLFOLHA, C.BDCODEMP, C.BDCODTER BDCODCOL, "
        "C.BDDATAIRRFESOCIAL BDDATAPGTO, extract(year from "
        "S.BDDATASERV) * 100 + extract(month from S.BDDATASERV) BDREF, C.BDIDDEMONSTRATIVO, cast(C.BDLIQUIDO as "
        "numeric(18,4)) BDLIQUIDO, cast(null as integer) BDTIPOEVT, I.BDCODVER, cast(I.BDVALOR as numeric(18,4)) "
        "BDVAL, VER.BDCLAVER, coalesce(R.BDIRVER, 0) BDIRVER, coalesce(R.BDTIPOCODVER, 0) BDTIPOCODVER, "
        "coalesce(FG.BDCATEGORIAESOCIAL, 0) BDCATEGORIAESOCIAL, 0 BDCODTIPO, 0 BDCODMOTESRESC, cast(null as "
        "varchar(60)) BDIDISENTO, cast(0 as integer) BDVERCALCRRA, cast(0 as integer) BDREFCALC, cast(null as "
        "varchar(10)) BDTIPOCALC, R.BDRENDISENTOIRVER, "
        "R.BDINDRESC, coalesce(C.BDENVIOUPGTOESOCIAL, false) BDENVIADO "
        "from KRHF_BASE_CALC_TERC C join TTERCEIRO T on T.BDCODTER = C.BDCODTER "
        "join KRH_BASE_TSERVTERC S on S.BDCODEMP = C.BDCODEMP and S.BDCODTER = C.BDCODTER and S.BDCODSERV = "
        "C.BDCODSERV "
        "left join KRHF_BASE_ITEMS_CALCTERC I on I.BDCODEMP = C.BDCODEMP and I.BDCODTER = C.BDCODTER and "
        "I.BDCODSERV = C.BDCODSERV "
        "left join KRH_BASE_TVERBAS VER on VER.BDCODVER = I.BDCODVER "
        "left join VW_KRH_BASE_TVERBAS_REF R on R.BDCODVER = I.BDCODVER "
        "left join KRHF_BASE_TTERC_FGTSGPS FG on FG.BDCODTER = C.BDCODTER and FG.BDREFTERC = " +
            RefEmVigorSQL("KRHF_BASE_TTERC_FGTSGPS", "X", "BDREFTERC", "X.BDCODTER = C.BDCODTER", "?") + " where " +
            terceiros::FiltroCpf() + " and C.BDCODEMP in (" + FEmpresas +
            ") and C.BDDATAIRRFESOCIAL between ? and ? "
            "order by C.BDCODEMP, C.BDCODTER, C.BDDATAIRRFESOCIAL, C.BDIDDEMONSTRATIVO, I.BDCODVER",
        p, eaNone);
    return LerDemonstrativos(*q, prFolhas, true, prNaoReportados);
}

std::vector<TevtPgtosDorva::TDemonstrativoPago> TevtPgtosDorva::LerDemonstrativos(
    TSQLMGR& prQuery, const TFolhaPgto* prFolhas, bool prTerceiro, std::vector<TDemonstrativoPago>& prNaoReportados) {
    TSQLMGR* q = &prQuery;
    std::vector<TDemonstrativoPago> wDems;
    for (q->First(); !q->Eof(); q->Next()) {
        const std::string wIdPrincipal = q->FN("BDIDDEMONSTRATIVO").AsString();
        const std::string wIdIsento = q->FN("BDIDISENTO").IsNull() ? "" : q->FN("BDIDISENTO").AsString();
        const int wFolha = q->FN("BDFOLHA").AsInteger();
        const std::string wTipo = prFolhas[wFolha].Tipo;
        const bool wRRA = (wTipo == "COMPFN" || wTipo == "COMPFT") &&
                          fValidaRRA(wTipo, q->FN("BDREFCALC").AsString(), q->FN("BDDATAPGTO").AsDateTime(),
                                     q->FN("BDVERCALCRRA").AsInteger());
        // The exempt items of a split RRA complement are paid under the exempt part's id.
        const bool wIsento =
            wRRA && !wIdIsento.empty() && !q->FN("BDCODVER").IsNull() &&
            fSepararValorRRA(!q->FN("BDINDRESC").IsNull() && q->FN("BDINDRESC").AsBoolean(),
                             !q->FN("BDRENDISENTOIRVER").IsNull() && q->FN("BDRENDISENTOIRVER").AsBoolean(),
                             q->FN("BDCLAVER").AsString(), q->FN("BDIRVER").AsInteger());
        const std::string wId = wIsento ? wIdIsento : wIdPrincipal;
        // The calculation's own keys, read alike for a payment and for an unreported one.
        auto wDaLinha = [&] {
            TDemonstrativoPago x;
            x.Terceiro = prTerceiro;
            x.Folha = wFolha;
            x.Emp = q->FN("BDCODEMPFOLHA").AsInteger();
            x.Col = q->FN("BDCODCOLFOLHA").AsInteger();
            x.Data = q->FN("BDDATAPGTO").AsDateTime();
            x.Ref = q->FN("BDREF").IsNull() ? RefDe(x.Data) : q->FN("BDREF").AsInteger();
            return x;
        };
        if (wId.empty()) {
            // Reported by no event yet: nothing to pay, and the clerk is told (once per calculation).
            TDemonstrativoPago x = wDaLinha();
            const bool wVisto = std::any_of(prNaoReportados.begin(), prNaoReportados.end(), [&](const auto& n) {
                return n.Folha == x.Folha && n.Emp == x.Emp && n.Col == x.Col && n.Terceiro == x.Terceiro &&
                       n.Ref == x.Ref && DateOf(n.Data) == DateOf(x.Data);
            });
            if (!wVisto) prNaoReportados.push_back(std::move(x));
            continue;
        }
        auto wDem = std::find_if(wDems.rbegin(), wDems.rend(),
                                 [&](const TDemonstrativoPago& x) { return x.Id == wId && x.Folha == wFolha; });
        if (wDem == wDems.rend()) {
            TDemonstrativoPago x = wDaLinha();
            x.EmpPago = q->FN("BDCODEMP").AsInteger();
            x.ColPago = q->FN("BDCODCOL").AsInteger();
            x.Id = wId;
            x.Cat = q->FN("BDCATEGORIAESOCIAL").AsInteger();
            x.TemTipoEvt = !prTerceiro && std::string(prFolhas[wFolha].TipoEvt) != "null";
            x.TipoEvt = q->FN("BDTIPOEVT").IsNull() ? 0 : q->FN("BDTIPOEVT").AsInteger();
            x.CodTipo = q->FN("BDCODTIPO").AsInteger();
            x.Motivo = q->FN("BDCODMOTESRESC").AsInteger();
            x.TipoCalculo = q->FN("BDTIPOCALC").IsNull() ? "" : Trim(q->FN("BDTIPOCALC").AsString());
            // An RRA complement's value is the sum of its own items, not the header's net.
            x.RRA = wRRA;
            x.Isento = wIsento;
            if (wRRA && !wIdIsento.empty()) x.IdPar = wIsento ? wIdPrincipal : wIdIsento;
            x.Enviado = q->FN("BDENVIADO").AsBoolean();
            x.LiquidoInformado = !wRRA && !q->FN("BDLIQUIDO").IsNull();
            if (x.LiquidoInformado) x.Liquido = q->FN("BDLIQUIDO").AsCurrency();
            wDems.push_back(std::move(x));
            wDem = wDems.rbegin();
        }
        TDemonstrativoPago& x = *wDem;
        if (q->FN("BDCODVER").IsNull()) continue;
        const Currency wValor = q->FN("BDVAL").IsNull() ? Currency() : q->FN("BDVAL").AsCurrency();
        const int wTipoVer = q->FN("BDTIPOCODVER").AsInteger();
        const int wIR = q->FN("BDIRVER").AsInteger();
        const std::string wClasse = q->FN("BDCLAVER").AsString();
        if (wTipoVer == 0)
            x.Proventos += wValor;
        else if (wTipoVer == 1)
            x.Descontos += wValor;
        if (wIR > 0 && wIR <= 3) x.Incidencias.emplace_back(wClasse, wIR);
        if (GetIsVerbaPensao(wClasse) && wTipoVer == 1) {
            x.Pensoes[q->FN("BDCODVER").AsInteger()] += wValor;
            x.TipoRendPensao = x.RRA                                    ? 18
                               : ClaVerNivel(wClasse, 4) == "1.040.0.1" ? 14
                               : wIR == 3                               ? 12
                               : wIR == 2                               ? 13
                                                                        : 11;
        }
    }
    return wDems;
}

namespace {
const std::vector<std::string> cLiquidoNegativo = {"COMPFN", "FINT", "FTOMINT", "FCINT", "FCTOMINT"};
}  // namespace

void TevtPgtosDorva::PagaDemonstrativos(const std::vector<TDemonstrativoPago>& prDems, const TFolhaPgto* prFolhas) {
    for (const TDemonstrativoPago& x : prDems) {
        if (!x.Terceiro && x.Ref < FRefMinimaFolha) continue;
        const TFolhaPgto& f = prFolhas[x.Folha];
        const std::string wTipo = f.Tipo;
        Currency wLiq = x.LiquidoInformado ? x.Liquido : x.Proventos - x.Descontos;
        // Only a complement of the monthly payroll and the intermittent kinds pay a negative net value.
        if (wLiq < Currency() && !Contem(cLiquidoNegativo, wTipo)) wLiq = Currency();
        TLinhaTipoPgto l;
        l.Tipo = wTipo == "FER" ? "FN" : wTipo;
        l.TemTipoEvt = x.TemTipoEvt;
        l.TipoEvt = x.TipoEvt;
        l.CodTipo = x.CodTipo;
        l.Categoria = x.Cat;
        l.MotivoResc = x.Motivo;
        // A third party's calculation is paid as a monthly payment.
        const int wTpPgto = x.Terceiro ? 1 : GetTipoPgto(l);
        TPagamento& p = Pagamento(x.Data, wTpPgto, FResidExt);
        if (p.Detalhe(x.Id)) continue;  // a demonstrative is paid once
        p.Detalhes.push_back({wTipo, std::to_string(x.Ref), x.Id, wLiq});
        // Income-tax supplement: the revenue code of the payment and the income types of its items.
        const std::string wReceita =
            GetCodigoReceita(wTipo == "FER" ? "FN" : wTipo, x.TipoCalculo, x.Cat, x.RRA && !x.Isento, FResidExt,
                             FDadosEmpresa->BDCODCLATRI, x.Terceiro ? 0 : FDataRescisao, FCodPais);
        if (wReceita.empty()) continue;
        TDadosReceita& r = FDeducoes->GetObjReceita(wReceita);
        for (const auto& [c, v] : x.Incidencias) r.AddExistValReceita(c, v);
        // The dependants, health plans and alimony beneficiaries are the contracts' records: a
        // third party's code is no contract's, its dependants are its own.
        if (x.Terceiro) {
            CarregaDependentesTerceiro(x.Col, ValidaCategoriaInfoDep(std::to_string(x.Cat)));
            continue;
        }
        CarregaDependentes(x.EmpPago, x.ColPago);
        if (f.Mensal || wTipo == "FT") {
            CarregaPlanoSaude(x.EmpPago, x.ColPago, x.Ref);
            CarregaReembolsos(x.EmpPago, x.ColPago, x.Ref);
        }
        // The alimony split is the calculation's own, under its own contract.
        if (!x.Pensoes.empty()) LerPensoes(x.Emp, x.Col, f, x.Id, wReceita, x.Pensoes, x.TipoRendPensao);
        if (wTipo == "FN" || wTipo == "FT" || wTipo == "FINT" || wTipo == "FTOMINT" || wTipo == "F13")
            AplicaPrevidenciaComplementar(x.EmpPago, x.ColPago, x.Ref, wReceita, wTipo != "F13",
                                          wTipo == "F13" || wTpPgto == 2 || wTpPgto == 3);
    }
    // Both parts of a split RRA complement in one payment: a negative part is folded into the
    // other, so that neither is paid below zero.
    for (const TDemonstrativoPago& x : prDems) {
        if (!x.Isento || x.IdPar.empty()) continue;
        for (auto& p : FPagamentos) {
            TDetalhePagamento* wIsento = p->Detalhe(x.Id);
            TDetalhePagamento* wPrincipal = p->Detalhe(x.IdPar);
            if (!wIsento || !wPrincipal || (wIsento->VrLiq >= Currency() && wPrincipal->VrLiq >= Currency())) continue;
            if (wPrincipal->VrLiq >= Currency()) {
                wPrincipal->VrLiq += wIsento->VrLiq;
                wIsento->VrLiq = Currency();
            } else {
                wIsento->VrLiq += wPrincipal->VrLiq;
                wPrincipal->VrLiq = Currency();
            }
        }
    }
}

namespace {

const char* const cAchadoNaoReportado = "Pagamento sem demonstrativo informado";

// The payroll kind as the clerk knows it.
std::string NomeDaFolha(const std::string& prTipo, bool prTerceiro) {
    static const std::map<std::string, const char*> cNomes = {
        {"FN", "folha mensal"},
        {"FT", "folha por tomador"},
        {"FAD", "adiantamento salarial"},
        {"FAD13", "adiantamento do 13º salário"},
        {"F13", "13º salário"},
        {"FC13", "13º salário complementar"},
        {"COMPFN", "folha complementar"},
        {"COMPFT", "folha complementar por tomador"},
        {"FA", "folha de avulso"},
        {"FINT", "folha de convocação do intermitente"},
        {"FTOMINT", "folha de convocação do intermitente por tomador"},
        {"FCINT", "folha complementar do intermitente"},
        {"FCTOMINT", "folha complementar do intermitente por tomador"},
        {"FER", "férias"}};
    if (prTerceiro) return "cálculo do autônomo";
    const auto i = cNomes.find(prTipo);
    return i == cNomes.end() ? prTipo : i->second;
}

std::string MesAnoDe(int prRef) {
    const int m = prRef % 100;
    return (m < 10 ? "0" : "") + std::to_string(m) + "/" + std::to_string(prRef / 100);
}

}  // namespace

void TevtPgtosDorva::RegistraNaoReportados(const std::vector<TDemonstrativoPago>& prNaoReportados,
                                           const TFolhaPgto* prFolhas) {
    const std::string wChaveEvento = GetChaveArquivo();
    // What an earlier build of the person's month said goes; what still holds is said again.
    const std::string wOnde =
        " from KRH_ESOCIAL_INCONFORMIDADES where BDCODEMP = ? and BDEVENTO = ? and BDREFINC = ? and BDNOMEINC = ? and "
        "BDCHAVECAD starting with ?";
    const std::vector<Variant> wValores = {Variant(FDadosEmpresa->BDCODEMP),
                                           Variant(static_cast<int>(FTipoArquivoeSocial)), Variant(GetRefEvento()),
                                           Variant(std::string(cAchadoNaoReportado)), Variant(wChaveEvento + "#")};
    if (TSQLMGRPool::ExisteLinha("select first 1 1 as X" + wOnde, wValores)) {
        TSQLMGRPool q;
        q->CommandTextParams("delete" + wOnde, wValores, eaExecute);
    }
    for (const TDemonstrativoPago& x : prNaoReportados) {
        const std::string wTipo = prFolhas[x.Folha].Tipo;
        const std::string wPessoa =
            (x.Terceiro ? "Autônomo " : "Colaborador ") + std::to_string(x.Col) +
            (x.Emp != FDadosEmpresa->BDCODEMP ? " da empresa " + std::to_string(x.Emp) : std::string()) +
            (FNmTrab.empty() ? std::string() : " - " + FNmTrab);
        TInconformidade wInc;
        wInc.FCodEmpresa = FDadosEmpresa->BDCODEMP;
        wInc.FCodColaborador = x.Terceiro ? 0 : x.Col;
        wInc.FEvento = FTipoArquivoeSocial;
        wInc.FEventoDescReduz = GetTpArquivo();
        wInc.FReferencia = GetRefEvento();
        wInc.FCampo = "Pagamento";
        wInc.FChave = (wChaveEvento + "#" + wTipo + "_" + std::to_string(x.Ref) + "_" +
                       FormatDateTime("yyyymmdd", x.Data) + "_" + std::to_string(x.Emp) + "." + std::to_string(x.Col))
                          .substr(0, 200);
        wInc.FInconformidade = cAchadoNaoReportado;
        wInc.FTipo = TInconformidade::cErro;
        wInc.FTitulo = "Pagamento fora do evento " + wInc.FEventoDescReduz;
        wInc.FDescricao = wPessoa + ": o pagamento de " + DateToStr(x.Data) + " da " + NomeDaFolha(wTipo, x.Terceiro) +
                          " de " + MesAnoDe(x.Ref) +
                          " não foi informado em evento de remuneração (S-1200, S-2299 ou S-2399) e ficou fora do " +
                          wInc.FEventoDescReduz + ".";
        wInc.FAcao = "Gere o evento de remuneração da folha (S-1200, ou o S-2299/S-2399 do desligamento) e gere o " +
                     wInc.FEventoDescReduz + " novamente.";
        wInc.FDataInc = Date();
        wInc.FInicial = FDadosEmpresa->BDEXPINIESOCIAL;
        const bool wNovo = FNaoReportadosMostrados.insert(wInc.FChave).second;
        TKRH_ESOCIAL_INCONFORMIDADESMGR::AddInconsistencia(Owner(), &wInc, IndexFieldKeysInc(),
                                                           wNovo ? GetMostrarInc() : nullptr, false, nullptr);
    }
}

void TevtPgtosDorva::LerPensoes(int prEmp, int prCol, const TFolhaPgto& prFolha, const std::string& prIdDemonstrativo,
                                const std::string& prReceita, const std::map<int, Currency>& prItensPensao,
                                int prTipoRendimento) {
    TDadosReceita& r = FDeducoes->GetObjReceita(prReceita);
    TSQLMGRPool q;
    for (const auto& [wVerba, wTotal] : prItensPensao) {
        // The calculation's own split of the item among the beneficiaries, when it has one.
        bool wDividido = false;
        if (*prFolha.Pensao) {
            q->CommandTextParams(
                std::string("select B.BDCPFBENEF, B.BDNOMBENEF, B.BDDATANASCBENEF, P.BDVALPEND from ") +
                    prFolha.Tabela + " H join " + prFolha.Pensao +
                    " join KRH_EMP_TCOLCON_BENEF B on B.BDCODEMP = P.BDCODEMP and B.BDCODCOL = P.BDCODCOL and "
                    "B.BDCODBENEF = P." +
                    prFolha.Benef +
                    " where H.BDCODEMP = ? and H.BDCODCOL = ? and H.BDIDDEMONSTRATIVO = ? and P.BDCODVER = ? order by "
                    "P." +
                    prFolha.Benef,
                {Variant(prEmp), Variant(prCol), Variant(prIdDemonstrativo), Variant(wVerba)}, eaNone);
            for (q->First(); !q->Eof(); q->Next()) {
                wDividido = true;
                const TDateTime wNasc = q->FN("BDDATANASCBENEF").IsNull() ? 0 : q->FN("BDDATANASCBENEF").AsDateTime();
                FDeducoes->AddCadastro(q->FN("BDCPFBENEF").AsString(), wNasc, q->FN("BDNOMBENEF").AsString(), -1, "",
                                       "", "", "");
                r.AddValorPensao(q->FN("BDCPFBENEF").AsString(), prTipoRendimento, q->FN("BDVALPEND").AsCurrency());
            }
        }
        if (wDividido) continue;
        // First month: the item shared by the beneficiaries' percentages (those whose alimony
        // ended before the month are left out).
        q->CommandTextParams(
            "select B.BDCPFBENEF, B.BDNOMBENEF, B.BDDATANASCBENEF, coalesce(P.BDPERCDEPP, 0) BDPERCDEPP from "
            "KRH_EMP_TCOLCON_BENEF B join KRH_EMP_TDEP_PENSAO P on P.BDCODEMP = B.BDCODEMP and P.BDCODCOL = "
            "B.BDCODCOL and P.BDCODDPN = B.BDCODBENEF where B.BDCODEMP = ? and B.BDCODCOL = ? and "
            "(coalesce(P.BDFIMBENEF, 0) = 0 or P.BDFIMBENEF >= ?) order by B.BDCODBENEF",
            {Variant(prEmp), Variant(prCol), Variant(GetRefEvento())}, eaNone);
        const std::vector<TBeneficiarioPensao> wBenef = Beneficiarios(*q);
        RepartePensao(wBenef, wTotal, prReceita, prTipoRendimento);
    }
}

std::vector<TevtPgtosDorva::TBeneficiarioPensao> TevtPgtosDorva::Beneficiarios(TSQLMGR& q) {
    std::vector<TBeneficiarioPensao> w;
    for (q.First(); !q.Eof(); q.Next())
        w.push_back({q.FN("BDCPFBENEF").AsString(), q.FN("BDNOMBENEF").AsString(),
                     q.FN("BDDATANASCBENEF").IsNull() ? 0 : q.FN("BDDATANASCBENEF").AsDateTime(),
                     q.FN("BDPERCDEPP").AsCurrency()});
    return w;
}

void TevtPgtosDorva::RepartePensao(const std::vector<TBeneficiarioPensao>& prBenef, Currency prTotal,
                                   const std::string& prReceita, int prTipoRendimento) {
    std::vector<Currency> wPerc;
    for (const TBeneficiarioPensao& b : prBenef) wPerc.push_back(b.Percentual);
    const std::vector<Currency> wPartes = RepartirPensao(prTotal, wPerc);
    for (size_t i = 0; i < wPartes.size(); ++i) {
        if (wPartes[i] <= Currency()) continue;
        FDeducoes->AddCadastro(prBenef[i].CPF, prBenef[i].Nascimento, prBenef[i].Nome, -1, "", "", "", "");
        FDeducoes->GetObjReceita(prReceita).AddValorPensao(prBenef[i].CPF, prTipoRendimento, wPartes[i]);
    }
}

void TevtPgtosDorva::AplicaPrevidenciaComplementar(int prEmp, int prCol, int prRef, const std::string& prReceita,
                                                   bool prMensal, bool prDecimoTerceiro) {
    if (!ContratoTemLinhas(2, prEmp, prCol, prRef) || !CarregaDAOLancPrevCompl(prEmp, prCol, prRef)) return;
    CarregaListaValoresPrevComp(prEmp, prCol, prRef);
    const TListaValoresPrevCompl* wLista = ListaValoresPrevComp();
    if (!wLista) return;
    // The monthly revenue codes (and 056107) take the values under their own code; the other
    // codes of the 0561 family take them under 056111 (monthly) and 056112 (13th salary).
    const bool wProprio = prReceita.rfind("0561", 0) != 0 || prReceita == "056107";
    for (int i = 0; i < wLista->Count(); ++i) {
        const TValoresPrevCompl* v = wLista->Get(i);
        const bool wFAPI = v->FNatPrev != 0;
        const Currency wMensal = wFAPI ? v->FValorMensalFAPI : v->FValorMensal;
        const Currency w13 = wFAPI ? v->FValor13FAPI : v->FValor13;
        const int wTipo = v->FNatPrev + 1;
        if (prMensal && !wMensal.IsZero() && !FDeducoes->MarcaPrevidenciaCol(prEmp, prCol, prRef, wFAPI ? 3 : 1))
            FDeducoes->GetObjReceita(wProprio ? prReceita : "056111").GetObjPrevidencia(v->FCNPJ, wTipo).Valor +=
                wMensal;
        if (prDecimoTerceiro && !w13.IsZero() && !FDeducoes->MarcaPrevidenciaCol(prEmp, prCol, prRef, wFAPI ? 4 : 2))
            FDeducoes->GetObjReceita(wProprio ? prReceita : "056112").GetObjPrevidencia(v->FCNPJ, wTipo).Valor13 += w13;
    }
}

void TevtPgtosDorva::CarregaDependentes(int prEmp, int prCol) {
    const int wRef = GetRefEvento();
    if (!FDependentesCarregados.insert(std::to_string(prEmp) + "." + std::to_string(prCol)).second) return;
    for (const auto& [wCpf, d] : DependentesDoContrato(prEmp, prCol))
        if (DependenteDedutivel(d, wRef)) FDeducoes->AddCPFDependente(wCpf);
}

void TevtPgtosDorva::CarregaDependentesTerceiro(int prCodTer, bool prCadastro) {
    if (!FDependentesCarregados.insert("TER." + std::to_string(prCodTer)).second) return;
    const int wRef = GetRefEvento();
    TSQLMGRPool q;
    q->CommandTextParams(
        "select R.BDCPFDPNTERC, R.BDDATANASCDPNTERC, R.BDNOMEDPNTERC, R.BDPARENESCODPNTERC, R.BDDESCRDEPTERC, "
        "R.BDINVALIDODPNTERC, R.BDDATABAUXADPNTERC, D.BDDATAENTREDPNTERC, D.BDREFIRDPNTERC from KRH_BASE_TTERC_TDEP D "
        "join KRH_BASE_TTERC_TDEP_REF R on R.BDCODTER = D.BDCODTER and R.BDCODDPNTERC = D.BDCODDPNTERC and "
        "R.BDREFDPN = " +
            RefEmVigorSQL("KRH_BASE_TTERC_TDEP_REF", "X", "BDREFDPN",
                          "X.BDCODTER = D.BDCODTER and X.BDCODDPNTERC = D.BDCODDPNTERC", "?") +
            " where D.BDCODTER = ? order by D.BDCODDPNTERC",
        {Variant(wRef), Variant(prCodTer)}, eaNone);
    for (q->First(); !q->Eof(); q->Next()) {
        // The same age and kinship rule as a contract's dependant; a third party's dependant
        // counts unless it left the dependency.
        TDependenteIR d;
        d.DepIR = true;
        d.Parentesco = q->FN("BDPARENESCODPNTERC").IsNull() ? 0 : q->FN("BDPARENESCODPNTERC").AsInteger();
        d.Nascimento = q->FN("BDDATANASCDPNTERC").IsNull() ? 0 : q->FN("BDDATANASCDPNTERC").AsDateTime();
        d.Entrada = q->FN("BDDATAENTREDPNTERC").IsNull() ? 0 : q->FN("BDDATAENTREDPNTERC").AsDateTime();
        d.Baixa = q->FN("BDDATABAUXADPNTERC").IsNull() ? 0 : q->FN("BDDATABAUXADPNTERC").AsDateTime();
        d.RefIR = q->FN("BDREFIRDPNTERC").IsNull() ? 0 : q->FN("BDREFIRDPNTERC").AsInteger();
        d.Invalido = UpperCase(q->FN("BDINVALIDODPNTERC").AsString()) == "TRUE";
        if (d.Baixa > 0 && RefDe(d.Baixa) <= wRef) continue;
        const bool wDeduz = DependenteDedutivel(d, wRef);
        const std::string wCpf = q->FN("BDCPFDPNTERC").AsString();
        if (prCadastro)
            FDeducoes->AddCadastro(wCpf, d.Nascimento, q->FN("BDNOMEDPNTERC").AsString(), d.Parentesco,
                                   q->FN("BDDESCRDEPTERC").AsString(), d.Invalido ? "TRUE" : "FALSE", wDeduz ? "S" : "",
                                   GetTpDepEsocial(d.Parentesco));
        else if (wDeduz)
            FDeducoes->AddCPFDependente(wCpf);
    }
}

void TevtPgtosDorva::CarregaPlanoSaude(int prEmp, int prCol, int prRef) {
    const std::string wChave = std::to_string(prEmp) + "." + std::to_string(prCol) + "." + std::to_string(prRef);
    if (!FPlanosCarregados.insert(wChave).second || !ContratoTemLinhas(0, prEmp, prCol, prRef)) return;
    TSQLMGRPool q;
    // The holder's fees (dependant 0) and each dependant's of the month of the monthly
    // payroll paid, per operator.
    q->CommandTextParams(
        "select OP.BDCNPJ, OP.BDREGISTROANS, 0 BDCODDPN, '' BDCPF, C.BDVALORMENSALIDADE from KRHM_EMP_COPAR_COL C "
        "join KRH_BASE_TCONVSAUDE OP on OP.BDCODCONVENIO = C.BDCODOPERADORA where C.BDCODEMP = ? and C.BDCODCOL = "
        "? and C.BDREF = ? and coalesce(C.BDVALORMENSALIDADE, 0) > 0 "
        "union all select OP.BDCNPJ, OP.BDREGISTROANS, C.BDCODDPN, D.BDCPFDPN, C.BDVALORMENSALIDADE from "
        "KRHM_EMP_COPAR_DEP C join KRH_BASE_TCONVSAUDE OP on OP.BDCODCONVENIO = C.BDCODOPERADORA join "
        "KRH_EMP_TDEP D on D.BDCODEMP = C.BDCODEMP and D.BDCODCOL = C.BDCODCOL and D.BDCODDPN = C.BDCODDPN where "
        "C.BDCODEMP = ? and C.BDCODCOL = ? and C.BDREF = ? and coalesce(C.BDVALORMENSALIDADE, 0) > 0 "
        "order by 1, 2, 3",
        {Variant(prEmp), Variant(prCol), Variant(prRef), Variant(prEmp), Variant(prCol), Variant(prRef)}, eaNone);
    for (q->First(); !q->Eof(); q->Next())
        AddPlanoSaude(q->FN("BDCNPJ").AsString(),
                      q->FN("BDREGISTROANS").IsNull() ? "" : q->FN("BDREGISTROANS").AsString(),
                      q->FN("BDCODDPN").AsInteger() == 0 ? "" : q->FN("BDCPF").AsString(),
                      q->FN("BDVALORMENSALIDADE").AsCurrency());
}

void TevtPgtosDorva::AddPlanoSaude(const std::string& prCnpj, const std::string& prRegANS, const std::string& prCpfDep,
                                   Currency prValor) {
    const std::string wCnpj = fSohNumeros(prCnpj);
    auto it = std::find_if(FPlanoSaude.begin(), FPlanoSaude.end(),
                           [&](const TPlanoSaudeOperadora& c) { return c.CNPJ == wCnpj; });
    if (it == FPlanoSaude.end()) {
        TPlanoSaudeOperadora c;
        c.CNPJ = wCnpj;
        c.RegANS = Trim(prRegANS);
        while (!c.RegANS.empty() && c.RegANS.size() < 6) c.RegANS = "0" + c.RegANS;
        FPlanoSaude.push_back(c);
        it = FPlanoSaude.end() - 1;
    }
    if (prCpfDep.empty()) {
        it->Valor += prValor;
        return;
    }
    const std::string wCpf = fSohNumeros(prCpfDep);
    auto d =
        std::find_if(it->Dependentes.begin(), it->Dependentes.end(), [&](const auto& x) { return x.first == wCpf; });
    if (d == it->Dependentes.end())
        it->Dependentes.emplace_back(wCpf, prValor);
    else
        d->second += prValor;
}

namespace {

// Event rows this system did not generate: taken over from another system or from the portal.
const char* const cMotivoConcorrentes = "Importação concorrentes KMAR";
const char* const cMotivoPortal = "Importado do Portal do eSocial";

int MesAnterior(int prRef) {
    return prRef % 100 == 1 ? (prRef / 100 - 1) * 100 + 12 : prRef - 1;
}

}  // namespace

void TevtPgtosDorva::SincronizaPagamentos() {
    FTevePgtoSincroniza = false;
    FIgnoraMesmaRef = false;
    const bool wTerceiro = FCodigoColaborador <= 0;
    // Without any taken-over payment in the group there is nothing to synchronise.
    if (FCPFBenef.empty() || (wTerceiro && FCodigoTerceiro <= 0) || !GrupoTemPagamentosAssumidos()) return;
    const int wRef = GetRefEvento(), wRefAnt = MesAnterior(wRef);
    const int wPagEmp = PagamentoDaEmpresa(FCodigoEmpresa, wRefAnt);
    // The CPF as the other system stored it: digits or mask (a third party's from its own
    // document, not from an earlier beneficiary's).
    const std::string wFiltro = " and (X.BDCPF = ? or X.BDCPF = ?)";
    const std::vector<Variant> wCpf = {Variant(FCPFBenef),
                                       Variant(TCNPJ_CPF_CEI_CAEPF_QDR::GetMascara_CCNPJ_CCPF_CCEI_CAEPF(FCPFBenef))};
    auto wComCpf = [&](std::vector<Variant> prDepois) {
        std::vector<Variant> w = {Variant(FCodigoEmpresa)};
        w.insert(w.end(), wCpf.begin(), wCpf.end());
        w.insert(w.end(), prDepois.begin(), prDepois.end());
        return w;
    };
    TSQLMGRPool q;
    if (wPagEmp == 1) {
        q->CommandTextParams(
            "select first 1 X.BDCODIGO from TFOLHAPGTOESOCIAL X where X.BDCODEMP = ?" + wFiltro +
                " and X.BDREF <= ? and X.BDREF >= ? and (coalesce(X.BDANUAL, false) = false or X.BDREF = ?) and "
                "(X.BDDATAPGTO is null or AAAAMM(X.BDDATAPGTO) = ?)",
            wComCpf({Variant(wRef), Variant(wRefAnt), Variant(wRef), Variant(wRef)}), eaNone);
        FTevePgtoSincroniza = !q->IsEmpty();
        return;
    }
    if (wPagEmp != 0) return;
    // The previous month's S-1200 generated here paid through this system: nothing taken over.
    // A third party's events carry its code as worker and as third party.
    const int wCodigo = wTerceiro ? FCodigoTerceiro : FCodigoColaborador;
    const ArquivoEventos::TPessoaEvento wPessoa =
        wTerceiro ? ArquivoEventos::TPessoaEvento{0, wCodigo} : ArquivoEventos::TPessoaEvento{wCodigo, 0};
    auto wEventoProprio = [&](TTipoArquivoeSocial prTipo, int prRefArq) {
        return ArquivoEventos::IntegradoNoMes(FCodigoEmpresa, wPessoa, prTipo, prRefArq,
                                              {cMotivoConcorrentes, cMotivoPortal});
    };
    if (wEventoProprio(taesS1200Remun, wRefAnt)) return;
    FIgnoraMesmaRef = wEventoProprio(taesS2299Deslig, wRef);
    // A third party's taken-over payments have no annual 13th salary.
    if (wTerceiro)
        q->CommandTextParams("select first 1 X.BDCODIGO from TFOLHAPGTOESOCIAL X where X.BDCODEMP = ?" + wFiltro +
                                 " and X.BDREF <= ? and (X.BDDATAPGTO is null or AAAAMM(X.BDDATAPGTO) = ?)",
                             wComCpf({Variant(wRef), Variant(wRef)}), eaNone);
    else
        q->CommandTextParams("select first 1 X.BDCODIGO from TFOLHAPGTOESOCIAL X where X.BDCODEMP = ?" + wFiltro +
                                 " and X.BDREF <= ? and (coalesce(X.BDANUAL, false) = false or X.BDREF = ?) and "
                                 "(X.BDDATAPGTO is null or AAAAMM(X.BDDATAPGTO) = ?)",
                             wComCpf({Variant(wRef), Variant(wRef), Variant(wRef)}), eaNone);
    FTevePgtoSincroniza = !q->IsEmpty();
}

bool TevtPgtosDorva::IncluiDemonstrativosImportados() {
    const bool wTerceiro = FCodigoColaborador <= 0;
    if (FCPFBenef.empty() || (wTerceiro && FCodigoTerceiro <= 0)) return false;
    const auto [wIni, wFim] = DiasDoMes(GetDataEvento());
    const int wRef = GetRefEvento(), wRefAnt = MesAnterior(wRef);
    const std::string wMascara = TCNPJ_CPF_CEI_CAEPF_QDR::GetMascara_CCNPJ_CCPF_CCEI_CAEPF(FCPFBenef);
    // A contract's: of the month and the one before, a missing date derived; a third party's:
    // paid in the month.
    std::string wSQL =
        "select X.BDCODEMP, X.BDCODIGO, X.BDREF, X.BDDATAPGTO, coalesce(X.BDTIPOPAGAMENTO, 1) BDTPPAGTO, "
        "X.BDVALORLIQUIDO, X.BDDEMDEV, coalesce(X.BDANUAL, false) BDANUAL, coalesce(X.BDINDRRA, false) BDINDRRA from "
        "TFOLHAPGTOESOCIAL X where X.BDCODEMP in (" +
        FEmpresas + ") and (X.BDCPF = ? or X.BDCPF = ?)";
    std::vector<Variant> p = {Variant(FCPFBenef), Variant(wMascara)};
    if (wTerceiro) {
        wSQL += " and X.BDDATAPGTO between ? and ?";
    } else {
        wSQL += " and X.BDREF between ? and ? and (X.BDDATAPGTO is null or X.BDDATAPGTO between ? and ?)";
        p.insert(p.end(), {Variant(wRefAnt), Variant(wRef)});
    }
    p.insert(p.end(), {Variant::FromDate(wIni), Variant::FromDate(wFim)});
    if (FIgnoraMesmaRef) {
        wSQL += " and X.BDREF <> ?";
        p.push_back(Variant(wRef));
    }
    TSQLMGRPool q;
    q->CommandTextParams(wSQL + " order by X.BDCODEMP, X.BDCODIGO", p, eaNone);
    std::vector<TPagamentoAssumido> wPagos;
    for (q->First(); !q->Eof(); q->Next()) {
        const std::string wId = q->FN("BDDEMDEV").AsString();
        if (wId.empty()) continue;
        const int wTp = q->FN("BDTPPAGTO").AsInteger();
        const int wRefRow =
            q->FN("BDREF").IsNull() ? RefDe(q->FN("BDDATAPGTO").AsDateTime()) : q->FN("BDREF").AsInteger();
        TDateTime wData = q->FN("BDDATAPGTO").IsNull() ? 0 : q->FN("BDDATAPGTO").AsDateTime();
        if (wData <= 0) {
            wData = DataPagamentoDerivada(wTp, PagamentoDaEmpresa(q->FN("BDCODEMP").AsInteger(), wRefRow),
                                          q->FN("BDANUAL").AsBoolean(), wRefRow, FDataRescisao);
            if (wData <= 0) continue;
        }
        wPagos.push_back({q->FN("BDCODEMP").AsInteger(), q->FN("BDCODIGO").AsInteger(), wRefRow});
        TPagamento& pg = Pagamento(wData, wTp, FResidExt);
        if (pg.Detalhe(wId)) continue;
        Currency wLiq = q->FN("BDVALORLIQUIDO").IsNull() ? Currency() : q->FN("BDVALORLIQUIDO").AsCurrency();
        if (wLiq < Currency()) wLiq = Currency();
        pg.Detalhes.push_back({"FN", std::to_string(wRefRow), wId, wLiq});
        const std::string wReceita = GetCodigoReceita("FN", "", FCategoria, q->FN("BDINDRRA").AsBoolean(), FResidExt,
                                                      FDadosEmpresa->BDCODCLATRI, FDataRescisao, FCodPais);
        if (!wReceita.empty()) FDeducoes->GetObjReceita(wReceita).AddExistValReceita("", 1);
    }
    if (wPagos.empty()) return false;
    // The dependants that came with them, besides the person's own.
    if (wTerceiro)
        CarregaDependentesTerceiro(FCodigoTerceiro, ValidaCategoriaInfoDep(std::to_string(FCategoria)));
    else
        CarregaDependentes(FCodigoEmpresa, FCodigoColaborador);
    q->CommandTextParams(
        "select BDCPFDEPEN, BDNOME, BDDTANASCIMENTO, BDTIPODEP, BDDEPIRRF, BDDESCRDEP from KRH_EMP_TCADDEPENDENTE "
        "where BDEMPRESA in (" +
            FEmpresas + ") and (BDCPFCOL = ? or BDCPFCOL = ?) order by BDEMPRESA, BDCPFDEPEN",
        {Variant(FCPFBenef), Variant(wMascara)}, eaNone);
    for (q->First(); !q->Eof(); q->Next()) {
        std::string wTipo = q->FN("BDTIPODEP").IsNull() ? "" : q->FN("BDTIPODEP").AsString();
        if (wTipo.size() == 1) wTipo = "0" + wTipo;
        FDeducoes->AddCadastro(q->FN("BDCPFDEPEN").AsString(),
                               q->FN("BDDTANASCIMENTO").IsNull() ? 0 : q->FN("BDDTANASCIMENTO").AsDateTime(),
                               q->FN("BDNOME").AsString(), -1, q->FN("BDDESCRDEP").AsString(), "FALSE",
                               q->FN("BDDEPIRRF").AsString(), wTipo);
    }
    CarregaSuplementoAssumido(wPagos);
    return true;
}

void TevtPgtosDorva::CarregaReembolsos(int prEmp, int prCol, int prRef) {
    const std::string wChave = "R" + std::to_string(prEmp) + "." + std::to_string(prCol) + "." + std::to_string(prRef);
    if (!FPlanosCarregados.insert(wChave).second || !ContratoTemLinhas(1, prEmp, prCol, prRef)) return;
    TSQLMGRPool q;
    // The holder's reimbursements (no dependant) and each dependant's, with the operator.
    q->CommandTextParams(
        "select R.BDORIGEM, OP.BDCNPJ, OP.BDREGISTROANS, '' BDCPFDPN, R.BDPRESTADOR, R.BDREEMBOLSO, R.BDREEMBOLSORRA, "
        "0 BDCODDEP, R.BDORDEM from KRH_EMP_TREEMBOLSO_PLANOSAUDE R left join KRH_BASE_TCONVSAUDE OP on "
        "OP.BDCODCONVENIO = R.BDOPERADORA where R.BDCODEMP = ? and R.BDCODCOL = ? and R.BDREF = ? "
        "union all select R.BDORIGEM, OP.BDCNPJ, OP.BDREGISTROANS, D.BDCPFDPN, R.BDPRESTADOR, R.BDREEMBOLSO, "
        "R.BDREEMBOLSORRA, R.BDCODDEP, R.BDORDEM from KRH_EMP_REEMBOLSO_PLA_SAUDE_DEP R left join KRH_BASE_TCONVSAUDE "
        "OP on OP.BDCODCONVENIO = R.BDOPERADORA left join KRH_EMP_TDEP D on D.BDCODEMP = R.BDCODEMP and D.BDCODCOL "
        "= R.BDCODCOL and D.BDCODDPN = R.BDCODDEP where R.BDCODEMP = ? and R.BDCODCOL = ? and R.BDREF = ? "
        "order by 8, 1, 2, 9, 5",
        {Variant(prEmp), Variant(prCol), Variant(prRef), Variant(prEmp), Variant(prCol), Variant(prRef)}, eaNone);
    for (q->First(); !q->Eof(); q->Next()) {
        const int wOrigem = q->FN("BDORIGEM").AsInteger();
        const std::string wCnpj = Trim(q->FN("BDCNPJ").AsString());
        const std::string wAns = q->FN("BDREGISTROANS").IsNull() ? "" : q->FN("BDREGISTROANS").AsString();
        auto it = std::find_if(FReembolsos.begin(), FReembolsos.end(), [&](const TOperadoraReembolso& o) {
            return o.Origem == wOrigem && fSohNumeros(o.CNPJ) == fSohNumeros(wCnpj) && o.RegANS == wAns;
        });
        if (it == FReembolsos.end()) {
            TOperadoraReembolso o;
            o.Origem = wOrigem;
            o.CNPJ = wCnpj;
            o.RegANS = wAns;
            FReembolsos.push_back(o);
            it = FReembolsos.end() - 1;
        }
        const Currency wReemb = q->FN("BDREEMBOLSO").IsNull() ? Currency() : q->FN("BDREEMBOLSO").AsCurrency();
        const Currency wAnt = q->FN("BDREEMBOLSORRA").IsNull() ? Currency() : q->FN("BDREEMBOLSORRA").AsCurrency();
        it->AddValor(q->FN("BDCODDEP").AsInteger() == 0 ? "" : q->FN("BDCPFDPN").AsString(),
                     q->FN("BDPRESTADOR").AsString(), wReemb, wAnt);
    }
}
