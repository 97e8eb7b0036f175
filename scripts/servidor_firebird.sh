#!/usr/bin/env bash
# Starts (iniciar) or stops (parar) a private Firebird server on a loopback port for the tests
# of the multi-user setup. Everything it uses lives in PASTA: its own root folder (firebird.conf
# and the links to the packaged plugins and messages), its own security database created fresh
# with a random SYSDBA password, its own lock folder. Nothing machine-wide is changed or
# stopped, so several runs on one machine (or beside an office's own server) never meet.
#   servidor_firebird.sh iniciar PASTA   -> PASTA/porta, PASTA/senha (mode 600), PASTA/pid
#   servidor_firebird.sh parar PASTA
# DORVA_TESTE_PORTA forces one port; otherwise the first free one of a range is taken.
set -euo pipefail
acao=${1:?uso: servidor_firebird.sh iniciar|parar PASTA}
pasta=${2:?uso: servidor_firebird.sh iniciar|parar PASTA}
if [ -d "$pasta" ]; then pasta=$(cd "$pasta" && pwd); fi

# The packaged server's root (plugins, messages, character sets), wherever the architecture puts it.
raiz_pacote() {
  local r
  for r in /usr/lib/*/firebird/3.0 /usr/lib/firebird/3.0 /opt/firebird; do
    if [ -f "$r/plugins/libEngine12.so" ]; then printf '%s' "$r"; return 0; fi
  done
  echo "Servidor Firebird 3 não encontrado (instale firebird3.0-server-core; veja scripts/instalar.sh)" >&2
  return 1
}

# The pid file's process is this folder's server (a pid left by a run that died may be reused).
nosso_servidor() {
  [ -r "/proc/$1/environ" ] && tr '\0' '\n' <"/proc/$1/environ" 2>/dev/null | grep -qxF "FIREBIRD=$pasta/raiz"
}

parar() {
  [ -f "$pasta/pid" ] || return 0
  local pid
  pid=$(cat "$pasta/pid")
  if nosso_servidor "$pid" && kill "$pid" 2>/dev/null; then
    for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
  fi
  rm -f "$pasta/pid"
}

# The private root: the packaged files linked, the configuration our own.
montar_raiz() {
  local origem=$1 item
  rm -rf "$pasta/raiz" "$pasta/trava" "$pasta/temp"
  mkdir -p "$pasta/raiz" "$pasta/trava" "$pasta/temp"
  for item in "$origem"/*; do
    case "$(basename "$item")" in
      firebird.conf | databases.conf) ;;
      *) ln -s "$(readlink -f "$item")" "$pasta/raiz/$(basename "$item")" ;;
    esac
  done
  cat >"$pasta/raiz/databases.conf" <<EOF
security.db = $pasta/security3.fdb
{
	RemoteAccess = false
}
EOF
}

escrever_conf() {
  cat >"$pasta/raiz/firebird.conf" <<EOF
RemoteServicePort = $1
RemoteBindAddress = 127.0.0.1
SecurityDatabase = $pasta/security3.fdb
TempDirectories = $pasta/temp
UdfAccess = None
EOF
}

# Embedded access, inside the private root and lock folder only.
isql_privado() {
  FIREBIRD="$pasta/raiz" FIREBIRD_LOCK="$pasta/trava" isql-fb -q -user SYSDBA "$@" >/dev/null 2>&1
}

# A fresh security database with SYSDBA's password, and the probe database that tells our
# server from another one on the same port (the password is fed through stdin, never an argument).
criar_bancos() {
  rm -f "$pasta/security3.fdb" "$pasta/sonda.fdb"
  printf "create database '%s';\n" "$pasta/security3.fdb" | isql_privado
  printf "create user SYSDBA password '%s' using plugin Srp;\ncommit;\n" "$(cat "$pasta/senha")" \
    | isql_privado "$pasta/security3.fdb"
  printf "create database '%s';\n" "$pasta/sonda.fdb" | isql_privado
}

porta_ocupada() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

# Our server answers on the port: the password it accepts is ours.
responde() {
  echo "select 1 from rdb\$database;" | isql-fb -q -user SYSDBA -fetch_password "$pasta/senha" \
    "127.0.0.1/$1:$pasta/sonda.fdb" >/dev/null 2>&1
}

# Starts the server on port $1 and waits until it answers; 1 when another took the port.
tentar_porta() {
  local porta=$1 pid
  escrever_conf "$porta"
  FIREBIRD="$pasta/raiz" FIREBIRD_LOCK="$pasta/trava" /usr/sbin/firebird >"$pasta/servidor.log" 2>&1 &
  pid=$!
  echo "$pid" >"$pasta/pid"
  for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    if porta_ocupada "$porta" && responde "$porta"; then return 0; fi
    sleep 0.1
  done
  parar
  return 1
}

iniciar() {
  local origem primeira porta i
  origem=$(raiz_pacote)
  parar
  mkdir -p "$pasta"
  chmod 700 "$pasta"
  pasta=$(cd "$pasta" && pwd)
  (umask 077 && head -c 32 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 20 >"$pasta/senha")
  montar_raiz "$origem"
  escrever_conf 0
  criar_bancos || { echo "Não foi possível criar o banco de segurança do servidor de teste em $pasta" >&2; exit 1; }
  # Below the ephemeral ports; each run starts at its own place in the range.
  primeira=$((30500 + $$ % 400))
  for i in $(seq 0 99); do
    porta=${DORVA_TESTE_PORTA:-$((30500 + (primeira - 30500 + i) % 400))}
    if ! porta_ocupada "$porta" && tentar_porta "$porta"; then
      printf '%s' "$porta" >"$pasta/porta"
      return 0
    fi
    [ -z "${DORVA_TESTE_PORTA:-}" ] || break
  done
  echo "O servidor Firebird de teste não conseguiu uma porta livre (veja $pasta/servidor.log)" >&2
  exit 1
}

case "$acao" in
  iniciar) iniciar ;;
  parar) parar ;;
  *) echo "uso: servidor_firebird.sh iniciar|parar PASTA" >&2; exit 2 ;;
esac
