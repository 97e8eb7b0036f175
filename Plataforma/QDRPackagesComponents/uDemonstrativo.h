// One pay demonstrative of a worker (eSocial dmDev): its establishments, or for a complementary
// payroll paid under a collective agreement its agreements, down to the pay items.
#pragma once

#include <string>

#include "../VCL/Classes.h"
#include "../VCL/Currency.h"
#include "uComplementar.h"
#include "uEstabelecimento.h"
#include "uInfoRRA.h"
#include "uListaChaveada.h"

class TDemonstrativo : public TObject {
public:
    // Thirty "Z" in FMatricula until a periodic row writes the link's registration, so that a
    // demonstrative without one sorts after those with one.
    static constexpr int cTamanhoMatricula = 30;
    TDemonstrativo();
    TDemonstrativo(const TDemonstrativo&) = delete;
    TDemonstrativo& operator=(const TDemonstrativo&) = delete;

    std::string FId;  // ideDmDev
    int FCategoria = 0;
    // Establishments by ChaveEstabelecimento(inscription, tax unit); the two names are one container.
    TListaChaveada<TEstabelecimento> FEstabelecimentosList;
    TListaChaveada<TEstabelecimento>& FEstabelecimentosDic = FEstabelecimentosList;
    // Agreements by TComplementar::FId.
    TListaChaveada<TComplementar> FComplementaresList;
    TListaChaveada<TComplementar>& FComplementaresDic = FComplementaresList;
    int FCodigoColaborador = 0;
    int FCodigoEmpresa = 0;
    std::string FMatricula;
    int FTipoDemonstrativo = 0;
    TInfoRRA FInfoRRA;
    bool FRRAIsentos = false;
    Currency FLiquido;

    // The inner lists keep the order in which the calculation rows filled them: that order is
    // the order of the event document, and nothing else may change it.
    void Ordenar() {}
};
