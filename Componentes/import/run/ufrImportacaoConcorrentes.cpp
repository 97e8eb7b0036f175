// The import form: creation, layouts, script lists, source-file collection, cursors.
#include "ufrImportacaoConcorrentes.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "ModuloEnlace/uAcessoExclusivo.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uDialogosQDR.h"
#include "VCL/uArquivoSeguro.h"
#include "uDespachoFuncoesImportacao.h"
#include "uExecucaoImportacao.h"
#include "uFuncoesFormImportacao.h"
#include "uLayoutsImportacao.h"
#include "uMapasChavesImportacao.h"
#include "uPacoteScripts.h"
#include "uUtilImportadorConcorrentes.h"

namespace fs = std::filesystem;

namespace {

// "a\b/c" split on either separator, empty parts dropped.
std::vector<std::string> Componentes(const std::string& prTexto) {
    std::vector<std::string> w;
    std::string wParte;
    for (char c : prTexto) {
        if (c == '\\' || c == '/') {
            if (!wParte.empty()) w.push_back(wParte);
            wParte.clear();
        } else {
            wParte += c;
        }
    }
    // A text that does not end in a separator still holds its last part here.
    if (!wParte.empty()) w.push_back(wParte);
    return w;
}

// The folders below prRaiz named by prComps ignoring case; empty when one is missing.
std::string ResolvePasta(const std::string& prRaiz, const std::vector<std::string>& prComps) {
    // With no components the answer is the root itself, which is how files lying directly under it
    // are reached.
    std::string w = prRaiz;
    for (const auto& c : prComps) {
        const std::string wProx = LayoutsImportacao::EntradaSemCaixa(w, c);
        if (wProx.empty()) return "";
        w = wProx;
    }
    return w;
}

// Whether prNome matches prPadrao ("*" any run, "?" one character), case ignored.
bool CasaCoringa(const std::string& prNome, const std::string& prPadrao) {
    const std::string n = UpperCase(prNome), p = UpperCase(prPadrao);
    // i and j walk name and pattern; wEstrela is the last "*" met, and wMarca the place in the
    // name where the text it covers ends.
    size_t i = 0, j = 0, wEstrela = std::string::npos, wMarca = 0;
    while (i < n.size()) {
        if (j < p.size() && (p[j] == '?' || p[j] == n[i])) {
            ++i, ++j;
        } else if (j < p.size() && p[j] == '*') {
            // A "*" covers nothing at first and grows only when what follows it fails to match.
            wEstrela = j++, wMarca = i;
        } else if (wEstrela != std::string::npos) {
            // The last "*" takes one more character and the rest is tried again. For "ABB" and
            // "A*B", the first B uses up the pattern with a B left over, so the star takes that
            // first B and the second one matches.
            j = wEstrela + 1, i = ++wMarca;
        } else {
            return false;
        }
    }
    while (j < p.size() && p[j] == '*') ++j;
    // Stars left at the end match nothing, so "AB" fits "AB*"; any other leftover means the name
    // was too short.
    return j == p.size();
}

// Answers full paths of either the subfolders or the regular files, one level deep. A missing or
// unreadable folder gives an empty list, and sorting makes the result independent of the
// directory's own order.
std::vector<fs::path> Entradas(const std::string& prPasta, bool prPastas) {
    std::vector<fs::path> w;
    std::error_code ec;
    if (prPasta.empty() || !fs::is_directory(prPasta, ec)) return w;
    for (const auto& e : fs::directory_iterator(prPasta, ec))
        if (prPastas ? e.is_directory() : e.is_regular_file()) w.push_back(e.path());
    std::sort(w.begin(), w.end());
    return w;
}

}  // namespace

