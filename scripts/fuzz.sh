#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer) and
# fuzzes each for its share of the given seconds (default 60): the whole calculation path
# half of the time, the others the rest. With a worker count, every target runs that many
# libFuzzer processes side by side (-fork). The corpora grow in .fuzz-corpus/; crashes are
# written to build-fuzz/crashes/.
#
#   scripts/fuzz.sh [seconds] [workers]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
workers=${2:-1}
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DQUILLET_FUZZ=ON -DQUILLET_TESTS=OFF -DQUILLET_BENCH=OFF \
    -DQUILLET_UI=OFF -DQUILLET_WERROR=ON >/dev/null
# target, share of the time in eighths, -max_len
targets=(
    "calculation_fuzzer 4 8192"
    "constants_fuzzer 1 4096"
    "cp1251_fuzzer 1 4096"
    "log_entry_fuzzer 1 4096"
    "batch_lines_fuzzer 1 4096"
)
names=()
for t in "${targets[@]}"; do names+=("${t%% *}"); done
cmake --build build-fuzz --target "${names[@]}"
mkdir -p build-fuzz/crashes build-fuzz/seeds/calculation
# Seeds of the calculation: every measured case, its precision digit in front of the text.
i=0
tail -n +2 tests/data/engine-cases.tsv | while IFS=$'\t' read -r precision typed _; do
    i=$((i + 1))
    printf '%s%s' "$precision" "$typed" >"build-fuzz/seeds/calculation/case-$i"
done

fork=()
[ "$workers" -gt 1 ] && fork=(-fork="$workers" -ignore_crashes=0)
status=0
for t in "${targets[@]}"; do
    read -r name share maxlen <<<"$t"
    corpus=.fuzz-corpus/${name%_fuzzer}
    mkdir -p "$corpus"
    seeds=()
    [ "$name" = calculation_fuzzer ] && seeds=(build-fuzz/seeds/calculation)
    echo "== $name"
    "build-fuzz/fuzz/$name" -max_total_time=$((seconds * share / 8 + 1)) -max_len="$maxlen" \
        "${fork[@]}" -artifact_prefix=build-fuzz/crashes/ -print_final_stats=1 \
        "$corpus" "${seeds[@]}" >"build-fuzz/$name.out" 2>&1 || status=1
    if [ "$workers" -gt 1 ]; then # the last progress line counts all workers' runs
        grep -E '^#[0-9]+: cov' "build-fuzz/$name.out" | tail -n 1
        grep -E '^(INFO: exiting|==[0-9]+==ERROR|SUMMARY)' "build-fuzz/$name.out" | tail -n 3
    else
        grep -E '^(stat::|#[0-9]+.*DONE|==[0-9]+==ERROR|SUMMARY)' "build-fuzz/$name.out" | tail -n 8
    fi
    [ "$status" -eq 0 ] || { echo "$name found a crash: see build-fuzz/$name.out"; tail -n 30 "build-fuzz/$name.out"; exit 1; }
done
