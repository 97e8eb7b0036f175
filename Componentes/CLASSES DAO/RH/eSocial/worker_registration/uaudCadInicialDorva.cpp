// The admission auditor: binding to the generator, the decision whether the audit runs,
// the choice of the rule group by event kind and owner screen, the rule frames and the
// finding. The rules themselves are in the uaudCadInicialDorva_*.cpp units, one per topic.
#include "uaudCadInicialDorva.h"

#include <iterator>
#include <map>

#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "uevtAdmissaoDorva.h"
#include "uevtDadosColCon.h"
#include "uevtDadosEmpresa.h"

namespace {

// Names in the tables below omit this prefix. SemPrefixo removes it before a search and
// ProcessaGrupo puts it back when it hands a rule to ExecutaRegra.
const std::string cPrefixo = "Get_Inc_aud_Valida_";

// Lets callers use either form: "Get_Inc_aud_Valida_Telefone" and "Telefone" both become
// "Telefone". A name shorter than the prefix compares as different and is returned unchanged.
std::string SemPrefixo(const std::string& prNome) {
    return prNome.compare(0, cPrefixo.size(), cPrefixo) == 0 ? prNome.substr(cPrefixo.size()) : prNome;
}

// A missing component gives an empty name, which matches none of the screen names, so callers need
// no null test of their own.
std::string ClasseDe(const TComponent* prComponente) {
    return prComponente != nullptr ? prComponente->ClassName() : std::string();
}

// The rules each group runs, by name (without the prefix), in the order they run.
const char* const cTodas[] = {"TipoColInvalido",
                              "IndicativoHorNot",
                              "Telefone",
                              "TipoJornada",
                              "NomeColaborador",
                              "CPFColEmBranco",
                              "DataNascColaborador",
                              "PaisOrigemEmBranco",
                              "EnderecoEmBranco",
                              "CidadeEmBranco",
                              "CEPEmBranco",
                              "emailCol",
                              "TamanhoCPFCol",
                              "TamanhoCEPCol",
                              "IndicativoContrat",
                              "FimPrazoExperiencia",
                              "Cota_Deficiencia",
                              "RegimePrev",
                              "CNPJParticipanteInvalido",
                              "SexoEmBranco",
                              "SexoInvalido",
                              "RacaCorEmBranco",
                              "RacaCorInvalido",
                              "GrauInstrEmBranco",
                              "GrauInstrInvalido",
                              "UFEmBranco",
                              "PaisResidEmBranco",
                              "TempoResidEmBranco",
                              "TempoResidInvalido",
                              "CondIngresEmBranco",
                              "CondIngresInvalido",
                              "CondIngresTempoResid",
                              "CotaDefInvalido",
                              "DeficienciasEmBranco",
                              "MatriculaColEmBranco",
                              "RegimePrevEmBranco",
                              "DtAdmColEmBranco",
                              "DtAdmColInvalido",
                              "TipoAdmColEmBranco",
                              "TipoAdmColInvalido",
                              "IndicAdmEmBranco",
                              "IndicAdmInvalido",
                              "RegimeJorEmBranco",
                              "RegimeJorInvalido",
                              "SindicatoColEmBranco",
                              "CNPJSindicatoEmBranco",
                              "CNPJSindicatoInvalido",
                              "IndicativoHorNotEmBranco",
                              "DataOpcaoEmBranco",
                              "HipoteseLegalEmBranco",
                              "HipoteseLegalInvalido",
                              "JustDetalhadaEmBranco",
                              "JustDetalhadaInvalido",
                              "CPFColSubstEmBranco",
                              "CPFColSubstInvalido",
                              "FimPrazoEmBranco",
                              "CBOInvalido",
                              "CatESocialEmBranco",
                              "CatESocialInvalido",
                              "SalBaseEmbranco",
                              "PercBaseComissEmBranco",
                              "PercBaseComissInvalido",
                              "TipoContrTrabEmBranco",
                              "TipoContrTrabInvalido",
                              "FimPrazoEmBranco2",
                              "IndicativoContrEmBranco",
                              "IndicativoContrInvalido",
                              "HoraSemanaEmBranco",
                              "TipoJorTrabEmBranco",
                              "AlvaraJusticaEmBranco",
                              "ProcessoEmBranco",
                              "ProcessoInvalido",
                              "NumeroProcessoEmBranco",
                              "NumeroProcessoInvalido",
                              "CNPJEmpAnteriorEmBranco",
                              "CNPJEmpAnteriorInvalido",
                              "MatriculaAntEmBranco",
                              "MatriculaAntInvalido",
                              "DataTransfEmBranco",
                              "DataIniAfastEmBranco",
                              "DataIniAfastInvalido",
                              "MotivoESocialEmBranco",
                              "MotivoESocialInvalido",
                              "DataRescisaoEmBranco",
                              "DataRescisaoInvalido",
                              "NomeInvalido",
                              "PaisOrigemInvalido",
                              "PaisNacioInvalido",
                              "VinculoEmpEmBranco",
                              "VinculoEmpInvalido",
                              "VinculoEmpInvalido2",
                              "MatriculaInvalido",
                              "NomeColInvalido",
                              "NumeroInvalido",
                              "TipoJorTrabInvalido",
                              "Horario2EmBranco",
                              "IndHorNotInvalido",
                              "IndHorNotInvalido2",
                              "DescTipoJorInvalido",
                              "DDDInvalido",
                              "FimPrazoTempEmBranco",
                              "ColTempEmBranco",
                              "MotProrrEmBranco",
                              "HorNotEmBranco",
                              "DataOpcaoInvalida",
                              "MatriculaInvalida",
                              "CNPJTomInvalida",
                              "GrauInstrInvalido2",
                              "TipoJornadaInvalido",
                              "CatIncompativelComClass",
                              "RacaCorNaoDefinido"};
// These rules run once per dependant and are about the dependant that FIndex points to, so they
// belong in this group and not in one that runs once per worker.
const char* const cDependentes[] = {
    "DataNascDependente",    "CPFDependente",         "NomeDependente", "CPFeIRRFDep",
    "CPFDepInvalido",        "CPFDepInvalido2",       "CPFDepEmp",      "GrauParentDepEmBranco",
    "GrauParentDepInvalido", "DuplicidadeDependente", "NomeDPNInvalido"};
// The subset on working hours, night work, base salary and commission. SalBaseInvalido is listed
// here and in no other group.
const char* const cDadoDiario[] = {
    "IndicativoHorNot",         "TipoJornada",      "RegimeJorEmBranco", "RegimeJorInvalido",
    "IndicativoHorNotEmBranco", "SalBaseEmbranco",  "SalBaseInvalido",   "PercBaseComissEmBranco",
    "PercBaseComissInvalido",   "Horario2EmBranco", "IndHorNotInvalido", "IndHorNotInvalido2"};
// The subset on the union's CNPJ and on night work, run when the generator comes from the union
// screen.
const char* const cSindicato[] = {"CNPJSindicatoEmBranco", "CNPJSindicatoInvalido", "HorNotEmBranco",
                                  "IndHorNotInvalido",     "IndHorNotInvalido2",    "IndicativoHorNot"};
// Personal, address and contact rules only: no contract rule is repeated for a registration
// change. The dependant rules are not listed because ProcessaInconformidades runs them separately
// after this group.
const char* const cEvento2205[] = {
    "Telefone",           "NomeColaborador",      "CPFColEmBranco",     "PaisOrigemEmBranco", "EnderecoEmBranco",
    "CidadeEmBranco",     "CEPEmBranco",          "emailCol",           "TamanhoCEPCol",      "SexoEmBranco",
    "SexoInvalido",       "RacaCorEmBranco",      "RacaCorInvalido",    "GrauInstrEmBranco",  "GrauInstrInvalido",
    "UFEmBranco",         "PaisResidEmBranco",    "TempoResidEmBranco", "TempoResidInvalido", "CondIngresEmBranco",
    "CondIngresInvalido", "CondIngresTempoResid", "NomeInvalido",       "MatriculaInvalido",  "NomeColInvalido",
    "NumeroInvalido",     "DDDInvalido",          "GrauInstrInvalido2", "RacaCorNaoDefinido"};
// The contract rules. TerminoOcorrEmBranco and TerminoOcorrInvalido are run by this group alone.
// It is also the list that RegrasDoGrupo returns for a group it does not find.
const char* const cEvento2206[] = {"TipoColInvalido",
                                   "IndicativoHorNot",
                                   "IndicativoContrat",
                                   "FimPrazoExperiencia",
                                   "RegimePrevEmBranco",
                                   "RegimeJorEmBranco",
                                   "RegimeJorInvalido",
                                   "SindicatoColEmBranco",
                                   "CNPJSindicatoEmBranco",
                                   "CNPJSindicatoInvalido",
                                   "IndicativoHorNotEmBranco",
                                   "FimPrazoEmBranco",
                                   "CBOInvalido",
                                   "CatESocialEmBranco",
                                   "CatESocialInvalido",
                                   "SalBaseEmbranco",
                                   "PercBaseComissEmBranco",
                                   "PercBaseComissInvalido",
                                   "TipoContrTrabEmBranco",
                                   "TipoContrTrabInvalido",
                                   "FimPrazoEmBranco2",
                                   "IndicativoContrEmBranco",
                                   "IndicativoContrInvalido",
                                   "HoraSemanaEmBranco",
                                   "TipoJorTrabEmBranco",
                                   "AlvaraJusticaEmBranco",
                                   "ProcessoEmBranco",
                                   "ProcessoInvalido",
                                   "NumeroProcessoEmBranco",
                                   "NumeroProcessoInvalido",
                                   "VinculoEmpEmBranco",
                                   "VinculoEmpInvalido",
                                   "VinculoEmpInvalido2",
                                   "TipoJorTrabInvalido",
                                   "Horario2EmBranco",
                                   "IndHorNotInvalido",
                                   "IndHorNotInvalido2",
                                   "DescTipoJorInvalido",
                                   "HorNotEmBranco",
                                   "TerminoOcorrEmBranco",
                                   "TerminoOcorrInvalido",
                                   "TipoJornadaInvalido",
                                   "TipoJornada",
                                   "CatIncompativelComClass"};

// Describes a name list as a half-open range, so arrays of different lengths fit in one table.
struct TGrupoRegras {
    TGrupoRegrasAdmissao Grupo;
    const char* const* Primeira;
    // Points one past the last name, as std::end gives it, and must not be dereferenced.
    const char* const* Fim;
};
// One row for each group. A new enumerator without a row here would not fail: RegrasDoGrupo would
// answer with the rules of Evento2206.
const TGrupoRegras cGrupos[] = {
    {TGrupoRegrasAdmissao::Todas, std::begin(cTodas), std::end(cTodas)},
    {TGrupoRegrasAdmissao::Dependentes, std::begin(cDependentes), std::end(cDependentes)},
    {TGrupoRegrasAdmissao::DadoDiario, std::begin(cDadoDiario), std::end(cDadoDiario)},
    {TGrupoRegrasAdmissao::Sindicato, std::begin(cSindicato), std::end(cSindicato)},
    {TGrupoRegrasAdmissao::Evento2205, std::begin(cEvento2205), std::end(cEvento2205)},
    {TGrupoRegrasAdmissao::Evento2206, std::begin(cEvento2206), std::end(cEvento2206)},
};

}  // namespace

