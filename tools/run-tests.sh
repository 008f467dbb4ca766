#!/usr/bin/env bash
# Checks that every C++ source is laid out as .clang-format says; builds and runs every test
# twice: a normal build, then one under AddressSanitizer and UndefinedBehaviorSanitizer, both
# with warnings as errors and the editor window's invariants checked between keys; then runs
# every fuzz target for ten seconds from its seeds (tools/run-fuzz.sh runs them longer).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
find src tests bench apps fuzz tools \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 clang-format --dry-run -Werror
for variant in normal sanitize; do
  dir=build-ci-$variant
  flags=(-DDONDON_WERROR=ON -DDONDON_CHECK_INVARIANTS=ON)
  [ "$variant" = sanitize ] && flags+=(-DDONDON_SANITIZE=ON -DDONDON_BUILD_BENCH=OFF)
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${flags[@]}"
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
done
# The screenshots of the README still show what the program shows, pixel for pixel.
bash tools/make-screenshots.sh --compare build-ci-normal
# The web edition in Chromium, Firefox ESR and WebKitGTK, its pictures checked against the
# normal build's replay.
bash tests/web/run.sh build-ci-normal
bash tools/run-fuzz.sh 10 build-ci-fuzz
