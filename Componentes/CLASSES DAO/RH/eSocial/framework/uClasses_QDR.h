// The module's generic dictionary: a hash dictionary that also reads keys and values by
// position in ascending key order, and can own keys and values that are objects.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "VCL/Classes.h"

enum TDictionaryOwnership { doOwnsKeys, doOwnsValues };

// A set of TDictionaryOwnership: {} owns nothing, {doOwnsKeys, doOwnsValues} owns both sides.
class TDictionaryOwnerships {
public:
    TDictionaryOwnerships() = default;
    TDictionaryOwnerships(std::initializer_list<TDictionaryOwnership> prItens) {
        for (const TDictionaryOwnership o : prItens) FBits |= 1u << o;
    }
    bool Contem(TDictionaryOwnership prItem) const { return (FBits & (1u << prItem)) != 0; }
    bool Vazio() const { return FBits == 0; }

private:
    unsigned FBits = 0;
};

// Why an entry's key or value is handed to a notification.
enum TCollectionNotification { cnAdded, cnRemoved, cnExtracted };

// K and V are any hashable (K) and copyable types. Keys are ordered by the key type's own
// order (std::less: integers ascending, strings by byte, case counts), whatever equality the
// dictionary uses. Owning a side needs that side to be a pointer to a TObject class; an owned
// key or value is freed when it leaves the dictionary by Remove, Clear, replacement or the
// destructor, never by ExtractPair.
template <class K, class V>
class TDictionaryQDR {
public:
    // Equality of keys other than the key type's own: both functions must agree.
    struct TEqualityComparer {
        std::function<bool(const K&, const K&)> Equals;
        std::function<std::size_t(const K&)> GetHashCode;
    };
    using TNotifyKey = std::function<void(const K& Item, TCollectionNotification Action)>;
    using TNotifyValue = std::function<void(const V& Item, TCollectionNotification Action)>;

    TDictionaryQDR() : TDictionaryQDR(0, TEqualityComparer{}, TDictionaryOwnerships{}) {}
    explicit TDictionaryQDR(TDictionaryOwnerships prOwnerships)
        : TDictionaryQDR(0, TEqualityComparer{}, prOwnerships) {}
    // Create([]) and Create([doOwnsKeys]) of the host: d({}) or d({doOwnsKeys}).
    TDictionaryQDR(std::initializer_list<TDictionaryOwnership> prOwnerships)
        : TDictionaryQDR(0, TEqualityComparer{}, TDictionaryOwnerships(prOwnerships)) {}
    TDictionaryQDR(int prCapacity, TDictionaryOwnerships prOwnerships)
        : TDictionaryQDR(prCapacity, TEqualityComparer{}, prOwnerships) {}
    TDictionaryQDR(const TEqualityComparer& prComparer, TDictionaryOwnerships prOwnerships)
        : TDictionaryQDR(0, prComparer, prOwnerships) {}
    // Raises EInvalidCast when asked to own a side that is not a pointer to a TObject class.
    TDictionaryQDR(int prCapacity, const TEqualityComparer& prComparer, TDictionaryOwnerships prOwnerships)
        : FItens(static_cast<std::size_t>(std::max(prCapacity, 0)), THash{prComparer.GetHashCode},
                 TIgual{prComparer.Equals}) {
        if ((prOwnerships.Contem(doOwnsKeys) && !cChaveObjeto) || (prOwnerships.Contem(doOwnsValues) && !cValorObjeto))
            throw EInvalidCast();
        FOwnerships = prOwnerships;
    }
    virtual ~TDictionaryQDR() {
        FListSort.reset();
        Clear();
    }
    TDictionaryQDR(const TDictionaryQDR&) = delete;
    TDictionaryQDR& operator=(const TDictionaryQDR&) = delete;

    int Count() const { return static_cast<int>(FItens.size()); }
    bool ContainsKey(const K& prKey) const { return FItens.count(prKey) != 0; }
    bool ContainsValue(const V& prValue) const {
        for (const auto& p : FItens)
            if (p.second == prValue) return true;
        return false;
    }

    // Raises EListError when the key is already there.
    void Add(const K& prKey, const V& prValue) {
        if (FItens.count(prKey)) throw EListError("Item duplicado não permitido");
        FItens.emplace(prKey, prValue);
        KeyNotify(prKey, cnAdded);
        ValueNotify(prValue, cnAdded);
    }
    void AddOrSetValue(const K& prKey, const V& prValue) {
        if (FItens.count(prKey))
            SetItems(prKey, prValue);
        else
            Add(prKey, prValue);
    }
    bool TryGetValue(const K& prKey, V& prValue) const {
        const auto p = FItens.find(prKey);
        if (p == FItens.end()) return false;
        prValue = p->second;
        return true;
    }
    // Raises EListError for a key that is not there.
    V Items(const K& prKey) const {
        const auto p = FItens.find(prKey);
        if (p == FItens.end()) throw EListError("Item não encontrado");
        return p->second;
    }
    // Replaces the value of a key that is there (raises EListError otherwise); an owned old
    // value is freed unless it is the new one.
    void SetItems(const K& prKey, const V& prValue) {
        const auto p = FItens.find(prKey);
        if (p == FItens.end()) throw EListError("Item não encontrado");
        const V wAntigo = p->second;
        p->second = prValue;
        if (!(wAntigo == prValue)) ValueNotify(wAntigo, cnRemoved);
        ValueNotify(prValue, cnAdded);
    }
    // Removes the entry (nothing when the key is not there), freeing what the dictionary owns.
    void Remove(const K& prKey) {
        const auto p = FItens.find(prKey);
        if (p == FItens.end()) return;
        const K wChave = p->first;
        const V wValor = p->second;
        FItens.erase(p);
        KeyNotify(wChave, cnRemoved);
        ValueNotify(wValor, cnRemoved);
    }
    // Takes the entry out without freeing anything; (prKey, V{}) when the key is not there.
    std::pair<K, V> ExtractPair(const K& prKey) {
        const auto p = FItens.find(prKey);
        if (p == FItens.end()) return {prKey, V{}};
        std::pair<K, V> wPar(p->first, p->second);
        FItens.erase(p);
        KeyNotify(wPar.first, cnExtracted);
        ValueNotify(wPar.second, cnExtracted);
        return wPar;
    }
    void Clear() {
        decltype(FItens) wItens(0, FItens.hash_function(), FItens.key_eq());
        wItens.swap(FItens);
        for (const auto& p : wItens) {
            KeyNotify(p.first, cnRemoved);
            ValueNotify(p.second, cnRemoved);
        }
    }