TaudAdmissaoDorva::TaudAdmissaoDorva(TComponent* AOwner, TStringList* prListaDeleteInconformidades)
    : TaudPadraoQDR(AOwner, prListaDeleteInconformidades) {}

// The generator belongs to its own owner; the auditor only drops its pointer.
TaudAdmissaoDorva::~TaudAdmissaoDorva() {
    FEvtAdmissaoDorva = nullptr;
}

// ---- the rule table ----

const std::vector<TaudAdmissaoDorva::TDefRegra>& TaudAdmissaoDorva::Definicoes() {
    // Joins each name to its rule number and member function. Rows are grouped by topic and their
    // order does not set the order of execution, which comes from the group lists. A row that no
    // group names, such as DtNascDivergente, can still be run through ExecutaRegraPorNome. The
    // table is built once, on first use, and stays unchanged, so pointers to its rows remain
    // valid.
    static const std::vector<TDefRegra> cDefinicoes = {
        {"NomeColaborador", 110, &TaudAdmissaoDorva::Get_Inc_aud_Valida_NomeColaborador},
        {"NomeInvalido", 231, &TaudAdmissaoDorva::Get_Inc_aud_Valida_NomeInvalido},
        {"NomeColInvalido", 241, &TaudAdmissaoDorva::Get_Inc_aud_Valida_NomeColInvalido},
        {"CPFColEmBranco", 111, &TaudAdmissaoDorva::Get_Inc_aud_Valida_CPFColEmBranco},
        {"TamanhoCPFCol", 125, &TaudAdmissaoDorva::Get_Inc_aud_Valida_TamanhoCPFCol},
        {"DataNascColaborador", 113, &TaudAdmissaoDorva::Get_Inc_aud_Valida_DataNascColaborador},
        {"DtNascDivergente", 120, &TaudAdmissaoDorva::Get_Inc_aud_Valida_DtNascDivergente},
        {"SexoEmBranco", 153, &TaudAdmissaoDorva::Get_Inc_aud_Valida_SexoEmBranco},
        {"SexoInvalido", 154, &TaudAdmissaoDorva::Get_Inc_aud_Valida_SexoInvalido},
        {"RacaCorEmBranco", 155, &TaudAdmissaoDorva::Get_Inc_aud_Valida_RacaCorEmBranco},
        {"RacaCorInvalido", 156, &TaudAdmissaoDorva::Get_Inc_aud_Valida_RacaCorInvalido},
        {"RacaCorNaoDefinido", 479, &TaudAdmissaoDorva::Get_Inc_aud_Valida_RacaCorNaoDefinido},
        {"GrauInstrEmBranco", 157, &TaudAdmissaoDorva::Get_Inc_aud_Valida_GrauInstrEmBranco},
        {"GrauInstrInvalido", 158, &TaudAdmissaoDorva::Get_Inc_aud_Valida_GrauInstrInvalido},
        {"GrauInstrInvalido2", 285, &TaudAdmissaoDorva::Get_Inc_aud_Valida_GrauInstrInvalido2},
        {"Cota_Deficiencia", 129, &TaudAdmissaoDorva::Get_Inc_aud_Valida_Cota_Deficiencia},
        {"CotaDefInvalido", 171, &TaudAdmissaoDorva::Get_Inc_aud_Valida_CotaDefInvalido},
        {"DeficienciasEmBranco", 172, &TaudAdmissaoDorva::Get_Inc_aud_Valida_DeficienciasEmBranco},
        {"PaisOrigemEmBranco", 114, &TaudAdmissaoDorva::Get_Inc_aud_Valida_PaisOrigemEmBranco},
        {"PaisOrigemInvalido", 232, &TaudAdmissaoDorva::Get_Inc_aud_Valida_PaisOrigemInvalido},
        {"PaisOrigemInvalido2", 247, &TaudAdmissaoDorva::Get_Inc_aud_Valida_PaisOrigemInvalido2},
        {"PaisNacioInvalido", 235, &TaudAdmissaoDorva::Get_Inc_aud_Valida_PaisNacioInvalido},
        {"PaisNascEmBranco", 159, &TaudAdmissaoDorva::Get_Inc_aud_Valida_PaisNascEmBranco},
        {"PaisNascInvalido", 160, &TaudAdmissaoDorva::Get_Inc_aud_Valida_PaisNascInvalido},
        {"PaisResidEmBranco", 164, &TaudAdmissaoDorva::Get_Inc_aud_Valida_PaisResidEmBranco},
        {"PaisResidInvalido", 165, &TaudAdmissaoDorva::Get_Inc_aud_Valida_PaisResidInvalido},
        {"TempoResidEmBranco", 166, &TaudAdmissaoDorva::Get_Inc_aud_Valida_TempoResidEmBranco},
        {"TempoResidInvalido", 167, &TaudAdmissaoDorva::Get_Inc_aud_Valida_TempoResidInvalido},
        {"CondIngresEmBranco", 168, &TaudAdmissaoDorva::Get_Inc_aud_Valida_CondIngresEmBranco},
        {"CondIngresInvalido", 169, &TaudAdmissaoDorva::Get_Inc_aud_Valida_CondIngresInvalido},
        {"CondIngresTempoResid", 170, &TaudAdmissaoDorva::Get_Inc_aud_Valida_CondIngresTempoResid},
        {"EnderecoEmBranco", 115, &TaudAdmissaoDorva::Get_Inc_aud_Valida_EnderecoEmBranco},
        {"EnderecoInvalido", 230, &TaudAdmissaoDorva::Get_Inc_aud_Valida_EnderecoInvalido},
        {"NumeroInvalido", 243, &TaudAdmissaoDorva::Get_Inc_aud_Valida_NumeroInvalido},
        {"CidadeEmBranco", 116, &TaudAdmissaoDorva::Get_Inc_aud_Valida_CidadeEmBranco},
        {"CidadeInvalida", 161, &TaudAdmissaoDorva::Get_Inc_aud_Valida_CidadeInvalida},
        {"UFEmBranco", 162, &TaudAdmissaoDorva::Get_Inc_aud_Valida_UFEmBranco},
        {"UFInvalido", 163, &TaudAdmissaoDorva::Get_Inc_aud_Valida_UFInvalido},
        {"CEPEmBranco", 117, &TaudAdmissaoDorva::Get_Inc_aud_Valida_CEPEmBranco},
        {"TamanhoCEPCol", 127, &TaudAdmissaoDorva::Get_Inc_aud_Valida_TamanhoCEPCol},
        {"Telefone", 104, &TaudAdmissaoDorva::Get_Inc_aud_Valida_Telefone},
        {"DDDInvalido", 276, &TaudAdmissaoDorva::Get_Inc_aud_Valida_DDDInvalido},
        {"emailCol", 105, &TaudAdmissaoDorva::Get_Inc_aud_Valida_emailCol},
        {"DataNascDependente", 106, &TaudAdmissaoDorva::Get_Inc_aud_Valida_DataNascDependente},
        {"CPFDependente", 108, &TaudAdmissaoDorva::Get_Inc_aud_Valida_CPFDependente},
        {"NomeDependente", 118, &TaudAdmissaoDorva::Get_Inc_aud_Valida_NomeDependente},
        {"CPFeIRRFDep", 121, &TaudAdmissaoDorva::Get_Inc_aud_Valida_CPFeIRRFDep},
        {"CPFDepInvalido", 122, &TaudAdmissaoDorva::Get_Inc_aud_Valida_CPFDepInvalido},
        {"CPFDepInvalido2", 123, &TaudAdmissaoDorva::Get_Inc_aud_Valida_CPFDepInvalido2},
        {"CPFDepEmp", 124, &TaudAdmissaoDorva::Get_Inc_aud_Valida_CPFDepEmp},
        {"GrauParentDepEmBranco", 173, &TaudAdmissaoDorva::Get_Inc_aud_Valida_GrauParentDepEmBranco},
        {"GrauParentDepInvalido", 174, &TaudAdmissaoDorva::Get_Inc_aud_Valida_GrauParentDepInvalido},
        {"DuplicidadeDependente", 240, &TaudAdmissaoDorva::Get_Inc_aud_Valida_DuplicidadeDependente},
        {"NomeDPNInvalido", 242, &TaudAdmissaoDorva::Get_Inc_aud_Valida_NomeDPNInvalido},
        {"DtNascDPNDivergente2", 175, &TaudAdmissaoDorva::Get_Inc_aud_Valida_DtNascDPNDivergente2},
        {"MatriculaColEmBranco", 176, &TaudAdmissaoDorva::Get_Inc_aud_Valida_MatriculaColEmBranco},
        {"MatriculaInvalido", 239, &TaudAdmissaoDorva::Get_Inc_aud_Valida_MatriculaInvalido},
        {"MatriculaInvalida", 250, &TaudAdmissaoDorva::Get_Inc_aud_Valida_MatriculaInvalida},
        {"DtAdmColEmBranco", 178, &TaudAdmissaoDorva::Get_Inc_aud_Valida_DtAdmColEmBranco},
        {"DtAdmColInvalido", 179, &TaudAdmissaoDorva::Get_Inc_aud_Valida_DtAdmColInvalido},
        {"TipoAdmColEmBranco", 180, &TaudAdmissaoDorva::Get_Inc_aud_Valida_TipoAdmColEmBranco},
        {"TipoAdmColInvalido", 181, &TaudAdmissaoDorva::Get_Inc_aud_Valida_TipoAdmColInvalido},
        {"IndicAdmEmBranco", 182, &TaudAdmissaoDorva::Get_Inc_aud_Valida_IndicAdmEmBranco},
        {"IndicAdmInvalido", 183, &TaudAdmissaoDorva::Get_Inc_aud_Valida_IndicAdmInvalido},
        {"RegimePrevEmBranco", 177, &TaudAdmissaoDorva::Get_Inc_aud_Valida_RegimePrevEmBranco},
        {"RegimePrev", 130, &TaudAdmissaoDorva::Get_Inc_aud_Valida_RegimePrev},
        {"TipoColInvalido", 265, &TaudAdmissaoDorva::Get_Inc_aud_Valida_TipoColInvalido},
        {"VinculoEmpEmBranco", 236, &TaudAdmissaoDorva::Get_Inc_aud_Valida_VinculoEmpEmBranco},
        {"VinculoEmpInvalido", 237, &TaudAdmissaoDorva::Get_Inc_aud_Valida_VinculoEmpInvalido},
        {"VinculoEmpInvalido2", 238, &TaudAdmissaoDorva::Get_Inc_aud_Valida_VinculoEmpInvalido2},
        {"CatESocialEmBranco", 200, &TaudAdmissaoDorva::Get_Inc_aud_Valida_CatESocialEmBranco},
        {"CatESocialInvalido", 201, &TaudAdmissaoDorva::Get_Inc_aud_Valida_CatESocialInvalido},
        {"CatIncompativelComClass", 478, &TaudAdmissaoDorva::Get_Inc_aud_Valida_CatIncompativelComClass},
        {"CBOInvalido", 199, &TaudAdmissaoDorva::Get_Inc_aud_Valida_CBOInvalido},
        {"FuncaoInicialInvalido", 197, &TaudAdmissaoDorva::Get_Inc_aud_Valida_FuncaoInicialInvalido},
        {"FuncaoIniEmBranco", 112, &TaudAdmissaoDorva::Get_Inc_aud_Valida_FuncaoIniEmBranco},
        {"DataOpcaoEmBranco", 190, &TaudAdmissaoDorva::Get_Inc_aud_Valida_DataOpcaoEmBranco},
        {"DataOpcaoInvalida", 249, &TaudAdmissaoDorva::Get_Inc_aud_Valida_DataOpcaoInvalida},
        {"TipoContrTrabEmBranco", 206, &TaudAdmissaoDorva::Get_Inc_aud_Valida_TipoContrTrabEmBranco},
        {"TipoContrTrabInvalido", 207, &TaudAdmissaoDorva::Get_Inc_aud_Valida_TipoContrTrabInvalido},
        {"FimPrazoEmBranco", 198, &TaudAdmissaoDorva::Get_Inc_aud_Valida_FimPrazoEmBranco},
        {"FimPrazoEmBranco2", 208, &TaudAdmissaoDorva::Get_Inc_aud_Valida_FimPrazoEmBranco2},
        {"FimPrazoExperiencia", 128, &TaudAdmissaoDorva::Get_Inc_aud_Valida_FimPrazoExperiencia},
        {"FimPrazoExpInvalido", 234, &TaudAdmissaoDorva::Get_Inc_aud_Valida_FimPrazoExpInvalido},
        {"FimPrazoAprendEmBranco", 278, &TaudAdmissaoDorva::Get_Inc_aud_Valida_FimPrazoAprendEmBranco},
        {"IndicativoContrEmBranco", 209, &TaudAdmissaoDorva::Get_Inc_aud_Valida_IndicativoContrEmBranco},
        {"IndicativoContrInvalido", 210, &TaudAdmissaoDorva::Get_Inc_aud_Valida_IndicativoContrInvalido},
        {"IndicativoContrat", 119, &TaudAdmissaoDorva::Get_Inc_aud_Valida_IndicativoContrat},
        {"TerminoOcorrEmBranco", 286, &TaudAdmissaoDorva::Get_Inc_aud_Valida_TerminoOcorrEmBranco},
        {"TerminoOcorrInvalido", 287, &TaudAdmissaoDorva::Get_Inc_aud_Valida_TerminoOcorrInvalido},
        {"AlvaraJusticaEmBranco", 213, &TaudAdmissaoDorva::Get_Inc_aud_Valida_AlvaraJusticaEmBranco},
        {"ProcessoEmBranco", 214, &TaudAdmissaoDorva::Get_Inc_aud_Valida_ProcessoEmBranco},
        {"ProcessoInvalido", 215, &TaudAdmissaoDorva::Get_Inc_aud_Valida_ProcessoInvalido},
        {"NumeroProcessoEmBranco", 216, &TaudAdmissaoDorva::Get_Inc_aud_Valida_NumeroProcessoEmBranco},
        {"NumeroProcessoInvalido", 217, &TaudAdmissaoDorva::Get_Inc_aud_Valida_NumeroProcessoInvalido},
        {"RegimeJorEmBranco", 184, &TaudAdmissaoDorva::Get_Inc_aud_Valida_RegimeJorEmBranco},
        {"RegimeJorInvalido", 185, &TaudAdmissaoDorva::Get_Inc_aud_Valida_RegimeJorInvalido},
        {"TipoJornada", 107, &TaudAdmissaoDorva::Get_Inc_aud_Valida_TipoJornada},
        {"TipoJorTrabEmBranco", 212, &TaudAdmissaoDorva::Get_Inc_aud_Valida_TipoJorTrabEmBranco},
        {"TipoJorTrabInvalido", 270, &TaudAdmissaoDorva::Get_Inc_aud_Valida_TipoJorTrabInvalido},
        {"TipoJornadaInvalido", 288, &TaudAdmissaoDorva::Get_Inc_aud_Valida_TipoJornadaInvalido},
        {"HoraSemanaEmBranco", 211, &TaudAdmissaoDorva::Get_Inc_aud_Valida_HoraSemanaEmBranco},
        {"DescTipoJorInvalido", 275, &TaudAdmissaoDorva::Get_Inc_aud_Valida_DescTipoJorInvalido},
        {"HorarioEmBranco", 271, &TaudAdmissaoDorva::Get_Inc_aud_Valida_HorarioEmBranco},
        {"Horario2EmBranco", 272, &TaudAdmissaoDorva::Get_Inc_aud_Valida_Horario2EmBranco},
        {"IndicativoHorNot", 99, &TaudAdmissaoDorva::Get_Inc_aud_Valida_IndicativoHorNot},
        {"IndicativoHorNotEmBranco", 189, &TaudAdmissaoDorva::Get_Inc_aud_Valida_IndicativoHorNotEmBranco},
        {"IndHorNotInvalido", 273, &TaudAdmissaoDorva::Get_Inc_aud_Valida_IndHorNotInvalido},
        {"IndHorNotInvalido2", 274, &TaudAdmissaoDorva::Get_Inc_aud_Valida_IndHorNotInvalido2},
        {"HorNotEmBranco", 283, &TaudAdmissaoDorva::Get_Inc_aud_Valida_HorNotEmBranco},
        {"SalBaseEmbranco", 202, &TaudAdmissaoDorva::Get_Inc_aud_Valida_SalBaseEmbranco},
        {"SalBaseInvalido", 203, &TaudAdmissaoDorva::Get_Inc_aud_Valida_SalBaseInvalido},
        {"PercBaseComissEmBranco", 204, &TaudAdmissaoDorva::Get_Inc_aud_Valida_PercBaseComissEmBranco},
        {"PercBaseComissInvalido", 205, &TaudAdmissaoDorva::Get_Inc_aud_Valida_PercBaseComissInvalido},
        {"SindicatoColEmBranco", 186, &TaudAdmissaoDorva::Get_Inc_aud_Valida_SindicatoColEmBranco},
        {"CNPJSindicatoEmBranco", 187, &TaudAdmissaoDorva::Get_Inc_aud_Valida_CNPJSindicatoEmBranco},
        {"CNPJSindicatoInvalido", 188, &TaudAdmissaoDorva::Get_Inc_aud_Valida_CNPJSindicatoInvalido},
        {"ColTempEmBranco", 281, &TaudAdmissaoDorva::Get_Inc_aud_Valida_ColTempEmBranco},
        {"FimPrazoTempEmBranco", 277, &TaudAdmissaoDorva::Get_Inc_aud_Valida_FimPrazoTempEmBranco},
        {"MotProrrEmBranco", 282, &TaudAdmissaoDorva::Get_Inc_aud_Valida_MotProrrEmBranco},
        {"HipoteseLegalEmBranco", 191, &TaudAdmissaoDorva::Get_Inc_aud_Valida_HipoteseLegalEmBranco},
        {"HipoteseLegalInvalido", 192, &TaudAdmissaoDorva::Get_Inc_aud_Valida_HipoteseLegalInvalido},
        {"JustDetalhadaEmBranco", 193, &TaudAdmissaoDorva::Get_Inc_aud_Valida_JustDetalhadaEmBranco},
        {"JustDetalhadaInvalido", 194, &TaudAdmissaoDorva::Get_Inc_aud_Valida_JustDetalhadaInvalido},
        {"CPFColSubstEmBranco", 195, &TaudAdmissaoDorva::Get_Inc_aud_Valida_CPFColSubstEmBranco},
        {"CPFColSubstInvalido", 196, &TaudAdmissaoDorva::Get_Inc_aud_Valida_CPFColSubstInvalido},
        {"CNPJParticipanteInvalido", 280, &TaudAdmissaoDorva::Get_Inc_aud_Valida_CNPJParticipanteInvalido},
        {"CPFParticipanteEmBranco", 233, &TaudAdmissaoDorva::Get_Inc_aud_Valida_CPFParticipanteEmBranco},
        {"CNPJTomInvalida", 284, &TaudAdmissaoDorva::Get_Inc_aud_Valida_CNPJTomInvalida},
        {"DataTransfEmBranco", 222, &TaudAdmissaoDorva::Get_Inc_aud_Valida_DataTransfEmBranco},
        {"DataTransfInvalido", 223, &TaudAdmissaoDorva::Get_Inc_aud_Valida_DataTransfInvalido},
        {"CNPJEmpAnteriorEmBranco", 218, &TaudAdmissaoDorva::Get_Inc_aud_Valida_CNPJEmpAnteriorEmBranco},
        {"CNPJEmpAnteriorInvalido", 219, &TaudAdmissaoDorva::Get_Inc_aud_Valida_CNPJEmpAnteriorInvalido},
        {"MatriculaAntEmBranco", 220, &TaudAdmissaoDorva::Get_Inc_aud_Valida_MatriculaAntEmBranco},
        {"MatriculaAntInvalido", 221, &TaudAdmissaoDorva::Get_Inc_aud_Valida_MatriculaAntInvalido},
        {"DataIniAfastEmBranco", 224, &TaudAdmissaoDorva::Get_Inc_aud_Valida_DataIniAfastEmBranco},
        {"DataIniAfastInvalido", 225, &TaudAdmissaoDorva::Get_Inc_aud_Valida_DataIniAfastInvalido},
        {"MotivoESocialEmBranco", 226, &TaudAdmissaoDorva::Get_Inc_aud_Valida_MotivoESocialEmBranco},
        {"MotivoESocialInvalido", 227, &TaudAdmissaoDorva::Get_Inc_aud_Valida_MotivoESocialInvalido},
        {"DataRescisaoEmBranco", 228, &TaudAdmissaoDorva::Get_Inc_aud_Valida_DataRescisaoEmBranco},
        {"DataRescisaoInvalido", 229, &TaudAdmissaoDorva::Get_Inc_aud_Valida_DataRescisaoInvalido},
    };
    return cDefinicoes;
}

