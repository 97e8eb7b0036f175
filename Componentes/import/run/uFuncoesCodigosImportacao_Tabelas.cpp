// Script functions of the codes of the payroll tables (classes, unions, schedules, jobs,
// occupations, itineraries, health plans) and of companies, banks, cost centres and the
// accounting plans (see the header).
#include <memory>
#include <tuple>

#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uString_QDR.h"
#include "uCodigosImportacao.h"
#include "uDespachoFuncoesImportacao.h"
#include "uFuncoesCodigosImportacao.h"
#include "uGravadorRegistros.h"
#include "uMapeamentoCodigosImportacao.h"
#include "ufrImportacaoConcorrentes.h"

namespace {

using R = TRegraParametros;
using C = TChamadaFuncaoImportacao;
using M = TCodigosImportacao::TModo;
using CI = TComparacaoCodigo;
namespace CO = CodigosImportacao;
using CO::Define;

// The first prQtde characters (not bytes) of a UTF-8 text, as the columns count them.
std::string Copia(const std::string& s, size_t prQtde) {
    // Bytes of the form 10xxxxxx continue a character, so only the others are counted, and the cut
    // falls just before the first byte of character prQtde + 1. Copia("ação", 2) stops at byte 3
    // and gives "aç". A shorter text comes back whole.
    size_t i = 0;
    for (size_t wCaracteres = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && wCaracteres++ == prQtde) break;
    return s.substr(0, i);
}

// One instance serves both pCBOValida and pCodTFuc, so the two judge an occupation code by the
// same reading.
struct TEstadoTabelas {
    TMapeamentoCodigosImportacao Ocupacoes;  // the occupation codes, read once
};

// The simplest member: one table, its code, equality on the given columns, which are written.
int Simples(const char* prTabela, const char* prCodigo, std::vector<TColunaCodigo> prColunas,
            CI prComparacao = CI::Igual) {
    TCodigoImportacao w{prTabela, prCodigo};
    std::vector<TCondicaoCodigo> wGrupo;
    // The comparison applies to the search only; the values are written as given. The loop has to
    // run before prColunas is moved into the definition below.
    for (const auto& c : prColunas) wGrupo.push_back({c.Coluna, c.Valor, prComparacao});
    w.Busca = {wGrupo};
    w.Colunas = std::move(prColunas);
    return TCodigosImportacao::ProcuraOuCria(w);
}

// One column of the first row of a lookup; prPadrao when there is none.
Variant Le(const std::string& prSQL, const std::vector<Variant>& prParametros, const char* prColuna,
           const Variant& prPadrao) {
    TSQLMGRPool q;
    q->CommandTextParams(prSQL, prParametros, eaNone);
    // The default stands for a missing row only. prColuna must be one of the columns that prSQL
    // selects.
    return q->IsEmpty() ? prPadrao : q->FN(prColuna).AsVariant();
}

// The column name becomes part of the SQL text, since a name cannot be a parameter, so callers
// must pass a fixed name from the code. An empty parameter table answers 0, the same as the
// general-plan setting.
int Parametro(const char* prColuna) {
    TSQLMGRPool q;
    q->CommandText(std::string("select first 1 ") + prColuna + " from TPARGERIMPCONC order by BDCODIGO", eaNone);
    return q->IsEmpty() ? 0 : q->FN(prColuna).AsInteger();
}

void GravaPlano(const char* prTabela, const char* prCodigo, const char* prNome, int prPlano,
                const std::string& prDescricao) {
    // Writes the row under the number the caller chose instead of taking the next one. Callers do
    // not check first whether the plan is already there.
    TCodigoImportacao w{prTabela, prCodigo};
    w.Colunas = {{prNome, prDescricao}};
    TCodigosImportacao::Grava(w, prPlano);
}

// The company relation row of an origin company (branch 0).
bool Relacao(int prOrigem, int& prDestino, std::string& prNome) {
    // The outputs are set only when a row is found, so callers give them their starting values.
    // The origin code is a text column compared after trimming: company 7 matches " 7 " but not
    // "007". A null branch counts as "0".
    TSQLMGRPool q;
    q->CommandTextParams(
        "select first 1 BDDESTINO, EDNOMEMP from TEMPIMP where Trim(BDCODORI) = ? and Trim(coalesce(BDMATORI, '0')) = "
        "'0'",
        {IntToStr(int64_t(prOrigem))}, eaNone);
    if (q->IsEmpty()) return false;
    prDestino = q->FN("BDDESTINO").AsInteger();
    prNome = q->FN("EDNOMEMP").AsString();
    return true;
}

// A schedule by description within the plan the working-hour parameter chooses.
int CodigoQH(const C& c) {
    const int wTQHGER = Parametro("BDTQHGER");
    const int wOrigem = c.InteiroEstrito(0);
    const std::string wDesc = c.Texto(1);
    const bool wColaboradores = CO::Script(c) == "COLABORADORES";
    int wDestino = 0;
    std::string wNomeEmp;
    const bool wTemRelacao = Relacao(wOrigem, wDestino, wNomeEmp);
    // Parameter 0 puts all schedules in plan 1. Parameter 1 under the "COLABORADORES" script uses
    // the form's company as the plan number. Any other case uses the destination company from the
    // relation row.
    int wPlano = 1;
    if (wTQHGER == 1 && wColaboradores)
        wPlano = c.Form ? c.Form->wpSetEmpresa : 0;
    else if (wTQHGER != 0) {
        // Without a relation row the origin company has no plan: nothing to find or create.
        if (!wTemRelacao) return 0;
        wPlano = wDestino;
    }
    TCodigoImportacao w{"KRH_BASE_TQH", "BDCODQH"};
    // The plan is part of the search, so the same description in another company's plan is a
    // different schedule.
    w.Busca = {{CondicaoIgual("BDCODPQUA", wPlano), {"BDDESCQH", wDesc, CI::Como}}};
    int wCodigo = 0;
    if (TCodigosImportacao::Procura(w, wCodigo)) return wCodigo;
    // An empty description may find a schedule but never creates one.
    if (wDesc.empty()) return 0;
    std::string wNomePlano = "Plano de quadro de horários geral";
    Variant wInativo = "False";
    if (wTQHGER == 1 && wColaboradores) {
        // The relation is needed here only for the plan's name. That is why a schedule that
        // already exists was answered above without it, while a new one gives 0.
        if (!wTemRelacao) return 0;
        wNomePlano = Copia(wNomeEmp, 50);
    } else if (wTQHGER != 0) {
        if (wDestino <= 0) return 0;
        wNomePlano = Copia(wNomeEmp, 50);
        wInativo = Variant::Null();
    }
    // The plan is written before its schedule and both are confirmed together, so a failure does
    // not leave one confirmed without the other.
    TUnidadeTrabalho wUnidade;
    GravaPlano("KRH_BASE_TPLANO_QUADRO", "BDCODPQUA", "BDDESCPQUA", wPlano, wNomePlano);
    // Schedules are numbered within their plan, so the code means something only together with
    // BDCODPQUA.
    w.Escopo = {{"BDCODPQUA", wPlano}};
    w.Colunas = {{"BDDESCQH", wDesc},
                 {"BDINATIVO", wInativo},
                 {"BDQUADROFLEXIVEL", Variant::Null()},
                 {"BDFOLGASALTERNADAS", Variant::Null()},
                 {"BDINTERVALOFLEXIVEL", Variant::Null()}};
    w.InsercaoSimples = true;
    wCodigo = TCodigosImportacao::ProximoCodigo(w);
    TCodigosImportacao::Grava(w, wCodigo);
    wUnidade.Confirmar();
    return wCodigo;
}

int PlanoFuncoesPorNome(const std::string& prNome) {
    // The name is cut to 40 characters before the search as well as the write. Searching with the
    // full text would miss the row stored by an earlier call and create it again.
    return Simples("KRH_BASE_TFUNCOES", "BDCODPLAFUC", {{"BDNOMPLAFUC", Copia(prNome, 40)}});
}

int PlanoFuncoesGeral() {
    // Fixed plan number: all jobs share plan 1 when the product keeps a single plan. The row is
    // written on each call so that the plan is there for them.
    GravaPlano("KRH_BASE_TFUNCOES", "BDCODPLAFUC", "BDNOMPLAFUC", 1, "Plano de funções geral");
    return 1;
}

// A job within its plan; its occupation (CBO) is registered when the product lacks it.
int CodigoFuncao(TEstadoTabelas& e, const C& c) {
    const std::string wDesc = fCorrigeCaractereInvalido(c.Texto(2), c.Texto(2));
    // Plan "0" means no job and answers 0 before the other numbers are read, so a bad occupation
    // code raises nothing in that case.
    if (Trim(c.Texto(0)) == "0") return 0;
    const int wPlano = c.InteiroEstrito(0);
    const int wCBO = Trim(c.Texto(1)).empty() ? 0 : c.InteiroEstrito(1);
    TCodigoImportacao w{"KRH_FUNCOES_TFUC", "BDCODTFUC"};
    // A job without an occupation is stored with null, and in SQL an equality never matches null,
    // hence the separate comparison. Without it such a job would not be found and each call would
    // create another.
    const TCondicaoCodigo wCondCBO =
        wCBO > 0 ? CondicaoIgual("BDCODCBO", wCBO) : TCondicaoCodigo{"BDCODCBO", Variant::Null(), CI::Nulo};
    // Plan, occupation and description all count: the same description under another CBO is
    // another job.
    w.Busca = {{CondicaoIgual("BDCODPLAFUC", wPlano), wCondCBO, {"BDDESCTFUC", wDesc, CI::Como}}};
    int wCodigo = 0;
    if (TCodigosImportacao::Procura(w, wCodigo)) return wCodigo;
    // Opened only after the search failed. The occupation and the job that refers to it are
    // confirmed together at the end.
    TUnidadeTrabalho wUnidade;
    // No occupation row for a job without one (an empty or zero CBO).
    if (wCBO > 0 && !e.Ocupacoes.pCBOValida(IntToStr(int64_t(wCBO)))) {
        TCodigoImportacao wOcup{"KRH_BASE_TCBO", "BDCODCBO"};
        wOcup.Colunas = {{"BDDESCCBO", wDesc}, {"BDDESCCBOUPPER", TString_QDR::GetMaiusculo(wDesc)}};
        // The occupation's code is the CBO number itself, not a next free one. Its description is
        // borrowed from the job, the only text at hand.
        TCodigosImportacao::Grava(wOcup, wCBO);
    }
    // Jobs are numbered inside their plan, so two plans can each have a job 1.
    w.Escopo = {{"BDCODPLAFUC", wPlano}};
    w.Colunas = {{"BDCODCBO", wCBO > 0 ? Variant(wCBO) : Variant::Null()}, {"BDDESCTFUC", wDesc}};
    wCodigo = TCodigosImportacao::ProximoCodigo(w);
    TCodigosImportacao::Grava(w, wCodigo);
    wUnidade.Confirmar();
    return wCodigo;
}

bool FebrabanExiste(int prBanco) {
    return TSQLMGRPool::ExisteLinha("select 1 from TBANCOS_FEBRABAN where BDCODFEBRABAN = ?", {prBanco});
}

int CodigoBanco(const C& c) {
    const int wBanco = c.InteiroEstrito(0);
    // A number absent from the FEBRABAN table answers -1, whereas CodigoAgencia answers 0 in the
    // same situation.
    if (!FebrabanExiste(wBanco)) return -1;
    TCodigoImportacao w{"TBANCOS", "BDCODBAN"};
    w.Busca = {{CondicaoIgual("BDCODFEBRABAN", wBanco)}};
    w.Colunas = {{"BDNOMBAN", c.Texto(1)}, {"BDCODFEBRABAN", wBanco}};
    w.InsercaoSimples = true;
    return TCodigosImportacao::ProcuraOuCria(w, M::SoCria);
}

// An agency: created only by the script that registers agencies, which then fills its row.
int CodigoAgencia(const C& c) {
    const int wBanco = c.InteiroEstrito(0);
    if (!FebrabanExiste(wBanco) || c.Texto(1).empty()) return 0;
    // The target decides the mode and the last argument together, so the same call behaves
    // differently when the script registers agencies and when it merely refers to one.
    const bool wAlvoAgencias = CO::Alvo(c) == "TBANCOS_AG";
    TCodigoImportacao w{"TBANCOS_AG", "BDCODAG"};
    w.Busca = {{CondicaoIgual("BDCODBAN", wBanco), CondicaoIgual("BDCODAGBAN", c.Texto(1))}};
    w.Colunas = {{"BDCODBAN", wBanco}};
    return TCodigosImportacao::ProcuraOuCria(w, wAlvoAgencias ? M::SoCria : M::ProcuraOuCria, wAlvoAgencias);
}

int CodigoCentro(const C& c) {
    // One of the two texts is enough; with both empty there is nothing to identify a centre by and
    // the answer is 0.
    if (c.Texto(0).empty() && c.Texto(1).empty()) return 0;
    TCodigoImportacao w{"TCENTROS", "BDCODCENTRO"};
    // Cut before the search and used for the write too, so a long name finds its own row on the
    // next call.
    const std::string wApelido = Copia(c.Texto(0), 20), wNome = Copia(c.Texto(1), 40);
    w.Busca = {{CondicaoIgual("BDAPELIDO", wApelido), CondicaoIgual("BDNOME", wNome)}};
    w.Colunas = {{"BDAPELIDO", wApelido}, {"BDNOME", wNome}};
    // Scripts that write TEMPRESAS_REF pass false here; every other target passes true.
    return TCodigosImportacao::ProcuraOuCria(w, M::ProcuraOuCria, CO::Alvo(c) != "TEMPRESAS_REF");
}

bool SoDigitos(const std::string& s) {
    // Stricter than a number conversion: a sign, a blank or a decimal separator makes the answer
    // false, and so does an empty text.
    if (s.empty()) return false;
    for (char ch : s)
        if (ch < '0' || ch > '9') return false;
    return true;
}

int CentroCustos(const C& c) {
    int wCodigo = 0;
    // An account given as digits is taken as the code itself: "120" answers 120 without a query,
    // and the plan argument is not even read. Digits too large for an integer fail the conversion
    // and go on to the search by name.
    if (SoDigitos(c.Texto(1)) && TryStrToInt(c.Texto(1), wCodigo)) return wCodigo;
    const int wPlano = c.InteiroEstrito(0);
    TCodigoImportacao w{"CENTROS_TPCC", "BDCODTPCC"};
    w.Busca = {{{"BDCODCENTRO", wPlano, CI::Igual}, {"BDNOMCTA", c.Texto(2), CI::Maiusculas}}};
    w.Escopo = {{"BDCODCENTRO", wPlano}};
    // A lookup that fails is tried once more on a fresh query; a second failure goes up.
    for (int wTentativa = 0;; ++wTentativa) try {
            if (TCodigosImportacao::Procura(w, wCodigo)) return wCodigo;
            // An unknown account gets the next number of its plan as a proposal. Nothing is
            // written here, unlike pCodTPCC on the same table.
            return TCodigosImportacao::ProximoCodigo(w);
        } catch (const EDatabaseError&) {
            if (wTentativa > 0) throw;
        }
}

// Issue and expiry dates of an exemption: blank matches and writes null.
void CondicaoData(TCodigoImportacao& w, const char* prColuna, const std::string& prTexto) {
    // Call this only after Busca and Colunas have been assigned: it appends to the first search
    // group, which must exist, and a later assignment would discard the date. A null has to be
    // searched with its own comparison because equality never matches it.
    if (Trim(prTexto).empty()) {
        w.Busca[0].push_back({prColuna, Variant::Null(), CI::Nulo});
        w.Colunas.push_back({prColuna, Variant::Null()});
    } else {
        const Variant d = Variant::FromDate(CO::DataSistema(prTexto));
        w.Busca[0].push_back(CondicaoIgual(prColuna, d));
        w.Colunas.push_back({prColuna, d});
    }
}

}  // namespace

