// The published-schema check of eSocial documents in tests.
#include "EsquemaeSocialTeste.h"

#include <memory>

#include "ModuloEnlace/uZipBlob.h"
#include "QDRPackagesComponents/Usqldbmgr.h"

TChecagemEsquemaeSocial ChecarEsquemaeSocial(const std::vector<std::string>& prDocumentos) {
    TChecagemEsquemaeSocial r;
    r.Valido = true;
    r.Documentos = static_cast<int>(prDocumentos.size());
    for (size_t i = 0; i < prDocumentos.size(); ++i) {
        const TResultadoEsquemaeSocial wResultado = TValidadorEsquemaeSocial::Validar(prDocumentos[i]);
        r.Valido = r.Valido && wResultado.Valido;
        for (const TErroEsquemaeSocial& e : wResultado.Erros) {
            if (!r.Saida.empty()) r.Saida += "\n";
            if (prDocumentos.size() > 1) r.Saida += "documento " + std::to_string(i + 1) + ": ";
            r.Saida += e.Mensagem;
            r.Erros.push_back(e);
        }
    }
    return r;
}

TChecagemEsquemaeSocial ChecarEsquemaeSocial(const std::string& prDocumento) {
    return ChecarEsquemaeSocial(std::vector<std::string>{prDocumento});
}

std::vector<std::string> DocumentosGravados() {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText("select BDXML from KRH_ESOCIAL_TARQUIVO_XML order by BDCODEMP, BDCODIGO", eaNone);
    std::vector<std::string> w;
    for (q->First(); !q->Eof(); q->Next()) w.push_back(UnZipBlob(q->FN("BDXML").AsString()));
    return w;
}
