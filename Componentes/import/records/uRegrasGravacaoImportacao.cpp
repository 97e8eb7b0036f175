// The rules before an imported record is written.
#include "uRegrasGravacaoImportacao.h"

#include <set>

#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "VCL/Forms.h"
#include "VCL/StdCtrls.h"
#include "VCL/SysUtils.h"
#include "uGravadorRegistros.h"
#include "uMapasChavesImportacao.h"

namespace {

// Decides whether an imported record is written and adjusts its pending values first. BeforeGrava
// runs Aplica, which picks a rule by the destination table: clearing the company's earlier rows,
// filling defaults, recalculating figures or checking that linked rows exist. The rules read and
// replace literals in the writer's wSLpMoveValues, so they must run before the record is written.
// BeforeGravaTela applies defaults to records that go through a form instead. Totals and cached
// lookups live across records: InicioExecucao resets those of a run, InicializaLayout those of a
// layout. The name sets here sort the tables by the treatment they share.
const std::set<std::string> cApagaComColaborador = {
    "KRHM_EMP_COPAR_DEP",       "KRH_EMP_TCOLCON_DOC",     "KRH_EMP_TCOL_ADM",         "KRH_EMP_VINC_COL_CONV",
    "KRH_EMP_TCOLCON_DIA",      "KRH_EMP_VINC_DEP_CONV",   "KRH_EMP_TCOL_FIS",         "KRH_EMP_TCOL_HIST",
    "KRH_EMP_TCOL_PARENT",      "KRH_EMP_TCOLCON_IMG",     "KRH_EMP_TCON_DOC",         "KRH_EMP_TCOL_DOC",
    "KRH_EMP_TRESCISAO",        "KRH_EMP_TCOLCON_REF",     "KRH_EMP_TCOLCON_CAD",      "KRH_EMP_TCOLCON_DOCREF",
    "KRH_EMP_TCOLCON_FIS",      "KRH_EMP_TCOLCON_VINC",    "KRH_EMP_TCOL_VINC",        "KRHF_EMP_TCOLCON_BANCO",
    "KRHF_EMP_TCOL_HIST",       "KRHF_EMP_TCOL_CALC",      "KRH_EMP_TCOL_SHE",         "KRH_EMP_TCOL_ADMREF",
    "KRHF_EMP_TCOLCON_FGTSGPS", "KRHF_EMP_TCOLCON_CALC",   "KRHF_EMP_TCON_VINC",       "KRHF_EMP_TCOLCON_MVINC",
    "KRH_EMP_TCOLCON_CALCDIA",  "KRH_EMP_TCOLCON_ESTAGIO", "KRH_EMP_TCOLCON_APRENDIZ", "KRH_EMP_TCOLCON_ES"};

// Aplica tests this set first. A table that is also in cFichasColaborador, such as
// KRHF_EMP_TFICHARAIS, still gets the worker check at the end of Aplica.
const std::set<std::string> cSohApaga = {"EMPRESAS_TSOC",
                                         "EMPRESAS_TSOC_REF",
                                         "KRH_EMP_TCOLCON",
                                         "KRH_BASE_TSALHORESP",
                                         "KRH_ESOCIAL_TFASEAMENTO",
                                         "KRHF_EMP_TFICHAFGTS",
                                         "KRHF_EMP_TFICHAOUTRAS",
                                         "KRHF_EMP_TFICHARAIS",
                                         "KRHF_EMP_TFICHARV",
                                         "KRHF_EMP_TFICHAINSS",
                                         "KRHF_EMP_TVERBAFE",
                                         "KRH_EMP_TFERIAS",
                                         "KRH_ESOCIAL_TSINCRONIZACAO"};

// Records of these tables are accepted only when their BDCODTER exists in TTERCEIRO; nothing is
// cleared for them.
const std::set<std::string> cTerceiros = {"TTERCEIRO_REF",         "TTERCEIRO_RH",        "KRH_BASE_TTERC_FISREF",
                                          "KRH_BASE_TTERC_PARENT", "KRH_BASE_TTERC_REF",  "KRH_BASE_TTERC_DOCREF",
                                          "KRH_BASE_TTERC_DOC",    "KRH_BASE_TTERC_VINC", "KRHF_BASE_TTERC_FGTSGPS",
                                          "KRHF_BASE_TTERC_BANCO"};

// Tables whose records always name a worker.
const std::set<std::string> cFichasColaborador = {"KRHF_EMP_TFICHAIRRF", "KRHF_EMP_TFICHARAIS",  "KRHF_EMP_TFICHAFGTS",
                                                  "KRHF_EMP_TFICHAINSS", "KRHF_EMP_TFICHARV",    "KRHF_EMP_TFICHAHE",
                                                  "KRH_EMP_TFALTAS",     "KRH_EMP_TFALTAS_ITENS"};

// A pending literal without its quotes.
std::string SemAspas(const std::string& prValor) {
    std::string w = Trim(prValor);
    // The size test keeps a lone quote from being taken as both the opening and the closing one.
    // Only the outer pair goes; quotes inside the text stay.
    if (w.size() >= 2 && w.front() == '\'' && w.back() == '\'') w = w.substr(1, w.size() - 2);
    return w;
}

// A pending decimal (point or comma) as currency, 0 when it is not a number.
Currency ValorMoeda(const std::string& prLiteral) {
    std::string w = SemAspas(prLiteral);
    for (char& c : w)
        if (c == '.') c = ',';
    // An empty literal and the word null count as zero without a conversion; a text that fails to
    // convert ends as zero too, so one bad figure does not stop the import.
    try {
        return w.empty() || w == "null" ? Currency() : Currency::FromString(w);
    } catch (const std::exception&) {
        return Currency();
    }
}

// Decimal hours as hours and minutes (1,5 → 1,30).
Currency DecimalParaHoras(Currency prValor) {
    // Works on the scaled integer to avoid floating point. 2,25 is 22500: 2 hours and a fraction
    // of 2500, which gives (150000 + 5000) / 10000 = 15 minutes and the result 21500, that is
    // 2,15.
    const int64_t wEsc = prValor.Scaled();
    const int64_t wHoras = wEsc / Currency::cEscala;
    const int64_t wFracao = wEsc % Currency::cEscala;  // ten-thousandths of an hour
    // Half a unit is added with the sign of the fraction because integer division cuts toward
    // zero; so -2,25 gives -2,15, the mirror of the positive case.
    const int64_t wMinutos = (wFracao * 60 + (wFracao >= 0 ? 5000 : -5000)) / Currency::cEscala;
    return Currency::FromScaled(wHoras * Currency::cEscala + wMinutos * 100);
}

// YYYYMM one month earlier; 0 for a value that is not a month.
int MesAnterior(int prRef) {
    // 202407 gives 202406, and 202401 gives (2024 - 1) * 100 + 12 = 202312. A month part of 00 or
    // 13 gives 0.
    if (prRef <= 0 || prRef % 100 < 1 || prRef % 100 > 12) return 0;
    return prRef % 100 == 1 ? (prRef / 100 - 1) * 100 + 12 : prRef - 1;
}

}  // namespace

