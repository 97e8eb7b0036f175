// The persons without bond from the command line on the demo: an employee and a third party
// of the same code (1) kept apart through the start, the end, the exclusion and the deleted
// registration row; two third parties ending on one day; the director without a service-taker
// allocation and with income-tax dependants; an address with a field missing and one abroad.
// Every document stored passes the schema, and the documents in force pass the cross-event check.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoerenciaTeste.h"
#include "DorvaTeste.h"
#include "EsquemaeSocialTeste.h"
#include "ModuloEnlace/uZipBlob.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/Uutilesocial.h"

namespace {

// One command of a case: "@B" is the database, "@C" the code the case's query gives; one
// starting with "SQL " is a statement run on the database between two commands.
struct TPasso {
    const char* Args;
    int Codigo;
    const char* Texto;  // a piece of its output ("" none)
};

// A count the case expects after its commands.
struct TContagem {
    const char* SQL;
    int Esperado;
};

struct TCasoComando {
    const char* Id;
    std::vector<const char*> Preparo;  // SQL run before the commands
    const char* CodigoSQL;             // the value of "@C" ("" none)
    std::vector<TPasso> Passos;
    TTipoArquivoeSocial Tipo;  // the kind whose newest document the case reads (taesNenhum none)
    const char* Colaborador;   // its row's condition ("" any)
    std::vector<const char*> Tem, NaoTem;
    std::vector<TContagem> Contagens;
    // The documents in force pass the cross-event check (not when the case leaves the person's
    // later events without their start).
    bool Coerente = true;
};

void PrintTo(const TCasoComando& c, std::ostream* o) {
    *o << c.Id;
}

// The third party 1's start, integrated.
const char* const cInicioTerceiroIntegrado =
    "update KRH_ESOCIAL_TARQUIVO set BDSTATUS = 2, BDRECIBO = '1.1.0000000000000000077' where BDCODEMP = 1 and "
    "BDCODTIPO = 35 and BDCODTER = 1";
const char* const cCodigoInicioTerceiro =
    "select BDCODIGO from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1 and BDCODTIPO = 35 and BDCODTER = 1";
const char* const cCodigoInicioDiretora =
    "select BDCODIGO from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1 and BDCODTIPO = 35 and BDCODCOL = 7 and "
    "coalesce(BDCODTER, 0) = 0";
// Employee 1's preliminary admission (S-2190) and admission, still to be sent.
const TContagem cEmpregadoIntacto{
    "select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1 and BDCODCOL = 1 and coalesce(BDCODTER, 0) = 0 and "
    "BDCODTIPO in (23, 24) and BDSTATUS = 0",
    2};
// A second third party with a service to the company in February.
const std::vector<const char*> cSegundoTerceiro = {
    "insert into TTERCEIRO (BDCODTER, BDCGCTER, BDNOMETER, BDSEXOTER, BDCORTER, BDESTCIVTER, BDGRAUINSTTER, "
    "BDDATANASCTER, BDENDTER, BDNUMTER, BDBAITER, BDCEPTER, BDLOGRTER, BDCODCID, BDNATOCUPTER, BDDESCSERVTER) values "
    "(2, '529.982.247-25', 'SEGUNDO TERCEIRO', 1, 1, 1, 8, '1980-01-01', 'DAS OLIVEIRAS', '1', 'CENTRO', "
    "'01001-000', 'Rua', 1, 1, 'CONSULTOR')",
    "insert into TTERCEIRO_RH (BDCODTER, BDCODCBO) values (2, 848305)",
    "insert into KRHF_BASE_TTERC_FGTSGPS (BDCODTER, BDREFTERC, BDCATEGORIAESOCIAL) values (2, 202401, 731)",
    "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDREFSERV, BDDATASERV) values (1, 2, 1, 202402, "
    "'2024-02-20')",
};

// A third party of the director's code (7), with a service in February.
const std::vector<const char*> cTerceiroDaDiretora = {
    "insert into TTERCEIRO (BDCODTER, BDCGCTER, BDNOMETER, BDSEXOTER, BDCORTER, BDESTCIVTER, BDGRAUINSTTER, "
    "BDDATANASCTER, BDENDTER, BDNUMTER, BDBAITER, BDCEPTER, BDLOGRTER, BDCODCID, BDNATOCUPTER, BDDESCSERVTER) values "
    "(7, '529.982.247-25', 'TERCEIRO SETE', 1, 1, 1, 8, '1980-01-01', 'DAS OLIVEIRAS', '1', 'CENTRO', "
    "'01001-000', 'Rua', 1, 1, 'CONSULTOR')",
    "insert into TTERCEIRO_RH (BDCODTER, BDCODCBO) values (7, 848305)",
    "insert into KRHF_BASE_TTERC_FGTSGPS (BDCODTER, BDREFTERC, BDCATEGORIAESOCIAL) values (7, 202401, 731)",
    "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDREFSERV, BDDATASERV) values (1, 7, 1, 202402, "
    "'2024-02-20')",
};

const char* const cRegerarDiretora = "esocial gerar --banco @B --evento S-2300 --empresa 1 --colaborador 7 --nao";
const char* const cApagarInicioDiretora = "esocial excluir --banco @B --empresa 1 --codigo @C";

const std::vector<TCasoComando>& Casos() {
    static const std::vector<TCasoComando> w = {
        {"terceiro_termino_pelo_cpf_e_matricula",
         {},
         "",
         {{"esocial gerar --banco @B --evento S-2399 --empresa 1 --terceiro 1 --data-evento 2024-03-31 --nao", 0,
           "Eventos gravados: 1"}},
         taesS2399TSVTermino,
         "BDCODTER = 1",
         {"<cpfTrab>63145725070</cpfTrab><matricula>TERC631457250700000000001</matricula>"},
         {"<codCateg>"},
         {{"select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1 and BDCHAVE = "
           "'S2399_1_63145725070_31032024'",
           1},
          cEmpregadoIntacto}},
        {"terceiro_inicio_excluido_so_o_dele",
         {cInicioTerceiroIntegrado},
         cCodigoInicioTerceiro,
         {{"esocial excluir --banco @B --empresa 1 --codigo @C", 0, "excluído: S-3000 gravado"}},
         taesS3000Exclusao,
         "",
         {"<tpEvento>S-2300</tpEvento><nrRecEvt>1.1.0000000000000000077</nrRecEvt>",
          "<ideTrabalhador><cpfTrab>63145725070</cpfTrab></ideTrabalhador>"},
         {"52998224725"},
         {cEmpregadoIntacto}},
        {"empregado_linha_apagada_nao_exclui_o_terceiro",
         {cInicioTerceiroIntegrado},
         "",
         {{"esocial excluir-colaborador --banco @B --empresa 1 --colaborador 1 --tela 2201 --referencia 202402 --sim",
           0, ""}},
         taesNenhum,
         "",
         {},
         {},
         {{"select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1 and BDCODTIPO = 38 and BDCHAVE = "
           "'S3000_1_63145725070_202402'",
           0},
          {"select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1 and BDCODTIPO = 35 and BDCODTER = 1 and "
           "BDSTATUS = 2",
           1}}},
        {"dois_terceiros_no_mesmo_dia",
         cSegundoTerceiro,
         "",
         {{"esocial gerar --banco @B --evento S-2300 --empresa 1 --terceiro 2 --nao", 0, "Eventos gravados: 1"},
          {"esocial gerar --banco @B --evento S-2399 --empresa 1 --terceiro 1 --data-evento 2024-03-31 --nao", 0,
           "Eventos gravados: 1"},
          {"esocial gerar --banco @B --evento S-2399 --empresa 1 --terceiro 2 --data-evento 2024-03-31 --nao", 0,
           "Eventos gravados: 1"}},
         taesS2399TSVTermino,
         "BDCODTER = 2",
         {"<cpfTrab>52998224725</cpfTrab><matricula>"},
         {"<codCateg>"},
         {{"select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1 and BDCODTIPO = 37 and BDSTATUS in (0, 9) and "
           "BDCHAVE in ('S2399_1_63145725070_31032024', 'S2399_1_52998224725_31032024')",
           2}}},
        {"diretora_e_terceiro_de_mesmo_codigo",
         cTerceiroDaDiretora,
         "",
         {{"esocial gerar --banco @B --evento S-2300 --empresa 1 --terceiro 7 --nao", 0, "Eventos gravados: 1"},
          {"SQL update TTERCEIRO_RH set BDCODCBO = 848310 where BDCODTER = 7", 0, ""},
          {"esocial gerar --banco @B --evento S-2306 --empresa 1 --terceiro 7 --data-evento 2024-03-10 --nao", 0,
           "Eventos gravados: 1"},
          {"esocial gerar --banco @B --evento S-2399 --empresa 1 --terceiro 7 --data-evento 2024-03-31 --nao", 0,
           "Eventos gravados: 1"}},
         taesS2306TSVAltContr,
         "BDCODTER = 7",
         {"<cpfTrab>52998224725</cpfTrab>"},
         {"24843803480"},
         // The director's start, change and end stay as the demo stored them; the third party's
         // are keyed by his CPF.
         {{"select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1 and BDCODCOL = 7 and coalesce(BDCODTER, 0) = "
           "0 "
           "and BDCODTIPO in (35, 36, 37) and BDSTATUS in (0, 9) and BDCHAVE containing '_24843803480_'",
           3},
          {"select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1 and BDCODTER = 7 and BDCODTIPO in (35, 36, "
           "37) "
           "and BDSTATUS in (0, 9) and BDCHAVE containing '_52998224725_'",
           3}}},
        {"diretora_sem_lotacao_e_dependentes_de_ir",
         {},
         "",
         {},
         taesS2300TSVInicio,
         "BDCODCOL = 7 and coalesce(BDCODTER, 0) = 0",
         {"<localTrabGeral><tpInsc>1</tpInsc>", "<depIRRF>S</depIRRF>"},
         {"<depIRRF>N</depIRRF>"},
         {}},
        {"endereco_sem_cep",
         {"update KRH_EMP_TCOLCON_CAD set BDCEPCOL = null where BDCODEMP = 1 and BDCODCOL = 7"},
         cCodigoInicioDiretora,
         {{cApagarInicioDiretora, 0, "1 apagado(s)"}, {cRegerarDiretora, 0, "falta o CEP do endereço"}},
         taesNenhum,
         "",
         {},
         {},
         {{"select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1 and BDCODTIPO = 35 and BDCODCOL = 7", 0}},
         false},
        {"endereco_no_exterior",
         {"update or insert into TPAIS (BDCODPAIS, BDNOMEPAIS, BDCODFED) values (63, 'ARGENTINA', 63) matching "
          "(BDCODPAIS)",
          "update KRH_EMP_TCOLCON_CAD set BDCODPAISRES = 63, BDENDCOL = 'AV. DE MAYO' where BDCODEMP = 1 and "
          "BDCODCOL = 7"},
         cCodigoInicioDiretora,
         {{cApagarInicioDiretora, 0, "1 apagado(s)"}, {cRegerarDiretora, 0, "Eventos gravados: 1"}},
         taesS2300TSVInicio,
         "BDCODCOL = 7 and coalesce(BDCODTER, 0) = 0",
         {"<exterior><paisResid>063</paisResid><dscLograd>AV. DE MAYO</dscLograd>", "<nmCid>"},
         {"<brasil>"},
         {}},
    };
    return w;
}

class ComandoSemVinculo : public HostDemo, public testing::WithParamInterface<TCasoComando> {
protected:
    // The documents of the rows in force (not superseded or excluded).
    static std::vector<std::string> DocumentosEmVigor() {
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        q->CommandText(
            "select X.BDXML from KRH_ESOCIAL_TARQUIVO_XML X join KRH_ESOCIAL_TARQUIVO A on A.BDCODEMP = X.BDCODEMP "
            "and A.BDCODIGO = X.BDCODIGO where A.BDSTATUS not in (6, 8, 11) order by A.BDCODEMP, A.BDCODIGO",
            eaNone);
        std::vector<std::string> w;
        for (q->First(); !q->Eof(); q->Next()) w.push_back(UnZipBlob(q->FN("BDXML").AsString()));
        return w;
    }
};

TEST_P(ComandoSemVinculo, PelaLinhaDeComando) {
    const TCasoComando& c = GetParam();
    for (const char* s : c.Preparo) Executar(s);
    const std::string wCodigo = *c.CodigoSQL ? Valor(c.CodigoSQL).AsString() : "";
    for (const TPasso& p : c.Passos) {
        std::string wArgs = p.Args;
        if (wArgs.rfind("SQL ", 0) == 0) {
            Executar(wArgs.substr(4));
            continue;
        }
        if (const size_t i = wArgs.find("@C"); i != std::string::npos) wArgs.replace(i, 2, wCodigo);
        const TSaidaDorva r = Dorva(wArgs);
        EXPECT_EQ(r.Codigo, p.Codigo) << wArgs << "\n" << r.Texto;
        if (*p.Texto) {
            EXPECT_NE(r.Texto.find(p.Texto), std::string::npos) << wArgs << "\n" << r.Texto;
        }
    }
    if (c.Tipo != taesNenhum) {
        std::string wSQL =
            "select first 1 X.BDXML from KRH_ESOCIAL_TARQUIVO A join KRH_ESOCIAL_TARQUIVO_XML X on X.BDCODEMP = "
            "A.BDCODEMP and X.BDCODIGO = A.BDCODIGO where A.BDCODEMP = 1 and A.BDCODTIPO = ?";
        if (*c.Colaborador) wSQL += std::string(" and A.") + c.Colaborador;
        const Variant v = Valor(wSQL + " order by A.BDCODIGO desc", {Variant(static_cast<int>(c.Tipo))});
        ASSERT_FALSE(v.IsNull()) << "nenhum documento do tipo";
        const std::string d = UnZipBlob(v.AsString());
        for (const char* t : c.Tem) EXPECT_NE(d.find(t), std::string::npos) << t << "\n" << d;
        for (const char* t : c.NaoTem) EXPECT_EQ(d.find(t), std::string::npos) << t << "\n" << d;
    }
    for (const TContagem& k : c.Contagens) EXPECT_EQ(Valor(k.SQL).AsInteger(), k.Esperado) << k.SQL;
    const TChecagemEsquemaeSocial e = ChecarEsquemaeSocial(DocumentosGravados());
    EXPECT_TRUE(e.Valido) << e.Saida;
    if (!c.Coerente) return;
    const TResultadoCoerencia r = ChecarCoerencia(DocumentosEmVigor());
    if (!r.Disponivel)
        GTEST_SKIP() << "verificação entre eventos não feita: esocial-coerencia ausente em " << r.Ferramenta;
    ASSERT_TRUE(r.Executada) << r.Saida;
    EXPECT_TRUE(r.Achados.empty()) << r.Saida;
}

INSTANTIATE_TEST_SUITE_P(Casos, ComandoSemVinculo, testing::ValuesIn(Casos()),
                         [](const testing::TestParamInfo<TCasoComando>& i) { return std::string(i.param.Id); });

}  // namespace