namespace {

// What the record rules read of the form.
class TContextoRegrasForm : public TContextoRegrasImportacao {
public:
    // Keeps a reference to the form, which owns this object through ContextoRegras. The answers
    // are read from the form at each call, so the rules see its state of that moment.
    explicit TContextoRegrasForm(TfrImportacaoConcorrentes& prForm) : F(prForm) {}
    bool ModoFormulario() const override { return false; }
    std::string TabelaDestino() const override { return F.Gravador.Tabela(); }
    int TipoImportacao() const override { return ContextoHost().TipoImportacaoConcorrentes; }
    // Reads the values waiting in the recorder, before they reach the table.
    std::string ValorPendente(const std::string& prCampo) const override {
        return F.Gravador.wSLpMoveValues.Values(prCampo);
    }
    std::string ScriptAtual() const override { return F.ckScripts->Selecionado(); }
    int ParametroTFUC() const override {
        TSQLMGRPool q;
        q->CommandText("select first 1 BDTFUC from TPARGERIMPCONC order by BDCODIGO", eaNone);
        // Without a parameter row the answer is 0; with several, the lowest BDCODIGO decides.
        return q->IsEmpty() ? 0 : q->FN("BDTFUC").AsInteger();
    }
    Variant CampoImp(const std::string& prCampo) override { return F.pCampoImp(prCampo); }
    int Referencia() const override {
        int a = 0, m = 0, d = 0;
        DecodeDate(Date(), a, m, d);
        // Year and month in one number: March 2024 gives 202403.
        return a * 100 + m;
    }
    int EmpresaAtual() const override { return F.wpSetEmpresa; }
    int FilialAtual() const override { return F.wpSetFilial; }
    int ColaboradorAtual() const override { return F.wpSetColaborador; }

private:
    TfrImportacaoConcorrentes& F;
};

}  // namespace

