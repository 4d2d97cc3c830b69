#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) with clang in build/fuzz and runs each for a few
# seconds (FUZZ_SECONDS, default 5) from its seed corpus in fuzz/corpus/TARGET. Inputs
# the fuzzer finds go to a scratch folder, so the checked-in corpus stays as it is.
# Exits non-zero when a target crashes; its log and the crashing input stay in build/fuzz.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-5}
targets=(aurix_bank player_prefs xml save_loader)

cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DCLOCKWORLD_FUZZ=ON -DCLOCKWORLD_TESTS=OFF \
  -DCLOCKWORLD_BENCHMARKS=OFF >/dev/null
cmake --build build/fuzz -j 8 --target "${targets[@]/#/fuzz_}"

status=0
for t in "${targets[@]}"; do
  scratch=$(mktemp -d)
  log=build/fuzz/fuzz_$t.log
  if build/fuzz/fuzz/fuzz_$t -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix=build/fuzz/crash-$t- "$scratch" "fuzz/corpus/$t" >"$log" 2>&1; then
    echo "fuzz_$t: ok ($(grep -o 'Done [0-9]* runs' "$log" | tail -1))"
  else
    echo "fuzz_$t: FAILED, see $log"
    status=1
  fi
  rm -rf "$scratch"
done
exit $status
