// The hiring of non-port casual workers (S-1270): the month's sums per company, establishment
// and lotação, and the document.
#include "uevtContratAvNPDorva.h"

#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDReSocial2PackagesComponents/Uevtcontratavnp_1_2.h"
#include "uSelectPeriodicosEmpresa.h"
#include "uevtPadraoQDR_Cabecalho.h"

TevtContratAvNPDorva::TevtContratAvNPDorva(TComponent* AOwner) : TevtPadraoQDR(AOwner) {
    FTipoArquivoeSocial = taesS1270ContratAvNP;
}

TevtPadraoQDR* TevtContratAvNPDorva::Criar(TComponent* prOwner) {
    return new TevtContratAvNPDorva(prOwner);
}

std::string TevtContratAvNPDorva::GetSelectPosteriores() {
    return SelectAnterioresPeriodicoEmpresa(*this, FTipoArquivoeSocial);
}

// The conditions and their values grow together, because the parameters are bound by position: a
// new condition needs its value added at the same point.
std::vector<TRemunAvNP> TevtContratAvNPDorva::Select_eSocial(int prEmp, int prRef) {
    std::string wOnde;
    std::vector<Variant> wValores;
    if (prEmp != 0) {
        // Resolves the row's company to its head office. A branch 7 whose head office is 3 counts
        // as 3, and a company with head office 0 or null counts as itself, so one event gathers
        // the whole group.
        wOnde = " where coalesce(nullif(E.BDCODMATRIZ, 0), TA.BDCODEMP) = ?";
        wValores.emplace_back(prEmp);
        if (prRef != 0) {
            wOnde += " and TA.BDREF = ?";
            wValores.emplace_back(prRef);
        }
    }
    TSQLMGRPool q;
    // The establishment comes from the service taker and otherwise from the company; the lotação
    // has a third fallback, the head office. The grouping is by column position, so the four key
    // columns must stay first in the inner select. The outer select exists to order by the
    // resolved names.
    q->CommandTextParams(
        "select * from (select TA.BDCODEMP, TA.BDREF, "
        "iif(coalesce(TOM.BDCODESTAB, '') <> '', TOM.BDCODESTAB, E.BDCODESTAB) as BDCODESTAB, "
        "case when coalesce(TOM.BDCODLOTACAO, '') <> '' then TOM.BDCODLOTACAO "
        "when coalesce(E.BDCODLOTACAO, '') <> '' then E.BDCODLOTACAO else MATRIZ.BDCODLOTACAO end as BDCODLOTACAO, "
        "sum(TA.BDCONTPATRONAL) as BDCONTPATRONAL, sum(TA.BDCONTPATRONAL13) as BDCONTPATRONAL13, "
        "sum(TA.BDFGTS) as BDFGTS, sum(TA.BDAPOS15ANOS) as BDAPOS15ANOS, sum(TA.BDAPOS20ANOS) as BDAPOS20ANOS, "
        "sum(TA.BDAPOS25ANOS) as BDAPOS25ANOS, sum(TA.BDTOTALCONTRDESC) as BDTOTALCONTRDESC "
        "from KRH_EMP_TTRABAVULSO TA "
        "left outer join KRHF_SP_TOMADOR(TA.BDCODTPCC, TA.BDCODCENTRO) TOM on TOM.BDCODCENTRO = TA.BDCODCENTRO and "
        "TOM.BDCODCENCUS = TA.BDCODTPCC "
        "join TEMPRESAS E on E.BDCODEMP = TA.BDCODEMP "
        "left outer join TEMPRESAS MATRIZ on E.BDCODMATRIZ = MATRIZ.BDCODEMP" +
            wOnde + " group by 1, 2, 3, 4) AVU order by AVU.BDCODEMP, AVU.BDREF, AVU.BDCODLOTACAO, AVU.BDCODESTAB",
        wValores, eaNone);
    std::vector<TRemunAvNP> w;
    // A sum over nothing but nulls is itself null in SQL; it becomes a zero amount here, so the
    // entry still has a value for each base.
    auto v = [&](const char* c) { return q->FN(c).IsNull() ? Currency() : q->FN(c).AsCurrency(); };
    for (q->First(); !q->Eof(); q->Next()) {
        TRemunAvNP r;
        const std::string wEstab = q->FN("BDCODESTAB").AsString();
        // The type is taken from the establishment's text as stored, and only the number has its
        // punctuation removed.
        r.TpInsc = GetTipoInscricaoEmpregador(wEstab);
        // Digits only, as every other builder writes an inscription.
        r.NrInsc = SemPontuacao(wEstab);
        r.CodLotacao = q->FN("BDCODLOTACAO").AsString();
        r.VrBcCp00 = v("BDCONTPATRONAL");
        r.VrBcCp15 = v("BDAPOS15ANOS");
        r.VrBcCp20 = v("BDAPOS20ANOS");
        r.VrBcCp25 = v("BDAPOS25ANOS");
        r.VrBcCp13 = v("BDCONTPATRONAL13");
        r.VrBcFgts = v("BDFGTS");
        r.VrDescCP = v("BDTOTALCONTRDESC");
        w.push_back(r);
    }
    return w;
}

