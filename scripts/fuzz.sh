#!/bin/sh
# Fuzzes the loaders of outside bytes with libFuzzer (clang from Debian's packages):
#   sh scripts/fuzz.sh [RUNS] [TARGET...]
# builds build-fuzz/ with clang, AddressSanitizer and UBSan, and runs each target (all when
# none is named) for RUNS executions (default 1000000) from its seed corpus. New inputs go to
# build-fuzz/corpus/NAME, findings to build-fuzz/findings/NAME; keep a fixed finding as a
# regression input under tests/fuzz/regressions/NAME, which ctest replays in every build.
# FUZZ_SECONDS=N stops each target after N seconds if RUNS have not been reached by then.
set -e
cd "$(dirname "$0")/.."
RUNS=${1:-1000000}
[ $# -gt 0 ] && shift
TARGETS=${*:-"picture map_text content_text text_lines save"}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMIRAVEL_FUZZ=ON \
  -DMIRAVEL_TESTS=OFF >/dev/null
for t in $TARGETS; do cmake --build build-fuzz -j"$(nproc)" --target "fuzz-$t" >/dev/null; done
status=0
for t in $TARGETS; do
  mkdir -p "build-fuzz/corpus/$t" "build-fuzz/findings/$t"
  cp -n tests/fuzz/corpus/"$t"/* "build-fuzz/corpus/$t/" 2>/dev/null || true
  echo "== $t: $RUNS runs"
  start=$(date +%s)
  if ! ASAN_OPTIONS=detect_leaks=1 "build-fuzz/fuzz/fuzz-$t" -runs="$RUNS" -max_total_time="${FUZZ_SECONDS:-0}" -max_len=65536 -timeout=10 \
       -rss_limit_mb=2048 -artifact_prefix="build-fuzz/findings/$t/" "build-fuzz/corpus/$t" \
       2>"build-fuzz/$t.log"; then
    status=1
    echo "   FINDING: see build-fuzz/$t.log and build-fuzz/findings/$t/"
  fi
  end=$(date +%s)
  grep -E '^#[0-9]+.*(DONE|pulse)' "build-fuzz/$t.log" | tail -1 | sed 's/^/   /'
  echo "   $((end - start)) s, corpus $(ls "build-fuzz/corpus/$t" | wc -l) inputs"
done
exit $status
