// "dorva esocial auditar" and "dorva esocial inconformidades": the audit of a worker's or a
// company's registration as the host's registration screen runs it when the clerk saves
// (findings stored, no event), and the list of the stored findings.
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/Uutilesocial.h"
#include "QDRPackagesComponents/uInconformidade.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "uAuditoriaCadastro.h"
#include "uComandos.h"
#include "uLinhaComando.h"
#include "uTabelaEventoseSocial.h"
#include "uaudTabEstabDorva.h"
#include "uaudTabLotacaoDorva.h"
#include "uaudTabRubricaDorva.h"
#include "uevtTabEstabDorva.h"
#include "uevtTabLotacaoDorva.h"
#include "uevtTabRubricaDorva.h"

namespace {

const char* const cAjudaAuditar =
    "Uso:\n"
    "  dorva esocial auditar --banco ARQ --evento S-XXXX --empresa N [--colaborador N]\n"
    "                        [--tela CLASSE] [--referencia AAAAMM]\n"
    "      audita o cadastro como a tela de cadastro CLASSE faz ao salvar (padrão: a tela do\n"
    "      evento: TfrCadColaboradores para o S-2200, TfrCadEmpresas para o S-1000, S-1005 e\n"
    "      S-1020, TfrCadVerbas para o S-1010): grava as inconformidades encontradas, não gera\n"
    "      nem grava evento, e lista as inconformidades gravadas do evento. Eventos: S-1000,\n"
    "      S-1005, S-1010, S-1020, S-2200, S-2210, S-2240 e S-2299 (estes sem --colaborador auditam\n"
    "      todos os colaboradores da empresa; a auditoria do S-2299 não exclui eventos nem gera o\n"
    "      S-1200 que a rescisão gravada geraria). Telas: TfrCadEmpresas ou TfrProcessoAuditoreSocial\n"
    "      para o S-1000, S-1005 e S-1020; TfrCadVerbas ou TfrProcessoAuditoreSocial para o S-1010;\n"
    "      TfrCadColaboradores, TfrCadDependentesCol, TfrCadColDiaRH, TfrCadSindTrab ou\n"
    "      TfrProcessoAuditoreSocial para o S-2200; TfrLancamentoCondAmbTrab ou\n"
    "      TfrProcessoAuditoreSocial para o S-2240; TfrProcessoAuditoreSocial, TfrLancamentoCAT ou\n"
    "      TfrLancamentoCATLocalAcidente para o S-2210 (as CATs do colaborador); TfrCadRescisao ou\n"
    "      TfrProcessoAuditoreSocial para o S-2299. Sem --referencia, as tabelas são auditadas no\n"
    "      mês corrente e o colaborador no mês do seu cadastro. Código de saída 0 quando a\n"
    "      auditoria foi feita, com ou sem inconformidades; 1 quando falhou ou quando a empresa,\n"
    "      o colaborador ou a tela não existe; 2 para uso inválido. As inconformidades gravadas:\n"
    "      dorva esocial inconformidades (veja inconformidades --help)\n";

const char* const cAjudaInconformidades =
    "Uso:\n"
    "  dorva esocial inconformidades --banco ARQ [--empresa N] [--evento S-XXXX] [--colaborador N]\n"
    "      lista as inconformidades gravadas (da empresa, do evento, do colaborador): para cada\n"
    "      uma, a empresa e o colaborador ou a unidade pelo nome, o que corrigir (a ação do\n"
    "      catálogo) e onde (o caminho da tela), e no fim quantas são. Código de saída 0 com ou\n"
    "      sem inconformidades; 1 quando a empresa ou o colaborador não existe; 2 para uso\n"
    "      inválido\n";

// The table events whose run checks nothing on its rows: their registration screens call
// the auditor's rules one by one on the row being saved. The audit does the same on every row
// of its run, after the run's own validation, so that each rule deletes its earlier finding
// or records a new one in the same findings script.
template <class TGerador, class TAuditor>
class TGeradorTelaCadastro : public TGerador {
public:
    using TRegra = std::unique_ptr<TInconformidade> (TAuditor::*)();
    TGeradorTelaCadastro(TComponent* prOwner, const char* prClasse, std::vector<TRegra> prRegras)
        : TGerador(prOwner), FRegras(std::move(prRegras)) {
        // The generator's own class name: its caches and the logs go by it.
        this->SetClassName(prClasse);
    }
    bool ValidaCampos(int prCadastro) override {
        TGerador::ValidaCampos(prCadastro);
        TAuditor* a = this->Auditor();
        if (a != nullptr && this->PodeValidar() && a->_aud_PodeFazerAuditoria())
            for (const TRegra r : FRegras) this->AddInconsistencia((a->*r)());
        return this->Inconsistencias()->Count() > 0;
    }

private:
    std::vector<TRegra> FRegras;
};

using TEstabTela = TGeradorTelaCadastro<TevtTabEstabDorva, TaudTabEstabDorva>;
using TLotacaoTela = TGeradorTelaCadastro<TevtTabLotacaoDorva, TaudTabLotacaoDorva>;
using TRubricaTela = TGeradorTelaCadastro<TevtTabRubricaDorva, TaudTabRubricaDorva>;

TevtPadraoQDR* CriarEstabTela(TComponent* prOwner) {
    using A = TaudTabEstabDorva;
    return new TEstabTela(prOwner, "TevtTabEstabDorva",
                          {&A::Get_Inc_aud_Valida_CNAETomador, &A::Get_Inc_aud_Valida_CNAEEmpresa,
                           &A::Get_Inc_aud_Valida_ProcessoRATEmpresa, &A::Get_Inc_aud_Valida_ProcessoRATTomador,
                           &A::Get_Inc_aud_Valida_ProcessoRATEmpresaDivergente,
                           &A::Get_Inc_aud_Valida_ProcessoRATTomadorDivergente, &A::Get_Inc_aud_Valida_FAPTomador,
                           &A::Get_Inc_aud_Valida_FAPTomadorDivergente, &A::Get_Inc_aud_Valida_FAPEmpresaDivergente,
                           &A::Get_Inc_aud_Valida_AprendizProcesso, &A::Get_Inc_aud_Valida_AprendizEntidade,
                           &A::Get_Inc_aud_Valida_ContratacaoPCDProcesso, &A::Get_Inc_aud_Valida_CEITomador,
                           &A::Get_Inc_aud_Valida_CEITomadorDivergente, &A::Get_Inc_aud_Valida_TamanhoCAEPF});
}

// Without the unit-without-FPAS check: the run's own validation makes it.
TevtPadraoQDR* CriarLotacaoTela(TComponent* prOwner) {
    using A = TaudTabLotacaoDorva;
    return new TLotacaoTela(
        prOwner, "TevtTabLotacaoDorva",
        {&A::Get_Inc_aud_Valida_FPASEmpresaEmBranco, &A::Get_Inc_aud_Valida_TerceirosEmpresa,
         &A::Get_Inc_aud_Valida_FPASEmpresaInvalido, &A::Get_Inc_aud_Valida_TipoLotacaoTom,
         &A::Get_Inc_aud_Valida_CNPJContIncTom, &A::Get_Inc_aud_Valida_CNPJPropTom, &A::Get_Inc_aud_Valida_CNPJProp1Tom,
         &A::Get_Inc_aud_Valida_CNPJCont1Tom, &A::Get_Inc_aud_Valida_CNPJProp2Tom, &A::Get_Inc_aud_Valida_CNPJCont2Tom,
         &A::Get_Inc_aud_Valida_CNPJCont3Tom, &A::Get_Inc_aud_Valida_CNPJCont4Tom, &A::Get_Inc_aud_Valida_CNPJCont5Tom,
         &A::Get_Inc_aud_Valida_CNPJCont6Tom, &A::Get_Inc_aud_Valida_TercTom, &A::Get_Inc_aud_Valida_FPASTom});
}

TevtPadraoQDR* CriarRubricaTela(TComponent* prOwner) {
    using A = TaudTabRubricaDorva;
    return new TRubricaTela(
        prOwner, "TevtTabRubricaDorva",
        {&A::Get_Inc_aud_Valida_Rubrica_eSocial, &A::Get_Inc_aud_Valida_INSS_eSocial,
         &A::Get_Inc_aud_Valida_IRRF_eSocial, &A::Get_Inc_aud_Valida_FGTS_eSocial, &A::Get_Inc_aud_Valida_IRRF1_eSocial,
         &A::Get_Inc_aud_Valida_Rubrica2_eSocial, &A::Get_Inc_aud_Valida_ProvDescEmBranco,
         &A::Get_Inc_aud_Valida_INSSESInvalido, &A::Get_Inc_aud_Valida_FGTSESInvalido,
         &A::Get_Inc_aud_Valida_ProvDescInvalido, &A::Get_Inc_aud_Valida_INSSESInvalido3,
         &A::Get_Inc_aud_Valida_FGTSESInvalido3, &A::Get_Inc_aud_Valida_IRRFESInvalido3,
         &A::Get_Inc_aud_Valida_INSSESInvalido4, &A::Get_Inc_aud_Valida_FGTSESInvalido4});
}

// The kinds with an auditor, their usual registration screen and, for those whose run checks
// nothing, the generator that calls the rules as that screen does.
struct TEventoAuditavel {
    TTipoArquivoeSocial Tipo;
    bool PorColaborador;
    TFabricaGeradoreSocial Fabrica;  // empty: the kind's own generator
    // The screens whose audit the kind's auditor tells apart (its owner tests), the usual one first.
    std::vector<std::string> Telas;
};

// The screens of the tables' owner tests, and those of the admission auditor's owner table
// that run its rules.
const std::vector<TEventoAuditavel>& EventosAuditaveis() {
    static const std::vector<std::string> cTelasEmpresa = {"TfrCadEmpresas", "TfrProcessoAuditoreSocial"};
    static const std::vector<TEventoAuditavel> w = {
        {taesS1000InfoEmpregador, false, nullptr, cTelasEmpresa},
        {taesS1005TabEstab, false, &CriarEstabTela, cTelasEmpresa},
        {taesS1010TabRubrica, false, &CriarRubricaTela, {"TfrCadVerbas", "TfrProcessoAuditoreSocial"}},
        {taesS1020TabLotacao, false, &CriarLotacaoTela, cTelasEmpresa},
        {taesS2200Admissao,
         true,
         nullptr,
         {"TfrCadColaboradores", "TfrCadDependentesCol", "TfrCadColDiaRH", "TfrCadSindTrab",
          "TfrProcessoAuditoreSocial"}},
        {taesS2210CAT,
         true,
         nullptr,
         {"TfrProcessoAuditoreSocial", "TfrLancamentoCAT", "TfrLancamentoCATLocalAcidente"}},
        {taesS2240ExpRisco, true, nullptr, {"TfrLancamentoCondAmbTrab", "TfrProcessoAuditoreSocial"}},
        {taesS2299Deslig, true, nullptr, {"TfrCadRescisao", "TfrProcessoAuditoreSocial"}},
    };
    return w;
}

std::string Lista(const std::vector<std::string>& prItens) {
    std::string w;
    for (const std::string& i : prItens) w += (w.empty() ? "" : ", ") + i;
    return w;
}

std::string CodigosAuditaveis() {
    std::string w;
    for (const TEventoAuditavel& e : EventosAuditaveis())
        w += (w.empty() ? "" : ", ") + TipoArquivoeSocialToStr(e.Tipo);
    return w;
}

std::string DescricaoTipoInconformidade(int prTipo) {
    switch (prTipo) {
        case TInconformidade::cErro:
            return "erro";
        case TInconformidade::cAtencao:
            return "atenção";
        case TInconformidade::cInformativo:
            return "informativo";
        case TInconformidade::cLegislacao:
            return "legislação";
        default:
            return std::to_string(prTipo);
    }
}

struct TFiltroInconformidades {
    int Empresa = 0;  // 0: every company
    TTipoArquivoeSocial Tipo = taesNenhum;
    int Colaborador = 0;  // 0: every worker, and findings without one
};

// The name beside a code: "1 - PADARIA"; the code alone when the name is empty.
std::string ComNome(TSQLMGR& q, const char* prCodigo, const char* prNome) {
    const std::string wNome = Trim(q.FN(prNome).AsString());
    return q.FN(prCodigo).AsString() + (wNome.empty() ? "" : " - " + TextoParaTerminal(wNome, true));
}

// Prints the stored findings of the filter, as the clerk reads them: the company and the
// worker or pay item by name, the rule's text, and the catalogue's action and the screen path
// the finding was stored with (what to fix and where). Answers how many.
int ListarInconformidades(const TFiltroInconformidades& prFiltro) {
    TSQLMGRPool q;
    std::string wSQL =
        "select INC.BDCODEMP, INC.BDCOLCON, INC.BDEVENTO, INC.BDREFINC, INC.BDTIPO, INC.BDNUMEROINC, "
        "INC.BDDESCRICAO, INC.BDACAO, INC.BDCAMINHO, INC.BDIGNORAINC, INC.BDCODVER, "
        "(select first 1 R.BDNOMEMP from TEMPRESAS_REF R where R.BDCODEMP = INC.BDCODEMP order by R.BDREFEMP desc) "
        "as BDNOMEMP, (select first 1 C.BDNOMCOL from KRH_EMP_TCOLCON_CAD C where C.BDCODEMP = INC.BDCODEMP and "
        "C.BDCODCOL = INC.BDCOLCON order by C.BDREFCOL desc) as BDNOMCOL, (select V.BDDESCVER from KRH_BASE_TVERBAS V "
        "where V.BDCODVER = INC.BDCODVER) as BDDESCVER from KRH_ESOCIAL_INCONFORMIDADES INC where 1 = 1";
    if (prFiltro.Empresa != 0) wSQL += " and INC.BDCODEMP = " + IntSQL(prFiltro.Empresa);
    if (prFiltro.Tipo != taesNenhum) wSQL += " and INC.BDEVENTO = " + IntSQL(static_cast<int>(prFiltro.Tipo));
    if (prFiltro.Colaborador != 0) wSQL += " and INC.BDCOLCON = " + IntSQL(prFiltro.Colaborador);
    wSQL += " order by INC.BDCODEMP, INC.BDEVENTO, INC.BDCOLCON, INC.BDREFINC, INC.BDCHAVECAD, INC.BDCAMPO";
    q->CommandText(wSQL, eaNone);
    int wQtde = 0;
    for (q->First(); !q->Eof(); q->Next()) {
        const std::string wIgnorada = q->FN("BDIGNORAINC").AsBoolean() ? " (ignorada)" : "";
        std::string wDe;
        if (!q->FN("BDCOLCON").IsNull())
            wDe = "  colaborador " + ComNome(*q, "BDCOLCON", "BDNOMCOL");
        else if (q->FN("BDCODVER").AsInteger() > 0)
            wDe = "  verba " + ComNome(*q, "BDCODVER", "BDDESCVER");
        const int wRef = q->FN("BDREFINC").AsInteger();
        // A finding of the document itself (the schema, a character) comes from no rule of the
        // catalogue: no "regra 0".
        const int wRegra = q->FN("BDNUMEROINC").AsInteger();
        const std::string wDaRegra = wRegra > 0 ? "  regra " + std::to_string(wRegra) : std::string();
        std::printf("Empresa %s%s  %s  ref. %02d/%04d  %s%s%s\n  %s\n", ComNome(*q, "BDCODEMP", "BDNOMEMP").c_str(),
                    wDe.c_str(), CodigoDoTipo(q->FN("BDEVENTO").AsInteger()).c_str(), wRef % 100, wRef / 100,
                    DescricaoTipoInconformidade(q->FN("BDTIPO").AsInteger()).c_str(), wIgnorada.c_str(),
                    wDaRegra.c_str(), TextoParaTerminal(q->FN("BDDESCRICAO").AsString(), true).c_str());
        const std::string wAcao = Trim(q->FN("BDACAO").AsString()), wCaminho = Trim(q->FN("BDCAMINHO").AsString());
        if (!wAcao.empty()) std::printf("  O que fazer: %s\n", TextoParaTerminal(wAcao, true).c_str());
        if (!wCaminho.empty()) std::printf("  Onde: %s\n", TextoParaTerminal(wCaminho, true).c_str());
        ++wQtde;
    }
    return wQtde;
}

// A --empresa or --colaborador code: a positive number.
int CodigoPositivo(const TLinhaComando& prLinha, const std::string& prOpcao) {
    const int w = prLinha.ValorInteiro(prOpcao, 0);
    if (w <= 0) throw EUsoInvalido("Valor inválido para " + prOpcao + ": " + prLinha.Valor(prOpcao));
    return w;
}

// The screen as the clerk reaches it ("Cadastros / Empresas"), from the screen catalogue; the
// audit process screen has no path there.
std::string NomeDaTela(const std::string& prClasse) {
    if (prClasse == "TfrProcessoAuditoreSocial") return "\"Processos / Auditoria eSocial\"";
    TSQLMGRPool q;
    q->CommandTextParams("select BDCAMINHOTELA from KAUD_ESOCIAL_TTELAS where upper(BDCLASSETELA) = upper(?)",
                         {Variant(prClasse)}, eaNone);
    if (q->IsEmpty() || Trim(q->FN("BDCAMINHOTELA").AsString()).empty()) return prClasse;
    return "\"" + Trim(q->FN("BDCAMINHOTELA").AsString()) + "\"";
}

}  // namespace

