// Connection module: event identifiers and row keys from the application server, server
// key blocks per company, the action log, and the stored form of BDXML.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <regex>
#include <set>

#include "BancoServicos.h"
#include "ModuloEnlace/uDataSnapUtil.h"
#include "ModuloEnlace/uRHMetodosClient.h"
#include "ModuloEnlace/uZipBlob.h"
#include "ModuloEnlace/udmQDRConnection.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uLogEvent.h"

namespace {

class Enlace : public BancoServicos {
protected:
    // The fixed clock lets tests expect exact values: the time part of an Id is always
    // 20240305140709, and a log row's BDDATAHORA can be compared directly. FGuarda is built before
    // SetUp and destroyed after TearDown, so it spans this change to the context.
    void SetUp() override { ContextoHost().FixarRelogio(EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9)); }
    // The failure hook is static and would outlive the test that set it. Clearing it here also
    // covers tests that stop early.
    void TearDown() override { TRHMetodosClient::SetGanchoFalha(nullptr); }
    // Each call builds another proxy over the connection of dmQDRConnection(), and the caller owns
    // it.
    static std::unique_ptr<TRHMetodosClient> Proxy() {
        return TDataSnapUtil::CriaMetodosClient<TRHMetodosClient>(dmQDRConnection().GetConexao());
    }
    TContextoHost::TGuarda FGuarda;
};

}  // namespace

TEST_F(Enlace, IdDoEventoPorDocumentoENaturezaJuridica) {
    // For a CNPJ the expected value is 1, the first 8 digits and six zeros: 12345678000195 gives 1
    // 12345678 000000. The five legal natures tried as natjur_* keep all 14 digits instead. A CPF
    // gives 2, its 11 digits and three zeros, whatever the legal nature. Punctuation in the
    // document makes no difference.
    const struct {
        const char* Id;
        const char* Documento;
        int NatJur;
        const char* Inscricao;  // type and 14 digits
    } cCasos[] = {
        {"cnpj_raiz", "12.345.678/0001-95", 2062, "112345678000000"},
        {"cnpj_sem_pontuacao", "12345678000195", 2240, "112345678000000"},
        {"natjur_1015", "12345678000195", 1015, "112345678000195"},
        {"natjur_1040", "12345678000195", 1040, "112345678000195"},
        {"natjur_1074", "12345678000195", 1074, "112345678000195"},
        {"natjur_1163", "12345678000195", 1163, "112345678000195"},
        {"natjur_1341", "12345678000195", 1341, "112345678000195"},
        {"cpf", "123.456.789-09", 0, "212345678909000"},
        {"cpf_natjur_publica", "12345678909", 1015, "212345678909000"},
    };
    // The parts add up to the 36 characters checked below: "ID", 1 type digit, 14 for the
    // document, 14 for date and time, 5 for the sequence.
    const std::regex cFormato("ID[12][0-9]{14}20240305140709[0-9]{5}");
    auto wProxy = Proxy();
    for (const auto& c : cCasos) {
        const std::string wId = wProxy->GetIdEventoeSocial(c.Documento, c.NatJur);
        EXPECT_EQ(wId.size(), 36u) << c.Id;
        EXPECT_TRUE(std::regex_match(wId, cFormato)) << c.Id << ": " << wId;
        EXPECT_EQ(wId.substr(2, 15), c.Inscricao) << c.Id;
    }
    // The legal nature may also be passed as text, and "1015" must select the full CNPJ just as
    // the number does.
    EXPECT_EQ(wProxy->GetIdEventoeSocial("12345678000195", "1015").substr(2, 15), "112345678000195");
}

TEST_F(Enlace, IdNaoSeRepeteNoMesmoSegundo) {
    auto wProxy = Proxy();
    std::set<std::string> wIds;
    // The clock stands still, so all 3000 Ids share document and time and can differ only in the
    // five-digit sequence. The count must stay below 100000, where five digits would have to
    // repeat.
    const int cChamadas = 3000;
    for (int i = 0; i < cChamadas; ++i) wIds.insert(wProxy->GetIdEventoeSocial("12345678000195", 2062));
    EXPECT_EQ(wIds.size(), static_cast<size_t>(cChamadas));
    // A second proxy continues the same sequence.
    EXPECT_EQ(wIds.count(Proxy()->GetIdEventoeSocial("12345678000195", 2062)), 0u);
}

