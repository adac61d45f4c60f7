#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo need; does
# nothing when they are all present. Sourced by run.sh and test.sh.
judgelog_packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev clang-format python3 git
  g++-mingw-w64-x86-64-posix
  wine wine64 xvfb x11-utils imagemagick fonts-wqy-microhei
  redis-server libhiredis-dev
  rapidjson-dev libgtest-dev libgmock-dev googletest libbenchmark-dev
)

judgelog_install_deps() {
  local missing=()
  local p
  for p in "${judgelog_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  ((${#missing[@]} == 0)) && return 0
  echo "installing: ${missing[*]}" >&2
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq >&2 || return 1
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}
