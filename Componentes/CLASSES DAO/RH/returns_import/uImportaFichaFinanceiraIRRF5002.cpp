// The S-5002 import driver: selection of the returns, the replace question and the rights
// check, the admission of each return, its import through TImporta5002, and the findings and
// action-log lines of every outcome.
#include "uImportaFichaFinanceiraIRRF5002.h"

#include <algorithm>
#include <functional>
#include <set>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "ModuloEnlace/uZipBlob.h"
#include "QDRPackagesBase/uXMLX_Busca.h"
#include "QDRPackagesBase/uXMLX_Doc.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uDialogosQDR.h"
#include "QDRPackagesComponents/uLogEvent.h"
#include "QDRPackagesComponents/uStatusProcesso.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "uFormatos5002.h"
#include "uLeitor5002.h"

using formatos5002::InteiroSemSinal;
using formatos5002::Partes;

namespace {

const char* const cTituloLog = "Importação da ficha financeira de IRRF - ";
// Shown when the user cancels or the rights check fails; at that point no row has been imported
// yet.
const char* const cNadaFeito = "Nenhuma ação será executada e os dados atuais serão mantidos!";
const char* const cSemDados = "Não há dados a serem importados!";
// A placeholder inside the texts. A log line is composed before it is known under which register
// it will be written, and GravaLog puts the kind of person in its place.
const char* const cTipoCadastro = "TIPOCADASTRO";

// "MM/YYYY" of a "YYYYMM" text (characters 5-6 and 1-4).
std::string MesAno(const std::string& prRefArq) {
    // A short text is padded with zeros on the left so that substr stays within range: an empty
    // month gives "00/0000", and "202503" gives "03/2025".
    const std::string r = prRefArq.size() >= 6 ? prRefArq : std::string(6 - prRefArq.size(), '0') + prRefArq;
    return r.substr(4, 2) + "/" + r.substr(0, 4);
}

}  // namespace

// Who is registered, read once per run of the file import.
struct TImportaFichaFinanceiraIRRF5002::TCadastros {
    struct TEmpresa {
        int Codigo, Matriz;
        std::string Documento;  // digits
        // A company is a head office when it names no parent or names itself. AtribuiEmpresa sorts
        // by this.
        bool EhMatriz() const { return Matriz == 0 || Matriz == Codigo; }
    };
    using TPessoas = std::map<std::string, std::pair<int, std::string>>;  // CPF digits -> code, name
    std::vector<TEmpresa> Empresas;
    // Filled one company at a time by ColaboradoresDa, so a run reads just the companies its
    // returns may belong to.
    std::map<int, TPessoas> Colaboradores;  // by company
    TPessoas Terceiros;                     // by document digits
    std::map<int, std::string> NomesEmpresas;
    // Separate flags, because an empty container cannot tell "not read yet" from "read, with no
    // rows" and would lead to the query being repeated.
    bool EmpresasLidas = false, TerceirosLidos = false;

    void LeEmpresas() {
        if (EmpresasLidas) return;
        TSQLMGRPool q;
        q->CommandText("select BDCODEMP, BDCODMATRIZ, BDCNPJEMP from TEMPRESAS order by BDCODEMP", eaNone);
        for (q->First(); !q->Eof(); q->Next())
            Empresas.push_back({q->FN("BDCODEMP").AsInteger(), q->FN("BDCODMATRIZ").AsInteger(),
                                fSohNumeros(q->FN("BDCNPJEMP").AsString())});
        EmpresasLidas = true;
    }
    void LeTerceiros() {
        if (TerceirosLidos) return;
        TSQLMGRPool q;
        // The codes come in descending order and each row overwrites the earlier one of the same
        // document, so a document registered twice ends up with the lowest code.
        q->CommandText("select BDCODTER, BDCGCTER, BDNOMETER from TTERCEIRO order by BDCODTER desc", eaNone);
        for (q->First(); !q->Eof(); q->Next()) {
            const std::string d = fSohNumeros(q->FN("BDCGCTER").AsString());
            // Rows without a document are left out; otherwise they would all share the empty key.
            if (!d.empty()) Terceiros[d] = {q->FN("BDCODTER").AsInteger(), q->FN("BDNOMETER").AsString()};
        }
        TerceirosLidos = true;
    }
    // Returns a reference into the map, which stays valid as other companies are added, because
    // std::map does not move its elements.
    const std::string& NomeEmpresa(int prEmp) {
        auto it = NomesEmpresas.find(prEmp);
        if (it != NomesEmpresas.end()) return it->second;
        TSQLMGRPool q;
        q->CommandTextParams("select first 1 BDNOMEMP from TEMPRESAS_REF where BDCODEMP = ? order by BDREFEMP desc",
                             {Variant(prEmp)}, eaNone);
        return NomesEmpresas[prEmp] = q->FN("BDNOMEMP").AsString();
    }
    // Reads the workers of a company on first request and keeps them for the run. A company
    // without workers is remembered too, as an empty map.
    const TPessoas& ColaboradoresDa(int prEmp) {
        auto it = Colaboradores.find(prEmp);
        if (it != Colaboradores.end()) return it->second;
        TPessoas& m = Colaboradores[prEmp];
        TSQLMGRPool q;
        // The main contract of a CPF first, then the latest code.
        q->CommandTextParams(
            "select C.BDCODCOL, C.BDCPFCOL, (select first 1 CAD.BDNOMCOL from KRH_EMP_TCOLCON_CAD CAD where "
            "CAD.BDCODEMP = C.BDCODEMP and CAD.BDCODCOL = C.BDCODCOL order by CAD.BDREFCOL desc) as BDNOME from "
            "KRH_EMP_TCOLCON C where C.BDCODEMP = ? order by coalesce(C.BDCONTRCOL, 0) desc, C.BDCODCOL",
            {Variant(prEmp)}, eaNone);
        for (q->First(); !q->Eof(); q->Next()) {
            const std::string d = fSohNumeros(q->FN("BDCPFCOL").AsString());
            // The last row read for a CPF is the one kept, so the sort order is what selects the
            // contract: the lowest BDCONTRCOL (null counts as 0), then the highest code. Rows (5,
            // code 9), (0, code 3) and (0, code 7) leave code 7.
            if (!d.empty()) m[d] = {q->FN("BDCODCOL").AsInteger(), q->FN("BDNOME").AsString()};
        }
        return m;
    }
};

TImportaFichaFinanceiraIRRF5002::TImportaFichaFinanceiraIRRF5002(TComponent* prOwner)
    : TComponent(prOwner),
      FDaoProcesso(TSQLMGR::CreateMgr(this)),
      FSqlFichaColCon(TSQLMGR::CreateMgr(this)),
      FSqlFichaTerc(TSQLMGR::CreateMgr(this)) {}

// Defaulted here and not in the class, because destroying the smart pointer to TCadastros needs
// the complete type, which is defined in this source.
TImportaFichaFinanceiraIRRF5002::~TImportaFichaFinanceiraIRRF5002() = default;

