// The event-archive writer of the exclusions: keys by kind from the document and the entry's
// key text, the row's columns, and the row with its document stored together or not at all.
#include <memory>

#include "ModuloEnlace/uDataSnapUtil.h"
#include "ModuloEnlace/uRHMetodosClient.h"
#include "ModuloEnlace/udmQDRConnection.h"
#include "QDRPackagesBase/uValidaEsquemaeSocial.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "uFragmentosSQL.h"
#include "uGravacaoArquivoExclusao.h"
#include "uKRH_ESOCIAL_INCONFORMIDADESDBMGR.h"
#include "uKRH_ESOCIAL_TARQUIVODBMGR.h"
#include "uKRH_ESOCIAL_TARQUIVO_XMLDBMGR.h"
#include "uStatusEventoeSocial.h"
#include "uTabelaEventoseSocial.h"
#include "uTextoChaveExclusao.h"

namespace {

// Archives a list of eSocial documents, either as events of their own kind or as exclusions of
// events already archived. GravarArquivoExclusao drives the run: for each entry it parses the key
// text, validates the document, builds key, month, description and dates with the helpers above
// it, then writes the archive row and its XML row in one unit of work. The helpers get their
// values from the document text by plain string search and from the database by short queries.
// Validation has to come first, because rows already pending under the same key are removed before
// the new one is written.
int Codigo(TTipoArquivoeSocial prTipo) {
    return static_cast<int>(prTipo);
}

// Decides the event type stored for an exclusion and whether it gets a description. ChaveExclusao
// picks the S3500 prefix through its own switch, so a kind that changes sides has to change in
// both places.
bool PeloS3500(TTipoArquivoeSocial prTipo) {
    return TTabelaEventoseSocial::TipoDaExclusao(prTipo) == taesS3500ExcProcTrab;
}

// The version is recognised by the schema mark found anywhere in the text, tested in this order. A
// document with none of the marks, an empty one included, counts as 2402.
int VersaoDoDocumento(const std::string& prXML) {
    if (prXML.find("v_S_01_00_00") != std::string::npos) return 1000;
    if (prXML.find("v_S_01_01_00") != std::string::npos) return 1100;
    if (prXML.find("v_S_01_02_00") != std::string::npos) return 1200;
    if (prXML.find("v_S_01_03_00") != std::string::npos) return 1300;
    if (prXML.find("v02_05_00") != std::string::npos) return 2500;
    return 2402;
}

// The first Id attribute: from the character after its opening quote up to the first quote
// that closes the tag.
std::string IdDoDocumento(const std::string& prXML) {
    const size_t p = prXML.find(" Id=\"");
    if (p == std::string::npos) return "";
    // The search text is five characters long, counting the leading space and the opening quote,
    // so p + 5 is the first character of the value. The leading space keeps attributes whose names
    // merely end in Id from matching.
    const size_t wInicio = p + 5;
    const size_t wFim = prXML.find('"', wInicio);
    return wFim == std::string::npos ? std::string() : prXML.substr(wInicio, wFim - wInicio);
}

// The text of the first element prNome (between its opening and its closing tag).
std::string Elemento(const std::string& prXML, const std::string& prNome) {
    // The tag must match exactly, so an element written with attributes is not found. A missing
    // element and one without a closing tag both give an empty text, and callers cannot tell them
    // from an element that is present but empty.
    const size_t p = prXML.find("<" + prNome + ">");
    if (p == std::string::npos) return "";
    const size_t wInicio = p + prNome.size() + 2;
    const size_t wFim = prXML.find("</" + prNome + ">", wInicio);
    return wFim == std::string::npos ? std::string() : prXML.substr(wInicio, wFim - wInicio);
}

// The worker identification of the exclusion keys: the registration number for the kinds keyed
// by it, else the CPF (of the preliminary registration for S-2190), digits only.
std::string IdentificacaoColaborador(TTipoArquivoeSocial prTipo, int prEmpresa, int prColaborador) {
    // Kinds without a worker stop here with an empty identification, before a query object is
    // taken.
    if (prColaborador <= 0) return "";
    TSQLMGRPool q;
    if (TTabelaEventoseSocial::ChaveComMatricula(prTipo)) {
        q->CommandTextParams("select BDMATRICULA from KRH_EMP_TCOLCON where BDCODEMP = ? and BDCODCOL = ?",
                             {Variant(prEmpresa), Variant(prColaborador)}, eaNone);
        return Trim(q->FN("BDMATRICULA").AsString());
    }
    if (prTipo == taesS2190AdmPrelim) {
        q->CommandTextParams("select BDCPFCOL from KRH_EMP_TCOL_ADMPREL where BDCODEMP = ? and BDCODCOL = ?",
                             {Variant(prEmpresa), Variant(prColaborador)}, eaNone);
        return SemPontuacao(q->FN("BDCPFCOL").AsString());
    }
    // The CPF in the worker's document record wins; when it is null or blank, nullif and coalesce
    // fall back to the one in the main record. The left join keeps workers who have no document
    // record at all.
    q->CommandTextParams(
        "select coalesce(nullif(trim(DOC.BDCPFCOL), ''), COL.BDCPFCOL) as BDCPFCOL from KRH_EMP_TCOLCON COL left join "
        "KRH_EMP_TCOLCON_DOC DOC on DOC.BDCODEMP = COL.BDCODEMP and DOC.BDCODCOL = COL.BDCODCOL where COL.BDCODEMP = ? "
        "and COL.BDCODCOL = ?",
        {Variant(prEmpresa), Variant(prColaborador)}, eaNone);
    return SemPontuacao(q->FN("BDCPFCOL").AsString());
}

// The exclusion-mode key of the excluded kind.
std::string ChaveExclusao(TTipoArquivoeSocial prTipo, const std::string& prXML, int prEmpresa, int prColaborador,
                          int prReferencia, bool prTerc) {
    const std::string E = std::to_string(prEmpresa);
    const std::string R = std::to_string(prReferencia);
    switch (prTipo) {
        case taesS2500ProcTrab: {
            std::string wCpf = Elemento(prXML, "cpfTrab");
            // Drops the last three characters of the CPF: "12345678901" becomes "12345678".
            // ChavePropria makes the same cut for S2500, so the two keys identify the worker
            // alike. A value of three characters or fewer becomes empty.
            wCpf = wCpf.size() > 3 ? wCpf.substr(0, wCpf.size() - 3) : std::string();
            return "S3500_" + E + "_" + Elemento(prXML, "nrProcTrab") + "_" + wCpf + "_" + R;
        }
        case taesS2501ValoresProcTrabahistas:
            return "S3500_" + E + "_" + Elemento(prXML, "nrProcTrab") + "_" + R;
        default:
            break;
    }
    // Kinds without codes in their key text, the empty kind and the table kinds have no worker to
    // name, so their key is only company and month, for example "S3000_7_202405".
    if (TTextoChaveExclusao::QuantidadeCodigos(prTipo) == 0 || prTipo == taesNenhum ||
        TTabelaEventoseSocial::EhFamilia(prTipo, TFamiliaEvento::feTabela))
        return "S3000_" + E + "_" + R;
    // A third party's code may be an employee's too: his CPF is the one the document carries.
    const std::string wCpfTerceiro = prTerc ? Elemento(prXML, "cpfTrab") : std::string();
    // When the document carries no cpfTrab, a third party falls through to the same lookup by code
    // as an employee.
    if (!wCpfTerceiro.empty()) return "S3000_" + E + "_" + wCpfTerceiro + "_" + R;
    return "S3000_" + E + "_" + IdentificacaoColaborador(prTipo, prEmpresa, prColaborador) + "_" + R;
}

// BDDESCRICAO: the worker's (or third party's) name at the row's month.
std::string Descricao(TTipoArquivoeSocial prTipo, int prEmpresa, int prColaborador, int prRef, bool prTerc) {
    // An exclusion that goes through S3500 is stored without a description, as is a row without a
    // worker.
    if (prColaborador <= 0 || PeloS3500(prTipo)) return "";
    TSQLMGRPool q;
    if (prTerc) {
        q->CommandTextParams("select BDNOMETER as BDDESC from VW_TTERCEIRO where BDCODTER = ?",
                             {Variant(prColaborador)}, eaNone);
    } else {
        // The month is set on the query before its command runs, so the name is the one of the
        // row's month. Without a month the query keeps its own default.
        if (prRef > 0) q->SetCompentencia(prRef);
        q->CommandTextParams(
            "select BDNOMCOL as BDDESC from VW_KRH_EMP_TCOLCON_CAD where BDCODEMP = ? and BDCODCOL = ?",
            {Variant(prEmpresa), Variant(prColaborador)}, eaNone);
    }
    return q->FN("BDDESC").AsString().substr(0, 250);
}

// The text from the first opening tag of prNome on (the whole text when there is none).
std::string APartirDe(const std::string& prXML, const std::string& prNome) {
    // The name is matched as a prefix, without the closing bracket, so block tags with attributes
    // are found too. The tag itself stays in the returned text, which lets Elemento read it
    // afterwards. An empty name matches the first tag of the document.
    const size_t p = prXML.find("<" + prNome);
    return p == std::string::npos ? prXML : prXML.substr(p);
}

std::string Digitos(const std::string& prTexto) {
    std::string w;
    for (const char c : prTexto)
        if (c >= '0' && c <= '9') w += c;
    return w;
}

// YYYYMM of a "yyyy-mm-dd" value (0 when it has none).
int MesDe(const std::string& prData) {
    // Takes the first seven characters and wants exactly six digits from them: "2024-03-15" gives
    // 202403, while "15/03/2024" leaves only the five digits 15032 and gives 0. An empty value
    // also gives 0, so stoi is not called on an empty text.
    const std::string d = Digitos(prData.substr(0, 7));
    return d.size() == 6 ? std::stoi(d) : 0;
}

int MesDeDigitos(const std::string& prDigitos) {
    // For values already stripped to digits, with or without a day: "20240315" and "202403" both
    // give 202403. Fewer than six digits mean no month.
    return prDigitos.size() >= 6 ? std::stoi(prDigitos.substr(0, 6)) : 0;
}

// The establishment registration of an S-1005 key: the CNPJ root of the company that has that
// CNPJ (all 14 digits for the legal natures that register each establishment), else as given.
std::string InscricaoEstabelecimento(const std::string& prNrInsc) {
    TSQLMGRPool q;
    // Without a reference month in the context, 999912 stands for the latest state of the
    // companies.
    q->SetCompentencia(ContextoHost().WP_REFERENCIA > 0 ? ContextoHost().WP_REFERENCIA : 999912);
    q->CommandTextParams("select BDCNPJEMP, BDCODNATJUR from VW_TEMPRESAS_REF_ATUAL order by BDCODEMP", {}, eaNone);
    for (q->First(); !q->Eof(); q->Next()) {
        const std::string wCnpj = Digitos(q->FN("BDCNPJEMP").AsString());
        // Both sides are compared as digits, so punctuation does not matter. The query is ordered
        // by company code, so when several companies share the number the lowest code decides the
        // legal nature.
        if (wCnpj != Digitos(prNrInsc)) continue;
        if (wCnpj.size() != 14) return prNrInsc;
        const std::string wNat = Digitos(q->FN("BDCODNATJUR").AsString());
        const bool wInteiro = wNat == "1015" || wNat == "1040" || wNat == "1074" || wNat == "1163";
        // For example, 12345678000195 is shortened to 12345678 unless the legal nature is one of
        // the four above.
        return wInteiro ? wCnpj : wCnpj.substr(0, 8);
    }
    return prNrInsc;
}

// The own-kind key of a document, and the month the key took from it (prMes, 0 when none).
std::string ChavePropria(TTipoArquivoeSocial prTipo, const std::string& prXML, const TTextoChaveExclusao& t,
                         int prRefLote, int& prMes) {
    const std::string E = std::to_string(t.Empresa);
    const std::string R = std::to_string(prRefLote);
    auto ID = [&] { return IdentificacaoColaborador(prTipo, t.Empresa, t.Colaborador(prTipo)); };
    // Besides returning the digits of iniValid for the key, this sets prMes. The block name limits
    // the search to what follows that block's opening tag, so an earlier iniValid is not picked
    // up.
    auto Inicio = [&](const std::string& prDe) {
        const std::string d = Digitos(Elemento(APartirDe(prXML, prDe), "iniValid"));
        prMes = MesDeDigitos(d);
        return d;
    };
    // The admission's month, never before the current reference month.
    auto MesAdmissao = [&](const std::string& prCampo) {
        int m = MesDe(Elemento(prXML, prCampo));
        // A missing date yields 0 and is therefore raised to the reference month as well. With
        // reference month 202405, an admission on 2024-03-15 gives 202405 and one on 2024-06-01
        // gives 202406; key and prMes take the same value.
        if (m < ContextoHost().WP_REFERENCIA) m = ContextoHost().WP_REFERENCIA;
        prMes = m;
        return std::to_string(m);
    };
    // The key holds the full date, as digits or as written in the document, while prMes keeps only
    // its month. The digits form turns 2024-03-15 into 20240315.
    auto PorData = [&](const std::string& prCampo, bool prSoDigitos) {
        const std::string v = Elemento(prXML, prCampo);
        prMes = MesDe(v);
        return prSoDigitos ? Digitos(v) : v;
    };
    // A table kind: its code read from the block on, then the block's validity start.
    auto Tabela = [&](const std::string& prPrefixo, const std::string& prBloco, const std::string& prCampo) {
        // For company 7, rubric code 45 and a validity from 2024-01 the result is
        // "S1010_7_45_202401", with prMes set to 202401 by Inicio.
        return prPrefixo + E + "_" + Elemento(APartirDe(prXML, prBloco), prCampo) + "_" + Inicio(prBloco);
    };
    // Reset first, since several kinds below take no month from the document. The caller then gets
    // 0 and keeps the batch month.
    prMes = 0;
    switch (prTipo) {
        case taesS1000InfoEmpregador:
            // The empty block name makes the search start at the first tag, so the first iniValid
            // of the whole document counts.
            return "S1000_" + E + "_" + Inicio("");
        case taesS1005TabEstab: {
            const std::string x = APartirDe(prXML, "infoEstab");
            return "S1005_" + E + "_" + Elemento(x, "tpInsc") + "_" + InscricaoEstabelecimento(Elemento(x, "nrInsc")) +
                   "_" + Inicio("infoEstab");
        }
        case taesS1010TabRubrica:
            return Tabela("S1010_", "infoRubrica", "codRubr");
        case taesS1020TabLotacao:
            return Tabela("S1020_", "infoLotacao", "codLotacao");
        case taesS1030TabCargo:
            return Tabela("S1030_", "ideFuncao", "codCargo");
        case taesS1040TabFuncao:
            return Tabela("S1040_", "ideFuncao", "codFuncao");
        case taesS1050TabHorTur:
            return Tabela("S1050_", "ideHorContratual", "codHorContrat");
        case taesS1060TabAmbiente:
            return Tabela("S1060_", "ideAmbiente", "codAmb");
        case taesS1070TabProcesso:
            // Called only for its effect on prMes; the returned date is dropped because this key
            // has no validity start. The code comes from the key text, not from the document, with
            // 0 when there is none.
            Inicio("ideProcesso");
            return "S1070_" + E + "_" + std::to_string(t.Codigos.empty() ? 0 : t.Codigos[0]);
        case taesS1200Remun:
            return "S1200_" + E + "_" + ID();
        case taesS1210Pgtos:
            return "S1210_" + E + "_" + ID();
        case taesS1250AqProd:
            return "S1250_" + E;
        case taesS1260ComProd:
            return "S1260_" + E;
        case taesS1280InfoComplPer:
            return "S1280_" + E;
        case taesS2190AdmPrelim:
            return "S2190_" + E + "_" + ID() + "_" + MesAdmissao("dtAdm");
        case taesS2200Admissao:
            return "S2200_" + E + "_" + ID() + "_" + MesAdmissao("dtAdm");
        case taesS2205AltCadastral:
            return "S2205_" + E + "_" + ID() + "_" + PorData("dtAlteracao", true);
        case taesS2206AltContratual:
            return "S2206_" + E + "_" + ID() + "_" + PorData("dtAlteracao", true);
        case taesS2210CAT: {
            const std::string x = APartirDe(prXML, "cat");
            return "S2210_" + E + "_" + ID() + "_" + Elemento(x, "tpCat") + "_" + Elemento(x, "dtAcid");
        }
        case taesS2220Monit: {
            const std::string v = Elemento(APartirDe(prXML, "evtMonit"), "dtAso");
            prMes = MesDe(v);
            return "S2220_" + E + "_" + ID() + "_" + v;
        }
        case taesS2230AfastTemp: {
            std::string d = Digitos(Elemento(prXML, "dtIniAfast"));
            // A document that only reports the end of a leave has no start date, so the end date
            // takes its place in both the key and the month.
            if (d.empty()) d = Digitos(Elemento(prXML, "dtTermAfast"));
            prMes = MesDeDigitos(d);
            return "S2230_" + E + "_" + ID() + "_" + d;
        }
        case taesS2240ExpRisco: {
            const size_t p = prXML.find("<infoAmb");
            // Unlike APartirDe, a missing infoAmb block gives an empty code here instead of a
            // search through the whole document.
            const std::string wAmb = p == std::string::npos ? std::string() : Elemento(prXML.substr(p), "codAmb");
            return "S2240_" + E + "_" + ID() + "_" + Elemento(prXML, "dtIniCondicao") + "_" + wAmb;
        }
        case taesS2250AvPrevio:
            return "S2250_" + E + "_" + ID() + "_" + PorData("dtAvPrv", true);
        case taesS2260ConvInterm:
            // The month comes from the parsed key text here, not from a date in the document.
            prMes = t.Referencia;
            return "S2260_" + E + "_" + ID() + "_" + Trim(Elemento(APartirDe(prXML, "codConv"), "codConv"));
        case taesS2298Reintegr:
            return "S2298_" + E + "_" + ID() + "_" + PorData("dtEfeito", false);
        case taesS2299Deslig: {
            const int m = MesDe(Elemento(prXML, "dtDeslig"));
            prMes = m;
            return "S2299_" + E + "_" + ID() + "_" + std::to_string(m);
        }
        case taesS2300TSVInicio:
            return "S2300_" + E + "_" + ID() + "_" + MesAdmissao("dtInicio");
        case taesS2306TSVAltContr:
            return "S2306_" + E + "_" + ID() + "_" + PorData("dtAlteracao", true);
        case taesS2399TSVTermino:
            prMes = MesDe(Elemento(prXML, "dtTerm"));
            return "S2399_" + E + "_" + ID();
        case taesS2500ProcTrab:
        case taesS5501TribProcTrab: {
            std::string wCpf = Elemento(prXML, "cpfTrab");
            // Both kinds share the key layout and differ only in prefix. The CPF loses its last
            // three characters just as in ChaveExclusao; changing one cut without the other would
            // make the worker part of the keys differ.
            wCpf = wCpf.size() > 3 ? wCpf.substr(0, wCpf.size() - 3) : std::string();
            return std::string(prTipo == taesS2500ProcTrab ? "S2500_" : "S5501_") + E + "_" +
                   Elemento(prXML, "nrProcTrab") + "_" + wCpf + "_" + R;
        }
        case taesS2501ValoresProcTrabahistas:
            return "S2501_" + E + "_" + Elemento(prXML, "nrProcTrab") + "_" + R;
        default:
            // An empty key marks a kind without a rule here. The caller then leaves pending rows
            // alone and stores the row with an empty key.
            return "";
    }
}

// BDDESCRICAO of an own-kind row: the source the kind's key names, at the row's month; a
// remuneration or payment of a third party falls back to the third party's name.
std::string DescricaoPropria(TTipoArquivoeSocial prTipo, const TTextoChaveExclusao& t, int prRef) {
    const int wCol = t.Colaborador(prTipo);
    // Missing codes become 0, so the queries below can use both positions whatever the kind's
    // number of codes.
    const int c0 = t.Codigos.size() > 0 ? t.Codigos[0] : 0, c1 = t.Codigos.size() > 1 ? t.Codigos[1] : 0;
    // Runs one lookup at the row's month. Each query has to name its result column BDDESC, and no
    // matching row gives an empty text rather than an error.
    auto Ler = [&](const std::string& prSQL, const std::vector<Variant>& prParametros) {
        TSQLMGRPool q;
        if (prRef > 0) q->SetCompentencia(prRef);
        q->CommandTextParams(prSQL, prParametros, eaNone);
        return q->IsEmpty() ? std::string() : q->FN("BDDESC").AsString().substr(0, 250);
    };
    switch (prTipo) {
        case taesS1000InfoEmpregador:
            // The company name is the one in force at the given month, so the month is passed as
            // the second parameter; 999912 asks for the latest when the row has none.
            return Ler(LinhaEmVigorSQL("BDNOMEMP as BDDESC", "VW_TEMPRESAS_REF", "", "BDREFEMP", "BDCODEMP = ?", "?"),
                       {Variant(t.Empresa), Variant(prRef > 0 ? prRef : 999912)});
        case taesS1005TabEstab:
        case taesS1020TabLotacao:
            return Ler("select BDNOMETOM as BDDESC from KRH_BASE_TCUSTOM where BDCODCENTRO = ? and BDCODTPCC = ?",
                       {Variant(c0), Variant(c1)});
        case taesS1010TabRubrica:
            return Ler("select BDDESCVER as BDDESC from KRH_BASE_TVERBAS where BDCODVER = ?", {Variant(c0)});
        case taesS1030TabCargo:
            return Ler("select BDDESCTFUC as BDDESC from KRH_FUNCOES_TFUC where BDCODPLAFUC = ? and BDCODTFUC = ?",
                       {Variant(c0), Variant(c1)});
        case taesS1050TabHorTur:
            return Ler("select BDDESQHH as BDDESC from KRH_BASE_TQH_HORARIO where BDCODQHH = ?", {Variant(c0)});
        case taesS2190AdmPrelim:
            return Ler("select BDNOMCOL as BDDESC from KRH_EMP_TCOL_ADMPREL where BDCODEMP = ? and BDCODCOL = ?",
                       {Variant(t.Empresa), Variant(wCol)});
        case taesS1200Remun:
        case taesS1210Pgtos: {
            std::string w = Descricao(prTipo, t.Empresa, wCol, prRef, false);
            // A worker code may belong to a third party, and this call has no flag to tell. Only
            // when the employee lookup brings back nothing but blanks is the code tried as a third
            // party.
            if (Trim(w).empty() && wCol > 0)
                w = Ler("select BDNOMETER as BDDESC from VW_TTERCEIRO where BDCODTER = ?", {Variant(wCol)});
            return w;
        }
        case taesS2200Admissao:
        case taesS2205AltCadastral:
        case taesS2206AltContratual:
        case taesS2210CAT:
        case taesS2220Monit:
        case taesS2230AfastTemp:
        case taesS2240ExpRisco:
        case taesS2250AvPrevio:
        case taesS2260ConvInterm:
        case taesS2298Reintegr:
        case taesS2299Deslig:
        case taesS2300TSVInicio:
        case taesS2306TSVAltContr:
        case taesS2399TSVTermino:
            return Descricao(prTipo, t.Empresa, wCol, prRef, false);
        default:
            return "";
    }
}

// The send and event dates of an own-kind row: the first day of its month, not before the
// company's table phase (for phase group 3 not before 10 January 2019); an S-1000 of production
// due before 16 July 2018 is sent from that day.
void DatasPropria(TTipoArquivoeSocial prTipo, int prEmpresa, int prRef, TDateTime& prEnvio, TDateTime& prEvento) {
    TSQLMGRPool q;
    q->CommandTextParams(
        "select F.BDDATAINITABELA, F.BDOPCAOESOCIAL, F.BDGRUPO from TEMPRESAS E join KRH_ESOCIAL_TFASEAMENTO F on "
        "F.BDCODEMP = E.BDCODEMP where E.BDCODEMP = ?",
        {Variant(prEmpresa)}, eaNone);
    // 202403 splits into year 2024 and month 3, giving 1 March 2024. Month 0 gives the zero date,
    // which the next steps may raise; if it stays zero the caller writes no dates.
    TDateTime wData = prRef > 0 ? EncodeDate(prRef / 100, prRef % 100, 1) : TDateTime(0);
    const TDateTime wIniTabela =
        q->IsEmpty() || q->FN("BDDATAINITABELA").IsNull() ? TDateTime(0) : q->FN("BDDATAINITABELA").AsDateTime();
    if (wData < wIniTabela) wData = wIniTabela;
    // Applied after the table phase, so the later of the two limits wins: for group 3, month
    // 201811 becomes 10 January 2019 when the table phase starts earlier than that.
    if (!q->IsEmpty() && q->FN("BDGRUPO").AsInteger() == 3 && wData < EncodeDate(2019, 1, 10))
        wData = EncodeDate(2019, 1, 10);
    prEvento = wData;
    prEnvio = wData;
    // Only the send date moves; the event date keeps the value set above. With a table phase from
    // 1 July 2018 and month 201807, the event is dated 1 July and sent from 16 July.
    if (wIniTabela >= EncodeDate(2018, 7, 1) && wData < EncodeDate(2018, 7, 16) && !q->IsEmpty() &&
        q->FN("BDOPCAOESOCIAL").AsInteger() == 1 && prTipo == taesS1000InfoEmpregador)
        prEnvio = EncodeDate(2018, 7, 16);
}

// A new own-kind row supersedes the key's rows not sent yet: held or due rows are deleted,
// rows waiting to be excluded become superseded.
void AtualizarRegistrosPendentes(const std::string& prChave) {
    const Variant wRetido(ValorStatus(TStatusEvento::seRetido)), wAEnviar(ValorStatus(TStatusEvento::seAEnviar));
    TSQLMGRPool q;
    // The XML rows go first because they are found through their archive rows. Once those were
    // deleted, the exists test would match nothing and the documents would be left behind.
    q->CommandTextParams(
        "delete from KRH_ESOCIAL_TARQUIVO_XML X where exists (select 1 from KRH_ESOCIAL_TARQUIVO A "
        "where A.BDCODEMP = X.BDCODEMP and A.BDCODIGO = X.BDCODIGO and A.BDCHAVE = ? and A.BDSTATUS "
        "in (?, ?))",
        {Variant(prChave), wRetido, wAEnviar}, eaExecute);
    q->CommandTextParams("delete from KRH_ESOCIAL_TARQUIVO where BDCHAVE = ? and BDSTATUS in (?, ?)",
                         {Variant(prChave), wRetido, wAEnviar}, eaExecute);
    // These rows stay in the archive and only change status. Rows of this key in statuses other
    // than the three handled here are not touched.
    q->CommandTextParams("update KRH_ESOCIAL_TARQUIVO set BDSTATUS = ? where BDCHAVE = ? and BDSTATUS = ?",
                         {Variant(ValorStatus(TStatusEvento::seSubstituido)), Variant(prChave),
                          Variant(ValorStatus(TStatusEvento::seAExcluir))},
                         eaExecute);
}

std::string Origem(const TComponent* prSender) {
    // Climbs from the sender through its owners to the first component with a name, so an unnamed
    // helper is recorded under what owns it. A null sender gives an empty origin.
    for (const TComponent* c = prSender; c != nullptr; c = c->Owner())
        if (!c->Name().empty()) return c->Name().substr(0, 100);
    return "";
}

std::string MotivoNaColuna(const std::string& prMotivo) {
    // 100 characters, cut on a character boundary.
    size_t wCaracteres = 0, i = 0;
    for (; i < prMotivo.size(); ++i) {
        // Counts only bytes that begin a UTF-8 character; continuation bytes have the top bits 10.
        // The loop stops on the first byte of character 101, so a hundred two-byte letters keep
        // all their 200 bytes.
        if ((static_cast<unsigned char>(prMotivo[i]) & 0xC0) != 0x80) {
            if (wCaracteres == 100) break;
            ++wCaracteres;
        }
    }
    return prMotivo.substr(0, i);
}

}  // namespace

