// Hand-made in-memory data sets for the data set's tests: fields and rows in one call,
// and the visible values of a field read back in cursor order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "QDRPackagesComponents/uClientDataSetQDR.h"

inline std::unique_ptr<TClientDataSetQDR> NovoDataSet(const std::vector<TFieldDef>& prCampos,
                                                      std::vector<std::vector<Variant>> prLinhas = {}) {
    auto wDataSet = std::make_unique<TClientDataSetQDR>(nullptr);
    wDataSet->DefinirCampos(prCampos);
    wDataSet->CarregarLinhas(std::move(prLinhas));
    return wDataSet;
}

inline Variant Data(int prAno, int prMes, int prDia) {
    return Variant::FromDate(EncodeDate(prAno, prMes, prDia));
}

// Walks the visible rows from the first; the cursor ends at Eof.
inline std::vector<std::string> Coluna(TClientDataSetQDR& prDataSet, const std::string& prCampo) {
    std::vector<std::string> wValores;
    for (prDataSet.First(); !prDataSet.Eof(); prDataSet.Next())
        wValores.push_back(prDataSet.FieldByName(prCampo).AsString());
    return wValores;
}

inline std::vector<int> Inteiros(TClientDataSetQDR& prDataSet, const std::string& prCampo) {
    std::vector<int> wValores;
    for (prDataSet.First(); !prDataSet.Eof(); prDataSet.Next())
        wValores.push_back(prDataSet.FieldByName(prCampo).AsInteger());
    return wValores;
}
