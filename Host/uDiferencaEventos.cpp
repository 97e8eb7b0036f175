#include "uDiferencaEventos.h"

#include <cstdio>

#include "uArquivoEventosConsultas.h"
#include "uComandos.h"
#include "uStatusEventoeSocial.h"

std::map<int, TLinhaEventoFoto> FotoEventos(int prEmpresa) {
    std::map<int, TLinhaEventoFoto> w;
    for (const ArquivoEventos::TLinhaEvento& l : ArquivoEventos::Linhas(ArquivoEventos::DaEmpresa(prEmpresa)))
        w[l.Codigo] = {l.Tipo, l.Colaborador, l.Status, l.Excluido};
    return w;
}

int ImprimeDiferencas(const std::map<int, TLinhaEventoFoto>& prAntes, const std::map<int, TLinhaEventoFoto>& prDepois) {
    int n = 0;
    auto wNome = [](int prCodigo, const TLinhaEventoFoto& l) {
        return "evento " + std::to_string(prCodigo) + " (" + CodigoDoTipo(l.Tipo) + ", colaborador " +
               std::to_string(l.Colaborador) + ")";
    };
    for (const auto& [c, l] : prAntes) {
        const auto d = prDepois.find(c);
        if (d == prDepois.end()) {
            std::printf("  - %s: apagado (nunca enviado)\n", wNome(c, l).c_str());
            ++n;
        } else if (d->second.Status != l.Status) {
            std::printf("  - %s: situação %s -> %s\n", wNome(c, l).c_str(), DescricaoStatusEvento(l.Status).c_str(),
                        DescricaoStatusEvento(d->second.Status).c_str());
            ++n;
        }
    }
    for (const auto& [c, l] : prDepois)
        if (!prAntes.count(c)) {
            std::string w = "  - " + wNome(c, l) + ": novo, " + DescricaoStatusEvento(l.Status);
            if (l.Excluido > 0) w += ", exclui o evento " + std::to_string(l.Excluido);
            std::printf("%s\n", w.c_str());
            ++n;
        }
    if (n == 0) std::printf("Nenhum evento alterado.\n");
    return n;
}