TEST_F(Enlace, FalhaDoServidorChegaAoChamador) {
    auto wProxy = Proxy();
    // Armed through the class, not through the proxy, and used up by one call. The message reaches
    // the caller with "Remote error: " in front.
    TRHMetodosClient::FalharProximaChamada("Servidor indisponível");
    try {
        wProxy->GetIdEventoeSocial("12345678000195", 2062);
        FAIL() << "a chamada deveria falhar";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Remote error: Servidor indisponível");
    }
    EXPECT_NO_THROW(wProxy->GetIdEventoeSocial("12345678000195", 2062));  // only the next call fails

    int wChamadas = 0;
    // The hook receives the name of the method called. Because && stops at the first false part,
    // only GetChaveEvtESocial calls are counted: the first passes, the second throws, and the
    // GetIdEventoeSocial call below is left alone. The counter is captured by reference, so the
    // hook must not be used once this test has ended.
    TRHMetodosClient::SetGanchoFalha([&wChamadas](const std::string& prMetodo) {
        if (prMetodo == "GetChaveEvtESocial" && ++wChamadas == 2) throw Exception("Remote error: sem chaves");
    });
    EXPECT_NO_THROW(wProxy->GetChaveEvtESocial(1));
    EXPECT_THROW(wProxy->GetChaveEvtESocial(1), Exception);
    EXPECT_NO_THROW(wProxy->GetIdEventoeSocial("12345678909", 0));
}

TEST_F(Enlace, DocumentoInvalidoNaoGeraId) {
    auto wProxy = Proxy();
    // These have 0, 3, 13 and 15 digits, on both sides of the 14 of a CNPJ and never the 11 of a
    // CPF.
    for (const char* wDoc : {"", "123", "1234567800019", "123456780001950"})
        EXPECT_THROW(wProxy->GetIdEventoeSocial(wDoc, 2062), Exception) << wDoc;
}

TEST_F(Enlace, ChaveDoEventoVemDoGeradorEmOrdem) {
    auto wProxy = Proxy();
    const int a = wProxy->GetChaveEvtESocial(1);
    const int b = wProxy->GetChaveEvtESocial(2);
    EXPECT_GT(a, 0);
    // The arguments differ, 1 and 2, yet the keys are consecutive: one sequence serves both.
    EXPECT_EQ(b, a + 1);
}

// A follow-up event built and stored while another is being stored (its own run inside the
// outer one) takes its own key, and the outer row still gets the key its Id's sequence names.
TEST_F(Enlace, ChaveDaLinhaSegueOIdMesmoComEventoAninhado) {
    auto wProxy = Proxy();
    TRHMetodosClient::NovaRodada();
    const std::string wExterno = wProxy->GetIdEventoeSocial("12345678000195", 2062);
    TRHMetodosClient::NovaRodada();
    const std::string wInterno = wProxy->GetIdEventoeSocial("12345678000195", 2062);
    // Gives the last five digits of a key, padded with zeros, as they stand in an Id: 42 becomes
    // "00042" and 123456 becomes "23456".
    auto wSequencia = [](int prChave) {
        char w[8];
        std::snprintf(w, sizeof w, "%05d", prChave % 100000);
        return std::string(w);
    };
    // The keys are asked for in the opposite order to the Ids. Handing them out simply in order of
    // request would give the inner event the outer one's number.
    const int wChaveInterna = wProxy->GetChaveEvtESocial(1, wInterno);
    const int wChaveExterna = wProxy->GetChaveEvtESocial(1, wExterno);
    // Position 31 is where the sequence starts: 2 for "ID", 15 for type and document, 14 for date
    // and time.
    EXPECT_EQ(wSequencia(wChaveInterna), wInterno.substr(31));
    EXPECT_EQ(wSequencia(wChaveExterna), wExterno.substr(31));
    EXPECT_NE(wChaveInterna, wChaveExterna);
    // Taken once: the same Id again gets a fresh key.
    const int wOutra = wProxy->GetChaveEvtESocial(1, wExterno);
    EXPECT_NE(wOutra, wChaveExterna);
    EXPECT_NE(wOutra, wChaveInterna);
}

