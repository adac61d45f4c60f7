#!/usr/bin/env bash
# The demo: builds the viewer and the engine simulator if needed, starts a
# cache server on 127.0.0.1 (port 6381 unless told otherwise) with the
# build's default cache password, the viewer under Wine, and the simulator's
# live session, so the window fills with a moving log and live quotes. On a
# machine with a display the window opens there; without one it runs on a
# virtual display and a screenshot is refreshed every few seconds (path
# printed). Stops what it started when the viewer closes or on Ctrl+C.
set -uo pipefail
cd "$(dirname "$0")/.."

usage() {
  cat <<'USAGE'
usage: scripts/run.sh [--port N]

Runs the viewer with the engine simulator's live session and a cache server
of its own on 127.0.0.1:N (default 6381). Choose another port when 6381 is
taken, with --port N or the environment variable JUDGELOG_DEMO_PORT=N; the
simulator then names that cache in its context messages, so the viewer reads
its quotes from there.
USAGE
}

cache_port=${JUDGELOG_DEMO_PORT:-6381}
while (($#)); do
  case $1 in
    --port) [ $# -ge 2 ] || { usage >&2; exit 2; }; cache_port=$2; shift 2 ;;
    --port=*) cache_port=${1#--port=}; shift ;;
    -h | --help) usage; exit 0 ;;
    *) echo "unknown argument: $1" >&2; usage >&2; exit 2 ;;
  esac
done
if ! [[ $cache_port =~ ^[0-9]+$ ]] || ((10#$cache_port < 1 || 10#$cache_port > 65535)); then
  echo "not a port number: $cache_port" >&2
  exit 2
fi
cache_port=$((10#$cache_port))

source scripts/env.sh

judgelog_install_deps || { echo "package installation failed" >&2; exit 1; }
trap judgelog_stop_all EXIT
trap 'exit 130' INT TERM
mkdir -p "$JUDGELOG_LOGDIR"

if judgelog_port_in_use "$cache_port"; then
  echo "port $cache_port on 127.0.0.1 is taken: something already listens there (another cache server, or a demo" >&2
  echo "still running). The demo needs a cache server of its own; stop that program, or choose a free port:" >&2
  echo "  scripts/run.sh --port 6390      (or JUDGELOG_DEMO_PORT=6390 scripts/run.sh)" >&2
  exit 1
fi

if [ ! -f build/windows/CMakeCache.txt ]; then
  echo "building the Windows program (first run takes a few minutes)..."
fi
{ { [ -f build/windows/CMakeCache.txt ] || cmake --preset windows; } &&
  cmake --build --preset windows --target judgelog engine_sim -j "$(nproc)"; } \
  >"$JUDGELOG_LOGDIR/run-build.log" 2>&1 || { tail -30 "$JUDGELOG_LOGDIR/run-build.log"; exit 1; }

# The viewer and the simulator both fall back on the build's default cache
# password, so the server gets the same password.
judgelog_start_cache_with_password "$cache_port" "$(judgelog_cache_password build/windows)" || exit 1

virtual=0
if [ -z "${DISPLAY:-}" ]; then
  virtual=1
  judgelog_start_display || exit 1
fi
judgelog_prepare_prefix
judgelog_start_wineserver

screenshot="$JUDGELOG_ROOT/build/screenshot.png"

wine build/windows/bin/judgelog.exe </dev/null >"$JUDGELOG_LOGDIR/viewer.log" 2>&1 &
viewer=$!
judgelog_started_pids+=($viewer)

# The simulator names the demo's cache in its context messages, so the viewer
# polls it whatever port it is on; the password stays the build's default on
# both sides.
wine build/windows/bin/engine_sim.exe live --wait 60 --cache "127.0.0.1:$cache_port" </dev/null >"$JUDGELOG_LOGDIR/engine-sim.log" 2>&1 &
sim=$!
judgelog_started_pids+=($sim)

# Both must keep running; a simulator that stops says why in its log.
running() {
  kill -0 "$viewer" 2>/dev/null || return 1
  if ! kill -0 "$sim" 2>/dev/null; then
    echo "the engine simulator stopped:" >&2
    tail -5 "$JUDGELOG_LOGDIR/engine-sim.log" >&2
    return 1
  fi
}

if ((virtual)); then
  echo "viewer running on a virtual display; screenshot refreshed every 3 s: $screenshot"
  echo "press Ctrl+C to stop"
  while running; do
    sleep 3
    judgelog_capture_viewer "$screenshot"
  done
else
  echo "viewer running with a live engine session; close its window (or press Ctrl+C) to stop"
  while running; do
    sleep 1
  done
fi
kill -0 "$sim" 2>/dev/null || exit 1
