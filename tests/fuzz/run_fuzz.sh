#!/bin/sh
# Configures and builds the fuzz targets with clang (-DKALVO_FUZZ=ON) and runs one.
#   tests/fuzz/run_fuzz.sh BUILD_DIR [SECONDS] [TARGET] [libFuzzer option...]
# TARGET is jobinput_fuzz (the default), changecodes_fuzz, rdfree_fuzz, settings_fuzz,
# pages_fuzz, databank_fuzz, databuild_fuzz (the data builder's parsers), drawing_fuzz,
# reportfile_fuzz, metafile_fuzz, values_fuzz or vocabulary_fuzz. BUILD_DIR/fuzz
# receives the binaries, a working corpus per
# target (BUILD_DIR/fuzz/corpus-NAME, seeded from tests/fuzz/corpus/NAME) and any crashing
# or hanging inputs (crash-*, timeout-*). Every such input goes into tests/fuzz/regressions/
# as NAME-what.fuzz once it is mended; the normal test suite replays each file there
# through the target NAME names.
set -eu
build=${1:?usage: run_fuzz.sh BUILD_DIR [SECONDS] [TARGET] [libFuzzer option...]}
seconds=${2:-120}
target=${3:-jobinput_fuzz}
[ $# -ge 3 ] && shift 3 || shift $#
name=${target%_fuzz}
src=$(cd "$(dirname "$0")/../.." && pwd)
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$src" -B "$build" -DKALVO_FUZZ=ON -DKALVO_TESTS=OFF \
      -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --target "$target" -j"$(nproc)"
mkdir -p "$build/fuzz/corpus-$name"
cp -n "$src/tests/fuzz/corpus/$name"/* "$build/fuzz/corpus-$name/" 2>/dev/null || true
cd "$build/fuzz"
"./$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=4096 \
    -print_final_stats=1 "$@" "corpus-$name"
