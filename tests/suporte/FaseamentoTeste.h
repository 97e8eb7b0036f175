// Builder of a company's eSocial phase row (KRH_ESOCIAL_TFASEAMENTO): the start of each
// phase, the months derived from them, the environment option and the phase group.
#pragma once

#include "VCL/SysUtils.h"

class TFaseamentoTeste {
public:
    // Defaults: tables 2018-01-01, non-periodic 2018-03-01, periodic 2018-05-01,
    // health and safety 2021-10-13, labour court 2023-01-01, no toxicology start,
    // option 1 (production), group 2.
    explicit TFaseamentoTeste(int prCodEmp);

    // A zero date leaves the phase (and its month) null.
    TFaseamentoTeste& Tabelas(TDateTime prInicio);
    TFaseamentoTeste& NaoPeriodicos(TDateTime prInicio);
    TFaseamentoTeste& Periodicos(TDateTime prInicio);
    TFaseamentoTeste& Sst(TDateTime prInicio);
    TFaseamentoTeste& ProcessosTrabalhistas(TDateTime prInicio);
    TFaseamentoTeste& ExameToxicologico(TDateTime prInicio);
    TFaseamentoTeste& RefDctfWeb(int prReferencia);  // YYYYMM; default none
    TFaseamentoTeste& Opcao(int prOpcaoESocial);
    TFaseamentoTeste& Grupo(int prGrupo);

    // Inserts the row. Raises EDatabaseError as the database does.
    void Criar() const;

private:
    int FCodEmp;
    TDateTime FTabelas;
    TDateTime FNaoPeriodicos;
    TDateTime FPeriodicos;
    TDateTime FSst;
    TDateTime FProcessosTrabalhistas;
    TDateTime FExameToxicologico = 0;
    int FRefDctfWeb = 0;
    int FOpcao = 1;
    int FGrupo = 2;
};

inline TFaseamentoTeste Faseamento(int prCodEmp) {
    return TFaseamentoTeste(prCodEmp);
}
