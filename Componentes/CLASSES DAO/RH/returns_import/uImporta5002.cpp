// The importer's state, its find-or-create and filing of write objects, the mapping of each
// return (consolidated totals -> records, complementary data, RRA) and the unit of work that
// makes each return all or nothing.
#include "uImporta5002.h"

#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uReferencia_QDR.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "uFormatos5002.h"
#include "uLeitor5002.h"

using namespace formatos5002;

namespace {

// Rows of the mapping of a consolidated total (CRMen) into the records it gives.
void CopiarMensais(const TConsolidApurMen5002& c, TObjDados5002& o) {
    // The values are assigned, not added, so a record already filed under the same key takes the
    // figures of the total being mapped. The 13th-salary fields and FVlrAbonoPec are left out,
    // because MapearDocumento puts them in records of their own.
    o.FvlrRendTrib = c.FVlrRendTrib;
    o.FvlrPrevOficial = c.FVlrPrevOficial;
    o.FvlrCRMen = c.FVlrCRMen;
    o.FvlrAjudaCusto = c.FVlrAjudaCusto;
    o.FvlrDiarias = c.FVlrDiarias;
    o.FvlrIndResContrato = c.FVlrIndResContrato;
    o.FvlrIsenOutros = c.FVlrIsenOutros;
    o.FdescRendimento = c.FDescRendimento;
    o.FvlrAuxMoradia = c.FVlrAuxMoradia;
    o.FVlrBolsaMedico = c.FVlrBolsaMedico;
    o.FVlrJurosMora = c.FVlrJurosMora;
}

// The rule tables of the dependants' deductions, alimony and pension by revenue code, income
// type and calculation kind: the first row that holds admits the entry.
bool DependanteAdmitido(const std::string& prTpCR, int prTpRend, int T) {
    // "056107" stands in two rows: with income type 11 or 13 it is admitted for kind 9000 but not
    // 9100, and with type 12 for 9100 alone. A revenue code found in no row is refused.
    if (InString(prTpCR, {"056107", "056111"}) && InInteger(prTpRend, {11, 13}))
        return !InInteger(T, {9100, 9010, 9500});
    if (InString(prTpCR, {"056107", "056112", "056113"}) && prTpRend == 12) return T == 9100;
    if (prTpCR == "058806" && prTpRend == 11) return T != 9100;
    if (prTpCR == "356201" && prTpRend == 11) return T != 9100;
    return false;
}

// Differs from the dependants' table in that "356201" is matched with income type 14 and "188901"
// has a row. For example, "188901" with type 18 is admitted at 9010 and refused at 9000.
bool PensaoAlimenticiaAdmitida(const std::string& prTpCR, int prTpRend, int T) {
    if (InString(prTpCR, {"056107", "056111"}) && InInteger(prTpRend, {11, 13}) && !InInteger(T, {9100, 9010, 9500}))
        return true;
    if (InString(prTpCR, {"056107", "056112", "056113"}) && prTpRend == 12 && T == 9100) return true;
    if (prTpCR == "356201" && prTpRend == 14 && !InInteger(T, {9100, 9000})) return true;
    if (prTpCR == "188901" && prTpRend == 18 && T == 9010) return true;
    if (prTpCR == "058806" && prTpRend == 11 && T != 9100) return true;
    return false;
}

// Takes no income type, so the calculation kind alone separates the rows. The first row refuses
// "056107" at 9100 but the second admits it, which leaves only 9010 and 9500 refused for that
// code.
bool PrevidenciaAdmitida(const std::string& prTpCR, int T) {
    if (InString(prTpCR, {"056107", "056111"}) && !InInteger(T, {9100, 9010, 9500})) return true;
    if (InString(prTpCR, {"056107", "056112", "056113"}) && T == 9100) return true;
    if (InString(prTpCR, {"058806", "356201"}) && T != 9100) return true;
    return false;
}

// "YYYY-MM" as YYYYMM; raises EConvertError for another form.
int ReferenciaDoPeriodo(const std::string& prPerApur) {
    // Indexes the text without a bounds check, so it may be called only once the length is known
    // to be 7.
    const auto digitos = [&](size_t i, size_t n) {
        for (size_t k = i; k < i + n; ++k)
            if (prPerApur[k] < '0' || prPerApur[k] > '9') return false;
        return true;
    };
    // The order of the tests matters: the size comes first and stops the chain before a short text
    // is indexed. Passing them all also means std::stoi below gets digits only and cannot raise an
    // error of another type.
    if (prPerApur.size() != 7 || prPerApur[4] != '-' || !digitos(0, 4) || !digitos(5, 2))
        throw EConvertError("Período de apuração inválido no retorno: '" + prPerApur + "' (esperado AAAA-MM)");
    // For "2024-03" this gives 2024 * 100 + 3 = 202403.
    const int r = std::stoi(prPerApur.substr(0, 4)) * 100 + std::stoi(prPerApur.substr(5, 2));
    // The digit test alone would let "2024-13" through as 202413, so the number is checked as a
    // reference too.
    if (!TReferencia_QDR::IsReferenciaValida(r))
        throw EConvertError("Período de apuração inválido no retorno: '" + prPerApur + "'");
    return r;
}

// A failure of the database while the return was written, as the user reads it.
std::string MensagemFalhaBanco(const std::string& prOriginal) {
    // The text tells the user that nothing was written, so it fits only paths on which the unit of
    // work is not confirmed.
    return "o banco de dados não aceitou a gravação do retorno, e nada dele foi gravado. Corrija o que o detalhe "
           "aponta (ou repita a importação, se foi uma falha passageira). Detalhe: " +
           prOriginal;
}

// The error quotes the whole key rather than the part that failed, so the user can find the
// document it belongs to.
int ParteInteira(const std::string& prTexto, const std::string& prChave) {
    int w = 0;
    if (!InteiroSemSinal(prTexto, w)) throw EConvertError("Chave de documento inválida: '" + prChave + "'");
    return w;
}

}  // namespace

