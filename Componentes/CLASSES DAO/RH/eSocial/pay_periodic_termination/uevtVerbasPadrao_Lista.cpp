// The demonstrative builders: the rows of one calculation query become demonstratives,
// establishments, links and pay items, with the termination and date rules, the pay items the
// system makes up, the net pay and the split RRA calculations.
#include <cctype>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "uCreditoConsignado.h"
#include "uevtVerbasPadrao.h"
#include "uevtVerbasPadrao_Interno.h"

using namespace verbas;

namespace {

// Runs parallel to cTipoDemonstrativo: the position of a type here picks its number there, so an
// entry must be added or removed in both at the same place. "FC13" at index 6 gives 5, while
// "FCINT" and "FCTOMINT" at 7 and 8 share 6.
const std::vector<std::string> cTiposFolha = {"FN",       "FT", "COMPFN", "COMPFT", "FAD",   "FAD13", "FC13", "FCINT",
                                              "FCTOMINT", "FA", "FER",    "ABONFE", "FTINT", "FNINT", "F13"};
const int cTipoDemonstrativo[] = {1, 1, 2, 2, 3, 4, 5, 6, 6, 11, 7, 8, 9, 9, 10};

// Class texts (from the third character) whose auxiliary quantity is the factor.
const std::vector<std::string> cClassesFator = {
    "0.002.0", "0.100.1", "0.120.1", "0.191.1", "0.410.0", "0.601.1", "0.610.1", "0.612.1", "0.618.1",
    "3.001.1", "3.003.1", "3.005.1", "3.007.1", "4.001.1", "4.010.1", "4.012.1", "4.016.1", "4.018.1",
    "5.001.1", "5.010.1", "5.012.1", "5.016.1", "5.018.1", "6.001.1", "6.010.1", "6.012.1", "6.016.1",
    "6.018.1", "7.010.1", "7.030.1", "7.032.1", "7.050.1", "7.060.1", "7.070.1", "8.001.1", "8.005.1",
    "8.010.1", "8.015.1", "8.020.1", "8.030.1", "8.035.1", "8.040.1", "8.050.1", "8.055.1", "8.080.1"};
// Compared with the class cut to four levels. For these classes FatorEQuantidade takes BDREFVR as
// the factor, whatever the other columns gave, and adds nothing to the reference.
const std::vector<std::string> cClassesFatorRef = {"9.010.0.0", "9.010.0.1", "9.010.0.2", "9.010.0.3",
                                                   "9.010.0.6", "9.010.0.7", "9.010.0.8"};
// Rows of these four-level classes make MontarListaDemonstrativos keep their worker and company in
// FCodColeConsig and FCodEmpeConsig.
const std::vector<std::string> cClassesConsigFramework = {"0.070.1.1", "0.100.4.1", "3.001.4.1", "7.001.4.1",
                                                          "0.009.1.1", "2.002.2.1", "2.003.0.0"};
// Read by the complementary rules only; PassaRegrasRescisao tests its own reasons, so a change
// here does not reach the main builder.
const std::vector<std::string> cMotivosDesligTrans = {"11", "12", "13", "14", "32", "99"};

// The description of an agreement without line breaks or control characters, at most 255.
std::string Detalhamento(const std::string& prTexto) {
    std::string w;
    for (const char c : prTexto) {
        if (c == '\n')
            w += ' ';
        else if (c == '\r' || c == 29 || c == 31)
            continue;
        else if (c == 30)
            w += "- ";
        else
            w += c;
    }
    // The cut comes after the replacements, so the two characters written for code 30 both count
    // towards the limit.
    return w.substr(0, 255);
}

std::string AnoMes(TDateTime prData) {
    const int r = RefDe(prData);
    char w[16];
    // A date not above 0 has reference 0 and gives "0000-00"; a day in March 2024 gives "2024-03".
    std::snprintf(w, sizeof w, "%04d-%02d", r / 100, r % 100);
    return w;
}
std::string Yyyymmdd(TDateTime prData) {
    // The text serves as the key of an agreement in VinculoDoPeriodo, so rows without an agreement
    // date gather under the one key of eight zeros.
    if (prData <= 0) return "00000000";
    int a, m, d;
    DecodeDate(prData, a, m, d);
    char w[16];
    std::snprintf(w, sizeof w, "%04d%02d%02d", a, m, d);
    return w;
}
std::string AnoMesRef(int prRef) {
    char w[16];
    std::snprintf(w, sizeof w, "%04d-%02d", prRef / 100, prRef % 100);
    return w;
}

}  // namespace

void TevtVerbasPadrao::MovimentaDataEvento(TDateTime prData) {
    // The date only moves forward, so it ends as the latest one passed in, whatever the order of
    // the rows.
    if (prData > FDataEventoDemonstrativos) FDataEventoDemonstrativos = prData;
}

