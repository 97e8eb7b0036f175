// What the health-and-safety generators (S-2210, S-2220, S-2221, S-2240) share: their kind and
// description, the factory the table of kinds registers, the S-1.2 builder (the framework derives
// S-1.3 from it) and no company list of a table run.
#pragma once

#include <string>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDRPackagesComponents/uInconsistencias_QDR.h"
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

    // The earlier rows of the worker's entry whose key column prColunaChave (BDCHAVECAT,
    // BDCHAVEASO) holds prChave: live rows, a linked one only while sent, none a live row still
    // refers to; of the month on (changes after), of the month (daily changes) or of the day.
    std::string SelectPosterioresDaChave(const char* prColunaChave, int prChave) {
        auto s = [](TStatusEvento e) { return IntSQL(ValorStatus(e)); };
        const std::string wVivos = "(" + s(TStatusEvento::seAEnviar) + ", " + s(TStatusEvento::seEnviado) + ", " +
                                   s(TStatusEvento::seIntegrado) + ")";
        std::string wSql =
            "select ARQ.BDCHAVE, ARQ.BDSTATUS, ARQ.BDCODIGO, ARQ.BDRECIBO, ARQ.BDREFARQ, ARQ.BDDATAEVENTO, "
            "ARQ.BDCHAVETABELA, XML.BDXML, ARQ.BDVERSAOXML, ARQ.BDMOTIVO from KRH_ESOCIAL_TARQUIVO ARQ left join "
            "KRH_ESOCIAL_TARQUIVO_XML XML on XML.BDCODEMP = ARQ.BDCODEMP and XML.BDCODIGO = ARQ.BDCODIGO where "
            "ARQ.BDCODEMP = " +
            IntSQL(FCodigoEmpresa) + " and ARQ.BDCODCOL = " + IntSQL(FCodigoColaborador) + " and ARQ." + prColunaChave +
            " = " + IntSQL(prChave) + " and ARQ.BDCODTIPO = " + IntSQL(static_cast<int>(FTipoArquivoeSocial)) +
            " and ARQ.BDSTATUS not in (" + s(TStatusEvento::seAExcluir) + ", " + s(TStatusEvento::seExcluido) + ", " +
            s(TStatusEvento::seSubstituido) + ", " + s(TStatusEvento::seExcluidoAposIntegracao) + ", " +
            s(TStatusEvento::seSubstituidoPendente) + ") and ((coalesce(ARQ.BDEVENTOVINC, 0) > 0 and ARQ.BDSTATUS in " +
            wVivos +
            ") or ARQ.BDEVENTOVINC is null) and not exists (select 1 from KRH_ESOCIAL_TARQUIVO R where "
            "R.BDCODEMP = ARQ.BDCODEMP and R.BDEVENTOVINC = ARQ.BDCODIGO and R.BDSTATUS in " +
            wVivos + ")";
        const int wRef = GetRefEvento();
        if (FAltPosteriores)
            wSql += " and ARQ.BDREFARQ >= " + IntSQL(wRef);
        else if (FAltDiario)
            wSql += " and ARQ.BDREFARQ = " + IntSQL(wRef);
        else
            wSql += " and ARQ.BDDATAEVENTO = " + DataSQL(DateOf(GetDataEvento()));
        return wSql + " order by ARQ.BDDATAGERADO desc, ARQ.BDHORAGERADO desc";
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
