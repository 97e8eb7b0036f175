#!/usr/bin/env python3
"""Reads the published eSocial XSDs for the generators of the bindings and their order tables.

Gives the named types an event schema sees (its own, then those of tipos.xsd), the kind of
value of a simple type, and the event schemas of a layout folder with their eSocial element.
Only the Python standard library is used.
"""

import os
import xml.etree.ElementTree as ET

XS = "{http://www.w3.org/2001/XMLSchema}"

# Kinds of simple value, as TValorEsquema spells them in C++.
TEXTO, INTEIRO, DECIMAL, DATA, PERIODO = "Texto", "Inteiro", "Decimal", "Data", "Periodo"

TIPOS_INTEIROS = {"byte", "short", "int", "integer", "long", "positiveInteger",
                  "nonNegativeInteger", "negativeInteger", "nonPositiveInteger",
                  "unsignedByte", "unsignedShort", "unsignedInt", "unsignedLong"}

# The common type of every "AAAA-MM" field; restrictions of it are reference months.
TIPO_PERIODO = "TS_periodo_mensal"


class ErroEsquema(Exception):
    pass


def local(nome):
    """A QName without its prefix ("xs:string" -> "string")."""
    return nome.split(":", 1)[1] if ":" in nome else nome


def eh_xs(nome):
    return nome.startswith("xs:")


class Escopo:
    """The named types one event schema sees: its own first, then tipos.xsd's."""

    def __init__(self, *raizes):
        self.complexos = {}
        self.simples = {}
        for raiz in reversed(raizes):
            for filho in raiz:
                nome = filho.get("name")
                if filho.tag == XS + "complexType" and nome:
                    self.complexos[nome] = filho
                elif filho.tag == XS + "simpleType" and nome:
                    self.simples[nome] = filho


def valor_simples(tipo_simples, escopo, pilha=()):
    """(kind, decimals) of an xs:simpleType element."""
    restricao = tipo_simples.find(XS + "restriction")
    if restricao is None:
        return (TEXTO, 0)  # lists and unions are not used by these schemas; plain text then
    base = restricao.get("base", "xs:string")
    fracao = restricao.find(XS + "fractionDigits")
    tipo, decimais = valor_de_nome(base, escopo, pilha)
    if fracao is not None and tipo == DECIMAL:
        decimais = int(fracao.get("value"))
    return (tipo, decimais)


def valor_de_nome(nome, escopo, pilha=()):
    """(kind, decimals) of a simple type given by name."""
    if eh_xs(nome):
        base = local(nome)
        if base in TIPOS_INTEIROS:
            return (INTEIRO, 0)
        if base == "decimal":
            return (DECIMAL, 2)
        if base == "date":
            return (DATA, 0)
        if base == "gYearMonth":
            return (PERIODO, 0)
        return (TEXTO, 0)
    if nome == TIPO_PERIODO:
        return (PERIODO, 0)
    if nome in pilha:
        raise ErroEsquema("tipo simples circular: " + nome)
    definicao = escopo.simples.get(nome)
    if definicao is None:
        raise ErroEsquema("tipo simples desconhecido: " + nome)
    return valor_simples(definicao, escopo, pilha + (nome,))


def esquemas_de_eventos(pasta):
    """[(event, scope of its schema, its eSocial element)] of one layout folder, by file name."""
    tipos = ET.parse(os.path.join(pasta, "tipos.xsd")).getroot()
    esquemas = []
    for arquivo in sorted(os.listdir(pasta)):
        if not (arquivo.startswith("evt") and arquivo.endswith(".xsd")):
            continue
        raiz = ET.parse(os.path.join(pasta, arquivo)).getroot()
        esocial = [e for e in raiz.findall(XS + "element") if e.get("name") == "eSocial"]
        if len(esocial) != 1:
            raise ErroEsquema(arquivo + ": elemento eSocial não encontrado")
        esquemas.append((arquivo[:-4], Escopo(raiz, tipos), esocial[0]))
    return esquemas