// The map decides whether the statement is new, and the vector keeps the running order. Adding A,
// B, A leaves A, B. The map takes its own copy of the text, so moving the text into the vector
// afterwards is sound.
void TListaComandos5002::Adicionar(const TSQL5002& prSQL) {
    std::string w = Literal(prSQL);
    if (FPorLiteral.emplace(w, prSQL).second) FLiterais.push_back(std::move(w));
}

// A repeated text enters the vector again while the map keeps its first entry, so Count() can
// exceed the number of map entries. Both occurrences then resolve to the same parameterised
// statement.
void TListaComandos5002::AdicionarSempre(const TSQL5002& prSQL) {
    std::string w = Literal(prSQL);
    FPorLiteral.emplace(w, prSQL);
    FLiterais.push_back(std::move(w));
}

// The pointer leads into the map and is good while this list lives. Later additions do not move
// the entries of an unordered_map.
const TSQL5002* TListaComandos5002::Comando(const std::string& prLiteral) const {
    const auto i = FPorLiteral.find(prLiteral);
    return i == FPorLiteral.end() ? nullptr : &i->second;
}

// Each manager holds one result at a time. Keeping them apart lets the payment setting in
// FDAOPagEmp stay open while FDaoGravacao runs the statements of a save.
TImporta5002::TImporta5002(TComponent* prOwner)
    : TComponent(prOwner),
      FDaoVincCol(TSQLMGR::CreateMgr(this)),
      FDaoVincDep(TSQLMGR::CreateMgr(this)),
      FDaoConfigDownload(TSQLMGR::CreateMgr(this)),
      FDAOPagEmp(TSQLMGR::CreateMgr(this)),
      FDaoGravacao(TSQLMGR::CreateMgr(this)) {}

TImporta5002::~TImporta5002() = default;

// The order of the tests decides: with no third party the answer is false even for "058806".
// Worker 10 with third party 7 is true for "058806" and false for "056107", while 7 with 7 is true
// for any code, the empty one included.
bool TImporta5002::EhAutonomo(int prCodCol, int prCodTer, const std::string& prCRMen) {
    if (prCodTer <= 0) return false;
    if (prCodCol <= 0) return true;
    return prCodCol == prCodTer || prCRMen == "058806";
}

int TImporta5002::BuscaPagamentoEmpresa(int prCodEmp, int prRef) {
    // The same company and month reuse the open result.
    if (!FDAOPagEmp->Active() || FPagEmpLido != std::make_pair(prCodEmp, prRef)) {
        const TSQL5002 wSQL =
            "select first 1 BDCODEMP, BDPAGEMP from KRHF_BASE_TEMPCALC where BDCODEMP = " + PInt(prCodEmp) +
            OrdemVigenteEm(prRef);
        // The pair is noted only after the query has run. If the query raises, the new company and
        // month are not recorded as read.
        FDAOPagEmp->CommandTextParams(wSQL.Texto, wSQL.Valores, eaNone);
        FPagEmpLido = {prCodEmp, prRef};
    }
    return FDAOPagEmp->FN("BDPAGEMP").AsInteger();
}

