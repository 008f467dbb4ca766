#!/usr/bin/env bash
# Remakes the screenshots docs/screenshots/NAME.png with dondon-replay: every <snap:NAME> of the
# scripts docs/screenshots/*.script becomes NAME.png. compose.script runs first, on an empty
# drive A: with one directory, and saves the compositions the other scripts open there.
#   tools/make-screenshots.sh [--compare] [BUILD_DIR]     (default: build)
# With --compare nothing is written: the pictures made are compared, pixel for pixel, with the
# committed ones (the encoder may pack the same pixels otherwise), and
# the command fails if any differs.
set -euo pipefail

cd "$(dirname "$0")/.."
compare=false
if [ "${1:-}" = --compare ]; then
  compare=true
  shift
fi
readonly build=${1:-build}
readonly shots=docs/screenshots

cmake --build "$build" --target dondon-replay | tail -n 1
# The browser lists a directory in the host's order. A tmpfs lists it newest first on every
# machine, so the browser shows the same list wherever the screenshots are made.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  work=$(mktemp -d -p /dev/shm)
else
  work=$(mktemp -d)
  echo "make-screenshots: no /dev/shm; the browser's order may differ from the committed one" >&2
fi
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/drive/2GAKKI" "$work/out"

replay() {
  "$build/dondon-replay" --drive "A=$work/drive" --date 2026-12-20 --out "$work/out/$1" \
    "$shots/$1.script"
}
differing=0
replay compose
for script in "$shots"/*.script; do
  name=$(basename "$script" .script)
  [ "$name" = compose ] || replay "$name"
done

for script in "$shots"/*.script; do
  name=$(basename "$script" .script)
  for snap in $(grep -o '<snap:[^>]*>' "$script" | sed 's/<snap:\(.*\)>/\1/'); do
    [ -f "$work/out/$name/$snap.png" ] || {
      echo "make-screenshots: $script did not reach <snap:$snap>" >&2
      exit 1
    }
    if ! $compare; then
      cp "$work/out/$name/$snap.png" "$shots/$snap.png"
      echo "$shots/$snap.png"
    elif python3 tools/same-png-pixels.py "$work/out/$name/$snap.png" "$shots/$snap.png"; then
      echo "same: $shots/$snap.png"
    else
      echo "differs: $shots/$snap.png"
      differing=$((differing + 1))
    fi
  done
done
[ "$differing" -eq 0 ] || {
  echo "make-screenshots: $differing screenshot(s) differ from the committed ones" >&2
  exit 1
}
