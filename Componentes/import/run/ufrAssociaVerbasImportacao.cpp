// The pay-item mapping form of the import.
#include "ufrAssociaVerbasImportacao.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include "QDRPackagesComponents/Uobjectdao.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uStatusProcesso.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "VCL/uRestaura.h"
#include "uCabecalhoParadox.h"
#include "uFuncoesCodigosImportacao.h"
#include "uLayoutsImportacao.h"
#include "uPumpDB.h"
#include "ufrImportacaoConcorrentes.h"
#include "ufrMapeamentoCodigos.h"

namespace {

// Built during static initialisation, this object pairs the class name with a factory, so the form
// can be created by name. The owner handed to the factory matters: ConverteTabelasOrigem works
// only when it is the import form.
const TRegistroFormulario cRegistro("TfrAssociaVerbasImportacao",
                                    [](TComponent* o) -> TfrSimples_QDR* { return new TfrAssociaVerbasImportacao(o); });

// The folder below prRaiz named by prPartes, case ignored; empty when one is missing.
std::string Pasta(std::string prRaiz, const std::vector<std::string>& prPartes) {
    // Each turn goes one level down, and the last part may be a file. If KMAR is missing in
    // {"QDR", "KMAR", "Base"}, the second turn yields an empty text and the third returns it, so
    // no lookup starts from an empty folder. An empty result therefore means "not there" to the
    // callers.
    for (const std::string& p : prPartes) {
        if (prRaiz.empty()) return prRaiz;
        prRaiz = LayoutsImportacao::EntradaSemCaixa(prRaiz, p);
    }
    return prRaiz;
}

// One Paradox source of the copy: the file and, for a company's pay table, the company.
struct TFonteVerbas {
    std::string Arquivo;
    // 0 marks a table of the Base folder, which belongs to no company; the copy loop then leaves
    // FCount at 0.
    int Empresa = 0;
};

}  // namespace

TfrAssociaVerbasImportacao::TfrAssociaVerbasImportacao(TComponent* prOwner)
    : TfrSimples_QDR(prOwner), DBGrid(new TDBGrid_QDR(this)), lbDataHoraInicio(new TLabel(this)) {
    SetName("TfrAssociaVerbasImportacao");
    SetCaption("Associação de verbas");
    DBGrid->SetName("DBGrid");
    DBGrid->Columns().push_back({"BDVERBADORVA", GetTextoSubstituindoSistema("#SISTEMA#")});
    DBGrid->Columns().push_back({"BDCODORI", "Código", true});
    DBGrid->Columns().push_back({"BDDESCRICAO", "Descrição", true});
    lbDataHoraInicio->SetName("lbDataHoraInicio");
    // Gives pAtualizaTempo a start even when no copy is made; ConverteTabelasOrigem sets it again
    // when its copy begins.
    FInicio = ContextoHost().Agora();
    // What the import form's tool bar sets, calls and waits on by name.
    for (auto [wNome, wCampo] : {std::pair<const char*, bool*>{"FPreencherInfoProvDesc", &FPreencherInfoProvDesc},
                                 {"FExistTabelTverbaAux", &FExistTabelTverbaAux},
                                 {"FCloseForm", &FCloseForm}})
        PublishProperty(
            wNome, [wCampo] { return Variant(*wCampo); }, [wCampo](const Variant& v) { *wCampo = v.AsBoolean(); });
    // Callers by name pass no arguments, and the empty Variant stands for a method without a
    // result.
    PublishMethod("BuscaInfoProvDesc", [this](const std::vector<Variant>&) {
        BuscaInfoProvDesc();
        return Variant();
    });
    PublishMethod("ConverteTabelasOrigem",
                  [this](const std::vector<Variant>&) { return Variant(ConverteTabelasOrigem()); });
}

// The query is only borrowed and must outlive its use here. A null one detaches the grid, and
// BuscaInfoProvDesc then does nothing.
void TfrAssociaVerbasImportacao::SetDataSource(TDAOFactory* prQuery) {
    FQuery = prQuery;
    DBGrid->SetDataSet(prQuery ? prQuery->GetInstanceFactory() : nullptr);
}

// Just the first object counts. An empty list, or a first object that is not a TDAOFactory, ends
// in a null query and clears the grid.
void TfrAssociaVerbasImportacao::SetListaObj(const std::vector<TObject*>& prLista) {
    SetDataSource(prLista.empty() ? nullptr : dynamic_cast<TDAOFactory*>(prLista.front()));
}

