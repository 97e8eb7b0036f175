// A named lock held in the database, so that it holds across the processes and machines that
// share one Firebird server: two clerks generating the same thing wait for each other
// instead of storing it twice.
#pragma once

#include <cstdint>
#include <map>
#include <string>

// The lock of one resource (a text such as "esocial.geracao.2.7"). Holding it is a row of
// KRH_TRAVAS written, in a transaction of its own on the process's connection, that stays
// uncommitted while held: another attachment that writes the same row waits for it. Release
// rolls the transaction back; a process that dies releases it too, since the server undoes
// its transactions with its attachment. TConexaoQDR::Fechar releases every lock still held.
// The statements of units of work never touch KRH_TRAVAS, so units and locks never conflict.
class TTravaBanco {
public:
    explicit TTravaBanco(const std::string& prRecurso) : FRecurso(prRecurso) {}
    ~TTravaBanco() { Liberar(); }
    TTravaBanco(const TTravaBanco&) = delete;
    TTravaBanco& operator=(const TTravaBanco&) = delete;

    // Takes the lock, waiting up to prSegundos (0: not at all) while another attachment holds
    // it; a holder that commits instead of releasing is waited for again within the same
    // time. True once held; false when it was still held by another at the end of the wait.
    // A resource this process already holds is taken again at once (holds nest by counting,
    // so a nested run of the same thing does not wait for itself). Raises EDatabaseError
    // when there is no connection or the database fails otherwise.
    bool Adquirir(int prSegundos);
    // As Adquirir, with the wait of EsperaPadrao.
    bool Adquirir() { return Adquirir(EsperaPadrao()); }
    // Gives this hold back (the lock goes when the process's last hold does). Never raises.
    void Liberar() noexcept;
    bool Adquirida() const { return FAdquirida; }
    const std::string& Recurso() const { return FRecurso; }

    // Seconds Adquirir() waits: the value given to SetEsperaPadrao, else the environment
    // variable DORVA_ESPERA_TRAVA_SEGUNDOS, else 120. A negative value given to
    // SetEsperaPadrao goes back to the environment and the default.
    static int EsperaPadrao();
    static void SetEsperaPadrao(int prSegundos);

private:
    std::string FRecurso;
    bool FAdquirida = false;
    uint64_t FGeracao = 0;
};

// The locks of one run over many resources (a generation over a thousand companies), taken
// together: a free resource is written, without waiting, in one transaction that the whole
// group shares, so that the run starts one transaction for all of them instead of one each;
// a resource another attachment holds is waited for as TTravaBanco does, in a transaction of
// its own. A resource the process already holds nests as in TTravaBanco. Every resource of
// the group is held until Liberar (or the group's end): a row of the shared transaction
// cannot be given back alone. The guarantees are TTravaBanco's: across processes and
// machines, released by the server with a dead process or a lost connection.
class TTravasBanco {
public:
    TTravasBanco() = default;
    ~TTravasBanco() { Liberar(); }
    TTravasBanco(const TTravasBanco&) = delete;
    TTravasBanco& operator=(const TTravasBanco&) = delete;

    // Takes prRecurso into the group, waiting up to prSegundos (0: not at all) while another
    // attachment holds it. True once held (at once when the group holds it already). Raises
    // EDatabaseError when there is no connection or the database fails otherwise.
    bool Adquirir(const std::string& prRecurso, int prSegundos);
    bool Adquirida(const std::string& prRecurso) const { return FRecursos.count(prRecurso) > 0; }
    // Gives every resource of the group back. Never raises.
    void Liberar() noexcept;

private:
    uint64_t FGrupo = 0;
    std::map<std::string, uint64_t> FRecursos;  // held, with the generation of its attachment
};
