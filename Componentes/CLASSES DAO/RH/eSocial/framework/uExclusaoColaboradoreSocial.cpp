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
bool EhFamiliaAdmissao(int prTipo) {
    for (TTipoArquivoeSocial t :
         {taesS2200Admissao, taesS2205AltCadastral, taesS2206AltContratual, taesS2300TSVInicio, taesS2306TSVAltContr})
        if (prTipo == static_cast<int>(t)) return true;
    return false;
}

// Statuses of a live event (not excluded, not superseded).
const TStatusEvento cStatusVivos[] = {TStatusEvento::seAEnviar, TStatusEvento::seEnviado, TStatusEvento::seIntegrado,
                                      TStatusEvento::seSelecionado, TStatusEvento::seAExcluir};

}  // namespace

std::string TevtPadraoQDR::ColunaHistoricoDaTela(int prTela) {
    const TTelaHistorico* t = TelaHistorico(prTela);
    return t ? t->Coluna : "";
}

void TevtPadraoQDR::ExecuteExclusaoColCon(int prTela) {
    const TTelaHistorico* wTela = TelaHistorico(prTela);
    const bool wTemData = FDataEvento > 0;
    if ((prTela == 2202 || prTela == 2213) && !wTemData)
        throw Exception("A exclusão do histórico da tela " + std::to_string(prTela) +
                        " precisa da data (ou referência) da linha apagada: nada foi alterado.");
    if (prTela == 2202 && FCodigoDependente <= 0)
        throw Exception("A exclusão do histórico de dependente precisa do código do dependente: nada foi alterado.");
    const TDateTime wData = DateOf(FDataEvento);
    const int wRef = wTemData ? TDateTime_QDR::GetAnoMes(wData) : 0;

    // ---- candidates ----
    std::vector<Variant> wPar;
    std::string wVivos = "(";
    for (TStatusEvento s : cStatusVivos) {
        wVivos += wPar.empty() ? "?" : ", ?";
        wPar.push_back(P(s));
    }
    wVivos += ")";
    const std::vector<Variant> wParVivos = wPar;
    const std::string wSemIntegradoVinc =
        " and not exists (select 1 from KRH_ESOCIAL_TARQUIVO V where V.BDCODEMP = A.BDCODEMP and V.BDEVENTOVINC = "
        "A.BDCODIGO and V.BDSTATUS in (?, ?))";
    // The column condition, its value typed by the column: a month for a reference column, the
    // day (or, for monthly changes, the days of the month) for a date column.
    auto wCondicaoColuna = [&](const std::string& prAlias, std::vector<Variant>& prValores) -> std::string {
        if (!wTela || !(wTemData || prTela == 2213)) return "";
        const std::string c = prAlias + "." + wTela->Coluna;
        if (!wTela->Data) {
            prValores.push_back(Variant(wRef));
            return " and " + c + " = ?";
        }
        if (FAltDiario) {
            prValores.push_back(Variant::FromDate(PrimeiroDia(wRef)));
            prValores.push_back(Variant::FromDate(PrimeiroDiaSeguinte(wRef)));
            return " and " + c + " >= ? and " + c + " < ?";
        }
        prValores.push_back(Variant::FromDate(wData));
        return " and " + c + " = ?";
    };

    struct TCandidato {
        TevtDadosEventoExcluir* Dados;
        int RefDependente;  // screen 2202: the deleted dependant's reference on the event
    };
    std::vector<TCandidato> wCandidatos;
    std::vector<std::unique_ptr<TevtDadosEventoExcluir>> wDonos;
    // The worker's own events: a third party of the same code records his under that code too.
    {
        std::vector<Variant> v;
        std::string wSQL;
        if (prTela == 2202) {
            wSQL =
                "select D.BDCODIGO, D.BDCODCOL, D.BDREFDPN, C.BDREFCOL, C.BDREFST, C.BDDATACOL, C.BDDATAENTRADA, "
                "C.BDDATACONTRATO, A.BDDATAEVENTO, A.BDCODTIPO, A.BDSTATUS from KRH_ESOCIAL_TDEPENDENTE D "
                "join KRH_ESOCIAL_TARQUIVO A on A.BDCODIGO = D.BDCODIGO and A.BDCODEMP = D.BDCODEMP "
                "left join KRH_ESOCIAL_TCOLABORADOR C on C.BDCODIGO = D.BDCODIGO and C.BDCODEMP = D.BDCODEMP and "
                "C.BDCODCOL = D.BDCODCOL where D.BDCODEMP = ? and D.BDCODCOL = ? and coalesce(A.BDCODTER, 0) = 0 and "
                "D.BDCODDPN = ? and A.BDSTATUS in " +
                wVivos + wSemIntegradoVinc;
            v = {Variant(FCodigoEmpresa), Variant(FCodigoColaborador), Variant(FCodigoDependente)};
            v.insert(v.end(), wParVivos.begin(), wParVivos.end());
            v.push_back(P(TStatusEvento::seIntegrado));
            v.push_back(P(TStatusEvento::seExcluidoAposIntegracao));
            wSQL += wCondicaoColuna("D", v);
        } else {
            // MultiSelectColCon is built by host code (alias C), never typed by a user.
            const std::string wTrabalhador =
                FMultiSelectColCon.empty() ? std::string(" and C.BDCODCOL = ?") : " and (" + FMultiSelectColCon + ")";
            wSQL =
                "select C.BDCODIGO, C.BDCODCOL, cast(null as integer) as BDREFDPN, C.BDREFCOL, C.BDREFST, C.BDDATACOL, "
                "C.BDDATAENTRADA, C.BDDATACONTRATO, A.BDDATAEVENTO, A.BDCODTIPO, A.BDSTATUS from "
                "KRH_ESOCIAL_TCOLABORADOR C join KRH_ESOCIAL_TARQUIVO A on A.BDCODEMP = C.BDCODEMP and A.BDCODIGO = "
                "C.BDCODIGO where C.BDCODEMP = ?" +
                wTrabalhador + " and coalesce(A.BDCODTER, 0) = 0 and A.BDSTATUS in " + wVivos + wSemIntegradoVinc;
            v = {Variant(FCodigoEmpresa)};
            if (FMultiSelectColCon.empty()) v.push_back(Variant(FCodigoColaborador));
            v.insert(v.end(), wParVivos.begin(), wParVivos.end());
            v.push_back(P(TStatusEvento::seIntegrado));
            v.push_back(P(TStatusEvento::seExcluidoAposIntegracao));
            wSQL += wCondicaoColuna("C", v);
        }
        wSQL += " order by A.BDDATAEVENTO, A.BDCODIGO";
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
            wCandidatos.push_back({d.get(), InteiroOuZero(q->FN("BDREFDPN"))});
            wDonos.push_back(std::move(d));
        }
    }
    // The dependants' references each candidate carried (the deleted dependant's apart, for 2202).
    if (prTela == 2201 || prTela == 2202)
        for (TCandidato& c : wCandidatos) {
            TSQLMGRPool q;
            q->CommandTextParams(
                "select BDREFDPN from KRH_ESOCIAL_TDEPENDENTE where BDCODEMP = ? and BDCODCOL = ? and BDCODIGO = ? and "
                "BDREFDPN is not null and BDCODDPN <> ? order by BDCODDPN",
                {Variant(FCodigoEmpresa), Variant(c.Dados->BDCODCOL), Variant(c.Dados->BDCODIGO),
                 Variant(prTela == 2202 ? FCodigoDependente : -1)},
                eaNone);
            for (q->First(); !q->Eof(); q->Next()) c.Dados->ListaBDREFDPN.push_back(q->FN("BDREFDPN").AsInteger());
        }

    // ---- decision: true excludes ----
    auto wDeveExcluir = [&](const TCandidato& prCand) -> bool {
        const TevtDadosEventoExcluir& c = *prCand.Dados;
        const TDateTime RC = PrimeiroDia(c.BDREFCOL), RS = PrimeiroDia(c.BDREFST);
        const TDateTime wEvt = c.BDDATAEVENTO;
        auto wEmLista = [&](int prRef) {
            for (int r : c.ListaBDREFDPN)
                if (r == prRef) return true;
            return false;
        };
        switch (prTela) {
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
                return c.BDREFST != c.BDREFCOL && RS != c.BDDATACOL && RS != c.BDDATAENTRADA &&
                       RS != c.BDDATACONTRATO && RS == wEvt;
            case 2211:
                return RC != c.BDDATACOL && RS != c.BDDATACOL && c.BDDATAENTRADA != c.BDDATACOL &&
                       c.BDDATACONTRATO != c.BDDATACOL && wEvt == c.BDDATACOL;
            case 2213:
                if (c.BDCODTIPO == static_cast<int>(taesS2200Admissao) && FNaoExcluirAdmissao) return false;
                return RC != c.BDDATACONTRATO && RS != c.BDDATACONTRATO && c.BDDATAENTRADA != c.BDDATACONTRATO &&
                       c.BDDATACOL != c.BDDATACONTRATO && wData == c.BDDATACONTRATO;
            default:
                return true;
        }
    };

    // ---- each candidate, all in one unit of work ----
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
        if (wDeveExcluir(cand)) {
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
        if (!EhFamiliaAdmissao(c.BDCODTIPO)) continue;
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
