// The payroll month of the demonstrative tests: a company with its phases and tax unit, pay
// items of the classes the rules look at, and builders of calculation rows of every kind; and
// the generator the tests drive (it records the S-1010 it would run instead of running it).
#pragma once

#include <string>
#include <vector>

#include "BancoTeste.h"
#include "DadosEmpregadorTeste.h"
#include "SQLTeste.h"
#include "uevtVerbasPadrao.h"

namespace folha {

const int cEmpresa = 1;
const int cRef = 202401;

// Pay items: code, class, type (0 earning, 1 deduction, 2/3 informative), whether the
// quantity is reported, income-tax flag, exempt income, eSocial nature.
struct TVerba {
    int Codigo;
    const char* Classe;
    int Tipo;
    int TipoRef = 1;
    int IRVer = 1;
    bool Isento = false;
    int Natureza = 1000;
};
void CriaVerba(const TVerba& v);
// The company (tax unit "LOT01", establishment "11.222.333/0001-81"), personalisation 123 and
// the usual pay items (salary 10, overtime 20, INSS 900, IRRF 910, vacation INSS 902, loan 70,
// alimony 30, vacation pay 400, 13th advance 500, agreement difference 600, discarded 855).
void EmpresaMes();
// A worker of the company (category 101 unless stated).
void Trabalhador(int prCol, int prCategoria = 101);
void Rescisao(int prCol, TDateTime prData);

// Calculation rows. Values are money, quantities as given.
void FolhaNormal(int prCol, int prRef, TDateTime prPagamento);
void ItemFN(int prCol, int prRef, int prVerba, double prValor, double prQtd = 0);
void Ferias(int prCol, TDateTime prIniAquis, int prCodFe, int prDiasGozo, TDateTime prPagamento, int prRefAbono);
void ItemFerias(int prCol, TDateTime prIniAquis, int prCodFe, int prVerba, double prValor);
void Adiantamento13(int prCol, int prRef, TDateTime prPagamento);
void ItemAd13(int prCol, int prRef, int prVerba, double prValor);
void Acordo(int prCodAcordo, TDateTime prData, TDateTime prPagamento, int prTipoFC = 3);
// A complementary payroll of month prRefFN for prRefFC; prAcordo 0 for none; prVersaoRRA 1
// for an RRA calculation.
void FolhaComplementar(int prCol, int prRefFN, int prRefFC, int prTipoFC, int prAcordo, TDateTime prPagamento,
                       int prVersaoRRA = 0);
void ItemFC(int prCol, int prRefFN, int prRefFC, int prVerba, double prValor);
void FolhaAvulsa(int prCol, int prCodTCA, TDateTime prData);
void ItemFA(int prCol, int prCodTCA, TDateTime prData, int prVerba, double prValor);
// A service of third party prTer on prData with its calculation: net value prLiquido, income
// tax paid on prPagamento.
void ServicoTerceiro(int prTer, int prServ, TDateTime prData, TDateTime prPagamento, double prLiquido);
void ItemTerceiro(int prTer, int prServ, int prVerba, double prValor);
// Self-employed third party prTer (category prCategoria) without an S-2300, named "JOAO
// AUTONOMO", born 1980-05-17, occupation 223505: one service on 2024-01-15 of 2000.00 (pay item
// 10) with 299.00 of IRRF (910), net 1701.00, the income tax paid on 2024-02-05.
void AutonomoDoMes(int prTer, const std::string& prDocumento, int prCategoria = 701);

}  // namespace folha

// The pay-item base as a generator of kind prTipo, for the tests.
class TGeradorVerbasTeste : public TevtVerbasPadrao {
public:
    explicit TGeradorVerbasTeste(TTipoArquivoeSocial prTipo = taesS1200Remun) : TevtVerbasPadrao(nullptr) {
        FTipoArquivoeSocial = prTipo;
    }
    // Loads the company and builds the tree of prCol for January 2024.
    void Montar(int prCol, TDateTime prRescisao = 0) {
        SetCodigoEmpresa(folha::cEmpresa);
        SetCodigoColaborador(prCol);
        SetDataEvento(EncodeDate(2024, 1, 1));
        SetReferenciaCalculo(folha::cRef);
        SetPeriodico(FTipoArquivoeSocial == taesS1200Remun);
        SetSQLEmpregador();
        MontarDemonstrativos(prRescisao);
    }
    std::vector<TPedidoRubricaS1010> Pedidos;
    TRubrica* Rubrica(const std::string& prId, const std::string& prCodigo) {
        TDemonstrativo* d = Demonstrativos().Find(prId);
        if (!d) return nullptr;
        for (TEstabelecimento* e : d->FEstabelecimentosList)
            for (TVinculo* v : e->FVinculosList)
                if (TRubrica* r = v->FRubricasList.Find(prCodigo)) return r;
        for (TComplementar* c : d->FComplementaresList)
            for (TPeriodo* p : c->FPeriodosList)
                for (TEstabelecimento* e : p->FEstabelecimentosList)
                    for (TVinculo* v : e->FVinculosList)
                        if (TRubrica* r = v->FRubricasList.Find(prCodigo)) return r;
        return nullptr;
    }
    std::vector<std::string> Ids() const {
        std::vector<std::string> w;
        for (const TDemonstrativo* d : DemonstrativosList()) w.push_back(d->FId);
        return w;
    }
    using TevtVerbasPadrao::FCodigoEvento;

protected:
    void GerarRubricaS1010(const TPedidoRubricaS1010& p) override { Pedidos.push_back(p); }
    void ExecutarRetifica1010(TDAOFactory&, int) override {}
    void AtualizarTabelaRubricas() override {}
    void ExecutarS1020(int) override {}
};
