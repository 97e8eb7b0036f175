// Script functions of eSocial and RRA (see the header).
#include "uFuncoesESocialImportacao.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "ModuloEnlace/uZipBlob.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uDialogosQDR.h"
#include "uArquivoEventosImportacao.h"
#include "uDespachoFuncoesImportacao.h"
#include "uImportacaoESocialConcorrente.h"
#include "uLayoutsImportacao.h"
#include "ufrImportacaoConcorrentes.h"

namespace ESocialImportacao {
const char* const cMotivoPendentes = "Importação concorrentes KMAR";
}

namespace {

using R = TRegraParametros;
using C = TChamadaFuncaoImportacao;

[[gnu::noinline]] void Define(Variant& prDestino, const Variant& prValor) {
    prDestino = prValor;
}

bool Contem(const std::string& prTexto, const std::string& prParte) {
    return prTexto.find(prParte) != std::string::npos;
}

std::string QuatroDigitos(const std::string& prNumero) {
    std::string w = prNumero;
    while (w.size() < 4) w = "0" + w;
    return w;
}

// The folder prPartes below prRaiz, each name found ignoring case; "" when one is missing.
std::string Pasta(const std::string& prRaiz, const std::vector<std::string>& prPartes) {
    std::string w = prRaiz;
    for (const auto& p : prPartes) {
        w = LayoutsImportacao::EntradaSemCaixa(w, p);
        if (w.empty()) return "";
    }
    return w;
}

// A name that stays inside its folder: no separator, no drive, not "." or "..".
bool NomeSimples(const std::string& prNome) {
    return !prNome.empty() && prNome != "." && prNome != ".." && prNome.find_first_of("/\\:") == std::string::npos;
}

// A pending document another system left that is not stored: a refused record of the run.
void RecusaPendente(TfrImportacaoConcorrentes* prForm, const std::string& prDescricao) {
    if (!prForm) throw Exception(prDescricao);
    const std::string& wScript = prForm->Gravador.Script;
    prForm->Gravador.RecusaExterna((wScript.empty() ? std::string() : wScript + ": ") + prDescricao + ".");
}

// The event row prCodigo of company prEmp that a script took over as waiting to be sent goes,
// with its document: it was written before its document was found unfit to be sent.
void ExcluiPendente(int prEmp, int prCodigo) {
    TUnidadeTrabalho wUnidade;
    ArquivoEventos::ApagarPendenteImportado(prEmp, prCodigo, ESocialImportacao::cMotivoPendentes);
    wUnidade.Confirmar();
}

void LeituraXMLRecursivo(TfrImportacaoConcorrentes* prForm, const std::string& prPasta) {
    TImportacaoESocialConcorrente wLeitor(prForm);
    if (prForm)
        wLeitor.OnLendoArquivo = [prForm](const std::string& prArquivo) {
            prForm->MostraProgresso(std::filesystem::path(prArquivo).filename().string());
            TProgressBar& b = *prForm->pbAtual;
            ++b.Position;
            prForm->lbProgNum->SetCaption(IntToStr(int64_t(b.Position)) + " de " + IntToStr(int64_t(b.Max)) + " (" +
                                          IntToStr(int64_t(b.Percentual())) + "%)");
        };
    // The work tables hold only this folder's events, also when a read before this one failed.
    struct TLimpaAoSair {
        TImportacaoESocialConcorrente& Leitor;
        ~TLimpaAoSair() {
            try {
                Leitor.LimpaTabelas();
            } catch (const std::exception&) {  // the read's own error is the one to report
            }
        }
    } wLimpa{wLeitor};
    wLeitor.LimpaTabelas();
    wLeitor.LeArquivoRecursivo(prPasta);
    const TResultadoImportacaoESocial r = wLeitor.pFinalizaImportacao(true);
    // What could not be taken over is said, not left for the clerk to find later.
    std::string wFalhas;
    for (const auto& f : wLeitor.NaoImportados()) wFalhas += f + "\r";
    for (const auto& f : r.Falhas) wFalhas += f + "\r";
    if (!wFalhas.empty()) DlgInfOk("Arquivos de eventos aguardando envio não importados:\r" + wFalhas);
    // An event not stored is a record the run did not write: the run says so.
    if (prForm)
        for (const auto& f : r.Falhas) RecusaPendente(prForm, f);
}

int Codigo(const std::string& prSQL, const std::vector<Variant>& prParametros, const char* prColuna) {
    TSQLMGRPool q;
    q->CommandTextParams(prSQL, prParametros, eaNone);
    return q->IsEmpty() ? 0 : q->FN(prColuna).AsInteger();
}

}  // namespace

