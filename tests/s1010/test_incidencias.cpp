// Incidence codes of the S-1010: the payroll code in two digits, the union code by the
// older-rules marker, the special-regime code of public administration in both layouts, and
// the suspended code while a process in force suspends the incidence; the process groups of
// the document.
#include <gtest/gtest.h>

#include "S1010Teste.h"

namespace {

// Each test seeds company 1 with pay item 10, a validity record, a nature and a payroll row in
// 202403, runs the generator for that month and reads the stored document element by element.
// Documento does this in one call; tests that need the generator itself, a second validity record
// or a second run repeat the steps by hand. Database rows and marker files outlive a case, so the
// loops clear or reset them before each one.
class IncidenciasS1010 : public TesteS1010 {
protected:
    // Pay item 10 with the class and validity given, used in 202403; the run's document.
    std::string Documento(const std::string& prClasse, const TVigenciaRubricaTeste& prVigencia) {
        Rubrica(10).Classe(prClasse).Criar();
        prVigencia.Criar();
        Natureza(10, 1000);
        // This payroll row is what gets the pay item selected; without a use the run would store
        // no event for it.
        Executar("insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER) values (1, 100, 202403, 10)");
        Gerador(1, 202403)->ExecuteTabela(false);
        const auto wLinhas = Linhas(1);
        // The string is empty when the run stored no row, so a test that looks for absent text has
        // to check for a non-empty document first.
        return wLinhas.empty() ? std::string() : wLinhas.back().Documento;
    }
};

// Without a process the payroll's codes are sent as they are, in two digits (income tax
// as a number).
TEST_F(IncidenciasS1010, CodigoDaFolhaEmDoisDigitosSemProcesso) {
    struct TCaso {
        const char* Id;
        const char* Inss;
        const char* Irrf;
        const char* Fgts;
        const char* CodIncCP;
        const char* CodIncIRRF;
        const char* CodIncFGTS;
    };
    // The payroll's 1 and 0 are padded to 01 and 00, while the income-tax 9 stays 9. The last case
    // shows that suspension codes coming from the payroll itself pass unchanged when no process
    // exists.
    const TCaso wCasos[] = {
        {"um_digito", "1", "9", "0", "01", "9", "00"},
        {"dois_digitos", "11", "11", "11", "11", "11", "11"},
        {"codigos_de_suspensao_da_folha", "91", "13", "92", "91", "13", "92"},
    };
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        // Every case reuses pay item 10, and an event left by the case before, even a pending one,
        // would turn the next run into an alteration or into no row at all.
        Executar("delete from KRH_ESOCIAL_TARQUIVO");
        Executar("delete from KRH_ESOCIAL_TRUBRICAS");
        Executar("delete from KRHF_EMP_TVERBAFN");
        Executar("delete from KRH_BASE_TRUBRICAESOCIAL_VER");
        Executar("delete from KRH_BASE_TVERBAS_REF");
        Executar("delete from KRH_BASE_TVERBAS");
        const std::string wDoc = Documento(
            "1.001.001.001", VigenciaRubrica(10, 201801).IncidInss(c.Inss).IncidIrrf(c.Irrf).IncidFgts(c.Fgts));
        ASSERT_FALSE(wDoc.empty());
        EXPECT_EQ(Elemento(wDoc, "codIncCP"), c.CodIncCP);
        EXPECT_EQ(Elemento(wDoc, "codIncIRRF"), c.CodIncIRRF);
        EXPECT_EQ(Elemento(wDoc, "codIncFGTS"), c.CodIncFGTS);
        // The common prefix covers the social-security, income-tax and FGTS groups in one search.
        EXPECT_EQ(wDoc.find("ideProcesso"), std::string::npos);
    }
}