TEST_F(Enlace, ChavesDoServidorEmBlocosPorEmpresa) {
    TdmQDRConnection& dm = dmQDRConnection();
    // The return value is the first key of a reserved block, and the third argument is the block's
    // size. A request for 1 returns 1, the next for 10 returns 2, and the one after that gets 12.
    EXPECT_EQ(dm.GetChaveDoServidor("KTRE_EMP_TLANCAMENTO", 1, 1), 1);
    EXPECT_EQ(dm.GetChaveDoServidor("KTRE_EMP_TLANCAMENTO", 1, 10), 2);  // 2 to 11
    // The table name is matched without regard to case, so this continues the same counter instead
    // of starting one at 1.
    EXPECT_EQ(dm.GetChaveDoServidor("ktre_emp_tlancamento", 1, 1), 12);
    EXPECT_EQ(dm.GetChaveDoServidor("KTRE_EMP_TLANCAMENTO", 2, 5), 1);  // another company counts apart
    EXPECT_EQ(dm.GetChaveDoServidor("KCT_TTAREFA", 0, 1), 1);           // another table too
    // Company 2 took 1 to 5 above, so its next key is 6, untouched by the blocks of company 1.
    EXPECT_EQ(dm.GetChaveDoServidor("KTRE_EMP_TLANCAMENTO", 2, 1), 6);
    {
        TUnidadeTrabalho wUnidade;  // the caller's unit: undone with it
        // Reserves 13 to 15 inside the caller's unit of work, which ends without a commit. The
        // reservation is undone with it, so 13 is handed out again below; a counter kept outside
        // the unit would give 16 there.
        EXPECT_EQ(dm.GetChaveDoServidor("KTRE_EMP_TLANCAMENTO", 1, 3), 13);
    }
    EXPECT_EQ(dm.GetChaveDoServidor("KTRE_EMP_TLANCAMENTO", 1, 1), 13);

    // A name that is not a plain identifier, an empty name and a block of size 0 are each refused
    // with an exception instead of a key.
    EXPECT_THROW(dm.GetChaveDoServidor("X'; drop table T", 1, 1), Exception);
    EXPECT_THROW(dm.GetChaveDoServidor("", 1, 1), Exception);
    EXPECT_THROW(dm.GetChaveDoServidor("KCT_TTAREFA", 1, 0), Exception);
}

TEST_F(Enlace, LogEventGravaLinhaDaAcao) {
    ContextoHost().WP_CODIGOUSUARIO = 7;
    ContextoHost().WP_EMPRESA = 3;
    ContextoHost().CodigoSistema = 2;
    TComponent wTela(nullptr);
    wTela.SetClassName("TfrCadColaboradores");
    {
        TLogEvent wLog(nullptr, &wTela, logProcesso);
        // The log starts with the company in the context, 3. The SetEmpresaAtual(12) below
        // replaces it for this log, and the row must carry 12.
        EXPECT_EQ(wLog.EmpresaAtual(), 3);
        wLog.ClearAcao();
        wLog.SetEmpresaAtual(12);
        wLog.SetDadosPrincipais("BDCODCOL", 34);
        TStringList wLinhas;
        wLinhas.Add("A configuração de eventos SST dessa empresa está como \"Não informado\".");
        wLinhas.Add("Opção selecionada: Sim");
        wLog.AddAcao(wLinhas);
        wLog.Logger("KRH_EMP_ESOCIAL_TCONFIGSST");
    }
    TSQLMGRPool q;
    q->CommandText("select * from KRH_LOG_ACOES where BDTABELA = 'KRH_EMP_ESOCIAL_TCONFIGSST'", eaNone);
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FN("BDCODEMP").AsInteger(), 12);
    EXPECT_EQ(q->FN("BDCODUSU").AsInteger(), 7);
    EXPECT_EQ(q->FN("BDCODSIS").AsInteger(), 2);
    EXPECT_EQ(q->FN("BDTIPOACAO").AsInteger(), static_cast<int>(logProcesso));
    EXPECT_EQ(q->FN("BDTELA").AsString(), "TfrCadColaboradores");
    // Main data is stored as name=value. The action lines checked next are joined by a single
    // '\n', with none after the last.
    EXPECT_EQ(q->FN("BDDADOSPRINCIPAIS").AsString(), "BDCODCOL=34");
    EXPECT_EQ(q->FN("BDACOES").AsString(),
              "A configuração de eventos SST dessa empresa está como \"Não informado\".\nOpção selecionada: Sim");
    EXPECT_DOUBLE_EQ(q->FN("BDDATAHORA").AsDateTime(), EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9));
}

