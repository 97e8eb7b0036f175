// The demo's labour claim and its labour-court events.
#include "uDemoProcessoTrabalhista.h"

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "uGeracaoeSocial.h"

namespace {

// Rows of the claim's tables: "(values)" appended to the insert of each table, the company
// first in every row.
struct TTabelaDemo {
    // The text stops right after "values (", so a row supplies its values in the column order
    // named here and leaves out the closing parenthesis, which is added when the script is built.
    const char* Insercao;
    // One entry per row. The row of KRH_BASE_TRECLAMATORIA starts with the claim number instead,
    // because that insert names no company column.
    std::vector<std::string> Linhas;
};

}  // namespace

// Builds the whole claim as SQL text and runs it as one script. The claim's own rows are plain
// inserts, so they do not replace rows left by an earlier run; only the income-tax months are
// written with "update or insert".
void SemearProcessoTrabalhista(int prEmpresa, int prColaborador, const std::string& prCpf) {
    // These prefixes grow from one another and each ends in a comma, ready for the next value. For
    // company 5, e is "5, ", c is "5, 1, " and p is "5, 1, 202402, ": company, then claim, then
    // payment month.
    const std::string e = IntSQL(prEmpresa) + ", ";
    const std::string c = e + IntSQL(cChaveProcessoDemo) + ", ";
    const std::string p = c + IntSQL(cMesPagamentoProcessoDemo) + ", ";
    // The CPF is part of what ties a worker's charge rows together, so the same quoted text goes
    // into all of them. Formatting it differently in one table would separate that row from the
    // others.
    const std::string wCpf = QuotedStr(prCpf);
    // The second worker paid: his CPF stored as eleven digits.
    const std::string wCpf2 = QuotedStr("73581294664");
    // The script keeps this order, so the claim comes before its contracts and the charge header
    // before its workers and their details. The figures agree across tables: contribution 198 is
    // 11% of base 1800, 396 is 11% of 1800 + 1800 in 202112, and 231 is 11% of 2100, so change a
    // base and its charge together. Lawyer, alimony, dependant and accumulated-income rows repeat
    // the BDCODCR of their worker's income-tax row, 2 for the first and 1 for the second. Names
    // are typed inside SQL literals, hence the doubled apostrophe in D''ÁVILA.
    const std::vector<TTabelaDemo> wTabelas = {
        {"insert into KRH_BASE_TRECLAMATORIA (BDCODRT, BDNUMEROPROCESSO) values (",
         {IntSQL(cChaveProcessoDemo) + ", '0001234-56.2023.5.02.0001'"}},
        {"insert into KRH_EMP_TRECLAMATORIA (BDCODEMP, BDCODRT, BDCPFCOL, BDCODCOL, BDNOMCOL, BDDATANASCCOL, "
         "BDRESPDIRETO, BDTIPOPROCRT, BDOBSERVACOES, BDDATASENTENCA, BDSIGLAUF, BDCODIBGE, BDCODVARA) values (",
         {c + wCpf + ", " + IntSQL(prColaborador) +
          ", 'JOSÉ D''ÁVILA', '1985-04-10', 0, 1, 'Sentença com reconhecimento de vínculo', '2023-11-20', 'SP', "
          "3550308, 12"}},
        {"insert into KRH_EMP_TRECLAMATORIA_VINC (BDCODEMP, BDCODRT, BDCODVINC, BDCODCONTRATO, BDINFOESOCIAL, "
         "BDINDREINT, BDCATDIFERENTE, BDNATATIDIFERENTE, BDMOTRESCDIFERENTE, BDMATRICULA, BDCATEGORIAESOCIAL, "
         "BDCODCBO, BDNATATIV, BDREGTRAB, BDREGPREV, BDDATAADMCOL, BDTIPOCONTRPARC, BDDURACAOCONTRATO, "
         "BDDATATERMINO, BDOBSERVACOES, BDINSCRICAO, BDINIPROC, BDFIMPROC, BDCODREPERCPROC, BDDECISAOSD, "
         "BDDECISAOABONO) values (",
         {c + "1, 1, 0, null, 1, 0, 0, 'RT-1', 101, 513505, 1, 1, 0, '2021-03-01', 0, 1, null, "
              "'Vínculo reconhecido pela sentença\nJornada de 44 horas', '11.222.333/0001-81', 202103, 202208, 1, "
              "1, 1",
          c + "2, 5, 0, null, 1, 0, 0, 'RT-2', 101, 513505, 1, 1, 0, '2022-09-01', 0, 3, '2023-02-28', null, "
              "'11.222.333/0001-81', 202209, 202302, 1, 0, 0"}},
        {"insert into KRH_EMP_TRECLAMATORIA_REM (BDCODEMP, BDCODRT, BDCODVINC, BDSEQ, BDDATAREM, BDSALCOL, "
         "BDTIPOREM, BDDESCSALVAR) values (",
         {c + "1, 1, '2021-03-01', 1800, 5, null", c + "2, 1, '2022-09-01', 2100, 6, 'Comissões sobre vendas'"}},
        {"insert into KRH_EMP_TRECLAMATORIA_RESC (BDCODEMP, BDCODRT, BDCODVINC, BDRECONHECIDA, BDDATARESCISAO, "
         "BDDATAAVPREV, BDCODMOTESRESC, BDINDPENALIM, BDPERFGTSRESC, BDVALFGTSRESC) values (",
         {c + "1, 1, '2022-08-31', '2022-09-30', 2, 3, 12.5, 350", c + "2, 0, '2023-02-28', null, 6, 0, 0, 0"}},
        {"insert into KRH_EMP_TRECLAMATORIA_VICCAT (BDCODEMP, BDCODRT, BDCODVINC, BDSEQ, BDCATEGORIAESOCIAL, "
         "BDNATATIV, BDDATAMUDANCA) values (",
         {c + "1, 1, 103, 1, '2022-01-01'"}},
        {"insert into KRH_EMP_TRECLAMATORIA_ABONO (BDCODEMP, BDCODRT, BDCODVINC, BDANOABONO) values (",
         {c + "1, 2021", c + "1, 2022"}},
        {"insert into KRH_EMP_TRECLAMATORIA_PGMES (BDCODEMP, BDCODRT, BDCODVINC, BDANOMES, BDBINSS, BDBINSS13, "
         "BDBFGTSNAODEC, BDBFGTSDECSEFIP, BDBFGTSDECESOCIAL, BDOCORRENCIA) values (",
         {c + "1, 202103, 1800, 0, 1800, 0, 0, 6", c + "1, 202112, 1800, 1800, 1800, 0, 0, 0",
          // a month of the second contract with FGTS bases only
          c + "2, 202210, 0, 0, 0, 100, 0, 0", c + "2, 202211, 2100, 0, 2100, 0, 250, 0"}},
        {"insert into KRH_TENCARGOS_RT (BDCODEMP, BDCHAVE, BDREFPGTO, BDOBSERVACOES) values (",
         {p + "'Acordo homologado'"}},
        {"insert into KRH_TENCARGOS_RT_TRAB (BDCODEMP, BDCHAVE, BDREFPGTO, BDSEQ, BDCPF) values (",
         {p + "1, " + wCpf, p + "2, " + wCpf2}},
        {"insert into KRH_EMP_BASES_TENCARGOS_RT (BDCODEMP, BDCHAVE, BDREFPGTO, BDCPF, BDREFBASE, BDBASEINSS, "
         "BDBASEINSS13) values (",
         {p + wCpf + ", 202103, 1800, 0", p + wCpf + ", 202112, 1800, 1800", p + wCpf2 + ", 202211, 2100, 0"}},
        {"insert into KRH_EMP_CR_TENCARGOS_RT (BDCODEMP, BDCHAVE, BDREFPGTO, BDCPF, BDREFBASE, BDCODCR, "
         "BDCODRECEITAESOC, BDVALORCR) values (",
         {p + wCpf + ", 202103, 1, 113851, 198", p + wCpf + ", 202112, 1, 113851, 396",
          p + wCpf2 + ", 202211, 1, 113851, 231"}},
        {"insert into KRH_EMP_IRRF_TENCARGOS_RT (BDCODEMP, BDCHAVE, BDREFPGTO, BDCPF, BDCODCR, BDCODRECEITAESOC, "
         "BDVALORIRRF, BDVALORIRRF13, BDIRRFMENSAL, BDIRRFDECIMOTERC, BDJUROSMORA, BDJUROSMORA13, BDRENDNAPTRIBUT, "
         "BDDESCRENDNAOTRIBUT, BDPREVIDENCIAOFICIAL, BDPREVIDENCIAOFICIAL13) values (",
         {p + wCpf + ", 2, 188951, 420.5, 0, 12000, 0, 300, 0, 0, null, 1320, 0",
          p + wCpf2 + ", 1, 593656, 85.1, 12.3, 4200, 2100, 0, 0, 150, 'Indenização', 462, 231"}},
        {"insert into KRH_EMP_RRA_TENCARGOS_RT (BDCODEMP, BDCHAVE, BDREFPGTO, BDCPF, BDCODCR, BDDESCRRA, "
         "BDQTDMESESRRA, BDTOTALDESPJUDICIAL) values (",
         {p + wCpf + ", 2, 'Diferenças salariais reconhecidas', 100, 800"}},
        {"insert into KRH_EMP_ADV_TENCARGOS_RT (BDCODEMP, BDCHAVE, BDREFPGTO, BDCPF, BDCODCR, BDSEQ, BDCPFADVOGADO, "
         "BDVALORPAGOADVOGADO) values (",
         {p + wCpf + ", 2, 1, '12.345.678/0001-95', 1500", p + wCpf + ", 2, 2, '111.444.777-35', 500"}},
        {"insert into KRH_EMP_PENSAO_TENCARGOS_RT (BDCODEMP, BDCHAVE, BDREFPGTO, BDCPF, BDCODCR, BDSEQ, "
         "BDCPFBENEFPENSAO, BDNOMEBENEFPENSAO, BDDATANASCIMENTO, BDVALORPENSAOMENSAL, BDVALORPENSAO13) values (",
         {p + wCpf + ", 2, 1, '390.533.447-05', 'ANA D''ÁVILA', '2012-06-01', 600, 0",
          p + wCpf2 + ", 1, 1, '853.513.468-93', 'PEDRO SOUZA', '2015-02-10', 300, 150"}},
        {"insert into KRH_EMP_DEP_TENCARGOS_RT (BDCODEMP, BDCHAVE, BDREFPGTO, BDCPF, BDCODCR, BDSEQ, "
         "BDCPFDEPENDENTE, BDNOMEDEPENDENTE, BDDTANASCIMENTO, BDGRAUPARENTESCO, BDDESCRICAO) values (",
         {p + wCpf2 + ", 1, 1, '853.513.468-93', 'PEDRO SOUZA', '2015-02-10', 3, null",
          p + wCpf2 + ", 1, 2, '046.502.170-04', 'LUÍSA SOUZA', '2018-09-21', 99, 'Enteada sob guarda'"}},
    };
    TStringList s;
    // Each row becomes a complete statement of its own; the first one ends in "values (1,
    // '0001234-56.2023.5.02.0001');".
    for (const TTabelaDemo& t : wTabelas)
        for (const std::string& l : t.Linhas) s.Add(std::string(t.Insercao) + l + ");");
    // The income-tax table: the row in force in the payment month is January's.
    s.Add(
        "update or insert into KRHF_TABELAS_TIRDADOS (BDREFIR, BDVALDEPIR) values (202301, 189.59) matching "
        "(BDREFIR);");
    // This table is keyed by month alone, not by company, so the value written here replaces
    // whatever that month already held for every company.
    s.Add(
        "update or insert into KRHF_TABELAS_TIRDADOS (BDREFIR, BDVALDEPIR) values (202401, 189.59) matching "
        "(BDREFIR);");
    // This month lies after the payment month 202402 and has a different value on purpose: a
    // lookup that took the newest row would use 199.99 where 189.59 applies.
    s.Add(
        "update or insert into KRHF_TABELAS_TIRDADOS (BDREFIR, BDVALDEPIR) values (202403, 199.99) matching "
        "(BDREFIR);");
    // An update alone creates nothing, so the company's phase row has to exist before this runs.
    s.Add("update KRH_ESOCIAL_TFASEAMENTO set BDDATAINIRT = '2023-10-01' where BDCODEMP = " + IntSQL(prEmpresa) + ";");
    // The script reports failure as text, with an empty answer meaning success. Raising here keeps
    // the caller from generating events over a claim that was not written.
    const std::string wErro = TDAOFactory::Executa_Script(s, false, false, "", 0, false);
    if (!wErro.empty()) throw Exception("Falha ao gravar o processo trabalhista de demonstração: " + wErro);
}

