// The general parameters form of the import.
#include "ufrParametrosImportacao.h"

#include <algorithm>

#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uDialogosQDR.h"
#include "uArquivoDelimitado.h"

namespace {

using TTipo = TTipoParametroImportacao;

// The combos keep their choice by position, not by text: with this list a stored 1 means "Divisão
// por 30". Reordering or inserting an option changes what the values already stored mean.
const std::vector<std::string> cKestel3 = {"Divisão por dias do mês", "Divisão por 30", "Kestel Marquent"};

// Builds the table that drives the whole form: 20 rows written out, then 12 and 48 made by the
// loops below, 80 in all. Creation, loading, storing, clearing, export and import all walk it and
// choose by Tipo, so a new parameter of an existing kind needs a row here and no other change in
// this form. The tpConsulta rows carry no options because theirs come from the database.
std::vector<TParametroImportacao> MontaParametros() {
    const std::string g = "Geral", s = " Sindicatos ", e = " Empresas ";
    std::vector<TParametroImportacao> w = {
        {"MESCSST", "edMESCSST", TTipo::tpNumero, "Mês contribuição sindical:", g, s, {}},
        {"TIPODESCCONTRST",
         "cbTIPODESCCONTRST",
         TTipo::tpCombo,
         "Mês de desconto da contribuição sindical:",
         g,
         s,
         {"Atual", "Posterior", "Kestel Marquent"}},
        {"MESRESCMEDIASST", "ckMESRESCMEDIASST", TTipo::tpMarca, "Mês da rescisão para médias:", g, s, {}},
        {"TIPOMESRESCMEDIASST",
         "cbTIPOMESRESCMEDIASST",
         TTipo::tpCombo,
         "Tipo:",
         g,
         s,
         {"Pelo menos 1 dia trabalhado no mês", "Pelo menos 15 dias trabalhados no mês",
          "Sempre incluir o mês da rescisão"}},
        {"RelacionaSinTrab",
         "cbRelacionaSinTrab",
         TTipo::tpSimNao,
         "Relacionar sindicato trabalhadores:",
         g,
         s,
         {"Não", "Sim"}},
        {"TIPCALCFERCOLINF",
         "cbTIPCALCFERCOLINF",
         TTipo::tpConsulta,
         "Saldo inferior aos dias de férias coletivas:",
         g,
         e,
         {}},
        {"TIPCALCFERCOLSUP",
         "cbTIPCALCFERCOLSUP",
         TTipo::tpConsulta,
         "Saldo superior aos dias de férias coletivas:",
         g,
         e,
         {}},
        {"PROPADMEMP",
         "cbPROPADMEMP",
         TTipo::tpCombo,
         "Admissão:",
         g,
         e,
         {"Divisão pelos dias do mês e multiplica pelos dias trabalhados",
          "Divisão por 30 considerando até o último dia do mês",
          "Divisão por 30 dias considerando meses com no máximo 30 dias", "Kestel Marquent"}},
        {"PROPFEREMP", "cbPROPFEREMP", TTipo::tpCombo, "Férias:", g, e, cKestel3},
        {"PROPRESEMP", "cbPROPRESEMP", TTipo::tpCombo, "Rescisão:", g, e, cKestel3},
        {"PROPSITEMP", "cbPROPSITEMP", TTipo::tpCombo, "Situação:", g, e, cKestel3},
        {"PROPTOMEMP", "cbPROPTOMEMP", TTipo::tpCombo, "Folha por tomador:", g, e, cKestel3},
        {"DIASTRABADI", "edDIASTRABADI", TTipo::tpNumero, "Dias trabalhados no mês (Adiantamento):", g, e, {}},
        {"MESDSREMP",
         "cbMESDSREMP",
         TTipo::tpCombo,
         "Semana de desconto de DSR:",
         g,
         e,
         {"Semana atual", "Semana subsequente", "Kestel Marquent"}},
        {"TFUC",
         "cbTFUC",
         TTipo::tpCombo,
         "Plano de funções:",
         g,
         e,
         {"Um plano geral", "Um plano por empresa", "Kestel Marquent"}},
        {"REFHOREMP",
         "cbREFHOREMP",
         TTipo::tpCombo,
         "Referência das verbas na folha:",
         g,
         e,
         {"Referência em horas", "Referência em decimal", "Kestel Marquent"}},
        {"TQHGER",
         "cbTQHGER",
         TTipo::tpCombo,
         "Plano de quadro de horários:",
         g,
         e,
         {"Um plano geral", "Um plano por empresa", "Kestel Marquent"}},
        {"CALCC13NAFNEMP",
         "cbCALCC13NAFNEMP",
         TTipo::tpCombo,
         "Complemento 13º salário:",
         g,
         e,
         {"Pagar na folha normal", "Pagar na folha complemento 13º salário", "Kestel Marquent"}},
        {"CALCFCNAFNEMP", "ckCALCFCNAFNEMP", TTipo::tpMarca, "Folha complementar na folha normal", g, e, {}},
        {"RelacionaItiTrab",
         "cbRelacionaItiTrab",
         TTipo::tpSimNao,
         "Relacionar itinerários trabalhadores:",
         g,
         e,
         {"Não", "Sim"}},
    };
    // The key handler of cbTipoDescTaxaAssist assigns this same text to PaginaAtiva, so the two
    // must change together.
    const std::string r = "Relacionamento Empresa";
    const struct {
        const char* Sigla;
        const char* Rotulo;
    } cEnquadramentos[] = {
        {"SN", "Simples Nacional:"}, {"II", "Imune/Isentas:"}, {"DOM", "Doméstico:"}, {"MEI", "MEI:"}};
    // Four classifications times three plan kinds give 12 rows. The first is "SNPT" with control
    // "edSNPT", which the key handler in the constructor looks up by name.
    for (const auto& q : cEnquadramentos)
        for (const char* p : {"PT", "PCSP", "PCCP"}) {
            const std::string n = std::string(q.Sigla) + p;
            // p is a plain char pointer, so it is wrapped in std::string to compare the text; ==
            // on the pointers would compare addresses.
            const std::string wPlano = std::string(p) == "PT"     ? " plano tributário"
                                       : std::string(p) == "PCSP" ? " plano contábil sem participante"
                                                                  : " plano contábil com participante";
            w.push_back({n, "ed" + n, TTipo::tpPlano, q.Rotulo + wPlano, r, "Enquadramento Federal", {}});
        }
    const struct {
        const char* Sigla;
        const char* Rotulo;
    } cAtividades[] = {{"I", "Indústria:"},
                       {"C", "Comércio:"},
                       {"S", "Serviço:"},
                       {"ICS", "Indústria/Comércio/Serviço:"},
                       {"IS", "Indústria/Serviço:"},
                       {"CS", "Comércio/Serviço:"}};
    // Two regimes, two participation kinds, six activities and two plans give 48 rows, grouped by
    // regime and participation.
    for (const char* l : {"LR", "LP"})
        for (const char* sp : {"SP", "CP"}) {
            const std::string wGrupo = std::string(l) == "LR" ? "Lucro Real" : "Lucro Presumido";
            const std::string wGrupoCompleto =
                wGrupo + (std::string(sp) == "SP" ? " - Sem Participante" : " - Com Participante");
            for (const auto& a : cAtividades)
                for (const char* p : {"PT", "PC"}) {
                    // The name does not follow the order of the loops: the plan and the activity
                    // come before the participation suffix. For example "LR", "PT", "ICS" and "SP"
                    // give "LRPTICSSP", in the group "Lucro Real - Sem Participante". The name is
                    // also the key of the stored value and of the exported file.
                    const std::string n = std::string(l) + p + a.Sigla + sp;
                    w.push_back(
                        {n,
                         "ed" + n,
                         TTipo::tpPlano,
                         a.Rotulo + std::string(std::string(p) == "PT" ? " plano tributário" : " plano contábil"),
                         r,
                         wGrupoCompleto,
                         {}});
                }
        }
    return w;
}

// The new control belongs to prDono, which frees it under the VCL ownership rule, so the form
// keeps plain pointers and does not delete them.
template <class T>
T* Cria(TComponent* prDono, const std::string& prNome) {
    T* c = new T(prDono);
    c->SetName(prNome);
    return c;
}

// True for one or more ASCII digits. An empty text, a sign, a space or a decimal separator gives
// false, so "-1" is not a number here.
bool SohDigitos(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// The table is built on the first call and shared by all forms of this class afterwards. It is
// constant, so references and iterators into it stay valid.
const std::vector<TParametroImportacao>& TfrParGerImportacaoConcorrentes::Parametros() {
    static const std::vector<TParametroImportacao> w = MontaParametros();
    return w;
}

// The order matters: the controls are created from the table, the two lookup combos get their
// options, the stored parameters are read, and pCarregaCampos then selects positions in lists that
// are already filled.
TfrParGerImportacaoConcorrentes::TfrParGerImportacaoConcorrentes(TComponent* prOwner) : TfrSimples_QDR(prOwner) {
    SetCaption("Parâmetros gerais para importação de concorrentes");
    SetName("frParGerImportacaoConcorrentes");
    SetKeyPreview(true);
    spOK = Cria<TSpeedButton>(this, "spOK");
    spOK->SetHint("Confirmar");
    spLimpaCampos = Cria<TSpeedButton>(this, "spLimpaCampos");
    spLimpaCampos->SetHint("Limpar campos");
    spOK->OnClick = [this](TObject*) { spOKClick(); };
    spLimpaCampos->OnClick = [this](TObject*) { spLimpaCamposClick(); };
    // One control per parameter, its class decided by the kind. The lookups Combo, Marca and Campo
    // depend on this pairing, so a kind moved to another class here must move in the other
    // switches too.
    for (const auto& p : Parametros()) {
        TControl* c = nullptr;
        switch (p.Tipo) {
            case TTipo::tpCombo:
            case TTipo::tpSimNao:
            case TTipo::tpConsulta: {
                auto* cb = Cria<TComboBox>(this, p.Controle);
                for (const auto& i : p.Itens) cb->Items().Add(i);
                c = cb;
                break;
            }
            case TTipo::tpMarca: {
                auto* ck = Cria<TCheckBox>(this, p.Controle);
                ck->SetCaption(p.Rotulo);
                c = ck;
                break;
            }
            case TTipo::tpNumero:
            case TTipo::tpPlano:
                c = Cria<TEdit>(this, p.Controle);
                break;
        }
        c->SetHint(p.Rotulo);
        // The key is in upper case, as in the lookups, so a parameter is found whatever the case
        // of the name asked for: "RelacionaSinTrab" is kept as "RELACIONASINTRAB".
        FControles[UpperCase(p.Nome)] = c;
    }
    // This field and the combo after it are not rows of Parametros(), so the loops that load,
    // store, clear and export the parameters do not reach them.
    edMesDescTaxaAssis = Cria<TEdit>(this, "edMesDescTaxaAssis");
    edMesDescTaxaAssis->SetHint("Mês contribuição assistencial:");
    cbTipoDescTaxaAssist = Cria<TComboBox>(this, "cbTipoDescTaxaAssist");
    cbTipoDescTaxaAssist->SetHint("Mês de desconto da contribuição assistencial:");
    cbTipoDescTaxaAssist->Items().Add("Atual");
    cbTipoDescTaxaAssist->Items().Add("Posterior");
    // Leaving the combo forwards (any key but Esc, Shift+Tab or Up) goes on to the second page.
    cbTipoDescTaxaAssist->OnKeyDown = [this](TObject*, uint16_t& prKey, TShiftState prShift) {
        // Shift+Tab goes back to the field before; Esc and Up are left to their usual handling. Of
        // the remaining keys, Tab and Return alone change the page, so typing and Down still work
        // in the combo.
        const bool wParaTras = prKey == VK_ESCAPE || prKey == VK_UP || (prKey == VK_TAB && (prShift & ssShift));
        if (wParaTras) {
            if (prKey == VK_TAB) edMesDescTaxaAssis->SetFocus();
            return;
        }
        if (prKey == VK_TAB || prKey == VK_RETURN) {
            // The page is changed before the focus, because the field "SNPT" lies on that page and
            // a control on a hidden page cannot take the focus.
            PaginaAtiva = "Relacionamento Empresa";
            Campo("SNPT")->SetFocus();
            // Zero marks the key as handled, so it does not act a second time on the newly focused
            // field.
            prKey = 0;
        }
    };
    // Both lists must be filled before pCarregaCampos runs, since it selects in them by position.
    cbTIPCALCFERCOLINFSelectComboLookup();
    cbTIPCALCFERCOLSUPSelectComboLookup();
    FParGerImpConcDAO.reset(TParGerImpConcMGR::CreateMgr(nullptr));
    FParGerImpConcDAO->SelectDadosImportacao();
    wFechou = false;
    PublishProperty("wFechou", [this] { return Variant(wFechou); }, {});
    pCarregaCampos();
    spOK->SetEnabled(true);
}

TfrParGerImportacaoConcorrentes::~TfrParGerImportacaoConcorrentes() = default;

// Null both for an unknown name and for a parameter whose control is of another class.
// ImportaArquivo uses this to tell the kinds apart; the other callers have already checked the
// kind, or name a fixed row, and use the result directly.
TComboBox* TfrParGerImportacaoConcorrentes::Combo(const std::string& prParametro) const {
    auto it = FControles.find(UpperCase(prParametro));
    return it == FControles.end() ? nullptr : dynamic_cast<TComboBox*>(it->second);
}
TCheckBox* TfrParGerImportacaoConcorrentes::Marca(const std::string& prParametro) const {
    auto it = FControles.find(UpperCase(prParametro));
    return it == FControles.end() ? nullptr : dynamic_cast<TCheckBox*>(it->second);
}
TEdit* TfrParGerImportacaoConcorrentes::Campo(const std::string& prParametro) const {
    auto it = FControles.find(UpperCase(prParametro));
    return it == FControles.end() ? nullptr : dynamic_cast<TEdit*>(it->second);
}

// Refills a lookup combo from the table of calculation types. prTipos goes into the SQL text as it
// is, so it must be a list in parentheses such as "(0, 1)". The position in the list is what gets
// stored, not BDCODIGO; the ordering by BDCODIGO keeps positions steady while the rows stay the
// same.
void TfrParGerImportacaoConcorrentes::CarregaConsulta(TComboBox* prCombo, const char* prTipos) {
    TSQLMGRPool q;
    q->CommandText(
        std::string("select * from KRHF_BASE_TTIPOCALCFERCOLETIVA where bdtipo in ") + prTipos + " order by BDCODIGO",
        eaNone);
    // Clearing the items loses the selection, so the position is kept and set again after the
    // refill.
    const int wAnterior = prCombo->ItemIndex();
    prCombo->Items().Clear();
    for (q->First(); !q->Eof(); q->Next()) prCombo->Items().Add(q->FN("BDDESCRICAO").AsString());
    prCombo->SetItemIndex(wAnterior);
}

// Type 0 appears in this list and in the one for the superior balance; type 1 appears here alone
// and type 2 there alone.
void TfrParGerImportacaoConcorrentes::cbTIPCALCFERCOLINFSelectComboLookup() {
    CarregaConsulta(Combo("TIPCALCFERCOLINF"), "(0, 1)");
}
void TfrParGerImportacaoConcorrentes::cbTIPCALCFERCOLSUPSelectComboLookup() {
    CarregaConsulta(Combo("TIPCALCFERCOLSUP"), "(0, 2)");
}

// Copies the stored parameters into the controls. The two yes/no combos start with no choice, so
// when nothing is stored yet spOKClick refuses until the clerk answers both.
void TfrParGerImportacaoConcorrentes::pCarregaCampos() {
    Combo("RelacionaSinTrab")->SetItemIndex(-1);
    Combo("RelacionaItiTrab")->SetItemIndex(-1);
    // With no stored row the remaining controls stay as they were created.
    if (!FParGerImpConcDAO->Existe()) return;
    for (const auto& p : Parametros()) {
        switch (p.Tipo) {
            case TTipo::tpCombo:
            case TTipo::tpConsulta:
                Combo(p.Nome)->SetItemIndex(FParGerImpConcDAO->GetInteiro(p.Nome));
                break;
            case TTipo::tpSimNao:
                Combo(p.Nome)->SetItemIndex(FParGerImpConcDAO->GetBool(p.Nome) ? 1 : 0);
                break;
            case TTipo::tpMarca:
                Marca(p.Nome)->SetChecked(FParGerImpConcDAO->GetBool(p.Nome));
                break;
            case TTipo::tpNumero:
            case TTipo::tpPlano:
                // A stored zero is shown as "0", not as an empty field.
                Campo(p.Nome)->SetText(IntToStr(FParGerImpConcDAO->GetInteiro(p.Nome)));
                break;
        }
    }
}

// Stores the controls and closes the form. Returns false, with the form open and nothing written,
// while either yes/no question is unanswered; both checks come before the record is put into
// editing.
bool TfrParGerImportacaoConcorrentes::spOKClick() {
    if (Combo("RelacionaSinTrab")->ItemIndex() < 0) {
        // A refusal, not a notice: the parameters were not stored.
        MessageDlgQDR(
            "Informe se deseja ou não relacionar os códigos dos sindicatos dos colaboradores. Você deverá informar os "
            "códigos caso o cliente já esteja trabalhando no #SISTEMA# com sindicatos já cadastrados mas com os "
            "códigos diferentes do sistema que se está importando",
            mtWarning, {mbOK}, 0);
        return false;
    }
    if (Combo("RelacionaItiTrab")->ItemIndex() < 0) {
        MessageDlgQDR(
            "Informe se deseja ou não relacionar os códigos dos itinerários dos colaboradores. Você deverá informar "
            "os códigos caso o cliente já esteja trabalhando no #SISTEMA# com itinerários já cadastrados mas com os "
            "códigos diferentes do sistema que se está importando",
            mtWarning, {mbOK}, 0);
        return false;
    }
    TParGerImpConcMGR& d = *FParGerImpConcDAO;
    d.InsereOuEdita();
    try {
        for (const auto& p : Parametros()) {
            switch (p.Tipo) {
                case TTipo::tpCombo:
                case TTipo::tpConsulta:
                    // An unchosen combo has position -1 and is stored as 0, so it comes back as
                    // the first option the next time the form opens.
                    d.SetInteiro(p.Nome, std::max(0, Combo(p.Nome)->ItemIndex()));
                    break;
                case TTipo::tpSimNao:
                    d.SetBoolMaiusculo(p.Nome, Combo(p.Nome)->ItemIndex() == 1);
                    break;
                case TTipo::tpMarca:
                    d.SetBoolPalavra(p.Nome, Marca(p.Nome)->Checked());
                    break;
                case TTipo::tpNumero: {
                    // An empty or zero field leaves the stored value as it was.
                    const int v = StrToIntDef(Trim(Campo(p.Nome)->Text()), 0);
                    if (v > 0) d.SetInteiro(p.Nome, v);
                    break;
                }
                case TTipo::tpPlano:
                    // Unlike the numbers above, an empty plan field is stored as 0, so clearing it
                    // does replace the earlier plan.
                    d.SetInteiro(p.Nome, StrToIntDef(Trim(Campo(p.Nome)->Text()), 0));
                    break;
            }
        }
        d.Post();
    } catch (...) {
        // Drops the half-filled edit so the dataset does not stay in edit mode, then lets the
        // caller see the error.
        d.Cancel();
        throw;
    }
    // Post ends the edit in the dataset and ApplyUpdates sends it on to the database; the 0 is the
    // number of errors tolerated.
    d.ApplyUpdates(0);
    // Closing comes last because DoClose frees FParGerImpConcDAO, and the reference d is not valid
    // after that.
    Close();
    return true;
}

// Resets the controls alone; the stored record changes when OK is pressed. The yes/no combos go
// back to no choice, so they must be answered again before OK is accepted.
void TfrParGerImportacaoConcorrentes::spLimpaCamposClick() {
    for (const auto& p : Parametros()) {
        switch (p.Tipo) {
            case TTipo::tpCombo:
            case TTipo::tpConsulta:
                Combo(p.Nome)->SetItemIndex(0);
                break;
            case TTipo::tpSimNao:
                Combo(p.Nome)->SetItemIndex(-1);
                break;
            case TTipo::tpMarca:
                break;
            case TTipo::tpNumero:
            case TTipo::tpPlano:
                Campo(p.Nome)->SetText("");
                break;
        }
    }
    // These defaults come after the loop because it has just set this combo to 0. Position 2 is
    // "Sempre incluir o mês da rescisão". The check boxes, skipped in the loop, get their values
    // here.
    Combo("TIPOMESRESCMEDIASST")->SetItemIndex(2);
    Marca("CALCFCNAFNEMP")->SetChecked(false);
    Marca("MESRESCMEDIASST")->SetChecked(true);
}

// Page Down works as the OK button. The form sees the key before the focused control because the
// constructor turns KeyPreview on. The base class goes first, and a key it has set to zero does
// nothing here.
void TfrParGerImportacaoConcorrentes::DoKeyDown(uint16_t& prKey, TShiftState prShift) {
    TfrSimples_QDR::DoKeyDown(prKey, prShift);
    if (prKey == VK_NEXT) {
        spOK->Click();
        prKey = 0;
    }
}

// The data object is released on closing, so the form can be neither reloaded nor confirmed
// afterwards. Export still works while the form exists, as it reads the controls.
void TfrParGerImportacaoConcorrentes::DoClose(TCloseAction& prAcao) {
    FParGerImpConcDAO.reset();
    wFechou = true;
    TfrSimples_QDR::DoClose(prAcao);
}

// The value column of the exported file, in a form DefineValor accepts back: a position for a
// combo ("1" for the second option), "Sim" or "Não", "True" or "False", or the typed text. An
// unchosen combo gives an empty text.
std::string TfrParGerImportacaoConcorrentes::ValorTexto(const TParametroImportacao& p) const {
    switch (p.Tipo) {
        case TTipo::tpCombo:
        case TTipo::tpConsulta: {
            const int i = Combo(p.Nome)->ItemIndex();
            return i < 0 ? "" : IntToStr(i);
        }
        case TTipo::tpSimNao: {
            const int i = Combo(p.Nome)->ItemIndex();
            return i < 0 ? "" : (i == 1 ? "Sim" : "Não");
        }
        case TTipo::tpMarca:
            return Marca(p.Nome)->Checked() ? "True" : "False";
        case TTipo::tpNumero:
        case TTipo::tpPlano:
            return Trim(Campo(p.Nome)->Text());
    }
    return "";
}

// The readable counterpart of ValorTexto, for the description column. ImportaArquivo does not read
// that column, so its wording can change freely.
std::string TfrParGerImportacaoConcorrentes::TextoExibido(const TParametroImportacao& p) const {
    switch (p.Tipo) {
        case TTipo::tpCombo:
        case TTipo::tpConsulta:
        case TTipo::tpSimNao: {
            const TComboBox* c = Combo(p.Nome);
            return c->ItemIndex() < 0 ? "não escolhido" : c->Items()[c->ItemIndex()];
        }
        case TTipo::tpMarca:
            return Marca(p.Nome)->Checked() ? "marcado" : "desmarcado";
        case TTipo::tpNumero:
        case TTipo::tpPlano:
            return Trim(Campo(p.Nome)->Text());
    }
    return "";
}

// Checks one value and puts it into its control, not into the database. On a refusal it returns
// false with the reason in prMotivo and leaves the control as it was. The parameter name is
// matched without regard to case.
bool TfrParGerImportacaoConcorrentes::DefineValor(const std::string& prParametro, const std::string& prValor,
                                                  std::string& prMotivo) {
    const auto it = std::find_if(Parametros().begin(), Parametros().end(),
                                 [&](const TParametroImportacao& p) { return SameText(p.Nome, prParametro); });
    if (it == Parametros().end()) {
        prMotivo = "parâmetro desconhecido \"" + prParametro + "\"";
        return false;
    }
    const std::string v = Trim(prValor);
    switch (it->Tipo) {
        case TTipo::tpCombo:
        case TTipo::tpConsulta:
        case TTipo::tpSimNao: {
            TComboBox* c = Combo(it->Nome);
            // The option's text is tried first, then its position: for TIPODESCCONTRST both
            // "Posterior" and "1" select the second option. A number too large to convert becomes
            // -1 and is refused below.
            int i = c->Items().IndexOf(v);
            if (i < 0 && SohDigitos(v) && it->Tipo != TTipo::tpSimNao) i = StrToIntDef(v, -1);
            // "Nao" typed without the accent is accepted as "Não". Digits are not taken as
            // positions for yes/no parameters, so "1" is refused there.
            if (i < 0 && it->Tipo == TTipo::tpSimNao && SameText(v, "Nao")) i = 0;
            // Empty: no choice, as an unchosen combo exports.
            if (v.empty())
                i = -1;
            else if (i < 0 || i >= c->Items().Count()) {
                std::string wOpcoes;
                // The refusal lists what would be accepted: "0 = Atual; 1 = Posterior; …" for a
                // combo, and just "Não; Sim" for a yes/no parameter, which takes no positions.
                for (int k = 0; k < c->Items().Count(); ++k)
                    wOpcoes += (k ? "; " : "") + (it->Tipo == TTipo::tpSimNao ? std::string() : IntToStr(k) + " = ") +
                               c->Items()[k];
                prMotivo = it->Nome + ": \"" + prValor + "\" não é uma das opções (" + wOpcoes + ")";
                return false;
            }
            c->SetItemIndex(i);
            return true;
        }
        case TTipo::tpMarca: {
            // Any letter case is accepted, but an empty value is refused, because a check box has
            // no unchosen state to stand for it.
            const std::string u = UpperCase(v);
            if (u != "TRUE" && u != "FALSE") {
                prMotivo = it->Nome + ": use True ou False, não \"" + prValor + "\"";
                return false;
            }
            Marca(it->Nome)->SetChecked(u == "TRUE");
            return true;
        }
        case TTipo::tpNumero:
        case TTipo::tpPlano: {
            // Two digits allow up to 99 for the numbers. Nine digits allow up to 999999999 for the
            // plans, which still fits a 32-bit integer when spOKClick converts the text. An empty
            // value is accepted and clears the field.
            const size_t wMax = it->Tipo == TTipo::tpNumero ? 2 : 9;
            if (!v.empty() && (!SohDigitos(v) || v.size() > wMax)) {
                prMotivo =
                    it->Nome + ": \"" + prValor + "\" não é um número de até " + IntToStr(int64_t(wMax)) + " dígitos";
                return false;
            }
            Campo(it->Nome)->SetText(v);
            return true;
        }
    }
    return false;
}

// Writes what the controls show now, even if it has not been stored. With "Sim" chosen, one row is
// "RelacionaSinTrab", "Sim" and "Relacionar sindicato trabalhadores: Sim".
void TfrParGerImportacaoConcorrentes::ExportaArquivo(const std::string& prArquivo) const {
    std::vector<std::vector<std::string>> wLinhas = {{"Parametro", "Valor", "Descrição"}};
    for (const auto& p : Parametros()) wLinhas.push_back({p.Nome, ValorTexto(p), p.Rotulo + " " + TextoExibido(p)});
    ArquivoDelimitado::Grava(prArquivo, wLinhas, ';');
}

// Applies a file to the controls as a whole or not at all. An empty result means every line was
// accepted; otherwise it holds one message per refused line and the controls are back as they
// were. Parameters the file does not mention keep their values, a repeated one takes its last
// value, and storing still needs spOKClick.
std::vector<std::string> TfrParGerImportacaoConcorrentes::ImportaArquivo(const std::string& prArquivo) {
    const auto wLinhas = ArquivoDelimitado::Le(prArquivo, ';');
    // The controls as they were, put back when a line fails.
    std::vector<int> wIndices;
    std::vector<std::string> wTextos;
    std::vector<bool> wMarcas;
    // The three lists run parallel to Parametros(): each parameter adds one entry to each of them,
    // a filler where its control is of another class, so one index serves all three.
    for (const auto& p : Parametros()) {
        TComboBox* c = Combo(p.Nome);
        TEdit* e = Campo(p.Nome);
        TCheckBox* k = Marca(p.Nome);
        wIndices.push_back(c ? c->ItemIndex() : -1);
        wTextos.push_back(e ? e->Text() : std::string());
        wMarcas.push_back(k && k->Checked());
    }
    std::vector<std::string> wFalhas;
    // The loop goes on after a refused line, so the caller gets all the failures at once.
    for (size_t i = 0; i < wLinhas.size(); ++i) {
        const auto& l = wLinhas[i];
        const std::string wNum = "Linha " + IntToStr(int64_t(i + 1)) + ": ";
        // The heading is optional and is recognised on the first line alone; further down,
        // "Parametro" would be refused as an unknown parameter.
        if (i == 0 && !l.empty() && SameText(Trim(l[0]), "Parametro")) continue;
        // A blank line, read as one empty field, is skipped and not reported as lacking a value.
        if (l.size() == 1 && Trim(l[0]).empty()) continue;
        std::string wMotivo;
        if (l.size() < 2)
            wFalhas.push_back(wNum + "esperados ao menos 2 campos separados por \";\" (parâmetro e valor)");
        else if (!DefineValor(Trim(l[0]), l[1], wMotivo))
            wFalhas.push_back(wNum + wMotivo);
    }
    if (!wFalhas.empty()) {
        size_t j = 0;
        // The old values go straight back into the controls without passing through DefineValor,
        // which could refuse a text the clerk had typed. j must advance once per parameter, in the
        // order used when saving.
        for (const auto& p : Parametros()) {
            if (TComboBox* c = Combo(p.Nome)) c->SetItemIndex(wIndices[j]);
            if (TEdit* e = Campo(p.Nome)) e->SetText(wTextos[j]);
            if (TCheckBox* k = Marca(p.Nome)) k->SetChecked(wMarcas[j]);
            ++j;
        }
    }
    return wFalhas;
}
