#!/usr/bin/env bash
# scripts/list-test-reruns names the tests that failed and then passed when run again, and no
# other: not those that passed at once, not those that failed every run.
set -euo pipefail
lister="$1"
output="$(mktemp)"
trap 'rm -f "$output"' EXIT
cat >"$output" <<'LOG'
Test project /build
    Start 1: Suite.FlakyOnce
    Start 2: Suite.AlwaysFails
1/4 Test #2: Suite.AlwaysFails ......................***Failed    0.03 sec
    Start 2: Suite.AlwaysFails
1/4 Test #1: Suite.FlakyOnce ........................***Failed    0.10 sec
    Start 1: Suite.FlakyOnce
    Test #2: Suite.AlwaysFails ......................***Failed    0.07 sec
    Test #1: Suite.FlakyOnce ........................   Passed    0.08 sec
3/4 Test #3: Suite.Passes ...........................   Passed    0.06 sec
4/4 Test #4: Suite.CrashedOnceWithAVeryLongNameThatLeavesNoDots ***Exception: SegFault  0.06 sec
    Test #4: Suite.CrashedOnceWithAVeryLongNameThatLeavesNoDots   Passed    0.04 sec
    Test #2: Suite.AlwaysFails ......................***Failed    0.06 sec
LOG
expected="
Tests that failed and passed only when run again (2):
  Suite.CrashedOnceWithAVeryLongNameThatLeavesNoDots
  Suite.FlakyOnce"
actual="$("$lister" "$output")"
if [[ "$actual" != "$expected" ]]; then
  printf 'expected:\n%s\nactual:\n%s\n' "$expected" "$actual" >&2
  exit 1
fi
# A run without reruns prints nothing.
grep -v -e FlakyOnce -e CrashedOnce "$output" >"$output.clean"
actual="$("$lister" "$output.clean")"
rm -f "$output.clean"
[[ -z "$actual" ]] || { printf 'expected no output, got:\n%s\n' "$actual" >&2; exit 1; }
