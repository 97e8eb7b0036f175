#!/usr/bin/env python3
"""Generates the eSocial bindings of layouts S-1.2 and S-1.3 from the published XSDs.

One run writes, from esquemas/esocial:
  - the two element order tables (tools/gerar_ordem_esocial.py; both read the schemas through
    tools/leitor_esquemas_esocial.py);
  - one typed binding header per event kind of S-1.2, Plataforma/QDReSocial2PackagesComponents/
    Uevt<kind in lower case>_1_2.h, and one per event kind of S-1.3 whose document differs from
    S-1.2 (or that S-1.2 lacks, or that UNIDADES_1_3 names), in
    Plataforma/QDReSocialPackagesComponents/Uevt…_1_3.h; an S-1.3 kind without a unit of its
    own is built with the S-1.2 unit and the namespace renamed;
  - tests/esocial_bindings_gerados/gerados/: per kind and layout, a function that fills every
    required element through the typed accessors (in reverse schema order, the first branch of
    each choice, a schema-valid sample value) and the table of those functions.

    gerar_bindings_esocial.py [SCHEMAS_DIR] [--saida REPO_DIR]

The output is committed; tests/esocial_bindings_gerados regenerates it into a temporary folder
and fails when a file differs. Only the Python standard library is used.

Names. A unit is the namespace Uevt<kind>_<layout>, its document IXMLESocial_<Kind>_<layout>
(the root element without "evt") with NeweSocial(), every group a class IXML<Name> (the element
name with its first letter in upper case) deriving from TXMLNoeSocial, with Get_<Name> for each
child group, Set_<Name>/Get_<Name> for each value or attribute and, for a repeated group, a
TXMLListaeSocial list IXML<Name>List. Groups of the same content share one class (the later
names are aliases of it); a group whose content is one of uGruposComunseSocial.h's is that class.

Collision rule (the same element name for groups of different content inside one event): in a
depth-first walk of the event in schema order, the first group met under the name keeps
IXML<Name>; each later one is IXML<Parent><Name>, <Parent> being the class name of the group it
is in without "IXML" (itself already named by this rule), followed by 2, 3… should that be taken.
The accessor names never change: they are the element names.

Values. Elements the schema types as integers take int, or int64_t when the schema allows more
than 9 digits, written as the number is; an integer of a fixed number of digits (\d{n}: CNAE,
revenue and CAT codes) also takes its text, for the codes that need leading zeros. Every other
value takes std::string as written (amounts with "." and the schema's decimals); dates and
months also take a TDateTime that the setter formats. Get_ of a value gives its text, empty
when never set.
"""

import argparse
import decimal
import os
import re
import sys
import xml.etree.ElementTree as ET

import gerar_ordem_esocial as ordem
import leitor_esquemas_esocial as leitor

XS = leitor.XS
ESQUEMAS = "esquemas/esocial"
GERADOR = "tools/gerar_bindings_esocial.py"

# Layout folder, unit suffix, layout name, TVersaoLayout member, platform folder, the order
# table header as the units include it, table function.
LEIAUTES = [
    ("v_S_01_02_00", "1_2", "S-1.2", "tvl_eSocial_1_2", "Plataforma/QDReSocial2PackagesComponents",
     "QDReSocial2PackagesComponents", "uOrdemEsquema_1_2.h", "OrdemEsquemaeSocial_1_2"),
    ("v_S_01_03_00", "1_3", "S-1.3", "tvl_eSocial_1_3", "Plataforma/QDReSocialPackagesComponents",
     "QDReSocialPackagesComponents", "uOrdemEsquema_1_3.h", "OrdemEsquemaeSocial_1_3"),
]

# S-1.3 kinds that get a unit of their own even where their content model equals S-1.2's
# (their restrictions differ, and the builders name these units).
UNIDADES_1_3 = {"evtAdmissao", "evtContProc", "evtDeslig", "evtFechaEvPer", "evtInfoEmpregador",
                "evtPgtos", "evtProcTrab", "evtRemun", "evtTSVTermino", "evtTabRubrica"}

PASTA_TESTES = "tests/esocial_bindings_gerados/gerados"

INT, INT64, TEXTO = "int", "int64_t", "std::string"

# The groups of uGruposComunseSocial.h, by content: (name, value kind, C++ type) in order.
COMUNS = {
    (("tpAmb", leitor.INTEIRO, INT), ("procEmi", leitor.INTEIRO, INT), ("verProc", leitor.TEXTO, TEXTO)):
        "IXMLIdeEventoTabela",
    (("tpInsc", leitor.INTEIRO, INT), ("nrInsc", leitor.TEXTO, TEXTO)): "IXMLIdeEmpregadorTabela",
    (("iniValid", leitor.PERIODO, TEXTO), ("fimValid", leitor.PERIODO, TEXTO)): "IXMLValidadeTabela",
}

LIMITE_INT = 9  # digits an int always holds

DIGITOS_XS = {"byte": 3, "short": 5, "int": 9, "unsignedByte": 3, "unsignedShort": 5}


class ErroGerador(Exception):
    pass


