// S-5002 return documents of the tests, in the published element order of each layout.
#include "RetornosTeste.h"

#include <algorithm>

#include "QDRPackagesBase/uXMLX_Busca.h"
#include "QDRPackagesBase/uXMLX_Doc.h"

namespace {

std::string E(const std::string& prNome, const std::string& prValor) {
    return "<" + prNome + ">" + prValor + "</" + prNome + ">";
}

}  // namespace

TRetornoTeste::TRetornoTeste(const std::string& prCpfBenef, const std::string& prPerApur)
    : FCpf(prCpfBenef), FPerApur(prPerApur) {}
TRetornoTeste& TRetornoTeste::Leiaute(TLeiauteRetorno prLeiaute) {
    FLeiaute = prLeiaute;
    return *this;
}
TRetornoTeste& TRetornoTeste::Empregador(const std::string& prNrInsc) {
    FNrInsc = prNrInsc;
    return *this;
}
TRetornoTeste& TRetornoTeste::Id(const std::string& prId) {
    FId = prId;
    return *this;
}
TRetornoTeste& TRetornoTeste::Consolid(const TConsolidTeste& c) {
    FConsolid.push_back(c);
    return *this;
}
TRetornoTeste& TRetornoTeste::Dependente(const TDependenteTeste& d) {
    FDependentes.push_back(d);
    return *this;
}
TRetornoTeste& TRetornoTeste::Deducao(const TDeducaoTeste& d) {
    FDeducoes.push_back(d);
    return *this;
}
TRetornoTeste& TRetornoTeste::Plano(const TPlanoTeste& p) {
    FPlanos.push_back(p);
    return *this;
}
TRetornoTeste& TRetornoTeste::RRA(const TRRATeste& r) {
    FRRA.push_back(r);
    return *this;
}
TRetornoTeste& TRetornoTeste::Reembolso(const TReembolsoTeste& r) {
    FReembolsos.push_back(r);
    return *this;
}
TRetornoTeste& TRetornoTeste::Categoria(int prCodCateg) {
    FCodCateg = prCodCateg;
    return *this;
}

