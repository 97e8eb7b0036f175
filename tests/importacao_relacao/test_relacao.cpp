// The company relation screen of the import on a small destination: product companies 40
// (PADARIA SOL, a punctuated CNPJ) and 57 (another CNPJ), tax plans 11 and 12 under the title
// plan 1, accounting plan 1, and origin companies 10, 40 and 57 of the previous system.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uFrSimples_QDR.h"
#include "QDRPackagesComponents/uRespondedorRoteirizado.h"
#include "TesteComBanco.h"
#include "VCL/SysUtils.h"
#include "uCamposArquivoImportacao.h"
#include "ufrSelecionaEmpresas.h"

namespace {

std::string LeArquivo(const std::string& prArquivo) {
    std::ifstream f(prArquivo, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

void EscreveArquivo(const std::string& prArquivo, const std::string& prTexto) {
    std::ofstream(prArquivo, std::ios::binary) << prTexto;
}

}  // namespace

class RelacaoEmpresas : public TesteComBanco {
protected:
    void SetUp() override {
        TesteComBanco::SetUp();
        Executar("insert into TEMPRESAS (BDCODEMP, BDCNPJEMP) values (40, '12.345.678/0001-95')");
        Executar("insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (40, 202301, 'PADARIA VELHA')");
        Executar("insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (40, 202401, 'PADARIA SOL')");
        Executar("insert into TEMPRESAS (BDCODEMP, BDCNPJEMP) values (57, '98.765.432/0001-10')");
        Executar("insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (57, 202401, 'OUTRA')");
        Executar("insert into KCT_PLANO_TRIBUTARIO (BDCODPLATRIB, BDCLASSTRIB) values (1, '1')");
        Executar("insert into KCT_PLANO_TRIBUTARIO (BDCODPLATRIB, BDCLASSTRIB) values (11, '1.01')");
        Executar("insert into KCT_PLANO_TRIBUTARIO (BDCODPLATRIB, BDCLASSTRIB) values (12, '1.02')");
        Executar("insert into TPLANO_CONF_ONLINE (BDCODPLANOONLINE) values (1)");
        Executar(
            "insert into TEMPIMP (BDCODORI, BDMATORI, BDDESTINO, EDNOMEMP, EDCNPJEMP) values ('10', '0', 0, 'DEZ', "
            "'')");
        Executar(
            "insert into TEMPIMP (BDCODORI, BDMATORI, BDDESTINO, EDNOMEMP, EDCNPJEMP) values ('40', '0', 0, "
            "'PADARIA SOL', '12345678000195')");
        Executar(
            "insert into TEMPIMP (BDCODORI, BDMATORI, BDDESTINO, EDNOMEMP, EDCNPJEMP) values ('57', '0', 0, "
            "'CINQUENTA E SETE', '11111111000191')");
        Executar(
            "insert into TPARGERIMPCONC (BDCODIGO, BDLPPTCSCP, BDLPPCCSCP, BDSNPT, BDSNPCSP) values (1, 12, 1, 11, 1)");
        ContextoHost().TipoImportacaoConcorrentes = 0;
        FArquivo = PastaTemporaria() + "relacao_" + std::to_string(getpid()) + ".csv";
    }
    void TearDown() override {
        std::filesystem::remove(FArquivo);
        TesteComBanco::TearDown();
    }
    // The screen over the relation as the import form opens it.
    TfrSelecionaEmpresas& Abre() {
        FForm.reset();
        FDAO.reset(TSQLMGR::CreateMgr(nullptr));
        FDAO->CommandText(TfrSelecionaEmpresas::SQLRelacao(), eaNone);
        FForm = std::make_unique<TfrSelecionaEmpresas>(nullptr);
        FForm->SetDAO(FDAO.get());
        FForm->Show();
        return *FForm;
    }
    // Destinations of the grid's rows by origin, "origin:destination/tax/accounting ...".
    std::string Linhas() {
        std::string w;
        TClientDataSetQDR& d = *FForm->Dados();
        d.SetIndexFieldNames("BDTMPEMP;BDTMPFIL");
        for (d.First(); !d.Eof(); d.Next())
            w += (w.empty() ? "" : " ") + d.FieldByName("BDCODORI").AsString() + ":" +
                 d.FieldByName("BDDESTINO").AsString() + "/" + d.FieldByName("BDPLATRIB").AsString() + "/" +
                 d.FieldByName("BDCODPLACONT").AsString();
        return w;
    }
    std::string UltimaMensagem() const { return f.Dialogos().empty() ? "" : f.Dialogos().back().Texto; }
    TContextoHost::TGuarda g;
    TRespondedorRoteirizado f;
    std::unique_ptr<TSQLMGR> FDAO;
    std::unique_ptr<TfrSelecionaEmpresas> FForm;
    std::string FArquivo;
};

// The checks before a close or an export: the first failing row's message, and the form
// stays open (wFechou -1) until they pass.
TEST_F(RelacaoEmpresas, ConferenciaAntesDeFechar) {
    struct TCaso {
        const char* Id;
        const char* Alteracao;  // statement on TEMPIMP before the screen opens
        int Tipo;               // import kind
        const char* Mensagem;   // "" when the checks pass
    };
    const TCaso wCasos[] = {
        {"todas zeradas", "update TEMPIMP set BDDESTINO = 0", 0, ""},
        {"negativo", "update TEMPIMP set BDDESTINO = -1 where BDCODORI = '40'", 0,
         "Código para o Dorva não pode ser negativo!"},
        {"acima de 9999999", "update TEMPIMP set BDDESTINO = 10000000, BDPLATRIB = 11, BDCODPLACONT = 1", 0,
         "O código da empresa não pode ser maior que 9999999!"},
        {"sete digitos aceitos no fechamento",
         "update TEMPIMP set BDDESTINO = 9999999, BDPLATRIB = 11, BDCODPLACONT = 1 where BDCODORI = '10'", 0, ""},
        {"repetido", "update TEMPIMP set BDDESTINO = 5, BDPLATRIB = 11, BDCODPLACONT = 1 where BDCODORI <> '57'", 0,
         "Código 5 está repetido! Só pode haver um código para cada empresa no Dorva"},
        {"sem plano tributario", "update TEMPIMP set BDDESTINO = 5, BDCODPLACONT = 1 where BDCODORI = '10'", 0,
         "Todas as empresas selecionadas devem ter um plano tributário informado!"},
        {"sem plano contabil", "update TEMPIMP set BDDESTINO = 5, BDPLATRIB = 11 where BDCODORI = '10'", 0,
         "Todas as empresas selecionadas devem ter um plano contábil informado!"},
        {"sistema contabil nao pede plano contabil",
         "update TEMPIMP set BDDESTINO = 5, BDPLATRIB = 11 where BDCODORI = '10'", 1, ""},
        {"sistema contabil pede plano tributario", "update TEMPIMP set BDDESTINO = 5 where BDCODORI = '10'", 1,
         "Todas as empresas selecionadas devem ter um plano tributário informado!"},
        {"plano tributario inexistente",
         "update TEMPIMP set BDDESTINO = 5, BDPLATRIB = 99, BDCODPLACONT = 1 where BDCODORI = '10'", 0,
         "O plano tributário informado para a empresa 5 não existe!"},
        {"plano tributario titulo",
         "update TEMPIMP set BDDESTINO = 5, BDPLATRIB = 1, BDCODPLACONT = 1 where BDCODORI = '10'", 0,
         "Você não pode informar um plano tributário título. Empresa 5 plano tributação 1"},
        {"plano contabil inexistente",
         "update TEMPIMP set BDDESTINO = 5, BDPLATRIB = 11, BDCODPLACONT = 3 where BDCODORI = '10'", 0,
         "O plano contábil informado para a empresa 5 não existe!"},
    };
    for (const TCaso& k : wCasos) {
        SCOPED_TRACE(k.Id);
        Executar("update TEMPIMP set BDDESTINO = 0, BDPLATRIB = null, BDCODPLACONT = null");
        Executar(k.Alteracao);
        ContextoHost().TipoImportacaoConcorrentes = k.Tipo;
        f.Limpar();
        TfrSelecionaEmpresas& w = Abre();
        EXPECT_EQ(w.DBGrid->Columns()[6].Visible, k.Tipo != 1);
        w.Close();
        const bool wPassa = std::string(k.Mensagem).empty();
        EXPECT_EQ(w.wFechou, wPassa ? 0 : -1);
        EXPECT_EQ(w.wPodeFechar, wPassa);
        EXPECT_EQ(UltimaMensagem(), k.Mensagem);
        EXPECT_TRUE(w.DBGrid->Enabled());
    }
    // An export request passes the same checks; passing, wFechou becomes 1.
    Executar("update TEMPIMP set BDDESTINO = 0");
    Abre().spExportacaoClick();
    EXPECT_EQ(FForm->wFechou, 1);
}

TEST_F(RelacaoEmpresas, DigitacaoDoDestino) {
    TfrSelecionaEmpresas& w = Abre();
    ASSERT_TRUE(w.LocalizaLinha("10", "0"));
    w.DigitaCelula("BDDESTINO", "3");
    EXPECT_EQ(w.lbEmpsSel->Caption(), "1");
    // Seven digits: refused with the warning, the row keeps the code it had.
    f.Limpar();
    w.DigitaCelula("BDDESTINO", "1234567");
    EXPECT_EQ(UltimaMensagem(), "O limite de caracteres é de 6.");
    EXPECT_EQ(w.Dados()->FieldByName("BDDESTINO").AsInteger(), 3);
    // A code the product uses: asked (with the company's latest name); No leaves 0.
    f.Limpar();
    f.Responder(mrNo);
    w.DigitaCelula("BDDESTINO", "40");
    EXPECT_EQ(UltimaMensagem(),
              "Este código já é utilizado pela empresa 'PADARIA SOL' CNPJ: 12.345.678/0001-95. Deseja utilizar este "
              "código?");
    EXPECT_EQ(w.Dados()->FieldByName("BDDESTINO").AsInteger(), 0);
    EXPECT_EQ(w.lbEmpsSel->Caption(), "0");
    f.Responder(mrYes);
    w.DigitaCelula("BDDESTINO", "40");
    EXPECT_EQ(w.Dados()->FieldByName("BDDESTINO").AsInteger(), 40);
    w.DigitaCelula("BDDESTINO", "");
    EXPECT_EQ(w.Dados()->FieldByName("BDDESTINO").AsInteger(), 0);
    w.DigitaCelula("BDPLATRIB", "11");
    EXPECT_EQ(w.Dados()->FieldByName("BDPLATRIB").AsInteger(), 11);
    EXPECT_THROW(w.DigitaCelula("EDNOMEMP", "X"), Exception);
    EXPECT_EQ(w.lbTotEmps->Caption(), "3");
}

TEST_F(RelacaoEmpresas, OpcoesDePreenchimento) {
    TfrSelecionaEmpresas& w = Abre();
    // The same codes as the previous system: 40 is the same company (its CNPJ by digits),
    // 57 another one, 10 is free.
    w.mmCodigoKMAR->Click();
    EXPECT_EQ(Linhas(), "10:10// 40:40// 57:0//");
    EXPECT_EQ(w.lbEmpsSel->Caption(), "2");
    w.mmZerarCodigos->Click();
    EXPECT_EQ(Linhas(), "10:0// 40:0// 57:0//");
    EXPECT_EQ(w.lbEmpsSel->Caption(), "0");
    // From 1 over the rows in origin order, skipping nothing: 1, 2, 3 (none used by the product).
    w.mmCodigoSeqInicio->Click();
    EXPECT_EQ(Linhas(), "10:1// 40:2// 57:3//");
    // From the last company: 58, 59, 60.
    w.mmCodigoSeqFim->Click();
    EXPECT_EQ(Linhas(), "10:58// 40:59// 57:60//");
    // A number used by another company gives 0 and the next row goes on counting.
    Executar("insert into TEMPRESAS (BDCODEMP, BDCNPJEMP) values (2, '22.222.222/0001-22')");
    Executar("insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (2, 202401, 'DOIS')");
    w.mmCodigoSeqInicio->Click();
    EXPECT_EQ(Linhas(), "10:1// 40:0// 57:3//");

    // Generic plans: only where empty, or all, for the imported rows.
    ASSERT_TRUE(w.LocalizaLinha("57", "0"));
    w.DigitaCelula("BDPLATRIB", "12");
    w.PreencheCodigosTribEConta(true);
    EXPECT_EQ(Linhas(), "10:1/11/1 40:0// 57:3/12/1");
    w.PreencheCodigosTribEConta(false);
    EXPECT_EQ(Linhas(), "10:1/11/1 40:0// 57:3/11/1");
    // The entry is offered only to the configured installations (or a development build).
    EXPECT_FALSE(w.mmPreencheTribECont->Visible());
    ContextoHost().WP_PERSONALIZACAO_CODIGO = 7;
    TfrSelecionaEmpresas::CodigosPlanoGenerico = {7};
    EXPECT_TRUE(Abre().mmPreencheTribECont->Visible());
    TfrSelecionaEmpresas::CodigosPlanoGenerico.clear();
}

TEST_F(RelacaoEmpresas, FiltroGuardadoNosParametros) {
    TfrSelecionaEmpresas& w = Abre();
    auto Filtra = [&](const char* prCodigo, const char* prNome) {
        auto* d = new TfrFiltroEmpresasImportacao(&w);
        d->edCODEMP->SetText(prCodigo);
        d->edDESCEMP->SetText(prNome);
        const bool r = d->spConfirmarClick();
        return r ? std::to_string(w.Dados()->RecordCount()) : std::string("recusado");
    };
    EXPECT_EQ(Filtra("", "padaria"), "1");  // lower case, anywhere in the name
    EXPECT_EQ(Valor("select BDFILNOMEMP from TPARGERIMPCONC").AsString(), "padaria");
    EXPECT_EQ(Filtra("", ""), "1");  // all empty: the stored filter again
    EXPECT_EQ(w.lbTotEmps->Caption(), "3");
    EXPECT_EQ(Filtra("57", ""), "1");  // the three values are stored as typed
    EXPECT_EQ(Filtra("57", "PADARIA"), "0");
    EXPECT_EQ(Filtra("57", "SETE"), "1");
    EXPECT_EQ(Filtra("0", ""), "recusado");
    EXPECT_EQ(Filtra("1234567", ""), "recusado");
    EXPECT_EQ(Filtra("", "O'SOL"), "0");  // a quote is part of the name, not of the expression
    EXPECT_EQ(Valor("select BDFILNOMEMP from TPARGERIMPCONC").AsString(), "O'SOL");
    // Page Down confirms the dialog.
    auto* wDialogo = new TfrFiltroEmpresasImportacao(&w);
    wDialogo->Show();
    EXPECT_TRUE(wDialogo->edCODEMP->Focused());
    wDialogo->edDESCEMP->SetText("SOL");
    uint16_t k = VK_NEXT;
    wDialogo->KeyDown(k);
    EXPECT_EQ(w.Dados()->RecordCount(), 1);
    w.spRetirarFiltroClick();
    EXPECT_EQ(w.Dados()->RecordCount(), 3);
    EXPECT_EQ(Valor("select BDFILNOMEMP from TPARGERIMPCONC").AsString(), "SOL");
    // A hidden row still counts in the checks: the repeated code is found.
    Executar("update TEMPIMP set BDDESTINO = 5, BDPLATRIB = 11, BDCODPLACONT = 1 where BDCODORI <> '57'");
    TfrSelecionaEmpresas& w2 = Abre();
    auto* d = new TfrFiltroEmpresasImportacao(&w2);
    d->edCODEMP->SetText("40");
    d->edDESCEMP->SetText("PADARIA");
    d->spConfirmarClick();
    EXPECT_EQ(w2.Dados()->RecordCount(), 1);
    EXPECT_FALSE(w2.fPodeFechar());
    EXPECT_EQ(UltimaMensagem(), "Código 5 está repetido! Só pode haver um código para cada empresa no Dorva");
}

TEST_F(RelacaoEmpresas, ExportacaoEImportacaoDoArquivoAntigo) {
    Executar(
        "update TEMPIMP set EDNOMEMP = 'MERCADO \"LUA\"^ E SOL', BDDESTINO = 7, BDPLATRIB = 11 where BDCODORI = '10'");
    Abre().ExportaCSV(FArquivo);
    EXPECT_EQ(UltimaMensagem(), "Arquivo gerado com sucesso!");
    EXPECT_NE(LeArquivo(FArquivo).find("10^0^7^\"MERCADO \"\"LUA\"\"^ E SOL\"^11^^\r\n"), std::string::npos);
    // Back from the file into an empty relation: the same rows.
    auto Tudo = [&] {
        std::string w;
        auto q = Consulta(
            "select BDCODORI, BDMATORI, BDDESTINO, EDNOMEMP, EDCNPJEMP, BDPLATRIB, BDCODPLACONT from TEMPIMP order "
            "by 1, 2");
        for (; !q->Eof(); q->Next())
            for (int i = 0; i < 7; ++i) w += q->GetInstanceFactory()->Fields(i).AsString() + "|";
        return w;
    };
    const std::string wOriginal = Tudo();
    Executar("delete from TEMPIMP");
    TfrSelecionaEmpresas& w = Abre();
    w.mmImpRelacionamentoPadraoClick(FArquivo);
    EXPECT_EQ(UltimaMensagem(), "Importação concluída!");
    EXPECT_EQ(Tudo(), wOriginal);
    EXPECT_EQ(w.lbTotEmps->Caption(), "3");  // the grid shows the file's rows

    // Six fields leave the document as it is; a destination of seven digits is refused with a
    // finding and imported as 0; a short line is a finding; a new key adds a row.
    EscreveArquivo(FArquivo,
                   "40^0^41^PADARIA SOL^11^1\r\n"
                   "57^0^1234567^CINQUENTA E SETE^11^1^999\r\n"
                   "58^0^3\r\n"
                   "59^1^9^NOVA^12^^33.333.333/0001-33\r\n");
    f.Limpar();
    w.mmImpRelacionamentoPadraoClick(FArquivo);
    EXPECT_EQ(f.Textos().at(0), "Importação concluída com inconsistências!");
    ASSERT_EQ(w.Inconsistencias->Count(), 2);
    EXPECT_EQ(w.Inconsistencias->Items(0)->Caption(),
              "Empresa código(original) 57 código(destino) 1234567 - CINQUENTA E SETE. Não foi importada, o código de "
              "destino da empresa deve ser menor ou igual a 6 dígitos");
    EXPECT_EQ(w.Inconsistencias->Items(1)->Caption(),
              "Linha 3 não foi importada: são esperados ao menos 6 campos separados por \"^\".");
    EXPECT_EQ(Valor("select EDCNPJEMP || '|' || BDDESTINO from TEMPIMP where BDCODORI = '40'").AsString(),
              "12345678000195|41");
    EXPECT_EQ(Valor("select EDCNPJEMP || '|' || BDDESTINO from TEMPIMP where BDCODORI = '57'").AsString(), "999|0");
    EXPECT_EQ(Valor("select BDDESTINO from TEMPIMP where BDCODORI = '59' and BDMATORI = '1'").AsInteger(), 9);
    EXPECT_TRUE(Valor("select BDCODPLACONT from TEMPIMP where BDCODORI = '59'").IsNull());
    // A cancelled dialog does nothing.
    f.Limpar();
    w.mmImpRelacionamentoPadraoClick("");
    EXPECT_TRUE(f.Dialogos().empty());
}

TEST_F(RelacaoEmpresas, ImportacaoDaConfiguracaoGeral) {
    TfrSelecionaEmpresas& w = Abre();
    EscreveArquivo(FArquivo, "Empresa;Destino;Nome;CNPJ;Regime;Atividade;Participante\r\n");
    w.mmImpRelacionamentoConfGeralClick(FArquivo);
    EXPECT_EQ(UltimaMensagem(), "Importação concluída!");
    EXPECT_EQ(Valor("select count(*) from TEMPIMP").AsInteger(), 3);
    // Lucro Presumido, Comércio/Serviço, with participant: LPPTCSCP and LPPCCSCP; Simples
    // Nacional without participant: SNPT and SNPCSP; regime 9 leaves the plans alone.
    EscreveArquivo(FArquivo,
                   "Empresa;Destino;Nome;CNPJ;Regime;Atividade;Participante\r\n"
                   "40;44;PADARIA SOL;12.345.678/0001-95;3;6;True\r\n"
                   ";;;;;;\r\n"
                   "70;71;SETENTA;;1;0;0\r\n"
                   "57;58;CINQUENTA E SETE;;9;1;1\r\n");
    w.mmImpRelacionamentoConfGeralClick(FArquivo);
    EXPECT_EQ(UltimaMensagem(), "Importação concluída!");
    EXPECT_EQ(Valor("select BDMATORI || '|' || BDDESTINO || '|' || BDPLATRIB || '|' || BDCODPLACONT || '|' || "
                    "EDCNPJEMP from TEMPIMP where BDCODORI = '40'")
                  .AsString(),
              "0|44|12|1|12.345.678/0001-95");
    EXPECT_EQ(Valor("select BDMATORI || '|' || BDDESTINO || '|' || BDPLATRIB || '|' || BDCODPLACONT from TEMPIMP "
                    "where BDCODORI = '70'")
                  .AsString(),
              "0|71|11|1");
    EXPECT_EQ(Valor("select BDDESTINO || '|' || coalesce(BDPLATRIB, -1) from TEMPIMP where BDCODORI = '57'").AsString(),
              "58|-1");
    EXPECT_EQ(Valor("select count(*) from TEMPIMP").AsInteger(), 4);
    // A row the table refuses (a name too long) is skipped, counted and told; the others are written.
    EscreveArquivo(FArquivo, "Cab\r\n80;81;" + std::string(150, 'N') + ";;1\r\n90;91;NOVENTA;;1\r\n");
    f.Limpar();
    w.mmImpRelacionamentoConfGeralClick(FArquivo);
    EXPECT_EQ(f.Textos().at(0), "Importação concluída com inconsistências!");
    ASSERT_EQ(w.Inconsistencias->Count(), 1);
    EXPECT_EQ(w.Inconsistencias->Items(0)->Caption(),
              "1 empresa(s) do arquivo não foram gravadas (valores que a tabela não aceita).");
    EXPECT_EQ(Valor("select count(*) from TEMPIMP where BDCODORI in ('80', '90')").AsInteger(), 1);
}

// The import form saves the grid as the whole relation: all rows or, when one fails, none.
TEST_F(RelacaoEmpresas, GravacaoTudoOuNada) {
    TfrSelecionaEmpresas& w = Abre();
    ASSERT_TRUE(w.LocalizaLinha("40", "0"));
    w.DigitaCelula("BDPLATRIB", "11");
    TfrSelecionaEmpresas::GravaRelacao(*w.Dados());
    EXPECT_EQ(Valor("select BDPLATRIB from TEMPIMP where BDCODORI = '40'").AsInteger(), 11);
    EXPECT_EQ(Valor("select count(*) from TEMPIMP").AsInteger(), 3);
    // A name the table does not take: nothing of the relation is lost.
    w.Dados()->Edit();
    w.Dados()->FieldByName("EDNOMEMP").SetValue(std::string(150, 'X'));
    w.Dados()->Post();
    ASSERT_TRUE(w.LocalizaLinha("10", "0"));
    w.DigitaCelula("BDPLATRIB", "12");
    EXPECT_THROW(TfrSelecionaEmpresas::GravaRelacao(*w.Dados()), EDatabaseError);
    EXPECT_EQ(Valor("select count(*) from TEMPIMP").AsInteger(), 3);
    EXPECT_TRUE(Valor("select BDPLATRIB from TEMPIMP where BDCODORI = '10'").IsNull());
}

namespace {
// The host's plan lookups: the clerk picks plan N, which goes into the grid's Tag (tax plan
// 12, accounting configuration 7).
template <int N>
class TConsultaPlanoTeste : public TfrSimples_QDR {
public:
    using TfrSimples_QDR::TfrSimples_QDR;
    void SetListaObj(const std::vector<TObject*>& prLista) override {
        static_cast<TDBGrid_QDR*>(prLista.at(0))->SetTag(N);
    }
};
const TRegistroFormulario cConsulta("TfrConsultaRHPlanoTributario",
                                    [](TComponent* o) { return new TConsultaPlanoTeste<12>(o); });
const TRegistroFormulario cConsultaOnline("TfrConsultaConfiguracaoOnline",
                                          [](TComponent* o) { return new TConsultaPlanoTeste<7>(o); });
}  // namespace

TEST_F(RelacaoEmpresas, TeclasEConsultaDoPlano) {
    TfrSelecionaEmpresas& w = Abre();
    ASSERT_TRUE(w.LocalizaLinha("40", "0"));
    // Enter is swallowed outside the editable columns, and edits in them.
    w.DBGrid->SetSelectedIndex(3);
    uint16_t k = VK_RETURN;
    w.DBGrid->KeyDown(k);
    EXPECT_EQ(k, 0);
    EXPECT_EQ(w.Dados()->State(), TDataSetState::dsBrowse);
    w.DBGrid->SetSelectedIndex(2);
    k = VK_RETURN;
    w.DBGrid->KeyDown(k);
    EXPECT_EQ(w.Dados()->State(), TDataSetState::dsEdit);
    k = VK_RETURN;
    w.DBGrid->KeyDown(k);
    EXPECT_EQ(w.Dados()->State(), TDataSetState::dsBrowse);
    // F9 in the tax-plan column: the lookup's code is taken over when the form is active again.
    w.DBGrid->SetSelectedIndex(5);
    k = VK_F9;
    w.DBGrid->KeyDown(k);
    EXPECT_TRUE(EstaImportandoConcorrentes());
    w.Activate();
    EXPECT_EQ(w.Dados()->FieldByName("BDPLATRIB").AsInteger(), 12);
    EXPECT_EQ(w.DBGrid->Tag(), 0);
    EXPECT_FALSE(EstaImportandoConcorrentes());
    EXPECT_TRUE(w.Dados()->FieldByName("BDCODPLACONT").IsNull());
    // F9 in the accounting-plan column: its own lookup, into its own column.
    w.DBGrid->SetSelectedIndex(6);
    k = VK_F9;
    w.DBGrid->KeyDown(k);
    w.Activate();
    EXPECT_EQ(w.Dados()->FieldByName("BDCODPLACONT").AsInteger(), 7);
    EXPECT_EQ(w.Dados()->FieldByName("BDPLATRIB").AsInteger(), 12);
    EXPECT_EQ(w.DBGrid->Tag(), 0);
    // The destination column has no lookup: F9 there opens nothing and changes nothing.
    const int wFilhos = w.ComponentCount();
    w.DBGrid->SetSelectedIndex(2);
    k = VK_F9;
    w.DBGrid->KeyDown(k);
    w.Activate();
    EXPECT_EQ(w.ComponentCount(), wFilhos);
    EXPECT_EQ(w.Dados()->FieldByName("BDCODPLACONT").AsInteger(), 7);
}

TEST(CamposArquivoImportacao, IdaEVolta) {
    const std::vector<std::vector<std::string>> wCasos = {
        {"a", "b", ""}, {"1_10_CAIXA; GERAL", "x"}, {"diz \"oi\"", "^", "a^b"}, {"", ""}, {"\"", "fim"}};
    for (char s : {';', '^'})
        for (const auto& c : wCasos) EXPECT_EQ(fExplode(JuntaCampos(c, s), s), c);
    EXPECT_EQ(fExplode("a;b\r", ';'), (std::vector<std::string>{"a", "b"}));
}
