// Script functions answered by the import form (table mode and the main source cursor).
#include "uFuncoesFormImportacao.h"

#include <algorithm>
#include <filesystem>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uEsquemaBanco.h"
#include "QDRPackagesComponents/uInterrupcao.h"
#include "VCL/uRestaura.h"
#include "uChamadasImportacao.h"
#include "uDespachoFuncoesImportacao.h"
#include "uMapeamentoCodigosImportacao.h"
#include "uPumpDB.h"
#include "uUtilImportadorConcorrentes.h"
#include "uUtilidadesImportacao.h"
#include "ufrAssociaVerbasImportacao.h"
#include "ufrImportacaoConcorrentes.h"
#include "ufrMapeamentoCodigos.h"

namespace {

using FuncoesImportacao::Define;
using FuncoesImportacao::Form;

}  // namespace

// Resolves both paths and compares them component by component, so "..", and links in the part of
// the path that exists, are settled before the test. The whole root must be a prefix of the file's
// path: with the root "/dados/", "/dados/a.csv" passes, while "/dados2/a.csv" stops at "dados" and
// raises. With RazOrigem empty the root is the folder that stands for drive C.
std::string TfrImportacaoConcorrentes::ArquivoDaOrigem(const std::string& prArquivo, const char* prFuncao) const {
    namespace fs = std::filesystem;
    const fs::path wRaiz = fs::weakly_canonical(RaizOrigem.empty() ? ContextoHost().PastaUnidadeC()
                                                                   : IncludeTrailingPathDelimiter(RaizOrigem));
    const fs::path wArquivo = fs::weakly_canonical(prArquivo);
    const auto [r, a] = std::mismatch(wRaiz.begin(), wRaiz.end(), wArquivo.begin(), wArquivo.end());
    // A root ending in a separator yields an empty last component, which no file component equals.
    // That single leftover still counts as a full match; without it, files directly under such a
    // root would be refused.
    if (r != wRaiz.end() && !(std::next(r) == wRaiz.end() && r->empty()))
        throw Exception(std::string(prFuncao) + ": o arquivo \"" + prArquivo +
                        "\" está fora da pasta de origem. Corrija o script.");
    return wArquivo.string();
}

// Replaces the copier with a fresh one, which discards the values given through PumpDBSetValor and
// any callbacks. The options and the company filter therefore have to be set again here, after the
// assignment.
void TfrImportacaoConcorrentes::NovaCopiaDeFontes() {
    Pump = TPumpDB();
    Pump.UsarRecursos = ckUsarRecursos->Checked();
    Pump.TabelaTemporaria = wUsaFBTabelaTemporaria;
    // Asks TEMPIMP on each call, so a change to the chosen companies is seen at once. A source
    // company migrates when it has a row with a positive destination; a code that is not a number
    // reads as -1.
    Pump.EmpresaMigra = [](int prEmpresa) {
        TSQLMGRPool q;
        q->CommandText("select BDCODORI from TEMPIMP where BDDESTINO > 0", eaNone);
        for (; !q->Eof(); q->Next())
            if (StrToIntDef(Trim(q->FN("BDCODORI").AsString()), -1) == prEmpresa) return true;
        return false;
    };
}

// Checks the path first, so a file outside the source folder raises before the copier's settings
// are touched. Outside of linking mode it is a plain copy; in linking mode the callbacks last for
// this one call.
void TfrImportacaoConcorrentes::pPumpDB(const std::string& prArqDB, const std::string& prNomeFDB, bool prModoCSV) {
    const std::string wArquivo = ArquivoDaOrigem(prArqDB);
    Pump.TabelaTemporaria = wUsaFBTabelaTemporaria;
    if (!FAssociandoVerbas) {
        Pump.PumpDB(wArquivo, prNomeFDB, prModoCSV);
        return;
    }
    // The layout name is read once and captured by value, so every link of this copy uses the same
    // layout even if the combo box changes meanwhile.
    const std::string wLayout = cbLayout->Text();
    Pump.LayoutVerbas = wLayout;
    Pump.VinculaVerba = [this, wLayout](const std::string& c, const std::string& d) {
        return TentaVincular(wLayout, c, d);
    };
    if (FSel) Pump.AoProgredir = [this](const std::string& t, int l, int n) { FSel->ProgressoConversao(t, l, n); };
    // Whatever ended the copy, the next one is not linked unless asked again, and the file counts as done.
    TAoSair wFim([this] {
        Pump.VinculaVerba = nullptr;
        Pump.AoProgredir = nullptr;
        Pump.LayoutVerbas.clear();
        if (FSel) FSel->ArquivoConvertido();
    });
    Pump.PumpDB(wArquivo, prNomeFDB, prModoCSV);
}

// The divergences are appended to the form's list whether or not the link succeeded; the return
// value tells the copier about the link alone.
bool TfrImportacaoConcorrentes::TentaVincular(const std::string& prLayout, const std::string& prCodigo,
                                              const std::string& prNome) {
    TMapeamentoCodigosImportacao wMapeamento(prLayout);
    const bool wVinculou = wMapeamento.TentaVincular(prLayout, prCodigo, prNome);
    for (const std::string& d : wMapeamento.ListaDivergencias()) FListaDivergencias.push_back(d);
    return wVinculou;
}

