#!/usr/bin/env bash
# quillet-eval as scripts use it: every row of the cases files through --batch, and the exit
# codes. Arguments: the executable, then the cases files.
set -u
eval=$1
shift
failed=0
fail() { echo "FAIL: $*"; failed=1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

for cases in "$@"; do
    tail -n +2 "$cases" | cut -f1,2 >"$tmp/in"
    tail -n +2 "$cases" | cut -f3 >"$tmp/expected"
    "$eval" --batch <"$tmp/in" >"$tmp/out"
    rc=$? want=0
    grep -qx invalid "$tmp/expected" && want=1
    [ $rc -eq $want ] || fail "--batch over $cases exited $rc, not $want"
    if ! diff <(paste "$tmp/in" "$tmp/expected") <(paste "$tmp/in" "$tmp/out") >"$tmp/diff"; then
        fail "$cases differ (< expected, > got):"
        head -n 40 "$tmp/diff"
    fi
done

expect() { # expected-exit expected-output args...
    local code=$1 want=$2
    shift 2
    local got
    got=$("$eval" "$@" 2>/dev/null)
    local rc=$?
    [ "$rc" -eq "$code" ] || fail "quillet-eval $* exited $rc, not $code"
    [ "$got" = "$want" ] || fail "quillet-eval $* printed '$got', not '$want'"
}
expect 0 "5.00" 2+3
expect 0 $'5\n0' -p 0 2+3 1/3
expect 1 $'1.25\ninvalid' '2,5*Sin(Pi/6)' 1/0
expect 0 "-1.00" -- -1
expect 2 "" -p 10 1
expect 2 "" -p
expect 2 "" --batch 1
expect 0 $'5.00\n0.33' <<<$'2+3\n1/3'

printf '2\t1+1\n0\t1/3\n9\tPi' | "$eval" --batch >"$tmp/out"
[ $? -eq 0 ] && [ "$(cat "$tmp/out")" = $'2.00\n0\n3.141592654' ] || fail "batch without a final newline"
printf '2\t1+1\nx\t1\n2\t2\n' | "$eval" --batch >"$tmp/out" 2>"$tmp/err"
[ $? -eq 2 ] || fail "a malformed batch line should exit 2"
[ "$(cat "$tmp/out")" = "2.00" ] || fail "results before a malformed line are written"
[ "$(wc -l <"$tmp/err")" -eq 1 ] || fail "one line of message for a malformed line"

exit $failed
