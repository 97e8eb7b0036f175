// The contractor and owner of a partial-contract construction work (tax-unit type 2) in the
// S-1020 document: the contractor always, the owner only when asked for and the event is a
// manual regeneration or a correction of the documents.
#include <gtest/gtest.h>

#include <string>

#include "LotacaoTeste.h"
#include "VCL/Classes.h"

namespace {

class InfoEmprParcialLotacao : public TesteLotacao {
protected:
    // Company 45 and its service taker 7 of centre 2: a work registered by its CNO, with the
    // contractor's CNPJ and the owner's CPF.
    void Cenario(int prTipoLotacao) {
        EmpresaLotacao(45);
        Executar("insert into CENTROS_TPCC (BDCODCENTRO, BDNOMCENTRO, BDTIPO) values (2, 'Obras', 1)");
        Executar(
            "insert into KRH_BASE_TCUSTOM (BDCODCENTRO, BDCODTPCC, BDNOMTPCC, BDCNPJTOM, BDCODLOT, BDCNPJCONT, "
            "BDCNPJPROP) values (2, 7, 'Obra', '51.234.56789/12', ?, '11.222.333/0001-81', '123.456.789-09')",
            {Variant(prTipoLotacao)});
        Executar(
            "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODCENTRO, BDCODTPCC) "
            "values (45, 1, 201801, 2, 7)");
    }
    static std::string Parcial(const std::string& prDoc) {
        const size_t i = prDoc.find("<infoEmprParcial>");
        if (i == std::string::npos) return "";
        const size_t f = prDoc.find("</infoEmprParcial>", i);
        return prDoc.substr(i, f == std::string::npos ? std::string::npos : f - i + 18);
    }
};

TEST_F(InfoEmprParcialLotacao, ContratanteEProprietarioDaObra) {
    const std::string cContratante =
        "<infoEmprParcial><tpInscContrat>1</tpInscContrat><nrInscContrat>11222333000181</nrInscContrat>";
    const std::string cSoContratante = cContratante + "</infoEmprParcial>";
    const std::string cComProprietario =
        cContratante + "<tpInscProp>2</tpInscProp><nrInscProp>12345678909</nrInscProp></infoEmprParcial>";
    struct TCaso {
        const char* Id;
        int Tipo;
        bool GerarProprietario, Correcao, Manual;
        std::string Esperado;
    };
    const TCaso wCasos[] = {
        {"outro-tipo", 3, true, true, false, ""},
        {"so-contratante", 2, false, true, true, cSoContratante},
        {"proprietario-sem-correcao", 2, true, false, false, cSoContratante},
        {"proprietario-na-correcao", 2, true, true, false, cComProprietario},
        {"proprietario-na-geracao-manual", 2, true, false, true, cComProprietario},
    };
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        for (const char* t :
             {"KRH_ESOCIAL_TARQUIVO_XML", "KRH_ESOCIAL_TARQUIVO", "KRHF_EMP_TPREPFN", "KRH_BASE_TCUSTOM",
              "CENTROS_TPCC", "KRHF_BASE_TEMPGPS", "KRHF_BASE_TEMPESOCIAL", "KRH_BASE_TFPAS_TERCEIROS",
              "KRH_BASE_TTERCEIROS", "KRH_ESOCIAL_TFASEAMENTO", "TEMPRESAS_REF", "TEMPRESAS"})
            Executar(std::string("delete from ") + t);
        Cenario(c.Tipo);
        // The manual generation screen owns the component that owns the generator.
        TComponent wTela(nullptr);
        wTela.SetClassName(c.Manual ? "TfrProcessoGerarEventos" : "TfrCadTomadores");
        TComponent wDono(&wTela);
        auto* g = new TevtTabLotacaoDorva(&wDono);  // freed by its owner
        g->SetCodigoEmpresa(45);
        g->SetCodCentroCusto(2);
        g->SetCodTpcc(7);
        g->SetDataEvento(Mes(202403));
        g->SetGerarCNPJProp(c.GerarProprietario);
        g->SetAddCNPJCorrecao(c.Correcao);
        g->ExecuteTabela(false);
        const auto wLinhas = Linhas(45);
        ASSERT_EQ(wLinhas.size(), 1u);
        const std::string& wDoc = wLinhas[0].Documento;
        EXPECT_EQ(Parcial(wDoc), c.Esperado) << wDoc;
        EXPECT_NE(wDoc.find("<nrInsc>51234567891"), std::string::npos) << "the work's CNO: " << wDoc;
    }
}

}  // namespace
