// Generator of the labour-court process event (S-2500).
#include "uevtProcTrabDorva.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "ModuloEnlace/uZipBlob.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "QDRPackagesComponents/uString_QDR.h"
#include "QDReSocialPackagesComponents/uFabricaDocumentoeSocial.h"
#include "uArquivoEventos.h"
#include "uFragmentosSQL.h"
#include "uKRH_ESOCIAL_TARQUIVODBMGR.h"
#include "uStatusEventoeSocial.h"
#include "uevtPadraoQDR_Cabecalho.h"

namespace {

// The categories whose monthly bases carry the harmful-agent exposure (sorted).
constexpr int cCategoriasAgNocivo[] = {101, 102, 103, 104, 105, 106, 107, 108, 111, 201, 202, 301, 302, 303,
                                       304, 305, 306, 307, 308, 309, 310, 311, 312, 313, 314, 731, 734, 738};

// std::binary_search needs ascending order, so a new category must go in at its sorted place; one
// appended at the end could make lookups miss it or its neighbours.
bool CategoriaComAgNocivo(int prCategoria) {
    return std::binary_search(std::begin(cCategoriasAgNocivo), std::end(cCategoriasAgNocivo), prCategoria);
}

int GrauExposicao(int prOcorrencia) {
    switch (prOcorrencia) {
        case 1:
        case 6:
            return 2;
        case 3:
        case 7:
            return 3;
        case 4:
        case 8:
            return 4;
        default:
            return 1;
    }
}

// Pads on the left up to the width and leaves longer text uncut: "4110" at width 6 with '0' gives
// "004110", and a seven-digit text comes back as it is. The size test also keeps the unsigned
// subtraction from wrapping round.
std::string Esquerda(const std::string& prTexto, size_t prLargura, char prCom) {
    return prTexto.size() >= prLargura ? prTexto : std::string(prLargura - prTexto.size(), prCom) + prTexto;
}

// Two decimals for percentages, so 30 becomes "30.00" and 12.5 becomes "12.50". The size passed to
// snprintf bounds the write to the buffer.
std::string Decimal2(double prValor) {
    char w[64];
    std::snprintf(w, sizeof w, "%.2f", prValor);
    return w;
}

// The remark as S-1.3 carries it: no line breaks, no separator controls.
std::string TextoLimpo13(const std::string& prTexto) {
    // The CR LF pair goes first so that it turns into one space. Dropping the lone CRs before it
    // would split the pair and leave an LF that none of the later steps touches.
    std::string w = StrTran(prTexto, "\r\n", " ");
    w = StrTran(w, "\r", "");
    w = StrTran(w, "\x1D", "");
    w = StrTran(w, "\x1F", "");
    return StrTran(w, "\x1E", "- ");
}

// Splits at LF and drops CR, so both line-end styles give the same result. The last piece is
// pushed even when empty: "a\r\nb" gives two lines, "a\n" gives "a" and an empty one, and an empty
// text gives one empty line. Callers therefore have to skip blanks themselves.
std::vector<std::string> Linhas(const std::string& prTexto) {
    std::vector<std::string> w;
    std::string wLinha;
    for (const char c : prTexto) {
        if (c == '\n') {
            w.push_back(wLinha);
            wLinha.clear();
        } else if (c != '\r') {
            wLinha += c;
        }
    }
    w.push_back(wLinha);
    return w;
}

}  // namespace

TevtProcTrabDorva::TevtProcTrabDorva(TComponent* AOwner) : TevtPadraoQDR(AOwner) {
    FTipoArquivoeSocial = taesS2500ProcTrab;
    // Publishes the claim key by name, so code that knows just the base class can set it. Both
    // lambdas work on FChave directly, as SetChaveProcRT does; the key 0 means that no single
    // claim is chosen.
    PublishProperty(
        "ChaveProcRT", [this] { return Variant(FChave); }, [this](const Variant& v) { FChave = v.AsInteger(); });
    Clear();
}

TevtPadraoQDR* TevtProcTrabDorva::Criar(TComponent* prOwner) {
    return new TevtProcTrabDorva(prOwner);
}

