#!/usr/bin/env bash
# A company's month through the host program, step by step, then the same month again:
#   bash bench/mes_host.sh DORVA SEMEIA ARQ.fdb N
# DORVA is the built host program (build/Host/dorva), SEMEIA the seed (build/bench/semeia_admissoes),
# ARQ.fdb a database that does not exist yet (left behind for a look; delete it after). The seed
# is one company with N workers and February 2024's payroll (`semeia_admissoes ARQ N --folha`).
# Prints, for each step and each pass, the exit code, the elapsed seconds, the user and system
# seconds of processor time, the events stored and the events a second.
set -euo pipefail
dorva=$1
semeia=$2
banco=$3
n=$4
medida=$(mktemp /tmp/dorva-mes-XXXXXX)
trap 'rm -f "$medida"' EXIT

"$semeia" "$banco" "$n" --folha

# Events of kind $1 stored in the database (the host's own listing, one line an event).
guardados() {
  "$dorva" esocial eventos --banco "$banco" --empresa 1 --evento "$1" | grep -c "^ *[0-9]" || true
}

printf '%-6s %-7s %3s %8s %8s %8s %8s %10s\n' passo evento rc real_s user_s sys_s eventos eventos_s
for passo in 1 2; do
  for evento in S-1000 S-1005 S-1010 S-2200 S-1200 S-1210 S-1299; do
    antes=$(guardados "$evento")
    set +e
    /usr/bin/time -f '%e %U %S' -o "$medida" "$dorva" esocial gerar --banco "$banco" --evento "$evento" \
      --empresa 1 --referencia 202402 --sim >/dev/null 2>&1
    rc=$?
    set -e
    depois=$(guardados "$evento")
    read -r real user sys <"$medida"
    novos=$((depois - antes))
    taxa=$(awk -v n="$novos" -v t="$real" 'BEGIN { printf "%.0f", (t > 0 ? n / t : 0) }')
    printf '%-6s %-7s %3s %8s %8s %8s %8s %10s\n' "$passo" "$evento" "$rc" "$real" "$user" "$sys" "$novos" "$taxa"
  done
done