// With BDPAGEMP 0, the income-tax month 202401 belongs to payroll month 202312; with another value
// it stays 202401. A company with no setting also counts as 0.
int TImporta5002::ReferenciaFolha(int prCodEmp, int prRefIR) {
    return BuscaPagamentoEmpresa(prCodEmp, prRefIR) == 0 ? TReferencia_QDR::IncRef(prRefIR, -1) : prRefIR;
}

TObjDados5002* TImporta5002::GetObjDados5002(int prCodEmp, int prCodCol, int prCodTer, int prCodEvt,
                                             const std::string& prCodReceita, const std::string& prPerApur,
                                             int prTipoCalculo, std::unique_ptr<TObjDados5002>& prNovo) {
    // A record found in the list is returned as a borrowed pointer and prNovo stays empty. A new
    // one is owned by prNovo and is not in the list yet, so the caller must file it or it is
    // destroyed along with prNovo.
    const std::string wChave = TObjDados5002::Chave(prCodEmp, prCodCol, prCodTer, prCodEvt, prCodReceita,
                                                    CompetenciaDoPeriodo(prPerApur), prTipoCalculo);
    if (TObjDados5002* w = FListaObjUpdate.Find(wChave)) return w;
    prNovo =
        std::make_unique<TObjDados5002>(prCodEmp, prCodCol, prCodTer, prCodEvt, prCodReceita, prPerApur, prTipoCalculo);
    return prNovo.get();
}

