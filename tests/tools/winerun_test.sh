#!/bin/bash
# tools/wine-run and the build tree's owner (tools/wine-env.sh) against a
# stand-in Wine: a program whose server is ended or replaced under it fails
# whatever its exit code, one that ends on its own keeps its code, and a
# second run on one tree is refused while the first lives. The scripts run
# from a copy in a scratch tree, so that the owner file is the scratch one.
set -uo pipefail
src="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
work="$(mktemp -d)"
trap 'kill $(cat "$work"/server-*.pid 2>/dev/null) 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/tools" "$work/bin" "$work/build/win/wineprefix"
cp "$src/tools/wine-run" "$src/tools/wine-server.sh" "$src/tools/wine-env.sh" "$work/tools/"
prefix="$work/build/win/wineprefix"
export TMPDIR="$work" WINEPREFIX="$prefix" PATH="$work/bin:$PATH"
echo "servers" >"$prefix/wineserver"
source "$work/tools/wine-server.sh"
lock="$(dirname "$(zq_server_socket "$prefix")")/lock"
mkdir -p "${lock%/*}"

# A stand-in server: a process that holds the lock on the server folder's
# file "lock", as the Wine server does.
start_server() {
  python3 -c 'import fcntl, sys, time
f = open(sys.argv[1], "a"); fcntl.lockf(f, fcntl.LOCK_EX); print("up", flush=True); time.sleep(600)' "$lock" \
    </dev/null >"$work/up" 2>/dev/null &
  echo $! >"$work/server-$!.pid"
  for _ in $(seq 100); do [ -s "$work/up" ] && break; sleep 0.05; done
  rm -f "$work/up"
}
stop_server() {
  local pid
  for pid in $(cat "$work"/server-*.pid); do
    kill "$pid"
    while [ -e "/proc/$pid" ]; do sleep 0.05; done
    rm -f "$work/server-$pid.pid"
  done
}

# The stand-in Wine runs the test's step ($STEP) and exits with $CODE.
cat >"$work/bin/wine" <<'EOF'
#!/bin/bash
eval "$STEP"
exit "$CODE"
EOF
printf '#!/bin/sh\nexit 0\n' >"$work/bin/wineserver"
chmod +x "$work/bin/wine" "$work/bin/wineserver"
export -f start_server stop_server
export work lock

failures=0
check() {  # what, expected code, expected text in the output ("" none)
  local what="$1" want="$2" text="$3" out rc=0
  out="$("$work/tools/wine-run" prog.exe 2>&1)" || rc=$?
  if [ "$rc" != "$want" ] || { [ -n "$text" ] && [[ "$out" != *"$text"* ]]; } ||
     { [ -z "$text" ] && [ -n "$out" ]; }; then
    echo "FAILED: $what: exit $rc (expected $want), output: $out"
    failures=$((failures + 1))
  fi
}

# Wine run without the test command's persistent server starts one itself.
STEP=":" CODE=0 check "no server at the start" 0 ""
start_server
cases=(
  # what | the program's step | its exit code | expected code | expected text
  "ends on its own|:|0|0|"
  "fails on its own|:|3|3|"
  "server ended under it|stop_server|0|1|ended while prog.exe ran"
  "server ended under it, code 1|stop_server|1|1|ended while prog.exe ran"
  "server replaced under it|stop_server; start_server|0|1|ended while prog.exe ran"
)
for c in "${cases[@]}"; do
  IFS='|' read -r what step code want text <<<"$c"
  [ -n "$(zq_server_pid "$prefix")" ] || start_server
  STEP="$step" CODE="$code" check "$what" "$want" "$text"
done

# The owner: another live run refuses; this run, a gone one and a later
# process under a reused id do not.
sleep 600 &
other=$!
owner="$work/build/win/wine.owner"
owners=(
  "another live run|$other $(zq_process_start $other)||1|another run owns"
  "this run|$other $(zq_process_start $other)|$other|0|"
  "a run that ended|999999999 1||0|"
  "a reused process id|$other 1||0|"
)
for c in "${owners[@]}"; do
  IFS='|' read -r what line me want text <<<"$c"
  echo "$line" >"$owner"
  ZQ_WINE_OWNER="$me" STEP=":" CODE=0 check "owner: $what" "$want" "$text"
done
rm -f "$owner"

# A second run on the tree ends at its start, and leaves the first run's
# servers and its ownership alone.
bash -c 'source "$1/tools/wine-env.sh"; zq_claim_tree; echo claimed >"$1/first"; sleep 600' _ "$work" &
first=$!
for _ in $(seq 100); do [ -s "$work/first" ] && break; sleep 0.05; done
second="$(bash -c 'source "$1/tools/wine-env.sh"; zq_claim_tree; echo claimed' _ "$work" 2>&1)" && rc=0 || rc=$?
if [ "$rc" = 0 ] || [[ "$second" != *"another run owns"* ]] || [[ "$second" == *claimed* ]]; then
  echo "FAILED: a second run on the tree: exit $rc, output: $second"
  failures=$((failures + 1))
fi
kill "$first" "$other"
wait "$first" "$other" 2>/dev/null
# Once the first has gone, a run takes the tree.
bash -c 'source "$1/tools/wine-env.sh"; zq_claim_tree' _ "$work" ||
  { echo "FAILED: a run after the first ended was refused"; failures=$((failures + 1)); }

[ "$failures" -eq 0 ] && echo "passed" || exit 1