// Finds a rule by its name, with or without the prefix, and returns null for an unknown one. The
// pointer leads into the static table, so callers may keep it and must not delete it.
const TaudAdmissaoDorva::TDefRegra* TaudAdmissaoDorva::Definicao(const std::string& prNome) {
    // The index is built by the first call and reused afterwards, so later searches do not walk
    // the whole table.
    static const std::map<std::string, const TDefRegra*> cPorNome = [] {
        std::map<std::string, const TDefRegra*> m;
        // Names have to be unique: with a repeated name the later row would replace the earlier
        // one in the index. Taking the address is sound because d refers to an element of the
        // static vector, not to a copy.
        for (const TDefRegra& d : Definicoes()) m[d.Nome] = &d;
        return m;
    }();
    const auto it = cPorNome.find(SemPrefixo(prNome));
    return it == cPorNome.end() ? nullptr : it->second;
}

// Offers name and number without exposing the member pointers. The pairs follow the order of
// Definicoes, not the order in which a group runs, and the reference stays valid because the
// vector is static.
const std::vector<std::pair<std::string, int>>& TaudAdmissaoDorva::Regras() {
    static const std::vector<std::pair<std::string, int>> cRegras = [] {
        std::vector<std::pair<std::string, int>> v;
        for (const TDefRegra& d : Definicoes()) v.emplace_back(d.Nome, d.Numero);
        return v;
    }();
    return cRegras;
}

