// The general parameters form as a clerk uses it: first use refuses until both relating
// choices are made, a stored row shows its values, clearing and confirming stores the
// documented defaults, the keys, the lookup combos, and the file round trip.
#include <gtest/gtest.h>

#include <filesystem>

#include "FormulariosTeste.h"
#include "VCL/SysUtils.h"
#include "ufrParametrosImportacao.h"

namespace {

using ParametrosTeste = FormulariosTeste;

const std::string cMsgSindicato = "Informe se deseja ou não relacionar os códigos dos sindicatos";
// The tests compare these as prefixes, with rfind(text, 0) == 0, so the dialogs may go on with
// further text.
const std::string cMsgItinerario = "Informe se deseja ou não relacionar os códigos dos itinerários";

}  // namespace

TEST_F(ParametrosTeste, PrimeiroUsoRecusaAteEscolherSindicatosEItinerarios) {
    TfrParGerImportacaoConcorrentes f(nullptr);
    f.Show();
    // With no stored row the choices start empty (-1), not on "no"; this is what allows OK to tell
    // an unanswered question from an answer.
    EXPECT_EQ(f.Combo("RelacionaSinTrab")->ItemIndex(), -1);
    EXPECT_EQ(f.Combo("RelacionaItiTrab")->ItemIndex(), -1);
    EXPECT_TRUE(f.spOK->Enabled());

    EXPECT_FALSE(f.spOKClick());
    ASSERT_EQ(FDialogos->Textos().size(), 1u);
    EXPECT_EQ(FDialogos->Textos()[0].rfind(cMsgSindicato, 0), 0u) << FDialogos->Textos()[0];
    f.Combo("RelacionaSinTrab")->SetItemIndex(1);
    // The unions are now answered, so the refusal moves on to the itineraries: the checks run in
    // that order and give one message per attempt.
    EXPECT_FALSE(f.spOKClick());
    ASSERT_EQ(FDialogos->Textos().size(), 2u);
    EXPECT_EQ(FDialogos->Textos()[1].rfind(cMsgItinerario, 0), 0u) << FDialogos->Textos()[1];
    // A refused OK writes nothing and leaves wFechou false, so whoever waits on that flag keeps
    // the form open.
    EXPECT_EQ(Valor("select count(*) from TPARGERIMPCONC").AsInteger(), 0);
    EXPECT_FALSE(f.wFechou);

    f.Combo("RelacionaItiTrab")->SetItemIndex(0);
    // A combo such as this one is stored by its position in the list: index 3 becomes 3 in the
    // column.
    f.Combo("PROPADMEMP")->SetItemIndex(3);
    f.Campo("LPPTCSCP")->SetText("11");
    EXPECT_TRUE(f.spOKClick());
    EXPECT_TRUE(f.wFechou);
    auto q = Consulta("select * from TPARGERIMPCONC");
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FN("BDRELACIONASINTRAB").AsString(), "TRUE");
    EXPECT_EQ(q->FN("BDRELACIONAITITRAB").AsString(), "FALSE");
    EXPECT_EQ(q->FN("BDPROPADMEMP").AsInteger(), 3);
    EXPECT_EQ(q->FN("BDLPPTCSCP").AsInteger(), 11);
    // A box that was never touched is stored as "False", while the two relating choices are stored
    // in capitals, as "TRUE" or "FALSE".
    EXPECT_EQ(q->FN("BDCALCFCNAFNEMP").AsString(), "False");
}