// Stores the choices of the caller and works out the month range. With an event list the range
// comes from the list's third parts and the two month arguments are ignored; without one, both
// months must be given or the range stays at 0.
void TImportaFichaFinanceiraIRRF5002::SetaDadosIniciais(bool prEhPeloAmbienteDeTransmissao,
                                                        TInconsistencias_QDR* prInconsistencia, bool prSubstituirDados,
                                                        const std::vector<int>& prEmpresas, const std::string& prCPFs,
                                                        int prRefInicial, int prRefFinal,
                                                        const TStringList* prListaEventosAProcessar) {
    EhPeloAmbienteDeTransmissao = prEhPeloAmbienteDeTransmissao;
    Inconsistencia = prInconsistencia;
    SubstituirDados = prSubstituirDados;
    CampoEmpresas = prEmpresas;
    CPFs = prCPFs;
    // Just the pointer is kept. The list is read again by MontaConsulta, so it must still exist
    // when Execute runs.
    ListaEventosAProcessar = prListaEventosAProcessar;
    FRefEvtsMenorQue202501 = false;
    RefInicial = RefFinal = 0;
    if (prListaEventosAProcessar) {
        bool wAlgumAnterior = false;
        for (int i = 0; i < prListaEventosAProcessar->Count(); ++i) {
            const std::vector<std::string> p = Partes((*prListaEventosAProcessar)[i], '.');
            int r = 0;
            // An item with no month or an unreadable one counts as 0 and does not touch the range.
            // It is not rejected here; company and code are checked later, when the query is
            // built.
            if (p.size() < 3 || !InteiroSemSinal(p[2], r)) r = 0;
            if (r <= 0) continue;
            if (r < 202501) {
                wAlgumAnterior = true;
                continue;
            }
            if (RefInicial == 0 || r < RefInicial) RefInicial = r;
            if (r > RefFinal) RefFinal = r;
        }
        // Set only when there were dated events and all of them fall before 202501. With 202412
        // and 202503 the range becomes 202503 to 202503 and the flag stays false; with 202412
        // alone the flag is true and Execute stops early.
        FRefEvtsMenorQue202501 = RefFinal == 0 && wAlgumAnterior;
    } else if (prRefInicial != 0 && prRefFinal != 0) {
        RefInicial = prRefInicial;
        RefFinal = prRefFinal;
    }
}

// Returns the entry of a company, creating it on first use, so there is one entry per company and
// MontaWhereEvts writes one condition for each.
TEventosASeremProcessados* TImportaFichaFinanceiraIRRF5002::GetObjEvento(int prEmpresa) {
    for (TEventosASeremProcessados* e : FListObjEventos)
        if (e->FEmpresa == prEmpresa) return e;
    FListObjEventos.push_back(new TEventosASeremProcessados(this, prEmpresa));
    return FListObjEventos.back();
}

// Turns the "company.code.month" lines into code lists grouped by company. A line with a bad
// company or code raises and stops the run before the query is opened.
void TImportaFichaFinanceiraIRRF5002::SetInfosEvtQuandoApartirdoAmbienteESocial() {
    if (!ListaEventosAProcessar) return;
    for (int i = 0; i < ListaEventosAProcessar->Count(); ++i) {
        const std::string& wLinha = (*ListaEventosAProcessar)[i];
        const std::vector<std::string> p = Partes(wLinha, '.');
        int wEmpresa = 0, wCodigo = 0;
        // The codes go into the statement unquoted: only whole numbers pass.
        if (p.size() < 2 || !InteiroSemSinal(p[0], wEmpresa) || !InteiroSemSinal(p[1], wCodigo))
            throw EConvertError("Evento a importar inválido: '" + wLinha + "' (esperado empresa.código.AAAAMM)");
        std::vector<int>& wLista = GetObjEvento(wEmpresa)->FListaEventos;
        // The lists outlive a single run, so a code that is already present must not be added
        // again.
        if (std::find(wLista.begin(), wLista.end(), wCodigo) == wLista.end()) wLista.push_back(wCodigo);
    }
}

std::string TImportaFichaFinanceiraIRRF5002::MontaWhereEvts() const {
    std::string w;
    for (const TEventosASeremProcessados* e : FListObjEventos) {
        // An entry without codes would produce "IN ()", which is not valid SQL.
        if (e->FListaEventos.empty()) continue;
        if (!w.empty()) w += " OR ";
        // Codes are matched together with their company, since the same code may occur in two of
        // them. The outer parentheses keep each pair whole when several are joined with OR.
        w += " ((ARQ.BDCODEMP = " + IntSQL(e->FEmpresa) + ") and  ARQ.BDCODIGO IN (" + ListaIntSQL(e->FListaEventos) +
             "))";
    }
    return w;
}

std::string TImportaFichaFinanceiraIRRF5002::CondicaoEmpresas(const std::string& prColuna) const {
    // No companies chosen means no restriction: callers receive an empty text and must not put an
    // "and" before it.
    if (CampoEmpresas.empty()) return "";
    return prColuna + " in (" + ListaIntSQL(CampoEmpresas) + ")";
}

void TImportaFichaFinanceiraIRRF5002::MontaConsulta() {
    // Has to run before MontaWhereEvts, which reads the lists this fills.
    SetInfosEvtQuandoApartirdoAmbienteESocial();
    const std::string wEventos = MontaWhereEvts();
    // The event rows selected on the transmission screen (mode 0), or those of the record
    // screens' companies, CPFs and months (mode 1).
    const bool wPorEventos = EhPeloAmbienteDeTransmissao || !wEventos.empty();
    // The selections exclude each other: by events the company and CPF parameters go empty, by
    // companies the event one does. The sixth parameter tells the procedure which of them to use.
    std::vector<Variant> wParametros =
        wPorEventos ? std::vector<Variant>{Variant(""), Variant(""), Variant(wEventos)}
                    : std::vector<Variant>{Variant(CondicaoEmpresas("ARQ.BDCODEMP")), Variant(CPFs), Variant("")};
    wParametros.insert(wParametros.end(), {Variant(RefInicial), Variant(RefFinal), Variant(wPorEventos ? 0 : 1)});
    FDaoProcesso->SetCompentencia(RefFinal);
    FDaoProcesso->CommandTextParams("SELECT * FROM SP_KRHF_IMPORTAFICHA5002(?, ?, ?, ?, ?, ?, null, null)", wParametros,
                                    eaNone);
}

// Brings counters, log and memories back to the start, so an object can be run more than once. The
// registers are created anew as well, so that changes made between two runs are seen.
void TImportaFichaFinanceiraIRRF5002::LimpaExecucao() {
    FLog.clear();
    FIndiceLog.clear();
    FQtdImportados = FQtdNaoImportados = FQtdRecusados = FQtdRepetidos = 0;
    FCancelado = false;
    FNadaASubstituir = false;
    FResposta = 0;
    FMesesGravados.clear();
    FRetornosGravados.clear();
    FCadastros = std::make_unique<TCadastros>();
}

// Tells whether any row would meet existing data, stopping at the first that does.
// VerificaImportacaoFicha searches between RefInicial and RefFinal, so the range must be set
// before this is called.
bool TImportaFichaFinanceiraIRRF5002::AlgumaFichaComDados(const std::vector<TLinha>& prLinhas) {
    for (const TLinha& l : prLinhas) {
        int wRef = 0;
        if (!l.Erro.empty() || !InteiroSemSinal(l.RefArq, wRef)) continue;
        VerificaImportacaoFicha(l.CodEmp, l.CodCol, wRef, l.CodTer);
        if (FColConTemDadosFicha || FTercTemDadosFicha) return true;
    }
    return false;
}

