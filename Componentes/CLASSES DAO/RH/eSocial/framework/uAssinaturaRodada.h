// What lets a generation run prove that nothing it depends on changed since its last complete
// run with the same parameters: the measures of the change journal and of the event file taken
// at a run's start, and the signature a complete and clean run leaves under its key.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "QDRPackagesComponents/Uutilesocial.h"

// A signature stored for a key whose measures still hold.
struct TAssinaturaValida {
    int64_t Rodada = 0;
    std::string Quando;  // "dd/mm/yyyy hh:nn:ss" of the run's start
    std::vector<std::string> Mensagens;
};

class TAssinaturaRodada {
public:
    // prChave: the run's key (its parameters, the program and whatever else changes its
    // documents); prTipo: its kind, which says what rows of the event file it depends on.
    TAssinaturaRodada(std::string prChave, TTipoArquivoeSocial prTipo);

    // The signature stored for the key when every persistent user table still has its journal
    // trigger and the journal and the event file measure now what they measured at that run's
    // start (without that run's own rows). nullopt otherwise, and on any failure (an older
    // database without the tables): never raises, the run is then simply full.
    std::optional<TAssinaturaValida> Valida() const;

    // A new run id (from its generator). Raises EDatabaseError.
    static int64_t NovaRodada();
    // Takes the measures for the run prRodada, before it reads anything; prQuando is its start.
    // Raises EDatabaseError.
    void Medir(int64_t prRodada, TDateTime prQuando);
    // Stores (or replaces) the key's signature with the measures Medir took and the run's
    // messages. Never raises: false when it could not be written (the next run is full).
    bool Gravar(const std::vector<std::string>& prMensagens) const noexcept;

    const std::string& Chave() const { return FChave; }

private:
    std::string Medidas(int64_t prRodadaExcluida) const;

    std::string FChave;
    TTipoArquivoeSocial FTipo;
    int64_t FRodada = 0;
    TDateTime FQuando = 0;
    std::string FMedidas;  // empty until Medir
};
