// The import's report forms and the log tables they read.
#include "ufrRelatorioImportacao.h"

#include "QDRPackagesComponents/Usqldbmgr.h"

TfrRelatImportacao* frRelatImportacao = nullptr;

namespace {

// The host's screen, for centring a window (no real screen here).
constexpr int cLarguraTela = 1024, cAlturaTela = 768;

const TRegistroFormulario cRegistroRel("TfrRelImportacao", [](TComponent* o) { return new TfrRelImportacao(o); });
const TRegistroFormulario cRegistroRelat("TfrRelatImportacao", [](TComponent* o) { return new TfrRelatImportacao(o); });

// The rows of a data set as text: "Campo: valor" lines for the header, one ";"-joined line
// per row with a title line for the others.
std::string Cabecalho(TDAOFactory& d) {
    std::string w;
    TClientDataSetQDR& c = *d.GetInstanceFactory();
    for (int i = 0; i < c.FieldCount(); ++i) {
        const std::string v = c.Fields(i).IsNull() ? "" : c.Fields(i).AsString();
        w += "  " + c.Fields(i).FieldName() + ": " + v + "\n";
    }
    return w;
}

std::string Tabela(const TDadosRelatorio& r) {
    std::string w = r.Nome + "\n";
    TClientDataSetQDR& c = *r.DataSet->GetInstanceFactory();
    if (c.IsEmpty()) return w + "  (nenhum registro)\n";
    std::string t = " ";
    for (int i = 0; i < c.FieldCount(); ++i) t += (i ? "; " : " ") + c.Fields(i).FieldName();
    w += t + "\n";
    for (c.First(); !c.Eof(); c.Next()) {
        std::string l = " ";
        for (int i = 0; i < c.FieldCount(); ++i) l += (i ? "; " : " ") + c.Fields(i).AsString();
        w += l + "\n";
    }
    c.First();
    return w;
}

}  // namespace

TImportacaoMGR::TImportacaoMGR(TComponent* prOwner)
    : TDAOFactory(prOwner, "dmQDRConsulta", "tbTIMPORTACAO", "TIMPORTACAO", dtFireBird, tpTable, "") {}
TImportacaoMGR* TImportacaoMGR::CreateMgr(TComponent* prOwner) {
    return TDAOFactory::Criar<TImportacaoMGR>(prOwner);
}
void TImportacaoMGR::Select_Relatorio_Importacao(int prCodigo) {
    CommandTextParams("select * from TIMPORTACAO where BDCODIMP = ?", {prCodigo}, eaNone);
}
int TImportacaoMGR::UltimaImportacao() {
    TSQLMGRPool q;
    q->CommandText("select coalesce(max(BDCODIMP), 0) BDCODIMP from TIMPORTACAO", eaNone);
    return q->FN("BDCODIMP").AsInteger();
}

TImportacao_EmpresaMGR::TImportacao_EmpresaMGR(TComponent* prOwner)
    : TDAOFactory(prOwner, "dmQDRConsulta", "tbTIMPORTACAO_EMPRESA", "TIMPORTACAO_EMPRESA", dtFireBird, tpTable, "") {}
TImportacao_EmpresaMGR* TImportacao_EmpresaMGR::CreateMgr(TComponent* prOwner) {
    return TDAOFactory::Criar<TImportacao_EmpresaMGR>(prOwner);
}
void TImportacao_EmpresaMGR::Select_Relatorio_Importacao(int prCodigo) {
    CommandTextParams(
        "select i.BDCODEMP, (select first 1 r.BDNOMEMP from TEMPRESAS_REF r where r.BDCODEMP = i.BDCODEMP order by "
        "r.BDREFEMP desc) BDNOMEMP from TIMPORTACAO_EMPRESA i where i.BDCODIMP = ? order by i.BDCODEMP",
        {prCodigo}, eaNone);
}

TImportacao_TAssVerbasMGR::TImportacao_TAssVerbasMGR(TComponent* prOwner)
    : TDAOFactory(prOwner, "dmQDRConsulta", "tbTIMPORTACAO_TASSVERBAS", "TIMPORTACAO_TASSVERBAS", dtFireBird, tpTable,
                  "") {}
TImportacao_TAssVerbasMGR* TImportacao_TAssVerbasMGR::CreateMgr(TComponent* prOwner) {
    return TDAOFactory::Criar<TImportacao_TAssVerbasMGR>(prOwner);
}
void TImportacao_TAssVerbasMGR::Select_Relatorio_Importacao(int prCodigo, int prTipo) {
    CommandTextParams(
        "select a.CODVER, v.BDDESCVER, a.COMPLEMENTO from TIMPORTACAO_TASSVERBAS a left join KRH_BASE_TVERBAS v on "
        "v.BDCODVER = a.CODVER where a.CODIMP = ? and a.TPVERASS = ? order by a.CODVER, a.COMPLEMENTO",
        {prCodigo, prTipo}, eaNone);
}

