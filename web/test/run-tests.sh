#!/bin/sh
# The package's tests as its users meet it: the packed tarball installed into a scratch project
# of its own, then node's test runner, or TypeScript's checks, on the files here.
#   run-tests.sh skip REASON
#   run-tests.sh node SCRATCH TARBALL EVERY_DAY_PROGRAM VERSION
#   run-tests.sh types SCRATCH TARBALL TSC
#   run-tests.sh browser SCRATCH TARBALL EVERY_DAY_PROGRAM TOOLS (web/, with its node_modules)
#   run-tests.sh bundlers SCRATCH TARBALL TOOLS (web/, with its node_modules): Vite, esbuild and
#                webpack installed from the registry into the scratch project only
#   run-tests.sh anniversary SCRATCH TARBALL LUNAR_ANNIVERSARY WEB (web/, with its node_modules)
#                KOREAN_MO VERSION PAGE_WASM MODULE_SOURCE... (the page's texts are those that its
#                scripts and the C++ of its anniversaries ask for)
# A test that cannot run says why and is skipped (status 77), or fails under CI=true.
set -eu
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=web/test/test-support.sh
. "$here/test-support.sh"

[ "$1" = skip ] && skip "$2"
what=$1 scratch=$2 tarball=$3

command -v node >/dev/null || skip "no node (Debian's nodejs and npm)"
command -v npm >/dev/null || skip "no npm"
[ -f "$tarball" ] || { echo "no package: $tarball" >&2; exit 1; }
tarball=$(absolute "$tarball")
program=
tsc=
case $what in
node | browser | anniversary) program=$(absolute "$4") ;;
types)
  [ -x "$4" ] || skip "no TypeScript ($4): npm ci in web/"
  tsc=$(absolute "$4")
  ;;
esac
if [ "$what" = browser ] || [ "$what" = bundlers ]; then
  [ "$what" = browser ] && web=$5 || web=$4
  [ -f "$web/node_modules/playwright-core/package.json" ] ||
    skip "no playwright-core in $web/node_modules: npm ci in web/"
  tools=$(cd "$web" && pwd)
  find_chromium
fi

if [ "$what" = anniversary ]; then
  [ -f "$5/node_modules/ical.js/dist/ical.js" ] || skip "no ical.js in $5/node_modules: npm ci in web/"
  /usr/bin/python3 -c 'import icalendar' 2>/dev/null ||
    skip "no Python icalendar (Debian's python3-icalendar)"
  [ -f "$6" ] || { echo "no message catalogue: $6" >&2; exit 1; }
  [ -f "$8" ] || { echo "no anniversaries' module: $8" >&2; exit 1; }
  web=$(cd "$5" && pwd)
  catalogue=$(absolute "$6")
  version=$7
  module=$(absolute "$8")
  shift 8
fi

rm -rf "$scratch"
mkdir -p "$scratch"
cd "$scratch"
printf '{ "name": "scratch", "private": true, "type": "module" }\n' > package.json
if [ "$what" = bundlers ]; then
  # The bundlers as a developer installs them, at the versions this test was written against;
  # where the registry cannot be reached the test cannot run.
  npm install --no-audit --no-fund --no-package-lock --loglevel=error --fetch-retries=1 \
    --fetch-timeout=30000 "$tarball" vite@8.4.6 esbuild@0.28.2 webpack@5.114.3 > npm.log 2>&1 ||
    skip "npm could not install Vite, esbuild and webpack ($(grep -m1 -i err npm.log || head -n1 npm.log))"
else
  npm install --offline --no-audit --no-fund --no-package-lock --loglevel=error "$tarball"
fi

case $what in
node)
  "$program" > every-day.tsv
  "$program" holidays > holidays.tsv
  "$program" observances > observances.tsv
  "$program" terms > terms.tsv
  cp "$here/package.test.mjs" "$here/calendar.test.mjs" "$here/every-day.test.mjs" .
  LUNISOLAR_EVERY_DAY=$PWD/every-day.tsv LUNISOLAR_HOLIDAYS=$PWD/holidays.tsv \
    LUNISOLAR_OBSERVANCES=$PWD/observances.tsv LUNISOLAR_TERMS=$PWD/terms.tsv LUNISOLAR_VERSION=$5 \
    node --test package.test.mjs calendar.test.mjs every-day.test.mjs
  ;;
browser)
  "$program" > every-day.tsv
  "$program" holidays > holidays.tsv
  cp "$here/browser.test.mjs" .
  LUNISOLAR_EVERY_DAY=$PWD/every-day.tsv LUNISOLAR_HOLIDAYS=$PWD/holidays.tsv \
    LUNISOLAR_TOOLS=$tools/package.json node --test browser.test.mjs
  ;;
bundlers)
  cp "$here/bundlers.test.mjs" .
  LUNISOLAR_TOOLS=$tools/package.json node --test bundlers.test.mjs
  ;;
anniversary)
  mkdir texts
  node "$web/site/catalogue.mjs" ko "$catalogue" texts/ko.json "$web/site" "$@"
  cp "$here/anniversary.test.mjs" .
  LUNISOLAR_ANNIVERSARY=$program LUNISOLAR_SITE=$web/site LUNISOLAR_ANNIVERSARY_WASM=$module \
    LUNISOLAR_ICAL=$web/node_modules/ical.js/dist/ical.js LUNISOLAR_TEXTS_KO=$PWD/texts/ko.json \
    LUNISOLAR_VERSION=$version node --test anniversary.test.mjs
  ;;
types)
  cp "$here/types.ts" .
  "$tsc" --strict --noEmit --module nodenext --moduleResolution nodenext --target es2022 types.ts
  echo "tsc --strict: no error"
  ;;
esac
