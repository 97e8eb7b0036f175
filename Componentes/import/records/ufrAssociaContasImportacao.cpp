// The account mapping form of the import.
#include "ufrAssociaContasImportacao.h"

#include <functional>
#include <memory>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uDialogosQDR.h"
#include "QDRPackagesComponents/uPackagesUtil.h"
#include "VCL/SysUtils.h"
#include "VCL/uArquivoSeguro.h"
#include "uCamposArquivoImportacao.h"
#include "uGradeImportacao.h"

namespace {

// Ties the class name, as text, to a function that creates the form. The object has no other role
// here, so the text must stay equal to the name callers ask for.
const TRegistroFormulario cRegistro("TfrAssociaContasImportacao",
                                    [](TComponent* o) { return new TfrAssociaContasImportacao(o); });

// The account's type in the chart; -1 when the chart has no such account.
int TipoConta(int prPlano, int prConta) {
    // The type is what the rest of the form decides on: 1 is the only one it accepts for a
    // mapping, and -1 is kept apart so that a missing account gets its own message.
    TSQLMGRPool q;
    q->CommandTextParams("select BDTIPCTA from PLANOS_TPLA where BDCODPLAPADRAO = ? and BDCODTPLA = ?",
                         {prPlano, prConta}, eaNone);
    return q->IsEmpty() ? -1 : q->FN("BDTIPCTA").AsInteger();
}

}  // namespace

TfrAssociaContasImportacao::TfrAssociaContasImportacao(TComponent* prOwner) : TfrSimples_QDR(prOwner) {
    SetCaption("Associação de contas para lançamentos contábeis");
    SetLeft(0), SetTop(0), SetWidth(700), SetHeight(700);
    DBGrid = new TDBGrid_QDR(this);
    DBGrid->AddColumn("BDCONTA", "Dorva");
    DBGrid->AddColumn("BDCODTPLA", "Plano Dorva");
    DBGrid->AddColumn("BDCONTAORI", "Descrição conta no outro sistema");
    // Index 2 is the third column added above, BDCONTAORI, so this number must follow if the
    // columns are reordered.
    DBGrid->Columns()[2].ReadOnly = true;
    btExportar = new TButton(this);
    btExportar->SetCaption("E");
    btExportar->SetHint("Exportar a associação de contas");
    btImportar = new TButton(this);
    btImportar->SetCaption("I");
    btImportar->SetHint("Importar a associação de contas");
    Label1 = new TLabel(this);
    Label1->SetCaption(".");
    Label1->OnClick = [this](TObject*) { Label1Click(); };
    // The key goes through by reference because the handler sets it to 0 to swallow it.
    DBGrid->OnKeyDown = [this](TObject*, uint16_t& k, TShiftState sh) { DBGridKeyDown(k, sh); };
}

// Only the BDCONTA column can be edited by key. Elsewhere F2 and Enter drop a pending edit and are
// swallowed, while other keys pass through untouched.
void TfrAssociaContasImportacao::DBGridKeyDown(uint16_t& prKey, TShiftState) {
    TClientDataSetQDR* d = Dados();
    if (!d) return;
    if (DBGrid->SelectedField() != "BDCONTA") {
        if (prKey == VK_F2 || prKey == VK_RETURN) {
            if (d->State() != TDataSetState::dsBrowse) d->Cancel();
            prKey = 0;
        }
        return;
    }
    if (prKey == VK_F9) TPackagesUtil::CarregaFormParamsObj("TfrConsultaContasPlanoContas", this, {});
    if (prKey == VK_RETURN && d->State() == TDataSetState::dsBrowse) d->Edit();
}

std::string TfrAssociaContasImportacao::SQLContas(const std::string& prLayout) {
    return "select * from KRH_TASSCONTAS where BDLAYOUT = " + QuotedStr(prLayout) + " order by BDCODTPLA, BDCONTAORI";
}

TDAOFactory* TfrAssociaContasImportacao::CriaDAO(TComponent* prOwner) {
    return TDAOFactory::Criar<TDAOFactory>(prOwner, "dmQDR", "tbKRH_TASSCONTAS", "KRH_TASSCONTAS", dtFireBird, tpTable,
                                           "");
}

// A null DAO detaches the grid from its data; methods that go through Dados() then test for null
// before working.
void TfrAssociaContasImportacao::SetDAO(TDAOFactory* prDAO) {
    wDAO = prDAO;
    DBGrid->SetDataSet(prDAO ? prDAO->GetInstanceFactory() : nullptr);
}

