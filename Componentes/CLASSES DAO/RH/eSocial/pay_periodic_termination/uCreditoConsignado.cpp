// The shared class-to-amount rule of consigned credit and the share-out of a pay item.
#include "uCreditoConsignado.h"

// The whole text is compared, so a class with a fifth level, such as "0.070.1.1.1", gives
// pcNenhuma.
TParcelaConsignado ParcelaDaClasse(const std::string& prClasse) {
    if (prClasse == "0.070.1.1") return TParcelaConsignado::pcFolha;
    if (prClasse == "0.100.4.1") return TParcelaConsignado::pcFerias;
    if (prClasse == "0.009.1.1" || prClasse == "0.009.1.2") return TParcelaConsignado::pcAdiantamento;
    return TParcelaConsignado::pcNenhuma;
}

bool EhClasseConsignado(const std::string& prClasse) {
    return ParcelaDaClasse(prClasse) != TParcelaConsignado::pcNenhuma;
}

// The pointer leads into prItem itself: writing through it changes the instalment, and it lasts
// only as long as the item. It is null for pcNenhuma.
Currency* ValorDaParcelaPtr(TObjItemRemunCredTrab& prItem, TParcelaConsignado prParcela) {
    switch (prParcela) {
        case TParcelaConsignado::pcFolha:
            return &prItem.FValorDesconto;
        case TParcelaConsignado::pcFerias:
            return &prItem.FValorFerias;
        case TParcelaConsignado::pcAdiantamento:
            return &prItem.FValorAdiant;
        case TParcelaConsignado::pcNenhuma:
            break;
    }
    return nullptr;
}

// The const_cast only lets both functions share one switch; the amount is read and never written
// here.
Currency ValorDaParcela(const TObjItemRemunCredTrab& prItem, TParcelaConsignado prParcela) {
    Currency* p = ValorDaParcelaPtr(const_cast<TObjItemRemunCredTrab&>(prItem), prParcela);
    return p ? *p : Currency();
}

// "1" gives "001" and "33" gives "033"; an empty code stays empty.
std::string BancoConsignado(const std::string& prCodigo) {
    if (prCodigo.size() == 1) return "00" + prCodigo;
    if (prCodigo.size() == 2) return "0" + prCodigo;
    return prCodigo;
}

std::vector<TDescontoConsignado> DistribuirConsignado(Currency prValor, const std::string& prClasse,
                                                      const std::vector<TObjItemRemunCredTrab*>& prParcelas) {
    std::vector<TDescontoConsignado> w;
    const TParcelaConsignado wTipo = ParcelaDaClasse(prClasse);
    // A value of zero or less gives no lines and leaves the open amounts as they were. Past this
    // point the kind is a real one, so the pointer taken in the loop is not null.
    if (wTipo == TParcelaConsignado::pcNenhuma || prValor <= Currency()) return w;
    Currency wRestante = prValor;
    for (TObjItemRemunCredTrab* p : prParcelas) {
        if (wRestante <= Currency()) break;
        Currency* wAberto = ValorDaParcelaPtr(*p, wTipo);
        // A single instalment takes the whole value whatever it has open: 300 over an open 200
        // gives one line of 300 and leaves -100 open.
        const Currency wValor = prParcelas.size() == 1 ? prValor : *wAberto;
        if (wValor <= Currency()) continue;
        const Currency wTomado = wValor < wRestante ? wValor : wRestante;
        w.push_back({p, wTomado});
        *wAberto -= wTomado;
        wRestante -= wTomado;
    }
    // With several instalments the lines can add up to less than prValor: 500 over 200 and 250
    // gives 450, and the remaining 50 is not reported.
    return w;
}