TfrRelImportacao::TfrRelImportacao(TComponent* prOwner) : TfrSimples_QDR(prOwner) {
    SetCaption("Relatório de importação de dados");
    SetName("frRelImportacao");
    ckUltimaImportacao = new TCheckBox(this);
    ckUltimaImportacao->SetName("ckUltimaImportacao");
    ckUltimaImportacao->SetCaption("Imprimir relatório da última importação realizada");
    ckUltimaImportacao->SetChecked(true);
    ckUltimaImportacao->OnClick = [this](TObject*) { ckUltimaImportacaoClick(); };
    lbCODIMP = new TLabel(this);
    lbCODIMP->SetCaption("Código importação:");
    edCODIMP = new TEdit(this);
    edCODIMP->SetName("edCODIMP");
    spCODIMP = new TSpeedButton(this);
    spPreviaImpressao = new TSpeedButton(this);
    spPreviaImpressao->SetHint("Prévia da impressão");
    spPreviaImpressao->OnClick = [this](TObject*) { spPreviaImpressaoClick(); };
    wFechou = false;
    PublishProperty("wFechou", [this] { return Variant(wFechou); }, {});
    FImportacao.reset(TImportacaoMGR::CreateMgr(nullptr));
    FImportacao_Empresa.reset(TImportacao_EmpresaMGR::CreateMgr(nullptr));
    FImportacao_TAssVerbasEmp.reset(TImportacao_TAssVerbasMGR::CreateMgr(nullptr));
    FImportacao_TAssVerbasCol.reset(TImportacao_TAssVerbasMGR::CreateMgr(nullptr));
    FImportacao_TAssVerbasSind.reset(TImportacao_TAssVerbasMGR::CreateMgr(nullptr));
}

TfrRelImportacao::~TfrRelImportacao() = default;

void TfrRelImportacao::DoShow() {
    TfrSimples_QDR::DoShow();
    ckUltimaImportacaoClick();
}

void TfrRelImportacao::ckUltimaImportacaoClick() {
    const bool wCodigo = !ckUltimaImportacao->Checked();
    lbCODIMP->SetEnabled(wCodigo);
    edCODIMP->SetEnabled(wCodigo);
    spCODIMP->SetEnabled(wCodigo);
}

void TfrRelImportacao::spPreviaImpressaoClick() {
    // The box promises the last import: its code, not 0.
    FCodigo =
        ckUltimaImportacao->Checked() ? TImportacaoMGR::UltimaImportacao() : StrToIntDef(Trim(edCODIMP->Text()), 0);
    FImportacao->Select_Relatorio_Importacao(FCodigo);
    FImportacao_Empresa->Select_Relatorio_Importacao(FCodigo);
    FImportacao_TAssVerbasEmp->Select_Relatorio_Importacao(FCodigo, 1);
    FImportacao_TAssVerbasCol->Select_Relatorio_Importacao(FCodigo, 2);
    FImportacao_TAssVerbasSind->Select_Relatorio_Importacao(FCodigo, 3);
    frxDBDados.SetDataSet(FImportacao.get());
    frxDBEmpresas.SetDataSet(FImportacao_Empresa.get());
    frxDBTAssVerbasEmp.SetDataSet(FImportacao_TAssVerbasEmp.get());
    frxDBTAssVerbasCol.SetDataSet(FImportacao_TAssVerbasCol.get());
    frxDBTAssVerbasSind.SetDataSet(FImportacao_TAssVerbasSind.get());
    ++FPrevias;
    std::string w = Caption() + "\n";
    if (FImportacao->IsEmpty()) {
        w += "Importação " + IntToStr(FCodigo) + " não encontrada.\n";
    } else {
        w += "Importação " + IntToStr(FCodigo) + "\n" + Cabecalho(*FImportacao);
        for (const TDadosRelatorio* r :
             {&frxDBEmpresas, &frxDBTAssVerbasEmp, &frxDBTAssVerbasCol, &frxDBTAssVerbasSind})
            w += Tabela(*r);
    }
    FPrevia = w;
}

void TfrRelImportacao::DoClose(TCloseAction& prAcao) {
    wFechou = true;
    FImportacao.reset();
    FImportacao_Empresa.reset();
    FImportacao_TAssVerbasEmp.reset();
    FImportacao_TAssVerbasCol.reset();
    FImportacao_TAssVerbasSind.reset();
    TfrSimples_QDR::DoClose(prAcao);
}

TfrRelatImportacao::TfrRelatImportacao(TComponent* prOwner) : TfrSimples_QDR(prOwner) {
    SetCaption("Relatório de importação");
    SetName("frRelatImportacao");
    SetWidth(401);
    SetHeight(494);
    SetLeft((cLarguraTela - Width()) / 2);
    SetTop((cAlturaTela - Height()) / 2);
    Memo1 = new TMemo(this);
    Memo1->SetName("Memo1");
    btFechar = new TButton(this);
    btFechar->SetCaption("Fechar");
    btFechar->OnClick = [this](TObject*) { btFecharClick(); };
    Memo1->Lines().Clear();
    frRelatImportacao = this;
}

TfrRelatImportacao::~TfrRelatImportacao() {
    if (frRelatImportacao == this) frRelatImportacao = nullptr;
}

void TfrRelatImportacao::pMontaMensagem(const std::string& prMsg) {
    std::string wLinha;
    for (size_t i = 0; i < prMsg.size(); ++i) {
        const char c = prMsg[i];
        if (c == '\r' || c == '\n') {
            Memo1->Lines().Add(wLinha);
            wLinha.clear();
            if (c == '\r' && i + 1 < prMsg.size() && prMsg[i + 1] == '\n') ++i;
        } else {
            wLinha += c;
        }
    }
    if (!wLinha.empty()) Memo1->Lines().Add(wLinha);
}

void TfrRelatImportacao::DoClose(TCloseAction& prAcao) {
    TfrSimples_QDR::DoClose(prAcao);
    // The window frees itself on closing.
    prAcao = TCloseAction::caFree;
    if (frRelatImportacao == this) frRelatImportacao = nullptr;
}
