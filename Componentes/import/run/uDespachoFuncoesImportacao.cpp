// The dispatcher frame of the import's script functions: the catalogue, the argument
// rules and texts, the table from name to function, and the small helpers of the functions.
#include "uDespachoFuncoesImportacao.h"

#include <cctype>
#include <unordered_map>

#include "uFuncoesAlvosImportacao.h"
#include "uFuncoesCodigosImportacao.h"
#include "uFuncoesContextoImportacao.h"
#include "uFuncoesConversoesImportacao.h"
#include "uFuncoesESocialImportacao.h"
#include "uFuncoesFontesImportacao.h"
#include "uFuncoesHistoricoImportacao.h"
#include "uFuncoesVerbasImportacao.h"
#include "uUtilImportadorConcorrentes.h"

namespace {

using F = TFamiliaFuncaoImportacao;

// A plain array: built before any code runs, so usable from anyone's static initialisers.
const TItemCatalogoImportacao cCatalogo[] = {
    // Alvos
    {"pSetTabelaQDR", F::Alvos},
    {"pSetFocus", F::Alvos},
    {"pCloseTabelaQDR", F::Alvos},
    {"pClickBotao", F::Alvos},
    {"pCloseTodasTelas", F::Alvos},
    {"pSetNomeScript", F::Alvos},
    {"pSetEmpresa", F::Alvos},
    {"pSetColaborador", F::Alvos},
    {"pSetApenasColaboradorContribuinteSeJaCadastrado", F::Alvos},
    {"ShowMessage", F::Alvos},
    {"pMove", F::Alvos},
    {"pAtualizaTempo", F::Alvos},
    {"pGrava", F::Alvos},
    {"pSetCamposChave", F::Alvos},
    {"pAnalisandoCodigosEmpresa", F::Alvos},
    {"pPodeGravarRegistro", F::Alvos},
    {"pDeletaColaboradores", F::Alvos},
    {"pChanceLabelTableName", F::Alvos},
    {"pExeName", F::Alvos},
    {"pCloseTela", F::Alvos},
    {"pSetZeroCol", F::Alvos},
    // Fontes
    {"pCodEmpArquivo", F::Fontes},
    {"pAnoFichas", F::Fontes},
    {"pSetFormatoData", F::Fontes},
    {"ListaArquivosImp", F::Fontes},
    {"GetListaArquivosImp", F::Fontes},
    {"PumpDBSetValor", F::Fontes},
    {"pVerificaSeTabelaExiste", F::Fontes},
    {"PumpDB", F::Fontes},
    {"PumpCSV", F::Fontes},
    {"pSQL", F::Fontes},
    {"pSQLAux", F::Fontes},
    {"pSQLAux2", F::Fontes},
    {"pPlanoOnline", F::Fontes},
    {"pAtualizaInfoTabela", F::Fontes},
    {"pExecutaSQL", F::Fontes},
    {"pExecutaSQLAux", F::Fontes},
    {"pExecutaSQLAux2", F::Fontes},
    {"pFimArquivoImportacao", F::Fontes},
    {"pFimArquivoImportacaoAux", F::Fontes},
    {"fTotalRegistros", F::Fontes},
    {"pProximo", F::Fontes},
    {"pProximoAux", F::Fontes},
    {"pSetConversor", F::Fontes},
    {"pSetConversorPadrao", F::Fontes},
    {"pConverte", F::Fontes},
    {"pCampoNum", F::Fontes},
    {"pCampoNumAux", F::Fontes},
    {"pCampoNumAux2", F::Fontes},
    {"pCampoImp", F::Fontes},
    {"pCampoImpAux", F::Fontes},
    {"pCampoImpAux2", F::Fontes},
    {"pBancoVazio", F::Fontes},
    // Contexto
    {"pDataValida", F::Contexto},
    {"pRefInicialPlanSaude", F::Contexto},
    {"pControlaRefFimEhRefInicioPlanSaude", F::Contexto},
    {"fIncOuDecAnoMes", F::Contexto},
    {"pSetRefFimMultiplosVinculos", F::Contexto},
    {"pSetReferencia", F::Contexto},
    {"pGetOrdemRegistro", F::Contexto},
    {"pGetDataRegistro", F::Contexto},
    {"pGetNomeEmpDestino", F::Contexto},
    {"pGetCodEmpDestino", F::Contexto},
    {"pHoraCorretaOrNada", F::Contexto},
    {"pCodEmpTroca", F::Contexto},
    {"pRefMicro", F::Contexto},
    {"pRefImpFeriasRescisao", F::Contexto},
    {"pCalcDataSefip", F::Contexto},
    {"pDiminuiDatas", F::Contexto},
    {"pRefSt", F::Contexto},
    {"pIntToTimeStr", F::Contexto},
    {"pRefEmp", F::Contexto},
    {"pAAAAMMDD", F::Contexto},
    {"pAAAAMM", F::Contexto},
    {"pRefCol", F::Contexto},
    {"pCriaReferencia", F::Contexto},
    // Verbas
    {"pPercentualHE", F::Verbas},
    {"pVerbaDSRHE", F::Verbas},
    {"pVerba", F::Verbas},
    {"pClasse", F::Verbas},
    {"pGetDescVerba", F::Verbas},
    {"pPrefixoVb", F::Verbas},
    {"pVerbaHE", F::Verbas},
    {"pMotRescisao", F::Verbas},
    {"pMotSituacao", F::Verbas},
    {"pMotSinTrab", F::Verbas},
    {"pMotItiTrab", F::Verbas},
    {"pLancaVerbaAssociadaEmpresaRelatorio", F::Verbas},
    {"pLancaVerbaAssociadaColaboradorRelatorio", F::Verbas},
    {"pLancaVerbaAssociadaSindicatoRelatorio", F::Verbas},
    {"pGetValorVerba", F::Verbas},
    {"pLimpaGetValorVerba", F::Verbas},
    {"pVerbaDSRHEClass", F::Verbas},
    {"pVerbaOutras", F::Verbas},
    {"pVerbaGeral", F::Verbas},
    {"pSeqFichaIR", F::Verbas},
    {"pPagEmp", F::Verbas},
    {"pVerbaRais", F::Verbas},
    {"pVerbaClassif", F::Verbas},
    {"pVerbaFGTS", F::Verbas},
    {"pVerbaIR", F::Verbas},
    {"pVerbaINSS", F::Verbas},
    {"pVerbaBase", F::Verbas},
    {"pVerbaFolhaNormal", F::Verbas},
    {"pGetValorDep", F::Verbas},
    {"pDadosIR", F::Verbas},
    // Historicos
    {"fGravaFeriado", F::Historicos},
    {"fFoiGravado", F::Historicos},
    {"pTQHHorario", F::Historicos},
    {"pCodigoDependente", F::Historicos},
    {"pReferenciaDependente", F::Historicos},
    {"pCodigoParticipante", F::Historicos},
    {"pTResponsavel", F::Historicos},
    {"pPlanoQuadroHorarioGeral", F::Historicos},
    {"pLancarFaltas", F::Historicos},
    {"pCodigoQHHorario", F::Historicos},
    {"pGetQtdAumento", F::Historicos},
    {"pMotivoAumento", F::Historicos},
    {"pImpImagem", F::Historicos},
    {"pImpSindDoc", F::Historicos},
    {"pImpTimestampCol", F::Historicos},
    {"pImpDepImg", F::Historicos},
    {"pAssinaturaSoc", F::Historicos},
    {"pImpEmpImg", F::Historicos},
    {"pImpColConImg", F::Historicos},
    {"pVerificaSocPadraoDuplicado", F::Historicos},
    {"pResponsavelSoc", F::Historicos},
    {"pAtualizaMatricula", F::Historicos},
    {"pLancaFaltaRef", F::Historicos},
    {"pAtualizaDadosEmpeSocial", F::Historicos},
    {"pAtualizaSocioContribuinte", F::Historicos},
    {"pVerificaListaFeriadosRepetidosKMAR", F::Historicos},
    // CodigosPessoas
    {"pSetaCodigoAgenteIntegracao", F::CodigosPessoas},
    {"pSetaCodigoInstituicaoEnsino", F::CodigosPessoas},
    {"pCodigoColContr", F::CodigosPessoas},
    {"pAddCodigoLista", F::CodigosPessoas},
    {"pGetCodigoLista", F::CodigosPessoas},
    {"pCodigoServico", F::CodigosPessoas},
    {"pOrgaoEmissor", F::CodigosPessoas},
    {"pCodEmpSoc", F::CodigosPessoas},
    {"pCodEmpSocRef", F::CodigosPessoas},
    {"pCodOrdem", F::CodigosPessoas},
    {"pCodCBOTerc", F::CodigosPessoas},
    {"pCodCol", F::CodigosPessoas},
    {"pAnoFunc", F::CodigosPessoas},
    {"pCodInstEst", F::CodigosPessoas},
    {"pCodAgentEst", F::CodigosPessoas},
    {"pCodEstagio", F::CodigosPessoas},
    {"pCodTerceiro", F::CodigosPessoas},
    {"pCodTercEmp", F::CodigosPessoas},
    {"pSeniorCodCol", F::CodigosPessoas},
    {"pCodMed", F::CodigosPessoas},
    {"pCodServSequencial", F::CodigosPessoas},
    {"pLimpaCodServSequencial", F::CodigosPessoas},
    {"pCodTrans", F::CodigosPessoas},
    {"pCodRed", F::CodigosPessoas},
    {"pGetCodFPASTERC", F::CodigosPessoas},
    // CodigosFolha
    {"pCBOValida", F::CodigosFolha},
    {"pCodQH", F::CodigosFolha},
    {"pCodClasse", F::CodigosFolha},
    {"pMaxCodQH", F::CodigosFolha},
    {"pDescClasse", F::CodigosFolha},
    {"pDescSind", F::CodigosFolha},
    {"pCodSind", F::CodigosFolha},
    {"pCodContrSind", F::CodigosFolha},
    {"pCodSinTrab", F::CodigosFolha},
    {"pCodSinTrabDorva", F::CodigosFolha},
    {"pCodSinInd", F::CodigosFolha},
    {"pCodSinPerc", F::CodigosFolha},
    {"pAvPrev", F::CodigosFolha},
    {"pPlanQH", F::CodigosFolha},
    {"pCodQuadro", F::CodigosFolha},
    {"pQthHorario", F::CodigosFolha},
    {"pQthHoras", F::CodigosFolha},
    {"pQthDias", F::CodigosFolha},
    {"pQtdSit", F::CodigosFolha},
    {"pCodCBO", F::CodigosFolha},
    {"pCodIndice", F::CodigosFolha},
    {"pCodPMS", F::CodigosFolha},
    {"pCodIti", F::CodigosFolha},
    {"pItiReferen", F::CodigosFolha},
    {"pCodMas", F::CodigosFolha},
    {"pCodMens", F::CodigosFolha},
    {"pCodPlanConvSau", F::CodigosFolha},
    {"pCodPlaFuc", F::CodigosFolha},
    {"pCodPlaFucPorNome", F::CodigosFolha},
    {"pCodTFuc", F::CodigosFolha},
    {"pPlanoConvSaude", F::CodigosFolha},
    {"pCodConvenio", F::CodigosFolha},
    {"pCodTipoConvenio", F::CodigosFolha},
    {"fVerificaItinerario", F::CodigosFolha},
    // CodigosEmpresa
    {"pCodPlanoTributario", F::CodigosEmpresa},
    {"pExisteCodigoTabela", F::CodigosEmpresa},
    {"pCodPlanoContabil", F::CodigosEmpresa},
    {"pCodCentroCustos", F::CodigosEmpresa},
    {"pCodBan", F::CodigosEmpresa},
    {"pCodAg", F::CodigosEmpresa},
    {"pCodCentro", F::CodigosEmpresa},
    {"pCodTPCC", F::CodigosEmpresa},
    {"pCodEmp", F::CodigosEmpresa},
    {"pCodCliente", F::CodigosEmpresa},
    {"pCodIsencao", F::CodigosEmpresa},
    {"pCodoResp", F::CodigosEmpresa},
    {"pCodRenIsen", F::CodigosEmpresa},
    {"pCodPlanoPadrao", F::CodigosEmpresa},
    {"pFebrabanExiste", F::CodigosEmpresa},
    {"pVerificaFebrabanJaExiste", F::CodigosEmpresa},
    {"pCodHist", F::CodigosEmpresa},
    {"pCodContador", F::CodigosEmpresa},
    {"pCodNatJur", F::CodigosEmpresa},
    {"pCodigoNatJur", F::CodigosEmpresa},
    {"pCodCNAE", F::CodigosEmpresa},
    {"pCodPlanoConfOnline", F::CodigosEmpresa},
    {"pCodContabLalur", F::CodigosEmpresa},
    {"pCodPlanoTrib", F::CodigosEmpresa},
    {"pChave", F::CodigosEmpresa},
    {"pCodPlanoContas", F::CodigosEmpresa},
    {"pCodPlanoHistoricos", F::CodigosEmpresa},
    // ESocial
    {"fBuscaXMLArquivoXMLSalvo", F::ESocial},
    {"pCodLote", F::ESocial},
    {"pImpXMLGuia", F::ESocial},
    {"pCodigoESocial", F::ESocial},
    {"pLerXMLsAguardandoRef", F::ESocial},
    {"pCodigoESocialAgRef", F::ESocial},
    {"pExcluiEvtAgRefSemXML", F::ESocial},
    {"pGetVersaoXML", F::ESocial},
    {"pGetPeriodoRRA", F::ESocial},
    {"pGetCodAdvPerRRA", F::ESocial},
    {"pExcluiPeriodosQueNaoSaoUsados", F::ESocial},
    // Conversoes
    {"pTrataCNPJ", F::Conversoes},
    {"pValidaCNPJ", F::Conversoes},
    {"pFormataCNPJCEICPF", F::Conversoes},
    {"fTrataPais", F::Conversoes},
    {"fTrataCidade", F::Conversoes},
    {"pImportaLancamentos", F::Conversoes},
    {"pImportaLancamentosFiliais", F::Conversoes},
    {"fAddCaracteresDireitaOUEsquerda", F::Conversoes},
    {"pStrTran", F::Conversoes},
    {"StrZero", F::Conversoes},
    {"fTrataUf", F::Conversoes},
    {"fNovaChaveLancamento", F::Conversoes},
    {"Inc", F::Conversoes},
    {"pSohNumeros", F::Conversoes},
    {"pCaracteresInvalidos", F::Conversoes},
    {"pSohZeros", F::Conversoes},
    {"pCasasDecimais", F::Conversoes},
    {"pSLAdd", F::Conversoes},
    {"pSLValue", F::Conversoes},
    {"pSLIndexOf", F::Conversoes},
    {"pSLSort", F::Conversoes},
    {"pSLCreate", F::Conversoes},
    {"pSLClear", F::Conversoes},
    {"pSLCount", F::Conversoes},
    {"pSLFree", F::Conversoes},
    {"pSLText", F::Conversoes},
    {"IndexOf", F::Conversoes},
};

// The key of a name in the tables: its ASCII letters upper-cased, as Cmp ignores case.
std::string Chave(const std::string& s) {
    // Both the catalogue index and FFuncoes are keyed by this form, so a lookup has to pass its
    // name through here first: "pCodEmp", "PCODEMP" and "pcodemp" all become "PCODEMP". A raw
    // mixed-case name would miss its entry.
    std::string r = s;
    // The cast to unsigned char is needed because std::toupper is defined only for values of that
    // type and EOF; a byte of an accented UTF-8 letter may be a negative char, and passing it as
    // such would be undefined behaviour.
    for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return r;
}

// Index from the upper-cased name to its catalogue entry, so that resolving a name costs one hash
// lookup instead of a walk through the list on every script call.
const std::unordered_map<std::string, const TItemCatalogoImportacao*>& IndiceCatalogo() {
    // Built on the first call and kept for the rest of the run. The map holds pointers into the
    // vector of CatalogoFuncoesImportacao, which stay valid because that vector is static and
    // const and so never reallocates.
    static const auto cIndice = [] {
        std::unordered_map<std::string, const TItemCatalogoImportacao*> m;
        // The loop variable has to be a reference: the address of a per-iteration copy would
        // dangle as soon as the iteration ended. With emplace, the first of two names that differ
        // only in case would keep the key.
        for (const auto& item : CatalogoFuncoesImportacao()) m.emplace(Chave(item.Nome), &item);
        return m;
    }();
    return cIndice;
}

// Functions whose wrong count has a text of its own.
const std::unordered_map<std::string, std::string>& TextosProprios() {
    // Filled once, on first use, under the same upper-cased keys as the catalogue, so the text is
    // found however the caller spells the name. A function left out of this map gets the general
    // text of TextoQuantidadeParametros.
    static const auto cTextos = [] {
        std::unordered_map<std::string, std::string> m;
        const std::pair<const char*, const char*> cLista[] = {
            {"pSetEmpresa", "pSetEmpresa: Faltou parâmetro da filial"},
            {"pSetCamposChave", "pSetCamposChave: Informe o nome do campo"},
            {"pCodEmpArquivo", "pCodEmpArquivo: Informe o nome do arquivo!"},
            {"pCodEmpTroca", "pCodEmpTroca: Informe o código da empresa!"},
            {"pCodPlanoTributario", "pCodPlanoTributario: Informe o código da empresa!"},
            {"pImportaLancamentosFiliais", "pImportaLancamentosFiliais: Informe o código da empresa!"},
            {"pCodPlanoContabil",
             "pCodPlanoContabil: Informe o código da empresa e a referência que está sendo importada!"},
            {"pExisteCodigoTabela", "pExisteCodigoTabela: Informe a tabela, o campo e o conteúdo que deseja buscar!"},
            {"pPlanoOnline",
             "pPlanoOnline: Informe o código do plano de contas e código do plano de histórico, nesta sequencia!"},
            {"fTrataPais", "fTrataPais: Parâmetros inválidos!"},
            {"fTrataCidade", "fTrataCidade: Parâmetros inválidos!"},
        };
        // The key is upper-cased but the text is stored as written, so the message shows the
        // spelling typed in the list and not the one the script used.
        for (const auto& [n, t] : cLista) m.emplace(Chave(n), t);
        // These names share one wording in the plural, "parâmetros inválidos!", which differs from
        // the general "parâmetros inválido!" used for names without an entry. Each message is
        // assembled from the name, so a further function with this wording only needs its name
        // here.
        for (const char* n : {"pVerificaSeTabelaExiste", "pRefInicialPlanSaude", "pControlaRefFimEhRefInicioPlanSaude",
                              "fIncOuDecAnoMes", "fAddCaracteresDireitaOUEsquerda"})
            m.emplace(Chave(n), std::string(n) + ": Número de parâmetros inválidos!");
        return m;
    }();
    return cTextos;
}

// Every replacement of prDe by prPor in prTexto.
void TrocaTodos(std::string& prTexto, const std::string& prDe, const std::string& prPor) {
    // The search resumes after the inserted text, not at its start. This matters when prPor
    // contains prDe: doubling a quote turns ' into '', and a search from the same position would
    // find the new quote again and never end. prDe must not be empty, since an empty text is found
    // at every position.
    for (size_t k = prTexto.find(prDe); k != std::string::npos; k = prTexto.find(prDe, k + prPor.size()))
        prTexto.replace(k, prDe.size(), prPor);
}

bool Contem(const std::string& prTexto, const std::string& prParte) {
    return prTexto.find(prParte) != std::string::npos;
}

}  // namespace