// Returns false when the run must stop. In transmission mode the answer is left in FResposta,
// which ExecutaProcesso consults for each row; otherwise SubstituirDados already holds the
// decision and nothing is asked.
bool TImportaFichaFinanceiraIRRF5002::ConfirmaSubstituicao(const std::vector<TLinha>& prLinhas) {
    if (EhPeloAmbienteDeTransmissao) {
        // Nothing to replace: no question, and each row is still checked as it comes.
        if (!AlgumaFichaComDados(prLinhas)) {
            FNadaASubstituir = true;
            // Answering "no" on the user's behalf keeps the per-row check switched on, so a second
            // return of a person and month written earlier in this run is not silently placed over
            // the first.
            FResposta = mrNo;
            return true;
        }
        FResposta =
            MessageDlgQDR("Deseja realizar a substituição dos dados da ficha financeira de IRRF na importação? ",
                          mtWarning, {mbYes, mbNo, mbCancel}, 0, {"&Substituir", "&Não substituir", "&Cancelar"});
        // Anything but the two explicit answers counts as a cancellation, including a dialog
        // closed without choosing.
        if (FResposta != mrYes && FResposta != mrNo) {
            FCancelado = true;
            GravaLog({std::string(cTituloLog) + "Opção selecionada: Cancelar"});
            DlgInfOk(cNadaFeito);
            return false;
        }
        // The rights check is asked for only when data would be replaced; importing without
        // replacing goes on without it.
        if (FResposta == mrYes && !ShowSegurancaProcesso()) {
            FCancelado = true;
            DlgInfOk(cNadaFeito);
            return false;
        }
        return true;
    }
    if (SubstituirDados && !ShowSegurancaProcesso()) {
        FCancelado = true;
        DlgInfOk(cNadaFeito);
        return false;
    }
    return true;
}

// Runs the import of stored returns: query, copy of the rows, question, and then one pass over
// them. Each early exit comes before any row is imported.
void TImportaFichaFinanceiraIRRF5002::Execute() {
    LimpaExecucao();
    if (EhPeloAmbienteDeTransmissao && FRefEvtsMenorQue202501) {
        DlgInfOk(std::string(cSemDados) + " \rOs eventos selecionados devem ter referência maior que 01/2025!");
        return;
    }
    MontaConsulta();
    if (FDaoProcesso->IsEmpty()) {
        DlgInfOk(cSemDados);
        return;
    }
    // All rows are copied out before anything is asked, because the question depends on the whole
    // set: a single row with existing data is enough for it.
    std::vector<TLinha> wLinhas;
    for (FDaoProcesso->First(); !FDaoProcesso->Eof(); FDaoProcesso->Next()) {
        TLinha l;
        l.CodEmp = FDaoProcesso->FN("BDCODEMP").AsInteger();
        l.CodCol = FDaoProcesso->FN("BDCODCOL").AsInteger();
        l.CodTer = FDaoProcesso->FN("BDCODTER").AsInteger();
        l.Codigo = FDaoProcesso->FN("BDCODIGO").AsInteger();
        // The document is stored compressed. Origem is left empty, and that is how Percorre knows
        // a stored row, handled on its own, from a file's row, handled with its file.
        l.Xml = UnZipBlob(FDaoProcesso->FN("BDXML").AsString());
        l.Cpf = FDaoProcesso->FN("BDCPF").AsString();
        l.Nome = FDaoProcesso->FN("BDNOME").AsString();
        l.NomeEmp = FDaoProcesso->FN("BDNOMEMP").AsString();
        l.RefArq = FDaoProcesso->FN("BDREFARQ").AsString();
        wLinhas.push_back(std::move(l));
    }
    if (!ConfirmaSubstituicao(wLinhas)) return;
    Percorre(wLinhas);
}

void TImportaFichaFinanceiraIRRF5002::ExecuteArquivos(const std::vector<TArquivoRetorno5002>& prArquivos,
                                                      int prEmpresa) {
    LimpaExecucao();
    // Files follow the rules of the transmission screen, so the question, the per-row check and
    // the wording of the log take that branch.
    EhPeloAmbienteDeTransmissao = true;
    std::vector<TLinha> wLinhas;
    for (const TArquivoRetorno5002& a : prArquivos) {
        std::string wErro;
        std::vector<TLinha> w;
        // Whatever a file holds, it is refused alone.
        try {
            w = LinhasDoArquivo(a, prEmpresa, wErro);
        } catch (const std::exception& e) {
            wErro = std::string("o arquivo não pôde ser lido como retorno. Detalhe: ") + e.what();
        }
        // A refused file counts as one refusal, however many returns it may hold, and the
        // remaining files go on.
        if (!wErro.empty()) {
            // The file as a whole: no company or person to name.
            ++FQtdRecusados;
            if (Inconsistencia)
                Inconsistencia->Add_Erro("Arquivo " + a.Nome + " não importado: " + wErro,
                                         TIndexFieldsKey{"Dados não Importados", "Arquivo: " + a.Nome, "", "", ""});
            continue;
        }
        for (TLinha& l : w) wLinhas.push_back(std::move(l));
    }
    // The range is taken from the rows themselves: months 202502 and 202504 give 202502 to 202504.
    // It must be ready before ConfirmaSubstituicao, whose check for existing data queries this
    // range.
    RefInicial = RefFinal = 0;
    for (const TLinha& l : wLinhas) {
        int r = 0;
        if (!l.Erro.empty() || !InteiroSemSinal(l.RefArq, r)) continue;
        if (RefInicial == 0 || r < RefInicial) RefInicial = r;
        if (r > RefFinal) RefFinal = r;
    }
    if (wLinhas.empty()) {
        DlgInfOk(cSemDados);
        return;
    }
    // Events that cannot be imported at all are reported without asking anything.
    const bool wAlgumaValida =
        std::any_of(wLinhas.begin(), wLinhas.end(), [](const TLinha& l) { return l.Erro.empty(); });
    // With no valid row the question is skipped but Percorre still runs, since it is what turns
    // the rows' errors into findings and log lines.
    if (wAlgumaValida && !ConfirmaSubstituicao(wLinhas)) return;
    Percorre(wLinhas);
}

// Walks the rows with one importer and a progress window. Stored rows succeed or fail one by one;
// rows of a file are handed together to PercorreArquivo.
void TImportaFichaFinanceiraIRRF5002::Percorre(std::vector<TLinha>& prLinhas) {
    std::unique_ptr<TImporta5002> wImportador(CriaImportador());
    FImportador = wImportador.get();
    TfrStatusProcesso* wStatus = TfrStatusProcesso::createStatusProcess(Owner() ? Owner() : this, tspProgress);
    std::unique_ptr<TfrStatusProcesso> wDonoStatus(wStatus);
    const auto wRotulo = [](const TLinha& l) {
        return "Importando dados da ficha para o CPF: " + l.Cpf + " - " + l.Nome;
    };
    wStatus->SetCaption("Importação dos dados da ficha financeira de IRRF do S-5002!");
    wStatus->SetPrimario(prLinhas.empty() ? "" : wRotulo(prLinhas.front()), 0, 100);
    // The log is written and the window closed also when a row raises.
    struct TFinal {
        TImportaFichaFinanceiraIRRF5002& D;
        TfrStatusProcesso& S;
        ~TFinal() {
            S.SetPosicaoPrimario(100);
            S.Finalizar();
            D.FImportador = nullptr;
            // GravaLog writes to the database and may raise; an exception leaving a destructor
            // would end the program.
            try {
                D.GravaLog();
            } catch (...) {
                // Unwinding already: the row's own error is the one to report.
            }
        }
    } wFinal{*this, *wStatus};
    TDateTime wUltima = 0;
    for (size_t i = 0; i < prLinhas.size();) {
        const TDateTime wAgora = ContextoHost().Agora();
        // The window is refreshed for the first row and then at most about once a second; the
        // difference in days times 86400 gives seconds. Repainting for every row would slow down a
        // large import.
        if (i == 0 || (wAgora - wUltima) * 86400.0 > 1.0) {
            wUltima = wAgora;
            wStatus->SetTextoPrimario(wRotulo(prLinhas[i]));
            wStatus->SetPosicaoPrimario(static_cast<int>(i * 100 / prLinhas.size()));
            wStatus->Update();
        }
        if (prLinhas[i].Origem.empty()) {
            Emite(prLinhas[i], ExecutaProcesso(prLinhas[i]));
            ++i;
            continue;
        }
        // Rows of one file are consecutive, because ExecuteArquivos appends them file by file, so
        // the group ends at the first row with another Origem.
        size_t wFim = i;
        while (wFim < prLinhas.size() && prLinhas[wFim].Origem == prLinhas[i].Origem) ++wFim;
        const std::vector<TLinha> wArquivo(prLinhas.begin() + i, prLinhas.begin() + wFim);
        i = wFim;
        // The importer's memory of the worker's links may name rows the file took back with it.
        if (!PercorreArquivo(wArquivo)) {
            // FImportador must be set again at once, since reset deletes the object it was
            // pointing to.
            wImportador.reset(CriaImportador());
            FImportador = wImportador.get();
        }
    }
}

