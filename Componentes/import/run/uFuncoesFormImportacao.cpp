// Script functions answered by the import form (table mode and the main source cursor).
#include "uFuncoesFormImportacao.h"

#include <algorithm>
#include <filesystem>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "uDespachoFuncoesImportacao.h"
#include "uUtilImportadorConcorrentes.h"
#include "uUtilidadesImportacao.h"
#include "ufrImportacaoConcorrentes.h"

namespace {

// Fields of one delimited line; a field in double quotes may hold the separator ("" is one quote).
std::vector<std::string> Campos(const std::string& prLinha, char prSep) {
    std::vector<std::string> w;
    std::string wCampo;
    bool wAspas = false;
    for (size_t i = 0; i < prLinha.size(); ++i) {
        const char c = prLinha[i];
        if (wAspas) {
            if (c == '"' && i + 1 < prLinha.size() && prLinha[i + 1] == '"')
                wCampo += '"', ++i;
            else if (c == '"')
                wAspas = false;
            else
                wCampo += c;
        } else if (c == '"') {
            wAspas = true;
        } else if (c == prSep) {
            w.push_back(wCampo), wCampo.clear();
        } else {
            wCampo += c;
        }
    }
    w.push_back(wCampo);
    return w;
}

// The result of a call (out of line: the inlined variant assignment misleads the compiler's
// uninitialised-use warning).
[[gnu::noinline]] void Define(Variant& prDestino, const Variant& prValor) {
    prDestino = prValor;
}

// A source table the script names: only a file under the source root is read.
std::string ArquivoDaOrigem(const TfrImportacaoConcorrentes& prForm, const std::string& prArquivo) {
    namespace fs = std::filesystem;
    const fs::path wRaiz = fs::weakly_canonical(
        prForm.RaizOrigem.empty() ? ContextoHost().PastaUnidadeC() : IncludeTrailingPathDelimiter(prForm.RaizOrigem));
    const fs::path wArquivo = fs::weakly_canonical(prArquivo);
    const auto [r, a] = std::mismatch(wRaiz.begin(), wRaiz.end(), wArquivo.begin(), wArquivo.end());
    if (r != wRaiz.end() && !(std::next(r) == wRaiz.end() && r->empty()))
        throw Exception("PumpDB: o arquivo \"" + prArquivo + "\" está fora da pasta de origem. Corrija o script.");
    return wArquivo.string();
}

}  // namespace

void PumpCSV(TfrImportacaoConcorrentes& prForm, const std::string& prArqCSV, const std::string& prSeparador) {
    const std::string wTabela = UpperCase(IdentificadorSQL(std::filesystem::path(prArqCSV).stem().string()));
    if (prSeparador.size() != 1) throw Exception("PumpCSV: o separador deve ser um único caractere.");
    // A source must never be copied over one of the product's own tables.
    // (a copy of an earlier run has only the columns Col0, Col1, …).
    if (prForm.TabelasCopiadas.IndexOf(wTabela) < 0 &&
        TSQLMGRPool::ExisteLinha("select 1 from RDB$RELATIONS where RDB$RELATION_NAME = ?", {wTabela}) &&
        TSQLMGRPool::ExisteLinha("select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = ? and not "
                                 "(Trim(RDB$FIELD_NAME) similar to 'COL[0-9]+')",
                                 {wTabela}))
        throw Exception("PumpCSV: o arquivo " + prArqCSV + " tem o nome da tabela " + wTabela +
                        " do sistema. Renomeie o arquivo de origem.");
    TStringList wLinhas;
    wLinhas.LoadFromFile(prArqCSV);
    if (wLinhas.Count() == 0) return;
    if (prForm.wSLListaDrop.IndexOf("drop table " + wTabela) < 0) {
        prForm.wSLListaDrop.Add("drop table " + wTabela);
        UtilidadesImportacao::pDropTableOrView(wTabela, true);
        const auto wPrimeira = Campos(wLinhas[0], prSeparador[0]);
        std::string wDDL = "create table " + wTabela + "(";
        for (size_t i = 0; i < wPrimeira.size(); ++i)
            wDDL += (i ? ", Col" : "Col") + IntToStr(int64_t(i)) + " varchar(255)";
        TSQLMGRPool q;
        q->CommandText(wDDL + ")", eaExecute);
        prForm.TabelasCopiadas.Add(wTabela);
    }
    TStringList wLote;
    for (int i = 0; i < wLinhas.Count(); ++i) {
        std::string wSQL = "insert into " + wTabela + " values(";
        const auto wCampos = Campos(wLinhas[i], prSeparador[0]);
        for (size_t j = 0; j < wCampos.size(); ++j) wSQL += (j ? ", " : "") + QuotedStr(wCampos[j].substr(0, 255));
        wLote.Add(wSQL + ");");
        UtilidadesImportacao::ExecutaScripts(wLote, false);
    }
    UtilidadesImportacao::ExecutaScripts(wLote, true);
}

