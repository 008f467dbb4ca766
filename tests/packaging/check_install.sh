#!/usr/bin/env bash
# Checks of what `cmake --install` and `cpack -G DEB` make, one per call of
# `check_install.sh CHECK ARGS`:
#   install BUILD PREFIX        install BUILD into PREFIX; every file in its place
#   desktop-entry PREFIX        the desktop entry is valid and names what is installed
#   metainfo PREFIX             the AppStream metainfo is valid
#   man-pages PREFIX            the manual pages format without a warning
#   debian-package BUILD DIR    the Debian package holds the files and declares what it needs
# A check whose validator is not installed exits 77, which CTest reports as skipped.
set -euo pipefail

readonly APP_ID=org.dondon.DonDonJr
readonly SKIPPED=77

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

need() {
  command -v "$1" >/dev/null || {
    echo "skipped: $1 is not installed (Debian package $2)"
    exit "$SKIPPED"
  }
}

# Width and height of a PNG file from its header, as "WxH".
png_size() {
  local signature
  signature=$(od -An -tx1 -N8 "$1" | tr -d ' \n')
  [ "$signature" = 89504e470d0a1a0a ] || fail "$1 is not a PNG file"
  local -a bytes
  read -r -a bytes <<<"$(od -An -tu1 -j16 -N8 "$1")"
  echo "$(((bytes[0] << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3]))x$(((bytes[4] << 24) | (bytes[5] << 16) | (bytes[6] << 8) | bytes[7]))"
}

installed_files() {
  echo bin/dondon bin/dondon-replay bin/dondon-genko bin/dondon-report
  echo share/applications/$APP_ID.desktop share/metainfo/$APP_ID.metainfo.xml
  echo share/man/man1/dondon.1.gz share/man/man1/dondon-replay.1.gz share/man/man1/dondon-genko.1.gz
  echo share/man/man1/dondon-report.1.gz
  for list in spoken-forms doubled-expressions ra-dropping-verbs openers; do
    echo share/dondon/report/$list.txt
  done
  echo share/dondon/report/README.md
  echo share/doc/dondon/guide.md share/doc/dondon/screenshots/title.png share/doc/dondon/copyright
  for size in 48 128 256; do echo share/icons/hicolor/${size}x${size}/apps/$APP_ID.png; done
}

check_files() {
  local root=$1
  for file in $(installed_files); do
    [ -s "$root/$file" ] || fail "$file is missing under $root"
  done
  for program in dondon dondon-replay dondon-genko dondon-report; do
    [ -x "$root/bin/$program" ] || fail "bin/$program is not executable"
  done
  for size in 48 128 256; do
    local actual
    actual=$(png_size "$root/share/icons/hicolor/${size}x${size}/apps/$APP_ID.png")
    [ "$actual" = "${size}x${size}" ] || fail "the ${size}px icon is $actual"
  done
}

