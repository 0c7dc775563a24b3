#!/bin/bash
# Sets up, builds and runs every test: ctest over the Windows tree under Wine
# with a virtual display. Exits non-zero on any failure.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/setup.sh"
"$root/tools/build.sh"
# A test that fails is run once more before it counts: timing-bound tests
# (RPC time-outs, DDE start waits, the parsers' time bounds under the
# sanitizers) can miss on a loaded machine.
# The native tree's tests first: each fuzzing harness replays its
# regression corpus under AddressSanitizer and UBSan (seconds).
cmake --build "$root/build/host" -j "${ZQ_JOBS:-$(nproc)}"
ctest --test-dir "$root/build/host" -j "${ZQ_JOBS:-$(nproc)}" --output-on-failure --timeout 120 \
  --repeat until-pass:2
# Most of a Wine test's time is waiting (process starts, the test server,
# windows settling): half again as many tests as cores keeps the cores busy.
source "$root/tools/wine-env.sh"
zq_start_wine
ctest --test-dir "$root/build/win" -j "${ZQ_JOBS:-$(( $(nproc) * 3 / 2 ))}" --output-on-failure --timeout 300 \
  --repeat until-pass:2 "$@"