// Tells Aplica whether the caller's own check counts as the starting answer for this table and
// script. For the other pairs that check is dropped and the record starts as accepted. Names are
// compared trimmed and in upper case.
bool TRegrasGravacaoImportacao::fVerificaSehUsaRetornoCheckFun(const std::string& prTabela,
                                                               const std::string& prScript) {
    const std::string t = UpperCase(Trim(prTabela)), s = UpperCase(Trim(prScript));
    if (s == "COLABORADORES" && t != "KRH_BASE_TSALHORESP") return true;
    if (s == "PLANOS DE SAUDE" && t == "KRH_EMP_VINC_DEP_CONV") return true;
    if (t == "KRHM_EMP_COPAR_DEP") return true;
    if (s == "ESOCIAL" && t != "TEMPRESAS" && t != "KRH_ESOCIAL_TFASEAMENTO" && t != "KRH_ESOCIAL_TSINCRONIZACAO")
        return true;
    return false;
}

// Must run before each run: overtime totals left in FFichaHE would be added to those of the next
// one. The value -1 makes the company lookups miss on the first record, and clearing
// FParametrosLidos makes changed parameters take effect.
void TRegrasGravacaoImportacao::InicioExecucao() {
    FFichaHE.clear();
    FParametros.clear();
    FParametrosLidos = false;
    wLastEmpFichaHE = -1;
    wLastPagEmp = -1;
    wSLpCodTransferencia.clear();
    wMaxCodTransferencia = 0;
    Ignorados.clear();
}

// A value below 1 means not known yet, so RegraPrerequisitosEmpresa looks the codes up again for
// the next layout.
void TRegrasGravacaoImportacao::InicializaLayout() {
    FPrimeiroContador = -1;
    FPrimeiroPlanoContas = -1;
    FPrimeiroPlanoOnLine = -1;
}

std::string TRegrasGravacaoImportacao::Parametro(const std::string& prNome) {
    // The whole row is read once per run and kept as text by column name. The flag is set even
    // when there is no row, so an empty table is not queried for every parameter; each one then
    // comes back as an empty text.
    if (!FParametrosLidos) {
        TSQLMGRPool q;
        q->CommandText("select first 1 * from TPARGERIMPCONC order by BDCODIGO", eaNone);
        if (!q->IsEmpty()) {
            TClientDataSetQDR& d = *q->GetInstanceFactory();
            for (int i = 0; i < d.FieldCount(); ++i)
                FParametros[UpperCase(d.Fields(i).FieldName())] = d.Fields(i).IsNull() ? "" : d.Fields(i).AsString();
        }
        FParametrosLidos = true;
    }
    auto it = FParametros.find("BD" + UpperCase(prNome));
    return it == FParametros.end() ? std::string() : Trim(it->second);
}

