#!/bin/sh
# The Windows end-to-end run: zembo.exe plays whole games on the practice table under Wine, on a private
# Xvfb display with a window manager, and its counters must match the table's record.
#
#   tools/practice/win32/run-end-to-end.sh [BUILD_DIR] [GAMES]
#
# BUILD_DIR is the Windows build (default build-win, made by ./dev.sh windows). Leaves the screenshot at
# BUILD_DIR/end-to-end.bmp (a BMP: the Windows build has no libpng). Exit code 0 when the run passed.
set -eu
build=$(cd "${1:-build-win}" && pwd)
games=${2:-2}
display=:$((90 + $$ % 100))

Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
wm=""
# A Wine prefix of its own, so ending its processes at the end leaves other Wine runs alone.
ZEMBO_WINEPREFIX="$build/wineprefix-end-to-end"
ZEMBO_WINE_DISPLAY=1
export ZEMBO_WINEPREFIX ZEMBO_WINE_DISPLAY
cleanup() {
  "$build/wine-run.sh" --stop 2>/dev/null || true
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY="$display"
for _ in 1 2 3 4 5 6 7 8 9 10; do
  [ -e "/tmp/.X11-unix/X${display#:}" ] && break
  sleep 0.5
done
if command -v openbox >/dev/null 2>&1; then
  openbox >/dev/null 2>&1 &
  wm=$!
fi

# Wine names the build directory's files through its drive Z:, the root of the Linux file system.
winpath() { printf 'Z:%s' "$1" | tr / '\\'; }
"$build/wine-run.sh" "$build/tools/practice/win32/zembo-practice.exe" --quick --target 30 \
  --play "$(winpath "$build/app/zembo.exe")" --games "$games" --timeout 900 \
  --screenshot "$(winpath "$build/end-to-end.bmp")"