namespace CodigosImportacao {

int CodEmpArquivo(const std::string& prArquivo) {
    const size_t wFim = prArquivo.find_last_of("\\/");
    // A bare file name has no folder, and a single separator at the start means the root. The test
    // for 0 also keeps wFim - 1 below from wrapping around.
    if (wFim == std::string::npos || wFim == 0) return 0;
    const size_t wIni = prArquivo.find_last_of("\\/", wFim - 1);
    // With no earlier separator the folder starts the path, so "0007/FUNC.db" gives "0007".
    const std::string wPasta =
        prArquivo.substr(wIni == std::string::npos ? 0 : wIni + 1, wFim - (wIni == std::string::npos ? 0 : wIni + 1));
    std::string wDigitos;
    // Takes the first run of digits and stops at its end: "emp0007b2" gives "0007" and not
    // "00072".
    for (char ch : wPasta) {
        if (ch >= '0' && ch <= '9')
            wDigitos += ch;
        else if (!wDigitos.empty())
            break;
    }
    // No digits, or more than an integer holds, gives 0.
    return StrToIntDef(wDigitos, 0);
}

namespace {

void RegistraTabelasFolha(TDespachoFuncoesImportacao& d, const std::shared_ptr<TEstadoTabelas>& e) {
    // Payroll tables.
    d.Registrar("pCBOValida", R::Qualquer(), [e](C& c) { Define(c.Value, e->Ocupacoes.pCBOValida(c.Texto(0))); });
    d.Registrar("pCodQH", R::Exatamente(2), [](C& c) { Define(c.Value, CodigoQH(c)); });
    d.Registrar("pCodClasse", R::Exatamente(1), [](C& c) {
        Define(c.Value, Simples("KRH_BASE_TCLASSE", "BDCODCLA", {{"BDDESCCLA", c.Texto(0)}}));
    });
    d.Registrar("pMaxCodQH", R::Exatamente(1), [](C& c) {
        TCodigoImportacao w{"KRH_BASE_TQH", "BDCODQH"};
        w.Colunas = {{"BDCODPQUA", c.InteiroEstrito(0)}};
        Define(c.Value, TCodigosImportacao::ProcuraOuCria(w));
    });
    for (const char* wNome : {"pDescClasse", "pDescSind"})
        d.Registrar(wNome, R::Exatamente(1), [](C& c) {
            Define(c.Value, Le("select BDDESCCLA from KRH_BASE_TCLASSE where BDCODCLA = ?", {c.InteiroEstrito(0)},
                               "BDDESCCLA", std::string())
                                .AsString());
        });
    d.Registrar("pCodSind", R::Exatamente(3), [](C& c) {
        TCodigoImportacao w{"KRHF_BASE_TSINDPATRONAL", "BDCODSINPAT"};
        // Both groups tie the description to a second identifier, the CNPJ or the short name, so
        // an equal description alone does not make two unions the same.
        w.Busca = {{{"BDDESCSINPAT", c.Texto(0), CI::Como}, {"BDCNPJSINPAT", c.Texto(1), CI::Como}},
                   {{"BDDESCSINPAT", c.Texto(0), CI::Como}, {"BDAPELIDOSINPAT", c.Texto(2), CI::Como}}};
        w.Colunas = {{"BDDESCSINPAT", c.Texto(0)}, {"BDCNPJSINPAT", c.Texto(1)}, {"BDAPELIDOSINPAT", c.Texto(2)}};
        Define(c.Value,
               TCodigosImportacao::ProcuraOuCria(w, M::ProcuraOuCria, CO::Script(c) == "SINDICATOS PATRONAIS"));
    });
    d.Registrar("pCodContrSind", R::Exatamente(1), [](C& c) {
        Define(c.Value,
               Simples("KRHF_TABELAS_TCONTRSIND", "BDCODCONTRSIND", {{"BDDESCCONTRSIND", c.Texto(0)}}, CI::Como));
    });
    // Builds the definition that pCodSinTrab and pCodSinTrabDorva start from. The short name is
    // written but not compared. The functions capture this lambda by copy because it is local to
    // the registration.
    auto Sindicato = [](const std::string& prDesc, const std::string& prApelido, const std::string& prCNPJ) {
        TCodigoImportacao w{"KRH_BASE_TSINDTRAB", "BDCODSINTRAB"};
        w.Busca = {{CondicaoIgual("BDDESCSINTRAB", prDesc), CondicaoIgual("BDCNPJSINTRAB", prCNPJ)}};
        w.Colunas = {{"BDDESCSINTRAB", prDesc}, {"BDAPESINTRAB", prApelido}, {"BDCNPJSINTRAB", prCNPJ}};
        return w;
    };
    d.Registrar("pCodSinTrab", R::Exatamente(3), [Sindicato](C& c) {
        Define(c.Value, TCodigosImportacao::ProcuraOuCria(Sindicato(c.Texto(0), c.Texto(1), c.Texto(2))));
    });
    d.Registrar("pCodSinTrabDorva", R::Exatamente(4), [Sindicato](C& c) {
        TCodigoImportacao wMapa{"KRH_TASSSINTRAB", "BDCODSINTRAB"};
        // The table of associated unions is asked first: an origin code listed there answers its
        // union, and the descriptive arguments are not used.
        wMapa.Busca = {{CondicaoIgual("BDORIGI", c.InteiroEstrito(0))}};
        int wCodigo = 0;
        if (TCodigosImportacao::Procura(wMapa, wCodigo)) return Define(c.Value, wCodigo);
        TCodigoImportacao w = Sindicato(c.Texto(1), c.Texto(2), c.Texto(3));
        // Drops the search by description and CNPJ, so an origin union without an association is
        // not tied to a registered one merely because these texts agree.
        w.Busca.clear();
        Define(c.Value, TCodigosImportacao::ProcuraOuCria(w));
    });
    // An index entry of union a1: numbered within the union.
    d.Registrar("pCodSinInd", R::Exatamente(5), [](C& c) {
        const int wSind = c.InteiroEstrito(0), wIndice = c.InteiroEstrito(4);
        TCodigoImportacao w{"KRH_BASE_TSINDTRAB_INDICES", "BDCODLANIND"};
        // An index appears once per union. The other two numbers are only written on creation,
        // though all are read strictly before the search, so a bad one raises even when the entry
        // exists.
        w.Busca = {{CondicaoIgual("BDCODSINTRAB", wSind), CondicaoIgual("BDCODIND", wIndice)}};
        w.Escopo = {{"BDCODSINTRAB", wSind}};
        w.Colunas = {{"BDCODPMS", c.InteiroEstrito(2)}, {"BDCODIMS", c.InteiroEstrito(3)}, {"BDCODIND", wIndice}};
        Define(c.Value, TCodigosImportacao::ProcuraOuCria(w));
    });
    d.Registrar("pCodSinPerc", R::Exatamente(2), [](C& c) {
        Define(c.Value, Simples("KRH_BASE_TSINDTRAB_PERC", "BDCODSIN_P",
                                {{"BDDESCSIN_P", c.Texto(0)}, {"BDAPESIN_P", c.Texto(1)}}));
    });
    // A notice-period item belongs to union a1, which is the answer.
    d.Registrar("pAvPrev", R::Exatamente(3), [](C& c) {
        const int wSind = c.InteiroEstrito(0), wItem = c.InteiroEstrito(1);
        TCodigoImportacao w{"KRH_BASE_TSIND_AVPREV", "BDCODSINTRAB"};
        w.Busca = {{CondicaoIgual("BDCODSINTRAB", wSind),
                    CondicaoIgual("BDITEMSAV", wItem),
                    {"BDDESCSAV", c.Texto(2), CI::Como}}};
        w.Colunas = {{"BDITEMSAV", wItem}, {"BDDESCSAV", c.Texto(2)}};
        int wCodigo = 0;
        // The code column holds the union, so the row is written with wSind. ProcuraOuCria would
        // give it the next free number and detach the item from its union.
        if (!TCodigosImportacao::Procura(w, wCodigo)) TCodigosImportacao::Grava(w, wSind);
        Define(c.Value, wSind);
    });
    d.Registrar("pCodPMS", R::Exatamente(1), [](C& c) {
        Define(c.Value, Simples("KRH_BASE_PLANO_MEDIAS_SIND", "BDCODPMS", {{"BDDESCPMS", c.Texto(0)}}));
    });
    d.Registrar("pCodIndice", R::Exatamente(2), [](C& c) {
        const int wTipo = c.InteiroEstrito(1);
        TCodigoImportacao w{"TINDICES", "BDCODIND"};
        w.Busca = {{CondicaoIgual("BDDESCIND", c.Texto(0)), CondicaoIgual("BDCODTIPIND", wTipo)}};
        w.Colunas = {{"BDDESCIND", c.Texto(0)}, {"BDCODTIPIND", wTipo}};
        Define(c.Value, TCodigosImportacao::ProcuraOuCria(w, M::SoCria, wTipo != 0));
    });
    d.Registrar("pPlanQH", R::Exatamente(1), [](C& c) {
        // Parameter 0 means one plan for everybody, number 1, the same plan CodigoQH uses under
        // that setting. Otherwise the plan is found or created by its description.
        if (Parametro("BDTQHGER") == 0) {
            GravaPlano("KRH_BASE_TPLANO_QUADRO", "BDCODPQUA", "BDDESCPQUA", 1, "Plano de quadro de horários geral");
            return Define(c.Value, 1);
        }
        Define(c.Value, Simples("KRH_BASE_TPLANO_QUADRO", "BDCODPQUA", {{"BDDESCPQUA", c.Texto(0)}}));
    });
    d.Registrar("pCodQuadro", R::Exatamente(2), [](C& c) {
        const int wPlano = c.InteiroEstrito(0);
        TCodigoImportacao w{"KRH_BASE_TQH", "BDCODQH"};
        // Here the script names the plan, whereas pCodQH derives it from the parameter and the
        // company relation. The description is compared for equality.
        w.Busca = {{CondicaoIgual("BDCODPQUA", wPlano), CondicaoIgual("BDDESCQH", c.Texto(1))}};
        w.Escopo = {{"BDCODPQUA", wPlano}};
        w.Colunas = {{"BDDESCQH", c.Texto(1)}};
        Define(c.Value, TCodigosImportacao::ProcuraOuCria(w));
    });
}

void RegistraQuadrosETabelasColaborador(TDespachoFuncoesImportacao& d, const std::shared_ptr<TEstadoTabelas>& e) {
    d.Registrar("pQthHorario", R::Exatamente(1), [](C& c) {
        Define(c.Value, Simples("KRH_BASE_TQH_HORARIO", "BDCODQHH", {{"BDDESQHH", c.Texto(0)}}));
    });
    d.Registrar("pQthHoras", R::Exatamente(3), [](C& c) {
        const int wHorario = c.InteiroEstrito(0);
        TCodigoImportacao w{"KRH_BASE_TQH_HORAS", "BDCODQHHS"};
        w.Busca = {{CondicaoIgual("BDCODQHH", wHorario), CondicaoIgual("BDQHHSENT", c.Texto(1)),
                    CondicaoIgual("BDQHHSSAI", c.Texto(2))}};
        w.Colunas = {{"BDCODQHH", wHorario}, {"BDQHHSENT", c.Texto(1)}, {"BDQHHSSAI", c.Texto(2)}};
        // The timetable and the entry code together match a row here, not the code alone.
        w.Matching = {"BDCODQHH", "BDCODQHHS"};
        Define(c.Value, TCodigosImportacao::ProcuraOuCria(w));
    });
    // a2 is the day of the week (0 Sunday to 6 Saturday) in the lookup and in the row.
    d.Registrar("pQthDias", R::Exatamente(3), [](C& c) {
        const int wQuadro = c.InteiroEstrito(0), wDia = c.InteiroEstrito(1), wPlano = c.InteiroEstrito(2);
        // The day is written as the row's key, so one outside the range has to raise before it can
        // be searched or stored.
        if (wDia < 0 || wDia > 6)
            throw EConvertError(c.Nome + ": o dia da semana " + IntToStr(int64_t(wDia)) + " não está entre 0 e 6");
        TCodigoImportacao w{"KRH_BASE_TQH_DIAS", "BDDIASEMQH"};
        w.Busca = {
            {CondicaoIgual("BDCODQH", wQuadro), CondicaoIgual("BDDIASEMQH", wDia), CondicaoIgual("BDCODPQUA", wPlano)}};
        w.Colunas = {{"BDCODQH", wQuadro}, {"BDCODPQUA", wPlano}};
        int wCodigo = 0;
        // The code column is the day itself, so the given day is written instead of a next free
        // number. For schedule 12, plan 3 and day 1 with no row yet, a row with BDDIASEMQH 1 is
        // stored and the answer is 1.
        if (!TCodigosImportacao::Procura(w, wCodigo)) TCodigosImportacao::Grava(w, wDia);
        Define(c.Value, wDia);
    });
    d.Registrar("pQtdSit", R::Exatamente(1), [](C& c) {
        // Read before the form is tested, so a text that is not a number raises even without a
        // form. The call only passes the count to the form and sets no result.
        const int wQtd = c.InteiroEstrito(0);
        if (c.Form) c.Form->FQtdSitInicial = wQtd;
    });
    d.Registrar("pCodCBO", R::Exatamente(2), [](C& c) {
        TCodigoImportacao w{"KRH_BASE_TCBO", "BDCODCBO"};
        w.Busca = {{CondicaoIgual("BDDESCCBO", c.Texto(0))}, {CondicaoIgual("BDDESCCBOUPPER", c.Texto(1))}};
        w.Colunas = {{"BDDESCCBO", c.Texto(0)}, {"BDDESCCBOUPPER", c.Texto(1)}};
        w.Passo = 5;
        Define(c.Value, TCodigosImportacao::ProcuraOuCria(w));
    });
    d.Registrar("pCodIti", R::Exatamente(4), [](C& c) {
        Define(c.Value, Simples("KRHF_BASE_TITINERARIOS", "BDCODITI",
                                {{"BDDESCITI", c.Texto(0)},
                                 {"BDLINHAITI", c.Texto(1)},
                                 {"BDVEICULOITI", c.Texto(2)},
                                 {"BDEMPITI", c.Texto(3)}}));
    });
    d.Registrar("pItiReferen", R::Exatamente(2), [](C& c) {
        const int wIti = c.InteiroEstrito(0);
        std::string wTarifa = Trim(c.Texto(1));
        // The fare may come with a decimal comma: "4,50" becomes "4.50" before the conversion.
        for (char& ch : wTarifa)
            if (ch == ',') ch = '.';
        // Currency is a fixed-point type, so the fare can be compared for equality with the stored
        // one without binary rounding getting in the way.
        const Currency wValor = Currency::FromString(wTarifa);
        TCodigoImportacao w{"KRHF_BASE_TITINERARIO_REF", "BDREFERENCIA"};
        w.Busca = {{CondicaoIgual("BDCODITI", wIti), CondicaoIgual("BDVALITI", wValor)}};
        w.Colunas = {{"BDCODITI", wIti}, {"BDVALITI", wValor}};
        Define(c.Value, TCodigosImportacao::ProcuraOuCria(w));
    });
    d.Registrar("fVerificaItinerario", R::Exatamente(5), [](C& c) {
        std::string wTarifa = Trim(c.Texto(4));
        for (char& ch : wTarifa)
            if (ch == ',') ch = '.';
        TCodigoImportacao w{"VW_KRHF_BASE_TITINERARIOS_REF", "BDCODITI"};
        // All five values must agree in the view that brings itinerary and fare together. The fare
        // is converted as in pItiReferen, so the two compare alike. This is a lookup only: nothing
        // is created and a missing itinerary answers 0.
        w.Busca = {{CondicaoIgual("BDDESCITI", c.Texto(0)), CondicaoIgual("BDLINHAITI", c.Texto(1)),
                    CondicaoIgual("BDVEICULOITI", c.Texto(2)), CondicaoIgual("BDEMPITI", c.Texto(3)),
                    CondicaoIgual("BDVALITI", Currency::FromString(wTarifa))}};
        int wCodigo = 0;
        Define(c.Value, TCodigosImportacao::Procura(w, wCodigo) ? wCodigo : 0);
    });
    d.Registrar("pCodMas", R::Exatamente(1), [](C& c) {
        Define(c.Value, Simples("KRH_BASE_TMOTAUMSAL", "BDCODMAS", {{"BDDESCMAS", c.Texto(0)}}, CI::Como));
    });
    d.Registrar("pCodMens", R::Exatamente(1), [](C& c) {
        Define(c.Value, Simples("KRH_BASE_TMENSAGENS", "BDCODMEN", {{"BDDESCMEN", c.Texto(0)}}, CI::Como));
    });
    d.Registrar("pCodPlanConvSau", R::Exatamente(1), [](C& c) {
        Define(c.Value, Simples("KRH_BASE_TPLANO_CONVSAUDE", "BDCODPLACONVSAU", {{"BDDESCRICAO", c.Texto(0)}}));
    });
    d.Registrar("pPlanoConvSaude", R::Exatamente(1), [](C& c) {
        // Same table and code as pCodPlanConvSau; only the comparison of the description differs,
        // Como here and equality there.
        Define(c.Value,
               Simples("KRH_BASE_TPLANO_CONVSAUDE", "BDCODPLACONVSAU", {{"BDDESCRICAO", c.Texto(0)}}, CI::Como));
    });
    d.Registrar("pCodConvenio", R::Exatamente(2), [](C& c) {
        Define(c.Value, Simples("KRH_BASE_TCONVSAUDE", "BDCODCONVENIO",
                                {{"BDDESCRICAO", c.Texto(0)}, {"BDCNPJ", c.Texto(1)}}, CI::Como));
    });
    d.Registrar("pCodTipoConvenio", R::Exatamente(1), [](C& c) {
        Define(c.Value,
               Simples("KRHM_BASE_TTIPOCONVENIO", "BDCODTIPOCONV", {{"BDDESCTIPOCONV", c.Texto(0)}}, CI::Como));
    });
    d.Registrar("pCodPlaFuc", R::Exatamente(1), [](C& c) {
        // The parameter chooses where the jobs hang: 0 is the shared plan 1, 1 is a plan per
        // company, and any other value is a plan found by its name.
        const int wTFUC = Parametro("BDTFUC");
        if (wTFUC == 0) return Define(c.Value, PlanoFuncoesGeral());
        if (wTFUC == 1) {
            const int wEmp = c.Form ? c.Form->wpSetEmpresa : 0;
            // The company's code doubles as the plan number, so company 7 has plan 7. Without a
            // form the number is 0.
            GravaPlano("KRH_BASE_TFUNCOES", "BDCODPLAFUC", "BDNOMPLAFUC", wEmp, Copia(c.Texto(0), 40));
            return Define(c.Value, wEmp);
        }
        Define(c.Value, PlanoFuncoesPorNome(c.Texto(0)));
    });
    d.Registrar("pCodPlaFucPorNome", R::Exatamente(1), [](C& c) {
        // Unlike pCodPlaFuc, parameter 1 has no case of its own here: anything but 0 goes by the
        // name.
        Define(c.Value, Parametro("BDTFUC") == 0 ? PlanoFuncoesGeral() : PlanoFuncoesPorNome(c.Texto(0)));
    });
    d.Registrar("pCodTFuc", R::Exatamente(3), [e](C& c) { Define(c.Value, CodigoFuncao(*e, c)); });
}

void RegistraEmpresasEBancos(TDespachoFuncoesImportacao& d) {
    // Companies, banks and accounting tables.
    d.Registrar("pCodPlanoTributario", R::Exatamente(1), [](C& c) {
        // An origin company may have a relation row for each branch. The order settles which one
        // answers, the first by branch code, and 0 comes back when there is none.
        Define(c.Value, Le("select first 1 BDPLATRIB from TEMPIMP where Trim(BDCODORI) = ? order by BDMATORI",
                           {IntToStr(int64_t(c.InteiroEstrito(0)))}, "BDPLATRIB", 0)
                            .AsInteger());
    });
    d.Registrar("pCodPlanoContabil", R::Exatamente(2), [](C& c) {
        const int wOrigem = c.InteiroEstrito(0), wRef = c.InteiroEstrito(1);
        TSQLMGRPool q;
        q->CommandTextParams(
            "select first 1 BDDESTINO, BDCODPLACONT from TEMPIMP where Trim(BDCODORI) = ? order by BDMATORI",
            {IntToStr(int64_t(wOrigem))}, eaNone);
        // Set first so that leaving early, with no relation row or no destination company, answers
        // 0.
        Define(c.Value, 0);
        if (q->IsEmpty() || q->FN("BDDESTINO").AsInteger() <= 0) return;
        // The company's configuration plan at that month (its monthly row in force then).
        const int wPlano = Le("select first 1 BDCODPLANOONLINE from TEMPRESAS_REF where BDCODEMP = ? and BDREFEMP <= ? "
                              "order by BDREFEMP desc",
                              {q->FN("BDDESTINO").AsInteger(), wRef}, "BDCODPLANOONLINE", 0)
                               .AsInteger();
        // The monthly plan wins. It comes from the latest row not after the month asked: with rows
        // 202401 and 202406, asking for 202405 takes 202401. A missing row or a plan of 0 falls
        // back to the plan in the relation row.
        Define(c.Value, wPlano > 0 ? wPlano : q->FN("BDCODPLACONT").AsInteger());
    });
    d.Registrar("pExisteCodigoTabela", R::Exatamente(3), [](C& c) {
        Define(c.Value, TMapeamentoCodigosImportacao::pExisteCodigoTabela(c.Texto(0), c.Texto(1), c.InteiroEstrito(2)));
    });
    d.Registrar("pCodCentroCustos", R::Exatamente(3), [](C& c) { Define(c.Value, CentroCustos(c)); });
    d.Registrar("pCodBan", R::Exatamente(2), [](C& c) { Define(c.Value, CodigoBanco(c)); });
    d.Registrar("pCodAg", R::Exatamente(2), [](C& c) { Define(c.Value, CodigoAgencia(c)); });
    d.Registrar("pCodCentro", R::Exatamente(2), [](C& c) { Define(c.Value, CodigoCentro(c)); });
    d.Registrar("pCodTPCC", R::Exatamente(3), [](C& c) {
        const int wPlano = c.InteiroEstrito(0);
        // Cut to the stored lengths before both the search and the write, so a long name is
        // recognised when it comes again.
        const std::string wNome = Copia(c.Texto(1), 40), wApelido = Copia(c.Texto(2), 20);
        TCodigoImportacao w{"CENTROS_TPCC", "BDCODTPCC"};
        w.Busca = {{CondicaoIgual("BDCODCENTRO", wPlano), CondicaoIgual("BDNOMCTA", wNome),
                    CondicaoIgual("BDAPECTA", wApelido)}};
        // Accounts are numbered inside their plan of centres, the same scope CentroCustos uses for
        // its proposal.
        w.Escopo = {{"BDCODCENTRO", wPlano}};
        w.Colunas = {{"BDNOMCTA", wNome}, {"BDAPECTA", wApelido}};
        Define(c.Value, TCodigosImportacao::ProcuraOuCria(w));
    });
    d.Registrar("pCodEmpArquivo", R::Exatamente(1), [](C& c) {
        if (c.Form) c.Form->AtualizaTempo();
        Define(c.Value, CodEmpArquivo(c.Texto(0)));
    });
    // A company is found by its CNPJ's digits, whatever punctuation either side was typed with.
    d.Registrar("pCodEmp", R::Exatamente(1), [](C& c) {
        const std::string wDigitos = SemPontuacao(c.Texto(0));
        // A blank or all-zero CNPJ, such as "00.000.000/0000-00", identifies no company. Without
        // this stop, records lacking a CNPJ would be looked up or created as a company of their
        // own.
        if (Trim(c.Texto(0)).empty() || wDigitos == "00000000000000") return Define(c.Value, 0);
        TCodigoImportacao w{"TEMPRESAS", "BDCODEMP"};
        w.Busca = {{{"BDCNPJEMP", c.Texto(0), CI::Digitos}}};
        w.Colunas = {{"BDCNPJEMP", c.Texto(0)}};
        Define(c.Value, TCodigosImportacao::ProcuraOuCria(w));
    });
    d.Registrar("pCodCliente", R::Exatamente(1), [](C& c) {
        TCodigoImportacao w{"KFIN_BASE_TCLIENTE", "BDCODCLI"};
        w.Busca = {{{"BDCNPJCLI", c.Texto(0), CI::Digitos}}};
        w.Colunas = {{"BDCNPJCLI", c.Texto(0)}};
        Define(c.Value, TCodigosImportacao::ProcuraOuCria(w));
    });
    d.Registrar("pCodContador", R::Exatamente(3), [](C& c) {
        TCodigoImportacao w{"TCONTADOR_PADRAO", "BDCODCONT"};
        // The CPF alone identifies the accountant. The city and the name are only written, so a
        // different spelling of the name does not make another accountant.
        w.Busca = {{CondicaoIgual("BDCPFCONT", c.Texto(2))}};
        w.Colunas = {{"BDCODCID", c.InteiroEstrito(0)}, {"BDNOMCONT", c.Texto(1)}, {"BDCPFCONT", c.Texto(2)}};
        Define(c.Value, TCodigosImportacao::ProcuraOuCria(w, M::SoCria));
    });
    d.Registrar("pCodoResp", R::Exatamente(2), [](C& c) {
        Define(c.Value,
               Simples("TORGAO_RESP_ESOCIAL", "BDCODORESP", {{"BDDESCRICAO", c.Texto(0)}, {"BDSIGLA", c.Texto(1)}}));
    });
}

void RegistraIsencoesEContas(TDespachoFuncoesImportacao& d) {
    // Exemptions and accounts are the company's own: looked up within it (and its bank and agency).
    d.Registrar("pCodIsencao", R::Exatamente(5), [](C& c) {
        const int wEmp = c.InteiroEstrito(0), wOrgao = c.InteiroEstrito(1);
        TCodigoImportacao w{"TEMPRESAS_ISENCOES", "BDCODISENCAO"};
        w.Busca = {{CondicaoIgual("BDCODEMP", wEmp), CondicaoIgual("BDNUMCERTIFICADO", c.Texto(2))}};
        w.Colunas = {{"BDCODEMP", wEmp}, {"BDCODORESP", wOrgao}, {"BDNUMCERTIFICADO", c.Texto(2)}};
        // The dates join the identity after the fixed columns are assigned: the same certificate
        // number with another issue or expiry date is another exemption. The responsible body is
        // written but not compared.
        CondicaoData(w, "BDDTEMISSAO", c.Texto(3));
        CondicaoData(w, "BDDTVENCIMENTO", c.Texto(4));
        Define(c.Value, TCodigosImportacao::ProcuraOuCria(w));
    });
    d.Registrar("pCodRenIsen", R::Exatamente(5), [](C& c) {
        const int wEmp = c.InteiroEstrito(0), wIsencao = c.InteiroEstrito(1);
        TCodigoImportacao w{"TEMPRESAS_REN_ISENCOES", "BDCODRENISENCAO"};
        // A renewal belongs to one exemption of one company, so a protocol number repeated under
        // another exemption is a separate renewal. The two dates below narrow it further.
        w.Busca = {{CondicaoIgual("BDCODEMP", wEmp), CondicaoIgual("BDCODISENCAO", wIsencao),
                    CondicaoIgual("BDNUMPROTOCOLO", c.Texto(2))}};
        w.Colunas = {{"BDCODEMP", wEmp}, {"BDCODISENCAO", wIsencao}, {"BDNUMPROTOCOLO", c.Texto(2)}};
        CondicaoData(w, "BDDTPROTOCOLO", c.Texto(3));
        CondicaoData(w, "BDDTDOU", c.Texto(4));
        Define(c.Value, TCodigosImportacao::ProcuraOuCria(w));
    });
    d.Registrar("pChave", R::Exatamente(5), [](C& c) {
        const int wEmp = c.InteiroEstrito(0), wBanco = c.InteiroEstrito(1), wAg = c.InteiroEstrito(2);
        TCodigoImportacao w{"TEMPRESAS_CTACORRENTE", "BDCHAVE"};
        // Account number and check digit are compared as text, so leading zeros count: "00123" and
        // "123" are two accounts.
        w.Busca = {{CondicaoIgual("BDCODEMP", wEmp), CondicaoIgual("BDCODBAN", wBanco), CondicaoIgual("BDCODAG", wAg),
                    CondicaoIgual("BDCTACORRENTE", c.Texto(3)), CondicaoIgual("BDDIGCTACORRENTE", c.Texto(4))}};
        w.Colunas = {{"BDCODEMP", wEmp},
                     {"BDCODBAN", wBanco},
                     {"BDCODAG", wAg},
                     {"BDCTACORRENTE", c.Texto(3)},
                     {"BDDIGCTACORRENTE", c.Texto(4)}};
        Define(c.Value, TCodigosImportacao::ProcuraOuCria(w));
    });
    d.Registrar("pFebrabanExiste", R::Exatamente(1),
                [](C& c) { Define(c.Value, FebrabanExiste(c.InteiroEstrito(0)) ? 1 : 0); });
    d.Registrar("pVerificaFebrabanJaExiste", R::Exatamente(1), [](C& c) {
        // Asks whether a bank with this FEBRABAN number is already registered in TBANCOS.
        // pFebrabanExiste looks in the FEBRABAN list itself and answers 1 or 0 instead of a
        // boolean.
        Define(c.Value,
               TSQLMGRPool::ExisteLinha("select 1 from TBANCOS where BDCODFEBRABAN = ?", {c.InteiroEstrito(0)}));
    });
    d.Registrar("pCodCNAE", R::Exatamente(1), [](C& c) {
        Define(c.Value, Simples("TCNAE", "BDCODCNAE", {{"BDCLASSIFICACAO", c.Texto(0)}}));
    });
    d.Registrar("pCodNatJur", R::Exatamente(1), [](C& c) {
        Define(c.Value, Simples("TNATJUR", "BDCODNATJUR", {{"BDDESCNAT", c.Texto(0)}}));
    });
    d.Registrar("pCodigoNatJur", R::Exatamente(1), [](C& c) {
        // Confirms a code: an existing one answers itself and an unknown one 0. pCodNatJur takes a
        // description and may create the row.
        Define(c.Value,
               Le("select BDCODNATJUR from TNATJUR where BDCODNATJUR = ?", {c.InteiroEstrito(0)}, "BDCODNATJUR", 0)
                   .AsInteger());
    });
    for (const auto& [wNome, wTabela, wCodigo] : {std::tuple{"pCodHist", "THIST", "BDCODHIST"},
                                                  std::tuple{"pCodPlanoPadrao", "TPLANO_PADRAO", "BDCODPLAPADRAO"}})
        d.Registrar(wNome, R::Exatamente(2), [wTabela = wTabela, wCodigo = wCodigo](C& c) {
            // The captures are named again because structured bindings cannot be captured directly
            // before C++20. They copy pointers to string literals, which stay valid after the
            // loop's tuples are gone.
            Define(c.Value, Simples(wTabela, wCodigo, {{"BDAPELIDO", c.Texto(0)}, {"BDNOME", c.Texto(1)}}));
        });
    d.Registrar("pCodPlanoConfOnline", R::Exatamente(3), [](C& c) {
        Define(c.Value, Simples("TPLANO_CONF_ONLINE", "BDCODPLANOONLINE",
                                {{"BDDESCRICAO", c.Texto(0)},
                                 {"BDCODPLAPADRAO", c.InteiroEstrito(1)},
                                 {"BDCODHIST", c.InteiroEstrito(2)}}));
    });
    for (const auto& [wNome, wColuna] :
         {std::pair{"pCodPlanoContas", "BDCODPLAPADRAO"}, std::pair{"pCodPlanoHistoricos", "BDCODHIST"}})
        d.Registrar(wNome, R::Exatamente(1), [wColuna = wColuna](C& c) {
            TSQLMGRPool q;
            q->CommandTextParams(
                std::string("select ") + wColuna + " from TPLANO_CONF_ONLINE where BDCODPLANOONLINE = ?",
                {c.InteiroEstrito(0)}, eaNone);
            // Without a row no result is set here, so the call's value stays as it was on entry.
            if (!q->IsEmpty()) Define(c.Value, q->FN(wColuna).AsInteger());
        });
    d.Registrar("pCodContabLalur", R::Exatamente(5), [](C& c) {
        // All five values form the identity, so changing only the name or the short name leads to
        // a new configuration and not to an update of the old one.
        Define(c.Value, Simples("KLAL_BASE_TCONF_CONTAB_LALUR", "BDCODCONTABLALUR",
                                {{"BDCODPARTEALR", c.InteiroEstrito(0)},
                                 {"BDCODPLANOONLINE", c.InteiroEstrito(1)},
                                 {"BDCODPARTEALP", c.InteiroEstrito(2)},
                                 {"BDAPELIDO", c.Texto(3)},
                                 {"BDNOME", c.Texto(4)}}));
    });
    d.Registrar("pCodPlanoTrib", R::Exatamente(2), [](C& c) {
        Define(c.Value, Simples("KCT_PLANO_TRIBUTARIO", "BDCODPLATRIB",
                                {{"BDDESCPLATRIB", c.Texto(0)}, {"BDCLASSTRIB", c.Texto(1)}}));
    });
}

}  // namespace

void RegistraTabelas(TDespachoFuncoesImportacao& d) {
    // Shared by the two groups of functions that judge occupation codes. The lambdas keep it alive
    // after this function returns.
    auto e = std::make_shared<TEstadoTabelas>();
    RegistraTabelasFolha(d, e);
    RegistraQuadrosETabelasColaborador(d, e);
    RegistraEmpresasEBancos(d);
    RegistraIsencoesEContas(d);
}

}  // namespace CodigosImportacao
