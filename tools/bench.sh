#!/bin/bash
# Sets up and builds the suite, then runs every benchmark under Wine (and the
# wire benchmark's native twin, the SQL engine against SQLite natively, and
# the alert benchmark's native servers against its listener under Wine).
# Not part of the tests: figures vary with the machine's load, so each
# benchmark reports ratios against a baseline it measures in the same run,
# min and median of at least five runs, each with its target (bench/benchrun.h).
# A benchmark that fails or misses a target does not stop the others; the
# script ends with one table of every figure (also written to
# build/bench-results.md) and ends non-zero naming the benchmarks that failed
# and those whose figures missed their targets.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/setup.sh" || exit 1
"$root/tools/build.sh" || exit 1
jobs="${ZQ_JOBS:-$(nproc)}"
cmake --build "$root/build/host" -j "$jobs" --target wire_bench_tirpc wire_bench_zqrpc odbc_engine_bench alert_bench || exit 1
cmake --build "$root/build/win" -j "$jobs" --target benchmarks || exit 1
source "$root/tools/wine-env.sh"
zq_start_wine
export ZQ_HOST_BIN="$root/build/host/bin" ZQ_SOURCE_DIR="$root"
failed=() missed=()
results="$(mktemp)"
run() {
  local name="$1" rc=0; shift
  echo "== $name"
  "$@" | tee -a "$results" || rc=$?
  case $rc in
    0) ;;
    2) missed+=("$name") ;;
    *) echo "bench: $name failed (exit $rc)"; failed+=("$name") ;;
  esac
}
for exe in "$root"/build/win/bin/*_bench.exe; do
  name="$(basename "$exe" .exe)"
  [ "$name" = wire_bench ] && continue
  run "$name" bash -o pipefail -c '"$0" "$1" | tr -d "\r"' "$root/tools/wine-run" "$exe"
done
run wire_bench "$root/bench/wire_bench.sh"
run odbc_engine_bench "$root/build/host/bin/odbc_engine_bench"
run alert_bench "$root/build/host/bin/alert_bench" "$root/tools/wine-run" "$root/build/win/bin/alert_bench_listener.exe"
table="$root/build/bench-results.md"
{
  echo "# Benchmarks, $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores"
  echo
  echo "Ratios measured / baseline of the min and of the median of the runs; a figure holds when"
  echo "its median ratio is at most its target."
  echo
  echo "| benchmark | measure | baseline | min | median | target | held |"
  echo "| --- | --- | --- | ---: | ---: | ---: | --- |"
  grep '^result|' "$results" | awk -F'|' '{printf "| %s | %s | %s | %s | %s | %s | %s |\n", $2, $3, $4, $5, $6, $7, $8}'
} >"$table"
rm -f "$results"
echo
cat "$table"
echo "(also in $table)"
rc=0
if ((${#missed[@]})); then
  echo "bench: targets missed: ${missed[*]}"
  rc=1
fi
if ((${#failed[@]})); then
  echo "bench: failed: ${failed[*]}"
  rc=1
fi
exit $rc