def maiuscula(nome):
    return nome[0].upper() + nome[1:]


# ---------------------------------------------------------------- XSD regular expressions
# The subset the eSocial schemas use: alternatives, groups, classes, \d \w \s \S, quantifiers.

class Regex:
    def __init__(self, texto):
        self.texto = texto
        self.pos = 0
        self.arvore = self.alternativas()
        if self.pos != len(texto):
            raise ErroGerador("expressão não tratada: " + texto)

    def ver(self):
        return self.texto[self.pos] if self.pos < len(self.texto) else None

    def alternativas(self):
        ramos = [self.sequencia()]
        while self.ver() == "|":
            self.pos += 1
            ramos.append(self.sequencia())
        return ("alt", ramos)

    def sequencia(self):
        itens = []
        while self.ver() not in (None, "|", ")"):
            atomo = self.atomo()
            minimo, maximo = self.quantificador()
            itens.append((atomo, minimo, maximo))
        return ("seq", itens)

    def quantificador(self):
        c = self.ver()
        if c == "?":
            self.pos += 1
            return 0, 1
        if c == "*":
            self.pos += 1
            return 0, None
        if c == "+":
            self.pos += 1
            return 1, None
        if c == "{":
            fim = self.texto.index("}", self.pos)
            partes = self.texto[self.pos + 1:fim].split(",")
            self.pos = fim + 1
            minimo = int(partes[0])
            if len(partes) == 1:
                return minimo, minimo
            return minimo, (int(partes[1]) if partes[1] else None)
        return 1, 1

    def escape(self):
        c = self.texto[self.pos + 1]
        self.pos += 2
        if c in "dDwWsS":
            return ("esc", c)
        return ("lit", c)

    def atomo(self):
        c = self.ver()
        if c == "(":
            self.pos += 1
            dentro = self.alternativas()
            if self.ver() != ")":
                raise ErroGerador("expressão não tratada: " + self.texto)
            self.pos += 1
            return dentro
        if c == "[":
            return self.classe()
        if c == "\\":
            return self.escape()
        self.pos += 1
        if c == ".":
            return ("qualquer",)
        return ("lit", c)

    def classe(self):
        self.pos += 1
        negada = self.ver() == "^"
        if negada:
            self.pos += 1
        partes = []
        primeiro = True
        while self.ver() != "]" or primeiro:
            primeiro = False
            if self.ver() == "\\":
                partes.append(self.escape())
                continue
            c = self.texto[self.pos]
            if self.pos + 2 < len(self.texto) and self.texto[self.pos + 1] == "-" and self.texto[self.pos + 2] != "]":
                partes.append(("faixa", c, self.texto[self.pos + 2]))
                self.pos += 3
            else:
                partes.append(("lit", c))
                self.pos += 1
        self.pos += 1
        return ("classe", negada, partes)


def casa_escape(letra, c):
    if letra == "d":
        return c.isdigit()
    if letra == "D":
        return not c.isdigit()
    if letra == "w":
        return c.isalnum() or c == "_"
    if letra == "W":
        return not (c.isalnum() or c == "_")
    if letra == "s":
        return c in " \t\r\n"
    return c not in " \t\r\n"


def casa_atomo(atomo, c):
    tipo = atomo[0]
    if tipo == "lit":
        return atomo[1] == c
    if tipo == "esc":
        return casa_escape(atomo[1], c)
    if tipo == "qualquer":
        return c not in "\r\n"
    if tipo == "classe":
        dentro = False
        for parte in atomo[2]:
            if parte[0] == "lit" and parte[1] == c:
                dentro = True
            elif parte[0] == "esc" and casa_escape(parte[1], c):
                dentro = True
            elif parte[0] == "faixa" and parte[1] <= c <= parte[2]:
                dentro = True
        return dentro != atomo[1]
    raise ErroGerador("átomo de um só caractere esperado")


CANDIDATOS = "1A2a0B3"


def um_caractere(atomo):
    if atomo[0] == "lit":
        return atomo[1]
    for c in CANDIDATOS:
        if casa_atomo(atomo, c):
            return c
    raise ErroGerador("classe sem caractere de amostra")


def tamanhos(no):
    """(minimum, maximum or None) length of a regex node."""
    if no[0] == "alt":
        faixas = [tamanhos(r) for r in no[1]]
        maximos = [f[1] for f in faixas]
        return min(f[0] for f in faixas), (None if None in maximos else max(maximos))
    if no[0] == "seq":
        minimo, maximo = 0, 0
        for atomo, qmin, qmax in no[1]:
            amin, amax = tamanhos(atomo) if atomo[0] in ("alt", "seq") else (1, 1)
            minimo += amin * qmin
            if maximo is not None:
                maximo = None if (qmax is None or amax is None) else maximo + amax * qmax
        return minimo, maximo
    return 1, 1


