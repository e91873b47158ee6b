#!/usr/bin/env bash
# Start-up time and memory of the calculator against a bare Qt 6 window, in one run under
# Xvfb, without and with a window manager (openbox). Not a test: it prints figures and never
# fails on them.
#
#   bench/startup/run.sh [executable] [rounds] [earlier-executable]
#                                                  (defaults: build/quillet, 21, none)
#
# Each round starts every case once, interleaved, in an order that turns from round to round,
# and measures (mapwait.c) the time from exec to the first MapNotify of its top-level window,
# the time to its first painted frame (more than one colour), and VmRSS one second later.
# Cases: the calculator with the default const.txt, the bare window (bare_window.cpp), the
# calculator with a 100,000-line const.txt. The table gives the medians of the per-round
# ratios to the bare window of the same round. An earlier build, when given, runs as two more
# cases in the same rounds, so that before and after come from one run. With
# QUILLET_BENCH_RAW=folder the figures of every round are kept there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exe=$(realpath "${1:-$here/../../build/quillet}")
rounds=${2:-21}
earlier=${3:+$(realpath "$3")}
[ -x "$exe" ] || { echo "no executable at $exe" >&2; exit 2; }
[ -z "$earlier" ] || [ -x "$earlier" ] || { echo "no executable at $3" >&2; exit 2; }

root=$(mktemp -d /tmp/quillet-bench.XXXXXX)
# shellcheck source=tests/system/lib.sh
. "$here/../../tests/system/lib.sh"
# stop_displays waits for servers it has just killed; under set -e that wait would end the
# trap before the scratch folder is removed
trap 'stop_displays || :; rm -rf "$root"' EXIT
trap 'exit 130' INT TERM

gcc -O2 -o "$root/mapwait" "$here/mapwait.c" -lX11
# shellcheck disable=SC2046 # pkg-config prints several words on purpose
g++ -O2 -fPIC -std=c++20 -o "$root/bare" "$here/bare_window.cpp" \
    $(pkg-config --cflags --libs Qt6Widgets)

start_display display_bare && start_display display_wm wm || exit 2
export QT_QPA_PLATFORM=xcb

awk 'BEGIN { for (i = 1; i <= 100000; i++) printf "%d*Sin(Pi/%d)\r\n", i, i % 7 + 1 }' \
    >"$root/const-100k.txt"
declare -A cmd=([bare]="$root/bare")
cases=(bare)
calculator_cases() { # name executable: the program with the default and the long const.txt
    mkdir "$root/$1" "$root/$1+100k"
    cp "$2" "$root/$1/quillet"
    cp "$2" "$root/$1+100k/quillet"
    cp "$root/const-100k.txt" "$root/$1+100k/const.txt"
    cmd[$1]=$root/$1/quillet
    cmd[$1+100k]=$root/$1+100k/quillet
    cases+=("$1" "$1+100k")
}
calculator_cases calculator "$exe"
[ -z "$earlier" ] || calculator_cases earlier "$earlier"
declare -A displays=([none]=$display_bare [openbox]=$display_wm)

# A failed run still writes a row, "- - -", so that row n of every file is round n.
measure() { # wm case -> appends "map paint kb" to $root/<wm>-<case>.txt
    local out
    if out=$(cd "$root" && DISPLAY=${displays[$1]} "$root/mapwait" "${cmd[$2]}" 2>&1) &&
        [[ $out =~ map_ms=([0-9.]+)\ paint_ms=([0-9.-]+)\ rss_kb=([0-9]+) ]]; then
        echo "${BASH_REMATCH[1]} ${BASH_REMATCH[2]} ${BASH_REMATCH[3]}" >>"$root/$1-$2.txt"
    else
        echo "  $1 $2: $out" >&2
        echo "- - -" >>"$root/$1-$2.txt"
    fi
}

for wm in none openbox; do # warm the page cache and the font cache; not counted
    for c in "${cases[@]}"; do
        measure "$wm" "$c"
        : >"$root/$wm-$c.txt"
    done
done
# Each round starts at another case and another display, so that no case always comes
# right after the same one.
wms=(none openbox)
for i in $(seq "$rounds"); do
    for w in 0 1; do
        wm=${wms[(i + w) % 2]}
        for k in "${!cases[@]}"; do measure "$wm" "${cases[(i + k) % ${#cases[@]}]}"; done
    done
    printf '\r%d/%d rounds' "$i" "$rounds" >&2
done
[ -z "${QUILLET_BENCH_RAW:-}" ] || cp "$root"/*-*.txt "$QUILLET_BENCH_RAW"/
echo >&2

# median <format>: the median of the numbers on stdin, one a line, the mean of the middle two
# for an even count; nan when there are none.
median() {
    sort -g | awk -v fmt="$1" '{ v[NR] = $1 } END { if (NR == 0) { print "nan"; exit }
        printf fmt "\n", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
# Failed runs ("-") and a never-painted window's negative paint time are no figures.
awk_figure='function figure(x) { return x ~ /^[0-9]*\.?[0-9]+$/ && x + 0 > 0 }'

# median of column col of the per-round ratios case / bare
ratio() { # wm case col
    paste -d' ' "$root/$1-$2.txt" "$root/$1-bare.txt" |
        awk -v col="$3" "$awk_figure"'
            { a = $col; b = $(col + 3); if (figure(a) && figure(b)) print a / b }' |
        median %.2f
}
bare_median() { # wm col [divisor]
    awk -v col="$2" -v d="${3:-1}" "$awk_figure"' { if (figure($col)) print $col / d }' \
        "$root/$1-bare.txt" |
        median %.1f
}

echo "medians of per-round ratios to the bare window ($rounds rounds; goals: map <= 1.25,"
echo "first painted frame <= 1.05, memory <= 1.05, the 100,000-line case <= 1.15)"
printf '%-10s %-16s %8s %12s %8s\n' "wm" case map "first frame" memory
for wm in none openbox; do
    for c in "${cases[@]:1}"; do
        printf '%-10s %-16s %8s %12s %8s\n' "$wm" "$c" "$(ratio "$wm" "$c" 1)" \
            "$(ratio "$wm" "$c" 2)" "$(ratio "$wm" "$c" 3)"
    done
    printf '%-10s %-16s %8s %12s %8s\n' "$wm" "(bare: ms, MB)" "$(bare_median "$wm" 1)" \
        "$(bare_median "$wm" 2)" "$(bare_median "$wm" 3 1024)"
done
