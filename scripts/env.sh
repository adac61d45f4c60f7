#!/usr/bin/env bash
# Shared by run.sh and test.sh: packages, the virtual display, the Wine prefix
# inside the build tree and the persistent wineserver. Source it.
JUDGELOG_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$JUDGELOG_ROOT/scripts/deps.sh"

# Wine names files in the locale's character set: under the POSIX locale it
# cannot create a file or folder with a Chinese name (the tests' temporary
# folders, the save dialog's suggested name). When the environment gives no
# UTF-8 locale (LANG and LC_ALL unset, C or POSIX, or naming a locale that is
# not installed), use C.UTF-8, which every glibc system has.
if [ "$(locale charmap 2>/dev/null)" != UTF-8 ]; then
  export LC_ALL=C.UTF-8
  export LANG=C.UTF-8
fi

export WINEPREFIX="$JUDGELOG_ROOT/build/wineprefix"
export WINEDEBUG=-all
# Never wait for the Mono or Gecko installers: there is no network.
export WINEDLLOVERRIDES="mscoree=;mshtml="
export WINEARCH=win64

JUDGELOG_LOGDIR="$JUDGELOG_ROOT/build/logs"
judgelog_started_pids=()

# Starts Xvfb when DISPLAY is unset (or forced with 1), JUDGELOG_SCREEN
# (default 1920x1080) pixels large. The server picks a
# free display number itself (-displayfd): guessing from lock files misses a
# number that another X server holds only through its abstract socket.
judgelog_start_display() {
  local force=${1:-0}
  if [ -n "${DISPLAY:-}" ] && [ "$force" != 1 ]; then return 0; fi
  mkdir -p "$JUDGELOG_LOGDIR"
  local fifo n=""
  fifo=$(mktemp -u "${TMPDIR:-/tmp}/judgelog-display.XXXXXX")
  mkfifo "$fifo" || return 1
  Xvfb -displayfd 3 -screen 0 "${JUDGELOG_SCREEN:-1920x1080}x24" -nolisten tcp 3>"$fifo" </dev/null >"$JUDGELOG_LOGDIR/xvfb.log" 2>&1 &
  judgelog_started_pids+=($!)
  # The number arrives once the server is ready for clients.
  read -r -t 20 n <"$fifo"
  rm -f "$fifo"
  if [ -z "$n" ]; then
    echo "Xvfb did not start (see $JUDGELOG_LOGDIR/xvfb.log)" >&2
    return 1
  fi
  export DISPLAY=":$n"
}

# The fonts that the log, menus, dialogs and edit controls ask for, all
# mapped to the installed CJK font so that Chinese shows everywhere.
judgelog_ui_fonts=("Microsoft YaHei UI" "Tahoma" "MS Shell Dlg" "MS Shell Dlg 2" "Segoe UI" "SimSun")
# Written into the ready-marker; raise it whenever what the prefix gets changes, so a
# prefix made before gets it too.
judgelog_prefix_version=3

# Makes the Wine prefix once and keeps its settings current.
judgelog_prepare_prefix() {
  mkdir -p "$JUDGELOG_LOGDIR"
  local marker="$WINEPREFIX/.judgelog-ready"
  if [ "$(cat "$marker" 2>/dev/null)" = "$judgelog_prefix_version" ]; then return 0; fi
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot -i </dev/null >"$JUDGELOG_LOGDIR/wineboot.log" 2>&1 || true
    wineserver -w
  fi
  # Replacements stand in for fonts that are missing; the substitutes also
  # override the fonts Wine brings itself (its own Tahoma has no Chinese).
  local reg="$JUDGELOG_ROOT/build/fonts.reg" f
  {
    printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
    for f in "${judgelog_ui_fonts[@]}"; do printf '"%s"="WenQuanYi Micro Hei"\r\n' "$f"; done
    printf '\r\n[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes]\r\n'
    for f in "${judgelog_ui_fonts[@]}"; do printf '"%s"="WenQuanYi Micro Hei"\r\n' "$f"; done
    # A crashing program prints its backtrace and ends: the crash dialog
    # would wait on the virtual display for a click until the test times out.
    printf '\r\n[HKEY_CURRENT_USER\\Software\\Wine\\WineDbg]\r\n"ShowCrashDialog"=dword:00000000\r\n'
  } >"$reg"
  wine regedit "$reg" </dev/null >>"$JUDGELOG_LOGDIR/wineboot.log" 2>&1
  wineserver -w
  printf '%s\n' "$judgelog_prefix_version" >"$marker"
}