// Each kind of rule reads only its own limits, because the factory methods leave the other one at
// 0: AoMenos(2) has Maximo 0 and still accepts 5, and NoMaximo(3) has Minimo 0 and accepts a call
// without arguments. Both ends of a range are included, so Entre(2, 4) accepts 2, 3 and 4 and
// refuses 1 and 5.
bool TRegraParametros::Aceita(int prQuantidade) const {
    switch (Tipo) {
        case TTipo::Livre:
            return true;
        case TTipo::Exato:
            return prQuantidade == Minimo;
        case TTipo::Minimo:
            return prQuantidade >= Minimo;
        case TTipo::Maximo:
            return prQuantidade <= Maximo;
        case TTipo::Faixa:
            return prQuantidade >= Minimo && prQuantidade <= Maximo;
    }
    // Reached only by a Tipo outside the enumeration; such a rule refuses every count.
    return false;
}

// The vector is copied from the constant array on the first call, which lets static initialisers
// of other units call this without depending on the order in which units are initialised. Callers
// may keep pointers to its items, as IndiceCatalogo does.
const std::vector<TItemCatalogoImportacao>& CatalogoFuncoesImportacao() {
    static const std::vector<TItemCatalogoImportacao> cLista(std::begin(cCatalogo), std::end(cCatalogo));
    return cLista;
}

