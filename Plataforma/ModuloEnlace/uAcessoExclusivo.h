// The exclusive-access lock of the connection module: a named lock in a folder that one
// holder at a time has, whether the others are in this process or in another program.
// It is held from creation until Liberar or destruction; a holder that dies loses it.
#pragma once

#include <string>

#include "../VCL/Classes.h"

class TAcessoExclusivo : public TComponent {
public:
    // Takes lock prNome (default "acesso_exclusivo") in folder prPasta (a Windows path of the
    // module is mapped through the host context; the folder is created when missing).
    // Raises Exception when someone else holds it.
    TAcessoExclusivo(TComponent* prOwner, const std::string& prPasta, const std::string& prNome = "");
    ~TAcessoExclusivo() override;

    // One try: the lock as a new component of prOwner, or nullptr when someone else holds it.
    static TAcessoExclusivo* TentarCriar(TComponent* prOwner, const std::string& prPasta,
                                         const std::string& prNome = "");
    // Tries every 100 ms until taken or until prEsperaMaximaMs has passed (below 0: no limit);
    // then raises Exception as the constructor does.
    static TAcessoExclusivo* CriarComEspera(TComponent* prOwner, const std::string& prPasta,
                                            const std::string& prNome = "", int prEsperaMaximaMs = -1);

    bool Obtido() const { return FDescritor >= 0; }
    void Liberar();
    // The lock file.
    const std::string& Arquivo() const { return FArquivo; }

private:
    TAcessoExclusivo(TComponent* prOwner, const std::string& prArquivo, int prDescritor);
    std::string FArquivo;
    int FDescritor = -1;
};
