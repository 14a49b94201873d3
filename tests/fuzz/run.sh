#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for the given number of seconds on its corpus.
#   tests/fuzz/run.sh [seconds per target] [target ...]     (default: 10 seconds, every target)
# New inputs found go to build-fuzz/corpus/<target>; the seed corpus in the repo stays as it is.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
seconds=${1:-10}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(komplex binarni text sylk schranka vyraz)

"$top/scripts/deps.sh" clang libclang-rt-14-dev
build="$top/build-fuzz"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j "$(nproc)"

for t in "${targets[@]}"; do
  work="$build/corpus/$t"
  mkdir -p "$work"
  echo "== fuzz_$t for ${seconds}s"
  # The memory bound is far above what a valid input of this size can need: a reader that allocates by
  # what a header claims, not by what the file holds, trips it.
  log="$build/fuzz_$t.log"
  status=0
  "$build/fuzz_$t" "$work" "$here/corpus/$t" -max_total_time="$seconds" -rss_limit_mb=1024 \
      -malloc_limit_mb=256 -max_len=4096 -timeout=20 -print_final_stats=1 -artifact_prefix="$build/" >"$log" 2>&1 || status=$?
  grep -E '^stat::(number_of_executed_units|peak_rss_mb)|DONE|ERROR|SUMMARY|Test unit written' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -n 60 "$log"
    echo "fuzz_$t failed"
    exit 1
  fi
done
