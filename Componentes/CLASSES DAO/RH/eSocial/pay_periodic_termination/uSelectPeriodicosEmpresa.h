// The earlier events of a company's periodic event (S-1250, S-1260, S-1270, S-1280, S-1298,
// S-1299, S-1300): one row per company and period, keyed by kind, company and period.
#pragma once

#include <string>

#include "QDRPackagesComponents/Uutilesocial.h"

class TevtPadraoQDR;

// The select of the rows of prGerador's key that were neither superseded nor excluded, that
// are not linked or are linked and sent or integrated, and that no sent or integrated row
// links to; newest first within each status. Loads the employer first (the key needs it).
std::string SelectAnterioresPeriodicoEmpresa(TevtPadraoQDR& prGerador, TTipoArquivoeSocial prTipo);
