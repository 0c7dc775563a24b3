# Sourced by the run and test scripts: creates the Wine prefix of the build
# tree on first use, starts a display and a persistent wineserver, and
# stops both on exit. With the build tree's display slots (cmake/zq.cmake),
# also a display and a copy of the prefix per slot, for the tests that take
# a display of their own (tools/wine-run puts them there).
zq_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export WINEPREFIX="$zq_root/build/win/wineprefix"
export WINEDEBUG=-all
# No debugger on a crash: the program ends at once with a failing exit code
# instead of waiting in the debugger until the test times out.
export WINEDLLOVERRIDES="mscoree,mshtml=;winealsa.drv,winepulse.drv=;winedbg.exe=d"

# Every Wine process of the scripts starts without address randomization
# (tools/wine-run says why): a function, so that the scripts that source
# this file and the commands below take it.
wine() { setarch "$(uname -m)" -R wine "$@"; }
wineboot() { setarch "$(uname -m)" -R wineboot "$@"; }

source "$zq_root/tools/wine-server.sh"

# Makes this shell the owner of the build tree's Wine servers, or ends it
# when another live run owns them (a second run would end the first one's
# servers under its programs). Its programs and tools/wine-run know it by
# ZQ_WINE_OWNER.
zq_claim_tree() {
  local owner
  mkdir -p "${zq_owner_file%/*}"
  owner="$(
    exec 9>>"$zq_owner_file.lock"
    flock 9
    zq_other_owner $$ || echo "$$ $(zq_process_start $$)" >"$zq_owner_file"
  )"
  if [ -n "$owner" ]; then
    echo "wine: another run owns the Wine servers of $zq_root/build/win (process $owner:" \
      "$(tr '\0' ' ' <"/proc/$owner/cmdline" 2>/dev/null | cut -c1-120)); two runs on one tree end each" \
      "other's programs: wait until it ends" >&2
    exit 1
  fi
  export ZQ_WINE_OWNER=$$
}

zq_stop_wine() {
  local p pid start
  for p in "$WINEPREFIX" ${zq_slot_prefixes:-}; do
    WINEPREFIX="$p" wineserver -k 2>/dev/null || true
  done
  [ -n "${zq_xvfb_pids:-}" ] && kill $zq_xvfb_pids 2>/dev/null || true
  read -r pid start 2>/dev/null <"$zq_owner_file" && [ "$pid" = $$ ] && rm -f "$zq_owner_file"
  return 0
}

# Starts a virtual display and sets the named variable to its name.
zq_start_display() {
  # Xvfb picks a free display itself and writes its number to fd 3. On a
  # loaded machine it may take many seconds; one that ends without a number
  # is started once more, and a run without a display stops here, said.
  local dfile pid attempt
  dfile="$(mktemp)"
  for attempt in 1 2; do
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dfile" 2>/dev/null &
    pid=$!
    zq_xvfb_pids="${zq_xvfb_pids:-} $pid"
    for _ in $(seq 600); do
      [ -s "$dfile" ] && break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    [ -s "$dfile" ] && break
    kill "$pid" 2>/dev/null || true
  done
  if [ ! -s "$dfile" ]; then
    rm -f "$dfile"
    echo "wine-env: Xvfb gave no display within 60 seconds, twice" >&2
    return 1
  fi
  printf -v "$1" ':%s' "$(cat "$dfile")"
  rm -f "$dfile"
}