// With a key set this is one plain base run. With key 0 it lends FChave to each claim in turn and
// puts 0 back at the end, so the object can be run again for the whole company.
void TevtProcTrabDorva::Execute() {
    if (FChave != 0) {
        TevtPadraoQDR::Execute();
        return;
    }
    // The keys are collected first and the query object goes out of scope before the first run, so
    // no cursor of this method stays open while the base class does its own database work.
    std::vector<int> wChaves;
    {
        TSQLMGRPool q;
        q->CommandTextParams("select BDCODRT from KRH_EMP_TRECLAMATORIA where BDCODEMP = ? order by BDCODRT",
                             {Variant(FCodigoEmpresa)}, eaNone);
        for (q->First(); !q->Eof(); q->Next()) wChaves.push_back(q->GetInstanceFactory()->Fields(0).AsInteger());
    }
    for (const int wChave : wChaves) {
        FChave = wChave;
        try {
            TevtPadraoQDR::Execute();
        } catch (...) {
            // Without this reset a failed run would leave its key behind, and the next Execute
            // would treat it as a request for that claim alone. The exception still goes up, so
            // the claims after the failing one are not run.
            FChave = 0;
            throw;
        }
    }
    FChave = 0;
}

TVersaoLayout TevtProcTrabDorva::VersaoLayoutGerar() {
    return TVersaoLayout::tvl_eSocial_1_2;
}

std::string TevtProcTrabDorva::GetDescricaoEvento() {
    return "S-2500 - Processo Trabalhista";
}

bool TevtProcTrabDorva::ValidaCampos(int) {
    // The process event declares no audit rule.
    if (FDelete) return false;
    // Empties the list so that messages from an earlier claim of the same Execute loop do not stay
    // attached to this one. A delete run returns before this point and leaves the list as it is.
    ClearStringList(Inconsistencias());
    return false;
}

void TevtProcTrabDorva::PreencheEvento(TKRH_ESOCIAL_TARQUIVOMGR* prEvento) {
    // The base fills the row first and the description is then replaced by the worker's name. The
    // name comes from FProcesso, so SetSQLEmpregador must have loaded the claim before.
    TevtPadraoQDR::PreencheEvento(prEvento);
    prEvento->SetDESCRICAO(FProcesso.Nome);
}

// ---- the claim ----

void TevtProcTrabDorva::CarregaProcesso() {
    // Starts from an empty claim because the object is reused for one claim after another;
    // contracts or dates of the previous one would otherwise leak into this event. If the query
    // finds nothing, Existe stays false and PodeExportar refuses the export. The left join lets a
    // claim load even when it has no row in the base table.
    FProcesso = TProcesso();
    TSQLMGRPool q;
    q->CommandTextParams(
        "select R.BDCODCOL, R.BDNOMCOL, R.BDCPFCOL, R.BDDATANASCCOL, R.BDRESPDIRETO, R.BDCNPJRESPDIRETO, "
        "R.BDMATRESPDIRETO, R.BDTIPOPROCRT, R.BDOBSERVACOES, R.BDDATACONCILIACAO, R.BDAMBITO, R.BDCNPJNINTER, "
        "R.BDDATASENTENCA, R.BDSIGLAUF, R.BDCODIBGE, R.BDCODVARA, B.BDNUMEROPROCESSO from KRH_EMP_TRECLAMATORIA R "
        "left join KRH_BASE_TRECLAMATORIA B on B.BDCODRT = R.BDCODRT where R.BDCODEMP = ? and R.BDCODRT = ?",
        {Variant(FCodigoEmpresa), Variant(FChave)}, eaNone);
    if (q->IsEmpty()) return;
    TProcesso& p = FProcesso;
    p.Existe = true;
    p.CodCol = q->FN("BDCODCOL").AsInteger();
    p.Nome = q->FN("BDNOMCOL").AsString();
    p.Cpf = q->FN("BDCPFCOL").AsString();
    p.Nascimento = q->FN("BDDATANASCCOL").AsDateTime();
    p.RespDireto = q->FN("BDRESPDIRETO").AsInteger() == 1;
    p.CnpjResp = q->FN("BDCNPJRESPDIRETO").AsString();
    p.MatResp = q->FN("BDMATRESPDIRETO").AsString();
    p.Tipo = q->FN("BDTIPOPROCRT").AsInteger();
    p.Observacoes = q->FN("BDOBSERVACOES").AsString();
    p.Conciliacao = q->FN("BDDATACONCILIACAO").AsDateTime();
    p.Ambito = q->FN("BDAMBITO").AsInteger();
    p.CnpjCCP = q->FN("BDCNPJNINTER").AsString();
    p.Sentenca = q->FN("BDDATASENTENCA").AsDateTime();
    p.UF = q->FN("BDSIGLAUF").AsString();
    p.CodIBGE = q->FN("BDCODIBGE").AsInteger();
    p.CodVara = q->FN("BDCODVARA").AsInteger();
    p.Numero = q->FN("BDNUMEROPROCESSO").AsString();
    // Runs last and just for a claim that was found, since it appends to the contract list of the
    // fresh FProcesso.
    CarregaContratos();
}

