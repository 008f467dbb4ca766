#!/usr/bin/env bash
# The web edition's tests in headless Chromium: builds the site, installs the tests' npm packages
# of tests/package-lock.json, and runs every *.test.mjs against the replay tool of a native build.
#   bash tests/web/run.sh BUILD_DIR    (a build directory holding dondon-replay and dondon-report)
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: bash tests/web/run.sh BUILD_DIR" >&2; exit 2; }
replay=$(realpath "$1")/dondon-replay
report=$(realpath "$1")/dondon-report
cd "$(dirname "$0")/../.."
bash tools/build-web.sh build-web/site
cd tests
npm ci --no-audit --no-fund --loglevel=error
cd web
DONDON_SITE=$(realpath ../../build-web/site) DONDON_REPLAY=$replay DONDON_REPORT=$report node --test