// Gives the literal as it is queued, with its quotes if it has them. Comparisons with plain text
// need SemAspas first.
std::string TRegrasGravacaoImportacao::Pendente(const std::string& prCampo) const {
    return FGravador.wSLpMoveValues.Values(UpperCase(prCampo));
}

int TRegrasGravacaoImportacao::PendenteInt(const std::string& prCampo) const {
    // Quoted and unquoted numbers read alike. An empty, null or non-numeric literal gives 0, which
    // the rules treat as no code.
    return StrToIntDef(SemAspas(Pendente(prCampo)), 0);
}

int TRegrasGravacaoImportacao::EmpresaDestino() {
    // The writer also takes a company the script already gave as the destination's code.
    const std::string t = FContexto.TabelaDestino();
    if (TMapasChavesImportacao::Conhece(t)) {
        const std::string wCampo = TMapasChavesImportacao::GetFieldEmpresa(t, FContexto.TipoImportacao(), false);
        const std::string wValor = SemAspas(Pendente(wCampo));
        // Only a positive whole number counts as a company given by the script. Anything else, a
        // text with a colon included, leaves the choice to GetCodigoEmpTroca.
        if (!wCampo.empty() && wValor.find(':') == std::string::npos && StrToIntDef(wValor, 0) > 0)
            return StrToIntDef(wValor, 0);
    }
    return FConsultas.GetCodigoEmpTroca();
}

void TRegrasGravacaoImportacao::Apaga(const std::string& prTabela, const std::string& prFiltro) {
    // The company column is asked for with the current form mode, while EmpresaDestino always asks
    // for the one outside form mode. The filter narrows the deletion to part of the company's
    // rows.
    const std::string wCampo =
        TMapasChavesImportacao::GetFieldEmpresa(prTabela, FContexto.TipoImportacao(), FContexto.ModoFormulario());
    FGravador.pTryDeleteDestaEmpresa(prTabela, wCampo, EmpresaDestino(), prFiltro);
}

bool TRegrasGravacaoImportacao::BeforeGrava(bool prCheckFun) {
    // The rules sit in a separate method so that each of its early refusals passes through here
    // and is counted under its table.
    const bool wGrava = Aplica(prCheckFun);
    if (!wGrava) ++Ignorados[UpperCase(Trim(FContexto.TabelaDestino()))];
    return wGrava;
}