// The item returned carries the catalogue's spelling, which GetValue then uses for its messages
// and for the handler: a script that writes "PSETFOCUS" is answered as "pSetFocus". The caller
// does not own the pointer.
const TItemCatalogoImportacao* ProcuraNoCatalogo(const std::string& prIdentificador) {
    const auto& wIndice = IndiceCatalogo();
    const auto it = wIndice.find(Chave(prIdentificador));
    return it == wIndice.end() ? nullptr : it->second;
}

// The lookup ignores case, but the general text repeats prNome exactly as received.
// VerificaQuantidade passes the name of the call, which GetValue took from the catalogue.
std::string TextoQuantidadeParametros(const std::string& prNome) {
    const auto& wTextos = TextosProprios();
    const auto it = wTextos.find(Chave(prNome));
    return it != wTextos.end() ? it->second : prNome + ": Número de parâmetros inválido!";
}

std::string TextoIdentificadorNaoDeclarado(const std::string& prIdentificador) {
    // Works on a copy because TrocaTodos changes its text in place. The name a'b is reported as
    // 'a''b', so the quotes that surround it can still be told from those inside it.
    std::string wCitado = prIdentificador;
    TrocaTodos(wCitado, "'", "''");
    return "Identificador não declarado '" + wCitado + "'";
}

