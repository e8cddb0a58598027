#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing,
# and builds and tests the program. Sourced by ./run and ./test.
set -euo pipefail

MESHORA_PACKAGES=(
  build-essential cmake ninja-build
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev libgl-dev libgmp-dev
  # Exact polynomial factors (FLINT) and ball arithmetic (Arb) for the trigonometric roots; MPFR
  # for the tests' own oracle of them.
  libflint-dev libflint-arb-dev libmpfr-dev
  fonts-dejavu-core ngspice
  # scripts/longfunctions.py and its check.
  python3
  # The accessibility tests run through Qt's real bridge: a virtual display, a session bus and
  # the accessibility bus.
  xvfb xauth dbus-x11 at-spi2-core
)

meshora_install_packages() {
  local missing=()
  for p in "${MESHORA_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "These packages are missing: ${missing[*]}" >&2
      echo "Install them as root (apt-get install ${missing[*]}), or install sudo, then run again." >&2
      return 1
    fi
    sudo="sudo"
  fi
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq || return
  # Through env, since sudo does not pass the caller's environment on.
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

# How many jobs a build or a test run uses: MESHORA_JOBS when set, else one per core.
meshora_jobs() {
  echo "${MESHORA_JOBS:-$(nproc)}"
}

# meshora_build <dir> <type> [target...]: configures <dir> once (Ninja, ccache when the machine
# has it), then builds the targets named (the program alone: meshora), or everything when none is.
meshora_build() {
  local dir="$1" type="$2" start=$SECONDS
  shift 2
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    local launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S "$MESHORA_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "${launcher[@]}" >/dev/null || return
  elif ! grep -q "^CMAKE_BUILD_TYPE:STRING=$type\$" "$dir/CMakeCache.txt"; then
    # A folder configured by hand keeps its generator; only the build type is set again.
    cmake -S "$MESHORA_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE="$type" >/dev/null || return
  fi
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  cmake --build "$dir" -j "$(meshora_jobs)" "${targets[@]}" || return
  echo "Built $type in $((SECONDS - start)) s."
}

# meshora_run_tests <dir> [ctest options...]: every test of a built folder (each test program is
# headless by its own default); a folder without tests (BUILD_TESTING=OFF) or a -R that matches
# none fails.
meshora_run_tests() {
  local dir="$1"
  shift
  (cd "$dir" && ctest --output-on-failure --no-tests=error -j "$(meshora_jobs)" "$@")
}

# One function per leg of ./test; each builds its own folder and runs the tests given by the
# ctest options it is passed (all of them when none).
meshora_leg_release() {
  meshora_build "$MESHORA_ROOT/build" Release && meshora_run_tests "$MESHORA_ROOT/build" "$@"
}

# Qt's own assertions are on in a Debug build: a test that misuses Qt aborts here.
meshora_leg_debug() {
  meshora_build "$MESHORA_ROOT/build-debug" Debug && meshora_run_tests "$MESHORA_ROOT/build-debug" "$@"
}

# The legs ./test runs, in order; MESHORA_LEGS="debug" (for example) runs fewer.
MESHORA_LEGS_DEFAULT=(release debug)