// Always uses worker 1 of the company. A seeding failure leaves as an exception, while a failed
// generation only becomes part of the summary line.
std::string GerarProcessoTrabalhistaDemo(int prEmpresa) {
    std::string wCpf;
    {
        // The query lives only in this block, so it is destroyed before the seeding script starts.
        TSQLMGRPool q;
        q->CommandTextParams("select BDCPFCOL from KRH_EMP_TCOLCON where BDCODEMP = ? and BDCODCOL = 1",
                             {Variant(prEmpresa)}, eaNone);
        wCpf = q->FN("BDCPFCOL").AsString();
    }
    SemearProcessoTrabalhista(prEmpresa, 1, wCpf);
    std::string w;
    // S-2500 declares the claim that S-2501 reports payments for, so it goes first. The parameters
    // are built anew for each type, and a failed first run does not stop the second.
    for (const TTipoArquivoeSocial t : {taesS2500ProcTrab, taesS2501ValoresProcTrabahistas}) {
        TParametrosGeracaoeSocial p;
        p.Tipo = t;
        p.Empresa = prEmpresa;
        p.Usuario = 1;
        // The same constants were used for seeding, so key and month point at the rows just
        // written.
        p.ChaveProcRT = cChaveProcessoDemo;
        p.Referencia = cMesPagamentoProcessoDemo;
        const TResultadoGeracaoeSocial r = TGeracaoeSocial::Executar(p);
        // The separator goes in only from the second result on, giving "X 1 gravado(s), 0
        // recusado(s); Y falhou: reason".
        w += std::string(w.empty() ? "" : "; ") + TipoArquivoeSocialToStr(t) + " " +
             (r.Concluida ? std::to_string(r.EventosGravados) + " gravado(s), " +
                                std::to_string(r.DocumentosRejeitados) + " recusado(s)"
                          : "falhou: " + r.Falha);
    }
    // 202402 / 100 gives 2024 and 202402 % 100 gives 2, which gets a leading zero, so the text
    // reads "2024-02". The counts of contracts and workers are fixed text and must follow any
    // change to the seeded rows.
    return "Processo trabalhista " + std::to_string(cChaveProcessoDemo) + " (2 contratos, encargos de " +
           std::to_string(cMesPagamentoProcessoDemo / 100) + "-" + (cMesPagamentoProcessoDemo % 100 < 10 ? "0" : "") +
           std::to_string(cMesPagamentoProcessoDemo % 100) + " de 2 trabalhadores): " + w;
}
