// The owner tree, the by-name properties and operations of components, and the string list.
#include "Classes.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <typeinfo>

namespace {

std::string NomeDemangled(const std::type_info& prTipo) {
    int wStatus = 0;
    char* wNome = abi::__cxa_demangle(prTipo.name(), nullptr, nullptr, &wStatus);
    if (wStatus != 0 || wNome == nullptr) return prTipo.name();
    std::string wResultado(wNome);
    std::free(wNome);
    return wResultado;
}

// Delphi-style quoting of one item of a delimited text.
std::string ItemCitado(const std::string& prItem, char prDelimitador) {
    bool wCitar = false;
    for (const char c : prItem)
        if (static_cast<unsigned char>(c) <= ' ' || c == '"' || c == prDelimitador) {
            wCitar = true;
            break;
        }
    if (!wCitar) return prItem;
    std::string r = "\"";
    for (const char c : prItem) {
        if (c == '"') r += '"';
        r += c;
    }
    return r + '"';
}

bool Branco(char c) {
    return c != '\0' && static_cast<unsigned char>(c) <= ' ';
}

}  // namespace

// ---------------------------------------------------------------- TComponent

TComponent::TComponent(TComponent* prOwner) {
    if (prOwner) SetOwner(prOwner);
}

TComponent::~TComponent() {
    FDestruindo = true;
    DestroyComponents();
    if (FOwner) FOwner->RetiraFilho(this);
}

void TComponent::DestroyComponents() {
    // Each child leaves the list before it is freed, so a child that frees a sibling in its
    // destructor finds the list consistent.
    while (!FComponents.empty()) {
        TComponent* wFilho = FComponents.back();
        FComponents.pop_back();
        wFilho->FOwner = nullptr;
        delete wFilho;
    }
}

void TComponent::RetiraFilho(TComponent* prFilho) {
    const auto p = std::find(FComponents.rbegin(), FComponents.rend(), prFilho);
    if (p != FComponents.rend()) FComponents.erase(std::next(p).base());
}

std::string TComponent::ClassName() const {
    if (!FClassName.empty()) return FClassName;
    return NomeDemangled(typeid(*this));
}

TComponent* TComponent::FindComponent(const std::string& prName) const {
    if (prName.empty()) return nullptr;
    for (TComponent* c : FComponents)
        if (SameText(c->FName, prName)) return c;
    return nullptr;
}

void TComponent::SetOwner(TComponent* prOwner) {
    if (prOwner == FOwner) return;
    for (const TComponent* p = prOwner; p; p = p->FOwner)
        if (p == this) throw Exception("Um componente não pode pertencer a si mesmo nem a um de seus componentes");
    if (FOwner) FOwner->RetiraFilho(this);
    FOwner = prOwner;
    if (FOwner) FOwner->FComponents.push_back(this);
}

const TComponent::TPropriedade* TComponent::Propriedade(const std::string& prNome) const {
    const auto i = FIndicePropriedades.find(UpperCase(prNome));
    return i != FIndicePropriedades.end() ? &FPropriedades[i->second] : nullptr;
}

TComponent::TPropriedade& TComponent::RegistroPropriedade(const std::string& prNome) {
    const auto [i, wNova] = FIndicePropriedades.emplace(UpperCase(prNome), FPropriedades.size());
    if (!wNova) {
        TPropriedade& p = FPropriedades[i->second];
        p = TPropriedade{prNome, {}, {}, {}, {}};
        return p;
    }
    FPropriedades.push_back(TPropriedade{prNome, {}, {}, {}, {}});
    return FPropriedades.back();
}

void TComponent::PublishProperty(const std::string& prNome, TGetter prGet, TSetter prSet) {
    TPropriedade& p = RegistroPropriedade(prNome);
    p.Get = std::move(prGet);
    p.Set = std::move(prSet);
}

void TComponent::PublishObjectProperty(const std::string& prNome, TGetterObjeto prGet, TSetterObjeto prSet) {
    TPropriedade& p = RegistroPropriedade(prNome);
    p.GetObjeto = std::move(prGet);
    p.SetObjeto = std::move(prSet);
}

void TComponent::PublishMethod(const std::string& prNome, TMetodo prMetodo) {
    FMetodos[UpperCase(prNome)] = std::move(prMetodo);
}

bool TComponent::HasProperty(const std::string& prNome) const {
    return Propriedade(prNome) != nullptr;
}

bool TComponent::HasObjectProperty(const std::string& prNome) const {
    const TPropriedade* p = Propriedade(prNome);
    return p && p->GetObjeto;
}