// The result refers to a static map, so it costs no copy and may be held by the caller.
const std::vector<std::string>& TaudAdmissaoDorva::RegrasDoGrupo(TGrupoRegrasAdmissao prGrupo) {
    static const std::map<TGrupoRegrasAdmissao, std::vector<std::string>> cPorGrupo = [] {
        std::map<TGrupoRegrasAdmissao, std::vector<std::string>> m;
        // Copies the range into strings in its given order; that order is what ProcessaGrupo
        // follows.
        for (const TGrupoRegras& g : cGrupos) m[g.Grupo].assign(g.Primeira, g.Fim);
        return m;
    }();
    const auto it = cPorGrupo.find(prGrupo);
    // An unlisted group falls back to the contract-change rules. The at call relies on Evento2206
    // having its row in cGrupos and would throw without it.
    return it != cPorGrupo.end() ? it->second : cPorGrupo.at(TGrupoRegrasAdmissao::Evento2206);
}

// Runs one rule outside ProcessaInconformidades, so neither the event kind, the screen nor
// FPodeFazerAuditoria is tested here. A rule built on RegraDependente works on the current FIndex;
// after a complete pass that index equals the count, so such a rule finds no dependant.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::ExecutaRegraPorNome(const std::string& prNome) {
    const TDefRegra* d = Definicao(prNome);
    // Null therefore has two meanings for the caller: an unknown name, or a rule that ran and
    // found nothing.
    if (d == nullptr) return nullptr;
    return (this->*(d->Funcao))();
}

