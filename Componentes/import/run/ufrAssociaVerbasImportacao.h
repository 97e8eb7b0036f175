// The pay-item mapping form of the import (headless): the previous system's pay items of a
// layout (KRH_TASSVERB) paired with the product's pay items, the earnings/deduction kind of
// each origin item when the source has it, the elapsed time of the run, and the export and
// import of the layout's pairs in the mapping files' "^" format.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "QDRPackagesComponents/uFrSimples_QDR.h"
#include "VCL/StdCtrls.h"
#include "ufrMapeamentoCodigos.h"

class TDAOFactory;

class TfrAssociaVerbasImportacao : public TfrSimples_QDR {
public:
    explicit TfrAssociaVerbasImportacao(TComponent* prOwner);

    // The creator's query over the layout's pairs (not owned).
    void SetDataSource(TDAOFactory* prQuery);
    TDBGrid_QDR* DBGrid;
    TLabel* lbDataHoraInicio;
    bool FPreencherInfoProvDesc = false;  // fill the earnings/deduction kind of each origin item
    bool FExistTabelTverbaAux = false;    // the source table TVERBAUX has the column BDCODIGO
    bool FCloseForm = false;              // true once the form has closed
    TDateTime FInicio = 0;                // when the run started

    // The current row's origin code, after its last "_", gets the BDTIPOCODIGO of the first
    // TVERBAUX row of that code, once per code (when both flags allow it).
    void BuscaInfoProvDesc();
    // The kinds read so far, by origin code (an integer text).
    const std::map<std::string, std::string>& InfoProvDesc() const { return FInfoProvDesc; }
    // "Iniciou em " + start + ". Tempo decorrido: " + d:hh:nn:ss into lbDataHoraInicio.
    void pAtualizaTempo();

    // The lines of layout prLayout's pairs: layout, origin code, description, product pay item.
    static std::vector<std::string> LinhasExportacao(const std::string& prLayout);
    // Stores the pairs of the file's lines of layout prLayout (update or insert on layout, code
    // and description). A line of another layout, with fewer than four fields, a product item that
    // is not a number or not registered is refused with its line number; nothing of it is stored.
    using TResultadoImportacao = TResultadoArquivoMapa;
    static TResultadoImportacao ImportaArquivo(const std::string& prArquivo, const std::string& prLayout);

protected:
    void DoClose(TCloseAction& prAcao) override;

private:
    TDAOFactory* FQuery = nullptr;
    std::map<std::string, std::string> FInfoProvDesc;
};
