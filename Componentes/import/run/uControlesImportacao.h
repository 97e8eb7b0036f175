// Headless controls of the import form that the form model of Plataforma/VCL lacks: the
// check-list of scripts, the list of source files, a label whose caption has a colour and the
// progress bars.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "VCL/Classes.h"
#include "VCL/Controls.h"
#include "VCL/StdCtrls.h"

// A list of items, each marked or not, with one selected item (-1: none).
class TCheckListBox : public TControl {
public:
    explicit TCheckListBox(TComponent* prOwner) : TControl(prOwner) {}
    TStringList& Items() { return FItems; }
    const TStringList& Items() const { return FItems; }
    int Count() const { return FItems.Count(); }
    bool Checked(int i) const { return i >= 0 && i < static_cast<int>(FMarcas.size()) && FMarcas[i]; }
    void SetChecked(int i, bool prMarcado) {
        if (i < 0 || i >= FItems.Count()) return;
        FMarcas.resize(FItems.Count(), false);
        FMarcas[i] = prMarcado;
    }
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int i) { FItemIndex = (i >= 0 && i < FItems.Count()) ? i : -1; }
    // The selected item's text, empty when none.
    std::string Selecionado() const { return FItemIndex >= 0 ? FItems[FItemIndex] : std::string(); }
    void Add(const std::string& prTexto) {
        FItems.Add(prTexto);
        FMarcas.resize(FItems.Count(), false);
    }
    void Clear() {
        FItems.Clear();
        FMarcas.clear();
        FItemIndex = -1;
    }

private:
    TStringList FItems;
    std::vector<bool> FMarcas;
    int FItemIndex = -1;
};

class TListBox : public TControl {
public:
    explicit TListBox(TComponent* prOwner) : TControl(prOwner) {}
    TStringList& Items() { return FItems; }
    const TStringList& Items() const { return FItems; }

private:
    TStringList FItems;
};

// The host's colour values (BGR; system colours with the high byte set) the form uses.
using TColor = uint32_t;
constexpr TColor clRed = 0x000000FF;
constexpr TColor clBtnFace = 0xFF00000F;

// A label whose caption is drawn in a colour of its own.
class TLabelCor : public TLabel {
public:
    explicit TLabelCor(TComponent* prOwner) : TLabel(prOwner) {}
    TColor CorTexto = clBtnFace;
};

class TProgressBar : public TControl {
public:
    explicit TProgressBar(TComponent* prOwner) : TControl(prOwner) {}
    int Position = 0;
    int Max = 100;
    // Whole percentage of the position; 0 for a bar without maximum.
    int Percentual() const { return Max > 0 ? static_cast<int>(int64_t(Position) * 100 / Max) : 0; }
};
