// The demo company's workers without employment bond: a director with dependants, an intern
// with school, agent and supervisor, and a self-employed third party with services; their
// starts (S-2300) and a contract change (S-2306) of each, as the generation screen runs them,
// and the director's end (S-2399).
#include <string>
#include <vector>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "uComandos.h"
#include "uGeracaoeSocial.h"

namespace {

// The first two are worker codes within the company. The third is a key of TTERCEIRO, a separate
// table, so its 1 does not clash with worker 1.
const int cDiretor = 7, cEstagiario = 8, cTerceiro = 1;

// Gathers every row into one script and runs it at the end, raising an exception if it fails, so
// no event is generated from people who were not written.
void SemearSemVinculo(int prEmpresa) {
    TStringList s;
    // The start date serves as admission, as FGTS option date and as key of the tables kept by
    // day. Tables kept by month use 202402, the month of that date, so the two must change
    // together.
    const std::string e = IntSQL(prEmpresa), adm = DataSQL(EncodeDate(2024, 2, 1));
    struct TPessoa {
        int Codigo;
        const char* Nome;
        const char* Cpf;
        int Categoria;
        double Salario;
    };
    // The category ends up in the FGTS/GPS row and also chooses the birth year below.
    const TPessoa cPessoas[] = {{cDiretor, "RENATA DIRETORA PRADO", "248.438.034-80", 721, 9800},
                                {cEstagiario, "TIAGO ESTAGIÁRIO REIS", "873.246.660-04", 901, 1200}};
    for (const TPessoa& t : cPessoas) {
        // Carries no trailing comma, unlike a value list: for company 1 and the director it is "1,
        // 7", and each insert adds its own separator.
        const std::string v = e + ", " + IntSQL(t.Codigo);
        // Category 901, the intern, is born in 2003 and the other in 1975, both on 21 August. The
        // registration is built from the code, as in "DEMO-7".
        s.Add(
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCPFCOL, BDCONTRCOL, BDDATAADMCOL, BDDATANASCCOL, "
            "BDMATRICULA, BDEXPINIESOCIALCOL) values (" +
            v + ", " + QuotedStr(t.Cpf) + ", 0, " + adm + ", " +
            DataSQL(EncodeDate(t.Categoria == 901 ? 2003 : 1975, 8, 21)) + ", " +
            QuotedStr("DEMO-" + std::to_string(t.Codigo)) + ", 'FALSE');");
        s.Add(
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDCODCID, BDSEXOCOL, "
            "BDESTCIVCOL, BDGRAUINSTCOL, BDCODPAISRES, BDLOGRCOL, BDENDCOL, BDNUMCOL, BDBAICOL, BDCEPCOL, BDDDDCOL, "
            "BDFONECOL, BDEMAILCOL) values (" +
            v + ", 202402, " + QuotedStr(t.Nome) + ", 1, 0, 1, '8', 30, 'Rua', 'DOS DIRETORES', '77', 'CENTRO', " +
            "'01001-000', '11', '3333-5555', 'demo@padaria.com.br');");
        s.Add("insert into KRH_EMP_TCOLCON_FIS (BDCODEMP, BDCODCOL, BDCORCOL) values (" + v + ", 1);");
        s.Add("insert into KRH_EMP_TCOL_HIST (BDCODEMP, BDCODCOL, BDCODPAIS, BDCODPAISNAS) values (" + v +
              ", 30, 30);");
        s.Add("insert into KRH_EMP_TCOL_ADM (BDCODEMP, BDCODCOL, BDTIPOADMCOL, BDINDADMCOL) values (" + v + ", 2, 0);");
        s.Add("insert into KRH_EMP_TCOL_ADMREF (BDCODEMP, BDCODCOL, BDREFCOL, BDVINCEMPCOL) values (" + v +
              ", 202402, 0);");
        s.Add("insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (" + v +
              ", 202402, 1);");
        s.Add(
            "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIAESOCIAL, BDREGPREV, "
            "BDDATAOPCAOFGTSCOL, BDREGIMETRAB, BDTETORGPS, BDABONOPERMANENCIA) values (" +
            v + ", 202402, " + IntSQL(t.Categoria) + ", 0, " + adm + ", 1, 2, 2);");
        s.Add(
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDREGJORTRAB, BDCODTFUC, BDCODPLAFUC, "
            "BDCODPQUA, BDTIPOJORNADA, BDINDHORARIONOT, BDCODQH) values (" +
            v + ", " + adm + ", 0, 10, 1, 1, 2, 2, 1);");
        // The cast writes 9800 as "9800" instead of "9800.000000"; it would also drop cents, so
        // salaries in the table above must be whole numbers.
        s.Add("insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL) values (" + v + ", " +
              adm + ", " + std::to_string(static_cast<int>(t.Salario)) + ");");
        s.Add("insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDTIPOCOL, BDHORASSEMANAISCOL) values (" +
              v + ", 202402, 0, 30);");
        s.Add("insert into KRH_EMP_TCOLCON_PARTIDA (BDCODEMP, BDCODCOL, BDCODTIPOCONTRATO) values (" + v + ", 1);");
    }
    // The director's two children; her pay rises on 2024-03-10 (the contract change).
    for (int d = 1; d <= 2; ++d) {
        // The birth year follows the child's number: 2010 + 1 * 3 gives 2013 for CAIO and 2010 + 2
        // * 3 gives 2016 for LIA.
        s.Add(
            "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN, BDNOMEDPN, BDDATANASCDPN, BDCPFDPN, "
            "BDDATAENTREDPN, BDPARENESCODPN) values (" +
            e + ", " + IntSQL(cDiretor) + ", " + IntSQL(d) + ", " + QuotedStr(d == 1 ? "CAIO PRADO" : "LIA PRADO") +
            ", " + DataSQL(EncodeDate(2010 + d * 3, 5, 9)) + ", " +
            QuotedStr(d == 1 ? "455.837.640-09" : "226.613.870-55") + ", " + adm + ", 1);");
        // The tax and family-allowance flags are kept by month, apart from the child's own record.
        // Both children count for income tax in 202402 and neither for the family allowance.
        s.Add(
            "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDDEPIRDPN, BDSALFAMDPN) values (" +
            e + ", " + IntSQL(cDiretor) + ", " + IntSQL(d) + ", 202402, 'TRUE', 'FALSE');");
    }
    // A second dated row, not an update: 9800 stays in force from 2024-02-01 and 10500 from
    // 2024-03-10. The date must equal the one DemoSemVinculo passes for her contract change.
    s.Add("insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL) values (" + e + ", " +
          IntSQL(cDiretor) + ", " + DataSQL(EncodeDate(2024, 3, 10)) + ", 10500);");
    // The intern's internship: the school (its CNPJ), the integration agent and the supervisor.
    s.Add(
        "update or insert into KRH_BASE_TAGENTE_ESTAGIO (BDCODAGENTE, BDNOMEAGENTEEST, BDCNPJAGENTEEST, "
        "BDLOGRAGENTEEST, BDNUMAGENTEEST, BDCEPAGENTEEST, BDUFAGE) values (1, 'CENTRO DE INTEGRAÇÃO', "
        "'61.600.839/0001-55', 'AV. PAULISTA', '1000', '01310-100', 'SP') matching (BDCODAGENTE);");
    // Refers to agent 1, written just before. The supervisor is the director herself, with the
    // same CPF and name as in her own record, so a change there has to be repeated here.
    s.Add(
        "insert into KRH_EMP_TCOLCON_ESTAGIO (BDCODEMP, BDCODCOL, BDCODEST, BDDATAINIEST, BDNATEST, BDNIVELEST, "
        "BDAREATUEST, BDAPOLICEEST, BDDATATERMEST, BDCODINST, BDCODAGENTE, BDCPFCOORDEST, BDNOMCOORDEST) values (" +
        e + ", " + IntSQL(cEstagiario) + ", 1, " + adm + ", 1, 3, 'PANIFICAÇÃO', 'AP-2024-77', " +
        DataSQL(EncodeDate(2025, 1, 31)) + ", 1, 1, '248.438.034-80', 'RENATA DIRETORA PRADO');");
    // The third party: a self-employed baker's consultant with two services to the company.
    const std::string t = IntSQL(cTerceiro);
    // The third party's record names no company; the service rows below are what tie him to this
    // one.
    s.Add(
        "insert into TTERCEIRO (BDCODTER, BDCGCTER, BDNOMETER, BDSEXOTER, BDCORTER, BDESTCIVTER, BDGRAUINSTTER, "
        "BDDATANASCTER, BDENDTER, BDNUMTER, BDBAITER, BDCEPTER, BDLOGRTER, BDCODCID, BDNATOCUPTER, BDDESCSERVTER) "
        "values (" +
        t + ", '631.457.250-70', 'OTÁVIO CONSULTOR LEMOS', 1, 1, 1, 8, " + DataSQL(EncodeDate(1982, 11, 3)) +
        ", 'DOS AUTÔNOMOS', '15', 'CENTRO', '01001-000', 'Rua', 1, 1, 'CONSULTOR DE PANIFICAÇÃO');");
    s.Add("insert into TTERCEIRO_RH (BDCODTER, BDCODCBO) values (" + t + ", 848305);");
    // The category is recorded from 202401, the month before his first service in 202402.
    s.Add("insert into KRHF_BASE_TTERC_FGTSGPS (BDCODTER, BDREFTERC, BDCATEGORIAESOCIAL) values (" + t +
          ", 202401, 731);");
    // Each service's month matches its date: 202402 for 2024-02-15 here and 202403 for 2024-03-12
    // in the next one.
    s.Add("insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDREFSERV, BDDATASERV) values (" + e + ", " +
          t + ", 1, 202402, " + DataSQL(EncodeDate(2024, 2, 15)) + ");");
    s.Add("insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDREFSERV, BDDATASERV) values (" + e + ", " +
          t + ", 2, 202403, " + DataSQL(EncodeDate(2024, 3, 12)) + ");");
    const std::string wErro = TDAOFactory::Executa_Script(s, false, false, "", 0, false);
    if (!wErro.empty()) throw Exception("Falha ao gravar os trabalhadores sem vínculo de demonstração: " + wErro);
}

// Callers pass 0 for whatever does not apply. With worker and third party both 0, the run is not
// tied to one person, which is how a single S-2300 call covers director and intern. The last
// parameter only labels the summary line.
std::string Gerar(int prEmpresa, TTipoArquivoeSocial prTipo, int prColaborador, int prTerceiro, TDateTime prData,
                  const std::string& prQuem) {
    TParametrosGeracaoeSocial p;
    p.Tipo = prTipo;
    p.Empresa = prEmpresa;
    p.Usuario = 1;
    p.Colaborador = prColaborador;
    p.Terceiro = prTerceiro;
    p.DataEvento = prData;
    const TResultadoGeracaoeSocial r = TGeracaoeSocial::Executar(p);
    // Any type other than the first two is labelled S-2399, so using this function for another
    // event needs a new branch here.
    const std::string wCodigo = prTipo == taesS2300TSVInicio     ? "S-2300"
                                : prTipo == taesS2306TSVAltContr ? "S-2306"
                                                                 : "S-2399";
    if (!r.Concluida) return wCodigo + " (" + prQuem + "): falhou: " + r.Falha;
    return wCodigo + " (" + prQuem + "): " + std::to_string(r.EventosGravados) + " evento(s) gravado(s), " +
           std::to_string(r.DocumentosRejeitados) + " recusado(s), " + std::to_string(r.Erros) + " erro(s)";
}

// The director's term ends on 2024-04-30 (reason 01, no alimony), a month with her payroll.
void SemearTerminoDiretor(int prEmpresa) {
    // Kept out of the main seeding because it must run after the contract changes are generated.
    // The termination date appears in two tables and its month in a third, so all three change
    // together.
    TSQLMGRPool q;
    q->CommandTextParams("insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO) values (?, ?, ?)",
                         {Variant(prEmpresa), Variant(cDiretor), Variant::FromDate(EncodeDate(2024, 4, 30))},
                         eaExecute);
    // Updates the worker's row when there is one, so the reason and the alimony answer are filled
    // in either way.
    q->CommandTextParams(
        "update or insert into KRH_EMP_TCON_DOC (BDCODEMP, BDCODCOL, BDDATABAIXACOL, BDCODMOTBAIXA, BDINDPENALIM) "
        "values (?, ?, ?, '01', 0) matching (BDCODEMP, BDCODCOL)",
        {Variant(prEmpresa), Variant(cDiretor), Variant::FromDate(EncodeDate(2024, 4, 30))}, eaExecute);
    // Only the key is written: the row marks that she has a payroll in 202404, the month of the
    // termination, and carries no amounts.
    q->CommandTextParams(
        "update or insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN) values (?, ?, 202404) matching "
        "(BDCODEMP, BDCODCOL, BDREFFN)",
        {Variant(prEmpresa), Variant(cDiretor)}, eaExecute);
}

}  // namespace

