// Negative pay items: eSocial takes none, so each is absorbed by the compensation pay item the
// company configured for its class (KRH_BASE_TNEGATESOCIAL), or such an item is added, or
// it is replaced by an inverse pay item (code + 9000000) with the opposite value.
#include "ModuloEnlace/uFormatadoresSQL.h"
#include "uevtVerbasPadrao.h"

namespace {

bool Credora(int prTipo) {
    return prTipo == 0 || prTipo == 2;
}
bool Devedora(int prTipo) {
    return prTipo == 1 || prTipo == 3;
}

}  // namespace

bool TevtVerbasPadrao::GetVerbaCompensar(TRubrica* prVerbaNegativa, TListaChaveada<TRubrica>& prRubricas,
                                         int prPeriodoComplementar) {
    bool wResultado = false;
    std::string wCodigoCompensacao;
    TSQLMGRPool q;
    q->SetCompentencia(GetRefEvento());
    auto configuracao = [&](const std::string& prClasse) {
        q->CommandTextParams(
            "select N.BDCODVER, N.BDCODVERNEG, V.BDCLAVER, R.BDTIPOCODVER from KRH_BASE_TNEGATESOCIAL N inner join "
            "KRH_BASE_TVERBAS V on V.BDCODVER = N.BDCODVERNEG inner join VW_VERBAS_REF_ATUAL R on R.BDCODVER = "
            "N.BDCODVERNEG where V.BDCLAVER like ? order by N.BDCODVER",
            {Variant(prClasse)}, eaNone);
    };
    // Adds the negative value into the compensation item by the two types.
    auto somar = [&](const std::string& prCodigo) {
        const int wTipoNeg = q->FN("BDTIPOCODVER").AsInteger();
        TSQLMGRPool t;
        t->SetCompentencia(GetRefEvento());
        t->CommandTextParams("select R.BDTIPOCODVER from VW_VERBAS_REF_ATUAL R where R.BDCODVER = ?",
                             {Variant(StrToIntDef(prCodigo, 0))}, eaNone);
        const int wTipoComp = t->IsEmpty() ? -1 : t->FN("BDTIPOCODVER").AsInteger();
        TRubrica* c = prRubricas.Find(prCodigo);
        if (!c) return;
        if ((Credora(wTipoComp) && Credora(wTipoNeg)) || (Devedora(wTipoComp) && Devedora(wTipoNeg)))
            c->FValor += prVerbaNegativa->FValor;
        else if ((Credora(wTipoComp) && Devedora(wTipoNeg)) || (Devedora(wTipoComp) && Credora(wTipoNeg)))
            c->FValor -= prVerbaNegativa->FValor;
        else
            return;
        wCodigoCompensacao = prCodigo;
        wResultado = true;
    };
    auto encurta = [](std::string& p) {
        const size_t i = p.rfind('.');
        p = i == std::string::npos ? "" : p.substr(0, i);
    };
    // Absorb pass: a compensation item the link already holds.
    for (std::string p = prVerbaNegativa->FClaVer; wCodigoCompensacao.empty() && p.find('.') != std::string::npos;
         encurta(p)) {
        configuracao(p);
        for (q->First(); !q->Eof() && !wResultado; q->Next()) {
            const std::string c = q->FN("BDCODVER").AsString();
            if (!prRubricas.ContainsKey(c)) continue;
            somar(c);
            TRubrica* r = prRubricas.Find(c);
            if (wResultado && r->FValor < Currency()) {
                GerarRubricaNegativa(r, prRubricas, prPeriodoComplementar);
                r->FValor = Currency();
            }
        }
    }
    if (wResultado) return true;
    // Add pass: the first configured compensation item the link lacks.
    for (std::string p = prVerbaNegativa->FClaVer; p.find('.') != std::string::npos; encurta(p)) {
        configuracao(p);
        for (q->First(); !q->Eof(); q->Next()) {
            const std::string c = q->FN("BDCODVER").AsString();
            if (prRubricas.ContainsKey(c)) continue;
            TRubrica* r = prRubricas.ObtemOuCria(c);
            r->FCodigoRubrica = c;
            r->FIdeTabRubrica = GetIdeTabRubrica();
            r->FClaVer = q->FN("BDCLAVER").AsString();
            TPedidoRubricaS1010 s;
            s.CodVerba = StrToIntDef(c, 0);
            s.IncVerbaNegat = true;
            if (prPeriodoComplementar != -1)
                s.DataEvento = EncodeDate(prPeriodoComplementar / 100, prPeriodoComplementar % 100, 1);
            GerarRubricaS1010(s);
            somar(c);
            if (r->FValor < Currency()) {
                GerarRubricaNegativa(r, prRubricas, prPeriodoComplementar);
                r->FValor = Currency();
            }
            return wResultado;
        }
    }
    return GerarRubricaNegativa(prVerbaNegativa, prRubricas, prPeriodoComplementar);
}

bool TevtVerbasPadrao::GerarRubricaNegativa(TRubrica* prVerbaNegativa, TListaChaveada<TRubrica>& prRubricas,
                                            int prPeriodoComplementar) {
    const std::string wInversa =
        IntToStr(static_cast<int64_t>(StrToIntDef(prVerbaNegativa->FCodigoRubrica, 0)) + 9000000);
    if (TRubrica* r = prRubricas.Find(wInversa)) {
        // Folded into the inverse item already in the link: the negative item goes, so that the
        // amount is neither counted twice nor sent negative.
        r->FValor -= prVerbaNegativa->FValor;
        return true;
    }
    TRubrica* r = prRubricas.ObtemOuCria(wInversa);
    r->FCodigoRubrica = wInversa;
    r->FIdeTabRubrica = prVerbaNegativa->FIdeTabRubrica;
    r->FClaVer = prVerbaNegativa->FClaVer;
    r->FValor = -prVerbaNegativa->FValor;
    TPedidoRubricaS1010 s;
    s.CodVerba = StrToIntDef(wInversa, 0);
    s.IncVerbaNegat = true;
    s.TpRubrInversa = true;
    if (prPeriodoComplementar != -1)
        s.DataEvento = EncodeDate(prPeriodoComplementar / 100, prPeriodoComplementar % 100, 1);
    GerarRubricaS1010(s);
    return true;
}
