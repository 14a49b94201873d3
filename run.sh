#!/usr/bin/env bash
# Builds Velorin 2 and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELORIN_BENCHMARKS=OFF
cmake --build build -j "$(nproc)" --target velorin2
exec build/velorin2 "$@"