// The order of the steps matters. The controls come first because the callbacks and cbLayoutChange
// use them, the rule objects come before the layouts since pInicializaForm resets the rules, and
// the scripts are unpacked before the layouts are looked up in the program folder.
TfrImportacaoConcorrentes::TfrImportacaoConcorrentes(TComponent* prOwner, bool prDesempacotar) : TForm(prOwner) {
    SetCaption("Importação");
    cbTipoImportacao = new TComboBox(this);
    cbTipoImportacao->Items().Add("Importação nova");
    cbTipoImportacao->Items().Add(ContextoHost().SubstituiNomeSistema("Cliente já está usando o #SISTEMA#"));
    cbLayout = new TComboBox(this);
    ckSelectAllEmp = new TCheckBox(this);
    ckSelectAllEmp->SetCaption("Marcar/desmarcar todos scripts");
    ckUsarRecursos = new TCheckBox(this);
    ckUsarRecursos->SetCaption("Usar recursos de personalização");
    edRefFeriasRescisao = new TEdit(this);
    ckScripts = new TCheckListBox(this);
    lbArqScriptX = new TLabelCor(this);
    lbArqScriptX->SetCaption("Arquivos a importar do script selecionado (pressione DELETE para excluir)");
    lbArqScriptX->OnClick = [this](TObject*) { lbArqScriptXClick(); };
    lbArqScript = new TListBox(this);
    mnDesc = new TMemo(this);
    mnDesc->SetEnabled(false);
    lbpb = new TLabel(this);
    lbProgNum = new TLabel(this);
    lbTempo = new TLabel(this);
    pbTotal = new TProgressBar(this);
    pbAtual = new TProgressBar(this);
    btOK = new TButton(this);
    btOK->SetCaption("&OK");
    btFechar = new TButton(this);
    btFechar->SetCaption("&Fechar");
    // The recorder reaches the progress label only through these two callbacks, which hold the
    // form's address and must not be called after it is gone.
    Gravador.LerProgresso = [this] { return lbpb->Caption(); };
    Gravador.MostrarProgresso = [this](const std::string& s) { MostraProgresso(s); };
    // The three are built in this order because each takes references to those before it.
    ContextoRegras = std::make_unique<TContextoRegrasForm>(*this);
    Consultas = std::make_unique<TConsultasFormImportacao>(*ContextoRegras);
    Regras = std::make_unique<TRegrasGravacaoImportacao>(Gravador, *Consultas, *ContextoRegras);
    // Product tables outside the key maps (the pay items) have no worker key.
    Gravador.CriaEmpresas = [this] { return UpperCase(Trim(ContextoRegras->ScriptAtual())) == "EMPRESAS"; };
    // A job title becomes a function of the plan in force; another installation's import
    // (kind 2) brings the codes of its own.
    Gravador.PlanoFuncoes = [this] {
        // With kind 2 the answer is -1 instead of a plan. The kind is read at each call because
        // cbLayoutChange may change it with every layout chosen.
        return ContextoHost().TipoImportacaoConcorrentes == 2 ? -1 : Consultas->GetbdCODPLAFUC();
    };
    Gravador.AntesDeGravar = [this](TGravadorRegistros& g) {
        // The rules get true only for a table the key maps know and for which they name a worker
        // key field. Conhece is asked first, so the field is never requested for an unknown table.
        return Regras->BeforeGrava(TMapasChavesImportacao::Conhece(g.Tabela()) &&
                                   !TMapasChavesImportacao::GetFieldCodigoColContr(g.Tabela(), false).empty());
    };

    const std::string wPrograma = ContextoHost().PastaPrograma();
    if (prDesempacotar && !IsProjectDebug()) {
        const std::string wPacote = LayoutsImportacao::EntradaSemCaixa(wPrograma, "SCRIPTS.PAK");
        // A running import reads its scripts from there script by script: they stay until it ends.
        std::unique_ptr<TAcessoExclusivo> wAcesso;
        // Access is sought only when there is a package to unpack. A refusal becomes a message and
        // leaves wAcesso empty, so the form still opens with the scripts already installed.
        if (!wPacote.empty()) try {
                wAcesso = TExecucaoImportacao::TomaAcessoExclusivo();
            } catch (const std::exception& e) {
                MsgOK(std::string(e.what()) + " Os scripts instalados ficam como estão.");
            }
        // The exclusive access lasts until the end of this block, so it covers the whole unpacking
        // and is released before the layouts are read.
        if (wAcesso) PacoteScripts::Desempacotar(wPacote, wPrograma);
    }
    // A developer's installation copies into ordinary tables, whose rows can be looked at
    // from another connection after the run.
    if (IsProjectDebug()) lbArqScriptXClick();
    // These cursors are read once here. After a write to the first three tables,
    // pAtualizaInfoTabela must be called to bring their rows up to date.
    wDAOFuns.reset(TSQLMGR::CreateMgr(nullptr));
    wDAOFuns->CommandText("select * from KRH_EMP_TCOLCON", eaNone);
    wDAODependentes.reset(TSQLMGR::CreateMgr(nullptr));
    wDAODependentes->CommandText("select * from KRH_EMP_TDEP", eaNone);
    wDAOTerceirosRef.reset(TSQLMGR::CreateMgr(nullptr));
    wDAOTerceirosRef->CommandText("select * from TTERCEIRO", eaNone);
    wDAOSindTrab.reset(TSQLMGR::CreateMgr(nullptr));
    wDAOSindTrab->CommandText("select * from KRH_BASE_TSINDTRAB", eaNone);
    // Counted before this form runs any import, so it can serve as the starting point for the
    // report.
    ContagensIniciais = RelatorioImportacao::pConsultaInical();

    Despacho = std::make_unique<TDespachoFuncoesImportacao>(this);
    RegistraFuncoesFormImportacao(*Despacho, *this);
    FExt = LayoutsImportacao::cExt(wPrograma);
    for (const auto& l : LayoutsImportacao::Descobrir(wPrograma, FExt)) {
        // Names and folders are added together, so an index in cbLayout is also the index in
        // wPath; PastaLayout relies on that.
        cbLayout->Items().Add(l.Nome);
        wPath.push_back(l.Pasta);
    }
    cbLayout->SetItemIndex(cbLayout->Items().Count() > 0 ? 0 : -1);
    // Loads the scripts of the first layout. With no layout it shows its message and leaves the
    // script list empty.
    cbLayoutChange();
    btOK->SetEnabled(!wPath.empty());
}

// Defined here because deleting what the unique_ptr members hold needs their complete types.
TfrImportacaoConcorrentes::~TfrImportacaoConcorrentes() = default;