// The union contribution's code (kept by the generator, never sent in the document) follows
// the older-rules marker: without it always "00"; with it "31" for the union class and "91"
// while a process decided by the event's month suspends it.
TEST_F(IncidenciasS1010, CodigoSindicalPeloMarcadorDeRegrasAntigas) {
    struct TCaso {
        const char* Id;
        bool Marcador;
        const char* Classe;
        TDateTime Decisao;  // 0: no process
        const char* Esperado;
    };
    // The decision of 10 January 2018 falls within the event's month, 201801, so with the marker
    // it gives 91. The one of 10 June 2024 comes after both that month and the run's 202403, so
    // the class still decides and the code stays 31.
    const TCaso wCasos[] = {
        {"sem_marcador_classe_sindical", false, "0.004.0.1.001", 0, "00"},
        {"sem_marcador_suspensa", false, "0.004.0.1.001", EncodeDate(2018, 1, 10), "00"},
        {"com_marcador_classe_sindical", true, "0.004.0.1.001", 0, "31"},
        {"com_marcador_outra_classe", true, "1.001.001.001", 0, "00"},
        {"com_marcador_suspensa", true, "0.004.0.1.001", EncodeDate(2018, 1, 10), "91"},
        {"com_marcador_decisao_posterior", true, "0.004.0.1.001", EncodeDate(2024, 6, 10), "31"},
    };
    const std::string wMarcador = ContextoHost().CaminhoLocal("C:\\esocial2.5.qdr");
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        for (const char* t : {"KRH_ESOCIAL_TARQUIVO", "KRH_ESOCIAL_TRUBRICAS", "KRHF_EMP_TVERBAFN",
                              "KRH_EMP_TPROCESSOS_VERBAS", "TPROCESSO_JUDADM_ITEM", "TPROCESSO_JUDADM",
                              "KRH_BASE_TRUBRICAESOCIAL_VER", "KRH_BASE_TVERBAS_REF", "KRH_BASE_TVERBAS"})
            Executar(std::string("delete from ") + t);
        // Only the presence of the marker file counts, so it is written empty. It survives from
        // case to case, which is why a case without it has to delete it.
        if (c.Marcador) {
            ForceDirectories(ExtractFilePath(wMarcador));
            GravarArquivoTexto(wMarcador, "");
        } else {
            DeleteFile(wMarcador);
        }
        if (c.Decisao != 0) ProcessoJudAdm(1, 5).Vigencia(201801).Item(2, 5, 77, 1, c.Decisao).Verba(10).Criar();
        Rubrica(10).Classe(c.Classe).Criar();
        VigenciaRubrica(10, 201801).Criar();
        Natureza(10, 1000);
        Executar("insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER) values (1, 100, 202403, 10)");
        // The generator is kept in a variable because the union code can be read only from it
        // after the run.
        auto g = Gerador(1, 202403);
        g->ExecuteTabela(false);
        EXPECT_EQ(g->_CodIncSIND(), c.Esperado);
        ASSERT_EQ(Linhas(1).size(), 1u);
        EXPECT_EQ(Linhas(1)[0].Documento.find("codIncSIND"), std::string::npos);
    }
    // The last cases leave the marker in place, and later tests would otherwise run under the
    // older rules.
    DeleteFile(wMarcador);
}

// The special-regime code goes only with a public-administration company (legal nature
// 1xxx), from the pay item's newest validity record, in both layouts.
TEST_F(IncidenciasS1010, CodigoDoRegimeProprioSoParaAdministracaoPublica) {
    struct TCaso {
        const char* Id;
        bool Leiaute12;
        int NatJur;
        const char* Esperado;  // "": no element
    };
    const TCaso wCasos[] = {
        {"publica_leiaute_1_3", false, 1031, "12"},
        {"publica_leiaute_1_2", true, 1031, "12"},
        {"privada_leiaute_1_3", false, 2062, ""},
        {"privada_leiaute_1_2", true, 2062, ""},
    };
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        for (const char* t : {"KRH_ESOCIAL_TARQUIVO", "KRH_ESOCIAL_TRUBRICAS", "KRHF_EMP_TVERBAFN",
                              "KRH_BASE_TRUBRICAESOCIAL_VER", "KRH_BASE_TVERBAS_REF", "KRH_BASE_TVERBAS"})
            Executar(std::string("delete from ") + t);
        MarcadorLeiaute12(c.Leiaute12);
        Executar("update TEMPRESAS_REF set BDCODNATJUR = ? where BDCODEMP = 1", {Variant(c.NatJur)});
        // A later validity record than the one in force gives the code.
        Rubrica(10).Classe("1.001.001.001").Criar();
        VigenciaRubrica(10, 201801).IncidCprp("11").Criar();
        // This record starts after the run's month, 202403, yet its 12 is expected instead of the
        // 11 of the record in force since 201801.
        VigenciaRubrica(10, 202501).IncidCprp("12").Criar();
        Natureza(10, 1000);
        Executar("insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER) values (1, 100, 202403, 10)");
        Gerador(1, 202403)->ExecuteTabela(false);
        const auto wLinhas = Linhas(1);
        ASSERT_FALSE(wLinhas.empty());
        const std::string& wDoc = wLinhas.front().Documento;
        // The namespace proves that the marker really switched the layout; otherwise both layout
        // cases could pass on the same one.
        EXPECT_NE(wDoc.find(c.Leiaute12 ? "v_S_01_02_00" : "v_S_01_03_00"), std::string::npos);
        EXPECT_EQ(Elemento(wDoc, "codIncCPRP"), c.Esperado) << wDoc;
        // Elemento gives an empty string for a missing element, so the raw search is what shows
        // that the tag is absent and not merely empty.
        if (!*c.Esperado) {
            EXPECT_EQ(wDoc.find("codIncCPRP"), std::string::npos);
        }
    }
    // The last case turns the 1.2 marker on, so it is turned off for the tests that follow.
    MarcadorLeiaute12(false);
}

