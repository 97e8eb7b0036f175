// Building and writing an eSocial document node against its layout's order table.
#include "uXMLNoeSocial.h"

#include <algorithm>
#include <cstdio>

namespace {

// prTexto as pugixml writes a value (format_raw, UTF-8): the same escapes, so that a document
// has the same bytes whichever of the two wrote it. A value ends at its first NUL, as a pugixml
// value does.
void EscreverTexto(std::string& prSaida, const std::string& prTexto, bool prAtributo) {
    for (const char c : prTexto) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u == 0) return;
        if (c == '&') {
            prSaida += "&amp;";
        } else if (c == '<') {
            prSaida += "&lt;";
        } else if (c == '>' && !prAtributo) {
            prSaida += "&gt;";
        } else if (c == '"' && prAtributo) {
            prSaida += "&quot;";
        } else if (u < 32 && (prAtributo || (c != '\t' && c != '\r' && c != '\n'))) {
            const char wRef[] = {'&', '#', static_cast<char>('0' + u / 10), static_cast<char>('0' + u % 10), ';'};
            prSaida.append(wRef, sizeof wRef);
        } else {
            prSaida += c;
        }
    }
}

std::string DoisDigitos(int prValor) {
    char wTexto[8];
    std::snprintf(wTexto, sizeof wTexto, "%02d", prValor);
    return wTexto;
}

std::string QuatroDigitos(int prValor) {
    char wTexto[8];
    std::snprintf(wTexto, sizeof wTexto, "%04d", prValor);
    return wTexto;
}

}  // namespace

TXMLNoeSocial::TXMLNoeSocial(const TDefinicaoNoeSocial& prDefinicao)
    : FOrdem(prDefinicao.Ordem), FTipo(prDefinicao.Tipo), FNome(prDefinicao.Nome), FPosicao(prDefinicao.Posicao) {}

TXMLNoeSocial::~TXMLNoeSocial() = default;

void TXMLNoeSocial::FalhaTipo(const std::string& prNome) {
    throw Exception("O elemento \"" + prNome + "\" já existe com outro tipo de vínculo");
}

std::string TXMLNoeSocial::Descricao() const {
    return "\"" + FNome + "\" (leiaute " + NomeLeiauteeSocial(Layout()) + ")";
}

int TXMLNoeSocial::Resolver(const std::string& prNome) const {
    if (EhValor()) throw Exception("O valor " + Descricao() + " não tem elementos filhos");
    const int wPosicao = FOrdem->Posicao(FTipo, prNome);
    if (wPosicao < 0) throw Exception("O elemento \"" + prNome + "\" não faz parte de " + Descricao());
    return wPosicao;
}

const TFilhoEsquema& TXMLNoeSocial::Definicao(int prPosicao) const {
    return FOrdem->Filhos(FTipo)[static_cast<size_t>(prPosicao)];
}

TXMLNoeSocial* TXMLNoeSocial::Primeiro(int prPosicao) const {
    for (const auto& wFilho : FFilhos)
        if (wFilho->FPosicao == prPosicao) return wFilho.get();
    return nullptr;
}

TXMLNoeSocial* TXMLNoeSocial::Inserir(int prPosicao, TCriador prCriador) {
    const TFilhoEsquema& wDefinicao = Definicao(prPosicao);
    auto wNovo = prCriador({FOrdem, wDefinicao.Tipo, wDefinicao.Nome, prPosicao});
    TXMLNoeSocial* wResultado = wNovo.get();
    // after every child of the same or an earlier schema position: repeats keep their order
    auto wOnde = std::upper_bound(
        FFilhos.begin(), FFilhos.end(), prPosicao,
        [](int prPos, const std::unique_ptr<TXMLNoeSocial>& prFilho) { return prPos < prFilho->FPosicao; });
    FFilhos.insert(wOnde, std::move(wNovo));
    return wResultado;
}

TXMLNoeSocial* TXMLNoeSocial::Grupo(const std::string& prNome) {
    return ObterGrupo(prNome, &Criar<TXMLNoeSocial>);
}