// ---- binding and the decision to audit ----

void TaudAdmissaoDorva::LoadClass(TComponent* prOwner, int prColaborador) {
    // The generator is bound before anything else because the following test reads its event kind.
    // An owner of another type gives null, and the processing then does nothing.
    FEvtAdmissaoDorva = dynamic_cast<TevtAdmissaoDorva*>(prOwner);
    if (FEvtAdmissaoDorva != nullptr && (FEvtAdmissaoDorva->TipoArquivo() == taesS2200Admissao ||
                                         FEvtAdmissaoDorva->TipoArquivo() == taesS2205AltCadastral))
        FEvtAdmissaoDorva->SetArrayDependentesAuditor();
    // The base comes last, so it runs with the generator bound and, for S-2200 and S-2205, after
    // the dependants were prepared. S-2206 skips that step, as its group has no dependant rule.
    TaudPadraoQDR::LoadClass(prOwner, prColaborador);
}

// The base answers first and this method can only narrow a positive answer, never reopen a refused
// one. The steps are the event kind, then admission type 7, where the transfer must fall strictly
// before the start date: a transfer on that very day is not audited.
void TaudAdmissaoDorva::SetPodeAuditar(TComponent* prOwner) {
    TaudPadraoQDR::SetPodeAuditar(prOwner);
    // Casts the argument again instead of using FEvtAdmissaoDorva, so the decision does not depend
    // on LoadClass having bound the generator.
    TevtAdmissaoDorva* g = dynamic_cast<TevtAdmissaoDorva*>(prOwner);
    // With an owner of another type the base's answer stands as it is.
    if (!FPodeFazerAuditoria || g == nullptr) return;
    const int wRefInicial = g->Colaborador()->BDREFINICIAL;
    // Both dates lose their time of day, so the comparisons below are between calendar days.
    const TDateTime wDataCol = DateOf(g->GetDataCol());
    const TDateTime wDataColInicial = DateOf(g->GetDataColInicial());
    switch (g->TipoArquivo()) {
        case taesS2200Admissao:
            // An admission is audited only at the starting point of the worker. With an initial
            // reference of 10, an event at reference 10 passes, and one at 11 passes only if both
            // dates are the same day.
            FPodeFazerAuditoria = g->GetRefEvento() == wRefInicial || wDataCol == wDataColInicial;
            break;
        case taesS2205AltCadastral:
        case taesS2206AltContratual:
            // A change is audited from the starting point onwards, and either measure is enough:
            // with an initial reference of 10, an event at reference 9 still passes when its date
            // is not before the initial one.
            FPodeFazerAuditoria = g->GetRefEvento() >= wRefInicial || wDataCol >= wDataColInicial;
            break;
        // Other event kinds keep the answer of the base.
        default:
            break;
    }
    // A transfer is audited at its origin while the company's non-periodic events had not
    // started; after that the destination's own events carry it.
    if (FPodeFazerAuditoria && g->GetTipoAdm() == 7)
        FPodeFazerAuditoria = DateOf(g->GetDtTransf()) < DateOf(g->Empresa()->BDDATAININAOPERIOD);
}