// Loads the contracts first and then one child table after another, hanging each child row on its
// contract by BDCODVINC. Child rows whose contract is not in the list are dropped. The order by
// BDCODVINC matters beyond this method: the first contract supplies the admission date used in
// SetSQLEmpregador and in the ideResp group.
void TevtProcTrabDorva::CarregaContratos() {
    const std::vector<Variant> wChave{Variant(FCodigoEmpresa), Variant(FChave)};
    const std::string wOnde = " where BDCODEMP = ? and BDCODRT = ?";
    std::vector<TContrato>& wLista = FProcesso.Contratos;
    TSQLMGRPool q;
    q->CommandTextParams("select * from KRH_EMP_TRECLAMATORIA_VINC" + wOnde + " order by BDCODVINC", wChave, eaNone);
    for (q->First(); !q->Eof(); q->Next()) {
        TContrato c;
        c.CodVinc = q->FN("BDCODVINC").AsInteger();
        c.TpContr = q->FN("BDCODCONTRATO").AsInteger();
        c.InfoeSocial = q->FN("BDINFOESOCIAL").AsInteger();
        // Keeps a null apart from a stored 0, because "not informed" and "no" are different
        // answers when indReint is written.
        c.IndReint = q->FN("BDINDREINT").IsNull() ? -1 : q->FN("BDINDREINT").AsInteger();
        c.CatDif = q->FN("BDCATDIFERENTE").AsInteger();
        c.NatDif = q->FN("BDNATATIDIFERENTE").AsInteger();
        c.MotDif = q->FN("BDMOTRESCDIFERENTE").AsInteger();
        c.Matricula = q->FN("BDMATRICULA").AsString();
        c.Categoria = q->FN("BDCATEGORIAESOCIAL").AsInteger();
        c.CBO = q->FN("BDCODCBO").AsInteger();
        c.NatAtiv = q->FN("BDNATATIV").AsInteger();
        c.RegTrab = q->FN("BDREGTRAB").AsInteger();
        c.RegPrev = q->FN("BDREGPREV").AsInteger();
        c.Admissao = q->FN("BDDATAADMCOL").AsDateTime();
        c.TmpParc = q->FN("BDTIPOCONTRPARC").AsInteger();
        c.Duracao = q->FN("BDDURACAOCONTRATO").AsInteger();
        c.Termino = q->FN("BDDATATERMINO").AsDateTime();
        // Two columns with nearly the same name feed different fields: BDOSERVACAO goes to ObjDet,
        // the objDet text of the contract duration, and BDOBSERVACOES on the next line goes to the
        // remarks.
        c.ObjDet = q->FN("BDOSERVACAO").AsString();
        c.Observacoes = q->FN("BDOBSERVACOES").AsString();
        c.Inscricao = q->FN("BDINSCRICAO").AsString();
        c.IniProc = q->FN("BDINIPROC").AsInteger();
        c.FimProc = q->FN("BDFIMPROC").AsInteger();
        c.Reperc = q->FN("BDCODREPERCPROC").AsInteger();
        c.DecisaoSD = q->FN("BDDECISAOSD").AsInteger();
        c.DecisaoAbono = q->FN("BDDECISAOABONO").AsInteger();
        wLista.push_back(std::move(c));
    }
    // Returns a pointer into the vector, or null for an unknown contract. The pointers hold
    // because no contract is added to the list after this point; a push_back in one of the loops
    // below could move the elements and leave them dangling.
    auto wContrato = [&wLista](int prCodVinc) -> TContrato* {
        for (TContrato& c : wLista)
            if (c.CodVinc == prCodVinc) return &c;
        return nullptr;
    };
    q->CommandTextParams("select * from KRH_EMP_TRECLAMATORIA_REM" + wOnde + " order by BDCODVINC, BDSEQ", wChave,
                         eaNone);
    // The row is built by position, so the values must follow the field order of TRemuneracao:
    // date, salary, type, description.
    for (q->First(); !q->Eof(); q->Next())
        if (TContrato* c = wContrato(q->FN("BDCODVINC").AsInteger()))
            c->Remuneracoes.push_back({q->FN("BDDATAREM").AsDateTime(), q->FN("BDSALCOL").AsCurrency(),
                                       q->FN("BDTIPOREM").AsInteger(), q->FN("BDDESCSALVAR").AsString()});
    // The recognised termination first: it prevails over the contract's own.
    q->CommandTextParams("select * from KRH_EMP_TRECLAMATORIA_RESC" + wOnde + " order by BDCODVINC, BDRECONHECIDA desc",
                         wChave, eaNone);
    for (q->First(); !q->Eof(); q->Next()) {
        TContrato* c = wContrato(q->FN("BDCODVINC").AsInteger());
        // The first row of a contract wins and the later ones are skipped. With two rows whose
        // BDRECONHECIDA is 1 and 0, the descending sort brings the 1 first, it sets Existe, and
        // the 0 is ignored. Changing the sort would change which termination is reported.
        if (c == nullptr || c->Desligamento.Existe) continue;
        TDesligamento& d = c->Desligamento;
        d.Existe = true;
        d.Data = q->FN("BDDATARESCISAO").AsDateTime();
        d.AvisoPrevio = q->FN("BDDATAAVPREV").AsDateTime();
        d.Motivo = q->FN("BDCODMOTESRESC").AsInteger();
        d.PensAlim = q->FN("BDINDPENALIM").AsInteger();
        d.Percentual = q->FN("BDPERFGTSRESC").AsFloat();
        d.Valor = q->FN("BDVALFGTSRESC").AsCurrency();
    }
    q->CommandTextParams("select * from KRH_EMP_TRECLAMATORIA_VICCAT" + wOnde + " order by BDCODVINC, BDSEQ", wChave,
                         eaNone);
    for (q->First(); !q->Eof(); q->Next())
        if (TContrato* c = wContrato(q->FN("BDCODVINC").AsInteger()))
            c->Mudancas.push_back({q->FN("BDCATEGORIAESOCIAL").AsInteger(), q->FN("BDNATATIV").AsInteger(),
                                   q->FN("BDDATAMUDANCA").AsDateTime()});
    q->CommandTextParams("select * from KRH_EMP_TRECLAMATORIA_ABONO" + wOnde + " order by BDCODVINC, BDANOABONO",
                         wChave, eaNone);
    for (q->First(); !q->Eof(); q->Next())
        if (TContrato* c = wContrato(q->FN("BDCODVINC").AsInteger()))
            c->Abonos.push_back(q->FN("BDANOABONO").AsInteger());
    // Each month goes to its own contract only.
    q->CommandTextParams("select * from KRH_EMP_TRECLAMATORIA_PGMES" + wOnde + " order by BDCODVINC, BDANOMES", wChave,
                         eaNone);
    // Also filled by position, and the last five values share the type Currency: swapping two of
    // them would still compile and would send one base under the tag of another.
    for (q->First(); !q->Eof(); q->Next())
        if (TContrato* c = wContrato(q->FN("BDCODVINC").AsInteger()))
            c->Meses.push_back({q->FN("BDANOMES").AsInteger(), q->FN("BDOCORRENCIA").AsInteger(),
                                q->FN("BDBINSS").AsCurrency(), q->FN("BDBINSS13").AsCurrency(),
                                q->FN("BDBFGTSNAODEC").AsCurrency(), q->FN("BDBFGTSDECSEFIP").AsCurrency(),
                                q->FN("BDBFGTSDECESOCIAL").AsCurrency()});
}

