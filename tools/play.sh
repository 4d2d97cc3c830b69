#!/usr/bin/env bash
# Builds a release and plays the bundled demo script headless, printing a summary. It
# plays on an empty data folder of its own, removed afterwards, so the user's saved game
# is never touched.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
jobs=$(nproc)
cmake --preset release -DCLOCKWORLD_TESTS=OFF >/dev/null
cmake --build --preset release -j "$jobs" --target clockworld
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
scene=$(sed -n 's/^# scene: *//p' assets/scripts/demo.cws | head -n 1)
build/release/app/clockworld ${scene:+--scene "$scene"} --data-dir "$data" \
  --script assets/scripts/demo.cws --trace build/release/demo-trace.jsonl "$@"
