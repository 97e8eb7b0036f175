// The import's value normalisers: the pure ones as tables of cases, the lookups on a small
// database (two states, three cities, countries, banks, occupation codes and functions).
#include <gtest/gtest.h>

#include "TesteComBanco.h"
#include "uNormalizadoresImportacao.h"

// The address is split into street type, upper-case street name, number and complement. A type is
// recognised as a whole word, so "EST VELHA" is an ESTRADA while "ESTRELA DO SUL" has no type and
// keeps its first word.
TEST(Normalizadores, Endereco) {
    struct TCaso {
        const char* Id;
        const char* Texto;
        const char* Tipo;
        const char* Rua;
        // 0 when the text has no usable number.
        int Numero;
        const char* Complemento;
    };
    // A number followed by "DE" and a month belongs to the name, so "RUA 7 DE SETEMBRO 100" gives
    // number 100. After a comma the number must stand alone: "KM 3" gives 0 and only "BLOCO B" is
    // kept as complement. In "BR 116, KM 20" the 20 becomes the number and the whole "KM 20" stays
    // as complement.
    const TCaso wCasos[] = {
        {"virgulas", "R. DAS FLORES, 120, APTO 3", "RUA", "DAS FLORES", 120, "APTO 3"},
        {"sem virgula", "AV BRASIL 500 FUNDOS", "AVENIDA", "BRASIL", 500, "FUNDOS"},
        {"dois pontos", "ALAMEDA:SANTOS 10", "ALAMEDA", "SANTOS", 10, ""},
        {"mes no nome", "RUA 7 DE SETEMBRO 100", "RUA", "7 DE SETEMBRO", 100, ""},
        {"estrada abreviada", "EST VELHA", "ESTRADA", "VELHA", 0, ""},
        {"estrada por extenso", "Estrada Velha 12", "ESTRADA", "VELHA", 12, ""},
        {"palavra que comeca com EST", "ESTRELA DO SUL 45", "", "ESTRELA DO SUL", 45, ""},
        {"marcador de numero", "Rua Augusta nº 1500", "RUA", "AUGUSTA", 1500, ""},
        {"hifen, numero nao inteiro", "RODOVIA SP 55, KM 3 - BLOCO B", "RODOVIA", "SP 55", 0, "BLOCO B"},
        {"hifen apos a virgula", "PRACA DA SE, 10 - SALA 2", "PRACA", "DA SE", 10, "SALA 2"},
        {"texto antes do numero", "BR 116, KM 20", "BR", "116", 20, "KM 20"},
        {"so o tipo", "RUA", "RUA", "", 0, ""},
        {"praca abreviada", "PCA", "Praça", "PCA", 0, ""},
        {"sem tipo", "DAS PALMEIRAS", "", "DAS PALMEIRAS", 0, ""},
    };
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        const TEndereco e = TNormalizadoresImportacao::fVerificaLogradouro(c.Texto);
        EXPECT_EQ(e.wLogradouro, c.Tipo);
        EXPECT_EQ(e.wEndereco, c.Rua);
        EXPECT_EQ(e.wNumero, c.Numero);
        EXPECT_EQ(e.wComplemento, c.Complemento);
    }
}

// A call has two results: the returned description and a flag read afterwards. A recognised family
// sets the flag even when no description fits it, as "COPARTICIPACAO OUTROS" shows with an empty
// text. An unrecognised description comes back unchanged with the flag off.
TEST(Normalizadores, DescricaoDaVerba) {
    struct TCaso {
        const char* Descricao;
        const char* Resultado;
        bool Ignorar;
    };
    // Several texts contain the words of a more general one, so the narrower match has to win:
    // "FERIAS FOLHA 1/3" and "FERIAS FOLHA INSS" over "FERIAS FOLHA", and "DESCONTO 13O FOLHA"
    // over "DESCONTO FOLHA". Changing the order of the tests in the normaliser can break these
    // rows.
    const TCaso wCasos[] = {
        {"CONTRIBUICAO SINDICAL ANUAL", "Contribuição sindical", true},
        {"COPARTICIPACAO MEDICA TITULAR", "Despesas cooparticipação titular", true},
        {"COPARTICIPACAO OUTROS", "", true},
        {"CONTRATO INTERMITENTE DSR", "DSR salário (intermitente)", true},
        {"INTERMITENTE FERIAS 1/12", "Férias 1/12 indenizadas (intermitente)", true},
        {"INTERMITENTE AVULSO", "", true},
        {"ESTOURO PROVENTO", "Estouro provento folha normal", true},
        {"ESTOURO MES", "Estouro desconto folha normal", true},
        {"ARREDONDAMENTO DESCONTO 13O FOLHA", "Arredondamento desconto 13° salário", true},
        {"ARREDONDAMENTO DESCONTO FOLHA", "Arredondamento desconto folha", true},
        {"ARREDONDAMENTO PROVENTO ADIANTAMENTO", "Arredondamento provento adiant. salarial", true},
        {"ARREDONDAMENTO", "", true},
        {"FERIAS FOLHA 1/3", "Demonstrativo 1/3 férias", true},
        {"FERIAS FOLHA INSS", "INSS férias", true},
        {"FERIAS FOLHA", "Demonstrativo de férias", true},
        {"CONTRIBUICAO SEST SENAT", "CONTRIBUICAO SENAT", true},
        {"CONTRIBUICAO SEST", "CONTRIBUICAO SEST", true},
        {"CONTRIBUICAO SENAT", "CONTRIBUICAO SENAT", true},
        {"FERIAS DOBRO ADICIONAIS FOLHA", "Dem. férias em dobro adicionais", true},
        {"FERIAS ADICIONAIS FOLHA", "Demonstrativo férias outros adicionais", true},
        {"HORA EXTRA 50%", "HORA EXTRA 50%", false},
    };
    // One object serves all the rows, so the flag must be set anew by each call. The last row
    // expects false right after a row that left it true.
    TNormalizadoresImportacao n;
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Descricao);
        EXPECT_EQ(n.fTrataDescricaoDaVerbaDoKestelParaDorva(c.Descricao), c.Resultado);
        EXPECT_EQ(n.wIgnorarDivergencias(), c.Ignorar);
    }
}

