// The import form's temporary-table mode: on when the form is made, turned over by a click on
// the label of the source files (its caption red while off), by the marker file when the form
// is shown, and off in a developer's installation. A source pumped in that mode is a global
// temporary table that the script's next statement reads on the run's connection and another
// connection finds empty; a copy that already exists keeps its kind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ImportacaoTeste.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "uEscritaParadox.h"
#include "ufrImportacaoConcorrentes.h"

namespace fs = std::filesystem;

namespace {

class TabelaTemporaria : public ImportacaoTeste {
protected:
    void SetUp() override {
        ImportacaoTeste::SetUp();
        FUnidadeC = fs::path(FOrigem).parent_path().parent_path() / "unidade_c";
        ContextoHost().SetPastaUnidadeC(FUnidadeC.string());
        PreparaBase();
        Executar("create table LIDOS (CODIGO varchar(10), DESCRICAO varchar(40))");
        fs::create_directories(FOrigem + "px");
        EscreveTabelaParadox(FOrigem + "px/CARGOS.DB", {{"CODIGO", 'S'}, {"DESCRICAO", 'A', 20}},
                             {{"1", "CONFEITEIRA"}, {"2", "GERENTE"}});
    }
    void Marcador() const {
        fs::create_directories(FUnidadeC / "bdcli");
        std::ofstream(FUnidadeC / "bdcli" / "tabela.qdr") << "";
    }
    // A form on a layout that reads the database, with the scripts prScripts (name, body) in order.
    std::unique_ptr<TfrImportacaoConcorrentes> Form(const std::vector<std::pair<std::string, std::string>>& prScripts) {
        fs::remove_all(FPrograma + "SCRIPTS");
        Arquivo("SCRIPTS/teste/descricao.pas", "Teste\ntipo=folha\n");
        Arquivo("SCRIPTS/teste/CBANCO.pas", "");
        int n = 0;
        for (const auto& [wNome, wCorpo] : prScripts) {
            ++n;
            const std::string wOrdem = (n < 10 ? "0" : "") + std::to_string(n);
            Arquivo("SCRIPTS/teste/" + wNome + ".pas", "//$" + wOrdem + "\n" + wCorpo);
        }
        auto f = std::make_unique<TfrImportacaoConcorrentes>(nullptr, false);
        f->RaizOrigem = FOrigem;
        return f;
    }
    bool Roda(TfrImportacaoConcorrentes& f) { return RodaTodosComoNova(f, FErro); }
    // The kind of table prNome: 0 ordinary, 4 global temporary keeping its rows; -1 none.
    static int Tipo(const std::string& prNome) {
        const auto q =
            Consulta("select rdb$relation_type as T from rdb$relations where rdb$relation_name = ?", {Variant(prNome)});
        return q->IsEmpty() ? -1 : q->FN("T").AsInteger();
    }
    // Starts another connection, as the next program on the database does.
    void OutraConexao() const {
        TConexaoQDR::Fechar();
        TConexaoQDR::Abrir(Banco());
    }
    fs::path FUnidadeC;
    std::string FErro;
};

}  // namespace

TEST_F(TabelaTemporaria, LegendaMarcadorEDepuracaoAlternamOModo) {
    struct {
        const char* Id;
        bool Depuracao;
        bool Marcador;
        bool Mostra;
        int Cliques;
        bool Temporaria;
    } const cCasos[] = {
        {"criado", false, false, false, 0, true},
        {"um_clique", false, false, false, 1, false},
        {"dois_cliques", false, false, false, 2, true},
        {"mostrado_sem_marcador", false, false, true, 0, true},
        {"mostrado_com_marcador", false, true, true, 0, false},
        {"marcador_sem_mostrar", false, true, false, 0, true},
        {"depuracao", true, false, false, 0, false},
        {"depuracao_com_marcador", true, true, true, 0, true},
        {"marcador_e_clique", false, true, true, 1, true},
    };
    for (const auto& c : cCasos) {
        SCOPED_TRACE(c.Id);
        std::error_code ec;
        fs::remove_all(FUnidadeC, ec);
        if (c.Marcador) Marcador();
        ContextoHost().ProjectDebug = c.Depuracao;
        auto f = Form({{"CARGAS", "begin end.\n"}});
        if (c.Mostra) f->Show();
        for (int i = 0; i < c.Cliques; ++i) f->lbArqScriptX->Click();
        EXPECT_EQ(f->wUsaFBTabelaTemporaria, c.Temporaria);
        EXPECT_EQ(f->lbArqScriptX->CorTexto, c.Temporaria ? clBtnFace : clRed);
        if (c.Mostra) {
            // No kind of import chosen yet: nothing to select.
            EXPECT_FALSE(f->ckScripts->Enabled());
            EXPECT_FALSE(f->btOK->Enabled());
        }
    }
    ContextoHost().ProjectDebug = false;
}

