#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing,
# then configures and builds. Sourced by ./run and ./test.
set -euo pipefail

MESHORA_PACKAGES=(
  build-essential cmake ninja-build
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev libgl-dev
  fonts-dejavu-core ngspice
)

meshora_install_packages() {
  local missing=()
  for p in "${MESHORA_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

meshora_build() {
  local dir="$1" type="$2"
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$MESHORA_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" >/dev/null
  fi
  cmake --build "$dir" -j "$(nproc)"
}