def amostra_regex(no, extra):
    """(text, extra left): the first alternative, each quantifier at its minimum, then
    stretched by up to `extra` characters where a quantifier allows."""
    if no[0] == "alt":
        return amostra_regex(no[1][0], extra)
    texto = ""
    for atomo, qmin, qmax in no[1]:
        vezes = qmin
        if extra > 0 and atomo[0] not in ("alt", "seq"):
            mais = extra if qmax is None else min(extra, qmax - qmin)
            vezes += mais
            extra -= mais
        for _ in range(vezes):
            if atomo[0] in ("alt", "seq"):
                parte, extra = amostra_regex(atomo, extra)
                texto += parte
            else:
                texto += um_caractere(atomo)
    return texto, extra


# ---------------------------------------------------------------- simple types

class Facetas:
    """The restrictions of a simple type, accumulated along its derivation."""

    def __init__(self):
        self.base = "string"      # the XML Schema built-in type at the root
        self.padroes = []         # one list per derivation step: a value matches one of each
        self.enumeracao = []
        self.limites = {}         # length, minLength, maxLength, min/maxInclusive/Exclusive, digits

    def copia(self):
        f = Facetas()
        f.base = self.base
        f.padroes = list(self.padroes)
        f.enumeracao = list(self.enumeracao)
        f.limites = dict(self.limites)
        return f


FACETAS_LIMITE = ("length", "minLength", "maxLength", "minInclusive", "maxInclusive", "minExclusive",
                  "maxExclusive", "totalDigits", "fractionDigits")


def facetas_de_nome(nome, escopo, pilha=()):
    if leitor.eh_xs(nome):
        f = Facetas()
        f.base = leitor.local(nome)
        return f
    if nome in pilha:
        raise ErroGerador("tipo simples circular: " + nome)
    definicao = escopo.simples.get(nome)
    if definicao is None:
        raise ErroGerador("tipo simples desconhecido: " + nome)
    return facetas_simples(definicao, escopo, pilha + (nome,))


def facetas_simples(tipo, escopo, pilha=()):
    restricao = tipo.find(XS + "restriction")
    if restricao is None:
        return Facetas()
    f = facetas_de_nome(restricao.get("base", "xs:string"), escopo, pilha).copia()
    padroes, enumeracao = [], []
    for faceta in restricao:
        nome = faceta.tag[len(XS):]
        valor = faceta.get("value")
        if nome == "pattern":
            padroes.append(valor)
        elif nome == "enumeration":
            enumeracao.append(valor)
        elif nome in FACETAS_LIMITE:
            f.limites[nome] = valor
    if padroes:
        f.padroes.append(padroes)
    if enumeracao:
        f.enumeracao = enumeracao
    return f


def max_digitos(f):
    """Most decimal digits an integer of these restrictions can have, or None (unbounded)."""
    limites = []
    if f.base in DIGITOS_XS:
        limites.append(DIGITOS_XS[f.base])
    for chave in ("totalDigits", "length", "maxLength"):
        if chave in f.limites:
            limites.append(int(f.limites[chave]))
    for chave in ("maxInclusive", "maxExclusive"):
        if chave in f.limites:
            limites.append(len(str(abs(int(decimal.Decimal(f.limites[chave]))))))
    for passo in f.padroes:
        maximos = [tamanhos(Regex(p).arvore)[1] for p in passo]
        if None not in maximos:
            limites.append(max(maximos))
    if f.enumeracao:
        limites.append(max(len(v.lstrip("-")) for v in f.enumeracao))
    return min(limites) if limites else None


def tipo_cpp(tipo_valor, f):
    if tipo_valor != leitor.INTEIRO:
        return TEXTO
    digitos = max_digitos(f)
    return INT if digitos is not None and digitos <= LIMITE_INT else INT64


def largura_fixa(tipo_valor, f):
    """The number of digits an integer is always written with (its pattern is \\d{n}, n > 1), so
    that a code may need leading zeros; 0 when the schema lets it have any width."""
    if tipo_valor != leitor.INTEIRO:
        return 0
    for passo in f.padroes:
        fixo = re.fullmatch(r"\\d\{(\d+)\}", passo[0]) if len(passo) == 1 else None
        if fixo and int(fixo.group(1)) > 1:
            return int(fixo.group(1))
    return 0


def casa_facetas(texto, f):
    for passo in f.padroes:
        if not any(re.fullmatch(p, texto) for p in passo):
            return False
    if f.enumeracao and texto not in f.enumeracao:
        return False
    n = len(texto)
    lim = f.limites
    if "length" in lim and n != int(lim["length"]):
        return False
    if "minLength" in lim and n < int(lim["minLength"]):
        return False
    if "maxLength" in lim and n > int(lim["maxLength"]):
        return False
    return True


def dentro_dos_limites(valor, f, conv):
    lim = f.limites
    if "minInclusive" in lim and valor < conv(lim["minInclusive"]):
        return False
    if "maxInclusive" in lim and valor > conv(lim["maxInclusive"]):
        return False
    if "minExclusive" in lim and valor <= conv(lim["minExclusive"]):
        return False
    if "maxExclusive" in lim and valor >= conv(lim["maxExclusive"]):
        return False
    return True