void RegistraFuncoesFormImportacao(TDespachoFuncoesImportacao& prDespacho, TfrImportacaoConcorrentes& prForm) {
    using R = TRegraParametros;
    TfrImportacaoConcorrentes* f = &prForm;
    auto Reg = [&](const char* prNome, R prRegra, TFuncaoImportacao prFuncao) {
        if (!prDespacho.Registrada(prNome)) prDespacho.Registrar(prNome, prRegra, std::move(prFuncao));
    };
    Reg("pSetTabelaQDR", R::Exatamente(1), [f](TChamadaFuncaoImportacao& c) {
        if (f->wAnalisandoCodigosEmpresa) {
            // Relating the companies only: every target is the relation, emptied at each choice.
            TSQLMGRPool q;
            q->CommandText("delete from TEMPIMP", eaExecute);
            f->Gravador.SetTabela("TEMPIMP");
            Define(c.Value, std::string("TEMPIMP"));
            f->MostraProgresso("Relacionando empresas ");
            return;
        }
        f->Gravador.SetTabela(c.Texto(0));
        Define(c.Value, f->Gravador.Tabela());
        f->MostraProgresso("Importando " + f->ckScripts->Selecionado() + " (" + f->Gravador.Tabela() + ") ");
    });
    Reg("pMove", R::AoMenos(2), [f](TChamadaFuncaoImportacao& c) {
        const std::string wNome = UpperCase(Trim(c.Texto(0)));
        if (f->Gravador.wListapMove.IndexOf(wNome) < 0) f->Gravador.wListapMove.Add(wNome);
        f->Gravador.pMove(wNome, c.Texto(1), c.Args.Count > 2 && c.Flag(2));
        Define(c.Value, true);
    });
    Reg("pGrava", R::Qualquer(), [f](TChamadaFuncaoImportacao& c) {
        f->Gravador.pGrava(LowerCase(c.Texto(0)) == "true", LowerCase(c.Texto(1)) == "true");
        Define(c.Value, true);
    });
    Reg("pSetEmpresa", R::Qualquer(), [f](TChamadaFuncaoImportacao& c) {
        f->wpSetEmpresa = c.Inteiro(0);
        c.VerificaQuantidade(R::Exatamente(2));
        f->wpSetFilial = c.Inteiro(1);
        if (f->wpSetEmpresa > 0 && f->wAnalisandoCodigosEmpresa) {
            f->Gravador.pMove("bdCODORI", IntToStr(f->wpSetEmpresa), false);
            f->Gravador.pMove("bdMATORI", IntToStr(f->wpSetFilial), false);
            f->Gravador.pMove("bdDESTINO", "0", false);
            Define(c.Value, true);
            return;
        }
        const int wDestino = f->wpSetEmpresa > 0 ? TGravadorRegistros::CodEmpTroca(f->wpSetEmpresa, f->wpSetFilial) : 0;
        if (wDestino > 0) f->wpSetEmpresa = wDestino;
        Define(c.Value, wDestino > 0);
    });
    Reg("pAnalisandoCodigosEmpresa", R::Qualquer(),
        [f](TChamadaFuncaoImportacao& c) { Define(c.Value, f->wAnalisandoCodigosEmpresa); });
    Reg("ListaArquivosImp", R::Qualquer(), [f](TChamadaFuncaoImportacao& c) {
        const int i = f->ckScripts->ItemIndex();
        Define(c.Value, (i >= 0 && i < static_cast<int>(f->wArqImp.size())) ? f->wArqImp[i].Count() : 0);
    });
    Reg("GetListaArquivosImp", R::Qualquer(), [f](TChamadaFuncaoImportacao& c) {
        const int i = f->ckScripts->ItemIndex(), k = c.Inteiro(0, -1);
        Define(c.Value, std::string());
        if (i >= 0 && i < static_cast<int>(f->wArqImp.size()) && k >= 0 && k < f->wArqImp[i].Count())
            Define(c.Value, f->wArqImp[i][k]);
    });
    Reg("PumpCSV", R::Exatamente(2), [f](TChamadaFuncaoImportacao& c) {
        PumpCSV(*f, c.Texto(0), c.Texto(1));
        Define(c.Value, true);
    });
    Reg("PumpDB", R::Entre(1, 3), [f](TChamadaFuncaoImportacao& c) {
        f->Pump.PumpDB(ArquivoDaOrigem(*f, c.Texto(0)), c.Texto(1), UpperCase(Trim(c.Texto(2))) == "TRUE");
        Define(c.Value, true);
    });
    Reg("PumpDBSetValor", R::Exatamente(3), [f](TChamadaFuncaoImportacao& c) {
        f->Pump.SetValor({c.Texto(0), c.Texto(1), c.Texto(2)});
        Define(c.Value, true);
    });
    Reg("pSQL", R::Qualquer(), [f](TChamadaFuncaoImportacao& c) { f->wpSQL += "\r" + c.Texto(0); });
    Reg("pExecutaSQL", R::Qualquer(), [f](TChamadaFuncaoImportacao& c) {
        const std::string wSQL = f->wpSQL;
        f->wpSQL.clear();
        f->FDAO->CommandText(wSQL, eaNone);
        Define(c.Value, true);
    });
    Reg("pFimArquivoImportacao", R::Qualquer(),
        [f](TChamadaFuncaoImportacao& c) { Define(c.Value, !f->FDAO->Active() || f->FDAO->Eof()); });
    Reg("fTotalRegistros", R::Qualquer(),
        [f](TChamadaFuncaoImportacao& c) { Define(c.Value, f->FDAO->RecordCount()); });
    Reg("pProximo", R::Qualquer(), [f](TChamadaFuncaoImportacao& c) {
        f->FDAO->Next();
        f->pbAtual->Max = f->FDAO->RecordCount();
        f->pbAtual->Position = f->FDAO->GetRecNo();
        f->lbProgNum->SetCaption(IntToStr(f->pbAtual->Position) + " de " + IntToStr(f->pbAtual->Max) + " (" +
                                 IntToStr(f->pbAtual->Percentual()) + "%)");
        Define(c.Value, true);
    });
    Reg("pCampoImp", R::Qualquer(), [f](TChamadaFuncaoImportacao& c) { Define(c.Value, f->pCampoImp(c.Texto(0))); });
    Reg("pAtualizaInfoTabela", R::Qualquer(), [f](TChamadaFuncaoImportacao& c) { f->pAtualizaInfoTabela(c.Texto(0)); });
}
