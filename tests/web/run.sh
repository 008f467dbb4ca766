#!/usr/bin/env bash
# The web edition's tests in each engine, one engine after the other, the same cases in each:
# Chromium (Playwright), Firefox ESR (puppeteer-core over WebDriver BiDi) and WebKitGTK
# (WebKitWebDriver, under an Xvfb of its own). Builds the site, installs the tests' npm
# packages of tests/package-lock.json, and runs every *.test.mjs against the replay tool of a
# native build; says how long each engine took, and fails if any engine failed.
#   bash tests/web/run.sh BUILD_DIR [ENGINE...]   (a build directory holding dondon-replay;
#                                                  chromium, firefox, webkit: all unless named)
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: bash tests/web/run.sh BUILD_DIR [chromium|firefox|webkit]..." >&2; exit 2; }
replay=$(realpath "$1")/dondon-replay
shift
engines=("$@")
[ ${#engines[@]} -gt 0 ] || engines=(chromium firefox webkit)
cd "$(dirname "$0")/../.."
bash tools/build-web.sh build-web/site
site=$(realpath build-web/site)
cd tests
# The browsers are Debian's: no package may fetch one of its own.
export PUPPETEER_SKIP_DOWNLOAD=1
npm ci --no-audit --no-fund --loglevel=error
cd web
failed=()
for engine in "${engines[@]}"; do
  echo "== the web tests in $engine"
  start=$SECONDS
  DONDON_BROWSER=$engine DONDON_SITE=$site DONDON_REPLAY=$replay node --test || failed+=("$engine")
  echo "== $engine: $((SECONDS - start)) s"
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "the web tests failed in: ${failed[*]}" >&2
  exit 1
fi
