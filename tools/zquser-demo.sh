#!/bin/bash
# The user client demo of tools/run.sh: zquser.exe of DIST driven on the
# road library as the road tests drive it (tests/roads/zquserdemo.cpp): the
# test server with the sample forms, a fresh user "Demo" (no password)
# logging in through the Login dialog, and a search of Requests from a task
# file, whose window shows the results list and the first request. With a DISPLAY
# argument it shows there and runs until the user exits zquser; without one
# it runs under a virtual display, saves the screen around zquser as
# DIST/zquser-demo.png once the search ran, and exits zquser from its menu.
# Ends non-zero when zquser did not log in within a minute or did not search.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dist="$1"
user_display="${2:-}"
source "$root/tools/wine-env.sh"
export ZQ_HOST_BIN="$root/build/host/bin" ZQ_SOURCE_DIR="$root"
stay=()
if [ -n "$user_display" ]; then
  export DISPLAY="$user_display"
  trap zq_stop_wine EXIT
  zq_link_wine_fonts "$WINEPREFIX"
  wineserver -p
  stay=(--stay)
else
  zq_start_wine >/dev/null
fi
echo
echo "User client demo: zquser logs in to the test server as Demo and searches Requests"
status=0
wine "$dist/zquserdemo.exe" "$(winepath -w "$dist/zquser-demo.png")" "${stay[@]}" \
  "$(winepath -w "$root/tools/demo/odbc.fixture")" "$(winepath -w "$root/tools/demo/zquser.fixture")" || status=$?
if [ -z "$user_display" ] && [ -s "$dist/zquser-demo.png" ]; then
  echo "Screenshot of zquser on the virtual display: $dist/zquser-demo.png"
fi
exit $status
