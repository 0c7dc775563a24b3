#!/bin/bash
# Runs the wire benchmark in its three builds: natively over libtirpc and
# over the suite's own XDR layer, and for Windows over zqrpc63 under Wine.
# Each prints its own figures (wire routines / bare primitives); then the
# two native builds are compared like with like (suite's layer / libtirpc),
# for the wire routines and for the bare primitives, in the result lines of
# bench/benchrun.h. The Windows build's times are beside them for what Wine
# and the Windows run time add. Ends 2 when a figure misses its target.
# Build first (tools/bench.sh).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
rc=0
tirpc="$("$root/build/host/bin/wire_bench_tirpc" "libtirpc, native")" || rc=$?
zqrpc="$("$root/build/host/bin/wire_bench_zqrpc" "zqrpc63, native")" || rc=$?
windows="$("$root/tools/wine-run" "$root/build/win/bin/wire_bench.exe" "zqrpc63, Windows under Wine" | tr -d '\r')" || rc=$?
printf '%s\n' "$tirpc" "$zqrpc" "$windows"
case $rc in 0|2) ;; *) exit "$rc" ;; esac
# Column c of the line of operation w: 2/3 min/median of the wire
# routines, 4/5 of the bare primitives.
field() { echo "$1" | awk -v w="$2" -v c="$3" '$1 == w {print $c}'; }
for what in encode decode; do
  for part in "wire routines:2:3" "bare primitives:4:5"; do
    IFS=: read -r name cmin cmed <<<"$part"
    line="$(awk -v n1="$(field "$zqrpc" "$what" "$cmin")" -v d1="$(field "$tirpc" "$what" "$cmin")" \
                -v n2="$(field "$zqrpc" "$what" "$cmed")" -v d2="$(field "$tirpc" "$what" "$cmed")" \
                -v m="$what, $name, zqrpc63 native" \
      'BEGIN {min = n1 / d1; med = n2 / d2;
              printf "result|wire_bench|%s|libtirpc native|%.3f|%.3f|1.50|%s\n", m, min, med, med <= 1.5 ? "held" : "missed"}')"
    echo "$line"
    [[ "$line" == *"|missed" ]] && rc=2
  done
done
exit "$rc"
