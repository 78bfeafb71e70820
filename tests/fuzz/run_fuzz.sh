#!/bin/sh
# Configures and builds the fuzz targets with clang (-DKALVO_FUZZ=ON) and runs one.
#   tests/fuzz/run_fuzz.sh BUILD_DIR [SECONDS] [TARGET]
# BUILD_DIR/fuzz receives the binary, a working corpus (seeded from tests/fuzz/corpus) and
# any crashing or hanging inputs (crash-*, timeout-*). Every such input goes into
# tests/fuzz/regressions/ (extension .fuzz) once it is mended; the normal test suite replays
# each file there.
set -eu
build=${1:?usage: run_fuzz.sh BUILD_DIR [SECONDS] [TARGET]}
seconds=${2:-120}
target=${3:-jobinput_fuzz}
src=$(cd "$(dirname "$0")/../.." && pwd)
cmake -S "$src" -B "$build" -DKALVO_FUZZ=ON -DKALVO_TESTS=OFF \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target "$target" -j"$(nproc)"
mkdir -p "$build/fuzz/corpus"
cp -n "$src"/tests/fuzz/corpus/* "$build/fuzz/corpus/" 2>/dev/null || true
cd "$build/fuzz"
"./$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=4096 \
    -print_final_stats=1 corpus