// Whether the row belongs to the event under the termination and date rules of its tag.
bool TevtVerbasPadrao::PassaRegrasRescisao(TSQLMGR& d, const std::string& t) {
    // Returning false skips the row, but the method also has an effect: on some paths of the
    // periodic event it moves FDataEventoDemonstrativos. It must therefore run once for each row
    // that passed LinhaForaDoEnvio, and after FDataRescisao was set for that row.
    const bool wS1200 = FTipoArquivoeSocial == taesS1200Remun;
    const bool wResc = FTipoArquivoeSocial == taesS2299Deslig || FTipoArquivoeSocial == taesS2399TSVTermino;
    const int wMotivo = StrToIntDef(Trim(FMotivoDesligamento), 0);
    // Reasons 11, 12 and 13 switch off the rules that keep pay of the termination month out of the
    // periodic event. A blank or non-numeric reason counts as 0 and leaves them on.
    const bool wTrans = wMotivo == 11 || wMotivo == 12 || wMotivo == 13;
    const TDateTime wData = Dat(d, "BDDATAFOLHA");
    const std::string wCateg = IntToStr(Int(d, "BDCATEGORIAESOCIAL"));
    const int wRefResc = RefDe(FDataRescisao);
    const bool wCategResc = Contem(CategoriasValidaResc, wCateg);
    const bool wComp = t == "COMPFN" || t == "COMPFT" || t == "FCINT" || t == "FCTOMINT";
    // Complementary types follow the payment date only when the row carries an agreement code;
    // without one they drop to the general rule at the end.
    if (t == "FA" || (wComp && Int(d, "BDCODACCONV") > 0)) {
        // The termination event takes what was paid up to and including the termination day, and
        // everything when no termination date is known.
        if (wResc) return !(FDataRescisao > 0 && wData > FDataRescisao);
        if (wS1200 && !wTrans) {
            // With termination on 20 March, a row dated 10 March, category 101 and reason 2, all
            // the tests hold and the row stays out of the periodic event. Dated 25 March, or 28
            // February, it is kept and moves the event date.
            if (FDataRescisao > 0 && wData <= FDataRescisao && wMotivo != 99 && RefDe(wData) == wRefResc && wCategResc)
                return false;
            MovimentaDataEvento(wData);
        }
        return true;
    }
    if (t == "FN" || t == "FT" || t == "FAD" || t == "ABONFE") {
        // The month of the event is compared here, not the date of the row: a termination event of
        // another month takes none of these types.
        if (wResc) return !(FDataRescisao > 0 && RefDe(GetDataEvento()) != wRefResc);
        if (wS1200 && FDataRescisao > 0 && !wTrans) {
            // Either the reference of the row or that of the event may match the termination
            // month. FAD is in neither test, so it goes straight to the plain date update below.
            const bool wCandidato =
                ((t == "FN" || t == "FT" || t == "ABONFE") && Int(d, "BDREFDEMONSTRATIVO") == wRefResc) ||
                (t != "FAD" && GetRefEvento() == wRefResc);
            if (wCandidato) {
                // Reason 99 keeps the row and moves the event date. Otherwise a category of the
                // termination event drops the row, and another category keeps it without touching
                // the date.
                if (wMotivo == 99)
                    MovimentaDataEvento(wData);
                else if (wCategResc)
                    return false;
                return true;
            }
        }
        if (wS1200) MovimentaDataEvento(wData);
        return true;
    }
    const bool wForaTrans = !wTrans && wMotivo != 99;
    if (t == "FC13" || t == "FAD13") {
        // The category is not consulted for these two types, unlike in the general rule below; the
        // annual run keeps them in all cases.
        if (wS1200 && !FApuracaoAnual && wForaTrans && FDataRescisao > 0 && wRefResc == GetRefEvento()) return false;
        return true;
    }
    // General rule for the remaining types: only the periodic, non-annual event drops the row, and
    // only when the event month is the termination month and the category belongs to the
    // termination event.
    if (wS1200 && !FApuracaoAnual && wForaTrans && FDataRescisao > 0 && wRefResc == GetRefEvento() && wCategResc)
        return false;
    return true;
}

TEstabelecimento& TevtVerbasPadrao::ObtemEstabelecimento(TListaChaveada<TEstabelecimento>& prLista, TSQLMGR& d) {
    std::string wLotacao = Txt(d, "BDCODLOTACAO");
    // A row without an allocation code takes that of the company. GeraS1020 is called when the
    // company has none, and the code is read again afterwards, so the order of these two steps
    // matters.
    if (wLotacao.empty() && FDadosEmpresa) {
        if (FDadosEmpresa->BDCODLOTACAO.empty()) GeraS1020();
        wLotacao = FDadosEmpresa->BDCODLOTACAO;
    }
    const std::string wInsc = Txt(d, "BDINSCLOTACAO");
    TEstabelecimento* e = prLista.Find(ChaveEstabelecimento(wInsc, wLotacao));
    if (!e) {
        // The key and the two stored fields come from the same pair of values, so a later row with
        // the same pair finds this establishment again.
        e = prLista.ObtemOuCria(ChaveEstabelecimento(wInsc, wLotacao));
        e->FNrInscricao = wInsc;
        e->FCodigoLotacao = wLotacao;
    }
    return *e;
}

TVinculo& TevtVerbasPadrao::ObtemVinculo(TEstabelecimento& prEstab, TSQLMGR& d) {
    // Outside periodic runs the key is the empty text, so the rows of an establishment share a
    // single link. The other fields are filled when the link is created, from its first row; later
    // rows do not change them.
    const std::string wMatricula = FPeriodico ? Txt(d, "BDMATRICULA") : "";
    if (TVinculo* v = prEstab.FVinculosList.Find(wMatricula)) return *v;
    TVinculo* v = prEstab.FVinculosList.ObtemOuCria(wMatricula);
    v->FMatricula = wMatricula;
    v->FCodigoEmpresa = Int(d, "BDCODEMP");
    v->FCodigoColaborador = Int(d, "BDCODCOL");
    v->FInfoAgNocivo = FPeriodico ? Int(d, "BDGRAUEXP") : 0;
    if (Dat(d, "BDDATAINISERVTI") > 0) v->FDataIniConv = Dat(d, "BDDATAINISERVTI");
    const std::string wConv = Trim(Txt(d, "BDCODCONTTI"));
    // A one-digit code gets a leading zero, "1" becoming "01". Text that is no number takes the
    // default 10, fails the test and stays as it is.
    v->FCodConv = (!wConv.empty() && StrToIntDef(wConv, 10) < 10) ? "0" + wConv : wConv;
    const int wSimples = Int(d, "BDINDSIMPLES");
    // The indicator is copied only in the range 1 to 3 and under tax classification 3; otherwise
    // the link keeps its initial value.
    if (wSimples >= 1 && wSimples <= 3 && Int(d, "BDCODCLATRI") == 3) v->FIndSimples = wSimples;
    return *v;
}

void TevtVerbasPadrao::RegistraDemonstrativo(const std::string& prId, int prCodEmp, int prCodCol) {
    // The first registration of an id stands. Testing before the allocation avoids creating a
    // second control object for the same key.
    if (IdeDmDev().ContainsKey(prId)) return;
    auto* c = new TControleDemonstrativo();
    c->CodigoEmpresa = prCodEmp;
    c->CodigoColaborador = prCodCol;
    IdeDmDev().Add(prId, c);
}

