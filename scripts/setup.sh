#!/usr/bin/env bash
# Installs every Debian package the project builds, tests and runs with.
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git ccache
  nlohmann-json3-dev libcurl4-openssl-dev libssl-dev liblz4-dev
  libsqlite3-dev libcpp-httplib-dev libcli11-dev libspdlog-dev libfmt-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libglm-dev
  fonts-dejavu-core fonts-wqy-microhei fonts-thai-tlwg
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb clang libclang-rt-14-dev clang-format lld
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
