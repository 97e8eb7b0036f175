#include "ImportacaoTeste.h"

#include <fstream>

#include "QDRPackagesComponents/ParserScanner.h"
#include "uDespachoFuncoesImportacao.h"
#include "uUtilImportadorConcorrentes.h"
#include "ufrImportacaoConcorrentes.h"

namespace fs = std::filesystem;

TMarcadorTabelasComuns::TMarcadorTabelasComuns(const std::string& prBanco)
    : FArquivo(fs::path(prBanco).parent_path() / "unidade_c" / "bdcli" / "tabela.qdr") {
    fs::create_directories(FArquivo.parent_path());
    std::ofstream(FArquivo) << "";
}

TMarcadorTabelasComuns::~TMarcadorTabelasComuns() {
    std::error_code ec;
    fs::remove(FArquivo, ec);
}

void ImportacaoTeste::SetUp() {
    TesteComBanco::SetUp();
    FContexto = std::make_unique<TContextoHost::TGuarda>();
    const std::string wNome = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const fs::path wRaiz = fs::path(PastaTemporaria()) / ("imp_" + wNome);
    fs::remove_all(wRaiz);
    FPrograma = (wRaiz / "programa").string() + "/";
    FOrigem = (wRaiz / "origem").string() + "/";
    fs::create_directories(FPrograma);
    fs::create_directories(FOrigem);
    ContextoHost().SetPastaPrograma(FPrograma);
    ContextoHost().ProjectDebug = false;
    FDialogos = std::make_unique<TRespondedorRoteirizado>();
}

void ImportacaoTeste::TearDown() {
    FDialogos.reset();
    FContexto.reset();
    TesteComBanco::TearDown();
}

void ImportacaoTeste::Arquivo(const std::string& prRelativo, const std::string& prTexto) const {
    const fs::path p = fs::path(FPrograma) / prRelativo;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << prTexto;
}

void ImportacaoTeste::PreparaBase() {
    Executar("insert into TEMPRESAS (BDCODEMP, BDCODMATRIZ, BDCNPJEMP) values (2, 0, '11.444.777/0001-61')");
    Executar("insert into TEMPIMP (BDCODORI, BDMATORI, BDDESTINO) values ('1', '0', 2)");
    Executar("insert into TPARGERIMPCONC (BDCODIGO, BDTQHGER) values (1, 2)");
    Executar("insert into KRH_BASE_TMENSAGENS (BDCODMEN, BDDESCMEN) values (1, 'Feliz aniversário!')");
}

bool ImportacaoTeste::Mostrou(const std::string& prTrecho) const {
    for (const auto& t : FDialogos->Textos())
        if (t.find(prTrecho) != std::string::npos) return true;
    return false;
}

std::unique_ptr<TfrImportacaoConcorrentes> ImportacaoTeste::FormDeUmScript(const std::string& prNome,
                                                                           const std::string& prCorpo) {
    Arquivo("SCRIPTS/teste/descricao.pas", "Teste\ntipo=folha\n");
    Arquivo("SCRIPTS/teste/CBANCO.pas", "");
    Arquivo("SCRIPTS/teste/" + prNome + ".pas", "//$01\n" + prCorpo);
    auto f = std::make_unique<TfrImportacaoConcorrentes>(nullptr, false);
    f->cbTipoImportacao->SetItemIndex(0);
    f->cbTipoImportacaoChange();
    return f;
}

bool ImportacaoTeste::RodaTodosComoNova(TfrImportacaoConcorrentes& prForm, std::string& prErro) {
    prForm.cbTipoImportacao->SetItemIndex(0);
    prForm.cbTipoImportacaoChange();
    prForm.ckSelectAllEmp->SetChecked(true);
    prForm.ckSelectAllEmpClick();
    const bool r = prForm.btOKClick();
    prErro = prForm.ErroExecucao();
    return r;
}

Variant ImportacaoTeste::ChamaFuncao(TfrImportacaoConcorrentes& prForm, const std::string& prNome,
                                     std::vector<Variant> prArgs) {
    TArgs a;
    a.Count = static_cast<int>(prArgs.size());
    a.Values = TValoresArgs(std::move(prArgs));
    Variant v;
    bool wDone = false;
    prForm.Despacho->GetValue(nullptr, prNome, v, a, wDone);
    EXPECT_TRUE(wDone) << prNome;
    return v;
}

std::string ImportacaoTeste::ErroFuncao(TfrImportacaoConcorrentes& prForm, const std::string& prNome,
                                        std::vector<Variant> prArgs) {
    try {
        ChamaFuncao(prForm, prNome, std::move(prArgs));
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

void ImportacaoTeste::VerificaCasos(TfrImportacaoConcorrentes& prForm,
                                    const std::vector<TCasoFuncaoImportacao>& prCasos) {
    for (size_t i = 0; i < prCasos.size(); ++i) {
        const TCasoFuncaoImportacao& c = prCasos[i];
        SCOPED_TRACE(std::string(c.Nome) + " #" + std::to_string(i));
        if (c.Erro) {
            std::string e;
            try {
                ChamaFuncao(prForm, c.Nome, c.Args);
            } catch (const std::exception& x) {
                e = x.what();
            }
            EXPECT_NE(e.find(c.Erro), std::string::npos) << e;
            continue;
        }
        EXPECT_EQ(fVarStr(ChamaFuncao(prForm, c.Nome, c.Args)), fVarStr(c.Esperado));
        if (c.Depois) {
            EXPECT_EQ(fVarStr(Valor(c.Depois)), c.Deixou);
        }
    }
}