std::string TextoFuncaoNaoDisponivel(const std::string& prNome) {
    return prNome +
           ": função de script não disponível nesta versão da importação. Atualize o sistema ou retire a chamada do "
           "script.";
}

// The other readings by text (Inteiro, InteiroEstrito and Flag) go through here, so they share one
// conversion from Variant to text. The index goes directly to Args.Values without being compared
// with Args.Count, so the handler has to keep it within the argument array.
std::string TChamadaFuncaoImportacao::Texto(int i) const {
    return fVarStr(Args.Values[i]);
}

int TChamadaFuncaoImportacao::Inteiro(int i, int prPadrao) const {
    // Blanks around the number are removed first, so " 12 " reads as 12. An empty argument is not
    // a number and yields prPadrao, which means the caller cannot tell a missing value from one
    // equal to the default; InteiroEstrito is the reading that can.
    return StrToIntDef(Trim(Texto(i)), prPadrao);
}

// Unlike Inteiro, an empty argument is an error here too. The exception leaves the handler and
// passes through GetValue to the interpreter.
int TChamadaFuncaoImportacao::InteiroEstrito(int i) const {
    const std::string s = Trim(Texto(i));
    int v = 0;
    // The message quotes the trimmed text and counts parameters from 1, as a script's author does,
    // while i counts from 0: a bad value at i = 2 is reported as "parâmetro 3".
    if (!TryStrToInt(s, v))
        throw EConvertError(Nome + ": o valor '" + s + "' do parâmetro " + std::to_string(i + 1) +
                            " não é um número inteiro");
    return v;
}