void TevtContratAvNPDorva::SetSQLEvento() {
    TevtPadraoQDR::SetSQLEvento();
    // Both PodeExportar and GerarXML_eSocial_1_2 read this list, so it must be loaded before
    // either of them runs. Assigning replaces the entries of an earlier month.
    FListaRemenunAvNP = Select_eSocial(FDadosEmpresa->BDCODEMP, GetRefEvento());
}

bool TevtContratAvNPDorva::PodeExportar(bool prDeveOlharSemExpInicial) {
    // The framework's company check too: a company out of eSocial or without activity sends nothing.
    const bool w = TevtPadraoQDR::PodeExportar(prDeveOlharSemExpInicial);
    // A branch sends no event of its own, since its casual work is already included in the head
    // office's entries. An empty list is refused too, so a month without such work gives no event.
    return w && DateOf(GetDataEvento()) >= DateOf(FDadosEmpresa->BDDATAINIPERIOD) && FDadosEmpresa->BDATIVAESCOCIAL &&
           FDadosEmpresa->BDCODMATRIZ == 0 && !FListaRemenunAvNP.empty();
}

std::string TevtContratAvNPDorva::GerarXML_eSocial_1_2() {
    auto wDoc = Uevtcontratavnp_1_2::NeweSocial();
    auto* e = wDoc->Get_EvtContratAvNP();
    PreencheCabecalho(*this, *e);
    e->Get_IdeEvento()->Set_PerApur(GetPerApur());
    // Entries follow the order of the query (company, month, lotação, establishment), which keeps
    // the document stable between runs. Zero bases are written as well, because no value is
    // skipped.
    for (const TRemunAvNP& r : FListaRemenunAvNP) {
        auto* i = e->Get_RemunAvNP()->Add();
        i->Set_TpInsc(r.TpInsc);
        i->Set_NrInsc(r.NrInsc);
        i->Set_CodLotacao(r.CodLotacao);
        i->Set_VrBcCp00(r.VrBcCp00.ToString(2, '.'));
        i->Set_VrBcCp15(r.VrBcCp15.ToString(2, '.'));
        i->Set_VrBcCp20(r.VrBcCp20.ToString(2, '.'));
        i->Set_VrBcCp25(r.VrBcCp25.ToString(2, '.'));
        i->Set_VrBcCp13(r.VrBcCp13.ToString(2, '.'));
        i->Set_VrBcFgts(r.VrBcFgts.ToString(2, '.'));
        i->Set_VrDescCP(r.VrDescCP.ToString(2, '.'));
    }
    return wDoc->GetXMLComDeclaracao();
}
