#!/usr/bin/env bash
# System tests of the installed program: the package unpacked into a root-owned prefix, the
# window started from its bin folder by an ordinary user and by root under Xvfb, and once on
# a headless Wayland compositor when weston is installed. The files go to the user's XDG
# folders, made for that user alone; nothing appears beside the executable.
#
#   tests/system/installed.sh build/quillet-rv_<version>_<arch>.deb
#
# Prints PASS or FAIL per case and exits 1 when any case failed, 2 when it could not run.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)

[ $# -eq 1 ] && [ -f "$1" ] || { echo "usage: $0 <the built .deb>" >&2; exit 2; }
[ "$(id -u)" = 0 ] || { echo "installed.sh: needs root to make a root-owned prefix" >&2; exit 2; }
deb=$(realpath "$1")

root=$(mktemp -d /tmp/quillet-installed.XXXXXX)
chmod 0755 "$root"
# shellcheck source=tests/system/lib.sh
. "$here/lib.sh"
cleanup() {
    end_all_runs
    stop_displays
    rm -rf "$root"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

prefix=$root/prefix
mkdir "$prefix" && dpkg-deb -x "$deb" "$prefix" || { echo "could not unpack $deb" >&2; exit 2; }
chown -R root:root "$prefix"
bin=$prefix/usr/bin

# check_private <folder>: a folder of the run's user alone.
check_private() {
    [ -d "$1" ] || { fail "no folder $1"; return 1; }
    [ "$(stat -c '%a %U' "$1")" = "700 $2" ] || fail "$1 is $(stat -c '%a %U' "$1"), not 700 $2"
}

case_installed() { # user
    local user=$1 st w first home
    launch st "$bin" "$user" && wait_window w "$st" || return
    home=$(home_of "$user")
    activate "$w"
    first=$(date +%s)
    typed '2,5*2'
    key Return
    poll 5 eval '[ "$(log_entries "$home/.local/state/quillet-rv/Quillet.log")" -ge 1 ]' ||
        { fail "no log line in $home/.local/state/quillet-rv 5 s after 2,5*2 and Enter"; return; }
    check_log "$home/.local/state/quillet-rv/Quillet.log" "$first" "$(date +%s)" '2,5*2=5.00'
    cmp -s "$home/.config/quillet-rv/const.txt" <(printf 'Sin(Pi/2)\r\nCos(Pi/2)\r\nSin(2*Pi/3)\r\nCos(2*Pi/3)\r\n') ||
        fail "no default const.txt in $home/.config/quillet-rv"
    check_private "$home/.config/quillet-rv" "$user"
    check_private "$home/.local/state/quillet-rv" "$user"
    [ "$(ls -A "$bin" | tr '\n' ' ')" = "quillet quillet-eval " ] ||
        fail "files appeared beside the executable: $(ls -A "$bin" | tr '\n' ' ')"
}

case_wayland() {
    command -v weston >/dev/null || { echo "        (skipped: weston is not installed)"; return 0; }
    local runtime=$root/wayland st home
    home=$(home_of "$(id -un)")
    mkdir -p "$runtime" && chmod 0700 "$runtime"
    XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=quillet-test \
        >"$root/weston.log" 2>&1 &
    xvfb_pids+=("$!")
    poll 15 test -S "$runtime/quillet-test" ||
        { fail "weston did not start: $(tail -n 5 "$root/weston.log")"; return; }
    rm -rf "$home/.config/quillet-rv"
    local -a launch_env=("WAYLAND_DISPLAY=$runtime/quillet-test" "XDG_RUNTIME_DIR=$runtime"
        "QT_QPA_PLATFORM=")
    local DISPLAY=
    launch st "$bin" || return
    poll 10 test -f "$home/.config/quillet-rv/const.txt" ||
        { fail "the window did not start on Wayland: $(head -c 400 "$st/out")"; return; }
    sleep 1
    running "$st" || fail "it ended on Wayland (exit code $(cat "$st/rc")): $(head -c 400 "$st/out")"
}

start_display display || exit 2
export DISPLAY=$display
run_case "installed, started by nobody: files in its XDG folders only" case_installed nobody
run_case "installed, started by root: files in root's XDG folders only" case_installed root
run_case "installed, on a headless Wayland compositor" case_wayland

summary "installed tests"