// Turns the screen that owns the generator into the number that ProcessaInconformidades uses to
// pick a group for S-2200. The first match wins: a worker form opened by TfrCadColDiaRH returns 1,
// because its own class is tested before the class of its owner.
int TaudAdmissaoDorva::GetNumeroTelaOwner() {
    if (FEvtAdmissaoDorva == nullptr) return -1;
    const TComponent* wDono = FEvtAdmissaoDorva->Owner();
    const std::string o = ClasseDe(wDono);
    // Looks one level further up, since the direct owner may itself be a component of the screen.
    // The null test is needed before asking for the second owner.
    const std::string oo = wDono != nullptr ? ClasseDe(wDono->Owner()) : std::string();
    // A generator owned directly by the application belongs to no screen, so it gets the number
    // that runs no admission rule.
    if (o == "TApplication") return -1;
    if (o == "TfrProcessoAuditoreSocial") return 0;
    if (o == "TfrCadColaboradores") return 1;
    if (o == "TfrCadDependentesCol") return 2;
    // Either level is accepted here, so a generator created by the screen and one created by a
    // component of it are treated alike.
    if (o == "TfrCadColDiaRH" || oo == "TfrCadColDiaRH") return 3;
    // These two are recognised at the second level only; a generator they own directly is not
    // matched by this test.
    if (oo == "TfrProcessoGerarEventos" || oo == "TfrAmbienteTransmissaoeSocial") return 4;
    if (o == "TfrCadSindTrab" || oo == "TfrCadSindTrab") return 5;
    // Screens whose audit runs no admission rule: kept apart so that each has its number.
    static const char* const cSemRegras[] = {"TFRCADPARTICIPANTE",
                                             "TFRCADCIDADES",
                                             "TFRLANCAMENTOTRABALHOTEMPORARIO",
                                             "TFRLANCAMENTOTRABTEMPCPFSUBS",
                                             "TFRCADFUNCAOPLANOFUNCAO",
                                             "TFRCADPROCESSOSJUDADM",
                                             "TFRLANCAMENTOSITUACAOCOLABORADOR",
                                             "TFRPREPSITUACAO",
                                             "TFRLANCAMENTORESCISAOCOLABORADOR",
                                             "TFRCADQH",
                                             "TFRCADEMPRESAS",
                                             "TFRCADTOMADOR"};
    for (size_t i = 0; i < std::size(cSemRegras); ++i)
        if (o == cSemRegras[i]) return 6 + static_cast<int>(i);
    return -1;
}

// Punctuation is removed before the check, so a formatted number and the plain digits give the
// same answer.
bool TaudAdmissaoDorva::GetPISEhValido(const std::string& prPIS) {
    return TCNPJ_CPF_CEI_CAEPF_QDR::IsPISValido(SemPontuacao(prPIS));
}

// Accepts a formatted CPF, unlike DocumentoValido, which chooses its check by the raw length.
bool TaudAdmissaoDorva::GetCPFEhValido(const std::string& prCPF) {
    return TCNPJ_CPF_CEI_CAEPF_QDR::IsCPFValido(SemPontuacao(prCPF));
}

// ---- running the groups ----