// Loads the claim that PodeExportar, MontaXML and PreencheEvento later read from FProcesso, so it
// has to run before them. The base goes first, and the worker's data is then overwritten with what
// the claim itself records; name, CPF and birth date are taken even when the claim has no worker
// code. The admission date is that of the first contract, or 0 when there is none.
void TevtProcTrabDorva::SetSQLEmpregador() {
    TevtPadraoQDR::SetSQLEmpregador();
    CarregaProcesso();
    if (FProcesso.CodCol > 0) {
        FCodigoColaborador = FProcesso.CodCol;
        FDadosColaborador->BDCODCOL = FProcesso.CodCol;
    }
    FDadosColaborador->BDNOMCOL = FProcesso.Nome;
    FDadosColaborador->BDCPFCOL = FProcesso.Cpf;
    FDadosColaborador->BDDATANASCCOL = FProcesso.Nascimento;
    FDadosColaborador->BDDATAADMCOL = FProcesso.Contratos.empty() ? 0 : FProcesso.Contratos.front().Admissao;
    FDadosColaborador->BDCHAVEPROCRT = FChave;
    FDadosColaborador->BDNUMEROPROCESSORT = FProcesso.Numero;
    // The event date stays the caller's (or the framework's default): a run never dates the
    // event by the clock, so that running it again finds the same event.
}

// Tells whether the company has a phase-in row and, if asked, hands back its labour-court start
// date. Without a row the output is not touched, so callers set it to 0 beforehand; a null pointer
// asks for the yes or no alone.
bool TevtProcTrabDorva::TemFaseamento(TDateTime* prInicioRT) {
    TSQLMGRPool q;
    q->CommandTextParams("select BDDATAINIRT from KRH_ESOCIAL_TFASEAMENTO where BDCODEMP = ?",
                         {Variant(FCodigoEmpresa)}, eaNone);
    if (q->IsEmpty()) return false;
    if (prInicioRT != nullptr) *prInicioRT = q->FN("BDDATAINIRT").AsDateTime();
    return true;
}