std::string TfrImportacaoConcorrentes::PastaLayout() const {
    const int i = cbLayout->ItemIndex();
    // No selection, or an index beyond the folders found, gives an empty text, which callers take
    // as "no layout".
    return (i >= 0 && i < static_cast<int>(wPath.size())) ? wPath[i] : std::string();
}

std::string TfrImportacaoConcorrentes::ScriptSelecionado() const {
    return ckScripts->Selecionado();
}

void TfrImportacaoConcorrentes::lbArqScriptXClick() {
    // This switches rather than sets, so a second call undoes the first. Red text signals that the
    // copy goes to ordinary tables.
    wUsaFBTabelaTemporaria = !wUsaFBTabelaTemporaria;
    lbArqScriptX->CorTexto = wUsaFBTabelaTemporaria ? clBtnFace : clRed;
}

std::string TfrImportacaoConcorrentes::MarcadorTabelaTemporaria() {
    return ContextoHost().CaminhoLocal("c:\\bdcli\\tabela.qdr");
}

void TfrImportacaoConcorrentes::DoShow() {
    TForm::DoShow();
    SetLeft(0);
    SetTop(0);
    // Until a kind of import is chosen the fields stay locked; cbTipoImportacaoChange unlocks
    // them.
    if (cbTipoImportacao->ItemIndex() < 0) pControlaEnableCamposTela(false);
    // The presence of the marker file flips the table mode; its content is not read.
    if (FileExists(MarcadorTabelaTemporaria())) lbArqScriptXClick();
}

void TfrImportacaoConcorrentes::MostraProgresso(const std::string& prTexto) {
    lbpb->SetCaption(prTexto);
}

// Puts the form back to its state before any run: texts, current company and worker, recorder,
// rules and cursors. The cursors are new and have no statement yet, so a field read before a
// script opens one raises an exception.
void TfrImportacaoConcorrentes::pInicializaForm() {
    wpSQL.clear(), wpSQLAux.clear(), wpSQLAux2.clear();
    wpSetEmpresa = 0, wpSetColaborador = 0;
    Gravador.LimpaTabela();
    if (Regras) Regras->InicializaLayout();
    FDAO.reset(TSQLMGR::CreateMgr(nullptr));
    wDAOAux.reset(TSQLMGR::CreateMgr(nullptr));
    wDAOAux2.reset(TSQLMGR::CreateMgr(nullptr));
    // One empty file list per script, which is why the script list must be filled before this
    // method is called.
    wArqImp.assign(ckScripts->Count(), TStringList());
}

void TfrImportacaoConcorrentes::cbLayoutChange() {
    ckScripts->Clear();
    // Any failure while loading ends in the handler below, which shows the reason and empties the
    // lists, so a half-loaded layout cannot be run.
    try {
        const std::string wPasta = PastaLayout();
        if (wPasta.empty()) throw Exception("Nenhum layout no pacote de scripts.");
        FExt = LayoutsImportacao::cExt(ContextoHost().PastaPrograma());
        for (const auto& s : LayoutsImportacao::Scripts(wPasta, FExt)) ckScripts->Add(s);
        // A CBANCO script marks a layout that reads from a database; ckScriptsClickCheck then
        // looks for no source files.
        wEhBaseComBancoDeDados = !LayoutsImportacao::EntradaSemCaixa(wPasta, "CBANCO" + FExt).empty();
        // Must follow the filling of ckScripts, whose count sizes wArqImp.
        pInicializaForm();
        const auto wDesc = LayoutsImportacao::LerDescricao(wPasta, FExt);
        // A missing kind brings only a message, and the loading goes on.
        if (wDesc.Tipo.empty())
            MsgOK(
                "Este script está com problema. Você deve informar o \"tipo\" no DESCRICAO.DLL se folha ou "
                "contabilidade");
        const int wTipo = LayoutsImportacao::TipoImportacao(wDesc.Tipo);
        // The kind is kept in the shared host context, where the rules, the recorder's callbacks
        // and ckScriptsClickCheck read it.
        ContextoHost().TipoImportacaoConcorrentes = wTipo;
        for (const auto& m : wDesc.Mensagens) DlgInfOk(m);
        // The layout's own manual. Nothing here opens a PDF viewer: the clerk is told where it is.
        const std::string wManual = LayoutsImportacao::EntradaSemCaixa(wPasta, "Manual.pdf");
        if (!wManual.empty() &&
            DlgConfSimNao("Existe um manual disponível para esta importação. Gostaria de exibi-lo?") == mrYes)
            DlgInfOk("O manual desta importação está em " + wManual + ".");
        // The name is also the value of BDLAYOUT in the mapping rows. 30 characters pass and 31
        // raise, which empties the script list.
        if (cbLayout->Items()[cbLayout->ItemIndex()].size() > 30)
            throw Exception("Nome do layout não pode ter mais de 30 posições");
    } catch (const std::exception& e) {
        MsgOK("Verifique se os scripts estão no formato correto '" + FExt + "'\n" + e.what());
        // Both lists are emptied together, so no script remains without its entry in wArqImp.
        ckScripts->Clear();
        wArqImp.clear();
    }
}