def amostra_numero(f, tipo_valor, decimais):
    """A number within the restrictions, as its text (integers without leading zeros)."""
    D = decimal.Decimal
    lim = f.limites
    candidatos = []
    if f.enumeracao:
        candidatos += [D(v) for v in f.enumeracao]
    for chave in ("minInclusive", "maxInclusive"):
        if chave in lim:
            candidatos.append(D(lim[chave]))
    if "minExclusive" in lim:
        candidatos.append(D(lim["minExclusive"]) + 1)
    if "maxExclusive" in lim:
        candidatos.append(D(lim["maxExclusive"]) - 1)
    candidatos += [D(1), D(11), D(111), D(1111), D(11111), D(1111111)]
    for passo in f.padroes:
        for p in passo:
            texto, _ = amostra_regex(Regex(p).arvore, 0)
            if texto.isdigit():
                candidatos.append(D(texto))
    for valor in candidatos:
        if tipo_valor == leitor.INTEIRO:
            if valor != valor.to_integral_value():
                continue
            texto = str(int(valor))
        else:
            texto = str(valor.quantize(D(1).scaleb(-decimais))) if decimais else str(int(valor))
        if "totalDigits" in lim and len(texto.replace("-", "").replace(".", "").lstrip("0")) > int(lim["totalDigits"]):
            continue
        if dentro_dos_limites(valor, f, D) and casa_facetas(texto, f):
            return texto
    raise ErroGerador("sem valor de amostra para " + repr(f.limites))


def amostra_texto(f, tipo_valor):
    if f.enumeracao:
        for v in f.enumeracao:
            if casa_facetas(v, f):
                return v
    if tipo_valor == leitor.DATA:
        for v in ([f.limites["minInclusive"]] if "minInclusive" in f.limites else []) + ["2024-01-15"]:
            if dentro_dos_limites(v, f, str):
                return v
    alvo = int(f.limites.get("length", f.limites.get("minLength", "1")))
    if f.padroes:
        arvore = Regex(f.padroes[-1][0]).arvore
        minimo = tamanhos(arvore)[0]
        texto, _ = amostra_regex(arvore, max(0, alvo - minimo))
    elif tipo_valor == leitor.PERIODO:
        texto = "2024-01"
    elif f.base == "dateTime":
        texto = "2024-01-15T10:00:00"
    elif f.base == "time":
        texto = "10:00:00"
    else:
        texto = "A" * max(alvo, 1)
    if not casa_facetas(texto, f):
        raise ErroGerador("sem texto de amostra para %r %r" % (f.padroes, f.limites))
    return texto


def amostra(f, tipo_valor, decimais):
    if tipo_valor in (leitor.INTEIRO, leitor.DECIMAL):
        return amostra_numero(f, tipo_valor, decimais)
    return amostra_texto(f, tipo_valor)


# ---------------------------------------------------------------- content models

class Valor:
    def __init__(self, nome, tipo_valor, decimais, facetas, atributo):
        self.nome = nome
        self.tipo_valor = tipo_valor
        self.decimais = decimais
        self.facetas = facetas
        self.atributo = atributo
        self.cpp = tipo_cpp(tipo_valor, facetas)
        self.largura = largura_fixa(tipo_valor, facetas)

    def chave(self):
        return (self.nome, self.tipo_valor, self.cpp, self.largura)


class Grupo:
    """A complex element's content: its particle tree and its children in schema order."""

    def __init__(self, particula):
        # ("seq"|"choice", minOccurs, [particles]) or ("elem", minOccurs, repeats, name, Grupo|Valor, repeats)
        self.particula = particula
        self.filhos = []            # (name, Grupo|Valor, repeats), deduplicated by name
        vistos = {}
        for nome, alvo, repete in folhas(particula):
            chave = (nome, alvo.chave(), repete)
            if nome in vistos:
                if vistos[nome] != chave:
                    raise ErroGerador("elemento %s repetido com conteúdos diferentes" % nome)
                continue
            vistos[nome] = chave
            self.filhos.append((nome, alvo, repete))
        self._chave = tuple((nome, alvo.chave(), repete) for nome, alvo, repete in self.filhos)

    def chave(self):
        return self._chave

    def assinatura(self):
        """The content as COMUNS spells it, or None when a child is a group or repeats."""
        if any(isinstance(a, Grupo) or r or a.largura for _, a, r in self.filhos):
            return None
        return tuple((n, a.tipo_valor, a.cpp) for n, a, _ in self.filhos)


def folhas(particula):
    if particula[0] == "elem":
        yield particula[3], particula[4], particula[5]
        return
    for filho in particula[2]:
        yield from folhas(filho)


def ocorrencias(no):
    minimo = int(no.get("minOccurs", "1"))
    maximo = no.get("maxOccurs", "1")
    return minimo, (maximo == "unbounded" or int(maximo) > 1)


