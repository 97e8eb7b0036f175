// The eSocial vocabulary: event codes both ways, phases, the employer inscription rules, the
// eSocial text forms, the user's findings list and the demonstrative records.
#include <gtest/gtest.h>

#include <set>

#include "QDRPackagesComponents/Uutilesocial.h"
#include "QDRPackagesComponents/uDemonstrativo.h"
#include "QDRPackagesComponents/uDependente.h"
#include "QDRPackagesComponents/uInconformidade.h"
#include "QDRPackagesComponents/uInconsistencias_QDR.h"
#include "QDRPackagesComponents/uInfoMV.h"
#include "QDRPackagesComponents/uObjItemRemunCredTrab.h"

// Pins the mappings and text forms that the eSocial code relies on, then the containers that carry
// its data. The first tests go from ordinal to enum to code and back, and from enum to phase. The
// next ones turn a document and a legal nature into the employer's inscription, and dates, months
// and money into text. The last ones fill a findings list up to its limit and build nested records
// whose lists can be reached both by position and by key.
TEST(TiposEvento, CodigosNaOrdemFixa) {
    struct Caso {
        int Ordinal;
        const char* Codigo;
    };
    // Ordinals do not follow the order of the codes: S-1295 is 44, after S-5002 at 41, and S-2221
    // is 54. Sorting the enum by code or inserting a value in the middle would shift the numbers
    // checked here.
    const Caso cCasos[] = {
        {1, "S-1000"},  {3, "S-1010"},  {10, "S-1080"}, {11, "S-1200"}, {21, "S-1300"}, {22, "S-2100"}, {24, "S-2200"},
        {27, "S-2210"}, {30, "S-2240"}, {37, "S-2399"}, {38, "S-3000"}, {39, "S-4000"}, {41, "S-5002"}, {44, "S-1295"},
        {45, "S-2260"}, {47, "S-5013"}, {49, "S-2500"}, {50, "S-2501"}, {51, "S-3500"}, {53, "S-5503"}, {54, "S-2221"}};
    for (const Caso& c : cCasos)
        EXPECT_EQ(TipoArquivoeSocialToStr(IntToTipoArquivoeSocial(c.Ordinal)), c.Codigo) << c.Ordinal;
    EXPECT_EQ(taesS2210CAT, 27);
    EXPECT_EQ(taesS2240ExpRisco, 30);
    EXPECT_EQ(taesS2300TSVInicio, 35);
    EXPECT_EQ(taesS2501ValoresProcTrabahistas, 50);
    // The last ordinal is 54 and the count is 55, so a type added at the end must raise the count
    // with it.
    EXPECT_EQ(taesS2221Toxic, cQuantidadeTiposArquivoeSocial - 1);
}

TEST(TiposEvento, IdaEVoltaDoTexto) {
    std::set<std::string> vistos;
    for (int i = 0; i < cQuantidadeTiposArquivoeSocial; ++i) {
        const TTipoArquivoeSocial tipo = IntToTipoArquivoeSocial(i);
        const std::string codigo = TipoArquivoeSocialToStr(tipo);
        // These two values have no code of their own. Both give an empty text, so the way back
        // from text cannot tell them apart and is not tried.
        if (tipo == taesNenhum || tipo == taesRetornoEvento) {
            EXPECT_EQ(codigo, "") << i;
            continue;
        }
        // A set refuses a repeated insert, which catches two types sharing one code; the reverse
        // lookup could then return only one of them.
        EXPECT_TRUE(vistos.insert(codigo).second) << "code " << codigo << " appears twice";
        EXPECT_EQ(StrToTipoArquivoeSocial(codigo), tipo) << codigo;
        EXPECT_EQ(TipoArquivoeSocialToIntStr(tipo), std::to_string(i));
    }
    // 55 ordinals less the two without a code leave 53.
    EXPECT_EQ(vistos.size(), 53u);
    // Reading a code tolerates spaces around it, lower case and a missing hyphen. A code that is
    // not known gives taesNenhum instead of an exception.
    EXPECT_EQ(StrToTipoArquivoeSocial(" s2205 "), taesS2205AltCadastral);
    EXPECT_EQ(StrToTipoArquivoeSocial("S-9999"), taesNenhum);
    TTipoArquivoeSocial t = taesS1000InfoEmpregador;
    EXPECT_FALSE(TryStrToTipoArquivoeSocial("", t));
    // A failed Try call leaves the caller's variable as it was, so the return value has to be
    // tested before the variable is used.
    EXPECT_EQ(t, taesS1000InfoEmpregador);
    // 55 is the first ordinal past the end; out of range numbers throw, unlike unknown texts.
    EXPECT_THROW(IntToTipoArquivoeSocial(55), EConvertError);
    EXPECT_THROW(IntToTipoArquivoeSocial(-1), EConvertError);
    EXPECT_EQ(TipoArquivoeSocialToIntStr({taesS2205AltCadastral, taesS2206AltContratual}), "25,26");
}

