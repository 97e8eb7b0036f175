// Builder of a test company: its TEMPRESAS row and a first monthly row, with defaults for
// everything a test does not state (a valid CNPJ, active in eSocial, initial export done).
#pragma once

#include <string>

class TEmpresaTeste {
public:
    explicit TEmpresaTeste(int prCodigo);

    // Registration document as stored; default a valid punctuated CNPJ made from the code
    // (a branch gets its head office's root).
    TEmpresaTeste& Cnpj(const std::string& prCnpj);
    TEmpresaTeste& Nome(const std::string& prNome);  // default "EMPRESA <code> LTDA"
    TEmpresaTeste& NatJur(int prNatJur);             // legal nature; default 2062
    TEmpresaTeste& Matriz(int prCodMatriz);          // head office; default 0 (none)
    TEmpresaTeste& SituacaoESocial(int prSituacao);  // default 1 (active in eSocial)
    TEmpresaTeste& ExportacaoInicial(bool prFeita);  // default true
    TEmpresaTeste& DocAuxiliar(const std::string& prDocumento);
    TEmpresaTeste& DocAuxiliarCaepf(const std::string& prDocumento);
    TEmpresaTeste& TipoCaepf(int prTipo);
    TEmpresaTeste& Referencia(int prRefEmp);  // month (YYYYMM) of the first monthly row; default 200001
    TEmpresaTeste& Inativa(bool prInativa);   // BDSITEMP of the first monthly row; default false

    // Inserts the rows; returns the company code. Raises EDatabaseError as the database does.
    int Criar() const;

    const std::string& GetCnpj() const { return FCnpj; }

private:
    int FCodigo;
    std::string FCnpj;
    bool FCnpjDado = false;
    std::string FNome;
    int FNatJur = 2062;
    int FMatriz = 0;
    int FSituacao = 1;
    bool FExportacaoInicial = true;
    std::string FDocAuxiliar;
    std::string FDocAuxiliarCaepf;
    int FTipoCaepf = 0;
    int FReferencia = 200001;
    bool FInativa = false;
};

inline TEmpresaTeste Empresa(int prCodigo) {
    return TEmpresaTeste(prCodigo);
}