void TfrImportacaoConcorrentes::cbTipoImportacaoChange() {
    const int i = cbTipoImportacao->ItemIndex();
    pControlaEnableCamposTela(i >= 0);
    // Only the second choice, index 1, means that the client already uses the product.
    Gravador.ClienteJaUsa = (i == 1);
}

void TfrImportacaoConcorrentes::pControlaEnableCamposTela(bool prHabilitarCampos) {
    // The script list stands for the whole group: if it is already in the wanted state, the other
    // controls are left as they are.
    if (prHabilitarCampos == ckScripts->Enabled()) return;
    for (TControl* c : std::vector<TControl*>{ckScripts, cbLayout, edRefFeriasRescisao, ckSelectAllEmp, ckUsarRecursos,
                                              btOK, btFechar})
        c->SetEnabled(prHabilitarCampos);
}

void TfrImportacaoConcorrentes::ckScriptsClick() {
    const int i = ckScripts->ItemIndex();
    if (i < 0) return;
    // Shows the files gathered when the script was ticked. The access is checked, so an index
    // without a list raises instead of reading past the end.
    lbArqScript->Items() = wArqImp.at(i);
    mnDesc->Lines().Clear();
    const std::string wArq = LayoutsImportacao::ArquivoScript(PastaLayout(), ckScripts->Items()[i], FExt);
    if (wArq.empty()) return;
    TStringList wLinhas;
    wLinhas.LoadFromFile(wArq);
    // Only lines starting with "//#" are shown: "//#Reads the workers" appears as "Reads the
    // workers".
    for (const auto& l : wLinhas)
        if (l.rfind("//#", 0) == 0) mnDesc->Lines().Add(l.substr(3));
}

bool TfrImportacaoConcorrentes::MarcarScript(const std::string& prNome) {
    const int i = ckScripts->Items().IndexOf(prNome);
    if (i < 0) return false;
    ckScripts->SetChecked(i, true);
    ckScripts->SetItemIndex(i);
    // Ticking from code goes through the same step as the user's click, so the source files are
    // gathered here too.
    ckScriptsClickCheck(i);
    // Read again because the step above may have taken the tick off, for instance when no source
    // file was found.
    return ckScripts->Checked(i);
}

void TfrImportacaoConcorrentes::ckSelectAllEmpClick() {
    const int k = cbTipoImportacao->ItemIndex();
    // Without a valid kind of import the box unticks itself and the scripts keep their marks.
    if (k != 0 && k != 1) {
        ckSelectAllEmp->SetChecked(false);
        return;
    }
    if (PastaLayout().empty()) return;
    for (int i = 0; i < ckScripts->Count(); ++i) {
        ckScripts->SetChecked(i, ckSelectAllEmp->Checked());
        // ckScriptsClick works on the current item, so the selection moves along with the loop and
        // ends on the last script.
        ckScripts->SetItemIndex(i);
        ckScriptsClick();
    }
}

