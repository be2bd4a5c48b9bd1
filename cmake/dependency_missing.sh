#!/bin/sh
# A test whose dependencies the build did not find ($1 says which): skipped (77), except under
# CI=true, where it fails.
echo "$1: this test does not run"
[ "${CI:-}" != true ] || exit 1
exit 77
