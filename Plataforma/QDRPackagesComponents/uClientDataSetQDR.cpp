// The host's in-memory data set: rows kept on the client, a cursor over the visible ones,
// index orders, filter expressions, edits and the change log applied to a table.
#include "uClientDataSetQDR.h"

#include <algorithm>
#include <cmath>

namespace {

const std::string cVazio;

EDatabaseError ErroCampoNaoEncontrado(const std::string& prNome) {
    return EDatabaseError("Campo '" + prNome + "' não encontrado");
}

char MinusculaAscii(char prC) {
    return (prC >= 'A' && prC <= 'Z') ? static_cast<char>(prC + 32) : prC;
}

bool TemNaoAscii(const std::string& prTexto) {
    return std::any_of(prTexto.begin(), prTexto.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

std::string MinusculasAscii(const std::string& prTexto) {
    std::string w(prTexto);
    for (char& c : w) c = MinusculaAscii(c);
    return w;
}

// Field names are looked up often and are ASCII in practice: fold without allocating.
bool MesmoNome(const std::string& prA, const std::string& prB) {
    if (TemNaoAscii(prA) || TemNaoAscii(prB)) return SameText(prA, prB);
    if (prA.size() != prB.size()) return false;
    for (size_t i = 0; i < prA.size(); ++i)
        if (MinusculaAscii(prA[i]) != MinusculaAscii(prB[i])) return false;
    return true;
}

std::string_view SemBrancosFinais(std::string_view prTexto) {
    while (!prTexto.empty() && prTexto.back() == ' ') prTexto.remove_suffix(1);
    return prTexto;
}

template <typename T>
int Sinal(T prA, T prB) {
    return prA < prB ? -1 : (prB < prA ? 1 : 0);
}

// Texts compare byte by byte, trailing blanks ignored (fixed-width columns come padded).
int CompararTextos(const std::string& prA, const std::string& prB, bool prIgnoraMaiusculas) {
    std::string_view a = SemBrancosFinais(prA), b = SemBrancosFinais(prB);
    if (!prIgnoraMaiusculas) return Sinal(a.compare(b), 0);
    const std::string ua = UpperCase(std::string(a)), ub = UpperCase(std::string(b));
    return Sinal(ua.compare(ub), 0);
}

enum class TClasse { Nulo, Logico, Inteiro, Moeda, Real, Data, Texto };

TClasse ClasseDe(const Variant& prValor) {
    switch (prValor.Tipo()) {
        case TVarTipo::varEmpty:
        case TVarTipo::varNull:
            return TClasse::Nulo;
        case TVarTipo::varBoolean:
            return TClasse::Logico;
        case TVarTipo::varInteger:
            return TClasse::Inteiro;
        case TVarTipo::varCurrency:
            return TClasse::Moeda;
        case TVarTipo::varDouble:
            return TClasse::Real;
        case TVarTipo::varDate:
            return TClasse::Data;
        case TVarTipo::varString:
            return TClasse::Texto;
    }
    return TClasse::Nulo;
}

bool TextoComoNumero(const std::string& prTexto, Variant& prResultado) {
    const std::string t = Trim(prTexto);
    if (t.empty()) return false;
    try {
        if (t.find_first_of(".,eE") == std::string::npos)
            prResultado = Variant(StrToInt64(t));
        else
            prResultado = Variant(StrToFloat(t));
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

bool TextoComoData(const std::string& prTexto, Variant& prResultado) {
    try {
        prResultado = Variant::FromDate(Variant(prTexto).AsDateTime());
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

}  // namespace

int CompararValores(const Variant& prA, const Variant& prB, bool prIgnoraMaiusculas) {
    const TClasse ca = ClasseDe(prA), cb = ClasseDe(prB);
    if (ca == TClasse::Nulo || cb == TClasse::Nulo) return Sinal(ca != TClasse::Nulo, cb != TClasse::Nulo);
    if (ca == TClasse::Texto && cb == TClasse::Texto)
        return CompararTextos(prA.AsString(), prB.AsString(), prIgnoraMaiusculas);
    if ((ca == TClasse::Logico && cb == TClasse::Texto) || (ca == TClasse::Texto && cb == TClasse::Logico))
        return Sinal(prA.AsBoolean(), prB.AsBoolean());  // 'TRUE', 'S', '1' against a boolean
    if (ca == TClasse::Texto || cb == TClasse::Texto) {
        const bool wTextoEmA = ca == TClasse::Texto;
        const std::string wTexto = (wTextoEmA ? prA : prB).AsString();
        const TClasse wOutra = wTextoEmA ? cb : ca;
        Variant wConvertido;
        const bool ok =
            wOutra == TClasse::Data ? TextoComoData(wTexto, wConvertido) : TextoComoNumero(wTexto, wConvertido);
        if (!ok) return CompararTextos(prA.AsString(), prB.AsString(), prIgnoraMaiusculas);
        return wTextoEmA ? CompararValores(wConvertido, prB, false) : CompararValores(prA, wConvertido, false);
    }
    const auto inteiro = [](TClasse c) { return c == TClasse::Inteiro || c == TClasse::Logico; };
    if (inteiro(ca) && inteiro(cb)) return Sinal(prA.AsInt64(), prB.AsInt64());
    const auto exato = [&](TClasse c) { return inteiro(c) || c == TClasse::Moeda; };
    if (exato(ca) && exato(cb)) {
        // Money against an integer without the rounding of a double.
        const auto escalado = [](const Variant& v, TClasse c) {
            return c == TClasse::Moeda ? static_cast<__int128>(v.AsCurrency().Scaled())
                                       : static_cast<__int128>(v.AsInt64()) * Currency::cEscala;
        };
        return Sinal(escalado(prA, ca), escalado(prB, cb));
    }
    return Sinal(prA.AsFloat(), prB.AsFloat());
}

namespace {

// A value as the field type keeps it; raises EConvertError on text that is not of the type.
Variant ConverteParaTipo(TFieldType prTipo, const Variant& prValor) {
    if (prValor.IsNullOrEmpty()) return Variant::Null();
    const bool wTexto = prValor.Tipo() == TVarTipo::varString;
    switch (prTipo) {
        case TFieldType::ftString:
        case TFieldType::ftMemo:
        case TFieldType::ftBlob:
            return wTexto ? prValor : Variant(prValor.AsString());
        case TFieldType::ftUnknown:
            return prValor;
        default:
            break;
    }
    // Empty text in a non-text field is a cleared field, as the host's fields take it.
    if (wTexto && Trim(prValor.AsString()).empty()) return Variant::Null();
    switch (prTipo) {
        case TFieldType::ftInteger:
        case TFieldType::ftLargeint:
            return prValor.Tipo() == TVarTipo::varInteger ? prValor : Variant(prValor.AsInt64());
        case TFieldType::ftFloat:
            return prValor.Tipo() == TVarTipo::varDouble ? prValor : Variant(prValor.AsFloat());
        case TFieldType::ftCurrency:
            return Variant(prValor.AsCurrency());
        case TFieldType::ftBoolean:
            return Variant(prValor.AsBoolean());
        case TFieldType::ftDate:
            return Variant::FromDate(DateOf(prValor.AsDateTime()));
        case TFieldType::ftTime: {
            const TDateTime t = prValor.AsDateTime();
            return Variant::FromDate(t - std::floor(t));
        }
        case TFieldType::ftDateTime:
            return Variant::FromDate(prValor.AsDateTime());
        default:
            return prValor;
    }
}

size_t TamanhoCaractereUtf8(unsigned char prInicial) {
    if (prInicial < 0x80) return 1;
    if ((prInicial >> 5) == 0x6) return 2;
    if ((prInicial >> 4) == 0xE) return 3;
    if ((prInicial >> 3) == 0x1E) return 4;
    return 1;
}

// SQL "like": % any run of characters, _ exactly one (a whole UTF-8 character).
bool CorrespondeLike(std::string_view prTexto, std::string_view prPadrao) {
    const auto proximo = [&](size_t i) {
        return std::min(prTexto.size(), i + TamanhoCaractereUtf8(static_cast<unsigned char>(prTexto[i])));
    };
    size_t t = 0, p = 0;
    size_t wCuringaP = std::string_view::npos, wCuringaT = 0;
    while (t < prTexto.size()) {
        if (p < prPadrao.size() && prPadrao[p] == '%') {
            wCuringaP = p++;
            wCuringaT = t;
        } else if (p < prPadrao.size() && prPadrao[p] == '_') {
            t = proximo(t);
            ++p;
        } else if (p < prPadrao.size() && prPadrao[p] == prTexto[t]) {
            ++t;
            ++p;
        } else if (wCuringaP != std::string_view::npos) {
            p = wCuringaP + 1;
            wCuringaT = proximo(wCuringaT);
            t = wCuringaT;
        } else {
            return false;
        }
    }
    while (p < prPadrao.size() && prPadrao[p] == '%') ++p;
    return p == prPadrao.size();
}

// Nodes of a parsed filter. A condition answers true, false or null (unknown, as in SQL:
// a comparison with a null value is unknown and the row does not pass).
class TNoFiltro {
public:
    virtual ~TNoFiltro() = default;
    virtual Variant Avaliar(const std::vector<Variant>& prLinha) const = 0;
};
using TNo = std::unique_ptr<TNoFiltro>;

enum class TVerdade { Falso, Verdadeiro, Desconhecido };

TVerdade VerdadeDe(const Variant& prValor) {
    if (prValor.IsNullOrEmpty()) return TVerdade::Desconhecido;
    return prValor.AsBoolean() ? TVerdade::Verdadeiro : TVerdade::Falso;
}

Variant ValorDe(TVerdade prVerdade) {
    if (prVerdade == TVerdade::Desconhecido) return Variant::Null();
    return Variant(prVerdade == TVerdade::Verdadeiro);
}

class TNoCampo : public TNoFiltro {
public:
    explicit TNoCampo(int prIndice) : FIndice(static_cast<size_t>(prIndice)) {}
    Variant Avaliar(const std::vector<Variant>& prLinha) const override { return prLinha[FIndice]; }

private:
    size_t FIndice;
};

class TNoLiteral : public TNoFiltro {
public:
    explicit TNoLiteral(Variant prValor) : FValor(std::move(prValor)) {}
    Variant Avaliar(const std::vector<Variant>&) const override { return FValor; }

private:
    Variant FValor;
};

class TNoCaixa : public TNoFiltro {
public:
    TNoCaixa(bool prMaiusculas, TNo prArgumento) : FMaiusculas(prMaiusculas), FArgumento(std::move(prArgumento)) {}
    Variant Avaliar(const std::vector<Variant>& prLinha) const override {
        const Variant v = FArgumento->Avaliar(prLinha);
        if (v.IsNullOrEmpty()) return Variant::Null();
        return Variant(FMaiusculas ? UpperCase(v.AsString()) : LowerCase(v.AsString()));
    }

private:
    bool FMaiusculas;
    TNo FArgumento;
};

enum class TOperador { Igual, Diferente, Menor, Maior, MenorIgual, MaiorIgual };

class TNoComparacao : public TNoFiltro {
public:
    TNoComparacao(TOperador prOperador, TNo prEsquerda, TNo prDireita)
        : FOperador(prOperador), FEsquerda(std::move(prEsquerda)), FDireita(std::move(prDireita)) {}
    Variant Avaliar(const std::vector<Variant>& prLinha) const override {
        const Variant a = FEsquerda->Avaliar(prLinha), b = FDireita->Avaliar(prLinha);
        if (a.IsNullOrEmpty() || b.IsNullOrEmpty()) return Variant::Null();
        const int c = CompararValores(a, b, false);
        switch (FOperador) {
            case TOperador::Igual:
                return Variant(c == 0);
            case TOperador::Diferente:
                return Variant(c != 0);
            case TOperador::Menor:
                return Variant(c < 0);
            case TOperador::Maior:
                return Variant(c > 0);
            case TOperador::MenorIgual:
                return Variant(c <= 0);
            case TOperador::MaiorIgual:
                return Variant(c >= 0);
        }
        return Variant::Null();
    }

private:
    TOperador FOperador;
    TNo FEsquerda, FDireita;
};

class TNoLike : public TNoFiltro {
public:
    TNoLike(TNo prValor, TNo prPadrao) : FValor(std::move(prValor)), FPadrao(std::move(prPadrao)) {}
    Variant Avaliar(const std::vector<Variant>& prLinha) const override {
        const Variant v = FValor->Avaliar(prLinha), p = FPadrao->Avaliar(prLinha);
        if (v.IsNullOrEmpty() || p.IsNullOrEmpty()) return Variant::Null();
        const std::string wTexto = v.AsString(), wPadrao = p.AsString();
        return Variant(CorrespondeLike(SemBrancosFinais(wTexto), wPadrao));
    }

private:
    TNo FValor, FPadrao;
};

class TNoNulo : public TNoFiltro {
public:
    TNoNulo(TNo prValor, bool prNegado) : FValor(std::move(prValor)), FNegado(prNegado) {}
    Variant Avaliar(const std::vector<Variant>& prLinha) const override {
        return Variant(FValor->Avaliar(prLinha).IsNullOrEmpty() != FNegado);
    }

private:
    TNo FValor;
    bool FNegado;
};

class TNoLogico : public TNoFiltro {
public:
    TNoLogico(bool prConjuncao, TNo prEsquerda, TNo prDireita)
        : FConjuncao(prConjuncao), FEsquerda(std::move(prEsquerda)), FDireita(std::move(prDireita)) {}
    Variant Avaliar(const std::vector<Variant>& prLinha) const override {
        const TVerdade a = VerdadeDe(FEsquerda->Avaliar(prLinha));
        // The dominant value decides without the right side: false for "and", true for "or".
        const TVerdade wDominante = FConjuncao ? TVerdade::Falso : TVerdade::Verdadeiro;
        if (a == wDominante) return ValorDe(a);
        const TVerdade b = VerdadeDe(FDireita->Avaliar(prLinha));
        if (b == wDominante) return ValorDe(b);
        if (a == TVerdade::Desconhecido || b == TVerdade::Desconhecido) return Variant::Null();
        return ValorDe(a);
    }

private:
    bool FConjuncao;
    TNo FEsquerda, FDireita;
};

class TNoNegacao : public TNoFiltro {
public:
    explicit TNoNegacao(TNo prValor) : FValor(std::move(prValor)) {}
    Variant Avaliar(const std::vector<Variant>& prLinha) const override {
        const TVerdade v = VerdadeDe(FValor->Avaliar(prLinha));
        if (v == TVerdade::Desconhecido) return Variant::Null();
        return Variant(v == TVerdade::Falso);
    }

private:
    TNo FValor;
};

// Recursive-descent reader of a filter text:
//   ou := e {or e};  e := nao {and nao};  nao := not nao | comparacao;
//   comparacao := valor [(= <> < > <= >=) valor | like valor | is [not] null];
//   valor := (ou) | 'texto' | [-]numero | Upper(ou) | Lower(ou) | campo
class TAnalisadorFiltro {
public:
    TAnalisadorFiltro(const std::string& prTexto, const TClientDataSetQDR& prDataSet)
        : FTexto(prTexto), FDataSet(prDataSet) {}

    TNo Analisar() {
        Avancar();
        TNo wRaiz = Ou();
        if (FAtual.Tipo != TTipo::Fim) Erro("símbolo inesperado '" + FAtual.Texto + "'");
        return wRaiz;
    }

private:
    enum class TTipo { Fim, Nome, Texto, Numero, Simbolo };
    struct TSimbolo {
        TTipo Tipo = TTipo::Fim;
        std::string Texto;
        size_t Posicao = 0;
    };

    [[noreturn]] void Erro(const std::string& prDetalhe) const {
        throw EDatabaseError("Expressão de filtro inválida (posição " +
                             IntToStr(static_cast<int64_t>(FAtual.Posicao) + 1) + "): " + prDetalhe);
    }

    static bool LetraDeNome(char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || static_cast<unsigned char>(c) >= 0x80;
    }
    static bool Digito(char c) { return c >= '0' && c <= '9'; }

    void Avancar() {
        const size_t n = FTexto.size();
        while (FPos < n && static_cast<unsigned char>(FTexto[FPos]) <= ' ') ++FPos;
        FAtual = TSimbolo{TTipo::Fim, std::string(), FPos};
        if (FPos >= n) return;
        const size_t wInicio = FPos;
        const char c = FTexto[FPos];
        if (LetraDeNome(c)) {
            while (FPos < n && (LetraDeNome(FTexto[FPos]) || Digito(FTexto[FPos]))) ++FPos;
            FAtual.Tipo = TTipo::Nome;
        } else if (Digito(c) || (c == '.' && FPos + 1 < n && Digito(FTexto[FPos + 1]))) {
            while (FPos < n && Digito(FTexto[FPos])) ++FPos;
            if (FPos < n && FTexto[FPos] == '.') {
                ++FPos;
                while (FPos < n && Digito(FTexto[FPos])) ++FPos;
            }
            FAtual.Tipo = TTipo::Numero;
        } else if (c == '\'') {
            std::string wTexto;
            ++FPos;
            for (;;) {
                if (FPos >= n) Erro("texto sem o apóstrofo de fechamento");
                if (FTexto[FPos] == '\'') {
                    if (FPos + 1 < n && FTexto[FPos + 1] == '\'') {
                        wTexto += '\'';
                        FPos += 2;
                        continue;
                    }
                    ++FPos;
                    break;
                }
                wTexto += FTexto[FPos++];
            }
            FAtual.Tipo = TTipo::Texto;
            FAtual.Texto = std::move(wTexto);
            return;
        } else if (c == '<' || c == '>') {
            ++FPos;
            if (FPos < n && (FTexto[FPos] == '=' || (c == '<' && FTexto[FPos] == '>'))) ++FPos;
            FAtual.Tipo = TTipo::Simbolo;
        } else if (c == '=' || c == '(' || c == ')' || c == '-') {
            ++FPos;
            FAtual.Tipo = TTipo::Simbolo;
        } else {
            Erro(std::string("caractere inesperado '") + c + "'");
        }
        FAtual.Texto = FTexto.substr(wInicio, FPos - wInicio);
    }

    bool EhPalavra(const char* prPalavra) const {
        return FAtual.Tipo == TTipo::Nome && MesmoNome(FAtual.Texto, prPalavra);
    }
    bool EhSimbolo(const char* prSimbolo) const { return FAtual.Tipo == TTipo::Simbolo && FAtual.Texto == prSimbolo; }
    bool EhPalavraReservada() const {
        for (const char* p : {"and", "or", "not", "like", "is", "null"})
            if (EhPalavra(p)) return true;
        return false;
    }
    void Espera(const char* prSimbolo) {
        if (!EhSimbolo(prSimbolo))
            Erro(std::string("esperado '") + prSimbolo + "'" +
                 (FAtual.Tipo == TTipo::Fim ? std::string(" no fim") : " em vez de '" + FAtual.Texto + "'"));
        Avancar();
    }

    TNo Ou() {
        TNo wNo = E();
        while (EhPalavra("or")) {
            Avancar();
            wNo = std::make_unique<TNoLogico>(false, std::move(wNo), E());
        }
        return wNo;
    }

    TNo E() {
        TNo wNo = Nao();
        while (EhPalavra("and")) {
            Avancar();
            wNo = std::make_unique<TNoLogico>(true, std::move(wNo), Nao());
        }
        return wNo;
    }

    TNo Nao() {
        if (EhPalavra("not")) {
            Avancar();
            return std::make_unique<TNoNegacao>(Nao());
        }
        return Comparacao();
    }

    TNo Comparacao() {
        TNo wEsquerda = Valor();
        static const std::pair<const char*, TOperador> cOperadores[] = {
            {"=", TOperador::Igual}, {"<>", TOperador::Diferente},  {"<", TOperador::Menor},
            {">", TOperador::Maior}, {"<=", TOperador::MenorIgual}, {">=", TOperador::MaiorIgual}};
        for (const auto& [wTexto, wOperador] : cOperadores) {
            if (EhSimbolo(wTexto)) {
                Avancar();
                return std::make_unique<TNoComparacao>(wOperador, std::move(wEsquerda), Valor());
            }
        }
        if (EhPalavra("like")) {
            Avancar();
            return std::make_unique<TNoLike>(std::move(wEsquerda), Valor());
        }
        if (EhPalavra("is")) {
            Avancar();
            bool wNegado = false;
            if (EhPalavra("not")) {
                wNegado = true;
                Avancar();
            }
            if (!EhPalavra("null")) Erro("esperado 'null' depois de 'is'");
            Avancar();
            return std::make_unique<TNoNulo>(std::move(wEsquerda), wNegado);
        }
        return wEsquerda;
    }

    TNo Numero(bool prNegativo) {
        const std::string wTexto = (prNegativo ? "-" : "") + FAtual.Texto;
        Variant wValor =
            FAtual.Texto.find('.') == std::string::npos ? Variant(StrToInt64(wTexto)) : Variant(StrToFloat(wTexto));
        Avancar();
        return std::make_unique<TNoLiteral>(std::move(wValor));
    }

    TNo Valor() {
        switch (FAtual.Tipo) {
            case TTipo::Fim:
                Erro("expressão incompleta");
            case TTipo::Texto: {
                TNo wNo = std::make_unique<TNoLiteral>(Variant(FAtual.Texto));
                Avancar();
                return wNo;
            }
            case TTipo::Numero:
                return Numero(false);
            case TTipo::Simbolo:
                if (EhSimbolo("(")) {
                    Avancar();
                    TNo wNo = Ou();
                    Espera(")");
                    return wNo;
                }
                if (EhSimbolo("-")) {
                    Avancar();
                    if (FAtual.Tipo != TTipo::Numero) Erro("esperado um número depois de '-'");
                    return Numero(true);
                }
                Erro("símbolo inesperado '" + FAtual.Texto + "'");
            case TTipo::Nome:
                break;
        }
        if (EhPalavraReservada()) Erro("palavra inesperada '" + FAtual.Texto + "'");
        const std::string wNome = FAtual.Texto;
        Avancar();
        if (EhSimbolo("(")) {
            const bool wUpper = MesmoNome(wNome, "upper");
            if (!wUpper && !MesmoNome(wNome, "lower")) Erro("função '" + wNome + "' desconhecida");
            Avancar();
            TNo wArgumento = Ou();
            Espera(")");
            return std::make_unique<TNoCaixa>(wUpper, std::move(wArgumento));
        }
        const int wIndice = FDataSet.IndiceCampo(wNome);
        if (wIndice < 0) Erro("campo '" + wNome + "' não encontrado");
        return std::make_unique<TNoCampo>(wIndice);
    }

    const std::string& FTexto;
    const TClientDataSetQDR& FDataSet;
    size_t FPos = 0;
    TSimbolo FAtual;
};

// Sets an int for the lifetime of the scope (the row a filter callback reads).
class TValorTemporario {
public:
    TValorTemporario(int& prAlvo, int prValor) : FAlvo(prAlvo), FAnterior(prAlvo) { FAlvo = prValor; }
    ~TValorTemporario() { FAlvo = FAnterior; }
    TValorTemporario(const TValorTemporario&) = delete;
    TValorTemporario& operator=(const TValorTemporario&) = delete;

private:
    int& FAlvo;
    int FAnterior;
};

}  // namespace

class TClientDataSetQDR::TExpressaoFiltro {
public:
    // Raises EDatabaseError for a malformed text or an unknown field.
    static std::shared_ptr<TExpressaoFiltro> Analisar(const std::string& prTexto, const TClientDataSetQDR& prDataSet) {
        auto wExpressao = std::make_shared<TExpressaoFiltro>();
        wExpressao->FRaiz = TAnalisadorFiltro(prTexto, prDataSet).Analisar();
        return wExpressao;
    }
    bool Aceita(const std::vector<Variant>& prLinha) const {
        return VerdadeDe(FRaiz->Avaliar(prLinha)) == TVerdade::Verdadeiro;
    }

private:
    TNo FRaiz;
};

// ---- TField ----

const std::string& TField::FieldName() const {
    return FIndice < FDataSet->FieldCount() ? FDataSet->FCampos[static_cast<size_t>(FIndice)].Name : cVazio;
}

TFieldType TField::DataType() const {
    return FIndice < FDataSet->FieldCount() ? FDataSet->FCampos[static_cast<size_t>(FIndice)].DataType
                                            : TFieldType::ftUnknown;
}

// A field object outlives a change of structure that drops its column: it then reads null.
Variant TField::Value() const {
    return FIndice < FDataSet->FieldCount() ? FDataSet->ValorCampo(FIndice) : Variant::Null();
}

bool TField::IsNull() const {
    return Value().IsNullOrEmpty();
}
int TField::AsInteger() const {
    return Value().AsInteger();
}
int64_t TField::AsLargeInt() const {
    return Value().AsInt64();
}
std::string TField::AsString() const {
    return Value().AsString();
}
double TField::AsFloat() const {
    return Value().AsFloat();
}
Currency TField::AsCurrency() const {
    return Value().AsCurrency();
}
bool TField::AsBoolean() const {
    return Value().AsBoolean();
}
TDateTime TField::AsDateTime() const {
    return Value().AsDateTime();
}
void TField::SetValue(const Variant& prValor) {
    FDataSet->SetValorCampo(FIndice, prValor);
}

// ---- TClientDataSetQDR: structure ----

TClientDataSetQDR::TClientDataSetQDR(TComponent* prOwner) : TComponent(prOwner) {}

TClientDataSetQDR::~TClientDataSetQDR() = default;

void TClientDataSetQDR::NovaEstrutura(const std::vector<TFieldDef>& prCampos) {
    DescartaEdicaoPendente();
    // A query run again gives the same fields: their lookup stands.
    if (prCampos != FCampos || FPosicaoCampo.empty()) {
        FCampos = prCampos;
        FPosicaoCampo.clear();
        FCamposNaoAscii = false;
        for (size_t i = 0; i < FCampos.size(); ++i) {
            if (TemNaoAscii(FCampos[i].Name))
                FCamposNaoAscii = true;
            else
                FPosicaoCampo.emplace(MinusculasAscii(FCampos[i].Name), static_cast<int>(i));
        }
    }
    // Field objects are kept across structures so that references callers hold stay valid.
    while (FFields.size() < FCampos.size())
        FFields.push_back(std::make_unique<TField>(this, static_cast<int>(FFields.size())));
    FLinhas.clear();
    FVisiveis.clear();
    FCamposIndiceAtivo.clear();
    FFiltroExpr.reset();
    Posicionar(-1);
    // An index on fields the new structure lacks belonged to an earlier query: it only
    // ordered rows, so it goes (a filter that no longer fits raises in Reordenar instead).
    try {
        CamposDe(FIndiceCampos);
    } catch (const EDatabaseError&) {
        FIndiceCampos.clear();
        FNomeIndice.clear();
        FIndiceIgnoraMaiusculas = false;
    }
}

// Creates the data set empty and open; the index and filter settings carry over and are
// resolved against the new fields. A filter naming a missing field raises here and is
// switched off.
void TClientDataSetQDR::DefinirCampos(const std::vector<TFieldDef>& prCampos) {
    NovaEstrutura(prCampos);
    FAtivo = true;
    FEstado = TDataSetState::dsBrowse;
    Reordenar();
    ReposicionaNaLinha(-1);
}

TField& TClientDataSetQDR::Fields(int prIndice) {
    if (prIndice < 0 || prIndice >= FieldCount())
        throw EDatabaseError("Índice de campo fora do intervalo: " + IntToStr(prIndice));
    return *FFields[static_cast<size_t>(prIndice)];
}

int TClientDataSetQDR::IndiceCampo(const std::string& prNome) const {
    if (!FCamposNaoAscii && !TemNaoAscii(prNome)) {
        const auto i = FPosicaoCampo.find(MinusculasAscii(prNome));
        return i == FPosicaoCampo.end() ? -1 : i->second;
    }
    for (size_t i = 0; i < FCampos.size(); ++i)
        if (MesmoNome(FCampos[i].Name, prNome)) return static_cast<int>(i);
    return -1;
}

TField* TClientDataSetQDR::FindField(const std::string& prNome) {
    const int i = IndiceCampo(prNome);
    return i < 0 ? nullptr : FFields[static_cast<size_t>(i)].get();
}

TField& TClientDataSetQDR::FieldByName(const std::string& prNome) {
    TField* wCampo = FindField(prNome);
    if (!wCampo) throw ErroCampoNaoEncontrado(prNome);
    return *wCampo;
}

void TClientDataSetQDR::CopiarDe(const TClientDataSetQDR& prOrigem, bool prComDados) {
    const std::vector<TFieldDef> wCampos = prOrigem.FCampos;
    std::vector<std::vector<Variant>> wLinhas;
    if (prComDados && prOrigem.FAtivo) {
        wLinhas.reserve(prOrigem.FVisiveis.size());
        for (int r : prOrigem.FVisiveis) wLinhas.push_back(prOrigem.FLinhas[static_cast<size_t>(r)].Valores);
    }
    NovaEstrutura(wCampos);
    FLinhas.reserve(wLinhas.size());
    for (auto& v : wLinhas) {
        TLinha l;
        l.Valores = std::move(v);
        FLinhas.push_back(std::move(l));
    }
    FAtivo = true;
    FEstado = TDataSetState::dsBrowse;
    Reordenar();
    ReposicionaNaLinha(-1);
}

void TClientDataSetQDR::CarregarLinhas(std::vector<std::vector<Variant>>&& prLinhas) {
    for (const auto& v : prLinhas)
        if (v.size() != FCampos.size())
            throw EDatabaseError("Linha com " + IntToStr(static_cast<int64_t>(v.size())) + " valores para " +
                                 IntToStr(FieldCount()) + " campos");
    DescartaEdicaoPendente();
    FLinhas.clear();
    FLinhas.reserve(prLinhas.size());
    for (auto& v : prLinhas) {
        TLinha l;
        l.Valores = std::move(v);
        FLinhas.push_back(std::move(l));
    }
    prLinhas.clear();
    FVisiveis.clear();
    FAtivo = true;
    FEstado = TDataSetState::dsBrowse;
    Posicionar(-1);
    Reordenar();
    ReposicionaNaLinha(-1);
}

// ---- cursor ----

// A closed query holds no rows: closing drops them, the structure stays.
void TClientDataSetQDR::Close() {
    DescartaEdicaoPendente();
    FLinhas.clear();
    FVisiveis.clear();
    FAtivo = false;
    FEstado = TDataSetState::dsInactive;
    Posicionar(-1);
}

void TClientDataSetQDR::ExigeAtivo() const {
    if (!FAtivo) throw EDatabaseError("Operação não permitida em um data set fechado");
}

int TClientDataSetQDR::LinhaAtual() const {
    if (!FAtivo || FPosicao < 0 || FPosicao >= static_cast<int>(FVisiveis.size())) return -1;
    return FVisiveis[static_cast<size_t>(FPosicao)];
}

// Makes a visible position current (clamped); without visible rows nothing is current and
// both Bof and Eof hold.
void TClientDataSetQDR::Posicionar(int prPosicaoVisivel) {
    FAlemDoFim = false;
    if (FVisiveis.empty()) {
        FPosicao = -1;
        FEof = FBof = true;
        return;
    }
    FPosicao = std::clamp(prPosicaoVisivel, 0, static_cast<int>(FVisiveis.size()) - 1);
    FEof = FBof = false;
}

void TClientDataSetQDR::ReposicionaNaLinha(int prLinha) {
    if (!FAtivo) {
        FPosicao = -1;
        FEof = FBof = true;
        FAlemDoFim = false;
        return;
    }
    if (prLinha >= 0) {
        const auto it = std::find(FVisiveis.begin(), FVisiveis.end(), prLinha);
        if (it != FVisiveis.end()) {
            Posicionar(static_cast<int>(it - FVisiveis.begin()));
            return;
        }
    }
    Posicionar(0);
    FBof = true;
}

void TClientDataSetQDR::First() {
    ExigeAtivo();
    ConfirmaEdicaoPendente();
    if (FEstado == TDataSetState::dsInactive) FEstado = TDataSetState::dsBrowse;  // Open() lands here
    Posicionar(0);
    FBof = true;
}

void TClientDataSetQDR::Next() {
    ExigeAtivo();
    ConfirmaEdicaoPendente();
    if (FVisiveis.empty()) return Posicionar(-1);
    FBof = false;
    if (FEof) return;
    if (FPosicao + 1 >= static_cast<int>(FVisiveis.size())) {
        FEof = true;  // the last row stays current
        return;
    }
    ++FPosicao;
}

void TClientDataSetQDR::Prior() {
    ExigeAtivo();
    ConfirmaEdicaoPendente();
    if (FVisiveis.empty()) return Posicionar(-1);
    const bool wAlemDoFim = FAlemDoFim;
    FAlemDoFim = false;
    FEof = false;
    if (wAlemDoFim) return;  // the cursor stood after the last row, which is current already
    if (FPosicao <= 0) {
        FBof = true;
        return;
    }
    --FPosicao;
    FBof = false;
}

void TClientDataSetQDR::Last() {
    ExigeAtivo();
    ConfirmaEdicaoPendente();
    Posicionar(static_cast<int>(FVisiveis.size()) - 1);
    FEof = true;
}

int TClientDataSetQDR::RecordCount() const {
    return FAtivo ? static_cast<int>(FVisiveis.size()) : 0;
}

int TClientDataSetQDR::RecNo() const {
    return LinhaAtual() < 0 ? 0 : FPosicao + 1;
}

// A position outside 1..RecordCount is ignored: the cursor stays where it was.
void TClientDataSetQDR::SetRecNo(int prRecNo) {
    ExigeAtivo();
    ConfirmaEdicaoPendente();
    if (prRecNo >= 1 && prRecNo <= static_cast<int>(FVisiveis.size())) Posicionar(prRecNo - 1);
}

// ---- order and search ----

std::vector<int> TClientDataSetQDR::CamposDe(const std::string& prCampos) const {
    std::vector<int> wCampos;
    size_t wInicio = 0;
    while (wInicio <= prCampos.size()) {
        size_t wFim = prCampos.find(';', wInicio);
        if (wFim == std::string::npos) wFim = prCampos.size();
        const std::string wNome = Trim(prCampos.substr(wInicio, wFim - wInicio));
        if (!wNome.empty()) {
            const int i = IndiceCampo(wNome);
            if (i < 0) throw ErroCampoNaoEncontrado(wNome);
            wCampos.push_back(i);
        }
        wInicio = wFim + 1;
    }
    return wCampos;
}

bool TClientDataSetQDR::Precede(int prLinhaA, int prLinhaB) const {
    const auto& a = FLinhas[static_cast<size_t>(prLinhaA)].Valores;
    const auto& b = FLinhas[static_cast<size_t>(prLinhaB)].Valores;
    for (int c : FCamposIndiceAtivo) {
        const int r = CompararValores(a[static_cast<size_t>(c)], b[static_cast<size_t>(c)], FIndiceIgnoraMaiusculas);
        if (r != 0) return r < 0;
    }
    return prLinhaA < prLinhaB;  // equal keys keep the row order
}

// Rebuilds the visible rows in cursor order; the caller positions the cursor afterwards.
// Raises when the index or the filter names a field the structure lacks; a filter that
// cannot be read is switched off, so that no row passes it unchecked.
void TClientDataSetQDR::Reordenar() {
    std::vector<int> wCampos;
    if (!FCampos.empty()) wCampos = CamposDe(FIndiceCampos);
    if (FFiltrado && !FFiltroExpr && !FCampos.empty() && !Trim(FFiltroTexto).empty()) {
        try {
            FFiltroExpr = TExpressaoFiltro::Analisar(FFiltroTexto, *this);
        } catch (const EDatabaseError&) {
            FFiltrado = false;
            throw;
        }
    }
    FCamposIndiceAtivo = std::move(wCampos);
    FVisiveis.clear();
    FPosicao = -1;
    for (size_t r = 0; r < FLinhas.size(); ++r)
        if (LinhaVisivel(static_cast<int>(r))) FVisiveis.push_back(static_cast<int>(r));
    if (!FCamposIndiceAtivo.empty())
        std::stable_sort(FVisiveis.begin(), FVisiveis.end(), [this](int a, int b) { return Precede(a, b); });
}

int TClientDataSetQDR::InsereNaVisao(int prLinha) {
    const auto it =
        std::lower_bound(FVisiveis.begin(), FVisiveis.end(), prLinha, [this](int a, int b) { return Precede(a, b); });
    return static_cast<int>(FVisiveis.insert(it, prLinha) - FVisiveis.begin());
}

void TClientDataSetQDR::SetIndexFieldNames(const std::string& prCampos) {
    ConfirmaEdicaoPendente();
    if (!FCampos.empty()) CamposDe(prCampos);  // an unknown field raises before anything changes
    const int wLinha = LinhaAtual();
    FIndiceCampos = prCampos;
    FIndiceIgnoraMaiusculas = false;
    FNomeIndice.clear();
    Reordenar();
    ReposicionaNaLinha(wLinha);
}

// An index of the same name is replaced (and re-applied when it is the active one).
void TClientDataSetQDR::AddIndex(const std::string& prNome, const std::string& prCampos, bool prIgnoraMaiusculas,
                                 bool prUnico) {
    if (!FCampos.empty()) CamposDe(prCampos);
    const auto it =
        std::find_if(FIndices.begin(), FIndices.end(), [&](const TIndice& i) { return MesmoNome(i.Nome, prNome); });
    TIndice wIndice{prNome, prCampos, prIgnoraMaiusculas, prUnico};
    if (it == FIndices.end()) {
        FIndices.push_back(std::move(wIndice));
    } else {
        *it = std::move(wIndice);
        if (!FNomeIndice.empty() && MesmoNome(FNomeIndice, prNome)) SetIndexName(prNome);
    }
}

void TClientDataSetQDR::SetIndexName(const std::string& prNome) {
    ConfirmaEdicaoPendente();
    std::string wCampos;
    bool wIgnora = false;
    if (!Trim(prNome).empty()) {
        const auto it =
            std::find_if(FIndices.begin(), FIndices.end(), [&](const TIndice& i) { return MesmoNome(i.Nome, prNome); });
        if (it == FIndices.end()) throw EDatabaseError("Índice '" + prNome + "' não encontrado");
        if (!FCampos.empty()) CamposDe(it->Campos);
        wCampos = it->Campos;
        wIgnora = it->IgnoraMaiusculas;
    }
    const int wLinha = LinhaAtual();
    FNomeIndice = Trim(prNome);
    FIndiceCampos = wCampos;
    FIndiceIgnoraMaiusculas = wIgnora;
    Reordenar();
    ReposicionaNaLinha(wLinha);
}

int TClientDataSetQDR::CompararLinhaComValores(int prLinha, const std::vector<int>& prCampos,
                                               const std::vector<Variant>& prValores, bool prIgnoraMaiusculas) const {
    const auto& v = FLinhas[static_cast<size_t>(prLinha)].Valores;
    for (size_t i = 0; i < prValores.size() && i < prCampos.size(); ++i) {
        const int r = CompararValores(v[static_cast<size_t>(prCampos[i])], prValores[i], prIgnoraMaiusculas);
        if (r != 0) return r;
    }
    return 0;
}

// Search values in the types of their fields, so that 12 finds "12" and "12" finds 12;
// a value that does not convert is compared as it is.
std::vector<Variant> TClientDataSetQDR::ValoresDeBusca(const std::vector<int>& prCampos,
                                                       const std::vector<Variant>& prValores) const {
    std::vector<Variant> wValores;
    wValores.reserve(prValores.size());
    for (size_t i = 0; i < prValores.size(); ++i) {
        const TFieldType wTipo = FCampos[static_cast<size_t>(prCampos[i])].DataType;
        try {
            wValores.push_back(ConverteParaTipo(wTipo, prValores[i]));
        } catch (const EConvertError&) {
            wValores.push_back(prValores[i]);
        }
    }
    return wValores;
}

bool TClientDataSetQDR::Locate(const std::string& prCampos, const std::vector<Variant>& prValores,
                               bool prIgnoraMaiusculas) {
    ExigeAtivo();
    ConfirmaEdicaoPendente();
    const std::vector<int> wCampos = CamposDe(prCampos);
    if (wCampos.empty() || wCampos.size() != prValores.size())
        throw EDatabaseError("Locate com " + IntToStr(static_cast<int64_t>(prValores.size())) + " valores para " +
                             IntToStr(static_cast<int64_t>(wCampos.size())) + " campos");
    const std::vector<Variant> wValores = ValoresDeBusca(wCampos, prValores);
    for (size_t p = 0; p < FVisiveis.size(); ++p) {
        if (CompararLinhaComValores(FVisiveis[p], wCampos, wValores, prIgnoraMaiusculas) == 0) {
            Posicionar(static_cast<int>(p));
            return true;
        }
    }
    return false;
}

// First visible position whose index fields are at or after the values (partial keys
// compare the leading fields); prIgual tells whether that row matches them.
int TClientDataSetQDR::PosicaoNoIndice(const std::vector<Variant>& prValores, bool& prIgual) const {
    if (FCamposIndiceAtivo.empty()) throw EDatabaseError("Nenhum índice ativo para a busca");
    if (prValores.size() > FCamposIndiceAtivo.size())
        throw EDatabaseError("Busca com mais valores que os campos do índice");
    const std::vector<int> wCampos(FCamposIndiceAtivo.begin(),
                                   FCamposIndiceAtivo.begin() + static_cast<std::ptrdiff_t>(prValores.size()));
    const std::vector<Variant> wValores = ValoresDeBusca(wCampos, prValores);
    const auto it = std::partition_point(FVisiveis.begin(), FVisiveis.end(), [&](int r) {
        return CompararLinhaComValores(r, wCampos, wValores, FIndiceIgnoraMaiusculas) < 0;
    });
    prIgual = it != FVisiveis.end() && CompararLinhaComValores(*it, wCampos, wValores, FIndiceIgnoraMaiusculas) == 0;
    return static_cast<int>(it - FVisiveis.begin());
}

bool TClientDataSetQDR::FindKey(const std::vector<Variant>& prValores) {
    ExigeAtivo();
    ConfirmaEdicaoPendente();
    bool wIgual = false;
    const int p = PosicaoNoIndice(prValores, wIgual);
    if (wIgual) Posicionar(p);
    return wIgual;
}

// Without a row at or after the values the cursor stands after the last row: Eof holds,
// the last row reads, and Prior makes it current with Eof cleared.
void TClientDataSetQDR::FindNearest(const std::vector<Variant>& prValores) {
    ExigeAtivo();
    ConfirmaEdicaoPendente();
    bool wIgual = false;
    const int p = PosicaoNoIndice(prValores, wIgual);
    if (p < static_cast<int>(FVisiveis.size())) return Posicionar(p);
    Posicionar(p - 1);
    if (FVisiveis.empty()) return;
    FEof = true;
    FAlemDoFim = true;
}

// ---- filters ----

bool TClientDataSetQDR::LinhaVisivel(int prLinha) {
    const TLinha& l = FLinhas[static_cast<size_t>(prLinha)];
    if (l.Estado == TEstadoLinha::elExcluida) return false;
    if (!FFiltrado) return true;
    if (FFiltroExpr && !FFiltroExpr->Aceita(l.Valores)) return false;
    if (!FOnFilterRecord) return true;
    TValorTemporario wAvaliada(FLinhaAvaliada, prLinha);
    return FOnFilterRecord(*this);
}

// A malformed expression raises while the filter is on, and the previous one stays.
void TClientDataSetQDR::SetFilter(const std::string& prExpressao) {
    ConfirmaEdicaoPendente();
    std::shared_ptr<TExpressaoFiltro> wExpressao;
    if (FFiltrado && !FCampos.empty() && !Trim(prExpressao).empty())
        wExpressao = TExpressaoFiltro::Analisar(prExpressao, *this);
    FFiltroTexto = prExpressao;
    FFiltroExpr = std::move(wExpressao);
    if (!FFiltrado) return;
    Reordenar();
    ReposicionaNaLinha(-1);
}

// Both the expression and the callback apply while filtered; the cursor goes to the first row.
void TClientDataSetQDR::SetFiltered(bool prFiltrado) {
    ConfirmaEdicaoPendente();
    if (prFiltrado == FFiltrado) return;
    if (prFiltrado && !FFiltroExpr && !FCampos.empty() && !Trim(FFiltroTexto).empty())
        FFiltroExpr = TExpressaoFiltro::Analisar(FFiltroTexto, *this);
    FFiltrado = prFiltrado;
    Reordenar();
    ReposicionaNaLinha(-1);
}

void TClientDataSetQDR::SetOnFilterRecord(std::function<bool(TClientDataSetQDR&)> prFiltro) {
    ConfirmaEdicaoPendente();
    FOnFilterRecord = std::move(prFiltro);
    if (!FFiltrado) return;
    Reordenar();
    ReposicionaNaLinha(-1);
}

// ---- editing ----

void TClientDataSetQDR::ConfirmaEdicaoPendente() {
    if (FEstado == TDataSetState::dsEdit || FEstado == TDataSetState::dsInsert) Post();
}

void TClientDataSetQDR::DescartaEdicaoPendente() {
    Cancel();
}

// The new row starts unassigned: a table insert leaves such columns to their defaults.
void TClientDataSetQDR::Append() {
    ExigeAtivo();
    ConfirmaEdicaoPendente();
    FPosicaoAntesInsercao = FPosicao;
    FBuffer = TLinha();
    FBuffer.Valores.assign(FCampos.size(), Variant());
    FBuffer.Estado = TEstadoLinha::elInserida;
    FLinhaEditada = -1;
    FEstado = TDataSetState::dsInsert;
}

// Without a current row editing starts an insert, as the host's data sets do.
void TClientDataSetQDR::Edit() {
    ExigeAtivo();
    if (FEstado == TDataSetState::dsEdit || FEstado == TDataSetState::dsInsert) return;
    const int r = LinhaAtual();
    if (r < 0) return Append();
    FBuffer = TLinha();
    FBuffer.Valores = FLinhas[static_cast<size_t>(r)].Valores;
    FLinhaEditada = r;
    FEstado = TDataSetState::dsEdit;
}

void TClientDataSetQDR::ExigeChavesUnicas(const std::vector<Variant>& prValores, int prLinhaEditada) const {
    for (const TIndice& i : FIndices) {
        if (!i.Unico) continue;
        const std::vector<int> wCampos = CamposDe(i.Campos);
        std::vector<Variant> wChave;
        for (const int c : wCampos) wChave.push_back(prValores[static_cast<size_t>(c)]);
        for (size_t r = 0; r < FLinhas.size(); ++r) {
            if (static_cast<int>(r) == prLinhaEditada || FLinhas[r].Estado == TEstadoLinha::elExcluida) continue;
            if (CompararLinhaComValores(static_cast<int>(r), wCampos, wChave, i.IgnoraMaiusculas) == 0)
                throw EDatabaseError("Chave duplicada no índice '" + i.Nome + "' (" + i.Campos + ")");
        }
    }
}

void TClientDataSetQDR::Post() {
    if (FEstado != TDataSetState::dsEdit && FEstado != TDataSetState::dsInsert)
        throw EDatabaseError("Data set não está em modo de edição");
    ExigeChavesUnicas(FBuffer.Valores, FEstado == TDataSetState::dsInsert ? -1 : FLinhaEditada);
    int wLinha;
    int wPosicaoSemLinha;  // where the cursor goes when the posted row fails the filter
    if (FEstado == TDataSetState::dsInsert) {
        TLinha l;
        l.Valores = std::move(FBuffer.Valores);
        l.Estado = FLogChanges ? TEstadoLinha::elInserida : TEstadoLinha::elInalterada;
        FLinhas.push_back(std::move(l));
        wLinha = static_cast<int>(FLinhas.size()) - 1;
        wPosicaoSemLinha = FPosicaoAntesInsercao;
    } else {
        wLinha = FLinhaEditada;
        TLinha& l = FLinhas[static_cast<size_t>(wLinha)];
        if (l.Estado == TEstadoLinha::elInalterada && FLogChanges) {
            l.Originais = std::move(l.Valores);
            l.Estado = TEstadoLinha::elModificada;
        }
        l.Valores = std::move(FBuffer.Valores);
        const auto it = std::find(FVisiveis.begin(), FVisiveis.end(), wLinha);
        if (it != FVisiveis.end()) FVisiveis.erase(it);
        wPosicaoSemLinha = FPosicao;
    }
    FBuffer = TLinha();
    FLinhaEditada = -1;
    FEstado = TDataSetState::dsBrowse;
    Posicionar(LinhaVisivel(wLinha) ? InsereNaVisao(wLinha) : wPosicaoSemLinha);
}

void TClientDataSetQDR::Cancel() {
    if (FEstado == TDataSetState::dsInsert) {
        FEstado = TDataSetState::dsBrowse;
        Posicionar(FPosicaoAntesInsercao);
    } else if (FEstado == TDataSetState::dsEdit) {
        FEstado = TDataSetState::dsBrowse;
    } else {
        return;
    }
    FBuffer = TLinha();
    FLinhaEditada = -1;
}

// Rows that came from the table stay in the change log as deletions; a row inserted here
// leaves no trace.
void TClientDataSetQDR::Delete() {
    ExigeAtivo();
    if (FEstado == TDataSetState::dsInsert) return Cancel();
    Cancel();
    const int r = LinhaAtual();
    if (r < 0) throw EDatabaseError("Operação não permitida em um data set vazio");
    const int wPosicao = FPosicao;
    FVisiveis.erase(FVisiveis.begin() + wPosicao);
    TLinha& l = FLinhas[static_cast<size_t>(r)];
    if (l.Estado == TEstadoLinha::elInserida || !FLogChanges) {
        std::vector<bool> wRemover(FLinhas.size(), false);
        wRemover[static_cast<size_t>(r)] = true;
        RemoveLinhas(wRemover);
    } else {
        if (l.Estado == TEstadoLinha::elInalterada) l.Originais = l.Valores;
        l.Estado = TEstadoLinha::elExcluida;
    }
    Posicionar(wPosicao);
}

void TClientDataSetQDR::EmptyDataSet() {
    DescartaEdicaoPendente();
    FLinhas.clear();
    FVisiveis.clear();
    Posicionar(-1);
}

int TClientDataSetQDR::ChangeCount() const {
    return static_cast<int>(std::count_if(FLinhas.begin(), FLinhas.end(),
                                          [](const TLinha& l) { return l.Estado != TEstadoLinha::elInalterada; }));
}

// Drops rows from storage, renumbering the visible order and the row being edited.
void TClientDataSetQDR::RemoveLinhas(const std::vector<bool>& prRemover) {
    std::vector<int> wNovo(FLinhas.size(), -1);
    std::vector<TLinha> wLinhas;
    wLinhas.reserve(FLinhas.size());
    for (size_t r = 0; r < FLinhas.size(); ++r) {
        if (prRemover[r]) continue;
        wNovo[r] = static_cast<int>(wLinhas.size());
        wLinhas.push_back(std::move(FLinhas[r]));
    }
    FLinhas = std::move(wLinhas);
    const int wAtual = FPosicao;
    std::vector<int> wVisiveis;
    wVisiveis.reserve(FVisiveis.size());
    for (int r : FVisiveis)
        if (wNovo[static_cast<size_t>(r)] >= 0) wVisiveis.push_back(wNovo[static_cast<size_t>(r)]);
    FVisiveis = std::move(wVisiveis);
    FPosicao = std::min(wAtual, static_cast<int>(FVisiveis.size()) - 1);
    if (FLinhaEditada >= 0) FLinhaEditada = wNovo[static_cast<size_t>(FLinhaEditada)];
}

// The rows are handed over in storage order, so deletions of table rows come before the rows
// inserted here. Applied rows are marked only when the run is accepted: once the failures
// exceed prMaxErros (0: the first one) the failure is raised and every row stays pending,
// because the caller's transaction is rolled back. With -1 the failed rows stay pending and
// the others are marked.
int TClientDataSetQDR::AplicarAlteracoes(const std::function<void(const TAlteracao&)>& prAplicar, int prMaxErros) {
    ConfirmaEdicaoPendente();
    const std::vector<Variant> wNulos(FCampos.size(), Variant::Null());
    std::vector<size_t> wAplicadas;
    int wErros = 0;
    for (size_t r = 0; r < FLinhas.size(); ++r) {
        const TLinha& l = FLinhas[r];
        if (l.Estado == TEstadoLinha::elInalterada) continue;
        const TAlteracao a{l.Estado, &l.Valores, l.Estado == TEstadoLinha::elInserida ? &wNulos : &l.Originais};
        try {
            prAplicar(a);
            wAplicadas.push_back(r);
        } catch (...) {
            ++wErros;
            if (prMaxErros >= 0 && wErros > prMaxErros) throw;
        }
    }
    std::vector<bool> wRemover(FLinhas.size(), false);
    bool wRemove = false;
    for (size_t r : wAplicadas) {
        TLinha& l = FLinhas[r];
        if (l.Estado == TEstadoLinha::elExcluida) {
            wRemover[r] = wRemove = true;
        } else {
            l.Estado = TEstadoLinha::elInalterada;
            l.Originais.clear();
        }
    }
    if (wRemove) RemoveLinhas(wRemover);
    return wErros;
}

void TClientDataSetQDR::MergeChangeLog() {
    ConfirmaEdicaoPendente();
    std::vector<bool> wRemover(FLinhas.size(), false);
    bool wRemove = false;
    for (size_t r = 0; r < FLinhas.size(); ++r) {
        TLinha& l = FLinhas[r];
        if (l.Estado == TEstadoLinha::elExcluida) wRemover[r] = wRemove = true;
        l.Estado = TEstadoLinha::elInalterada;
        l.Originais.clear();
    }
    if (wRemove) RemoveLinhas(wRemover);
}

// ---- raw values ----

// The row read: the one a filter callback is judging, else the edit buffer, else the
// current row; without one the value is null. Unassigned values read as null.
Variant TClientDataSetQDR::ValorCampo(int prIndice) const {
    if (prIndice < 0 || prIndice >= FieldCount())
        throw EDatabaseError("Índice de campo fora do intervalo: " + IntToStr(prIndice));
    const std::vector<Variant>* wLinha = nullptr;
    if (FLinhaAvaliada >= 0) {
        wLinha = &FLinhas[static_cast<size_t>(FLinhaAvaliada)].Valores;
    } else if (FEstado == TDataSetState::dsEdit || FEstado == TDataSetState::dsInsert) {
        wLinha = &FBuffer.Valores;
    } else {
        const int r = LinhaAtual();
        if (r >= 0) wLinha = &FLinhas[static_cast<size_t>(r)].Valores;
    }
    if (!wLinha) return Variant::Null();
    const Variant& v = (*wLinha)[static_cast<size_t>(prIndice)];
    return v.IsEmpty() ? Variant::Null() : v;
}

// Raises EDatabaseError outside edit or insert state and EConvertError for a value the
// field's type cannot hold.
void TClientDataSetQDR::SetValorCampo(int prIndice, const Variant& prValor) {
    if (FEstado != TDataSetState::dsEdit && FEstado != TDataSetState::dsInsert)
        throw EDatabaseError("Data set não está em modo de edição");
    if (prIndice < 0 || prIndice >= FieldCount())
        throw EDatabaseError("Índice de campo fora do intervalo: " + IntToStr(prIndice));
    FBuffer.Valores[static_cast<size_t>(prIndice)] =
        ConverteParaTipo(FCampos[static_cast<size_t>(prIndice)].DataType, prValor);
}