void TfrImportacaoConcorrentes::ckScriptsClickCheck(int prItem) {
    if (prItem < 0 || prItem >= ckScripts->Count()) return;
    // A list of another size belongs to another set of scripts, so it is replaced by empty
    // entries, one for each script.
    if (static_cast<int>(wArqImp.size()) != ckScripts->Count()) wArqImp.assign(ckScripts->Count(), TStringList());
    if (!ckScripts->Checked(prItem)) {
        // An unticked script keeps no files; ticking it again gathers them anew.
        wArqImp[prItem].Clear();
        return;
    }
    // The tick stands without files here, since the data comes from a database.
    if (wEhBaseComBancoDeDados) return;
    // The visible list is the collecting place: ColetaArquivos adds to it, and the result is
    // copied to wArqImp after the loop. Without this step the files of the script shown before
    // would be mixed in.
    lbArqScript->Items().Clear();
    const std::string wArq = LayoutsImportacao::ArquivoScript(PastaLayout(), ckScripts->Items()[prItem], FExt);
    TStringList wLinhas;
    if (!wArq.empty()) wLinhas.LoadFromFile(wArq);
    for (const auto& l : wLinhas) {
        // In this mode only the "//&" lines count. Each names a script that must be ticked first,
        // and source files are not searched.
        if (FSohVerificarScriptsDependentes) {
            if (l.rfind("//&", 0) != 0) continue;
            const std::string wPre = Trim(l.substr(3));
            const int j = ckScripts->Items().IndexOf(wPre);
            // A required script that the layout does not have is treated like one that is not
            // ticked.
            if (j < 0 || !ckScripts->Checked(j)) {
                // The tick and the files are withdrawn before the message, so the form is already
                // consistent while it is shown.
                ckScripts->SetChecked(prItem, false);
                wArqImp[prItem].Clear();
                ckScriptsClick();
                MsgOK("Você deve selecionar o script de " + wPre + " antes de marcar este script.");
                return;
            }
        } else if (UpperCase(l.substr(0, 7)) == "//@ARQ=") {
            // The text after the seven characters of the mark is the path: "//@ARQ=EMP\X.DB" asks
            // for "EMP\X.DB". A script may have several such lines, and their files add up.
            ColetaArquivos(Trim(l.substr(7)));
        }
    }
    wArqImp[prItem] = lbArqScript->Items();
    const int wTipo = ContextoHost().TipoImportacaoConcorrentes;
    // A script without source files has nothing to read and loses its tick, except for kinds 2 and
    // 3 and when only the required scripts are being checked.
    if (lbArqScript->Items().Count() == 0 && wTipo != 2 && wTipo != 3 && !FSohVerificarScriptsDependentes)
        ckScripts->SetChecked(prItem, false);
}

void TfrImportacaoConcorrentes::ColetaArquivos(const std::string& prTexto) {
    // Source paths stay under the root that stands for the drive.
    for (const auto& c : Componentes(prTexto))
        if (c == ".." || c.find(':') != std::string::npos)
            throw Exception("O caminho de origem \"" + prTexto +
                            "\" do script sai da pasta de origem. Corrija o script.");
    // k becomes the length of the longest run of capital D, which stands for the variable part of
    // a folder name: "EMP\EDDDD\F.TXT" gives 4.
    size_t k = 0;
    while (prTexto.find(std::string(k + 1, 'D')) != std::string::npos) ++k;
    const std::string wRaiz =
        RaizOrigem.empty() ? ContextoHost().PastaUnidadeC() : IncludeTrailingPathDelimiter(RaizOrigem);
    if (k == 0) {
        TryInclui(prTexto);
        return;
    }
    // The path is cut around the first run of that length: "EMP\EDDDD\F.TXT" gives the base
    // "EMP\E" and the rest "\F.TXT".
    const size_t p = prTexto.find(std::string(k, 'D'));
    const std::string wBase = prTexto.substr(0, p), wResto = prTexto.substr(p + k);
    // A base ending in a separator means that the run starts the folder name. Otherwise its last
    // component is a fixed beginning, "E" in the example, and only "EMP" is a folder to open.
    const bool wBarra = !wBase.empty() && (wBase.back() == '\\' || wBase.back() == '/');
    std::vector<std::string> wComps = Componentes(wBase);
    std::string wPrefixo;
    if (!wBarra && !wComps.empty()) {
        wPrefixo = wComps.back();
        wComps.pop_back();
    }
    // A missing folder gives an empty text, for which Entradas answers an empty list, so nothing
    // is added and no error is raised.
    const std::string wPasta = ResolvePasta(wRaiz, wComps);
    for (const auto& wSub : Entradas(wPasta, true)) {
        const std::string wNome = wSub.filename().string();
        if (UpperCase(wNome.substr(0, wPrefixo.size())) != UpperCase(wPrefixo)) continue;
        const std::string wResta = wNome.substr(wPrefixo.size());
        // What follows the prefix must be exactly k characters long, digits or not: "E0001" leaves
        // "0001" and passes, "E001" does not.
        if (wResta.size() != k) continue;
        // The run is replaced by what was found, here "EMP\E0001\F.TXT", and TryInclui resolves
        // that path from the root again.
        TryInclui(wBase + wResta + wResto);
    }
}

