#!/bin/bash
# The suite's one test printer (tests/support/testprinter.h): a PostScript
# printer whose port is a file, so that a print job becomes a PostScript
# file the tests read.
#   testprinter.sh install [zqtestprinter.exe]
#       installs it, as the default printer, into the Wine prefix
#       ($WINEPREFIX, else the build tree's) and each display slot's
#       prefix, unless it is there already.
#       ctest runs this before the first test that prints (the fixture
#       "zq_printer"), under the display and wineserver of wine-env.sh.
#   testprinter.sh pages <printed file> <folder>
#       renders the file's pages into <folder>/page-1.png, page-2.png, ...
#       (72 dots per inch, colour), for tests that compare printed pages.
#   testprinter.sh text <printed file> <text file>
#       writes the file's text (pdftotext's layout), pages separated by form
#       feeds, for tests that read what was printed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export WINEPREFIX="${WINEPREFIX:-$root/build/win/wineprefix}"
printer="ZQ Test Printer"

case "${1:-}" in
install)
  # Into the prefix and the prefix of each display slot (wine-env.sh).
  for slot in "" ${ZQ_DISPLAY_SLOTS:-}; do
    (
      if [ -n "$slot" ]; then
        slot_display="ZQ_DISPLAY_$slot" slot_prefix="ZQ_PREFIX_$slot"
        export DISPLAY="${!slot_display}" WINEPREFIX="${!slot_prefix}"
      fi
      # The prefix's registry names every installed printer; reading it
      # costs no Wine start.
      if ! grep -qF "\\\\Printers\\\\$printer]" "$WINEPREFIX/system.reg" 2>/dev/null; then
        "$root/tools/wine-run" "${2:-$root/build/win/bin/zqtestprinter.exe}" install
      fi
    )
  done
  ;;
pages)
  [ $# -eq 3 ] || { echo "usage: $0 pages <printed file> <folder>" >&2; exit 2; }
  mkdir -p "$3"
  rm -f "$3"/page-*.png
  # -dSAFER: a printed file is data; it may not reach other files.
  gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -r72 -sOutputFile="$3/page-%d.png" "$2"
  ;;
text)
  [ $# -eq 3 ] || { echo "usage: $0 text <printed file> <text file>" >&2; exit 2; }
  pdf="$(mktemp --suffix=.pdf)"
  trap 'rm -f "$pdf"' EXIT
  # ps2pdf runs Ghostscript with -dSAFER as well.
  ps2pdf "$2" "$pdf"
  pdftotext -layout "$pdf" "$3"
  ;;
*)
  echo "usage: $0 install [zqtestprinter.exe] | pages <printed file> <folder> | text <printed file> <text file>" >&2
  exit 2
  ;;
esac
