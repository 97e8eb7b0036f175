// The import form's tool bar.
#include "uBarraImportacao.h"

#include <chrono>
#include <thread>

#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uDialogosQDR.h"
#include "QDRPackagesComponents/uPackagesUtil.h"
#include "VCL/uRestaura.h"
#include "ufrImportacaoConcorrentes.h"
#include "ufrParametrosImportacao.h"
#include "ufrRelatorioImportacao.h"

namespace {

// A wait with no one to close the child ends with an error rather than never.
constexpr int cMaxTurnos = 100000;

// No owner is passed, so the caller holds the result: each use here puts it in a unique_ptr.
TDAOFactory* Tabela(const std::string& prTabela) {
    return TDAOFactory::Criar<TDAOFactory>(nullptr, "dmQDR", "tb" + prTabela, prTabela, dtFireBird, tpTable, "");
}

// The child's close flag: its published property, or whether it is still visible.
bool FilhoFechou(TForm& prFilho, const char* prFlag) {
    if (prFlag && prFilho.HasProperty(prFlag)) return prFilho.GetPropValue(prFlag).AsBoolean();
    return !prFilho.Visible();
}

}  // namespace

TBarraImportacao::TBarraImportacao(TfrImportacaoConcorrentes& prForm) : TComponent(&prForm), FForm(prForm) {
    auto Botao = [&](const char* prNome, const std::string& prDica) {
        auto* b = new TSpeedButton(&prForm);
        b->SetName(prNome);
        b->SetHint(prDica);
        b->SetFlat(true);
        return b;
    };
    spConfiguracoes = Botao("spConfiguracoes", "Parâmetros gerais para importação de concorrentes");
    spEmpresa = Botao("spEmpresa", "Confirmar os códigos das empresas");
    // The hint is chosen once, when the bar is built, whereas spConfiguraVerbasClick asks
    // wVerbas() again at each click.
    spConfiguraVerbas = Botao("spConfiguraVerbas", wVerbas() ? "Associação de verbas" : "Associação de contas");
    spRescisaoColaborador = Botao("spRescisaoColaborador", "De/Para");
    spImpressora = Botao("spImpressora", "Impressão do relatório de importação");
    // The order matters: below, index 3 is the itineraries item that gets hidden and index 4
    // becomes mmClasse.
    for (const char* i : {"Rescisão", "Situação", "Sindicatos funcionários", "Itinerários funcionários", "Classe"}) {
        auto* m = new TMenuItem(&prForm);
        m->SetCaption(i);
        ppAssoc.push_back(m);
    }
    ppAssoc[3]->SetEnabled(false);
    ppAssoc[3]->SetVisible(false);
    mmClasse = ppAssoc[4];
    mmClasse->SetName("mmClasse");
    spConfiguracoes->OnClick = [this](TObject*) { spConfiguracoesClick(); };
    spEmpresa->OnClick = [this](TObject*) { spEmpresaClick(); };
    spConfiguraVerbas->OnClick = [this](TObject*) { spConfiguraVerbasClick(); };
    spImpressora->OnClick = [this](TObject*) { spImpressoraClick(); };
    spRescisaoColaborador->OnClick = [this](TObject*) { spRescisaoColaboradorClick(); };
    mmClasse->OnClick = [this](TObject*) { mmClasseClick(); };
}

TBarraImportacao::~TBarraImportacao() = default;

bool TBarraImportacao::wVerbas() const {
    // Only kind 1 means accounts; any other value, 0 included, counts as pay items.
    return ContextoHost().TipoImportacaoConcorrentes != 1;
}

// The form's own btOK goes along with the bar's buttons, so the import button is disabled too
// while a child form is open.
void TBarraImportacao::Habilita(bool prHabilitar) {
    for (TControl* c : std::initializer_list<TControl*>{spConfiguracoes, spEmpresa, spConfiguraVerbas,
                                                        spRescisaoColaborador, spImpressora, FForm.btOK})
        c->SetEnabled(prHabilitar);
}

