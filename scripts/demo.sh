#!/usr/bin/env bash
# Installs, builds the host program (showing the build's progress; the tests and benchmarks
# are left to scripts/testes.sh) and runs the demo on an embedded database in ./dados (or the
# folder given).
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
bash "$raiz/scripts/instalar.sh" --so-dorva
build=${DORVA_BUILD_DIR:-$raiz/build}
"$build/Host/dorva" demo --pasta "${1:-$raiz/dados}"
