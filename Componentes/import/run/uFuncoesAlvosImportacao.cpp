// Script functions of the targets (product forms and tables) and of the record driving.
#include "uFuncoesAlvosImportacao.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uDialogosQDR.h"
#include "QDRPackagesComponents/uFrSimples_QDR.h"
#include "QDRPackagesComponents/uPackagesUtil.h"
#include "VCL/Buttons.h"
#include "VCL/StdCtrls.h"
#include "uArquivoEventosImportacao.h"
#include "uChamadasImportacao.h"
#include "uDespachoFuncoesImportacao.h"
#include "uUtilImportadorConcorrentes.h"
#include "ufrImportacaoConcorrentes.h"

namespace {

using FuncoesImportacao::Define;
using FuncoesImportacao::Form;

// The target's name as the scripts compare it (Cmp ignores case).
// (In table mode the writer's table is the target, also when set without pSetTabelaQDR.)
bool AlvoE(const TfrImportacaoConcorrentes& f, const TEstadoAlvosImportacao& e, const char* prNome) {
    // The presence of a current form picks the name compared: a form class such as
    // "TfrCadColaboradores" can match only through wTabelaQDR, a table such as "KRH_EMP_TCOLCON"
    // through the writer. Callers that mean the same record in both modes must test both names, as
    // SetColaborador does.
    return e.wForm ? Cmp(e.wTabelaQDR, prNome) : Cmp(f.Gravador.Tabela(), prNome);
}

// The product forms open under the import form, in creation order.
std::vector<TForm*> TelasAbertas(TfrImportacaoConcorrentes& f) {
    // The result is a copy of the list, so CloseTela can delete forms while it walks it without
    // disturbing the loop.
    std::vector<TForm*> w;
    for (int i = 0; i < f.ComponentCount(); ++i)
        if (auto* t = dynamic_cast<TForm*>(f.Components(i))) w.push_back(t);
    return w;
}

// A value typed into a component of the current product form: its Text (or Caption) property.
void MoveNaTela(TForm& prTela, const std::string& prNome, const std::string& prValor) {
    TComponent* c = prTela.FindComponent(prNome);
    if (!c) throw Exception("pMove: não existe o componente '" + prNome + "' na tela " + prTela.ClassName());
    // A combo takes the text of one of its items or a position; a check box a truth value.
    if (auto* b = dynamic_cast<TComboBox*>(c)) {
        // Text that is no number gives -1 and goes to SetText. An item's own text wins over a
        // position: "2" selects the third item only when no item reads "2".
        const int p = StrToIntDef(Trim(prValor), -1);
        if (b->Items().IndexOf(prValor) < 0 && p >= 0)
            b->SetItemIndex(p);
        else
            b->SetText(prValor);
    } else if (auto* k = dynamic_cast<TCheckBox*>(c)) {
        // Any other text, the empty one included, unchecks the box.
        const std::string w = UpperCase(Trim(prValor));
        k->SetChecked(w == "TRUE" || w == "T" || w == "S" || w == "1");
    } else if (c->HasProperty("Text"))
        c->SetPropValue("Text", Variant(prValor));
    else if (c->HasProperty("Caption"))
        c->SetPropValue("Caption", Variant(prValor));
    else
        throw Exception("pMove: o componente '" + prNome + "' da tela " + prTela.ClassName() + " não recebe valores");
}

// pMove of the family: into the product form when one is current, else into the record writer.
void Move(TfrImportacaoConcorrentes& f, TEstadoAlvosImportacao& e, const std::string& prNome,
          const std::string& prValor, bool prNullSeVazio) {
    // prNullSeVazio reaches only the record writer; a form component receives the empty text
    // itself. The name is trimmed and upper-cased for the writer but goes to FindComponent as the
    // script wrote it.
    if (e.wForm) return MoveNaTela(*e.wForm, prNome, prValor);
    f.Gravador.pMove(UpperCase(Trim(prNome)), prValor, prNullSeVazio);
}

void SetTabelaQDR(TChamadaFuncaoImportacao& c, TEstadoAlvosImportacao& e) {
    TfrImportacaoConcorrentes& f = Form(c);
    std::string wAlvo = c.Texto(0);
    if (f.wAnalisandoCodigosEmpresa) {
        // Relating the companies only: every target is the relation, emptied at each choice.
        TSQLMGRPool q;
        q->CommandText("delete from TEMPIMP", eaExecute);
        wAlvo = "TEMPIMP";
    }
    // The script gets back the target really in use, which is TEMPIMP during the company analysis
    // whatever name it passed.
    Define(c.Value, wAlvo);
    e.wTabelaQDR = wAlvo;
    // The current form is stacked before the new target is known, so a switch to a table keeps it
    // too, and CloseTabelaQDR can later make it current again.
    if (e.wForm) e.wListaForms.push_back(e.wForm);
    // A registered class with a factory means form mode, any other name table mode. The empty
    // class forces table mode for the analysis, whose target is the table TEMPIMP.
    const TClasseRegistrada wClasse = f.wAnalisandoCodigosEmpresa ? TClasseRegistrada{} : ProcuraClasse(wAlvo);
    if (wClasse.Fabrica) {
        // Form mode: an open form of that class is taken again (and leaves the top of the stack).
        TForm* wTela = nullptr;
        for (TForm* t : TelasAbertas(f))
            if (t->Visible() && Cmp(t->ClassName(), wAlvo)) {
                wTela = t;
                break;
            }
        // When the form taken again is the one just stacked, its entry must go: otherwise
        // CloseTabelaQDR would delete the form and then take the same pointer back from the stack.
        if (wTela && !e.wListaForms.empty() && e.wListaForms.back() == wTela) e.wListaForms.pop_back();
        if (!wTela) wTela = TPackagesUtil::CriaForm(wClasse.Nome, &f);
        e.wForm = wTela;
        wTela->SetLeft(580);
        wTela->SetTop(5);
        wTela->SetEnabled(true);
        if (!wTela->Visible())
            wTela->Show();
        else
            wTela->Activate();
        // Key fields belong to one form target, so a script has to call pSetCamposChave after
        // pSetTabelaQDR, not before.
        e.FListaCamposChaveForm.clear();
        e.FListaNovosRegistros.clear();
        f.Gravador.LimpaTabela();
    } else {
        // Table mode: the column types of the table (raises for a table the database lacks).
        e.wForm = nullptr;
        f.Gravador.SetTabela(wAlvo);
    }
    if (f.wAnalisandoCodigosEmpresa)
        f.MostraProgresso("Relacionando empresas ");
    else
        f.MostraProgresso("Importando " + f.ckScripts->Selecionado() + " (" + wAlvo + ") ");
}

// Turns the other system's company code into the destination company through TEMPIMP and leaves
// the result in wpSetEmpresa, which the worker functions then use. It must therefore run before
// pSetColaborador. The script gets false when the company is not to be imported, and is expected
// to act on that itself: nothing is raised for an unrelated company.
void SetEmpresa(TChamadaFuncaoImportacao& c, TEstadoAlvosImportacao& e) {
    TfrImportacaoConcorrentes& f = Form(c);
    Define(c.Value, true);
    f.wpSetEmpresa = c.Inteiro(0);
    // The company changes before the count is checked, as scripts have always seen it.
    c.VerificaQuantidade(TRegraParametros::Exatamente(2));
    f.wpSetFilial = c.Inteiro(1);
    // A refused code still stays in wpSetEmpresa; only the returned value tells the script that it
    // was refused.
    if (f.wpSetEmpresa <= 0) return Define(c.Value, false);
    bool wOk = true;
    if (f.wAnalisandoCodigosEmpresa) {
        // The analysis only collects the origin companies. Destination "0" stands for a company
        // not related yet, and the branches below accept only destinations above zero.
        Move(f, e, "bdCODORI", IntToStr(f.wpSetEmpresa), false);
        Move(f, e, "bdMATORI", IntToStr(f.wpSetFilial), false);
        Move(f, e, "bdDESTINO", "0", false);
    } else if (Cmp(f.ckScripts->Selecionado(), "EMPRESAS")) {
        TSQLMGRPool q;
        // Code and branch must both match here, since each branch can have a destination of its
        // own. With origin 12, branch 1 related to 305, BDCODEMP receives 305 and wpSetEmpresa
        // changes from 12 to 305; with destination 0 it stays 12 and the call returns false.
        q->CommandTextParams("select BDDESTINO from TEMPIMP where Trim(BDCODORI) = ? and Trim(BDMATORI) = ?",
                             {IntToStr(f.wpSetEmpresa), IntToStr(f.wpSetFilial)}, eaNone);
        const int wDestino = q->IsEmpty() ? 0 : q->FN("BDDESTINO").AsInteger();
        if (wDestino > 0) {
            Move(f, e, "BDCODEMP", IntToStr(wDestino), false);
            f.wpSetEmpresa = wDestino;
        } else {
            wOk = false;
        }
    } else {
        // Any other script: the company's first relation row, whose destination must exist.
        TSQLMGRPool q;
        // The branch passed by the script plays no part here. If origin 12 has branch 1 related to
        // 305 and branch 2 to 306, the ordering by BDMATORI makes 305 the company for both.
        q->CommandTextParams("select first 1 BDDESTINO from TEMPIMP where Trim(BDCODORI) = ? order by BDMATORI",
                             {IntToStr(f.wpSetEmpresa)}, eaNone);
        if (q->IsEmpty()) {
            wOk = false;
        } else {
            f.wpSetEmpresa = q->FN("BDDESTINO").AsInteger();
            // A relation row can name a company that TEMPRESAS does not hold; records for it are
            // refused here, before anything is moved.
            wOk = f.wpSetEmpresa > 0 &&
                  TSQLMGRPool::ExisteLinha("select 1 from TEMPRESAS where BDCODEMP = ?", {f.wpSetEmpresa});
        }
        // MoveNaTela raises for a component the form lacks, so every form used as a target here,
        // apart from the two union forms named, must have edCodEmp.
        if (wOk && e.wForm && !AlvoE(f, e, "TfrCadSindTrab") && !AlvoE(f, e, "TfrCadSindPatronal"))
            Move(f, e, "edCodEmp", IntToStr(f.wpSetEmpresa), false);
    }
    // This check comes last because it needs the destination code, which wpSetEmpresa holds only
    // after the branches above.
    if (wOk && AlvoE(f, e, "TfrLancamentoHistoricoColaborador")) {
        // History entries need the company's cost-centre plan.
        TSQLMGRPool q;
        q->CommandTextParams("select BDCODCENTROS from VW_TEMPRESAS_REF_ATUAL where BDCODEMP = ?", {f.wpSetEmpresa},
                             eaNone);
        // Only a row with a null plan refuses the company; when the view has no row for it, the
        // earlier result stands.
        if (!q->IsEmpty()) wOk = !q->FN("BDCODCENTROS").IsNull();
    }
    Define(c.Value, wOk);
}

// Makes a worker current for the company set by pSetEmpresa, whose destination code is part of
// every lookup here. False tells the script to leave the worker out; wpSetColaborador keeps the
// code even then.
void SetColaborador(TChamadaFuncaoImportacao& c, TEstadoAlvosImportacao& e) {
    TfrImportacaoConcorrentes& f = Form(c);
    f.wpSetColaborador = c.Inteiro(0);
    Define(c.Value, true);
    if (f.wpSetColaborador <= 0) return Define(c.Value, false);
    // A worker an earlier import renumbered is found by the code the other system gives him,
    // unless a worker of that code exists.
    const auto wRenumerado =
        f.wSLpColContr.find(IntToStr(int64_t(f.wpSetEmpresa)) + "#" + IntToStr(int64_t(f.wpSetColaborador)));
    // With the key "305#77" mapped to 1077, worker 77 of company 305 becomes 1077, but only while
    // 305 has no worker 77 of its own. The existence check below then runs on the new code.
    if (wRenumerado != f.wSLpColContr.end() &&
        !TSQLMGRPool::ExisteLinha("select 1 from KRH_EMP_TCOLCON where BDCODEMP = ? and BDCODCOL = ?",
                                  {f.wpSetEmpresa, f.wpSetColaborador}))
        f.wpSetColaborador = wRenumerado->second;
    // A script that registers workers sets the worker before the row exists.
    const bool wCadastro =
        AlvoE(f, e, "TfrCadColaboradores") || AlvoE(f, e, "TfrCadContribuintes") || AlvoE(f, e, "KRH_EMP_TCOLCON");
    if (!wCadastro && !TSQLMGRPool::ExisteLinha("select 1 from KRH_EMP_TCOLCON where BDCODEMP = ? and BDCODCOL = ?",
                                                {f.wpSetEmpresa, f.wpSetColaborador}))
        return Define(c.Value, false);
    // In table mode nothing is moved: only wpSetColaborador changes, and the script moves the
    // column itself.
    if (e.wForm) Move(f, e, "edCODCOL", IntToStr(f.wpSetColaborador), false);
}

// Stricter than SetColaborador: the worker must already exist, whatever the target, and the code
// is used as passed, without the renumbering map.
void SetApenasColaboradorContribuinte(TChamadaFuncaoImportacao& c, TEstadoAlvosImportacao& e) {
    TfrImportacaoConcorrentes& f = Form(c);
    Define(c.Value, true);
    f.wpSetColaborador = c.Inteiro(0);
    if (f.wpSetColaborador <= 0) return Define(c.Value, false);
    // Types 0 and 1 must equal BDCONTRCOL, -1 accepts a worker of either type, and any other
    // number raises. Only 0 or 1 can thus reach the text of the statement.
    const int wTipo = c.Inteiro(1, -1);
    std::string wSQL = "select 1 from KRH_EMP_TCOLCON where BDCODEMP = ? and BDCODCOL = ?";
    if (wTipo == 0 || wTipo == 1)
        wSQL += " and BDCONTRCOL = " + IntToStr(wTipo);
    else if (wTipo != -1)
        throw Exception("pSetApenasColaboradorContribuinteSeJaCadastrado: Tipo " + IntToStr(wTipo) + " indefinido!");
    const bool wAchou = TSQLMGRPool::ExisteLinha(wSQL, {f.wpSetEmpresa, f.wpSetColaborador});
    Define(c.Value, wAchou);
    if (wAchou && e.wForm) Move(f, e, "edCODCOL", IntToStr(f.wpSetColaborador), false);
}

// Closes the current form, if there is one, and goes back to the form stacked last. After a table
// target nothing is deleted and the stacked form simply becomes current again; with an empty stack
// no form is current and moves go to the record writer.
void CloseTabelaQDR(TEstadoAlvosImportacao& e) {
    if (e.wForm) {
        TForm* wTela = e.wForm;
        e.wForm = nullptr;
        delete wTela;
    }
    if (!e.wListaForms.empty()) {
        e.wForm = e.wListaForms.back();
        e.wListaForms.pop_back();
        e.wForm->Activate();
    }
}

// Closes and frees every open product form of that class; the current form is forgotten when
// it went, or when at most one form is left.
void CloseTela(TfrImportacaoConcorrentes& f, TEstadoAlvosImportacao& e, const std::string& prClasse) {
    for (TForm* t : TelasAbertas(f)) {
        // The class name must match in case here, unlike in pSetTabelaQDR, which ignores it.
        if (t->ClassName() != prClasse) continue;
        // The current form and the stack both hold plain pointers, so every reference to the form
        // is dropped before it is deleted.
        if (t == e.wForm) e.wForm = nullptr;
        e.wListaForms.erase(std::remove(e.wListaForms.begin(), e.wListaForms.end(), t), e.wListaForms.end());
        t->Close();
        delete t;
    }
    // The one form that may remain stays open but is no longer the target, so the next pMove goes
    // to the record writer.
    if (TelasAbertas(f).size() <= 1) e.wForm = nullptr;
}

}  // namespace

