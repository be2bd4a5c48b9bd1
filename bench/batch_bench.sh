#!/usr/bin/env bash
# Pipes a batch of every solar date of the range, ten times over, through solar2lunar and
# through the floor program (scanf and printf, no calendar work), and every lunar date ten
# times over through lunar2solar and the floor; prints the median times, their ratio and the
# programs' peak memory.
#
#     bench/batch_bench.sh [BUILD_DIR]        (default: build; RUNS=7 runs each)
set -euo pipefail
build=${1:-build}
runs=${RUNS:-7}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/bench/batch_input" solar 10 > "$work/solar"
"$build/bench/batch_input" lunar 10 > "$work/lunar"

# Median wall time in milliseconds of piping $1 through the command that follows.
median_ms() {
  local input=$1
  shift
  local times=()
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s%N)
    "$@" < "$input" | cat > /dev/null
    end=$(date +%s%N)
    times+=($(((end - start) / 1000000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p"
}


printf '%-12s %9s %12s %12s %7s %10s\n' program dates "ours (ms)" "floor (ms)" ratio "peak (KiB)"
for kind in solar lunar; do
  if [ "$kind" = solar ]; then program=solar2lunar; floor=(); else program=lunar2solar; floor=(lunar); fi
  dates=$(($(wc -l < "$work/$kind") - 1))
  ours=$(median_ms "$work/$kind" "$build/converters/$program/$program")
  base=$(median_ms "$work/$kind" "$build/bench/batch_floor" "${floor[@]}")
  peak=$(/usr/bin/time -f %M "$build/converters/$program/$program" < "$work/$kind" 2>&1 >/dev/null | tail -n 1 || echo "?")
  ratio=$(awk -v a="$ours" -v b="$base" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')
  printf '%-12s %9d %12d %12d %7s %10s\n' "$program" "$dates" "$ours" "$base" "$ratio" "$peak"
done
