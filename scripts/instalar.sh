#!/usr/bin/env bash
# Installs what the build and the tests need (Debian 12, as root) and builds the project.
# Quick when everything is already there. The installation is quiet; the build shows its progress.
#   bash scripts/instalar.sh [-DOPCAO=VALOR ...]   the arguments go to the build's cmake; they stay in its cache
#   bash scripts/instalar.sh --so-pacotes          the packages only, no build
#   bash scripts/instalar.sh --so-dorva            the host program only (no tests, no benchmarks)
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
pacotes=(g++ cmake make pkg-config libgtest-dev libbenchmark-dev libpugixml-dev zlib1g-dev pxlib-dev libexpat1-dev
         firebird3.0-server-core firebird3.0-utils firebird-dev libfbclient2 firebird3.0-server libxml2-dev python3
         clang-format libarchive-dev)
faltam=()
for p in "${pacotes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltam+=("$p")
done
if [ ${#faltam[@]} -gt 0 ]; then
  echo "Instalando: ${faltam[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q >/dev/null
  # The server package must not start a service of its own: the tests start theirs.
  apt-get install -y -q --no-install-recommends "${faltam[@]}" >/dev/null
fi
[ "${1:-}" = "--so-pacotes" ] && exit 0
alvo=()
if [ "${1:-}" = "--so-dorva" ]; then
  alvo=(--target dorva)
  shift
fi
build=${DORVA_BUILD_DIR:-$raiz/build}
# One configuration for every script (demo.sh, testes.sh): warnings are errors from the first
# build on, so that no script's flag rebuilds the tree another script built.
cmake -S "$raiz" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDORVA_AVISOS_COMO_ERROS=ON "$@" >/dev/null
# The build shows its progress (the first one takes minutes); the targets already up to date
# are not listed, so a build with nothing to do prints only its first line.
echo "Compilando em $build"
cmake --build "$build" -j"$(nproc)" "${alvo[@]}" 2>&1 | { grep -v --line-buffered '^\[ *[0-9]*%\] Built target ' || true; }
