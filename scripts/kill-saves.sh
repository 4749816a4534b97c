#!/bin/sh
# Saves under SIGKILL: KILLS times (default 1000) the real runner (BUILD/miravel2-headless,
# default build/) is started saving into the four slots at the village save point and
# killed at a random moment; after each kill every slot and Save/LoadData.dat must be the
# old or the new complete record and load (tests/save_kill_test.cpp). It prints kills,
# damaged and the time; the exit status is 0 only with nothing damaged.
#   usage: sh scripts/kill-saves.sh [KILLS] [SEED] [BUILD]
set -e
cd "$(dirname "$0")/.."
KILLS=${1:-1000}
SEED=${2:-0x4B111}
BUILD=${3:-build}
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$BUILD" -j2 >/dev/null
echo "kill-saves: $KILLS kills, seed $SEED, $BUILD"
# The runner and the tests are copied, so that a rebuild during the run changes nothing.
copy=$(mktemp -d /tmp/miravel2-kill-XXXXXX)
cp "$BUILD/miravel2-headless" "$BUILD/miravel2_tests" "$copy/"
start=$(date +%s)
status=0
MIRAVEL_KILL_COUNT=$KILLS MIRAVEL_KILL_SEED=$SEED MIRAVEL_KILL_RUNNER="$copy/miravel2-headless" \
  "$copy/miravel2_tests" --gtest_filter='SaveKill.*' --gtest_brief=1 || status=$?
rm -rf "$copy"
echo "kill-saves: $(($(date +%s) - start)) s wall time, exit status $status"
exit $status