check_install() {
  local build=$1 prefix=$2
  rm -rf "$prefix"
  cmake --install "$build" --prefix "$prefix" >/dev/null
  check_files "$prefix"
  # Every installed program tells its version and its usage without a display.
  local version program
  version=$(sed -n 's/^project(dondon VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")
  for program in dondon dondon-replay dondon-genko dondon-report; do
    [ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/$program" --version)" = "$program $version" ] ||
      fail "the installed $program did not tell its version $version"
    env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/$program" --help | grep -q "usage: $program" ||
      fail "the installed $program did not tell its usage"
  done
  # The installed replay tool runs on its own: a script that cannot be read is refused with 2.
  local status=0 scratch
  scratch=$(mktemp -d)
  echo '<NoSuchKey>' >"$scratch/bad.script"
  "$prefix/bin/dondon-replay" --out "$scratch" "$scratch/bad.script" 2>/dev/null || status=$?
  [ "$status" -eq 2 ] || fail "the installed dondon-replay answered a bad script with $status"
  # The installed manuscript tool finds its font and writes a sheet of a composition.
  printf '\x82\xa0\r\n\x1a' >"$scratch/saku.txt"
  "$prefix/bin/dondon-genko" --out "$scratch" "$scratch/saku.txt" >/dev/null ||
    fail "the installed dondon-genko could not write a sheet"
  [ "$(head -c 5 "$scratch/saku.pdf")" = "%PDF-" ] || fail "the installed dondon-genko made no PDF"
  # The installed report finds its word lists beside it and reports a composition.
  printf '\x82\xa0\x81\x42\r\n\x1a' >"$scratch/a.txt"
  "$prefix/bin/dondon-report" --out "$scratch/out" "$scratch/a.txt" >/dev/null ||
    fail "the installed dondon-report did not make a report"
  [ -s "$scratch/out/index.html" ] && [ -s "$scratch/out/composition-001.html" ] ||
    fail "the installed dondon-report wrote no pages"
  # The installed replay tool prints through the installed PDF module, loaded only then.
  mkdir "$scratch/printer"
  "$prefix/bin/dondon-replay" --printer "$scratch/printer" --out "$scratch" \
    "$(dirname "$0")/../scenarios/print-pages-of-two/script.txt" >/dev/null 2>&1 ||
    fail "the installed dondon-replay did not run the printing script"
  [ "$(head -c 5 "$scratch/printer/job-001.pdf" 2>/dev/null)" = "%PDF-" ] ||
    fail "the installed dondon-replay printed no PDF: is lib*/dondon/dondon-pdf.so installed?"
  rm -rf "$scratch"
  # The installed window program starts, its libraries found, and says there is no display.
  local said
  status=0
  said=$(timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$prefix/bin/dondon" \
    2>&1 >/dev/null) || status=$?
  [ "$status" -eq 1 ] && grep -q 'no display' <<<"$said" ||
    fail "the installed dondon without a display answered $status: $said"
  echo "installed into $prefix: $(installed_files | wc -w) files in place"
}

check_desktop() {
  local prefix=$1 entry=$1/share/applications/$APP_ID.desktop
  need desktop-file-validate desktop-file-utils
  desktop-file-validate "$entry" || fail "desktop-file-validate refused $entry"
  grep -qx 'Name\[ja\]=.*' "$entry" || fail "the desktop entry has no Japanese name"
  grep -qx 'Categories=.*Education;.*' "$entry" || fail "the desktop entry is not in Education"
  local exec icon
  exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [ -x "$prefix/bin/$exec" ] || fail "the desktop entry starts $exec, which is not installed"
  [ -s "$prefix/share/icons/hicolor/48x48/apps/$icon.png" ] || fail "no icon named $icon"
  echo "desktop entry valid"
}

check_metainfo() {
  local prefix=$1
  need appstreamcli appstream
  appstreamcli validate --no-net --explain "$prefix/share/metainfo/$APP_ID.metainfo.xml" ||
    fail "appstreamcli refused the metainfo"
  grep -q "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" \
    "$prefix/share/metainfo/$APP_ID.metainfo.xml" || fail "the metainfo launches another entry"
  grep -q "<project_license>MIT</project_license>" "$prefix/share/metainfo/$APP_ID.metainfo.xml" ||
    fail "the metainfo names no project licence"
}

check_man() {
  local prefix=$1
  need man man-db
  for page in dondon dondon-replay dondon-genko dondon-report; do
    local warnings
    warnings=$(MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man -l $page.1.gz: $warnings"
    MANWIDTH=80 man -l "$prefix/share/man/man1/$page.1.gz" 2>/dev/null | grep -q "^NAME" ||
      fail "man -l $page.1.gz shows no NAME section"
  done
  echo "manual pages format cleanly"
}

check_deb() {
  local build=$1 out=$2
  need dpkg-deb dpkg
  need dpkg-shlibdeps dpkg-dev
  rm -rf "$out"
  (cd "$build" && cpack -G DEB -B "$out" >/dev/null) || fail "cpack -G DEB failed"
  local -a packages=("$out"/*.deb)
  [ "${#packages[@]}" -eq 1 ] && [ -f "${packages[0]}" ] || fail "cpack made no single .deb"
  local deb=${packages[0]} listing depends
  listing=$(dpkg-deb -c "$deb")
  for file in $(installed_files); do
    grep -q "\./usr/$file\$" <<<"$listing" || fail "the package lacks /usr/$file"
  done
  depends=$(dpkg-deb -f "$deb" Depends)
  for package in libsdl2-2.0-0 libcairo2 libharfbuzz0b libstdc++6 libc6 fonts-ipafont-gothic \
    fonts-ipaexfont-mincho; do
    grep -q "$package" <<<"$depends" || fail "the package does not depend on $package: $depends"
  done
  local root=$out/root
  dpkg-deb -x "$deb" "$root"
  check_files "$root/usr"
  echo "$(basename "$deb"): Depends: $depends"
}

command=${1:-}
shift || true
case "$command" in
  install) check_install "$@" ;;
  desktop-entry) check_desktop "$@" ;;
  metainfo) check_metainfo "$@" ;;
  man-pages) check_man "$@" ;;
  debian-package) check_deb "$@" ;;
  *) fail "unknown check '$command'" ;;
esac
