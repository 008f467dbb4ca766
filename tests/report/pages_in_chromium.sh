#!/usr/bin/env bash
# The class report of the fixture class opened in headless Chromium:
#   pages_in_chromium.sh DONDON-REPORT OUT-DIR
# What Chromium showed stays in OUT-DIR as PNG files. Without node or Chromium, or when
# Playwright cannot be installed from the committed lock file, it exits 77, which CTest reports
# as skipped.
set -euo pipefail
report=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)

source "$here/../support/browser_packages.sh"
browser_packages_ready

rm -rf "$out"
mkdir -p "$out"
"$report" --grade 3 --out "$out/report" "$here/class" >/dev/null
node "$here/browser/pages_in_chromium.mjs" "$out/report" "$out"
