#!/bin/sh
# The page's browser suites: the built site served from 127.0.0.1, Debian's chromium driven by
# playwright-core, node's test runner on one suite, with the C++ library's answers (every_day's
# lines) written into a scratch folder for the suite to compare with.
#   run-tests.sh skip REASON
#   run-tests.sh SUITE SCRATCH SITE TOOLS EVERY_DAY_PROGRAM [LUNAR_ANNIVERSARY]
# SUITE is months, state, forms, ics, phone or load (SUITE.test.mjs here); SITE the built site's folder;
# TOOLS web/, with its node_modules. A suite that cannot run says why and is skipped (status 77),
# or fails under CI=true.
set -eu
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=web/test/test-support.sh
. "$here/../test/test-support.sh"

[ "$1" = skip ] && skip "$2"
[ $# -ge 5 ] || { echo "usage: run-tests.sh SUITE SCRATCH SITE TOOLS EVERY_DAY [LUNAR_ANNIVERSARY]" >&2; exit 2; }
suite=$1 scratch=$2 site=$3 tools=$4 program=$5 anniversary=${6:-}

command -v node >/dev/null || skip "no node (Debian's nodejs)"
for tool in playwright-core axe-core; do
  [ -f "$tools/node_modules/$tool/package.json" ] || skip "no $tool in $tools/node_modules: npm ci in web/"
done
find_chromium
[ -f "$site/index.html" ] || skip "no page at $site/index.html: the web_site target builds it"
if [ "$suite" = ics ]; then
  if [ -z "$anniversary" ] || [ ! -x "$anniversary" ]; then
    skip "no lunar-anniversary (it needs libical)"
  fi
  /usr/bin/python3 -c 'import icalendar' 2>/dev/null || skip "no Python icalendar (python3-icalendar)"
fi

mkdir -p "$scratch"
scratch=$(cd "$scratch" && pwd)
"$program" > "$scratch/every-day.tsv"
"$program" holidays > "$scratch/holidays.tsv"
"$program" observances > "$scratch/observances.tsv"
"$program" terms > "$scratch/terms.tsv"
LUNISOLAR_SITE=$(cd "$site" && pwd) LUNISOLAR_TOOLS=$(cd "$tools" && pwd) \
  LUNISOLAR_EVERY_DAY=$scratch/every-day.tsv LUNISOLAR_HOLIDAYS=$scratch/holidays.tsv \
  LUNISOLAR_OBSERVANCES=$scratch/observances.tsv LUNISOLAR_TERMS=$scratch/terms.tsv \
  LUNISOLAR_ANNIVERSARY=${anniversary:+$(absolute "$anniversary")} \
  exec node --test "$here/$suite.test.mjs"
