#!/usr/bin/env bash
# Builds and runs every test: the normal debug build and the AddressSanitizer + UBSan
# build, each test case in a process of its own; then the text table check, every
# script under assets/scripts, and the fuzz smoke when clang is there. Builds use every
# core unless JOBS says otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
jobs=${JOBS:-$(nproc)}

cmake --preset debug >/dev/null
cmake --preset asan >/dev/null
cmake --build --preset debug -j "$jobs"
cmake --build --preset asan -j "$jobs"

status=0
echo "== tests (debug)"
ctest --preset debug -j "$jobs" || status=1
echo "== tests (asan + ubsan)"
ctest --preset asan -j "$jobs" || status=1

echo "== text table against the code"
python3 tools/check_texts.py || status=1

echo "== playthroughs made from the room scripts"
python3 tools/make_playthrough.py --check || status=1

echo "== scripts (debug)"
# Each script names the scene it plays in a "# scene: NAME" line; without one it plays
# the first scene of the build. Each plays on an empty data folder of its own, so no
# save or preference of one script (or of the user) reaches another. The device's clock
# is fixed, so the years counted down to 1927 are the same on every machine and day.
device_time="2026-12-27 20:00:00"
# A script that "continues: NAME" is a second run of the game on NAME's data folder (a
# game stopped and started again); it plays right after NAME, never alone.
# play SCRIPT DATA_DIR [BUILD]: one run of the runner of that build (default debug).
play() {
  local script=$1 data=$2 build=${3:-debug}
  local scene runner=build/$build/app/clockworld
  scene=$(sed -n 's/^# scene: *//p' "$script" | head -n 1)
  if $runner ${scene:+--scene "$scene"} --data-dir "$data" \
    --device-time "$device_time" --script "$script" >/dev/null; then
    echo "$script ($build): ok"
  else
    echo "$script ($build): FAILED (run: $runner ${scene:+--scene $scene} --data-dir \$(mktemp -d) --device-time \"$device_time\" --script $script)"
    return 1
  fi
}
# The scripts stand in folders by level (title, level1..3, dev); a continued script is
# named by its file name alone, wherever it stands.
mapfile -t scripts < <(find assets/scripts -name '*.cws' | sort)
for script in "${scripts[@]}"; do
  grep -q '^# continues: ' "$script" && continue
  data=$(mktemp -d)
  if play "$script" "$data"; then
    for next in $(grep -l "^# continues: $(basename "$script")\$" "${scripts[@]}"); do
      play "$next" "$data" || status=1
    done
  else
    status=1
  fi
  rm -rf "$data"
done

echo "== monkey scripts (asan + ubsan)"
# The random-input runs once more under the sanitizers: a report fails the run.
for script in $(find assets/scripts -name 'monkey_*.cws' | sort); do
  data=$(mktemp -d)
  play "$script" "$data" asan || status=1
  rm -rf "$data"
done

if command -v clang++ >/dev/null; then
  echo "== fuzz smoke"
  FUZZ_JOBS=$jobs tools/fuzz_smoke.sh || status=1
fi

exit $status