// Reads, splits and measures the whole file before touching the table, so a malformed line raises
// while an earlier table is still intact. An empty file returns at that stage too, neither
// creating nor dropping anything.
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
    const std::vector<std::string> wLinhas = TPumpDB::LinhasDeFonte(prForm.ArquivoDaOrigem(prArqCSV, "PumpCSV"));
    if (wLinhas.empty()) return;
    std::vector<std::vector<std::string>> wRegistros;
    for (const std::string& l : wLinhas) wRegistros.push_back(CamposDelimitados(l, prSeparador[0]));
    // The first line fixes the number of columns. With three fields there, the table gets Col0 to
    // Col2; a later line of two fields leaves Col2 null, and one of four raises.
    const size_t wColunas = wRegistros.front().size();
    // Each column as wide as its longest field: no text is cut.
    std::vector<size_t> wLargura(wColunas, 0);
    for (size_t i = 0; i < wRegistros.size(); ++i) {
        if (wRegistros[i].size() > wColunas)
            throw Exception("PumpCSV: a linha " + IntToStr(int64_t(i + 1)) + " de " + prArqCSV + " tem " +
                            IntToStr(int64_t(wRegistros[i].size())) + " campos e a primeira tem " +
                            IntToStr(int64_t(wColunas)) + ". Corrija o arquivo de origem.");
        for (size_t k = 0; k < wRegistros[i].size(); ++k)
            wLargura[k] = std::max(wLargura[k], TPumpDB::ContaCaracteres(wRegistros[i][k]));
    }
    TSQLMGRPool q;
    // The drop statement doubles as the mark of a first copy, so the text searched for and the
    // text added must stay identical. Later files of the same name skip the creation and append
    // their rows.
    if (prForm.wSLListaDrop.IndexOf("drop table " + wTabela) < 0) {
        prForm.wSLListaDrop.Add("drop table " + wTabela);
        UtilidadesImportacao::pDropTableOrView(wTabela, true);
        std::string wDefinicoes;
        for (size_t i = 0; i < wColunas; ++i)
            wDefinicoes += (i ? ", Col" : "Col") + IntToStr(int64_t(i)) + " " + TPumpDB::TipoColunaTexto(wLargura[i]);
        q->CommandText(TPumpDB::CriacaoTabela(wTabela, wDefinicoes, prForm.wUsaFBTabelaTemporaria), eaExecute);
        TEsquemaBanco::IncluirNoDiario(wTabela);
        prForm.TabelasCopiadas.Add(wTabela);
    } else {
        // Another file of the same name in this script, with longer fields.
        TPumpDB::AlargaColunasTexto(wTabela, wLargura);
    }
    // The values bound as parameters, a short line's missing fields as nulls.
    std::string wMarcas;
    for (size_t i = 0; i < wColunas; ++i) wMarcas += i ? ", ?" : "?";
    const std::string wInsert = "insert into " + wTabela + " values(" + wMarcas + ")";
    // The inner loop advances i, so the outer one has no step of its own. Each unit of work takes
    // up to 5000 rows: 12000 records are confirmed as 5000, 5000 and 2000. A failure in the third
    // batch does not reach the confirmation of that batch.
    for (size_t i = 0; i < wRegistros.size();) {
        TUnidadeTrabalho wUnidade;
        for (size_t k = 0; k < 5000 && i < wRegistros.size(); ++k, ++i) {
            Interrupcao::Verificar();
            std::vector<Variant> p(wColunas);
            for (size_t j = 0; j < wRegistros[i].size(); ++j) p[j] = Variant(wRegistros[i][j]);
            q->CommandTextParams(wInsert, p, eaExecute);
        }
        wUnidade.Confirmar();
    }
}

// The functions hold a plain pointer to the form, so the form must outlive every call made through
// the dispatcher.
void RegistraFuncoesFormImportacao(TDespachoFuncoesImportacao& prDespacho, TfrImportacaoConcorrentes& prForm) {
    using R = TRegraParametros;
    TfrImportacaoConcorrentes* f = &prForm;
    auto Reg = [&](const char* prNome, R prRegra, TFuncaoImportacao prFuncao) {
        if (!prDespacho.Registrada(prNome)) prDespacho.Registrar(prNome, prRegra, std::move(prFuncao));
    };
    Reg("ListaArquivosImp", R::Qualquer(), [f](TChamadaFuncaoImportacao& c) {
        const int i = f->ckScripts->ItemIndex();
        Define(c.Value, (i >= 0 && i < static_cast<int>(f->wArqImp.size())) ? f->wArqImp[i].Count() : 0);
    });
    // The default index -1 makes a call without an argument fail the range test. The empty text is
    // set beforehand, so no selected script, or an index past the list, yields it instead of an
    // error.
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
        f->pPumpDB(c.Texto(0), c.Texto(1), UpperCase(Trim(c.Texto(2))) == "TRUE");
        Define(c.Value, true);
    });
    Reg("PumpDBSetValor", R::Exatamente(3), [f](TChamadaFuncaoImportacao& c) {
        f->Pump.SetValor({c.Texto(0), c.Texto(1), c.Texto(2)});
        Define(c.Value, true);
    });
    // A closed cursor counts as finished, so a script loop that tests this function before reading
    // ends at once when no source is open.
    Reg("pFimArquivoImportacao", R::Qualquer(),
        [f](TChamadaFuncaoImportacao& c) { Define(c.Value, !f->FDAO->Active() || f->FDAO->Eof()); });
    Reg("fTotalRegistros", R::Qualquer(),
        [f](TChamadaFuncaoImportacao& c) { Define(c.Value, f->FDAO->RecordCount()); });
    // Steps first and then refreshes the progress display, so the caption shows the record just
    // reached, such as "50 de 200 (25%)". The result is true even when the step reaches the end;
    // the script has to ask pFimArquivoImportacao.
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
