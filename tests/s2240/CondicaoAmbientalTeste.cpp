// Builders of the S-2240 tests.
#include "CondicaoAmbientalTeste.h"

#include "SQLTeste.h"
#include "uevtExpRiscoDorva.h"

namespace {

// Fills the tables for one worker's environmental condition and runs the S-2240 generator on it.
// The chained setters only store values in the builder; Criar turns them into one entry row and
// its child rows, tied together by company, worker and entry key. The equipment and responsible
// codes it writes, and the agents of AusenciaTeste and RuidoTeste, are the ones TabelasSSTTeste
// inserts. GerarS2240 takes the same three key numbers and returns nothing, so a test looks for
// the outcome in the database. IntOuNull maps only cNuloTeste to null, which leaves 0 usable as a
// real answer.
Variant IntOuNull(int prValor) {
    return prValor == cNuloTeste ? Variant::Null() : Variant(prValor);
}

}  // namespace

void TabelasSSTTeste() {
    const char* const cAgentes[][2] = {{"1", "09.01.001"}, {"2", "01.18.001"}, {"3", "02.01.014"},
                                       {"4", "01.01.001"}, {"5", "05.01.001"}, {"6", ""}};
    // The code travels as text in the array and becomes a number here: the second pair is stored
    // as agent 2, "01.18.001", described as "AGENTE 01.18.001".
    for (const auto& a : cAgentes)
        ExecutarSQL("insert into KSST_BASE_AGNOCIVO (BDCODIGO, BDCODAG, BDDESCRICAO) values (?, ?, ?)",
                    {Variant(std::stoi(a[0])), Variant(std::string(a[1])), Variant(std::string("AGENTE ") + a[1])});
    ExecutarSQL("insert into KSST_BASE_EPI (BDCODEPI, BDDOCUMENTO, BDDESCRICAO) values (1, '12345', 'PROTETOR')");
    ExecutarSQL(
        "insert into KRH_BASE_TMEDICOS (BDCODMED, BDNOMMED, BDORGAOCLASSE, BDNUMMED, BDCODUF, BDCPFMED) values (1, "
        "'ANA MEDICA', 0, 'CRM123', 35, '111.444.777-35')");
    // Matching on company and partner code overwrites a partner 1 that company 1 already has
    // instead of adding a second row.
    ExecutarSQL(
        "update or insert into EMPRESAS_TSOC (BDCODEMP, BDCODSOC, BDNOMSOC, BDCGCCEISOC, BDCODUFRG) values (1, 1, "
        "'JOAO SOCIO', '529.982.247-25', 35) matching (BDCODEMP, BDCODSOC)");
}

// The S-2240 option comes first in the parameters but last in the columns, so the value list
// reorders them: a call with (1, 2) stores 1 for S-2210, 1 for S-2220 and 2 for S-2240. A second
// call for the same company replaces all three options.
void ConfiguracaoSSTTeste(int prEmpresa, int prS2240, int prS2210, int prS2220) {
    ExecutarSQL(
        "update or insert into KRH_EMP_ESOCIAL_TCONFIGSST (BDCODEMP, BDENVIOS2210, BDENVIOS2220, BDENVIOS2240) values "
        "(?, ?, ?, ?) matching (BDCODEMP)",
        {Variant(prEmpresa), Variant(prS2210), Variant(prS2220), Variant(prS2240)});
}

// The default start, 2024-02-01, lies one month before the default event date of GerarS2240, so an
// entry built without Inicio is already in force on that date.
TCondicaoAmbientalTeste::TCondicaoAmbientalTeste(int prEmpresa, int prColaborador, int prChave)
    : FEmpresa(prEmpresa), FColaborador(prColaborador), FChave(prChave), FInicio(EncodeDate(2024, 2, 1)) {}

TCondicaoAmbientalTeste& TCondicaoAmbientalTeste::Inicio(TDateTime prData) {
    FInicio = prData;
    return *this;
}
TCondicaoAmbientalTeste& TCondicaoAmbientalTeste::Local(int prLocal) {
    FLocal = prLocal;
    return *this;
}
TCondicaoAmbientalTeste& TCondicaoAmbientalTeste::Setor(const std::string& prSetor) {
    FSetor = prSetor;
    return *this;
}
TCondicaoAmbientalTeste& TCondicaoAmbientalTeste::Atividade(const std::string& prAtividade) {
    FAtividade = prAtividade;
    return *this;
}
TCondicaoAmbientalTeste& TCondicaoAmbientalTeste::Observacoes(const std::string& prObs) {
    FObs = prObs;
    return *this;
}
// Keeps a copy, so the caller may alter its agent and add it again. Give each agent of an entry
// its own Ordem, since equipment and requirement rows refer to their agent by that number.
TCondicaoAmbientalTeste& TCondicaoAmbientalTeste::Agente(const TAgenteTeste& prAgente) {
    FAgentes.push_back(prAgente);
    return *this;
}
// Sets a flag only; Criar writes the two rows, whatever the point in the chain where this was
// called.
TCondicaoAmbientalTeste& TCondicaoAmbientalTeste::Responsaveis() {
    FResponsaveis = true;
    return *this;
}

