// The component model and string list of the run-time library.
// A component belongs to its owner: the owner frees its children (last created first)
// when it is freed, and a child freed earlier leaves its owner's list. ClassName is a
// settable text so that a test can stand in for a host screen by its class name.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Variant.h"

class TObject {
public:
    virtual ~TObject() = default;
};

// A list operation out of bounds, a duplicate a list refuses or a key a dictionary lacks.
class EListError : public Exception {
public:
    using Exception::Exception;
};

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* prOwner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return FOwner; }
    const std::string& Name() const { return FName; }
    void SetName(const std::string& prName) { FName = prName; }
    // The class name the host would see: the one set by SetClassName, else the C++ class name.
    std::string ClassName() const;
    void SetClassName(const std::string& prClassName) { FClassName = prClassName; }
    // True for forms (the headless form base overrides it).
    virtual bool IsForm() const { return false; }

    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    TComponent* Components(int prIndice) const { return FComponents.at(static_cast<size_t>(prIndice)); }
    TComponent* FindComponent(const std::string& prName) const;  // case-insensitive, direct children
    // Moves this component to another owner (nullptr: nobody frees it but its creator).
    // Raises Exception when the new owner is the component itself or one of its own children.
    void SetOwner(TComponent* prOwner);
    // Frees the children now, last created first. A derived destructor calls it when its
    // children must go while the derived part still exists.
    void DestroyComponents();

    // Free integer the host keeps on every component (a grid hands a picked code back in it).
    int64_t Tag() const { return FTag; }
    void SetTag(int64_t prTag) { FTag = prTag; }

    // Published properties and operations, reached by name (case-insensitive), as the
    // host's run-time type information allows. Derived classes register theirs in their
    // constructor.
    using TGetter = std::function<Variant()>;
    using TSetter = std::function<void(const Variant&)>;
    using TMetodo = std::function<Variant(const std::vector<Variant>&)>;
    bool HasProperty(const std::string& prNome) const;
    Variant GetPropValue(const std::string& prNome) const;  // raises Exception for an unknown name
    void SetPropValue(const std::string& prNome, const Variant& prValor);
    bool HasMethod(const std::string& prNome) const;
    Variant InvokeMethod(const std::string& prNome, const std::vector<Variant>& prArgs);
    std::vector<std::string> PublishedProperties() const;  // in registration order
    // Object-valued published properties (a findings list handed to a generator). The
    // object is borrowed: the property never owns it. Raise Exception for an unknown name.
    bool HasObjectProperty(const std::string& prNome) const;
    TObject* GetObjectProp(const std::string& prNome) const;
    void SetObjectProp(const std::string& prNome, TObject* prObjeto);

protected:
    // Publishing a name again replaces the earlier entry (a derived class redefines it).
    // An empty setter makes the property read-only.
    void PublishProperty(const std::string& prNome, TGetter prGet, TSetter prSet);
    void PublishMethod(const std::string& prNome, TMetodo prMetodo);
    using TGetterObjeto = std::function<TObject*()>;
    using TSetterObjeto = std::function<void(TObject*)>;
    void PublishObjectProperty(const std::string& prNome, TGetterObjeto prGet, TSetterObjeto prSet);

private:
    struct TPropriedade {
        std::string Nome;
        TGetter Get;
        TSetter Set;
        TGetterObjeto GetObjeto;  // set only for object-valued properties
        TSetterObjeto SetObjeto;
    };
    const TPropriedade* Propriedade(const std::string& prNome) const;
    TPropriedade& RegistroPropriedade(const std::string& prNome);
    void RetiraFilho(TComponent* prFilho);
    TComponent* FOwner = nullptr;
    std::string FName;
    std::string FClassName;
    std::vector<TComponent*> FComponents;
    std::vector<TPropriedade> FPropriedades;
    // Position in FPropriedades by the name in upper case: a generator publishes hundreds.
    std::unordered_map<std::string, size_t> FIndicePropriedades;
    std::map<std::string, TMetodo> FMetodos;  // key in upper case
    bool FDestruindo = false;
    int64_t FTag = 0;
};