namespace ESocialImportacao {

std::string fRetornaSomenteId(const std::string& prChave) {
    std::vector<std::string> wPartes(1);
    bool wAspas = false;
    for (char c : prChave) {
        if (c == '"')
            wAspas = !wAspas;
        else if (c == '.' && !wAspas)
            wPartes.emplace_back();
        else
            wPartes.back() += c;
    }
    std::string w;
    for (size_t i = 0; i < wPartes.size(); ++i) {
        const size_t k = wPartes[i].find(':');
        w += (i ? "." : "") + (k == std::string::npos ? wPartes[i] : wPartes[i].substr(k + 1));
    }
    return w;
}

std::string fRetornaNomeArquivoXML(const std::string& prEvento, const std::string& prChave, const std::string& prRef,
                                   int prIndRetif, const std::string& prData) {
    const std::string wId = fRetornaSomenteId(prChave);
    const std::string wRetif = IntToStr(int64_t(prIndRetif));
    if (prEvento == "S-2260" || prEvento == "S-2240") return prEvento + "." + wId + " (" + prData + ") - " + wRetif;
    for (const char* e : {"S-2230", "S-2250", "S-2205", "S-2206", "S-2306"})
        if (prEvento == e) {
            const size_t p = wId.rfind('.');
            const std::string wAntes = p == std::string::npos ? wId : wId.substr(0, p);
            const std::string wDepois = p == std::string::npos ? std::string() : wId.substr(p + 1, 8);
            const char* wTipo = Contem(prChave, "SITI")   ? "Inicio "
                                : Contem(prChave, "SITF") ? "Fim "
                                : Contem(prChave, "AC")   ? "Canc "
                                                          : "";
            return prEvento + "." + wAntes + " (" + wDepois + ") - " + wTipo + wRetif;
        }
    return prEvento + "." + wId + " (" + prRef + ") - " + wRetif;
}

std::string RaizUnidade(const TfrImportacaoConcorrentes* prForm) {
    return !prForm || prForm->RaizOrigem.empty() ? ContextoHost().PastaUnidadeC()
                                                 : IncludeTrailingPathDelimiter(prForm->RaizOrigem);
}

std::string fBuscaXMLArquivoXMLSalvo(const std::string& prRaiz, int prCodEmp, const std::string& prEvento,
                                     const std::string& prChave, const std::string& prRef, const std::string& prData,
                                     int prIndRetif) {
    const std::string wNome = fRetornaNomeArquivoXML(prEvento, prChave, prRef, prIndRetif, prData) + ".XML";
    if (!NomeSimples(wNome))
        throw Exception("fBuscaXMLArquivoXMLSalvo: o nome \"" + wNome +
                        "\" sai da pasta de eventos da empresa. Corrija o script.");
    const std::string wPasta =
        Pasta(prRaiz, {"QDR", "KMAR", "eSOCIAL", "AgEnvio", QuatroDigitos(IntToStr(int64_t(prCodEmp)))});
    if (wPasta.empty()) return "";
    const std::string wArquivo = LayoutsImportacao::EntradaSemCaixa(wPasta, wNome);
    return wArquivo.empty() || !FileExists(wArquivo) ? std::string() : LerArquivoTexto(wArquivo);
}

int pGetVersaoXML(const std::string& prXML) {
    const std::string w = UpperCase(prXML);
    const std::pair<const char*, int> cMarcas[] = {{"V_S_01_00_00", 1000},
                                                   {"V_S_01_01_00", 1100},
                                                   {"V_S_01_02_00", 1200},
                                                   {"V_S_01_03_00", 1300},
                                                   {"V02_05_00", 2500}};
    for (const auto& [m, v] : cMarcas)
        if (Contem(w, m)) return v;
    return 2402;
}

// The functions over the events another system left waiting to be sent.
static void RegistraAguardandoEnvio(TDespachoFuncoesImportacao& d) {
    d.Registrar("fBuscaXMLArquivoXMLSalvo", R::Exatamente(6), [](C& c) {
        const int wEmpresa = c.InteiroEstrito(0);
        const std::string wEvento = c.Texto(1);
        std::string wXML = fBuscaXMLArquivoXMLSalvo(RaizUnidade(c.Form), wEmpresa, wEvento, c.Texto(2), c.Texto(3),
                                                    c.Texto(4), c.InteiroEstrito(5));
        // Checked as every stored document is: a script finds no document to take over when it fails.
        if (!wXML.empty()) {
            const std::string wMotivo = TImportacaoESocialConcorrente::MotivoRecusaDocumento(wXML, wEvento);
            if (!wMotivo.empty()) {
                RecusaPendente(
                    c.Form,
                    "evento " + wEvento + " aguardando envio da empresa " + std::to_string(wEmpresa) + " (arquivo \"" +
                        fRetornaNomeArquivoXML(wEvento, c.Texto(2), c.Texto(3), c.InteiroEstrito(5), c.Texto(4)) +
                        ".XML\") não importado: " + wMotivo);
                wXML.clear();
            }
        }
        Define(c.Value, wXML);
    });
    d.Registrar("pLerXMLsAguardandoRef", R::Exatamente(1), [](C& c) {
        Define(c.Value, false);
        const std::string wEmpresa = Trim(c.Texto(0));
        // The number names a folder: only digits may reach the path.
        if (wEmpresa.empty() || wEmpresa.find_first_not_of("0123456789") != std::string::npos)
            throw Exception("pLerXMLsAguardandoRef: o número da empresa '" + wEmpresa + "' não é um número.");
        const std::string wPasta =
            Pasta(RaizUnidade(c.Form), {"QDR", "KMAR", "ESOCIAL", "AGENVIO", QuatroDigitos(wEmpresa)});
        if (c.Form) c.Form->MostraProgresso("Lendo os eventos aguardando envio da empresa " + wEmpresa);
        if (!wPasta.empty()) LeituraXMLRecursivo(c.Form, wPasta);
    });
    d.Registrar("pCodigoESocialAgRef", R::Exatamente(2), [](C& c) {
        const int wEmp = c.InteiroEstrito(0);
        const std::string wId = c.Texto(1);
        int wCodigo = ArquivoEventos::CodigoDoId(wEmp, wId);
        if (wCodigo == 0) {
            // The code is the generated events' own: a later generated row never takes it.
            wCodigo = TImportacaoESocialConcorrente::NovoCodigoEvento(wEmp);
            TUnidadeTrabalho wUnidade;
            ArquivoEventos::ReservarCodigo(wEmp, wCodigo);
            wUnidade.Confirmar();
        }
        Define(c.Value, wCodigo);
    });
    d.Registrar("pImpXMLGuia", R::Exatamente(4), [](C& c) {
        const std::string wXML = c.Texto(0);
        if (wXML.empty() || Trim(c.Texto(1)).empty()) return;
        // The table has one document column; a script naming another is stopped, not obeyed.
        const std::string wColuna = UpperCase(Trim(c.Texto(3)));
        if (wColuna != "BDXML")
            throw Exception("pImpXMLGuia: a coluna '" + c.Texto(3) +
                            "' não é o documento de KRH_ESOCIAL_TARQUIVO_XML (BDXML). Corrija o script.");
        const int wEmp = c.InteiroEstrito(2), wCodigo = c.InteiroEstrito(1);
        const std::string wMotivo = TImportacaoESocialConcorrente::MotivoRecusaDocumento(wXML);
        if (!wMotivo.empty()) {
            ExcluiPendente(wEmp, wCodigo);
            RecusaPendente(c.Form, "evento aguardando envio " + std::to_string(wCodigo) + " da empresa " +
                                       std::to_string(wEmp) + " não importado: " + wMotivo);
            return;
        }
        TImportacaoESocialConcorrente::GravaDocumentoEvento(c.Form, wEmp, wCodigo, wXML);
    });
    d.Registrar("pExcluiEvtAgRefSemXML", R::Exatamente(0), [](C& c) {
        Define(c.Value, 0);
        std::vector<std::pair<int, int>> wSemDocumento;
        for (const ArquivoEventos::TPendenteImportado& p : ArquivoEventos::PendentesSemVersao(cMotivoPendentes)) {
            const std::string wTexto = UnZipBlob(p.Documento);
            if (wTexto.empty() || wTexto == "<esocial></esocial>") wSemDocumento.emplace_back(p.Empresa, p.Codigo);
        }
        for (const auto& [wEmp, wCodigo] : wSemDocumento) {
            TUnidadeTrabalho wUnidade;
            ArquivoEventos::ApagarComDocumento(wEmp, wCodigo);
            wUnidade.Confirmar();
        }
    });
}

}  // namespace ESocialImportacao

