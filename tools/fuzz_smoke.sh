#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) with clang in build/fuzz and runs each for
# FUZZ_SECONDS (default 15) from its seed corpus in fuzz/corpus/TARGET. Inputs the fuzzer
# finds go to a scratch folder under TMPDIR, so the checked-in corpus stays as it is.
# Exits non-zero when a target crashes; its log and the crashing input stay in build/fuzz.
# A new target is one more name in `targets` (fuzz/NAME_fuzz.cpp, fuzz/corpus/NAME).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-15}
jobs=${FUZZ_JOBS:-$(nproc)}
targets=(aurix_bank player_prefs xml save_loader scene_table text_table)

cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DCLOCKWORLD_FUZZ=ON -DCLOCKWORLD_TESTS=OFF \
  -DCLOCKWORLD_BENCHMARKS=OFF >/dev/null
cmake --build build/fuzz -j "$jobs" --target "${targets[@]/#/fuzz_}"

# Scratch space of this run's own: the inputs found, and the save file the save loader
# writes on every run. On a memory file system (FUZZ_TMPDIR, else /dev/shm when there is
# one) a write costs next to nothing; on a disk each run would wait for its flush.
fuzz_tmp=${FUZZ_TMPDIR:-}
if [ -z "$fuzz_tmp" ]; then
  if [ -d /dev/shm ] && [ -w /dev/shm ]; then fuzz_tmp=/dev/shm; else fuzz_tmp=${TMPDIR:-/tmp}; fi
fi
scratch=$(mktemp -d "$fuzz_tmp/clockworld-fuzz-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
# Each target fuzzes on one core, so they all run at once.
# fuzz_one TARGET: one target's run; its verdict goes to its own file.
fuzz_one() {
  local t=$1 log=build/fuzz/fuzz_$1.log
  # The inputs found go to $scratch/TARGET, the target's own temporary files beside them.
  mkdir -p "$scratch/$t" "$scratch/$t.tmp"
  if TMPDIR=$scratch/$t.tmp build/fuzz/fuzz/fuzz_$t -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix=build/fuzz/crash-$t- "$scratch/$t" "fuzz/corpus/$t" >"$log" 2>&1; then
    echo "fuzz_$t: ok ($(grep -o 'Done [0-9]* runs' "$log" | tail -1 || true) in $seconds s)" >"$scratch/$t.verdict"
  else
    echo "fuzz_$t: FAILED, see $log" >"$scratch/$t.verdict"
  fi
}
running=0
for t in "${targets[@]}"; do
  fuzz_one "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait
status=0
for t in "${targets[@]}"; do
  if [ -f "$scratch/$t.verdict" ]; then cat "$scratch/$t.verdict"; else echo "fuzz_$t: FAILED, no verdict"; fi
  grep -qs ": ok" "$scratch/$t.verdict" || status=1
done
exit $status