bool TChamadaFuncaoImportacao::Flag(int i) const {
    // The text is compared without trimming, so "true" and "True" are accepted but " TRUE" is not,
    // and neither are "S" or "1". Logico takes the wider set, so swapping one reading for the
    // other changes what existing scripts mean.
    return UpperCase(Texto(i)) == "TRUE";
}

bool TChamadaFuncaoImportacao::Logico(int i) const {
    // Converts the Variant itself and not its text, so a numeric argument is judged as a number.
    return Args.Values[i].AsBoolean();
}

void TChamadaFuncaoImportacao::VerificaQuantidade(const TRegraParametros& prRegra) const {
    // Compares the number of arguments the script passed and says nothing about their content.
    // GetValue calls this with the registered rule before the handler runs; a handler registered
    // with Qualquer() can call it later with a rule of its own.
    if (!prRegra.Aceita(Args.Count)) throw Exception(TextoQuantidadeParametros(Nome));
}

namespace {
// The families built so far add their functions here, one call per family.
void RegistraFuncoesConstruidas(TDespachoFuncoesImportacao& prDespacho) {
    // Each family calls Registrar on the dispatcher received, and a name registered twice keeps
    // the later function. A new family has to be added to this list, otherwise GetValue answers
    // its names with the text of TextoFuncaoNaoDisponivel.
    RegistraFuncoesAlvosImportacao(prDespacho);
    RegistraFuncoesContextoImportacao(prDespacho);
    RegistraFuncoesFontesImportacao(prDespacho);
    RegistraFuncoesVerbas(prDespacho);
    RegistraFuncoesESocialImportacao(prDespacho);
    RegistraFuncoesConversoesImportacao(prDespacho);
    RegistraFuncoesCodigosImportacao(prDespacho);
    RegistraFuncoesHistoricoImportacao(prDespacho);
}
}  // namespace

