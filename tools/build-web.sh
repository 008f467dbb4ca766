#!/usr/bin/env bash
# Builds the web edition into DIR: index.html at its root, with the page's style, its service
# worker, its app manifest and icons, and the program's .js (the page's script linked in) and
# .wasm beside it; the teacher's page sensei.html with its style and its program, the class
# report's, beside them. Serve DIR with any static file server.
#   bash tools/build-web.sh DIR
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: bash tools/build-web.sh DIR" >&2; exit 2; }
out=$1
cd "$(dirname "$0")/.."
if ! command -v emcc >/dev/null || ! command -v cmake >/dev/null || ! command -v ninja >/dev/null; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends emscripten cmake ninja-build >/dev/null
fi
# Debian's emscripten finds its node modules here.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
# A build folder configured from another source folder (the project lived under apps/ before)
# is made again.
grep -qsx "CMAKE_HOME_DIRECTORY:INTERNAL=$PWD/web" build-web/CMakeCache.txt || rm -rf build-web
emcmake cmake -S web -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
jobs=$(nproc)
[ "$jobs" -le 6 ] || jobs=6
cmake --build build-web -j "$jobs"
mkdir -p "$out"
cp web/index.html web/page.css web/sensei.html web/sensei.css web/service-worker.js \
  web/dondon.webmanifest build-web/dondon-web.js build-web/dondon-web.wasm \
  build-web/dondon-report-web.js build-web/dondon-report-web.wasm "$out"/
mkdir -p "$out"/icons
cp web/icons/dondon-192.png web/icons/dondon-512.png "$out"/icons/
echo "built the web edition in $out"
