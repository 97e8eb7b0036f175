// Groups that many event documents share (the layouts' common types): the event identification
// of a table event, the employer identification and the validity of a table row. The generated
// bindings (tools/gerar_bindings_esocial.py) use these classes wherever a group has exactly this
// content, so a change here is a change of every such unit.
#pragma once

#include <string>

#include "uXMLNoeSocial.h"

// ideEvento of the table events: environment, issuing process and its version.
class IXMLIdeEventoTabela : public TXMLNoeSocial {
public:
    using TXMLNoeSocial::TXMLNoeSocial;
    void Set_TpAmb(int prValor) { SetInteiro("tpAmb", prValor); }
    std::string Get_TpAmb() const { return Get("tpAmb"); }
    void Set_ProcEmi(int prValor) { SetInteiro("procEmi", prValor); }
    std::string Get_ProcEmi() const { return Get("procEmi"); }
    void Set_VerProc(const std::string& prValor) { Set("verProc", prValor); }
    std::string Get_VerProc() const { return Get("verProc"); }
};

// ideEmpregador: inscription type and number.
class IXMLIdeEmpregadorTabela : public TXMLNoeSocial {
public:
    using TXMLNoeSocial::TXMLNoeSocial;
    void Set_TpInsc(int prValor) { SetInteiro("tpInsc", prValor); }
    std::string Get_TpInsc() const { return Get("tpInsc"); }
    void Set_NrInsc(const std::string& prValor) { Set("nrInsc", prValor); }
    std::string Get_NrInsc() const { return Get("nrInsc"); }
};

// idePeriodo and novaValidade: the months (yyyy-mm) a table row holds from and until.
class IXMLValidadeTabela : public TXMLNoeSocial {
public:
    using TXMLNoeSocial::TXMLNoeSocial;
    void Set_IniValid(const std::string& prValor) { Set("iniValid", prValor); }
    void Set_IniValid(TDateTime prValor) { SetReferencia("iniValid", prValor); }
    std::string Get_IniValid() const { return Get("iniValid"); }
    void Set_FimValid(const std::string& prValor) { Set("fimValid", prValor); }
    void Set_FimValid(TDateTime prValor) { SetReferencia("fimValid", prValor); }
    std::string Get_FimValid() const { return Get("fimValid"); }
};
