#!/usr/bin/env bash
# A long monkey run by hand: tools/monkey.sh [FRAMES] [SEED] [brenna|isolde]
# plays the level-1 monkey script with more frames (and another seed) on the debug
# build and prints the run's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
frames=${1:-500000}
seed=${2:-1927}
sister=${3:-brenna}
script=$(mktemp --suffix=.cws)
data=$(mktemp -d)
trap 'rm -rf "$script" "$data"' EXIT
sed "s/^monkey .*/monkey $frames seed $seed stay/" "assets/scripts/level1/monkey_level1_$sister.cws" >"$script"
build/debug/app/clockworld --scene TitleScreen_New --data-dir "$data" \
  --device-time "2026-12-27 20:00:00" --script "$script"
