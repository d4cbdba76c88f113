#!/usr/bin/env bash
# On a display whose colours are not true colour (8-bit pseudo-colour), zembo and the practice table must
# end at once with exit code 1, naming the depth and what they need, instead of showing garbled windows.
#
#   pseudo-colour-test.sh ZEMBO ZEMBO_PRACTICE
set -u
work=$(mktemp -d)
xvfb=0
cleanup() {
  [ "$xvfb" -gt 0 ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb takes the first free display number and writes it once it accepts connections.
exec 3< <(exec Xvfb -displayfd 1 -screen 0 1280x800x8 -nolisten tcp 2>/dev/null)
xvfb=$!
read -r number <&3 || { echo "Xvfb did not start" >&2; exit 1; }

failed=0
for program in "$@"; do
  name=$(basename "$program")
  DISPLAY=":$number" timeout 20 "$program" >"$work/out" 2>"$work/err"
  status=$?
  cat "$work/err"
  if [ "$status" -ne 1 ]; then
    echo "FAIL: $name ended with exit code $status, expected 1" >&2
    failed=1
  fi
  if ! grep -q "8-bit pseudo-colour; a true-colour display is needed" "$work/err"; then
    echo "FAIL: $name did not name the depth and what it needs" >&2
    failed=1
  fi
done
exit "$failed"
