// The remuneration and payment events that follow a payroll: when a calculation is deleted, or a
// remuneration is stored again while the earlier one is pending, sent or integrated, the events
// built from the old demonstratives are excluded (S-3000) or generated again, the other
// demonstratives of those events lose their sent marks so that the next generation takes them,
// and the user is told when some of the references lie in a closed period. Generators are
// reached through the table of event kinds and their published names only.
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uDialogosQDR.h"
#include "QDRPackagesComponents/uInconsistencias_QDR.h"
#include "VCL/SysUtils.h"
#include "uStatusEventoeSocial.h"
#include "uTabelaEventoseSocial.h"
#include "uevtPadraoQDR.h"

namespace {

Variant P(TStatusEvento prStatus) {
    return Variant(ValorStatus(prStatus));
}

bool StatusVivo(int prStatus) {
    return prStatus == ValorStatus(TStatusEvento::seAEnviar) || prStatus == ValorStatus(TStatusEvento::seEnviado) ||
           prStatus == ValorStatus(TStatusEvento::seIntegrado);
}

// The payroll tables whose rows carry the sent marks of a demonstrative, and their worker column.
const std::pair<const char*, const char*> cTabelasFolha[] = {
    {"KRHF_EMP_TFOLHANORMAL", "BDCODCOL"},  {"KRHF_EMP_TFOLHATOMADOR", "BDCODCOL"},
    {"KRHF_EMP_TADSAL", "BDCODCOL"},        {"KRHF_EMP_TA13SAL", "BDCODCOL"},
    {"KRHF_EMP_T13SAL", "BDCODCOL"},        {"KRHF_EMP_TC13SAL", "BDCODCOL"},
    {"KRHF_EMP_TFOLHACOMP", "BDCODCOL"},    {"KRHF_EMP_TFOLTOMCOMP", "BDCODCOL"},
    {"KRHF_EMP_TFOLHACOMPINT", "BDCODCOL"}, {"KRHF_EMP_TFOLTOMCOMPINT", "BDCODCOL"},
    {"KRHF_BASE_CALC_TERC", "BDCODTER"},    {"KRHF_EMP_TFOLHAAVULSA", "BDCODCOL"},
};

struct TComando {
    std::string SQL;
    std::vector<Variant> Valores;
};

// The YYYYMM references of a "YYYYMM,YYYYMM" text, in order.
std::vector<int> Referencias(const std::string& prTexto) {
    std::vector<int> w;
    size_t i = 0;
    while (i < prTexto.size()) {
        size_t f = prTexto.find(',', i);
        if (f == std::string::npos) f = prTexto.size();
        const int r = StrToIntDef(Trim(prTexto.substr(i, f - i)), 0);
        if (r > 0) w.push_back(r);
        i = f + 1;
    }
    return w;
}

}  // namespace

std::string TevtPadraoQDR::TextoAvisoFechamento(int prCodEmp, const std::string& prReferencias, bool prApuracaoAnual) {
    std::vector<std::string> wFechadas;
    for (const int r : Referencias(prReferencias)) {
        // A monthly closing always holds; an annual one only for the annual run. The same test
        // for every reference of the list.
        const bool wFechada = TSQLMGRPool::ExisteLinha(
            "select first 1 1 as X from KRH_ESOCIAL_FECHAMENTO where BDCODEMP = ? and BDREF = ? and BDDATAREAB is "
            "null and (coalesce(BDANUAL, 'FALSE') <> 'TRUE' or ? = 1)",
            {Variant(prCodEmp), Variant(r), Variant(prApuracaoAnual ? 1 : 0)});
        if (!wFechada) continue;
        const std::string m = std::to_string(r % 100);
        wFechadas.push_back((m.size() < 2 ? "0" + m : m) + "/" + std::to_string(r / 100));
    }
    std::string w;
    for (size_t i = 0; i < wFechadas.size(); ++i)
        w += (i == 0 ? "" : (i + 1 == wFechadas.size() ? " e " : ", ")) + wFechadas[i];
    return w;
}

