// What the health-and-safety generators (S-2210, S-2220, S-2221, S-2240) share: their kind and
// description, the factory the table of kinds registers, the S-1.2 builder (the framework derives
// S-1.3 from it) and no company list of a table run.
#pragma once

#include <string>
#include <vector>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDRPackagesComponents/uInconsistencias_QDR.h"
#include "uArquivoEventos.h"
#include "uFragmentosSQL.h"
#include "uStatusEventoeSocial.h"
#include "uevtPadraoQDR.h"

template <class TGerador>
class TevtSSTDorva : public TevtPadraoQDR {
public:
    static TevtPadraoQDR* Criar(TComponent* prOwner) { return new TGerador(prOwner); }
    std::string GetDescricaoEvento() override { return FDescricao; }
    TVersaoLayout VersaoLayoutGerar() override { return static_cast<TVersaoLayout>(1); }
    // Not a table event.
    std::string GetSqlEmpresasUsandoTabela(bool) override { return ""; }

protected:
    TevtSSTDorva(TComponent* AOwner, TTipoArquivoeSocial prTipo, const char* prDescricao)
        : TevtPadraoQDR(AOwner), FDescricao(prDescricao) {
        FTipoArquivoeSocial = prTipo;
        FQtdValida = 0;
    }

    // The base's workers joined to the generator's entries (prEntradas: "TABLE ALIAS", joined on
    // the company and worker), with the columns prColunas; the caller adds its where and order.
    std::string SelectColConComEntradas(bool prDemitidos, const std::string& prColunas, const std::string& prEntradas,
                                        const std::string& prAlias) {
        return "select X.*, " + prColunas + " from (" + SelectColConSemOrdem(prDemitidos) + ") X join " + prEntradas +
               " on " + prAlias + ".BDCODEMP = X.BDCODEMP and " + prAlias + ".BDCODCOL = X.BDCODCOL";
    }

    // The earlier rows of the worker's entry whose key column prColunaChave (BDCHAVECAT,
    // BDCHAVEASO) holds prChave: live rows, a linked one only while sent, none a live row still
    // refers to; of the month on (changes after), of the month (daily changes) or of the day.
    std::string SelectPosterioresDaChave(const char* prColunaChave, int prChave) {
        const std::vector<TStatusEvento> wVivos{TStatusEvento::seAEnviar, TStatusEvento::seEnviado,
                                                TStatusEvento::seIntegrado};
        TSelectEventosAnteriores s;
        s.Onde = "ARQ.BDCODEMP = " + IntSQL(FCodigoEmpresa) + " and ARQ.BDCODCOL = " + IntSQL(FCodigoColaborador) +
                 " and ARQ." + prColunaChave + " = " + IntSQL(prChave) +
                 " and ARQ.BDCODTIPO = " + TipoSQL(FTipoArquivoeSocial) + " and ARQ.BDSTATUS not in " +
                 ListaStatusSQL({TStatusEvento::seAExcluir, TStatusEvento::seExcluido, TStatusEvento::seSubstituido,
                                 TStatusEvento::seExcluidoAposIntegracao, TStatusEvento::seSubstituidoPendente}) +
                 " and ((coalesce(ARQ.BDEVENTOVINC, 0) > 0 and ARQ.BDSTATUS in " + ListaStatusSQL(wVivos) +
                 ") or ARQ.BDEVENTOVINC is null) and " + ArquivoEventos::SemVinculadaSQL("ARQ", wVivos) +
                 PeriodoDosAnteriores();
        s.Ordem = " order by ARQ.BDDATAGERADO desc, ARQ.BDHORAGERADO desc";
        return SelectEventosAnteriores(s);
    }

    // The period of the earlier rows: the month on (changes after), the month (daily changes)
    // or the day.
    std::string PeriodoDosAnteriores() {
        const int wRef = GetRefEvento();
        if (FAltPosteriores) return " and ARQ.BDREFARQ >= " + IntSQL(wRef);
        if (FAltDiario) return " and ARQ.BDREFARQ = " + IntSQL(wRef);
        return " and ARQ.BDDATAEVENTO = " + DataSQL(DateOf(GetDataEvento()));
    }

    // Whether the event date is on or after the company's SST start (prSemInicioPassa: a company
    // without one passes). A worker's entry left out for it is named in the run's list, with
    // what to mend, instead of the run storing nothing in silence.
    bool DentroDoInicioSST(bool prSemInicioPassa, const std::string& prEntrada) {
        const TDateTime wInicio = DateOf(FDadosEmpresa->BDDATAINISST);
        if (wInicio <= 0 && prSemInicioPassa) return true;
        if (wInicio > 0 && DateOf(GetDataEvento()) >= wInicio) return true;
        if (FInconformidade != nullptr) {
            const std::string wQuem =
                "Colaborador " + std::to_string(FDadosColaborador->BDCODCOL) +
                (FDadosColaborador->BDNOMCOL.empty() ? std::string() : " - " + FDadosColaborador->BDNOMCOL) + ", " +
                prEntrada + ": o evento " + TipoArquivoeSocialToStr(FTipoArquivoeSocial) + " não foi gerado porque ";
            FInconformidade->Add_Informativo(
                wInicio <= 0 ? wQuem + "a empresa não tem a data de início dos eventos de SST (fases do eSocial)."
                             : wQuem + "a data do evento (" + FormatDateTime("dd/mm/yyyy", GetDataEvento()) +
                                   ") é anterior ao início dos eventos de SST da empresa (" +
                                   FormatDateTime("dd/mm/yyyy", wInicio) + "). Gere-o informando o mês do evento.");
        }
        return false;
    }

private:
    const char* FDescricao;
};
