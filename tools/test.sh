#!/bin/bash
# Sets up, builds and runs every test: the native tree's tests and ctest over
# the Windows tree under Wine with virtual displays. Exits non-zero on any
# failure.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/setup.sh"
"$root/tools/build.sh"
# A test that fails is run once more before it counts, so that one miss
# does not hide the rest of the run; but a test that passed only on its
# retry is a fault to find, not a pass: the summary at the end names every
# one, of both trees.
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
wine_log="$root/build/win-tests.log"
ctest --test-dir "$root/build/win" -j "${ZQ_JOBS:-$(( $(nproc) + 2 ))}" --output-on-failure --timeout 300 \
  --repeat until-pass:2 "$@" 2>&1 | tee "$wine_log" || wine_rc=$?
host_rc=0
wait "$host_pid" || host_rc=$?
echo "== native tree (build/host)"
cat "$host_log"

# The tests of a ctest log with a failed attempt whose last attempt passed.
retried() {
  awk '/^ *([0-9]+\/[0-9]+ )?Test +#[0-9]+: / {
         for (i = 1; i <= NF; i++) if ($i ~ /^#[0-9]+:$/) { name = $(i + 1); break }
         passed = $0 ~ / Passed +[0-9.]+ sec/
         if (!passed) failed[name] = 1
         last[name] = passed
       }
       END { for (n in failed) if (last[n]) print n }' "$1" | sort
}
echo "== summary"
again="$(retried "$wine_log"; retried "$host_log")"
if [ -n "$again" ]; then
  echo "Passed only on their retry (faults to find, not passes):"
  sed 's/^/  /' <<<"$again"
fi
echo "Wine tests (build/win-tests.log): $([ "$wine_rc" -eq 0 ] && echo passed || echo FAILED)"
echo "native tree (build/host-tests.log): $([ "$host_rc" -eq 0 ] && echo passed || echo FAILED)"
[ "$wine_rc" -eq 0 ] && [ "$host_rc" -eq 0 ]