// On success the dataset stays on the row found, so the caller can go on to edit it; on failure it
// has run to the end. Source accounts are compared without outer spaces.
bool TfrAssociaContasImportacao::LocalizaLinha(const std::string& prOrigem, int prPlano) {
    TClientDataSetQDR* d = Dados();
    if (!d) return false;
    for (d->First(); !d->Eof(); d->Next())
        if (Trim(d->FieldByName("BDCONTAORI").AsString()) == Trim(prOrigem) &&
            NumeroCampo(d->FieldByName("BDCODTPLA")) == prPlano)
            return true;
    return false;
}

// Expects an open dataset whose current row is already in edit state, since Dados() is
// dereferenced untested. It ends that edit either way: posted when plan and account are positive
// and the account has type 1, otherwise cancelled, which restores the former values.
bool TfrAssociaContasImportacao::PostaLinha() {
    TClientDataSetQDR& d = *Dados();
    const int wPlano = NumeroCampo(d.FieldByName("BDCODTPLA"));
    const int wConta = NumeroCampo(d.FieldByName("BDCONTA"));
    if (wPlano < 1 || wConta < 1) {
        d.Cancel();
        return false;
    }
    if (TipoConta(wPlano, wConta) != 1) {
        MsgOK("A conta não pode ser título!");
        d.Cancel();
        return false;
    }
    d.Post();
    return true;
}

// Stands for typing into a grid cell: a column other than account or plan raises an exception,
// whereas text that is not a whole number only shows a message and leaves the row alone.
void TfrAssociaContasImportacao::DigitaCelula(const std::string& prCampo, const std::string& prTexto) {
    TClientDataSetQDR* d = Dados();
    if (!d || d->IsEmpty()) return;
    const std::string wCampo = UpperCase(prCampo);
    if (wCampo != "BDCONTA" && wCampo != "BDCODTPLA")
        throw Exception("A coluna " + prCampo + " não pode ser alterada.");
    // Blank text stays 0, which PostaLinha refuses without a message. Clearing an account of 120
    // therefore leaves 120 in the row.
    int wValor = 0;
    if (!Trim(prTexto).empty() && !TryStrToInt(Trim(prTexto), wValor)) {
        MsgOK("'" + Trim(prTexto) + "' não é um número inteiro válido.");
        return;
    }
    d->Edit();
    d->FieldByName(wCampo).SetValue(wValor);
    PostaLinha();
}

void TfrAssociaContasImportacao::Label1Click() {
    TClientDataSetQDR* d = Dados();
    if (!d) return;
    SemControles(*DBGrid, [&] {
        // The walk is ordered by plan, a field the loop does not change, so posting a new account
        // does not move the row under the cursor.
        d->SetIndexFieldNames("BDCODTPLA");
        for (d->First(); !d->Eof(); d->Next()) {
            if (NumeroCampo(d->FieldByName("BDCONTA")) != 0) continue;
            d->Edit();
            d->FieldByName("BDCONTA").SetValue(78);
            // The fixed account still goes through the usual check: in a plan where 78 is missing
            // or not of type 1, the row is cancelled and keeps its zero.
            PostaLinha();
        }
    });
}

void TfrAssociaContasImportacao::DoCloseQuery(bool& prPodeFechar) {
    TfrSimples_QDR::DoCloseQuery(prPodeFechar);
    if (!prPodeFechar) return;
    // What the clerk entered is stored even when the close is then refused.
    if (wDAO) wDAO->ApplyUpdates(0);
    TClientDataSetQDR* d = Dados();
    if (!d) return;
    // The text is only collected during the walk and shown once SemControles has returned. The
    // first bad row ends the walk, so one message appears per attempt to close.
    std::string wMensagem;
    SemControles(*DBGrid, [&] {
        for (d->First(); !d->Eof(); d->Next()) {
            const int wConta = NumeroCampo(d->FieldByName("BDCONTA"));
            if (wConta == 0) {
                wMensagem = "Você deve configurar esta conta!";
                break;
            }
            const int wTipo = TipoConta(NumeroCampo(d->FieldByName("BDCODTPLA")), wConta);
            // Must come before the test for type 1, because -1 would also fail that one and a
            // missing account would be reported as a non-analytic one.
            if (wTipo < 0) {
                wMensagem = "Conta " + IntToStr(wConta) + " inexistente!";
                break;
            }
            if (wTipo != 1) {
                wMensagem = "Conta " + IntToStr(wConta) + " tem que ser analítica!";
                break;
            }
        }
    });
    if (wMensagem.empty()) return;
    MsgOK(wMensagem);
    prPodeFechar = false;
}

void TfrAssociaContasImportacao::DoClose(TCloseAction& prAcao) {
    wFechou = true;
    TfrSimples_QDR::DoClose(prAcao);
}