// Binds the script function names to the code above. The functions work on one shared target
// state, created at each call of this registration, so two dispatchers never share a current form
// or stack.
void RegistraFuncoesAlvosImportacao(TDespachoFuncoesImportacao& prDespacho) {
    using R = TRegraParametros;
    // Each lambda holds a copy of this pointer, which keeps the state alive as long as the
    // dispatcher keeps the functions.
    auto e = std::make_shared<TEstadoAlvosImportacao>();

    prDespacho.Registrar("pSetTabelaQDR", R::Exatamente(1), [e](TChamadaFuncaoImportacao& c) { SetTabelaQDR(c, *e); });
    prDespacho.Registrar("pSetFocus", R::Exatamente(1), [e](TChamadaFuncaoImportacao& c) {
        const std::string wNome = c.Texto(0);
        TComponent* wComp = e->wForm ? e->wForm->FindComponent(wNome) : nullptr;
        if (!wComp) throw Exception("pSetFocus: não existe o componente '" + wNome + "'");
        // A control that cannot take the focus now is passed over without an error; only a missing
        // component, or no current form, raises.
        if (auto* wControle = dynamic_cast<TControl*>(wComp); wControle && wControle->CanFocus()) wControle->SetFocus();
        Define(c.Value, true);
    });
    prDespacho.Registrar("pCloseTabelaQDR", R::Qualquer(), [e](TChamadaFuncaoImportacao& c) {
        Form(c);
        CloseTabelaQDR(*e);
        Define(c.Value, true);
    });
    prDespacho.Registrar("pClickBotao", R::Qualquer(), [e](TChamadaFuncaoImportacao& c) {
        const std::string wNome = c.Texto(0);
        TComponent* wComp = e->wForm ? e->wForm->FindComponent(wNome) : nullptr;
        if (!wComp) throw Exception("Botão não existe: " + wNome);
        if (auto* b = dynamic_cast<TSpeedButton*>(wComp)) {
            // A disabled button raises, so the script cannot go on as if the form had acted.
            if (!b->Enabled()) throw Exception("Botão '" + wNome + "' not enabled");
            b->Click();
        }
        Define(c.Value, true);
    });
    // Leaves every form open, as the import always has.
    prDespacho.Registrar("pCloseTodasTelas", R::Qualquer(), [](TChamadaFuncaoImportacao& c) { Define(c.Value, true); });
    prDespacho.Registrar("pSetNomeScript", R::Exatamente(1), [e](TChamadaFuncaoImportacao& c) {
        e->FNomeScript = c.Texto(0);
        Define(c.Value, true);
    });
    prDespacho.Registrar("pSetEmpresa", R::Qualquer(), [e](TChamadaFuncaoImportacao& c) { SetEmpresa(c, *e); });
    prDespacho.Registrar("pSetColaborador", R::Qualquer(), [e](TChamadaFuncaoImportacao& c) { SetColaborador(c, *e); });
    prDespacho.Registrar("pSetApenasColaboradorContribuinteSeJaCadastrado", R::Exatamente(2),
                         [e](TChamadaFuncaoImportacao& c) { SetApenasColaboradorContribuinte(c, *e); });
    prDespacho.Registrar("ShowMessage", R::Qualquer(), [](TChamadaFuncaoImportacao& c) {
        MsgOK(c.Texto(0));
        Define(c.Value, true);
    });
    prDespacho.Registrar("pMove", R::AoMenos(2), [e](TChamadaFuncaoImportacao& c) {
        TfrImportacaoConcorrentes& f = Form(c);
        const std::string wNome = UpperCase(Trim(c.Texto(0)));
        // The field is noted once, even when the rule below holds its value back.
        if (f.Gravador.wListapMove.IndexOf(wNome) < 0) f.Gravador.wListapMove.Add(wNome);
        // When the rules retain the last edit, the value is not moved, yet the script still gets
        // true. The optional third argument asks for null in place of an empty value and counts
        // only in table mode.
        if (!f.Regras->RetemUltimaEdicao(e->wForm ? e->wTabelaQDR : f.Gravador.Tabela(), wNome, c.Texto(1)))
            Move(f, *e, c.Texto(0), c.Texto(1), c.Args.Count > 2 && c.Flag(2));
        Define(c.Value, true);
    });
    prDespacho.Registrar("pAtualizaTempo", R::Qualquer(), [](TChamadaFuncaoImportacao& c) {
        Form(c).AtualizaTempo();
        Define(c.Value, 0);
    });
    prDespacho.Registrar("pGrava", R::Qualquer(), [e](TChamadaFuncaoImportacao& c) {
        TfrImportacaoConcorrentes& f = Form(c);
        // Only the word "true", in any case, counts as true here; "1" or "S" means false.
        const bool wAguarda = LowerCase(c.Texto(0)) == "true", wGravaFim = LowerCase(c.Texto(1)) == "true";
        if (e->wForm) {
            // Form mode: the defaults of the form, then its own save button writes the record.
            TForm& wTela = *e->wForm;
            // The pointer owns nothing: its deleter empties the writer's record on every way out,
            // also when the defaults or the save raise, so that no value passes to the next
            // record. It must stay declared before those steps.
            const std::unique_ptr<TGravadorRegistros, void (*)(TGravadorRegistros*)> wLimpa(
                &f.Gravador, [](TGravadorRegistros* g) { g->LimpaRegistro(); });
            // The defaults go straight into the components, past the retention rule and the field
            // list that pMove applies.
            f.Regras->BeforeGravaTela(e->wTabelaQDR, wTela, [&wTela](const std::string& n, const std::string& v) {
                MoveNaTela(wTela, n, v);
            });
            if (auto* b = dynamic_cast<TSpeedButton*>(wTela.FindComponent("spGravar"))) {
                // A record the form does not accept is never taken as written.
                if (!b->Enabled() && wAguarda)
                    MsgOK("Não foi possível gravar. Verifique as inconsistências e grave manualmente.");
                if (!b->Enabled())
                    throw Exception("O botão de gravar não está habilitado. Verifique as inconsistências.");
                b->Click();
            }
        } else {
            // wGravaFim matters only in table mode. Records can stay queued in the writer after
            // this call; EndImporta writes the rest after the script.
            f.Gravador.pGrava(wAguarda, wGravaFim);
        }
        Define(c.Value, true);
    });
    prDespacho.Registrar("pSetCamposChave", R::Exatamente(1), [e](TChamadaFuncaoImportacao& c) {
        // The list is kept sorted and without duplicates: BDCODEMP followed by BDCODCOL, in
        // whatever case, is held as BDCODCOL, BDCODEMP.
        const std::string wCampo = UpperCase(c.Texto(0));
        auto& l = e->FListaCamposChaveForm;
        if (std::find(l.begin(), l.end(), wCampo) == l.end())
            l.insert(std::upper_bound(l.begin(), l.end(), wCampo), wCampo);
    });
    prDespacho.Registrar("pAnalisandoCodigosEmpresa", R::Qualquer(),
                         [](TChamadaFuncaoImportacao& c) { Define(c.Value, Form(c).wAnalisandoCodigosEmpresa); });
    prDespacho.Registrar("pPodeGravarRegistro", R::Qualquer(), [](TChamadaFuncaoImportacao& c) {
        // Text outside the two lists raises, the empty one and "S" included, and the writer's flag
        // then keeps its earlier value.
        const std::string s = UpperCase(Trim(c.Texto(0)));
        bool w = false;
        if (s == "TRUE" || s == "T" || s == "-1" || s == "1")
            w = true;
        else if (s != "FALSE" && s != "F" && s != "0")
            throw EConvertError("pPodeGravarRegistro: '" + c.Texto(0) + "' não é um valor lógico válido");
        Form(c).Gravador.wPodeGravarRegistro = w;
    });
    prDespacho.Registrar("pDeletaColaboradores", R::Qualquer(), [](TChamadaFuncaoImportacao& c) {
        TfrImportacaoConcorrentes& f = Form(c);
        // The company code reaches the statement only as a number.
        const int wEmpresa = c.InteiroEstrito(0);
        // Workers are deleted only under the first import type; otherwise the call does nothing,
        // though an invalid code has already raised. The code is compared with BDCODEMP as passed,
        // without going through TEMPIMP, so it must be the destination company's.
        if (f.cbTipoImportacao->ItemIndex() != 0) return;
        TSQLMGRPool q;
        q->CommandTextParams("delete from KRH_EMP_TCOLCON where BDCODEMP = ?", {wEmpresa}, eaExecute);
    });
    prDespacho.Registrar("pChanceLabelTableName", R::Exatamente(1), [](TChamadaFuncaoImportacao& c) {
        TfrImportacaoConcorrentes& f = Form(c);
        // Scripts may call this for every record: text already shown causes no new progress
        // update.
        if (f.lbpb->Caption() != c.Texto(0)) f.MostraProgresso(c.Texto(0));
    });
    prDespacho.Registrar("pExeName", R::Qualquer(), [](TChamadaFuncaoImportacao& c) {
        std::error_code ec;
        // The link names the running program on Linux. With the error code a failed read raises
        // nothing, and the script receives an empty text.
        const auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
        Define(c.Value, ec ? std::string() : p.string());
    });
    prDespacho.Registrar("pCloseTela", R::Exatamente(1),
                         [e](TChamadaFuncaoImportacao& c) { CloseTela(Form(c), *e, c.Texto(0)); });
    prDespacho.Registrar("pSetZeroCol", R::Qualquer(),
                         [](TChamadaFuncaoImportacao&) { ArquivoEventos::ColaboradorNuloParaZero(); });
}