TXMLNoeSocial* TXMLNoeSocial::ObterGrupo(const std::string& prNome, TCriador prCriador) {
    const int wPosicao = Resolver(prNome);
    const TFilhoEsquema& wDefinicao = Definicao(wPosicao);
    if (wDefinicao.Tipo < 0)
        throw Exception("\"" + std::string(wDefinicao.Nome) + "\" é um valor de " + Descricao() + ", não um grupo");
    if (wDefinicao.Repete)
        throw Exception("\"" + std::string(wDefinicao.Nome) + "\" se repete em " + Descricao() + ": use Add");
    if (TXMLNoeSocial* wExistente = Primeiro(wPosicao)) return wExistente;
    return Inserir(wPosicao, prCriador);
}

TXMLNoeSocial* TXMLNoeSocial::Add(const std::string& prNome) {
    return Acrescentar(prNome, &Criar<TXMLNoeSocial>);
}

TXMLNoeSocial* TXMLNoeSocial::Acrescentar(const std::string& prNome, TCriador prCriador) {
    const int wPosicao = Resolver(prNome);
    const TFilhoEsquema& wDefinicao = Definicao(wPosicao);
    if (wDefinicao.Tipo < 0 || !wDefinicao.Repete)
        throw Exception("\"" + std::string(wDefinicao.Nome) + "\" não é um grupo que se repete em " + Descricao());
    return Inserir(wPosicao, prCriador);
}

int TXMLNoeSocial::Count(const std::string& prNome) const {
    const int wPosicao = Resolver(prNome);
    return static_cast<int>(std::count_if(FFilhos.begin(), FFilhos.end(),
                                          [&](const auto& prFilho) { return prFilho->FPosicao == wPosicao; }));
}

TXMLNoeSocial* TXMLNoeSocial::Item(const std::string& prNome, int prIndice) const {
    const int wPosicao = Resolver(prNome);
    int wVisto = 0;
    for (const auto& wFilho : FFilhos)
        if (wFilho->FPosicao == wPosicao && wVisto++ == prIndice) return wFilho.get();
    throw Exception("Item " + std::to_string(prIndice) + " de \"" + Definicao(wPosicao).Nome + "\" inexistente em " +
                    Descricao());
}

TXMLColecaoeSocial* TXMLNoeSocial::Colecao(const std::string& prNome) {
    return ObterColecao(prNome, &CriarColecao<TXMLColecaoeSocial>);
}

TXMLColecaoeSocial* TXMLNoeSocial::ObterColecao(const std::string& prNome, TCriadorColecao prCriador) {
    const int wPosicao = Resolver(prNome);
    const TFilhoEsquema& wDefinicao = Definicao(wPosicao);
    if (wDefinicao.Tipo < 0 || !wDefinicao.Repete)
        throw Exception("\"" + std::string(wDefinicao.Nome) + "\" não é um grupo que se repete em " + Descricao());
    auto& wColecao = FColecoes[wPosicao];
    if (!wColecao) wColecao = prCriador(*this, wDefinicao.Nome);
    return wColecao.get();
}

bool TXMLNoeSocial::Existe(const std::string& prNome) const {
    const int wPosicao = Resolver(prNome);
    if (Definicao(wPosicao).Atributo)
        return std::any_of(FAtributos.begin(), FAtributos.end(),
                           [&](const TAtributo& prAtributo) { return prAtributo.Posicao == wPosicao; });
    return Primeiro(wPosicao) != nullptr;
}

void TXMLNoeSocial::SetTexto(const std::string& prNome, const std::string& prTexto) {
    const int wPosicao = Resolver(prNome);
    const TFilhoEsquema& wDefinicao = Definicao(wPosicao);
    if (wDefinicao.Atributo) {
        auto wOnde =
            std::lower_bound(FAtributos.begin(), FAtributos.end(), wPosicao,
                             [](const TAtributo& prAtributo, int prPos) { return prAtributo.Posicao < prPos; });
        if (wOnde != FAtributos.end() && wOnde->Posicao == wPosicao)
            wOnde->Valor = prTexto;
        else
            FAtributos.insert(wOnde, {wPosicao, wDefinicao.Nome, prTexto});
        return;
    }
    if (wDefinicao.Tipo >= 0)
        throw Exception("\"" + std::string(wDefinicao.Nome) + "\" é um grupo de " + Descricao() + ", não um valor");
    if (wDefinicao.Repete)
        throw Exception("\"" + std::string(wDefinicao.Nome) + "\" se repete em " + Descricao() + ": use Add");
    TXMLNoeSocial* wValor = Primeiro(wPosicao);
    if (wValor == nullptr) wValor = Inserir(wPosicao, &Criar<TXMLNoeSocial>);
    wValor->FTexto = prTexto;
}

