// The tool bar of the import form: the general parameters, the company relation, the code
// mappings (pay items or accounts, and the worker classes) and the import report. Each button
// opens its form as a child of the import form, waits while the user works in it (window
// messages processed, 1 ms per turn) and then saves or uses what the form left.
//
// The forms of the relation and of the mappings are opened by their registered class names
// and take the data set to edit through SetListaObj. While one is open, the bar reads its
// published property "wFechou" (for the pay-item form "FCloseForm"; a Boolean, or for the
// relation form an integer: -1 open, 1 export asked for, 0 closed), or, when the form
// publishes none, whether it is still visible. The relation form's labels "lbTotEmps" and
// "lbEmpsSel" receive the counts and its published operation "ExportaCSV" writes the export.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "QDRPackagesComponents/Uobjectdao.h"
#include "VCL/Buttons.h"
#include "VCL/Forms.h"
#include "VCL/Menus.h"

class TfrImportacaoConcorrentes;

class TBarraImportacao : public TComponent {
public:
    // The buttons are created on the form (owned by it), with their hints.
    explicit TBarraImportacao(TfrImportacaoConcorrentes& prForm);
    ~TBarraImportacao() override;

    TSpeedButton* spConfiguracoes;
    TSpeedButton* spEmpresa;
    TSpeedButton* spConfiguraVerbas;  // "Associação de verbas", or "Associação de contas" (accounting)
    TSpeedButton* spRescisaoColaborador;
    TSpeedButton* spImpressora;
    // The pop-up menu of spRescisaoColaborador: "Rescisão", "Situação", "Sindicatos
    // funcionários", "Itinerários funcionários" (disabled and hidden) and "Classe" (mmClasse);
    // the first four open their mapping forms through the import form's lookups.
    std::vector<TMenuItem*> ppAssoc;
    TMenuItem* mmClasse;
    // Whether the pop-up menu is showing (spRescisaoColaboradorClick shows it).
    bool ppAssocVisivel = false;

    // Pay items (the default) or accounts: set from the import kind (1: accounting source).
    bool wVerbas() const;

    void spConfiguracoesClick();
    void spRescisaoColaboradorClick() { ppAssocVisivel = true; }
    void spImpressoraClick();
    void spConfiguraVerbasClick();
    void mmClasseClick();
    // The company relation: the analysis run of the script "EMPRESAS" when asked for, then the
    // relation form until it is closed without an export request, the relation saved after each
    // turn (all rows or none). False when it ended early (its message shown).
    bool spEmpresaClick();

    // The user while a child form is open: called each turn of a wait with the child. Tests and
    // the command line install it; without one the user closes the child at once.
    static inline std::function<void(TForm&)> AoAguardar;

    // The company relation as the relation form edits it (TEMPIMP with the numeric origin
    // company BDTMPEMP and branch BDTMPFIL).
    std::unique_ptr<TDAOFactory> wDAOEmpsSel;
    void AbreRelacao();

private:
    void Habilita(bool prHabilitar);
    // Waits until prFechou says the child closed.
    void Aguarda(TForm& prFilho, const std::function<bool()>& prFechou);
    // Opens the registered form prClasse on prDados, waits until it is closed and frees it;
    // false (with a message) when no such form is registered.
    bool AbreMapeamento(const std::string& prClasse, TDAOFactory& prDados, const char* prFlag,
                        const std::function<void(TForm&)>& prPreparo = {});
    void SalvaRelacao();
    TfrImportacaoConcorrentes& FForm;
};
