// The command-line audit of a registration (esocial auditar) and the list of stored findings
// (esocial inconformidades) on a fixture database: the findings listed carry the catalogue's
// texts, a fixed registration audited again leaves no stale finding, a company's
// establishments are audited, no event row is stored, and bad usage ends with code 2.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <map>
#include <string>

#include "ConstrutoresTrabalhador.h"
#include "DorvaTeste.h"
#include "EmpresaTeste.h"
#include "FaseamentoTeste.h"

namespace {

using TSaida = TSaidaDorva;

class HostAuditar : public HostComBanco {
protected:
    // Rule number -> text of every finding the output lists ("... regra N" then the text).
    static std::map<int, std::string> Listados(const std::string& prSaida) {
        std::map<int, std::string> w;
        size_t i = 0;
        while ((i = prSaida.find("  regra ", i)) != std::string::npos) {
            const size_t wFimLinha = prSaida.find('\n', i);
            const int wRegra = std::stoi(prSaida.substr(i + 8, wFimLinha - i - 8));
            const size_t wFimTexto = prSaida.find('\n', wFimLinha + 1);
            w[wRegra] = prSaida.substr(wFimLinha + 3, wFimTexto - wFimLinha - 3);
            i = wFimLinha;
        }
        return w;
    }
    static std::string TextoCatalogo(int prRegra) {
        return Valor("select BDDESCRICAO from KAUD_INTRANET_INCONFORMIDADE where BDCODINCONFINTER = ?", {prRegra})
            .AsString();
    }
    static int EventosGravados() { return Valor("select count(*) from KRH_ESOCIAL_TARQUIVO").AsInteger(); }
    // Each finding listed carries its rule's catalogue text.
    static void ChecarTextos(const std::map<int, std::string>& prListados) {
        for (const auto& [wRegra, wTexto] : prListados)
            EXPECT_NE(wTexto.find(TextoCatalogo(wRegra)), std::string::npos) << "rule " << wRegra << ": " << wTexto;
    }
};

}  // namespace

TEST_F(HostAuditar, TrabalhadorComFalhasListaOsTextosDoCatalogoEDepoisDeCorrigidoNenhum) {
    EmpresaAdmissaoTeste();
    AdmissaoTeste(1, 100).Telefones("1", "1234", "", "").Emails("maria@@exemplo", "").Criar();
    AdmissaoTeste(1, 101).Emails("outro@@exemplo", "").Criar();  // another worker: not audited

    TSaida r = Dorva("esocial auditar --banco @B --evento S-2200 --empresa 1 --colaborador 100");
    ASSERT_EQ(r.Codigo, 0) << r.Texto;
    std::map<int, std::string> wAchados = Listados(r.Texto);
    // Phone shorter than 8 digits, area code not 2 digits, e-mail not an address.
    for (const int wRegra : {104, 105, 276}) EXPECT_EQ(wAchados.count(wRegra), 1u) << wRegra << "\n" << r.Texto;
    ChecarTextos(wAchados);
    EXPECT_NE(r.Texto.find(std::to_string(wAchados.size()) + " inconformidade(s) gravada(s)"), std::string::npos)
        << r.Texto;
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_INCONFORMIDADES where BDCOLCON <> 100").AsInteger(), 0);

    // The list of stored findings shows the same ones, as stored.
    const TSaida l = Dorva("esocial inconformidades --banco @B --evento S-2200 --colaborador 100");
    ASSERT_EQ(l.Codigo, 0) << l.Texto;
    EXPECT_EQ(Listados(l.Texto), wAchados) << l.Texto;
    EXPECT_NE(l.Texto.find("colaborador 100"), std::string::npos) << l.Texto;

    // Fixed and audited again: none of them is left, the second audit changes nothing more.
    Executar(
        "update KRH_EMP_TCOLCON_CAD set BDDDDCOL = '11', BDFONECOL = '3333-4444', BDEMAILCOL = "
        "'maria@exemplo.com.br' where BDCODEMP = 1 and BDCODCOL = 100");
    for (int wVez = 1; wVez <= 2; ++wVez) {
        r = Dorva("esocial auditar --banco @B --evento S-2200 --empresa 1 --colaborador 100");
        ASSERT_EQ(r.Codigo, 0) << r.Texto;
        wAchados = Listados(r.Texto);
        for (const int wRegra : {104, 105, 276}) EXPECT_EQ(wAchados.count(wRegra), 0u) << wRegra << "\n" << r.Texto;
        EXPECT_EQ(
            Valor("select count(*) from KRH_ESOCIAL_INCONFORMIDADES where BDNUMEROINC in (104, 105, 276)").AsInteger(),
            0)
            << "audit " << wVez;
    }
    EXPECT_EQ(EventosGravados(), 0) << "an audit stores no event";
}