class Leitor:
    """The content models of one event schema (as gerar_ordem_esocial.Resolvedor walks them)."""

    def __init__(self, escopo, evento):
        self.escopo = escopo
        self.evento = evento
        self.nomeados = {}

    def grupo(self, definicao):
        itens = []
        self.conteudo(definicao, itens)
        return Grupo(("seq", 1, itens))

    def grupo_nomeado(self, nome):
        if nome not in self.nomeados:
            self.nomeados[nome] = self.grupo(self.escopo.complexos[nome])
        return self.nomeados[nome]

    def conteudo(self, no, itens):
        for filho in no:
            tag = filho.tag
            if tag == XS + "element":
                item = self.elemento(filho)
                if item is not None:
                    itens.append(item)
            elif tag in (XS + "sequence", XS + "choice", XS + "all"):
                dentro = []
                self.conteudo(filho, dentro)
                tipo = "choice" if tag == XS + "choice" else "seq"
                itens.append((tipo, int(filho.get("minOccurs", "1")), dentro))
            elif tag == XS + "complexContent":
                self.conteudo(filho, itens)
            elif tag == XS + "extension":
                self.conteudo(self.escopo.complexos[filho.get("base")], itens)
                self.conteudo(filho, itens)
            elif tag == XS + "attribute":
                itens.append(self.atributo(filho))
            elif tag != XS + "annotation":
                raise ErroGerador("%s: construção não tratada %s" % (self.evento, tag))

    def simples(self, no):
        tipo = no.get("type")
        if tipo:
            return leitor.valor_de_nome(tipo, self.escopo), facetas_de_nome(tipo, self.escopo)
        simples = no.find(XS + "simpleType")
        if simples is not None:
            return leitor.valor_simples(simples, self.escopo), facetas_simples(simples, self.escopo)
        return (leitor.TEXTO, 0), Facetas()

    def atributo(self, no):
        (tipo_valor, decimais), f = self.simples(no)
        minimo = 1 if no.get("use") == "required" else 0
        nome = no.get("name")
        return ("elem", minimo, False, nome, Valor(nome, tipo_valor, decimais, f, True), False)

    def elemento(self, no):
        if no.get("ref"):
            if leitor.local(no.get("ref")) == "Signature":
                return None
            raise ErroGerador("%s: referência não tratada %s" % (self.evento, no.get("ref")))
        nome = no.get("name")
        minimo, repete = ocorrencias(no)
        tipo = no.get("type")
        if tipo and not leitor.eh_xs(tipo) and tipo in self.escopo.complexos:
            return ("elem", minimo, repete, nome, self.grupo_nomeado(tipo), repete)
        complexo = no.find(XS + "complexType")
        if complexo is not None and not tipo:
            return ("elem", minimo, repete, nome, self.grupo(complexo), repete)
        (tipo_valor, decimais), f = self.simples(no)
        if repete:
            raise ErroGerador("%s: valor %s repetido" % (self.evento, nome))
        return ("elem", minimo, repete, nome, Valor(nome, tipo_valor, decimais, f, False), repete)


class Evento:
    def __init__(self, nome, grupo, codigo):
        self.nome = nome          # evtAdmissao
        self.grupo = grupo        # content of the event element
        self.codigo = codigo      # "S-2200"
        self.sufixo = nome[3:]    # Admissao

    def unidade(self, sufixo_leiaute):
        return "Uevt%s_%s" % (self.sufixo.lower(), sufixo_leiaute)


def ler_eventos(pasta):
    eventos = {}
    for nome, escopo, esocial in leitor.esquemas_de_eventos(pasta):
        documentacao = " ".join(d.text or "" for d in esocial.iter(XS + "documentation"))
        codigo = re.search(r"S-\d{4}", documentacao)
        raiz_evento = [e for e in esocial.iter(XS + "element") if e.get("name") == nome][0]
        eventos[nome] = Evento(nome, Leitor(escopo, nome).grupo(raiz_evento.find(XS + "complexType")),
                               codigo.group(0) if codigo else nome)
    return eventos


# ---------------------------------------------------------------- class names

class Nomes:
    """The classes of one event unit and the type name of each (element name, content) pair."""

    def __init__(self, evento):
        self.por_par = {}     # (element name, content key) -> type name
        self.classe_da_chave = {}
        self.primeiro = {}    # element name -> content key that kept IXML<Name>
        self.tomados = set()
        self.listas = set()
        self.ordem_emissao = []  # ("classe", name) | ("alias", alias, target) | ("lista", list, type)
        self.visitar(evento.nome, evento.grupo, "")

    def livre(self, nome):
        base, n = nome, 2
        while nome in self.tomados:
            nome = "%s%d" % (base, n)
            n += 1
        self.tomados.add(nome)
        return nome

    def visitar(self, elemento, grupo, pai):
        par = (elemento, grupo.chave())
        if par in self.por_par:
            return self.por_par[par]
        if elemento not in self.primeiro:
            self.primeiro[elemento] = grupo.chave()
            nome = self.livre("IXML" + maiuscula(elemento))
        else:
            nome = self.livre("IXML" + pai + maiuscula(elemento))
        self.por_par[par] = nome
        comum = COMUNS.get(grupo.assinatura())
        if comum is not None:
            self.ordem_emissao.append(("alias", nome, comum))
        elif grupo.chave() in self.classe_da_chave:
            self.ordem_emissao.append(("alias", nome, self.classe_da_chave[grupo.chave()]))
        else:
            self.classe_da_chave[grupo.chave()] = nome
            for filho, alvo, repete in grupo.filhos:
                if isinstance(alvo, Grupo):
                    tipo = self.visitar(filho, alvo, nome[4:])
                    if repete and (tipo + "List") not in self.listas:
                        if tipo + "List" in self.tomados:
                            raise ErroGerador("%s: o nome %sList já é de uma classe" % (nome, tipo))
                        self.tomados.add(tipo + "List")
                        self.listas.add(tipo + "List")
                        self.ordem_emissao.append(("lista", tipo + "List", tipo))
            self.ordem_emissao.append(("classe", nome, grupo))
        return nome

    def tipo(self, elemento, grupo):
        return self.por_par[(elemento, grupo.chave())]


