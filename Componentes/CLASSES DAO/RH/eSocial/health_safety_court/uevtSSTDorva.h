// What the health-and-safety generators (S-2210, S-2220, S-2221, S-2240) share: their kind and
// description, the factory the table of kinds registers, the S-1.2 builder (the framework derives
// S-1.3 from it) and no company list of a table run.
#pragma once

#include <string>

#include "uevtPadraoQDR.h"

template <class TGerador>
class TevtSSTDorva : public TevtPadraoQDR {
public:
    static TevtPadraoQDR* Criar(TComponent* prOwner) { return new TGerador(prOwner); }
    std::string GetDescricaoEvento() override { return FDescricao; }
    TVersaoLayout VersaoLayoutGerar() override { return static_cast<TVersaoLayout>(1); }
    // Not a table event.
    std::string GetSqlEmpresasUsandoTabela(bool) override { return ""; }

protected:
    TevtSSTDorva(TComponent* AOwner, TTipoArquivoeSocial prTipo, const char* prDescricao)
        : TevtPadraoQDR(AOwner), FDescricao(prDescricao) {
        FTipoArquivoeSocial = prTipo;
        FQtdValida = 0;
    }

private:
    const char* FDescricao;
};
