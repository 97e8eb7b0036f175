// Builder of a test pay item (KRH_BASE_TVERBAS). Only the item itself for now: its
// validity records come with the tables of the pay-item events.
#pragma once

#include <string>

class TRubricaTeste {
public:
    // Defaults: description "RUBRICA <code>", class "1.001.001.001", active.
    explicit TRubricaTeste(int prCodVer);

    TRubricaTeste& Descricao(const std::string& prDescricao);
    TRubricaTeste& Classe(const std::string& prClasse);
    TRubricaTeste& Inativa(bool prInativa);

    // Inserts the row; returns the pay-item code. Raises EDatabaseError as the database does.
    int Criar() const;

private:
    int FCodVer;
    std::string FDescricao;
    std::string FClasse = "1.001.001.001";
    bool FInativa = false;
};

inline TRubricaTeste Rubrica(int prCodVer) {
    return TRubricaTeste(prCodVer);
}
