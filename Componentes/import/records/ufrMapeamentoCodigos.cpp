// The code-mapping grid forms of the import.
#include "ufrMapeamentoCodigos.h"

#include <chrono>
#include <memory>
#include <thread>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/Uobjectdao.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uDialogosQDR.h"
#include "QDRPackagesComponents/uPackagesUtil.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "VCL/uRestaura.h"

namespace {

using T = TTipoMapeamentoCodigos;

// One entry per form: everything that differs between the five mappings is data here, and
// TfrAssociaCodigos reads it through its FMembro reference. The static is built on the first call
// and never changes, so references into it hold until the program ends. Column 0 of each entry has
// to stay the CampoCodigo column, because DBGridKeyDown treats index 0 as the code column.
const std::vector<TMembroMapeamentoCodigos>& Membros() {
    static const std::vector<TMembroMapeamentoCodigos> cMembros = {
        {T::Rescisao,
         "TfrAssociaMotivosRescisao",
         "Associação de motivos de rescisão",
         "KRH_TASSPRES",
         "BDCODPRES",
         "BDMOTIVO",
         false,
         {{"BDCODPRES", "#SISTEMA#"}, {"BDMOTIVO", "Motivo rescisão", true}, {"BDDESCRICAO", "Descrição motivo", true}},
         {0, 83, 521},
         "TfrConsultaPrepRescisao",
         "KRH_BASE_TPREPRESC",
         "BDCODPRES",
         "Motivo de rescisão ",
         " não cadastrado no #SISTEMA#!",
         "MotResc.csv",
         "Exportar associação de motivos de rescisão",
         "Importar associação de motivos de rescisão",
         false},
        {T::Situacao,
         "TfrAssociaMotivosSituacao",
         "Associação de motivos de situação",
         "KRH_TASSPSIT",
         "BDCODPSIT",
         "BDMOTIVO",
         false,
         {{"BDCODPSIT", "#SISTEMA#"}, {"BDMOTIVO", "Motivo situação", true}, {"BDDESCRICAO", "Descrição motivo", true}},
         {0, 83, 521},
         "TfrConsultaPrepSituacao",
         "KRH_BASE_TPREPSIT",
         "BDCODSIT",
         "Motivo de situação ",
         " não cadastrado no #SISTEMA#!",
         "MotSit.csv",
         "Exportar associação de motivos de situação",
         "Importar associação de motivos de situação",
         false},
        {T::Sindicato,
         "TfrAssociaSindocatosFuncionarios",
         "Associação de sindicatos dos colaboradores",
         "KRH_TASSSINTRAB",
         "BDCODSINTRAB",
         "BDORIGI",
         true,
         {{"BDCODSINTRAB", "#SISTEMA#"},
          {"BDORIGI", "Código Sind.", true},
          {"BDDESCRICAO", "Nome sindicato funcionários", true},
          {"BDCNPJ", "CNPJ"}},
         {0, 83, 521, 230},
         "TfrConsultaSindTrab",
         "",
         "",
         "Informe um código para todos o sindicato dos trabalhadores",
         "",
         "",
         "",
         "",
         true},
        {T::Itinerario,
         "TfrAssociaItinerariosFuncionarios",
         "Associação de itinerários dos colaboradores",
         "KRH_TASSITITRAB",
         "BDCODITITRAB",
         "BDORIGI",
         true,
         {{"BDCODITITRAB", "#SISTEMA#"},
          {"BDORIGI", "Código Itinerário", true},
          {"BDDESCRICAO", "Nome itinerário funcionários", true}},
         {0, 83, 521},
         "TfrConsultaItinerario",
         "",
         "",
         "Informe um código para todos o itinerários dos trabalhadores",
         "",
         "",
         "",
         "",
         true},
        {T::Classe,
         "TfrAssociaClasseColaboradores",
         "Associação de classe dos colaboradores",
         "KRH_TASSCLASSE",
         "BDCODCLA",
         "BDCLASSE",
         false,
         {{"BDCODCLA", "#SISTEMA#"}, {"BDCLASSE", "Classe"}, {"BDDESCRICAO", "Descrição da classe"}},
         {0, 80, 550},
         "TfrConsultaClasse",
         "KRH_BASE_TCLASSE",
         "BDCODCLA",
         "Classe ",
         " não cadastrada no #SISTEMA#!",
         "ClasseColab.csv",
         "Exportar associação de classes dos colaboradores",
         "Importar associação de classes dos colaboradores",
         false},
    };
    return cMembros;
}

// Registered so that the host (and the import's menu) can open them by class name.
template <class F>
TFabricaFormulario Fabrica() {
    // The created form gets the caller's component as its owner; the lambda captures nothing, so
    // the registered factory can be called at any later time.
    return [](TComponent* o) -> TfrSimples_QDR* { return new F(o); };
}
// The name given here has to equal the Classe of the member entry: AbreMapeamentoCodigos asks
// CriaForm for m.Classe, and a name that differs would not lead to this factory.
const TRegistroFormulario cRegRescisao("TfrAssociaMotivosRescisao", Fabrica<TfrAssociaMotivosRescisao>());
const TRegistroFormulario cRegSituacao("TfrAssociaMotivosSituacao", Fabrica<TfrAssociaMotivosSituacao>());
const TRegistroFormulario cRegSindicato("TfrAssociaSindocatosFuncionarios",
                                        Fabrica<TfrAssociaSindocatosFuncionarios>());
const TRegistroFormulario cRegItinerario("TfrAssociaItinerariosFuncionarios",
                                         Fabrica<TfrAssociaItinerariosFuncionarios>());
const TRegistroFormulario cRegClasse("TfrAssociaClasseColaboradores", Fabrica<TfrAssociaClasseColaboradores>());

// A new row the clerk gave no origin code: empty, or a number of 0 or less. A text code that is
// not a number (a class "A1") is a code, and the row stays.
bool SemOrigem(TClientDataSetQDR& d, const char* prCampo) {
    // Blanks are trimmed first, so "  " counts as empty. "0" and "-3" give true, "15" gives false,
    // and "A1" fails the conversion and gives false as well.
    const std::string s = Trim(d.FieldByName(prCampo).AsString());
    int n = 0;
    return s.empty() || (TryStrToInt(s, n) && n <= 0);
}

// A query over a mapping table whose changes can be applied (the table named).
std::unique_ptr<TDAOFactory> NovaConsulta(const std::string& prTabela) {
    // Created without an owner component, so the unique_ptr alone frees it. The table name also
    // goes into the data set's name: KRH_TASSCLASSE gives "cdsKRH_TASSCLASSE".
    return std::unique_ptr<TDAOFactory>(
        TDAOFactory::Criar<TDAOFactory>(nullptr, "dmImportacao", "cds" + prTabela, prTabela, dtFireBird, tpTable, ""));
}

}  // namespace

