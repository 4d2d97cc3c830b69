#!/usr/bin/env bash
# Makes sure the Debian packages a build needs are installed:
#   tools/deps.sh play   what the release runner needs (tools/play.sh)
#   tools/deps.sh test   all of it: tests, sanitizers, benchmarks, the fuzz smoke (the default)
# As root it installs what is missing with apt-get. Otherwise it prints the one line to
# run as root (with su, or with sudo where that is set up) and stops.
set -euo pipefail

set_name=${1:-test}
play=(cmake ninja-build g++ libfmt-dev libpugixml-dev libbox2d-dev nlohmann-json3-dev)
case "$set_name" in
  play) packages=("${play[@]}") ;;
  test) packages=("${play[@]}" ccache python3 clang libclang-rt-dev googletest libgtest-dev
                  libgmock-dev libbenchmark-dev) ;;
  *)
    echo "usage: tools/deps.sh [play|test]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

# One command line, run as it is printed: as root here, or handed to su or sudo.
install="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive sh -c "$install"
else
  echo "Missing packages: ${missing[*]}"
  echo "Install them as root, then run this again:"
  echo "  su -c '$install'"
  if command -v sudo >/dev/null 2>&1; then
    echo "or, where sudo is set up for you:"
    echo "  sudo sh -c '$install'"
  fi
  exit 1
fi
