#!/usr/bin/env bash
# quillet-eval as scripts use it: every row of the cases files through --batch, with LF and
# with CR LF line ends, blank lines, texts past the length limit, and the exit codes.
# Arguments: the executable, then the cases files.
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
    # CR LF ends, and a blank line (empty or CR alone) after every row: a blank answer each.
    awk '{ printf "%s\r\n%s\n", $0, (NR % 2 ? "" : "\r") }' "$tmp/in" >"$tmp/in-crlf"
    awk '{ printf "%s\n\n", $0 }' "$tmp/expected" >"$tmp/expected-crlf"
    "$eval" --batch <"$tmp/in-crlf" >"$tmp/out"
    rc=$?
    [ $rc -eq $want ] || fail "--batch over $cases with CR LF exited $rc, not $want"
    cmp -s "$tmp/expected-crlf" "$tmp/out" || fail "$cases with CR LF and blank lines differ"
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
expect 1 $'2.00\ninvalid' - -- - <<<'1+1'

printf '2\t1+1\n0\t1/3\n9\tPi' | "$eval" --batch >"$tmp/out"
[ $? -eq 0 ] && [ "$(cat "$tmp/out")" = $'2.00\n0\n3.141592654' ] || fail "batch without a final newline"
printf '2\t1+1\nx\t1\n2\t2\n' | "$eval" --batch >"$tmp/out" 2>"$tmp/err"
[ $? -eq 2 ] || fail "a malformed batch line should exit 2"
[ "$(cat "$tmp/out")" = "2.00" ] || fail "results before a malformed line are written"
[ "$(wc -l <"$tmp/err")" -eq 1 ] || fail "one line of message for a malformed line"

batch() { # expected-exit expected-output (printf format) input (printf format)
    local code=$1
    printf "$2" >"$tmp/want"
    printf "$3" | "$eval" --batch >"$tmp/out" 2>"$tmp/err"
    local rc=$?
    [ "$rc" -eq "$code" ] || fail "--batch of '$3' exited $rc, not $code"
    cmp -s "$tmp/want" "$tmp/out" || fail "--batch of '$3' printed '$(cat "$tmp/out")'"
}
batch 0 '2.00\n0\n' '2\t1+1\r\n0\t1/3\r\n'
batch 0 '\n2.00\n\n\n3.00\n' '\n2\t2\n\r\n\n2\t3'
batch 1 '\ninvalid\n' '\r\n2\t\r\r\n'
batch 0 '' ''

# The limit that --help states: a text that long is calculated, one byte longer gives
# invalid and one line naming the line, and the lines around it are answered.
limit=$("$eval" --help | grep -o 'longer than [0-9]* bytes' | grep -o '[0-9]*')
if [ -z "$limit" ]; then
    fail "--help states no length limit"
else
    blanks=$(head -c "$((limit - 1))" /dev/zero | tr '\0' ' ')
    printf '2\t1%s\r\n2\t1%s \n2\t2\n' "$blanks" "$blanks" | "$eval" --batch >"$tmp/out" 2>"$tmp/err"
    [ $? -eq 1 ] || fail "a text past the limit should exit 1"
    [ "$(cat "$tmp/out")" = $'1.00\ninvalid\n2.00' ] || fail "texts at and past the limit"
    [ "$(cat "$tmp/err")" = "quillet-eval: line 2: the text is longer than $limit bytes" ] ||
        fail "the message for a text past the limit: $(cat "$tmp/err")"
    printf '1%s \n3\n' "$blanks" | "$eval" >"$tmp/out" 2>"$tmp/err"
    [ $? -eq 1 ] && [ "$(cat "$tmp/out")" = $'invalid\n3.00' ] && [ "$(wc -l <"$tmp/err")" -eq 1 ] ||
        fail "a line past the limit from a pipe"
fi

# Every invalid text: "invalid" on stdout, the notice's words, the reason and its place on
# stderr, one line each, naming the text or the line.
"$eval" 1+1 '2*(3' 'Foo(1)' >"$tmp/out" 2>"$tmp/err"
[ $? -eq 1 ] && [ "$(cat "$tmp/out")" = $'2.00\ninvalid\ninvalid' ] || fail "texts with invalid ones"
[ "$(cat "$tmp/err")" = "quillet-eval: text 2: Неверное выражение! unexpected end of text at character 5
quillet-eval: text 3: Неверное выражение! no such function at character 1" ] ||
    fail "the reasons of invalid texts: $(cat "$tmp/err")"
printf '2\t1+1\n2\t1/0\n' | "$eval" --batch >/dev/null 2>"$tmp/err"
[ "$(cat "$tmp/err")" = "quillet-eval: line 2: Неверное выражение! division by zero at character 2" ] ||
    fail "the reason of an invalid batch line: $(cat "$tmp/err")"

# "-" among the texts reads the lines of standard input there, in order.
printf '1+1\n-p 0\n1/3\n' | "$eval" 5 - 7 >"$tmp/out" 2>/dev/null
[ $? -eq 0 ] && [ "$(cat "$tmp/out")" = $'5.00\n2.00\n0\n7' ] || fail "texts around -: $(cat "$tmp/out")"

expect 0 "quillet-eval (Quillet-RV) 2.3.0.0" --version

exit $failed
