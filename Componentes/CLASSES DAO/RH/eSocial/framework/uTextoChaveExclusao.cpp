// The key text shared by the exclusion generators and the event-archive writer.
#include "uTextoChaveExclusao.h"

#include "VCL/SysUtils.h"
#include "uTabelaEventoseSocial.h"

namespace {

bool EhTabela(TTipoArquivoeSocial prTipo) {
    return TTabelaEventoseSocial::EhFamilia(prTipo, TFamiliaEvento::feTabela);
}

std::vector<std::string> Campos(const std::string& prTexto) {
    std::vector<std::string> w;
    std::string wCampo;
    for (const char c : prTexto) {
        if (c == ';') {
            w.push_back(wCampo);
            wCampo.clear();
        } else {
            wCampo += c;
        }
    }
    w.push_back(wCampo);
    return w;
}

int Numero(const std::string& prCampo, const char* prNome, const std::string& prTexto) {
    const std::string w = Trim(prCampo);
    if (w.empty()) return 0;
    int v = 0;
    if (!TryStrToInt(w, v))
        throw Exception(std::string("Texto de chave do arquivo inválido (") + prNome + " \"" + w +
                        "\" não é um número): " + prTexto);
    return v;
}

}  // namespace

int TTextoChaveExclusao::QuantidadeCodigos(TTipoArquivoeSocial prTipo) {
    switch (prTipo) {
        case taesS1005TabEstab:
        case taesS1020TabLotacao:
        case taesS1030TabCargo:
        case taesS1040TabFuncao:
            return 2;
        case taesS1010TabRubrica:
        case taesS1050TabHorTur:
        case taesS1070TabProcesso:
            return 1;
        case taesS1250AqProd:
        case taesS1260ComProd:
        case taesS1280InfoComplPer:
            return 0;
        default:
            return EhTabela(prTipo) ? 0 : 1;
    }
}

std::string TTextoChaveExclusao::Exclusao(TTipoArquivoeSocial prTipo, int prEmpresa, int prColaborador,
                                          int prReferencia, int prExcluido) {
    std::string w = std::to_string(prEmpresa) + ";";
    if (QuantidadeCodigos(prTipo) == 1 && !EhTabela(prTipo)) w += std::to_string(prColaborador) + ";";
    return w + std::to_string(prReferencia) + ";" + std::to_string(prExcluido);
}

TTextoChaveExclusao TTextoChaveExclusao::Ler(TTipoArquivoeSocial prTipo, const std::string& prTexto) {
    const std::vector<std::string> wCampos = Campos(prTexto);
    const size_t wQtdCodigos = static_cast<size_t>(QuantidadeCodigos(prTipo));
    const size_t wMaximo = 3 + wQtdCodigos;
    if (wCampos.size() > wMaximo) throw Exception("Texto de chave do arquivo com campos a mais: " + prTexto);
    auto Campo = [&](size_t i) { return i < wCampos.size() ? wCampos[i] : std::string(); };
    TTextoChaveExclusao t;
    t.Empresa = Numero(Campo(0), "empresa", prTexto);
    for (size_t i = 0; i < wQtdCodigos; ++i) t.Codigos.push_back(Numero(Campo(1 + i), "código", prTexto));
    t.Referencia = Numero(Campo(1 + wQtdCodigos), "referência", prTexto);
    t.Resto = Numero(Campo(2 + wQtdCodigos), "evento excluído", prTexto);
    return t;
}

int TTextoChaveExclusao::Colaborador(TTipoArquivoeSocial prTipo) const {
    if (EhTabela(prTipo) || Codigos.size() != 1) return 0;
    return Codigos[0];
}
