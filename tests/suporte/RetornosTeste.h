// Builders of S-5002 return documents for the tests: a single downloaded evtIrrfBenef in
// layout S-1.3 or S-1.2 (which has no consolidated totals), and the batch return that wraps
// several of them. Each builder call states only what differs from the defaults.
#pragma once

#include <string>
#include <vector>

enum class TLeiauteRetorno { S_1_2, S_1_3 };

struct TConsolidTeste {
    std::string CRMen = "056107";
    std::string RendTrib = "5000.00", RendTrib13 = "0.00", PrevOficial = "550.00", PrevOficial13 = "0.00";
    std::string CRMenValor = "320.45", CR13Men = "0.00", AbonoPec = "0.00", Diarias = "0.00";
};

struct TDependenteTeste {
    std::string Cpf;
    std::string Nome = "FILHO TESTE";
    std::string DtNascto = "2015-03-10";
    std::string TpDep = "03";
};

struct TDeducaoTeste {  // dedDepen or penAlim of an infoIRCR
    std::string TpCR = "056107";
    int TpRend = 11;
    std::string Cpf;
    std::string Valor = "189.59";
    bool Pensao = false;
};

struct TPlanoTeste {
    std::string CnpjOper = "11222333000181";
    std::string RegANS = "123456";
    std::string VlrTit = "250.00";
    std::vector<std::pair<std::string, std::string>> Dependentes;  // CPF, value
};

struct TRRATeste {
    int TpProc = 1;
    std::string NrProc = "12345678901234567";
    std::string QtdMeses = "12.0";
    std::vector<std::pair<std::string, std::string>> Advogados;  // CPF or CNPJ, fee
};

struct TReembolsoTeste {  // infoReembMed with one reimbursement of the holder
    std::string CnpjOper = "11222333000181";
    std::string RegANS = "123456";
    std::string NrInsc = "11122233396";  // the provider: CPF or CNPJ
    std::string Valor = "120.00";
};

class TRetornoTeste {
public:
    TRetornoTeste(const std::string& prCpfBenef, const std::string& prPerApur);
    TRetornoTeste& Leiaute(TLeiauteRetorno prLeiaute);
    TRetornoTeste& Empregador(const std::string& prNrInsc);  // CNPJ root, 8 digits
    TRetornoTeste& Id(const std::string& prId);
    TRetornoTeste& Consolid(const TConsolidTeste& prConsolid);
    TRetornoTeste& Dependente(const TDependenteTeste& prDep);
    TRetornoTeste& Deducao(const TDeducaoTeste& prDed);
    TRetornoTeste& Plano(const TPlanoTeste& prPlano);
    TRetornoTeste& RRA(const TRRATeste& prRRA);  // each process in a payment demonstrative of its own
    TRetornoTeste& Reembolso(const TReembolsoTeste& prReembolso);
    TRetornoTeste& Categoria(int prCodCateg);

    // The eSocial document ("<eSocial xmlns=...><evtIrrfBenef ...>").
    std::string XML() const;

private:
    std::string FCpf, FPerApur, FNrInsc = "11111111", FId;
    TLeiauteRetorno FLeiaute = TLeiauteRetorno::S_1_3;
    int FCodCateg = 101;
    std::vector<TConsolidTeste> FConsolid;
    std::vector<TDependenteTeste> FDependentes;
    std::vector<TDeducaoTeste> FDeducoes;
    std::vector<TPlanoTeste> FPlanos;
    std::vector<TRRATeste> FRRA;
    std::vector<TReembolsoTeste> FReembolsos;
};

inline TRetornoTeste Retorno(const std::string& prCpfBenef, const std::string& prPerApur) {
    return TRetornoTeste(prCpfBenef, prPerApur);
}

// The batch return of the documents: one "evento" per document with its totalizer.
std::string LoteRetorno(const std::vector<std::string>& prDocumentos);
// The eSocial documents inside a batch's totalizers, for the schema check.
std::vector<std::string> DocumentosDoLote(const std::string& prLote);

// prXML with a chain of prNiveis nested elements inside its "ideTrabalhador" (itself at the
// third level of a single return).
std::string ComAninhamento(const std::string& prXML, int prNiveis);
