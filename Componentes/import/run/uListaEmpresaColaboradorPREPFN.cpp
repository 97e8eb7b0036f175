// Order numbers and entry dates of the service-taker allocation rows, per worker.
#include "uListaEmpresaColaboradorPREPFN.h"

#include <algorithm>
#include <cstdio>

#include "QDRPackagesComponents/Usqldbmgr.h"
#include "VCL/SysUtils.h"

namespace {

// Gives each allocation of a worker in a month an order number and an entry date, the same ones
// whenever the same month and code are asked for again. The list keeps one object per company and
// worker, filled from the database on first use. That object looks first in its memory, then in
// the stored rows, and creates a number just when both fail. Dates travel as YYYYMMDD text, so
// comparing texts compares days, and a date of 0 or less becomes an empty text. A date can be
// asked for just after its order number was obtained, because that call records it.
std::string YYYYMMDD(TDateTime prData) {
    if (prData <= 0) return "";
    int a = 0, m = 0, d = 0;
    DecodeDate(prData, a, m, d);
    char w[16];
    std::snprintf(w, sizeof w, "%04d%02d%02d", a, m, d);
    return w;
}

// The day after the working date YYYYMMDD (YYYYMM00 gives day 01), kept on the month's last day.
std::string DiaSeguinte(const std::string& prData) {
    const int wAnoMes = std::stoi(prData.substr(0, 6));
    const int wDia = std::stoi(prData.substr(6, 2)) + 1;
    const int wAno = wAnoMes / 100, wMes = wAnoMes % 100;
    // The cap keeps the date within its month: 20240200 gives 20240201, while 20240229 would give
    // day 30 and so stays 20240229.
    const int wUltimo = (wMes >= 1 && wMes <= 12) ? DaysInMonth(wAno, wMes) : 28;
    char w[8];
    std::snprintf(w, sizeof w, "%02d", std::min(wDia, wUltimo));
    return prData.substr(0, 6) + w;
}

}  // namespace

TDadosEmpresaColPREPFN::TDadosEmpresaColPREPFN(TComponent* prOwner, int prEmpresa, int prColaborador,
                                               std::vector<TLinha> prLinhas)
    : TComponent(prOwner), FEmpresa(prEmpresa), FColaborador(prColaborador), FLinhas(std::move(prLinhas)) {}

int TDadosEmpresaColPREPFN::GetOrdemPREPFN(int prReferencia, int prCC) {
    // Six digits and a month from 1 to 12 are required, since the memory below is searched by the
    // first six characters.
    if (prReferencia < 100001 || prReferencia > 999912 || prReferencia % 100 < 1 || prReferencia % 100 > 12)
        throw Exception("pGetOrdemRegistro: referência inválida " + std::to_string(prReferencia) +
                        "; informe o mês como AAAAMM.");
    const std::string wMarca = std::to_string(prReferencia);
    const std::string wCC = std::to_string(prCC);
    std::string wData = wMarca + "00";
    int wResultado = 0;
    bool wAchou = false;

    // -1 means not yet worked out. The highest stored order of any month is the start, 0 when
    // there are no rows, so new numbers never repeat a stored one.
    if (FUltimaChave == -1) {
        FUltimaChave = 0;
        for (const TLinha& l : FLinhas) FUltimaChave = std::max(FUltimaChave, l.Ordem);
    }

    // Memory: what this cache handed out or met for the month.
    auto it = FListaDataOrdem.find(wMarca);
    // The bare month, such as "202403", sorts before its entries, such as "20240302.15.8". Finding
    // it gives the place where the month's entries begin.
    if (it == FListaDataOrdem.end()) {
        FListaDataOrdem.insert(wMarca);
    } else {
        for (++it; it != FListaDataOrdem.end() && it->compare(0, 6, wMarca) == 0; ++it) {
            // Entries are date, code and order: "20240302.15.8" is 2 March 2024, code 15, order 8.
            const size_t p1 = it->find('.');
            const size_t p2 = it->find('.', p1 + 1);
            if (p1 == std::string::npos || p2 == std::string::npos) continue;
            const std::string wDataEntrada = it->substr(0, p1);
            if (it->substr(p1 + 1, p2 - p1 - 1) == wCC) {
                wData = wDataEntrada;
                wResultado = std::stoi(it->substr(p2 + 1));
                wAchou = true;
                break;
            }
            // The latest date met is kept even without a match, because a new entry takes the day
            // after it.
            if (wDataEntrada > wData) wData = wDataEntrada;
        }
    }

    // Database: the worker's stored rows of the month.
    if (!wAchou) {
        for (const TLinha& l : FLinhas) {
            if (l.RefEntrada != prReferencia) continue;
            if (!l.Data.empty() && l.Data > wData) wData = l.Data;
            if (l.CodTPCC == prCC) {
                // The matching row's own date replaces the latest one found so far, even when it
                // is earlier.
                if (!l.Data.empty()) wData = l.Data;
                wResultado = l.Ordem;
                wAchou = true;
                break;
            }
        }
    }

    if (!wAchou) {
        // If the highest order is 4 and the month's latest date is 20240310, the new entry gets
        // order 5 and date 20240311.
        wResultado = ++FUltimaChave;
        wData = DiaSeguinte(wData);
    }
    // Stored even when it was found in the database, so that the next call for this month and code
    // can be answered from memory.
    FListaDataOrdem.insert(wData + "." + wCC + "." + std::to_string(wResultado));
    FListaOrdemData[wResultado] = wData;
    return wResultado;
}

