#!/usr/bin/env bash
# The README's picture of lunar-cal's page: February 2027 in Korean, rendered by chromium
# headless (Debian's chromium, with fonts-noto-cjk for hangul), with today fixed by
# SOURCE_DATE_EPOCH so that the same program makes the same picture.
#
#     tools/month_screenshot.sh [PATH-TO-LUNAR-CAL] [OUTPUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."
cal=${1:-build/lunar-cal/lunar-cal}
out=${2:-docs/lunar-cal-2027-02.png}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# 2027-02-07, Seollal.
LC_ALL=ko_KR.UTF-8 SOURCE_DATE_EPOCH=1801958400 "$cal" --html 2 2027 > "$work/month.html"
sandbox=()
[ "$(id -u)" -ne 0 ] || sandbox=(--no-sandbox)
chromium --headless "${sandbox[@]}" --disable-gpu --hide-scrollbars --window-size=900,820 \
  --screenshot="$work/month.png" "file://$work/month.html" 2>/dev/null
cp "$work/month.png" "$out"
echo "wrote $out"
