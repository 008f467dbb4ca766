#!/usr/bin/env bash
# Makes docs/screenshots/genko.png again: the composition docs/screenshots/genko.txt laid out
# by dondon-genko as a PDF and its first sheet drawn by pdftoppm.
#   bash tools/make-genko-sheet.sh [BUILD-DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$build/dondon-genko" --out "$scratch" docs/screenshots/genko.txt
pdftoppm -png -r 90 -singlefile "$scratch/genko.pdf" docs/screenshots/genko
echo "docs/screenshots/genko.png"
