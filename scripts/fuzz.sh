#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer) and
# fuzzes the whole calculation path for the given number of seconds (default 60), then the
# constants file's splitter for a quarter of that. The corpora grow in .fuzz-corpus/;
# crashes are written to build-fuzz/crashes/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DQUILLET_FUZZ=ON -DQUILLET_TESTS=OFF -DQUILLET_BENCH=OFF -DQUILLET_UI=OFF \
    -DQUILLET_WERROR=ON >/dev/null
cmake --build build-fuzz --target calculation_fuzzer constants_fuzzer
mkdir -p .fuzz-corpus/calculation .fuzz-corpus/constants build-fuzz/crashes build-fuzz/seeds
# Seeds: every measured case, its precision digit in front of the text.
i=0
tail -n +2 tests/data/engine-cases.tsv | while IFS=$'\t' read -r precision typed _; do
    i=$((i + 1))
    printf '%s%s' "$precision" "$typed" >"build-fuzz/seeds/case-$i"
done
build-fuzz/fuzz/calculation_fuzzer -max_total_time="$seconds" -max_len=8192 \
    -artifact_prefix=build-fuzz/crashes/ -print_final_stats=1 \
    .fuzz-corpus/calculation build-fuzz/seeds 2>&1 | tail -n 12
build-fuzz/fuzz/constants_fuzzer -max_total_time=$((seconds / 4 + 1)) -max_len=4096 \
    -artifact_prefix=build-fuzz/crashes/ -print_final_stats=1 \
    .fuzz-corpus/constants 2>&1 | tail -n 12