void TaudAdmissaoDorva::ProcessaInconformidades(TStringList* prListaInconformidade) {
    // The null test must stay first because the last condition uses the pointer. When auditing is
    // off the rules are not entered at all, so their deletions do not run either.
    if (FEvtAdmissaoDorva == nullptr || !FPodeFazerAuditoria || FEvtAdmissaoDorva->ExportacaoInicial()) return;
    switch (FEvtAdmissaoDorva->TipoArquivo()) {
        case taesS2200Admissao:
            // Only the admission depends on the screen; the change events below run their rules
            // whatever screen started them.
            switch (GetNumeroTelaOwner()) {
                // Numbers 0, 1 and 4 share one path: the audit screen, the worker form and the two
                // screens that generate or transmit events.
                case 0:
                case 1:
                case 4:
                    ProcessaGrupo(TGrupoRegrasAdmissao::Todas, prListaInconformidade);
                    // The loop would do nothing for an empty list anyway, so the test states the
                    // condition and changes no result.
                    if (QuantidadeDependentes() > 0) ProcessaDependentes(prListaInconformidade);
                    break;
                // From the dependants screen only the dependants are checked, so the worker's own
                // findings are neither raised nor deleted.
                case 2:
                    ProcessaDependentes(prListaInconformidade);
                    break;
                case 3:
                    ProcessaGrupo(TGrupoRegrasAdmissao::DadoDiario, prListaInconformidade);
                    break;
                case 5:
                    ProcessaGrupo(TGrupoRegrasAdmissao::Sindicato, prListaInconformidade);
                    break;
                // The remaining numbers, -1 included, run no rule and leave the findings as they
                // were.
                default:
                    break;
            }
            break;
        // The braces give the constant c its own scope; without them the jump to a later case
        // label would cross its initialization, which C++ rejects.
        case taesS2205AltCadastral: {
            // Further contracts and interns have no registration change of their own.
            const int c = FEvtAdmissaoDorva->GetCodCateg();
            // Returns from the whole method, so for such a contract the dependant rules are
            // skipped too and no earlier finding is deleted.
            if (FEvtAdmissaoDorva->Colaborador()->BDCONTRCOL != 0 || c == 901 || c == 902 || c == 903) return;
            ProcessaGrupo(TGrupoRegrasAdmissao::Evento2205, prListaInconformidade);
            // Runs whatever the screen, and does nothing when the worker has no dependants.
            ProcessaDependentes(prListaInconformidade);
            break;
        }
        case taesS2206AltContratual:
            // Contract changes involve no dependants, so ProcessaDependentes is not called and
            // FIndex is left untouched.
            ProcessaGrupo(TGrupoRegrasAdmissao::Evento2206, prListaInconformidade);
            break;
        default:
            break;
    }
}

// Runs the rules in the order of the group's list, each in its own call of ExecutaRegra, which
// receives the list that collects the findings.
void TaudAdmissaoDorva::ProcessaGrupo(TGrupoRegrasAdmissao prGrupo, TStringList* prLista) {
    for (const std::string& wNome : RegrasDoGrupo(prGrupo)) {
        // Each name in a group list must also have a row in Definicoes, because the pointer is
        // used below without a test. A misspelt name in a list is not caught by the compiler.
        const TDefRegra* d = Definicao(wNome);
        // The number and the full name go along with the call to identify the rule. The lambda
        // copies the pointer d, which leads into the static table and so outlives the loop step.
        ExecutaRegra(
            d->Numero, cPrefixo + d->Nome, [this, d] { return (this->*(d->Funcao))(); }, prLista);
    }
}

// FIndex is shared state: the rules take no parameter, so this loop tells them which dependant is
// meant. Each dependant passes through the eleven rules before the next one starts. Two dependants
// make twenty-two calls and leave FIndex at 2, one past the last.
void TaudAdmissaoDorva::ProcessaDependentes(TStringList* prLista) {
    // The count is read again for each dependant: a rule may not change it, but the list is
    // the generator's.
    for (FIndex = 0; FIndex < QuantidadeDependentes(); ++FIndex)
        ProcessaGrupo(TGrupoRegrasAdmissao::Dependentes, prLista);
}

// A missing generator and a missing list both count as zero, so the loop above and DependenteEm
// need no null tests of their own.
int TaudAdmissaoDorva::QuantidadeDependentes() const {
    TStringList* l = FEvtAdmissaoDorva != nullptr ? FEvtAdmissaoDorva->Dependentes() : nullptr;
    return l != nullptr ? l->Count() : 0;
}

// Returns null for an index out of range and for an entry that is not a TDependente. The object
// remains part of the generator's list and must not be deleted by the caller.
const TDependente* TaudAdmissaoDorva::DependenteEm(int prIndex) const {
    // This test also protects the next line: without a generator or a list the count is zero, so
    // no index gets past it.
    if (prIndex < 0 || prIndex >= QuantidadeDependentes()) return nullptr;
    return dynamic_cast<const TDependente*>(FEvtAdmissaoDorva->Dependentes()->Objects(prIndex));
}

// ---- the frames ----

TaudAdmissaoDorva::TChave TaudAdmissaoDorva::ChaveCodigos(const std::vector<int>& prCodigos) {
    // Fills both halves of the key in one pass, so the lookup values and the text cannot differ in
    // content or order.
    TChave c;
    for (const int n : prCodigos) {
        c.Valores.emplace_back(n);
        // The dot goes between codes and not before the first one: {3, 120} gives "3.120", and an
        // empty list gives an empty text.
        c.Texto += (c.Texto.empty() ? "" : ".") + std::to_string(n);
    }
    return c;
}

// The key of a rule that names no other: company, then worker. It reads the generator directly, so
// it may be called only while one is bound.
TaudAdmissaoDorva::TChave TaudAdmissaoDorva::ChavePadrao() const {
    return ChaveCodigos({FEvtAdmissaoDorva->CodigoEmpresa(), FEvtAdmissaoDorva->CodigoColaborador()});
}

// For rules whose finding depends on the event's date: company and worker followed by that date.
TaudAdmissaoDorva::TChave TaudAdmissaoDorva::ChaveData() const {
    // The date is written as the host shows it (dd/mm/yyyy) whatever the process locale, so
    // that the same fault on the same date keeps its key.
    TChave c = ChavePadrao();
    // Only the text receives the date. Valores keeps its two codes, so the description lookup
    // works as with the standard key. DateOf drops the time, so two runs for the same day build
    // the same key.
    c.Texto += "." + DateToStr(DateOf(FEvtAdmissaoDorva->GetDataEvento()));
    return c;
}

// The second part is a text code, so ChaveCodigos, which takes integers, does not fit. Plan 4 and
// code "27" give the values 4 and "27" and the text "4.27".
TaudAdmissaoDorva::TChave TaudAdmissaoDorva::ChaveCentroTomador() const {
    const int p = FEvtAdmissaoDorva->GetPlanoCusto();
    const std::string t = FEvtAdmissaoDorva->GetCodTomador();
    return {{Variant(p), Variant(t)}, std::to_string(p) + "." + t};
}

