#!/bin/sh
# A test that needs the Korean locale, where the build could not make it ($1 says why): skipped
# (77), except under CI=true, where it fails.
echo "$1: the ko_KR.UTF-8 locale is not made, and this test, which needs it, does not run"
[ "${CI:-}" != true ] || exit 1
exit 77
