// Repeated groups of an eSocial node: delegates to the parent, which owns the items.
#include "uXMLColecaoeSocial.h"

#include "uXMLNoeSocial.h"

TXMLColecaoeSocial::TXMLColecaoeSocial(TXMLNoeSocial& prPai, std::string prNome)
    : FPai(prPai), FNome(std::move(prNome)) {}

TXMLNoeSocial* TXMLColecaoeSocial::Add() {
    return FPai.Add(FNome);
}

int TXMLColecaoeSocial::Count() const {
    return FPai.Count(FNome);
}

TXMLNoeSocial* TXMLColecaoeSocial::Get_Item(int prIndice) const {
    return FPai.Item(FNome, prIndice);
}