// The work has two passes: wFontes is first gathered and checked in full, then pumped file by
// file. An exception in the first pass leaves the tables untouched.
int TfrAssociaVerbasImportacao::ConverteTabelasOrigem() {
    auto* wImportacao = dynamic_cast<TfrImportacaoConcorrentes*>(Owner());
    if (!wImportacao) throw Exception("A associação de verbas deve ser aberta pela tela de importação.");
    // The copy borrows the import form's pump and selection state, which a run in progress would
    // be using too.
    if (wImportacao->Executando()) throw Exception("Aguarde o fim da importação para converter as tabelas de verbas.");
    const std::string wRaiz =
        wImportacao->RaizOrigem.empty() ? ContextoHost().PastaUnidadeC() : wImportacao->RaizOrigem;
    const std::string wBase = Pasta(wRaiz, {"QDR", "KMAR", "Base"});
    const std::string wVerbas = Pasta(wBase, {"TVERBAS.DB"});
    if (wVerbas.empty())
        throw Exception("A tabela de verbas \"" + IncludeTrailingPathDelimiter(wRaiz) +
                        "QDR/KMAR/Base/TVERBAS.DB\" não foi encontrada. Informe a pasta de origem do sistema "
                        "anterior.");
    std::vector<TFonteVerbas> wFontes{{wVerbas, 0}};
    // TVERBAUX is optional: when absent it is left out silently, unlike TVERBAS, whose absence
    // raises.
    if (const std::string a = Pasta(wBase, {"TVERBAUX.DB"}); !a.empty()) wFontes.push_back({a, 0});

    // The companies: their folders, those the run's relation takes when it relates some; before
    // any company is related, every company folder is copied.
    wImportacao->NovaCopiaDeFontes();
    // With no company related to a destination, the filter is cleared, and the folder loop below
    // reads an empty filter as "take every company".
    if (!TSQLMGRPool::ExisteLinha("select first 1 1 from TEMPIMP where BDDESTINO > 0", {}))
        wImportacao->Pump.EmpresaMigra = nullptr;
    const auto& wMigra = wImportacao->Pump.EmpresaMigra;
    FList.clear();
    std::vector<std::pair<int, std::string>> wEmpresas;
    const std::string wPastaEmpresas = Pasta(wRaiz, {"QDR", "KMAR", "Empresas"});
    // With the error code passed, a folder that cannot be opened gives an iterator already at its
    // end: no company is added and the Base tables are still copied.
    std::error_code ec;
    if (!wPastaEmpresas.empty())
        for (const auto& e : std::filesystem::directory_iterator(wPastaEmpresas, ec)) {
            if (!e.is_directory()) continue;
            // The folder's number, as the pumping reads it from a file's path.
            const int wEmpresa = CodigosImportacao::CodEmpArquivo(e.path().string() + "/X.DB");
            // Folders whose name gives no positive number are not companies and are passed over,
            // as are companies the filter turns down.
            if (wEmpresa > 0 && (!wMigra || wMigra(wEmpresa))) wEmpresas.emplace_back(wEmpresa, e.path().string());
        }
    // Directory order is unspecified, so sorting by company number fixes the order of the copy and
    // the positions shown in the progress text.
    std::sort(wEmpresas.begin(), wEmpresas.end());
    for (const auto& [wEmpresa, wPasta] : wEmpresas) {
        // The company enters the list even if none of its tables is found below, so the total
        // shown counts companies and not files.
        FList.push_back(wEmpresa);
        for (const std::string& t : TabelasDeVerbas())
            if (const std::string a = Pasta(wPasta, {t + ".DB"}); !a.empty()) wFontes.push_back({a, wEmpresa});
    }
    // Nothing is copied before every file is known sound and its copy may be written.
    for (TFonteVerbas& f : wFontes) {
        // The path answered replaces the one gathered, so the check here and the copy later work
        // on the same file.
        f.Arquivo = wImportacao->ArquivoDaOrigem(f.Arquivo, "Associação de verbas");
        VerificaTabelaParadox(f.Arquivo);
        // The stem is the table name: ".../TVERBAS.DB" gives "TVERBAS".
        TPumpDB::ExigeDestinoDeCopia(std::filesystem::path(f.Arquivo).stem().string());
    }

    // These guards put the old values back on leaving the scope, also when pPumpDB raises, so the
    // import form never stays in mapping mode.
    TRestaura<bool> wModo(wImportacao->FAssociandoVerbas, true);
    TRestaura<TfrAssociaVerbasImportacao*> wSel(wImportacao->FSel, this);
    std::unique_ptr<TfrStatusProcesso> wProc(TfrStatusProcesso::createStatusProcess(this, tspDoubleProgress));
    // Declared after wProc, so it is undone first: FProc stops pointing to the window before the
    // window is destroyed.
    TRestaura<TfrStatusProcesso*> wJanela(FProc, wProc.get());
    FProc->Abrir("Associação de verbas", static_cast<int>(wFontes.size()));
    FInicio = ContextoHost().Agora();
    int wCopiados = 0;
    for (const TFonteVerbas& f : wFontes) {
        // Position counted from 1: with FList {3, 7, 12}, company 7 is found at index 1 and gives
        // 2. Base tables get 0.
        FCount = f.Empresa ? static_cast<int>(std::find(FList.begin(), FList.end(), f.Empresa) - FList.begin()) + 1 : 0;
        wImportacao->pPumpDB(f.Arquivo, "", false);
        // A negative answer means the file does not count as copied; 0 still counts.
        if (wImportacao->Pump.Convertidos(f.Arquivo) >= 0) ++wCopiados;
    }
    FProc->Finalizar();
    // Opening the query again would drop edits not yet applied, so with pending changes the grid
    // keeps the rows it has.
    if (FQuery && FQuery->GetInstanceFactory()->ChangeCount() == 0) {
        FQuery->CommandTextParams("select * from KRH_TASSVERB where BDLAYOUT = ? order by BDVERBADORVA",
                                  {wImportacao->cbLayout->Text()}, eaNone);
        DBGrid->SetDataSet(FQuery->GetInstanceFactory());
    }
    return wCopiados;
}

