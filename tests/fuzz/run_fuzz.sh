#!/bin/sh
# Builds the job input fuzz target with clang and runs it.
#   tests/fuzz/run_fuzz.sh BUILD_DIR [SECONDS]
# BUILD_DIR receives the binary, a working corpus (seeded from tests/fuzz/corpus) and any
# crashing inputs (crash-*); a crashing input belongs in tests/run/data/ as a regression
# case (extension .fuzz) once it is mended.
set -eu
build=${1:?usage: run_fuzz.sh BUILD_DIR [SECONDS]}
seconds=${2:-120}
src=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$build/fuzz/corpus"
cp -n "$src"/tests/fuzz/corpus/* "$build/fuzz/corpus/" 2>/dev/null || true
cd "$build/fuzz"
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -ffp-contract=off -I"$src/src" -I"$src/tests" -DKALVO_VERSION='"fuzz"' \
    "$src/tests/fuzz/jobinput_fuzz.cc" $(find "$src/src" -name '*.cpp' | sort) \
    -ldl -o jobinput_fuzz
./jobinput_fuzz -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=4096 \
    -print_final_stats=1 corpus