const std::vector<TMembroMapeamentoCodigos>& MembrosMapeamentoCodigos() {
    return Membros();
}

const TMembroMapeamentoCodigos& MembroMapeamentoCodigos(TTipoMapeamentoCodigos prTipo) {
    // A linear search by Tipo, so the order of the table does not matter. The result refers into
    // the static table and not to a copy, which is why the form can keep it as a reference member.
    for (const auto& m : Membros())
        if (m.Tipo == prTipo) return m;
    throw Exception("Tipo de associação desconhecido");
}

std::string LinhaDelimitada(const std::vector<std::string>& prCampos, char prSeparador) {
    std::string r;
    for (size_t i = 0; i < prCampos.size(); ++i) {
        if (i) r += prSeparador;
        const std::string& c = prCampos[i];
        // Quoting is used only where the plain text would be misread. With '^', the fields 1, a^b
        // and c become 1^"a^b"^c, and a field 5"x becomes "5""x".
        if (c.find_first_of(std::string(1, prSeparador) + "\"\r\n") == std::string::npos) {
            r += c;
            continue;
        }
        r += '"';
        for (char ch : c) r += ch == '"' ? std::string("\"\"") : std::string(1, ch);
        r += '"';
    }
    return r;
}

// A one-pass scanner with a single state, inside or outside quotes. The number of fields is the
// number of separators outside quotes plus one, so a^^b gives three fields with an empty middle
// one, and an empty line gives one empty field.
std::vector<std::string> CamposDelimitados(const std::string& prLinha, char prSeparador) {
    std::vector<std::string> w;
    std::string wCampo;
    bool wAspas = false;
    for (size_t i = 0; i < prLinha.size(); ++i) {
        const char c = prLinha[i];
        if (wAspas) {
            // The doubled quote has to be tested before the closing one; otherwise the first of
            // the pair would end the quoted part. The extra increment skips the second quote.
            if (c == '"' && i + 1 < prLinha.size() && prLinha[i + 1] == '"')
                wCampo += '"', ++i;
            else if (c == '"')
                wAspas = false;
            else
                wCampo += c;
        } else if (c == '"') {
            wAspas = true;
        } else if (c == prSeparador) {
            w.push_back(wCampo), wCampo.clear();
        } else {
            wCampo += c;
        }
    }
    // The last field has no separator after it, so it is stored here. A line ending in a separator
    // thus yields a final empty field.
    w.push_back(wCampo);
    return w;
}

