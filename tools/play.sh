#!/usr/bin/env bash
# Builds a release and plays the first sister's whole game headless, from the title
# through 1927, 1932 and 1937 to the credits and back, printing a summary (rooms entered,
# progress saved, sound events, save writes, frames and the speed against real time). It
# plays on an empty data folder of its own, removed afterwards, so the user's saved game
# is never touched. Further arguments go to the runner (tools/play.sh --verbose).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh play
jobs=$(nproc)
# Only the runner: the benchmarks come along where their library is already installed.
benchmarks=OFF
if dpkg-query -W -f='${Status}' libbenchmark-dev 2>/dev/null | grep -q "install ok installed"; then
  benchmarks=ON
fi
cmake --preset release -DCLOCKWORLD_TESTS=OFF -DCLOCKWORLD_BENCHMARKS="$benchmarks" >/dev/null
cmake --build --preset release -j "$jobs" --target clockworld
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
script=assets/scripts/game/playthrough_game_brenna.cws
scene=$(sed -n 's/^# scene: *//p' "$script" | head -n 1)
build/release/app/clockworld ${scene:+--scene "$scene"} --data-dir "$data" \
  --device-time "2026-12-27 20:00:00" --script "$script" \
  --trace build/release/playthrough-trace.jsonl "$@"
