#!/bin/sh
# Runs a test executable on an X display: the session's own, or else a private Xvfb that goes
# away with the test. Qt's offscreen platform has no OpenGL widgets, so suites that draw boards
# in widgets need a real window system. Listing the tests needs none.
#
# --with-compositor: always a private Xvfb, with a window manager (openbox, when installed) and a
# compositing manager (xcompmgr) running on it, for suites that check what translucent windows
# look like over others and how they behave among managed windows.
# --private: always a private Xvfb, for suites that start desktop services of their own on it
# (a tray host, say) and must not meet the session's.
set -u
compositor=0
private=0
case "${1:-}" in
  --with-compositor)
    compositor=1
    private=1
    shift
    ;;
  --private)
    private=1
    shift
    ;;
esac
for argument in "$@"; do
  [ "$argument" = "--gtest_list_tests" ] && exec "$@"
done
QT_QPA_PLATFORM=xcb
export QT_QPA_PLATFORM
# Discovered tests may miss the suite's environment; the
# window-system libraries need the leak suppressions, so supply the rest when they are missing.
here=$(cd "$(dirname "$0")" && pwd)
: "${LSAN_OPTIONS:=suppressions=$here/../lsan.supp:print_suppressions=0}"
: "${UBSAN_OPTIONS:=print_stacktrace=1:halt_on_error=1}"
: "${LUMIVANE_TEST_RUN:=1}"
export LSAN_OPTIONS UBSAN_OPTIONS LUMIVANE_TEST_RUN
[ -n "${DISPLAY:-}" ] && [ "$private" = 0 ] && exec "$@"

if [ "$compositor" = 1 ] && ! command -v xcompmgr >/dev/null 2>&1; then
  echo "run_on_display.sh: xcompmgr is missing (scripts/setup-dependencies installs it)" >&2
  exit 1
fi
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "run_on_display.sh: Xvfb is missing (scripts/setup-dependencies installs it)" >&2
  exit 1
fi
scratch=$(mktemp -d)
# -displayfd picks a free display number itself, so parallel tests never race for one.
screen=1920x1080x24
[ "$private" = 1 ] && screen=1024x768x24
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$scratch/display" 2>"$scratch/log" &
server=$!
waited=0
while [ ! -s "$scratch/display" ]; do
  if ! kill -0 "$server" 2>/dev/null || [ "$waited" -ge 200 ]; then
    echo "run_on_display.sh: Xvfb did not start:" >&2
    cat "$scratch/log" >&2
    kill "$server" 2>/dev/null
    rm -rf "$scratch"
    exit 1
  fi
  sleep 0.05
  waited=$((waited + 1))
done
DISPLAY=":$(head -n 1 "$scratch/display")"
export DISPLAY
manager=
window_manager=
if [ "$compositor" = 1 ]; then
  # Tests that need the window manager wait for it and skip, saying so, without one.
  if command -v openbox >/dev/null 2>&1; then
    openbox --sm-disable >"$scratch/window-manager-log" 2>&1 &
    window_manager=$!
  fi
  xcompmgr 2>"$scratch/compositor-log" &
  manager=$!
fi
"$@"
status=$?
[ -n "$manager" ] && kill "$manager" 2>/dev/null
[ -n "$window_manager" ] && kill "$window_manager" 2>/dev/null
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
rm -rf "$scratch"
exit "$status"
