#!/usr/bin/env bash
# Builds a release and plays the bundled demo script headless, printing a summary.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
jobs=$(nproc)
cmake --preset release -DCLOCKWORLD_TESTS=OFF >/dev/null
cmake --build --preset release -j "$jobs" --target clockworld
exec build/release/app/clockworld --script assets/scripts/demo.cws --trace build/release/demo-trace.jsonl "$@"