// Adds the existing files that fit one path whose folders are already definite. The last component
// is the file name or pattern; a path that leads nowhere adds nothing, so a script may name files
// that a given source does not have.
void TfrImportacaoConcorrentes::TryInclui(const std::string& prCaminho) {
    const std::string wRaiz =
        RaizOrigem.empty() ? ContextoHost().PastaUnidadeC() : IncludeTrailingPathDelimiter(RaizOrigem);
    std::vector<std::string> wComps = Componentes(prCaminho);
    if (wComps.empty()) return;
    const std::string wArquivo = wComps.back();
    wComps.pop_back();
    const std::string wPasta = ResolvePasta(wRaiz, wComps);
    if (wPasta.empty()) return;
    auto Inclui = [this](const fs::path& a) {
        // Two lines of a script may reach the same file; it is listed once, where it was first
        // found.
        if (lbArqScript->Items().IndexOf(a.string()) < 0) lbArqScript->Items().Add(a.string());
    };
    if (wArquivo.find('*') != std::string::npos) {
        for (const auto& a : Entradas(wPasta, false))
            if (CasaCoringa(a.filename().string(), wArquivo)) Inclui(a);
    } else if (wArquivo.find('N') != std::string::npos) {
        // Each N stands for one digit: "FOL01.TXT" turns into "FOLNN.TXT" and fits that pattern. A
        // letter N in the file's name stays as it is, so a plain name containing one is still
        // found by the same comparison.
        for (const auto& a : Entradas(wPasta, false)) {
            std::string wNome = a.filename().string();
            // Each position stands for one character, so names of another length cannot fit.
            if (wNome.size() != wArquivo.size()) continue;
            for (char& c : wNome)
                if (std::isdigit(static_cast<unsigned char>(c))) c = 'N';
            if (UpperCase(wNome) == UpperCase(wArquivo)) Inclui(a);
        }
    } else {
        // A plain name is looked up ignoring case, and a folder that bears it is not accepted as a
        // file.
        const std::string a = LayoutsImportacao::EntradaSemCaixa(wPasta, wArquivo);
        if (!a.empty() && fs::is_regular_file(a)) Inclui(a);
    }
}

// Runs the statement of the matching cursor again so that it shows rows written since it was
// opened. The name must be written exactly as here; other names do nothing.
void TfrImportacaoConcorrentes::pAtualizaInfoTabela(const std::string& prTableName) {
    if (prTableName == "KRH_EMP_TCOLCON")
        wDAOFuns->CommandText("select * from KRH_EMP_TCOLCON", eaNone);
    else if (prTableName == "KRH_EMP_TDEP")
        wDAODependentes->CommandText("select * from KRH_EMP_TDEP", eaNone);
    else if (prTableName == "TTERCEIRO")
        wDAOTerceirosRef->CommandText("select * from TTERCEIRO", eaNone);
}