bool TevtProcTrabDorva::PodeExportar(bool prDeveOlharSemExpInicial) {
    if (!TevtPadraoQDR::PodeExportar(prDeveOlharSemExpInicial)) return false;
    TDateTime wInicioRT = 0;
    if (!FProcesso.Existe || !TemFaseamento(&wInicioRT)) return false;
    // The date that counts depends on the kind of claim: the conciliation date for type 2, the
    // sentence date for the others. MontaXML makes the same choice between infoCCP and
    // infoProcJud, and the two must stay in step.
    const TDateTime wData = FProcesso.Tipo == 2 ? FProcesso.Conciliacao : FProcesso.Sentenca;
    // Whole days are compared, and the start day itself counts. With a start of 1 October 2023, a
    // sentence of 30 September is refused and one of 1 October is accepted whatever its time of
    // day. A date left at 0 falls before any real start date and is refused.
    return DateOf(wData) >= DateOf(wInicioRT);
}

TDateTime TevtProcTrabDorva::GetDataEnviarEvt() {
    TDateTime wInicioRT = 0;
    // A missing phase-in row makes PodeExportar refuse the event, but here it yields a fixed date,
    // so the caller gets a usable value either way.
    if (!TemFaseamento(&wInicioRT)) return EncodeDate(2023, 10, 1);
    return wInicioRT;
}

// Looks for events of this claim that were already sent or integrated, newest first by BDCODIGO.
// It filters by claim key and not by worker, since one worker can have several claims and each has
// its own event. Rows whose BDEVENTOVINC is 0 or negative are left out; null and positive ones
// stay.
std::string TevtProcTrabDorva::GetSelectPosteriores() {
    FNaoGerarAlteracao = false;
    const std::vector<TStatusEvento> wEnviadosLista{TStatusEvento::seEnviado, TStatusEvento::seIntegrado};
    const std::string wEnviados = ListaStatusSQL(wEnviadosLista);
    TSelectEventosAnteriores s;
    s.Onde = "ARQ.BDCODEMP = " + IntSQL(FCodigoEmpresa) + " and ARQ.BDSTATUS in " + wEnviados +
             " and ARQ.BDCODTIPO = " + TipoSQL(FTipoArquivoeSocial) + " and ARQ.BDCHAVEPROCRT = " + IntSQL(FChave) +
             " and (ARQ.BDEVENTOVINC is null or ARQ.BDEVENTOVINC > 0) and " +
             ArquivoEventos::SemVinculadaSQL("ARQ", wEnviadosLista);
    s.Ordem = " order by ARQ.BDCODIGO desc";
    return SelectEventosAnteriores(s);
}

void TevtProcTrabDorva::BeforeGerarXML() {
    TevtPadraoQDR::BeforeGerarXML();
    // A new entry is compared with the key's row still waiting to be sent, so that a run with
    // nothing changed does not store the same event again.
    if (FEventoVincAtual == nullptr || FEventoVincAtual->BDCODIGO != 0 || !FEventoVincAtual->BDXML.empty()) return;
    // Reached just for a new entry (BDCODIGO 0) that has no XML to compare with yet; an entry that
    // already has a code or a document keeps it. The stored document is compressed and has to be
    // unzipped before the comparison. When no waiting row is found, BDXML stays empty.
    std::string wDocumento;
    if (ArquivoEventos::DocumentoDaChave(FCodigoEmpresa, FTipoArquivoeSocial, GetChaveArquivo(),
                                         TStatusEvento::seAEnviar, wDocumento))
        FEventoVincAtual->BDXML = UnZipBlob(wDocumento);
}

bool TevtProcTrabDorva::ExisteEventosS2190S2200S2300() {
    // A claim without worker code has no registration to look for. Answering true means that
    // PreencheContrato does not add dtAdmOrig on account of a missing admission; contract types 2
    // and 4 still get it.
    if (FCodigoColaborador < 1) return true;
    // A live registration of the worker, or its exclusion not done yet.
    const std::vector<TTipoArquivoeSocial> wCadastro{taesS2190AdmPrelim, taesS2200Admissao, taesS2300TSVInicio};
    return ArquivoEventos::ExisteVivoOuExclusao(FCodigoEmpresa, FCodigoColaborador, wCadastro, wCadastro);
}

// ---- the document ----

std::string TevtProcTrabDorva::GerarXML_eSocial_1_2() {
    return MontaXML(TVersaoLayout::tvl_eSocial_1_2);
}

std::string TevtProcTrabDorva::GerarXML_eSocial_1_3() {
    return MontaXML(TVersaoLayout::tvl_eSocial_1_3);
}

