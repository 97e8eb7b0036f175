// The owner tree, class names, lookup by name and the published properties and operations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VCL/Classes.h"

namespace {

// Records the order in which components are freed.
class TRegistrado : public TComponent {
public:
    // The base constructor takes just the owner, so the name is set in the body. FLog is bound by
    // reference, which means each instance writes into the vector of the test that made it.
    TRegistrado(TComponent* prOwner, const std::string& prNome, std::vector<std::string>& prLog)
        : TComponent(prOwner), FLog(prLog) {
        SetName(prNome);
    }
    // A derived destructor body runs before ~TComponent, and the owner frees its children there.
    // An owner's name therefore reaches the log ahead of the names of its children, and Name() is
    // still valid when it is read.
    ~TRegistrado() override { FLog.push_back(Name()); }

private:
    // Not owned. The vector has to outlive the component, so the tests declare it ahead of the
    // owner.
    std::vector<std::string>& FLog;
};

class TComPropriedades : public TComponent {
public:
    explicit TComPropriedades(TComponent* prOwner) : TComponent(prOwner) {
        // The getter and setter capture this, so they work on the fields of this very instance.
        // The setter converts through the Variant, which is why the text "12" ends up as the
        // integer 12.
        PublishProperty(
            "CodigoEmpresa", [this] { return Variant(FCodigo); },
            [this](const Variant& v) { FCodigo = v.AsInteger(); });
        PublishProperty(
            "DataEvento", [this] { return Variant::FromDate(FData); },
            [this](const Variant& v) { FData = v.AsDateTime(); });
        // Passing nullptr as the setter makes the property read-only, and SetPropValue on it
        // throws. The value is computed at each read: with FCodigo at 12 it gives 1200.
        PublishProperty(
            "_RefEvento", [this] { return Variant(FCodigo * 100); }, nullptr);
        // An object property is reached through GetObjectProp and SetObjectProp, not through the
        // Variant calls, yet its name is listed by PublishedProperties along with the others. The
        // pointer is merely stored; this class never frees it.
        PublishObjectProperty(
            "Inconsistencias", [this] { return FLista; }, [this](TObject* o) { FLista = o; });
        // The empty check must come before a[0], because the operation may be invoked with no
        // arguments. The result is the size after the push, so the first call returns 1 and the
        // second 2.
        PublishMethod("ExecuteColCon_Terc", [this](const std::vector<Variant>& a) {
            FChamadas.push_back(a.empty() ? "sem argumento" : a[0].AsString());
            return Variant(static_cast<int>(FChamadas.size()));
        });
    }
    int FCodigo = 0;
    TDateTime FData = 0;
    TObject* FLista = nullptr;
    std::vector<std::string> FChamadas;
};

class TDerivada : public TComPropriedades {
public:
    // The base constructor has already published its four names when this body runs, so the call
    // below replaces entry 0 rather than adding a fifth. The new getter negates: storing 5 reads
    // back as -5, which tells the two getters apart.
    explicit TDerivada(TComponent* prOwner) : TComPropriedades(prOwner) {
        // Redefines a published name: the entry keeps its place.
        PublishProperty(
            "codigoempresa", [this] { return Variant(-FCodigo); },
            [this](const Variant& v) { FCodigo = v.AsInteger(); });
    }
};

TEST(Componentes, DonoLiberaFilhosDoUltimoParaOPrimeiro) {
    std::vector<std::string> wLog;
    {
        TRegistrado wDono(nullptr, "dono", wLog);
        new TRegistrado(&wDono, "a", wLog);
        auto* b = new TRegistrado(&wDono, "b", wLog);
        new TRegistrado(b, "b1", wLog);
        new TRegistrado(&wDono, "c", wLog);
        // Only direct children count: a, b and c. b1 belongs to b.
        EXPECT_EQ(wDono.ComponentCount(), 3);
    }
    // Children go from last to first, and each one takes its own subtree along before the next is
    // freed: c, then b with b1, then a.
    EXPECT_EQ(wLog, (std::vector<std::string>{"dono", "c", "b", "b1", "a"}));
}

TEST(Componentes, FilhoLiberadoAntesSaiDaListaDoDono) {
    std::vector<std::string> wLog;
    {
        TRegistrado wDono(nullptr, "dono", wLog);
        new TRegistrado(&wDono, "a", wLog);
        auto* b = new TRegistrado(&wDono, "b", wLog);
        new TRegistrado(&wDono, "c", wLog);
        // The child has to leave its owner's list as it dies, or the owner would free it a second
        // time at the end of the block. The positions close up, so c moves from index 2 to 1.
        delete b;
        ASSERT_EQ(wDono.ComponentCount(), 2);
        EXPECT_EQ(wDono.Components(0)->Name(), "a");
        EXPECT_EQ(wDono.Components(1)->Name(), "c");
        EXPECT_EQ(wDono.FindComponent("b"), nullptr);
    }
    EXPECT_EQ(wLog, (std::vector<std::string>{"b", "dono", "c", "a"}));
}

TEST(Componentes, FilhoQueLiberaUmIrmaoNoDestrutor) {
    std::vector<std::string> wLog;
    struct TLiberaIrmao : TRegistrado {
        TLiberaIrmao(TComponent* o, std::vector<std::string>& l, TComponent* prIrmao)
            : TRegistrado(o, "libera", l), FIrmao(prIrmao) {}
        // Runs while wDono is already freeing its children. "libera" is the last child and goes
        // first; this body deletes "irmao", and only then does the base destructor log "libera".
        // The owner's loop must notice that the list shrank, otherwise it would free "irmao"
        // twice.
        ~TLiberaIrmao() override { delete FIrmao; }
        TComponent* FIrmao;
    };
    {
        TRegistrado wDono(nullptr, "dono", wLog);
        auto* wIrmao = new TRegistrado(&wDono, "irmao", wLog);
        new TLiberaIrmao(&wDono, wLog, wIrmao);
    }
    EXPECT_EQ(wLog, (std::vector<std::string>{"dono", "irmao", "libera"}));
}

TEST(Componentes, TrocaDeDono) {
    std::vector<std::string> wLog;
    TRegistrado wPrimeiro(nullptr, "primeiro", wLog);
    // Held by pointer so that it can be destroyed before wPrimeiro, while the log can still be
    // checked.
    auto wSegundo = std::make_unique<TRegistrado>(nullptr, "segundo", wLog);
    auto* f = new TRegistrado(&wPrimeiro, "filho", wLog);
    f->SetOwner(wSegundo.get());
    EXPECT_EQ(wPrimeiro.ComponentCount(), 0);
    EXPECT_EQ(wSegundo->FindComponent("FILHO"), f);
    EXPECT_THROW(wSegundo->SetOwner(f), Exception) << "a component cannot belong to its own child";
    EXPECT_THROW(f->SetOwner(f), Exception);
    // The child dies with its new owner. "primeiro" is absent from the log because wPrimeiro is
    // still alive at the check.
    wSegundo.reset();
    EXPECT_EQ(wLog, (std::vector<std::string>{"segundo", "filho"}));
}

TEST(Componentes, NomeDaClasseEBuscaPorNome) {
    TComPropriedades wDono(nullptr);
    // The name includes the enclosing namespace, so moving the class out of it changes this
    // expectation. SetClassName overrides the name for one instance.
    EXPECT_EQ(wDono.ClassName(), "(anonymous namespace)::TComPropriedades");
    TComponent wPlain(nullptr);
    EXPECT_EQ(wPlain.ClassName(), "TComponent");
    wPlain.SetClassName("TfrCadEmpresas");
    EXPECT_EQ(wPlain.ClassName(), "TfrCadEmpresas");
    auto* e = new TComponent(&wDono);
    e->SetName("edCODEMP");
    EXPECT_EQ(wDono.FindComponent("EDcodEmp"), e);
    EXPECT_EQ(wDono.FindComponent(""), nullptr);
    EXPECT_EQ(wDono.FindComponent("edCODCOL"), nullptr);
    e->SetTag(77);
    EXPECT_EQ(e->Tag(), 77);
}

TEST(Componentes, PropriedadesPublicadasPorNome) {
    TComPropriedades c(nullptr);
    c.SetPropValue("codigoEMPRESA", Variant("12"));
    EXPECT_EQ(c.FCodigo, 12);
    EXPECT_EQ(c.GetPropValue("CODIGOEMPRESA").AsInteger(), 12);
    c.SetPropValue("DataEvento", Variant("2024-02-29"));
    EXPECT_EQ(c.FData, EncodeDate(2024, 2, 29));
    EXPECT_EQ(c.GetPropValue("_RefEvento").AsInteger(), 1200);
    EXPECT_THROW(c.SetPropValue("_RefEvento", Variant(1)), Exception) << "read-only";
    EXPECT_TRUE(c.HasProperty("dataevento"));
    EXPECT_FALSE(c.HasProperty("Inexistente"));
    EXPECT_THROW(c.GetPropValue("Inexistente"), Exception);
    EXPECT_THROW(c.SetPropValue("Inexistente", Variant(1)), Exception);
    // Names come back in the order they were published and with the spelling used there, whatever
    // case the lookups above used.
    EXPECT_EQ(c.PublishedProperties(),
              (std::vector<std::string>{"CodigoEmpresa", "DataEvento", "_RefEvento", "Inconsistencias"}));
}

TEST(Componentes, PropriedadeObjeto) {
    TComPropriedades c(nullptr);
    TComponent wLista(nullptr);
    EXPECT_TRUE(c.HasObjectProperty("inconsistencias"));
    EXPECT_FALSE(c.HasObjectProperty("CodigoEmpresa"));
    c.SetObjectProp("Inconsistencias", &wLista);
    EXPECT_EQ(c.GetObjectProp("INCONSISTENCIAS"), &wLista);
    EXPECT_THROW(c.GetPropValue("Inconsistencias"), Exception);
    EXPECT_THROW(c.SetObjectProp("CodigoEmpresa", &wLista), Exception);
    EXPECT_THROW(c.GetObjectProp("Inexistente"), Exception);
}

TEST(Componentes, OperacaoInvocadaPorNome) {
    TComPropriedades c(nullptr);
    EXPECT_TRUE(c.HasMethod("executecolcon_terc"));
    EXPECT_EQ(c.InvokeMethod("ExecuteColCon_Terc", {Variant(false)}).AsInteger(), 1);
    EXPECT_EQ(c.InvokeMethod("EXECUTECOLCON_TERC", {}).AsInteger(), 2);
    EXPECT_EQ(c.FChamadas, (std::vector<std::string>{"False", "sem argumento"}));
    // The whole name has to match; a prefix of a published operation finds nothing.
    EXPECT_FALSE(c.HasMethod("Execute"));
    EXPECT_THROW(c.InvokeMethod("Execute", {}), Exception);
}

TEST(Componentes, ClasseDerivadaRedefinePropriedade) {
    TDerivada d(nullptr);
    d.SetPropValue("CodigoEmpresa", Variant(5));
    EXPECT_EQ(d.GetPropValue("CodigoEmpresa").AsInteger(), -5);
    EXPECT_EQ(d.PublishedProperties().size(), 4u);
    EXPECT_EQ(d.PublishedProperties()[0], "codigoempresa");
}

}  // namespace
