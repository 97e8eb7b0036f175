// The findings list shown to the user: errors, warnings and information entries added by the
// generators and the findings manager, each with its text, an optional header and key texts.
// The list holds at most GetLimiteQuantidadeInconsistencias entries; callers that must not lose
// an entry raise the limit by one before adding it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../VCL/Classes.h"
#include "Uutilesocial.h"

enum TTipoItemInconsistencia { tiiErro, tiiAtencao, tiiInformativo };

// One entry of the list; its caption is the description.
class TItemInconsistencia : public TObject {
public:
    TTipoItemInconsistencia FTipo = tiiErro;
    std::string FCabecalho;
    std::string FDescricao;
    TIndexFieldsKey FChaves;
    // The stored finding the entry shows (company, worker, kind, field, key and text); empty
    // for a line that shows none.
    std::string FIdentidade;
    const std::string& Caption() const { return FDescricao; }
};

class TInconsistencias_QDR : public TComponent {
public:
    static constexpr int cLimitePadrao = 1000;

    explicit TInconsistencias_QDR(TComponent* prOwner);

    // Three entry forms each: description with key texts; header with description; description
    // alone. Each answers false when the list was already at its limit and the entry was not
    // added (it is then only counted in GetQuantidadeRecusadas). Keys given in braces are
    // written TIndexFieldsKey{...}, which tells them from the header form.
    bool Add_Erro(const std::string& prDescricao, const TIndexFieldsKey& prChaves);
    bool Add_Erro(const std::string& prCabecalho, const std::string& prDescricao);
    bool Add_Erro(const std::string& prDescricao);
    bool Add_Atencao(const std::string& prDescricao, const TIndexFieldsKey& prChaves);
    bool Add_Atencao(const std::string& prCabecalho, const std::string& prDescricao);
    bool Add_Atencao(const std::string& prDescricao);
    bool Add_Informativo(const std::string& prDescricao, const TIndexFieldsKey& prChaves);
    bool Add_Informativo(const std::string& prCabecalho, const std::string& prDescricao);
    bool Add_Informativo(const std::string& prDescricao);

    int Count() const { return static_cast<int>(FItens.size()); }
    // Whether an entry already shows the finding of this identity (never for an empty one).
    bool MostraAchado(const std::string& prIdentidade) const;
    // The entry at prIndice (raises EListError outside the list); owned by the list.
    TItemInconsistencia* getItemObjeto(int prIndice) const;
    TItemInconsistencia* Items(int prIndice) const { return getItemObjeto(prIndice); }
    int QuantidadeDoTipo(TTipoItemInconsistencia prTipo) const;
    bool TemErro() const { return QuantidadeDoTipo(tiiErro) > 0; }
    void Clear();

    // A negative limit counts as 0.
    void SetLimiteQuantidadeInconsistencias(int prLimite);
    int GetLimiteQuantidadeInconsistencias() const { return FLimite; }
    int GetQuantidadeRecusadas() const { return FRecusadas; }

private:
    bool Adiciona(TTipoItemInconsistencia prTipo, const std::string& prCabecalho, const std::string& prDescricao,
                  const TIndexFieldsKey& prChaves);
    std::vector<std::unique_ptr<TItemInconsistencia>> FItens;
    int FLimite = cLimitePadrao;
    int FRecusadas = 0;
};
