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
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "These packages are missing: ${missing[*]}" >&2
      echo "Install them as root (apt-get install ${missing[*]}), or install sudo, then run again." >&2
      return 1
    fi
    sudo="sudo"
  fi
  $sudo apt-get update -qq
  # Through env, since sudo does not pass the caller's environment on.
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

meshora_build() {
  local dir="$1" type="$2"
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$MESHORA_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" >/dev/null
  fi
  cmake --build "$dir" -j "$(nproc)"
}