# ---------------------------------------------------------------- binding headers

def texto_cpp(texto):
    return '"' + texto.replace("\\", "\\\\").replace('"', '\\"') + '"'


def linha_metodo(assinatura, corpo):
    """One inline member, as clang-format lays it out within 120 columns."""
    linha = "    %s { %s }" % (assinatura, corpo)
    if len(linha) <= 120:
        return [linha]
    return ["    %s {" % assinatura, "        %s" % corpo, "    }"]


def metodos_valor(nome, valor):
    n = maiuscula(nome)
    linhas = []
    if valor.cpp == TEXTO:
        linhas += linha_metodo("void Set_%s(const std::string& prValor)" % n, "Set(%s, prValor);" % texto_cpp(nome))
        if valor.tipo_valor == leitor.DATA:
            linhas += linha_metodo("void Set_%s(TDateTime prValor)" % n, "SetData(%s, prValor);" % texto_cpp(nome))
        elif valor.tipo_valor == leitor.PERIODO:
            linhas += linha_metodo("void Set_%s(TDateTime prValor)" % n,
                                   "SetReferencia(%s, prValor);" % texto_cpp(nome))
    elif valor.largura:
        # The number as it is (a short one is refused by the schema check, not hidden by zeros in
        # front), or the code's text with its leading zeros ("0111301").
        linhas += linha_metodo("void Set_%s(%s prValor)" % (n, valor.cpp), "SetInteiro(%s, prValor);" % texto_cpp(nome))
        linhas += linha_metodo("void Set_%s(const std::string& prValor)" % n, "Set(%s, prValor);" % texto_cpp(nome))
    else:
        linhas += linha_metodo("void Set_%s(%s prValor)" % (n, valor.cpp), "SetInteiro(%s, prValor);" % texto_cpp(nome))
    linhas += linha_metodo("std::string Get_%s() const" % n, "return Get(%s);" % texto_cpp(nome))
    return linhas


def metodo_grupo(nomes, nome, grupo, repete):
    tipo = nomes.tipo(nome, grupo)
    if repete:
        return linha_metodo("%sList* Get_%s()" % (tipo, maiuscula(nome)),
                            "return Colecao<%sList>(%s);" % (tipo, texto_cpp(nome)))
    return linha_metodo("%s* Get_%s()" % (tipo, maiuscula(nome)), "return Grupo<%s>(%s);" % (tipo, texto_cpp(nome)))