bool TevtVerbasPadrao::LinhaForaDoEnvio(TSQLMGR& d, TTipoFolha prTipoCalc, bool prComplementar) {
    const std::string wClasse = Txt(d, "BDCLAVER");
    const std::string wClasse4 = ClaVerNivel(wClasse, 4);
    const bool wFeriasDaClasse4 = prTipoCalc == TTipoFolha::tfFerias && ClaVerNivel(wClasse, 1) == "4";
    // The complementary payrolls leave out the vacation rows of class 4 in every run.
    if (prComplementar && wFeriasDaClasse4) return true;
    // Outside an export run nothing more is left out; the filters below apply to sending alone.
    if (!GetExportarProd()) return false;
    static const std::vector<std::string> cPensaoEnviada = {"0.030.0.0", "3.001.8.0", "0.601.8.0", "1.040.0.0",
                                                            "4.001.8.0", "5.001.8.0", "6.001.8.0"};
    if (ClaVerNivel(wClasse, 3) == "9.010.1" && wClasse4 != "9.010.1.2" && wClasse4 != "9.010.1.8") return true;
    // An item listed in FListaVerbasPensao is sent only if its class, cut to four levels, is among
    // those above.
    if (FListaVerbasPensao.IndexOf(Txt(d, "BDCODVER")) >= 0 && !Contem(cPensaoEnviada, wClasse4)) return true;
    return wFeriasDaClasse4;
}

void TevtVerbasPadrao::RubricasManuais13(TSQLMGR& d, const std::string& t, const std::string& prClasse4) {
    const Currency wVal = Cur(d, "BDVAL");
    const Currency wLiquido = Cur(d, "BDLIQUIDO");
    if (prClasse4 == "0.210.4.0") {
        // Rows of this class raise the flag and, except for FT, add to FVerbaComp13FN. The flag is
        // cleared for each row by the caller but the amount is not, so the sum is still there when
        // an FC13 row comes later.
        FRubricaManual = true;
        if (t != "FT") FVerbaComp13FN += wVal;
    }
    // With the flag still down, an FC13 row can supply the amount from its own net: a negative net
    // needs BDDESCCOMPL13NEG, a positive one needs BDCALCC13NAFNEMP. A net of zero meets neither
    // condition and leaves the amount as it was.
    if (t == "FC13" && !FRubricaManual) {
        const std::string wRefDem = Txt(d, "BDREFDEMONSTRATIVO");
        const bool wNaFN = d.FN("BDCALCC13NAFNEMP").AsBoolean();
        if (wRefDem.size() >= 6 && wRefDem.substr(4, 2) == "12" && !wNaFN && wLiquido >= Currency()) {
        } else if (wLiquido < Currency() && Tem(d, "BDDESCCOMPL13NEG") && d.FN("BDDESCCOMPL13NEG").AsBoolean()) {
            FRubricaManual = true;
            FVerbaComp13FN = wLiquido;
        } else if (wLiquido > Currency() && wNaFN) {
            FRubricaManual = true;
            FVerbaComp13FN = wLiquido;
        }
    }
    // Brings the flag back from an amount gathered in earlier rows, since the flag itself does not
    // outlive its row.
    if (!FVerbaComp13FN.IsZero()) FRubricaManual = true;
    if (t == "FC13" && FRubricaManual) {
        TPedidoRubricaS1010 p;
        p.RubricaManual = true;
        p.NatRubr = 9989;
        // The sign picks the code, with zero on the positive side. AdicionaRubricaManual13 repeats
        // this choice, and both must agree, or the demonstrative would name a pay item other than
        // the one requested here.
        const bool wPositivo = FVerbaComp13FN >= Currency();
        p.CodVerba = wPositivo ? 1000000 : 1000001;
        p.CodRubr = wPositivo ? "DLIQC13" : "DLIQC13N";
        p.DscRubr = wPositivo ? "Dedução líquido do complemento do 13º pago na folha"
                              : "Dedução líquido negativo do complemento do 13º pago na folha";
        p.TpRubr = wPositivo ? 2 : 1;
        GerarRubricaS1010(p);
    }
}

TChavesDemonstrativo TevtVerbasPadrao::ChavesDaLinha(TSQLMGR& d, const std::string& t) {
    TChavesDemonstrativo k;
    k.CodEmp = Int(d, "BDCODEMP");
    k.CodCol = Int(d, "BDCODCOL");
    k.Tipo = t;
    k.CodTCA = Txt(d, "BDCODTCA");
    k.Ordem = Txt(d, "BDORDEM");
    k.RefCalc = Txt(d, "BDREFCALC");
    k.RefFC = Txt(d, "BDREFFC");
    k.RefDem = Txt(d, "BDREFDEMONSTRATIVO");
    k.Ref13 = Txt(d, "BDREF13");
    k.CodServ = Txt(d, "BDCODSERV");
    k.CodConvTI = Txt(d, "BDCODCONTTI");
    k.CodFe = Txt(d, "BDCODFE");
    k.DataFolha = Dat(d, "BDDATAFOLHA");
    k.DataServ = Dat(d, "BDDATASERV");
    k.DataAdto = Dat(d, "BDDATAAD");
    k.DataIniServTI = Dat(d, "BDDATAINISERVTI");
    k.IniPerAquis = Dat(d, "BDINIPERAQUISFE");
    k.VersaoCalc = Int(d, "BDVERCALCRRA");
    k.CodADC = Int(d, "BDCODACCONV");
    // The exempt split is worked out only for calculation version 1 and when the query brings all
    // four columns; in other cases Isento keeps its initial value.
    if (k.VersaoCalc == 1 && Tem(d, "BDINDRESC") && Tem(d, "BDRENDISENTOIRVER") && Tem(d, "BDCLAVER") &&
        Tem(d, "BDIRVER"))
        k.Isento = fSepararValorRRA(d.FN("BDINDRESC").AsBoolean(), d.FN("BDRENDISENTOIRVER").AsBoolean(),
                                    Txt(d, "BDCLAVER"), Int(d, "BDIRVER"));
    k.CompDem = GetComplementoDemonstrativo();
    return k;
}

void TevtVerbasPadrao::ParRRA(const std::string& prId, bool prIsento,
                              std::vector<std::pair<std::string, std::string>>& prPares) {
    // The twin id differs only in its marker: "COMPFNRRA_240331_12" is matched by
    // "COMPFNIS_240331_12". This relies on the marker being written into the id by whoever builds
    // it.
    std::string wGemeo = prId;
    const std::string de = prIsento ? "IS_" : "RRA_", para = prIsento ? "RRA_" : "IS_";
    const size_t p = wGemeo.find(de);
    if (p != std::string::npos) wGemeo.replace(p, de.size(), para);
    // The half met first finds no twin yet, so the pair is noted once the other half turns up. The
    // RRA id goes first whichever half is at hand, because CompensaLiquidoRRA unpacks the pairs in
    // that order.
    if (FDemonstrativos.ContainsKey(wGemeo)) prPares.emplace_back(prIsento ? wGemeo : prId, prIsento ? prId : wGemeo);
}

