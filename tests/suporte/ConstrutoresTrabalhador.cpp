// Builders of what the admission event reads of a worker.
#include "ConstrutoresTrabalhador.h"

#include "ColaboradorTeste.h"
#include "EmpresaTeste.h"
#include "FaseamentoTeste.h"
#include "ModuloEnlace/uFormatadoresSQL.h"
#include "SQLTeste.h"

void TabelasAdmissaoTeste() {
    ExecutarSQL("insert into TPAIS (BDCODPAIS, BDNOMEPAIS, BDCODFED) values (30, 'BRASIL', 105)");
    ExecutarSQL("insert into TPAIS (BDCODPAIS, BDNOMEPAIS, BDCODFED) values (63, 'ARGENTINA', 63)");
    ExecutarSQL("insert into TUF (BDCODUF, BDSIGLAUF, BDNOMUF) values (35, 'SP', 'SÃO PAULO')");
    ExecutarSQL("insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF, BDCODIBGE) values (1, 'SÃO PAULO', 35, 3550308)");
    ExecutarSQL("insert into TLOGRADOURO (BDDESCLOGR, BDSIGLALOGR) values ('Rua', 'R')");
    ExecutarSQL(
        "insert into KRH_FUNCOES_TFUC (BDCODPLAFUC, BDCODTFUC, BDDESCTFUC, BDCODCBO) values (1, 10, 'ANALISTA', "
        "252105)");
    ExecutarSQL("insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDNOMSINTRAB, BDCNPJSINTRAB) values (1, 'SINDICATO', ?)",
                {Variant(std::string("61.198.164/0001-60"))});
    ExecutarSQL("insert into KRH_BASE_TSINDTREF (BDCODSINTRAB, BDREFST, BDDATBASEST) values (1, 201801, '0105')");
    ExecutarSQL("insert into KRH_TIPO_CONTRATO_EXP (BDCODTIPOCONTRATO, BDDESCRICAO) values (1, 'INDETERMINADO')");
    ExecutarSQL("insert into KRH_TIPO_CONTRATO_EXP (BDCODTIPOCONTRATO, BDDESCRICAO) values (2, 'DETERMINADO')");
    ExecutarSQL("insert into KRH_TTIPO_DEP_ESOCIAL (BDCODTIPODEP, BDCODESOCIAL, BDDESCRICAO) values (1, 3, 'FILHO')");
    ExecutarSQL("insert into KRH_BASE_TQH (BDCODQH, BDCODPQUA, BDDESCQH) values (1, 1, 'COMERCIAL')");
    ExecutarSQL("insert into KRH_BASE_TQH_HORARIO (BDCODQHH, BDHORFLEXIVEL) values (1, 0)");
    ExecutarSQL(
        "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (1, 1, '08:00', '12:00')");
    ExecutarSQL(
        "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (1, 2, '13:00', '17:00')");
    for (int d = 0; d <= 6; ++d)
        ExecutarSQL(
            "insert into KRH_BASE_TQH_DIAS (BDCODQH, BDCODPQUA, BDDIASEMQH, BDCODQHH, BDTIPODSR) values (1, 1, ?, "
            "?, ?)",
            {Variant(d), d >= 1 && d <= 5 ? Variant(1) : Variant::Null(), Variant(d == 0 ? 1 : (d == 6 ? 2 : 0))});
}

TAdmissaoTeste::TAdmissaoTeste(int prCodEmp, int prCodCol)
    : FCodEmp(prCodEmp), FCodCol(prCodCol), FAdmissao(EncodeDate(2024, 2, 1)) {}

