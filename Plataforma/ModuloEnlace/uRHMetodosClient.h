// Client proxy of the application server's payroll methods: the key of a new eSocial
// event-file row and the identifier of a new eSocial event. Server failures reach the
// caller as exceptions whose text starts with "Remote error: ".
#pragma once

#include <functional>
#include <string>

#include "uSQLConnection.h"

class TRHMetodosClient {
public:
    explicit TRHMetodosClient(TSQLConnection* prConexao) : FConexao(prConexao) {}

    // A new BDCODIGO for an event-file row of company prCodEmp (generator
    // GEN_KRH_ESOCIAL_TARQUIVO, one sequence for every company, reserved by this process in
    // blocks of 1,000). Right after GetIdEventoeSocial it is the key that Id's sequence came from.
    int GetChaveEvtESocial(int prCodEmp);
    // The same for the row of the event whose Id is prIdEvento: the key its sequence came
    // from, also when other events were built and stored in between (follow-ups).
    int GetChaveEvtESocial(int prCodEmp, const std::string& prIdEvento);

    // The event Id: "ID", the inscription type (2 for a CPF of 11 digits, else 1), the
    // inscription in 14 digits (a CNPJ's 8-digit root padded on the right with zeros, the
    // whole CNPJ for the legal natures 1015, 1040, 1074, 1163 and 1341; a CPF padded on the
    // right with zeros), the moment as yyyymmddhhmmss and a 5-digit sequence that does not
    // repeat within the second (the last five digits of a row key reserved for the event). Punctuation of the document
    // is ignored; a document of neither 11 nor 14 digits raises Exception.
    std::string GetIdEventoeSocial(const std::string& prDocumento, int prNatJur);
    std::string GetIdEventoeSocial(const std::string& prDocumento, const std::string& prNatJur);

    // A generation run starts: the next key comes from a block reserved for it, so that its rows
    // follow every row stored before it began (by this process or any other).
    static void NovaRodada();

    // For tests of the callers' failure paths: a hook run before every server call with the
    // method's name; whatever it raises reaches the caller. Empty: no hook.
    using TGanchoFalha = std::function<void(const std::string& prMetodo)>;
    static void SetGanchoFalha(TGanchoFalha prGancho);
    // The next server call (of any proxy of this class) fails with "Remote error: " + prMensagem.
    static void FalharProximaChamada(const std::string& prMensagem);

private:
    void AntesDaChamada(const std::string& prMetodo);
    TSQLConnection* FConexao;
};
