# shellcheck shell=bash
# Helpers of the system tests: displays, starting and ending copies of the calculator, the
# user's mouse and keyboard, the clipboard, and the log file's bytes. Sourced by run.sh,
# installed.sh and bench/startup/run.sh, which set $root (a scratch folder removed at the end)
# before calling anything here.

# ---- cases ------------------------------------------------------------------------------

errors=()
failed=()
fail() { errors+=("$*"); return 1; }

run_case() { # name, command...
    local name=$1 ; shift
    [[ $name =~ ${QUILLET_TEST_ONLY:-} ]] || return 0
    errors=()
    "$@" || [ ${#errors[@]} -gt 0 ] || fail "stopped without saying why"
    end_all_runs
    if [ ${#errors[@]} -eq 0 ]; then
        echo "PASS  $name"
    else
        echo "FAIL  $name"
        printf '        %s\n' "${errors[@]}"
        failed+=("$name")
    fi
}

# summary <what>: after the last case, names the failed ones and exits 1, or says all passed.
summary() {
    if [ ${#failed[@]} -gt 0 ]; then
        printf '%s failed:%s\n' "$1" "$(printf ' "%s"' "${failed[@]}")"
        exit 1
    fi
    echo "$1 passed"
}

# ---- waiting ----------------------------------------------------------------------------

# Poll until a command succeeds: poll <seconds> <command...>
poll() {
    local deadline=$((SECONDS + $1)) ; shift
    until "$@"; do
        [ "$SECONDS" -ge "$deadline" ] && return 1
        sleep 0.05
    done
}

# ---- displays ---------------------------------------------------------------------------

# display servers (Xvfb, and any other a script starts) and window managers, ended by
# stop_displays
xvfb_pids=()
wm_pids=()

# The display numbers to try, "first-last"; another range keeps clear of displays in use.
display_range=${QUILLET_TEST_DISPLAYS:-60-99}
# How long a display server or the window manager may take to start (a fresh machine's
# first start builds font caches).
start_wait=${QUILLET_TEST_START_WAIT:-30}

# show_output <file>: a started program's own output, for the reason of a failure.
show_output() {
    if [ -s "$1" ]; then sed 's/^/        | /' "$1" | tail -n 20 >&2; else echo "        | (no output)" >&2; fi
}

# start_display <var> [wm]: an Xvfb of our own on the first free display number of the range,
# with openbox when asked; sets <var> to the display name.
start_display() {
    local _var=$1 _wm=${2:-} n pid= first last
    first=${display_range%-*} last=${display_range#*-}
    for ((n = first; n <= last; n++)); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        Xvfb ":$n" -ac -nolisten tcp -screen 0 1024x768x24 >"$root/xvfb-$n.log" 2>&1 &
        pid=$!
        if poll "$start_wait" eval 'xdpyinfo -display ":$n" >/dev/null 2>&1 || ! kill -0 "$pid" 2>/dev/null' &&
            kill -0 "$pid" 2>/dev/null; then
            xvfb_pids+=("$pid")
            break
        fi
        # taken meanwhile by someone else, or it could not start: say why, try the next one
        echo "Xvfb did not start on :$n; its output:" >&2
        show_output "$root/xvfb-$n.log"
        kill "$pid" 2>/dev/null ; wait "$pid" 2>/dev/null
        pid=
    done
    [ -n "$pid" ] || { echo "no free display in :$first..:$last (QUILLET_TEST_DISPLAYS=first-last moves the range)" >&2; return 1; }
    printf -v "$_var" ':%s' "$n"
    if [ -n "$_wm" ]; then
        DISPLAY=":$n" openbox --sm-disable >"$root/openbox-$n.log" 2>&1 &
        pid=$!
        wm_pids+=("$pid")
        # openbox is ready once it has claimed the screen as a window manager
        if ! poll "$start_wait" eval 'DISPLAY=:$n xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" || ! kill -0 "$pid" 2>/dev/null' ||
            ! kill -0 "$pid" 2>/dev/null; then
            echo "openbox did not start on :$n within $start_wait s; its output:" >&2
            show_output "$root/openbox-$n.log"
            echo "      Xvfb's output on :$n:" >&2
            show_output "$root/xvfb-$n.log"
            return 1
        fi
    fi
}

stop_displays() {
    local p
    for p in "${wm_pids[@]}" "${xvfb_pids[@]}"; do kill "$p" 2>/dev/null; done
    for p in "${wm_pids[@]}" "${xvfb_pids[@]}"; do wait "$p" 2>/dev/null; done
    wm_pids=() xvfb_pids=()
}

# ---- copies of the calculator -----------------------------------------------------------

runs=0
run_dirs=()

# new_folder <var> [owner]: a fresh folder holding a copy of the executable as "quillet".
new_folder() {
    local _dir
    _dir=$(mktemp -d "$root/app.XXXXXX")
    cp "$exe" "$_dir/quillet"
    chmod 0755 "$_dir" "$_dir/quillet"
    printf -v "$1" '%s' "$_dir"
}

# launch <var> <folder> [user]: starts <folder>/quillet on $DISPLAY, from a working folder of
# its own, with a clean environment; sets <var> to the run's state folder, which holds its
# pid, stdout and stderr, and its exit code once it has ended. $launch_env (an array of
# NAME=value) adds to the environment or overrides it; with $launch_no_runtime set there is no
# XDG_RUNTIME_DIR, as under su or cron.
launch_env=()
launch_no_runtime=
# home_of <user>: the home folder that launch gives the user's runs.
home_of() { printf '%s' "$root/home.$1"; }
launch() {
    local _var=$1 _dir=$2 _user=${3:-$(id -un)} _st _home _as=() _runtime
    runs=$((runs + 1))
    _st="$root/run.$runs"
    mkdir -p "$_st/cwd"
    _home=$(home_of "$_user")
    if [ ! -d "$_home" ]; then
        mkdir -p "$_home/runtime"
        chmod 0700 "$_home" "$_home/runtime"
        [ "$_user" = "$(id -un)" ] || chown -R "$_user:" "$_home"
    fi
    [ "$_user" = "$(id -un)" ] ||
        _as=(setpriv --reuid="$_user" --regid="$(id -g "$_user")" --clear-groups --)
    _runtime=(XDG_RUNTIME_DIR="$_home/runtime")
    [ -z "$launch_no_runtime" ] || _runtime=()
    (
        cd "$_st/cwd" || exit
        env -i PATH=/usr/bin:/bin HOME="$_home" "${_runtime[@]}" \
            DISPLAY="$DISPLAY" LANG=C.UTF-8 QT_QPA_PLATFORM=xcb ${TZ:+TZ="$TZ"} "${launch_env[@]}" \
            sh -c 'echo $$ >"$0/pid"; exec "$@"' "$_st" "${_as[@]}" "$_dir/quillet" \
            >"$_st/out" 2>&1 </dev/null
        echo $? >"$_st/rc"
    ) 2>/dev/null & # no "Terminated" from this shell when a run is ended by a signal
    run_dirs+=("$_st")
    poll 5 test -s "$_st/pid" || { echo "could not start $_dir/quillet" >&2; return 1; }
    printf -v "$_var" '%s' "$_st"
}

pid_of() { cat "$1/pid"; }
running() { [ ! -e "$1/rc" ]; }

# window_of <state> [title]: prints the id of the run's visible window with that title.
window_of() {
    local st=$1 title=${2:-Quillet-RV} w
    w=$(xdotool search --all --onlyvisible --pid "$(pid_of "$st")" --name "^$title\$" 2>/dev/null |
        head -n 1)
    [ -n "$w" ] && echo "$w"
}

# wait_window <var> <state> [title]: waits for the window and sets <var> to its id.
wait_window() {
    local _st=$2 _title=${3:-Quillet-RV} _w=
    poll 15 eval '_w=$(window_of "$_st" "$_title") || ! running "$_st"'
    if [ -z "$_w" ]; then
        local _why="no window \"$_title\" within 15 s"
        running "$_st" ||
            _why="it ended (exit code $(cat "$_st/rc")) without a window \"$_title\""
        fail "$_why; its output: $(head -c 400 "$_st/out")"
        return 1
    fi
    printf -v "$1" '%s' "$_w"
}

# wait_exit <state>: waits up to 5 s for the run to end and prints its exit code.
wait_exit() {
    poll 5 test -e "$1/rc" || return 1
    cat "$1/rc"
}

end_run() {
    local st=$1 pid
    running "$st" || return 0
    pid=$(pid_of "$st")
    kill "$pid" 2>/dev/null
    poll 3 test -e "$st/rc" || kill -9 "$pid" 2>/dev/null
    poll 3 test -e "$st/rc"
}

end_all_runs() {
    local st
    for st in "${run_dirs[@]}"; do end_run "$st"; done
    run_dirs=()
}

# ---- the user's hands and eyes ----------------------------------------------------------

activate() { timeout 5 xdotool windowactivate --sync "$1" >/dev/null 2>&1; }
typed() { xdotool type --delay 25 -- "$1"; }
key() { xdotool key --delay 25 "$@"; }
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

# geometry <window>: prints "x y width height" in root coordinates.
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print x, y, w, h }'
}
height_is() { [ "$(geometry "$1" | cut -d' ' -f4)" = "$2" ]; }

clipboard() { timeout 3 xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null; }

# copy_focused: selects all of the box that has the keyboard, copies it and prints the
# clipboard with line ends as LF; prints nothing when nothing was copied.
nothing_copied='<nothing was copied>'
copy_focused() {
    local text=
    # xclip serves the marker until the program takes the clipboard over, then ends
    printf '%s' "$nothing_copied" | xclip -i -selection clipboard >/dev/null 2>&1
    key ctrl+a ctrl+c
    poll 3 eval 'text=$(clipboard) && [ "$text" != "$nothing_copied" ]' || text=
    printf '%s' "$text" | tr -d '\r'
}

# copy_text <window> <x> <y>: clicks into the box at (x, y) and copies it, as copy_focused.
copy_text() { click "$1" "$2" "$3"; copy_focused; }

# read_text <window or PNG file>: the text a reader sees there (tesseract, Russian and
# English).
read_text() {
    if [ -f "$1" ]; then cat "$1"; else import -silent -window "$1" png:- 2>/dev/null; fi |
        convert png:- -resize 300% png:- |
        tesseract stdin stdout -l rus+eng --psm 6 2>/dev/null | tr '\n' ' '
}

since() { awk -v a="$1" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }'; }

# owner_shown <window>: the window is transient for a window that is on the screen (Qt makes
# a dialog without a parent transient for its hidden group leader).
owner_shown() {
    local owner
    owner=$(xprop -id "$1" WM_TRANSIENT_FOR | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p')
    [ -n "$owner" ] && xwininfo -id "$owner" 2>/dev/null | grep -q 'Map State: IsViewable'
}

# darkest <window> <geometry>: the darkest grey (0 black .. 1 white) inside a part of the
# window as it is on the screen.
darkest() {
    import -silent -window "$1" -crop "$2" +repage -colorspace Gray -format '%[fx:minima]' info: \
        2>/dev/null
}

# ---- the log file -----------------------------------------------------------------------

dump() { od -An -c "$1" | head -c 1500; }

# entry_time <hh:mm:ss>: seconds since midnight.
sod() { local IFS=: ; set -- $1; echo $((10#$1 * 3600 + 10#$2 * 60 + 10#$3)); }

# check_log <file> <first> <last> <entry...>: the file holds the title block, the heading
# with the date of <first> or <last> (epoch seconds), and exactly the given entries
# ("input=result"), each stamped with a time between <first> and <last>.
check_log() {
    local f=$1 first=$2 last=$3 ; shift 3
    [ -f "$f" ] || { fail "no log file $f"; return 1; }
    local lf cr
    lf=$(tr -cd '\n' <"$f" | wc -c) cr=$(tr -cd '\r' <"$f" | wc -c)
    [ "$lf" = "$cr" ] && [ "$(tail -c 2 "$f" | od -An -tx1 | tr -d ' ')" = 0d0a ] &&
        [ "$(grep -c $'\r$' "$f")" = "$lf" ] ||
        { fail "log lines do not all end in CR LF: $(dump "$f")"; return 1; }
    [ "$(head -c 1 "$f")" = " " ] || { fail "log does not begin with a blank: $(dump "$f")"; return 1; }
    local lines
    mapfile -t lines < <(iconv -f CP1251 -t UTF-8 "$f" | tr -d '\r')
    local want=$((5 + $#))
    [ "${#lines[@]}" = "$want" ] ||
        { fail "log has ${#lines[@]} lines, not $want: $(iconv -f CP1251 -t UTF-8 "$f" | cat -A)"; return 1; }
    [[ ${lines[0]} =~ ^\ Quillet-RV\ v\ 2\.3\ \(.*\)$ ]] ||
        { fail "log title line: '${lines[0]}'"; return 1; }
    local d1 d2
    d1=$(date -d "@$first" +%d.%m.%Y) d2=$(date -d "@$last" +%d.%m.%Y)
    [ -z "${lines[1]}${lines[2]}${lines[4]}" ] &&
        { [ "${lines[3]}" = " Журнал расчетов $d1 года" ] || [ "${lines[3]}" = " Журнал расчетов $d2 года" ]; } ||
        { fail "log heading block: $(iconv -f CP1251 -t UTF-8 "$f" | head -n 5 | cat -A)"; return 1; }
    local i=5 entry t lo span
    lo=$(sod "$(date -d "@$first" +%T)") span=$((last - first + 1))
    for entry in "$@"; do
        [[ ${lines[i]} =~ ^\ ([0-2][0-9]:[0-5][0-9]:[0-5][0-9])\ \ \ \ (.*)$ ]] &&
            [ "${BASH_REMATCH[2]}" = "$entry" ] ||
            { fail "log line $((i + 1)) is '${lines[i]}', expected ' hh:mm:ss    $entry'"; return 1; }
        t=$(( ($(sod "${BASH_REMATCH[1]}") - lo + 86400) % 86400 ))
        [ "$t" -le "$span" ] ||
            { fail "log line $((i + 1)) has the time ${BASH_REMATCH[1]}, not between $(date -d "@$first" +%T) and $(date -d "@$last" +%T)"; return 1; }
        i=$((i + 1))
    done
}

# log_entries <file>: the number of entry lines so far (0 when there is no file).
log_entries() {
    [ -f "$1" ] || { echo 0; return; }
    local n
    n=$(grep -c $'\r$' "$1")
    echo $((n > 5 ? n - 5 : 0))
}