std::string PrefixoLinha(int prNumero) {
    return "Linha " + IntToStr(prNumero) + ": ";
}

std::vector<TLinhaArquivoMapa> LinhasArquivoMapa(const std::string& prArquivo, TResultadoArquivoMapa& prResultado) {
    TStringList wLinhas;
    wLinhas.LoadFromFile(prArquivo);
    std::vector<TLinhaArquivoMapa> w;
    for (int i = 0; i < wLinhas.Count(); ++i) {
        if (Trim(wLinhas[i]).empty()) continue;
        ++prResultado.Linhas;
        auto c = CamposDelimitados(wLinhas[i], '^');
        std::string wRecusa;
        // Only too few fields are refused here; fields beyond the fourth are kept and the import
        // does not look at them. The text is built before c is moved into the result, since its
        // size is needed.
        if (c.size() < 4)
            wRecusa = "tem " + IntToStr(static_cast<int>(c.size())) + " campo(s); o arquivo tem 4 por linha.";
        w.push_back({i + 1, std::move(c), wRecusa});
    }
    return w;
}

bool TDialogoArquivoQDR::Execute() {
    // The handler is called through a copy, so it may replace or clear Manipulador while it runs.
    // Returning true with an empty FileName still counts as a cancel.
    const auto wManipulador = Manipulador;
    return wManipulador && wManipulador(*this) && !FileName.empty();
}

TfrAssociaCodigos::TfrAssociaCodigos(TComponent* prOwner, TTipoMapeamentoCodigos prTipo)
    : TfrSimples_QDR(prOwner),
      DBGrid(new TDBGrid_QDR(this)),
      spExportacao(new TSpeedButton(this)),
      spImportacao(new TSpeedButton(this)),
      spCodigos(nullptr),
      mmCodigoKMAR(nullptr),
      TimerAutoClose(nullptr),
      SaveDialog(nullptr),
      OpenDialog(nullptr),
      FMembro(MembroMapeamentoCodigos(prTipo)) {
    // FormCreate
    SetName(FMembro.Classe);
    SetCaption(GetTextoSubstituindoSistema(FMembro.Caption));
    SetKeyPreview(true);
    SetLeft(0);
    SetTop(0);
    DBGrid->SetName("DBGrid");
    for (size_t i = 0; i < FMembro.Colunas.size(); ++i) {
        // A copy, because the title is rewritten with the product's name while the shared member
        // table is constant.
        TColumn c = FMembro.Colunas[i];
        c.Title = GetTextoSubstituindoSistema(c.Title);
        DBGrid->Columns().push_back(c);
    }
    DBGrid->OnKeyDown = [this](TObject*, uint16_t& k, TShiftState s) { DBGridKeyDown(k, s); };
    spExportacao->SetName("spExportacao");
    spImportacao->SetName("spImportacao");
    const bool wArquivos = *FMembro.ArquivoPadrao != '\0';
    spExportacao->SetVisible(wArquivos);
    spImportacao->SetVisible(wArquivos);
    // Without a default file name both dialogs stay nullptr and the buttons have no click handler;
    // the two click methods test for nullptr for that reason.
    if (wArquivos) {
        spExportacao->SetHint(FMembro.DicaExportar);
        spImportacao->SetHint(FMembro.DicaImportar);
        spExportacao->OnClick = [this](TObject*) { spExportacaoClick(); };
        spImportacao->OnClick = [this](TObject*) { spImportacaoClick(); };
        SaveDialog = new TDialogoArquivoQDR(this, true);
        OpenDialog = new TDialogoArquivoQDR(this, false);
        SaveDialog->FileName = OpenDialog->FileName = FMembro.ArquivoPadrao;
    }
    if (prTipo == T::Sindicato) {
        spCodigos = new TSpeedButton(this);
        spCodigos->SetName("spCodigos");
        spCodigos->SetHint("Preenche com os mesmos códigos já utilizados no KMAR");
        spCodigos->OnClick = [this](TObject*) { spCodigosClick(); };
        mmCodigoKMAR = new TMenuItem(this);
        mmCodigoKMAR->SetName("mmCodigoKMAR");
        mmCodigoKMAR->SetCaption("Atribuir os mesmos códigos do Kestel Marquent");
        mmCodigoKMAR->OnClick = [this](TObject*) { mmCodigoKMARClick(); };
    }
    if (FMembro.AutoFecha) {
        TimerAutoClose = new TTimer(this);
        TimerAutoClose->SetName("TimerAutoClose");
        TimerAutoClose->SetInterval(1);
        // Created disarmed. DoActivate arms it after a matching pick, and TimerAutoCloseTimer
        // disarms it again before closing.
        TimerAutoClose->SetEnabled(false);
        TimerAutoClose->OnTimer = [this](TObject*) { TimerAutoCloseTimer(); };
    }
}

