// Brazilian document numbers (CPF, CNPJ, CEI, CNO, CAEPF, PIS/NIS): punctuation stripping,
// check-digit tests and masks. The database keeps these numbers with or without punctuation,
// so every test strips it first.
#pragma once

#include <string>

class TCNPJ_CPF_CEI_CAEPF_QDR {
public:
    explicit TCNPJ_CPF_CEI_CAEPF_QDR(const std::string& prDocumento = "") : FDocumento(prDocumento) {}

    void SetDocumento(const std::string& prDocumento) { FDocumento = prDocumento; }
    const std::string& GetDocumento() const { return FDocumento; }
    std::string GetSemPontuacao() const { return SemPontuacao(FDocumento); }

    // Check-digit tests of the held number, punctuation ignored.
    bool GetCPFEhValido() const { return IsCPFValido(FDocumento); }
    bool GetCNPJEhValido() const { return IsCNPJValido(FDocumento); }
    bool GetCEIEhValido() const { return IsCEIValido(FDocumento); }
    bool GetCNOEhValido() const { return IsCNOValido(FDocumento); }
    bool GetCAEPFEhValido() const { return IsCAEPFValido(FDocumento); }
    bool GetPISEhValido() const { return IsPISValido(FDocumento); }
    // By length: 11 a CPF, 12 a CEI/CNO, 14 a CNPJ or a CAEPF; any other length is not valid.
    bool GetEhValido() const;
    std::string GetMascara() const { return GetMascara_CCNPJ_CCPF_CCEI_CAEPF(FDocumento); }

    // The letters and digits of the text, letters in upper case ("12.345.678/0001-95" ->
    // "12345678000195"); punctuation and blanks go.
    static std::string SemPontuacao(const std::string& prDocumento);

    // CPF: 11 digits, two modulo-11 digits. A repeated-digit number such as 000.000.000-00 has
    // right check digits and passes: callers that refuse those test it themselves.
    static bool IsCPFValido(const std::string& prCPF);
    // CNPJ: 14 characters, two modulo-11 digits; the first 12 may be letters (alphanumeric CNPJ,
    // each character weighing its code minus 48).
    static bool IsCNPJValido(const std::string& prCNPJ);
    // CEI: 12 digits, one check digit from the weights 7,4,1,8,5,2,1,6,3,7,4 (CNO keeps the CEI numbering).
    static bool IsCEIValido(const std::string& prCEI);
    static bool IsCNOValido(const std::string& prCNO) { return IsCEIValido(prCNO); }
    // CAEPF: 14 digits (9 of the holder's CPF, a 3-digit sequence, 2 check digits); the check pair
    // is the CNPJ-style pair plus 12, modulo 100. A base of one repeated digit is refused.
    static bool IsCAEPFValido(const std::string& prCAEPF);
    // PIS/PASEP/NIS: 11 digits, one modulo-11 digit.
    static bool IsPISValido(const std::string& prPIS);

    // The number with the punctuation of its kind: 11 digits "000.000.000-00", 12 digits
    // "00.000.00000/00", 14 characters "00.000.000/0000-00" (a CAEPF that is not also a valid CNPJ:
    // "000.000.000/000-00"); any other length comes back without punctuation.
    static std::string GetMascara_CCNPJ_CCPF_CCEI_CAEPF(const std::string& prDocumento);

    // The CPF (11 digits) of the holder of a CAEPF: its first 9 digits and the CPF check digits;
    // "" when the text does not have the 14 digits of a CAEPF.
    static std::string GetCPF_Do_CAEPF(const std::string& prCAEPF);

private:
    std::string FDocumento;
};

// The connection module's names for the same document services.
using TCNPJ_CPF_CGC_Unificado = TCNPJ_CPF_CEI_CAEPF_QDR;
using TDOCTO_Unificado = TCNPJ_CPF_CEI_CAEPF_QDR;

// Global spellings of the same operations.
inline std::string SemPontuacao(const std::string& prDocumento) {
    return TCNPJ_CPF_CEI_CAEPF_QDR::SemPontuacao(prDocumento);
}
inline std::string GetCPF_Do_CAEPF(const std::string& prCAEPF) {
    return TCNPJ_CPF_CEI_CAEPF_QDR::GetCPF_Do_CAEPF(prCAEPF);
}