// Imports the rows of one file as a whole: either all outcomes stand or none is kept. Outcomes are
// collected first and passed to Emite only when the fate of the file is known; otherwise rows
// later undone would already be counted and logged as imported.
bool TImportaFichaFinanceiraIRRF5002::PercorreArquivo(const std::vector<TLinha>& prLinhas) {
    // ExecutaProcesso adds to these memories as it writes. They are copied so that they can go
    // back with the database if the file fails.
    const std::set<std::string> wMeses = FMesesGravados, wRetornos = FRetornosGravados;
    std::vector<TDesfecho> wDesfechos;
    // One row already marked with an error condemns the file before anything is written, because
    // the loop below then does not start.
    bool wFalhou = std::any_of(prLinhas.begin(), prLinhas.end(), [](const TLinha& l) { return !l.Erro.empty(); });
    std::string wErro;
    {
        TUnidadeTrabalho wUnidade;
        try {
            for (size_t i = 0; i < prLinhas.size() && !wFalhou; ++i) {
                wDesfechos.push_back(ExecutaProcesso(prLinhas[i]));
                // Only a refusal stops the file. A row skipped because data exists, or because it
                // repeats another, is a normal outcome and lets the rest go on.
                wFalhou = wDesfechos.back().Contagem == TDesfecho::dcRecusado;
            }
            // Confirmed only when no row failed. On the other paths the unit ends unconfirmed, and
            // the work of the file does not stay.
            if (!wFalhou) wUnidade.Confirmar();
        } catch (const std::exception& e) {
            wFalhou = true;
            wErro = std::string("o arquivo não pôde ser gravado. Detalhe: ") + e.what();
        }
    }
    if (!wFalhou) {
        for (size_t i = 0; i < prLinhas.size(); ++i) Emite(prLinhas[i], wDesfechos[i]);
        return true;
    }
    // Nothing of the file stays: the rows that were (or would be) written are refused with it.
    FMesesGravados = wMeses;
    FRetornosGravados = wRetornos;
    const std::string wMotivo =
        !wErro.empty() ? wErro
                       : "outro retorno do arquivo " + prLinhas.front().Origem +
                             " foi recusado, e nada do arquivo foi gravado: corrija o arquivo e importe-o de novo";
    // If the second of three returns is refused, the outcomes are imported and refused, with none
    // for the third. The second keeps its own reason, while the first and the third are reported
    // with wMotivo.
    for (size_t i = 0; i < prLinhas.size(); ++i) {
        const TLinha& l = prLinhas[i];
        if (!l.Erro.empty()) {
            Emite(l, ExecutaProcesso(l));
        } else if (i < wDesfechos.size() && wDesfechos[i].Contagem != TDesfecho::dcImportado) {
            Emite(l, wDesfechos[i]);
        } else {
            TLinha wRecusada = l;
            // Setting Erro sends ExecutaProcesso into its first branch, which only composes the
            // messages of a refusal. Nothing is written by this second call.
            wRecusada.Erro = wMotivo;
            Emite(l, ExecutaProcesso(wRecusada));
        }
    }
    return false;
}

TIndexFieldsKey TImportaFichaFinanceiraIRRF5002::GetArrayFKInconsistencia(const std::string& prDescricao,
                                                                          const TLinha& prLinha,
                                                                          bool prTerceiro) const {
    // The five parts form the levels under which a finding is grouped, from the outcome down to
    // the person, so findings of the same person must produce identical texts here.
    const std::string wTipo = prTerceiro ? "Terceiro" : "Colaborador";
    const int wCodigo = prTerceiro ? prLinha.CodTer : prLinha.CodCol;
    return TIndexFieldsKey{prDescricao,
                           "Código da empresa: " + std::to_string(prLinha.CodEmp) + " - " + prLinha.NomeEmp,
                           "CPF: " + prLinha.Cpf, "Tipo de Cadastro: " + wTipo,
                           // A CPF of nobody registered has no code nor name to show.
                           wCodigo > 0 ? wTipo + ": " + std::to_string(wCodigo) + " - " + prLinha.Nome : std::string()};
}

void TImportaFichaFinanceiraIRRF5002::Finding(TTipoItemInconsistencia prTipo, const std::string& prTexto,
                                              const std::string& prDescricao, const TLinha& prLinha) {
    // The findings list is optional; without it the run still counts and logs.
    if (!Inconsistencia) return;
    const auto add = [&](bool prTerceiro) {
        const TIndexFieldsKey k = GetArrayFKInconsistencia(prDescricao, prLinha, prTerceiro);
        if (prTipo == tiiErro)
            Inconsistencia->Add_Erro(prTexto, k);
        else if (prTipo == tiiAtencao)
            Inconsistencia->Add_Atencao(prTexto, k);
        else
            Inconsistencia->Add_Informativo(prTexto, k);
    };
    // A row may carry both codes, and then the finding appears once under each register.
    if (prLinha.CodCol > 0) add(false);
    if (prLinha.CodTer > 0) add(true);
    // A row that names neither (a return whose person is not registered) still gets its finding.
    if (prLinha.CodCol <= 0 && prLinha.CodTer <= 0) add(false);
}

// GravaLog splits this key at the dots to get the three codes back, so their order is fixed.
// Worker 15 of company 3 gives "3.15.0".
std::string TImportaFichaFinanceiraIRRF5002::ChavePessoa(const TLinha& prLinha) {
    return std::to_string(prLinha.CodEmp) + "." + std::to_string(prLinha.CodCol) + "." + std::to_string(prLinha.CodTer);
}

// The one place where an outcome reaches the row counters, the log and the findings.
// ExecutaProcesso and Importa only describe what happened, which lets PercorreArquivo discard or
// replace an outcome first.
void TImportaFichaFinanceiraIRRF5002::Emite(const TLinha& prLinha, const TDesfecho& prDesfecho) {
    switch (prDesfecho.Contagem) {
        case TDesfecho::dcImportado:
            ++FQtdImportados;
            break;
        case TDesfecho::dcNaoImportado:
            ++FQtdNaoImportados;
            break;
        case TDesfecho::dcRecusado:
            ++FQtdRecusados;
            break;
        case TDesfecho::dcRepetido:
            ++FQtdRepetidos;
            break;
    }
    for (const std::string& l : prDesfecho.Log) AddLog(ChavePessoa(prLinha), l);
    for (const TDesfecho::TAchado& a : prDesfecho.Achados) {
        // A negative Cadastro leaves the register to the row's own codes; 0 names the worker and 1
        // the third party, for warnings that concern just one of them.
        if (a.Cadastro < 0)
            Finding(a.Tipo, a.Texto, a.Descricao, prLinha);
        else if (Inconsistencia)
            Inconsistencia->Add_Atencao(a.Texto, GetArrayFKInconsistencia(a.Descricao, prLinha, a.Cadastro == 1));
    }
}

