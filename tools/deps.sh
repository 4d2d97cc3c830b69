#!/usr/bin/env bash
# Makes sure the Debian packages the build needs are installed. As root it installs
# what is missing with apt-get; otherwise it prints the line to type, the very command
# root would run, and stops.
set -euo pipefail

packages=(cmake ninja-build g++ clang libclang-rt-dev pkg-config googletest libgtest-dev libgmock-dev
          libbenchmark-dev libfmt-dev libpugixml-dev libbox2d-dev nlohmann-json3-dev ccache python3)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

# One command line, run as it is printed: as root here, or typed after sudo.
install="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive sh -c "$install"
else
  echo "Missing packages. Install them with:"
  echo "  sudo sh -c '$install'"
  exit 1
fi
