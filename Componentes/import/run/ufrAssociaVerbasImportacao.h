// The pay-item mapping form of the import (headless): the previous system's pay items of a
// layout (KRH_TASSVERB) paired with the product's pay items, the earnings/deduction kind of
// each origin item when the source has it, the elapsed time of the run, the copy of the older
// product's pay-item and pay tables that links their pay items automatically, and the export
// and import of the layout's pairs in the mapping files' "^" format.
#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "QDRPackagesComponents/uFrSimples_QDR.h"
#include "VCL/StdCtrls.h"
#include "ufrMapeamentoCodigos.h"

class TDAOFactory;
class TfrStatusProcesso;

class TfrAssociaVerbasImportacao : public TfrSimples_QDR {
public:
    explicit TfrAssociaVerbasImportacao(TComponent* prOwner);

    // The creator's query over the layout's pairs (not owned).
    void SetDataSource(TDAOFactory* prQuery);
    // The same query as the import form's tool bar hands it over.
    void SetListaObj(const std::vector<TObject*>& prLista) override;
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

    // Copies the older product's pay-item tables of "QDR/KMAR/Base" (TVERBAS, and TVERBAUX when
    // there is one), then the pay tables (TabelasDeVerbas) of each company folder of
    // "QDR/KMAR/Empresas" (the related companies; every folder while none is related), all under
    // the import form's source root, through the import form's pPumpDB in its pay-item mapping
    // mode: each pay-item code met is offered once to the automatic linking, and a code it does
    // not link is kept in the layout's pairs with pay item 0. Every file is checked before the
    // first is copied: a missing TVERBAS, a file outside the root or a damaged table raises
    // Exception naming the file, with nothing copied. The mode is switched off again whatever
    // happens, and the query is opened again when it has no pending change. The owner must be
    // the import form, not running. Answers how many files were copied.
    int ConverteTabelasOrigem();
    // The copy's progress, from the import form's pPumpDB: a file opened (prLidos 0) and its
    // records; a file done, copied or not.
    void ProgressoConversao(const std::string& prTabela, int prLidos, int prTotal);
    void ArquivoConvertido();
    TfrStatusProcesso* FProc = nullptr;  // the copy's progress window (owned by the form)
    int FCount = 0;                      // the company being copied, counted from 1
    std::vector<int> FList;              // the companies whose pay tables are copied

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
    std::chrono::steady_clock::time_point FUltimoDesenho;
};
