// The demo's health and safety.
#include "uDemoSST.h"

#include "QDRPackagesComponents/Usqldbmgr.h"
#include "uArquivoEventosConsultas.h"
#include "uGeracaoeSocial.h"

namespace {

// Runs one statement on a manager taken for that call, binding the values to the question marks by
// position. Nothing is returned, so a caller cannot tell how many rows an update touched.
void Executar(const std::string& prSQL, const std::vector<Variant>& prParametros) {
    TSQLMGRPool q;
    q->CommandTextParams(prSQL, prParametros, eaExecute);
}

// The line of a kind's run that reports counts: stored, refused, errors and warnings.
std::string Resumo(const char* prCodigo, const TResultadoGeracaoeSocial& prResultado, const std::string& prQue) {
    // A run that did not conclude shows only its reason, not its counts. A concluded one reads
    // like "S-2220: 1 evento(s) gravado(s) (exame admissional do colaborador 1), 0 recusado(s), 0
    // erro(s), 0 de atenção".
    if (!prResultado.Concluida) return std::string(prCodigo) + ": falhou: " + prResultado.Falha;
    return std::string(prCodigo) + ": " + std::to_string(prResultado.EventosGravados) + " evento(s) gravado(s) (" +
           prQue + "), " + std::to_string(prResultado.DocumentosRejeitados) + " recusado(s), " +
           std::to_string(prResultado.Erros) + " erro(s), " + std::to_string(prResultado.Atencoes) + " de atenção";
}

// The SST start, the company's send options, the agents, protector, physician and partner the
// entries name, and the worker's environmental conditions (three agents); then its S-2240.
std::string CondicoesAmbientais(TParametrosGeracaoeSocial p) {
    const Variant E(p.Empresa), C(p.Colaborador);
    // Date and month describe the same start, 2021-10-13 and 202110, and must move together. The
    // entries seeded below are from 2024, well after it. This only updates, so the company's phase
    // row must already exist.
    Executar("update KRH_ESOCIAL_TFASEAMENTO set BDDATAINISST = ?, BDREFINISST = ? where BDCODEMP = ?",
             {Variant::FromDate(EncodeDate(2021, 10, 13)), Variant(202110), E});
    // The S-2220 option is switched on here too, although the exam case is the one that needs it.
    Executar(
        "update or insert into KRH_EMP_ESOCIAL_TCONFIGSST (BDCODEMP, BDENVIOS2220, BDENVIOS2240) values (?, ?, ?) "
        "matching (BDCODEMP)",
        {E, Variant(1), Variant(1)});
    // BDCODIGO is the key the worker's agent rows point at. Those rows have a column also called
    // BDCODAG, but there it holds this key (1, 2 or 3), while here BDCODAG holds the official code
    // text.
    Executar(
        "update or insert into KSST_BASE_AGNOCIVO (BDCODIGO, BDCODAG, BDDESCRICAO) values (?, ?, ?) matching "
        "(BDCODIGO)",
        {Variant(1), Variant(std::string("01.18.001")), Variant(std::string("Ruído"))});
    Executar(
        "update or insert into KSST_BASE_AGNOCIVO (BDCODIGO, BDCODAG, BDDESCRICAO) values (?, ?, ?) matching "
        "(BDCODIGO)",
        {Variant(2), Variant(std::string("01.01.001")), Variant(std::string("Agentes químicos"))});
    Executar(
        "update or insert into KSST_BASE_AGNOCIVO (BDCODIGO, BDCODAG, BDDESCRICAO) values (?, ?, ?) matching "
        "(BDCODIGO)",
        {Variant(3), Variant(std::string("02.01.014")), Variant(std::string("Calor"))});
    // Equipment 1 is the one linked to the noise agent further down.
    Executar(
        "update or insert into KSST_BASE_EPI (BDCODEPI, BDDOCUMENTO, BDDESCRICAO) values (1, ?, ?) matching "
        "(BDCODEPI)",
        {Variant(std::string("19176")), Variant(std::string("Protetor auricular tipo concha"))});
    // Physician 1 is shared by the whole demo: the environmental records, the admission
    // certificate, both accident certificates and the toxicology exam all name this code.
    Executar(
        "update or insert into KRH_BASE_TMEDICOS (BDCODMED, BDNOMMED, BDORGAOCLASSE, BDNUMMED, BDCODUF, "
        "BDCPFMED) values (1, ?, 0, ?, 35, ?) matching (BDCODMED)",
        {Variant(std::string("DRA. LÚCIA DO TRABALHO")), Variant(std::string("123456")),
         Variant(std::string("111.444.777-35"))});
    // Partner 1 is the second person responsible for the environmental records.
    Executar(
        "update or insert into EMPRESAS_TSOC (BDCODEMP, BDCODSOC, BDNOMSOC, BDCGCCEISOC, BDCODUFRG) values (?, 1, "
        "?, ?, 35) matching (BDCODEMP, BDCODSOC)",
        {E, Variant(std::string("ANTÔNIO PADEIRO")), Variant(std::string("529.982.247-25"))});
    // BDCHAVE 1 identifies this entry, and the agent, equipment, requirement and responsible rows
    // below repeat it. Unlike the catalogue rows above, the entry and its children are plain
    // inserts, so a second run for the same worker does not overwrite them.
    Executar(
        "insert into KSST_EMP_CONDAMB (BDCODEMP, BDCODCOL, BDCHAVE, BDDATAINI, BDLOCALTRAB, BDDESCSETOR, "
        "BDDESCATI, BDOBSERVACOES) values (?, ?, 1, ?, 1, ?, ?, ?)",
        {E, C, Variant::FromDate(EncodeDate(2024, 1, 8)), Variant(std::string("PRODUÇÃO")),
         Variant(std::string("Operar o forno e a masseira; limpar os equipamentos.")),
         Variant(std::string("Laudo técnico de janeiro de 2024."))});
    // Noise measured, protector used and effective; chemicals and heat assessed qualitatively.
    const char* const cAgentes =
        "insert into KSST_EMP_AGENTENOCIVO (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDCODAG, BDOBSERVACAO, "
        "BDTIPOAVALIACAO, BDINTENSIDADE, BDTOLERANCIA, BDCODUNI, BDTECNICAUTIL, BDUTILIZAEPC, BDEPCEFICAZES, "
        "BDUTILIZAEPI, BDEPIEFICAZES) values (?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    // The noise exceeds its limit, 86.5 against 85. It is the only agent with both figures and an
    // answer on how effective the protector is, and the only one with equipment and requirement
    // rows, which find it through BDORDEM 1.
    Executar(cAgentes, {E, C, Variant(1), Variant(1), Variant(std::string("Ruído contínuo da masseira")), Variant(1),
                        Variant(std::string("86.5")), Variant(std::string("85")), Variant(2),
                        Variant(std::string("NHO 01")), Variant(1), Variant::Null(), Variant(3), Variant(1)});
    // An agent assessed qualitatively has no measurement to give: its unit is 0 and the
    // effectiveness answers stay null. The heat agent below follows the same pattern.
    Executar(cAgentes, {E, C, Variant(2), Variant(2), Variant(std::string("Farinha em suspensão")), Variant(2),
                        Variant(std::string()), Variant(std::string()), Variant(0), Variant(std::string()), Variant(1),
                        Variant::Null(), Variant(1), Variant::Null()});
    Executar(cAgentes, {E, C, Variant(3), Variant(3), Variant(std::string()), Variant(2), Variant(std::string()),
                        Variant(std::string()), Variant(0), Variant(std::string()), Variant(2), Variant::Null(),
                        Variant(2), Variant::Null()});
    // The four fixed ones are, in order, the entry, the agent's position, the equipment's position
    // under that agent and the equipment code from the catalogue.
    Executar(
        "insert into KSST_EMP_AGENTENOCIVO_EPI (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDORDEMEPI, BDCODEPI) "
        "values (?, ?, 1, 1, 1, 1)",
        {E, C});
    // Attached to the agent rather than to the equipment: entry 1, agent position 1, then the six
    // requirement answers, all 1.
    Executar(
        "insert into KSST_EMP_AN_REQUISITOSEPI (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDPROTCOLETIVA, "
        "BDCONDFUNC, BDUSOININTERRUPTO, BDPRAZOVALIDADE, BDPERIODICTROCA, BDHIGIENIZACAO) values (?, ?, 1, 1, 1, "
        "1, 1, 1, 1, 1)",
        {E, C});
    // The type decides which column names the person: type 0 fills BDCODRESP with the physician,
    // and type 1, in the next insert, fills BDRESPONSAVELEMP with the partner.
    Executar(
        "insert into KSST_EMP_RESPREGAMB (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDTIPORESPONSAVEL, BDCODRESP) "
        "values (?, ?, 1, 1, 0, 1)",
        {E, C});
    Executar(
        "insert into KSST_EMP_RESPREGAMB (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDTIPORESPONSAVEL, "
        "BDRESPONSAVELEMP) values (?, ?, 1, 2, 1, 1)",
        {E, C});

    // The parameters arrive by value, so setting the type changes only this function's copy and
    // the next case starts from the common fields. The run comes last because the event is made
    // from the rows written above.
    p.Tipo = taesS2240ExpRisco;
    return Resumo("S-2240", TGeracaoeSocial::Executar(p),
                  "condições ambientais do colaborador " + std::to_string(p.Colaborador));
}

// The worker's admission exam, fit, with two exams; physician 1 examined and answers for the
// health programme. Then its S-2220.
std::string ExameAdmissional(TParametrosGeracaoeSocial p) {
    // Needs CondicoesAmbientais to have run first, since it records physician 1 and switches on
    // the company's S-2220 option.
    const Variant E(p.Empresa), C(p.Colaborador);
    // Certificate code 1 is fixed here and repeated in the exam rows, which is what joins them to
    // it.
    Executar(
        "insert into KRH_EMP_TCOL_ASO (BDCODEMP, BDCODCOL, BDCODASO, BDDTASO, BDTPASO, BDRESULTASO, BDCODMED, "
        "BDCODMEDRESPPCMSO) values (?, ?, 1, ?, 1, 1, 1, 1)",
        {E, C, Variant::FromDate(EncodeDate(2024, 1, 25))});
    const char* const cExames =
        "insert into KRH_EMP_TCOL_ASO_EXAME (BDCODEMP, BDCODCOL, BDCODASO, BDSEQEXAME, BDDTEXAME, BDDESCEXAME, "
        "BDCODPROCDIAG, BDORDEMEXAME, BDRESULTADO) values (?, ?, 1, ?, ?, ?, ?, ?, ?)";
    Executar(cExames, {E, C, Variant(1), Variant::FromDate(EncodeDate(2024, 1, 25)),
                       Variant(std::string("Exame clínico admissional")), Variant(295), Variant(1), Variant::Null()});
    // This exam took place the day before the certificate, 2024-01-24 against 2024-01-25, so an
    // exam's date cannot be taken from the certificate. It also carries a result, which the
    // clinical exam leaves null.
    Executar(cExames, {E, C, Variant(2), Variant::FromDate(EncodeDate(2024, 1, 24)),
                       Variant(std::string("Audiometria tonal")), Variant(281), Variant(1), Variant(1)});
    p.Tipo = taesS2220Monit;
    return Resumo("S-2220", TGeracaoeSocial::Executar(p),
                  "exame admissional do colaborador " + std::to_string(p.Colaborador));
}

// A work accident of the worker (cut with a knife at the bakery, a typical accident) and, a week
// later, its reopening, with the toxicology start and the CAT tables they name. The government's
// return is played by marking the initial CAT's event integrated with a receipt, which the
// reopening names.
std::string Acidente(TParametrosGeracaoeSocial p) {
    const Variant E(p.Empresa), C(p.Colaborador);
    // The accident itself does not depend on this date; ExameToxicologico does, as it sets no
    // start of its own. Calling that case without this one would leave the toxicology start unset
    // by the demo.
    Executar("update KRH_ESOCIAL_TFASEAMENTO set BDDATAETOXIC = ? where BDCODEMP = ?",
             {Variant::FromDate(EncodeDate(2023, 9, 1)), E});
    // Matches the options row that CondicoesAmbientais wrote. Only the named column changes, so
    // the S-2220 and S-2240 options stay on.
    Executar(
        "update or insert into KRH_EMP_ESOCIAL_TCONFIGSST (BDCODEMP, BDENVIOS2210) values (?, 1) matching "
        "(BDCODEMP)",
        {E});
    // The state goes in before the city, whose row refers to it by code 35.
    Executar("update or insert into TUF (BDCODUF, BDSIGLAUF) values (35, 'SP') matching (BDCODUF)", {});
    // City 9101 is the accident's place, fixed in the CAT insert below. The disease further down
    // has the same number, but in a table of its own.
    Executar(
        "update or insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF, BDCODIBGE) values (9101, ?, 35, 3550308) "
        "matching (BDCODCID)",
        {Variant(std::string("São Paulo"))});
    // Matched by its description because the CAT stores the text 'Rua' and not a code.
    Executar("update or insert into TLOGRADOURO (BDDESCLOGR, BDSIGLALOGR) values ('Rua', 'R') matching (BDDESCLOGR)",
             {});
    // This and the next three tables work alike: a local key, 1, which the CAT rows use, and
    // beside it the eSocial code that the key translates to. Changing the key here means changing
    // it in the CAT inserts as well.
    Executar(
        "update or insert into TCAT_SITGERACTRAB (BDCODSITGER, BDDESCSITGER, BDCODSITGERESOC) values (1, ?, "
        "'200004300') matching (BDCODSITGER)",
        {Variant(std::string("Ferramenta manual sem força motriz"))});
    Executar(
        "update or insert into TCAT_NATLESAO (BDCODNATLESAO, BDDESCNATLESAO, BDCODNATLESAOESOC) values (1, ?, "
        "'702000000') matching (BDCODNATLESAO)",
        {Variant(std::string("Corte, laceração"))});
    Executar(
        "update or insert into TCAT_PCORPOATINGIDA (BDCODPCORPO, BDDESCPCORPO, BDCODPCORPOESOC) values (1, ?, "
        "'755030000') matching (BDCODPCORPO)",
        {Variant(std::string("Dedo"))});
    Executar(
        "update or insert into TCAT_AGENTECAUSADOR (BDCODAGCAUSA, BDDESCAGCAUSA, BDCODAGCAUSAESOC) values (1, "
        "?, '302010300') matching (BDCODAGCAUSA)",
        {Variant(std::string("Faca"))});
    Executar(
        "update or insert into KRH_BASE_TDOENCAS (BDCODDOE, BDCODTCID, BDDESCDOE) values (9101, 'S610', ?) "
        "matching (BDCODDOE)",
        {Variant(std::string("Ferimento de dedo"))});
    // Whatever both CATs have in common is fixed in the text, such as the street type, number,
    // postal code and city. The thirteen parameters cover what differs, plus a few texts that
    // happen to be equal. The yes/no columns take the words 'TRUE' and 'FALSE'.
    const char* const cCAT =
        "insert into KRH_EMP_TCAT (BDCODEMP, BDCODCOL, BDCHAVE, BDEMITENTE, BDDATAACIDENTE, BDDATAULTIMODIA, "
        "BDHORAACIDENTE, BDTIPOCAT, BDTIPOAFAST, BDINICIATIVA, BDDESCACIDENTE, BDLOCALACIDENTE, BDESPLOCALACIDENTE, "
        "BDLOGRADLOCACID, BDENDLOCACID, BDNUMLOCACID, BDHRSTRABANTESACID, BDCEPCAT, BDBAICAT, BDHOUVEOBITO, "
        "BDREGPOLICIAL, BDAFASTAMENTO, BDCODSITGER, BDCODCID, BDCATORIGEM) values (?, ?, ?, 0, ?, ?, ?, ?, 0, 0, ?, "
        "1, ?, 'Rua', ?, '250', '03:15', '01001-000', ?, 'FALSE', 'FALSE', ?, 1, 9101, ?)";
    // The initial CAT has type 0 and no origin, and the worker was not put on leave.
    Executar(cCAT,
             {E, C, Variant(1), Variant::FromDate(EncodeDate(2024, 1, 29)), Variant::FromDate(EncodeDate(2024, 1, 29)),
              Variant(std::string("09:45:00")), Variant(0), Variant(std::string("Cortou o dedo ao fatiar o pão.")),
              Variant(std::string("Padaria, bancada")), Variant(std::string("das Flores")),
              Variant(std::string("Centro")), Variant(std::string("FALSE")), Variant::Null()});
    // The reopening has type 1, and its last value, 1, is the BDCHAVE of the initial CAT, so that
    // row has to be there first. It has no last day worked but does put the worker on leave.
    Executar(cCAT, {E, C, Variant(2), Variant::FromDate(EncodeDate(2024, 2, 5)), Variant::Null(),
                    Variant(std::string("14:00:00")), Variant(1),
                    Variant(std::string("O corte infeccionou; afastado para tratamento.")),
                    Variant(std::string("Padaria, bancada")), Variant(std::string("das Flores")),
                    Variant(std::string("Centro")), Variant(std::string("TRUE")), Variant(1)});
    // One certificate per CAT, naming the injury and disease seeded above and the physician
    // recorded by CondicoesAmbientais. The treatment goes from 1 day in the first to 10 in the
    // reopening.
    const char* const cAtestado =
        "insert into KRH_EMP_TCAT_ATESTADO (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDDTATEND, BDHORAATEND, BDDIASTRAT, "
        "BDDESCLESAO, BDINDINTERN, BDCODNATLESAO, BDCODDOE, BDCODMED) values (?, ?, ?, 1, ?, ?, ?, ?, 'FALSE', 1, "
        "9101, 1)";
    Executar(cAtestado, {E, C, Variant(1), Variant::FromDate(EncodeDate(2024, 1, 29)), Variant(std::string("10:30:00")),
                         Variant(1), Variant(std::string("Corte no indicador"))});
    Executar(cAtestado, {E, C, Variant(2), Variant::FromDate(EncodeDate(2024, 2, 5)), Variant(std::string("15:00:00")),
                         Variant(10), Variant(std::string("Infecção do corte"))});
    // Both CATs concern the same finger and the same knife, so they get identical rows apart from
    // the key.
    for (int wChave : {1, 2}) {
        Executar(
            "insert into KRH_EMP_TCAT_PATINGIDAS (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDCODPCORPO, "
            "BDLATERALIDADE) values (?, ?, ?, 1, 1, 2)",
            {E, C, Variant(wChave)});
        Executar(
            "insert into KRH_EMP_TCAT_AGCAUSADOR (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDCODAGCAUSA) values (?, "
            "?, ?, 1, 1)",
            {E, C, Variant(wChave)});
    }
    // Each run is aimed at one CAT by its key. Both CATs are already stored, so the key is what
    // keeps the runs apart.
    p.Tipo = taesS2210CAT;
    p.ChaveCAT = 1;
    int wCATs = 0;
    TResultadoGeracaoeSocial a = TGeracaoeSocial::Executar(p);
    if (a.Concluida) {
        wCATs += a.EventosGravados;
        // Narrowed by company, type, worker and CAT key. With the company alone, the update below
        // would also mark the S-2240 and S-2220 events stored earlier in this demo.
        ArquivoEventos::TFiltroEvento wCAT = ArquivoEventos::DaEmpresa(p.Empresa);
        wCAT.Tipo = taesS2210CAT;
        wCAT.Colunas.insert(wCAT.Colunas.end(), {{"BDCODCOL", C}, {"BDCHAVECAT", Variant(1)}});
        // Has to happen between the two runs: the reopening is generated next and takes this
        // receipt from the initial CAT's event.
        ArquivoEventos::Atualizar(wCAT, {{"BDSTATUS", Variant(ValorStatus(TStatusEvento::seIntegrado))},
                                         {"BDRECIBO", Variant(std::string("1.1.0000000000000002210"))}});
        p.ChaveCAT = 2;
        // Reuses the same variable, so the check below sees the last run made, whichever it was.
        a = TGeracaoeSocial::Executar(p);
        wCATs += a.Concluida ? a.EventosGravados : 0;
    }
    // If the initial CAT failed, the reopening was never tried and this is its reason. If the
    // reopening failed, only that reason is given and the event already stored for the initial CAT
    // is not counted in the line.
    if (!a.Concluida) return "S-2210: falhou: " + a.Falha;
    return "S-2210: " + std::to_string(wCATs) +
           " evento(s) gravado(s) (a CAT inicial e a de reabertura do colaborador " + std::to_string(p.Colaborador) +
           ")";
}

// A toxicology exam of the worker and its S-2221.
std::string ExameToxicologico(TParametrosGeracaoeSocial p) {
    const Variant E(p.Empresa), C(p.Colaborador);
    // The exam asks for its own event through BDGERAEVENTO2221 and names physician 1. Its date,
    // 2024-01-26, falls after the toxicology start of 2023-09-01 set by Acidente.
    Executar(
        "insert into KRH_EMP_TCOL_EXAME_TOX (BDCODEMP, BDCODCOL, BDCODIGO, BDDTEXAME, BDCNPJ, BDCODEXAME, "
        "BDGERAEVENTO2221, BDCODMED) values (?, ?, 1, ?, ?, ?, 'TRUE', 1)",
        {E, C, Variant::FromDate(EncodeDate(2024, 1, 26)), Variant(std::string("11.222.333/0001-81")),
         Variant(std::string("AB123456789"))});
    p.Tipo = taesS2221Toxic;
    // The BDCODIGO of the exam inserted above.
    p.ChaveEToxic = 1;
    const TResultadoGeracaoeSocial t = TGeracaoeSocial::Executar(p);
    if (!t.Concluida) return "S-2221: falhou: " + t.Falha;
    return "S-2221: " + std::to_string(t.EventosGravados) +
           " evento(s) gravado(s) (exame toxicológico do colaborador " + std::to_string(p.Colaborador) + ")";
}

}  // namespace

// Gives one line per case. A generation that fails becomes that case's line and the next case
// still runs, whereas an exception while seeding is not caught here and ends the whole demo.
std::vector<std::string> DemoSST(int prEmpresa, int prColaborador) {
    // Holds what the four cases share; each receives a copy and adds its own type and key.
    TParametrosGeracaoeSocial p;
    p.Empresa = prEmpresa;
    p.Colaborador = prColaborador;
    p.Referencia = 202402;
    p.Usuario = 1;
    // In this order: the exam and the accident name the physician the first case records.
    std::vector<std::string> wLinhas;
    wLinhas.push_back(CondicoesAmbientais(p));
    wLinhas.push_back(ExameAdmissional(p));
    wLinhas.push_back(Acidente(p));
    wLinhas.push_back(ExameToxicologico(p));
    return wLinhas;
}