# A persistent wineserver makes every later Wine start fast.
# Wine's system services (services.exe and friends) start with the first
# Wine process and keep its output handles for as long as the server lives;
# starting them here, with output to a log, keeps them from holding the
# standard output of a test runner open.
judgelog_start_wineserver() {
  wineserver -p </dev/null >"$JUDGELOG_LOGDIR/wineserver.log" 2>&1
  wine cmd.exe /c exit </dev/null >>"$JUDGELOG_LOGDIR/wineserver.log" 2>&1
}

# Ends everything this script started and unmounts what it mounted; safe to
# call twice.
judgelog_stop_all() {
  wineserver -k >/dev/null 2>&1 || true
  local p
  for p in "${judgelog_started_pids[@]}"; do
    kill "$p" >/dev/null 2>&1 || true
  done
  for p in "${judgelog_started_pids[@]}"; do
    wait "$p" >/dev/null 2>&1 || true
  done
  judgelog_started_pids=()
  judgelog_unmount_small_disk
}

# A small RAM disk for the test that fills the disk under the day's record:
# a tmpfs of the given size mounted in the build tree and mapped as Wine's
# drive R:. When it is ready, JUDGELOG_TEST_FULL_DISK names the drive; without
# root, or when the mount fails, the variable stays unset and that test skips.
# Call it after judgelog_prepare_prefix; judgelog_stop_all unmounts it.
judgelog_small_disk_dir="$JUDGELOG_ROOT/build/small-disk"
judgelog_small_disk_link="$WINEPREFIX/dosdevices/r:"
judgelog_small_disk_mounted=0

# True when something is mounted on the folder: it lies on another device
# than its parent (which needs no /proc, unlike mountpoint, so it works in a
# bare chroot too).
judgelog_is_mounted() {  # folder
  [ -d "$1" ] && [ "$(stat -c %d "$1")" != "$(stat -c %d "$1/..")" ]
}

judgelog_mount_small_disk() {  # size, as mount takes it (64k, 1m)
  local size=${1:-64k}
  unset JUDGELOG_TEST_FULL_DISK
  if [ "$(id -u)" != 0 ]; then
    echo "not root: no small disk to fill, the full-disk test skips" >&2
    return 0
  fi
  mkdir -p "$judgelog_small_disk_dir" "$WINEPREFIX/dosdevices" || return 0
  # A mount left by a run that was killed is taken over, emptied by the test.
  if ! judgelog_is_mounted "$judgelog_small_disk_dir" &&
    ! mount -t tmpfs -o "size=$size,mode=0777" judgelog-small-disk "$judgelog_small_disk_dir"; then
    echo "tmpfs could not be mounted: the full-disk test skips" >&2
    return 0
  fi
  judgelog_small_disk_mounted=1
  ln -sfn "$judgelog_small_disk_dir" "$judgelog_small_disk_link" || return 0
  export JUDGELOG_TEST_FULL_DISK=R:
}

judgelog_unmount_small_disk() {
  ((judgelog_small_disk_mounted)) || return 0
  rm -f "$judgelog_small_disk_link"
  # Wine processes that held files there may take a moment to go.
  local i
  for i in 1 2 3 4 5; do
    umount "$judgelog_small_disk_dir" 2>/dev/null && break
    sleep 0.5
  done
  judgelog_is_mounted "$judgelog_small_disk_dir" && umount -l "$judgelog_small_disk_dir" 2>/dev/null
  judgelog_small_disk_mounted=0
  unset JUDGELOG_TEST_FULL_DISK
}

