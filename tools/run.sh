#!/bin/bash
# Sets up and builds the whole suite, then shows what it delivers: each
# program and library with the exports it offers.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/setup.sh"
"$root/tools/build.sh"
bin="$root/build/win/bin"
echo "Deliverables in $bin:"
for f in "$bin"/*.dll "$bin"/*.exe; do
  [ -e "$f" ] || continue
  case "$(basename "$f")" in *_test.exe|*fixture*) continue;; esac
  n="$(x86_64-w64-mingw32-objdump -p "$f" | awk '/\[Ordinal\/Name Pointer\] Table/ {t=1; next} t && /^\s*$/ {t=0} t' | wc -l)"
  echo "  $(basename "$f")  ($n exports)"
done
