#!/usr/bin/env bash
# lunar-cal's page as Debian's chromium renders it headless: a year prints as twelve A4 pages
# (counted by poppler's pdfinfo), and a month makes a screenshot. Without chromium or pdfinfo
# the test is skipped (status 77), except under CI=true, where it fails.
#
#     lunar_cal_render.sh PATH-TO-LUNAR-CAL
set -uo pipefail
cal=$1
missing=()
command -v chromium >/dev/null || missing+=(chromium)
command -v pdfinfo >/dev/null || missing+=(poppler-utils)
[ -n "$(fc-list ':family=Noto Sans CJK KR' 2>/dev/null)" ] || missing+=(fonts-noto-cjk)
if [ ${#missing[@]} -gt 0 ]; then
  echo "not installed: ${missing[*]}"
  [ "${CI:-}" = true ] && exit 1
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sandbox=()
[ "$(id -u)" -ne 0 ] || sandbox=(--no-sandbox)
render() { timeout 120 chromium --headless "${sandbox[@]}" --disable-gpu --hide-scrollbars "$@" 2>/dev/null; }

status=0
for language in C.UTF-8 ko_KR.UTF-8; do
  LC_ALL=$language SOURCE_DATE_EPOCH=1801958400 "$cal" --html 2027 > "$work/year.html" || status=1
  render --no-pdf-header-footer --print-to-pdf="$work/year.pdf" "file://$work/year.html"
  pages=$(pdfinfo "$work/year.pdf" 2>/dev/null | sed -n 's/^Pages: *//p')
  size=$(pdfinfo "$work/year.pdf" 2>/dev/null | sed -n 's/^Page size: *//p')
  echo "$language: the year prints as ${pages:-no} pages of $size"
  [ "$pages" = 12 ] || status=1
  # A4 is 595 by 842 points.
  case $size in *"(A4)"*) ;; *) echo "not A4: $size"; status=1 ;; esac
done
LC_ALL=ko_KR.UTF-8 "$cal" --html 2 2027 > "$work/month.html" || status=1
render --window-size=900,820 --screenshot="$work/month.png" "file://$work/month.html"
if [ "$(head -c 8 "$work/month.png" 2>/dev/null | od -An -tx1 | tr -d ' \n')" != 89504e470d0a1a0a ]; then
  echo "no screenshot"
  status=1
fi
exit $status
