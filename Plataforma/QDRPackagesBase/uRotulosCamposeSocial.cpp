#include "uRotulosCamposeSocial.h"

#include <iterator>

namespace {

struct TRotulo {
    const char* Elemento;
    const char* Pai;  // "" for any parent
    const char* Rotulo;
};

// Parent-specific entries come before the element's general one: the first match wins.
const TRotulo cRotulos[] = {
    // The worker and his registration.
    {"cpfTrab", "", "CPF do colaborador"},
    {"nmTrab", "", "nome do colaborador"},
    {"nmSoc", "", "nome social do colaborador"},
    {"nisTrab", "", "NIS (PIS/PASEP) do colaborador"},
    {"sexo", "", "sexo do colaborador"},
    {"racaCor", "", "raça/cor do colaborador"},
    {"estCiv", "", "estado civil do colaborador"},
    {"grauInstr", "", "grau de instrução do colaborador"},
    {"dtNascto", "dependente", "data de nascimento do dependente"},
    {"dtNascto", "", "data de nascimento do colaborador"},
    {"paisNascto", "", "país de nascimento do colaborador"},
    {"paisNac", "", "nacionalidade do colaborador"},
    {"fonePrinc", "", "telefone do colaborador"},
    {"emailPrinc", "", "e-mail do colaborador"},
    // The address.
    {"tpLograd", "", "tipo de logradouro do endereço"},
    {"dscLograd", "", "logradouro do endereço"},
    {"nrLograd", "", "número do endereço"},
    {"complemento", "", "complemento do endereço"},
    {"bairro", "", "bairro do endereço"},
    {"cep", "localTrabDom", "CEP do local de trabalho"},
    {"cep", "", "CEP do endereço"},
    {"codMunic", "localTrabDom", "município do local de trabalho"},
    {"codMunic", "", "município do endereço"},
    {"uf", "localTrabDom", "UF do local de trabalho"},
    {"uf", "", "UF do endereço"},
    {"codPostal", "", "código postal do endereço no exterior"},
    {"nmCid", "", "cidade do endereço no exterior"},
    // The dependants.
    {"tpDep", "", "tipo de dependente"},
    {"nmDep", "", "nome do dependente"},
    {"cpfDep", "", "CPF do dependente"},
    {"depIRRF", "", "dependente para o IRRF"},
    {"depSF", "", "dependente para o salário-família"},
    {"incTrab", "", "incapacidade do dependente"},
    // The contract.
    {"matricula", "", "matrícula do colaborador"},
    {"codCateg", "", "categoria eSocial do colaborador"},
    {"tpRegTrab", "", "regime trabalhista"},
    {"tpRegPrev", "", "regime previdenciário"},
    {"dtAdm", "", "data de admissão"},
    {"dtInicio", "", "data de início"},
    {"tpAdmissao", "", "tipo de admissão"},
    {"indAdmissao", "", "indicativo de admissão"},
    {"nrProcTrab", "", "número do processo trabalhista"},
    {"tpRegJor", "", "regime de jornada"},
    {"natAtividade", "", "natureza da atividade"},
    {"dtBase", "", "mês da data-base"},
    {"cnpjSindCategProf", "", "CNPJ do sindicato da categoria"},
    {"dtOpcFGTS", "", "data de opção pelo FGTS"},
    {"nmCargo", "", "nome do cargo"},
    {"CBOCargo", "", "CBO do cargo"},
    {"nmFuncao", "", "nome da função"},
    {"CBOFuncao", "", "CBO da função"},
    {"codCBO", "", "CBO"},
    {"vrSalFx", "", "salário contratual"},
    {"undSalFixo", "", "unidade do salário"},
    {"dscSalVar", "", "descrição do salário variável"},
    {"tpContr", "", "tipo de contrato"},
    {"dtTerm", "infoTSVTermino", "data de término"},
    {"dtTerm", "", "data de término do contrato"},
    {"qtdHrsSem", "", "horas semanais"},
    {"tpJornada", "", "tipo de jornada"},
    {"tmpParc", "", "tempo parcial"},
    {"horNoturno", "", "horário noturno"},
    {"dscJorn", "", "descrição da jornada"},
    {"dtAlteracao", "", "data da alteração"},
    {"dtEfeito", "", "data de efeito"},
    {"cnpjEmpregAnt", "", "CNPJ do empregador anterior"},
    {"matricAnt", "", "matrícula no empregador anterior"},
    {"dtTransf", "", "data da transferência"},
    // Leaves and terminations.
    {"dtIniAfast", "", "data de início do afastamento"},
    {"codMotAfast", "", "motivo do afastamento"},
    {"dtTermAfast", "", "data de término do afastamento"},
    {"dtDeslig", "", "data de desligamento"},
    {"mtvDeslig", "", "motivo do desligamento"},
    {"dtProjFimAPI", "", "data projetada do fim do aviso prévio"},
    {"dtAvPrv", "", "data do aviso prévio"},
    {"mtvDesligTSV", "", "motivo do término"},
    // Pay.
    {"perApur", "", "período de apuração"},
    {"ideDmDev", "", "identificação do demonstrativo"},
    {"codRubr", "", "código da verba"},
    {"ideTabRubr", "", "tabela de verbas"},
    {"dscRubr", "", "descrição da verba"},
    {"natRubr", "", "natureza da verba"},
    {"tpRubr", "", "tipo da verba"},
    {"codIncCP", "", "incidência da verba para a Previdência"},
    {"codIncIRRF", "", "incidência da verba para o IRRF"},
    {"codIncFGTS", "", "incidência da verba para o FGTS"},
    {"vrRubr", "", "valor da verba"},
    {"qtdRubr", "", "quantidade da verba"},
    {"fatorRubr", "", "fator da verba"},
    {"codLotacao", "", "código da lotação tributária"},
    {"dtPgto", "", "data do pagamento"},
    {"vrLiq", "", "valor líquido"},
    // The employer and its tables.
    {"tpInsc", "", "tipo de inscrição"},
    {"nrInsc", "", "número de inscrição"},
    {"nmRazao", "", "razão social"},
    {"classTrib", "", "classificação tributária"},
    {"natJurid", "", "natureza jurídica"},
    {"cnaePrep", "", "CNAE preponderante"},
    {"aliqRat", "", "alíquota do RAT"},
    {"fap", "", "FAP"},
    {"iniValid", "", "início da validade"},
    {"fimValid", "", "fim da validade"},
    {"nrProc", "", "número do processo"},
    {"tpProc", "", "tipo do processo"},
    {"dtDecisao", "", "data da decisão"},
    {"indSusp", "", "indicativo de suspensão"},
    {"codSusp", "", "código da suspensão"},
    {"codCargo", "", "código do cargo"},
    {"codFuncao", "", "código da função"},
    {"codHorContrat", "", "código do horário"},
    {"hrEntr", "", "hora de entrada"},
    {"hrSaida", "", "hora de saída"},
    {"durJornada", "", "duração da jornada"},
    // Health and safety.
    {"dtAcid", "", "data do acidente"},
    {"hrAcid", "", "hora do acidente"},
    {"tpAcid", "", "tipo do acidente"},
    {"dtExm", "", "data do exame"},
    {"dtAso", "", "data do ASO"},
    {"dtIniCondicao", "", "data de início da condição ambiental"},
    {"nmMed", "", "nome do médico"},
    {"nrCRM", "", "CRM do médico"},
    // The event's identification.
    {"tpAmb", "", "ambiente do eSocial"},
    {"procEmi", "", "processo de emissão"},
    {"verProc", "", "versão do aplicativo"},
    {"indRetif", "", "indicativo de retificação"},
    {"nrRecibo", "", "recibo do evento retificado"},
    {"tpEvento", "", "tipo do evento excluído"},
    {"nrRecEvt", "", "recibo do evento excluído"},
    {"indApuracao", "", "indicativo de apuração"},
};

}  // namespace

std::string RotuloCampoeSocial(const std::string& prElemento, const std::string& prPai) {
    for (const TRotulo& r : cRotulos)
        if (prElemento == r.Elemento && (*r.Pai == '\0' || prPai == r.Pai)) return r.Rotulo;
    return "";
}