// Writes the entry before the rows that carry its key. The builder stays unchanged, so a second
// call would insert the same keys again.
void TCondicaoAmbientalTeste::Criar() const {
    const Variant E(FEmpresa), C(FColaborador), K(FChave);
    ExecutarSQL(
        "insert into KSST_EMP_CONDAMB (BDCODEMP, BDCODCOL, BDCHAVE, BDDATAINI, BDLOCALTRAB, BDDESCSETOR, BDDESCATI, "
        "BDOBSERVACOES) values (?, ?, ?, ?, ?, ?, ?, ?)",
        {E, C, K, FInicio > 0 ? Variant::FromDate(FInicio) : Variant::Null(), IntOuNull(FLocal), Variant(FSetor),
         Variant(FAtividade), Variant(FObs)});
    for (const TAgenteTeste& a : FAgentes) {
        // The evaluation type and the EPC and EPI answers can be null, which differs from an
        // answer of 0. Unidade has no such mapping and is stored as it stands, 0 included.
        ExecutarSQL(
            "insert into KSST_EMP_AGENTENOCIVO (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDCODAG, BDOBSERVACAO, "
            "BDTIPOAVALIACAO, BDINTENSIDADE, BDTOLERANCIA, BDCODUNI, BDTECNICAUTIL, BDUTILIZAEPC, BDEPCEFICAZES, "
            "BDUTILIZAEPI, BDEPIEFICAZES, BDNUMPROCESSO) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {E, C, K, Variant(a.Ordem), Variant(a.Agente), Variant(a.Descricao), IntOuNull(a.TipoAvaliacao),
             Variant(a.Intensidade), Variant(a.Tolerancia), Variant(a.Unidade), Variant(a.Tecnica),
             IntOuNull(a.UtilizaEPC), IntOuNull(a.EPCEficaz), IntOuNull(a.UtilizaEPI), IntOuNull(a.EPIEficaz),
             a.Processo.empty() ? Variant::Null() : Variant(a.Processo)});
        // Links the agent to equipment 1 as its first item. BDORDEM repeats the agent's order: for
        // an agent of order 2 the row holds 2, 1, 1 after the key.
        if (a.ComEPI)
            ExecutarSQL(
                "insert into KSST_EMP_AGENTENOCIVO_EPI (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDORDEMEPI, BDCODEPI) "
                "values (?, ?, ?, ?, 1, 1)",
                {E, C, K, Variant(a.Ordem)});
        // Independent of ComEPI, so a test can have requirements without equipment. Every
        // requirement is answered 1 except BDPERIODICTROCA, which is 0.
        if (a.ComRequisito)
            ExecutarSQL(
                "insert into KSST_EMP_AN_REQUISITOSEPI (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDPROTCOLETIVA, "
                "BDCONDFUNC, BDUSOININTERRUPTO, BDPRAZOVALIDADE, BDPERIODICTROCA, BDHIGIENIZACAO) values (?, ?, ?, ?, "
                "1, 1, 1, 1, 0, 1)",
                {E, C, K, Variant(a.Ordem)});
    }
    if (FResponsaveis) {
        // Type 0 names the physician through BDCODRESP, while type 1 below names the partner
        // through BDRESPONSAVELEMP; each row leaves the other's column out.
        ExecutarSQL(
            "insert into KSST_EMP_RESPREGAMB (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDTIPORESPONSAVEL, BDCODRESP) "
            "values (?, ?, ?, 1, 0, 1)",
            {E, C, K});
        ExecutarSQL(
            "insert into KSST_EMP_RESPREGAMB (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDTIPORESPONSAVEL, "
            "BDRESPONSAVELEMP) values (?, ?, ?, 2, 1, 1)",
            {E, C, K});
    }
}

TAgenteTeste AusenciaTeste(int prOrdem) {
    TAgenteTeste a;
    a.Ordem = prOrdem;
    a.Agente = 1;
    return a;
}

// EPCEficaz keeps cNuloTeste and is stored as null, because effectiveness has no answer when EPC
// does not apply. Intensity and limit are both 85, the measured value exactly at the limit.
TAgenteTeste RuidoTeste(int prOrdem) {
    TAgenteTeste a;
    a.Ordem = prOrdem;
    a.Agente = 2;
    a.Descricao = "RUÍDO CONTÍNUO";
    a.TipoAvaliacao = 1;
    a.Intensidade = "85";
    a.Tolerancia = "85";
    a.Unidade = 2;
    a.Tecnica = "NR-15 ANEXO 1";
    a.UtilizaEPC = 1;
    a.UtilizaEPI = 3;
    a.EPIEficaz = 1;
    a.ComEPI = true;
    a.ComRequisito = true;
    return a;
}

void GerarS2240(int prEmpresa, int prColaborador, int prChave, const std::string& prClasseDono, TDateTime prData,
                bool prSomenteAuditar) {
    // Declared before the generator so that it outlives it, and named before it is passed on as
    // the owner.
    TComponent wDono(nullptr);
    wDono.SetClassName(prClasseDono);
    TevtExpRiscoDorva g(&wDono);
    g.SetCodigoEmpresa(prEmpresa);
    g.SetCodigoColaborador(prColaborador);
    g.SetChavePPP(prChave);
    g.SetDataEvento(prData);
    g.SetProcessoAuditor(prSomenteAuditar);
    g.ExecuteColCon_Terc(false);
}