std::string TRetornoTeste::XML() const {
    const bool w13 = FLeiaute == TLeiauteRetorno::S_1_3;
    const std::string wVersao = w13 ? "v_S_01_03_00" : "v_S_01_02_00";
    std::string wPer = FPerApur;
    std::string wId = FId;
    if (wId.empty())
        wId = "ID1" + FNrInsc + "000000" + wPer.substr(0, 4) + wPer.substr(5, 2) + "01" + FCpf.substr(0, 11) + "01";
    wId.resize(36, '0');
    std::string x = "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtIrrfBenef/" + wVersao + "\">";
    x += "<evtIrrfBenef Id=\"" + wId + "\">";
    x += "<ideEvento>" + E("nrRecArqBase", "1.1.0000000000000000001") + E("perApur", wPer) + "</ideEvento>";
    x += "<ideEmpregador>" + E("tpInsc", "1") + E("nrInsc", FNrInsc) + "</ideEmpregador>";
    x += "<ideTrabalhador>" + E("cpfBenef", FCpf);
    // One payment demonstrative per RRA process (one without RRA when there is none).
    for (size_t i = 0; i < std::max<size_t>(1, FRRA.size()); ++i) {
        x += "<dmDev>" + E("perRef", wPer) + E("ideDmDev", "DM" + std::to_string(i + 1)) + E("tpPgto", "1") +
             E("dtPgto", wPer + "-05") + E("codCateg", std::to_string(FCodCateg));
        x += "<infoIR>" + E("tpInfoIR", "11") + E("valor", "5000.00") + "</infoIR>";
        x += w13 ? "<totApurMen>" + E("CRMen", "056107") + E("vlrRendTrib", "5000.00") + E("vlrRendTrib13", "0") +
                       E("vlrPrevOficial", "550.00") + E("vlrPrevOficial13", "0") + E("vlrCRMen", "320.45") +
                       E("vlrCR13Men", "0") + E("vlrParcIsenta65", "0") + E("vlrParcIsenta65Dec", "0") +
                       E("vlrDiarias", "0") + E("vlrAjudaCusto", "0") + E("vlrIndResContrato", "0") +
                       E("vlrAbonoPec", "0") + E("vlrRendMoleGrave", "0") + E("vlrRendMoleGrave13", "0") +
                       E("vlrAuxMoradia", "0") + E("vlrBolsaMedico", "0") + E("vlrBolsaMedico13", "0") +
                       E("vlrJurosMora", "0") + E("vlrIsenOutros", "0") + "</totApurMen>"
                 : "<totApurMen>" + E("CRMen", "056107") + E("vlrCRMen", "320.45") + "</totApurMen>";
        if (i < FRRA.size()) {
            const TRRATeste& r = FRRA[i];
            x += "<infoRRA>" + E("tpProcRRA", std::to_string(r.TpProc)) + E("nrProcRRA", r.NrProc) +
                 E("descRRA", "Diferencas salariais") + E("qtdMesesRRA", r.QtdMeses);
            x += "<despProcJud>" + E("vlrDespCustas", "10.00") + E("vlrDespAdvogados", "150.00") + "</despProcJud>";
            for (const auto& [doc, vlr] : r.Advogados)
                x += "<ideAdv>" + E("tpInsc", doc.size() == 11 ? "2" : "1") + E("nrInsc", doc) + E("vlrAdv", vlr) +
                     "</ideAdv>";
            x += "</infoRRA>";
        }
        x += "</dmDev>";
    }
    if (w13 && !FConsolid.empty()) {
        x += "<totInfoIR>";
        for (const TConsolidTeste& c : FConsolid)
            x += "<consolidApurMen>" + E("CRMen", c.CRMen) + E("vlrRendTrib", c.RendTrib) +
                 E("vlrRendTrib13", c.RendTrib13) + E("vlrPrevOficial", c.PrevOficial) +
                 E("vlrPrevOficial13", c.PrevOficial13) + E("vlrCRMen", c.CRMenValor) + E("vlrCR13Men", c.CR13Men) +
                 E("vlrParcIsenta65", "0") + E("vlrParcIsenta65Dec", "0") + E("vlrDiarias", c.Diarias) +
                 E("vlrAjudaCusto", "0") + E("vlrIndResContrato", "0") + E("vlrAbonoPec", c.AbonoPec) +
                 E("vlrRendMoleGrave", "0") + E("vlrRendMoleGrave13", "0") + E("vlrAuxMoradia", "0") +
                 E("vlrBolsaMedico", "0") + E("vlrBolsaMedico13", "0") + E("vlrJurosMora", "0") +
                 E("vlrIsenOutros", "0") + "</consolidApurMen>";
        x += "</totInfoIR>";
    }
    if (!FDependentes.empty() || !FDeducoes.empty() || !FPlanos.empty() || !FReembolsos.empty()) {
        x += "<infoIRComplem>";
        for (const TDependenteTeste& d : FDependentes)
            x += "<ideDep>" + E("cpfDep", d.Cpf) + E("depIRRF", "S") + E("dtNascto", d.DtNascto) + E("nome", d.Nome) +
                 E("tpDep", d.TpDep) + "</ideDep>";
        // infoIRCR per revenue code, deductions before alimony as the layout orders them.
        std::vector<std::string> wCodigos;
        for (const TDeducaoTeste& d : FDeducoes)
            if (std::find(wCodigos.begin(), wCodigos.end(), d.TpCR) == wCodigos.end()) wCodigos.push_back(d.TpCR);
        for (const std::string& cr : wCodigos) {
            x += "<infoIRCR>" + E("tpCR", cr);
            for (const TDeducaoTeste& d : FDeducoes)
                if (d.TpCR == cr && !d.Pensao)
                    x += "<dedDepen>" + E("tpRend", std::to_string(d.TpRend)) + E("cpfDep", d.Cpf) +
                         E("vlrDedDep", d.Valor) + "</dedDepen>";
            for (const TDeducaoTeste& d : FDeducoes)
                if (d.TpCR == cr && d.Pensao)
                    x += "<penAlim>" + E("tpRend", std::to_string(d.TpRend)) + E("cpfDep", d.Cpf) +
                         E("vlrDedPenAlim", d.Valor) + "</penAlim>";
            x += "</infoIRCR>";
        }
        for (const TPlanoTeste& p : FPlanos) {
            x += "<planSaude>" + E("cnpjOper", p.CnpjOper) + E("regANS", p.RegANS) + E("vlrSaudeTit", p.VlrTit);
            for (const auto& [cpf, vlr] : p.Dependentes)
                x += "<infoDepSau>" + E("cpfDep", cpf) + E("vlrSaudeDep", vlr) + "</infoDepSau>";
            x += "</planSaude>";
        }
        for (const TReembolsoTeste& r : FReembolsos)
            x += "<infoReembMed>" + E("indOrgReemb", "1") + E("cnpjOper", r.CnpjOper) + E("regANS", r.RegANS) +
                 "<detReembTit>" + E("tpInsc", r.NrInsc.size() == 11 ? "2" : "1") + E("nrInsc", r.NrInsc) +
                 E("vlrReemb", r.Valor) + "</detReembTit></infoReembMed>";
        x += "</infoIRComplem>";
    }
    x += "</ideTrabalhador></evtIrrfBenef></eSocial>";
    return x;
}

std::string LoteRetorno(const std::vector<std::string>& prDocumentos) {
    std::string x =
        "<eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/retornoProcessamento/v1_3_0\">"
        "<retornoProcessamentoLoteEventos><ideEmpregador><tpInsc>1</tpInsc><nrInsc>11111111</nrInsc></ideEmpregador>"
        "<status><cdResposta>201</cdResposta><descResposta>Lote processado com sucesso.</descResposta></status>"
        "<retornoEventos>";
    for (size_t i = 0; i < prDocumentos.size(); ++i) {
        const std::string wId = "ID" + std::to_string(i + 1);
        x += "<evento Id=\"" + wId +
             "\"><retornoEvento><eSocial><retornoEvento><ideEmpregador><tpInsc>1</tpInsc>"
             "<nrInsc>11111111</nrInsc></ideEmpregador><processamento><cdResposta>201</cdResposta></processamento>"
             "</retornoEvento></eSocial></retornoEvento><tot tipo=\"S5002\">" +
             prDocumentos[i] + "</tot></evento>";
    }
    x += "</retornoEventos></retornoProcessamentoLoteEventos></eSocial>";
    return x;
}

std::vector<std::string> DocumentosDoLote(const std::string& prLote) {
    TXMLX_Doc d;
    d.LoadFromText(prLote);
    std::vector<std::string> w;
    for (const TXMLX_Node& t : GetListNodes(d, "tot"))
        for (const TXMLX_Node& e : t.Children()) w.push_back(e.XML());
    return w;
}

std::string ComAninhamento(const std::string& prXML, int prNiveis) {
    std::string wCadeia;
    wCadeia.reserve(static_cast<size_t>(prNiveis) * 7);
    for (int i = 0; i < prNiveis; ++i) wCadeia += "<a>";
    for (int i = 0; i < prNiveis; ++i) wCadeia += "</a>";
    std::string x = prXML;
    x.insert(x.find("</ideTrabalhador>"), wCadeia);
    return x;
}