std::string TextoDocumentoEntrada(const TStringList* prDocumento) {
    if (!prDocumento) return "";
    std::string w;
    // Lines are joined with a single line feed and none after the last. This exact text is
    // validated, searched for the key and stored.
    for (int i = 0; i < prDocumento->Count(); ++i) w += (i > 0 ? "\n" : "") + prDocumento->Strings(i);
    return w;
}

std::vector<TEntradaGravadaArquivo> GravarArquivoExclusao(TComponent* Sender, TStringList* XMLs,
                                                          const std::string& Motivo, TTipoArquivoeSocial prTipoArq,
                                                          bool prExpInicial, bool prExclusao, TDateTime prDataEvento,
                                                          bool prEventoParado, bool prApuracaoAnual,
                                                          bool prExclusaoCadastro, bool prTerc) {
    std::vector<TEntradaGravadaArquivo> wResultado;
    if (!XMLs) return wResultado;
    const bool wS3500 = PeloS3500(prTipoArq);
    // The batch month applies to all entries of the call: an event date of 15 May 2024 gives
    // 202405. Zero means no date was passed and lets each entry find its own month below.
    const int wRefLote = prDataEvento > 0 ? TDateTime_QDR::GetAnoMes(prDataEvento) : 0;
    for (int i = 0; i < XMLs->Count(); ++i) {
        TEntradaGravadaArquivo wEntrada;
        // An entry whose object is not a string list gives a null pointer here and so an empty
        // document, which goes through validation like the others.
        const std::string wXML = TextoDocumentoEntrada(dynamic_cast<const TStringList*>(XMLs->Objects(i)));
        const TTextoChaveExclusao t = TTextoChaveExclusao::Ler(prTipoArq, XMLs->Strings(i));
        const int wColaborador = t.Colaborador(prTipoArq);
        // The flag that holds a row back depends on the mode: prEventoParado for exclusions,
        // prExpInicial for own-kind events. prExclusaoCadastro holds it in both modes.
        wEntrada.Status = ValorStatus(((prExclusao ? prEventoParado : prExpInicial) || prExclusaoCadastro)
                                          ? TStatusEvento::seRetido
                                          : TStatusEvento::seAEnviar);

        const TResultadoEsquemaeSocial wEsquema = TValidadorEsquemaeSocial::Validar(wXML);
        // A schema the installation lacks refuses no document: the run stops, naming the folder.
        if (wEsquema.EsquemaIndisponivel)
            throw Exception(wEsquema.TextoInstalacaoIncompleta(prExclusao ? "grave a exclusão novamente"
                                                                          : "grave o evento novamente"));
        // A refused document still gets its entry in the result, with the reason in Recusa and
        // without key or code, so results stay in the order of the input. Nothing has been deleted
        // or written for it at this point.
        if (!wEsquema.Valido) {
            wEntrada.Recusa =
                prExclusao ? "O documento da exclusão " +
                                 (t.Resto > 0 ? "do evento " + std::to_string(t.Resto) : std::string("manual")) +
                                 " não segue o leiaute publicado do eSocial e não foi gravado: " + wEsquema.Texto()
                           : "O documento do evento " + TipoArquivoeSocialToStr(prTipoArq) +
                                 " não segue o leiaute publicado do eSocial e não foi gravado: " + wEsquema.Texto();
            wResultado.push_back(wEntrada);
            continue;
        }

        int wRefArq = wRefLote;
        int wMesDocumento = 0;
        std::string wChavePropria;
        if (!prExclusao) {
            wChavePropria = ChavePropria(prTipoArq, wXML, t, wRefLote, wMesDocumento);
            // The batch month has priority; the month found in the document only fills the gap.
            if (wRefArq <= 0) wRefArq = wMesDocumento;
        } else if (prTipoArq != taesS1005TabEstab && t.Resto > 0) {
            TSQLMGRPool q;
            q->CommandTextParams("select BDREFARQ from KRH_ESOCIAL_TARQUIVO where BDCODEMP = ? and BDCODIGO = ?",
                                 {Variant(t.Empresa), Variant(t.Resto)}, eaNone);
            // The excluded row's month replaces the batch month for the REFARQ column, but not in
            // the key. With an event date in 202405 and an excluded row of 202403, the key ends in
            // 202405 and REFARQ is 202403.
            if (q->FN("BDREFARQ").AsInteger() > 0) wRefArq = q->FN("BDREFARQ").AsInteger();
        }
        // The key's month: the event date's; without one, the excluded row's (never "_0").
        wEntrada.Chave = prExclusao ? ChaveExclusao(prTipoArq, wXML, t.Empresa, wColaborador,
                                                    wRefLote > 0 ? wRefLote : wRefArq, prTerc)
                                    : wChavePropria;
        const std::string wId = IdDoDocumento(wXML);
        const std::string wDescricao = prExclusao ? Descricao(prTipoArq, t.Empresa, wColaborador, wRefArq, prTerc)
                                                  : DescricaoPropria(prTipoArq, t, wRefArq);
        const std::string wOrigem = prExclusao ? Origem(Sender) : std::string();
        TDateTime wEnvio = 0, wDataEvento = prDataEvento > 0 ? DateOf(prDataEvento) : TDateTime(0);
        // An own-kind call whose reason is exactly this word is dated like an exclusion, though
        // its key, type and description remain those of its own kind.
        const bool wComoExclusao = prExclusao || Motivo == "Exclusão";
        // Replaces the event date taken from the parameter, because an own-kind row is dated by
        // its month and the company's phase.
        if (!wComoExclusao) DatasPropria(prTipoArq, t.Empresa, wRefArq, wEnvio, wDataEvento);

        // Opened for each entry and before the pending rows are removed, so that their removal
        // belongs to the same unit as the new row. Opening it later would let a failed insert lose
        // the old rows without a replacement.
        TUnidadeTrabalho wUnidade;
        // The empty key is excluded because it would match unrelated rows that were also stored
        // without one. Exclusions do not supersede anything here.
        if (!prExclusao && !wEntrada.Chave.empty()) AtualizarRegistrosPendentes(wEntrada.Chave);
        std::unique_ptr<TKRH_ESOCIAL_TARQUIVOMGR> wArq(TKRH_ESOCIAL_TARQUIVOMGR::CreateMgr(Sender, true));
        std::unique_ptr<TKRH_ESOCIAL_TARQUIVO_XMLMGR> wArqXML(TKRH_ESOCIAL_TARQUIVO_XMLMGR::CreateMgr(Sender, true));
        auto wServidor = TDataSnapUtil::CriaMetodosClient<TRHMetodosClient>(dmQDRConnection().GetConexao());
        // The server assigns the row's code, taking the document's Id into account when there is
        // one. The same code is written to both tables and returned to the caller.
        wEntrada.Codigo =
            wId.empty() ? wServidor->GetChaveEvtESocial(t.Empresa) : wServidor->GetChaveEvtESocial(t.Empresa, wId);
        const TDateTime wAgora = Now();
        wArq->Append();
        wArq->SetCODIGO(wEntrada.Codigo);
        // An exclusion is archived under the type of the exclusion event; the kind it excludes
        // goes to EVENTOEXCLUSAO further down.
        wArq->SetCODTIPO(prExclusao ? Codigo(wS3500 ? taesS3500ExcProcTrab : taesS3000Exclusao) : Codigo(prTipoArq));
        wArq->SetCHAVE(wEntrada.Chave);
        wArq->SetSTATUS(wEntrada.Status);
        wArq->SetCODEMP(t.Empresa);
        wArq->SetCODCOL(wColaborador);
        // The exclusion of a third party's event is his, as the event was.
        if (prExclusao && prTerc && wColaborador > 0) wArq->SetCODTER(wColaborador);
        wArq->SetMOTIVO(MotivoNaColuna(Motivo));
        wArq->SetDATAGERADO(wAgora);
        wArq->SetHORAGERADO(wAgora);
        wArq->SetIDEVENTO(wId);
        wArq->SetREFARQ(wRefArq);
        if (!wOrigem.empty()) wArq->SetORIGEM(wOrigem);
        if (wComoExclusao) {
            // An exclusion is due on the day it is generated, whatever its event date.
            wArq->SetDATAENVIAREVT(DateOf(wAgora));
            if (prDataEvento > 0) wArq->SetDATAEVENTO(DateOf(prDataEvento));
        } else {
            if (wEnvio > 0) wArq->SetDATAENVIAREVT(wEnvio);
            if (wDataEvento > 0) wArq->SetDATAEVENTO(wDataEvento);
        }
        if (prExclusao) {
            wArq->SetEVENTOEXCLUSAO(Codigo(prTipoArq));
            // Holds the code of the excluded archive row, or 0 for a manual exclusion that refers
            // to none.
            wArq->SetEVTEXCLUIDO(t.Resto);
        }
        const int wQtdCodigos = TTextoChaveExclusao::QuantidadeCodigos(prTipoArq);
        // The count is tested before the first code is read. Codigos is then indexed directly,
        // which relies on Ler filling as many positions as QuantidadeCodigos reports for the kind.
        if (wColaborador == 0 && wQtdCodigos > 0 && t.Codigos[0] != 0) {
            // The table kinds' codes.
            if (prTipoArq == taesS1005TabEstab || prTipoArq == taesS1020TabLotacao) {
                wArq->SetCODCENTRO(t.Codigos[0]);
                // The second code is optional: a 0 leaves its column unset instead of storing a
                // zero reference.
                if (t.Codigos[1] != 0) wArq->SetCODTPCC(t.Codigos[1]);
            } else if (prTipoArq == taesS1010TabRubrica) {
                wArq->SetCODVER(t.Codigos[0]);
            } else if (prTipoArq == taesS1030TabCargo || prTipoArq == taesS1040TabFuncao) {
                wArq->SetCODPLAFUC(t.Codigos[0]);
                if (t.Codigos[1] != 0) wArq->SetCODTFUC(t.Codigos[1]);
            } else if (prTipoArq == taesS1050TabHorTur) {
                wArq->SetCODQHH(t.Codigos[0]);
            } else if (prTipoArq == taesS1070TabProcesso) {
                wArq->SetCODPROC(t.Codigos[0]);
            }
        }
        wArq->SetAPURACAOANUAL(prApuracaoAnual);
        wArq->SetVERSAOXML(VersaoDoDocumento(wXML));
        if (!wDescricao.empty()) wArq->SetDESCRICAO(wDescricao);
        wArq->Post();
        wArq->CommitRetanning();
        // The document row is found through company and code, so both must equal those of the
        // archive row posted just before.
        wArqXML->Append();
        wArqXML->SetCODIGO(wEntrada.Codigo);
        wArqXML->SetCODEMP(t.Empresa);
        wArqXML->SetXML(wXML);
        wArqXML->Post();
        wArqXML->CommitRetanning();
        // Confirmed only after both rows are posted, which keeps an archive row from existing
        // without its document. The entry joins the result after this, so a code returned to the
        // caller belongs to a stored row.
        wUnidade.Confirmar();
        wResultado.push_back(wEntrada);
    }
    return wResultado;
}
