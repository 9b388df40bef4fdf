#!/usr/bin/env bash
# Installs the Debian packages the project needs (when missing), then configures and builds.
# Usage: scripts/setup.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}

PACKAGES=(
  cmake ninja-build g++ pkg-config python3
  qt6-base-dev qt6-webengine-dev
  libswe-dev libcurl4-openssl-dev libgif-dev libgeonames-dev tzdata
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  xvfb xauth poppler-utils locales xdotool libqpdf-dev
  clang libclang-rt-14-dev
  fonts-noto-core fonts-liberation fonts-dejavu-core
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q "${missing[@]}"
fi

# CI builds with warnings as errors.
CONFIG=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
[ "${CI:-}" != "true" ] || CONFIG+=(-DHV_WERROR=ON)
cmake -S . -B "$BUILD_DIR" -G Ninja "${CONFIG[@]}"
cmake --build "$BUILD_DIR" -j "$(nproc)"