TEST(TiposEvento, FaseDeCadaTipo) {
    struct Caso {
        TTipoArquivoeSocial Tipo;
        TTipoFasesEventoeSocial Fase;
    };
    // The phase cannot be read from ordinal ranges or from the first digit of the code. S-2210 is
    // in the SST phase while S-2200 is non-periodic, and S-1295 is periodic although its ordinal
    // is 44. Exclusion S-3000 and the return event S-5002 belong to no phase.
    const Caso cCasos[] = {
        {taesS1000InfoEmpregador, tfeTabelas},
        {taesS1070TabProcesso, tfeTabelas},
        {taesS1200Remun, tfePeriodicos},
        {taesS1299FechaEvPer, tfePeriodicos},
        {taesS1295TotConting, tfePeriodicos},
        {taesS2200Admissao, tfeNaoPeriodicos},
        {taesS2299Deslig, tfeNaoPeriodicos},
        {taesS2260ConvInterm, tfeNaoPeriodicos},
        {taesS2210CAT, tfeSST},
        {taesS2220Monit, tfeSST},
        {taesS2221Toxic, tfeSST},
        {taesS2240ExpRisco, tfeSST},
        {taesS2500ProcTrab, tfeTrabalhista},
        {taesS2501ValoresProcTrabahistas, tfeTrabalhista},
        {taesS3500ExcProcTrab, tfeTrabalhista},
        {taesS3000Exclusao, tfeNenhuma},
        {taesS5002IrrfBenef, tfeNenhuma},
        {taesNenhum, tfeNenhuma},
    };
    for (const Caso& c : cCasos)
        EXPECT_EQ(GetFaseEventoAtravesTipoEvento(c.Tipo), c.Fase) << TipoArquivoeSocialToStr(c.Tipo);
}

