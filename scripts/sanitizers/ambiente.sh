# Settings of the build under AddressSanitizer (with LeakSanitizer) and UndefinedBehaviorSanitizer,
# sourced by scripts/testes.sh. To run that build's tests by hand: `source` this file, then
# ctest in the sanitizer build folder.
# shellcheck shell=bash disable=SC2034  # the flags are read by the script that sources this
pasta_sanitizers=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Compile and link flags. The frame pointers give whole stacks to the leak reports, which
# read them at every allocation; UB stops the test at once, like a memory error.
dorva_flags_san="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
# The optimisation of that build: -O1, the level usual for AddressSanitizer, catches the same
# faults as -O2 (tests/sanitizadores) and compiles the instrumented code in about 70 % of the
# time; line tables (-g1) are all the reports' stacks need, and cut another quarter.
dorva_otimizacao_san="-O1 -g1 -DNDEBUG"
# GCC's -Wmaybe-uninitialized is unreliable on instrumented code (its manual says so): under
# ASan it flags libstdc++'s own <regex>. The normal build keeps the warning.
dorva_avisos_san="-Wno-maybe-uninitialized"

opcoes_asan=(
  # The first report ends the binary, as a failed test.
  halt_on_error=1
  # LeakSanitizer at the exit of every test binary and of the host program the tests start,
  # so that the tests of release and ownership also prove that nothing is left behind.
  detect_leaks=1
  # A local used after its function returned; a static read from another file before it is built.
  detect_stack_use_after_return=1
  check_initialization_order=1
  strict_init_order=1
  # Strings given to libc must end in their NUL.
  strict_string_checks=1
  # Firebird's engine (libEngine12.so, loaded with dlopen) keeps thread-local data in dynamic
  # TLS. The runtime guesses where such a block lies from glibc's internal layout; in the host
  # program the guess for the engine's block comes out as a bogus range, and LeakSanitizer dies
  # with "Tracer caught signal 11" at exit. Turned off, it still scans every thread's static
  # TLS, where all of ours lives (no library of ours is loaded with dlopen).
  intercept_tls_get_addr=0
)
ASAN_OPTIONS=$(IFS=:; echo "${opcoes_asan[*]}")
export ASAN_OPTIONS
# The path quoted, as the runtimes split options on blanks too; the list of suppressions used
# left out of the output, which the tests of the host program read.
# shellcheck disable=SC2089,SC2090  # the quotes are for the runtime, not for the shell
export LSAN_OPTIONS="suppressions='$pasta_sanitizers/lsan.supp':print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:report_error_type=1"