void TfrAssociaCodigos::SetDataSource(TDAOFactory* prQuery) {
    // FQuery is kept beside the grid's data set because a file import needs the query itself to
    // run its statement again. Passing nullptr detaches both, which the creator does before its
    // query is freed.
    FQuery = prQuery;
    DBGrid->SetDataSet(prQuery ? prQuery->GetInstanceFactory() : nullptr);
}

TClientDataSetQDR* TfrAssociaCodigos::DataSource() const {
    return DBGrid->DataSet();
}

void TfrAssociaCodigos::DoShow() {
    TfrSimples_QDR::DoShow();
    // Glyphs of the image library, by resource name.
    spImportacao->SetGlyph("spImportaPlanLan");
    spExportacao->SetGlyph("spExportaPlanLan");
    if (spCodigos) spCodigos->SetGlyph("spSelecionaVerbas");
}

void TfrAssociaCodigos::DBGridKeyDown(uint16_t& prKey, TShiftState /*prShift*/) {
    DBGrid->Columns()[0].ReadOnly = false;
    const int wColuna = DBGrid->SelectedIndex();
    // The situation, union and itinerary forms take F9 also when no column is selected.
    const bool wSemColunaVale =
        FMembro.Tipo == T::Situacao || FMembro.Tipo == T::Sindicato || FMembro.Tipo == T::Itinerario;
    // An index below 0 means that no column is selected. Rescisao and Classe then take the branch
    // below, where F2 and Enter are swallowed and F9 does nothing.
    const bool wColunaCodigo = wColuna == 0 || (wColuna < 0 && wSemColunaVale);
    if (!wColunaCodigo) {
        if (prKey == VK_F2 || prKey == VK_RETURN) prKey = 0;
        return;
    }
    if (prKey == VK_F9) {
        // Cleared before the lookup opens, so that a lookup left without a pick shows up in
        // DoActivate as 0 and changes no row.
        DBGrid->SetTag(0);
        TPackagesUtil::CarregaFormParamsObj(FMembro.Consulta, this, {DBGrid});
    }
}

void TfrAssociaCodigos::DoActivate() {
    TfrSimples_QDR::DoActivate();
    TClientDataSetQDR* d = DataSource();
    // The Tag carries the picked code from the lookup back to this form. Zero means nothing was
    // picked, so an ordinary activation leaves the current row alone.
    if (DBGrid->Tag() > 0 && d && d->Active()) {
        // A row already being inserted or edited takes the value as it is; only a browsed row has
        // to be put into edit state first.
        if (d->State() == TDataSetState::dsBrowse) d->Edit();
        d->FieldByName(FMembro.CampoCodigo).SetValue(Variant(static_cast<int>(DBGrid->Tag())));
        d->Post();
        // With origin 12 and picked code 12 the timer is armed; with 13 the form stays open.
        // Closing is left to the timer so that it happens after this activation has finished, not
        // in the middle of it.
        if (TimerAutoClose &&
            d->FieldByName(FMembro.CampoCodigo).AsInteger() == d->FieldByName(FMembro.CampoOrigem).AsInteger())
            TimerAutoClose->SetEnabled(true);
    }
    // Reset on every activation, whether or not a code was taken; otherwise the next one would
    // write the same code into whichever row is current by then.
    DBGrid->SetTag(0);
}

