#!/bin/bash
# Sets up and builds the whole suite, installs its deliverables into dist/
# and shows them: each program and library with the exports it offers.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/setup.sh"
"$root/tools/build.sh" deliverables
dist="$root/dist"
rm -rf "$dist"
cmake --install "$root/build/win" --prefix "$dist" >/dev/null
echo "Deliverables in $dist:"
for f in "$dist"/*.dll "$dist"/*.exe; do
  [ -e "$f" ] || continue
  n="$(x86_64-w64-mingw32-objdump -p "$f" | awk '/\[Ordinal\/Name Pointer\] Table/ {t=1; next} t && /^\s*$/ {t=0} t' | wc -l)"
  echo "  $(basename "$f")  ($n exports)"
done

# The demo: a query with a join and an ORDER BY through the ODBC driver
# under Wine. Without ZQ_DEMO_CONNECT it starts the test server on loopback
# with the sample forms and entries of tools/demo/odbc.fixture; with it, the
# connection string names another server. ZQ_DEMO_SQL replaces the query.
# The user's own display, if any: the user client demo below shows there.
user_display="${DISPLAY:-}"
source "$root/tools/wine-env.sh"
zq_start_wine >/dev/null
query="${ZQ_DEMO_SQL:-SELECT r.Summary, r.Priority, p.Team FROM Requests r INNER JOIN People p ON r.Owner = p.Name ORDER BY r.Priority DESC, r.Summary}"
connect="${ZQ_DEMO_CONNECT:-}"
if [ -z "$connect" ]; then
  demo="$(mktemp -d)"
  # The session calls a login makes, answered with empty control records.
  zeros="$(printf '0%.0s' $(seq 368))"
  printf '97 reply %s00000000 00000000\n47 reply %s00000000\n' "$zeros" "$zeros" >"$demo/script"
  "$root/build/host/bin/zqtestserver" --version 11 --script "$demo/script" \
    --state "$root/tools/demo/odbc.fixture" --port-file "$demo/port" --lifetime 60 >"$demo/server.out" 2>&1 &
  server=$!
  for _ in $(seq 100); do [ -s "$demo/port" ] && break; sleep 0.1; done
  connect="DRIVER={ZQ System ODBC Driver};ZQServer=127.0.0.1;ZQServerPort=$(cat "$demo/port");UID=Demo;PWD=demo;ZQAuthentication="
fi
echo
echo "ODBC demo: $query"
status=0
wine "$dist/zqodbcdemo.exe" "$connect" "$query" || status=$?
[ -n "${server:-}" ] && kill "$server" 2>/dev/null

# The user client demo, driven on the road tests' library (zquserdemo.exe):
# the test server on loopback with the sample forms (tools/demo/odbc.fixture
# with the items of tools/demo/zquser.fixture), a fresh user "Demo" without
# password whose home folder lists that server and who logged in last, and
# zquser, which logs in to it by itself and searches Requests. On the
# user's display it stays until the user exits it; without one it runs
# under the virtual display, and the screen around zquser is saved as
# dist/zquser-demo.png once the search ran.
zq_stop_wine
"$root/tools/zquser-demo.sh" "$dist" "$user_display" || status=$?
exit $status
