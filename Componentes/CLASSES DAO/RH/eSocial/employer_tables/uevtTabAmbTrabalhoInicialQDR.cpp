// The initial-load holder of the work environments (S-1060) and its two data sets.
#include "uevtTabAmbTrabalhoInicialQDR.h"

namespace {

using TTipo = TFieldType;

// Fields come first because the index key names them, and the index must exist before it is made
// the active one. Both data sets can use the same index name, since each holds its own.
std::unique_ptr<TClientDataSetQDR> DataSet(const std::vector<TFieldDef>& prCampos, const std::string& prChave) {
    auto w = std::make_unique<TClientDataSetQDR>(nullptr);
    w->DefinirCampos(prCampos);
    // With the change log off, edits go straight into the rows and no earlier versions pile up
    // during a large load.
    w->SetLogChanges(false);
    w->AddIndex(TevtTabAmbTrabalhoInicialQDR::cIndiceChave, prChave, false, true);  // primary, unique
    w->SetIndexName(TevtTabAmbTrabalhoInicialQDR::cIndiceChave);
    return w;
}

}  // namespace

TevtTabAmbTrabalhoInicialQDR::TevtTabAmbTrabalhoInicialQDR(TComponent* AOwner) : TComponent(AOwner) {
    SetClassName("TevtTabAmbTrabalhoInicialQDR");
    // The unique key lets company 1 and company 2 each hold an environment 5, but refuses a second
    // 5 for company 1.
    FCDTabAmbTrabalho = DataSet(
        {
            {"bdCODEMP", TTipo::ftInteger, 0},
            {"bdTIPOREGISTRO", TTipo::ftInteger, 0},
            {"bdCNPJEMP", TTipo::ftString, 18},
            {"bdNATJUR", TTipo::ftInteger, 0},
            {"bdDATAINIATV", TTipo::ftDateTime, 0},
            {"bdOPCAOESOCIAL", TTipo::ftInteger, 0},
            {"bdVERSAOSISTEMA", TTipo::ftString, 20},
            {"bdDATAINIESOCIAL", TTipo::ftDateTime, 0},
            {"bdCODAMB", TTipo::ftInteger, 0},
            {"bdDESCAMB", TTipo::ftString, 200},
            {"bdLOCALAMB", TTipo::ftInteger, 0},
            {"bdINSCRICAOAMB", TTipo::ftString, 18},
        },
        "bdCODEMP;bdCODAMB");
    // The third key field lets one environment carry several risk factors. Nothing here ties a row
    // to its environment's row in the other set.
    FCDTabAmbFatorRisco = DataSet(
        {
            {"bdCODEMP", TTipo::ftInteger, 0},
            {"bdCODAMB", TTipo::ftInteger, 0},
            {"bdCODFRAMB", TTipo::ftInteger, 0},
            {"bdFR", TTipo::ftInteger, 0},
            {"bdUTILIZAEPC", TTipo::ftInteger, 0},
        },
        "bdCODEMP;bdCODAMB;bdCODFRAMB");
}

TevtTabAmbTrabalhoInicialQDR::~TevtTabAmbTrabalhoInicialQDR() = default;

std::unique_ptr<TStringList> TevtTabAmbTrabalhoInicialQDR::GerarXML() {
    return std::make_unique<TStringList>();
}
