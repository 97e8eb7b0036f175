// Builder of a company's monthly row (TEMPRESAS_REF), in force from its month on.
#pragma once

#include <string>

class TEmpresaRefTeste {
public:
    TEmpresaRefTeste(int prCodEmp, int prRefEmp);

    TEmpresaRefTeste& Nome(const std::string& prNome);  // default "EMPRESA <code> LTDA"
    TEmpresaRefTeste& NatJur(int prNatJur);             // default 2062
    TEmpresaRefTeste& Inativa(bool prInativa);          // BDSITEMP; default false
    TEmpresaRefTeste& Cidade(int prCodCid);             // default none

    // Inserts the row. Raises EDatabaseError as the database does.
    void Criar() const;

private:
    int FCodEmp;
    int FRefEmp;
    std::string FNome;
    int FNatJur = 2062;
    bool FInativa = false;
    int FCidade = 0;
};

inline TEmpresaRefTeste EmpresaRef(int prCodEmp, int prRefEmp) {
    return TEmpresaRefTeste(prCodEmp, prRefEmp);
}