// Seeds first and then runs the events in the order the contracts lived them. A failed generation
// shows up as its own line and the remaining ones still run; a seeding failure leaves as an
// exception.
std::vector<std::string> DemoSemVinculo(int prEmpresa) {
    SemearSemVinculo(prEmpresa);
    const TDateTime wAlteracao = EncodeDate(2024, 3, 10);
    // The entries of a braced list are evaluated from left to right, so both S-2300 runs finish
    // before the S-2306 runs that change those contracts. Moving them into ordinary function
    // arguments would lose that guarantee.
    std::vector<std::string> w = {
        Gerar(prEmpresa, taesS2300TSVInicio, 0, 0, 0, "diretora e estagiário"),
        Gerar(prEmpresa, taesS2300TSVInicio, 0, cTerceiro, 0, "autônomo"),
        Gerar(prEmpresa, taesS2306TSVAltContr, cDiretor, 0, wAlteracao, "aumento da diretora em 2024-03-10"),
        Gerar(prEmpresa, taesS2306TSVAltContr, 0, cTerceiro, wAlteracao, "autônomo em 2024-03-10")};
    // The end comes after the changes: a termination recorded before would end the contract first.
    SemearTerminoDiretor(prEmpresa);
    // No event date is passed here; the termination date was seeded just above, and the one in the
    // label is plain text to be kept in step with it.
    w.push_back(Gerar(prEmpresa, taesS2399TSVTermino, cDiretor, 0, 0, "término da diretora em 2024-04-30"));
    return w;
}
