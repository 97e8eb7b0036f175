// Auditor of the termination (S-2299): twelve rules on what the generator loaded for one
// worker (reason, dates, notice, alimony). A rule that holds answers its finding; one that no
// longer holds deletes the finding it stored earlier for the event, so a corrected
// termination loses its old findings rule by rule. A rule that raises becomes that rule's
// error finding (the base's ExecutaRegra), and the others still run.
#pragma once

#include <memory>
#include <string>

#include "uaudPadraoQDR.h"

class TevtDesligDorva;

class TaudDesligDorva : public TaudPadraoQDR {
public:
    TaudDesligDorva(TComponent* AOwner, TStringList* prListaDeleteInconformidades);
    ~TaudDesligDorva() override;

    void MontaResultInconformidade(std::unique_ptr<TInconformidade>& prInconformidade, TTipoArquivoeSocial prEvento,
                                   const std::string& prChave, int prTipoTitulo) override;
    // The base's phase check, then binds the termination generator.
    void LoadClass(TComponent* prOwner, int prColaborador) override;
    // The twelve rules in catalogue order.
    void ProcessaInconformidades(TStringList* prListaInconformidade) override;

    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_MotESocSaidaEmBranco();  // 297
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_MotESocSaidaInvalido();  // 298
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_DataRescisaoEmBranco();  // 299
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_DataRescisaoInvalido();  // 300
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_DataNotifInvalido();     // 301
    std::unique_ptr<TInconformidade> Get_Inc_aud_valida_AvisoPrevioEmBranco();   // 302
    std::unique_ptr<TInconformidade> Get_Inc_aud_valida_AvisoPrevioInvalido();   // 303
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_IndicativoEmBranco();    // 304
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_IndicativoInvalido();    // 305
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_PensaoAlimEmBranco();    // 306
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_PensaoAlimInvalido();    // 307
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_PensaoValorEmBranco();   // 308

private:
    // One rule: when prCondicao holds and the catalogue has the rule, its finding; otherwise
    // the rule's earlier findings of the event are deleted.
    std::unique_ptr<TInconformidade> Regra(int prCodigo, bool prCondicao, int prTipoTitulo, bool prChaveMotivo);

    TevtDesligDorva* FEvtDesligDorva = nullptr;
};