// The number of digits picks the mask (14 for CNPJ, 11 for CPF, 12 for CEI) and the check digits
// must agree: 11222333000181 passes, the same number ending in 82 does not. EmBranco chooses what
// a refused document becomes, empty text or the zero mask.
TEST(Normalizadores, DocumentoEInscricaoEstadual) {
    struct TCaso {
        const char* Documento;
        bool EmBranco;
        const char* Resultado;
    };
    const TCaso wCasos[] = {
        {"11222333000181", false, "11.222.333/0001-81"},
        {"11.222.333/0001-81", true, "11.222.333/0001-81"},
        {"11222333000182", false, "000.000.000/000-00"},
        {"11222333000182", true, ""},
        {"52998224725", false, "529.982.247-25"},
        {"123456789010", false, "123.456.7890/10"},  // CEI
        {"123456789011", true, ""},
        {"", false, "000.000.000/000-00"},
        {"abc", true, ""},
    };
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Documento);
        EXPECT_EQ(TNormalizadoresImportacao::fTrataCNPJ(c.Documento, c.EmBranco), c.Resultado);
    }
    // Empty text and "ISENTA" both become "ISENTO"; another registration keeps its punctuation.
    EXPECT_EQ(TNormalizadoresImportacao::fTrataInscricaoEstadual("ISENTA"), "ISENTO");
    EXPECT_EQ(TNormalizadoresImportacao::fTrataInscricaoEstadual(""), "ISENTO");
    EXPECT_EQ(TNormalizadoresImportacao::fTrataInscricaoEstadual("123.456.789.110"), "123.456.789.110");
}

class NormalizadoresBanco : public TesteComBanco {
protected:
    void SetUp() override {
        TesteComBanco::SetUp();
        Executar("insert into TUF (BDCODUF, BDSIGLAUF, BDNOMUF) values (26, 'SP', 'São Paulo')");
        Executar("insert into TUF (BDCODUF, BDSIGLAUF, BDNOMUF) values (19, 'RJ', 'Rio de Janeiro')");
        // City 1 is the fallback that Padrao1 asks for, whatever its name or state.
        Executar("insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF, BDCODIBGE) values (1, 'Brasília', 19, 5300108)");
        // Cities 7 and 9 share a name in different states, so only the state can tell them apart.
        Executar("insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF, BDCODIBGE) values (7, 'São Paulo', 26, 3550308)");
        Executar("insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF, BDCODIBGE) values (9, 'São Paulo', 19, 3300000)");
    }
};

TEST_F(NormalizadoresBanco, CidadeEEstado) {
    struct TCaso {
        const char* Texto;
        bool Padrao1;
        const char* Resultado;
    };
    // The form of the text picks the search: seven digits are an IBGE code, a shorter number a
    // city code that must exist, and text with "@" a name and state compared without case or
    // accents. A miss gives "0", or "1" with Padrao1.
    const TCaso wCasos[] = {
        {"3550308", false, "7"},       // IBGE code
        {"3550309", false, "0"},       // 7 digits no city has
        {"São Paulo@SP", false, "7"},  // name and state
        {"sao paulo@rj", false, "9"},
        {"São Paulo@", false, "7"},  // name alone: the first city of that name
        {"Campinas@SP", false, "0"},
        {"Campinas@SP", true, "1"},
        {"", true, "1"},
        {"", false, "0"},
        {"7", false, "7"},  // already a city code
        {"8", false, "0"},
    };
    TNormalizadoresImportacao n;
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Texto);
        EXPECT_EQ(n.fTrataCidade(c.Texto, c.Padrao1), c.Resultado);
    }
    EXPECT_EQ(n.fTrataUF("SP"), "26");
    EXPECT_EQ(n.fTrataUF("rj"), "19");
    // An unknown state gives empty text, not the "0" of an unknown city.
    EXPECT_EQ(n.fTrataUF("XX"), "");
    Executar("delete from TCIDADE where BDCODCID = 1");
    // The city was deleted directly in the database, so n drops what it has kept before the
    // fallback is tried again.
    n.pInicializa();
    EXPECT_EQ(n.fTrataCidade("", true), "0");  // no city 1 to fall back on
}

