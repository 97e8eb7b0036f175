#!/usr/bin/env python3
"""Derives the element order tables of the eSocial bindings from the published XSDs.

For each layout (S-1.2, S-1.3) and each event kind it resolves the content models of
the event's schema (its own types and the common ones of tipos.xsd, sequences, choices,
extensions and attributes) into a table of "schema types": for every complex element, the
ordered list of its children with their kind of value and whether they repeat.
Identical lists are written once, so the generated sources stay small.

The tables are written by tools/gerar_bindings_esocial.py together with the typed bindings
(into Plataforma/QDReSocial2PackagesComponents/uOrdemEsquema_1_2.cpp and
Plataforma/QDReSocialPackagesComponents/uOrdemEsquema_1_3.cpp); running this script runs that
one, with the same arguments. Only the Python standard library is used.
"""

import os
import sys

from leitor_esquemas_esocial import TEXTO, XS, ErroEsquema, eh_xs, local, valor_de_nome, valor_simples, \
    esquemas_de_eventos

# The table's indices are int16_t in C++.
LIMITE_INDICE = 32767


class Tabela:
    """The deduplicated schema types of one layout."""

    def __init__(self):
        self.tipos = []   # each: tuple of entries
        self.indice = {}  # entries -> type id

    def registrar(self, entradas):
        chave = tuple(entradas)
        if chave not in self.indice:
            self.indice[chave] = len(self.tipos)
            self.tipos.append(chave)
        return self.indice[chave]


class Resolvedor:
    def __init__(self, tabela, escopo, evento):
        self.tabela = tabela
        self.escopo = escopo
        self.evento = evento
        self.nomeados = {}  # named complex type -> type id, within this event

    def tipo_complexo(self, definicao, caminho):
        """Type id of an xs:complexType element (named or anonymous)."""
        entradas = []
        self.conteudo(definicao, entradas, caminho)
        vistos = {}
        for entrada in entradas:
            anterior = vistos.get(entrada[0])
            if anterior is not None and anterior != entrada:
                raise ErroEsquema("%s: elemento %s repetido com tipos diferentes em %s"
                                  % (self.evento, entrada[0], "/".join(caminho)))
            vistos[entrada[0]] = entrada
        unicas = []
        for entrada in entradas:
            if entrada not in unicas:
                unicas.append(entrada)
        return self.tabela.registrar(unicas)

    def tipo_nomeado(self, nome, caminho):
        if nome not in self.nomeados:
            if nome in caminho:
                raise ErroEsquema("tipo complexo circular: " + nome)
            self.nomeados[nome] = self.tipo_complexo(self.escopo.complexos[nome], caminho + (nome,))
        return self.nomeados[nome]

    def conteudo(self, no, entradas, caminho):
        """Appends the entries of a content model, in document order."""
        for filho in no:
            tag = filho.tag
            if tag == XS + "element":
                entrada = self.elemento(filho, caminho)
                if entrada is not None:
                    entradas.append(entrada)
            elif tag in (XS + "sequence", XS + "choice", XS + "all"):
                self.conteudo(filho, entradas, caminho)
            elif tag in (XS + "complexContent",):
                self.conteudo(filho, entradas, caminho)
            elif tag == XS + "extension":
                base = filho.get("base")
                if base not in self.escopo.complexos:
                    raise ErroEsquema("%s: extensão de tipo desconhecido %s" % (self.evento, base))
                self.conteudo(self.escopo.complexos[base], entradas, caminho + (base,))
                self.conteudo(filho, entradas, caminho)
            elif tag == XS + "attribute":
                entradas.append(self.atributo(filho))
            elif tag in (XS + "annotation",):
                pass
            elif tag in (XS + "simpleContent", XS + "group", XS + "any", XS + "attributeGroup"):
                raise ErroEsquema("%s: construção não tratada %s" % (self.evento, tag))

    def atributo(self, no):
        nome = no.get("name")
        tipo = no.get("type")
        if tipo:
            valor = valor_de_nome(tipo, self.escopo)
        elif no.find(XS + "simpleType") is not None:
            valor = valor_simples(no.find(XS + "simpleType"), self.escopo)
        else:
            valor = (TEXTO, 0)
        return (nome, -1, valor[0], valor[1], False, True)

    def elemento(self, no, caminho):
        if no.get("ref"):
            if local(no.get("ref")) == "Signature":
                return None  # added by the signing step, never by the bindings
            raise ErroEsquema("%s: referência não tratada %s" % (self.evento, no.get("ref")))
        nome = no.get("name")
        maximo = no.get("maxOccurs", "1")
        repete = maximo == "unbounded" or int(maximo) > 1
        tipo = no.get("type")
        if tipo and not eh_xs(tipo) and tipo in self.escopo.complexos:
            return (nome, self.tipo_nomeado(tipo, caminho), TEXTO, 0, repete, False)
        if tipo:
            valor = valor_de_nome(tipo, self.escopo)
            return (nome, -1, valor[0], valor[1], repete, False)
        complexo = no.find(XS + "complexType")
        if complexo is not None:
            return (nome, self.tipo_complexo(complexo, caminho + (nome,)), TEXTO, 0, repete, False)
        simples = no.find(XS + "simpleType")
        if simples is not None:
            valor = valor_simples(simples, self.escopo)
            return (nome, -1, valor[0], valor[1], repete, False)
        return (nome, -1, TEXTO, 0, repete, False)