    // The key at prIndex (0-based) in ascending key order; raises EListError outside 0 .. Count-1.
    // The sorted copy is rebuilt only after keys were added, removed or extracted.
    K GetItemKey(int prIndex) const {
        if (!FMantemListaOrdenada || !FListSort) {
            auto wLista = std::make_unique<std::vector<K>>();
            wLista->reserve(FItens.size());
            for (const auto& p : FItens) wLista->push_back(p.first);
            std::sort(wLista->begin(), wLista->end(), std::less<K>());
            FListSort = std::move(wLista);
            FMantemListaOrdenada = true;
        }
        if (prIndex < 0 || prIndex >= static_cast<int>(FListSort->size()))
            throw EListError("Índice fora dos limites (" + std::to_string(prIndex) + ")");
        return (*FListSort)[static_cast<std::size_t>(prIndex)];
    }
    K KeySort(int prIndex) const { return GetItemKey(prIndex); }
    // The value stored under GetItemKey(prIndex).
    V GetItemValue(int prIndex) const { return Items(GetItemKey(prIndex)); }
    V ValueIndex(int prIndex) const { return GetItemValue(prIndex); }

    // Keys, values and entries in ascending key order.
    std::vector<K> Keys() const {
        std::vector<K> r;
        r.reserve(FItens.size());
        for (int i = 0; i < Count(); ++i) r.push_back(GetItemKey(i));
        return r;
    }
    std::vector<V> Values() const {
        std::vector<V> r;
        r.reserve(FItens.size());
        for (int i = 0; i < Count(); ++i) r.push_back(GetItemValue(i));
        return r;
    }
    std::vector<std::pair<K, V>> ToArray() const {
        std::vector<std::pair<K, V>> r;
        r.reserve(FItens.size());
        for (int i = 0; i < Count(); ++i) {
            const K wChave = GetItemKey(i);
            r.emplace_back(wChave, Items(wChave));
        }
        return r;
    }

    TDictionaryOwnerships Ownerships() const { return FOwnerships; }
    // True while the sorted copy matches the keys.
    bool ListaOrdenadaAtual() const { return FMantemListaOrdenada && FListSort != nullptr; }

    // The platform's notification handlers, run before the dictionary's own handling.
    TNotifyKey OnKeyNotify;
    TNotifyValue OnValueNotify;

protected:
    virtual void KeyNotify(const K& prKey, TCollectionNotification prAction) {
        if (OnKeyNotify) OnKeyNotify(prKey, prAction);
        FMantemListaOrdenada = false;
        if (prAction == cnRemoved && FOwnerships.Contem(doOwnsKeys)) Libera(prKey);
    }
    virtual void ValueNotify(const V& prValue, TCollectionNotification prAction) {
        if (OnValueNotify) OnValueNotify(prValue, prAction);
        if (prAction == cnRemoved && FOwnerships.Contem(doOwnsValues)) Libera(prValue);
    }

private:
    template <class T>
    static constexpr bool cObjeto =
        std::is_pointer_v<T>&& std::is_base_of_v<TObject, std::remove_cv_t<std::remove_pointer_t<T>>>;
    static constexpr bool cChaveObjeto = cObjeto<K>;
    static constexpr bool cValorObjeto = cObjeto<V>;

    template <class T>
    static void Libera(const T& prItem) {
        if constexpr (cObjeto<T>) delete prItem;
    }

    // The key type's own hash and equality unless a comparer gave others.
    struct THash {
        std::function<std::size_t(const K&)> F;
        std::size_t operator()(const K& prKey) const { return F ? F(prKey) : std::hash<K>()(prKey); }
    };
    struct TIgual {
        std::function<bool(const K&, const K&)> F;
        bool operator()(const K& a, const K& b) const { return F ? F(a, b) : std::equal_to<K>()(a, b); }
    };

    std::unordered_map<K, V, THash, TIgual> FItens;
    TDictionaryOwnerships FOwnerships;
    // The sorted copy is a cache: positional reads rebuild it, so they stay const.
    mutable bool FMantemListaOrdenada = false;
    mutable std::unique_ptr<std::vector<K>> FListSort;
};
