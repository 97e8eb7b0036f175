// Generator of the working-hours table event (S-1050). The layouts in force have no S-1050
// document, so the generator builds none, audits nothing and stores no row; it selects the
// schedules in use, makes up each schedule's table code, loads its entry and exit times and,
// after a change made on the schedule or board registration screen (or by the automatic
// generation), regenerates the archived admissions (S-2200) and contract changes (S-2206) of
// the workers whose job link at the event's date uses the schedule.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "uevtPadraoQDR.h"

// One entry/exit pair of a schedule; each time is null when the schedule leaves it empty.
class THora : public TComponent {
public:
    THora(TComponent* AOwner, int ACodigo, const Variant& AEntrada, const Variant& ASaida);

    int Codigo() const { return FCodigo; }
    void SetCodigo(int v) { FCodigo = v; }
    const Variant& GetEntrada() const { return FEntrada; }
    const Variant& GetSaida() const { return FSaida; }
    // The time as a date-time (a fraction of a day); 0 when null.
    TDateTime GetEntradaNotNull() const;
    TDateTime GetSaidaNotNull() const;
    void SetSaida(TDateTime prSaida);
    // "08:00-12:00".
    std::string ToString() const;

private:
    int FCodigo;
    Variant FEntrada;
    Variant FSaida;
};

class TevtTabHorTurDorva : public TevtPadraoQDR {
public:
    explicit TevtTabHorTurDorva(TComponent* AOwner);
    ~TevtTabHorTurDorva() override;
    static TevtPadraoQDR* Criar(TComponent* prOwner);

    std::string GetInfoChave() override;
    bool PodeExportar(bool prDeveOlharSemExpInicial) override;
    std::string GetSqlEmpresasUsandoTabela(bool prDemitidos) override;
    std::string GetSelectPosteriores() override;
    std::string GetDescBarra(TDAOFactory* prDao) override;
    void AfterExecuteTabelas(TDAOFactory* prDao) override;
    void BeforeExecuteTabelas(TDAOFactory* prDao) override;
    void PreencheEvento(TKRH_ESOCIAL_TARQUIVOMGR* prEvento) override;
    // Clears the findings and answers false: no audit runs.
    bool ValidaCampos(int prCadastro) override;
    std::string GetDescricaoEvento() override;
    // Builds nothing: S-1050 has no document in the layouts in force.
    std::string GerarXML() override;
    int QtdEventosVinculadosGravados() const override { return FQtdRegenerados; }

    // The schedule's table code: that of the archived row being excluded, else that of the
    // current linked entry, else "QDRDV" + personalisation + "PLA" + plan + schedule.
    std::string GetCodigoHorario();
    // The owner is the schedule screen, or the automatic generation.
    bool IsCadHorario();
    // The owner is the board screen, or the automatic generation.
    bool IsQuadroHorario();

    int CodigoHorario() const { return FCodigoHorario; }
    void SetCodigoHorario(int v) { FCodigoHorario = v; }
    int CodigoQuadro() const { return FCodigoQuadro; }
    void SetCodigoQuadro(int v) { FCodigoQuadro = v; }
    int CodigoPlano() const { return FCodigoPlano; }
    void SetCodigoPlano(int v) { FCodigoPlano = v; }
    // The current schedule's times, in code order (owned by the generator).
    const std::vector<THora*>& ListaHoras() const { return FListaHoras; }
    bool HorarioFlexivel() const { return FHorarioFlexivel; }
    bool IntervaloVariavel() const { return FIntervaloVariavel; }
    const std::string& DescricaoHorario() const { return FDescricaoHorario; }

private:
    void LimpaHoras();
    void CarregaHoras();

    int FCodigoHorario = 0;
    int FCodigoQuadro = 0;  // given by the board screen; never set by the generator
    int FCodigoPlano = 0;
    std::vector<THora*> FListaHoras;  // children of the generator, freed by LimpaHoras
    bool FHorarioFlexivel = false;
    bool FIntervaloVariavel = false;
    std::string FDescricaoHorario;
    std::string FChaveTabela;  // of the archived row of an exclusion run
    int FQtdRegenerados = 0;
};