bool TRegrasGravacaoImportacao::Aplica(bool prCheckFun) {
    const std::string t = UpperCase(Trim(FContexto.TabelaDestino()));
    const std::string wScript = UpperCase(Trim(FContexto.ScriptAtual()));
    const int wTipo = FContexto.TipoImportacao();
    // This is only the starting answer: the branches below may replace it, and a table with a
    // worker check returns the answer of that check.
    bool wResultado = fVerificaSehUsaRetornoCheckFun(t, wScript) ? prCheckFun : true;
    bool wChecaColaborador = false;

    // The first matching branch wins, so a table placed in an earlier set never reaches a rule of
    // its own further down.
    if (cSohApaga.count(t)) {
        Apaga(t);
    } else if (cApagaComColaborador.count(t) || t == "KRHF_EMP_TITICOL") {
        Apaga(t);
        wChecaColaborador = true;
    } else if (t == "KRHF_EMP_TFICHAHE") {
        // RegraHorasExtras does its own clearing and refuses a record without hours. With no
        // current company the rule is skipped, but the worker check at the end still applies.
        if (FContexto.EmpresaAtual() > 0 && !RegraHorasExtras(t)) return false;
    } else if (t == "KRHF_EMP_TFICHAIRRF") {
        if (FContexto.EmpresaAtual() > 0) {
            // Two kinds of record share this table. The filter lets each script clear only its own
            // kind; without it, one script could remove the rows the other has just written.
            Apaga(t, wScript == "FICHA IR RRA" ? "BDCODPERRRA > 0" : "BDCODPERRRA IS NULL");
            RegraMesPagamento("BDREFFIR", true, "");
        }
    } else if (t == "KRHF_BASE_TPERIODORRA") {
        // The start month is adjusted and the same month is copied to BDREFFIM, so the period
        // begins and ends in one month.
        if (PendenteInt("BDTIPOCOMPLEMENTAR") == 4 && FContexto.EmpresaAtual() > 0)
            RegraMesPagamento("BDREFINI", false, "BDREFFIM");
    } else if (t == "KRHF_BASE_TPERIODORRA_ADV") {
        const std::string wDigitos = SemPontuacao(SemAspas(Pendente("BDCPFCNPJ")));
        // An empty or null document stays as it is. Otherwise the mask is applied to the bare
        // digits and the quotes are put back, because the pending value is a literal.
        if (!wDigitos.empty() && wDigitos != "null")
            FGravador.wSLpMoveValues.SetValues(
                "BDCPFCNPJ", "'" + TCNPJ_CPF_CEI_CAEPF_QDR::GetMascara_CCNPJ_CCPF_CCEI_CAEPF(wDigitos) + "'");
    } else if (t == "KTRE_EMPRESAS_TLAN") {
        // Only a quoted date ('yyyy-mm-dd') is a date: a null one cannot be booked.
        if (Pendente("BDDATA").size() != 12) return false;
    } else if (t == "KRHF_BASE_TVSSIND") {
        // A code below 1 is refused without a query, and the table is searched only while the
        // record is still accepted.
        const int wSindicato = PendenteInt("BDCODSINTRAB");
        if (wSindicato < 1)
            wResultado = false;
        else if (wResultado)
            wResultado =
                TSQLMGRPool::ExisteLinha("select 1 from KRH_BASE_TSINDTRAB where BDCODSINTRAB = ?", {wSindicato});
    } else if (t == "TEMPRESAS_REF") {
        RegraPrerequisitosEmpresa();
    } else if (t == "KRHF_BASE_TEMPVINC" || t == "KRHF_BASE_TEMPPROP" || t == "KRHF_BASE_TEMPCALC" ||
               t == "KRHF_BASE_TEMPPAR") {
        // These defaults apply to a new import only; with the other import types the values of the
        // source stand.
        if (wTipo == 0) RegraParametrosEmpresa(t);
    } else if (t == "TEMPRESAS_HIST") {
        if (wTipo == 0 && !FGravador.UltimaEdicao.empty()) Padrao("BDOBSEMP", FGravador.UltimaEdicao, true, true);
    } else if (cTerceiros.count(t)) {
        // The code is compared as text, so a literal that is not a number simply finds no row
        // instead of failing in a conversion.
        const std::string wTerceiro = SemAspas(Pendente("BDCODTER"));
        wResultado =
            !wTerceiro.empty() &&
            TSQLMGRPool::ExisteLinha("select 1 from TTERCEIRO where cast(BDCODTER as varchar(20)) = ?", {wTerceiro});
    } else if (t == "KRH_EMP_TCOLCON_PARTIDA" || t == "KRH_EMP_TCOL_VINCDIA") {
        // The worker check is switched on only together with the plan rule. Import type 2 and
        // records without a destination company skip both.
        if (wTipo != 2 && EmpresaDestino() > 0) {
            RegraPlanoEQuadro();
            wChecaColaborador = true;
        }
    } else if (t == "KRHF_FUNCOES_TVSFUC") {
        if (wTipo == 2) return wResultado;
        // Plan 0 means there is no function plan to refer to, so the function code is forced to 0
        // as well.
        const int p = FConsultas.GetbdCODPLAFUC();
        Padrao("BDCODPLAFUC", IntToStr(p), true, false);
        if (p == 0) Padrao("BDCODTFUC", "0", true, true);
    } else if (t == "KRH_EMP_TTRANSCOL") {
        if (wTipo == 2) RegraCodigoTransferencia();
    } else if (t == "TENQFED") {
        // The destination's row: the script's company is the origin's code.
        const int wEmpresa = EmpresaDestino();
        const int wRef = PendenteInt("BDREFEMP");
        // When the company already has a row for this month, ClienteJaUsa decides: if set, the
        // record is refused and the stored row stays; if not, the stored row takes the new
        // BDCODENQFED and the record goes on to the final checks.
        if (TSQLMGRPool::ExisteLinha("select 1 from TENQFED where BDCODEMP = ? and BDREFEMP = ?", {wEmpresa, wRef})) {
            if (FGravador.ClienteJaUsa) return false;
            {
                TSQLMGRPool q;
                q->CommandTextParams("update TENQFED set BDCODENQFED = ? where BDCODEMP = ? and BDREFEMP = ?",
                                     {PendenteInt("BDCODENQFED"), wEmpresa, wRef}, eaExecute);
            }
        }
    }

    // Final checks: the worker (and dependant) of a worker record must exist in the destination.
    if (wChecaColaborador || cFichasColaborador.count(t)) return VerificaColaborador(t);
    // Outside form mode, a record of these two scripts needs a destination company when its table
    // has a company column. Tables without such a column pass.
    if (!FContexto.ModoFormulario() && (wScript == "COLABORADORES" || wScript == "ESOCIAL")) {
        if (TMapasChavesImportacao::Conhece(t) && !TMapasChavesImportacao::GetFieldEmpresa(t, wTipo, false).empty() &&
            EmpresaDestino() <= 0)
            wResultado = false;
    }
    return wResultado;
}

bool TRegrasGravacaoImportacao::RetemUltimaEdicao(const std::string& prAlvo, const std::string& prNome,
                                                  const std::string& prValor) {
    const std::string n = UpperCase(Trim(prNome));
    // A column the table lacks still fails at the script's line; the remark goes in only where
    // the rule applies it (a new import), elsewhere it is moved as any value.
    const bool wRetem = (SameText(prAlvo, "TfrCadSindTrab") && n == "MMOBSSINTRAB") ||
                        (SameText(prAlvo, "TEMPRESAS_HIST") && n == "BDOBSEMP" && FContexto.TipoImportacao() == 0 &&
                         FGravador.wSLpMoveTypes.IndexOfName(n) >= 0);
    // A kept value is applied later: BeforeGravaTela puts it into mmOBSSINTRAB and Aplica into
    // BDOBSEMP.
    if (wRetem) FGravador.UltimaEdicao = prValor;
    return wRetem;
}