TDemonstrativo& TevtVerbasPadrao::ObtemDemonstrativo(TSQLMGR& d, const std::string& prId, bool prIsento, int prCodEmp,
                                                     int prCodCol) {
    if (TDemonstrativo* dem = FDemonstrativos.Find(prId)) {
        // On a demonstrative that exists already, a row can only add to the count of RRA months;
        // the header fields stay as the first row left them.
        DemonstrativoRRA(true, d, *dem);
        return *dem;
    }
    TDemonstrativo* dem = FDemonstrativos.ObtemOuCria(prId);
    dem->FId = prId;
    // Must be set before DemonstrativoRRA runs below, which leaves exempt demonstratives without
    // RRA data by reading this field.
    dem->FRRAIsentos = prIsento;
    // In the two termination events the category is not stored on the demonstrative.
    if (FTipoArquivoeSocial != taesS2299Deslig && FTipoArquivoeSocial != taesS2399TSVTermino)
        dem->FCategoria = Int(d, "BDCATEGORIAESOCIAL");
    dem->FCodigoEmpresa = prCodEmp;
    dem->FCodigoColaborador = prCodCol;
    RegistraDemonstrativo(prId, prCodEmp, prCodCol);
    DemonstrativoRRA(false, d, *dem);
    // The list holds pointers to the entries of FDemonstrativos in order of creation, so those
    // entries must keep their address while more are added.
    FDemonstrativosList.push_back(dem);
    return *dem;
}

void TevtVerbasPadrao::MatriculaDoDemonstrativo(TSQLMGR& d, TDemonstrativo& prDem) {
    const std::string wMatricula = FPeriodico ? Txt(d, "BDMATRICULA") : "";
    // A registration made up wholly of Z marks one not yet known. The first row with a
    // registration replaces it, and later rows no longer match the marker.
    if (!wMatricula.empty() && prDem.FMatricula == std::string(TDemonstrativo::cTamanhoMatricula, 'Z'))
        prDem.FMatricula = wMatricula;
}

void TevtVerbasPadrao::AdicionaRubricaManual13(TSQLMGR& d, TVinculo& v) {
    const bool wPositivo = FVerbaComp13FN >= Currency();
    const std::string wCod = wPositivo ? "DLIQC13" : "DLIQC13N";
    // Further FC13 rows of the same link stop here, so the amount enters once instead of once per
    // row.
    if (v.FRubricasList.ContainsKey(wCod)) return;
    TRubrica* r = v.FRubricasList.ObtemOuCria(wCod);
    r->FCodigoRubrica = wCod;
    // The sign is carried by the code and the value is stored positive: -150.00 becomes 150.00
    // under "DLIQC13N".
    r->FValor = wPositivo ? FVerbaComp13FN : -FVerbaComp13FN;
    r->FIdeTabRubrica = GetIdeTabRubrica();
    r->FNatRubr = Txt(d, "BDCHAVE");
}

void TevtVerbasPadrao::LiquidoComplementar(TSQLMGR& d, TVinculo& v, int prCodEmp, int prCodCol) {
    const Currency wVal = Cur(d, "BDVAL");
    const std::string wCodVer = Txt(d, "BDCODVER");
    // A negative value raises the flag and requests the definition of the pay item before it is
    // used below. With a value of zero or more the method goes on only if RubricasManuais13 had
    // raised the flag for this row.
    if (wVal < Currency()) {
        FRubricaManual = true;
        TPedidoRubricaS1010 p;
        p.RubricaManual = true;
        p.NatRubr = 9989;
        p.CodVerba = 1000002;
        p.CodRubr = "DLIQCOMP";
        p.DscRubr = "Líquido folha complementar";
        p.TpRubr = 1;
        GerarRubricaS1010(p);
    }
    if (!FRubricaManual) return;
    // The net is written only on creation, so a second qualifying row of the link does not add it
    // again.
    if (!v.FRubricasList.ContainsKey("DLIQCOMP")) {
        TRubrica* r = v.FRubricasList.ObtemOuCria("DLIQCOMP");
        r->FCodigoRubrica = "DLIQCOMP";
        r->FValor = Cur(d, "BDLIQUIDO");
        r->FIdeTabRubrica = GetIdeTabRubrica();
    }
    // Carries the value into demonstratives of type 1, that is FN and FT, of the same company and
    // worker. Only those built by earlier rows are in the list, so the order of the rows decides
    // what is reached.
    for (TDemonstrativo* n : FDemonstrativosList) {
        if (n->FTipoDemonstrativo != 1 || n->FCodigoEmpresa != prCodEmp || n->FCodigoColaborador != prCodCol) continue;
        for (TEstabelecimento* ne : n->FEstabelecimentosList)
            for (TVinculo* nv : ne->FVinculosList) {
                TRubrica* r = nv->FRubricasList.Find(wCodVer);
                if (!r) continue;
                r->FValor += wVal;
                if (r->FValor < Currency())
                    for (TRubrica* inss : nv->FRubricasList)
                        if (ClaVerNivel(inss->FClaVer, 4) == "9.010.0.2") {
                            inss->FValor += r->FValor;
                            r->FValor = Currency();
                            break;
                        }
            }
    }
}

TRubrica* TevtVerbasPadrao::RubricaDaLinha(TSQLMGR& d, TVinculo& v, TRubrica& prDescartada) {
    // The result is never null. For a class that is not sent it points to the scratch item of the
    // caller, who can run the same steps on it and compares the address to know that nothing was
    // stored.
    const std::string wClasse = Txt(d, "BDCLAVER");
    // Class 0.855.0 is never sent; its row still counts in the net pay.
    if (ClaVerNivel(wClasse, 3) == "0.855.0") return &prDescartada;
    const std::string wCodVer = Txt(d, "BDCODVER");
    // Rows with the same code in one link share an item and the caller adds up their values; class
    // and nature remain those of the first row.
    if (TRubrica* r = v.FRubricasList.Find(wCodVer)) return r;
    TRubrica* r = v.FRubricasList.ObtemOuCria(wCodVer);
    r->FCodigoRubrica = wCodVer;
    r->FIdeTabRubrica = GetIdeTabRubrica();
    r->FClaVer = wClasse;
    r->FNatRubr = Txt(d, "BDCHAVE");
    return r;
}

