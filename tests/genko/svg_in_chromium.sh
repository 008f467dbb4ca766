#!/usr/bin/env bash
# The SVG sheets of a composition opened in headless Chromium, on both papers and with the marks
# below the grid: svg_in_chromium.sh DONDON-GENKO OUT-DIR. What Chromium drew stays in OUT-DIR
# as PNG files. Without node or Chromium, or when Playwright cannot be installed from the
# committed lock file, it exits 77, which CTest reports as skipped.
set -euo pipefail
genko=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)

source "$here/../support/browser_packages.sh"
browser_packages_ready

rm -rf "$out"
"$genko" --svg --out "$out/a4" "$here/fixtures/ensoku.txt" "$here/fixtures/line-ends.txt" >/dev/null
"$genko" --svg --out "$out/b4" --paper b4 --grid red --hang-below "$here/fixtures/ensoku.txt" \
  >/dev/null
node "$here/browser/svg_in_chromium.mjs" "$out/chromium" "$out"/a4/*.svg "$out"/b4/*.svg