TAdmissaoTeste& TAdmissaoTeste::Nome(const std::string& v) {
    FNome = v;
    return *this;
}
TAdmissaoTeste& TAdmissaoTeste::Matricula(const std::string& v) {
    FMatricula = v;
    return *this;
}
TAdmissaoTeste& TAdmissaoTeste::Admissao(TDateTime v) {
    FAdmissao = v;
    return *this;
}
TAdmissaoTeste& TAdmissaoTeste::Categoria(int v) {
    FCategoria = v;
    return *this;
}
TAdmissaoTeste& TAdmissaoTeste::Estrangeiro(int v) {
    FPais = v;
    return *this;
}
TAdmissaoTeste& TAdmissaoTeste::Estatutario() {
    FEstatutario = true;
    FCategoria = 301;
    return *this;
}
TAdmissaoTeste& TAdmissaoTeste::Aprendiz(const std::string& v) {
    FCnpjEntidade = v;
    FCategoria = 103;
    return *this;
}
TAdmissaoTeste& TAdmissaoTeste::Temporario(TDateTime prFim, TDateTime prProrr, const std::vector<std::string>& prCpfs) {
    FTemporario = true;
    FCategoria = 106;
    FFimTemp = prFim;
    FProrrTemp = prProrr;
    FCpfsSubst = prCpfs;
    return *this;
}
TAdmissaoTeste& TAdmissaoTeste::PrazoDeterminado(TDateTime v) {
    FFimPrazo = v;
    return *this;
}
TAdmissaoTeste& TAdmissaoTeste::Dependente(int c, const std::string& n, const std::string& cpf, TDateTime e) {
    FDependentes.push_back({c, n, cpf, e});
    return *this;
}
TAdmissaoTeste& TAdmissaoTeste::Telefones(const std::string& a, const std::string& b, const std::string& c,
                                          const std::string& d) {
    FDdd = a;
    FFone = b;
    FDddCel = c;
    FCel = d;
    return *this;
}
TAdmissaoTeste& TAdmissaoTeste::Emails(const std::string& a, const std::string& b) {
    FEmail = a;
    FEmail2 = b;
    return *this;
}
TAdmissaoTeste& TAdmissaoTeste::HoristaEspecial(const std::vector<std::pair<int, double>>& t, TDateTime d) {
    FTaxas = t;
    FDataTaxas = d;
    return *this;
}
TAdmissaoTeste& TAdmissaoTeste::ContratoAprendizOuObs(const std::string& v) {
    FObservacao = v;
    return *this;
}

int TAdmissaoTeste::Referencia() const {
    return ReferenciaDe(FAdmissao);
}

