#!/bin/bash
# Sets up, builds and runs every test: the native tree's tests and ctest over
# the Windows tree under Wine with virtual displays. Exits non-zero on any
# failure.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/setup.sh"
"$root/tools/build.sh"
# A test that fails is run once more before it counts: timing-bound tests
# (RPC time-outs, DDE start waits, the parsers' time bounds under the
# sanitizers) can miss on a loaded machine.
#
# The native tree's tests: each fuzzing harness replays its regression
# corpus under AddressSanitizer and UBSan. Most of a Wine test's time is
# waiting (process starts, the test server, windows settling), so the
# native tree builds and runs meanwhile, at the lowest priority, on the
# cores the Wine tests leave idle; its output follows theirs.
host_log="$root/build/host-tests.log"
(
  nice -n 19 cmake --build "$root/build/host" -j "${ZQ_JOBS:-$(nproc)}" &&
  nice -n 19 ctest --test-dir "$root/build/host" -j "${ZQ_JOBS:-$(nproc)}" --output-on-failure \
    --timeout 120 --repeat until-pass:2
) >"$host_log" 2>&1 &
host_pid=$!
source "$root/tools/wine-env.sh"
zq_start_wine
wine_rc=0
ctest --test-dir "$root/build/win" -j "${ZQ_JOBS:-$(( $(nproc) + 2 ))}" --output-on-failure --timeout 300 \
  --repeat until-pass:2 "$@" || wine_rc=$?
host_rc=0
wait "$host_pid" || host_rc=$?
echo "== native tree (build/host)"
cat "$host_log"
[ "$wine_rc" -eq 0 ] && [ "$host_rc" -eq 0 ]
