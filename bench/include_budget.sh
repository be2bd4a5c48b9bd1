#!/usr/bin/env bash
# What including the library's public headers costs a user's build: `$CXX -std=c++20 -O2 -c` on
# a file that includes every public header, beside a file that includes exactly the standard
# headers that they include, compiled in alternation, RUNS rounds (9) of each, with GNU time.
#
# Printed: the CPU seconds (user + system) of each, the lowest and the median of the rounds, the
# library's cost over the standard headers and its ratio to them, and the peak memory (%M).
# Other work on the machine lengthens every compilation, but not the memory it takes, and the two
# compilations of a round alike, so the gate is on what load does not move: the library's peak
# memory over the standard headers' (at most 100 MiB; 14.4 MiB measured) and the median of the
# rounds' ratios of CPU time (at most 1.60; 1.13 to 1.29 measured on two cores with and without
# other work on them, and beside the test suite: docs/performance.md). The seconds themselves are reported, not held to a budget.
#
#     bench/include_budget.sh            (CXX=g++ by default; RUNS=9)
set -euo pipefail
cd "$(dirname "$0")/.."
cxx=${CXX:-g++}
runs=${RUNS:-9}
budget_ratio=1.60
budget_kib=$((100 * 1024))
time_command=/usr/bin/time
[ -x "$time_command" ] || { echo "needs GNU time ($time_command)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

headers=$(cd include && ls lunisolar/*.h)
for header in $headers; do printf '#include <%s>\n' "$header"; done > "$work/library.cpp"
grep -rho --include='*.h' '^#include <[^>]*>' include/lunisolar | sort -u \
  > "$work/standard.cpp"

# One compilation: CPU milliseconds and peak KiB.
measure() {
  "$time_command" -f '%U %S %M' -o "$work/time" \
    "$cxx" -std=c++20 -O2 -Iinclude -c "$1" -o "$work/out.o"
  awk '{ printf "%d %d\n", ($1 + $2) * 1000 + 0.5, $3 }' "$work/time"
}
lowest() { sort -n | head -n 1; }
median() { sort -n | sed -n "$(((runs + 1) / 2))p"; }

: > "$work/library"
: > "$work/standard"
: > "$work/ratios"
for round in $(seq "$runs"); do
  # Each round compiles both, one straight after the other, the first in turn, so that load
  # that comes and goes falls on the pair alike; the round's ratio is the pair's.
  if [ $((round % 2)) -eq 1 ]; then
    measure "$work/standard.cpp" >> "$work/standard"
    measure "$work/library.cpp" >> "$work/library"
  else
    measure "$work/library.cpp" >> "$work/library"
    measure "$work/standard.cpp" >> "$work/standard"
  fi
  paste -d' ' <(tail -n 1 "$work/library") <(tail -n 1 "$work/standard") |
    awk '{ printf "%.3f\n", $1 / $3 }' >> "$work/ratios"
done
for file in standard library; do
  declare "${file}_low=$(cut -d' ' -f1 "$work/$file" | lowest)"
  declare "${file}_median=$(cut -d' ' -f1 "$work/$file" | median)"
  declare "${file}_kib=$(cut -d' ' -f2 "$work/$file" | median)"
done
extra_low=$((library_low - standard_low))
extra_median=$((library_median - standard_median))
extra_kib=$((library_kib - standard_kib))
ratio=$(median < "$work/ratios")
ratios=$(sort -n "$work/ratios" | sed -n '1p;$p' | tr '\n' ' ' | awk '{ printf "%.2f to %.2f", $1, $2 }')

row() {
  awk -v n="$1" -v low="$2" -v median="$3" -v kib="$4" -v f="$5" \
    'BEGIN { printf "%-24s " f " " f " " f "\n", n, low / 1000, median / 1000, kib / 1024 }'
}
printf '%-24s %12s %12s %12s\n' "$cxx -O2, $runs rounds" "lowest CPU" "median CPU" "peak (MiB)"
row "the standard headers" "$standard_low" "$standard_median" "$standard_kib" "%12.2f"
row "the library's headers" "$library_low" "$library_median" "$library_kib" "%12.2f"
row "the library's cost" "$extra_low" "$extra_median" "$extra_kib" "%+12.2f"
printf '%-24s %12s %12s %+12.2f\n' "the budget" "" "" "$((budget_kib / 1024))"
printf 'the ratio of the CPU times, the median of the rounds: %.2f (%s; the budget: %s)\n' \
  "$ratio" "$ratios" "$budget_ratio"
if awk -v r="$ratio" -v b="$budget_ratio" 'BEGIN { exit !(r > b) }' ||
   [ "$extra_kib" -gt "$budget_kib" ]; then
  echo "including the library costs more than its budget" >&2
  exit 1
fi
