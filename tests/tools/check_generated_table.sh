#!/usr/bin/env bash
# Runs a table generator of tools/ into a scratch file and compares what it writes with the
# committed table, so that a generated table cannot drift from its generator and its input:
#   check_generated_table.sh GENERATOR TABLE
# The screen font's generator reads the Shinonome fonts through pcf2bdf; without them the check
# exits 77, which CTest reports as skipped.
set -euo pipefail

readonly SKIPPED=77
readonly generator=$1 table=$2

skip() {
  echo "skipped: $1"
  exit "$SKIPPED"
}

case "$(basename "$generator")" in
  gen-font.py)
    command -v pcf2bdf >/dev/null || skip "pcf2bdf is not installed (Debian package pcf2bdf)"
    [ -f /usr/share/fonts/X11/misc/shnmk16.pcf.gz ] ||
      skip "the Shinonome fonts are not installed (Debian package xfonts-shinonome)"
    ;;
esac

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
written=$scratch/$(basename "$table")
python3 "$generator" "$written" >/dev/null
if ! diff -u "$table" "$written" >"$scratch/diff"; then
  head -n 40 "$scratch/diff"
  echo "FAIL: $table is not what $generator writes; run it and commit the table" >&2
  exit 1
fi
echo "$table is what $generator writes"