// The factor is overwritten by each row while the reference accumulates, so for a repeated pay
// item the last row decides the factor.
void TevtVerbasPadrao::FatorEQuantidade(TSQLMGR& d, TRubrica& r) {
    const std::string wClasse = Txt(d, "BDCLAVER");
    const Currency wHE = Cur(d, "BDHEVER"), wAux = Cur(d, "BDREFAUXV"), wRefVr = Cur(d, "BDREFVR");
    // A positive BDHEVER wins. Failing that, BDREFAUXV counts only if seven characters of the
    // class, from the third on, are listed: "1.0.002.0.5" yields "0.002.0" and qualifies.
    if (wHE > Currency())
        r.FFator = wHE;
    else if (wAux <= Currency())
        r.FFator = Currency();
    else
        r.FFator = (wClasse.size() > 2 && Contem(cClassesFator, wClasse.substr(2, 7))) ? wAux : Currency();
    if (Contem(cClassesFatorRef, ClaVerNivel(wClasse, 4)))
        r.FFator = wRefVr;
    else if (Int(d, "BDTIPOREFVER") != 0)
        r.FReferencia += wRefVr;
    // A sum over the limit is set to zero, not capped: 9000.00 plus 1500.00 leaves 0, and the next
    // row starts again from there.
    if (r.FReferencia > Currency::FromString("9999.99")) r.FReferencia = Currency();
}

void TevtVerbasPadrao::SomaLiquido(TSQLMGR& d, TDemonstrativo& prDem) {
    // Type 0 adds to the net, type 1 subtracts, and other types leave it alone. Without the column
    // the row is ignored, since a missing field would read as 0 and pass for an addition.
    if (!Tem(d, "BDTIPOCODVER")) return;
    const int wTipo = Int(d, "BDTIPOCODVER");
    if (wTipo == 0) prDem.FLiquido += Cur(d, "BDVAL");
    if (wTipo == 1) prDem.FLiquido -= Cur(d, "BDVAL");
}

void TevtVerbasPadrao::MontarListaDemonstrativos(TSQLMGR& d, TTipoFolha prTipoCalc) {
    TIdAnterior wAnterior;
    std::vector<std::pair<std::string, std::string>> wPares;  // RRA id, IS id
    const bool wPeriodicoOuPgto = FTipoArquivoeSocial == taesS1200Remun || FTipoArquivoeSocial == taesS1210Pgtos;
    const bool wEvtVerbas = FTipoArquivoeSocial == taesS1200Remun || FTipoArquivoeSocial == taesS2299Deslig ||
                            FTipoArquivoeSocial == taesS2399TSVTermino;
    for (d.First(); !d.Eof(); d.Next()) {
        // The flag belongs to one row; left standing, it would let an unrelated later row create
        // made-up pay items.
        FRubricaManual = false;
        const std::string t = Txt(d, "BDTIPO");
        const std::string wClasse = Txt(d, "BDCLAVER");
        const std::string wClasse4 = ClaVerNivel(wClasse, 4);
        const std::string wCodVer = Txt(d, "BDCODVER");
        // Has to come before PassaRegrasRescisao, which reads the date. A row with a new
        // termination date, or with none, sets it to 0 and so turns the termination rules off for
        // that row.
        if (wPeriodicoOuPgto && FCodigoColaborador > 0)
            FDataRescisao =
                (Dat(d, "BDDATARESCISAO") > 0 && Dat(d, "BDNOVADATARESCISAO") <= 0) ? Dat(d, "BDDATARESCISAO") : 0;
        if (LinhaForaDoEnvio(d, prTipoCalc, false)) continue;
        if (!PassaRegrasRescisao(d, t)) continue;
        // Placed after both filters, so skipped rows add nothing to the 13th salary amount, and
        // before the flag is used further down.
        RubricasManuais13(d, t, wClasse4);
        const TChavesDemonstrativo k = ChavesDaLinha(d, t);
        const std::string wId = GetIdeDmDev(k, wAnterior);
        if ((t == "COMPFN" || t == "COMPFT") && fValidaRRA(t, k.RefCalc, k.DataFolha, k.VersaoCalc))
            ParRRA(wId, k.Isento, wPares);
        TDemonstrativo& dem = ObtemDemonstrativo(d, wId, k.Isento, k.CodEmp, k.CodCol);
        TEstabelecimento& e = ObtemEstabelecimento(dem.FEstabelecimentosList, d);
        MatriculaDoDemonstrativo(d, dem);
        TVinculo& v = ObtemVinculo(e, d);
        if (t != "FN" && t != "FT")
            AddCreditoTrabalhadorDetalhamento(v, dem.FCodigoEmpresa, dem.FCodigoColaborador, Int(d, "BDORDEM"));
        if (t == "FC13" && FRubricaManual) AdicionaRubricaManual13(d, v);
        // Translates the type by position through the two parallel tables. It comes before
        // LiquidoComplementar, which selects its targets by this number; a type not in the table
        // leaves the field unchanged.
        for (size_t i = 0; i < cTiposFolha.size(); ++i)
            if (cTiposFolha[i] == t) dem.FTipoDemonstrativo = cTipoDemonstrativo[i];
        if ((t == "COMPFN" || t == "COMPFT") && (wClasse4 == "9.010.0.0" || wClasse4 == "9.010.0.7"))
            LiquidoComplementar(d, v, k.CodEmp, k.CodCol);
        Retifica1010(k.CodEmp, StrToIntDef(wCodVer, 0), false);
        // A fresh scratch item for each row, so values of unsent rows never build up.
        TRubrica wDescartada;
        TRubrica* r = RubricaDaLinha(d, v, wDescartada);
        // Each link is noted once, however many rows of this class it has, and rows whose item was
        // discarded do not count.
        if (r != &wDescartada && FCodigoColaborador > 0 && wClasse4 == "0.030.1.0" &&
            std::find(FVinculoConv.begin(), FVinculoConv.end(), &v) == FVinculoConv.end())
            FVinculoConv.push_back(&v);
        FatorEQuantidade(d, *r);
        // Later rows of the class replace the pointer, so the last one read is what remains.
        if (wClasse4 == "9.010.0.2" && r != &wDescartada) FRubricaINSSFerias = r;
        r->FValor += Cur(d, "BDVAL");
        if (wEvtVerbas && Contem(cClassesConsigFramework, wClasse4)) {
            FCodColeConsig = k.CodCol;
            FCodEmpeConsig = k.CodEmp;
        }
        SomaLiquido(d, dem);
    }
    // Waits for the end of the loop because the sign of each net is known only after its last row.
    CompensaLiquidoRRA(wPares, false);
}