void TfrAssociaContasImportacao::btExportarClick(const std::string& prArquivo) {
    if (prArquivo.empty()) return;
    std::string wTexto;
    TSQLMGRPool q;
    // Reads the table itself and not the grid, so the file holds the rows of every layout, sorted
    // by layout, plan and source account.
    q->CommandText("select BDLAYOUT, BDCONTAORI, BDCODTPLA, BDCONTA from KRH_TASSCONTAS order by 1, 3, 2", eaNone);
    for (; !q->Eof(); q->Next()) {
        std::vector<std::string> wCampos;
        // This field order is the file format: btImportarClick reads the same four positions. A
        // null becomes an empty field, and a line with an empty plan or account is refused on
        // import.
        for (const char* c : {"BDLAYOUT", "BDCONTAORI", "BDCODTPLA", "BDCONTA"})
            wCampos.push_back(q->FN(c).IsNull() ? std::string() : q->FN(c).AsString());
        wTexto += JuntaCampos(wCampos, ';') + "\r\n";
    }
    GravarArquivoSeguro(prArquivo, wTexto);
    MsgOK("Arquivo gerado com sucesso!");
}

void TfrAssociaContasImportacao::btImportarClick(const std::string& prArquivo) {
    if (prArquivo.empty()) return;
    TStringList wLinhas;
    wLinhas.LoadFromFile(prArquivo);
    // Created without an owner, so the unique_ptr frees it. It loads all layouts, since a file may
    // mix them.
    std::unique_ptr<TDAOFactory> q(CriaDAO(nullptr));
    q->CommandText("select * from KRH_TASSCONTAS", eaNone);
    TClientDataSetQDR& t = *q->GetInstanceFactory();
    std::vector<std::string> wRecusadas;
    for (int i = 0; i < wLinhas.Count(); ++i) {
        if (Trim(wLinhas[i]).empty()) continue;
        const std::vector<std::string> f = fExplode(wLinhas[i], ';');
        int wPlano = 0, wConta = 0;
        // A line needs layout, source account, and whole numbers for plan and account.
        // "L1;Caixa;2;15" passes, "L1;Caixa;2" is refused for having three fields; fields after
        // the fourth are ignored.
        if (f.size() < 4 || Trim(f[0]).empty() || Trim(f[1]).empty() || !TryStrToInt(Trim(f[2]), wPlano) ||
            !TryStrToInt(Trim(f[3]), wConta)) {
            // Blank lines are skipped but still counted, so the number matches the line in the
            // file: a bad line after one good and one blank line is reported as 3.
            wRecusadas.push_back(IntToStr(i + 1));
            continue;
        }
        bool wAchou = false;
        // The search also sees rows appended earlier in this loop, so when a key is repeated in
        // the file the later line overwrites the account of the earlier one.
        for (t.First(); !t.Eof(); t.Next())
            if (t.FieldByName("BDLAYOUT").AsString() == f[0] &&
                Trim(t.FieldByName("BDCONTAORI").AsString()) == Trim(f[1]) &&
                t.FieldByName("BDCODTPLA").AsString() == f[2]) {
                wAchou = true;
                break;
            }
        if (wAchou) {
            t.Edit();
        } else {
            t.Append();
        }
        t.FieldByName("BDLAYOUT").SetValue(Trim(f[0]));
        t.FieldByName("BDCONTAORI").SetValue(Trim(f[1]));
        t.FieldByName("BDCODTPLA").SetValue(wPlano);
        t.FieldByName("BDCONTA").SetValue(wConta);
        t.Post();
    }
    if (wDAO) wDAO->Close();
    // Applied up to the first row the database refuses: that one and the rest are told.
    const int wFalhas = q->ApplyUpdates(0);
    if (wDAO) {
        // Runs the grid's own query again, so that it shows the imported rows, and then attaches
        // the dataset to the grid anew.
        wDAO->CommandText(wDAO->GetCommandText(), eaNone);
        DBGrid->SetDataSet(wDAO->GetInstanceFactory());
    }
    if (wFalhas > 0) {
        MsgOK("A importação parou numa linha que o banco de dados recusou; as linhas seguintes não foram gravadas.");
    } else if (wRecusadas.empty()) {
        MsgOK("Importação concluída!");
    } else {
        std::string wLista;
        for (const std::string& n : wRecusadas) wLista += (wLista.empty() ? "" : ", ") + n;
        MsgOK(
            "Importação concluída com inconsistências! linha(s) não importada(s), sem leiaute, conta de origem, plano "
            "e conta numéricos: " +
            wLista + ".");
    }
}
