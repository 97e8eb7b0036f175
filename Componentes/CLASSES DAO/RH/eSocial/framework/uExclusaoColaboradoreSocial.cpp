// The worker's events after a registration screen deleted one of his history rows: each live
// admission-family event that carried the row (KRH_ESOCIAL_TCOLABORADOR, KRH_ESOCIAL_TDEPENDENTE)
// is marked excluded before sending, excluded through the S-3000 generator, or generated again
// by the generator of its kind. Generators are reached through the table of event kinds and
// their published names only: the framework never includes a family's classes.
#include <memory>
#include <string>
#include <vector>

#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "uStatusEventoeSocial.h"
#include "uTabelaEventoseSocial.h"
#include "uevtDadosEventoExcluir.h"
#include "uevtPadraoQDR.h"

namespace {

// Screens whose deleted history row the service knows, and the row's column.
struct TTelaHistorico {
    int Tela;
    const char* Coluna;
    bool Data;  // the column holds a date (else a YYYYMM reference)
};
const TTelaHistorico cTelas[] = {
    {1007, "BDDATAENTRADA", true}, {2201, "BDREFCOL", false}, {2202, "BDREFDPN", false},
    {2203, "BDREFST", false},      {2211, "BDDATACOL", true}, {2213, "BDDATACONTRATO", true},
};

const TTelaHistorico* TelaHistorico(int prTela) {
    for (const TTelaHistorico& t : cTelas)
        if (t.Tela == prTela) return &t;
    return nullptr;
}

Variant P(TStatusEvento prStatus) {
    return Variant(ValorStatus(prStatus));
}

// First day of a YYYYMM reference; 0 for none.
TDateTime PrimeiroDia(int prRef) {
    if (prRef <= 0 || prRef % 100 < 1 || prRef % 100 > 12) return 0;
    return EncodeDate(prRef / 100, prRef % 100, 1);
}

// First day of the month after a YYYYMM reference.
TDateTime PrimeiroDiaSeguinte(int prRef) {
    return prRef % 100 == 12 ? EncodeDate(prRef / 100 + 1, 1, 1) : EncodeDate(prRef / 100, prRef % 100 + 1, 1);
}

TDateTime DataOuZero(TField& prCampo) {
    return prCampo.IsNull() ? 0 : DateOf(prCampo.AsDateTime());
}

int InteiroOuZero(TField& prCampo) {
    return prCampo.IsNull() ? 0 : prCampo.AsInteger();
}

// The kinds whose events carry the worker's history rows.
// Statuses of a live event (not excluded, not superseded).
const TStatusEvento cStatusVivos[] = {TStatusEvento::seAEnviar, TStatusEvento::seEnviado, TStatusEvento::seIntegrado,
                                      TStatusEvento::seSelecionado, TStatusEvento::seAExcluir};

// What the deleted history row selects: the screen, the worker (or the host's selection of
// workers) and the row's date.
struct TSelecaoHistorico {
    int Tela = 0;
    const TTelaHistorico* Coluna = nullptr;  // nullptr: a screen without a known column
    int Empresa = 0;
    int Colaborador = 0;
    int Dependente = 0;
    std::string MultiSelectColCon;  // built by host code (alias C), never typed by a user
    bool AltDiario = false;
    bool NaoExcluirAdmissao = false;
    bool TemData = false;
    TDateTime Data = 0;
    int Ref = 0;  // YYYYMM of Data; 0 without one
};

// One event that carried the deleted row.
struct TCandidato {
    std::unique_ptr<TevtDadosEventoExcluir> Dados;
    int RefDependente = 0;  // screen 2202: the deleted dependant's reference on the event
};

// The column condition, its value typed by the column: a month for a reference column, the
// day (or, for monthly changes, the days of the month) for a date column.
std::string CondicaoColuna(const TSelecaoHistorico& s, const std::string& prAlias, std::vector<Variant>& prValores) {
    if (!s.Coluna || !(s.TemData || s.Tela == 2213)) return "";
    const std::string c = prAlias + "." + s.Coluna->Coluna;
    if (!s.Coluna->Data) {
        prValores.push_back(Variant(s.Ref));
        return " and " + c + " = ?";
    }
    if (s.AltDiario) {
        prValores.push_back(Variant::FromDate(PrimeiroDia(s.Ref)));
        prValores.push_back(Variant::FromDate(PrimeiroDiaSeguinte(s.Ref)));
        return " and " + c + " >= ? and " + c + " < ?";
    }
    prValores.push_back(Variant::FromDate(s.Data));
    return " and " + c + " = ?";
}

// The statement of the candidates and its values: the worker's own live events (a third party
// of the same code records his under that code too) that no integrated row refers to.
std::string SQLCandidatos(const TSelecaoHistorico& s, std::vector<Variant>& prValores) {
    std::string wVivos = "(";
    std::vector<Variant> wParVivos;
    for (TStatusEvento st : cStatusVivos) {
        wVivos += wParVivos.empty() ? "?" : ", ?";
        wParVivos.push_back(P(st));
    }
    wVivos += ")";
    const std::string wSemIntegradoVinc =
        " and not exists (select 1 from KRH_ESOCIAL_TARQUIVO V where V.BDCODEMP = A.BDCODEMP and V.BDEVENTOVINC = "
        "A.BDCODIGO and V.BDSTATUS in (?, ?))";
    std::string wSQL;
    std::string wAlias;
    if (s.Tela == 2202) {
        wSQL =
            "select D.BDCODIGO, D.BDCODCOL, D.BDREFDPN, C.BDREFCOL, C.BDREFST, C.BDDATACOL, C.BDDATAENTRADA, "
            "C.BDDATACONTRATO, A.BDDATAEVENTO, A.BDCODTIPO, A.BDSTATUS from KRH_ESOCIAL_TDEPENDENTE D "
            "join KRH_ESOCIAL_TARQUIVO A on A.BDCODIGO = D.BDCODIGO and A.BDCODEMP = D.BDCODEMP "
            "left join KRH_ESOCIAL_TCOLABORADOR C on C.BDCODIGO = D.BDCODIGO and C.BDCODEMP = D.BDCODEMP and "
            "C.BDCODCOL = D.BDCODCOL where D.BDCODEMP = ? and D.BDCODCOL = ? and coalesce(A.BDCODTER, 0) = 0 and "
            "D.BDCODDPN = ? and A.BDSTATUS in " +
            wVivos + wSemIntegradoVinc;
        prValores = {Variant(s.Empresa), Variant(s.Colaborador), Variant(s.Dependente)};
        wAlias = "D";
    } else {
        const std::string wTrabalhador =
            s.MultiSelectColCon.empty() ? std::string(" and C.BDCODCOL = ?") : " and (" + s.MultiSelectColCon + ")";
        wSQL =
            "select C.BDCODIGO, C.BDCODCOL, cast(null as integer) as BDREFDPN, C.BDREFCOL, C.BDREFST, C.BDDATACOL, "
            "C.BDDATAENTRADA, C.BDDATACONTRATO, A.BDDATAEVENTO, A.BDCODTIPO, A.BDSTATUS from "
            "KRH_ESOCIAL_TCOLABORADOR C join KRH_ESOCIAL_TARQUIVO A on A.BDCODEMP = C.BDCODEMP and A.BDCODIGO = "
            "C.BDCODIGO where C.BDCODEMP = ?" +
            wTrabalhador + " and coalesce(A.BDCODTER, 0) = 0 and A.BDSTATUS in " + wVivos + wSemIntegradoVinc;
        prValores = {Variant(s.Empresa)};
        if (s.MultiSelectColCon.empty()) prValores.push_back(Variant(s.Colaborador));
        wAlias = "C";
    }
    prValores.insert(prValores.end(), wParVivos.begin(), wParVivos.end());
    prValores.push_back(P(TStatusEvento::seIntegrado));
    prValores.push_back(P(TStatusEvento::seExcluidoAposIntegracao));
    wSQL += CondicaoColuna(s, wAlias, prValores);
    return wSQL + " order by A.BDDATAEVENTO, A.BDCODIGO";
}

// The events that carried the deleted row, each with the dependants' references it carried
// (the deleted dependant's apart, for 2202).
std::vector<TCandidato> LeCandidatos(const TSelecaoHistorico& s) {
    std::vector<TCandidato> w;
    {
        std::vector<Variant> v;
        const std::string wSQL = SQLCandidatos(s, v);
        TSQLMGRPool q;
        q->CommandTextParams(wSQL, v, eaNone);
        for (q->First(); !q->Eof(); q->Next()) {
            auto d = std::make_unique<TevtDadosEventoExcluir>(nullptr);
            d->BDCODIGO = q->FN("BDCODIGO").AsInteger();
            d->BDCODCOL = q->FN("BDCODCOL").AsInteger();
            d->BDREFCOL = InteiroOuZero(q->FN("BDREFCOL"));
            d->BDREFST = InteiroOuZero(q->FN("BDREFST"));
            d->BDDATACOL = DataOuZero(q->FN("BDDATACOL"));
            d->BDDATAENTRADA = DataOuZero(q->FN("BDDATAENTRADA"));
            d->BDDATACONTRATO = DataOuZero(q->FN("BDDATACONTRATO"));
            d->BDDATAEVENTO = DataOuZero(q->FN("BDDATAEVENTO"));
            d->BDCODTIPO = q->FN("BDCODTIPO").AsInteger();
            d->BDSTATUS = q->FN("BDSTATUS").AsInteger();
            w.push_back({std::move(d), InteiroOuZero(q->FN("BDREFDPN"))});
        }
    }
    if (s.Tela == 2201 || s.Tela == 2202)
        for (TCandidato& c : w) {
            TSQLMGRPool q;
            q->CommandTextParams(
                "select BDREFDPN from KRH_ESOCIAL_TDEPENDENTE where BDCODEMP = ? and BDCODCOL = ? and BDCODIGO = ? and "
                "BDREFDPN is not null and BDCODDPN <> ? order by BDCODDPN",
                {Variant(s.Empresa), Variant(c.Dados->BDCODCOL), Variant(c.Dados->BDCODIGO),
                 Variant(s.Tela == 2202 ? s.Dependente : -1)},
                eaNone);
            for (q->First(); !q->Eof(); q->Next()) c.Dados->ListaBDREFDPN.push_back(q->FN("BDREFDPN").AsInteger());
        }
    return w;
}

// True when the deleted row was the candidate's own reason, so the event is excluded; false
// when it is generated again from the history that remains.
bool DeveExcluir(const TSelecaoHistorico& s, const TCandidato& prCand) {
    const TevtDadosEventoExcluir& c = *prCand.Dados;
    const TDateTime RC = PrimeiroDia(c.BDREFCOL), RS = PrimeiroDia(c.BDREFST);
    const TDateTime wEvt = c.BDDATAEVENTO;
    auto wEmLista = [&](int prRef) {
        for (int r : c.ListaBDREFDPN)
            if (r == prRef) return true;
        return false;
    };
    switch (s.Tela) {
        case 1007:
            return RC != c.BDDATAENTRADA && RS != c.BDDATAENTRADA && c.BDDATACOL != c.BDDATAENTRADA &&
                   c.BDDATACONTRATO != c.BDDATAENTRADA && wEvt == c.BDDATAENTRADA;
        case 2201: {
            bool w = true;
            if (c.BDCODTIPO != static_cast<int>(taesS2205AltCadastral))
                w = c.BDREFCOL != c.BDREFST && RC != c.BDDATACOL && RC != c.BDDATAENTRADA && RC != c.BDDATACONTRATO;
            if (c.BDCODTIPO != static_cast<int>(taesS2206AltContratual) &&
                c.BDCODTIPO != static_cast<int>(taesS2306TSVAltContr))
                w = w && !wEmLista(c.BDREFCOL);
            return w && RC == wEvt;
        }
        case 2202: {
            // The deleted dependant's own reference decides, whatever the order of the others.
            const int D = prCand.RefDependente;
            return D != c.BDREFCOL && !wEmLista(D) && PrimeiroDia(D) == wEvt;
        }
        case 2203:
            return c.BDREFST != c.BDREFCOL && RS != c.BDDATACOL && RS != c.BDDATAENTRADA && RS != c.BDDATACONTRATO &&
                   RS == wEvt;
        case 2211:
            return RC != c.BDDATACOL && RS != c.BDDATACOL && c.BDDATAENTRADA != c.BDDATACOL &&
                   c.BDDATACONTRATO != c.BDDATACOL && wEvt == c.BDDATACOL;
        case 2213:
            if (c.BDCODTIPO == static_cast<int>(taesS2200Admissao) && s.NaoExcluirAdmissao) return false;
            return RC != c.BDDATACONTRATO && RS != c.BDDATACONTRATO && c.BDDATAENTRADA != c.BDDATACONTRATO &&
                   c.BDDATACOL != c.BDDATACONTRATO && s.Data == c.BDDATACONTRATO;
        default:
            return true;
    }
}

}  // namespace

