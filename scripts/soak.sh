#!/bin/sh
# The long soak: FRAMES frames (default 1000000) of the whole game played by the seeded
# director of tests/game_soak_test.cpp (every arrival with random story, menu, inns and
# shops, saves, give-up and continue) in the AddressSanitizer + UBSan build, build-asan/.
# It prints frames, arrivals, saves and loads, menus opened, faults and the time; the exit
# status is 0 only with no fault and no sanitizer report.
#   usage: sh scripts/soak.sh [FRAMES] [SEED]
set -e
cd "$(dirname "$0")/.."
FRAMES=${1:-1000000}
SEED=${2:-0x5EED50A4}
if [ ! -f build-asan/CMakeCache.txt ]; then
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMIRAVEL_SANITIZE=ON >/dev/null
fi
cmake --build build-asan -j2 >/dev/null
echo "soak: $FRAMES frames, seed $SEED, build-asan"
start=$(date +%s)
status=0
MIRAVEL_LONG_SOAK_FRAMES=$FRAMES MIRAVEL_LONG_SOAK_SEED=$SEED \
  ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:halt_on_error=1} \
  UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1} \
  build-asan/miravel2_tests --gtest_filter='LongSoak.*' --gtest_brief=1 || status=$?
echo "soak: $(($(date +%s) - start)) s wall time, exit status $status"
exit $status