// FForm and the empty FFuncoes are already initialised when the body runs, so the families can
// register on an object still under construction. An exception from Registrar leaves the
// constructor, so a misspelt name shows up when the dispatcher is created and not in the middle of
// an import.
TDespachoFuncoesImportacao::TDespachoFuncoesImportacao(TfrImportacaoConcorrentes* prForm) : FForm(prForm) {
    RegistraFuncoesConstruidas(*this);
}

void TDespachoFuncoesImportacao::Registrar(const std::string& prNome, TRegraParametros prRegra,
                                           TFuncaoImportacao prFuncao) {
    // Without this check a function under an unknown name would be stored but never reached,
    // because GetValue looks in the catalogue before it looks in FFuncoes.
    if (!ProcuraNoCatalogo(prNome)) throw Exception("Função de importação fora do catálogo: '" + prNome + "'");
    // An empty std::function is refused here; stored, it would throw std::bad_function_call only
    // when some script called it.
    if (!prFuncao) throw Exception("Função de importação sem corpo: '" + prNome + "'");
    // Assigning through the operator is what makes a second registration replace the first, rule
    // and function together; emplace would silently keep the old pair.
    FFuncoes[Chave(prNome)] = {prRegra, std::move(prFuncao)};
}

bool TDespachoFuncoesImportacao::Registrada(const std::string& prNome) const {
    // Tells whether a function was registered, not whether the name exists: a catalogue name
    // without a function gives false, the same as an unknown one.
    return FFuncoes.count(Chave(prNome)) > 0;
}