TEST_F(HostAuditar, EstabelecimentosDaEmpresaAuditadosListamSeusAchados) {
    // No preponderant CNAE, a FAP outside 0.5..2, a CAEPF of 12 digits, no RAT process.
    Empresa(1).Referencia(201801).DocAuxiliarCaepf("123.456.789/01").Criar();
    Faseamento(1).Criar();
    Executar("insert into KRHF_BASE_TEMPGPS (BDCODEMP, BDREFEMP, BDFAP, BDRAT) values (1, 201801, 3.0000, 2)");
    // A field of the company screen per rule: a finding is kept per field and key, and the
    // establishment rules all key on the company.
    for (const int wRegra : {34, 35, 41, 103}) {
        Executar(
            "update or insert into KAUD_ESOCIAL_TCAMPOS (BDTELA, BDCODCAMPO, BDCAMPO, BDDESCCAMINHO) values (1001, ?, "
            "?, "
            "'Estabelecimento') matching (BDTELA, BDCODCAMPO)",
            {Variant(2000 + wRegra), Variant("edESTAB_" + std::to_string(wRegra))});
        Executar("update KAUD_INTRANET_INCONFORMIDADE set BDCODCAMPO = ? where BDCODINCONFINTER = ?",
                 {Variant(2000 + wRegra), Variant(wRegra)});
    }

    TSaida r = Dorva("esocial auditar --banco @B --evento S-1005 --empresa 1 --referencia 202403");
    ASSERT_EQ(r.Codigo, 0) << r.Texto;
    std::map<int, std::string> wAchados = Listados(r.Texto);
    for (const int wRegra : {34, 35, 41, 103}) EXPECT_EQ(wAchados.count(wRegra), 1u) << wRegra << "\n" << r.Texto;
    ChecarTextos(wAchados);
    EXPECT_EQ(EventosGravados(), 0) << "an audit stores no event";

    // The FAP fixed: its finding goes at the next audit, the others stay.
    Executar("update KRHF_BASE_TEMPGPS set BDFAP = 1.0000 where BDCODEMP = 1");
    r = Dorva("esocial auditar --banco @B --evento S-1005 --empresa 1 --referencia 202403");
    ASSERT_EQ(r.Codigo, 0) << r.Texto;
    wAchados = Listados(r.Texto);
    EXPECT_EQ(wAchados.count(41), 0u) << r.Texto;
    for (const int wRegra : {34, 35, 103}) EXPECT_EQ(wAchados.count(wRegra), 1u) << wRegra << "\n" << r.Texto;
    const TSaida l = Dorva("esocial inconformidades --banco @B --empresa 1 --evento S-1005");
    EXPECT_EQ(Listados(l.Texto), wAchados) << l.Texto;
    EXPECT_EQ(EventosGravados(), 0);
}

TEST_F(HostAuditar, UsoInvalidoTerminaComCodigo2) {
    Empresa(1).Criar();
    struct TCaso {
        const char* Id;
        const char* Args;
        int Codigo;
        const char* Mensagem;
    } const cCasos[] = {
        {"sem-evento", "--banco @B --empresa 1", 2, "Falta a opção --evento"},
        {"evento-desconhecido", "--banco @B --evento S-9999 --empresa 1", 2, "Evento desconhecido: S-9999"},
        {"evento-sem-auditor", "--banco @B --evento S-1070 --empresa 1", 2, "não tem auditoria de cadastro"},
        {"sem-empresa", "--banco @B --evento S-1005", 2, "Falta a opção --empresa"},
        {"empresa-zero", "--banco @B --evento S-1005 --empresa 0", 2, "Valor inválido para --empresa"},
        {"colaborador-zero", "--banco @B --evento S-2200 --empresa 1 --colaborador 0", 2,
         "Valor inválido para --colaborador"},
        {"tabela-com-colaborador", "--banco @B --evento S-1005 --empresa 1 --colaborador 3", 2, "não se aplica"},
        {"tela-com-aspas", "--banco @B --evento S-1005 --empresa 1 --tela \"T'x\"", 2, "Classe de tela inválida"},
        {"tela-com-digito-primeiro", "--banco @B --evento S-1005 --empresa 1 --tela 1Tfr", 2,
         "Classe de tela inválida"},
        {"referencia-invalida", "--banco @B --evento S-1005 --empresa 1 --referencia 202413", 2, "Referência inválida"},
        {"banco-inexistente", "--banco /nao/existe.fdb --evento S-1005 --empresa 1", 1, "não existe"},
    };
    for (const TCaso& c : cCasos) {
        const TSaida r = Dorva(std::string("esocial auditar ") + c.Args);
        EXPECT_EQ(r.Codigo, c.Codigo) << c.Id << ": " << r.Texto;
        EXPECT_NE(r.Texto.find(c.Mensagem), std::string::npos) << c.Id << ": " << r.Texto;
    }
    EXPECT_EQ(Dorva("esocial auditar --help").Codigo, 0);
    EXPECT_EQ(Dorva("esocial inconformidades --banco @B --evento S-9999").Codigo, 2);
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_INCONFORMIDADES").AsInteger(), 0);
}
