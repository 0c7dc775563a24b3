# Sourced by the run and test scripts: creates the Wine prefix of the build
# tree on first use, starts a display and a persistent wineserver, and
# stops both on exit.
zq_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export WINEPREFIX="$zq_root/build/win/wineprefix"
export WINEDEBUG=-all
# No debugger on a crash: the program ends at once with a failing exit code
# instead of waiting in the debugger until the test times out.
export WINEDLLOVERRIDES="mscoree,mshtml=;winealsa.drv,winepulse.drv=;winedbg.exe=d"

zq_stop_wine() {
  wineserver -k 2>/dev/null || true
  [ -n "${zq_xvfb_pid:-}" ] && kill "$zq_xvfb_pid" 2>/dev/null || true
}

zq_start_wine() {
  # Xvfb picks a free display itself and writes its number to fd 3.
  local dfile; dfile="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dfile" 2>/dev/null &
  zq_xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$dfile" ] && break; sleep 0.1; done
  export DISPLAY=":$(cat "$dfile")"; rm -f "$dfile"
  trap zq_stop_wine EXIT
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "wine: creating prefix $WINEPREFIX"
    wineboot -i >/dev/null 2>&1 || true
    # Without a window manager every managed window costs seconds to close.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    wineserver -w
  fi
  wineserver -p
  # Start Wine's own services and desktop now, detached from our output:
  # started by the first test, they would hold its pipes open for good.
  wine cmd /c exit </dev/null >/dev/null 2>&1
}
