// Creation of the application server's client proxies on a connection.
#pragma once

#include <memory>

#include "../VCL/SysUtils.h"
#include "uSQLConnection.h"

class TDataSnapUtil {
public:
    // A new proxy of class T on prConexao; the caller owns it. Raises Exception without a
    // connection to the server.
    template <class T>
    static std::unique_ptr<T> CriaMetodosClient(TSQLConnection* prConexao) {
        if (!prConexao || !prConexao->Connected()) throw Exception("Não há conexão com o servidor de aplicação.");
        return std::make_unique<T>(prConexao);
    }
};
