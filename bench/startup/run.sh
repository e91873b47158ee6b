#!/usr/bin/env bash
# Start-up time and memory of the calculator against a bare Qt 6 window, under Xvfb with no
# window manager. Not a test: it prints figures and never fails on them.
#
#   bench/startup/run.sh [executable] [runs]     (defaults: build/quillet, 15)
#
# For each run: the time from exec to the first MapNotify of the program's top-level window
# (mapwait.c), and VmRSS one second later. Cases: the calculator with the default const.txt,
# the bare window (bare_window.cpp), and the calculator with a 100,000-line const.txt.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exe=$(realpath "${1:-$here/../../build/quillet}")
runs=${2:-15}
[ -x "$exe" ] || { echo "no executable at $exe" >&2; exit 2; }

work=$(mktemp -d /tmp/quillet-bench.XXXXXX)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

gcc -O2 -o "$work/mapwait" "$here/mapwait.c" -lX11
# shellcheck disable=SC2046 # pkg-config prints several words on purpose
g++ -O2 -fPIC -std=c++20 -o "$work/bare" "$here/bare_window.cpp" \
    $(pkg-config --cflags --libs Qt6Widgets)

# A display of our own, without a window manager.
for n in 60 61 62 63 64 65 66 67 68 69; do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -ac -nolisten tcp -screen 0 1024x768x24 >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        xdpyinfo -display ":$n" >/dev/null 2>&1 && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.05
    done
    if xdpyinfo -display ":$n" >/dev/null 2>&1; then
        export DISPLAY=":$n"
        break
    fi
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
done
[ -n "$xvfb_pid" ] || { echo "no free display in :60..:69" >&2; exit 2; }
export QT_QPA_PLATFORM=xcb

mkdir "$work/plain" "$work/big"
cp "$exe" "$work/plain/quillet"
cp "$exe" "$work/big/quillet"
awk 'BEGIN { for (i = 1; i <= 100000; i++) printf "%d*Sin(Pi/%d)\r\n", i, i % 7 + 1 }' \
    >"$work/big/const.txt"

declare -A cmd=([calculator]="$work/plain/quillet" [bare]="$work/bare"
                [calculator+100k]="$work/big/quillet")
cases=(calculator bare calculator+100k)

measure() { # case -> appends "ms kb" to $work/<case>
    local out
    if out=$(cd "$work" && "$work/mapwait" "${cmd[$1]}" 2>&1); then
        [[ $out =~ map_ms=([0-9.]+)\ rss_kb=([0-9]+) ]] &&
            echo "${BASH_REMATCH[1]} ${BASH_REMATCH[2]}" >>"$work/$1.txt"
    else
        echo "  $1: $out" >&2
    fi
}

for c in "${cases[@]}"; do # warm the page cache and the font cache; not counted
    measure "$c"
    : >"$work/$c.txt"
done
for i in $(seq "$runs"); do
    for c in "${cases[@]}"; do measure "$c"; done
    printf '\r%d/%d runs' "$i" "$runs" >&2
done
echo >&2

median() { # column of $work/<case>.txt
    awk -v col="$2" '{ print $col }' "$work/$1.txt" | sort -n |
        awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2];
                                  else printf "%.2f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

declare -A ms kb
printf '%-18s %5s %12s %12s\n' case runs "map ms" "VmRSS MB"
for c in "${cases[@]}"; do
    ms[$c]=$(median "$c" 1)
    kb[$c]=$(median "$c" 2)
    printf '%-18s %5d %12s %12s\n' "$c" "$(wc -l <"$work/$c.txt")" "${ms[$c]}" \
        "$(awk -v k="${kb[$c]}" 'BEGIN { printf "%.1f", k / 1024 }')"
done
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "nan" }'; }
echo
echo "ratios to the bare window (goal: time <= 1.15, memory <= 1.10)"
for c in calculator calculator+100k; do
    printf '%-18s time %s  memory %s\n' "$c" "$(ratio "${ms[$c]}" "${ms[bare]}")" \
        "$(ratio "${kb[$c]}" "${kb[bare]}")"
done
