// The company relation form of the import and its filter dialog.
#include "ufrSelecionaEmpresas.h"

#include <functional>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uDialogosQDR.h"
#include "QDRPackagesComponents/uPackagesUtil.h"
#include "VCL/SysUtils.h"
#include "VCL/uArquivoSeguro.h"
#include "uCamposArquivoImportacao.h"
#include "uGradeImportacao.h"

namespace {

// Longest destination code the grid and the relation files take (the close check allows
// up to 9999999: the product's company codes).
constexpr size_t cDigitosDestino = 6;
// The test in fPodeFechar is strictly greater, so 9999999 itself passes and 10000000 is refused.
constexpr int cMaiorCodigoEmpresa = 9999999;

const TRegistroFormulario cRegistroRelacao("TfrSelecionaEmpresas",
                                           [](TComponent* o) { return new TfrSelecionaEmpresas(o); });
const TRegistroFormulario cRegistroFiltro("TfrFiltroEmpresasImportacao",
                                          [](TComponent* o) { return new TfrFiltroEmpresasImportacao(o); });

// The value 1 hides the accounting plan column in the constructor and lifts the demand for an
// accounting plan in fPodeFechar. A plan that is filled in anyway is still checked for existence
// there.
bool ImportacaoContabil() {
    return ContextoHost().TipoImportacaoConcorrentes == 1;
}

// The parameters row as texts by column name ("" when there is no row).
std::map<std::string, std::string> LeParametros() {
    // The keys are upper-cased column names, so callers must look them up in capitals, as in
    // "BDFILCODEMP". A null column gives an empty text, the same as a blank one, and callers
    // cannot tell the two apart.
    std::map<std::string, std::string> w;
    TSQLMGRPool q;
    // The row with the lowest BDCODIGO is the one that counts. The filter dialog picks the row it
    // writes by the same order, so what it stores is what is read here.
    q->CommandText("select first 1 * from TPARGERIMPCONC order by BDCODIGO", eaNone);
    if (q->IsEmpty()) return w;
    TClientDataSetQDR& d = *q->GetInstanceFactory();
    for (int i = 0; i < d.FieldCount(); ++i)
        w[UpperCase(d.Fields(i).FieldName())] = d.Fields(i).IsNull() ? "" : Trim(d.Fields(i).AsString());
    return w;
}

// Names of the default plans of a general-configuration row (empty when the regime and
// activity name none): regime, PT or PC, the activity of Lucro Real and Presumido, CP or SP.
std::pair<std::string, std::string> NomesPlanos(int prRegime, int prAtividade, bool prParticipante) {
    // Both tables are indexed by the code minus one, so their order is part of the file format.
    // Regime 2 with activity 4 and a participant gives LRPTICSCP and LRPCICSCP; the caller puts BD
    // in front to get the parameter column.
    static const char* const cRegimes[] = {"SN", "LR", "LP", "II", "MEI", "DOM"};
    static const char* const cAtividades[] = {"I", "C", "S", "ICS", "IS", "CS"};
    // This range check must stay ahead of the array access, as the codes come straight from the
    // file and an unreadable one arrives as 0.
    if (prRegime < 1 || prRegime > 6) return {};
    const std::string r = cRegimes[prRegime - 1];
    const std::string p = prParticipante ? "CP" : "SP";
    if (prRegime == 2 || prRegime == 3) {
        if (prAtividade < 1 || prAtividade > 6) return {};
        const std::string a = cAtividades[prAtividade - 1];
        return {r + "PT" + a + p, r + "PC" + a + p};
    }
    // Outside regimes 2 and 3 the activity is ignored and the first name carries no participant
    // suffix: regime 1 without participant gives SNPT and SNPCSP.
    return {r + "PT", r + "PC" + p};
}

// Accepts words or numbers: "true" and "1" are true, "0", "false" and blank are false. Text that
// is neither makes StrToFloat throw, which is caught and counts as false, so a bad field does not
// stop the import.
bool TextoBooleano(const std::string& prTexto) {
    const std::string w = UpperCase(Trim(prTexto));
    if (w == "TRUE") return true;
    if (w == "FALSE" || w.empty()) return false;
    try {
        return StrToFloat(w) != 0;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

TfrSelecionaEmpresas::TfrSelecionaEmpresas(TComponent* prOwner) : TfrSimples_QDR(prOwner) {
    SetCaption("Seleção de empresas");
    DBGrid = new TDBGrid_QDR(this);
    // The order of these columns matters: the read-only loop, the visibility of column 6 and
    // DBGridTitleClick address them by position. A column inserted in the middle requires those
    // indexes to be moved too.
    DBGrid->AddColumn("BDCODORI", "Matriz");
    DBGrid->AddColumn("BDMATORI", "Filial");
    DBGrid->AddColumn("BDDESTINO", ContextoHost().SubstituiNomeSistema("#SISTEMA#"));
    DBGrid->AddColumn("EDNOMEMP", "Nome da empresa");
    DBGrid->AddColumn("EDCNPJEMP", "Documento");
    DBGrid->AddColumn("BDPLATRIB", "Plano tributação");
    DBGrid->AddColumn("BDCODPLACONT", "Plano contabilização");
    // Positions 0, 1 and 3 are the origin company, the branch and the name. The document in column
    // 4 is not marked read-only here, but DigitaCelula refuses it by its own list of fields.
    for (int i : {0, 1, 3}) DBGrid->Columns()[i].ReadOnly = true;
    DBGrid->Columns()[6].Visible = !ImportacaoContabil();
    // The event hands over the column object while DBGridTitleClick takes a position, so the
    // column is found by comparing addresses. This works because Columns() is walked by reference,
    // not as a copy.
    DBGrid->OnTitleClick = [this](TColumn& c) {
        for (size_t i = 0; i < DBGrid->Columns().size(); ++i)
            if (&DBGrid->Columns()[i] == &c) DBGridTitleClick(static_cast<int>(i));
    };
    lbTotEmps = new TLabel(this);
    lbEmpsSel = new TLabel(this);
    auto Botao = [this](const char* prHint, const char* prGlyph) {
        auto* b = new TSpeedButton(this);
        b->SetHint(prHint);
        b->SetGlyph(prGlyph);
        b->SetFlat(true);
        return b;
    };
    spExportacao = Botao("Exportar relacionamento de empresas", "spExportaPlanLan");
    spImportacao = Botao("Importar relacionamento de empresas", "spImportaPlanLan");
    spFiltrar = Botao("Filtrar relacionamento de empresas", "spFiltrar");
    spRetirarFiltro = Botao("Retirar filtro do relacionamento de empresas", "spRetirarFiltro");
    spTributo = Botao("Plano tributário...", "spMoeda");
    btZero = Botao("Opções de preenchimento dos códigos das empresas", "spSelecionaVerbas");
    spExportacao->OnClick = [this](TObject*) { spExportacaoClick(); };
    spRetirarFiltro->OnClick = [this](TObject*) { spRetirarFiltroClick(); };
    // A new dialog is created at each click with this form as owner. The dialog relies on that
    // owner to find the grid it must filter when it is confirmed.
    spFiltrar->OnClick = [this](TObject*) { (new TfrFiltroEmpresasImportacao(this))->Show(); };
    spTributo->OnClick = [](TObject*) { TPackagesUtil::CarregaForm("TfrCadCTRLPlanoTributario"); };
    auto Item = [this](const char* prCaption, std::function<void()> prAcao) {
        auto* m = new TMenuItem(this);
        m->SetCaption(prCaption);
        // An item created with a null action gets no OnClick from here. Wrapping an empty
        // std::function without this test would throw std::bad_function_call at the first click.
        if (prAcao) m->OnClick = [prAcao](TObject*) { prAcao(); };
        return m;
    };
    mmImpRelacionamentoPadrao = Item("Importar relacionamento de empresas - Antigo", nullptr);
    mmImpRelacionamentoConfGeral = Item("Importar relacionamento de empresas - Novo", nullptr);
    mmZerarCodigos = Item("Zerar todos os códigos", [this] { mmZerarCodigosClick(); });
    mmCodigoKMAR = Item("Atribuir os mesmos códigos do Kestel Marquent", [this] { mmCodigoKMARClick(); });
    mmCodigoSeqInicio = Item("Atribuir código sequencial a partir de 1", [this] { mmCodigoSeqInicioClick(); });
    mmCodigoSeqFim = Item("Atribuir código sequencial a partir da última empresa", [this] { mmCodigoSeqFimClick(); });
    mmPreencheTribECont = Item("Atribuir Plano tributação/Plano contabilização genérico", nullptr);
    pmPreencheSomenteVazios = Item("Preenche somente vazios", [this] { PreencheCodigosTribEConta(true); });
    pmSobrescreverTodos = Item("Sobrescrever todos", [this] { PreencheCodigosTribEConta(false); });
    mmPreencheTribECont->SetVisible(CodigosPlanoGenerico.count(ContextoHost().WP_PERSONALIZACAO_CODIGO) > 0 ||
                                    IsProjectDebug());
    Inconsistencias = new TInconsistencias_QDR(this);
    DBGrid->OnKeyDown = [this](TObject*, uint16_t& k, TShiftState sh) { DBGridKeyDown(k, sh); };
}

// The controls and menu items were created with this form as owner, which frees them, so nothing
// is deleted here. The data source in wDAO belongs to the creator.
TfrSelecionaEmpresas::~TfrSelecionaEmpresas() = default;

std::string TfrSelecionaEmpresas::SQLRelacao() {
    // The origin codes are text, so the cast is guarded by a test for digits only. The limit of 18
    // keeps the number inside a bigint, whose largest value has 19 digits; anything else, such as
    // "12A", becomes 0 instead of failing the whole query.
    const auto Numero = [](const char* c) {
        return std::string("case when char_length(Trim(R.") + c + ")) between 1 and 18 and Trim(R." + c +
               ") similar to '[0-9]+' then cast(Trim(R." + c + ") as bigint) else 0 end";
    };
    // The 8 and 9 in the order by are the positions of BDTMPEMP and BDTMPFIL, so a column added
    // before them shifts the sort. Sorting by number puts company 9 before 10; the text codes then
    // settle ties, for instance among rows whose number is 0.
    return "select R.BDCODORI, R.BDMATORI, R.BDDESTINO, R.EDNOMEMP, R.EDCNPJEMP, R.BDPLATRIB, R.BDCODPLACONT, " +
           Numero("BDCODORI") + " as BDTMPEMP, " + Numero("BDMATORI") +
           " as BDTMPFIL from TEMPIMP R order by 8, 9, R.BDCODORI, R.BDMATORI";
}

void TfrSelecionaEmpresas::GravaRelacao(TClientDataSetQDR& prDados) {
    // A row still being edited or inserted is posted first, otherwise its last typed values would
    // not be among the rows walked below.
    if (prDados.State() != TDataSetState::dsBrowse) prDados.Post();
    const bool wFiltrado = prDados.Filtered();
    // The filter must be off for the walk: the table is emptied first, so rows hidden by a filter
    // would be deleted and never written back.
    prDados.SetFiltered(false);
    TUnidadeTrabalho u;
    {
        TSQLMGRPool q;
        q->CommandText("delete from TEMPIMP", eaExecute);
        for (prDados.First(); !prDados.Eof(); prDados.Next()) {
            // Value() is passed on as a variant rather than as text, so an empty plan reaches the
            // table as null and not as 0 or an empty string.
            const auto Valor = [&](const char* c) { return prDados.FieldByName(c).Value(); };
            q->CommandTextParams(
                "insert into TEMPIMP (BDCODORI, BDMATORI, BDDESTINO, EDNOMEMP, EDCNPJEMP, BDPLATRIB, BDCODPLACONT) "
                "values (?, ?, ?, ?, ?, ?, ?)",
                {Valor("BDCODORI"), Valor("BDMATORI"), Valor("BDDESTINO"), Valor("EDNOMEMP"), Valor("EDCNPJEMP"),
                 Valor("BDPLATRIB"), Valor("BDCODPLACONT")},
                eaExecute);
        }
    }
    // Delete and inserts are confirmed together, after the query object has left its scope. An
    // exception in the loop skips this line, and with it the confirmation of the delete.
    u.Confirmar();
    prDados.SetFiltered(wFiltrado);
    // The rows are already in the table, so the pending change log is folded into the data. Left
    // in place, a later ApplyUpdates would try to write the same changes again.
    prDados.MergeChangeLog();
}

void TfrSelecionaEmpresas::SetDAO(TDAOFactory* prDAO) {
    wDAO = prDAO;
    DBGrid->SetDataSet(prDAO ? prDAO->GetInstanceFactory() : nullptr);
    // Passing null detaches the grid; the count then returns at once and the labels keep their
    // former numbers.
    ContaSelecionados();
}

bool TfrSelecionaEmpresas::LocalizaLinha(const std::string& prOrigem, const std::string& prFilial) {
    return Dados() && Dados()->Locate("BDCODORI;BDMATORI", {prOrigem, prFilial});
}

std::map<int, TfrSelecionaEmpresas::TEmpresaProduto> TfrSelecionaEmpresas::EmpresasProduto() const {
    std::map<int, TEmpresaProduto> w;
    TSQLMGRPool q;
    // The join gives one row for each BDREFEMP of a company, highest first. As emplace ignores a
    // key that is already there, the name kept is the one from the highest BDREFEMP; dropping the
    // desc would silently change which name is shown.
    q->CommandText(
        "select E.BDCODEMP, E.BDCNPJEMP, R.BDNOMEMP from TEMPRESAS E join TEMPRESAS_REF R on R.BDCODEMP = E.BDCODEMP "
        "order by E.BDCODEMP, R.BDREFEMP desc",
        eaNone);
    for (; !q->Eof(); q->Next())
        w.emplace(q->FN("BDCODEMP").AsInteger(),
                  TEmpresaProduto{Trim(q->FN("BDNOMEMP").AsString()), Trim(q->FN("BDCNPJEMP").AsString())});
    return w;
}

void TfrSelecionaEmpresas::DigitaCelula(const std::string& prCampo, const std::string& prTexto) {
    TClientDataSetQDR* d = Dados();
    // With no data set or no rows the call returns silently, before the column name is even
    // checked.
    if (!d || d->IsEmpty()) return;
    const std::string wCampo = UpperCase(prCampo);
    for (size_t i = 0; i < DBGrid->Columns().size(); ++i)
        if (UpperCase(DBGrid->Columns()[i].FieldName) == wCampo) {
            // Programming errors such as a read-only, hidden or unknown column raise an exception,
            // while bad text typed by the user only brings a warning. In an accounting import
            // BDCODPLACONT is hidden and therefore ends here.
            if (DBGrid->Columns()[i].ReadOnly || !DBGrid->Columns()[i].Visible)
                throw Exception("A coluna \"" + DBGrid->Columns()[i].Title + "\" não pode ser alterada.");
            DBGrid->SetSelectedIndex(static_cast<int>(i));
        }
    // An unknown column leaves the selection where it was, so comparing the selected field with
    // the requested one detects it after the loop.
    if (DBGrid->SelectedField() != wCampo) throw Exception("A grade não tem a coluna " + prCampo + ".");
    if (wCampo != "BDDESTINO" && wCampo != "BDPLATRIB" && wCampo != "BDCODPLACONT")
        throw Exception("A coluna " + prCampo + " não é digitada na grade.");
    const std::string wTexto = Trim(prTexto);
    int wValor = 0;
    // Text that is not an integer, or too large for an int, is refused before the row goes into
    // edit, so the old value stays. Blank text passes with wValor 0.
    if (!wTexto.empty() && !TryStrToInt(wTexto, wValor)) {
        MessageDlgQDR("'" + wTexto + "' não é um número inteiro válido.", mtWarning, {mbOK}, 0);
        return;
    }
    // The plans take the number as typed; whether the plan exists is checked only later, in
    // fPodeFechar.
    if (wCampo != "BDDESTINO") {
        d->Edit();
        d->FieldByName(wCampo).SetValue(wTexto.empty() ? Variant::Null() : Variant(wValor));
        d->Post();
        return;
    }
    // The code now in the row is remembered before it is overwritten, because an overlong entry
    // must put it back. With 12 in the row, typing 1234567 warns and writes 12 again.
    if (!wPegouCodigoAnterior) {
        wCodigoAnterior = NumeroCampo(d->FieldByName("BDDESTINO"));
        wPegouCodigoAnterior = true;
    }
    d->Edit();
    // The length is taken from the trimmed text, so leading zeros count: "0000012" has 7
    // characters and is refused although its value is 12. Zero and negative values skip both
    // branches and are written as they are; fPodeFechar later refuses the negative ones.
    if (wValor > 0 && wTexto.size() <= cDigitosDestino) {
        wPegouCodigoAnterior = false;
        const auto wEmpresas = EmpresasProduto();
        auto it = wEmpresas.find(wValor);
        // Answering no clears the destination to 0, which means the company is not imported; it
        // does not bring back the previous code.
        if (it != wEmpresas.end() && !MsgSimNao("Este código já é utilizado pela empresa '" + it->second.Nome +
                                                "' CNPJ: " + it->second.CNPJ + ". Deseja utilizar este código?"))
            wValor = 0;
    } else if (wValor > 0) {
        MessageDlgQDR("O limite de caracteres é de 6.", mtWarning, {mbOK}, 0);
        wPegouCodigoAnterior = false;
        wValor = wCodigoAnterior;
    }
    d->FieldByName("BDDESTINO").SetValue(wValor);
    d->Post();
    // The destination decides whether a row counts as selected, so the labels are refreshed here
    // but not after a plan is typed.
    ContaSelecionados();
}

void TfrSelecionaEmpresas::ContaSelecionados() {
    TClientDataSetQDR* d = Dados();
    if (!d) return;
    // Counting moves the cursor and lifts the filter, so both are saved. The filter is restored
    // before the position, since the record number was taken among the rows visible under it; the
    // range test covers an empty set.
    const int wLinha = d->RecNo();
    const bool wFiltrado = d->Filtered();
    d->SetFiltered(false);
    int wTotal = 0, wSelecionados = 0;
    for (d->First(); !d->Eof(); d->Next()) {
        ++wTotal;
        if (NumeroCampo(d->FieldByName("BDDESTINO")) > 0) ++wSelecionados;
    }
    d->SetFiltered(wFiltrado);
    if (wLinha > 0 && wLinha <= d->RecordCount()) d->SetRecNo(wLinha);
    lbTotEmps->SetCaption(IntToStr(wTotal));
    lbEmpsSel->SetCaption(IntToStr(wSelecionados));
}

bool TfrSelecionaEmpresas::fPodeFechar() {
    TClientDataSetQDR* d = Dados();
    wPodeFechar = true;
    if (!d) return true;
    // A row begun but not posted is thrown away, while an edit of an existing row is kept by
    // posting it. Both leave the data set ready to be walked.
    if (d->State() == TDataSetState::dsInsert) d->Cancel();
    if (d->State() == TDataSetState::dsEdit) d->Post();
    // Every row counts, also those the filter hides: the filter stays off after a failure
    // so that the grid can stand on the offending row.
    const bool wFiltrado = d->Filtered();
    d->SetFiltered(false);
    // The plan tables are loaded once into memory, so the walk over the rows needs no query for
    // each company.
    std::map<int, std::string> wPlanosTrib;  // code -> classification
    std::set<int> wPlanosConta;
    {
        TSQLMGRPool q;
        q->CommandText("select BDCODPLATRIB, BDCLASSTRIB from KCT_PLANO_TRIBUTARIO", eaNone);
        for (; !q->Eof(); q->Next())
            wPlanosTrib[q->FN("BDCODPLATRIB").AsInteger()] = Trim(q->FN("BDCLASSTRIB").AsString());
        q->CommandText("select BDCODPLANOONLINE from TPLANO_CONF_ONLINE", eaNone);
        for (; !q->Eof(); q->Next()) wPlanosConta.insert(q->FN("BDCODPLANOONLINE").AsInteger());
    }
    // A title plan: another plan's classification begins with its own.
    const auto Titulo = [&](const std::string& prClasse) {
        if (prClasse.empty()) return false;
        for (const auto& [c, k] : wPlanosTrib)
            if (k != prClasse && k.compare(0, prClasse.size(), prClasse) == 0) return true;
        return false;
    };
    std::string wMensagem;
    SemControles(*DBGrid, [&] {
        std::set<int> wVistos;
        // The tests run as one chain, so their order decides which message is shown. A row with
        // destination 0 passes it whole, since apart from the limits on the code the conditions
        // require D > 0. The lookup wPlanosTrib[T] is reached only after count(T) succeeded, so it
        // never inserts an entry.
        for (d->First(); !d->Eof() && wMensagem.empty(); d->Next()) {
            const int D = NumeroCampo(d->FieldByName("BDDESTINO"));
            const int T = NumeroCampo(d->FieldByName("BDPLATRIB"));
            const int C = NumeroCampo(d->FieldByName("BDCODPLACONT"));
            if (D < 0)
                wMensagem = "Código para o #SISTEMA# não pode ser negativo!";
            else if (D > cMaiorCodigoEmpresa)
                wMensagem = "O código da empresa não pode ser maior que 9999999!";
            else if (D > 0 && wVistos.count(D))
                wMensagem =
                    "Código " + IntToStr(D) + " está repetido! Só pode haver um código para cada empresa no #SISTEMA#";
            else if (D > 0 && T <= 0)
                wMensagem = "Todas as empresas selecionadas devem ter um plano tributário informado!";
            // Each plan is checked as soon as it is there: a plan that does not exist is named
            // before a missing one of the other kind.
            else if (D > 0 && !wPlanosTrib.count(T))
                wMensagem = "O plano tributário informado para a empresa " + IntToStr(D) + " não existe!";
            else if (D > 0 && Titulo(wPlanosTrib[T]))
                wMensagem = "Você não pode informar um plano tributário título. Empresa " + IntToStr(D) +
                            " plano tributação " + IntToStr(T);
            else if (!ImportacaoContabil() && D > 0 && C <= 0)
                wMensagem = "Todas as empresas selecionadas devem ter um plano contábil informado!";
            else if (D > 0 && C > 0 && !wPlanosConta.count(C))
                wMensagem = "O plano contábil informado para a empresa " + IntToStr(D) + " não existe!";
            // Leaving by break skips the Next() of the loop header, which is what keeps the cursor
            // on the offending row.
            if (!wMensagem.empty()) break;
            // The code is recorded only after its own row was checked, so a second row with the
            // same code is the one reported. Zero is not recorded and may repeat freely.
            if (D > 0) wVistos.insert(D);
        }
    });
    if (wMensagem.empty()) {
        d->SetFiltered(wFiltrado);
        d->First();
        return true;
    }
    wPodeFechar = false;
    // A refusal, not a notice.
    MessageDlgQDR(wMensagem, mtWarning, {mbOK}, 0);
    return false;
}

void TfrSelecionaEmpresas::DoCloseQuery(bool& prPodeFechar) {
    TfrSimples_QDR::DoCloseQuery(prPodeFechar);
    // The checks can show a message and move the cursor, so they run only when the base form has
    // already agreed to close.
    if (prPodeFechar) prPodeFechar = fPodeFechar();
}

void TfrSelecionaEmpresas::DoClose(TCloseAction& prAcao) {
    wFechou = 0;
    TfrSimples_QDR::DoClose(prAcao);
}

void TfrSelecionaEmpresas::DoActivate() {
    TfrSimples_QDR::DoActivate();
    TClientDataSetQDR* d = Dados();
    // Takes over the code picked in a lookup opened with F9. A Tag of 0 means nothing was picked,
    // and the row is left alone.
    if (DBGrid->Tag() > 0 && d && !d->IsEmpty()) {
        d->Edit();
        if (wConsPlaTrib) d->FieldByName("BDPLATRIB").SetValue(static_cast<int>(DBGrid->Tag()));
        if (wConsPlaOnline) d->FieldByName("BDCODPLACONT").SetValue(static_cast<int>(DBGrid->Tag()));
        d->Post();
        // Flags and Tag are cleared once the code is used; otherwise the next activation would
        // write the same plan into whichever row is current then.
        wConsPlaTrib = wConsPlaOnline = false;
        DBGrid->SetTag(0);
    }
    // Undoes the mark set when F9 opened the lookup, and runs on each activation, including those
    // where no code was picked.
    SetEstaImportandoConcorrentes(false);
}

void TfrSelecionaEmpresas::DBGridKeyDown(uint16_t& prKey, TShiftState) {
    TClientDataSetQDR* d = Dados();
    if (!d) return;
    // Up on a row being inserted abandons it, so no blank company is left behind in the relation.
    if (prKey == VK_UP && d->State() == TDataSetState::dsInsert) {
        d->Cancel();
        return;
    }
    const std::string c = DBGrid->SelectedField();
    if (c != "BDDESTINO" && c != "BDPLATRIB" && c != "BDCODPLACONT") {
        // Setting the key to 0 is how it is swallowed, since the parameter is a reference the
        // caller goes on to read.
        if (prKey == VK_F4 || prKey == VK_RETURN) prKey = 0;
        return;
    }
    if (prKey == VK_RETURN) {
        if (d->State() == TDataSetState::dsEdit)
            d->Post();
        else
            d->Edit();
    }
    // The flags follow the column in which the last key was pressed, so DoActivate knows which
    // plan field receives the code. On the destination column both become false.
    wConsPlaTrib = c == "BDPLATRIB";
    wConsPlaOnline = c == "BDCODPLACONT";
    if (prKey == VK_F9 && c != "BDDESTINO") {
        SetEstaImportandoConcorrentes(true);
        // The Tag is cleared before the lookup opens, so a lookup closed without a choice cannot
        // hand over an older code.
        DBGrid->SetTag(0);
        TPackagesUtil::CarregaFormParamsObj(
            wConsPlaTrib ? "TfrConsultaRHPlanoTributario" : "TfrConsultaConfiguracaoOnline", this, {DBGrid});
    }
}

void TfrSelecionaEmpresas::spExportacaoClick() {
    // Only the request is recorded here; no file is written. A failed check leaves wFechou as it
    // was.
    if (fPodeFechar()) wFechou = 1;
}

void TfrSelecionaEmpresas::ExportaCSV(const std::string& prArquivo) {
    if (prArquivo.empty()) return;
    std::string wTexto;
    TSQLMGRPool q;
    // The rows come from the table and not from the grid, so grid edits appear in the file only
    // after GravaRelacao has saved them. The field order is the one ImportaArquivo reads back by
    // position in the old format, with the document last.
    q->CommandText(
        "select BDCODORI, BDMATORI, BDDESTINO, EDNOMEMP, BDPLATRIB, BDCODPLACONT, EDCNPJEMP from TEMPIMP "
        "order by BDCODORI, BDMATORI",
        eaNone);
    for (; !q->Eof(); q->Next()) {
        std::vector<std::string> wCampos;
        for (const char* c :
             {"BDCODORI", "BDMATORI", "BDDESTINO", "EDNOMEMP", "BDPLATRIB", "BDCODPLACONT", "EDCNPJEMP"})
            wCampos.push_back(q->FN(c).IsNull() ? std::string() : q->FN(c).AsString());
        wTexto += JuntaCampos(wCampos, '^') + "\r\n";
    }
    GravarArquivoSeguro(prArquivo, wTexto);
    MsgOK("Arquivo gerado com sucesso!");
}

void TfrSelecionaEmpresas::mmImpRelacionamentoPadraoClick(const std::string& prArquivo) {
    ImportaArquivo(prArquivo, false);
}

void TfrSelecionaEmpresas::mmImpRelacionamentoConfGeralClick(const std::string& prArquivo) {
    ImportaArquivo(prArquivo, true);
}

void TfrSelecionaEmpresas::ImportaArquivo(const std::string& prArquivo, bool prConfGeral) {
    Inconsistencias->Clear();
    if (prArquivo.empty()) return;
    TStringList wLinhas;
    wLinhas.LoadFromFile(prArquivo);
    const auto wParametros = prConfGeral ? LeParametros() : std::map<std::string, std::string>();
    // A missing or blank parameter gives a null plan, which leaves the field empty, while a text
    // that is not a number gives 0.
    const auto Parametro = [&](const std::string& prNome) -> Variant {
        auto it = wParametros.find("BD" + prNome);
        if (it == wParametros.end() || it->second.empty()) return Variant::Null();
        return Variant(StrToIntDef(it->second, 0));
    };
    const char wSeparador = prConfGeral ? ';' : '^';
    // The general format needs code, destination, name and document; regime, activity and
    // participant may be absent. The old format needs the six fields up to the accounting plan,
    // and its document is optional.
    const size_t wMinimo = prConfGeral ? 4 : 6;
    std::unique_ptr<TDAOFactory> q(
        TDAOFactory::Criar<TDAOFactory>(nullptr, "dmQDR", "tbTEMPIMP", "TEMPIMP", dtFireBird, tpTable, ""));
    q->CommandText("select * from TEMPIMP", eaNone);
    TClientDataSetQDR& t = *q->GetInstanceFactory();
    // The general format starts at index 1 to step over its header. Messages use i + 1, so the
    // number shown matches the line as counted in a text editor.
    for (int i = prConfGeral ? 1 : 0; i < wLinhas.Count(); ++i) {
        const std::string& wLinha = wLinhas[i];
        // Lines holding nothing but separators and spaces, such as "^^^^^^", are passed over
        // without being reported.
        if (Trim(wLinha).empty() || wLinha.find_first_not_of(std::string(1, wSeparador) + " \r") == std::string::npos)
            continue;
        std::vector<std::string> f = fExplode(wLinha, wSeparador);
        for (std::string& c : f) c = Trim(c);
        if (f.size() < wMinimo) {
            Inconsistencias->Add_Erro("Linha " + IntToStr(i + 1) + " não foi importada: são esperados ao menos " +
                                      IntToStr(static_cast<int>(wMinimo)) + " campos separados por \"" +
                                      std::string(1, wSeparador) + "\".");
            continue;
        }
        const std::string wOrigem = f[0];
        const std::string wFilial = prConfGeral ? "0" : f[1];
        std::string wDestino = prConfGeral ? f[1] : f[2];
        const std::string wNome = prConfGeral ? f[2] : f[3];
        // Only the destination is dropped, not the row: "1234567" is reported, then the company is
        // still written with destination 0 and can be given a code in the grid. A destination that
        // is not a number also ends as 0, but without a message.
        if (wDestino.size() > cDigitosDestino) {
            Inconsistencias->Add_Erro("Empresa código(original) " + wOrigem + " código(destino) " + wDestino + " - " +
                                      wNome +
                                      ". Não foi importada, o código de destino da empresa deve ser menor ou igual a 6 "
                                      "dígitos");
            wDestino = "0";
        }
        // An existing company is updated rather than duplicated. Rows posted earlier in this loop
        // are found as well, so when a file repeats a key the last line wins. The general format
        // has no branch, so it searches by company alone and sets the branch to "0".
        const bool wAchou =
            prConfGeral ? t.Locate("BDCODORI", {wOrigem}) : t.Locate("BDCODORI;BDMATORI", {wOrigem, wFilial});
        if (wAchou)
            t.Edit();
        else
            t.Append();
        t.FieldByName("BDCODORI").SetValue(wOrigem);
        t.FieldByName("BDMATORI").SetValue(wFilial);
        t.FieldByName("BDDESTINO").SetValue(StrToIntDef(wDestino, 0));
        t.FieldByName("EDNOMEMP").SetValue(wNome);
        if (prConfGeral) {
            t.FieldByName("EDCNPJEMP").SetValue(f[3]);
            const int wRegime = f.size() > 4 ? StrToIntDef(f[4], 0) : 0;
            const int wAtividade = f.size() > 5 ? StrToIntDef(f[5], 0) : 0;
            const bool wParticipante = f.size() > 6 && TextoBooleano(f[6]);
            const auto [wPT, wPC] = NomesPlanos(wRegime, wAtividade, wParticipante);
            // With an unknown regime or activity there are no parameter names, and an existing row
            // keeps the plans it already had.
            if (!wPT.empty()) {
                t.FieldByName("BDPLATRIB").SetValue(Parametro(wPT));
                t.FieldByName("BDCODPLACONT").SetValue(Parametro(wPC));
            }
        } else {
            const auto Plano = [](const std::string& s) -> Variant {
                return s.empty() ? Variant::Null() : Variant(StrToIntDef(s, 0));
            };
            t.FieldByName("BDPLATRIB").SetValue(Plano(f[4]));
            t.FieldByName("BDCODPLACONT").SetValue(Plano(f[5]));
            if (f.size() > 6) t.FieldByName("EDCNPJEMP").SetValue(f[6]);
        }
        t.Post();
    }
    // A row the database refuses is skipped; the others are written, and the count is told.
    const int wFalhas = q->ApplyUpdates(-1);
    if (wFalhas > 0)
        Inconsistencias->Add_Erro(IntToStr(wFalhas) +
                                  " empresa(s) do arquivo não foram gravadas (valores que a tabela não aceita).");
    if (Inconsistencias->Count() > 0) {
        MsgOK("Importação concluída com inconsistências!");
        std::string wLista;
        for (int i = 0; i < Inconsistencias->Count(); ++i) wLista += Inconsistencias->Items(i)->Caption() + "\n";
        MsgOK(wLista);
    } else {
        MsgOK("Importação concluída!");
    }
    if (wDAO) {
        // The creator's own command is run again so that the grid shows the rows just written to
        // the table; the count below depends on this reload. Without a data source the import
        // still works, there is just no grid to refresh.
        wDAO->CommandText(wDAO->GetCommandText(), eaNone);
        DBGrid->SetDataSet(wDAO->GetInstanceFactory());
    }
    ContaSelecionados();
}

void TfrSelecionaEmpresas::AplicarFiltroGrid() {
    TClientDataSetQDR* d = Dados();
    if (!d) return;
    const auto p = LeParametros();
    const auto Valor = [&](const char* c) {
        auto it = p.find(c);
        return it == p.end() ? std::string() : it->second;
    };
    d->SetFiltered(false);
    std::string wFiltro;
    const int wCodigo = StrToIntDef(Valor("BDFILCODEMP"), 0);
    // The two conditions are joined only when both are present. Code 12 and name SUL give
    // (BDCODORI = '12') and (Upper(EDNOMEMP) like Upper('%SUL%')); QuotedStr doubles any quote
    // inside the name, so it cannot end the literal early.
    if (wCodigo > 0) wFiltro = "(BDCODORI = " + QuotedStr(IntToStr(wCodigo)) + ")";
    const std::string wNome = Valor("BDFILNOMEMP");
    if (!wNome.empty())
        wFiltro += (wFiltro.empty() ? "" : " and ") + std::string("(Upper(EDNOMEMP) like Upper(") +
                   QuotedStr("%" + wNome + "%") + "))";
    d->SetFilter(wFiltro);
    d->SetFiltered(true);
}

void TfrSelecionaEmpresas::spRetirarFiltroClick() {
    if (!Dados()) return;
    // Only the grid's filter is cleared. The values stored in the parameters remain, so
    // AplicarFiltroGrid can bring the same filter back.
    Dados()->SetFiltered(false);
    Dados()->SetFilter("");
}

void TfrSelecionaEmpresas::Preenche(const std::function<int(int, const std::string&)>& prDestino) {
    TClientDataSetQDR* d = Dados();
    if (!d) return;
    // The index is on a field the loop does not change. Were the rows ordered by BDDESTINO, each
    // Post could move the current row and make the walk skip or repeat others.
    d->SetIndexFieldNames("BDCODORI");
    SemControles(*DBGrid, [&] {
        for (d->First(); !d->Eof(); d->Next()) {
            // The callback runs once for each visible row, before the test that may skip the
            // write, because the sequential fills advance their counter inside it. An origin code
            // that is not a number is passed as 0.
            const int wNovo = prDestino(StrToIntDef(Trim(d->FieldByName("BDCODORI").AsString()), 0),
                                        Trim(d->FieldByName("EDCNPJEMP").AsString()));
            // Unchanged rows are not edited. The null test is separate so that an empty
            // destination is still written as an explicit 0.
            if (!d->FieldByName("BDDESTINO").IsNull() && NumeroCampo(d->FieldByName("BDDESTINO")) == wNovo) continue;
            d->Edit();
            d->FieldByName("BDDESTINO").SetValue(wNovo);
            d->Post();
        }
    });
    d->First();
    ContaSelecionados();
}

void TfrSelecionaEmpresas::mmZerarCodigosClick() {
    Preenche([](int, const std::string&) { return 0; });
}

namespace {
// A code the product already uses is kept only for the same company (documents compared by digits).
int CodigoLivreOuMesmaEmpresa(int prCodigo, const std::string& prDocumento, const std::map<int, std::string>& prCNPJs) {
    if (prCodigo <= 0) return 0;
    auto it = prCNPJs.find(prCodigo);
    if (it == prCNPJs.end()) return prCodigo;
    const std::string wProduto = SemPontuacao(it->second);
    // The product's document must not be blank, otherwise two companies without a document would
    // be taken for the same one. Punctuation is removed on both sides, so a formatted document
    // matches a plain one.
    return !wProduto.empty() && wProduto == SemPontuacao(prDocumento) ? prCodigo : 0;
}
}  // namespace

void TfrSelecionaEmpresas::mmCodigoKMARClick() {
    std::map<int, std::string> wCNPJs;
    // The product's companies are read once before the walk, and the callback then looks codes up
    // in memory.
    for (const auto& [c, e] : EmpresasProduto()) wCNPJs[c] = e.CNPJ;
    Preenche([&](int k, const std::string& doc) { return CodigoLivreOuMesmaEmpresa(k, doc, wCNPJs); });
}

void TfrSelecionaEmpresas::mmCodigoSeqInicioClick() {
    std::map<int, std::string> wCNPJs;
    for (const auto& [c, e] : EmpresasProduto()) wCNPJs[c] = e.CNPJ;
    int n = 0;
    // The counter advances even when a code is refused. If code 1 belongs to another company, the
    // first row gets 0 and the second gets 2; the refused number is not tried again for a later
    // row.
    Preenche([&](int, const std::string& doc) { return CodigoLivreOuMesmaEmpresa(++n, doc, wCNPJs); });
}

void TfrSelecionaEmpresas::mmCodigoSeqFimClick() {
    int n = 0;
    {
        TSQLMGRPool q;
        // The coalesce makes an empty table give 0, so numbering starts at 1. With 57 as the
        // highest code the rows get 58, 59 and so on, and no comparison of documents is needed,
        // because these codes lie above those in use.
        q->CommandText("select coalesce(max(BDCODEMP), 0) as M from TEMPRESAS", eaNone);
        n = q->FN("M").AsInteger();
    }
    Preenche([&](int, const std::string&) { return ++n; });
}

void TfrSelecionaEmpresas::PreencheCodigosTribEConta(bool prPreencheSomenteVazios) {
    TClientDataSetQDR* d = Dados();
    if (!d) return;
    d->SetIndexFieldNames("BDDESTINO");
    SemControles(*DBGrid, [&] {
        for (d->First(); !d->Eof(); d->Next()) {
            // Companies that are not imported are left without plans. Only the two plan fields are
            // written below, so the order by BDDESTINO stays stable during the walk.
            if (NumeroCampo(d->FieldByName("BDDESTINO")) <= 0) continue;
            // Each plan is decided on its own. With only empty ones to fill, a row with tax plan 3
            // and no accounting plan keeps the 3 and gets accounting plan 1.
            const bool wTrib = !prPreencheSomenteVazios || NumeroCampo(d->FieldByName("BDPLATRIB")) <= 0;
            const bool wConta = !prPreencheSomenteVazios || NumeroCampo(d->FieldByName("BDCODPLACONT")) <= 0;
            if (!wTrib && !wConta) continue;
            d->Edit();
            if (wTrib) d->FieldByName("BDPLATRIB").SetValue(11);
            if (wConta) d->FieldByName("BDCODPLACONT").SetValue(1);
            d->Post();
        }
    });
    d->First();
    ContaSelecionados();
}

void TfrSelecionaEmpresas::DBGridTitleClick(int prColuna) {
    TClientDataSetQDR* d = Dados();
    if (!d || prColuna < 0 || prColuna >= static_cast<int>(DBGrid->Columns().size())) return;
    // The first column sorts by the numeric copies of company and branch, so 9 comes before 10;
    // the other columns sort by their own field.
    d->SetIndexFieldNames(prColuna == 0 ? "BDTMPEMP;BDTMPFIL" : DBGrid->Columns()[prColuna].FieldName);
    d->First();
}

TfrFiltroEmpresasImportacao::TfrFiltroEmpresasImportacao(TComponent* prOwner) : TfrSimples_QDR(prOwner) {
    SetCaption("Filtro de empresas");
    edCODEMP = new TEdit(this);
    edDESCEMP = new TEdit(this);
    edCNPJEMP = new TEdit(this);
    edCNPJEMP->SetVisible(false);
    SetKeyPreview(true);
}

void TfrFiltroEmpresasImportacao::DoShow() {
    TfrSimples_QDR::DoShow();
    if (!edCODEMP->Focused() && edCODEMP->CanFocus()) edCODEMP->SetFocus();
}

void TfrFiltroEmpresasImportacao::KeyDown(uint16_t& prKey, TShiftState prShift) {
    // Page Down confirms, as the dialogs of the host do.
    if (prKey == VK_NEXT) {
        spConfirmarClick();
        prKey = 0;
        return;
    }
    TfrSimples_QDR::KeyDown(prKey, prShift);
}

bool TfrFiltroEmpresasImportacao::spConfirmarClick() {
    const std::string wCodigoTexto = Trim(edCODEMP->Text());
    int wCodigo = 0;
    // The digits test also refuses signs and inner spaces, and the last condition refuses entries
    // such as "000". The size is checked first, so at most 6 digits reach the conversion.
    if (!wCodigoTexto.empty() &&
        (wCodigoTexto.size() > 6 || wCodigoTexto.find_first_not_of("0123456789") != std::string::npos ||
         !TryStrToInt(wCodigoTexto, wCodigo) || wCodigo == 0)) {
        MessageDlgQDR("Empresa origem: informe até 6 dígitos, diferente de zero.", mtWarning, {mbOK}, 0);
        return false;
    }
    const std::string wNome = edDESCEMP->Text().substr(0, 10);
    const std::string wCNPJ = edCNPJEMP->Text();
    // With nothing entered the write is skipped, yet the stored filter is still applied to the
    // grid below.
    if (wCodigo > 0 || !wNome.empty() || !SemPontuacao(wCNPJ).empty()) {
        TUnidadeTrabalho u;
        {
            TSQLMGRPool q;
            q->CommandText("select first 1 BDCODIGO from TPARGERIMPCONC order by BDCODIGO", eaNone);
            // The existing row is reused, and the statement names only the filter columns, so the
            // other parameters in that row are untouched. In an empty table a row with code 1 is
            // created. A name given without a company stores 0 as the code, which
            // AplicarFiltroGrid treats as no company condition.
            const int wLinha = q->IsEmpty() ? 1 : q->FN("BDCODIGO").AsInteger();
            q->CommandTextParams(
                "update or insert into TPARGERIMPCONC (BDCODIGO, BDFILCODEMP, BDFILNOMEMP, BDFILCNPJ) "
                "values (?, ?, ?, ?) matching (BDCODIGO)",
                {wLinha, wCodigo, wNome, wCNPJ}, eaExecute);
        }
        u.Confirmar();
    }
    // This must come after the confirmation, because AplicarFiltroGrid reads the values back from
    // the table instead of receiving them. With an owner of another type the values are only
    // stored and the dialog closes.
    if (auto* f = dynamic_cast<TfrSelecionaEmpresas*>(Owner())) f->AplicarFiltroGrid();
    Close();
    return true;
}
