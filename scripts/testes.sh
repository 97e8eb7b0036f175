#!/usr/bin/env bash
# Installs, builds and runs every test twice: in the normal build, then in a build under
# AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer. The tests of the
# multi-user setup run against a private Firebird server started here on a free loopback port
# (scripts/servidor_firebird.sh: its own configuration, security database and lock folder, so
# runs side by side never meet) and stopped afterwards, each run with a database of its own on it.
# First of all the format check (scripts/formato.sh); both builds treat warnings as errors.
# The sanitizer build runs in the background, at the lowest priority, while the normal tests
# run: they leave most processors idle, and the normal tests keep their pace. Its progress goes
# to build-san/compilacao.log; a failure shows its last lines. At the end, each phase's time.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
inicio=$SECONDS
fases=()
fase() { fases+=("$1: $((SECONDS - inicio)) s"); inicio=$SECONDS; }
bash "$raiz/scripts/instalar.sh" --so-pacotes
bash "$raiz/scripts/formato.sh"
fase "pacotes e formato"
bash "$raiz/scripts/instalar.sh"
fase "build normal"
build=${DORVA_BUILD_DIR:-$raiz/build}
build_san=${DORVA_BUILD_SAN_DIR:-$raiz/build-san}

# The sanitizer build leaves the benchmarks out: nothing runs them there. Its settings stay
# in subshells, out of the normal run.
(
  source "$raiz/scripts/sanitizers/ambiente.sh"
  cmake -S "$raiz" -B "$build_san" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
    -DDORVA_AVISOS_COMO_ERROS=ON -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$dorva_otimizacao_san" \
    -DCMAKE_CXX_FLAGS="$dorva_flags_san $dorva_avisos_san" -DCMAKE_EXE_LINKER_FLAGS="$dorva_flags_san" \
    -DCMAKE_SHARED_LINKER_FLAGS="$dorva_flags_san" >/dev/null
)
registro_san="$build_san/compilacao.log"
echo "Compilando em $build_san, em segundo plano (progresso em $registro_san)"
# A session of its own, so that an early exit stops the whole build (make and its compilers).
setsid nice -n 19 cmake --build "$build_san" -j"$(nproc)" >"$registro_san" 2>&1 &
pid_san=$!

srv=$(mktemp -d /tmp/dorva-srv-XXXXXX)
trap 'kill -- -"$pid_san" 2>/dev/null || true; bash "$raiz/scripts/servidor_firebird.sh" parar "$srv"; rm -rf "$srv"' EXIT
bash "$raiz/scripts/servidor_firebird.sh" iniciar "$srv"
servidor="127.0.0.1/$(cat "$srv/porta")"
export DORVA_TESTE_SENHA_ARQUIVO="$srv/senha"

# Both runs always go, so that one failing still shows what the other finds.
falhas=0
echo "Testes do build normal ($build)"
(cd "$build" && DORVA_TESTE_SERVIDOR="$servidor:$srv/servidor.fdb" \
  ctest --output-on-failure -j"$(nproc)" --timeout 600) || falhas=$((falhas + 1))
fase "testes do build normal (com o build sob sanitizadores ao lado)"
if wait "$pid_san"; then
  fase "resto do build sob sanitizadores"
  echo "Testes sob AddressSanitizer e UndefinedBehaviorSanitizer ($build_san)"
  (source "$raiz/scripts/sanitizers/ambiente.sh" && cd "$build_san" \
    && DORVA_TESTE_SERVIDOR="$servidor:$srv/servidor-san.fdb" ctest --output-on-failure -j"$(nproc)" --timeout 600) \
    || falhas=$((falhas + 1))
  fase "testes sob sanitizadores"
else
  echo "O build sob sanitizadores falhou; as últimas linhas de $registro_san:" >&2
  tail -n 60 "$registro_san" >&2
  falhas=$((falhas + 1))
fi
echo "Tempo de cada fase:"
printf '  %s\n' "${fases[@]}"
exit $((falhas > 0))
