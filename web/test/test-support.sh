# shellcheck shell=sh
# What the JavaScript suites' runners share (sourced by web/test/run-tests.sh and
# web/site-test/run-tests.sh).

# A test that cannot run says why and is skipped (status 77), or fails under CI=true.
skip() {
  echo "skipped: $1"
  if [ "${CI:-}" = true ]; then
    echo "CI=true: a test that cannot run fails" >&2
    exit 1
  fi
  exit 77
}

# A file's path from the root.
absolute() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }

# Debian's chromium, on PATH or named by CHROMIUM, exported for the suites; or a skip.
find_chromium() {
  CHROMIUM=${CHROMIUM:-$(command -v chromium || command -v chromium-browser || true)}
  if [ -z "$CHROMIUM" ] || [ ! -x "$CHROMIUM" ]; then
    skip "no chromium ${CHROMIUM:+at $CHROMIUM }(Debian's chromium, or CHROMIUM=its path)"
  fi
  export CHROMIUM
}