// With prForce the value is moved whatever the control holds. Without it, the value goes in only
// when the script has not moved that control and the control still counts as empty.
void TRegrasGravacaoImportacao::PadraoTela(TForm& prTela, const TMoveTelaImportacao& prMove, const std::string& prNome,
                                           const std::string& prValor, bool prForce) {
    if (!prForce) {
        if (FGravador.wListapMove.IndexOf(UpperCase(Trim(prNome))) >= 0) return;
        // A missing control fails in the move below, with its name.
        if (TComponent* c = prTela.FindComponent(prNome)) {
            // Check boxes and memos keep this starting value and so always count as empty here;
            // only the list of moved names protects them. An edit counts as empty with a 0 in it,
            // a combo box when nothing is chosen.
            bool wVazio = true;
            if (auto* e = dynamic_cast<TCustomEdit*>(c)) {
                const std::string w = Trim(e->Text());
                wVazio = w.empty() || w == "0";
            } else if (auto* b = dynamic_cast<TComboBox*>(c)) {
                wVazio = b->ItemIndex() < 0;
            } else if (!dynamic_cast<TCheckBox*>(c) && !dynamic_cast<TMemo*>(c)) {
                // A kind of control without a rule for being empty stops the import rather than
                // have its content overwritten unnoticed.
                throw Exception("Falta implementar o classname " + c->ClassName() + " no pPadrao");
            }
            if (!wVazio) return;
        }
    }
    prMove(prNome, prValor);
}

void TRegrasGravacaoImportacao::BeforeGravaTela(const std::string& prAlvo, TForm& prTela,
                                                const TMoveTelaImportacao& prMove) {
    // The worker form gets a default only where the source gave nothing, while the union form has
    // its fields forced to the general parameters and fixed codes, over whatever the source moved.
    if (SameText(prAlvo, "TfrCadColaboradores")) {
        PadraoTela(prTela, prMove, "edCODCLA", "1", false);
    } else if (SameText(prAlvo, "TfrCadSindTrab")) {
        PadraoTela(prTela, prMove, "edMESCSST", IntToStr(ParametroInt("MESCSST")), true);
        // The last choice leaves the month of the deduction to the source.
        if (ParametroInt("TIPODESCCONTRST") != 2)
            PadraoTela(prTela, prMove, "cbTIPODESCCONTRST", IntToStr(ParametroInt("TIPODESCCONTRST")), true);
        PadraoTela(prTela, prMove, "ckMESRESCMEDIASST", Parametro("MESRESCMEDIASST"), true);
        PadraoTela(prTela, prMove, "cbTIPOMESRESCMEDIASST", IntToStr(ParametroInt("TIPOMESRESCMEDIASST")), true);
        PadraoTela(prTela, prMove, "edCODPMS", "1", true);
        PadraoTela(prTela, prMove, "edVERFERIST", "192", true);
        PadraoTela(prTela, prMove, "edVERMULRESST", "70102", true);
        // An empty remark is not moved, so it cannot blank a text already in the form.
        if (!FGravador.UltimaEdicao.empty()) PadraoTela(prTela, prMove, "mmOBSSINTRAB", FGravador.UltimaEdicao, true);
    }
}

// Refuses the record when the company, the worker or, for the two dependant tables, the dependant
// is unknown. A table without a worker column gives code 0 and is refused too.
bool TRegrasGravacaoImportacao::VerificaColaborador(const std::string& prTabela) {
    const int e = EmpresaDestino();
    if (e <= 0) return false;
    const std::string wCampo = TMapasChavesImportacao::GetFieldCodigoColContr(prTabela, false);
    const int c = wCampo.empty() ? 0 : PendenteInt(wCampo);
    if (c <= 0) return false;
    // A worker of this run may still wait in the writer's queue.
    if (!FGravador.ColaboradorNaFila(e, c) &&
        !TSQLMGRPool::ExisteLinha("select 1 from KRH_EMP_TCOLCON where BDCODEMP = ? and BDCODCOL = ?", {e, c}))
        return false;
    // The dependant is looked for in the database only; the queue is consulted just for the
    // worker.
    if (prTabela == "KRH_EMP_VINC_DEP_CONV" || prTabela == "KRHM_EMP_COPAR_DEP")
        return TSQLMGRPool::ExisteLinha(
            "select 1 from KRH_EMP_TDEP where BDCODEMP = ? and BDCODCOL = ? and BDCODDPN = ?",
            {e, c, PendenteInt("BDCODDPN")});
    return true;
}

