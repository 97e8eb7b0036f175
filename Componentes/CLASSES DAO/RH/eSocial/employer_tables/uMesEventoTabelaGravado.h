// The month a table event run continues at when the unit's event is already stored only at a
// later month: a run that starts earlier (at the tables phase) finds that event instead of
// storing a second inclusion of the same unit beside it. Only a plain run continues so: an
// initial export, an audit-only run and a run with the later changes take their rows as given.
#pragma once

#include <memory>

#include "QDRPackagesComponents/Usqldbmgr.h"
#include "uArquivoEventos.h"
#include "uevtPadraoQDR.h"

// The unit is one company's table item of kind prTipo; prCentro and prTpcc name a service
// taker (both 0 for the company's own unit). Answers 0
// when the unit has a stored event (status 0, 1 or 2) at or before prMes, or none at all;
// else the month (YYYYMM) of its earliest stored event after prMes. Raises EDatabaseError as
// the database does.
int MesEventoTabelaGravadoPosterior(int prCodEmp, TTipoArquivoeSocial prTipo, int prMes, int prCentro = 0,
                                    int prTpcc = 0);

// prGerador's selection opened at prMes (its event date must already be in that month),
// positioned on the row of the unit prCodEmp, prCentro, prTpcc; nullptr when the selection has
// no row of that unit. The query belongs to the caller.
std::unique_ptr<TSQLMGR> LinhaDaUnidadeNoMes(TevtPadraoQDR& prGerador, int prMes, int prCodEmp, int prCentro,
                                             int prTpcc);

// The sent or integrated rows of kind prTipo of a unit: a service taker's (prTomador: centre
// prCentro and type prTpcc, of any company), else any of company prCodEmp's, for
// ArquivoEventos::Existe: a unit once sent is not sent again by a closing run.
ArquivoEventos::TFiltroEvento EnviadosDaUnidade(TTipoArquivoeSocial prTipo, bool prTomador, int prCodEmp, int prCentro,
                                                int prTpcc);

// Whether prGerador's run continues a unit's later stored event (a plain run: no exclusion,
// initial export, audit-only run or later changes).
bool ContinuaEventoGravadoPosterior(const TevtPadraoQDR& prGerador);
