// The pay-item mapping form of the import.
#include "ufrAssociaVerbasImportacao.h"

#include <memory>

#include "QDRPackagesComponents/Uobjectdao.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "ufrImportacaoConcorrentes.h"
#include "ufrMapeamentoCodigos.h"

namespace {

const TRegistroFormulario cRegistro("TfrAssociaVerbasImportacao",
                                    [](TComponent* o) -> TfrSimples_QDR* { return new TfrAssociaVerbasImportacao(o); });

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
    FInicio = ContextoHost().Agora();
}

void TfrAssociaVerbasImportacao::SetDataSource(TDAOFactory* prQuery) {
    FQuery = prQuery;
    DBGrid->SetDataSet(prQuery ? prQuery->GetInstanceFactory() : nullptr);
}

void TfrAssociaVerbasImportacao::BuscaInfoProvDesc() {
    TClientDataSetQDR* d = DBGrid->DataSet();
    if (!FPreencherInfoProvDesc || !d || !d->Active() || d->RecNo() == 0) return;
    std::string wCodigo = d->FieldByName("BDCODORI").AsString();
    const size_t p = wCodigo.rfind('_');
    if (p != std::string::npos) wCodigo = wCodigo.substr(p + 1);
    int n = 0;
    // Only a number names a row of TVERBAUX.
    if (!TryStrToInt(Trim(wCodigo), n) || !FExistTabelTverbaAux) return;
    const std::string wChave = IntToStr(n);
    if (FInfoProvDesc.count(wChave)) return;
    TSQLMGRPool q;
    q->CommandTextParams("select first 1 BDTIPOCODIGO from TVERBAUX where BDCODIGO = ?", {n}, eaNone);
    if (!q->IsEmpty()) FInfoProvDesc[wChave] = q->FN("BDTIPOCODIGO").AsString();
}

void TfrAssociaVerbasImportacao::pAtualizaTempo() {
    const TDateTime wAgora = ContextoHost().Agora();
    lbDataHoraInicio->SetCaption("Iniciou em " + Variant::FromDate(FInicio).AsString() +
                                 ". Tempo decorrido: " + TextoDuracao(wAgora - FInicio));
}

void TfrAssociaVerbasImportacao::DoClose(TCloseAction& prAcao) {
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
    q->CommandTextParams("select * from KRH_TASSVERB where BDLAYOUT = ?", {prLayout}, eaNone);
    TClientDataSetQDR* d = q->GetInstanceFactory();
    for (const auto& l : wLinhas) {
        const std::string wNumero = PrefixoLinha(l.Numero);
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
        if (wVerba > 0 && !TSQLMGRPool::ExisteLinha("select 1 from KRH_BASE_TVERBAS where BDCODVER = ?", {wVerba})) {
            r.Recusadas.push_back(
                wNumero + GetTextoSubstituindoSistema("verba " + IntToStr(wVerba) + " não cadastrada no #SISTEMA#."));
            continue;
        }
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
    const int wPendentes = d->ChangeCount();
    const int wFalhas = q->ApplyUpdates(-1);
    r.Gravadas = wPendentes - wFalhas;
    if (wFalhas > 0) r.Recusadas.push_back(IntToStr(wFalhas) + " linha(s) recusada(s) pelo banco de dados.");
    return r;
}
