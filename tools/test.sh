#!/usr/bin/env bash
# Builds and runs every test: the normal debug build and the AddressSanitizer + UBSan
# build, each test case in a process of its own; then the text table check, every
# script under assets/scripts but those played by hand only, and the fuzz smoke when
# clang is there. Builds use every core unless JOBS says otherwise. Each phase's wall
# time is printed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
jobs=${JOBS:-$(nproc)}

# phase NAME: ends the phase before (printing its time) and starts NAME.
phase_names=()
phase_secs=()
phase_name=""
phase_start=$SECONDS
phase() {
  if [ -n "$phase_name" ]; then
    phase_names+=("$phase_name")
    phase_secs+=($((SECONDS - phase_start)))
  fi
  phase_name=$1
  phase_start=$SECONDS
  [ -n "$phase_name" ] && echo "== $phase_name"
  return 0
}

# The test command builds no benchmark: nothing here runs them (their figures come from
# a release build).
phase "configure"
cmake --preset debug -DCLOCKWORLD_BENCHMARKS=OFF >/dev/null
cmake --preset asan >/dev/null
phase "build (debug)"
cmake --build --preset debug -j "$jobs"
phase "build (asan + ubsan)"
cmake --build --preset asan -j "$jobs"

status=0
phase "tests (debug)"
ctest --preset debug -j "$jobs" || status=1
phase "tests (asan + ubsan)"
ctest --preset asan -j "$jobs" || status=1

phase "text table against the code"
python3 tools/check_texts.py || status=1
phase "playthroughs made from the room scripts"
python3 tools/make_playthrough.py --check || status=1

# Each script names the scene it plays in a "# scene: NAME" line; without one it plays
# the first scene of the build. Each plays on an empty data folder of its own, so no
# save or preference of one script (or of the user) reaches another. The device's clock
# is fixed, so the years counted down to 1927 are the same on every machine and day.
export device_time="2026-12-27 20:00:00"
# A script that "continues: NAME" is a second run of the game on NAME's data folder (a
# game stopped and started again); it plays right after NAME, never alone.
# play SCRIPT DATA_DIR [BUILD]: one run of the runner of that build (default debug).
play() {
  local script=$1 data=$2 build=${3:-debug}
  local scene options runner=build/$build/app/clockworld
  scene=$(sed -n 's/^# scene: *//p' "$script" | head -n 1)
  # "# options: --editor" passes runner options on (split on blanks).
  options=$(sed -n 's/^# options: *//p' "$script" | head -n 1)
  # shellcheck disable=SC2086
  if $runner ${scene:+--scene "$scene"} $options --data-dir "$data" \
    --device-time "$device_time" --script "$script" >/dev/null; then
    echo "$script ($build): ok"
  else
    echo "$script ($build): FAILED (run: $runner ${scene:+--scene $scene} ${options:+$options }--data-dir \$(mktemp -d) --device-time \"$device_time\" --script $script)"
    return 1
  fi
}
# play_road SCRIPT [BUILD]: the script on a fresh data folder, then every script that
# continues it on the same folder. The scripts stand in folders by level (title,
# level1..3, dev); a continued script is named by its file name alone.
play_road() {
  local script=$1 build=${2:-debug} data next failed=0
  data=$(mktemp -d)
  if play "$script" "$data" "$build"; then
    for next in $(grep -l "^# continues: $(basename "$script")\$" $(find assets/scripts -name '*.cws')); do
      play "$next" "$data" "$build" || failed=1
    done
  else
    failed=1
  fi
  rm -rf "$data"
  return $failed
}
export -f play play_road

# Roads are independent of each other, so they play side by side, the longest first. A
# script with a "# manual: WHY" line is played by hand only (a long monkey), never here.
roads() {
  find assets/scripts -name "${1:-*}.cws" | while read -r s; do
    grep -q -e '^# continues: ' -e '^# manual:' "$s" || echo "$(wc -l <"$s") $s"
  done | sort -rn | cut -d' ' -f2
}
phase "scripts (debug)"
roads | xargs -P "$jobs" -I{} bash -c 'play_road "$1"' _ {} || status=1

phase "monkey scripts (asan + ubsan)"
# The random-input runs once more under the sanitizers: a report fails the run.
roads 'monkey_*' | xargs -P "$jobs" -I{} bash -c 'play_road "$1" asan' _ {} || status=1

if command -v clang++ >/dev/null; then
  phase "fuzz smoke"
  FUZZ_JOBS=$jobs tools/fuzz_smoke.sh || status=1
fi
phase ""

echo "== time per phase (s)"
total=0
for i in "${!phase_names[@]}"; do
  printf '%6d  %s\n' "${phase_secs[$i]}" "${phase_names[$i]}"
  total=$((total + phase_secs[i]))
done
printf '%6d  %s\n' "$total" "all"
exit $status