void TfrAssociaVerbasImportacao::ProgressoConversao(const std::string& prTabela, int prLidos, int prTotal) {
    // The window exists only while ConverteTabelasOrigem runs; calls at other times are ignored.
    if (!FProc) return;
    const auto wAgora = std::chrono::steady_clock::now();
    if (prLidos == 0) {
        const std::string t = UpperCase(prTabela);
        // Only these tables are shown with a company position, such as "(2/3)"; for others FCount
        // would say nothing useful.
        const bool wPorEmpresa = t == "IMPFOL" || t == "IMPFER" || t == "IMPFCN";
        FProc->SetTextoPrimario(
            "Convertendo a tabela " + prTabela +
            (wPorEmpresa ? " (" + IntToStr(int64_t(FCount)) + "/" + IntToStr(int64_t(FList.size())) + ") , aguarde..."
                         : std::string(", aguarde...")));
        // The total is at least 1, so an empty table does not give the bar a range of zero.
        FProc->SetSecundario("Associando verbas da tabela " + prTabela + ", aguarde...", 0, std::max(prTotal, 1));
        // Counting from the opening makes the first redraw wait its interval too.
        FUltimoDesenho = wAgora;
        return;
    }
    // The window is drawn at most a few times a second, and at the last record.
    if (prLidos < prTotal && wAgora - FUltimoDesenho < std::chrono::milliseconds(250)) return;
    FUltimoDesenho = wAgora;
    FProc->SetPosicaoSecundario(prLidos);
}

void TfrAssociaVerbasImportacao::ArquivoConvertido() {
    if (!FProc) return;
    const TEstadoProgresso& e = FProc->Estado();
    // The last records may have gone undrawn, or the file not been copied at all, so the lower bar
    // is filled here in either case.
    FProc->SetPosicaoSecundario(e.TotalSecundario);
    FProc->SetPosicaoPrimario(e.PosicaoPrimario + 1);
    pAtualizaTempo();
    if (e.PosicaoPrimario >= e.TotalPrimario) FProc->Finalizar();
}

void TfrAssociaVerbasImportacao::BuscaInfoProvDesc() {
    TClientDataSetQDR* d = DBGrid->DataSet();
    if (!FPreencherInfoProvDesc || !d || !d->Active() || d->RecNo() == 0) return;
    std::string wCodigo = d->FieldByName("BDCODORI").AsString();
    // "12_0045" leaves "0045"; a code without "_" is taken whole.
    const size_t p = wCodigo.rfind('_');
    if (p != std::string::npos) wCodigo = wCodigo.substr(p + 1);
    int n = 0;
    // Only a number names a row of TVERBAUX.
    if (!TryStrToInt(Trim(wCodigo), n) || !FExistTabelTverbaAux) return;
    // Going through the integer gives "0045" and "45" the same key, so they share one entry.
    const std::string wChave = IntToStr(n);
    // Only kinds that were found are kept, so a code without a row in TVERBAUX is queried again
    // each time.
    if (FInfoProvDesc.count(wChave)) return;
    TSQLMGRPool q;
    q->CommandTextParams("select first 1 BDTIPOCODIGO from TVERBAUX where BDCODIGO = ?", {n}, eaNone);
    if (!q->IsEmpty()) FInfoProvDesc[wChave] = q->FN("BDTIPOCODIGO").AsString();
}

void TfrAssociaVerbasImportacao::pAtualizaTempo() {
    const TDateTime wAgora = ContextoHost().Agora();
    // The difference of two TDateTime values is in days: 0.5 is twelve hours.
    lbDataHoraInicio->SetCaption("Iniciou em " + Variant::FromDate(FInicio).AsString() +
                                 ". Tempo decorrido: " + TextoDuracao(wAgora - FInicio));
}

