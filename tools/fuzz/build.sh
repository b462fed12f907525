#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang 14 into build-fuzz/ (or $ORCHARDINE_FUZZ_DIR).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${ORCHARDINE_FUZZ_DIR:-$root/build-fuzz}
CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$out" -DORCHARDINE_FUZZ=ON -DORCHARDINE_TESTS=OFF \
  -DORCHARDINE_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=()
for src in "$root"/tools/fuzz/*Fuzz.cpp; do targets+=("$(basename "$src" .cpp)"); done
cmake --build "$out" -j "$(nproc)" --target "${targets[@]}"