// Decides in a fixed order: a row that already has an error, a return repeated in this run, a
// person and month that already have data, and finally the import. Each earlier case returns
// before anything is written.
TImportaFichaFinanceiraIRRF5002::TDesfecho TImportaFichaFinanceiraIRRF5002::ExecutaProcesso(const TLinha& prLinha) {
    const std::string wMesAno = MesAno(prLinha.RefArq);
    const std::string wNaoImportada = "Não foi importada a ficha para o TIPOCADASTRO nessa competência " + wMesAno;
    TDesfecho d;
    if (!prLinha.Erro.empty()) {
        d.Log.push_back(wNaoImportada + ": " + prLinha.Erro);
        d.Achados.push_back(
            {tiiErro, "Referências não Importadas: " + wMesAno + " - " + prLinha.Erro, "Dados não Importados", -1});
        return d;
    }
    // A return met again in the same run (another file, or twice in a batch) is imported once.
    if (FRetornosGravados.count(ChavePessoa(prLinha) + "|" + prLinha.Xml)) {
        d.Contagem = TDesfecho::dcRepetido;
        d.Log.push_back(wNaoImportada + " de novo: o mesmo retorno já foi importado nesta execução!");
        d.Achados.push_back(
            {tiiAtencao,
             "Referências não Importadas: " + wMesAno +
                 " - o mesmo retorno aparece mais de uma vez nesta importação e foi importado uma vez só",
             "Dados não Importados", -1});
        return d;
    }

    // Admission.
    const bool wVerifica = EhPeloAmbienteDeTransmissao ? FResposta == mrNo : !SubstituirDados;
    if (wVerifica) {
        int wRef = 0;
        if (!InteiroSemSinal(prLinha.RefArq, wRef)) wRef = 0;
        VerificaImportacaoFicha(prLinha.CodEmp, prLinha.CodCol, wRef, prLinha.CodTer);
        if (FColConTemDadosFicha || FTercTemDadosFicha) {
            d.Contagem = TDesfecho::dcNaoImportado;
            const auto aviso = [&](bool prTerceiro, const std::string& prTexto) {
                d.Achados.push_back({tiiAtencao, prTexto, "Dados não Importados", prTerceiro ? 1 : 0});
            };
            if (EhPeloAmbienteDeTransmissao) {
                d.Log.push_back(wNaoImportada + "!");
                const std::string t = "Referências não Importadas (Opção selecionada: Não substituir): " + wMesAno;
                if (FColConTemDadosFicha) aviso(false, t);
                if (FTercTemDadosFicha) aviso(true, t);
            } else {
                // The log receives this text with the placeholder still in it, for GravaLog to
                // fill in, while the findings need the word for their own register now.
                const std::string T =
                    "Este TIPOCADASTRO já possui dados preenchidos na ficha financeira de IRRF na "
                    "referência " +
                    wMesAno +
                    ". Caso deseje substituir as informações deve ser selecionado o parâmetro "
                    "\"Substituir dados da ficha\" e refazer o processo.";
                d.Log.push_back(T);
                if (FColConTemDadosFicha)
                    aviso(false, "Referências não Importadas: " + StrTran(T, cTipoCadastro, "colaborador"));
                if (FTercTemDadosFicha)
                    aviso(true, "Referências não Importadas: " + StrTran(T, cTipoCadastro, "terceiro"));
            }
            return d;
        }
    }
    return Importa(prLinha, wMesAno, wNaoImportada);
}

// Checks the document, hands it to the importer and, only after success, records the month and the
// return for the later rows of the run.
TImportaFichaFinanceiraIRRF5002::TDesfecho TImportaFichaFinanceiraIRRF5002::Importa(const TLinha& prLinha,
                                                                                    const std::string& prMesAno,
                                                                                    const std::string& prNaoImportada) {
    TDesfecho d;
    // Load: a document that is not a well-formed S-5002 return writes nothing. A file's
    // return was read with its file; a stored one is read here, once.
    TXMLX_Doc wDoc;
    // A file's row brings its parsed node along. For a stored row this is replaced by the root of
    // wDoc, which is declared outside the inner block so that the node stays usable during
    // Importa5002.
    TXMLX_Node wRetorno = prLinha.Evento;
    std::string wMotivo;
    if (prLinha.Documento) {
        wMotivo = fMotivoNaoEhRetorno5002(wRetorno);
    } else {
        // The raw text is examined before it is parsed, and a refusal at this point skips the
        // parser.
        wMotivo = fMotivoTextoRecusado5002(prLinha.Xml);
        if (wMotivo.empty()) {
            try {
                wDoc.LoadFromText(prLinha.Xml);
                wRetorno = wDoc.DocumentElement();
                wMotivo = fMotivoNaoEhRetorno5002(wDoc);
            } catch (const EXMLX& e) {
                wMotivo = prLinha.Xml.empty() ? "o documento está vazio" : fMensagemXMLMalFormado5002(e.what());
            }
        }
    }
    if (!wMotivo.empty()) {
        d.Log.push_back(prNaoImportada + " poís o XML com os dados estava a estrutura errada! (" + wMotivo + ")");
        d.Achados.push_back({tiiErro,
                             "Referências não Importadas: " + prMesAno + " - XML com a estrutura errada: " + wMotivo,
                             "Dados não Importados", -1});
        return d;
    }

    // Only a return that was written is reported as imported.
    const std::string wChaveDoc = ChavePessoa(prLinha) + "." + std::to_string(prLinha.Codigo);
    const std::string wErro = FImportador->Importa5002(Tabela, wChaveDoc, wRetorno, 1).Erro;
    if (!wErro.empty()) {
        d.Log.push_back(prNaoImportada + ": " + wErro);
        d.Achados.push_back(
            {tiiErro, "Referências não Importadas: " + prMesAno + " - " + wErro, "Dados não Importados", -1});
        return d;
    }
    d.Contagem = TDesfecho::dcImportado;
    // These keys must have the form that VerificaImportacaoFicha builds: "C.3.15|202503" for
    // worker 15 of company 3, with "T." for a third party.
    if (prLinha.CodCol > 0)
        FMesesGravados.insert("C." + std::to_string(prLinha.CodEmp) + "." + std::to_string(prLinha.CodCol) + "|" +
                              prLinha.RefArq);
    if (prLinha.CodTer > 0)
        FMesesGravados.insert("T." + std::to_string(prLinha.CodEmp) + "." + std::to_string(prLinha.CodTer) + "|" +
                              prLinha.RefArq);
    // Recorded only after a successful import, so a return that failed may be tried again if it
    // turns up later in the run.
    FRetornosGravados.insert(ChavePessoa(prLinha) + "|" + prLinha.Xml);
    d.Log.push_back("Foi importada a ficha para o TIPOCADASTRO nessa competência " + prMesAno + "!");
    d.Achados.push_back({tiiInformativo, "Referências Importadas: " + prMesAno, "Dados Importados", -1});
    return d;
}