enum class TDuplicates { dupIgnore, dupAccept, dupError };

// Lines with optional attached objects. IndexOf is case-insensitive unless CaseSensitive is set;
// a sorted list keeps its order on Add and finds by binary search. Order is ordinal on the
// bytes (of the upper-cased text when case is ignored), never the locale's. Duplicates applies
// to sorted lists only, as on the host. An owning list frees an object when its line is
// deleted, when the object is replaced and when the list is cleared or freed; a copy holds the
// same objects without owning them. Out-of-range positions raise EListError.
class TStringList : public TObject {
public:
    TStringList() = default;
    explicit TStringList(bool prOwnsObjects) : FOwnsObjects(prOwnsObjects) {}
    ~TStringList() override;
    TStringList(const TStringList& prOutra);
    TStringList& operator=(const TStringList& prOutra);

    int Count() const { return static_cast<int>(FItens.size()); }
    const std::string& Strings(int prIndice) const;
    const std::string& operator[](int prIndice) const { return Strings(prIndice); }
    void SetStrings(int prIndice, const std::string& prTexto);
    TObject* Objects(int prIndice) const;
    void SetObjects(int prIndice, TObject* prObjeto);

    int Add(const std::string& prTexto);
    int AddObject(const std::string& prTexto, TObject* prObjeto);
    void AddStrings(const TStringList& prOutra);
    void Insert(int prIndice, const std::string& prTexto);
    void Delete(int prIndice);
    void Clear();
    int IndexOf(const std::string& prTexto) const;
    int IndexOfObject(const TObject* prObjeto) const;
    // Sorted lists: binary search; prIndice gets the first equal line or the insertion point.
    // An unsorted list is searched line by line (prIndice = Count when absent).
    bool Find(const std::string& prTexto, int& prIndice) const;

    bool Sorted() const { return FSorted; }
    void SetSorted(bool prSorted);
    void Sort();
    bool CaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool prCaseSensitive);
    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates prDuplicates) { FDuplicates = prDuplicates; }
    bool OwnsObjects() const { return FOwnsObjects; }
    void SetOwnsObjects(bool prOwns) { FOwnsObjects = prOwns; }

    // Lines joined by "\r\n"-free "\n" (each line followed by a line break); SetText splits on \n or \r\n.
    std::string Text() const;
    void SetText(const std::string& prTexto);
    std::string CommaText() const;
    void SetCommaText(const std::string& prTexto);
    std::string DelimitedText(char prDelimitador) const;
    // Replaces the lines by the items of the text: items separated by the delimiter or by
    // blanks, an item in double quotes may hold both (a doubled quote stands for one).
    void SetDelimitedText(const std::string& prTexto, char prDelimitador);

    // name=value lines (names compared as IndexOf does). SetValues with an empty value
    // deletes the line; a line without "=" has an empty name and value.
    std::string Names(int prIndice) const;
    std::string Values(const std::string& prNome) const;
    void SetValues(const std::string& prNome, const std::string& prValor);
    std::string ValueFromIndex(int prIndice) const;
    int IndexOfName(const std::string& prNome) const;

    void LoadFromFile(const std::string& prArquivo);  // UTF-8 (a BOM is dropped); raises Exception when unreadable
    void SaveToFile(const std::string& prArquivo) const;

    std::vector<std::string>::const_iterator begin() const;
    std::vector<std::string>::const_iterator end() const;

private:
    int Compara(const std::string& a, const std::string& b) const;
    void ChecaIndice(int prIndice, int prLimite) const;
    void InsereEm(int prIndice, const std::string& prTexto, TObject* prObjeto);
    void LiberaObjeto(TObject* prObjeto) const;
    std::vector<std::string> FItens;
    std::vector<TObject*> FObjetos;
    bool FSorted = false;
    bool FCaseSensitive = false;
    bool FOwnsObjects = false;
    TDuplicates FDuplicates = TDuplicates::dupIgnore;
};
