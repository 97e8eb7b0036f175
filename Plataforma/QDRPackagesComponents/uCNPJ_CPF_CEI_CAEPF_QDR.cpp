// Check digits and masks of the Brazilian document numbers.
#include "uCNPJ_CPF_CEI_CAEPF_QDR.h"

#include <algorithm>
#include <vector>

namespace {

bool SoDigitos(const std::string& prTexto) {
    return std::all_of(prTexto.begin(), prTexto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool DigitoRepetido(const std::string& prTexto) {
    return !prTexto.empty() && std::all_of(prTexto.begin(), prTexto.end(), [&](char c) { return c == prTexto[0]; });
}

// Weighted sum of the characters (code minus 48, so digits weigh their value and letters
// from A = 17 on, as the alphanumeric CNPJ wants).
int SomaPonderada(const std::string& prBase, const std::vector<int>& prPesos) {
    int soma = 0;
    for (size_t i = 0; i < prBase.size(); ++i) soma += (prBase[i] - '0') * prPesos[i];
    return soma;
}

// The modulo-11 digit of CPF and CNPJ: 0 for a remainder below 2, else 11 minus it.
char DigitoModulo11(int prSoma) {
    const int resto = prSoma % 11;
    return static_cast<char>('0' + (resto < 2 ? 0 : 11 - resto));
}

// Weights 2 to 9 from the right, repeated, as the CNPJ uses them.
std::vector<int> PesosCNPJ(size_t prTamanho) {
    std::vector<int> pesos(prTamanho);
    for (size_t i = 0; i < prTamanho; ++i) pesos[prTamanho - 1 - i] = static_cast<int>(i % 8) + 2;
    return pesos;
}

std::string DigitosCNPJ(const std::string& prBase12) {
    const char d1 = DigitoModulo11(SomaPonderada(prBase12, PesosCNPJ(12)));
    const char d2 = DigitoModulo11(SomaPonderada(prBase12 + d1, PesosCNPJ(13)));
    return {d1, d2};
}

std::string DigitosCPF(const std::string& prBase9) {
    std::vector<int> pesos1, pesos2;
    for (int p = 10; p >= 2; --p) pesos1.push_back(p);
    for (int p = 11; p >= 2; --p) pesos2.push_back(p);
    const char d1 = DigitoModulo11(SomaPonderada(prBase9, pesos1));
    const char d2 = DigitoModulo11(SomaPonderada(prBase9 + d1, pesos2));
    return {d1, d2};
}

std::string Mascara(const std::string& prDigitos, const std::string& prModelo) {
    std::string r;
    size_t k = 0;
    for (char c : prModelo) r += c == '0' ? prDigitos[k++] : c;
    return r;
}

}  // namespace

bool TCNPJ_CPF_CEI_CAEPF_QDR::GetEhValido() const {
    const std::string d = GetSemPontuacao();
    switch (d.size()) {
        case 11:
            return IsCPFValido(d);
        case 12:
            return IsCEIValido(d);
        case 14:
            return IsCNPJValido(d) || IsCAEPFValido(d);
        default:
            return false;
    }
}

std::string TCNPJ_CPF_CEI_CAEPF_QDR::SemPontuacao(const std::string& prDocumento) {
    std::string r;
    for (char c : prDocumento) {
        if (c >= '0' && c <= '9')
            r += c;
        else if (c >= 'A' && c <= 'Z')
            r += c;
        else if (c >= 'a' && c <= 'z')
            r += static_cast<char>(c - 32);
    }
    return r;
}

bool TCNPJ_CPF_CEI_CAEPF_QDR::IsCPFValido(const std::string& prCPF) {
    const std::string d = SemPontuacao(prCPF);
    if (d.size() != 11 || !SoDigitos(d)) return false;
    return DigitosCPF(d.substr(0, 9)) == d.substr(9);
}

bool TCNPJ_CPF_CEI_CAEPF_QDR::IsCNPJValido(const std::string& prCNPJ) {
    const std::string d = SemPontuacao(prCNPJ);
    if (d.size() != 14 || !SoDigitos(d.substr(12))) return false;
    return DigitosCNPJ(d.substr(0, 12)) == d.substr(12);
}

bool TCNPJ_CPF_CEI_CAEPF_QDR::IsCEIValido(const std::string& prCEI) {
    const std::string d = SemPontuacao(prCEI);
    if (d.size() != 12 || !SoDigitos(d) || DigitoRepetido(d)) return false;
    const int soma = SomaPonderada(d.substr(0, 11), {7, 4, 1, 8, 5, 2, 1, 6, 3, 7, 4});
    // Tens and units of the sum added; the digit completes the units of that to ten.
    const int dobrado = soma / 10 + soma % 10;
    return d[11] - '0' == (10 - dobrado % 10) % 10;
}

bool TCNPJ_CPF_CEI_CAEPF_QDR::IsCAEPFValido(const std::string& prCAEPF) {
    const std::string d = SemPontuacao(prCAEPF);
    if (d.size() != 14 || !SoDigitos(d) || DigitoRepetido(d.substr(0, 12))) return false;
    const std::string par = DigitosCNPJ(d.substr(0, 12));
    const int esperado = ((par[0] - '0') * 10 + (par[1] - '0') + 12) % 100;
    return (d[12] - '0') * 10 + (d[13] - '0') == esperado;
}

bool TCNPJ_CPF_CEI_CAEPF_QDR::IsPISValido(const std::string& prPIS) {
    const std::string d = SemPontuacao(prPIS);
    if (d.size() != 11 || !SoDigitos(d)) return false;
    const int resto = SomaPonderada(d.substr(0, 10), {3, 2, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    const int digito = 11 - resto >= 10 ? 0 : 11 - resto;
    return d[10] - '0' == digito;
}

std::string TCNPJ_CPF_CEI_CAEPF_QDR::GetMascara_CCNPJ_CCPF_CCEI_CAEPF(const std::string& prDocumento) {
    const std::string d = SemPontuacao(prDocumento);
    switch (d.size()) {
        case 11:
            return Mascara(d, "000.000.000-00");
        case 12:
            return Mascara(d, "00.000.00000/00");
        case 14:
            if (!IsCNPJValido(d) && IsCAEPFValido(d)) return Mascara(d, "000.000.000/000-00");
            return Mascara(d, "00.000.000/0000-00");
        default:
            return d;
    }
}

std::string TCNPJ_CPF_CEI_CAEPF_QDR::GetCPF_Do_CAEPF(const std::string& prCAEPF) {
    const std::string d = SemPontuacao(prCAEPF);
    if (d.size() != 14 || !SoDigitos(d)) return "";
    return d.substr(0, 9) + DigitosCPF(d.substr(0, 9));
}
