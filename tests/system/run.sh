#!/usr/bin/env bash
# System tests of the built calculator: each case copies the executable into a fresh folder,
# starts it under Xvfb (with openbox, and once without any window manager) and works it with
# xdotool as a user would, then looks at the files beside it, the clipboard and the screen.
#
#   tests/system/run.sh build/quillet
#
# Prints PASS or FAIL per case and exits 1 when any case failed, 2 when it could not run.
# Run as root, the read-only folder case runs the calculator as the user nobody.
# QUILLET_TEST_DISPLAYS=first-last (default 60-99) sets the X display numbers it may take;
# QUILLET_TEST_ONLY=regex runs only the cases whose names match;
# QUILLET_TEST_START_WAIT the seconds Xvfb and openbox may take to start (default 30).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)

[ $# -eq 1 ] && [ -x "$1" ] || { echo "usage: $0 <path of the built quillet>" >&2; exit 2; }
exe=$(realpath "$1")
for tool in Xvfb openbox xdotool xwininfo xprop xdpyinfo xclip import tesseract iconv setpriv; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 2; }
done

root=$(mktemp -d /tmp/quillet-system.XXXXXX)
chmod 0755 "$root" # the unprivileged user must reach its copy of the program
# shellcheck source=tests/system/lib.sh
. "$here/lib.sh"