// Builds the document for both layouts from the claim held in FProcesso; besides the shared
// header, the one further lookup is the admission check. S-1.3 differs here in the identification
// of the direct employer's contract and in the cleaning of remarks, and PreencheContrato receives
// the layout for its own differences.
std::string TevtProcTrabDorva::MontaXML(TVersaoLayout prLayout) {
    const bool w13 = prLayout == TVersaoLayout::tvl_eSocial_1_3;
    const TProcesso& p = FProcesso;
    auto wDoc = NovoDocumentoeSocial("evtProcTrab", prLayout);
    TXMLNoeSocial* wEvt = wDoc->GetEvento();
    TXMLNoeSocial* wEmp = wEvt->Grupo("ideEmpregador");
    PreencheCabecalho(*this, *wEvt, *wEvt->Grupo("ideEvento"), *wEmp, true);
    if (p.RespDireto) {
        TXMLNoeSocial* r = wEmp->Grupo("ideResp");
        r->SetInteiro("tpInsc", GetTipoInscricaoEmpregador(p.CnpjResp));
        r->Set("nrInsc", TString_QDR::GetTiraTodosSinais(p.CnpjResp));
        // S-1.3 identifies the contract with the direct employer by registration number if there
        // is one, otherwise by the admission date of the first contract. With neither a number nor
        // a contract, both tags are left out.
        if (w13) {
            if (!Trim(p.MatResp).empty())
                r->Set("matRespDir", p.MatResp);
            else if (!p.Contratos.empty())
                r->Set("dtAdmRespDir", GetDataToString(p.Contratos.front().Admissao));
        }
    }
    TXMLNoeSocial* wInfo = wEvt->Grupo("infoProcesso");
    wInfo->SetInteiro("origem", p.Tipo);
    wInfo->Set("nrProcTrab", TString_QDR::GetTiraTodosSinais(p.Numero));
    // A remark of blanks alone writes no tag. The cleaning applies to S-1.3; S-1.2 carries the
    // text as stored.
    if (!Trim(p.Observacoes).empty()) wInfo->Set("obsProcTrab", w13 ? TextoLimpo13(p.Observacoes) : p.Observacoes);
    TXMLNoeSocial* wCompl = wInfo->Grupo("dadosCompl");
    if (p.Tipo == 2) {
        TXMLNoeSocial* c = wCompl->Grupo("infoCCP");
        c->Set("dtCCP", GetDataToString(p.Conciliacao));
        c->SetInteiro("tpCCP", p.Ambito);
        // The CNPJ goes along for scopes 2 and 3; for the others the tag is not written, even if
        // the claim has a CNPJ stored.
        if (p.Ambito == 2 || p.Ambito == 3) c->Set("cnpjCCP", TString_QDR::GetTiraTodosSinais(p.CnpjCCP));
    } else {
        TXMLNoeSocial* j = wCompl->Grupo("infoProcJud");
        j->Set("dtSent", GetDataToString(p.Sentenca));
        j->Set("ufVara", p.UF);
        j->SetInteiro("codMunic", p.CodIBGE);
        j->SetInteiro("idVara", p.CodVara);
    }
    TXMLNoeSocial* wTrab = wEvt->Grupo("ideTrab");
    wTrab->Set("cpfTrab", TString_QDR::GetTiraTodosSinais(p.Cpf));
    wTrab->Set("nmTrab", p.Nome);
    wTrab->Set("dtNascto", GetDataToString(p.Nascimento));
    // Asked once before the loop: the answer depends on the worker and not on the contract, so
    // asking per contract would repeat the same database lookup.
    const bool wExisteAdmissao = ExisteEventosS2190S2200S2300();
    for (const TContrato& c : p.Contratos) PreencheContrato(*wTrab->Add("infoContr"), c, wExisteAdmissao, prLayout);
    return wDoc->GetXMLComDeclaracao();
}

