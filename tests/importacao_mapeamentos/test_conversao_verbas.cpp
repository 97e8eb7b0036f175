// The pay-item mapping form's conversion of the older product's pay-item and pay tables: the
// pay items met linked automatically (or kept with 0 for the clerk), the progress window and
// the elapsed-time label, the refusals before anything is copied, and the mode switched off
// again after a failure; also through "dorva importar associacoes --origem".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "DorvaTeste.h"
#include "ImportacaoTeste.h"
#include "QDRPackagesComponents/Uobjectdao.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "VCL/uRestaura.h"
#include "uBarraImportacao.h"
#include "uEscritaParadox.h"
#include "ufrAssociaVerbasImportacao.h"
#include "ufrImportacaoConcorrentes.h"

namespace fs = std::filesystem;

namespace {

const std::vector<TCampoParadox> cCamposVerbas = {{"BDCODIGO", 'I'}, {"BDDESCRICAO", 'A', 40}};
const std::vector<TCampoParadox> cCamposPagamento = {{"BDCODEMP", 'I'}, {"BDVERBA", 'I'}, {"BDVALOR", '$'}};

class ConversaoVerbas : public ImportacaoTeste {
protected:
    void SetUp() override {
        ImportacaoTeste::SetUp();
        // The product's items: 7 of the same description, 8 of another one.
        Executar("insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER) values (7, 'SALARIO')");
        Executar("insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER) values (8, 'ADICIONAL NOTURNO')");
        EscreveOrigem();
        NovasTelas();
    }
    // The older product: its items 7, 8 and 9; company 1 pays 7 (twice) and 8, company 2 pays 9
    // and 10, an item its table of items does not have.
    void EscreveOrigem() const {
        fs::remove_all(FOrigem + "QDR");
        Tabela("QDR/KMAR/Base/TVERBAS.DB", cCamposVerbas, {{"7", "SALÁRIO"}, {"8", "HORAS EXTRAS"}, {"9", "FALTAS"}});
        Tabela("QDR/KMAR/Base/TVERBAUX.DB", {{"BDCODIGO", 'I'}, {"BDTIPOCODIGO", 'I'}}, {{"7", "1"}});
        Tabela("QDR/KMAR/Empresas/0001/IMPFOL.DB", cCamposPagamento,
               {{"1", "7", "1000.50"}, {"1", "7", "20"}, {"1", "8", "30"}});
        Tabela("QDR/KMAR/Empresas/0002/IMPFER.DB", cCamposPagamento, {{"2", "9", "5"}, {"2", "10", "6"}});
    }
    // The import form on layout L1 and its pay-item mapping form over the layout's pairs.
    void NovasTelas() {
        FImportacao.reset();
        FQuery.reset(
            TDAOFactory::Criar<TDAOFactory>(nullptr, "dm", "cds", "KRH_TASSVERB", dtFireBird, tpTable, std::string()));
        FQuery->CommandText("select * from KRH_TASSVERB where BDLAYOUT = 'L1'", eaNone);
        FImportacao = std::make_unique<TfrImportacaoConcorrentes>(nullptr, false);
        FImportacao->RaizOrigem = FOrigem;
        FImportacao->cbLayout->SetText("L1");
        FForm = new TfrAssociaVerbasImportacao(FImportacao.get());
        FForm->SetDataSource(FQuery.get());
    }
    void TearDown() override {
        FImportacao.reset();
        FQuery.reset();
        ImportacaoTeste::TearDown();
    }
    void Tabela(const std::string& prRelativo, const std::vector<TCampoParadox>& prCampos,
                const std::vector<std::vector<std::string>>& prRegistros) const {
        const fs::path p = fs::path(FOrigem) / prRelativo;
        fs::create_directories(p.parent_path());
        EscreveTabelaParadox(p.string(), prCampos, prRegistros);
    }
    // The layout's pairs as "code=product item", in code order.
    static std::vector<std::string> Pares() {
        std::vector<std::string> w;
        TSQLMGRPool q;
        q->CommandText("select BDCODORI, BDVERBADORVA from KRH_TASSVERB where BDLAYOUT = 'L1' order by BDCODORI",
                       eaNone);
        for (; !q->Eof(); q->Next())
            w.push_back(Trim(q->FN("BDCODORI").AsString()) + "=" + q->FN("BDVERBADORVA").AsString());
        return w;
    }
    bool ProgressoMostrou(const std::string& prTexto) const {
        for (const TEstadoProgresso& e : FDialogos->Progressos())
            if (e.TextoPrimario == prTexto || e.TextoSecundario == prTexto) return true;
        return false;
    }
    // The mapping mode and its hooks are gone.
    void ModoDesligado() const {
        EXPECT_FALSE(FImportacao->FAssociandoVerbas);
        EXPECT_EQ(FImportacao->FSel, nullptr);
        EXPECT_FALSE(FImportacao->Pump.VinculaVerba);
        EXPECT_FALSE(FImportacao->Pump.AoProgredir);
        EXPECT_EQ(FForm->FProc, nullptr);
    }
    std::unique_ptr<TDAOFactory> FQuery;
    std::unique_ptr<TfrImportacaoConcorrentes> FImportacao;
    TfrAssociaVerbasImportacao* FForm = nullptr;  // owned by the import form
};

}  // namespace

