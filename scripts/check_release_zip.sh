#!/usr/bin/env bash
# Builds the release zip of the windows preset (CPack) and checks that it
# holds exactly the three programs, the README and the sample sessions.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p build/logs
cmake --build --preset windows --target package >build/logs/package.log 2>&1 ||
  { cat build/logs/package.log; exit 1; }
version=$(sed -n 's/^JUDGELOG_VERSION_TEXT:[A-Z]*=//p' build/windows/CMakeCache.txt)
top=judgelog-$version-win64
zip=build/windows/$top.zip
expected=$( (printf '%s\n' README.md engine_sim.exe judgelog.exe pipe_writer.exe; cd tools && find samples -type f) |
  sed "s|^|$top/|" | sort)
actual=$(cmake -E tar tf "$zip" | grep -v '/$' | sort)
if [ "$expected" != "$actual" ]; then
  echo "$zip holds the wrong files:" >&2
  diff <(echo "$expected") <(echo "$actual") >&2
  exit 1
fi
echo "$zip: $(echo "$actual" | wc -l) files as expected"