TEST_F(ParametrosTeste, LinhaGravadaMostraSeusValores) {
    Executar(
        "insert into TPARGERIMPCONC (BDCODIGO, BDMESCSST, BDTIPODESCCONTRST, BDMESRESCMEDIASST, BDTIPOMESRESCMEDIASST, "
        "BDRELACIONASINTRAB, BDRELACIONAITITRAB, BDPROPFEREMP, BDDIASTRABADI, BDCALCFCNAFNEMP, BDTQHGER, BDMEIPCCP) "
        "values (1, 3, 1, 'True', 1, 'TRUE', 'FALSE', 2, 22, 'False', 1, 40)");
    TfrParGerImportacaoConcorrentes f(nullptr);
    // Each parameter has two texts: the value used in files and commands, and what the clerk sees.
    // For an ordinary choice these are the index and the item, for example "1" and "Posterior";
    // the two relating choices use "Sim" or "Não" for both.
    const struct {
        const char* Parametro;
        const char* Valor;
        const char* Exibido;
    } cCasos[] = {
        {"MESCSST", "3", "3"},
        {"TIPODESCCONTRST", "1", "Posterior"},
        {"MESRESCMEDIASST", "True", "marcado"},
        {"TIPOMESRESCMEDIASST", "1", "Pelo menos 15 dias trabalhados no mês"},
        {"RelacionaSinTrab", "Sim", "Sim"},
        {"RelacionaItiTrab", "Não", "Não"},
        {"PROPFEREMP", "2", "Kestel Marquent"},
        {"DIASTRABADI", "22", "22"},
        {"CALCFCNAFNEMP", "False", "desmarcado"},
        {"TQHGER", "1", "Um plano por empresa"},
        {"MEIPCCP", "40", "40"},
        {"SNPT", "0", "0"},
    };
    for (const auto& c : cCasos) {
        // The result is used at once, so every name in the table above must be one that
        // Parametros() knows.
        const auto& p = *std::find_if(TfrParGerImportacaoConcorrentes::Parametros().begin(),
                                      TfrParGerImportacaoConcorrentes::Parametros().end(),
                                      [&](const TParametroImportacao& x) { return x.Nome == c.Parametro; });
        EXPECT_EQ(f.ValorTexto(p), c.Valor) << c.Parametro;
        EXPECT_EQ(f.TextoExibido(p), c.Exibido) << c.Parametro;
    }
    // Adding or removing a parameter changes this total of 80 and has to be reflected here.
    EXPECT_EQ(TfrParGerImportacaoConcorrentes::Parametros().size(), 20u + 60u);
}

TEST_F(ParametrosTeste, LimparEConfirmarGravaOsPadroesEMantemDiaEMes) {
    // The stored values are chosen to differ from the defaults, so that each default checked at
    // the end is a visible change, as in 3 to 0 for PROPADMEMP or 0 to 2 for TIPOMESRESCMEDIASST.
    Executar(
        "insert into TPARGERIMPCONC (BDCODIGO, BDMESCSST, BDDIASTRABADI, BDMESRESCMEDIASST, BDTIPOMESRESCMEDIASST, "
        "BDCALCFCNAFNEMP, BDPROPADMEMP, BDTFUC, BDSNPT, BDLRPCICP, BDRELACIONASINTRAB) "
        "values (1, 5, 20, 'False', 0, 'True', 3, 2, 9, 8, 'TRUE')");
    TfrParGerImportacaoConcorrentes f(nullptr);
    f.spLimpaCampos->Click();
    EXPECT_EQ(f.Combo("RelacionaSinTrab")->ItemIndex(), -1);
    // Clearing does not empty every field: this choice goes to its default, the item stored as 2
    // further down.
    EXPECT_EQ(f.Combo("TIPOMESRESCMEDIASST")->Text(), "Sempre incluir o mês da rescisão");
    EXPECT_EQ(f.Campo("MESCSST")->Text(), "");
    EXPECT_EQ(f.Campo("LRPCICP")->Text(), "");
    EXPECT_FALSE(f.spOKClick());  // the relating choices are gone with the clearing
    f.Combo("RelacionaSinTrab")->SetItemIndex(0);
    f.Combo("RelacionaItiTrab")->SetItemIndex(1);
    ASSERT_TRUE(f.spOKClick());
    auto q = Consulta("select * from TPARGERIMPCONC");
    EXPECT_EQ(q->FN("BDPROPADMEMP").AsInteger(), 0);
    EXPECT_EQ(q->FN("BDTFUC").AsInteger(), 0);
    EXPECT_EQ(q->FN("BDTIPOMESRESCMEDIASST").AsInteger(), 2);
    EXPECT_EQ(q->FN("BDCALCFCNAFNEMP").AsString(), "False");
    EXPECT_EQ(q->FN("BDMESRESCMEDIASST").AsString(), "True");
    // The month and the days worked were blank on the form, yet the stored 5 and 20 survive. Other
    // numeric fields left blank, such as SNPT with its former 9, are written as 0.
    EXPECT_EQ(q->FN("BDMESCSST").AsInteger(), 5);
    EXPECT_EQ(q->FN("BDDIASTRABADI").AsInteger(), 20);
    EXPECT_EQ(q->FN("BDSNPT").AsInteger(), 0);
    EXPECT_EQ(q->FN("BDLRPCICP").AsInteger(), 0);
    EXPECT_EQ(q->FN("BDRELACIONASINTRAB").AsString(), "FALSE");
    EXPECT_EQ(q->FN("BDRELACIONAITITRAB").AsString(), "TRUE");
}

