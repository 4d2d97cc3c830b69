#!/usr/bin/env bash
# Makes sure the Debian packages the build needs are installed. As root it installs
# what is missing with apt-get; otherwise it prints the exact line to run and stops.
set -euo pipefail

packages=(cmake ninja-build g++ clang libclang-rt-dev pkg-config googletest libgtest-dev libgmock-dev
          libbenchmark-dev libfmt-dev libpugixml-dev libbox2d-dev nlohmann-json3-dev ccache)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Missing packages. Run as root:"
  echo "  apt-get update && apt-get install -y ${missing[*]}"
  exit 1
fi