// The common frame of the worker rules: test, build the key, look the description up, then either
// build the finding or delete the earlier ones. Condition and key come as functions, so nothing is
// evaluated until the frame asks for it.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Regra(int prNumero, int prTitulo, const std::function<bool()>& prCondicao,
                                                    const std::function<TChave()>& prChave, const char* prNome) {
    // Tested outside the protected part because the conditions, the keys and the deletion all use
    // the generator.
    if (FEvtAdmissaoDorva == nullptr) return nullptr;
    // Condition, key, lookup and deletion all run inside RegraProtegida, so a failure in any of
    // them passes through it together with the rule's number and name. The lambda captures by
    // reference and is valid only during this call.
    return RegraProtegida(prNumero, prNome, [&]() -> TAchado {
        TAchado w;
        if (prCondicao()) {
            // An empty prChave selects the key of company and worker. The key is built only after
            // the condition holds, so a costly key function does not run for a rule that does not
            // fire.
            const TChave c = prChave ? prChave() : ChavePadrao();
            // If the lookup answers false no finding is built, and the rule ends as if its
            // condition had not held.
            if (SearchDescricaoInconformidade(prNumero, c.Valores, FEvtAdmissaoDorva))
                MontaResultInconformidade(w, FEvtAdmissaoDorva->TipoArquivo(), c.Texto, prTitulo);
        }
        // Deletion takes place only when this run built no finding, so a corrected fault
        // disappears while one that persists is not deleted here. This differs from the
        // preliminary-registration auditor, which deletes before it tests.
        if (!w)
            DeleteInconformidadesEvento(FEvtAdmissaoDorva, prNumero, "", FEvtAdmissaoDorva->CodigoColaborador(), 0, 0);
        return w;
    });
}

// The same frame for one dependant. The condition receives the dependant by reference, and the key
// is fixed here instead of being supplied by the rule.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::RegraDependente(int prNumero, int prTitulo,
                                                              const std::function<bool(const TDependente&)>& prCondicao,
                                                              const char* prNome) {
    if (FEvtAdmissaoDorva == nullptr) return nullptr;
    return RegraProtegida(prNumero, prNome, [&]() -> TAchado {
        TAchado w;
        // The dependant is chosen by the member FIndex, which ProcessaDependentes advances; it has
        // to be set before the rule is called.
        const TDependente* d = DependenteEm(FIndex);
        // An index past the list gives null, which is treated like a condition that does not hold.
        if (d != nullptr && prCondicao(*d)) {
            const int e = FEvtAdmissaoDorva->CodigoEmpresa(), c = FEvtAdmissaoDorva->CodigoColaborador();
            // The text carries the rule number after an asterisk, so two rules on one dependant
            // keep different keys. Company 3, worker 120, dependant 2 and rule 108 give
            // "3.120.2*108".
            const std::string wChave = std::to_string(e) + "." + std::to_string(c) + "." +
                                       std::to_string(d->FCodigoDependente) + "*" + std::to_string(prNumero);
            // The lookup receives the three codes without the rule number, which goes as its own
            // argument.
            if (SearchDescricaoInconformidade(prNumero, {Variant(e), Variant(c), Variant(d->FCodigoDependente)},
                                              FEvtAdmissaoDorva)) {
                // Must be set before the next line, which reads it to add the dependant's prefix
                // and then clears it. Setting it only after a successful lookup keeps it from
                // staying set when no finding is built.
                FIncDPN = true;
                MontaResultInconformidade(w, FEvtAdmissaoDorva->TipoArquivo(), wChave, prTitulo);
            }
        }
        if (!w)
            DeleteInconformidadesEvento(FEvtAdmissaoDorva, prNumero, "", FEvtAdmissaoDorva->CodigoColaborador(), 0, 0);
        return w;
    });
}

// Replaces whatever the pointer held with a new finding, filled first by the base and then with
// the union, the date and, for a dependant, the prefix of the description.
void TaudAdmissaoDorva::MontaResultInconformidade(std::unique_ptr<TInconformidade>& prInconformidade,
                                                  TTipoArquivoeSocial prEvento, const std::string& prChave,
                                                  int prTipoTitulo) {
    // The flag is cleared whatever happens, so that a later worker finding has no prefix.
    struct TLimpa {
        // A reference to the member itself, so the destructor clears the auditor's flag and not a
        // copy.
        bool& F;
        // Runs on every way out, including the early return below and an exception while the
        // finding is being filled.
        ~TLimpa() { F = false; }
    } wLimpa{FIncDPN};
    prInconformidade = std::make_unique<TInconformidade>();
    PreencheResultInconformidade(*prInconformidade, prEvento, prChave, prTipoTitulo);
    // Without a generator the finding keeps just what the base filled in.
    if (FEvtAdmissaoDorva == nullptr) return;
    prInconformidade->FCodSindicato = FEvtAdmissaoDorva->GetCodSindTrab();
    // Taken from the event and not from the clock, so the finding carries the date of the fact
    // being audited.
    prInconformidade->FDataInc = FEvtAdmissaoDorva->GetDataEvento();
    if (FIncDPN) {
        const TDependente* d = DependenteEm(FIndex);
        // Zero stands in when the index leads to no dependant, so the description can still be
        // written.
        const int wCodigo = d != nullptr ? d->FCodigoDependente : 0;
        // The prefix goes in front of the text already placed by PreencheResultInconformidade, so
        // it has to come after that call. Dependant 2 gives "Dependente 2:  " followed by the
        // description.
        prInconformidade->FDescricao = "Dependente " + std::to_string(wCodigo) + ":  " + prInconformidade->FDescricao;
    }
}

// ---- helpers of several units ----

bool TaudAdmissaoDorva::DocumentoValido(const std::string& prDocumento) {
    // The kind of document is judged by length alone, so the caller must pass digits only: a
    // formatted CPF such as 000.000.000-00 has fourteen characters and would be checked as a CNPJ.
    if (prDocumento.size() == 14) return TCNPJ_CPF_CEI_CAEPF_QDR::IsCNPJValido(prDocumento);
    if (prDocumento.size() == 11) return TCNPJ_CPF_CEI_CAEPF_QDR::IsCPFValido(prDocumento);
    // Any other length, the empty text included, is accepted here. A rule that also wants to
    // refuse a wrong length has to test it on its own.
    return true;
}

// The age is counted at the event's date, not today, so auditing an old event again later gives
// the same age. A generator must be bound.
int TaudAdmissaoDorva::IdadeNaDataEvento() {
    return YearsBetween_QDR(FEvtAdmissaoDorva->GetDtNascto(), FEvtAdmissaoDorva->GetDataEvento());
}

// Tells whether the worker is too young for the category at the event's date. The age is read once
// and used in both halves of the test.
bool TaudAdmissaoDorva::Menor() {
    const int wIdade = IdadeNaDataEvento();
    // Below 14 the answer is true for any category; from 14 to 16 it is true except for category
    // 103. So 16 with category 101 is true, 16 with 103 is false, 13 with 103 is true and 17 is
    // false.
    return wIdade < 14 || (wIdade <= 16 && FEvtAdmissaoDorva->GetCodCateg() != 103);
}