Variant TComponent::GetPropValue(const std::string& prNome) const {
    const TPropriedade* p = Propriedade(prNome);
    if (!p) throw Exception("Propriedade \"" + prNome + "\" não existe em " + ClassName());
    if (!p->Get) throw Exception("A propriedade \"" + prNome + "\" de " + ClassName() + " é um objeto");
    return p->Get();
}

void TComponent::SetPropValue(const std::string& prNome, const Variant& prValor) {
    const TPropriedade* p = Propriedade(prNome);
    if (!p) throw Exception("Propriedade \"" + prNome + "\" não existe em " + ClassName());
    if (!p->Set) {
        if (p->SetObjeto) throw Exception("A propriedade \"" + prNome + "\" de " + ClassName() + " é um objeto");
        throw Exception("A propriedade \"" + prNome + "\" de " + ClassName() + " é somente leitura");
    }
    p->Set(prValor);
}

TObject* TComponent::GetObjectProp(const std::string& prNome) const {
    const TPropriedade* p = Propriedade(prNome);
    if (!p) throw Exception("Propriedade \"" + prNome + "\" não existe em " + ClassName());
    if (!p->GetObjeto) throw Exception("A propriedade \"" + prNome + "\" de " + ClassName() + " não é um objeto");
    return p->GetObjeto();
}

void TComponent::SetObjectProp(const std::string& prNome, TObject* prObjeto) {
    const TPropriedade* p = Propriedade(prNome);
    if (!p) throw Exception("Propriedade \"" + prNome + "\" não existe em " + ClassName());
    if (!p->SetObjeto) {
        if (p->GetObjeto) throw Exception("A propriedade \"" + prNome + "\" de " + ClassName() + " é somente leitura");
        throw Exception("A propriedade \"" + prNome + "\" de " + ClassName() + " não é um objeto");
    }
    p->SetObjeto(prObjeto);
}

bool TComponent::HasMethod(const std::string& prNome) const {
    return FMetodos.count(UpperCase(prNome)) != 0;
}

Variant TComponent::InvokeMethod(const std::string& prNome, const std::vector<Variant>& prArgs) {
    const auto p = FMetodos.find(UpperCase(prNome));
    if (p == FMetodos.end()) throw Exception("Método \"" + prNome + "\" não existe em " + ClassName());
    // A copy: the operation may publish again and so replace the entry that runs.
    const TMetodo wMetodo = p->second;
    return wMetodo(prArgs);
}

std::vector<std::string> TComponent::PublishedProperties() const {
    std::vector<std::string> r;
    r.reserve(FPropriedades.size());
    for (const TPropriedade& p : FPropriedades) r.push_back(p.Nome);
    return r;
}

// ---------------------------------------------------------------- TStringList

TStringList::~TStringList() {
    Clear();
}

TStringList::TStringList(const TStringList& prOutra)
    : TObject(),
      FItens(prOutra.FItens),
      FObjetos(prOutra.FObjetos),
      FSorted(prOutra.FSorted),
      FCaseSensitive(prOutra.FCaseSensitive),
      FOwnsObjects(false),
      FDuplicates(prOutra.FDuplicates) {}

TStringList& TStringList::operator=(const TStringList& prOutra) {
    if (this == &prOutra) return *this;
    Clear();
    FItens = prOutra.FItens;
    FObjetos = prOutra.FObjetos;
    FSorted = prOutra.FSorted;
    FCaseSensitive = prOutra.FCaseSensitive;
    FDuplicates = prOutra.FDuplicates;
    FOwnsObjects = false;  // the objects stay with the list that owns them
    return *this;
}

void TStringList::ChecaIndice(int prIndice, int prLimite) const {
    if (prIndice < 0 || prIndice >= prLimite)
        throw EListError("Índice da lista fora dos limites (" + std::to_string(prIndice) + ")");
}

void TStringList::LiberaObjeto(TObject* prObjeto) const {
    if (FOwnsObjects) delete prObjeto;
}