void TfrAssociaCodigos::DoKeyDown(uint16_t& prKey, TShiftState prShift) {
    TClientDataSetQDR* d = DataSource();
    // The empty new row is dropped before the base class handles the key. Left pending, it would
    // be posted by VerificaFechamento when the form closes. A new row that has an origin code is
    // kept.
    if (prKey == VK_ESCAPE && d && d->State() == TDataSetState::dsInsert && SemOrigem(*d, FMembro.CampoOrigem))
        d->Cancel();
    TfrSimples_QDR::DoKeyDown(prKey, prShift);
}

// The close check has two modes. Without a product table every row needs a code other than 0; with
// one, 0 is accepted as "not mapped" and any other code has to exist in the table. A refusal
// leaves the cursor on the offending row so that the clerk can correct it. With no open data set
// there is nothing to check.
bool TfrAssociaCodigos::VerificaFechamento() {
    TClientDataSetQDR* d = DataSource();
    if (!d || !d->Active()) return true;
    // The row still being typed is posted first, so that the scan below tests its new values too.
    if (d->State() != TDataSetState::dsBrowse) d->Post();
    if (*FMembro.TabelaProduto == '\0') {
        DBGrid->SetEnabled(false);
        for (d->First(); !d->Eof(); d->Next())
            if (d->FieldByName(FMembro.CampoCodigo).AsInteger() == 0) {
                // The grid is enabled again before the message, since this path leaves the method
                // early and the clerk has to be able to edit the row.
                DBGrid->SetEnabled(true);
                MsgOK(FMembro.MensagemAntes);
                return false;
            }
        DBGrid->SetEnabled(true);
        d->First();
        return true;
    }
    TSQLMGRPool q;
    // The product's keys are selected once, and each row is then looked up in that result instead
    // of running a statement per row.
    q->CommandText(std::string("select ") + FMembro.ChaveProduto + " from " + FMembro.TabelaProduto, eaNone);
    for (d->First(); !d->Eof(); d->Next()) {
        const int wCodigo = d->FieldByName(FMembro.CampoCodigo).AsInteger();
        if (wCodigo == 0) continue;
        if (!q->SearchKey(FMembro.ChaveProduto, {Variant(wCodigo)})) {
            MsgOK(FMembro.MensagemAntes + IntToStr(wCodigo) + FMembro.MensagemDepois);
            return false;  // the grid stays on that row
        }
    }
    d->First();
    return true;
}

void TfrAssociaCodigos::DoCloseQuery(bool& prPodeFechar) {
    TfrSimples_QDR::DoCloseQuery(prPodeFechar);
    // A refusal by the base class stands: the rows are then neither posted nor checked.
    if (!prPodeFechar) return;
    prPodeFechar = VerificaFechamento();
}

void TfrAssociaCodigos::DoClose(TCloseAction& prAcao) {
    // This flag ends the wait in AbreMapeamentoCodigos, which then applies the changes. It is set
    // only here, after the close has been accepted.
    wFechou = true;
    TfrSimples_QDR::DoClose(prAcao);
}

std::vector<std::string> TfrAssociaCodigos::LinhasExportacao(const TMembroMapeamentoCodigos& prMembro) {
    std::vector<std::string> w;
    TSQLMGRPool q;
    // Read from the database with a query of its own, so grid changes that are not yet applied do
    // not appear in the file. The order of the four fields, layout, origin, description and code,
    // is the one spImportacaoClick reads by position.
    q->CommandText(std::string("select BDLAYOUT, ") + prMembro.CampoOrigem + ", BDDESCRICAO, " + prMembro.CampoCodigo +
                       " from " + prMembro.Tabela + " order by BDLAYOUT, " + prMembro.CampoOrigem + ", BDDESCRICAO",
                   eaNone);
    for (q->First(); !q->Eof(); q->Next())
        w.push_back(LinhaDelimitada({q->FN("BDLAYOUT").AsString(), q->FN(prMembro.CampoOrigem).AsString(),
                                     q->FN("BDDESCRICAO").AsString(), q->FN(prMembro.CampoCodigo).AsString()},
                                    '^'));
    return w;
}

