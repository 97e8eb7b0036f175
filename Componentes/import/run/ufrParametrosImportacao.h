// The form of the import's general parameters ("Parâmetros gerais para importação de
// concorrentes"), headless: the union, proportion and collective-vacation rules on the page
// "Geral", the sixty default plans on the page "Relacionamento Empresa", the clear and the
// confirm buttons. The import form opens it from its parameters button and waits until it closes.
// For the command line the form also writes its values to a text file and reads them back.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "QDRPackagesComponents/uFrSimples_QDR.h"
#include "VCL/Buttons.h"
#include "VCL/StdCtrls.h"
#include "uParGerImpConcMGR.h"

// How a parameter is shown and stored.
enum class TTipoParametroImportacao {
    tpCombo,     // fixed items; the position is stored
    tpConsulta,  // lookup combo over KRHF_BASE_TTIPOCALCFERCOLETIVA; the position is stored
    tpMarca,     // check box; "True" / "False"
    tpSimNao,    // "Não" / "Sim" combo; "FALSE" / "TRUE", no choice on first use
    tpNumero,    // edit; stored only when above 0
    tpPlano,     // plan code field; its integer value
};

struct TParametroImportacao {
    std::string Nome;      // parameter name ("PROPADMEMP", "LPPTCSCP")
    std::string Controle;  // control name ("cbPROPADMEMP", "edLPPTCSCP")
    TTipoParametroImportacao Tipo;
    std::string Rotulo;  // the label beside the control
    std::string Pagina;  // "Geral" or "Relacionamento Empresa"
    std::string Grupo;   // " Sindicatos ", " Empresas ", "Enquadramento Federal", ...
    std::vector<std::string> Itens;
};

class TfrParGerImportacaoConcorrentes : public TfrSimples_QDR {
public:
    // FormCreate: the row read, the controls filled, spOK enabled.
    explicit TfrParGerImportacaoConcorrentes(TComponent* prOwner);
    ~TfrParGerImportacaoConcorrentes() override;

    static const std::vector<TParametroImportacao>& Parametros();

    TSpeedButton* spOK;
    TSpeedButton* spLimpaCampos;
    // Shown, neither loaded nor stored: "Mês contribuição assistencial:" and its discount month.
    TEdit* edMesDescTaxaAssis;
    TComboBox* cbTipoDescTaxaAssist;
    // The page in front: "Geral" or "Relacionamento Empresa".
    std::string PaginaAtiva = "Geral";

    // The control of a parameter (nullptr for an unknown name).
    TComboBox* Combo(const std::string& prParametro) const;
    TCheckBox* Marca(const std::string& prParametro) const;
    TEdit* Campo(const std::string& prParametro) const;

    void pCarregaCampos();
    // Checks and stores; closes the form. False when a check refused (its message shown).
    bool spOKClick();
    void spLimpaCamposClick();
    void cbTIPCALCFERCOLINFSelectComboLookup();
    void cbTIPCALCFERCOLSUPSelectComboLookup();

    // The value of a parameter as the form holds it, as the file writes it ("2", "True", "Sim",
    // "" for an empty field or no choice), and the text shown (the item chosen).
    std::string ValorTexto(const TParametroImportacao& prParametro) const;
    std::string TextoExibido(const TParametroImportacao& prParametro) const;
    // Puts a value into the parameter's control; false (with the reason) for a value the control
    // cannot take. A combo takes its position or the text of an item.
    bool DefineValor(const std::string& prParametro, const std::string& prValor, std::string& prMotivo);
    // "Parametro;Valor;Descrição" then a line per parameter, ";"-separated, a field with ";" or
    // a double quote quoted.
    void ExportaArquivo(const std::string& prArquivo) const;
    // Reads such a file into the controls; every line that cannot be taken is reported
    // ("Linha 3: ...") and, when any is, no control is changed.
    std::vector<std::string> ImportaArquivo(const std::string& prArquivo);

    bool wFechou = false;

protected:
    void DoKeyDown(uint16_t& prKey, TShiftState prShift) override;
    void DoClose(TCloseAction& prAcao) override;

private:
    void CarregaConsulta(TComboBox* prCombo, const char* prTipos);
    std::unique_ptr<TParGerImpConcMGR> FParGerImpConcDAO;
    std::map<std::string, TControl*> FControles;  // by parameter name, upper case
};