# Two redis-servers on free loopback ports for tests that cannot start their
# own (the Windows tests under Wine): one without a password, one with.
# Their addresses go to JUDGELOG_TEST_REDIS and JUDGELOG_TEST_REDIS_AUTH.
judgelog_free_port() {
  python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'
}

# Waits until a redis-server answers on 127.0.0.1:port (a password may be needed).
judgelog_wait_redis() {  # port
  local port=$1 i
  for i in $(seq 1 50); do
    redis-cli -p "$port" ping 2>/dev/null | grep -q -e PONG -e NOAUTH && return 0
    sleep 0.1
  done
  echo "redis-server did not start on port $port (see $JUDGELOG_LOGDIR/redis-$port.log)" >&2
  return 1
}

judgelog_start_redis() {  # port [extra redis-server arguments...]
  local port=$1
  shift
  redis-server --port "$port" --bind 127.0.0.1 --save "" --appendonly no "$@" \
    </dev/null >"$JUDGELOG_LOGDIR/redis-$port.log" 2>&1 &
  judgelog_started_pids+=($!)
  judgelog_wait_redis "$port"
}

judgelog_start_redis_for_tests() {
  mkdir -p "$JUDGELOG_LOGDIR"
  local open auth
  open=$(judgelog_free_port) && judgelog_start_redis "$open" || return 1
  auth=$(judgelog_free_port) && judgelog_start_redis "$auth" --requirepass testonlypw || return 1
  export JUDGELOG_TEST_REDIS="127.0.0.1:$open"
  export JUDGELOG_TEST_REDIS_AUTH="127.0.0.1:$auth"
  export JUDGELOG_TEST_REDIS_PASSWORD=testonlypw
}

# The default cache password the build was configured with (the CMake cache
# variable), so a deployment's own value is used. Empty when there is none.
# Never print it.
judgelog_cache_password() {  # build-dir
  sed -n 's/^JUDGELOG_DEFAULT_CACHE_PASSWORD:[A-Z]*=//p' "$1/CMakeCache.txt" 2>/dev/null | head -n 1
}

# True when something listens on 127.0.0.1:port.
judgelog_port_in_use() {  # port
  (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

# A redis-server on 127.0.0.1:port that wants the password (none when it is
# empty). The configuration goes in on standard input, so the password shows
# neither in the process list nor in a log.
judgelog_start_cache_with_password() {  # port password
  local port=$1 password=$2 conf
  mkdir -p "$JUDGELOG_LOGDIR"
  conf=$(printf 'port %s\nbind 127.0.0.1\nsave ""\nappendonly no\n' "$port")
  if [ -n "$password" ]; then
    password=${password//\\/\\\\}
    conf+=$'\n'"requirepass \"${password//\"/\\\"}\""
  fi
  printf '%s\n' "$conf" | redis-server - >"$JUDGELOG_LOGDIR/redis-$port.log" 2>&1 &
  judgelog_started_pids+=($!)
  judgelog_wait_redis "$port"
}

# Saves the viewer's client area as a PNG. The viewer's largest X window is
# its client area (no window manager draws a frame on the virtual display).
judgelog_capture_viewer() {  # file.png
  local out=$1 geometry
  geometry=$(xwininfo -root -tree 2>/dev/null | awk '/"judgelog.exe"/ { print $(NF-1) }' |
    awk -Fx '{ split($2, r, "+"); print $1 * r[1], $0 }' | sort -n | tail -1 | cut -d" " -f2)
  [ -n "$geometry" ] || return 1
  import -window root -crop "$geometry" +repage "$out.tmp.png" 2>/dev/null && mv -f "$out.tmp.png" "$out"
}