void TfrAssociaCodigos::spExportacaoClick() {
    if (!SaveDialog || !SaveDialog->Execute()) return;
    std::string wTexto;
    for (const auto& l : LinhasExportacao(FMembro)) wTexto += l + "\r\n";
    GravarArquivoTexto(SaveDialog->FileName, wTexto);
    MsgOK("Arquivo gerado com sucesso!");
}

// The import works on its own query over the whole table, not on the grid's rows, because a file
// may hold several layouts. Lines become pending changes first and go to the database together at
// the end; refusals are collected on the way, so one bad line does not stop the rest.
void TfrAssociaCodigos::spImportacaoClick() {
    if (!OpenDialog || !OpenDialog->Execute()) return;
    FUltimaImportacao = {};
    const auto wLinhas = LinhasArquivoMapa(OpenDialog->FileName, FUltimaImportacao);
    auto q = NovaConsulta(FMembro.Tabela);
    q->CommandText(std::string("select * from ") + FMembro.Tabela, eaNone);
    TClientDataSetQDR* d = q->GetInstanceFactory();
    for (const auto& l : wLinhas) {
        const std::string wNumero = PrefixoLinha(l.Numero);
        if (!l.Recusa.empty()) {
            FUltimaImportacao.Recusadas.push_back(wNumero + l.Recusa);
            continue;
        }
        const auto& c = l.Campos;
        const std::string wLayout = Trim(c[0]), wOrigem = Trim(c[1]), wDescricao = Trim(c[2]), wCodigo = Trim(c[3]);
        int wProduto = 0, wOrigemInt = 0;
        // An empty code fails the conversion and is refused, while "0" passes as a row without a
        // mapping. The origin has to be a number only where its column is an integer one.
        if (!TryStrToInt(wCodigo, wProduto) || (FMembro.OrigemInteira && !TryStrToInt(wOrigem, wOrigemInt))) {
            FUltimaImportacao.Recusadas.push_back(wNumero + "o código \"" + wCodigo + "\" não é um número.");
            continue;
        }
        // The key takes the type of the origin column. For an integer origin "012" is looked up
        // and stored as 12; for a text origin it stays "012".
        const Variant wChaveOrigem = FMembro.OrigemInteira ? Variant(wOrigemInt) : Variant(wOrigem);
        const std::string wChave = std::string("BDLAYOUT;") + FMembro.CampoOrigem + ";BDDESCRICAO";
        // Layout, origin and description together identify a row. A line repeating all three finds
        // the row an earlier line added or changed, so the last line of the file wins and no
        // second row arises.
        if (d->Locate(wChave, {Variant(wLayout), wChaveOrigem, Variant(wDescricao)}))
            d->Edit();
        else
            d->Append();
        d->FieldByName("BDLAYOUT").SetValue(Variant(wLayout));
        d->FieldByName(FMembro.CampoOrigem).SetValue(wChaveOrigem);
        d->FieldByName("BDDESCRICAO").SetValue(Variant(wDescricao));
        d->FieldByName(FMembro.CampoCodigo).SetValue(Variant(wProduto));
        try {
            d->Post();
        } catch (const std::exception& e) {
            // Leaves the edit or insert state, so that the rejected values are not carried along
            // when the next line is looked up.
            d->Cancel();
            FUltimaImportacao.Recusadas.push_back(wNumero + e.what());
        }
    }
    // Taken before the apply, which removes the stored rows from the change log. With 10 pending
    // rows and 3 failures, Gravadas becomes 7.
    const int wPendentes = d->ChangeCount();
    // A failing row does not stop the others; it is counted and reported.
    const int wFalhas = q->ApplyUpdates(-1);
    FUltimaImportacao.Gravadas = wPendentes - wFalhas;
    // All rows the database refused share one entry. Two refused lines and three failed rows are
    // therefore announced as 3 problems, with the 3 rows named in the last entry.
    if (wFalhas > 0)
        FUltimaImportacao.Recusadas.push_back(IntToStr(wFalhas) + " linha(s) recusada(s) pelo banco de dados.");
    if (FUltimaImportacao.Recusadas.empty()) {
        MsgOK("Importação concluída!");
    } else {
        std::string wTexto = "Importação concluída com " +
                             IntToStr(static_cast<int>(FUltimaImportacao.Recusadas.size())) + " problema(s); " +
                             IntToStr(FUltimaImportacao.Gravadas) + " linha(s) gravada(s):";
        for (const auto& r : FUltimaImportacao.Recusadas) wTexto += "\r" + r;
        MsgOK(wTexto);
    }
    // The grid shows its own query (the current layout's rows) afresh.
    if (FQuery) {
        // The statement is copied before Close, so that the same one can be run again.
        const std::string wSQL = FQuery->GetCommandText();
        FQuery->Close();
        FQuery->CommandText(wSQL, eaNone);
    }
}