int TStringList::Compara(const std::string& a, const std::string& b) const {
    const int r = FCaseSensitive ? a.compare(b) : UpperCase(a).compare(UpperCase(b));
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

const std::string& TStringList::Strings(int prIndice) const {
    ChecaIndice(prIndice, Count());
    return FItens[static_cast<size_t>(prIndice)];
}

void TStringList::SetStrings(int prIndice, const std::string& prTexto) {
    ChecaIndice(prIndice, Count());
    if (FSorted) throw EListError("Operação não permitida em uma lista ordenada");
    FItens[static_cast<size_t>(prIndice)] = prTexto;
}

TObject* TStringList::Objects(int prIndice) const {
    ChecaIndice(prIndice, Count());
    return FObjetos[static_cast<size_t>(prIndice)];
}

void TStringList::SetObjects(int prIndice, TObject* prObjeto) {
    ChecaIndice(prIndice, Count());
    TObject*& wAtual = FObjetos[static_cast<size_t>(prIndice)];
    if (wAtual != prObjeto) LiberaObjeto(wAtual);
    wAtual = prObjeto;
}

void TStringList::InsereEm(int prIndice, const std::string& prTexto, TObject* prObjeto) {
    FItens.insert(FItens.begin() + prIndice, prTexto);
    FObjetos.insert(FObjetos.begin() + prIndice, prObjeto);
}

int TStringList::Add(const std::string& prTexto) {
    return AddObject(prTexto, nullptr);
}

int TStringList::AddObject(const std::string& prTexto, TObject* prObjeto) {
    if (!FSorted) {
        InsereEm(Count(), prTexto, prObjeto);
        return Count() - 1;
    }
    int wIndice = 0;
    if (Find(prTexto, wIndice)) {
        switch (FDuplicates) {
            case TDuplicates::dupIgnore:
                return wIndice;  // not added: the object stays with the caller
            case TDuplicates::dupError:
                throw EListError("A lista não permite duplicatas (\"" + prTexto + "\")");
            case TDuplicates::dupAccept:
                // After the equal lines, so equal lines keep the order they came in.
                while (wIndice < Count() && Compara(FItens[static_cast<size_t>(wIndice)], prTexto) == 0) ++wIndice;
                break;
        }
    }
    InsereEm(wIndice, prTexto, prObjeto);
    return wIndice;
}

void TStringList::AddStrings(const TStringList& prOutra) {
    if (&prOutra == this) {
        const TStringList wCopia(prOutra);
        AddStrings(wCopia);
        return;
    }
    for (int i = 0; i < prOutra.Count(); ++i)
        AddObject(prOutra.FItens[static_cast<size_t>(i)], prOutra.FObjetos[static_cast<size_t>(i)]);
}

void TStringList::Insert(int prIndice, const std::string& prTexto) {
    if (FSorted) throw EListError("Operação não permitida em uma lista ordenada");
    ChecaIndice(prIndice, Count() + 1);
    InsereEm(prIndice, prTexto, nullptr);
}

void TStringList::Delete(int prIndice) {
    ChecaIndice(prIndice, Count());
    TObject* wObjeto = FObjetos[static_cast<size_t>(prIndice)];
    FItens.erase(FItens.begin() + prIndice);
    FObjetos.erase(FObjetos.begin() + prIndice);
    LiberaObjeto(wObjeto);
}

void TStringList::Clear() {
    std::vector<TObject*> wObjetos;
    wObjetos.swap(FObjetos);
    FItens.clear();
    for (TObject* o : wObjetos) LiberaObjeto(o);
}

int TStringList::IndexOf(const std::string& prTexto) const {
    if (FSorted) {
        int wIndice = 0;
        return Find(prTexto, wIndice) ? wIndice : -1;
    }
    for (int i = 0; i < Count(); ++i)
        if (Compara(FItens[static_cast<size_t>(i)], prTexto) == 0) return i;
    return -1;
}

int TStringList::IndexOfObject(const TObject* prObjeto) const {
    for (int i = 0; i < Count(); ++i)
        if (FObjetos[static_cast<size_t>(i)] == prObjeto) return i;
    return -1;
}

bool TStringList::Find(const std::string& prTexto, int& prIndice) const {
    if (!FSorted) {
        for (int i = 0; i < Count(); ++i)
            if (Compara(FItens[static_cast<size_t>(i)], prTexto) == 0) {
                prIndice = i;
                return true;
            }
        prIndice = Count();
        return false;
    }
    // Lower bound: the first line not below the text.
    int wInicio = 0, wFim = Count();
    while (wInicio < wFim) {
        const int wMeio = wInicio + (wFim - wInicio) / 2;
        if (Compara(FItens[static_cast<size_t>(wMeio)], prTexto) < 0)
            wInicio = wMeio + 1;
        else
            wFim = wMeio;
    }
    prIndice = wInicio;
    return wInicio < Count() && Compara(FItens[static_cast<size_t>(wInicio)], prTexto) == 0;
}

void TStringList::SetSorted(bool prSorted) {
    if (prSorted && !FSorted) {
        FSorted = true;
        Sort();
    }
    FSorted = prSorted;
}

void TStringList::Sort() {
    std::vector<size_t> wOrdem(FItens.size());
    std::iota(wOrdem.begin(), wOrdem.end(), size_t{0});
    std::stable_sort(wOrdem.begin(), wOrdem.end(),
                     [this](size_t a, size_t b) { return Compara(FItens[a], FItens[b]) < 0; });
    std::vector<std::string> wItens;
    std::vector<TObject*> wObjetos;
    wItens.reserve(FItens.size());
    wObjetos.reserve(FObjetos.size());
    for (const size_t i : wOrdem) {
        wItens.push_back(std::move(FItens[i]));
        wObjetos.push_back(FObjetos[i]);
    }
    FItens.swap(wItens);
    FObjetos.swap(wObjetos);
}

void TStringList::SetCaseSensitive(bool prCaseSensitive) {
    if (prCaseSensitive == FCaseSensitive) return;
    FCaseSensitive = prCaseSensitive;
    if (FSorted) Sort();
}

std::string TStringList::Text() const {
    std::string r;
    for (const std::string& s : FItens) {
        r += s;
        r += '\n';
    }
    return r;
}

void TStringList::SetText(const std::string& prTexto) {
    Clear();
    size_t i = 0;
    while (i < prTexto.size()) {
        size_t j = i;
        while (j < prTexto.size() && prTexto[j] != '\n' && prTexto[j] != '\r') ++j;
        Add(prTexto.substr(i, j - i));
        if (j < prTexto.size() && prTexto[j] == '\r') ++j;
        if (j < prTexto.size() && prTexto[j] == '\n') ++j;
        i = j;
    }
}

std::string TStringList::DelimitedText(char prDelimitador) const {
    if (Count() == 1 && FItens[0].empty()) return "\"\"";
    std::string r;
    for (size_t i = 0; i < FItens.size(); ++i) {
        if (i) r += prDelimitador;
        r += ItemCitado(FItens[i], prDelimitador);
    }
    return r;
}

void TStringList::SetDelimitedText(const std::string& prTexto, char prDelimitador) {
    Clear();
    const char* p = prTexto.c_str();
    while (Branco(*p)) ++p;
    while (*p != '\0') {
        std::string wItem;
        if (*p == '"') {
            ++p;
            while (*p != '\0') {
                if (*p == '"') {
                    if (p[1] == '"') {
                        wItem += '"';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                wItem += *p++;
            }
        } else {
            while (*p != '\0' && !Branco(*p) && *p != prDelimitador) wItem += *p++;
        }
        Add(wItem);
        while (Branco(*p)) ++p;
        if (*p == prDelimitador) {
            if (p[1] == '\0') Add(std::string());
            do ++p;
            while (Branco(*p));
        }
    }
}

std::string TStringList::CommaText() const {
    return DelimitedText(',');
}

void TStringList::SetCommaText(const std::string& prTexto) {
    SetDelimitedText(prTexto, ',');
}

std::string TStringList::Names(int prIndice) const {
    const std::string& s = Strings(prIndice);
    const size_t p = s.find('=');
    return p == std::string::npos ? std::string() : s.substr(0, p);
}

std::string TStringList::ValueFromIndex(int prIndice) const {
    const std::string& s = Strings(prIndice);
    const size_t p = s.find('=');
    return p == std::string::npos ? std::string() : s.substr(p + 1);
}

int TStringList::IndexOfName(const std::string& prNome) const {
    for (int i = 0; i < Count(); ++i) {
        const std::string& s = FItens[static_cast<size_t>(i)];
        const size_t p = s.find('=');
        if (p != std::string::npos && Compara(s.substr(0, p), prNome) == 0) return i;
    }
    return -1;
}

std::string TStringList::Values(const std::string& prNome) const {
    const int i = IndexOfName(prNome);
    return i < 0 ? std::string() : ValueFromIndex(i);
}

void TStringList::SetValues(const std::string& prNome, const std::string& prValor) {
    const int i = IndexOfName(prNome);
    if (prValor.empty()) {
        if (i >= 0) Delete(i);
        return;
    }
    const std::string wLinha = prNome + "=" + prValor;
    if (i < 0) {
        Add(wLinha);
    } else if (!FSorted) {
        FItens[static_cast<size_t>(i)] = wLinha;
    } else {
        // The new line may belong elsewhere in the order; it keeps its object.
        TObject* wObjeto = FObjetos[static_cast<size_t>(i)];
        FItens.erase(FItens.begin() + i);
        FObjetos.erase(FObjetos.begin() + i);
        int wIndice = 0;
        Find(wLinha, wIndice);
        InsereEm(wIndice, wLinha, wObjeto);
    }
}

void TStringList::LoadFromFile(const std::string& prArquivo) {
    std::string wTexto = LerArquivoTexto(prArquivo);
    if (wTexto.size() >= 3 && wTexto.compare(0, 3, "\xEF\xBB\xBF") == 0) wTexto.erase(0, 3);
    SetText(wTexto);
}

void TStringList::SaveToFile(const std::string& prArquivo) const {
    GravarArquivoTexto(prArquivo, Text());
}

std::vector<std::string>::const_iterator TStringList::begin() const {
    return FItens.begin();
}

std::vector<std::string>::const_iterator TStringList::end() const {
    return FItens.end();
}
