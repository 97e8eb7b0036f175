// The loopback test server of the multi-user tests (started by scripts/testes.sh): its
// address, the folder of its database file on this machine and the SYSDBA password; and
// scratch databases of a test in that folder, deleted with the object.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "VCL/SysUtils.h"

class TServidorTeste {
public:
    // Reads DORVA_TESTE_SERVIDOR ("host/port:/folder/x.fdb") and DORVA_TESTE_SENHA_ARQUIVO.
    TServidorTeste() {
        const char* wBanco = std::getenv("DORVA_TESTE_SERVIDOR");
        const char* wSenha = std::getenv("DORVA_TESTE_SENHA_ARQUIVO");
        if (!wBanco || !wSenha) return;
        const std::string b = wBanco;
        const size_t wDoisPontos = b.find(':');
        if (wDoisPontos == std::string::npos) return;
        FPrefixo = b.substr(0, wDoisPontos + 1);
        const std::filesystem::path wArquivo = b.substr(wDoisPontos + 1);
        FPasta = wArquivo.parent_path().string();
        FRaiz = wArquivo.stem().string();
        FSenha = LerArquivoTexto(wSenha);
        FDisponivel = true;
    }
    ~TServidorTeste() {
        std::error_code ec;
        for (const std::string& a : FArquivos) std::filesystem::remove(a, ec);
    }
    TServidorTeste(const TServidorTeste&) = delete;
    TServidorTeste& operator=(const TServidorTeste&) = delete;

    bool Disponivel() const { return FDisponivel; }
    const std::string& Senha() const { return FSenha; }

    // A database of this test on the server, named after the server's own file
    // ("<x>-<prNome>.fdb" beside it), copied from the closed local database prOrigem; answers
    // the address to open it with. A file left by an earlier run goes first.
    std::string Copiar(const std::string& prOrigem, const std::string& prNome) {
        const std::string wArquivo = FPasta + "/" + FRaiz + "-" + prNome + ".fdb";
        std::filesystem::create_directories(std::filesystem::path(wArquivo).parent_path());
        std::filesystem::copy_file(prOrigem, wArquivo, std::filesystem::copy_options::overwrite_existing);
        FArquivos.push_back(wArquivo);
        return FPrefixo + wArquivo;
    }

private:
    bool FDisponivel = false;
    std::string FPrefixo;
    std::string FPasta;
    std::string FRaiz;
    std::string FSenha;
    std::vector<std::string> FArquivos;
};