bool TevtVerbasPadrao::PassaRegrasComplementares(TSQLMGR& d) {
    const bool wResc = FTipoArquivoeSocial == taesS2299Deslig || FTipoArquivoeSocial == taesS2399TSVTermino;
    // Events other than the periodic one and the two terminations take all complementary rows.
    if (FTipoArquivoeSocial != taesS1200Remun && !wResc) return true;
    const TDateTime wPgto = Dat(d, "BDDTPGTOBRICONV");
    // Without an agreement code there is no payment date to go by, so the month of the event
    // decides: the periodic event drops the row when that is the termination month. The
    // termination events keep it.
    if (Int(d, "BDCODACCONV") < 1)
        return !(FTipoArquivoeSocial == taesS1200Remun && FDataRescisao > 0 && RefDe(FDataRescisao) == GetRefEvento());
    if (wResc) return !(FDataRescisao > 0 && wPgto > FDataRescisao);
    const std::string wCateg = IntToStr(Int(d, "BDCATEGORIAESOCIAL"));
    // An agreement paid on 10 March with termination on 20 March stays out of the periodic event,
    // unless the reason is listed or the category is 901 or 401. A payment in another month, or
    // after the termination, is kept and moves the event date.
    if (FDataRescisao > 0 && wPgto <= FDataRescisao && !Contem(cMotivosDesligTrans, Trim(FMotivoDesligamento)) &&
        RefDe(wPgto) == RefDe(FDataRescisao) && wCateg != "901" && wCateg != "401")
        return false;
    MovimentaDataEvento(wPgto);
    return true;
}

void TevtVerbasPadrao::FilaIdComplementar(TSQLMGR& d, const std::string& prId, bool prIsento) {
    const std::string t = Txt(d, "BDTIPO");
    const int wOrdem = Int(d, "BDORDEM"), wRefInt = StrToIntDef(Txt(d, "BDREFCALC"), 0);
    // Only the COMPFN and COMPFT tables have their column chosen by this name; the two
    // intermittent ones are updated in BDIDDEMONSTRATIVO in both cases.
    const std::string wColuna = prIsento ? "BDIDDEMONSTRATIVO_ISENTO" : "BDIDDEMONSTRATIVO";
    // These four values fill the first four question marks of each statement below. What a branch
    // appends must follow the order of its own where clause, for example BDORDEM before
    // BDREFTOMADOR for COMPFT. The statements are added to FScriptIds and not run here.
    std::vector<Variant> p = {Variant(prId), Variant(static_cast<int>(FTipoArquivoeSocial)), Variant(FCodigoEmpresa),
                              Variant(FCodigoColaborador)};
    if (t == "COMPFN") {
        p.insert(p.end(), {Variant(wRefInt), Variant(Int(d, "BDREFFC"))});
        FScriptIds.Add("update KRHF_EMP_TFOLHACOMP set " + wColuna +
                           " = ?, BDTIPOEVT = ? where BDCODEMP = ? and BDCODCOL = ? and BDREFFN = ? and BDREFFC = ?",
                       p);
    } else if (t == "COMPFT") {
        p.insert(p.end(), {Variant(wOrdem), Variant(wRefInt), Variant(Int(d, "BDREFFC"))});
        FScriptIds.Add("update KRHF_EMP_TFOLTOMCOMP set " + wColuna +
                           " = ?, BDTIPOEVT = ? where BDCODEMP = ? and BDCODCOL = ? and BDORDEM = ? and "
                           "BDREFTOMADOR = ? and BDREFFC = ?",
                       p);
    } else if (t == "FCINT") {
        p.insert(p.end(), {Variant(Int(d, "BDCODCONTTI")), Variant(wRefInt), Variant(Int(d, "BDREFFC"))});
        FScriptIds.Add(
            "update KRHF_EMP_TFOLHACOMPINT set BDIDDEMONSTRATIVO = ?, BDTIPOEVT = ? where BDCODEMP = "
            "? and BDCODCOL = ? and BDCODCONTTI = ? and BDREFFN = ? and BDREFFC = ?",
            p);
    } else if (t == "FCTOMINT") {
        p.insert(p.end(), {Variant(Int(d, "BDCODCONTTI")), Variant(wOrdem), Variant(wRefInt)});
        FScriptIds.Add(
            "update KRHF_EMP_TFOLTOMCOMPINT set BDIDDEMONSTRATIVO = ?, BDTIPOEVT = ? where "
            "BDCODEMP = ? and BDCODCOL = ? and BDCODCONTTI = ? and BDORDEM = ? and BDREFTOMADOR = ?",
            p);
    }
}