// Every company's pay tables while none is related: 7 linked to the product's item of the same
// code and description, 8 (another description) and 9 (no product item) kept with 0, 10 (not
// in the older product's items) never offered; each code offered once though met twice.
TEST_F(ConversaoVerbas, VerbasDasTabelasVinculadasUmaVezCada) {
    const TDateTime wInicio = EncodeDate(2024, 3, 1) + 10.0 / 24;
    ContextoHost().SetRelogio([&] { return wInicio; });
    EXPECT_EQ(FForm->ConverteTabelasOrigem(), 4);
    ContextoHost().SetRelogio({});
    EXPECT_EQ(Pares(), (std::vector<std::string>{"7=7", "8=0", "9=0"}));
    EXPECT_EQ(Valor("select count(*) from IMPFOL").AsInteger(), 3);
    EXPECT_EQ(Valor("select count(*) from IMPFER").AsInteger(), 2);
    EXPECT_EQ(Valor("select BDDESCRICAO from KRH_TASSVERB where BDCODORI = '7'").AsString(), "SALARIO");
    // The divergence of 8, once.
    ASSERT_EQ(FImportacao->FListaDivergencias.size(), 1u);
    EXPECT_NE(FImportacao->FListaDivergencias[0].find("Verba 8 - HORAS EXTRAS"), std::string::npos);
    // The form shows the new pairs.
    EXPECT_EQ(FQuery->RecordCount(), 3);
    ModoDesligado();

    // The progress window: one step per file, each file's records, closed at the end.
    EXPECT_TRUE(ProgressoMostrou("Convertendo a tabela IMPFOL (1/2) , aguarde..."));
    EXPECT_TRUE(ProgressoMostrou("Convertendo a tabela IMPFER (2/2) , aguarde..."));
    EXPECT_TRUE(ProgressoMostrou("Convertendo a tabela TVERBAS, aguarde..."));
    EXPECT_TRUE(ProgressoMostrou("Associando verbas da tabela IMPFOL, aguarde..."));
    ASSERT_FALSE(FDialogos->Progressos().empty());
    const TEstadoProgresso& wFim = FDialogos->Progressos().back();
    EXPECT_TRUE(wFim.Finalizado);
    EXPECT_EQ(wFim.Caption, "Associação de verbas");
    EXPECT_EQ(wFim.PosicaoPrimario, 4);
    EXPECT_EQ(wFim.TotalPrimario, 4);
    EXPECT_EQ(FForm->lbDataHoraInicio->Caption(),
              "Iniciou em " + Variant::FromDate(wInicio).AsString() + ". Tempo decorrido: 0:00:00:00");

    // Again, after the clerk mapped 8: nothing offered again, the copies replaced, not doubled.
    Executar("update KRH_TASSVERB set BDVERBADORVA = 8 where BDCODORI = '8'");
    EXPECT_EQ(FForm->ConverteTabelasOrigem(), 4);
    EXPECT_EQ(Pares(), (std::vector<std::string>{"7=7", "8=8", "9=0"}));
    EXPECT_EQ(Valor("select count(*) from IMPFOL").AsInteger(), 3);
    EXPECT_EQ(FImportacao->FListaDivergencias.size(), 1u);
}