TEST_F(Enlace, LogEventReiniciadoEntreEntradas) {
    TLogEvent wLog(nullptr, nullptr, logImportacao);
    // There is no screen component to take a class name from, so the name is set by hand. It has
    // to survive the resets in the loop, as the second row is checked for it.
    wLog.setNomeTela("TfrAmbienteTransmissaoeSocial");
    for (int wColaborador : {1, 2}) {
        wLog.SetDadosPrincipais("BDCODEMP", 5);
        wLog.SetDadosPrincipais("BDCODCOL", wColaborador);
        wLog.AddAcao("Importação da ficha financeira de IRRF do colaborador " + IntToStr(wColaborador));
        wLog.Logger("KRHF_EMP_TFICHAIRRF");
        // Resets the entry before the next worker. The second row must show only its own data,
        // "BDCODEMP=5; BDCODCOL=2", and a single action line, with nothing from the first.
        wLog.InicializaVariaveis(true);
    }
    TSQLMGRPool q;
    q->CommandText(
        "select BDDADOSPRINCIPAIS, BDACOES, BDTELA from KRH_LOG_ACOES where BDTABELA = 'KRHF_EMP_TFICHAIRRF' "
        "order by BDCODIGO",
        eaNone);
    ASSERT_EQ(q->RecordCount(), 2);
    // Moves on to the second row, the one written after a reset; the order by BDCODIGO is what
    // makes it the second.
    q->Next();
    EXPECT_EQ(q->FN("BDDADOSPRINCIPAIS").AsString(), "BDCODEMP=5; BDCODCOL=2");
    EXPECT_EQ(q->FN("BDACOES").AsString(), "Importação da ficha financeira de IRRF do colaborador 2");
    EXPECT_EQ(q->FN("BDTELA").AsString(), "TfrAmbienteTransmissaoeSocial");
}

TEST_F(Enlace, XMLCompactadoVoltaIgualDoBanco) {
    TSQLMGRPool q;
    // recreate replaces a table left by an earlier run. Sub_type 0 is a binary blob, so the
    // compressed bytes are stored without character set conversion.
    q->CommandText("recreate table TMP_ZIPBLOB (BDCODIGO integer not null primary key, BDXML blob sub_type 0)",
                   eaExecute);
    std::string wXML = "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtAdmissao/v_S_01_03_00\">";
    for (int i = 0; i < 500; ++i) wXML += "<nmTrab>José da Conceição " + IntToStr(i) + "</nmTrab>";
    wXML += "</eSocial>";
    // Sent as a parameter because compressed data can contain any byte, including quotes and
    // zeros, which could not stand in the SQL text.
    q->CommandTextParams("insert into TMP_ZIPBLOB values (1, ?)", {Variant(ZipBlob(wXML))}, eaExecute);
    q->CommandText("select BDXML from TMP_ZIPBLOB where BDCODIGO = 1", eaNone);
    const std::string wGuardado = q->FN("BDXML").AsString();
    // Without this check, a pair of functions that did nothing would also pass the round trip. The
    // 500 nearly equal elements make sure there is something to gain.
    EXPECT_LT(wGuardado.size(), wXML.size());
    EXPECT_EQ(UnZipBlob(wGuardado), wXML);
}

TEST_F(Enlace, PastasPadraoFicamAoLadoDoBanco) {
    // A fresh context, not the shared ContextoHost(), so that no folder set elsewhere hides the
    // defaults.
    const TContextoHost wNovo;  // no folder set
    const std::string wPasta = ExtractFilePath(FBanco);
    EXPECT_EQ(wNovo.PastaUnidadeC(), wPasta + "unidade_c/");
    EXPECT_EQ(wNovo.PastaPrograma(), wPasta + "programa/");
    // The "c:\" prefix is replaced by the unidade_c folder beside the database, while the file
    // name is kept.
    EXPECT_EQ(wNovo.CaminhoLocal("c:\\exportarinicial.qdr"), wPasta + "unidade_c/exportarinicial.qdr");
    EXPECT_EQ(wNovo.ArquivoPrograma("cronometro.qdr"), wPasta + "programa/cronometro.qdr");
}
