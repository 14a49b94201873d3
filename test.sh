#!/usr/bin/env bash
# Builds Velorin 2 and runs every test: the ordinary build, the same tests built with the address and
# undefined-behaviour sanitizers, and a short run of each fuzz target on its seed corpus.
# Exits non-zero on any failure.
#   VELORIN_FUZZ_SECONDS  seconds per fuzz target (default 15; 0 skips fuzzing)
set -euo pipefail
cd "$(dirname "$0")"
# pdflatex and the headless spreadsheet are there only for the interop tests of clipboard blocks. Nothing
# else needs them.
scripts/deps.sh clang libclang-rt-14-dev texlive-latex-base libreoffice-calc-nogui
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

echo "== ordinary build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELORIN_BENCHMARKS=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== sanitizer build"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELORIN_SANITIZE=ON
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

seconds=${VELORIN_FUZZ_SECONDS:-15}
if [ "$seconds" -gt 0 ]; then
  echo "== fuzzing, ${seconds}s per target"
  tests/fuzz/run.sh "$seconds"
fi
