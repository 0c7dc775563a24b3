#!/bin/bash
# Sets up and builds the whole suite, installs its deliverables into dist/
# and shows them: each program and library with the exports it offers.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/setup.sh"
"$root/tools/build.sh"
dist="$root/dist"
rm -rf "$dist"
cmake --install "$root/build/win" --prefix "$dist" >/dev/null
echo "Deliverables in $dist:"
for f in "$dist"/*.dll "$dist"/*.exe; do
  [ -e "$f" ] || continue
  n="$(x86_64-w64-mingw32-objdump -p "$f" | awk '/\[Ordinal\/Name Pointer\] Table/ {t=1; next} t && /^\s*$/ {t=0} t' | wc -l)"
  echo "  $(basename "$f")  ($n exports)"
done
