// One validation finding of an event, as the audit rules fill it and the findings manager
// stores it (one row per company, event code, reference, field and registration key).
#pragma once

#include <string>

#include "../VCL/Classes.h"
#include "Uutilesocial.h"

class TInconformidade : public TObject {
public:
    int FCodEmpresa = 0;
    int FCodColaborador = 0;  // 0 when the finding is not about a worker
    TTipoArquivoeSocial FEvento = taesNenhum;
    std::string FEventoDescReduz;  // short event text, "S-2200"
    int FReferencia = 0;           // YYYYMM
    std::string FCampo;            // field the finding is about
    std::string FChave;            // registration key of the row
    int FCadastro = 0;             // registration screen code
    int FCodigo = 0;               // catalogue rule number
    std::string FInconformidade;   // rule (finding) name
    int FTipo = 0;                 // 1 error, 2 warning, 3 information, 4 legislation
    std::string FTitulo;
    int FTipoTitulo = 0;
    std::string FDescricao;
    std::string FAcao;               // what the user should do
    std::string FCaminho;            // screen path shown to the user
    int FCodVerba = 0;               // pay item, 0 when none
    int FCodSindicato = 0;           // union, 0 when none
    TDateTime FDataInc = 0;          // 0 when the finding has no date
    bool FInicial = false;           // the company's initial-export flag
    bool FMontaCabecalho = false;    // shown under a header on the findings list
    std::string FDescricaoComCabec;  // the description used under that header

    static constexpr int cErro = 1;
    static constexpr int cAtencao = 2;
    static constexpr int cInformativo = 3;
    static constexpr int cLegislacao = 4;
};
