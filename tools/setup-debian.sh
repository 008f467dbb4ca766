#!/usr/bin/env bash
# Installs what building and running the editor need on Debian 12; with --tests, also what the
# tests need (GoogleTest, Google Benchmark, clang for the fuzzers, Emscripten and the browsers
# for the web edition, Xvfb and the validators). Run it as root, or as a user who may use sudo.
#   bash tools/setup-debian.sh [--tests]
set -euo pipefail
tests=no
case "${1:-}" in
  "") ;;
  --tests) tests=yes ;;
  *) echo "usage: bash tools/setup-debian.sh [--tests]" >&2; exit 2 ;;
esac
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "setup-debian.sh: run it as root, or install sudo" >&2; exit 1; }
  echo "setup-debian.sh: installing packages through sudo"
  SUDO=sudo
fi
export DEBIAN_FRONTEND=noninteractive
# The editor, its printing (cairo, the IPA fonts) and the manuscript paper (HarfBuzz).
packages=(cmake ninja-build g++ pkg-config libsdl2-dev libx11-dev zlib1g-dev libcairo2-dev
  libharfbuzz-dev fonts-ipafont-gothic fonts-ipaexfont-mincho)
if [ "$tests" = yes ]; then
  packages+=(clang clang-format libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev
    poppler-utils desktop-file-utils appstream man-db dpkg-dev
    xvfb xauth xdotool x11-utils openbox emscripten chromium dosfstools fusefat mtools
    firefox-esr webkit2gtk-driver
    python3 xfonts-shinonome pcf2bdf)
fi
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${packages[@]}" >/dev/null
# The web edition's browser tests run on node and npm (Debian's, unless a newer node is there).
if [ "$tests" = yes ]; then
  command -v npm >/dev/null || $SUDO apt-get install -y -qq --no-install-recommends nodejs npm >/dev/null
fi