bool TRegrasGravacaoImportacao::RegraHorasExtras(const std::string& prTabela) {
    // Both tables are cleared before the hours are tested, so even a record refused for zero hours
    // has cleared the earlier rows.
    Apaga(prTabela);
    Apaga("KRHF_EMP_TFICHAOUTRAS");
    Currency r = ValorMoeda(Pendente("BDVREFFHE")).Round(2);
    Currency v = ValorMoeda(Pendente("BDVVALFHE")).Round(2);
    // The test follows the rounding to two places: 0,004 hours becomes zero and the record is
    // refused, whatever its second figure is.
    if (r.IsZero()) return false;
    const int p = PendenteInt("BDCODVER");
    // The record rewrites the whole month's row of the pay item: it carries every earlier row's
    // amount of the run, whatever came in between.
    const auto wChave =
        std::make_tuple(FContexto.EmpresaAtual(), FContexto.ColaboradorAtual(), PendenteInt("BDREFFHE"), p);
    auto it = FFichaHE.find(wChave);
    if (it != FFichaHE.end()) {
        // With rows of 10,00 and 5,50 for the same company, worker, month and pay item, the second
        // record is written with 15,50.
        it->second.first += r;
        it->second.second += v;
        r = it->second.first;
        v = it->second.second;
    } else {
        FFichaHE[wChave] = {r, v};
    }
    // The setting comes from the company's latest row and is kept until the script's company
    // changes, so records grouped by company cost one query per company.
    if (wLastEmpFichaHE != FContexto.EmpresaAtual()) {
        TSQLMGRPool q;
        q->CommandTextParams(
            "select first 1 C.BDREFHOREMP from KRHF_BASE_TEMPCALC C where C.BDCODEMP = ? order by C.BDREFEMP desc",
            {EmpresaDestino()}, eaNone);
        FRefHorEmp = q->IsEmpty() ? "" : Trim(q->FN("BDREFHOREMP").AsString());
        wLastEmpFichaHE = FContexto.EmpresaAtual();
    }
    // The conversion comes after the sum and touches only the local copies, so FFichaHE stays in
    // decimal hours. Two rows of 1,50 add up to 3,00; converted first, they would add 1,30 and
    // 1,30 to 2,60.
    if (FContexto.TipoImportacao() != 2 && UpperCase(FRefHorEmp) == "TRUE" && p != 541) {
        r = DecimalParaHoras(r);
        v = DecimalParaHoras(v);
    }
    FGravador.wSLpMoveValues.SetValues("BDVREFFHE", r.ToString(4));
    FGravador.wSLpMoveValues.SetValues("BDVVALFHE", v.ToString(4));
    return true;
}

// Lets one rule serve several tables: a default for a column the target lacks is dropped without
// an error, so a mistyped column name here goes unnoticed.
void TRegrasGravacaoImportacao::Padrao(const std::string& prCampo, const std::string& prValor, bool prNullSeVazio,
                                       bool prForce) {
    // Only columns the target has: the writer refuses others.
    if (FGravador.wSLpMoveTypes.IndexOfName(UpperCase(prCampo)) < 0) return;
    FGravador.pPadrao(prCampo, prValor, prNullSeVazio, prForce);
}

void TRegrasGravacaoImportacao::RegraPlanoEQuadro() {
    const int p = FConsultas.GetbdCODPLAFUC();
    Padrao("BDCODPLAFUC", IntToStr(p), true, false);
    if (p == 0) Padrao("BDCODTFUC", "0", true, true);
    // The timetable plan of the company's parameters in force at the reference month.
    const int wEmpresa = EmpresaDestino();
    int wPlanoQuadro = 0;
    {
        TSQLMGRPool q;
        // With rows for 202301 and 202406, reference 202403 takes the plan of 202301. For 202212
        // no row is old enough, so the second query takes the earliest one, again 202301.
        q->CommandTextParams(
            "select first 1 V.BDCODPQUA from KRHF_BASE_TEMPVINC V where V.BDCODEMP = ? and V.BDREFEMP <= ? "
            "order by V.BDREFEMP desc",
            {wEmpresa, FContexto.Referencia()}, eaNone);
        if (q->IsEmpty())
            q->CommandTextParams(
                "select first 1 V.BDCODPQUA from KRHF_BASE_TEMPVINC V where V.BDCODEMP = ? order by V.BDREFEMP",
                {wEmpresa}, eaNone);
        wPlanoQuadro = q->IsEmpty() ? 0 : q->FN("BDCODPQUA").AsInteger();
    }
    const int wQuadro = PendenteInt("BDCODQH");
    // Without a timetable plan or a timetable code there is nothing to link, and BDCODPQUA stays
    // as the source left it.
    if (wPlanoQuadro <= 0 || wQuadro <= 0) return;
    Padrao("BDCODPQUA", IntToStr(wPlanoQuadro), true, false);
    // The worker's timetable must exist in the plan: a placeholder keeps the link.
    if (!TSQLMGRPool::ExisteLinha("select 1 from KRH_BASE_TQH where BDCODPQUA = ? and BDCODQH = ?",
                                  {wPlanoQuadro, wQuadro})) {
        TSQLMGRPool q;
        q->CommandTextParams("insert into KRH_BASE_TQH (BDCODPQUA, BDCODQH, BDDESCQH) values (?, ?, ?)",
                             {wPlanoQuadro, wQuadro, std::string("Quadro de horário vinculado inexistente")},
                             eaExecute);
    }
}

