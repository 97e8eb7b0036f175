// Generator of the labour-court process event (S-2500, evtProcTrab): one event for one labour
// claim of one worker, with every contract the claim recognises or changes, their pay,
// termination, category changes, payment identification and monthly bases. Run by Execute
// with the company and the claim key (published ChaveProcRT) set; layouts S-1.2 and S-1.3.
#pragma once

#include <string>
#include <vector>

#include "uevtPadraoQDR.h"

class TXMLNoeSocial;

class TevtProcTrabDorva : public TevtPadraoQDR {
public:
    explicit TevtProcTrabDorva(TComponent* AOwner);
    static TevtPadraoQDR* Criar(TComponent* prOwner);

    // Without a claim key, runs once for each claim of the company.
    void Execute() override;
    bool PodeExportar(bool prDeveOlharSemExpInicial) override;
    std::string GerarXML_eSocial_1_2() override;
    std::string GerarXML_eSocial_1_3() override;
    TVersaoLayout VersaoLayoutGerar() override;
    std::string GetSelectPosteriores() override;
    TDateTime GetDataEnviarEvt() override;
    void SetSQLEmpregador() override;
    void BeforeGerarXML() override;
    void PreencheEvento(TKRH_ESOCIAL_TARQUIVOMGR* prEvento) override;
    bool ValidaCampos(int prCadastro) override;
    std::string GetDescricaoEvento() override;

    int ChaveProcRT() const { return FChave; }
    void SetChaveProcRT(int v) { FChave = v; }
    void Clear() { FChave = 0; }

    // Whether the worker has an admission event (S-2190, S-2200, S-2300) stored or excluded by
    // an S-3000; true for a claim without worker code.
    bool ExisteEventosS2190S2200S2300();

private:
    struct TRemuneracao {
        TDateTime Data = 0;
        Currency Salario;
        int Tipo = 0;
        std::string Descricao;
    };
    struct TDesligamento {
        bool Existe = false;
        TDateTime Data = 0, AvisoPrevio = 0;
        int Motivo = 0, PensAlim = 0;
        double Percentual = 0;
        Currency Valor;
    };
    struct TMudancaCategoria {
        int Categoria = 0, Natureza = 0;
        TDateTime Data = 0;
    };
    struct TMes {
        int AnoMes = 0, Ocorrencia = 0;
        Currency BINSS, BINSS13, BFGTSNaoDec, BFGTSSefip, BFGTSeSocial;
    };
    struct TContrato {
        int CodVinc = 0, TpContr = 0, InfoeSocial = 0, IndReint = -1, CatDif = 0, NatDif = 0, MotDif = 0;
        std::string Matricula;
        int Categoria = 0, CBO = 0, NatAtiv = 0, RegTrab = 0, RegPrev = 0, TmpParc = 0, Duracao = 0;
        TDateTime Admissao = 0, Termino = 0;
        std::string ObjDet, Observacoes;
        std::string Inscricao;
        int IniProc = 0, FimProc = 0, Reperc = 0, DecisaoSD = 0, DecisaoAbono = 0;
        std::vector<TRemuneracao> Remuneracoes;
        TDesligamento Desligamento;
        std::vector<TMudancaCategoria> Mudancas;
        std::vector<int> Abonos;
        std::vector<TMes> Meses;
    };
    struct TProcesso {
        bool Existe = false;
        int CodCol = 0, Tipo = 0, Ambito = 0, CodIBGE = 0, CodVara = 0;
        std::string Numero, Nome, Cpf, CnpjResp, MatResp, Observacoes, CnpjCCP, UF;
        bool RespDireto = false;
        TDateTime Nascimento = 0, Conciliacao = 0, Sentenca = 0;
        std::vector<TContrato> Contratos;
    };

    void CarregaProcesso();
    void CarregaContratos();
    bool TemFaseamento(TDateTime* prInicioRT);
    std::string MontaXML(TVersaoLayout prLayout);
    void PreencheContrato(TXMLNoeSocial& prInfo, const TContrato& c, bool prExisteAdmissao, TVersaoLayout prLayout);

    int FChave = 0;
    TProcesso FProcesso;
};
