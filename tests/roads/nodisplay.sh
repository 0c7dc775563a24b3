#!/bin/bash
# zquser.exe started without a display (no DISPLAY): it cannot open its
# main window, so it says why on its standard error and ends with exit
# code 1, not with a fault (Wine ends a faulting program with the fault's
# code, no debugger being allowed to start). Run by ctest with the Wine
# runner and the program: nodisplay.sh <wine-run> <zquser.exe>.
set -u
errors="$(mktemp)"
trap 'rm -f "$errors"' EXIT
rc=0
env -u DISPLAY WINEDEBUG=-all,err+seh "$1" "$2" 2>"$errors" >/dev/null || rc=$?
expected="The user client cannot start: it cannot open its main window (is there a display?)."
fail=0
if [ "$rc" -ne 1 ]; then
  echo "exit code $rc, not 1" >&2
  fail=1
fi
if ! tr -d '\r' <"$errors" | grep -qxF "$expected"; then
  echo "the standard error does not say why" >&2
  fail=1
fi
if grep -qE "Unhandled|page fault|EXCEPTION_" "$errors"; then
  echo "the program faulted" >&2
  fail=1
fi
[ "$fail" -eq 0 ] || { echo "--- its standard error:" >&2; cat "$errors" >&2; }
exit "$fail"