// Answers through the two flags, one per register, and not by a return value. Callers must read
// them before the next call, which starts by clearing both.
void TImportaFichaFinanceiraIRRF5002::VerificaImportacaoFicha(int prCodEmp, int prCodCol, int prRef, int prCodTer) {
    FColConTemDadosFicha = FTercTemDadosFicha = false;
    const std::string wEmpresas = CondicaoEmpresas("BDCODEMP");
    if (prCodCol > 0) {
        std::string wSQL =
            " select BDCODEMP, BDCODCOL, BDREFIRFIR from KRHF_EMP_TFICHAIRRF   where BDREFIRFIR between ? and ?";
        if (!wEmpresas.empty()) wSQL += " and " + wEmpresas;
        // Statement and range together identify the open result. As long as they do not change,
        // the query stays open and each row costs just a search in it; a new range or company list
        // opens it again.
        const std::string wChave = wSQL + "|" + std::to_string(RefInicial) + "|" + std::to_string(RefFinal);
        if (!FSqlFichaColCon->Active() || FChaveFichaColCon != wChave) {
            FSqlFichaColCon->CommandTextParams(wSQL, {Variant(RefInicial), Variant(RefFinal)}, eaNone);
            FChaveFichaColCon = wChave;
        }
        if (!FSqlFichaColCon->IsEmpty())
            FColConTemDadosFicha = FSqlFichaColCon->SearchKey("BDCODEMP;BDCODCOL;BDREFIRFIR",
                                                              {Variant(prCodEmp), Variant(prCodCol), Variant(prRef)});
        // The query kept open does not see what this run wrote.
        FColConTemDadosFicha =
            FColConTemDadosFicha || FMesesGravados.count("C." + std::to_string(prCodEmp) + "." +
                                                         std::to_string(prCodCol) + "|" + std::to_string(prRef));
    }
    if (prCodTer > 0) {
        // The third party's income-tax row has no month in this query; it comes from the linked
        // service, whose BDREFPAGSERV fImportaFichaTerceiro fills with the income-tax month.
        std::string wSQL =
            " select TERC.BDCODEMP, TERC.BDCODTER, SERV.BDREFPAGSERV from KRHF_EMP_TFICHAIRRF_TERC TERC inner join "
            "KRH_BASE_TSERVTERC SERV on SERV.BDCODEMP = TERC.BDCODEMP and SERV.BDCODTER = TERC.BDCODTER and "
            "SERV.BDCODSERV = TERC.BDCODSERV where SERV.BDREFPAGSERV between ? and ?";
        // Both joined tables have a BDCODEMP, so the unqualified column of the shared condition
        // would be ambiguous here.
        if (!wEmpresas.empty()) wSQL += " and " + StrTran(wEmpresas, "BDCODEMP", "TERC.BDCODEMP");
        const std::string wChave = wSQL + "|" + std::to_string(RefInicial) + "|" + std::to_string(RefFinal);
        if (!FSqlFichaTerc->Active() || FChaveFichaTerc != wChave) {
            FSqlFichaTerc->CommandTextParams(wSQL, {Variant(RefInicial), Variant(RefFinal)}, eaNone);
            FChaveFichaTerc = wChave;
        }
        if (!FSqlFichaTerc->IsEmpty())
            FTercTemDadosFicha = FSqlFichaTerc->SearchKey("BDCODEMP;BDCODTER;BDREFPAGSERV",
                                                          {Variant(prCodEmp), Variant(prCodTer), Variant(prRef)});
        // As with the workers, months written earlier in this run are added from memory, because
        // the open result predates them.
        FTercTemDadosFicha =
            FTercTemDadosFicha || FMesesGravados.count("T." + std::to_string(prCodEmp) + "." +
                                                       std::to_string(prCodTer) + "|" + std::to_string(prRef));
    }
}

std::string TImportaFichaFinanceiraIRRF5002::PrimeiraLinhaLog() const {
    // Tested first because FResposta is also mrNo in this case, and the log would otherwise name a
    // choice the user was not asked to make.
    if (EhPeloAmbienteDeTransmissao && FNadaASubstituir)
        return std::string(cTituloLog) + "Nenhuma ficha com dados a substituir";
    if (EhPeloAmbienteDeTransmissao)
        return std::string(cTituloLog) +
               (FResposta == mrNo ? "Opção selecionada: Não substituir" : "Opção selecionada: Substituir");
    return std::string(cTituloLog) + (SubstituirDados ? "Opção \"Substituir dados da ficha\": Marcada"
                                                      : "Opção \"Substituir dados da ficha\": Desmarcada");
}

// Gathers the lines of a person under one entry, in the order in which people first appear, and
// starts each entry with the option in force. FIndiceLog holds positions and not pointers, since
// FLog may move its elements as it grows.
void TImportaFichaFinanceiraIRRF5002::AddLog(const std::string& prChaveLog, const std::string& prTexto) {
    auto it = FIndiceLog.find(prChaveLog);
    if (it == FIndiceLog.end()) {
        it = FIndiceLog.emplace(prChaveLog, FLog.size()).first;
        FLog.push_back({prChaveLog, {PrimeiraLinhaLog()}});
    }
    FLog[it->second].second.push_back(prTexto);
}

namespace {

TLogEvent* NovoLog(TComponent* prDono, bool prTransmissao) {
    TLogEvent* wLog = new TLogEvent(prDono, nullptr, logProcesso);
    // The screen is the owner of this component in transmission mode and the owner's owner
    // otherwise; either may be absent.
    TComponent* wTela = prTransmissao ? prDono->Owner() : (prDono->Owner() ? prDono->Owner()->Owner() : nullptr);
    if (wTela) {
        const std::string c = wTela->ClassName();
        // The screen is named in the log only when it is of an expected class. Started from
        // elsewhere, the log goes without a screen name.
        if ((prTransmissao && c == "TfrAmbienteTransmissaoeSocial") ||
            (!prTransmissao && (c == "TfrConsultaFichaIRTreeview" || c == "TfrConsultaFichaIRTerceirosTreeview")))
            wLog->setNomeTela(wTela);
    }
    wLog->SetTipoAcao(logProcesso);
    return wLog;
}

}  // namespace

// Writes the given lines at once, tied to no person. It serves the cancellation, where no row has
// produced a log entry.
void TImportaFichaFinanceiraIRRF5002::GravaLog(const std::vector<std::string>& prLinhas) {
    std::unique_ptr<TLogEvent> wLog(NovoLog(this, EhPeloAmbienteDeTransmissao));
    for (const std::string& l : prLinhas) wLog->AddAcao(l);
    wLog->Logger("");
}

// Writes what AddLog gathered, one log record per person and register, and empties the memory. A
// second call without new lines does nothing.
void TImportaFichaFinanceiraIRRF5002::GravaLog() {
    if (FLog.empty()) return;
    // The run's lines in one transaction, not one a person.
    TUnidadeTrabalho wUnidade;
    std::unique_ptr<TLogEvent> wLog(NovoLog(this, EhPeloAmbienteDeTransmissao));
    for (const auto& [wChave, wLinhas] : FLog) {
        const std::vector<std::string> p = Partes(wChave, '.');
        int wEmp = 0, wCol = 0, wTer = 0;
        if (p.size() == 3) {
            InteiroSemSinal(p[0], wEmp);
            InteiroSemSinal(p[1], wCol);
            InteiroSemSinal(p[2], wTer);
        }
        // Each record sets its own company and person and then resets the object, so the next
        // record does not inherit them. A person with both codes gets two records, each with its
        // own word in place of TIPOCADASTRO.
        const auto grava = [&](const char* prCampo, int prCodigo, const char* prTipo) {
            if (wEmp > 0) wLog->SetDadosPrincipais("BDCODEMP", Variant(wEmp));
            wLog->SetDadosPrincipais(prCampo, Variant(prCodigo));
            for (const std::string& l : wLinhas) wLog->AddAcao(StrTran(l, cTipoCadastro, prTipo));
            wLog->Logger("");
            wLog->InicializaVariaveis(true);
        };
        if (wCol > 0) grava("BDCODCOL", wCol, "colaborador");
        if (wTer > 0) grava("BDCODTER", wTer, "autônomo");
        // A return whose person was not found is logged under its company alone.
        if (wCol <= 0 && wTer <= 0) {
            if (wEmp > 0) wLog->SetDadosPrincipais("BDCODEMP", Variant(wEmp));
            for (const std::string& l : wLinhas) wLog->AddAcao(StrTran(l, cTipoCadastro, "trabalhador"));
            wLog->Logger("");
            wLog->InicializaVariaveis(true);
        }
    }
    // The lines are dropped from memory only after the confirmation, so a failure while writing
    // leaves them in FLog.
    wUnidade.Confirmar();
    FLog.clear();
    FIndiceLog.clear();
}