std::string TDadosEmpresaColPREPFN::getData(int prOrdem) const {
    const auto it = FListaOrdemData.find(prOrdem);
    // An order not yet handed out by this object gives an empty text, even if the database has a
    // row for it.
    return it == FListaOrdemData.end() ? std::string() : it->second;
}

TListaEmpresaColaboradorPREPFN::TListaEmpresaColaboradorPREPFN(TComponent* prOwner) : TComponent(prOwner) {}

TDadosEmpresaColPREPFN* TListaEmpresaColaboradorPREPFN::GetObjColaborador(int prEmpresa, int prColaborador) {
    const std::string wChave = std::to_string(prEmpresa) + "." + std::to_string(prColaborador);
    const auto it = FListaEmpresaColaboradorPREPFN.find(wChave);
    if (it != FListaEmpresaColaboradorPREPFN.end()) return it->second;

    std::vector<TDadosEmpresaColPREPFN::TLinha> wLinhas;
    {
        // The inner block releases the query before the worker's object is created.
        TSQLMGRPool q;
        q->CommandTextParams(
            "Select PREP.BDORDEM, PREP.BDREFENTRADA, PREP.BDCODTPCC, PREP.BDDATAENTRADA from KRHF_EMP_TPREPFN PREP "
            "where PREP.BDCODEMP = ? and PREP.BDCODCOL = ? order by PREP.BDCODEMP, PREP.BDCODCOL, PREP.BDORDEM, "
            "PREP.BDDATAENTRADA",
            {Variant(prEmpresa), Variant(prColaborador)}, eaNone);
        for (q->First(); !q->Eof(); q->Next())
            wLinhas.push_back({q->FN("BDORDEM").AsInteger(), q->FN("BDREFENTRADA").AsInteger(),
                               q->FN("BDCODTPCC").AsInteger(), YYYYMMDD(q->FN("BDDATAENTRADA").AsDateTime())});
    }
    // The rows are a snapshot: later changes in the table are not seen until Limpar is called. The
    // list keeps the object, so callers must not delete it.
    auto* wObj = new TDadosEmpresaColPREPFN(this, prEmpresa, prColaborador, std::move(wLinhas));
    FListaEmpresaColaboradorPREPFN[wChave] = wObj;
    return wObj;
}

int TListaEmpresaColaboradorPREPFN::GetOrdemRegistro(int prEmpresa, int prColaborador, int prReferencia, int prCC) {
    return GetObjColaborador(prEmpresa, prColaborador)->GetOrdemPREPFN(prReferencia, prCC);
}

std::string TListaEmpresaColaboradorPREPFN::GetDataRegistro(int prEmpresa, int prColaborador, int prOrdem) {
    return GetObjColaborador(prEmpresa, prColaborador)->getData(prOrdem);
}

void TListaEmpresaColaboradorPREPFN::Limpar() {
    // Pointers obtained earlier from GetObjColaborador are invalid after this. Numbers handed out
    // but not stored in the table are forgotten too, and may be given again.
    for (auto& [k, v] : FListaEmpresaColaboradorPREPFN) delete v;
    FListaEmpresaColaboradorPREPFN.clear();
}