TVinculo& TevtVerbasPadrao::VinculoDoPeriodo(TSQLMGR& d, TDemonstrativo& prDem) {
    const TDateTime wDtAc = Dat(d, "BDDTACCONV");
    const TDateTime wDataFolha = Dat(d, "BDDATAFOLHA");
    const std::string wChaveAc = Yyyymmdd(wDtAc);
    // Builds the path agreement, period, establishment, link, creating each step when absent.
    // Agreements are told apart by date alone, so rows with equal dates share one, with the
    // details of the first row.
    TComplementar* c = prDem.FComplementaresList.Find(wChaveAc);
    if (!c) {
        c = prDem.FComplementaresList.ObtemOuCria(wChaveAc);
        c->FId = wChaveAc;
        c->FDataOcorrencia = wDtAc;
        c->FTipoAcordo = Txt(d, "BDTPACCONV");
        c->FDataEfeito = Dat(d, "BDDTEFACCONV");
        c->FDetalhamento = Detalhamento(Txt(d, "BDDSC"));
        const int wVinc = Int(d, "BDREFVINCFN"), wTipoFC = Int(d, "BDCODTIPOFC");
        const TDateTime wComp = Dat(d, "BDCOMPACCONV");
        // BDREFVINCFN comes first, 202401 giving "2024-01", unless the type is 3. For type 3 an
        // agreement month earlier than the payroll date gives way to the month of the payroll;
        // what is left uses the agreement month.
        if (wVinc != 0 && wTipoFC != 3)
            c->FCompPagamento = AnoMesRef(wVinc);
        else if (wComp < wDataFolha && wTipoFC == 3)
            c->FCompPagamento = AnoMes(wDataFolha);
        else
            c->FCompPagamento = AnoMes(wComp);
    }
    int wRefPeriodo = StrToIntDef(Txt(d, "BDREFCALC"), 0);
    // No period may lie after the termination month: reference 202405 with termination in March
    // 2024 goes to "2024-03". Several later references therefore meet in the same period.
    if (FDataRescisao > 0 && RefDe(FDataRescisao) < wRefPeriodo) wRefPeriodo = RefDe(FDataRescisao);
    const std::string wPer = AnoMesRef(wRefPeriodo);
    TPeriodo* per = c->FPeriodosList.Find(wPer);
    if (!per) {
        per = c->FPeriodosList.ObtemOuCria(wPer);
        per->FReferencia = wPer;
    }
    TEstabelecimento& e = ObtemEstabelecimento(per->FEstabelecimentosList, d);
    return ObtemVinculo(e, d);
}

void TevtVerbasPadrao::MontarListaDemonstrativosComplementares(TSQLMGR& d, TTipoFolha prTipoCalc) {
    std::vector<std::pair<std::string, std::string>> wPares;
    const bool wResc = FTipoArquivoeSocial == taesS2299Deslig || FTipoArquivoeSocial == taesS2399TSVTermino;
    std::string wIdAnt;
    // The value -1 and the empty id match no real row, so the first accepted row queues its
    // update.
    int wOrdemAnt = -1, wRefAnt = -1;
    for (d.First(); !d.Eof(); d.Next()) {
        const std::string t = Txt(d, "BDTIPO");
        const std::string wClasse = Txt(d, "BDCLAVER");
        // The date is replaced only when the row has one, so it stays in force for the rows that
        // follow.
        if (Dat(d, "BDDATARESCISAO") > 0) FDataRescisao = Dat(d, "BDDATARESCISAO");
        if (LinhaForaDoEnvio(d, prTipoCalc, true)) continue;
        if (!PassaRegrasComplementares(d)) continue;
        const int wCodADC = Int(d, "BDCODACCONV");
        const int wVersao = Int(d, "BDVERCALCRRA");
        const TDateTime wDataFolha = Dat(d, "BDDATAFOLHA");
        const std::string wRefCalc = Txt(d, "BDREFCALC");
        bool wIsento = false;
        if (wVersao == 1 && Tem(d, "BDINDRESC"))
            wIsento = fSepararValorRRA(d.FN("BDINDRESC").AsBoolean(), d.FN("BDRENDISENTOIRVER").AsBoolean(), wClasse,
                                       Int(d, "BDIRVER"));
        const bool wRRA = fValidaRRA(t, wRefCalc, wDataFolha, wVersao);
        // For COMPFN dated 31 March 2024 under agreement 12, a non-exempt RRA row in a termination
        // event starts from "RCOMPFNRRA_240331_12". Outside termination and RRA, without agreement
        // and with reference 202402, it is "COMPFN_240331_0224". ParRRA depends on the "IS_" and
        // "RRA_" markers.
        std::string wBase = std::string(wResc ? "R" : "") + t + (wRRA ? (wIsento ? "IS_" : "RRA_") : "_") +
                            Yymmdd(wDataFolha) + "_" + (wCodADC > 0 ? IntToStr(wCodADC) : Mmyy(wRefCalc));
        if (t == "FCINT" || t == "FCTOMINT") wBase += "_" + Txt(d, "BDCODCONTTI");
        const int wEmp = Int(d, "BDCODEMP"), wCol = Int(d, "BDCODCOL");
        const std::string wId = AddSeqDemonstrativo(wEmp, wCol, wBase, FTipoArquivoeSocial, wDataFolha, t, wCodADC);
        const int wOrdem = Int(d, "BDORDEM"), wRefInt = StrToIntDef(wRefCalc, 0);
        // Compares with the previous accepted row only, so one update per calculation relies on
        // its rows coming together; a group that returns later queues its update again.
        if (wId != wIdAnt || wOrdem != wOrdemAnt || wRefInt != wRefAnt) {
            wIdAnt = wId;
            wOrdemAnt = wOrdem;
            wRefAnt = wRefInt;
            FilaIdComplementar(d, wId, wIsento);
        }
        if (wRRA) ParRRA(wId, wIsento, wPares);
        if (Int(d, "BDCATEGORIAESOCIAL") == 111) {
            const std::string c = Txt(d, "BDCODCONTTI");
            FCodigosContratos += (FCodigosContratos.empty() ? "" : ",") + c;
        }
        TDemonstrativo& dem = ObtemDemonstrativo(d, wId, wIsento, wEmp, wCol);
        TVinculo& v = VinculoDoPeriodo(d, dem);
        MatriculaDoDemonstrativo(d, dem);
        TRubrica wDescartada;
        TRubrica* r = RubricaDaLinha(d, v, wDescartada);
        FatorEQuantidade(d, *r);
        r->FValor += Cur(d, "BDVAL");
        SomaLiquido(d, dem);
    }
    // The flag tells the compensation to look for the links under agreement and period, where this
    // builder places them.
    CompensaLiquidoRRA(wPares, true);
}