namespace {

// Whether the element, read as a document of its own, would lose a namespace declared above
// it in the batch (a prefix, or the default namespace): such an element is read from its own
// text, as it stands alone.
bool UsaDeclaracaoDeFora(const TXMLX_Node& prEvento) {
    // Collects what the ancestors declare. In a batch whose root declares the prefix "a", this
    // holds "a", and an event using a:item without declaring "a" itself gives true.
    std::set<std::string> wFora;  // prefixes declared above ("" the default namespace)
    for (TXMLX_Node p = prEvento.Parent(); p; p = p.Parent())
        for (const auto& [n, v] : p.Attributes()) {
            // An empty xmlns removes the default namespace instead of declaring one, so it does
            // not count.
            if (n == "xmlns" && !v.empty()) wFora.insert("");
            if (n.rfind("xmlns:", 0) == 0) wFora.insert(n.substr(6));
        }
    if (wFora.empty()) return false;
    // Works as a stack for the current branch: a prefix found here is declared inside the event
    // and therefore does not depend on the batch.
    std::vector<std::string> wDeclarados;  // from prEvento down to the element walked
    const auto usa = [&](const std::string& prPrefixo) {
        return wFora.count(prPrefixo) &&
               std::find(wDeclarados.begin(), wDeclarados.end(), prPrefixo) == wDeclarados.end();
    };
    // The depth is bounded: the file passed the nesting check.
    const std::function<bool(const TXMLX_Node&)> percorre = [&](const TXMLX_Node& prNo) {
        const size_t wMarca = wDeclarados.size();
        const std::vector<std::pair<std::string, std::string>> wAtributos = prNo.Attributes();
        // The declarations of an element apply to its own name and attributes too, so they are
        // pushed before either is checked.
        for (const auto& [n, v] : wAtributos) {
            if (n == "xmlns") wDeclarados.push_back("");
            if (n.rfind("xmlns:", 0) == 0) wDeclarados.push_back(n.substr(6));
        }
        bool wUsa = usa(prNo.Prefix());
        for (size_t i = 0; !wUsa && i < wAtributos.size(); ++i) {
            const std::string& n = wAtributos[i].first;
            const size_t k = n.find(':');
            // The xmlns declarations are not uses, and "xml" is predefined. An attribute without a
            // prefix is skipped because, in XML, the default namespace does not apply to
            // attributes.
            if (k != std::string::npos && n.compare(0, k, "xmlns") != 0 && n.compare(0, k, "xml") != 0)
                wUsa = usa(n.substr(0, k));
        }
        for (const TXMLX_Node& f : wUsa ? std::vector<TXMLX_Node>() : prNo.Children())
            if ((wUsa = percorre(f))) break;
        // Drops what this element declared, so that its siblings are not taken to be covered by
        // it.
        wDeclarados.resize(wMarca);
        return wUsa;
    };
    return percorre(prEvento);
}

}  // namespace

// Goes from the cheapest test to the most specific: empty text, raw text, parsing, structure of a
// return. Any failure gives a null pointer with the reason in prErro; success leaves prErro empty.
// The document is shared because each row made from it will hold it.
std::shared_ptr<TXMLX_Doc> TImportaFichaFinanceiraIRRF5002::CarregaArquivo(const TArquivoRetorno5002& prArquivo,
                                                                           std::string& prErro) {
    if (Trim(prArquivo.Texto).empty()) {
        prErro = "o arquivo está vazio";
        return nullptr;
    }
    prErro = fMotivoTextoRecusado5002(prArquivo.Texto);
    if (!prErro.empty()) return nullptr;
    auto wDoc = std::make_shared<TXMLX_Doc>();
    try {
        wDoc->LoadFromText(prArquivo.Texto);
    } catch (const EXMLX& e) {
        prErro = fMensagemXMLMalFormado5002(e.what());
        return nullptr;
    }
    prErro = fMotivoNaoEhRetorno5002(*wDoc);
    if (!prErro.empty()) return nullptr;
    return wDoc;
}

// Returns the nodes to import. From a batch these are the children of the tot elements that are,
// or contain, an evtIrrfBenef, so totals of other events are passed over; from a single return it
// is the root element.
std::vector<TXMLX_Node> TImportaFichaFinanceiraIRRF5002::EventosDoArquivo(const TXMLX_Doc& prDoc, bool& prLote,
                                                                          std::string& prErro) {
    std::vector<TXMLX_Node> wEventos;
    prLote = !GetListNodes(GetFirstNodeName(prDoc, "retornoEventos"), "evento").empty();
    if (prLote) {
        for (const TXMLX_Node& t : GetListNodes(prDoc, "tot"))
            for (const TXMLX_Node& e : t.Children())
                if (e.LocalName() == "evtIrrfBenef" || GetFirstNodeName(e, "evtIrrfBenef")) wEventos.push_back(e);
    } else {
        // Outside a batch the row is built from the first evtIrrfBenef found, so a second one
        // would be left out without notice; the file is refused instead.
        if (GetListNodes(prDoc, "evtIrrfBenef").size() > 1) {
            prErro = "o arquivo traz mais de um evento evtIrrfBenef fora de um lote de retorno";
            return {};
        }
        wEventos.push_back(prDoc.DocumentElement());
    }
    if (wEventos.empty()) prErro = "o lote de retorno não traz nenhum evento S-5002 (evtIrrfBenef)";
    return wEventos;
}

// Makes one row per event of the file. An error of the whole file returns no rows with prErro
// filled, while an error of one event stays in its row; PercorreArquivo then refuses the file
// because of that row.
std::vector<TImportaFichaFinanceiraIRRF5002::TLinha> TImportaFichaFinanceiraIRRF5002::LinhasDoArquivo(
    const TArquivoRetorno5002& prArquivo, int prEmpresa, std::string& prErro) {
    const std::shared_ptr<const TXMLX_Doc> wDoc = CarregaArquivo(prArquivo, prErro);
    if (!wDoc) return {};
    bool wLote = false;
    const std::vector<TXMLX_Node> wEventos = EventosDoArquivo(*wDoc, wLote, prErro);
    if (!prErro.empty()) return {};
    // The registers are read only once a file has proved usable, and the flags inside make these
    // calls cost nothing for the following files.
    FCadastros->LeEmpresas();
    FCadastros->LeTerceiros();
    std::vector<TLinha> wLinhas;
    for (const TXMLX_Node& e : wEventos) {
        const std::string wTexto = wLote ? e.XML() : wDoc->XML();
        // An event that depends on no outer declaration shares the batch's document and need not
        // be parsed again. The others are parsed from their own text, to be judged as they stand
        // alone.
        if (!wLote || !UsaDeclaracaoDeFora(e)) {
            wLinhas.push_back(LinhaDoEvento(wDoc, e, wTexto, prArquivo.Nome, prEmpresa));
            continue;
        }
        auto wProprio = std::make_shared<TXMLX_Doc>();
        try {
            wProprio->LoadFromText(wTexto);
        } catch (const EXMLX& x) {
            // An event whose namespace prefixes were declared outside it, say.
            TLinha l;
            l.Xml = wTexto;
            l.Origem = prArquivo.Nome;
            l.Erro = fMensagemXMLMalFormado5002(x.what());
            wLinhas.push_back(std::move(l));
            continue;
        }
        wLinhas.push_back(LinhaDoEvento(wProprio, wProprio->DocumentElement(), wTexto, prArquivo.Nome, prEmpresa));
    }
    return wLinhas;
}

