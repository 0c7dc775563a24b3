#!/bin/bash
# Sets up and builds the suite, then runs every benchmark under Wine (and the
# wire benchmark's native twin). Not part of the tests: figures vary with the
# machine's load, so each benchmark reports ratios against a baseline it
# measures in the same run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/setup.sh"
"$root/tools/build.sh"
source "$root/tools/wine-env.sh"
zq_start_wine
for exe in "$root"/build/win/bin/*_bench.exe; do
  [ "$(basename "$exe")" = wire_bench.exe ] && continue
  echo "== $(basename "$exe" .exe)"
  "$root/tools/wine-run" "$exe" | tr -d '\r'
done
echo "== wire_bench"
"$root/bench/wire_bench.sh"
# The SQL engine against SQLite on the same rows (native).
cmake --build "$root/build/host" -j "${ZQ_JOBS:-$(nproc)}" --target odbc_engine_bench
echo "== odbc_engine_bench"
"$root/build/host/bin/odbc_engine_bench"
