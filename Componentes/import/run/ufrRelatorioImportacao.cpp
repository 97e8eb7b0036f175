// The import's report forms and the log tables they read.
#include "ufrRelatorioImportacao.h"

#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "ufrParametrosImportacao.h"

TfrRelatImportacao* frRelatImportacao = nullptr;

namespace {

// The host's screen, for centring a window (no real screen here).
constexpr int cLarguraTela = 1024, cAlturaTela = 768;

const TRegistroFormulario cRegistroRel("TfrRelImportacao", [](TComponent* o) { return new TfrRelImportacao(o); });
const TRegistroFormulario cRegistroRelat("TfrRelatImportacao", [](TComponent* o) { return new TfrRelatImportacao(o); });

// A date column and a time column as "dd/mm/aaaa hh:nn:ss"; empty when the date is null.
std::string DataHora(TClientDataSetQDR& c, const char* prData, const char* prHora) {
    if (c.FieldByName(prData).IsNull()) return "";
    TDateTime w = c.FieldByName(prData).AsDateTime();
    if (!c.FieldByName(prHora).IsNull()) {
        const TDateTime h = c.FieldByName(prHora).AsDateTime();
        w += h - static_cast<int64_t>(h);
    }
    return FormatDateTime("dd/mm/yyyy hh:nn:ss", w);
}

// The log row as the clerk reads it: the times, the counts, the scripts that ran and the
// general parameters used, under their screen labels.
std::string Cabecalho(TDAOFactory& d) {
    TClientDataSetQDR& c = *d.GetInstanceFactory();
    auto Campo = [&](const char* n) { return c.FieldByName(n).IsNull() ? std::string() : c.FieldByName(n).AsString(); };
    std::string w = "  Início: " + DataHora(c, "BDDATAINI", "BDHORAINI") + "\n";
    const std::string wFim = DataHora(c, "BDDATAFIM", "BDHORAFIM");
    w += "  Término: " + (wFim.empty() ? std::string("(não terminou)") : wFim) + "\n";
    w += "  Duração (dias:horas:minutos:segundos): " + Campo("BDDURACAO") + "\n";
    w += "  Empresas importadas: " + Campo("BDQTDEMP") + "\n";
    w += "  Colaboradores ativos: " + Campo("BDQTDCOLATV") + "\n";
    w += "  Colaboradores demitidos: " + Campo("BDQTDCOLDEM") + "\n";
    w += "  Scripts executados:\n";
    for (const char* n : {"BDSCRIPTS", "BDSCRIPTS2", "BDSCRIPTS3"}) {
        const std::string t = Campo(n);
        size_t p = 0;
        while (p < t.size()) {
            const size_t q = std::min(t.find('\n', p), t.size());
            if (q > p) w += "    " + t.substr(p, q - p) + "\n";
            p = q + 1;
        }
    }
    std::string wParametros;
    for (const TParametroImportacao& p : TfrParGerImportacaoConcorrentes::Parametros()) {
        const TField* f = c.FindField("BD" + p.Nome);
        if (!f || f->IsNull()) continue;
        // A choice under its text on the screen.
        const int i = StrToIntDef(f->AsString(), -1);
        const bool wOpcao = i >= 0 && i < static_cast<int>(p.Itens.size());
        wParametros += "    " + p.Rotulo + " " + (wOpcao ? p.Itens[i] : f->AsString()) + "\n";
    }
    if (!wParametros.empty()) w += "  Parâmetros gerais usados:\n" + wParametros;
    return w;
}

// A detail data set under its caption, its columns under their captions.
std::string Tabela(const TDadosRelatorio& r) {
    std::string w = r.Titulo + "\n";
    TClientDataSetQDR& c = *r.DataSet->GetInstanceFactory();
    if (c.IsEmpty()) return w + "  (nenhum registro)\n";
    std::string t = " ";
    for (int i = 0; i < c.FieldCount(); ++i)
        t += (i ? "; " : " ") + (i < static_cast<int>(r.Colunas.size()) ? r.Colunas[i] : c.Fields(i).FieldName());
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
