#!/usr/bin/env bash
# Builds a database of N companies (default 1,000) as the demonstration seeds its one
# company, for timing the host program over many companies:
#   bash bench/banco_empresas.sh DORVA ARQ.fdb [N]
#   time DORVA esocial gerar --banco ARQ.fdb --evento S-1005 --referencia 202401 --sim
# DORVA is the built host program (build/Host/dorva). Each company has its phase dates,
# its monthly eSocial and social-security rows and the monthly salary item on its payroll,
# so S-1005 and S-1010 store one event per company; and a judicial process without suspensions,
# so S-1070 stores one process event per company and regenerates nothing.
set -euo pipefail
dorva=$1
banco=$2
n=${3:-1000}
script=$(mktemp /tmp/dorva-empresas-XXXXXX.sql)
trap 'rm -f "$script"' EXIT

# A valid CNPJ of the company: root 10000000 + n, head office 0001, both check digits.
cnpj() {
  local b
  b=$(printf '%08d0001' $((10000000 + $1)))
  local n k s d
  for n in 12 13; do
    s=0
    for ((k = 0; k < n; k++)); do s=$((s + ${b:n-1-k:1} * (k % 8 + 2))); done
    d=$((s % 11 < 2 ? 0 : 11 - s % 11))
    b=$b$d
  done
  echo "$b"
}

{
  echo "insert into KRH_BASE_TTERCEIROS (BDCODIGO, BDCODTERC, BDDESCRICAO) values (1, 115, 'Terceiros do comércio');"
  echo "insert into KRH_BASE_TFPAS_TERCEIROS (BDCODFPASTERC, BDCODFPAS, BDCODTERC) values (1, 515, 1);"
  echo "insert into TCNAE (BDCODCNAE, BDCLASSIFICACAO, BDTAXACNAE) values (1, '1091-1/02', '2.00');"
  echo "insert into TPERSONALIZACAO (BDCODIGO) values (123);"
  echo "insert into KRH_ESOCIAL_TINCID_IRRF (BDCODIRRF, BDDESCIRRF, BDDESCAUXIRRF) values ('11', 'Remuneração mensal', '');"
  echo "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER, BDINATIVAVER) values (10, 'SALÁRIO MENSAL', '1.001.001.001', 'FALSE');"
  echo "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDINSSVER, BDIRVER, BDFGTSVER, BDRENDISENTOIRVER, BDCODINCIDINSS, BDCODINCIDIRRF, BDCODINCIDFGTS, BDTETOREMUN, BDINCIDPISVER, BDCODINCIDPIS) values (10, 201801, 0, 1, 1, 1, 'FALSE', '11', '11', '11', 0, 'FALSE', '00');"
  echo "insert into KRH_BASE_TRUBRICAESOCIAL (BDCHAVE, BDDESCRICAO) values (1000, 'Salário');"
  echo "insert into KRH_BASE_TRUBRICAESOCIAL_VER (BDCODVER, BDCHAVE) values (10, 1000);"
  echo "insert into TUF (BDCODUF, BDSIGLAUF, BDNOMUF) values (35, 'SP', 'São Paulo');"
  echo "insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF, BDCODIBGE) values (1, 'São Paulo', 35, 3550308);"
  for ((e = 1; e <= n; e++)); do
    echo "insert into TEMPRESAS (BDCODEMP, BDCODMATRIZ, BDCNPJEMP, BDSITUACAOESOCIAL, BDEXPINIESOCIAL) values ($e, 0, '$(cnpj $e)', 1, 'TRUE');"
    echo "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDAPEEMP, BDCODNATJUR, BDSITEMP, BDCODCNAE) values ($e, 201801, 'Padaria $e Ltda', 'Padaria $e', 2062, 'FALSE', 1);"
    echo "insert into KRH_ESOCIAL_TFASEAMENTO (BDCODEMP, BDDATAINITABELA, BDDATAININAOPERIOD, BDDATAINIPERIOD, BDREFINITABELA, BDREFININAOPERIOD, BDREFINIPERIOD, BDOPCAOESOCIAL, BDGRUPO) values ($e, '2018-01-08', '2018-03-01', '2018-05-01', 201801, 201803, 201805, 1, 2);"
    echo "insert into KRHF_BASE_TEMPESOCIAL (BDCODEMP, BDREFEMP, BDCODCLATRI, BDINDICATIVOREGELETR) values ($e, 201801, 99, 1);"
    echo "insert into KRHF_BASE_TEMPGPS (BDCODEMP, BDREFEMP, BDCODFPAS, BDCODFPASTERC, BDSIMPLESGPS, BDFAP, BDRAT) values ($e, 201801, 515, 1, 0, 1.0000, 2);"
    echo "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER) values ($e, 100, 202401, 10);"
    echo "insert into TPROCESSO_JUDADM (BDCODEMP, BDCODPROCESSO, BDTIPOPROCESSO, BDNROPROCESSO, BDREFINIPROCESSO, BDMODULOPROCESSO, BDCODCID, BDCODVARA, BDCODAUTPROC, BDCODMATPROC) values ($e, 10, 2, '00012345620238260001', 202301, 0, 1, 12, 1, 1);"
  done
} >"$script"

"$dorva" db criar "$banco"
"$dorva" db sql "$banco" "$script"