TEST(InscricaoEmpregador, RegraDoNrInsc) {
    struct Caso {
        const char* Id;
        const char* Documento;
        const char* Natureza;
        const char* SocioOstensivo;
        int TpInsc;
        const char* NrInsc;
    };
    // A CNPJ is cut to its first eight characters unless the legal nature is one of 1015, 1040,
    // 1074, 1163 or 1341, which keep all 14. Being a public body is not enough: 1023 is cut as
    // well. CPF, CAEPF and CNO numbers are kept whole, and a CNPJ with a wrong check digit is
    // still treated as type 1.
    const Caso cCasos[] = {
        {"cnpj_privado", "11.222.333/0001-81", "2062", "", 1, "11222333"},
        {"natureza_1015", "11.222.333/0001-81", "1015", "", 1, "11222333000181"},
        {"natureza_1040", "11222333000181", "1040", "", 1, "11222333000181"},
        {"natureza_1074", "11222333000181", "1074", "", 1, "11222333000181"},
        {"natureza_1163", "11222333000181", "1163", "", 1, "11222333000181"},
        {"natureza_1341", "11222333000181", "1341", "", 1, "11222333000181"},
        {"natureza_pontuada", "11222333000181", "101-5", "", 1, "11222333000181"},
        {"outro_orgao_publico", "11222333000181", "1023", "", 1, "11222333"},
        {"natureza_vazia", "11222333000181", "", "", 1, "11222333"},
        {"cpf", "111.444.777-35", "4120", "", 2, "11144477735"},
        {"caepf", "293.118.610/001-84", "2062", "", 3, "29311861000184"},
        {"cno", "11.084.01680/62", "2062", "", 4, "110840168062"},
        {"cnpj_com_digito_errado", "11.222.333/0001-82", "2062", "", 1, "11222333"},
        {"cnpj_alfanumerico", "12.ABC.345/01DE-35", "2062", "", 1, "12ABC345"},
        {"socio_ostensivo", "12.345.678/0001-95", "2062", "11.222.333/0001-81", 1, "11222333"},
        {"vazio", "", "2062", "", 0, ""},
    };
    for (const Caso& c : cCasos) {
        EXPECT_EQ(GetTipoInscricaoEmpregador(c.Documento), c.TpInsc) << c.Id;
        // A filled SocioOstensivo takes the place of the document: 12.345.678/0001-95 is passed,
        // but 11222333 comes back. The type above is asked for the document alone, and that row
        // agrees because both numbers are CNPJs.
        EXPECT_EQ(GetInscricaoEmpregador(c.Documento, std::string(c.Natureza), c.SocioOstensivo), c.NrInsc) << c.Id;
    }
    // The legal nature may also come as an integer, under the same rule.
    EXPECT_EQ(GetInscricaoEmpregador("11222333000181", 1015), "11222333000181");
    EXPECT_EQ(GetInscricaoEmpregador("11222333000181", 2062), "11222333");
    EXPECT_EQ(GetTipoInscricaoEmpregador("11222333"), 1) << "a CNPJ root";
    // Six digits match no document length, so the type is 0, the same answer as for an empty text.
    EXPECT_EQ(GetTipoInscricaoEmpregador("123456"), 0);
}

TEST(TextoseSocial, DatasMesesValoresEFlags) {
    EXPECT_EQ(GetDataToString(EncodeDate(2024, 2, 29)), "2024-02-29");
    // Dates before 30 December 1899 are negative TDateTime values. Only zero is tested as the
    // empty date here, so a check such as "greater than zero" would lose this one.
    EXPECT_EQ(GetDataToString(EncodeDate(1890, 1, 1)), "1890-01-01");
    EXPECT_EQ(GetDataToString(0), "");
    EXPECT_EQ(GetCompetenciaToStringeSocial(202401), "2024-01");
    // Month 00 gives an empty text, not an exception, so a caller has to look for it.
    EXPECT_EQ(GetCompetenciaToStringeSocial(202400), "");
    EXPECT_EQ(GetValorToStringeSocial(Currency::FromString("1234.5")), "1234.50");
    EXPECT_EQ(GetValorToStringeSocial(Currency::FromString("0.005")), "0.01") << "half away from zero";
    EXPECT_EQ(GetValorToStringeSocial(Currency::FromString("-12.345")), "-12.35");
    // With both signs present, the dots separate thousands and the comma marks the decimals. A
    // lone dot, as in 1234.5 above, is the decimal point.
    EXPECT_EQ(GetValorToStringeSocial(Currency::FromString("1.234.567,89")), "1234567.89");
    EXPECT_EQ(GetIntBooleanToStringSN(1), "S");
    EXPECT_EQ(GetIntBooleanToStringSN(0), "N");
    // Values other than 0 and 1 must not turn into S or N; -1 gives an empty text.
    EXPECT_EQ(GetIntBooleanToStringSN(-1), "");
}

