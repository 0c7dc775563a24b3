#!/bin/bash
# Runs the wire benchmark in its two builds, natively over libtirpc and under
# Wine over zqrpc63, and prints each one's figures and the ratio of the two
# (zqrpc63 / libtirpc) for the layer and for the bare primitives. Build
# first (tools/build.sh).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
native="$("$root/build/host/bin/wire_bench_tirpc")"
windows="$("$root/tools/wine-run" "$root/build/win/bin/wire_bench.exe" | tr -d '\r')"
echo "libtirpc (native):"; echo "$native"
echo "zqrpc63 (Wine):"; echo "$windows"
field() { echo "$1" | awk -v w="$2" -v c="$3" '$1 == w {print $c}'; }
for what in encode decode; do
  for col in 3:layer 6:primitives; do
    n="$(field "$native" "$what" "${col%%:*}")"; w="$(field "$windows" "$what" "${col%%:*}")"
    awk -v n="$n" -v w="$w" -v l="$what ${col#*:}" 'BEGIN {printf "%-18s zqrpc63 / libtirpc %5.2f\n", l, w / n}'
  done
done
