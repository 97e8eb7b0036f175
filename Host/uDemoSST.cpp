// The demo's health and safety.
#include "uDemoSST.h"

#include "QDRPackagesComponents/Usqldbmgr.h"
#include "uGeracaoeSocial.h"

namespace {

void Executar(const std::string& prSQL, const std::vector<Variant>& prParametros) {
    TSQLMGRPool q;
    q->CommandTextParams(prSQL, prParametros, eaExecute);
}

}  // namespace

std::vector<std::string> DemoSST(int prEmpresa, int prColaborador) {
    const Variant E(prEmpresa), C(prColaborador);
    Executar("update KRH_ESOCIAL_TFASEAMENTO set BDDATAINISST = ?, BDREFINISST = ? where BDCODEMP = ?",
             {Variant::FromDate(EncodeDate(2021, 10, 13)), Variant(202110), E});
    Executar(
        "update or insert into KRH_EMP_ESOCIAL_TCONFIGSST (BDCODEMP, BDENVIOS2220, BDENVIOS2240) values (?, ?, ?) "
        "matching (BDCODEMP)",
        {E, Variant(1), Variant(1)});
    Executar(
        "update or insert into KSST_BASE_AGNOCIVO (BDCODIGO, BDCODAG, BDDESCRICAO) values (?, ?, ?) matching "
        "(BDCODIGO)",
        {Variant(1), Variant(std::string("01.18.001")), Variant(std::string("Ruído"))});
    Executar(
        "update or insert into KSST_BASE_AGNOCIVO (BDCODIGO, BDCODAG, BDDESCRICAO) values (?, ?, ?) matching "
        "(BDCODIGO)",
        {Variant(2), Variant(std::string("01.01.001")), Variant(std::string("Agentes químicos"))});
    Executar(
        "update or insert into KSST_BASE_AGNOCIVO (BDCODIGO, BDCODAG, BDDESCRICAO) values (?, ?, ?) matching "
        "(BDCODIGO)",
        {Variant(3), Variant(std::string("02.01.014")), Variant(std::string("Calor"))});
    Executar(
        "update or insert into KSST_BASE_EPI (BDCODEPI, BDDOCUMENTO, BDDESCRICAO) values (1, ?, ?) matching "
        "(BDCODEPI)",
        {Variant(std::string("19176")), Variant(std::string("Protetor auricular tipo concha"))});
    Executar(
        "update or insert into KRH_BASE_TMEDICOS (BDCODMED, BDNOMMED, BDORGAOCLASSE, BDNUMMED, BDCODUF, "
        "BDCPFMED) values (1, ?, 0, ?, 35, ?) matching (BDCODMED)",
        {Variant(std::string("DRA. LÚCIA DO TRABALHO")), Variant(std::string("123456")),
         Variant(std::string("111.444.777-35"))});
    Executar(
        "update or insert into EMPRESAS_TSOC (BDCODEMP, BDCODSOC, BDNOMSOC, BDCGCCEISOC, BDCODUFRG) values (?, 1, "
        "?, ?, 35) matching (BDCODEMP, BDCODSOC)",
        {E, Variant(std::string("ANTÔNIO PADEIRO")), Variant(std::string("529.982.247-25"))});
    Executar(
        "insert into KSST_EMP_CONDAMB (BDCODEMP, BDCODCOL, BDCHAVE, BDDATAINI, BDLOCALTRAB, BDDESCSETOR, "
        "BDDESCATI, BDOBSERVACOES) values (?, ?, 1, ?, 1, ?, ?, ?)",
        {E, C, Variant::FromDate(EncodeDate(2024, 1, 8)), Variant(std::string("PRODUÇÃO")),
         Variant(std::string("Operar o forno e a masseira; limpar os equipamentos.")),
         Variant(std::string("Laudo técnico de janeiro de 2024."))});
    // Noise measured, protector used and effective; chemicals and heat assessed qualitatively.
    const char* const cAgentes =
        "insert into KSST_EMP_AGENTENOCIVO (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDCODAG, BDOBSERVACAO, "
        "BDTIPOAVALIACAO, BDINTENSIDADE, BDTOLERANCIA, BDCODUNI, BDTECNICAUTIL, BDUTILIZAEPC, BDEPCEFICAZES, "
        "BDUTILIZAEPI, BDEPIEFICAZES) values (?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    Executar(cAgentes, {E, C, Variant(1), Variant(1), Variant(std::string("Ruído contínuo da masseira")), Variant(1),
                        Variant(std::string("86.5")), Variant(std::string("85")), Variant(2),
                        Variant(std::string("NHO 01")), Variant(1), Variant::Null(), Variant(3), Variant(1)});
    Executar(cAgentes, {E, C, Variant(2), Variant(2), Variant(std::string("Farinha em suspensão")), Variant(2),
                        Variant(std::string()), Variant(std::string()), Variant(0), Variant(std::string()), Variant(1),
                        Variant::Null(), Variant(1), Variant::Null()});
    Executar(cAgentes, {E, C, Variant(3), Variant(3), Variant(std::string()), Variant(2), Variant(std::string()),
                        Variant(std::string()), Variant(0), Variant(std::string()), Variant(2), Variant::Null(),
                        Variant(2), Variant::Null()});
    Executar(
        "insert into KSST_EMP_AGENTENOCIVO_EPI (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDORDEMEPI, BDCODEPI) "
        "values (?, ?, 1, 1, 1, 1)",
        {E, C});
    Executar(
        "insert into KSST_EMP_AN_REQUISITOSEPI (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDPROTCOLETIVA, "
        "BDCONDFUNC, BDUSOININTERRUPTO, BDPRAZOVALIDADE, BDPERIODICTROCA, BDHIGIENIZACAO) values (?, ?, 1, 1, 1, "
        "1, 1, 1, 1, 1)",
        {E, C});
    Executar(
        "insert into KSST_EMP_RESPREGAMB (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDTIPORESPONSAVEL, BDCODRESP) "
        "values (?, ?, 1, 1, 0, 1)",
        {E, C});
    Executar(
        "insert into KSST_EMP_RESPREGAMB (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDTIPORESPONSAVEL, "
        "BDRESPONSAVELEMP) values (?, ?, 1, 2, 1, 1)",
        {E, C});

    TParametrosGeracaoeSocial p;
    p.Tipo = taesS2240ExpRisco;
    p.Empresa = prEmpresa;
    p.Colaborador = prColaborador;
    p.Referencia = 202402;
    p.Usuario = 1;
    std::vector<std::string> wLinhas;
    const TResultadoGeracaoeSocial r = TGeracaoeSocial::Executar(p);
    if (!r.Concluida)
        wLinhas.push_back("S-2240: falhou: " + r.Falha);
    else
        wLinhas.push_back(
            "S-2240: " + std::to_string(r.EventosGravados) + " evento(s) gravado(s) (condições ambientais do " +
            "colaborador " + std::to_string(prColaborador) + "), " + std::to_string(r.DocumentosRejeitados) +
            " recusado(s), " + std::to_string(r.Erros) + " erro(s), " + std::to_string(r.Atencoes) + " de atenção");

    // The admission exam of the worker, fit, with two exams; physician 1 examined and answers
    // for the health programme.
    Executar(
        "insert into KRH_EMP_TCOL_ASO (BDCODEMP, BDCODCOL, BDCODASO, BDDTASO, BDTPASO, BDRESULTASO, BDCODMED, "
        "BDCODMEDRESPPCMSO) values (?, ?, 1, ?, 1, 1, 1, 1)",
        {E, C, Variant::FromDate(EncodeDate(2024, 1, 25))});
    const char* const cExames =
        "insert into KRH_EMP_TCOL_ASO_EXAME (BDCODEMP, BDCODCOL, BDCODASO, BDSEQEXAME, BDDTEXAME, BDDESCEXAME, "
        "BDCODPROCDIAG, BDORDEMEXAME, BDRESULTADO) values (?, ?, 1, ?, ?, ?, ?, ?, ?)";
    Executar(cExames, {E, C, Variant(1), Variant::FromDate(EncodeDate(2024, 1, 25)),
                       Variant(std::string("Exame clínico admissional")), Variant(295), Variant(1), Variant::Null()});
    Executar(cExames, {E, C, Variant(2), Variant::FromDate(EncodeDate(2024, 1, 24)),
                       Variant(std::string("Audiometria tonal")), Variant(281), Variant(1), Variant(1)});
    p.Tipo = taesS2220Monit;
    const TResultadoGeracaoeSocial m = TGeracaoeSocial::Executar(p);
    if (!m.Concluida)
        wLinhas.push_back("S-2220: falhou: " + m.Falha);
    else
        wLinhas.push_back(
            "S-2220: " + std::to_string(m.EventosGravados) + " evento(s) gravado(s) (exame admissional do " +
            "colaborador " + std::to_string(prColaborador) + "), " + std::to_string(m.DocumentosRejeitados) +
            " recusado(s), " + std::to_string(m.Erros) + " erro(s), " + std::to_string(m.Atencoes) + " de atenção");
    return wLinhas;
}
