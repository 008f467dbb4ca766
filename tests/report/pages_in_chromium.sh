#!/usr/bin/env bash
# The class report of the fixture class, and of a class of long compositions, opened in headless
# Chromium:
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
# A class whose compositions each fill more than a printed page, two of them by one child.
for child in hanako taro; do
  mkdir -p "$out/long/$child"
  for n in 1 2; do
    {
      echo "えんそく"
      for _ in $(seq 70); do echo "　きょうは、みんなで山へ行きました。とても楽しかったです。"; done
    } >"$out/long/$child/$n.txt"
    touch -d "2026-0$((n + 4))-10" "$out/long/$child/$n.txt"
  done
done
"$report" --grade 3 --out "$out/long-report" "$out/long" >/dev/null
node "$here/browser/pages_in_chromium.mjs" "$out/report" "$out/long-report" "$out"
