#!/bin/bash
# The user client demo of tools/run.sh: zquser.exe of DIST logged in to the
# test server with the sample forms, opening a search of Requests from a task
# file: its window shows the results list and the first request. With a
# DISPLAY argument it shows there and runs until the user exits it; without
# one it runs under a virtual display, saves it as DIST/zquser-demo.png once
# the search ran, and exits. Ends non-zero when zquser did not log in within
# a minute or did not search.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dist="$1"
status=0
user_display="${2:-}"
source "$root/tools/wine-env.sh"
if [ -n "$user_display" ]; then
  export DISPLAY="$user_display"
  trap zq_stop_wine EXIT
  wineserver -p
else
  zq_start_wine >/dev/null
fi

demo="$(mktemp -d)"
cat "$root/tools/demo/odbc.fixture" "$root/tools/demo/zquser.fixture" >"$demo/state"
# The session calls a login makes, answered with empty control records.
zeros="$(printf '0%.0s' $(seq 368))"
printf '97 reply %s00000000 00000000\n47 reply %s00000000\n' "$zeros" "$zeros" >"$demo/script"
"$root/build/host/bin/zqtestserver" --version 11 --script "$demo/script" --state "$demo/state" \
  --port-file "$demo/port" --lifetime 3600 >"$demo/server.out" 2>&1 &
server=$!
stop() {
  kill "$server" 2>/dev/null || true
  zq_stop_wine
}
trap stop EXIT
for _ in $(seq 100); do [ -s "$demo/port" ] && break; sleep 0.1; done

# The user, its home folder with the server list, and its last login.
home="$WINEPREFIX/drive_c/zqdemo/Demo"
mkdir -p "$home"
printf 'localhost ZQ;NT;%s;;390620\r\n' "$(cat "$demo/port")" >"$home/ZQ"
users='HKCU\Software\Zorvic\ZQUser\Users'
wine reg add "$users" /v USER1 /d Demo /f >/dev/null 2>&1
wine reg add "$users" /v ZQPATH1 /d 'C:\zqdemo\Demo' /f >/dev/null 2>&1
wine reg add "$users" /v LastUserLoggedIn /d 1 /f >/dev/null 2>&1
wine reg add "$users\\Demo" /v LastPassword /d '' /f >/dev/null 2>&1

# A task file, as a shortcut of the object list saves it: a search of
# Requests, whose window shows the matches and the first of them.
printf '[Shortcut]\r\nName=Requests\r\nServer=localhost\r\nType=1\r\nSearch String=%s\r\n' \
  "'Priority' > 0" >"$home/Requests.zqt"

echo
echo "User client demo: zquser logs in to the test server as Demo and searches Requests"
wine "$dist/zquser.exe" 'C:\zqdemo\Demo\Requests.zqt' >/dev/null 2>&1 &
client=$!
logged_in=0
for _ in $(seq 600); do
  if grep -q '^32 user Demo' "$demo/server.out"; then logged_in=1; break; fi
  kill -0 "$client" 2>/dev/null || break
  sleep 0.1
done
if [ "$logged_in" != 1 ]; then
  [ -z "$user_display" ] && import -window root "$dist/zquser-demo.png"
  echo "zquser did not log in; the server's log:" >&2
  tail -n 20 "$demo/server.out" >&2
  exit 1
fi
echo "zquser is logged in to localhost as Demo"
for _ in $(seq 300); do
  grep -q '^list Requests' "$demo/server.out" && break
  sleep 0.1
done
if grep -q '^list Requests' "$demo/server.out"; then
  echo "zquser searched Requests: the matches and the first of them are shown"
else
  echo "zquser did not search Requests" >&2
  status=1
fi
if [ -n "$user_display" ]; then
  echo "(exit zquser to end the demo)"
  wait "$client" || true
else
  sleep 5  # the splash screen's time and the end of the login
  import -window root "$dist/zquser-demo.png"
  echo "Screenshot of the virtual display: $dist/zquser-demo.png"
  wine taskkill /im zquser.exe >/dev/null 2>&1 || true
  for _ in $(seq 100); do kill -0 "$client" 2>/dev/null || break; sleep 0.1; done
fi
exit $status