namespace {
Variant CampoDe(TSQLMGR* prCursor, const std::string& prField, const std::string& prFuncao) {
    try {
        if (!prCursor) throw Exception("o cursor não foi aberto");
        // An unknown field comes back as null, which is turned into an exception so that a
        // misspelt name in a script is not taken for an empty value.
        TField* f = prCursor->FindField(prField);
        if (!f) throw Exception("campo desconhecido");
        // Null stays null, distinct from an empty text; every other value is handed over as text,
        // numbers and dates included.
        return f->IsNull() ? Variant::Null() : Variant(f->AsString());
    } catch (const std::exception& e) {
        // All failures leave with the calling function and the field in front: "Erro em
        // pCampoImpAux: Não existe o campo X", then the cause.
        throw Exception("Erro em " + prFuncao + ": Não existe o campo " + prField + "\r" + e.what());
    }
}
}  // namespace

Variant TfrImportacaoConcorrentes::pCampoImp(const std::string& prField) {
    // The three readers differ only in the cursor and in the name shown in errors. Before
    // pInicializaForm has created the cursors they raise an exception.
    return CampoDe(FDAO.get(), prField, "pCampoImp");
}
Variant TfrImportacaoConcorrentes::pCampoImpAux(const std::string& prField) {
    return CampoDe(wDAOAux.get(), prField, "pCampoImpAux");
}
Variant TfrImportacaoConcorrentes::pCampoImpAux2(const std::string& prField) {
    return CampoDe(wDAOAux2.get(), prField, "pCampoImpAux2");
}

void TfrImportacaoConcorrentes::CarregaColaboradoresRenumerados() {
    // Emptied first, so that workers of an earlier load do not remain.
    wSLpColContr.clear();
    TSQLMGRPool q;
    // Rows without BDCODIMP are left out, so the second half of the key is never null. Company 3
    // with BDCODIMP 1207 is stored as "3#1207" and leads to that worker's BDCODCOL.
    q->CommandText(
        "select BDCODEMP, BDCODIMP, BDCODCOL from KRH_EMP_TCOLCON where BDCODIMP is not null order by "
        "BDCODEMP, BDCODCOL",
        eaNone);
    for (; !q->Eof(); q->Next())
        wSLpColContr.emplace(q->FN("BDCODEMP").AsString() + "#" + q->FN("BDCODIMP").AsString(),
                             q->FN("BDCODCOL").AsInteger());
}

int TfrImportacaoConcorrentes::AnoFichasPadrao() {
    const int wReferencia = ContextoHost().WP_REFERENCIA;
    // The reference holds year and month, so the division drops the month: 202406 gives 2024.
    int wAno = wReferencia / 100;
    if (wReferencia <= 0) {
        int m = 0, d = 0;
        // Without a reference the year comes from the host's current date.
        DecodeDate(ContextoHost().Hoje(), wAno, m, d);
    }
    // Goes three years back within fixed limits: 2024 gives 2021, while 2006 would give 2003 and
    // is raised to 2005.
    return std::clamp(wAno - 3, 2005, 2050);
}

std::string TfrImportacaoConcorrentes::fRefImpFeriasRescisao() const {
    const std::string w = Trim(edRefFeriasRescisao->Text());
    // Only a text of seven characters with "/" in third place is accepted; anything else gives an
    // empty answer, as an empty field does.
    if (w.size() != 7 || w[2] != '/') return "";
    // Month and year change places: "03/2024" becomes "202403".
    return w.substr(3, 4) + w.substr(0, 2);
}

void TfrImportacaoConcorrentes::DoClose(TCloseAction& prAcao) {
    TForm::DoClose(prAcao);
    std::string wTexto;
    for (const std::string& l : FListaDivergencias) wTexto += l + "\r\n";
    // The call is made even when the list is empty, so every close produces a file text, if need
    // be one without lines.
    GravarArquivoSeguro(IncludeTrailingPathDelimiter(ContextoHost().PastaPrograma()) + "DivergenciasMigracao.txt",
                        wTexto);
}

void TfrImportacaoConcorrentes::DoCloseQuery(bool& prPodeFechar) {
    // The inherited answer comes first, so the refusal below has the last word and cannot be
    // overturned by it.
    TForm::DoCloseQuery(prPodeFechar);
    // Closing is refused only while a run goes on.
    if (FExecutando) prPodeFechar = false;
}