def cabecalho_unidade(evento, leiaute, pasta_esquemas):
    pasta, sufixo, nome_leiaute, _membro, _plataforma, incluir, cabecalho_ordem, funcao = leiaute
    unidade = evento.unidade(sufixo)
    documento = "IXMLESocial_%s_%s" % (evento.sufixo, sufixo)
    nomes = Nomes(evento)
    usa = {"int64": False, "lista": any(e[0] == "lista" for e in nomes.ordem_emissao),
           "comum": any(e[0] == "alias" and e[2] in COMUNS.values() for e in nomes.ordem_emissao)}
    for entrada in nomes.ordem_emissao:
        if entrada[0] == "classe":
            usa["int64"] |= any(isinstance(a, Valor) and a.cpp == INT64 for _, a, _ in entrada[2].filhos)
    prefixo = "" if sufixo == "1_2" else "QDReSocial2PackagesComponents/"
    L = []
    L.append("// Generated by %s from %s/%s; do not edit." % (GERADOR, ESQUEMAS, pasta))
    L.append("// Typed binding of the %s document (%s) of layout %s: one Get_ per group and one Set_/Get_" %
             (evento.codigo, evento.nome, nome_leiaute))
    L.append("// per value of the published schema, named after its elements; the order table of the layout")
    L.append("// writes them in schema order.")
    L.append("#pragma once")
    L.append("")
    if usa["int64"]:
        L.append("#include <cstdint>")
    L.append("#include <memory>")
    L.append("#include <string>")
    L.append("")
    incluidos = []
    if usa["comum"]:
        incluidos.append(prefixo + "uGruposComunseSocial.h")
    incluidos.append(prefixo + "uXMLDocumentoeSocial.h")
    if usa["lista"]:
        incluidos.append(prefixo + "uXMLListaeSocial.h")
    incluidos.append(cabecalho_ordem)
    for arquivo in sorted(incluidos):
        L.append("#include \"%s\"" % arquivo)
    L.append("")
    L.append("namespace %s {" % unidade)
    L.append("")
    L.append("// Codes and indicators the schema types as numbers take integers; texts, amounts (\".\" and the")
    L.append("// schema's decimals), dates (yyyy-mm-dd) and months (yyyy-mm) take text in the schema's form,")
    L.append("// dates and months also a TDateTime that the setter formats so. Get_ gives the text set, or ''.")
    L.append("")
    raiz = nomes.tipo(evento.nome, evento.grupo)
    for entrada in nomes.ordem_emissao:
        if entrada[0] == "alias":
            L.append("using %s = %s;" % (entrada[1], entrada[2]))
            L.append("")
            continue
        if entrada[0] == "lista":
            L.append("// Add appends an item after those already added.")
            L.append("using %s = TXMLListaeSocial<%s>;" % (entrada[1], entrada[2]))
            L.append("")
            continue
        _, classe, grupo = entrada
        L.append("class %s : public TXMLNoeSocial {" % classe)
        L.append("public:")
        L.append("    using TXMLNoeSocial::TXMLNoeSocial;")
        for nome, alvo, repete in grupo.filhos:
            if isinstance(alvo, Grupo):
                L += metodo_grupo(nomes, nome, alvo, repete)
            else:
                L += metodos_valor(nome, alvo)
        L.append("};")
        L.append("")
    L.append("class %s : public TXMLDocumentoeSocial {" % documento)
    L.append("public:")
    L.append("    %s() : TXMLDocumentoeSocial(%s(), %s) {}" % (documento, funcao, texto_cpp(evento.nome)))
    L += linha_metodo("%s* Get_%s()" % (raiz, maiuscula(evento.nome)),
                      "return Grupo<%s>(%s);" % (raiz, texto_cpp(evento.nome)))
    L.append("};")
    L.append("")
    L.append("// A new empty %s document of layout %s; the caller owns it." % (evento.codigo, nome_leiaute))
    L.append("inline std::unique_ptr<%s> NeweSocial() {" % documento)
    L.append("    return std::make_unique<%s>();" % documento)
    L.append("}")
    L.append("")
    L.append("}  // namespace %s" % unidade)
    return "\n".join(L) + "\n"


# ---------------------------------------------------------------- required-element fillers

def obrigatorias(particula):
    """The particles a minimal document has: required elements, the first branch of a choice."""
    tipo = particula[0]
    if tipo == "elem":
        return [particula] if particula[1] >= 1 else []
    if particula[1] < 1 or not particula[2]:
        return []
    if tipo == "choice":
        return obrigatorias(particula[2][0])
    resultado = []
    for filho in particula[2]:
        resultado += obrigatorias(filho)
    return resultado


class Preenchedor:
    def __init__(self):
        self.linhas = []
        self.contador = 0

    def grupo(self, variavel, grupo, nivel):
        recuo = "    " * nivel
        itens = obrigatorias(grupo.particula)
        for _, minimo, repete, nome, alvo, _r in reversed(itens):
            n = maiuscula(nome)
            if isinstance(alvo, Grupo):
                acesso = "Get_%s()->Add()" % n if repete else "Get_%s()" % n
                for _ in range(minimo if repete else 1):
                    if not obrigatorias(alvo.particula):  # written empty
                        self.linhas.append("%s%s->%s;" % (recuo, variavel, acesso))
                        continue
                    self.contador += 1
                    filho = "w%d" % self.contador
                    self.linhas.append("%sauto* %s = %s->%s;" % (recuo, filho, variavel, acesso))
                    self.grupo(filho, alvo, nivel)
            else:
                texto = amostra(alvo.facetas, alvo.tipo_valor, alvo.decimais)
                valor = texto if alvo.cpp != TEXTO else texto_cpp(texto)
                if alvo.cpp == INT64:
                    valor = "INT64_C(%s)" % texto
                self.linhas.append("%s%s->Set_%s(%s);" % (recuo, variavel, n, valor))


def funcao_preenchimento(evento, leiaute, unidade_leiaute):
    """(function name, source text) of the filler of one kind and layout."""
    pasta, sufixo = leiaute[0], leiaute[1]
    funcao = "Obrigatorios_%s_%s" % (evento.nome, sufixo)
    prefixo = LEIAUTES[0][5] if unidade_leiaute == "1_2" else LEIAUTES[1][5]
    unidade = evento.unidade(unidade_leiaute)
    p = Preenchedor()
    p.grupo("wEvt", evento.grupo, 1)
    L = []
    L.append("// Generated by %s from %s/%s; do not edit." % (GERADOR, ESQUEMAS, pasta))
    L.append("// The required elements of %s (%s, layout %s) set through %s," %
             (evento.nome, evento.codigo, leiaute[2], unidade))
    L.append("// in reverse schema order.")
    L.append("#include <cstdint>")
    L.append("")
    L.append("#include \"ObrigatorioseSocial.h\"")
    L.append("#include \"%s/%s.h\"" % (prefixo, unidade))
    L.append("")
    L.append("std::string %s() {" % funcao)
    L.append("    auto wDoc = %s::NeweSocial();" % unidade)
    L.append("    auto* wEvt = wDoc->Get_%s();" % maiuscula(evento.nome))
    L += p.linhas
    if unidade_leiaute == sufixo:
        L.append("    return wDoc->GetXML();")
    else:
        L.append("    return TrocarLeiauteeSocial(wDoc->GetXML(), \"%s\", \"%s\");" % (LEIAUTES[0][0], pasta))
    L.append("}")
    return funcao, "\n".join(L) + "\n"


