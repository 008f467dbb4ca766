# Sourced by the checks that open pages in headless Chromium: makes sure node, Chromium and the
# packages of tests/package-lock.json (Playwright among them) are there, installing the
# packages once with npm ci (under a lock, as CTest runs such checks side by side), never a
# browser of their own. Without them the check exits 77, which CTest reports as skipped.
readonly SKIPPED=77
browser_packages_ready() {
  local tests
  tests=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  if ! command -v node >/dev/null || [ ! -x /usr/bin/chromium ]; then
    echo "skipped: node or /usr/bin/chromium is not installed"
    exit "$SKIPPED"
  fi
  (
    flock 9
    [ -d "$tests/node_modules/playwright-core" ] ||
      (cd "$tests" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund >/dev/null)
  ) 9>"$tests/.browser-packages.lock" || {
    echo "skipped: npm ci could not install playwright-core"
    exit "$SKIPPED"
  }
}
