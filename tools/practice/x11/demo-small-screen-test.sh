#!/usr/bin/env bash
# The demo on a screen too small for the table beside zembo's dialog, with no window manager: automatic
# play can't come on there, so the demo must end with exit code 1 without playing, say what screen it
# needs, and leave none of the programs it started running.
#
#   demo-small-screen-test.sh ZEMBO_DEMO
set -u
demo=$1
work=$(mktemp -d)
xvfb=0
group=0
cleanup() {
  [ "$group" -gt 0 ] && kill -KILL -- "-$group" 2>/dev/null
  [ "$xvfb" -gt 0 ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb takes the first free display number and writes it once it accepts connections.
exec 3< <(exec Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp 2>/dev/null)
xvfb=$!
read -r number <&3 || { echo "Xvfb did not start" >&2; exit 1; }

# The processes of a process group that are still there (zombies aside).
members() {
  local stat rest
  for stat in /proc/[0-9]*/stat; do
    read -r rest <"$stat" 2>/dev/null || continue
    rest=${rest##*) }
    set -- $rest  # state, parent, process group, ...
    [ "$3" = "$group" ] && [ "$1" != Z ] && echo "${stat//[^0-9]/}"
  done
}

# Job control puts the demo in a process group of its own, with everything it starts.
set -m
DISPLAY=":$number" "$demo" --games 1 --timeout 150 --screenshot "$work/screen.png" >"$work/log" 2>&1 &
group=$!
wait "$group"
status=$?
set +m
cat "$work/log"

failed=0
if [ "$status" -ne 1 ]; then
  echo "FAIL: exit code $status, expected 1" >&2
  failed=1
fi
if ! grep -q "needs a screen of at least [0-9]* x [0-9]*" "$work/log"; then
  echo "FAIL: the demo did not say what screen it needs" >&2
  failed=1
fi
if grep -q "^Playing" "$work/log"; then
  echo "FAIL: the demo went on to wait for games that could not be played" >&2
  failed=1
fi
left=$(members)
if [ -n "$left" ]; then
  echo "FAIL: still running after the demo: $left" >&2
  failed=1
fi
exit "$failed"
