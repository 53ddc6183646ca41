#!/usr/bin/env bash
# The headless runner steps the game from a script, saves the title as a PNG
# and prints the state as JSON.
set -euo pipefail
RUNNER="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
out=$(printf 'tick 1000 1\npng %s\nstate\nkey RETURN\ntick 40\nstate\n' "$work/title.png" | "$RUNNER" --seed 5)
[ -s "$work/title.png" ] || { echo "FAIL: no PNG"; exit 1; }
head -c 8 "$work/title.png" | od -An -c | grep -q 'P   N   G' || { echo "FAIL: not a PNG"; exit 1; }
identify "$work/title.png" | grep -q ' 640x480 ' || { echo "FAIL: not 640x480"; exit 1; }
first=$(echo "$out" | sed -n 1p)
second=$(echo "$out" | sed -n 2p)
echo "$first" | grep -q '"gameStateName":"gsTitle"' || { echo "FAIL: $first"; exit 1; }
echo "$first" | grep -q '"sounds":\["opening"\]' || { echo "FAIL: opening not reported: $first"; exit 1; }
echo "$second" | grep -q '"gameStateName":"gsMainMenu"' || { echo "FAIL: $second"; exit 1; }
echo "$second" | grep -q '"mainmenu"' || { echo "FAIL: $second"; exit 1; }
# A bad command is an error with its line number, not a crash.
if printf 'tick 1\nfly away\n' | "$RUNNER" 2>"$work/err"; then echo "FAIL: bad command accepted"; exit 1; fi
grep -q 'line 2: unknown command: fly' "$work/err" || { echo "FAIL: $(cat "$work/err")"; exit 1; }
echo PASS