void TfrAssociaVerbasImportacao::DoClose(TCloseAction& prAcao) {
    // Set before the inherited close, so whoever waits on this property sees it even while the
    // base class is still closing.
    FCloseForm = true;
    TfrSimples_QDR::DoClose(prAcao);
}

std::vector<std::string> TfrAssociaVerbasImportacao::LinhasExportacao(const std::string& prLayout) {
    std::vector<std::string> w;
    TSQLMGRPool q;
    q->CommandTextParams(
        "select BDLAYOUT, BDCODORI, BDDESCRICAO, BDVERBADORVA from KRH_TASSVERB where BDLAYOUT = ? order by BDCODORI, "
        "BDDESCRICAO",
        {prLayout}, eaNone);
    // Pairs not linked yet leave with item 0, which ImportaArquivo accepts, so an exported file
    // can be read back whole.
    for (q->First(); !q->Eof(); q->Next())
        w.push_back(LinhaDelimitada({q->FN("BDLAYOUT").AsString(), q->FN("BDCODORI").AsString(),
                                     q->FN("BDDESCRICAO").AsString(), IntToStr(q->FN("BDVERBADORVA").AsInteger())},
                                    '^'));
    return w;
}

TfrAssociaVerbasImportacao::TResultadoImportacao TfrAssociaVerbasImportacao::ImportaArquivo(
    const std::string& prArquivo, const std::string& prLayout) {
    TResultadoImportacao r;
    const auto wLinhas = LinhasArquivoMapa(prArquivo, r);
    std::unique_ptr<TDAOFactory> q(
        TDAOFactory::Criar<TDAOFactory>(nullptr, "dmImportacao", "cdsVerbas", "KRH_TASSVERB", dtFireBird, tpTable, ""));
    // Holding only this layout's rows lets the Locate below search by code and description alone.
    q->CommandTextParams("select * from KRH_TASSVERB where BDLAYOUT = ?", {prLayout}, eaNone);
    TClientDataSetQDR* d = q->GetInstanceFactory();
    for (const auto& l : wLinhas) {
        const std::string wNumero = PrefixoLinha(l.Numero);
        // This must come before the fields are read: a refused line may have fewer than the four
        // indexed below.
        if (!l.Recusa.empty()) {
            r.Recusadas.push_back(wNumero + l.Recusa);
            continue;
        }
        const auto& c = l.Campos;
        const std::string wLayout = Trim(c[0]), wOrigem = Trim(c[1]), wDescricao = Trim(c[2]);
        if (wLayout != prLayout) {
            r.Recusadas.push_back(wNumero + "é do layout \"" + wLayout + "\", não de \"" + prLayout + "\".");
            continue;
        }
        int wVerba = 0;
        if (!TryStrToInt(Trim(c[3]), wVerba) || wVerba < 0) {
            r.Recusadas.push_back(wNumero + "a verba \"" + Trim(c[3]) + "\" não é um número.");
            continue;
        }
        // 0 means "not linked" and has no registered item to look for.
        if (wVerba > 0 && !TSQLMGRPool::ExisteLinha("select 1 from KRH_BASE_TVERBAS where BDCODVER = ?", {wVerba})) {
            r.Recusadas.push_back(
                wNumero + GetTextoSubstituindoSistema("verba " + IntToStr(wVerba) + " não cadastrada no #SISTEMA#."));
            continue;
        }
        // Rows posted earlier in this loop are found too, so a pair repeated in the file ends as
        // one row with the last item given.
        if (d->Locate("BDCODORI;BDDESCRICAO", {Variant(wOrigem), Variant(wDescricao)}))
            d->Edit();
        else
            d->Append();
        d->FieldByName("BDLAYOUT").SetValue(Variant(wLayout));
        d->FieldByName("BDCODORI").SetValue(Variant(wOrigem));
        d->FieldByName("BDDESCRICAO").SetValue(Variant(wDescricao));
        d->FieldByName("BDVERBADORVA").SetValue(Variant(wVerba));
        d->Post();
    }
    // Taken before applying, because applied changes leave the change log. With 10 pending and 2
    // refused, Gravadas is 8.
    const int wPendentes = d->ChangeCount();
    // -1 sets no limit of errors: a refused row does not stop the others from being stored.
    const int wFalhas = q->ApplyUpdates(-1);
    r.Gravadas = wPendentes - wFalhas;
    if (wFalhas > 0) r.Recusadas.push_back(IntToStr(wFalhas) + " linha(s) recusada(s) pelo banco de dados.");
    return r;
}