void RegistraFuncoesESocialImportacao(TDespachoFuncoesImportacao& d) {
    using namespace ESocialImportacao;

    RegistraAguardandoEnvio(d);
    d.Registrar("pCodigoESocial", R::Exatamente(3), [](C& c) {
        const std::string wId = c.Texto(0), wRecibo = c.Texto(1);
        const int wEmp = c.Inteiro(2);
        int wCodigo = 0;
        if (!wId.empty()) wCodigo = ArquivoEventos::CodigoDoId(wEmp, wId);
        if (!wRecibo.empty()) {
            const int wDoRecibo = ArquivoEventos::CodigoDoRecibo(wEmp, wRecibo, false);
            if (wDoRecibo != 0) wCodigo = wDoRecibo;
        }
        Define(c.Value, wCodigo);
    });
    d.Registrar("pCodLote", R::Exatamente(1), [](C& c) {
        Define(c.Value, Codigo("select first 1 BDCODLOTE from KRH_ESOCIAL_TLOTE_ARQUIVOS where BDPROTOCOLO = ?",
                               {c.Texto(0)}, "BDCODLOTE"));
    });
    d.Registrar("pGetVersaoXML", R::Qualquer(), [](C& c) {
        Define(c.Value, 0);
        c.VerificaQuantidade(R::Exatamente(1));
        Define(c.Value, pGetVersaoXML(c.Texto(0)));
    });
    d.Registrar("pGetPeriodoRRA", R::Exatamente(0), [](C& c) {
        TUnidadeTrabalho wUnidade;
        TSQLMGRPool q;
        q->CommandTextParams("select coalesce(max(BDCODPERRRA), 0) + 1 CODIGO from KRHF_BASE_TPERIODORRA", {}, eaNone);
        const int wCodigo = q->FN("CODIGO").AsInteger();
        // Periods the income-tax returns bring take their code from the sequence: it must not
        // hand out a code reserved here.
        q->CommandTextParams("select gen_id(GEN_KRHF_BASE_TPERIODORRA, 0) ATUAL from RDB$DATABASE", {}, eaNone);
        const int64_t wAtual = q->FN("ATUAL").AsLargeInt();
        if (wAtual < wCodigo)
            q->CommandTextParams("select gen_id(GEN_KRHF_BASE_TPERIODORRA, " + IntSQL(int64_t(wCodigo) - wAtual) +
                                     ") ATUAL from RDB$DATABASE",
                                 {}, eaNone);
        q->CommandTextParams(
            "update or insert into KRHF_BASE_TPERIODORRA (BDCODPERRRA) values (?) matching (BDCODPERRRA)", {wCodigo},
            eaExecute);
        wUnidade.Confirmar();
        Define(c.Value, wCodigo);
    });
    d.Registrar("pGetCodAdvPerRRA", R::Exatamente(1), [](C& c) {
        Define(c.Value, Codigo("select coalesce(max(BDCODADV), 0) + 1 CODIGO from KRHF_BASE_TPERIODORRA_ADV where "
                               "BDCODPERRRA = ?",
                               {c.InteiroEstrito(0)}, "CODIGO"));
    });
    d.Registrar("pExcluiPeriodosQueNaoSaoUsados", R::Qualquer(), [](C& c) {
        Define(c.Value, 0);
        if (!c.Form || c.Form->cbTipoImportacao->ItemIndex() != 0) return;
        // The lawyers go with their period: a later period of the same code must not inherit them.
        const char* const cSemUso =
            "not exists (select 1 from KRHF_EMP_TFICHAIRRF F where F.BDCODPERRRA = %s.BDCODPERRRA)";
        TUnidadeTrabalho wUnidade;
        TSQLMGRPool q;
        std::string wAdv = cSemUso, wPer = cSemUso;
        wAdv.replace(wAdv.find("%s"), 2, "A");
        wPer.replace(wPer.find("%s"), 2, "P");
        q->CommandTextParams("delete from KRHF_BASE_TPERIODORRA_ADV A where " + wAdv, {}, eaExecute);
        q->CommandTextParams("delete from KRHF_BASE_TPERIODORRA P where " + wPer, {}, eaExecute);
        wUnidade.Confirmar();
    });
}