TEST_F(NormalizadoresBanco, PaisEBanco) {
    Executar(
        "insert into TPAIS (BDCODPAIS, BDNOMEPAIS, BDNACIONALIDADE, BDCODFED) values (10, 'Argentina', "
        "'Argentina', 63)");
    Executar(
        "insert into TPAIS (BDCODPAIS, BDNOMEPAIS, BDNACIONALIDADE, BDCODFED) values (30, 'Brasil', "
        "'Brasileira', 105)");
    Executar(
        "insert into TPAIS (BDCODPAIS, BDNOMEPAIS, BDNACIONALIDADE, BDCODFED) values (40, 'Alemanha', 'Alemã', 23)");
    Executar("insert into TBANCOS_FEBRABAN (BDCODFEBRABAN, BDNOMEBANCO) values (341, 'Banco Itaú')");
    TNormalizadoresImportacao n;
    // The prefix picks the column: "F=" the federal code, "=" the nationality, no prefix the
    // country's name. Federal code 105 therefore gives country 30.
    EXPECT_EQ(n.fTrataPais("F=105"), 30);
    EXPECT_EQ(n.fTrataPais("F=63"), 10);
    EXPECT_EQ(n.fTrataPais("=BRASILEIRA"), 30);
    EXPECT_EQ(n.fTrataPais("=alemã"), 40);
    EXPECT_EQ(n.fTrataPais("ALEMANHA"), 40);
    EXPECT_EQ(n.fTrataPais("Terra do Nunca"), 30);  // not found: Brazil
    // No row has country code 105, and still it is returned: a bare number is neither looked up
    // nor read as a federal code.
    EXPECT_EQ(n.fTrataPais("105"), 105);            // a number is taken as it is
    EXPECT_EQ(n.fTrataBancoFebraban(341), 341);
    // An unknown bank gives 0; there is no default bank as there is a default country.
    EXPECT_EQ(n.fTrataBancoFebraban(999), 0);
}

// The text is description, then "@" and the occupation code, then "$" and the inactive mark. A
// description missing from the plan is inserted with the highest code plus one: 4 exists, so the
// first new function is 5.
TEST_F(NormalizadoresBanco, FuncaoCriadaUmaVez) {
    Executar("insert into KRH_BASE_TCBO (BDCODCBO, BDDESCCBO) values (782510, 'Motorista de caminhão')");
    Executar("insert into KRH_FUNCOES_TFUC (BDCODPLAFUC, BDCODTFUC, BDDESCTFUC) values (1, 4, 'AUXILIAR')");
    TNormalizadoresImportacao n;
    // A number is already a code and passes through. Occupation without description gives "0", and
    // a description without a plan gives "", both without inserting.
    EXPECT_EQ(n.fTrataBDCODTFUC("15", 1), "15");
    EXPECT_EQ(n.fTrataBDCODTFUC("", 1), "");
    EXPECT_EQ(n.fTrataBDCODTFUC("@782510", 1), "0");
    EXPECT_EQ(n.fTrataBDCODTFUC("MOTORISTA", 0), "");
    EXPECT_EQ(n.fTrataBDCODTFUC("Auxiliar", 1), "4");
    const std::string wCodigo = n.fTrataBDCODTFUC("Motorista@782510$TRUE", 1);
    EXPECT_EQ(wCodigo, "5");
    EXPECT_EQ(n.fTrataBDCODTFUC("MOTORISTA@782510$TRUE", 1), "5");
    TNormalizadoresImportacao wOutro;  // a new form reads the function the first one created
    // wOutro has nothing in memory, so the 5 can only come from the table.
    EXPECT_EQ(wOutro.fTrataBDCODTFUC("motorista@782510", 1), "5");
    // AUXILIAR and one MOTORISTA, although the latter was asked for three times in differing case.
    EXPECT_EQ(Valor("select count(*) from KRH_FUNCOES_TFUC").AsInteger(), 2);
    auto q =
        Consulta("select BDDESCTFUC, BDDESCFUNCDET, BDINATIVA, BDCODCBO from KRH_FUNCOES_TFUC where BDCODTFUC = 5");
    EXPECT_EQ(q->FN("BDDESCTFUC").AsString(), "MOTORISTA");
    EXPECT_EQ(q->FN("BDDESCFUNCDET").AsString(), "MOTORISTA");
    EXPECT_EQ(q->FN("BDINATIVA").AsString(), "TRUE");
    EXPECT_EQ(q->FN("BDCODCBO").AsInteger(), 782510);
    // An occupation code nobody has is dropped: a function without CBO.
    EXPECT_EQ(n.fTrataBDCODTFUC("PEDREIRO@999999", 1), "6");
    EXPECT_TRUE(Valor("select BDCODCBO from KRH_FUNCOES_TFUC where BDCODTFUC = 6").IsNull());
}