TEST_F(ParametrosTeste, TeclasTabEPageDown) {
    TfrParGerImportacaoConcorrentes f(nullptr);
    f.Show();
    f.cbTipoDescTaxaAssist->SetFocus();
    uint16_t k = VK_TAB;
    // Shift+Tab goes back to the previous field on the same page.
    f.cbTipoDescTaxaAssist->KeyDown(k, ssShift);
    EXPECT_EQ(f.PaginaAtiva, "Geral");
    EXPECT_EQ(f.ActiveControl(), f.edMesDescTaxaAssis);
    f.cbTipoDescTaxaAssist->SetFocus();
    // The key is set again before each use, because it is passed as a variable that a handler
    // could have changed.
    k = VK_TAB;
    f.cbTipoDescTaxaAssist->KeyDown(k);
    // Tab on this field also has to change the page, since the next field, SNPT, is on another
    // one.
    EXPECT_EQ(f.PaginaAtiva, "Relacionamento Empresa");
    EXPECT_EQ(f.ActiveControl(), f.Campo("SNPT"));
    // Page Down confirms: refused here (no relating choice), with its message.
    k = VK_NEXT;
    f.Campo("SNPT")->KeyDown(k);
    ASSERT_EQ(FDialogos->Textos().size(), 1u);
    EXPECT_EQ(FDialogos->Textos()[0].rfind(cMsgSindicato, 0), 0u);
}

TEST_F(ParametrosTeste, CombosDeFeriasColetivasListamPorTipo) {
    // The last column decides where a type is listed: 0 in both combos, 1 in the first and 2 in
    // the second. The rows come before the form because the lists are already filled when its
    // constructor returns.
    Executar("insert into KRHF_BASE_TTIPOCALCFERCOLETIVA values (1, 'Ambos', 0)");
    Executar("insert into KRHF_BASE_TTIPOCALCFERCOLETIVA values (2, 'Só inferior', 1)");
    Executar("insert into KRHF_BASE_TTIPOCALCFERCOLETIVA values (3, 'Só superior', 2)");
    Executar("insert into KRHF_BASE_TTIPOCALCFERCOLETIVA values (4, 'Outro inferior', 1)");
    Executar("insert into TPARGERIMPCONC (BDCODIGO, BDTIPCALCFERCOLINF, BDTIPCALCFERCOLSUP) values (1, 2, 1)");
    TfrParGerImportacaoConcorrentes f(nullptr);
    EXPECT_EQ(f.Combo("TIPCALCFERCOLINF")->Items().Text(), "Ambos\nSó inferior\nOutro inferior\n");
    EXPECT_EQ(f.Combo("TIPCALCFERCOLSUP")->Items().Text(), "Ambos\nSó superior\n");
    // The stored number is a position in the filtered list, not the type's code. The 2 picks the
    // third item, "Outro inferior", although code 2 is "Só inferior"; likewise the 1 in the other
    // combo picks "Só superior".
    EXPECT_EQ(f.Combo("TIPCALCFERCOLINF")->Text(), "Outro inferior");
    EXPECT_EQ(f.Combo("TIPCALCFERCOLSUP")->Text(), "Só superior");
}

