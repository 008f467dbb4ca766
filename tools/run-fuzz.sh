#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang under AddressSanitizer and UndefinedBehaviorSanitizer
# and runs each one for a bounded time, starting from its seeds in fuzz/corpus/<target>/.
#
#   tools/run-fuzz.sh [SECONDS_PER_TARGET] [BUILD_DIR]     (defaults: 300, build-fuzz)
#
# New inputs the fuzzer keeps go to BUILD_DIR/fuzz-corpus/<target>/ (the committed seeds stay as
# they are); an input that fails is written to BUILD_DIR/fuzz-crashes/ and the script fails.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
dir=${2:-build-fuzz}
cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDONDON_FUZZ=ON -DDONDON_WERROR=ON \
  -DDONDON_BUILD_TESTS=OFF -DDONDON_BUILD_BENCH=OFF -DDONDON_BUILD_WINDOW=OFF >/dev/null
cmake --build "$dir" -j "$(nproc)"
mkdir -p "$dir/fuzz-crashes"
failed=0
for seeds in fuzz/corpus/*/; do
  target=$(basename "$seeds")
  corpus="$dir/fuzz-corpus/$target"
  mkdir -p "$corpus"
  log="$dir/fuzz-$target.log"
  if "$dir/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2560 \
      -print_final_stats=1 -artifact_prefix="$dir/fuzz-crashes/$target-" \
      "$corpus" "$seeds" >"$log" 2>&1; then
    verdict=ok
  else
    verdict=FAILED
    failed=1
    grep -E "ERROR|SUMMARY|^[a-z ]+: |Test unit written" "$log" | head -20 || true
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  kept=$(find "$corpus" -type f | wc -l)
  echo "fuzz $target: $verdict, ${runs:-?} executions in ${seconds} s, $kept inputs kept (log: $log)"
done
exit "$failed"
