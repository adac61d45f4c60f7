#!/usr/bin/env bash
# Builds the viewer if needed and runs it under Wine with a few sample
# messages. On a machine with a display the window opens there; without one
# it runs on a virtual display and a screenshot is saved (path printed).
# Stops what it started when the viewer closes or on Ctrl+C.
set -uo pipefail
cd "$(dirname "$0")/.."
source scripts/env.sh

judgelog_install_deps || { echo "package installation failed" >&2; exit 1; }
trap judgelog_stop_all EXIT
trap 'exit 130' INT TERM
mkdir -p "$JUDGELOG_LOGDIR"

if [ ! -x build/windows/bin/judgelog.exe ] || [ ! -x build/windows/bin/pipe_writer.exe ]; then
  echo "building the Windows program (first run takes a few minutes)..."
  { cmake --preset windows && cmake --build --preset windows --target judgelog pipe_writer -j "$(nproc)"; } \
    >"$JUDGELOG_LOGDIR/run-build.log" 2>&1 || { tail -30 "$JUDGELOG_LOGDIR/run-build.log"; exit 1; }
fi

virtual=0
if [ -z "${DISPLAY:-}" ]; then
  virtual=1
  judgelog_start_display || exit 1
fi
judgelog_prepare_prefix
judgelog_start_wineserver

screenshot="$JUDGELOG_ROOT/build/screenshot.png"
take_screenshot() {
  # The viewer's largest X window is its client area (no window manager draws a frame).
  local geometry
  geometry=$(xwininfo -root -tree 2>/dev/null | awk '/"judgelog.exe"/ { print $(NF-1) }' |
    awk -Fx '{ split($2, r, "+"); print $1 * r[1], $0 }' | sort -n | tail -1 | cut -d" " -f2)
  [ -n "$geometry" ] || return 1
  import -window root -crop "$geometry" "$screenshot" 2>/dev/null
}

wine build/windows/bin/judgelog.exe </dev/null >"$JUDGELOG_LOGDIR/viewer.log" 2>&1 &
viewer=$!
judgelog_started_pids+=($viewer)

wine build/windows/bin/pipe_writer.exe "Z:$(pwd -P | tr / '\\')\\tools\\samples\\hello.jsonl" --wait 20 \
  </dev/null >>"$JUDGELOG_LOGDIR/viewer.log" 2>&1 || echo "could not send the sample messages" >&2

if ((virtual)); then
  sleep 1
  take_screenshot && echo "viewer running on a virtual display; screenshot: $screenshot"
  echo "press Ctrl+C to stop"
  while kill -0 "$viewer" 2>/dev/null; do
    sleep 5
    take_screenshot
  done
else
  echo "viewer running; close its window to stop"
  wait "$viewer"
fi