// A process in force for the pay item turns its incidences into their suspended codes.
TEST_F(IncidenciasS1010, ProcessoEmVigorSuspendeAIncidencia) {
    struct TCaso {
        const char* Id;
        const char* Classe;
        // Chooses the incidence the process suspends: 1 and 2 social security, 3 income tax, 4
        // FGTS.
        int Objeto;
        bool Deposito;
        const char* Inss;
        const char* Irrf;
        // These two flags of the validity record refine the suspended code: with income-tax code
        // 11 and class 1.002, flag 1 gives 9011 and flag 3 gives 9012.
        int IrrfVer;
        int FgtsVer;
        const char* Elemento;
        const char* Esperado;
    };
    // For social security, payroll code 11 leaves the choice to the class (5 gives 92, 8.001 gives
    // 93, 4.010 gives 94, class 1.001 gives 91), while codes 13 and 22 give 95 and 98 in that same
    // class 1.001. Income-tax 31 becomes 9831 with a deposit and 9031 without one. FGTS follows
    // its flag, except that class 7.001.3 turns the 91 of flag 1 into 93.
    const TCaso wCasos[] = {
        {"cp_outros", "1.001.001.001", 1, false, "11", "11", 1, 1, "codIncCP", "91"},
        {"cp_classe_5_completa", "5.001.001.001", 1, false, "11", "11", 1, 1, "codIncCP", "92"},
        {"cp_classe_8_001", "8.001.001.001", 2, false, "11", "11", 1, 1, "codIncCP", "93"},
        {"cp_classe_4_010", "4.010.001.001", 1, false, "11", "11", 1, 1, "codIncCP", "94"},
        {"cp_codigo_13", "1.001.001.001", 1, false, "13", "11", 1, 1, "codIncCP", "95"},
        {"cp_codigo_22", "1.001.001.001", 1, false, "22", "11", 1, 1, "codIncCP", "98"},
        {"irrf_31_com_deposito", "1.001.001.001", 3, true, "11", "31", 1, 1, "codIncIRRF", "9831"},
        {"irrf_31_sem_deposito", "1.001.001.001", 3, false, "11", "31", 1, 1, "codIncIRRF", "9031"},
        {"irrf_41", "1.001.001.001", 3, false, "11", "41", 1, 1, "codIncIRRF", "9041"},
        {"irrf_flag_1_classe_1_001_0", "1.001.0.01.001", 3, false, "11", "11", 1, 1, "codIncIRRF", "9014"},
        {"irrf_flag_1", "1.002.001.001", 3, false, "11", "11", 1, 1, "codIncIRRF", "9011"},
        {"irrf_flag_3", "1.002.001.001", 3, false, "11", "11", 3, 1, "codIncIRRF", "9012"},
        {"fgts_flag_1", "1.001.001.001", 4, false, "11", "11", 1, 1, "codIncFGTS", "91"},
        {"fgts_flag_3", "1.001.001.001", 4, false, "11", "11", 1, 3, "codIncFGTS", "92"},
        {"fgts_flag_1_classe_7_001_3", "7.001.3.01.001", 4, false, "11", "11", 1, 1, "codIncFGTS", "93"},
    };
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        Executar("delete from KRH_ESOCIAL_TARQUIVO");
        Executar("delete from KRH_ESOCIAL_TRUBRICAS");
        Executar("delete from KRHF_EMP_TVERBAFN");
        Executar("delete from KRH_EMP_TPROCESSOS_VERBAS");
        Executar("delete from TPROCESSO_JUDADM_ITEM");
        Executar("delete from TPROCESSO_JUDADM");
        Executar("delete from KRH_BASE_TRUBRICAESOCIAL_VER");
        Executar("delete from KRH_BASE_TVERBAS_REF");
        Executar("delete from KRH_BASE_TVERBAS");
        // The process starts in 201801, the event's own month, and is decided within it, so it is
        // in force in every case and only the item's object and deposit vary.
        ProcessoJudAdm(1, 5)
            .Vigencia(201801)
            .Item(2, c.Objeto, 77, 1, EncodeDate(2018, 1, 10), c.Deposito)
            .Verba(10)
            .Criar();
        const std::string wDoc = Documento(
            c.Classe, VigenciaRubrica(10, 201801).IncidInss(c.Inss).IncidIrrf(c.Irrf).Irrf(c.IrrfVer).Fgts(c.FgtsVer));
        EXPECT_EQ(Elemento(wDoc, c.Elemento), c.Esperado);
    }
}