// The script's next statement reads the copy on the run's connection; what another connection
// then finds in it tells a global temporary table from an ordinary one. A copy made by an earlier
// run keeps its kind (a Paradox copy is emptied and filled again); a delimited file's copy is
// made anew by its first pumping in the run, in the mode of that run.
TEST_F(TabelaTemporaria, CopiaLidaPeloComandoSeguinteEComTipoDoModo) {
    struct {
        const char* Id;
        bool Paradox;
        int Antes;  // the mode of an earlier run (1 temporary, 0 ordinary), -1 none
        bool Temporaria;
        int TipoEsperado;
        int LinhasEmOutraConexao;
    } const cCasos[] = {
        {"paradox_temporaria", true, -1, true, 4, 0},
        {"paradox_comum", true, -1, false, 0, 2},
        {"csv_temporaria", false, -1, true, 4, 0},
        {"csv_comum", false, -1, false, 0, 2},
        {"paradox_comum_existente", true, 0, true, 0, 2},
        {"paradox_temporaria_existente", true, 1, false, 4, 0},
        {"csv_temporaria_refeita_comum", false, 1, false, 0, 2},
        {"csv_comum_refeita_temporaria", false, 0, true, 4, 0},
    };
    for (const auto& c : cCasos) {
        SCOPED_TRACE(c.Id);
        const std::string wTabela = std::string("X_") + c.Id;
        std::string wCopia = "  PumpDB('" + FOrigem + "px/CARGOS.DB', '" + wTabela + "');\n";
        if (!c.Paradox) {
            std::ofstream(FOrigem + wTabela + ".csv") << "1;CONFEITEIRA\n2;GERENTE\n";
            wCopia = "  PumpCSV('" + FOrigem + wTabela + ".csv', ';');\n";
        }
        const std::string wLeitura = std::string("  pSQL('insert into LIDOS select ") +
                                     (c.Paradox ? "CODIGO, DESCRICAO" : "Col0, Col1") + " from " + wTabela +
                                     "');\n  pExecutaSQL;\n";
        const std::string wScript = "begin\n" + wCopia + wLeitura + "end.\n";
        for (int wModo : {c.Antes, static_cast<int>(c.Temporaria)}) {
            if (wModo < 0) continue;
            Executar("delete from LIDOS");
            auto f = Form({{"CARGAS", wScript}});
            if (f->wUsaFBTabelaTemporaria != (wModo == 1)) f->lbArqScriptXClick();
            ASSERT_TRUE(Roda(*f)) << FErro;
            f.reset();
            EXPECT_EQ(
                Valor("select list(CODIGO || '/' || DESCRICAO, ' ') from (select * from LIDOS order by 1)").AsString(),
                "1/CONFEITEIRA 2/GERENTE");
            OutraConexao();
        }
        EXPECT_EQ(Tipo(UpperCase(wTabela)), c.TipoEsperado);
        EXPECT_EQ(Valor("select count(*) from " + wTabela).AsInteger(), c.LinhasEmOutraConexao);
    }
}

// A delimited file pumped again by a later script of the run: its temporary copy, holding the
// first script's rows on this connection, is made anew and read again.
TEST_F(TabelaTemporaria, CSVTemporarioCopiadoDeNovoNoScriptSeguinte) {
    std::ofstream(FOrigem + "CARGOSCSV.csv") << "1;CONFEITEIRA\n2;GERENTE\n";
    const std::string wScript = "begin\n  PumpCSV('" + FOrigem +
                                "CARGOSCSV.csv', ';');\n  pSQL('insert into LIDOS select Col0, Col1 from CARGOSCSV');\n"
                                "  pExecutaSQL;\nend.\n";
    auto f = Form({{"PRIMEIRO", wScript}, {"SEGUNDO", wScript}});
    ASSERT_TRUE(f->wUsaFBTabelaTemporaria);
    ASSERT_TRUE(Roda(*f)) << FErro;
    EXPECT_EQ(Valor("select count(*) from LIDOS").AsInteger(), 4);
    EXPECT_EQ(Valor("select count(*) from CARGOSCSV").AsInteger(), 2);
    EXPECT_EQ(Tipo("CARGOSCSV"), 4);
}
