#!/usr/bin/env bash
# The class report of the fixture class opened in headless Chromium:
#   pages_in_chromium.sh DONDON-REPORT OUT-DIR
# What Chromium showed stays in OUT-DIR as PNG files. Without node or Chromium, or when
# Playwright cannot be installed from the committed lock file, it exits 77, which CTest reports
# as skipped.
set -euo pipefail
readonly SKIPPED=77
report=$1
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
mkdir -p "$out"
"$report" --grade 3 --out "$out/report" "$here/class" >/dev/null
node "$here/browser/pages_in_chromium.mjs" "$out/report" "$out"
