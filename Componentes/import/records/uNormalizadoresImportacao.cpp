// The import's value normalisers over lists read once per form (banks, cities, states,
// countries, functions, occupation codes).
#include "uNormalizadoresImportacao.h"

#include <cctype>
#include <vector>

#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "QDRPackagesComponents/uString_QDR.h"
#include "VCL/SysUtils.h"

namespace {

bool TemDigito(const std::string& s) {
    // The unsigned char matters: std::isdigit is undefined for negative values, which accented
    // bytes have where char is signed.
    for (unsigned char c : s)
        if (std::isdigit(c)) return true;
    return false;
}

// An empty text counts as all digits. fTrataBDCODTFUC relies on this to hand an empty value back
// unchanged.
bool SoDigitos(const std::string& s) {
    for (unsigned char c : s)
        if (!std::isdigit(c)) return false;
    return true;
}

bool Contem(const std::string& s, const char* prParte) {
    return s.find(prParte) != std::string::npos;
}

// Without accents, upper case, letters A to Z only: the key of the country lists.
std::string SoLetras(const std::string& s) {
    std::string r;
    for (unsigned char c : UpperCase(TString_QDR::GetTiraAcentos(s)))
        if (c >= 'A' && c <= 'Z') r += static_cast<char>(c);
    return r;
}

// Without accents, upper case, without blanks: the key of the city index.
std::string ChaveCidade(const std::string& s) {
    // Only blanks are dropped; the "@" stays, so "Porto Alegre@RS" becomes "PORTOALEGRE@RS", the
    // same form as the keys of FCidadeUF.
    std::string r;
    for (char c : UpperCase(TString_QDR::GetTiraAcentos(s)))
        if (c != ' ') r += c;
    return r;
}

std::string Substitui(std::string s, const std::string& de, const std::string& para) {
    // The search goes on after the inserted text, so a replacement that contains the searched text
    // does not loop for ever. The searched text must not be empty, as an empty one is found at
    // every position.
    for (size_t p = s.find(de); p != std::string::npos; p = s.find(de, p + para.size())) s.replace(p, de.size(), para);
    return s;
}

// The length of the street-type prefix one detector recognises at the start of prU (upper
// case), 0 when none: prefixes that need a following character, and whole texts.
struct TDetector {
    // The text that goes to wLogradouro when the detector matches.
    const char* Tipo;
    // Each text comes with the number of characters to cut from the address, which must equal the
    // text's length: a wrong number would leave part of the prefix or eat the street name.
    std::vector<std::pair<const char*, size_t>> Prefixos;
    std::vector<std::pair<const char*, size_t>> Inteiros;
};

const std::vector<TDetector>& Detectores() {
    // Within a detector the longer form stands before the one it begins with: "R.:" before "R.",
    // or the colon would stay in the street name. The single letters need a point, colon or blank
    // after them, so that "ROSAS" is not taken for a RUA.
    static const std::vector<TDetector> w = {
        {"RUA", {{"RUA ", 4}, {"RUA:", 4}, {"R.:", 3}, {"R:", 2}, {"R.", 2}, {"R ", 2}}, {{"RUA", 3}, {"R", 1}}},
        {"AVENIDA",
         {{"AVENIDA ", 8}, {"AVENIDA:", 8}, {"AV.:", 4}, {"AV:", 3}, {"AV.", 3}, {"AV ", 3}},
         {{"AVENIDA", 7}, {"AV", 2}}},
        {"ALAMEDA",
         {{"ALAMEDA ", 8}, {"ALAMEDA:", 8}, {"AL.:", 4}, {"AL:", 3}, {"AL.", 3}, {"AL ", 3}},
         {{"ALAMEDA", 7}, {"AL", 2}}},
        {"RODOVIA",
         {{"RODOVIA ", 8}, {"RODOVIA:", 8}, {"ROD.:", 5}, {"ROD:", 4}, {"ROD.", 4}, {"ROD ", 4}},
         {{"RODOVIA", 7}, {"ROD", 3}}},
        {"BR", {{"BR.:", 4}, {"BR.", 3}, {"BR:", 3}, {"BR ", 3}}, {{"BR", 2}}},
        {"PRACA",
         {{"PRACA ", 6}, {"PRACA:", 6}, {"PR.:", 4}, {"PR:", 3}, {"PR.", 3}, {"PR ", 3}},
         {{"PRACA", 5}, {"PR", 2}}},
    };
    return w;
}

// For "R. DAS FLORES" the whole texts fail, then "R." matches and 2 is returned; "R" alone matches
// as a whole text and gives 1.
size_t Reconhece(const TDetector& d, const std::string& prU) {
    // A whole text is never also a longer prefix, so the whole texts go first.
    for (const auto& [t, m] : d.Inteiros)
        if (prU == t) return m;
    for (const auto& [p, n] : d.Prefixos)
        if (prU.rfind(p, 0) == 0) return n;
    return 0;
}

// "EST" as a road's abbreviation: the whole word ESTRADA, or EST followed by a blank, a point,
// a colon or nothing; a word that only begins with EST (ESTRELA) is a street name.
size_t AbreviaturaEstrada(const std::string& prU) {
    // The size is tested first because prU[7] is the character after the word. "ESTRADA VELHA"
    // gives 7; "ESTRADAS" fails here and also below, where the fourth character is an "R", and
    // gives 0.
    if (prU.rfind("ESTRADA", 0) == 0 && (prU.size() == 7 || !std::isalpha(static_cast<unsigned char>(prU[7]))))
        return 7;
    if (prU.rfind("EST", 0) != 0) return 0;
    if (prU.size() == 3) return 3;
    const char c = prU[3];
    return (c == ' ' || c == '.' || c == ':') ? 3 : 0;
}

// The first run of digits of s: its start and length, npos when s has no digit.
std::pair<size_t, size_t> PrimeiroNumero(const std::string& s) {
    // For "APTO 12B" the result is start 5 and length 2. Callers must test the start against npos
    // before cutting with it.
    size_t i = 0;
    while (i < s.size() && !std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    if (i == s.size()) return {std::string::npos, 0};
    size_t j = i;
    while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
    return {i, j - i};
}

// Answers 0 for an empty text, a text that is not wholly a number and a number too large for an
// int, so 0 cannot be told from a real zero.
int Numero(const std::string& s) {
    int w = 0;
    return TryStrToInt(Trim(s), w) ? w : 0;
}

// The number before the separator and the complement after it ("120, APTO 3").
void NumeroEComplemento(const std::string& prResto, size_t prSeparador, TEndereco& prEnd) {
    // The text before the separator changes wNumero only when it has a digit; otherwise the number
    // keeps the value it had. The complement is always replaced, and is empty when nothing follows
    // the separator.
    const std::string wAntes = prResto.substr(0, prSeparador);
    if (TemDigito(wAntes)) prEnd.wNumero = Numero(wAntes);
    prEnd.wComplemento = Trim(prResto.substr(prSeparador + 1));
}

// A rule holds when every term of Contem occurs in the name and none of NaoContem does. The terms
// are in upper case without accents and the search respects case, so the name must come in that
// form to match.
struct TRegraDescricao {
    std::vector<const char*> Contem;
    std::vector<const char*> NaoContem;
    // Empty for a name that is recognised but has no wording: TentaVincular then links nothing.
    const char* Resultado;
};

// In the order they are tried; the first whose terms all hold gives the wording.
const std::vector<TRegraDescricao>& RegrasDescricao() {
    // Special rules must stay above the general ones they overlap: "ESTOURO" alone would take the
    // names meant for "ESTOURO" with "PROVENTO", and the bare "INTERMITENTE" those of the rules
    // before it. A new rule belongs above each rule whose terms its names also satisfy.
    static const std::vector<TRegraDescricao> w = {
        {{"CONTRIBUICAO SINDICAL"}, {}, "Contribuição sindical"},
        {{"COPARTICIPACAO", "TITULAR"}, {}, "Despesas cooparticipação titular"},
        {{"COPARTICIPACAO", "DEPENDENTE"}, {}, "Despesas cooparticipação dependente"},
        {{"COPARTICIPACAO"}, {}, ""},
        {{"HORAS NORMAIS (CONTRATO INTERMITENTE)"}, {}, "Salário horista (intermitente)"},
        {{"INTERMITENTE", "CONTRATO", "DSR"}, {}, "DSR salário (intermitente)"},
        {{"INTERMITENTE", "CONTRATO", "1/3 FERIAS"}, {}, "1/3 férias indenizadas (intermitente)"},
        {{"INTERMITENTE", "CONTRATO", "13O SALARIO 1/12"}, {}, "13º salário 1/12 inden. (intermitente)"},
        {{"INTERMITENTE", "CONTRATO"}, {}, ""},
        {{"INTERMITENTE", "FERIAS 1/12"}, {}, "Férias 1/12 indenizadas (intermitente)"},
        {{"INTERMITENTE"}, {}, ""},
        {{"FERIAS ADICIONAL PERICULOSIDADE"}, {}, "Férias adicional de periculosidade"},
        {{"SALARIO DOMESTICA C/ FGTS"}, {}, "Salário doméstica com FGTS"},
        {{"BOLSA DE ESTUDO"}, {}, "Bolsa estudo - Estágio"},
        {{"SALDO SALARIO RESCISAO"}, {}, "Saldo de salário rescisão"},
        {{"ESTOURO", "PROVENTO"}, {}, "Estouro provento folha normal"},
        {{"ESTOURO"}, {}, "Estouro desconto folha normal"},
        {{"DESCONTO SALARIO SITUACAO"}, {}, "Desconto situação"},
        {{"ACIDENTE TRABALHO MAIOR QUE A CARENCIA"}, {}, "Situação acidente de trabalho"},
        {{"COMPLEMENTO SITUACAO MATERNIDADE EMPRESA"}, {}, "Situação mat. emp. adic. outros"},
        {{"ARREDONDAMENTO", "DESCONTO", "13O FOLHA"}, {}, "Arredondamento desconto 13° salário"},
        {{"ARREDONDAMENTO", "DESCONTO", "FOLHA"}, {}, "Arredondamento desconto folha"},
        {{"ARREDONDAMENTO", "DESCONTO", "FERIAS"}, {}, "Arredondamento desconto férias"},
        {{"ARREDONDAMENTO", "DESCONTO"}, {}, ""},
        {{"ARREDONDAMENTO", "PROVENTO", "FOLHA"}, {}, "Arredondamento provento folha"},
        {{"ARREDONDAMENTO", "PROVENTO", "FERIAS"}, {}, "Arredondamento provento férias"},
        {{"ARREDONDAMENTO", "PROVENTO", "ADIANTAMENTO"}, {}, "Arredondamento provento adiant. salarial"},
        {{"ARREDONDAMENTO"}, {}, ""},
        {{"INSS CONTRIBUINTE INDIVIDUAL"}, {}, "INSS pro-labore"},
        {{"FERIAS ADICIONAIS FOLHA"}, {}, "Demonstrativo férias outros adicionais"},
        {{"RESCISAO FERIAS PROPORCIONAIS"}, {}, "RESCISÃO FÉRIAS PROPORCIONAIS"},
        {{"RESCISAO FERIAS ADICIONAIS"}, {}, "Resc. fér. proporc. adicionais"},
        {{"RESCISAO 13O SALARIO ADICIONAIS"}, {}, "Resc. 13º sal. adic. outros"},
        {{"DESCONTO FERIAS"}, {}, "Desconto de férias"},
        {{"FERIAS FOLHA", "1/3"}, {}, "Demonstrativo 1/3 férias"},
        {{"FERIAS FOLHA", "INSS"}, {}, "INSS férias"},
        {{"FERIAS FOLHA"}, {}, "Demonstrativo de férias"},
        {{"PRO-LABORE PROPRIETARIO/SOCIO"}, {}, "Honorário pro-labore - Prop. ou sócio"},
        {{"ADICIONAL NOTURNO RENDIMENTO VARIAVEL"}, {}, "Adicional noturno rendimentos variáveis"},
        {{"ADIANTAMENTO SALARIAL"}, {}, "Adiantamento salarial com IR"},
        {{"SALARIO UTILIDADE"}, {}, "Salário utilidade"},
        {{"CONTRIBUICAO", "SEST", "SENAT"}, {}, "CONTRIBUICAO SENAT"},
        {{"CONTRIBUICAO", "SEST"}, {"SENAT"}, "CONTRIBUICAO SEST"},
        {{"CONTRIBUICAO", "SENAT"}, {"SEST"}, "CONTRIBUICAO SENAT"},
        {{"FALTAS JUSTIFICADAS DIAS"}, {}, "Faltas justificadas dia"},
        {{"DSR FALTAS DIAS"}, {}, "DSR faltas dia"},
        {{"FERIAS DOBRO FOLHA"}, {}, "Demonstrativo férias dobro"},
        {{"FERIAS DOBRO ADICIONAIS FOLHA"}, {}, "Dem. férias em dobro adicionais"},
    };
    return w;
}

// The occupation code is part of the key, so one name with two codes makes two functions: plan 3
// gives "3|MOTORISTA|782510", and "3|MOTORISTA|" without a code.
std::string ChaveFuncao(int prPlano, const std::string& prNome, const std::string& prCBO) {
    return std::to_string(prPlano) + "|" + prNome + "|" + prCBO;
}

}  // namespace

// Forces a new reading of the banks, states and cities only. Countries, functions and occupation
// codes have their own flags and stay as first read.
void TNormalizadoresImportacao::pInicializa() {
    FListasLidas = false;
    CarregaListas();
}

void TNormalizadoresImportacao::CarregaListas() {
    if (FListasLidas) return;
    // The maps are filled with emplace, which keeps an existing key, so without clearing them a
    // second reading would retain old codes.
    FBancos.clear();
    FCidadesIBGE.clear();
    FCidades.clear();
    FCidadeUF.clear();
    FCidadeSoh.clear();
    FUFs.clear();
    TSQLMGRPool q;
    q->CommandTextParams("select BDCODFEBRABAN from TBANCOS_FEBRABAN", {}, eaNone);
    for (; !q->Eof(); q->Next()) FBancos.insert(q->FN("BDCODFEBRABAN").AsInteger());
    q->CommandTextParams("select BDSIGLAUF, BDCODUF from TUF", {}, eaNone);
    for (; !q->Eof(); q->Next()) FUFs[UpperCase(Trim(q->FN("BDSIGLAUF").AsString()))] = q->FN("BDCODUF").AsInteger();
    // The left join keeps cities whose state is missing. With rows ordered by code and emplace
    // keeping the first, a name shared by several cities answers with the lowest code.
    q->CommandTextParams(
        "select C.BDCODCID, C.BDCODIBGE, C.BDNOMCID, U.BDSIGLAUF from TCIDADE C left join TUF U on U.BDCODUF = "
        "C.BDCODUF order by C.BDCODCID",
        {}, eaNone);
    for (; !q->Eof(); q->Next()) {
        const int wCod = q->FN("BDCODCID").AsInteger();
        FCidades.insert(wCod);
        // Cities without an IBGE code are left out of this index but still count in FCidades and
        // in the name indexes.
        if (!q->FN("BDCODIBGE").IsNull()) FCidadesIBGE.emplace(q->FN("BDCODIBGE").AsInteger(), wCod);
        const std::string wSoh = ChaveCidade(q->FN("BDNOMCID").AsString());
        FCidadeSoh.emplace(wSoh, wCod);
        FCidadeUF.emplace(wSoh + "@" + UpperCase(Trim(q->FN("BDSIGLAUF").AsString())), wCod);
    }
    // Set only after all the queries: if one raises, the flag stays false and the next call starts
    // again from empty lists.
    FListasLidas = true;
}

// A bank code missing from the FEBRABAN list becomes 0 instead of being passed on.
int TNormalizadoresImportacao::fTrataBancoFebraban(int prCod) {
    CarregaListas();
    return FBancos.count(prCod) ? prCod : 0;
}

bool TNormalizadoresImportacao::pCBOValida(const std::string& prCBO) {
    if (!FCBOsLidos) {
        TSQLMGRPool q;
        q->CommandTextParams("select BDCODCBO from KRH_BASE_TCBO", {}, eaNone);
        for (; !q->Eof(); q->Next()) FCBOs.insert(q->FN("BDCODCBO").AsInteger());
        FCBOsLidos = true;
    }
    // A text that gives no usable number is looked up as 0, which is valid only if the table holds
    // a code 0.
    return FCBOs.count(Numero(fSohNumeros(prCBO))) > 0;
}

// Loads the functions of all plans once, with the plan in the key. Functions created afterwards by
// fTrataBDCODTFUC are added to the same map, so no new reading is needed for them.
void TNormalizadoresImportacao::CarregaFuncoes() {
    if (FFuncoesLidas) return;
    TSQLMGRPool q;
    q->CommandTextParams(
        "select BDCODPLAFUC, BDCODTFUC, BDDESCTFUC, BDCODCBO from KRH_FUNCOES_TFUC order by "
        "BDCODPLAFUC, BDCODTFUC",
        {}, eaNone);
    for (; !q->Eof(); q->Next()) {
        // A null or non-positive occupation code becomes an empty part of the key, the same form
        // fTrataBDCODTFUC builds when it has no valid code.
        const int wCBO = q->FN("BDCODCBO").IsNull() ? 0 : q->FN("BDCODCBO").AsInteger();
        FFuncoes.emplace(ChaveFuncao(q->FN("BDCODPLAFUC").AsInteger(), q->FN("BDDESCTFUC").AsString(),
                                     wCBO > 0 ? std::to_string(wCBO) : ""),
                         q->FN("BDCODTFUC").AsInteger());
    }
    FFuncoesLidas = true;
}

// Example: "Motorista@782510$1" splits into the name "Motorista", the occupation code "782510" and
// the inactive flag TRUE. The function is then searched in the plan by name and code, and inserted
// when it is not there. The result is its code as text.
std::string TNormalizadoresImportacao::fTrataBDCODTFUC(const std::string& prStr, int prPlanoFuncoes) {
    // A value that is already a code is returned as it came, as are "0" and an empty text, without
    // touching the database.
    if (StrToIntDef(Trim(prStr), 0) > 0 || SoDigitos(prStr)) return prStr;
    std::string wNome = Trim(prStr), wCBO, wInativa = "FALSE";
    const size_t wArroba = prStr.find('@');
    if (wArroba != std::string::npos) {
        wNome = prStr.substr(0, wArroba);
        std::string wResto = prStr.substr(wArroba + 1);
        // The flag is cut off before the rest is taken as the occupation code, or its digit would
        // join the code. A flag other than TRUE, 1 or -1 leaves the function active.
        const size_t wCifrao = wResto.find('$');
        if (wCifrao != std::string::npos) {
            const std::string wFlag = UpperCase(Trim(wResto.substr(wCifrao + 1)));
            if (wFlag == "TRUE" || wFlag == "1" || wFlag == "-1") wInativa = "TRUE";
            wResto = wResto.substr(0, wCifrao);
        }
        wCBO = wResto;
    }
    // A blank name gives "0" even without a plan; a real name without a plan gives an empty text
    // further down.
    if (Trim(wNome).empty()) return "0";
    wNome = Trim(TString_QDR::GetTiraAcentos(UpperCase(wNome)));
    wCBO = Trim(fSohNumeros(wCBO));
    // An unknown occupation code is dropped, not refused: the function is still found or created,
    // without a code.
    if (!wCBO.empty() && !pCBOValida(wCBO)) wCBO.clear();
    // Writing the number again removes leading zeros, so the key agrees with the one
    // CarregaFuncoes builds from the integer column.
    if (!wCBO.empty()) wCBO = std::to_string(Numero(wCBO));
    if (prPlanoFuncoes <= 0) return "";
    CarregaFuncoes();
    const std::string wChave = ChaveFuncao(prPlanoFuncoes, wNome, wCBO);
    auto it = FFuncoes.find(wChave);
    if (it != FFuncoes.end()) return std::to_string(it->second);
    // Without an occupation code this is 0 and the column is written as null.
    const int wCBONum = Numero(wCBO);
    TSQLMGRPool q;
    // The database gives the code (the plan's highest plus one) of a row inserted with 0.
    q->CommandTextParams(
        "insert into KRH_FUNCOES_TFUC (BDCODPLAFUC, BDCODTFUC, BDDESCTFUC, BDDESCFUNCDET, BDINATIVA, BDCODCBO) "
        "values (?, 0, ?, ?, ?, ?)",
        {Variant(prPlanoFuncoes), Variant(wNome), Variant(wNome), Variant(wInativa),
         wCBONum > 0 ? Variant(wCBONum) : Variant()},
        eaExecute);
    // The new row has the highest code of the plan, so among functions of the same name the
    // descending order picks the one just inserted.
    q->CommandTextParams(
        "select first 1 BDCODTFUC from KRH_FUNCOES_TFUC where BDCODPLAFUC = ? and BDDESCTFUC = ? "
        "order by BDCODTFUC desc",
        {Variant(prPlanoFuncoes), Variant(wNome)}, eaNone);
    const int wCodigo = q->FN("BDCODTFUC").AsInteger();
    // Without this, the next record with the same title would miss the map and insert the function
    // again.
    FFuncoes.emplace(wChave, wCodigo);
    return std::to_string(wCodigo);
}

// Accepts a product city code, a seven-digit IBGE code, "NAME@UF" or "NAME@". Whatever the form,
// the result is checked against the cities that exist before it is returned.
std::string TNormalizadoresImportacao::fTrataCidade(const std::string& prStr, bool prPadrao1Se0) {
    CarregaListas();
    std::string wResultado = prStr, wExaminado = prStr;
    // Seven digits are read as an IBGE code and translated; one that no city has gives "0".
    // Product codes of other lengths go straight to the check at the end.
    if (fSohNumeros(prStr).size() == 7) {
        int wIBGE = 0;
        auto it = TryStrToInt(Trim(prStr), wIBGE) ? FCidadesIBGE.find(wIBGE) : FCidadesIBGE.end();
        wResultado = it != FCidadesIBGE.end() ? std::to_string(it->second) : "0";
    }
    if (prStr.find('@') != std::string::npos) {
        std::string wTexto = prStr;
        // A final "@" means that no state was given: "Porto Alegre@" loses the sign and is
        // searched by name alone, while "Porto Alegre@RS" is searched with its state.
        const bool wSoNome = wTexto.back() == '@';
        if (wSoNome) wTexto.pop_back();
        const auto& wIndice = wSoNome ? FCidadeSoh : FCidadeUF;
        auto it = wIndice.find(ChaveCidade(wTexto));
        wResultado = it != wIndice.end() ? std::to_string(it->second) : "0";
        wExaminado = wResultado;
    }
    int wValor = 0;
    // Applies when the examined value is empty, not a number or 0, for instance a "NAME@UF" that
    // was not found.
    if (prPadrao1Se0 && (!TryStrToInt(Trim(wExaminado), wValor) || wValor == 0)) wResultado = "1";
    int wCodigo = 0;
    // The default "1" passes through this test too, so it also becomes "0" when the table has no
    // city 1.
    if (!TryStrToInt(Trim(wResultado), wCodigo) || !FCidades.count(wCodigo)) return "0";
    // Rewriting the number gives a uniform text: "012" comes back as "12".
    return std::to_string(wCodigo);
}

std::string TNormalizadoresImportacao::fTrataCNPJ(const std::string& prCNPJ, bool prEmBrancoSeZero) {
    // What an unusable number becomes: an empty text for callers that test for absence, such as
    // pMotSinTrab, or the zero mask.
    const std::string wVazio = prEmBrancoSeZero ? "" : "000.000.000/000-00";
    const std::string d = SemPontuacao(prCNPJ);
    // Twelve characters are treated as a CEI, with its own check and mask: the layout turns
    // "123456789012" into "123.456.7890/12".
    if (d.size() == 12) {
        if (!TCNPJ_CPF_CEI_CAEPF_QDR::IsCEIValido(d)) return wVazio;
        return d.substr(0, 3) + "." + d.substr(3, 3) + "." + d.substr(6, 4) + "/" + d.substr(10, 2);
    }
    const std::string r = TCNPJ_CPF_CEI_CAEPF_QDR::GetMascara_CCNPJ_CCPF_CCEI_CAEPF(prCNPJ);
    const std::string rd = fSohNumeros(r);
    if (rd.empty()) return wVazio;
    // A masked result with 15 digits is taken without GetEhValido; one of another length must pass
    // it.
    if (rd.size() != 15 && !TCNPJ_CPF_CEI_CAEPF_QDR(rd).GetEhValido()) return wVazio;
    return r;
}

std::string TNormalizadoresImportacao::fTrataInscricaoEstadual(const std::string& prStr) {
    // A text without digits, the empty one included, becomes "ISENTO"; one with a digit is
    // returned untouched.
    return TemDigito(prStr) ? prStr : "ISENTO";
}

void TNormalizadoresImportacao::CarregaPaises() {
    if (FPaisesLidos) return;
    TSQLMGRPool q;
    q->CommandTextParams("select BDCODPAIS, BDNOMEPAIS, BDNACIONALIDADE, BDCODFED from TPAIS order by BDCODPAIS", {},
                         eaNone);
    bool wAchouBrasil = false;
    for (; !q->Eof(); q->Next()) {
        const int wCod = q->FN("BDCODPAIS").AsInteger();
        const std::string wNome = SoLetras(q->FN("BDNOMEPAIS").AsString());
        // Rows come by ascending code and emplace keeps the first, so a name, nationality or
        // federal code shared by two countries answers with the lower code.
        FNomePaises.emplace(wNome, wCod);
        FNacionalidades.emplace(SoLetras(q->FN("BDNACIONALIDADE").AsString()), wCod);
        if (!q->FN("BDCODFED").IsNull()) FPaisesFederal.emplace(q->FN("BDCODFED").AsString(), wCod);
        // Only the first BRASIL is taken; its code is what fTrataPais answers for an unknown text.
        // Without such a row FCodBrasilAtual keeps its earlier value.
        if (!wAchouBrasil && wNome == "BRASIL") {
            FCodBrasilAtual = wCod;
            wAchouBrasil = true;
        }
    }
    FPaisesLidos = true;
}

// The prefix of the text chooses the list: "F=" the federal code, "=" the nationality, and no
// prefix the country name.
int TNormalizadoresImportacao::fTrataPais(const std::string& prStr) {
    const int wNumero = StrToIntDef(Trim(prStr), 0);
    // A positive number is taken as the product's own code and returned without reading or
    // checking the list.
    if (wNumero >= 1) return wNumero;
    CarregaPaises();
    const std::string wTexto = Trim(prStr);
    const std::map<std::string, int>* wLista = &FNomePaises;
    std::string wChave;
    if (wTexto.rfind("F=", 0) == 0) {
        wLista = &FPaisesFederal;
        // Passing through a number drops leading zeros: "F=0105" is searched as "105".
        wChave = std::to_string(Numero(fSohNumeros(wTexto.substr(2))));
    } else if (wTexto.rfind("=", 0) == 0) {
        wLista = &FNacionalidades;
        wChave = SoLetras(wTexto.substr(1));
    } else {
        wChave = SoLetras(wTexto);
    }
    auto it = wLista->find(wChave);
    // An empty or unknown text falls back to Brazil, so the caller cannot tell a failed search
    // from a real match.
    return it != wLista->end() ? it->second : FCodBrasilAtual;
}

std::string TNormalizadoresImportacao::fTrataUF(const std::string& prStr) {
    CarregaListas();
    auto it = FUFs.find(UpperCase(Trim(prStr)));
    // An unknown abbreviation gives an empty text, not "0".
    return it != FUFs.end() ? std::to_string(it->second) : "";
}

// Takes the street type off the front, turns number markers into commas, then splits at the first
// comma. "RUA DAS FLORES N 120 APTO 3" loses "RUA ", becomes "DAS FLORES,120 APTO 3" and ends as
// street "DAS FLORES", number 120 and complement "APTO 3".
TEndereco TNormalizadoresImportacao::fVerificaLogradouro(const std::string& prEndereco) {
    TEndereco e;
    e.wEndereco = prEndereco;
    // The prefix is recognised in this copy but cut from the original by the same count, so
    // UpperCase must not change the length of the text.
    const std::string U = UpperCase(prEndereco);
    for (const TDetector& d : Detectores()) {
        if (size_t n = Reconhece(d, U)) {
            e.wLogradouro = d.Tipo;
            e.wEndereco = prEndereco.substr(n);
            break;
        }
    }
    // Runs after the detectors and would replace their result, but none of their prefixes begins
    // with "EST", so the two do not compete.
    if (size_t n = AbreviaturaEstrada(U)) {
        e.wLogradouro = "ESTRADA";
        e.wEndereco = prEndereco.substr(n);
    } else if (prEndereco == "PCA") {
        e.wLogradouro = "Praça";
    }
    e.wEndereco = Trim(e.wEndereco);
    std::string W = e.wEndereco;
    static const char* cMarcadores[] = {" N ",   " NRO",  " N.",     " NR ",    " NR.", " NUM ", " NÚM ",
                                        " NUM.", " NÚM.", " NRO:",   " N:",     " NR:", " NUM:", " NUM.",
                                        " NÚM:", " NÚM.", " NUMERO", " NÚMERO", " Nª",  " Nº",   " NM"};
    // Each marker begins with a blank, so the letters are not matched inside a word or at the very
    // start of the text.
    for (const char* m : cMarcadores) W = Substitui(UpperCase(W), m, ",");
    W = UpperCase(W);
    // Streets named after dates hold a number that is not the house number. "15 DE NOVEMBRO 200"
    // gets a comma after the month and splits into "15 DE NOVEMBRO" and 200; without it, 15 would
    // be taken as the number. The comma is added only when a digit stands before the month.
    if (W.find(',') == std::string::npos && W.find('-') == std::string::npos) {
        static const char* cMeses[] = {"JANEIRO", "FEVEREIRO", "MARCO",    "MARÇO",   "ABRIL",    "MAIO",    "JUNHO",
                                       "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
        for (const char* m : cMeses) {
            const size_t p = W.find(m);
            if (p != std::string::npos && TemDigito(W.substr(0, p + 1))) W.insert(p + std::string(m).size(), ",");
        }
    }
    const size_t wVirgula = W.find(',');
    // Without a comma the first number is the border: "DAS FLORES 120 FUNDOS" gives the street
    // "DAS FLORES", number 120 and complement "FUNDOS". With no number at all, the whole text
    // stays as the street.
    if (wVirgula == std::string::npos) {
        e.wEndereco = W;
        const std::string T = Trim(W);
        auto [i, n] = PrimeiroNumero(T);
        if (i != std::string::npos) {
            e.wEndereco = Trim(T.substr(0, i));
            e.wComplemento = Trim(T.substr(i + n));
            e.wNumero = Numero(T.substr(i, n));
        }
        return e;
    }
    e.wEndereco = Trim(W.substr(0, wVirgula));
    const std::string R = W.substr(wVirgula + 1);
    // A second comma wins over a hyphen as the border between number and complement; the hyphen is
    // used only without one, so ", 120-B" gives 120 and "B".
    if (size_t p = R.find(','); p != std::string::npos) {
        NumeroEComplemento(R, p, e);
    } else if (size_t h = R.find('-'); h != std::string::npos) {
        NumeroEComplemento(R, h, e);
    } else {
        const std::string T = Trim(R);
        auto [i, n] = PrimeiroNumero(T);
        if (i != std::string::npos) {
            // When the number comes first it is cut from the complement: "120 FUNDOS" leaves
            // "FUNDOS". When words precede it the whole text is kept, so "LOTE 5 QD 2" gives
            // number 5 and complement "LOTE 5 QD 2".
            e.wComplemento = i == 0 ? Trim(T.substr(n)) : T;
            e.wNumero = Numero(T.substr(i, n));
        }
    }
    return e;
}

std::string TNormalizadoresImportacao::fTrataDescricaoDaVerbaDoKestelParaDorva(const std::string& prNome) {
    // Set before the rules are tried and taken back only when none holds, so after the call it
    // tells whether a rule recognised this name. It belongs to the last call on this object and
    // must be read before the next one.
    FIgnorarDivergencias = true;
    for (const TRegraDescricao& r : RegrasDescricao()) {
        bool wVale = true;
        for (const char* c : r.Contem) wVale = wVale && Contem(prNome, c);
        for (const char* c : r.NaoContem) wVale = wVale && !Contem(prNome, c);
        // The first rule that holds ends the search, even with an empty wording: "ESTOURO PROVENTO
        // FOLHA" gives "Estouro provento folha normal" and never reaches the bare "ESTOURO" rule.
        if (wVale) return r.Resultado;
    }
    FIgnorarDivergencias = false;
    // A name no rule knows is returned unchanged, to be compared as it stands.
    return prNome;
}