// Runs once for each record that asks for complementary data, so one event may be walked several
// times. Objects are looked up by key before being created, so later passes meet those already
// filed.
void TImporta5002::GetInfoIRComplem(TObjDados5002& prObj, const TEvt5002& prEvt, bool prSomentePlanSauReembMed) {
    const int T = prObj.FTipoCalculo;
    const int E = prObj.FCodEmp, C = prObj.FCodCol, R = prObj.FCodTer, V = prObj.FCodEvt;
    for (const auto& [wChaveComplem, wComplem] : prEvt.FListaInfoIRComplem) {
        // Dependants are listed under the event id, an underscore and the CPF. The result is null
        // when the event does not describe that person, and the callers still file the amounts
        // then.
        const auto dependente = [&](const std::string& prCpf) {
            return wComplem->FListaIdeDep.Find(prEvt.FId + "_" + prCpf);
        };
        if (!prSomentePlanSauReembMed) {
            for (const auto& [wChaveCR, cr] : wComplem->FListaInfoIRCR) {
                for (const auto& [k, d] : cr->FListaDedDepen) {
                    // The test comes before the lookup, so a refused entry leaves no empty object
                    // in the list.
                    if (!DependanteAdmitido(cr->FTpCR, d->FTpRend, T)) continue;
                    // The last key part is 1 for a dependant's deduction and 2 for alimony. The
                    // same CPF under both therefore gives two objects, though they share one list.
                    const std::string wChave = TObjDepPensao5002::Chave(E, C, R, V, T, cr->FTpCR, d->FCpfDep, 1);
                    TObjDepPensao5002* o = FListaDepPensao.Find(wChave);
                    if (!o)
                        o = FListaDepPensao.Add(
                            wChave, std::make_unique<TObjDepPensao5002>(E, C, R, V, T, cr->FTpCR, d->FCpfDep, 1));
                    if (const TIdeDep5002* i = dependente(d->FCpfDep)) {
                        o->CopiarDadosIdeDep(*i);
                        o->FPerApur = prEvt.FPerApur;
                    }
                    // The income type is not part of the key. For "056107" at 9000, entries of
                    // types 11 and 13 for one CPF reach the same object, and the type passed here
                    // tells the amounts apart.
                    o->AddValoreDepPensao(d->FTpRend, d->FVlrDedDep);
                }
                // Placed after the dependants' loop on purpose of order: the self-employed keep
                // those deductions, but get neither alimony nor complementary pension.
                if (EhAutonomo(C, R, cr->FTpCR)) continue;
                for (const auto& [k, p] : cr->FListaPenAlim) {
                    if (!PensaoAlimenticiaAdmitida(cr->FTpCR, p->FTpRend, T)) continue;
                    const std::string wChave = TObjDepPensao5002::Chave(E, C, R, V, T, cr->FTpCR, p->FCpfDep, 2);
                    TObjDepPensao5002* o = FListaDepPensao.Find(wChave);
                    if (!o)
                        o = FListaDepPensao.Add(
                            wChave, std::make_unique<TObjDepPensao5002>(E, C, R, V, T, cr->FTpCR, p->FCpfDep, 2));
                    o->FPerApur = prEvt.FPerApur;
                    if (const TIdeDep5002* i = dependente(p->FCpfDep)) o->CopiarDadosIdeDep(*i);
                    o->AddValoreDepPensao(p->FTpRend, p->FVlrDedPenAlim);
                }
                // The pension key carries no revenue code, unlike the two keys above. Without this
                // test, entries of another code would reach the same object during this record's
                // pass.
                if (prObj.FCRMen != cr->FTpCR) continue;
                for (const auto& [k, p] : cr->FListaPrevidCompl) {
                    if (!PrevidenciaAdmitida(cr->FTpCR, T)) continue;
                    const std::string wChave = TObjPrevCompl5002::Chave(E, C, V, T, p->FTpPrev, p->FCnpjEntidPC);
                    TObjPrevCompl5002* o = FListaPrevidCompl.Find(wChave);
                    if (!o)
                        o = FListaPrevidCompl.Add(wChave, std::make_unique<TObjPrevCompl5002>(
                                                              E, C, V, T, p->FTpPrev, cr->FTpCR, p->FCnpjEntidPC));
                    // The amounts are replaced, not summed, so an entry met again under the same
                    // key leaves its last values.
                    o->FVlrDedPC = p->FVlrDedPC;
                    o->FVlrDedPC13 = p->FVlrDedPC13;
                    o->FPerApur = prEvt.FPerApur;
                }
            }
        }
        // Health plans and reimbursements belong to the event, not to one record, and their keys
        // hold no calculation kind, so one pass files them. The empty revenue code leaves only the
        // worker and third-party codes to decide, which gives one answer for the whole event.
        if (FJaBuscouPlanoSaudeReembolso || EhAutonomo(C, R, "")) continue;
        for (const auto& [k, p] : wComplem->FListaPlanSaude) {
            const std::string wChave = TObjPlanSaude5002::Chave(E, C, V, p->FCnpjOper, p->FRegANS);
            TObjPlanSaude5002* o = FListaPlanSau.Find(wChave);
            if (!o)
                o = FListaPlanSau.Add(wChave, std::make_unique<TObjPlanSaude5002>(E, C, V, p->FCnpjOper, p->FRegANS));
            // As only the first pass gets here, this is the kind of the first record that asked
            // for complementary data.
            o->FTipoCalculo = T;
            o->FVlrSaudeTit = p->FVlrSaudeTit;
            o->FPerApur = prEvt.FPerApur;
            o->FCPFTit = prEvt.FCpfBenef;
            for (const auto& [kd, d] : p->FListaInfoDepSau) {
                // When the event does not describe the dependant, the amount is still added, with
                // default identification data.
                TIdeDep5002 wIde;
                if (const TIdeDep5002* i = dependente(d->FCpfDep)) wIde = *i;
                o->AddValorDep(d->FCpfDep, d->FVlrSaudeDep, wIde);
            }
        }
        for (const auto& [k, r] : wComplem->FListaInfoReembMed) {
            // Shared by the holder's and the dependants' reimbursements. The registration number
            // is part of the key, so one person with two providers under one operator gets two
            // objects.
            const auto arquivar = [&](int prTpReg, const std::string& prCpf, const TDetReembTit5002& d,
                                      const TIdeDep5002* prIde) {
                const std::string wChave =
                    TObjReembolso5002::Chave(E, C, V, prTpReg, r->FCnpjOper, r->FRegANS, prCpf, d.FNrInsc);
                TObjReembolso5002* o = FListaReembolso.Find(wChave);
                if (!o)
                    o = FListaReembolso.Add(
                        wChave, std::make_unique<TObjReembolso5002>(E, C, V, T, prTpReg, r->FCnpjOper, r->FRegANS,
                                                                    prCpf, d.FNrInsc));
                o->FIndOrgReemb = r->FIndOrgReemb;
                o->FTpInsc = d.FTpInsc;
                o->FVlrReemb = d.FVlrReemb;
                o->FVlrReembAnt = d.FVlrReembAnt;
                o->FPerApur = prEvt.FPerApur;
                if (prIde) o->CopiarDadosIdeDep(*prIde);
            };
            // The holder is filed as type 1 with an empty CPF and no identification data;
            // dependants below use type 2 and their own CPF.
            for (const auto& [kt, d] : r->FListaDetReembTit) arquivar(1, "", *d, nullptr);
            for (const auto& [kd, dep] : r->FListaInfoReembDep) {
                TIdeDep5002 wIde;
                if (const TIdeDep5002* i = dependente(dep->FCpfBenef)) wIde = *i;
                for (const auto& [kx, d] : dep->FListaDetReembDep) arquivar(2, dep->FCpfBenef, *d, &wIde);
            }
        }
    }
    // Set after the loop, not inside it, so that the first pass covers every complementary block
    // of the event.
    FJaBuscouPlanoSaudeReembolso = true;
}