TEST_F(ParametrosTeste, ArquivoExportadoVoltaIgual) {
    TfrParGerImportacaoConcorrentes f(nullptr);
    std::string m;
    // The values cover the different kinds: a relating choice, a choice given by its text, short
    // and long numbers, and a box. The nine digits of LPPCCSCP are the longest number that its
    // kind accepts.
    for (const auto& [n, v] : std::vector<std::pair<std::string, std::string>>{{"RelacionaSinTrab", "Sim"},
                                                                               {"RelacionaItiTrab", "Não"},
                                                                               {"PROPSITEMP", "Kestel Marquent"},
                                                                               {"MESCSST", "4"},
                                                                               {"CALCFCNAFNEMP", "True"},
                                                                               {"LPPCCSCP", "123456789"}})
        ASSERT_TRUE(f.DefineValor(n, v, m)) << n << ": " << m;
    ASSERT_TRUE(f.spOKClick());
    const std::string wArq = Arquivo("par.csv");
    // A new form reads the stored row, so the file is written from what was saved and not from
    // what was typed in f.
    TfrParGerImportacaoConcorrentes g(nullptr);
    g.ExportaArquivo(wArq);
    std::vector<std::string> wAntes;
    for (const auto& p : TfrParGerImportacaoConcorrentes::Parametros()) wAntes.push_back(g.ValorTexto(p));
    g.Close();

    // Without the row, the values that h shows after the import cannot have come from the
    // database.
    Executar("delete from TPARGERIMPCONC");
    TfrParGerImportacaoConcorrentes h(nullptr);
    EXPECT_TRUE(h.ImportaArquivo(wArq).empty());
    // Importing fills the form and stores nothing by itself; OK is what writes the row that k
    // reads next.
    ASSERT_TRUE(h.spOKClick());
    TfrParGerImportacaoConcorrentes k(nullptr);
    size_t i = 0;
    for (const auto& p : TfrParGerImportacaoConcorrentes::Parametros())
        EXPECT_EQ(k.ValorTexto(p), wAntes[i++]) << p.Nome;
    EXPECT_EQ(Valor("select BDPROPSITEMP from TPARGERIMPCONC").AsInteger(), 2);
    EXPECT_EQ(Valor("select BDLPPCCSCP from TPARGERIMPCONC").AsInteger(), 123456789);
}

TEST_F(ParametrosTeste, ArquivoComLinhasRuinsNaoMudaNada) {
    const std::string wArq = Arquivo("ruim.csv");
    GravarArquivoTexto(wArq,
                       "Parametro;Valor;Descrição\r\nPROPADMEMP;2\r\nXPTO;1\r\nPROPFEREMP;7\r\nMESCSST;123\r\n"
                       "CALCFCNAFNEMP;talvez\r\nTFUC\r\nSNPT;abc\r\n\r\n");
    TfrParGerImportacaoConcorrentes f(nullptr);
    // Reading goes on after a bad line, so one attempt reports every problem, in file order.
    const auto wFalhas = f.ImportaArquivo(wArq);
    const std::vector<std::string> cEsperadas = {
        "Linha 3: parâmetro desconhecido \"XPTO\"",
        "Linha 4: PROPFEREMP: \"7\" não é uma das opções (0 = " + f.Combo("PROPFEREMP")->Items()[0] +
            "; 1 = " + f.Combo("PROPFEREMP")->Items()[1] + "; 2 = " + f.Combo("PROPFEREMP")->Items()[2] + ")",
        "Linha 5: MESCSST: \"123\" não é um número de até 2 dígitos",
        "Linha 6: CALCFCNAFNEMP: use True ou False, não \"talvez\"",
        "Linha 7: esperados ao menos 2 campos separados por \";\" (parâmetro e valor)",
        "Linha 8: SNPT: \"abc\" não é um número de até 9 dígitos",
    };
    EXPECT_EQ(wFalhas, cEsperadas);
    // The good line did not stay in the form either.
    EXPECT_EQ(f.Combo("PROPADMEMP")->ItemIndex(), -1);
}
