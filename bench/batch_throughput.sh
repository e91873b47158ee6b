#!/usr/bin/env bash
# Lines per second that quillet-eval --batch streams: 2 million typical lines, best of 3.
set -euo pipefail
cd "$(dirname "$0")/.."
eval=build/quillet-eval
lines=${1:-2000000}
input=$(mktemp)
trap 'rm -f "$input"' EXIT
texts=('2+3' '2,5*Sin(Pi/6)' '1/3' '(1+2)*3-4/5' 'Sqrt(2)*Sqrt(2)' 'Lg(1000)+Ln(2,718281828)'
       '2^10-1' 'Cos(Pi/3)+Tan(Pi/4)' '100*1,18^5' 'RToD(ATan(1))' 'Abs(-5,5)+Int(7,9)' '1/0')
block=$(for t in "${texts[@]}"; do printf '2\t%s\n' "$t"; done)
{ yes "$block" || true; } | head -n "$lines" >"$input"
best=0
for _ in 1 2 3; do
    start=$(date +%s%N)
    "$eval" --batch <"$input" >/dev/null 2>&1 || true
    t=$(($(date +%s%N) - start))
    if [ "$best" -eq 0 ] || [ "$t" -lt "$best" ]; then best=$t; fi
done
awk -v n="$lines" -v ns="$best" 'BEGIN {
    printf "quillet-eval --batch: %d lines in %.3f s: %.2f million lines/s (goal: at least 2)\n",
           n, ns / 1e9, n / (ns / 1e9) / 1e6 }'