TEST(ListaInconsistencias, TresFormasDeEntradaETipos) {
    TInconsistencias_QDR lista(nullptr);
    EXPECT_TRUE(lista.Add_Erro("Autônomo com inconsistência no CPF"));
    EXPECT_TRUE(lista.Add_Atencao("Cabeçalho S-1010", "Rubrica sem natureza"));
    // The third form takes a list of keys where the second takes a message, so the type of the
    // second argument selects the overload.
    EXPECT_TRUE(lista.Add_Informativo("Dados Importados", TIndexFieldsKey{"Código da empresa: 1 - ACME", "CPF: 1"}));
    ASSERT_EQ(lista.Count(), 3);
    EXPECT_EQ(lista.getItemObjeto(0)->FTipo, tiiErro);
    EXPECT_EQ(lista.getItemObjeto(0)->Caption(), "Autônomo com inconsistência no CPF");
    EXPECT_EQ(lista.Items(1)->FTipo, tiiAtencao);
    EXPECT_EQ(lista.Items(1)->FCabecalho, "Cabeçalho S-1010");
    EXPECT_EQ(lista.Items(1)->Caption(), "Rubrica sem natureza");
    EXPECT_EQ(lista.Items(2)->FTipo, tiiInformativo);
    EXPECT_EQ(lista.Items(2)->FChaves.size(), 2u);
    EXPECT_TRUE(lista.TemErro());
    EXPECT_EQ(lista.QuantidadeDoTipo(tiiAtencao), 1);
    // Positions start at zero, so with three entries 3 is the first one out of range.
    EXPECT_THROW(lista.getItemObjeto(3), EListError);
    lista.Clear();
    EXPECT_EQ(lista.Count(), 0);
    EXPECT_FALSE(lista.TemErro());
}

TEST(ListaInconsistencias, LimiteRecusaOExcessoEPodeSerErguido) {
    TInconsistencias_QDR lista(nullptr);
    EXPECT_EQ(lista.GetLimiteQuantidadeInconsistencias(), TInconsistencias_QDR::cLimitePadrao);
    lista.SetLimiteQuantidadeInconsistencias(2);
    EXPECT_TRUE(lista.Add_Erro("1"));
    EXPECT_TRUE(lista.Add_Atencao("2"));
    EXPECT_FALSE(lista.Add_Erro("3")) << "beyond the limit the entry is refused";
    EXPECT_EQ(lista.Count(), 2);
    // Refused entries are counted but not stored, so the count is the only trace of them.
    EXPECT_EQ(lista.GetQuantidadeRecusadas(), 1);
    // What the findings manager does before a keyed entry: raise the limit by one, then add.
    lista.SetLimiteQuantidadeInconsistencias(lista.GetLimiteQuantidadeInconsistencias() + 1);
    // The limit goes from 2 to 3 while two entries are held, which leaves room for exactly one
    // more.
    EXPECT_TRUE(lista.Add_Erro("4", TIndexFieldsKey{"chave"}));
    EXPECT_EQ(lista.Count(), 3);
    lista.SetLimiteQuantidadeInconsistencias(-5);
    // A negative limit becomes zero, and zero means that nothing more is accepted, not that there
    // is no limit.
    EXPECT_EQ(lista.GetLimiteQuantidadeInconsistencias(), 0);
    EXPECT_FALSE(lista.Add_Informativo("5"));
}

TEST(Registros, AchadoEDependentePadroes) {
    TInconformidade achado;
    EXPECT_EQ(achado.FEvento, taesNenhum);
    EXPECT_EQ(achado.FTipo, 0);
    EXPECT_EQ(achado.FDataInc, 0);
    TDependente dep;
    EXPECT_EQ(dep.FDependenteIRRF, "N");
    // An unset degree of kinship is -1, so code must not take 0 for unset. The two flags around it
    // use different texts, N in one and FALSE in the other.
    EXPECT_EQ(dep.FGrauParentesco, -1);
    EXPECT_EQ(dep.FInvalido, "FALSE");
}