// The clerk's path: the import form's pay-item button opens the form on the layout's pairs
// (the kinds' table TVERBAUX, copied by an earlier conversion, switching their filling on), and
// the conversion made there shows the pairs it linked.
TEST_F(ConversaoVerbas, PeloBotaoDaTelaDeImportacao) {
    FForm->ConverteTabelasOrigem();
    Executar("delete from KRH_TASSVERB");
    auto* wBarra = new TBarraImportacao(*FImportacao);
    bool wAux = false;
    int wLinhas = -1;
    TBarraImportacao::AoAguardar = [&](TForm& f) {
        auto& m = dynamic_cast<TfrAssociaVerbasImportacao&>(f);
        wAux = m.FExistTabelTverbaAux && m.FPreencherInfoProvDesc;
        EXPECT_EQ(m.ConverteTabelasOrigem(), 4);
        wLinhas = m.DBGrid->DataSet()->RecordCount();
        m.Close();
    };
    TAoSair wSemUsuario([] { TBarraImportacao::AoAguardar = nullptr; });
    wBarra->spConfiguraVerbas->Click();
    EXPECT_TRUE(wAux);
    EXPECT_EQ(wLinhas, 3);
    EXPECT_EQ(Pares(), (std::vector<std::string>{"7=7", "8=0", "9=0"}));
    EXPECT_FALSE(FImportacao->FAssociandoVerbas);
}

// Once companies are related, only their folders are converted.
TEST_F(ConversaoVerbas, SoAsEmpresasRelacionadas) {
    Executar("insert into TEMPIMP (BDCODORI, BDMATORI, BDDESTINO) values ('2', '0', 5)");
    Executar("insert into TEMPIMP (BDCODORI, BDMATORI, BDDESTINO) values ('1', '0', 0)");
    EXPECT_EQ(FForm->ConverteTabelasOrigem(), 3);
    EXPECT_EQ(FForm->FList, std::vector<int>{2});
    EXPECT_EQ(Pares(), (std::vector<std::string>{"9=0"}));
    EXPECT_EQ(Valor("select count(*) from rdb$relations where rdb$relation_name = 'IMPFOL'").AsInteger(), 0);
}

// A missing, damaged or outside source, or one whose copy would replace a table of the system:
// a message naming the file, no pair and no copy written, and the mapping mode off again.
TEST_F(ConversaoVerbas, FonteRecusadaSemNadaGravado) {
    const std::string wImpfer = FOrigem + "QDR/KMAR/Empresas/0002/IMPFER.DB";
    const fs::path wFora = fs::path(FOrigem).parent_path().parent_path() / "fora";
    struct TCaso {
        const char* Id;
        std::function<void()> Prepara;
        std::string Trecho;
    } cCasos[] = {
        {"sem_tverbas", [&] { fs::remove(FOrigem + "QDR/KMAR/Base/TVERBAS.DB"); },
         "QDR/KMAR/Base/TVERBAS.DB\" não foi"},
        {"danificada", [&] { fs::resize_file(wImpfer, 60); }, wImpfer},
        {"fora_da_origem",
         [&] {
             fs::create_directories(wFora);
             fs::copy_file(wImpfer, wFora / "IMPFER.DB", fs::copy_options::overwrite_existing);
             fs::remove_all(FOrigem + "QDR/KMAR/Empresas/0002");
             fs::create_directory_symlink(wFora, FOrigem + "QDR/KMAR/Empresas/0002");
         },
         "está fora da pasta de origem"},
        // A table of the system's own under a pay table's name.
        {"tabela_do_sistema", [&] { Executar("create table IMPFER (BDCODEMP integer)"); },
         "\"IMPFER\" tem o nome de uma tabela do sistema"},
    };
    for (const TCaso& c : cCasos) {
        SCOPED_TRACE(c.Id);
        EscreveOrigem();
        NovasTelas();
        FDialogos->Limpar();
        c.Prepara();
        try {
            FForm->ConverteTabelasOrigem();
            ADD_FAILURE() << "sem erro";
        } catch (const Exception& e) {
            EXPECT_NE(e.Message().find(c.Trecho), std::string::npos) << e.Message();
        }
        EXPECT_TRUE(Pares().empty());
        EXPECT_EQ(
            Valor("select count(*) from rdb$relations where rdb$relation_name in ('TVERBAS', 'IMPFOL')").AsInteger(),
            0);
        ModoDesligado();
        EXPECT_TRUE(FDialogos->Progressos().empty());  // refused before the copy began
    }
}

