#!/usr/bin/env bash
# The SVG sheets of a composition opened in headless Chromium, on both papers and with the marks
# below the grid: svg_in_chromium.sh DONDON-GENKO OUT-DIR. What Chromium drew stays in OUT-DIR
# as PNG files. Without node or Chromium, or when Playwright cannot be installed from the
# committed lock file, it exits 77, which CTest reports as skipped.
set -euo pipefail
readonly SKIPPED=77
genko=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)

if ! command -v node >/dev/null || [ ! -x /usr/bin/chromium ]; then
  echo "skipped: node or /usr/bin/chromium is not installed"
  exit "$SKIPPED"
fi
if [ ! -d "$here/browser/node_modules/playwright-core" ]; then
  (cd "$here/browser" && npm ci --no-audit --no-fund >/dev/null) || {
    echo "skipped: npm ci could not install playwright-core"
    exit "$SKIPPED"
  }
fi

rm -rf "$out"
"$genko" --svg --out "$out/a4" "$here/fixtures/ensoku.txt" >/dev/null
"$genko" --svg --out "$out/b4" --paper b4 --grid red --hang-below "$here/fixtures/ensoku.txt" \
  >/dev/null
node "$here/browser/svg_in_chromium.mjs" "$out/chromium" "$out"/a4/*.svg "$out"/b4/*.svg