// The condition is tested before the first turn, so a child already closed costs nothing. Each
// turn that leaves it open sleeps at least 1 ms, so the limit of 100000 turns is not reached
// before about 100 seconds, and then an Exception goes up through the click method.
void TBarraImportacao::Aguarda(TForm& prFilho, const std::function<bool()>& prFechou) {
    for (int wTurno = 0; !prFechou(); ++wTurno) {
        if (wTurno >= cMaxTurnos)
            throw Exception("A janela \"" + prFilho.Caption() + "\" continua aberta; a operação foi interrompida.");
        if (AoAguardar)
            AoAguardar(prFilho);
        else
            prFilho.Close();
        Application().ProcessMessages();
        // Tested again so that a child closed during this turn is not followed by a needless
        // sleep.
        if (!prFechou()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void TBarraImportacao::spConfiguracoesClick() {
    Habilita(false);
    // Declared before the form, hence destroyed after it: the child is gone before the buttons
    // come back, also when Aguarda throws.
    TAoSair wReabilita([this] { Habilita(true); });
    std::unique_ptr<TfrParGerImportacaoConcorrentes> f(new TfrParGerImportacaoConcorrentes(&FForm));
    f->Show();
    Aguarda(*f, [&] { return f->wFechou; });
}

void TBarraImportacao::spImpressoraClick() {
    std::unique_ptr<TfrRelImportacao> f(new TfrRelImportacao(&FForm));
    f->Show();
    Aguarda(*f, [&] { return f->wFechou; });
}

// The form edits prDados in place while the caller keeps ownership. True says only that the form
// was opened and closed, not what the user chose. The form is freed before the return, so callers
// apply the updates with no form left on the data set.
bool TBarraImportacao::AbreMapeamento(const std::string& prClasse, TDAOFactory& prDados, const char* prFlag,
                                      const std::function<void(TForm&)>& prPreparo) {
    if (!FindClass(prClasse)) {
        MsgOK("A tela " + prClasse + " não está disponível nesta instalação.");
        return false;
    }
    std::unique_ptr<TfrSimples_QDR> f(TPackagesUtil::CriaForm(prClasse, &FForm));
    f->SetListaObj({&prDados});
    // Runs after the data set is handed over and before the form is shown, so that a preparation
    // can already use the data.
    if (prPreparo) prPreparo(*f);
    f->Show();
    Aguarda(*f, [&] { return FilhoFechou(*f, prFlag); });
    return true;
}

void TBarraImportacao::mmClasseClick() {
    std::unique_ptr<TDAOFactory> q(Tabela("KRH_TASSCLASSE"));
    q->CommandTextParams("select * from KRH_TASSCLASSE where BDLAYOUT = ?", {FForm.cbLayout->Text()}, eaNone);
    // The edits are written only after the form has opened and closed. If the class is not
    // registered, or the wait throws, nothing is applied.
    if (AbreMapeamento("TfrAssociaClasseColaboradores", *q, "wFechou")) q->ApplyUpdates(0);
}

void TBarraImportacao::spConfiguraVerbasClick() {
    const std::string wLayout = FForm.cbLayout->Text();
    if (!wVerbas()) {
        std::unique_ptr<TDAOFactory> q(Tabela("KRH_TASSCONTAS"));
        q->CommandTextParams("select * from KRH_TASSCONTAS where bdLAYOUT = ? order by BDCODTPLA, bdCONTAORI",
                             {wLayout}, eaNone);
        if (AbreMapeamento("TfrAssociaContasImportacao", *q, "wFechou")) q->ApplyUpdates(0);
        return;
    }
    // The product's descriptions of the mapping, refreshed first; a failure is not let pass.
    TStringList wScript;
    // There is no filter by layout: the descriptions of every layout are refreshed, and a row
    // whose BDVERBADORVA matches no pay item gets a null description.
    wScript.Add(
        "update KRH_TASSVERB ass set ass.bddescdorva = (select ver.bddescver from KRH_BASE_TVERBAS ver where "
        "ver.bdcodver = ass.bdverbadorva)");
    const std::string wErro = TDAOFactory::Executa_Script(wScript, false, false, "", 0, false);
    if (!wErro.empty()) throw Exception("Não foi possível atualizar as descrições das verbas associadas: " + wErro);
    std::unique_ptr<TDAOFactory> q(Tabela("KRH_TASSVERB"));
    q->CommandTextParams("select * from KRH_TASSVERB where BDLAYOUT = ? order by bdverbadorva", {wLayout}, eaNone);
    q->GetInstanceFactory()->SetIndexFieldNames("BDVERBADORVA");
    bool wAux = false;
    // Kind 2 skips the query and leaves wAux false. Otherwise Firebird's catalogue is asked
    // whether table TVERBAUX has a column BDCODIGO.
    if (ContextoHost().TipoImportacaoConcorrentes != 2)
        wAux = TSQLMGRPool::ExisteLinha(
            " SELECT RDB$FIELD_NAME  AS BDFIELD  FROM RDB$RELATION_FIELDS  WHERE RDB$FIELD_NAME = ? AND   "
            "RDB$RELATION_NAME = ?",
            {std::string("BDCODIGO"), std::string("TVERBAUX")});
    auto Preparo = [wAux](TForm& f) {
        // Each property is set only if the form publishes it, and before BuscaInfoProvDesc is
        // invoked.
        for (const char* p : {"FExistTabelTverbaAux", "FPreencherInfoProvDesc"})
            if (f.HasProperty(p)) f.SetPropValue(p, Variant(wAux));
        if (wAux && f.HasMethod("BuscaInfoProvDesc")) f.InvokeMethod("BuscaInfoProvDesc", {});
    };
    if (AbreMapeamento("TfrAssociaVerbasImportacao", *q, "FCloseForm", Preparo)) q->ApplyUpdates(0);
}

void TBarraImportacao::AbreRelacao() {
    wDAOEmpsSel.reset(Tabela("TEMPIMP"));
    // The codes are stored as text, so numeric copies are made for sorting: as text "10" comes
    // before "9", as numbers after it. " 0012 " gives 12; "A1", an empty or a null code gives 0.
    // The limit of 18 digits keeps the cast within a bigint.
    wDAOEmpsSel->CommandText(
        "select case when trim(BDCODORI) similar to '[0-9]{1,18}' then cast(trim(BDCODORI) as bigint) else 0 end "
        "BDTMPEMP, case when trim(BDMATORI) similar to '[0-9]{1,18}' then cast(trim(BDMATORI) as bigint) else 0 end "
        "BDTMPFIL, BDCODORI, BDMATORI, BDDESTINO, EDNOMEMP, BDPLATRIB, BDCODPLACONT, EDCNPJEMP from TEMPIMP",
        eaNone);
    wDAOEmpsSel->GetInstanceFactory()->SetIndexFieldNames("BDTMPEMP;BDTMPFIL");
    wDAOEmpsSel->First();
}

// Works from whatever wDAOEmpsSel holds, so AbreRelacao must have run before. BDTMPEMP and
// BDTMPFIL are left out because the select computes them.
void TBarraImportacao::SalvaRelacao() {
    // The grid's rows, then TEMPIMP emptied and written again in one unit of work: a failing
    // row leaves the relation as it was.
    static const char* const cCampos[] = {"BDCODORI",  "BDMATORI",     "BDDESTINO", "EDNOMEMP",
                                          "BDPLATRIB", "BDCODPLACONT", "EDCNPJEMP"};
    std::vector<std::vector<Variant>> wLinhas;
    TClientDataSetQDR& d = *wDAOEmpsSel->GetInstanceFactory();
    // A row still being edited is posted first; otherwise its last changes would not be part of
    // the saved rows.
    if (d.State() == TDataSetState::dsEdit || d.State() == TDataSetState::dsInsert) d.Post();
    // All rows are copied to memory before the delete, so the rewrite does not depend on the data
    // set or the table.
    for (d.First(); !d.Eof(); d.Next()) {
        std::vector<Variant> l;
        for (const char* c : cCampos) l.push_back(d.FieldByName(c).Value());
        wLinhas.push_back(std::move(l));
    }
    {
        TUnidadeTrabalho u;
        TSQLMGRPool q;
        q->CommandText("delete from TEMPIMP", eaExecute);
        for (const auto& l : wLinhas)
            q->CommandTextParams(
                "insert into TEMPIMP (BDCODORI, BDMATORI, BDDESTINO, EDNOMEMP, BDPLATRIB, BDCODPLACONT, EDCNPJEMP) "
                "values (?, ?, ?, ?, ?, ?, ?)",
                l, eaExecute);
        u.Confirmar();
    }
    // Replaces the data set, so the reference d and any pointer a form took from wDAOEmpsSel are
    // invalid from here on.
    AbreRelacao();
}

bool TBarraImportacao::spEmpresaClick() {
    bool wTemScript = false;
    for (int i = 0; i < FForm.ckScripts->Count(); ++i)
        if (FForm.ckScripts->Checked(i) &&
            (!FForm.wAnalisandoCodigosEmpresa || UpperCase(FForm.ckScripts->Items()[i]) == "EMPRESAS"))
            wTemScript = true;
    if (!wTemScript) {
        MsgOK("Você deve selecionar o script de empresas para fazer o relacionamento.");
        return false;
    }
    // Made before the flag changes, while it still holds its earlier value.
    TRestaura<bool> wAnalise(FForm.wAnalisandoCodigosEmpresa);
    FForm.wAnalisandoCodigosEmpresa = true;
    Habilita(false);
    TAoSair wReabilita([this] { Habilita(true); });
    const bool wTemRelacao = TSQLMGRPool::ExisteLinha("select first 1 1 from TEMPIMP", {});
    // An empty relation is analysed without asking; the question appears only when TEMPIMP already
    // has rows.
    const bool wAnalisa =
        !wTemRelacao ||
        MsgSimNao(
            "Deseja que o sistema relacione os códigos das empresas? Se já estiver relacionado responda que não.");
    // A run that stopped (its message shown) leaves nothing to relate.
    if (wAnalisa && !FForm.btOKClick()) return false;
    // Starts at 1 only to enter the loop; wExportar is still false, so the first turn exports
    // nothing.
    int wResultado = 1;
    bool wExportar = false;
    // One turn loads the relation, shows the form and saves. If the form ends with 1, the next
    // turn reloads the saved rows and invokes ExportaCSV on a new form before showing it; ending
    // with 0 saves and leaves the loop.
    while (wResultado == 1) {
        AbreRelacao();
        int wRelacionadas = 0;
        for (wDAOEmpsSel->First(); !wDAOEmpsSel->Eof(); wDAOEmpsSel->Next())
            if (wDAOEmpsSel->FN("BDDESTINO").AsInteger() > 0) ++wRelacionadas;
        // The count ran to the end of the data set, so it is put back on the first row for the
        // form.
        wDAOEmpsSel->First();
        if (!FindClass("TfrSelecionaEmpresas")) {
            MsgOK("A tela TfrSelecionaEmpresas não está disponível nesta instalação.");
            return false;
        }
        std::unique_ptr<TfrSimples_QDR> f(TPackagesUtil::CriaForm("TfrSelecionaEmpresas", &FForm));
        f->SetListaObj({wDAOEmpsSel.get()});
        if (auto* l = dynamic_cast<TLabel*>(f->FindComponent("lbTotEmps")))
            l->SetCaption(IntToStr(wDAOEmpsSel->RecordCount()));
        if (auto* l = dynamic_cast<TLabel*>(f->FindComponent("lbEmpsSel"))) l->SetCaption(IntToStr(wRelacionadas));
        if (wExportar && f->HasMethod("ExportaCSV")) f->InvokeMethod("ExportaCSV", {});
        f->Show();
        const bool wTemFlag = f->HasProperty("wFechou");
        // A form without the flag can only yield -1 or 0, so it never asks for an export.
        auto Estado = [&] { return wTemFlag ? f->GetPropValue("wFechou").AsInteger() : (f->Visible() ? -1 : 0); };
        Aguarda(*f, [&] { return Estado() != -1; });
        // Read while the form still exists, since Estado looks into it.
        wResultado = Estado();
        wExportar = wResultado == 1;
        // The form must go before SalvaRelacao, which destroys the data set the form was given.
        f.reset();
        SalvaRelacao();
    }
    return true;
}