// A record the database refuses in the middle of the copy: the file and record named, its
// batch undone, the window closed and the mapping mode off; the files copied before stay.
TEST_F(ConversaoVerbas, FalhaNaCopiaDesligaOModo) {
    Executar("create table IMPFER (BDCODEMP integer, BDVERBA varchar(1), BDVALOR numeric(15,4))");
    Executar("comment on table IMPFER is 'Cópia de fonte da importação'");
    try {
        FForm->ConverteTabelasOrigem();
        ADD_FAILURE() << "sem erro";
    } catch (const Exception& e) {
        EXPECT_NE(e.Message().find("0002/IMPFER.DB, registro 2"), std::string::npos) << e.Message();
    }
    ModoDesligado();
    ASSERT_FALSE(FDialogos->Progressos().empty());
    EXPECT_TRUE(FDialogos->Progressos().back().Finalizado);
    EXPECT_EQ(Valor("select count(*) from IMPFER").AsInteger(), 0);
    EXPECT_EQ(Pares(), (std::vector<std::string>{"7=7", "8=0"}));
    // Once the table is set right, the same conversion ends the work.
    Executar("drop table IMPFER");
    EXPECT_EQ(FForm->ConverteTabelasOrigem(), 4);
    EXPECT_EQ(Pares(), (std::vector<std::string>{"7=7", "8=0", "9=0"}));
}

// The same through the host program, and its usage errors.
TEST_F(ConversaoVerbas, PeloComandoDoHost) {
    FImportacao.reset();
    FQuery.reset();
    TConexaoQDR::Fechar();
    const std::string wBase = "importar associacoes --banco " + EntreAspas(Banco()) + " --layout L1 ";
    TSaidaDorva r = ExecutaDorva(wBase + "--origem " + EntreAspas(FOrigem));
    EXPECT_EQ(r.Codigo, 0) << r.Texto;
    EXPECT_NE(r.Texto.find("4 tabela(s) convertida(s); verbas do layout: 1 associada(s), 2 sem associação"),
              std::string::npos)
        << r.Texto;
    EXPECT_NE(r.Texto.find("Verba 8 - HORAS EXTRAS"), std::string::npos) << r.Texto;
    const struct {
        std::string Args;
        int Codigo;
        std::string Trecho;
    } cCasos[] = {
        {"--origem " + EntreAspas(FOrigem) + " --exportar x.csv", 2, "Use uma só"},
        {"--tabela rescisao --origem " + EntreAspas(FOrigem), 2, "--origem vale só para a tabela de verbas"},
        {"--origem " + EntreAspas(FOrigem + "nada"), 1, "nada\" não existe"},
        {"--origem " + EntreAspas(FOrigem) + " sobra", 2, "sobra"},
    };
    for (const auto& c : cCasos) {
        const TSaidaDorva s = ExecutaDorva(wBase + c.Args);
        EXPECT_EQ(s.Codigo, c.Codigo) << c.Args << "\n" << s.Texto;
        EXPECT_NE(s.Texto.find(c.Trecho), std::string::npos) << c.Args << "\n" << s.Texto;
    }
    fs::resize_file(FOrigem + "QDR/KMAR/Empresas/0001/IMPFOL.DB", 60);
    r = ExecutaDorva(wBase + "--origem " + EntreAspas(FOrigem));
    EXPECT_EQ(r.Codigo, 1) << r.Texto;
    EXPECT_NE(r.Texto.find("0001/IMPFOL.DB"), std::string::npos) << r.Texto;
    TConexaoQDR::Abrir(Banco());
    EXPECT_EQ(Pares(), (std::vector<std::string>{"7=7", "8=0", "9=0"}));
}
