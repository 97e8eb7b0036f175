// The S-1005 run's alteration and exclusion paths, and a run over every company.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "BancoTeste.h"
#include "EsquemaeSocialTeste.h"
#include "ModuloEnlace/uZipBlob.h"
#include "QDRPackagesBase/uValidaEsquemaeSocial.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uRespondedorRoteirizado.h"
#include "TesteComContexto.h"
#include "uevtTabEstabDorva.h"

namespace {

// Drives the S-1005 generator against a test database and checks the documents it stores. A test
// registers companies with EmpresaComCnae, runs the generator through Rodar and reads the stored
// events back with Linhas, which unpacks the XML and orders rows by code, so w[1] is the event
// stored after w[0]. Between two runs the tests change the database by plain SQL: they mark the
// stored event as integrated, or alter the CNAE, and the next run then has to choose between
// inclusion, alteration and exclusion from what it finds there.
struct TLinhaEstab {
    int Empresa;
    std::string Chave;
    std::string Documento;
};

bool Contem(const std::string& prTexto, const std::string& prParte) {
    return prTexto.find(prParte) != std::string::npos;
}

class CicloEstab : public TesteComContexto {
protected:
    void SetUp() override {
        TesteComContexto::SetUp();
        // CNAE 1 is the row EmpresaComCnae links companies to. Documents carry its classification
        // as digits alone, so '4711-3/02' is expected as 4711302.
        Executar("insert into TCNAE (BDCODCNAE, BDCLASSIFICACAO, BDTAXACNAE) values (1, '4711-3/02', '2.00')");
    }
    void TearDown() override { TesteComContexto::TearDown(); }
    static void EmpresaComCnae(int prCod) {
        Empresa(prCod).Referencia(201801).Criar();
        Faseamento(prCod).Criar();
        // An update, so it has to come after Criar: it can only link the CNAE on reference rows
        // that already exist for the company.
        Executar("update TEMPRESAS_REF set BDCODCNAE = 1 where BDCODEMP = ?", {Variant(prCod)});
        Executar("insert into KRHF_BASE_TEMPGPS (BDCODEMP, BDREFEMP, BDFAP, BDRAT) values (?, 201801, 1.2345, 2)",
                 {Variant(prCod)});
    }
    // Builds a new generator for each run, so no setting or cached row passes from one run to the
    // next; what a second run knows of the first comes from the database.
    static void Rodar(int prEmp, TDateTime prData, bool prExclusao = false) {
        TComponent wDono(nullptr);
        auto* g = static_cast<TevtTabEstabDorva*>(TevtTabEstabDorva::Criar(&wDono));
        g->SetCodigoEmpresa(prEmp);
        g->SetDelete(prExclusao);
        g->SetDataEvento(prData);
        g->ExecuteTabela(false);
    }
    static std::vector<TLinhaEstab> Linhas() {
        // The left join keeps an event whose XML row is absent, so such an event still counts in
        // the size checks instead of vanishing from the list.
        auto q = Consulta(
            "select ARQ.BDCODEMP, ARQ.BDCHAVE, XML.BDXML from KRH_ESOCIAL_TARQUIVO ARQ left join "
            "KRH_ESOCIAL_TARQUIVO_XML XML on XML.BDCODEMP = ARQ.BDCODEMP and XML.BDCODIGO = ARQ.BDCODIGO where "
            "ARQ.BDCODTIPO = 2 order by ARQ.BDCODIGO");
        std::vector<TLinhaEstab> w;
        for (q->First(); !q->Eof(); q->Next())
            w.push_back(
                {q->FN("BDCODEMP").AsInteger(), q->FN("BDCHAVE").AsString(), UnZipBlob(q->FN("BDXML").AsString())});
        return w;
    }
};

// An alteration of an establishment whose CNAE is no longer known sends zeros (an inclusion
// would send nothing, which the auditor reports).
// Without the published schemas the installation is incomplete: the run stops naming the
// folder, stores no event, and no finding asks the clerk to mend the registration.
TEST_F(CicloEstab, SemEsquemasParaComAPastaENaoCulpaOCadastro) {
    EmpresaComCnae(5);
    // A writable array, because mkdtemp replaces the X characters in place with the name it
    // creates. The new folder is empty, so it holds no schema.
    char wModelo[] = "/tmp/dorva-sem-esquemas-XXXXXX";
    ASSERT_NE(mkdtemp(wModelo), nullptr);
    const std::string wPasta = wModelo;
    TValidadorEsquemaeSocial::SetPastaEsquemas(wPasta);
    std::string wFalha;
    // The exception is caught here so that the schema folder, a static setting of the validator
    // shared with later tests, is put back before the checks. If the run does not throw, wFalha
    // stays empty and the Contem checks below fail.
    try {
        Rodar(5, EncodeDate(2024, 1, 1));
    } catch (const std::exception& e) {
        wFalha = e.what();
    }
    TValidadorEsquemaeSocial::SetPastaEsquemas("");
    std::filesystem::remove_all(wPasta);
    EXPECT_TRUE(Contem(wFalha, "A instalação do módulo está incompleta")) << wFalha;
    EXPECT_TRUE(Contem(wFalha, wPasta)) << wFalha;
    EXPECT_TRUE(Linhas().empty());
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_INCONFORMIDADES").AsInteger(), 0);
    // With the schemas back the same run stores its event.
    Rodar(5, EncodeDate(2024, 1, 1));
    EXPECT_EQ(Linhas().size(), 1u);
}

TEST_F(CicloEstab, AlteracaoSemCnaeEnviaZeros) {
    EmpresaComCnae(12);
    Rodar(12, EncodeDate(2024, 1, 1));
    ASSERT_EQ(Linhas().size(), 1u);
    // Status 2 with a receipt makes the stored event an integrated one, so the next run answers
    // with an alteration. The update needs no filter, since the table holds one row here.
    Executar("update KRH_ESOCIAL_TARQUIVO set BDSTATUS = 2, BDRECIBO = '1.2.0000000000000000001'");
    Executar("update TEMPRESAS_REF set BDCODCNAE = null where BDCODEMP = 12");
    Rodar(12, EncodeDate(2024, 1, 1));
    const auto w = Linhas();
    ASSERT_EQ(w.size(), 2u);
    EXPECT_TRUE(Contem(w[1].Documento, "<alteracao><ideEstab>")) << w[1].Documento;
    // Seven zeros, the same width as a real code such as 4711302.
    EXPECT_TRUE(Contem(w[1].Documento, "<cnaePrep>0000000</cnaePrep>")) << w[1].Documento;
}

// Included, then integrated and changed: an alteration of the same establishment; then
// excluded for its month.
TEST_F(CicloEstab, InclusaoAlteracaoEExclusao) {
    EmpresaComCnae(12);
    Rodar(12, EncodeDate(2024, 1, 1));
    auto w = Linhas();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_TRUE(Contem(w[0].Documento, "<inclusao><ideEstab>")) << w[0].Documento;
    EXPECT_TRUE(Contem(w[0].Documento, "<cnaePrep>4711302</cnaePrep>")) << w[0].Documento;

    Executar("update KRH_ESOCIAL_TARQUIVO set BDSTATUS = 2, BDRECIBO = '1.2.0000000000000000001'");
    Executar("insert into TCNAE (BDCODCNAE, BDCLASSIFICACAO, BDTAXACNAE) values (2, '6201-5/01', '1.00')");
    Executar("update TEMPRESAS_REF set BDCODCNAE = 2 where BDCODEMP = 12");
    Rodar(12, EncodeDate(2024, 1, 1));
    w = Linhas();
    ASSERT_EQ(w.size(), 2u);
    EXPECT_TRUE(Contem(w[1].Documento, "<alteracao><ideEstab>")) << w[1].Documento;
    EXPECT_TRUE(Contem(w[1].Documento, "<cnaePrep>6201501</cnaePrep>")) << w[1].Documento;
    // The run is dated 2024-01, yet the alteration keeps the start month of the event it alters,
    // 2018-01.
    EXPECT_TRUE(Contem(w[1].Documento, "<iniValid>2018-01</iniValid>")) << w[1].Documento;

    // An exclusion looks for the event of the month it is given, hence January 2018, the start of
    // validity, and not the 2024 date of the earlier runs.
    Rodar(12, EncodeDate(2018, 1, 1), true);
    w = Linhas();
    ASSERT_EQ(w.size(), 3u);
    EXPECT_TRUE(Contem(w[2].Documento, "<exclusao><ideEstab>")) << w[2].Documento;
    EXPECT_TRUE(Contem(w[2].Documento, "<iniValid>2018-01</iniValid>")) << w[2].Documento;
    EXPECT_FALSE(Contem(w[2].Documento, "<dadosEstab>")) << w[2].Documento;
}

// An exclusion for a month without a stored S-1005 stores nothing.
TEST_F(CicloEstab, ExclusaoSemEventoDoMesNaoGravaNada) {
    EmpresaComCnae(12);
    Rodar(12, EncodeDate(2024, 1, 1));
    // The stored event starts in 2018-01. It covers May 2019 but does not start there, so the
    // exclusion finds nothing to exclude.
    Rodar(12, EncodeDate(2019, 5, 1), true);
    EXPECT_EQ(Linhas().size(), 1u);
}

// No company given: every company active in eSocial gets its establishment.
TEST_F(CicloEstab, ExecucaoParaTodasAsEmpresas) {
    EmpresaComCnae(12);
    EmpresaComCnae(13);
    Rodar(0, EncodeDate(2024, 1, 1));
    const auto w = Linhas();
    ASSERT_EQ(w.size(), 2u);
    // The rows may come in either order: 12 + 13 = 25 accepts both, while one company stored twice
    // would give 24 or 26.
    EXPECT_EQ(w[0].Empresa + w[1].Empresa, 25);
    EXPECT_NE(w[0].Empresa, w[1].Empresa);
    for (const auto& l : w) EXPECT_TRUE(Contem(l.Documento, "<inclusao>")) << l.Documento;
}

}  // namespace