small_mounts=()
cleanup() {
    end_all_runs
    local m
    for m in "${small_mounts[@]}"; do umount "$m" 2>/dev/null; done
    stop_displays
    chmod -R u+w "$root" 2>/dev/null # a read-only folder left by a case that failed
    rm -rf "$root"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

re_escape() { sed 's/[][\.*^$(){}+?|]/\\&/g' <<<"$1"; }

# ---- start-up ---------------------------------------------------------------------------

case_first_view() {
    local dir st w geo
    new_folder dir
    launch st "$dir" && wait_window w "$st" || return
    geo=$(geometry "$w")
    [ "$geo" = "0 0 410 80" ] || fail "window at x y width height = $geo, expected 0 0 410 80"
}

default_const=$'Sin(Pi/2)\r\nCos(Pi/2)\r\nSin(2*Pi/3)\r\nCos(2*Pi/3)\r\n'

case_const() { # the content to put beside the program (printf format), or "missing"
    local dir st w
    new_folder dir
    if [ "$1" = missing ]; then
        printf '%s' "$default_const" >"$root/const.expected"
    else
        # shellcheck disable=SC2059 # the content is given as a printf format
        printf "$1" >"$dir/const.txt"
        touch -d '2001-02-03 04:05:06' "$dir/const.txt"
        cp -p "$dir/const.txt" "$root/const.expected"
    fi
    local stamp
    stamp=$(stat -c '%i %Y' "$dir/const.txt" 2>/dev/null)
    launch st "$dir" && wait_window w "$st" || return
    [ -f "$dir/const.txt" ] || { fail "no const.txt beside the program"; return; }
    cmp -s "$dir/const.txt" "$root/const.expected" ||
        fail "const.txt is $(dump "$dir/const.txt"), expected $(dump "$root/const.expected")"
    [ "$1" = missing ] || [ "$(stat -c '%i %Y' "$dir/const.txt")" = "$stamp" ] ||
        fail "const.txt was written again (inode and time $stamp before, $(stat -c '%i %Y' "$dir/const.txt") after)"
}

case_old_log() {
    local dir st w
    new_folder dir
    printf ' left from an earlier run\r\n' >"$dir/Quillet.log"
    launch st "$dir" && wait_window w "$st" || return
    [ ! -e "$dir/Quillet.log" ] || fail "Quillet.log still there once the window is shown: $(dump "$dir/Quillet.log")"
}

# ---- calculating ------------------------------------------------------------------------

case_log_lines() {
    local dir st w first last
    new_folder dir
    launch st "$dir" && wait_window w "$st" || return
    activate "$w"
    first=$(date +%s)
    typed '2,5*2'
    key Return
    poll 5 eval '[ "$(log_entries "$dir/Quillet.log")" -ge 1 ]' ||
        { fail "no log line 5 s after 2,5*2 and Enter"; return; }
    key ctrl+a
    typed '  2,5*Sin(Pi/6)'
    key Return
    poll 5 eval '[ "$(log_entries "$dir/Quillet.log")" -ge 2 ]'
    last=$(date +%s)
    check_log "$dir/Quillet.log" "$first" "$last" '2,5*2=5.00' '2,5*Sin(Pi/6)=1.25'
}

# Where the notice's text shows in txtCalc and a short expression's does not.
notice_area=100x13+108+29
notice_shown() { awk -v v="$(darkest "$w" "$notice_area")" 'BEGIN { exit !(v != "" && v < 0.5) }'; }

case_notice() {
    local dir st w first sent seen gone last
    new_folder dir
    launch st "$dir" && wait_window w "$st" || return
    activate "$w"
    typed '2+'
    ! notice_shown || { fail "txtCalc not blank where the notice shows, before Enter"; return; }
    first=$(date +%s) sent=$(date +%s.%N)
    key Return
    poll 3 notice_shown || { fail "no notice seen in txtCalc within 3 s of 2+ and Enter"; return; }
    seen=$(date +%s.%N)
    import -silent -window "$w" -crop 244x17+31+27 +repage "$root/notice.png"
    # typed while the notice blocks the program: handled afterwards, on the restored text,
    # at the caret where it was
    typed '3'
    key Return
    notice_shown ||
        { fail "the notice was gone $(since "$sent") s after Enter, before the keys typed during it were sent"; return; }
    poll 10 eval '! notice_shown' || { fail "the notice was still shown 10 s later"; return; }
    gone=$(date +%s.%N)
    poll 5 eval '[ "$(log_entries "$dir/Quillet.log")" -ge 1 ]'
    last=$(date +%s)
    check_log "$dir/Quillet.log" "$first" "$last" '2+3=5.00' || return
    local logged after text
    logged=$(iconv -f CP1251 -t UTF-8 "$dir/Quillet.log" | sed -n '6s/^ \([0-9:]*\) .*/\1/p')
    after=$(( ($(sod "$logged") - $(sod "$(date -d "@$first" +%T)") + 86400) % 86400 ))
    [ "$after" -ge 3 ] ||
        fail "2+3 logged at $logged, $after s after Enter on 2+ at $(date -d "@$first" +%T): the notice did not hold the input 3 s (seen for $(awk -v a="$seen" -v b="$gone" 'BEGIN { printf "%.1f", b - a }') s)"
    text=$(read_text "$root/notice.png")
    [[ $text == *"Неверное выражение!"* ]] || fail "txtCalc showed '$text' during the notice"
}

# Ctrl+V and the middle button paste alike: the first line, cut at the typing limit.
case_paste_limit() {
    local dir st w long text how
    new_folder dir
    launch st "$dir" && wait_window w "$st" || return
    activate "$w"
    long=$(printf 'x%.0s' $(seq 1 450))
    for how in ctrl+v middle; do
        printf '%s\nsecond line' "$long" | xclip -i -selection primary >/dev/null 2>&1
        printf '%s\nsecond line' "$long" | xclip -i -selection clipboard >/dev/null 2>&1
        click "$w" 150 35
        key ctrl+a BackSpace
        typed '12'
        if [ "$how" = middle ]; then
            xdotool mousemove --window "$w" 270 35 click 2
        else
            key ctrl+v
        fi
        sleep 0.3
        # read it back without touching the primary selection's text in the box
        text=$(copy_focused)
        [ "$text" = "12${long:0:398}" ] ||
            fail "after $how of 450 characters into 12, txtCalc holds ${#text} characters: '${text:0:20}...'"
    done
}

# Up and Down recall the texts calculated in this run.
case_history() {
    local dir st w text
    new_folder dir
    launch st "$dir" && wait_window w "$st" || return
    activate "$w"
    typed '1+1'
    key Return
    key ctrl+a BackSpace
    typed '2*3'
    key Return
    key ctrl+a BackSpace
    typed 'Pi'
    key Up Up
    text=$(copy_text "$w" 150 35)
    [ "$text" = "1+1" ] || fail "txtCalc shows '$text' after Up Up, expected 1+1"
    key End Down Down
    text=$(copy_text "$w" 150 35)
    [ "$text" = "Pi" ] || fail "txtCalc shows '$text' after Down Down, expected what was typed, Pi"
}

# open_extra <window>: btnFB, to the height with the extra panel.
open_extra() {
    click "$1" 337 10
    poll 3 height_is "$1" 135 || { fail "height $(geometry "$1" | cut -d' ' -f4) after btnFB, expected 135"; return 1; }
}

# pick_second_constant <window>: opens the extra panel, drops cboConst's list and picks its
# second line, which goes into txtCalc.
pick_second_constant() {
    open_extra "$1" || return
    click "$1" 240 95
    sleep 0.5
    key Down
    key Return
}

# A constant of 299,999 characters picked from the list: the next calculation after Enter on
# it is logged at once, so the window took the long one in its stride.
case_long_input() {
    local dir st w long first
    new_folder dir
    long=$(yes 1+ | head -n 149999 | tr -d '\n')1
    printf 'Sin(Pi/2)\r\n%s\r\n' "$long" >"$dir/const.txt"
    launch st "$dir" && wait_window w "$st" || return
    activate "$w"
    first=$(date +%s)
    pick_second_constant "$w" || return
    calc "$w" '2+3'
    poll 5 eval '[ "$(log_entries "$dir/Quillet.log")" -ge 2 ]' ||
        { fail "$(log_entries "$dir/Quillet.log") log lines 5 s after Enter on the long constant and on 2+3, expected 2"; return; }
    check_log "$dir/Quillet.log" "$first" "$(date +%s)" "$long=150000.00" '2+3=5.00'
}

# ---- ending the run ---------------------------------------------------------------------

case_end() { # display, alt+F4 | btnClose
    local -x DISPLAY=$1
    local dir st w rc
    new_folder dir
    launch st "$dir" && wait_window w "$st" || return
    activate "$w" || xdotool windowfocus --sync "$w" # no window manager: focus it ourselves
    if [ "$2" = btnClose ]; then click "$w" 393 10; else key alt+F4; fi
    rc=$(wait_exit "$st") || { fail "still running 5 s after $2"; return; }
    [ "$rc" = 0 ] || fail "exit code $rc after $2; output: $(head -c 400 "$st/out")"
}

# ---- single instance --------------------------------------------------------------------

case_second_copy() {
    local dir st w before
    new_folder dir
    launch st "$dir" && wait_window w "$st" || return
    # What the first copy's start-up left is gone; a second copy that went on with start-up
    # would delete this log and create const.txt again.
    printf " the first copy's log\r\n" >"$dir/Quillet.log"
    before=$(md5sum <"$dir/Quillet.log")
    rm -f "$dir/const.txt"

    local st2 box text rc
    launch st2 "$dir" && wait_window box "$st2" Stop || return
    [ -z "$(window_of "$st2")" ] || fail "the second copy shows a window of its own"
    text=$(read_text "$box")
    [[ $text == *"Программа уже запущена"* ]] || fail "stop message reads: '$text'"
    xprop -id "$box" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE ||
        fail "stop message not kept on top: $(xprop -id "$box" _NET_WM_STATE)"
    owner_shown "$box" && fail "stop message owned by a window: $(xprop -id "$box" WM_TRANSIENT_FOR)"
    activate "$box"
    key Return
    rc=$(wait_exit "$st2") || { fail "second copy still running 5 s after OK"; return; }
    [ "$rc" = 0 ] || fail "second copy's exit code $rc"
    [ "$(md5sum <"$dir/Quillet.log")" = "$before" ] || fail "second copy changed the first one's log: $(dump "$dir/Quillet.log")"
    [ ! -e "$dir/const.txt" ] || fail "second copy created const.txt"
    running "$st" && [ -n "$(window_of "$st")" ] || fail "the first copy is gone"

    # shellcheck disable=SC2034 # w3 is set by wait_window
    local other st3 w3
    new_folder other
    launch st3 "$other" && wait_window w3 "$st3" || return
    [ -z "$(window_of "$st3" Stop)" ] || fail "a copy in another folder shows the stop message"
    [ -f "$other/const.txt" ] || fail "the copy in another folder made no const.txt"
    running "$st" || fail "the first copy ended when a copy in another folder started"
}

# ---- files that cannot be written -------------------------------------------------------

# open_panels <window>: btnFB, then cmdLog, to the full height with the log panel.
open_panels() {
    open_extra "$1" || return
    click "$1" 392 95
    poll 3 height_is "$1" 270 || { fail "height $(geometry "$1" | cut -d' ' -f4) after cmdLog, expected 270"; return 1; }
}

# check_shown <window> <input> <result>: txtRez shows the result, Edit1 its heading and entry.
check_shown() {
    local w=$1 entry="$2=$3" panel rez heading
    open_panels "$w" || return
    panel=$(copy_text "$w" 200 200)
    rez=$(copy_text "$w" 355 35)
    [ "$rez" = "$3" ] || fail "txtRez shows '$rez', expected '$3'"
    heading="Журнал расчетов $(date +%d.%m.%Y) года"
    local re=$'^'"$(re_escape "$heading")"$'\n\n[0-2][0-9]:[0-5][0-9]:[0-5][0-9]    '"$(re_escape "$entry")"$'\n?$'
    [[ $panel =~ $re ]] || fail "Edit1 shows '$panel', expected '$heading', an empty line and 'hh:mm:ss    $entry'"
}

case_read_only_folder() {
    local dir st w user=nobody
    new_folder dir
    if [ "$(id -u)" = 0 ]; then
        chown -R root: "$dir"
    else
        user=$(id -un)
        chmod 0555 "$dir"
    fi
    launch st "$dir" "$user" && wait_window w "$st" || return
    activate "$w"
    typed '2,5*2'
    key Return
    check_shown "$w" '2,5*2' '5.00'
    [ ! -e "$dir/const.txt" ] && [ ! -e "$dir/Quillet.log" ] ||
        fail "files appeared in the read-only folder: $(ls -A "$dir" | tr '\n' ' ')"
}

case_full_disk() {
    local dir st w
    new_folder dir
    launch st "$dir" && wait_window w "$st" || return
    ln -s /dev/full "$dir/Quillet.log" # after start-up, which deletes the old log
    activate "$w"
    typed '2,5*Sin(Pi/6)'
    key Return
    check_shown "$w" '2,5*Sin(Pi/6)' '1.25'
    [ -L "$dir/Quillet.log" ] && [ "$(readlink "$dir/Quillet.log")" = /dev/full ] ||
        fail "Quillet.log is no longer the link to /dev/full: $(ls -l "$dir/Quillet.log" 2>&1)"
}

# ---- files that nothing can turn against the user ---------------------------------------

# calc <window> <text>: clears txtCalc, types text and Enter.
calc() { click "$1" 15 36; typed "$2"; key Return; }

# rez_is <window> <text>: txtRez shows text within 3 s.
rez_is() {
    local _rw=$1 _want=$2 _t=
    poll 3 eval '_t=$(copy_text "$_rw" 355 35) && [ "$_t" = "$_want" ]' ||
        { fail "txtRez shows '$_t', expected '$_want'"; return 1; }
}

# Quillet.log turned into a link to another file while the program runs: the other file is
# never written; once the link is gone the next calculation writes a new log.
case_log_links() {
    local dir st w first kind
    new_folder dir
    launch st "$dir" && wait_window w "$st" || return
    activate "$w"
    for kind in symbolic hard; do
        printf 'not for the log\r\n' >"$root/victim-$kind"
        rm -f "$dir/Quillet.log"
        if [ "$kind" = symbolic ]; then
            ln -s "$root/victim-$kind" "$dir/Quillet.log"
        else
            ln "$root/victim-$kind" "$dir/Quillet.log"
        fi
        calc "$w" '2+2'
        rez_is "$w" '4.00' || return
        calc "$w" '3+3'
        rez_is "$w" '6.00' || return
        [ "$(cat "$root/victim-$kind")" = $'not for the log\r' ] ||
            fail "a calculation wrote through a $kind link: $(dump "$root/victim-$kind")"
    done
    rm -f "$dir/Quillet.log"
    first=$(date +%s)
    calc "$w" '2*5'
    poll 5 eval '[ "$(log_entries "$dir/Quillet.log")" -ge 1 ]'
    check_log "$dir/Quillet.log" "$first" "$(date +%s)" '2*5=10.00'
}

# A pipe in place of either file neither freezes the window nor keeps it from showing; a
# device behind const.txt is not read without end.
case_pipes_and_devices() {
    local dir st w rss
    new_folder dir
    mkfifo "$dir/const.txt"
    launch st "$dir" && wait_window w "$st" || return
    activate "$w"
    mkfifo "$dir/Quillet.log"
    calc "$w" '2+2'
    rez_is "$w" '4.00' || return
    calc "$w" '5+5'
    rez_is "$w" '10.00' || return
    end_all_runs

    local dev
    for dev in /dev/zero /dev/urandom; do
        new_folder dir
        ln -s "$dev" "$dir/const.txt"
        launch st "$dir" && wait_window w "$st" || return
        rss=$(ps -o rss= -p "$(pid_of "$st")" | tr -d ' ')
        [ "${rss:-0}" -lt 300000 ] || fail "with const.txt a link to $dev the program holds $rss KB"
        end_all_runs
    done
}

# Without a runtime folder, another user has taken the shared temporary folder's place for
# the lock: the guard still stops a second copy, and the first copy's log stays.
case_lock_squat() {
    local dir st w st2 box tmp squatter=nobody uid
    tmp="$root/shared-tmp"
    mkdir -p "$tmp" && chmod 1777 "$tmp"
    uid=$(id -u)
    if [ "$uid" = 0 ]; then
        setpriv --reuid=nobody --regid=nogroup --clear-groups -- \
            sh -c "mkdir '$tmp/quillet-rv-$uid' && chmod 0777 '$tmp/quillet-rv-$uid'"
    else
        squatter=$(id -un) # a folder open to all plays the other user's
        mkdir "$tmp/quillet-rv-$uid" && chmod 0777 "$tmp/quillet-rv-$uid"
    fi
    new_folder dir
    local -a launch_env=("TMPDIR=$tmp")
    local launch_no_runtime=1
    launch st "$dir" && wait_window w "$st" || return
    printf " the first copy's log\r\n" >"$dir/Quillet.log"
    launch st2 "$dir" && wait_window box "$st2" Stop ||
        { fail "no stop message for a second copy when $squatter holds $tmp/quillet-rv-$uid"; return; }
    [ -z "$(window_of "$st2")" ] || fail "the second copy shows a window of its own"
    [ -f "$dir/Quillet.log" ] || fail "the second copy deleted the first copy's log"
    [ -z "$(ls -A "$tmp/quillet-rv-$uid")" ] || fail "the lock went into the squatted folder"
}

# No safe place for the lock at all: the program runs, but leaves the files of a copy that
# may be running as they are.
case_unguarded() {
    local dir st w tmp="$root/shared-tmp2" uid
    uid=$(id -u)
    mkdir -p "$tmp" && chmod 1777 "$tmp"
    printf 'x' >"$tmp/quillet-rv-$uid" # a file where the folder would go
    new_folder dir
    printf " another copy's log\r\n" >"$dir/Quillet.log"
    local -a launch_env=("TMPDIR=$tmp" "HOME=/proc")
    local launch_no_runtime=1
    launch st "$dir" && wait_window w "$st" || return
    [ "$(cat "$dir/Quillet.log")" = " another copy's log"$'\r' ] ||
        fail "the unguarded copy deleted or changed the log: $(dump "$dir/Quillet.log" 2>&1)"
    [ ! -e "$dir/const.txt" ] || fail "the unguarded copy created const.txt"
}

# A full disk: a first calculation that cannot write leaves an empty log that the next one
# fills with title and heading; an entry cut short by the disk leaves no fragment behind.
case_small_disk() {
    [ "$(id -u)" = 0 ] || { echo "        (skipped: mounting a small tmpfs needs root)"; return 0; }
    local dir="$root/small" st w first size i
    mkdir -p "$dir"
    size=$(( ($(stat -c %s "$exe") / 4096 + 64) * 4096 ))
    mount -t tmpfs -o "size=$size,mode=0755" tmpfs "$dir" || { fail "could not mount a tmpfs"; return; }
    small_mounts+=("$dir")
    cp "$exe" "$dir/quillet"
    { printf '1\r\n'; printf '1+%.0s' $(seq 1 1999); printf '1\r\n'; } >"$dir/const.txt"
    mkdir "$dir/filler"
    for ((i = 0; ; i++)); do
        head -c 4096 /dev/zero >"$dir/filler/$i" 2>/dev/null || { rm -f "$dir/filler/$i"; break; }
    done
    launch st "$dir" && wait_window w "$st" || return
    activate "$w"
    first=$(date +%s)
    calc "$w" '2+2'
    rez_is "$w" '4.00' || return
    [ -f "$dir/Quillet.log" ] && [ ! -s "$dir/Quillet.log" ] ||
        { fail "after a calculation on a full disk the log is not empty: $(dump "$dir/Quillet.log" 2>&1)"; return; }
    rm "$dir/filler/0"
    calc "$w" '3*3'
    rez_is "$w" '9.00' || return
    check_log "$dir/Quillet.log" "$first" "$(date +%s)" '3*3=9.00' || return
    # the 4,000-character constant: its entry crosses into a page the disk does not have
    click "$w" 15 36
    pick_second_constant "$w" || return
    rez_is "$w" '2000.00' || return
    check_log "$dir/Quillet.log" "$first" "$(date +%s)" '3*3=9.00' || return
    rm "$dir/filler/1" "$dir/filler/2"
    calc "$w" '2*3'
    rez_is "$w" '6.00' || return
    check_log "$dir/Quillet.log" "$first" "$(date +%s)" '3*3=9.00' '2*3=6.00'
}

# The stop signals end the program as its close button does.
case_signal() { # TERM | INT | HUP
    local dir st w rc first
    new_folder dir
    launch st "$dir" && wait_window w "$st" || return
    activate "$w"
    first=$(date +%s)
    calc "$w" '2+2'
    rez_is "$w" '4.00' || return
    kill -s "$1" "$(pid_of "$st")"
    rc=$(wait_exit "$st") || { fail "still running 5 s after SIG$1"; return; }
    [ "$rc" = 0 ] || fail "exit code $rc after SIG$1"
    check_log "$dir/Quillet.log" "$first" "$(date +%s)" '2+2=4.00'
}

# ---- moving the window ------------------------------------------------------------------

case_drag() { # display
    local -x DISPLAY=$1
    local dir st w x0 y0 x y i
    new_folder dir
    launch st "$dir" && wait_window w "$st" || return
    read -r x0 y0 _ < <(geometry "$w")
    xdotool mousemove --window "$w" 60 10 mousedown 1
    for i in 1 2 3 4 5 6 7 8 9 10; do
        xdotool mousemove_relative -- 10 8
        sleep 0.03
    done
    sleep 0.2
    xdotool mouseup 1
    moved_by_drag() {
        read -r x y _ < <(geometry "$w")
        [ $((x - x0 - 100)) -ge -10 ] && [ $((x - x0 - 100)) -le 10 ] &&
            [ $((y - y0 - 80)) -ge -10 ] && [ $((y - y0 - 80)) -le 10 ]
    }
    poll 3 moved_by_drag ||
        fail "window at ($x, $y) after dragging LblName by (100, 80) from ($x0, $y0)"
}

# A press and release on LblName without a move: the window stays where it is and does not
# follow the mouse afterwards.
case_title_click() { # display
    local -x DISPLAY=$1
    local dir st w x0 y0 x y i
    new_folder dir
    launch st "$dir" && wait_window w "$st" || return
    activate "$w"
    read -r x0 y0 _ < <(geometry "$w")
    for i in 1 2 3; do
        xdotool mousemove --window "$w" 60 10 click 1
        sleep 0.3
        xdotool mousemove_relative -- 100 80
        sleep 0.5
        read -r x y _ < <(geometry "$w")
        [ "$x $y" = "$x0 $y0" ] ||
            { fail "window at ($x, $y) after click $i on LblName and a move of the free mouse, from ($x0, $y0)"; return; }
    done
    # a drag right after the clicks still moves the window
    xdotool mousemove --window "$w" 60 10 mousedown 1
    for i in 1 2 3 4 5; do xdotool mousemove_relative -- 10 8; sleep 0.03; done
    sleep 0.2
    xdotool mouseup 1
    moved() { read -r x y _ < <(geometry "$w"); [ "$x" -ne "$x0" ] || [ "$y" -ne "$y0" ]; }
    poll 3 moved || fail "window still at ($x0, $y0) after a drag that followed the clicks"
}

# -----------------------------------------------------------------------------------------

start_display display_wm wm && start_display display_bare || exit 2
export DISPLAY=$display_wm

run_case "window 410 x 80 at the top-left corner" case_first_view
run_case "const.txt missing: created with the 4 default lines" case_const missing
run_case "const.txt without a final CR LF left as it is" case_const 'Sin(Pi/2)\r\nCos(Pi/2)'
run_case "const.txt ending in Ctrl+Z left as it is" case_const '1+1\r\n2*3\r\n\032'
run_case "const.txt of 0 bytes left as it is" case_const ''
run_case "const.txt of LF, quotes, NUL, cp1251 left as it is" case_const "'Pi\\n\"x\\000\\300\\377\\r\\n"
run_case "old Quillet.log gone at start" case_old_log
run_case "log lines of two calculations" case_log_lines
run_case "invalid input: notice of 3 s, keys typed meanwhile handled afterwards" case_notice
run_case "Ctrl+V and the middle button paste alike, cut at 400" case_paste_limit
run_case "Up and Down recall the calculated inputs" case_history
run_case "a constant of 300,000 characters: Enter answers, the next line is logged at once" case_long_input
run_case "Alt+F4 ends with exit code 0 (openbox)" case_end "$display_wm" alt+F4
run_case "Alt+F4 ends with exit code 0 (no window manager)" case_end "$display_bare" alt+F4
run_case "btnClose ends with exit code 0" case_end "$display_wm" btnClose
run_case "second copy stopped, first untouched, copy elsewhere runs" case_second_copy
run_case "read-only folder: result and panel line, no files" case_read_only_folder
run_case "log on a full disk: result and panel line still shown" case_full_disk
run_case "Quillet.log a link while running: nothing written through it" case_log_links
run_case "pipes and devices as the files: no freeze, no endless read" case_pipes_and_devices
run_case "lock place squatted by another user: the second copy still stopped" case_lock_squat
run_case "no safe place for the lock: runs, leaves the files alone" case_unguarded
run_case "a full disk: an empty log filled later, no fragment after a short write" case_small_disk
run_case "SIGTERM ends with exit code 0" case_signal TERM
run_case "SIGINT ends with exit code 0" case_signal INT
run_case "SIGHUP ends with exit code 0" case_signal HUP
run_case "dragging the title moves the window (openbox)" case_drag "$display_wm"
run_case "dragging the title moves the window (no window manager)" case_drag "$display_bare"
run_case "a click on the title leaves the window in place (openbox)" case_title_click "$display_wm"
run_case "a click on the title leaves the window in place (no window manager)" case_title_click "$display_bare"

summary "system tests"
