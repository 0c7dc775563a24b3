#!/bin/bash
# Sets up and builds the suite, then runs every benchmark under Wine (and the
# wire benchmark's native twin, and the SQL engine against SQLite natively).
# Not part of the tests: figures vary with the machine's load, so each
# benchmark reports ratios against a baseline it measures in the same run.
# A benchmark that fails does not stop the others; the script ends non-zero
# naming those that failed.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/setup.sh" || exit 1
"$root/tools/build.sh" || exit 1
jobs="${ZQ_JOBS:-$(nproc)}"
cmake --build "$root/build/host" -j "$jobs" --target wire_bench_tirpc odbc_engine_bench || exit 1
cmake --build "$root/build/win" -j "$jobs" --target benchmarks || exit 1
source "$root/tools/wine-env.sh"
zq_start_wine
export ZQ_HOST_BIN="$root/build/host/bin" ZQ_SOURCE_DIR="$root"
failed=()
run() {
  local name="$1"; shift
  echo "== $name"
  "$@" || { echo "bench: $name failed (exit $?)"; failed+=("$name"); }
}
for exe in "$root"/build/win/bin/*_bench.exe; do
  name="$(basename "$exe" .exe)"
  [ "$name" = wire_bench ] && continue
  run "$name" bash -o pipefail -c '"$0" "$1" | tr -d "\r"' "$root/tools/wine-run" "$exe"
done
run wire_bench "$root/bench/wire_bench.sh"
run odbc_engine_bench "$root/build/host/bin/odbc_engine_bench"
if ((${#failed[@]})); then
  echo "bench: failed: ${failed[*]}"
  exit 1
fi
