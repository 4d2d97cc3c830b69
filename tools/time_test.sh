#!/usr/bin/env bash
# Times the test command the way CI meets it: a clean clone of the committed tree, pinned
# to CORES cores (default 8), from a cold compiler cache (an empty cache folder of its
# own; WARM=1 keeps the user's cache). Prints the test command's time per phase, then the
# whole run's wall and CPU time. The clone is removed afterwards.
#   tools/time_test.sh [COMMIT]
set -euo pipefail
cd "$(dirname "$0")/.."
cores=${CORES:-8}
commit=${1:-HEAD}
work=$(mktemp -d "${TMPDIR:-/tmp}/clockworld-time-XXXXXX")
trap 'rm -rf "$work"' EXIT
git clone -q --no-checkout . "$work/src"
git -C "$work/src" checkout -q "$(git rev-parse "$commit")"
if [ "${WARM:-0}" != 1 ]; then
  export CCACHE_DIR=$work/ccache
fi
set +e
TIMEFORMAT="%0R s wall, %0U s user, %0S s system"
{ time taskset -c "0-$((cores - 1))" env JOBS="$cores" "$work/src/tools/test.sh" >"$work/log" 2>&1; } 2>"$work/time"
status=$?
set -e
sed -n '/^== time per phase/,$p' "$work/log"
echo "whole run on $cores cores ($([ "${WARM:-0}" = 1 ] && echo warm || echo cold) cache): $(cat "$work/time")"
if [ $status -ne 0 ]; then
  grep -E "FAILED|Failed|error:" "$work/log" | head -20
  echo "the test command failed (status $status)"
fi
exit $status