def tabela_preenchimento(casos):
    L = []
    L.append("// Generated by %s from %s; do not edit." % (GERADOR, ESQUEMAS))
    L.append("// Every event kind of both layouts and the filler of its required elements.")
    L.append("#include \"ObrigatorioseSocial.h\"")
    L.append("")
    for funcao, _evento, _membro, _unidade in casos:
        L.append("std::string %s();" % funcao)
    L.append("")
    L.append("namespace {")
    L.append("")
    L.append("const TCasoObrigatorioseSocial cCasos[] = {")
    for funcao, evento, membro, unidade in casos:
        linha = "    {\"%s\", TVersaoLayout::%s, \"%s\", &%s}," % (evento, membro, unidade, funcao)
        if len(linha) > 120:
            linha = linha.replace(" &", "\n     &", 1)
        L.append(linha)
    L.append("};")
    L.append("")
    L.append("}  // namespace")
    L.append("")
    L.append("std::span<const TCasoObrigatorioseSocial> CasosObrigatorioseSocial() {")
    L.append("    return cCasos;")
    L.append("}")
    return "\n".join(L) + "\n"


# ---------------------------------------------------------------- run

def gerar(pasta_esquemas):
    """{path relative to the repository: text} of every generated file."""
    saida = {}
    por_leiaute = {}
    for leiaute in LEIAUTES:
        pasta, _sufixo, nome, membro, plataforma, _inc, cabecalho, funcao = leiaute
        caminho = os.path.join(pasta_esquemas, pasta)
        tabela, eventos = ordem.ler_leiaute(caminho)
        destino = "%s/%s.cpp" % (plataforma, cabecalho[:-2])
        saida[destino] = ordem.texto_cpp(tabela, eventos, nome, membro, cabecalho, funcao, ESQUEMAS + "/" + pasta)
        por_leiaute[pasta] = ler_eventos(caminho)
    eventos_12 = por_leiaute[LEIAUTES[0][0]]
    casos = []
    for leiaute in LEIAUTES:
        pasta, sufixo, _nome, membro, plataforma = leiaute[:5]
        for nome_evento, evento in sorted(por_leiaute[pasta].items()):
            proprio = (sufixo == "1_2" or nome_evento in UNIDADES_1_3 or nome_evento not in eventos_12 or
                       eventos_12[nome_evento].grupo.chave() != evento.grupo.chave())
            if proprio:
                saida["%s/%s.h" % (plataforma, evento.unidade(sufixo))] = cabecalho_unidade(evento, leiaute, pasta)
            unidade_leiaute = sufixo if proprio else LEIAUTES[0][1]
            funcao, texto = funcao_preenchimento(evento, leiaute, unidade_leiaute)
            saida["%s/%s.cpp" % (PASTA_TESTES, funcao)] = texto
            casos.append((funcao, nome_evento, membro, evento.unidade(unidade_leiaute)))
    saida["%s/CasosObrigatorioseSocial.cpp" % PASTA_TESTES] = tabela_preenchimento(casos)
    return saida


def main():
    repositorio = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    argumentos = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    argumentos.add_argument("esquemas", nargs="?", default=os.path.join(repositorio, "esquemas", "esocial"),
                            help="pasta com v_S_01_02_00/ e v_S_01_03_00/")
    argumentos.add_argument("--saida", default=repositorio, help="raiz do repositório (ou pasta vazia)")
    opcoes = argumentos.parse_args()
    try:
        arquivos = gerar(opcoes.esquemas)
    except (ErroGerador, leitor.ErroEsquema, OSError, ET.ParseError) as erro:
        print("gerar_bindings_esocial: %s" % erro, file=sys.stderr)
        return 1
    # A file whose text is already the generated one is left alone: its date stays, and the
    # next build recompiles only what changed.
    gravados = 0
    for relativo, texto in sorted(arquivos.items()):
        caminho = os.path.join(opcoes.saida, relativo)
        try:
            with open(caminho, encoding="utf-8", newline="") as atual:
                if atual.read() == texto:
                    continue
        except (OSError, UnicodeDecodeError):
            pass
        os.makedirs(os.path.dirname(caminho), exist_ok=True)
        with open(caminho, "w", encoding="utf-8", newline="\n") as destino:
            destino.write(texto)
        gravados += 1
    print("%d arquivos gerados em %s, %d alterados" % (len(arquivos), opcoes.saida, gravados))
    return 0


if __name__ == "__main__":
    sys.exit(main())