void TevtProcTrabDorva::PreencheContrato(TXMLNoeSocial& i, const TContrato& c, bool prExisteAdmissao,
                                         TVersaoLayout prLayout) {
    const bool w13 = prLayout == TVersaoLayout::tvl_eSocial_1_3;
    // This flag steers the whole method. With 1 the contract is marked "S" and infoCompl is left
    // out; with any other value it is marked "N" and its pay, terms and termination are written in
    // full.
    const bool wNoeSocial = c.InfoeSocial == 1;
    i.SetInteiro("tpContr", c.TpContr);
    i.Set("indContr", wNoeSocial ? "S" : "N");
    // The original admission date is written for contract types 2 and 4, and for every type when
    // no admission event of the worker was found.
    if (c.TpContr == 2 || c.TpContr == 4 || !prExisteAdmissao) i.Set("dtAdmOrig", GetDataToString(c.Admissao));
    // An empty S/N text is left out (what the removal of empty tags did).
    if (c.TpContr != 6 && wNoeSocial && !GetIntBooleanToStringSN(c.IndReint).empty())
        i.Set("indReint", GetIntBooleanToStringSN(c.IndReint));
    i.Set("indCateg", GetIntBooleanToStringSN(c.CatDif));
    i.Set("indNatAtiv", GetIntBooleanToStringSN(c.NatDif));
    i.Set("indMotDeslig", GetIntBooleanToStringSN(c.MotDif));
    i.Set("matricula", c.Matricula);
    // The category is needed when the contract is marked "N", and also when it is marked "S" but
    // has no registration number to identify it.
    if (!wNoeSocial || c.Matricula.empty()) i.SetInteiro("codCateg", c.Categoria);
    // For type 6 the stored admission date serves as the start date. The other types carry it as
    // dtAdm inside infoVinc, a group that type 6 does not get.
    if (!wNoeSocial && c.TpContr == 6) i.Set("dtInicio", GetDataToString(c.Admissao));
    if (!wNoeSocial) {
        TXMLNoeSocial* wCompl = i.Grupo("infoCompl");
        wCompl->Set("codCBO", Esquerda(std::to_string(c.CBO), 6, '0'));
        wCompl->SetInteiro("natAtividade", c.NatAtiv);
        for (const TRemuneracao& r : c.Remuneracoes) {
            TXMLNoeSocial* wRem = wCompl->Add("remuneracao");
            wRem->Set("dtRemun", GetDataToString(r.Data));
            // Pay type 7 reports a fixed salary of "0" whatever amount is stored; types 6 and 7
            // carry their description in dscSalVar instead.
            wRem->Set("vrSalFx", r.Tipo == 7 ? "0" : GetValorToStringeSocial(r.Salario));
            wRem->SetInteiro("undSalFixo", r.Tipo);
            if (r.Tipo == 6 || r.Tipo == 7) wRem->Set("dscSalVar", r.Descricao);
        }
        if (c.TpContr != 6) {
            TXMLNoeSocial* v = wCompl->Grupo("infoVinc");
            v->SetInteiro("tpRegTrab", c.RegTrab);
            // The stored code counts from 0 and the layout's from 1, so 0 is sent as 1 and 1 as 2.
            v->SetInteiro("tpRegPrev", c.RegPrev + 1);
            v->Set("dtAdm", GetDataToString(c.Admissao));
            v->SetInteiro("tmpParc", c.TmpParc);
            TXMLNoeSocial* d = v->Grupo("duracao");
            // One stored code holds both the kind of duration and the assurance clause. 2 and 3
            // become kind 2, with an end date; 4 and 5 become kind 3, with objDet in place of the
            // date; the even code of each pair means "S" for the clause. So 3 gives tpContr 2,
            // dtTerm and clauAssec "N", while 4 gives tpContr 3, objDet and clauAssec "S". A code
            // of 1 sends tpContr alone.
            d->SetInteiro("tpContr", (c.Duracao == 2 || c.Duracao == 3)   ? 2
                                     : (c.Duracao == 4 || c.Duracao == 5) ? 3
                                                                          : c.Duracao);
            if (c.Duracao >= 2 && c.Duracao != 4 && c.Duracao != 5) d->Set("dtTerm", GetDataToString(c.Termino));
            if (c.Duracao >= 2) d->Set("clauAssec", (c.Duracao == 2 || c.Duracao == 4) ? "S" : "N");
            if (c.Duracao == 4 || c.Duracao == 5) d->Set("objDet", c.ObjDet);
            // Each line of the remark becomes an observacoes group of its own. Blank lines are
            // skipped, including the empty last piece that Linhas returns for a text ending in a
            // line break. A line of 300 characters keeps its first 255.
            for (const std::string& l : Linhas(c.Observacoes)) {
                if (Trim(l).empty()) continue;
                const std::string wLinha = l.substr(0, 255);
                v->Add("observacoes")->Set("observacao", w13 ? TextoLimpo13(wLinha) : wLinha);
            }
            const TDesligamento& x = c.Desligamento;
            TXMLNoeSocial* wDes = v->Grupo("infoDeslig");
            // A termination row without a date is treated like no termination at all: both write
            // an empty dtDeslig and dtProjFimAPI with reason "00". With a date, the reason is
            // padded to two digits, so 2 goes out as "02", and dtProjFimAPI is written just when a
            // notice date is stored.
            const bool wComData = x.Existe && x.Data > 0;
            wDes->Set("dtDeslig", wComData ? GetDataToString(x.Data) : "");
            wDes->Set("mtvDeslig", wComData ? Esquerda(std::to_string(x.Motivo), 2, '0') : "00");
            if (!wComData)
                wDes->Set("dtProjFimAPI", "");
            else if (x.AvisoPrevio > 0)
                wDes->Set("dtProjFimAPI", GetDataToString(x.AvisoPrevio));
            // Alimony needs a dated termination and labour regime 1. Code 1 sends the percentage,
            // 2 the amount and 3 both; with any other code just pensAlim goes out.
            if (wComData && c.RegTrab == 1) {
                wDes->SetInteiro("pensAlim", x.PensAlim);
                if (x.PensAlim == 1 || x.PensAlim == 3) wDes->Set("percAliment", Decimal2(x.Percentual));
                if (x.PensAlim == 2 || x.PensAlim == 3) wDes->Set("vrAlim", GetValorToStringeSocial(x.Valor));
            }
        }
    }
    // The flag decides, not the list: changes stored for a contract whose flag is not 1 are not
    // sent.
    if (c.CatDif == 1) {
        for (const TMudancaCategoria& m : c.Mudancas) {
            TXMLNoeSocial* wMud = i.Add("mudCategAtiv");
            wMud->SetInteiro("codCateg", m.Categoria);
            wMud->SetInteiro("natAtividade", m.Natureza);
            wMud->Set("dtMudCategAtiv", GetDataToString(m.Data));
        }
    }
    if (!Trim(c.Inscricao).empty()) {
        TXMLNoeSocial* e = i.Grupo("ideEstab");
        e->SetInteiro("tpInsc", GetTipoInscricaoEmpregador(c.Inscricao));
        e->Set("nrInsc", TString_QDR::GetTiraTodosSinais(c.Inscricao));
        TXMLNoeSocial* v = e->Grupo("infoVlr");
        v->Set("compIni", GetCompetenciaToStringeSocial(c.IniProc));
        v->Set("compFim", GetCompetenciaToStringeSocial(c.FimProc));
        v->SetInteiro("indReperc", c.Reperc);
        if (c.DecisaoSD == 1) v->Set("indenSD", "S");
        // The base years belong to the allowance decision, so those loaded by CarregaContratos
        // stay out of the document unless that decision is 1.
        if (c.DecisaoAbono == 1) {
            v->Set("indenAbono", "S");
            for (const int a : c.Abonos) v->Add("abono")->SetInteiro("anoBase", a);
        }
    }
    for (const TMes& m : c.Meses) {
        // A month with every base at zero is left out. One nonzero base is enough for the whole
        // period: with 1,500.00 in BFGTSNaoDec alone, idePeriodo is written with both contribution
        // bases at zero and vrBcFGTSProcTrab at 1,500.00.
        const bool wBases = m.BINSS != Currency() || m.BINSS13 != Currency();
        const bool wFGTS = m.BFGTSNaoDec != Currency() || m.BFGTSSefip != Currency() || m.BFGTSeSocial != Currency();
        if (!wBases && !wFGTS) continue;
        // Relies on Grupo handing back the ideEstab and infoVlr already opened above, so that all
        // months land in the same group; Add is what appends a new idePeriodo for each one.
        TXMLNoeSocial* wPer = i.Grupo("ideEstab")->Grupo("infoVlr")->Add("idePeriodo");
        wPer->Set("perRef", GetCompetenciaToStringeSocial(m.AnoMes));
        TXMLNoeSocial* b = wPer->Grupo("baseCalculo");
        b->Set("vrBcCpMensal", GetValorToStringeSocial(m.BINSS));
        b->Set("vrBcCp13", GetValorToStringeSocial(m.BINSS13));
        // The contract's category decides whether the group exists, and the month's own occurrence
        // decides the degree, so the degree can differ from month to month within one contract.
        if (CategoriaComAgNocivo(c.Categoria))
            b->Grupo("infoAgNocivo")->SetInteiro("grauExp", GrauExposicao(m.Ocorrencia));
        TXMLNoeSocial* f = wPer->Grupo("infoFGTS");
        f->Set("vrBcFGTSProcTrab", GetValorToStringeSocial(m.BFGTSNaoDec));
        // These two bases are optional and go out when above zero, whereas vrBcFGTSProcTrab is
        // written for each reported month, even at zero.
        if (m.BFGTSSefip > Currency()) f->Set("vrBcFGTSSefip", GetValorToStringeSocial(m.BFGTSSefip));
        if (m.BFGTSeSocial > Currency()) f->Set("vrBcFGTSDecAnt", GetValorToStringeSocial(m.BFGTSeSocial));
    }
}
