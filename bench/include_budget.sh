#!/usr/bin/env bash
# What including the library's public headers costs a user's build: the CPU seconds (user +
# system) and the peak memory (GNU time's %M) of `$CXX -std=c++20 -O2 -c` on a file that
# includes every public header, over a file that includes exactly the standard headers that
# they include, each the median of RUNS runs (5), taken in turn. Fails above the budget:
# 0.3 s and 100 MiB.
#
#     bench/include_budget.sh            (CXX=g++ by default)
set -euo pipefail
cd "$(dirname "$0")/.."
cxx=${CXX:-g++}
runs=${RUNS:-5}
budget_ms=300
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
median() { sort -n | sed -n "$(((runs + 1) / 2))p"; }

: > "$work/library"
: > "$work/standard"
for _ in $(seq "$runs"); do
  measure "$work/library.cpp" >> "$work/library"
  measure "$work/standard.cpp" >> "$work/standard"
done
library_ms=$(cut -d' ' -f1 "$work/library" | median)
library_kib=$(cut -d' ' -f2 "$work/library" | median)
standard_ms=$(cut -d' ' -f1 "$work/standard" | median)
standard_kib=$(cut -d' ' -f2 "$work/standard" | median)
extra_ms=$((library_ms - standard_ms))
extra_kib=$((library_kib - standard_kib))

row() { awk -v n="$1" -v ms="$2" -v kib="$3" -v f="$4" 'BEGIN { printf "%-24s " f " " f "\n", n, ms / 1000, kib / 1024 }'; }
printf '%-24s %10s %10s\n' "$cxx -O2, median of $runs" "CPU (s)" "peak (MiB)"
row "the standard headers" "$standard_ms" "$standard_kib" "%10.2f"
row "the library's headers" "$library_ms" "$library_kib" "%10.2f"
row "the library's cost" "$extra_ms" "$extra_kib" "%+10.2f"
row "the budget" "$budget_ms" "$budget_kib" "%+10.2f"
if [ "$extra_ms" -gt "$budget_ms" ] || [ "$extra_kib" -gt "$budget_kib" ]; then
  echo "including the library costs more than its budget" >&2
  exit 1
fi