void TDespachoFuncoesImportacao::GetValue(TObject* Sender, const std::string& Identifer, Variant& Value,
                                          const TArgs& Args, bool& Done) {
    (void)Sender;
    // The result is reset before anything can raise, so a failed lookup leaves an empty text and
    // not the value of an earlier call. A handler that sets nothing therefore returns an empty
    // text as well.
    Value = Variant(std::string());
    Done = false;
    // Two lookups keep two failures apart: a name missing from the catalogue is the script's
    // mistake and is reported as undeclared, while a catalogue name without an entry in FFuncoes
    // is reported as not available.
    const TItemCatalogoImportacao* wItem = ProcuraNoCatalogo(Identifer);
    if (!wItem) throw Exception(TextoIdentificadorNaoDeclarado(Identifer));
    const auto it = FFuncoes.find(Chave(wItem->Nome));
    if (it == FFuncoes.end()) throw Exception(TextoFuncaoNaoDisponivel(wItem->Nome));
    // Set before the count is checked, so a wrong count or an exception from the function leaves
    // Done true, while both lookup failures above leave it false. The handler gets Done by
    // reference and may still change it.
    Done = true;
    const std::string wNome = wItem->Nome;
    // The call holds references to wNome, Args, Value and Done, all of which belong to this
    // invocation or its caller. A handler may use them while it runs but must not keep the call
    // for later.
    TChamadaFuncaoImportacao wChamada{FForm, wNome, Args, Value, Done};
    // The count is checked before the function, so a handler with a strict rule can read its
    // arguments without testing the count again, and a refused call has had no effect on the form.
    wChamada.VerificaQuantidade(it->second.Regra);
    it->second.Funcao(wChamada);
}

TGetValueEvent TDespachoFuncoesImportacao::Evento() {
    // The lambda captures the bare pointer to this dispatcher, so the event stays bound to this
    // object: copying or moving the dispatcher does not redirect an event already handed out.
    return [this](TObject* s, const std::string& i, Variant& v, const TArgs& a, bool& d) { GetValue(s, i, v, a, d); };
}

const std::string& TDespachoFuncoesImportacao::TextoFeriados() {
    // The names are written without inner blanks ("DiadoTrabalho"), so a name must lose its own
    // blanks before it can be found here. The blanks around the commas are uneven ("Natal,
    // PaixãodeCristo"), so the list suits a search for a part better than a split at a fixed
    // separator.
    static const std::string cTexto =
        "PrimeirodiadoAno , Tiradentes , DiadoTrabalho , IndependênciadoBrasil , NossaSenhoraAparecida , Finados , "
        "ProclamaçãodaRepública , Natal, PaixãodeCristo, CorpusChristi ";
    return cTexto;
}