void TRegrasGravacaoImportacao::RegraCodigoTransferencia() {
    const std::string wColDest = SemAspas(Pendente("BDCODCOLDEST"));
    {
        TSQLMGRPool q;
        // A transfer already stored for the same destination company, date and worker keeps its
        // code, so importing it again does not number it anew.
        q->CommandTextParams(
            "select first 1 T.BDCODTRANS from KRH_EMP_TTRANSCOL T where T.BDCODEMPDEST = ? and T.BDDATATRF = ? and "
            "T.BDCODCOLDEST = ?",
            {FContexto.EmpresaAtual(), SemAspas(Pendente("BDDATATRF")), StrToIntDef(wColDest, 0)}, eaNone);
        if (!q->IsEmpty() && q->FN("BDCODTRANS").AsInteger() > 0) {
            FGravador.wSLpMoveValues.SetValues("BDCODTRANS", IntToStr(q->FN("BDCODTRANS").AsInteger()));
            return;
        }
    }
    // One code per destination worker in a run; a new worker takes the next one.
    const std::string wChave = IntToStr(FContexto.EmpresaAtual()) + "#" + wColDest;
    auto it = wSLpCodTransferencia.find(wChave);
    if (it == wSLpCodTransferencia.end()) {
        // The database is asked only for the first new code of the run; after that the counter
        // goes on in memory. With 40 as the highest stored code, the first worker gets 41, the
        // next 42, and a later record of the first gets 41 again.
        if (wSLpCodTransferencia.empty()) {
            TSQLMGRPool q;
            q->CommandText("select coalesce(max(BDCODTRANS), 0) + 1 as C from KRH_EMP_TTRANSCOL", eaNone);
            wMaxCodTransferencia = q->FN("C").AsInteger();
        } else {
            ++wMaxCodTransferencia;
        }
        it = wSLpCodTransferencia.emplace(wChave, wMaxCodTransferencia).first;
    }
    FGravador.wSLpMoveValues.SetValues("BDCODTRANS", IntToStr(it->second));
}

void TRegrasGravacaoImportacao::RegraMesPagamento(const std::string& prCampo, bool prFichaIR,
                                                  const std::string& prDestino2) {
    if (wLastPagEmp != FContexto.EmpresaAtual()) {
        TSQLMGRPool q;
        q->CommandTextParams(
            "select first 1 C.BDPAGEMP from KRHF_BASE_TEMPCALC C where C.BDCODEMP = ? order by C.BDREFEMP desc",
            {EmpresaDestino()}, eaNone);
        // The value -1 keeps a missing row or a null apart from a stored 0, the only value for
        // which the month is changed below.
        FPagEmp = q->IsEmpty() || q->FN("BDPAGEMP").IsNull() ? -1 : q->FN("BDPAGEMP").AsInteger();
        wLastPagEmp = FContexto.EmpresaAtual();
    }
    if (FPagEmp != 0) return;
    if (prFichaIR) {
        const std::string wTipoCalc = SemAspas(Pendente("BDTIPOCALCFIR"));
        if (!wTipoCalc.empty() && wTipoCalc != "null") {
            const int wTipo = StrToInt(wTipoCalc);
            // Income tax records of these calculation types keep the month of the source. An empty
            // or null type goes on to the change of month.
            if (wTipo == 9001 || wTipo == 9002 || wTipo == 9020) return;
        }
    }
    int wRef = PendenteInt(prCampo);
    // Another installation of the product already stores the payment month.
    if (FContexto.TipoImportacao() != 2) wRef = MesAnterior(wRef);
    FGravador.wSLpMoveValues.SetValues(UpperCase(prCampo), IntToStr(wRef));
    if (!prDestino2.empty()) FGravador.wSLpMoveValues.SetValues(UpperCase(prDestino2), IntToStr(wRef));
}