int ComandoAuditar(const std::vector<std::string>& prArgs) {
    TLinhaComando wLinha(prArgs, {"--banco", "--evento", "--empresa", "--colaborador", "--tela", "--referencia"}, {});
    if (wLinha.PediuAjuda()) {
        std::fputs(cAjudaAuditar, stdout);
        return 0;
    }
    if (!wLinha.Tem("--evento")) throw EUsoInvalido(std::string("Falta a opção --evento S-XXXX\n\n") + cAjudaAuditar);
    const TEventoeSocial* wEvento = TTabelaEventoseSocial::PorCodigo(wLinha.Valor("--evento"));
    if (wEvento == nullptr)
        throw EUsoInvalido("Evento desconhecido: " + wLinha.Valor("--evento") +
                           ". Eventos auditáveis: " + CodigosAuditaveis());
    const TEventoAuditavel* wAuditavel = nullptr;
    for (const TEventoAuditavel& e : EventosAuditaveis())
        if (e.Tipo == wEvento->Tipo) wAuditavel = &e;
    if (wAuditavel == nullptr || !wEvento->Fabrica)
        throw EUsoInvalido("O evento " + wEvento->Codigo +
                           " não tem auditoria de cadastro. Eventos auditáveis: " + CodigosAuditaveis());
    if (!wLinha.Tem("--empresa")) throw EUsoInvalido(std::string("Falta a opção --empresa N\n\n") + cAjudaAuditar);
    TParametrosAuditoriaCadastro p;
    p.Tipo = wEvento->Tipo;
    p.Empresa = CodigoPositivo(wLinha, "--empresa");
    if (wAuditavel->PorColaborador) {
        // Without one, every worker of the company.
        if (wLinha.Tem("--colaborador")) p.Colaborador = CodigoPositivo(wLinha, "--colaborador");
    } else if (wLinha.Tem("--colaborador")) {
        throw EUsoInvalido("O evento " + wEvento->Codigo + " é da empresa: --colaborador não se aplica");
    }
    p.ClasseTela = wLinha.Valor("--tela", wAuditavel->Telas.front());
    if (!TAuditoriaCadastro::ClasseValida(p.ClasseTela))
        throw EUsoInvalido("Classe de tela inválida: " + p.ClasseTela + " (use o nome da classe, como " +
                           wAuditavel->Telas.front() + ")");
    bool wTelaConhecida = false;
    for (const std::string& t : wAuditavel->Telas) wTelaConhecida = wTelaConhecida || t == p.ClasseTela;
    p.Referencia = ReferenciaDaOpcao(wLinha);

    AbrirBancoComando(wLinha, cAjudaAuditar);
    ExigirCadastro(p.Empresa, p.Colaborador);
    // A screen the auditor does not know would audit as no screen and report success.
    if (!wTelaConhecida)
        throw Exception("A tela " + p.ClasseTela + " não existe para o evento " + wEvento->Codigo +
                        ". Telas: " + Lista(wAuditavel->Telas));
    TResultadoAuditoriaCadastro r;
    {
        // The kinds whose run checks nothing audit through the generator that calls the rules.
        std::unique_ptr<TTabelaEventoseSocial::TRegistroTemporario> wRegistro;
        if (wAuditavel->Fabrica)
            wRegistro = std::make_unique<TTabelaEventoseSocial::TRegistroTemporario>(p.Tipo, wAuditavel->Fabrica);
        r = TAuditoriaCadastro::Executar(p);
    }
    for (const std::string& m : r.Mensagens) std::printf("  - %s\n", TextoParaTerminal(m, true).c_str());
    if (!r.Concluida) {
        TConexaoQDR::Fechar();
        std::fprintf(stderr, "dorva: a auditoria do %s falhou: %s\n", wEvento->Codigo.c_str(),
                     TextoParaTerminal(r.Falha, true).c_str());
        return 1;
    }
    TFiltroInconformidades wFiltro;
    wFiltro.Empresa = p.Empresa;
    wFiltro.Tipo = p.Tipo;
    wFiltro.Colaborador = p.Colaborador;
    std::printf("Auditoria do %s pela tela %s concluída.\n", wEvento->Codigo.c_str(),
                TextoParaTerminal(NomeDaTela(p.ClasseTela), true).c_str());
    const int wQtde = ListarInconformidades(wFiltro);
    std::printf("%d inconformidade(s) gravada(s)\n", wQtde);
    TConexaoQDR::Fechar();
    return 0;
}