void TImporta5002::MapearDocumento(int prCodEmp, int prCodCol, int prCodTer, int prCodEvt, const TEvt5002& prEvt) {
    // Comes first because it raises on a bad period, before the link keys or the lists are
    // touched.
    FRefPerApur = ReferenciaDoPeriodo(prEvt.FPerApur);
    // The result is not used here. The call leaves the setting of this company and month open, and
    // later calls with the same pair reuse it.
    BuscaPagamentoEmpresa(prCodEmp, FRefPerApur);
    // Workers 5, 5, 8 clear the keys at the third return, and 5, 8, 5 clear them again at the
    // last. A return with worker 0 counts as a change as well. Importa5002 puts the earlier keys
    // back if the return fails.
    if (prCodCol != FCodCol) {
        // Links are closed only between consecutive returns of the same worker.
        FListaVincColPlanoSaude.clear();
        FListaVincDepPlanoSaude.clear();
        FCodCol = prCodCol;
    }
    // Without this reset, the health plans and reimbursements of the next event would be skipped.
    FJaBuscouPlanoSaudeReembolso = false;
    // Files a record (new or found) after its values are set.
    const auto registro = [&](const std::string& prCRMen, int prTipo, int prRelatorio, auto prPreencher,
                              bool prComplementar) {
        std::unique_ptr<TObjDados5002> wNovo;
        TObjDados5002* o =
            GetObjDados5002(prCodEmp, prCodCol, prCodTer, prCodEvt, prCRMen, prEvt.FPerApur, prTipo, wNovo);
        prPreencher(*o);
        o->FTipoCalculoRelatorio = prRelatorio;
        // Filing waits until the values are set, so a raise before this point leaves no
        // half-filled record in the list. Moving the unique_ptr does not move the object, so o can
        // still be used afterwards.
        if (wNovo) {
            const std::string wChave = o->Chave();
            FListaObjUpdate.Add(wChave, std::move(wNovo));
        }
        if (prComplementar) GetInfoIRComplem(*o, prEvt, false);
    };
    // The tests are independent, so one total can give several records. "056107" with a non-zero
    // FVlrAbonoPec gives 9000, 9030 and 9100, while "056112" gives 9100 alone. A code that no test
    // names gives none.
    for (const auto& [k, c] : prEvt.FListaConsolidApurMen) {
        const std::string& cr = c->FCRMen;
        if (InString(cr, {"056107", "056111"}))
            registro(
                cr, 9000, 1, [&](TObjDados5002& o) { CopiarMensais(*c, o); }, true);
        // Holds that single amount and asks for no complementary data, since the 9000 record of
        // the same total has already asked for it.
        if (InString(cr, {"056107", "056111"}) && !c->FVlrAbonoPec.IsZero())
            registro(
                cr, 9030, 1, [&](TObjDados5002& o) { o.FvlrAbonoPec = c->FVlrAbonoPec; }, false);
        // The 13th-salary amounts go into the same fields the monthly record uses, and the kind
        // 9100 in the key keeps the two apart. The record is made even when those amounts are
        // zero.
        if (InString(cr, {"056107", "056112", "056113"}))
            registro(
                cr, 9100, 2,
                [&](TObjDados5002& o) {
                    o.FvlrRendTrib = c->FVlrRendTrib13;
                    o.FvlrPrevOficial = c->FVlrPrevOficial13;
                    o.FvlrCRMen = c->FVlrCR13Men;
                    o.FVlrBolsaMedico = c->FVlrBolsaMedico13;
                },
                true);
        if (cr == "356201")
            registro(
                cr, 9500, 3,
                [&](TObjDados5002& o) {
                    o.FvlrRendTrib = c->FVlrRendTrib;
                    o.FvlrPrevOficial = c->FVlrPrevOficial;
                    o.FvlrCRMen = c->FVlrCRMen;
                },
                true);
        if (cr == "188901")
            registro(
                cr, 9010, 4,
                [&](TObjDados5002& o) {
                    CopiarMensais(*c, o);
                    o.FRRA = true;
                },
                true);
        // Shares kind 9000 and report kind 1 with "056107"; the revenue code in the key keeps the
        // two records separate.
        if (cr == "058806")
            registro(
                cr, 9000, 1,
                [&](TObjDados5002& o) {
                    o.FvlrRendTrib = c->FVlrRendTrib;
                    o.FvlrPrevOficial = c->FVlrPrevOficial;
                    o.FvlrCRMen = c->FVlrCRMen;
                    o.FvlrAjudaCusto = c->FVlrAjudaCusto;
                },
                true);
    }
    // Without totals there would be no record to hang the complementary data on, so an empty
    // "056107" one is filed. Worker 10 with third party 0 gets it; worker 10 with third party 7
    // gets it only if the return has an RRA.
    bool wTemRRA = false;
    for (const auto& [k, d] : prEvt.FListaDmDev) wTemRRA = wTemRRA || d->FInfoRRA.FTpProcRRA != 0;
    if (prEvt.FListaConsolidApurMen.IsEmpty() && ((prCodCol > 0 && prCodTer == 0) || (wTemRRA && prCodTer > 0)))
        registro(
            "056107", 9000, 1, [](TObjDados5002&) {}, true);
    // Runs whether or not the event has totals. Each statement with a non-zero FTpProcRRA gets an
    // object of its own, keyed by FIdeDmDev and the fixed kind 9010.
    for (const auto& [k, d] : prEvt.FListaDmDev) {
        const TInfoRRA5002& a = d->FInfoRRA;
        if (a.FTpProcRRA == 0) continue;
        const std::string wChave = TObjRRA5002::Chave(prCodEmp, prCodCol, prCodEvt, 9010, d->FIdeDmDev);
        TObjRRA5002* o = FListaRRA.Find(wChave);
        if (!o)
            o = FListaRRA.Add(wChave, std::make_unique<TObjRRA5002>(prCodEmp, prCodCol, prCodEvt, 9010, d->FIdeDmDev));
        o->FTpProcRRA = a.FTpProcRRA;
        o->FNrProcRRA = a.FNrProcRRA;
        o->FDescRRA = a.FDescRRA;
        o->FQtdMesesRRA = a.FQtdMesesRRA;
        o->FVlrDespCustas = a.FVlrDespCustas;
        o->FVlrDespAdvogados = a.FVlrDespAdvogados;
        // Emptied first so that an object found again does not gather the same entries twice. The
        // entries are copied by value and do not depend on the parsed tree.
        o->FListaIdeAdv.clear();
        for (const auto& [ka, adv] : a.FListaIdeAdv) o->FListaIdeAdv.push_back(*adv);
        o->FPerApur = prEvt.FPerApur;
        o->FCPF = prEvt.FCpfBenef;
    }
}

