// Regeneration of the archived admissions and contract changes of the workers a job or
// schedule change touches, shared by the job (S-1030) and working-hours (S-1050) generators.
// The worker generators are reached through the table of event kinds, and the contract-change
// properties by their published names, so that this code needs neither generator's header.
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "ModuloEnlace/uZipBlob.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "VCL/uRestaura.h"
#include "uStatusEventoeSocial.h"
#include "uTabelaEventoseSocial.h"
#include "uevtTabCargoDorva.h"

namespace {

TDateTime DataDoCampo(TField& prCampo) {
    return prCampo.IsNull() ? 0 : DateOf(prCampo.AsDateTime());
}

}  // namespace

std::string SqlEventosTrabalhadoresRegeneraveis() {
    return " and ARQ.BDCODTIPO in (" + TipoSQL(taesS2200Admissao) + ", " + TipoSQL(taesS2206AltContratual) + ", " +
           TipoSQL(taesS2300TSVInicio) + ", " + TipoSQL(taesS2306TSVAltContr) + ") and ARQ.BDSTATUS in " +
           ListaStatusSQL({TStatusEvento::seAEnviar, TStatusEvento::seEnviado, TStatusEvento::seIntegrado,
                           TStatusEvento::seAguardandoCadastro});
}

std::string SelectEventosTrabalhadoresRegeneraveis(int prEmpresa, const std::string& prCondicao) {
    TSelectEventosAnteriores s;
    s.Extras = "ARQ.BDCODEMP, ARQ.BDCODCOL, ARQ.BDCODTIPO, ARQ.BDDATAEFEITO, ";
    s.Onde = "ARQ.BDCODEMP = " + IntSQL(prEmpresa) + SqlEventosTrabalhadoresRegeneraveis() + prCondicao;
    s.Ordem =
        " order by ARQ.BDCODEMP, ARQ.BDCODCOL, ARQ.BDCODTIPO, ARQ.BDDATAEVENTO, ARQ.BDDATAEFEITO, ARQ.BDSTATUS desc, "
        "ARQ.BDCODIGO desc";
    return TevtPadraoQDR::SelectEventosAnteriores(s);
}

void RegeneraEventosTrabalhadores(TevtPadraoQDR& prGerador, const std::string& prSql, TCacheDadosEventos* prCache,
                                  int& prGravados) {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText(prSql, eaNone);
    if (q->IsEmpty()) return;

    std::unique_ptr<TevtPadraoQDR> wAdmissao;
    std::unique_ptr<TevtPadraoQDR> wAlteracao;
    // The linked entries handed to the contract-change generator live as long as the call.
    std::vector<std::unique_ptr<TevtDadosEventoVinc>> wEntradas;
    std::set<std::tuple<int, int, int, double, double>> wProcessadas;
    // Each key's commit goes on while the next key is read and built (a key of the same worker,
    // CPF or registration number waits for it, as in a worker run): the counts hold once the
    // last commit has ended, and what was kept is counted however the call ends.
    TAoSair wFim([&] {
        try {
            TConexaoQDR::AguardarConfirmacao();
        } catch (...) {
        }
        for (const TevtPadraoQDR* g : {wAdmissao.get(), wAlteracao.get()})
            if (g != nullptr) prGravados += g->QtdEventosGravados() + g->QtdVinculadosMantidos();
    });
    for (q->First(); !q->Eof(); q->Next()) {
        const int wTipo = q->FN("BDCODTIPO").AsInteger();
        const int wEmpresa = q->FN("BDCODEMP").AsInteger();
        const int wColaborador = q->FN("BDCODCOL").AsInteger();
        const TDateTime wEvento = DataDoCampo(q->FN("BDDATAEVENTO"));
        const TDateTime wEfeito = DataDoCampo(q->FN("BDDATAEFEITO"));
        // The rows of a key come best first: only the first of each is regenerated.
        if (!wProcessadas.insert({wTipo, wEmpresa, wColaborador, wEvento, wEfeito}).second) continue;
        // Workers without employment bond (S-2300, S-2306) are not regenerated from here.
        if (wTipo != static_cast<int>(taesS2200Admissao) && wTipo != static_cast<int>(taesS2206AltContratual)) continue;
        const bool wEhAdmissao = wTipo == static_cast<int>(taesS2200Admissao);
        std::unique_ptr<TevtPadraoQDR>& wGerador = wEhAdmissao ? wAdmissao : wAlteracao;
        if (!wGerador) {
            wGerador.reset(TTabelaEventoseSocial::CriarGerador(wEhAdmissao ? taesS2200Admissao : taesS2206AltContratual,
                                                               &prGerador));
            wGerador->SetConfirmacaoAoFundoDoChamador(true);
        }
        TevtPadraoQDR& g = *wGerador;
        if (prCache != nullptr) g.SetDadosCache(prCache);
        g.SetCodigoEmpresa(wEmpresa);
        g.SetCodigoColaborador(wColaborador);
        g.SetDataEvento(wEvento);
        g.SetInconsistencia(prGerador.Inconsistencia());
        g.SetNaoExportarAgregados(true);
        if (!wEhAdmissao) {
            g.SetPropValue("AumentoADC", Variant(wEfeito > 0 && wEfeito != wEvento));
            g.SetPropValue("DataEfeito", Variant::FromDate(wEfeito));
            auto e = std::make_unique<TevtDadosEventoVinc>(nullptr);
            e->BDSTATUS = q->FN("BDSTATUS").AsInteger();
            e->BDCODIGO = q->FN("BDCODIGO").AsInteger();
            e->BDRECIBO = q->FN("BDRECIBO").AsString();
            e->BDREFARQ = q->FN("BDREFARQ").AsInteger();
            e->BDDATAEVENTO = wEvento;
            e->BDDATAEFEITO = wEfeito;
            e->BDRETALT = EhEnviadoOuIntegrado(e->BDSTATUS);
            e->BDCHAVETABELA = q->FN("BDCHAVETABELA").AsString();
            e->BDCHAVE = q->FN("BDCHAVE").AsString();
            const std::string wXml = q->FN("BDXML").AsString();
            e->BDXML = wXml.empty() ? "" : UnZipBlob(wXml);
            e->BDVERSAOATUAL = q->FN("BDVERSAOXML").AsInteger();
            g.SetGerarEventoEspecifico(e.get());
            wEntradas.push_back(std::move(e));
        }
        TAoSair wEntrada([&g] { g.SetGerarEventoEspecifico(nullptr); });
        g.ExecuteColCon_Terc(false);
    }
    TConexaoQDR::AguardarConfirmacao();
}
