// The pay of one employment link inside an establishment of a demonstrative (remunPerApur):
// its pay items in insertion order, found by pay-item code.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../VCL/Classes.h"
#include "uConvenio.h"
#include "uListaChaveada.h"
#include "uRubrica.h"

class TVinculo : public TObject {
public:
    TVinculo() : FlistaCreditoTrabalhador(true) {}
    TVinculo(const TVinculo&) = delete;
    TVinculo& operator=(const TVinculo&) = delete;

    std::string FMatricula;  // key in the establishment
    int FCodigoEmpresa = 0;
    int FCodigoColaborador = 0;
    int FIndSimples = 0;    // 1 to 3, 0 when not sent
    int FInfoAgNocivo = 0;  // degree of exposure to harmful agents
    // Pay items by FCodigoRubrica; the two names are one container.
    TListaChaveada<TRubrica> FRubricasList;
    TListaChaveada<TRubrica>& FRubricasDic = FRubricasList;
    // Health plans by operator CNPJ; the two names are one container.
    TListaChaveada<TConvenio> FConveniosList;
    TListaChaveada<TConvenio>& FConveniosDic = FConveniosList;
    int FClassTrib = 0;
    std::string FCodConv;  // intermittent contract code
    TDateTime FDataIniConv = 0;
    std::vector<std::unique_ptr<TRubrica>> FVerbasNegativas;
    TStringList FlistaCreditoTrabalhador;  // consigned-credit instalments (TObjItemRemunCredTrab, owned)
};