def ler_leiaute(pasta):
    """(table, [(event, type id of its eSocial element)]) of one layout folder."""
    tabela = Tabela()
    eventos = []
    for evento, escopo, esocial in esquemas_de_eventos(pasta):
        resolvedor = Resolvedor(tabela, escopo, evento)
        id_raiz = resolvedor.tipo_complexo(esocial.find(XS + "complexType"), ("eSocial",))
        filhos = tabela.tipos[id_raiz]
        if len(filhos) != 1 or filhos[0][0] != evento:
            raise ErroEsquema("%s.xsd: o eSocial deveria conter apenas %s" % (evento, evento))
        eventos.append((evento, id_raiz))
    return tabela, eventos


def texto_cpp(tabela, eventos, nome, membro, cabecalho, funcao, pasta_esquemas):
    if sum(len(t) for t in tabela.tipos) > LIMITE_INDICE or len(tabela.tipos) > LIMITE_INDICE:
        raise ErroEsquema("tabela grande demais para índices de 16 bits")
    linhas = []
    escrever = linhas.append
    escrever("// Generated by tools/gerar_bindings_esocial.py from %s; do not edit." % pasta_esquemas)
    escrever("// Element order of the eSocial layout %s, derived from its published schemas." % nome)
    escrever("#include \"%s\"" % cabecalho)
    escrever("")
    escrever("namespace {")
    escrever("")
    escrever("using V = TValorEsquema;")
    escrever("")
    escrever("// Children of every schema type, type after type; cTipos gives each type's slice.")
    escrever("// {name, child type (-1: simple value), value kind, decimals, repeats, attribute}")
    escrever("const TFilhoEsquema cFilhos[] = {")
    inicios = []
    posicao = 0
    for id_tipo, entradas in enumerate(tabela.tipos):
        inicios.append(posicao)
        escrever("    // %d" % id_tipo)
        for nome, filho, valor, decimais, repete, atributo in entradas:
            escrever("    {\"%s\", %d, V::%s, %d, %s, %s}," % (
                nome, filho, valor, decimais, "true" if repete else "false",
                "true" if atributo else "false"))
            posicao += 1
    if posicao == 0:
        escrever("    {\"\", -1, V::Texto, 0, false, false},")
    escrever("};")
    escrever("")
    escrever("const TTipoEsquema cTipos[] = {")
    for id_tipo, entradas in enumerate(tabela.tipos):
        escrever("    {%d, %d}," % (inicios[id_tipo], len(entradas)))
    escrever("};")
    escrever("")
    escrever("// The eSocial root element's type of each event kind, by root event element.")
    escrever("const TEventoEsquema cEventos[] = {")
    for evento, id_raiz in eventos:
        escrever("    {\"%s\", %d}," % (evento, id_raiz))
    escrever("};")
    escrever("")
    escrever("}  // namespace")
    escrever("")
    escrever("const TOrdemEsquemaeSocial& %s() {" % funcao)
    escrever("    static const TOrdemEsquemaeSocial cOrdem{TVersaoLayout::%s, cFilhos, cTipos," % membro)
    escrever("                                              static_cast<int>(std::size(cTipos)), cEventos,")
    escrever("                                              static_cast<int>(std::size(cEventos))};")
    escrever("    return cOrdem;")
    escrever("}")
    return "\n".join(linhas) + "\n"


def main():
    # The tables are written with the bindings: this runs that generator, not imported.
    gerador = os.path.join(os.path.dirname(os.path.abspath(__file__)), "gerar_bindings_esocial.py")
    os.execv(sys.executable, [sys.executable, gerador] + sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
