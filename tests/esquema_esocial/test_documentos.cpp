// The published-schema check of real event documents of both layouts: the golden documents pass
// unsigned, a signature is checked when present, each kind of fault is reported on its element
// with a Portuguese message naming the value, and texts that are not eSocial events are refused
// with a message, never an exception.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "DocumentosEsquema.h"
#include "QDRPackagesBase/uValidaEsquemaeSocial.h"

namespace {

std::string S1000_12() {
    return Golden("esocial_bindings", "S1000_inclusao_1_2.xml");
}
std::string S1005_12() {
    return Golden("esocial_bindings_estab", "S1005_inclusao_1_2.xml");
}
std::string S1005_13() {
    return NoLeiaute13(S1005_12());
}
std::string S1010_12() {
    return Golden("esocial_bindings_rubrica", "S1010_inclusao_1_2.xml");
}
std::string S1010_13() {
    return Golden("esocial_bindings_rubrica", "S1010_inclusao_1_3.xml");
}
std::string S1070_12() {
    return Golden("esocial_bindings_processo", "S1070_inclusao_1_2.xml");
}
std::string S1070_13() {
    return NoLeiaute13(S1070_12());
}
// The admission golden file leaves the event's Id out ("ID"): given one, the document passes.
std::string S2200_13() {
    return Trocar(Golden("s2200", "S2200_1_3.xml"), "Id=\"ID\"", "Id=\"ID1123456780000002024010112000000001\"");
}

// Every finding on its own line, for failure output.
std::string Achados(const TResultadoEsquemaeSocial& prResultado) {
    std::string w;
    for (const TErroEsquemaeSocial& e : prResultado.Erros)
        w += e.Elemento + " | " + e.Caminho + " | linha " + std::to_string(e.Linha) + " | " + e.Mensagem + " | " +
             e.Detalhe + "\n";
    return w;
}

const TErroEsquemaeSocial* Achado(const TResultadoEsquemaeSocial& prResultado, const std::string& prCaminho) {
    for (const TErroEsquemaeSocial& e : prResultado.Erros)
        if (e.Caminho == prCaminho) return &e;
    return nullptr;
}

TEST(EsquemaeSocial, OsDocumentosDeReferenciaDosDoisLeiautesPassamSemAssinatura) {
    const auto wGoldens = GoldensDosVinculos();
    int w12 = 0, w13 = 0;
    for (const auto& [wNome, wXML] : wGoldens) {
        const TResultadoEsquemaeSocial r = TValidadorEsquemaeSocial::Validar(wXML);
        EXPECT_TRUE(r.Valido) << wNome << "\n" << Achados(r);
        EXPECT_EQ(r.Texto(), "") << wNome;
        EXPECT_EQ(wXML.find("Signature"), std::string::npos) << wNome << " is meant to be unsigned";
        w12 += wXML.find("/v_S_01_02_00\"") != std::string::npos;
        w13 += wXML.find("/v_S_01_03_00\"") != std::string::npos;
    }
    EXPECT_GE(w12, 15);
    EXPECT_GE(w13, 15);
}

// A structurally complete XML-DSig signature (values are not checked by the schema).
std::string Assinatura(const std::string& prConteudo) {
    return "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">" + prConteudo + "</Signature>";
}
const std::string cSignedInfo =
    "<SignedInfo><CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
    "<SignatureMethod Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"/>"
    "<Reference URI=\"#ID1123456780000002023010112000000003\"><Transforms>"
    "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>"
    "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/></Transforms>"
    "<DigestMethod Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"/>"
    "<DigestValue>q83vEjRWeJA=</DigestValue></Reference></SignedInfo>";
const std::string cResto =
    "<SignatureValue>q83vEjRWeJA=</SignatureValue>"
    "<KeyInfo><X509Data><X509Certificate>MIIBszCCAVmgAwIBAgIU</X509Certificate></X509Data></KeyInfo>";

struct TCasoAssinatura {
    const char* Id;
    std::function<std::string()> Documento;
    bool Valido;
    const char* Caminho;  // of the expected finding, when invalid
};
void PrintTo(const TCasoAssinatura& prCaso, std::ostream* prSaida) {
    *prSaida << prCaso.Id;
}

const TCasoAssinatura cAssinaturas[] = {
    {"assinado_1_3",
     [] { return Trocar(S1010_13(), "</evtTabRubrica>", "</evtTabRubrica>" + Assinatura(cSignedInfo + cResto)); }, true,
     ""},
    {"assinado_1_2",
     [] { return Trocar(S1010_12(), "</evtTabRubrica>", "</evtTabRubrica>" + Assinatura(cSignedInfo + cResto)); }, true,
     ""},
    // Optional is not absent: a signature that is there is checked.
    {"assinatura_sem_signedinfo",
     [] { return Trocar(S1010_13(), "</evtTabRubrica>", "</evtTabRubrica>" + Assinatura(cResto)); }, false,
     "/eSocial/Signature/SignatureValue"},
    {"assinatura_antes_do_evento",
     [] {
         const std::string wXML = S1010_13();
         return Trocar(wXML, "<evtTabRubrica ", Assinatura(cSignedInfo + cResto) + "<evtTabRubrica ");
     },
     false, "/eSocial/Signature"},
};

class EsquemaeSocialAssinatura : public ::testing::TestWithParam<TCasoAssinatura> {};

TEST_P(EsquemaeSocialAssinatura, AssinaturaOpcionalMasConferidaQuandoPresente) {
    const TResultadoEsquemaeSocial r = TValidadorEsquemaeSocial::Validar(GetParam().Documento());
    EXPECT_EQ(r.Valido, GetParam().Valido) << Achados(r);
    if (!GetParam().Valido) {
        EXPECT_NE(Achado(r, GetParam().Caminho), nullptr) << Achados(r);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, EsquemaeSocialAssinatura, ::testing::ValuesIn(cAssinaturas),
                         [](const auto& prInfo) { return std::string(prInfo.param.Id); });

// A real document broken in one place, and the finding it must give.
struct TCasoRecusado {
    const char* Id;
    std::function<std::string()> Documento;
    const char* Elemento;
    const char* Caminho;
    std::string Mensagem;
    size_t Achados;  // how many findings the document gives in all
};
void PrintTo(const TCasoRecusado& prCaso, std::ostream* prSaida) {
    *prSaida << prCaso.Id;
}

const char* const cCnaePrep = "/eSocial/evtTabEstab/infoEstab/inclusao/dadosEstab/cnaePrep";
const char* const cFap = "/eSocial/evtTabEstab/infoEstab/inclusao/dadosEstab/aliqGilrat/fap";
const char* const cNatRubr = "/eSocial/evtTabRubrica/infoRubrica/inclusao/dadosRubrica/natRubr";
const char* const cNrProc = "/eSocial/evtTabProcesso/infoProcesso/inclusao/ideProcesso/nrProc";
const std::string cCem(100, 'a');

const TCasoRecusado cRecusados[] = {
    // The value faults of the table events, in both layouts.
    {"s1005_cnaePrep_vazio_1_2",
     [] { return Trocar(S1005_12(), "<cnaePrep>4711302</cnaePrep>", "<cnaePrep></cnaePrep>"); }, "cnaePrep", cCnaePrep,
     "O campo CNAE preponderante tem o valor \"\" fora do formato exigido pelo leiaute.", 1},
    {"s1005_cnaePrep_vazio_1_3",
     [] { return Trocar(S1005_13(), "<cnaePrep>4711302</cnaePrep>", "<cnaePrep></cnaePrep>"); }, "cnaePrep", cCnaePrep,
     "O campo CNAE preponderante tem o valor \"\" fora do formato exigido pelo leiaute.", 1},
    {"s1005_cnaePrep_curto",
     [] { return Trocar(S1005_12(), "<cnaePrep>4711302</cnaePrep>", "<cnaePrep>47113</cnaePrep>"); }, "cnaePrep",
     cCnaePrep, "O campo CNAE preponderante tem o valor \"47113\" fora do formato exigido pelo leiaute.", 1},
    {"s1010_natRubr_zero_1_2", [] { return Trocar(S1010_12(), "<natRubr>1003</natRubr>", "<natRubr>0</natRubr>"); },
     "natRubr", cNatRubr, "O campo natureza da verba tem o valor \"0\" fora do formato exigido pelo leiaute.", 1},
    {"s1010_natRubr_zero_1_3", [] { return Trocar(S1010_13(), "<natRubr>1003</natRubr>", "<natRubr>0</natRubr>"); },
     "natRubr", cNatRubr, "O campo natureza da verba tem o valor \"0\" fora do formato exigido pelo leiaute.", 1},
    {"s1070_nrProc_vazio_1_2",
     [] { return Trocar(S1070_12(), "<nrProc>00012345620238260001</nrProc>", "<nrProc></nrProc>"); }, "nrProc", cNrProc,
     "O campo número do processo tem o valor \"\" fora do formato exigido pelo leiaute.", 1},
    {"s1070_nrProc_vazio_1_3",
     [] { return Trocar(S1070_13(), "<nrProc>00012345620238260001</nrProc>", "<nrProc></nrProc>"); }, "nrProc", cNrProc,
     "O campo número do processo tem o valor \"\" fora do formato exigido pelo leiaute.", 1},
    {"s1070_data_inexistente",
     [] { return Trocar(S1070_12(), "<dtDecisao>2023-01-15</dtDecisao>", "<dtDecisao>2023-02-30</dtDecisao>"); },
     "dtDecisao", "/eSocial/evtTabProcesso/infoProcesso/inclusao/dadosProc/infoSusp[1]/dtDecisao",
     "O campo data da decisão tem o valor \"2023-02-30\" fora do formato exigido pelo leiaute.", 1},
    // A repeated group is named by its position.
    {"s1010_segundo_processo_cp",
     [] { return Trocar(S1010_13(), "<nrProc>12345678901234567</nrProc>", "<nrProc>123</nrProc>"); }, "nrProc",
     "/eSocial/evtTabRubrica/infoRubrica/inclusao/dadosRubrica/ideProcessoCP[2]/nrProc",
     "O campo número do processo tem o valor \"123\" fora do formato exigido pelo leiaute.", 1},
    {"enumeracao", [] { return Trocar(S1005_12(), "<aliqRat>2</aliqRat>", "<aliqRat>7</aliqRat>"); }, "aliqRat",
     "/eSocial/evtTabEstab/infoEstab/inclusao/dadosEstab/aliqGilrat/aliqRat",
     "O campo alíquota do RAT tem o valor \"7\", que não está entre os aceitos pelo leiaute (1, 2, 3).", 1},
    {"minimo_inclusivo", [] { return Trocar(S1005_12(), "<fap>1.2345</fap>", "<fap>0.3</fap>"); }, "fap", cFap,
     "O campo FAP tem o valor \"0.3\", abaixo do mínimo aceito pelo leiaute (0.5).", 1},
    {"maximo_inclusivo", [] { return Trocar(S1005_13(), "<fap>1.2345</fap>", "<fap>2.5</fap>"); }, "fap", cFap,
     "O campo FAP tem o valor \"2.5\", acima do máximo aceito pelo leiaute (2).", 1},
    {"total_de_digitos", [] { return Trocar(S1005_12(), "<fap>1.2345</fap>", "<fap>1.23456</fap>"); }, "fap", cFap,
     "O campo FAP tem o valor \"1.23456\" com mais dígitos do que os 5 aceitos pelo leiaute.", 2},
    {"casas_decimais", [] { return Trocar(S1005_12(), "<fap>1.2345</fap>", "<fap>1.23456</fap>"); }, "fap", cFap,
     "O campo FAP tem o valor \"1.23456\" com mais casas decimais do que as 4 aceitas pelo leiaute.", 2},
    {"tamanho_maximo",
     [] {
         return Trocar(S1010_13(), "<dscRubr>Horas extras 50% &amp; adicional &lt;noturno&gt; – pagas</dscRubr>",
                       "<dscRubr>" + cCem + "a</dscRubr>");
     },
     "dscRubr", "/eSocial/evtTabRubrica/infoRubrica/inclusao/dadosRubrica/dscRubr",
     "O campo descrição da verba tem o valor \"" + cCem + "…\" com 101 caractere(s), e o leiaute aceita no máximo 100.",
     1},
    {"tamanho_do_atributo",
     [] {
         return Trocar(S1070_12(), "Id=\"ID1123456780000002023010112000000009\"",
                       "Id=\"ID112345678000000202301011200000000\"");
     },
     "Id", "/eSocial/evtTabProcesso/@Id",
     "O atributo Id do elemento evtTabProcesso tem o valor \"ID112345678000000202301011200000000\" com 35 "
     "caractere(s), e o leiaute exige exatamente 36.",
     2},
    // Structure: missing, misplaced and unknown elements and attributes.
    {"falta_obrigatorio", [] { return Trocar(S1010_13(), "<nrInsc>12345678</nrInsc>", ""); }, "nrInsc",
     "/eSocial/evtTabRubrica/ideEmpregador/nrInsc", "Falta o campo número de inscrição, exigido pelo leiaute.", 1},
    // Missing with a later sibling: libxml2 reports the sibling, and the message names the missing one.
    {"falta_obrigatorio_antes_de_outro", [] { return Trocar(S1005_12(), "<iniValid>2024-01</iniValid>", ""); },
     "fimValid", "/eSocial/evtTabEstab/infoEstab/inclusao/ideEstab/fimValid",
     "O campo fim da validade não é aceito nesta posição de ideEstab; o leiaute espera ali o campo início da "
     "validade.",
     1},
    {"elemento_inesperado", [] { return Trocar(S1000_12(), "<tpAmb>2</tpAmb>", "<tpAmb>2</tpAmb><xpto>1</xpto>"); },
     "xpto", "/eSocial/evtInfoEmpregador/ideEvento/xpto",
     "O elemento xpto não é aceito nesta posição de ideEvento; o leiaute espera ali o campo processo de "
     "emissão.",
     1},
    {"elemento_repetido", [] { return Trocar(S1005_12(), "<tpAmb>2</tpAmb>", "<tpAmb>2</tpAmb><tpAmb>2</tpAmb>"); },
     "tpAmb", "/eSocial/evtTabEstab/ideEvento/tpAmb[2]",
     "O campo ambiente do eSocial não é aceito nesta posição de ideEvento; o leiaute espera ali o campo "
     "processo de emissão.",
     1},
    {"falta_atributo", [] { return Trocar(S1070_12(), " Id=\"ID1123456780000002023010112000000009\"", ""); }, "Id",
     "/eSocial/evtTabProcesso/@Id", "Falta o atributo Id do elemento evtTabProcesso, exigido pelo leiaute.", 1},
    {"atributo_estranho", [] { return Trocar(S1070_13(), "<evtTabProcesso ", "<evtTabProcesso versao=\"1\" "); },
     "versao", "/eSocial/evtTabProcesso/@versao", "O atributo versao não é aceito no elemento evtTabProcesso.", 1},
    {"campo_com_filho", [] { return Trocar(S1005_12(), "<tpAmb>2</tpAmb>", "<tpAmb>2<b/></tpAmb>"); }, "tpAmb",
     "/eSocial/evtTabEstab/ideEvento/tpAmb", "O campo ambiente do eSocial não aceita elementos dentro dele.", 1},
    {"grupo_com_texto", [] { return Trocar(S1005_12(), "<tpAmb>2</tpAmb>", "2<tpAmb>2</tpAmb>"); }, "ideEvento",
     "/eSocial/evtTabEstab/ideEvento", "O grupo ideEvento não aceita texto solto, apenas os elementos do leiaute.", 1},
};

class EsquemaeSocialRecusa : public ::testing::TestWithParam<TCasoRecusado> {};

TEST_P(EsquemaeSocialRecusa, NomeiaOElementoEOValor) {
    const TCasoRecusado& c = GetParam();
    const TResultadoEsquemaeSocial r = TValidadorEsquemaeSocial::Validar(c.Documento());
    EXPECT_FALSE(r.Valido);
    EXPECT_EQ(r.Erros.size(), c.Achados) << Achados(r);
    const TErroEsquemaeSocial* e = nullptr;
    for (const TErroEsquemaeSocial& i : r.Erros)
        if (i.Caminho == c.Caminho && i.Mensagem == c.Mensagem) e = &i;
    ASSERT_NE(e, nullptr) << "expected " << c.Caminho << ": " << c.Mensagem << "\ngot:\n" << Achados(r);
    EXPECT_EQ(e->Elemento, c.Elemento);
    EXPECT_GT(e->Linha, 1);
    EXPECT_NE(e->Detalhe.find(c.Elemento), std::string::npos) << "libxml2's text is kept: " << e->Detalhe;
    EXPECT_NE(r.Texto().find(c.Mensagem), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Casos, EsquemaeSocialRecusa, ::testing::ValuesIn(cRecusados),
                         [](const auto& prInfo) { return std::string(prInfo.param.Id); });

// Texts that cannot be checked as eSocial events.
struct TCasoNaoEvento {
    const char* Id;
    std::function<std::string()> Texto;
    const char* Elemento;  // of the finding ("" when the text is not a document)
    std::string Mensagem;  // the finding's message starts so
};
void PrintTo(const TCasoNaoEvento& prCaso, std::ostream* prSaida) {
    *prSaida << prCaso.Id;
}

const std::string cNsRubrica12 = "http://www.esocial.gov.br/schema/evt/evtTabRubrica/v_S_01_02_00";

const TCasoNaoEvento cNaoEventos[] = {
    {"namespace_de_outro_sistema",
     [] { return Trocar(S1010_12(), cNsRubrica12, "http://www.example.com/schema/evt/evtTabRubrica/v_S_01_02_00"); },
     "eSocial",
     "O documento não é um evento do eSocial: o elemento raiz eSocial está no namespace "
     "\"http://www.example.com/schema/evt/evtTabRubrica/v_S_01_02_00\"."},
    {"sem_namespace", [] { return Trocar(S1010_12(), " xmlns=\"" + cNsRubrica12 + "\"", ""); }, "eSocial",
     "O documento não é um evento do eSocial: o elemento raiz eSocial não tem namespace."},
    {"namespace_com_caminho",
     [] { return Trocar(S1010_12(), cNsRubrica12, "http://www.esocial.gov.br/schema/evt/../../etc/v_S_01_02_00"); },
     "eSocial", "O documento não é um evento do eSocial"},
    {"leiaute_sem_esquema",
     [] { return Trocar(S1010_12(), cNsRubrica12, "http://www.esocial.gov.br/schema/evt/evtTabRubrica/v_S_01_09_00"); },
     "", "Não há esquema do evento evtTabRubrica no leiaute v_S_01_09_00: o arquivo "},
    {"evento_sem_esquema",
     [] { return Trocar(S1010_12(), cNsRubrica12, "http://www.esocial.gov.br/schema/evt/evtTabXpto/v_S_01_02_00"); },
     "", "Não há esquema do evento evtTabXpto no leiaute v_S_01_02_00: o arquivo "},
    {"raiz_que_o_esquema_nao_declara", [] { return "<evtTabRubrica xmlns=\"" + cNsRubrica12 + "\"/>"; },
     "evtTabRubrica", "O elemento raiz evtTabRubrica não é o que o esquema do evento declara."},
    {"mal_formado", [] { return S1010_12().substr(0, 400); }, "", "O documento não é um XML bem formado (linha "},
    {"tags_trocadas", [] { return Trocar(S1005_12(), "</cnaePrep>", "</cnae>"); }, "",
     "O documento não é um XML bem formado (linha 9, coluna "},
    {"prefixo_nao_declarado", [] { return std::string("<x:eSocial/>"); }, "",
     "O documento não é um XML bem formado (linha 1, coluna "},
    {"vazio", [] { return std::string(); }, "", "O documento não é um XML bem formado"},
    {"texto_qualquer", [] { return std::string("S-1010 natRubr 0"); }, "", "O documento não é um XML bem formado"},
};

class EsquemaeSocialNaoEvento : public ::testing::TestWithParam<TCasoNaoEvento> {};

TEST_P(EsquemaeSocialNaoEvento, InvalidoComMensagemSemExcecao) {
    const TCasoNaoEvento& c = GetParam();
    TResultadoEsquemaeSocial r;
    ASSERT_NO_THROW(r = TValidadorEsquemaeSocial::Validar(c.Texto()));
    EXPECT_FALSE(r.Valido);
    ASSERT_EQ(r.Erros.size(), 1u) << Achados(r);
    EXPECT_EQ(r.Erros[0].Mensagem.rfind(c.Mensagem, 0), 0u) << r.Erros[0].Mensagem;
    EXPECT_EQ(r.Erros[0].Elemento, c.Elemento);
    EXPECT_EQ(r.Texto(), r.Erros[0].Mensagem);
}

INSTANTIATE_TEST_SUITE_P(Casos, EsquemaeSocialNaoEvento, ::testing::ValuesIn(cNaoEventos),
                         [](const auto& prInfo) { return std::string(prInfo.param.Id); });

// The event's Id, as the recording takes it from the check's parse.
TEST(EsquemaeSocial, DaOIdDoEventoLidoNaVerificacao) {
    const std::string cId = "ID1123456780000002024010112000000001";
    struct TCaso {
        const char* Id;
        std::function<std::string()> Texto;
        std::string IdEvento;
    } const cCasos[] = {
        {"valido", [] { return S2200_13(); }, cId},
        {"recusado_pelo_esquema",
         [] { return Trocar(S2200_13(), "<tpAmb>1</tpAmb>", "<tpAmb>1</tpAmb><xpto>1</xpto>"); }, cId},
        {"sem_id",
         [] { return Trocar(S2200_13(), " Id=\"" + std::string("ID1123456780000002024010112000000001") + "\"", ""); },
         ""},
        {"id_no_elemento_raiz", [] { return std::string("<eSocial Id=\"X\"/>"); }, ""},
        {"mal_formado", [] { return std::string("<eSocial><a></eSocial>"); }, ""},
    };
    for (const TCaso& c : cCasos) {
        SCOPED_TRACE(c.Id);
        EXPECT_EQ(TValidadorEsquemaeSocial::Validar(c.Texto()).IdEvento, c.IdEvento);
    }
}

// The checks of one thread share the schema's kept validation context: a refused document
// leaves nothing in it for the next one.
TEST(EsquemaeSocial, DocumentoRecusadoNaoPesaNoSeguinte) {
    const std::string wRecusado = Trocar(S2200_13(), "<tpAmb>1</tpAmb>", "<tpAmb>1</tpAmb><xpto>1</xpto>");
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TResultadoEsquemaeSocial wRuim = TValidadorEsquemaeSocial::Validar(wRecusado);
        EXPECT_FALSE(wRuim.Valido);
        EXPECT_EQ(wRuim.Erros.size(), 1u) << Achados(wRuim);
        const TResultadoEsquemaeSocial wBom = TValidadorEsquemaeSocial::Validar(S2200_13());
        EXPECT_TRUE(wBom.Valido) << Achados(wBom);
        EXPECT_TRUE(wBom.Erros.empty()) << Achados(wBom);
    }
}

TEST(EsquemaeSocial, TextoTemUmaMensagemPorLinha) {
    std::string wXML = Trocar(S1005_12(), "<cnaePrep>4711302</cnaePrep>", "<cnaePrep></cnaePrep>");
    wXML = Trocar(wXML, "<aliqRat>2</aliqRat>", "<aliqRat>7</aliqRat>");
    const TResultadoEsquemaeSocial r = TValidadorEsquemaeSocial::Validar(wXML);
    ASSERT_EQ(r.Erros.size(), 2u) << Achados(r);
    EXPECT_EQ(r.Texto(), r.Erros[0].Mensagem + "\n" + r.Erros[1].Mensagem);
    EXPECT_LT(r.Erros[0].Linha, r.Erros[1].Linha) << "in document order";
}

// A worker's document broken in a registration field: the message names the field as the
// registration screens do, never the element's name nor its path (those stay in Elemento and
// Caminho); a field without a label keeps its element's name.
TEST(EsquemaeSocial, AchadoNomeiaOCampoDoCadastro) {
    struct TCaso {
        const char* Elemento;
        const char* De;
        const char* Para;
        const char* Mensagem;  // the finding's message starts so
    };
    const TCaso wCasos[] = {
        {"cpfTrab", "<cpfTrab>59646150900</cpfTrab>", "<cpfTrab>5964615090</cpfTrab>",
         "O campo CPF do colaborador tem o valor \"5964615090\""},
        {"nmTrab", "<nmTrab>MARIA DA SILVA</nmTrab>", "<nmTrab></nmTrab>", "O campo nome do colaborador tem o valor"},
        {"dtNascto", "<dtNascto>1990-05-15</dtNascto>", "<dtNascto>1990-02-30</dtNascto>",
         "O campo data de nascimento do colaborador tem o valor \"1990-02-30\""},
        {"cep", "<cep>01001000</cep>", "<cep>0100100</cep>", "O campo CEP do endereço tem o valor \"0100100\""},
        {"codMunic", "<codMunic>3550308</codMunic>", "<codMunic>355030</codMunic>",
         "O campo município do endereço tem o valor \"355030\""},
        {"matricula", "<matricula>MAT-1</matricula>", "<matricula></matricula>",
         "O campo matrícula do colaborador tem o valor \"\""},
        {"codCateg", "<codCateg>101</codCateg>", "<codCateg>10</codCateg>",
         "O campo categoria eSocial do colaborador tem o valor \"10\""},
    };
    ASSERT_TRUE(TValidadorEsquemaeSocial::Validar(S2200_13()).Valido);
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Elemento);
        const TResultadoEsquemaeSocial r = TValidadorEsquemaeSocial::Validar(Trocar(S2200_13(), c.De, c.Para));
        ASSERT_FALSE(r.Valido);
        ASSERT_FALSE(r.Erros.empty());
        const TErroEsquemaeSocial& e = r.Erros[0];
        EXPECT_EQ(e.Elemento, c.Elemento);
        EXPECT_EQ(e.Caminho.substr(e.Caminho.rfind('/') + 1), c.Elemento);
        EXPECT_EQ(e.Mensagem.rfind(c.Mensagem, 0), 0u) << e.Mensagem;
        EXPECT_EQ(e.Mensagem.find(c.Elemento), std::string::npos) << e.Mensagem;
        EXPECT_EQ(e.Mensagem.find("/eSocial"), std::string::npos) << e.Mensagem;
    }
}

}  // namespace
