#!/usr/bin/env bash
# Installs what building, running and testing need on Debian 12 (run as root or through sudo).
set -euo pipefail
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO=sudo
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends \
  cmake ninja-build g++ clang clang-format libclang-rt-14-dev pkg-config \
  libgtest-dev libgmock-dev libbenchmark-dev \
  libsdl2-dev libx11-dev zlib1g-dev libcairo2-dev fonts-ipafont-gothic poppler-utils \
  desktop-file-utils appstream man-db dpkg-dev \
  xvfb xauth xdotool x11-utils \
  emscripten chromium fonts-ipaexfont-mincho libharfbuzz-dev dosfstools fusefat mtools \
  firefox-esr webkit2gtk-driver \
  python3 xfonts-shinonome pcf2bdf >/dev/null
# The web edition's browser tests run on node and npm (Debian's, unless a newer node is there).
command -v npm >/dev/null || $SUDO apt-get install -y -qq --no-install-recommends nodejs npm >/dev/null