// Covers only what one return files. The link keys are left alone because they must last across
// the returns of one worker.
void TImporta5002::LimparListas() {
    FListaObjUpdate.Clear();
    FListaDepPensao.Clear();
    FListaPlanSau.Clear();
    FListaPrevidCompl.Clear();
    FListaReembolso.Clear();
    FListaRRA.Clear();
}

std::vector<TResultadoImporta5002> TImporta5002::Importa5002(
    const std::string& prTabela, const std::vector<std::pair<std::string, const TXMLX_Doc*>>& prEventos, int prVersao) {
    std::vector<TResultadoImporta5002> wResultados;
    for (const auto& [wChave, wDoc] : prEventos) {
        // A document that is null or not active is passed on as an empty node, which the other
        // overload turns into an error result. The results thus match the input one for one and in
        // order.
        const bool wCarregado = wDoc && wDoc->Active();
        wResultados.push_back(
            Importa5002(prTabela, wChave, wCarregado ? wDoc->DocumentElement() : TXMLX_Node(), prVersao));
    }
    return wResultados;
}

TResultadoImporta5002 TImporta5002::Importa5002(const std::string& prTabela, const std::string& prChave,
                                                const TXMLX_Node& prRetorno, int prVersao) {
    TResultadoImporta5002 r;
    r.Chave = prChave;
    // The link keys of the worker go back to what they were when the return is not written.
    const std::vector<std::string> wVincCol = FListaVincColPlanoSaude, wVincDep = FListaVincDepPlanoSaude;
    const int wCodColAnterior = FCodCol;
    try {
        const std::vector<std::string> wPartes = Partes(prChave, '.');
        if (wPartes.size() != 4) throw EConvertError("Chave de documento inválida: '" + prChave + "'");
        const int E = ParteInteira(wPartes[0], prChave), C = ParteInteira(wPartes[1], prChave),
                  T = ParteInteira(wPartes[2], prChave), V = ParteInteira(wPartes[3], prChave);
        if (!prRetorno) throw Exception("O documento do retorno não foi carregado");
        // Opened only once the key and the document are known to be usable. As it lives inside the
        // try block, an exception ends it before the handler runs, and so before the queries are
        // closed below.
        TUnidadeTrabalho wUnidade;
        const TListaEvt5002 wArvores = fCarregaObj5002(prRetorno);
        // A return may hold several trees. All are mapped before the single save, so an error in
        // the last one keeps the earlier ones from being written.
        for (const auto& [k, evt] : wArvores) MapearDocumento(E, C, T, V, *evt);
        // A failed save can show itself as a returned text or as an exception. Both must lead past
        // Confirmar, which runs only when the text is empty.
        r.Erro = pSalvarDados(prTabela, prVersao, r.Registros);
        if (r.Erro.empty())
            wUnidade.Confirmar();
        else
            r.Erro = MensagemFalhaBanco(r.Erro);
    } catch (const EDatabaseError& e) {
        // The first handler that matches is taken, so the specific error types come before
        // std::exception, which would give the general text.
        r.Erro = MensagemFalhaBanco(e.what());
    } catch (const EConvertError& e) {
        r.Erro =
            "o retorno traz um valor que não pode ser lido, e nada dele foi gravado. Confira o arquivo (ou baixe "
            "o retorno do eSocial de novo) e repita a importação. Detalhe: " +
            std::string(e.what());
    } catch (const std::exception& e) {
        const std::string w = e.what();
        r.Erro = (w.empty() ? std::string("Erro ao importar o retorno") : w) + " (nada do retorno foi gravado)";
    }
    // Needed after success as well as failure; otherwise the next return would write these objects
    // again.
    LimparListas();
    // The save receives Registros by reference and may have counted before it failed, hence the
    // reset to 0. Closing FDAOPagEmp makes BuscaPagamentoEmpresa query again even for the same
    // company and month.
    if (!r.Erro.empty()) {
        r.Registros = 0;
        FListaVincColPlanoSaude = wVincCol;
        FListaVincDepPlanoSaude = wVincDep;
        FCodCol = wCodColAnterior;
        // Queries kept open may hold rows the rolled-back unit wrote.
        FDAOPagEmp->Close();
        FDaoConfigDownload->Close();
    }
    return r;
}

// Stops at the first failure and returns its text, leaving the later statements unrun. The
// rollback is left to Importa5002, which does not confirm the unit when the text is not empty.
std::string TImporta5002::pExecutaScript(const std::vector<std::string>& prComandos) {
    // One statement at a time in the return's unit of work (Importa5002), each prepared once
    // for the run: a failure takes the unit, and so all of the return, back with it.
    for (const std::string& c : prComandos) {
        try {
            // The text serves as the key to its parameterised form. With no FScript set, or for a
            // text it does not hold, the text itself is executed.
            if (const TSQL5002* p = FScript ? FScript->Comando(c) : nullptr)
                FDaoGravacao->CommandTextParams(p->Texto, p->Valores, eaExecute);
            else
                FDaoGravacao->CommandText(c, eaExecute);
        } catch (const Exception& e) {
            // The failed statement is appended to the message, so the result is not empty even
            // when the exception carries no text. An empty result would be taken for success.
            const std::string m = e.Message();
            return (m.empty() ? std::string("Erro ao executar o script") : m) + "\nComando: " + c;
        }
    }
    return "";
}
