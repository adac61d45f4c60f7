#!/usr/bin/env bash
# Checks the format of the sources, then runs every test: the native core
# (ASan/UBSan, then ThreadSanitizer), the fuzz corpora, and the Windows build
# under Wine (unit, Windows-only and end-to-end tests against the real
# judgelog.exe). Installs what is missing, starts a virtual display,
# wineserver and redis-server, and stops them again however the run ends.
# Exits non-zero on any failure.
set -uo pipefail
cd "$(dirname "$0")/.."
source scripts/env.sh

judgelog_install_deps || { echo "package installation failed" >&2; exit 1; }
trap judgelog_stop_all EXIT
trap 'exit 130' INT TERM

# JUDGELOG_JOBS limits parallel builds and tests on a shared machine.
jobs=${JUDGELOG_JOBS:-$(nproc)}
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

# The sources as the repository's .clang-format lays them out; a change that
# breaks the format fails the run.
format_check() {
  local files=()
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
  else
    mapfile -t files < <(find src tests tools bench fuzz -name '*.cpp' -o -name '*.h')
  fi
  ((${#files[@]})) || { echo "no sources found" >&2; return 1; }
  local out rc=0 flagged=() f bad=()
  out=$(clang-format --dry-run -Werror "${files[@]}" 2>&1) || rc=$?
  ((rc == 0)) && return 0
  mapfile -t flagged < <(sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$out" | sort -u)
  if ((${#flagged[@]} == 0)); then
    echo "$out" >&2
    return 1
  fi
  # clang-format 14 also flags a closing namespace comment with a non-ASCII
  # name when its output is the file unchanged; a file fails only when
  # formatting it would change it.
  for f in "${flagged[@]}"; do
    clang-format "$f" | cmp -s - "$f" || bad+=("$f")
  done
  ((${#bad[@]} == 0)) && return 0
  printf 'not formatted (run clang-format -i): %s\n' "${bad[@]}" >&2
  for f in "${bad[@]}"; do clang-format "$f" | diff -u "$f" - | head -40 >&2; done
  return 1
}

# Rules the compiler does not check. No thread_local: under the Windows
# toolchain its storage is freed before its destructor runs (scratch storage
# kept per thread goes through common/per_thread.h instead).
source_rules_check() {
  local hits
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    hits=$(git grep -n -w thread_local -- '*.cpp' '*.h' ':!src/common/per_thread.h')
  else
    hits=$(grep -rnw thread_local --include='*.cpp' --include='*.h' src tests tools bench fuzz | grep -v '^src/common/per_thread.h:')
  fi
  [ -z "$hits" ] && return 0
  printf 'thread_local is not used here (see src/common/per_thread.h):\n%s\n' "$hits" >&2
  return 1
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
step format format_check
step source-rules source_rules_check
judgelog_start_redis_for_tests || exit 1

step native build_and_test native
step native-tsan build_and_test native-tsan
step fuzz-corpora build_and_test fuzz
# Benchmarks are run by hand; building them keeps them from rotting.
step bench-build build_only bench

judgelog_start_display || exit 1
judgelog_prepare_prefix
judgelog_start_wineserver
judgelog_mount_small_disk 64k
step windows build_and_test windows
step windows-package scripts/check_release_zip.sh

if ((${#failed[@]})); then
  echo "FAILED: ${failed[*]}"
  exit 1
fi
echo "all test steps passed"