TImportaFichaFinanceiraIRRF5002::TLinha TImportaFichaFinanceiraIRRF5002::LinhaDoEvento(
    const std::shared_ptr<const TXMLX_Doc>& prDoc, const TXMLX_Node& prEvento, const std::string& prTexto,
    const std::string& prOrigem, int prEmpresa) {
    TLinha l;
    l.Xml = prTexto;
    l.Origem = prOrigem;
    // The row holds a share in the document, so the node in Evento stays valid after this function
    // has returned and until the row is gone.
    l.Documento = prDoc;
    l.Evento = prEvento;
    const TXMLX_Node e = prEvento.LocalName() == "evtIrrfBenef" ? prEvento : GetFirstNodeName(prEvento, "evtIrrfBenef");
    // The month comes as "2025-03" and becomes "202503", the form expected by the range, the check
    // for existing data and MesAno.
    l.RefArq = StrTran(GetFirstNodeValueByName_Str(e, "perApur"), "-", "");
    // The digits are kept apart from the formatted CPF: the registers are keyed by digits, while
    // the row shows the formatted text.
    const std::string wCpf = fSohNumeros(GetFirstNodeValueByName_Str(e, "cpfBenef"));
    l.Cpf = wCpf.empty() ? "" : fTrataCPF(wCpf);
    AtribuiEmpresa(l, e, wCpf, prEmpresa);
    // Workers are looked up within the company, so without a company there is no person to search
    // for.
    if (l.Erro.empty()) AtribuiPessoa(l, e, wCpf);
    return l;
}

// Finds the company of the return, by the caller's choice or by the employer's inscription, and
// leaves either a code and name or an error in the row.
void TImportaFichaFinanceiraIRRF5002::AtribuiEmpresa(TLinha& prLinha, const TXMLX_Node& prEvt, const std::string& prCpf,
                                                     int prEmpresa) {
    const TXMLX_Node wEmpregador = GetFirstNodeName(prEvt, "ideEmpregador");
    const std::string wTpInsc = GetFirstNodeValueByName_Str(wEmpregador, "tpInsc");
    const std::string wNrInsc = fSohNumeros(GetFirstNodeValueByName_Str(wEmpregador, "nrInsc"));
    // An employer by CNPJ is given by its root (8 digits); by CPF, whole.
    const auto ehDoEmpregador = [&](const TCadastros::TEmpresa& x) {
        // Without this, a return with no inscription would match a company registered without a
        // document.
        if (wNrInsc.empty()) return false;
        // The cut at 8 digits accepts a root as well as a whole CNPJ: "12345678" and
        // "12345678000195" both match the companies of that root. Fewer digits match none.
        if (wTpInsc == "1") return x.Documento.size() == 14 && x.Documento.compare(0, 8, wNrInsc.substr(0, 8)) == 0;
        return x.Documento == wNrInsc;
    };
    // The head office and its branches share the root: the return goes to the one where the
    // CPF is a worker, the head office first (a third party's, to the head office).
    TCadastros& c = *FCadastros;
    // The pointers refer to the elements of Empresas, which LeEmpresas has already filled and
    // which does not change afterwards.
    std::vector<const TCadastros::TEmpresa*> wCandidatas;
    for (const TCadastros::TEmpresa& x : c.Empresas)
        if (prEmpresa != 0 ? x.Codigo == prEmpresa : ehDoEmpregador(x)) wCandidatas.push_back(&x);
    // The sort is stable, so within head offices and within branches the order by company code
    // from the query is kept and the choice is the same at every run.
    std::stable_sort(wCandidatas.begin(), wCandidatas.end(),
                     [](const auto* a, const auto* b) { return a->EhMatriz() && !b->EhMatriz(); });
    // The first candidate stands unless the loop below finds the CPF among the workers of one. The
    // loop stops at the first hit, so workers of the remaining companies need not be read.
    const TCadastros::TEmpresa* wEmpresa = wCandidatas.empty() ? nullptr : wCandidatas.front();
    for (const TCadastros::TEmpresa* x : wCandidatas)
        if (!prCpf.empty() && c.ColaboradoresDa(x->Codigo).count(prCpf)) {
            wEmpresa = x;
            break;
        }
    // A company chosen by the caller was accepted as candidate by its code alone; here it must
    // also prove to be the employer, or the return would be written to another company.
    if (prEmpresa != 0 && wEmpresa && !ehDoEmpregador(*wEmpresa)) {
        prLinha.CodEmp = prEmpresa;
        prLinha.Erro =
            "o empregador do retorno (inscrição " + wNrInsc + ") não é a empresa " + std::to_string(prEmpresa);
    } else if (!wEmpresa) {
        prLinha.CodEmp = prEmpresa;
        prLinha.Erro = prEmpresa != 0
                           ? "a empresa " + std::to_string(prEmpresa) + " não está cadastrada"
                           : "nenhuma empresa cadastrada tem a inscrição do empregador do retorno (" + wNrInsc + ")";
    } else {
        prLinha.CodEmp = wEmpresa->Codigo;
        prLinha.NomeEmp = c.NomeEmpresa(prLinha.CodEmp);
    }
}

// Sets either the third party or the worker, not both, so a file's row has one person code at
// most. Finding no one is an error of the row and thereby of its file.
void TImportaFichaFinanceiraIRRF5002::AtribuiPessoa(TLinha& prLinha, const TXMLX_Node& prEvt,
                                                    const std::string& prCpf) {
    // A return of self-employed work only (categories 7xx) goes to the third party first; any
    // other to the worker first.
    bool wAutonomo = true;
    // One category that does not begin with 7 is enough to make this false. A return without any
    // dmDev keeps it true and so tries the third party first.
    for (const TXMLX_Node& dm : GetListNodes(prEvt, "dmDev"))
        wAutonomo = wAutonomo && GetFirstNodeValueByName_Str(dm, "codCateg").rfind('7', 0) == 0;
    TCadastros& c = *FCadastros;
    const auto& wCols = c.ColaboradoresDa(prLinha.CodEmp);
    const auto col = wCols.find(prCpf);
    const auto ter = c.Terceiros.find(prCpf);
    const bool wTemCol = !prCpf.empty() && col != wCols.end();
    const bool wTemTer = !prCpf.empty() && ter != c.Terceiros.end();
    // When the CPF is in both registers, the categories decide: all 7xx takes the third party,
    // anything else the worker. When it is in just one, that one is used whatever the categories.
    if (wTemTer && (wAutonomo || !wTemCol)) {
        prLinha.CodTer = ter->second.first;
        prLinha.Nome = ter->second.second;
    } else if (wTemCol) {
        prLinha.CodCol = col->second.first;
        prLinha.Nome = col->second.second;
    } else {
        prLinha.Erro = "nenhum colaborador da empresa " + std::to_string(prLinha.CodEmp) + " nem terceiro tem o CPF " +
                       (prLinha.Cpf.empty() ? std::string("(vazio)") : prLinha.Cpf);
    }
}