void TevtVerbasPadrao::DemonstrativoRRA(bool prExiste, TSQLMGR& d, TDemonstrativo& prDem) {
    const std::string t = Txt(d, "BDTIPO");
    // The exempt half of a split carries no RRA data, and types other than these two have none.
    if (prDem.FRRAIsentos || (t != "COMPFN" && t != "COMPFT")) return;
    const std::string wRefCalc = Txt(d, "BDREFCALC");
    // One key per company, worker, agreement and reference, so the many pay-item rows of one month
    // are counted as a single month.
    const std::string wChave =
        Txt(d, "BDCODEMP") + "." + Txt(d, "BDCODCOL") + "." + Txt(d, "BDCODACCONV") + "." + wRefCalc;
    // A December reference counts as two months: 202311 and 202312 together give 3.
    const bool wDezembro = wRefCalc.size() >= 6 && wRefCalc.substr(4, 2) == "12";
    TInfoRRA& i = prDem.FInfoRRA;
    if (prExiste) {
        // Counts a further reference only if the demonstrative was opened as RRA and the key is
        // new; adding the key at once keeps the next row of that month from counting.
        if (i.FIndRRA == "S" && FListaDemonstrativosRRA.IndexOf(wChave) < 0 && Int(d, "BDVERCALCRRA") == 1) {
            i.FQtdMesesRRA += Currency(wDezembro ? 2 : 1);
            FListaDemonstrativosRRA.Add(wChave);
        }
        return;
    }
    if (Int(d, "BDVERCALCRRA") != 1) {
        // The blank indicator also makes the branch above ignore later rows of this demonstrative.
        i.FIndRRA = "";
        return;
    }
    i.FIndRRA = "S";
    i.FTpProcRRA = Int(d, "BDTIPOPROCESSO");
    i.FNrProcRRA = Txt(d, "BDNUMPROCESSO");
    i.FDescRRA = Txt(d, "BDDESCRRA");
    i.FQtdMesesRRA = Currency(wDezembro ? 2 : 1);
    i.FVlrDespCustas = Cur(d, "BDTOTALDESPJDC");
    TSQLMGRPool q;
    q->CommandTextParams(
        "select BDCPFCNPJ, BDVALORPAGO from KRH_EMP_TACCONV_ADV where BDCODEMP = ? and BDCODACCONV = ? "
        "order by BDCPFCNPJ",
        {Variant(Int(d, "BDCODEMP")), Variant(Int(d, "BDCODACCONV"))}, eaNone);
    // This part runs only when the demonstrative is created, so each lawyer is listed, and the
    // fees summed, a single time.
    for (q->First(); !q->Eof(); q->Next()) {
        auto a = std::make_unique<TAdvogadoRRA>();
        a->FNrInsc = q->FN("BDCPFCNPJ").AsString();
        a->FVlrAdv = q->FN("BDVALORPAGO").AsCurrency();
        i.FVlrDespAdvogados += a->FVlrAdv;
        i.FAdvogadosList.push_back(std::move(a));
    }
    // Records the first reference as counted; without it the second row of the same month would
    // add its months again.
    FListaDemonstrativosRRA.Add(wChave);
}

void TevtVerbasPadrao::CompensaLiquidoRRA(const std::vector<std::pair<std::string, std::string>>& prPares,
                                          bool prComplementar) {
    if (prPares.empty()) return;
    std::string wProvento, wDesconto;
    bool wLidos = false;
    for (const auto& [wIdRRA, wIdIS] : prPares) {
        TDemonstrativo* rra = FDemonstrativos.Find(wIdRRA);
        TDemonstrativo* is = FDemonstrativos.Find(wIdIS);
        if (!rra || !is) continue;
        // Finds the half with the negative net, trying the RRA one first. If neither is below zero
        // there is nothing to compensate and the pair is skipped.
        TDemonstrativo* neg = rra->FLiquido < Currency() ? rra : is;
        TDemonstrativo* outro = neg == rra ? is : rra;
        if (neg->FLiquido >= Currency()) continue;
        // The two codes are looked up at the first pair that needs them and kept for the rest, so
        // runs without a negative net make no query.
        if (!wLidos) {
            wLidos = true;
            TSQLMGRPool q;
            for (int k = 0; k < 2; ++k) {
                q->CommandTextParams(
                    "select first 1 BDCODVER from KRH_BASE_TVERBAS where BDCLAVER like ? order by "
                    "BDCLAVER, BDCODVER",
                    {Variant(std::string(k == 0 ? "9.002.0.0.%" : "9.002.1.0.%"))}, eaNone);
                (k == 0 ? wProvento : wDesconto) = q->IsEmpty() ? "" : q->FN("BDCODVER").AsString();
                if (!q->IsEmpty()) {
                    TPedidoRubricaS1010 p;
                    p.CodVerba = StrToIntDef(k == 0 ? wProvento : wDesconto, 0);
                    p.ControleInterno = true;
                    GerarRubricaS1010(p);
                }
            }
        }
        // Both codes are required, since one entry without its counterpart would change the
        // combined net of the pair.
        if (wProvento.empty() || wDesconto.empty()) return;
        // The entry goes to the first link of the demonstrative. Complementary ones keep their
        // links below the first period of the first agreement; an empty list at one of the levels
        // checked gives null.
        auto primeiroVinculo = [&](TDemonstrativo* dm) -> TVinculo* {
            TListaChaveada<TEstabelecimento>* l = &dm->FEstabelecimentosList;
            if (prComplementar) {
                if (dm->FComplementaresList.Count() == 0 || dm->FComplementaresList[0]->FPeriodosList.Count() == 0)
                    return nullptr;
                l = &dm->FComplementaresList[0]->FPeriodosList[0]->FEstabelecimentosList;
            }
            if (l->Count() == 0 || (*l)[0]->FVinculosList.Count() == 0) return nullptr;
            return (*l)[0]->FVinculosList[0];
        };
        // With 1000.00 on the RRA side and -200.00 on the exempt side, 200.00 is entered as
        // wProvento in the exempt one and as wDesconto in the other, which leaves the combined
        // 800.00 as it was.
        const Currency wValor = -neg->FLiquido;
        auto adiciona = [&](TVinculo* v, const std::string& prCod) {
            if (!v) return;
            TRubrica* r = v->FRubricasList.Find(prCod);
            if (!r) {
                r = v->FRubricasList.ObtemOuCria(prCod);
                r->FCodigoRubrica = prCod;
                r->FIdeTabRubrica = GetIdeTabRubrica();
            }
            // Adds to an item already present, so a code that the link had before keeps its
            // earlier amount.
            r->FValor += wValor;
        };
        adiciona(primeiroVinculo(neg), wProvento);
        adiciona(primeiroVinculo(outro), wDesconto);
    }
}

bool TevtVerbasPadrao::fSepararValorRRA(bool prIndResc, bool prRendIsento, const std::string& prClaVer, int prIRVer) {
    (void)prClaVer;
    // The termination indicator overrides the rest and keeps the value on the taxable side.
    // Otherwise the row is exempt if the pay item is flagged so or its prIRVer is 0.
    if (prIndResc) return false;
    return prRendIsento || prIRVer == 0;
}