void TevtPadraoQDR::ExecuteExclusaoRemun(const std::string& prIdDemonstrativo, int prTipoCalc, int prTipoEvt,
                                         int prRefCalc) {
    const bool wEvtTermino =
        prTipoEvt == static_cast<int>(taesS2299Deslig) || prTipoEvt == static_cast<int>(taesS2399TSVTermino);
    const int wTrab = FCodigoColaborador > 0 ? FCodigoColaborador : FCodigoTerceiro;

    // A deleted calculation that went into no termination event: only its recalculation mark,
    // which the next S-1200 of the reference takes.
    if (prRefCalc != 0 && !wEvtTermino) {
        TUnidadeTrabalho wUnidade;
        TSQLMGRPool q;
        q->CommandTextParams(
            "update or insert into KRH_EXCLUSAO_CALC (BDCODEMP, BDCODCOL, BDREF, BDCODCTP, BDIDDEMONSTRATIVO) values "
            "(?, ?, ?, ?, ?) matching (BDCODEMP, BDCODCOL, BDREF, BDCODCTP)",
            {Variant(FCodigoEmpresa), Variant(wTrab), Variant(prRefCalc), Variant(prTipoCalc),
             Variant(prIdDemonstrativo)},
            eaExecute);
        wUnidade.Confirmar();
        return;
    }

    const bool wVincVivo = FEventoVincAtual && FEventoVincAtual->BDCODIGO > 0 && StatusVivo(FEventoVincAtual->BDSTATUS);
    std::vector<TComando> wZerarEnvio;
    auto wAcrescentaRef = [this](int prRef) {
        for (const int r : Referencias(FReferenciasFechamento))
            if (r == prRef) return;
        FReferenciasFechamento += (FReferenciasFechamento.empty() ? "" : ",") + std::to_string(prRef);
    };
    // The other demonstratives of the event prCodEvt: their calculations are sent again.
    auto wRecalculaFolha = [&](bool prRemun, int prCodEvt) {
        std::string wSQL = std::string("select BDCODCOL, BDIDDEMONSTRATIVO from ") +
                           (prRemun ? "KRH_ESOCIAL_TDMDEVREMUN" : "KRH_ESOCIAL_TDMDEVPAG") +
                           " where BDCODEMP = ? and BDCODEVT = ? and BDIDDEMONSTRATIVO <> ''";
        std::vector<Variant> v{Variant(FCodigoEmpresa), Variant(prCodEvt)};
        if (!prIdDemonstrativo.empty()) {
            wSQL += " and BDIDDEMONSTRATIVO <> ?";
            v.push_back(Variant(prIdDemonstrativo));
        }
        TSQLMGRPool q;
        q->CommandTextParams(wSQL, v, eaNone);
        for (q->First(); !q->Eof(); q->Next()) {
            const int wCol = q->FN("BDCODCOL").AsInteger();
            const std::string wId = q->FN("BDIDDEMONSTRATIVO").AsString();
            for (const auto& [wTabela, wColuna] : cTabelasFolha)
                wZerarEnvio.push_back({std::string("update ") + wTabela +
                                           " set BDENVIOUESOCIAL = null, BDENVIOUPGTOESOCIAL = null where "
                                           "BDIDDEMONSTRATIVO = ? and BDCODEMP = ? and " +
                                           wColuna + " = ?",
                                       {Variant(wId), Variant(FCodigoEmpresa), Variant(wCol)}});
        }
    };
    // A termination generated again by the generator of its kind (prRetificacao: the 13th-salary
    // complement of a termination, a rectification with a findings list of its own).
    auto wRegeneraTermino = [&](TTipoArquivoeSocial prTipo, int prEmp, int prCol, int prRef, TDateTime prData,
                                bool prRetificacao) {
        std::unique_ptr<TevtPadraoQDR> g(TTabelaEventoseSocial::CriarGerador(prTipo, this));
        std::unique_ptr<TInconsistencias_QDR> wAchados;
        g->SetCodigoEmpresa(prEmp);
        if (prTipo == taesS2399TSVTermino && FCodigoColaborador <= 0 && FCodigoTerceiro > 0)
            g->SetCodigoTerceiro(prCol);
        else
            g->SetCodigoColaborador(prCol);
        if (g->HasProperty("ReferenciaCalculo")) g->SetPropValue("ReferenciaCalculo", Variant(prRef));
        g->SetDataEvento(prData);
        g->SetRegerandoEvento(true);
        if (prRetificacao) {
            wAchados = std::make_unique<TInconsistencias_QDR>(nullptr);
            g->SetInconsistencia(wAchados.get());
        } else {
            g->SetRetEventoVincProcess(true);
            g->SetInconsistencia(FInconformidade);
        }
        g->ExecuteColCon_Terc(true);
        FAjusteVinculados += g->QtdEventosGravados() + g->QtdVinculadosMantidos();
        g.reset();
    };
    // Excludes one stored event by its row; raises when the exclusion could not be done.
    auto wExclui = [&](TevtPadraoQDR* e, int prCodigo, int prTipo, int prRef, TDateTime prData) {
        // The exclusions stored for the event count among the run's events.
        const auto wExclusoes = [&] {
            TSQLMGRPool q;
            q->CommandTextParams(
                "select count(*) as N from KRH_ESOCIAL_TARQUIVO where BDCODEMP = ? and BDCODTIPO in (?, ?) and "
                "BDEVTEXCLUIDO = ?",
                {Variant(FCodigoEmpresa), Variant(static_cast<int>(taesS3000Exclusao)),
                 Variant(static_cast<int>(taesS3500ExcProcTrab)), Variant(prCodigo)},
                eaNone);
            return q->FN("N").AsInteger();
        };
        const int wAntes = wExclusoes();
        e->SetDataEvento(prData);
        e->SetCodigoEvento(prCodigo);
        if (e->HasProperty("Referencia")) e->SetPropValue("Referencia", Variant(prRef));
        e->InvokeMethod("Execute", {Variant(prTipo)});
        FAjusteVinculados += wExclusoes() - wAntes;
        FMostrarMensagemFechamento = e->MostrarMensagemFechamento();
        if (e->HasProperty("TemNaoFeitos") && e->GetPropValue("TemNaoFeitos").AsBoolean())
            throw Exception("O evento " + std::to_string(prCodigo) + " (" +
                            TipoArquivoeSocialToStr(IntToTipoArquivoeSocial(prTipo)) + ") não pôde ser excluído: " +
                            e->GetPropValue("TextoNaoFeitos").AsString() + " Nada foi alterado.");
    };

    TUnidadeTrabalho wUnidade;
    if (!prIdDemonstrativo.empty() || wVincVivo) {
        struct TRemuneracao {
            int Emp, Col, Codigo, Status, Tipo, Ref;
            TDateTime Data;
        };
        std::vector<TRemuneracao> wRemuneracoes;
        std::set<int> wPagamentosExcluidos;  // a payment of several remunerations is excluded once
        {
            std::string wSQL =
                "select distinct R.BDCODEMP, R.BDCODCOL, AR.BDCODIGO, AR.BDSTATUS, AR.BDCODTIPO, AR.BDREFARQ, "
                "AR.BDDATAEVENTO from KRH_ESOCIAL_TDMDEVREMUN R join KRH_ESOCIAL_TARQUIVO AR on AR.BDCODEMP = "
                "R.BDCODEMP and AR.BDCODIGO = R.BDCODEVT where R.BDCODEMP = ? and R.BDCODCOL = ? and ";
            const bool wPorId = !prIdDemonstrativo.empty();
            wSQL += wPorId ? "R.BDIDDEMONSTRATIVO = ?" : "R.BDCODEVT = ?";
            const std::vector<Variant> v{Variant(FCodigoEmpresa), Variant(wTrab),
                                         wPorId ? Variant(prIdDemonstrativo) : Variant(FEventoVincAtual->BDCODIGO)};
            TSQLMGRPool q;
            q->CommandTextParams(wSQL + " order by AR.BDCODIGO", v, eaNone);
            for (q->First(); !q->Eof(); q->Next())
                wRemuneracoes.push_back({q->FN("BDCODEMP").AsInteger(), q->FN("BDCODCOL").AsInteger(),
                                         q->FN("BDCODIGO").AsInteger(), q->FN("BDSTATUS").AsInteger(),
                                         q->FN("BDCODTIPO").AsInteger(), q->FN("BDREFARQ").AsInteger(),
                                         q->FN("BDDATAEVENTO").IsNull() ? 0 : q->FN("BDDATAEVENTO").AsDateTime()});
        }
        for (const TRemuneracao& ar : wRemuneracoes) {
            if (wEvtTermino && prTipoCalc >= 2) {
                // Regenerated by the generator of the termination's own kind (S-2299, S-2399).
                wRegeneraTermino(IntToTipoArquivoeSocial(prTipoEvt), ar.Emp, ar.Col, ar.Ref, ar.Data, false);
                continue;
            }
            // One exclusion generator for the row's exclusions, made when the first one is due.
            std::unique_ptr<TevtPadraoQDR> wExclusao;
            auto e = [&]() {
                if (!wExclusao) {
                    wExclusao.reset(TTabelaEventoseSocial::CriarGerador(taesS3000Exclusao, this));
                    wExclusao->SetCodigoEmpresa(ar.Emp);
                    wExclusao->SetCodigoColaborador(ar.Col);
                    wExclusao->SetInconsistencia(FInconformidade);
                }
                return wExclusao.get();
            };
            if (!prIdDemonstrativo.empty() && StatusVivo(ar.Status)) {
                if (prIdDemonstrativo.find("RFC13") != std::string::npos &&
                    ar.Tipo == static_cast<int>(taesS2299Deslig))
                    wRegeneraTermino(taesS2299Deslig, ar.Emp, ar.Col, ar.Ref, ar.Data, true);
                else
                    wExclui(e(), ar.Codigo, ar.Tipo, ar.Ref, ar.Data);
                wRecalculaFolha(true, ar.Codigo);
                wAcrescentaRef(ar.Ref);
            }
            // The payments of the event's demonstratives that were sent or integrated.
            struct TPagamento {
                int Codigo, Tipo, Ref;
                TDateTime Data;
            };
            std::vector<TPagamento> wPagamentos;
            {
                TSQLMGRPool q;
                q->CommandTextParams(
                    "select distinct AP.BDCODIGO, AP.BDCODTIPO, AP.BDREFARQ, AP.BDDATAEVENTO from "
                    "KRH_ESOCIAL_TDMDEVREMUN R join KRH_ESOCIAL_TDMDEVPAG P on P.BDCODEMP = R.BDCODEMP and "
                    "P.BDCODCOL = R.BDCODCOL and P.BDIDDEMONSTRATIVO = R.BDIDDEMONSTRATIVO join KRH_ESOCIAL_TARQUIVO "
                    "AP on AP.BDCODEMP = P.BDCODEMP and AP.BDCODIGO = P.BDCODEVT where R.BDCODEMP = ? and R.BDCODCOL "
                    "= ? and R.BDCODEVT = ? and AP.BDSTATUS in (?, ?) order by AP.BDCODIGO",
                    {Variant(ar.Emp), Variant(ar.Col), Variant(ar.Codigo), P(TStatusEvento::seEnviado),
                     P(TStatusEvento::seIntegrado)},
                    eaNone);
                for (q->First(); !q->Eof(); q->Next())
                    wPagamentos.push_back({q->FN("BDCODIGO").AsInteger(), q->FN("BDCODTIPO").AsInteger(),
                                           q->FN("BDREFARQ").AsInteger(),
                                           q->FN("BDDATAEVENTO").IsNull() ? 0 : q->FN("BDDATAEVENTO").AsDateTime()});
            }
            for (const TPagamento& ap : wPagamentos) {
                if (wPagamentosExcluidos.insert(ap.Codigo).second) wExclui(e(), ap.Codigo, ap.Tipo, ap.Ref, ap.Data);
                wRecalculaFolha(false, ap.Codigo);
                wAcrescentaRef(ap.Ref);
            }
        }
        // The sent marks, in the same unit: a failing reset takes the exclusions back with it.
        for (const TComando& c : wZerarEnvio) {
            TSQLMGRPool q;
            q->CommandTextParams(c.SQL, c.Valores, eaExecute);
        }
    }
    wUnidade.Confirmar();

    if (FMostrarMensagemFechamento && !FReferenciasFechamento.empty()) {
        const std::string wLista = TextoAvisoFechamento(FCodigoEmpresa, FReferenciasFechamento, FApuracaoAnual);
        FReferenciasFechamento.clear();
        if (!wLista.empty()) {
            DlgInfOk(
                "Foram gerados eventos em períodos com fechamento. Para integrá-los é necessário realizar o processo "
                "de reabertura dos eventos periódicos do ^eSocial em " +
                wLista + ".");
            FMostrarMensagemFechamento = false;
            FApresentouMensagemFechamento = true;
        }
    }
}