bool ComparaClassificacoes(const std::string& prClassif1, const std::string& prClassif2) {
    // An empty classification matches nothing, not even another empty one. Without this test two
    // empty texts would compare as equal below.
    if (prClassif1.empty() || prClassif2.empty()) return false;
    const std::string a = Trim(prClassif1), b = Trim(prClassif2);
    // With equal lengths neither text can be a shorter start of the other, so only full equality
    // counts.
    if (a.size() == b.size()) return a == b;
    const std::string& wCurta = a.size() < b.size() ? a : b;
    const std::string& wLonga = a.size() < b.size() ? b : a;
    // Only as many characters as the shorter text has are compared: "1.01" and "1.01.003" match
    // because the first four characters are the same, and the order of the arguments makes no
    // difference. The comparison is by characters and not by levels, so "1.1" also matches "1.10".
    return Trim(wLonga.substr(0, wCurta.size())) == wCurta;
}

std::string fFiltrado(const std::string& prData) {
    // What remains is not a date but a sign of whether one was filled in: "00/00/0000" gives an
    // empty text, while "10/05/2020" gives "1522". Blanks are kept, so a mask of blanks and
    // slashes does not come out empty.
    std::string r;
    for (char c : prData)
        if (c != '0' && c != '/') r += c;
    return r;
}

std::string fCorrigeCaractereInvalido(const std::string& prTexto, const std::string& prTerceiroArg) {
    // Repairs a copy in steps whose order matters: first the wrongly decoded text, then the
    // complete word fragments, and last the general patterns for what is left.
    std::string r = prTexto;
    // "‡" only appears when UTF-8 bytes were read as code page 1252: undo that on the
    // call's third argument (kept as it is when it does not undo cleanly).
    if (Contem(r, "\u2021")) {
        // When "‡" is found, the text is replaced as a whole by the third argument, repaired or
        // not; nothing of prTexto is kept.
        std::string wBytes;
        // The conversion must come first in the condition because it fills wBytes, which the
        // second test reads. As an example, "Ç" is the bytes C3 87 in UTF-8, which code page 1252
        // shows as "Ã‡"; converting back gives C3 87 again, valid UTF-8, and the letter is
        // recovered.
        r = fUtf8ParaAnsi(prTerceiroArg, wBytes) && fUtf8Valido(wBytes) ? wBytes : prTerceiroArg;
    }
    // The patterns below all contain "?", so a text without one is finished here, including a text
    // just recovered above.
    if (!Contem(r, "?")) return r;
    // These fragments identify the lost letter with certainty enough to be tried one after
    // another, and several may apply to one text. They have to run before the general patterns:
    // "OPERAA?A?ES" becomes "OPERAÇÕES" here, whereas "A?A?" would turn it into "OPERAÇÃES".
    // Matching is case-sensitive.
    const std::pair<const char*, const char*> cIndependentes[] = {
        {"PLA?S", "PLÁS"}, {"MECA?", "MECÂ"}, {"TA?C", "TÉC"}, {"AA?A?ES", "AÇÕES"}};
    for (const auto& [de, por] : cIndependentes)
        if (Contem(r, de)) TrocaTodos(r, de, por);
    // At most one of the rest, in this order.
    const std::pair<const char*, const char*> cCadeia[] = {
        {"A? MA?", "Á MÃO"}, {"A?A?", "ÇÃ"}, {"A?", "Ç"}, {"?", "Á"}};
    // The patterns go from the longest to the shortest because the shorter ones occur inside the
    // longer. "PRODUA?A?O" matches "A?A?" and gives "PRODUÇÃO"; if "A?" came first the result
    // would be "PRODUÇÇO". "SERVIA?O" falls to "A?" and gives "SERVIÇO", and "?REA" to the last
    // one, giving "ÁREA".
    for (const auto& [de, por] : cCadeia)
        if (Contem(r, de)) {
            TrocaTodos(r, de, por);
            // Stopping at the first match keeps the broader patterns from acting on what remains,
            // so a text that mixes two kinds of damage can still come back with a "?" in it.
            break;
        }
    return r;
}