void TfrAssociaCodigos::spCodigosClick() {
    // The options menu pops up under the button.
    MenuAberto = true;
}

void TfrAssociaCodigos::mmCodigoKMARClick() {
    MenuAberto = false;
    FPreencheMesmoCodigo = true;
    pPreencheMesmoCodigo();
}

void TfrAssociaCodigos::pPreencheMesmoCodigo() {
    TClientDataSetQDR* d = DataSource();
    if (d && d->Active()) {
        DBGrid->SetEnabled(false);
        // Posts the row in progress before the index changes and the loop moves the cursor.
        if (d->State() == TDataSetState::dsInsert || d->State() == TDataSetState::dsEdit) d->Post();
        // Ordering by the origin field keeps the walk stable: the loop changes only the code
        // field, so posting a row does not move it to another place in the index.
        d->SetIndexFieldNames(FMembro.CampoOrigem);
        for (d->First(); !d->Eof(); d->Next()) {
            d->Edit();
            d->FieldByName(FMembro.CampoCodigo).SetValue(Variant(d->FieldByName(FMembro.CampoOrigem).AsInteger()));
            d->Post();
        }
        DBGrid->SetEnabled(true);
    }
    // Goes through the normal close, so VerificaFechamento still has its say and can keep the form
    // open.
    Close();
}

void TfrAssociaCodigos::TimerAutoCloseTimer() {
    // Once per arming: a refused close must not come back every millisecond.
    TimerAutoClose->SetEnabled(false);
    Close();
}

int AbreMapeamentoCodigos(TComponent* prOwner, TTipoMapeamentoCodigos prTipo, const std::string& prLayout,
                          const std::function<bool(TfrAssociaCodigos&)>& prUsuario) {
    const TMembroMapeamentoCodigos& m = MembroMapeamentoCodigos(prTipo);
    auto q = NovaConsulta(m.Tabela);
    q->CommandText(std::string("select * from ") + m.Tabela + " where BDLAYOUT = " + QuotedStr(prLayout), eaNone);
    auto* f = dynamic_cast<TfrAssociaCodigos*>(TPackagesUtil::CriaForm(m.Classe, prOwner));
    if (!f) throw Exception(std::string("A tela ") + m.Classe + " não está disponível.");
    // Declared after q and so run before q is destroyed: the form lets go of the data set while it
    // still exists. This also holds when an exception leaves the loop.
    TAoSair wLibera([f] {
        f->SetDataSource(nullptr);
        f->Release();
    });
    f->SetDataSource(q.get());
    f->Show();
    bool wUsuarioAtivo = true;
    // Each turn handles messages, then an armed timer, then the clerk's part. The timer is fired
    // by hand and the turn restarts, so a close it brings about is noticed before prUsuario is
    // called again.
    while (!f->wFechou) {
        Application().ProcessMessages();
        if (f->TimerAutoClose && f->TimerAutoClose->Enabled()) {
            f->TimerAutoClose->Disparar();
            continue;
        }
        // Tested one turn after prUsuario returned false, which gives a close that is still
        // pending the chance to complete. An empty prUsuario counts as false and ends here on the
        // second turn. The exception skips the ApplyUpdates below.
        if (!wUsuarioAtivo) {
            // The clerk left the form open: nothing of it is applied.
            throw Exception(std::string(GetTextoSubstituindoSistema(m.Caption)) +
                            ": a tela foi deixada aberta; as alterações da grade não foram gravadas.");
        }
        wUsuarioAtivo = prUsuario && prUsuario(*f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Reached only once the form has closed, which means that its close check has passed. An error
    // limit of 0 stops at the first failure, unlike the -1 of the file import.
    q->ApplyUpdates(0);
    return q->RecordCount();
}
