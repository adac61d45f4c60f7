#!/usr/bin/env bash
# Runs every test: the native core (ASan/UBSan, then ThreadSanitizer), the
# fuzz corpora, and the Windows build under Wine (unit, Windows-only and
# end-to-end tests against the real judgelog.exe). Installs what is missing,
# starts a virtual display, wineserver and redis-server, and stops them
# again however the run ends. Exits non-zero on any failure.
set -uo pipefail
cd "$(dirname "$0")/.."
source scripts/env.sh

judgelog_install_deps || { echo "package installation failed" >&2; exit 1; }
trap judgelog_stop_all EXIT
trap 'exit 130' INT TERM

jobs=$(nproc)
failed=()

step() {
  local name=$1
  shift
  echo "=== $name"
  if ! "$@"; then
    failed+=("$name")
    echo "=== $name FAILED"
  fi
}

build_only() {
  local preset=$1
  cmake --preset "$preset" >"$JUDGELOG_LOGDIR/configure-$preset.log" 2>&1 ||
    { cat "$JUDGELOG_LOGDIR/configure-$preset.log"; return 1; }
  cmake --build --preset "$preset" -j "$jobs"
}

build_and_test() {
  build_only "$1" || return 1
  ctest --test-dir "build/$1" --output-on-failure --timeout 900 -j "$jobs"
}

mkdir -p "$JUDGELOG_LOGDIR"
judgelog_start_redis_for_tests || exit 1

step native build_and_test native
step native-tsan build_and_test native-tsan
step fuzz-corpora build_and_test fuzz
# Benchmarks are run by hand; building them keeps them from rotting.
step bench-build build_only bench

judgelog_start_display || exit 1
judgelog_prepare_prefix
judgelog_start_wineserver
step windows build_and_test windows
step windows-package scripts/check_release_zip.sh

if ((${#failed[@]})); then
  echo "FAILED: ${failed[*]}"
  exit 1
fi
echo "all test steps passed"