void TXMLNoeSocial::Set(const std::string& prNome, const std::string& prTexto) {
    SetTexto(prNome, prTexto);
}

void TXMLNoeSocial::SetInteiro(const std::string& prNome, int64_t prValor) {
    SetTexto(prNome, std::to_string(prValor));
}

void TXMLNoeSocial::SetValor(const std::string& prNome, Currency prValor) {
    const TFilhoEsquema& wDefinicao = Definicao(Resolver(prNome));
    const int wDecimais = wDefinicao.Valor == TValorEsquema::Decimal ? wDefinicao.Decimais : 2;
    SetTexto(prNome, prValor.ToString(wDecimais, '.'));
}

void TXMLNoeSocial::SetData(const std::string& prNome, TDateTime prData) {
    int wAno, wMes, wDia;
    DecodeDate(prData, wAno, wMes, wDia);
    SetTexto(prNome, QuatroDigitos(wAno) + "-" + DoisDigitos(wMes) + "-" + DoisDigitos(wDia));
}

void TXMLNoeSocial::SetReferencia(const std::string& prNome, TDateTime prData) {
    int wAno, wMes, wDia;
    DecodeDate(prData, wAno, wMes, wDia);
    SetReferencia(prNome, wAno, wMes);
}

void TXMLNoeSocial::SetReferencia(const std::string& prNome, int prAno, int prMes) {
    if (prMes < 1 || prMes > 12) throw EConvertError("Mês de referência inválido: " + std::to_string(prMes));
    SetTexto(prNome, QuatroDigitos(prAno) + "-" + DoisDigitos(prMes));
}

std::string TXMLNoeSocial::Get(const std::string& prNome) const {
    const int wPosicao = Resolver(prNome);
    const TFilhoEsquema& wDefinicao = Definicao(wPosicao);
    if (wDefinicao.Atributo) {
        for (const TAtributo& wAtributo : FAtributos)
            if (wAtributo.Posicao == wPosicao) return wAtributo.Valor;
        return "";
    }
    if (wDefinicao.Tipo >= 0)
        throw Exception("\"" + std::string(wDefinicao.Nome) + "\" é um grupo de " + Descricao() + ", não um valor");
    const TXMLNoeSocial* wValor = Primeiro(wPosicao);
    return wValor == nullptr ? std::string() : wValor->FTexto;
}

std::vector<std::pair<std::string, std::string>> TXMLNoeSocial::Atributos() const {
    std::vector<std::pair<std::string, std::string>> wResultado;
    for (const TAtributo& wAtributo : FAtributos) wResultado.emplace_back(wAtributo.Nome, wAtributo.Valor);
    return wResultado;
}

std::string TXMLNoeSocial::GetXML() const {
    std::string w;
    EscreverEm(w);
    return w;
}

void TXMLNoeSocial::EscreverEm(std::string& prSaida) const {
    // As pugixml's format_raw writes the same tree (the documents were written through it), in
    // one pass and without a copy of the tree.
    prSaida += '<';
    prSaida += FNome;
    const auto wAtributo = [&prSaida](const std::string& prNomeAtributo, const std::string& prValor) {
        prSaida += ' ';
        prSaida += prNomeAtributo;
        prSaida += "=\"";
        EscreverTexto(prSaida, prValor, true);
        prSaida += '"';
    };
    if (!FNamespace.empty()) wAtributo("xmlns", FNamespace);
    for (const TAtributo& a : FAtributos) wAtributo(a.Nome, a.Valor);
    if (EhValor() ? FTexto.empty() : FFilhos.empty()) {
        prSaida += "/>";
        return;
    }
    prSaida += '>';
    if (EhValor())
        EscreverTexto(prSaida, FTexto, false);
    else
        for (const auto& wFilho : FFilhos) wFilho->EscreverEm(prSaida);
    prSaida += "</";
    prSaida += FNome;
    prSaida += '>';
}
