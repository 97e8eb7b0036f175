// Server key reservation.
#include "udmQDRConnection.h"

#include <cctype>
#include <climits>

#include "../QDRPackagesComponents/Usqldbmgr.h"

namespace {

const int cTentativas = 3;

bool Identificador(const std::string& prNome) {
    if (prNome.empty() || prNome.size() > 63) return false;
    if (!std::isalpha(static_cast<unsigned char>(prNome[0]))) return false;
    for (char c : prNome)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '$') return false;
    return true;
}

int64_t Reserva(const std::string& prTabela, int prEmpresa, int prQuantidade) {
    TUnidadeTrabalho wUnidade;
    TSQLMGRPool wQuery;
    // The row lock keeps two reservations of the same counter from reading the same value.
    wQuery->CommandTextParams("SELECT BDULTIMA FROM KRH_CHAVES_SERVIDOR WHERE BDTABELA = ? AND BDCODEMP = ? WITH LOCK",
                              {Variant(prTabela), Variant(prEmpresa)}, eaNone);
    const int64_t wUltima = wQuery->IsEmpty() ? 0 : wQuery->FN("BDULTIMA").AsLargeInt();
    const int64_t wNova = wUltima + prQuantidade;
    if (wNova > INT_MAX) throw Exception("GetChaveDoServidor: Chaves esgotadas para a tabela " + prTabela);
    wQuery->CommandTextParams(
        "UPDATE OR INSERT INTO KRH_CHAVES_SERVIDOR (BDTABELA, BDCODEMP, BDULTIMA) VALUES (?, ?, ?) "
        "MATCHING (BDTABELA, BDCODEMP)",
        {Variant(prTabela), Variant(prEmpresa), Variant(wNova)}, eaExecute);
    wUnidade.Confirmar();
    return wUltima + 1;
}

}  // namespace

TdmQDRConnection::TdmQDRConnection(TComponent* prOwner) : TComponent(prOwner), FConexao(new TSQLConnection(this)) {
    SetName("dmQDRConnection");
}

int TdmQDRConnection::GetChaveDoServidor(const std::string& prTabela, int prEmpresa, int prQuantidade) {
    const std::string wTabela = UpperCase(Trim(prTabela));
    if (!Identificador(wTabela)) throw Exception("GetChaveDoServidor: Nome de tabela inválido: \"" + prTabela + "\"");
    if (prQuantidade < 1)
        throw Exception("GetChaveDoServidor: Quantidade de chaves inválida: " + IntToStr(prQuantidade));
    // Inside the caller's unit a failure spoils the whole unit, so only a unit of our own
    // is tried again (a first reservation of a counter may collide with another process).
    const int wTentativas = TConexaoQDR::EmUnidade() ? 1 : cTentativas;
    for (int i = 1;; ++i) {
        try {
            return static_cast<int>(Reserva(wTabela, prEmpresa, prQuantidade));
        } catch (const EDatabaseError&) {
            if (i >= wTentativas) throw;
        }
    }
}

TdmQDRConnection& dmQDRConnection() {
    static TdmQDRConnection wModulo(nullptr);
    return wModulo;
}