std::string TevtPadraoQDR::ColunaHistoricoDaTela(int prTela) {
    const TTelaHistorico* t = TelaHistorico(prTela);
    return t ? t->Coluna : "";
}

void TevtPadraoQDR::ExecuteExclusaoColCon(int prTela) {
    TSelecaoHistorico s;
    s.Tela = prTela;
    s.Coluna = TelaHistorico(prTela);
    s.TemData = FDataEvento > 0;
    if ((prTela == 2202 || prTela == 2213) && !s.TemData)
        throw Exception("A exclusão do histórico da tela " + std::to_string(prTela) +
                        " precisa da data (ou referência) da linha apagada: nada foi alterado.");
    if (prTela == 2202 && FCodigoDependente <= 0)
        throw Exception("A exclusão do histórico de dependente precisa do código do dependente: nada foi alterado.");
    s.Data = DateOf(FDataEvento);
    s.Ref = s.TemData ? TDateTime_QDR::GetAnoMes(s.Data) : 0;
    s.Empresa = FCodigoEmpresa;
    s.Colaborador = FCodigoColaborador;
    s.Dependente = FCodigoDependente;
    s.MultiSelectColCon = FMultiSelectColCon;
    s.AltDiario = FAltDiario;
    s.NaoExcluirAdmissao = FNaoExcluirAdmissao;
    const std::vector<TCandidato> wCandidatos = LeCandidatos(s);

    // Each candidate, all in one unit of work.
    TUnidadeTrabalho wUnidade;
    for (const TCandidato& cand : wCandidatos) {
        const TevtDadosEventoExcluir& c = *cand.Dados;
        if (c.BDSTATUS == ValorStatus(TStatusEvento::seAExcluir)) {
            TSQLMGRPool q;
            q->CommandTextParams("update KRH_ESOCIAL_TARQUIVO set BDSTATUS = ? where BDCODEMP = ? and BDCODIGO = ?",
                                 {P(TStatusEvento::seExcluido), Variant(FCodigoEmpresa), Variant(c.BDCODIGO)},
                                 eaExecute);
            continue;
        }
        if (DeveExcluir(s, cand)) {
            std::unique_ptr<TevtPadraoQDR> e(TTabelaEventoseSocial::CriarGerador(taesS3000Exclusao, this));
            e->SetCodigoEmpresa(FCodigoEmpresa);
            e->SetCodigoColaborador(c.BDCODCOL);
            e->SetDataEvento(c.BDDATAEVENTO);
            // This very row: by the key, a later row of the same key would go too.
            e->SetCodigoEvento(c.BDCODIGO);
            e->SetInconsistencia(FInconformidade);
            e->InvokeMethod("Execute", {Variant(c.BDCODTIPO)});
            if (e->HasProperty("TemNaoFeitos") && e->GetPropValue("TemNaoFeitos").AsBoolean())
                throw Exception("O evento " + std::to_string(c.BDCODIGO) + " (" +
                                TipoArquivoeSocialToStr(IntToTipoArquivoeSocial(c.BDCODTIPO)) +
                                ") não pôde ser excluído: " + e->GetPropValue("TextoNaoFeitos").AsString() +
                                " Nada foi alterado.");
            continue;
        }
        if (!TTabelaEventoseSocial::RegeradoAposHistorico(IntToTipoArquivoeSocial(c.BDCODTIPO))) continue;
        std::unique_ptr<TevtPadraoQDR> g(
            TTabelaEventoseSocial::CriarGerador(IntToTipoArquivoeSocial(c.BDCODTIPO), this));
        g->SetCodigoEmpresa(FCodigoEmpresa);
        g->SetCodigoColaborador(c.BDCODCOL);
        g->SetDataEvento(c.BDDATAEVENTO);
        g->SetInconsistencia(FInconformidade);
        g->SetBarraProgressao(FBarraProgressao);
        g->ExecuteColCon_Terc(false);
        g->GravarExclusao(c.BDCODIGO);
    }
    wUnidade.Confirmar();
}