# A persistent wineserver for the prefix, with Wine's own services and
# desktop started now, detached from our output: a process Wine starts on
# demand inherits the standard error of the program that needed it, and
# ctest waits for a test's output to end, not only for its program.
# Wine's desktop process ends a second after the last program of the prefix
# has gone, and the next program that makes a window starts it again: that
# test then hangs after its last line until the prefix is idle for a second,
# which on a busy prefix is never (the time-out). So a program that waits
# for good (cmd pausing on a pipe nobody writes to) keeps the desktop in use
# until zq_stop_wine ends the server; it makes a window first (rundll32) so
# that the desktop is its own, and says "ready" once it is up.
# The first program (which starts Wine's services) sets the caret not to
# blink: Wine reads "CursorBlinkRate" when a program makes a caret, and -1
# keeps it shown steadily, so that the pixels of a window with a focused
# edit box, and its screenshots, do not depend on the moment they are
# read. Set at every start, it reaches prefixes made before this too.
zq_start_server() {
  local fifo keep ready
  WINEPREFIX="$1" wineserver -p
  WINEPREFIX="$1" DISPLAY="$2" wine reg add 'HKCU\Control Panel\Desktop' /v CursorBlinkRate /d -1 /f \
    </dev/null >/dev/null 2>&1
  fifo="$(mktemp -u)" ready="$(mktemp)"
  mkfifo "$fifo"
  exec {keep}<>"$fifo"
  rm -f "$fifo"
  WINEPREFIX="$1" DISPLAY="$2" wine cmd /c "rundll32 user32.dll,GetDesktopWindow & echo ready & pause" \
    <&$keep >"$ready" 2>/dev/null &
  exec {keep}<&-
  for _ in $(seq 600); do grep -q ready "$ready" && break; sleep 0.1; done
  grep -q ready "$ready" || echo "wine: the desktop of $1 did not start" >&2
  [ -n "$(zq_server_pid "$1")" ] || echo "wine: no server socket at $(zq_server_socket "$1"):" \
    "tools/wine-run cannot tell a program whose server was ended from one that passed" >&2
  rm -f "$ready"
}

# Wine's own fonts (package fonts-wine: MS Sans Serif, Tahoma, the symbol
# font of the caption buttons, ...) lie in Wine's data folder, where
# Debian's Wine does not look; a font path in the registry reaches only the
# symbol font. Without them every face a program asks for falls back to a
# Linux font of other widths (dialogs and forms come out wider) and the
# caption buttons show the letters "0 1 r". So each prefix's Fonts folder
# links them, every start: prefixes and slot copies made before this get
# them too, and an update of the package reaches them all.
zq_link_wine_fonts() {
  local dir="$1/drive_c/windows/Fonts" f
  [ -d /usr/share/wine/fonts ] && [ -d "$dir" ] || return 0
  for f in /usr/share/wine/fonts/*; do
    [ -e "$dir/${f##*/}" ] || ln -sfn "$f" "$dir/${f##*/}"
  done
}

zq_start_wine() {
  zq_claim_tree
  zq_start_display DISPLAY
  export DISPLAY
  trap zq_stop_wine EXIT
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "wine: creating prefix $WINEPREFIX"
    wineboot -i >/dev/null 2>&1 || true
    # Without a window manager every managed window costs seconds to close.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 || true
    wineserver -w
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      echo "wine-env: Wine made no prefix at $WINEPREFIX (wineboot -i failed)" >&2
      return 1
    fi
  fi
  zq_link_wine_fonts "$WINEPREFIX"
  local slots_file="$zq_root/build/win/displays.json" id prefix display
  export ZQ_DISPLAY_SLOTS=""
  if [ -f "$slots_file" ]; then
    ZQ_DISPLAY_SLOTS="$(grep -o '"id": "[a-z0-9]*"' "$slots_file" | cut -d'"' -f4 | tr '\n' ' ')"
  fi
  for id in $ZQ_DISPLAY_SLOTS; do
    prefix="$WINEPREFIX-$id"
    if [ ! -f "$prefix/system.reg" ]; then
      # A copy made before any server runs on the original; the tests'
      # leftovers in its temporary folder stay behind.
      mkdir -p "$prefix"
      tar -C "$WINEPREFIX" -cf - --exclude='./drive_c/users/*/Temp/*' . | tar -C "$prefix" -xf -
    fi
    zq_link_wine_fonts "$prefix"
  done
  zq_start_server "$WINEPREFIX" "$DISPLAY"
  for id in $ZQ_DISPLAY_SLOTS; do
    prefix="$WINEPREFIX-$id"
    zq_start_display display
    zq_slot_prefixes="${zq_slot_prefixes:-} $prefix"
    export "ZQ_DISPLAY_$id=$display" "ZQ_PREFIX_$id=$prefix"
    zq_start_server "$prefix" "$display"
  done
}
