#!/usr/bin/env bash
# Makes the README's pictures from the running program: for 96 and 144 DPI
# it starts a virtual display, a cache server, the viewer and the engine
# simulator's live session (a fixed seed: the same kind of lines each time,
# while the quotes and how far the session got depend on the clock), waits
# until the log and the quotes are filled in and saves the viewer's client area as docs/screenshot.png and
# docs/screenshot-144dpi.png. Installs what is missing and stops what it
# started. Uses the test prefix: do not run it while scripts/test.sh runs.
set -uo pipefail
cd "$(dirname "$0")/.."
source scripts/env.sh

judgelog_install_deps || { echo "package installation failed" >&2; exit 1; }

# Puts the prefix's display scaling back to Wine's default (96 DPI).
reset_dpi() {
  wine reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f </dev/null >/dev/null 2>&1
}
finish() {
  reset_dpi
  judgelog_stop_all
}
trap finish EXIT
trap 'exit 130' INT TERM
mkdir -p "$JUDGELOG_LOGDIR" docs

jobs=${JUDGELOG_JOBS:-$(nproc)}
{ { [ -f build/windows/CMakeCache.txt ] || cmake --preset windows; } &&
  cmake --build --preset windows --target judgelog engine_sim -j "$jobs"; } \
  >"$JUDGELOG_LOGDIR/screenshots-build.log" 2>&1 || { tail -30 "$JUDGELOG_LOGDIR/screenshots-build.log"; exit 1; }

shoot() {  # dpi screen-size output
  local dpi=$1 screen=$2 out=$3 port
  unset DISPLAY
  JUDGELOG_SCREEN=$screen judgelog_start_display || return 1
  judgelog_prepare_prefix
  judgelog_start_wineserver
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f </dev/null \
    >>"$JUDGELOG_LOGDIR/screenshots.log" 2>&1 || return 1
  port=$(judgelog_free_port) &&
    judgelog_start_cache_with_password "$port" "$(judgelog_cache_password build/windows)" || return 1

  wine build/windows/bin/judgelog.exe </dev/null >"$JUDGELOG_LOGDIR/screenshots-viewer.log" 2>&1 &
  judgelog_started_pids+=($!)
  wine build/windows/bin/engine_sim.exe live --wait 60 --seed 20 --rate 8 --cache "127.0.0.1:$port" \
    </dev/null >"$JUDGELOG_LOGDIR/screenshots-sim.log" 2>&1 &
  judgelog_started_pids+=($!)

  # Long enough for a full window of lines and a few rounds of quotes.
  sleep 14
  judgelog_capture_viewer "$out" || { echo "no viewer window to capture at $dpi DPI" >&2; return 1; }
  echo "$out: $(identify -format '%wx%h' "$out") at $dpi DPI"
  reset_dpi
  judgelog_stop_all
}

shoot 96 1920x1080 docs/screenshot.png || exit 1
shoot 144 2880x1620 docs/screenshot-144dpi.png || exit 1