void TAdmissaoTeste::Criar() const {
    const Variant e(FCodEmp), c(FCodCol), ref(Referencia());
    const Variant adm = Variant::FromDate(FAdmissao);
    TColaboradorTeste wCol(FCodEmp, FCodCol);
    wCol.Admissao(FAdmissao).Matricula(FMatricula.empty() ? "MAT-" + std::to_string(FCodCol) : FMatricula);
    wCol.Criar();
    auto Texto = [](const std::string& s) { return s.empty() ? Variant::Null() : Variant(s); };
    ExecutarSQL(
        "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDCODCID, BDSEXOCOL, BDESTCIVCOL, "
        "BDGRAUINSTCOL, BDCODPAISRES, BDLOGRCOL, BDENDCOL, BDNUMCOL, BDBAICOL, BDCEPCOL, BDDDDCOL, BDFONECOL, "
        "BDDDDCELCOL, BDCELCOL, BDEMAILCOL, BDCODCLE, BDCONDICAOINGRESSO, BDTEMPORESIDENCIA) values (?, ?, ?, ?, 1, 0, "
        "1, '7', ?, 'Rua', ?, '100', 'CENTRO', '01001-000', ?, ?, ?, ?, ?, ?, ?, ?)",
        {e, c, ref, Variant(FNome), Variant(FPais),
         Variant(std::string(FPais == cPaisBrasil ? "DAS FLORES" : "AV. DE MAYO")), Texto(FDdd), Texto(FFone),
         Texto(FDddCel), Texto(FCel), Texto(FEmail), FPais == cPaisBrasil ? Variant::Null() : Variant(1),
         FPais == cPaisBrasil ? Variant::Null() : Variant(1), FPais == cPaisBrasil ? Variant::Null() : Variant(1)});
    if (!FEmail2.empty())
        ExecutarSQL("update KRH_EMP_TCOLCON set BDEMAIL2COL = ? where BDCODEMP = ? and BDCODCOL = ?",
                    {Variant(FEmail2), e, c});
    ExecutarSQL(
        "insert into KRH_EMP_TCOLCON_DOCREF (BDCODEMP, BDCODCOL, BDREFCOL, BDPISCOL) values (?, ?, ?, "
        "'123.45678.90-1')",
        {e, c, ref});
    ExecutarSQL("insert into KRH_EMP_TCOLCON_FIS (BDCODEMP, BDCODCOL, BDCORCOL) values (?, ?, 1)", {e, c});
    ExecutarSQL("insert into KRH_EMP_TCOL_HIST (BDCODEMP, BDCODCOL, BDCODPAIS, BDCODPAISNAS) values (?, ?, ?, ?)",
                {e, c, Variant(FPais), Variant(FPais)});
    ExecutarSQL(
        "insert into KRH_EMP_TCOL_ADM (BDCODEMP, BDCODCOL, BDTIPOADMCOL, BDINDADMCOL, BDDATAFIMPRAZO1COL, "
        "BDCODTIPOPROV) values (?, ?, 2, 0, ?, ?)",
        {e, c, FFimPrazo > 0 ? Variant::FromDate(FFimPrazo) : Variant::Null(),
         FEstatutario ? Variant(1) : Variant::Null()});
    ExecutarSQL(
        "insert into KRH_EMP_TCOL_ADMREF (BDCODEMP, BDCODCOL, BDREFCOL, BDVINCEMPCOL, BDOBSCONTRATO) values (?, "
        "?, ?, 0, ?)",
        {e, c, ref, Texto(FObservacao)});
    ExecutarSQL("insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (?, ?, ?, 1)",
                {e, c, ref});
    ExecutarSQL(
        "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIAESOCIAL, BDREGPREV, "
        "BDDATAOPCAOFGTSCOL, BDREGIMETRAB, BDPLANOSEGREGACAO, BDTETORGPS, BDABONOPERMANENCIA) values (?, ?, ?, ?, ?, "
        "?, "
        "?, ?, 2, 2)",
        {e, c, ref, Variant(FCategoria), Variant(FEstatutario ? 1 : 0), adm, Variant(FEstatutario ? 2 : 1),
         FEstatutario ? Variant(1) : Variant::Null()});
    ExecutarSQL(
        "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDREGJORTRAB, BDCODTFUC, BDCODPLAFUC, "
        "BDCODPQUA, BDTIPOJORNADA, BDINDHORARIONOT, BDCODQH) values (?, ?, ?, 0, 10, 1, 1, 2, 2, 1)",
        {e, c, adm});
    ExecutarSQL(
        "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL) values (?, ?, ?, "
        "2500.5)",
        {e, c, adm});
    ExecutarSQL(
        "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDTIPOCOL, BDHORASSEMANAISCOL) values "
        "(?, ?, ?, ?, 44)",
        {e, c, ref, Variant(FTaxas.empty() ? 0 : 4)});
    ExecutarSQL("insert into KRH_EMP_TCOLCON_PARTIDA (BDCODEMP, BDCODCOL, BDCODTIPOCONTRATO) values (?, ?, ?)",
                {e, c, Variant(FFimPrazo > 0 ? 2 : 1)});
    for (const TDep& d : FDependentes) {
        ExecutarSQL(
            "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN, BDNOMEDPN, BDDATANASCDPN, BDCPFDPN, "
            "BDDATAENTREDPN, BDPARENESCODPN) values (?, ?, ?, ?, ?, ?, ?, 1)",
            {e, c, Variant(d.Codigo), Variant(d.Nome), Variant::FromDate(EncodeDate(2015, 6, 10)), Variant(d.Cpf),
             Variant::FromDate(d.Entrada)});
        ExecutarSQL(
            "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDDEPIRDPN, BDSALFAMDPN) "
            "values (?, ?, ?, ?, 'TRUE', 'TRUE')",
            {e, c, Variant(d.Codigo), Variant(ReferenciaDe(d.Entrada))});
    }
    if (FTemporario) {
        // The service taker the temporary worker is placed with (plan 9 of the company).
        ExecutarSQL("update TEMPRESAS set BDCODCENTROS = 9 where BDCODEMP = ?", {e});
        ExecutarSQL(
            "update or insert into KRH_BASE_TCUSTOM (BDCODCENTRO, BDCODTPCC, BDNOMTPCC, BDCNPJTOM, BDCODLOT) "
            "values (9, 9, 'TOMADOR', '33.000.167/0001-01', 1) matching (BDCODCENTRO, BDCODTPCC)");
        ExecutarSQL(
            "insert into KRH_EMP_TTRABTEMP (BDCODEMP, BDCODCOL, BDHIPLEG, BDJUSTDETALHADA, BDTPINCLUSCONTRAT, "
            "BDDATAFIMPRAZO1COL, BDDATAFIMPRAZO2COL, BDCEPTT, BDLOGRTT, BDENDTT, BDNUMENDTT, BDBAITT, BDCODCID, "
            "BDCODTOM) values (?, ?, 0, 'ACRÉSCIMO EXTRAORDINÁRIO DE SERVIÇOS NO FIM DO ANO', 0, ?, ?, '01002-000', "
            "'Rua', 'DIREITA', "
            "'5', 'SÉ', 1, 9)",
            {e, c, FFimTemp > 0 ? Variant::FromDate(FFimTemp) : Variant::Null(),
             FProrrTemp > 0 ? Variant::FromDate(FProrrTemp) : Variant::Null()});
        for (size_t i = 0; i < FCpfsSubst.size(); ++i)
            ExecutarSQL(
                "insert into KRH_EMP_TTRABTEMP_CPFSUBS (BDCODEMP, BDCODCOL, BDORDEM, BDCPFCOL) values (?, ?, ?, ?)",
                {e, c, Variant(static_cast<int>(i + 1)), Variant(FCpfsSubst[i])});
    }
    if (!FCnpjEntidade.empty()) {
        ExecutarSQL(
            "insert into KRH_BASE_TINST_ESTAGIO (BDCODINST, BDNOMINST, BDCNPJINSTEST) values (?, 'ENTIDADE', ?) ",
            {c, Variant(FCnpjEntidade)});
        ExecutarSQL(
            "insert into KRH_EMP_TCOLCON_APRENDIZ (BDCODEMP, BDCODCOL, BDCODINSTEST, BDINDCONTRATACAO) values "
            "(?, ?, ?, 1)",
            {e, c, c});
    }
    for (const auto& t : FTaxas) {
        ExecutarSQL(
            "update or insert into KRH_BASE_TSALHORESP (BDCODEMP, BDCODSHE, BDDESCSHE, BDDESCVERBASHE) values "
            "(?, ?, ?, 'TRUE') matching (BDCODEMP, BDCODSHE)",
            {e, Variant(t.first), Variant("AULA NÍVEL " + std::to_string(t.first))});
        ExecutarSQL(
            "insert into KRH_EMP_TCOL_SHE (BDCODEMP, BDCODCOL, BDCODSHE, BDDATASHE, BDCODEMPSHE, BDSALSHE) "
            "values (?, ?, ?, ?, ?, ?)",
            {e, c, Variant(t.first), Variant::FromDate(FDataTaxas), e, Variant(t.second)});
    }
}

void EmpresaAdmissaoTeste() {
    Empresa(1).Referencia(201801).Criar();
    Faseamento(1).Criar();
    TabelasAdmissaoTeste();
}