// Aplica calls this for four tables only, so the last branch stands for KRHF_BASE_TEMPPAR.
void TRegrasGravacaoImportacao::RegraParametrosEmpresa(const std::string& prTabela) {
    if (prTabela == "KRHF_BASE_TEMPVINC") {
        Padrao("BDCODINSS", "1", false, false);
        Padrao("BDCODIR", "1", false, false);
        Padrao("BDCODMEN", "1", true, true);
    } else if (prTabela == "KRHF_BASE_TEMPPROP") {
        // The last choice of each proportion leaves the column to the source.
        if (ParametroInt("PROPADMEMP") != 3) Padrao("BDPROPADMEMP", IntToStr(ParametroInt("PROPADMEMP")), false, true);
        for (const char* n : {"PROPFEREMP", "PROPRESEMP", "PROPSITEMP", "PROPTOMEMP"})
            if (ParametroInt(n) != 2) Padrao(std::string("BD") + n, IntToStr(ParametroInt(n)), false, true);
        Padrao("BDDIASTRABADI", IntToStr(ParametroInt("DIASTRABADI")), true, true);
    } else if (prTabela == "KRHF_BASE_TEMPCALC") {
        if (ParametroInt("MESDSREMP") != 2) Padrao("BDMESDSREMP", IntToStr(ParametroInt("MESDSREMP")), false, true);
        const int wRefHor = ParametroInt("REFHOREMP");
        // The parameter is the position of a choice: 0 is stored as TRUE and 1 as FALSE, and any
        // other value leaves the column to the source.
        if (wRefHor == 0 || wRefHor == 1) Padrao("BDREFHOREMP", wRefHor == 0 ? "TRUE" : "FALSE", false, true);
        Padrao("BDTIPCALCFERCOLINF", IntToStr(ParametroInt("TIPCALCFERCOLINF") + 1), false, true);
        const int wSup = ParametroInt("TIPCALCFERCOLSUP");
        // The stored codes skip 2: choice 0 gives 1, choice 1 gives 3 and choice 2 gives 4. The
        // parameter above is simply moved up by one.
        Padrao("BDTIPCALCFERCOLSUP", wSup == 0 ? "1" : IntToStr(wSup + 2), false, true);
        Padrao("BDANOSAVPREVIOIND", "1", true, true);
    } else {
        const int w13 = ParametroInt("CALCC13NAFNEMP");
        if (w13 == 0 || w13 == 1) Padrao("BDCALCC13NAFNEMP", w13 == 0 ? "TRUE" : "FALSE", false, true);
        Padrao("BDCALCFCNAFNEMP", Parametro("CALCFCNAFNEMP"), false, true);
    }
}

void TRegrasGravacaoImportacao::RegraPrerequisitosEmpresa() {
    // The lowest code of a table, looked up while unknown; 0 when the table is empty.
    const auto Minimo = [](int& prCache, const char* prSQL, const char* prMensagem) {
        // The code found is kept for the records that follow. After a failure the cache stays
        // below 1, so the table is searched again once the user has added a row.
        if (prCache >= 1) return;
        TSQLMGRPool q;
        q->CommandText(prSQL, eaNone);
        // A minimum over an empty table still returns one row, holding null, so the test is for
        // null and not for an empty result.
        prCache = q->FN("CDMIN").IsNull() ? 0 : q->FN("CDMIN").AsInteger();
        if (prCache < 1) throw Exception(prMensagem);
    };
    Minimo(FPrimeiroContador, "select min(BDCODCONT) as CDMIN from TCONTADOR_PADRAO",
           "Antes de fazer a importação de empresas é necessário cadastrar ao menos um contador!");
    for (const char* c : {"BDCODCONT", "BDCODCONTEF", "BDCODCONTRH"})
        Padrao(c, IntToStr(FPrimeiroContador), false, false);
    // The record only needs an accounting plan to exist: the code found is not put into it here.
    Minimo(FPrimeiroPlanoContas, "select min(BDCODPLANOONLINE) as CDMIN from TPLANO_CONF_ONLINE",
           "Antes de fazer a importação de empresas é necessário um plano de contas!");
    if (FContexto.TipoImportacao() != 1) return;
    if (FPrimeiroPlanoOnLine < 1) {
        TSQLMGRPool q;
        q->CommandText("select first 1 R.BDCODPLANOONLINE from TEMPRESAS_REF R group by R.BDCODEMP, R.BDCODPLANOONLINE",
                       eaNone);
        FPrimeiroPlanoOnLine = q->IsEmpty() ? 0 : q->FN("BDCODPLANOONLINE").AsInteger();
    }
    // A branch takes the online plan of its head office, as the rows stand now.
    if (FContexto.FilialAtual() == 0) return;
    // Branch 0 stands for the head office, which must already have its row in TEMPRESAS_REF. A
    // branch that comes before it stops with the error below.
    const int wMatriz = TGravadorRegistros::CodEmpTroca(FContexto.EmpresaAtual(), 0);
    TSQLMGRPool q;
    q->CommandTextParams(
        "select first 1 R.BDCODPLANOONLINE from TEMPRESAS_REF R where R.BDCODEMP = ? "
        "group by R.BDCODEMP, R.BDCODPLANOONLINE",
        {wMatriz}, eaNone);
    if (q->IsEmpty())
        throw Exception("Não foi possível encontrar o Plano da Online para empresa: " +
                        IntToStr(FContexto.EmpresaAtual()) + ", filial: " + IntToStr(FContexto.FilialAtual()) + "!");
    Padrao("BDCODPLANOONLINE", q->FN("BDCODPLANOONLINE").AsString(), true, false);
}