void TevtPadraoQDR::ExportaColaborador() {
    // The codes the caller set: a generator made only for this call never loaded its holders.
    const int wEmp = FCodigoEmpresa != 0 ? FCodigoEmpresa : FDadosEmpresa->BDCODEMP;
    const int wCol = FCodigoColaborador != 0 ? FCodigoColaborador : FDadosColaborador->BDCODCOL;
    TUnidadeTrabalho wUnidade;
    for (TTipoArquivoeSocial t : {taesS2200Admissao, taesS2300TSVInicio}) {
        std::unique_ptr<TevtPadraoQDR> g(TTabelaEventoseSocial::CriarGerador(t, Owner()));
        g->SetCodigoEmpresa(wEmp);
        g->SetCodigoColaborador(wCol);
        g->SetInconsistencia(FInconformidade);
        g->DefineIndexFieldKeysInc(GetArrayFKInconsistencia(false));
        g->SetDataEvento(FDataEvento);
        g->SetIsAdmissaoDep(true);
        if (t == taesS2300TSVInicio) g->SetAltPosteriores(false);
        g->ExecuteColCon_Terc(false);
    }
    {
        TSQLMGRPool q;
        q->CommandTextParams("select BDMATRICULA from KRH_EMP_TCOLCON where BDCODEMP = ? and BDCODCOL = ?",
                             {Variant(wEmp), Variant(wCol)}, eaNone);
        if (!q->IsEmpty()) FDadosColaborador->BDMATRICULA = q->FN("BDMATRICULA").AsString();
    }
    wUnidade.Confirmar();
}

TIndexFieldsKey TevtPadraoQDR::GetArrayFKInconsistencia(bool prPorEvento) {
    (void)prPorEvento;
    TIndexFieldsKey w;
    const int t = static_cast<int>(FTipoArquivoeSocial);
    const std::string wEmpresa =
        "Empresa: " + std::to_string(FDadosEmpresa->BDCODEMP) + " - " + FDadosEmpresa->BDNOMEMP;
    if (FTipoArquivoeSocial == taesS1000InfoEmpregador) {
        w.push_back(wEmpresa);
    } else if (FTipoArquivoeSocial == taesS2500ProcTrab || FTipoArquivoeSocial == taesS2501ValoresProcTrabahistas ||
               FTipoArquivoeSocial == taesS3500ExcProcTrab || t > static_cast<int>(taesS5501TribProcTrab)) {
        w.push_back(wEmpresa);
        w.push_back("Colaborador: " + std::to_string(FDadosColaborador->BDCODCOL) + " - " +
                    FDadosColaborador->BDNOMCOL);
    }
    return w;
}
