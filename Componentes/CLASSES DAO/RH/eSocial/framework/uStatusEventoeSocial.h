// The statuses of an event row (BDSTATUS of KRH_ESOCIAL_TARQUIVO) with the texts the screens
// and the command line show, and what a pending row becomes when a later row of its key is
// stored. SQL receives a status as a parameter or through StatusSQL/ListaStatusSQL.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

enum class TStatusEvento : int {
    seRetido = -1,  // held by the initial export until released
    seAEnviar = 0,
    seEnviado = 1,  // sent, waiting for its return
    seIntegrado = 2,
    seSelecionado = 3,  // chosen for a batch not yet sent
    seAExcluir = 4,
    seExcluido = 5,
    seSubstituido = 6,  // a row to exclude superseded by a later one
    seExcluidoAposIntegracao = 7,
    seSubstituidoPendente = 8,  // a pending row superseded by a later one
    seAguardandoCadastro = 9,   // waits for the worker's registration event
    seEmTransmissao = 10,
    seSubstituidoEmTransmissao = 11,
};

// Every status, in BDSTATUS order.
const std::vector<TStatusEvento>& TodosStatusEvento();
// The BDSTATUS value.
constexpr int ValorStatus(TStatusEvento prStatus) {
    return static_cast<int>(prStatus);
}
// False for a BDSTATUS no status has (prStatus unchanged then).
bool TryStatusEvento(int prValor, TStatusEvento& prStatus);
// "a enviar", "integrado", ...
std::string DescricaoStatusEvento(TStatusEvento prStatus);
// As above; "" for a BDSTATUS no status has.
std::string DescricaoStatusEvento(int prValor);
// A status by its text (exact, as DescricaoStatusEvento gives it); false when none has it.
bool TryStatusEventoPorDescricao(const std::string& prTexto, TStatusEvento& prStatus);

// A row superseded by a later one of the same event: not what goes to the government.
bool EhSubstituido(TStatusEvento prStatus);
// A row sent or integrated (BDSTATUS 1 or 2): a new event of its key rectifies it.
bool EhEnviadoOuIntegrado(int prStatus);
// The pending statuses a new row of the same key supersedes (to send, to exclude, waiting for
// the registration, in transmission).
const std::vector<TStatusEvento>& StatusSubstituiveis();
// The held and superseded-pending rows a new row of the same key drops instead.
const std::vector<TStatusEvento>& StatusDescartaveis();
// What a row of a supersedable status becomes: to exclude -> superseded, in transmission ->
// superseded in transmission, the others -> superseded pending.
TStatusEvento StatusAoSubstituir(TStatusEvento prStatus);

// "2" — a status composed into SQL text built by the generators.
std::string StatusSQL(TStatusEvento prStatus);
// "(0, 1, 2)" — statuses of an "in" list.
std::string ListaStatusSQL(std::initializer_list<TStatusEvento> prStatus);
std::string ListaStatusSQL(const std::vector<TStatusEvento>& prStatus);