int ComandoInconformidades(const std::vector<std::string>& prArgs) {
    TLinhaComando wLinha(prArgs, {"--banco", "--empresa", "--evento", "--colaborador"}, {});
    if (wLinha.PediuAjuda()) {
        std::fputs(cAjudaInconformidades, stdout);
        return 0;
    }
    TFiltroInconformidades wFiltro;
    wFiltro.Empresa = wLinha.Tem("--empresa") ? CodigoPositivo(wLinha, "--empresa") : 0;
    wFiltro.Colaborador = wLinha.Tem("--colaborador") ? CodigoPositivo(wLinha, "--colaborador") : 0;
    if (wLinha.Tem("--evento")) {
        const TEventoeSocial* e = TTabelaEventoseSocial::PorCodigo(wLinha.Valor("--evento"));
        if (e == nullptr) throw EUsoInvalido("Evento desconhecido: " + wLinha.Valor("--evento"));
        wFiltro.Tipo = e->Tipo;
    }
    AbrirBancoComando(wLinha, cAjudaInconformidades);
    ExigirCadastro(wFiltro.Empresa, wFiltro.Colaborador);
    const int wQtde = ListarInconformidades(wFiltro);
    std::printf("%d inconformidade(s)\n", wQtde);
    TConexaoQDR::Fechar();
    return 0;
}