// Both processes name pay item 10 but must leave it alone: the first ended in 201712, before the
// event's month 201801, and the second is in force but its item is of kind 1, where the suspending
// ones are of kind 2.
TEST_F(IncidenciasS1010, ProcessoEncerradoOuDeOutroEventoNaoSuspende) {
    ProcessoJudAdm(1, 5).Vigencia(201701, 201712).Item(2, 1, 77).Verba(10).Criar();  // ended before
    ProcessoJudAdm(1, 6).Vigencia(201801).Item(1, 1, 78).Verba(10).Criar();          // an establishment item
    const std::string wDoc = Documento("1.001.001.001", VigenciaRubrica(10, 201801));
    EXPECT_EQ(Elemento(wDoc, "codIncCP"), "11");
    EXPECT_EQ(wDoc.find("ideProcesso"), std::string::npos);
}

// The groups follow the process cursor: social security (each with the extent of its own
// decision and its suspension code), income tax (with its code), FGTS; union items write nothing.
TEST_F(IncidenciasS1010, GruposDeProcesso) {
    // Each item has its own suspension code, 11 to 15, so a code in the document can be traced
    // back to a single item.
    ProcessoJudAdm(1, 5)
        .Numero("00012345620238260001")
        .Vigencia(201801)
        .Item(2, 1, 11, 0)
        .Item(2, 3, 13)
        .Verba(10)
        .Criar();
    ProcessoJudAdm(1, 6)
        .Numero("00012345620238260002")
        .Vigencia(201801)
        .Item(2, 2, 12)
        .Item(2, 4, 14)
        .Item(2, 5, 15)
        .Verba(10)
        .Criar();
    const std::string wDoc = Documento("1.001.001.001", VigenciaRubrica(10, 201801));
    ASSERT_FALSE(wDoc.empty());
    // Groups are ordered by tax and then by process, so both social-security groups come before
    // the first process's income-tax group. The extent matches the item's object, 1 or 2. The FGTS
    // group carries no suspension code, so 14 does not appear in it. Searching for one unbroken
    // string also checks the order and that nothing stands between the groups.
    EXPECT_NE(wDoc.find("<ideProcessoCP><tpProc>2</tpProc><nrProc>00012345620238260001</nrProc>"
                        "<extDecisao>1</extDecisao><codSusp>11</codSusp></ideProcessoCP>"
                        "<ideProcessoCP><tpProc>2</tpProc><nrProc>00012345620238260002</nrProc>"
                        "<extDecisao>2</extDecisao><codSusp>12</codSusp></ideProcessoCP>"
                        "<ideProcessoIRRF><nrProc>00012345620238260001</nrProc><codSusp>13</codSusp>"
                        "</ideProcessoIRRF><ideProcessoFGTS><nrProc>00012345620238260002</nrProc></ideProcessoFGTS>"),
              std::string::npos)
        << wDoc;
}

// In an alteration, too, each social-security process carries its own extent.
TEST_F(IncidenciasS1010, AlteracaoComExtensaoDeCadaProcesso) {
    const std::string wInclusao = Documento("1.001.001.001", VigenciaRubrica(10, 201801));
    ASSERT_FALSE(wInclusao.empty());
    // The first event has to count as integrated for the next change to go out as an alteration.
    IntegraTodos(1);
    ProcessoJudAdm(1, 5).Numero("00012345620238260001").Vigencia(201801).Item(2, 1, 11).Verba(10).Criar();
    ProcessoJudAdm(1, 6).Numero("00012345620238260002").Vigencia(201801).Item(2, 2, 12).Verba(10).Criar();
    // The generator is called directly because Documento would insert pay item 10 and its payroll
    // row again.
    Gerador(1, 202403)->ExecuteTabela(false);
    const auto wLinhas = Linhas(1);
    ASSERT_EQ(wLinhas.size(), 2u);
    const std::string& wDoc = wLinhas[1].Documento;
    EXPECT_NE(wDoc.find("<alteracao>"), std::string::npos);
    EXPECT_NE(wDoc.find("<extDecisao>1</extDecisao><codSusp>11</codSusp>"), std::string::npos) << wDoc;
    EXPECT_NE(wDoc.find("<extDecisao>2</extDecisao><codSusp>12</codSusp>"), std::string::npos) << wDoc;
    // The pay item's own records did not change; the new processes alone move the code from 11 to
    // 91.
    EXPECT_EQ(Elemento(wDoc, "codIncCP"), "91");
}

}  // namespace
