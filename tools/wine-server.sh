# Sourced by tools/wine-run and tools/wine-env.sh: which Wine server a
# prefix has, and which run owns the build tree's servers.

# The socket path of the Wine server of prefix $1. The server folder is
# named after the prefix's device and inode, in a folder that Debian's
# Wine names in the prefix's file "wineserver" (below $TMPDIR) and
# upstream Wine keeps per user.
zq_server_socket() {
  local base="/tmp/.wine-$UID" ids
  [ -r "$1/wineserver" ] && base="${TMPDIR:-/tmp}/$(<"$1/wineserver")"
  ids="$(stat -L -c '%d %i' "$1" 2>/dev/null)" || return 1
  printf '%s/server-%x-%x/socket' "$base" ${ids}
}

# The process id of the server now running for prefix $1, empty when none
# is: the holder of the lock on its folder's file "lock" (a server ended
# with wineserver -k may leave its socket behind for a while).
zq_server_pid() {
  local socket d ino file f
  socket="$(zq_server_socket "$1")" || return 0
  read -r d ino < <(stat -c '%d %i' "${socket%/*}/lock" 2>/dev/null) || return 0
  # As /proc/locks names it: major:minor:inode.
  printf -v file '%02x:%02x:%d' $(((d >> 8 & 0xfff) | (d >> 32 & ~0xfff))) $(((d & 0xff) | (d >> 12 & ~0xff))) "$ino"
  while read -r -a f; do
    [ "${f[1]}" = POSIX ] && [ "${f[5]}" = "$file" ] && echo "${f[4]}" && return 0
  done </proc/locks
}

# One run at a time per build tree: a second run's start and stop would end
# the first run's Wine servers under its programs, which Wine then ends with
# exit code 0, as if they had passed. The owning run's process id and start
# time are kept in this file; tools/wine-run refuses other callers while it
# lives, and tools/wine-env.sh refuses a second run.
zq_owner_file="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build/win/wine.owner"

# The start time of process $1 (clock ticks after boot), empty when it is
# gone: with the id, it tells the owner from a later process of that id.
zq_process_start() {
  local stat fields
  read -r stat 2>/dev/null <"/proc/$1/stat" || return 0
  read -r -a fields <<<"${stat##*) }"
  echo "${fields[19]}"
}

# The owner of the build tree when it is a live process other than $1.
zq_other_owner() {
  local pid start
  read -r pid start 2>/dev/null <"$zq_owner_file" || return 1
  [ -n "$pid" ] && [ "$pid" != "$1" ] && [ "$(zq_process_start "$pid")" = "$start" ] && echo "$pid"
}