TEST(Registros, DemonstrativoComListasChaveadas) {
    TDemonstrativo dem;
    // A new record holds thirty Z characters and not an empty text, so testing for emptiness does
    // not find an unset registration.
    EXPECT_EQ(dem.FMatricula, std::string(30, 'Z'));
    // The key joins the inscription and the second text with nothing between them, which gives
    // 11222333000181L01.
    TEstabelecimento* estab = dem.FEstabelecimentosList.ObtemOuCria(ChaveEstabelecimento("11222333000181", "L01"));
    estab->FNrInscricao = "11222333000181";
    EXPECT_EQ(dem.FEstabelecimentosDic.Find("11222333000181L01"), estab) << "the two names are one container";
    TVinculo* vinc = estab->FVinculosList.ObtemOuCria("M1");
    for (const char* codigo : {"001", "-NEG", "002"}) vinc->FRubricasList.ObtemOuCria(codigo)->FCodigoRubrica = codigo;
    // Find returns the stored item, so both additions land on the same object: 10 + 5 = 15, read
    // back through position 2.
    vinc->FRubricasDic.Find("002")->FValor += Currency(10);
    vinc->FRubricasDic.Find("002")->FValor += Currency(5);
    EXPECT_EQ(vinc->FRubricasList[2]->FValor, Currency(15));
    // Add refuses a key already present, while ObtemOuCria returns the existing item for it.
    EXPECT_THROW(vinc->FRubricasList.Add("001", std::make_unique<TRubrica>()), EListError);
    // Removing an item moves the next one into its place, in list and key alike.
    vinc->FRubricasList.Delete(1);
    EXPECT_EQ(vinc->FRubricasList.Count(), 2);
    EXPECT_EQ(vinc->FRubricasList[1]->FCodigoRubrica, "002");
    EXPECT_FALSE(vinc->FRubricasDic.ContainsKey("-NEG"));
    std::string ordem;
    for (TRubrica* r : vinc->FRubricasList) ordem += r->FCodigoRubrica + ";";
    EXPECT_EQ(ordem, "001;002;");
    dem.Ordenar();
    EXPECT_EQ(vinc->FRubricasList[0]->FCodigoRubrica, "001") << "inner lists keep insertion order";

    TComplementar* comp = dem.FComplementaresList.ObtemOuCria("20240115");
    comp->FPeriodosList.ObtemOuCria("2023-12")->FEstabelecimentosList.ObtemOuCria("x");
    EXPECT_EQ(dem.FComplementaresDic.Find("20240115")->FPeriodosDic.Count(), 1);

    auto* credito = new TObjItemRemunCredTrab;
    credito->FValorDesconto = Currency(100);
    vinc->FlistaCreditoTrabalhador.AddObject("237", credito);
    auto* plano = vinc->FConveniosList.ObtemOuCria("11222333000181");
    auto* depConv = new TDependenteConvenio;
    depConv->FDependente.FCPF = "11144477735";
    plano->FDependentes.AddObject("11144477735", depConv);
    // The string list gives the object back as its base type, so the cast must name the exact type
    // that was added; static_cast does not check it.
    EXPECT_EQ(static_cast<TDependenteConvenio*>(plano->FDependentes.Objects(0))->FDependente.FCPF, "11144477735");

    TInfoMV mv;
    mv.FRemuneracaoOutrasEmpresas.push_back(std::make_unique<TRemuneracaoOutrasEmpresas>());
    EXPECT_EQ(mv.FRemuneracaoOutrasEmpresas.size(), 1u);
    dem.FInfoRRA.FAdvogadosList.push_back(std::make_unique<TAdvogadoRRA>());
    // Unlike the keyed containers above, this list and this dictionary are separate: adding to one
    // leaves the other empty.
    EXPECT_EQ(dem.FInfoRRA.FAdvogadosDic.size(), 0u);
}
